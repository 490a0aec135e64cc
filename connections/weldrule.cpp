// weldrule.cpp - construction rules and input check of welds (see weldrule.h).
//
// Tolerances: lengths compare with 0.001 mm slack so that a value typed as the
// limit itself passes. EN 1993-1-8 4.1 covers welds in parts of 4 mm and
// over (the walls of hollow sections from 2.5 mm): a thinner part lies
// outside its scope (EN 1993-1-3 governs thin sheet), and the weld is not
// verified.
#include "connections/weldrule.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cmath>

static const double DEG = M_PI / 180;

// The depth of the inclined plate t_2 / sin(angle) measured across the weld;
// 0 when the plate lies in line with the weld (no inclination: sin = 0), so
// that no division by zero turns the depth infinite.
static double _Inclined_Depth(double t_2, double angle_deg)
{
    const double s = sin(angle_deg * DEG);
    if (fabs(s) < 1e-9) return 0;
    return fabs(t_2 / s);
}

double Weld_Plate_Minimum(int hollow_section)
{
    return hollow_section ? 2.5 : 4.0;
}

int Weld_Without_Angle(const Weld_Record* weld)
{
    return !(weld->opening_angle >= 0.1);
}

double Weld_Fusion_Angle(const Weld_Record* weld)
{
    if (weld->kind == WELD_BUTT) return Weld_Without_Angle(weld) ? 0.0 : weld->opening_angle;
    if (weld->kind == WELD_SLOT || weld->kind == WELD_PLUG || Weld_Without_Angle(weld)) return 90.0;
    return weld->opening_angle;
}

int Weld_Oblique(const Weld_Record* weld)
{
    return !Weld_Without_Angle(weld) && std::fabs(Weld_Fusion_Angle(weld) - 90.0) > 0.001;
}

double Weld_Throat_Angle(const Weld_Record* weld)
{
    if (weld->kind != WELD_BUTT) return 0.5 * Weld_Fusion_Angle(weld);
    if (weld->full_penetration || Weld_Without_Angle(weld)) return 90.0;
    return weld->opening_angle;
}

const char* Weld_Throat_Text(double a)
{
    // Four texts in turn, so that one line may name several throats.
    static char texts[4][32];
    static int next = 0;
    char* text = texts[next];
    next = (next + 1) % 4;
    int digits = 1;
    for (; digits < 4; ++digits) {
        snprintf(text, sizeof texts[0], "%.*f", digits, a);
        if (fabs(atof(text) - a) < 1e-9 * std::max(1.0, fabs(a))) break;
    }
    snprintf(text, sizeof texts[0], "%.*f", digits, a);
    return text;
}

// The least thickness of plate 1 (index 0) or 2 of a joint: 4 mm
// (EN 1993-1-8 4.1(1)); plate 2 of a hollow section's joint is its wall,
// 2.5 mm (4.1(2)), which its end plate (plate 1) is not.
static double _Plate_Minimum(const Weld_Throat_Limits_Result& r, int index)
{
    return Weld_Plate_Minimum(r.hollow && index == 1);
}

// The fewest decimals (from 1, up to 4) that write the value as it is.
static int _Digits_As_Read(double value, int least)
{
    int digits = least;
    char text[40];
    for (; digits < 4; ++digits) {
        snprintf(text, sizeof text, "%.*f", digits, value);
        if (fabs(atof(text) - value) < 1e-9 * std::max(1.0, fabs(value))) break;
    }
    return digits;
}

double Weld_Hundredths(double value)
{
    if (!std::isfinite(value) || fabs(value) > 1e13) return value;
    char text[40];
    snprintf(text, sizeof text, "%.12g", value * 100.0);
    return std::round(atof(text)) / 100.0;
}

int Weld_Figure_Relation(double value, double limit)
{
    return value > limit + 0.001 ? 1 : value < limit - 0.001 ? -1 : 0;
}

Weld_Figure_Texts Weld_Figure_Texts_of(double value, double limit, int relation, int value_digits, int limit_digits)
{
    Weld_Figure_Texts r = {};
    int d_v = value_digits >= 0 ? value_digits : _Digits_As_Read(value, 1);
    int d_l = limit_digits >= 0 ? limit_digits : _Digits_As_Read(limit, 0);
    for (;;) {
        snprintf(r.value, sizeof r.value, "%.*f", d_v, value);
        snprintf(r.limit, sizeof r.limit, "%.*f", d_l, limit);
        const double v = atof(r.value), l = atof(r.limit);
        const int shown = v > l ? 1 : v < l ? -1 : 0;
        r.sign = relation > 0 ? ">" : relation < 0 ? "<" : shown == 0 ? "=" : OLI_SIGN_APPROX_TEXT;
        // More digits for the one that is not written as it is (written as
        // they are, both compare as they are).
        const bool v_exact = fabs(v - value) < 1e-9 * std::max(1.0, fabs(value));
        const bool l_exact = fabs(l - limit) < 1e-9 * std::max(1.0, fabs(limit));
        if (shown == relation || relation == 0 || std::max(d_v, d_l) >= 4 || (v_exact && l_exact)) return r;
        const int d = std::max(d_v, d_l) + 1;
        if (!v_exact) d_v = d;
        if (!l_exact) d_l = d;
    }
}

// Every plate is checked against the scope of EN 1993-1-8 4.1: at least 4 mm
// (a hollow section's wall: 2.5 mm, 4.1(2)); a thinner one, and one without
// thickness, leaves the weld unverified.
static void _Check_Plate_Thickness(int index, Weld_Throat_Limits_Result* r)
{
    const double t = r->t[index];
    r->plate_checked[index] = 1;
    r->plate_fails[index] = t < _Plate_Minimum(*r, index) - 0.001;
    if (r->plate_fails[index]) r->out_of_scope = 1;
}

