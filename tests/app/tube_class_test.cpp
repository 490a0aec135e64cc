// The c/t class of a circular hollow section on every road of the combination
// check: a parametric tube is classified exactly as the catalogue tube of the
// same dimensions, the whole ring by D/t against 50, 70, 90 eps² (EN 1993-1-1
// Table 5.2 sheet 3, eps² = 235/f_y): both build one line model, the
// catalogue tube's ring of sixteen straight walls. The elastic roads
// check class 3, whose limit rises by f_y/sigma_com,Ed under a compression
// below f_y (5.5.2(9), gamma_M0 = 1.0); the strain iteration class 2 where the
// elastic stresses exceed f_y, else class 3, and it takes the elastic
// utilisation of a class-3 section; the 6.2 road admits classes 1 and 2 only
// and checks class 2 (6.2.1(7)); the partial internal forces take no tubes. The sections, with A = pi (D -
// t) t, I = pi/64 (D⁴ - (D - 2t)⁴):
//   - R 406.4 x 8 in S460 (eps² = 0.5109, 90 eps² = 45.98) under N = -4400
//     kN: sigma = 439.4 < 460, U_el = 0.955, but D/t = 50.8 against 45.98
//     460/439.4 = 48.13: class 4, c/t 1.055. No road verifies it.
//   - R 406.4 x 8 in S355 (eps² = 0.6620; 70 eps² = 46.34, 90 eps² = 59.58)
//     under N = -1200 kN, M_y = 190 kNm: 50.8 > 46.34, class 3. The profile's
//     roads raise the limit by the compression of the outer fibre, 119.8 +
//     194.3 = 314.1 (c/t 0.754), the line models by that of the wall's
//     midline, 119.8 + 190.5 = 310.3 (0.745).
//   - R 406.4 x 10 in S355 under N = -1200 kN, M_y = 350 kNm: sigma = 96.4 +
//     290.6 = 387 > 355, D/t = 40.64 <= 46.34: class 2; class-3 check
//     40.64/59.58 = 0.682, class-2 check of the strain iteration and of the
//     6.2 road 40.64/46.34 = 0.877, both without a raised limit.
// The raised limits follow each road's own stresses: those of the line
// models' straight walls lie up to 0.6 % above the ring's closed forms.
#include "verify_fixture.h"

#include "app/services.h"
#include "profile/profimport.h"
#include "verify/sectiondata.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace kxverifyapp;

enum { GRADE_S460 = 7 };   // S460 N/NL of the grade list

enum Road_Id { THIN_WALLED, FEM, STRESS_PLANE, EC3_6_2, PARTIAL_FORCES, STRAIN_ITERATION, ROAD_COUNT };
struct Road {
    const char* name;
    int kind, elastic, plastic;
};
const Road ROADS[ROAD_COUNT] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2},
    {"partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION},
};

const double REFUSED = -2;   // the road does not carry out the check

struct Tube_Case {
    const char* what;
    const char* catalogue;
    double D, t;             // mm
    int grade;
    double N, M_y;           // N, N·mm, tension positive
    bool class_3;            // the strain iteration takes the elastic check
    double U_ct[ROAD_COUNT];
};

// The compression at the distance y from the tube's axis (N/mm²).
double Compression(double D, double t, double N, double M, double y)
{
    const double d = D - 2 * t;
    const double A = PI * (D - t) * t, I = PI / 64 * (D * D * D * D - d * d * d * d);
    return fabs(N) / A + fabs(M) * y / I;
}
// D/t against the class-3 limit 90 eps² raised by f_y/sigma (5.5.2(9)).
double Class_3_CT(double D, double t, double f_y, double sigma)
{
    return D / t / (90 * 235 / f_y * std::max(1.0, f_y / sigma));
}

const double C4 = Class_3_CT(406.4, 8, 460, Compression(406.4, 8, 4400e3, 0, 0));
const double C3_OUTER = Class_3_CT(406.4, 8, 355, Compression(406.4, 8, 1200e3, 190e6, 203.2));
const double C3_MIDLINE = Class_3_CT(406.4, 8, 355, Compression(406.4, 8, 1200e3, 190e6, 199.2));
const double C2_3 = 40.64 / (90 * 235 / 355.0), C2_2 = 40.64 / (70 * 235 / 355.0);

const Tube_Case CASES[] = {
    {"class 4, S460, N", "R406.4X8.0", 406.4, 8, GRADE_S460, -4400e3, 0, false,
     {C4, C4, C4, REFUSED, REFUSED, C4}},
    {"class 3, S355, N + M_y", "R406.4X8.0", 406.4, 8, GRADE_S355, -1200e3, 190e6, true,
     {C3_MIDLINE, C3_OUTER, C3_OUTER, REFUSED, REFUSED, C3_MIDLINE}},
    {"class 2, S355, N + M_y", "R406.4X10.0", 406.4, 10, GRADE_S355, -1200e3, 350e6, false,
     {C2_3, C2_3, C2_3, C2_2, REFUSED, C2_2}},
};

const double TOLERANCE = 0.008;

// What one road gave for one tube.
struct Outcome {
    int code;
    bool passes;
    double U_ct;
    bool class_3;   // the class-3 line of the plastic roads
    std::string text;
};

