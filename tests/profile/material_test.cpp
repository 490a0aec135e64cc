// The material record: the grade list against EN 1993-1-1 Table 3.1 and
// EN 1993-1-4 Table 2.1, the strengths by thickness band and the checks of
// user values, the file block, the print paragraph and the design strengths.
#include "profile/material.h"

#include "nad/nadec9.h"
#include "nad/nadset.h"

#include "ktools/koliwrt_marks.h"
#include "lib/fieldread.h"

#include "profile_fixture.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using kxprofile::PrintTest;

Material_Record Grade(int index, int family = MATERIAL_STEEL)
{
    Material_Record m;
    Material_Set_Defaults(&m);
    m.family = family;
    m.grade = index;
    return m;
}

int Index_Of(const std::string& name)
{
    for (int i = 0; i < GRADE_LIST_COUNT; i++) {
        if (name == Grade_List_Name(0, i)) return i;
    }
    return -1;
}

// EN 1993-1-1:2005 + AC:2009, Table 3.1: f_y and f_u (N/mm²) for t <= 40 mm
// and 40 mm < t <= 80 mm; the cold-formed hollow sections of EN 10219-1 are
// given for t <= 40 mm only (0 below).
struct Table_3_1_Row {
    const char* grade;
    double      f_y_40, f_u_40, f_y_80, f_u_80;
};
const Table_3_1_Row TABLE_3_1[] = {
    // EN 10025-2
    {"S235", 235, 360, 215, 360},
    {"S275", 275, 430, 255, 410},
    {"S355", 355, 490, 335, 470},   // AC:2009 corrected 510 to 490
    {"S450", 440, 550, 410, 550},
    // EN 10025-3
    {"S275 N/NL", 275, 390, 255, 370},
    {"S355 N/NL", 355, 490, 335, 470},
    {"S420 N/NL", 420, 520, 390, 520},
    {"S460 N/NL", 460, 540, 430, 540},
    // EN 10025-4
    {"S275 M/ML", 275, 370, 255, 360},
    {"S355 M/ML", 355, 470, 335, 450},
    {"S420 M/ML", 420, 520, 390, 500},
    {"S460 M/ML", 460, 540, 430, 530},
    // EN 10025-5
    {"S235 W", 235, 360, 215, 340},
    {"S355 W", 355, 490, 335, 490},   // AC:2009 corrected 510 to 490
    // EN 10025-6
    {"S460 Q/QL/QL1", 460, 570, 440, 550},
    // EN 10210-1
    {"S235 H", 235, 360, 215, 340},
    {"S275 H", 275, 430, 255, 410},
    {"S355 H", 355, 510, 335, 490},
    {"S275 NH/NLH", 275, 390, 255, 370},
    {"S355 NH/NLH", 355, 490, 335, 470},
    {"S420 NH/NLH", 420, 540, 390, 520},
    {"S460 NH/NLH", 460, 560, 430, 550},
    // EN 10219-1, t <= 40 mm
    {"S275 MH/MLH", 275, 360, 0, 0},
    {"S355 MH/MLH", 355, 470, 0, 0},
    {"S420 MH/MLH", 420, 500, 0, 0},
    {"S460 MH/MLH", 460, 530, 0, 0},
};

class Materials : public kxnad::NadTest {};

TEST_F(Materials, GradeListFollowsTable_3_1RowByRow)
{
    ASSERT_EQ(sizeof TABLE_3_1 / sizeof TABLE_3_1[0], 26u);
    for (const Table_3_1_Row& row : TABLE_3_1) {
        const int index = Index_Of(row.grade);
        ASSERT_GE(index, 0) << row.grade;
        ASSERT_LE(index, 25) << row.grade;
        Material_Record m = Grade(index);
        EXPECT_EQ(Material_Values_for_Thickness(&m, 40, nullptr, 0, ""), 0) << row.grade;
        EXPECT_EQ(m.f_y, row.f_y_40) << row.grade;
        EXPECT_EQ(m.f_u, row.f_u_40) << row.grade;
        EXPECT_EQ(m.E, 210000) << row.grade;
        const int covered = row.f_y_80 > 0;
        EXPECT_EQ(Material_Values_for_Thickness(&m, 60, nullptr, 0, ""), covered ? 0 : 1)
            << row.grade;
        EXPECT_EQ(m.f_y, row.f_y_80) << row.grade;
        EXPECT_EQ(m.f_u, row.f_u_80) << row.grade;
        EXPECT_EQ(m.f_y1, row.f_y_40);
        EXPECT_EQ(m.f_y2, row.f_y_80);
        EXPECT_EQ(m.f_u3, row.f_u_80);
    }
}

// EN 1993-1-4 Table 2.1 and 2.1.3: the values of the grade list for the
// stainless steels by product form, their moduli and ultimate strains; one
// pair of strengths for every thickness. Table 2.1 gives hot rolled plate P
// (t <= 75 mm) and bars, rods and sections (t <= 250 mm) their own rows: a
// record without a known form takes the plate row, a section of unknown
// making the lower value of the two. Before the product form was carried,
// 1.4301 and 1.4401 took their plate values 210 and 220 for every form
// (where bars, rods and sections have 190 and 200) while 1.4571 and 1.4462
// took their bars values for every form.
TEST_F(Materials, StainlessGradesTakeTheRowOfTheirProductForm)
{
    struct Row {
        const char* grade;
        double      plate_f_y, plate_f_u;       // Table 2.1, hot rolled plate
        double      section_f_y, section_f_u;   // Table 2.1, bars, rods and sections
        double      E, strain;
    };
    const Row rows[] = {
        {"1.4301", 210, 520, 190, 500, 200000, 450},
        {"1.4401", 220, 520, 200, 500, 200000, 450},
        {"1.4571", 220, 520, 200, 500, 200000, 400},
        {"1.4003", 250, 450, 260, 450, 220000, 200},
        {"1.4462", 460, 640, 450, 650, 200000, 250},
    };
    for (const Row& row : rows) {
        const int index = Index_Of(row.grade);
        ASSERT_GE(index, GRADE_LIST_FIRST_STAINLESS) << row.grade;
        EXPECT_TRUE(Grade_Is_Stainless(index));
        EXPECT_EQ(Grade_List_Code(index), -1);
        const struct {
            int    form;
            double f_y, f_u;
        } forms[] = {
            {MATERIAL_FORM_PLATE, row.plate_f_y, row.plate_f_u},
            {MATERIAL_FORM_SECTION, row.section_f_y, row.section_f_u},
            {MATERIAL_FORM_UNKNOWN, fmin(row.plate_f_y, row.section_f_y), fmin(row.plate_f_u, row.section_f_u)},
        };
        for (const auto& form : forms) {
            for (double t : {10.0, 25.0}) {   // within every row's reach (1.4003 plate: 25 mm)
                Material_Record m = Grade(index);
                m.product_form = form.form;
                EXPECT_EQ(Material_Values_for_Thickness(&m, t, nullptr, 0, ""), 0) << row.grade << t;
                EXPECT_EQ(m.f_y, form.f_y) << row.grade << " form " << form.form << " t " << t;
                EXPECT_EQ(m.f_u, form.f_u) << row.grade << " form " << form.form << " t " << t;
                EXPECT_EQ(m.E, row.E) << row.grade;
                EXPECT_NEAR(m.G, row.E / 2.6, 1e-6) << row.grade;
            }
        }
        Material_Record m = Grade(index);
        EXPECT_EQ(Material_Values_for_Thickness(&m, 10, nullptr, 0, ""), 0);
        EXPECT_EQ(m.f_y, row.plate_f_y) << row.grade << ": a record without a form is a plate";
        EXPECT_EQ(Material_Ultimate_Strain(0, index, 150), row.strain);
    }
}

