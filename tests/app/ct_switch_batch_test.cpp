// The c/t switch in the batch run of the built program. The user may switch
// the c/t classification off (EN 1993-1-1 5.5 is then his): the program
// verifies the gross section, and the final result says in one line above the
// verdict that the c/t check was not done; with the switch on a class-4
// section is never verified. The line stands only where the switch decides:
// the road of EN 1993-1-1 6.2 classifies the section whatever the switch (its
// gate refuses a section above class 2, 6.2.1(7)), so it has no such line.
//
// Welded I 1040 x 300, web 1000 x 4, flanges 300 x 20, S 235 (eps = 1) under
// M_y = 1500 kNm: the web h_w/t_w = 250 > 124 eps (EN 1993-1-1 Table 5.2,
// internal part in bending, class 3), class 4. Gross section:
// I_y = (300·1040³ − 296·1000³)/12 = 3.454933e9 mm^4, W_el,y = I_y/520 =
// 6.644102e6 mm³, sigma = 1500e6/W_el,y = 225.77 N/mm², U_el = 0.961;
// W_pl,y = 2·300·20·510 + 4·1000²/4 = 7.12e6 mm³, U_pl = 1500e6/(W_pl 235) = 0.896.
// The effective web of EN 1993-1-5 4.4 (psi = -1, k_sigma = 23.9, lambda_p =
// 1.801, rho = 0.521; W_eff,y = 6.274e6 mm³ about the shifted axis) gives
// U = 1.017: with the switch off the program verifies what the effective
// section would refuse, and the final result must say so.
#include "app_fixture.h"

#include "app/lcresult.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const double kNm = 1e6;
const double M_Y = 1500 * kNm;
const double I_Y = (300.0 * 1040 * 1040 * 1040 - 296.0 * 1000 * 1000 * 1000) / 12.0;
const double U_EL = M_Y / (I_Y / 520.0) / 235.0;                        // 0.961
const double U_PL = M_Y / (2 * 300.0 * 20 * 510 + 4.0 * 1000 * 1000 / 4) / 235.0;   // 0.896

struct Road {
    const char* label;
    int check_kind, elastic_method, plastic_method;
    double U_gross;       // the gross section's utilisation
    bool ct_line;         // the final result's line with the switch off
};

const Road ROADS[] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES, U_EL, true},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, PLASTIC_PARTIAL_FORCES, U_EL, true},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, PLASTIC_PARTIAL_FORCES, U_EL, true},
    {"partial internal forces", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES, U_PL, true},
    {"strain iteration", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION, U_PL, true},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2, U_PL, false},
};

const char VERDICT_OK[] = "Nachweis erbracht";
const char CT_NOT_DONE[] = "Der c/t-Nachweis wurde nicht geführt (Querschnittsklasse nicht geprüft)";
const int FILE_ID = 34;

class CtSwitchBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    }
    int Run(const Road& road, int with_ct)
    {
        Position_Set_Defaults(position);
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 1040, 4, 300, 20, 300, 20, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        position->check_kind = road.check_kind;
        position->elastic_method = road.elastic_method;
        position->plastic_method = road.plastic_method;
        position->with_ct = with_ct;
        position->with_torsion = 0;
        position->print_control.results_mode = RESULTS_STANDARD;
        position->print_control.graphic = 0;
        position->print_control.sketches = 0;
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].M_y = M_Y;
        return Run_Position_Batch(FILE_ID, "c/t-Schalter", &err);
    }
    std::string List() { return kxtest::Read_All(Path(Position_File_Name(FILE_ID, ".VAV")), "<none>"); }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

// The largest utilisation of the final result ("max U = ..."), -1 without one.
double Final_Utilisation(const std::string& final_result)
{
    const size_t at = final_result.find("max U = ");
    double U = -1;
    if (at == std::string::npos || sscanf(final_result.c_str() + at, "max U = %lf", &U) != 1) return -1;
    return U;
}

TEST_F(CtSwitchBatchTest, SwitchedOffTheGrossSectionIsVerifiedAndTheFinalResultSaysSo)
{
    for (const Road& road : ROADS) {
        for (int with_ct : {0, 1}) {
            SCOPED_TRACE(std::string(road.label) + (with_ct ? ", c/t on" : ", c/t off"));
            ASSERT_EQ(Run(road, with_ct), 1) << err;
            const std::string list = List();
            const size_t from = list.find("Endergebnis");
            ASSERT_NE(from, std::string::npos) << list;
            const std::string final_result = list.substr(from);
            // The notes keep their line whenever the switch is off.
            EXPECT_EQ(Has(list, "Der c/t-Nachweis wird nicht geführt."), with_ct == 0) << list;
            const bool line = with_ct == 0 && road.ct_line;
            EXPECT_EQ(Has(final_result, CT_NOT_DONE), line) << final_result;
            // Switched on (and on the 6.2 road always) the class-4 web is
            // never verified; switched off the gross section is.
            EXPECT_EQ(Has(final_result, VERDICT_OK), line) << final_result;
            if (!line) continue;
            // Within the printed digit and the plates of the line model,
            // whose plastic roads print 0.899 and 0.897 against 0.896.
            EXPECT_NEAR(Final_Utilisation(final_result), road.U_gross, 0.005) << final_result;
            EXPECT_LT(final_result.find(CT_NOT_DONE), final_result.find(VERDICT_OK));
        }
    }
}

}  // namespace
