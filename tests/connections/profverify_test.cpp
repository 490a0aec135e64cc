// The end-point stages of the profile weld verification on seam tables
// filled by hand: the stresses on the throat by the directional method
// (theta = half the opening angle, 0 for a full-penetration butt weld; an
// inclined seam by the worse of theta and 90° - theta) and
// the simplified method against the strengths of S235 computed here, the
// contact share, the shear of every seam class in the three distribution
// modes, the torsional stress of the closed weld ring, the ring's line
// section, the line task, the decisive point and one seam with given values.
#include "connections/profverify.h"

#include "connections/weldrec.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "profile/gammam.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;
// S235 with gamma_M2 = 1.25: f_1w,d = f_u/(beta_w gamma_M2), f_2w,d = 0.9 f_u/gamma_M2,
// f_vw,d = f_1w,d/sqrt(3).
const double F_1 = 360.0 / (0.8 * 1.25);
const double F_2 = 0.9 * 360.0 / 1.25;
const double F_VW = F_1 / std::sqrt(3.0);

struct Point {
    double y, z_prime, sigma, tau_y, tau_z;
};

class ProfVerify : public kxtest::StreamTest {
protected:
    Profile_Weld_Connection c{};
    Profile_Weld_Table table{};

    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Para_Reset();
        Profile_Clear(&c.profile);
        c.profile.type = PROFILE_I;
        c.profile.h = 200;
        c.profile.z_s = 100;
        Material_Init(&c.profile.material);
        Plate_Init(&c.plate);
        Material_Init(&c.plate.material);
        c.plate.t = 20;
        c.gamma_M2 = 1.25;
        c.opening_angle = 90;
        c.task = 1;
        c.directional_method = 1;
        Clear_Table();
    }
    void Clear_Table()
    {
        table = Profile_Weld_Table{};
        table.label = "Naht";
        for (auto& seam : table.seam) {
            seam.mirror_of = -1;
            for (double& z : seam.point_z) z = -1;
        }
    }
    void TearDown() override
    {
        // A check that printed leaves its paragraph block open: ended here, so
        // that the writer's table of open blocks does not fill up over the
        // cases and repeats of the suite.
        Para_EndText(stream);
        Profile_Clear(&c.profile);
        kxtest::StreamTest::TearDown();
    }
    // A seam with its class as the seam stage gives it.
    void Add_Seam(int slot, int number, std::initializer_list<Point> points, double a = 5, double t = 10)
    {
        Profile_Weld_Seam& s = table.seam[slot];
        const int type = c.profile.type;
        s.z_class = type == PROFILE_ROUND || type == PROFILE_TUBE || slot == 2 || slot == 6 || slot == 8 ||
                    slot == 10 || slot == 11 || (slot == 9 && type != PROFILE_ANGLE) ||
                    (slot == 1 && (type == PROFILE_FLAT || type == PROFILE_RECT_HOLLOW));
        s.number = number;
        s.exists = 1;
        s.a = a;
        s.t = t;
        int j = 0;
        for (const Point& p : points) {
            s.point_y[j] = p.y;
            s.point_z[j] = p.z_prime;
            s.sigma[j] = p.sigma;
            s.tau_y[j] = p.tau_y;
            s.tau_z[j] = p.tau_z;
            ++j;
        }
    }
    int Verify(int level = 0) { return Profile_Weld_Verify_Points(&c, &table, level ? stream : nullptr, level); }
};

// sigma_perp = sigma cos(theta) - tau_q sin(theta), tau_perp = tau_q cos(theta)
// + sigma sin(theta), tau_par = tau_l; tau_q is tau_z on a seam of the y class
// and tau_y on one of the z class.
struct Throat_Case {
    const char* name;
    int kind, full_penetration, slot;
    double sigma, tau_y, tau_z;
    double sigma_perp, tau_perp, tau_par;
};

