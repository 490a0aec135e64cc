// ctclass.cpp - c/t limits and the class of one plate part (EN 1993-1-1
// Table 5.2) with its protocol line.
// The stress state of the part is the coefficient alpha of ctclass.h; the
// stress ratio is psi = 1 - 1/alpha over its whole range, alpha = 1 (one end
// at zero stress) psi = 0 and a coefficient just below 1 a psi just below 0,
// as the stress state of the part's end stresses gives it on every road
// (NCHW_Part_Stress_State); its limits (psi not below -3) come from the one
// table of every road, NCHW_Part_Limits. Internal parts use the
// limits 33/38/42 (compression), 72/83/124 (bending) and, under bending and
// compression, 396/(13 alpha - 1) and 456/(13 alpha - 1) (alpha > 0.5) or
// 36/alpha and 41.5/alpha, with 42/(0.67 + 0.33 psi) for psi > -1 and
// 62 (1 - psi) sqrt(-psi) below. Outstands use 9/10/14 in compression, and
// under a gradient 9/alpha, 10/alpha (free edge compressed) or
// 9/(alpha sqrt(alpha)), 10/(alpha sqrt(alpha)) (free edge in tension) with
// 21 sqrt(k_sigma) for class 3, k_sigma after EN 1993-1-5 Table 4.2. A part
// compressed over its whole width under a gradient (0 < psi < 1) has the
// classes 1 and 2 of compression and the class-3 limit of its psi; every
// class-3 limit is the line-model classification's (NCHW_Class3_Limit).
// Stainless steel (EN 1993-1-4 Table 5.2 with A1:2015) has internal parts of
// its own: 33/35/37 (compression), 72/76/90 (bending), 396/(13 alpha - 1) and
// 420/(13 alpha - 1) (alpha > 0.5) or 36/alpha and 38/alpha, and 18.5
// sqrt(k_sigma) for class 3 with k_sigma of EN 1993-1-5 Table 4.1; its
// outstands, angles and tubes keep the limits above. Its epsilon is always
// (235/f_y E/210000)^0.5 with the grade's E.
// Aluminium parts (EN 1999-1-1 6.1.4) take the same stress state and the same
// protocol, with the limits beta_i/eta of Table 6.2 in units of
// epsilon = (250/f_o)^0.5.
#include "verify/ctclass.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_verdict.h"
#include "verify/nchw.h"
#include "verify/verifyprot.h"

#include <algorithm>
#include <cmath>
#include <cstring>

static const double REFERENCE_E = 210000.0;
static const double MIN_STRENGTH = 0.001;
static const double MIN_LAMBDA = 0.001;
static const double MIN_ALPHA = 0.01;
static const double ALPHA_SHOWN = 0.99;   // the list shows alpha of a part compressed above it
static const double BENDING_TOLERANCE = 0.01;
static const double RAISE_SHOWN = 1e-4;   // a raise of the class-3 limit below it is none
static const double SHOWN_UTILISATION = 0.001;

double Calc_Epsilon(double f_y, double E, FILE* file)
{
    if (f_y < MIN_STRENGTH) return 0;
    if (E < MIN_STRENGTH) E = REFERENCE_E;
    // E/210000 rather than E times a rounded 1/210000, so that S235 with
    // E = 210000 has epsilon = 1 exactly and a ratio on a limit keeps the
    // lower class, as on the line-model road.
    const double eps = sqrt(E / REFERENCE_E * (235.0 / f_y));
    if (!file) return eps;
    const bool other_E = fabs(E - REFERENCE_E) > 1;
    Para_Printf(file, "¥");
    if (fabs(235.0 / f_y) > 0.1) {
        Para_Printf(file, " = (");
        Para_Printf(file, "235/%.0lf", f_y);
        if (other_E) {
            Para_Printf(file, "%s", Protocol_Mult_Dot);
            Para_Printf(file, "%.0lf/210000", E);
        }
        Para_Printf(file, ")╬/0.5╬r");
    } else if (other_E) {
        Para_Printf(file, " = (");
        Para_Printf(file, "%.0lf/210000", E);
        Para_Printf(file, ")╬/0.5╬r");
    }
    Para_Printf(file, " = %.3lf", eps);
    return eps;
}

