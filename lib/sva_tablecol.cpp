// sva_tablecol.cpp - the table slots, the columns of a table and the column
// menu with its sorting and filling.
//
// Sorting moves contents, never rows: every row node and buffer keeps its
// place and address, so pointers the caller holds into row buffers (fields
// of the view area) stay valid. The sort is the plain exchange sort of the
// list order: row i is compared with every later row j and the two buffers
// are exchanged when j's value belongs before i's. A comparison with a NaN is
// false both ways, so a NaN never moves a row.
#include "lib/sva_tablecol.h"

#include "lib/sva_area.h"
#include "platform/qeltwin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps the fixed array of table records that lib/sva_table.cpp works on through the slot
// functions, and does everything a table column needs. Columns form a singly linked list per
// table; each names a double inside the row buffers by its byte offset, which both sorting and
// filling use. A click on a column's button leads to Run_SVA_Table_Column_Menu, which puts the
// table and column into two statics, runs the menu and clears them again. The menu's callbacks
// find their work only through those statics, so they do nothing outside a menu run.
static SVA_Table s_tables[SVA_MAX_TABLES];

// The table and column the column menu works on; set only while it runs.
static SVA_Table* s_current_table = nullptr;
static SVA_Table_Column* s_current_column = nullptr;

// The centre of the fill dialog, remembered between openings (-1: not yet opened).
static int s_fill_x = -1, s_fill_y = -1;

static const char* const DEFAULT_FORMAT = "%14.8f";

// Answers a record whether or not it is in use, which Define_SVA_Table needs to find a free one.
// Null only for a slot out of range.
SVA_Table* SVA_Table_Slot(int slot)
{
    if (slot < 0 || slot >= SVA_MAX_TABLES) return nullptr;
    return &s_tables[slot];
}

// The lookup for operations on a defined table: a free slot gives null just like one out of range.
SVA_Table* SVA_Table_Record(int slot)
{
    SVA_Table* t = SVA_Table_Slot(slot);
    return t && t->in_use ? t : nullptr;
}

// Frees the column nodes and empties the list, leaving the table usable. The pending column_hit is
// cleared too, since it is a position in the list that is now gone.
void Free_SVA_Table_Columns(SVA_Table* table)
{
    SVA_Table_Column* c = table->column_head;
    while (c) {
        // Read before the free, because the node can't be touched afterwards.
        SVA_Table_Column* next = c->next;
        free(c);
        c = next;
    }
    table->column_head = table->column_tail = nullptr;
    table->column_hit = 0;
}

// Appends at the tail, so the order of the calls gives the column numbers from 1 that the menu
// buttons report. value_offset isn't checked here: a whole double must fit between it and the
// row's end, or sorting and filling reach outside the buffer.
void Add_Column_to_SVA_Table(int slot, int menu_x, int menu_y, int width, int flags, const char* format,
                             int value_offset)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    SVA_Table_Column* c = (SVA_Table_Column*)calloc(1, sizeof(SVA_Table_Column));
    if (!c) return;
    snprintf(c->format, sizeof c->format, "%s", format ? format : DEFAULT_FORMAT);
    c->menu_x = menu_x;
    c->menu_y = menu_y;
    c->width = width;
    c->value_offset = value_offset;
    // The two bits are kept as masked: flags 3 gives sort_flag 1 and fill_flag 2, flags 1 gives 1
    // and 0.
    c->sort_flag = flags & 1;
    c->fill_flag = flags & 2;
    if (t->column_tail) t->column_tail->next = c;
    else t->column_head = c;
    t->column_tail = c;
}

void Move_SVA_Table(int slot, int new_top_y, int new_left_x)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    // Both distances must be taken before the old position is overwritten. Moving left_x from 20
    // to 50 gives dx 30, so a right_x of 420 becomes 450 and the width stays. Only the record
    // changes; items already added to the view area keep their place until the table is drawn
    // again.
    int dx = new_left_x - t->left_x, dy = new_top_y - t->top_y;
    t->top_y = new_top_y;
    t->left_x = new_left_x;
    t->right_x += dx;
    for (SVA_Table_Column* c = t->column_head; c; c = c->next) {
        c->menu_x += dx;
        c->menu_y += dy;
    }
}

// --- sorting ----------------------------------------------------------------------

static double _Value(const SVA_Table_Row* row, const SVA_Table_Column* column)
{
    double v = 0.0;
    // Copied bytewise because the offset need not be aligned for a double.
    memcpy(&v, (const char*)row->buffer + column->value_offset, sizeof v);
    return v;
}

