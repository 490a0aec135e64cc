// kit_fixture.h - the headless form-engine screen with one view area made
// the kit's current area, the kit's value tables emptied before each case,
// and a walk over the items the elements put into the area.
#ifndef KX_TESTS_DLGKIT_KIT_FIXTURE_H
#define KX_TESTS_DLGKIT_KIT_FIXTURE_H

#include <cstring>
#include <vector>

#include "dlgkit/kit_elements.h"
#include "lib/sva_list.h"
#include "tests/lib/sva_fixture.h"

class KitTest : public SvaTest {
protected:
    int area = -1;
    void (*release)(int) = nullptr;   // frees what the fields keep for the area

    void SetUp() override
    {
        SvaTest::SetUp();
        memset(Kit_Values(), 0, sizeof(Kit_Value_Table));
        Set_Kit_Level(0);
    }

    void TearDown() override
    {
        if (area >= 0 && release) release(area);
        Select_Kit_Area(-1);
        Set_Kit_Level(0);
        memset(Kit_Values(), 0, sizeof(Kit_Value_Table));
        SvaTest::TearDown();
    }

    // The screen, one area over most of it, made the kit's area.
    void Open_Area(const std::string& script = "")
    {
        Open(script);
        area = Define_Scrollable_View_Area(10, 10, 389, 289, 0, 0);
        ASSERT_GE(area, 0);
        Select_Kit_Area(area);
    }

    std::vector<SVA_Item*> Items()
    {
        std::vector<SVA_Item*> items;
        Scrollable_View_Area* a = SVA_Area_Record(area);
        for (SVA_Item* i = a ? a->first_item : nullptr; i; i = i->next) items.push_back(i);
        return items;
    }
};

#endif
