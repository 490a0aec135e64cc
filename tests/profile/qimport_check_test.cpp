// The strict reading of a section object text: each damage a file can take
// on its way (a token mistyped, swapped, a line lost, doubled or added, the
// file cut) is refused naming its line, block and token, before the import
// takes a value; the texts the writers produce and the modeller's forms read.
// The expected line numbers are counted by hand in the fixture's tee text
// (qimport_fixture.h): line 1 is the empty line that leads every text, NODES
// stands on line 6, LINES on 12, NEWLINES on 16, FEMVALUES on 22, VALUES on 25.
#include "profile/profimport.h"
#include "profile/qimport_check.h"
#include "profile/qimport_formed.h"
#include "profile/qimport_text.h"
#include "qimport_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kxqimport::Plate_Text;
using kxqimport::Tee_Text;

// The lines of a text (each without its line feed) and back.
std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// A damage to a text: line (1-based) replaced, deleted, doubled; a line
// added at the end; or the text cut after a number of lines.
enum Edit { REPLACE, DELETE, DOUBLE, APPEND, CUT };

std::string Damaged(const std::string& text, Edit edit, int line, const std::string& with = "")
{
    std::vector<std::string> lines = Lines_Of(text);
    const size_t at = (size_t)line - 1;
    switch (edit) {
    case REPLACE: lines[at] = with; break;
    case DELETE: lines.erase(lines.begin() + (long)at); break;
    case DOUBLE: lines.insert(lines.begin() + (long)at, lines[at]); break;
    case APPEND: lines.push_back(with); break;
    case CUT: {
        lines.resize(at);
        // "with" is what stays of the next line, without its line feed.
        return Joined(lines) + with;
    }
    }
    return Joined(lines);
}

class QImportCheck : public kxqimport::QImportTest {
protected:
    const QImport_Check_Limits limits = {PROFIMPORT_LINE_LIMIT, PROFIMPORT_POLYGON_LIMIT};

    int Check(const std::string& text, int kind = 1)
    {
        return QImport_Check_Text(Object(text, kind), "ABCD0001_01.XPR", &limits);
    }
};

TEST_F(QImportCheck, TheModellersFormsRead)
{
    EXPECT_EQ(Check(Tee_Text()), 1) << QImport_Check_Refusal();
    EXPECT_STREQ(QImport_Check_Refusal(), "");
    EXPECT_EQ(Check(Plate_Text(), 2), 1) << QImport_Check_Refusal();
    // A NEWLINES record whose flag (field 14) is 0 ends there: its end
    // faces are square, and the import takes it.
    const std::string short_record = Damaged(Tee_Text(), REPLACE, 17, "1 1 2 0 0 1 1 0 0 0 0 0 0 0");
    EXPECT_EQ(Check(short_record), 1) << QImport_Check_Refusal();
    Profile_Record profile{};
    profile.object = QImport_Add_Reference(Object(short_record), 1);
    EXPECT_EQ(Profile_Import_Section(&profile, 0), 0);
    EXPECT_EQ(profile.line_count, 2);
    Profile_Clear(&profile);
    // A polygon header with the FEM link's framed name and an integer.
    EXPECT_EQ(Check(Damaged(Plate_Text(), REPLACE, 7, "1 4 \xAEUmriss\xAF 0"), 2), 1) << QImport_Check_Refusal();
}

