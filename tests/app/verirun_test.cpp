// The verification run: which combinations are checked and printed, the
// forces handed to the check, the governing values, the final verdict with
// its tolerance, the chosen combination of the summary modes, the picture
// with its plan file and the sections that follow the results.
// The check of one combination is replaced by a table of utilisations, so the
// run's own logic meets known values.
#include "app/lcparts.h"
#include "app/lcverify.h"
#include "app/verihooks.h"
#include "app/verirun.h"
#include "app_fixture.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliwrt.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

struct Check_Call {
    int  row;
    bool printed;
    int  mode;
};

// What the replaced check gives each row, and what it was asked.
struct Fake_Check {
    std::vector<double> U;        // total utilisation per row
    std::vector<double> U_ct;     // c/t utilisation per row (empty: 0)
    std::vector<int>    code;     // return code per row (empty: 0)
    std::vector<Check_Call> calls;
    std::vector<Load_Combination_Result> seen;   // the result as the check got it
    double alpha_after_first = -999.0;           // turns the profile after row 0
    bool stored = false;                         // U stored as a check stores it (the 1.001 rule)
};
Fake_Check s_fake;

int Fake_Verify(Position_Record* position, int index, FILE* print, int mode)
{
    s_fake.calls.push_back({index, print != nullptr, mode});
    Load_Combination_Result& r = position->results[index];
    s_fake.seen.push_back(r);
    if (index < (int)s_fake.U.size())
        r.U = s_fake.stored ? Stored_Result_Utilisation(&r, s_fake.U[index]) : s_fake.U[index];
    if (index < (int)s_fake.U_ct.size()) r.U_ct = s_fake.U_ct[index];
    if (print) Para_Printf(print, "%scheck of row %d\n", Print_Line_Prefix, index + 1);
    if (index == 0 && s_fake.alpha_after_first > -999.0) position->profile.alpha = s_fake.alpha_after_first;
    return index < (int)s_fake.code.size() ? s_fake.code[index] : 0;
}

int s_plot_calls;
void Fake_Plot_Section(const Profile_Record*, double ref_y, double ref_z, FILE*, int, int, int, int)
{
    s_plot_calls++;
    Grafic_Rectangle_Outline(ref_y - 10.0, ref_z, ref_y + 10.0, ref_z + 20.0);
}

// A welded section of the type: height, web, flange width and thickness (mm;
// the flanges alike), S 235.
void Set_Parametric(Profile_Record* p, int type, double h, double t_w, double b, double t_f)
{
    Profile_Record q = kxprofile::Parametric(type, h, t_w, b, t_f, b, t_f, 0, 0, 0);
    Profile_Copy(&q, p);
    Profile_Clear(&q);
}

class VerificationRunTest : public kxapp::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        s_fake = Fake_Check{};
        s_plot_calls = 0;
        Set_Combination_Check(Fake_Verify);
        Set_Verify_Services(nullptr);
        Position_Set_Defaults(position);
        position->print_control.graphic = 0;
        position->print_control.results_mode = RESULTS_STANDARD;
    }
    void TearDown() override
    {
        Set_Combination_Check(nullptr);
        Set_Verify_Services(nullptr);
        AppTest::TearDown();
    }
    // n combinations with the given normal forces (N).
    void Rows(const std::vector<double>& N)
    {
        Alloc_Load_Combinations(position, (int)N.size());
        for (size_t i = 0; i < N.size(); i++) position->combinations[i].N = N[i];
    }
    std::string Run()
    {
        return kxapp::Written([&](FILE* f) { Run_Verification(position, f); });
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
        return n;
    }
    std::string Plan_Path()
    {
        return std::string(Get_Component_Dir()) + "/" + Get_Plan_File_Name();
    }
};