// An alloy takes the f_o and f_u of the row that covers the plate (EN 1999-1-1
// Table 3.2b: 6060 T5 EP 120/160 for t <= 5, 100/140 for 5 < t <= 25 mm;
// 6063 T66 EP,ET 200/245 for t <= 10, 180/225 for 10 < t <= 25 mm), and names
// that row; a plate beyond the line's ranges is refused with one line.
TEST_F(Materials, AnAlloyTakesTheRowOfThePlateThickness)
{
    const struct {
        int    grade;
        double t, f_o, f_u;
        int    taken;
    } cases[] = {
        {57, 4, 120, 160, 57}, {57, 8, 100, 140, 58}, {72, 8, 200, 245, 72}, {72, 14, 180, 225, 73},
    };
    for (const auto& c : cases) {
        Material_Record m = Grade(c.grade, MATERIAL_ALUMINIUM);
        EXPECT_EQ(Material_Values_for_Thickness(&m, c.t, nullptr, 0, ""), 0);
        EXPECT_EQ(m.f_y, c.f_o) << c.grade << " t " << c.t;
        EXPECT_EQ(m.f_u, c.f_u) << c.grade << " t " << c.t;
        EXPECT_EQ(m.grade, c.grade);
        EXPECT_EQ(m.grade_used, c.taken);
        EXPECT_STREQ(Material_Thickness_Refusal(), "");
    }
    Material_Record m = Grade(57, MATERIAL_ALUMINIUM);
    FILE* print = tmpfile();
    ASSERT_NE(print, nullptr);
    Para_Reset();
    EXPECT_EQ(Material_Values_for_Thickness(&m, 30, print, 0, "Profil: "), 1);
    const std::string refusal = Material_Thickness_Refusal();
    EXPECT_EQ(refusal, "Legierung 6060, T5: keine Zeile der EN 1999-1-1 Tabelle 3.2b gilt für die "
                       "Blechdicke t = 30.0 mm, die Zeilen dieser Legierung reichen bis t = 25 mm");
    const std::string text = kxprofile::Paragraph_Text(print);
    EXPECT_NE(text.find("Profil: " + refusal), std::string::npos) << text;
    EXPECT_NE(text.find(Oli_Mark_Not_Ok()), std::string::npos) << text;
    fclose(print);
    // The user's strengths hold for every thickness.
    m = Grade(57, MATERIAL_ALUMINIUM);
    m.user_defined = 1;
    m.f_y1 = 150, m.f_u1 = 200;
    m.E = 70000;   // EN 1999-1-1 3.2.5
    EXPECT_EQ(Material_Values_for_Thickness(&m, 30, nullptr, 0, ""), 0);
    EXPECT_EQ(m.f_y, 150);
}

TEST_F(Materials, InitGivesS235)
{
    Material_Record m;
    Material_Init(&m);
    EXPECT_EQ(m.grade, 0);
    EXPECT_STREQ(Grade_List_Name(0, m.grade), "S235");
    const double expected[] = {235, 360, 235, 360, 215, 360, 215, 360};
    const double got[] = {m.f_y, m.f_u, m.f_y1, m.f_u1, m.f_y2, m.f_u2, m.f_y3, m.f_u3};
    for (int i = 0; i < 8; i++) EXPECT_EQ(got[i], expected[i]) << i;
    EXPECT_EQ(m.E, 210000);
    EXPECT_EQ(m.beta_w, 0.8);
    EXPECT_NEAR(m.G, 80769.23, 0.01);
    EXPECT_EQ(m.nu, 0.3);
    EXPECT_EQ(m.alpha_T, 1.2);
    EXPECT_EQ(std::string(m.label), std::string(25, ' '));
}

TEST_F(Materials, BandLimitsOfAStandardGrade)
{
    const int s355 = Index_Of("S355");
    struct Case {
        double t, f_y, f_u;
    };
    for (const Case& c : {Case{40, 355, 490}, Case{40.0005, 355, 490}, Case{40.01, 335, 470},
                          Case{80, 335, 470}}) {
        Material_Record m = Grade(s355);
        EXPECT_EQ(Material_Values_for_Thickness(&m, c.t, nullptr, 0, ""), 0) << c.t;
        EXPECT_EQ(m.f_y, c.f_y) << c.t;
        EXPECT_EQ(m.f_u, c.f_u) << c.t;
    }
    // Table 3.1 ends at 80 mm: a thicker plate is refused, in the message box
    // as in batch (before, the box alone warned and 335 N/mm² was taken).
    Material_Record m = Grade(s355);
    // The message box reaches the terminal in its character set: UTF-8 here.
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Material_Values_for_Thickness(&m, 100, nullptr, 1, "Profil: "), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  u8"Profil: Stahl S355, EN 1993-1-1 Tabelle 3.1: keine Zeile gilt für die Blechdicke t = 100.0 mm, "
                  u8"die Werte reichen bis t = 80 mm"),
              std::string::npos);
    unsetenv("LC_ALL");
}

