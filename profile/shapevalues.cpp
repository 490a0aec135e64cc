// shapevalues.cpp - closed-form section values of simple shapes.
// Every shape is a sum of rectangles (each with its own b t³/12 about its centre
// lines, moved by the parallel-axis rule); the torsion constants of open
// shapes are the plate sums b t³/3 with the end reductions and the junction
// terms of El Darwish and Johnston; the rectangular hollow section takes
// Bredt's formula over its mid-line cell. The rectangular hollow section and
// the tube are computed in single precision, as the line model has always
// received them.
#include "profile/shapevalues.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstring>

static const double HALF_PI = 1.5707963267948966;
static const double SERIES_192_PI5 = 0.6274106194662502;   // 192 / pi^5
static const double SERIES_8_PI2 = 0.8105694691387022;     // 8 / pi²
static const int SERIES_LAST_TERM = 29;
static const double SERIES_STOP = 1e-5;
static const double MIN_SIZE = 0.001;   // a side below it has no torsion constant
static const float PI_F = 3.1415927f;
static const float HALF_PI_F = 1.5707964f;
static const float TWELFTH_F = 0.083333336f;

// St. Venant's solution for the rectangle L x S (L >= S), k = pi L / (2 S):
// I_T = L S³/3 (1 - 192/pi^5 S/L sum tanh(n k)/n^5) and the largest shear stress
// at the middle of the long side tau = T S / I_T (1 - 8/pi² sum 1/(n² cosh(n k))),
// n = 1, 3, 5, ..., so W_T = I_T / (S (1 - 8/pi² sum ...)). The coefficients
// are continuous in L/S; a square gives 0.1406 a^4 and 0.2082 a³, a long strip
// L S³/3 and L S²/3.
double Rectangle_Torsion_Series(double* I_T, double a, double b)
{
    if (I_T) *I_T = 0;
    if (!(a > 0) || !(b > 0)) return 0;
    const double L = a > b ? a : b;
    const double S = a > b ? b : a;
    const double k = HALF_PI * L / S;
    double s1 = 0, s2 = 0;
    for (int n = 1; n <= SERIES_LAST_TERM; n += 2) {
        const double d1 = tanh(n * k) / pow(n, 5);
        const double d2 = 1.0 / (n * n * cosh(n * k));
        s1 += d1;
        s2 += d2;
        if (d1 < SERIES_STOP && d2 < SERIES_STOP) break;
    }
    const double i_t = L * S * S * S / 3 * (1 - SERIES_192_PI5 * (S / L) * s1);
    if (I_T) *I_T = i_t;
    return i_t / (S * (1 - SERIES_8_PI2 * s2));
}

// St. Venant's series for the rectangle (continuous in the side ratio).
double Rectangle_Torsion_Values(double a, double b, double* W_T)
{
    if (a < MIN_SIZE || b < MIN_SIZE) return 0;
    double I_T = 0;
    const double w = Rectangle_Torsion_Series(&I_T, a, b);
    if (W_T) *W_T = w;
    return I_T;
}

void Area_Sums_Add_Rectangle(Area_Sums* sums, double y_c, double z_c, double width, double height)
{
    const double a = width * height;
    sums->A += a;
    sums->S_y += a * y_c;
    sums->S_z += a * z_c;
    sums->yy += a * (y_c * y_c + width * width / 12);
    sums->zz += a * (z_c * z_c + height * height / 12);
    sums->yz += a * y_c * z_c;
}

void Area_Sums_Add_Point(Area_Sums* sums, double area, double y, double z)
{
    sums->A += area;
    sums->S_y += area * y;
    sums->S_z += area * z;
    sums->yy += area * y * y;
    sums->zz += area * z * z;
    sums->yz += area * y * z;
}

