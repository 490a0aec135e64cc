// kit_elements.cpp - the dialog kit's state, text measuring, value tables
// and element family (labels, symbols, text fields, radio buttons).
#include "dlgkit/kit_elements.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "lib/counted_alloc.h"
#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "platform/qub_console.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"

// Places dialog elements into the current scroll-view area and answers the pixel width each one
// takes, so callers lay out a row by adding widths. Nearly everything works through two file-wide
// records: s_kit, with the current area, style, colours and nesting level, and s_values, with
// clamps, integer shadows and display factors stacked by level. An area has to be selected first;
// without one the public Add_ functions return 0 and draw nothing. Input elements also snapshot
// the variable they edit under the current level, and the dialog's end either restores or drops
// those snapshots. The enabled colour is chosen once, when the element is added.
static const int FIXED_FIELD_BUFFER = 266;   // working buffer of the fixed text field
static const unsigned char ESCAPE_BYTE = 0xCE;

// Filled by position, so the order must match the fields of Kit_State. The -1 in each colour
// triple marks it as unset and triggers the default colours on first use.
static Kit_State s_kit = {
    -1, KIT_STYLE_NORMAL, 0, 0, 1, 0, -1, -1000, -1000, nullptr, nullptr,
    0, 0, 0, 0, 0, 10.0, 20.0, {-1, -1, -1}, {-1, -1, -1}, 0, 1,
};
static Kit_Value_Table s_values;
static Kit_Area_Select_Hook s_area_hook = nullptr;

Kit_State* Kit_Current_State(void) { return &s_kit; }
Kit_Value_Table* Kit_Values(void) { return &s_values; }
void Set_Kit_Area_Select_Hook(Kit_Area_Select_Hook hook) { s_area_hook = hook; }

// ---------------------------------------------------------------- state

void Select_Kit_Area(int area)
{
    // The hook gets locals preset with the current button and displacement pointers, so an answer
    // of 0 changes nothing in the state. The origin differs: it falls back to -1000 on every
    // selection unless the hook supplies a new one.
    int button = s_kit.area_button, x = -1000, y = -1000;
    int* dx = s_kit.area_dx;
    int* dy = s_kit.area_dy;
    s_kit.area = area;
    // Style and colours return to normal, black and white with each selection, so a caller's own
    // settings must be made after selecting the area, not before.
    s_kit.text_style = KIT_STYLE_NORMAL;
    s_kit.text_colour = Nearest_Color_Index(0, 0, 0);
    s_kit.fill_colour = Nearest_Color_Index(255, 255, 255);
    s_kit.area_x = -1000;
    s_kit.area_y = -1000;
    // The hook empties the tooltip and rollover lists and answers the last
    // registration of the area.
    if (s_area_hook && s_area_hook(area, &button, &x, &y, &dx, &dy)) {
        s_kit.area_button = button;
        s_kit.area_x = x;
        s_kit.area_y = y;
        s_kit.area_dx = dx;
        s_kit.area_dy = dy;
    }
}

int  Kit_Area(void) { return s_kit.area; }
void Set_Kit_Text_Style(int style) { s_kit.text_style = style; }
int  Kit_Text_Style(void) { return s_kit.text_style; }
void Set_Kit_Text_Colour(int colour) { s_kit.text_colour = colour; }
int  Kit_Text_Colour(void) { return s_kit.text_colour; }
void Set_Kit_Fill_Colour(int colour) { s_kit.fill_colour = colour; }
int  Kit_Fill_Colour(void) { return s_kit.fill_colour; }
int  Kit_Disabled_Colour(void) { return Nearest_RGB_Color(198, 195, 198); }
int  Kit_Level(void) { return s_kit.level; }
void Set_Kit_Level(int level) { s_kit.level = level; }

void Set_Kit_Last_Element(int x0, int y0, int x1, int y1, int enabled)
{
    s_kit.last_x0 = x0;
    s_kit.last_y0 = y0;
    s_kit.last_x1 = x1;
    s_kit.last_y1 = y1;
    s_kit.last_enabled = enabled;
}

void Kit_Last_Element_Box(int* x0, int* y0, int* x1, int* y1)
{
    if (x0) *x0 = s_kit.last_x0;
    if (y0) *y0 = s_kit.last_y0;
    if (x1) *x1 = s_kit.last_x1;
    if (y1) *y1 = s_kit.last_y1;
}

int Kit_Last_Element_Enabled(void) { return s_kit.last_enabled; }

// ---------------------------------------------------------------- measuring

