// Contour plots: the graphic lines of a plot of a bent rectangle (block window
// equal to the plot size in cm, triangle corners and values at the nodes),
// the legends of every quantity and palette, the fit of wide and narrow
// sections, the row layout, the final-result plot, and the refusals of node
// tables without rows and of triangles that name nodes outside the table.
#include "pictures/contour.h"

#include "contour_net.h"
#include "ktools/koliplot.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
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

// A rectangle 100 mm wide and 200 mm high in bending about y, with nodes at
// its corners and at the ends of its neutral axis: sigma_x = (k + 1) z N/mm²,
// epsilon = sigma_x / 200 per mille, sigma_v = |sigma_x|, no shear, U =
// sigma_v / 200.
std::vector<std::pair<double, double>> Bent_Points()
{
    return {{-50, -100}, {50, -100}, {50, 0}, {-50, 0}, {50, 100}, {-50, 100}};
}
const std::vector<int> BENT_TRIANGLES = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};

void Bending(double, double z, int k, double row[FEM_ROW_SIZE])
{
    const double s = (k + 1) * z;
    row[FEM_ROW_EPSILON] = s / 200;
    row[FEM_ROW_SIGMA_X] = s;
    row[FEM_ROW_SIGMA_V] = std::fabs(s);
    row[FEM_ROW_U] = std::fabs(s) / 200;
}

Net Bent_Net(int combinations = 1) { return Net(Bent_Points(), combinations, Bending, BENT_TRIANGLES); }

class ContourPlot : public kxtest::StreamTest {
protected:
    std::string Plots(const Net& net, int combination, int count, int flags)
    {
        const Contour_Source source = net.Source();
        Print_Contour_Plots(combination, count, &source, flags, stream);
        return Written();
    }
};

// The lines of the text from the one beginning with first, count of them.
std::vector<std::string> Lines_From(const std::string& text, const std::string& first, int count)
{
    const std::vector<std::string> lines = kxtest::Lines(text);
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i].rfind(first, 0) == 0)
            return std::vector<std::string>(lines.begin() + i,
                                            lines.begin() + std::min(lines.size(), i + count));
    return {};
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// The normal-stress plot of the bent rectangle in the red-blue palette. The
// rectangle is twice as high as wide, so the 4.5 cm plot keeps its height and
// is 2.25 cm wide: r = 200 mm / 4.5 cm, and the block's window is the plot in
// cm. The legend spans -0.8 to 0.8 of the largest |sigma_x| = 100 in nine
// even steps.
TEST_F(ContourPlot, NormalStressPlotGolden)
{
    Net net = Bent_Net();
    Contour_Plot_Context ctx = {};
    ctx.selector = 0;
    ctx.width = ctx.height = 4.5;
    snprintf(ctx.caption[1], CONTOUR_CAPTION_SIZE, "Normalspannungen");
    snprintf(ctx.caption[2], CONTOUR_CAPTION_SIZE, "min = -100.0");
    ctx.lower = -80;
    ctx.upper = 80;
    Contour_Source s = net.Source();
    s.palette = 0;
    Print_Contour_Plots(0, 0, &s, CONTOUR_PLOTS, stream);   // sets the palette, plots nothing
    ASSERT_EQ(Written().find("#SHOWGRAFIC"), std::string::npos);
    Load("");
    ASSERT_EQ(Plot_Contour_Graphic(stream, &ctx, s.node_count, s.nodes, s.triangle_count,
                                   s.triangles, CONTOUR_SIGMA_X, 0),
              1);
    EXPECT_DOUBLE_EQ(ctx.width, 2.25);
    EXPECT_DOUBLE_EQ(ctx.height, 4.5);
    EXPECT_EQ(Written(), "@OLI RESERVE 6.5\n"
                         "#SHOWTABLE\n0 1 1\n Normalspannungen\n min = -100.0\n 0 0 0\n"
                         "0 0 -1 -1\n#END_OF_TEXT\n"
                         "@OLI YPOS 1 -0.5\n"
                         "@OLI FLAGS 0x5000800\n"
                         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n"
                         "0.000000 2.250000 4.500000 0.000000\n"
                         " 4 1\n"
                         "50 0 0 0\n"
                         "57 3 10\n"
                         "255 0 0\n255 51 51\n255 102 102\n255 153 153\n255 204 204\n"
                         "204 204 255\n153 153 255\n102 102 255\n51 51 255\n0 0 255\n"
                         "47 10\n"
                         "-80\n-62.2222\n-44.4444\n-26.6667\n-8.88889\n"
                         "8.88889\n26.6667\n44.4444\n62.2222\n80\n"
                         // y to the left as in every section picture: the
                         // net holds y with the opposite sign, so its nodes at
                         // y = -50 (section y +50) stand at the left edge
                         " 46 0.00 0.00 -100.0000 2.25 0.00 -100.0000 2.25 2.25 0.0000\n"
                         " 46 0.00 0.00 -100.0000 2.25 2.25 0.0000 0.00 2.25 0.0000\n"
                         " 46 0.00 2.25 0.0000 2.25 2.25 0.0000 2.25 4.50 100.0000\n"
                         " 46 0.00 2.25 0.0000 2.25 4.50 100.0000 0.00 4.50 100.0000\n"
                         " 4 2\n 4 1\n -1\n"
                         "@OLI FLAGS 0x2000000\n");
}

