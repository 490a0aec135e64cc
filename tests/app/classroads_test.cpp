// The c/t classification on every road of the combination check that
// classifies (the FE net with the c/t switch, EN 1993-1-1 6.2, partial
// internal forces and the strain iteration on the line model; the
// thin-walled road and the stress plane in the batch suite of the same
// name): no verdict passes where Table 5.2 puts the section in a class the
// road does not admit. Each row is a small position with the clause and the
// hand value of the c/t utilisation the road reports.
//   - Stainless grades (EN 1993-1-4 Table 5.2 with A1:2015): internal parts
//     72/76/90 eps in bending, 33/35/37 eps in compression, eps = (235/f_y
//     E/210000)^0.5, also with strengths the user entered, which keep gamma_M0
//     = 1.10 of EN 1993-1-4 5.1(2).
//   - Angles in compression (EN 1993-1-1 Table 5.2 sheet 3): h/t <= 15 eps
//     and (b + h)/2t <= 11.5 eps for class 3, eps not raised by 5.5.2(9).
//   - A channel under M_z with its free edges compressed: alpha of classes 1
//     and 2 from the plastic neutral axis (Table 5.2 sheet 2).
// The elastic roads check against class 3; the line-model plastic methods
// against class 2 where the elastic stresses exceed f_y/gamma_M0, against
// class 3 for a section of class 3, which they verify elastically; the 6.2
// road refuses an I section above class 2 and checks the c/t ratio against
// class 2, the class its resistances need (6.2.1(7)) and its list names.
#include "verify_fixture.h"

#include "profile/material.h"

#include <cmath>
#include <string>