// The working values of one classification.
struct Plate_State {
    double alpha, psi, k_sigma;
    double L1, L2, L3;        // in units of epsilon (epsilon² for the tube)
    bool   free_edge_tension;
    const char* support;
    char   load_case[80];
    char   raised[200];       // the text of a raised class-3 limit, or empty
};

Part_Compression_Coefficient CT_Coefficient_of_Psi(double psi)
{
    return psi >= NCHW_UNIFORM_PSI ? (double)CT_UNIFORM_COMPRESSION : 1 / (1 - psi);
}

double CT_Psi_of_Coefficient(Part_Compression_Coefficient alpha)
{
    alpha = fabs(alpha);
    return alpha >= CT_UNIFORM_COMPRESSION ? 1 : 1 - 1 / alpha;
}

// The sign rule of outstands and tubes and psi of the coefficient over its
// whole range (CT_Psi_of_Coefficient): no band near alpha = 1 counts as
// uniform compression, so a part whose far end is near zero stress takes the
// rows of its psi, as the line model's parts of the same end stresses do.
// The compressed share is alpha of the elastic stresses where an end is in
// tension (psi < 0), else the whole width (classes 1 and 2 of compression,
// psi of the elastic stresses for class 3). false when the part is not
// compressed.
static bool _Stress_State(int kind, double alpha, Plate_State* s)
{
    s->free_edge_tension = false;
    if (kind >= CT_OUTSTAND && kind <= CT_ANGLE_MEAN && alpha < 0) {
        alpha = -alpha;
        s->free_edge_tension = true;
    }
    if (!(alpha >= MIN_ALPHA)) return false;
    s->psi = CT_Psi_of_Coefficient(alpha);
    s->alpha = s->psi < 0 ? alpha : 1;
    return true;
}

// The limits of the one table (NCHW_Part_Limits) for the part, its psi and
// the plastic alpha of classes 1 and 2 (0: the elastic one); psi as the
// table takes it. eta of aluminium is returned.
static double _Table_Limits(int table, int part, double alpha_plastic, CT_Alu_Row row,
                            Plate_State* s)
{
    const NCHW_Part_Case c = {table, part, s->psi, alpha_plastic, row.class_B, row.welded};
    const NCHW_Part_Limits_Result t = NCHW_Part_Limits(c);
    s->psi = t.psi;
    s->k_sigma = t.k_sigma;
    s->L1 = t.limit[0];
    s->L2 = t.limit[1];
    s->L3 = t.limit[2];
    return t.eta;
}

static int _Outstand_Part(const Plate_State& s)
{
    return s.free_edge_tension ? NCHW_PART_ROOT_COMPRESSED : NCHW_PART_FREE_EDGE_COMPRESSED;
}

// Outstands: the limits of the one table, k_sigma of EN 1993-1-5 Table 4.2
// (psi not below -1 with the free edge in tension, the range of its
// formula). The angle rules of Table 5.2 sheet 3, h/t <= 15 and (b + h)/2t
// <= 11.5, are limits of class 3 only: the classes 1 and 2 of an angle are
// those of its legs as outstands, c the clear width from the tip to the root
// (sheet 2), so a ratio within them leaves its class to the legs.
static void _Outstand_Limits(int kind, double alpha_plastic, Plate_State* s)
{
    s->support = "einseitig";
    _Table_Limits(NCHW_TABLE_STEEL, _Outstand_Part(*s), alpha_plastic, CT_Alu_Row{0, 0}, s);
    if (s->psi < 1)
        snprintf(s->load_case, sizeof s->load_case, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)",
                 s->psi, s->k_sigma);
    else
        snprintf(s->load_case, sizeof s->load_case, "Druck");
    if (kind == CT_ANGLE_LEG) s->L1 = s->L2 = s->L3 = NCHW_ANGLE_LEG_LIMIT;
    if (kind == CT_ANGLE_MEAN) s->L1 = s->L2 = s->L3 = NCHW_ANGLE_MEAN_LIMIT;
}

