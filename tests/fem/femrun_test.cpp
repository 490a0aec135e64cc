// The FEM road from the section object file to the position's FEM result
// file: polygons, line models and catalogue profiles meshed and solved by the
// built Tiverk, checked against the closed forms of the sections (area and
// second moment integrated over the result file's net, Saint-Venant's torsion
// constant of a rectangle), the conversion's bending coefficients against
// η, ζ in the principal axes, the failures of the solver run each with its
// code and the old result file kept, and the result file's mark of its section.
#include "fem/femrun.h"
#include "fem/femupdate.h"
#include "fem/shownet.h"
#include "dwqb/dwqb_model.h"
#include "lib/comppath.h"
#include "profile/netcontour.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/profimport.h"
#include "profile/profsection.h"
#include "profile/qimport.h"

#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/profile/profile_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

// What the result file holds: its parameters, nodes (cm) with their twenty
// values, and triangles.
struct Res_File {
    std::vector<std::pair<std::string, double>> params;
    std::vector<int> ids;
    std::vector<double> y, z;
    std::vector<std::vector<double>> values;
    std::vector<int> triangles;   // node numbers, three per triangle

    double Param(const std::string& key) const
    {
        for (const auto& p : params)
            if (p.first == key) return p.second;
        return NAN;
    }
    int Index(int id) const
    {
        for (size_t i = 0; i < ids.size(); i++)
            if (ids[i] == id) return (int)i;
        return -1;
    }
    // Area and second moment about the horizontal centroidal axis of the net:
    // ∫z² dA over a triangle = A/6 (z1² + z2² + z3² + z1z2 + z2z3 + z3z1).
    void Moments(double* A, double* I_y) const
    {
        double a = 0, s = 0, q = 0;
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            int i = Index(triangles[t]), j = Index(triangles[t + 1]), k = Index(triangles[t + 2]);
            if (i < 0 || j < 0 || k < 0) continue;
            double area = fabs((y[j] - y[i]) * (z[k] - z[i]) - (y[k] - y[i]) * (z[j] - z[i])) / 2;
            a += area;
            s += area * (z[i] + z[j] + z[k]) / 3;
            q += area / 6 * (z[i] * z[i] + z[j] * z[j] + z[k] * z[k] + z[i] * z[j] + z[j] * z[k] + z[k] * z[i]);
        }
        *A = a;
        *I_y = a > 0 ? q - s * s / a : 0;
    }
};

Res_File Read_Res(const std::string& path)
{
    Res_File r;
    std::istringstream in(kxtest::Read_All(path));
    std::string word;
    while (in >> word) {
        int count = 0;
        if (word == "PARAMS") {
            in >> count;
            std::string line;
            std::getline(in, line);
            for (int i = 0; i < count && std::getline(in, line); i++)
                r.params.push_back({line.substr(0, 8), atof(line.c_str() + 8)});
            for (auto& p : r.params) p.first.erase(p.first.find_last_not_of(' ') + 1);
        } else if (word == "NODES") {
            in >> count;
            for (int i = 0; i < count; i++) {
                int id;
                double y, z;
                std::vector<double> v(20);
                in >> id >> y >> z;
                for (double& x : v) in >> x;
                r.ids.push_back(id), r.y.push_back(y), r.z.push_back(z), r.values.push_back(v);
            }
        } else if (word == "ELEMENTS") {
            in >> count;
            r.triangles.resize((size_t)count * 3);
            for (int& n : r.triangles) in >> n;
        }
    }
    return r;
}

// Saint-Venant's torsion constant of a solid rectangle b ≤ h:
// I_T = b³h/3 [1 − 192 b/(π⁵ h) Σ_odd tanh(nπh/2b)/n⁵].
double Rectangle_I_T(double b, double h)
{
    double sum = 0;
    for (int n = 1; n < 60; n += 2) sum += tanh(n * PI * h / (2 * b)) / pow(n, 5);
    return b * b * b * h / 3 * (1 - 192 * b / (pow(PI, 5) * h) * sum);
}

struct Corner {
    double y, z, r;
};

// A NEWPOLYS record of kind 1 (outer) or 0 (hole); named, its header holds
// the name and an integer after the count, as the solver link writes it,
// else the kind and count alone, as the modeller's exchange file has it.
std::string Polygon(int kind, const std::vector<Corner>& corners, bool named = true)
{
    std::ostringstream s;
    s << kind << " " << corners.size() << (named ? " «P» 0\n" : "\n");
    int number = 1;
    for (const Corner& c : corners) s << number++ << " " << c.y << " " << c.z << " " << c.r << " 0\n";
    return s.str();
}

std::vector<Corner> Box(double y0, double z0, double y1, double z1)
{
    return {{y0, z0, 0}, {y1, z0, 0}, {y1, z1, 0}, {y0, z1, 0}};
}

// A VALUES block of the five values the road reads (centroid, principal
// axes): the road refuses a section of plates or polygons without them. Its
// numbers matter only where a test reads the bending coefficients.
const char PLAIN_VALUES[] = "VALUES\n.EY_ 0\n.EZ_ 0\n.I11 1\n.I22 1\n.ALF 0\n\n";

std::string Polygon_Object(const std::string& records, const std::string& values = PLAIN_VALUES)
{
    return "\nOBJECT\n2 1 1\n\n" + values + "NEWPOLYS\n" + records + "-1\n";
}

class FemRoad : public kxtest::TempDirTest {
protected:
    std::string section;   // the section object file of the position
    std::string result;    // its FEM result file

    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        ASSERT_EQ(mkdir(Path("TEMP").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(Path("EXEC").c_str(), 0700), 0);
        setenv("TEMP", Path("TEMP").c_str(), 1);
        setenv("EXEC", KX_TIVERK_DIR, 1);
        setenv("DATA", KX_CATALOGUE_DIR, 1);
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
        FEM_Set_Net_Density(0);
        FEM_Set_Debug_Mode(0);
        section = Path("K0001_03.XPR");
        result = Path("K0001_03.res");
    }
    void TearDown() override
    {
        Free_Net_Contours();
        DWQB_Reset();
        kxtest::TempDirTest::TearDown();
    }
    int Run(const std::string& object)
    {
        EXPECT_TRUE(kxtest::Write_File(section, object));
        return FEM_Run_Section_File(section.c_str());
    }
    // A stand-in solver: a shell script named like the program in EXEC.
    void Fake_Solver(const std::string& body)
    {
        setenv("EXEC", Path("EXEC").c_str(), 1);
        std::string program = Path("EXEC/tiverk");
        ASSERT_TRUE(kxtest::Write_File(program, "#!/bin/sh\n" + body));
        ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    }
    // TEMP holds nothing after a run: the run directory went with its files.
    bool Temp_Is_Empty() const
    {
        DIR* d = opendir(Path("TEMP").c_str());
        if (!d) return false;
        int entries = 0;
        while (dirent* e = readdir(d)) entries += e->d_name[0] != '.';
        closedir(d);
        return entries == 0;
    }
    bool Exists(const std::string& path) const { return access(path.c_str(), F_OK) == 0; }
};

