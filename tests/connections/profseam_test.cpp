// The seams of a profile weld connection: where each seam lies on the profile,
// which seams exist, their effective lengths after the construction rules,
// the sums of the weld line section against hand calculations and closed
// forms (an HE 400 A welded all round, the ring's 2 pi R a, pi R^3 a and
// Bredt's 2 pi R^2 a), the torsion modulus of a closed weld loop, half
// symmetry and the end points at the profile's edges.
#include "connections/profseam.h"

#include "connections/weldrec.h"
#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "profile/profgeom.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

Profile_Record Checked(Profile_Record p)
{
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    return p;
}

// HE 400 A as a rolled parametric profile: h 390, b 300, t_w 11, t_f 19, r 27.
Profile_Record HE400A()
{
    return Checked(kxprofile::Parametric(PROFILE_H, 390, 11, 300, 19, 300, 19, 1, 27, 0));
}

// A connection of the profile on a 24 mm plate, fillet welds, the default
// seam numbers; all round with throat a when a > 0.
Profile_Weld_Connection Connection(const Profile_Record& profile, double a)
{
    Profile_Weld_Connection c = {};
    Clear_Profile_Weld_Connection(&c);
    c.plate.t = 24;
    c.profile = profile;
    double lengths[PROFWELD_SLOTS];
    Profile_Weld_Default_Seams(&c.profile, lengths, c.number);
    if (a > 0) {
        c.one_throat = 1;
        c.a[0] = a;
    }
    return c;
}

// The seam table of a connection, built without a print list.
struct Built {
    Profile_Weld_Table table;
    int result;
};

Built Build(Profile_Weld_Connection& c, FILE* file = nullptr, int level = 0, int detail = 0)
{
    Built b;
    Profile_Weld_Prepare(&c, &b.table);
    b.result = Profile_Weld_Build_Seams(&c, &b.table, file, level, detail);
    return b;
}

std::vector<int> Existing_Slots(const Profile_Weld_Table& t)
{
    std::vector<int> slots;
    for (int k = 0; k < PROFWELD_SLOTS; ++k)
        if (t.seam[k].exists) slots.push_back(k);
    return slots;
}

TEST(ProfileWeldSeams, HE400AAllRoundByHand)
{
    Profile_Weld_Connection c = Connection(HE400A(), 10);
    Built b = Build(c);
    ASSERT_EQ(b.result, 0);
    const Profile_Weld_Table& t = b.table;
    EXPECT_EQ(t.slot_count, 12);
    EXPECT_EQ(t.seam_count, 12);

    // Flange outstand (300 - 11)/2 - 27 = 117.5, clear web 390 - 2 (19 + 27) = 298,
    // flange ends t_f = 19; centroid at mid-height (z_s = 195), web axis y = 0.
    struct Expected {
        int slot, number, direction;
        double l, y, z;
    } expected[] = {
        {0, 1, PROFWELD_ALONG_Y, 300, 0, -195},
        {1, 2, PROFWELD_ALONG_Y, 117.5, 91.25, -176},
        {5, 3, PROFWELD_ALONG_Y, 117.5, -91.25, -176},
        {2, 4, PROFWELD_ALONG_Z, 298, 5.5, 0},
        {6, 5, PROFWELD_ALONG_Z, 298, -5.5, 0},
        {4, 6, PROFWELD_ALONG_Y, 117.5, 91.25, 176},
        {7, 7, PROFWELD_ALONG_Y, 117.5, -91.25, 176},
        {3, 8, PROFWELD_ALONG_Y, 300, 0, 195},
        {8, 9, PROFWELD_ALONG_Z, 19, 150, -185.5},
        {10, 10, PROFWELD_ALONG_Z, 19, -150, -185.5},
        {9, 11, PROFWELD_ALONG_Z, 19, 150, 185.5},
        {11, 12, PROFWELD_ALONG_Z, 19, -150, 185.5},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.slot);
        const Profile_Weld_Seam& s = t.seam[e.slot];
        ASSERT_TRUE(s.exists);
        EXPECT_EQ(s.number, e.number);
        EXPECT_EQ(Profile_Weld_Slot_of_Number(&t, e.number), e.slot);
        EXPECT_EQ(s.direction, e.direction);
        EXPECT_NEAR(s.l, e.l, 1e-9);
        EXPECT_NEAR(s.A, 10 * e.l, 1e-9);
        EXPECT_NEAR(s.y, e.y, 1e-9);
        EXPECT_NEAR(s.z, e.z, 1e-9);
    }
    EXPECT_EQ(Profile_Weld_Slot_of_Number(&t, 13), -1);

    // A_w and the areas of the two shear classes: flange faces 2 x 3000 and
    // 4 x 1175 along y; web faces 2 x 2980 and flange ends 4 x 190 along z.
    EXPECT_NEAR(t.A_w, 17420, 1e-9);
    EXPECT_NEAR(t.A_w_y, 10700, 1e-9);
    EXPECT_NEAR(t.A_w_z, 6720, 1e-9);
    EXPECT_NEAR(t.l_w, 1742, 1e-9);
    EXPECT_NEAR(t.sum_zA, 0, 1e-6);
    EXPECT_NEAR(t.sum_yA, 0, 1e-6);
    EXPECT_NEAR(t.sum_yzA, 0, 1e-6);
    // Sum z^2 A + I_y,own: the seams along y have no own I_y outside the line task.
    const double zz = 2 * 3000 * 195.0 * 195 + 4 * 1175 * 176.0 * 176 + 4 * 190 * 185.5 * 185.5 +
                      2 * 10 * 298.0 * 298 * 298 / 12 + 4 * 10 * 19.0 * 19 * 19 / 12;
    EXPECT_NEAR(t.sum_zzA, zz, 1e-6 * zz);
    const double yy = 4 * 1175 * 91.25 * 91.25 + 2 * 2980 * 5.5 * 5.5 + 4 * 190 * 150.0 * 150 +
                      2 * 10 * 300.0 * 300 * 300 / 12 + 4 * 10 * 117.5 * 117.5 * 117.5 / 12;
    EXPECT_NEAR(t.sum_yyA, yy, 1e-6 * yy);
    EXPECT_DOUBLE_EQ(t.a_min, 10);
    // The weld loop encloses the profile's area: Bredt with A_m = A.
    EXPECT_NEAR(t.W_w_t, 2 * c.profile.A * 10, 1e-6);
    // The end seams carry no construction rule; the rest passed.
    EXPECT_EQ(t.seam[8].end_seam, 1);
    EXPECT_EQ(t.seam[0].end_seam, 0);
}

