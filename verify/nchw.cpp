// nchw.cpp - c/t limits of a plate part from its end stresses, and the
// classification of the elements of the current line model.
// With R the larger and S the smaller end compression of the part's width c,
// psi = S/R (EN tables not below -3, DIN not below -1) and alpha = 1/(1 -
// psi) for psi < 0, the one stress state of every road
// (NCHW_Part_Stress_State). The EN limits are those of the one table
// (NCHW_Part_Limits) that the classification of a profile by its plates
// takes as well. Steel after EN 1993-1-1 Table 5.2:
// internal parts 396 eps/(13 alpha - 1), 456 eps/(13 alpha - 1) (alpha > 0.5,
// else 36 eps/alpha, 41.5 eps/alpha) and 42 eps'/(0.67 + 0.33 psi) (124 eps'
// at psi = -1, 62 eps' (1 - psi) sqrt(-psi) below);
// the band around pure bending (|alpha - 0.5| < 0.01) takes 72 eps, 83 eps and
// 124 eps' (stainless 72, 76, 90) where the formulas of the part's own alpha
// and psi give no less: a limit never exceeds the table's formula;
// outstands 9 eps/alpha, 10 eps/alpha (free edge more compressed) or 9
// eps/alpha^1.5, 10 eps/alpha^1.5 and 21 eps' sqrt(k_sigma) with k_sigma of
// EN 1993-1-5 Tables 4.1/4.2 (14 eps' in compression); the class-3 rows are
// those of NCHW_Class3_Limit, which the 6.2 road's classification takes; tubes
// 50, 70, 90 eps². eps' = eps sqrt(sigma_d/R) is the class-3 factor of EN
// 1993-1-1 5.5.2(9) for a part compressed below the design strength. The DIN
// 18800 limits use 420.4/sqrt(240) and 305/sqrt(240) for the plate limits;
// aluminium follows EN 1999-1-1 6.1.4 with eta = 0.70 + 0.30 psi.
// Stainless internal parts (EN 1993-1-4 Table 5.2 with A1:2015): 33/35 eps
// (psi >= 0), 396 eps/(13 alpha - 1) and 420 eps/(13 alpha - 1) (alpha > 0.5,
// else 72 eps, 76 eps) and 18.5 eps' sqrt(k_sigma) with k_sigma of EN 1993-1-5
// Table 4.1; their outstands and tubes keep the limits of EN 1993-1-1.
// An angle (two outstands joined at one end, each compressed at both ends)
// also meets h/t <= 15 eps and (b + h)/2t <= 11.5 eps for class 3 (Table 5.2
// sheet 3, epsilon not raised), h and b the legs from the heel: the midline
// length of the leg plus half the thickness of the other; legs of two
// thicknesses take the safe reading of NCHW_Angle_Rule_Ratios, as the
// classification of a profile by its plates does. Each leg of an angle is
// classified as an outstand of that same leg, c = h from the heel over its
// own plate, with psi at its tip and at the heel's outer face, whoever built
// the line model (NCHW_Angle_Rule_Ratios).
// A circular hollow section is classified as a whole by D/t (Table 5.2 sheet
// 3), also where its line model is a polygon of straight walls.
#include "verify/nchw.h"

#include "ktools/koliwrt_verdict.h"
#include "lib/memhelp.h"
#include "profile/linestress.h"

#include <algorithm>
#include <cmath>
#include <limits>

static const double NO_COMPRESSION = 1e-5;      // of f_y
static const double DIN_INTERNAL = 27.1367;     // 420.4/sqrt(240)
static const double DIN_OUTSTAND = 19.6876;     // 305/sqrt(240)
static const double RING_TOLERANCE = 1e-4;      // of the radius and the wall: one circle, one wall
static const int    RING_MIN_WALLS = 3;
static const int    FAMILY_MASK = 0xFFFF;

NCHW_Plate_Input NCHW_Plate_Input_Fresh(void)
{
    return NCHW_Plate_Input{NCHW_EN_STEEL, 0, 0, 235, 210000, 235, 0, 0, 1.0};
}

static void _Set_Limits(NCHW_Plate_Limits_Result* r, double l1, double l2, double l3)
{
    r->limit[0] = l1;
    r->limit[1] = l2;
    r->limit[2] = l3;
}

// The elastic compressed share of a part's width c with the end stress
// ratio psi: 1/(1 - psi) where an end is in tension, else the whole width.
static double _Elastic_Share(double psi)
{
    return psi < 0 ? 1 / (1 - psi) : 1;
}

NCHW_Stress_State NCHW_Part_Stress_State(double sigma_a, double sigma_b, double no_compression)
{
    NCHW_Stress_State r = {0, 1, 0, NCHW_PSI_NONE, 0};
    r.a_governs = !(sigma_b < sigma_a);
    const double R = -(r.a_governs ? sigma_a : sigma_b), S = -(r.a_governs ? sigma_b : sigma_a);
    r.sigma_c = -R;
    // A stress that is no number fails the test, so the part is compressed
    // and its NaN ratio fails every limit rather than pass as no compression.
    if (R <= std::max(no_compression, 0.0)) return r;
    r.compressed = 1;
    r.psi = S / R;
    if (r.psi >= NCHW_UNIFORM_PSI) r.psi = 1;
    r.alpha = _Elastic_Share(r.psi);
    return r;
}

double NCHW_Internal_K_Sigma(double psi)
{
    if (psi > 0) return 8.2 / (1.05 + psi);
    if (psi >= -1) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    return 5.98 * (1 - psi) * (1 - psi);
}

double NCHW_Class3_Limit(int part, int stainless, double psi, double* k_sigma)
{
    double k = 1, limit;
    if (part == NCHW_PART_FREE_EDGE_COMPRESSED || part == NCHW_PART_ROOT_COMPRESSED) {
        if (part == NCHW_PART_FREE_EDGE_COMPRESSED) k = 0.57 - 0.21 * psi + 0.07 * psi * psi;
        else k = psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
        // Table 5.2 gives 14 for an outstand in compression, where
        // 21 sqrt(0.43) would give 13.77; psi from 0.999 counts as uniform
        // compression (NCHW_Part_Stress_State).
        limit = psi >= NCHW_UNIFORM_PSI ? 14 : 21 * sqrt(k);
    } else if (stainless) {
        k = NCHW_Internal_K_Sigma(psi);
        limit = 18.5 * sqrt(k);
    } else {
        limit = psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * sqrt(-psi);
    }
    if (k_sigma) *k_sigma = k;
    return limit;
}

