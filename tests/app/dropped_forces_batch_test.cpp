// Given forces that the chosen road or a switch of the position does not
// carry, in the batch run of the built program. A road verifies the forces it
// has stresses for: the stress plane the normal stresses of N, M_y, M_z
// alone, the given section values no warping torsion (no sectorial
// coordinate), the strain iteration without warping equilibrium no bimoment
// (its limit stresses leave B free). "einschl. Torsion" switched off leaves
// out T_t, T_omega and B, "einschl. Wölbkraft" switched off T_omega and B.
// A combination with such a force is not verified: its section says which
// forces were left out, the final result names it among the combinations
// without a proof, standard error says it in one line, and the verdict is no
// "Nachweis erbracht". A combination without such forces is verified as
// before.
#include "app_fixture.h"
#include "ktools/koliwrt.h"

#include "app/lcresult.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const double kN = 1e3, kNm = 1e6, kNm2 = 1e9;
const int FILE_ID = 41;
const char VERDICT_OK[] = "Nachweis erbracht";
const char UNVERIFIED[] = "Nachweise nicht vollständig geführt  ê  ohne Nachweis: ";

enum { F_VY = 1, F_VZ = 2, F_TT = 4, F_TW = 8, F_B = 16, F_ALL = 31 };

// Each force small enough that a road carrying it verifies the IPE 300
// (S 235) under M_y = 50 kNm beside it (U = 0.38 alone): tau of V_z = 50 kN
// in the web V S/(I t) = 26 N/mm², of T_t = 0.5 kNm T t_f/I_T = 27 N/mm²,
// sigma of B = 0.5 kNm² B omega/I_omega = 43 N/mm².
struct Given_Force {
    int bit;
    const char* printed;   // the name in the list
    const char* plain;     // the name on standard error
    double value;          // N, N·mm, N·mm²
};
const Given_Force FORCES[] = {
    {F_VY, "V╬\\y╬r", "V_y", 20 * kN},       {F_VZ, "V╬\\z╬r", "V_z", 50 * kN},
    {F_TT, "T╬\\t╬r", "T_t", 0.5 * kNm},     {F_TW, "T╬\\ð╬r", "T_omega", 0.5 * kNm},
    {F_B, "B", "B", 0.5 * kNm2},
};

struct Road {
    const char* label;
    int check_kind, elastic_method, plastic_method;
    int warping_equilibrium;
    int carries;   // the forces the road has stresses for
    int refuses;   // the forces the road refuses by its own rule
};
// (The given section values, which the position reader reads as the FE
// net, are checked in the suite of the stress plane.)
enum { THIN_WALLED, FE_NET, STRESS_PLANE, PARTIAL_FORCES, EC3_6_2, STRAIN_ITERATION, STRAIN_ITERATION_FREE_B };
const Road ROADS[] = {
    // The line model: shear flow of V and T_t, warping stresses of T_omega and B.
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES, 1, F_ALL, 0},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, PLASTIC_PARTIAL_FORCES, 1, F_ALL, 0},
    // sigma_x = N/A + b y + c z: no shear, no torsion, no warping.
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, PLASTIC_PARTIAL_FORCES, 1, 0, 0},
    {"partial internal forces", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES, 1, F_ALL, 0},
    // EN 1993-1-1 6.2.7: the interaction formulas hold no warping of an I
    // section; the road refuses it with its own line.
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2, 1, F_VY | F_VZ | F_TT, F_TW | F_B},
    {"strain iteration", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION, 1, F_ALL, 0},
    // Without warping equilibrium the strain stays plane: B is left free.
    {"strain iteration without warping equilibrium", CHECK_PLASTIC, ELASTIC_THIN_WALLED,
     PLASTIC_STRAIN_ITERATION, 0, F_ALL & ~F_B, 0},
};

struct Switches {
    const char* label;
    int with_torsion, with_warping;
    int drops;   // the forces the switches leave out
    const char* cause;
};
const Switches SWITCHES[] = {
    {"torsion and warping on", 1, 1, 0, nullptr},
    {"warping off", 1, 0, F_TW | F_B, "einschl. Wölbkraft nicht gewählt"},
    // The warping switch means nothing without torsion.
    {"torsion off", 0, 1, F_TT | F_TW | F_B, "einschl. Torsion nicht gewählt"},
};

class DroppedForcesBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    void SetUp() override
    {
        AppTest::SetUp();
        // Tiverk as the run finds it: the built program linked into EXEC.
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    }
    // An IPE 300 in S 235 on the road with the switches, n combinations
    // (forces zero), a standard list without pictures.
    void Build_IPE300(const Road& road, int with_torsion, int with_warping, int n)
    {
        Position_Set_Defaults(position);
        ASSERT_EQ(Profile_Set_from_Manager(&position->profile, "IPE300"), 0);
        Methods(road);
        position->with_torsion = with_torsion;
        position->with_warping = with_warping;
        position->print_control.results_mode = RESULTS_STANDARD;
        position->print_control.graphic = 0;
        position->print_control.sketches = 0;
        Alloc_Load_Combinations(position, n);
    }
    void Methods(const Road& road)
    {
        position->check_kind = road.check_kind;
        position->elastic_method = road.elastic_method;
        position->plastic_method = road.plastic_method;
        position->with_ct = 0;
        position->expert = road.warping_equilibrium ? 0 : 1;
        position->warping_equilibrium = road.warping_equilibrium;
    }
    int Run_Built(std::string* list)
    {
        err.clear();
        return Run_Position_Batch(FILE_ID, "Schnittgrößen", &err, list);
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    // The final result of the list: from its heading to the rules, or to the end.
    static std::string Final_Result(const std::string& list)
    {
        const size_t from = list.find("Endergebnis");
        if (from == std::string::npos) return "";
        return list.substr(from, list.find("Vorschriften", from) - from);
    }
    // The number after the text in the list, NaN without it.
    static double Value_After(const std::string& list, const std::string& text)
    {
        const size_t at = list.find(text);
        if (at == std::string::npos) return NAN;
        return atof(list.c_str() + at + text.size());
    }
};

