// The batch run of aluminium positions: the elastic check of EN 1999-1-1 holds
// for sections of class 1 to 3 (6.1.4), so the run classifies every plate part
// of an aluminium section by Table 6.2 and refuses the verdict of a class-4
// section with a line that says why, while a section of class 3 or 2 under
// the same stresses is verified as before.
//
// The sections are welded rectangular hollow sections (parametric, corners
// without radii, so each wall holds the corner welds) in EN AW-6082 T6,
// t <= 5 mm, of Table 3.2b: f_o = 250 N/mm², buckling class A, hence
// epsilon = (250/f_o)^0.5 = 1 and the limits beta_1, beta_2, beta_3 = 9, 13, 18
// of the row "class A, welded, internal part" of Table 6.2. Under axial
// compression every wall is uniformly compressed, beta = b/t (eq. 6.1) with
// the flat width b = B - 2t.
#include "app_fixture.h"
#include "ktools/koliwrt.h"

#include "app/lcresult.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const int ALLOY_6082_T6_TO_5MM = 83;   // EN 1999-1-1 Table 3.2b, f_o = 250 N/mm², class A

struct Alu_Position {
    const char* label;
    int         file_id;
    double      B, t;        // square hollow section B x B x t (mm)
    double      ct;          // b/t = (B - 2t)/t of every wall
    int         section_class;
};

const Alu_Position POSITIONS[] = {
    // (100 - 8)/4 = 23 > 18: class 4.
    {"SHS 100 x 4", 20, 100, 4, 23.0, 4},
    // (80 - 10)/5 = 14 in (13, 18]: class 3.
    {"SHS 80 x 5", 21, 80, 5, 14.0, 3},
    // (60 - 10)/5 = 10 in (9, 13]: class 2.
    {"SHS 60 x 5", 22, 60, 5, 10.0, 2},
};

const double N_ED = -100e3;   // N, compression (tension positive)

const char VERDICT_OK[] = "Nachweis erbracht";
const char VERDICT_FAILED[] = "Tragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!";
const char CLASS_4_LINE[] =
    "Querschnitte aus Aluminiumlegierungen müssen sich mindestens in Klasse 3 befinden, "
    "Nachweis nicht möglich";

class AluClassBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    // The position of a: aluminium, the elastic check by the stress plane
    // with the detailed results, one combination of axial compression.
    void Build(const Alu_Position& a)
    {
        Position_Set_Defaults(position);
        position->material_kind = MATERIAL_KIND_ALUMINIUM;
        position->material.grade = ALLOY_6082_T6_TO_5MM;
        position->material.user_defined = 0;
        Profile_Record p =
            kxprofile::Parametric(PROFILE_RECT_HOLLOW, a.B, a.t, a.B, a.t, a.B, a.t, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        position->check_kind = CHECK_ELASTIC;
        position->elastic_method = ELASTIC_STRESS_PLANE;
        position->with_torsion = 0;
        position->print_control.results_mode = RESULTS_DETAILED;
        position->print_control.graphic = 0;
        position->print_control.sketches = 0;
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = N_ED;
    }
    // Writes the position and its title file and runs the batch mode of the
    // built program on it; the exit code.
    int Run_Batch(const Alu_Position& a)
    {
        Build(a);
        FILE* f = fopen(Path(Position_File_Name(a.file_id, ".INP")).c_str(), "w");
        if (!f) return -1;
        const int written = Write_Position_Record(f, position) == 0 && fputs(kxapp::ANNEX_BLOCK, f) >= 0 ? 0 : 1;
        fclose(f);
        if (written != 0) return -1;
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", a.file_id);
        if (!kxtest::Write_File(Path(title), "Projekt\n12\nAluminium\n")) return -1;
        return Run_Batch_Program(a.file_id, &err);
    }
    std::string List(const Alu_Position& a)
    {
        return kxtest::Read_All(Path(Position_File_Name(a.file_id, ".VAV")), "<none>");
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(AluClassBatchTest, Class4SectionIsRefusedClass3And2AreVerified)
{
    for (const Alu_Position& a : POSITIONS) {
        SCOPED_TRACE(a.label);
        ASSERT_EQ(Run_Batch(a), 1) << err;
        const std::string list = List(a);
        ASSERT_NE(list, "<none>");
        // epsilon = 1 and the walls' ratio, with the class Table 6.2 gives them.
        EXPECT_TRUE(Has(list, "Querschnittsklasse (¥ = 1.00)")) << list;
        char part[64];
        snprintf(part, sizeof part, "Q-Klasse %d für ║ = 1.000,  c/t = %.2lf", a.section_class,
                 a.ct);
        EXPECT_TRUE(Has(list, part)) << part << "\n" << list;
        snprintf(part, sizeof part, "Gesamt: Q-Klasse %d", a.section_class);
        EXPECT_TRUE(Has(list, part)) << part;
        // The notes say what the run holds to, and the c/t check is made.
        EXPECT_TRUE(Has(list, "mindestens in Klasse 3 befinden."));
        EXPECT_FALSE(Has(list, "Der c/t-Nachweis wird nicht geführt."));
        const bool refused = a.section_class == 4;
        EXPECT_EQ(Has(list, CLASS_4_LINE), refused) << list;
        EXPECT_EQ(Has(list, "Q-Klasse des Profils 4"), refused);
        EXPECT_EQ(Has(list, VERDICT_OK), !refused);
        EXPECT_EQ(Has(list, VERDICT_FAILED), refused);
        EXPECT_EQ(Has(err, "Q-Klasse 4"), refused) << err;
    }
}

}  // namespace
