// weldprint.cpp - the print-list description of a weld connection.
// Units of the lines: forces N * 0.001 = kN, moments N m * 0.001 = kNm,
// forces per length N/m * 1e-5 = kN/cm, force per length times a length in mm
// N/m * mm * 1e-6 = kN. Indices "s" mark the direction perpendicular to the
// weld axis, "p" the direction parallel to it.
#include "connections/weldprint.h"
#include "connections/profweld.h"
#include "connections/weldforce.h"
#include "connections/weldrule.h"
#include "lib/ctools_num.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/plate.h"

#include <cmath>
#include <cstring>

static const double INDENT_STEP = 0.3;
// The line prefix of every line.
static const char* const PREFIX = "";
static const char* const IDX_S = "s";
static const char* const IDX_P = "p";

static void _Indent(double step) { Para_SetIndent(Para_GetIndent() + step); }

const char* Weld_Angle_Text(double angle)
{
    static char texts[4][32];
    static int next = 0;
    char* text = texts[next];
    next = (next + 1) % 4;
    int digits = 0;
    for (double scale = 1.0; digits < 3 && std::fabs(std::round(angle * scale) / scale - angle) >= 1e-9;
         scale *= 10.0)
        digits++;
    snprintf(text, sizeof texts[0], "%.*f", digits, angle);
    return text;
}

// The kind part of a slot or plug weld: its name, the diameter and, when
// given, the length of the slot or hole.
static void _Print_Hole_Kind(FILE* print, const char* name, const char* hole, const Weld_Record& w)
{
    Para_Printf(print, "%s%s", PREFIX, name);
    Para_Printf(print, ", %sdurchmesser d = %.1lf mm", hole, w.d);
    if (w.l > 0.001) Para_Printf(print, ", %slänge l = %.1lf mm", hole, w.l);
}

// The kind of the weld ("Kehlnaht, beidseitig", "Stumpfnaht (durchgeschweißt)",
// a slot or plug with its hole), and the comma before the throat.
static void _Print_Weld_Kind(FILE* print, const Weld_Record& w, int side, int mode_1)
{
    const char* side_words = side == WELD_TWO_SIDED ? ", beidseitig" : ", einseitig";
    switch (w.kind) {
    case WELD_FILLET:
        Para_Printf(print, "%sKehlnaht", PREFIX);
        if (mode_1 == 0 && side >= 0) Para_Printf(print, "%s", side_words);
        break;
    case WELD_SLOT: _Print_Hole_Kind(print, "Schlitznaht", "Schlitz", w); break;
    case WELD_BUTT:
        Para_Printf(print, "%sStumpfnaht (", PREFIX);
        if (!w.full_penetration) Para_Printf(print, "nicht ");
        Para_Printf(print, "durchgeschweißt");
        if (mode_1 == 0 && !w.full_penetration && side >= 0) Para_Printf(print, "%s", side_words);
        Para_Printf(print, ")");
        break;
    case WELD_PLUG: _Print_Hole_Kind(print, "Lochschweißung", "Loch", w); break;
    default: Para_Printf(print, "%s", PREFIX); break;
    }
    if (!(w.kind == WELD_BUTT && w.full_penetration)) Para_Printf(print, ", ");
}