// The load case of an internal part compressed over its whole width:
// "Druck", or with its gradient "Druck (psi = 0.40)".
static void _Compression_Case(Plate_State* s)
{
    if (s->psi < 1) snprintf(s->load_case, sizeof s->load_case, "Druck (Ê = %.2lf)", s->psi);
    else snprintf(s->load_case, sizeof s->load_case, "Druck");
}

// Internal parts, EN 1993-1-1 Table 5.2 or, stainless, EN 1993-1-4 Table
// 5.2 (A1:2015): the limits of the one table (NCHW_Part_Limits), which the
// classification of a line model takes as well, so that a plate gets one
// class on every road.
static void _Internal_Limits(int table, double alpha_plastic, Plate_State* s)
{
    s->support = "beidseitig";
    const double alpha = s->alpha;
    const bool whole_width = s->psi >= 0;
    _Table_Limits(table, NCHW_PART_INTERNAL, alpha_plastic, CT_Alu_Row{0, 0}, s);
    if (whole_width) {
        _Compression_Case(s);
    } else if (fabs(alpha - 0.5) < BENDING_TOLERANCE && s->L3 == (table == CT_STAINLESS_STEEL ? 90 : 124)) {
        // The band of pure bending, where its limit stands (the formula of
        // the part's own psi gives more); below it the line shows that psi.
        snprintf(s->load_case, sizeof s->load_case, "Biegung");
    } else if (table == CT_STAINLESS_STEEL) {
        snprintf(s->load_case, sizeof s->load_case, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)",
                 s->psi, s->k_sigma);
    } else {
        snprintf(s->load_case, sizeof s->load_case, "Druck+Biegung (Ê = %.2lf)", s->psi);
    }
}

// EN 1993-1-1 5.5.2(9), epsilon raised by sqrt(f_y/(gamma_M0
// sigma_com,Ed)) (the tube's limit in epsilon² by the factor itself). The
// angle rules of Table 5.2 sheet 3 keep their limits: they stand for the
// column-like torsional buckling of the angle as a whole, for which 5.5.2(10)
// takes the unraised limits.
static void _Raise_Class3(int kind, double f_y, double eps, double sigma_com, double gamma_M0,
                          bool with_text, Plate_State* s)
{
    if (kind == CT_ANGLE_LEG || kind == CT_ANGLE_MEAN) return;
    const double design = gamma_M0 * sigma_com;
    if (!(design > 0)) return;
    double f = f_y / design;
    if (kind != CT_TUBE) f = sqrt(f);
    if (!(f > 1)) return;
    const double old_L3 = s->L3;
    s->L3 = f * old_L3;
    if (!with_text) return;
    const char* power = kind == CT_TUBE ? "²" : "";
    const double unit = kind == CT_TUBE ? eps * eps : eps;
    snprintf(s->raised, sizeof s->raised,
             "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf",
             sigma_com, f, Protocol_Mult_Dot, old_L3, Protocol_Mult_Dot, power, s->L3,
             Protocol_Mult_Dot, power, s->L3 * unit);
}

// The class of lambda by the one rule of every road (NCHW_Part_Class); a
// lambda that is no number fails every limit.
static int _Class_of(double lambda, const Plate_State& s)
{
    const double limit[3] = {s.L1, s.L2, s.L3};
    return NCHW_Part_Class(lambda, limit);
}

static double _Limit_of_Class(int k, const Plate_State& s)
{
    return k == 1 ? s.L1 : k == 2 ? s.L2 : s.L3;
}

