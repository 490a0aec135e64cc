// weldrule.cpp - construction rules and input check of welds (see weldrule.h).
//
// Tolerances: lengths compare with 0.001 mm slack so that a value typed as the
// limit itself passes; plates of 2.5 mm and less are thin sheet and not
// checked against the 4 mm minimum.
#include "connections/weldrule.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cmath>

namespace {

const char TIMES[] = "╬/.╬r";   // multiplication sign of the print list
const double DEG = M_PI / 180;

// The depth of the inclined plate t_2 / sin(angle) measured across the weld;
// 0 when the plate lies in line with the weld (no inclination: sin = 0), so
// that no division by zero turns the depth infinite.
double Inclined_Depth(double t_2, double angle_deg)
{
    const double s = sin(angle_deg * DEG);
    if (fabs(s) < 1e-9) return 0;
    return fabs(t_2 / s);
}

int Check_Plate_Thickness(double t, int index, FILE* file, int message, const char* label, int detail)
{
    if (t <= 2.499) return 0;
    if (t < 3.999) {
        if (file)
            Para_Printf(file, "%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s 4 mm  %s\n", Print_Line_Prefix, label, index, t,
                        Compare_Sign_Alt((float)t, 4.0f), Oli_Mark_Not_Ok());
        if (message) PrintMessage("Blechdicke t%d = %.1lf mm < 4 mm", index, t);
        return 1;
    }
    if (file && detail)
        Para_Printf(file, "%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s 4 mm  %s\n", Print_Line_Prefix, label, index, t,
                    Compare_Sign_Alt((float)t, 4.0f), Oli_Mark_Ok());
    return 0;
}

void Check_Fillet_Throat(const Weld_Record* weld, double t_1, double t_2, int hollow, FILE* file, int message,
                         const char* label, int detail)
{
    const double a = weld->a;
    const NAD_EC3_Param* annex = NAD_Get_EC3();
    const int national = annex && annex->number != 0;
    double t_max = std::max(t_1, t_2);
    double t_min = std::min(t_1, t_2);
    if (t_min < 2.499) t_min = t_1 > 2.499 ? t_1 : t_2;
    int skip_lower = 0;
    if (national) {
        if (t_max > 29.999) {
            const double a_min = 5;
            const int fails = a < 4.999;
            if (fails || detail) {
                if (file)
                    Para_Printf(file,
                                "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n",
                                Print_Line_Prefix, label, a, Compare_Sign_Alt((float)a, (float)a_min), a_min,
                                fails ? Oli_Mark_Error() : Oli_Mark_Ok());
            }
            if (fails) {
                if (message)
                    PrintMessage("%sNA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", label,
                                 a, Compare_Sign_Alt((float)a, (float)a_min), a_min);
                skip_lower = 1;
            }
        } else if (t_max > 2.999) {
            const double a_min = sqrt(t_max) - 0.5;
            const int fails = a < a_min - 0.001;
            if ((fails || detail) && file)
                Para_Printf(file,
                            "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm  %s\n",
                            Print_Line_Prefix, label, a, Compare_Sign_Alt((float)a, (float)a_min), a_min,
                            fails ? Oli_Mark_EC3_Condition() : Oli_Mark_Ok());
            if (fails) {
                Set_EC3_1_8_Condition(1);
                if (message)
                    PrintMessage("%sNA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm", label, a,
                                 Compare_Sign_Alt((float)a, (float)a_min), a_min);
            }
        }
        if (t_min > 0.001 && !hollow) {
            const double a_max = 0.7 * t_min;
            const int fails = a > a_max + 0.001;
            if ((a > a_max + 0.1 || detail) && file)
                Para_Printf(file, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm%s  %s\n",
                            Print_Line_Prefix, label, a, Compare_Sign((float)a, (float)a_max), TIMES, a_max,
                            fails ? " (Schweisstechnik, s. DIN 18800)" : "", fails ? Oli_Mark_Note() : Oli_Mark_Ok());
        }
    }
    if (skip_lower) return;
    const double a_min = 3;
    const int fails = a < 2.999;
    if ((fails || detail) && file)
        Para_Printf(file, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm  %s\n", Print_Line_Prefix, label, a,
                    Compare_Sign_Alt((float)a, (float)a_min), a_min, fails ? Oli_Mark_EC3_Condition() : Oli_Mark_Ok());
    if (fails) {
        Set_EC3_1_8_Condition(1);
        if (message)
            PrintMessage("%sNahtdicke a = %.1lf mm %s amin = %.0lf mm", label, a,
                         Compare_Sign_Alt((float)a, (float)a_min), a_min);
    }
}

// Partial-penetration butt weld: the throat may not exceed the plate depth
// less the unwelded root (half of it for a weld from both sides).
int Check_Butt_Throat(const Weld_Record* weld, double t_1, double t_2, int side, FILE* file, int message,
                      const char* label, int detail)
{
    const double a = weld->a;
    if (a < 0.1) {
        if (file) Para_Printf(file, "%s%sNahtdicke a = 0  ê  kein Check\n", Print_Line_Prefix, label);
        return 0;
    }
    const double theta = weld->opening_angle;
    const double t_s = side == WELD_RIGHT ? Inclined_Depth(t_2, 90 - theta) : Inclined_Depth(t_2, theta);
    const double t = std::max(t_1, t_s);
    if (t <= 2.499) return 0;
    const int two_sided = side == WELD_TWO_SIDED;
    auto root = [two_sided](double thickness) {
        if (!two_sided) return 0.2 * thickness;
        return thickness <= 15 ? 3.0 : 0.2 * thickness;
    };
    double T = t, dt = 0;
    if (theta < 0.1 && t_1 > 2.499 && t_1 - root(t_1) < t) T = t_1 - root(t_1), dt = root(t_1);
    if (t_s > 2.499 && t_s - root(t_s) < T) T = t_s - root(t_s), dt = root(t_s);
    const double limit = two_sided ? T / 2 : T;
    const int fails = a > limit + 0.001;
    if ((fails || detail) && file) {
        const char* format = two_sided ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm  %s\n"
                                       : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm  %s\n";
        Para_Printf(file, format, Print_Line_Prefix, label, a, Compare_Sign((float)a, (float)limit), limit, T + dt, dt,
                    fails ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
    }
    if (!fails) return 0;
    if (message) {
        if (two_sided)
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n",
                         a, limit, T + dt, dt);
        else
            PrintMessage("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf mm, út = %.1lf mm\n",
                         a, limit, T + dt, dt);
    }
    return 1;
}

}  // namespace