// ---------------------------------------------------------------------------
// Sections solved by Tiverk against their closed forms
// ---------------------------------------------------------------------------

// A solid rectangle 2 × 6 cm: A = bh, I_y = bh³/12, I_T by Saint-Venant; the
// parameters and nodes of the result file come from the solver's run.
TEST_F(FemRoad, RectangleGivesAreaSecondMomentAndTorsionConstant)
{
    const double b = 2, h = 6;
    FEM_Set_Net_Density(4);
    ASSERT_EQ(Run(Polygon_Object(Polygon(1, Box(0, 0, b, h)))), 0);
    Res_File r = Read_Res(result);
    ASSERT_EQ(r.params.size(), 18u);
    ASSERT_FALSE(r.ids.empty());
    double A, I_y;
    r.Moments(&A, &I_y);
    EXPECT_NEAR(A, b * h, 1e-6 * b * h);
    EXPECT_NEAR(I_y, b * h * h * h / 12, 1e-6 * b * h * h * h / 12);
    EXPECT_NEAR(r.Param("#IT="), Rectangle_I_T(b, h), 0.03 * Rectangle_I_T(b, h));
    // The shear centre of a doubly symmetric section is its centroid.
    EXPECT_NEAR(r.Param("#YM="), b / 2, 0.01);
    EXPECT_NEAR(r.Param("#ZM="), h / 2, 0.01);
    EXPECT_TRUE(Temp_Is_Empty()) << "the run directory is removed";
}

// A closing point that repeats the first one (within 0.01 cm) is dropped: the
// loop has four sides, and the net is the rectangle's.
TEST_F(FemRoad, RepeatedClosingPointIsDropped)
{
    std::vector<Corner> ring = Box(0, 0, 3, 5);
    ring.push_back({0.005, 0, 0});
    ASSERT_EQ(Run(Polygon_Object(Polygon(1, ring))), 0);
    double A, I_y;
    Read_Res(result).Moments(&A, &I_y);
    EXPECT_NEAR(A, 15, 1e-6 * 15);
    EXPECT_NEAR(I_y, 3 * 125 / 12.0, 1e-6 * 3 * 125 / 12.0);
}

// A welded I 20 × 30 cm with 2 cm flanges and a 1 cm web as one polygon:
// I_y = (b h³ − (b − t_w)(h − 2 t_f)³)/12.
TEST_F(FemRoad, ISectionPolygonGivesItsSecondMoment)
{
    const double b = 20, h = 30, tf = 2, tw = 1, y0 = (b - tw) / 2;
    std::vector<Corner> outline = {{0, 0, 0},          {b, 0, 0},           {b, tf, 0},          {y0 + tw, tf, 0},
                                   {y0 + tw, h - tf, 0}, {b, h - tf, 0},     {b, h, 0},           {0, h, 0},
                                   {0, h - tf, 0},     {y0, h - tf, 0},     {y0, tf, 0},         {0, tf, 0}};
    ASSERT_EQ(Run(Polygon_Object(Polygon(1, outline))), 0);
    Res_File r = Read_Res(result);
    double A, I_y;
    r.Moments(&A, &I_y);
    const double I_closed = (b * pow(h, 3) - (b - tw) * pow(h - 2 * tf, 3)) / 12;
    EXPECT_NEAR(A, 2 * b * tf + (h - 2 * tf) * tw, 1e-6 * A);
    EXPECT_NEAR(I_y, I_closed, 1e-6 * I_closed);
    // Thin-walled torsion: I_T ≈ Σ b t³/3 (within the fillet-free corners' gain).
    const double I_T_thin = (2 * b * pow(tf, 3) + (h - 2 * tf) * pow(tw, 3)) / 3;
    EXPECT_NEAR(r.Param("#IT="), I_T_thin, 0.1 * I_T_thin);
}

// A square tube 10 × 10 cm with a 9.6 × 9.6 cm hole, written clockwise (the
// writer turns the loops): A = 10² − 9.6², I_y = (10⁴ − 9.6⁴)/12, and Bredt's
// I_T = 4 A_m² t/u_m with the midline 9.8 × 9.8 (a solid square would give
// 0.1406·10⁴), whichever form the polygon headers have.
TEST_F(FemRoad, PolygonWithHoleLosesTheHolesArea)
{
    std::vector<Corner> outer = Box(0, 0, 10, 10), hole = Box(0.2, 0.2, 9.8, 9.8);
    std::reverse(outer.begin(), outer.end());
    // Both header forms, also mixed within one block.
    for (bool named : {true, false}) {
        SCOPED_TRACE(named ? "named headers" : "kind and count alone");
        ASSERT_EQ(Run(Polygon_Object(Polygon(1, outer, named) + Polygon(0, hole, !named))), 0);
        Res_File r = Read_Res(result);
        double A, I_y;
        r.Moments(&A, &I_y);
        const double A_closed = 100 - 9.6 * 9.6, I_closed = (1e4 - pow(9.6, 4)) / 12;
        EXPECT_NEAR(A, A_closed, 1e-6 * A_closed);
        EXPECT_NEAR(I_y, I_closed, 1e-6 * I_closed);
        const double I_T_bredt = 4 * pow(9.8 * 9.8, 2) * 0.2 / (4 * 9.8);
        EXPECT_NEAR(r.Param("#IT="), I_T_bredt, 0.05 * I_T_bredt);
    }
}

// A thin-walled I as a line model: flanges 10 × 1 cm at z = ±9.5 (each two
// plates joined at the web), web 1 cm.
// The outline's area is 2 b t_f + (h_m − t_f) t_w; I_y from the same outline.
TEST_F(FemRoad, LineModelIsMeshedOverItsOutline)
{
    const std::string object =
        "\nOBJECT\n1 1 1\n\nLINES 5\nNODES 6\n"
        "1 -5 -9.5\n2 5 -9.5\n3 0 -9.5\n4 0 9.5\n5 -5 9.5\n6 5 9.5\n"
        "NEWLINES\n"
        "1 1 3 0 0 1 1 0 0 0 0 0 0 0\n"
        "2 3 2 0 0 1 1 0 0 0 0 0 0 0\n"
        "3 3 4 0 0 1 1 0 0 0 0 0 0 0\n"
        "4 5 4 0 0 1 1 0 0 0 0 0 0 0\n"
        "5 4 6 0 0 1 1 0 0 0 0 0 0 0\n"
        "\n" + std::string(PLAIN_VALUES);
    ASSERT_EQ(Run(object), 0);
    Res_File r = Read_Res(result);
    double A, I_y;
    r.Moments(&A, &I_y);
    const double I_closed = 2 * (10.0 / 12 + 10 * 9.5 * 9.5) + pow(18.0, 3) / 12;
    EXPECT_NEAR(A, 2 * 10 + 18, 0.01 * 38);
    EXPECT_NEAR(I_y, I_closed, 0.01 * I_closed);
}

