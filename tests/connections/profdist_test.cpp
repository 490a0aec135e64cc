// The weld line section and the distribution of the design forces to the
// seams, on seam tables filled here by hand: a doubly symmetric welded I, a
// channel and an angle, each welded all round, and the ring of a tube.
// Oracles: the line section's second moments by hand, the plane-section law
// (every end point's stress is N/A_w + bending about the line section's
// centroid), the statics of the seam forces (they give back the design forces
// about the profile's centroid, where those act) over random loads in all
// three modes, and the ring's closed forms sigma = N/(2 pi R a) +
// M/(pi R^2 a) and tau_T = M_x/(2 pi R^2 a).
#include "connections/profdist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

const double PI = 3.14159265358979323846;

// A seam table built from seams given in profile coordinates (y_p to the
// right, z_p downwards from the top edge) around a profile centroid
// (y_c, z_c); the table's y and z are centroid-related, z' = z_p.
struct Seam_Layout {
    Profile_Weld_Connection connection{};
    Profile_Weld_Table      table{};
    double                  y_c = 0, z_c = 0;

    Seam_Layout(int type, double yc, double zc) : y_c(yc), z_c(zc)
    {
        connection.profile.type = type;
        connection.profile.z_s = zc;
        table.label = "Naht";
        for (Profile_Weld_Seam& w : table.seam) {
            w.mirror_of = -1;
            for (double& z : w.point_z) z = -1;
        }
    }

    // A straight seam from (y0, z0) to (y1, z1); it runs along y or along z.
    void Line(int slot, int number, double a, double y0, double z0, double y1, double z1)
    {
        Profile_Weld_Seam& w = table.seam[slot];
        const int along_z = std::fabs(y1 - y0) < 1e-9;
        w.number = number;
        w.exists = 1;
        w.direction = along_z ? PROFWELD_ALONG_Z : PROFWELD_ALONG_Y;
        w.z_class = along_z;   // a seam along z takes V_z, as the seam stage classes it
        w.a = a;
        w.l = along_z ? std::fabs(z1 - z0) : std::fabs(y1 - y0);
        w.A = a * w.l;
        w.y = (y0 + y1) / 2 - y_c;
        w.z = (z0 + z1) / 2 - z_c;
        (along_z ? w.I_y_own : w.I_z_own) = a * w.l * w.l * w.l / 12;
        w.point_y[0] = y0 - y_c, w.point_z[0] = z0;
        w.point_y[1] = y1 - y_c, w.point_z[1] = z1;
    }

    // The sums a built table carries (the areas of the classes by direction).
    void Sum()
    {
        Profile_Weld_Table& t = table;
        for (const Profile_Weld_Seam& w : t.seam) {
            if (!w.exists) continue;
            t.seam_count++;
            t.A_w += w.A;
            (w.direction == PROFWELD_ALONG_Y ? t.A_w_y : t.A_w_z) += w.A;
            t.l_w += w.l;
            t.sum_yA += w.y * w.A;
            t.sum_zA += w.z * w.A;
            t.sum_zzA += w.z * w.z * w.A + w.I_y_own;
            t.sum_yyA += w.y * w.y * w.A + w.I_z_own;
            t.sum_yzA += w.y * w.z * w.A;
        }
        Profile_Weld_Section_Values(&t);
    }

    void Load(double N, double M_y, double M_z, double V_y, double V_z, double M_x = 0)
    {
        table.N = N, table.M_y = M_y, table.M_z = M_z;
        table.V_y = V_y, table.V_z = V_z, table.M_x = M_x;
    }
};

struct Line_Spec {
    int    slot, number;
    double a, y0, z0, y1, z1;
};

template <size_t N>
void Add_Lines(Seam_Layout* s, const Line_Spec (&lines)[N])
{
    for (const Line_Spec& l : lines) s->Line(l.slot, l.number, l.a, l.y0, l.z0, l.y1, l.z1);
}