namespace {

using namespace kxverifyapp;

enum { GRADE_1_4301 = 26, GRADE_1_4401 = 27 };

// epsilon of the grades: (235/f_y E/210000)^0.5.
const double EPS_1_4401 = 1.0086208;   // f_y 220, E 200000
const double EPS_S355 = 0.8136165;     // (235/355)^0.5

enum Road_Id { FEM, EC3_6_2, PARTIAL_FORCES, STRAIN_ITERATION, ROAD_COUNT };
struct Road {
    const char* name;
    int kind, elastic, plastic;
};
const Road ROADS[ROAD_COUNT] = {
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2},
    {"partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION},
};

// What a road gives: REFUSED a check not carried out, NONE no c/t value
// expected, else the c/t utilisation (hand value) within tolerance.
const double REFUSED = -2, NONE = -1;

struct Position_Case {
    const char* what;
    int type;
    double h, t_w, b, t_f;   // mm, parametric (welded through; angles rolled without radii)
    int grade;
    double f_y_user;         // > 0: the user's strengths
    double N, M_y, M_z;      // N, N·mm, tension positive
    double gamma_M0;
    double U_ct[ROAD_COUNT];
    double tolerance;        // relative, of the line model's ratios
};

const Position_Case CASES[] = {
    // Welded I 680 x 200 x 8 x 20 in 1.4401 under M_y = 660 kNm: W_el = 3.0771e6
    // mm³, W_pl = 3.4592e6 mm³, f_y/gamma_M0 = 200: elastic 1.072, plastic 0.954.
    // Web c/t (680 - 40)/8 = 80 = 79.32 eps: class 3 (76 < 79.32 <= 90), where
    // the carbon-steel limit 83 made it class 2. Its compression at the web's
    // end 660e6 320/1.0462e9 = 201.9 > 200: no raised limit. FE net: 80/(90
    // eps) = 0.881 (class 3 admitted); 6.2: class 3 > 2, refused; the plastic
    // line-model roads find class 3 on the same web ratio (c the clear depth
    // between the flanges with no weld given, Table 5.2) and verify it
    // elastically (6.2.1(5)), its c/t utilisation against class 3: 0.881
    // (against class 2 it was 80/(76 eps) = 1.044, above the check that
    // stands; the carbon-steel limit 83 gave 0.96). The elastic check fails
    // (1.072): no verdict passes.
    {"welded I, 1.4401, web c/t 80", PROFILE_I, 680, 8, 200, 20, GRADE_1_4401, 0, 0, 660e6, 0, 1.10,
     {80 / (90 * EPS_1_4401), REFUSED, 80 / (90 * EPS_1_4401), 80 / (90 * EPS_1_4401)}, 0.002},
    // Welded box 215 x 215 x 5 in 1.4401 under N = -800 kN: A = 215² - 205² =
    // 4200 mm², N/N_Rd = 800/840 = 0.952. Walls (215 - 10)/5 = 41 = 40.65 eps >
    // 37: class 4; sigma = 190.48 raises eps by (200/190.48)^0.5 = 1.0247
    // (5.5.2(9)): 41/(37 eps 1.0247) = 1.072. The 6.2 road admits classes 1
    // and 2 only (6.2.1(7)) and refuses it, as every family above class 2; the
    // line-model plastic methods take no hollow sections.
    {"welded box 215 x 5, 1.4401", PROFILE_RECT_HOLLOW, 215, 5, 215, 5, GRADE_1_4401, 0, -800e3, 0, 0,
     1.10, {1.0722, REFUSED, REFUSED, REFUSED}, 1e-3},
    // Welded box 400 x 200 x 10 in S355 under N = -2676.7 kN and M_y = 159.28
    // kNm: A = 11600 mm², I_y = (200 400³ - 180 380³)/12 = 2.43587e8 mm⁴; the
    // webs' ends (z = +-190) at -355 and -106.5 N/mm², psi = 0.3, so f_y at the
    // more compressed end raises nothing (5.5.2(9)). Web c/t = 380/10 = 38 =
    // 46.71 eps: class 3 by 42/(0.67 + 0.33 psi) = 54.62 (Table 5.2 sheet 1,
    // psi > -1): 46.71/54.62 = 0.855 on every road; the 6.2 road took the 42 of
    // pure compression, class 4 (1.112). The 6.2 road admits classes 1 and 2
    // (its class below).
    {"welded box 400 x 200 x 10, S355, web compressed with psi 0.3", PROFILE_RECT_HOLLOW, 400, 10, 200, 10,
     GRADE_S355, 0, -230.75 * 11600, 124.25 * 2.43587e8 / 190, 0, 1.0,
     {38 / (EPS_S355 * 42 / (0.67 + 0.33 * 0.3)), REFUSED, REFUSED, REFUSED}, 2e-3},
    // The same walls as a welded box girder without overhangs: 1.072 on the
    // FE net; the 6.2 road takes no box girders.
    {"welded box girder 215 x 5, 1.4401", PROFILE_BOX, 215, 5, 215, 5, GRADE_1_4401, 0, -800e3, 0, 0,
     1.10, {1.0722, REFUSED, REFUSED, REFUSED}, 1e-3},
    // The same box with the user's strengths f_y = 240 (another product form):
    // still 1.4401, gamma_M0 = 1.10 and the limits of EN 1993-1-4; the raised
    // limit does not depend on f_y: 1.072.
    {"welded box 215 x 5, 1.4401, user's f_y 240", PROFILE_RECT_HOLLOW, 215, 5, 215, 5, GRADE_1_4401,
     240, -800e3, 0, 0, 1.10, {1.0722, REFUSED, REFUSED, REFUSED}, 1e-3},
    // L 160 x 80 x 10 in S355 under N = -330 kN: h/t = 16 = 19.67 eps > 15,
    // (160 + 80)/20 = 12 = 14.75 eps > 11.5: class 4, U = 16/(15 eps) = 1.311.
    // The 6.2 road takes no angles.
    {"L 160 x 80 x 10, S355", PROFILE_ANGLE, 160, 10, 80, 10, GRADE_S355, 0, -330e3, 0, 0, 1.0,
     {16 / (15 * EPS_S355), REFUSED, 16 / (15 * EPS_S355), 16 / (15 * EPS_S355)}, 1e-3},
    // L 150 x 150 x 10 in S235 under N = -550 kN: h/t = 15 <= 15, (150 +
    // 150)/20 = 15 > 11.5: class 4, U = 15/11.5 = 1.304.
    {"L 150 x 150 x 10, S235", PROFILE_ANGLE, 150, 10, 150, 10, GRADE_S235, 0, -550e3, 0, 0, 1.0,
     {15 / 11.5, REFUSED, 15 / 11.5, 15 / 11.5}, 1e-3},
    // C 300 x 100 x 8 in S235 under M_z = -10.5 kNm, free edges compressed:
    // elastic U = 10.5e6/(I_z/77 mm) 235 = 1.03, so the plastic methods need
    // class 2. The plastic neutral axis lies 6.45 mm into the web (3872/2/300):
    // alpha = 1 for the flanges, limit 10 eps on the flange ratio c/t = (100 -
    // 8)/8 = 11.5 from the web's face (Table 5.2, no root radius, no weld
    // taken): 1.15, class 3 (the elastic alpha 0.837 gave class 2). Class 3
    // takes the elastic check (1.03, not passed) and the c/t utilisation
    // against class 3, as the FE net: 21 sqrt(k_sigma) = 16.45 with psi =
    // -0.195, 11.5/16.45 = 0.699.
    {"C 300 x 100 x 8, S235, M_z", PROFILE_U, 300, 8, 100, 8, GRADE_S235, 0, 0, 0, -10.5e6, 1.0,
     {11.5 / 16.45, REFUSED, 11.5 / 16.45, 11.5 / 16.45}, 0.01},
};

class ClassRoads : public VerifyTest {
protected:
    Verify_Services services = {};