// Captions and legends of each quantity: strain and normal stress in the
// position's palette over -0.8 A .. 0.8 A, shear and equivalent stress in
// grey over the range less 10 % at each end, utilisation in its own table
// over 0.1 .. 1 with a red last class. Palette 2 is the continuous scale.
TEST_F(ContourPlot, CaptionsAndLegendsByQuantityAndPalette)
{
    struct Case {
        int flags, palette;
        std::string caption, legend;
    } cases[] = {
        {CONTOUR_STRAINS, 0, " min ¥ = -0.500,  max ¥ = 0.500",
         "57 3 10\n255 0 0\n255 51 51\n255 102 102\n255 153 153\n255 204 204\n204 204 255\n"
         "153 153 255\n102 102 255\n51 51 255\n0 0 255\n47 10\n-0.4\n"},
        {CONTOUR_STRAINS, 1, " min ¥ = -0.500,  max ¥ = 0.500",
         "57 3 10\n229 0 0\n255 76 0\n255 178 0\n229 255 25\n127 255 127\n25 255 229\n"
         "0 178 255\n0 76 255\n0 0 229\n0 0 127\n47 10\n-0.4\n"},
        {CONTOUR_STRAINS, 2, " min ¥ = -0.500,  max ¥ = 0.500", "57 1\n72 -0.4 0.4\n 46"},
        {CONTOUR_STRESSES, 2, " min ╠╬\\x╬r = -100.0,  max ╠╬\\x╬r = 100.0",
         "57 1\n72 -80 80\n 46"},
        {CONTOUR_UTILISATIONS, 2, " max U╬\\╠╬r = 0.500",
         "57 3 10\n226 226 226\n198 198 198\n170 170 170\n141 141 141\n113 113 113\n85 85 85\n"
         "56 56 56\n28 28 28\n0 0 0\n255 0 0\n47 10\n0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n"
         "0.9\n1\n 46"},
    };
    for (const Case& c : cases) {
        Net net = Bent_Net();
        net.palette = c.palette;
        const std::string out = Plots(net, 0, 0, CONTOUR_PLOTS | c.flags);
        EXPECT_NE(out.find(c.caption + "\n"), std::string::npos) << c.flags << " " << c.palette;
        EXPECT_NE(out.find(c.legend), std::string::npos) << c.flags << " " << c.palette << "\n"
                                                         << out;
        Load("");
    }
}