// Welded I 400 x 300, flanges 20, web 10, all seams a = 5; with the flange
// ends (end seams of a weld all round) when ends is set.
Seam_Layout I_Section(int ends)
{
    const Line_Spec faces[] = {{0, 1, 5, 0, 0, 300, 0},       {1, 2, 5, 155, 20, 300, 20},
                               {5, 3, 5, 0, 20, 145, 20},     {2, 4, 5, 145, 20, 145, 380},
                               {6, 5, 5, 155, 20, 155, 380},  {3, 8, 5, 0, 400, 300, 400},
                               {4, 6, 5, 155, 380, 300, 380}, {7, 7, 5, 0, 380, 145, 380}};
    const Line_Spec flange_ends[] = {{8, 9, 5, 0, 0, 0, 20},
                                     {10, 10, 5, 300, 0, 300, 20},
                                     {9, 11, 5, 0, 400, 0, 380},
                                     {11, 12, 5, 300, 400, 300, 380}};
    Seam_Layout s(PROFILE_I, 150, 200);
    Add_Lines(&s, faces);
    if (ends) Add_Lines(&s, flange_ends);
    s.Sum();
    return s;
}

// Channel 200 x 80, flanges 10, web 6 (back of the web at y_p = 0); its
// centroid y_p = (1200 * 3 + 1480 * 43) / 2680 lies off the seams' centroid.
Seam_Layout Channel()
{
    const Line_Spec lines[] = {{0, 1, 4, 0, 0, 80, 0},     {1, 2, 4, 6, 10, 80, 10},
                               {2, 3, 4, 0, 0, 0, 200},    {6, 4, 4, 6, 10, 6, 190},
                               {3, 6, 4, 0, 200, 80, 200}, {4, 5, 4, 6, 190, 80, 190},
                               {8, 7, 4, 80, 0, 80, 10},   {9, 8, 4, 80, 200, 80, 190}};
    Seam_Layout s(PROFILE_C, (1200.0 * 3 + 1480.0 * 43) / 2680, 100);
    Add_Lines(&s, lines);
    s.Sum();
    return s;
}

// Angle 100 x 100 x 10 (vertical leg at y_p 0..10, horizontal leg at the
// bottom), unequal throats: the line section has a product moment I_w,yz.
Seam_Layout Angle()
{
    const Line_Spec lines[] = {{2, 1, 6, 0, 0, 0, 100},     {6, 2, 4, 10, 0, 10, 90},
                               {1, 3, 4, 10, 90, 100, 90},  {0, 4, 6, 0, 100, 100, 100},
                               {8, 5, 4, 100, 90, 100, 100}, {9, 6, 4, 0, 0, 10, 0}};
    Seam_Layout s(PROFILE_ANGLE, (1000.0 * 5 + 900.0 * 55) / 1900, (1000.0 * 50 + 900.0 * 95) / 1900);
    Add_Lines(&s, lines);
    s.Sum();
    return s;
}

class ProfDist : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Para_Reset();
        Para_SetIndent(0.0);
    }
    // A new print list for the next case of a table.
    void Fresh()
    {
        TearDown();
        SetUp();
    }
    std::string Text()
    {
        Para_EndText(stream);
        return Contents(stream);
    }
};

bool Has(const std::string& text, const char* what)
{
    return text.find(what) != std::string::npos;
}

TEST_F(ProfDist, SectionValuesOfTheWeldedIByHand)
{
    Seam_Layout s = I_Section(0);
    // Flange faces 2 x 1500 mm^2 at 200 mm, the four inner flange seams
    // 4 x 725 mm^2 at 180 mm, the two web seams 2 x 5 x 360^3 / 12.
    const double I_y = 2 * 1500 * 200.0 * 200 + 4 * 725 * 180.0 * 180 + 2 * 5 * 360.0 * 360 * 360 / 12;
    const double I_z = 2 * 5 * 300.0 * 300 * 300 / 12 + 4 * (5 * 145.0 * 145 * 145 / 12 + 725 * 77.5 * 77.5) +
                       2 * 1800 * 5.0 * 5;
    EXPECT_NEAR(s.table.I_w_y, I_y, 1e-3);
    EXPECT_NEAR(s.table.I_w_z, I_z, 1e-3);
    EXPECT_NEAR(s.table.I_w_yz, 0.0, 1e-6);
    EXPECT_NEAR(s.table.z_w, 0.0, 1e-9);
    EXPECT_NEAR(s.table.y_w, 0.0, 1e-9);

    Profile_Weld_Print_Section_Values(&s.connection, &s.table, stream, 1);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "▓A╬\\w╬r = 95.00 cm²,  A╬\\w,y╬r = 59.00 cm²,  A╬\\w,z╬r = 36.00 cm²,  "
                          "▓l╬\\w╬r = 190.0 cm\n"))
        << text;
    EXPECT_TRUE(Has(text, "I╬\\w,y╬r = 25284.00 cm╬/4╬r,  I╬\\w,z╬r = ")) << text;
    EXPECT_TRUE(Has(text, "úy╬\\w╬r = 0.0 mm,  úz╬\\w╬r = 0.0 mm\n")) << text;
}

