// dwqb_tri.h - the triangulated outline of a calculated thin-walled section:
// small triangles that fill every plate exactly to its outline (fillets and
// arcs included), with the unit stress coefficients of DWQB_Eval_Point at
// every node, for stress pictures and the node results of the plastic check.
// A line is covered by three strips (fillets at end a, the faces, fillets at
// end b); every strip has a right, a middle and a left row of nodes. Nodes
// are shared within a line, not between lines. Needs outline mode.
// The caller owns the triangulation and frees it with DWQB_Free_Triangulation.
#ifndef KX_DWQB_DWQB_TRI_H
#define KX_DWQB_DWQB_TRI_H

#include "dwqb/dwqb_point.h"

struct DWQB_Tri_Node {
    int    index;
    int    model_line;   // position of the line in the section's line list
    int    line_id;
    double y, z;         // cm
    double omega_pole;
    double s, t;
    double c_N, c_My, c_Mz, c_Vy, c_Vz, c_Tt, c_B, c_Tw;
};

struct DWQB_Tri_Element {
    int index;
    int model_line;
    int line_id;
    int node[3];
};

struct DWQB_Triangulation {
    int node_count;
    int element_count;
    DWQB_Tri_Node*    nodes;
    DWQB_Tri_Element* elements;
    int node_capacity;      // doubles when full (20 at first)
    int element_capacity;
};

// Bit of DWQB_Tri_Options.flags: also triangulate lines of kind 1.
const int DWQB_TRI_KIND1 = 0x1;

struct DWQB_Tri_Options {
    int face_steps;     // steps of the middle strip (default 10)
    int face_arc_cap;   // cap on the arc subdivisions raising them (20)
    int end_steps;      // steps of a fillet strip (1)
    int end_arc_cap;    // (10)
    int refinement;     // each triangle as 1 (<= 1), 4 (2) or 9 (3) triangles (1)
    int flags;          // DWQB_TRI_* (0)
};

// Null unless outline mode is on and every line has its outline; null also
// when memory runs out (nothing stays allocated). options null: defaults.
DWQB_Triangulation* DWQB_Outline_Triangulation(int ref_kind, double y_ref, double z_ref,
                                               int axis_kind, double axis_angle, int pole_kind,
                                               double y_pole, double z_pole,
                                               const DWQB_Tri_Options* options);
void DWQB_Free_Triangulation(DWQB_Triangulation* tri);

// out = {sigma, tau, sigma_v} of a node: 1, or 0 (nothing written) for a null argument.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Tri_Node* node,
                                                  const DWQB_Forces* forces, double out[3]);
// Extremes of sigma, tau and sigma_v over all nodes (or those of one line);
// zeros without nodes. Null triangulation or forces: outputs zeroed, 0.
int DWQB_Triangulation_Stresses_MinMax(const DWQB_Triangulation* tri, const DWQB_Forces* forces,
                                       double min[3], double max[3]);
int DWQB_Triangulation_Line_Stresses_MinMax(const DWQB_Triangulation* tri, int line_id,
                                            const DWQB_Forces* forces, double min[3],
                                            double max[3]);

// The point of line coordinates (s along, c across) inside the outline.
void DWQB_Line_Outline_Position(const DWQB_Line* line, double s, double c, double* y, double* z);

#endif
