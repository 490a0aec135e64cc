// The method lines of the print list say what was computed and why: the
// strain iteration's line of the utilisation with and without warping
// equilibrium on sections with and without warping, the c/t line and note on
// every road, the design strengths of the road, and a position file that asks
// for the given section values, which the reader takes as the FE road.
#include "verify_fixture.h"

#include "app/position.h"
#include "app/verihooks.h"
#include "app/verirun.h"
#include "nad/nadset.h"
#include "profile/material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace kxverifyapp;

// ---------------------------------------------------------------------------
// The strain iteration: warping equilibrium
// ---------------------------------------------------------------------------

// Warping equilibrium holds the given bimoment in the limit state
// (EN 1993-1-1 6.2.7(2), (4)). A section whose sectorial coordinate about the
// shear centre vanishes has no bimoment to hold, whatever the switch says:
//   - an angle or a tee, whose plates all meet in one point (the shear centre):
//     the sectorial coordinate omega = integral of r_t ds about that point is
//     0 on every midline (r_t = 0), so I_w = 0;
//   - a circular tube: by its symmetry of revolution the cross-section stays
//     plane under St. Venant torsion, omega = 0;
//   - a square hollow section of one wall thickness: the Bredt warping
//     function omega = integral (r_t - 2 A_m/(t oint ds/t)) ds vanishes, since
//     r_t = b/2 on every wall and 2 A_m/(t oint ds/t) = 2 b²/(4 b) = b/2.
// An I, a channel and a rectangular hollow section b != h warp (I_w = I_z
// h_s²/4 for the I). The line says "wölbfreier Querschnitt" where the switch is
// on and the section is free of warping, "ohne Verwölbungsgleichgewicht" with
// the imbalance where the switch is off, and nothing of warping where the
// equilibrium was held. A bimoment given on a section that cannot carry one
// is no warping line at all: the combination is refused, naming B.
enum Warping_Text { HELD, SWITCHED_OFF, FREE, REFUSED };

struct Warping_Case {
    const char* what;
    const char* catalogue;   // null: the parametric section below
    int type;
    double h, t_w, b, t_f;   // mm (tube: diameter h, wall t_w)
    int rolled;
    int equilibrium;         // the expert switch "Wölbgleichgewicht einhalten"
    double B;                // given bimoment, N·mm²
    Warping_Text text;
    bool imbalance;          // the line "Verwölbungsungleichgewicht"
};

const Warping_Case WARPING_CASES[] = {
    {"welded I, held", nullptr, PROFILE_I, 300, 8, 150, 12, 0, 1, 0, HELD, false},
    {"welded I, switched off", nullptr, PROFILE_I, 300, 8, 150, 12, 0, 0, 0, SWITCHED_OFF, true},
    {"channel, held", nullptr, PROFILE_U, 300, 8, 100, 10, 0, 1, 0, HELD, false},
    {"channel, switched off", nullptr, PROFILE_U, 300, 8, 100, 10, 0, 0, 0, SWITCHED_OFF, true},
    {"CHS 406.4 x 10, on", "R406.4X10.0", PROFILE_TUBE, 0, 0, 0, 0, 0, 1, 0, FREE, false},
    {"CHS 406.4 x 10, switched off", "R406.4X10.0", PROFILE_TUBE, 0, 0, 0, 0, 0, 0, 0, SWITCHED_OFF, true},
    {"SHS 150 x 8, on", "MSH150X150X8.0", PROFILE_RECT_HOLLOW, 0, 0, 0, 0, 0, 1, 0, FREE, false},
    // A closed hollow section neglects warping (EN 1993-1-1 6.2.7(7)) by its
    // type on every road, whatever warping its line model has.
    {"RHS 200 x 100 x 8, on", "MSH200X100X8.0", PROFILE_RECT_HOLLOW, 0, 0, 0, 0, 0, 1, 0, FREE, false},
    {"angle, on", nullptr, PROFILE_ANGLE, 120, 10, 120, 10, 1, 1, 0, FREE, false},
    {"angle, switched off", nullptr, PROFILE_ANGLE, 120, 10, 120, 10, 1, 0, 0, SWITCHED_OFF, true},
    // A bimoment given on a section that cannot carry one (I_w = 0).
    {"angle, on, B given", nullptr, PROFILE_ANGLE, 120, 10, 120, 10, 1, 1, 2e9, REFUSED, false},
    {"tee, on", nullptr, PROFILE_T, 200, 8, 150, 12, 0, 1, 0, FREE, false},
    {"tee, switched off", nullptr, PROFILE_T, 200, 8, 150, 12, 0, 0, 0, SWITCHED_OFF, true},
};

