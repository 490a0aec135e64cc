// The editable table on the headless screen, driven by event scripts: its
// buttons (delete, duplicate, append), the row limit, the column menu's
// sorting and filling, the cursor keys that move the editing between rows,
// the slots and the row list.
//
// The page: a 400 x 300 screen with the sheet at its origin, a view area from
// (10, 10) (so a content point shows 10 pixels right and down) and a table of
// rows { a, b, name } from content y 40 with rows of 22 pixels, the delete
// button at (4, 3), the duplicate button at (22, 3), row numbers ending at 70
// and the append button at (4, 3) of the row after the last; a column over a
// at (110, 20) that sorts and fills, and one over b at (210, 20) that sorts.
// Row k (from 0) has its top at screen y 50 + 22k: delete button x 14 .. 28,
// duplicate 32 .. 50, field a from x 90, field b from x 190, baselines at
// 65 + 22k. The column menu buttons are at screen (120, 30) and (220, 30).
#include "lib/sva_events.h"
#include "lib/sva_table.h"

#include "tests/lib/sva_fixture.h"

#include <cmath>

namespace {

struct Row {
    double a, b;
    char name[16];
};

int Cells(int mode, int area, int x, int y, void* buffer)
{
    if (mode != 1) return 0;
    Row* row = (Row*)buffer;
    Add_Float_Field_to_SVA(area, x + 80, y + 15, &row->a, "%8.2f", QUB_FONT_NORMAL, BLACK_CI, nullptr);
    Add_Float_Field_to_SVA(area, x + 180, y + 15, &row->b, "%8.2f", QUB_FONT_NORMAL, BLACK_CI, nullptr);
    Add_Text_to_SVA(area, x + 270, y + 15, row->name, QUB_FONT_NORMAL, BLACK_CI, 0);
    return 1;
}

class SvaTable : public SvaTest {
protected:
    int area = -1, table = -1;

    void TearDown() override
    {
        for (int slot = 0; slot < SVA_MAX_TABLES; slot++) Undefine_SVA_Table(slot);
        SvaTest::TearDown();
    }

    // The page with rows of these a values (b = 10 a, names "R1", "R2" ...).
    void Page(const std::string& script, std::vector<double> values, int max_rows = 0, bool append = true)
    {
        Open(script);
        area = Define_Scrollable_View_Area(10, 10, 390, 290, 0, 1);
        table = Define_SVA_Table(area, 40, 0, 340, 22, (int)sizeof(Row), Cells);
        ASSERT_GE(table, 0);
        Row tmpl{0.0, 0.0, "neu"};
        Set_SVA_Table_Template_Row(table, &tmpl);
        Set_SVA_Table_Row_Feature(table, SVA_TABLE_DELETE, 4, 3);
        Set_SVA_Table_Row_Feature(table, SVA_TABLE_DUPLICATE, 22, 3);
        Set_SVA_Table_Row_Feature(table, SVA_TABLE_NUMBERS, 70, 15);
        if (append) Set_SVA_Table_Row_Feature(table, SVA_TABLE_APPEND, 4, 3);
        int k = 1;
        for (double v : values) {
            Row r{v, 10 * v, ""};
            snprintf(r.name, sizeof r.name, "R%d", k++);
            Append_SVA_Table_Row(table, &r);
        }
        Set_SVA_Table_Max_Rows(table, max_rows);
        Add_Column_to_SVA_Table(table, 110, 20, 80, 3, "%8.2f", (int)offsetof(Row, a));
        Add_Column_to_SVA_Table(table, 210, 20, 80, 1, nullptr, (int)offsetof(Row, b));
        Redraw();
    }

    void Redraw()
    {
        Clear_Scrollable_View_Area(area);
        Draw_SVA_Table(table);
        Activate_Scrollable_View_Area(area);
    }

    // Takes the script's events up to the next press, then lets the table
    // handle it; the page draws the table again when rows changed.
    int Press_And_Edit()
    {
        while (M_LEFT)   // a press the table left alone (outside it) ends first
            if (!Get_Mouse_Event()) return -1;
        while (!M_LEFT)
            if (!Get_Mouse_Event()) return -1;
        int answer = Edit_SVA_Table(table);
        if (answer == SVA_TABLE_ROWS_CHANGED) Redraw();
        return answer;
    }

    std::vector<double> Column_A()
    {
        std::vector<double> a;
        for (void* r = First_SVA_Table_Row(table); r; r = Next_SVA_Table_Row(table)) a.push_back(((Row*)r)->a);
        return a;
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> n;
        for (void* r = First_SVA_Table_Row(table); r; r = Next_SVA_Table_Row(table)) n.push_back(((Row*)r)->name);
        return n;
    }