    void Make(const Position_Case& c)
    {
        Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f,
                                                 c.type == PROFILE_ANGLE, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Material_Record& m = position->material;
        m.user_defined = c.f_y_user > 0;
        if (m.user_defined) {
            m.f_y1 = m.f_y2 = m.f_y3 = c.f_y_user;
            m.f_u1 = m.f_u2 = m.f_u3 = 530;
            m.E = 200000;
        }
        Prepare(c.grade, 1);
    }
    // The check of the road with the c/t switch on (the default, not "for
    // stability"); the FE net answers U = 0.5 at its one node.
    int Run(const Position_Case& c, const Road& road)
    {
        Make(c);
        Methods(road.kind, road.elastic, road.plastic, 1);
        s_calls.node_U = {{0.5}};
        services = Fake_FEM_Services();
        Set_Verify_Services(&services);
        Forces(0, c.N, c.M_y, c.M_z);
        Clear();
        return Verify();
    }
};

TEST_F(ClassRoads, NoVerdictPassesAboveTheAdmittedClass)
{
    for (const Position_Case& c : CASES) {
        for (int i = 0; i < ROAD_COUNT; i++) {
            SCOPED_TRACE(std::string(c.what) + ", " + ROADS[i].name);
            const int code = Run(c, ROADS[i]);
            EXPECT_NEAR(position->gamma_m.gamma_M0, c.gamma_M0, 1e-12);
            const double expected = c.U_ct[i];
            const bool passes = code == CHECK_DONE && R().U <= 1 && R().U_ct <= 1;
            if (expected == REFUSED) {
                EXPECT_EQ(code, CHECK_NOT_DONE) << Text();
                continue;
            }
            // A c/t utilisation above 1 never passes; one within it passes
            // where the road's check was carried out and met (a class-3
            // section on the plastic line-model roads: the elastic check,
            // which this fixture without a section file cannot make).
            if (expected > 1) {
                EXPECT_FALSE(passes) << Text();
            } else if (code == CHECK_DONE && R().U <= 1) {
                EXPECT_TRUE(passes) << Text();
            }
            if (expected != NONE) {
                EXPECT_NEAR(R().U_ct, expected, c.tolerance * expected) << Text();
            }
        }
    }
}

// The 6.2 road classifies the box's web under its gradient as the FE net
// does (the case above): class 3, 38/(42 eps/(0.67 + 0.33 0.3)) = 0.855.
// Its c/t utilisation is that against class 2, which its resistances need
// and which the web misses: the whole web compressed, 38 eps (Table 5.2
// sheet 1), 38/(38 eps) = 1.229.
TEST_F(ClassRoads, WholeWebCompressedUnderAGradientHasOneClassOnEveryRoad)
{
    for (const Position_Case& c : CASES) {
        if (std::string(c.what).find("psi 0.3") == std::string::npos) continue;
        EXPECT_EQ(Run(c, ROADS[EC3_6_2]), CHECK_NOT_DONE) << Text();
        EXPECT_TRUE(Has(Text(), "Gesamt: Q-Klasse 3,")) << Text();
        EXPECT_TRUE(Has(Text(), "c/t-Ausnutzung bzgl. Q-Klasse 2")) << Text();
        EXPECT_TRUE(Has(Text(), "U╬\\c/t╬r = 1.229  >  1")) << Text();
        EXPECT_TRUE(Has(Text(), "Q-Klasse des Profils 3")) << Text();
    }
}

// One class table on every road. A welded I 400 x 200 x 1.25 x 20 in S235
// (welded through: c = 400 - 2 20 = 360 mm, c/t = 288) under N = +250 kN and
// M_y = 200 kNm: A = 8450 mm², I_y = (200 400³ - 198.75 360³)/12 =
// 2.939267e8 mm⁴; at the ends of the clear web (z = +-180, the part c of
// Table 5.2) sigma = 29.586 -+ 122.480 = -92.894 and 152.065 N/mm²,
// psi = -1.6370. EN 1993-1-1 Table 5.2, internal part in bending and
// compression, psi <= -1: class 3 limit 62 eps (1 - psi) sqrt(-psi) =
// 209.18 eps; eps raised by (235/92.894)^0.5 = 1.5905 (5.5.2(9), the
// compression below f_y): U = 288/(209.18 1.5905) = 0.866, class 3, on the
// FE net, the 6.2 road (which admits class 2 and refuses it, its gate naming
// the same class 3 its list shows, its c/t utilisation that against class 2,
// above 1) and the line-model roads. The line model
// cut psi at -1 (124 eps: 1.460, "nicht ok") and took it at the flanges'
// mid-lines (z = +-190: -1.594); the 6.2 gate classified without the raise
// (288/209.18 = 1.377: "Q-Klasse des Profils 4").
TEST_F(ClassRoads, WebWithMoreTensionThanCompressionHasOneClassOnEveryRoad)
{
    const Position_Case c = {"welded I 400 x 200 x 1.25 x 20, N + M_y", PROFILE_I, 400, 1.25, 200, 20,
                             GRADE_S235, 0, 250e3, 200e6, 0, 1.0, {}, 0.002};
    const double U = 288 / (209.18 * 1.5905);
    for (int i = 0; i < ROAD_COUNT; i++) {
        SCOPED_TRACE(ROADS[i].name);
        const int code = Run(c, ROADS[i]);
        const std::string text = Text();
        if (i == EC3_6_2) {
            // Refused above class 2, its list and its gate name class 3.
            EXPECT_EQ(code, CHECK_NOT_DONE) << text;
            EXPECT_TRUE(Has(text, "Gesamt: Q-Klasse 3,")) << text;
            EXPECT_TRUE(Has(text, "Q-Klasse des Profils 3")) << text;
            EXPECT_TRUE(Has(text, "c/t-Ausnutzung bzgl. Q-Klasse 2")) << text;
        } else {
            EXPECT_TRUE(Has(text, "U╬\\c/t╬r = 0.866  <  1")) << text;
            EXPECT_NEAR(R().U_ct, U, 0.002 * U) << text;
        }
    }
}

// The same sections where none of the causes applies pass as before: the
// welded I in S235 (web 80 <= 83 eps, class 2) on the 6.2 road at M_y = 660
// kNm (W_pl f_y = 812.9 kNm: 0.812), its web in bending against the class-2
// limit 83 eps of the road's plastic resistances (Table 5.2 sheet 1): 80/83
// = 0.964; the angle under a moment that leaves part of
// a leg in tension is classified by the outstand rule.
// One c for an angle's leg on every road: each leg an outstand (EN 1993-1-1
// Table 5.2 sheet 2) of its whole length from the heel, as sheet 3 measures
// the legs (h, b), the safe one of the two readings of c (the thin-walled
// road took the whole leg, the others the clear width from the other leg's
// face or the fillet's toe); the angle rules of sheet 3 on the same legs.
//   - Rolled L 100 x 100 x 10 (r = 12) in S235 under N = -100 kN: c/t = 100/10
//     = 10 <= 10 eps: class 2 (the clear width 78 gave class 1 on four
//     roads); h/t = 10 <= 15 eps, (b + h)/2t = 10 <= 11.5 eps: U = 10/11.5 =
//     0.870 against class 3 (the leg against 14 eps raised is less).
//   - Welded angle 120 x 80, legs 8 and 10 mm, welded through, in S235 under
//     N = -0.9 A f_y, A = 1680 mm²: the leg 120/8 = 15.00 against 14 eps
//     raised by (1/0.9)^0.5 (5.5.2(9)) = 14.76: class 4, U = 1.016 (the four
//     roads took c = 110, 13.75, and passed at the rules' 1.000).
TEST_F(ClassRoads, AngleLegHasOneLengthOnEveryRoad)
{
    const Road roads[] = {{"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0}, ROADS[FEM],
                          ROADS[PARTIAL_FORCES], ROADS[STRAIN_ITERATION]};
    const struct {
        const char* what;
        double h, t_w, b, t_f;
        int rolled;
        double r, N, U;
        const char* part;   // the longer leg's line
    } angles[] = {
        {"rolled L 100 x 100 x 10", 100, 10, 100, 10, 1, 12, -100e3, 10 / 11.5, "Q-Klasse 2 für"},
        {"welded angle 120 x 80, 8/10", 120, 8, 80, 10, 0, 0, -0.9 * 1680 * 235, 15 / (14 / sqrt(0.9)),
         "Q-Klasse 4 für"},
    };
    for (const auto& a : angles) {
        for (const Road& road : roads) {
            SCOPED_TRACE(std::string(a.what) + ", " + road.name);
            Profile_Record p = kxprofile::Parametric(PROFILE_ANGLE, a.h, a.t_w, a.b, a.t_f, a.b, a.t_f,
                                                     a.rolled, a.r, a.r / 2);
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
            Prepare(GRADE_S235, 1);
            Methods(road.kind, road.elastic, road.plastic, 1);
            s_calls.node_U = {{0.5}};
            services = Fake_FEM_Services();
            Set_Verify_Services(&services);
            Forces(0, a.N, 0, 0);
            Clear();
            Verify(0, RESULTS_DETAILED);
            const std::string text = Text();
            const std::string ratio = a.h == 100 ? "c/t = 10.00" : "c/t = 15.00";
            EXPECT_TRUE(Has(text, std::string(a.part) + " ║ = 1.000,  " + ratio) ||
                        Has(text, std::string(a.part) + " " + ratio))
                << text;
            EXPECT_FALSE(Has(text, "c/t = 7.80") || Has(text, "c/t = 13.75")) << text;
            EXPECT_NEAR(R().U_ct, a.U, 1e-3) << text;
            if (a.U > 1) {
                EXPECT_FALSE(R().U_ct <= 1) << text;
            }
        }
    }
}

// One stress state of a part whose far end is near zero stress on every
// road. The welded I 640 x 300 x 10 x 20 in S235 (welded through, web c/t =
// 600/10 = 60) with the web's top end at sigma_1 = -0.9 f_y and its bottom
// end at -psi sigma_1: class 3 by 42/(0.67 + 0.33 psi) (EN 1993-1-1 Table
// 5.2 sheet 1, 42 at psi = 1) raised by (1/0.9)^0.5 (5.5.2(9)); U = 60/limit
// against class 3 on the FE net and the line-model roads. psi = 1 and 0.5:
// class 4 (1.355, 1.132); psi = 0.01, 0, -0.005 (the finding: 60/66.24 =
// 0.906, where the FE net, the stress plane and the 6.2 road took the 42 of
// uniform compression, class 4 at 1.355), -0.0101, -0.02: class 3. The 6.2
// road refuses every class above 2 and names the class the list shows.
TEST_F(ClassRoads, WebWithItsFarEndNearZeroStressHasOneClassOnEveryRoad)
{
    const double A = 18000;
    const double I_y = 10 * 600.0 * 600 * 600 / 12 + 2 * (300 * 20.0 * 20 * 20 / 12 + 300 * 20 * 310.0 * 310);
    const double sigma_1 = 0.9 * 235;
    for (double psi : {1.0, 0.5, 0.01, 0.0, -0.005, -0.0101, -0.02}) {
        const double limit = (psi == 1 ? 42 : 42 / (0.67 + 0.33 * psi)) / sqrt(0.9);
        const double U = 60 / limit;
        // sigma(z) = sigma_N + kappa z (z downwards): -sigma_1 at z = -300.
        const double kappa = sigma_1 * (1 - psi) / 600, sigma_N = -sigma_1 * (1 + psi) / 2;
        const Position_Case c = {"welded I 640 x 300 x 10 x 20", PROFILE_I, 640, 10, 300, 20, GRADE_S235, 0,
                                 sigma_N * A, kappa * I_y, 0, 1.0, {}, 0};
        for (int i = 0; i < ROAD_COUNT; i++) {
            SCOPED_TRACE(std::string(ROADS[i].name) + ", psi " + std::to_string(psi));
            const int code = Run(c, ROADS[i]);
            const std::string text = Text();
            const std::string shown = U > 1 ? "Q-Klasse 4" : "Q-Klasse 3";
            if (i == EC3_6_2) {
                EXPECT_EQ(code, CHECK_NOT_DONE) << text;
                EXPECT_TRUE(Has(text, std::string("Q-Klasse des Profils ") + (U > 1 ? "4" : "3"))) << text;
                continue;
            }
            EXPECT_TRUE(Has(text, shown + " für")) << text;
            EXPECT_NEAR(R().U_ct, U, 2e-3 * U) << text;
        }
    }
}

TEST_F(ClassRoads, CarbonSteelIAndABentAngleStayAsTheyWere)
{
    const Position_Case I = {"welded I, S235", PROFILE_I, 680, 8, 200, 20, GRADE_S235, 0, 0, 660e6,
                             0, 1.0, {}, 0};
    EXPECT_EQ(Run(I, ROADS[EC3_6_2]), CHECK_DONE) << Text();
    EXPECT_NEAR(R().U, 660e6 / (3.4592e6 * 235), 1e-3);
    EXPECT_NEAR(R().U_ct, 80 / 83.0, 1e-3);
    const Position_Case L = {"L 150 x 150 x 10, S235, bending", PROFILE_ANGLE, 150, 10, 150, 10,
                             GRADE_S235, 0, 0, 5e6, 0, 1.0, {}, 0};
    Run(L, ROADS[FEM]);
    EXPECT_TRUE(Has(Text(), "Schenkel")) << Text();
    EXPECT_FALSE(Has(Text(), "Bedingung")) << Text();
}

// A stainless grade with the user's strengths: gamma_M0 = 1.10 (EN 1993-1-4
// 5.1(2)) and "Edelstahl" in the material paragraph. Flat 100 x 10 in 1.4301
// with f_y = 210 entered: N = 150 kN, U = 150000/(1000 210/1.10) = 0.786.
TEST_F(ClassRoads, StainlessWithTheUsersStrengthsKeepsItsFactorsAndText)
{
    const Position_Case flat = {"flat 100 x 10, 1.4301, user's f_y 210", PROFILE_FLAT, 100, 10, 0, 0,
                                GRADE_1_4301, 210, 150e3, 0, 0, 1.10, {}, 0};
    EXPECT_EQ(Run(flat, ROADS[EC3_6_2]), CHECK_DONE) << Text();
    EXPECT_NEAR(R().U, 150000 / (1000 * 210 / 1.10), 1e-4);
    EXPECT_EQ(position->gamma_m.gamma_M1, 1.10);
    Clear();
    Material_Print(&position->material, print, 0, 1, "");
    EXPECT_TRUE(Has(Text(), "Stahlparameter, Edelstahl:")) << Text();
}

}  // namespace

