// Contour point tables: the table of one combination of a bent rectangle
// (extremes underlined, the shear column dropped, y with its sign reversed),
// the columns, titles, separators and legends that the flags and the material
// select, the extreme-node selection with nodes at one place struck out, the
// final-result table of an aluminium section with its exceedance marks, y
// in the same convention in both tables, and
// the refusal of node tables without rows.
#include "pictures/contour_table.h"

#include "contour_net.h"
#include "ktools/koliwrt.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <string>
#include <vector>

using contourtest::Net;

namespace {

// A complaint on standard error as the program writes it: its name first.
std::string Named(const std::string& text)
{
    return std::string(program_invocation_short_name) + ": " + text;
}

const std::string RED = "╬{C 1 230 0 0}";
const std::string END = "╬{C 768}";

// The bent rectangle of the plots: sigma_x = z N/mm², epsilon = z / 200,
// sigma_v = |z|, U = |z| / 200, no shear.
std::vector<std::pair<double, double>> Bent_Points()
{
    return {{-50, -100}, {50, -100}, {50, 0}, {-50, 0}, {50, 100}, {-50, 100}};
}

void Bending(double, double z, int, double row[FEM_ROW_SIZE])
{
    row[FEM_ROW_EPSILON] = z / 200;
    row[FEM_ROW_SIGMA_X] = z;
    row[FEM_ROW_SIGMA_V] = std::fabs(z);
    row[FEM_ROW_U] = std::fabs(z) / 200;
}

// The same with the partial utilisations of an aluminium section: U of
// sigma_x and of sigma_v equal U, no shear.
void Bending_Partial(double y, double z, int k, double row[FEM_ROW_SIZE])
{
    Bending(y, z, k, row);
    row[FEM_ROW_U_SIGMA_X] = row[FEM_ROW_U];
    row[FEM_ROW_U_SIGMA_V] = row[FEM_ROW_U];
}

class PointTable : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Para_Reset();
    }
    std::string Table(const Net& net, int combination, int count, int flags, int title = 1)
    {
        const Contour_Source source = net.Source();
        Print_Contour_Point_Tables(combination, count, &source, flags, stream, title);
        Para_EndText(stream);
        return Written();
    }
};

// The table block from "#SHOWTABLE" to "#END_OF_TEXT" and the two records after it.
std::string Table_Block(const std::string& out)
{
    const size_t from = out.find("#SHOWTABLE");
    const size_t end = out.find("@OLI FLAGS 0x380\n", from);
    if (from == std::string::npos || end == std::string::npos) return "";
    return out.substr(from, end + 17 - from);
}

const std::string HEAD_STEEL = " " + std::string("    y  ") + "    z  " + "     ¥   "
                               + "     ╠╬\\x╬r  " + "     ╠╬\\v╬r  " + "    U╬\\╠╬r  " + "\n"
                               + " " + "    mm " + "    mm " + "     ë   " + "    N/mm²"
                               + "    N/mm²" + "        " + "\n";

// One combination of the bent rectangle: no shear, so the shear column and
// its symbol are left out and the stress group ends 9 characters earlier
// (41.5 = 14.5 + 3 x 9). Strain and sigma_x are underlined at both extremes,
// sigma_v and U at their maximum; zero utilisations print as "---".
TEST_F(PointTable, CombinationTableGolden)
{
    const std::string out = Table(Net(Bent_Points(), 1, Bending), 0, 0,
                                  CONTOUR_TABLES | CONTOUR_STRAINS | CONTOUR_STRESSES
                                      | CONTOUR_UTILISATIONS);
    const std::string max_row = " ╬u   0.500╬r ╬u  100.00╬r ╬u  100.00╬r ╬u  0.500╬r\n";
    const std::string min_row = " ╬u  -0.500╬r ╬u -100.00╬r ╬u  100.00╬r ╬u  0.500╬r\n";
    const std::string zero_row = "    0.000     0.00     0.00   ---  \n";
    EXPECT_EQ(Table_Block(out), "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6 0 0 0 0 0 0 0 2\n"
                                "14.4 14.6 23.5 23.5 41.5 41.5\n"
                                    + HEAD_STEEL + "    50.0 -100.0" + min_row
                                    + "   -50.0 -100.0" + min_row + "   -50.0    0.0" + zero_row
                                    + "    50.0    0.0" + zero_row + "   -50.0  100.0" + max_row
                                    + "    50.0  100.0" + max_row
                                    + "#END_OF_TEXT\n@OLI YPOS 1 -0.5\n@OLI FLAGS 0x380\n");
    EXPECT_NE(out.find(" Dehnungen, Spannungen, Ausnutzungen\n"), std::string::npos);
    EXPECT_NE(out.find(" y,z: Knotenkoordinaten;  ╠╬\\x╬r,╠╬\\v╬r: Spannungen;  "
                       "U╬\\╠╬r: Spannungsausnutzung\n"),
              std::string::npos);
    EXPECT_LT(out.find("Dehnungen, Spannungen"), out.find("#SHOWTABLE"));
}

