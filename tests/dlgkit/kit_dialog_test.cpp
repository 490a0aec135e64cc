// kit_dialog_test.cpp - the kit's dialog runner driven by event scripts on
// the headless screen: a one-page and a register dialog with one field of
// each kind, typed values stored unscaled, cancel putting every field back,
// nested levels, and the picture of the one-page dialog.
#include "tests/dlgkit/kit_fixture.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "dlgkit/kit_dialog.h"
#include "dlgkit/kit_fields.h"

namespace {

// The variables of the test page, as a verification record keeps them.
struct Page_Values {
    double fy = 235.0;        // N/mm2
    double fck = 30000.0;     // kN/m2, shown in MN/m2 (factor 0.001)
    int bars = 4;
    double rho = 7850.0;      // a density the field clamps to 500 .. 2200
    int shear = 0;
    int grade = 1;
    int method = 1;
    char name[12] = "Stuetze";
};

Page_Values s_values;
int s_builds = 0;
int s_levels_seen = 0;
int s_max_depth = 0;
static const char GRADES[3][8] = {"S235", "S355", "S460"};

// One element of each kind, placed on a 20-pixel grid.
void Build_Page(int, int)
{
    s_builds++;
    s_levels_seen = std::max(s_levels_seen, Kit_Level());
    static int on = 1;   // the items keep its address
    Page_Values& v = s_values;
    Add_Kit_Label(10, 14, "Werte", &on);
    Add_Kit_Number_Field(60, 14, &v.fy, 6, 1, &on);
    Add_Kit_Symbol(10, 34, "f", "ck", &on);
    Add_Kit_Scaled_Number_Field(60, 34, &v.fck, 0.001, 6, 2, &on);
    Add_Kit_Int_Field(60, 54, &v.bars, 3, &on);
    _Kit_Density_Field(60, 74, &v.rho, &on);
    Add_Kit_Check_Box(10, 94, "Schub", &v.shear, &on);
    Add_Kit_Choice_List(110, 94, GRADES[0], nullptr, 8, 3, &v.grade, &on);
    Add_Kit_Radio_Button(10, 114, "elastisch", 1, &v.method, &on);
    Add_Kit_Radio_Button(100, 114, "plastisch", 2, &v.method, &on);
    Add_Kit_Fixed_Text_Field(60, 134, v.name, 8, sizeof v.name, &on);
}

class KitDialogTest : public KitTest {
protected:
    Kit_Dialog dialog;
    Kit_Page pages[3];

    void SetUp() override
    {
        KitTest::SetUp();
        s_values = Page_Values();
        s_builds = s_levels_seen = s_max_depth = 0;
        Init_Kit_Dialog(&dialog);
        snprintf(dialog.title, sizeof dialog.title, "Querschnittswerte");
        Init_Kit_Pages(3, pages);
        for (Kit_Page& p : pages) p.build = Build_Page;
    }

public:
    // The one-page dialog of 200 x 150 is centred on the 400 x 300 screen:
    // 216 x 226 from (92, 37), its area from (100, 78). A content point in
    // screen coordinates:
    static std::string At(int x, int y) { return std::to_string(100 + x) + " " + std::to_string(78 + y); }
    // Opens the number field whose content baseline is at y, at x 60 + 7.
    static std::string Edit(int y, const std::string& text)
    {
        std::string at = At(75, y - 3);
        return "click " + at + "\nmove " + at + "\nkey End\n" + std::string("key Backspace\n") +
               "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
               "key Backspace\nkey Backspace\ntype " + text + "\n";
    }
};

// Typed values: Enter stores a field and opens the next one of the page, so
// fy, fck and the bar count are typed in one run (Esc leaves the bar count);
// the scaled field's 25 MN/m2 is stored as 25000 kN/m2, the density is
// clamped to the field's range 500 .. 2200 (Esc leaves the name field).
const std::string TYPE_OVER = "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                              "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";
const std::string EDITS = KitDialogTest::Edit(14, "355") + "key Enter\n" + TYPE_OVER + "type 25\nkey Enter\nkey Esc\n" +
                          KitDialogTest::Edit(74, "9000") + "key Enter\nkey Esc\n" +
                          "click " + KitDialogTest::At(16, 90) + "\nmove 5 5\n";

TEST_F(KitDialogTest, OnePageStoresTypedValuesUnscaled)
{
    Open(EDITS + "key Enter\n");
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 1);
    EXPECT_DOUBLE_EQ(s_values.fck, 25000.0);
    EXPECT_DOUBLE_EQ(s_values.fy, 355.0);
    EXPECT_DOUBLE_EQ(s_values.rho, 2200.0);
    EXPECT_EQ(s_values.shear, 1);
    EXPECT_EQ(Kit_Level(), 0);
    EXPECT_EQ(Kit_Values()->factor_total, 0);
    EXPECT_EQ(Kit_Values()->clamp_total, 0);
    EXPECT_EQ(Kit_Values()->shadow_total, 0);
}

