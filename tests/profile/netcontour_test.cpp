// Net contours and the net file: areas and holes of catalogue shapes, the
// contour area against the engine's, arcs kept as arc heights in mode 2, the
// net file's blocks, the step-by-step building with its orientation and arc
// splitting, holes that touch an outer vertex or lie in no area, the circle,
// the picture and solid outputs, and the mesh generator hook.
#include "profile/netcontour.h"
#include "section_fixture.h"

#include "dwqb/dwqb_model.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

using kxsection::Entry;

const ProfilData_Entry IPE300 = Entry('D', 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
const ProfilData_Entry SHS100 = Entry('R', 26, {{0, 10}, {1, 10}, {2, 0.5f}, {26, 0.75f}, {27, 0.5f}});
const ProfilData_Entry CHS88 = Entry('K', 24, {{0, 8.89f}, {2, 0.5f}});
const ProfilData_Entry UPN300 = Entry('U', 15, {{0, 30}, {1, 10}, {2, 1}, {3, 1.6f}, {26, 1.6f}, {27, 0.8f}, {37, 8}});
const ProfilData_Entry L100 = Entry('L', 32, {{0, 10}, {1, 10}, {2, 1}, {3, 1}, {26, 1.2f}, {27, 0.6f}});

class NetContours : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
    }
    void TearDown() override
    {
        Free_Net_Contours();
        Set_Net_Mesh_Generator(nullptr);
        DWQB_Reset();
        kxtest::TempDirTest::TearDown();
    }
    int Build(const ProfilData_Entry& e, int mode)
    {
        Section_Model* m = Section_Model_from_ProfilData(&e);
        int areas = Build_Net_Contours(m, mode);
        Section_Model_Free(m);
        return areas;
    }
    // Every point of every contour, by area and contour.
    static std::vector<std::vector<double>> Points(int area, int contour)
    {
        std::vector<std::vector<double>> out;
        for (int k = 0; k < Net_Contour_Point_Count(area, contour); ++k) {
            double y, z, s;
            EXPECT_EQ(Net_Contour_Point(area, contour, k, &y, &z, &s), 1);
            out.push_back({y, z, s});
        }
        return out;
    }
};

// Areas and holes of the shapes; the total area is the engine's area in every
// mode of the arcs (mode 2 holds the arcs exactly, the others sample them),
// and no two neighbouring points coincide.
TEST_F(NetContours, AreasHolesAndAreaOfCatalogueShapes)
{
    struct Case { const char* what; const ProfilData_Entry* e; int holes; };
    const Case cases[] = {{"I", &IPE300, 0}, {"RHS", &SHS100, 1}, {"CHS", &CHS88, 1},
                          {"channel", &UPN300, 0}, {"angle", &L100, 0}};
    for (const Case& c : cases) {
        for (int mode : {0, 1, 2}) {
            ASSERT_EQ(Build(*c.e, mode), 1) << c.what << " mode " << mode;
            double engine = DWQB_Section_Values.A;
            EXPECT_EQ(Net_Area_Hole_Count(0), c.holes) << c.what;
            EXPECT_NEAR(Net_Total_Area(), engine, (mode == 1 ? 1e-4 : 5e-3) * engine) << c.what << " mode " << mode;
            EXPECT_DOUBLE_EQ(Net_Area_Value(0), Net_Total_Area());
            for (int contour = 0; contour <= c.holes; ++contour) {
                std::vector<std::vector<double>> p = Points(0, contour);
                for (size_t k = 0; k < p.size(); ++k) {
                    const std::vector<double>& q = p[(k + 1) % p.size()];
                    EXPECT_GT(hypot(q[0] - p[k][0], q[1] - p[k][1]), 1e-5) << c.what << " point " << k;
                }
            }
        }
    }
    // The contours lie about the centroid.
    Build(IPE300, 2);
    double y_min, y_max, z_min, z_max;
    ASSERT_EQ(Net_Contours_Extents(&y_min, &y_max, &z_min, &z_max), 1);
    EXPECT_NEAR(y_min, -7.5, 1e-9);
    EXPECT_NEAR(y_max, 7.5, 1e-9);
    EXPECT_NEAR(z_max, 15.0, 1e-9);
}

// A circular hollow section in mode 2: the annulus exactly, each circle as
// arcs of one third of a plate face.
TEST_F(NetContours, ArcsOfModeTwoAreExact)
{
    ASSERT_EQ(Build(CHS88, 2), 1);
    const double R = (double)8.89f / 2, r = R - 0.5;   // the entry holds floats
    EXPECT_NEAR(Net_Total_Area(), PI * (R * R - r * r), 1e-6);
    EXPECT_EQ(Net_Contour_Point_Count(0, 0), 6);
    EXPECT_EQ(Net_Contour_Point_Count(0, 1), 6);
    for (const std::vector<double>& p : Points(0, 0)) EXPECT_NEAR(hypot(p[0], p[1]), R, 1e-9);
}

