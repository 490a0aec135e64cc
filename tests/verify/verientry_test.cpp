// The verification entry: the closed-form check of flat and round bars
// against sigma_v = (sigma² + 3 tau²)^½ of EN 1993-1-1 6.2.1(5) computed
// here, the dispatch by mode and section (refusals, warping note, the
// line-model road through an installed check, "not verified" without one),
// negligible forces and the run-wide options.
#include "verify_fixture.h"

#include "profile/profimport.h"
#include "profile/qimport_fixture.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "profile/profgeom.h"
#include "profile/shapevalues.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"
#include "verify/verifyprot.h"

#include <climits>
#include <cmath>
#include <string>

namespace {

using kxverify::Checked;
using kxverify::GRADE_S235;
using kxverify::Has;
using kxverify::FreshPrintTest;

const double PI = 3.14159265358979323846;
const double F = 235;

struct Outputs {
    int word;
    double U, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, out_8;
    Road_Result record;
};

// What the installed line-model check was handed.
struct Road_Call {
    int calls;
    int mode, tube, verification;
    double N, M_y, T_t, T_w, B;
};
Road_Call s_road;

int Fake_Line_Model(Profile_Description*, const Line_Model_Options* o, int verification, double,
                    int tube, double N, double M_y, double, double, double, double T_t, double T_w,
                    double B, double* U_max, double*, double*, double*, double*, double*, double*,
                    double*, FILE*, int, Road_Result*)
{
    s_road.calls++;
    s_road.mode = o->word[0];
    EXPECT_EQ(o->word[3], 1);
    EXPECT_EQ(o->word[8], 1);
    EXPECT_EQ(o->word[9], 1);
    s_road.tube = tube;
    s_road.verification = verification;
    s_road.N = N, s_road.M_y = M_y, s_road.T_t = T_t, s_road.T_w = T_w, s_road.B = B;
    if (U_max) *U_max = 0.5;
    return 0x700;
}

class Entry : public FreshPrintTest {
protected:
    void SetUp() override
    {
        FreshPrintTest::SetUp();
        s_road = Road_Call{};
        Set_Line_Model_Verifier(nullptr);
    }
    void TearDown() override
    {
        Set_Line_Model_Verifier(nullptr);
        FreshPrintTest::TearDown();
    }
    Outputs Run(Profile_Record& p, int mode, double N, double M_y, double M_z, double V_y,
                double V_z, double T_t = 0, double T_w = 0, double B = 0, bool ct = false,
                int level = 2, int verification = 1)
    {
        Outputs o = {};
        o.U = o.U_sigma = o.U_ct = o.sigma_max = o.sigma_min = o.tau = o.sigma_v = o.out_8 = -5;
        o.word = Verify_Section_Stresses(&p, 1.0, 0, 0, verification, mode, N, M_y, M_z, V_y, V_z,
                                         T_t, T_w, B, &o.U, &o.U_sigma, ct ? &o.U_ct : nullptr,
                                         &o.sigma_max, &o.sigma_min, &o.tau, &o.sigma_v, &o.out_8,
                                         print, level, &o.record);
        return o;
    }
};

// The entry hands back U_sigma, the same before the 1.001 rule and its
// refusal in its record: a compact flat bar 100 x 20, S 235, gamma_M0 1, in
// tension sigma = N/A = 1.0005 f_y (N = 470.235 kN, A = 2000 mm²,
// EN 1993-1-1 6.2.1(5)) is judged 1 and keeps 1.0005; one under T_omega, which
// a bar has no warping resistance for, is refused with its reason.
TEST_F(Entry, RecordHandsBackTheUtilisationBeforeTheRuleAndTheRefusal)
{
    Profile_Record p = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    const Outputs o = Run(p, 0, 1.0005 * 2000 * F / 1000, 0, 0, 0, 0);
    EXPECT_EQ(o.word, VERIFY_ELASTIC_DONE);
    EXPECT_EQ(o.U_sigma, 1.0);
    EXPECT_EQ(o.record.U, 1.0);
    EXPECT_NEAR(o.record.U_unrounded, 1.0005, 1e-9);
    EXPECT_STREQ(o.record.refusal, "");
    testing::internal::CaptureStderr();
    const Outputs warping = Run(p, 0, 10, 0, 0, 0, 0, 0, 0.5);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(warping.word, 0);
    EXPECT_EQ(warping.record.U_unrounded, 0.0);
    EXPECT_STREQ(warping.record.refusal, "Wölbkrafttorsion: Querschnitt ohne Wölbwiderstand, kein Nachweis");
    EXPECT_NE(err.find("Querschnitt ohne W"), std::string::npos) << err;   // the console's character set
}

TEST_F(Entry, FlatBarCombinesNormalAndShearStress)
{
    // 100 x 20: A = 2000, I_y = 20 100³/12, I_z = 100 20³/12.
    Profile_Record p = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    const double A = 2000, I_y = 20 * 1e6 / 12, I_z = 100 * 8000.0 / 12;
    const double N = 50, M_y = 2, M_z = 0.3, V_z = 40;   // kN, kNm
    const Outputs o = Run(p, 0, N, M_y, M_z, 0, V_z);
    EXPECT_EQ(o.word, VERIFY_ELASTIC_DONE);
    const double sigma_N = 1000 * N / A;
    const double sigma_M = 1e6 * (M_y * 50 / I_y + M_z * 10 / I_z);
    const double tau = 1.5 * V_z * 1000 / A;
    const double sigma = sigma_N + sigma_M;
    const double sigma_v = sqrt(sigma * sigma + 3 * tau * tau);
    EXPECT_NEAR(o.sigma_max, sigma, 1e-9);
    EXPECT_NEAR(o.sigma_min, sigma_N - sigma_M, 1e-9);
    EXPECT_NEAR(o.tau, tau, 1e-9);
    EXPECT_NEAR(o.sigma_v, sigma_v, 1e-9);
    EXPECT_NEAR(o.U_sigma, sigma_v / F, 1e-12);
    EXPECT_EQ(o.U, o.U_sigma);
    EXPECT_EQ(o.out_8, 0);
    EXPECT_EQ(o.U_ct, -5);   // no classification asked for
    // sigma = sqrt(3) tau = 0.9 f: 1.27, not 0.9.
    const double t9 = 0.9 * F / sqrt(3.0);
    const Outputs both = Run(p, 0, 0.9 * F * A / 1000, 0, 0, 0, t9 * A / 1500);
    EXPECT_NEAR(both.U_sigma, 0.9 * sqrt(2.0), 1e-9);
    EXPECT_TRUE(Has(Text(), "nicht ok"));
    // A bar without area or design strength is not verified.
    Profile_Record empty = p;
    empty.A = 0;
    EXPECT_EQ(Run(empty, 0, 10, 0, 0, 0, 0).word, 0);
    Profile_Record weak = p;
    weak.material.f_y = 0;
    EXPECT_EQ(Run(weak, 0, 10, 0, 0, 0, 0).word, 0);
    // Pure shear: sigma_v = sqrt(3) 1.5 V/A.
    const Outputs shear = Run(p, 0, 0, 0, 0, 30, 40);
    EXPECT_NEAR(shear.sigma_v, sqrt(3.0) * 1500 * 50 / A, 1e-9);
}

TEST_F(Entry, FlatBarTorsionAndRoundBarResultants)
{
    Profile_Record flat = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    double W_T = 0;
    Rectangle_Torsion_Values(20, 100, &W_T);
    Outputs o = Run(flat, 0, 0, 0, 0, 0, 10, 0.5);
    EXPECT_NEAR(o.tau, 1500 * 10 / 2000.0 + 0.5e6 / W_T, 1e-9);
    // Round bar d = 60: M = |(0, 3)| = 3 kNm, V = |(3, 4)| = 5 kN, W_T = pi r³/2.
    Profile_Record round = Checked(PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    const double A = PI * 900, I = PI * pow(30, 4) / 4;
    Clear();
    o = Run(round, 0, 0, 0, 3, 3, 4, 0.2);
    EXPECT_EQ(o.word, VERIFY_ELASTIC_DONE);
    EXPECT_NEAR(o.sigma_max, 3e6 * 30 / I, 1e-9);
    const double tau = 4.0 / 3 * 5000 / A + 0.2e6 / (PI * 27000 / 2);
    EXPECT_NEAR(o.tau, tau, 1e-9);
    EXPECT_NEAR(o.sigma_v, sqrt(pow(3e6 * 30 / I, 2) + 3 * tau * tau), 1e-9);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "elastischer Spannungsnachweis für  M╬\\,Ed╬r = 3.00 kNm, "
                          "V╬\\,Ed╬r = 5.00 kN, T╬\\t,Ed╬r = 0.20 kNm\n"))
        << text;
}