    // The list's links agree both ways.
    void Expect_Linked()
    {
        SVA_Table* t = SVA_Table_Record(table);
        ASSERT_NE(t, nullptr);
        int n = 0;
        const SVA_Table_Row* prev = nullptr;
        for (const SVA_Table_Row* r = t->row_head; r; prev = r, r = r->next, n++) EXPECT_EQ(r->prev, prev);
        EXPECT_EQ(t->row_tail, prev);
        EXPECT_EQ(n, t->row_count);
    }
};

std::string Click(int x, int y) { return "down " + std::to_string(x) + " " + std::to_string(y) + "\nup " +
                                         std::to_string(x) + " " + std::to_string(y) + "\n"; }

}   // namespace

// The table of three rows with every button and two column menus, compared
// with its reference picture (tests/lib/data/sva_table.png).
TEST_F(SvaTable, PageLooksLikeItsReference)
{
    Page("", {1.5, 2.25, -3.0});
    Expect_Screen_Is_Reference(dir, "sva_table.png");
}

// A delete button takes its row out; the neighbours, head and tail are
// linked anew. Cases: head, middle, tail of three rows, and the only row.
TEST_F(SvaTable, DeleteButtonRemovesItsRow)
{
    struct Case {
        std::vector<double> rows;
        int row;   // from 0
        std::vector<double> left;
    };
    const Case cases[] = {{{1, 2, 3}, 0, {2, 3}}, {{1, 2, 3}, 1, {1, 3}}, {{1, 2, 3}, 2, {1, 2}}, {{7}, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Page(Click(20, 60 + 22 * c.row), c.rows);
        EXPECT_EQ(Press_And_Edit(), SVA_TABLE_ROWS_CHANGED);
        EXPECT_EQ(Column_A(), c.left);
        EXPECT_EQ(Inquire_SVA_Table_Row_Count(table), (int)c.left.size());
        Expect_Linked();
        if (c.left.empty()) {
            EXPECT_EQ(SVA_Table_Record(table)->row_head, nullptr);
            EXPECT_EQ(SVA_Table_Record(table)->row_tail, nullptr);
        }
        EXPECT_EQ(SVA_Table_Record(table)->delete_hit, 0);
        TearDown();
        SetUp();
    }
}

// The duplicate button puts a copy of its row right after it (an own buffer);
// the append button puts a copy of the template at the end.
TEST_F(SvaTable, DuplicateAndAppendAddRows)
{
    Page(Click(40, 60 + 22) + Click(30, 50 + 22 * 4 + 10), {1, 2, 3});
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_ROWS_CHANGED);
    EXPECT_EQ(Column_A(), (std::vector<double>{1, 2, 2, 3}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"R1", "R2", "R2", "R3"}));
    void* second = First_SVA_Table_Row(table);
    second = Next_SVA_Table_Row(table);
    void* third = Next_SVA_Table_Row(table);
    EXPECT_NE(second, third);
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_ROWS_CHANGED);   // the append button below the fourth row
    EXPECT_EQ(Names(), (std::vector<std::string>{"R1", "R2", "R2", "R3", "neu"}));
    Expect_Linked();
}

// At the row limit the duplicate buttons are drawn disabled (no hot area: a
// click there changes nothing) and the append button is not drawn (a click
// where it would be hits nothing); after a delete both are back on the next
// draw.
TEST_F(SvaTable, RowLimitTakesTheButtonsAway)
{
    Page(Click(40, 60) + Click(30, 50 + 66 + 10) + Click(20, 60), {1, 2, 3}, 3);
    int off = Nearest_Color_Index(208, 208, 208), black = Nearest_Color_Index(0, 0, 0);
    EXPECT_GT(Count(32, 53, 50, 69, Rgb(off)), 0);       // the disabled duplicate image
    EXPECT_EQ(Count(14, 119, 49, 135, Rgb(black)), 0);   // no append button
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);      // the disabled duplicate button
    EXPECT_EQ(Inquire_SVA_Table_Row_Count(table), 3);
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);      // where the append button would be
    EXPECT_EQ(Inquire_SVA_Table_Row_Count(table), 3);
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_ROWS_CHANGED); // delete the first row
    EXPECT_EQ(Count(32, 53, 50, 69, Rgb(off)), 0);
    EXPECT_GT(Count(14, 97, 49, 113, Rgb(black)), 0);    // the append button below the two rows
}

