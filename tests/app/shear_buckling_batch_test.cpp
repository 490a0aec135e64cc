// Webs in shear on every road of the batch run: an unstiffened web beyond
// h_w/t_w = 72 epsilon/eta (steel, EN 1993-1-1 6.2.6(6), EN 1993-1-5 5.1(2);
// S 235 with eta = 1.2 of the annex in force: 60.00) or 39 epsilon
// (aluminium, EN 1999-1-1 6.5.5(2)) loses shear resistance to buckling before
// it yields. No road of the program computes the shear buckling resistance
// (EN 1993-1-5 5.2, 5.3), so such a section under shear is never verified,
// whatever its family and whichever road (thin-walled line model, FE net,
// stress plane, partial internal forces, EN 1993-1-1 6.2, strain iteration):
// the print list names the web and the reason, standard error says it once.
// A section whose webs lie within the limit is verified as before.
// The list reads as one: its notes say that such webs are not verified, and
// its final result shows no utilisation as "ok" above a verdict that a
// refused combination decides; it names the combinations without a proof.
#include "app_fixture.h"
#include "ktools/koliwrt.h"

#include "app/lcresult.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int ALLOY_6082_T6 = 83;   // EN AW-6082 T6 of Table 3.2b, f_o = 250 N/mm²
const double kN = 1e3, kNm = 1e6;

// The hand values beside each row are EN 1993-1-5 5.2/5.3 for the webs alone
// (k_tau = 5.34 of stiffeners at the supports only, eta = 1.2, chi_w of
// Table 5.1 for a non-rigid end post, gamma_M1 = 1.1, no flange share):
// lambda_w = h_w/(37.4 t_w epsilon k_tau^½), V_b,Rd = chi_w f_y h_w t_w/(3^½ gamma_M1).
struct Shear_Case {
    const char* label;
    int type;
    double h, t_w, b_fo, t_fo, b_fu, t_fu;
    bool aluminium;
    double V_z, M_y;   // N, N·mm
    bool gated;
    int grade = 0;     // of the grade list: 0 S235, 2 S355
};

const int GRADE_S355 = 2;

const Shear_Case CASES[] = {
    // Welded box girder (hollow type), webs 1200 x 8, flanges 600 x 16:
    // 150 > 60; lambda_w = 1.736, chi_w = 0.478, V_b,Rd = 2·566 = 1133 kN,
    // U = 1500/1133 = 1.32 where the stresses alone gave 0.57 to 0.63.
    {"welded box girder, webs 1200 x 8", PROFILE_RECT_HOLLOW, 1232, 8, 600, 16, 600, 16, false,
     1500 * kN, 0, true},
    // The same as a box section (type of its own), bending as well.
    {"box, webs 1200 x 8", PROFILE_BOX, 1232, 8, 600, 16, 600, 16, false, 1500 * kN, 500 * kNm,
     true},
    // Welded channel and welded I, web 960 x 8: 120 > 60; lambda_w = 1.388,
    // chi_w = 0.598, V_b,Rd = 567 kN, U = 650/567 = 1.15.
    {"welded channel, web 960 x 8", PROFILE_C, 984, 8, 200, 12, 200, 12, false, 650 * kN, 0,
     true},
    {"welded I, web 960 x 8", PROFILE_I, 984, 8, 300, 12, 300, 12, false, 650 * kN, 0, true},
    // Aluminium I, web 950 x 10: 95 > 39 (f_o 250, epsilon 1).
    {"aluminium I, web 950 x 10", PROFILE_I, 970, 10, 300, 10, 300, 10, true, 300 * kN, 0, true},
    // Stocky webs: I 400 x 200 x 8 x 12, 376/8 = 47 <= 60, and hollow
    // 432 x 600 x 8 x 16, 400/8 = 50; both far from their resistances.
    {"welded I, web 376 x 8", PROFILE_I, 400, 8, 200, 12, 200, 12, false, 100 * kN, 50 * kNm,
     false},
    {"welded hollow, webs 400 x 8", PROFILE_RECT_HOLLOW, 432, 8, 600, 16, 600, 16, false,
     200 * kN, 100 * kNm, false},
    // S355, web 493.18 x 10.1 between flanges 50: the section's f_y is the
    // flanges' 335 (EN 1993-1-1 Table 3.1, 40 < t <= 80), the web's 355
    // (t <= 40); epsilon of the web itself (EN 1993-1-5 5.1(2)) gives the
    // limit 72·0.8136/1.2 = 48.82 < 48.83, the flanges' 50.25 would pass it.
    // At the limit the reduction just begins: lambda_w = 0.694 > 0.83/eta =
    // 0.692, chi_w = 1.195 < eta.
    {"welded I S355, web 10.1 beside flanges 50", PROFILE_I, 48.83 * 10.1 + 100, 10.1, 300, 50,
     300, 50, false, 300 * kN, 0, true, GRADE_S355},
};

