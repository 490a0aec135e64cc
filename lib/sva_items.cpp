// sva_items.cpp - constructors and modifiers of display-list items.
// Every constructor appends at the tail of the area's list and widens the
// content size: widening W to v makes W = v when W is smaller, so the content
// rectangle is the union of what the items need (texts and lines keep a
// margin of 10 pixels; boxes and bitmap buttons none; a hot area counts only
// its top edge, so that an invisible area never makes a page scroll).
#include "lib/sva_items.h"

#include "lib/draw_helpers.h"
#include "lib/memhelp.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"

#include <cstdio>
#include <cstring>

// Room for a formatted number of at most 110 characters and its terminator; snprintf cuts what is
// longer.
enum { FLOAT_FORMAT_BUFFER = 111 };

// The content size only ever grows here, so the order in which items are added does not matter. No
// modifier below calls this, so a later change to an item leaves the size as it was.
static void _Widen(Scrollable_View_Area* record, int width, int height)
{
    if (record->content_width < width) record->content_width = width;
    if (record->content_height < height) record->content_height = height;
}

// Gives the item a string of its own, so the caller may reuse or drop its text after the call.
// Null stays null, which the readers take as "no text".
static char* _Copy(const char* text)
{
    return text ? Mem_Strdup(__FILE__, __LINE__, "null", text) : nullptr;
}

// A new item of the type appended to the area's list; null (with a line on
// standard error) when the memory cannot be had.
static SVA_Item* _Append(Scrollable_View_Area* record, int type)
{
    // Nothing here sets next, so the end of the list, and each field a constructor leaves alone,
    // rely on the block coming zeroed.
    SVA_Item* item = (SVA_Item*)Mem_Calloc(__FILE__, __LINE__, "null", 1, (int)sizeof(SVA_Item));
    if (!item) {
        QUBReport("Formular: Speicher nicht ausreichend, Element %d nicht angelegt", type);
        return nullptr;
    }
    item->type = type;
    // The item is in the list from here on, before its constructor has filled it. That is why the
    // constructors test their arguments first and have no way out after a successful append.
    if (record->last_item) record->last_item->next = item;
    else record->first_item = item;
    record->last_item = item;
    return item;
}

// The style of a text constructor's font argument and the font without its
// style bits; the shadows count for plain texts only.
static int _Split_Style(int* font, bool with_shadows)
{
    // The tests run one after another and the last match wins: bold together with the shadow bit
    // gives SVA_STYLE_SHADOW, yet both bits leave the font. Without with_shadows the shadow bits
    // stay in the font untouched.
    int style = SVA_STYLE_PLAIN;
    if (*font & SVA_FONT_BOLD) {
        style = SVA_STYLE_BOLD;
        *font -= SVA_FONT_BOLD;
    }
    if (with_shadows && (*font & SVA_FONT_LIGHT_SHADOW)) {
        style = SVA_STYLE_LIGHT_SHADOW;
        *font -= SVA_FONT_LIGHT_SHADOW;
    }
    if (with_shadows && (*font & SVA_FONT_SHADOW)) {
        style = SVA_STYLE_SHADOW;
        *font -= SVA_FONT_SHADOW;
    }
    return style;
}

// Fields carry one more marker bit in their font argument. It is dropped as well, so that
// measuring and editing get the bare font number.
static int _Field_Font(int* font)
{
    int style = _Split_Style(font, false);
    if (*font & SVA_FONT_FIELD_BIT) *font -= SVA_FONT_FIELD_BIT;
    return style;
}

