// sva_table.cpp - the editable table: slots, rows, drawing and the mouse.
//
// The row limit is enforced through drawing alone: at the limit the duplicate
// buttons are drawn without their hot areas and the append button is not
// drawn, so no click can ask for a row beyond it.
//
// The buttons report through hot areas of the view area, which store an int
// into an int target: a row is named by its key (a serial number of the
// table that a deleted row takes with it), a column by its number from 1.
// A click that reaches a row deleted in the meantime finds no row and does
// nothing.
#include "lib/sva_table.h"

#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_hover.h"
#include "lib/sva_items.h"
#include "platform/qeltwin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The code of the append button's hot area (any non-zero value).
static const int APPEND_CODE = 1;
// The hand over the buttons.
static const int BUTTON_CURSOR = 18;
// Font of the buttons' tooltips.
static const int TOOLTIP_FONT = 0x41006;
// Key codes that continue the editing one row higher or lower.
static const int KEY_UP = 328, KEY_DOWN = 336;
// With columns the table reaches this much above its top y (their menu buttons).
static const int COLUMN_HEAD = 25;

// --- the five button images -------------------------------------------------------
//
// Each picture is drawn as text: a digit is the palette entry (the plane) of
// the pixel, '.' is no pixel. The planes are cut from it when the palettes
// are filled.

static const char* const DELETE_ART[] = {
    "....00000....",
    "...0.....0...",
    "0000000000000",
    "0444444444440",
    "0000000000000",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    ".02232323220.",
    "..022222220..",
    "...0000000...",
};
static const char* const DUPLICATE_ART[] = {
    "00000000000000000",
    "01111111111111110",
    "01333333333333310",
    "00000000000000000",
    ".44444.22222.....",
    "......22222......",
    "......22222......",
    "...22222222222...",
    "....222222222....",
    ".....2222222.....",
    "......22222......",
    ".......222.......",
    "00000000000000000",
    "01111111111111110",
    "01555555555555510",
    "00000000000000000",
};
// The same picture in greys: frame 4, faces 1, fillings 0, arrow 3.
static const char* const DUPLICATE_OFF_ART[] = {
    "44444444444444444",
    "41111111111111114",
    "41000000000000014",
    "44444444444444444",
    "......33333......",
    "......33333......",
    "......33333......",
    "...33333333333...",
    "....333333333....",
    ".....3333333.....",
    "......33333......",
    ".......333.......",
    "44444444444444444",
    "41111111111111114",
    "41000000000000014",
    "44444444444444444",
};
static const char* const APPEND_ART[] = {
    "...................................",
    "...................................",
    "00000000000000000000000000.........",
    "01111111111111111111111110.........",
    "01111111111111111111111110....0....",
    "01111111111122111111111110...00....",
    "01111111111122111111111110..000....",
    "01111111112222221111111110.00000000",
    "01111111112222221111111110.00000000",
    "01111111111122111111111110..000....",
    "01111111111122111111111110...00....",
    "01111111111111111111111110....0....",
    "01111111111111111111111110.........",
    "00000000000000000000000000.........",
    "...................................",
    "...................................",
};
static const char* const COLUMN_ART[] = {
    "...........................",
    "...........3333333333333333",
    "...........3222222222222223",
    "...........3222222222222223",
    "...........3222222222222223",
    "...........3655545555455553",
    "000000000..3611141111411113",
    ".0000000...3444444444444443",
    "..00000....3611141111411113",
    "...000.....3655545555455553",
    "....0......3444444444444443",
    "...........3655545555455553",
    "...........3611141111411113",
    "...........3611141111411113",
    "...........3333333333333333",
    "...........................",
};

enum { IMAGE_HEIGHT = 16, IMAGE_MAX_PLANES = 7, IMAGE_MAX_BYTES = 5 };