// The spandrel's centroid lies (10 - 3 pi)/(12 - 3 pi) rho from both faces;
// its own moment about an axis through its centroid parallel to a face, and
// its own product moment about both, rho⁴ taken out; the product is that of a
// spandrel lying towards +y and +z from its corner.
static const double FILLET_OFFSET = 0.22337;                     // (10 - 3 pi)/(12 - 3 pi)
static const double FILLET_OWN_MOMENT = 0.0075451156415966;      // 1/3 - pi/16 - 1/(3 (12 - 3 pi))
static const double FILLET_OWN_PRODUCT = -0.004438676842374678;  // 19/24 - pi/4 - (1 - pi/4) offset²

void Area_Sums_Add_Fillet(Area_Sums* s, double rho, double y, double z, int dy, int dz, int sign)
{
    if (rho <= 0) return;
    const double d = FILLET_OFFSET * rho, rho4 = rho * rho * rho * rho;
    Area_Sums_Add_Point(s, sign * FILLET_SPANDREL_AREA * rho * rho, y + dy * d, z + dz * d);
    s->zz += sign * FILLET_OWN_MOMENT * rho4;
    s->yy += sign * FILLET_OWN_MOMENT * rho4;
    s->yz += sign * dy * dz * FILLET_OWN_PRODUCT * rho4;
}

// The four walls as rectangles, the outer corners' roundings taken away from
// them and the inner ones' added (the walls' inner rectangle leaves a square
// corner of the hole).
void Area_Sums_Rect_Hollow(Area_Sums* s, double h, double b, double t_w, double t_f, double r_outer,
                           double r_inner)
{
    Area_Sums_Add_Rectangle(s, b / 2, t_f / 2, b, t_f);
    Area_Sums_Add_Rectangle(s, b / 2, h - t_f / 2, b, t_f);
    Area_Sums_Add_Rectangle(s, t_w / 2, h / 2, t_w, h - 2 * t_f);
    Area_Sums_Add_Rectangle(s, b - t_w / 2, h / 2, t_w, h - 2 * t_f);
    Area_Sums_Add_Fillet(s, r_outer, 0, 0, 1, 1, -1);
    Area_Sums_Add_Fillet(s, r_outer, b, 0, -1, 1, -1);
    Area_Sums_Add_Fillet(s, r_outer, 0, h, 1, -1, -1);
    Area_Sums_Add_Fillet(s, r_outer, b, h, -1, -1, -1);
    Area_Sums_Add_Fillet(s, r_inner, t_w, t_f, 1, 1, 1);
    Area_Sums_Add_Fillet(s, r_inner, b - t_w, t_f, -1, 1, 1);
    Area_Sums_Add_Fillet(s, r_inner, t_w, h - t_f, 1, -1, 1);
    Area_Sums_Add_Fillet(s, r_inner, b - t_w, h - t_f, -1, -1, 1);
}

// By its double symmetry the centroid is the centre and the axes of y and z
// are its principal axes: I_1 = I_y = zz - A (h/2)², W_1 = I_1/(h/2).
void Rect_Hollow_Rounded_Values(double h, double b, double t_w, double t_f, double r_outer,
                                double r_inner, Parametric_Shape_Values* v)
{
    memset(v, 0, sizeof *v);
    Area_Sums s = {};
    Area_Sums_Rect_Hollow(&s, h, b, t_w, t_f, r_outer, r_inner);
    v->width = b;
    v->height = h;
    v->A = s.A;
    v->I_1 = s.zz - s.A * (h / 2) * (h / 2);
    v->I_2 = s.yy - s.A * (b / 2) * (b / 2);
    v->W_1_max = h > 0 ? v->I_1 / (h / 2) : 0;
    v->W_1_min = -v->W_1_max;
    v->W_2_max = b > 0 ? v->I_2 / (b / 2) : 0;
    v->W_2_min = -v->W_2_max;
    v->flags = SHAPE_VALUES_BASIC;
}

// ---------------------------------------------------------------------------
// Basic shapes
// ---------------------------------------------------------------------------

