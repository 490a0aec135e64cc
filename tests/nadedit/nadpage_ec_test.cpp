// The clause-table pages of EN 1992, EN 1993, EN 1995, EN 1996 and EN 1999:
// each built on a record read by the annex reader from a shipped annex file,
// a value changed through the page by the event script, the record checked;
// the read-only build takes no input; the build never writes into the
// record; the EC5 crack switch writes into the record of its own page; one
// reference picture per page.
#include "nadedit/nadpage_ec2.h"
#include "nadedit/nadpage_ec3.h"
#include "nadedit/nadpage_ec5.h"
#include "nadedit/nadpage_ec6.h"
#include "nadedit/nadpage_ec9.h"

#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_list.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "tests/lib/sva_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The shipped annex file data/NAD/<name>: found from the suite's data folder
// (KX_TEST_DATA, tests/nadedit/data), else from this file's path.
std::string Shipped(const char* name)
{
    const char* data = getenv("KX_TEST_DATA");
    if (data) return std::string(data) + "/../../../data/NAD/" + name;
    std::string here = __FILE__;
    return here.substr(0, here.rfind("tests/nadedit/")) + "data/NAD/" + name;
}

// A click that opens a field, then the pointer move that lets the typing reach it.
std::string Open_At(int x, int y)
{
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x) + " " +
           std::to_string(y) + "\n";
}

// Clears a field of the format "%5.2f" and types the value (decimal comma).
std::string Type_Value(int x, int y, const char* value)
{
    std::string s = Open_At(x, y) + "key End\n";
    for (int i = 0; i < 6; i++) s += "key Backspace\n";
    return s + "type " + value + "\nkey Enter\n";
}

class NadPageEc : public SvaTest {
protected:
    int area = -1;
    NAD_Set set = {};
    void Page(const std::string& script, const char* annex = "Standard.NAD")
    {
        Open(script);
        // The pages take their colours once per run, but every case starts a
        // new screen whose palette hands out its entries anew: ask for the
        // frame's colours first, in its order, so that they keep the entries
        // the pages hold whichever case builds a page first.
        Nearest_RGB_Color(234, 255, 251);
        Nearest_RGB_Color(205, 254, 244);
        Nearest_RGB_Color(130, 130, 130);
        area = Define_Scrollable_View_Area(0, 0, 399, 299, 0, 1);
        ASSERT_EQ(area, 0);
        NAD_App_Reset();
        NAD_App_Get_Selection()->app_number = 0;   // no registered application: every rule shows
        NAD_Set_Defaults(&set);
        FILE* f = fopen(Shipped(annex).c_str(), "rb");
        ASSERT_NE(f, nullptr) << Shipped(annex);
        ASSERT_EQ(NAD_Read_File(f, &set), 1);
        fclose(f);
    }
    void TearDown() override
    {
        NAD_App_Get_Selection()->count = 0;
        NAD_App_Reset();
        SvaTest::TearDown();
    }
    std::vector<const SVA_Item*> Items(int type, int in_area = 0)
    {
        std::vector<const SVA_Item*> out;
        for (const SVA_Item* i = SVA_Area_Record(in_area)->first_item; i; i = i->next)
            if (i->type == type) out.push_back(i);
        return out;
    }
    // The first plain text item with this text, or null.
    const SVA_Item* Text(const char* text)
    {
        for (const SVA_Item* i : Items(SVA_TEXT))
            if (i->text && strcmp(i->text, text) == 0) return i;
        return nullptr;
    }
    // The registered application of the display options, with one rule mask.
    void Use_Mask(int code, const char* mask)
    {
        static char name[] = "TESTPROG", group[] = "Bauteil";
        static char masks[NAD_CODES][40];
        NAD_App_Selection* s = NAD_App_Get_Selection();
        s->entries[0] = NAD_App_Entry{};
        s->entries[0].name = name;
        s->entries[0].group = group;
        snprintf(masks[code], sizeof masks[code], "%s", mask);
        s->entries[0].masks[code] = masks[code];
        s->entries[0].has_masks = 1;
        s->count = 1;
        s->current = 0;
        s->optimise = 1;
    }
    void Drop_Mask()
    {
        NAD_App_Selection* s = NAD_App_Get_Selection();
        s->entries[0] = NAD_App_Entry{};
        s->count = 0;
        s->optimise = 0;
    }
    const SVA_Item* Field_Of(const double* value)
    {
        for (const SVA_Item* i : Items(SVA_FLOAT_FIELD))
            if (i->number == value) return i;
        return nullptr;
    }
};