void Add_Text_to_SVA(int area, int x, int y, const char* text, int font, int colour, int align)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_TEXT);
    if (!item) return;
    // A text has no second corner, so x1 carries its style. The split must come before the font is
    // stored and measured, since it takes the style bits out of the local font.
    item->x1 = _Split_Style(&font, true);
    item->font = font;
    item->colour = colour;
    item->text = _Copy(text);
    int width = Text_Pixel_Width_In_Font(text, font);
    // With align 1 the given x is the right end of the text. For x = 200 and a width of 60 the
    // item starts at 140 and asks for a content width of 210; with any other align it starts at
    // 200 and asks for 270.
    item->x0 = align == 1 ? x - width : x;
    item->y0 = y;
    _Widen(record, item->x0 + width + 10, y + 10);
}

void Add_Rotated_Text_to_SVA(int area, int x, int y, const char* text, int font, int colour,
                             int angle)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_ROTATED_TEXT);
    if (!item) return;
    // Both fields of the unused second corner are taken: x1 holds the style and y1 the rotation.
    item->x1 = _Split_Style(&font, false);
    item->font = font;
    item->colour = colour;
    item->text = _Copy(text);
    item->x0 = x;
    item->y0 = y;
    // An angle other than 90, 180 or 270 counts as not rotated.
    item->y1 = angle == 90 ? SVA_ROTATE_90 : angle == 180 ? SVA_ROTATE_180
             : angle == 270 ? SVA_ROTATE_270 : SVA_ROTATE_0;
    int width = Text_Pixel_Width_In_Font(text, font);
    // The text's length counts along x when it is not rotated and along y at 270 degrees. At 90
    // and 180 only the anchor point with its margin counts. A text 80 pixels long at (30, 40)
    // turned by 270 asks for 40 by 130.
    if (item->y1 == SVA_ROTATE_0) _Widen(record, x + width + 10, y + 10);
    else if (item->y1 == SVA_ROTATE_270) _Widen(record, x + 10, y + width + 10);
    else _Widen(record, x + 10, y + 10);
}

// The items with a rectangle: both corners widen with a margin of 10.
static SVA_Item* _Add_Rectangle_Item(int area, int type, int x0, int y0, int x1, int y1)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return nullptr;
    SVA_Item* item = _Append(record, type);
    if (!item) return nullptr;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    // Each corner widens by itself, so they may come in any order: a line from (100, 50) to (20,
    // 80) asks for 110 by 90.
    _Widen(record, x0 + 10, y0 + 10);
    _Widen(record, x1 + 10, y1 + 10);
    return item;
}

void Add_Line_to_SVA(int area, int x0, int y0, int x1, int y1, int colour)
{
    SVA_Item* item = _Add_Rectangle_Item(area, SVA_LINE, x0, y0, x1, y1);
    if (item) item->colour = colour;
}

// The file name is copied into text, and aux starts at 0 until Pin_SVA_Bitmap sets it to 1.
void Add_Bitmap_to_SVA(int area, const char* file, int x0, int y0, int x1, int y1, int key_colour)
{
    SVA_Item* item = _Add_Rectangle_Item(area, SVA_BITMAP, x0, y0, x1, y1);
    if (!item) return;
    item->text = _Copy(file);
    item->colour = key_colour;
    item->aux = 0;
}

void Add_TreeViewImage_to_SVA(int area, const TreeView_Image* image, int x0, int y0, int x1, int y1,
                              int state)
{
    SVA_Item* item = _Add_Rectangle_Item(area, SVA_TREE_IMAGE, x0, y0, x1, y1);
    if (!item) return;
    // Only the pointer is kept, so the image must outlive the item.
    item->tree_image = image;
    item->colour = state;
}

void Add_Mask_Image_to_SVA(int area, int x, int y, const SVA_Mask_Image* mask, int colour)
{
    // Tested before anything else because the mask's size is read for the corners. These are
    // inclusive: a mask 16 wide at x = 10 ends at 25. The mask itself is not copied and must
    // outlive the item.
    if (!mask) return;
    SVA_Item* item = _Add_Rectangle_Item(area, SVA_MASK_IMAGE, x, y, x + mask->width - 1,
                                         y + mask->height - 1);
    if (!item) return;
    item->mask = mask;
    item->colour = colour;
}

