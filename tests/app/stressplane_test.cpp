// The stress plane sigma_x = N/A + b (y - y_s) + c (z - z_s) over the outline
// of the section (round bar: M/W with W = pi d³/32; a flat bar's corners:
// N/A + M_y/W_y + M_z/W_z), the arcs of imported sections, and the check
// with given section values (sigma at the given point, tau of shear and
// torsion as magnitudes, sigma_v = (sigma² + 3 tau²)^½).
#include "verify_fixture.h"

#include "app/services.h"
#include "app/stressplane.h"

#include <cmath>
#include <string>

namespace {

using namespace kxverifyapp;

TEST_F(VerifyTest, StressPlaneOfARoundBarIsMOverW)
{
    const double d = 50, A = PI * d * d / 4, W = PI * d * d * d / 32;
    struct Case {
        double N, M_y, M_z;
        double sigma;
    };
    for (const Case& c : {Case{0, 1e6, 0, 1e6 / W}, Case{0, 0, -1e6, 1e6 / W},
                          Case{-20e3, 1e6, 0, 20e3 / A + 1e6 / W}}) {
        SCOPED_TRACE(testing::Message() << c.N << " " << c.M_y << " " << c.M_z);
        Parametric(PROFILE_ROUND, d, 0, 0, 0);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        Forces(0, c.N, c.M_y, c.M_z);
        EXPECT_EQ(Verify(0, RESULTS_STANDARD), CHECK_DONE) << Text();
        EXPECT_NEAR(R().U_el, c.sigma / Sigma_Rd(), 1e-3 * c.sigma / Sigma_Rd());
        EXPECT_EQ(R().U, R().U_el);
    }
    // Shear has no share in the plane: a combination with it is not
    // verified (the shear stress tau = 4/3 V/A of EN 1993-1-1 6.2.6 is never
    // computed here), and its line says which force was left out. (It
    // passed with U = 0 before, the shear force unchecked.)
    Forces(0, 0, 0, 0, 0, 50e3);
    Clear();
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_NOT_DONE);
    EXPECT_EQ(R().U_el, 0);
    EXPECT_TRUE(Has(Text(), "nicht berücksichtigt: V╬\\z╬r (Spannungsebene ohne Schub und Torsion)  ê  "
                            "kein Nachweis"))
        << Text();
}

// The plane's extremes on a circle lie between the outline's points: on a
// circle of radius R about the centroid sigma = N/A +- R (M_y² + M_z²)^½ / I
// at any angle of the moment, A = pi/4 (d² - d_i²), I = pi/64 (d⁴ - d_i⁴).
// The 32 points of a round bar d 60 gave 187.72 for 188.63 N/mm² (-0.48 %),
// a tube 219.1 x 8 147.35 for 148.06.
TEST_F(VerifyTest, StressPlaneTakesTheExactMaximumOnACircle)
{
    struct Case {
        const char* what;
        int type;
        double d, t, N, M_y, M_z;   // mm, N, N·mm
    };
    const Case cases[] = {
        {"round bar d 60", PROFILE_ROUND, 60, 0, 0, 3.9e6, 0.4e6},
        {"round bar d 60, N and M_z", PROFILE_ROUND, 60, 0, -50e3, -1.1e6, 3.0e6},
        {"CHS 219.1 x 8", PROFILE_TUBE, 219.1, 8, -100e3, 30e6, 5.3e6},
    };
    Install_Verify_Services();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parametric(c.type, c.d, c.t, 0, 0);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        Forces(0, c.N, c.M_y, c.M_z);
        EXPECT_EQ(Verify(0, RESULTS_STANDARD), CHECK_DONE) << Text();
        const double d_i = c.type == PROFILE_TUBE ? c.d - 2 * c.t : 0;
        const double A = PI / 4 * (c.d * c.d - d_i * d_i), I = PI / 64 * (pow(c.d, 4) - pow(d_i, 4));
        const double sigma = fabs(c.N) / A + c.d / 2 * hypot(c.M_y, c.M_z) / I;
        EXPECT_NEAR(R().U_el, sigma / Sigma_Rd(), 1e-9 * sigma / Sigma_Rd());
    }
}

