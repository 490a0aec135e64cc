// The plastic line-model roads (partial internal forces, strain iteration)
// for parametric rolled profiles with root and toe radii: their plastic
// plates leave the radii out, and where the toe radii take from the outline
// far from the axes (angles, channels, tees, Z) the plates carry more than
// the profile's real outline. The check is never below the rigid-plastic load
// factor of that outline under the normal forces (EN 1993-1-1 6.2.1(6),
// 6.2.9: the whole outline yielding at f_y/gamma_M0), as for the catalogue
// profiles of the same shape.
#include "verify_fixture.h"

#include "app/services.h"
#include "app/startup.h"
#include "outline_reference.h"
#include "verify/nodefile.h"
#include "verify/outlineplastic.h"
#include "verify/plo.h"
#include "verify/sectiondata.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using kxoutline::Arc;
using kxoutline::PI;
using kxoutline::Point;
using kxoutline::Polygon_Limit;
using kxverifyapp::Has;
using kxverifyapp::VerifyTest;

const double F_Y = 235;   // S 235, t <= 40 mm, gamma_M0 = 1
const char OUTLINE_LINE[] = "Profilumriss vollplastisch mit f╬\\y╬r/└╬\\M0╬r:";

// A rolled parametric profile as the position takes it (mm): type, h, t_w,
// b, t_f, root radius r, toe radius r2.
struct Rolled {
    const char* what;
    int type;
    double h, t_w, b, t_f, r, r2;
    const char* twin;   // the catalogue profile of the same outline, or null
    double tan_alpha;   // of its principal axes, EN 10056-1
};

// The outlines in the section's axes (y across, the web or the long leg at
// the largest y; z down), as the parametric profile lies: the real faces,
// the root radius r in each inner corner, the toe radius r2 at the inner
// edge of each free end (EN 10056-1 angles, EN 10365 channels and tees).
std::vector<Point> Angle_Outline(const Rolled& s)
{
    const double h = s.h, b = s.b, t_1 = s.t_w, t_2 = s.t_f, r = s.r, r_2 = s.r2;
    std::vector<Point> p = {{b / 2, 0}, {b / 2, h}, {-b / 2, h}};
    Arc(p, -b / 2 + r_2, h - t_2 + r_2, r_2, PI, 1.5 * PI);        // toe of the short leg
    Arc(p, b / 2 - t_1 - r, h - t_2 - r, r, 0.5 * PI, 0);          // root
    Arc(p, b / 2 - t_1 + r_2, r_2, r_2, PI, 1.5 * PI);             // toe of the long leg
    return p;
}

std::vector<Point> Channel_Outline(const Rolled& s)
{
    const double h = s.h, b = s.b, t_w = s.t_w, t_f = s.t_f, r = s.r, r_2 = s.r2;
    std::vector<Point> p = {{b / 2, 0}, {b / 2, h}, {-b / 2, h}};
    Arc(p, -b / 2 + r_2, h - t_f + r_2, r_2, PI, 1.5 * PI);        // bottom toe
    Arc(p, b / 2 - t_w - r, h - t_f - r, r, 0.5 * PI, 0);          // bottom root
    Arc(p, b / 2 - t_w - r, t_f + r, r, 0, -0.5 * PI);             // top root
    Arc(p, -b / 2 + r_2, t_f - r_2, r_2, 0.5 * PI, PI);            // top toe
    p.push_back({-b / 2, 0});
    return p;
}

std::vector<Point> Tee_Outline(const Rolled& s)
{
    const double h = s.h, b = s.b, t_w = s.t_w, t_f = s.t_f, r = s.r, r_2 = s.r2;
    std::vector<Point> p = {{-b / 2, 0}, {b / 2, 0}};
    Arc(p, b / 2 - r_2, t_f - r_2, r_2, 0, 0.5 * PI);              // right toe
    Arc(p, t_w / 2 + r, t_f + r, r, 1.5 * PI, PI);                 // right root
    p.push_back({t_w / 2, h});
    p.push_back({-t_w / 2, h});
    Arc(p, -t_w / 2 - r, t_f + r, r, 0, -0.5 * PI);                // left root
    Arc(p, -b / 2 + r_2, t_f - r_2, r_2, 0.5 * PI, PI);            // left toe
    return p;
}