void Add_Draw_Function_to_SVA(int area, int x0, int y0, int x1, int y1, void* user_data,
                              SVA_Draw_Function function)
{
    SVA_Item* item = _Add_Rectangle_Item(area, SVA_DRAW_FUNCTION, x0, y0, x1, y1);
    if (!item) return;
    // Function and user data are stored as given; whatever user_data points to has to stay valid
    // as long as the item is in the list.
    item->draw_function = function;
    item->user_data = user_data;
}

// Check box and radio button share their layout: the label at (x, y), the box left of it.
static SVA_Item* _Add_Toggle(int area, int type, int x, int y, const char* label, int font,
                             int colour, int* value, int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return nullptr;
    SVA_Item* item = _Append(record, type);
    if (!item) return nullptr;
    item->x1 = _Split_Style(&font, false);
    item->font = font;
    item->colour = colour;
    item->text = _Copy(label);
    item->x0 = x;
    item->y0 = y;
    // The caller's variables are linked, not copied. A click writes through value, and enabled is
    // read afresh at each click, so both must outlive the item. A null enabled leaves the item
    // clickable.
    item->value = value;
    item->enabled = enabled;
    _Widen(record, x + Text_Pixel_Width_In_Font(label, font) + 10, y + 10);
    return item;
}

void Add_Check_Box_to_SVA(int area, int x, int y, const char* label, int font, int colour,
                          int* value, int* enabled)
{
    _Add_Toggle(area, SVA_CHECK_BOX, x, y, label, font, colour, value, enabled);
}

void Add_Radio_Button_to_SVA(int area, int x, int y, const char* label, int font, int colour,
                             int own_value, int* selection, int* enabled)
{
    SVA_Item* item = _Add_Toggle(area, SVA_RADIO_BUTTON, x, y, label, font, colour, selection,
                                 enabled);
    // A click stores aux in the shared variable, so buttons form a group simply by being given the
    // same selection pointer. With own values 1 and 2, a click on the second one sets it to 2.
    if (item) item->aux = own_value;
}

void Add_Select_Text_to_SVA(int area, int x, int y, const char* text, int font, int colour,
                            int align, int highlight_colour, int value, int* target)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_SELECT_TEXT);
    if (!item) return;
    item->x1 = _Split_Style(&font, false);
    item->font = font;
    item->colour = colour;
    item->text = _Copy(text);
    item->extra = highlight_colour;
    // A click writes this value to the target, after _Click has set the non-zero targets of all
    // select texts back to 0. A value of 0 therefore cannot be told from "nothing chosen".
    item->click_value = value;
    item->target = target;
    int width = Text_Pixel_Width_In_Font(text, font);
    item->x0 = align == 1 ? x - width : x;
    item->y0 = y;
    _Widen(record, item->x0 + width + 10, y + 10);
}

void Add_Float_Field_to_SVA(int area, int x, int y, double* number, const char* format, int font,
                            int colour, int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    // The format is used right below and again at each click, so a field without one is not
    // created. It must take exactly one double.
    if (!record || !format) return;
    SVA_Item* item = _Append(record, SVA_FLOAT_FIELD);
    if (!item) return;
    item->x1 = _Field_Font(&font);
    item->font = font;
    item->colour = colour;
    item->text = _Copy(format);
    item->number = number;
    item->enabled = enabled;
    item->x0 = x;
    item->y0 = y;
    char shown[FLOAT_FORMAT_BUFFER];
    snprintf(shown, sizeof shown, format, 0.0);
    // The field's length in characters is what its format makes of zero, so "%8.2f" gives 8.
    item->aux = (int)strlen(shown);
    // The extent is that of the value as the field shows it now.
    if (number) {
        snprintf(shown, sizeof shown, format, *number);
        // A value that prints longer is cut to that length: with "%8.2f", 123456789 prints as 12
        // characters and is measured as "12345678". For a shorter one the terminator lands behind
        // the text's own end and changes nothing; aux is at most 110, so the index stays inside
        // the buffer.
        shown[item->aux] = '\0';
    }
    _Widen(record, x + Text_Pixel_Width_In_Font(shown, font) + 10, y + 10);
}