TEST_F(NetContours, SeparatePlatesAreSeparateAreas)
{
    Section_Model* m = Section_Model_New(4, 2);
    Section_Model_Set_Node(m, 0, 0, 0);
    Section_Model_Set_Node(m, 1, 10, 0);
    Section_Model_Set_Node(m, 2, 0, 5);
    Section_Model_Set_Node(m, 3, 10, 5);
    Section_Model_Set_Line(m, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    Section_Model_Set_Line(m, 1, 2, 3, 0, 2, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Build_Net_Contours(m, 2), 2);
    EXPECT_NEAR(Net_Area_Value(0) + Net_Area_Value(1), 30.0, 1e-9);
    EXPECT_NEAR(Net_Total_Area(), 30.0, 1e-9);
    EXPECT_EQ(Net_Contour_Point_Count(5, 0), 0);
    EXPECT_EQ(Net_Contour_Point_Count(0, 1), 0);
    EXPECT_EQ(Net_Area_Hole_Count(-1), 0);
    Section_Model_Free(m);
    EXPECT_EQ(Build_Net_Contours(nullptr, 2), 0);
    EXPECT_EQ(Net_Area_Count(), 0);
    EXPECT_EQ(Net_Contours_Extents(nullptr, nullptr, nullptr, nullptr), 0);
}

// The net file of an I section in mode 2: as many lines as points, the four
// root fillets as arcs (a non-zero ratio of arc height to chord; each fillet
// is halved between the outlines of flange and web, two arcs of 45 degrees),
// every other line straight, the outer loop of the area naming every line once.
TEST_F(NetContours, NetFileOfAnISection)
{
    ASSERT_EQ(Build(IPE300, 2), 1);
    std::string path = Path("Profil.net");
    ASSERT_EQ(Write_Net_Contours_File(path.c_str()), 1);
    std::vector<std::string> lines = kxtest::Lines(kxtest::Read_All(path));
    int n = Net_Contour_Point_Count(0, 0);
    ASSERT_GE(lines.size(), (size_t)(3 * n + 7));
    EXPECT_EQ(lines[1], "POINTS " + std::to_string(n));
    EXPECT_EQ(lines[n + 3], "LINES " + std::to_string(n));
    int arcs = 0;
    for (int k = 0; k < n; ++k) {
        int number, a, b;
        double ratio;
        ASSERT_EQ(sscanf(lines[n + 4 + k].c_str(), "%d %d %d %lf", &number, &a, &b, &ratio), 4);
        EXPECT_EQ(number, k + 1);
        EXPECT_EQ(a, k);
        EXPECT_EQ(b, (k + 1) % n);
        if (ratio != 0.0) {
            ++arcs;
            // A 45-degree arc's height over its chord: (1 - cos 22.5°) / (2 sin 22.5°).
            const double half = PI / 8;
            EXPECT_NEAR(fabs(ratio), (1 - cos(half)) / (2 * sin(half)), 1e-5);
        }
    }
    EXPECT_EQ(arcs, 8);
    EXPECT_EQ(lines[2 * n + 5], "AREAS 1");
    EXPECT_EQ(lines[2 * n + 6], " 1 " + std::to_string(n) + " 0 0 0 0");
    for (int k = 0; k < n; ++k) EXPECT_EQ(lines[2 * n + 7 + k], " " + std::to_string(k) + " 0");
}

// ---- building step by step ---------------------------------------------------------

void Square(double y0, double z0, double a, bool clockwise)
{
    Net_Contours_Next_Polygon();
    if (clockwise) {
        Net_Contours_Add_Point(y0, z0, 0);
        Net_Contours_Add_Point(y0, z0 + a, 0);
        Net_Contours_Add_Point(y0 + a, z0 + a, 0);
        Net_Contours_Add_Point(y0 + a, z0, 0);
    } else {
        Net_Contours_Add_Point(y0, z0, 0);
        Net_Contours_Add_Point(y0 + a, z0, 0);
        Net_Contours_Add_Point(y0 + a, z0 + a, 0);
        Net_Contours_Add_Point(y0, z0 + a, 0);
    }
}

// The exact net file of a square with a square hole: points area by area,
// lines contour by contour closing back to their first point, areas with the
// outer loop's lines and the hole's count and lines.
TEST_F(NetContours, NetFileText)
{
    Net_Contours_Begin(2, 2);
    Square(0, 0, 10, true);
    Net_Contours_Close_Polygon(1);
    Square(2, 2, 4, false);
    Net_Contours_Close_Polygon(-1);
    ASSERT_EQ(Net_Contours_Finish(), 1);
    EXPECT_NEAR(Net_Total_Area(), 84.0, 1e-12);
    std::string path = Path("square.net");
    ASSERT_EQ(Write_Net_Contours_File(path.c_str()), 1);
    EXPECT_EQ(kxtest::Read_All(path),
              "\nPOINTS 8\n"
              " 1 10.000000 0.000000\n 2 10.000000 10.000000\n 3 0.000000 10.000000\n 4 0.000000 0.000000\n"
              " 5 2.000000 6.000000\n 6 6.000000 6.000000\n 7 6.000000 2.000000\n 8 2.000000 2.000000\n"
              "\nLINES 8\n"
              " 1 0 1 0.000000\n 2 1 2 0.000000\n 3 2 3 0.000000\n 4 3 0 0.000000\n"
              " 5 4 5 0.000000\n 6 5 6 0.000000\n 7 6 7 0.000000\n 8 7 4 0.000000\n"
              "\nAREAS 1\n 1 4 1 0 0 0\n 0 0\n 1 0\n 2 0\n 3 0\n 4\n 4 0\n 5 0\n 6 0\n 7 0\n");
    Free_Net_Contours();
    EXPECT_EQ(Write_Net_Contours_File(path.c_str()), 0);
}

// Orientation: a contour is turned when it runs against the asked sense, its
// arc heights change sign with it; arcs split into pieces of at most 15 or
// 6 degrees in arc modes 0 and 1, and stay arcs in mode 2.
TEST_F(NetContours, ClosingTurnsAndSplitsArcs)
{
    struct Case { int mode; int points; };
    for (const Case& c : {Case{0, 24}, Case{1, 60}, Case{2, 2}}) {
        Net_Contours_Begin(1, c.mode);
        Net_Contours_Next_Polygon();
        // A circle of radius 2 as two half circles, clockwise (arcs bulging left).
        Net_Contours_Add_Point(2, 0, 2);
        Net_Contours_Add_Point(-2, 0, 2);
        Net_Contours_Close_Polygon(1);
        ASSERT_EQ(Net_Contours_Finish(), 1) << c.mode;
        EXPECT_EQ(Net_Contour_Point_Count(0, 0), c.points) << c.mode;
        double exact = PI * 4;
        EXPECT_NEAR(Net_Total_Area(), exact, c.mode == 2 ? 1e-9 : 0.04 * exact) << c.mode;
        double y, z, s;
        Net_Contour_Point(0, 0, 1, &y, &z, &s);
        if (c.mode == 2) EXPECT_DOUBLE_EQ(s, -2.0);
        else EXPECT_NEAR(hypot(y, z), 2.0, 1e-9) << c.mode;
    }
    Net_Contours_Add_Point(1, 1, 0);   // outside any slot: ignored
    Net_Contours_Close_Polygon(1);
}

TEST_F(NetContours, CircleOfEachMode)
{
    struct Case { int mode; int points; };
    for (const Case& c : {Case{1, 60}, Case{0, 24}, Case{5, 24}, Case{2, 2}}) {
        Net_Contours_Circle(4.0, c.mode);
        EXPECT_EQ(Net_Area_Count(), 1);
        EXPECT_EQ(Net_Contour_Point_Count(0, 0), c.points) << c.mode;
        EXPECT_DOUBLE_EQ(Net_Total_Area(), 0.785398 * 16) << c.mode;
        double y_min, y_max, z_min, z_max;
        Net_Contours_Extents(&y_min, &y_max, &z_min, &z_max);
        EXPECT_EQ(y_min, -2.0);
        EXPECT_EQ(z_max, 2.0);
        double y, z, s;
        Net_Contour_First_Point(0, 0, &y, &z, &s);
        EXPECT_DOUBLE_EQ(y, 2.0);
        EXPECT_DOUBLE_EQ(s, c.mode == 2 ? -2.0 : 0.0);
    }
}

// A hole that touches a vertex of the outer contour stays a hole; a hole in no
// outer contour is dropped with a report, never meshed solid.
TEST_F(NetContours, HolesThatTouchOrLieOutside)
{
    Net_Contours_Begin(2, 2);
    Square(0, 0, 10, false);
    Square(0, 0, 4, true);   // its first point is the outer's corner
    ASSERT_EQ(Net_Contours_Finish(), 1);
    EXPECT_EQ(Net_Area_Hole_Count(0), 1);
    EXPECT_NEAR(Net_Total_Area(), 84.0, 1e-12);

    Net_Contours_Begin(2, 2);
    Square(0, 0, 10, false);
    Square(20, 0, 4, true);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Net_Contours_Finish(), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Net_Area_Hole_Count(0), 0);
    EXPECT_NEAR(Net_Total_Area(), 100.0, 1e-12);
    EXPECT_NE(err.find(u8"liegt in keiner Außenkontur"), std::string::npos) << err;

    // Two areas: the hole goes to the one that holds it.
    Net_Contours_Begin(3, 2);
    Square(0, 0, 10, false);
    Square(20, 0, 10, false);
    Square(22, 2, 4, true);
    ASSERT_EQ(Net_Contours_Finish(), 2);
    EXPECT_EQ(Net_Area_Hole_Count(0), 0);
    EXPECT_EQ(Net_Area_Hole_Count(1), 1);
    EXPECT_NEAR(Net_Area_Value(1), 84.0, 1e-12);
}

