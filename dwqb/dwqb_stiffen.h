// dwqb_stiffen.h - the profile shape as the plate model reads it, the plates
// in mm, and the stiffeners standing on a plate of the plate model
// (dwqb_shapes.h builds the whole model from them).
#ifndef KX_DWQB_DWQB_STIFFEN_H
#define KX_DWQB_DWQB_STIFFEN_H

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

// Adds the plate a -> b with the properties in mm (all nine times 0.1).
void Section_Add_Plate_mm(int id, int node_a, int node_b, const DWQB_Line_Props* props_mm);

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