// A catalogue profile by name (type 3): IPE 300, A = 53.81 cm², I_y = 8356 cm⁴
// (fillets included), and the bending coefficient about axis 1 is z/I_1 with
// the database's I_1.
TEST_F(FemRoad, CatalogueProfileByName)
{
    ASSERT_EQ(Run("\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE300                                 \n"), 0);
    Res_File r = Read_Res(result);
    double A, I_y;
    r.Moments(&A, &I_y);
    EXPECT_NEAR(A, 53.81, 0.01 * 53.81);
    EXPECT_NEAR(I_y, 8356, 0.01 * 8356);
    ASSERT_FALSE(r.ids.empty());
    const FEM_Section_Values* v = FEM_Get_Section_Values();
    EXPECT_EQ(v->flag, 1);
    EXPECT_NEAR(v->I_1, 8356, 10);
    for (size_t i = 0; i < r.ids.size(); i += 97) EXPECT_NEAR(r.values[i][2], r.z[i] / v->I_1, 1e-6);
}

// Tees of EN 10055 by name, the smallest and the largest of the catalogue
// among them: the road meshes and solves them (the toe arcs at the tip of
// their tapered stems once crossed, and the mesh generator refused every
// tee), and the net holds the published area and second moment about the
// axis parallel to the flange. The published values have three digits; the
// catalogue's outline (toe radii t/2, tapers 2 % placed about the nominal
// thickness) is not the one the table integrates, within 2 % of I_y.
TEST_F(FemRoad, CatalogueTeesMeshWithThePublishedSectionValues)
{
    // EN 10055, table of T-sections: A (cm²), I_y (cm⁴).
    const struct { const char* name; double A, I_y; } tees[] = {
        {"T30", 2.26, 1.72}, {"T50", 5.66, 12.1}, {"T100", 20.9, 179}, {"T140", 39.9, 660}};
    for (const auto& tee : tees) {
        SCOPED_TRACE(tee.name);
        ASSERT_EQ(Run(std::string("\nOBJECT\n3 1 1\n\nPROFILNAME\n") + tee.name + "\n"), 0);
        double A, I_y;
        Read_Res(result).Moments(&A, &I_y);
        EXPECT_NEAR(A, tee.A, 0.005 * tee.A);
        EXPECT_NEAR(I_y, tee.I_y, 0.02 * tee.I_y);
    }
}

// ---------------------------------------------------------------------------
// The conversion: coefficients, blocks and names
// ---------------------------------------------------------------------------

// The VALUES block turns the axes by α = 30° about the centroid (1, 2): the
// four coefficients follow η = Δy cos α + Δz sin α, ζ = −Δy sin α + Δz cos α.
// A stand-in solver writes a reference file of two nodes.
TEST_F(FemRoad, CoefficientsFollowThePrincipalAxes)
{
    Fake_Solver("d=$(dirname \"$1\")\n"
                "printf '\\nPARAMS 2\\n#IT=    1.5\\n#IW=    2.5\\n\\nRESULTS 16\\n\\nNODES 2\\n"
                " 1 3.0 5.0    1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\\n"
                " 2 -1.0 0.5   0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 7\\n\\nELEMENTS 1\\n 1 2 1\\n' > \"$d/Profil.ref\"\n"
                "exit 1\n");
    const double alpha = PI / 6, I_1 = 400, I_2 = 100;
    const std::string values = "VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.ALF 0.5235987755982988\n\n";
    ASSERT_EQ(Run(Polygon_Object(Polygon(1, Box(0, 0, 2, 4)), values)), 0);
    Res_File r = Read_Res(result);
    ASSERT_EQ(r.ids.size(), 2u);
    EXPECT_EQ(r.Param("#IW="), 2.5);
    EXPECT_EQ(r.triangles, (std::vector<int>{1, 2, 1}));
    const double dy = 3.0 - 1, dz = 5.0 - 2;
    const double eta = dy * cos(alpha) + dz * sin(alpha), zeta = -dy * sin(alpha) + dz * cos(alpha);
    const double expected[4] = {eta * sin(alpha) / I_2 + zeta * cos(alpha) / I_1,
                                zeta * sin(alpha) / I_1 - eta * cos(alpha) / I_2, zeta / I_1, -eta / I_2};
    for (int k = 0; k < 4; k++) EXPECT_NEAR(r.values[0][k], expected[k], 1e-6 * fabs(expected[k]) + 1e-9) << k;
    for (int k = 0; k < 16; k++) EXPECT_EQ(r.values[0][4 + k], k + 1);
    EXPECT_EQ(r.values[1][19], 7);
}

// Without all five keys exactly once the values are not set (the road has
// refused such a block before: SectionValuesMissingOrZeroAreRefusedWithTheirLine).
TEST_F(FemRoad, ValuesBlockCountsEveryKeyOnce)
{
    struct Case {
        const char* block;
        int flag;
    } cases[] = {
        {"VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.ALF 0.5\n\n", 1},
        {"VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n\n", 0},
        {"VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.ALF 0.5\n.I22 100\n", 0},
        // Five lines, but .I22 twice and no .ALF: α is not known.
        {"VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.I22 100\n\n", 0},
        {"NOVALUES\n", 0},
        // A second moment of 0 would divide the bending coefficients by 0.
        {"VALUES\n.EY_ 1\n.EZ_ 2\n.I11 0\n.I22 100\n.ALF 0.5\n\n", 0},
    };
    for (const Case& c : cases) {
        FILE* f = tmpfile();
        fputs(c.block, f);
        FEM_Read_Values_Block(f);
        fclose(f);
        EXPECT_EQ(FEM_Get_Section_Values()->flag, c.flag) << c.block;
    }
}

// A section of polygons whose VALUES block lost a value, or holds a second
// moment of 0, is refused before the net with the line it stands at: the
// road gave every node the bending coefficients 0 before, and a section
// failing in bending passed with "max σ_v = 0". The solver is not started,
// the old result file stays, and standard error has one line naming the
// line and the value.
TEST_F(FemRoad, SectionValuesMissingOrZeroAreRefusedWithTheirLine)
{
    const std::string trace = Path("solver-started");
    Fake_Solver("touch " + trace + "\nexit 1\n");
    const std::string full = "VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.ALF 0.5\n\n";
    struct Case {
        const char* from;   // the line of the full block replaced ...
        const char* to;     // ... by this
        const char* said;   // in the line on standard error
    } cases[] = {
        {".EY_ 1\n", "", "Zeile 5, Block VALUES: es fehlt der Wert .EY_"},
        {".EZ_ 2\n", "", "Zeile 5, Block VALUES: es fehlt der Wert .EZ_"},
        {".I11 400\n", "", "Zeile 5, Block VALUES: es fehlt der Wert .I11"},
        {".I22 100\n", "", "Zeile 5, Block VALUES: es fehlt der Wert .I22"},
        {".ALF 0.5\n", "", "Zeile 5, Block VALUES: es fehlt der Wert .ALF"},
        {".I11 400\n", ".I11 0\n", "Zeile 8, Block VALUES: .I11 = 0 cm^4 liegt nicht zwischen 1e-16"},
        {".I22 100\n", ".I22 1e-320\n", "Zeile 9, Block VALUES: .I22 = "},
        {"VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.ALF 0.5\n\n", "", "der Block VALUES fehlt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        std::string values = full;
        values.replace(values.find(c.from), strlen(c.from), c.to);
        ASSERT_TRUE(kxtest::Write_File(result, "PARAMS 0\n"));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run(Polygon_Object(Polygon(1, Box(0, 0, 2, 4)), values)), FEM_RUN_NO_VALUES);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_FALSE(Exists(trace));
        EXPECT_EQ(kxtest::Read_All(result), "PARAMS 0\n");
        EXPECT_TRUE(Temp_Is_Empty());
    }
}

