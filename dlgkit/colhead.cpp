// colhead.cpp - column headers and the hint re-activation panel of the kit.
#include "dlgkit/colhead.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dlgkit/kit_elements.h"
#include "dlgkit/kit_fields.h"
#include "dlgkit/msgbox.h"
#include "ktools/ktools_text.h"
#include "lib/counted_alloc.h"
#include "lib/sva_items.h"
#include "platform/qeltwin.h"

static_assert(sizeof(Column_Header) == 200, "a column header is 200 bytes");

enum { HINT_COUNT = 4, COLUMN_STEP = 68, LEGEND_STEP = 18 };

static const char* const HINT_BUTTON = "but_hinweise_reaktivieren.bmp";

// The kit ints of these elements: what enables the header row, the header
// set, the legend and the hint panel; the panel's request and a never-enabled
// int for its button while no hint is switched off.
static int s_header_row_enabled = 1;
static int s_header_set_enabled = 1;
static int s_legend_enabled = 1;
static int s_hint_panel_enabled = 1;
static int s_hint_request = 0;
static int s_never_enabled = 0;
static std::string s_hint_button_path;

// Half of a length, halves rounded away from zero.
static int _Half(int length) { return (int)std::lround(length / 2.0); }

static void _Default_Header(Column_Header* h, int i)
{
    memset(h, 0, sizeof *h);
    Copy_Bounded(h->title, "Welcher Faktor ?", sizeof h->title);
    Copy_Bounded(h->symbol, "???", sizeof h->symbol);
    Copy_Bounded(h->unit, "???", sizeof h->unit);
    h->x = COLUMN_STEP * i;
    h->tag = 6;
    h->width = 63;
    h->gap = 5;
}

// The array resized to n headers; the new ones take the defaults.
static Column_Header* _Resize_Headers(Column_Header* array, int old_n, int n)
{
    if (n <= 0) {
        if (array) Counted_Free((void**)&array);
        return nullptr;
    }
    Column_Header* a = (Column_Header*)Counted_Realloc(array, n * (int)sizeof(Column_Header), 0);
    for (int i = old_n < 0 ? 0 : old_n; i < n; i++) _Default_Header(&a[i], i);
    return a;
}

static void _Set_Defaults(Column_Header_Set* set)
{
    set->first = 0;
    set->x_offset = 0;
    const int layout[5] = {0, 1, 1, 0, 0};
    memcpy(set->layout, layout, sizeof layout);
    set->count = 0;
    set->end_x = -1;
}

void Init_Column_Headers(Column_Header_Set* set, int n, Column_Header** array)
{
    if (!set) return;
    _Set_Defaults(set);
    set->columns = nullptr;
    set->capacity = 0;
    if (array) {
        if (*array) Counted_Free((void**)array);
        *array = _Resize_Headers(nullptr, 0, n);
    }
}

void Init_Column_Header_Set(Column_Header_Set* set, int n)
{
    if (!set) return;
    _Set_Defaults(set);
    // A set passed in for the first time holds whatever was in its memory:
    // only a block this module gave it is handed back.
    set->columns = _Resize_Headers(nullptr, 0, n);
    set->capacity = n > 0 ? n : 0;
}

void Free_Column_Headers(Column_Header_Set* set)
{
    if (!set) return;
    set->count = 0;
    if (set->columns) Counted_Free((void**)&set->columns);
    set->columns = nullptr;
    set->capacity = 0;
}

int Column_Headers_Width(const Column_Header_Set* set)
{
    if (!set) return 0;
    int w = set->x_offset + 8;
    for (int i = 0; i < set->count; i++) w += set->columns[i].width + set->columns[i].gap;
    return w;
}

int Add_Column_Header(Column_Header_Set* set, const char* title, const char* symbol,
                      const char* index, const char* unit, int tag, int width, int gap)
{
    if (!set || set->count < 0) {
        QUBReport("Spaltenkopf nicht angelegt: keine Kopfzeile");
        return 0;
    }
    // A caller that adds more columns than it reserved gets a larger array,
    // never a write past the end of the one it has.
    if (set->count >= set->capacity) {
        int n = set->capacity < 4 ? 4 : 2 * set->capacity;
        set->columns = _Resize_Headers(set->columns, set->capacity, n);
        set->capacity = n;
    }
    Column_Header* h = &set->columns[set->count];
    _Default_Header(h, set->count);
    h->x = Column_Headers_Width(set);
    Copy_Bounded(h->title, title ? title : "", 100);
    Copy_Bounded(h->symbol, symbol ? symbol : "", 50);
    Copy_Bounded(h->index, index ? index : "", 10);
    Copy_Bounded(h->unit, unit ? unit : "", 20);
    h->tag = tag;
    h->width = width;
    h->gap = gap;
    set->count++;
    return 1;
}

