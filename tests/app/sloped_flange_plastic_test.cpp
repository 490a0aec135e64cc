// The plastic line-model roads (partial internal forces, strain iteration)
// for catalogue profiles whose plates are stronger than the real outline
// (UPN, flanges sloped 8 % with root and toe radii; angles and tees): the
// check is never below the rigid-plastic load factor of the outline under
// the normal forces (EN 1993-1-1 6.2.1(6), 6.2.9: the whole outline yielding
// at f_y/gamma_M0).
// UPN 200 (DIN 1026-1) in S 235: W_pl,z = 51.96 cm³ of the catalogue, so
// M_pl,z,Rd = 12.21 kNm; its plates alone give 58.0 cm³ (web back 8.07 mm
// from the plastic axis), 11.7 % more.
// Signs: M_z < 0 compresses the flange tips (tests/app/stressplane_test.cpp,
// "N + M_z, tips in compression").
#include "verify_fixture.h"

#include "app/services.h"
#include "outline_reference.h"
#include "dwqb/dwqb_model.h"
#include "verify/outlineplastic.h"
#include "verify/sectiondata.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kxoutline::Point;
using kxoutline::Positive_Integral;
using kxverifyapp::Has;
using kxverifyapp::PI;
using kxverifyapp::VerifyTest;

const double F_Y = 235;            // S 235, t <= 40 mm, gamma_M0 = 1
const double W_PL_Z = 51.965e3;    // mm³, UPN 200, catalogue
const double W_PL_Y = 228e3;       // mm³, UPN 200, DIN 1026-1 table
const char OUTLINE_LINE[] = "Profilumriss vollplastisch mit f╬\\y╬r/└╬\\M0╬r:";

TEST_F(VerifyTest, SlopedFlangeChannelOnThePlasticRoadsTakesItsOutline)
{
    struct Case {
        const char* what;
        const char* profile;
        double N, M_y, M_z;   // N, N·mm
        double U;             // hand value, 0: bounds only
        int outline_line;     // the lines of the outline's check: 1 printed, 0 not, -1 either
    } cases[] = {
        // M_z alone: 13/12.21 = 1.065 (the plates gave 0.95), 10/12.21 = 0.819.
        {"UPN 200, M_z 13 kNm", "U200", 0, 0, 13e6, 13e6 / (W_PL_Z * F_Y), 1},
        {"UPN 200, M_z -10 kNm", "U200", 0, 0, -10e6, 10e6 / (W_PL_Z * F_Y), 1},
        // M_y alone: never below 40/(228·0.235) = 0.747 of the table's W_pl,y.
        {"UPN 200, M_y 40 kNm", "U200", 0, 40e6, 0, 0, -1},
        // N and M_z (web compressed): never below either ratio of the outline
        // alone; the strain iteration is on the safe side of the outline here.
        {"UPN 200, N -300 kN, M_z 6 kNm", "U200", -300e3, 0, 6e6, 0, -1},
        // Parallel flanges: the fillets make the profile stronger than its
        // plates, the check stays the model's.
        {"IPE 300, M_z 20 kNm", "IPE300", 0, 0, 20e6, 0, 0},
        {"IPE 300, N 600 kN, M_y 80 kNm", "IPE300", 600e3, 80e6, 0, 0, 0},
        {"HE 200 A, N -500 kN, M_z 15 kNm", "HE200A", -500e3, 0, 15e6, 0, 0},
    };
    const int roads[] = {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION};
    Install_Verify_Services();
    for (const Case& c : cases) {
        for (int road : roads) {
            SCOPED_TRACE(std::string(c.what) + (road == PLASTIC_PARTIAL_FORCES ? ", TSV" : ", DIV"));
            Catalogue(c.profile);
            Methods(CHECK_PLASTIC, 0, road);
            Forces(0, c.N, c.M_y, c.M_z);
            EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
            const double U = R().U_pl;
            if (c.U > 0) {
                EXPECT_NEAR(U, c.U, 0.01 * c.U) << Text();
            }
            if (c.M_y != 0 && c.profile[0] == 'U') {
                EXPECT_GE(U, c.M_y / (W_PL_Y * F_Y) - 0.005);
            }
            if (c.N != 0 && c.profile[0] == 'U') {
                const double A = 32.2e2;   // mm², table
                EXPECT_GE(U, fabs(c.M_z) / (W_PL_Z * F_Y) - 1e-9);
                EXPECT_GT(U, fabs(c.N) / (A * F_Y));
            }
            const bool outline = Has(Text(), OUTLINE_LINE);
            // The strain iteration's line model of a catalogue profile is its
            // rolled section with the radii and sloped flanges: its own U is
            // the outline's (UPN 200 under M_z 13 kNm 1.065), and the outline
            // takes its place or not by the last digit.
            if (c.outline_line >= 0 && !(road == PLASTIC_STRAIN_ITERATION && c.outline_line == 1)) {
                EXPECT_EQ(outline, c.outline_line == 1) << Text();
            }
            if (outline && c.profile[0] == 'U') {
                // The outline's M_pl,z,Rd is the catalogue's W_pl,z f_y.
                EXPECT_TRUE(Has(Text(), "M╬\\pl,z,Rd╬r = 12.21 kNm\n")) << Text();
            }
            if (outline && c.N == 0) {
                // Under a moment alone the outline's ratio is the check.
                char part[64];
                snprintf(part, sizeof part, ":  U╬\\pl╬r = U╬\\Umriss╬r = %.3lf ", U);
                EXPECT_TRUE(Has(Text(), part)) << part << Text();
            }
            Clear();
        }
    }
}