TEST(ProfileWeldSeams, EndSeamsOnlyForAWeldAllRound)
{
    struct Case {
        const char* name;
        int one_throat, kind, full_penetration;
        int end_seams;
    } cases[] = {
        {"fillet all round", 1, WELD_FILLET, 0, 1},
        {"throats given per slot", 0, WELD_FILLET, 0, 0},
        {"butt weld all round", 1, WELD_BUTT, 0, 1},
        {"welded through", 1, WELD_BUTT, 1, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Profile_Weld_Connection c = Connection(HE400A(), 0);
        c.one_throat = k.one_throat;
        c.weld_kind = k.kind;
        c.full_penetration = k.full_penetration;
        c.skip_construction_check = 1;
        for (int slot = 0; slot < 12; ++slot) c.a[slot] = 10;
        Built b = Build(c);
        EXPECT_EQ(b.result, 0);
        for (int slot = 8; slot < 12; ++slot) EXPECT_EQ(b.table.seam[slot].exists, k.end_seams);
        EXPECT_EQ(b.table.seam_count, k.end_seams ? 12 : 8);
    }
}

TEST(ProfileWeldSeams, EffectiveLengthsAfterEndCratersAndLengthRule)
{
    struct Case {
        double l, a;
        int deduct, skip_length;
        double l_eff;   // 0: the seam is dropped
    } cases[] = {
        {100, 5, 1, 0, 90},   // l - 2 a
        {40, 6, 1, 0, 0},     // 28 mm < 30 mm: statically not effective
        // The length-check flag lifts nothing: EN 1993-1-8 4.5.1(2) is a
        // condition of the resistance (28 mm < 30 mm, 50 mm < 6 a = 60 mm).
        {40, 6, 1, 1, 0},
        {50, 10, 0, 1, 0},
        {100, 5, 1, 1, 90},
        {40, 6, 0, 0, 40},
        {50, 10, 0, 0, 0},    // 50 mm < 6 a
        {0, 5, 0, 0, 200},    // no length: the whole face
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.l);
        // Flat bar 200 x 20: slot 1 is the side face of 200 mm.
        Profile_Weld_Connection c =
            Connection(Checked(kxprofile::Parametric(PROFILE_FLAT, 200, 20, 0, 0, 0, 0, 0, 0, 0)), 0);
        c.a[1] = k.a;
        c.l[1] = k.l;
        c.deduct_end_craters = k.deduct;
        c.skip_length_check = k.skip_length;
        Built b = Build(c);
        EXPECT_EQ(b.result, 0);   // a dropped seam does not fail the verification
        EXPECT_EQ(b.table.seam[1].exists, k.l_eff > 0);
        EXPECT_NEAR(b.table.seam[1].l, k.l_eff, 1e-9);
        EXPECT_NEAR(b.table.A_w, k.a * k.l_eff, 1e-9);
    }
}

// The construction rules write their lines beside the seam label; without
// the block an error line names its seam itself.
class ProfileWeldSeamPrint : public kxprofile::PrintTest {};