static void _Utilisation_Line(FILE* file, int kind, double U, double ct, double limit,
                              bool with_limit)
{
    if (!(U > SHOWN_UTILISATION)) return;
    Para_Printf(file, "\n%s  ", Protocol_Line_Prefix);
    Para_Printf(file, "Ausnutzung ");
    Para_Printf(file, "U╬\\c/t╬r");
    Para_Printf(file, " = (c/t) / (max c/t)");
    Para_Printf(file, " = %.3lf", U);
    if (!with_limit) return;
    Para_Printf(file, kind == CT_TUBE ? ",  max c/t = %.2lf%s¥²" : ",  max c/t = %.2lf%s¥", limit,
                Protocol_Mult_Dot);
    Para_Printf(file, " = %.2lf", ct / U);
}

static void _Protocol(FILE* file, int level, const char* label, int kind, int k, int cls,
                      double U, double ct, double lambda, double eps, const Plate_State& s)
{
    Para_Printf(file, "%s", Protocol_Line_Prefix);
    if (!label || !*label) {
        Para_Printf(file, "Q-Klasse %d", cls);
    } else {
        Para_Printf(file, "%s", label);
        if (level == 1) {
            Para_Printf(file, ": ");
        } else {
            Para_Printf(file, "\n%s  ", Protocol_Line_Prefix);
        }
        Para_Printf(file, "Q-Klasse %d", cls);
    }
    if (level == 1) {
        if (U > SHOWN_UTILISATION) {
            Para_Printf(file, ",  ");
            Para_Printf(file, "Ausnutzung ");
            Para_Printf(file, "U╬\\c/t╬r");
            Para_Printf(file, " = %.3lf", U);
        }
        return;
    }
    const double shown = _Limit_of_Class(cls, s);
    const char* sign = Judged_Compare_Sign(lambda, shown);
    Para_Printf(file, " für");
    if (kind == CT_ANGLE_LEG || kind == CT_ANGLE_MEAN) {
        // The ratios of the whole legs h and b (Table 5.2 sheet 3), not c/t.
        Para_Printf(file, kind == CT_ANGLE_LEG ? " h/t = %.2lf" : " (b+h)/2t = %.2lf", ct);
        Para_Printf(file, " (knickstabähnl. Verhalten)");
    } else if (kind == CT_TUBE) {
        Para_Printf(file, " c/t = %.2lf", ct);
        Para_Printf(file, " (runder Hohlquerschnitt)");
        Para_Printf(file, " %s %.2lf%s¥", sign, shown, Protocol_Mult_Dot);
        Para_Printf(file, "²");
        Para_Printf(file, " = %.2lf", shown * eps * eps);
    } else {
        if (s.alpha > ALPHA_SHOWN) Para_Printf(file, " ║ = %.3lf, ", s.alpha);
        Para_Printf(file, " c/t = %.2lf", ct);
        Para_Printf(file, " (%s gestützt", s.support);
        if (strlen(s.load_case) > 5) Para_Printf(file, ", %s", s.load_case);
        Para_Printf(file, ")");
    }
    if (kind != CT_TUBE) {
        Para_Printf(file, " %s %.2lf%s¥", sign, shown, Protocol_Mult_Dot);
        Para_Printf(file, " = %.2lf", shown * eps);
    }
    if (k <= 0) return;
    if (k <= 2) {
        _Utilisation_Line(file, kind, U, ct, _Limit_of_Class(k, s), true);
        return;
    }
    if (s.raised[0]) Para_Printf(file, "\n%s  %s", Protocol_Line_Prefix, s.raised);
    _Utilisation_Line(file, kind, U, ct, s.L3, !s.raised[0]);
}

// The class of lambda (c/t in units of epsilon, of epsilon²
// for the tube), the utilisation against the limit of class k and the
// protocol.
static int _Classified(int kind, int k, double* utilisation, double ct, double lambda,
                       double eps, const Plate_State& s, FILE* file, int level,
                       const char* label)
{
    const int cls = _Class_of(lambda, s);
    double U = 0;
    if (k > 0) {
        U = Resistance_Utilisation(lambda, _Limit_of_Class(k >= 3 ? 3 : k, s));
    }
    if (utilisation) *utilisation = U;
    if (file && level >= 1) _Protocol(file, level, label, kind, k, cls, U, ct, lambda, eps, s);
    return cls;
}

