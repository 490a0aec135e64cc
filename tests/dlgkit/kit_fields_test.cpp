// kit_fields_test.cpp - the kit transform and its primitives, and the
// number, integer, check-box and choice fields with their display factors.
#include "tests/dlgkit/kit_fixture.h"

#include "dlgkit/kit_fields.h"

#include <cmath>

#include "lib/sva_paint.h"
#include "platform/qub_screen.h"
#include "platform/qub_script.h"

namespace {

class KitFieldTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        release = Release_Kit_Fields_of_Area;
        Set_Kit_Transform(0, 0, 0, 1);
        Set_Kit_Line_Mode(1);
    }
    void TearDown() override
    {
        Set_Kit_Transform(0, 0, 0, 1);
        KitTest::TearDown();
    }

    struct Segment { int x0, y0, x1, y1; };
    std::vector<Segment> Lines()
    {
        std::vector<Segment> lines;
        for (SVA_Item* i : Items())
            if (i->type == SVA_LINE) lines.push_back({i->x0, i->y0, i->x1, i->y1});
        return lines;
    }
};

TEST_F(KitFieldTest, LineRoundsHalfAwayFromZero)
{
    Open_Area();
    Add_Kit_Line(1.5, 2.5, -1.5, -2.5);
    std::vector<Segment> l = Lines();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].x0, 2);
    EXPECT_EQ(l[0].y0, 3);
    EXPECT_EQ(l[0].x1, -2);
    EXPECT_EQ(l[0].y1, -3);
    Set_Kit_Line_Mode(0);
    Add_Kit_Line(0, 0, 5, 5);
    EXPECT_EQ(Lines().size(), 1u);   // only line mode 1 draws
}

TEST_F(KitFieldTest, ScreenToKitInvertsTheTransform)
{
    Set_Kit_Transform(12.0, -7.0, 0.6, 2.5);
    const double points[][2] = {{0, 0}, {10, -3}, {-4.25, 8.5}};
    for (const auto& p : points) {
        double x = p[0], y = p[1];
        Kit_To_Screen(&x, &y);
        Screen_To_Kit(&x, &y);
        EXPECT_NEAR(x, p[0], 1e-12);
        EXPECT_NEAR(y, p[1], 1e-12);
    }
    // A rotation keeps lengths; the scale multiplies them: 3-4-5 triangle times 2.5.
    EXPECT_NEAR(Kit_Transformed_Length(0, 0, 3, 4), 12.5, 1e-12);
}

TEST_F(KitFieldTest, DimensionLineAlongAThreeFourFiveSlope)
{
    Open_Area();
    // Along (30, 40): unit direction (0.6, 0.8), normal (0.8, -0.6) on the
    // side of decreasing frame y; 5 px beyond each end, extensions 5 and 10 px.
    Add_Kit_Dimension_Line(2, 0, 0, 30, 40, 10);
    std::vector<Segment> l = Lines();
    ASSERT_EQ(l.size(), 3u);
    const Segment expected[3] = {{-3, -4, 33, 44}, {4, -3, -8, 6}, {34, 37, 22, 46}};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(l[k].x0, expected[k].x0) << k;
        EXPECT_EQ(l[k].y0, expected[k].y0) << k;
        EXPECT_EQ(l[k].x1, expected[k].x1) << k;
        EXPECT_EQ(l[k].y1, expected[k].y1) << k;
    }
}

TEST_F(KitFieldTest, CircleArcAndPolylineChords)
{
    Open_Area();
    Add_Kit_Circle(50, 50, 20);
    EXPECT_EQ(Lines().size(), 72u);   // 360 / 5 chords
    Clear_Scrollable_View_Area(area);
    Add_Kit_Arc(50, 50, 20, 0, 3.14159265358979323846 / 2);
    EXPECT_EQ(Lines().size(), 17u);   // points 0, 5, ..., 85 degrees: 18 points
    Clear_Scrollable_View_Area(area);
    Add_Kit_Arc(50, 50, 20, 1, 1);
    EXPECT_EQ(Lines().size(), 0u);
    const double x[3] = {0, 10, 20}, y[3] = {0, 5, 0};
    Add_Kit_Polyline(3, x, y);
    EXPECT_EQ(Lines().size(), 2u);
    Add_Kit_Polyline(1, x, y);
    EXPECT_EQ(Lines().size(), 3u);
}