// Length and opening angle of a fillet or butt weld, closing the line. The
// angle is the one the weld is verified at (Weld_Fusion_Angle, Weld_Oblique):
// a butt weld without angle is a butt joint ("Stoß"); a fillet weld without
// one is a T-joint at 90°, which the line says with the file's angle beside
// it; an oblique weld's angle, and a two-sided one's supplement.
static void _Print_Length_And_Angle(FILE* print, const Weld_Record& w, int side, int mode_1)
{
    const bool fillet = w.kind == WELD_FILLET, butt = w.kind == WELD_BUTT;
    if (fillet || butt) {
        const bool full_length_line = fillet && w.l_w > 0.1 && w.full_length;
        if (w.l_w > 0.1) {
            Para_Printf(print, ", Nahtlänge l╬\\w╬r = %.1lf mm", w.l_w);
            if (fillet && w.full_length) Para_Printf(print, " (voll ausgeführt)");
        }
        // The separator of the angle part: a line of its own after a long one.
        const bool own_line = full_length_line || (butt && !w.full_penetration);
        if (butt && Weld_Without_Angle(&w)) {
            Para_Printf(print, ", Stoß");
        } else if (fillet && Weld_Without_Angle(&w)) {
            Para_Printf(print, own_line ? ",\n%s" : ", ", PREFIX);
            Para_Printf(print, "T-Stoß, Öffnungswinkel ┌ = %s°  ╬S(Datei: %g°)╬r", Weld_Angle_Text(Weld_Fusion_Angle(&w)),
                        w.opening_angle);
        } else if (Weld_Oblique(&w)) {
            const double alpha = Weld_Fusion_Angle(&w);
            Para_Printf(print, own_line ? ",\n%s" : ", ", PREFIX);
            Para_Printf(print, "Öffnungswinkel ┌ = %s°", Weld_Angle_Text(alpha));
            if (mode_1 == 0 && side == WELD_TWO_SIDED) Para_Printf(print, " / %s°", Weld_Angle_Text(180.0 - alpha));
        }
    }
    Para_Printf(print, "\n");
}

// The throats at the contact points of a fillet weld with penetration e, at
// the angle the weld is verified at (Weld_Fusion_Angle: 90° without one):
// a' = a - e cos(α/2) on the left, a'' = a - e cos((180° - α)/2) on the right.
static void _Print_Contact_Throats(FILE* print, const Weld_Record& w, int side)
{
    const double alpha = Weld_Fusion_Angle(&w);
    Para_Printf(print, "%sEinbrandtiefe e = %.1lf mm  ê  Nahtdicke im Kontaktpunkt", PREFIX, w.e);
    const double a_1 = w.a - w.e * std::cos(alpha / 2.0 * PI / 180.0);
    const double a_2 = w.a - w.e * std::cos((180.0 - alpha) / 2.0 * PI / 180.0);
    const int oblique = Weld_Oblique(&w);
    if (!oblique || side == WELD_TWO_SIDED || side == WELD_LEFT) Para_Printf(print, " a' = %.1lf mm", a_1);
    if (oblique && side == WELD_TWO_SIDED) {
        Para_Printf(print, " (links), ");
        Para_Printf(print, " a'' = %.1lf mm", a_2);
        Para_Printf(print, " (rechts)");
    } else if (oblique && side == WELD_RIGHT) {
        Para_Printf(print, " a'' = %.1lf mm", a_2);
    }
    Para_Printf(print, "\n");
}

void Print_Weld_Description(const Weld_Record* weld, int side, int packing_plate, FILE* print,
                            int mode)
{
    if (!weld || !print) return;
    const Weld_Record& w = *weld;
    const int mode_1 = mode & ~2;
    const bool fillet = w.kind == WELD_FILLET;
    if (mode == 0 || mode == 2 || mode == 3)
        _Print_Weld_Kind(print, w, side, mode_1);
    else
        Para_Printf(print, "%s", PREFIX);
    if (w.kind == WELD_PLUG) {
        Para_Printf(print, "Dicke der Lochschweißung a = %s mm", Weld_Throat_Text(w.a));
    } else if (!(w.kind == WELD_BUTT && w.full_penetration)) {
        if (fillet && w.e > 0.1) Para_Printf(print, "wirks. ");
        Para_Printf(print, "Nahtdicke a = %s mm", Weld_Throat_Text(w.a));
    }
    _Print_Length_And_Angle(print, w, side, mode_1);
    if (fillet && w.e > 0.1 && !packing_plate) _Print_Contact_Throats(print, w, side);
}

