// The line-model road of the batch run end to end (elastic thin-walled,
// partial internal forces, strain iteration), by the built program on a
// position file made from example 05:
// - an unstiffened web beyond h_w/t_w = 72 epsilon/eta (EN 1993-1-5 5.1(2))
//   under shear is never verified by any of the three methods; the print
//   list names the web and the reason;
// - the elastic check of a rolled profile, whose line model takes the
//   profile table's section values (fillets included) while the contour
//   plots and the point table show the outline net on its plates' own values,
//   rests on the less favourable model: its check line is never below the
//   table, and the plots and the table say which model they show.
#include "app_fixture.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double F_Y = 235.0;   // S 235, t <= 40 mm; gamma_M0 = 1.0
const int FILE_ID = 11;

const char VERDICT_OK[] = "Nachweis erbracht";
const char VERDICT_FAILED[] = "Tragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!";
const char CHECK_LINE_U[] = "U╬\\╠╬r = ";        // after the comparison stress of the check line
const char CHECK_LINE[] = "Nachweis: ╬t╠╬\\v╬r = ";
const char PLOT_MAX_U[] = "max U╬\\╠╬r = ";       // caption of the utilisation plot
const char TABLE_TITLE[] = "Spannungen, Ausnutzungen\n";
const char NET_CAPTION[] = "Spannungsbilder und Punkttabelle: Dreiecksnetz des Querschnittsumrisses "
                           "mit den Querschnittswerten der Bleche";

class LineModelBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    std::string Name(const char* ending)
    {
        char name[64];
        snprintf(name, sizeof name, "ABCD0001_%02d%s", FILE_ID, ending);
        return name;
    }
    // Example 05 with the profile lines (9, 10), the method line (17) and the
    // combinations (from line 21) replaced; each combination is the text of
    // its force line (N, M_y, V_z, M_z, V_y, T_t, T_w, B in N, N mm).
    std::string Position_Text(const std::string& profile, const std::string& methods,
                              const std::vector<std::string>& combinations)
    {
        const std::string example =
            kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_05.INP"));
        std::string text;
        size_t start = 0, number = 0;
        for (size_t end; start < example.size(); start = end + 1) {
            end = example.find('\n', start);
            if (end == std::string::npos) end = example.size();
            const std::string line = example.substr(start, end - start + 1);
            number++;
            if (number == 9) text += profile;
            if (number == 17) text += methods;
            if (number == 21) {
                text += " " + std::to_string(combinations.size()) + "\n";
                for (size_t k = 0; k < combinations.size(); k++)
                    text += " Lk~" + std::to_string(k + 1) + "\n" + combinations[k];
            }
            if (number == 9 || number == 10 || number == 17 || (number >= 21 && number <= 25)) continue;
            text += line;
        }
        return text;
    }
    // Writes the position and its title file and runs the batch mode; the exit code.
    int Run_Batch(const std::string& position)
    {
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", FILE_ID);
        if (!kxtest::Write_File(Path(Name(".INP")), position) ||
            !kxtest::Write_File(Path(title), "Projekt\n12\nLinienmodell\n"))
            return -1;
        return Run_Batch_Program(FILE_ID, &err);
    }
    std::string List() { return kxtest::Read_All(Path(Name(".VAV")), "<none>"); }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

// The numbers of a line of the point table, its escapes ("╬" and a letter,
// "╬{...}" of a colour) taken out.
std::vector<double> Row_Numbers(const std::string& row)
{
    static const size_t ESCAPE = strlen("╬");   // one byte in the list's code page
    std::string plain;
    for (size_t i = 0; i < row.size(); i++) {
        if (row.compare(i, ESCAPE, "╬") == 0) {
            i += ESCAPE;   // and the escape's letter, or its braces "{...}"
            if (i < row.size() && row[i] == '{') i = std::min(row.find('}', i), row.size());
            plain += ' ';
            continue;
        }
        plain += row[i];
    }
    std::vector<double> numbers;
    const char* p = plain.c_str();
    for (char* end;; p = end) {
        const double v = strtod(p, &end);
        if (end == p) break;
        numbers.push_back(v);
    }
    return numbers;
}

// The utilisations (last column) of the rows of the point table that follows
// the title at from: the node rows of the table block, which open with the
// coordinates y and z (" %7.1lf%7.1lf").
std::vector<double> Table_Utilisations(const std::string& list, size_t from)
{
    std::vector<double> U;
    const size_t end = list.find("#END_OF_TEXT", list.find("#SHOWTABLE", from));
    for (size_t at = list.find('\n', from) + 1; at < end;) {
        const size_t eol = list.find('\n', at);
        const std::string row = list.substr(at, eol - at);
        const bool node_row = row.size() > 14 && row[0] == ' ' && row[6] == '.' && row[13] == '.';
        if (node_row) U.push_back(Row_Numbers(row).back());
        at = eol + 1;
    }
    return U;
}