TEST_F(ProfVerify, DirectionalMethodResolvesTheStressesOnTheThroat)
{
    const double r = std::sqrt(0.5);
    const Throat_Case cases[] = {
        {"sigma alone at 45 deg", WELD_FILLET, 0, 0, 100, 0, 0, 100 * r, 100 * r, 0},
        {"across shear of the y class", WELD_FILLET, 0, 0, 0, 30, 50, -50 * r, 50 * r, 30},
        {"across shear of the z class", WELD_FILLET, 0, 2, 0, 40, 30, -40 * r, 40 * r, 30},
        {"both on the web end of a flange", WELD_FILLET, 0, 8, 60, 20, 10, (60 - 20) * r, (20 + 60) * r, 10},
        {"full-penetration butt weld at 0 deg", WELD_BUTT, 1, 0, 100, 0, 50, 100, 50, 0},
    };
    for (const Throat_Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.weld_kind = k.kind;
        c.full_penetration = k.full_penetration;
        c.utilisation = 0;
        Clear_Table();
        Add_Seam(k.slot, 1, {{0, 0, k.sigma, k.tau_y, k.tau_z}}, 5, 20);
        ASSERT_EQ(Verify(), 0);
        EXPECT_NEAR(c.decisive[0], k.sigma_perp, 1e-9);
        EXPECT_NEAR(c.decisive[1], k.tau_perp, 1e-9);
        EXPECT_NEAR(c.decisive[2], k.tau_par, 1e-9);
        EXPECT_NEAR(c.decisive[7], k.sigma, 1e-9);
        EXPECT_NEAR(c.decisive[8], k.tau_y, 1e-9);
        EXPECT_NEAR(c.decisive[9], k.tau_z, 1e-9);
    }
}

// A profile weld's fillet without angle (below 0.1°, also -0 and the least
// number a file holds) is a T-joint at 90°: its points are resolved at θ = 45°
// as the scope takes them (EN 1993-1-8 4.3.2.1, 60° to 120°), not at θ = 0,
// which gave σ⊥ = σ, τ⊥ = 0 and passed a point failing at 90°. A point with
// σ = 180 N/mm² alone: 4.5.3.2(6) at 90°, σ⊥ = τ⊥ = σ/√2 = 127.28 N/mm²,
// σ_1 = (σ⊥² + 3 τ⊥²)^½ = √2 σ = 254.56 N/mm² against f_1w,d =
// f_u/(β_w γ_M2) = 360/(0.8·1.25) = 360 N/mm² (S235): U = 0.7071; a point with
// σ = 258.6 N/mm² fails at U = 1.0159 (it passed at 0.718).
TEST_F(ProfVerify, FilletWithoutAngleIsResolvedAtNinetyDegrees)
{
    const double r = std::sqrt(0.5);
    for (double sigma : {180.0, 258.6})
        for (double angle : {90.0, 0.0, -0.0, 0.05, 1e-320}) {
            SCOPED_TRACE(::testing::Message() << "sigma " << sigma << ", angle " << angle);
            c.opening_angle = angle;
            c.utilisation = 0;
            Clear_Table();
            Add_Seam(0, 1, {{0, 0, sigma, 0, 0}}, 5, 20);
            const double u = std::sqrt(2.0) * sigma / F_1;
            EXPECT_EQ(Verify(), 0);
            EXPECT_NEAR(c.decisive[0], sigma * r, 1e-9);
            EXPECT_NEAR(c.decisive[1], sigma * r, 1e-9);
            EXPECT_NEAR(c.utilisation, u, 1e-9);
            EXPECT_EQ(c.utilisation > 1.0, sigma > 200);
        }
}