// The lines of the section values block that depend on the connection.
TEST_F(ProfDist, SectionValuesLinesByModeSymmetryAndRadii)
{
    struct Case {
        int         mode, half, rolled, one_throat;
        const char* present;
        const char* absent;
    } cases[] = {
        {1, 0, 0, 0, "▓A╬\\w╬r = 95.00 cm²,  ▓l╬\\w╬r", "A╬\\w,y"},
        {0, 1, 0, 0, "cm╬/4╬r,  úz╬\\w╬r = 0.0 mm\n", "úy"},
        {0, 0, 1, 1, "Bei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.", nullptr},
        {0, 0, 1, 0, "Querschnittswerte", "Ausrundungen"},
    };
    for (const Case& c : cases) {
        Fresh();
        Seam_Layout s = I_Section(0);
        s.connection.distribution_mode = c.mode;
        s.table.half_symmetry = c.half;
        s.connection.profile.rolled = c.rolled;
        s.connection.profile.r = c.rolled ? 27 : 0;
        s.connection.one_throat = c.one_throat;
        Profile_Weld_Print_Section_Values(&s.connection, &s.table, stream, 2);
        const std::string text = Text();
        EXPECT_TRUE(Has(text, c.present)) << c.present << "\n" << text;
        if (c.absent) {
            EXPECT_FALSE(Has(text, c.absent)) << c.absent << "\n" << text;
        }
    }
}

// The plane-section law about the line section's centroid, with the moments
// moved there from the profile's centroid (z downwards).
double Plane_Stress(const Profile_Weld_Table& t, double y, double z)
{
    const double M_y = t.M_y - t.N * 0.001 * t.z_w, M_z = t.M_z + t.N * 0.001 * t.y_w;
    const double dy = y - t.y_w, dz = z - t.z_w;
    const double D = t.I_w_y * t.I_w_z - t.I_w_yz * t.I_w_yz;
    return 1000 * t.N / t.A_w +
           1e6 / D * (dz * (t.I_w_z * M_y + t.I_w_yz * M_z) - dy * (t.I_w_yz * M_y + t.I_w_y * M_z));
}

TEST_F(ProfDist, IUnderBendingFollowsThePlaneSectionLaw)
{
    Seam_Layout s = I_Section(1);
    s.Load(0, 250, 0, 0, 0);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, nullptr, 0, 0), 0);
    // The flange tips of seam 1 and 8 by hand: M_y z / I_w,y.
    const Profile_Weld_Seam& top = s.table.seam[0];
    const Profile_Weld_Seam& bottom = s.table.seam[3];
    EXPECT_NEAR(top.sigma[0], -250e6 * 200 / s.table.I_w_y, 1e-9);
    EXPECT_NEAR(top.sigma[1], -250e6 * 200 / s.table.I_w_y, 1e-9);
    EXPECT_NEAR(bottom.sigma[1], 250e6 * 200 / s.table.I_w_y, 1e-9);
    // Web seam: N_i from its centre (0), its own moment M_y I_own / I_w,y.
    const Profile_Weld_Seam& web = s.table.seam[2];
    EXPECT_NEAR(web.N, 0.0, 1e-6);
    EXPECT_NEAR(web.M_y, 250e6 * web.I_y_own / s.table.I_w_y, 1e-3);
    EXPECT_NEAR(web.sigma[0], -250e6 * 180 / s.table.I_w_y, 1e-9);
    // The flange faces have no own I_y: no moment of their own.
    EXPECT_NEAR(top.M_y, 0.0, 1e-9);
}

