// The material block, the partial-factor block and the plate block, driven
// headless by event scripts: grade lists of the three families, the switch
// "Vorgabe" with the user's strengths (one pair, or per thickness band), the
// moduli by detail bits, the aluminium alloy list, the partial factors
// "genormt" against the user's values, and the plate's rows with its material.
#include "tests/app/profpage_fixture.h"

#include "profile/alguete.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/plate.h"
#include "profile/profgeom.h"
#include "profile/profil.h"

#include <cstring>

using kxpage::PageTest;

namespace {

class MaterialBlock : public PageTest {
protected:
    Material_Record material;
    int detail = MATPAGE_E;
    int enabled = 1;
    int by_thickness = 0;

    void SetUp() override
    {
        PageTest::SetUp();
        Material_Set_Defaults(&material);
        material.family = MATERIAL_STEEL;
        material.grade = 2;   // S355
        Material_Values_for_Thickness(&material, 10, nullptr, 0, "");
        build = [this]() {
            int y = 30;
            if (by_thickness)
                Material_Input_Page_by_Thickness(&material, area, 10, &y, 22, 8, enabled, BLACK_CI, detail);
            else
                Material_Input_Page(&material, area, 10, &y, 22, 8, enabled, BLACK_CI, detail);
        };
    }

    SVA_Item* Grade_List() { return Item_On(SVA_CHOICE_LIST, &material.grade); }
};

// S355 from the list; "Vorgabe" shows the strengths last evaluated (t <= 40:
// f_y 355, f_u 490 N/mm², EN 10025-2 Table 7, EN 1993-1-1 Table 3.1) and
// fixes the list; an f_u typed below f_y turns its field red.
TEST_F(MaterialBlock, VorgabeShowsTheGradesStrengthsAndMarksFuBelowFy)
{
    Draw();
    SVA_Item* list = Grade_List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->extra, GRADE_LIST_COUNT);
    EXPECT_STREQ(list->entries[2].text, "S355");
    EXPECT_TRUE(Enabled(list));
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &material.f_y1), nullptr);

    Run(Click_Box(Item_On(SVA_CHECK_BOX, &material.user_defined)));
    EXPECT_EQ(material.user_defined, 1);
    EXPECT_FALSE(Enabled(Grade_List()));
    SVA_Item* f_y = Item_On(SVA_FLOAT_FIELD, &material.f_y1);
    SVA_Item* f_u = Item_On(SVA_FLOAT_FIELD, &material.f_u1);
    ASSERT_NE(f_y, nullptr);
    ASSERT_NE(f_u, nullptr);
    EXPECT_DOUBLE_EQ(material.f_y1, 355);
    EXPECT_DOUBLE_EQ(material.f_u1, 490);
    EXPECT_NE(Text_Item("char. Streckgrenze"), nullptr);
    EXPECT_EQ(Rgb(f_u->colour), Rgb(BLACK_CI));
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &material.E), nullptr);   // detail bit of E

    // f_u below f_y is refused where it is typed, as the position reader
    // refuses it (the next open would drop the whole position): the field
    // keeps its value and stays black
    testing::internal::CaptureStderr();
    Run(Type_Into(f_u, "300"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ist kleiner als die Streckgrenze"), std::string::npos) << err;
    EXPECT_DOUBLE_EQ(material.f_u1, 490);
    EXPECT_EQ(Rgb(Item_On(SVA_FLOAT_FIELD, &material.f_u1)->colour), Rgb(BLACK_CI));
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &material.f_u1), "400"));
    EXPECT_DOUBLE_EQ(material.f_u1, 400);
    // one pair for every thickness
    EXPECT_DOUBLE_EQ(material.f_u2, 400);
    EXPECT_DOUBLE_EQ(material.f_u3, 400);
    EXPECT_DOUBLE_EQ(material.f_y3, 355);
}