// The table: every road, every setting of the switches, each of V_y, V_z,
// T_t, T_omega and B beside M_y = 50 kNm, one run a road and setting with a
// combination for each force (Lk 1 to Lk 5 in the order of FORCES) and Lk 6
// with M_y = 50 kNm alone, which is verified in every run. Every check is
// made for each combination: its own section of the list, its own line on
// standard error, its place among the final result's combinations without a
// proof.
TEST_F(DroppedForcesBatchTest, ForceThatTheRoadOrASwitchLeavesOutIsNeverVerified)
{
    const int forces = (int)(sizeof FORCES / sizeof *FORCES), alone = forces;
    for (const Road& road : ROADS) {
        for (const Switches& s : SWITCHES) {
            SCOPED_TRACE(std::string(road.label) + ", " + s.label);
            Build_IPE300(road, s.with_torsion, s.with_warping, forces + 1);
            for (int row = 0; row <= forces; row++) position->combinations[row].M_y = 50 * kNm;
            for (int k = 0; k < forces; k++) {
                Load_Combination& c = position->combinations[k];
                const Given_Force& force = FORCES[k];
                if (force.bit == F_VY) c.V_y = force.value;
                if (force.bit == F_VZ) c.V_z = force.value;
                if (force.bit == F_TT) c.T_t = force.value;
                if (force.bit == F_TW) c.T_w = force.value;
                if (force.bit == F_B) c.B = force.value;
            }
            std::string list;
            const int code = Run_Built(&list);
            ASSERT_NE(list, "<none>") << err;
            const std::string final_result = Final_Result(list);
            EXPECT_EQ(code, 1) << err;   // the print list is written
            // The combinations without a proof, named in the final result in order.
            std::string unverified;
            for (int k = 0; k < forces; k++) {
                const Given_Force& force = FORCES[k];
                const bool dropped = (s.drops & force.bit) || !((road.carries | road.refuses) & force.bit);
                const bool refused = !(s.drops & force.bit) && (road.refuses & force.bit);
                if (dropped || refused) unverified += (unverified.empty() ? "Lk " : ", Lk ") + std::to_string(k + 1);
            }
            if (!unverified.empty()) {
                EXPECT_FALSE(Has(list, VERDICT_OK)) << final_result;
                EXPECT_TRUE(Has(final_result, UNVERIFIED + unverified + OLI_NO_BREAK_SPACE))
                    << final_result;
                // A verified combination governs.
                const size_t at = final_result.find("Maximale Ausnutzung [Lk ");
                ASSERT_NE(at, std::string::npos) << final_result;
                const int governing = atoi(final_result.c_str() + at + 24);
                EXPECT_FALSE(Has(unverified + ",", "Lk " + std::to_string(governing) + ","))
                    << final_result;
            } else {
                EXPECT_TRUE(Has(list, VERDICT_OK)) << list;
                EXPECT_FALSE(Has(final_result, "ohne Nachweis")) << final_result;
            }
            EXPECT_FALSE(Has(err, "Lk " + std::to_string(alone + 1) + ": nicht ber")) << err;
            for (int k = 0; k < forces; k++) {
                const Given_Force& force = FORCES[k];
                SCOPED_TRACE(force.plain);
                const bool dropped = (s.drops & force.bit) || !((road.carries | road.refuses) & force.bit);
                const std::string lk = "Lk " + std::to_string(k + 1);
                // The combination's section: from its heading to the next one's.
                const size_t from = list.find(". " + lk + "\n");
                ASSERT_NE(from, std::string::npos) << list;
                const size_t to = list.find(". Lk " + std::to_string(k + 2) + "\n", from);
                const std::string section = list.substr(from, to == std::string::npos ? to : to - from);
                EXPECT_EQ(Has(section, "nicht berücksichtigt: "), dropped) << section;
                // (standard error is UTF-8, the list CP850: ASCII parts are compared)
                const size_t line_at = err.find(".INP: " + lk + ": nicht ber");
                EXPECT_EQ(line_at != std::string::npos, dropped) << err;
                if (!dropped) continue;
                // The line names the force and why it was left out.
                const std::string cause = (s.drops & force.bit) ? s.cause
                                          : road.check_kind == CHECK_ELASTIC
                                              ? "Spannungsebene ohne Schub und Torsion"
                                              : "Dehnungsiteration ohne Verwölbungsgleichgewicht";
                EXPECT_TRUE(Has(section, std::string("nicht berücksichtigt: ") + force.printed + " (" + cause +
                                             ")  ê  kein Nachweis"))
                    << section;
                const std::string line = err.substr(line_at, err.find('\n', line_at) - line_at);
                EXPECT_TRUE(Has(line, std::string("sichtigt: ") + force.plain + " (")) << err;
            }
        }
    }
}