double NCHW_Alu_Eta(double psi)
{
    if (psi >= 1) return 1;
    return psi >= -1 ? 0.70 + 0.30 * psi : 0.80 / (1 - psi);
}

// ---- the one table of c/t limits ------------------------------------------------------------

static const double TABLE_MIN_PSI = -3.0;        // EN 1993-1-5 Tables 4.1 and 4.2
static const double ROOT_MIN_PSI = -1.0;         // Table 4.2, root the more compressed edge
static const double TABLE_MIN_ALPHA = 0.01;      // below: no compressed share of its own
static const double TABLE_BENDING = 0.01;        // of alpha = 0.5: pure bending

// beta/epsilon of EN 1999-1-1 Table 6.2 for classes 1, 2, 3: [internal][class B][welded].
static const double ALU_BETA[2][2][2][3] = {
    {{{3.0, 4.5, 6.0}, {2.5, 4.0, 5.0}}, {{3.5, 4.5, 5.0}, {3.0, 3.5, 4.0}}},
    {{{11.0, 16.0, 22.0}, {9.0, 13.0, 18.0}}, {{13.0, 16.5, 18.0}, {10.0, 13.5, 15.0}}}};

NCHW_Part_Limits_Result NCHW_Part_Limits(const NCHW_Part_Case& c)
{
    NCHW_Part_Limits_Result r = {{0, 0, 0}, 1, 1, 1, 1};
    const bool internal = c.part == NCHW_PART_INTERNAL;
    const bool root = c.part == NCHW_PART_ROOT_COMPRESSED;
    const bool steel = c.table != NCHW_TABLE_ALUMINIUM;
    // A stress ratio that is no number gives limits that are none: the part
    // fails its check rather than pass it.
    if (std::isnan(c.psi)) {
        const double none = std::numeric_limits<double>::quiet_NaN();
        return NCHW_Part_Limits_Result{{none, none, none}, none, none, none, none};
    }
    // The elastic compressed share of psi as it is (the whole width for psi
    // >= 0); the limits of psi within the range of the tables.
    const double elastic = _Elastic_Share(c.psi);
    double psi = std::min(1.0, c.psi);
    psi = std::max(psi, steel && root ? ROOT_MIN_PSI : TABLE_MIN_PSI);
    r.psi = psi;
    r.alpha = elastic;
    if (!steel) {
        const double* beta = ALU_BETA[internal][c.alu_class_B != 0][c.alu_welded != 0];
        // eq. 6.1: no gradient, or an outstand whose free edge is the more
        // compressed; else eq. 6.2 to 6.4 of psi.
        r.eta = psi < 1 && (internal || root) ? NCHW_Alu_Eta(psi) : 1.0;
        // k_sigma of the steel rows, for the list.
        if (internal) r.k_sigma = NCHW_Internal_K_Sigma(psi);
        else NCHW_Class3_Limit(c.part, 0, std::max(psi, root ? ROOT_MIN_PSI : TABLE_MIN_PSI), &r.k_sigma);
        for (int k = 0; k < 3; k++) r.limit[k] = beta[k] / r.eta;
        return r;
    }
    const bool stainless = c.table == NCHW_TABLE_STAINLESS;
    // Classes 1 and 2 of a part under a gradient take the plastic share
    // where given; a part compressed over its whole width those of
    // compression. A share below 1 takes the formulas of its alpha, also
    // just below 1 (psi just below 0): 396/(13 alpha - 1) and 9/alpha meet
    // 33 and 9 of compression at alpha = 1, so the class runs on through psi
    // = 0 without a step.
    double alpha = elastic;
    bool tension = false;
    if (psi < 0 && c.alpha != 0) {
        alpha = std::min(fabs(c.alpha), 1.0);
        tension = !(alpha >= TABLE_MIN_ALPHA);
    }
    r.alpha = alpha;
    // The band around pure bending takes the column "bending" of the table
    // (72, 83, 124; stainless 72, 76, 90), but never above the formula of the
    // part's own alpha and psi: 42/(0.67 + 0.33 psi) gives 119.0 at psi =
    // -0.961, 456/(13 alpha - 1) 81.2 at alpha = 0.509.
    const bool bending = internal && fabs(elastic - 0.5) < TABLE_BENDING;
    if (internal) {
        r.limit[2] = NCHW_Class3_Limit(NCHW_PART_INTERNAL, stainless, psi, &r.k_sigma);
        if (bending) r.limit[2] = std::min(r.limit[2], stainless ? 90.0 : 124.0);
        if (!stainless) r.k_sigma = NCHW_Internal_K_Sigma(psi);
        if (tension) {
            r.limit[0] = r.limit[1] = r.limit[2];
        } else if (alpha >= 1) {
            r.limit[0] = 33;
            r.limit[1] = stainless ? 35 : 38;
        } else {
            if (alpha > 0.5) {
                r.limit[0] = 396 / (13 * alpha - 1);
                r.limit[1] = (stainless ? 420 : 456) / (13 * alpha - 1);
            } else {
                r.limit[0] = 36 / alpha;
                r.limit[1] = (stainless ? 38 : 41.5) / alpha;
            }
            if (bending && fabs(alpha - 0.5) < TABLE_BENDING) {
                r.limit[0] = std::min(r.limit[0], 72.0);
                r.limit[1] = std::min(r.limit[1], stainless ? 76.0 : 83.0);
            }
        }
        return r;
    }
    // Outstands: the plastic share's edge is the elastic one's (the sign of
    // a given alpha says so where the caller knows it).
    const bool root_share = c.alpha < 0 ? true : c.alpha > 0 ? false : root;
    r.limit[2] = NCHW_Class3_Limit(c.part, 0, psi, &r.k_sigma);
    if (tension) {
        r.limit[0] = r.limit[1] = r.limit[2];
    } else {
        const double d = alpha >= 1 ? 1 : root_share ? alpha * sqrt(alpha) : alpha;
        r.limit[0] = 9 / d;
        r.limit[1] = 10 / d;
    }
    return r;
}