// One value typed into each page, at the field that edits it; the oracle is
// the typed value, and a read-only build of the same page keeps the value
// read from the file.
TEST_F(NadPageEc, ATypedValueReachesTheRecordOnlyOnAnEditablePage)
{
    struct Case {
        const char* name;
        int x, y;   // the field's place (area = screen, no scroll)
    } cases[] = {
        {"EC2 gamma_c persistent", 76, 127},   // 2.4.2.4 (1), first situation row
        {"EC3 gamma_M0", 136, 132},            // 6.1 (1), first value row from y 20 + 112
        {"EC5 gamma_M solid", 201, 94},        // panel "Materialsicherheitsbeiwerte" at H 45, field H + 49
        {"EC6 gamma_M persistent", 106, 127},  // 2.4.3 (1)
        {"EC9 gamma_M1", 136, 130},            // 6.1.3 (1), second value row
    };
    for (int editable = 1; editable >= 0; editable--) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (editable ? " editable" : " read-only"));
            Page(Type_Value(c.x + 2, c.y - 2, "1,23"));
            double* value = nullptr;
            switch (&c - cases) {
            case 0: NAD_EC2_Page(area, &set.ec2, editable); value = &set.ec2.gamma_c_a[0]; break;
            case 1: NAD_EC3_Page(area, &set.ec3, editable); value = &set.ec3.ec3_1.gamma_m0; break;
            case 2: NAD_EC5_Page(area, &set.ec5, editable); value = &set.ec5.gamma_m_solid; break;
            case 3: NAD_EC6_Page(area, &set.ec6, editable); value = &set.ec6.gamma_m_persistent; break;
            default: NAD_EC9_Page(area, &set.ec9, editable); value = &set.ec9.gamma_m_member; break;
            }
            const SVA_Item* field = Field_Of(value);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->x0, c.x);
            EXPECT_EQ(field->y0, c.y);
            const double before = *value;
            ASSERT_NE(before, 1.23);
            Edit_Scrollable_View_Area(area);
            EXPECT_EQ(*value, editable ? 1.23 : before);
            TearDown();
            SetUp();
        }
    }
}

// A build never changes the record, editable or not, also on an annex of the
// German kind, where k and k_m of EN 1992-1-2 6.4.2 are fixed at 1.0 and
// shown locked: the fixed values are put in by NAD_EC2_Apply_Fixed_Values when
// the host takes an edit or saves.
TEST_F(NadPageEc, BuildingTheConcretePageLeavesTheRecordAlone)
{
    Page("", "Deutschland.NAD");
    set.ec2.number = NAD_ID_GERMANY;
    set.ec2.k_fire = 0.85;
    set.ec2.km_fire = 0.9;
    NAD_EC2_Param copy = set.ec2;
    for (int editable : {1, 0}) {
        NAD_EC2_Page(area, &set.ec2, editable);
        EXPECT_EQ(memcmp(&copy, &set.ec2, sizeof copy), 0) << editable;
    }
    EXPECT_EQ(NAD_EC2_Apply_Fixed_Values(&set.ec2), 1);
    EXPECT_EQ(set.ec2.k_fire, 1.0);
    EXPECT_EQ(set.ec2.km_fire, 1.0);
    EXPECT_EQ(NAD_EC2_Apply_Fixed_Values(&set.ec2), 0);
    // an annex of the recommended kind keeps its own factors
    set.ec2.number = 0;
    set.ec2.k_fire = 0.85;
    EXPECT_EQ(NAD_EC2_Apply_Fixed_Values(&set.ec2), 0);
    EXPECT_EQ(set.ec2.k_fire, 0.85);
}

