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

// An outline without a point (an engine that holds no outline of the
// section hands out none) has no stress to find: the combination is not
// verified. Its maximum was taken as 0, "U = 0.000 < 1 ok".
TEST_F(VerifyTest, OutlineWithoutAPointIsNoProof)
{
    Parametric(PROFILE_FLAT, 100, 20, 0, 0);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    Forces(0, 30e3, 2e6);
    Verify_Services s = {};
    s.sample_section_contour = [](double*, double*, int) { return 0; };
    Set_Verify_Services(&s);
    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_NOT_DONE);
    EXPECT_EQ(R().U_el, 0);
    EXPECT_TRUE(Has(Text(), "Der Umriss des Querschnitts hat keinen Punkt  ê  Nachweis nicht geführt")) << Text();
    EXPECT_FALSE(Has(Text(), "Nachweis  U")) << Text();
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
    void Section(const std::vector<Import_Node>& nodes, const std::vector<Import_Line>& lines,
                 int import_kind = 0)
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

// The exact section values of a polygon (mm) by Green's theorem, about its
// centroid: A = Σ c/2, S_y = Σ (y_i + y_j) c/6, I = Σ (y_i² + y_i y_j + y_j²) c/12
// ... with c = y_i z_j - y_j z_i over its sides i -> j.
struct Polygon_Values {
    double A, y_s, z_s, I_y, I_z, I_yz;
};

Polygon_Values Exact_Values(const std::vector<std::pair<double, double>>& corners)
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (size_t i = 0; i < corners.size(); i++) {
        const auto [y_i, z_i] = corners[i];
        const auto [y_j, z_j] = corners[(i + 1) % corners.size()];
        const double c = y_i * z_j - y_j * z_i;
        A += c / 2;
        Sy += (y_i + y_j) * c / 6;
        Sz += (z_i + z_j) * c / 6;
        Izz += (y_i * y_i + y_i * y_j + y_j * y_j) * c / 12;
        Iyy += (z_i * z_i + z_i * z_j + z_j * z_j) * c / 12;
        Iyz += (y_i * z_j + 2 * y_i * z_i + 2 * y_j * z_j + y_j * z_i) * c / 24;
    }
    const double y_s = Sy / A, z_s = Sz / A;
    return {A, y_s, z_s, Iyy - A * z_s * z_s, Izz - A * y_s * y_s, Iyz - A * y_s * z_s};
}

