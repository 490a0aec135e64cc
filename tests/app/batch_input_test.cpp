// The batch run of position files written by hand: each fixture is the
// shipped example 04 (IPE 300, S 235, plastic after EN 1993-1-1 6.2,
// M_y = 100 and 200 kNm) with one or two lines changed as a user would
// change them. A file the run cannot verify as written ends with exit code 2,
// one line on standard error naming the field and no print list; a file that
// the run reads with an assumption says so on standard error and in the
// input protocol. No print list says "Nachweis erbracht" unless every check of
// every combination computed its utilisation.
#include "app_fixture.h"
#include "lib/codepage.h"
#include "profile/profgeom.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
using Edits = std::vector<std::pair<int, std::string>>;   // 1-based line, new text

struct Batch_Case {
    const char* what;
    Edits edits;
    int exit_code;
    const char* error;      // part of the line on standard error ("" none)
    const char* listed;     // part of the print list, null when none is written
    const char* example = "04";   // the shipped example edited
    int keep = -1;                // lines kept (-1: all), to cut the file short
};

// The lines of example 04 the cases change.
enum { LINE_VERSION = 1, LINE_MATERIAL_KIND = 4, LINE_MATERIAL = 6, LINE_PROFILE_MATERIAL = 12, LINE_PROFILE_VERSION = 8, LINE_PROFILE = 9,
       LINE_PROFILE_NAME = 10, LINE_METHODS = 17, LINE_GIVEN = 18, LINE_COUNT = 21, LINE_NAME_1 = 22,
       LINE_FORCES_1 = 23, LINE_NAME_2 = 24, LINE_FORCES_2 = 25, LINE_PRINT_CONTROL = 28,
       LINE_REMARKS = 29, LINE_SETTINGS = 30, LINE_BOXES = 15, LINE_TOE_RADIUS = 14 };

const char* const PRINT_CONTROL = " 1 0 1 1 1 5.000000 1 1 1 1 1 1 0 0 ";

// The profile line of example 04 (IPE 300 of the catalogue) with its root radius r.
std::string Profile_With_Radius(const char* r)
{
    return std::string(" 1 4 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 ") + r +
           " 0.000000 0.000000";
}

// Example 04 cut to its passing combination (M_y = 100 kNm, U = 0.67 < 1) and
// one more edit: without the edit the run ends "Nachweis erbracht".
Edits Passing_And(int line, const std::string& text)
{
    return {{LINE_COUNT, " 1"}, {LINE_NAME_2, ""}, {LINE_FORCES_2, ""}, {line, text}};
}

// Passing_And with the profile line and the toe radius line beside it.
Edits Passing_With_Profile(const std::string& profile, const std::string& toe)
{
    Edits edits = Passing_And(LINE_PROFILE, profile);
    edits.push_back({LINE_TOE_RADIUS, toe});
    return edits;
}

const char* const NAME_1 = " Biegung~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~";
const char* const FORCES_1 = " 0.000000 100000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000";