// The exchange writer's text, with a line that is no plate line (every line
// stands in LINES then) and the FEM values line after the closing record,
// reads back, and the import takes its plate lines.
TEST_F(QImportCheck, TheExchangeWritersTextReadsBack)
{
    const QImport_Node_Entry nodes[] = {{1, 5, 0}, {2, -5, 0}, {3, 0, 0}, {4, 0, 10}};
    QImport_Line_Record lines[3] = {};
    // number, a, b, kind; t_a, t_b, sagitta; rot_a, rot_b; r_al, r_ar, r_el, r_er
    lines[0] = {1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    lines[1] = {2, 3, 4, 0, 0.5, 0.5, 0.25, 30, -45, 0.1, 0.2, 0.3, 0.4};
    lines[2] = {3, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QImport_Values_Record values{};
    values.count = 10;
    for (int i = 0; i < 10; i++) values.values[i] = 1.5 * (i + 1);
    const QImport_Export_Tables tables = {"Probe T", 1001, 4, 3, nodes, lines, &values};
    QImport_Object* written = QImport_Write_Exchange_Tables(&tables);
    ASSERT_NE(written, nullptr);
    // The writer's text holds no VALUES block: its caller appends the values
    // its reader takes (the line-model export those of the FE road).
    static const char* const NO_KEYS[] = {nullptr};
    EXPECT_EQ(QImport_Check_Text(written, "XPRT.TMP", &limits, NO_KEYS), 1)
        << QImport_Check_Refusal() << "\n" << Text(written);
    EXPECT_EQ(QImport_Check_Text(written, "XPRT.TMP", &limits), 0) << "the import's values are missing";
    // with the values its model gives (the import checks them against it)
    QImport_Formed_Values f;
    ASSERT_EQ(QImport_Form_Values(Object(Text(written) + kxqimport::Import_Values()), &f), 1);
    char block[400];
    snprintf(block, sizeof block,
             "\nVALUES\n.A__ %.10g\n.EY_ %.10g\n.EZ_ %.10g\n.I11 %.10g\n.I22 %.10g\n.ALF %.10g\n.IT_ 1\n.CM_ 0\n"
             ".YM_ %.10g\n.ZM_ %.10g\n.YMN -5\n.YMX 5\n.ZMN -1\n.ZMX 10\n",
             f.A, f.e_y, f.e_z, f.I_11, f.I_22, f.alpha, f.y_M, f.z_M);
    const std::string text = Text(written) + block;
    Profile_Record profile{};
    profile.object = QImport_Add_Reference(Object(text), 1);
    EXPECT_EQ(Profile_Import_Section(&profile, 0), 0);
    EXPECT_EQ(profile.line_count, 2) << "the two plate lines of kind 0";
    Profile_Clear(&profile);
}

TEST_F(QImportCheck, EachDamageIsRefusedOnItsLine)
{
    struct Case {
        const char* what;
        std::string text;
        const char* says;   // the reason after the file's name
    } cases[] = {
        // Counts: a number as a whole, nothing after it on its line.
        {"count 1e308", Damaged(Tee_Text(), REPLACE, 12, "LINES 1e308"),
         "Zeile 12, Block LINES: Anzahl \"1e308\" ist keine ganze Zahl"},
        {"count 1,5", Damaged(Tee_Text(), REPLACE, 12, "LINES 1,5"),
         "Zeile 12, Block LINES: Anzahl \"1,5\" ist keine ganze Zahl"},
        {"count 1e-320", Damaged(Tee_Text(), REPLACE, 12, "LINES 1e-320"),
         "Zeile 12, Block LINES: Anzahl \"1e-320\" ist keine ganze Zahl"},
        // "LINES 2 / 1 1 2 1" with the count swapped with the next token: one
        // record is read, the second stands after the last one counted.
        {"count swapped with the next token",
         Damaged(Damaged(Tee_Text(), REPLACE, 12, "LINES 1"), REPLACE, 13, "2 1 2 1"),
         "Zeile 14, Block LINES: \"2\" steht nach dem letzten der 1 Datensätze"},
        {"count 6O", Damaged(Tee_Text(), REPLACE, 6, "NODES 6O"),
         "Zeile 6, Block NODES: Anzahl \"6O\" ist keine ganze Zahl"},
        {"count and a token after it", Damaged(Tee_Text(), REPLACE, 6, "NODES 6 7"),
         "Zeile 6, Block NODES: \"7\" steht nach Anzahl, dem letzten Feld der Zeile"},
        {"count -2", Damaged(Tee_Text(), REPLACE, 6, "NODES -2"), "Zeile 6, Block NODES: Anzahl -2 ist negativ"},
        // Values: decimal, finite, within their ranges.
        {"coordinate 39.4O", Damaged(Tee_Text(), REPLACE, 10, "4 0 39.4O"),
         "Zeile 10, Block NODES: Koordinate z \"39.4O\" ist keine Zahl"},
        {"coordinate 1e308", Damaged(Tee_Text(), REPLACE, 10, "4 0 1e308"),
         "Zeile 10, Block NODES: Koordinate z = 1e+308 cm liegt nicht zwischen -10000 und 10000 cm"},
        {".I22 nan", Damaged(Tee_Text(), REPLACE, 30, ".I22 nan"),
         "Zeile 30, Block VALUES: .I22 = nan ist keine endliche Zahl"},
        {".I22 negative", Damaged(Tee_Text(), REPLACE, 30, ".I22 -83.4"),
         "Zeile 30, Block VALUES: .I22 = -83.4 cm^4 liegt nicht zwischen 1e-16 und 1e+16 cm^4"},
        {".ALF beyond a full turn", Damaged(Tee_Text(), REPLACE, 31, ".ALF 7"),
         "Zeile 31, Block VALUES: .ALF = 7 liegt nicht zwischen -6.28319 und 6.28319"},
        {"value key twice", Damaged(Tee_Text(), DOUBLE, 30), "Zeile 31, Block VALUES: Schlüssel .I22 steht zweimal"},
        {"thickness negative", Damaged(Tee_Text(), REPLACE, 14, "2 3 4 -0.5"),
         "Zeile 14, Block LINES: Dicke t = -0.5 cm liegt nicht zwischen 0 und 10000 cm"},
        {"line to a node not listed", Damaged(Tee_Text(), REPLACE, 14, "2 3 9 0.5"),
         "Zeile 14, Block LINES: Knoten b 9 steht nicht in der Knotenliste"},
        {"end-face rotation 1e308",
         Damaged(Tee_Text(), REPLACE, 19, "2 3 4 0 0 0.5 0.5 0 0 0.1 0.2 0.3 0.4 1 1e308 -45 0"),
         "Zeile 19, Block NEWLINES: Drehung a = 1e+308° liegt nicht zwischen -90 und 90°"},
        {"plate thickness 1e-320",
         Damaged(Tee_Text(), REPLACE, 19, "2 3 4 0 0 1e-320 0.5 0 0 0.1 0.2 0.3 0.4 1 30 -45 0"),
         "Zeile 19, Block NEWLINES: Plattenlinie: Dicke t_a = 9.99989e-321 cm, t_b = 0.5 cm, kleiner als 0.0001 cm"},
        {"NEWLINES token after the last field",
         Damaged(Tee_Text(), REPLACE, 17, "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0 7"),
         "Zeile 17, Block NEWLINES: \"7\" steht nach Feld 17, dem letzten Feld der Zeile"},
        {"FEM value nan", Damaged(Tee_Text(), REPLACE, 23, "10 1.5 nan 0 0 3 4 5 6 7 8"),
         "Zeile 23, Block FEMVALUES: I_w = nan ist keine endliche Zahl"},
        {"eleven FEM values", Damaged(Tee_Text(), REPLACE, 23, "10 1.5 2.5 0 0 3 4 5 6 7 8 9"),
         "Zeile 23, Block FEMVALUES: \"9\" steht nach Wert 10, dem letzten Feld der Zeile"},
        // Level 10 names all ten values; with nine the shear values would be dropped unseen.
        {"a FEM value lost", Damaged(Tee_Text(), REPLACE, 23, "10 1.5 2.5 0 0 3 4 5 6 7"),
         "Zeile 23, Block FEMVALUES: die Zeile endet nach Wert 9, es fehlt Wert 10"},
        // Lines lost, doubled, added; the file cut.
        {"node line deleted", Damaged(Tee_Text(), DELETE, 8),
         "Zeile 11, Block NODES: Knotennummer \"LINES\" ist keine ganze Zahl"},
        {"node line doubled", Damaged(Tee_Text(), DOUBLE, 8),
         "Zeile 9, Block NODES: Knotennummer 2 steht zweimal in der Knotenliste"},
        {"line doubled", Damaged(Tee_Text(), DOUBLE, 13), "Zeile 14, Block LINES: Liniennummer 1 steht zweimal in LINES"},
        {"line deleted", Damaged(Tee_Text(), DELETE, 14),
         "Zeile 15, Block LINES: Liniennummer \"NEWLINES\" ist keine ganze Zahl"},
        {"NEWLINES record deleted", Damaged(Tee_Text(), DELETE, 19),
         "Zeile 19, Block NEWLINES: Linie 2 aus LINES fehlt in NEWLINES"},
        {"NEWLINES record doubled", Damaged(Tee_Text(), DOUBLE, 17),
         "Zeile 18, Block NEWLINES: Liniennummer 1 steht zweimal in NEWLINES"},
        {"line appended", Damaged(Tee_Text(), APPEND, 0, "5 0 20"),
         "Zeile 40, Block VALUES: Schlüssel \"5\" ist kein Schlüssel aus einem Punkt und drei Zeichen"},
        {"file cut after a node", Damaged(Tee_Text(), CUT, 9), "Zeile 9, Block NODES: die Datei endet, es fehlt Knotennummer"},
        {"file cut inside a record", Damaged(Tee_Text(), CUT, 17, "1 1 2 0 0 1"),
         "Zeile 17, Block NEWLINES: die Datei endet, es fehlt Dicke t_b"},
        {"file cut before the closing record", Damaged(Tee_Text(), CUT, 20),
         "Zeile 20, Block NEWLINES: die Datei endet, es fehlt Liniennummer"},
        // the writer ends every line, the last too: a text that stops inside
        // its last number (".ZMX 1" of 10 cm) or right after it was cut
        {"file cut inside its last number", Tee_Text().substr(0, Tee_Text().size() - 2),
         "Zeile 39, Block VALUES: die Datei endet ohne Zeilenende nach .ZMX, sie ist abgeschnitten (zuletzt \"1\")"},
        {"file cut before its last line end", Tee_Text().substr(0, Tee_Text().size() - 1),
         "Zeile 39, Block VALUES: die Datei endet ohne Zeilenende nach .ZMX, sie ist abgeschnitten (zuletzt \"10\")"},
        // The thumbnail after the values: PICTURE 1 on line 41, one plate more on line 43.
        {"thumbnail plate added", Tee_Text() + "\nPICTURE 1\n-0.4 0 0.4 0 0.1\n0 0 0 0.5 0.05\n",
         "Zeile 43, Block PICTURE: \"0\" steht nach dem letzten der 1 Datensätze"},
        // Every reader parses a copy of at most 255 bytes of a line.
        {"record longer than a reader's copy",
         Damaged(Tee_Text(), REPLACE, 13, "1 1 2 " + std::string(200, '0') + "1.0" + std::string(60, '0')),
         "Zeile 13, Block LINES: Dicke t \""},
        {"record line longer than a reader's copy",
         Damaged(Tee_Text(), REPLACE, 13, "1 1 2" + std::string(260, ' ') + "1"),
         "Zeile 13, Block LINES: die Zeile ist 266 Zeichen lang, mehr als 255"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.text), 0) << c.what;
        EXPECT_EQ(std::string(QImport_Check_Refusal()).rfind(std::string("Querschnittsdatei ABCD0001_01.XPR: ") + c.says, 0),
                  0u)
            << c.what << ": " << QImport_Check_Refusal();
    }
}

// Every value the import takes stands in the VALUES block (line 25 of
// Tee_Text, .A__ on 26 to .ZMX on 39): the import took a missing one for 0,
// and a section without .EY_ or .I11 was verified with its centroid at the
// corner or no bending stiffness. Areas and second moments are above 0, the
// extents hold width. A missing value is refused at the block's line, a
// missing block at the text's end.
TEST_F(QImportCheck, EveryValueTheImportTakesIsRequired)
{
    const char* const keys[] = {".A__", ".EY_", ".EZ_", ".I11", ".I22", ".ALF", ".IT_",
                                ".CM_", ".YM_", ".ZM_", ".YMN", ".YMX", ".ZMN", ".ZMX"};
    for (int k = 0; k < 14; k++) {
        const std::string text = Damaged(Tee_Text(), DELETE, 26 + k);
        EXPECT_EQ(Check(text), 0) << keys[k];
        EXPECT_EQ(std::string(QImport_Check_Refusal()),
                  std::string("Querschnittsdatei ABCD0001_01.XPR: Zeile 25, Block VALUES: es fehlt der Wert ") + keys[k]);
    }
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {".A__ 0", Damaged(Tee_Text(), REPLACE, 26, ".A__ 0"),
         "Zeile 26, Block VALUES: .A__ = 0 cm^2 liegt nicht zwischen 1e-08 und 1e+08 cm^2"},
        {".I11 0", Damaged(Tee_Text(), REPLACE, 29, ".I11 0"),
         "Zeile 29, Block VALUES: .I11 = 0 cm^4 liegt nicht zwischen 1e-16 und 1e+16 cm^4"},
        {".I22 1e-320", Damaged(Tee_Text(), REPLACE, 30, ".I22 1e-320"),
         "Zeile 30, Block VALUES: .I22 = 9.99989e-321 cm^4 liegt nicht zwischen 1e-16 und 1e+16 cm^4"},
        {"no width", Damaged(Tee_Text(), REPLACE, 37, ".YMX -5"),
         "Zeile 25, Block VALUES: .YMX = -5 cm ist nicht größer als .YMN = -5 cm"},
        {"no height", Damaged(Tee_Text(), REPLACE, 39, ".ZMX -1"),
         "Zeile 25, Block VALUES: .ZMX = -1 cm ist nicht größer als .ZMN = -0.5 cm"},
        {"file cut after .A__", Damaged(Tee_Text(), CUT, 27), "Zeile 25, Block VALUES: es fehlt der Wert .EY_"},
        {"file cut before VALUES", Damaged(Tee_Text(), CUT, 24), "Zeile 23, Block VALUES: der Block VALUES fehlt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.text), 0) << c.what;
        EXPECT_EQ(std::string(QImport_Check_Refusal()).rfind(std::string("Querschnittsdatei ABCD0001_01.XPR: ") + c.says, 0),
                  0u)
            << c.what << ": " << QImport_Check_Refusal();
    }
    // The catalogue form names its profile: no values to hold.
    EXPECT_EQ(Check("\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE300\n", 3), 1) << QImport_Check_Refusal();
}

// The polygon form: headers and points read as strictly. Plate_Text's
// NEWPOLYS stands on line 6, its first header on line 7.
TEST_F(QImportCheck, PolygonDamageIsRefusedOnItsLine)
{
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"point count 4O", Damaged(Plate_Text(), REPLACE, 7, "1 4O"),
         "Zeile 7, Block NEWPOLYS: Punktanzahl \"4O\" ist keine ganze Zahl"},
        {"polygon kind 2", Damaged(Plate_Text(), REPLACE, 7, "2 4"),
         "Zeile 7, Block NEWPOLYS: Polygonart 2 liegt nicht zwischen 0 und 1"},
        // A point without its last integer: a coordinate lost would shift unseen.
        {"point field lost", Damaged(Plate_Text(), REPLACE, 8, "1 0 0 0"),
         "Zeile 8, Block NEWPOLYS: die Zeile endet nach Bogenhöhe, es fehlt Punktkennung"},
        {"point coordinate inf", Damaged(Plate_Text(), REPLACE, 9, "2 inf 0 0 0"),
         "Zeile 9, Block NEWPOLYS: Koordinate y = inf ist keine endliche Zahl"},
        // The fourth point is taken from the next header "0 3", which ends too early.
        {"point line deleted", Damaged(Plate_Text(), DELETE, 9),
         "Zeile 11, Block NEWPOLYS: die Zeile endet nach Koordinate y, es fehlt Koordinate z"},
        // The record-file form: POLYS 1 on line 18, the hole's points on lines 25 to 27,
        // VALUES on 29.
        {"record-file point nan", Damaged(Plate_Text(), REPLACE, 20, "2 4 0 nan"),
         "Zeile 20, Block POLYS: Bogenhöhe = nan ist keine endliche Zahl"},
        {"record-file point deleted", Damaged(Plate_Text(), DELETE, 27),
         "Zeile 28, Block POLYS: Punktnummer \"VALUES\" ist keine ganze Zahl"},
        {"closing header lost", Damaged(Plate_Text(), DELETE, 16),
         "Zeile 17, Block NEWPOLYS: Polygonart \"POLYS\" ist keine ganze Zahl"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.text, 2), 0) << c.what;
        EXPECT_EQ(std::string(QImport_Check_Refusal()).rfind(std::string("Querschnittsdatei ABCD0001_01.XPR: ") + c.says, 0),
                  0u)
            << c.what << ": " << QImport_Check_Refusal();
    }
}

