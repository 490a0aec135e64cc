// xm_integrate.h - stress resultants of a strain state over a Querschnitt.
// The section is turned so that the strain of the state varies along the
// placed y axis only; every group integrates its stresses there (points,
// lines with thickness, areas by their boundary edges, full discs) and the
// results are turned back. Resultants and tangent follow xm_state.h.
#ifndef KX_XMASQUE_XM_INTEGRATE_H
#define KX_XMASQUE_XM_INTEGRATE_H

#include "xmasque/xmasque.h"

// Flags of the integration: bit 0x2 asks for the tangent as well.
const int XM_INTEGRATE_RESULTANTS = 1;
const int XM_INTEGRATE_TANGENT = 0x2;

// Adds the section's resultants (and with flag 0x2 the tangent) into out.
// Steel groups with factor_flags take strength_factor. 1, or 0 when a group
// failed (the other groups are still summed).
int XM_Integrate_Querschnitt(Querschnitt* section, const XM_Strain_State* state,
                             XM_Resultants* out, double strength_factor, int flags);
// N, My, Mz, B into out[4] (zeros when section or state is null).
int XM_Calc_Resultants(Querschnitt* section, const XM_Strain_State* state,
                       double strength_factor, double* out);
// Clears out, then integrates resultants and tangent.
int XM_Calc_Resultants_Tangent(Querschnitt* section, const XM_Strain_State* state,
                               double strength_factor, XM_Resultants* out);
// Strain and stress of the group's line at (y, z) of the placement frame; the
// stress takes neither group factor, strength factor nor base line.
int XM_Point_Strain_Stress(const Querschnitt* section, const Querschnittsgruppe* group,
                           const XM_Strain_State* state, double y, double z,
                           double* strain, double* stress);

// One group of an already turned section, times factor, added into out.
// 0 only for an unknown group type; factor 0 adds nothing and gives 1.
int XM_Integrate_Group(Querschnitt* section, Spannungsdehnungslinie* line,
                       const XM_Strain_State* state, Querschnittsgruppe* group,
                       double factor, XM_Resultants* out, int flags);

// Kernels. They read the line work area's work_state {_, e0, k, _}: the strain
// at placed (y, z) is e0 + k*y. With an active plane the point and edge
// kernels add B = int(sigma*omega dA) and its tangent entries.
int XM_Integrate_Points(const XM_Strain_Plane* plane, const XM_Law_Work_Area* work,
                        const PtrArr* points, double factor, XM_Resultants* out, int flags);
int XM_Integrate_Area_Edge(const XM_Strain_Plane* plane, const XM_Law_Work_Area* work,
                           const Querschnittsknoten* start, const Querschnittsknoten* end,
                           double factor, XM_Resultants* out, int flags);
// Every edge of an area group as XM_Integrate_Area_Edge integrates it, in
// order, with the same sums to the bit; a law of straight segments without
// law modification takes them without a call per edge or Gauss point.
int XM_Integrate_Area_Edges(const XM_Strain_Plane* plane, const XM_Law_Work_Area* work,
                            const PtrArr* edges, double factor, XM_Resultants* out, int flags);
// A full disc around the placed centre; a negative radius subtracts it.
int XM_Integrate_Circle(const XM_Law_Work_Area* work, const Querschnittsknoten* centre,
                        double radius, XM_Resultants* out, double factor, int flags);
// Lines with thickness (XM_Line_Item members); the kernel of line groups.
int XM_Integrate_Line_Items(const XM_Law_Work_Area* work, const PtrArr* items, double factor,
                            XM_Resultants* out, int flags);

#endif
