// xm_concrete.h - reinforced-concrete front end of the nonlinear engine.
// Builds a Querschnitt of one concrete polygon and single bars, keeps one
// current section (borrowed, never freed here) and runs one of five analyses
// on it into a fixed result record: 1 state of given edge strains, 2 state of
// given forces, 3 limit load of given forces, 4 reinforcement needed for given
// forces, 5 tension and compression resultants of given edge strains. Units of
// the engine: m, m2, kN, kNm, mm/m; angles of the input and the output in
// degrees.
#ifndef KX_XMASQUE_XM_CONCRETE_H
#define KX_XMASQUE_XM_CONCRETE_H

#include "xmasque/xm_design.h"

// Meaning by type: 1 and 5: in1 angle (degrees), in2 strain at the lower and
// in3 at the upper fibre, in4 = 1 both fibres of the concrete (else the upper
// fibre is the outermost bar); 2 to 4: in1 N, in2 My, in3 Mz; 4: in4 gamma
// (below 0.0001: from the steel strain), in5 lowest reinforcement ratio (%),
// in6 highest.
struct XM_RC_Input {
    double in1, in2, in3, in4, in5, in6;
};

// The result record holds 256 evaluation points: a section with more is refused.
const int XM_RC_POINT_COUNT = 256;
const int XM_RC_RESULT_SIZE = 535;

// Fields of the result record.
enum {
    XM_RC_FORCES = 0,            // 0-2 N, My, Mz as used (types 2 to 4)
    XM_RC_STATE_FORCES = 3,      // 3-5 N, My, Mz of the state about the centroid
    XM_RC_LOAD_FACTOR = 6,       // types 3, 4
    XM_RC_STATE_ANGLE = 8,       // degrees
    XM_RC_AXIS_ANGLE = 9,        // neutral-axis direction, degrees
    XM_RC_AXIS_POINT = 10,       // 10, 11: its point nearest the origin
    XM_RC_STATE_STRAIN = 12,     // strain at the origin
    XM_RC_EXTREMES = 14,         // 14-17: two-sided lowest, one-sided lowest and highest, two-sided highest
    XM_RC_STRENGTH_FACTOR = 18,  // type 4
    XM_RC_CENTROID = 20,         // 20, 21: centroid of the one-sided groups
    XM_RC_STRESSES = 22,         // stress at evaluation point 0 .. 255
    XM_RC_STRAINS = 278,         // strain at evaluation point 0 .. 255
    // Type 5.
    XM_RC_TENSION = 3,           // 3-5 T, its y, z
    XM_RC_COMPRESSION = 6,       // 6-8 C, its y, z
    XM_RC_LEVER_ARM = 9,
    XM_RC_DEPTH_X = 10,          // neutral-axis depth
    XM_RC_DEPTH_D = 11           // effective depth
};

struct XM_RC_Result {
    double field[XM_RC_RESULT_SIZE];
};

Querschnitt* XM_New_RC_Querschnitt(int id, int n, const double* y, const double* z, int m,
                                   const double* bar_y, const double* bar_z,
                                   const double* bar_area, const Spannungsdehnungslinie* concrete,
                                   const Spannungsdehnungslinie* steel);
int XM_Set_RC_Section(Querschnitt* section, int mode, int reset);
int XM_Clear_RC_Section(void);
// Runs the analysis on the current section; 1 (0 for a null argument); the
// result stays cleared when the analysis fails.
int XM_RC_Analysis(int type, const XM_RC_Input* input, XM_RC_Result* out);
// Stresses and strains of the evaluation points; 0 for an unknown group type
// or more than XM_RC_POINT_COUNT points.
int XM_RC_Point_Results(Querschnitt* section, const XM_Strain_State* state, XM_RC_Result* out);
int XM_RC_Strain_State(Querschnitt* section, const double* forces, XM_Strain_State* out);
// values: area, y_c, z_c of the one-sided groups.
int XM_RC_Design_Estimate(Querschnitt* section, const double* forces,
                          const XM_Design_Limits* limits, const double* values,
                          XM_Design_Result* out);

#endif