static void _Print_Plate_Thickness(FILE* file, int index, const char* label, int detail,
                                   const Weld_Throat_Limits_Result& r)
{
    const double t = r.t[index - 1], t_min = _Plate_Minimum(r, index - 1);
    const char* what = r.hollow && index == 2 ? "Hohlprofil: " : "";
    const int relation = r.plate_fails[index - 1] ? -1 : t > t_min + 0.001 ? 1 : 0;
    const Weld_Figure_Texts f = Weld_Figure_Texts_of(t, t_min, relation, 1, -1);
    if (r.plate_fails[index - 1]) {
        Para_Printf(file,
                    "%s%s%sBlechdicke t╬\\%d╬r = %s mm < %s mm: außerhalb des Anwendungsbereichs von "
                    "EN 1993-1-8 4.1  ê  Nachweis wird nicht geführt %s\n",
                    Print_Line_Prefix, label, what, index, f.value, f.limit, Oli_Mark_Error());
        return;
    }
    if (detail && r.plate_checked[index - 1])
        Para_Printf(file, "%s%s%sBlechdicke t╬\\%d╬r = %s mm %s %s mm  %s\n", Print_Line_Prefix, label, what,
                    index, f.value, relation > 0 ? ">" : "‗", f.limit, Oli_Mark_Ok());
}

// The minimum throat of the German annex: 5 mm on plates from 30 mm (which
// replaces the general 3 mm, 1 returned), else t_max^½ - 0.5 mm from 3 mm.
// A throat below it is not verified, as one below 3 mm (4.5.2(2)): the
// resistance of a fillet weld rests on a throat the rules admit.
static int _National_Minimum_Throat(double t_max, Weld_Throat_Limits_Result* r)
{
    const double a = r->a;
    if (t_max > 29.999) {
        r->annex_min = 1;
        r->annex_a_min = 5;
        r->annex_min_fails = a < 4.999;
        if (r->annex_min_fails) r->below_minimum = 1;
        return r->annex_min_fails;
    }
    if (t_max > 2.999) {
        r->annex_min = 2;
        r->annex_a_min = sqrt(t_max) - 0.5;
        r->annex_min_fails = a < r->annex_a_min - 0.001;
        if (r->annex_min_fails) r->below_minimum = 1;
    }
    return 0;
}

// The mark and the end of a minimum-throat line: a throat below its minimum
// is not verified.
static void _Print_Minimum_End(FILE* file, int fails)
{
    if (fails) Para_Printf(file, "  ê  Nachweis wird nicht geführt %s\n", Oli_Mark_Error());
    else Para_Printf(file, "  %s\n", Oli_Mark_Ok());
}

// The sign of a figure that must reach its limit: "<" where it fails, else
// ">" or, at the limit, "≥".
static const char* _Minimum_Sign(const Weld_Figure_Texts& f, int fails)
{
    if (fails) return "<";
    return f.sign[0] == '>' ? ">" : "‗";
}

static void _Print_National_Minimum(FILE* file, const char* label, int detail, const Weld_Throat_Limits_Result& r)
{
    const double a = r.a, a_min = r.annex_a_min;
    const int fails = r.annex_min_fails;
    if (!(fails || detail)) return;
    const Weld_Figure_Texts f = Weld_Figure_Texts_of(a, a_min, fails ? -1 : Weld_Figure_Relation(a, a_min), -1,
                                                     r.annex_min == 1 ? 0 : 2);
    if (r.annex_min == 1)
        Para_Printf(file, "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %s mm %s a╬\\min╬r = %s mm",
                    Print_Line_Prefix, label, f.value, _Minimum_Sign(f, fails), f.limit);
    else if (r.annex_min == 2)
        Para_Printf(file,
                    "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %s mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %s mm",
                    Print_Line_Prefix, label, f.value, _Minimum_Sign(f, fails), f.limit);
    if (r.annex_min == 1 || r.annex_min == 2) _Print_Minimum_End(file, fails);
}

// The largest throat of the German annex, 0.7 t_min, a note of welding
// practice (not for hollow sections).
static void _National_Maximum_Throat(double t_min, Weld_Throat_Limits_Result* r)
{
    if (!(t_min > 0.001 && !r->hollow)) return;
    r->annex_max = 1;
    r->annex_a_max = 0.7 * t_min;
    r->annex_max_fails = r->a > r->annex_a_max + 0.001;
    r->annex_max_shown = r->a > r->annex_a_max + 0.1;
}

// A throat above it is a recommendation of welding practice that the list
// names, no condition of the verification: written without the mark of a
// broken rule ("!!"), it leaves the verdict to the rules that decide.
static void _Print_National_Maximum(FILE* file, const char* label, int detail, const Weld_Throat_Limits_Result& r)
{
    if (!(r.annex_max && (r.annex_max_shown || detail))) return;
    const double a = r.a, a_max = r.annex_a_max;
    const int fails = r.annex_max_fails;
    const Weld_Figure_Texts f = Weld_Figure_Texts_of(a, a_max, fails ? 1 : Weld_Figure_Relation(a, a_max), 1, 1);
    Para_Printf(file, "%s%sNahtdicke a = %s mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %s mm%s  %s\n",
                Print_Line_Prefix, label, f.value, fails ? ">" : f.sign[0] == '<' ? "<" : "¾", Protocol_Mult_Dot,
                f.limit, fails ? " (Schweisstechnik, s. DIN 18800)" : "",
                fails ? Oli_Purple_Text("Empfehlung, keine Bedingung des Nachweises") : Oli_Mark_Ok());
}

static int _National_Annex_In_Force()
{
    const NAD_EC3_Param* annex = NAD_Get_EC3();
    return annex && annex->number != 0;
}

// The minimum throat of a fillet weld: 3 mm (EN 1993-1-8 4.5.2(2)) or the
// German annex's. The design resistance of 4.5.3 holds for a throat the
// rules admit: a throat below its minimum is a condition of the resistance
// that fails (out_of_scope), not a construction rule.
static void _Check_Fillet_Minimum_Throat(const Weld_Record* weld, double t_1, double t_2,
                                         Weld_Throat_Limits_Result* r)
{
    r->fillet = 1;
    r->a = weld->a;
    const int skip_lower = _National_Annex_In_Force() ? _National_Minimum_Throat(std::max(t_1, t_2), r) : 0;
    if (!skip_lower) {
        r->general_min = 1;
        r->general_min_fails = r->a < 2.999;
        if (r->general_min_fails) r->below_minimum = 1;
    }
    if (r->below_minimum) r->out_of_scope = 1;
}