// Shear and equivalent stress are underlined at their largest value; without
// normal stresses the stress group holds two columns.
TEST_F(PointTable, ShearAndEquivalentStressMarkTheirMaximum)
{
    const double tau[3] = {10, 30, 20}, sigma_v[3] = {50, 60, 40};
    Net net({{0, -10}, {0, 0}, {0, 10}}, 1, [&](double, double z, int, double* row) {
        const int i = (int)(z / 10) + 1;
        row[FEM_ROW_TAU] = tau[i];
        row[FEM_ROW_SIGMA_V] = sigma_v[i];
    });
    const std::string out = Table(net, 0, 0, CONTOUR_TABLES | CONTOUR_STRESSES);
    EXPECT_EQ(Table_Block(out),
              "#SHOWTABLE\n0 0 0\n1 1 -1 -1 6 0 0 0 0 0 0 0 2\n14.4 14.6 14.5 14.5 32.5 32.5\n"
              " " + std::string("    y  ") + "    z  " + "     Í   " + "     ╠╬\\v╬r  " + "\n"
                  + " " + "    mm " + "    mm " + "    N/mm²" + "    N/mm²" + "\n"
                  + "     0.0  -10.0    10.00    50.00\n"
                  + "     0.0    0.0 ╬u   30.00╬r ╬u   60.00╬r\n"
                  + "     0.0   10.0    20.00    40.00\n"
                  + "#END_OF_TEXT\n@OLI YPOS 1 -0.5\n@OLI FLAGS 0x380\n");
    EXPECT_NE(out.find(" y,z: Knotenkoordinaten;  Í,╠╬\\v╬r: Spannungen\n"), std::string::npos);
}

// The flags choose the column groups; the title names them, the separators
// follow the columns shown, the legend lists the symbols shown. Partial
// utilisations appear for aluminium only.
TEST_F(PointTable, ColumnsTitlesAndLegendsFollowTheFlags)
{
    struct Case {
        int flags, material;
        std::string title, positions, legend;
    } cases[] = {
        {CONTOUR_STRAINS, 0, " Dehnungen\n", "14.4 14.6 23.5 23.5 23.5 23.5\n",
         " y,z: Knotenkoordinaten\n"},
        {CONTOUR_STRESSES | CONTOUR_LIMIT_STRESSES, 0, " Grenzspannungen\n",
         "14.4 14.6 14.5 14.5 32.5 32.5\n",
         " y,z: Knotenkoordinaten;  ╠╬\\x╬r,╠╬\\v╬r: Grenzspannungen\n"},
        {CONTOUR_UTILISATIONS, 0, " Ausnutzungen\n", "14.4 14.6 14.5 14.5 14.5 14.5\n",
         " y,z: Knotenkoordinaten;  U╬\\╠╬r: Spannungsausnutzung\n"},
        {CONTOUR_UTILISATIONS, 1, " Ausnutzungen\n", "14.4 14.6 14.5 14.5 14.5 30.5\n",
         " y,z: Knotenkoordinaten;  U╬\\╠x╬r,U╬\\╠v╬r,U╬\\╠╬r: Spannungsausnutzungen\n"},
        {CONTOUR_STRESSES | CONTOUR_UTILISATIONS, 1, " Spannungen, Ausnutzungen\n",
         "14.4 14.6 14.5 14.5 32.5 48.5\n",
         " y,z: Knotenkoordinaten;  ╠╬\\x╬r,╠╬\\v╬r: Spannungen;  "
         "U╬\\╠x╬r,U╬\\╠v╬r,U╬\\╠╬r: Spannungsausnutzungen\n"},
    };
    for (const Case& c : cases) {
        Net net(Bent_Points(), 1, Bending_Partial);
        net.material_kind = c.material;
        const std::string out = Table(net, 0, 0, CONTOUR_TABLES | c.flags);
        EXPECT_NE(out.find(c.title), std::string::npos) << c.title;
        EXPECT_NE(out.find("0 0 0 0 0 0 0 2\n" + c.positions), std::string::npos) << c.positions;
        EXPECT_NE(out.find(c.legend), std::string::npos) << c.legend << out;
        Load("");
    }
}