// The outline the check takes is the catalogue profile's real outline, in its
// principal axes: its area and plastic moduli are the published ones (EN
// 10365 tables; UPN 200 DIN 1026-1) within their last digit (0.3 %).
TEST_F(VerifyTest, CatalogueOutlineHasThePublishedPlasticModuli)
{
    struct Case {
        const char* name;
        double A, W_pl_y, W_pl_z;   // cm², cm³; 0: not tabulated here
    } cases[] = {
        {"IPE300", 53.8, 628.4, 125.2},
        {"HE200A", 53.8, 429.5, 203.8},
        {"U200", 32.2, 228, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outline_Region region;
        ASSERT_EQ(Outline_Region_of_Catalogue(c.name, 1, &region), 1);
        Outline_Plastic o;
        ASSERT_EQ(Outline_Plastic_of_Region(&region, F_Y, 100, 0, 0, &o), 1);
        const double f = F_Y / 10;   // kN/cm²; M_pl in kNm, 100 kNcm each
        EXPECT_NEAR(o.A, c.A, 0.003 * c.A);
        EXPECT_NEAR(o.M_pl_y * 100 / f, c.W_pl_y, 0.003 * c.W_pl_y);
        if (c.W_pl_z > 0) {
            EXPECT_NEAR(o.M_pl_z * 100 / f, c.W_pl_z, 0.003 * c.W_pl_z);
        }
    }
    Outline_Region region;
    EXPECT_EQ(Outline_Region_of_Catalogue("NOSUCH", 1, &region), 0);
}

// The outline is taken in the axes the check takes the forces in. The
// program gives them about the section's axes (line-model type 2, which
// turns them into the principal axes itself): an equal-leg angle then bends
// alike about either leg, M_pl,y = M_pl,z, and about its principal axes not
// (the axis of symmetry carries about 1.9 times the other). Angles and tees
// have toe radii (tees also sloped flanges and web) that their plates leave
// out: the strain iteration verified L 100x10 up to 1.5 % and T 100 up to
// 8 % beyond the outline. At 1.02 times the outline's limit no road verifies
// them, at 0.95 times the check is never below the outline's.
TEST_F(VerifyTest, AngleOutlineInTheAxesOfTheForces)
{
    Install_Verify_Services();
    Outline_Region legs, principal;
    ASSERT_EQ(Outline_Region_of_Catalogue("L100X10", 0, &legs), 1);
    ASSERT_EQ(Outline_Region_of_Catalogue("L100X10", 1, &principal), 1);
    Outline_Plastic o;
    ASSERT_EQ(Outline_Plastic_of_Region(&legs, F_Y, 1, 0, 0, &o), 1);
    EXPECT_NEAR(o.M_pl_y, o.M_pl_z, 1e-4 * o.M_pl_y);
    ASSERT_EQ(Outline_Plastic_of_Region(&principal, F_Y, 1, 0, 0, &o), 1);
    EXPECT_GT(o.M_pl_y, 1.5 * o.M_pl_z);

    const char* names[] = {"L100X10", "L100X50X8", "T100"};
    const double directions[][3] = {{0, 1, 0}, {0, 0, 1}, {-0.5, 0.5, 0}, {0.3, -0.3, 0.4}};
    const int roads[] = {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION};
    for (const char* name : names) {
        Outline_Region region;
        ASSERT_EQ(Outline_Region_of_Catalogue(name, 0, &region), 1);
        ASSERT_EQ(Outline_Plastic_of_Region(&region, F_Y, 1, 0, 0, &o), 1);
        for (const auto& d : directions) {
            const double N = d[0] * o.N_pl, M_y = d[1] * o.M_pl_y, M_z = d[2] * o.M_pl_z;
            const double lambda = Outline_Load_Factor(&region, F_Y, N, M_y, M_z);
            for (double k : {1.02, 0.95}) {
                for (int road : roads) {
                    SCOPED_TRACE(testing::Message() << name << " (" << d[0] << ", " << d[1] << ", "
                                                    << d[2] << "), " << k << ", road " << road);
                    Catalogue(name);
                    Methods(CHECK_PLASTIC, 0, road);
                    Forces(0, k * lambda * N * 1e3, k * lambda * M_y * 1e6, k * lambda * M_z * 1e6);
                    const int type = Set_Line_Model_Type(2);
                    const int code = Verify(0, RESULTS_DETAILED);
                    Set_Line_Model_Type(type);
                    EXPECT_EQ(code, CHECK_DONE) << Text();
                    EXPECT_GE(R().U_pl, k - 0.001) << Text();
                    if (k > 1) {
                        EXPECT_GT(R().U, 1.0) << Text();
                    }
                    Clear();
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The reference: the rigid-plastic load factor of the DIN 1026-1 outline
// ---------------------------------------------------------------------------

struct Channel {
    const char* name;
    double h, b, t_w, t_f, r_1, r_2;   // mm, DIN 1026-1 (flanges sloped 8 %)
};

// A dense polygon of the channel: the web's back at y = 0, the tips at y = b,
// z down from the top; the inner flange face z = t_f + 0.08 (b/2 - y) (t_f at
// b/2 from the back), rounded by r_1 at the web and r_2 at the tip.
std::vector<Point> Din_Channel(const Channel& c)
{
    const double p = 0.08, q = std::sqrt(1 + p * p), c_0 = c.t_f + p * c.b / 2;
    const double n_y = p / q, n_z = 1 / q;   // the face's normal, into the gap
    std::vector<Point> half = {{0, 0}, {c.b, 0}};
    auto arc = [&half](double y, double z, double r, double from, double to) {
        for (int i = 0; i <= 32; ++i) {
            const double a = from + (to - from) * i / 32;
            half.push_back({y + r * std::cos(a), z + r * std::sin(a)});
        }
    };
    const double toe_y = c.b - c.r_2, root_y = c.t_w + c.r_1;
    arc(toe_y, c_0 - p * toe_y - c.r_2 * q, c.r_2, 0, std::atan2(n_z, n_y));
    arc(root_y, c_0 - p * root_y + c.r_1 * q, c.r_1, std::atan2(-n_z, -n_y) + 2 * PI, PI);
    std::vector<Point> outline = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) outline.push_back({it->y, c.h - it->z});
    return outline;
}

// The section's axes about the centroid: eta = y_s - y (the web at eta > 0,
// so that M_z < 0 compresses the tips), zeta = z - h/2. A neutral axis at
// angle theta and offset d, eps = eta cos(theta) + zeta sin(theta) - d, is a
// mechanism: the stresses f_y sign(eps) do the work f_y integral |eps| on
// the strains whose work on the forces is -d N + sin(theta) M_y -
// cos(theta) M_z. Each gives an upper bound of the load factor; the least
// over a sweep of the neutral axis is the limit (to the grid's precision).
struct Reference {
    std::vector<Point> poly;
    double A, y_s, h;

    explicit Reference(const Channel& c) : poly(Din_Channel(c)), h(c.h)
    {
        A = Positive_Integral(poly, 1, 0, 0);
        y_s = Positive_Integral(poly, 0, 1, 0) / A;
    }
    double Bound(double theta, double d, double N, double M_y, double M_z) const
    {
        const double work = -d * N + std::sin(theta) * M_y - std::cos(theta) * M_z;
        if (!(work > 0)) return HUGE_VAL;
        const double e_y = -std::cos(theta), e_z = std::sin(theta);
        const double e_0 = std::cos(theta) * y_s - std::sin(theta) * h / 2 - d;
        // integral |eps| = 2 integral eps+ - integral eps, the latter -d A
        return F_Y * (2 * Positive_Integral(poly, e_0, e_y, e_z) + d * A) / work;
    }
    // The sweep of the offset at the angles given; steps over [-h, h].
    double Sweep(const std::vector<double>& angles, double lo, double hi, int steps, double N,
                 double M_y, double M_z, double* best_angle = nullptr, double* best_d = nullptr) const
    {
        double best = HUGE_VAL;
        for (double theta : angles) {
            for (int i = 0; i <= steps; ++i) {
                const double d = lo + (hi - lo) * i / steps;
                const double r = Bound(theta, d, N, M_y, M_z);
                if (r < best) {
                    best = r;
                    if (best_angle) *best_angle = theta;
                    if (best_d) *best_d = d;
                }
            }
        }
        return best;
    }
    // N + M_z: the neutral axis parallel to z; N + M_y: parallel to y; all
    // three: a coarse grid of angles and offsets, then a fine one around its best.
    double Load_Factor(double N, double M_y, double M_z) const
    {
        if (M_y == 0) return Sweep({0, PI}, -h, h, 20000, N, M_y, M_z);
        if (M_z == 0) return Sweep({PI / 2, 3 * PI / 2}, -h, h, 20000, N, M_y, M_z);
        std::vector<double> coarse;
        for (int i = 0; i < 360; ++i) coarse.push_back(2 * PI * i / 360);
        double theta = 0, d = 0;
        Sweep(coarse, -h, h, 400, N, M_y, M_z, &theta, &d);
        std::vector<double> fine;
        for (int i = -100; i <= 100; ++i) fine.push_back(theta + 2 * PI / 360 * i / 50);
        return Sweep(fine, d - h / 100, d + h / 100, 200, N, M_y, M_z);
    }
};

// The load directions as shares of N_pl = A f_y, M_y,ref = N_pl h/4 and
// M_z,ref = N_pl b/8 (scales only).
struct Direction {
    const char* what;
    double n, m_y, m_z;
    bool model_within;   // both roads' models verify 0.9 times the limit
};
const Direction DIRECTIONS[] = {
    {"N + M_z, tips compressed", -0.6, 0, -0.4, true},
    {"N + M_z, web compressed", -0.6, 0, 0.4, true},
    {"N dominant, tips compressed", -0.85, 0, -0.15, true},
    {"tension + M_z, tips in tension", 0.6, 0, 0.4, true},
    {"tension + M_z, web in tension", 0.6, 0, -0.4, true},
    // The models themselves are on the safe side of the outline here: the
    // partial internal forces under N + M_y (UPN 200 at 0.9 times the limit:
    // U = 1.02), both roads under N + M_y + M_z (up to 1.05).
    {"N + M_y", -0.6, 0.4, 0, false},
    {"tension + M_y", 0.6, -0.4, 0, false},
    {"N + M_y + M_z, tips compressed", -0.5, 0.3, -0.3, false},
    {"tension + M_y + M_z", 0.5, -0.3, 0.3, false},
};

// Loads at 1.01 and 1.025 times the outline's limit are never verified, on
// either road and in no direction. The program's utilisation is never below
// the reference's (0.003: the printed digit and the chords of the program's
// arcs), and where the outline raises the check, it raises it to the
// outline's and no further: 0.9 times the limit gives 0.9 (0.005: the
// program's sloped flange is a tapered plate, its W_pl,y of UPN 100 49.02 cm³
// where this polygon has 48.96) and is verified.
TEST_F(VerifyTest, ChannelBeyondItsOutlineIsNeverVerified)
{
    const Channel channels[] = {
        {"U100", 100, 50, 6, 8.5, 8.5, 4.5},
        {"U200", 200, 75, 8.5, 11.5, 11.5, 6},
        {"U300", 300, 100, 10, 16, 16, 8},
    };
    const int roads[] = {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION};
    const double factors[] = {1.01, 1.025, 0.9};
    Install_Verify_Services();
    for (const Channel& c : channels) {
        const Reference ref(c);
        const double N_pl = ref.A * F_Y;
        for (const Direction& d : DIRECTIONS) {
            const double N = d.n * N_pl, M_y = d.m_y * N_pl * c.h / 4, M_z = d.m_z * N_pl * c.b / 8;
            const double lambda = ref.Load_Factor(N, M_y, M_z);
            for (double k : factors) {
                for (int road : roads) {
                    SCOPED_TRACE(testing::Message()
                                 << c.name << ", " << d.what << ", " << k << " x limit, "
                                 << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV"));
                    Catalogue(c.name);
                    Methods(CHECK_PLASTIC, 0, road);
                    Forces(0, k * lambda * N, k * lambda * M_y, k * lambda * M_z);
                    EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
                    EXPECT_GE(R().U_pl, k - 0.003) << Text();
                    if (k > 1) {
                        EXPECT_GT(R().U, 1.0) << Text();
                    } else {
                        if (Has(Text(), OUTLINE_LINE)) {
                            EXPECT_NEAR(R().U_pl, k, 0.005) << Text();
                        }
                        if (d.model_within) {
                            EXPECT_LE(R().U, 1.0) << Text();
                        }
                    }
                    Clear();
                }
            }
        }
    }
}

// Shear and torsion reduce the model's resistance; that reduction stays on
// top of the outline's check: UPN 200 with the tips compressed at 0.95 times
// the limit, then with V_z = 150 kN and V_y = 40 kN added (V_pl,z = A_v
// f_y/sqrt 3 = 234 kN, A_v = A - 2 b t_f + (t_w + r) t_f of EN 1993-1-1
// 6.2.6(3)c: beyond half of it, 6.2.8(2)). The partial internal forces are on
// the safe side of the outline here and keep their own check.
TEST_F(VerifyTest, ShearStaysOnTopOfTheOutlineCheck)
{
    const Reference ref(Channel{"U200", 200, 75, 8.5, 11.5, 11.5, 6});
    const double N = -0.6 * ref.A * F_Y, M_z = -0.4 * ref.A * F_Y * 75 / 8;
    const double lambda = ref.Load_Factor(N, 0, M_z);
    const int roads[] = {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION};
    Install_Verify_Services();
    for (int road : roads) {
        SCOPED_TRACE(road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV");
        Catalogue("U200");
        Methods(CHECK_PLASTIC, 0, road);
        Forces(0, 0.95 * lambda * N, 0, 0.95 * lambda * M_z);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        const double U_normal = R().U_pl;
        EXPECT_GE(U_normal, 0.95 - 0.003) << Text();
        Clear();
        Catalogue("U200");
        Methods(CHECK_PLASTIC, 0, road);
        Forces(0, 0.95 * lambda * N, 0, 0.95 * lambda * M_z, 40e3, 150e3);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        EXPECT_GT(R().U_pl, U_normal + 0.005) << Text();
        // The strain iteration's plates are the stronger here: its check is
        // raised, the model's share of the shear shown beside the outline's.
        const bool raised = Has(Text(), OUTLINE_LINE);
        EXPECT_EQ(raised, road == PLASTIC_STRAIN_ITERATION) << Text();
        if (raised) {
            EXPECT_TRUE(Has(Text(), "U╬\\Modell╬r(N, M╬\\y╬r, M╬\\z╬r) = ")) << Text();
        }
        Clear();
    }
}

// ---------------------------------------------------------------------------
// The outline kept for a run
// ---------------------------------------------------------------------------

// Every combination of a position checks the outline of the same profile, so
// it is formed once and kept; kept for another profile, axes or strength it
// would check the wrong section. Another name, axes or f_d forms it anew,
// with the resistances a freshly formed region has; the same key keeps it;
// a new run (Reset_Results) forgets it, for the catalogue may have changed.
TEST_F(VerifyTest, KeptOutlineFollowsProfileAxesAndStrength)
{
    struct Key {
        const char* name;
        int principal;
        double f_d;   // N/mm²
    } keys[] = {{"U200", 1, 235}, {"U200", 1, 235}, {"U100", 1, 235},
                {"U100", 1, 355}, {"L100X10", 1, 355}, {"L100X10", 0, 355}};
    unsigned last = 0;
    for (size_t i = 0; i < sizeof keys / sizeof keys[0]; ++i) {
        const Key& k = keys[i];
        SCOPED_TRACE(testing::Message() << k.name << ", principal " << k.principal << ", " << k.f_d);
        Outline_Section* kept = Outline_Section_of_Catalogue(k.name, k.principal, k.f_d);
        ASSERT_TRUE(kept && kept->formed);
        const bool same = i > 0 && strcmp(keys[i - 1].name, k.name) == 0 &&
                          keys[i - 1].principal == k.principal && keys[i - 1].f_d == k.f_d;
        if (i > 0) {
            EXPECT_EQ(kept->generation == last, same);
        }
        last = kept->generation;
        const Outline_Plastic* r = Outline_Section_Resistances(kept);
        ASSERT_NE(r, nullptr);
        Outline_Region region;
        ASSERT_EQ(Outline_Region_of_Catalogue(k.name, k.principal, &region), 1);
        Outline_Plastic fresh;
        ASSERT_EQ(Outline_Plastic_of_Region(&region, k.f_d, 1, 0, 0, &fresh), 1);
        EXPECT_EQ(r->N_pl, fresh.N_pl);
        EXPECT_EQ(r->M_pl_y, fresh.M_pl_y);
        EXPECT_EQ(r->M_pl_z, fresh.M_pl_z);
    }
    Catalogue("L100X10");
    EXPECT_NE(Outline_Section_of_Catalogue("L100X10", 0, 355)->generation, last);
}

// The value printed after the marker, as a number.
double Printed(const std::string& text, const std::string& marker)
{
    const size_t at = text.find(marker);
    return at == std::string::npos ? -1 : atof(text.c_str() + at + marker.size());
}

// Positions one after the other without a new run between them, as the
// interactive program checks them: each prints the resistances of its own
// outline (on the partial internal forces, whose plates the outline bounds). UPN 200 in S 235, then in S 355: M_pl,z,Rd = W_pl,z f_y = 51.965
// cm³ x 355 N/mm² = 18.45 kNm (catalogue), not 12.21 kNm; then UPN 100:
// M_pl,y,Rd = 49.0 cm³ x 235 N/mm² = 11.52 kNm (DIN 1026-1), not UPN 200's.
TEST_F(VerifyTest, EachPositionPrintsItsOwnOutline)
{
    struct Step {
        const char* profile;
        int grade;
        double M_z;          // N·mm
        const char* marker;
        double value;        // kNm
    } steps[] = {
        {"U200", kxverifyapp::GRADE_S235, 13e6, "M╬\\pl,z,Rd╬r = ", W_PL_Z * F_Y * 1e-6},
        {"U200", kxverifyapp::GRADE_S355, 19.7e6, "M╬\\pl,z,Rd╬r = ", W_PL_Z * 355 * 1e-6},
        {"U100", kxverifyapp::GRADE_S235, 3e6, "M╬\\pl,y,Rd╬r = ", 49.0e3 * F_Y * 1e-6},
    };
    Install_Verify_Services();
    Catalogue("U200");
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.profile << ", grade " << step.grade);
        ASSERT_EQ(Profile_Set_from_Manager(&position->profile, step.profile), 0);
        position->material.grade = step.grade;
        ASSERT_EQ(Prepare_Position_Data(position, nullptr, 0), 0);
        Methods(CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES);
        Forces(0, 0, 0, step.M_z);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        EXPECT_NEAR(Printed(Text(), step.marker), step.value, 0.005 * step.value) << Text();
        Clear();
    }
}

// ---------------------------------------------------------------------------
// The model under the normal forces alone
// ---------------------------------------------------------------------------

// The program's line-model check passed through: with another check
// installed the road knows nothing of its plates and runs the model under
// the normal forces alone wherever there is shear or torsion, as the rule
// of the outline's check asks. U of the last call (the check itself).
double s_model_U = -1;

int Passed_Through(Profile_Description* section, const Line_Model_Options* options,
                   int verification, double gamma_M, int tube, double N, double M_y, double M_z,
                   double V_y, double V_z, double T_t, double T_w, double B, double* U_max,
                   double* U, double* U_ct, double* sigma_1, double* sigma_2, double* tau,
                   double* sigma_v, double* M_pl, FILE* file, int level, Road_Result* record)
{
    const int result = Verify_Line_Model_Section(section, options, verification, gamma_M, tube, N,
                                                 M_y, M_z, V_y, V_z, T_t, T_w, B, U_max, U, U_ct,
                                                 sigma_1, sigma_2, tau, sigma_v, M_pl, file, level, record);
    s_model_U = U ? *U : -1;
    return result;
}

// The text without the numbers of its chapters, which count on from check
// to check.
std::string Without_Chapter_Numbers(std::string text)
{
    const std::string mark = "╬@";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        at += mark.size();
        size_t end = at;
        while (end < text.size() && (isdigit((unsigned char)text[end]) || text[end] == '.')) ++end;
        text.erase(at, end - at);
    }
    return text;
}

// With its own check the road leaves the model under the normal forces out
// where the model's plates show that the outline cannot raise the check;
// the results and print lists are those of the rule run in full: rolled I
// and H (the plates bound the check), UPN near its outline's limit (raised,
// the model's share of the shear shown) and an angle (no bound, run in full).
TEST_F(VerifyTest, ModelUnderNormalForcesLeftOutOnlyWhereItCannotCount)
{
    const Reference ref(Channel{"U200", 200, 75, 8.5, 11.5, 11.5, 6});
    const double N_u = -0.6 * ref.A * F_Y, M_z_u = -0.4 * ref.A * F_Y * 75 / 8;
    const double k_u = 0.97 * ref.Load_Factor(N_u, 0, M_z_u);
    struct Case {
        const char* profile;
        int road;
        double N, M_y, M_z, V_y, V_z, T_t;   // N, N·mm
    } cases[] = {
        {"IPE300", PLASTIC_PARTIAL_FORCES, -200e3, 80e6, 8e6, 10e3, 100e3, 0},
        {"IPE300", PLASTIC_STRAIN_ITERATION, -200e3, 80e6, 8e6, 10e3, 100e3, 0},
        {"IPE300", PLASTIC_PARTIAL_FORCES, 300e3, -110e6, 3e6, 20e3, 140e3, 0},
        {"HE200A", PLASTIC_PARTIAL_FORCES, 300e3, 40e6, 10e6, 0, 50e3, 1e6},
        {"HE200A", PLASTIC_STRAIN_ITERATION, -400e3, 30e6, -12e6, 30e3, 40e3, 0},
        {"U200", PLASTIC_STRAIN_ITERATION, k_u * N_u, 0, k_u * M_z_u, 40e3, 150e3, 0},
        {"U200", PLASTIC_PARTIAL_FORCES, k_u * N_u, 0, k_u * M_z_u, 40e3, 150e3, 0},
        {"L100X10", PLASTIC_STRAIN_ITERATION, -80e3, 3e6, 2e6, 20e3, 20e3, 0},
    };
    Install_Verify_Services();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << ", road " << c.road << ", N " << c.N);
        // Two combinations of a position: the strain iteration knows the
        // engine's plates only after the first.
        double U[2][2], U_pl[2][2];
        std::string text[2];
        for (int run = 0; run < 2; ++run) {
            Set_Line_Model_Verifier(run == 0 ? Verify_Line_Model_Section : Passed_Through);
            Catalogue(c.profile, kxverifyapp::GRADE_S235, 2);
            Methods(CHECK_PLASTIC, 0, c.road);
            for (int row = 0; row < 2; ++row) {
                Forces(row, c.N, c.M_y, c.M_z, c.V_y, c.V_z, c.T_t);
                EXPECT_EQ(Verify(row, RESULTS_DETAILED), CHECK_DONE) << Text();
                U[run][row] = R(row).U, U_pl[run][row] = R(row).U_pl;
            }
            text[run] = Without_Chapter_Numbers(Text());
            Clear();
        }
        for (int row = 0; row < 2; ++row) {
            EXPECT_EQ(U[0][row], U[1][row]);
            EXPECT_EQ(U_pl[0][row], U_pl[1][row]);
        }
        EXPECT_EQ(text[0], text[1]);
    }
}

// What leaving it out rests on: both plastic methods carry the forces by
// stresses of at most f_y/gamma_M0 on plates, so (lower-bound theorem) the
// rigid-plastic load factor of those plates under N, M_y, M_z bounds the
// method's, under the normal forces alone and with shear added: U_model >=
// U_plates, less the precision the road allows the method (0.2 % for the
// partial internal forces, 1 % for the strain iteration, whose limit-load
// iteration stops up to 0.35 % beyond the plates' factor). The partial
// internal forces' plates of a rolled I: flanges b x t_f at +-(h - t_f)/2,
// the web t_w x (h - t_f) between the flange centre lines; the strain
// iteration's: the outlines of the engine's plates, about the centroid the
// forces act at. Loads near U = 1, where the partial internal forces take
// the forces as given, are left out, as the bound leaves them.
TEST_F(VerifyTest, PlasticModelsStayWithinTheirPlates)
{
    struct Case {
        const char* profile;
        int road;
    } cases[] = {
        {"IPE300", PLASTIC_PARTIAL_FORCES}, {"HE200A", PLASTIC_PARTIAL_FORCES},
        {"IPE300", PLASTIC_STRAIN_ITERATION}, {"HE200A", PLASTIC_STRAIN_ITERATION},
        {"U200", PLASTIC_STRAIN_ITERATION}, {"IPE80", PLASTIC_STRAIN_ITERATION},
    };
    // Shares of N_pl, M_pl,y, M_pl,z of the outline, and a shear share.
    const double directions[][4] = {{-0.5, 0.4, 0.2, 0},   {0.3, -0.6, 0.3, 0},
                                    {-0.7, 0, -0.4, 0},    {0.2, 0.2, 0.7, 0},
                                    {-0.9, 0, 0.6, 0},     {0.3, 0, 0.006, 0},
                                    {-0.4, 0.5, 0.3, 0.3}, {0.6, 0, 0.3, 0.2}};
    Install_Verify_Services();
    Set_Line_Model_Verifier(Passed_Through);
    for (const Case& c : cases) {
        Outline_Region outline;
        ASSERT_EQ(Outline_Region_of_Catalogue(c.profile, 1, &outline), 1);
        Outline_Plastic o;
        ASSERT_EQ(Outline_Plastic_of_Region(&outline, F_Y, 1, 0, 0, &o), 1);
        for (const auto& d : directions) {
            for (double k : {0.6, 1.3}) {
                SCOPED_TRACE(testing::Message() << c.profile << ", road " << c.road << ", ("
                                                << d[0] << ", " << d[1] << ", " << d[2] << ", "
                                                << d[3] << ") x " << k);
                const double N = k * d[0] * o.N_pl, M_y = k * d[1] * o.M_pl_y;
                const double M_z = k * d[2] * o.M_pl_z, V = d[3] * o.N_pl / 3;   // kN, kNm
                Catalogue(c.profile);
                Methods(CHECK_PLASTIC, 0, c.road);
                Forces(0, N * 1e3, M_y * 1e6, M_z * 1e6, 0.2 * V * 1e3, V * 1e3);
                EXPECT_EQ(Verify(0, RESULTS_MINIMAL, false), CHECK_DONE);
                const double U_model = s_model_U;
                Outline_Region plates;
                if (c.road == PLASTIC_PARTIAL_FORCES) {
                    const Profile_Record& p = position->profile;   // mm
                    const double h = p.h / 10, b = p.b_fo / 10, t_f = p.t_fo / 10, t_w = p.t_w / 10;
                    const double z_f = (h - t_f) / 2;
                    const double ys[3][4] = {{-b / 2, b / 2, b / 2, -b / 2},
                                             {-b / 2, b / 2, b / 2, -b / 2},
                                             {-t_w / 2, t_w / 2, t_w / 2, -t_w / 2}};
                    const double zs[3][4] = {{-z_f - t_f / 2, -z_f - t_f / 2, -z_f + t_f / 2, -z_f + t_f / 2},
                                             {z_f - t_f / 2, z_f - t_f / 2, z_f + t_f / 2, z_f + t_f / 2},
                                             {-z_f, -z_f, z_f, z_f}};
                    for (int i = 0; i < 3; ++i) Outline_Region_Add_Loop(&plates, ys[i], zs[i], 4);
                } else {
                    ASSERT_EQ(Outline_Region_of_Line_Model(DWQB_Section_Values.y_s,
                                                           DWQB_Section_Values.z_s, &plates),
                              1);
                }
                Outline_Form form;
                ASSERT_EQ(Outline_Form_Region(&plates, 0, &form), 1);
                const double U_plates = 1 / Outline_Form_Load_Factor(&form, F_Y, N, M_y, M_z);
                Clear();
                if (fabs(U_model - 1) < 0.01) continue;
                const double precision = c.road == PLASTIC_PARTIAL_FORCES ? 0.002 : 0.01;
                EXPECT_GE(U_model, U_plates * (1 - precision)) << U_plates;
            }
        }
    }
}

}  // namespace