// One built-in image with its palette. lookup 0 takes the palette through
// Nearest_Color_Index, 1 through Nearest_RGB_Color.
struct Table_Image {
    const char* const* art;
    int width;
    int plane_count;
    int rgb[IMAGE_MAX_PLANES][3];
    int lookup;
    int filled;
    int palette[IMAGE_MAX_PLANES];
    unsigned char bits[IMAGE_MAX_PLANES][IMAGE_HEIGHT * IMAGE_MAX_BYTES];
    TreeView_Plane plane[IMAGE_MAX_PLANES];
    const TreeView_Plane* planes[IMAGE_MAX_PLANES];
    TreeView_Image image;
};

enum { IMAGE_DELETE, IMAGE_DUPLICATE, IMAGE_DUPLICATE_OFF, IMAGE_APPEND, IMAGE_COLUMN, IMAGE_COUNT };

static Table_Image s_images[IMAGE_COUNT] = {
    {DELETE_ART, 13, 5, {{0, 0, 0}, {255, 255, 255}, {255, 255, 0}, {239, 195, 0}, {224, 160, 64}}, 0, 0, {}, {}, {}, {}, {}},
    {DUPLICATE_ART, 17, 6, {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {255, 138, 138}, {187, 187, 187}, {255, 0, 0}}, 1, 0,
     {}, {}, {}, {}, {}},
    {DUPLICATE_OFF_ART, 17, 5, {{208, 208, 208}, {240, 240, 240}, {64, 160, 192}, {128, 192, 192}, {176, 176, 176}}, 0, 0,
     {}, {}, {}, {}, {}},
    {APPEND_ART, 35, 3, {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}}, 0, 0, {}, {}, {}, {}, {}},
    {COLUMN_ART, 27, 7,
     {{0, 0, 0}, {255, 255, 255}, {0, 0, 255}, {0, 128, 128}, {128, 128, 128}, {200, 200, 170}, {0, 160, 192}}, 0, 0,
     {}, {}, {}, {}, {}},
};

// Cuts the planes from the picture (once; the bits never change).
static void _Cut_Planes(Table_Image* m)
{
    int bytes = (m->width + 7) / 8;
    memset(m->bits, 0, sizeof m->bits);
    for (int y = 0; y < IMAGE_HEIGHT; y++)
        for (int x = 0; x < m->width; x++) {
            char c = m->art[y][x];
            if (c < '0' || c >= '0' + m->plane_count) continue;
            m->bits[c - '0'][y * bytes + x / 8] |= (unsigned char)(0x80 >> (x % 8));
        }
    for (int k = 0; k < m->plane_count; k++) {
        m->plane[k] = TreeView_Plane{m->width, IMAGE_HEIGHT, bytes, m->bits[k], 0};
        m->planes[k] = &m->plane[k];
    }
    m->image = TreeView_Image{m->plane_count, m->palette, 0, m->planes};
}

// Whether the palette still holds the image's colours. The screen's palette
// starts afresh with each graphics mode; in the program there is one, but a
// table defined under a later graphics mode (a test's) must not draw in the
// colours of a palette that is gone.
static bool _Palette_Holds(const Table_Image* m)
{
    for (int k = 0; k < m->plane_count; k++)
        if (!QUBColor_Holds(m->palette[k], m->rgb[k][0], m->rgb[k][1], m->rgb[k][2])) return false;
    return true;
}

// The fill operation of one palette: nothing once it is filled.
static void _Fill_Palette(Table_Image* m)
{
    if (m->filled && _Palette_Holds(m)) return;
    if (!m->image.planes) _Cut_Planes(m);
    for (int k = 0; k < m->plane_count; k++)
        m->palette[k] = m->lookup ? Nearest_RGB_Color(m->rgb[k][0], m->rgb[k][1], m->rgb[k][2])
                                  : Nearest_Color_Index(m->rgb[k][0], m->rgb[k][1], m->rgb[k][2]);
    m->filled = 1;
}

// --- rows -------------------------------------------------------------------------

// A detached row holding a copy of size bytes of data; null when memory runs out.
static SVA_Table_Row* _New_Row(SVA_Table* t, const void* data)
{
    SVA_Table_Row* r = (SVA_Table_Row*)calloc(1, sizeof(SVA_Table_Row));
    if (!r) return nullptr;
    r->buffer = malloc(t->row_size > 0 ? (size_t)t->row_size : 1);
    if (!r->buffer) {
        free(r);
        return nullptr;
    }
    if (data && t->row_size > 0) memcpy(r->buffer, data, (size_t)t->row_size);
    else memset(r->buffer, 0, t->row_size > 0 ? (size_t)t->row_size : 1);
    r->key = ++t->last_key;
    return r;
}