TEST_F(ProfDist, INormalForceIsSharedByArea)
{
    Seam_Layout s = I_Section(1);
    s.Load(-900, 0, 0, 0, 0);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, nullptr, 0, 0), 0);
    for (const Profile_Weld_Seam& w : s.table.seam) {
        if (!w.exists) continue;
        EXPECT_NEAR(w.N, w.A * -900e3 / s.table.A_w, 1e-6) << w.number;
        EXPECT_NEAR(w.M_y, 0.0, 1e-9);
        EXPECT_NEAR(w.M_z, 0.0, 1e-9);
        EXPECT_NEAR(w.sigma[0], -900e3 / s.table.A_w, 1e-9) << w.number;
    }
}

// A normal force at the channel's centroid is eccentric to its welds: the
// seams must carry the moment N e as well.
TEST_F(ProfDist, ChannelNormalForceIsTakenAtTheProfileCentroid)
{
    Seam_Layout s = Channel();
    ASSERT_GT(std::fabs(s.table.y_w), 1.0);
    s.Load(400, 0, 0, 0, 0);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, stream, 2, 1), 0);
    double sum_N = 0, sum_M_z = 0;
    for (const Profile_Weld_Seam& w : s.table.seam) {
        sum_N += w.N;
        sum_M_z += -w.N * w.y + w.M_z;
    }
    EXPECT_NEAR(sum_N, 400e3, 1e-6);
    EXPECT_NEAR(sum_M_z, 0.0, 1e-3);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "M╬\\w,z╬r = M╬\\z,Ed╬r + N╬\\Ed╬r╬/.╬ry╬\\w╬r = ")) << text;
}

// The statics of the distribution over random loads: the seams' forces and
// the end points' stresses give back N, M_y, M_z about the profile's
// centroid, and in modes 1 and 2 all of V_y and V_z, for the I, the channel
// and the angle in all three modes.
TEST_F(ProfDist, SeamForcesGiveBackTheDesignForcesOverRandomLoads)
{
    std::mt19937 random(36);
    std::uniform_real_distribution<double> force(-800, 800), moment(-300, 300);
    Seam_Layout (*layouts[])() = {[] { return I_Section(1); }, [] { return I_Section(0); }, Channel,
                                  Angle};
    for (auto layout : layouts) {
        for (int mode = 0; mode <= 2; ++mode) {
            for (int run = 0; run < 40; ++run) {
                Seam_Layout s = layout();
                s.connection.distribution_mode = mode;
                const double N = force(random), M_y = moment(random), M_z = moment(random);
                const double V_y = force(random), V_z = force(random);
                s.Load(N, M_y, M_z, V_y, V_z);
                SCOPED_TRACE(::testing::Message() << "type " << s.connection.profile.type << " mode "
                                                  << mode << " run " << run);
                ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, nullptr, 0, 0), 0);
                double sum_N = 0, sum_M_y = 0, sum_M_z = 0, sum_V_y = 0, sum_V_z = 0;
                for (const Profile_Weld_Seam& w : s.table.seam) {
                    if (!w.exists) continue;
                    sum_N += w.N;
                    sum_M_y += w.N * w.z + w.M_y;
                    sum_M_z += -w.N * w.y + w.M_z;
                    sum_V_y += w.tau_y[0] * w.A;
                    sum_V_z += w.tau_z[0] * w.A;
                    for (int j = 0; j < 2; ++j)
                        EXPECT_NEAR(w.sigma[j],
                                    Plane_Stress(s.table, w.point_y[j], w.point_z[j] - s.z_c),
                                    1e-6 * (1 + std::fabs(w.sigma[j])))
                            << "seam " << w.number << " point " << j;
                }
                EXPECT_NEAR(sum_N * 1e-3, N, 1e-6);
                EXPECT_NEAR(sum_M_y * 1e-6, M_y, 1e-6);
                EXPECT_NEAR(sum_M_z * 1e-6, M_z, 1e-6);
                EXPECT_NEAR(sum_V_y * 1e-3, mode == 0 ? 0.0 : V_y, 1e-6);
                EXPECT_NEAR(sum_V_z * 1e-3, mode == 0 ? 0.0 : V_z, 1e-6);
                // Mode 0 carries the shear forces by the conventional split
                // alone, modes 1 and 2 by the distribution alone.
                EXPECT_NEAR(s.table.tau_y_conv, mode == 0 ? 1000 * V_y / s.table.A_w_y : 0.0, 1e-9);
                EXPECT_NEAR(s.table.tau_z_conv, mode == 0 ? 1000 * V_z / s.table.A_w_z : 0.0, 1e-9);
            }
        }
    }
}