class StrainIterationWarpingLine : public VerifyTest {};

TEST_F(StrainIterationWarpingLine, SaysWhetherTheEquilibriumWasHeldSwitchedOffOrNeedless)
{
    for (const Warping_Case& c : WARPING_CASES) {
        SCOPED_TRACE(c.what);
        Position_Set_Defaults(position);
        position->expert = 1;
        position->warping_equilibrium = c.equilibrium;
        position->with_torsion = position->with_warping = 1;
        if (c.catalogue) {
            Catalogue(c.catalogue);
        } else {
            Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f, c.rolled, 0, 0);
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
            Prepare(GRADE_S235, 1);
        }
        ASSERT_EQ(position->profile.type, c.type);
        Methods(CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION);
        ASSERT_EQ(position->plastic_method, PLASTIC_STRAIN_ITERATION);
        Forces(0, -200e3, 20e6, 2e6);
        position->combinations[0].B = position->results[0].B = c.B;
        Clear();
        Verify();
        const std::string text = Text();
        ASSERT_TRUE(Has(text, "Nachweis")) << text;
        EXPECT_EQ(Has(text, "ohne Verwölbungsgleichgewicht"), c.text == SWITCHED_OFF) << text;
        EXPECT_EQ(Has(text, "wölbfreier Querschnitt"), c.text == FREE) << text;
        EXPECT_EQ(Has(text, "Verwölbungsungleichgewicht"), c.imbalance) << text;
        EXPECT_EQ(Has(text, "nicht berücksichtigt: B"), c.text == REFUSED) << text;
        // Without a given bimoment the imbalance of a plane strain state on a
        // section free of warping is 0 (omega = 0), printed without a sign.
        if (c.B == 0 && c.text == SWITCHED_OFF && c.type != PROFILE_I && c.type != PROFILE_U) {
            EXPECT_TRUE(Has(text, "úB = 0.000 kNm")) << text;
        }
    }
}

// ---------------------------------------------------------------------------
// The method lines of the input protocol
// ---------------------------------------------------------------------------

// The check of one combination replaced: the method lines do not depend on it.
int Passing_Check(Position_Record* position, int index, FILE*, int)
{
    position->results[index].U = 0.5;
    return 0;
}

class MethodLines : public kxapp::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Set_Combination_Check(Passing_Check);
        Set_Verify_Services(nullptr);
        Position_Set_Defaults(position);
    }
    void TearDown() override
    {
        Set_Combination_Check(nullptr);
        AppTest::TearDown();
    }
    std::string Run()
    {
        position->print_control.graphic = 0;
        position->print_control.results_mode = RESULTS_STANDARD;
        if (position->combination_count == 0) Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = -1000.0;
        return kxapp::Written([&](FILE* f) { Run_Verification(position, f); });
    }
};