// The line model's road alike: its VALUES block without .I22.
TEST_F(FemRoad, LineModelWithoutItsSecondMomentIsRefused)
{
    const std::string trace = Path("solver-started");
    Fake_Solver("touch " + trace + "\nexit 1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run("\nOBJECT\n1 1 1\n\nLINES 1\nNODES 2\n1 0 0\n2 0 10\nNEWLINES\n"
                  "1 1 2 0 0 1 1 0 0 0 0 0 0 0\n\nVALUES\n.EY_ 0\n.EZ_ 5\n.I11 83.3\n.ALF 0\n\n"),
              FEM_RUN_NO_VALUES);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Zeile 12, Block VALUES: es fehlt der Wert .I22"), std::string::npos) << said;
    EXPECT_FALSE(Exists(trace));
}

TEST(FemResultName, ReplacesTheExtensionOfTheFileNameOnly)
{
    struct Case {
        const char* section;
        const char* result;
    } cases[] = {
        {"K0001_03.XPR", "K0001_03.res"},
        {"K0001_03.xpr", "K0001_03.res"},
        {"/pos.d/K0001_03.XPR", "/pos.d/K0001_03.res"},
        {"/pos.d/K0001", "/pos.d/K0001.res"},
        {"/a.b/c.d/E", "/a.b/c.d/E.res"},
    };
    for (const Case& c : cases) {
        char out[64];
        ASSERT_EQ(FEM_Result_File_Name(c.section, out, sizeof out), 1);
        EXPECT_STREQ(out, c.result);
    }
    char small[8];
    EXPECT_EQ(FEM_Result_File_Name("K0001_03.XPR", small, sizeof small), 0);
}

// ---------------------------------------------------------------------------
// Failures: each with its code, the old result file kept
// ---------------------------------------------------------------------------

// A result file of an earlier run is there before every failing run and
// stays byte for byte: the result file is replaced only whole (before, a
// failing run removed it, against what the README says). Whether it may be
// read beside the section file is its mark's matter (FemMark below).
TEST_F(FemRoad, FailuresGiveTheirCodeAndKeepTheOldResultFile)
{
    const std::string rect = Polygon_Object(Polygon(1, Box(0, 0, 2, 4)));
    struct Case {
        const char* name;
        const char* solver;   // body of a stand-in solver, null: none in EXEC
        std::string object;
        int code;
    } cases[] = {
        {"missing program", nullptr, rect, FEM_SOLVER_MISSING},
        {"exit code 0", "exit 0\n", rect, FEM_SOLVER_FAILED},
        {"nothing computed (exit code 3)", "echo 'tiverk: keine Auslagerungsdatei' >&2; exit 3\n", rect,
         FEM_SOLVER_FAILED},
        // Ended by a signal (SIGKILL of a user or the OOM killer): cut off
        // from outside, a fault of the environment as a full disk (before,
        // a failure of the section, whose list replaced the previous one).
        {"killed", "kill -9 $$\n", rect, FEM_SOLVER_KILLED},
        {"ended by SIGTERM", "kill -TERM $$\n", rect, FEM_SOLVER_KILLED},
        // A crash of its own is a failure of the road on this section.
        {"crashed", "kill -SEGV $$\n", rect, FEM_SOLVER_FAILED},
        // Solved, but the reference file refused: nothing delivered (docs/tiverk.md).
        {"reference refused (exit code 4)", "echo 'tiverk: kein Referenznetz' >&2; exit 4\n", rect,
         FEM_SOLVER_FAILED},
        // Its disk full under the scratch or reference file: a fault of the
        // environment (FEM_Environment_Fault), not of the section.
        {"disk full (exit code 5)", "echo 'tiverk: kein Platz' >&2; exit 5\n", rect, FEM_SOLVER_DISK_FAULT},
        {"no RESULTS block", "exit 1\n", rect, FEM_CONV_NO_RESULTS},
        {"short node line",
         "printf 'RESULTS 16\\nNODES 1\\n 1 0 0 1 2 3\\n' > \"$(dirname \"$1\")/Profil.ref\"; exit 1\n", rect,
         FEM_CONV_NO_RESULTS},
        {"RESULTS 15",
         "printf 'RESULTS 15\\nNODES 1\\n 1 0 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\\n' > "
         "\"$(dirname \"$1\")/Profil.ref\"; exit 1\n",
         rect, FEM_CONV_NO_RESULTS},
        {"no reference", "rm \"$(dirname \"$1\")/Profil.ref\"; exit 1\n", rect, FEM_CONV_NO_REFERENCE},
        {"type 4", "exit 1\n", "\nOBJECT\n4 1 1\n", FEM_RUN_NO_OBJECT},
        {"no OBJECT", "exit 1\n", "\nOBJEKT\n2 1 1\n", FEM_RUN_NO_OBJECT},
        {"no NEWPOLYS", "exit 1\n", "\nOBJECT\n2 1 1\n\n" + std::string(PLAIN_VALUES), FEM_POLY_NO_BLOCK},
        {"unknown profile", "exit 1\n", "\nOBJECT\n3 1 1\nPROFILNAME\nXYZ123\n", FEM_PROF_UNKNOWN},
        {"no PROFILNAME", "exit 1\n", "\nOBJECT\n3 1 1\n", FEM_PROF_NO_NAME},
        {"line model without lines", "exit 1\n", "\nOBJECT\n1 1 1\nLINES 0\nNODES 2\n\n" + std::string(PLAIN_VALUES), FEM_LINE_NO_COUNTS},
        {"line model short of nodes", "exit 1\n", "\nOBJECT\n1 1 1\nLINES 1\nNODES 3\n1 0 0\n\n" + std::string(PLAIN_VALUES),
         FEM_LINE_NO_COUNTS},
        {"line to an unknown node", "exit 1\n",
         "\nOBJECT\n1 1 1\nLINES 1\nNODES 2\n1 0 0\n2 0 10\nNEWLINES\n1 1 7 0 0 1 1 0 0 0 0 0 0 0\n\n" +
             std::string(PLAIN_VALUES),
         FEM_LINE_UNKNOWN_NODE},
        {"negative point count", "exit 1\n", "\nOBJECT\n2 1 1\n\n" + std::string(PLAIN_VALUES) + "NEWPOLYS\n1 -4 «P» 0\n", FEM_POLY_BAD_RECORD},
        {"points missing", "exit 1\n", "\nOBJECT\n2 1 1\n\n" + std::string(PLAIN_VALUES) + "NEWPOLYS\n1 4 «P» 0\n1 0 0 0 0\n2 1 0 0 0\n",
         FEM_POLY_BAD_RECORD},
        // A corner no section has (or no number at all) is refused before
        // the holes are placed on the 0.001 cm grid.
        {"corner far out", "exit 1\n",
         Polygon_Object(Polygon(1, {{0, 0, 0}, {1e300, 0, 0}, {1, 1, 0}}) + Polygon(0, Box(0.1, 0.1, 0.2, 0.2))),
         FEM_POLY_BAD_RECORD},
        {"corner not a number", "exit 1\n",
         "\nOBJECT\n2 1 1\n\n" + std::string(PLAIN_VALUES) + "NEWPOLYS\n1 3 «P» 0\n1 0 0 0 0\n2 nan 0 0 0\n3 1 1 0 0\n-1\n",
         FEM_POLY_BAD_RECORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.solver) Fake_Solver(c.solver);
        else {
            unlink(Path("EXEC/tiverk").c_str());
            setenv("EXEC", Path("EXEC").c_str(), 1);
        }
        ASSERT_TRUE(kxtest::Write_File(result, "PARAMS 0\n"));
        EXPECT_EQ(Run(c.object), c.code);
        EXPECT_EQ(FEM_Environment_Fault(c.code) != 0,
                  c.code == FEM_SOLVER_MISSING || c.code == FEM_SOLVER_DISK_FAULT || c.code == FEM_SOLVER_KILLED);
        EXPECT_EQ(kxtest::Read_All(result), "PARAMS 0\n");
        EXPECT_TRUE(Temp_Is_Empty());
    }
    EXPECT_EQ(FEM_Run_Section_File(Path("none.XPR").c_str()), FEM_RUN_NO_FILE);
}

