// bitmap_menu.h - a bar of picture buttons cut from one bitmap file, drawn
// into the current property sheet, with a modal loop that gives hover
// feedback, tooltips and dropped-down submenus and answers the result code of
// the item the user clicks. The module owns no window: it draws with the GUI
// library's px calls and reads the pointer from M_XPOS, M_YPOS and M_LEFT.
//
// A page places the bar, registers its box as an escape area that reports
// pointer movement, draws it with Draw_Bitmap_Menu whenever it rebuilds and
// calls Run_Bitmap_Menu whenever the sheet answers that area's code.
#ifndef KX_LIB_BITMAP_MENU_H
#define KX_LIB_BITMAP_MENU_H

struct Bitmap_Menu;

// One button. Each of its four tiles is width x height pixels with its top
// left at the point named; the button's box on the screen runs from
// (x0 + dx, y0 + dy) to (x0 + dx + width - 1, y0 + dy + height - 1).
struct Bitmap_Menu_Item {
    int width, height;
    int normal_x, normal_y;       // tile shown at rest
    int hover_x, hover_y;         // tile shown while the pointer rests on it
    int disabled_x, disabled_y;   // tile of a disabled item
    int pressed_x, pressed_y;     // tile shown while it is pressed
    int dx, dy;                   // offset of the box from the bar's x0, y0 (may be negative)
    int state;                    // > 0 enabled; 0 or less disabled: drawn disabled, never reacts
    int result_code;              // answered by Run_Bitmap_Menu when the item is clicked
    const char* tooltip;          // lines separated by '\n'; null: none
    Bitmap_Menu* submenu;         // a bar dropped down while the item is hovered; null: none
};

// One bar (the caller's; the module keeps no pointer to it between calls).
// The pointer is over the bar while x0 <= x <= x1 and y0 <= y <= y1.
struct Bitmap_Menu {
    int item_count;
    int x0, y0, x1, y1;
    const char* bitmap;           // the BMP file holding every tile of every item
    Bitmap_Menu_Item* items;      // hit-tested in this order
};

// Tile states of Draw_Bitmap_Menu_Item_State.
enum { BITMAP_MENU_NORMAL = 1, BITMAP_MENU_HOVER = 2, BITMAP_MENU_DISABLED = 3, BITMAP_MENU_PRESSED = 4 };

// Every item at the bar's x0, y0: enabled ones with the normal tile,
// disabled ones with the disabled tile.
void Draw_Bitmap_Menu(const Bitmap_Menu* menu);
// One item with its box offset from (x, y): normal tile, or the disabled one.
void Draw_Bitmap_Menu_Item(int x, int y, const Bitmap_Menu_Item* item, const Bitmap_Menu* menu);
// The same with a chosen tile (2 hover, 3 disabled, 4 pressed, else normal);
// a disabled item gets the disabled tile whatever the state asks.
void Draw_Bitmap_Menu_Item_State(int x, int y, const Bitmap_Menu_Item* item, const Bitmap_Menu* menu,
                                 int state);
// Non-zero: each tile is drawn over the item's box filled in the sheet colour.
void Set_Bitmap_Menu_Backfill(int flag);
// The modal loop: answers the result code of the clicked item, or 0 when the
// pointer left the bar or the click hit no enabled item. A pressed item is
// chosen at the release, wherever the pointer then is.
int  Run_Bitmap_Menu(const Bitmap_Menu* menu);

// The main program's button bar (static data): seven buttons of 42 x 37
// pixels whose tiles lie in "Buttons.bmp" (rows 51 normal, 89 hover, 127
// disabled, 165 pressed), box y 3 to 42. Each call places the bar at the top
// right of the present screen (x0 = NPIXEL_X - 321, x1 = NPIXEL_X - 6) and
// names the bitmap (the caller's text, which must outlive the bar's use; the
// program passes DATA/Buttons.bmp, docs/data.md).
Bitmap_Menu* Main_Button_Bar(const char* bitmap_path);

#endif