// A combination whose forces all lie below the negligible limits is no load
// (docs/verification-scope.md: not listed), the first row as any other (it
// was checked and given a section), and the final result names it (it left
// the list without a word); a position of such combinations alone ends with
// its final result and a verdict (it had neither).
TEST_F(VerificationRunTest, UnloadedRowsAreNamedNeverChecked)
{
    struct Case {
        std::vector<double> N;
        std::vector<int> checked;
        bool note;
        const char* unloaded;   // the final result's line, "" none
    } cases[] = {
        {{0.0, 0.0}, {}, true, "ohne Belastung (Schnittgrößen unter den Grenzen vernachlässigbarer Kräfte): Lk 1, Lk 2"},
        {{-1000.0, 0.0, 2000.0}, {0, 2}, false, "vernachlässigbarer Kräfte): Lk 2  ê  kein Nachweis"},
        {{0.0, 5000.0}, {1}, false, "vernachlässigbarer Kräfte): Lk 1  ê  kein Nachweis"},
        {{-1000.0, 2000.0}, {0, 1}, false, ""},
    };
    for (const Case& c : cases) {
        s_fake = Fake_Check{};
        Rows(c.N);
        const std::string list = Run();
        std::vector<int> rows;
        for (const Check_Call& call : s_fake.calls) rows.push_back(call.row);
        EXPECT_EQ(rows, c.checked);
        EXPECT_EQ(Has(list, "keine Belastung vorhanden"), c.note);
        EXPECT_TRUE(Has(list, "Endergebnis"));
        EXPECT_EQ(Has(list, "Nachweis nicht geführt" OLI_NO_BREAK_SPACE "!!"), c.note) << list;
        if (c.unloaded[0]) {
            EXPECT_TRUE(Has(list, c.unloaded)) << list;
        } else {
            EXPECT_FALSE(Has(list, "ohne Belastung")) << list;
        }
        for (int row = 0; row < (int)c.N.size(); row++) {
            const bool checked = std::find(rows.begin(), rows.end(), row) != rows.end();
            EXPECT_EQ(Has(list, "╬tLk " + std::to_string(row + 1)), checked) << row;
        }
    }
}

TEST_F(VerificationRunTest, GoverningValuesAndVerdict)
{
    const std::string ok = "Nachweis erbracht", failed = "Tragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!";
    struct Case {
        std::vector<double> U;
        std::vector<int> code;
        double tolerance;
        double governing;
        int combination;
        bool passed;
        const char* also;      // a further text the list must hold
    } cases[] = {
        {{0.4, 0.8, 0.6}, {}, 0.0, 0.8, 2, true, "max U = 0.800"},
        {{1.02}, {}, 3.0, 1.02, 1, true, "(3% Toleranz)"},
        {{1.02}, {}, 1.0, 1.02, 1, false, "max U = 1.020"},
        {{0.5, -1.0, 2.0}, {}, 0.0, -1.0, 2, false, "der maximalen Ausnutzung"},
        // A utilisation that is no number is a failed one, never a pass.
        {{0.5, NAN}, {}, 0.0, -1.0, 2, false, "der maximalen Ausnutzung"},
        {{0.5, 0.3}, {0, 1}, 0.0, 0.5, 1, false, "der Querschnittstragfähigkeit"},
        // Loaded rows whose checks were refused give no utilisation: no proof.
        {{0.0, 0.0}, {2, 2}, 0.0, 0.0, 1, false, "keine Ausnutzung berechnet"},
        // A computed utilisation of 0 to 0.001 (a small real load) is a proof:
        // only a check that could not be computed (below -0.001) is none.
        {{0.0, 0.0}, {}, 0.0, 0.0, 1, true, "Nachweis erbracht"},
        {{0.0004, 0.0009}, {}, 0.0, 0.0009, 2, true, "Nachweis erbracht"},
        // A resistance that cannot hold marks its check -1 on every road.
        {{-1.0, -1.0}, {1, 1}, 0.0, -1.0, 1, false, "keine Ausnutzung berechnet"},
    };
    for (const Case& c : cases) {
        s_fake = Fake_Check{};
        s_fake.U = c.U;
        s_fake.code = c.code;
        Rows(std::vector<double>(c.U.size(), -1000.0));
        position->print_control.tolerance = c.tolerance;
        const std::string list = Run();
        EXPECT_DOUBLE_EQ(position->governing_utilisation, c.governing) << c.also;
        EXPECT_EQ(position->governing_combination, c.combination) << c.also;
        EXPECT_EQ(Has(list, ok), c.passed) << c.also;
        EXPECT_EQ(Has(list, failed), !c.passed) << c.also;
        EXPECT_TRUE(Has(list, c.also)) << c.also;
    }
}