static void _Free_Row(SVA_Table_Row* r)
{
    if (!r) return;
    free(r->buffer);
    free(r);
}

// Links the row in after the row given (null: at the head).
static void _Link_After(SVA_Table* t, SVA_Table_Row* after, SVA_Table_Row* r)
{
    r->prev = after;
    r->next = after ? after->next : t->row_head;
    if (r->next) r->next->prev = r;
    else t->row_tail = r;
    if (after) after->next = r;
    else t->row_head = r;
    t->row_count++;
}

static void _Unlink(SVA_Table* t, SVA_Table_Row* r)
{
    if (r->prev) r->prev->next = r->next;
    else t->row_head = r->next;
    if (r->next) r->next->prev = r->prev;
    else t->row_tail = r->prev;
    t->row_count--;
    if (t->cursor == r) t->cursor = nullptr;
    _Free_Row(r);
}

static SVA_Table_Row* _Row_Of_Key(const SVA_Table* t, int key)
{
    for (SVA_Table_Row* r = t->row_head; r; r = r->next)
        if (r->key == key) return r;
    return nullptr;
}

static SVA_Table_Column* _Column_Of_Number(const SVA_Table* t, int number)
{
    int k = 1;
    for (SVA_Table_Column* c = t->column_head; c; c = c->next, k++)
        if (k == number) return c;
    return nullptr;
}

// --- slots ------------------------------------------------------------------------

int Define_SVA_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                     SVA_Table_Cell_Function cell_function)
{
    for (int k = 0; k < IMAGE_COUNT; k++) _Fill_Palette(&s_images[k]);
    for (int slot = 0; slot < SVA_MAX_TABLES; slot++) {
        SVA_Table* t = SVA_Table_Slot(slot);
        if (t->in_use) continue;
        *t = SVA_Table{};
        t->in_use = 1;
        t->area = area;
        t->top_y = top_y;
        t->left_x = left_x;
        t->right_x = right_x;
        t->row_height = row_height;
        t->row_size = row_size;
        t->cell_function = cell_function;
        return slot;
    }
    QUBReport("Tabelle nicht angelegt: alle %d Tabellenplätze sind belegt", SVA_MAX_TABLES);
    return -1;
}

void Set_SVA_Table_Row_Feature(int slot, int feature, int dx, int dy)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    switch (feature) {
    case SVA_TABLE_DELETE: t->delete_on = 1; t->delete_dx = dx; t->delete_dy = dy; break;
    case SVA_TABLE_DUPLICATE: t->duplicate_on = 1; t->duplicate_dx = dx; t->duplicate_dy = dy; break;
    case SVA_TABLE_APPEND: t->append_on = 1; t->append_dx = dx; t->append_dy = dy; break;
    case SVA_TABLE_NUMBERS: t->numbers_on = 1; t->numbers_dx = dx; t->numbers_dy = dy; break;
    default: break;
    }
}

void Set_SVA_Table_Template_Row(int slot, const void* row)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    if (!t->template_row) {
        t->template_row = _New_Row(t, row);
        return;
    }
    if (row && t->row_size > 0) memcpy(t->template_row->buffer, row, (size_t)t->row_size);
}

void Set_SVA_Table_Max_Rows(int slot, int n)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (t) t->max_rows = n;
}

void Append_SVA_Table_Row(int slot, const void* row)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    SVA_Table_Row* r = _New_Row(t, row);
    if (r) _Link_After(t, t->row_tail, r);
}

void* First_SVA_Table_Row(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return nullptr;
    t->cursor = t->row_head;
    return t->cursor ? t->cursor->buffer : nullptr;
}

void* Next_SVA_Table_Row(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t || !t->cursor) return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->buffer : nullptr;
}