static double _Ratio(double a, double b)
{
    return b != 0 ? a / b : 0;
}

// The 17 values of a shape from its area, torsion, second moments, the
// distances of the centroid from the four edges and the two shear values.
struct Basic_Values {
    double A, W_T, I_y, I_z, I_T;
    double below, above, right, left;   // centroid to the bottom, top, right and left edge
    double shear_z, shear_y;
};

static void _Basic_List(const Basic_Values& v, double list[BASIC_SHAPE_VALUE_COUNT])
{
    list[0] = v.A;
    list[1] = v.W_T;
    list[2] = _Ratio(v.I_y, v.below);
    list[3] = -_Ratio(v.I_y, v.above);
    list[4] = _Ratio(v.I_z, v.right);
    list[5] = -_Ratio(v.I_z, v.left);
    list[6] = v.shear_z;
    list[7] = v.shear_y;
    list[8] = v.I_y;
    list[9] = v.I_z;
    list[10] = v.I_T;
    list[11] = 0;
    list[12] = v.above;
    list[13] = -v.left;
    list[14] = v.right;
    list[15] = 0;
    list[16] = v.above + v.below;
}

static Basic_Values _Rectangle(double a, double t)
{
    Basic_Values v = {};
    v.A = a * t;
    v.I_y = a * t * t * t / 12;
    v.I_z = a * a * a * t / 12;
    v.W_T = Rectangle_Torsion_Series(&v.I_T, a, t);
    v.below = v.above = t / 2;
    v.right = v.left = a / 2;
    v.shear_z = v.shear_y = 2 * v.A / 3;
    return v;
}

static Basic_Values _Round(double D, double d)
{
    Basic_Values v = {};
    const double R = D / 2, r = d / 2;
    const double I = PI / 4 * (R * R * R * R - r * r * r * r);
    v.A = PI * (R * R - r * r);
    v.I_y = v.I_z = I;
    v.I_T = 2 * I;
    v.W_T = _Ratio(2 * I, R);
    v.below = v.above = v.right = v.left = R;
    v.shear_z = v.shear_y = d > 0 ? v.A / 2 : 0.75 * v.A;
    return v;
}

// Flange b x t_f on top of a web t_w x h_w.
static Basic_Values _Tee(double b, double h_w, double t_w, double t_f)
{
    Basic_Values v = {};
    const double H = t_f + h_w;
    v.A = b * t_f + h_w * t_w;
    const double z_s = _Ratio(b * t_f * t_f / 2 + h_w * t_w * (t_f + h_w / 2), v.A);
    v.I_y = b * t_f * t_f * t_f / 12 + b * t_f * (z_s - t_f / 2) * (z_s - t_f / 2) +
            t_w * h_w * h_w * h_w / 12 + h_w * t_w * (t_f + h_w / 2 - z_s) * (t_f + h_w / 2 - z_s);
    v.I_z = (h_w * t_w * t_w * t_w + b * b * b * t_f) / 12;
    v.W_T = Rectangle_Torsion_Series(&v.I_T, H, b);
    v.above = z_s;
    v.below = H - z_s;
    v.right = v.left = (b > t_w ? b : t_w) / 2;
    const double R = _Ratio(((t_f + 2 * h_w) * b * t_f + h_w * t_w * h_w) * 0.5, v.A);
    v.shear_z = _Ratio(2 * v.I_y, R * R);
    v.shear_y = 2 * v.A / 3;
    return v;
}