// Selection: each node joins for the first extreme of a shown column that no
// earlier node claimed (node 1 for min epsilon, node 2 for min sigma_x, node
// 5 for max epsilon, node 6 for max sigma_x); a short selection needs no
// second table layout. A node at the place of an earlier listed one is
// struck out.
TEST_F(PointTable, ExtremeNodesAreListedOncePerPlace)
{
    const int flags = CONTOUR_TABLES | CONTOUR_STRAINS | CONTOUR_STRESSES | CONTOUR_UTILISATIONS
                      | CONTOUR_EXTREME_NODES;
    const std::string bent = Table_Block(Table(Net(Bent_Points(), 1, Bending), 0, 0, flags));
    EXPECT_NE(bent.find("1 1 -1 -1 6\n14.4"), std::string::npos);
    std::vector<std::string> rows;
    for (const std::string& line : kxtest::Lines(bent))
        if (line.size() > 15 && line[0] == ' ' && line.find("mm") == std::string::npos
            && line.find("y  ") == std::string::npos)
            rows.push_back(line.substr(0, 15));
    EXPECT_EQ(rows, (std::vector<std::string>{"    50.0 -100.0", "   -50.0 -100.0",
                                              "   -50.0  100.0", "    50.0  100.0"}));

    // Nodes 1 and 2 at one point: node 1 claims min epsilon, node 2 min
    // sigma_x; node 2's row is struck out.
    Load("");
    Net same({{0, -100}, {0, -100}, {0, 100}}, 1, [](double, double z, int, double* row) {
        row[FEM_ROW_EPSILON] = z < 0 ? -1 : 1;
        row[FEM_ROW_SIGMA_X] = z;
    });
    same.rows[1][FEM_ROW_SIGMA_X] = -150;
    const std::string once = Table_Block(Table(same, 0, 0, flags));
    EXPECT_EQ(once.find("-150.00"), std::string::npos);
    EXPECT_NE(once.find("     0.0 -100.0"), std::string::npos);
    EXPECT_NE(once.find("     0.0  100.0"), std::string::npos);
}

// Final result of an aluminium section over two combinations: every node
// with its governing values, y with its sign reversed as in the table of a
// combination, no marks on strains and stresses,
// utilisations against the largest (1.2, red), a total above 1 followed by
// the exceedance mark, exactly 1 without it.
TEST_F(PointTable, FinalResultTableGolden)
{
    // Node 1 governs with 1.2 in combination 2; node 2 has 1.0 in both, node
    // 3 has 1.0001.
    const double U[3][2] = {{0.5, 1.2}, {1.0, 1.0}, {0.3, 1.0001}};
    std::vector<std::pair<double, double>> points = {{10, -20}, {-10, 0}, {0, 20}};
    Net net(points, 2, [&](double y, double, int k, double row[FEM_ROW_SIZE]) {
        const int i = y > 5 ? 0 : y < -5 ? 1 : 2;
        row[FEM_ROW_EPSILON] = 0.1 * (k + 1);
        row[FEM_ROW_SIGMA_X] = 100;
        row[FEM_ROW_TAU] = 10;
        row[FEM_ROW_SIGMA_V] = 120;
        row[FEM_ROW_U_SIGMA_X] = 0.4;
        row[FEM_ROW_U_TAU] = 0.05;
        row[FEM_ROW_U_SIGMA_V] = 0.5;
        row[FEM_ROW_U] = U[i][k];
    });
    net.material_kind = 1;
    const std::string out =
        Table(net, -1, 2, CONTOUR_TABLES | CONTOUR_FINAL | CONTOUR_UTILISATIONS);
    const std::string mark = " " + RED + "╬H> 1╬r" + END;
    const std::string partials = "   0.400   0.050   0.500";
    EXPECT_EQ(Table_Block(out),
              "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5 0 0 0 0 0 0 0 2\n14.4 14.6 23.5 50.5 74.5\n"
              " " + std::string("    y  ") + "    z  " + "     ¥   " + "     ╠╬\\x╬r  "
                  + "     Í   " + "     ╠╬\\v╬r  " + "    U╬\\╠x╬r " + "    U╬\\Í╬r  "
                  + "    U╬\\╠v╬r " + "    U╬\\╠╬r  " + "\n"
                  + " " + "    mm " + "    mm " + "     ë   " + "    N/mm²" + "    N/mm²"
                  + "    N/mm²" + "        " + "        " + "        " + "        " + "\n"
                  + "   -10.0  -20.0    0.200   100.00    10.00   120.00" + partials + " " + RED
                  + "╬u  1.200╬r" + END + mark + "\n"
                  + "    10.0    0.0    0.100   100.00    10.00   120.00" + partials
                  + "   1.000\n"
                  + "     0.0   20.0    0.200   100.00    10.00   120.00" + partials
                  + "   1.000" + mark + "\n"
                  + "#END_OF_TEXT\n@OLI YPOS 1 -0.5\n@OLI FLAGS 0x380\n");
    EXPECT_NE(out.find(" Maximale Spannungsausnutzung max U╬\\╠╬r aus 2 Lk\n"), std::string::npos);
    EXPECT_NE(out.find(" y,z: Knotenkoordinaten;  ¥: Querschnittsdehnungen;  "
                       "╠╬\\x╬r,Í,╠╬\\v╬r: Spannungen;  "
                       "U╬\\╠x╬r,U╬\\Í╬r,U╬\\╠v╬r,U╬\\╠╬r: Spannungsausnutzungen\n"),
              std::string::npos);

    // Steel: the total alone; the selection lists the node of the largest
    // total and needs no second table layout.
    Load("");
    net.material_kind = 0;
    const std::string steel = Table(
        net, -1, 2, CONTOUR_TABLES | CONTOUR_FINAL_2 | CONTOUR_UTILISATIONS | CONTOUR_EXTREME_NODES,
        0);
    EXPECT_EQ(steel.find("Maximale"), std::string::npos);
    EXPECT_NE(steel.find("1 1 -1 -1 5\n14.4 14.6 23.5 50.5 50.5\n"), std::string::npos);
    EXPECT_NE(steel.find("   -10.0  -20.0    0.200   100.00    10.00   120.00 " + RED), std::string::npos);
    EXPECT_EQ(steel.find("    10.0    0.0"), std::string::npos);
    EXPECT_NE(steel.find(";  U╬\\╠╬r: Spannungsausnutzung\n"), std::string::npos);
}