const Batch_Case CASES[] = {
    {"force not a number",
     {{LINE_FORCES_2, " 0.000000 nan 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}},
     2, "kann nicht gelesen werden: Zeile 25, Block Lastkombinationen: Lastkombination 2 (Biegung", nullptr},
    {"bimoment infinite",
     {{LINE_FORCES_1, " 0.000000 100000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 -inf"}},
     2, "kann nicht gelesen werden: Zeile 23, Block Lastkombinationen: Lastkombination 1 (Biegung): B = -inf ist "
        "keine endliche Zahl", nullptr},
    {"check kind out of range", {{LINE_METHODS, " 7 0 1 0 0 1"}}, 2,
     "kann nicht gelesen werden: Zeile 17, Block Nachweisverfahren: Nachweisart 7 liegt nicht zwischen 0 und 2",
     nullptr},
    {"elastic method out of range", {{LINE_METHODS, " 0 9 1 0 0 1"}}, 2,
     "kann nicht gelesen werden: Zeile 17, Block Nachweisverfahren: elastisches Verfahren 9 liegt nicht zwischen "
     "0 und 3", nullptr},
    {"plastic method out of range", {{LINE_METHODS, " 1 0 9 0 0 1"}}, 2,
     "kann nicht gelesen werden: Zeile 17, Block Nachweisverfahren: plastisches Verfahren 9 liegt nicht zwischen "
     "0 und 2", nullptr},
    // A parametric profile of type 0 names no profile. With the plates of
    // a profile chosen before still in its line, the file is refused on the
    // first of them; without plates it is read, and no road verifies it: the
    // stress plane proved it with sigma = 0 ("max U = 0.000 < 1 ok",
    // "Nachweis erbracht").
    {"profile type 0 with plates",
     {{LINE_PROFILE, " 0 0 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 "
                     "0.000000 0.000000"}},
     2, "kann nicht gelesen werden: Zeile 9, Block Profil: Feld h \"300.000000\": Profiltyp 0 (kein Profil) hat "
        "keine Bleche, h muss 0 sein", nullptr},
    {"profile type 0 on the stress plane",
     {{LINE_PROFILE, " 0 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000"},
      {LINE_PROFILE_NAME, " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
      {LINE_METHODS, " 0 2 1 0 0 1"}},
     1, u8"Nachweis: Lk 1: Querschnitt: kein Profil gewählt (Profiltyp 0), Nachweis nicht geführt",
     "Querschnitt: kein Profil gew"},
    {"trapezoid profile",
     {{LINE_PROFILE, " 0 17 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 "
                     "0.000000 0.000000"}},
     2, "kann nicht gelesen werden: Profiltyp 17 (Trapezprofil) kann nicht nachgewiesen werden", nullptr},
    // A grade index outside its family's table names no material: it was read
    // as S 235 with a note (and -1 without one). The one grade reader of every
    // material block refuses it with the line, the field and the token: the
    // grade list holds 0 to 30 (EN 1993-1-1 Table 3.1, EN 1993-1-4 Table 2.1),
    // the alloys of EN 1999-1-1 rows 0 to 96.
    {"grade past the grade list",
     {{LINE_MATERIAL, " 45 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     2, u8"kann nicht gelesen werden: Zeile 6, Block Material: Feld Güte \"45\": Stahlgüte Nr. 45 ist kein "
        u8"Eintrag der Güteliste (0 bis 30)", nullptr},
    {"grade -1",
     {{LINE_MATERIAL, " -1 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     2, u8"Zeile 6, Block Material: Feld Güte \"-1\": Stahlgüte Nr. -1 ist kein Eintrag der Güteliste", nullptr},
    {"grade 31 of a user's steel",
     {{LINE_MATERIAL, " 31 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     2, u8"Zeile 6, Block Material: Feld Güte \"31\": Stahlgüte Nr. 31 ist kein Eintrag der Güteliste", nullptr},
    {"grade 99 of the profile's material",
     {{LINE_PROFILE_MATERIAL, " 99 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                              "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     2, u8"Zeile 12, Block Profil: Profil \"IPE300\", Material: Feld Güte \"99\": Stahlgüte Nr. 99 ist kein "
        u8"Eintrag der Güteliste", nullptr},
    {"alloy past the alloys",
     {{LINE_MATERIAL_KIND, " 1"},
      {LINE_MATERIAL, " 97 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     2, u8"Zeile 6, Block Material: Feld Güte \"97\": Legierung Nr. 97 ist keine Zeile der Legierungen der "
        "EN 1999-1-1 (0 bis 96)", nullptr},
    {"catalogue name the catalogue lacks", {{LINE_PROFILE_NAME, " HEX999~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}},
     1, "Katalogprofil \"HEX999\" nicht gefunden",
     "Katalogprofil \"HEX999\" nicht gefunden, die Abmessungen der Positionsdatei bleiben"},
    // U = M_y / (W_pl,y f_y) = 168.2e6 / (628.4e3 * 235) = 1.139 (IPE 300:
    // W_pl,y = 628.4 cm³ of the section table), above 1 + 10 %.
    // A tolerance above 10 % is refused with the rule: it was taken as 10 %,
    // the most permissive value, with a note.
    {"tolerance of 14 %",
     {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "14.000000"},
      {LINE_FORCES_2, " 0.000000 168200000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}},
     2, "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = 14 % liegt nicht zwischen 0 und 10 %",
     nullptr},

    // A profile dimension that is no finite number, or lies outside what the
    // section allows, is refused like a force; the old reader took each and
    // proved the passing combination with a section it changed.
    {"root radius nan", Passing_And(LINE_PROFILE, Profile_With_Radius("nan")), 2,
     "kann nicht gelesen werden: Zeile 9, Block Profil: r (Ausrundungsradius) = nan ist keine endliche Zahl", nullptr},
    {"root radius -inf", Passing_And(LINE_PROFILE, Profile_With_Radius("-inf")), 2,
     "Zeile 9, Block Profil: r (Ausrundungsradius) = -inf ist keine endliche Zahl", nullptr},
    {"root radius inf", Passing_And(LINE_PROFILE, Profile_With_Radius("inf")), 2,
     "Zeile 9, Block Profil: r (Ausrundungsradius) = inf ist keine endliche Zahl", nullptr},
    {"root radius 1e308", Passing_And(LINE_PROFILE, Profile_With_Radius("1e308")), 2,
     "Zeile 9, Block Profil: r (Ausrundungsradius) = 1e+308 mm liegt nicht zwischen 0 und 100000 mm", nullptr},
    {"root radius -15", Passing_And(LINE_PROFILE, Profile_With_Radius("-15")), 2,
     "Zeile 9, Block Profil: r (Ausrundungsradius) = -15 mm liegt nicht zwischen 0 und 100000 mm", nullptr},
    // A root radius larger than the section's largest outer size (h = 300 mm)
    // cannot lie between web and flange.
    {"root radius beyond the section", Passing_And(LINE_PROFILE, Profile_With_Radius("400")), 2,
     u8"Zeile 9, Block Profil: r (Ausrundungsradius) = 400 mm ist größer als der Querschnitt (300 mm)", nullptr},
    // Radii the plates of a rolled parametric profile cannot hold (geometry:
    // a toe radius rounds at most the whole tip, r2 <= t; a hollow section's
    // corner keeps a wall while r_o < r_i + (2 + sqrt 2) t) are refused when
    // the toe radius is read, and nothing is verified or written.
    {"angle toe radius above the leg",
     Passing_With_Profile(" 0 3 100.000000 10.000000 100.000000 10.000000 100.000000 10.000000 1 "
                          "12.000000 0.000000 0.000000",
                          " 15.000000 0"),
     2, u8"Zeile 14, Block Profil: Randausrundung r2 = 15 mm ist größer als die Dicke des waagerechten "
        "Schenkels an der Spitze (t_f = 10 mm)", nullptr},
    {"hollow section corner without wall",
     Passing_With_Profile(" 0 8 100.000000 5.000000 50.000000 5.000000 50.000000 5.000000 1 "
                          "18.000000 0.000000 0.000000",
                          " 0.000000 0"),
     2, u8"Zeile 14, Block Profil: Außenradius r = 18 mm und Innenradius r2 = 0 mm lassen in der Ecke "
        "keine Wand (t = 5 mm)", nullptr},
    {"flat bar depth nan",
     {{LINE_PROFILE, " 0 1 nan 10.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000"}},
     2, "Zeile 9, Block Profil: h = nan ist keine endliche Zahl", nullptr, "06"},
    {"flat bar thickness nan",
     {{LINE_PROFILE, " 0 1 100.000000 nan 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000"}},
     2, "Zeile 9, Block Profil: t_w = nan ist keine endliche Zahl", nullptr, "06"},
    // One number deleted or changed in the method lines of example 08 (elastic
    // FE check, U = 1.024): the old reader shifted the fields into the plastic
    // check and proved the position.
    {"method line one number short", {{LINE_METHODS, " 0 1 0 0 0"}}, 2,
     u8"Zeile 17, Block Nachweisverfahren: die Zeile endet nach einschl. Wölbkraft, es fehlt einschl. "
     "c/t-Nachweis", nullptr, "08"},
    {"real number in an integer field", {{LINE_METHODS, " 0 1 0 0 0 0.000000"}}, 2,
     "Zeile 17, Block Nachweisverfahren: einschl. c/t-Nachweis \"0.000000\" ist keine ganze Zahl", nullptr, "08"},
    {"method line one number long", {{LINE_METHODS, " 0 1 0 0 0 0 0"}}, 2,
     "Zeile 17, Block Nachweisverfahren: \"0\" steht nach einschl. c/t-Nachweis, dem letzten Feld der Zeile",
     nullptr, "08"},
    {"given values one number short",
     {{LINE_GIVEN, " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}}, 2,
     "Zeile 18, Block vorgegebene Querschnittswerte: die Zeile endet nach y, es fehlt z", nullptr, "08"},
    {"profile line one number short",
     {{LINE_PROFILE, " 1 4 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 0.000000"}},
     2, "Zeile 9, Block Profil: die Zeile endet nach a_o, es fehlt a_u", nullptr},
    // Example 08 (welded I 400 x 8, flanges 200 x 12, elastic FE check,
    // U = 1.024) with two tokens of its profile line exchanged: t_w and b_fo
    // made a web 200 mm thick under a flange 8 mm wide, which the geometry
    // check widened to the web and verified as a 400 x 200 block (U = 0.227).
    // A flange is at least as wide as the web it carries (two webs for a box).
    {"welded I, t_w and b_fo exchanged",
     {{LINE_PROFILE, " 0 4 400.000000 200.000000 8.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     2, "Zeile 9, Block Profil: b_fo = 8 mm ist schmaler als der Steg t_w = 200 mm", nullptr, "08"},
    {"welded I, t_w and b_fu exchanged",
     {{LINE_PROFILE, " 0 4 400.000000 200.000000 200.000000 12.000000 8.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     2, "Zeile 9, Block Profil: b_fu = 8 mm ist schmaler als der Steg t_w = 200 mm", nullptr, "08"},
    {"welded box, flange over one web only",
     {{LINE_PROFILE, " 0 16 400.000000 8.000000 12.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     2, "Zeile 9, Block Profil: b_fo = 12 mm ist schmaler als die beiden Stege 2 t_w = 16 mm", nullptr, "08"},
    // Flanges deeper than the section: the geometry check refused it only in
    // the print list ("Fehler in den Eingabedaten", exit 1, nothing said).
    {"welded I lower than its flanges",
     {{LINE_PROFILE, " 0 4 20.000000 8.000000 200.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     // refused with the rule it breaks (h >= t_fo + t_fu), as the page says it
     2, "Zeile 9, Block Profil: h = 20 mm ist kleiner als t_fo + t_fu = 24 mm", nullptr, "08"},
    // A dimension of 1e-320 (subnormal) or a negative zero passed the range
    // 0 .. 100 m and was refused only in the print list, exit 1.
    {"web 1e-320 thick",
     {{LINE_PROFILE, " 0 4 400.000000 1e-320 200.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     2, "Zeile 9, Block Profil: t_w = 9.99989e-321 mm ist weder 0 noch mindestens 0.001 mm", nullptr, "08"},
    // The run reads denormals as zero: -1e-320 passed "not below 0" there.
    {"web -1e-320 thick",
     {{LINE_PROFILE, " 0 4 400.000000 -1e-320 200.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     2, "Zeile 9, Block Profil: t_w = -9.99989e-321 mm ist weder 0 noch mindestens 0.001 mm", nullptr, "08"},
    {"height a negative zero",
     {{LINE_PROFILE, " 0 4 -0 8.000000 200.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 "
                     "0.000000"}},
     2, u8"Zeile 9, Block Profil: h = -0 mm ist eine negative Null, kein Maß", nullptr, "08"},
    {"weld throat a negative zero",
     {{LINE_PROFILE, " 0 4 400.000000 8.000000 200.000000 12.000000 200.000000 12.000000 0 0.000000 "
                     "-0.000000 0.000000"}},
     2, u8"Zeile 9, Block Profil: a_o = -0 mm ist eine negative Null, kein Maß", nullptr, "08"},
    {"profile kind a real number",
     {{LINE_PROFILE, " 1.0 4 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 "
                     "0.000000 0.000000"}},
     2, "Zeile 9, Block Profil: Profilart \"1.0\" ist keine ganze Zahl", nullptr},
    // A tolerance that is no finite number is refused, and so is a finite one
    // outside 0 to 10 %: 1e308 was taken as 10 % and example 08 (U = 1.024)
    // printed "Nachweis erbracht (10% Toleranz)".
    {"infinite tolerance", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "inf"}}, 2,
     "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = inf ist keine endliche Zahl", nullptr},
    {"tolerance nan", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "nan"}}, 2,
     "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = nan ist keine endliche Zahl", nullptr},
    {"tolerance 1e308 over U = 1.024", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "1e308"}}, 2,
     "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = 1e+308 % liegt nicht zwischen 0 und 10 %",
     nullptr, "08"},
    {"tolerance -1", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "-1.000000"}}, 2,
     "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = -1 % liegt nicht zwischen 0 und 10 %", nullptr},
    // Typing errors: each refusal names the line, the block, the token and
    // what was expected.
    {"letter in a number",
     {{LINE_FORCES_1, " 0.000000 1O0000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}},
     2, "Zeile 23, Block Lastkombinationen: Lastkombination 1 (Biegung): M_y \"1O0000000.000000\" ist "
        "keine Zahl", nullptr},
    {"decimal comma",
     {{LINE_MATERIAL, " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235,000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     2, "Zeile 6, Block Material: f_y1 \"235,000000\" ist keine Zahl", nullptr},
    {"blank in a name", {{LINE_NAME_1, " Biegung ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}}, 2,
     "Zeile 22, Block Lastkombinationen: \"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\" steht nach Name der "
     "Lastkombination 1, dem letzten Feld der Zeile", nullptr},
    {"name longer than the record holds",
     {{LINE_NAME_1, " Biegung~um~die~starke~Achse~mit~Normalkraft~und~Torsion"}}, 2,
     u8"Zeile 22, Block Lastkombinationen: Name der Lastkombination 1 \"Biegung~um~die~starke~Achse~mit~"
     "Normalkr...\" ist länger als 47 Zeichen", nullptr},
    {"count larger than the combinations", {{LINE_COUNT, " 3"}}, 2,
     "Zeile 26, Block Lastkombinationen: erwartet wird Name der Lastkombination 3 von 3, \"0\" ist eine Zahl",
     nullptr},
    {"forces before the name", {{LINE_NAME_1, FORCES_1}, {LINE_FORCES_1, NAME_1}}, 2,
     "Zeile 22, Block Lastkombinationen: erwartet wird Name der Lastkombination 1 von 2, \"0.000000\" ist "
     "eine Zahl", nullptr},
    // A byte 0 in a field, as a damaged copy leaves it: read as the end of the
    // number, M_y = 2<0>00000000 of the overloaded combination became 2 Nmm
    // and the position was proved.
    {"byte 0 inside a moment",
     {{LINE_FORCES_2, " 0.000000 2\0" "00000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"s}},
     2, u8"Zeile 25, Block Lastkombinationen: Lastkombination 2 (Biegung überlastet): M_y enthält nach \"2\" ein "
        "Nullbyte", nullptr},
    {"byte 0 inside the profile name", {{LINE_PROFILE_NAME, " IPE\0" "300~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"s}},
     2, u8"Zeile 10, Block Profil: Profilname enthält nach \"IPE\" ein Nullbyte", nullptr},
    // In the counted remarks a byte 0 ended the text when printed, and what
    // followed it was lost without a word.
    {"byte 0 among the remarks", {{LINE_REMARKS, " 24 Erste~Zeile\0Zweite~Zeile"s}}, 2,
     "Zeile 29, Block Ausdrucksteuerung: die Vorbemerkungen enthalten nach 11 Zeichen ein Nullbyte", nullptr},
    // The mesh density factor of the expert settings is 0 or 1.5 to 6; a
    // factor outside is refused with the rule (it was meshed with 6, or with
    // the generator's net for nan, and only noted).
    {"mesh density 9 with expert settings", {{LINE_SETTINGS, " 448 464 464 0 0 1 9.000000 150.000000 1 1"}}, 2,
     u8"Zeile 30, Block Einstellungen: Feld Netzdichtefaktor \"9.000000\": Netzdichtefaktor = 9 ist weder 0 (das "
     u8"Netz wählt der Netzgenerator) noch liegt er zwischen 1.5 und 6", nullptr},
    {"mesh density nan with expert settings",
     {{LINE_SETTINGS, " 448 464 464 0 0 1 nan 150.000000 1 1"}}, 2,
     u8"Zeile 30, Block Einstellungen: Feld Netzdichtefaktor \"nan\": Netzdichtefaktor = nan ist keine endliche Zahl",
     nullptr},

    // The section values of an imported section (example 05 with an imported
    // polygon section of no nodes after its profile lines): the old reader
    // took "nan" and printed it as stresses.
    {"imported section area nan",
     {{LINE_PROFILE, " 2 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000"},
      {LINE_BOXES, " 0.000000 0.000000 0 0\n 1 0 0 1 2\n nan 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}},
     2, "Zeile 17, Block Profil: A = nan ist keine endliche Zahl", nullptr, "05"},
    {"imported section perimeter inf",
     {{LINE_PROFILE, " 2 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000"},
      {LINE_BOXES, " 0.000000 0.000000 0 0\n 1 0 0 1 2\n 1 0 0 0 0 0 0 0 0 0 0 0 0 0 inf"}},
     2, "Zeile 17, Block Profil: U = inf ist keine endliche Zahl", nullptr, "05"},
    {"record version unknown", {{LINE_VERSION, " 9"}}, 2,
     "Zeile 1, Block Positionssatz: Version 9 ist neuer als die dieses Programms (5)", nullptr},
    {"profile version unknown", {{LINE_PROFILE_VERSION, " 11"}}, 2,
     "Zeile 8, Block Profil: Version 11 ist neuer als die dieses Programms (10)", nullptr},
    {"empty file", {}, 2, "Zeile 1, Block Positionssatz: die Datei endet, es fehlt Version", nullptr,
     "04", 0},
    {"file cut after the first combination", {}, 2,
     "Zeile 24, Block Lastkombinationen: die Datei endet, es fehlt Name der Lastkombination 2", nullptr, "04",
     23},
};

class BatchInputTest : public kxapp::AppTest {
protected:
    std::string err, out;

    static std::string Example(const std::string& name)
    {
        return kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
    }
    // A shipped example (04 unless named) with its lines replaced, with LF or
    // CR LF line ends, cut after keep lines unless keep is -1.
    static std::string Edited(const Edits& edits, const char* end = "\n", const char* example = "04",
                              int keep = -1)
    {
        const std::string text = Example(std::string("ABCD0001_") + example + ".INP");
        std::string result;
        size_t start = 0;
        for (int line = 1; start < text.size() && (keep < 0 || line <= keep); line++) {
            size_t stop = text.find('\n', start);
            if (stop == std::string::npos) stop = text.size();
            std::string content = text.substr(start, stop - start);
            for (const auto& edit : edits)
                if (edit.first == line) content = edit.second;
            result += content + end;
            start = stop + 1;
        }
        return result;
    }
    // Runs kx-ec3k5 with the arguments in the component's folder; the exit code.
    int Run(const std::string& arguments)
    {
        std::string command = "cd '" + dir + "' && env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM "' " + arguments +
                   " >'" + Path("out.txt") + "' 2>'" + Path("err.txt") + "'";
        const int status = system(command.c_str());
        err = kxtest::Read_All(Path("err.txt"));
        out = kxtest::Read_All(Path("out.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Run_Batch(const std::string& position, const std::string& title)
    {
        if (!kxtest::Write_File(Path("ABCD0001_04.INP"), position) ||
            !kxtest::Write_File(Path("ABCD_04.TXT"), title))
            return -1;
        return Run("ABCD0001 0 4 12 -refresh");
    }
    std::string List() { return kxtest::Read_All(Path("ABCD0001_04.VAV"), "<none>"); }
    // A line of example 04 (or the one named) with its token k (from 0) replaced.
    static std::string With_Token(int line, int k, const std::string& token, const char* example = "04")
    {
        const std::vector<std::string> lines = kxtest::Lines(Example(std::string("ABCD0001_") + example + ".INP"));
        std::vector<std::string> tokens;
        size_t start = lines.at(line - 1).find_first_not_of(' ');
        while (start != std::string::npos) {
            const size_t stop = lines[line - 1].find(' ', start);
            tokens.push_back(lines[line - 1].substr(start, stop - start));
            start = stop == std::string::npos ? stop : lines[line - 1].find_first_not_of(' ', stop);
        }
        tokens.at(k) = token;
        std::string result;
        for (const std::string& t : tokens) result += " " + t;
        return result;
    }
    // Runs example 04 (or the one named) with its edits; the exit code.
    int Run_Edited(const Edits& edits, const char* example = "04")
    {
        remove(Path("ABCD0001_04.VAV").c_str());
        return Run_Batch(Edited(edits, "\n", example), Example(std::string("ABCD_") + example + ".TXT"));
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static int Lines(const std::string& text)
    {
        int n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }
};

TEST_F(BatchInputTest, HandWrittenPositionsAreRefusedOrNamedAndNeverProved)
{
    for (const Batch_Case& c : CASES) {
        SCOPED_TRACE(c.what);
        remove(Path("ABCD0001_04.VAV").c_str());
        const std::string title = Example(std::string("ABCD_") + c.example + ".TXT");
        EXPECT_EQ(Run_Batch(Edited(c.edits, "\n", c.example, c.keep), title), c.exit_code) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_TRUE(Has(err, c.error)) << err;
        const std::string list = List();
        EXPECT_FALSE(Has(list, "Nachweis erbracht"));
        if (c.listed) {
            EXPECT_TRUE(Has(list, "Eingabeprotokoll"));
            EXPECT_TRUE(Has(list, c.listed));
        } else {
            EXPECT_EQ(list, "<none>");
        }
    }
}

// A file that asks for the elastic check with given section values is read
// as the FE road (the stored method is not kept): standard error says so once,
// the method line names the road computed in place of the given values, and
// the notes say why. Example 04 on that road: IPE 300 with its overloaded
// combination, so the verdict stays "nicht gewährleistet".
TEST_F(BatchInputTest, GivenSectionValuesReadAsTheFeRoadAreNamed)
{
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    const std::string why = "Elastisches Verfahren \"vorgegebene Querschnittswerte\" wird aus der "
                            "Positionsdatei als FE-Methode gelesen";
    EXPECT_EQ(Run_Edited({{LINE_METHODS, " 0 3 1 0 0 1"}}), 1) << err;
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_TRUE(Has(err, why)) << err;
    const std::string list = List();
    EXPECT_TRUE(Has(list, "Berechnung mit der FE-Methode statt mit vorgegebenen Querschnittswerten "
                          "(siehe Hinweise)"))
        << list;
    EXPECT_TRUE(Has(list, why)) << list;
    EXPECT_FALSE(Has(list, "Nachweis erbracht"));
    // Stored as the FE road, nothing is said.
    remove(Path("ABCD0001_04.VAV").c_str());
    EXPECT_EQ(Run_Edited({{LINE_METHODS, " 0 1 1 0 0 1"}}), 1) << err;
    EXPECT_FALSE(Has(err, why)) << err;
    EXPECT_FALSE(Has(List(), "statt mit vorgegebenen")) << List();
}

// A profile named with characters the print font draws as signs of its own
// (ê the arrow) prints as typed, ê as e and ä as it stands: the catalogue name
// the catalogue lacks in the note (example 04), and a parametric profile's
// name (example 08, welded I), which the list does not print, nowhere raw.
TEST_F(BatchInputTest, ProfileNamesPrintAsTyped)
{
    const char* const NAME = " Träger~fenêtre~~~~~~~~~~~~~~~~~~~~~~~~~~";
    const struct {
        const char* example;
        const char* listed;   // null: the name is not printed
    } cases[] = {
        {"04", "Katalogprofil \"Träger fenetre\" nicht gefunden, die Abmessungen der Positionsdatei bleiben"},
        {"08", nullptr},
    };
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);   // example 08 takes the FE road
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        remove(Path("ABCD0001_04.VAV").c_str());
        EXPECT_EQ(Run_Edited({{LINE_PROFILE_NAME, NAME}}, c.example), 1) << err;
        const std::string list = List();
        ASSERT_TRUE(Has(list, "Eingabeprotokoll")) << list;
        if (c.listed) {
            EXPECT_TRUE(Has(list, c.listed)) << list;
        }
        EXPECT_FALSE(Has(list, "fenêtre")) << list;
    }
}

TEST_F(BatchInputTest, MissingPositionFileLeavesThePrintListAsItWas)
{
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD0001_04.VAV"), "alte Druckliste\n"));
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_04.TXT"), Example("ABCD_04.TXT")));
    EXPECT_EQ(Run("ABCD0001 0 4 12 -refresh"), 2);
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_TRUE(Has(err, "ABCD0001_04.INP kann nicht gelesen werden: Datei oder Verzeichnis nicht vorhanden")) << err;
    EXPECT_EQ(List(), "alte Druckliste\n");
}

// A position and its title file copied from a system with CR LF line ends,
// with remarks of two lines: read as the LF files are, and the print list
// holds no CR.
TEST_F(BatchInputTest, CrLfFilesWithRemarksReadAsTheirLfForm)
{
    // "Erste Zeile" LF "Zweite Zeile": 24 characters.
    const Edits remarks = {{LINE_REMARKS, " 24 Erste~Zeile\nZweite~Zeile"}};
    const std::string title = "Projekt Beispielhalle\n12\nRiegel IPE 300\n";
    ASSERT_EQ(Run_Batch(Edited(remarks), title), 1) << err;
    const std::string lf_list = List();
    ASSERT_TRUE(Has(lf_list, "Zweite Zeile"));
    remove(Path("ABCD0001_04.VAV").c_str());

    std::string crlf_title;
    for (char ch : title) crlf_title += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::string position = Edited(remarks, "\r\n");
    // The remarks' own line end is a CR LF pair too.
    position.replace(position.find("Zeile\nZweite"), 12, "Zeile\r\nZweite");
    EXPECT_EQ(Run_Batch(position, crlf_title), 1) << err;
    EXPECT_EQ(err, "");
    const std::string list = List();
    EXPECT_TRUE(Has(list, "Erste Zeile"));
    EXPECT_TRUE(Has(list, "Zweite Zeile"));
    EXPECT_TRUE(Has(list, "Riegel IPE 300"));
    EXPECT_FALSE(Has(list, "\r"));
    EXPECT_EQ(Lines(list), Lines(lf_list));
}

// Every switch and code of the position file, as example 04 writes it: its
// line, its place in the line, its name and block in the messages, its range
// (a switch 0 to 1; a selection word any sum of its five bits), and whether
// the batch run is tried with it as well as the reader.
struct Coded_Field {
    int line, token;
    const char* name;
    const char* block;
    int first, last;
    bool selection, batch;
};

const Coded_Field CODED_FIELDS[] = {
    {3, 0, "nach nationalem Anhang", "Teilsicherheitsbeiwerte", 0, 1, false, true},
    {4, 0, "Materialart", "Materialart", 0, 1, false, false},
    {6, 1, "benutzerdefiniert", "Material", 0, 1, false, true},
    {9, 0, "Profilart", "Profil", 0, 2, false, false},
    {9, 1, "Profiltyp", "Profil", 0, 17, false, true},
    {9, 8, "gewalzt", "Profil", 0, 1, false, true},
    {12, 1, "benutzerdefiniert", "Material", 0, 1, false, false},   // the profile's material copy
    {14, 1, "Profilmanager", "Profil", 0, 1, false, false},
    {15, 2, "through_o", "Profil", 0, 2, false, false},   // 2 a butt weld (the profile page)
    {15, 3, "through_u", "Profil", 0, 2, false, false},
    {16, 0, "warmgefertigt", "Profil", 0, 1, false, true},
    {17, 0, "Nachweisart", "Nachweisverfahren", 0, 2, false, false},
    {17, 1, "elastisches Verfahren", "Nachweisverfahren", 0, 3, false, false},
    {17, 2, "plastisches Verfahren", "Nachweisverfahren", 0, 2, false, false},
    {17, 3, "einschl. Torsion", "Nachweisverfahren", 0, 1, false, true},
    {17, 4, "einschl. Wölbkraft", "Nachweisverfahren", 0, 1, false, true},
    {17, 5, "einschl. c/t-Nachweis", "Nachweisverfahren", 0, 1, false, true},
    {19, 0, "c/t für Stabilität", "vorgegebene Querschnittswerte", 0, 1, false, true},
    {26, 0, "Einheitensystem", "Lastkombinationen", 0, 2, false, true},
    {26, 1, "Hauptachsen", "Lastkombinationen", 0, 1, false, true},
    {26, 2, "Gesamttorsion", "Lastkombinationen", 0, 1, false, true},
    {28, 0, "Grafik", "Ausdrucksteuerung", 0, 1, false, true},
    {28, 1, "zusätzliche Angaben", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 2, "Teilsicherheitsbeiwerte", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 3, "Eingabeparameter", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 4, "Ergebnisumfang", "Ausdrucksteuerung", 0, 5, false, true},
    {28, 6, "Parameter des nationalen Anhangs", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 7, "Vorschriften", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 8, "optimierte Tabelle", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 9, "Zwischenergebnisse", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 10, "Erläuterungsskizzen", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 11, "Lastkombination detailliert", "Ausdrucksteuerung", -2147483647, 1, false, true},
    {28, 12, "Abschnittsnummerierung unterdrücken", "Ausdrucksteuerung", 0, 1, false, false},
    {28, 13, "weitere", "Ausdrucksteuerung", 0, 1, false, false},
    {30, 0, "Ausgabeauswahl", "Einstellungen", 0, 0, true, true},
    {30, 1, "Konturenplotauswahl", "Einstellungen", 0, 0, true, false},
    {30, 2, "Tabellenauswahl", "Einstellungen", 0, 0, true, false},
    {30, 3, "Farbpalette", "Einstellungen", 0, 2, false, true},
    {30, 4, "Konturenplot im Großformat", "Einstellungen", 0, 1, false, false},
    {30, 5, "Experteneinstellungen", "Einstellungen", 0, 1, false, true},
    {30, 8, "Wölbgleichgewicht", "Einstellungen", 0, 1, false, false},
    {30, 9, "Dehnungen nach EN 1999", "Einstellungen", 0, 1, false, false},
};

const char* const MUTATED_TOKENS[] = {"7", "-1", "99999", "1.0"};

// What the reader says of the token in the field ("Zeile .., Block ..: .."),
// "" when the token lies in the field's range.
std::string Refusal_Of(const Coded_Field& f, const std::string& token)
{
    const std::string where = "Zeile " + std::to_string(f.line) + ", Block " + f.block + ": " + f.name + " ";
    if (token.find('.') != std::string::npos) return where + "\"" + token + "\" ist keine ganze Zahl";
    const long value = std::stol(token);
    if (f.selection)
        return (value & ~0x1F0L) ? where + token + " ist keine Summe der Bits 16, 32, 64, 128 und 256" : "";
    if (value >= f.first && value <= f.last) return "";
    return where + token + " liegt nicht zwischen " + std::to_string(f.first) + " und " +
           std::to_string(f.last);
}

// A switch or code the checks cannot take as written (7, -1 and 99999 were
// computed as "on" and printed with the basis of "off"; a unit system 7
// printed raw N and N·mm without a unit), or a real number in its place, is
// refused by the reader, naming the line, block, field and token.
TEST_F(BatchInputTest, EverySwitchAndCodeOutsideItsRangeIsRefusedWithItsLine)
{
    Set_Batch_Flag(1);
    int refused = 0;
    for (const Coded_Field& f : CODED_FIELDS) {
        for (const char* token : MUTATED_TOKENS) {
            const std::string expected = Refusal_Of(f, token);
            if (expected.empty()) continue;
            SCOPED_TRACE(std::string(f.name) + " = " + token);
            FILE* stream = kxapp::Text_Stream(Edited({{f.line, With_Token(f.line, f.token, token)}}));
            Position_Record read{};
            EXPECT_EQ(Read_Position_Record(stream, &read), 1);
            fclose(stream);
            EXPECT_EQ(std::string(Position_Read_Refusal()), expected);
            Position_Free(&read);
            refused++;
        }
    }
    // 42 fields, four tokens each, less profile type 7 (an angle) and detail
    // -1 (combination 1 in detail), which lie in their ranges.
    EXPECT_EQ(refused, 42 * 4 - 2);
}

// The batch run of such a file, one field of each block and the fields the
// old reader let through into a print list, each with another of the tokens:
// exit code 2, one line naming the file and the reader's reason, no print list.
TEST_F(BatchInputTest, SwitchOrCodeOutsideItsRangeEndsTheBatchRunWithItsLine)
{
    int n = 0;
    for (const Coded_Field& f : CODED_FIELDS) {
        if (!f.batch) continue;
        std::string token = MUTATED_TOKENS[n++ % 4];
        if (Refusal_Of(f, token).empty()) token = "99999";
        SCOPED_TRACE(std::string(f.name) + " = " + token);
        EXPECT_EQ(Run_Edited({{f.line, With_Token(f.line, f.token, token)}}), 2) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        // standard error is UTF-8, the names of the fields here code page 850
        std::string said = err;
        UTF8_To_850_In_Place(&said[0]);
        said.resize(strlen(said.c_str()));
        EXPECT_TRUE(Has(said, "ABCD0001_04.INP kann nicht gelesen werden: " + Refusal_Of(f, token))) << err;
        EXPECT_EQ(List(), "<none>");
    }
}

// A user's material beyond the bounds of its family ends the batch run with
// exit code 2 and one line naming the file, the line, the field and its
// token: example 06 (S235, U 1.277 "nicht gewährleistet") with a tenfold slip
// of the user's strengths was proved at U 0.128; f_y above f_u and f_y = 0
// ended with exit code 1, nothing on standard error and no verdict.
TEST_F(BatchInputTest, UserMaterialBeyondItsBoundsEndsTheBatchRunWithItsLine)
{
    const struct {
        const char* values;
        const char* said;
    } cases[] = {
        {"2350.000000 3600.000000 2350.000000 3600.000000 2350.000000 3600.000000",
         "Zeile 6, Block Material: Feld f_y1 \"2350.000000\": Streckgrenze f_y1 = 2350 N/mm² liegt nicht zwischen 150 "
         "und 750 N/mm²"},
        {"360.000000 235.000000 360.000000 235.000000 360.000000 235.000000",
         "Zeile 6, Block Material: Feld f_u1 \"235.000000\": Zugfestigkeit f_u1 = 235 N/mm² ist kleiner als die "
         "Streckgrenze f_y1 = 360 N/mm²"},
        {"0.000000 360.000000 0.000000 360.000000 0.000000 360.000000", "Feld f_y1 \"0.000000\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const std::string line =
            std::string(" 0 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 ") + c.values;
        EXPECT_EQ(Run_Edited({{6, line}}, "06"), 2) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        // standard error is UTF-8, the texts here code page 850
        std::string said = err;
        UTF8_To_850_In_Place(&said[0]);
        said.resize(strlen(said.c_str()));
        EXPECT_TRUE(Has(said, "ABCD0001_04.INP kann nicht gelesen werden: ")) << err;
        EXPECT_TRUE(Has(said, c.said)) << err;
        EXPECT_EQ(List(), "<none>");
    }
    // The grade's own values as the user's: read, and the verdict stands.
    EXPECT_EQ(Run_Edited({{6, " 0 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000 "
                              "360.000000 215.000000 360.000000 215.000000 360.000000"}},
                         "06"),
              1)
        << err;
    EXPECT_TRUE(Has(List(), "nicht gew")) << err;
}

// The methods lines of the roads: elastic thin-walled, FE and stress plane,
// plastic partial internal forces, EN 1993-1-1 6.2 and strain iteration, each
// with torsion, warping and the c/t check.
const char* const ROADS[] = {" 0 0 0 1 1 1", " 0 1 0 1 1 1", " 0 2 0 1 1 1",
                             " 1 0 0 1 1 1", " 1 0 1 1 1 1", " 1 0 2 1 1 1"};

// A force whose stresses are no finite number (1e308 N·mm divided by a
// modulus below 1 mm³, or squared for von Mises) is refused on every road
// before a print list is begun.
TEST_F(BatchInputTest, ForceBeyondTheLimitIsRefusedOnEveryRoad)
{
    for (const char* road : ROADS) {
        SCOPED_TRACE(road);
        const std::string forces = " 0.000000 1e308 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000";
        Edits edits = Passing_And(LINE_METHODS, road);
        edits.push_back({LINE_FORCES_1, forces});
        EXPECT_EQ(Run_Edited(edits), 2) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_TRUE(Has(err, "ABCD0001_04.INP kann nicht gelesen werden: Zeile 23, Block Lastkombinationen: "
                             "Lastkombination 1 (Biegung): M_y = 1e+308 liegt nicht zwischen -1e+30 und 1e+30"))
            << err;
        EXPECT_EQ(List(), "<none>");
    }
}

// Forces at the limit, all eight at once: every road prints finite numbers
// (no "inf", no "nan") and proves nothing.
TEST_F(BatchInputTest, ForcesAtTheLimitPrintNumbersAndAreNotVerified)
{
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    const std::regex not_a_number("(^|[^A-Za-z])-?(inf|nan)([^A-Za-z]|$)", std::regex::icase);
    for (const char* road : ROADS) {
        SCOPED_TRACE(road);
        Edits edits = Passing_And(LINE_METHODS, road);
        edits.push_back({LINE_FORCES_1, " -1e30 1e30 1e30 1e30 1e30 1e30 1e30 1e30"});
        EXPECT_EQ(Run_Edited(edits), 1) << err;
        const std::string list = List();
        ASSERT_NE(list, "<none>");
        std::smatch found;
        EXPECT_FALSE(std::regex_search(list, found, not_a_number)) << found.str();
        EXPECT_FALSE(Has(list, "Nachweis erbracht"));
        EXPECT_TRUE(Has(list, "Tragfähigkeit nicht gewährleistet"));
    }
}

}  // namespace

// A box girder written as docs/position-file.md describes it: b_fo and b_fu
// the width over the outer faces of the webs, b_uo and b_uu the overhang of
// each flange beyond a web on either side, so that a flange is b_f + 2 b_ü
// wide. Read as the batch run reads it, the area is the closed form of the
// plates, A = (b_fo + 2 b_uo) t_fo + (b_fu + 2 b_uu) t_fu + 2 (h - t_fo - t_fu) t_w
// (flanges and two webs between them, hand sum given beside each case). A
// reader who took b_fo for the flange width wrote b_fo 500 for a 500 mm flange
// and got 600 mm (A 432 instead of 392 cm^2).
TEST_F(BatchInputTest, BoxGirderFromItsDocumentedDimensionsHasThePlatesArea)
{
    struct Box_Case {
        const char* what;
        double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu;
        double A;   // mm^2, hand sum
    };
    const Box_Case cases[] = {
        // 500 x 20 flanges, 50 mm beyond each web, webs 960 x 10:
        // 500*20 + 500*20 + 2*960*10 = 39200
        {"flanges 500 with overhangs 50", 1000, 10, 400, 20, 400, 20, 50, 50, 39200},
        // no overhangs, top 300 x 15, bottom 300 x 25, webs 560 x 8:
        // 300*15 + 300*25 + 2*560*8 = 20960
        {"flanges flush with the webs", 600, 8, 300, 15, 300, 25, 0, 0, 20960},
        // top 360 x 12 (overhang 30), bottom 300 x 16 (none), webs 772 x 12:
        // 360*12 + 300*16 + 2*772*12 = 27648
        {"top flange only overhanging", 800, 12, 300, 12, 300, 16, 30, 0, 27648},
    };
    Set_Batch_Flag(1);
    for (const Box_Case& c : cases) {
        SCOPED_TRACE(c.what);
        char dims[256], boxes[128];
        snprintf(dims, sizeof dims, " 0 16 %f %f %f %f %f %f 0 0.000000 0.000000 0.000000", c.h, c.t_w,
                 c.b_fo, c.t_fo, c.b_fu, c.t_fu);
        snprintf(boxes, sizeof boxes, " %f %f 0 0", c.b_uo, c.b_uu);
        FILE* stream = kxapp::Text_Stream(Edited({{LINE_PROFILE, dims},
                                                  {LINE_PROFILE_NAME, " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
                                                  {LINE_BOXES, boxes}}));
        Position_Record read{};
        EXPECT_EQ(Read_Position_Record(stream, &read), 0) << Position_Read_Refusal();
        fclose(stream);
        EXPECT_EQ(read.profile.type, PROFILE_BOX);
        EXPECT_NEAR(Profile_Area(&read.profile), c.A, 1e-6 * c.A);
        Position_Free(&read);
    }
}