TEST_F(KitDialogTest, CancelPutsEveryFieldBack)
{
    // Esc with changed fields asks first: "j" gives the changes up
    Open(EDITS + "key Esc\nkey j\n");
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 0);
    Page_Values fresh;
    EXPECT_EQ(s_values.fck, fresh.fck);   // never left multiplied by 0.001
    EXPECT_EQ(s_values.fy, fresh.fy);
    EXPECT_EQ(s_values.rho, fresh.rho);
    EXPECT_EQ(s_values.shear, fresh.shear);
    EXPECT_EQ(s_values.bars, fresh.bars);
    EXPECT_STREQ(s_values.name, fresh.name);
    EXPECT_EQ(Kit_Level(), 0);
}

// The window's close button and Esc never drop changed fields without the
// question "Aktuelle Bearbeitung abbrechen?": "n" keeps the dialog open with
// the values typed, which Enter then stores; "j" puts every field back. With
// no field changed nothing is asked.
TEST_F(KitDialogTest, CloseAsksBeforeChangedFieldsAreDropped)
{
    const struct { const char* what; std::string script; int result; bool asked; double fy; } cases[] = {
        {"close, no, OK", EDITS + "close\nkey n\nkey Enter\n", 1, true, 355.0},
        {"Esc, no, OK", EDITS + "key Esc\nkey n\nkey Enter\n", 1, true, 355.0},
        {"close, yes", EDITS + "close\nkey j\n", 0, true, Page_Values().fy},
        {"close unchanged", "move 5 5\nclose\n", 0, false, Page_Values().fy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s_values = Page_Values();
        Open(c.script);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), c.result);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.find("Aktuelle Bearbeitung abbrechen?") != std::string::npos, c.asked) << err;
        EXPECT_DOUBLE_EQ(s_values.fy, c.fy);
        EXPECT_EQ(Kit_Level(), 0);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

TEST_F(KitDialogTest, KindOneAndThreeAnswerWithTheirButton)
{
    // "Weiter" stands at (cx - 50, y1 - 29): cx = 199, y1 = 262.
    const struct { int kind, result; } cases[] = {{1, 0}, {3, 1}};
    for (const auto& c : cases) {
        Open("click 160 240\n");
        Init_Kit_Dialog(&dialog);
        dialog.kind = c.kind;
        EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), c.result) << c.kind;
        TearDown();
        SetUp();
    }
}

int s_handled = 0;
int Swallow_Area_Events(int event)
{
    if (event >= KIT_EVENT_AREA) s_handled++;
    return event >= KIT_EVENT_AREA;
}

TEST_F(KitDialogTest, EventCallbackSuppressesAreaEditing)
{
    s_handled = 0;
    Open(Edit(34, "25") + "key Enter\nkey Esc\nmove 5 5\nkey Enter\n");
    dialog.event_callback = Swallow_Area_Events;
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 1);
    EXPECT_GT(s_handled, 0);
    EXPECT_EQ(s_values.fck, 30000.0);   // the click never reached the field
}

int s_refuse_once = 0;
int Refuse_Once(int)
{
    return s_refuse_once-- > 0;
}

TEST_F(KitDialogTest, LeaveCheckKeepsTheDialogOpenWithTheSameNumbers)
{
    s_refuse_once = 1;
    Open(Edit(34, "25") + "key Enter\nkey Esc\nmove 5 5\nkey Enter\nkey Enter\n");
    pages[0].leave_check = Refuse_Once;
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 1);
    EXPECT_DOUBLE_EQ(s_values.fck, 25000.0);   // not 25 and not 25000000
    EXPECT_EQ(s_refuse_once, -1);
}

TEST_F(KitDialogTest, RegisterDialogKeepsKindZeroUnselectable)
{
    // The sheet of 236 x 270 from (82, 15); three tabs of (200 + 2 x 10 - 2) / 3
    // = 72 pixels from x = 90 in the row from y = 56 to 86.
    Open("click 250 70\nclick 180 70\nmove 5 5\nkey Enter\n");
    Init_Kit_Dialog(&dialog);
    pages[2].kind = 0;
    snprintf(pages[0].caption_2, sizeof pages[0].caption_2, "Werte");
    snprintf(pages[1].caption_2, sizeof pages[1].caption_2, "Stahl");
    snprintf(pages[2].caption_2, sizeof pages[2].caption_2, "Beton");
    EXPECT_EQ(Run_Kit_Register_Dialog(&dialog, 3, pages), 1);
    EXPECT_EQ(dialog.selected_page, 1);   // the kind-0 tab kept page 0, then page 1 was taken
}