void Sort_SVA_Table_Rows(SVA_Table* table, const SVA_Table_Column* column, int descending)
{
    if (!table || !column || table->row_size <= 0) return;
    void* scratch = malloc((size_t)table->row_size);
    // Without the one-row scratch buffer the rows simply stay in their old order.
    if (!scratch) return;
    size_t size = (size_t)table->row_size;
    for (SVA_Table_Row* i = table->row_head; i; i = i->next)
        for (SVA_Table_Row* j = i->next; j; j = j->next) {
            // i's value is read anew for each j, since an exchange may just have replaced it.
            // Ascending 3, 1, 2 becomes 1, 3, 2 in the first pass and 1, 2, 3 in the second.
            double vi = _Value(i, column), vj = _Value(j, column);
            // Equal values aren't exchanged, yet their order can still change: 2a, 2b, 1 ends as
            // 1, 2b, 2a.
            if (descending ? vj > vi : vj < vi) {
                memcpy(scratch, i->buffer, size);
                memcpy(i->buffer, j->buffer, size);
                memcpy(j->buffer, scratch, size);
            }
        }
    free(scratch);
}

void Sort_SVA_Table_Column_Ascending(int, int) { Sort_SVA_Table_Rows(s_current_table, s_current_column, 0); }

void Sort_SVA_Table_Column_Descending(int, int) { Sort_SVA_Table_Rows(s_current_table, s_current_column, 1); }

// --- filling ----------------------------------------------------------------------

void Fill_SVA_Table_Rows(SVA_Table* table, const SVA_Table_Column* column, int whole, double first,
                         double last, double start, double increment)
{
    if (!table || !column) return;
    int number = 1, k = 0;
    for (SVA_Table_Row* r = table->row_head; r; r = r->next, number++) {
        // Row numbers count from 1 and both limits are included, while k counts only the rows
        // filled. With first 3, last 5, start 10 and increment 2, rows 3, 4 and 5 get 10, 12 and
        // 14. A last beyond the table just ends with the list.
        if (!whole) {
            if (number < first) continue;
            if (number > last) break;
        }
        // each value from its index, not accumulated, so no rounding drift down the column
        double v = start + (double)k * increment;
        memcpy((char*)r->buffer + column->value_offset, &v, sizeof v);
        k++;
    }
}

// Element codes of the fill dialog.
enum { FILL_OK = 1, FILL_BREAK = 2, FILL_RANGE = 3, FILL_FIRST = 4, FILL_LAST = 5, FILL_CLOSE = 6 };
// Half the dialog's size.
static const int FILL_HALF_W = 163, FILL_HALF_H = 119;