// The stress plots of a combination without shear: sigma_x and sigma_v, with
// their captions; the equivalent stress legend runs from 10 to 90 (range 0 to
// 100 less 10 % each end) in grey.
TEST_F(ContourPlot, StressPlotsLeaveOutAZeroQuantity)
{
    const std::string out = Plots(Bent_Net(), 0, 0, CONTOUR_PLOTS | CONTOUR_STRESSES);
    EXPECT_EQ(Count(out, "#SHOWGRAFIC"), 2);
    EXPECT_EQ(out.find("Schubspannungen"), std::string::npos);
    EXPECT_NE(out.find(" Normalspannungen ╠╬\\x╬r [N/mm²]\n"), std::string::npos);
    EXPECT_NE(out.find(" Vergleichsspannungen ╠╬\\v╬r [N/mm²]\n max ╠╬\\v╬r = 100.0\n"),
              std::string::npos);
    EXPECT_NE(out.find("57 3 10\n229 229 229\n204 204 204\n178 178 178\n153 153 153\n"
                       "127 127 127\n102 102 102\n76 76 76\n51 51 51\n25 25 25\n0 0 0\n47 10\n"
                       "10\n18.8889\n27.7778\n36.6667\n45.5556\n54.4444\n63.3333\n72.2222\n"
                       "81.1111\n90\n"),
              std::string::npos);
}

// Row layout: a row of 16 cm holds three 2.25 cm plots (each takes 2.25 cm
// and a gap of 3 cm; the second stands at 5.75 cm, the third at 11 cm) and the
// fourth begins a new row; the large plots of this section (5.5 cm wide, 11
// cm high) stand one to a row.
TEST_F(ContourPlot, PlotsStandSideBySideInRows)
{
    struct Case {
        int large, flags;
        std::vector<std::string> records;
    } cases[] = {
        {0, CONTOUR_STRAINS | CONTOUR_STRESSES | CONTOUR_UTILISATIONS,
         {"MARGINS 1 0 0", "STOREYPOS 1", "RESTOREYPOS 1", "MARGINS 1 5.75 0", "RESTOREYPOS 1",
          "MARGINS 1 11 0", "YPOS 4 0", "MARGINS 1 0 0", "STOREYPOS 1", "RESTOREYPOS 1",
          "MARGINS 1 5.75 0", "YPOS 4 0", "MARGINS 1 0 0"}},
        {1, CONTOUR_STRAINS | CONTOUR_UTILISATIONS,
         {"MARGINS 1 0 0", "STOREYPOS 1", "YPOS 4 0", "MARGINS 1 0 0", "STOREYPOS 1", "YPOS 4 0",
          "MARGINS 1 0 0", "STOREYPOS 1", "YPOS 4 0", "MARGINS 1 0 0"}},
    };
    for (const Case& c : cases) {
        Net net = Bent_Net();
        net.large_plots = c.large;
        const std::string out = Plots(net, 0, 0, CONTOUR_PLOTS | c.flags);
        std::vector<std::string> records;
        for (const std::string& line : kxtest::Lines(out)) {
            if (line.rfind("@OLI ", 0) != 0) continue;
            const std::string r = line.substr(5);
            if (r.rfind("MARGINS", 0) == 0 || r.rfind("STOREYPOS", 0) == 0
                || r.rfind("RESTOREYPOS", 0) == 0 || r == "YPOS 4 0")
                records.push_back(r);
        }
        EXPECT_EQ(records, c.records) << c.large;
        Load("");
    }
}

// The plot keeps the section's proportions: the direction that needs more mm
// per cm keeps its size, the other shrinks, but not below 2 cm wide or 3 cm
// high. The block's window is the plot size.
TEST_F(ContourPlot, PlotSizeFollowsTheSection)
{
    struct Case {
        double b, h, width, height;
        double start_width, start_height;
        std::string window;
    } cases[] = {
        {100, 200, 2.25, 4.5, 4.5, 4.5, "0.000000 2.250000 4.500000 0.000000"},
        {100, 100, 4.5, 4.5, 4.5, 4.5, "0.000000 4.500000 4.500000 0.000000"},
        {1000, 100, 4.5, 3.0, 4.5, 4.5, "0.000000 4.500000 3.000000 0.000000"},
        {10, 1000, 2.0, 4.5, 4.5, 4.5, "0.000000 2.000000 4.500000 0.000000"},
        {200, 100, 13.0, 6.5, 13.0, 11.0, "0.000000 13.000000 6.500000 0.000000"},
    };
    for (const Case& c : cases) {
        Net net(contourtest::Rectangle_Corners(c.b, c.h), 1, Bending,
                contourtest::RECTANGLE_TRIANGLES);
        Contour_Plot_Context ctx = {};
        ctx.selector = 0;
        ctx.width = c.start_width;
        ctx.height = c.start_height;
        const Contour_Source s = net.Source();
        ASSERT_EQ(Plot_Contour_Graphic(stream, &ctx, s.node_count, s.nodes, s.triangle_count,
                                       s.triangles, CONTOUR_SIGMA_X, 0),
                  1);
        EXPECT_NEAR(ctx.width, c.width, 1e-9) << c.b << " x " << c.h;
        EXPECT_NEAR(ctx.height, c.height, 1e-9) << c.b << " x " << c.h;
        const std::vector<std::string> head = Lines_From(Written(), "-1", 2);
        ASSERT_EQ(head.size(), 2u);
        EXPECT_EQ(head[1], c.window) << c.b << " x " << c.h;
        Load("");
    }
}

