// drawhelp.h - small helpers on top of the GUI library's drawing layer: the
// pixel width of a text in the current raster font and a rubber-band
// rectangle that the user drags with the left mouse button.
#ifndef KX_LIB_DRAWHELP_H
#define KX_LIB_DRAWHELP_H

// Width in pixels of the text in the current raster font; 0 for null.
int Text_Pixel_Width(const char* text);

// Draws a rectangle from (x, y) to the pointer by exclusive or while the left
// button is held, following every move, and returns at the release with the
// rectangle removed and the last corner in *x2, *y2 (either may be null).
// The pointer is hidden meanwhile; the copy operation is set afterwards.
void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2);

#endif