// The light strips: the first row's starts 6 pixels above the table's top,
// the append row's is row height - 5 high.
TEST_F(SvaTable, StripsOfTheRowsAndTheAppendRow)
{
    Page("", {1});
    uint32_t light = Rgb(Nearest_Color_Index(232, 232, 232));
    EXPECT_EQ(Pixel(300, 50 - 6), light);
    EXPECT_NE(Pixel(300, 50 - 7), light);
    EXPECT_EQ(Pixel(300, 72 + 22 - 5), light);   // the append strip from 72
    EXPECT_NE(Pixel(300, 72 + 22 - 4), light);
}

// The column menu sorts by its column's value; only contents move, every
// buffer keeps its place. The keys: Home takes the first entry ("Spalte
// sortieren"), Enter opens its submenu on "aufsteigend", Down goes to
// "absteigend", Enter chooses.
TEST_F(SvaTable, ColumnMenuSortsTheRows)
{
    struct Case {
        const char* keys;
        std::vector<double> a;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"key Home\nkey Enter\nkey Enter\n", {1, 2, 3}, {"R2", "R3", "R1"}},
        {"key Home\nkey Enter\nkey Down\nkey Enter\n", {3, 2, 1}, {"R1", "R3", "R2"}},
        {"key Esc\n", {3, 1, 2}, {"R1", "R2", "R3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Page(Click(120, 30) + c.keys, {3, 1, 2});
        void* first = First_SVA_Table_Row(table);
        EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);
        EXPECT_EQ(Column_A(), c.a);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(First_SVA_Table_Row(table), first);
        EXPECT_EQ(SVA_Table_Record(table)->column_hit, 0);
        TearDown();
        SetUp();
    }
}

// The exchange sort of the list order: equal values are never exchanged with
// each other, but an exchange with a third row can change their order
// (2 A, 2 B, 1 ascending gives 1, 2 B, 2 A); a NaN never exchanges; an empty
// and a one-row table stay.
TEST_F(SvaTable, SortExchangesInListOrder)
{
    struct Case {
        std::vector<double> rows;
        int descending;
        std::vector<std::string> names;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {{2, 2, 1}, 0, {"R3", "R2", "R1"}},
        {{3, nan, 1}, 0, {"R3", "R2", "R1"}},   // 3 and 1 exchange around the NaN, which stays
        {{5}, 1, {"R1"}},
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        Page("", c.rows);
        SVA_Table* t = SVA_Table_Record(table);
        Sort_SVA_Table_Rows(t, t->column_head, c.descending);
        EXPECT_EQ(Names(), c.names);
        TearDown();
        SetUp();
    }
}

// The dialog "Tabellenspalte belegen" centred on the 400 x 300 screen: its
// box from (37, 31); radio button "Zeilenausschnitt" at (147, 98), first-row
// field from (127, 122), last-row field from (274, 122), start from
// (234, 164), increment from (234, 196), cancel at (56, 241), OK at (322, 241).
namespace {

std::string Field(int x, int y, const char* text)
{
    return Click(x + 20, y + 9) + "move " + std::to_string(x + 21) + " " + std::to_string(y + 9) + "\ntype " + text +
           "\nkey Enter\n";
}

}   // namespace

