// sva_popup.h - the popups of the choice lists of a view area: a list of
// texts (type 16) or of bitmap tiles (type 17) that opens next to the field,
// modal, over a kept copy of the screen, with the pointer confined to it. It
// follows the pointer with a highlight, scrolls with its scroll bar, the wheel
// and the arrow keys, and closes on Enter, another key or a click.
#ifndef KX_LIB_SVA_POPUP_H
#define KX_LIB_SVA_POPUP_H

#include "lib/sva_list.h"

// Where a popup stands and what it shows: its screen box, rows of pitch
// pixels, the first entry shown and, when not all entries fit, the scroll
// bar: its track length, the thumb's length and offset in the track and the
// scale (track pixels per entry scrolled).
struct SVA_Popup_Layout {
    int    left, top, right, bottom;
    int    pitch;
    int    rows;
    int    first;
    int    bar;              // 1 when a scroll bar is shown
    int    track, thumb, offset;
    double scale;
};

// The text popup of a field at the screen point (X, Y) with a popup width in
// pixels, entries entries and the current one, on a screen screen_height high.
void SVA_Text_Popup_Layout(int X, int Y, int popup_width, int entries, int current,
                           int screen_height, SVA_Popup_Layout* layout);
// The bitmap popup of a field at (X, Y) in a view from area_top to
// area_bottom (screen edges), with tiles of tile_width x tile_height.
void SVA_Bitmap_Popup_Layout(int area_top, int area_bottom, int X, int Y, int tile_width,
                             int tile_height, int entries, int current, int screen_height,
                             SVA_Popup_Layout* layout);
// The first entry and the thumb's offset after the first entry shown changed
// (kept within 0 .. entries - rows).
void SVA_Popup_Set_First(SVA_Popup_Layout* layout, int entries, int first);

// Runs the popup of a choice list (type 16) whose field stands at (X, Y).
// Answers 1 when it was closed with Enter, else 0. *selected takes the current
// entry on Enter and on a click inside the popup, and stays otherwise.
int Run_SVA_Text_Popup(int X, int Y, SVA_Item* item);
// The same for a bitmap choice (type 17) in the view from area_top to area_bottom.
int Run_SVA_Bitmap_Popup(int area_top, int area_bottom, int X, int Y, SVA_Item* item);

#endif