// The largest throat of the German annex, a construction rule (a note).
static void _Check_Fillet_Maximum_Throat(double t_1, double t_2, Weld_Throat_Limits_Result* r)
{
    if (!_National_Annex_In_Force()) return;
    double t_min = std::min(t_1, t_2);
    if (t_min < 2.499) t_min = t_1 > 2.499 ? t_1 : t_2;
    _National_Maximum_Throat(t_min, r);
}

static void _Print_Fillet_Throat(FILE* file, const char* label, int detail, const Weld_Throat_Limits_Result& r)
{
    _Print_National_Minimum(file, label, detail, r);
    _Print_National_Maximum(file, label, detail, r);
    if (!r.general_min) return;
    const double a = r.a, a_min = 3;
    const int fails = r.general_min_fails;
    if (!(fails || detail)) return;
    const Weld_Figure_Texts f = Weld_Figure_Texts_of(a, a_min, fails ? -1 : Weld_Figure_Relation(a, a_min), -1, 0);
    Para_Printf(file, "%s%sNahtdicke a = %s mm %s a╬\\min╬r = %s mm%s", Print_Line_Prefix, label, f.value,
                _Minimum_Sign(f, fails), f.limit, fails ? " (EN 1993-1-8 4.5.2(2))" : "");
    _Print_Minimum_End(file, fails);
}

// Partial-penetration butt weld: the throat may not exceed the plate depth
// less the unwelded root (half of it for a weld from both sides).
static int _Check_Butt_Throat(const Weld_Record* weld, double t_1, double t_2, int side, Weld_Throat_Limits_Result* r)
{
    const double a = weld->a;
    r->a = a;
    if (a < 0.1) {
        r->butt = 2;
        return 0;
    }
    const double theta = weld->opening_angle;
    const double t_s = side == WELD_RIGHT ? _Inclined_Depth(t_2, 90 - theta) : _Inclined_Depth(t_2, theta);
    const double t = std::max(t_1, t_s);
    if (t <= 2.499) return 0;
    const int two_sided = side == WELD_TWO_SIDED;
    auto root = [two_sided](double thickness) {
        if (!two_sided) return 0.2 * thickness;
        return thickness <= 15 ? 3.0 : 0.2 * thickness;
    };
    double T = t, dt = 0;
    if (Weld_Without_Angle(weld) && t_1 > 2.499 && t_1 - root(t_1) < t) T = t_1 - root(t_1), dt = root(t_1);
    if (t_s > 2.499 && t_s - root(t_s) < T) T = t_s - root(t_s), dt = root(t_s);
    r->butt = 1;
    r->butt_two_sided = two_sided;
    r->butt_limit = two_sided ? T / 2 : T;
    r->butt_t = T + dt;
    r->butt_dt = dt;
    r->butt_fails = a > r->butt_limit + 0.001;
    return r->butt_fails;
}

static void _Print_Butt_Throat(FILE* file, const char* label, int detail, const Weld_Throat_Limits_Result& r)
{
    if (r.butt == 2) {
        Para_Printf(file, "%s%sNahtdicke a = %s mm  ê  kein Check\n", Print_Line_Prefix, label,
                    r.a > 0 ? Weld_Throat_Text(r.a) : "0");
        return;
    }
    const double a = r.a, limit = r.butt_limit;
    const int fails = r.butt_fails;
    if (r.butt == 1 && (fails || detail)) {
        const char* format = r.butt_two_sided ? "%s%snicht durchgeschweißt: Nahtdicke a = %s mm %s (t-út)/2 = %s mm, t = %.1lf mm, út = %.1lf mm  %s\n"
                                              : "%s%snicht durchgeschweißt: Nahtdicke a = %s mm %s t-út = %s mm, t = %.1lf mm, út = %.1lf mm  %s\n";
        const Weld_Figure_Texts f = Weld_Figure_Texts_of(a, limit, fails ? 1 : Weld_Figure_Relation(a, limit), 1, 1);
        Para_Printf(file, format, Print_Line_Prefix, label, f.value, fails ? ">" : f.sign[0] == '<' ? "<" : "¾",
                    f.limit, r.butt_t, r.butt_dt, fails ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
    }
}

// The message boxes of the throat rules that failed, in the order of the
// rules.
static void _Message_Throat_Limits(const char* label, const Weld_Throat_Limits_Result& r)
{
    for (int i = 0; i < 2; ++i)
        if (r.plate_fails[i])
            PrintMessage("Blechdicke t%d = %.1lf mm < %.1lf mm: außerhalb EN 1993-1-8 4.1", i + 1, r.t[i],
                         _Plate_Minimum(r, i));
    if (r.angle_outside)
        PrintMessage("%sKehlnaht: Öffnungswinkel %.1lf° %s: außerhalb EN 1993-1-8 4.3.2.1", label, r.angle,
                     r.angle_outside == 1 ? "< 60°" : "> 120°");
    const double a = r.a;
    if (r.annex_min_fails) {
        const double a_min = r.annex_a_min;
        if (r.annex_min == 1)
            PrintMessage("%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %s mm %s amin = %.2lf mm", label,
                         Weld_Throat_Text(a), Compare_Sign_Alt((float)a, (float)a_min), a_min);
        else
            PrintMessage("%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %s mm %s amin = %.2lf mm", label,
                         Weld_Throat_Text(a), Compare_Sign_Alt((float)a, (float)a_min), a_min);
    }
    if (r.general_min_fails) {
        const double a_min = 3;
        PrintMessage("%sNahtdicke a = %s mm %s amin = %.0lf mm", label, Weld_Throat_Text(a),
                     Compare_Sign_Alt((float)a, (float)a_min), a_min);
    }
    if (r.butt_fails) {
        const double limit = r.butt_limit;
        if (r.butt_two_sided)
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n",
                         a, limit, r.butt_t, r.butt_dt);
        else
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n",
                         a, limit, r.butt_t, r.butt_dt);
    }
}