int CT_Classify_Plate(CT_Part_Kind kind, int k, double* utilisation, double ct, double f_y,
                      double E, Part_Compression_Coefficient alpha, double sigma_com,
                      double gamma_M0, FILE* file, int level, const char* label)
{
    return CT_Classify_Steel_Plate(CT_Steel_Part{CT_CARBON_STEEL, 0}, kind, k, utilisation, ct,
                                   f_y, E, alpha, sigma_com, gamma_M0, file, level, label);
}

// Appends the plastic alpha to the load case: "Druck+Biegung (psi = -0.40,
// alpha_pl = 0.75)", "Biegung, alpha_pl = 0.53".
static void _Show_Plastic_Alpha(double alpha_plastic, Plate_State* s)
{
    const size_t used = strlen(s->load_case);
    if (used > 0 && s->load_case[used - 1] == ')')
        snprintf(s->load_case + used - 1, sizeof s->load_case - used + 1,
                 ", ║╬\\pl╬r = %.2lf)", fabs(alpha_plastic));
    else
        snprintf(s->load_case + used, sizeof s->load_case - used, ", ║╬\\pl╬r = %.2lf",
                 fabs(alpha_plastic));
}

void CT_Print_Part_Line(FILE* file, const char* label, const CT_Part_Line& part)
{
    if (!file || !(part.epsilon > 0)) return;
    const int kind = part.kind == CT_OUTSTAND || part.kind == CT_TUBE ? part.kind : CT_INTERNAL;
    const double unit = kind == CT_TUBE ? part.epsilon * part.epsilon : part.epsilon;
    Plate_State s = {};
    s.psi = part.psi;
    // alpha of the elastic stresses, 0 for a part compressed over its whole
    // width: its load case "Druck" says so without an alpha of 1.
    s.alpha = part.psi < 0 ? 1 / (1 - part.psi) : 0;
    s.support = kind == CT_OUTSTAND ? "einseitig" : "beidseitig";
    if (kind == CT_OUTSTAND) {
        if (part.psi < 1) snprintf(s.load_case, sizeof s.load_case, "Druck+Biegung (Ê = %.2lf)", part.psi);
        else snprintf(s.load_case, sizeof s.load_case, "Druck");
    } else if (part.psi >= 0) {
        _Compression_Case(&s);
    } else if (fabs(part.psi + 1) < 2 * BENDING_TOLERANCE) {
        snprintf(s.load_case, sizeof s.load_case, "Biegung");
    } else {
        snprintf(s.load_case, sizeof s.load_case, "Druck+Biegung (Ê = %.2lf)", part.psi);
    }
    s.L3 = part.limit[2] / unit;
    s.L1 = part.limit[0] > 0 ? part.limit[0] / unit : s.L3;
    s.L2 = part.limit[1] > 0 ? part.limit[1] / unit : s.L3;
    if (part.alpha_plastic > 0 && kind != CT_TUBE) _Show_Plastic_Alpha(part.alpha_plastic, &s);
    _Protocol(file, 2, label, kind, 0, part.cls, 0, part.ct, part.ct / unit, part.epsilon, s);
    // epsilon' / epsilon = (f_y/(gamma_M0 sigma_com,Ed))^0.5 (EN 1993-1-1
    // 5.5.2(9); the line model's DIN rows take the same factor); the tube's
    // limit in epsilon² rises by its square.
    const double raise = part.epsilon_3 / part.epsilon;
    if (part.cls >= 3 && raise > 1 + RAISE_SHOWN) {
        const double f = kind == CT_TUBE ? raise * raise : raise;
        const char* power = kind == CT_TUBE ? "²" : "";
        Para_Printf(file, "\n%s  Druckspannung unter der Bemessungsfestigkeit:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf",
                    Protocol_Line_Prefix, f, Protocol_Mult_Dot, s.L3 / f, Protocol_Mult_Dot, power, s.L3,
                    Protocol_Mult_Dot, power, part.limit[2]);
    }
    Para_Printf(file, "\n");
}