// Without any torsion or warping force the switches change nothing: on every
// road the list of M_y = 50 kNm is the same whatever the switches, and the
// stress plane verifies it by sigma = M_y/W_el,y with the published
// W_el,y = 557.1 cm³ of IPE 300: 50e6/557.1e3 = 89.75 N/mm², U = 89.75/235 =
// 0.382 (gamma_M0 = 1.0).
TEST_F(DroppedForcesBatchTest, WithoutSuchForcesTheSwitchesChangeNothing)
{
    for (const Road& road : ROADS) {
        SCOPED_TRACE(road.label);
        std::string first;
        for (const Switches& s : SWITCHES) {
            SCOPED_TRACE(s.label);
            Build_IPE300(road, s.with_torsion, s.with_warping, 1);
            position->combinations[0].M_y = 50 * kNm;
            std::string list;
            EXPECT_EQ(Run_Built(&list), 1) << err;
            EXPECT_TRUE(Has(list, VERDICT_OK)) << list;
            EXPECT_FALSE(Has(list, "nicht berücksichtigt")) << list;
            EXPECT_FALSE(Has(err, "nicht ber")) << err;
            if (first.empty()) first = list;
            EXPECT_EQ(list, first);
            if (road.check_kind == CHECK_ELASTIC && road.elastic_method == ELASTIC_STRESS_PLANE) {
                EXPECT_NEAR(Value_After(list, "max U = "), 50e6 / 557.1e3 / 235, 0.0015) << list;
            }
        }
    }
}

// IPE 300 under M_y = 50 kNm and B = 6 kNm², warping on. The warping stress
// at the flange tips is sigma_w = B omega_max/I_omega with omega_max =
// h_s b/4 = (300 - 10.7)·150/4 = 10849 mm² and the published I_omega =
// 125.9e9 mm^6: 6e9·10849/125.9e9 = 517 N/mm²; with M_y/W_el,y = 89.75 N/mm²
// sigma = 607 N/mm², U = 607/235 = 2.58. The stress plane, which holds no
// warping, passed it at 0.382; now it refuses it, and the thin-walled road,
// which carries B, finds the closed form's value.
TEST_F(DroppedForcesBatchTest, BimomentOfAnIPE300IsNeverLeftOut)
{
    const double sigma_w = 6e9 * (300 - 10.7) * 150 / 4 / 125.9e9;
    const double U_closed = (50e6 / 557.1e3 + sigma_w) / 235;
    EXPECT_NEAR(sigma_w, 517, 0.5);
    struct Case {
        const Road& road;
        bool refused;
    } cases[] = {{ROADS[STRESS_PLANE], true}, {ROADS[THIN_WALLED], false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.road.label);
        Build_IPE300(k.road, 1, 1, 1);
        position->combinations[0].M_y = 50 * kNm;
        position->combinations[0].B = 6 * kNm2;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
        EXPECT_EQ(Has(list, "nicht berücksichtigt: B (Spannungsebene ohne Schub und Torsion)"), k.refused)
            << list;
        if (k.refused) {
            EXPECT_FALSE(Has(Final_Result(list), "max U")) << list;
            EXPECT_TRUE(Has(Final_Result(list), "keine Ausnutzung berechnet")) << list;
        } else {
            // The line model's flanges (no fillets) give a little more than
            // the published section values: within 3 % of the closed form,
            // never below it by more than 1 %.
            const double U = Value_After(list, "max U = ");
            EXPECT_GT(U, 0.99 * U_closed) << list;
            EXPECT_LT(U, 1.03 * U_closed) << list;
        }
    }
}

// IPE 300 under M_y = 50 kNm, V_z = 150 kN and T_t = 3.5 kNm: at the web's
// middle tau = V_z S_y/(I_y t_w) + T_t t_w/I_T = 150e3·314.2e3/(8356e4·7.1)
// + 3.5e6·7.1/20.12e4 = 79.4 + 123.5 = 202.9 N/mm², sigma_v = 3^½ tau =
// 351 N/mm², U >= 1.49 (published S_y = W_pl,y/2 = 314.2 cm³ and I_T =
// 20.12 cm⁴ with the fillets, the largest I_T and so the smallest tau_t).
// The stress plane passed it at 0.382; now it refuses it, the thin-walled
// road carries both.
TEST_F(DroppedForcesBatchTest, ShearAndTorsionOfAnIPE300AreNeverLeftOut)
{
    const double tau = 150e3 * 314.2e3 / (8356e4 * 7.1) + 3.5e6 * 7.1 / 20.12e4;
    const double U_lower = sqrt(3.0) * tau / 235;
    for (int k : {STRESS_PLANE, THIN_WALLED}) {
        const Road& road = ROADS[k];
        SCOPED_TRACE(road.label);
        Build_IPE300(road, 1, 1, 1);
        Load_Combination& c = position->combinations[0];
        c.M_y = 50 * kNm, c.V_z = 150 * kN, c.T_t = 3.5 * kNm;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
        const bool plane = k == STRESS_PLANE;
        EXPECT_EQ(Has(list, "nicht berücksichtigt: V╬\\z╬r, T╬\\t╬r (Spannungsebene ohne Schub und Torsion)"),
                  plane)
            << list;
        if (!plane) {
            EXPECT_GT(Value_After(list, "max U = "), U_lower) << list;
        }
    }
}

// Welded I 300 x 150 x 8 x 12, S 235, N = 300 kN, M_y = 50 kNm, B = 6 kNm²
// on the strain iteration. The flanges alone carry at most the plastic
// bimoment B_pl = f_y t_f b²/4 · h_s = 235·12·150²/4·288 = 4.57 kNm², so
// U >= 6/4.57 = 1.31 with warping equilibrium. Without it the limit state
// left B free (U 0.473, "Nachweis erbracht"); now the combination is refused.
TEST_F(DroppedForcesBatchTest, StrainIterationWithoutWarpingEquilibriumLeavesNoBimomentOut)
{
    const double B_pl = 235.0 * 12 * 150 * 150 / 4 * 288;
    for (int k : {STRAIN_ITERATION_FREE_B, STRAIN_ITERATION}) {
        const Road& road = ROADS[k];
        SCOPED_TRACE(road.label);
        Build_IPE300(road, 1, 1, 1);
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 300, 8, 150, 12, 150, 12, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Load_Combination& c = position->combinations[0];
        c.N = 300 * kN, c.M_y = 50 * kNm, c.B = 6 * kNm2;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
        const bool free_bimoment = road.warping_equilibrium == 0;
        EXPECT_EQ(Has(list, "nicht berücksichtigt: B (Dehnungsiteration ohne Verwölbungsgleichgewicht)"),
                  free_bimoment)
            << list;
        if (!free_bimoment) {
            EXPECT_GT(Value_After(list, "max U = "), 6e9 / B_pl) << list;
        }
    }
}