// A text item centred on xc by the kit's label width.
static void _Centred_By_Width(int xc, int y, const char* text, int enabled)
{
    int w = Kit_Label_Width(text, Kit_Text_Style());
    _Kit_Label(xc - _Half(w), y, text, enabled);
}

void Draw_Column_Headers(int x, int y, int n, const Column_Header* columns)
{
    if (n < 1 || !columns) {
        Set_Kit_Text_Style(KIT_STYLE_NORMAL);
        Set_Kit_Text_Colour(BLACK_CI);
        return;
    }
    Set_Kit_Text_Style(KIT_STYLE_NORMAL | KIT_STYLE_BOLD);
    Set_Kit_Text_Colour(BLACK_CI);
    for (int i = 0; i < n; i++) {
        const Column_Header& c = columns[i];
        int xc = x + c.x + _Half(c.width);
        if (c.index[0])
            _Kit_Symbol_Aligned(xc, y - 31, c.symbol, c.index, 2, 4, &s_header_row_enabled);
        else
            _Centred_By_Width(xc, y - 31, c.symbol, s_header_row_enabled);
    }
    Set_Kit_Text_Style(KIT_STYLE_NORMAL);
    Set_Kit_Text_Colour(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < n; i++) {
        const Column_Header& c = columns[i];
        _Centred_By_Width(x + c.x + _Half(c.width), y - 15, c.unit, s_header_row_enabled);
    }
    Set_Kit_Text_Colour(BLACK_CI);
    Set_Kit_Line_Mode(1);
    const Column_Header& last = columns[n - 1];
    Add_Kit_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Draw_Column_Header_Set(int x, int y, const Column_Header_Set* set)
{
    if (!set) return;
    int colour = Kit_Text_Colour(), style = Kit_Text_Style();
    int with_units = 0;
    for (int i = 0; i < set->count; i++) with_units |= set->columns[i].unit[0] != 0;
    int ys = with_units ? y - 31 : y - 16;
    Set_Kit_Text_Style(KIT_STYLE_NORMAL | KIT_STYLE_BOLD);
    Set_Kit_Text_Colour(BLACK_CI);
    for (int i = 0; i < set->count; i++) {
        const Column_Header& c = set->columns[i];
        int xc = x + c.x + _Half(c.width) - 4;
        if (c.index[0])
            _Kit_Symbol_Aligned(xc, ys, c.symbol, c.index, 2, 4, &s_header_set_enabled);
        else
            _Kit_Centred_Label(xc, ys, c.symbol, &s_header_set_enabled);
    }
    if (with_units) {
        Set_Kit_Text_Style(KIT_STYLE_NORMAL);
        Set_Kit_Text_Colour(Nearest_RGB_Color(160, 160, 164));
        for (int i = 0; i < set->count; i++) {
            const Column_Header& c = set->columns[i];
            _Kit_Centred_Label(x + c.x + _Half(c.width) - 4, y - 15, c.unit, &s_header_set_enabled);
        }
    }
    Set_Kit_Text_Colour(BLACK_CI);
    Set_Kit_Line_Mode(1);
    int x2 = x + Column_Headers_Width(set);
    if (set->end_x > 0 && set->end_x > x2) x2 = set->end_x;
    Add_Kit_Line(x, y - 9, x2, y - 9);
    Set_Kit_Text_Colour(colour);
    Set_Kit_Text_Style(style);
}

void Put_Column_Legend(int x, int y, int n, const Column_Header* columns)
{
    Set_Kit_Text_Colour(Nearest_RGB_Color(128, 128, 128));
    Set_Kit_Text_Style(KIT_STYLE_NORMAL);
    if (n < 1 || !columns) return;
    int e = 50;
    for (int i = 0; i < n; i++) {
        const Column_Header& c = columns[i];
        if (!c.title[0]) continue;
        int w = 8 * (int)strlen(c.symbol) + 6 * (int)strlen(c.index) + 5;
        if (w > e) e = w;
    }
    for (int i = 0; i < n; i++) {
        const Column_Header& c = columns[i];
        if (!c.title[0]) continue;
        if (Kit_Area() >= 0) {
            if (c.index[0])
                _Kit_Symbol(x, y, c.symbol, c.index, &s_legend_enabled);
            else
                _Kit_Label(x, y, c.symbol, s_legend_enabled);
            _Kit_Label(x + e, y, c.title, s_legend_enabled);
        }
        y += LEGEND_STEP;
    }
}

void Kit_No_Operation(void) {}

int* Hint_Reactivation_Request(void) { return &s_hint_request; }

// The button's picture: the shipped data directory (DATA) when it is set.
static const char* _Hint_Button_File(void)
{
    const char* data = getenv("DATA");
    s_hint_button_path = data && data[0] ? std::string(data) + "/" + HINT_BUTTON : HINT_BUTTON;
    return s_hint_button_path.c_str();
}

// A label centred in the width (halves away from zero).
static int _Centre_X(int width, int w) { return (int)std::lround((width - w) / 2.0); }

void Put_Hint_Reactivation_Panel(int area, int switches[4], int width)
{
    Select_Kit_Area(area);
    if (s_hint_request == 1)
        for (int i = 0; i < HINT_COUNT; i++) switches[i] = 1;
    s_hint_request = 0;
    int n = 0;
    for (int i = 0; i < HINT_COUNT; i++) n += switches[i] == 0;

    Set_Kit_Text_Style(KIT_STYLE_NORMAL);
    Set_Kit_Text_Colour(BLACK_CI);
    std::string line = std::string("Von insgesamt ") + Count_Word(HINT_COUNT) +
                       " möglichen Programmhinweisen " + (n < 2 ? "ist" : "sind");
    int w = Kit_Label_Width(line.c_str(), KIT_STYLE_NORMAL);
    _Kit_Label(_Centre_X(width, w), 50, line.c_str(), s_hint_panel_enabled);

    Set_Kit_Text_Colour(Nearest_Color_Index(0, 95, 0));
    const char* count = Count_Word(n);
    w = Kit_Label_Width(count, KIT_STYLE_NORMAL | KIT_STYLE_SHADOW);
    Add_Kit_Shadow_Label(_Centre_X(width, w), 75, count, &s_hint_panel_enabled);

    Set_Kit_Text_Colour(BLACK_CI);
    w = Kit_Label_Width("deaktiviert.", KIT_STYLE_NORMAL);
    _Kit_Label(_Centre_X(width, w), 100, "deaktiviert.", s_hint_panel_enabled);

    char tooltip[64];
    snprintf(tooltip, sizeof tooltip, "%d %s wieder aktivieren", n, n < 2 ? "Hinweis" : "Hinweise");
    Add_Bitmap_Button_to_SVA(area, _Centre_X(width, 212), 130, 212, 21, _Hint_Button_File(), 0,
                             Nearest_RGB_Color(255, 251, 240), 18, tooltip, 1, &s_hint_request,
                             n >= 1 ? &s_hint_panel_enabled : &s_never_enabled);

    int x0 = _Centre_X(width, 365);
    Set_Kit_Fill_Colour(Nearest_RGB_Color(240, 240, 240));
    Add_Kit_Filled_Box(x0 - 3, 202, x0 + 362, 262);
    Set_Kit_Text_Colour(Nearest_RGB_Color(0, 95, 0));
    Add_Kit_Line(x0 - 3, 202, x0 + 362, 202);
    Add_Kit_Line(x0 + 362, 202, x0 + 362, 262);
    Add_Kit_Line(x0 + 362, 262, x0 - 3, 262);
    Add_Kit_Line(x0 - 3, 262, x0 - 3, 202);
    const char* title = "Programmhinweise";
    w = Kit_Label_Width(title, KIT_STYLE_NORMAL);
    Set_Kit_Fill_Colour(Nearest_RGB_Color(255, 251, 240));
    Add_Kit_Filled_Box(x0 + 2, 210, x0 + 8 + w, 193);
    Add_Kit_Shadow_Label(x0 + 5, 205, title, &s_hint_panel_enabled);

    Set_Kit_Text_Colour(BLACK_CI);
    static const char* const LINES[4] = {
        "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
        "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
        "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
        "führen."};
    for (int i = 0; i < 4; i++) Add_Kit_Small_Label(x0 + 5, 221 + 10 * i, LINES[i], &s_hint_panel_enabled);
}

int Put_Named_Hint_Reactivation_Panel(int area, const char* const names[4], int width)
{
    int switches[HINT_COUNT], before[HINT_COUNT];
    for (int i = 0; i < HINT_COUNT; i++)
        before[i] = switches[i] = names && names[i] ? !Hint_Switched_Off(names[i]) : 1;
    Put_Hint_Reactivation_Panel(area, switches, width);
    int stored = 0;
    for (int i = 0; i < HINT_COUNT; i++)
        if (switches[i] != before[i] && names && names[i])
            stored |= Set_Hint_Switched_Off(names[i], !switches[i]) != 0;
    return stored;
}