// Each row's strengths hold up to the thickness its table gives, and a plate
// beyond is refused with the grade, the row and the reach: EN 1993-1-1
// Table 3.1 80 mm (the EN 10219 hollow sections 40 mm); EN 1993-1-4 Table 2.1
// hot rolled plate 75 mm (1.4003 25 mm), bars, rods and sections 250 mm
// (1.4462 160 mm, 1.4003 100 mm), an unknown form the farther of the two
// (its strengths are the lower of both rows); a row of the grade tables its
// largest thickness (S235 100 mm, S355 80 mm). A plate of the reach plus
// 0.0005 mm counts as covered, as at the band limits.
TEST_F(Materials, EachRowHoldsUpToItsThickness)
{
    const struct {
        const char* grade;
        int         family, form;
        double      reach;
        const char* row;
    } cases[] = {
        {"S235", MATERIAL_STEEL, MATERIAL_FORM_PLATE, 80, "Stahl S235, EN 1993-1-1 Tabelle 3.1"},
        {"S460 Q/QL/QL1", MATERIAL_STEEL, MATERIAL_FORM_SECTION, 80, "Stahl S460 Q/QL/QL1, EN 1993-1-1 Tabelle 3.1"},
        {"S355 MH/MLH", MATERIAL_STEEL, MATERIAL_FORM_SECTION, 40,
         "Stahl S355 MH/MLH, EN 1993-1-1 Tabelle 3.1 (Hohlprofile nach EN 10219)"},
        {"1.4301", MATERIAL_STEEL, MATERIAL_FORM_PLATE, 75,
         "Nichtrostender Stahl 1.4301, EN 1993-1-4 Tabelle 2.1, Zeile warmgewalztes Blech"},
        {"1.4301", MATERIAL_STEEL, MATERIAL_FORM_SECTION, 250,
         "Nichtrostender Stahl 1.4301, EN 1993-1-4 Tabelle 2.1, Zeile Stäbe, Walzdraht und Profile"},
        {"1.4401", MATERIAL_STEEL, MATERIAL_FORM_SECTION, 250, "1.4401"},
        {"1.4571", MATERIAL_STEEL, MATERIAL_FORM_PLATE, 75, "1.4571"},
        {"1.4003", MATERIAL_STEEL, MATERIAL_FORM_PLATE, 25, "1.4003, EN 1993-1-4 Tabelle 2.1, Zeile warmgewalztes Blech"},
        {"1.4003", MATERIAL_STEEL, MATERIAL_FORM_SECTION, 100, "1.4003"},
        {"1.4003", MATERIAL_STEEL, MATERIAL_FORM_UNKNOWN, 100,
         "1.4003, EN 1993-1-4 Tabelle 2.1, Zeilen Blech und Profile"},
        {"1.4462", MATERIAL_STEEL, MATERIAL_FORM_PLATE, 75, "1.4462"},
        {"1.4462", MATERIAL_STEEL, MATERIAL_FORM_SECTION, 160, "1.4462"},
        {"S235", MATERIAL_STEEL_TABLES, MATERIAL_FORM_PLATE, 100, "Stahl S235 (St37) der Stahlsortentabelle"},
        {"S355", MATERIAL_STEEL_TABLES, MATERIAL_FORM_PLATE, 80, "Stahl S355 (St52) der Stahlsortentabelle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " form " + std::to_string(c.form));
        // family 1 by its list entry: S235 0, S355 2
        const int index = c.family == MATERIAL_STEEL ? Index_Of(c.grade) : std::string(c.grade) == "S235" ? 0 : 2;
        ASSERT_GE(index, 0);
        for (double t : {c.reach, c.reach + 0.0005}) {
            Material_Record m = Grade(index, c.family);
            m.product_form = c.form;
            EXPECT_EQ(Material_Values_for_Thickness(&m, t, nullptr, 0, ""), 0) << t;
            EXPECT_STREQ(Material_Thickness_Refusal(), "") << t;
            EXPECT_GE(m.f_y, 100) << t;
        }
        Material_Record m = Grade(index, c.family);
        m.product_form = c.form;
        EXPECT_EQ(Material_Values_for_Thickness(&m, c.reach + 0.01, nullptr, 0, ""), 1);
        const std::string why = Material_Thickness_Refusal();
        EXPECT_NE(why.find(c.row), std::string::npos) << why;
        char reach[64];
        snprintf(reach, sizeof reach, "die Werte reichen bis t = %g mm", c.reach);
        EXPECT_NE(why.find(reach), std::string::npos) << why;
        // The user's own values hold for any thickness.
        m = Grade(index, c.family);
        m.user_defined = 1;
        m.f_y1 = m.f_y2 = m.f_y3 = 200, m.f_u1 = m.f_u2 = m.f_u3 = 400;
        EXPECT_EQ(Material_Values_for_Thickness(&m, c.reach + 50, nullptr, 0, ""), 0);
    }
}

TEST_F(Materials, UserValuesTakeTheirBand)
{
    struct Case {
        int    grade;
        double t, f_y;
    };
    for (const Case& c : {Case{0, 39, 300}, Case{0, 80.05, 280}, Case{0, 80.2, 260},
                          Case{27, 80.2, 300}}) {
        Material_Record m = Grade(c.grade);
        m.user_defined = 1;
        m.f_y1 = 300, m.f_u1 = 400, m.f_y2 = 280, m.f_u2 = 400, m.f_y3 = 260, m.f_u3 = 400;
        EXPECT_EQ(Material_Values_for_Thickness(&m, c.t, nullptr, 0, ""), 0);
        EXPECT_EQ(m.f_y, c.f_y) << c.grade << " " << c.t;
    }
}

// The bounds of a user's material by family, the one judgement of the
// position reader, the weld reader, the input page and the evaluation.
// Carbon steel: f_y 150 to 750 N/mm² (EN 1993-1-1 Table 3.1: 235 to 460,
// EN 10025-2 down to 175 for thick plates; EN 1993-1-12 up to S700), f_u from
// f_y to 1000 N/mm², every band; E 180000 to 230000 (EN 1993-1-1 3.2.6:
// 210000). Stainless (grade 26 to 30, one pair): EN 1993-1-4 Table 2.1 and
// 2.2, E 200000 and 220000 (2.1.3). Aluminium: f_o 20 to 400, f_u to 600
// (EN 1999-1-1 Tables 3.2a, 3.2b, 3.3: 35 to 290 and to 350), E 60000 to
// 80000 (3.2.5: 70000).
TEST_F(Materials, UserValuesBeyondTheBoundsOfTheirFamily)
{
    struct Case {
        int         family, grade;
        double      f_y1, f_u1, f_y3, f_u3, E;
        int         field;
        const char* reason;
    };
    const Case cases[] = {
        // the tenfold slip of f_y 235 and f_u 360 (example 06)
        {MATERIAL_STEEL, 0, 2350, 3600, 2350, 3600, 210000, MATERIAL_FIELD_F_Y1,
         "Streckgrenze f_y1 = 2350 N/mm² liegt nicht zwischen 150 und 750 N/mm² (Baustahl"},
        {MATERIAL_STEEL, 0, 0, 360, 0, 360, 210000, MATERIAL_FIELD_F_Y1, "f_y1 = 0 N/mm² liegt nicht zwischen 150"},
        {MATERIAL_STEEL, 0, 360, 235, 360, 235, 210000, MATERIAL_FIELD_F_U1,
         "Zugfestigkeit f_u1 = 235 N/mm² ist kleiner als die Streckgrenze f_y1 = 360 N/mm²"},
        {MATERIAL_STEEL, 0, 690, 1200, 690, 1200, 210000, MATERIAL_FIELD_F_U1,
         "Zugfestigkeit f_u1 = 1200 N/mm² liegt nicht zwischen 150 und 1000 N/mm²"},
        // a band the user left empty
        {MATERIAL_STEEL, 0, 235, 360, 0, 0, 210000, MATERIAL_FIELD_F_Y3, "Streckgrenze f_y3 = 0 N/mm²"},
        {MATERIAL_STEEL, 0, 235, 360, 235, 360, 21000, MATERIAL_FIELD_E,
         "E-Modul E = 21000 N/mm² liegt nicht zwischen 180000 und 230000 N/mm²"},
        {MATERIAL_STEEL, 0, NAN, 360, 235, 360, 210000, MATERIAL_FIELD_F_Y1, "f_y1 = nan N/mm²"},
        {MATERIAL_STEEL_TABLES, 0, 2350, 3600, 235, 360, 210000, MATERIAL_FIELD_F_Y1, "(Baustahl"},
        // S700 of EN 1993-1-12, S235 as thick as EN 10025-2 holds, at the bounds
        {MATERIAL_STEEL, 0, 700, 750, 175, 340, 210000, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_STEEL, 0, 150, 1000, 750, 750, 230000, MATERIAL_FIELD_NONE, ""},
        // stainless: one pair, the other bands are not taken
        {MATERIAL_STEEL, 26, 210, 520, 0, 0, 200000, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_STEEL, 26, 2100, 5200, 0, 0, 200000, MATERIAL_FIELD_F_Y1,
         "Streckgrenze f_y = 2100 N/mm² liegt nicht zwischen 150 und 750 N/mm² (nichtrostender Stahl"},
        // aluminium 6082 T6 (Table 3.2b: 260/310), its modulus as steel's
        {MATERIAL_ALUMINIUM, 0, 260, 310, 0, 0, 70000, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_ALUMINIUM, 0, 260, 310, 0, 0, 210000, MATERIAL_FIELD_E,
         "E-Modul E = 210000 N/mm² liegt nicht zwischen 60000 und 80000 N/mm² (Aluminium"},
        {MATERIAL_ALUMINIUM, 0, 2600, 3100, 0, 0, 70000, MATERIAL_FIELD_F_Y1,
         "0,2%-Dehngrenze f_o = 2600 N/mm² liegt nicht zwischen 20 und 400 N/mm²"},
        {MATERIAL_ALUMINIUM, 0, 260, 258, 0, 0, 70000, MATERIAL_FIELD_F_U1,
         "Zugfestigkeit f_u = 258 N/mm² ist kleiner als die 0,2%-Dehngrenze f_o = 260 N/mm²"},
    };
    for (const Case& c : cases) {
        Material_Record m = Grade(c.grade, c.family);
        m.user_defined = 1;
        m.f_y1 = m.f_y2 = c.f_y1, m.f_u1 = m.f_u2 = c.f_u1;
        m.f_y3 = c.f_y3, m.f_u3 = c.f_u3;
        m.E = c.E;
        SCOPED_TRACE(std::to_string(c.family) + " " + std::to_string(c.f_y1) + " " + c.reason);
        char reason[256];
        EXPECT_EQ(Material_User_Value_Fault(&m, reason, sizeof reason), c.field);
        EXPECT_NE(std::string(reason).find(c.reason), std::string::npos) << reason;
        // The evaluation refuses the same values with the same reason.
        FILE* print = tmpfile();
        Para_Reset();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Material_Values_for_Thickness(&m, 10, print, 1, "Blech: "), c.field != MATERIAL_FIELD_NONE);
        testing::internal::GetCapturedStderr();
        const std::string text = kxprofile::Paragraph_Text(print);
        fclose(print);
        if (c.field != MATERIAL_FIELD_NONE) {
            EXPECT_NE(text.find(std::string("Blech: ") + reason), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

TEST_F(Materials, ImplausibleUserValuesAreReportedNotFatal)
{
    struct Case {
        int         family;
        double      f_y, f_u;
        int         result;
        double      f_u_after;
        const char* line;   // the print line without its mark, "" for none
    };
    const Case cases[] = {
        {MATERIAL_STEEL, 300, 280, 1, 280,
         "Zugfestigkeit f_u1 = 280 N/mm² ist kleiner als die Streckgrenze f_y1 = 300 N/mm²  "},
        // No shortfall is taken as equal and raised to f_y without a word
        // (an alloy's 1 N/mm² was): f_u below f_y is refused in every
        // family, f_u = f_y is a material the cross-section checks take.
        {MATERIAL_STEEL, 300, 299.9995, 1, 299.9995,
         "Zugfestigkeit f_u1 = 299.9995 N/mm² ist kleiner als die Streckgrenze f_y1 = 300 N/mm²  "},
        {MATERIAL_STEEL, 300, 300, 0, 300, ""},
        {MATERIAL_STEEL, 0.5, 360, 1, 360,
         "Streckgrenze f_y1 = 0.5 N/mm² liegt nicht zwischen 150 und 750 N/mm² "
         "(Baustahl, EN 1993-1-1 und EN 1993-1-12)  "},
        {MATERIAL_ALUMINIUM, 250, 249.5, 1, 249.5,
         "Zugfestigkeit f_u = 249.5 N/mm² ist kleiner als die 0,2%-Dehngrenze f_o = 250 N/mm²  "},
        {MATERIAL_ALUMINIUM, 250, 250, 0, 250, ""},
        {MATERIAL_ALUMINIUM, 250, 248, 1, 248,
         "Zugfestigkeit f_u = 248 N/mm² ist kleiner als die 0,2%-Dehngrenze f_o = 250 N/mm²  "},
        {MATERIAL_ALUMINIUM, 0, 100, 1, 100,
         "0,2%-Dehngrenze f_o = 0 N/mm² liegt nicht zwischen 20 und 400 N/mm² (Aluminium, EN 1999-1-1)  "},
        // A value that is not a number (a damaged file) fails its check.
        {MATERIAL_STEEL, 300, NAN, 1, NAN,
         "Zugfestigkeit f_u1 = nan N/mm² ist kleiner als die Streckgrenze f_y1 = 300 N/mm²  "},
        {MATERIAL_ALUMINIUM, NAN, 100, 1, 100,
         "0,2%-Dehngrenze f_o = nan N/mm² liegt nicht zwischen 20 und 400 N/mm² (Aluminium, EN 1999-1-1)  "},
    };
    for (const Case& c : cases) {
        Material_Record m = Grade(0, c.family);
        m.user_defined = 1;
        if (c.family == MATERIAL_ALUMINIUM) m.E = 70000;   // EN 1999-1-1 3.2.5
        m.f_y1 = m.f_y2 = m.f_y3 = c.f_y;
        m.f_u1 = m.f_u2 = m.f_u3 = c.f_u;
        FILE* print = tmpfile();
        Para_Reset();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Material_Values_for_Thickness(&m, 10, print, 1, "Blech: "), c.result) << c.f_u;
        const std::string box = testing::internal::GetCapturedStderr();
        if (std::isnan(c.f_u_after)) {
            EXPECT_TRUE(std::isnan(m.f_u));
        } else {
            EXPECT_NEAR(m.f_u, c.f_u_after, 1e-9);
        }
        const std::string text = kxprofile::Paragraph_Text(print);
        fclose(print);
        if (*c.line) {
            EXPECT_EQ(text, std::string("Blech: ") + c.line + Oli_Mark_Not_Ok() + "\n");
            EXPECT_NE(box.find("Blech: "), std::string::npos);
        } else {
            EXPECT_EQ(text, "");
            EXPECT_EQ(box, "");
        }
    }

    // A modulus beyond the bounds of the family (EN 1999-1-1 3.2.5: 70000
    // N/mm²), or none at all, is reported.
    for (double E : {0.5, (double)NAN}) {
        Material_Record m = Grade(0, MATERIAL_ALUMINIUM);
        m.user_defined = 1;
        m.f_y1 = 200;
        m.f_u1 = 250;
        m.E = E;
        FILE* print = tmpfile();
        Para_Reset();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Material_Values_for_Thickness(&m, 10, print, 1, ""), 1) << E;
        testing::internal::GetCapturedStderr();
        char line[160];
        snprintf(line, sizeof line,
                 "E-Modul E = %g N/mm² liegt nicht zwischen 60000 und 80000 N/mm² (Aluminium, EN 1999-1-1)  ", E);
        EXPECT_EQ(kxprofile::Paragraph_Text(print), line + std::string(Oli_Mark_Not_Ok()) + "\n");
        fclose(print);
    }
}

// The elastic constants and the correlation factor of a user's material: an
// isotropic material has 0 < nu < 0.5 (EN 1993-1-1 3.2.6 and EN 1999-1-1
// 3.2.5 give nu = 0.3), so G = E / (2 (1 + nu)) lies between E/3 and E/2,
// for the moduli of every family (60000 to 230000 N/mm²) between 20000 and
// 115000 N/mm² (EN 1993-1-1 3.2.6: 81000; EN 1999-1-1 3.2.5: 27000). G = 0
// and nu = 5 passed. Where the welds take the material, beta_w lies between
// 0.8 and 1.0 (EN 1993-1-8 Table 4.1); an alloy has none. The evaluation
// takes nu = 0.3 and G = E / 2.6 of every family.
TEST_F(Materials, ElasticConstantsAndCorrelationFactorHaveTheirRange)
{
    struct Case {
        int         family;
        double      nu, G, beta_w;
        int         use, field;
        const char* reason;
    };
    const Case cases[] = {
        {MATERIAL_STEEL, 0.3, 80769.23, 0.8, MATERIAL_USE_WELD, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_STEEL, 5, 80769.23, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_NU,
         "Querdehnzahl nu = 5 liegt nicht zwischen 0 und 0.5 (isotroper Werkstoff; EN 1993-1-1 3.2.6: 0.3)"},
        {MATERIAL_STEEL, 0, 80769.23, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_NU, "Querdehnzahl nu = 0 liegt"},
        {MATERIAL_STEEL, 0.5, 80769.23, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_NU, "Querdehnzahl nu = 0.5 liegt"},
        {MATERIAL_STEEL, 0.3, 0, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_G,
         "Schubmodul G = 0 N/mm² liegt nicht zwischen 20000 und 115000 N/mm²"},
        {MATERIAL_STEEL, 0.3, 1e308, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_G, "Schubmodul G = 1e+308 N/mm²"},
        {MATERIAL_ALUMINIUM, 0.3, 27000, 0, MATERIAL_USE_WELD, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_ALUMINIUM, 0.3, 20000, 0, MATERIAL_USE_SECTION, MATERIAL_FIELD_G,
         "(E/3 bis E/2 der Metalle; EN 1999-1-1 3.2.5"},
        // beta_w only where the welds take it
        {MATERIAL_STEEL, 0.3, 80769.23, 0.1, MATERIAL_USE_SECTION, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_STEEL, 0.3, 80769.23, 0.1, MATERIAL_USE_WELD, MATERIAL_FIELD_BETA_W,
         "Korrelationsbeiwert beta_w = 0.1 liegt nicht zwischen 0.8 und 1 (EN 1993-1-8 Tabelle 4.1)"},
        {MATERIAL_STEEL, 0.3, 80769.23, 1.0, MATERIAL_USE_WELD, MATERIAL_FIELD_NONE, ""},
        {MATERIAL_STEEL, 0.3, 80769.23, 1.01, MATERIAL_USE_WELD, MATERIAL_FIELD_BETA_W, "beta_w = 1.01"},
        // An open bound reached reads as the bound the value must pass, and a
        // value beside a bound prints with the fewest digits that put it outside
        // (0.7999999992 as 0.799999999, not 0.8):
        // G = 60000/3 is E/3 of aluminium, the lower of its open range.
        {MATERIAL_ALUMINIUM, 0.3, 20000, 0, MATERIAL_USE_SECTION, MATERIAL_FIELD_G,
         "Schubmodul G = 20000 N/mm² liegt nicht zwischen 20000 und 115000 N/mm², muss größer als 20000 N/mm² sein"},
        {MATERIAL_STEEL, 0.3, 115000, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_G,
         "G = 115000 N/mm² liegt nicht zwischen 20000 und 115000 N/mm², muss kleiner als 115000 N/mm² sein"},
        {MATERIAL_STEEL, 0.5, 80769.23, 0.8, MATERIAL_USE_SECTION, MATERIAL_FIELD_NU, ", muss kleiner als 0.5 sein"},
        {MATERIAL_STEEL, 0.3, 80769.23, 0.7999999992, MATERIAL_USE_WELD, MATERIAL_FIELD_BETA_W,
         "beta_w = 0.799999999 liegt nicht zwischen 0.8 und 1, muss mindestens 0.8 sein"},
        {MATERIAL_STEEL, 0.3, 80769.23, 1.0000001, MATERIAL_USE_WELD, MATERIAL_FIELD_BETA_W,
         "beta_w = 1.0000001 liegt nicht zwischen 0.8 und 1, darf höchstens 1 sein"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Material_Record m = Grade(0, c.family);
        Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
        m.user_defined = 1;
        m.nu = c.nu, m.G = c.G, m.beta_w = c.beta_w;
        char reason[256];
        EXPECT_EQ(Material_User_Value_Fault(&m, reason, sizeof reason, c.use), c.field);
        EXPECT_NE(std::string(reason).find(c.reason), std::string::npos) << reason;
    }
}

// The ultimate strain of the strain iteration (per mille): 0 leaves the
// engines' 150; else above the yield strain f_y / E of the strongest band,
// where the bilinear law's hardening branch begins (S235: 235 / 210000 =
// 1.119; EN 1993-1-4 Table 2.1 1.4462: 460 / 200000 = 2.3; a user's S355 of
// 40 to 80 mm with the stronger band above: 400 / 210000 = 1.905; 6082
// T6/T651 of EN 1999-1-1 Table 3.2a, t <= 6 mm: 260 / 70000 = 3.714, E of
// 3.2.5), and at most 1000
// (a strain of 100 %: the austenitic grades of EN 1993-1-4 reach 45 % at
// fracture). 1e308 ended every combination without a cause, 0.5 was taken.
TEST_F(Materials, UltimateStrainLiesAboveTheYieldStrain)
{
    struct Case {
        int    family, grade, user;
        double eps_u;
        int    within;
    };
    const Case cases[] = {
        {MATERIAL_STEEL, 0, 0, 150, 1},        {MATERIAL_STEEL, 0, 0, 0, 1},
        {MATERIAL_STEEL, 0, 0, 1.12, 1},       {MATERIAL_STEEL, 0, 0, 1.118, 0},
        {MATERIAL_STEEL, 0, 0, 0.5, 0},        {MATERIAL_STEEL, 0, 0, -1, 0},
        {MATERIAL_STEEL, 0, 0, 1000, 1},       {MATERIAL_STEEL, 0, 0, 1000.001, 0},
        {MATERIAL_STEEL, 0, 0, 1e308, 0},      {MATERIAL_STEEL, 30, 0, 2.29, 0},
        {MATERIAL_STEEL, 30, 0, 2.31, 1},      {MATERIAL_STEEL, 0, 1, 1.90, 0},
        {MATERIAL_STEEL, 0, 1, 1.91, 1},       {MATERIAL_ALUMINIUM, 42, 0, 3.71, 0},
        {MATERIAL_ALUMINIUM, 42, 0, 3.72, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grade) + " " + std::to_string(c.eps_u));
        Material_Record m = Grade(c.grade, c.family);
        Material_Values_for_Thickness(&m, 0, nullptr, 0, "");
        if (c.user) {
            m.user_defined = 1;
            m.f_y1 = 355, m.f_u1 = 490, m.f_y2 = 400, m.f_u2 = 490, m.f_y3 = 315, m.f_u3 = 470;
        }
        char reason[256] = "";
        EXPECT_EQ(Material_Ultimate_Strain_Within(&m, c.eps_u, reason, sizeof reason), c.within);
        if (!c.within) {
            EXPECT_NE(std::string(reason).find("Bruchdehnung eps_u = "), std::string::npos) << reason;
            EXPECT_NE(std::string(reason).find("und 1000 mm/m"), std::string::npos) << reason;
            EXPECT_NE(std::string(reason).find(" (0 nimmt 150 mm/m)"), std::string::npos) << reason;
        }
    }
    char reason[256];
    Material_Record s235 = Grade(0);
    Material_Ultimate_Strain_Within(&s235, 0.5, reason, sizeof reason);
    EXPECT_STREQ(reason, "Bruchdehnung eps_u = 0.5 mm/m liegt nicht zwischen der Fließdehnung f_y/E = 1.12 mm/m und "
                         "1000 mm/m (0 nimmt 150 mm/m)");
    // 1000.001 printed as 1000 read as the largest strain itself.
    Material_Ultimate_Strain_Within(&s235, 1000.001, reason, sizeof reason);
    EXPECT_STREQ(reason, "Bruchdehnung eps_u = 1000.001 mm/m liegt nicht zwischen der Fließdehnung f_y/E = 1.12 mm/m "
                         "und 1000 mm/m, darf höchstens 1000 mm/m sein (0 nimmt 150 mm/m)");
}

TEST_F(Materials, AnnexWithNationalRulesRaisesTheWeldFactor)
{
    struct Case {
        const char* annex;
        const char* grade;
        double      beta_w;
    };
    const Case cases[] = {
        {"Deutschland", "S460 N/NL", 0.85}, {"EC-Standardparameter", "S460 N/NL", 1.0},
        {"Deutschland", "S420 M/ML", 0.88}, {"EC-Standardparameter", "S420 M/ML", 1.0},
        {"Deutschland", "S355", 0.9},
    };
    for (const Case& c : cases) {
        NAD_Set_By_Name(c.annex);
        ASSERT_EQ(NAD_Get_EC3()->number, std::string(c.annex) == "Deutschland") << c.annex;
        Material_Record m = Grade(Index_Of(c.grade));
        Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
        EXPECT_EQ(m.beta_w, c.beta_w) << c.annex << " " << c.grade;
    }
}

TEST_F(Materials, FamiliesOneAndTwoTakeTheGradeTables)
{
    Material_Record m = Grade(2, MATERIAL_STEEL_TABLES);
    Material_Values_for_Thickness(&m, 50, nullptr, 0, "");
    EXPECT_EQ(m.f_y, 335);
    EXPECT_EQ(m.f_y1, 360);   // DIN 18800: St 52 up to 40 mm
    EXPECT_EQ(m.f_u, 490);
    m = Grade(7, MATERIAL_STEEL_TABLES);
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    EXPECT_EQ(m.grade, 6);
    EXPECT_EQ(m.f_y, 460);   // the list entry shows S460 N/NL
    m = Grade(-3, MATERIAL_STEEL_TABLES);
    EXPECT_EQ(Material_Values_for_Thickness(&m, 10, nullptr, 0, ""), 1);
    EXPECT_EQ(m.grade, 0);
    m = Grade(75, MATERIAL_ALUMINIUM);
    Material_Values_for_Thickness(&m, 4, nullptr, 0, "");
    EXPECT_EQ(m.f_y, 225);
    EXPECT_EQ(m.f_u, 270);
    EXPECT_EQ(m.E, 70000);
    EXPECT_EQ(m.alpha_T, 2.3);
    EXPECT_EQ(m.beta_w, 0);
}

TEST_F(Materials, GradeIndexOutsideTheList)
{
    Material_Record m = Grade(-1);
    EXPECT_EQ(Material_Values_for_Thickness(&m, 10, nullptr, 0, ""), 1);
    EXPECT_EQ(m.grade, 0);
    EXPECT_EQ(m.f_y, 235);
    m = Grade(31);
    m.f_y1 = 123;
    m.f_y = 77;
    EXPECT_EQ(Material_Values_for_Thickness(&m, 10, nullptr, 0, ""), 0);
    EXPECT_EQ(m.f_y, 77);
    EXPECT_EQ(m.grade_used, 31);

    // Past the list of the grade tables the strengths stay, while E and alpha_T
    // are those of every steel.
    m = Grade(15, MATERIAL_STEEL_TABLES);
    m.f_y = 77;
    m.f_u = 99;
    m.E = 1000;
    m.alpha_T = 0;
    EXPECT_EQ(Material_Values_for_Thickness(&m, 10, nullptr, 0, ""), 0);
    EXPECT_EQ(m.f_y, 77);
    EXPECT_EQ(m.f_u, 99);
    EXPECT_EQ(m.E, 210000);
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);
    EXPECT_DOUBLE_EQ(m.G, 210000 * 0.3846153846153846);
}

class MaterialFile : public kxtest::StreamTest {};

TEST_F(MaterialFile, RoundTripKeepsTheLabelWithItsBlanks)
{
    Material_Record m = Grade(2);
    memcpy(m.label, "Stütze A", 9);
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    ASSERT_EQ(Material_Write(stream, &m), 0);
    const std::string text = Written();
    EXPECT_NE(text.find(" Stütze~A~~~~~~~~~~~~~~~~~\n"), std::string::npos) << text;
    Material_Record back;
    Material_Set_Defaults(&back);
    ASSERT_EQ(Material_Read(stream, &back), 0);
    EXPECT_EQ(std::string(back.label), "Stütze A" + std::string(17, ' '));
    EXPECT_EQ(Material_Equal(&m, &back), 1);
}

// The tables a grade index names: the grade list of EN 1993-1-1 Table 3.1
// and EN 1993-1-4 Table 2.1 (31 grades, 0 to 30), the list of the grade
// tables (11 entries, 3 and 7 its separators), the alloys of EN 1999-1-1
// Tables 3.2a, 3.2b and 3.3 (97 rows, 0 to 96). An index outside names no
// material: the alloy lookup reads 65536 as row 0, which is no row of it.
TEST(MaterialGrade, IndexLiesInTheTableOfItsFamily)
{
    const struct {
        int family, grade, in;
    } rows[] = {
        {MATERIAL_STEEL, -1, 0},          {MATERIAL_STEEL, 0, 1},           {MATERIAL_STEEL, 30, 1},
        {MATERIAL_STEEL, 31, 0},          {MATERIAL_STEEL, INT32_MIN, 0},   {MATERIAL_STEEL_TABLES, 0, 1},
        {MATERIAL_STEEL_TABLES, 3, 0},    {MATERIAL_STEEL_TABLES, 10, 1},   {MATERIAL_STEEL_TABLES, 11, 0},
        {MATERIAL_STEEL_TABLES, -1, 0},   {MATERIAL_ALUMINIUM, 0, 1},       {MATERIAL_ALUMINIUM, 96, 1},
        {MATERIAL_ALUMINIUM, 97, 0},      {MATERIAL_ALUMINIUM, 65536, 0},   {MATERIAL_ALUMINIUM, -65536, 0},
        {MATERIAL_ALUMINIUM, 0x8000, 0},  {MATERIAL_ALUMINIUM, -1, 0},
    };
    for (const auto& r : rows) EXPECT_EQ(Material_Grade_In_Table(r.family, r.grade), r.in) << r.family << " " << r.grade;
}

// A block's grade outside its family's table is refused on the line of its
// field, naming the field and its token, whether the values are the list's or
// the user's; the evaluation of the read corrected -1 to S 235 before.
TEST_F(MaterialFile, GradeOutsideItsTableIsRefusedWithItsToken)
{
    for (int user : {0, 1})
        for (int grade : {-1, 31, 99}) {
            SCOPED_TRACE(::testing::Message() << "grade " << grade << ", user values " << user);
            rewind(stream);
            Material_Record m = Grade(0);
            m.user_defined = user;
            Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
            m.grade = grade;
            ASSERT_EQ(Material_Write(stream, &m), 0);
            fflush(stream);
            rewind(stream);
            Material_Record back;
            Material_Set_Defaults(&back);
            Field_Clear();
            ASSERT_EQ(Material_Read(stream, &back), 0);
            EXPECT_EQ(Material_Refuse_User_Values(stream, &back, "Blech", "Blech 1"), 0);
            const std::string told = "Zeile 2, Block Blech: Blech 1, Material: Feld Güte \"" + std::to_string(grade) +
                                     "\": Stahlgüte Nr. " + std::to_string(grade) +
                                     " ist kein Eintrag der Güteliste (0 bis 30)";
            EXPECT_NE(std::string(Field_Refusal()).find(told), std::string::npos) << Field_Refusal();
        }
}

TEST_F(MaterialFile, AnEmptyLabelStillLeavesItsWord)
{
    Material_Record m = Grade(1);
    m.label[0] = 0;
    ASSERT_EQ(Material_Write(stream, &m), 0);
    fputs(" 4711\n", stream);
    rewind(stream);
    Material_Record back;
    Material_Set_Defaults(&back);
    ASSERT_EQ(Material_Read(stream, &back), 0);
    int next = 0;
    EXPECT_EQ(fscanf(stream, "%d", &next), 1);
    EXPECT_EQ(next, 4711);
    EXPECT_EQ(back.grade, 1);
}

TEST_F(MaterialFile, AnOverLongLabelIsBounded)
{
    Load(" 2\n 0 0 0 0 0.8 210000 0.3 80769.23 1.2 0 0 0 0 0 0\n " + std::string(300, 'X') +
         " 4711\n");
    Material_Record back;
    Material_Set_Defaults(&back);
    ASSERT_EQ(Material_Read(stream, &back), 0);
    EXPECT_EQ(std::string(back.label), std::string(25, 'X'));
    int next = 0;
    EXPECT_EQ(fscanf(stream, "%d", &next), 1);
    EXPECT_EQ(next, 4711);
}

TEST_F(MaterialFile, OlderVersionsAndNewerOnes)
{
    Load(" 0\n 0 1 240 360 0.8 210000 0.3 80769.23 1.2\n");
    Material_Record m;
    Material_Set_Defaults(&m);
    ASSERT_EQ(Material_Read(stream, &m), 0);
    EXPECT_EQ(m.user_defined, 1);
    const double bands[] = {m.f_y1, m.f_y2, m.f_y3, m.f_u1, m.f_u2, m.f_u3};
    for (int i = 0; i < 6; i++) EXPECT_EQ(bands[i], i < 3 ? 240 : 360);
    Load(" 0\n 0 0 240 360 0.8 210000 0.3 80769.23 1.2\n");
    ASSERT_EQ(Material_Read(stream, &m), 0);
    EXPECT_EQ(m.f_y2, 215);   // the standard grade's bands replace the single pair
    Load(" 3\n 0 0 0 0 0.8 210000 0.3 80769.23 1.2 0 0 0 0 0 0\n x\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Material_Read(stream, &m), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Eingabedatei ist aktueller"),
              std::string::npos);
    Load(" 2\n 0 0 0 0\n");
    EXPECT_EQ(Material_Read(stream, &m), 1);
}