// A section opened by 0xCE and a letter runs to the next 0xCE, which one
// more byte follows (the letter that returns to normal text). Colour
// sections show what follows their first blank, bold sections their text.
int _Escaped_Text_Width(const char* text)
{
    // A null text counts as width 0, as does a failed copy below.
    if (!text) return 0;
    int length = (int)strlen(text);
    // The scan cuts the text into pieces by writing terminators into it, so it works on a private
    // copy and leaves the caller's string, possibly a literal, untouched.
    char* copy = (char*)Counted_Realloc(nullptr, length + 1, 0);
    if (!copy) return 0;
    memcpy(copy, text, (size_t)length + 1);
    int sum = 0;
    char* part = copy;
    while (part) {
        char* open = strchr(part, (char)ESCAPE_BYTE);
        if (!open) {
            sum += Text_Pixel_Width(part);
            break;
        }
        *open = 0;
        // With the escape byte overwritten by a terminator, part is just the plain text before the
        // section; the letter behind it is still readable at open[1].
        sum += Text_Pixel_Width(part);
        char letter = open[1];
        // If the text ends right after the escape byte there is no letter, and section points at
        // the terminator instead of one byte past it.
        char* section = letter ? open + 2 : open + 1;
        char* close = strchr(section, (char)ESCAPE_BYTE);
        char* rest = nullptr;
        if (close) {
            // Skips the closing escape and its letter. When nothing follows them, rest stays null
            // and the loop ends.
            if (close[1] && close[2]) rest = close + 2;
            *close = 0;
        }
        // In a colour section the word up to the first blank is not measured: for the section "red
        // text" only "text" adds to the sum. Without a blank the section adds nothing, and neither
        // does a section with any letter other than C or B.
        if (letter == 'C' || letter == 'c') {
            char* blank = strchr(section, ' ');
            if (blank && blank[1]) sum += Text_Pixel_Width(blank + 1);
        } else if (letter == 'B' || letter == 'b') {
            if (strlen(section) >= 2) sum += Text_Pixel_Width(section);
        }
        part = rest;
    }
    Counted_Free((void**)&copy);
    return sum;
}

// Width of a text measured in a style without its emphasis bits.
static int _Measure(const char* text, int style)
{
    // Emphasis is stripped before measuring, so bold and shadowed texts get their normal width
    // here and callers add a fixed 2 pixels for the emphasis. Pop_RFont and Push_RFont have to
    // stay paired around the measurement.
    Pop_RFont(style & ~KIT_STYLE_EMPHASIS);
    int m = _Escaped_Text_Width(text);
    Push_RFont();
    return m;
}

int Kit_Label_Width(const char* text, int style)
{
    // A text measuring 40 pixels takes 43, or 45 with any emphasis bit. An empty text takes 0, or
    // 2 with emphasis.
    int m = _Measure(text, style);
    return (m > 0 ? m + 3 : 0) + ((style & KIT_STYLE_EMPHASIS) ? 2 : 0);
}

static int _Colour_Of(int enabled) { return enabled ? s_kit.text_colour : Kit_Disabled_Colour(); }
// A null enabled pointer means enabled, throughout the elements.
static int _Value_Of(const int* enabled) { return enabled ? *enabled : 1; }

// ---------------------------------------------------------------- value colours

void Reset_Kit_Value_Steps(void)
{
    s_kit.value_base = 10.0;
    s_kit.value_step = 20.0;
}
void Set_Kit_Value_Base(double base) { s_kit.value_base = base; }
void Set_Kit_Value_Step(double step) { s_kit.value_step = step; }
// With the default base 10 and step 20, level 1 is 30 and level 2 is 50, the two thresholds used
// by _Value_Colour. A fractional result is cut toward zero.
int  Kit_Value_Level(int n) { return (int)(n * s_kit.value_step + s_kit.value_base); }

void Init_Kit_Value_Colours(void)
{
    s_kit.colours_a[0] = BLACK_CI;
    s_kit.colours_a[1] = Nearest_Color_Index(132, 97, 66);
    s_kit.colours_a[2] = Nearest_Color_Index(64, 128, 192);
    s_kit.colours_b[0] = BLACK_CI;
    s_kit.colours_b[1] = Nearest_Color_Index(100, 72, 49);
    s_kit.colours_b[2] = Nearest_Color_Index(0, 0, 150);
}