// The result file and the section file are replaced one after the other,
// never at once: the result file's first line marks the section file it was
// computed from, and its reader refuses it beside any other section file (a
// section file rewritten by a road that then failed, or by a run killed before
// its results), with one line naming the result file and why.
TEST_F(FemRoad, ResultsOfAnotherSectionAreRefusedByTheirReader)
{
    FEM_Set_Net_Density(4);
    ASSERT_EQ(Run(Polygon_Object(Polygon(1, Box(0, 0, 2, 6)))), 0);
    const std::string results = kxtest::Read_All(result);
    ASSERT_EQ(results.rfind("SECTION ", 0), 0u) << results.substr(0, 80);
    ASSERT_EQ(ShowNet_Set_Values_Per_Node(SHOWNET_FEM_VALUES), 1);
    ASSERT_EQ(ShowNet_Set_Res_File(dir.c_str(), "K0001_03"), 1);
    EXPECT_EQ(ShowNet_Read_Res(), 1) << "the pair of one run";
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* reason;
    } cases[] = {
        {"section file rewritten",
         [&] { ASSERT_TRUE(kxtest::Write_File(section, Polygon_Object(Polygon(1, Box(0, 0, 3, 6))))); },
         u8"Ergebnisse eines anderen Querschnitts: die Querschnittsdatei K0001_03.XPR ist seit der Berechnung "
         u8"geändert"},
        {"section file gone", [&] { ASSERT_EQ(unlink(section.c_str()), 0); },
         "die Querschnittsdatei K0001_03.XPR, aus der sie berechnet wurde, fehlt oder ist nicht lesbar"},
        {"mark cut short", [&] { ASSERT_TRUE(kxtest::Write_File(result, "SECTION 12ab\n" + results)); },
         u8"die Kennung ihres Querschnitts in der ersten Zeile ist unvollständig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        testing::internal::CaptureStderr();
        EXPECT_EQ(ShowNet_Read_Res(), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        // One line, beginning with the program's name like every line of it.
        EXPECT_EQ(said, std::string(program_invocation_short_name) + ": FEM-Berechnung: " + result +
                            ": nicht verwendet: " + c.reason + "\n");
    }
}

// A folder at the result file's name: the road fails with its code, one line
// gives the German reason (before: "Systemfehler 0 (Success)" or none), and
// the folder stays.
TEST_F(FemRoad, FolderAtTheResultsNameIsSaidInGerman)
{
    ASSERT_EQ(mkdir(result.c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run(Polygon_Object(Polygon(1, Box(0, 0, 2, 6)))), FEM_CONV_NO_RESULT_FILE);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("FE-Ergebnisdatei: " + result + " nicht geschrieben, die vorige Datei bleibt: ist ein "
                        "Verzeichnis\n"),
              std::string::npos)
        << said;
    struct stat info;
    EXPECT_TRUE(stat(result.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    EXPECT_TRUE(Temp_Is_Empty());
    rmdir(result.c_str());
}

// Holes are never dropped: one that touches a corner of its outer polygon (within
// 0.001 cm) or lies outside every outer polygon stops the road; a hole inside
// two outer polygons belongs to the later one.
TEST_F(FemRoad, HolesFindTheirOuterPolygonOrStopTheRoad)
{
    Fake_Solver("exit 1\n");
    struct Case {
        const char* name;
        std::string records;
        int code;
    } cases[] = {
        {"touches a corner", Polygon(1, Box(0, 0, 6, 6)) + Polygon(0, {{0.0005, 0.0005, 0}, {3, 1, 0}, {1, 3, 0}}),
         FEM_POLY_LOOSE_HOLE},
        {"outside", Polygon(1, Box(0, 0, 6, 6)) + Polygon(0, Box(10, 1, 12, 3)), FEM_POLY_LOOSE_HOLE},
        {"inside", Polygon(1, Box(0, 0, 6, 6)) + Polygon(0, Box(1, 1, 3, 3)), FEM_CONV_NO_RESULTS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(Polygon_Object(c.records)), c.code);
    }
}

// A net the mesh generator cannot write whole (here a file size limit of
// 1 kB, which the contour file of the box keeps and its net exceeds, as a
// full disk would cut it) ends the road before the solver: the stand-in
// solver leaves no trace, and standard error has the one line of the failed
// write (of the net, or of the contour file the generator reads), beginning
// with the program's name.
TEST_F(FemRoad, NetNotWrittenStopsTheRoadBeforeTheSolver)
{
    const std::string trace = Path("solver-started");
    Fake_Solver("touch " + trace + "\nexit 1\n");
    struct Case {
        const char* road;
        std::string object;
    } cases[] = {
        {"polygons", Polygon_Object(Polygon(1, Box(0, 0, 2, 4)))},
        {"catalogue profile", "\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE300                                 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        ASSERT_TRUE(kxtest::Write_File(section, c.object));
        struct rlimit old_limit;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
        void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
        testing::internal::CaptureStderr();
        struct rlimit limit = old_limit;
        limit.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        const int code = FEM_Run_Section_File(section.c_str());
        setrlimit(RLIMIT_FSIZE, &old_limit);
        signal(SIGXFSZ, old_handler);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, FEM_NO_MESH);
        EXPECT_FALSE(Exists(trace)) << "the solver was started on a net not written whole";
        const std::vector<std::string> lines = kxtest::Lines(said);
        ASSERT_EQ(lines.size(), 1u) << said;
        EXPECT_EQ(lines[0].rfind(std::string(program_invocation_short_name) + ": ", 0), 0u) << said;
        EXPECT_NE(lines[0].find("geschrieben"), std::string::npos) << said;
        EXPECT_TRUE(Temp_Is_Empty());
    }
}

// The solver runs in a private directory of mode 0700 below TEMP that holds
// the net and the reference net; TEMP of the solver is that directory, so its
// scratch file lies beside the net.
TEST_F(FemRoad, SolverRunsInAPrivateDirectory)
{
    const std::string log = Path("log");
    Fake_Solver("d=$(dirname \"$1\")\n"
                "{ echo \"$TEMP\"; echo \"$d\"; stat -c %a \"$d\"; ls \"$d\"; head -2 \"$d/Profil.ref\"; } > " +
                log + "\nexit 0\n");
    EXPECT_EQ(Run(Polygon_Object(Polygon(1, Box(0, 0, 2, 4)))), FEM_SOLVER_FAILED);
    std::vector<std::string> lines = kxtest::Lines(kxtest::Read_All(log));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[1].rfind(Path("TEMP/kx-fem."), 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "700");
    EXPECT_EQ(lines[3], "Profil.net");
    EXPECT_EQ(lines[4], "Profil.ref");
    EXPECT_NE(kxtest::Read_All(log).find("\nNODES"), std::string::npos) << "the reference file is meshed";
    EXPECT_STREQ(getenv("TEMP"), Path("TEMP").c_str());
    EXPECT_TRUE(Temp_Is_Empty());
}

// ---------------------------------------------------------------------------
// Net density and arcs
// ---------------------------------------------------------------------------

TEST(FemNetDensity, StoredFactorOrAutomaticClampedToTwoToSix)
{
    struct Case {
        double stored;
        int line_model;
        double slenderness, factor;
    } cases[] = {
        {0, 0, 0, 2},   {1.5, 0, 0, 2},  {8, 0, 0, 6},   {4, 0, 0, 4},   {12, 0, 0, 6},
        {0, 1, 100, 6}, {0, 1, 300, 4},  {0, 1, 500, 2}, {3, 1, 500, 3}, {0.005, 1, 250, 5},
    };
    for (const Case& c : cases) {
        FEM_Set_Net_Density(c.stored);
        EXPECT_DOUBLE_EQ(FEM_Net_Density_Factor(c.line_model, c.slenderness), c.factor)
            << c.stored << " " << c.line_model << " " << c.slenderness;
    }
    FEM_Set_Net_Density(-1);
    EXPECT_EQ(FEM_Get_Net_Density(), 0);
    FEM_Set_Net_Density(12);
    EXPECT_EQ(FEM_Get_Net_Density(), 9);
    FEM_Set_Net_Density(0);
}

// A quarter circle of radius 1 about the origin, from (1, 0) to (0, 1):
// sagitta 1 − cos 45° on the chord √2, bulging away from the centre for a
// negative height. 90° give k = 19 inner points; they lie on the circle
// within the radial factor 1 + (δ/sin δ − 1)/2.
TEST(FemArc, QuarterCircleGivesNineteenInnerPoints)
{
    const double r = -(1 - cos(PI / 4)) / sqrt(2.0);
    FEM_Arc arc;
    ASSERT_EQ(FEM_Arc_Points(&arc, 1, 0, 0, 1, r), 1);
    EXPECT_EQ(arc.n, 21);
    EXPECT_NEAR(arc.phi_degrees, 90, 1e-6);
    EXPECT_NEAR(arc.centre[0], 0, 1e-9);
    EXPECT_NEAR(arc.centre[1], 0, 1e-9);
    EXPECT_NEAR(arc.radius, 1, 1e-9);
    const double delta = PI / 2 / 20, f = 1 + (delta / sin(delta) - 1) / 2;
    for (int i = 1; i < arc.n - 1; i++) {
        EXPECT_NEAR(hypot(arc.y[i], arc.z[i]), f, 1e-9);
        EXPECT_NEAR(atan2(arc.z[i], arc.y[i]), i * delta, 1e-9) << "counter-clockwise from a";
    }
    EXPECT_EQ(arc.y[20], 0);
    EXPECT_EQ(arc.z[20], 1);
    FEM_Free_Arc(&arc);
    EXPECT_EQ(FEM_Arc_Points(&arc, 1, 1, 1, 1, 0.2), 0) << "a chord of no length";
}

// A round bar of diameter 4 cm as two half-circle sides: A = πd²/4 and
// I_T = πd⁴/32 within the discretisation.
TEST_F(FemRoad, ArcSidesMeshTheCircle)
{
    ASSERT_EQ(Run(Polygon_Object(Polygon(1, {{2, 0, 0.5}, {-2, 0, 0.5}}))), 0);
    Res_File r = Read_Res(result);
    double A, I_y;
    r.Moments(&A, &I_y);
    EXPECT_NEAR(A, PI * 4, 0.01 * PI * 4);
    EXPECT_NEAR(r.Param("#IT="), PI * 256 / 32, 0.04 * PI * 256 / 32);
}

// ---------------------------------------------------------------------------
// Keeping the FEM model in step with the profile
// ---------------------------------------------------------------------------

class FemUpdate : public FemRoad {
protected:
    Profile_Record profile{};

    void SetUp() override
    {
        FemRoad::SetUp();
        Set_Component_Path(Path("K0001").c_str());
        ASSERT_NE(QImport_Set_Section_Object_File("_03.XPR"), nullptr);
        QImport_Reset();
        Profile_Forget_FEM_Model();
        Profile_Clear(&profile);
        profile.kind = PROFILE_ROLLED;
        snprintf(profile.name, sizeof profile.name, "%-39s", "IPE300");
    }
    void TearDown() override
    {
        // The global description holds the object of the last export until it
        // describes a profile without one.
        Profile_Record plain = kxprofile::Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
        Profile_Build_Section(&plain, 0, 0);
        Profile_Clear(&plain);
        QImport_Reset();
        Profile_Clear(&profile);
        Profile_Forget_FEM_Model();
        QImport_Set_Section_Object_File("");
        FemRoad::TearDown();
    }
    // The road on a profile given by its dimensions (its geometry checked
    // first, as the position does) in place of the fixture's: its result file.
    Res_File Solved_Parametric(const Profile_Record& p)
    {
        Profile_Clear(&profile);
        profile = p;
        EXPECT_EQ(Profile_Check_Geometry(&profile, nullptr, 0, ""), 0);
        EXPECT_EQ(Profile_Update_FEM_Model(&profile, 0), 0);
        return Read_Res(result);
    }
};

// An unchanged profile is not written again; a changed grade is no change,
// force is. The stand-in solver counts its runs.
TEST_F(FemUpdate, UnchangedProfileRunsOnce)
{
    Fake_Solver("echo run >> " + Path("runs") + "\nexit 1\n");
    EXPECT_EQ(Profile_Update_FEM_Model(&profile, 0), FEM_CONV_NO_RESULTS);
    const std::string object = kxtest::Read_All(section);
    EXPECT_NE(object.find("\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE300 "), std::string::npos);
    EXPECT_EQ(Profile_Update_FEM_Model(&profile, 0), FEM_CONV_NO_RESULTS) << "the failure is remembered";
    profile.material.f_y += 100;
    Profile_Update_FEM_Model(&profile, 0);
    EXPECT_EQ(kxtest::Lines(kxtest::Read_All(Path("runs"))).size(), 1u);
    Profile_Update_FEM_Model(&profile, 1);
    EXPECT_EQ(kxtest::Lines(kxtest::Read_All(Path("runs"))).size(), 2u);
    snprintf(profile.name, sizeof profile.name, "%-39s", "IPE330");
    Profile_Update_FEM_Model(&profile, 0);
    EXPECT_EQ(kxtest::Lines(kxtest::Read_All(Path("runs"))).size(), 3u);
}

// A failed road keeps what its failing step said, for the results page of
// the window (which shows no standard error): the solver that answers
// nothing, also when the next call answers the remembered failure without a
// run; a section object file that cannot be written (a directory at its
// name, as a folder that became read-only refuses it) with the system's
// reason. A road that succeeds has no failure.
TEST_F(FemUpdate, FailedRoadKeepsItsReason)
{
    Fake_Solver("exit 1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Profile_Update_FEM_Model(&profile, 0), FEM_CONV_NO_RESULTS);
    EXPECT_NE(std::string(Profile_FEM_Model_Failure()).find("RESULTS 16"), std::string::npos)
        << Profile_FEM_Model_Failure();
    EXPECT_EQ(Profile_Update_FEM_Model(&profile, 0), FEM_CONV_NO_RESULTS);
    EXPECT_NE(std::string(Profile_FEM_Model_Failure()).find("RESULTS 16"), std::string::npos);
    ASSERT_EQ(unlink(section.c_str()), 0);
    ASSERT_EQ(mkdir(section.c_str(), 0700), 0);
    EXPECT_NE(Profile_Update_FEM_Model(&profile, 1), 0);
    testing::internal::GetCapturedStderr();
    const std::string why = Profile_FEM_Model_Failure();
    EXPECT_NE(why.find("K0001_03.XPR: Querschnittsdatei nicht geschrieben: "), std::string::npos) << why;
    EXPECT_GT(why.size(), std::string("K0001_03.XPR: Querschnittsdatei nicht geschrieben: ").size() + 20) << why;
    ASSERT_EQ(rmdir(section.c_str()), 0);
    remove(Path("EXEC/tiverk").c_str());
}

// The real solver: the result file is there and the call answers 0.
TEST_F(FemUpdate, CatalogueProfileGetsItsResultFile)
{
    EXPECT_EQ(Profile_Update_FEM_Model(&profile, 0), 0);
    EXPECT_TRUE(Exists(result));
    const std::string results = kxtest::Read_All(result), object = kxtest::Read_All(section);
    EXPECT_EQ(results.rfind("SECTION ", 0), 0u) << "the mark of its section file first";
    EXPECT_NE(results.find(" K0001_03.XPR\n"), std::string::npos);
    // Without its object an imported profile has nothing to run on: the pair
    // of the last run stays as it was (before, both were removed).
    profile.kind = PROFILE_IMPORTED;
    EXPECT_NE(Profile_Update_FEM_Model(&profile, 0), 0);
    EXPECT_EQ(kxtest::Read_All(result), results);
    EXPECT_EQ(kxtest::Read_All(section), object);
}

// A welded I 300 × 150 mm (web 7.1, flanges 10.7 mm) exported as a line model
// and meshed over its outline: A and I_y of the three plates, the bending
// coefficient about axis 1 from the exported VALUES block is z/I_1.
TEST_F(FemUpdate, ParametricProfileRunsAsLineModel)
{
    Profile_Clear(&profile);
    profile = kxprofile::Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&profile, nullptr, 0, ""), 0);   // the derived values
    ASSERT_EQ(Profile_Update_FEM_Model(&profile, 0), 0);
    Res_File r = Read_Res(result);
    double A, I_y;
    r.Moments(&A, &I_y);
    const double b = 15, h = 30, tf = 1.07, tw = 0.71;
    const double I_closed = (b * pow(h, 3) - (b - tw) * pow(h - 2 * tf, 3)) / 12;
    EXPECT_NEAR(A, 2 * b * tf + (h - 2 * tf) * tw, 0.01 * A);
    EXPECT_NEAR(I_y, I_closed, 0.01 * I_closed);
    const FEM_Section_Values* v = FEM_Get_Section_Values();
    ASSERT_EQ(v->flag, 1);
    EXPECT_NEAR(v->I_1, I_closed, 0.01 * I_closed);
    for (size_t i = 0; i < r.ids.size(); i += 53) EXPECT_NEAR(r.values[i][2], r.z[i] / v->I_1, 1e-6);
}

// One tube, one net: the CHS 219.1 x 8 of EN 10210-2 by name and the same
// tube given by its diameter and wall are meshed from one round model (the
// two half circles of the wall's midline) at one density, the catalogue's:
// their nets have the same nodes and triangles, and the net holds the ring's
// A = pi (D² - d²)/4 = 53.06 cm² and I = pi (D⁴ - d⁴)/64 = 2960 cm⁴, d = D -
// 2t, within 0.5 % (the arcs' chords of the mesh), and I_t = 2 I within
// 0.1 %. The tube given by its dimensions was a polygon of 32 plates, solved
// on a net of the density of a line model by its slenderness (factor 6
// against the catalogue's 2).
TEST_F(FemUpdate, ParametricTubeIsMeshedAsTheCatalogueTube)
{
    const double D = 21.91, d = D - 1.6;   // cm
    const double A_ring = PI * (D * D - d * d) / 4, I_ring = PI * (pow(D, 4) - pow(d, 4)) / 64;
    snprintf(profile.name, sizeof profile.name, "%-39s", "R219.1X8.0");
    profile.type = PROFILE_TUBE;
    ASSERT_EQ(Profile_Update_FEM_Model(&profile, 0), 0);
    const Res_File catalogue = Read_Res(result);
    const Res_File parametric = Solved_Parametric(kxprofile::Parametric(PROFILE_TUBE, 219.1, 8, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_FALSE(catalogue.ids.empty());
    EXPECT_EQ(parametric.ids.size(), catalogue.ids.size());
    EXPECT_EQ(parametric.triangles.size(), catalogue.triangles.size());
    for (const Res_File* r : {&catalogue, &parametric}) {
        double A, I_y;
        r->Moments(&A, &I_y);
        EXPECT_NEAR(A, A_ring, 0.005 * A_ring);
        EXPECT_NEAR(I_y, I_ring, 0.005 * I_ring);
        EXPECT_NEAR(r->Param("#IT="), 2 * I_ring, 0.001 * 2 * I_ring);
    }
    // The solver's net is the same: the same torsion constant and the same
    // shear and torsion values at every node, to the last digits the rounding
    // of the catalogue's single-precision dimensions leaves. A node's first
    // four values are the normal-stress coefficients of the section values
    // each way gives (the catalogue row's A and I, the ring's closed forms).
    EXPECT_NEAR(parametric.Param("#IT="), catalogue.Param("#IT="), 1e-6 * 2 * I_ring);
    ASSERT_EQ(parametric.values.size(), catalogue.values.size());
    for (size_t i = 0; i < catalogue.values.size(); i++) {
        ASSERT_EQ(parametric.values[i].size(), catalogue.values[i].size());
        ASSERT_GT(catalogue.values[i].size(), 4u);
        for (size_t k = 4; k < catalogue.values[i].size(); k++) {
            const double v = catalogue.values[i][k];
            ASSERT_NEAR(parametric.values[i][k], v, 1e-9 + 1e-6 * fabs(v)) << "node " << i << ", value " << k;
        }
    }
}

// Saint-Venant's torsion of a rectangle a x b, a >= b (Timoshenko and
// Goodier, Theory of Elasticity, 3rd ed., section 109): tau_max = T/(k_2 a
// b²) in the middle of the long side, k_1 = (1 − 192/π⁵ · b/a · Σ tanh(nπa/2b)/n⁵)/3,
// k_2 = k_1/(1 − 8/π² Σ 1/(n² cosh(nπa/2b))), n odd.
double Rectangle_Torsion_Stress(double a, double b, double T)
{
    double sum_1 = 0, sum_2 = 0;
    for (int n = 1; n < 200; n += 2) {
        sum_1 += tanh(n * PI * a / (2 * b)) / pow(n, 5);
        sum_2 += 1 / (n * n * cosh(n * PI * a / (2 * b)));
    }
    const double k_1 = (1 - 192 / pow(PI, 5) * b / a * sum_1) / 3;
    return T / (k_1 / (1 - 8 / (PI * PI) * sum_2) * a * b * b);
}

// A flat bar in torsion on the road's net (a line model of one plate, meshed
// at the density of its slenderness): the largest stress of a unit torque in
// the result file meets Saint-Venant's tau_max within 0.6 % for h/t from 10
// to 50. The nodes of the long faces read the stress along the face from the
// face itself; the mean of their elements' gradients read it 2.6 to 2.9 %
// low (the stress inside the bar, as the elements see it).
TEST_F(FemUpdate, FlatBarReadsSaintVenantsTorsionStressAtItsFace)
{
    struct Bar { double h, t; };   // mm
    const Bar bars[] = { { 100, 10 }, { 200, 10 }, { 300, 6 }, { 500, 10 } };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(std::to_string(bar.h) + " x " + std::to_string(bar.t));
        const Res_File r = Solved_Parametric(kxprofile::Parametric(PROFILE_FLAT, bar.h, bar.t, 0, 0, 0, 0, 0, 0, 0));
        ASSERT_FALSE(r.values.empty());
        double largest = 0;
        for (const std::vector<double>& v : r.values) largest = std::max(largest, v[4 + 3]);   // Tp: w, tauxy, tauxz, tau
        const double tau = Rectangle_Torsion_Stress(bar.h / 10, bar.t / 10, 1);   // cm
        EXPECT_NEAR(1.0, largest / tau, 0.006);
    }
}

// One rectangular hollow section, one net: the RHS 200 x 100 x 8 of EN
// 10210-2 by name (outer corner radius 1.5 t = 12, inner t = 8) and the same
// section given by its dimensions and radii are meshed from one outline at
// one density, the catalogue's: their nets have the same nodes and
// triangles and the same values at every node. The net holds the outline's
// A = 2 t (b + h − 2 t) − (4 − π)(r_o² − r_i²) = 44.75 cm² and the table's
// I_y = 2234 cm⁴ (EN 10210-2) within 0.5 %. The
// section given by its dimensions was meshed at the density of a line model
// of plates (6 against 2), 4.5 % above the catalogue row under V_y.
TEST_F(FemUpdate, ParametricRhsIsMeshedAsTheCatalogueRhs)
{
    const double h = 20, b = 10, t = 0.8, r_o = 1.2, r_i = 0.8;   // cm
    const double A = 2 * t * (b + h - 2 * t) - (4 - PI) * (r_o * r_o - r_i * r_i), I_y = 2234;
    snprintf(profile.name, sizeof profile.name, "%-39s", "MSH200X100X8.0");
    profile.type = PROFILE_RECT_HOLLOW;
    ASSERT_EQ(Profile_Update_FEM_Model(&profile, 0), 0);
    const Res_File catalogue = Read_Res(result);
    Profile_Record rhs = kxprofile::Parametric(PROFILE_RECT_HOLLOW, 200, 8, 100, 8, 100, 8, 0, 12, 8);
    rhs.hot_finished = 1;
    const Res_File parametric = Solved_Parametric(rhs);
    ASSERT_FALSE(catalogue.ids.empty());
    ASSERT_EQ(parametric.ids.size(), catalogue.ids.size());
    EXPECT_EQ(parametric.triangles, catalogue.triangles);
    for (const Res_File* r : { &catalogue, &parametric }) {
        double a, i;
        r->Moments(&a, &i);
        EXPECT_NEAR(a, A, 0.005 * A);
        EXPECT_NEAR(i, I_y, 0.005 * I_y);
    }
    EXPECT_NEAR(parametric.Param("#IT="), catalogue.Param("#IT="), 1e-6 * catalogue.Param("#IT="));
    // The net is as symmetric as the section: its shear centre is the
    // centroid, about which the nets lie (the catalogue's net had it 1.9e-6
    // cm off).
    EXPECT_NEAR(catalogue.Param("#YM="), 0.0, 1e-9);
    EXPECT_NEAR(catalogue.Param("#ZM="), 0.0, 1e-9);
    for (size_t i = 0; i < catalogue.values.size(); i++) {
        EXPECT_NEAR(parametric.y[i], catalogue.y[i], 1e-5) << "node " << i;
        EXPECT_NEAR(parametric.z[i], catalogue.z[i], 1e-5) << "node " << i;
        for (size_t k = 4; k < catalogue.values[i].size(); k++) {
            const double v = catalogue.values[i][k];
            ASSERT_NEAR(parametric.values[i][k], v, 1e-9 + 1e-6 * fabs(v)) << "node " << i << ", value " << k;
        }
    }
}

}  // namespace
