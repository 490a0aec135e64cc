// The result table of the combinations (columns only for what occurs, the
// governing total starred, a total above 1.001 red, one that could not be
// computed the red "Fehler") and the reset of the results.
#include "verify_fixture.h"

#include <string>

namespace {

using namespace kxverifyapp;

const std::string RED = "╬{C 1 230 0 0}", BLUE = "╬{C 1 40 140 255}", END = "╬{C 768}";

class ResultTable : public VerifyTest {
protected:
    // n combinations on IPE 300, each with N and M_y, elastic check only.
    void Rows(int n)
    {
        Catalogue("IPE300", GRADE_S235, n);
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        position->with_torsion = 0;
        position->with_warping = 0;
        for (int i = 0; i < n; i++) Forces(i, -100e3 * (i + 1), 20e6);
    }
    void Total(int row, double U)
    {
        R(row).U_el = U;
        R(row).U = U;
    }
    std::string Table()
    {
        Print_Result_Table(position, print);
        return Raw();
    }
};

TEST_F(ResultTable, ColumnsOnlyForWhatOccurs)
{
    struct Case {
        int torsion, warping;
        double U_pl;
        const char* head;
    };
    const Case cases[] = {
        {0, 0, 0, " Lk        N╬\\Ed╬r      M╬\\y,Ed╬r    U   \n"},
        {1, 0, 0, " Lk        N╬\\Ed╬r      M╬\\y,Ed╬r     T╬\\t,Ed╬r    U   \n"},
        {1, 1, 0,
         " Lk        N╬\\Ed╬r      M╬\\y,Ed╬r     T╬\\t,Ed╬r     T╬\\ð,Ed╬r    U   \n"},
        {0, 0, 0.3, " Lk        N╬\\Ed╬r      M╬\\y,Ed╬r   U╬\\╠el╬r    U╬\\╠pl╬r     U   \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        Rows(2);
        position->with_torsion = c.torsion;
        position->with_warping = c.warping;
        // T_t and T_omega are in the rows whatever the switches say.
        position->combinations[1].T_t = 2e6;
        position->combinations[1].T_w = 1e6;
        Total(0, 0.4);
        Total(1, 0.5);
        R(0).U_pl = c.U_pl;
        Clear();
        const std::string table = Table();
        EXPECT_TRUE(Has(table, c.head)) << table;
        EXPECT_TRUE(Has(table, "Schnittgrößen und Ausnutzungen")) << table;
    }
    // Widths: f1 = 2 forces up to T_t, f2 = 2 forces, u = 1 utilisation column.
    Rows(1);
    Total(0, 0.4);
    Clear();
    const std::string table = Table();
    EXPECT_TRUE(Has(table, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6\n4.4 4.6 24.5 24.5 32.4 32.6\n")) << table;
    // Units "    %5s " per force, eight blanks per utilisation; values "%9.2lf ".
    EXPECT_TRUE(Has(table, std::string(" --  ") + "     kN   " + "    kNm   " + "        \n")) << table;
    EXPECT_TRUE(Has(table, std::string(" 1   ") + "  -100.00 " + "    20.00 " + "  0.400 ")) << table;
    const std::string legend = Text();
    EXPECT_TRUE(Has(legend, "N╬\\Ed╬r,M╬\\y,Ed╬r: Schnittgrößen nach der Vorzeichenregel der Statik"
                            ";  U: Gesamtausnutzung\n╬H*╬r) maximale Ausnutzung"))
        << legend;
}

// A row whose check refused given forces shows "---" where its forces and
// utilisation stand; below the table it says which forces and why, in the
// words of its refusal line (the table mode prints no section of its own).
TEST_F(ResultTable, RefusedForcesAreNamedBelowTheTable)
{
    Rows(3);
    Total(0, 0.4);
    Total(2, 0.5);
    position->combinations[1].N = position->combinations[1].M_y = 0;
    position->combinations[1].T_t = 2e6;
    R(1).N = R(1).M_y = 0;
    R(1).unverified = 1;
    R(1).refused.forces[DROP_TORSION_SWITCH] = DROP_T_T;
    R(2).refused.forces[DROP_STRESS_PLANE] = DROP_V_Z;
    Clear();
    Table();
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Lk 2: nicht berücksichtigt: T╬\\t╬r (einschl. Torsion nicht gewählt)  ê  kein Nachweis"))
        << text;
    EXPECT_TRUE(Has(text, "Lk 3: nicht berücksichtigt: V╬\\z╬r (Spannungsebene ohne Schub und Torsion)  ê  kein Nachweis"))
        << text;
    EXPECT_FALSE(Has(text, "Lk 1:")) << text;
}

// Forces typed about the principal axes are M_eta, V_zeta, M_zeta, V_eta:
// the table heads and its legend name them so (they read M_y,Ed, V_z,Ed), as
// the input protocol and the design forces of a combination do; forces about
// the section axes, or principal axes that coincide with them, keep y and z.
TEST_F(ResultTable, ForcesAboutThePrincipalAxesAreHeadedByTheirLetters)
{
    const struct {
        int principal;
        double alpha;   // rad
        const char* head;
        const char* legend;
    } cases[] = {
        {1, 0.3, "      N╬\\Ed╬r      M╬\\┴,Ed╬r     V╬\\Ë,Ed╬r     M╬\\Ë,Ed╬r     V╬\\┴,Ed╬r",
         "N╬\\Ed╬r,M╬\\┴,Ed╬r,V╬\\Ë,Ed╬r,M╬\\Ë,Ed╬r,V╬\\┴,Ed╬r: Schnittgrößen"},
        {0, 0.3, "      N╬\\Ed╬r      M╬\\y,Ed╬r     V╬\\z,Ed╬r     M╬\\z,Ed╬r     V╬\\y,Ed╬r",
         "N╬\\Ed╬r,M╬\\y,Ed╬r,V╬\\z,Ed╬r,M╬\\z,Ed╬r,V╬\\y,Ed╬r: Schnittgrößen"},
        {1, 0.0, "      N╬\\Ed╬r      M╬\\y,Ed╬r     V╬\\z,Ed╬r", "M╬\\y,Ed╬r,V╬\\z,Ed╬r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        Rows(1);
        position->principal_axes = c.principal;
        position->profile.alpha = c.alpha;
        position->combinations[0].V_z = 30e3;
        position->combinations[0].M_z = 5e6;
        position->combinations[0].V_y = 10e3;
        Total(0, 0.4);
        Clear();
        const std::string table = Table();
        EXPECT_TRUE(Has(table, c.head)) << table;
        EXPECT_TRUE(Has(Text(), c.legend)) << Text();
    }
}

TEST_F(ResultTable, GoverningValueStarredFailuresRed)
{
    Rows(6);
    const double totals[] = {1.2, 1.002, 1.0005, 0.5, 1.2, -1};
    for (int i = 0; i < 6; i++) Total(i, totals[i]);
    position->governing_utilisation = 1.2;
    const std::string table = Table();
    EXPECT_TRUE(Has(table, RED + "  1.200╬H*╬r" + END + "\n 2 ")) << table;
    EXPECT_TRUE(Has(table, RED + "  1.002╬H!╬r" + END + "\n 3 ")) << table;
    EXPECT_TRUE(Has(table, "  1.000 " + END + "\n 4 ")) << table;
    EXPECT_TRUE(Has(table, "  0.500 " + END + "\n 5 ")) << table;
    EXPECT_TRUE(Has(table, RED + "  1.200╬H*╬r" + END + "\n 6 ")) << table;
    // A combination that could not be computed is no pass.
    EXPECT_TRUE(Has(table, RED + "  Fehler" + END + "\n#END_OF_TEXT")) << table;
    Clear();
    Total(1, 0.9);
    position->governing_utilisation = 0.9;
    EXPECT_TRUE(Has(Table(), BLUE + "  0.900╬H*╬r" + END));
}

TEST_F(ResultTable, ManyRowsOrColumnsAskForTheWideLayout)
{
    struct Case {
        int rows;
        bool wide;
    };
    for (const Case& c : {Case{20, false}, Case{21, true}}) {
        Rows(c.rows);
        for (int i = 0; i < c.rows; i++) Total(i, 0.1);
        Clear();
        EXPECT_EQ(Has(Table(), "1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"), c.wide) << c.rows;
    }
    // Eight forces and three utilisations: eleven columns.
    Rows(1);
    position->with_torsion = position->with_warping = 1;
    Forces(0, 1e3, 1e6, 1e6, 1e3, 1e3, 1e6);
    position->combinations[0].T_w = 1e6;
    position->combinations[0].B = 1e9;
    R(0).U_el = 0.2, R(0).U_pl = 0.1, R(0).U = 0.2;
    Clear();
    EXPECT_TRUE(Has(Table(), "1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"));
}

TEST_F(ResultTable, NothingWithoutMatchingResults)
{
    Rows(2);
    Total(0, 0.5);
    Print_Result_Table(position, nullptr);
    position->result_count = 1;
    Print_Result_Table(position, print);
    position->result_count = 2;
    EXPECT_EQ(Raw(), "");
}

TEST_F(ResultTable, ResetGivesOneZeroedResultPerCombination)
{
    Rows(3);
    Total(1, 0.7);
    position->governing_utilisation = 0.7;
    position->governing_combination = 2;
    position->calculation_error = 1;
    s_calls.node_U = {{0.1, 0.2, 0.3}};
    Fake_Build(position, 0);
    ASSERT_EQ(position->fem_node_count, 1);
    Alloc_Load_Combinations(position, 4);
    Reset_Results(position);
    EXPECT_EQ(position->result_count, 4);
    EXPECT_EQ(position->fem_node_count, 0);
    EXPECT_EQ(position->fem_nodes, nullptr);
    EXPECT_EQ(position->governing_utilisation, 0);
    EXPECT_EQ(position->governing_combination, -1);
    EXPECT_EQ(position->calculation_error, 0);
    for (int i = 0; i < 4; i++) EXPECT_EQ(R(i).U, 0);
}

}  // namespace