// Plots that are left out write nothing at all: values all zero, a section
// without extent, an unknown quantity, no nodes.
TEST_F(ContourPlot, NothingToShowWritesNoPlot)
{
    Net zero(Bent_Points(), 1, [](double, double, int, double*) {}, BENT_TRIANGLES);
    Net point({{5, 5}, {5, 5}, {5, 5}}, 1, Bending, {0, 1, 2});
    Net bent = Bent_Net();
    struct Case {
        const Net* net;
        int code;
    } cases[] = {{&zero, CONTOUR_SIGMA_X}, {&point, CONTOUR_SIGMA_X}, {&bent, 5}};
    for (const Case& c : cases) {
        Contour_Plot_Context ctx = {};
        ctx.width = ctx.height = 4.5;
        const Contour_Source s = c.net->Source();
        EXPECT_EQ(Plot_Contour_Graphic(stream, &ctx, s.node_count, s.nodes, s.triangle_count,
                                       s.triangles, c.code, 0),
                  0);
        EXPECT_EQ(Written(), "");
    }
    Contour_Plot_Context ctx = {};
    EXPECT_EQ(Plot_Contour_Graphic(stream, &ctx, 0, nullptr, 0, nullptr, CONTOUR_UTILISATION, 0),
              0);
    EXPECT_EQ(Written(), "");
}

// A net without results (the FEM road gave none) gives the empty row frame
// and no plot, silently.
TEST_F(ContourPlot, NetWithoutResultsGivesNoPlot)
{
    testing::internal::CaptureStderr();
    const std::string out = Plots(Net(Bent_Points(), 0, Bending, BENT_TRIANGLES), 0, 0,
                                  CONTOUR_PLOTS | CONTOUR_STRESSES | CONTOUR_UTILISATIONS);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(out, "@OLI MARGINS 1 0 0\n@OLI STOREYPOS 1\n@OLI YPOS 4 0\n@OLI MARGINS 1 0 0\n");
}

TEST_F(ContourPlot, CallsThatAskForNothingWriteNothing)
{
    Net net = Bent_Net(2);
    const Contour_Source s = net.Source();
    Print_Contour_Plots(0, 0, &s, CONTOUR_STRESSES, stream);       // plots not wanted
    Print_Contour_Plots(-1, 0, &s, CONTOUR_PLOTS | CONTOUR_STRESSES, stream);
    Print_Contour_Plots(-1, 0, &s, CONTOUR_PLOTS | CONTOUR_FINAL | CONTOUR_UTILISATIONS, stream);
    Print_Contour_Plots(0, 0, nullptr, CONTOUR_PLOTS | CONTOUR_STRESSES, stream);
    Print_Contour_Plots(0, 0, &s, CONTOUR_PLOTS | CONTOUR_STRESSES, nullptr);
    EXPECT_EQ(Written(), "");
}