// Top flange t_o x b_o, web h_w x t_w and bottom flange t_u x b_u, from the bottom.
static Basic_Values _I_Shape(const float* d)
{
    const double t_o = d[0], b_o = d[1], h_w = d[2], t_w = d[3], t_u = d[4], b_u = d[5];
    Basic_Values v = {};
    const double H = t_o + h_w + t_u;
    v.A = b_o * t_o + t_w * h_w + b_u * t_u;
    const double z_b = _Ratio(b_o * t_o * (t_u + h_w + t_o / 2) + t_w * h_w * (t_u + h_w / 2) +
                                  b_u * t_u * t_u / 2,
                              v.A);
    const double e_o = t_u + h_w + t_o / 2 - z_b, e_w = t_u + h_w / 2 - z_b, e_u = t_u / 2 - z_b;
    v.I_y = b_o * t_o * (t_o * t_o / 12 + e_o * e_o) + t_w * h_w * (h_w * h_w / 12 + e_w * e_w) +
            b_u * t_u * (t_u * t_u / 12 + e_u * e_u);
    v.I_z = (t_w * t_w * t_w * h_w + b_o * b_o * b_o * t_o + b_u * b_u * b_u * t_u) / 12;
    v.W_T = Rectangle_Torsion_Series(&v.I_T, t_w, H);
    v.below = z_b;
    v.above = H - z_b;
    double w = b_o > b_u ? b_o : b_u;
    if (t_w > w) w = t_w;
    v.right = v.left = w / 2;
    const double R = _Ratio(((t_o + 2 * h_w) * b_o * t_o + (t_w * h_w * h_w - b_u * t_u * t_u)) * 0.5,
                            v.A);
    const double web = t_w * h_w;
    const double divisor = web != 0 ? (2 * R + t_u) * (h_w * b_u * t_u / web) + R * R : 0;
    v.shear_z = _Ratio(2 * v.I_y, divisor);
    v.shear_y = 2 * v.A / 3;
    return v;
}

// Given values in m units: A, I_y, I_z, I_T, width, height and the four moduli
// (positions 9 to 12, in the order of the list's moduli). A fibre distance
// |I / W| falls back to half the width or height where the modulus is 0.
static Basic_Values _Given(const float* d)
{
    Basic_Values v = {};
    v.A = d[0] * 1e4;
    v.I_y = d[1] * 1e8;
    v.I_z = d[2] * 1e8;
    v.I_T = d[3] * 1e8;
    const double width = d[4] * 100.0, height = d[5] * 100.0;
    const double I[4] = {v.I_y, v.I_y, v.I_z, v.I_z};
    const double half[4] = {height / 2, height / 2, width / 2, width / 2};
    double e[4];
    for (int i = 0; i < 4; i++) e[i] = d[9 + i] != 0 ? fabs(I[i] * 1e-6 / d[9 + i]) : half[i];
    v.below = e[0];
    v.above = e[1];
    v.right = e[2];
    v.left = e[3];
    v.shear_z = v.shear_y = 2 * v.A / 3;
    return v;
}