void Add_String_Field_to_SVA(int area, int x, int y, char* buffer, int font, int colour,
                             int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record || !buffer) return;
    SVA_Item* item = _Append(record, SVA_STRING_FIELD);
    if (!item) return;
    item->x1 = _Field_Font(&font);
    item->font = font;
    item->colour = colour;
    // The caller's own buffer, not a copy: the editor's result is written back into it, so it must
    // outlive the item.
    item->text = buffer;
    // The length found now becomes the capacity, so the buffer has to arrive filled to its full
    // length, with blanks if need be. Twelve blanks allow 12 characters, and the write-back
    // touches at most 13 bytes with the terminator; an empty buffer gives a field that holds
    // nothing.
    item->aux = (int)strlen(buffer);
    item->y1 = item->aux;
    item->enabled = enabled;
    item->x0 = x;
    item->y0 = y;
    _Widen(record, x + Text_Pixel_Width_In_Font(buffer, font) + 10, y + 10);
}

static void _Correct_Selection(int* selected, int count)
{
    // An index outside 0 .. count - 1 becomes 0 in the caller's variable, without a change
    // callback. A count of 0 gives 0 too, so 0 does not prove that an entry exists.
    if (selected && (*selected < 0 || *selected >= count)) *selected = 0;
}

void Add_Choice_List_to_SVA(int area, int x, int y, const SVA_Choice_Entry* entries, int font,
                            int width, int count, int* selected, int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_CHOICE_LIST);
    if (!item) return;
    item->x1 = _Split_Style(&font, false);
    item->font = font;
    // A choice list has no colour of its own: colour holds the width in characters, extra the
    // number of entries, aux the width in pixels. The entries are not copied and must outlive the
    // item.
    item->colour = width;
    item->extra = count;
    item->entries = entries;
    item->value = selected;
    item->enabled = enabled;
    item->x0 = x;
    item->y0 = y;
    // The cell size has to be read between these two calls, because RFONT_WIDTH and RFONT_SPACE
    // follow the current font. The width thus counts cells of font 0, whatever font the list has;
    // Push_RFont puts the former font back.
    Pop_RFont(0);
    item->aux = width * (RFONT_WIDTH + RFONT_SPACE);
    Push_RFont();
    _Correct_Selection(selected, count);
    _Widen(record, x + item->aux + 10, y + 10);
}

void Add_Bitmap_Choice_to_SVA(int area, int x, int y, const char* file, int tile_width,
                              int tile_height, int count, int tile_row, int* selected,
                              int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_BITMAP_CHOICE);
    if (!item) return;
    item->text = _Copy(file);
    item->x0 = x;
    item->y0 = y;
    // For this type x1 and y1 are the tile's size, not a corner; the click test adds them to the
    // item's position.
    item->x1 = tile_width;
    item->y1 = tile_height;
    item->extra = count;
    item->aux = tile_row;
    item->value = selected;
    item->enabled = enabled;
    _Correct_Selection(selected, count);
    // The click rectangle reaches 20 pixels past the tile on the right and 5 below it, so these
    // margins leave 11 pixels beyond it both ways.
    _Widen(record, x + tile_width + 31, y + tile_height + 16);
}

void Add_Box_to_SVA(int area, int x0, int y0, int x1, int y1, int colour)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_BOX);
    if (!item) return;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->colour = colour;
    _Widen(record, x0, y0);
    _Widen(record, x1, y1);
}

// The area starts with neither pointer shape nor tooltip, and so gives no hover feedback until one
// of the two modifiers below sets it. A click works at once and writes code to the target.
void Add_Hot_Area_to_SVA(int area, int x0, int y0, int x1, int y1, int code, int* target)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_HOT_AREA);
    if (!item) return;
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    item->click_value = code;
    item->target = target;
    _Widen(record, x1 + 10, y0 + 10);
}