// A combination whose only forces a switch leaves out is no unloaded one: it
// was "keine Belastung vorhanden" alone, and beside a loaded combination it
// was skipped while the verdict read "Nachweis erbracht". And with the
// total-torsion flag the shear force acts in the centroid: on a channel its
// moment about the shear centre y_M V_z is torsion, which "einschl. Torsion"
// switched off leaves out as well (UPN 200, h 200, b 75, t_w 8.5, t_f 11.5:
// the shear centre lies e_M = 3 b'² t_f/(6 b' t_f + h' t_w) = 26.6 mm beyond
// the web's centre line (b' = 70.75, h' = 188.5), the centroid e_y - t_w/2 =
// 20.1 - 4.25 = 15.9 mm inside it, so V_z = 50 kN gives 50e3·42.5 = 2.1 kNm).
TEST_F(DroppedForcesBatchTest, CombinationOfLeftOutForcesAloneIsNoUnloadedOne)
{
    struct Case {
        const char* label;
        const char* profile;
        int combinations;
        int total_torsion;
        double M_y_1, T_t_last, V_z_last;
        const char* named;   // in the final result (with the no-break space before its mark), null: no proof at all
    } cases[] = {
        {"T_t alone", "IPE300", 1, 0, 0, 3.5 * kNm, 0, nullptr},
        {"T_t alone beside M_y", "IPE300", 2, 0, 50 * kNm, 3.5 * kNm, 0, "ohne Nachweis: Lk 2" OLI_NO_BREAK_SPACE},
        {"V_z in the centroid of a channel", "U200", 1, 1, 0, 0, 50 * kN, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Build_IPE300(ROADS[THIN_WALLED], 0, 0, c.combinations);
        ASSERT_EQ(Profile_Set_from_Manager(&position->profile, c.profile), 0);
        position->total_torsion = c.total_torsion;
        position->combinations[0].M_y = c.M_y_1;
        Load_Combination& last = position->combinations[c.combinations - 1];
        last.T_t = c.T_t_last, last.V_z = c.V_z_last;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
        EXPECT_FALSE(Has(list, "keine Belastung vorhanden")) << list;
        EXPECT_TRUE(Has(list, "nicht berücksichtigt: T╬\\t╬r (einschl. Torsion nicht gewählt)")) << list;
        EXPECT_TRUE(Has(err, ": nicht ber")) << err;
        const std::string final_result = Final_Result(list);
        if (c.named)
            EXPECT_TRUE(Has(final_result, c.named)) << final_result;
        else
            EXPECT_TRUE(Has(final_result, "keine Ausnutzung berechnet")) << final_result;
    }
}


// Angles and tees: the centre lines of all plates meet in one point, the
// shear centre, so the sectorial coordinate omega = ∫ r_t ds about it is zero
// on every plate (r_t = 0) and so is I_omega = ∫ omega² dA: the line model
// has no warping stress for T_omega or B. The line-model roads passed a
// given B or T_omega at the U of N alone (L 100 x 10 under N = 20 kN: 0.045
// with B = 0.5 kNm²); now they refuse it. The section has no warping
// resistance on any road (Section_Warping_Rule): the FE net of the real
// outline, whose small thick-walled I_omega gave U above 20 under that B,
// refuses it as well.
TEST_F(DroppedForcesBatchTest, WarpingOfAnglesAndTeesIsNeverLeftOutOnTheLineModel)
{
    struct Case {
        const char* profile;
        int road;
        bool refused;
    } cases[] = {
        {"L100X10", THIN_WALLED, true}, {"L100X10", PARTIAL_FORCES, true},
        {"L100X10", STRAIN_ITERATION, true}, {"T100", THIN_WALLED, true},
        {"T100", PARTIAL_FORCES, true}, {"T100", STRAIN_ITERATION, true},
        {"L100X10", FE_NET, true},
    };
    for (const Case& c : cases) {
        for (const Given_Force& force : {FORCES[3], FORCES[4]}) {
            SCOPED_TRACE(std::string(c.profile) + ", " + ROADS[c.road].label + ", " + force.plain);
            Build_IPE300(ROADS[c.road], 1, 1, 1);
            ASSERT_EQ(Profile_Set_from_Manager(&position->profile, c.profile), 0);
            Load_Combination& k = position->combinations[0];
            k.N = 20 * kN;
            if (force.bit == F_TW) k.T_w = force.value;
            if (force.bit == F_B) k.B = force.value;
            std::string list;
            EXPECT_EQ(Run_Built(&list), 1) << err;
            EXPECT_EQ(Has(list, std::string("nicht berücksichtigt: ") + force.printed +
                                    " (Querschnitt ohne Wölbwiderstand)  ê  kein Nachweis"),
                      c.refused)
                << list;
            EXPECT_TRUE(c.refused);
            EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
            EXPECT_TRUE(Has(err, ".INP: Lk 1: nicht ber")) << err;
        }
    }
}


// Flat and round bars: a single plate, a solid circle, whose warping the
// position takes away (their warping switch goes off), passed a given
// T_omega or B on every road at the U of N alone. The thin rectangle has
// I_omega = b³ t³/144 and omega_max = b t/4 (200 x 10: 5.556e7 mm^6 and
// 500 mm²), so B = 0.5 kNm² gives sigma_w = 0.5e9·500/5.556e7 = 4500 N/mm²
// where the list showed U = 0.043: now the combination is refused on every
// road. A tube (CHS) neglects the warping effects by EN 1993-1-1 6.2.7(7):
// its T_omega is carried as St. Venant torque (6.2.7(2)), which the stress
// plane, holding no torsion, refuses; its bimoment, which was dropped with a
// note, has no warping resistance to act on and is refused.
TEST_F(DroppedForcesBatchTest, WarpingOfBarsIsNeverLeftOutAndTheTubesNeglectIsSaid)
{
    struct Case {
        const char* label;
        int type;
        double h, t;
        bool refused;
    } cases[] = {
        {"flat 200 x 10", PROFILE_FLAT, 200, 10, true},
        {"flat 50 x 20", PROFILE_FLAT, 50, 20, true},
        {"round 50", PROFILE_ROUND, 50, 0, true},
        {"tube 200 x 8", PROFILE_TUBE, 200, 8, false},
    };
    for (const Case& c : cases) {
        for (int k : {THIN_WALLED, FE_NET, STRESS_PLANE, EC3_6_2, STRAIN_ITERATION}) {
            for (const Given_Force& force : {FORCES[3], FORCES[4]}) {
                SCOPED_TRACE(std::string(c.label) + ", " + ROADS[k].label + ", " + force.plain);
                Build_IPE300(ROADS[k], 1, 1, 1);
                Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t, 0, 0, 0, 0, 0, 0, 0);
                Profile_Copy(&p, &position->profile);
                Profile_Clear(&p);
                Load_Combination& l = position->combinations[0];
                l.N = 20 * kN;
                if (force.bit == F_TW) l.T_w = force.value;
                if (force.bit == F_B) l.B = force.value;
                std::string list;
                EXPECT_EQ(Run_Built(&list), 1) << err;
                EXPECT_EQ(Has(list, std::string("nicht berücksichtigt: ") + force.printed +
                                        " (Querschnitt ohne Wölbwiderstand)  ê  kein Nachweis"),
                          c.refused)
                    << list;
                const bool tube_bimoment = !c.refused && force.bit == F_B;
                EXPECT_EQ(Has(list, "nicht berücksichtigt: B (Hohlprofil ohne Wölbwiderstand, Wölbkrafttorsion nach "
                                    "EC 3-1-1, 6.2.7(7) vernachlässigt)  ê  kein Nachweis"),
                          tube_bimoment)
                    << list;
                const bool plane_torque = !c.refused && k == STRESS_PLANE && force.bit == F_TW;
                EXPECT_EQ(Has(list, "nicht berücksichtigt: T╬\\t╬r (Spannungsebene ohne Schub und Torsion)"),
                          plane_torque)
                    << list;
                EXPECT_EQ(Has(list, VERDICT_OK), !c.refused && !plane_torque && !tube_bimoment) << list;
                const char* note = "Hohlprofil: T╬\\ð,Ed╬r wird als St. Venantsche Torsion nachgewiesen, "
                                   "T╬\\Ed╬r = T╬\\t,Ed╬r + T╬\\ð,Ed╬r = 0.50 kNm (EC 3-1-1, 6.2.7(2), (7)).";
                EXPECT_EQ(Has(list, note), !c.refused && force.bit == F_TW) << list;
            }
        }
    }
}


