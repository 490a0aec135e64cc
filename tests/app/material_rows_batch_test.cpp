// The strengths of the material follow the plates of the section in the
// batch run of the built program. An alloy's row of EN 1999-1-1 Tables 3.2a
// and 3.2b holds for its thickness range: each plate takes the row of the
// chosen alloy, temper and product form that covers it, the section the
// lowest f_o of its plates, and the list names the row taken; a plate that no
// row covers ends the run before anything is written (exit code 2, one line
// on standard error). A stainless grade takes the row of EN 1993-1-4 Table
// 2.1 of its product form: a catalogue section that of bars, rods and
// sections, a section welded from plates that of hot rolled plate.
#include "app_fixture.h"

#include "profile/profile_fixture.h"
#include "profile/profmanager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

enum { GRADE_1_4301 = 26, ALLOY_6060_T5_TO_5MM = 57, ALLOY_6063_T66_TO_10MM = 72 };

const double GAMMA_M0_STAINLESS = 1.10;   // EN 1993-1-4 5.1(2), recommended
const double GAMMA_M1_ALUMINIUM = 1.10;   // EN 1999-1-1 6.1.3, recommended

class MaterialRowsBatchTest : public kxapp::AppTest {
protected:
    std::string err, list;

    void Methods(int check_kind, int elastic, int plastic)
    {
        position->check_kind = check_kind;
        position->elastic_method = elastic;
        position->plastic_method = plastic;
        position->with_torsion = 0;
        position->with_ct = 0;
        Print_Control_Record& pc = position->print_control;
        pc.results_mode = RESULTS_DETAILED;
        pc.graphic = pc.sketches = 0;
    }
    // An extruded (rolled, without radii) aluminium I of the alloy row under M_y.
    void Alloy_I(int row, double h, double t_w, double b, double t_f, double M_y)
    {
        Position_Set_Defaults(position);
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.grade = row;
        position->material.user_defined = 0;
        Profile_Record p = kxprofile::Parametric(PROFILE_I, h, t_w, b, t_f, b, t_f, 1, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Methods(CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].M_y = M_y;
    }
    void Stainless_Catalogue(const char* name, double M_y, int check_kind, int elastic, int plastic)
    {
        Position_Set_Defaults(position);
        position->material.grade = GRADE_1_4301;
        position->material.user_defined = 0;
        ASSERT_EQ(Profile_Set_from_Manager(&position->profile, name), 0) << name;
        Methods(check_kind, elastic, plastic);
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].M_y = M_y;
    }
    int Run(int file_id)
    {
        remove(Path(Position_File_Name(file_id, ".VAV")).c_str());
        return Run_Position_Batch(file_id, "Werkstoffzeilen", &err, &list);
    }
    // The largest utilisation of the final result.
    double Final_U() const
    {
        const std::string mark = "Tragfähigkeit  ╬tmax U = ";
        const size_t at = list.rfind(mark);
        return at == std::string::npos ? -1.0 : strtod(list.c_str() + at + mark.size(), nullptr);
    }
    bool Has(const std::string& part) const { return list.find(part) != std::string::npos; }
};