// A cold-formed RHS 200 x 100 x 6 with its corner radii r_o = 12, r_i = 6
// given and its rolled switch 0 (it was verified with sharp corners, U 0.712
// for 0.750): under M_y and M_z its extreme lies on an outer corner arc,
// sigma = |c| (H/2 - r_o) + |b| (B/2 - r_o) + r_o (b² + c²)^½, c = M_y/I_y,
// b = M_z/I_z, with I_y and I_z of EN 10219-2 Annex B (B.2): b h³/12 less the
// hole, the four outer corner spandrels (1 - pi/4) r_o² off, the four inner
// ones (1 - pi/4) r_i² on, each at (10 - 3 pi)/(12 - 3 pi) r from its faces
// with its own moment (1/3 - pi/16 - 1/(3 (12 - 3 pi))) r⁴.
TEST_F(VerifyTest, StressPlaneOfAHollowSectionTakesItsRoundedCorners)
{
    const double H = 200, B = 100, t = 6, r_o = 12, r_i = 6;
    auto annex_b = [&](double across, double along) {
        const double e = (10 - 3 * PI) / (12 - 3 * PI), own = 1.0 / 3 - PI / 16 - 1 / (3 * (12 - 3 * PI));
        const double b = across - 2 * t, h = along - 2 * t;
        return across * pow(along, 3) / 12 - b * pow(h, 3) / 12 -
               4 * (own * pow(r_o, 4) + (1 - PI / 4) * r_o * r_o * pow(along / 2 - e * r_o, 2)) +
               4 * (own * pow(r_i, 4) + (1 - PI / 4) * r_i * r_i * pow(h / 2 - e * r_i, 2));
    };
    const double I_y = annex_b(B, H), I_z = annex_b(H, B);
    Install_Verify_Services();
    Parametric(PROFILE_RECT_HOLLOW, H, t, B, t);
    position->profile.r = r_o;
    position->profile.r2 = r_i;
    Prepare(GRADE_S235, 1);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    const double M_y = 24e6, M_z = 7.2e6;
    Forces(0, 0, M_y, M_z);
    EXPECT_EQ(Verify(0, RESULTS_STANDARD), CHECK_DONE) << Text();
    const double c = M_y / I_y, b = M_z / I_z;
    const double sigma = c * (H / 2 - r_o) + b * (B / 2 - r_o) + r_o * hypot(b, c);
    // The section's spandrel centroid 0.22337 r has five digits: 1e-6.
    EXPECT_NEAR(R().U_el, sigma / Sigma_Rd(), 1e-6 * sigma / Sigma_Rd());
}

// A rectangle t x h (cm) somewhere in the engine's coordinates.
int Rectangle_Contour(double* y, double* z, int max_points)
{
    const double y0 = 3, z0 = -2, t = 2.0, h = 10.0;
    const double ys[4] = {y0, y0 + t, y0 + t, y0}, zs[4] = {z0, z0, z0 + h, z0 + h};
    int n = 0;
    for (; n < 4 && n < max_points; n++) y[n] = ys[n], z[n] = zs[n];
    return n;
}

