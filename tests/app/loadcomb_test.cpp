// Load combinations: the file block (names as one word, bounded reads, the
// flags as stored) and the input-protocol table.
#include "app/lcresult.h"
#include "app/loadcomb.h"
#include "app/position.h"
#include "app_fixture.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using kxapp::Text_Stream;
using kxapp::Written;

class LoadCombinationTest : public ::testing::Test {
protected:
    Position_Record p{};
    void SetUp() override
    {
        Set_Batch_Flag(1);
        Alloc_Load_Combinations(&p, 1);
    }
    void TearDown() override
    {
        Position_Free(&p);
        Set_Batch_Flag(0);
    }
    int Read(const std::string& text)
    {
        FILE* f = Text_Stream(text);
        int r = Read_Load_Combinations(f, &p);
        fclose(f);
        return r;
    }
};

TEST_F(LoadCombinationTest, NameIsPaddedToFortyAndStoredAsOneWord)
{
    strcpy(p.combinations[0].name, "Lk 1");
    p.combinations[0].N = 1000.0;
    std::string text = Written([&](FILE* f) { EXPECT_EQ(Write_Load_Combinations(f, &p), 0); });
    EXPECT_NE(text.find(" Lk~1" + std::string(36, '~') + "\n"), std::string::npos) << text;
    EXPECT_STREQ(p.combinations[0].name, "Lk 1");
    ASSERT_EQ(Read(text), 0);
    EXPECT_STREQ(p.combinations[0].name, "Lk 1");
    EXPECT_DOUBLE_EQ(p.combinations[0].N, 1000.0);
}

TEST_F(LoadCombinationTest, RoundTripKeepsEveryForceInItsPlaceAndTheFlags)
{
    Alloc_Load_Combinations(&p, 2);
    Load_Combination& c = p.combinations[1];
    strcpy(c.name, "Wind links");
    c.N = 1;
    c.M_y = 2;
    c.M_z = 3;
    c.V_y = 4;
    c.V_z = 5;
    c.T_t = 6;
    c.T_w = 7;
    c.B = 8;
    p.unit_system = 2;
    p.principal_axes = 1;
    p.total_torsion = 1;
    std::string text = Written([&](FILE* f) { Write_Load_Combinations(f, &p); });
    // file order N, M_y, V_z, M_z, V_y, T_t, T_w, B
    EXPECT_NE(text.find(" 1.000000 2.000000 5.000000 3.000000 4.000000 6.000000 7.000000 8.000000\n"),
              std::string::npos)
        << text;
    Alloc_Load_Combinations(&p, 1);
    ASSERT_EQ(Read(text), 0);
    ASSERT_EQ(p.combination_count, 2);
    const Load_Combination& r = p.combinations[1];
    EXPECT_STREQ(r.name, "Wind links");
    const double got[8] = {r.N, r.M_y, r.M_z, r.V_y, r.V_z, r.T_t, r.T_w, r.B};
    for (int i = 0; i < 8; i++) EXPECT_DOUBLE_EQ(got[i], i + 1.0) << i;
    EXPECT_EQ(p.unit_system, 2);
    EXPECT_EQ(p.principal_axes, 1);
    // The total-torsion flag comes back as stored (it used to be reset to 0).
    EXPECT_EQ(p.total_torsion, 1);
}