// A computed utilisation of 0 to 0.001 is a proof, and its final result
// names it as any other's: "Maximale Ausnutzung" with its combination and
// "max U" stand above the verdict (the line ended without them). Checks that
// were all refused compute none and print none.
TEST_F(VerificationRunTest, SmallUtilisationKeepsTheFinalResultLine)
{
    const struct {
        std::vector<double> U;
        std::vector<int> code;
        const char* line;   // null: no final result line
        const char* max_U;
    } cases[] = {
        {{0.0004, 0.0009}, {}, "Maximale Ausnutzung [Lk 2]", "max U = 0.001"},
        {{0.0, 0.0}, {}, "Maximale Ausnutzung [Lk 1]", "max U = 0.000"},
        {{0.0002}, {}, "Maximale Ausnutzung:", "max U = 0.000"},
        {{0.0, 0.0}, {2, 2}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        s_fake = Fake_Check{};
        s_fake.U = c.U;
        s_fake.code = c.code;
        Rows(std::vector<double>(c.U.size(), -1000.0));
        const std::string list = Run();
        if (c.line) {
            EXPECT_TRUE(Has(list, c.line)) << list;
            EXPECT_TRUE(Has(list, c.max_U)) << list;
            EXPECT_LT(list.find(c.max_U), list.find("Nachweis erbracht")) << list;
        } else {
            EXPECT_FALSE(Has(list, "Maximale Ausnutzung")) << list;
            EXPECT_FALSE(Has(list, "max U =")) << list;
        }
    }
}

// A check the road refused as outside its scope (code 2: shear buckling of a
// slender web, a force the road does not carry) reads as not verified, not as a
// fault of the program; a check that failed (code 1) keeps the error line.
TEST_F(VerificationRunTest, ScopeRefusalIsNotVerifiedNotAFault)
{
    const std::string fault = "Fehler bei der Berechnung der Querschnittstragfähigkeit";
    const std::string scope = "Querschnittstragfähigkeit nicht nachgewiesen (außerhalb des Anwendungsbereichs des Rechenwegs)";
    const struct { int code; bool fault_line; bool scope_line; } cases[] = {{2, false, true}, {1, true, false}};
    for (const auto& c : cases) {
        s_fake = Fake_Check{};
        s_fake.U = {0.5, 0.3};
        s_fake.code = {0, c.code};
        Rows({-1000.0, -1000.0});
        const std::string list = Run();
        EXPECT_EQ(Has(list, fault), c.fault_line) << c.code;
        EXPECT_EQ(Has(list, scope), c.scope_line) << c.code;
        EXPECT_TRUE(Has(list, "Tragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!")) << c.code;   // no proof: never passed
    }
}

// A utilisation between 1 and 1.001 is stored as 1 (the 1.001 rule); of two
// combinations stored alike the one of the larger value before the rule
// governs, whichever comes first (it was the first).
TEST_F(VerificationRunTest, TieAfterTheRoundingRuleIsNamedByTheUnroundedUtilisation)
{
    struct Case {
        std::vector<double> U;
        int combination;
    } cases[] = {
        {{1.0004, 1.0008, 0.9}, 2},
        {{1.0008, 1.0004}, 1},
        {{1.0, 0.7, 1.0006}, 3},
        {{0.8, 0.8}, 1},
    };
    for (const Case& c : cases) {
        s_fake = Fake_Check{};
        s_fake.U = c.U;
        s_fake.stored = true;
        Rows(std::vector<double>(c.U.size(), -1000.0));
        const std::string list = Run();
        const double stored = c.U[(size_t)c.combination - 1] > 1 ? 1.0 : c.U[(size_t)c.combination - 1];
        EXPECT_DOUBLE_EQ(position->governing_utilisation, stored) << c.U[0];
        EXPECT_EQ(position->governing_combination, c.combination) << c.U[0];
        EXPECT_TRUE(Has(list, "Maximale Ausnutzung [Lk " + std::to_string(c.combination) + "]")) << list;
    }
}

TEST_F(VerificationRunTest, CtUtilisationGovernsAndIsShownBesideTheStress)
{
    s_fake.U = {0.6, 0.7};
    s_fake.U_ct = {0.9, 0.2};
    Rows({-1000.0, -2000.0});
    const std::string list = Run();
    EXPECT_DOUBLE_EQ(position->governing_utilisation, 0.9);
    EXPECT_EQ(position->governing_combination, 1);
    EXPECT_DOUBLE_EQ(position->governing_stress_utilisation, 0.7);
    EXPECT_DOUBLE_EQ(position->governing_ct_utilisation, 0.9);
    EXPECT_TRUE(Has(list, "Maximale Ausnutzung [Lk 1]"));
    EXPECT_TRUE(Has(list, "max U╬\\╠╬r = 0.700"));
    EXPECT_TRUE(Has(list, "max U╬\\c/t╬r = 0.900"));
}

// The final result never reads "ok" above a verdict that a combination without
// a proof decides without saying which: the combinations whose check was not
// carried out (2) or failed (1) are named below the maximum lines, at most
// eight by number and the count of the rest.
TEST_F(VerificationRunTest, FinalResultNamesTheCombinationsWithoutProof)
{
    const std::string named = "Nachweise nicht vollständig geführt  ê  ohne Nachweis: ";
    struct Case {
        std::vector<double> U;
        std::vector<int> code;
        const char* rows;      // the named rows and the no-break space before their mark, null: no such line
        bool none_computed;
    } cases[] = {
        {{0.5, 0.3}, {0, 2}, "Lk 2" OLI_NO_BREAK_SPACE, false},
        {{0.5, 0.3}, {1, 0}, "Lk 1" OLI_NO_BREAK_SPACE, false},
        {{0.5, 0.3}, {}, nullptr, false},
        // Nothing computed: the line of its own says that no proof was done.
        {{0.0, 0.0}, {2, 2}, nullptr, true},
        {std::vector<double>(11, 0.2), {0, 2, 2, 1, 2, 2, 2, 2, 2, 2, 2},
         "Lk 2, Lk 3, Lk 4, Lk 5, Lk 6, Lk 7, Lk 8, Lk 9 und 2 weitere" OLI_NO_BREAK_SPACE, false},
    };
    for (const Case& c : cases) {
        s_fake = Fake_Check{};
        s_fake.U = c.U;
        s_fake.code = c.code;
        Rows(std::vector<double>(c.U.size(), -1000.0));
        const std::string list = Run();
        const std::string label = c.rows ? c.rows : "none";
        const size_t verdict = list.find(c.code.empty() ? "Nachweis erbracht" : "Tragfähigkeit nicht gewährleistet");
        ASSERT_NE(verdict, std::string::npos) << label << list;
        EXPECT_EQ(Has(list, "keine Ausnutzung berechnet"), c.none_computed) << label;
        EXPECT_EQ(Has(list, named), c.rows != nullptr) << label;
        if (!c.rows) continue;
        const size_t line = list.find(named + c.rows);
        EXPECT_NE(line, std::string::npos) << label << list;
        EXPECT_LT(list.find("max U = "), line) << label;
        EXPECT_LT(line, verdict) << label;
    }
}

// The c/t check switched off where it covers the section: one line of the
// final result says so above the verdict. Not where the check does not apply
// (flat and round bars, imported outlines), not for an aluminium alloy (always
// classified, EN 1999-1-1 6.1.4), not on the road of EN 1993-1-1 6.2 (its gate
// classifies the section whatever the switch) and not with given section
// values alone (no plates).
TEST_F(VerificationRunTest, FinalResultSaysWhenTheCtCheckWasSwitchedOff)
{
    const std::string line = "Der c/t-Nachweis wurde nicht geführt (Querschnittsklasse nicht geprüft)";
    // The section: HE 280 A (PROFILE_NONE) or a welded section of the type,
    // h x t (flat, round: diameter h).
    struct Case {
        const char* label;
        int type;
        double h, t;
        int with_ct, aluminium, kind, elastic, plastic;
        bool printed;
    } cases[] = {
        {"HE 280 A, switched off", PROFILE_NONE, 0, 0, 0, 0, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, true},
        {"HE 280 A, switched on", PROFILE_NONE, 0, 0, 1, 0, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, false},
        {"tube, switched off", PROFILE_TUBE, 88.9, 5, 0, 0, CHECK_ELASTIC, ELASTIC_FEM, 0, true},
        {"elastic and plastic", PROFILE_NONE, 0, 0, 0, 0, CHECK_BOTH, ELASTIC_STRESS_PLANE,
         PLASTIC_STRAIN_ITERATION, true},
        {"flat bar", PROFILE_FLAT, 100, 10, 0, 0, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, false},
        {"round bar", PROFILE_ROUND, 50, 50, 0, 0, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, false},
        {"aluminium", PROFILE_NONE, 0, 0, 0, 1, CHECK_ELASTIC, ELASTIC_FEM, 0, false},
        {"6.2", PROFILE_NONE, 0, 0, 0, 0, CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, false},
        {"elastic and 6.2", PROFILE_NONE, 0, 0, 0, 0, CHECK_BOTH, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2, false},
        {"given values", PROFILE_NONE, 0, 0, 0, 0, CHECK_ELASTIC, ELASTIC_GIVEN, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        s_fake = Fake_Check{};
        s_fake.U = {0.5};
        Position_Set_Defaults(position);
        position->print_control.graphic = 0;
        if (c.type > PROFILE_NONE) Set_Parametric(&position->profile, c.type, c.h, c.t, 0, 0);
        if (c.aluminium) {
            // An alloy whose rows cover the plates of HE 280 A (8 and 13 mm):
            // 6082 T6 ER/B, t <= 20 mm (EN 1999-1-1 Table 3.2b).
            position->material_kind = MATERIAL_KIND_ALUMINIUM;
            position->material.grade = 85;
        }
        position->with_ct = c.with_ct;
        position->check_kind = c.kind;
        position->elastic_method = c.elastic;
        position->plastic_method = c.plastic;
        position->given_A = 5000;
        position->given_I_y = 1e8;
        Rows({-1000.0});
        const std::string list = Run();
        const size_t verdict = list.find("Nachweis erbracht");
        ASSERT_NE(verdict, std::string::npos) << list;
        EXPECT_EQ(Has(list, line), c.printed) << list;
        EXPECT_TRUE(!c.printed || list.find(line) < verdict);
    }
    // An imported outline has no plates that Table 5.2 names: the check does
    // not cover it, and a switch that is off leaves nothing undone.
    position->profile.kind = PROFILE_IMPORTED;
    position->with_ct = 1;
    EXPECT_EQ(CT_Check_Applies(position), 0);
    EXPECT_EQ(CT_Check_Requested(position), 0);
}

// The notes: plate buckling is not examined, and where the section has webs
// that the shear-buckling gate measures, the note says that such webs beyond
// the limit are not verified under shear, which a refusal further down shows.
TEST_F(VerificationRunTest, NotesSayThatWebsBeyondTheShearLimitAreNotVerified)
{
    const std::string plain = "Beulen wird nicht untersucht.\n";
    const std::string webs = "Beulen wird nicht untersucht; Stege über der Schubbeulgrenze werden "
                             "unter Querkraft nicht nachgewiesen.\n";
    struct Case {
        const char* label;
        int type;              // a welded section of this type, PROFILE_NONE: HE 280 A
        double h, t_w, b, t_f;
        int elastic;
        bool gated;
    } cases[] = {
        {"HE 280 A", PROFILE_NONE, 0, 0, 0, 0, ELASTIC_THIN_WALLED, true},
        {"welded box", PROFILE_RECT_HOLLOW, 300, 8, 200, 10, ELASTIC_FEM, true},
        {"welded tee", PROFILE_T, 200, 8, 150, 12, ELASTIC_STRESS_PLANE, true},
        {"tube", PROFILE_TUBE, 88.9, 5, 0, 0, ELASTIC_THIN_WALLED, false},
        {"angle", PROFILE_ANGLE, 120, 10, 120, 10, ELASTIC_THIN_WALLED, false},
        {"flat bar", PROFILE_FLAT, 100, 10, 0, 0, ELASTIC_STRESS_PLANE, false},
        {"given values", PROFILE_NONE, 0, 0, 0, 0, ELASTIC_GIVEN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Position_Set_Defaults(position);
        position->print_control.graphic = 0;
        if (c.type != PROFILE_NONE) Set_Parametric(&position->profile, c.type, c.h, c.t_w, c.b, c.t_f);
        position->check_kind = CHECK_ELASTIC;
        position->elastic_method = c.elastic;
        Rows({-1000.0});
        const std::string list = Run();
        EXPECT_EQ(Has(list, webs), c.gated) << list;
        EXPECT_EQ(Has(list, plain), !c.gated) << list;
    }
}

TEST_F(VerificationRunTest, SummaryModesCheckWithoutListThenPrintTheChosenCombination)
{
    struct Case {
        int mode, detail;
        int chosen;            // row printed afterwards (1-based), 0 none
        int chosen_mode;
        bool governing_mark;
    } cases[] = {
        {RESULTS_GOVERNING, 1, 2, RESULTS_STANDARD, true},
        {RESULTS_GOVERNING, 0, 2, RESULTS_STANDARD, false},
        {RESULTS_PREVIEW, -3, 3, RESULTS_DETAILED, false},
        {RESULTS_PREVIEW, 0, 0, 0, false},
        {RESULTS_TABLE, 1, 2, RESULTS_STANDARD, true},
        {RESULTS_TABLE, -1, 1, RESULTS_STANDARD, false},
        {RESULTS_TABLE, 0, 0, 0, false},
        {RESULTS_PREVIEW, -4, 0, 0, false},   // beyond the rows
    };
    for (const Case& c : cases) {
        s_fake = Fake_Check{};
        s_fake.U = {0.3, 0.9, 0.5};
        Rows({-1000.0, -1000.0, -1000.0});
        position->print_control.results_mode = c.mode;
        position->print_control.detail = c.detail;
        const std::string list = Run();
        const std::string label = std::to_string(c.mode) + "/" + std::to_string(c.detail);
        ASSERT_GE(s_fake.calls.size(), 3u) << label;
        for (int i = 0; i < 3; i++) EXPECT_FALSE(s_fake.calls[i].printed) << label;
        EXPECT_EQ(s_fake.calls.size(), c.chosen ? 4u : 3u) << label;
        if (c.chosen && s_fake.calls.size() == 4) {
            EXPECT_EQ(s_fake.calls[3].row, c.chosen - 1) << label;
            EXPECT_TRUE(s_fake.calls[3].printed) << label;
            EXPECT_EQ(s_fake.calls[3].mode, c.chosen_mode) << label;
            EXPECT_EQ(Has(list, "Lk " + std::to_string(c.chosen) + " (maßgebend)"), c.governing_mark)
                << label;
        }
        EXPECT_EQ(Has(list, "Ergebnistabelle"), c.mode == RESULTS_TABLE) << label;
        EXPECT_EQ(position->print_control.results_mode, c.mode) << label;
        EXPECT_TRUE(Has(list, "Endergebnis")) << label;
    }
}

TEST_F(VerificationRunTest, ForcesHandedToTheCheck)
{
    // Equal-leg angle: principal axes at 45 degrees, shear centre at the heel.
    ASSERT_EQ(Profile_Example_L120x10(&position->profile), 0);
    position->with_torsion = 1;
    position->with_warping = 0;
    Alloc_Load_Combinations(position, 1);
    Load_Combination& c = position->combinations[0];
    c.N = -1000.0, c.M_y = 10.0e6, c.M_z = 2.0e6, c.V_y = 3000.0, c.V_z = 4000.0;
    c.T_t = 5.0e5, c.T_w = 1.0e5, c.B = 7.0e7;
    struct Case {
        int principal, total;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const Case& k : cases) {
        s_fake = Fake_Check{};
        position->principal_axes = k.principal;
        position->total_torsion = k.total;
        Run();
        ASSERT_EQ(s_fake.seen.size(), 1u);
        const Load_Combination_Result& r = s_fake.seen[0];
        const Profile_Record& p = position->profile;
        ASSERT_NEAR(fabs(p.alpha), 45.0, 0.5);
        ASSERT_GT(fabs(p.y_M) + fabs(p.z_M), 1.0);
        const double phi = p.alpha * M_PI / 180.0;
        const double co = k.principal ? cos(phi) : 1.0, si = k.principal ? sin(phi) : 0.0;
        const std::string label = std::to_string(k.principal) + std::to_string(k.total);
        EXPECT_DOUBLE_EQ(r.N, c.N) << label;
        EXPECT_NEAR(r.M_y, co * c.M_y - si * c.M_z, 1e-6) << label;
        EXPECT_NEAR(r.M_z, co * c.M_z + si * c.M_y, 1e-6) << label;
        EXPECT_NEAR(r.V_y, co * c.V_y - si * c.V_z, 1e-9) << label;
        EXPECT_NEAR(r.V_z, co * c.V_z + si * c.V_y, 1e-9) << label;
        // Without warping the warping torsion is no part of the total. The
        // shear forces' moment about the shear centre takes forces and lever
        // arms about one axis system, the section's (statics: z_M V_y - y_M
        // V_z); the forces as typed about the principal axes with the
        // section's lever arms gave another torque for the same load.
        const double V_y = co * c.V_y - si * c.V_z, V_z = co * c.V_z + si * c.V_y;
        const double T = k.total ? c.T_t - p.y_M * V_z + p.z_M * V_y : c.T_t;
        EXPECT_NEAR(r.T_t, T, 1e-6) << label;
        EXPECT_EQ(r.T_w, 0.0) << label;
        EXPECT_EQ(r.B, 0.0) << label;
        EXPECT_NEAR(r.alpha, phi, 1e-12) << label;
        EXPECT_EQ(r.y_M, p.y_M) << label;
        EXPECT_EQ(r.z_s, p.z_s) << label;
    }
}

TEST_F(VerificationRunTest, QuarterTurnMovesTheMomentToTheOtherAxis)
{
    Rows({0.0, 0.0});
    position->combinations[0].M_y = 1.0e6;
    position->combinations[1].M_y = 10.0e6;
    position->principal_axes = 1;
    s_fake.alpha_after_first = 90.0;   // the second row meets principal axes at 90 degrees
    Run();
    ASSERT_EQ(s_fake.seen.size(), 2u);
    EXPECT_NEAR(s_fake.seen[1].M_y, 0.0, 1e-6);
    EXPECT_NEAR(s_fake.seen[1].M_z, 10.0e6, 1e-6);
}

TEST_F(VerificationRunTest, TorsionAndWarpingOnlyWhenSwitchedOn)
{
    struct Case {
        int torsion, warping;
        double T_t, T_w, B;
    } cases[] = {{0, 0, 0, 0, 0}, {1, 0, 5.0e5, 0, 0}, {1, 1, 5.0e5, 1.0e5, 7.0e7}};
    for (const Case& k : cases) {
        s_fake = Fake_Check{};
        Rows({-1000.0});
        position->combinations[0].T_t = 5.0e5;
        position->combinations[0].T_w = 1.0e5;
        position->combinations[0].B = 7.0e7;
        position->with_torsion = k.torsion;
        position->with_warping = k.warping;
        Run();
        ASSERT_EQ(s_fake.seen.size(), 1u);
        EXPECT_EQ(s_fake.seen[0].T_t, k.T_t);
        EXPECT_EQ(s_fake.seen[0].T_w, k.T_w);
        EXPECT_EQ(s_fake.seen[0].B, k.B);
    }
}

TEST_F(VerificationRunTest, PictureWithScaleAndPlanFile)
{
    Verify_Services services{};
    services.plot_section = Fake_Plot_Section;
    Set_Verify_Services(&services);
    // The angle adds its leg dimensions, axis cross and leg numbers.
    int (*const profiles[])(Profile_Record*) = {Profile_Example_L120x10, Profile_Example_Flat_100x10,
                                                Profile_Set_Default};
    for (auto set_profile : profiles) {
        s_plot_calls = 0;
        remove(Plan_Path().c_str());
        Position_Set_Defaults(position);
        ASSERT_EQ(set_profile(&position->profile), 0);
        Rows({-1000.0});
        position->print_control.graphic = 1;
        position->print_control.graphic_scale = 20.0;
        const std::string list = Run();
        EXPECT_EQ(s_plot_calls, 1) << position->profile.type;
        EXPECT_TRUE(Has(list, "Maßstab 1:20.0")) << position->profile.type;
        EXPECT_EQ(Has(list, "«y»") && Has(list, "«2»"), position->profile.type == PROFILE_ANGLE) << position->profile.type;
        const std::string plan = kxtest::Read_All(Plan_Path(), "<none>");
        EXPECT_TRUE(Has(plan, "*EOI")) << position->profile.type;
    }
    std::string list;
    // Chosen scale: no scale label.
    position->print_control.graphic_scale = 0.0;
    list = Run();
    EXPECT_TRUE(Has(list, "#SHOWGRAFIC"));
    EXPECT_FALSE(Has(list, "Maßstab"));
    // A plan file that cannot be opened: the picture still reaches the list.
    ASSERT_EQ(remove(Plan_Path().c_str()), 0);
    ASSERT_EQ(mkdir(Plan_Path().c_str(), 0700), 0);
    list = Run();
    EXPECT_EQ(s_plot_calls, 3);
    EXPECT_TRUE(Has(list, "#SHOWGRAFIC"));
    rmdir(Plan_Path().c_str());
}

TEST_F(VerificationRunTest, MissingPictureServiceIsOneLine)
{
    Rows({-1000.0});
    s_fake.U = {0.5};
    const int pictures_without = Count(Run(), "#SHOWGRAFIC");   // the geometry's own sketch
    position->print_control.graphic = 1;
    const std::string list = Run();
    EXPECT_EQ(Count(list, "in dieser Programmversion nicht verfügbar"), 1);
    EXPECT_TRUE(Has(list, "Querschnittsbild: in dieser Programmversion nicht verfügbar"));
    EXPECT_EQ(Count(list, "#SHOWGRAFIC"), pictures_without);
    EXPECT_EQ(access(Plan_Path().c_str(), F_OK), -1);
    EXPECT_TRUE(Has(list, "Nachweis erbracht"));
}

TEST_F(VerificationRunTest, FaultyInputChecksNoCombination)
{
    Rows({-1000.0});
    position->profile.h = -5.0;
    position->print_control.results_mode = RESULTS_PREVIEW;
    position->print_control.detail = -1;
    const std::string list = Run();
    EXPECT_TRUE(s_fake.calls.empty());
    EXPECT_TRUE(Has(list, "Fehler in den Eingabedaten"));
    EXPECT_TRUE(Has(list, "Vorschriften"));
    EXPECT_FALSE(Has(list, "Endergebnis"));
    EXPECT_EQ(position->calculation_error, 1);
    EXPECT_EQ(position->print_control.results_mode, RESULTS_PREVIEW);
}

// A force beyond 1e30 set on the internal-forces page (the file reader refuses
// it) would give stresses of "inf" or "nan": the run names it, checks no
// combination and proves nothing.
TEST_F(VerificationRunTest, ForceBeyondTheLimitChecksNoCombination)
{
    Rows({-1000.0, 1e308});
    const std::string list = Run();
    EXPECT_TRUE(s_fake.calls.empty());
    EXPECT_TRUE(Has(list, "Fehler in den Eingabedaten"));
    EXPECT_TRUE(Has(list, "Lastkombination 2: N = 1e+308 N liegt nicht zwischen -1e+30 und 1e+30")) << list;
    EXPECT_FALSE(Has(list, "Nachweis erbracht"));
    EXPECT_FALSE(Has(list, "inf"));
    EXPECT_EQ(position->calculation_error, 1);
}

TEST_F(VerificationRunTest, InputProtocolEchoesMethodAndGivenSectionValues)
{
    Rows({-1000.0});
    position->check_kind = CHECK_ELASTIC;
    position->elastic_method = ELASTIC_GIVEN;
    position->given_A = 1234.0;        // mm²
    position->given_I_y = 5.0e7;       // mm⁴
    position->given_I_z = 2.0e6;
    position->given_A_vy = 800.0;
    position->given_A_vz = 600.0;
    position->given_W_T = 3.0e4;       // mm³
    position->given_y = 12.5;
    position->given_z = -40.0;
    const std::string list = Run();
    EXPECT_TRUE(Has(list, "Querschnittsfläche A = 12.34 cm²"));
    EXPECT_TRUE(Has(list, "Flächenträgheitsmoment I╬\\y╬r = 5000.00 cm╬/4╬r,  I╬\\z╬r = 200.00 cm╬/4╬r\n"));
    EXPECT_TRUE(Has(list, "y = 12.5 mm,  z = -40.0 mm"));
    EXPECT_TRUE(Has(list, "A╬\\vy╬r = 8.00 cm²,  A╬\\vz╬r = 6.00 cm²"));
    EXPECT_TRUE(Has(list, "W╬\\T╬r = 30.00 cm╬/3╬r"));
    EXPECT_TRUE(Has(list, "Spannungsnachweis, Berechnung mit vorgebenen Querschnittswerten\n"));
    EXPECT_FALSE(Has(list, "elastischer Spannungsnachweis"));
    EXPECT_FALSE(Has(list, "╬HGeometrie"));
}

TEST_F(VerificationRunTest, MethodLinesAndLiterature)
{
    const std::string book = "Lehrbuch: Elastische und plastische Querschnittstragfähigkeit";
    struct Case {
        int kind, elastic, plastic;
        const char* method;
        bool shear_strengths;
        bool book;
    } cases[] = {
        {CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, "elastischer Spannungsnachweis, Berechnung als dünnwandiger Querschnitt\n",
         true, true},
        {CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, "Spannungsebene (ohne Schub)\n", false, false},
        {CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES, "plastischer Spannungsnachweis mit Teilschnittgrößen\n",
         false, true},
        {CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, "plastischer Spannungsnachweis nach EC 3-1-1, 6.2\n", false, false},
        {CHECK_BOTH, ELASTIC_FEM, PLASTIC_STRAIN_ITERATION,
         "Methode\n plastischer Spannungsnachweis mit Dehnungsiteration\n", true, false},
    };
    for (const Case& c : cases) {
        Rows({-1000.0});
        position->check_kind = c.kind;
        position->elastic_method = c.elastic;
        position->plastic_method = c.plastic;
        const std::string list = Run();
        EXPECT_TRUE(Has(list, c.method)) << c.method;
        EXPECT_EQ(Has(list, "Í╬\\Rd╬r = 135.7 N/mm²"), c.shear_strengths) << c.method;
        // Without shear the line of design strengths ends after the normal stress.
        if (c.elastic == ELASTIC_STRESS_PLANE) {
            EXPECT_TRUE(Has(list, "spannung: ╠╬\\x,Rd╬r = 235.0 N/mm²\n")) << c.method;
        }
        EXPECT_EQ(Has(list, book), c.book) << c.method;
        EXPECT_TRUE(Has(list, "Vorschriften")) << c.method;
    }
}

}  // namespace