// Mode 1 shares the shear forces by the seams' own stiffness: V_y to the
// seams along y by l^3, V_z to those along z.
TEST_F(ProfDist, ModeOneSharesShearByOwnStiffness)
{
    Seam_Layout s = I_Section(0);
    s.connection.distribution_mode = PROFWELD_SPLIT_OWN;
    s.Load(0, 0, 0, 100, 200);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, nullptr, 0, 0), 0);
    const double l3_y = 2 * 300.0 * 300 * 300 + 4 * 145.0 * 145 * 145;
    EXPECT_NEAR(s.table.seam[0].V_y, 100e3 * 300.0 * 300 * 300 / l3_y, 1e-6);
    EXPECT_NEAR(s.table.seam[0].V_z, 0.0, 1e-9);
    EXPECT_NEAR(s.table.seam[2].V_z, 100e3, 1e-6);
    EXPECT_NEAR(s.table.seam[2].V_y, 0.0, 1e-9);
    EXPECT_NEAR(s.table.seam[2].tau_z[1], 100e3 / 1800, 1e-9);
}

// Mode 2 shares a shear force by the seams' shares of the line section's
// shear area in its direction, as the conventional split does: under V_z =
// 200 kN the two web seams (2 x 5 x 360 mm = A_w,z) take 100 kN each, the
// flange seams none; V_y = 100 kN goes to the flange seams by A_i/A_w,y. The
// bending forces stay those of the parallel-axis distribution (mode 0's).
TEST_F(ProfDist, ModeTwoSharesShearByShearArea)
{
    Seam_Layout s = I_Section(0);
    s.connection.distribution_mode = PROFWELD_SPLIT_PARALLEL_AXIS;
    s.Load(-300, 120, 15, 100, 200);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, nullptr, 0, 0), 0);
    Seam_Layout bending = I_Section(0);
    bending.Load(-300, 120, 15, 0, 0);
    ASSERT_EQ(Profile_Weld_Distribute(&bending.connection, &bending.table, nullptr, 0, 0), 0);
    const double A_w_y = 5 * (2 * 300.0 + 4 * 145.0);
    for (int slot = 0; slot < 8; ++slot) {
        const Profile_Weld_Seam& w = s.table.seam[slot];
        SCOPED_TRACE(w.number);
        const int web = slot == 2 || slot == 6;
        EXPECT_NEAR(w.V_z, web ? 100e3 : 0.0, 1e-6);
        EXPECT_NEAR(w.V_y, web ? 0.0 : 100e3 * w.A / A_w_y, 1e-6);
        EXPECT_NEAR(w.tau_z[0], web ? 200e3 / 3600 : 0.0, 1e-9);
        const Profile_Weld_Seam& b = bending.table.seam[slot];
        EXPECT_NEAR(w.N, b.N, 1e-6);
        EXPECT_NEAR(w.M_y, b.M_y, 1e-3);
        EXPECT_NEAR(w.M_z, b.M_z, 1e-3);
    }
}

