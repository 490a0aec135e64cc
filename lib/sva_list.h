// sva_list.h - the records of the form engine: the table of scrollable view
// areas (Scrollable_View_Area), the display-list items (SVA_Item), the state
// of a multi-line text editor item (SVA_Editor_State), and the list
// maintenance that frees items. The registry's operations are in sva_area.h,
// the item constructors in sva_items.h, the drawing in sva_paint.h.
//
// The table lives here, below the registry, so that clearing an area can free
// its list and the constructors can append to it without the two modules
// needing each other.
//
// Coordinates: sheet coordinates (the view fields), screen coordinates (sheet
// coordinates plus the sheet's displacement) and content coordinates (items);
// a content point (x, y) is shown at (displacement x + view x0 + x - scroll x,
// displacement y + view y0 + y - scroll y).
#ifndef KX_LIB_SVA_LIST_H
#define KX_LIB_SVA_LIST_H

struct TreeView_Image;   // platform/qub_treeimage.h

enum {
    SVA_MAX_AREAS     = 20,     // slots of the table, index 0 to 19
    SVA_AREA_FREE     = -1,     // area handle of a free slot
    SVA_AREA_RESERVED = 9999,   // area handle of a reserved slot without geometry
    SVA_SLIDER_WIDTH  = 17,     // a slider takes this much from the requested view
    SVA_WORK_BUFFER   = 512     // work buffers of shown and edited texts: 511 characters at most
};

// Item types: the value of SVA_Item::type.
enum SVA_Item_Type {
    SVA_TEXT          = 1,
    SVA_LINE          = 2,
    SVA_BITMAP        = 3,
    SVA_DRAW_FUNCTION = 4,
    SVA_MASK_IMAGE    = 5,
    SVA_ROTATED_TEXT  = 6,
    SVA_CHECK_BOX     = 7,
    SVA_RADIO_BUTTON  = 8,
    SVA_SELECT_TEXT   = 9,
    SVA_FLOAT_FIELD   = 10,
    SVA_BOX           = 11,
    SVA_HOT_AREA      = 12,
    SVA_GROUP_MARK    = 13,
    SVA_TREE_IMAGE    = 14,
    SVA_STRING_FIELD  = 15,
    SVA_CHOICE_LIST   = 16,
    SVA_BITMAP_CHOICE = 17,
    SVA_BITMAP_BUTTON = 18,
    SVA_TEXT_EDITOR   = 19
};

// Text styles (SVA_Item::x1 of the text kinds).
enum { SVA_STYLE_PLAIN = 0, SVA_STYLE_BOLD = 1, SVA_STYLE_SHADOW = 2, SVA_STYLE_LIGHT_SHADOW = 3 };
// Style bits of a font argument: bold for every text constructor, the two
// shadows for Add_Text_to_SVA only (shadow wins over light shadow, both over
// bold). The number and text fields also drop SVA_FONT_FIELD_BIT.
enum { SVA_FONT_BOLD = 0x10000, SVA_FONT_SHADOW = 0x20000, SVA_FONT_LIGHT_SHADOW = 0x40000,
       SVA_FONT_FIELD_BIT = 0x1000 };
// Rotation codes of a rotated text (SVA_Item::y1), by angle.
enum { SVA_ROTATE_0 = 0, SVA_ROTATE_90 = 256, SVA_ROTATE_180 = 512, SVA_ROTATE_270 = 1024 };
// Short keys of an area.
enum { SVA_KEY_ESC = 27, SVA_KEY_ENTER = 13, SVA_KEY_F1 = 315 };

// A one-bit mask image (type 5): rows from the top, most significant bit leftmost.
struct SVA_Mask_Image {
    int                  width, height, bytes_per_row;
    const unsigned char* bits;
};

// One entry of a choice list's table (type 16): its colour and its text.
struct SVA_Choice_Entry {
    int         colour;
    const char* text;
};

// Called by the drawing with the screen rectangle of the item (x0, y0, x1, y1)
// and the item's user data; the result is ignored.
typedef int (*SVA_Draw_Function)(int x0, int y0, int x1, int y1, void* user_data);
// Change callbacks, called after a change (also when the value stayed): the new
// int value of a check box, radio button or choice list; the caller's number
// of a number field.
typedef void (*SVA_Change_Callback)(int value);
typedef void (*SVA_Number_Callback)(double* number);

struct SVA_Editor_State;