// The table's part of an element of the line model: its kind after the
// swap of NCHW_Plate_Limits (the start point the more compressed end).
static int _Table_Part(int kind)
{
    return kind == PLATE_OUTSTAND_FREE_END ? NCHW_PART_ROOT_COMPRESSED
           : kind == PLATE_OUTSTAND_FREE_START ? NCHW_PART_FREE_EDGE_COMPRESSED
                                               : NCHW_PART_INTERNAL;
}

static int _Table_of(int family, int flags)
{
    if (family == NCHW_EN_ALUMINIUM) return NCHW_TABLE_ALUMINIUM;
    return (flags & NCHW_STAINLESS) ? NCHW_TABLE_STAINLESS : NCHW_TABLE_STEEL;
}

// The limits of an EN part from the one table (NCHW_Part_Limits), classes 1
// and 2 in epsilon, class 3 in epsilon'; alpha the plastic share of classes
// 1 and 2 (0: the elastic one; NCHW_NO_NEGATIVE_PSI takes 1).
static void _Table_Limits(int family, int flags, int table_part, double alpha,
                          NCHW_Plate_Limits_Result* r)
{
    NCHW_Part_Case part = {_Table_of(family, flags), table_part, r->psi, alpha,
                           (flags & NCHW_ALU_CLASS_B) != 0, (flags & NCHW_ALU_WELDED) != 0};
    if (flags & NCHW_NO_NEGATIVE_PSI) part.alpha = 1;
    const NCHW_Part_Limits_Result t = NCHW_Part_Limits(part);
    r->psi = t.psi;
    r->alpha = t.alpha;
    r->k_sigma = t.k_sigma;
    _Set_Limits(r, t.limit[0] * r->epsilon, t.limit[1] * r->epsilon, t.limit[2] * r->epsilon_3);
}

// The DIN 18800 rows (psi not below -1).
static void _Internal_DIN(NCHW_Plate_Limits_Result* r)
{
    const double psi = r->psi, eps = r->epsilon, eps_3 = r->epsilon_3;
    r->k_sigma = NCHW_Internal_K_Sigma(psi);
    if (psi > 0) {
        _Set_Limits(r, 32 * eps, 37 * eps,
                    (1 - 0.278 * psi - 0.025 * psi * psi) * DIN_INTERNAL * eps_3 * sqrt(r->k_sigma));
        return;
    }
    _Set_Limits(r, 32 * eps / r->alpha, 37 * eps / r->alpha, DIN_INTERNAL * eps_3 * sqrt(r->k_sigma));
}

static void _Outstand_DIN(int kind, NCHW_Plate_Limits_Result* r)
{
    const double psi = r->psi;
    if (kind == PLATE_OUTSTAND_FREE_END) {
        r->k_sigma = psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
    } else {
        r->k_sigma = 0.57 - 0.21 * psi + 0.07 * psi * psi;
    }
    r->alpha = 1;
    _Set_Limits(r, 9 * r->epsilon, 11 * r->epsilon, DIN_OUTSTAND * r->epsilon_3 * sqrt(r->k_sigma));
}

static void _Tube_Steel(int family, NCHW_Plate_Limits_Result* r)
{
    const double eps2 = r->epsilon * r->epsilon, eps3_2 = r->epsilon_3 * r->epsilon_3;
    r->k_sigma = 1;
    const double l3 = family == NCHW_EN_STEEL ? 90 : 90 - 10 * (r->psi + 1);
    _Set_Limits(r, 50 * eps2, 70 * eps2, l3 * eps3_2);
}

// The aluminium tube of EN 1999-1-1 6.1.4.3(3): beta = 3 sqrt(D/t) against
// the limits of internal parts.
static void _Tube_Aluminium(int flags, NCHW_Plate_Limits_Result* r)
{
    const double* beta = ALU_BETA[1][(flags & NCHW_ALU_CLASS_B) != 0][(flags & NCHW_ALU_WELDED) != 0];
    r->k_sigma = 1;
    const double b1 = beta[0] * r->epsilon, b2 = beta[1] * r->epsilon, b3 = beta[2] * r->epsilon_3;
    _Set_Limits(r, b1 * b1 / 9, b2 * b2 / 9, b3 * b3 / 9);
}

int NCHW_Plate_Limits(const NCHW_Plate_Input* in, NCHW_Plate_Limits_Result* out)
{
    NCHW_Plate_Limits_Result r = {1, 1, 1, 1, 0, {0, 0, 0}};
    if (out) *out = r;
    if (!in) return 0;
    int kind = in->kind;
    const int family = in->code & FAMILY_MASK;
    if (kind == PLATE_NONE) {
        r.k_sigma = 1;
        if (out) *out = r;
        return 1;
    }
    const NCHW_Stress_State state =
        NCHW_Part_Stress_State(in->sigma_a, in->sigma_b, NO_COMPRESSION * in->f_y);
    if (!state.a_governs) {
        if (kind == PLATE_OUTSTAND_FREE_START) {
            kind = PLATE_OUTSTAND_FREE_END;
        } else if (kind == PLATE_OUTSTAND_FREE_END) {
            kind = PLATE_OUTSTAND_FREE_START;
        }
    }
    if (!state.compressed) {
        r.alpha = 0;
        r.psi = NCHW_PSI_NONE;
        r.k_sigma = 1;
        if (out) *out = r;
        return 1;
    }
    const double R = -state.sigma_c;
    const bool aluminium = family == NCHW_EN_ALUMINIUM;
    double eps = (in->flags & NCHW_EPSILON_FACTOR) ? in->factor : 1;
    if (in->f_y > 0) eps *= sqrt((aluminium ? 250.0 : family == NCHW_EN_STEEL ? 235.0 : 240.0) / in->f_y);
    if (in->E > 0) eps *= sqrt(in->E / (aluminium ? 70000.0 : 210000.0));
    r.epsilon = r.epsilon_3 = eps;
    const bool raise = family == NCHW_EN_STEEL ? (in->flags & NCHW_RAISE_EPSILON) != 0 : !aluminium;
    if (raise && in->sigma_d > 0 && R < in->sigma_d) r.epsilon_3 = eps * sqrt(in->sigma_d / R);
    // The EN tables take psi over their whole range (NCHW_Part_Limits); the
    // DIN rows stop at -1, whose limits stand for more tension, on the safe side.
    const bool din = family != NCHW_EN_STEEL && !aluminium;
    r.psi = din && state.psi < -1 ? -1 : state.psi;
    r.alpha = !(in->flags & NCHW_NO_NEGATIVE_PSI) ? _Elastic_Share(r.psi) : 1;
    const bool plate = kind == PLATE_INTERNAL || kind == PLATE_OUTSTAND_FREE_START ||
                       kind == PLATE_OUTSTAND_FREE_END;
    if (plate && !din) {
        _Table_Limits(family, in->flags, _Table_Part(kind), 0, &r);
    } else if (kind == PLATE_INTERNAL) {
        _Internal_DIN(&r);
    } else if (kind == PLATE_OUTSTAND_FREE_START || kind == PLATE_OUTSTAND_FREE_END) {
        _Outstand_DIN(kind, &r);
    } else if (kind == PLATE_TUBE) {
        if (aluminium) _Tube_Aluminium(in->flags, &r);
        else _Tube_Steel(family, &r);
    } else {
        r.k_sigma = 1;
        _Set_Limits(&r, 0, 0, 0);
    }
    if (out) *out = r;
    return 1;
}

