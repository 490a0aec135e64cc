// shapevalues.h - closed-form section values of simple shapes: the St. Venant
// torsion of a solid rectangle, the value list of the basic shapes (rectangle,
// round bar or tube, tee, I with unequal flanges, given values) and the record
// of the parametric section types of the line model. Lengths in the unit of the
// given dimensions; the results follow from it. The sums of plane rectangles
// and point areas behind them serve the profile's own closed forms as well.
#ifndef KX_PROFILE_SHAPEVALUES_H
#define KX_PROFILE_SHAPEVALUES_H

// Shape codes of Calc_Basic_Shape_Values.
enum {
    BASIC_SHAPE_RECTANGLE = 1, BASIC_SHAPE_TEE = 2, BASIC_SHAPE_I = 3, BASIC_SHAPE_ROUND = 4,
    BASIC_SHAPE_GIVEN = 99
};
enum { BASIC_SHAPE_VALUE_COUNT = 17 };

// Requested and supplied bits of Calc_Parametric_Shape_Values.
enum { SHAPE_VALUES_BASIC = 2, SHAPE_VALUES_TORSION = 4 };

// Values of a parametric section type in the shape's own axes: origin at the
// centre of the bounding box, y to the right, z downwards; eta, zeta the
// principal coordinates about the centroid. A modulus whose fibre distance is
// 0 is 0.
struct Parametric_Shape_Values {
    int    flags;        // SHAPE_VALUES_* supplied
    double width, height;
    double A;
    double y_s, z_s;
    double I_T;
    double alpha;        // principal angle, radians
    double I_1, I_2;     // about the first (near y) and the second principal axis
    double W_1_max;      // I_1 / zeta_max
    double W_1_min;      // I_1 / zeta_min (negative)
    double W_2_max;      // I_2 / eta_max
    double W_2_min;      // I_2 / eta_min (negative)
    double unused[3];
};

// St. Venant torsion of an a x b rectangle: I_T through the pointer (may be
// null), W_T returned; both 0 when a side is not positive.
double Rectangle_Torsion_Series(double* I_T, double a, double b);

// St. Venant torsion constant of an a x b rectangle and its modulus through
// W_T (may be null; left alone when a side is below 0.001, which gives 0).
double Rectangle_Torsion_Values(double a, double b, double* W_T);

// Torsion constant of a doubly symmetric I section with parallel flanges and
// root fillets of radius r (0 for a welded section), after El Darwish and
// Johnston with the junction factor of the European section tables: it gives
// the published I_t of the rolled IPE and HE series to their printed digit.
double Rolled_I_Torsion_Constant(double h, double b, double t_w, double t_f, double r);
// Warping constant of that section about its shear centre, I_w = t_f b³ (h - t_f)² / 24
// (the flanges' I_z times (h - t_f)²/4, as the European section tables give it).
double Rolled_I_Warping_Constant(double h, double b, double t_f);

// Fills values[0 .. count-1] (the layout of BASIC_SHAPE_VALUE_COUNT values:
// A, W_T, the four moduli, the shear values in z and y, I_y, I_z, I_T, the
// centroid and the four edges); values beyond 17 are 0. Returns 0.
int Calc_Basic_Shape_Values(int shape, const float* dimensions, double* values, int count);

// 1 when the section type has formulas (1 to 7 and 13) and the record was
// filled with what the bits ask for; 0 for a null record or dimensions and for
// the other types (the record is zeroed whenever it is given).
int Calc_Parametric_Shape_Values(int type, const float* dimensions, int requested,
                                 Parametric_Shape_Values* values);

// Sums over rectangles and point areas (a point area has no moment of its
// own; a negative area takes material away) in one y-z frame.
// Moments about the frame's origin: I_z = yy - A y_s², I_y = zz - A z_s²,
// I_yz = yz - A y_s z_s about the centroid.
struct Area_Sums {
    double A;
    double S_y, S_z;     // integrals of y dA and z dA
    double yy, zz, yz;   // integrals of y² dA, z² dA and y z dA
};
void Area_Sums_Add_Rectangle(Area_Sums* sums, double y_c, double z_c, double width,
                             double height);
void Area_Sums_Add_Point(Area_Sums* sums, double area, double y, double z);

// The spandrel of a corner fillet of radius rho, (1 - pi/4) rho² between the
// two faces of its corner (EN 10210-2 Annex B, the corner terms of A and I).
const double FILLET_SPANDREL_AREA = 0.21460183660255172;   // 1 - pi/4
// A fillet of radius rho in the corner (y, z): (dy, dz), each +1 or -1, point
// from the corner to its centroid; sign +1 adds material (a root fillet), -1
// takes it away (a toe or an outer corner's rounding).
void Area_Sums_Add_Fillet(Area_Sums* sums, double rho, double y, double z, int dy, int dz,
                          int sign);
// A rectangular hollow section h x b with walls t_w (the vertical ones) and
// t_f, its corners rounded outside with r_outer and inside with r_inner, in
// the frame of its top left corner (y across, z down).
void Area_Sums_Rect_Hollow(Area_Sums* sums, double h, double b, double t_w, double t_f,
                           double r_outer, double r_inner);
// Its A, second moments and elastic moduli about its centre, the centroid and
// the principal axes of a doubly symmetric section (flags SHAPE_VALUES_BASIC):
// the values of EN 10210-2 and EN 10219-2, which print these closed forms.
void Rect_Hollow_Rounded_Values(double h, double b, double t_w, double t_f, double r_outer,
                                double r_inner, Parametric_Shape_Values* values);

#endif