// The shear forces' moment about the shear centre with the total-torsion
// flag, forces about principal axes at 20° and the shear centre y_M = -30,
// z_M = 40 mm about the section axes. V_eta = 5 kN, V_zeta = -6.667 kN make
// z_M V_eta - y_M V_zeta = 0, the torque the mixed axes gave. Statics, one
// axis system: V_y = 5000 cos 20° + 6666.7 sin 20° = 6978.6 N, V_z =
// -6666.7 cos 20° + 5000 sin 20° = -4554.5 N, T = z_M V_y - y_M V_z =
// 142508 N·mm: verified with torsion, and with torsion switched off a torque
// left out and said, on both roads of the one function.
TEST_F(LoadCombinationTest, ShearCentreTorqueTakesForcesAndLeverArmsInOneAxisSystem)
{
    p.profile.type = PROFILE_ANGLE;
    p.profile.alpha = 20.0;
    p.profile.y_M = -30.0;
    p.profile.z_M = 40.0;
    p.principal_axes = 1;
    p.total_torsion = 1;
    p.combinations[0].V_y = 5000.0;
    p.combinations[0].V_z = -40.0 * 5000.0 / 30.0;
    p.with_torsion = 1;
    EXPECT_NEAR(Load_Combination_Torque(&p, 0), 142508.393, 1e-3);
    p.with_torsion = 0;
    EXPECT_TRUE(Load_Combination_Switched_Off(&p, 0) & DROP_T_T);
    // About the section axes the same numbers are other forces: their torque
    // is z_M V_y - y_M V_z as typed, 0.
    p.principal_axes = 0;
    EXPECT_FALSE(Load_Combination_Switched_Off(&p, 0) & DROP_T_T);
    p.with_torsion = 1;
    EXPECT_NEAR(Load_Combination_Torque(&p, 0), 0.0, 1e-6);
}

TEST_F(LoadCombinationTest, CountZeroGivesOneEmptyCombination)
{
    ASSERT_EQ(Read(" 0\n 0\n 0 0 0\n"), 0);
    EXPECT_EQ(p.combination_count, 1);
    EXPECT_STREQ(p.combinations[0].name, " ");
    EXPECT_EQ(p.combinations[0].N, 0.0);
}