TEST_F(VerifyTest, StressPlaneOverTheContourOfTheEngine)
{
    // Flat bar 100 x 20: the corners carry N/A + |M_y|/W_y + |M_z|/W_z.
    Parametric(PROFILE_FLAT, 100, 20, 0, 0);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    Forces(0, 30e3, 2e6, -0.5e6);
    EXPECT_EQ(Verify(), CHECK_NOT_DONE);
    EXPECT_EQ(R().U_el, 0);
    EXPECT_TRUE(Has(Text(), "in dieser Programmversion nicht verfügbar"));
    Verify_Services s = {};
    s.sample_section_contour = Rectangle_Contour;
    Set_Verify_Services(&s);
    Clear();
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
    const double sigma = 30e3 / 2000 + 2e6 / (20 * 100.0 * 100 / 6) + 0.5e6 / (100 * 20.0 * 20 / 6);
    EXPECT_NEAR(R().U_el, sigma / Sigma_Rd(), 1e-9);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, Format_Temp("╠╬\\x,max╬r = %.2lf N/mm²", sigma))) << text;
    EXPECT_TRUE(Has(text, "Spannungsnulllinie  z = ")) << text;
    // The plane sigma_x = N/A + b·y + c·z: N/A = 30e3/2000 = 15, c = M_y/I_y =
    // 2e6·12/(20·100³) = 1.2, b = -M_z/I_z = 0.5e6·12/(100·20³) = 7.5 N/mm³; the
    // neutral line z = -(N/A)/c - (b/c)·y = -12.5 - 6.25·y. A negative term's sign
    // stands as its operator, never as "+ -".
    EXPECT_TRUE(Has(text, "= 15.00 + 7.500╬/.╬ry + 1.200╬/.╬rz\n")) << text;
    EXPECT_TRUE(Has(text, "Spannungsnulllinie  z = -12.50 - 6.250╬/.╬ry\n")) << text;
    EXPECT_FALSE(Has(text, "+ -")) << text;
}

// UPN 200 of DIN 1026-1 (flanges sloped 8 %) in S 235 over the outline of
// the picture library. Its section values are those of the sloped flanges,
// which the catalogue integrates: A = 32.2 cm², I_z = 148 cm⁴, W_el,y =
// 191 cm³, e_y = 20.1 mm from the web's back to the centroid, b = 75 mm (DIN
// 1026-1 table). The extreme fibres: N alone |N|/A, M_y at the flanges'
// outer faces M_y/W_el,y, M_z at the flange tips M_z (b - e_y)/I_z. The
// table's last printed digit is half a unit of at most 0.34 % (I_z), so the
// utilisations agree within 0.5 %.
TEST_F(VerifyTest, StressPlaneOfASlopedFlangeChannelTakesTheCatalogueValues)
{
    const double A = 32.2e2, I_z = 148e4, W_el_y = 191e3, tip = 75 - 20.1;   // mm
    struct Case {
        const char* what;
        double N, M_y, M_z;   // N, N·mm
        double sigma;         // N/mm², published values
    };
    const Case cases[] = {
        {"N", -300e3, 0, 0, 300e3 / A},
        {"N + M_z, tips in compression", -300e3, 0, -2e6, 300e3 / A + 2e6 * tip / I_z},
        {"M_y", 0, 40e6, 0, 40e6 / W_el_y},
    };
    Install_Verify_Services();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Catalogue("U200");
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        Forces(0, c.N, c.M_y, c.M_z);
        EXPECT_EQ(Verify(0, RESULTS_STANDARD), CHECK_DONE) << Text();
        const double U = c.sigma / Sigma_Rd();
        EXPECT_NEAR(R().U_el, U, 0.005 * U);
    }
}

TEST_F(VerifyTest, NeutralLineOfNAloneCannotBeDetermined)
{
    Parametric(PROFILE_ROUND, 40, 0, 0, 0);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    Forces(0, 50e3, 0);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
    EXPECT_NEAR(R().U_el, 50e3 / (PI * 400) / Sigma_Rd(), 1e-6);
    EXPECT_TRUE(Has(Text(), "Spannungsnulllinie   nicht ermittelbar")) << Text();
}

// An imported line section of the nodes (y, z) and lines (a, b, sagitta).
class ImportedOutline : public VerifyTest {
protected:
    void Section(std::initializer_list<Import_Node> nodes,
                 std::initializer_list<Import_Line> lines, int import_kind = 0)
    {
        Profile_Record& p = position->profile;
        Profile_Clear(&p);
        p.kind = PROFILE_IMPORTED;
        p.import_kind = import_kind;
        p.node_count = (int)nodes.size();
        p.nodes = (Import_Node*)Mem_Calloc(__FILE__, __LINE__, "test", p.node_count,
                                           (int)sizeof(Import_Node));
        int i = 0;
        for (const Import_Node& n : nodes) p.nodes[i++] = n;
        p.line_count = (int)lines.size();
        p.lines = (Import_Line*)Mem_Calloc(__FILE__, __LINE__, "test", p.line_count,
                                           (int)sizeof(Import_Line));
        i = 0;
        for (const Import_Line& l : lines) p.lines[i++] = l;
    }
    std::vector<double> y = std::vector<double>(STRESS_PLANE_POINTS),
                        z = std::vector<double>(STRESS_PLANE_POINTS);
};