static void _Set_Value_Colour(int* triple, int slot, int colour)
{
    // The defaults must be loaded before the slot is written; otherwise the first lookup would
    // still find the triple unset and overwrite the colour just chosen. Loading them fills both
    // triples.
    if (triple[0] == -1) Init_Kit_Value_Colours();
    if (slot < 0) return;
    // Slots above 2 all land in the last colour, while negative ones were ignored above.
    triple[slot > 2 ? 2 : slot] = colour;
}

static int _Value_Colour(int* triple, int value)
{
    if (triple[0] == -1) Init_Kit_Value_Colours();
    // The higher threshold is tested first. With base 10 and step 20, 50 and above gives colour 2,
    // 30 to 49 gives colour 1, and anything lower gives colour 0.
    if (value >= s_kit.value_base + 2 * s_kit.value_step) return triple[2];
    if (value >= s_kit.value_base + s_kit.value_step) return triple[1];
    return triple[0];
}

void Set_Kit_Value_Colour_A(int slot, int colour) { _Set_Value_Colour(s_kit.colours_a, slot, colour); }
void Set_Kit_Value_Colour_B(int slot, int colour) { _Set_Value_Colour(s_kit.colours_b, slot, colour); }
int  Kit_Value_Colour_A(int value) { return _Value_Colour(s_kit.colours_a, value); }
int  Kit_Value_Colour_B(int value) { return _Value_Colour(s_kit.colours_b, value); }

// ---------------------------------------------------------------- value tables

// The current level's slot of the counts: 1 .. 5 inside dialogs, 0 outside.
static int _Level_Slot(void)
{
    // Levels deeper than KIT_MAX_LEVELS share the last slot, which keeps the index inside the
    // count arrays.
    int level = s_kit.level;
    if (level < 0) return 0;
    return level > KIT_MAX_LEVELS ? KIT_MAX_LEVELS : level;
}

static double _Half_Away(double v) { return v < 0 ? std::trunc(v - 0.5) : std::trunc(v + 0.5); }

double* _Kit_Int_Shadow(int* p)
{
    Kit_Value_Table& t = s_values;
    int slot = _Level_Slot();
    // Only the current level's entries are searched; they are the last shadow_count[slot] of the
    // table. With a total of 7 and a count of 3, that is entries 4 to 6. The same int may
    // therefore have another shadow in an outer level.
    for (int k = t.shadow_total - t.shadow_count[slot]; k < t.shadow_total; k++)
        if (t.shadows[k].target == p) {
            *p = (int)_Half_Away(t.shadows[k].shadow);
            // On a hit the int has just been refreshed from its shadow, so a shadow of 2.6 sets it
            // to 3. The caller gets a pointer into the table itself, which is good only as long as
            // the entry keeps its place.
            return &t.shadows[k].shadow;
        }
    // A full table yields null, so callers must check the result before using it.
    if (t.shadow_total >= KIT_VALUE_TABLE_SIZE) return nullptr;
    Kit_Shadow_Entry& e = t.shadows[t.shadow_total++];
    e.target = p;
    e.shadow = (double)*p;
    // Total and level count must grow together, since the searches find a level's entries by
    // subtracting the one from the other.
    t.shadow_count[slot]++;
    return &e.shadow;
}

void Set_Kit_Int_Shadow(int* p, int value)
{
    // Searches all levels starting with the outermost and stops at the first match. An int without
    // a shadow is left unwritten.
    for (int k = 0; k < s_values.shadow_total; k++)
        if (s_values.shadows[k].target == p) {
            *p = value;
            s_values.shadows[k].shadow = value;
            return;
        }
}

int Kit_Int_Shadow_Value(int* p)
{
    // Answers the int itself, not the shadow's fractional value; the table only decides whether a
    // shadow exists.
    for (int k = 0; k < s_values.shadow_total; k++)
        if (s_values.shadows[k].target == p) return *p;
    return KIT_NO_SHADOW;
}

int _Kit_Clamp_Index(double* value)
{
    Kit_Value_Table& t = s_values;
    int slot = _Level_Slot();
    for (int k = t.clamp_total - t.clamp_count[slot]; k < t.clamp_total; k++)
        if (t.clamps[k].target == value) return k;
    // The total serves as the "not found" answer, so callers compare with clamp_total and not with
    // -1, unlike _Kit_Factor_Index.
    return t.clamp_total;
}