void Fill_SVA_Table_Column(int, int)
{
    SVA_Table* table = s_current_table;
    SVA_Table_Column* column = s_current_column;
    if (!table || !column) return;
    if (s_fill_x < 0) {
        s_fill_x = NPIXEL_X / 2;
        s_fill_y = NPIXEL_Y / 2;
    }
    int left = s_fill_x - FILL_HALF_W, top = s_fill_y - FILL_HALF_H;
    int right = s_fill_x + FILL_HALF_W, bottom = s_fill_y + FILL_HALF_H;
    // The frame may come back changed; the remembered centre then follows it.
    if (Check_Prop_Sheet_Frames(&left, &top, &right, &bottom)) {
        s_fill_x = left + FILL_HALF_W;
        s_fill_y = top + FILL_HALF_H;
    }
    int buffer = pxBuff(-1);
    Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Tabellenspalte belegen", 11, 1);
    int choice = 1;
    double first = 1.0, last = 1000.0, start = 1.0, increment = 0.0;
    char probe[128];
    // Formatting 1.0 measures the width of the value fields: "%14.8f" gives 14. Only the length is
    // used, so a text cut off in probe does no harm.
    int w = snprintf(probe, sizeof probe, column->format, 1.0);
    if (w < 1) w = 1;
    Draw_Funny_Text_to_PS(left + 21, top + 60, "anwenden auf", 0x1000, 2);
    int whole_button = Add_Alternativ_Button_to_PS(left + 110, top + 50, 1, FILL_RANGE, 1, 1, nullptr,
                                                   RADIO_BUTTON_LAYOUT, &choice);
    int range_button = Add_Alternativ_Button_to_PS(left + 110, top + 67, 1, FILL_RANGE, 2, 1, nullptr,
                                                   RADIO_BUTTON_LAYOUT, &choice);
    Add_Aligned_Connected_Text_to_Button_of_PS(range_button, left + 128, top + 78, "Zeilenausschnitt", 0x1000, 0,
                                               BLACK_CI, BLACK_CI, 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(whole_button, left + 128, top + 61, "gesamte Spalte", 0x1000, 0,
                                               BLACK_CI, BLACK_CI, 0);
    Draw_Funny_Text_to_PS(left + 21, top + 104, "erste Zeile", 0x1000, 2);
    Draw_Funny_Text_to_PS(left + 168, top + 104, "letzte Zeile", 0x1000, 2);
    // Both limits start with activity -1 because choice starts at 1, the whole column.
    int first_field = Add_Float_to_PS(left + 90, top + 91, 5, "%5.0f", -1, FILL_FIRST, &first);
    int last_field = Add_Float_to_PS(left + 237, top + 91, 5, "%5.0f", -1, FILL_LAST, &last);
    Draw_Funny_Text_to_PS(left + 21, top + 141, "Startwert", 0x1000, 2);
    Draw_Funny_Text_to_PS(left + 22, top + 153, "(für erste Zeile)", 0x1002, 2);
    Add_Float_to_PS(left + 197, top + 133, w, column->format, 1, 0, &start);
    Draw_Funny_Text_to_PS(left + 21, top + 173, "Inkrement", 0x1000, 2);
    Draw_Funny_Text_to_PS(left + 22, top + 185, "(Zuwachs für jede weitere Zeile)", 0x1002, 2);
    Add_Float_to_PS(left + 197, top + 165, w, column->format, 1, 0, &increment);
    Add_Single_Button_to_PS(left + 19, top + 210, 1, FILL_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(left + 152, top + 210, 1, 0, nullptr, "");
    Add_Single_Button_to_PS(left + 285, top + 210, 1, FILL_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(left + 27, top + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Set_Windows_Break_Button(FILL_CLOSE);   // the close button and Esc: asked first when changed
    Activate_Prop_Sheet();
    pxBuff(buffer);
    int ddx = 0, ddy = 0;
    Prop_Sheet_Displacement(&ddx, &ddy);
    // Snapshot for the close button, compared bytewise with the later values, so both arrays must
    // list them in the same order.
    const double shown[5] = {(double)choice, first, last, start, increment};
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == FILL_CLOSE) {
            const double now[5] = {(double)choice, first, last, start, increment};
            if (memcmp(shown, now, sizeof now) != 0 && !Ask_Drop_Edits("Tabellenspalte belegen")) continue;
            code = FILL_BREAK;
        }
        if (code == FILL_RANGE) {
            Change_Activity_PS(first_field, choice == 2 ? 1 : -1);
            Change_Activity_PS(last_field, choice == 2 ? 1 : -1);
            // Continues as if the first row had been edited, so the limits are put in order at
            // once.
            code = FILL_FIRST;
        }
        // The limit edited last wins and pulls the other along: with last 10, a first of 20 raises
        // last to 20; with first 10, a last of 5 lowers first to 5.
        if (code == FILL_FIRST && first > last) {
            last = first;
            Change_Activity_PS(last_field, 1);
        } else if (code == FILL_LAST && first > last) {
            first = last;
            Change_Activity_PS(first_field, 1);
        } else if (code == FILL_OK || code == FILL_BREAK) {
            Prop_Sheet_Displacement(&ddx, &ddy);
            // The distance the dialog was moved is added on OK and on break alike, so it reopens
            // where it was left.
            s_fill_x += ddx;
            s_fill_y += ddy;
            // The sheet was given the addresses of this function's locals, so it must be gone
            // before the return.
            Undefine_Prop_Sheet();
            if (code == FILL_OK) Fill_SVA_Table_Rows(table, column, choice != 2, first, last, start, increment);
            return;
        }
    }
}

// --- the column menu ----------------------------------------------------------------

static QUB_Menu_Entry s_sort_entries[2] = {
    {"aufsteigend", 1, nullptr, " ", 0, Sort_SVA_Table_Column_Ascending},
    {"absteigend", 1, nullptr, " ", 0, Sort_SVA_Table_Column_Descending},
};
static const QUB_Menu SORT_MENU = {2, 11, {0, 0, 0}, s_sort_entries};
// Not const: the states are set from the column's flags before each run.
static QUB_Menu_Entry s_column_entries[2] = {
    {"Spalte sortieren", 0, &SORT_MENU, " ", 0, nullptr},
    {"Spalte belegen", 0, nullptr, " ", 0, Fill_SVA_Table_Column},
};
static const QUB_Menu COLUMN_MENU = {2, 16, {0, 0, 0}, s_column_entries};

int Run_SVA_Table_Column_Menu(SVA_Table* table, SVA_Table_Column* column)
{
    s_current_table = table;
    s_current_column = column;
    s_column_entries[0].state = column->sort_flag;
    s_column_entries[1].state = column->fill_flag;
    Menue_Manager(&COLUMN_MENU);
    // From here on the callbacks find no table and return at once, so no pointer to a column freed
    // later is kept.
    s_current_table = nullptr;
    s_current_column = nullptr;
    Activate_Scrollable_View_Area(table->area);
    return 1;
}