// Raises a maximum; a utilisation that is no number stays, so that a broken
// stress state shows as a failed check rather than as no compression.
static bool _Raise(double* maximum, double U)
{
    if (std::isnan(*maximum) || U <= *maximum) return false;
    *maximum = U;
    return true;
}

// The heel (supported end) and the tip (free end) of the outstand j, from its
// own kind: each element of the line model has its own points, so the heel of
// one leg is never found among the point indices of the other.
static int _Outstand_Heel(int j)
{
    return Line_Model.plate_type[j] == PLATE_OUTSTAND_FREE_START ? Line_Model.plate_end_point[j]
                                                                 : Line_Model.plate_start_point[j];
}

static int _Outstand_Tip(int j)
{
    return Line_Model.plate_type[j] == PLATE_OUTSTAND_FREE_START ? Line_Model.plate_start_point[j]
                                                                 : Line_Model.plate_end_point[j];
}

// The leg of the angle element j from the heel: the midline length from its
// heel to its tip plus half the thickness of the other leg at that leg's heel.
static double _Angle_Leg(int j, int other)
{
    const int heel = _Outstand_Heel(j), tip = _Outstand_Tip(j);
    const double dy = Line_Model.point_y[tip] - Line_Model.point_y[heel];
    const double dz = Line_Model.point_z[tip] - Line_Model.point_z[heel];
    return sqrt(dy * dy + dz * dz) + Line_Model.point_thickness[_Outstand_Heel(other)] / 2;
}

static bool _Point_Index(int i)
{
    return i >= 0 && i < LINE_MODEL_MAX_POINTS;
}

// The heel point of a line model of two outstands that meet at one end, -1
// for any other model. The points of the two elements are compared by their
// coordinates, since each element may have its own stress points.
static int _Angle_Heel(void)
{
    if (Line_Model.line_count != 2) return -1;
    for (int j = 0; j < 2; j++) {
        const int kind = Line_Model.plate_type[j];
        if (kind != PLATE_OUTSTAND_FREE_START && kind != PLATE_OUTSTAND_FREE_END) return -1;
        if (!_Point_Index(Line_Model.plate_start_point[j]) ||
            !_Point_Index(Line_Model.plate_end_point[j]))
            return -1;
    }
    // The supported end of an outstand is its heel end.
    const int h0 = _Outstand_Heel(0), h1 = _Outstand_Heel(1);
    const double tolerance = 1e-6 * (1 + fabs(Line_Model.point_y[h0]) + fabs(Line_Model.point_z[h0]));
    if (fabs(Line_Model.point_y[h0] - Line_Model.point_y[h1]) > tolerance ||
        fabs(Line_Model.point_z[h0] - Line_Model.point_z[h1]) > tolerance)
        return -1;
    return h0;
}

// The strength of each element's own plate, where the caller knows it.
struct Plate_Strengths {
    NCHW_Plate_Strength strength;
    const void* context;
};

// The yield strength of element j's plate (thickness the mean of its ends'),
// the input's f_y where it is not known.
static double _Element_Strength(const NCHW_Classify_Input* in, const Plate_Strengths& plates, int j)
{
    if (!plates.strength || j < 0 || j >= LINE_MODEL_MAX_LINES) return in->f_y;
    const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
    if (!_Point_Index(a) || !_Point_Index(b)) return in->f_y;
    const double t = (Line_Model.point_thickness[a] + Line_Model.point_thickness[b]) / 2;
    if (!(t > 0)) return in->f_y;
    const double f_y = plates.strength(t, plates.context);
    return f_y >= 1 ? f_y : in->f_y;
}

// The c/t limits of element j of the line model, of its kind and its end
// stresses, with the classification's code, the strength of its plate, the
// material's E and the factor. The design strength of 5.5.2(9) is the
// plate's in the proportion of its strength to the input's.
static void _Element_Limits(const NCHW_Classify_Input* in, const Plate_Strengths& plates, int j,
                            int kind, double sigma_a, double sigma_b,
                            NCHW_Plate_Limits_Result* limits)
{
    const double f_y = _Element_Strength(in, plates, j);
    NCHW_Plate_Input plate = NCHW_Plate_Input_Fresh();
    plate.code = in->code;
    plate.flags = in->flags;
    plate.kind = kind;
    plate.f_y = f_y;
    plate.E = in->E;
    plate.sigma_d = in->f_y > 0 ? in->f_yd * (f_y / in->f_y) : in->f_yd;
    plate.sigma_a = sigma_a;
    plate.sigma_b = sigma_b;
    plate.factor = in->factor;
    NCHW_Plate_Limits(&plate, limits);
}

NCHW_Angle_Ratios NCHW_Angle_Rule_Ratios(double h, double t_h, double b, double t_b)
{
    const double none = std::numeric_limits<double>::quiet_NaN();
    if (!(t_h > 0) || !(t_b > 0)) return NCHW_Angle_Ratios{none, none, none, none};
    const double r_h = h / t_h, r_b = b / t_b;
    // std::max would keep the first of a NaN pair: a ratio that is no number
    // stays one.
    auto larger = [](double x, double y) { return x < y || std::isnan(y) ? y : x; };
    return NCHW_Angle_Ratios{larger(r_h, r_b), larger((r_h + r_b) / 2, (h + b) / (t_h + t_b)), r_h, r_b};
}

static const double ANGLE_MIN_PSI = -1.0 / 99;   // a compressed share of 0.99