class TubeClassRoads : public VerifyTest {
protected:
    Verify_Services services = {};
    int previous_type = 0;

    void SetUp() override
    {
        VerifyTest::SetUp();
        // The parametric tube's line model goes through the section file;
        // the stress plane samples the outline through the program's
        // services, the FE net's node table is faked (U = 0.5 at one node).
        ASSERT_NE(QImport_Set_Section_Object_File("_01.XPR"), nullptr);
        previous_type = Set_Line_Model_Type(2);
        Install_Verify_Services();
        services = *Get_Verify_Services();
        const Verify_Services fake = Fake_FEM_Services();
        services.fem_build_result_sets = fake.fem_build_result_sets;
        services.fem_build_combination_results = nullptr;
        services.profile_update_fem_model = fake.profile_update_fem_model;
        Set_Verify_Services(&services);
    }
    void TearDown() override
    {
        Set_Line_Model_Type(previous_type);
        QImport_Set_Section_Object_File("");
        VerifyTest::TearDown();
    }
    // The check of the road with the c/t switch on.
    Outcome Run(const Tube_Case& c, const Road& road, bool catalogue)
    {
        if (catalogue) Catalogue(c.catalogue, c.grade);
        else Parametric(PROFILE_TUBE, c.D, c.t, 0, 0, c.grade);
        Methods(road.kind, road.elastic, road.plastic, 1);
        s_calls.node_U = {{0.5}};
        Forces(0, c.N, c.M_y);
        Clear();
        Outcome o = {};
        o.code = Verify();
        o.U_ct = R().U_ct;
        o.passes = o.code == CHECK_DONE && R().U <= 1 && R().U_ct <= 1;
        o.text = Text();
        o.class_3 = Has(o.text, "Q-Klasse 3  ê  elastischer Nachweis");
        return o;
    }
};

// Each road gives the parametric tube the verdict, the c/t utilisation and
// the class-3 rule it gives the catalogue tube, and the utilisation is D/t
// against the limit of the class the road checks.
TEST_F(TubeClassRoads, ParametricTubeIsClassifiedAsTheCatalogueTube)
{
    for (const Tube_Case& c : CASES) {
        for (int i = 0; i < ROAD_COUNT; i++) {
            SCOPED_TRACE(std::string(c.what) + ", " + ROADS[i].name);
            const Outcome cat = Run(c, ROADS[i], true);
            const Outcome par = Run(c, ROADS[i], false);
            const double expected = c.U_ct[i];
            if (expected == REFUSED) {
                EXPECT_EQ(cat.code, CHECK_NOT_DONE) << cat.text;
                EXPECT_EQ(par.code, CHECK_NOT_DONE) << par.text;
                continue;
            }
            EXPECT_NEAR(cat.U_ct, expected, TOLERANCE * expected) << cat.text;
            EXPECT_NEAR(par.U_ct, expected, TOLERANCE * expected) << par.text;
            EXPECT_EQ(par.passes, cat.passes) << par.text;
            if (expected > 1) {
                EXPECT_FALSE(cat.passes) << cat.text;
            }
            const bool class_3 = c.class_3 && i == STRAIN_ITERATION;
            EXPECT_EQ(cat.class_3, class_3) << cat.text;
            EXPECT_EQ(par.class_3, class_3) << par.text;
        }
    }
}

// The run of the built program: the parametric CHS 406.4 x 4 in S355 under N
// = -1500 kN on the thin-walled road and the strain iteration. sigma =
// 1500e3/(pi 402.4 4) = 296.6: D/t = 101.6 against 90 eps² 355/296.6 = 71.3
// (5.5.2(9)): class 4, c/t 1.425 (the line model carries the ring's closed
// form A = pi (D - t) t, as the catalogue tube's), where its walls taken one
// by one gave 0.261 and the verdict "Nachweis erbracht" at U = 0.837.
class TubeClassBatchTest : public kxapp::AppTest {};

TEST_F(TubeClassBatchTest, ParametricClass4TubeIsNotVerified)
{
    EXPECT_NEAR(Class_3_CT(406.4, 4, 355, Compression(406.4, 4, 1500e3, 0, 0)), 1.425, 5e-4);
    const struct {
        const Road& road;
        int file_id;
    } runs[] = {{ROADS[THIN_WALLED], 35}, {ROADS[STRAIN_ITERATION], 36}};
    Profile_Record p = kxprofile::Parametric(PROFILE_TUBE, 406.4, 4, 0, 0, 0, 0, 0, 0, 0);
    for (const auto& run : runs) {
        SCOPED_TRACE(run.road.name);
        One_Combination_Position(p, GRADE_S355, run.road.kind, run.road.elastic, run.road.plastic);
        position->combinations[0].N = -1500e3;
        std::string list, err;
        ASSERT_EQ(Run_Position_Batch(run.file_id, "Rohr", &err, &list), 1) << err;
        EXPECT_TRUE(Has(list, "U╬\\c/t╬r = 1.425  >  1")) << list;
        EXPECT_FALSE(Has(list, "Nachweis erbracht")) << list;
    }
    Profile_Clear(&p);
}

}  // namespace
