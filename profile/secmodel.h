// secmodel.h - the section model: a small stand-alone thin-walled description
// of a cross-section for pictures, FEM contours and the line-model builder.
// Nodes in the section plane (y across, z downwards, cm) and plate lines with
// a thickness at each end, an arc height, end-face rotations (degrees) and four
// fillet radii. Section_Model_Outlines hands the model to the thin-walled
// engine and stores each line's outline (plate faces with fillets and arcs) as
// a closed polyline with the bounding box of all of them; the engine then
// holds this model until its next reset.
// The model owns one node block, one line block, both pointer arrays and every
// line's outline arrays.
#ifndef KX_PROFILE_SECMODEL_H
#define KX_PROFILE_SECMODEL_H

#include "profile/profdata.h"

struct Section_Model_Node {
    int    use_count;   // line ends at the node; nodes with 0 are not handed to the engine
    double y, z;
};

struct Section_Model_Line {
    int     a, b;              // node indices
    int     outline_count;     // points of the outline polyline
    double  t_a, t_b;          // thickness at node a and at node b
    double  rot_a, rot_b;      // rotation of the end faces, degrees
    double  R1, R2, R3, R4;    // fillet radii at the corners of the two ends
    double  sagitta;           // signed arc height; 0 straight
    double* outline_y;
    double* outline_z;
};

struct Section_Model {
    int    node_count;
    int    line_count;
    double y_min, y_max, z_min, z_max;   // of all outline points; 0 before the outlines
    Section_Model_Node** nodes;
    Section_Model_Line** lines;
};

Section_Model* Section_Model_New(int node_count, int line_count);
// 1, or 0 for a null model or an index outside the nodes; the use count stays.
int  Section_Model_Set_Node(Section_Model* model, int index, double y, double z);
// 1 with both nodes' use counts raised, or 0 (nothing changed) for a null model,
// an index outside the lines or a node index outside the nodes.
int  Section_Model_Set_Line(Section_Model* model, int index, int a, int b, double sagitta,
                            double t_a, double t_b, double rot_a, double rot_b, double R1,
                            double R2, double R3, double R4);
// The outline polylines and the bounding box, through the engine.
void Section_Model_Outlines(Section_Model* model);
void Section_Model_Free(Section_Model* model);
// Hands the model to the engine (its previous model is discarded) and
// calculates it; the engine's result code.
int  Section_Model_To_Engine(const Section_Model* model);

// The one round model of a tube's net and outline, given from the catalogue
// or by its dimensions: the wall's midline circle of radius R = (D - t)/2 as
// two half circles of the wall t, from node 0 to node 1 and back, each the
// arc of height -R over its chord. The nodes (y, z) on the horizontal
// diameter, in the frame of the tube's outer square (centre (D/2, D/2)).
void Tube_Net_Arcs(double D, double t, double y[2], double z[2], double* sagitta);

// The model of a catalogue profile by its shape letter; null for a null entry
// and for letters without a model (O and unknown letters).
Section_Model* Section_Model_from_ProfilData(const ProfilData_Entry* entry);

// The joint of the four-arc approximation of the ellipse with the semi-axis a
// along z and b along y: the point (c, o) of the ellipse where the circle through
// the vertex (b, 0) and the circle through the vertex (0, a) touch, and the arc
// heights b - c and a - o over the two vertices.
void Ellipse_Four_Arc_Point(double a, double b, double* c, double* o, double* height_y,
                            double* height_z);

// Parametric models (not used by the program).
Section_Model* Section_Model_Box_Two_Webs(double h, double b, double t_f, double t_w, double e);
Section_Model* Section_Model_Box_Overhang(double h, double b, double t_o, double t_u, double t_w,
                                          double u_o, double u_u);
Section_Model* Section_Model_Box_Overhang_Lips(double h, double b, double t_o, double t_u,
                                               double t_w, double f, double g, double w);
Section_Model* Section_Model_I_Unequal(double h, double b_top, double b_bottom, double t_top,
                                       double t_bottom, double t_w);
Section_Model* Section_Model_Rect_Hollow(double h, double b, double t_f, double t_w);
Section_Model* Section_Model_Channel(double h, double b, double t_f, double t_w);
Section_Model* Section_Model_Tee(double h, double b, double t_f, double t_w);
Section_Model* Section_Model_Angle(double h, double b, double t_h, double t_v);
Section_Model* Section_Model_Zed(double h, double b, double t_f, double t_w);
Section_Model* Section_Model_Ellipse(double H, double B, double t);
Section_Model* Section_Model_Flat(double h, double b);

#endif