// A user's value beyond the bounds of its family (Material_User_Value_Fault)
// is refused on the line of its field, naming the field and its token, once
// the owner has set the family; a standard grade's values are the list's,
// whatever the file holds. In a block of version 0 the one pair stands for
// every band and is named as the file has it.
TEST_F(MaterialFile, UserValuesBeyondTheirBoundsAreRefusedOnTheirLine)
{
    const struct {
        const char* text;
        int         family;
        const char* said;   // "" accepted
        int         use = MATERIAL_USE_SECTION;
    } cases[] = {
        {" 2\n 0 1 0 0 0.8 210000 0.3 80769.23 1.2 2350.000000 3600.000000 235 360 235 360\n x\n", MATERIAL_STEEL,
         "Zeile 2, Block Material: Feld f_y1 \"2350.000000\": Streckgrenze f_y1 = 2350 N/mm² liegt nicht zwischen "
         "150 und 750 N/mm² (Baustahl, EN 1993-1-1 und EN 1993-1-12)"},
        {" 2\n 0 1 0 0 0.8 210000 0.3 80769.23 1.2 360 235 360 235 360 235\n x\n", MATERIAL_STEEL,
         "Zeile 2, Block Material: Feld f_u1 \"235\": Zugfestigkeit f_u1 = 235 N/mm² ist kleiner als die "
         "Streckgrenze f_y1 = 360 N/mm²"},
        {" 2\n 0 1 0 0 0.8 21000 0.3 80769.23 1.2 235 360 235 360 235 360\n x\n", MATERIAL_STEEL,
         "Zeile 2, Block Material: Feld E \"21000\": E-Modul E = 21000 N/mm²"},
        {" 2\n 0 1 0 0 0.8 70000 0.3 80769.23 1.2 260 310 260 310 260 310\n x\n", MATERIAL_ALUMINIUM, ""},
        {" 2\n 0 1 0 0 0.8 70000 0.3 80769.23 1.2 260 310 260 310 260 310\n x\n", MATERIAL_STEEL,
         "Feld E \"70000\""},
        {" 2\n 0 0 0 0 0.8 0 0.3 80769.23 1.2 0 0 0 0 0 0\n x\n", MATERIAL_STEEL, ""},
        {" 0\n 0 1\n 2350 3600 0.8 210000 0.3 80769.23 1.2\n", MATERIAL_STEEL,
         "Zeile 3, Block Material: Feld f_y \"2350\": Streckgrenze f_y1 = 2350 N/mm²"},
        // nu and G of an isotropic metal (EN 1993-1-1 3.2.6: 0.3, 81000 N/mm²)
        {" 2\n 0 1 0 0 0.8 210000 5 80769.23 1.2 235 360 235 360 235 360\n x\n", MATERIAL_STEEL,
         "Zeile 2, Block Material: Feld nu \"5\": Querdehnzahl nu = 5 liegt nicht zwischen 0 und 0.5"},
        {" 2\n 0 1 0 0 0.8 210000 0.3 0.000000 1.2 235 360 235 360 235 360\n x\n", MATERIAL_STEEL,
         "Zeile 2, Block Material: Feld G \"0.000000\": Schubmodul G = 0 N/mm²"},
        {" 0\n 0 1\n 235 360 0.8 210000 0.3 1e308 1.2\n", MATERIAL_STEEL,
         "Zeile 3, Block Material: Feld G \"1e308\": Schubmodul G = 1e+308 N/mm²"},
        // beta_w where the welds take it (EN 1993-1-8 Table 4.1)
        {" 2\n 0 1 0 0 0.1 210000 0.3 80769.23 1.2 235 360 235 360 235 360\n x\n", MATERIAL_STEEL, ""},
        {" 2\n 0 1 0 0 0.1 210000 0.3 80769.23 1.2 235 360 235 360 235 360\n x\n", MATERIAL_STEEL,
         "Zeile 2, Block Material: Feld beta_w \"0.1\": Korrelationsbeiwert beta_w = 0.1", MATERIAL_USE_WELD},
        // f_u = f_y; a stainless steel's one pair (its other bands not taken)
        {" 2\n 0 1 0 0 0.8 210000 0.3 80769.23 1.2 235 235 235 235 235 235\n x\n", MATERIAL_STEEL, "",
         MATERIAL_USE_WELD},
        {" 2\n 26 1 0 0 1 200000 0.3 76923.08 1.2 210 520 0 0 0 0\n x\n", MATERIAL_STEEL, "", MATERIAL_USE_WELD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Load(c.text);
        Field_Clear();
        Material_Record m;
        Material_Set_Defaults(&m);
        ASSERT_EQ(Material_Read(stream, &m), 0);
        m.family = c.family;
        EXPECT_EQ(Material_Refuse_User_Values(stream, &m, "Material", "", c.use), c.said[0] ? 0 : 1);
        EXPECT_NE(std::string(Field_Refusal()).find(c.said), std::string::npos) << Field_Refusal();
    }
}

TEST(MaterialEquality, RulesOfComparison)
{
    Material_Record a = Grade(0), b;
    Material_Values_for_Thickness(&a, 10, nullptr, 0, "");
    Material_Copy(&a, &b);
    EXPECT_EQ(Material_Equal(&a, &b), 1);
    memcpy(b.label, "anders", 6);
    EXPECT_EQ(Material_Equal(&a, &b), 1);   // the label is not compared
    b.f_y2 = 100;
    EXPECT_EQ(Material_Equal(&a, &b), 1);   // band values count for user values only
    b.user_defined = a.user_defined = 1;
    EXPECT_EQ(Material_Equal(&a, &b), 0);
    Material_Copy(&a, &b);
    b.f_y += 0.02;
    EXPECT_EQ(Material_Equal(&a, &b), 0);
    EXPECT_EQ(Material_Equal(&a, nullptr), 0);
    Material_Copy_for_Thickness(&a, &b, 80.0005);
    EXPECT_EQ(b.f_y, a.f_y2);
}

TEST(MaterialFunctions, DesignStrengthsStrainsAndCodes)
{
    EXPECT_NEAR(Design_Shear_Strength(235, 1), 135.677, 0.0005);
    EXPECT_NEAR(Design_Shear_Strength(235, 1.1), 235 / sqrt(3.0) / 1.1, 1e-9);
    EXPECT_EQ(Design_Strength(355, 1.1), 355 / 1.1);
    EXPECT_EQ(Material_Ultimate_Strain(0, 26, 150), 450);
    EXPECT_EQ(Material_Ultimate_Strain(1, 26, 150), 150);
    EXPECT_EQ(Material_Ultimate_Strain(0, 31, 120), 120);
    EXPECT_EQ(Material_Ultimate_Strain(0, 5, 120), 150);
    for (int code : {5, 6, 7, 8, 9, 10, 11, 12, 13, 32, 33, 34}) {
        EXPECT_EQ(Grade_List_Code(Grade_List_Index(code)), code);
    }
    EXPECT_EQ(Grade_List_Index(14), -1);
    EXPECT_EQ(Grade_List_Code(31), -1);
    EXPECT_STREQ(Grade_List_Name(1, 3), "");
    EXPECT_STREQ(Grade_List_Name(0, 31), "");
    const char* names[10];
    for (int i = 0; i < 10; i++) names[i] = Grade_List_Name(0, i);
    for (int i = 0; i < 10; i++) EXPECT_STREQ(names[i], Grade_List_Name(0, i));
    for (int i = 0; i < GRADE_LIST_COUNT; i++) {
        const int classes = Grade_Is_S235(i) + Grade_Is_S275(i) + Grade_Is_S355(i) +
                            Grade_Is_S420(i) + Grade_Is_S460(i) + Grade_Is_Stainless(i);
        EXPECT_EQ(classes, 1) << i;
        const std::string name = Grade_List_Name(0, i);
        if (Grade_Is_S355(i)) {
            EXPECT_EQ(name.substr(0, 4), "S355");
        }
        if (Grade_Is_Weathering(i)) {
            EXPECT_EQ(name.substr(name.size() - 2), " W");
        }
    }
}

class MaterialPrint : public PrintTest {};

TEST_F(MaterialPrint, StandardSteelWithParameters)
{
    Material_Record m = Grade(0);
    memcpy(m.label, "Stütze", 6);
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    Material_Print(&m, print, 0x86, 1, "");
    EXPECT_EQ(Text(), "Stahlgüte S235  (Stütze), Rechenparameter:\n"
                      "char. Streckgrenze f╬\\y╬r = 235.0 N/mm²\n"
                      "char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²\n"
                      "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80\n"
                      "Elastizitätsmodul E╬\\╬r = 210000.0 N/mm²\n"
                      "Temperaturausdehnungskoeffizient ║╬\\T╬r = 1.20╬/.╬r10╬/-5╬r 1/K\n");
}

TEST_F(MaterialPrint, HeadsOfTheOtherKinds)
{
    Material_Record m = Grade(28);
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    Material_Print(&m, print, 0, 0, "");
    m = Grade(75, MATERIAL_ALUMINIUM);
    Material_Values_for_Thickness(&m, 4, nullptr, 0, "");
    Material_Print(&m, print, 0x86, 1, "1");
    m = Grade(0);
    m.user_defined = 1;
    memcpy(m.label, "X", 1);
    m.f_y1 = 250, m.f_u1 = 400;
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    Material_Print(&m, print, 0, 0, "");
    EXPECT_EQ(Text(), "Stahlgüte 1.4571, Edelstahl, warmgewalztes Blech (EN 1993-1-4, Tab. 2.1)\n"
                      "Legierung 6005A, T6, t ¾ 5 mm, Rechenparameter:\n"
                      "char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 225.0 N/mm²\n"
                      "char. Zugfestigkeit f╬\\u1╬r = 270.0 N/mm²\n"
                      "Elastizitätsmodul E╬\\1╬r = 70000.0 N/mm²\n"
                      "Stahlparameter:\n"
                      "char. Streckgrenze f╬\\y╬r = 250.0 N/mm²\n"
                      "char. Zugfestigkeit f╬\\u╬r = 400.0 N/mm²\n");
}

// A stainless grade is stainless whoever entered its strengths: the grade
// decides the partial factors, the c/t limits of EN 1993-1-4 and the text.
TEST_F(MaterialPrint, StainlessGradeWithTheUsersStrengthsSaysSo)
{
    struct Case {
        int grade, family, user_defined, stainless;
    } cases[] = {
        {27, MATERIAL_STEEL, 0, 1},      // 1.4401
        {27, MATERIAL_STEEL, 1, 1},      // 1.4401, the user's strengths
        {30, MATERIAL_STEEL, 1, 1},      // 1.4462
        {0, MATERIAL_STEEL, 1, 0},       // S235, the user's strengths
        {25, MATERIAL_STEEL, 0, 0},      // S460 MH/MLH, the last carbon steel
        {27, MATERIAL_ALUMINIUM, 0, 0},  // an alloy id, no steel grade
    };
    for (const Case& c : cases) {
        Material_Record m = Grade(c.grade, c.family);
        m.user_defined = c.user_defined;
        EXPECT_EQ(Material_Is_Stainless(&m), c.stainless) << c.grade << " " << c.user_defined;
    }
    EXPECT_EQ(Material_Is_Stainless(nullptr), 0);
    Material_Record m = Grade(27);
    m.user_defined = 1;
    m.f_y1 = 240, m.f_u1 = 530;
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    Material_Print(&m, print, 0, 0, "");
    EXPECT_EQ(Text(), "Stahlparameter, Edelstahl:\n"
                      "char. Streckgrenze f╬\\y╬r = 240.0 N/mm²\n"
                      "char. Zugfestigkeit f╬\\u╬r = 530.0 N/mm²\n");
}

TEST_F(MaterialPrint, ByThicknessShowsTheThreeBands)
{
    Material_Record m = Grade(2);
    Material_Values_for_Thickness(&m, 10, nullptr, 0, "");
    Material_Print_by_Thickness(&m, print, 0, 1, "");
    EXPECT_EQ(Text(), "Stahlgüte S355, Rechenparameter:\n"
                      "char. Streckgrenze f╬\\y,t¾40mm╬r = 355.0 N/mm²,  f╬\\y,t¾80mm╬r = 335.0 "
                      "N/mm²,  f╬\\y,t>80mm╬r = 335.0 N/mm²\n"
                      "char. Zugfestigkeit f╬\\u,t¾40mm╬r = 490.0 N/mm²,  f╬\\u,t¾80mm╬r = 470.0 "
                      "N/mm²,  f╬\\u,t>80mm╬r = 470.0 N/mm²\n");
}

// EN 1999-1-1 6.2.1(5) eq. (6.15), f_d = f_o/gamma_M1:
//   (s_x/f_d)² + (s_z/f_d)² - C (s_x/f_d)(s_z/f_d) + 3 (tau/f_d)² <= 1.
// The clause's left side for a point of a member's section (s_z = 0), whose
// root is the utilisation of the comparison stress.
double Clause_6_15(double s_x, double s_z, double tau, double f_d, double C)
{
    const double x = s_x / f_d, z = s_z / f_d, t = tau / f_d;
    return x * x + z * z - C * x * z + 3 * t * t;
}

// The comparison stress of an alloy is checked against the limit of (6.15):
// C weights the product of the two normal stresses alone, so with s_z = 0
// the limit is f_d whatever the annex sets C to (1.0 or the recommended
// 1.2), never sqrt(C) f_d, which let s_x 200, tau 50 against f_d 200
// (clause: (1 + 3/16)^½ = 1.090) pass at 0.995. A C that is no positive
// number leaves no limit (the check is not computable).
TEST(MaterialFunctions, AluminiumYieldCriterion)
{
    NAD_EC9_Param* ec9 = NAD_Get_EC9();
    ASSERT_NE(ec9, nullptr);
    const double annex = ec9->c;
    const double f_o = 220, gamma = 1.1, f_d = f_o / gamma;   // f_d = 200 N/mm²
    const double s_x = 200, tau = 50;
    const double sigma_v = sqrt(s_x * s_x + 3 * tau * tau);
    for (double C : {1.0, 1.2}) {
        SCOPED_TRACE(C);
        ec9->c = C;
        const double limit = Equivalent_Design_Strength(f_o, gamma, 1);
        EXPECT_NEAR(sigma_v / limit, sqrt(Clause_6_15(s_x, 0, tau, f_d, C)), 1e-12);
        EXPECT_NEAR(sigma_v / limit, 1.0897, 0.0001);   // (1 + 3/16)^½
    }
    for (double C : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(C);
        ec9->c = C;
        EXPECT_TRUE(std::isnan(Equivalent_Design_Strength(f_o, gamma, 1)));
    }
    ec9->c = annex;
    EXPECT_EQ(Equivalent_Design_Strength(f_o, gamma, 0), f_d);
}

}  // namespace