// "Vorgabe" ticked on the plate of t mm starts the user's pair from the
// strengths in force for that thickness, so that the tick alone changes no
// strength: the evaluation of the pair gives the value before the tick.
// Before, the t <= 40 mm pair went into every band (S235 of 50 mm: 215 ->
// 235 N/mm²). EN 1993-1-1 Table 3.1: S235 40 < t <= 80 mm f_y 215, f_u 360;
// S355 40 < t <= 80 mm 335, 470; no row beyond 80 mm. EN 1993-1-4 Table 2.1:
// 1.4301 bars and sections 190, 500 up to 250 mm, hot rolled plate 210, 520
// up to 75 mm. Where no row holds the plate, no strength is in force: the
// pair starts at 0, which the evaluation refuses as it refused the grade,
// and either value can be typed first.
TEST_F(MaterialBlock, VorgabeStartsFromTheStrengthsInForceForTheThickness)
{
    struct Case {
        const char* what;
        int grade, form;
        double t, f_y, f_u;
        bool refused;
    };
    const Case cases[] = {
        {"S235, 50 mm", 0, MATERIAL_FORM_SECTION, 50, 215, 360, false},
        {"S355, 60 mm", 2, MATERIAL_FORM_PLATE, 60, 335, 470, false},
        {"S235, 90 mm", 0, MATERIAL_FORM_SECTION, 90, 0, 0, true},
        {"1.4301 bar, 50 mm", 26, MATERIAL_FORM_SECTION, 50, 190, 500, false},
        {"1.4301 bar, 90 mm", 26, MATERIAL_FORM_SECTION, 90, 190, 500, false},
        {"1.4301 plate, 90 mm", 26, MATERIAL_FORM_PLATE, 90, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material_Set_Defaults(&material);
        material.family = MATERIAL_STEEL;
        material.grade = c.grade;
        material.product_form = c.form;
        EXPECT_EQ(Material_Values_for_Thickness(&material, c.t, nullptr, 0, ""), c.refused ? 1 : 0);
        if (!c.refused) {
            EXPECT_DOUBLE_EQ(material.f_y, c.f_y);
            EXPECT_DOUBLE_EQ(material.f_u, c.f_u);
        }
        Draw();
        Run(Click_Box(Item_On(SVA_CHECK_BOX, &material.user_defined)));
        ASSERT_EQ(material.user_defined, 1);
        EXPECT_DOUBLE_EQ(material.f_y1, c.f_y);
        EXPECT_DOUBLE_EQ(material.f_u1, c.f_u);
        EXPECT_EQ(Material_Values_for_Thickness(&material, c.t, nullptr, 0, ""), c.refused ? 1 : 0);
        EXPECT_DOUBLE_EQ(material.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(material.f_u, c.f_u);
        if (c.refused) {
            // f_u first, then f_y: neither is refused for its partner's 0
            Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &material.f_u1), "340") +
                Type_Into(Item_On(SVA_FLOAT_FIELD, &material.f_y1), "195"));
            EXPECT_DOUBLE_EQ(material.f_u1, 340);
            EXPECT_DOUBLE_EQ(material.f_y1, 195);
            EXPECT_EQ(Material_Values_for_Thickness(&material, c.t, nullptr, 0, ""), 0);
            EXPECT_DOUBLE_EQ(material.f_y, 195);
        }
        Clear_Scrollable_View_Area(area);
    }
}

// The block by thickness: the three bands of EN 10025-2 Table 7 for S355,
// f_y 355 / 335 N/mm² for t <= 40 / 40 < t <= 80 mm (f_u 490 / 470).
TEST_F(MaterialBlock, ByThicknessShowsTheBandsOfTheGrade)
{
    material.user_defined = 1;
    by_thickness = 1;
    Draw();
    struct Band { double* value; double expected; };
    const Band bands[] = {{&material.f_y1, 355}, {&material.f_u1, 490}, {&material.f_y2, 335},
                          {&material.f_u2, 470}};
    for (const Band& b : bands) {
        EXPECT_NE(Item_On(SVA_FLOAT_FIELD, b.value), nullptr);
        EXPECT_DOUBLE_EQ(*b.value, b.expected);
    }
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &material.f_y3), nullptr);
    EXPECT_NE(Text_Item("für Blechdicke max t > 80 mm"), nullptr);
    // typed into the second band it stays there
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &material.f_y2), "320"));
    EXPECT_DOUBLE_EQ(material.f_y2, 320);
    EXPECT_DOUBLE_EQ(material.f_y1, 355);
    // the switch is on for the call only
    by_thickness = 0;
    Draw();
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &material.f_y2), nullptr);
}