void _Clamp_Kit_Value(double* value)
{
    // Runs as the area's change callback and looks only at the current level's clamps. A value
    // with no entry there passes unchanged; a density field's entry turns 450 into 500.
    int k = _Kit_Clamp_Index(value);
    if (k >= s_values.clamp_total) return;
    const Kit_Clamp_Entry& e = s_values.clamps[k];
    if (*value < e.min) *value = e.min;
    if (*value > e.max) *value = e.max;
}

int _Kit_Density_Field(int x, int y, double* value, int* enabled)
{
    char format[16];
    // Builds the format "%8.1f": eight characters wide with one decimal.
    snprintf(format, sizeof format, "%%%d.%df", 8, 1);
    int area = s_kit.area;
    if (area < 0) return 79;
    int bits = s_kit.text_style & KIT_STYLE_EMPHASIS;
    // The snapshot is taken before the field exists, so it holds the caller's value from before
    // any clamping or typing.
    _Kit_Remember(value, (int)sizeof(double));
    Add_Float_Field_to_SVA(area, x + 7, y, value, format, bits, _Colour_Of(_Value_Of(enabled)),
                           enabled ? enabled : &s_kit.always_one);
    Kit_Value_Table& t = s_values;
    // One clamp per variable and level is enough, so a rebuilt page does not fill the table with
    // repeats. When the table is full the field is still created, but its value has no range.
    if (_Kit_Clamp_Index(value) >= t.clamp_total && t.clamp_total < KIT_VALUE_TABLE_SIZE) {
        t.clamps[t.clamp_total++] = Kit_Clamp_Entry{value, 500.0, 2200.0};
        t.clamp_count[_Level_Slot()]++;
    }
    Set_SVA_Change_Callback(area, _Clamp_Kit_Value);
    return 79;
}

int _Kit_Factor_Index(double* value)
{
    Kit_Value_Table& t = s_values;
    int slot = _Level_Slot();
    for (int k = t.factor_total - t.factor_count[slot]; k < t.factor_total; k++)
        if (t.factors[k].target == value) return k;
    return -1;
}

int _Kit_Register_Factor(double* value, double factor)
{
    Kit_Value_Table& t = s_values;
    // A value already registered in this level counts as success and keeps its first factor; the
    // new factor is ignored.
    if (_Kit_Factor_Index(value) >= 0) return 1;
    if (t.factor_total >= KIT_VALUE_TABLE_SIZE) return 0;
    t.factors[t.factor_total++] = Kit_Factor_Entry{value, factor};
    t.factor_count[_Level_Slot()]++;
    return 1;
}

// ---------------------------------------------------------------- remembered values

struct Kit_Remembered {
    // The nesting level that was active when the variable was first shown. Restoring or forgetting
    // a level takes all entries at that level or deeper.
    int level;
    int bytes;
    // Owned by the caller, and it must stay valid until its entry is gone, because restoring and
    // comparing read or write through this pointer. The copy and shown blocks belong to the entry.
    void* variable;
    unsigned char* copy;
    unsigned char* shown;   // as the page first showed it (after its build), null before
};
static Kit_Remembered* s_remembered = nullptr;
static int s_remembered_count = 0;
static int s_remembered_capacity = 0;

void _Kit_Remember(void* variable, int bytes)
{
    if (s_kit.level < 1 || !variable || bytes < 1) return;
    // The first snapshot of an address stays, even if a deeper level shows the same variable
    // again. Rebuilding a page thus never replaces the original value by an edited one.
    for (int k = 0; k < s_remembered_count; k++)
        if (s_remembered[k].variable == variable) return;
    if (s_remembered_count == s_remembered_capacity) {
        int capacity = s_remembered_capacity ? 2 * s_remembered_capacity : 32;
        Kit_Remembered* grown = (Kit_Remembered*)Counted_Realloc(
            s_remembered, capacity * (int)sizeof(Kit_Remembered), 0);
        // The result goes into a separate pointer first, so a failed growth leaves the existing
        // list and its snapshots in use. Capacity runs 32, 64, 128 and so on.
        if (!grown) return;
        s_remembered = grown;
        s_remembered_capacity = capacity;
    }
    unsigned char* copy = (unsigned char*)Counted_Realloc(nullptr, bytes, 0);
    if (!copy) return;
    memcpy(copy, variable, (size_t)bytes);
    s_remembered[s_remembered_count++] = Kit_Remembered{s_kit.level, bytes, variable, copy, nullptr};
}