// The plates of an imported line section are checked at their faces, where
// the extreme stresses of the plane lie: the outline is the exact outline of
// the plates (both faces, the ends, the faces of plates meeting at a node cut
// at their intersection), the one the FE net meshes. The nodes, which the
// stress plane took before, lie on the midlines half a plate inside: an I
// with 40 mm flanges under M_y was checked at z = 200 for 220 mm. Each
// section holds the exact values of its plates (as the section file's
// values block gives them); the oracle is the plane sigma = N/A + b (y - y_s)
// + c (z - z_s) at the corner of the exact outline that governs.
TEST_F(ImportedOutline, PlatesAreCheckedAtTheirFaces)
{
    struct Case {
        const char* what;
        std::vector<Import_Node> nodes;
        std::vector<Import_Line> lines;
        std::vector<std::pair<double, double>> corners;   // the exact outline, counter-clockwise
        double N, M_y, M_z;                                // N, N·mm
        std::pair<double, double> governing;               // the corner that governs
    };
    // Welded I: flanges 200 x 40, web 10, 400 between the flange midlines,
    // under N, M_y and M_z: a flange tip's outer corner carries
    // N/A + M_y 220/I_y + M_z 100/I_z.
    const double b = 200, t_f = 40, t_w = 10, h = 400;
    const std::vector<std::pair<double, double>> I_corners = {
        {-b / 2, -t_f / 2},      {b / 2, -t_f / 2},      {b / 2, t_f / 2},      {t_w / 2, t_f / 2},
        {t_w / 2, h - t_f / 2},  {b / 2, h - t_f / 2},   {b / 2, h + t_f / 2},  {-b / 2, h + t_f / 2},
        {-b / 2, h - t_f / 2},   {-t_w / 2, h - t_f / 2}, {-t_w / 2, t_f / 2},  {-b / 2, t_f / 2}};
    // Channel: flanges 100 x 20 from the web's midline, web 10, 200 between
    // the flange midlines; N in tension, M_y and M_z load the heel, where the
    // web's back meets the flange's outer face (-5, -10): the cut of the two
    // faces, which neither plate's own rectangle holds.
    const double c_b = 100, c_t_f = 20, c_t_w = 10, c_h = 200;
    const std::vector<std::pair<double, double>> C_corners = {
        {-c_t_w / 2, -c_t_f / 2},       {c_b, -c_t_f / 2},        {c_b, c_t_f / 2},
        {c_t_w / 2, c_t_f / 2},         {c_t_w / 2, c_h - c_t_f / 2}, {c_b, c_h - c_t_f / 2},
        {c_b, c_h + c_t_f / 2},         {-c_t_w / 2, c_h + c_t_f / 2}};
    // Angle of two legs 100 x 20 at 60° to each other, symmetric about z:
    // the outer faces meet at the heel (0, -t / (2 sin 30°)) = (0, -20), the
    // inner ones at (0, 20); M_y loads the heel, the farthest point.
    const double L = 100, t = 20, s = 0.5, c = sqrt(3.0) / 2;   // sin and cos 30°
    const std::vector<std::pair<double, double>> L_corners = {
        {0, -t},
        {L * s + t / 2 * c, L * c - t / 2 * s},
        {L * s - t / 2 * c, L * c + t / 2 * s},
        {0, t},
        {-L * s + t / 2 * c, L * c + t / 2 * s},
        {-L * s - t / 2 * c, L * c - t / 2 * s}};
    const Case cases[] = {
        {"welded I",
         {{1, -b / 2, 0, 0, 0}, {2, b / 2, 0, 0, 0}, {3, 0, 0, 0, 0}, {4, 0, h, 0, 0}, {5, -b / 2, h, 0, 0},
          {6, b / 2, h, 0, 0}},
         {{1, 1, 3, t_f, t_f, 0, 0, 0, 0, 0},
          {2, 3, 2, t_f, t_f, 0, 0, 0, 0, 0},
          {3, 3, 4, t_w, t_w, 0, 0, 0, 0, 0},
          {4, 5, 4, t_f, t_f, 0, 0, 0, 0, 0},
          {5, 4, 6, t_f, t_f, 0, 0, 0, 0, 0}},
         I_corners, 300e3, 100e6, 20e6, {-b / 2, h + t_f / 2}},
        {"channel",
         {{1, 0, 0, 0, 0}, {2, c_b, 0, 0, 0}, {3, 0, c_h, 0, 0}, {4, c_b, c_h, 0, 0}},
         {{1, 1, 2, c_t_f, c_t_f, 0, 0, 0, 0, 0},
          {2, 1, 3, c_t_w, c_t_w, 0, 0, 0, 0, 0},
          {3, 3, 4, c_t_f, c_t_f, 0, 0, 0, 0, 0}},
         C_corners, 600e3, -40e6, 10e6, {-c_t_w / 2, -c_t_f / 2}},
        {"angle with inclined legs",
         {{1, 0, 0, 0, 0}, {2, L * s, L * c, 0, 0}, {3, -L * s, L * c, 0, 0}},
         {{1, 1, 2, t, t, 0, 0, 0, 0, 0}, {2, 1, 3, t, t, 0, 0, 0, 0, 0}},
         L_corners, 0, 10e6, 0, {0, -t}},
    };
    Install_Verify_Services();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Section(k.nodes, k.lines);
        Profile_Record& p = position->profile;
        const Polygon_Values v = Exact_Values(k.corners);
        p.A = v.A, p.y_s = v.y_s, p.z_s = v.z_s, p.I_y = v.I_y, p.I_z = v.I_z, p.I_yz = v.I_yz;
        p.material.f_y = 235;
        Alloc_Load_Combinations(position, 1);
        Reset_Results(position);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        position->gamma_m.gamma_M0 = 1.0;
        Forces(0, k.N, k.M_y, k.M_z);
        const double D = v.I_y * v.I_z - v.I_yz * v.I_yz;
        const double plane_b = -(v.I_y * k.M_z + k.M_y * v.I_yz) / D, plane_c = (k.M_y * v.I_z + v.I_yz * k.M_z) / D;
        auto sigma = [&](std::pair<double, double> at) {
            return k.N / v.A + plane_b * (at.first - v.y_s) + plane_c * (at.second - v.z_s);
        };
        // The case is built so that this corner governs the exact outline.
        for (const auto& corner : k.corners) ASSERT_LE(fabs(sigma(corner)), fabs(sigma(k.governing)) + 1e-9);
        Clear();
        EXPECT_EQ(Check_Stress_Plane(position, 0, print, RESULTS_STANDARD, 1), CHECK_DONE) << Text();
        EXPECT_NEAR(R().U_el, fabs(sigma(k.governing)) / 235, 1e-9) << Text();
    }
}