// An extruded I 100 x 60 x 5 x 8 (no radii) in EN AW-6060 T5 "t <= 5 mm"
// under M_y = 5 kNm on the stress plane: I_y = (60 100³ - 55 84³)/12 =
// 2283440 mm⁴, sigma = M_y (h/2)/I_y = 109.48 N/mm². Its 8 mm flanges take the
// row 5 < t <= 25 mm of EN 1999-1-1 Table 3.2b, f_o = 100 N/mm², so U =
// 109.48/(100/1.10) = 1.204 (with the chosen row's 120 N/mm² for every plate
// it was 1.004). EN AW-6063 T66 "t <= 10 mm" on 14 mm flanges: 10 < t <= 25
// mm, f_o = 180 instead of 200 N/mm²: I 120 x 60 x 8 x 14, I_y = (60 120³ - 52
// 92³)/12 = 5265109 mm⁴, M_y = 7 kNm: sigma = 79.77 N/mm², U = 79.77/(180/1.10)
// = 0.4875. The web of 5 or 8 mm keeps the chosen row: the list names both.
TEST_F(MaterialRowsBatchTest, AlloyPlatesTakeTheRowOfTheirThickness)
{
    const struct {
        const char* what;
        int         file_id, row;
        double      h, t_w, b, t_f, M_y;
        double      U;              // closed form above
        const char* row_taken;      // the material paragraph
        const char* plate_rows;     // the line of the rows by thickness
    } cases[] = {
        {"6060 T5 t <= 5, flanges 8 mm", 40, ALLOY_6060_T5_TO_5MM, 100, 5, 60, 8, 5e6,
         5e6 * 50 / 2283440.0 / (100 / GAMMA_M1_ALUMINIUM), "Legierung 6060, T5, t > 5 mm\n",
         "Zeilen je Blechdicke: t = 5.0 mm: T5, t ¾ 5 mm (f╬\\o╬r = 120 N/mm²), t = 8.0 mm: T5, t > 5 mm "
         "(f╬\\o╬r = 100 N/mm²); maßgebend der kleinste Wert"},
        {"6063 T66 t <= 10, flanges 14 mm", 41, ALLOY_6063_T66_TO_10MM, 120, 8, 60, 14, 7e6,
         7e6 * 60 / 5265109.0 / (180 / GAMMA_M1_ALUMINIUM), "Legierung 6063, T66, t > 10 mm\n",
         "Zeilen je Blechdicke: t = 8.0 mm: T66, t ¾ 10 mm (f╬\\o╬r = 200 N/mm²), t = 14.0 mm: T66, t > 10 mm "
         "(f╬\\o╬r = 180 N/mm²); maßgebend der kleinste Wert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Alloy_I(c.row, c.h, c.t_w, c.b, c.t_f, c.M_y);
        ASSERT_EQ(Run(c.file_id), 1) << err;
        EXPECT_NEAR(Final_U(), c.U, 0.0006) << "printed to three decimals\n" << list;
        EXPECT_TRUE(Has(c.row_taken)) << list;
        EXPECT_TRUE(Has(c.plate_rows)) << list;
    }
}

// Flanges of 30 mm in 6060 T5: the rows of the alloy's line in Table 3.2b
// reach 25 mm; the position is refused before anything is written.
TEST_F(MaterialRowsBatchTest, APlateNoRowCoversIsRefused)
{
    Alloy_I(ALLOY_6060_T5_TO_5MM, 100, 5, 60, 30, 5e6);
    EXPECT_EQ(Run(43), 2);
    // Standard error is UTF-8.
    EXPECT_EQ(err, u8"kx-ec3k5: die Positionsdatei ABCD0001_43.INP kann nicht gelesen werden: Legierung 6060, T5: "
                   u8"keine Zeile der EN 1999-1-1 Tabelle 3.2b gilt für die Blechdicke t = 30.0 mm, die Zeilen "
                   u8"dieser Legierung reichen bis t = 25 mm\n");
    EXPECT_EQ(list, "<none>");
}

// A steel plate beyond the thickness its table gives has no strength: a
// welded I S355 with 100 mm flanges took the 40-80 mm value 335 N/mm² of
// EN 1993-1-1 Table 3.1 without a word (EN 10025-2 gives 315 N/mm² for
// 80 < t <= 100 mm, which the program does not hold); 1.4003 welded from
// 30 mm plates took the plate row of EN 1993-1-4 Table 2.1, which ends at
// 25 mm. Each is refused as an alloy's uncovered plate is, naming the grade,
// the row and the thickness.
TEST_F(MaterialRowsBatchTest, ASteelPlateBeyondItsTableIsRefused)
{
    const struct {
        const char* what;
        int         file_id, grade;
        double      t_f;
        const char* why;
    } cases[] = {
        {"S355, flanges 100 mm", 46, 2, 100,
         u8"Stahl S355, EN 1993-1-1 Tabelle 3.1: keine Zeile gilt für die Blechdicke t = 100.0 mm, die Werte "
         u8"reichen bis t = 80 mm"},
        {"1.4003 welded, flanges 30 mm", 47, 29, 30,
         u8"Nichtrostender Stahl 1.4003, EN 1993-1-4 Tabelle 2.1, Zeile warmgewalztes Blech: keine Zeile gilt "
         u8"für die Blechdicke t = 30.0 mm, die Werte reichen bis t = 25 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Position_Set_Defaults(position);
        position->material.grade = c.grade;
        position->material.user_defined = 0;
        Profile_Record p = kxprofile::Parametric(PROFILE_I, 600, 20, 400, c.t_f, 400, c.t_f, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Methods(CHECK_PLASTIC, 0, PLASTIC_EC3_6_2);
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].M_y = 1e9;
        EXPECT_EQ(Run(c.file_id), 2);
        EXPECT_EQ(err, "kx-ec3k5: die Positionsdatei ABCD0001_" + std::to_string(c.file_id) +
                           ".INP kann nicht gelesen werden: " + c.why + "\n");
        EXPECT_EQ(list, "<none>");
    }
}

// IPE 200 in 1.4301 under M_y = 35 kNm, a catalogue section: bars, rods and
// sections of EN 1993-1-4 Table 2.1, f_y = 190 N/mm² (the plate value 210
// before), gamma_M0 = 1.10. EN 10365: W_el,y = 194.3 cm³, W_pl,y = 220.6 cm³.
// Stress plane: U = M_y/(W_el f_y/gamma_M0) = 1.043 (0.944 with 210);
// EN 1993-1-1 6.2.5: U = M_y/(W_pl f_y/gamma_M0) = 0.919 (0.831 with 210).
TEST_F(MaterialRowsBatchTest, CatalogueSectionInStainlessTakesTheSectionsRow)
{
    const struct {
        const char* what;
        int         file_id, check_kind, elastic, plastic;
        double      U;
    } cases[] = {
        {"stress plane", 44, CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0,
         35e6 / (194.3e3 * 190 / GAMMA_M0_STAINLESS)},
        {"EN 1993-1-1 6.2", 45, CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, 35e6 / (220.6e3 * 190 / GAMMA_M0_STAINLESS)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stainless_Catalogue("IPE200", 35e6, c.check_kind, c.elastic, c.plastic);
        ASSERT_EQ(Run(c.file_id), 1) << err;
        EXPECT_NEAR(Final_U(), c.U, 0.0015) << "printed to three decimals, W of the catalogue's outline\n" << list;
        EXPECT_TRUE(Has("Stahlgüte 1.4301, Edelstahl, Stäbe, Walzdraht und Profile (EN 1993-1-4, Tab. 2.1)"))
            << list;
    }
}

// A stainless member is checked with gamma_M0 = gamma_M1 = 1.10 of EN
// 1993-1-4 5.1(2) and its material line cites EN 1993-1-4: the annex table
// shows the factors the check used, for stainless steel (it showed the
// annex's 1.00 "für Baustahl" beside the 1.10 used), and the list of the
// standards names EN 1993-1-4 (it did not). A member of structural steel
// keeps the annex's rows and cites no EN 1993-1-4.
TEST_F(MaterialRowsBatchTest, StainlessListNamesTheFactorsAndTheStandardItUsed)
{
    const struct {
        const char* what;
        int         file_id, grade;
        const char* factor_row;     // the heading row of gamma_M0 and gamma_M1
        const char* gamma_m0;       // the row of gamma_M0
        bool        cites_1_4;
    } cases[] = {
        {"1.4301", 46, GRADE_1_4301, "Teilsicherheitsbeiwerte für Edelstahl", "└╬\\M0╬r     = 1.10 ", true},
        // DIN EN 1993-1-1/NA 6.1(1): gamma_M0 = 1.00
        {"S 235", 47, 0, "Teilsicherheitsbeiwerte für Baustahl", "└╬\\M0╬r     = 1.00 ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Stainless_Catalogue("IPE200", 10e6, CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0);
        position->material.grade = c.grade;
        position->print_control.nad_parameters = 1;
        position->print_control.rules = 1;
        ASSERT_EQ(Run(c.file_id), 1) << err;
        const size_t row = list.find(c.factor_row);
        ASSERT_NE(row, std::string::npos) << list;
        EXPECT_NE(list.find(c.gamma_m0, row), std::string::npos) << list.substr(row, 200);
        EXPECT_EQ(Has("EN 1993-1-4, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-4"), c.cites_1_4);
    }
}

// The interactive program reads the same file with the same refusal (the
// message box "Lesefehler", headless on standard error) and starts from the
// defaults; a run of a position the user edited into such plates prints the
// line and verifies nothing (faulty input).
TEST_F(MaterialRowsBatchTest, InteractiveLoadAndRunRefuseTheUncoveredPlate)
{
    const std::string why = "Legierung 6060, T5: keine Zeile der EN 1999-1-1 Tabelle 3.2b gilt für die "
                            "Blechdicke t = 30.0 mm, die Zeilen dieser Legierung reichen bis t = 25 mm";
    Alloy_I(ALLOY_6060_T5_TO_5MM, 100, 5, 60, 30, 5e6);
    FILE* f = fopen(File(".INP").c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Position_Record(f, position), 0);
    fclose(f);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Position_Input(), 1);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Lesefehler"), std::string::npos) << shown;
    EXPECT_NE(shown.find(u8"Blechdicke t = 30.0 mm, die Zeilen dieser Legierung reichen bis t = 25 mm"),
              std::string::npos) << shown;
    EXPECT_EQ(position->material_kind, MATERIAL_KIND_STEEL) << "the defaults";

    Alloy_I(ALLOY_6060_T5_TO_5MM, 100, 5, 60, 30, 5e6);
    FILE* print = tmpfile();
    ASSERT_NE(print, nullptr);
    Para_Reset();
    EXPECT_EQ(Prepare_Position_Data(position, print, 0), 1);
    const std::string text = kxprofile::Paragraph_Text(print);
    EXPECT_NE(text.find(why), std::string::npos) << text;
    fclose(print);
}

}  // namespace