int Inquire_SVA_Table_Row_Count(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    return t ? t->row_count : 0;
}

int Inquire_SVA_Table_Row_Number(int slot, const void* buffer)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t || !buffer) return 0;
    int k = 1;
    for (SVA_Table_Row* r = t->row_head; r; r = r->next, k++)
        if (r->buffer == buffer) return k;
    return 0;
}

void Clear_SVA_Table_Rows(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    SVA_Table_Row* r = t->row_head;
    while (r) {
        SVA_Table_Row* next = r->next;
        _Free_Row(r);
        r = next;
    }
    t->row_head = t->row_tail = t->cursor = nullptr;
    t->row_count = 0;
    t->delete_hit = t->duplicate_hit = 0;
}

void Undefine_SVA_Table(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    Clear_SVA_Table_Rows(slot);
    _Free_Row(t->template_row);
    Free_SVA_Table_Columns(t);
    *t = SVA_Table{};
}

void Undefine_SVA_Tables_of_Area(int area)
{
    for (int slot = 0; slot < SVA_MAX_TABLES; slot++) {
        SVA_Table* t = SVA_Table_Record(slot);
        if (t && t->area == area) Undefine_SVA_Table(slot);
    }
}

// --- drawing ----------------------------------------------------------------------

// An image button with its hot area, hand cursor and tooltip (null: none).
static void _Button(SVA_Table* t, int image, int x0, int y0, int x1, int y1, int code, int* target,
                    const char* tooltip)
{
    Add_TreeViewImage_to_SVA(t->area, &s_images[image].image, x0, y0, x1, y1, -1);
    Add_Hot_Area_to_SVA(t->area, x0, y0, x1, y1, code, target);
    Set_SVA_Hot_Area_Cursor(t->area, BUTTON_CURSOR);
    if (tooltip) Set_SVA_Hot_Area_Tooltip(t->area, tooltip, TOOLTIP_FONT, BLACK_CI, 0);
}

void Draw_SVA_Table(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return;
    int grey = Nearest_Color_Index(130, 130, 130), light = Nearest_Color_Index(232, 232, 232);
    bool at_limit = t->max_rows != 0 && t->row_count >= t->max_rows;
    int y = t->top_y, k = 1;
    for (SVA_Table_Row* r = t->row_head; r; r = r->next, y += t->row_height, k++) {
        // a light strip per row; the first one reaches 6 pixels higher
        Add_Box_to_SVA(t->area, t->left_x, r == t->row_head ? y - 6 : y, t->right_x, y + t->row_height, light);
        if (t->cell_function) t->cell_function(1, t->area, t->left_x, y, r->buffer);
        if (t->delete_on) {
            int x0 = t->left_x + t->delete_dx, y0 = y + t->delete_dy;
            _Button(t, IMAGE_DELETE, x0, y0, x0 + 14, y0 + 16, r->key, &t->delete_hit, "Zeile löschen");
        }
        if (t->duplicate_on) {
            int x0 = t->left_x + t->duplicate_dx, y0 = y + t->duplicate_dy;
            if (at_limit)
                Add_TreeViewImage_to_SVA(t->area, &s_images[IMAGE_DUPLICATE_OFF].image, x0, y0, x0 + 18, y0 + 16, -1);
            else
                _Button(t, IMAGE_DUPLICATE, x0, y0, x0 + 18, y0 + 16, r->key, &t->duplicate_hit, "Zeile duplizieren");
        }
        if (t->numbers_on) {
            char number[16];
            snprintf(number, sizeof number, "%d:", k);
            Add_Text_to_SVA(t->area, t->left_x + t->numbers_dx, y + t->numbers_dy, number, 0x1000, grey, 1);
        }
    }
    if (t->append_on && !at_limit) {
        Add_Box_to_SVA(t->area, t->left_x, y, t->right_x, y + t->row_height - 5, light);
        int x0 = t->left_x + t->append_dx, y0 = y + t->append_dy;
        _Button(t, IMAGE_APPEND, x0, y0, x0 + 35, y0 + 16, APPEND_CODE, &t->append_hit, "neue Zeile anfügen");
    }
    int number = 1;
    for (SVA_Table_Column* c = t->column_head; c; c = c->next, number++)
        _Button(t, IMAGE_COLUMN, c->menu_x - 14, c->menu_y - 8, c->menu_x + 14, c->menu_y + 8, number,
                &t->column_hit, nullptr);
}

