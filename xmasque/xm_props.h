// xm_props.h - plain section properties of a Querschnitt and single-line stress.
// The properties run the stress kernels of xm_integrate with constant work
// laws: stress 1 gives area and first moments, stress = placed y the second
// moments, stress = plane value the warping integral. All in the engine's
// units (m) and in the section's current placed frame.
#ifndef KX_XMASQUE_XM_PROPS_H
#define KX_XMASQUE_XM_PROPS_H

#include "xmasque/xmasque.h"

// Work law with stress 1 on every point (work_state {0, 1, 0, 0}).
extern const XM_Law_Work_Area XM_Unit_Law;

// Index of the property record of XM_Group_Properties (10 doubles, the caller
// clears it): 0 A, 1 int y, 2 int z, 3 int z^2, 4 int y^2, 5 int y*z,
// 6..8 not written, 9 int omega^2 (groups with an active strain plane).
const int XM_PROPERTY_COUNT = 10;

// Adds the group's properties times its factor up to level (1 area and first
// moments, 2 second moments, 3 warping integral; below 1 means all).
// 1, or 0 when a kernel or the group type fails. index is not read.
int XM_Group_Properties(Querschnitt* section, Querschnittsgruppe* group, int level,
                        double* properties, int index);
// Resultant-only line-group kernel: adds N, My, Mz into out[3].
int XM_Line_Group_Properties(const XM_Law_Work_Area* work, const PtrArr* items, double factor,
                             double* out);
// Stress of a line at a strain, from a prepared copy with default options.
int XM_Line_Stress(const Spannungsdehnungslinie* line, double strain, double* out);

// Group choice of the section values.
const int XM_TAKE_CONCRETE = 0x1;       // lines of typ 1
const int XM_TAKE_STEEL_FACTORED = 0x2; // typ 2 with factor_flags (with 0x4: all typ 2)
const int XM_TAKE_STEEL_PLAIN = 0x4;    // typ 2 without factor_flags
const int XM_TAKE_OTHER = 0x10000;      // any other typ
const int XM_TAKE_ALL = 0xfffffff;

struct XM_Section_Values_Record {
    double area;    // A
    double y_c;     // centroid
    double z_c;
    double I_y;     // int z^2 about the centroid
    double I_z;     // int y^2 about the centroid
    double I_yz;    // int y*z about the centroid
    double I_1;     // principal second moments
    double I_2;
    double alpha;   // principal angle (rad), in [-pi/4, pi/4]
    double I_w;     // int omega^2 of the groups with an active strain plane
};

int XM_Section_Values(Querschnitt* section, int flags, int level, XM_Section_Values_Record* out);
// Mean pre-strain of the chosen groups as one polar state.
int XM_Prestrain_Mean(Querschnitt* section, int flags, XM_Strain_State* out);

#endif