double Weld_Effective_Length_of(const Weld_Record* weld, Weld_Length_Result* result)
{
    *result = {};
    if (!weld) return 0;
    switch (weld->kind) {
    case WELD_SLOT:
        result->formula = WELD_LENGTH_SLOT;
        return result->l_eff = 2 * (weld->l - weld->d);
    case WELD_PLUG:
        result->formula = WELD_LENGTH_PLUG;
        return result->l_eff = weld->l;
    default:
        break;
    }
    if (weld->l_w <= 0.001) return 0;
    if (weld->kind == WELD_FILLET && !weld->full_length) {
        // End craters: one throat at each end of the weld is not effective.
        result->formula = WELD_LENGTH_CRATERS;
        return result->l_eff = weld->l_w - 2 * weld->a;
    }
    result->formula = WELD_LENGTH_WHOLE;
    return result->l_eff = weld->l_w;
}

void Print_Weld_Length_Result(FILE* file, const Weld_Length_Result* result)
{
    const char* p = Print_Line_Prefix;
    const double l_eff = result->l_eff;
    switch (result->formula) {
    case WELD_LENGTH_SLOT:
        Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", p, Protocol_Mult_Dot, l_eff);
        break;
    case WELD_LENGTH_PLUG: Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", p, l_eff); break;
    case WELD_LENGTH_CRATERS:
        Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", p, Protocol_Mult_Dot, l_eff);
        break;
    case WELD_LENGTH_WHOLE: Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", p, l_eff); break;
    default: break;
    }
}

double Weld_Effective_Length(const Weld_Record* weld, FILE* file)
{
    Weld_Length_Result r;
    const double l_eff = Weld_Effective_Length_of(weld, &r);
    if (file) Print_Weld_Length_Result(file, &r);
    return l_eff;
}

int Weld_Check_Effective_Length_of(int kind, int full_penetration, double a, double l_eff,
                                   Weld_Length_Check_Result* result)
{
    *result = {};
    if (!(kind == WELD_FILLET || (kind == WELD_BUTT && !full_penetration))) return 0;
    if (l_eff < 0.001) return 0;
    result->applies = 1;
    result->l_eff = l_eff;
    result->a = a;
    result->too_short = l_eff < 30;
    // EN 1993-1-8 4.5.1(2): not less than 30 mm or 6 times the throat.
    result->below_6a = l_eff < 6 * a;
    return result->too_short || result->below_6a;
}

void Print_Weld_Length_Check_Result(FILE* file, const char* label, int detail,
                                    const Weld_Length_Check_Result* result)
{
    if (!result->applies) return;
    if (!label) label = "";
    const double l_eff = result->l_eff, a = result->a;
    if (detail || result->too_short) {
        const Weld_Figure_Texts f = Weld_Figure_Texts_of(l_eff, 30, result->too_short ? -1 : l_eff > 30 ? 1 : 0, 1, 0);
        Para_Printf(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %s mm %s 30 mm", Print_Line_Prefix, label, f.value,
                    _Minimum_Sign(f, result->too_short));
        if (result->too_short)
            Para_Printf(file, "  ê  statisch nicht wirksam %s", Oli_Mark_Note());
        else
            Para_Printf(file, "  %s", Oli_Mark_Ok());
        Para_Printf(file, "\n");
    }
    if (detail || result->below_6a) {
        const Weld_Figure_Texts f =
            Weld_Figure_Texts_of(l_eff, 6 * a, result->below_6a ? -1 : l_eff > 6 * a ? 1 : 0, 1, 1);
        Para_Printf(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %s mm %s 6%sa = %s mm", Print_Line_Prefix, label,
                    f.value, _Minimum_Sign(f, result->below_6a), Protocol_Mult_Dot, f.limit);
        if (result->below_6a)
            Para_Printf(file, "  ê  statisch nicht wirksam %s\n", Oli_Mark_Note());
        else
            Para_Printf(file, "  %s\n", Oli_Mark_Ok());
    }
}

int Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE* file,
                                const char* label, int detail)
{
    Weld_Length_Check_Result r;
    const int fails = Weld_Check_Effective_Length_of(kind, full_penetration, a, l_eff, &r);
    if (file) Print_Weld_Length_Check_Result(file, label, detail, &r);
    return fails;
}

int Weld_Plate_Scope_of(double t_1, double t_2, int hollow_section, Weld_Throat_Limits_Result* result)
{
    Weld_Throat_Limits_Result* r = result;
    *r = {};
    r->applies = 1;
    r->hollow = hollow_section;
    r->t[0] = t_1;
    r->t[1] = t_2;
    _Check_Plate_Thickness(0, r);
    _Check_Plate_Thickness(1, r);
    return r->refused = r->out_of_scope;
}

// EN 1993-1-8 4.3.2.1: fillet welds join parts whose fusion faces form 60°
// to 120°. Below 60° the weld is a partial-penetration butt weld and is
// designed as one; above 120° its resistance is to be found by testing
// (EN 1990 Annex D). Neither is a fillet weld this check may verify. The
// two welds of a two-sided joint at α and 180° - α lie both inside or both
// outside, so that α alone decides.
static void _Check_Fillet_Angle(const Weld_Record* weld, Weld_Throat_Limits_Result* r)
{
    if (weld->kind != WELD_FILLET) return;
    const double alpha = Weld_Fusion_Angle(weld);
    r->angle_checked = 1;
    r->angle = alpha;
    r->angle_outside = alpha < 60 - 0.001 ? 1 : alpha > 120 + 0.001 ? 2 : 0;
    if (r->angle_outside) r->out_of_scope = 1;
}

// Only an angle outside is written (within, the line would stand in every list).
static void _Print_Fillet_Angle(FILE* file, const char* label, const Weld_Throat_Limits_Result& r)
{
    if (!r.angle_checked) return;
    const char* p = Print_Line_Prefix;
    if (r.angle_outside == 1)
        Para_Printf(file, "%s%sKehlnaht: Öffnungswinkel ┌ = %.1lf° < 60°: nach EN 1993-1-8 4.3.2.1 eine nicht "
                          "durchgeschweißte Stumpfnaht  ê  Nachweis wird nicht geführt %s\n",
                    p, label, r.angle, Oli_Mark_Error());
    else if (r.angle_outside == 2)
        Para_Printf(file, "%s%sKehlnaht: Öffnungswinkel ┌ = %.1lf° > 120°: Tragfähigkeit nach EN 1993-1-8 4.3.2.1 "
                          "durch Versuche  ê  Nachweis wird nicht geführt %s\n",
                    p, label, r.angle, Oli_Mark_Error());
}