// One element of a display list. The meaning of the int fields depends on the
// type (numbers in brackets are types):
//   colour: colour index of text, line, box or mask (1, 2, 5, 6, 7, 8, 9, 10,
//           11, 15); tooltip colour (12); key colour of the bitmap, drawn
//           transparent (3); state passed to the image drawer (14); width in
//           characters (16); mouse-cursor shape (18); text colour (19)
//   font:   raster font without style bits (1, 6, 7, 8, 9, 10, 15, 16);
//           tooltip font (12); value stored on a click (18)
//   aux:    pinned flag (3); own value (8); field width in characters (10);
//           cursor shape (12); key of the mark (13); length of the text =
//           the field's capacity (15); popup width in pixels (16); tile row
//           (17); y of the tile row in the bitmap (18); frame flag (19)
//   x0, y0: left edge and top edge, content coordinates; for texts the start
//           of the baseline and the baseline
//   x1:     right edge (2, 3, 4, 5, 11, 12, 14, 18, 19); text style (1, 6, 7,
//           8, 9, 10, 15, 16); tile width (17)
//   y1:     bottom edge (2, 3, 4, 5, 11, 12, 14, 18, 19); rotation code (6);
//           visible width in characters (15); tile height (17)
//   extra:  highlight colour (9); tooltip flags (12); entry count (16, 17);
//           key colour of the bitmap (18); background colour (19)
struct SVA_Item {
    int type;
    int colour;
    int font;
    int aux;
    int x0, y0, x1, y1;
    int extra;
    int*    value;     // check-box value (7), selection of the radio group (8),
                       // selected entry (16, 17), target of the click (18)
    int*    enabled;   // caller's enable flag (7, 8, 10, 15, 16, 17, 18, 19):
                       // while *enabled is 0 the item is drawn disabled and ignores clicks
    double* number;    // caller's number (10)
    char*   text;      // owned copy: text (1, 6, 7, 8, 9; null allowed for 7, 8),
                       // file name (3, 17, 18), printf format (10), tooltip (12);
                       // the caller's buffer, edited in place (15, 19)
    char*   text2;     // owned: text shown while the field is disabled (10, 15); tooltip (18)
    SVA_Draw_Function   draw_function;     // (4)
    SVA_Change_Callback change_callback;   // (7, 8, 16, 17)
    SVA_Number_Callback number_callback;   // (10)
    void*                   user_data;     // of the draw function (4)
    const SVA_Mask_Image*   mask;          // (5)
    const TreeView_Image*   image_on;      // own image of the ticked or selected state (7, 8)
    const TreeView_Image*   image_off;     // own image of the unticked or unselected state (7, 8)
    const TreeView_Image*   tree_image;    // (14)
    int                     click_value;   // value copied into *target on a click (9, 12)
    SVA_Editor_State*       editor;        // owned editor state (19)
    int*                    target;        // receives click_value on a click (9, 12)
    const SVA_Choice_Entry* entries;       // entry table of a choice list (16)
    SVA_Item* next;                        // null at the end
};

// The state of a multi-line text editor item, created by Add_Text_Editor_to_SVA
// and freed with its item. The text ends with a line feed that the editor
// never deletes; a selection is [selection_start, selection_end), none when both
// are equal (both null: no selection).
struct SVA_Editor_State {
    int    line_capacity;        // entries of the line table; 50 at creation, times 4 when full
    int    line_count;           // display lines, counting the empty rest after the last line feed
    int    caret_x, caret_y;     // screen x of the drawn caret (0: none drawn), baseline of its line
    int    left, top, right, bottom;   // screen rectangle while it is edited
    int    font;                 // raster font; 0x1003 at creation; 0: fixed cells
    int    background_colour;    // copied from the item when editing starts
    int    text_colour;          // copied from the item when editing starts
    int    maximum_length;       // characters the buffer takes (plus one byte for the terminator)
    int    length;               // characters now
    int    visible_lines;        // display lines the rectangle shows, set by each layout
    int    first_visible_line;   // display line shown at the top; 0 at creation
    char** line_table;           // start of each display line
    char*  caret;
    char*  text;                 // the caller's buffer
    char*  selection_start;
    char*  selection_end;
    SVA_Item* item;
};

enum { SVA_EDITOR_FIRST_LINES = 50, SVA_EDITOR_FONT = 0x1003 };

// One slot of the table of view areas.
struct Scrollable_View_Area {
    int view_x0, view_y0;     // top left of the view, sheet coordinates
    int view_x1, view_y1;     // bottom right; 17 less than requested beside a slider
    int background_colour;    // the view is filled with it before the items are drawn
    int frame_flag;           // non-zero: a frame around the view
    int content_width;        // size of the display list in content pixels;
    int content_height;       // grows with each item, 0 after clearing
    int scroll_x, scroll_y;   // content point shown at the view's top left (the engine's copy)
    int area_handle;          // the library's scrollable area; SVA_AREA_FREE, SVA_AREA_RESERVED
    int vertical_slider;      // slider handles, 0 if none
    int horizontal_slider;
    int state;                // 1 active (drawn by the callback), 0 inactive
    int hover_stops_on_key = 1;         // hover tracking ends when a key is pending
    int hover_stops_on_right_button;    // ... when the right button is down
    int* hover_stop_flag;               // null, or the caller's flag that ends hover tracking
    int hover_region_set;               // hover tracking confined to the region
    int hover_x0, hover_y0, hover_x1, hover_y1;   // content coordinates
    int esc_value;   int* esc_target;     // stored into *target when the short key is taken
    int enter_value; int* enter_target;
    int f1_value;    int* f1_target;
    SVA_Item* first_item;   // the display list, appended at the tail
    SVA_Item* last_item;
};

// The record of slot index whether free or not; null for an index outside 0 .. 19.
Scrollable_View_Area* SVA_Slot(int index);
// The record of slot index if the slot is in use (handle not below 0); else null.
Scrollable_View_Area* SVA_Area_Record(int index);

// Frees every item of the area's list with the copies it owns, empties the
// list and sets the content size to 0.
void Free_SVA_Items(int area);
// Frees the first group mark with this key and every item after it; the item
// before the mark becomes the last. The content size stays. No such mark: nothing.
void Remove_SVA_Items_from_Mark(int area, int key);
// Frees one item with its copies (not the rest of the list).
void Free_SVA_Item(SVA_Item* item);

#endif