void Print_Weld_Line(const Weld_Record* weld, int side, int packing_plate, FILE* print, int mode)
{
    if (!print || !weld) return;
    if (mode == 1 && weld->kind != WELD_FILLET) return;
    if ((mode == 2 || mode == 3) && weld->kind != WELD_FILLET && weld->kind != WELD_BUTT) return;
    Print_Weld_Description(weld, side, packing_plate, print, mode);
}

// A design value as the list shows it, in kN, kNm, kN/cm or N/mm²: two
// decimals, or three significant digits below 0.1 in magnitude, so that a
// value read 1000 times too small does not print as 0.00 (16 texts in turn).
static const char* _Value_Text(double value)
{
    if (value == 0.0 || std::fabs(value) >= 0.0995 || !std::isfinite(value)) return Oli_Force_Text(Weld_Hundredths(value));
    static char texts[16][32];
    static int next = 0;
    char* text = texts[next];
    next = (next + 1) % 16;
    snprintf(text, sizeof texts[0], "%.3g", value);
    return text;
}

void Print_Given_Value(FILE* print, const char* text, double value, double scale, const char* unit,
                       const char* file_unit)
{
    Para_Printf(print, "%s%s = %s %s", PREFIX, text, _Value_Text(value * scale), unit);
    if (file_unit) Para_Printf(print, "  ╬S(Datei: %.10g %s)╬r", value, Oli_Typed_Text(file_unit).c_str());
    Para_Printf(print, "\n");
}

static void _Print_Plate_Forces(const Weld_Joint& j, FILE* print, const char* total)
{
    Para_Printf(print, "%sBemessungsschnittgrößen im Anschlussblech 2", PREFIX);
    Para_Printf(print, "%s\n", total);
    _Indent(INDENT_STEP);
    if (std::fabs(j.N_Ed) > 0.001) Print_Given_Value(print, "Normalkraft  N╬\\Ed╬r", j.N_Ed, 0.001, "kN", "N");
    if (std::fabs(j.M_p_Ed) > 0.001)
        Print_Given_Value(print, "Biegemoment parallel zur Nahtachse  M╬\\p,Ed╬r", j.M_p_Ed, 0.001, "kNm", "N·m");
    if (std::fabs(j.M_s_Ed) > 0.001)
        Print_Given_Value(print, "Biegemoment senkrecht zur Nahtachse  M╬\\s,Ed╬r", j.M_s_Ed, 0.001, "kNm", "N·m");
    if (std::fabs(j.V_p_Ed) > 0.001)
        Print_Given_Value(print, "Querkraft parallel zur Nahtachse  V╬\\p,Ed╬r", j.V_p_Ed, 0.001, "kN", "N");
    if (std::fabs(j.V_s_Ed) > 0.001)
        Print_Given_Value(print, "Querkraft senkrecht zur Nahtachse  V╬\\s,Ed╬r", j.V_s_Ed, 0.001, "kN", "N");
    if ((j.side == WELD_LEFT || j.side == WELD_RIGHT) &&
        (std::fabs(j.N_Ed) > 0.001 || std::fabs(j.M_p_Ed) > 0.001)) {
        if (j.options & WELD_OPT_ECCENTRIC)
            Para_Printf(print,
                        "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer "
                        "Belastung werden berücksichtigt\n",
                        PREFIX, j.side == WELD_LEFT ? "links" : "rechts");
        else
            Para_Printf(print, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n",
                        PREFIX, j.side == WELD_LEFT ? "linke" : "rechte");
    }
    _Indent(-INDENT_STEP);
}