static void _Forget(int level, int restore)
{
    int kept = 0;
    // Runs from newest to oldest, so where remembered ranges overlap, the oldest snapshot is
    // written last and wins.
    for (int k = s_remembered_count - 1; k >= 0; k--) {
        Kit_Remembered& r = s_remembered[k];
        if (r.level < level) continue;
        if (restore) memcpy(r.variable, r.copy, (size_t)r.bytes);
        Counted_Free((void**)&r.copy);
        if (r.shown) Counted_Free((void**)&r.shown);
        // A null variable marks the entry as dropped; the loop below moves the remaining ones
        // together and keeps their order.
        r.variable = nullptr;
    }
    for (int k = 0; k < s_remembered_count; k++)
        if (s_remembered[k].variable) s_remembered[kept++] = s_remembered[k];
    s_remembered_count = kept;
    // With nothing left the list itself is released, and the capacity must go to 0 too so that the
    // next _Kit_Remember allocates afresh.
    if (kept == 0) {
        Counted_Free((void**)&s_remembered);
        s_remembered_capacity = 0;
    }
}

void Kit_Remembered_Shown(int level)
{
    for (int k = 0; k < s_remembered_count; k++) {
        Kit_Remembered& r = s_remembered[k];
        // Entries that already have a shown copy are skipped, so later builds of the page do not
        // move the point of comparison. If the allocation fails, shown stays null and a later call
        // tries again.
        if (r.level < level || !r.variable || r.shown) continue;
        r.shown = (unsigned char*)Counted_Realloc(nullptr, r.bytes, 0);
        if (r.shown) memcpy(r.shown, r.variable, (size_t)r.bytes);
    }
}

// Against what the page showed, since a page's build may settle a value
// (a clamp into the field's range) before the user does anything.
int Kit_Remembered_Changed(int level)
{
    for (int k = 0; k < s_remembered_count; k++) {
        const Kit_Remembered& r = s_remembered[k];
        if (r.level < level || !r.variable) continue;
        // Before the page was recorded as shown, the comparison falls back to the original
        // snapshot.
        const unsigned char* before = r.shown ? r.shown : r.copy;
        // Compares raw bytes over the whole remembered length, so in a text buffer a difference
        // behind the terminator counts as a change too.
        if (memcmp(r.variable, before, (size_t)r.bytes) != 0) return 1;
    }
    return 0;
}

void Restore_Kit_Remembered(int level) { _Forget(level, 1); }
void Forget_Kit_Remembered(int level) { _Forget(level, 0); }

// ---------------------------------------------------------------- elements

static void _Put_Text(int x, int y, const char* text, int style, int colour)
{
    // Without an area nothing is drawn, which _Kit_Symbol_Aligned uses to run the symbol layout
    // purely for its width.
    if (s_kit.area >= 0 && text) Add_Text_to_SVA(s_kit.area, x, y, text, style, colour, 0);
}

int _Kit_Label(int x, int y, const char* text, int enabled)
{
    // Unlike the Add_ version, this one does not stop without an area: it draws nothing but still
    // returns the label's width.
    _Put_Text(x, y, text, s_kit.text_style, _Colour_Of(enabled));
    return Kit_Label_Width(text, s_kit.text_style);
}

int Add_Kit_Label(int x, int y, const char* text, int* enabled)
{
    if (s_kit.area < 0) return 0;
    return _Kit_Label(x, y, text, _Value_Of(enabled));
}

int Add_Kit_Label_Printf(int x, int y, const char* format, ...)
{
    if (s_kit.area < 0) return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    // Longer results are cut to 255 characters.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return _Kit_Label(x, y, text, 1);
}

static int _Aligned_Y(int y, int vertical)
{
    // Code 0 moves the text 9 pixels down and code 4 moves it 5 down; any other code keeps y as
    // given.
    return vertical == 0 ? y + 9 : vertical == 4 ? y + 5 : y;
}

static int _Aligned_X(int x, int width, int horizontal)
{
    // Code 1 makes x the right edge and code 4 the centre, rounding the half width up: a width of
    // 45 shifts the text 23 pixels left. Any other code keeps x as the left edge.
    return horizontal == 1 ? x - width : horizontal == 4 ? x - (width + 1) / 2 : x;
}

int Add_Kit_Label_Aligned(int x, int y, const char* text, int vertical, int horizontal, int* enabled)
{
    if (s_kit.area < 0) return 0;
    int w = Kit_Label_Width(text, s_kit.text_style);
    _Put_Text(_Aligned_X(x, w, horizontal), _Aligned_Y(y, vertical), text, s_kit.text_style,
              _Colour_Of(_Value_Of(enabled)));
    return w;
}

