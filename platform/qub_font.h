// qub_font.h - raster fonts, text and graphic text (qub_font.cpp).
#ifndef KX_PLATFORM_QUB_FONT_H
#define KX_PLATFORM_QUB_FONT_H

#include <cstdint>

// Raster fonts. A font code is a size code (0x1000 normal, 0x1001 large,
// 0x1002 small, 1 fixed pitch, 0 fixed cells of 8 pixels) with the style bit
// QUB_FONT_BOLD. Pop_RFont makes a font current and keeps the one before;
// Push_RFont returns to it. RFONT_* describe the current font.
// QUB_FONT_TYPED draws a text the user typed or a file held (a combination's
// name, a label) as typed: every byte its CP850 character, none of the
// technical font's own signs (0x88 ê, not the arrow).
enum { QUB_FONT_NORMAL = 0x1000, QUB_FONT_LARGE = 0x1001, QUB_FONT_SMALL = 0x1002,
       QUB_FONT_FIXED = 1, QUB_FONT_CELLS = 0, QUB_FONT_BOLD = 0x10000, QUB_FONT_TYPED = 0x100000 };
extern int RFONT_WIDTH;    // width of an average character
extern int RFONT_SPACE;    // space between characters
extern int RFONT_HEIGHT;   // line height
int  Init_RFont(void);     // non-zero on success
void Pop_RFont(int font);
void Push_RFont(void);
void Set_RFont(int font);  // makes a font current without keeping the one before
void pxSFnt(int font);     // the same as Set_RFont

// Text (CP850). pxText: count characters (count < 0: to the end) with the
// baseline at y. pxBTxt: text placed in the box by the flags (docs/platform.md).
void pxText(int x, int y, const char* text, int count);
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int count, int flags);
// Extent of a text relative to (*x, *y): extent = left, right, top, bottom;
// *height the line height. Answers the width.
int  pxQTxX(const char* text, int count, int* x, int* y, int extent[4], int* height);

// Graphic text: scalable, turnable text of the current font.
void pxChH(double height);            // character height in pixels
void pxExpF(double expansion);        // width factor
void pxSpac(double spacing);          // extra space between characters, in heights
void pxOrnt(double angle, double glyph_angle);   // baseline angle in radians, counter-clockwise
int  pxQGTX(const char* text, int count, int extent[4]);   // unturned extent; answers the width
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int count, int flags);

// Sheet decoration at screen coordinates: text in font "font" (style 1
// engraved, else plain black).
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style);

// Inner face for the layer's own modules.
int  QUBGfx_Font_Open(void);
void QUBGfx_Font_Close(void);
// Text in the current raster font with its baseline at y, in colour rgb.
int  QUBGfx_Draw_Text(int x, int y, const char* text, int count, uint32_t rgb);
int  QUBGfx_Text_Width(const char* text, int count);
int  QUBGfx_Font_Ascent(void);
// The Unicode character the current font draws for a byte.
long QUBGfx_Font_Character(unsigned char byte);
int  QUBGfx_Font_Descent(void);

#endif