// The torque of a tube: EN 1993-1-1 6.2.7(7) lets a closed hollow section
// neglect the effects of warping, but the whole torque T_Ed = T_t,Ed +
// T_omega,Ed (6.2.7(2)) is carried by St. Venant shear. CHS 168.3 x 8, S 235
// (total-torsion flag 0): Bredt's thin ring tau = T/(2 pi r_m² t), r_m =
// (168.3 - 8)/2 = 80.15 mm, 2 pi r_m² t = 322,900 mm³, tau_Rd = 235/3^½ =
// 135.68 N/mm². T_t 25 + T_omega 25 kNm: tau = 154.8 N/mm², U = 1.141 (the
// list showed 0.571, T_t alone); T_omega 60 kNm alone: U = 1.370 (the
// combination vanished from the list, "Nachweis erbracht"). A thick ring
// (r_i = 76.15, r_a = 84.15 mm) has tau_max = T r_a/I_T with I_T = pi/2
// (r_a^4 - r_i^4) = 2.595e7 mm⁴ at its outer fibre, 4.7 % above Bredt's mean
// value (U 1.195 and 1.434), which the FE net takes with the peak of the
// outline net besides (up to +11 %); its full plastic torque 2 pi/3 (r_a³ -
// r_i³) tau_y is Bredt's within 0.1 %: every road lies within -1 % and +12 %
// of the thin ring, but the thin-walled road. Its line model, the catalogue
// tube's ring of sixteen walls, carries the cell's flow over the 16-gon's
// A_m = 8 r_m² sin(pi/8), 2.6 % below the circle's, and adds T t/I_T at the
// faces (2 pi r_m² t²/I_T = 0.0996 of Bredt's): 1.1257 of the thin ring.
TEST_F(DroppedForcesBatchTest, TorqueOfATubeIsCarriedWhereItsWarpingIsNeglected)
{
    const double r_m = (168.3 - 8) / 2, bredt = 2 * M_PI * r_m * r_m * 8;
    const double tau_Rd = 235 / sqrt(3.0);
    struct Case {
        const char* label;
        double T_t, T_w;
    } cases[] = {
        {"T_t 25 + T_omega 25 kNm", 25 * kNm, 25 * kNm},
        {"T_omega 60 kNm alone", 0, 60 * kNm},
    };
    for (int k : {THIN_WALLED, FE_NET, EC3_6_2, STRAIN_ITERATION}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ROADS[k].label) + ", " + c.label);
            Build_IPE300(ROADS[k], 1, 1, 1);
            Profile_Record p = kxprofile::Parametric(PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0, 0, 0, 0);
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
            position->combinations[0].T_t = c.T_t;
            position->combinations[0].T_w = c.T_w;
            std::string list;
            EXPECT_EQ(Run_Built(&list), 1) << err;
            const double U_bredt = (c.T_t + c.T_w) / bredt / tau_Rd;
            EXPECT_NEAR(U_bredt, c.T_t > 0 ? 1.141 : 1.370, 0.001);
            EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
            EXPECT_FALSE(Has(list, "keine Belastung vorhanden")) << list;
            EXPECT_TRUE(Has(list, "Lk 1")) << list;
            EXPECT_TRUE(Has(list, "T╬\\ð,Ed╬r wird als St. Venantsche Torsion nachgewiesen")) << list;
            const double U = Value_After(Final_Result(list), "Tragfähigkeit  ╬tmax U = ");
            EXPECT_GT(U, 0.99 * U_bredt) << list;
            if (k == THIN_WALLED) {
                const double A_m = 8 * r_m * r_m * sin(M_PI / 8);
                const double I_T = M_PI / 2 * (pow(84.15, 4) - pow(76.15, 4));
                const double ring = M_PI * r_m * r_m / A_m + bredt * 8 / I_T;
                EXPECT_NEAR(ring, 1.1257, 1e-4);
                EXPECT_NEAR(U, ring * U_bredt, 0.002) << list;
            } else {
                EXPECT_LT(U, 1.12 * U_bredt) << list;
            }
        }
    }
}