TEST_F(ImportedOutline, ArcPointsLieOnTheArcOfTheSagitta)
{
    // Chord 100 along z, sagitta 20: theta = 4 atan(0.4), R = 50 / sin(theta/2)
    // = 72.5, Round_To_Int(theta 15/pi) = 7 points, the middle one at the apex.
    // A positive sagitta bulges to the left of the way from a to b (here to
    // negative y), as the section model draws its arcs.
    for (double s : {20.0, -20.0}) {
        SCOPED_TRACE(s);
        Section({{1, 0, 0, 0, 0}, {2, 0, 100, 0, 0}, {3, 40, 100, 0, 0}},
                {{1, 1, 2, 5, 5, s, 0, 0, 0, 0}, {2, 2, 3, 5, 5, 0, 0, 0, 0, 0}});
        const int n = Stress_Plane_Outline(position, y.data(), z.data(), STRESS_PLANE_POINTS);
        ASSERT_EQ(n, 3 + 7);
        const double R = 50 / sin(2 * atan(0.4));
        const double centre_y = (s > 0 ? 1 : -1) * (R - 20);
        double apex = 0;
        for (int k = 3; k < n; k++) {
            EXPECT_NEAR(hypot(y[(size_t)k] - centre_y, z[(size_t)k] - 50), R, 1e-9);
            EXPECT_GT(z[(size_t)k], 0);
            EXPECT_LT(z[(size_t)k], 100);
            if (fabs(y[(size_t)k]) > fabs(apex)) apex = y[(size_t)k];
        }
        EXPECT_NEAR(apex, -s, 1e-9);
        EXPECT_NEAR(z[6], 50, 1e-9);
    }
}

int Polygon_Points(const Profile_Record*, double* y, double* z, int*, int*)
{
    const double ys[3] = {10, 50, 10}, zs[3] = {0, 0, 30};
    for (int i = 0; i < 3; i++) y[i] = ys[i], z[i] = zs[i];
    return 3;
}

TEST_F(ImportedOutline, PolygonSectionWithoutLinesTakesThePicturePoints)
{
    Section({{1, -10, 0, 0, -1}, {2, -50, 0, 0, -1}}, {}, 1);
    EXPECT_EQ(Stress_Plane_Outline(position, y.data(), z.data(), STRESS_PLANE_POINTS), -1);
    Verify_Services s = {};
    s.get_polygon_section_points = Polygon_Points;
    Set_Verify_Services(&s);
    ASSERT_EQ(Stress_Plane_Outline(position, y.data(), z.data(), STRESS_PLANE_POINTS), 3);
    EXPECT_EQ(y[1], -50);
    EXPECT_EQ(z[2], 30);
    // With lines its own nodes.
    Section({{1, -10, 0, 0, -1}, {2, -50, 0, 0, -1}}, {{1, 1, 2, 1, 1, 0, 0, 0, 0, 0}}, 1);
    ASSERT_EQ(Stress_Plane_Outline(position, y.data(), z.data(), STRESS_PLANE_POINTS), 2);
    EXPECT_EQ(y[1], -50);
}