// Two annexes of the German kind side by side: the switch "k_cr nach NA-DE
// anwenden" of the page in area 0 writes the crack-factor choice into the
// record that page shows, even though the page in area 1 was built later.
TEST_F(NadPageEc, TheCrackSwitchWritesIntoTheRecordOfItsOwnPage)
{
    NAD_Set other = {};
    Page("");
    other = set;
    set.ec5.number = other.ec5.number = NAD_ID_GERMANY;
    set.ec5.kcr_switch = other.ec5.kcr_switch = 1;
    NAD_EC5_Page(0, &set.ec5, 1);
    const SVA_Item* crack = nullptr;
    for (const SVA_Item* i : Items(SVA_CHECK_BOX))
        if (i->change_callback) crack = i;
    ASSERT_NE(crack, nullptr);
    const int y = crack->y0, x = crack->x0;
    // scroll the switch to y 100 of the view and click its box
    std::string script = "click " + std::to_string(x - 12) + " 95\n";   // the box stands left of its (empty) label
    TearDown();
    SetUp();
    Page(script);
    other = set;
    set.ec5.number = other.ec5.number = NAD_ID_GERMANY;
    set.ec5.kcr_switch = other.ec5.kcr_switch = 1;
    ASSERT_EQ(Define_Scrollable_View_Area(0, 0, 10, 10, 0, 0), 1);
    NAD_EC5_Page(0, &set.ec5, 1);
    SVA_Area_Record(0)->scroll_y = y - 100;
    Activate_Scrollable_View_Area(0);
    NAD_EC5_Page(1, &other.ec5, 1);   // the most recent build
    int sx = 0, sy = 0;
    Inquire_SVA_Scroll_Position(0, &sx, &sy);
    ASSERT_EQ(sy, y - 100) << x;
    EXPECT_EQ(Edit_Scrollable_View_Area(0), 1);
    EXPECT_EQ(set.ec5.kcr_switch, 2);     // its own record: k_cr after the German annex
    EXPECT_EQ(other.ec5.kcr_switch, 1);   // the other annex is untouched
    NAD_EC5_Crack_Switch_Changed(0);      // the named operation acts on the last build
    EXPECT_EQ(other.ec5.kcr_switch, 1);
    EXPECT_EQ(set.ec5.kcr_switch, 2);
}

// The crack factor of EN 1995-1-1 6.1.7: constant k_cr values are editable
// only while the choice says so; the German-annex switch shows the same
// choice; a tile number outside 1 .. 9 draws nothing.
TEST_F(NadPageEc, CrackFactorFieldsFollowTheChoice)
{
    Page("", "Deutschland.NAD");
    set.ec5.number = NAD_ID_GERMANY;
    // 0 is how files of earlier versions store the annex's k_cr
    for (int choice : {1, 2, 0}) {
        set.ec5.kcr_switch = choice;
        NAD_EC5_Page(area, &set.ec5, 1);
        ASSERT_NE(Field_Of(&set.ec5.kcr_solid), nullptr);
        EXPECT_EQ(*Field_Of(&set.ec5.kcr_solid)->enabled, choice == 1 ? 1 : 0);
        EXPECT_EQ(*Field_Of(&set.ec5.kcr_other)->enabled, choice == 1 ? 1 : 0);
        const SVA_Item* crack = nullptr;
        for (const SVA_Item* c : Items(SVA_CHECK_BOX))
            if (c->change_callback) crack = c;
        ASSERT_NE(crack, nullptr);
        EXPECT_EQ(*crack->value, choice != 1 ? 1 : 0) << choice;
    }
    int outside = 10, none = 0;
    EXPECT_EQ(NAD_EC5_Draw_Tile(0, 0, 10, 10, &outside), 0);
    EXPECT_EQ(NAD_EC5_Draw_Tile(0, 0, 10, 10, &none), 0);
    EXPECT_EQ(NAD_EC5_Draw_Tile(0, 0, 10, 10, nullptr), 0);
}