int Calc_Basic_Shape_Values(int shape, const float* dimensions, double* values, int count)
{
    if (!dimensions || !values || count < 1) return 0;
    double list[BASIC_SHAPE_VALUE_COUNT] = {};
    int named = 1;
    switch (shape) {
    case BASIC_SHAPE_RECTANGLE: _Basic_List(_Rectangle(dimensions[0], dimensions[1]), list); break;
    case BASIC_SHAPE_ROUND: _Basic_List(_Round(dimensions[0], dimensions[1]), list); break;
    case BASIC_SHAPE_TEE:
        _Basic_List(_Tee(dimensions[0], dimensions[1], dimensions[2], dimensions[3]), list);
        break;
    case BASIC_SHAPE_I: _Basic_List(_I_Shape(dimensions), list); break;
    case BASIC_SHAPE_GIVEN: _Basic_List(_Given(dimensions), list); break;
    default:
        // Area and two moduli given in m units.
        named = 0;
        list[0] = dimensions[0] * 1e4;
        list[2] = dimensions[3] * 1e6;
        list[3] = dimensions[2] * 1e6;
        break;
    }
    for (int i = 0; i < count; i++) {
        values[i] = i < BASIC_SHAPE_VALUE_COUNT && (named || i < 4) ? list[i] : 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Parametric section types
// ---------------------------------------------------------------------------

enum {
    SHAPE_I = 1, SHAPE_TEE = 2, SHAPE_CHANNEL = 3, SHAPE_RECT_HOLLOW = 4, SHAPE_ANGLE = 5,
    SHAPE_ZED = 6, SHAPE_TUBE = 7, SHAPE_I_UNEQUAL = 13
};

struct Corner {
    double y, z;
};

// The rectangles of the plate-built types, the bounding box and the outline
// corners of the angle and the Z.
static Area_Sums _Plate_Sums(int type, const float* d, double* width, Corner corners[8],
                             int* corner_count)
{
    Area_Sums s = {};
    const double h = d[0], b = d[1], t_w = d[2], t_f = d[3];
    *width = b;
    *corner_count = 0;
    switch (type) {
    case SHAPE_I:
    case SHAPE_CHANNEL: {
        const double web_y = type == SHAPE_I ? 0 : (b - t_w) / 2;
        Area_Sums_Add_Rectangle(&s, 0, -(h - t_f) / 2, b, t_f);
        Area_Sums_Add_Rectangle(&s, 0, (h - t_f) / 2, b, t_f);
        Area_Sums_Add_Rectangle(&s, web_y, 0, t_w, h - 2 * t_f);
        break;
    }
    case SHAPE_TEE:
        Area_Sums_Add_Rectangle(&s, 0, -(h - t_f) / 2, b, t_f);
        Area_Sums_Add_Rectangle(&s, 0, t_f / 2, t_w, h - t_f);
        break;
    case SHAPE_ANGLE: {
        const double t_v = d[2], t_h = d[3];
        Area_Sums_Add_Rectangle(&s, (b - t_v) / 2, 0, t_v, h);
        Area_Sums_Add_Rectangle(&s, -t_v / 2, (h - t_h) / 2, b - t_v, t_h);
        const Corner c[6] = {{b / 2, -h / 2},          {b / 2, h / 2},
                             {-b / 2, h / 2},          {-b / 2, h / 2 - t_h},
                             {b / 2 - t_v, h / 2 - t_h}, {b / 2 - t_v, -h / 2}};
        memcpy(corners, c, sizeof c);
        *corner_count = 6;
        break;
    }
    case SHAPE_ZED: {
        const double f = (b + t_w) / 2;
        Area_Sums_Add_Rectangle(&s, (b - t_w) / 4, -(h - t_f) / 2, f, t_f);
        Area_Sums_Add_Rectangle(&s, -(b - t_w) / 4, (h - t_f) / 2, f, t_f);
        Area_Sums_Add_Rectangle(&s, 0, 0, t_w, h - 2 * t_f);
        const Corner c[8] = {{b / 2, -h / 2},          {b / 2, -h / 2 + t_f},
                             {t_w / 2, -h / 2 + t_f},  {t_w / 2, h / 2},
                             {-b / 2, h / 2},          {-b / 2, h / 2 - t_f},
                             {-t_w / 2, h / 2 - t_f},  {-t_w / 2, -h / 2}};
        memcpy(corners, c, sizeof c);
        *corner_count = 8;
        break;
    }
    case SHAPE_I_UNEQUAL: {
        const double t_fo = d[1], t_fu = d[2], web = d[3], b_fo = d[4], b_fu = d[5];
        Area_Sums_Add_Rectangle(&s, 0, -(h - t_fo) / 2, b_fo, t_fo);
        Area_Sums_Add_Rectangle(&s, 0, (t_fo - t_fu) / 2, web, h - t_fo - t_fu);
        Area_Sums_Add_Rectangle(&s, 0, (h - t_fu) / 2, b_fu, t_fu);
        *width = b_fo > b_fu ? b_fo : b_fu;
        break;
    }
    default: break;
    }
    return s;
}

// Principal axes of the angle and the Z: 2 alpha = atan2(-2 I_yz, I_y - I_z),
// then alpha kept within +-pi/4 so that the first axis stays the one near y.
static void _Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_1,
                            double* I_2)
{
    *alpha = 0;
    *I_1 = I_y;
    *I_2 = I_z;
    if (fabs(I_yz) <= 1e-6 * (fabs(I_y) + fabs(I_z))) return;
    const double two_alpha = atan2(-2 * I_yz, I_y - I_z);
    const double r = sqrt((I_y - I_z) * (I_y - I_z) + 4 * I_yz * I_yz) / 2;
    const double m = (I_y + I_z) / 2;
    double a = two_alpha / 2, i1 = m + r, i2 = m - r;
    if (two_alpha >= PI || two_alpha <= -PI) {
        a += two_alpha >= PI ? -PI : PI;
        const double swap = i1;
        i1 = i2;
        i2 = swap;
    }
    if (fabs(a) > PI / 4) {
        a += a > 0 ? -PI / 2 : PI / 2;
        const double swap = i1;
        i1 = i2;
        i2 = swap;
    }
    *alpha = a;
    *I_1 = i1;
    *I_2 = i2;
}

static void _Set_Moduli(Parametric_Shape_Values* v, double zeta_max, double zeta_min,
                        double eta_max, double eta_min)
{
    v->W_1_max = _Ratio(v->I_1, zeta_max);
    v->W_1_min = _Ratio(v->I_1, zeta_min);
    v->W_2_max = _Ratio(v->I_2, eta_max);
    v->W_2_min = _Ratio(v->I_2, eta_min);
}

static void _Plate_Shape(int type, const float* d, Parametric_Shape_Values* v)
{
    Corner corners[8];
    int n = 0;
    double width = 0;
    const Area_Sums s = _Plate_Sums(type, d, &width, corners, &n);
    const double h = d[0];
    v->width = width;
    v->height = h;
    v->A = s.A;
    v->y_s = _Ratio(s.S_y, s.A);
    v->z_s = _Ratio(s.S_z, s.A);
    const double I_y = s.zz - s.A * v->z_s * v->z_s;
    const double I_z = s.yy - s.A * v->y_s * v->y_s;
    if (n == 0) {
        v->I_1 = I_y;
        v->I_2 = I_z;
        _Set_Moduli(v, h / 2 - v->z_s, -h / 2 - v->z_s, width / 2 - v->y_s, -width / 2 - v->y_s);
        return;
    }
    const double I_yz = s.yz - s.A * v->y_s * v->z_s;
    _Principal_Axes(I_y, I_z, I_yz, &v->alpha, &v->I_1, &v->I_2);
    const double c = cos(v->alpha), sn = sin(v->alpha);
    double eta_max = -HUGE_VAL, eta_min = HUGE_VAL, zeta_max = -HUGE_VAL, zeta_min = HUGE_VAL;
    for (int i = 0; i < n; i++) {
        const double dy = corners[i].y - v->y_s, dz = corners[i].z - v->z_s;
        const double eta = sn * dz + c * dy, zeta = c * dz - sn * dy;
        eta_max = fmax(eta_max, eta);
        eta_min = fmin(eta_min, eta);
        zeta_max = fmax(zeta_max, zeta);
        zeta_min = fmin(zeta_min, zeta);
    }
    _Set_Moduli(v, zeta_max, zeta_min, eta_max, eta_min);
}

// Rectangular hollow section h x b with vertical walls d2 and horizontal walls d3.
static void _Rect_Hollow(const float* d, Parametric_Shape_Values* v)
{
    const float h = d[0], b = d[1], t_v = d[2], t_h = d[3];
    const float hi = h - 2 * t_h, bi = b - 2 * t_v;
    const float inner = hi * bi;
    const float A = h * b - inner;
    const float I_2 = (b * b * h * b - bi * bi * inner) * TWELFTH_F;
    const float I_1 = (h * h * h * b - hi * hi * inner) * TWELFTH_F;
    v->width = b;
    v->height = h;
    v->A = A;
    v->I_1 = I_1;
    v->I_2 = I_2;
    const float half_h = h / 2, half_b = b / 2;
    v->W_1_max = half_h != 0 ? I_1 / half_h : 0;
    v->W_1_min = -v->W_1_max;
    v->W_2_max = half_b != 0 ? I_2 / half_b : 0;
    v->W_2_min = -v->W_2_max;
}

static void _Tube(const float* d, Parametric_Shape_Values* v)
{
    const float D = d[0], t = d[2];
    const float ro2 = D * D / 4, ri2 = (D - 2 * t) * (D - 2 * t) / 4;
    const float A = PI_F * (ro2 - ri2);
    const float I = A * (ro2 + ri2) / 4;
    v->width = v->height = D;
    v->A = A;
    v->I_1 = v->I_2 = I;
    v->W_1_max = v->W_2_max = D != 0 ? 2 * I / D : 0;
    v->W_1_min = v->W_2_min = -v->W_1_max;
}

// Junction term alpha D^4 of a web-flange joint (El Darwish and Johnston):
// alpha = t_min/t_max (factor + 0.1 r/t_max), r the root fillet's radius (0
// for a welded joint), D the diameter of the circle inscribed in the joint.
static double _Junction(double factor, double r, double t_1, double t_2, double D)
{
    const double t_min = t_1 < t_2 ? t_1 : t_2, t_max = t_1 < t_2 ? t_2 : t_1;
    const double a = t_max != 0 ? (factor + 0.1 * r / t_max) * t_min / t_max : 0;
    return a * D * D * D * D;
}

// The two flanges (b - 0.63 t_f) t_f³/3 with the reduction of their free
// edges, the web between them (h - 2 t_f) t_w³/3 and two junction terms with
// alpha = t_w/t_f (0.145 + 0.1 r/t_f) and the inscribed circle of the fillet
// D = ((t_f + r)² + t_w (r + t_w/4)) / (2 r + t_f).
double Rolled_I_Torsion_Constant(double h, double b, double t_w, double t_f, double r)
{
    const double D = 2 * r + t_f > 0 ? ((t_f + r) * (t_f + r) + t_w * (r + t_w / 4)) / (2 * r + t_f) : 0;
    const double flange = t_f * t_f * t_f, web = t_w * t_w * t_w;
    return 2 * _Junction(0.145, r, t_w, t_f, D) + (2 * (b - 0.63 * t_f) * flange + (h - 2 * t_f) * web) / 3;
}

// The flanges' own I_z = t_f b³/6 about the axis of the web, times the square
// of half their distance: I_w = t_f b³ (h - t_f)² / 24.
double Rolled_I_Warping_Constant(double h, double b, double t_f)
{
    return t_f * b * b * b * (h - t_f) * (h - t_f) / 24;
}

// Open shapes: the plate sums b t³/3 with the end reductions 0.63 t (free
// edge of a flange) and 0.315 t, and the junction terms.
static double _Open_Torsion(int type, const float* d)
{
    const double h = d[0], b = d[1], t_w = d[2], t_f = d[3];
    const double h_w = h - 2 * t_f;
    const double D_tee = t_f != 0 ? (t_w * t_w / 4 + t_f * t_f) / t_f : 0;
    const double D_corner = 2 * ((t_w + t_f) - sqrt(2 * fabs(t_w * t_f)));
    const double flange = t_f * t_f * t_f, web = t_w * t_w * t_w;
    switch (type) {
    case SHAPE_I: return Rolled_I_Torsion_Constant(h, b, t_w, t_f, 0);
    case SHAPE_TEE:
        return _Junction(0.145, 0, t_w, t_f, D_tee) +
               (((h - t_f) - 0.315 * t_w) * web + (b - 0.63 * t_f) * flange) / 3;
    case SHAPE_CHANNEL:
        return 2 * _Junction(0.076, 0, t_w, t_f, D_corner) +
               (2 * (b - 0.315 * t_f) * flange + h_w * web) / 3;
    case SHAPE_ANGLE:
        return _Junction(0.076, 0, t_w, t_f, D_corner) +
               (((h - t_f) - 0.315 * t_w) * web + (b - 0.315 * t_f) * flange) / 3;
    default:   // SHAPE_ZED
        return 2 * _Junction(0.076, 0, t_w, t_f, D_corner) +
               (2 * ((b + t_w) / 2 - 0.315 * t_f) * flange + h_w * web) / 3;
    }
}

static double _Unequal_I_Torsion(const float* d)
{
    const double h = d[0], t_fo = d[1], t_fu = d[2], web = d[3], b_fo = d[4], b_fu = d[5];
    const double D_o = t_fo != 0 ? (t_fo * t_fo + web * web / 4) / t_fo : 0;
    const double D_u = t_fu != 0 ? (t_fu * t_fu + web * web / 4) / t_fu : 0;
    return _Junction(0.145, 0, web, t_fo, D_o) + _Junction(0.145, 0, web, t_fu, D_u) +
           (web * web * web * (h - t_fu - t_fo) + (b_fo - 0.63 * t_fo) * t_fo * t_fo * t_fo +
            (b_fu - 0.63 * t_fu) * t_fu * t_fu * t_fu) /
               3;
}

// Bredt over the mid-line cell: I_T = 4 A_m² / sum(s / t).
static double _Rect_Hollow_Torsion(const float* d)
{
    const float h = d[0], b = d[1], t_v = d[2], t_h = d[3];
    const float divisor = t_h * (h - t_h) + t_v * (b - t_v);
    const float cell = (h - t_h) * (b - t_v);
    return divisor != 0 ? 2 * t_h * t_v * cell * cell / divisor : 0;
}

static double _Tube_Torsion(const float* d)
{
    const float D = d[0], t = d[2];
    const float ro2 = D * D / 4, ri2 = (D - 2 * t) * (D - 2 * t) / 4;
    return HALF_PI_F * (ro2 * ro2 - ri2 * ri2);
}

static double _Torsion(int type, const float* d)
{
    switch (type) {
    case SHAPE_I_UNEQUAL: return _Unequal_I_Torsion(d);
    case SHAPE_RECT_HOLLOW: return _Rect_Hollow_Torsion(d);
    case SHAPE_TUBE: return _Tube_Torsion(d);
    default: return _Open_Torsion(type, d);
    }
}

int Calc_Parametric_Shape_Values(int type, const float* dimensions, int requested,
                                 Parametric_Shape_Values* values)
{
    if (!values) return 0;
    memset(values, 0, sizeof *values);
    if (!dimensions) return 0;
    switch (type) {
    case SHAPE_I:
    case SHAPE_TEE:
    case SHAPE_CHANNEL:
    case SHAPE_RECT_HOLLOW:
    case SHAPE_ANGLE:
    case SHAPE_ZED:
    case SHAPE_TUBE:
    case SHAPE_I_UNEQUAL: break;
    default: return 0;
    }
    if (requested & SHAPE_VALUES_BASIC) {
        if (type == SHAPE_RECT_HOLLOW) {
            _Rect_Hollow(dimensions, values);
        } else if (type == SHAPE_TUBE) {
            _Tube(dimensions, values);
        } else {
            _Plate_Shape(type, dimensions, values);
        }
        values->flags |= SHAPE_VALUES_BASIC;
    }
    if (requested & SHAPE_VALUES_TORSION) {
        values->I_T = _Torsion(type, dimensions);
        values->flags |= SHAPE_VALUES_TORSION;
    }
    return 1;
}
