// The final verdict of the batch run of the built program on every road: a
// small real load is a proof, and a resistance that cannot hold never is.
//   - A welded I 300 x 150 (web 8, flanges 12 mm) in S235 under N = 0.5 kN
//     tension: U = N/(A f_y) = 500/(5784 · 235) = 0.00037 by the closed form,
//     a computed utilisation below 0.001. It ends "Nachweis erbracht" on the
//     thin-walled, FE and stress-plane roads and on the three plastic roads,
//     and never "keine Ausnutzung berechnet": only a check that could not be
//     computed (marked below -0.001) has no utilisation.
//   - An aluminium SHS 60 x 5 (EN AW-6082 T6) on the FE net under N = 40 kN
//     tension: sigma_x = 40000/1100 = 36.4 N/mm², well within f_o/gamma_M1.
//     Its equivalent stress is checked by the yield criterion of EN 1999-1-1
//     6.2.1(5) (6.15), whose C an annex of 0 leaves undefined: no resistance,
//     and the position is never "Nachweis erbracht" (it was, with "Uσv =
//     0.000 ok").
//   - An alloy asked for a plastic road in its position file takes the
//     elastic check of EN 1999-1-1 on every plastic method, the formulas of
//     EN 1993-1-1 6.2 too, whose steel shear area showed an SHS under V_z
//     below the resistance of EN 1999-1-1 6.2.6.
#include "app_fixture.h"
#include "roads_fixture.h"

#include "app/verirun.h"
#include "nad/nadset.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

enum { GRADE_S235 = 0 };
const int ALLOY_6082_T6_TO_5MM = 83;   // EN 1999-1-1 Table 3.2b, f_o = 250 N/mm²

struct Road {
    const char* label;
    int         file_id;
    int         kind, elastic, plastic;
};