// The forces per length of the weld as the file gives them: per length, in
// kN/cm (they were written as the force over l_eff in kN, which hid a value
// in the wrong unit behind a plausible force).
static void _Print_Weld_Forces(const Weld_Joint& j, FILE* print, const char* total)
{
    if (j.options & WELD_OPT_DIRECTIONAL) {
        Para_Printf(print, "%sBemessungskräfte in der Schweißnaht", PREFIX);
        Para_Printf(print, "%s\n", total);
        _Indent(INDENT_STEP);
        if (std::fabs(j.F_Ed_sigma_perp) > 0.001)
            Print_Given_Value(print, "senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r)", j.F_Ed_sigma_perp, 1e-5, "kN/cm",
                         "N/m");
        if (std::fabs(j.F_Ed_tau_perp) > 0.001)
            Print_Given_Value(print, "senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\s╬r)",
                         j.F_Ed_tau_perp, 1e-5, "kN/cm", "N/m");
        if (std::fabs(j.F_Ed_tau_par) > 0.001)
            Print_Given_Value(print, "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r)",
                         j.F_Ed_tau_par, 1e-5, "kN/cm", "N/m");
        _Indent(-INDENT_STEP);
    } else {
        Para_Printf(print, "%sBemessungskraft in der Schweißnaht", PREFIX);
        Para_Printf(print, "%s", total);
        if (std::fabs(j.F_w_Ed) > 0.001)
            Para_Printf(print, "  F╬\\w,Ed╬r = %s kN/cm  ╬S(Datei: %.10g N/m)╬r", _Value_Text(j.F_w_Ed * 1e-5), j.F_w_Ed);
        Para_Printf(print, "\n");
        // The components, which the simplified method combines to F_w,Ed.
        _Indent(INDENT_STEP);
        if (std::fabs(j.F_Ed_sigma_perp) > 0.001)
            Print_Given_Value(print, "F╬\\Ed╬r(╠╬\\s╬r)", j.F_Ed_sigma_perp, 1e-5, "kN/cm", "N/m");
        if (std::fabs(j.F_Ed_tau_perp) > 0.001)
            Print_Given_Value(print, "F╬\\Ed╬r(Í╬\\s╬r)", j.F_Ed_tau_perp, 1e-5, "kN/cm", "N/m");
        if (std::fabs(j.F_Ed_tau_par) > 0.001)
            Print_Given_Value(print, "F╬\\Ed╬r(Í╬\\p╬r)", j.F_Ed_tau_par, 1e-5, "kN/cm", "N/m");
        _Indent(-INDENT_STEP);
    }
}

// The stresses as the file gives them, compression too (a negative σ⊥ was
// left out of the list while the check took it).
static void _Print_Weld_Stresses(const Weld_Joint& j, FILE* print, const char* total)
{
    if (j.options & WELD_OPT_DIRECTIONAL) {
        Para_Printf(print, "%sBemessungsspannungen in der Schweißnaht", PREFIX);
        Para_Printf(print, "%s\n", total);
        _Indent(INDENT_STEP);
        if (std::fabs(j.sigma_perp) > 0.001)
            Print_Given_Value(print, "senkrecht zur Schweißnahtebene  ╠╬\\s,Ed╬r", j.sigma_perp, 1.0, "N/mm²", nullptr);
        if (std::fabs(j.tau_perp) > 0.001)
            Print_Given_Value(print, "senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\s,Ed╬r", j.tau_perp,
                         1.0, "N/mm²", nullptr);
        if (std::fabs(j.tau_par) > 0.001)
            Print_Given_Value(print, "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\p,Ed╬r", j.tau_par,
                         1.0, "N/mm²", nullptr);
        _Indent(-INDENT_STEP);
    } else if (std::fabs(j.sigma_w_Ed) > 0.001 || std::fabs(j.sigma_perp) > 0.001 || std::fabs(j.tau_perp) > 0.001 ||
               std::fabs(j.tau_par) > 0.001) {
        Para_Printf(print, "%sBemessungsspannung in der Schweißnaht", PREFIX);
        Para_Printf(print, "%s", total);
        if (std::fabs(j.sigma_w_Ed) > 0.001) Para_Printf(print, "  ╠╬\\w,Ed╬r = %s N/mm²", _Value_Text(j.sigma_w_Ed));
        Para_Printf(print, "\n");
        _Indent(INDENT_STEP);
        if (std::fabs(j.sigma_perp) > 0.001) Print_Given_Value(print, "╠╬\\s╬r", j.sigma_perp, 1.0, "N/mm²", nullptr);
        if (std::fabs(j.tau_perp) > 0.001) Print_Given_Value(print, "Í╬\\s╬r", j.tau_perp, 1.0, "N/mm²", nullptr);
        if (std::fabs(j.tau_par) > 0.001) Print_Given_Value(print, "Í╬\\p╬r", j.tau_par, 1.0, "N/mm²", nullptr);
        _Indent(-INDENT_STEP);
    }
}