// The Z: the top flange from the web to the right, the bottom one to the
// left, each b/2 from the web's centre line.
std::vector<Point> Zed_Outline(const Rolled& s)
{
    const double h = s.h, b = s.b, t_w = s.t_w, t_f = s.t_f, r = s.r, r_2 = s.r2;
    std::vector<Point> p = {{-t_w / 2, 0}, {b / 2, 0}};
    Arc(p, b / 2 - r_2, t_f - r_2, r_2, 0, 0.5 * PI);              // top toe
    Arc(p, t_w / 2 + r, t_f + r, r, 1.5 * PI, PI);                 // top root
    p.push_back({t_w / 2, h});
    p.push_back({-b / 2, h});
    Arc(p, -b / 2 + r_2, h - t_f + r_2, r_2, PI, 1.5 * PI);        // bottom toe
    Arc(p, -t_w / 2 - r, h - t_f - r, r, 0.5 * PI, 0);             // bottom root
    return p;
}

std::vector<Point> Outline(const Rolled& s)
{
    if (s.type == PROFILE_ANGLE) return Angle_Outline(s);
    if (s.type == PROFILE_T) return Tee_Outline(s);
    if (s.type == PROFILE_Z) return Zed_Outline(s);
    return Channel_Outline(s);
}

const Rolled SECTIONS[] = {
    // EN 10056-1 L 200 x 100 x 10 and L 100 x 10.
    {"L 200 x 100 x 10", PROFILE_ANGLE, 200, 10, 100, 10, 15, 7.5, "L200X100X10", 0.263},
    {"L 100 x 10", PROFILE_ANGLE, 100, 10, 100, 10, 12, 6, "L100X10", 1},
    // A channel of UPN 200's sizes with parallel flanges, a tee of T 100's.
    {"U 200 x 75", PROFILE_U, 200, 8.5, 75, 11.5, 11.5, 6, nullptr, 0},
    {"T 100 x 100", PROFILE_T, 100, 11, 100, 11, 11, 5.5, nullptr, 0},
    {"Z 200", PROFILE_Z, 200, 10, 80, 11, 11, 5.5, nullptr, 0},
};

// Load directions as shares of N_pl = A f_y, M_y,ref = N_pl h/4 and M_z,ref =
// N_pl b/4 (scales only). The plastic surface is symmetric about the origin,
// so a direction stands for its opposite too.
struct Direction {
    const char* what;
    double n, m_y, m_z;
};
const Direction DIRECTIONS[] = {
    {"M_z", 0, 0, 1},
    {"M_y", 0, 1, 0},
    {"N + M_z", -0.5, 0, 0.4},
    {"N - M_z", -0.5, 0, -0.4},
    {"tension + M_y", 0.5, -0.4, 0},
    {"N + M_y + M_z", -0.4, 0.3, -0.3},
};

const int ROADS[] = {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION};

class RolledOutlineTest : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        Install_Verify_Services();
        // The forces in the section's axes, as the program gives them.
        line_model_type = Set_Line_Model_Type(2);
    }
    void TearDown() override
    {
        Set_Line_Model_Type(line_model_type);
        VerifyTest::TearDown();
    }
    void Rolled_Profile(const Rolled& s)
    {
        Profile_Record p = kxprofile::Parametric(s.type, s.h, s.t_w, s.b, s.t_f, s.b, s.t_f, 1,
                                                 s.r, s.r2);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(kxverifyapp::GRADE_S235, 1);
    }
    // The plastic check of the forces (N, N·mm) on the road: U_pl.
    double Check(int road, double N, double M_y, double M_z)
    {
        Methods(CHECK_PLASTIC, 0, road);
        Forces(0, N, M_y, M_z);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        return R().U_pl;
    }
    int line_model_type = 0;
};