int _Kit_Centred_Label(int x, int y, const char* text, int* enabled)
{
    int w = Kit_Label_Width(text, s_kit.text_style);
    _Put_Text(x - (w + 1) / 2, y, text, s_kit.text_style, _Colour_Of(_Value_Of(enabled)));
    return w;
}

static int _Shadow_Label(int x, int y, const char* text, int enabled)
{
    int m = _Measure(text, s_kit.text_style);
    _Put_Text(x, y, text, s_kit.text_style | KIT_STYLE_SHADOW, _Colour_Of(enabled));
    // The shadow is always drawn, so its 2 pixels are always counted: the label's usual 3 pixels
    // plus 2, or just 2 for an empty text.
    return m <= 0 ? 2 : m + 5;
}

int Add_Kit_Shadow_Label(int x, int y, const char* text, int* enabled)
{
    if (s_kit.area < 0) return 0;
    return _Shadow_Label(x, y, text, _Value_Of(enabled));
}

int Add_Kit_Shadow_Label_Printf(int x, int y, const char* format, ...)
{
    if (s_kit.area < 0) return 0;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return _Shadow_Label(x, y, text, 1);
}

int Add_Kit_Small_Label(int x, int y, const char* text, int* enabled)
{
    if (s_kit.area < 0) return 0;
    int style = s_kit.text_style;
    // Setting bit 2 turns the normal style 0x1000 into the small style 0x1002, so the text is
    // measured in the font it is drawn in.
    int m = _Measure(text, (style & ~KIT_STYLE_EMPHASIS) | 2);
    _Put_Text(x, y, text, style | 2, _Colour_Of(_Value_Of(enabled)));
    return (m > 0 ? m + 3 : 0) + ((style & KIT_STYLE_EMPHASIS) ? 2 : 0);
}

int Add_Kit_Small_Bold_Label(int x, int y, const char* text, int* enabled)
{
    if (s_kit.area < 0) return 0;
    int style = s_kit.text_style;
    int m = _Measure(text, (style & ~KIT_STYLE_EMPHASIS) | 2);
    // 0x10002 combines the bold bit with the small-font bit; the width therefore includes the 2
    // emphasis pixels in every case.
    _Put_Text(x, y, text, style | 0x10002, _Colour_Of(_Value_Of(enabled)));
    return m <= 0 ? 2 : m + 5;
}

int _Kit_Link_Label(int x, int y, const char* text, int code, int* target, int* enabled)
{
    int w = _Kit_Label(x, y, text, _Value_Of(enabled));
    // A disabled link is just a grey label. The flag is read here once, so enabling it later needs
    // the element to be built again.
    if (s_kit.area >= 0 && _Value_Of(enabled)) {
        Add_Hot_Area_to_SVA(s_kit.area, x, y - 10, x + w, y, code, target);
        Set_SVA_Hot_Area_Cursor(s_kit.area, 18);
    }
    return w;
}

int Add_Kit_Link_Label(int x, int y, const char* text, int code, int* target, int* enabled)
{
    if (s_kit.area < 0) return 0;
    return _Kit_Link_Label(x, y, text, code, target, enabled);
}

static int _Empty(const char* text) { return !text || !*text; }

// A symbol with its index; bits are the emphasis bits both texts carry.
static int _Symbol_Texts(int x, int y, const char* symbol, const char* index, int bits, int colour)
{
    int emph = bits ? 2 : 0;
    int ms = _Measure(symbol, KIT_STYLE_NORMAL);
    // Example without emphasis: a symbol of 10 pixels takes 13, its index starts at x + 14 and one
    // pixel lower, and an index of 6 pixels brings the total to 23. With emphasis both parts grow
    // by 2, giving 27.
    int ws = (ms > 0 ? ms + 3 : 0) + emph;
    _Put_Text(x, y, symbol, KIT_STYLE_NORMAL | bits, colour);
    if (_Empty(index)) return ws;
    int mi = _Measure(index, KIT_STYLE_SMALL);
    _Put_Text(x + ws + 1, y + 1, index, KIT_STYLE_SMALL | bits, colour);
    return ws + (mi > 0 ? mi + 4 + emph : (bits ? 3 : 1));
}

int _Kit_Symbol(int x, int y, const char* symbol, const char* index, int* enabled)
{
    // Only the bold bit is passed on; shadow bits in the current style do not reach the symbol,
    // whereas _Kit_Symbol_Aligned carries all emphasis bits.
    return _Symbol_Texts(x, y, symbol, index, s_kit.text_style & KIT_STYLE_BOLD,
                         _Colour_Of(_Value_Of(enabled)));
}