// The fill writes start + k * increment down the chosen rows; a first row
// above last moves last with it, a last row below first moves first.
TEST_F(SvaTable, FillDialogWritesASeries)
{
    struct Case {
        const char* what;
        std::string dialog;
        std::vector<double> a;
    };
    const std::string range = Click(150, 101);
    const std::string ok = Click(340, 253);
    const Case cases[] = {
        {"rows 2 to 3 from 10 by 5", range + Field(127, 122, "2") + Field(274, 122, "3") + Field(234, 164, "10") +
                                         Field(234, 196, "5") + ok,
         {1, 10, 15, 4, 5}},
        {"the whole column from 0.5 by 0.25", Field(234, 164, "0.5") + Field(234, 196, "0.25") + ok,
         {0.5, 0.75, 1.0, 1.25, 1.5}},
        {"a range from row 7 changes nothing", range + Field(127, 122, "7") + Field(234, 164, "10") + ok, {1, 2, 3, 4, 5}},
        {"first 4 above last 3 moves last to 4", range + Field(274, 122, "3") + Field(127, 122, "4") +
                                                     Field(234, 164, "9") + ok,
         {1, 2, 3, 9, 5}},
        {"last 5 below first 8 moves first to 5", range + Field(127, 122, "8") + Field(274, 122, "5") +
                                                      Field(234, 164, "9") + ok,
         {1, 2, 3, 4, 9}},
        {"cancel", Field(234, 164, "10") + Click(70, 253), {1, 2, 3, 4, 5}},
        // the window's close button after a change asks first: "n" keeps the
        // dialog with the start value 10, which OK then writes; "j" cancels
        {"close, no, OK", Field(234, 164, "10") + "close\nkey n\n" + ok, {10, 10, 10, 10, 10}},
        {"close, yes", Field(234, 164, "10") + "close\nkey j\n", {1, 2, 3, 4, 5}},
        // a close while the start value is still typed keeps it in the field
        // and asks the same
        {"close while typing, no, OK", Click(254, 173) + "move 255 173\ntype 10\nclose\nkey n\n" + ok,
         {10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page(Click(120, 30) + "key End\nkey Enter\n" + c.dialog, {1, 2, 3, 4, 5});
        EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);
        EXPECT_EQ(Column_A(), c.a);
        EXPECT_EQ(Prop_Sheet_Count(), 1);   // the dialog's sheet is gone
        TearDown();
        SetUp();
    }
}

// The column over b sorts only: its menu's "Spalte belegen" is disabled, so
// End and Enter choose nothing... End goes to the last enabled entry, which
// is "Spalte sortieren".
TEST_F(SvaTable, ColumnWithoutFillOffersOnlySorting)
{
    Page(Click(220, 30) + "key End\nkey Enter\nkey Enter\n", {3, 1, 2});
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);
    EXPECT_EQ(Column_A(), (std::vector<double>{1, 2, 3}));
}

// Up in a field ends it and continues the editing in the same column one row
// higher; Down in the last field of the list goes below the last row: into
// the append row, which holds no field there (answer 1), or, without the
// append button, out of the table (answer 0).
TEST_F(SvaTable, CursorKeysMoveTheEditingBetweenRows)
{
    // The engine's editor opens with the caret after the number: erase it
    // first. The table's simulated click on the field one row higher waits
    // for the button's release (the script's "up" there); the move after it
    // keeps the typing from being dropped as keys pending at the click.
    const std::string ERASE = "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";
    Page(Click(100, 60 + 22) + "move 101 82\n" + ERASE + "type 7\nkey Up\nup 90 57\nmove 91 57\n" + ERASE + "type 9\nkey Enter\nkey Esc\n",
         {1, 2, 3});
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);
    EXPECT_EQ(Column_A(), (std::vector<double>{9, 7, 3}));
    TearDown();
    SetUp();

    for (bool append : {true, false}) {
        SCOPED_TRACE(append);
        Page(Click(200, 60 + 44) + "move 201 104\n" + ERASE + "type 4\nkey Down\n", {1, 2, 3}, 0, append);
        EXPECT_EQ(Press_And_Edit(), append ? SVA_TABLE_HANDLED : SVA_TABLE_IDLE);
        SVA_Table* t = SVA_Table_Record(table);
        EXPECT_EQ(((Row*)t->row_tail->buffer)->b, 4.0);
        EXPECT_EQ(Inquire_SVA_Table_Row_Count(table), 3);
        TearDown();
        SetUp();
    }
}

// A press outside the table (its columns reach 25 pixels above its top)
// answers 0 and touches nothing.
TEST_F(SvaTable, PressOutsideTheTableAnswersNothing)
{
    Page(Click(200, 24) + Click(200, 26), {1});
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_IDLE);
    EXPECT_EQ(Press_And_Edit(), SVA_TABLE_HANDLED);   // inside the column head: no field, handled
}

// The 55 slots: the 56th definition fails; an undefined slot is given out
// again; slots outside 0 .. 54 and free slots are ignored.
TEST_F(SvaTable, SlotsAndTheirLimits)
{
    Open();
    for (int k = 0; k < SVA_MAX_TABLES; k++) ASSERT_EQ(Define_SVA_Table(0, 0, 0, 100, 20, 8, nullptr), k);
    EXPECT_EQ(Define_SVA_Table(0, 0, 0, 100, 20, 8, nullptr), -1);
    Undefine_SVA_Table(17);
    EXPECT_EQ(Define_SVA_Table(1, 0, 0, 100, 20, 8, nullptr), 17);
    double v = 1.0;
    for (int slot : {-1, 55, 1000}) {
        Append_SVA_Table_Row(slot, &v);
        EXPECT_EQ(Inquire_SVA_Table_Row_Count(slot), 0);
        EXPECT_EQ(First_SVA_Table_Row(slot), nullptr);
        EXPECT_EQ(Edit_SVA_Table(slot), 0);
    }
    Undefine_SVA_Tables_of_Area(0);
    EXPECT_NE(SVA_Table_Record(17), nullptr);   // drawn into area 1
    EXPECT_EQ(SVA_Table_Record(3), nullptr);
    Append_SVA_Table_Row(3, &v);
    EXPECT_EQ(Inquire_SVA_Table_Row_Count(3), 0);
}