// The steel of a profile is evaluated for its thickest plate: S355 of a
// welded I-section with flanges of t (EN 10025-2 Table 7, EN 1993-1-1
// Table 3.1: t <= 40 mm 355, 40 < t <= 80 mm 335 N/mm²).
TEST_F(MaterialBlock, ProfileSteelFollowsItsThickestPlate)
{
    struct Case { double t_f; double f_y; };
    const Case cases[] = {{15, 355}, {40, 355}, {50, 335}, {80, 335}};
    static const int I_ONLY[] = {4, -1};
    for (const Case& c : cases) {
        SCOPED_TRACE("t_f " + std::to_string(c.t_f));
        Profile_Record p;
        memset(&p, 0, sizeof p);
        Profile_Clear(&p);
        p.kind = PROFILE_PARAMETRIC;
        p.type = PROFILE_I;
        p.h = 400, p.t_w = 12, p.b_fo = p.b_fu = 300, p.t_fo = p.t_fu = c.t_f;
        p.material.grade = 2;
        build = [&]() {
            int y = 20;
            Profile_Input_Page(&p, area, 10, &y, 22, 18, 8, 1, I_ONLY, PROFILE_PAGE_WITH_MATERIAL, 0, 1,
                               0, 1, nullptr);
        };
        Draw();
        EXPECT_DOUBLE_EQ(p.material.f_y, c.f_y);
        Profile_Clear(&p);
        Clear_Scrollable_View_Area(area);
    }
}

// The detail bits choose the moduli the user gives; each field takes a value
// within its bounds (alpha_T not below 0).
TEST_F(MaterialBlock, DetailBitsAddTheModuliWithTheirClamps)
{
    material.user_defined = 1;
    struct Case {
        int bits;
        double* value;
        const char* label;
        const char* typed;
        double expected;
    };
    const Case cases[] = {
        {MATPAGE_E, &material.E, "E-Modul", "200000", 200000},
        {MATPAGE_BETA_W, &material.beta_w, "Korrelationsbeiwert", "0.9", 0.9},
        {MATPAGE_ALPHA_T, &material.alpha_T, "Temperaturkoeffizient", "-2", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        detail = c.bits;
        Draw();
        for (const Case& other : cases)
            EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, other.value) != nullptr, other.bits == c.bits) << other.label;
        EXPECT_NE(Text_Item(c.label), nullptr);
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, c.value), c.typed, 10));
        EXPECT_DOUBLE_EQ(*c.value, c.expected);
    }
}

// The designation is the user's text, 25 characters at most.
TEST_F(MaterialBlock, KennungTakesTheUsersDesignation)
{
    Draw();
    SVA_Item* field = Item_On(SVA_STRING_FIELD, material.label);
    ASSERT_NE(field, nullptr);
    Run(Type_Into(field, "Stuetze B2", 30));
    char label[MATERIAL_LABEL_SIZE];
    snprintf(label, sizeof label, "%s", material.label);
    Trim_Blanks_In_Place(label);
    EXPECT_STREQ(label, "Stuetze B2");
    EXPECT_EQ(strlen(material.label), (size_t)MATERIAL_LABEL_WIDTH);
}