TEST_F(ImportedOutline, DetailedCheckListsTheOutlineValues)
{
    // Two nodes 100 mm apart in z about the centroid at z = 50: M_y alone.
    Section({{1, 0, 0, 0, 0}, {2, 0, 100, 0, 0}}, {{1, 1, 2, 5, 5, 0, 0, 0, 0, 0}});
    Profile_Record& p = position->profile;
    p.A = 500, p.I_y = 1e6, p.I_z = 1e4, p.z_s = 50, p.material.f_y = 235;
    Alloc_Load_Combinations(position, 1);
    Reset_Results(position);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    position->gamma_m.gamma_M0 = 1.0;
    Forces(0, 0, 2e6);
    EXPECT_EQ(Check_Stress_Plane(position, 0, print, RESULTS_DETAILED, 1), CHECK_DONE);
    EXPECT_NEAR(R().U_el, 2e6 * 50 / 1e6 / 235, 1e-12);
    const std::string raw = Raw();
    EXPECT_TRUE(Has(raw, "#SHOWTABLE\n0 1 0\n Spannungsverteilung:\n1 1 -1 -1 4 0 0 0 0 0 0 0 2"
                         "\n4.4 4.6 20.5 30.5\n"))
        << raw;
    EXPECT_TRUE(Has(raw, " 2        0.0    50.0    100.00\n#END_OF_TEXT\n")) << raw;
    EXPECT_TRUE(Has(raw, "Nachweis  U╬\\╠╬r = ╠╬\\Ed╬r/╠╬\\Rd╬r = 0.426")) << raw;
}

// ---------------------------------------------------------------------------
// Given section values
// ---------------------------------------------------------------------------

class GivenValues : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        Catalogue("IPE300");
        Methods(CHECK_ELASTIC, ELASTIC_GIVEN, 0);
        Position_Record& p = *position;
        p.given_A = 5000, p.given_I_y = 8e7, p.given_I_z = 6e6;
        p.given_A_vy = 3000, p.given_A_vz = 2000, p.given_W_T = 1e5;
        p.given_y = -40, p.given_z = 150, p.given_alpha = 0;
    }
    double Tau_Rd() { return Sigma_Rd() / sqrt(3.0); }
};

TEST_F(GivenValues, ShearAndTorsionAddUpAsMagnitudes)
{
    struct Case {
        double V_y, V_z, T_t;
        double tau;
    };
    // tau_z = V_z / 2000, tau_y = V_y / 3000, tau_T = T_t / 1e5.
    for (const Case& c : {Case{0, 100e3, 5e6, 100}, Case{0, 100e3, -5e6, 100},
                          Case{0, -100e3, 5e6, 100}, Case{-240e3, 100e3, 0, 80},
                          Case{90e3, 0, -2e6, 50}}) {
        SCOPED_TRACE(testing::Message() << c.V_y << " " << c.V_z << " " << c.T_t);
        Forces(0, 0, 0, 0, c.V_y, c.V_z, c.T_t);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
        EXPECT_NEAR(R().U_el, c.tau / Tau_Rd(), 1e-12);
    }
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Í = |Í╬\\V╬r| + |Í╬\\T╬r| = 50.00 N/mm²")) << text;
    // The force line lists V_z first, the checked forces V_y first.
    EXPECT_TRUE(Has(text, "Spannungsnachweis für  V╬\\z╬r = 100.00 kN, V╬\\y╬r = -240.00 kN\n"));
    EXPECT_TRUE(Has(text, "Nachweisgrößen  V╬\\y╬r = -240.00 kN, V╬\\z╬r = 100.00 kN\n"));
}

TEST_F(GivenValues, NormalStressAtThePointAndTheEquivalentStress)
{
    // sigma = N/A + M_eta/I_y z_p - M_zeta/I_z y_p.
    const double sigma = 100e3 / 5000 + 40e6 / 8e7 * 150 - 3e6 / 6e6 * -40;
    Forces(0, 100e3, 40e6, 3e6);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
    EXPECT_NEAR(R().U_el, sigma / Sigma_Rd(), 1e-12);
    // With tau = 60: sigma_v = (sigma² + 3 tau²)^½ governs.
    Forces(0, 100e3, 40e6, 3e6, 0, 120e3);
    EXPECT_EQ(Verify(0, RESULTS_MINIMAL), CHECK_DONE);
    EXPECT_NEAR(R().U_el, sqrt(sigma * sigma + 3 * 3600) / Sigma_Rd(), 1e-12);
    // Axes turned by 90°: M_y acts about the second axis.
    position->given_alpha = 90;
    Forces(0, 0, 3e6);
    Clear();
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
    EXPECT_NEAR(R().U_el, 3e6 / 6e6 * 40 / Sigma_Rd(), 1e-9);
    EXPECT_TRUE(Has(Text(), "Normalspannung bei ┴ = -40.0 mm, Ë = 150.0 mm")) << Text();
}

