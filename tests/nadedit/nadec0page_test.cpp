// The EN 1990 annex page: which load factors get a field, where the sections
// stand, and the read-only build.
#include "nadedit/nadec0page.h"

#include "lib/sva_area.h"
#include "lib/sva_list.h"
#include "nad/nadapp.h"
#include "tests/lib/sva_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

// The record's doubles in record order, L1 .. L383.
std::vector<double*> Load_Factors(NAD_EC0_Param* r)
{
    std::vector<double*> l;
    for (auto& s : r->building_gamma) for (auto& a : s) for (double& v : a) l.push_back(&v);
    for (auto& row : r->building_psi) for (double& v : row) l.push_back(&v);
    for (auto& s : r->bridge_gamma) for (auto& a : s) for (double& v : a) l.push_back(&v);
    for (auto& row : r->road_psi) for (double& v : row) l.push_back(&v);
    for (auto& row : r->foot_psi) for (double& v : row) l.push_back(&v);
    for (auto& row : r->rail_psi) for (double& v : row) l.push_back(&v);
    for (double& v : r->track_factor) l.push_back(&v);
    return l;
}

class NadEc0Page : public SvaTest {
protected:
    int area = -1;
    NAD_EC0_Param record = {};
    void SetUp() override
    {
        SvaTest::SetUp();
        Open();
        area = Define_Scrollable_View_Area(0, 0, 399, 299, 0, 1);
        NAD_App_Reset();
        NAD_App_Get_Selection()->app_number = 0;   // no registered application: every rule shows
        *NAD_EC0_Building_Expanded() = 1;
        *NAD_EC0_Bridge_Expanded() = 1;
    }
    void TearDown() override
    {
        NAD_App_Get_Selection()->count = 0;
        NAD_App_Reset();
        SvaTest::TearDown();
    }
    std::vector<const SVA_Item*> Items(int type)
    {
        std::vector<const SVA_Item*> out;
        for (const SVA_Item* i = SVA_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == type) out.push_back(i);
        return out;
    }
};

// Every load factor has one field except those the printed tables of
// EN 1990 A1 and A2 leave without a value cell: L11..L14, L27, L28, L39,
// L40, L53..L56, L127, L128, L131..L134 (the two spare actions of the
// persistent bridge table), L157, L158, L163, L164, L187, L188, L191, L192,
// L217, L218, L221..L224, L289, L292 and L313 (35 values, 348 fields).
TEST_F(NadEc0Page, EveryLoadFactorButTheUnprintedOnesHasOneField)
{
    ASSERT_EQ(NAD_EC0_Page(area, &record, 1), 1);
    std::vector<double*> l = Load_Factors(&record);
    ASSERT_EQ((int)l.size(), NAD_EC0_VALUES);
    std::set<int> without = {11, 12, 13, 14, 27, 28, 39, 40, 53, 54, 55, 56, 127, 128, 131, 132, 133, 134, 157, 158,
                             163, 164, 187, 188, 191, 192, 217, 218, 221, 222, 223, 224, 289, 292, 313};
    std::multiset<int> shown;
    for (const SVA_Item* f : Items(SVA_FLOAT_FIELD))
        for (int n = 0; n < NAD_EC0_VALUES; n++)
            if (f->number == l[n]) shown.insert(n + 1);
    EXPECT_EQ(Items(SVA_FLOAT_FIELD).size(), 348u);
    for (int n = 1; n <= NAD_EC0_VALUES; n++)
        EXPECT_EQ(shown.count(n), without.count(n) ? 0u : 1u) << "L" << n;
}

// The section bases: the bridge header box at 14..33 below a hidden building
// section, at 44..63 below a collapsed one, at 1555..1574 below an open one.
TEST_F(NadEc0Page, BridgeSectionStartsBelowTheBuildingSection)
{
    static char mask0[] = "01";
    static char name[] = "BRUECKE", group[] = "Bauteil";
    NAD_App_Selection* s = NAD_App_Get_Selection();
    struct Case {
        int hide_building, building_open, box_top;
    } cases[] = {{0, 1, 1541 + 14}, {0, 0, 44}, {1, 1, 14}};
    for (const Case& c : cases) {
        s->count = 0;
        s->optimise = 0;
        if (c.hide_building) {
            s->entries[0] = NAD_App_Entry{};
            s->entries[0].name = name;
            s->entries[0].group = group;
            s->entries[0].masks[0] = mask0;
            s->count = 1;
            s->current = 0;
            s->optimise = 1;
        }
        *NAD_EC0_Building_Expanded() = c.building_open;
        NAD_EC0_Page(area, &record, 1);
        auto boxes = Items(SVA_BOX);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back()->y0, c.box_top);
        EXPECT_EQ(boxes.back()->y1, c.box_top + 19);
        s->entries[0] = NAD_App_Entry{};
    }
    s->count = 0;
}

// Built read-only: every value shows but none is enabled; both section
// check boxes still are.
TEST_F(NadEc0Page, ReadOnlyBuildGreysValuesNotSections)
{
    NAD_EC0_Page(area, &record, 0);
    for (const SVA_Item* f : Items(SVA_FLOAT_FIELD)) ASSERT_EQ(*f->enabled, 0);
    auto checks = Items(SVA_CHECK_BOX);
    ASSERT_EQ(checks.size(), 2u);
    for (const SVA_Item* c : checks) EXPECT_EQ(*c->enabled, 1);
    EXPECT_EQ(NAD_EC0_Stub(), 0);
}

// A rebuild without changes gives the same display list, item for item; a
// collapsed bridge section leaves only its header (box, check box, title).
TEST_F(NadEc0Page, RebuildGivesTheSameListAndClosingRemovesTheRows)
{
    auto list = [&]() {
        std::vector<std::vector<long>> items;
        for (const SVA_Item* i = SVA_Area_Record(area)->first_item; i; i = i->next)
            items.push_back({i->type, i->x0, i->y0, i->x1, i->y1, i->colour, (long)(intptr_t)i->number,
                             (long)(intptr_t)i->value, (long)(intptr_t)i->enabled});
        return items;
    };
    NAD_EC0_Page(area, &record, 1);
    auto first = list();
    NAD_EC0_Page(area, &record, 1);
    EXPECT_EQ(list(), first);
    *NAD_EC0_Bridge_Expanded() = 0;
    NAD_EC0_Page(area, &record, 1);
    auto closed = list();
    ASSERT_GE(closed.size(), 3u);
    for (size_t k = closed.size() - 3; k < closed.size(); k++) EXPECT_GE(closed[k][2], 1541) << k;
    EXPECT_EQ(Items(SVA_BITMAP).size(), 1u);   // the building picture only
}

}  // namespace
