// The weld connection paragraph: the description line of each kind of weld
// with its side words, lengths and opening angle, the throats at the contact
// points of a fillet weld with penetration (a - e cos(alpha/2)), the plates,
// and the design forces and stresses in their units (N -> kN, N m -> kNm,
// N/m -> kN/cm, N/m * mm -> kN).
#include "connections/weldprint.h"

#include "ktools/koliwrt.h"
#include "profile/material.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kxprofile::Paragraph_Text;

class WeldPrint : public kxprofile::PrintTest {
protected:
    std::string Describe(const Weld_Record& w, int side, int packing = 0, int mode = 0)
    {
        FILE* f = tmpfile();
        Para_Reset();
        Print_Weld_Description(&w, side, packing, f, mode);
        std::string t = Paragraph_Text(f);
        fclose(f);
        return t;
    }
};

Weld_Record Weld(int kind, double a, double l_w, double angle)
{
    Weld_Record w;
    Weld_Init(&w);
    w.kind = kind;
    w.a = a;
    w.l_w = l_w;
    w.opening_angle = angle;
    return w;
}

TEST_F(WeldPrint, DescriptionLinesOfEachKind)
{
    Weld_Record fillet = Weld(WELD_FILLET, 5, 200, 90);
    fillet.full_length = 1;
    Weld_Record oblique = fillet;
    oblique.opening_angle = 60;
    Weld_Record butt = Weld(WELD_BUTT, 4, 0, 90);
    Weld_Record butt_through = Weld(WELD_BUTT, 10, 150, 90);
    butt_through.full_penetration = 1;
    Weld_Record slot = Weld(WELD_SLOT, 6, 0, 90);
    slot.d = 20, slot.l = 60;
    Weld_Record plug = Weld(WELD_PLUG, 8, 0, 90);
    plug.d = 22;
    Weld_Record joint = Weld(WELD_FILLET, 4, 120, 0.05);
    Weld_Record butt_oblique = Weld(WELD_BUTT, 4, 100, 45);
    Weld_Record butt_square = Weld(WELD_BUTT, 4, 0, 0);
    struct Case {
        const Weld_Record* weld;
        int side, mode;
        const char* want;
    } cases[] = {
        {&fillet, 0, 0,
         "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm"
         " (voll ausgeführt)\n"},
        {&oblique, 0, 0,
         "Kehlnaht, beidseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm"
         " (voll ausgeführt),\nÖffnungswinkel ┌ = 60° / 120°\n"},
        // One-sided: no supplementary angle; mode 3 (bit 0 set once bit 1 is
        // cleared) drops the side words and the supplementary angle.
        {&oblique, 1, 0,
         "Kehlnaht, einseitig, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm"
         " (voll ausgeführt),\nÖffnungswinkel ┌ = 60°\n"},
        {&oblique, 0, 3,
         "Kehlnaht, Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm"
         " (voll ausgeführt),\nÖffnungswinkel ┌ = 60°\n"},
        // Mode 1: no kind part and no comma after it.
        {&fillet, 0, 1,
         "Nahtdicke a = 5.0 mm, Nahtlänge l╬\\w╬r = 200.0 mm (voll ausgeführt)\n"},
        {&butt, 1, 0, "Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 4.0 mm\n"},
        {&butt_through, 0, 0, "Stumpfnaht (durchgeschweißt), Nahtlänge l╬\\w╬r = 150.0 mm\n"},
        {&butt_oblique, -1, 0,
         "Stumpfnaht (nicht durchgeschweißt), Nahtdicke a = 4.0 mm,"
         " Nahtlänge l╬\\w╬r = 100.0 mm,\nÖffnungswinkel ┌ = 45°\n"},
        {&slot, 1, 0,
         "Schlitznaht, Schlitzdurchmesser d = 20.0 mm, Schlitzlänge l = 60.0 mm,"
         " Nahtdicke a = 6.0 mm\n"},
        {&plug, 1, 0,
         "Lochschweißung, Lochdurchmesser d = 22.0 mm, Dicke der Lochschweißung a = 8.0 mm\n"},
        // A fillet weld without angle is verified as a T-joint at 90°
        // (Weld_Fusion_Angle): the line says so, with the file's angle.
        {&joint, 0, 0,
         "Kehlnaht, beidseitig, Nahtdicke a = 4.0 mm, Nahtlänge l╬\\w╬r = 120.0 mm, T-Stoß, Öffnungswinkel ┌ = 90°  "
         "╬S(Datei: 0.05°)╬r\n"},
        // A butt weld without angle is a butt joint.
        {&butt_square, 1, 0, "Stumpfnaht (nicht durchgeschweißt, einseitig), Nahtdicke a = 4.0 mm, Stoß\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(*c.weld, c.side, 0, c.mode), c.want);
}

// a' = a - e cos(alpha/2), a'' = a - e cos((180 - alpha)/2).
TEST_F(WeldPrint, ThroatsAtTheContactPoints)
{
    Weld_Record w = Weld(WELD_FILLET, 6, 0, 90);
    w.e = 2;
    const std::string head = "Kehlnaht, beidseitig, wirks. Nahtdicke a = 6.0 mm\n"
                             "Einbrandtiefe e = 2.0 mm  ê  Nahtdicke im Kontaktpunkt";
    EXPECT_EQ(Describe(w, 0), head + " a' = 4.6 mm\n");   // 6 - 2 cos 45 = 4.586
    // The packing plate suppresses the second line.
    EXPECT_EQ(Describe(w, 0, 1), "Kehlnaht, beidseitig, wirks. Nahtdicke a = 6.0 mm\n");
    w.opening_angle = 120;
    char want[200];
    snprintf(want, sizeof want, " a' = %.1f mm (links),  a'' = %.1f mm (rechts)\n",
             6 - 2 * std::cos(60 * M_PI / 180), 6 - 2 * std::cos(30 * M_PI / 180));
    std::string text = Describe(w, 0);
    EXPECT_EQ(text.substr(text.find("Kontaktpunkt") + 12), want);   // 5.0 and 4.3
    snprintf(want, sizeof want, " a'' = %.1f mm\n", 6 - 2 * std::cos(30 * M_PI / 180));
    text = Describe(w, 2);
    EXPECT_EQ(text.substr(text.find("Kontaktpunkt") + 12), want);
}

// The line shows the weld at the angle it is checked at (Weld_Fusion_Angle):
// a fillet weld without angle (below 0.1°, also -0 and the least number a
// file holds) is a T-joint at 90° (EN 1993-1-8 4.3.2.1), so its throat at the
// contact point is a' = a - e cos(90°/2): a = 4, e = 2 mm give 4 - 2·0.7071 =
// 2.586 mm, written 2.6 mm; the list said ", Stoß" and a - e cos 0 = 2.0 mm.
TEST_F(WeldPrint, FilletWithoutAngleIsListedAsTheTJointItIsCheckedAt)
{
    for (double angle : {0.0, -0.0, 0.05, 1e-320}) {
        SCOPED_TRACE(angle);
        Weld_Record w = Weld(WELD_FILLET, 4, 0, angle);
        w.e = 2;
        const std::string text = Describe(w, 0);
        EXPECT_EQ(text.find(", Stoß"), std::string::npos) << text;
        EXPECT_NE(text.find("T-Stoß, Öffnungswinkel ┌ = 90°"), std::string::npos) << text;
        EXPECT_NE(text.find("Nahtdicke im Kontaktpunkt a' = 2.6 mm\n"), std::string::npos) << text;
        EXPECT_EQ(text.find("a''"), std::string::npos) << text;
    }
}

// An angle the check takes apart from 90° (more than 0.001°, where a
// two-sided weld is checked at α and 180° - α) is written, with the digits
// that show it: 90.05° was checked twice and listed as a right angle (the
// list wrote angles that differ by more than 0.1° only).
TEST_F(WeldPrint, AngleCheckedApartFromNinetyDegreesIsWritten)
{
    const struct {
        int         kind;
        double      angle;
        const char* part;   // null: no angle written
    } rows[] = {
        {WELD_FILLET, 90.05, "Öffnungswinkel ┌ = 90.05° / 89.95°\n"},
        {WELD_FILLET, 90.0005, nullptr},
        {WELD_FILLET, 60, "Öffnungswinkel ┌ = 60° / 120°\n"},
        {WELD_BUTT, 90.05, "Öffnungswinkel ┌ = 90.05° / 89.95°\n"},
        {WELD_BUTT, 90.0, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.kind << " " << r.angle);
        const std::string text = Describe(Weld(r.kind, 4, 0, r.angle), 0);
        if (r.part) {
            EXPECT_NE(text.find(r.part), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("Öffnungswinkel"), std::string::npos) << text;
        }
    }
}

TEST_F(WeldPrint, LineFiltersTheKindsOfItsMode)
{
    Weld_Record slot = Weld(WELD_SLOT, 6, 0, 90);
    slot.d = 20;
    Weld_Record butt = Weld(WELD_BUTT, 4, 0, 90);
    Print_Weld_Line(&slot, 1, 0, print, 1);
    Print_Weld_Line(&slot, 1, 0, print, 3);
    Print_Weld_Line(&butt, 1, 0, print, 1);
    Print_Weld_Line(&slot, 1, 0, nullptr, 0);
    EXPECT_EQ(Text(), "");
    Print_Weld_Line(&butt, 1, 0, print, 3);
    EXPECT_EQ(Text(), "Stumpfnaht (nicht durchgeschweißt), Nahtdicke a = 4.0 mm\n");
}

Weld_Joint Joint()
{
    Weld_Joint j;
    Init_Weld_Joint(&j);
    j.weld = Weld(WELD_FILLET, 5, 200, 90);
    j.weld.full_length = 1;
    j.plate1.t = 10, j.plate2.t = 12;
    j.verify = 1;
    return j;
}

// Every design value of the file is written in the list's unit with the
// number and unit the file holds beside it (N, N·m): the weld joint takes
// moments in N·m, the other connection files N·mm, and a moment of 12·10⁶
// meant as N·mm was listed as 12000.00 kNm alone. Values below 0.1 keep
// three digits: 500 N/m is 0.005 kN/cm, not 0.01.
TEST_F(WeldPrint, ConnectionWithPlateForces)
{
    Weld_Joint j = Joint();
    j.N_Ed = 150000, j.M_s_Ed = 2500, j.V_p_Ed = -40000;
    j.side = WELD_LEFT;
    j.options = WELD_OPT_ECCENTRIC;
    Print_Weld_Connection(&j, print, 0);
    std::string text = Text();
    EXPECT_NE(text.find("Verbindungsmittel\nKehlnaht, einseitig, Nahtdicke a = 5.0 mm"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Blech 1 mit "), std::string::npos);
    EXPECT_NE(text.find("Blech 2 mit "), std::string::npos);
    EXPECT_NE(text.find("Nachweise\nvereinfachtes Verfahren\n"
                        "Bemessungsschnittgrößen im Anschlussblech 2\n"
                        "Normalkraft  N╬\\Ed╬r = 150.00 kN  ╬S(Datei: 150000 N)╬r\n"
                        "Biegemoment senkrecht zur Nahtachse  M╬\\s,Ed╬r = 2.50 kNm  ╬S(Datei: 2500 N.m)╬r\n"
                        "Querkraft parallel zur Nahtachse  V╬\\p,Ed╬r = -40.00 kN  ╬S(Datei: -40000 N)╬r\n"
                        "einseitige Schweißnaht (links), Zusatzspannungen aus exzentrischer "
                        "Belastung werden berücksichtigt\n"),
              std::string::npos)
        << text;
    // A moment typed in N·mm (12 kNm as 12·10⁶) shows itself as 12000 kNm.
    Para_Reset();
    fclose(print);
    print = tmpfile();
    j = Joint();
    j.M_p_Ed = 12e6;
    j.V_s_Ed = 500;
    Print_Weld_Connection(&j, print, 0);
    text = Text();
    EXPECT_NE(text.find("M╬\\p,Ed╬r = 12000.00 kNm  ╬S(Datei: 12000000 N.m)╬r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("V╬\\s,Ed╬r = 0.50 kN  ╬S(Datei: 500 N)╬r\n"), std::string::npos) << text;
    Para_Reset();
    fclose(print);
    print = tmpfile();
    j = Joint();
    j.force_input = WELD_INPUT_FORCES;
    j.options = WELD_OPT_DIRECTIONAL;
    j.F_Ed_sigma_perp = 500;   // N/m: 0.005 kN/cm
    Print_Weld_Connection(&j, print, 0);
    text = Text();
    EXPECT_NE(text.find("F╬\\Ed╬r(╠╬\\s╬r) = 0.005 kN/cm  ╬S(Datei: 500 N/m)╬r\n"), std::string::npos) << text;
    // Two-sided with all forces zero: the heading with " (gesamt)" only.
    Para_Reset();
    fclose(print);
    print = tmpfile();
    j = Joint();
    Print_Weld_Connection(&j, print, 0);
    text = Text();
    EXPECT_EQ(text.substr(text.find("Nachweise")),
              "Nachweise\nvereinfachtes Verfahren\n"
              "Bemessungsschnittgrößen im Anschlussblech 2 (gesamt)\n");
    // No verification: no check paragraph; no print list: nothing.
    j.verify = 0;
    Print_Weld_Connection(&j, nullptr, 0);
}

// Weld forces per length N/m: times 1e-5 gives kN/cm, each with the file's
// value in N/m beside it, the same over any length of weld.
TEST_F(WeldPrint, WeldForcesAndStressesInTheirUnits)
{
    struct Case {
        int force_input, options, full_length;
        double l_w;
        const char* want;
    } cases[] = {
        // Per length as the file holds them, whatever the weld's length (the
        // list gave F_Ed·l_eff in kN: 20.00 kN for 1 kN/cm over 200 mm, which
        // hid a value typed in N/mm instead of N/m behind a plausible force).
        {WELD_INPUT_FORCES, WELD_OPT_DIRECTIONAL, 1, 200,
         "richtungsbezogenes Verfahren\nBemessungskräfte in der Schweißnaht (gesamt)\n"
         "senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = 1.00 kN/cm  ╬S(Datei: 100000 N/m)╬r\n"
         "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r)"
         " = -0.30 kN/cm  ╬S(Datei: -30000 N/m)╬r\n"},
        {WELD_INPUT_FORCES, WELD_OPT_DIRECTIONAL, 0, 200,
         "richtungsbezogenes Verfahren\nBemessungskräfte in der Schweißnaht (gesamt)\n"
         "senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = 1.00 kN/cm  ╬S(Datei: 100000 N/m)╬r\n"
         "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r)"
         " = -0.30 kN/cm  ╬S(Datei: -30000 N/m)╬r\n"},
        {WELD_INPUT_FORCES, WELD_OPT_DIRECTIONAL, 1, 0,
         "richtungsbezogenes Verfahren\nBemessungskräfte in der Schweißnaht (gesamt)\n"
         "senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = 1.00 kN/cm  ╬S(Datei: 100000 N/m)╬r\n"
         "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  F╬\\Ed╬r(Í╬\\p╬r)"
         " = -0.30 kN/cm  ╬S(Datei: -30000 N/m)╬r\n"},
        // The simplified method reads the components too: all are shown.
        {WELD_INPUT_FORCES, 0, 1, 200,
         "vereinfachtes Verfahren\nBemessungskraft in der Schweißnaht (gesamt)"
         "  F╬\\w,Ed╬r = 2.50 kN/cm  ╬S(Datei: 250000 N/m)╬r\n"
         "F╬\\Ed╬r(╠╬\\s╬r) = 1.00 kN/cm  ╬S(Datei: 100000 N/m)╬r\n"
         "F╬\\Ed╬r(Í╬\\p╬r) = -0.30 kN/cm  ╬S(Datei: -30000 N/m)╬r\n"},
        // Compression perpendicular to the throat plane is written too (the
        // check takes it; the list left it out).
        {WELD_INPUT_STRESSES, WELD_OPT_DIRECTIONAL, 1, 200,
         "richtungsbezogenes Verfahren\nBemessungsspannungen in der Schweißnaht (gesamt)\n"
         "senkrecht zur Schweißnahtebene  ╠╬\\s,Ed╬r = -50.00 N/mm²\n"
         "senkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  Í╬\\s,Ed╬r"
         " = 80.00 N/mm²\n"},
        {WELD_INPUT_STRESSES, 0, 1, 200,
         "vereinfachtes Verfahren\nBemessungsspannung in der Schweißnaht (gesamt)"
         "  ╠╬\\w,Ed╬r = 120.50 N/mm²\n╠╬\\s╬r = -50.00 N/mm²\nÍ╬\\s╬r = 80.00 N/mm²\n"},
    };
    // Beside them, the fields the input does not read, each with its value as
    // the file holds it (a stored block keeps its last check's results there).
    const std::string not_read_1 =
        "nicht gelesen (die Krafteingabe 1, Kräfte je Nahtlänge, liest diese Werte der Datei nicht):\n"
        "╠╬\\s╬r = -50.00 N/mm²\nÍ╬\\s╬r = 80.00 N/mm²\n╠╬\\w,Ed╬r = 120.50 N/mm²\n";
    const std::string not_read_2 =
        "nicht gelesen (die Krafteingabe 2, Spannungen, liest diese Werte der Datei nicht):\n"
        "F╬\\Ed╬r(╠╬\\s╬r) = 1.00 kN/cm  ╬S(Datei: 100000 N/m)╬r\n"
        "F╬\\Ed╬r(Í╬\\p╬r) = -0.30 kN/cm  ╬S(Datei: -30000 N/m)╬r\n"
        "F╬\\w,Ed╬r = 2.50 kN/cm  ╬S(Datei: 250000 N/m)╬r\n";
    for (const Case& c : cases) {
        Weld_Joint j = Joint();
        j.weld.l_w = c.l_w;
        j.weld.full_length = c.full_length;
        j.force_input = c.force_input;
        j.options = c.options;
        j.F_Ed_sigma_perp = 100000;   // N/m: 1 kN/cm
        j.F_Ed_tau_par = -30000;
        j.F_w_Ed = 250000;
        j.sigma_perp = -50;
        j.tau_perp = 80;
        j.sigma_w_Ed = 120.5;
        fclose(print);
        print = tmpfile();
        Para_Reset();
        Print_Weld_Connection(&j, print, 0);
        std::string text = Text();
        size_t at = text.find("Nachweise\n");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(text.substr(at + 10),
                  c.want + (c.force_input == WELD_INPUT_FORCES ? not_read_1 : not_read_2));
    }
}

// A stored block of internal forces holds its last check's forces per length
// and stresses: they are shown as not read, with the file's values, below the
// forces the check reads; with none of them given, nothing more is written.
TEST_F(WeldPrint, FieldsTheForceInputDoesNotReadAreShownAsNotRead)
{
    Weld_Joint j = Joint();
    j.N_Ed = 100000;
    j.F_Ed_sigma_perp = 353553.4;   // N/m: N/l·sin 45° over 200 mm, 3.54 kN/cm
    j.sigma_w_Ed = 100;
    Print_Weld_Connection(&j, print, 0);
    std::string text = Text();
    EXPECT_NE(text.find("Normalkraft  N╬\\Ed╬r = 100.00 kN  ╬S(Datei: 100000 N)╬r\n"
                        "nicht gelesen (die Krafteingabe 0, Schnittgrößen, liest diese Werte der Datei nicht):\n"
                        "F╬\\Ed╬r(╠╬\\s╬r) = 3.54 kN/cm  ╬S(Datei: 353553.4 N/m)╬r\n"
                        "╠╬\\w,Ed╬r = 100.00 N/mm²\n"),
              std::string::npos)
        << text;
    j.F_Ed_sigma_perp = j.sigma_w_Ed = 0;
    fclose(print);
    print = tmpfile();
    Para_Reset();
    Print_Weld_Connection(&j, print, 0);
    text = Text();
    EXPECT_EQ(text.find("nicht gelesen"), std::string::npos) << text;
}

}  // namespace