// One rule for the warping forces of every section on every road
// (Section_Warping_Rule), settled by EN 1993-1-1 6.2.7:
// - a closed hollow section (CHS, SHS, RHS, welded box) neglects the effects
//   of warping (6.2.7(7)); the whole torque T_Ed = T_t,Ed + T_omega,Ed
//   (6.2.7(2)) is carried by St. Venant shear, Bredt's tau = T/(2 A_m t_min)
//   (A_m the area inside the walls' centre lines); a given B has no warping
//   resistance to act on and is refused;
// - an open section whose plates meet in the shear centre (an angle: omega
//   = 0 on every centre line, I_omega = 0) has no warping resistance and
//   refuses T_omega and B, for 6.2.7(7) covers closed sections only;
// - an I section resists warping: the roads with warping stresses carry
//   both, the stress plane (no shear) and the interaction formulas of 6.2
//   (no warping stresses) refuse them by their own lines.
// Before, a CHS carried T_omega as torque, an SHS or a square box refused it
// on the line-model roads, an RHS 200 x 100 x 8 carried it as warping torsion
// (tau_w of T_omega instead of Bredt's tau), the 6.2 road refused an RHS's
// T_omega, and the FE net verified T_omega and B on all of them and on the
// angle (U 1.6 to 22.7) where the line model refused them.
// The table runs per force (T_omega, B): the two halves run side by side.
class WarpingRuleBatchTest : public DroppedForcesBatchTest {
protected:
    void Table(int force_bit);
};

TEST_F(WarpingRuleBatchTest, WarpingTorqueTakesOneRuleOnEveryRoadAndSection)
{
    Table(F_TW);
}

TEST_F(WarpingRuleBatchTest, BimomentTakesOneRuleOnEveryRoadAndSection)
{
    Table(F_B);
}