void Add_Bitmap_Button_to_SVA(int area, int x, int y, int width, int height, const char* file,
                              int tile_row, int key_colour, int cursor, const char* tooltip,
                              int value, int* target, int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_BITMAP_BUTTON);
    if (!item) return;
    item->x0 = x;
    item->y0 = y;
    // The right and bottom edges lie one past the tile: drawing stops at x1 - 1, while the click
    // and hover tests still include x1.
    item->x1 = x + width;
    item->y1 = y + height;
    item->text = _Copy(file);
    item->aux = tile_row;
    item->extra = key_colour;
    item->colour = cursor;
    item->text2 = _Copy(tooltip);
    // A button draws no text, so font carries the value that _Press_Button writes to the target on
    // release, and colour carries the pointer shape.
    item->font = value;
    item->value = target;
    item->enabled = enabled;
    _Widen(record, item->x0, item->y0);
    _Widen(record, item->x1, item->y1);
}

// A mark has no place or size: it leaves the content size alone, takes no click and only carries
// its key in the list.
void Add_Group_Mark_to_SVA(int area, int key)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* item = _Append(record, SVA_GROUP_MARK);
    if (item) item->aux = key;
}

void Add_Text_Editor_to_SVA(int area, int x0, int y0, int x1, int y1, char* buffer,
                            int maximum_length, int text_colour, int background_colour,
                            int frame_flag, int* enabled)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record || !buffer) return;
    // State and line table are obtained before the item is appended, because an item cannot be
    // taken out of the list again. If either fails, the other is freed and the list stays as it
    // was.
    SVA_Editor_State* editor =
        (SVA_Editor_State*)Mem_Calloc(__FILE__, __LINE__, "null", 1, (int)sizeof(SVA_Editor_State));
    char** lines = (char**)Mem_Calloc(__FILE__, __LINE__, "null", SVA_EDITOR_FIRST_LINES,
                                      (int)sizeof(char*));
    if (!editor || !lines) {
        if (editor) Mem_Free(__FILE__, __LINE__, "null", editor);
        if (lines) Mem_Free(__FILE__, __LINE__, "null", lines);
        QUBReport("Formular: Speicher nicht ausreichend, Texteditor nicht angelegt");
        return;
    }
    SVA_Item* item = _Append(record, SVA_TEXT_EDITOR);
    if (!item) {
        Mem_Free(__FILE__, __LINE__, "null", lines);
        Mem_Free(__FILE__, __LINE__, "null", editor);
        return;
    }
    item->x0 = x0;
    item->y0 = y0;
    item->x1 = x1;
    item->y1 = y1;
    // Item and editor state both point into the caller's buffer, which is edited in place and must
    // outlive them. It has to be a terminated string already, since its length is taken here; the
    // caret starts at its first character.
    item->text = buffer;
    item->colour = text_colour;
    item->extra = background_colour;
    item->aux = frame_flag;
    item->enabled = enabled;
    editor->line_capacity = SVA_EDITOR_FIRST_LINES;
    editor->line_table = lines;
    editor->font = SVA_EDITOR_FONT | QUB_FONT_TYPED;   // the user's remark, drawn as typed
    editor->maximum_length = maximum_length;
    editor->length = (int)strlen(buffer);
    editor->text = buffer;
    editor->caret = buffer;
    // State and item point at each other, so neither may be freed or replaced alone.
    editor->item = item;
    item->editor = editor;
    _Widen(record, x1 + 4, y1 + 4);
}

