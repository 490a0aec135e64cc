// progpanel_test.cpp - the progress panel on the headless screen: its sheet
// sized by the rows and the clamped width, bars filled in proportion to the
// count, inactive rows grey, steps that only count on active rows, the panel
// that closes and leaves the screen's sheets as they were, and its picture.
#include "dlgkit/progpanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kit_fixture.h"
#include "lib/sva_list.h"

namespace {

class ProgressPanel : public KitTest {
protected:
    Progress_Panel_Desc desc;
    void SetUp() override
    {
        KitTest::SetUp();
        Enable_Progress_Panel();
        Init_Progress_Panel_Desc(&desc, 3);
        snprintf(desc.title, sizeof desc.title, "Berechnung");
        desc.width = 300;
        snprintf(desc.rows[0].text, sizeof desc.rows[0].text, "Lastf\x84lle");
        desc.rows[0].maximum = 10;
        snprintf(desc.rows[1].text, sizeof desc.rows[1].text, "Iterationen");
        desc.rows[1].maximum = 50;
        desc.rows[1].at_most = 1;
        snprintf(desc.rows[2].text, sizeof desc.rows[2].text, "Nachweise");
    }
    void TearDown() override
    {
        Close_Progress_Panel();
        Enable_Progress_Panel();
        KitTest::TearDown();
    }
    std::vector<SVA_Item*> Panel_Items(int type)
    {
        std::vector<SVA_Item*> out;
        Scrollable_View_Area* a = SVA_Area_Record(Progress_Panel_Area());
        for (SVA_Item* i = a ? a->first_item : nullptr; i; i = i->next)
            if (i->type == type) out.push_back(i);
        return out;
    }
    SVA_Item* Text(const std::string& text)
    {
        for (SVA_Item* i : Panel_Items(SVA_TEXT))
            if (text == i->text) return i;
        return nullptr;
    }
    // Right end of the bar's darkest box of the row at y = 30 + 47 row.
    int Bar_End(int row)
    {
        for (SVA_Item* i : Panel_Items(SVA_BOX))
            if (i->x0 == 22 && i->y0 == 30 + 47 * row + 9) return i->x1;
        return -1;
    }
};

// Fill length L = round(count / maximum (w - 64)) + 22, w the panel's width:
// 400 asked on the 400-pixel screen is clamped to 400 - 44 = 356.
TEST_F(ProgressPanel, BarFillsInProportionToTheCount)
{
    Open();
    desc.width = 400;
    ASSERT_EQ(Open_Progress_Panel(&desc), 1);
    const struct { int count; int end; } cases[] = {
        {0, 22}, {5, 168}, {3, 110}, {10, 314}};   // round(0.5 292) + 22 = 168; round(0.3 292) + 22 = 110
    for (const auto& c : cases) {
        Set_Progress_Row_Value(0, c.count);
        EXPECT_EQ(Bar_End(0), c.end) << c.count;
        EXPECT_NE(Text(std::to_string(c.count) + " von 10"), nullptr) << c.count;
    }
    Set_Progress_Row_Value(1, 7);
    EXPECT_NE(Text("7 von maximal 50"), nullptr);
}

// The rows are laid out on the panel's clamped width: the descriptor's default
// width -1 and a width beyond the screen give bars inside the panel.
TEST_F(ProgressPanel, RowsStayInsideThePanelWhateverTheWidthAsked)
{
    Open();
    const struct { int asked, panel; } cases[] = {{-1, 200}, {50, 200}, {5000, 400 - 44}};
    for (const auto& c : cases) {
        desc.width = c.asked;
        ASSERT_EQ(Open_Progress_Panel(&desc), 1) << c.asked;
        Set_Progress_Row_Value(0, 10);
        EXPECT_EQ(Bar_End(0), c.panel - 64 + 22) << c.asked;   // full bar: (w - 64) + 22
        for (int type : {SVA_BOX, SVA_LINE}) {
            for (SVA_Item* i : Panel_Items(type)) {
                EXPECT_GE(std::min(i->x0, i->x1), 0) << c.asked;
                EXPECT_LE(std::max(i->x0, i->x1), c.panel) << c.asked;
            }
        }
        Close_Progress_Panel();
    }
}

TEST_F(ProgressPanel, StepsCountOnlyOnActiveRowsAndClearedRowsTurnGrey)
{
    Open();
    ASSERT_EQ(Open_Progress_Panel(&desc), 1);
    Step_Progress_Row(2);   // maximum 0
    EXPECT_EQ(Progress_Row_Value(2), 0);
    Step_Progress_Row_Text(0, "Lastfall 1");
    Step_Progress_Row(0);
    EXPECT_EQ(Progress_Row_Value(0), 2);
    EXPECT_NE(Text("Lastfall 1"), nullptr);
    Clear_Progress_Row(0);
    EXPECT_EQ(Progress_Row_Value(0), 0);
    EXPECT_EQ(Bar_End(0), 258);   // inactive: the grey inner box to w - 42
    EXPECT_EQ(Text("0 von 10"), nullptr);
    Step_Progress_Row(0);
    EXPECT_EQ(Progress_Row_Value(0), 0);
    Set_Progress_Row_Maximum(0, 4);
    Step_Progress_Row(0);
    EXPECT_EQ(Progress_Row_Value(0), 1);
    EXPECT_NE(Text("1 von 4"), nullptr);
    EXPECT_EQ(Progress_Row_Value(5), -1);
    Step_Progress_Row(7);   // ignored
}

// Content width at least 200: the sheet is (W + 14) x (n 48 + 31 + 42),
// centred on the 400 x 300 screen.
TEST_F(ProgressPanel, SheetSizeFromRowsAndClampedWidth)
{
    Open();
    const struct { int width; int sheet_w; } cases[] = {{100, 214}, {300, 314}, {900, 400 - 44 + 14}};
    for (const auto& c : cases) {
        desc.width = c.width;
        ASSERT_EQ(Open_Progress_Panel(&desc), 1);
        int x0, y0, x1, y1;
        QUBGfx_Sheet_Box(&x0, &y0, &x1, &y1);
        EXPECT_EQ(x1 - x0 + 1, c.sheet_w) << c.width;
        EXPECT_EQ(y1 - y0 + 1, 3 * 48 + 31 + 42);
        Close_Progress_Panel();
    }
}

TEST_F(ProgressPanel, AdvancesAndClosesLeavingTheScreensSheets)
{
    Open();
    int sheets = Prop_Sheet_Count();
    ASSERT_EQ(Open_Progress_Panel(&desc), 1);
    EXPECT_EQ(Prop_Sheet_Count(), sheets + 1);
    for (int i = 0; i < 10; i++) {
        Step_Progress_Row(0);
        EXPECT_EQ(Progress_Row_Value(0), i + 1);
    }
    EXPECT_EQ(Bar_End(0), 258);   // full: round(236) + 22
    Close_Progress_Panel();
    EXPECT_FALSE(Progress_Panel_Is_Open());
    EXPECT_EQ(Prop_Sheet_Count(), sheets);
    EXPECT_EQ(Progress_Panel_Area(), -1);
    Step_Progress_Row(0);   // closed: counts, draws nothing
}

TEST_F(ProgressPanel, DisabledPanelAndTooManyRowsOpenNothing)
{
    Open();
    int sheets = Prop_Sheet_Count();
    Disable_Progress_Panel();
    EXPECT_EQ(Open_Progress_Panel(&desc), 0);
    EXPECT_FALSE(Progress_Panel_Is_Open());
    Enable_Progress_Panel();
    desc.count = 6;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open_Progress_Panel(&desc), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("6 Zeilen, sie zeigt h"), std::string::npos);
    EXPECT_EQ(Prop_Sheet_Count(), sheets);
}

TEST_F(ProgressPanel, PictureOfThePanel)
{
    Open();
    ASSERT_EQ(Open_Progress_Panel(&desc), 1);
    Set_Progress_Row_Value(0, 4);
    Set_Progress_Row_Text(0, "Lastfall 4");
    Set_Progress_Row_Value(1, 12);
    Expect_Screen_Is_Reference(dir, "progress_panel.png");
}

}  // namespace