// A build that opens one more dialog, accepted at once, until the depth asked.
int s_target_depth = 0;
void Build_Nested(int area, int table)
{
    Build_Page(area, table);
    s_max_depth = std::max(s_max_depth, Kit_Level());
    if (Kit_Level() < s_target_depth && s_builds < 50) {
        Kit_Dialog inner;
        Init_Kit_Dialog(&inner);
        inner.preset_event = KIT_EVENT_ACCEPT;
        Kit_Page page;
        Init_Kit_Pages(1, &page);
        page.build = Build_Nested;
        Run_Kit_Dialog(&inner, &page);
    }
}

TEST_F(KitDialogTest, NestedLevelsOpenAndClose)
{
    Open();
    s_target_depth = 3;
    dialog.preset_event = KIT_EVENT_ACCEPT;
    pages[0].build = Build_Nested;
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 1);
    EXPECT_EQ(s_max_depth, 3);
    EXPECT_EQ(Kit_Level(), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 1);   // only the fixture's sheet is left
    EXPECT_EQ(s_values.fck, 30000.0);
    EXPECT_EQ(Kit_Values()->factor_total, 0);
}

// Mended fault: a sixth level wrote its counts beyond the tables of five
// levels; it is refused with one line on standard error.
TEST_F(KitDialogTest, SixthLevelIsRefused)
{
    Open();
    s_target_depth = 6;
    dialog.preset_event = KIT_EVENT_ACCEPT;
    pages[0].build = Build_Nested;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s_max_depth, KIT_MAX_LEVELS);
    EXPECT_NE(message.find("geschachtelte Dialoge"), std::string::npos);
    EXPECT_EQ(Kit_Level(), 0);
    EXPECT_EQ(Prop_Sheet_Count(), 1);
}

TEST_F(KitDialogTest, PictureOfTheOnePageDialog)
{
    Open("move 5 5\nscreenshot kit_dialog.png\nkey Esc\n");
    dialog.help_key[0] = 0;
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 0);
    Expect_Shot_Is_Reference(dir + "/kit_dialog.png", "kit_dialog.png");
}

}  // namespace

namespace {

TEST_F(KitDialogTest, FramedRunnerAnswersWithItsOwnCodes)
{
    // Enter takes the sheet's OK button (code 2), Esc its cancel button (code 1).
    const struct { const char* script; int result; } cases[] = {{"move 5 5\nkey Enter\n", 1}, {"move 5 5\nkey Esc\n", 0}};
    for (const auto& c : cases) {
        Open(c.script);
        EXPECT_EQ(Run_Kit_Register_Dialog_Framed(150, 200, "Rahmen", 2, pages, nullptr, ""), c.result);
        EXPECT_GT(s_builds, 0);
        EXPECT_EQ(Kit_Level(), 0);
        TearDown();
        SetUp();
    }
}

}  // namespace

// A page's editable table: the runner defines it in the page's area, draws it
// after the build, hands a click in it to the table before the area's fields
// (the delete button of the second row removes that row) and releases it at
// the end of the run.
namespace table_page {
int s_table = -1;
void Setup(int table)
{
    s_table = table;
    Set_SVA_Table_Row_Feature(table, SVA_TABLE_DELETE, 4, 3);
    for (double v : {1.0, 2.0, 3.0}) Append_SVA_Table_Row(table, &v);
}
int Cells(int, int, int, int, void*) { return 0; }
void Build(int, int) {}
int s_rows_at_accept = -1;
int Count_Rows(int table)
{
    s_rows_at_accept = Inquire_SVA_Table_Row_Count(table);
    return 0;
}
}  // namespace table_page

TEST_F(KitDialogTest, PageTableTakesTheClickBeforeTheFields)
{
    // Row 2 of the table (top y 10 + 20, left x 30) in the area at (100, 78).
    Open("move " + At(44, 40) + "\nclick " + At(44, 40) + "\nmove 5 5\nkey Enter\n");
    Init_Kit_Pages(1, pages);
    pages[0].build = table_page::Build;
    pages[0].table_setup = table_page::Setup;
    pages[0].cell_function = table_page::Cells;
    pages[0].table_row_size = (int)sizeof(double);
    pages[0].leave_check = table_page::Count_Rows;
    table_page::s_table = -1;
    table_page::s_rows_at_accept = -1;
    EXPECT_EQ(Run_Kit_Dialog(&dialog, pages), 1);
    ASSERT_GE(table_page::s_table, 0);
    EXPECT_EQ(table_page::s_rows_at_accept, 2);          // the second row was deleted
    EXPECT_EQ(SVA_Table_Record(table_page::s_table), nullptr);   // released with its area
}