// Rows hidden by the application's rule masks, and where the following rows
// then stand (the y steps of the page layouts).
TEST_F(NadPageEc, RuleMasksHideTheirRowsAndMoveTheRestUp)
{
    Page("");
    // EN 1999: rule 1 hidden drops the gamma_M2 row, 6.2 moves up to 166
    Use_Mask(9, "101");
    NAD_EC9_Page(area, &set.ec9, 1);
    ASSERT_NE(Text("6.2"), nullptr);
    EXPECT_EQ(Text("6.2")->y0, 166);
    EXPECT_EQ(Field_Of(&set.ec9.gamma_m2), nullptr);
    EXPECT_NE(Field_Of(&set.ec9.gamma_mp), nullptr);
    // rule 0 hidden: 6.2 at 83 and no connection rows, whatever rule 2 says
    Use_Mask(9, "011");
    NAD_EC9_Page(area, &set.ec9, 1);
    EXPECT_EQ(Text("6.2")->y0, 83);
    EXPECT_EQ(Items(SVA_FLOAT_FIELD).size(), 1u);   // C alone
    // EN 1996: rule 1 hidden puts 2.4.4 right after the persistent row (145 + 7)
    Use_Mask(6, "10");
    NAD_EC6_Page(area, &set.ec6, 1);
    ASSERT_NE(Text("2.4.4"), nullptr);
    EXPECT_EQ(Text("2.4.4")->y0, 152);
    EXPECT_EQ(Items(SVA_FLOAT_FIELD).size(), 2u);
    // rule 0 hidden: the header and the column header only
    Use_Mask(6, "0");
    NAD_EC6_Page(area, &set.ec6, 1);
    EXPECT_EQ(Items(SVA_FLOAT_FIELD).size(), 0u);
    EXPECT_NE(Text("Kapitel"), nullptr);
    // EN 1993: rule 2 set and rule 1 clear: no gamma_M2 row, no extra lines, no situation label
    Use_Mask(3, "1010000000");
    NAD_EC3_Page(area, &set.ec3, 1);
    EXPECT_EQ(Field_Of(&set.ec3.ec3_1.gamma_m2), nullptr);
    EXPECT_EQ(Text("Beanspruchbarkeit von Schraube,"), nullptr);
    EXPECT_EQ(Text("ständige und vorüber-"), nullptr);
    // EN 1995: rule 0 hidden: no heading, the first panel header at y 20
    Use_Mask(5, "011111111");
    NAD_EC5_Page(area, &set.ec5, 1);
    EXPECT_EQ(Text("Parameter für alle qelt-Stabwerksprogramme"), nullptr);
    ASSERT_FALSE(Items(SVA_CHECK_BOX).empty());
    EXPECT_EQ(Items(SVA_CHECK_BOX)[0]->y0, 20);
    EXPECT_EQ(Field_Of(&set.ec5.nci_factor), nullptr);
    // EN 1992: rule 10 hidden hides 6.2.2 and every dependent block, whatever rules 11 to 16 say
    std::string mask(33, '1');
    mask[10] = '0';
    Use_Mask(2, mask.c_str());
    NAD_EC2_Page(area, &set.ec2, 1);
    EXPECT_EQ(Text("6.2.2"), nullptr);
    EXPECT_EQ(Text("6.2.5"), nullptr);
    EXPECT_EQ(Field_Of(&set.ec2.joint_c[0]), nullptr);
    EXPECT_EQ(Field_Of(&set.ec2.nu_t), nullptr);
    Drop_Mask();
}

