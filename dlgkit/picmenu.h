// picmenu.h - modal menus that offer a choice between pictures: a row or a
// column of picture tiles cut from one strip bitmap, each tile a button with
// a tooltip, opened with a zoom from the point where the user clicked; and
// the small "#" button of a visual check on the current property sheet.
#ifndef KX_DLGKIT_PICMENU_H
#define KX_DLGKIT_PICMENU_H

enum { PICTURE_MENU_TILES = 16, PICTURE_MENU_ESCAPE = 99 };

struct Picture_Menu {
    int start_x, start_y;     // where the zoom starts (the click)
    int x, y;                 // top left of the sheet
    const char* title;
    int tile_width, tile_height;
    int count;                // tiles, at most PICTURE_MENU_TILES
    const char* tooltips[PICTURE_MENU_TILES];
    // The tiles side by side (row menu) or one above the other (column menu),
    // without gaps; RGB 192, 192, 192 is left out.
    const char* bitmap;
};

// The number 1 .. count of the tile chosen; 99 for Escape or a click outside
// the sheet; -1 for a menu that could not be shown (one line on standard
// error says why).
int Picture_Menu_Row(Picture_Menu menu);
int Picture_Menu_Column(Picture_Menu menu);
// "#" with the tooltip "optische Kontrolle" and no frame; answers the button.
int Add_Visual_Check_Button(int x, int y, int code);

// The sheet of the last menu shown, for the caller's checks.
void Picture_Menu_Last_Sheet(int* x0, int* y0, int* x1, int* y1);

#endif