// A node of the section picture's left half (y < 0 there, stored as +144 in
// the net) stands at the same place in the table of its combination and in
// the final result: one convention for both.
TEST_F(PointTable, NodeStandsAtOnePlaceInBothTables)
{
    Net net({{144, -250}, {-100, -50}}, 1, [](double y, double, int, double row[FEM_ROW_SIZE]) {
        row[FEM_ROW_SIGMA_X] = 100;
        row[FEM_ROW_SIGMA_V] = 100;
        row[FEM_ROW_U] = y > 0 ? 0.9 : 0.5;
    });
    const std::string combination = Table(net, 0, 0, CONTOUR_TABLES | CONTOUR_STRESSES | CONTOUR_UTILISATIONS);
    Load("");
    const std::string final_table = Table(net, -1, 1, CONTOUR_TABLES | CONTOUR_FINAL | CONTOUR_UTILISATIONS);
    for (const std::string& place : {std::string("\n  -144.0 -250.0 "), std::string("\n   100.0  -50.0 ")}) {
        EXPECT_NE(combination.find(place), std::string::npos) << place << combination;
        EXPECT_NE(final_table.find(place), std::string::npos) << place << final_table;
    }
    EXPECT_EQ(final_table.find("   144.0"), std::string::npos);
}

TEST_F(PointTable, TablesWithNothingToShowWriteNothing)
{
    Net bent(Bent_Points(), 1, Bending);
    Net zero(Bent_Points(), 1, [](double, double, int, double*) {});
    Net small(Bent_Points(), 1, [](double, double, int, double* row) { row[FEM_ROW_U] = 0.009; });
    Net empty(Bent_Points(), 0, Bending);
    const int all = CONTOUR_TABLES | CONTOUR_STRAINS | CONTOUR_STRESSES | CONTOUR_UTILISATIONS;
    struct Case {
        const Net* net;
        int combination, count, flags;
    } cases[] = {
        {&bent, 0, 0, all & ~CONTOUR_TABLES},
        {&bent, -1, 0, all},
        {&bent, 0, 0, CONTOUR_TABLES},
        {&zero, 0, 0, all},
        {&empty, 0, 0, all},
        {&bent, -1, 0, all | CONTOUR_FINAL},
        {&bent, -1, 1, CONTOUR_TABLES | CONTOUR_FINAL | CONTOUR_STRESSES},
        {&small, -1, 1, all | CONTOUR_FINAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Table(*c.net, c.combination, c.count, c.flags), "") << c.flags;
    }
    const Contour_Source s = bent.Source();
    Print_Contour_Point_Tables(0, 0, &s, all, nullptr, 1);
    Print_Contour_Point_Tables(0, 0, nullptr, all, stream, 1);
    EXPECT_EQ(Written(), "");
}

// A node without the row of the combination stops the table before anything
// is written, with one line on standard error.
TEST_F(PointTable, NodeWithoutItsRowIsRefused)
{
    Net net(Bent_Points(), 2, Bending);
    net.nodes[4].count = 1;
    testing::internal::CaptureStderr();
    const std::string out = Table(net, 1, 0, CONTOUR_TABLES | CONTOUR_STRESSES);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              Named("Punkttabelle: Knoten 5 ohne Ergebnis der Lastkombination 2, nicht ausgegeben\n"));
    EXPECT_EQ(out, "");
}

}  // namespace