void WarpingRuleBatchTest::Table(int force_bit)
{
    enum Decision { TORQUE, REFUSED_HOLLOW, REFUSED_SECTION, CARRIED };
    struct Family {
        const char* label;
        const char* catalogue;   // null: the parametric section below
        int type;
        double h, t_w, b, t_f;   // mm (tube: diameter h, wall t_w)
        double T_w;              // N·mm
        double bredt;            // 2 A_m t_min, mm³ (0: no closed cell)
        Decision torque, bimoment;
    };
    const double r_m = (168.3 - 8) / 2;
    const Family families[] = {
        {"CHS 168.3 x 8", nullptr, PROFILE_TUBE, 168.3, 8, 0, 0, 20 * kNm, 2 * M_PI * r_m * r_m * 8, TORQUE,
         REFUSED_HOLLOW},
        {"SHS 200 x 8", nullptr, PROFILE_RECT_HOLLOW, 200, 8, 200, 8, 40 * kNm, 2 * 192.0 * 192 * 8, TORQUE,
         REFUSED_HOLLOW},
        {"RHS 200 x 100 x 8", nullptr, PROFILE_RECT_HOLLOW, 200, 8, 100, 8, 20 * kNm, 2 * 192.0 * 92 * 8, TORQUE,
         REFUSED_HOLLOW},
        {"welded box 400 x 300 x 10", nullptr, PROFILE_BOX, 400, 10, 300, 10, 150 * kNm, 2 * 390.0 * 290 * 10,
         TORQUE, REFUSED_HOLLOW},
        {"L 100 x 10", "L100X10", PROFILE_ANGLE, 0, 0, 0, 0, 0.5 * kNm, 0, REFUSED_SECTION, REFUSED_SECTION},
        {"IPE 300", "IPE300", PROFILE_I, 0, 0, 0, 0, 0.5 * kNm, 0, CARRIED, CARRIED},
    };
    const double tau_Rd = 235 / sqrt(3.0);
    for (const Family& family : families) {
        for (int k : {THIN_WALLED, FE_NET, STRESS_PLANE, PARTIAL_FORCES, EC3_6_2, STRAIN_ITERATION}) {
            const Road& road = ROADS[k];
            for (const Given_Force& force : {Given_Force{F_TW, "T╬\\ð╬r", "T_omega", family.T_w},
                                             Given_Force{F_B, "B", "B", 0.5 * kNm2}}) {
                if (force.bit != force_bit) continue;
                SCOPED_TRACE(std::string(family.label) + ", " + road.label + ", " + force.plain);
                Build_IPE300(road, 1, 1, 1);
                if (family.catalogue) {
                    ASSERT_EQ(Profile_Set_from_Manager(&position->profile, family.catalogue), 0);
                } else {
                    Profile_Record p = kxprofile::Parametric(family.type, family.h, family.t_w, family.b, family.t_f,
                                                             family.b, family.t_f, 0, 0, 0);
                    Profile_Copy(&p, &position->profile);
                    Profile_Clear(&p);
                }
                Load_Combination& l = position->combinations[0];
                l.N = 20 * kN;
                if (force.bit == F_TW) l.T_w = force.value;
                if (force.bit == F_B) l.B = force.value;
                std::string list;
                EXPECT_EQ(Run_Built(&list), 1) << err;
                const Decision decision = force.bit == F_TW ? family.torque : family.bimoment;
                const std::string refused = "nicht berücksichtigt: " + std::string(force.printed) + " (";
                // The section's refusal: on every road, before it, with its reason.
                const char* why = decision == REFUSED_HOLLOW ? "Hohlprofil ohne Wölbwiderstand, Wölbkrafttorsion "
                                                               "nach EC 3-1-1, 6.2.7(7) vernachlässigt"
                                  : decision == REFUSED_SECTION ? "Querschnitt ohne Wölbwiderstand"
                                                                : nullptr;
                if (why) {
                    EXPECT_TRUE(Has(list, refused + why + ")  ê  kein Nachweis")) << list;
                    // (standard error is UTF-8, the list CP850: ASCII parts are compared)
                    EXPECT_TRUE(Has(err, std::string(".INP: Lk 1: nicht ber")) && Has(err, "lbwiderstand")) << err;
                    EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
                    EXPECT_TRUE(Has(Final_Result(list), "keine Ausnutzung berechnet")) << list;
                    continue;
                }
                EXPECT_FALSE(Has(list, "Wölbwiderstand")) << list;
                // The stress plane holds no shear: it refuses T_omega as the
                // torque T_t it is, and B, by its own cause.
                if (k == STRESS_PLANE) {
                    const std::string plane = decision == TORQUE ? "nicht berücksichtigt: T╬\\t╬r (Spannungsebene"
                                                                 : refused + "Spannungsebene";
                    EXPECT_TRUE(Has(list, plane)) << list;
                    EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
                    continue;
                }
                // The interaction formulas of 6.2 hold no warping stresses of an I.
                if (k == EC3_6_2 && decision == CARRIED) {
                    EXPECT_TRUE(Has(list, "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich")) << list;
                    EXPECT_TRUE(Has(err, ".INP: Lk 1: W")) << err;
                    EXPECT_TRUE(Has(err, "lbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht m")) << err;
                    EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
                    continue;
                }
                EXPECT_FALSE(Has(list, "nicht berücksichtigt")) << list;
                EXPECT_TRUE(Has(list, VERDICT_OK)) << list;
                const double U = Value_After(Final_Result(list), "Tragfähigkeit  ╬tmax U = ");
                if (decision == CARRIED) {
                    EXPECT_GT(U, 0.0) << list;
                    continue;
                }
                // St. Venant torque: the note, and at least Bredt's utilisation
                // tau/tau_Rd (the thick walls lie above it: up to +25 % on the
                // line-model and plastic roads; the FE net of the sharp inner
                // corners of these welded walls peaks up to +90 %).
                EXPECT_TRUE(Has(list, "Hohlprofil: T╬\\ð,Ed╬r wird als St. Venantsche Torsion nachgewiesen")) << list;
                const double U_bredt = family.T_w / family.bredt / tau_Rd;
                EXPECT_GT(U, 0.97 * U_bredt) << list;
                EXPECT_LT(U, (k == FE_NET ? 2.0 : 1.25) * U_bredt) << list;
            }
        }
    }
}

