// dwqb_shapes.h - where the thin-walled engine meets the profile module: the
// plate model of the profile types, its stiffeners, openings and stress
// points, and the section values of a profile from that model.
// The engine stands below the profile module, so a profile reaches it as a
// DWQB_Shape: the dimensions of the profile record (mm) together with what
// the profile module works out of them for the plate model (corner legs, web
// inclination). The profile module fills the shape, calls
// Build_Section_Plate_Model and DWQB_Plate_Model_Values and writes the
// values back into its record (profile/secvalues.h).
// Axes of the plate model: y across the section, z downwards, the top edge at
// z = 0 (round bar and tube centred on the origin); the engine receives cm.
// The plate model is always calculated in outline mode (header flag 0x1000):
// the fillets enter the values and the plastic moduli of the nonlinear model
// are available in the batch run and the start-up checks as well.
#ifndef KX_DWQB_DWQB_SHAPES_H
#define KX_DWQB_DWQB_SHAPES_H

#include "dwqb/dwqb_model.h"

// Types of a shape (those of the profile record; 0 none).
enum {
    DWQB_SHAPE_FLAT = 1, DWQB_SHAPE_ROUND = 2, DWQB_SHAPE_ANGLE = 3, DWQB_SHAPE_I = 4,
    DWQB_SHAPE_H = 5, DWQB_SHAPE_C = 6, DWQB_SHAPE_DIL = 7, DWQB_SHAPE_RHS = 8,
    DWQB_SHAPE_TUBE = 9, DWQB_SHAPE_S = 10, DWQB_SHAPE_T = 11, DWQB_SHAPE_U = 12,
    DWQB_SHAPE_W = 13, DWQB_SHAPE_Z = 14, DWQB_SHAPE_HALF_I = 15, DWQB_SHAPE_BOX = 16,
    DWQB_SHAPE_TRAPEZOID = 17
};

// A profile as the plate model reads it (lengths mm). type: 0 none, 1 flat,
// 2 round bar, 3 L, 4 I, 5 H, 6 C, 7 DIL, 8 rectangular hollow, 9 tube, 10 S,
// 11 T, 12 U, 13 W, 14 Z, 15 half I, 16 box girder, 17 trapezoid.
struct DWQB_Shape {
    int    kind;        // 0 parametrised, 1 rolled from the catalogue, 2 imported (no model)
    int    type;
    double h, t_w;
    double b_fo, t_fo;  // top (or only) flange; horizontal leg of the L
    double b_fu, t_fu;  // bottom flange; foot width of the trapezoid
    double ue_o, ue_u;  // overhangs of the box girder's flanges beyond the webs
    int    rolled;
    double r, r2;       // fillet and toe radius (outer and inner corner of the hollow section)
    double a_o, a_u;    // weld throats
    // worked out by the profile module
    double r_top, r_bot, r_toe;   // corner legs of the plate model
    double web_angle;             // inclination of the webs of types 16 and 17, rad
};

enum { STIFFENER_SPACINGS = 31, PLATE_OPENINGS = 21, STRESS_POINTS = 50 };
enum { STIFFENER_ROWS = 3 };   // 0 web (bar, both webs), 1 top flange, 2 bottom flange

struct Stiffener_Row {
    int        count;       // < 0: the plate without stiffeners and openings
    DWQB_Shape stiffener;   // shape of every stiffener of the row
    double     reserved;
    double     spacing[STIFFENER_SPACINGS];   // from the previous stiffener (the first from the edge), mm
};

// Openings of the web, the top and the bottom flange (in this order): opening
// i lies in the field before stiffener i; a width up to 0.001 mm is none.
struct Plate_Openings {
    struct {
        double width[PLATE_OPENINGS];
        double centre[PLATE_OPENINGS];   // web and bar: z; flanges: distance from the tip (mm)
    } plate[STIFFENER_ROWS];
};

// Plate selection of a stress point.
const int STRESS_POINT_TOP    = 0x20;
const int STRESS_POINT_BOTTOM = 0x40;   // also the L's horizontal leg
const int STRESS_POINT_WEB    = 0x80;   // web, wall, bar or ring

struct Stress_Point {
    int    id;       // < 0: not in use
    int    flags;    // STRESS_POINT_*
    int    line;     // model line the point lies on; 0 not found
    double y, z;     // mm
    double sigma, tau, sigma_v;   // N/mm2
};

// Derived values of a profile from its plate model (mm units, degrees).
struct DWQB_Shape_Values {
    double A, y_S, z_S, y_M, z_M, I_y, I_z, I_yz, I_T, I_omega, alpha, W_pl_y, W_pl_z;
};

// Resets the engine and builds the plate model of the shape (imported: the
// engine is left alone). stiffeners (three rows), openings (a Plate_Openings
// read as doubles) and points may be null. Checks nothing: bad dimensions show
// when the engine calculates.
void Build_Section_Plate_Model(const DWQB_Shape* shape, Stiffener_Row* stiffeners,
                               double* openings, int l_mirrored, int point_count,
                               Stress_Point* points);
// Adds the plate a -> b with the properties in mm (all nine times 0.1).
void Section_Add_Plate_mm(int id, int node_a, int node_b, const DWQB_Line_Props* props_mm);

// The values of the calculated plate model (code: what the calculation
// returned): 0, 1 for a section without area (below 0.001 cm2) or plastic
// moduli that could not be found (a direction without a limit state
// included), or the calculation's code. On failure W_pl_y and W_pl_z are 0,
// and every value is 0 when the calculation failed.
int DWQB_Plate_Model_Values(const DWQB_Shape* shape, int l_mirrored, int code, int with_wpl,
                            DWQB_Shape_Values* out);
// 1 when a point in use (id >= 0) lies on no line of the model.
int DWQB_Unlocated_Points(int point_count, const Stress_Point* points);

// ---- stiffeners --------------------------------------------------------------

// Adds one stiffener standing on node J (closed types also on J - 1) of a
// base plate of thickness x through (y0, z0); dir +1 or -1; orientation 0 a
// base plate along z, 1 along y. Both counters advance past what was added.
void Section_Add_Stiffener(DWQB_Line_Props* work, const DWQB_Shape* stiffener, int* next_node,
                           double x, int* next_line, int J, double y0, double z0, double dir,
                           int orientation);
// 1 for C, U and trapezoid (stiffeners on two junction nodes).
int    Stiffener_Is_Closed(const DWQB_Shape* shape);
void   Trapezoid_Web_Geometry(const DWQB_Shape* p, double* angle, double* web_width, double x,
                              double* projection, double* offset);
void   Trapezoid_Midline_Geometry(const DWQB_Shape* p, double x, double* angle,
                                  double* web_width, double* projection, double* offset);
void   Section_Midline_Geometry(const DWQB_Shape* p, double x, double* angle, double* web_width,
                                double* projection, double* offset);
double Stiffener_Foot_Thickness(const DWQB_Shape* p);
void   Set_Stiffener_Width_Mode(int on);
int    Get_Stiffener_Width_Mode(void);
double Stiffener_Footprint_Width(const DWQB_Shape* p, double x);

#endif