// A welded I 728 x 300 (mm), flanges 20, web t_w: h_w = 728 - 2·20 = 688. In
// S 235 the limit of EN 1993-1-5 5.1(2) is 72 epsilon/eta = 72·1.0/1.2 =
// 60.00 (eta = 1.2 of the national annex in force): web 5 (h_w/t_w = 137.6)
// needs a shear buckling check, web 12 (57.33) does not. The shear force is
// 0.9 V_pl,w of the slender web, V_pl,w = h_w t_w f_y/sqrt 3 (EN 1993-1-1
// 6.2.6(2)) = 466.73 kN: every method finds U < 1 on stresses alone (0.914,
// 0.900, 0.887 before the gate), while EN 1993-1-5 5.2 and 5.3 give for the
// web alone chi_w = 0.83/lambda_w = 0.52 (lambda_w = h_w/(86.4 t_w epsilon)
// = 1.59), V_bw,Rd = 221 kN with gamma_M1 = 1.1, so the web fails by far.
TEST_F(LineModelBatchTest, WebBeyondTheShearBucklingLimitIsNeverVerified)
{
    const double V_z = 0.9 * 688 * 5 * F_Y / sqrt(3.0);   // N
    char combination[128];
    snprintf(combination, sizeof combination, " 0 0 %lf 0 0 0 0 0\n", V_z);
    struct Method {
        const char* label;
        const char* line;   // check kind, elastic, plastic method, torsion, warping, c/t
    } methods[] = {
        {"elastic thin-walled", " 0 0 0 0 0 0\n"},
        {"partial internal forces", " 1 0 0 0 0 0\n"},
        {"strain iteration", " 1 0 2 0 0 0\n"},
    };
    struct Web {
        const char* t_w;
        bool gated;
    } webs[] = {{"5.000000", true}, {"12.000000", false}};
    // The web named by its ratio, depth and thickness, the limit beside it.
    const std::string gate_line = std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 137.60 ") + Oli_Red_Begin() +
                                  "╬H>╬r" + Oli_Colour_End() +
                                  " 72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 688.0 mm,  t╬\\p╬r = 5.0 mm  ê  "
                                  "genauer Nachweis erforderlich";
    for (const Method& m : methods) {
        for (const Web& w : webs) {
            SCOPED_TRACE(std::string(m.label) + ", web " + w.t_w);
            const std::string profile = std::string(" 0 4 728.000000 ") + w.t_w +
                                        " 300.000000 20.000000 300.000000 20.000000 0 0.000000 "
                                        "0.000000 0.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
            ASSERT_EQ(Run_Batch(Position_Text(profile, m.line, {combination})), 1) << err;
            const std::string list = List();
            EXPECT_EQ(Has(list, VERDICT_OK), !w.gated) << list;
            EXPECT_EQ(Has(list, VERDICT_FAILED), w.gated);
            EXPECT_EQ(Has(list, "Schubbeulen: "), w.gated);
            EXPECT_EQ(Has(err, "braucht einen Schubbeulnachweis"), w.gated) << err;
            if (!w.gated) continue;
            EXPECT_TRUE(Has(list, gate_line)) << list;
            EXPECT_TRUE(Has(list, "Nachweis nicht möglich"));
            EXPECT_TRUE(Has(err, "h_w/t_w = 137.60")) << err;
        }
    }
}

// Example 05: IPE 300 under M_y = 100 and 150 kNm. The line model is the
// rolled section with its root radii, on the profile table's values
// (EN 10365: I_y = 8356 cm⁴, W_el,y = 557.1 cm³): sigma = M_y/W_el,y =
// 179.51 and 269.26 N/mm², U = 0.764 and 1.146, the published table's check
// (before, the plates without fillets, I_y = 7998.99 cm⁴, gave 187.52 and
// 281.29 N/mm², U = 0.798 and 1.197). The outline net of the plots and the
// point table takes each root radius as its tangents, on the material's
// side: it holds 0.02 % less than the rolled section (at most 0.02 % of the
// plates' area per full turn of arc, here at z = +-134 mm, 0.022 % of I_y),
// so the check rests on the net, the less favourable model: never below the
// table's stress and at most 0.04 % above it, and never below the plots and
// the point table beside it.
TEST_F(LineModelBatchTest, CheckLineOfARolledProfileIsNeverBelowItsTable)
{
    const std::string example = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_05.INP"));
    ASSERT_EQ(Run_Batch(example), 1) << err;
    EXPECT_EQ(err, "");
    const std::string list = List();
    const double I_y = 8356e4;   // mm⁴, EN 10365 IPE 300 (root radius 15 mm included)
    const double M_y[2] = {100e6, 150e6};
    size_t at = 0;
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        at = list.find(CHECK_LINE, at);
        ASSERT_NE(at, std::string::npos) << list;
        const double sigma = atof(list.c_str() + at + strlen(CHECK_LINE));
        const size_t u_at = list.find(CHECK_LINE_U, at);
        ASSERT_NE(u_at, std::string::npos);
        const double U = atof(list.c_str() + u_at + strlen(CHECK_LINE_U));
        const double hand = M_y[k] * 150 / I_y;
        EXPECT_GE(sigma, hand - 0.005);
        EXPECT_LE(sigma, hand * 1.0004);
        EXPECT_NEAR(U, hand / F_Y, 0.0005);
        EXPECT_TRUE(Has(list.substr(at, 1000), "maßgebende Spannungen: Dreiecksnetz des Querschnittsumrisses mit den Querschnittswerten der Bleche"));
        const size_t caption = list.find(NET_CAPTION, at);
        const size_t plot = list.find(PLOT_MAX_U, at);
        const size_t table = list.find(TABLE_TITLE, at);
        const size_t next = list.find(CHECK_LINE, at + 1);
        ASSERT_NE(table, std::string::npos);
        EXPECT_LT(caption, plot);
        EXPECT_LT(plot, table);
        EXPECT_LT(table, next);
        EXPECT_GE(U, atof(list.c_str() + plot + strlen(PLOT_MAX_U)));
        const std::vector<double> rows = Table_Utilisations(list, table);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(U, *std::max_element(rows.begin(), rows.end()));
        at = table;
    }
    char governing[64];
    snprintf(governing, sizeof governing, "max U = %.3lf", 150e6 * 150 / I_y / F_Y);
    EXPECT_TRUE(Has(list, governing)) << governing;
}