// The fields the force input does not read that hold a value, each with its
// value as the file holds it: a stored block keeps the results of its last
// check there, and a force typed into one of them shows as not read (alone,
// it leaves the joint not verified, Weld_Unread_Force_of).
static void _Print_Unread_Fields(const Weld_Joint& j, FILE* print)
{
    Weld_Force_Field fields[WELD_FORCE_FIELDS];
    const int n = Weld_Unread_Fields(&j, fields);
    if (n == 0) return;
    Para_Printf(print, "%snicht gelesen (die Krafteingabe %d, %s, liest diese Werte der Datei nicht):\n", PREFIX,
                j.force_input, Weld_Force_Input_Name(j.force_input));
    _Indent(INDENT_STEP);
    for (int i = 0; i < n; ++i)
        Print_Given_Value(print, fields[i].symbol, fields[i].value, fields[i].scale, fields[i].unit,
                          fields[i].file_unit);
    _Indent(-INDENT_STEP);
}

void Print_Weld_Connection(const Weld_Joint* joint, FILE* print, int with_parameters)
{
    if (!joint || !print) return;
    const Weld_Joint& j = *joint;
    const Weld_Record& w = j.weld;
    int plate_flags = j.material_by_thickness ? PLATE_THICKNESS : (PLATE_THICKNESS | 0x03);
    Para_Printf(print, "%s╬HVerbindungsmittel\n", PREFIX);
    _Indent(INDENT_STEP);
    Print_Weld_Description(&w, j.side, j.packing_plate, print, WELD_PRINT_FULL);
    _Indent(-INDENT_STEP);

    if (w.kind == WELD_SLOT || w.kind == WELD_PLUG) {
        Para_Printf(print, "%s╬HAnschlussblech\n", PREFIX);
        _Indent(INDENT_STEP);
        Para_Printf(print, "%sBlech 1 mit ", PREFIX);
        Plate_Print(&j.plate1, print, plate_flags, with_parameters, "");
    } else {
        Para_Printf(print, "%s╬HAnschlussbleche\n", PREFIX);
        _Indent(INDENT_STEP);
        Para_Printf(print, "%sBlech 1 mit ", PREFIX);
        Plate_Print(&j.plate1, print, plate_flags, with_parameters, "1");
        Para_Printf(print, "%sBlech 2 mit ", PREFIX);
        Plate_Print(&j.plate2, print, plate_flags, with_parameters, "2");
        if (w.kind == WELD_FILLET && j.packing_plate) {
            Para_Printf(print, "%sFutterblech mit ", PREFIX);
            Para_Printf(print, "Dicke t╬\\p╬r = %.1lf mm\n", j.t_p);
        }
    }
    if (j.material_by_thickness)
        Material_Print_by_Thickness(&j.plate1.material, print, 2, with_parameters, "");
    _Indent(-INDENT_STEP);

    if (!j.verify) return;
    Para_Printf(print, "%s╬HNachweise\n", PREFIX);
    _Indent(INDENT_STEP);
    if (w.kind != WELD_PLUG) {
        if (j.options & WELD_OPT_DIRECTIONAL)
            Para_Printf(print, "%srichtungsbezogenes Verfahren\n", PREFIX);
        else
            Para_Printf(print, "%svereinfachtes Verfahren\n", PREFIX);
    }
    const char* total = j.side == WELD_TWO_SIDED ? " (gesamt)" : "";
    switch (j.force_input) {
    case WELD_INPUT_PLATE: _Print_Plate_Forces(j, print, total); break;
    case WELD_INPUT_FORCES: _Print_Weld_Forces(j, print, total); break;
    case WELD_INPUT_STRESSES: _Print_Weld_Stresses(j, print, total); break;
    default: break;
    }
    _Print_Unread_Fields(j, print);
    _Indent(-INDENT_STEP);
}