TEST_F(Entry, ForceLineBreaksBeforeTheFifthForce)
{
    // The force line of a flat bar: four forces on the first line, a fifth
    // opens the second; a force too small to print takes no place.
    Profile_Record p = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    Run(p, 0, 1, 2, 0.0005, 3, 4);
    EXPECT_TRUE(Has(Text(), "elastischer Spannungsnachweis für  N╬\\Ed╬r = 1.00 kN, "
                            "M╬\\y,Ed╬r = 2.00 kNm, V╬\\z,Ed╬r = 4.00 kN, V╬\\y,Ed╬r = 3.00 kN\n"))
        << Text();
    Clear();
    Run(p, 0, 1, 2, 0.5, 3, 4, 0.1);
    EXPECT_TRUE(Has(Text(), "N╬\\Ed╬r = 1.00 kN, M╬\\y,Ed╬r = 2.00 kNm, V╬\\z,Ed╬r = 4.00 kN, "
                            "M╬\\z,Ed╬r = 0.50 kNm\n" + std::string(Protocol_Line_Prefix) +
                            "  V╬\\y,Ed╬r = 3.00 kN, T╬\\t,Ed╬r = 0.10 kNm\n"))
        << Text();
}

TEST_F(Entry, UtilisationRoundingAndVerdict)
{
    Profile_Record p = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    // N giving sigma = 1.0005 f: U 1, "ok"; 1.001 f: 1.001, "nicht ok".
    Outputs o = Run(p, 0, 1.0005 * F * 2, 0, 0, 0, 0);
    EXPECT_EQ(o.U_sigma, 1.0);
    std::string text = Text();
    EXPECT_TRUE(Has(text, "U╬\\╠v╬r = 1.000  ¾  1  " + std::string(Oli_Mark_Ok())));
    Clear();
    o = Run(p, 0, 1.001 * F * 2, 0, 0, 0, 0);
    EXPECT_NEAR(o.U_sigma, 1.001, 1e-12);
    EXPECT_TRUE(Has(Text(), Oli_Mark_Not_Ok()));
    // With the c/t output the classification runs and U takes the larger.
    Clear();
    o = Run(p, 0, 100, 0, 0, 0, 0, 0, 0, 0, true);
    EXPECT_GE(o.U_ct, 0);
    EXPECT_EQ(o.U, std::max(o.U_sigma, o.U_ct));
}