TEST_F(ProfVerify, UtilisationOfOnePointAgainstTheStrengthsOfS235)
{
    // sigma = 100 at 45 deg: sigma_1 = sqrt(4) 70.71 = 141.42 against f_1w,d; the
    // simplified method: sigma_w,Ed = 100 against f_vw,d, F_w,Ed = 100 a.
    Add_Seam(0, 1, {{0, 0, 100, 0, 0}});
    ASSERT_EQ(Verify(), 0);
    EXPECT_NEAR(c.utilisation, std::sqrt(2.0) * 100 / F_1, 1e-6);
    EXPECT_NEAR(c.decisive[3], std::sqrt(2.0) * 100, 1e-6);
    EXPECT_NEAR(c.decisive[4], F_1, 1e-6);
    EXPECT_NEAR(c.decisive[5], 100 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(c.decisive[6], F_2, 1e-6);

    c.directional_method = 0;
    c.utilisation = 0;
    ASSERT_EQ(Verify(), 0);
    EXPECT_NEAR(c.utilisation, 100 / F_VW, 1e-6);
    EXPECT_NEAR(c.decisive[10], 100 * 5 * 1000.0, 1e-6);   // N/m
    EXPECT_NEAR(c.decisive[11], F_VW * 5 * 1000.0, 1e-6);
    EXPECT_EQ(c.decisive[0], 0.0);
}

// The end plate and the profile are the parts joined: the weaker is the one
// of the smaller f_u/β_w (EN 1993-1-8 4.5.3.2(6), 4.5.3.3), whichever it is.
// With equal f_u the end plate's β_w was taken: a profile of β_w 1.0 on an
// end plate of 0.8 was rated 0.8 of its utilisation. σ = 100 N/mm² at 45°:
// σ_1 = √2·100 = 141.42 N/mm² against f_1w,d = 360/(1.0·1.25) = 288 N/mm²;
// the simplified method σ_w = 100 against f_vw,d = 288/√3 = 166.28 N/mm².
TEST_F(ProfVerify, WeakerPartIsTheSmallerStrengthOverCorrelationFactor)
{
    auto user_steel = [](Material_Record* m, double beta_w) {
        Material_Init(m);
        m->user_defined = 1;
        m->f_y1 = m->f_y2 = m->f_y3 = 235;
        m->f_u1 = m->f_u2 = m->f_u3 = 360;
        m->beta_w = beta_w;
    };
    for (int directional : {1, 0})
        for (int profile_weaker : {1, 0}) {
            SCOPED_TRACE(::testing::Message() << (directional ? "directional" : "simplified") << ", beta_w 1.0 of the "
                                              << (profile_weaker ? "profile" : "end plate"));
            user_steel(&c.profile.material, profile_weaker ? 1.0 : 0.8);
            user_steel(&c.plate.material, profile_weaker ? 0.8 : 1.0);
            c.directional_method = directional;
            c.utilisation = 0;
            Clear_Table();
            Add_Seam(0, 1, {{0, 0, 100, 0, 0}});
            ASSERT_EQ(Verify(), 0);
            const double f_1 = 360 / (1.0 * 1.25);
            EXPECT_NEAR(c.utilisation, directional ? std::sqrt(2.0) * 100 / f_1 : 100 / (f_1 / std::sqrt(3.0)), 1e-9);
        }
}

TEST_F(ProfVerify, LargerOfTwoPointsDecidesAndIsReported)
{
    c.directional_method = 0;
    Add_Seam(0, 1, {{0, 0, 0.8 * F_VW, 0, 0}, {0, 0, 0.3 * F_VW, 0, 0}});
    Add_Seam(2, 4, {{0, 50, 0, 0, 0}, {0, 150, 0.95 * F_VW, 0, 0}});
    ASSERT_EQ(Verify(1), 0);
    EXPECT_NEAR(c.utilisation, 0.95, 1e-9);
    EXPECT_NEAR(c.decisive[7], 0.95 * F_VW, 1e-9);
    EXPECT_NEAR(c.seam_utilisation[0], 0.8, 1e-9);
    EXPECT_NEAR(c.seam_utilisation[2], 0.95, 1e-9);
    const std::string text = Written();
    EXPECT_NE(text.find("Naht 4, ╬tPkt. 1: "), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("U╬\\w╬r = 0.950  <  1  ") + Oli_Mark_Ok()), std::string::npos) << text;
    EXPECT_EQ(text.find("Pkt. 0: ╬t╠╬\\w,x╬r = 0.00"), std::string::npos) << "an unstressed point is not checked";
}

TEST_F(ProfVerify, PointWithoutStrengthFailsForGood)
{
    c.gamma_M2 = 0;   // no strength can be formed
    Add_Seam(0, 1, {{0, 0, 100, 0, 0}});
    Add_Seam(2, 4, {{0, 50, 10, 0, 0}});
    EXPECT_EQ(Verify(1), 1);
    EXPECT_EQ(c.utilisation, -1.0);
    EXPECT_EQ(c.seam_utilisation[0], -1.0);
    const std::string text = Written();
    EXPECT_NE(text.find(std::string("╬t") + Oli_Red_Begin() + "nicht ok" OLI_NO_BREAK_SPACE "!!"), std::string::npos) << text;
    EXPECT_EQ(text.find("Max:"), std::string::npos);
}

