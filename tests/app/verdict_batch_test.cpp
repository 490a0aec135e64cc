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
//     Its equivalent stress is checked against sigma_v,Rd = sqrt(C) f_o/gamma
//     (EN 1999-1-1 6.2.1(5)): an annex C of 0 leaves no resistance, and the
//     position is never "Nachweis erbracht" (it was, with "Uσv = 0.000 ok").
#include "app_fixture.h"
#include "roads_fixture.h"

#include "app/verirun.h"
#include "nad/nadset.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

enum { GRADE_S235 = 0 };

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

const int ALLOY_6082_T6_TO_5MM = 83;   // EN 1999-1-1 Table 3.2b, f_o = 250 N/mm²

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
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.grade = ALLOY_6082_T6_TO_5MM;
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 100, 4, 60, 5, 60, 5, 1, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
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