// Two filled polygons on one page: each keeps its own points and colour,
// so the first is still drawn (and in its colour) after the second is added.
TEST_F(KitFieldTest, EachFilledPolygonKeepsItsPointsAndColour)
{
    Open_Area();
    const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    const double left_x[4] = {20, 50, 50, 20}, right_x[4] = {120, 150, 150, 120};
    const double y[4] = {20, 20, 50, 50};
    Set_Kit_Fill_Colour(red);
    Add_Kit_Filled_Polygon(4, left_x, y);
    Set_Kit_Fill_Colour(blue);
    Add_Kit_Filled_Polygon(4, right_x, y);
    Draw_SVA_Items(0, 0, 10, 10, 389, 289, SVA_Area_Record(area));
    // Each square of 30 x 30 pixels lies 10 pixels into the screen with the area.
    EXPECT_GT(Count(35, 35, 55, 55, Rgb(red)), 400);
    EXPECT_EQ(Count(35, 35, 55, 55, Rgb(blue)), 0);
    EXPECT_GT(Count(135, 35, 155, 55, Rgb(blue)), 400);
    EXPECT_EQ(Count(135, 35, 155, 55, Rgb(red)), 0);
}

TEST_F(KitFieldTest, NumberFieldWidthAndStates)
{
    Open_Area();
    double v = 1.5;
    int on = 1, readonly = -1, off = 0;
    EXPECT_EQ(Add_Kit_Number_Field(10, 20, &v, 6, 2, &on), 6 * 8 + 15);
    EXPECT_EQ(Add_Kit_Number_Field(10, 40, &v, 0, 2, &on), 0);
    Add_Kit_Number_Field(10, 60, &v, 6, 2, &readonly);
    Add_Kit_Number_Field(10, 80, &v, 6, 2, &off);
    std::vector<SVA_Item*> items = Items();
    ASSERT_EQ(items.size(), 4u);   // the read-only field has its grey box behind
    EXPECT_EQ(items[0]->x0, 17);
    EXPECT_EQ(*items[0]->enabled, 1);
    EXPECT_EQ(items[1]->type, SVA_BOX);
    EXPECT_EQ(items[1]->colour, Nearest_RGB_Color(220, 220, 220));
    EXPECT_EQ(*items[2]->enabled, 0);
    EXPECT_EQ(items[3]->colour, Kit_Disabled_Colour());
    Set_Kit_Fill_Colour(WHITE_CI);
}

// Mended fault: a scaled field multiplied the caller's variable and relied
// on the level's exit to divide it back, so that a full table, a backup
// taken while the dialog was open or a dialog left another way kept it
// multiplied. The field now edits a number of its own.
TEST_F(KitFieldTest, ScaledFieldNeverMultipliesTheCallersValue)
{
    Open_Area();
    Set_Kit_Level(1);
    int on = 1;
    double fck = 30000.0;   // kN/m2 shown in MN/m2: factor 0.001
    Add_Kit_Scaled_Number_Field(0, 20, &fck, 0.001, 8, 2, &on);
    EXPECT_EQ(fck, 30000.0);
    std::vector<SVA_Item*> items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(*items[0]->number, 30.0);
    // A second build in the level shows the same, not 0.03.
    Clear_Scrollable_View_Area(area);
    Add_Kit_Scaled_Number_Field(0, 20, &fck, 0.001, 8, 2, &on);
    EXPECT_DOUBLE_EQ(*Items()[0]->number, 30.0);
    // An edit writes the unscaled value back.
    *Items()[0]->number = 25.0;
    Items()[0]->number_callback(Items()[0]->number);
    EXPECT_DOUBLE_EQ(fck, 25000.0);
}

TEST_F(KitFieldTest, ScaledFieldWithAFullTableKeepsTheValue)
{
    Open_Area();
    Set_Kit_Level(1);
    int on = 1;
    static double others[KIT_VALUE_TABLE_SIZE];
    for (int k = 0; k < KIT_VALUE_TABLE_SIZE; k++) {
        others[k] = 1000.0 + k;
        Add_Kit_Scaled_Number_Field(0, 20, &others[k], 0.001, 8, 2, &on);
    }
    ASSERT_EQ(Kit_Values()->factor_total, KIT_VALUE_TABLE_SIZE);
    double fck = 30000.0;
    Add_Kit_Scaled_Number_Field(0, 40, &fck, 0.001, 8, 2, &on);
    EXPECT_EQ(fck, 30000.0);   // literal reading: 30.0, never divided back
    EXPECT_DOUBLE_EQ(*Items().back()->number, 30.0);
    for (int k = 0; k < KIT_VALUE_TABLE_SIZE; k++) EXPECT_EQ(others[k], 1000.0 + k);
}