// A point whose weld strength vanishes under a huge gamma_M2 is not checked:
// the connection is not verified (utilisation -1, "nicht geführt"). sigma =
// 100 N/mm² at 45 deg: sigma_1 = 141.42 N/mm² (EN 1993-1-8 4.5.3.2 (4.1))
// against f_u/(beta_w gamma_M2) = 360/(0.8 gamma_M2); sigma_w,Ed = 100 N/mm²
// (4.5.3.3) against f_u/(sqrt(3) beta_w gamma_M2). At 1e10 both strengths lie
// below 0.001 N/mm².
TEST_F(ProfVerify, PointWhoseStrengthVanishesIsNotChecked)
{
    struct {
        int    directional;
        double gamma_M2;
        double U;   // -1 not checked
    } rows[] = {
        {1, 1.25, std::sqrt(2.0) * 100 / (360 / (0.8 * 1.25))},
        {1, 1e3, std::sqrt(2.0) * 100 / (360 / (0.8 * 1e3))},
        {1, 1e10, -1},
        {0, 1.25, 100 / (360 / (std::sqrt(3.0) * 0.8 * 1.25))},
        {0, 1e10, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "directional " << r.directional << ", gamma_M2 " << r.gamma_M2);
        c.directional_method = r.directional;
        c.gamma_M2 = r.gamma_M2;
        c.utilisation = 0;
        c.unchecked = 0;
        Clear_Table();
        Add_Seam(0, 1, {{0, 0, 100, 0, 0}});
        Para_EndText(stream);
        Load("");   // a fresh list for each row
        Para_Reset();
        const int failed = Verify(2);
        Para_EndText(stream);
        const std::string text = Written();
        EXPECT_EQ(c.unchecked, r.U < 0 ? 1 : 0);
        if (r.U < 0) {
            EXPECT_EQ(failed, 1);
            EXPECT_EQ(c.utilisation, -1.0);
            EXPECT_NE(text.find("= 0  ê  Nachweis wird nicht geführt"), std::string::npos) << text;
        } else {
            EXPECT_EQ(failed, 0);
            EXPECT_NEAR(c.utilisation, r.U, 1e-6 * r.U);
            EXPECT_EQ(text.find("nicht geführt"), std::string::npos) << text;
        }
    }
}

TEST_F(ProfVerify, ContactCarriesItsShareOfCompressionOnly)
{
    c.contact_share = 0.75;
    Add_Seam(0, 1, {{0, 0, -80, 0, 0}, {0, 0, 80, 0, 0}});
    Profile_Weld_End_Point_Stresses(&c, &table, stream, 2, 0);
    EXPECT_NEAR(table.seam[0].sigma[0], -20, 1e-9);
    EXPECT_EQ(table.seam[0].contact[0], 1);
    EXPECT_NEAR(table.seam[0].sigma[1], 80, 1e-9);
    EXPECT_EQ(table.seam[0].contact[1], 0);
    const std::string text = Written();
    EXPECT_NE(text.find("= -20.00 N/mm²   (Druckkontakt)\n"), std::string::npos) << text;
}

TEST_F(ProfVerify, ContactShareIsCutToThreeQuarters)
{
    c.contact_share = 0.9;
    Print_Profile_Weld_Verification(&c, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(c.contact_share, 0.75);
}

// Shear of the seams: in mode 0 every seam of a class, the end seams
// included, takes the conventional stress of its class; in modes 1 and 2
// every seam keeps the shear of the distribution.
TEST_F(ProfVerify, ShearOfEverySeamClassByMode)
{
    struct Case {
        int type, slot, z_class;
    };
    const Case cases[] = {
        {PROFILE_I, 0, 0}, {PROFILE_I, 1, 0}, {PROFILE_I, 2, 1}, {PROFILE_I, 4, 0},
        {PROFILE_I, 8, 1}, {PROFILE_I, 9, 1}, {PROFILE_I, 11, 1}, {PROFILE_I, 12, 0},
        {PROFILE_T, 9, 1}, {PROFILE_ANGLE, 9, 0}, {PROFILE_ANGLE, 8, 1},
        {PROFILE_FLAT, 1, 1}, {PROFILE_RECT_HOLLOW, 1, 1}, {PROFILE_RECT_HOLLOW, 3, 0},
    };
    for (const Case& k : cases) {
        for (int mode = 0; mode <= 2; ++mode) {
            SCOPED_TRACE(testing::Message() << "type " << k.type << " slot " << k.slot << " mode " << mode);
            c.profile.type = k.type;
            c.distribution_mode = mode;
            Clear_Table();
            table.tau_y_conv = 7;
            table.tau_z_conv = 11;
            Add_Seam(k.slot, 1, {{0, 0, 0, 3, 5}});
            ASSERT_EQ(table.seam[k.slot].z_class, k.z_class);
            Profile_Weld_End_Point_Stresses(&c, &table, nullptr, 0, 0);
            const double want_y = mode ? 3 : (k.z_class ? 0 : 7);
            const double want_z = mode ? 5 : (k.z_class ? 11 : 0);
            EXPECT_EQ(table.seam[k.slot].tau_y[0], want_y);
            EXPECT_EQ(table.seam[k.slot].tau_z[0], want_z);
        }
    }
}

// tau_T: the rectangle's shear flow +y on top, -y at the bottom,
// +z and -z on the sides; every other type adds |tau_T| to the shear along
// the seam in that shear's sense.
TEST_F(ProfVerify, TorsionalStressIsAddedToTheShear)
{
    struct Case {
        int type, slot, mode;
        double tau_y, tau_z, want_y, want_z;
    };
    const double T = 10;
    const Case cases[] = {
        {PROFILE_RECT_HOLLOW, 0, 1, 2, 0, 2 + T, 0},  {PROFILE_RECT_HOLLOW, 3, 1, 2, 0, 2 - T, 0},
        {PROFILE_RECT_HOLLOW, 1, 1, 0, 2, 0, 2 + T},  {PROFILE_RECT_HOLLOW, 2, 1, 0, 2, 0, 2 - T},
        {PROFILE_I, 0, 1, -3, 4, -3 - T, 4},          {PROFILE_I, 0, 1, 0, 4, T, 4},
        {PROFILE_I, 2, 1, 3, -4, 3, -4 - T},          {PROFILE_I, 8, 0, 0, 0, 0, T},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << " slot " << k.slot);
        c.profile.type = k.type;
        c.distribution_mode = k.mode;
        Clear_Table();
        table.tau_T = T;
        Add_Seam(k.slot, 1, {{0, 0, 0, k.tau_y, k.tau_z}});
        Profile_Weld_End_Point_Stresses(&c, &table, nullptr, 0, 0);
        EXPECT_NEAR(table.seam[k.slot].tau_y[0], k.want_y, 1e-12);
        EXPECT_NEAR(table.seam[k.slot].tau_z[0], k.want_z, 1e-12);
    }
}