// Road x c/t switch x section family: "einschl. c/t-Nachweis" where a road
// of the position classifies the section, else the note "Der c/t-Nachweis
// wird nicht geführt." (EN 1993-1-1 5.5: the class is established by the
// c/t check of the plates). The given section values know no plates and make
// no c/t check (their check is sigma = N/A + M/I z, tau = V/A_v + T/W_T at
// one point); with a plastic road beside them the plastic road classifies.
TEST_F(MethodLines, CtLineOnlyWhereARoadClassifiesTheSection)
{
    const std::string line = "einschl. c/t-Nachweis";
    const std::string note = "Der c/t-Nachweis wird nicht geführt.";
    struct Case {
        const char* what;
        int type;   // PROFILE_NONE: HE 280 A of the start values, else a welded section
        int with_ct, kind, elastic, plastic;
        bool classified;
    } cases[] = {
        {"HE 280 A, thin-walled, on", PROFILE_NONE, 1, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, true},
        {"HE 280 A, thin-walled, off", PROFILE_NONE, 0, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, false},
        {"HE 280 A, FE, on", PROFILE_NONE, 1, CHECK_ELASTIC, ELASTIC_FEM, 0, true},
        {"HE 280 A, stress plane, on", PROFILE_NONE, 1, CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, true},
        {"HE 280 A, given values, on", PROFILE_NONE, 1, CHECK_ELASTIC, ELASTIC_GIVEN, 0, false},
        {"HE 280 A, given values, off", PROFILE_NONE, 0, CHECK_ELASTIC, ELASTIC_GIVEN, 0, false},
        {"HE 280 A, given values and strain iteration, on", PROFILE_NONE, 1, CHECK_BOTH, ELASTIC_GIVEN,
         PLASTIC_STRAIN_ITERATION, true},
        {"HE 280 A, 6.2, on", PROFILE_NONE, 1, CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, true},
        {"welded tee, given values, on", PROFILE_T, 1, CHECK_ELASTIC, ELASTIC_GIVEN, 0, false},
        {"welded tee, partial forces, on", PROFILE_T, 1, CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES, true},
        {"flat bar, stress plane, on", PROFILE_FLAT, 1, CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position_Set_Defaults(position);
        if (c.type != PROFILE_NONE) {
            Profile_Record p = kxprofile::Parametric(c.type, 200, 10, 150, 12, 150, 12, 0, 0, 0);
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
        }
        position->with_ct = c.with_ct;
        position->check_kind = c.kind;
        position->elastic_method = c.elastic;
        position->plastic_method = c.plastic;
        position->given_A = 5000;
        position->given_I_y = 1e8;
        const std::string list = Run();
        EXPECT_EQ(Has(list, line), c.classified) << list;
        EXPECT_EQ(Has(list, note), !c.classified) << list;
    }
}

// The method line names the road that is computed, also where the stored
// method does not fit the section and the preparation of the run chooses
// another: a flat bar has no line model (elastic: the stress plane, "statt"
// the thin-walled road asked for, which the line did not say; plastic:
// EN 1993-1-1 6.2, the first road that takes a flat bar), an aluminium alloy
// on the thin-walled road is computed on the FE net (EN 1999-1-1 checks its
// sections without the line model of EN 1993).
TEST_F(MethodLines, MethodLineNamesTheRoadFittedToTheSection)
{
    struct Case {
        const char* what;
        int type;   // PROFILE_NONE: HE 280 A
        int aluminium, kind, elastic, plastic;
        const char* line;
        const char* not_line;
    } cases[] = {
        {"flat bar, thin-walled", PROFILE_FLAT, 0, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0,
         "elastischer Spannungsnachweis, Berechnung mit der Spannungsebene (ohne Schub) statt als dünnwandiger "
         "Querschnitt (siehe Hinweise)",
         "Berechnung als dünnwandiger"},
        // The road asked for and not taken is named, the note says why (the
        // line was "nach EC 3-1-1, 6.2" alone).
        {"flat bar, strain iteration", PROFILE_FLAT, 0, CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION,
         "plastischer Spannungsnachweis nach EC 3-1-1, 6.2 statt mit Dehnungsiteration (siehe Hinweise)",
         "plastischer Spannungsnachweis mit Dehnungsiteration"},
        {"round bar, 6.2", PROFILE_ROUND, 0, CHECK_PLASTIC, 0, PLASTIC_EC3_6_2,
         "plastischer Spannungsnachweis nach EC 3-1-1, 6.2 nicht möglich (siehe Hinweise)",
         "plastischer Spannungsnachweis nach EC 3-1-1, 6.2\n"},
        // (the switch was not said either)
        {"aluminium, thin-walled", PROFILE_NONE, 1, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0,
         "elastischer Spannungsnachweis, Berechnung mit der FE-Methode statt als dünnwandiger Querschnitt (siehe "
         "Hinweise)",
         "Berechnung als dünnwandiger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position_Set_Defaults(position);
        if (c.type != PROFILE_NONE) {
            Profile_Record p = kxprofile::Parametric(c.type, 100, 10, 0, 0, 0, 0, 0, 0, 0);
            Profile_Copy(&p, &position->profile);
            Profile_Clear(&p);
        }
        if (c.aluminium) {
            position->material_kind = MATERIAL_KIND_ALUMINIUM;
            position->material.family = MATERIAL_ALUMINIUM;
            Material_Set_Defaults(&position->material);
            Material_Init(&position->material);
        }
        position->check_kind = c.kind;
        position->elastic_method = c.elastic;
        position->plastic_method = c.plastic;
        const std::string list = Run();
        EXPECT_TRUE(Has(list, c.line)) << list;
        EXPECT_FALSE(Has(list, c.not_line)) << list;
        EXPECT_TRUE(Has(list, "für diesen Querschnitt nicht möglich")) << list;
    }
}

// The design strengths of the line are those the road checks with. An
// aluminium alloy on the FE net: sigma_v,Rd = sigma_Rd (EN 1999-1-1
// 6.2.1(5), eq. 6.15: C weights only the product of sigma_x and sigma_z, and
// a member's section has sigma_z = 0; the line said sqrt(1.2) sigma_Rd); the
// given section values check sigma_v = (sigma² + 3 tau²)^0.5 against
// sigma_Rd for every material, so their line gives sigma_v,Rd = sigma_Rd.
TEST_F(MethodLines, EquivalentStrengthIsTheOneTheRoadChecksWith)
{
    struct Case {
        const char* what;
        int elastic;
        double factor;   // sigma_v,Rd / sigma_Rd
    } cases[] = {
        {"FE net", ELASTIC_FEM, 1.0},
        {"given values", ELASTIC_GIVEN, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position_Set_Defaults(position);
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.family = MATERIAL_ALUMINIUM;
        Material_Set_Defaults(&position->material);
        Material_Init(&position->material);
        position->check_kind = CHECK_ELASTIC;
        position->elastic_method = c.elastic;
        position->given_A = 5000;
        const std::string list = Run();
        ASSERT_EQ(position->elastic_method, c.elastic);
        const size_t at = list.find("╠╬\\x,Rd╬r = ");
        ASSERT_NE(at, std::string::npos) << list;
        const double sigma_Rd = atof(list.c_str() + at + strlen("╠╬\\x,Rd╬r = "));
        const size_t v = list.find("╠╬\\v,Rd╬r = ");
        ASSERT_NE(v, std::string::npos) << list;
        const double sigma_v_Rd = atof(list.c_str() + v + strlen("╠╬\\v,Rd╬r = "));
        EXPECT_GT(sigma_Rd, 0);
        EXPECT_NEAR(sigma_v_Rd, sigma_Rd * c.factor, 0.1) << list;
    }
}

// A position file that asks for the elastic check with given section values
// is read as the FE road (the stored method is not kept); the method line
// says that the FE net is computed in place of the given values and the note
// says why, once in the list and on standard error in the batch run. Where
// the elastic check is not asked for, or the method is chosen anew, nothing
// is said.
TEST_F(MethodLines, GivenValuesReadAsTheFeRoadAreNamed)
{
    const std::string instead = "Berechnung mit der FE-Methode statt mit vorgegebenen Querschnittswerten";
    const std::string why = "Elastisches Verfahren \"vorgegebene Querschnittswerte\" wird aus der "
                            "Positionsdatei als FE-Methode gelesen, die vorgegebenen Querschnittswerte "
                            "bleiben unberücksichtigt";
    struct Case {
        const char* what;
        int stored_method, kind;
        bool named;
    } cases[] = {
        {"given values, elastic", ELASTIC_GIVEN, CHECK_ELASTIC, true},
        {"given values, elastic and plastic", ELASTIC_GIVEN, CHECK_BOTH, true},
        {"given values, plastic alone", ELASTIC_GIVEN, CHECK_PLASTIC, false},
        {"FE net stored", ELASTIC_FEM, CHECK_ELASTIC, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position_Record stored{};
        Position_Set_Defaults(&stored);
        stored.check_kind = c.kind;
        stored.elastic_method = c.stored_method;
        stored.plastic_method = PLASTIC_STRAIN_ITERATION;
        stored.given_A = 5000;
        stored.given_I_y = 1e8;
        Alloc_Load_Combinations(&stored, 1);
        stored.combinations[0].N = -1000.0;
        const std::string file = kxapp::Position_File_Of_Version(&stored, 5);
        Position_Free(&stored);
        FILE* f = kxapp::Text_Stream(file);
        ASSERT_EQ(Read_Position_Record(f, position), 0);
        fclose(f);
        ASSERT_EQ(position->elastic_method, ELASTIC_FEM);
        const std::string list = Run();
        EXPECT_EQ(Has(list, instead), c.named) << list;
        EXPECT_EQ(Has(list, why), c.named) << list;
        const char* first = Position_Assumption(position, 0);
        EXPECT_EQ(first != nullptr && why == first, c.named);
        // Chosen anew (the page's given-values road), the note goes.
        position->elastic_method = ELASTIC_GIVEN;
        EXPECT_EQ(Position_Assumption(position, 0), nullptr);
        EXPECT_FALSE(Has(Run(), why));
    }
}

// A position file that asks a flat bar for the strain iteration is read with
// the 6.2 road, an imported polygon section's plastic check with the elastic
// check alone: the method line names the road taken instead, the note (in the
// list and, as every assumption of the read, on standard error in the batch
// run) says why. The line read "nach EC 3-1-1, 6.2" without a word.
TEST_F(MethodLines, PlasticRoadAskedForAndNotTakenIsNamedAfterTheRead)
{
    const std::string why = "Plastischer Spannungsnachweis mit Dehnungsiteration für diesen Querschnitt "
                            "nicht möglich";
    Position_Record stored{};
    Position_Set_Defaults(&stored);
    Profile_Record p = kxprofile::Parametric(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0);
    Profile_Copy(&p, &stored.profile);
    Profile_Clear(&p);
    stored.check_kind = CHECK_PLASTIC;
    stored.plastic_method = PLASTIC_STRAIN_ITERATION;
    Alloc_Load_Combinations(&stored, 1);
    stored.combinations[0].N = -1000.0;
    const std::string file = kxapp::Position_File_Of_Version(&stored, 5);
    Position_Free(&stored);
    FILE* f = kxapp::Text_Stream(file);
    ASSERT_EQ(Read_Position_Record(f, position), 0);
    fclose(f);
    ASSERT_EQ(position->plastic_method, PLASTIC_EC3_6_2);
    const char* first = Position_Assumption(position, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first).find(why), 0u) << first;
    const std::string list = Run();
    EXPECT_TRUE(Has(list, "plastischer Spannungsnachweis nach EC 3-1-1, 6.2 statt mit Dehnungsiteration "
                          "(siehe Hinweise)"))
        << list;
    EXPECT_TRUE(Has(list, why)) << list;
}

}  // namespace
