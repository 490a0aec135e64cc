// qub_screen.h - the framebuffer: colours, drawing, screen areas (qub_screen.cpp).
#ifndef KX_PLATFORM_QUB_SCREEN_H
#define KX_PLATFORM_QUB_SCREEN_H

#include <cstdint>

extern int NPIXEL_X;   // width of the drawing area in pixels
extern int NPIXEL_Y;   // height of the drawing area in pixels

// Colours are palette indexes. Negative indexes are colours of the
// environment (GetQUBColor); every drawing call accepts them.
extern int BLACK_CI;
extern int WHITE_CI;
extern int MENUE_CI;    // background of full-screen sheets (the sheet colour)
extern int BUTTON_CI;   // face of buttons and status boxes (the sheet colour)
int  Nearest_RGB_Color(int r, int g, int b);
int  Nearest_Color_Index(int r, int g, int b);
int  GetQUBColor(int code);                          // -1 sheet colour, -9 caption text ... (docs/platform.md)
void pxQCR(int colour, int* r, int* g, int* b);      // RGB of a colour index
// 1 when the colour index holds this RGB now. The palette starts afresh with
// each graphics mode: a module that keeps indexes across calls asks this to
// know whether it must take them anew.
int  QUBColor_Holds(int colour, int r, int g, int b);

// Drawing state.
void pxFgc(int colour);
void pxQFgc(int* colour);
void pxBgc(int colour);
int  pxSBop(int operation);          // 0 copy, 1 and, 2 or, 3 exclusive or; answers the previous
int  pxSLn(int style);               // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 fine dots, 5 user
void pxSULn(unsigned int pattern);   // user line pattern, 16 bits, high bit first; sets style 5
void pxSFA(int style);               // 0 solid fill, else the user fill pattern
void pxSUFA(const unsigned short pattern[16]);   // 16 rows of 16 bits, high bit leftmost
void pxView(int x1, int y1, int x2, int y2);     // clip rectangle, edges included
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
int  pxBuff(int mode);               // -1 buffered (shown at pxFlsh), 1 direct; answers the previous
// Shows the framebuffer, at most 60 frames a second: a flush before its turn
// is held back and shown at the next flush in turn, at the next wait for input
// or when the graphics mode ends, so the last picture is always shown.
void pxFlsh(void);
// Frames the back end has shown and flushes asked for, since the program
// started; the count of flushes may be read from another thread.
long QUBFramesPresented(void);
long QUBFlushesRequested(void);

// Primitives in the current colour, clipped to the view.
void pxCls(void);                                // the view in the background colour
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxRect(int x1, int y1, int x2, int y2);     // filled, corners included
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxFill(int n, const int* xs, const int* ys);   // polygon, even-odd rule
void pxCrcl(int x, int y, int r);
// Arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise from the
// ray towards (xs, ys) to the ray towards (xe, ye); clockwise when dir is non-zero.
// A circle about a whole pixel takes the pixels of pxCrcl that lie in the sweep.
void pxArc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye, int dir);
// Bit pattern, high bit leftmost, bytes_per_row bytes per row, into the box.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row);
// Class fill: boundaries (ascending) and count + 1 colours, then triangles
// whose values are interpolated linearly; each pixel takes its class colour.
void pxSCnt4(int mode, int boundary_count, const float* boundaries,
             int colour_count, const int* colours, int flag);
void pxCnt3(int x1, int y1, int x2, int y2, int x3, int y3, float v1, float v2, float v3);

// Keeping and putting back screen areas. Save/Restore_Screen_Rectangle form a
// stack; pxQSvR/pxSvRc/pxStRc use the caller's buffer of pxQSvR bytes.
int  Save_Screen_Rectangle(int x1, int y1, int x2, int y2);   // non-zero on success
void Restore_Screen_Rectangle(void);
int  pxQSvR(int x1, int y1, int x2, int y2);
int  pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
int  pxStRc(int x1, int y1, int x2, int y2, const void* buffer);

// Inner face for the layer's own modules. The framebuffer: 0x00RRGGBB per
// pixel, row by row from the top.
int       QUBGfx_Screen_Open(int width, int height);
void      QUBGfx_Screen_Close(void);
uint32_t* QUBGfx_Pixels(void);
uint32_t  QUBGfx_RGB_of(int colour);            // RGB of a colour index
// Presenting (at most 60 frames a second; a flush before its turn is held back).
void      QUBGfx_Present_If_Direct(void);       // shows the screen in turn unless drawing is buffered
int       QUBGfx_Held_Present_Ms(void);         // ms until a held picture's turn (0: now), -1: none held
void      QUBGfx_Present_Held(void);            // shows a held picture at once
void      QUBGfx_Put_Pixel(int x, int y, uint32_t rgb);   // clipped, raster operation applied
void      QUBGfx_Span(int x0, int x1, int y, uint32_t rgb); // clipped horizontal run
// The caller's drawing state around the layer's own painting (message box,
// sheets): Keep notes colour, view, raster operation and line style and sets
// copy mode and solid lines; Restore puts all of them back.
struct QUBGfx_Drawing_State {
    int colour, view_x1, view_y1, view_x2, view_y2, operation, line_style;
};
void      QUBGfx_Keep_Drawing_State(QUBGfx_Drawing_State* kept);
void      QUBGfx_Restore_Drawing_State(const QUBGfx_Drawing_State* kept);

#endif