// The lists of the families: the 31 grades of family 0 (stainless brown, with
// the note "Edelstahl"), the eleven names of family 1 with red separators,
// the 97 alloys of EN 1999-1-1 Tables 3.2a, 3.2b and 3.3; a disabled block
// greys them all.
TEST_F(MaterialBlock, GradeListsOfTheFamilies)
{
    const uint32_t brown = Rgb(Nearest_RGB_Color(128, 64, 0)), green = Rgb(Nearest_RGB_Color(0, 128, 0));
    const uint32_t red = Rgb(Nearest_RGB_Color(255, 0, 0)), grey = Rgb(Nearest_RGB_Color(192, 192, 192));

    material.grade = 27;
    Draw();
    EXPECT_EQ(Rgb(Grade_List()->entries[26].colour), brown);
    EXPECT_EQ(Rgb(Grade_List()->entries[0].colour), green);
    SVA_Item* note = Text_Item("Edelstahl");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Rgb(note->colour), brown);

    material.family = MATERIAL_STEEL_TABLES;
    material.grade = 1;
    Draw();
    ASSERT_EQ(Grade_List()->extra, 11);
    EXPECT_STREQ(Grade_List()->entries[0].text, "S235 (St37)");
    EXPECT_STREQ(Grade_List()->entries[3].text, "---");
    EXPECT_EQ(Rgb(Grade_List()->entries[3].colour), red);
    EXPECT_EQ(Rgb(Grade_List()->entries[7].colour), red);
    EXPECT_EQ(Rgb(Grade_List()->entries[4].colour), brown);

    material.family = MATERIAL_ALUMINIUM;
    material.grade = 35;
    Draw();
    ASSERT_EQ(Grade_List()->extra, 97);
    EXPECT_STREQ(Grade_List()->entries[35].text, "5083 H24/H34");
    EXPECT_EQ(Rgb(Grade_List()->entries[35].colour), brown);
    EXPECT_EQ(Rgb(Grade_List()->entries[36].colour), green);
    EXPECT_NE(Text_Item("Legierung"), nullptr);
    EXPECT_EQ(Text_Item("Edelstahl"), nullptr);

    enabled = 0;
    Draw();
    for (int i = 0; i < 97; i++) EXPECT_EQ(Rgb(Grade_List()->entries[i].colour), grey) << i;
    EXPECT_FALSE(Enabled(Grade_List()));
}

// An alloy chosen from the list; with "Vorgabe" the 0.2 % proof strength f_o
// and no beta_w or alpha_T row unless their bits are given.
TEST_F(MaterialBlock, AluminiumAlloyChosenAndItsUserValues)
{
    material.family = MATERIAL_ALUMINIUM;
    material.grade = 34;
    Draw();
    SVA_Item* list = Grade_List();
    ASSERT_NE(list, nullptr);
    const int x = list->x0 + 2, y = list->y0 - 2;
    Run("click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x) + " " +
        std::to_string(y) + "\nkey Down\nkey Enter\n");
    EXPECT_EQ(material.grade, 35);
    // 5083 H24/H34 after EN 1999-1-1 Table 3.2a: f_o 250, f_u 340 N/mm²
    Material_Values_for_Thickness(&material, 5, nullptr, 0, "");
    EXPECT_DOUBLE_EQ(material.f_y, 250);
    EXPECT_DOUBLE_EQ(material.f_u, 340);

    material.user_defined = 1;
    detail = 0;
    Draw();
    EXPECT_NE(Text_Item("0,2%-Dehngrenze"), nullptr);
    EXPECT_NE(Text_Item("o"), nullptr);
    EXPECT_EQ(Text_Item("char. Streckgrenze"), nullptr);
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &material.beta_w), nullptr);
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &material.alpha_T), nullptr);
}