struct Road {
    const char* label;
    int check_kind, elastic_method, plastic_method;
};

const Road ROADS[] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, PLASTIC_PARTIAL_FORCES},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, PLASTIC_PARTIAL_FORCES},
    {"partial internal forces", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2},
    {"strain iteration", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION},
};

const char VERDICT_OK[] = "Nachweis erbracht";
const int FILE_ID = 31;

class ShearBucklingBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    void SetUp() override
    {
        AppTest::SetUp();
        // Tiverk as the run finds it: the built program linked into EXEC.
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    }
    void Build(const Shear_Case& c, const Road& road)
    {
        Position_Set_Defaults(position);
        if (c.aluminium) {
            position->material_kind = MATERIAL_KIND_ALUMINIUM;
            position->material.grade = ALLOY_6082_T6;
            position->material.user_defined = 0;
        }
        if (c.grade) position->material.grade = c.grade;
        Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu,
                                                 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        position->check_kind = road.check_kind;
        position->elastic_method = road.elastic_method;
        position->plastic_method = road.plastic_method;
        position->with_torsion = 0;
        position->print_control.results_mode = RESULTS_STANDARD;
        position->print_control.graphic = 0;
        position->print_control.sketches = 0;
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].V_z = c.V_z;
        position->combinations[0].M_y = c.M_y;
    }
    int Run_Batch(const Shear_Case& c, const Road& road)
    {
        Build(c, road);
        return Run_Built();
    }
    // The position as it is built now, run by the batch program.
    int Run_Built() { return Run_Position_Batch(FILE_ID, "Schubbeulen", &err); }
    std::string List() { return kxtest::Read_All(Path(Position_File_Name(FILE_ID, ".VAV")), "<none>"); }
    // The final result of the list: from its heading to the next main
    // section (the rules), or to the end.
    static std::string Final_Result(const std::string& list)
    {
        const size_t from = list.find("Endergebnis");
        if (from == std::string::npos) return "";
        return list.substr(from, list.find("Vorschriften", from) - from);
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(ShearBucklingBatchTest, SlenderWebUnderShearIsNeverVerifiedOnAnyRoad)
{
    for (const Shear_Case& c : CASES) {
        for (const Road& road : ROADS) {
            SCOPED_TRACE(std::string(c.label) + ", " + road.label);
            ASSERT_EQ(Run_Batch(c, road), 1) << err;
            const std::string list = List();
            ASSERT_NE(list, "<none>");
            // The stress plane holds no shear stress at all: a stocky web
            // under V is not verified there either, its line naming the
            // force (it passed before on the normal stresses alone).
            const bool plane = road.check_kind == CHECK_ELASTIC && road.elastic_method == ELASTIC_STRESS_PLANE;
            EXPECT_EQ(Has(list, VERDICT_OK), !c.gated && !plane) << list;
            if (plane && !c.gated) {
                EXPECT_TRUE(Has(list, "nicht berücksichtigt: V╬\\z╬r")) << list;
            }
            // The 6.2 road takes I-like, hollow and round sections and bars
            // only; it refuses a channel or a box of its own type before.
            const bool taken = road.plastic_method != PLASTIC_EC3_6_2 || c.type == PROFILE_I ||
                               c.type == PROFILE_RECT_HOLLOW;
            // A welded aluminium section is refused before its webs are
            // looked at on the roads that know no heat-affected zone (the
            // plastic roads): that refusal stands in for the web's.
            const bool haz_first = c.aluminium && !Has(list, "Schubbeulen: ");
            if (c.gated && taken && haz_first) {
                EXPECT_TRUE(Has(list, "Wärmeeinflusszone")) << list;
                EXPECT_TRUE(Has(list, "Nachweis nicht möglich")) << list;
            } else if (c.gated && taken) {
                // The refusal names the web whatever the results mode.
                EXPECT_TRUE(Has(list, "Schubbeulen: h╬\\p╬r/t╬\\p╬r = ")) << list;
                EXPECT_TRUE(Has(list, "genauer Nachweis erforderlich")) << list;
                EXPECT_TRUE(Has(err, "Schubbeulnachweis")) << err;
                // The line names the position file and the combination.
                EXPECT_TRUE(Has(err, ".INP: Lk 1: ")) << err;
            } else if (!c.gated) {
                EXPECT_FALSE(Has(list, "genauer Nachweis erforderlich")) << list;
                EXPECT_FALSE(Has(err, "Schubbeulnachweis")) << err;
            }
            // The notes of every section with webs say what the gate does.
            EXPECT_TRUE(Has(list, "Beulen wird nicht untersucht; Stege über der Schubbeulgrenze "
                                  "werden unter Querkraft nicht nachgewiesen."))
                << list;
            if (!c.gated) continue;
            // The refused combination leaves no utilisation: the final
            // result says so and shows no "ok" above the verdict (the FE net
            // printed its c/t ratio "max U_c/t = ... < 1 ok" there).
            const std::string final_result = Final_Result(list);
            EXPECT_TRUE(Has(final_result, "keine Ausnutzung berechnet")) << final_result;
            EXPECT_TRUE(Has(final_result, "Nachweise nicht geführt")) << final_result;
            EXPECT_FALSE(Has(final_result, "max U")) << final_result;
            EXPECT_FALSE(Has(final_result, "╬Hok")) << final_result;
            EXPECT_TRUE(Has(final_result, "Tragfähigkeit nicht gewährleistet")) << final_result;
        }
    }
}

// Two combinations, of which the first carries the shear that the slender web
// cannot be verified for and the second bending alone: the final result shows
// the second's stress utilisation, names the first as not verified and gives
// no proof. Welded I, web 960 x 8, flanges 300 x 12, S 235: under M_y = 200 kNm
// alone sigma = M/W_el = 200e6/(2 I_y/h) with I_y = (300·984³ − 292·960³)/12
// = 2.2868e9 mm^4, W_el = 4.648e6 mm³, sigma = 43.0 N/mm², U = 0.183 (the
// thin plates of the line model and the net give the same closed form).
TEST_F(ShearBucklingBatchTest, FinalResultNamesTheCombinationWithoutProof)
{
    const Shear_Case& web = CASES[3];   // welded I, web 960 x 8
    const double I_y = (300.0 * 984 * 984 * 984 - 292.0 * 960 * 960 * 960) / 12.0;
    const double U_bending = 200 * kNm / (2 * I_y / 984) / 235.0;
    for (const Road& road : {ROADS[0], ROADS[1]}) {
        SCOPED_TRACE(road.label);
        Build(web, road);
        Alloc_Load_Combinations(position, 2);
        position->combinations[0].V_z = web.V_z;
        position->combinations[1].M_y = 200 * kNm;
        ASSERT_EQ(Run_Built(), 1) << err;
        const std::string final_result = Final_Result(List());
        char line[64];
        snprintf(line, sizeof line, "max U╬\\╠╬r = %.3lf", U_bending);
        EXPECT_TRUE(Has(final_result, "Maximale Ausnutzung [Lk 2]")) << final_result;
        EXPECT_TRUE(Has(final_result, line)) << final_result;
        EXPECT_TRUE(Has(final_result, "Nachweise nicht vollständig geführt  ê  ohne Nachweis: Lk 1" OLI_NO_BREAK_SPACE))
            << final_result;
        EXPECT_TRUE(Has(final_result, "Tragfähigkeit nicht gewährleistet")) << final_result;
        EXPECT_FALSE(Has(final_result, VERDICT_OK)) << final_result;
    }
}

}  // namespace