void CT_Print_Line_Model_Parts(FILE* file, const NCHW_Classify_Result* r)
{
    if (!file || !r) return;
    const int kept = std::min(r->part_count, (int)NCHW_KEPT_PARTS);
    if (kept <= 0) return;
    Para_Printf(file, "%sQuerschnittsklasse je Teil (Linienmodell):\n", Protocol_Line_Prefix);
    for (int i = 0; i < kept; i++) {
        const NCHW_Part_Record& p = r->parts[i];
        const CT_Part_Line line = {p.kind == PLATE_TUBE       ? CT_TUBE
                                   : p.kind == PLATE_INTERNAL ? CT_INTERNAL
                                                              : CT_OUTSTAND,
                                   p.cls, p.ct, p.epsilon, p.epsilon_3, p.psi, p.alpha_plastic,
                                   {p.limit[0], p.limit[1], p.limit[2]}};
        char label[40];
        snprintf(label, sizeof label, "Element %d", p.element + 1);
        CT_Print_Part_Line(file, label, line);
    }
    if (r->part_count > kept)
        Para_Printf(file, "%s(%d weitere gedrückte Teile)\n", Protocol_Line_Prefix, r->part_count - kept);
}

// The plastic alpha that classes 1 and 2 take (Table 5.2 sheets 1 and 2),
// 0 where the elastic one stands: a part compressed over its whole width (psi
// >= 0; one with an end in tension, psi just below 0 too, takes the plastic
// alpha, as the one table does on every road), or
// an internal part in pure bending symmetric to its plastic axis, whose
// plastic alpha within the band of bending gives no lower limit than the
// band's 72 and 83 (up to 0.5, 36/alpha and 41.5/alpha are no lower). A
// plastic alpha above 0.5 is taken: 456/(13 alpha - 1) at 0.509 is 81.2.
static const double BAND_SHARE = 0.5 + 1e-6;   // 0.5 of the plastic block, to its numerics
static double _Plastic_Alpha_Taken(int kind, double alpha_plastic, const Plate_State& s)
{
    if (!(s.psi < 0) || alpha_plastic == 0) return 0;
    const double share = fmin(fabs(alpha_plastic), 1.0);
    if (kind == CT_INTERNAL && fabs(s.alpha - 0.5) < BENDING_TOLERANCE &&
        fabs(share - 0.5) < BENDING_TOLERANCE && share <= BAND_SHARE)
        return 0;
    return alpha_plastic;
}

int CT_Classify_Steel_Plate(CT_Steel_Part part, CT_Part_Kind kind, int k, double* utilisation,
                            double ct, double f_y, double E, Part_Compression_Coefficient alpha,
                            double sigma_com, double gamma_M0, FILE* file, int level,
                            const char* label)
{
    const int table = part.table;
    if (utilisation) *utilisation = 0;
    const double eps = Calc_Epsilon(f_y, E, nullptr);
    double lambda = eps > 0 ? ct / eps : 0;
    if (lambda < MIN_LAMBDA) return 0;
    Plate_State s = {};
    if (!_Stress_State(kind, alpha, &s)) return 0;
    if (kind == CT_TUBE) {
        s.L1 = 50;
        s.L2 = 70;
        s.L3 = 90;
        s.support = "";
        if (eps > 0) lambda /= eps;
    } else if (kind >= CT_OUTSTAND && kind <= CT_ANGLE_MEAN) {
        const double plastic =
            kind == CT_OUTSTAND ? _Plastic_Alpha_Taken(kind, part.alpha_plastic, s) : 0;
        _Outstand_Limits(kind, plastic, &s);
        if (plastic != 0) _Show_Plastic_Alpha(plastic, &s);
    } else {
        kind = CT_INTERNAL;
        const double plastic = _Plastic_Alpha_Taken(kind, part.alpha_plastic, s);
        _Internal_Limits(table, plastic, &s);
        if (plastic != 0) _Show_Plastic_Alpha(fmin(fabs(plastic), 1.0), &s);
    }
    _Raise_Class3(kind, f_y, eps, sigma_com, gamma_M0, file && level >= 2, &s);
    return _Classified(kind, k, utilisation, ct, lambda, eps, s, file, level, label);
}