// Failures of the distribution and of the conventional split, each with its
// line in the print list at every level and result 1 without one.
TEST_F(ProfDist, ForcesThatCannotBeCarriedFailVisibly)
{
    struct Case {
        const char* name;
        int         layout;   // 0 one seam along y, 1 two seams along z, 2 two along y
        int         mode;
        double      N, M_y, V_y, V_z;
        const char* line;
    } cases[] = {
        {"moment on a single line", 0, 0, 0, 50, 0, 0,
         "Normalkraft/Momente können nicht aufgenommen werden, "},
        {"shear on a single line, mode 2", 0, 2, 0, 0, 0, 30, "Querkräfte können nicht aufgenommen werden, "},
        {"V_y without seams along y", 1, 0, 10, 0, 20, 0,
         "Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, "},
        {"V_z without seams along z", 2, 0, 10, 0, 0, 20,
         "Querkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, "},
    };
    for (const Case& c : cases) {
        for (int level = 0; level <= 2; ++level) {
            SCOPED_TRACE(::testing::Message() << c.name << " level " << level);
            Fresh();
            Seam_Layout s(PROFILE_FLAT, 5, 100);
            if (c.layout != 1) {
                s.Line(0, 1, 5, 0, 0, 10, 0);
                if (c.layout == 2) s.Line(3, 4, 5, 0, 200, 10, 200);
            } else {
                s.Line(1, 2, 5, 0, 0, 0, 200);
                s.Line(2, 3, 5, 10, 0, 10, 200);
            }
            s.Sum();
            s.connection.distribution_mode = c.mode;
            s.Load(c.N, c.M_y, 0, c.V_y, c.V_z);
            Profile_Weld_Table copy = s.table;
            EXPECT_EQ(Profile_Weld_Distribute(&s.connection, &copy, nullptr, level, 1), 1);
            EXPECT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, stream, level, 1), 1);
            EXPECT_DOUBLE_EQ(Para_GetIndent(), 0.0);
            const std::string text = Text();
            EXPECT_TRUE(Has(text, (std::string(c.line) + Oli_Mark_Not_Ok()).c_str())) << text;
        }
    }
}

// A torsional moment without a closed weld ring is not dropped: the forces
// block names it and the stage fails; with a ring the note on the torsion
// modulus of a closed section follows unless the weld runs all round.
TEST_F(ProfDist, TorsionWithoutWeldRingFails)
{
    struct Case {
        double      M_x, W_w_t;
        int         one_throat, level, result;
        const char* present;
        const char* absent;
    } cases[] = {
        {5, 0, 0, 0, 1, "Das Torsionsmoment kann von diesem Profil nicht aufgenommen werden, ", "Bemessungs"},
        {5, 0, 1, 2, 1, "M╬\\x,Ed╬r = 5.00 kNm\n Das Torsionsmoment kann", "Torsionswiderstands"},
        {5, 2e5, 0, 1, 0, "Das Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil "
                          "ermittelt\n", "nicht aufgenommen"},
        {5, 2e5, 1, 1, 0, "M╬\\x,Ed╬r = 5.00 kNm\n", "Torsionswiderstands"},
        {0, 0, 0, 1, 0, "Bemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", "Torsion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.present);
        Fresh();
        Seam_Layout s = I_Section(0);
        s.connection.one_throat = c.one_throat;
        s.Load(-100, 20, 0, 0, 30, c.M_x);
        s.table.W_w_t = c.W_w_t;
        Profile_Weld_Table copy = s.table;
        EXPECT_EQ(Profile_Weld_Print_Forces(&s.connection, &copy, nullptr, c.level), c.result);
        EXPECT_EQ(copy.torsion_failed, c.result);
        EXPECT_EQ(Profile_Weld_Print_Forces(&s.connection, &s.table, stream, c.level), c.result);
        EXPECT_DOUBLE_EQ(s.table.M_x, c.M_x);
        EXPECT_DOUBLE_EQ(Para_GetIndent(), 0.0);
        const std::string text = Text();
        EXPECT_TRUE(Has(text, c.present)) << text;
        EXPECT_FALSE(Has(text, c.absent)) << text;
    }
}

TEST_F(ProfDist, ForcesLineInItsOrder)
{
    Seam_Layout s = I_Section(0);
    s.Load(-1190, 225, -26, -180, 370, 0);
    Profile_Weld_Print_Forces(&s.connection, &s.table, stream, 1);
    EXPECT_TRUE(Has(Text(), "N╬\\Ed╬r = -1190.00 kN,  M╬\\y,Ed╬r = 225.00 kNm,  V╬\\z,Ed╬r = 370.00 kN,  "
                            "M╬\\z,Ed╬r = -26.00 kNm,  V╬\\y,Ed╬r = -180.00 kN\n"));
}

// The report of the distribution: a line per seam with its non-zero forces,
// "siehe" for a mirrored seam, the conventional split in mode 0.
TEST_F(ProfDist, DistributionLines)
{
    Seam_Layout s = I_Section(0);
    s.table.half_symmetry = 1;
    s.table.seam[5].mirror_of = 1;
    s.Load(-900, 0, 0, 0, 370);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, stream, 1, 1), 0);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Schnittgrößenverteilung:\n")) << text;
    EXPECT_TRUE(Has(text, "Naht 1: ╬tN╬\\w╬r = -142.11 kN \n")) << text;
    EXPECT_TRUE(Has(text, "Naht 3: ╬tsiehe Naht 2\n")) << text;
    EXPECT_TRUE(Has(text, "aus konventioneller Querkraftaufteilung:  V╬\\z,w╬r = 370.00 kN\n")) << text;
    EXPECT_LT(text.find("Naht 2:"), text.find("Naht 3:"));
    EXPECT_LT(text.find("Naht 3:"), text.find("Naht 4:"));
}