void Print_Profile_Weld_Given_Forces(const Profile_Weld_Connection* connection, FILE* print)
{
    if (!connection || !print) return;
    const Profile_Weld_Connection& c = *connection;
    const struct {
        const char* text;
        double      value;
        int         moment;
    } forces[] = {{"Normalkraft  N╬\\Ed╬r", c.N, 0},          {"Biegemoment  M╬\\y,Ed╬r", c.M_y, 1},
                  {"Biegemoment  M╬\\z,Ed╬r", c.M_z, 1},      {"Querkraft  V╬\\y,Ed╬r", c.V_y, 0},
                  {"Querkraft  V╬\\z,Ed╬r", c.V_z, 0},        {"Torsionsmoment  M╬\\x,Ed╬r", c.M_x, 1}};
    Para_Printf(print, "%sBemessungsschnittgrößen im Schwerpunkt des Profils", PREFIX);
    int given = 0;
    for (const auto& f : forces) given += std::fabs(f.value) > 0.001;
    Para_Printf(print, given ? "\n" : ": keine\n");
    _Indent(INDENT_STEP);
    for (const auto& f : forces)
        if (std::fabs(f.value) > 0.001)
            Print_Given_Value(print, f.text, f.value, f.moment ? 1e-6 : 0.001, f.moment ? "kNm" : "kN",
                              f.moment ? "N·mm" : "N");
    _Indent(-INDENT_STEP);
}

void Print_Connection_Verdict(FILE* file, int failed, int unchecked)
{
    const char* verdict = unchecked ? Oli_Verdict_Not_Checked() : failed ? Oli_Verdict_Failed() : Oli_Verdict_Ok();
    Para_Printf(file, "%s╬B%s\n", Print_Line_Prefix, verdict);
}

// The annex whose partial factors the check takes, one line of the list:
// its name with γ_M0 and γ_M2; where the annex chosen could not be loaded,
// that the recommended values of the Eurocode apply. gamma_M2 > 0 is the
// factor of a profile weld file, which takes its own.
void Print_Weld_Annex_Line(FILE* out, double gamma_M2_given)
{
    double factors[9] = {};
    GammaM_from_NAD(GAMMAM_SOURCE_EC3, factors);
    const char* p = Print_Line_Prefix;
    const char* in_force = NAD_Get_Name();
    const char* chosen = NAD_Get_Active_Name();
    if (chosen && strcmp(chosen, in_force) != 0)
        Para_Printf(out, "%sNationaler Anhang \"%s\" nicht geladen: es gelten die empfohlenen Werte (%s)", p,
                    Oli_Typed_Text(chosen).c_str(), Oli_Typed_Text(NAD_Get_Display_Name()).c_str());
    else
        Para_Printf(out, "%sNationaler Anhang: %s", p, Oli_Typed_Text(NAD_Get_Display_Name()).c_str());
    Para_Printf(out, ",  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf", factors[0], factors[2]);
    if (gamma_M2_given > 0.0) Para_Printf(out, " (die Datei gibt └╬\\M2╬r = %.2lf vor)", gamma_M2_given);
    Para_Printf(out, "\n");
    // The annex's file lacks sections: their recommended values apply, as the
    // list of a position says too.
    NAD_Print_Missing_Sections_Note(out);
    NAD_Print_Unlisted_Annexes_Note(out);
}