// A read-only build greys every value input of each page, but its section
// check boxes still open and close.
TEST_F(NadPageEc, ReadOnlyBuildsGreyEveryInputButTheSections)
{
    Page("", "Deutschland.NAD");
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(k);
        switch (k) {
        case 0: NAD_EC2_Page(area, &set.ec2, 0); break;
        case 1: NAD_EC3_Page(area, &set.ec3, 0); break;
        case 2: NAD_EC5_Page(area, &set.ec5, 0); break;
        case 3: NAD_EC6_Page(area, &set.ec6, 0); break;
        default: NAD_EC9_Page(area, &set.ec9, 0); break;
        }
        EXPECT_FALSE(Items(SVA_FLOAT_FIELD).empty());
        for (const SVA_Item* f : Items(SVA_FLOAT_FIELD)) EXPECT_EQ(*f->enabled, 0);
        for (const SVA_Item* r : Items(SVA_RADIO_BUTTON)) EXPECT_EQ(*r->enabled, 0);
        for (const SVA_Item* c : Items(SVA_CHECK_BOX)) {
            const bool section = c->text && strncmp(c->text, "EN 199", 6) == 0;
            const bool panel = k == 2 && c->x0 == 26;
            EXPECT_EQ(*c->enabled, section || panel ? 1 : 0) << (c->text ? c->text : "");
        }
    }
    // the notes shown only on a read-only concrete page
    NAD_EC2_Page(area, &set.ec2, 0);
    EXPECT_NE(Text("(vgl. Tabelle 4.4N)"), nullptr);
    NAD_EC2_Page(area, &set.ec2, 1);
    EXPECT_EQ(Text("(vgl. Tabelle 4.4N)"), nullptr);
}

// EN 1993-1-1 6.3.2.3 (2): f given as a value frees f and locks the k_c
// choice and k_c; without it the choice is free and k_c only while the
// choice says "given".
TEST_F(NadPageEc, TheFactorFSwitchLocksTheKcInputs)
{
    Page("");
    struct Case { int f_given, from_table, f_on, choice_on, kc_on; } cases[] = {
        {1, 1, 1, 0, 0}, {1, 0, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        set.ec3.ec3_1.f_given = c.f_given;
        set.ec3.ec3_1.kc_from_table = c.from_table;
        NAD_EC3_Page(area, &set.ec3, 1);
        ASSERT_NE(Field_Of(&set.ec3.ec3_1.f), nullptr);
        EXPECT_EQ(*Field_Of(&set.ec3.ec3_1.f)->enabled, c.f_on);
        EXPECT_EQ(*Field_Of(&set.ec3.ec3_1.kc)->enabled, c.kc_on);
        int choices = 0;
        for (const SVA_Item* r : Items(SVA_RADIO_BUTTON))
            if (r->value == &set.ec3.ec3_1.kc_from_table) {
                EXPECT_EQ(*r->enabled, c.choice_on);
                choices++;
            }
        EXPECT_EQ(choices, 2);
    }
}

// On an annex of the German kind the concrete page shows "s. NA-DE" in place
// of the inputs the German annex fixes, and locks k and k_m of EN 1992-1-2.
TEST_F(NadPageEc, GermanAnnexLocksWhatItFixes)
{
    Page("", "Deutschland.NAD");
    set.ec2.number = NAD_ID_GERMANY;
    NAD_EC2_Page(area, &set.ec2, 1);
    EXPECT_NE(Text("s. NA-DE"), nullptr);
    EXPECT_EQ(Field_Of(&set.ec2.kp), nullptr);
    EXPECT_EQ(Field_Of(&set.ec2.lambda_lim_factor), nullptr);
    set.ec2.number = 0;
    NAD_EC2_Page(area, &set.ec2, 1);
    EXPECT_NE(Field_Of(&set.ec2.kp), nullptr);
    EXPECT_NE(Field_Of(&set.ec2.lambda_lim_factor), nullptr);
}

// A parameter given as a constant or as a function of x edits one double:
// the constant on the first line of its rows, or x on the second.
TEST_F(NadPageEc, ValueOrFunctionPutsTheSameDoubleOnTheLineOfItsMode)
{
    Page("");
    set.ec2.number = 0;
    for (int mode : {1, 2}) {
        set.ec2.form_k2 = mode;
        NAD_EC2_Page(area, &set.ec2, 1);
        const SVA_Item* choice = nullptr;
        for (const SVA_Item* r : Items(SVA_RADIO_BUTTON))
            if (r->value == &set.ec2.form_k2 && r->aux == 1) choice = r;
        const SVA_Item* field = Field_Of(&set.ec2.k_redistribution[1]);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(field->y0, choice->y0 + (mode == 2 ? 18 : 0)) << mode;
        EXPECT_EQ(Text("(Funktion wird ignoriert)") != nullptr, mode == 1);
    }
}

// The top of each page as the user first sees it, compared with its reference.
TEST_F(NadPageEc, EachPageLooksAsItsReference)
{
    const char* names[5] = {"nadpage_ec2.png", "nadpage_ec3.png", "nadpage_ec5.png", "nadpage_ec6.png",
                            "nadpage_ec9.png"};
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(names[k]);
        Page("", "Deutschland.NAD");
        switch (k) {
        case 0: NAD_EC2_Page(area, &set.ec2, 1); break;
        case 1: NAD_EC3_Page(area, &set.ec3, 1); break;
        case 2: NAD_EC5_Page(area, &set.ec5, 1); break;
        case 3: NAD_EC6_Page(area, &set.ec6, 1); break;
        default: NAD_EC9_Page(area, &set.ec9, 1); break;
        }
        Expect_Screen_Is_Reference(dir, names[k]);
        TearDown();
        SetUp();
    }
}

}   // namespace