TEST_F(LoadCombinationTest, RefusedBlocks)
{
    const std::string long_name(60, 'x');
    struct Case {
        const char* why;
        std::string text;
    } cases[] = {
        {"newer version", " 1\n 1\n a 0 0 0 0 0 0 0 0\n 0 0 0\n"},
        {"count beyond the limit", " 0\n 10001\n"},
        {"short row", " 0\n 2\n a 1 2 3 4 5 6 7 8\n b 1 2\n"},
        {"flags missing", " 0\n 1\n a 1 2 3 4 5 6 7 8\n 0 0\n"},
        {"a name beyond 47 bytes", " 0\n 1\n " + long_name + " 1 2 3 4 5 6 7 8\n 0 0 0\n"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.why;
        EXPECT_GE(p.combination_count, 1) << c.why;
        EXPECT_LT(strlen(p.combinations[0].name), (size_t)LOAD_COMBINATION_NAME_SIZE) << c.why;
    }
    // The rows not read stay zero.
    Read(" 0\n 2\n a 1 2 3 4 5 6 7 8\n b 1 2\n");
    EXPECT_EQ(p.combinations[1].M_z, 0.0);
    EXPECT_EQ(Write_Load_Combinations(nullptr, &p), 1);
    EXPECT_EQ(Read_Load_Combinations(nullptr, &p), 1);
}

// ---------------------------------------------------------------------------
// Print
// ---------------------------------------------------------------------------

class PrintCombinationsTest : public kxprofile::PrintTest {
protected:
    Position_Record p{};
    void SetUp() override
    {
        PrintTest::SetUp();
        Print_Control_Defaults(&p.print_control);
        p.print_control.sketches = 0;
        p.with_torsion = 1;
    }
    void TearDown() override
    {
        Position_Free(&p);
        PrintTest::TearDown();
    }
    void Combinations(int n)
    {
        Alloc_Load_Combinations(&p, n);
        for (int i = 0; i < n; i++) {
            p.combinations[i].N = -1000.0 * (i + 1);
            p.combinations[i].M_y = 2.5e6;
        }
    }
    std::string Raw()
    {
        Para_EndText(print);
        return kxtest::Contents(print);
    }
};

TEST_F(PrintCombinationsTest, OnlyCombinationWithoutLoadsPrintsNothing)
{
    Alloc_Load_Combinations(&p, 1);
    p.combinations[0].T_w = 5.0;   // warping is off: no load
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    EXPECT_EQ(Raw(), "");
}

TEST_F(PrintCombinationsTest, FiveCombinationsMakeATableFourMakeLines)
{
    Combinations(5);
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    std::string five = Raw();
    EXPECT_NE(five.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n4.5\n Lk    "), std::string::npos) << five;
    EXPECT_NE(five.find(" 5         -5.00       2.50\n"), std::string::npos) << five;

    fclose(print);
    print = tmpfile();
    Combinations(4);
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    std::string four = Raw();
    EXPECT_EQ(four.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(four.find("Lk 4: ╬tN╬\\Ed╬r = -4.00 kN, M╬\\y,Ed╬r = 2.50 kNm"), std::string::npos) << four;
}

// A force of 1e300 N is a finite number: the lines and the table print it
// in exponent form (1e300 N = 1e+297 kN, 1e300 N·mm = 1e+294 kNm), never as
// a number of 300 digits.
TEST_F(PrintCombinationsTest, HugeForcesPrintInExponentForm)
{
    for (int n : {1, 5}) {   // four and fewer: lines; five and more: the table
        SCOPED_TRACE(n);
        fclose(print);
        print = tmpfile();
        Combinations(n);
        p.combinations[0].N = 1e300;
        p.combinations[0].M_y = -1e300;
        Print_Load_Combinations(&p, print, RESULTS_STANDARD);
        const std::string text = Raw();
        EXPECT_EQ(text.find("0000000000"), std::string::npos) << text;
        if (n == 1)
            EXPECT_NE(text.find("N╬\\Ed╬r = 1e+297 kN, M╬\\y,Ed╬r = -1e+294 kNm"), std::string::npos) << text;
        else
            EXPECT_NE(text.find("\n 1        1e+297    -1e+294\n"), std::string::npos) << text;
    }
}

// A force that is no finite number (a value typed beyond the range of a
// double once its unit was taken off) is one no verification takes: the lines
// and the table show it as refused, without a unit, never as "inf" or "nan";
// a column that holds only such a force is shown all the same.
TEST_F(PrintCombinationsTest, ForceThatIsNoFiniteNumberPrintsAsRefused)
{
    for (int n : {1, 5}) {   // four and fewer: lines; five and more: the table
        SCOPED_TRACE(n);
        fclose(print);
        print = tmpfile();
        Combinations(n);
        p.combinations[0].N = INFINITY;
        p.combinations[0].M_z = NAN;
        Print_Load_Combinations(&p, print, RESULTS_STANDARD);
        const std::string text = Raw();
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        if (n == 1)
            EXPECT_NE(text.find("N╬\\Ed╬r = abgelehnt, M╬\\y,Ed╬r = 2.50 kNm, M╬\\z,Ed╬r = abgelehnt"),
                      std::string::npos) << text;
        else
            EXPECT_NE(text.find("\n 1     abgelehnt       2.50  abgelehnt\n"), std::string::npos) << text;
    }
}

TEST_F(PrintCombinationsTest, UnitSystemOnePrintsKilonewtonCentimetres)
{
    Combinations(1);
    p.unit_system = UNITS_KN_KNCM;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    EXPECT_NE(Raw().find("M╬\\y,Ed╬r = 250.00 kNcm"), std::string::npos);
}

// The warping forces of a section that resists warping (an I) have their
// columns only with warping switched on; with it off each row names them as
// left out by the switch (the decision over its forces, which its check
// refuses them by).
TEST_F(PrintCombinationsTest, WarpingColumnsOnlyWithWarping)
{
    Combinations(5);
    p.profile.type = PROFILE_I;
    for (int i = 0; i < 5; i++) p.combinations[i].T_w = p.combinations[i].B = 1e9;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    std::string text = Raw();
    EXPECT_EQ(text.find("     T╬\\ð,Ed╬r "), std::string::npos) << text;
    EXPECT_EQ(text.find("      B╬\\Ed╬r  "), std::string::npos) << text;
    EXPECT_EQ(text.find("Verwölbungsgrößen"), std::string::npos);
    EXPECT_NE(text.find("\n      nicht berücksichtigt: T╬\\ð,Ed╬r = 1000.00 kNm, B╬\\Ed╬r = 1.00 kNm² "
                        "(einschl. Wölbkraft nicht gewählt)\n"),
              std::string::npos)
        << text;

    fclose(print);
    print = tmpfile();
    p.with_warping = 1;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    text = Raw();
    EXPECT_NE(text.find("T╬\\ð,Ed"), std::string::npos);
    EXPECT_NE(text.find("Verwölbungsgrößen (T╬\\ð╬r╬S, B) wirken im Schubmittelpunkt"),
              std::string::npos);
}

// Every combination of the position stands in the echo, also one whose
// given forces its check leaves out all, each such force with its value and
// why, in the words of the refusal line of its check: the switch that is off,
// or the section's warping rule. A closed hollow section (RHS) neglects
// warping by EN 1993-1-1 6.2.7(7): with torsion on its T_omega is St. Venant
// torque (6.2.7(2)), shown with the forces verified, its B has no warping
// resistance to act on; with torsion off T_t and T_omega are left out by the
// switch. The echo dropped such a combination, and the table form showed
// nothing of it.
TEST_F(PrintCombinationsTest, EveryCombinationIsEchoedWithTheForcesItsCheckLeavesOut)
{
    const std::string torsion_off = " (einschl. Torsion nicht gewählt)";
    const std::string hollow = " (Hohlprofil ohne Wölbwiderstand, Wölbkrafttorsion nach EC 3-1-1, 6.2.7(7) vernachlässigt)";
    const std::string T_t = "T╬\\t,Ed╬r = 8.00 kNm", T_w = "T╬\\ð,Ed╬r = 8.00 kNm", B = "B╬\\Ed╬r = 0.50 kNm²";
    for (int n : {4, 5}) {   // lines, the table
        for (int torsion : {1, 0}) {
            SCOPED_TRACE(std::to_string(n) + (torsion ? " torsion on" : " torsion off"));
            fclose(print);
            print = tmpfile();
            Alloc_Load_Combinations(&p, n);
            p.profile.type = PROFILE_RECT_HOLLOW;
            p.with_torsion = torsion;
            p.combinations[0].M_y = 2.5e6;
            p.combinations[1].T_t = 8e6;
            p.combinations[2].T_w = 8e6;
            p.combinations[3].B = 5e8;
            if (n == 5) p.combinations[4].N = 1e4;
            Print_Load_Combinations(&p, print, RESULTS_STANDARD);
            const std::string text = Raw();
            const std::string B_line = "nicht berücksichtigt: " + B + hollow;
            if (n == 4) {
                for (int row = 1; row <= 4; row++)
                    EXPECT_NE(text.find("Lk " + std::to_string(row) + ":"), std::string::npos) << row << "\n" << text;
                EXPECT_NE(text.find("Lk 4: ╬t" + B_line + "\n"), std::string::npos) << text;
                if (torsion) {
                    EXPECT_NE(text.find("Lk 2: ╬t" + T_t + "\n"), std::string::npos) << text;
                    EXPECT_NE(text.find("Lk 3: ╬t" + T_w + "\n"), std::string::npos) << text;
                } else {
                    EXPECT_NE(text.find("Lk 2: ╬tnicht berücksichtigt: " + T_t + torsion_off + "\n"), std::string::npos)
                        << text;
                    EXPECT_NE(text.find("Lk 3: ╬tnicht berücksichtigt: " + T_w + torsion_off + "\n"), std::string::npos)
                        << text;
                }
            } else {
                EXPECT_NE(text.find("\n 4    " + B_line + "\n"), std::string::npos) << text;
                EXPECT_NE(text.find("\n 5 "), std::string::npos) << text;
                if (torsion) {
                    EXPECT_NE(text.find("     T╬\\t,Ed╬r      T╬\\ð,Ed╬r \n"), std::string::npos) << text;
                    EXPECT_NE(text.find("\n 3          0.00       0.00       0.00       8.00\n"), std::string::npos) << text;
                } else {
                    EXPECT_NE(text.find("\n 2    nicht berücksichtigt: " + T_t + torsion_off + "\n"), std::string::npos)
                        << text;
                    EXPECT_NE(text.find("\n 3    nicht berücksichtigt: " + T_w + torsion_off + "\n"), std::string::npos)
                        << text;
                }
            }
        }
    }
}

// The echo reads the decision the run stored with each combination's result
// (the one its check verifies), not the switches as they stand afterwards.
TEST_F(PrintCombinationsTest, EchoReadsTheDecisionStoredWithTheResults)
{
    Alloc_Load_Combinations(&p, 2);
    p.profile.type = PROFILE_I;
    p.combinations[0].M_y = 2.5e6;
    p.combinations[1].T_t = 8e6;
    Reset_Results(&p);
    Store_Force_Decisions(&p);
    p.with_torsion = 0;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    const std::string text = Raw();
    EXPECT_NE(text.find("Lk 2: ╬tT╬\\t,Ed╬r = 8.00 kNm\n"), std::string::npos) << text;
    EXPECT_EQ(Load_Combination_Decision(&p, 1).as_torque, (unsigned)DROP_T_T);
    EXPECT_EQ(Load_Combination_Decide(&p, 1).switched_off, (unsigned)DROP_T_T);
}

TEST_F(PrintCombinationsTest, NamesAndReferencePoints)
{
    Combinations(1);
    strcpy(p.combinations[0].name, "Eigengewicht");
    p.total_torsion = 1;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    std::string text = Raw();
    EXPECT_NE(text.find("Eigengewicht"), std::string::npos);
    EXPECT_NE(text.find("wirken im Schwerpunkt\n"), std::string::npos) << text;
    EXPECT_NE(text.find("bezogen auf die Querschnittsachsen╬r"), std::string::npos);

    fclose(print);
    print = tmpfile();
    p.total_torsion = 0;
    Print_Load_Combinations(&p, print, RESULTS_TABLE);   // no names in the table mode
    text = Raw();
    EXPECT_EQ(text.find("Eigengewicht"), std::string::npos);
    EXPECT_NE(text.find("wirken im Schubmittelpunkt\n"), std::string::npos);
}

TEST_F(PrintCombinationsTest, SketchPictureNamesTheTorsionCase)
{
    Combinations(1);
    p.print_control.sketches = 1;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    EXPECT_NE(Raw().find("%FONT%\\querschnitt_1.ocm"), std::string::npos);
    fclose(print);
    print = tmpfile();
    p.combinations[0].T_t = 1e6;
    Print_Load_Combinations(&p, print, RESULTS_STANDARD);
    EXPECT_NE(Raw().find("%FONT%\\querschnitt_0.ocm"), std::string::npos);
}

// Forces about the principal axes of a section whose principal axes are
// turned (an unequal angle, tan alpha = 0.44 for L 120 x 80 x 10 after
// EN 10056-1; a Z) name the symbol that shows eta and zeta: the angle's own
// ("querschnitt_winkel_"), any other section's ("querschnitt_hauptachsen_");
// about the section axes, or with principal axes that are the section axes
// (the I), the I with y and z as before. Without and with torsion.
TEST_F(PrintCombinationsTest, SketchPictureShowsTheAxesTheForcesReferTo)
{
    struct Case {
        const char* what;
        double alpha;        // the principal axes' angle, rad
        int type, principal_axes;
        const char* symbol;  // without torsion; the "0" one with it
    } cases[] = {
        {"angle, principal axes", 0.4145, PROFILE_ANGLE, 1, "querschnitt_winkel_"},
        {"angle, section axes", 0.4145, PROFILE_ANGLE, 0, "querschnitt_"},
        {"Z, principal axes", 0.3, PROFILE_Z, 1, "querschnitt_hauptachsen_"},
        {"I, principal axes", 0.0, PROFILE_I, 1, "querschnitt_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool torsion : {false, true}) {
            Combinations(1);
            p.print_control.sketches = 1;
            p.profile.type = c.type;
            p.profile.alpha = c.alpha;
            p.principal_axes = c.principal_axes;
            p.combinations[0].T_t = torsion ? 1e6 : 0.0;
            fclose(print);
            print = tmpfile();
            Print_Load_Combinations(&p, print, RESULTS_STANDARD);
            const std::string name = std::string("%FONT%\\") + c.symbol + (torsion ? "0" : "1") + ".ocm\n";
            EXPECT_NE(Raw().find(name), std::string::npos) << name;
        }
    }
}

}  // namespace