int NCHW_Angle_In_Compression(double psi_h, double psi_b)
{
    return psi_h > ANGLE_MIN_PSI && psi_b > ANGLE_MIN_PSI;
}

double NCHW_Angle_Rule_Utilisation(const NCHW_Angle_Ratios& r, double epsilon)
{
    if (!(epsilon > 0)) return std::numeric_limits<double>::quiet_NaN();
    const double u_leg = r.leg / (NCHW_ANGLE_LEG_LIMIT * epsilon);
    const double u_mean = r.mean / (NCHW_ANGLE_MEAN_LIMIT * epsilon);
    return u_leg < u_mean || std::isnan(u_mean) ? u_mean : u_leg;
}

// ---- circular hollow sections ---------------------------------------------------------------

// D/t of the ring that the elements of the line model form, 0 when they form
// none. Table 5.2 sheet 3 classifies a tube as one part by D/t, D its outer
// diameter. The line model of a tube is a polygon of straight walls of the
// thickness t whose corners lie on the wall's midline circle of the radius
// r = (D - t)/2 (the sixteen walls of the catalogue tube, which a tube given
// by its dimensions builds too), so D/t = (2 r + t)/t. The centre is the
// mean of the elements' ends, since around a ring every corner ends two
// walls; r is the corners' mean distance from it. The corners of a ring read
// from a section file (an imported tube) keep a few decimals, hence the
// tolerance.
static double _Ring_Ratio(void)
{
    const int n = std::min(Line_Model.line_count, (int)LINE_MODEL_MAX_LINES);
    double y_c = 0, z_c = 0, t = 0;
    int ends = 0;
    for (int j = 0; j < n; j++) {
        const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
        if (Line_Model.plate_type[j] == PLATE_NONE) continue;
        if (!_Point_Index(a) || !_Point_Index(b)) return 0;
        if (ends == 0) t = Line_Model.point_thickness[a];
        y_c += Line_Model.point_y[a] + Line_Model.point_y[b];
        z_c += Line_Model.point_z[a] + Line_Model.point_z[b];
        ends += 2;
    }
    if (ends < 2 * RING_MIN_WALLS) return 0;
    y_c /= ends;
    z_c /= ends;
    auto radius = [&](int p) {
        return hypot(Line_Model.point_y[p] - y_c, Line_Model.point_z[p] - z_c);
    };
    double r = 0;
    for (int j = 0; j < n; j++) {
        if (Line_Model.plate_type[j] == PLATE_NONE) continue;
        r += radius(Line_Model.plate_start_point[j]) + radius(Line_Model.plate_end_point[j]);
    }
    r /= ends;
    if (!(r > 0) || !(t > 0)) return 0;
    for (int j = 0; j < n; j++) {
        if (Line_Model.plate_type[j] == PLATE_NONE) continue;
        for (int p : {Line_Model.plate_start_point[j], Line_Model.plate_end_point[j]}) {
            if (!(fabs(radius(p) - r) <= RING_TOLERANCE * r) ||
                !(fabs(Line_Model.point_thickness[p] - t) <= RING_TOLERANCE * t))
                return 0;
        }
    }
    return (2 * r + t) / t;
}

// ---- plastic alpha of classes 1 and 2 ------------------------------------------------------

// Table 5.2 takes alpha of classes 1 and 2 from the plastic stress
// distribution (sheet 1 for internal parts, sheet 2 for outstands), psi of
// class 3 from the elastic one. The plastic neutral axis is taken parallel
// to the elastic one: the level s of the elastic stress that parts the
// section into a compressed area (stress below s) and a tension area with
// f_y (A_t - A_c) = N. For a doubly symmetric I under N and M_y this is the
// clause's alpha = (1 + N/(c t_w f_y))/2 of the web.

double NCHW_Share_Below(double sigma_a, double sigma_b, double s)
{
    const double lo = std::min(sigma_a, sigma_b), hi = std::max(sigma_a, sigma_b);
    if (!(hi > lo)) return lo < s ? 1.0 : 0.0;
    return std::max(0.0, std::min(1.0, (s - lo) / (hi - lo)));
}

int NCHW_Plastic_Stress_Level(const NCHW_Stress_Strip* strips, int count, double N, double f_y,
                              double* level)
{
    if (level) *level = 0;
    if (!strips || !level || !(f_y > 0) || !std::isfinite(N)) return 0;
    double A = 0, lo = HUGE_VAL, hi = -HUGE_VAL;
    for (int j = 0; j < count; j++) {
        const NCHW_Stress_Strip& x = strips[j];
        if (!(x.area > 0) || !std::isfinite(x.sigma_a) || !std::isfinite(x.sigma_b)) continue;
        A += x.area;
        lo = std::min(lo, std::min(x.sigma_a, x.sigma_b));
        hi = std::max(hi, std::max(x.sigma_a, x.sigma_b));
    }
    if (!(A > 0) || !(lo < 0)) return 0;
    // The compressed area A_c = (A - N/f_y)/2; beyond the section's bounds
    // the whole section or none of it is compressed.
    const double A_c = (A - N / f_y) / 2;
    if (!(A_c < A)) {
        *level = hi + 1;
        return 1;
    }
    if (!(A_c > 0)) {
        *level = lo - 1;
        return 1;
    }
    auto compressed = [&](double s) {
        double sum = 0;
        for (int j = 0; j < count; j++) {
            const NCHW_Stress_Strip& x = strips[j];
            if (!(x.area > 0) || !std::isfinite(x.sigma_a) || !std::isfinite(x.sigma_b)) continue;
            sum += x.area * NCHW_Share_Below(x.sigma_a, x.sigma_b, s);
        }
        return sum;
    };
    for (int i = 0; i < 100; i++) {
        const double mid = (lo + hi) / 2;
        if (compressed(mid) < A_c) lo = mid;
        else hi = mid;
    }
    *level = (lo + hi) / 2;
    return 1;
}

double NCHW_Plastic_Internal_Alpha(double sigma_a, double sigma_b, double level)
{
    const double share = NCHW_Share_Below(sigma_a, sigma_b, level);
    return share > 0.01 ? share : NCHW_PLASTIC_TENSION;
}

struct Plastic_Level {
    bool   valid;   // a line model with area and compression
    double level;   // N/mm², compression negative
};

static const double KN_PER_CM2 = 10.0;   // N/mm² per kN/cm² of the stress tables