// Final result: each node shows its largest utilisation over the
// combinations. Combination k puts U = 0.9 at the nodes i with i % 3 == k
// and 0.2 elsewhere, so every node shows 0.9; the maximum-utilisation plot
// needs both the final bit 0x4 and the utilisation bit.
TEST_F(ContourPlot, FinalResultPlotsEachNodesLargestUtilisation)
{
    std::vector<std::pair<double, double>> points = Bent_Points();
    auto at = [&points](double y, double z) {
        for (size_t i = 0; i < points.size(); i++)
            if (points[i].first == y && points[i].second == z) return (int)i;
        return -1;
    };
    Net net(points, 3,
            [&at](double y, double z, int k, double row[FEM_ROW_SIZE]) {
                row[FEM_ROW_U] = at(y, z) % 3 == k ? 0.9 : 0.2;
            },
            BENT_TRIANGLES);
    const std::string out =
        Plots(net, -1, 3, CONTOUR_PLOTS | CONTOUR_FINAL | CONTOUR_UTILISATIONS);
    EXPECT_NE(out.find("#SHOWTABLE\n0 1 1\n Maximale Spannungsausnutzung max U╬\\╠╬r aus 3 Lk\n"
                       " max max U╬\\╠╬r = 0.900\n"),
              std::string::npos);
    EXPECT_EQ(Count(out, " 46 "), 4);
    EXPECT_EQ(Count(out, " 0.9000"), 12);
    EXPECT_EQ(Count(out, " 0.2000"), 0);
    EXPECT_NE(out.find("47 10\n0.1\n0.2\n0.3\n0.4\n0.5\n0.6\n0.7\n0.8\n0.9\n1\n"),
              std::string::npos);
    Load("");
    const std::string without_final_bit =
        Plots(net, -1, 3, CONTOUR_PLOTS | CONTOUR_FINAL_2 | CONTOUR_UTILISATIONS);
    EXPECT_EQ(without_final_bit.find("#SHOWGRAFIC"), std::string::npos);
}

// Node results are read only where they exist: a node without the row of the
// combination asked for, and a triangle naming a node outside the table, stop
// the plots before anything is written, with one line on standard error.
TEST_F(ContourPlot, UnusableResultsAreRefusedWithALine)
{
    struct Case {
        int combination, count, flags;
        int short_node;                 // holds one row less, -1 none
        std::vector<int> triangles;
        std::string message;
    } cases[] = {
        {1, 0, CONTOUR_PLOTS | CONTOUR_STRESSES, 3, BENT_TRIANGLES,
         Named("Konturenplot: Knoten 4 ohne Ergebnis der Lastkombination 2, nicht ausgegeben\n")},
        {-1, 2, CONTOUR_PLOTS | CONTOUR_FINAL | CONTOUR_UTILISATIONS, 5, BENT_TRIANGLES,
         Named("Konturenplot: Knoten 6 ohne Ergebnis der Lastkombination 2, nicht ausgegeben\n")},
        {0, 0, CONTOUR_PLOTS | CONTOUR_STRESSES, -1, {0, 1, 2, 0, 2, 6},
         Named("Konturenplot: Dreieck 2 nennt den Knoten 7 von 6, nicht ausgegeben\n")},
        {0, 0, CONTOUR_PLOTS | CONTOUR_UTILISATIONS, -1, {0, 1, 2, -1, 2, 3},
         Named("Konturenplot: Dreieck 2 nennt den Knoten 0 von 6, nicht ausgegeben\n")},
    };
    for (const Case& c : cases) {
        Net net(Bent_Points(), 2, Bending, c.triangles);
        if (c.short_node >= 0) net.nodes[c.short_node].count = 1;
        testing::internal::CaptureStderr();
        const std::string out = Plots(net, c.combination, c.count, c.flags);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(out, "") << c.message;
    }
}

// The same checks guard a single plot, and a node count beyond what the
// working arrays can be sized for is refused before a node is read.
TEST_F(ContourPlot, SinglePlotRefusesUnusableInput)
{
    Net net = Bent_Net();
    Contour_Plot_Context ctx = {};
    ctx.selector = 0;
    ctx.width = ctx.height = 4.5;
    const Contour_Source s = net.Source();
    struct Case {
        int node_count, triangle_count;
        const int* triangles;
        std::string message;
    } cases[] = {
        {s.node_count, 2, nullptr, Named("Konturenplot: 2 Dreiecke ohne Knoten, nicht ausgegeben\n")},
        {INT_MAX / 8, s.triangle_count, s.triangles,
         Named(u8"Konturenplot: kein Speicher für " + std::to_string(INT_MAX / 8)
               + " Knoten, nicht ausgegeben\n")},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Plot_Contour_Graphic(stream, &ctx, c.node_count, s.nodes, c.triangle_count,
                                       c.triangles, CONTOUR_SIGMA_X, 0),
                  0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(Written(), "");
    }
}

}  // namespace
