// The batch run of position files written by hand: each fixture is the
// shipped example 04 (IPE 300, S 235, plastic after EN 1993-1-1 6.2,
// M_y = 100 and 200 kNm) with one or two lines changed as a user would
// change them. A file the run cannot verify as written ends with exit code 2,
// one line on standard error naming the field and no print list; a file that
// the run reads with an assumption says so on standard error and in the
// input protocol. No print list says "Nachweis erbracht" unless every check of
// every combination computed its utilisation.
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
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
enum { LINE_VERSION = 1, LINE_MATERIAL = 6, LINE_PROFILE_VERSION = 8, LINE_PROFILE = 9,
       LINE_PROFILE_NAME = 10, LINE_METHODS = 17, LINE_GIVEN = 18, LINE_COUNT = 21, LINE_NAME_1 = 22,
       LINE_FORCES_1 = 23, LINE_NAME_2 = 24, LINE_FORCES_2 = 25, LINE_PRINT_CONTROL = 28,
       LINE_REMARKS = 29 };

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
    {"trapezoid profile",
     {{LINE_PROFILE, " 0 17 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 "
                     "0.000000 0.000000"}},
     2, "kann nicht gelesen werden: Profiltyp 17 (Trapezprofil) kann nicht nachgewiesen werden", nullptr},
    // S 235 after EN 10025-2 (the grade-list entry 0) for an index past the
    // list: M_y = 200 kNm stays overloaded.
    {"grade past the grade list",
     {{LINE_MATERIAL, " 45 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     1, "Nr. 45 nicht in der G", "Stahlgüte Nr. 45 nicht in der Güteliste, S235 angenommen"},
    {"catalogue name the catalogue lacks", {{LINE_PROFILE_NAME, " HEX999~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}},
     1, "Katalogprofil \"HEX999\" nicht gefunden",
     "Katalogprofil \"HEX999\" nicht gefunden, die Abmessungen der Positionsdatei bleiben"},
    // U = M_y / (W_pl,y f_y) = 168.2e6 / (628.4e3 * 235) = 1.139 (IPE 300:
    // W_pl,y = 628.4 cm³ of the section table), above 1 + 10 %.
    {"tolerance of 14 %",
     {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "14.000000"},
      {LINE_FORCES_2, " 0.000000 168200000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}},
     1, "Toleranz im Endergebnis 14.0% nicht zwischen 0 und 10%, 10% angenommen",
     "Tragfähigkeit nicht gewährleistet"},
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
    {"profile kind a real number",
     {{LINE_PROFILE, " 1.0 4 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 "
                     "0.000000 0.000000"}},
     2, "Zeile 9, Block Profil: Profilart \"1.0\" ist keine ganze Zahl", nullptr},
    // A tolerance that is no finite number is refused; a finite one above 10 %
    // is still taken as 10 % with its note.
    {"infinite tolerance", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "inf"}}, 2,
     "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = inf ist keine endliche Zahl", nullptr},
    {"tolerance nan", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "nan"}}, 2,
     "Zeile 28, Block Ausdrucksteuerung: Toleranz im Endergebnis = nan ist keine endliche Zahl", nullptr},
    {"tolerance 1e308", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "1e308"}}, 1,
     "Toleranz im Endergebnis 1e+308% nicht zwischen 0 und 10%, 10% angenommen",
     "Tragfähigkeit nicht gewährleistet"},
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
     "Zeile 29, Block Ausdrucksteuerung: die Vorbemerkungen enthalten nach 11 Bytes ein Nullbyte", nullptr},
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

}  // namespace