// The stresses at the element's two points, N/mm²: the element's area runs
// from point to point, whatever width c its classification takes.
static bool _Point_Stresses(int j, double* sigma_a, double* sigma_b)
{
    const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
    if (!_Point_Index(a) || !_Point_Index(b)) return false;
    *sigma_a = Line_Model_Stress.sigma[a] * KN_PER_CM2;
    *sigma_b = Line_Model_Stress.sigma[b] * KN_PER_CM2;
    return std::isfinite(*sigma_a) && std::isfinite(*sigma_b);
}

static double _Element_Length(int j)
{
    const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
    return hypot(Line_Model.point_y[b] - Line_Model.point_y[a],
                 Line_Model.point_z[b] - Line_Model.point_z[a]);
}

// ---- the legs of an angle -------------------------------------------------------------------

// One leg of an angle line model (_Angle_Heel) as Table 5.2 sheet 3 measures
// it: its length from the heel (_Angle_Leg), its thickness (the mean of its
// ends') and the normal stresses at the ends of that length, the tip and the
// heel's outer face, in the order of the element's points (a its start
// point). The heel's face lies half the other leg's thickness beyond the
// element's heel point, where the stress runs on linearly along the leg.
struct Angle_Leg {
    double length, t;
    double sigma_a, sigma_b;
    bool   stressed;   // the stresses are known
};
struct Angle_Legs {
    bool valid;        // the line model is an angle
    Angle_Leg leg[2];
    NCHW_Angle_Ratios ratios;
};

static Angle_Leg _Angle_Leg_of(int j)
{
    Angle_Leg r = {_Angle_Leg(j, 1 - j), 0, 0, 0, false};
    r.t = (Line_Model.point_thickness[_Outstand_Tip(j)] + Line_Model.point_thickness[_Outstand_Heel(j)]) / 2;
    double s_a, s_b;
    const double L = _Element_Length(j);
    if (!_Point_Stresses(j, &s_a, &s_b) || !(L > 0)) return r;
    const bool tip_a = Line_Model.plate_type[j] == PLATE_OUTSTAND_FREE_START;
    const double tip = tip_a ? s_a : s_b, heel = tip_a ? s_b : s_a;
    const double face = heel + (heel - tip) * (r.length - L) / L;
    r.sigma_a = tip_a ? tip : face;
    r.sigma_b = tip_a ? face : tip;
    r.stressed = true;
    return r;
}

// The two legs of the current line model where it is an angle.
static Angle_Legs _Angle_Legs(void)
{
    Angle_Legs r = {};
    if (_Angle_Heel() < 0) return r;
    r.valid = true;
    for (int j = 0; j < 2; j++) r.leg[j] = _Angle_Leg_of(j);
    r.ratios = NCHW_Angle_Rule_Ratios(r.leg[0].length, r.leg[0].t, r.leg[1].length, r.leg[1].t);
    return r;
}

// EN 1993-1-1 Table 5.2 sheet 3: an angle in compression (both legs
// compressed over their whole length, NCHW_Angle_In_Compression) of class 3
// meets h/t <= 15 eps and (b + h)/2t <= 11.5 eps (NCHW_Angle_Rule_Ratios,
// the safe reading where the legs differ in thickness); the larger ratio to
// its limit raises the outstand and overall utilisations of every class.
// Epsilon is not raised by 5.5.2(9): the rules stand for the column-like
// torsional buckling of the whole angle (5.5.2(10)).
static void _Angle_Rules(const NCHW_Classify_Input* in, const Plate_Strengths& plates,
                         const Angle_Legs& angle, NCHW_Classify_Result* result)
{
    if (!angle.valid) return;
    double eps_3 = 0, psi[2];
    for (int j = 0; j < 2; j++) {
        const Angle_Leg& leg = angle.leg[j];
        if (!leg.stressed || !(leg.t > 0)) return;
        psi[j] = NCHW_Part_Stress_State(leg.sigma_a, leg.sigma_b, NO_COMPRESSION * in->f_y).psi;
        NCHW_Plate_Limits_Result limits;
        _Element_Limits(in, plates, j, Line_Model.plate_type[j], leg.sigma_a, leg.sigma_b, &limits);
        eps_3 = j == 0 ? limits.epsilon : std::min(eps_3, limits.epsilon);
    }
    if (!NCHW_Angle_In_Compression(psi[0], psi[1]) || !(eps_3 > 0)) return;
    const double U = NCHW_Angle_Rule_Utilisation(angle.ratios, eps_3);
    // An angle that misses the rules misses every class: they raise the
    // utilisations of classes 1 and 2 as well, whose limits within them are
    // those of the legs as outstands (the plate classification alike).
    double* epsilon_of_all[3] = {&result->epsilon_1, &result->epsilon_2, &result->epsilon_3};
    for (int c = 0; c < 3; c++) {
        _Raise(&result->outstand[c], U);
        if (_Raise(&result->all[c], U)) *epsilon_of_all[c] = eps_3;
    }
}

// An element of the line model that takes part in the plastic distribution:
// a plate with an area (its length times the mean thickness of its ends)
// and finite stresses at both points.
static bool _Stressed_Element(int j, NCHW_Stress_Strip* strip)
{
    if (Line_Model_Element(j, nullptr, nullptr, nullptr) == PLATE_NONE) return false;
    if (!_Point_Stresses(j, &strip->sigma_a, &strip->sigma_b)) return false;
    const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
    strip->area = _Element_Length(j) * (Line_Model.point_thickness[a] + Line_Model.point_thickness[b]) / 2;
    return strip->area > 0;
}

static Plastic_Level _Plastic_Level(double f_y)
{
    Plastic_Level r = {false, 0};
    static NCHW_Stress_Strip strips[LINE_MODEL_MAX_LINES];
    int n = 0;
    double N = 0;
    for (int j = 0; j < Line_Model.line_count && j < LINE_MODEL_MAX_LINES; j++) {
        if (!_Stressed_Element(j, &strips[n])) continue;
        N += strips[n].area * (strips[n].sigma_a + strips[n].sigma_b) / 2;
        n++;
    }
    r.valid = NCHW_Plastic_Stress_Level(strips, n, N, f_y, &r.level) != 0;
    return r;
}