int Add_Kit_Symbol(int x, int y, const char* symbol, const char* index, int* enabled)
{
    if (s_kit.area < 0) return 0;
    return _Kit_Symbol(x, y, symbol, index, enabled);
}

int Add_Kit_Bold_Symbol(int x, int y, const char* symbol, const char* index, int* enabled)
{
    if (s_kit.area < 0) return 0;
    int style = s_kit.text_style;
    // The bold bit is set in the shared state only for this call and taken back afterwards, so
    // later elements keep the caller's style.
    s_kit.text_style |= KIT_STYLE_BOLD;
    int w = _Kit_Symbol(x, y, symbol, index, enabled);
    s_kit.text_style = style;
    return w;
}

int _Kit_Symbol_Aligned(int x, int y, const char* symbol, const char* index, int vertical,
                        int horizontal, int* enabled)
{
    int bits = s_kit.text_style & KIT_STYLE_EMPHASIS;
    int area = s_kit.area;
    s_kit.area = -1;   // measure only
    int w = _Symbol_Texts(0, 0, symbol, index, bits, 0);
    // The area must be back before the second pass, which does the actual drawing at the aligned
    // position.
    s_kit.area = area;
    _Symbol_Texts(_Aligned_X(x, w, horizontal), _Aligned_Y(y, vertical), symbol, index, bits,
                  _Colour_Of(_Value_Of(enabled)));
    return w;
}

int Add_Kit_Symbol_Aligned(int x, int y, const char* symbol, const char* index, int vertical,
                           int horizontal, int* enabled)
{
    if (s_kit.area < 0) return 0;
    return _Kit_Symbol_Aligned(x, y, symbol, index, vertical, horizontal, enabled);
}

int Add_Kit_Symbol_Exponent(int x, int y, const char* symbol, const char* index,
                            const char* exponent, int* enabled)
{
    if (s_kit.area < 0) return 0;
    int bold = s_kit.text_style & KIT_STYLE_BOLD;
    int w = _Kit_Symbol(x, y, symbol, index, enabled);
    // After an index the exponent moves one pixel left. With a width of 23 so far and an exponent
    // of 5 pixels, it starts at x + 22, five pixels up, and the total is 30.
    int back = _Empty(index) ? 0 : 1;
    int me = 0;
    if (!_Empty(exponent)) {
        me = _Measure(exponent, KIT_STYLE_SMALL);
        _Put_Text(x + w - back, y - 5, exponent, KIT_STYLE_SMALL | bold,
                  _Colour_Of(_Value_Of(enabled)));
    }
    return w + (me >= 1 ? me + 3 : 0) + (bold ? 2 : 0) - back;
}

// Colour and enabled flag of a three-state field.
static void _Three_State(const int* state, int* colour, int** flag)
{
    // The state is read once and translated into one of the kit's constant flags: 1 gives an
    // editable field, -1 a locked one in the text colour, anything else a locked grey one. A null
    // state means editable.
    int s = state ? *state : 1;
    *colour = (s == 1 || s == -1) ? s_kit.text_colour : Kit_Disabled_Colour();
    *flag = s == 1 ? &s_kit.always_one : &s_kit.always_zero;
}

int Add_Kit_Text_Field(int x, int y, char* buffer, int* state)
{
    if (s_kit.area < 0) return 0;
    int colour;
    int* flag;
    _Three_State(state, &colour, &flag);
    // Keeps the text and its terminator only. For a buffer already remembered by
    // Add_Kit_Fixed_Text_Field this does nothing, and the longer snapshot stays.
    if (buffer) _Kit_Remember(buffer, (int)strlen(buffer) + 1);
    Add_String_Field_to_SVA(s_kit.area, x + 7, y, buffer, 0, colour, flag);
    int m = Text_Pixel_Width_In_Font(buffer, 0);
    int w = m <= 0 ? 13 : m + 16;
    s_kit.last_x0 = x;
    s_kit.last_y0 = y - 13;
    s_kit.last_x1 = x + w;
    s_kit.last_y1 = y + 5;
    return w;
}