// A value typed beyond the bounds of the family is refused where it is
// typed, by the bounds the position and weld readers apply
// (Material_User_Value_Within, Material_User_Value_Fault for the pair): the
// field keeps its value and the message says why; a value within them is
// taken. A tensile strength below the yield strength of its band is refused
// in either field (f_u = f_y is taken, EN 1993-1-1 Table 3.1 gives f_u > f_y
// for every grade, and the cross-section checks ask no more). Oracles: EN 1993-1-1 Table 3.1
// and EN 1993-1-12 (f_y 150 .. 750 N/mm² with margin), 3.2.6 (E 210000);
// EN 1999-1-1 Tables 3.2 (f_o 20 .. 400), 3.2.5 (E 70000).
TEST_F(MaterialBlock, ValueBeyondTheBoundsOfTheFamilyIsRefused)
{
    material.user_defined = 1;
    material.f_y1 = material.f_y2 = material.f_y3 = 355;
    material.f_u1 = material.f_u2 = material.f_u3 = 490;
    const struct {
        int         family;
        double*     field;
        const char* typed;
        double      kept;
        const char* told;   // "" taken
    } cases[] = {
        {MATERIAL_STEEL, &material.f_y1, "2350", 355, "Streckgrenze f_y = 2350 N/mm"},
        {MATERIAL_STEEL, &material.f_y1, "0", 355, "Streckgrenze f_y = 0 N/mm"},
        {MATERIAL_STEEL, &material.f_u1, "3600", 490, "Zugfestigkeit f_u = 3600 N/mm"},
        {MATERIAL_STEEL, &material.E, "21000", 210000, "E-Modul E = 21000 N/mm"},
        {MATERIAL_STEEL, &material.f_y1, "460", 460, ""},
        {MATERIAL_STEEL, &material.f_u1, "400", 490, "ist kleiner als die Streckgrenze"},
        {MATERIAL_STEEL, &material.f_y1, "500", 460, "ist kleiner als die Streckgrenze"},
        {MATERIAL_STEEL, &material.f_u1, "460", 460, ""},
        {MATERIAL_STEEL, &material.f_u1, "490", 490, ""},
        {MATERIAL_ALUMINIUM, &material.f_y1, "2600", 460, "0,2%-Dehngrenze f_o = 2600 N/mm"},
        {MATERIAL_ALUMINIUM, &material.E, "70000", 70000, ""},
        {MATERIAL_ALUMINIUM, &material.f_y1, "250", 250, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        material.family = c.family;
        Draw();
        testing::internal::CaptureStderr();
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, c.field), c.typed) + "key Enter\n");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(*c.field, c.kept);
        if (c.told[0]) {
            EXPECT_NE(err.find(c.told), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("abgelehnt"), std::string::npos) << err;
        }
    }
}

// The correlation factor of the fillet welds is judged where it is typed as
// the readers of the weld files judge it (Material_User_Value_Within): for a
// steel 0.8 to 1.0 (EN 1993-1-8 Table 4.1, S 235 to S 460 and above); a value
// beyond is said with that rule and the field keeps its value. It was
// clamped into 0 .. 1 only: 0.5 was taken without a word and the saved weld
// file refused.
TEST_F(MaterialBlock, CorrelationFactorTheWeldReaderRefusesIsRefusedWhereTyped)
{
    material.user_defined = 1;
    material.family = MATERIAL_STEEL;
    material.beta_w = 0.85;
    detail = MATPAGE_BETA_W;
    const struct {
        const char* typed;
        double      kept;
        const char* told;   // "" taken
    } cases[] = {
        {"0.5", 0.85, "Korrelationsbeiwert beta_w = 0.5 liegt nicht zwischen 0.8 und 1 (EN 1993-1-8 Tabelle 4.1)"},
        {"1.5", 0.85, "Korrelationsbeiwert beta_w = 1.5 liegt nicht zwischen 0.8 und 1"},
        {"0.9", 0.9, ""},
        {"1", 1.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Draw();
        testing::internal::CaptureStderr();
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &material.beta_w), c.typed) + "key Enter\n");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(material.beta_w, c.kept);
        if (c.told[0]) {
            EXPECT_NE(err.find(c.told), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("abgelehnt"), std::string::npos) << err;
        }
        EXPECT_EQ(err.find("keine Zahl"), std::string::npos) << err;
    }
}

// A key typed after the last field of the block (E: the go-on chain ends
// there) is no short key of the area: it goes to the sheet, as in the window,
// and the next click still opens its field and takes what is typed.
TEST_F(MaterialBlock, KeyAfterTheLastFieldLeavesTheNextFieldItsInput)
{
    material.user_defined = 1;
    const struct {
        const char* name;
        const char* after;   // script lines after the last field was left
    } cases[] = {
        {"Enter", "key Enter\n"},
        {"Esc", "key Esc\n"},
        {"a letter", "type x\n"},
    };
    double f_y = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        material.E = 210000;
        Draw();
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &material.E), "205000") + c.after);
        EXPECT_DOUBLE_EQ(material.E, 205000);
        f_y += 10;
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &material.f_y1), std::to_string((int)f_y)));
        EXPECT_DOUBLE_EQ(material.f_y1, f_y);
    }
}