// A road asked for that the section does not take is said the way every
// other switch of the road is: the method line names the road taken "statt"
// the one asked for, the notes say why, standard error says the note once.
// A flat or a round bar has no line model of plates: the thin-walled road
// gives way to the stress plane (the list named the stress plane alone). A
// welded mono-symmetric I is outside the formulas of EN 1993-1-1 6.2, which
// hold for doubly symmetric I sections (6.2.5(2) Table 6.2 ... 6.2.9.1(5)
// with a = (A - 2 b t_f)/A): the position hands it to the strain iteration
// (it was refused on the 6.2 road, "Nachweis nicht erbracht", with nothing on
// standard error). Every case passes: sigma = N/A or M/W_el far below f_y.
TEST_F(DroppedForcesBatchTest, RoadTakenInsteadOfTheOneAskedForIsSaid)
{
    struct Case {
        const char* label;
        int type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu;
        const Road& road;
        const char* line;   // the method line
        const char* note;   // the note, in the list and on standard error
    } cases[] = {
        {"flat bar 100 x 10, thin-walled", PROFILE_FLAT, 100, 10, 0, 0, 0, 0, ROADS[THIN_WALLED],
         "elastischer Spannungsnachweis, Berechnung mit der Spannungsebene (ohne Schub) statt als dünnwandiger "
         "Querschnitt (siehe Hinweise)",
         "Elastischer Spannungsnachweis als dünnwandiger Querschnitt für diesen Querschnitt nicht möglich "
         "(Flach- und Rundstahl haben kein Linienmodell aus Blechen), geführt mit der Spannungsebene"},
        {"round bar 50, thin-walled", PROFILE_ROUND, 50, 0, 0, 0, 0, 0, ROADS[THIN_WALLED],
         "elastischer Spannungsnachweis, Berechnung mit der Spannungsebene (ohne Schub) statt als dünnwandiger "
         "Querschnitt (siehe Hinweise)",
         "Elastischer Spannungsnachweis als dünnwandiger Querschnitt für diesen Querschnitt nicht möglich"},
        {"welded mono-symmetric I, 6.2", PROFILE_I, 400, 8, 200, 12, 300, 15, ROADS[EC3_6_2],
         "plastischer Spannungsnachweis mit Dehnungsiteration statt nach EC 3-1-1, 6.2 (siehe Hinweise)",
         "Plastischer Spannungsnachweis nach EC 3-1-1, 6.2 für diesen Querschnitt nicht möglich (die Formeln von "
         "EC 3-1-1, 6.2 gelten für Flachstahl, doppeltsymmetrische I-Profile, Rechteckhohlprofile und Rohre), "
         "geführt mit Dehnungsiteration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Build_IPE300(c.road, 0, 0, 1);
        Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        position->combinations[0].N = 20 * kN;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_TRUE(Has(list, c.line)) << list;
        EXPECT_TRUE(Has(list, c.note)) << list;
        EXPECT_TRUE(Has(list, VERDICT_OK)) << list;
        // (standard error is UTF-8, the list CP850: the note up to its first umlaut)
        const std::string note(c.note);
        const std::string ascii = note.substr(0, note.find("ü"));
        const size_t first = err.find(".INP: " + ascii);
        EXPECT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(".INP: " + ascii, first + 1), std::string::npos) << err;
    }
}

// One rule of negligible forces for every decision (10 N, 100 N·mm,
// 1000 N·mm², verify/verifyprot.h): N = 5 N counted as a load (limit 0.001 N)
// but was never checked (limit 10 N), an empty section under "Lk 2" and
// "Nachweis erbracht" beside it. A force below its limit is no load, with
// no section of its own, named in the final result among the combinations
// without load; one at its limit is checked. Either way no combination is
// left unverified and unnamed.
TEST_F(DroppedForcesBatchTest, CombinationIsEitherVerifiedOrNoLoadByOneRule)
{
    struct Case {
        const char* label;
        double N, T_t, B;   // N, N·mm, N·mm² of combination 2
        bool load;
    } cases[] = {
        {"N = 5 N", 5, 0, 0, false},           {"N = 10 N", 10, 0, 0, true},
        {"T_t = 50 N·mm", 0, 50, 0, false},    {"T_t = 100 N·mm", 0, 100, 0, true},
        {"B = 500 N·mm²", 0, 0, 500, false},   {"B = 1000 N·mm²", 0, 0, 1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Build_IPE300(ROADS[THIN_WALLED], 1, 1, 2);
        position->combinations[0].M_y = 50 * kNm;
        Load_Combination& l = position->combinations[1];
        l.N = c.N, l.T_t = c.T_t, l.B = c.B;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_TRUE(Has(list, VERDICT_OK)) << list;
        EXPECT_FALSE(Has(Final_Result(list), "ohne Nachweis")) << list;
        const std::string final_result = Final_Result(list);
        // Before the final result: the echo of the input names every
        // combination (one without load "ohne Belastung"), a loaded one then
        // has its section.
        const std::string before = list.substr(0, list.find("Endergebnis"));
        int named = 0;
        for (size_t at = before.find("Lk 2"); at != std::string::npos; at = before.find("Lk 2", at + 1)) named++;
        if (c.load) {
            EXPECT_GE(named, 2) << list;
        } else {
            EXPECT_EQ(named, 1) << list;
            EXPECT_TRUE(Has(before, "ohne Belastung (Schnittgrößen unter den Grenzen")) << list;
        }
        EXPECT_EQ(Has(final_result, "vernachlässigbarer Kräfte): Lk 2  ê  kein Nachweis"), !c.load) << list;
        if (!c.load) continue;
        // Its section holds its check: the line of the thin-walled road.
        const size_t section = list.rfind("Lk 2");
        EXPECT_NE(list.find("elastischer Spannungsnachweis", section), std::string::npos) << list;
    }
}

// Standard error says a refusal once per combination in every results mode,
// also where the summary modes check the governing combination a second time
// for its section of the list (every combination refused: the first).
TEST_F(DroppedForcesBatchTest, StandardErrorSaysTheRefusalOnceInEveryResultsMode)
{
    for (int mode : {RESULTS_MINIMAL, RESULTS_STANDARD, RESULTS_DETAILED, RESULTS_TABLE, RESULTS_GOVERNING}) {
        SCOPED_TRACE(mode);
        Build_IPE300(ROADS[STRESS_PLANE], 1, 1, 1);
        position->print_control.results_mode = mode;
        position->combinations[0].M_y = 50 * kNm;
        position->combinations[0].B = 6 * kNm2;
        std::string list;
        EXPECT_EQ(Run_Built(&list), 1) << err;
        EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
        const size_t first = err.find("Lk 1: nicht ber");
        EXPECT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find("Lk 1: nicht ber", first + 1), std::string::npos) << err;
        // The table mode without a chosen combination has no section of it.
        if (mode != RESULTS_TABLE) {
            EXPECT_TRUE(Has(list, "nicht berücksichtigt: B (Spannungsebene ohne Schub und Torsion)")) << list;
        }
    }
}

}  // namespace