// At 1.02 times the real outline's limit no road verifies a parametric
// rolled angle, channel, tee or Z, and its utilisation is never below the
// reference's (0.003: the printed digit and the chords of the program's
// arcs); before, the strain iteration gave L 200 x 100 x 10 under M_z
// "U_pl = 1.000" and verified it, the channel 1.006, the tee 1.013, the Z
// 1.006. Where the outline raises the check, it raises it to the outline's
// and no further: 0.9 times the limit gives 0.9 (0.005) and is verified.
TEST_F(RolledOutlineTest, ParametricRolledSectionBeyondItsOutlineIsNeverVerified)
{
    for (const Rolled& s : SECTIONS) {
        const Polygon_Limit ref(Outline(s), F_Y);
        const double N_pl = ref.A * F_Y;
        for (const Direction& d : DIRECTIONS) {
            const double N = d.n * N_pl, M_y = d.m_y * N_pl * s.h / 4, M_z = d.m_z * N_pl * s.b / 4;
            const double lambda = ref.Load_Factor(N, M_y, M_z);
            for (double k : {1.02, 0.9}) {
                for (int road : ROADS) {
                    SCOPED_TRACE(testing::Message()
                                 << s.what << ", " << d.what << ", " << k << " x limit, "
                                 << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV"));
                    Rolled_Profile(s);
                    const double U_pl = Check(road, k * lambda * N, k * lambda * M_y, k * lambda * M_z);
                    EXPECT_GE(U_pl, k - 0.003) << Text();
                    if (k > 1) {
                        EXPECT_GT(R().U, 1.0) << Text();
                    } else if (Has(Text(), OUTLINE_LINE)) {
                        EXPECT_NEAR(U_pl, k, 0.005) << Text();
                        EXPECT_LE(R().U, 1.0) << Text();
                    }
                    Clear();
                }
            }
        }
    }
}

// A parametric angle of a catalogue angle's sizes and radii has the
// catalogue angle's outline: under a moment alone at 1.02 times the limit
// neither is verified, and the catalogue angle, whose line model is its
// rolled section with the radii (EN 10056-1), is never checked above its
// parametric twin, whose plain plates the outline bounds.
TEST_F(RolledOutlineTest, ParametricTwinOfACatalogueAngleGivesItsCheck)
{
    for (const Rolled& s : SECTIONS) {
        if (!s.twin) continue;
        const Polygon_Limit ref(Outline(s), F_Y);
        const double N_pl = ref.A * F_Y;
        for (const Direction& d : DIRECTIONS) {
            if (d.n != 0) continue;
            const double M_y = d.m_y * N_pl * s.h / 4, M_z = d.m_z * N_pl * s.b / 4;
            const double k = 1.02 * ref.Load_Factor(0, M_y, M_z);
            for (int road : ROADS) {
                SCOPED_TRACE(testing::Message() << s.what << ", " << d.what << ", "
                                                << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV"));
                Rolled_Profile(s);
                const double U_parametric = Check(road, 0, k * M_y, k * M_z);
                Clear();
                Catalogue(s.twin);
                const double U_catalogue = Check(road, 0, k * M_y, k * M_z);
                Clear();
                EXPECT_GE(U_parametric, 1.02 - 0.003);
                EXPECT_GE(U_catalogue, 1.02 - 0.003);
                // The catalogue angle's line model is its real section, radii
                // included: on the strain iteration its check is the outline's
                // (L 200 x 100 x 10 under M_y 1.0205 for 1.02), where the
                // twin's plain plates, weaker than the outline, give 1.028.
                if (road == PLASTIC_STRAIN_ITERATION) {
                    EXPECT_NEAR(U_catalogue, 1.02, 0.003);
                }
                EXPECT_LE(U_catalogue, U_parametric + 0.001);
            }
        }
    }
}

// Shear takes from the resistance: with V_z added to M_z at 0.95 times the
// outline's limit, the check of the parametric L 200 x 100 x 10 is above the
// one without shear on either road, the model's share of the shear on top of
// the outline's check where the outline raises it (V_pl,z = h t f_y/sqrt 3
// = 271 kN of the long leg, EN 1993-1-1 6.2.6(2); 150 kN beyond half of
// it, 6.2.8(2)).
TEST_F(RolledOutlineTest, ShearStaysOnTopOfTheParametricOutlineCheck)
{
    const Rolled& s = SECTIONS[0];
    const Polygon_Limit ref(Outline(s), F_Y);
    const double M_z = 0.95 * ref.Load_Factor(0, 0, 1);   // N·mm
    for (int road : ROADS) {
        SCOPED_TRACE(road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV");
        Rolled_Profile(s);
        const double U_normal = Check(road, 0, 0, M_z);
        EXPECT_GE(U_normal, 0.95 - 0.003) << Text();
        Clear();
        Rolled_Profile(s);
        Methods(CHECK_PLASTIC, 0, road);
        Forces(0, 0, 0, M_z, 0, 150e3);
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        EXPECT_GT(R().U_pl, U_normal + 0.005) << Text();
        if (Has(Text(), OUTLINE_LINE)) {
            EXPECT_TRUE(Has(Text(), "U╬\\Modell╬r(N, M╬\\y╬r, M╬\\z╬r) = ")) << Text();
        }
        Clear();
    }
}

// Where shear raises the outline's check, the model is checked once more
// under the normal forces alone, quietly, for the model's share of the shear.
// That run is not the combination's check: the node stress file of the
// combination is the check's own, written once, as without shear. Before, the
// quiet run wrote its own file of the normal forces first (the check then
// wrote over it, or, where the check writes no file, it stood for the
// combination). Its limit state without shear is the check's first trial,
// computed once.
TEST_F(RolledOutlineTest, QuietCheckUnderTheNormalForcesWritesNoNodeStressFile)
{
    const Rolled& s = SECTIONS[0];
    const Polygon_Limit ref(Outline(s), F_Y);
    const double M_z = 0.95 * ref.Load_Factor(0, 0, 1);   // N·mm
    const int files = Get_Res_File_Output();
    Set_Res_File_Output(1);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    struct Case {
        const char* what;
        double V_z;   // N
    };
    for (const Case& c : {Case{"M_z alone", 0}, Case{"M_z with V_z", 150e3}}) {
        SCOPED_TRACE(c.what);
        Rolled_Profile(s);
        Methods(CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION);
        Forces(0, 0, 0, M_z, 0, c.V_z);
        const int before = Node_Stress_File_Writes(), reused = PLO_Zero_Trials_Reused();
        EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
        EXPECT_EQ(Node_Stress_File_Writes() - before, 1) << Text();
        // The quiet run's limit state without shear is the check's first trial.
        EXPECT_EQ(PLO_Zero_Trials_Reused() - reused, c.V_z > 0 ? 1 : 0);
        if (c.V_z > 0) {
            // The quiet run took place: its utilisation is in the check.
            EXPECT_TRUE(Has(Text(), "U╬\\Modell╬r(N, M╬\\y╬r, M╬\\z╬r) = ")) << Text();
        }
        Clear();
    }
    Set_File_Id_Suffix_Source(nullptr);
    Set_Res_File_Output(files);
}

// With the forces in the principal axes (the line model's automatic axes)
// the outline turns with them: the parametric angles at 1.02 times the
// limit of the reference polygon turned by EN 10056-1's tan alpha (y the
// strong axis) are not verified, and never below it.
TEST_F(RolledOutlineTest, ParametricAngleInItsPrincipalAxes)
{
    Set_Line_Model_Type(LINE_MODEL_TYPE_AUTOMATIC);
    for (const Rolled& s : SECTIONS) {
        if (s.type != PROFILE_ANGLE) continue;
        std::vector<Point> turned = Outline(s);
        const double alpha = std::atan(s.tan_alpha), c = std::cos(alpha), sn = std::sin(alpha);
        for (Point& p : turned) p = {p.y * c + p.z * sn, p.z * c - p.y * sn};
        const Polygon_Limit ref(turned, F_Y);
        const double N_pl = ref.A * F_Y;
        for (const Direction& d : DIRECTIONS) {
            const double N = d.n * N_pl, M_y = d.m_y * N_pl * s.h / 4, M_z = d.m_z * N_pl * s.b / 4;
            const double k = 1.02 * ref.Load_Factor(N, M_y, M_z);
            for (int road : ROADS) {
                SCOPED_TRACE(testing::Message() << s.what << ", " << d.what << ", "
                                                << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV"));
                Rolled_Profile(s);
                EXPECT_GE(Check(road, k * N, k * M_y, k * M_z), 1.02 - 0.003) << Text();
                EXPECT_GT(R().U, 1.0) << Text();
                Clear();
            }
        }
    }
}

// The outline is kept for the run by every value it is built from: kept for
// another toe radius, thickness, axes or strength it would check the wrong
// section. The same values keep it (its generation), any other forms it
// anew, with the resistances a freshly formed region has.
TEST_F(RolledOutlineTest, KeptParametricOutlineFollowsItsValues)
{
    struct Key {
        const char* what;
        double t, r2;
        int principal;
        double f_d;   // N/mm²
        bool same;    // as the one before
    } keys[] = {
        {"L 200 x 100 x 10", 10, 7.5, 0, 235, false}, {"the same", 10, 7.5, 0, 235, true},
        {"another toe radius", 10, 6, 0, 235, false}, {"another thickness", 12, 6, 0, 235, false},
        {"principal axes", 12, 6, 1, 235, false},     {"S 355", 12, 6, 1, 355, false},
        {"the same", 12, 6, 1, 355, true},
    };
    unsigned last = 0;
    for (const Key& k : keys) {
        SCOPED_TRACE(k.what);
        Profile_Record p = kxprofile::Parametric(PROFILE_ANGLE, 200, k.t, 100, k.t, 100, k.t, 1, 15,
                                                 k.r2);
        Outline_Section* kept = Outline_Section_of_Profile(&p, k.principal, k.f_d);
        ASSERT_TRUE(kept && kept->formed);
        if (last) {
            EXPECT_EQ(kept->generation == last, k.same);
        }
        last = kept->generation;
        const Outline_Plastic* r = Outline_Section_Resistances(kept);
        ASSERT_NE(r, nullptr);
        Outline_Region region;
        ASSERT_EQ(Outline_Region_of_Profile(&p, k.principal, &region), 1);
        Outline_Plastic fresh;
        ASSERT_EQ(Outline_Plastic_of_Region(&region, k.f_d, 1, 0, 0, &fresh), 1);
        EXPECT_EQ(r->N_pl, fresh.N_pl);
        EXPECT_EQ(r->M_pl_y, fresh.M_pl_y);
        EXPECT_EQ(r->M_pl_z, fresh.M_pl_z);
        Profile_Clear(&p);
    }
    // The catalogue angle of the same sizes is another key.
    EXPECT_NE(Outline_Section_of_Catalogue("L200X100X10", 1, 355)->generation, last);
}

// The outline is the parametric profile's own: the area of the reference
// polygon (EN 10056-1 gives L 200 x 100 x 10 29.2 cm², L 100 x 10 19.2 cm²)
// and its plastic moment about each axis alone (the reference's least
// mechanism, 0.3 %). An angle or a Z has no outline here in its principal
// axes, which are turned against the section's (the program gives the forces in
// the section's axes).
TEST_F(RolledOutlineTest, ParametricOutlineIsTheRolledProfiles)
{
    for (const Rolled& s : SECTIONS) {
        SCOPED_TRACE(s.what);
        const Polygon_Limit ref(Outline(s), F_Y);
        Profile_Record p = kxprofile::Parametric(s.type, s.h, s.t_w, s.b, s.t_f, s.b, s.t_f, 1,
                                                 s.r, s.r2);
        Outline_Region region;
        ASSERT_EQ(Outline_Region_of_Profile(&p, 0, &region), 1);
        Outline_Plastic o;
        ASSERT_EQ(Outline_Plastic_of_Region(&region, F_Y, 1, 0, 0, &o), 1);
        EXPECT_NEAR(o.A * 100, ref.A, 0.003 * ref.A);
        const double M_pl_y = ref.Load_Factor(0, 1, 0), M_pl_z = ref.Load_Factor(0, 0, 1);   // N·mm
        EXPECT_NEAR(o.M_pl_y * 1e6, M_pl_y, 0.003 * M_pl_y);
        EXPECT_NEAR(o.M_pl_z * 1e6, M_pl_z, 0.003 * M_pl_z);
        // In the principal axes the twin's outline is the catalogue angle's:
        // its plastic moments about them alike (0.1 %).
        Outline_Region principal;
        EXPECT_EQ(Outline_Region_of_Profile(&p, 1, &principal), 1);
        if (s.twin) {
            Outline_Region catalogue;
            ASSERT_EQ(Outline_Region_of_Catalogue(s.twin, 1, &catalogue), 1);
            Outline_Plastic a, b;
            ASSERT_EQ(Outline_Plastic_of_Region(&principal, F_Y, 1, 0, 0, &a), 1);
            ASSERT_EQ(Outline_Plastic_of_Region(&catalogue, F_Y, 1, 0, 0, &b), 1);
            EXPECT_NEAR(a.M_pl_y, b.M_pl_y, 0.001 * b.M_pl_y);
            EXPECT_NEAR(a.M_pl_z, b.M_pl_z, 0.001 * b.M_pl_z);
        }
        Profile_Clear(&p);
    }
    // Without radii the plates are the outline: nothing to bound.
    Rolled_Profile({"L 100 x 10 without radii", PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, nullptr, 1});
    Check(PLASTIC_STRAIN_ITERATION, 0, 0, 10e6);
    EXPECT_FALSE(Has(Text(), OUTLINE_LINE)) << Text();
}

// Under N alone every fibre of a catalogue section yields in tension: the
// check is N/(A f_y/gamma_M0) with A of the published table (EN 1993-1-1
// 6.2.3(2)a, N_pl,Rd = A f_y/gamma_M0), and no fibre of the strain
// iteration's limit state is in compression. The line model is the rolled
// section with its root and toe radii whether or not a profile manager is
// installed; before, it was the plain plates, 2 to 4 % short of A, and for the
// angle, channel and tee off the centroid N acts at, so that N bent it:
// L 120 x 80 x 10 gave 0.455 for 0.445, a fibre at -234.77 N/mm2.
TEST_F(RolledOutlineTest, CatalogueSectionUnderTensionYieldsWhole)
{
    const char LIMIT_STRESSES[] = "Grenznormalspannungen des Querschnitts (plast.):";
    const struct {
        const char* name;
        double A;   // mm2, the published table
    } sections[] = {
        {"L120X80X10", 1910},   // EN 10056-1: 19.1 cm2
        {"U200", 3220},         // DIN 1026-1 UPN 200: 32.2 cm2
        {"T100", 2090},         // EN 10055 T 100: 20.9 cm2
        {"IPE300", 5380},       // EN 10365 IPE 300: 53.8 cm2
    };
    const double n = 0.6;   // N/N_pl,Rd
    for (const auto& s : sections) {
        for (int road : ROADS) {
            SCOPED_TRACE(testing::Message() << s.name << ", "
                                            << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV"));
            Catalogue(s.name);
            const double U_pl = Check(road, n * s.A * F_Y, 0, 0);
            const std::string text = Text();
            // The partial internal forces take the plates without their
            // fillets (IPE 300: 2 b t_f + (h - t_f) t_w = 52.64 cm2), on the
            // safe side of the table by up to 2.5 %.
            EXPECT_GE(U_pl, n * (1 - 0.005)) << text;
            if (road == PLASTIC_STRAIN_ITERATION) {
                EXPECT_NEAR(U_pl, n, 0.005 * n) << text;
                const size_t at = text.find(LIMIT_STRESSES);
                ASSERT_NE(at, std::string::npos) << text;
                const size_t min = text.find("= ", at);
                ASSERT_NE(min, std::string::npos);
                EXPECT_GE(atof(text.c_str() + min + 2), 0.0) << text;
            }
            Clear();
        }
    }
}

}  // namespace
