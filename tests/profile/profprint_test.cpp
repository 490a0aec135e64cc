// The profile in the print list, byte for byte: dimension lines of every type
// in both forms, rolling and welding, the section values with their plastic
// moduli, catalogue profiles, imported sections with their point table and
// the node and line tables of a line section.
#include "profile_fixture.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/texttools.h"
#include "profile/profgeom.h"
#include "profile/profprint.h"

#include <cstring>
#include <string>

namespace {

using kxprofile::Parametric;
using kxprofile::PrintTest;

// Tests here print in two ways. Printed gives each case a list of its own, so many cases can run
// in one test without their texts mixing; other tests write into the fixture's own list, print,
// and read it with Text() or, markup included, with kxtest::Contents.
class ProfilePrint : public PrintTest {
protected:
    // The text of one print into a print list of its own.
    static std::string Printed(Profile_Record p, int mode, int additional = 0, int options = 0)
    {
        // tmpfile gives an unnamed file that vanishes when it is closed. The text must therefore
        // be copied into a string before fclose, and each case starts from an empty list.
        FILE* list = tmpfile();
        // The paragraph state belongs to the module, not to the list passed in. Without the reset
        // a paragraph left open by the previous case could carry over into this one.
        Para_Reset();
        Profile_Print_Parameters(&p, list, mode, additional, options);
        // The record came in by value, so the print and this clearing work on a copy. The caller's
        // record, often an entry of a const table or one printed several times in a row, keeps its
        // values.
        Profile_Clear(&p);
        const std::string text = kxprofile::Paragraph_Text(list);
        fclose(list);
        return text;
    }
};

// One print and its expected text. The heading is left out of text because the loop builds it from
// the type of p; what only labels a failure.
struct Line_Case {
    const char* what;
    Profile_Record p;
    // 0 asks for the compact form with bare symbols, 1 for the detailed form with each dimension
    // named in words.
    int mode;
    const char* text;   // after the heading line
};

// Dimension lines and suffixes without section values.
TEST_F(ProfilePrint, DimensionLinesOfEveryType)
{
    Profile_Record welded_i = Parametric(4, 300, 8, 150, 12, 150, 12, 0, 0, 0);
    // Two different throats force a second line that names top and bottom separately. Equal
    // throats, as in fillet_i below, shrink to a single "Kehlnaht a".
    welded_i.a_o = 5;
    welded_i.a_u = 4;
    Profile_Record through_i = Parametric(13, 300, 8, 150, 12, 200, 15, 0, 0, 0);
    through_i.through_o = through_i.through_u = 1;
    // The throats are set although both flanges are welded through. The expected text says only
    // "durchgeschweißt", so the through flags win over any throat still in the record.
    through_i.a_o = through_i.a_u = 4;
    // Only the top flange stays welded through here, so neither short wording fits and the text
    // has to state each side: top through-welded, bottom with its throat of 4.0 mm.
    Profile_Record mixed_i = through_i;
    mixed_i.through_u = 0;
    mixed_i.a_o = 0;
    Profile_Record fillet_i = Parametric(10, 300, 8, 150, 12, 150, 12, 0, 0, 0);
    fillet_i.a_o = fillet_i.a_u = 4;
    Profile_Record welded_angle = Parametric(3, 100, 10, 80, 10, 0, 0, 0, 0, 0);
    // The angle's expected lines read "durchgeschweißt" and show no throat, although a_o is 4. The
    // tee below, with the same a_o, does print "Kehlnaht a = 4.0 mm".
    welded_angle.a_o = 4;
    Profile_Record welded_tee = Parametric(11, 200, 8, 150, 12, 0, 0, 0, 0, 0);
    welded_tee.a_o = 4;
    Profile_Record through_tee = welded_tee;
    through_tee.through_o = 1;
    Profile_Record box = Parametric(16, 500, 10, 300, 20, 300, 20, 0, 0, 0);
    // b_uo and b_uu are the overhangs of the top and bottom flange. With equal flanges and equal
    // overhangs the compact form fits on one line with a single b_ü.
    box.b_uo = box.b_uu = 30;
    Profile_Record box_unequal = Parametric(16, 500, 10, 300, 20, 200, 25, 0, 0, 0);
    // b_uu stays 0 and is still printed as "0.0 mm": once the flanges differ, both overhangs are
    // listed, and a zero is a value rather than a gap.
    box_unequal.b_uo = 30;
    // Radii a welded section keeps: a hollow section's corners take them,
    // the others' are said not taken.
    Profile_Record welded_rhs = Parametric(8, 200, 6, 100, 6, 100, 6, 0, 12, 6);
    // Copied from welded_i after its throats were set, so the note on the unused radius has to
    // follow the weld text on the same line instead of replacing it.
    Profile_Record kept_i = welded_i;
    kept_i.r = 15;
    Profile_Record kept_angle = welded_angle;
    kept_angle.r = 12;
    kept_angle.r2 = 6;
    Profile_Record hot = Parametric(8, 200, 8, 100, 10, 100, 10, 1, 16, 8);
    // The flag changes the last words to "warmgefertigt". The other hollow sections in the table,
    // rectangular and round, leave it unset and must read "kaltgefertigt".
    hot.hot_finished = 1;
    const Line_Case cases[] = {
        {"rolled I, compact", Parametric(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15, 0), 0,
         "h = 300.0 mm,  t╬\\w╬r = 7.1 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 10.7 mm,  gewalzt mit "
         "r = 15.0 mm\n"},
        {"rolled I without radius", Parametric(5, 300, 7.1, 150, 10.7, 150, 10.7, 1, 0, 0), 0,
         "h = 300.0 mm,  t╬\\w╬r = 7.1 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 10.7 mm\n"},
        {"welded I, two throats", welded_i, 0,
         "h = 300.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 12.0 mm\n"
         "oben Kehlnaht a╬\\o╬r = 5.0 mm,  unten Kehlnaht a╬\\u╬r = 4.0 mm\n"},
        {"welded I through, unequal flanges", through_i, 0,
         "h = 300.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\fo╬r = 150.0 mm,  t╬\\fo╬r = 12.0 mm,  b╬\\fu╬r = "
         "200.0 mm,  t╬\\fu╬r = 15.0 mm,  durchgeschweißt\n"},
        {"welded I, detailed", fillet_i, 1,
         "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
         "Flanschbreite b╬\\f╬r = 150.0 mm,  Flanschdicke t╬\\f╬r = 12.0 mm\n"
         "Kehlnaht a = 4.0 mm\n"
         "geschweißtes Profil, Kehlnahtdicke a = 4.0 mm\n"},
        {"welded I through, detailed", through_i, 1,
         "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
         "Flanschbreite oben b╬\\fo╬r = 150.0 mm,  Flanschdicke oben t╬\\fo╬r = 12.0 mm\n"
         "Flanschbreite unten b╬\\fu╬r = 200.0 mm,  Flanschdicke unten t╬\\fu╬r = 15.0 mm,  "
         "durchgeschweißt\n"
         "geschweißtes Profil, durchgeschweißt (DHV-Naht)\n"},
        {"welded I, one flange through-welded, detailed", mixed_i, 1,
         "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
         "Flanschbreite oben b╬\\fo╬r = 150.0 mm,  Flanschdicke oben t╬\\fo╬r = 12.0 mm\n"
         "Flanschbreite unten b╬\\fu╬r = 200.0 mm,  Flanschdicke unten t╬\\fu╬r = 15.0 mm,  "
         "oben durchgeschweißt,  unten Kehlnaht a╬\\u╬r = 4.0 mm\n"
         "geschweißtes Profil: oben durchgeschweißt (DHV-Naht), unten Kehlnaht a╬\\u╬r = 4.0 mm\n"},
        {"rolled channel without radii", Parametric(12, 200, 6, 80, 11, 0, 0, 1, 0, 0), 0,
         "h = 200.0 mm,  t╬\\w╬r = 6.0 mm,  l = 80.0 mm,  t╬\\f╬r = 11.0 mm,  gewalzt\n"},
        {"rolled channel", Parametric(6, 200, 8, 80, 8, 0, 0, 1, 12, 6), 0,
         "h = 200.0 mm,  l = 80.0 mm,  t = 8.0 mm,  gewalzt mit r = 12.0 mm\n"},
        {"rolled channel, detailed", Parametric(12, 200, 6, 80, 11, 0, 0, 1, 12, 6), 1,
         "Profilhöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 6.0 mm\n"
         "Schenkellängen l = 80.0 mm,  Schenkeldicken t╬\\f╬r = 11.0 mm,  gewalzt mit r = 12.0 mm\n"
         "gewalztes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2╬r = 6.0 mm\n"},
        {"welded angle", welded_angle, 0,
         "l╬\\1╬r = 100.0 mm,  l╬\\2╬r = 80.0 mm,  t = 10.0 mm,  durchgeschweißt\n"},
        {"welded angle, detailed", welded_angle, 1,
         "Schenkellängen l╬\\1╬r = 100.0 mm,  l╬\\2╬r = 80.0 mm,  Schenkeldicke t = 10.0 mm,  "
         "durchgeschweißt\n"
         "geschweißtes Profil (durchgeschweißt)\n"},
        {"rolled unequal angle", Parametric(3, 150, 10, 100, 12, 0, 0, 1, 12, 6), 0,
         "l╬\\1╬r = 150.0 mm,  t╬\\1╬r = 10.0 mm,  l╬\\2╬r = 100.0 mm,  t╬\\2╬r = 12.0 mm,  gewalzt "
         "mit r = 12.0 mm, r╬\\2╬r = 6.0 mm\n"},
        {"rolled unequal angle, detailed", Parametric(3, 150, 10, 100, 12, 0, 0, 1, 0, 6), 1,
         "Schenkellänge 1 l╬\\1╬r = 150.0 mm,  Schenkeldicke 1 t╬\\1╬r = 10.0 mm\n"
         "Schenkellänge 2 l╬\\2╬r = 100.0 mm,  Schenkeldicke 2 t╬\\2╬r = 12.0 mm,  gewalzt mit "
         "r╬\\2╬r = 6.0 mm\n"
         "gewalztes Profil, Ausrundungsradius r╬\\2╬r = 6.0 mm\n"},
        {"hot-finished RHS", hot, 0,
         "h = 200.0 mm,  t╬\\w╬r = 8.0 mm,  b = 100.0 mm,  t╬\\f╬r = 10.0 mm,  gewalzt mit r = "
         "16.0 mm, r╬\\2╬r = 8.0 mm,  warmgefertigt\n"},
        {"welded RHS with radii", welded_rhs, 0,
         "h = 200.0 mm,  t╬\\w╬r = 6.0 mm,  b = 100.0 mm,  t╬\\f╬r = 6.0 mm,  durchgeschweißt,  Ecken "
         "mit r = 12.0 mm, r╬\\2╬r = 6.0 mm,  kaltgefertigt\n"},
        {"welded I keeping a radius", kept_i, 0,
         "h = 300.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 12.0 mm\n"
         "oben Kehlnaht a╬\\o╬r = 5.0 mm,  unten Kehlnaht a╬\\u╬r = 4.0 mm,  r = 15.0 mm nicht "
         "angesetzt (geschweißt)\n"},
        {"welded angle keeping its radii", kept_angle, 0,
         "l╬\\1╬r = 100.0 mm,  l╬\\2╬r = 80.0 mm,  t = 10.0 mm,  durchgeschweißt,  r = 12.0 mm, "
         "r╬\\2╬r = 6.0 mm nicht angesetzt (geschweißt)\n"},
        {"RHS, detailed", Parametric(8, 200, 8, 100, 10, 100, 10, 1, 0, 0), 1,
         "Gesamthöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
         "Gesamtbreite b = 100.0 mm,  Flanschdicke t╬\\f╬r = 10.0 mm,  gewalzt,  kaltgefertigt\n"},
        {"tube", Parametric(9, 88.9, 5, 0, 0, 0, 0, 1, 0, 0), 0,
         "d = 88.9 mm,  t = 5.0 mm,  kaltgefertigt\n"},
        {"tube, detailed", Parametric(9, 88.9, 5, 0, 0, 0, 0, 1, 0, 0), 1,
         "Durchmesser d = 88.9 mm,  Wanddicke t = 5.0 mm,  kaltgefertigt\n"},
        {"round bar, detailed", Parametric(2, 30, 0, 0, 0, 0, 0, 1, 0, 0), 1,
         "Durchmesser d = 30.0 mm\n"},
        {"flat bar, detailed", Parametric(1, 100, 10, 0, 0, 0, 0, 1, 0, 0), 1,
         "Höhe h = 100.0 mm,  Dicke t = 10.0 mm\n"},
        {"welded tee", welded_tee, 0,
         "h = 200.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 12.0 mm,  Kehlnaht a = "
         "4.0 mm\n"},
        {"through-welded tee, detailed", through_tee, 1,
         "Gesamthöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
         "Flanschbreite b╬\\f╬r = 150.0 mm,  Flanschdicke t╬\\f╬r = 12.0 mm,  durchgeschweißt\n"
         "geschweißtes Profil, durchgeschweißt (DHV-Naht)\n"},
        {"rolled Z", Parametric(14, 200, 10, 150, 10, 0, 0, 1, 10, 5), 0,
         "h = 200.0 mm,  b = 150.0 mm (b╬\\f╬r = 80.0 mm),  t = 10.0 mm,  gewalzt mit r = 10.0 mm, "
         "r╬\\2╬r = 5.0 mm\n"},
        {"rolled Z, detailed", Parametric(14, 200, 10, 150, 12, 0, 0, 1, 0, 0), 1,
         "Profilhöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm\n"
         "Profilbreite b = 150.0 mm (Flanschbreite b╬\\f╬r = 80.0 mm),  Flanschdicke t╬\\f╬r = "
         "12.0 mm,  gewalzt\n"},
        {"box", box, 0,
         "h = 500.0 mm,  t╬\\w╬r = 10.0 mm (2x),  b╬\\f╬r = 300.0 mm,  b╬\\ü╬r = 30.0 mm,  "
         "t╬\\f╬r = 20.0 mm\n"},
        {"box, unequal flanges", box_unequal, 0,
         "h = 500.0 mm,  t╬\\w╬r = 10.0 mm (2x),  b╬\\fo╬r = 300.0 mm,  b╬\\fu╬r = 200.0 mm\n"
         "b╬\\üo╬r = 30.0 mm,  t╬\\fo╬r = 20.0 mm,  b╬\\üu╬r = 0.0 mm,  t╬\\fu╬r = 25.0 mm\n"},
        {"box, detailed", box_unequal, 1,
         "Gesamthöhe h = 500.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm,  Flanschbreiten b╬\\fo╬r = 300.0 "
         "mm,  b╬\\fu╬r = 200.0 mm\n"
         "Flanschdicken t╬\\fo╬r = 20.0 mm,  t╬\\fu╬r = 25.0 mm,  Überstande b╬\\üo╬r = 30.0 mm,  "
         "b╬\\üu╬r = 0.0 mm\n"},
        {"trapezoid", Parametric(17, 200, 8, 150, 8, 250, 0, 0, 0, 0), 0,
         "h = 200.0 mm,  b╬\\f╬r = 150.0 mm,  t = 8.0 mm,  b = 250.0 mm\n"},
        {"trapezoid, detailed", Parametric(17, 200, 8, 150, 10, 250, 0, 0, 0, 0), 1,
         "Profilhöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 8.0 mm\n"
         "Flanschbreite b╬\\f╬r = 150.0 mm,  Flanschdicke t╬\\f╬r = 10.0 mm,  Fußbreite b = 250.0 "
         "mm\n"},
    };
    for (const Line_Case& c : cases) {
        // The type name is trimmed in a local copy, because Trim_Blanks_In_Place writes into its
        // argument and the text returned by Profile_Type_Name must stay as it is. The buffer holds
        // 15 characters and the end mark.
        char name[16];
        snprintf(name, sizeof name, "%s", Profile_Type_Name(c.p.type));
        Trim_Blanks_In_Place(name);
        EXPECT_EQ(Printed(c.p, c.mode), std::string("Profilparameter (") + name + "):\n" + c.text)
            << c.what;
    }
}

// The section values of a flat bar (closed forms only), with the plastic
// moduli while the print runs and not after it.
TEST_F(ProfilePrint, SectionValuesDetailed)
{
    // All expected numbers follow from 40 x 10 mm: A = 400 mm², U = 2 (40 + 10) = 100 mm, I_y = 10
    // · 40³ / 12 = 53333 mm^4, W_pl,y = 10 · 40² / 4 = 4000 mm³ and W_pl,z = 40 · 10² / 4 = 1000
    // mm³. The print divides by powers of ten to reach cm, hence 4.00, 10.00, 5.33, 4.00 and 1.00.
    Profile_Record p = Parametric(1, 40, 10, 0, 0, 0, 0, 1, 0, 0);
    Profile_Print_Parameters(&p, print, 1, 1, 0);
    EXPECT_EQ(Text(), "Profilparameter (Flachstahl):\n"
                      "Höhe h = 40.0 mm,  Dicke t = 10.0 mm\n"
                      "Schwerpunktabstand von oben z╬\\s╬r = 20.0 mm\n"
                      "Querschnittsfläche A = 4.00 cm²,  Umfang U = 10.00 cm\n"
                      "Flächenträgheitsmomente I╬\\y╬r = 5.33 cm╬/4╬r,  I╬\\z╬r = 0.33 cm╬/4╬r\n"
                      "plastische Widerstandsmomente W╬\\pl,y╬r = 4.00 cm·,  W╬\\pl,z╬r = 1.00 cm·\n"
                      "wirksame Schubflächen A╬\\vy╬r = 4.00 cm²,  A╬\\vz╬r = 4.00 cm²\n"
                      "Torsionsträgheitsmoment I╬\\T╬r = 1.12 cm╬/4╬r\n");
    // A check run on its own, without a list, computes the record again. If the print had left its
    // request for plastic moduli switched on, W_pl_y would come out as 4000 instead of 0.
    Profile_Check_Geometry(&p, nullptr, 0, "");
    EXPECT_EQ(p.W_pl_y, 0.0);
}

// The compact form leaves out perimeter, plastic moduli and shear areas and puts the centroid
// last. For d = 20 mm, A = 314.16 mm² and I_y = π · 20^4 / 64 = 7854 mm^4, with I_T twice that.
// The section extends from its corner towards negative y, so the centroid is at y_s = -10 and z_s
// = +10.
TEST_F(ProfilePrint, SectionValuesCompact)
{
    EXPECT_EQ(Printed(Parametric(2, 20, 0, 0, 0, 0, 0, 1, 0, 0), 0, 1),
              "Profilparameter (Rundstahl):\n"
              "d = 20.0 mm\n"
              "A = 3.14 cm²,  I╬\\y╬r = 0.79 cm╬/4╬r,  I╬\\z╬r = 0.79 cm╬/4╬r,  I╬\\T╬r = 1.57 "
              "cm╬/4╬r\n"
              "y╬\\s╬r = -10.0 mm,  z╬\\s╬r = 10.0 mm\n");
}

// A channel's clear dimensions and its centroid from the top left corner.
TEST_F(ProfilePrint, ClearDimensionsAndCentroid)
{
    // The clear web height is 200 - 2 · 11 - 2 · 13 = 152 mm, the clear flange width 80 - 6 - 13 =
    // 61 mm. With r2 = 0 only the two root fillets add to the plates: 2 · 80 · 11 + 178 · 6 = 2828
    // mm², plus 2 (1 - π/4) 13² = 72.5 mm², gives 29.01 cm².
    Profile_Record u = Parametric(12, 200, 6, 80, 11, 0, 0, 1, 13, 0);
    Profile_Print_Parameters(&u, print, 1, 1, 0);
    const std::string text = Text();
    // The searched text stops right after "y_s = ", so this pins the order and wording of the
    // lines but leaves the centroid's value open.
    EXPECT_NE(text.find("Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 152.0 mm\n"
                        "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 61.0 mm\n"
                        "Schwerpunktabstand von links oben y╬\\s╬r = "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Querschnittsfläche A = 29.01 cm²"), std::string::npos) << text;
    EXPECT_NE(text.find("wirksame Schubflächen A╬\\vy╬r = "), std::string::npos) << text;
}

// Type 1 in the compact form: the material paragraph follows on its line.
TEST_F(ProfilePrint, MaterialOnTheSameLine)
{
    // With the option the dimension line ends in a comma and the steel grade instead of a line
    // end, so both stay in one paragraph line.
    EXPECT_EQ(Printed(Parametric(1, 40, 10, 0, 0, 0, 0, 1, 0, 0), 0, 0, PROFILE_PRINT_MATERIAL),
              "Profilparameter (Flachstahl):\n"
              "h = 40.0 mm,  t = 10.0 mm,  Stahlgüte S235\n");
}

TEST_F(ProfilePrint, CatalogueProfiles)
{
    // The area checks the input: flanges 2 · 280 · 13 = 7280 mm², web 244 · 8 = 1952 mm², four
    // fillets (4 - π) 24² = 494 mm², together 97.26 cm².
    Profile_Record p = Parametric(5, 270, 8, 280, 13, 280, 13, 1, 24, 0);
    p.kind = PROFILE_ROLLED;
    // Six characters are copied without an end mark, so the rest of the name field stays as
    // Parametric left it. The expected line has nothing after the name but its line end or comma.
    memcpy(p.name, "HE280A", 6);
    // A catalogue profile is identified by its name, so even the detailed form prints no
    // dimensions here. They appear only when section values are asked for, as in the last print of
    // this test.
    EXPECT_EQ(Printed(p, 1), "Profil  HE280A\n");
    EXPECT_EQ(Printed(p, 0, 0, PROFILE_PRINT_MATERIAL), "Profil  HE280A,  Stahlgüte S235\n");
    // I_y and I_z count each root fillet's own moment (1/3 - pi/16 -
    // 1/(3 (12 - 3 pi))) r^4 (EN 10210-2 Annex B, the corner term), 1.00 cm^4
    // for the four fillets of r = 24 mm.
    EXPECT_EQ(Printed(p, 0, 1),
              "Profil  HE280A\n"
              "h = 270.0 mm,  t╬\\w╬r = 8.0 mm,  b╬\\f╬r = 280.0 mm,  t╬\\f╬r = 13.0 mm,  gewalzt mit "
              "r = 24.0 mm\n"
              "A = 97.26 cm²,  I╬\\y╬r = 13673.30 cm╬/4╬r,  I╬\\z╬r = 4762.64 cm╬/4╬r,  "
              "I╬\\T╬r = 59.02 cm╬/4╬r\n"
              "y╬\\s╬r = -140.0 mm,  z╬\\s╬r = 135.0 mm\n");
}

TEST_F(ProfilePrint, NoSuchType)
{
    // 18 is one past 17, the highest type in the table of dimension lines. It has no name, which
    // leaves the brackets of the heading empty, and the error text stands where the dimensions
    // would be.
    Profile_Record p = Parametric(18, 1, 1, 1, 1, 1, 1, 1, 0, 0);
    EXPECT_EQ(Printed(p, 0), std::string("Profilparameter ():\n╬HProfil nicht möglich" OLI_NO_BREAK_SPACE) +
                                 Oli_Mark_Error() + "\n");
}

// ---------------------------------------------------------------------------
// Imported sections
// ---------------------------------------------------------------------------

class ImportedPrint : public ProfilePrint {
protected:
    // Each node holds its number, y, z, the relative rise of an arc and the number of a cut-out. A
    // rise of 0 and a cut-out of -1 print as blank cells, so the three nodes cover a plain point,
    // an arc and a point of cut-out 1.
    Import_Node nodes[3] = {{1, 0, 0, 0, -1}, {2, -100, 0, 0.125, -1}, {3, -50, 40, 0, 1}};
    Profile_Record p = {};

    void SetUp() override
    {
        ProfilePrint::SetUp();
        Profile_Clear(&p);
        Material_Init(&p.material);
        p.kind = PROFILE_IMPORTED;
        p.import_kind = 1;
        // Any non-null address will do: it only marks the section as present. It points at the
        // fixture, not at a real QImport_Object, so these tests hold only while the print and its
        // check never read through it.
        p.object = reinterpret_cast<QImport_Object*>(this);
        p.nodes = nodes;
        p.node_count = 3;
        p.A_imp = 2000;
        p.U_imp = 300;
        p.e_y = -50;
        p.e_z = 10;
        // The shear centre is stored in the same axes as the centroid but printed relative to it:
        // y_M = -50 - (-50) = 0.0 and z_M = 12 - 10 = 2.0 mm.
        p.y_M_imp = -50;
        p.z_M_imp = 12;
        // The record holds the principal values, and the print turns them by alpha_imp. With 200
        // and 50 cm^4 at 15°, I_y = 200 cos² 15° + 50 sin² 15° = 189.95, I_z = 250 - 189.95 =
        // 60.05 and I_yz = -(200 - 50) / 2 · sin 30° = -37.50 cm^4.
        p.I_11 = 2e6;
        p.I_22 = 5e5;
        p.alpha_imp = 15;
        p.I_T_imp = 3e4;
        p.width_imp = 100;
        p.height_imp = 40;
    }
    void TearDown() override
    {
        // The record owns neither pointer: nodes is a member array of the fixture and object is
        // the fixture itself. Both are detached before the base class cleans up, so nothing can
        // release them through the record.
        p.nodes = nullptr;
        p.object = nullptr;
        ProfilePrint::TearDown();
    }
};

TEST_F(ImportedPrint, Compact)
{
    // The nodes are set here too, but the compact form prints no point table, only the values.
    Profile_Print_Parameters(&p, print, 0, 1, 0);
    EXPECT_EQ(Text(), "h = 40.0 mm,  b = 100.0 mm,  A = 20.00 cm²,  y╬\\s╬r = -50.0 mm,  z╬\\s╬r = "
                      "10.0 mm,  y╬\\M╬r = 0.0 mm,  z╬\\M╬r = 2.0 mm\n"
                      "I╬\\y╬r = 189.95 cm╬/4╬r,  I╬\\z╬r = 60.05 cm╬/4╬r,  I╬\\yz╬r = -37.50 cm╬/4╬r,  "
                      "║ = 15.00°,  I╬\\T╬r = 3.00 cm╬/4╬r\n");
}

// The polygon section's point table before its values, byte for byte.
TEST_F(ImportedPrint, DetailedWithPointTable)
{
    Profile_Print_Parameters(&p, print, 1, 1, 0);
    // The values after the table are still in an open paragraph. Closing it writes the end marks
    // that conclude the expected text; without this call the raw contents would stop short.
    Para_EndText(print);
    EXPECT_EQ(kxtest::Contents(print),
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "3\n"
        "-1\n"
        " y╬\\p╬r,z╬\\p╬r: Koordinaten der Querschnittspunkte (aus KX-SEKTA);  s╬\\p╬r: bezogener Stich (bei Kreisbögen);  Nr: Nummer einer Aussparung\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n"
        "@OLI FLAGS 0x280\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "1 1 -1 -1 4\n"
        "4.4 4.6 28.5 32.5\n"
        "          y╬\\p╬r      z╬\\p╬r      s╬\\p╬r   Nr\n"
        "          mm      mm             \n"
        " 1        0.0     0.0            \n"
        " 2     -100.0     0.0   0.125    \n"
        " 3      -50.0    40.0           1\n"
        "#END_OF_TEXT\n"
        "@OLI YPOS 1 -0.5\n"
        "@OLI FLAGS 0x380\n"
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "4\n"
        "-1\n"
        " Profilhöhe, -breite h = 40.0 mm,  b = 100.0 mm\n"
        " Schwerpunkt y╬\\s╬r = -50.0 mm,  z╬\\s╬r = 10.0 mm\n"
        " Abstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = 0.0 mm,  z╬\\M╬r = 2.0 mm\n"
        " Querschnittsfläche A = 20.00 cm²,  Umfang U = 30.00 cm\n"
        " Flächenträgheitsmomente I╬\\y╬r = 189.95 cm╬/4╬r,  I╬\\z╬r = 60.05 cm╬/4╬r,  I╬\\yz╬r = -37.50 cm╬/4╬r\n"
        " Hauptträgheitsmomente I╬\\┴╬r = 200.00 cm╬/4╬r,  I╬\\Ë╬r = 50.00 cm╬/4╬r,  Hauptachsendrehwinkel ║ = 15.00°\n"
        " Torsionsträgheitsmoment I╬\\T╬r = 3.00 cm╬/4╬r\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n");
}

TEST_F(ImportedPrint, SectionThatFailsItsCheck)
{
    // All values from SetUp are still in place, so the missing object alone makes the check fail.
    // The error line then replaces the whole output, and no value of a section that failed is
    // printed.
    p.object = nullptr;
    Profile_Print_Parameters(&p, print, 0, 1, 0);
    EXPECT_EQ(Text(), std::string("╬H") + Oli_Red_Begin() + "Fehler beim Datencheck des Profils" +
                          Oli_Colour_End() + OLI_NO_BREAK_SPACE + Oli_Mark_Error() + "\n");
}

// Node and line tables of a line section, byte for byte: one thickness, no
// arcs, no radii give four columns; radii a fifth.
TEST_F(ProfilePrint, NodeAndLineTables)
{
    const Import_Node nodes[2] = {{1, 0, 0, 0, 0}, {2, -100, 0, 0, 0}};
    // A line holds its number, start and end node, the thickness at each end, the rise of an arc
    // and four corner radii. Equal thicknesses share one column d.
    Import_Line lines[1] = {{1, 1, 2, 8, 8, 0, 0, 0, 0, 0}};
    Profile_Print_Polygon_Table(nodes, 2, lines, 1, print);
    // One radius different from 0 brings in all four radius columns, with the zeros written as
    // 0.00. They share one tab stop, 4 · 8 characters past the previous one: 22.5 + 32 = 54.5.
    // Both prints go into the same list, so the node table appears twice, unchanged.
    lines[0].r_ar = 3;
    Profile_Print_Polygon_Table(nodes, 2, lines, 1, print);
    EXPECT_EQ(kxtest::Contents(print),
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "3\n"
        "-1\n"
        " y╬\\p╬r,z╬\\p╬r: Koordinaten der Knotenpunkte (aus KX-SEKTA)\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n"
        "@OLI FLAGS 0x280\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "1 1 -1 -1 2\n"
        "4.4 4.6\n"
        "          y╬\\p╬r      z╬\\p╬r \n"
        "          mm      mm \n"
        " 1        0.0     0.0\n"
        " 2     -100.0     0.0\n"
        "#END_OF_TEXT\n"
        "@OLI YPOS 1 -0.5\n"
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "3\n"
        "-1\n"
        " p╬\\a╬r,p╬\\e╬r: Punktnummern am Anfang,Ende;  d: Blechdicke\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n"
        "@OLI FLAGS 0x280\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "1 1 -1 -1 4\n"
        "4.4 4.6 14.5 22.5\n"
        "        p╬\\a╬r   p╬\\e╬r     d  \n"
        "                    mm \n"
        " 1       1    2    8.00\n"
        "#END_OF_TEXT\n"
        "@OLI YPOS 1 -0.5\n"
        "@OLI FLAGS 0x380\n"
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "3\n"
        "-1\n"
        " y╬\\p╬r,z╬\\p╬r: Koordinaten der Knotenpunkte (aus KX-SEKTA)\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n"
        "@OLI FLAGS 0x280\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "1 1 -1 -1 2\n"
        "4.4 4.6\n"
        "          y╬\\p╬r      z╬\\p╬r \n"
        "          mm      mm \n"
        " 1        0.0     0.0\n"
        " 2     -100.0     0.0\n"
        "#END_OF_TEXT\n"
        "@OLI YPOS 1 -0.5\n"
        "\n"
        "#SHOWPARA\n"
        "0x0\n"
        "3\n"
        "-1\n"
        " p╬\\a╬r,p╬\\e╬r: Punktnummern am Anfang,Ende;  d: Blechdicke;  r╬\\al╬r,r╬\\ar╬r,r╬\\el╬r,r╬\\er╬r: Ausrundungsradien am Anfang,Ende links,rechts\n"
        "#END_OF_TEXT\n"
        "0x0\n"
        "-1\n"
        "@OLI FLAGS 0x280\n"
        "#SHOWTABLE\n"
        "0 0 0\n"
        "1 1 -1 -1 5\n"
        "4.4 4.6 14.5 22.5 54.5\n"
        "        p╬\\a╬r   p╬\\e╬r     d      r╬\\al╬r     r╬\\ar╬r     r╬\\el╬r     r╬\\er╬r \n"
        "                    mm                                 \n"
        " 1       1    2    8.00    0.00    3.00    0.00    0.00\n"
        "#END_OF_TEXT\n"
        "@OLI YPOS 1 -0.5\n"
        "@OLI FLAGS 0x380\n");
}

// Unequal end thicknesses and arcs: their columns and legend items, and the
// second tab stop past them.
TEST_F(ProfilePrint, LineTableWithThicknessesAndArcs)
{
    const Import_Node nodes[1] = {{1, 0, 0, 0, 0}};
    // The first line alone decides the columns: its 8 and 10 split the thickness into d_a and d_e,
    // its 0.5 adds s. The second line then repeats 8.00 and leaves s blank. Three columns of 8
    // characters put the last stop at 14.5 + 24 = 38.5. Nodes 2 and 3 are not in the node array;
    // their numbers are printed as they stand.
    const Import_Line lines[2] = {{1, 1, 2, 8, 10, 0.5, 0, 0, 0, 0}, {2, 2, 3, 8, 8, 0, 0, 0, 0, 0}};
    Profile_Print_Polygon_Table(nodes, 1, lines, 2, print);
    const std::string all = kxtest::Contents(print);
    EXPECT_NE(all.find("1 1 -1 -1 4\n4.4 4.6 14.5 38.5\n"
                       "        p╬\\a╬r   p╬\\e╬r     d╬\\a╬r      d╬\\e╬r      s  \n"
                       "                    mm      mm         \n"
                       " 1       1    2    8.00   10.00   0.500\n"
                       " 2       2    3    8.00    8.00        \n"),
              std::string::npos)
        << all;
    // The legend is checked separately, in the paragraph text, because it has to name the same
    // columns as the table head.
    EXPECT_NE(kxprofile::Paragraph_Text(print).find("d╬\\a╬r,d╬\\e╬r: Blechdicke am Anfang,Ende;  s: "
                                                    "bezogener Stich (bei Kreisbögen)"),
              std::string::npos);
}

TEST_F(ProfilePrint, NothingWithoutListOrData)
{
    // Each call lacks exactly one thing: the list, the record, the node count, the line count or
    // the node array. One missing part of a line section suppresses both tables, not just its own.
    // Four calls share the one list, so a single stray character from any of them fails the test.
    Profile_Record p = Parametric(1, 40, 10, 0, 0, 0, 0, 1, 0, 0);
    Profile_Print_Parameters(&p, nullptr, 0, 1, 0);
    Profile_Print_Parameters(nullptr, print, 0, 1, 0);
    const Import_Node nodes[1] = {};
    const Import_Line lines[1] = {};
    Profile_Print_Polygon_Table(nodes, 0, lines, 1, print);
    Profile_Print_Polygon_Table(nodes, 1, lines, 0, print);
    Profile_Print_Polygon_Table(nullptr, 1, lines, 1, print);
    EXPECT_EQ(kxtest::Contents(print), "");
}

}  // namespace
