// draw_helpers.h - small drawing and pointer helpers on top of the GUI
// library's px layer: the pixel width of a text, a framed text box, a
// rubber-band rectangle dragged with the mouse, the pick test of a pointer
// against a line segment, the reset of a sheet button and the sign of a number.
#ifndef KX_LIB_DRAW_HELPERS_H
#define KX_LIB_DRAW_HELPERS_H

// A colour argument of Draw_Framed_Text_Box with this value means "none":
// no fill, no text.
enum { DRAW_NO_COLOUR = -10000 };

// Width in pixels of a text in the current raster font (right minus left of
// the text's extent); 0 for null.
int  Text_Pixel_Width(const char* text);
// The same measured in the raster font given (made current for the measure only).
int  Text_Pixel_Width_In_Font(const char* text, int font);
// A box from (x1, y1) to (x2, y2): frame style > 0 draws the sheet's frame of
// that style and insets the box (1 pixel for styles 1 and 2, 2 from style 3
// on); a fill colour other than DRAW_NO_COLOUR fills it; a text with a text
// colour other than DRAW_NO_COLOUR is placed in it with pxBTxt's flags, in the
// raster font given (negative: the current one). Colour and clip are restored.
void Draw_Framed_Text_Box(int x1, int y1, int x2, int y2, const char* text, int text_flags,
                          int frame_style, int font, int text_colour, int fill_colour);
// Drags an exclusive-or rectangle from (x, y) to the pointer while the left
// button is held; on release it is removed and *x2, *y2 (either may be null)
// hold the last corner. Each corner is drawn once, so the outline goes whole.
void Drag_Rubber_Rectangle(int x, int y, int* x2, int* y2);
// The pick tolerance in pixels of Point_Near_Segment (3 at start).
void Set_Pick_Tolerance(int pixels);
int  Get_Pick_Tolerance(void);
// 1 when (px, py) lies within the pick tolerance of the segment (x1, y1)-(x2, y2);
// a segment of length 0 is never near.
int  Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
// Resets a sheet button: no frame, action state 0, redrawn from the screen
// with snap non-zero, and the comment set when one is given.
void Reset_PS_Button(int button, int snap, const char* comment);
// 1 for x >= 0, else -1.
int  Sign_Of(double x);

#endif
