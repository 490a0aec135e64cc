// gradelist.cpp - grade choice lists and the kit's picture elements.
#include "dlgkit/gradelist.h"

#include <cstring>

#include "dlgkit/concrete.h"
#include "dlgkit/kit_elements.h"
#include "dlgkit/kit_hover.h"
#include "ktools/ktools_text.h"
#include "lib/counted_alloc.h"
#include "lib/sva_items.h"
#include "platform/qub_screen.h"

// Builds choice lists of material grades as four parallel arrays that grow together by one entry,
// and adds picture elements to a scroll-view area. A list builder starts from an empty list and
// appends its blocks in display order, with separators between them. Entries are identified by key
// and flags rather than by row, and Find_Grade_List_Key and Grade_List_Entry_Key translate between
// the two. The picture elements choose their bitmap when they are added and report their box
// through Set_Kit_Last_Element.
static const int HAND_CURSOR = 18;
static const char SEPARATOR[] = "-------";
static const char FREE[] = "frei";

// Sets just two fields: _Append works on from count and the array pointers, so those have to start
// at zero.
static Grade_List* _New_List(int long_list, int text_size)
{
    Grade_List* list = (Grade_List*)Counted_Realloc(nullptr, (int)sizeof(Grade_List), 1);
    list->long_list = long_list;
    list->text_size = text_size;
    return list;
}

// Appends one entry, growing the four arrays by one.
static void _Append(Grade_List* list, const char* text, int colour, int flags, int key)
{
    int n = list->count + 1;
    // Texts lie in one block with a fixed stride: entry 2 of a concrete list starts at byte 2 * 9
    // = 18.
    list->texts = (char*)Counted_Realloc(list->texts, n * list->text_size, 0);
    list->colours = (int*)Counted_Realloc(list->colours, n * (int)sizeof(int), 0);
    list->flags = (int*)Counted_Realloc(list->flags, n * (int)sizeof(int), 0);
    list->keys = (int*)Counted_Realloc(list->keys, n * (int)sizeof(int), 0);
    Copy_Bounded(list->texts + list->count * list->text_size, text, list->text_size);
    list->colours[list->count] = colour;
    list->flags[list->count] = flags;
    list->keys[list->count] = key;
    // Raised last, because the lines above use the old count as the index of the new entry.
    list->count = n;
}

// Key -1 and the flag GRADE_SEPARATOR let Grade_List_Entry_Key recognise the row and step past it.
static void _Separator(Grade_List* list)
{
    _Append(list, SEPARATOR, Nearest_Color_Index(234, 164, 0), GRADE_SEPARATOR, -1);
}

static int _Old_Colour(void) { return Nearest_Color_Index(0, 164, 0); }
static int _Free_Colour(void) { return Nearest_Color_Index(0, 0, 255); }

// A short list ends after the old classes, so it is empty without GRADE_OLD_CONCRETE. Keys of the
// current classes follow the old ones: class 3 gets OLD_CONCRETE_CLASSES + 3.
Grade_List* Make_Concrete_Grade_List(int long_list, int flags)
{
    Grade_List* list = _New_List(long_list, CONCRETE_GRADE_TEXT);
    // Recorded for the panel; no entry is appended for this flag.
    list->reduction_row = (flags & GRADE_REDUCTION_ROW) ? 1 : 0;
    if (flags & GRADE_OLD_CONCRETE) {
        for (int i = 0; i < OLD_CONCRETE_CLASSES; i++) {
            Old_Concrete_Class old;
            Init_Old_Concrete_Class(&old, i);
            _Append(list, old.name, _Old_Colour(), GRADE_OLD_CONCRETE, i);
        }
        // The short list stops here, so a separator would have nothing below it.
        if (long_list) _Separator(list);
    }
    if (!long_list) return list;
    for (int i = 0; i < CONCRETE_CLASSES; i++) {
        Concrete_Class c;
        memset(&c, 0, sizeof c);
        Init_Concrete_Class(&c, i, 0, NORMAL_WEIGHT_DENSITY);
        _Append(list, c.name, BLACK_CI, 0, OLD_CONCRETE_CLASSES + i);
    }
    if (flags & GRADE_LIGHTWEIGHT) {
        _Separator(list);
        for (int i = 0; i < LIGHTWEIGHT_CLASSES; i++) {
            Concrete_Class c;
            memset(&c, 0, sizeof c);
            Init_Concrete_Class(&c, i, 1, NORMAL_WEIGHT_DENSITY);
            // Lightweight class i has the same key as normal class i. Only the flag tells them
            // apart, so a search for it needs the mask GRADE_LIGHTWEIGHT.
            _Append(list, c.name, Nearest_Color_Index(155, 126, 66), GRADE_LIGHTWEIGHT,
                    OLD_CONCRETE_CLASSES + i);
        }
    }
    if (flags & GRADE_FREE_CONCRETE) {
        _Separator(list);
        _Append(list, FREE, _Free_Colour(), GRADE_FREE_CONCRETE, GRADE_KEY_FREE_CONCRETE);
    }
    return list;
}