// A curved plate is the band between the arcs of radius R + t/2 and R - t/2
// about its midline's centre: chord 100 along z, sagitta 20 (positive: to
// the left of the way from a to b, here to negative y), t = 10, so
// R = (50² + 20²) / (2·20) = 72.5 and the outer face's apex lies at
// y = -(20 + 5) = -25, the inner one's at -15. Under M_z alone the plane
// b (y - y_s) is largest in magnitude at the outer apex, between the outline's
// points: the arc is taken exactly. The nodes gave the midline's apex, -20.
TEST_F(ImportedOutline, CurvedPlateIsCheckedAtTheApexOfItsOuterFace)
{
    Install_Verify_Services();
    for (double sagitta : {20.0, -20.0}) {
        SCOPED_TRACE(sagitta);
        Section({{1, 0, 0, 0, 0}, {2, 0, 100, 0, 0}}, {{1, 1, 2, 10, 10, sagitta, 0, 0, 0, 0}});
        Profile_Record& p = position->profile;
        p.A = 1000, p.I_y = 1e6, p.I_z = 2e5, p.I_yz = 0, p.y_s = 0, p.z_s = 50, p.material.f_y = 235;
        Alloc_Load_Combinations(position, 1);
        Reset_Results(position);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        position->gamma_m.gamma_M0 = 1.0;
        Forces(0, 0, 0, 4e6);
        const int n = Stress_Plane_Outline(position, y.data(), z.data(), STRESS_PLANE_POINTS);
        ASSERT_GT(n, 4);
        // Every point lies on a face (radius R ± 5 about the centre) or on an
        // end face (on the radius through a node, between the faces).
        const double radius = 72.5, centre_y = (sagitta > 0 ? 1 : -1) * (radius - 20);
        for (int k = 0; k < n; k++) {
            const double dy = y[(size_t)k] - centre_y, dz = z[(size_t)k] - 50, r = hypot(dy, dz);
            const bool face = fabs(r - (radius + 5)) < 1e-6 || fabs(r - (radius - 5)) < 1e-6;
            bool end = false;
            for (double node_z : {0.0, 100.0})
                end = end || (fabs(dy * (node_z - 50) - dz * (0 - centre_y)) < 1e-6 * radius * radius &&
                              r > radius - 5 - 1e-6 && r < radius + 5 + 1e-6);
            EXPECT_TRUE(face || end) << y[(size_t)k] << " " << z[(size_t)k];
        }
        Clear();
        EXPECT_EQ(Check_Stress_Plane(position, 0, print, RESULTS_STANDARD, 1), CHECK_DONE);
        EXPECT_NEAR(R().U_el, 4e6 / 2e5 * 25 / 235, 1e-9) << Text();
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

// A polygon section's arc is taken whole, not at its points alone: a disk of
// radius 50 as two half circles (two nodes, each with the arc value
// h/c = 0.5) under a moment whose direction lies half way between two of the
// points the arcs are drawn with (16 pieces of 11.25° a half circle) has
// sigma = M R / I, I = pi R⁴ / 4 (the plane's extreme on a circle, R (b² +
// c²)^½). The points alone gave cos 5.625° = 0.995 of it.
TEST_F(ImportedOutline, PolygonArcIsTakenWhole)
{
    Install_Verify_Services();
    const double radius = 50, I = PI * pow(radius, 4) / 4, M = 3e6, phi = 5.625 * PI / 180;
    Section({{1, 0, radius, 0.5, -1}, {2, -2 * radius, radius, 0.5, -1}}, {}, 1);
    Profile_Record& p = position->profile;
    p.A = PI * radius * radius, p.I_y = p.I_z = I, p.I_yz = 0, p.y_s = -radius, p.z_s = radius;
    p.material.f_y = 235;
    Alloc_Load_Combinations(position, 1);
    Reset_Results(position);
    Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
    position->gamma_m.gamma_M0 = 1.0;
    Forces(0, 0, M * cos(phi), M * sin(phi));
    EXPECT_EQ(Check_Stress_Plane(position, 0, print, RESULTS_STANDARD, 1), CHECK_DONE) << Text();
    EXPECT_NEAR(R().U_el, M * radius / I / 235, 1e-9) << Text();
}

// A polygon section whose outline, arcs broken into their points, has more
// points than one collection holds is not checked over the first of them: a
// disk of radius 50 drawn by 9,999 nodes, the last of them with a half-circle
// arc (15 more points), has 10,014. Its extreme fibre under M_y lies on the
// far side of the disk from the first node, among the points a collection of
// 10,000 would have checked, but the check does not know that of an outline
// it never saw whole. With the last node's arc taken away the same disk has
// 9,999 points and is checked: sigma = M R / I, I = pi R^4 / 4 (within the
// chords' sag, (1 - cos(pi / 9999)) of R).
TEST_F(ImportedOutline, PolygonOfMorePointsThanACollectionHoldsIsNotChecked)
{
    Install_Verify_Services();
    const int count = 9999;
    const double radius = 50, I = PI * pow(radius, 4) / 4, M = 3e6;
    std::vector<Import_Node> nodes((size_t)count);
    for (int i = 0; i < count; i++) {
        const double phi = 2 * PI * i / count;
        nodes[(size_t)i] = {i + 1, -radius - radius * cos(phi), radius + radius * sin(phi), 0, -1};
    }
    for (const double last_arc : {0.5, 0.0}) {
        nodes.back().r = last_arc;
        Section(nodes, {}, 1);
        Profile_Record& p = position->profile;
        p.A = PI * radius * radius, p.I_y = p.I_z = I, p.I_yz = 0, p.y_s = -radius, p.z_s = radius;
        p.material.f_y = 235;
        Alloc_Load_Combinations(position, 1);
        Reset_Results(position);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        position->gamma_m.gamma_M0 = 1.0;
        Forces(0, 0, M, 0);
        Clear();
        if (last_arc != 0) {
            EXPECT_EQ(Check_Stress_Plane(position, 0, print, RESULTS_STANDARD, 1), CHECK_NOT_DONE) << Text();
            EXPECT_TRUE(Has(Text(), "Der Umriss des Querschnitts hat mehr als 10000 Punkte  ê  Nachweis nicht "
                                    "geführt"))
                << Text();
            EXPECT_EQ(R().U_el, 0);
        } else {
            EXPECT_EQ(Check_Stress_Plane(position, 0, print, RESULTS_STANDARD, 1), CHECK_DONE) << Text();
            EXPECT_NEAR(R().U_el, M * radius / I / 235, 1e-6) << Text();
        }
    }
}

TEST_F(ImportedOutline, DetailedCheckListsTheOutlineValues)
{
    // A plate 5 x 100 in z about the centroid at z = 50: M_y alone.
    Install_Verify_Services();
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
    // The outline of the plate: its corners at y = ±2.5 (the faces, t/2 off
    // the midline), z - z_s = ±50, sigma = M_y (z - z_s)/I_y = ±100, and the
    // midpoints of its end faces, the nodes.
    EXPECT_TRUE(Has(raw, " 1        2.5   -50.0   -100.00\n")) << raw;
    EXPECT_TRUE(Has(raw, " 4       -2.5    50.0    100.00\n")) << raw;
    EXPECT_TRUE(Has(raw, " 6        0.0   -50.0   -100.00\n#END_OF_TEXT\n")) << raw;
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