TEST_F(Entry, NegligibleAndZeroForces)
{
    Profile_Record p = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    // One outcome: the note, done, every value 0 (no "cannot be verified"),
    // for forces below the one rule of negligible forces (verifyprot.h: 9 N
    // below 10 N, 90 N·mm below 100 N·mm).
    Outputs o = Run(p, 0, 0.009, 0, 0, 0, 0, 0.00009);
    EXPECT_EQ(o.word, VERIFY_ELASTIC_DONE);
    EXPECT_EQ(o.U, 0);
    EXPECT_EQ(o.sigma_v, 0);
    EXPECT_EQ(Text(), "Schnittgrößen = 0: Nachweis nicht erforderlich" OLI_NO_BREAK_SPACE +
                          std::string(Oli_Mark_Note()) + "\n");
    // T_t = 0.0005 kNm = 500 N·mm counts by that rule, as the position's
    // decision "loaded" takes it: it is checked (the note "= 0" gave it no
    // check while the combination counted as loaded).
    Clear();
    o = Run(p, 0, 0.009, 0, 0, 0, 0, 0.0005);
    EXPECT_EQ(o.word & VERIFY_ELASTIC_DONE, VERIFY_ELASTIC_DONE);
    EXPECT_GT(o.sigma_v, 0);
    EXPECT_FALSE(Has(Text(), "Schnittgrößen = 0")) << Text();
    Clear();
    o = Run(p, 1, 0, 0, 0, 0, 0);
    EXPECT_EQ(o.word, VERIFY_ELASTIC_DONE | VERIFY_PLASTIC_PRESENT);
    // Stresses only: the check runs with the small torsion.
    Clear();
    o = Run(p, 0, 0.009, 0, 0, 0, 0, 0.0005, 0, 0, false, 2, 0);
    EXPECT_EQ(o.word, VERIFY_ELASTIC_DONE);
    EXPECT_GT(o.tau, 0);
}