// Mode 0 gives the old steels alone, mode 2 the current steels under their short names, any other
// value their normal names. The mode itself is stored in long_list.
Grade_List* Make_Steel_Grade_List(int mode)
{
    Grade_List* list = _New_List(mode, STEEL_GRADE_TEXT);
    for (int i = 0; i < OLD_REBAR_STEELS; i++) {
        Old_Rebar_Steel old;
        Init_Old_Rebar_Steel(&old, i);
        _Append(list, old.name, _Old_Colour(), GRADE_OLD_STEEL, i);
    }
    if (!mode) return list;
    _Separator(list);
    for (int i = 0; i < REBAR_STEELS; i++) {
        Rebar_Steel s;
        memset(&s, 0, sizeof s);
        if (mode == 2)
            Init_Rebar_Steel_Short_Name(&s, i);
        else
            Init_Rebar_Steel(&s, i);
        _Append(list, s.name, BLACK_CI, 0, OLD_REBAR_STEELS + i);
    }
    _Separator(list);
    _Append(list, FREE, _Free_Colour(), GRADE_FREE_STEEL, GRADE_KEY_FREE_STEEL);
    return list;
}

// With mask 0 the first entry with the key wins, which for a key shared by normal and lightweight
// concrete is the normal class.
int Find_Grade_List_Key(const Grade_List* list, int key, int mask)
{
    if (!list) return 0;
    for (int i = 0; i < list->count; i++)
        if (list->keys[i] == key && (!mask || (list->flags[i] & mask))) return i;
    return 0;
}

void Grade_List_Entry_Key(const Grade_List* list, int index, int* key, int* flags)
{
    // Defaults are set before the range check, so a null list or a bad index leaves -1 and 0.
    // Either output may be null.
    if (key) *key = -1;
    if (flags) *flags = 0;
    if (!list || index < 0 || index >= list->count) return;
    while (index > 0 && (list->flags[index] & GRADE_SEPARATOR)) index--;
    if (key) *key = list->keys[index];
    if (flags) *flags = list->flags[index];
}

// The arrays go before the struct that holds their pointers. The caller's own pointer is not reset
// and must not be used afterwards.
void Free_Grade_List(Grade_List* list)
{
    if (!list) return;
    Counted_Free((void**)&list->texts);
    Counted_Free((void**)&list->colours);
    Counted_Free((void**)&list->flags);
    Counted_Free((void**)&list->keys);
    Counted_Free((void**)&list);
}

// Height comes before width here, but _Kit_Anchor_Box takes width first. A disabled element shows
// at most its disabled picture and gets no hot area, so it never writes to target.
void Add_Kit_Picture(int area, double x, double y, double height, double width, int vertical,
                     int horizontal, const char* picture, const char* disabled_picture,
                     int key_colour, int code, int* target, int enabled)
{
    double fx0 = x, fy0 = y;
    _Kit_Anchor_Box(x, y, width, height, vertical, horizontal, &fx0, &fy0);
    // The right and lower edges are cut from the exact sums: fx0 = 10.6 with width 20.5 gives 10
    // to 31, not 10 to 30.
    int x0 = (int)fx0, y0 = (int)fy0, x1 = (int)(fx0 + width), y1 = (int)(fy0 + height);
    Set_Kit_Last_Element(x0, y0, x1, y1, enabled);
    if (!enabled) {
        if (disabled_picture) Add_Bitmap_to_SVA(area, disabled_picture, x0, y0, x1, y1, key_colour);
        return;
    }
    if (picture) Add_Bitmap_to_SVA(area, picture, x0, y0, x1, y1, key_colour);
    Add_Hot_Area_to_SVA(area, x0, y0, x1, y1, code, target);
    Set_SVA_Hot_Area_Cursor(area, HAND_CURSOR);
}

// The picture of a two-state element: (x, y - 10) to (x + 12, y + 2).
static void _State_Picture(int area, int x, int y, int set, const char* on, const char* off,
                           const char* on_disabled, const char* off_disabled, int* enabled)
{
    // A null enabled pointer selects the disabled pictures.
    int active = enabled ? *enabled : 0;
    const char* picture = active ? (set ? on : off) : (set ? on_disabled : off_disabled);
    if (picture) Add_Bitmap_to_SVA(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    Set_Kit_Last_Element(x, y - 10, x + 12, y + 2, active);
}

// The library's radio button with an empty label handles the selection, and the picture is added
// after it. The picture is picked from *selection now, so a changed selection shows once the page
// is built again.
void Add_Kit_Picture_Radio(int area, double x, double y, int own_value, int* selection,
                           const char* selected, const char* unselected,
                           const char* selected_disabled, const char* unselected_disabled,
                           int* enabled)
{
    int ix = (int)x, iy = (int)y;
    Add_Radio_Button_to_SVA(area, ix + 20, iy, "", 0, WHITE_CI, own_value, selection, enabled);
    _State_Picture(area, ix, iy, selection && *selection == own_value, selected, unselected,
                   selected_disabled, unselected_disabled, enabled);
}

// Works like Add_Kit_Picture_Radio, with any nonzero *value counting as on.
void Add_Kit_Picture_Check(int area, double x, double y, int* value, const char* on,
                           const char* off, const char* on_disabled, const char* off_disabled,
                           int* enabled)
{
    int ix = (int)x, iy = (int)y;
    Add_Check_Box_to_SVA(area, ix + 20, iy, "", 0, WHITE_CI, value, enabled);
    _State_Picture(area, ix, iy, value && *value, on, off, on_disabled, off_disabled, enabled);
}