TEST_F(NetContours, CircularSegmentArea)
{
    struct Case { double y1, z1, y2, z2, s, area; };
    const double R = 2.0, half = 60 * PI / 180;   // a 120° arc of radius 2
    double chord = 2 * R * sin(half), rise = R - R * cos(half);
    double minor = R * R * (half - sin(half) * cos(half));
    const Case cases[] = {
        {0, 0, 4, 0, -2, PI * 2},              // half circle bulging right: positive
        {0, 0, 4, 0, 2, -PI * 2},
        {0, 0, chord, 0, -rise, minor},
        {0, 0, chord, 0, rise, -minor},
        {0, 0, chord, 0, -(2 * R - rise), PI * R * R - minor},   // the larger part of the circle
        {0, 0, 1e-5, 0, 1, 0},                 // no chord
        {0, 0, 3, 4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Circular_Segment_Area(c.y1, c.z1, c.y2, c.z2, c.s), c.area, 1e-9) << c.s;
}

TEST_F(NetContours, PlotSolidAndDump)
{
    Net_Contours_Begin(2, 2);
    Square(0, 0, 10, false);
    Square(2, 2, 4, true);
    Net_Contours_Finish();
    FILE* f = tmpfile();
    Plot_Net_Contours(f, 0, 0, 5, 5);
    std::string text = kxtest::Contents(f);
    fclose(f);
    EXPECT_EQ(text.substr(0, 5), " 4 2\n");
    EXPECT_NE(text.find(" 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n 5.000000 5.000000\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(" 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 5.000000 5.000000\n 0.000000 5.000000\n"), std::string::npos) << text;

    testing::internal::CaptureStdout();
    Net_Contours_Begin(1, 2);
    Square(0, 0, 1, false);
    Dump_Contour_Polygons();
    std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_NE(dump.find("TMP POLY 0:\n    ( 0) ->   0.000   0.000 s=0.000000\n"), std::string::npos) << dump;

    // The solid of the square with its hole between z = 0 and z = 2 m: four
    // side faces per contour and two end faces each.
    Net_Contours_Finish();
    Free_Net_Contours();
    Net_Contours_Begin(2, 2);
    Square(0, 0, 10, false);
    Square(2, 2, 4, true);
    Net_Contours_Finish();
    const double start[3] = {0, 0, 0}, end[3] = {0, 0, 2}, axes[6] = {1, 0, 0, 0, 1, 0};
    f = tmpfile();
    EXPECT_EQ(Write_Section_Solid(nullptr, f, 7, 2, start, end, axes), 12);
    std::string solid = kxtest::Contents(f);
    fclose(f);
    EXPECT_EQ(solid.substr(0, 6), "4 7 1\n");
    EXPECT_NE(solid.find("4 7 0\n-0.00000 -0.00000 -1.00000\n"), std::string::npos) << solid.substr(0, 400);
    EXPECT_EQ(Net_Area_Count(), 0);   // the contours are freed
}

// The mesh generator is installed by the FEM link; without it the net file is
// written and left unmeshed, reported.
TEST_F(NetContours, MeshGeneratorHook)
{
    static std::string seen_path;
    static double seen_factor;
    Build(L100, 2);
    std::string path = Path("Profil.net");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Generate_Net_from_Contours(path.c_str(), 1.5, 0), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kein Netzgenerator"), std::string::npos) << err;
    EXPECT_NE(kxtest::Read_All(path).find("POINTS"), std::string::npos);

    Set_Net_Mesh_Generator([](const char* p, double factor, int) {
        seen_path = p;
        seen_factor = factor;
        return 1;
    });
    EXPECT_EQ(Generate_Net_from_Contours(path.c_str(), 2.5, 0), 1);
    EXPECT_EQ(seen_path, path);
    EXPECT_EQ(seen_factor, 2.5);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Generate_Net_from_Contours(Path("missing/dir/Profil.net").c_str(), 1, 0), 0);
    // with the system's reason of the failed open (ENOENT: the folder is not there)
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "Netzdatei nicht geschrieben: Datei oder Verzeichnis nicht vorhanden"),
              std::string::npos);
    Free_Net_Contours();
    EXPECT_EQ(Generate_Net_from_Contours(path.c_str(), 1, 0), 0);
}

}  // namespace