// The given section values hold no sectorial coordinate: warping torsion
// cannot be checked with them. The IPE 300 under M_y = 50 kNm and
// B = 6 kNm² has the warping stress B omega_max/I_omega = 6e9·10849/125.9e9
// = 517 N/mm² (omega_max = h_s b/4 = 289.3·150/4, published I_omega =
// 125.9e9 mm^6) beside M_y z/I_y = 50e6·150/8e7 = 93.75 N/mm²; it passed at
// 93.75/235 = 0.399 under a red note. Now the combination is not verified,
// its line names the warping forces; without them it is verified as before.
TEST_F(GivenValues, WarpingTorsionIsNeverLeftOut)
{
    position->with_torsion = 1, position->with_warping = 1;
    struct Case {
        double T_w, B;
        const char* names;
    } cases[] = {{0, 6e9, "B"}, {2e6, 0, "T╬\\ð╬r"}, {2e6, 6e9, "T╬\\ð╬r, B"}, {0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names ? c.names : "none");
        Forces(0, 0, 50e6);
        position->combinations[0].T_w = R().T_w = c.T_w;
        position->combinations[0].B = R().B = c.B;
        Clear();
        const int code = Verify(0, RESULTS_DETAILED);
        const std::string text = Text();
        if (!c.names) {
            EXPECT_EQ(code, CHECK_DONE);
            EXPECT_NEAR(R().U_el, 50e6 * 150 / 8e7 / Sigma_Rd(), 1e-12);
            EXPECT_FALSE(Has(text, "nicht berücksichtigt")) << text;
            continue;
        }
        EXPECT_EQ(code, CHECK_NOT_DONE);
        EXPECT_EQ(R().U_el, 0);
        EXPECT_TRUE(Has(text, "Wölbkrafttorsion wird nicht nachgewiesen")) << text;
        EXPECT_TRUE(Has(text, std::string("nicht berücksichtigt: ") + c.names +
                                  " (vorgegebene Querschnittswerte)  ê  kein Nachweis"))
            << text;
    }
}

// A force whose section value is missing cannot be checked: its note, and
// the combination is not verified (it passed before on the other forces
// alone, sigma = M/I z = 40e6/8e7·150 = 75 N/mm², the N = 100 kN unchecked).
TEST_F(GivenValues, MissingSectionValueExcludesItsForceWithANote)
{
    position->given_A = 0;
    Forces(0, 100e3, 40e6);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_NOT_DONE);
    EXPECT_EQ(R().U_el, 0);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "A = 0: Normalkraft wird nicht nachgewiesen")) << text;
    EXPECT_TRUE(Has(text, "Nachweisgrößen  M╬\\y╬r = 40.00 kNm\n")) << text;
    EXPECT_TRUE(Has(text, "nicht berücksichtigt: N (vorgegebene Querschnittswerte)  ê  kein Nachweis"))
        << text;
    // Nothing left to check.
    position->given_I_y = 0;
    Clear();
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_NOT_DONE);
    EXPECT_EQ(R().U_el, 0);
    EXPECT_TRUE(Has(Text(), "Nachweisgrößen  nicht vorhanden")) << Text();
    EXPECT_TRUE(Has(Text(), "nicht berücksichtigt: N, M╬\\y╬r (vorgegebene Querschnittswerte)")) << Text();
    // The values present again: the same forces are verified as before.
    position->given_A = 5000, position->given_I_y = 8e7;
    Clear();
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE);
    EXPECT_NEAR(R().U_el, (100e3 / 5000 + 40e6 / 8e7 * 150) / Sigma_Rd(), 1e-12);
}

}  // namespace