// The area's last item if it has one of the types, else null.
static SVA_Item* _Last_Of(int area, int type_a, int type_b = 0, int type_c = 0, int type_d = 0)
{
    // The modifiers below reach only the item added last, so each must be called right after its
    // constructor, before the next item. With a bad area, an empty list or another type last, the
    // result is null and the modifier does nothing.
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record || !record->last_item) return nullptr;
    int type = record->last_item->type;
    if (type == type_a || type == type_b || type == type_c || type == type_d)
        return record->last_item;
    return nullptr;
}

static void _Replace_Copy(char** field, const char* text)
{
    // The old copy goes first, so that repeated calls do not pile up memory. The new text must
    // therefore not be the field's own old string.
    if (*field) Mem_Free(__FILE__, __LINE__, "null", *field);
    *field = _Copy(text);
}

void Pin_SVA_Bitmap(int area)
{
    SVA_Item* item = _Last_Of(area, SVA_BITMAP);
    if (item) item->aux = 1;
}

void Set_SVA_Check_Images(int area, const TreeView_Image* ticked, const TreeView_Image* unticked)
{
    SVA_Item* item = _Last_Of(area, SVA_CHECK_BOX, SVA_RADIO_BUTTON);
    if (!item) return;
    // Radio buttons take these images too. Only the pointers are kept, so both images must outlive
    // the item.
    item->image_on = ticked;
    item->image_off = unticked;
}

void Set_SVA_Hot_Area_Cursor(int area, int cursor)
{
    SVA_Item* item = _Last_Of(area, SVA_HOT_AREA);
    // A non-zero shape is enough to make the area react to the pointer; 0 takes the shape away
    // again.
    if (item) item->aux = cursor;
}

void Set_SVA_Hot_Area_Tooltip(int area, const char* text, int font, int colour, int flag)
{
    SVA_Item* item = _Last_Of(area, SVA_HOT_AREA);
    if (!item) return;
    _Replace_Copy(&item->text, text);
    item->font = font;
    item->colour = colour;
    // Two flags in one number: 1 for a bold font, 16 for flag 1, so both give 17. Unlike in the
    // constructors, the bold bit also stays in the stored font.
    item->extra = ((font & SVA_FONT_BOLD) ? 1 : 0) + (flag == 1 ? 16 : 0);
}

void Set_SVA_String_Field_Width(int area, int characters)
{
    SVA_Item* item = _Last_Of(area, SVA_STRING_FIELD);
    // This narrows only the visible part; the capacity in aux stays. A 40-character buffer set to
    // 15 shows 15 and is edited in scroll mode, while a request for 60 is held at 40.
    if (item) item->y1 = characters < item->aux ? characters : item->aux;
}

void Set_SVA_Field_Inactive_Text(int area, const char* text)
{
    SVA_Item* item = _Last_Of(area, SVA_FLOAT_FIELD, SVA_STRING_FIELD);
    if (item) _Replace_Copy(&item->text2, text);
}

void Set_SVA_Change_Callback(int area, SVA_Change_Callback function)
{
    SVA_Item* item = _Last_Of(area, SVA_CHECK_BOX, SVA_RADIO_BUTTON, SVA_CHOICE_LIST,
                              SVA_BITMAP_CHOICE);
    // The function is called only when the item also has a value pointer; without one, clicks
    // never reach it.
    if (item) item->change_callback = function;
}

// The overload is picked by the function's type. This one is called after each edit of the field
// with the number's address, changed or not, and may correct the number in place; leaving NaN
// there refuses the entry and brings the old value back.
void Set_SVA_Change_Callback(int area, SVA_Number_Callback function)
{
    SVA_Item* item = _Last_Of(area, SVA_FLOAT_FIELD);
    if (item) item->number_callback = function;
}

void Set_SVA_Text_Editor_Font(int area, int font)
{
    SVA_Item* item = _Last_Of(area, SVA_TEXT_EDITOR);
    // The whole font is replaced, including the QUB_FONT_TYPED bit set by the constructor; a
    // caller who wants the remark still drawn as typed must pass that bit along.
    if (item && item->editor) item->editor->font = font;
}