int Weld_Scope_of(const Weld_Record* weld, double t_1, double t_2, int hollow_section,
                  Weld_Throat_Limits_Result* result)
{
    Weld_Plate_Scope_of(t_1, t_2, hollow_section, result);
    if (weld) _Check_Fillet_Angle(weld, result);
    // Below 0.1 mm there is no weld (refused as such by the input check).
    if (weld && weld->kind == WELD_FILLET && weld->a >= 0.1) _Check_Fillet_Minimum_Throat(weld, t_1, t_2, result);
    return result->refused = result->out_of_scope;
}

int Weld_Throat_Limits_Reason(const Weld_Throat_Limits_Result* result, char* text, size_t size)
{
    const Weld_Throat_Limits_Result& r = *result;
    text[0] = 0;
    for (int i = 0; i < 2; ++i)
        if (r.plate_fails[i]) {
            snprintf(text, size, "Blechdicke t%d = %g mm unter %g mm, außerhalb des Anwendungsbereichs von "
                                 "EN 1993-1-8 4.1", i + 1, r.t[i], _Plate_Minimum(r, i));
            return 1;
        }
    if (r.angle_outside == 1)
        snprintf(text, size, "Kehlnaht mit Öffnungswinkel %.1f° unter 60°: nach EN 1993-1-8 4.3.2.1 als nicht "
                             "durchgeschweißte Stumpfnaht zu bemessen", r.angle);
    else if (r.angle_outside == 2)
        snprintf(text, size, "Kehlnaht mit Öffnungswinkel %.1f° über 120°: Tragfähigkeit nach EN 1993-1-8 4.3.2.1 "
                             "nur durch Versuche", r.angle);
    else if (r.annex_min_fails)
        snprintf(text, size, "Nahtdicke a = %s mm unter a_min = %.2f mm des NA-DE", Weld_Throat_Text(r.a),
                 r.annex_a_min);
    else if (r.general_min_fails)
        snprintf(text, size, "Nahtdicke a = %s mm unter a_min = 3 mm (EN 1993-1-8 4.5.2(2))", Weld_Throat_Text(r.a));
    else if (r.butt_fails)
        snprintf(text, size, "nicht durchgeschweißt: Nahtdicke a = %g mm über %g mm", r.a, r.butt_limit);
    else if (r.slot_short)
        snprintf(text, size, "Lochlänge l = %g mm nicht größer als der Schlitzdurchmesser d", r.hole_l);
    else if (r.refused)
        snprintf(text, size, "eine Konstruktionsregel der Naht ist nicht erfüllt");
    return text[0] != 0;
}

int Weld_Throat_Limits_of(Weld_Record* weld, double t_1, double t_2, int side, int hollow_section,
                          Weld_Throat_Limits_Result* result)
{
    Weld_Throat_Limits_Result* r = result;
    *r = {};
    if (!weld) return 0;
    int refused = Weld_Scope_of(weld, t_1, t_2, hollow_section, r);
    // A full-penetration butt weld has no throat rule: the parts' scope only.
    if (weld->kind == WELD_BUTT && weld->full_penetration) return r->refused = refused;
    // The wall of a hollow section is welded from one side.
    if (hollow_section) side = WELD_LEFT;
    // The minimum throat is the scope's (above); the annex's largest throat
    // is a construction rule of its own.
    if (weld->kind == WELD_FILLET && weld->a >= 0.1) _Check_Fillet_Maximum_Throat(t_1, t_2, r);
    if (weld->kind == WELD_BUTT && !weld->full_penetration) refused |= _Check_Butt_Throat(weld, t_1, t_2, side, r);
    r->hole_l = weld->l;
    if (weld->kind == WELD_SLOT && !(weld->l > weld->d + 0.001)) {
        r->slot_short = 1;
        refused = 1;
    }
    if (weld->kind == WELD_PLUG) {
        r->plug = 1;
        if (weld->l < weld->d) {
            r->plug_widened = 1;
            weld->l = weld->d;
        }
    }
    r->refused = refused;
    return refused;
}