TEST_F(Entry, DispatchByModeAndSection)
{
    Profile_Record flat = Checked(PROFILE_FLAT, 100, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    Profile_Record round = Checked(PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    Profile_Record rhs = Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 0, 0, 0, GRADE_S235);
    Profile_Record tube = Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S235);
    Profile_Record imported = flat;
    imported.kind = PROFILE_IMPORTED;
    struct Case {
        Profile_Record* p;
        int mode;
        const char* text;
    } refusals[] = {
        {&imported, 1, "KX-SEKTA-Profil: Nachweis nicht möglich"},
        {&flat, 1, "plastischer Nachweis für dieses Profil nicht möglich"},
        {&round, 2, "plastischer Nachweis für dieses Profil nicht möglich"},
        {&rhs, 1, "plastischer Nachweis für dieses Profil nicht möglich"},
        {&tube, 1, "plastischer Nachweis für dieses Profil nicht möglich"},
    };
    for (const Case& c : refusals) {
        Clear();
        EXPECT_EQ(Run(*c.p, c.mode, 10, 0, 0, 0, 0).word, 0) << c.text;
        EXPECT_TRUE(Has(Text(), c.text)) << c.text;
    }
    // 100 x 20 (ratio 5.0) by the formulas; 101 x 20 by the line model,
    // which is not verified while no line-model check is installed.
    Profile_Record thin = Checked(PROFILE_FLAT, 101, 20, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    EXPECT_EQ(Run(flat, 0, 10, 0, 0, 0, 0).word, VERIFY_ELASTIC_DONE);
    EXPECT_EQ(Run(thin, 0, 10, 0, 0, 0, 0).word, 0);
    EXPECT_EQ(Run(rhs, 2, 10, 0, 0, 0, 0).word, 0);
    EXPECT_EQ(s_road.calls, 0);
}

// The line-model road needs the position's section object file, into which
// the tube's line model is written.
class EntryRoad : public kxqimport::QImportTest {
protected:
    FILE* print = nullptr;
    void SetUp() override
    {
        QImportTest::SetUp();
        QImport_Set_Section_Object_File("_01.XPR");
        print = tmpfile();
        ASSERT_NE(print, nullptr);
        Para_Reset();
        s_road = Road_Call{};
        Set_Line_Model_Verifier(Fake_Line_Model);
    }
    void TearDown() override
    {
        Set_Line_Model_Verifier(nullptr);
        if (print) fclose(print);
        QImport_Set_Section_Object_File("");
        QImportTest::TearDown();
    }
    int Run(Profile_Record& p, int mode, double N, double T_w, double B, double* U)
    {
        return Verify_Section_Stresses(&p, 1.0, 0, 0, 1, mode, N, 1, 0, 0, 0, 0, T_w, B, U,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, print, 2, nullptr);
    }
};

TEST_F(EntryRoad, LineModelRoadThroughTheInstalledCheck)
{
    // Mode 2 on a tube: the road with the tube flag and the forces as they
    // come. The run decides before what becomes of a tube's warping forces
    // (its T_omega St. Venant torque by EN 1993-1-1 6.2.7(2), (7), its B left
    // out, app/loadcomb.h); the entry decides nothing of its own.
    Profile_Record tube = Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S235);
    double U = -5;
    EXPECT_EQ(Run(tube, 2, 10, 0, 0, &U), 0x700);
    EXPECT_EQ(s_road.calls, 1);
    EXPECT_EQ(s_road.mode, 2);
    EXPECT_EQ(s_road.tube, 1);
    EXPECT_EQ(s_road.verification, 1);
    EXPECT_EQ(s_road.T_w, 0);
    EXPECT_EQ(s_road.B, 0);
    EXPECT_EQ(s_road.N, 10);
    EXPECT_EQ(s_road.M_y, 1);
    EXPECT_EQ(U, 0.5);
    // An I section in mode 1 keeps its warping forces.
    Profile_Record ipe = kxverify::IPE300();
    EXPECT_EQ(Run(ipe, 1, 10, 0.001, 0.002, &U), 0x700);
    EXPECT_EQ(s_road.calls, 2);
    EXPECT_EQ(s_road.mode, 1);
    EXPECT_EQ(s_road.tube, 0);
    EXPECT_EQ(s_road.T_w, 0.001);
    EXPECT_EQ(s_road.B, 0.002);
    // A material whose strength is not its grade's is not checked.
    ipe.material.f_y += 5;
    EXPECT_EQ(Run(ipe, 1, 10, 0, 0, &U), VERIFY_GRADE_MISMATCH);
    EXPECT_EQ(s_road.calls, 2);
}

TEST(EntryOptions, RunWideValues)
{
    EXPECT_EQ(Get_PLO_Strain_Limit(), 150.0);
    // The suffix of the node stress file names holds every number whole.
    const struct {
        int number;
        const char* suffix;
    } suffixes[] = {{12, "_12"}, {INT_MAX, "_2147483647"}, {INT_MIN, "_-2147483648"}, {0, "_0"}};
    for (const auto& c : suffixes) {
        Set_Load_Case_Number(c.number);
        EXPECT_STREQ(Get_Load_Case_Suffix(), c.suffix);
    }
    Set_Res_File_Output(1);
    EXPECT_EQ(Get_Res_File_Output(), 1);
    Set_Res_File_Output(0);
    Set_PLO_Option_Word(7);
    EXPECT_EQ(Get_PLO_Option_Word(), 7);
    Set_PLO_Option_Word(0);
}

}  // namespace