double Weld_Effective_Length(const Weld_Record* weld, FILE* file)
{
    if (!weld) return 0;
    double l_eff = 0;
    switch (weld->kind) {
    case WELD_SLOT:
        l_eff = 2 * (weld->l - weld->d);
        if (file)
            Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", Print_Line_Prefix, TIMES, l_eff);
        return l_eff;
    case WELD_PLUG:
        l_eff = weld->l;
        if (file) Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", Print_Line_Prefix, l_eff);
        return l_eff;
    default:
        break;
    }
    if (weld->l_w <= 0.001) return 0;
    if (weld->kind == WELD_FILLET && !weld->full_length) {
        // End craters: one throat at each end of the weld is not effective.
        l_eff = weld->l_w - 2 * weld->a;
        if (file)
            Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", Print_Line_Prefix, TIMES,
                        l_eff);
    } else {
        l_eff = weld->l_w;
        if (file) Para_Printf(file, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", Print_Line_Prefix, l_eff);
    }
    return l_eff;
}

int Weld_Check_Effective_Length(int kind, int full_penetration, double a, double l_eff, FILE* file,
                                const char* label, int detail)
{
    if (!(kind == WELD_FILLET || (kind == WELD_BUTT && !full_penetration))) return 0;
    if (l_eff < 0.001) return 0;
    if (!label) label = "";
    const int too_short = l_eff < 30;
    if (file && (detail || too_short)) {
        Para_Printf(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm", Print_Line_Prefix, label, l_eff,
                    Compare_Sign_Alt((float)l_eff, 30.0f));
        if (too_short)
            Para_Printf(file, "  ê  statisch nicht wirksam %s", Oli_Mark_Note());
        else
            Para_Printf(file, "  %s", Oli_Mark_Ok());
        Para_Printf(file, "\n");
    }
    // EN 1993-1-8 4.5.2(2): not less than 30 mm or 6 times the throat.
    const int below_6a = l_eff < 6 * a;
    if (file && (detail || below_6a)) {
        Para_Printf(file, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm", Print_Line_Prefix, label,
                    l_eff, Compare_Sign_Alt((float)l_eff, (float)(6 * a)), TIMES, 6 * a);
        if (below_6a)
            Para_Printf(file, "  ê  statisch nicht wirksam %s\n", Oli_Mark_Note());
        else
            Para_Printf(file, "  %s\n", Oli_Mark_Ok());
    }
    return too_short || below_6a;
}