namespace {

// Each field of a value that scales a resistance or a limit refuses what the
// annex reader refuses, by the same test (NAD_Value_Within): a value outside
// the clause's range is told on standard error and left NaN (the field keeps
// what it held), one inside is taken. Before, eta = 0 or C = 0 typed here
// was saved, and the next run took the shear-buckling limit as infinite or
// sigma_v,Rd as 0.
TEST_F(NadPageEc, RangedFieldsRefuseWhatTheReaderRefuses)
{
    Page("");
    const struct {
        const char* name;
        int page;              // 2, 3 or 9
        double* value;
        const NAD_Value_Range* range;   // null: a field of EN 1992 with its rule in said
        double outside, inside;
        const char* said;
    } cases[] = {
        {"eta", 3, &set.ec3.ec3_8.eta, &NAD_RANGE_ETA, 0.0, 1.0, ""},          // EN 1993-1-5 5.1(2): 1.0 .. 1.2
        {"eta 1.5", 3, &set.ec3.ec3_8.eta, &NAD_RANGE_ETA, 1.5, 1.2, ""},
        {"lambda_LT,0", 3, &set.ec3.ec3_1.lambda_lt0, &NAD_RANGE_LAMBDA_LT0, 0.0, 0.3, ""},   // 6.3.2.3(1): <= 0.4
        {"beta", 3, &set.ec3.ec3_1.beta, &NAD_RANGE_BETA_LT, 0.5, 0.8, ""},                   // >= 0.75
        {"f", 3, &set.ec3.ec3_1.f, &NAD_RANGE_F_LT, 0.1, 0.9, ""},                            // (6.58): 0.8 .. 1
        {"k_c", 3, &set.ec3.ec3_1.kc, &NAD_RANGE_KC, 0.0, 0.7, ""},                           // Table 6.6: 0.6 .. 1
        {"C", 9, &set.ec9.c, &NAD_RANGE_C_ALU, 0.0, 1.1, ""},                                 // EN 1999-1-1 6.2.1(5)
        {"C 1e300", 9, &set.ec9.c, &NAD_RANGE_C_ALU, 1e300, 1.2, ""},
        {"alpha_cc", 2, &set.ec2.alpha_cc, &NAD_RANGE_ALPHA_CC, 0.0, 0.85, ""},           // EN 1992-1-1 3.1.6(1)P
        // each field of EN 1992 named with its own rule, the one the reader
        // takes it by (before: "Wert" from -9999 to 99999, a cover of -1 cm
        // taken). A cover and its tolerances are lengths, not negative (EN
        // 1992-1-1 4.4.1.2(5) to (8), 4.4.1.3(1)P); alpha_ct and alpha_lcc
        // reduce a strength, 1 at most (3.1.6(2)P, 11.3.5(1)).
        {"c_min,dur", 2, &set.ec2.c_min_dur[3], nullptr, -1.0, 2.5,
         "c_min,dur = -1.00 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 4.4.1.2(5)"},
        {"Delta c_dur,gamma", 2, &set.ec2.dc_dur_gamma[3], nullptr, -0.5, 0.0,
         "Delta c_dur,gamma = -0.50 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 4.4.1.2(6)"},
        {"Delta c_dur,st", 2, &set.ec2.dc_dur_st, nullptr, -1.0, 0.5, "Delta c_dur,st = -1.00"},
        {"Delta c_dur,add", 2, &set.ec2.dc_dur_add, nullptr, -1.0, 0.5, "Delta c_dur,add = -1.00"},
        {"Delta c_dev", 2, &set.ec2.dc_dev, nullptr, -1.0, 1.0,
         "Delta c_dev = -1.00 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 4.4.1.3(1)P"},
        {"alpha_ct", 2, &set.ec2.alpha_ct, nullptr, 1.5, 0.85,
         "alpha_ct = 1.50 liegt nicht zwischen 0.00 und 1.00 (EN 1992-1-1 3.1.6(2)P"},
        {"alpha_ct 1e6", 2, &set.ec2.alpha_ct, nullptr, 1e6, 1.0, "alpha_ct = 1000000.00"},
        {"alpha_lcc", 2, &set.ec2.alpha_lcc, nullptr, 1.2, 0.85, "alpha_lcc = 1.20 liegt nicht zwischen 0.00 und 1.00"},
        {"k_1 of 5.5(4)", 2, &set.ec2.k_redistribution[0], nullptr, -0.44, 0.44, "k_1 = -0.44"},
        {"cot theta_max", 2, &set.ec2.cot_theta_max, nullptr, -2.5, 2.5, "cot theta_max = -2.50"},
        {"gamma_cE", 2, &set.ec2.gamma_ce, nullptr, -1.2, 1.2, "gamma_cE = -1.20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto build = [&] {
            if (c.page == 2) NAD_EC2_Page(area, &set.ec2, 1);
            else if (c.page == 3) NAD_EC3_Page(area, &set.ec3, 1);
            else NAD_EC9_Page(area, &set.ec9, 1);
        };
        build();
        // every section of the page opened (EN 1993-1-5 starts closed), and
        // closed again as it was for the cases after this one
        std::vector<std::pair<int*, int>> opened;
        for (const SVA_Item* i : Items(SVA_CHECK_BOX)) {
            if (!i->text || std::string(i->text).find("(Eurocode") == std::string::npos) continue;
            opened.push_back({i->value, *i->value});
            *i->value = 1;
        }
        build();
        struct Close_Again {
            std::vector<std::pair<int*, int>>& flags;
            ~Close_Again() { for (auto& f : flags) *f.first = f.second; }
        } close_again{opened};
        const SVA_Item* field = Field_Of(c.value);
        ASSERT_NE(field, nullptr);
        ASSERT_NE(field->number_callback, nullptr);
        if (c.range) {
            EXPECT_FALSE(NAD_Value_Within(c.range, c.outside));
        }
        double typed = c.outside;
        testing::internal::CaptureStderr();
        field->number_callback(&typed);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::isnan(typed));
        if (c.range) {
            EXPECT_NE(err.find(std::string(c.range->name) + " = "), std::string::npos) << err;
            EXPECT_NE(err.find(c.range->clause), std::string::npos) << err;
            EXPECT_TRUE(NAD_Value_Within(c.range, c.inside));
        } else {
            EXPECT_NE(err.find(c.said), std::string::npos) << err;
            EXPECT_EQ(err.find("Wert ="), std::string::npos) << err;
        }
        typed = c.inside;
        field->number_callback(&typed);
        EXPECT_EQ(typed, c.inside);
    }
}

}  // namespace