// Classes 1 and 2 of an EN steel outstand with a stress gradient from the
// plastic alpha: the compressed share of its width below the plastic level,
// on the side of its more compressed edge (the free edge: 9 eps/alpha and 10
// eps/alpha, the root: 9 eps/(alpha sqrt alpha) and 10 eps/(alpha sqrt
// alpha)); a part the plastic distribution leaves in tension takes the
// class-3 limit for them (NCHW_Part_Limits).
static void _Plastic_Outstand(int kind, int flags, double sigma_a, double sigma_b,
                              const Plastic_Level& p, NCHW_Plate_Limits_Result* limits)
{
    if (!p.valid || !(limits->limit[2] > 0) || limits->psi >= 0) return;
    const double share = NCHW_Share_Below(sigma_a, sigma_b, p.level);
    // The free edge: the start point of a FREE_START element.
    const double free_stress = kind == PLATE_OUTSTAND_FREE_START ? sigma_a : sigma_b;
    const double supported_stress = kind == PLATE_OUTSTAND_FREE_START ? sigma_b : sigma_a;
    const bool free_edge = free_stress <= supported_stress;
    const double alpha = share > 0.01 ? std::min(share, 1.0) : NCHW_PLASTIC_TENSION;
    _Table_Limits(NCHW_EN_STEEL, flags,
                  free_edge ? NCHW_PART_FREE_EDGE_COMPRESSED : NCHW_PART_ROOT_COMPRESSED,
                  free_edge ? alpha : -alpha, limits);
}

// Half the thickness of the thickest other element with an end at the point
// p (the plate the element stands on), 0 where none.
static double _Root_Plate(int j, int p)
{
    double t = 0;
    const double tolerance = 1e-6 * (1 + fabs(Line_Model.point_y[p]) + fabs(Line_Model.point_z[p]));
    for (int k = 0; k < Line_Model.line_count && k < LINE_MODEL_MAX_LINES; k++) {
        if (k == j || Line_Model.plate_type[k] == PLATE_NONE) continue;
        for (int q : {Line_Model.plate_start_point[k], Line_Model.plate_end_point[k]}) {
            if (!_Point_Index(q)) continue;
            if (fabs(Line_Model.point_y[q] - Line_Model.point_y[p]) <= tolerance &&
                fabs(Line_Model.point_z[q] - Line_Model.point_z[p]) <= tolerance)
                t = std::max(t, Line_Model.point_thickness[q] / 2);
        }
    }
    return t;
}

// The ends of the internal element j's width c = (c/t) t as fractions of its
// length from its start and its end. The roots lie where the engine cut the
// width (the faces of the outline it drew) or, in a model of values only,
// which runs from node to node, at the faces of the plates the element
// stands on; what the element holds beyond c and its roots are equal legs at
// both roots (the root radii, or the weld legs a·√2 of a welded section,
// whose outline the engine draws without its welds). So c and its ends are
// the record's c on every road, whoever cut the element.
static void _Width_Cuts(int j, double ct, double* f_a, double* f_b)
{
    *f_a = *f_b = 0;
    const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
    const double L = _Element_Length(j), t = (Line_Model.point_thickness[a] + Line_Model.point_thickness[b]) / 2;
    const double free = L - ct * t;
    if (!(L > 0) || !(free > 0)) return;
    const double e_a = Line_Model.plate_end_params[j][0], e_b = Line_Model.plate_end_params[j][1];
    const bool engine = e_a != 0 || e_b != 0;
    double o_a = engine ? e_a * L : _Root_Plate(j, a), o_b = engine ? e_b * L : _Root_Plate(j, b);
    const double legs = free - o_a - o_b;
    if (legs >= 0) {
        o_a += legs / 2;
        o_b += legs / 2;
    } else {
        const double scale = free / (o_a + o_b);
        o_a *= scale;
        o_b *= scale;
    }
    *f_a = o_a / L;
    *f_b = o_b / L;
}

// Classes 1 and 2 of an EN steel internal element with a stress gradient
// (Table 5.2 sheet 1): alpha the compressed share of its width c under the
// plastic level, the limits of NCHW_Part_Limits.
static void _Plastic_Internal(int j, int flags, double ct, const Plastic_Level& p,
                              NCHW_Plate_Limits_Result* limits)
{
    if (!p.valid || !(limits->limit[2] > 0) || limits->psi >= 0) return;
    double s_a, s_b, f_a, f_b;
    if (!_Point_Stresses(j, &s_a, &s_b)) return;
    _Width_Cuts(j, ct, &f_a, &f_b);
    const double c_a = s_a * (1 - f_a) + s_b * f_a, c_b = s_b * (1 - f_b) + s_a * f_b;
    const double alpha = NCHW_Plastic_Internal_Alpha(c_a, c_b, p.level);
    _Table_Limits(NCHW_EN_STEEL, flags, NCHW_PART_INTERNAL, alpha, limits);
}

// The stresses at the ends of the element j's width c = (c/t) t, which the
// table's psi takes (Table 5.2: the stress distribution over the part c, as
// the classification of a profile by its plates takes it): an internal
// part between the roots of the plates it stands on (_Width_Cuts), an
// outstand from its free edge to its root. Also where the engine cut the
// width itself: its cut lies at the face it drew, which a weld leg or a
// ratio given by the record may leave short of c's end.
static void _Clear_Part_Stresses(int j, int kind, double ct, double* sigma_a, double* sigma_b)
{
    double s_a, s_b;
    if (!_Point_Stresses(j, &s_a, &s_b)) return;
    double f_a = 0, f_b = 0;
    if (kind == PLATE_INTERNAL) {
        _Width_Cuts(j, ct, &f_a, &f_b);
    } else if (kind == PLATE_OUTSTAND_FREE_START || kind == PLATE_OUTSTAND_FREE_END) {
        const int a = Line_Model.plate_start_point[j], b = Line_Model.plate_end_point[j];
        const double L = _Element_Length(j);
        const double t = (Line_Model.point_thickness[a] + Line_Model.point_thickness[b]) / 2;
        const double root = L - ct * t;
        if (!(L > 0) || !(root > 0)) return;
        // The root is the end point of a FREE_START element.
        (kind == PLATE_OUTSTAND_FREE_START ? f_b : f_a) = root / L;
    } else {
        return;
    }
    *sigma_a = s_a * (1 - f_a) + s_b * f_a;
    *sigma_b = s_b * (1 - f_b) + s_a * f_b;
}