TEST_F(ProfileWeldSeamPrint, FailedRuleDropsTheSeamAndFailsTheStage)
{
    Profile_Weld_Connection c =
        Connection(Checked(kxprofile::Parametric(PROFILE_FLAT, 200, 20, 0, 0, 0, 0, 0, 0, 0)), 0);
    c.plate.t = 3;   // below 4 mm
    c.a[1] = 5;
    c.a[2] = 5;
    const double indent = Para_GetIndent();
    Built b = Build(c, print, 1, 0);
    EXPECT_EQ(b.result, 1);
    EXPECT_EQ(b.table.seam_count, 0);
    EXPECT_EQ(b.table.A_w, 0);
    EXPECT_DOUBLE_EQ(Para_GetIndent(), indent);
    const std::string text = Text();
    EXPECT_EQ(text.find("Konstruktive Grenzwerte"), std::string::npos);
    // Below 4 mm the plate lies outside the scope of EN 1993-1-8 4.1(1).
    EXPECT_NE(text.find("Naht 2: Blechdicke t╬\\1╬r = 3.0 mm < 4 mm: außerhalb des Anwendungsbereichs"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Naht 3: Blechdicke t╬\\1╬r = 3.0 mm < 4 mm: außerhalb des Anwendungsbereichs"),
              std::string::npos) << text;
}

TEST_F(ProfileWeldSeamPrint, ConstructionLimitBlockPutsTheLabelBesideTheRules)
{
    Profile_Weld_Connection c = Connection(HE400A(), 10);
    c.task = -1;
    const double indent = Para_GetIndent();
    Built b = Build(c, print, 1, 1);
    EXPECT_EQ(b.result, 0);
    EXPECT_DOUBLE_EQ(Para_GetIndent(), indent);
    const std::vector<std::string> lines = kxtest::Lines(Text());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "╬HKonstruktive Grenzwerte der Schweißnähte:");
    // One label paragraph per checked seam (the flange ends are not checked),
    // in the line task named "Linie"; no rule line repeats it.
    int labels = 0, labelled_rules = 0;
    for (const std::string& line : lines) {
        if (line.rfind("Linie ", 0) != 0) continue;
        if (line.size() <= 9) ++labels;
        else ++labelled_rules;
    }
    EXPECT_EQ(labels, 8);
    EXPECT_EQ(labelled_rules, 0);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Linie 1: "), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Linie 9: "), lines.end());
}