// A tube of R = 100 mm, a = 5 mm: the shear V/(pi R a) where the wall runs
// parallel to V, nothing where it runs across, plus M_x/(2 pi R^2 a).
// Every point of a seam is checked as a weld joint that keeps the scope of
// EN 1993-1-8 4.1 (no option of the joint lifts it): the walls of a hollow
// section from 2.5 mm (4.1(2)), every other part from 4 mm (4.1(1)). A tube's
// 3 mm wall is verified, a 2.4 mm wall and an I's 3 mm web are not; U of the
// verified point (directional method, σ = 50 N/mm² across the throat at 45°):
// (σ⊥² + 3 τ⊥²)^½ = (1250 + 3·1250)^½ = 70.71 against 360 N/mm².
TEST_F(ProfVerify, PointsOfAHollowSectionsWallsFromTwoAndAHalfMillimetres)
{
    const struct {
        int    type;
        double t;
        int    failed;
    } rows[] = {{PROFILE_TUBE, 3, 0}, {PROFILE_TUBE, 2.5, 0}, {PROFILE_TUBE, 2.4, 1}, {PROFILE_I, 3, 1}, {PROFILE_I, 4, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << r.type << ", t " << r.t);
        c.profile.type = r.type;
        Clear_Table();
        Add_Seam(0, 1, {{0, 0, 50, 0, 0}}, 3, r.t);
        if (r.type == PROFILE_TUBE) table.seam[0].direction = PROFWELD_RING;
        c.utilisation = 0;
        EXPECT_EQ(Verify(), r.failed);
        if (!r.failed) {
            EXPECT_NEAR(c.utilisation, std::sqrt(4 * 1250.0) / 360, 1e-6);
        }
    }
}

TEST_F(ProfVerify, RingShearAndTorsion)
{
    c.profile.type = PROFILE_TUBE;
    const double R = 100, a = 5;
    table.tau_y_conv = 3;
    table.tau_z_conv = 4;
    const double t = 1e6 / (2 * PI * R * R * a);
    table.tau_T = t;
    Add_Seam(0, 1, {{0, 0, -4.37, 0, 0}, {0, 200, 8.37, 0, 0}, {-R, 100, 2, 0, 0}, {R, 100, 2, 0, 0}}, a);
    table.seam[0].direction = PROFWELD_RING;
    Profile_Weld_End_Point_Stresses(&c, &table, stream, 2, 1);
    const Profile_Weld_Seam& s = table.seam[0];
    EXPECT_NEAR(s.tau_z[0], 3 + t, 1e-9);
    EXPECT_NEAR(s.tau_z[1], -3 + t, 1e-9);
    EXPECT_NEAR(s.tau_z[2], -4 + t, 1e-9);
    EXPECT_NEAR(s.tau_z[3], 4 + t, 1e-9);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(s.tau_y[j], 0.0);
    const std::string text = Written();
    EXPECT_NE(text.find("Maximale Spannungen im Linienquerschnitt"), std::string::npos);
    EXPECT_NE(text.find("Í╬\\w,Vt╬r = 3.00 N/mm² ╬tÍ╬\\w,T╬r = 3.18 N/mm² ╬tê  Í╬\\w,t+T╬r = 6.18 N/mm²"),
              std::string::npos)
        << text;
}