const Road ROADS[] = {
    {"thin-walled", 40, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"FE net", 41, CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"stress plane", 42, CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0},
    {"EN 1993-1-1 6.2", 43, CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2},
    {"partial internal forces", 44, CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", 45, CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION},
};

class VerdictBatchTest : public kxapp::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Tiverk as the run finds it: the built program linked into EXEC.
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    }
    void Build(const Road& r, double N)
    {
        Position_Set_Defaults(position);
        position->material.grade = GRADE_S235;
        position->material.user_defined = 0;
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 300, 8, 150, 12, 150, 12, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        position->check_kind = r.kind;
        position->elastic_method = r.elastic;
        position->plastic_method = r.plastic;
        position->with_ct = 0;
        position->with_torsion = 0;
        position->print_control.results_mode = RESULTS_DETAILED;
        position->print_control.graphic = 0;
        position->print_control.sketches = 0;
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = N;
    }
    // The position's section as an extruded section (not welded: no
    // heat-affected zone) of EN AW-6082 T6 with equal flanges.
    void Alloy_Section(int type, double h, double t_w, double b, double t_f)
    {
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.grade = ALLOY_6082_T6_TO_5MM;
        Profile_Record p = kxprofile::Parametric(type, h, t_w, b, t_f, b, t_f, 1, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(VerdictBatchTest, SmallRealLoadIsAProofOnEveryRoad)
{
    for (const Road& r : ROADS) {
        SCOPED_TRACE(r.label);
        Build(r, 500.0);
        std::string err, list;
        // The batch run ends with 1 once its list is written (app/kxmain.cpp).
        EXPECT_EQ(Run_Position_Batch(r.file_id, "Kleine Last", &err, &list), 1) << err;
        EXPECT_TRUE(Has(list, "Nachweis erbracht")) << list;
        EXPECT_FALSE(Has(list, "keine Ausnutzung berechnet")) << list;
        EXPECT_FALSE(Has(list, "Tragfähigkeit nicht gewährleistet")) << list;
    }
}

// An alloy asked for a plastic road of the plates (partial internal forces,
// strain iteration), which rest on a steel grade, is handed to the elastic
// check of EN 1999-1-1 on the FE net, and the method line names the road
// asked for. Extruded I 100 x 60 (web 4, flanges 5 mm) in EN AW-6082 T6 under
// N = 40 kN: A = 90·4 + 2·60·5 = 960 mm², U = N/(A f_o/gamma_M1) =
// 40000/(960 · 250/1.1) = 0.183 (EN 1999-1-1 6.2.3).
TEST_F(VerdictBatchTest, AluminiumAskedForAPlasticRoadOfThePlatesIsCheckedElastically)
{
    const struct {
        const char* label;
        int         file_id, plastic;
        const char* line;
    } rows[] = {
        {"partial internal forces", 46, PLASTIC_PARTIAL_FORCES,
         "plastischer Spannungsnachweis mit Teilschnittgrößen nicht möglich (siehe Hinweise)"},
        {"strain iteration", 47, PLASTIC_STRAIN_ITERATION,
         "plastischer Spannungsnachweis mit Dehnungsiteration nicht möglich (siehe Hinweise)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const Road road = {r.label, r.file_id, CHECK_PLASTIC, ELASTIC_THIN_WALLED, r.plastic};
        Build(road, 40e3);
        Alloy_Section(PROFILE_I, 100, 4, 60, 5);
        std::string err, list;
        ASSERT_EQ(Run_Position_Batch(r.file_id, "Aluminium", &err, &list), 1) << err;
        EXPECT_TRUE(Has(list, r.line)) << list;
        EXPECT_TRUE(Has(list, "elastischer Spannungsnachweis, Berechnung mit der FE-Methode")) << list;
        EXPECT_TRUE(Has(err, "nicht mit Aluminiumlegierungen")) << err;
        EXPECT_FALSE(Has(list, "Für dieses Material kann der Nachweis nicht geführt werden")) << list;
        EXPECT_TRUE(Has(list, "max U╬\\╠╬r = 0.183")) << list;
        EXPECT_TRUE(Has(list, "Nachweis erbracht")) << list;
    }
}

// An alloy asked for the formulas of EN 1993-1-1 6.2 (a position file of the
// batch run, or one edited by hand: the window offers aluminium no plastic
// check) is handed to the elastic check of EN 1999-1-1 as well, not verified
// by steel's class limits, shear area and interaction. SHS 60 x 5 (sharp
// corners) in EN AW-6082 T6 under N = -100 kN: A = 60² - 50² = 1100 mm²,
// class 1 (EN 1999-1-1 Table 6.2, internal part beta = b/t = 50/5 = 10 <=
// beta_1 = 11 eps, eps = sqrt(250/f_o) = 1), so N_c,Rd = A f_o / gamma_M1 =
// 1100 · 250 / 1.10 = 250.0 kN (EN 1999-1-1 6.2.4, 6.1.3 gamma_M1 = 1.10) and
// U = 100 / 250.0 = 0.400.
TEST_F(VerdictBatchTest, AluminiumAskedForTheFormulasOfEn1993IsCheckedElastically)
{
    const struct {
        const char* label;
        int         file_id, kind, elastic;
    } rows[] = {
        {"plastic check alone", 48, CHECK_PLASTIC, ELASTIC_THIN_WALLED},
        {"both checks", 49, CHECK_BOTH, ELASTIC_FEM},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const Road road = {r.label, r.file_id, r.kind, r.elastic, PLASTIC_EC3_6_2};
        Build(road, -100e3);
        Alloy_Section(PROFILE_RECT_HOLLOW, 60, 5, 60, 5);
        std::string err, list;
        ASSERT_EQ(Run_Position_Batch(r.file_id, "Aluminium 6.2", &err, &list), 1) << err;
        EXPECT_TRUE(Has(list, "plastischer Spannungsnachweis nach EC 3-1-1, 6.2 nicht möglich (siehe Hinweise)"))
            << list;
        EXPECT_FALSE(Has(list, "plastischer Spannungsnachweis nach EC 3-1-1, 6.2\n")) << list;
        EXPECT_FALSE(Has(list, "╬Hplastischer Spannungsnachweis")) << list;
        EXPECT_TRUE(Has(list, "elastischer Spannungsnachweis, Berechnung mit der FE-Methode")) << list;
        EXPECT_TRUE(Has(err, "6.2 gelten f")) << err;   // standard error is UTF-8
        EXPECT_TRUE(Has(err, "Aluminiumlegierungen (EN 1999-1-1)")) << err;
        EXPECT_TRUE(Has(list, "max U╬\\╠╬r = 0.400")) << list;   // EN 1999-1-1 6.2.4, above
        EXPECT_TRUE(Has(list, "Nachweis erbracht")) << list;
    }
}

// The same SHS under V_z = 40 kN: EN 1999-1-1 6.2.6(2) a) takes the shear
// area of the webs, A_v = sum (h_w t_w) = 2 · (60 - 2 · 5) · 5 = 500 mm²
// (h_w/t_w = 10 <= 39 eps: no shear buckling, rho_v = 1), so V_Rd =
// A_v f_o / (sqrt(3) gamma_M1) = 500 · 250 / (1.732 · 1.10) = 65.61 kN and no
// check of the section may show less than U = 40 / 65.61 = 0.610. The formulas
// of EN 1993-1-1 6.2.6(3) c) take A_v = A h/(b+h) = 550 mm² and showed
// 0.554 "ok"; the elastic check's largest shear stress lies above the mean.
TEST_F(VerdictBatchTest, AluminiumUnderShearIsNotVerifiedAboveTheResistanceOfEn1999)
{
    const Road road = {"shear", 50, CHECK_PLASTIC, ELASTIC_FEM, PLASTIC_EC3_6_2};
    Build(road, 0.0);
    position->combinations[0].V_z = 40e3;
    Alloy_Section(PROFILE_RECT_HOLLOW, 60, 5, 60, 5);
    std::string err, list;
    ASSERT_EQ(Run_Position_Batch(road.file_id, "Aluminium Querkraft", &err, &list), 1) << err;
    const std::string total = "╬tmax U = ";
    const size_t at = list.find(total);
    ASSERT_NE(at, std::string::npos) << list;
    const double U = atof(list.c_str() + at + total.size());
    EXPECT_GE(U, 0.610) << list;   // EN 1999-1-1 6.2.6, above
    EXPECT_TRUE(Has(list, "Nachweis erbracht")) << list;
}

class ZeroResistanceRun : public kxverifyapp::InProcessRoadsTest {
protected:
    void TearDown() override
    {
        NAD_Get_EC9()->c = saved_c;
        InProcessRoadsTest::TearDown();
    }
    double saved_c = NAD_Get_EC9()->c;
};

TEST_F(ZeroResistanceRun, AluminiumAnnexCOfZeroIsNoProofOnTheFeNet)
{
    const struct {
        double C;
        bool   proved;
    } rows[] = {{0.0, false}, {1.2, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.C);
        NAD_Get_EC9()->c = r.C;
        Position_Set_Defaults(position);
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.grade = ALLOY_6082_T6_TO_5MM;
        position->material.user_defined = 0;
        Profile_Record p = kxprofile::Parametric(PROFILE_RECT_HOLLOW, 60, 5, 60, 5, 60, 5, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Alloc_Load_Combinations(position, 1);
        ASSERT_EQ(Prepare_Position_Data(position, nullptr, 0), 0);
        Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
        position->with_torsion = 0;
        position->combinations[0].N = 40e3;
        position->print_control.results_mode = RESULTS_DETAILED;
        position->print_control.graphic = position->print_control.sketches = 0;
        Clear();
        Run_Verification(position, print);
        const std::string list = Text();
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, r.proved) << list;
        if (!r.proved) {
            EXPECT_LT(position->results[0].U, -0.001) << list;
        }
    }
}

}  // namespace