TEST_F(KitFieldTest, IntFieldsFollowTheirShadow)
{
    Open_Area();
    Set_Kit_Level(1);
    int on = 1, n = 12, m = 40;
    EXPECT_EQ(Add_Kit_Int_Field(0, 20, &n, 4, &on), 4 * 8 + 15);
    SVA_Item* field = Items()[0];
    *field->number = 7.5;
    field->number_callback(field->number);
    EXPECT_EQ(n, 8);   // halves away from zero
    Add_Kit_Clamped_Int_Field(0, 40, &m, 4, 1, 30, &on);
    EXPECT_EQ(m, 30);
    EXPECT_EQ(*Items()[1]->number, 30.0);
}

TEST_F(KitFieldTest, RangedFieldJudgesToItsDecimals)
{
    // The message box of the channel takes the one key of the script.
    Open_Area("key Enter\n");
    Set_Kit_Level(1);
    int on = 1;
    double a = 10.004, b = 10.006;
    // 10.004 - 10 rounds to 0.00 with 2 decimals: no message, clamped.
    Add_Kit_Ranged_Number_Field(0, 20, &a, 1.0, 6, 2, 0.0, 10.0, "Wert", &on);
    EXPECT_EQ(a, 10.0);
    EXPECT_EQ(QUBGfx_Script_Remaining(), 1);
    // 10.006 - 10 rounds to 0.01: the message, and clamped as well.
    Add_Kit_Ranged_Number_Field(0, 40, &b, 1.0, 6, 2, 0.0, 10.0, "Wert", &on);
    EXPECT_EQ(b, 10.0);
    EXPECT_EQ(QUBGfx_Script_Remaining(), 0);
}

TEST_F(KitFieldTest, ScaledRangedFieldClampsInShownUnits)
{
    Open_Area();
    Set_Kit_Level(1);
    int on = 1;
    double fck = 120000.0;   // 120 MN/m2 above the 90 allowed
    Add_Kit_Ranged_Number_Field(0, 20, &fck, 0.001, 6, 1, 12.0, 90.0, nullptr, &on);
    EXPECT_DOUBLE_EQ(fck, 90000.0);
    EXPECT_DOUBLE_EQ(*Items().back()->number, 90.0);
}

TEST_F(KitFieldTest, ReadOnlyCheckBoxKeepsItsLabelReadable)
{
    Open_Area();
    int value = 1, readonly = -1;
    Add_Kit_Check_Box(0, 20, "Schub", &value, &readonly);
    std::vector<SVA_Item*> items = Items();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 2]->type, SVA_CHECK_BOX);
    EXPECT_EQ(*items[items.size() - 2]->enabled, 0);
    EXPECT_EQ(items.back()->type, SVA_TEXT);
    EXPECT_EQ(items.back()->colour, Kit_Text_Colour());
    int on = 1;
    EXPECT_EQ(Add_Kit_Check_Box(0, 40, "", &value, &on), 13);
}

TEST_F(KitFieldTest, ChoiceListWidthByWidestText)
{
    Open_Area();
    static const char texts[3][12] = {"S235", "S355", "S460 NL"};
    int on = 1, selection = 1;
    int widest = Kit_Label_Width("S460 NL", Kit_Text_Style());
    EXPECT_EQ(Add_Kit_Choice_List(0, 20, texts[0], nullptr, 12, 3, &selection, &on), widest / 8 * 8 + 33);
    EXPECT_EQ(Kit_Choice_List_Width(texts[0], 12, 3, Kit_Text_Style()), widest / 8 * 8 + 33);
    EXPECT_EQ(Add_Kit_Choice_List(0, 20, texts[0], nullptr, 1, 3, &selection, &on), 0);
    SVA_Item* list = Items().back();
    ASSERT_EQ(list->type, SVA_CHOICE_LIST);
    EXPECT_STREQ(list->entries[2].text, "S460 NL");
}

}  // namespace