// Example 05 by the strain iteration (method line: plastic check, method 2,
// c/t): each combination's two contour plots (sigma_x and sigma_v, 4.5 cm
// wide in a row of 16 cm) stand side by side, the point table and the next
// combination's heading below them; rendered by the viewer, nothing on any
// page is drawn over anything else.
TEST_F(LineModelBatchTest, StrainIterationReportDrawsNothingOverAnything)
{
    const std::string example = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_05.INP"));
    std::string position;
    size_t start = 0;
    for (int number = 1; start < example.size(); number++) {
        size_t end = example.find('\n', start);
        if (end == std::string::npos) end = example.size();
        position += number == 17 ? std::string(" 1 0 2 0 0 1\n") : example.substr(start, end - start + 1);
        start = end + 1;
    }
    ASSERT_EQ(Run_Batch(position), 1) << err;
    const std::string list = List();
    ASSERT_TRUE(Has(list, "Dehnungsiteration")) << list;
    Viewer_Result r = {0, 0};
    ASSERT_EQ(Viewer_Render_Print_List(Path(Name(".VAV")).c_str(), Path("list.pdf").c_str(), nullptr, &r), 0);
    const std::vector<Viewer_Box>& boxes = Viewer_Page_Boxes();
    EXPECT_EQ(viewer_test::Overlapping_Boxes(boxes), "");
    std::vector<Viewer_Box> pictures;
    for (const Viewer_Box& b : boxes)
        if (b.kind == VIEWER_BOX_PICTURE) pictures.push_back(b);
    int pairs = 0;
    for (size_t i = 0; i + 1 < pictures.size(); i++)
        if (pictures[i].page == pictures[i + 1].page && std::fabs(pictures[i].y0 - pictures[i + 1].y0) < 1e-9 &&
            pictures[i + 1].x0 > pictures[i].x1)
            pairs++;
    EXPECT_EQ(pairs, 2);   // one row of two plots for each of the two combinations
}

// Example 05 as printed: the failed check of combination 2 and its c/t lines
// each stand on one line with their verdict (the writer's tab stops leave
// room for "nicht ok !!"). IPE 300 under M_y = 150 kNm on its rolled section
// with the root radii: sigma = M_y (h/2)/I_y = 150e6·150/8356e4 = 269.26
// N/mm² of EN 10365's I_y (the plates without fillets gave 281.29, 1.197),
// on the outline net whose root radii are their tangents 0.02 % above it:
// 269.32.
// The compressed flange's outstand c/t = (150 - 7.1 - 2·15)/2/10.7 = 5.276
// against 14 eps of Table 5.2 sheet 2 in compression: 0.377 (21 sqrt(0.43) =
// 13.77 gave 0.383).
TEST_F(LineModelBatchTest, FailedCheckLineKeepsItsVerdictOnItsLine)
{
    const std::string example = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_05.INP"));
    ASSERT_EQ(Run_Batch(example), 1) << err;
    ASSERT_EQ(Viewer_Render_Print_List(Path(Name(".VAV")).c_str(), Path("list.pdf").c_str(), nullptr, nullptr), 0);
    std::string text = viewer_test::Layout_Text(Path("list.pdf"));
    std::string squeezed;
    for (char ch : text)
        if (ch != ' ' || squeezed.empty() || squeezed.back() != ' ') squeezed += ch;
    for (const char* line : {u8"Nachweis: σv = 269.32 N/mm² > σv,Rd = 235.00 N/mm² ⇒ Uσ = 1.146 > 1 nicht ok !!",
                             u8"c/t-Verhältnis bzgl. Q-Klasse 3: einseitig gestützt: Ausnutzung Uc/t = 0.377 < 1 ok"})
        EXPECT_NE(squeezed.find(line), std::string::npos) << line << "\n" << squeezed;
}

}  // namespace