TEST_F(ProfVerify, LineTaskStoresTheExtremesOfEverySlot)
{
    c.task = -1;
    Add_Seam(0, 1, {{0, 0, 30, -2, 0}, {0, 0, -50, -1, 0}});
    Add_Seam(2, 4, {{0, 50, 0, 0, 0}});
    Profile_Weld_Store_Line_Stresses(&c, &table);
    EXPECT_EQ(c.line_stress[0][0], 30);
    EXPECT_EQ(c.line_stress[1][0], -50);
    EXPECT_EQ(c.line_stress[2][0], -1);
    EXPECT_EQ(c.line_stress[3][0], 0);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c.line_stress[k][2], 0.0) << "a slot without stress";
}

TEST_F(ProfVerify, OneSeamWithGivenStress)
{
    c.directional_method = 0;
    Material_Record steel;
    Material_Init(&steel);
    EXPECT_EQ(Verify_Profile_Weld_Seam(&c, 5, 10, 100, &steel, nullptr, 0), 0);
    EXPECT_NEAR(c.utilisation, 100 / F_VW, 1e-6);
    EXPECT_EQ(Verify_Profile_Weld_Seam(&c, 5, 10, 10, &steel, nullptr, 0), 0);
    EXPECT_NEAR(c.utilisation, 100 / F_VW, 1e-6) << "a smaller utilisation leaves the larger one";
    EXPECT_EQ(Verify_Profile_Weld_Seam(nullptr, 5, 10, 100, &steel, nullptr, 0), 0);
}

// A seam checked on its own by the directional method with its length: one
// shorter than 30 mm or 6 a after the end craters carries no load (EN 1993-1-8
// 4.5.1(2)) and is refused, as a joint would be, while a longer one is
// verified (a = 5 mm, l_eff = l_w - 2a).
TEST_F(ProfVerify, SeamThatCarriesNoLoadIsRefused)
{
    c.deduct_end_craters = 1;
    c.N = 10000;
    Material_Record steel;
    Material_Init(&steel);
    const struct {
        double l_w;   // mm
        int    refused;
    } rows[] = {{39, 1}, {40, 0}, {100, 0}};
    for (const auto& r : rows) {
        c.utilisation = 0;
        EXPECT_EQ(Verify_Profile_Weld_Seam(&c, 5, 10, r.l_w, &steel, nullptr, 0), r.refused) << r.l_w;
        EXPECT_EQ(c.utilisation > 0, r.refused == 0) << r.l_w;
    }
}

// A welded-through butt weld is never stronger than the weaker part joined,
// f_y/(sqrt(3) gamma_M0) in shear (EN 1993-1-8 4.7.1): 150 N/mm^2 on S235
// passes the weld's f_vw,d = 207.8 but not the part's 135.7 (gamma_M0 1.0).
TEST_F(ProfVerify, ThroughWeldedSeamKeepsTheLimitOfTheWeakerPart)
{
    double factors[GAMMAM_ANNEX_FACTORS] = {};
    ASSERT_NE(GammaM_from_NAD(GAMMAM_SOURCE_EC3, factors), nullptr);
    const double gamma_M0 = factors[0];
    ASSERT_GT(gamma_M0, 0.5);
    c.directional_method = 0;
    c.weld_kind = WELD_BUTT;
    c.full_penetration = 1;
    c.opening_angle = 0;
    c.plate.t = 10;
    Material_Record steel;
    Material_Init(&steel);
    EXPECT_EQ(Verify_Profile_Weld_Seam(&c, 10, 10, 150, &steel, nullptr, 0), 0);
    EXPECT_NEAR(c.utilisation, 150 / (235 / std::sqrt(3.0) / gamma_M0), 1e-6);
}