int Weld_Check_Throat_Limits(Weld_Record* weld, double t_1, double t_2, int side, int hollow_section,
                             FILE* file, int message, const char* label, int detail)
{
    if (!weld) return 0;
    if (!label) label = "";
    if (weld->kind == WELD_BUTT && weld->full_penetration) return 0;
    if (weld->kind == WELD_SLOT || weld->kind == WELD_PLUG ||
        (weld->kind == WELD_FILLET && weld->opening_angle < 0.1))
        weld->opening_angle = 90;
    int result = 0;
    if (!hollow_section) {
        result |= Check_Plate_Thickness(t_1, 1, file, message, label, detail);
        result |= Check_Plate_Thickness(t_2, 2, file, message, label, detail);
    } else {
        const double t[2] = {t_1, t_2};
        for (int i = 0; i < 2; ++i)
            if (t[i] > 2.499 && t[i] < 3.999 && file && detail)
                Para_Printf(file, "%s%sHohlprofil: Blechdicke t╬\\%d╬r = %.1lf mm %s 2.5 mm  %s\n", Print_Line_Prefix,
                            label, i + 1, t[i], Compare_Sign_Alt((float)t[i], 2.5f), Oli_Mark_Ok());
        side = WELD_LEFT;
    }
    if (weld->kind == WELD_FILLET && weld->a >= 0.1)
        Check_Fillet_Throat(weld, t_1, t_2, hollow_section, file, message, label, detail);
    if (weld->kind == WELD_BUTT && !weld->full_penetration)
        result |= Check_Butt_Throat(weld, t_1, t_2, side, file, message, label, detail);
    if (weld->kind == WELD_SLOT && !(weld->l > weld->d + 0.001)) {
        if (file) Para_Printf(file, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", Print_Line_Prefix, label, weld->l);
        result = 1;
    }
    if (weld->kind == WELD_PLUG) {
        if (weld->l < weld->d) {
            if (file)
                Para_Printf(file, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n", Print_Line_Prefix,
                            label, weld->l);
            weld->l = weld->d;
        } else if (file && detail) {
            Para_Printf(file, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n", Print_Line_Prefix, label,
                        weld->l, Oli_Mark_Ok());
        }
    }
    return result;
}

int Weld_Joint_Check_Input(Weld_Joint* joint, FILE* file, int message, int detail)
{
    if (!joint) return 1;
    Weld_Record* weld = &joint->weld;
    const double a_kept = weld->a;
    const double t_1 = joint->plate1.t, t_2 = joint->plate2.t;
    if (weld->kind == WELD_SLOT || weld->kind == WELD_PLUG) joint->side = WELD_LEFT;
    const int two_sided = joint->side == WELD_TWO_SIDED;

    if (weld->kind == WELD_FILLET && weld->e > 0.1 && !joint->packing_plate) {
        // The penetration counts only as far as the fusion faces reach.
        const double half_alpha = weld->opening_angle / 2 * DEG;
        auto limit = [weld](double bound) {
            if (bound > 0.1 && weld->e > bound) weld->e = bound;
        };
        if (cos(half_alpha) > 1e-9) limit(weld->a / (2 * cos(half_alpha)));
        if (two_sided) {
            const double g = t_2 <= 15 ? t_2 - 3 : 0.8 * t_2;
            if (g > 0.2) limit(g / 2);
            if (sin(half_alpha) > 1e-9) limit(weld->a / (2 * sin(half_alpha)));
        }
    }

    if (weld->kind == WELD_BUTT && weld->full_penetration) {
        if (weld->opening_angle < 0.001) {
            weld->a = std::min(t_1, t_2);
            if (file && detail)
                Para_Printf(file, "%swirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = %.1lf mm\n", Print_Line_Prefix,
                            weld->a);
        } else {
            weld->a = two_sided ? t_2 / 2 : t_2;
            if (file && detail)
                Para_Printf(file, "%swirksame Nahtdicke a = t╬\\2╬r = %.1lf mm\n", Print_Line_Prefix, weld->a);
        }
    }

    if (!(joint->options & WELD_OPT_RULES_ONLY)) {
        int side = joint->side;
        const int partial = weld->kind == WELD_FILLET || (weld->kind == WELD_BUTT && !weld->full_penetration);
        if (side != WELD_TWO_SIDED && partial && joint->force_input == WELD_INPUT_PLATE &&
            !(joint->options & WELD_OPT_ECCENTRIC))
            side = WELD_TWO_SIDED;
        if (Weld_Check_Throat_Limits(weld, t_1, t_2, side, 0, file, message, "", detail)) {
            weld->a = a_kept;
            return 1;
        }
        int plates = Plate_Check(&joint->plate1, file, message, 0x41, "Blech 1: ");
        plates |= Plate_Check(&joint->plate2, file, message, 0x41, "Blech 2: ");
        if (plates) {
            weld->a = a_kept;
            return 1;
        }
    }

    int invalid = 0;
    if (weld->kind == WELD_SLOT) {
        // EN 1993-1-8 4.3.5(4): slot width at least four times the plate.
        const double d_req = 4 * t_1;
        const int fails = weld->d < d_req - 0.001;
        if ((fails || detail) && file)
            Para_Printf(file, "%sLochdurchmesser d = %.1lf mm %s 4%st = %.1lf mm  %s\n", Print_Line_Prefix, weld->d,
                        Compare_Sign_Alt((float)weld->d, (float)d_req), TIMES, d_req,
                        fails ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
        if (fails) {
            if (message) PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", weld->d, d_req);
            invalid = 1;
        }
    }
    if (weld->kind == WELD_PLUG) {
        // EN 1993-1-8 4.3.5(4): hole at least 8 mm wider than the plate.
        const double d_req = t_1 + 8;
        const int fails = weld->d < d_req - 0.001;
        if ((fails || detail) && file)
            Para_Printf(file, "%sLochdurchmesser d = %.1lf mm %s 8 mm + t = %.1lf mm  %s\n", Print_Line_Prefix,
                        weld->d, Compare_Sign_Alt((float)weld->d, (float)d_req), d_req,
                        fails ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
        if (fails) {
            if (message) PrintMessage("Lochdurchmesser d = %.1lf mm < erf d = %.1lf mm", weld->d, d_req);
            invalid = 1;
        }
        // Thickness of the plug: the plate itself up to 16 mm, then at least
        // 16 mm, and from 32 mm at least half the plate.
        const double t = t_1, a = weld->a;
        if (t <= 16) {
            const int differs = fabs(a - t) > 0.001;
            if ((differs || detail) && file)
                Para_Printf(file, "%sDicke der Lochschweißung für t ¾ 16 mm:  a = %.1lf mm %s t = %.1lf mm  %s\n",
                            Print_Line_Prefix, a, differs ? "!=" : "=", t, differs ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
            if (differs) {
                if (message) PrintMessage("Dicke der Lochschweißung a = %.1lf mm != erf a = %.1lf mm", a, t);
                invalid = 1;
            }
        } else {
            const double a_req = t < 32 ? 16 : t / 2;
            const int fails_a = a < a_req - 0.001;
            if ((fails_a || detail) && file) {
                if (t < 32)
                    Para_Printf(file, "%sDicke der Lochschweißung für t > 16 mm:  a = %.1lf mm %s %.1lf mm  %s\n",
                                Print_Line_Prefix, a, Compare_Sign_Alt((float)a, (float)a_req), a_req,
                                a_req > a ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
                else
                    Para_Printf(file, "%sDicke der Lochschweißung für t > 32 mm:  a = %.1lf mm %s t/2 = %.1lf mm  %s\n",
                                Print_Line_Prefix, a, Compare_Sign_Alt((float)a, (float)a_req), a_req,
                                a_req > a ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
            }
            if (fails_a) {
                if (message) PrintMessage("Dicke der Lochschweißung a = %.1lf mm < erf a = %.1lf mm", a, a_req);
                invalid = 1;
            }
        }
    }
    if ((weld->kind == WELD_SLOT || weld->kind == WELD_PLUG) && file &&
        (fabs(joint->N_Ed) > 0.001 || fabs(joint->M_p_Ed) > 0.001 || fabs(joint->M_s_Ed) > 0.001)) {
        Para_Printf(file, weld->kind == WELD_SLOT ? "%sSchlitznähte können nur Schubkräfte V╬\\Ed╬r übertragen"
                                                  : "%sEine Lochschweißung kann nur Schubkräfte V╬\\Ed╬r übertragen",
                    Print_Line_Prefix);
        Para_Printf(file, ",  N╬\\Ed╬r und M╬\\Ed╬r werden ignoriert\n");
    }

    joint->l_eff = Weld_Effective_Length(weld, detail ? file : nullptr);
    if (weld->kind == WELD_FILLET && !(joint->options & WELD_OPT_RULES_ONLY))
        Weld_Check_Effective_Length(WELD_FILLET, weld->full_penetration, weld->a, joint->l_eff, file, "", detail);
    if (invalid && file)
        Para_Printf(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                    Print_Line_Prefix, Oli_Mark_Error());
    weld->a = a_kept;
    return invalid;
}