// Every existing seam takes part, whatever number it carries (the split
// flange halves of mode 2 carry the record's numbers, 0 by default): the
// seams in number order, those without a number after them.
TEST_F(ProfDist, EverySeamTakesPartWhateverItsNumber)
{
    Seam_Layout s = I_Section(0);
    s.table.seam[0].number = 14;
    s.table.seam[3].number = 0;
    s.Load(-500, 120, 0, 0, 0);
    ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, stream, 1, 1), 0);
    EXPECT_LT(s.table.seam[0].sigma[0], 0.0);
    EXPECT_GT(s.table.seam[3].sigma[0], 0.0);
    const std::string text = Text();
    EXPECT_LT(text.find("Naht 7:"), text.find("Naht 14:")) << text;
    EXPECT_LT(text.find("Naht 14:"), text.find("Naht 0:")) << text;
}

// The ring of a tube (R = 50 mm, a = 5 mm): A = 2 pi R a, I = pi R^3 a,
// W_w,t = 2 pi R^2 a; its shear by the conventional split in every mode.
TEST_F(ProfDist, RingStressesInClosedForm)
{
    const double R = 50, a = 5;
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Seam_Layout s(PROFILE_TUBE, 0, R);
        Profile_Weld_Seam& w = s.table.seam[0];
        w.number = 1, w.exists = 1, w.direction = PROFWELD_RING, w.a = a;
        w.l = 2 * PI * R, w.A = 2 * PI * R * a;
        w.I_y_own = w.I_z_own = PI * R * R * R * a;
        w.point_y[0] = 0, w.point_z[0] = 0;       // top
        w.point_y[1] = 0, w.point_z[1] = 2 * R;   // bottom
        w.point_y[2] = R, w.point_z[2] = R;
        s.Sum();
        s.table.A_w_y = s.table.A_w_z = PI * R * a;
        s.table.W_w_t = 2 * PI * R * R * a;
        s.connection.distribution_mode = mode;
        s.Load(100, 3, 2, 10, -20, 4);
        ASSERT_EQ(Profile_Weld_Distribute(&s.connection, &s.table, nullptr, 0, 0), 0);
        const double sigma_N = 100e3 / (2 * PI * R * a), W = PI * R * R * a;
        EXPECT_NEAR(w.sigma[0], sigma_N - 3e6 / W, 1e-9);
        EXPECT_NEAR(w.sigma[1], sigma_N + 3e6 / W, 1e-9);
        EXPECT_NEAR(w.sigma[2], sigma_N - 2e6 / W, 1e-9);
        EXPECT_NEAR(s.table.tau_T, 4e6 / (2 * PI * R * R * a), 1e-9);
        EXPECT_NEAR(s.table.tau_y_conv, 10e3 / (PI * R * a), 1e-9);
        EXPECT_NEAR(s.table.tau_z_conv, -20e3 / (PI * R * a), 1e-9);
    }
}

}  // namespace