// The position's read refuses a damaged section object file with its line
// (before, "LINES 1e308" was read as LINES 1 and the section lost a plate);
// the import's limits keep their own message and the values of the position.
TEST_F(QImportCheck, ADamagedSectionFileRefusesThePosition)
{
    QImport_Install();
    ASSERT_NE(QImport_Set_Section_Object_File("_01.XPR"), nullptr);
    QImport_Set_Record_File("_01.QIN");
    Profile_Record profile{};
    profile.kind = PROFILE_IMPORTED;
    profile.object = QImport_Add_Reference(Object(Tee_Text()), 1);
    ASSERT_EQ(Profile_Import_Section(&profile, 0), 0);
    FILE* f = tmpfile();
    ASSERT_EQ(Profile_Write(f, &profile), 0);
    const struct {
        std::string text;
        const char* says;
    } files[] = {
        {Damaged(Tee_Text(), REPLACE, 12, "LINES 1e308"),
         "Querschnittsdatei ABCD0001_01.XPR: Zeile 12, Block LINES: Anzahl \"1e308\" ist keine ganze Zahl"},
        // The object reader takes no text whose OBJECT record or name is broken.
        {Damaged(Tee_Text(), REPLACE, 3, "1 1000"),
         "Querschnittsdatei ABCD0001_01.XPR: Zeile 3, Block OBJECT: die Zeile endet nach Objektnummer a, es fehlt "
         "Objektnummer b"},
        {Damaged(Tee_Text(), REPLACE, 4, "\xAEProbe T\xAF"),
         "Querschnittsdatei ABCD0001_01.XPR: Zeile 4, Block OBJECT: der Objektname steht nicht mit 24 Zeichen "
         "zwischen « und »"},
        {"", "Querschnittsdatei ABCD0001_01.XPR: es fehlt die Zeile OBJECT"},
    };
    for (const auto& file : files) {
        ASSERT_TRUE(kxtest::Write_File(Path("ABCD0001_01.XPR"), file.text));
        Profile_Record read{};
        rewind(f);
        EXPECT_EQ(Profile_Read(f, &read), 1) << file.says;
        EXPECT_STREQ(QImport_Check_Refusal(), file.says);
        Profile_Clear(&read);
    }
    fclose(f);
    Profile_Clear(&profile);
    Set_Profile_Import_Link(nullptr);
}

}  // namespace