// ---------------------------------------------------------------------------

class FactorBlock : public PageTest {
protected:
    GammaM_Record factors;
    int selection = 0x004;
    int style = 1;

    void SetUp() override
    {
        PageTest::SetUp();
        GammaM_Init(&factors);
        factors.genormt = 1;
        factors.gamma_M0 = 1.0;
        build = [this]() {
            int y = 30;
            GammaM_Input_Page(&factors, area, 10, &y, 22, 1, selection, style);
        };
    }
};

// "genormt": the annex supplies the factors, the fields are fixed and their
// labels blue; cleared, the user types his own value.
TEST_F(FactorBlock, GenormtFixesTheFieldsAndTheUserValueTakesOver)
{
    Draw();
    SVA_Item* field = Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0);
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(Enabled(field));
    SVA_Item* label = Text_Item("Beanspruchbarkeit von Querschnitten");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Rgb(label->colour), Rgb(Nearest_RGB_Color(4, 2, 252)));
    EXPECT_EQ(field->x0, 10 + 360);   // the page's selection: field column 360

    Run(Click_Box(Item_On(SVA_CHECK_BOX, &factors.genormt)));
    EXPECT_EQ(factors.genormt, 0);
    field = Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0);
    EXPECT_TRUE(Enabled(field));
    EXPECT_EQ(Rgb(Text_Item("Beanspruchbarkeit von Querschnitten")->colour), Rgb(BLACK_CI));
    Run(Type_Into(field, "1.1"));
    EXPECT_DOUBLE_EQ(factors.gamma_M0, 1.1);
}

// A partial factor divides the resistance (EN 1993-1-1 6.1, f_y / gamma_M0),
// and no Eurocode part nor any annex uses less than 1.0 (EN 1990 6.3.5):
// the field refuses a factor below it with a message box (headless: on
// standard error, naming the value with its digits) and keeps the factor the
// user had, 1.10. 0.001 once read "0.00" and made a 120 % section read 1 %.
// Nor more than 2.0 (docs/data.md: no part or annex uses more than about
// 1.5); 2.0 itself is taken.
TEST_F(FactorBlock, PartialFactorOutsideOneToTwoIsRefused)
{
    factors.genormt = 0;
    factors.gamma_M0 = 1.1;
    const struct { const char* typed; const char* told; } cases[] = {
        {"0", "Teilsicherheitsbeiwert 0.00 abgelehnt"},
        {"-1", "Teilsicherheitsbeiwert -1.00 abgelehnt"},
        {"0,00", "Teilsicherheitsbeiwert 0.00 abgelehnt"},
        {"0.001", "Teilsicherheitsbeiwert 0.001 abgelehnt"},
        {"0.9999", "Teilsicherheitsbeiwert 0.9999 abgelehnt"},
        {"2.0001", "Teilsicherheitsbeiwert 2.0001 abgelehnt"},
        {"1000", "Teilsicherheitsbeiwert 1000.00 abgelehnt"},
    };
    for (const auto& c : cases) {
        Draw();
        testing::internal::CaptureStderr();
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0), c.typed) + "key Enter\n");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(factors.gamma_M0, 1.1) << c.typed;
        EXPECT_NE(err.find(c.told), std::string::npos) << c.typed << "|" << err;
        EXPECT_NE(err.find("mindestens 1.0"), std::string::npos) << c.typed << "|" << err;
    }
    Draw();
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0), "1.05"));
    EXPECT_DOUBLE_EQ(factors.gamma_M0, 1.05);
    Draw();
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0), "1"));
    EXPECT_DOUBLE_EQ(factors.gamma_M0, 1.0);
    Draw();
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0), "2"));
    EXPECT_DOUBLE_EQ(factors.gamma_M0, 2.0);
}