TEST(ProfileWeldSeams, RingSeamClosedForms)
{
    struct Case {
        int type;
        double d, t, a;
    } cases[] = {
        {PROFILE_TUBE, 200, 8, 5},
        {PROFILE_ROUND, 60, 0, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        Profile_Weld_Connection c =
            Connection(Checked(kxprofile::Parametric(k.type, k.d, k.t, 0, 0, 0, 0, 0, 0, 0)), 0);
        c.a[0] = k.a;
        c.deduct_end_craters = 1;   // a closed ring has no end craters
        Built b = Build(c);
        ASSERT_EQ(b.result, 0);
        const Profile_Weld_Table& t = b.table;
        const double R = k.d / 2;
        ASSERT_EQ(t.seam_count, 1);
        EXPECT_EQ(t.seam[0].direction, PROFWELD_RING);
        EXPECT_NEAR(t.A_w, 2 * PI * R * k.a, 1e-9);
        EXPECT_NEAR(t.A_w_y, PI * R * k.a, 1e-9);
        EXPECT_NEAR(t.A_w_z, PI * R * k.a, 1e-9);
        EXPECT_NEAR(t.seam[0].I_y_own, PI * R * R * R * k.a, 1e-6);
        EXPECT_NEAR(t.seam[0].I_z_own, PI * R * R * R * k.a, 1e-6);
        // Centred on the centroid: the sums hold the ring's own I alone.
        EXPECT_NEAR(t.sum_zzA, PI * R * R * R * k.a, 1e-6);
        EXPECT_NEAR(t.sum_yyA, PI * R * R * R * k.a, 1e-6);
        EXPECT_NEAR(t.W_w_t, 2 * PI * R * R * k.a, 1e-6);
        EXPECT_EQ(t.seam[0].t, k.type == PROFILE_TUBE ? k.t : 24);
    }
}

TEST(ProfileWeldSeams, RingPointsWhereTheStressesAreExtreme)
{
    const double R = 100, z_s = 100;
    struct Case {
        const char* name;
        double M_y, M_z, V_y, V_z;   // N mm, N
        double y[4], z[4];
    } cases[] = {
        {"pure M_y: bottom and top", 5e6, 0, 0, 0, {0, 0, 0, 0}, {z_s + R, z_s - R, z_s, z_s}},
        {"pure M_z: the sides", 0, 5e6, 0, 0, {-R, R, 0, 0}, {z_s, z_s, z_s, z_s}},
        {"V_z: the sides", 0, 0, 0, 3e4, {0, 0, R, -R}, {z_s, z_s, z_s, z_s}},
        {"V_y: top and bottom", 0, 0, 3e4, 0, {0, 0, 0, 0}, {z_s, z_s, z_s - R, z_s + R}},
        {"M_y and M_z at 45 degrees", 4e6, 4e6, 0, 0,
         {-R * M_SQRT1_2, R * M_SQRT1_2, 0, 0},
         {z_s + R * M_SQRT1_2, z_s - R * M_SQRT1_2, z_s, z_s}},
        {"no forces: the centre", 0, 0, 0, 0, {0, 0, 0, 0}, {z_s, z_s, z_s, z_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Profile_Weld_Connection c =
            Connection(Checked(kxprofile::Parametric(PROFILE_TUBE, 2 * R, 8, 0, 0, 0, 0, 0, 0, 0)), 0);
        c.a[0] = 5;
        c.M_y = k.M_y;
        c.M_z = k.M_z;
        c.V_y = k.V_y;
        c.V_z = k.V_z;
        Built b = Build(c);
        const Profile_Weld_Seam& s = b.table.seam[0];
        for (int j = 0; j < 4; ++j) {
            EXPECT_NEAR(s.point_y[j], k.y[j], 1e-9) << j;
            EXPECT_NEAR(s.point_z[j], k.z[j], 1e-9) << j;
        }
        for (int j = 4; j < PROFWELD_POINTS; ++j) EXPECT_EQ(s.point_z[j], -1);
    }
}

TEST(ProfileWeldSeams, TorsionModulusOfAClosedWeldLoop)
{
    const Profile_Record rhs =
        Checked(kxprofile::Parametric(PROFILE_RECT_HOLLOW, 300, 10, 200, 10, 200, 10, 0, 0, 0));
    // A flat bar 200 x 40: its end seams of 40 mm hold 30 mm and 6 a = 30 mm
    // (EN 1993-1-8 4.5.1(2)), so that every seam of the loop carries.
    const Profile_Record flat = Checked(kxprofile::Parametric(PROFILE_FLAT, 200, 40, 0, 0, 0, 0, 0, 0, 0));
    struct Case {
        const char* name;
        const Profile_Record* profile;
        double a[4];
        int one_throat;
        double W;
    } cases[] = {
        // 2 b h a of the loop around the hollow section, with its thinnest seam.
        {"hollow section all round", &rhs, {6, 0, 0, 0}, 1, 2 * 200 * 300 * 6.0},
        {"hollow section, four throats", &rhs, {8, 6, 7, 5}, 0, 2 * 200 * 300 * 5.0},
        {"hollow section, sides only", &rhs, {0, 6, 6, 0}, 0, 0},
        // The flat bar's loop encloses its own area h t.
        {"flat bar, four seams", &flat, {5, 6, 6, 5}, 0, 2 * 200 * 40 * 5.0},
        {"flat bar, sides only", &flat, {0, 6, 6, 0}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Profile_Weld_Connection c = Connection(*k.profile, 0);
        c.one_throat = k.one_throat;
        for (int slot = 0; slot < 4; ++slot) c.a[slot] = k.a[slot];
        c.skip_construction_check = 1;
        Built b = Build(c);
        EXPECT_NEAR(b.table.W_w_t, k.W, 1e-6);
    }
    // An I welded without its flange ends has no closed loop.
    Profile_Weld_Connection c = Connection(HE400A(), 0);
    for (int slot = 0; slot < 8; ++slot) c.a[slot] = 10;
    EXPECT_EQ(Build(c).table.W_w_t, 0);
}

TEST(ProfileWeldSeams, HalfSymmetryOfIConnections)
{
    struct Case {
        const char* name;
        double M_z, V_y, M_x;   // N mm, N, N mm
        int mode, no_half, a5;
        int symmetric;
    } cases[] = {
        {"N, M_y and V_z only", 0, 0, 0, 0, 0, 10, 1},
        {"small M_z", 9e3, 0, 0, 0, 0, 10, 1},
        {"M_z 0.01 kNm", 1e4, 0, 0, 0, 0, 10, 0},
        {"V_y", 0, 20, 0, 0, 0, 10, 0},
        {"M_x", 0, 0, 2e4, 0, 0, 10, 0},
        {"flange seams split", 0, 0, 0, PROFWELD_SPLIT_PARALLEL_AXIS, 0, 10, 0},
        {"switched off", 0, 0, 0, 0, 1, 10, 0},
        {"unequal throats", 0, 0, 0, 0, 0, 8, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Profile_Weld_Connection c = Connection(HE400A(), 0);
        for (int slot = 0; slot < 8; ++slot) c.a[slot] = 10;
        c.a[5] = k.a5;
        c.a[12] = c.a[13] = 10;
        c.N = -1e6;
        c.M_y = 2e8;
        c.V_z = 3e5;
        c.M_z = k.M_z;
        c.V_y = k.V_y;
        c.M_x = k.M_x;
        c.distribution_mode = k.mode;
        c.no_half_symmetry = k.no_half;
        Built b = Build(c);
        const Profile_Weld_Table& t = b.table;
        EXPECT_EQ(t.half_symmetry, k.symmetric);
        const int partner[PROFWELD_SLOTS] = {-1, -1, -1, -1, -1, 1,  2,  4,  -1, -1,
                                             8,  9,  -1, -1, -1, -1, -1, -1, -1, -1};
        for (int slot = 0; slot < PROFWELD_SLOTS; ++slot)
            EXPECT_EQ(t.seam[slot].mirror_of, k.symmetric ? partner[slot] : -1) << slot;
        if (k.symmetric) {
            EXPECT_EQ(t.M_z, 0);
            EXPECT_EQ(t.V_y, 0);
            EXPECT_EQ(t.M_x, 0);
        } else {
            EXPECT_DOUBLE_EQ(t.M_z, 1e-6 * k.M_z);
            EXPECT_DOUBLE_EQ(t.V_y, 0.001 * k.V_y);
        }
        // The sums stay those of the whole connection.
        EXPECT_EQ(t.seam_count, k.mode == PROFWELD_SPLIT_PARALLEL_AXIS ? 10 : 8);
        EXPECT_DOUBLE_EQ(t.N, -1000);
        EXPECT_DOUBLE_EQ(t.M_y, 200);
    }
}

TEST(ProfileWeldSeams, EndPointsAtTheEdges)
{
    // The back of a channel's web is centred on its height h = 200: a seam
    // longer than h reaches beyond both edges.
    struct Case {
        double l;
        double top, bottom;   // z' of the two points; -1 dropped
    } cases[] = {
        {200.1, 0, 200},     // 0.05 mm beyond: onto the edges
        {200.2, 0, 200},     // exactly 0.1 mm beyond
        {200.4, -1, -1},     // 0.2 mm beyond: dropped
        {150, 25, 175},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.l);
        Profile_Weld_Connection c =
            Connection(Checked(kxprofile::Parametric(PROFILE_C, 200, 8, 75, 11, 0, 0, 0, 0, 0)), 0);
        c.a[2] = 5;
        c.l[2] = k.l;
        c.skip_construction_check = 1;
        Built b = Build(c);
        const Profile_Weld_Seam& s = b.table.seam[2];
        ASSERT_TRUE(s.exists);
        EXPECT_NEAR(s.point_z[0], k.top, 1e-9);
        EXPECT_NEAR(s.point_z[1], k.bottom, 1e-9);
        EXPECT_NEAR(s.z + c.profile.z_s, 100, 1e-9);   // the centre stays
    }
}

// A sharp outline of a profile in its own frame: u across from the reference
// edge, v down from the top edge.
struct Outline {
    std::vector<double> u, v;
    double Perimeter() const
    {
        double p = 0;
        for (size_t i = 0; i < u.size(); ++i) {
            const size_t j = (i + 1) % u.size();
            p += std::hypot(u[j] - u[i], v[j] - v[i]);
        }
        return p;
    }
    // The edge that holds both points, or -1.
    int Edge_Holding(double u0, double v0, double u1, double v1) const
    {
        for (size_t i = 0; i < u.size(); ++i) {
            const size_t j = (i + 1) % u.size();
            if (On(i, j, u0, v0) && On(i, j, u1, v1)) return (int)i;
        }
        return -1;
    }
    bool On(size_t i, size_t j, double pu, double pv) const
    {
        const double du = u[j] - u[i], dv = v[j] - v[i], L = std::hypot(du, dv);
        const double cross = (pu - u[i]) * dv - (pv - v[i]) * du;
        const double along = ((pu - u[i]) * du + (pv - v[i]) * dv) / L;
        return std::fabs(cross / L) < 1e-9 && along > -1e-9 && along < L + 1e-9;
    }
};

TEST(ProfileWeldSeams, WeldAllRoundFollowsTheOutlineOfEveryType)
{
    // Welded profiles without root welds have sharp corners: a weld all round
    // then covers the outline, every seam on one of its edges.
    const double h = 300, tw = 10, b = 200, tf = 16, bu = 160, tfu = 12;
    const double w = b / 2;
    struct Case {
        const char* name;
        int type, mode;
        Profile_Record profile;
        Outline outline;
        int seams;
        double vertical;   // length of the seams in the z class: the vertical faces,
                           // and the tee's web end with them
    } cases[] = {
        // 40 mm wide: its ends hold 30 mm and 6 a (EN 1993-1-8 4.5.1(2)).
        {"flat bar", PROFILE_FLAT, 0, kxprofile::Parametric(PROFILE_FLAT, h, 40, 0, 0, 0, 0, 0, 0, 0),
         {{0, 40, 40, 0}, {0, 0, h, h}}, 4, 2 * h},
        {"hollow section", PROFILE_RECT_HOLLOW, 0,
         kxprofile::Parametric(PROFILE_RECT_HOLLOW, h, tw, b, tf, b, tf, 0, 0, 0),
         {{0, b, b, 0}, {0, 0, h, h}}, 4, 2 * h},
        {"I with unequal flanges", PROFILE_I, 0,
         kxprofile::Parametric(PROFILE_I, h, tw, b, tf, bu, tfu, 0, 0, 0),
         {{w - b / 2, w + b / 2, w + b / 2, w + tw / 2, w + tw / 2, w + bu / 2, w + bu / 2, w - bu / 2,
           w - bu / 2, w - tw / 2, w - tw / 2, w - b / 2},
          {0, 0, tf, tf, h - tfu, h - tfu, h, h, h - tfu, h - tfu, tf, tf}},
         12, 2 * h},
        {"I, outer seams split", PROFILE_I, PROFWELD_SPLIT_PARALLEL_AXIS,
         kxprofile::Parametric(PROFILE_I, h, tw, b, tf, bu, tfu, 0, 0, 0),
         {{w - b / 2, w + b / 2, w + b / 2, w + tw / 2, w + tw / 2, w + bu / 2, w + bu / 2, w - bu / 2,
           w - bu / 2, w - tw / 2, w - tw / 2, w - b / 2},
          {0, 0, tf, tf, h - tfu, h - tfu, h, h, h - tfu, h - tfu, tf, tf}},
         14, 2 * h},
        {"channel", PROFILE_C, 0, kxprofile::Parametric(PROFILE_C, h, tw, b / 2, tf, 0, 0, 0, 0, 0),
         {{0, w, w, tw, tw, w, w, 0}, {0, 0, tf, tf, h - tf, h - tf, h, h}}, 8, 2 * h},
        {"angle", PROFILE_ANGLE, 0, kxprofile::Parametric(PROFILE_ANGLE, h, tw, b, tf, 0, 0, 0, 0, 0),
         {{0, tw, tw, b, b, 0}, {0, 0, h - tf, h - tf, h, h}}, 6, 2 * h},
        {"tee", PROFILE_T, 0, kxprofile::Parametric(PROFILE_T, h, tw, b, tf, 0, 0, 0, 0, 0),
         {{0, b, b, w + tw / 2, w + tw / 2, w - tw / 2, w - tw / 2, 0}, {0, 0, tf, tf, h, h, tf, tf}},
         8, 2 * h + tw},
        {"tee, outer seam split", PROFILE_T, PROFWELD_SPLIT_PARALLEL_AXIS,
         kxprofile::Parametric(PROFILE_T, h, tw, b, tf, 0, 0, 0, 0, 0),
         {{0, b, b, w + tw / 2, w + tw / 2, w - tw / 2, w - tw / 2, 0}, {0, 0, tf, tf, h, h, tf, tf}},
         9, 2 * h + tw},
        {"Z", PROFILE_Z, 0, kxprofile::Parametric(PROFILE_Z, h, tw, b, tf, 0, 0, 0, 0, 0),
         {{0, (b + tw) / 2, (b + tw) / 2, b, b, (b - tw) / 2, (b - tw) / 2, 0},
          {0, 0, h - tf, h - tf, h, h, tf, tf}},
         8, 2 * h},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        Profile_Weld_Connection c = Connection(Checked(k.profile), 5);
        c.distribution_mode = k.mode;
        c.number[12] = 13;
        c.number[13] = 14;
        c.skip_construction_check = 1;
        Built b = Build(c);
        ASSERT_EQ(b.result, 0);
        const Profile_Weld_Table& t = b.table;
        EXPECT_EQ(t.seam_count, k.seams);
        EXPECT_NEAR(t.l_w, k.outline.Perimeter(), 1e-9);
        EXPECT_NEAR(t.A_w_z, 5 * k.vertical, 1e-9);
        EXPECT_NEAR(t.A_w_y, t.A_w - 5 * k.vertical, 1e-9);
        std::vector<int> edges;
        for (int slot : Existing_Slots(t)) {
            const Profile_Weld_Seam& s = t.seam[slot];
            const double y_s = c.profile.y_s;
            const int edge = k.outline.Edge_Holding(-s.point_y[0] - y_s, s.point_z[0],
                                                    -s.point_y[1] - y_s, s.point_z[1]);
            EXPECT_GE(edge, 0) << "slot " << slot << " (" << s.point_y[0] << ", " << s.point_z[0]
                               << ") - (" << s.point_y[1] << ", " << s.point_z[1] << ")";
            EXPECT_NEAR(std::hypot(s.point_y[1] - s.point_y[0], s.point_z[1] - s.point_z[0]), s.l, 1e-9);
            EXPECT_NEAR(s.z, (s.point_z[0] + s.point_z[1]) / 2 - c.profile.z_s, 1e-9);
        }
    }
}

TEST(ProfileWeldSeams, SeamsOfRolledProfilesEndAtTheFillets)
{
    // (u, v) of both ends in the profile's frame: u across from the reference
    // edge, v down from the top edge.
    struct Seam {
        int slot;
        double u0, v0, u1, v1;
    };
    struct Case {
        const char* name;
        Profile_Record profile;
        std::vector<Seam> seams;
    } cases[] = {
        // Channel 200 x 75, web 8.5, flanges 11.5, root radius 11.5, toe radius 6:
        // the clear outstand runs from 8.5 + 11.5 = 20 to 75 - 6 = 69, the clear
        // web between the root fillets from 23 to 177, the flange ends over
        // the flange thickness less the toe radius.
        {"channel",
         kxprofile::Parametric(PROFILE_C, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5, 6),
         {{0, 0, 0, 75, 0},
          {1, 20, 11.5, 69, 11.5},
          {8, 75, 0, 75, 5.5},
          {2, 0, 0, 0, 200},
          {6, 8.5, 23, 8.5, 177},
          {3, 0, 200, 75, 200},
          {4, 20, 188.5, 69, 188.5},
          {9, 75, 194.5, 75, 200}}},
        // Angle 100 x 100 x 10, root radius 12, toe radius 6.
        {"angle",
         kxprofile::Parametric(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12, 6),
         {{2, 0, 0, 0, 100},
          {6, 10, 6, 10, 78},
          {0, 0, 100, 100, 100},
          {1, 22, 90, 94, 90},
          {8, 100, 96, 100, 100},
          {9, 0, 0, 4, 0}}},
    };
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        Profile_Weld_Connection c = Connection(Checked(k.profile), 4);
        c.skip_construction_check = 1;
        c.skip_length_check = 1;
        Built b = Build(c);
        EXPECT_EQ(b.table.seam_count, (int)k.seams.size());
        const double y_s = c.profile.y_s;
        for (const Seam& e : k.seams) {
            SCOPED_TRACE(e.slot);
            const Profile_Weld_Seam& s = b.table.seam[e.slot];
            ASSERT_TRUE(s.exists);
            double u[2], v[2];
            for (int j = 0; j < 2; ++j) {
                u[j] = -s.point_y[j] - y_s;
                v[j] = s.point_z[j];
            }
            const int swap = std::fabs(u[0] - e.u0) + std::fabs(v[0] - e.v0) > 1e-6;
            EXPECT_NEAR(u[swap], e.u0, 1e-9);
            EXPECT_NEAR(v[swap], e.v0, 1e-9);
            EXPECT_NEAR(u[1 - swap], e.u1, 1e-9);
            EXPECT_NEAR(v[1 - swap], e.v1, 1e-9);
        }
    }
}

TEST(ProfileWeldSeams, ThroughWeldedSeams)
{
    // A flat bar welded through all round keeps the seams along its longer side.
    struct Case {
        double h, t;
        std::vector<int> slots;
    } cases[] = {
        {200, 20, {1, 2}},
        {20, 200, {0, 3}},
        {50, 50, {1, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.h);
        Profile_Weld_Connection c =
            Connection(Checked(kxprofile::Parametric(PROFILE_FLAT, k.h, k.t, 0, 0, 0, 0, 0, 0, 0)), 10);
        c.weld_kind = WELD_BUTT;
        c.full_penetration = 1;
        EXPECT_EQ(Existing_Slots(Build(c).table), k.slots);
    }
    // In the line task a butt weld through the flanges lies at their mid-thickness.
    Profile_Weld_Connection c = Connection(HE400A(), 10);
    c.weld_kind = WELD_BUTT;
    c.full_penetration = 1;
    c.task = -1;
    Built b = Build(c);
    EXPECT_NEAR(b.table.seam[0].z, 9.5 - 195, 1e-9);
    EXPECT_NEAR(b.table.seam[3].z, 195 - 9.5, 1e-9);
    EXPECT_NEAR(b.table.seam[1].z, 19 - 195, 1e-9);
    // Seams along y have their own I_y there: l a^3 / 12.
    EXPECT_NEAR(b.table.seam[0].I_y_own, 300 * 1000.0 / 12, 1e-9);
    EXPECT_STREQ(b.table.label, "Linie");
}

// The construction rules of every seam fill the record of the stage without
// a print list; the pending EN 1993-1-8 condition is left to the stage with
// its print list. A top flange seam with a = 3 mm holds the minimum throat
// of 3 mm (EN 1993-1-8 4.5.2(2); below it the connection is not verified,
// ThroatBelowItsMinimumLeavesTheConnectionUnverified); a web
// face seam of 25 mm is shorter than 30 mm and 6 a = 30 mm (EN 1993-1-8
// 4.5.1): it carries no load and drops out.
TEST(ProfileWeldSeams, RulesRecordOfEverySeamWithoutAPrintList)
{
    const int annex = NAD_Get_EC3()->number;
    NAD_Get_EC3()->number = 0;
    Set_EC3_1_8_Condition(0);
    Profile_Weld_Connection c = Connection(HE400A(), 0);
    c.deduct_end_craters = 0;
    c.a[0] = 3;
    c.a[2] = 5;
    c.l[2] = 25;
    Profile_Weld_Table table;
    Profile_Weld_Prepare(&c, &table);
    Profile_Weld_Seams_Result r;
    EXPECT_EQ(Profile_Weld_Build_Seams_of(&c, &table, &r), 0);
    EXPECT_EQ(r.laid_out, 1);
    ASSERT_EQ(r.count, 2);
    EXPECT_EQ(std::string(r.seam[0].label), "Naht " + std::to_string(table.seam[0].number) + ": ");
    EXPECT_EQ(r.seam[0].rules, 1);
    EXPECT_EQ(r.seam[0].limits.general_min, 1);
    EXPECT_EQ(r.seam[0].limits.general_min_fails, 0);
    EXPECT_EQ(r.seam[0].limits.refused, 0);
    EXPECT_EQ(r.seam[0].length_rule, 1);
    EXPECT_EQ(r.seam[0].length.too_short, 0);   // 300 mm
    EXPECT_EQ(r.seam[1].length.too_short, 1);   // 25 mm < 30 mm
    EXPECT_EQ(r.seam[1].length.below_6a, 1);    // 25 mm < 6 a = 30 mm
    EXPECT_EQ(r.condition, 0);
    EXPECT_EQ(r.failed, 0);
    EXPECT_EQ(table.seam_count, 1);
    EXPECT_EQ(table.seam[2].exists, 0);
    FILE* scratch = tmpfile();
    ASSERT_NE(scratch, nullptr);
    EXPECT_EQ(Oli_Line_EC3_1_8_Condition(scratch), 0);   // the computation sets nothing
    Profile_Weld_Table again;
    Profile_Weld_Prepare(&c, &again);
    EXPECT_EQ(Profile_Weld_Build_Seams(&c, &again, nullptr, 0, 0), 0);
    // A throat below its minimum is refused, not left as a pending condition.
    EXPECT_EQ(Oli_Line_EC3_1_8_Condition(scratch), 0);
    Para_EndText(scratch);
    fclose(scratch);
    NAD_Get_EC3()->number = annex;
}

// The end plate of a profile weld lies within the scope of EN 1993-1-8
// 4.1(1), t >= 4 mm, or no seam on it is verified: plates of 2.5 mm and less
// were never checked ("Nachweis erbracht" on a 0.5 mm plate), and skipping
// the construction check skipped the scope too. 4 mm passes.
TEST(ProfileWeldSeams, EndPlateOutsideTheScopeFailsEverySeam)
{
    const struct {
        double t_p;
        int    skip_construction, out_of_scope;
    } rows[] = {{0.5, 0, 1}, {2, 0, 1}, {3.9, 0, 1}, {2, 1, 1}, {4, 0, 0}, {4, 1, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "t_p " << r.t_p << ", construction check skipped " << r.skip_construction);
        Profile_Weld_Connection c = Connection(HE400A(), 8);
        c.plate.t = r.t_p;
        c.skip_construction_check = r.skip_construction;
        Profile_Weld_Table table;
        Profile_Weld_Prepare(&c, &table);
        Profile_Weld_Seams_Result result;
        EXPECT_EQ(Profile_Weld_Build_Seams_of(&c, &table, &result), r.out_of_scope);
        EXPECT_EQ(result.out_of_scope, r.out_of_scope);
        if (r.out_of_scope) {
            EXPECT_EQ(result.seam[0].limits.plate_fails[0], 1);
        }
    }
}

// The conditions of a fillet weld's resistance hold for every seam, also
// where the construction check is left out: fusion faces at 60° to 120°
// (EN 1993-1-8 4.3.2.1: below a partial-penetration butt weld, above a
// resistance by testing) and a throat of at least 3 mm (4.5.2(2); skipping
// the construction check skipped it). A seam that breaks one leaves the
// connection not verified (out_of_scope), where it was verified as a fillet
// weld.
TEST(ProfileWeldSeams, FilletSeamOutsideItsAnglesOrBelowItsThroatIsNotVerified)
{
    const int annex = NAD_Get_EC3()->number;
    NAD_Get_EC3()->number = 0;
    const struct {
        double a, angle;
        int    skip_construction, out_of_scope, outside;
    } rows[] = {
        {8, 90, 0, 0, 0},   {8, 60, 0, 0, 0},  {8, 120, 1, 0, 0},  {8, 59, 0, 1, 1},  {8, 45, 1, 1, 1},
        {8, 121, 0, 1, 2},  {8, 170, 1, 1, 2}, {2.9, 90, 0, 1, 0}, {3, 90, 0, 0, 0},
        {2.9, 90, 1, 1, 0}, {3, 90, 1, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "a " << r.a << ", angle " << r.angle << ", construction check skipped "
                                          << r.skip_construction);
        Profile_Weld_Connection c = Connection(HE400A(), r.a);
        c.opening_angle = r.angle;
        c.skip_construction_check = r.skip_construction;
        Profile_Weld_Table table;
        Profile_Weld_Prepare(&c, &table);
        Profile_Weld_Seams_Result result;
        EXPECT_EQ(Profile_Weld_Build_Seams_of(&c, &table, &result), r.out_of_scope);
        EXPECT_EQ(result.out_of_scope, r.out_of_scope);
        EXPECT_EQ(result.seam[0].limits.angle_outside, r.outside);
    }
    NAD_Get_EC3()->number = annex;
}

}  // namespace

// A record that numbers no seam (one read from a file that leaves the numbers
// out) shows the default layout's numbers; the split halves of the outer
// flange seams follow as 13 and 14, and a ring is seam 1. Given numbers stay.
TEST(ProfileWeldSeams, SeamsWithoutNumbersTakeTheLayoutNumbers)
{
    Profile_Weld_Connection c = Connection(HE400A(), 10);
    for (int& n : c.number) n = 0;
    c.distribution_mode = PROFWELD_SPLIT_PARALLEL_AXIS;
    c.number[2] = 40;
    Built b = Build(c);
    ASSERT_EQ(b.result, 0);
    const int expected[14] = {1, 2, 40, 8, 6, 3, 5, 7, 9, 11, 10, 12, 13, 14};
    for (int slot = 0; slot < 14; ++slot) {
        ASSERT_TRUE(b.table.seam[slot].exists) << slot;
        EXPECT_EQ(b.table.seam[slot].number, expected[slot]) << slot;
    }

    Profile_Weld_Connection ring =
        Connection(Checked(kxprofile::Parametric(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0, 0)), 5);
    ring.number[0] = 0;
    Built r = Build(ring);
    ASSERT_TRUE(r.table.seam[0].exists);
    EXPECT_EQ(r.table.seam[0].number, 1);
}

// The distribution and the point checks visit the existing seams by their
// numbers; a seam of a hand-filled table without a number comes last, in slot
// order, and a seam that does not exist is not visited.
TEST(ProfileWeldSeams, SeamOrderFollowsTheNumbers)
{
    Profile_Weld_Connection c = Connection(HE400A(), 10);
    Built b = Build(c);
    ASSERT_EQ(b.result, 0);
    b.table.seam[3].number = 0;
    b.table.seam[0].number = 0;
    b.table.seam[11].exists = 0;
    int order[PROFWELD_SLOTS];
    const int n = Profile_Weld_Seam_Order(&b.table, order);
    // Numbers of the layout: slot 1: 2, 5: 3, 2: 4, 6: 5, 4: 6, 7: 7, 8: 9,
    // 10: 10, 9: 11 (slot 11, number 12, dropped).
    const std::vector<int> expected = {1, 5, 2, 6, 4, 7, 8, 10, 9, 0, 3};
    EXPECT_EQ(std::vector<int>(order, order + n), expected);
}