// --- the mouse --------------------------------------------------------------------

static void _Wait_Release(void)
{
    while (M_LEFT)
        if (!Get_Mouse_Event()) break;   // nothing more can come
}

// A new row with a copy of the source's buffer after the row given.
static void _Insert_Copy(SVA_Table* t, SVA_Table_Row* after, const SVA_Table_Row* source)
{
    if (!source) return;
    SVA_Table_Row* r = _New_Row(t, source->buffer);
    if (r) _Link_After(t, after, r);
}

int Edit_SVA_Table(int slot)
{
    SVA_Table* t = SVA_Table_Record(slot);
    if (!t) return SVA_TABLE_IDLE;
    if (!M_LEFT) {
        Track_SVA_Hover(t->area);
        if (!M_LEFT) return SVA_TABLE_IDLE;
    }
    int vw = 0, vh = 0;
    Inquire_SVA_View_Size(t->area, &vw, &vh);
    while (M_LEFT) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Inquire_SVA_Screen_Origin(t->area, &ox, &oy);
        Inquire_SVA_Scroll_Position(t->area, &sx, &sy);
        int left = t->left_x + ox - sx, right = t->right_x + ox - sx;
        int top = t->top_y + oy - sy - (t->column_head ? COLUMN_HEAD : 0);
        int bottom = t->top_y + oy - sy + (t->row_count + (t->append_on ? 1 : 0)) * t->row_height;
        if (M_XPOS < left || M_XPOS > right || M_YPOS < top || M_YPOS > bottom) return SVA_TABLE_IDLE;
        LAST_SHEET_EDIT_KEY = 0;
        if (Edit_Scrollable_View_Area(t->area) == 0) {
            _Wait_Release();
            return SVA_TABLE_HANDLED;
        }
        if (t->delete_on && t->delete_hit) {
            SVA_Table_Row* r = _Row_Of_Key(t, t->delete_hit);
            t->delete_hit = 0;
            if (r) _Unlink(t, r);
            return SVA_TABLE_ROWS_CHANGED;
        }
        if (t->duplicate_on && t->duplicate_hit) {
            SVA_Table_Row* r = _Row_Of_Key(t, t->duplicate_hit);
            t->duplicate_hit = 0;
            _Insert_Copy(t, r, r);
            return SVA_TABLE_ROWS_CHANGED;
        }
        if (t->append_on && t->append_hit) {
            t->append_hit = 0;
            _Insert_Copy(t, t->row_tail, t->template_row);
            return SVA_TABLE_ROWS_CHANGED;
        }
        if (t->column_head && t->column_hit) {
            SVA_Table_Column* c = _Column_Of_Number(t, t->column_hit);
            if (c) Run_SVA_Table_Column_Menu(t, c);
            t->column_hit = 0;
            Activate_Scrollable_View_Area(t->area);
            return SVA_TABLE_HANDLED;
        }
        int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        if (key == KEY_UP) {
            M_LEFT = 1;
            M_YPOS -= t->row_height;
            if (M_YPOS <= oy + 9 && sy > 0) {
                int dx = 0, dy = -t->row_height;
                Scroll_SVA_by(t->area, &dx, &dy);
                M_YPOS -= dy;
                Activate_Scrollable_View_Area(t->area);
            }
        } else if (key == KEY_DOWN) {
            M_LEFT = 1;
            M_YPOS += t->row_height;
            if (M_YPOS > oy + vh - t->row_height + 10) {
                int dx = 0, dy = t->row_height;
                Scroll_SVA_by(t->area, &dx, &dy);
                M_YPOS -= dy;
                Activate_Scrollable_View_Area(t->area);
            }
        } else {
            return SVA_TABLE_HANDLED;
        }
    }
    return SVA_TABLE_IDLE;
}