// The field shows the factor with the digits it is used with: two decimals,
// or as many as it has up to the six the position file keeps.
TEST_F(FactorBlock, FactorIsShownWithTheDigitsUsed)
{
    factors.genormt = 0;
    const struct { double value; const char* shown; } cases[] = {
        {1.1, "  1.10"}, {1.0, "  1.00"}, {1.005, " 1.005"}, {1.0625, "1.0625"}, {1.123456, "1.123456"},
    };
    for (const auto& c : cases) {
        factors.gamma_M0 = c.value;
        Draw();
        SVA_Item* field = Item_On(SVA_FLOAT_FIELD, &factors.gamma_M0);
        ASSERT_NE(field, nullptr);
        char shown[32];
        snprintf(shown, sizeof shown, field->text, factors.gamma_M0);
        EXPECT_STREQ(shown, c.shown) << c.value;
    }
}

// The rows by selection and label style.
TEST_F(FactorBlock, SelectionChoosesTheRows)
{
    struct Case {
        int selection, style;
        int rows;
        const char* first_label;
    };
    const Case cases[] = {
        {0, 0, 10, "Querschnitte"},        // every factor but gamma_M5
        {0x1000, 0, 1, ""},                // gamma_M5 has no short label
        {0x004, 1, 1, "Beanspruchbarkeit von Querschnitten"},
        {0x008, 1, 1, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"},
        {0x073, -1, 4, "Querschnitte"},    // gamma_M0, M2, M4, M6,ser
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("selection " + std::to_string(c.selection));
        selection = c.selection;
        style = c.style;
        Draw();
        EXPECT_EQ(Count_Items(SVA_FLOAT_FIELD), c.rows);
        // the first row's label stands at the block's left edge
        SVA_Item* first = nullptr;
        for (SVA_Item* i = First(); i; i = i->next)
            if (i->type == SVA_TEXT && i->x0 == 10 && i->y0 > 30) {
                first = i;
                break;
            }
        ASSERT_NE(first, nullptr);
        EXPECT_STREQ(first->text, c.first_label);
    }
}

// ---------------------------------------------------------------------------

// The plate block drawn through the drawer this module installs: thickness,
// width and length rows, then the plate's material.
TEST_F(PageTest, PlateBlockDrawsItsRowsAndItsMaterial)
{
    Plate_Record plate;
    Plate_Init(&plate);
    plate.material.family = MATERIAL_STEEL;
    Install_Plate_Input_Page();
    Set_Plate_Label_Style(0);
    build = [&]() {
        int y = 30;
        Plate_Input_Page(&plate, area, 10, &y, 22, 8, 1, BLACK_CI, 0x71, "1");
    };
    Draw();
    for (double* value : {&plate.t, &plate.b, &plate.l}) EXPECT_NE(Item_On(SVA_FLOAT_FIELD, value), nullptr);
    EXPECT_NE(Text_Item("Blechdicke"), nullptr);
    EXPECT_NE(Item_On(SVA_CHOICE_LIST, &plate.material.grade), nullptr);
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &plate.t), "12"));
    EXPECT_DOUBLE_EQ(plate.t, 12);
    // A dimension the plate reader refuses (0 to 100 m) is refused where it
    // is typed, with the rule: the field keeps its value. Before, the field
    // only kept it from going below 0 (-3 became 0, 1e308 was taken and the
    // saved file refused).
    const double b = plate.b;
    const struct {
        double*     field;
        const char* typed;
        double      kept;
        const char* told;
    } refused[] = {
        {&plate.b, "-3", b, "b = -3 mm liegt nicht zwischen 0 und 100000 mm"},
        {&plate.t, "1e308", 12, "t = 1e+308 mm liegt nicht zwischen 0 und 100000 mm"},
        {&plate.l, "100001", plate.l, "l = 100001 mm liegt nicht zwischen 0 und 100000 mm"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        Draw();
        testing::internal::CaptureStderr();
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, c.field), c.typed) + "key Enter\n");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(*c.field, c.kept);
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_EQ(err.find("keine Zahl"), std::string::npos) << err;
    }
    Plate_Install_Input_Drawer(nullptr, nullptr);
}

}  // namespace