void Print_Weld_Throat_Limits_Result(FILE* file, const char* label, int detail,
                                     const Weld_Throat_Limits_Result* result)
{
    const Weld_Throat_Limits_Result& r = *result;
    if (!r.applies) return;
    if (!label) label = "";
    if (!r.hollow) {
        _Print_Plate_Thickness(file, 1, label, detail, r);
        _Print_Plate_Thickness(file, 2, label, detail, r);
    } else {
        for (int i = 0; i < 2; ++i)
            if (r.plate_fails[i] || (r.t[i] < 3.999 && detail)) _Print_Plate_Thickness(file, i + 1, label, detail, r);
    }
    _Print_Fillet_Angle(file, label, r);
    if (r.fillet) _Print_Fillet_Throat(file, label, detail, r);
    if (r.butt) _Print_Butt_Throat(file, label, detail, r);
    if (r.slot_short)
        Para_Printf(file, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", Print_Line_Prefix, label, r.hole_l);
    if (r.plug_widened)
        Para_Printf(file, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n", Print_Line_Prefix,
                    label, r.hole_l);
    else if (r.plug && detail)
        Para_Printf(file, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", Print_Line_Prefix, label,
                    r.hole_l, Oli_Mark_Ok());
}

int Weld_Check_Throat_Limits(Weld_Record* weld, double t_1, double t_2, int side, int hollow_section,
                             FILE* file, int message, const char* label, int detail)
{
    Weld_Throat_Limits_Result r;
    const int refused = Weld_Throat_Limits_of(weld, t_1, t_2, side, hollow_section, &r);
    if (r.condition) Set_EC3_1_8_Condition(1);
    if (message) _Message_Throat_Limits(label ? label : "", r);
    if (file) Print_Weld_Throat_Limits_Result(file, label, detail, &r);
    return refused;
}

// The penetration of a fillet weld counts only as far as the fusion faces
// reach: e ≤ a/(2 cos(α/2)), and for a two-sided weld also half the gap
// g (t_2 - 3 mm up to 15 mm, else 0.8 t_2) and a/(2 sin(α/2)).
static void _Limit_Penetration(Weld_Joint* joint)
{
    Weld_Record* weld = &joint->weld;
    if (!(weld->kind == WELD_FILLET && weld->e > 0.1 && !joint->packing_plate)) return;
    const double t_2 = joint->plate2.t;
    const double half_alpha = Weld_Fusion_Angle(weld) / 2 * DEG;
    auto limit = [weld](double bound) {
        if (bound > 0.1 && weld->e > bound) weld->e = bound;
    };
    if (cos(half_alpha) > 1e-9) limit(weld->a / (2 * cos(half_alpha)));
    if (joint->side == WELD_TWO_SIDED) {
        const double g = t_2 <= 15 ? t_2 - 3 : 0.8 * t_2;
        if (g > 0.2) limit(g / 2);
        if (sin(half_alpha) > 1e-9) limit(weld->a / (2 * sin(half_alpha)));
    }
}

double Weld_Penetration_Section(const Weld_Joint* joint)
{
    if (Weld_Without_Angle(&joint->weld)) return std::min(joint->plate1.t, joint->plate2.t);
    return joint->plate2.t;
}

// The throat of a full-penetration butt weld is the section its check takes
// (Weld_Penetration_Section): set into the weld, and what its printer writes.
static Weld_Penetration_Throat _Full_Penetration_Throat(Weld_Joint* joint)
{
    Weld_Penetration_Throat r = {};
    Weld_Record* weld = &joint->weld;
    if (!(weld->kind == WELD_BUTT && weld->full_penetration)) return r;
    r.set = 1;
    r.square = Weld_Without_Angle(weld);
    r.a = weld->a = Weld_Penetration_Section(joint);
    return r;
}

static void _Print_Penetration_Throat(FILE* file, const Weld_Penetration_Throat& r)
{
    if (!r.set) return;
    if (r.square)
        Para_Printf(file, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", Print_Line_Prefix, r.a);
    else
        Para_Printf(file, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", Print_Line_Prefix, r.a);
}

// The labels of the two plates in the lines of their check.
static const char* const PLATE_LABEL[2] = {"Blech 1: ", "Blech 2: "};

// The construction rules of the throat and the two plates; 1 when one
// refuses the joint. A partial weld of plate forces without eccentricity is
// checked as two-sided. The plate check (of the plate module) sets the
// material values for the thickness; its lines come from the plates as they
// came to it.
static int _Rules_Refuse(Weld_Joint* joint, Weld_Input_Check_Result* r)
{
    Weld_Record* weld = &joint->weld;
    int side = joint->side;
    const int partial = weld->kind == WELD_FILLET || (weld->kind == WELD_BUTT && !weld->full_penetration);
    if (side != WELD_TWO_SIDED && partial && joint->force_input == WELD_INPUT_PLATE &&
        !(joint->options & WELD_OPT_ECCENTRIC))
        side = WELD_TWO_SIDED;
    r->rules = 1;
    if (Weld_Throat_Limits_of(weld, joint->plate1.t, joint->plate2.t, side, joint->hollow_section, &r->limits))
        return 1;
    r->plates = 1;
    Plate_Record* plates[2] = {&joint->plate1, &joint->plate2};
    for (int i = 0; i < 2; ++i) {
        Plate_Copy(plates[i], &r->plate_in[i]);
        r->plates_refused |= Plate_Check(plates[i], nullptr, 0, 0x41, PLATE_LABEL[i]);
    }
    return r->plates_refused != 0;
}

// The lines (file) or the message boxes (message) of the plate check, from
// copies of the plates as they came to it.
static void _Report_Plates(const Weld_Input_Check_Result& r, FILE* file, int message)
{
    for (int i = 0; i < 2; ++i) {
        Plate_Record plate;
        Plate_Copy(&r.plate_in[i], &plate);
        Plate_Check(&plate, file, message, 0x41, PLATE_LABEL[i]);
    }
}

// Slot width at least four times the plate, a hole at least 8 mm wider than
// the plate; the plug as thick as the plate up to 16 mm, then at least 16 mm,
// and from 32 mm at least half the plate.
static Weld_Hole_Checks _Hole_Checks_of(const Weld_Joint* joint)
{
    const Weld_Record* weld = &joint->weld;
    Weld_Hole_Checks h = {};
    h.slot = weld->kind == WELD_SLOT;
    h.plug = weld->kind == WELD_PLUG;
    if (!(h.slot || h.plug)) return h;
    h.t = joint->plate1.t;
    h.d = weld->d;
    h.d_req = h.slot ? 4 * h.t : h.t + 8;
    h.d_fails = weld->d < h.d_req - 0.001;
    h.a = weld->a;
    if (h.plug && h.t <= 16) {
        h.a_req = h.t;
        h.a_differs = fabs(h.a - h.t) > 0.001;
    } else if (h.plug) {
        h.a_req = h.t < 32 ? 16 : h.t / 2;
        h.a_fails = h.a < h.a_req - 0.001;
    }
    h.refused = h.d_fails || h.a_differs || h.a_fails;
    return h;
}

static void _Print_Hole_Width(FILE* file, const Weld_Hole_Checks& h)
{
    const char* mark = h.d_fails ? Oli_Mark_Not_Ok() : Oli_Mark_Ok();
    const char* sign = Compare_Sign_Alt((float)h.d, (float)h.d_req);
    if (h.slot)
        Para_Printf(file, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm  %s\n", Print_Line_Prefix, h.d, sign,
                    Protocol_Mult_Dot, h.d_req, mark);
    else
        Para_Printf(file, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm  %s\n", Print_Line_Prefix, h.d,
                    sign, h.d_req, mark);
}

static void _Print_Plug_Thickness(FILE* file, const Weld_Hole_Checks& h)
{
    const char* p = Print_Line_Prefix;
    if (h.t <= 16) {
        Para_Printf(file, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm  %s\n", p, h.a,
                    h.a_differs ? "!=" : "=", h.t, h.a_differs ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
        return;
    }
    const char* sign = Compare_Sign_Alt((float)h.a, (float)h.a_req);
    const char* mark = h.a_req > h.a ? Oli_Mark_Not_Ok() : Oli_Mark_Ok();
    if (h.t < 32)
        Para_Printf(file, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm  %s\n", p, h.a, sign,
                    h.a_req, mark);
    else
        Para_Printf(file, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm  %s\n", p, h.a,
                    sign, h.a_req, mark);
}

// The hole lines: a failed one always, every one with detail.
static void _Report_Hole_Checks(FILE* file, int detail, const Weld_Hole_Checks& h)
{
    if (!(h.slot || h.plug)) return;
    if (h.d_fails || detail) _Print_Hole_Width(file, h);
    if (h.plug && (h.a_differs || h.a_fails || detail)) _Print_Plug_Thickness(file, h);
}

// The message boxes of the hole checks that failed.
static void _Message_Hole_Checks(const Weld_Hole_Checks& h)
{
    if (h.d_fails) PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", h.d, h.d_req);
    if (h.a_differs)
        PrintMessage("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", h.a, h.t);
    if (h.a_fails)
        PrintMessage("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm", h.a, h.a_req);
}

// Slot and plug welds carry shear only: the kind whose note is due where N or
// M is given, else 0.
static int _Shear_Only(const Weld_Joint* joint)
{
    const int kind = joint->weld.kind;
    if ((kind == WELD_SLOT || kind == WELD_PLUG) &&
        (fabs(joint->N_Ed) > 0.001 || fabs(joint->M_p_Ed) > 0.001 || fabs(joint->M_s_Ed) > 0.001))
        return kind;
    return 0;
}

// A slot or plug weld under N or M: its check takes the shear only, so the
// joint is not verified (a verdict rests on every force given).
static void _Print_Shear_Only(int kind, FILE* file)
{
    if (!kind) return;
    Para_Printf(file, kind == WELD_SLOT ? "%s╬HFehler╬r: Schlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                                        : "%s╬HFehler╬r: Eine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                Print_Line_Prefix);
    Para_Printf(file, ",  N╬\\Ed╬r und M╬\\Ed╬r sind gegeben  ê  Nachweis wird nicht geführt %s\n", Oli_Mark_Error());
}

// The weld has no throat (fillet, slot, partial butt or plug weld: a below
// 0.1 mm) or, with the length rule, no length: there is nothing to verify.
static int _Missing_Geometry(const Weld_Joint* joint, Weld_Input_Check_Result* r)
{
    const Weld_Record* w = &joint->weld;
    const int full = w->kind == WELD_BUTT && w->full_penetration;
    r->no_throat = !full && w->a < 0.1;
    r->a = w->a;
    r->no_length = !joint->seam_point && w->kind != WELD_SLOT && w->kind != WELD_PLUG && !(joint->l_eff > 0.001);
    return r->no_throat || r->no_length;
}

static void _Print_Missing_Geometry(FILE* file, const Weld_Input_Check_Result& r)
{
    if (r.no_throat && r.a > 0)
        Para_Printf(file, "%s╬HFehler╬r: Nahtdicke a = %s mm < 0.1 mm: keine Naht  ê  Nachweis wird nicht geführt %s\n",
                    Print_Line_Prefix, Weld_Throat_Text(r.a), Oli_Mark_Error());
    else if (r.no_throat)
        Para_Printf(file, "%s╬HFehler╬r: Nahtdicke a = 0: keine Naht  ê  Nachweis wird nicht geführt %s\n",
                    Print_Line_Prefix, Oli_Mark_Error());
    if (r.no_length)
        Para_Printf(file, "%s╬HFehler╬r: wirksame Nahtlänge l╬\\eff╬r = 0: keine Naht  ê  Nachweis wird nicht geführt %s\n",
                    Print_Line_Prefix, Oli_Mark_Error());
}

// A fillet weld shorter than 30 mm or 6 a carries no load (EN 1993-1-8
// 4.5.1(2)): the joint gets no resistance from it and is not verified, as a
// profile weld connection drops such a seam. Its line in the print list, and
// the refusal on standard error.
static void _Print_Ineffective_Weld(FILE* file)
{
    Para_Printf(file, "%s╬HFehler╬r: Kehlnaht statisch nicht wirksam (EN 1993-1-8 4.5.1(2)), die Tragfähigkeit kann "
                      "nicht ermittelt werden  ê  Nachweis wird nicht geführt %s\n",
                Print_Line_Prefix, Oli_Mark_Error());
}

static void _Refuse_Ineffective_Weld(double a, double l_eff)
{
    QUBReport("Schweißnaht: wirksame Nahtlänge l_eff = %.1f mm unter 30 mm oder 6 a = %.1f mm: "
              "statisch nicht wirksam, kein Nachweis",
              l_eff, 6 * a);
}

// The stages after the construction rules: holes, effective length and its
// limits; the result.
static int _Check_Length_and_Holes(Weld_Joint* joint, Weld_Input_Check_Result* r)
{
    Weld_Record* weld = &joint->weld;
    r->holes_checked = 1;
    r->holes = _Hole_Checks_of(joint);
    r->invalid = r->holes.refused;
    r->shear_only = _Shear_Only(joint);
    joint->l_eff = Weld_Effective_Length_of(weld, &r->length);
    if (r->shear_only || _Missing_Geometry(joint, r)) {
        r->unverifiable = 1;
        return 1;
    }
    // EN 1993-1-8 4.5.1(2) is a condition of the resistance: no option lifts it.
    if (weld->kind == WELD_FILLET) {
        r->length_checked = 1;
        r->ineffective = Weld_Check_Effective_Length_of(WELD_FILLET, weld->full_penetration, weld->a, joint->l_eff,
                                                        &r->length_check);
        // A condition of the resistance, as its siblings: "nicht geführt".
        if (r->ineffective) {
            r->unverifiable = 1;
            return 1;
        }
    }
    return r->invalid;
}

int Weld_Joint_Check_Input_of(Weld_Joint* joint, Weld_Input_Check_Result* result)
{
    Weld_Input_Check_Result* r = result;
    *r = {};
    if (!joint) return r->refused = 1;
    Weld_Record* weld = &joint->weld;
    const double a_kept = weld->a;
    if (weld->kind == WELD_SLOT || weld->kind == WELD_PLUG) joint->side = WELD_LEFT;
    _Limit_Penetration(joint);
    r->throat = _Full_Penetration_Throat(joint);
    // Option 0x04 leaves out the throat limits and the plate check, never the
    // scope of EN 1993-1-8 4.1 nor the angle of a fillet weld's fusion faces
    // (4.3.2.1): both are conditions of the resistance.
    int refused = 0;
    if (joint->options & WELD_OPT_RULES_ONLY) {
        r->rules = 1;
        refused = Weld_Scope_of(weld, joint->plate1.t, joint->plate2.t, joint->hollow_section, &r->limits);
    } else {
        refused = _Rules_Refuse(joint, r);
    }
    r->refused = refused ? 1 : _Check_Length_and_Holes(joint, r);
    if (r->limits.out_of_scope) r->unverifiable = 1;
    weld->a = a_kept;
    return r->refused;
}

void Print_Weld_Input_Check_Result(FILE* file, int detail, const Weld_Input_Check_Result* result)
{
    const Weld_Input_Check_Result& r = *result;
    if (detail) _Print_Penetration_Throat(file, r.throat);
    if (r.rules) Print_Weld_Throat_Limits_Result(file, "", detail, &r.limits);
    if (r.plates) _Report_Plates(r, file, 0);
    if (!r.holes_checked) return;
    _Report_Hole_Checks(file, detail, r.holes);
    _Print_Shear_Only(r.shear_only, file);
    if (detail) Print_Weld_Length_Result(file, &r.length);
    _Print_Missing_Geometry(file, r);
    if (r.unverifiable && !r.ineffective) return;
    if (r.length_checked) Print_Weld_Length_Check_Result(file, "", detail, &r.length_check);
    if (r.ineffective) {
        _Print_Ineffective_Weld(file);
        return;
    }
    if (r.invalid)
        Para_Printf(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                    Print_Line_Prefix, Oli_Mark_Error());
}

void Weld_Tell_Input_Check_Result(int message, const Weld_Input_Check_Result* result)
{
    const Weld_Input_Check_Result& r = *result;
    if (r.limits.condition) Set_EC3_1_8_Condition(1);
    if (message && r.rules) _Message_Throat_Limits("", r.limits);
    if (message && r.plates) _Report_Plates(r, nullptr, 1);
    if (message && r.holes_checked) _Message_Hole_Checks(r.holes);
    if (r.ineffective) _Refuse_Ineffective_Weld(r.length_check.a, r.length_check.l_eff);
}

// The hole rule that failed, with its values as the list names them.
static void _Hole_Reason(const Weld_Hole_Checks& h, char* text, size_t size)
{
    const char* kind = h.slot ? "Schlitznaht" : "Lochschweißung";
    if (h.d_fails && h.slot)
        snprintf(text, size, "%s: Lochdurchmesser d = %g mm < 4·t = %g mm (t = %g mm)", kind,
                 h.d, h.d_req, h.t);
    else if (h.d_fails)
        snprintf(text, size, "%s: Lochdurchmesser d = %g mm < 8 mm + t = %g mm (t = %g mm, EN 1993-1-8 4.3.5)",
                 kind, h.d, h.d_req, h.t);
    else if (h.a_differs)
        snprintf(text, size, "%s: Dicke a = %s mm != t = %g mm (t bis 16 mm, EN 1993-1-8 4.3.5)", kind,
                 Weld_Throat_Text(h.a), h.t);
    else if (h.a_fails)
        snprintf(text, size, "%s: Dicke a = %s mm < erf a = %g mm (t = %g mm, EN 1993-1-8 4.3.5)", kind,
                 Weld_Throat_Text(h.a), h.a_req, h.t);
    else
        snprintf(text, size, "das Loch der %s erfüllt seine Regel nicht", kind);
}

int Weld_Input_Check_Reason(const Weld_Input_Check_Result* result, char* text, size_t size)
{
    const Weld_Input_Check_Result& r = *result;
    text[0] = 0;
    if (r.rules && Weld_Throat_Limits_Reason(&r.limits, text, size)) return 1;
    if (r.plates_refused) snprintf(text, size, "ein Blech besteht seine Prüfung nicht");
    else if (r.shear_only)
        snprintf(text, size, "%s kann nur Schubkräfte übertragen, N_Ed oder M_Ed ist gegeben",
                 r.shear_only == WELD_SLOT ? "eine Schlitznaht" : "eine Lochschweißung");
    else if (r.no_throat && r.a > 0)
        snprintf(text, size, "Nahtdicke a = %s mm unter 0.1 mm: keine Naht", Weld_Throat_Text(r.a));
    else if (r.no_throat) snprintf(text, size, "Nahtdicke a = 0");
    else if (r.no_length) snprintf(text, size, "wirksame Nahtlänge l_eff = 0");
    else if (r.ineffective)
        snprintf(text, size, "wirksame Nahtlänge l_eff = %.1f mm unter 30 mm oder 6 a: statisch nicht wirksam "
                             "(EN 1993-1-8 4.5.1(2))", r.length_check.l_eff);
    else if (r.invalid) _Hole_Reason(r.holes, text, size);
    return text[0] != 0;
}

int Weld_Joint_Check_Input(Weld_Joint* joint, FILE* file, int message, int detail)
{
    Weld_Input_Check_Result r;
    const int refused = Weld_Joint_Check_Input_of(joint, &r);
    if (!joint) return refused;
    Weld_Tell_Input_Check_Result(message, &r);
    if (file) Print_Weld_Input_Check_Result(file, detail, &r);
    return refused;
}