int NCHW_Part_Class(double ct, const double limit[3])
{
    for (int c = 0; c < 3; c++) {
        if (limit[c] == 0 || !Judged_Utilisation_Fails(ct / limit[c])) return c + 1;
    }
    return 4;
}

// Keeps a compressed part (a class-3 limit of its own) for the detailed list.
static void _Keep_Part(int j, int kind, double ct, const NCHW_Plate_Limits_Result& limits,
                       bool plastic, NCHW_Classify_Result* result)
{
    if (!(limits.limit[2] > 0)) return;
    const int n = result->part_count++;
    if (n >= NCHW_KEPT_PARTS) return;
    NCHW_Part_Record& part = result->parts[n];
    part.element = j;
    part.kind = kind;
    part.ct = ct;
    part.epsilon = limits.epsilon;
    part.epsilon_3 = limits.epsilon_3;
    part.psi = limits.psi;
    part.alpha_plastic = plastic && limits.psi < 0 ? limits.alpha : 0;
    for (int c = 0; c < 3; c++) part.limit[c] = limits.limit[c];
    part.cls = NCHW_Part_Class(ct, part.limit);
}

int NCHW_Classify_Line_Model(const NCHW_Classify_Input* in, NCHW_Classify_Result* result)
{
    return NCHW_Classify_Line_Model_by_Plates(in, nullptr, nullptr, result);
}

int NCHW_Classify_Line_Model_by_Plates(const NCHW_Classify_Input* in, NCHW_Plate_Strength strength,
                                       const void* context, NCHW_Classify_Result* result)
{
    const Plate_Strengths plates = {strength, context};
    if (result) *result = NCHW_Classify_Result{};
    if (!in || !result) return 0;
    if (in->line_model && in->line_model != &Line_Model) return 0;
    const bool en_steel = (in->code & FAMILY_MASK) == NCHW_EN_STEEL;
    const Plastic_Level plastic = en_steel && !(in->flags & NCHW_NO_NEGATIVE_PSI)
                                      ? _Plastic_Level(in->f_y)
                                      : Plastic_Level{false, 0};
    const double ring = (in->flags & NCHW_CIRCULAR_TUBE) ? _Ring_Ratio() : 0;
    const Angle_Legs angle = ring > 0 ? Angle_Legs{} : _Angle_Legs();
    for (int j = 0; j < Line_Model.line_count && j < LINE_MODEL_MAX_LINES; j++) {
        double e, sigma_a, sigma_b;
        int kind = Line_Model_Element(j, &e, &sigma_a, &sigma_b);
        // Each wall of the ring carries the tube's ratio with its own end
        // stresses, so the most compressed wall sets epsilon' of 5.5.2(9).
        if (ring > 0 && kind != PLATE_NONE) {
            kind = PLATE_TUBE;
            e = ring;
        }
        double* group;
        if (kind == PLATE_OUTSTAND_FREE_START || kind == PLATE_OUTSTAND_FREE_END) {
            group = result->outstand;
        } else if (kind == PLATE_INTERNAL || kind == PLATE_TUBE) {
            group = result->internal;
        } else {
            continue;
        }
        if (angle.valid) {
            // The leg from the heel, c = h (b) over its own plate, whatever
            // width the model's builder gave the element.
            e = j == 0 ? angle.ratios.c_h : angle.ratios.c_b;
            if (angle.leg[j].stressed) {
                sigma_a = angle.leg[j].sigma_a;
                sigma_b = angle.leg[j].sigma_b;
            }
        } else if (ring <= 0) {
            _Clear_Part_Stresses(j, kind, e, &sigma_a, &sigma_b);
        }
        NCHW_Plate_Limits_Result limits;
        _Element_Limits(in, plates, j, kind, sigma_a, sigma_b, &limits);
        if (group == result->outstand) _Plastic_Outstand(kind, in->flags, sigma_a, sigma_b, plastic, &limits);
        if (kind == PLATE_INTERNAL) _Plastic_Internal(j, in->flags, e, plastic, &limits);
        if (e < 0) e = 0;
        _Keep_Part(j, kind, e, limits, plastic.valid, result);
        double* epsilon_of_all[3] = {&result->epsilon_1, &result->epsilon_2, &result->epsilon_3};
        for (int c = 0; c < 3; c++) {
            if (limits.limit[c] <= 0) continue;
            const double U = e / limits.limit[c];
            if (_Raise(&group[c], U) && _Raise(&result->all[c], U)) {
                *epsilon_of_all[c] = c < 2 ? limits.epsilon : limits.epsilon_3;
            }
        }
        if (limits.epsilon_3 > 0) {
            const double at_eps = group[2] * limits.epsilon / limits.epsilon_3;
            if (at_eps > 1 && group[2] * group[2] > result->indicator) {
                result->indicator = group[2] * group[2];
            }
        }
    }
    if (en_steel) _Angle_Rules(in, plates, angle, result);
    return 1;
}

// ---- table record --------------------------------------------------------------------------

NCHW_Table* NCHW_New_Table(int kind, int first_count, int second_count, NCHW_Row_Source source)
{
    first_count = first_count > 0 ? first_count : 0;
    second_count = second_count > 0 ? second_count : 0;
    const NCHW_Row_Source_Record* rows = source ? source(kind) : nullptr;
    const int row_count = rows && rows->count > 0 ? rows->count : 0;
    const long long total = 2LL * first_count + second_count + row_count;
    if (total > 0x7FFFFFFF / (long long)sizeof(int)) return nullptr;
    NCHW_Table* table = (NCHW_Table*)Mem_Calloc(__FILE__, __LINE__, "NCHW_Table", 1, sizeof(NCHW_Table));
    if (!table) return nullptr;
    table->storage = (int*)Mem_Calloc(__FILE__, __LINE__, "NCHW_Table", total > 0 ? (int)total : 1,
                                      sizeof(int));
    if (!table->storage) {
        Mem_Free(__FILE__, __LINE__, "NCHW_Table", table);
        return nullptr;
    }
    table->kind = kind;
    table->first_count = first_count;
    table->second_count = second_count + row_count;
    table->second = table->storage + 2 * first_count;
    table->third = table->second + second_count;
    table->rows = rows;
    return table;
}

void NCHW_Free_Table(NCHW_Table* table)
{
    if (!table) return;
    Mem_Free(__FILE__, __LINE__, "NCHW_Table", table->storage);
    Mem_Free(__FILE__, __LINE__, "NCHW_Table", table);
}