// The field's capacity is the length of its text, so the text is made
// exactly n characters long; never more than the caller's buffer holds.
int Add_Kit_Fixed_Text_Field(int x, int y, char* buffer, int n, int size, int* state)
{
    if (!buffer || size < 1) {
        QUBReport("Textfeld: kein Puffer, Feld nicht angelegt");
        return 0;
    }
    // Leaves room for the terminator in both the caller's buffer and the local one, so at most 265
    // characters fit however large the buffer is.
    int limit = size - 1 < FIXED_FIELD_BUFFER - 1 ? size - 1 : FIXED_FIELD_BUFFER - 1;
    if (n > limit) {
        QUBReport("Textfeld: %d Zeichen passen nicht in %d Bytes, auf %d gekürzt",
                         n, size, limit);
        n = limit;
    }
    if (n < 0) n = 0;
    // Must come before the padding below, so that a cancelled dialog brings back the unpadded
    // text, and before Add_Kit_Text_Field, whose own snapshot would be shorter.
    _Kit_Remember(buffer, size < FIXED_FIELD_BUFFER ? size : FIXED_FIELD_BUFFER);
    char work[FIXED_FIELD_BUFFER];
    char format[32];
    // For n = 5 the format is "%-5.5s": "ab" is padded with three blanks and "abcdefg" is cut to
    // "abcde". The precision also limits how much of the buffer is read.
    snprintf(format, sizeof format, "%%-%d.%ds", n, n);
    snprintf(work, sizeof work, format, buffer);
    memcpy(buffer, work, (size_t)n + 1);
    return Add_Kit_Text_Field(x, y, buffer, state);
}

int Add_Kit_Text_Field_Width(int x, int y, char* buffer, int length, int visible, int size,
                             int* state)
{
    if (s_kit.area < 0) return 0;
    // The text is padded to at least the visible width, so the field never holds fewer characters
    // than it shows, as far as the buffer allows.
    Add_Kit_Fixed_Text_Field(x, y, buffer, length > visible ? length : visible, size, state);
    Set_SVA_String_Field_Width(s_kit.area, visible);
    // Reckoned as 8 pixels per visible character plus 19, independent of the text: 10 characters
    // give 99.
    return visible * 8 + 19;
}

int Add_Kit_Radio_Button(int x, int y, const char* label, int own_value, int* selection,
                         int* enabled)
{
    if (s_kit.area < 0) return 0;
    int value = _Value_Of(enabled);
    int style = s_kit.text_style;
    // The chosen button's label is bold, but only while enabled. This is settled when the page is
    // built and makes the element 2 pixels wider.
    if (selection && own_value == *selection && value) style |= KIT_STYLE_BOLD;
    _Kit_Remember(selection, (int)sizeof(int));
    Add_Radio_Button_to_SVA(s_kit.area, x + 20, y, label ? label : "", style, _Colour_Of(value),
                            own_value, selection, enabled ? enabled : &s_kit.always_one);
    int emph = (style & KIT_STYLE_EMPHASIS) != 0;
    int w;
    if (_Empty(label)) {
        w = 13;
    } else {
        int m = _Measure(label, style);
        // The label starts 20 pixels right of x, so a 30-pixel text gives 53, or 55 when
        // emphasised. A button without a label takes 13.
        w = m > 0 ? m + 23 + (emph ? 2 : 0) : (emph ? 22 : 20);
    }
    Set_Kit_Last_Element(x, y - 13, x + w, y + 5, value);
    return w;
}

int Kit_Choice_List_Width(const char* texts, int stride, int count, int style)
{
    if (count < 1 || !texts) return 33;
    int widest = 0;
    for (int k = 0; k < count; k++) {
        // The texts lie in one flat array, each starting stride bytes after the one before.
        int w = Kit_Label_Width(texts + (size_t)k * stride, style);
        if (w > widest) widest = w;
    }
    // Rounds the widest label down to a multiple of 8 and adds 33: a widest label of 45 gives 40 +
    // 33 = 73. An empty list gets the bare 33.
    return widest / 8 * 8 + 33;
}

// The middle of the current area's view, in the area's own coordinates
// (those every element position is given in).
int Add_Kit_Area_Centred_Label(int y, const char* text, int* enabled)
{
    if (s_kit.area < 0) return 0;
    int width = 0, height = 0;
    // Both sizes start at 0, and the horizontal middle is half the view's width, cut to a whole
    // pixel.
    Inquire_SVA_View_Size(s_kit.area, &width, &height);
    return _Kit_Centred_Label(width / 2, y, text, enabled);
}

int Put_Kit_Area_Centred_Label(int y, const char* text, int* enabled)
{
    int style = s_kit.text_style;
    int w = Add_Kit_Area_Centred_Label(y, text, enabled);
    s_kit.text_style = style;
    return w;
}