// Every end point keeps its check in the record, not only the decisive one:
// the directional method of EN 1993-1-8 4.5.3.2 at theta = 45 degrees.
// Seam 1 (y class), sigma = 100: sigma_perp = tau_perp = 100/sqrt(2) = 70.71,
// condition 1 (4.1): (sigma_perp^2 + 3 tau_perp^2)^1/2 = sqrt(2) 100 = 141.42
// against f_u/(beta_w gamma_M2) = 360/(0.8 1.25) = 360 N/mm², U = 0.3928;
// condition 2: sigma_perp = 70.71 against 0.9 f_u/gamma_M2 = 259.2 N/mm².
// Seam 3 (z class), tau_z = 50 along it: tau_par = 50, (3 tau_par^2)^1/2 =
// 86.60, U = 0.2406.
TEST_F(ProfVerify, EveryPointKeepsItsCheckInTheRecord)
{
    Add_Seam(0, 1, {{0, 0, 100, 0, 0}});
    Add_Seam(2, 3, {{0, 50, 0, 0, 50}});
    ASSERT_EQ(Profile_Weld_Checked_Points(&table), 2);
    std::vector<Profile_Weld_Point_Result> points(2);
    Profile_Weld_Points_Result r = {};
    r.point = points.data();
    r.capacity = 2;
    ASSERT_EQ(Profile_Weld_Verify_Points_of(&c, &table, &r), 0);
    ASSERT_EQ(r.count, 2);
    EXPECT_NEAR(r.theta_deg, 45, 1e-12);
    const Profile_Weld_Point_Result& top = r.point[0];
    EXPECT_EQ(top.slot, 0);
    EXPECT_EQ(top.first, 1);
    EXPECT_NEAR(top.sigma_perp, 100 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(top.tau_perp, 100 * std::sqrt(0.5), 1e-9);
    const Weld_Fillet_Result& f_top = top.weld.joint.fillet[0];
    EXPECT_NEAR(f_top.sigma_1_w_Ed, std::sqrt(2.0) * 100, 1e-6);
    EXPECT_NEAR(f_top.f_1w_d, 360, 1e-9);
    EXPECT_NEAR(f_top.f_2w_d, 259.2, 1e-9);
    EXPECT_NEAR(top.u, std::sqrt(2.0) * 100 / 360, 1e-6);   // 0.3928
    const Profile_Weld_Point_Result& web = r.point[1];
    EXPECT_EQ(web.slot, 2);
    EXPECT_EQ(web.z_class, 1);
    EXPECT_NEAR(web.tau_par, 50, 1e-9);
    EXPECT_NEAR(web.weld.joint.fillet[0].sigma_1_w_Ed, std::sqrt(3.0) * 50, 1e-6);
    EXPECT_NEAR(web.u, std::sqrt(3.0) * 50 / 360, 1e-6);   // 0.2406
    EXPECT_EQ(r.decisive_slot, 0);
    EXPECT_NEAR(c.utilisation, top.u, 1e-12);
    EXPECT_NEAR(c.seam_utilisation[2], web.u, 1e-12);
    EXPECT_TRUE(Written().empty());
}

// An inclined seam: which way the profile's stress meets it the file does not
// fix. Along the profile's wall σ_w,x meets the throat's normal at θ = α/2
// (σ⊥ = σ cos θ - τ_q sin θ, τ⊥ = τ_q cos θ + σ sin θ); standing on the plate,
// as a weld joint's normal force (σ⊥ = n sin θ), at 90° - θ. The reading of
// the larger utilisation of EN 1993-1-8 4.5.3.2(6), (4.1) σ_1 =
// (σ⊥² + 3(τ⊥² + τ∥²))^½ ≤ f_1w,d = 360 and (4.2) |σ⊥| ≤ f_2w,d = 259.2 N/mm²
// (S235, γ_M2 1.25), is taken; σ = 100 N/mm² by hand:
//   α = 60°: at 30° σ⊥ = 86.60, τ⊥ = 50.00, σ_1 = 122.47 (U 0.3402); at 60°
//            σ⊥ = 50.00, τ⊥ = 86.60, σ_1 = 158.11, U = 0.4392: 60° taken
//            (the profile's own reading gave 0.3402, the joint's 0.4392);
//   α = 90°: θ = 45°, σ⊥ = τ⊥ = 70.71, σ_1 = 141.42, U = 0.3928: one reading;
//   α = 120°: θ = 60° is the worse one, 158.11, U = 0.4392 (30°: 0.3402);
//   α = 60° with τ_q = -100 tan 30° = -57.74 (τ⊥ = 0 at 30°): at 30°
//            σ⊥ = 115.47, U = max(115.47/360, 115.47/259.2) = 0.4455 by (4.2);
//            at 60° σ⊥ = 100, τ⊥ = 57.74, σ_1 = 141.42, U = max(0.3928,
//            0.3858): 30° taken, though σ_1 is the larger at 60°;
//   simplified method at 60°: σ_w,Ed = 100 against f_vw,d = 207.85, U =
//            0.4811, no angle (EN 1993-1-8 4.5.3.3).
TEST_F(ProfVerify, InclinedSeamTakesTheWorseOfBothReadings)
{
    const double tan30 = std::tan(PI / 6);
    const struct {
        const char* name;
        int    directional;
        double alpha, tau_q;
        double theta;                        // the angle taken
        double sigma_perp, tau_perp, u;      // by hand, above
    } rows[] = {
        {"60 deg", 1, 60, 0, 60, 50.0, 100 * std::cos(PI / 6), std::sqrt(2.5) * 100 / 360},
        {"90 deg", 1, 90, 0, 45, 100 * std::sqrt(0.5), 100 * std::sqrt(0.5), std::sqrt(2.0) * 100 / 360},
        {"120 deg", 1, 120, 0, 60, 50.0, 100 * std::cos(PI / 6), std::sqrt(2.5) * 100 / 360},
        {"60 deg, condition 2 decides", 1, 60, -100 * tan30, 30, 100 / std::cos(PI / 6), 0.0,
         100 / std::cos(PI / 6) / 259.2},
        {"60 deg, simplified", 0, 60, 0, 30, 0.0, 0.0, 100 / F_VW},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        c.directional_method = k.directional;
        c.opening_angle = k.alpha;
        c.utilisation = 0;
        Clear_Table();
        Add_Seam(0, 1, {{0, 0, 100, 0, k.tau_q}}, 5, 20);
        std::vector<Profile_Weld_Point_Result> points(1);
        Profile_Weld_Points_Result r = {};
        r.point = points.data();
        r.capacity = 1;
        ASSERT_EQ(Profile_Weld_Verify_Points_of(&c, &table, &r), 0);
        EXPECT_EQ(r.two_readings, k.directional && k.alpha != 90);
        EXPECT_NEAR(r.point[0].theta_deg, k.theta, 1e-12);
        EXPECT_NEAR(r.decisive_theta_deg, k.theta, 1e-12);
        EXPECT_NEAR(c.decisive[0], k.sigma_perp, 1e-9);
        EXPECT_NEAR(c.decisive[1], k.tau_perp, 1e-9);
        EXPECT_NEAR(c.utilisation, k.u, 1e-9);
        // The list names the angle the point took, and where there were two
        // readings both with the rule, in one line.
        Para_EndText(stream);
        Load("");
        Para_Reset();
        Print_Profile_Weld_Points_Result(&c, &table, stream, 2, &r);
        Para_EndText(stream);
        const std::string text = Written();
        const std::string rule = "Öffnungswinkel ┌ = " + std::to_string((int)k.alpha) + "°: ob die Profilkraft unter";
        EXPECT_EQ(text.find(rule) != std::string::npos, r.two_readings == 1) << text;
        if (k.directional) {
            const std::string heading = "Nahtfläche (║ = " + std::to_string((int)k.theta) + "°,";
            EXPECT_NE(text.find(heading), std::string::npos) << text;
        }
    }
}

// The end-point stage keeps the shear stresses before torsion and the
// extremes: tau_w = tau_conv + |tau_T| along every seam of an I (the
// conventional split, tau_y,conv = 20 on the flange faces, tau_z,conv = 30
// on the web faces, tau_T = 10 N/mm²).
TEST_F(ProfVerify, EndPointStressesKeepTheShearBeforeTorsion)
{
    c.distribution_mode = PROFWELD_SPLIT_CONVENTIONAL;
    Add_Seam(0, 1, {{0, 0, 50, 0, 0}});
    Add_Seam(2, 3, {{0, 50, -20, 0, 0}});
    table.tau_y_conv = 20;
    table.tau_z_conv = 30;
    table.tau_T = 10;
    table.V_y = 1;
    Profile_Weld_Point_Stresses_Result r;
    Profile_Weld_End_Point_Stresses_of(&c, &table, &r);
    EXPECT_NEAR(r.shear_y[0][0], 20, 1e-12);
    EXPECT_NEAR(r.shear_z[0][0], 0, 1e-12);
    EXPECT_NEAR(r.shear_z[2][0], 30, 1e-12);
    EXPECT_NEAR(table.seam[0].tau_y[0], 20 + 10, 1e-12);
    EXPECT_NEAR(table.seam[2].tau_z[0], 30 + 10, 1e-12);
    EXPECT_NEAR(r.extreme[0], 50, 1e-12);    // sigma_w,x,max
    EXPECT_NEAR(r.extreme[1], -20, 1e-12);   // sigma_w,x,min
    EXPECT_NEAR(r.extreme[2], 30, 1e-12);    // tau_w,y,max
    EXPECT_NEAR(r.extreme[3], 40, 1e-12);    // tau_w,z,max
    EXPECT_TRUE(Written().empty());
}

}  // namespace
