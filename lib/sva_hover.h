// sva_hover.h - feedback over a view area while no button is pressed: a bitmap
// button under the pointer shows its hover tile, hot areas and bitmap buttons
// set their own pointer shape, and both show a tooltip box near the pointer.
// The tracking runs a loop of its own and returns as soon as something
// happens that the page or Edit_Scrollable_View_Area must handle.
#ifndef KX_LIB_SVA_HOVER_H
#define KX_LIB_SVA_HOVER_H

// Tracks the pointer over the area until it leaves the hover region (the
// area's, else the view), a button or the wheel is used, a key that matters
// is pending, or the area's stop flag is raised.
void Run_SVA_Hover_Loop(int index);
// The same for an index 0 .. 19 of an area in use; nothing otherwise.
void Track_SVA_Hover(int index);
// With a text and show non-zero: draws the tooltip box for the text (lines
// split at line feeds) below the pointer, over a kept copy of the screen; a
// box still shown is removed first. With null or show 0: removes the box.
void Show_SVA_Tooltip(const char* text, int show);

// The tooltip's box (left, top, right, bottom) for the pointer (x, y), a text
// width w pixels and n lines of line_height, kept 8 pixels inside the screen's
// right and bottom edges.
void SVA_Tooltip_Box(int x, int y, int w, int n, int line_height, int screen_width, int screen_height,
                     int box[4]);

#endif
