// The shared frame of the annex editor pages: the row family's box rules per
// page, the section header and the field-enable flag.
#include "nadedit/nadpage.h"

#include "lib/sva_area.h"
#include "lib/sva_list.h"
#include "tests/lib/sva_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class NadPage : public SvaTest {
protected:
    int area = -1;
    void SetUp() override
    {
        SvaTest::SetUp();
        Open();
        area = Define_Scrollable_View_Area(0, 0, 399, 299, 0, 1);
        ASSERT_GE(area, 0);
    }
    std::vector<const SVA_Item*> Items(int type)
    {
        std::vector<const SVA_Item*> out;
        for (const SVA_Item* i = SVA_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == type) out.push_back(i);
        return out;
    }
};

// The box rows of each member as the page layouts draw them: y-5 on EC2, EC6
// and EC9, y-10 on EC3-8 and EC5, y-10 (y-8 for a small-style row) on EC3-1;
// EC5 draws no boxes for a negative height, the others do.
TEST_F(NadPage, RowBoxesFollowEachPagesRule)
{
    struct Case {
        const NAD_Row_Rule* rule;
        int height, style, boxes, top;
    } cases[] = {
        {&NAD_ROW_RULE_EC2, 18, NAD_STYLE_NORMAL, 2, 95},   {&NAD_ROW_RULE_EC2, 0, NAD_STYLE_NORMAL, 0, 0},
        {&NAD_ROW_RULE_EC2, -4, NAD_STYLE_NORMAL, 2, 95},   {&NAD_ROW_RULE_EC3_1, 18, NAD_STYLE_NORMAL, 2, 90},
        {&NAD_ROW_RULE_EC3_1, 18, NAD_STYLE_SMALL, 2, 92},  {&NAD_ROW_RULE_EC3_8, 18, NAD_STYLE_SMALL, 2, 90},
        {&NAD_ROW_RULE_EC5, 18, NAD_STYLE_NORMAL, 2, 90},   {&NAD_ROW_RULE_EC5, -4, NAD_STYLE_NORMAL, 0, 0},
        {&NAD_ROW_RULE_EC6, 23, NAD_STYLE_NORMAL, 2, 95},   {&NAD_ROW_RULE_EC9, 23, NAD_STYLE_NORMAL, 2, 95},
    };
    for (const Case& c : cases) {
        NAD_Page_Frame page = {};
        NAD_Page_Begin(&page, c.rule, area, 1);
        int next = NAD_Page_Row(&page, area, 100, c.height, "6.1", "", nullptr, c.style);
        EXPECT_EQ(next, 100 + c.height);
        auto boxes = Items(SVA_BOX);
        ASSERT_EQ((int)boxes.size(), c.boxes) << c.height;
        for (const SVA_Item* b : boxes) {
            EXPECT_EQ(b->y0, c.top);
            EXPECT_EQ(b->y1, 100 + c.height);
            EXPECT_EQ(b->colour, page.row_colour);
        }
        // Empty and missing texts are skipped: only the chapter is a text.
        auto texts = Items(SVA_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->x0, NAD_CHAPTER_X);
    }
}

// A read-only build frees the section check boxes but greys every value; the
// next editable build frees the values again through the same flag.
TEST_F(NadPage, OneFlagGreysEveryValueButNotTheSections)
{
    static NAD_Page_Frame page;
    int expanded = 1;
    double value = 1.35;
    int on = 0;
    NAD_Page_Begin(&page, &NAD_ROW_RULE_EC2, area, 0);
    EXPECT_EQ(NAD_Page_Section_Header(&page, area, 20, "Teil 1", &expanded), 1);
    EXPECT_EQ(NAD_Page_Column_Header(&page, area, 50), 80);
    NAD_Page_Value(&page, area, NAD_FIELD_X, 90, &value, "%5.2f", 0);
    NAD_Page_Switch(&page, area, 110, &on, NAD_STYLE_NORMAL);
    auto checks = Items(SVA_CHECK_BOX);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(*checks[0]->enabled, 1);
    EXPECT_EQ(*checks[1]->enabled, 0);
    auto fields = Items(SVA_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(*fields[0]->enabled, 0);
    // header box (4, y-13)-(382, y+6) for the first section at y 20: 7 .. 26
    auto boxes = Items(SVA_BOX);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0]->y0, 7);
    EXPECT_EQ(boxes[0]->y1, 26);
    NAD_Page_Begin(&page, &NAD_ROW_RULE_EC2, area, 1);
    NAD_Page_Value(&page, area, NAD_FIELD_X, 90, &value, "%5.2f", 0);
    NAD_Page_Value(&page, area, NAD_FIELD_X, 110, &value, "%5.2f", 1);
    fields = Items(SVA_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(*fields[0]->enabled, 1);
    EXPECT_EQ(*fields[1]->enabled, 0) << "an input tied off by another field";
}

}  // namespace