// The row list: iteration, row numbers by buffer address (a foreign pointer
// is no row), clearing keeps the settings.
TEST_F(SvaTable, RowListAndIteration)
{
    Open();
    int t = Define_SVA_Table(0, 0, 0, 100, 20, (int)sizeof(double), nullptr);
    EXPECT_EQ(First_SVA_Table_Row(t), nullptr);
    EXPECT_EQ(Next_SVA_Table_Row(t), nullptr);
    for (double v : {4.0, 5.0, 6.0}) Append_SVA_Table_Row(t, &v);
    double* first = (double*)First_SVA_Table_Row(t);
    double* second = (double*)Next_SVA_Table_Row(t);
    double* third = (double*)Next_SVA_Table_Row(t);
    EXPECT_EQ(Next_SVA_Table_Row(t), nullptr);
    EXPECT_EQ(*first + *second + *third, 15.0);
    EXPECT_EQ(Inquire_SVA_Table_Row_Number(t, third), 3);
    double foreign = 5.0;
    EXPECT_EQ(Inquire_SVA_Table_Row_Number(t, &foreign), 0);
    Set_SVA_Table_Max_Rows(t, 9);
    Clear_SVA_Table_Rows(t);
    EXPECT_EQ(Inquire_SVA_Table_Row_Count(t), 0);
    EXPECT_EQ(SVA_Table_Record(t)->max_rows, 9);
}

// Columns: a null format is "%14.8f" (the fill dialog's start and increment
// fields are then 14 characters wide); the flags are masked; moving a table
// moves its column buttons by the same amounts and keeps its width.
TEST_F(SvaTable, ColumnsAndMovingTheTable)
{
    Open();
    int t = Define_SVA_Table(0, 40, 10, 310, 20, 16, nullptr);
    Add_Column_to_SVA_Table(t, 100, 20, 50, 7, nullptr, 8);
    Add_Column_to_SVA_Table(t, 200, 20, 50, 2, "%-40.3f and a format longer than its field", 0);
    const SVA_Table_Column* c = SVA_Table_Record(t)->column_head;
    EXPECT_STREQ(c->format, "%14.8f");
    char probe[64];
    EXPECT_EQ(snprintf(probe, sizeof probe, c->format, 1.0), 14);
    EXPECT_EQ(c->sort_flag, 1);
    EXPECT_EQ(c->fill_flag, 2);
    EXPECT_EQ(strlen(c->next->format), 35u);
    EXPECT_EQ(c->next->sort_flag, 0);
    Move_SVA_Table(t, 36, 20);   // by (+10, -4)
    const SVA_Table* r = SVA_Table_Record(t);
    EXPECT_EQ(r->left_x, 20);
    EXPECT_EQ(r->right_x, 320);
    EXPECT_EQ(r->top_y, 36);
    EXPECT_EQ(c->menu_x, 110);
    EXPECT_EQ(c->menu_y, 16);
    EXPECT_EQ(c->next->menu_x, 210);
}

// The table as a page runs it: an escape area over the view that reports
// moves, the sheet's editing, and the table's answer (2: draw it again). The
// pointer comes over the view (hover tracking), deletes the second row,
// appends one and the window is closed.
TEST_F(SvaTable, PageLoopDeletesAndAppends)
{
    enum { ESCAPE = 21, BREAK = 22 };
    Page("move 200 200\n" + Click(20, 82) + "move 200 200\n" + Click(30, 50 + 44 + 10) + "close\n", {1, 2, 3});
    Set_Windows_Break_Button(BREAK);
    int escape = Add_Escape_Area_to_PS(10, 10, 373, 290, 1, ESCAPE);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Activate_Prop_Sheet();
    int changed = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code != ESCAPE) {
            EXPECT_EQ(code, BREAK);
            break;
        }
        if (Edit_SVA_Table(table) == SVA_TABLE_ROWS_CHANGED) {
            changed++;
            Redraw();
        }
    }
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"R1", "R3", "neu"}));
}