// ---------------------------------------------------------------------------
// Aluminium after EN 1999-1-1 6.1.4
// ---------------------------------------------------------------------------

static const double ALU_REFERENCE_STRENGTH = 250.0;   // N/mm², epsilon = (250/f_o)^0.5

double Calc_Alu_Epsilon(double f_o)
{
    if (f_o < MIN_STRENGTH) return 0;
    return sqrt(ALU_REFERENCE_STRENGTH / f_o);
}

// A flat part: beta = eta c/t <= beta_i eps gives c/t <= beta_i/eta in units of
// epsilon, the limits of the one table (NCHW_Part_Limits): eta = 1 without a
// gradient and for an outstand whose toe (free edge) is the more compressed
// one (eq. 6.1), else eta of its psi (eq. 6.2 to 6.4), also for a part
// compressed over its whole width under a gradient (0 < psi < 1).
static void _Alu_Flat_Limits(bool outstand, CT_Alu_Row row, Plate_State* s)
{
    s->support = outstand ? "einseitig" : "beidseitig";
    const int part = !outstand ? NCHW_PART_INTERNAL : _Outstand_Part(*s);
    const double eta = _Table_Limits(NCHW_TABLE_ALUMINIUM, part, 0, row, s);
    if (s->psi < 1)
        snprintf(s->load_case, sizeof s->load_case, "Druck+Biegung (Ê = %.2lf, ┴ = %.2lf)",
                 s->psi, eta);
    else
        snprintf(s->load_case, sizeof s->load_case, "Druck");
}

// A round tube (6.1.4.3(3)): beta = 3 (D/t)^0.5 <= beta_i eps gives
// D/t <= beta_i²/9 in units of epsilon², with the limits of internal parts
// in uniform compression of the one table.
static void _Alu_Tube_Limits(CT_Alu_Row row, Plate_State* s)
{
    Plate_State flat = {};
    flat.psi = 1;
    _Table_Limits(NCHW_TABLE_ALUMINIUM, NCHW_PART_INTERNAL, 0, row, &flat);
    s->support = "";
    s->L1 = flat.L1 * flat.L1 / 9;
    s->L2 = flat.L2 * flat.L2 / 9;
    s->L3 = flat.L3 * flat.L3 / 9;
}

int CT_Classify_Alu_Plate(CT_Part_Kind kind, int k, double* utilisation, double ct, double f_o,
                          CT_Alu_Row row, Part_Compression_Coefficient alpha, FILE* file,
                          int level, const char* label)
{
    if (utilisation) *utilisation = 0;
    const double eps = Calc_Alu_Epsilon(f_o);
    // The tube's ratio is d/t of its outer diameter; the clause takes the
    // diameter D = d - t of the wall's midline.
    if (kind == CT_TUBE) ct -= 1;
    double lambda = eps > 0 ? ct / eps : 0;
    if (lambda < MIN_LAMBDA) return 0;
    Plate_State s = {};
    if (!_Stress_State(kind, alpha, &s)) return 0;
    if (kind == CT_TUBE) {
        _Alu_Tube_Limits(row, &s);
        lambda /= eps;
    } else {
        // EN 1999-1-1 has no rule of its own for angles: each leg is an outstand.
        const bool outstand = kind >= CT_OUTSTAND && kind <= CT_ANGLE_MEAN;
        kind = outstand ? CT_OUTSTAND : CT_INTERNAL;
        _Alu_Flat_Limits(outstand, row, &s);
    }
    return _Classified(kind, k, utilisation, ct, lambda, eps, s, file, level, label);
}
