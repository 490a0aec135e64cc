// qub_bitmap.h - bitmap files, sheet frames and PNG screenshots (qub_bitmap.cpp).
#ifndef KX_PLATFORM_QUB_BITMAP_H
#define KX_PLATFORM_QUB_BITMAP_H

// Windows BMP files (1, 4, 8, 24 and 32 bits, uncompressed). mode 201 draws
// at natural size from the box's top left, 210 scales to fit the box; pixels of
// RGB (r, g, b) are left out (r < 0: none). Non-zero when drawn.
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2,
                         int mode, int index, int r, int g, int b);
// Source rectangle sx2 or sy2 < 0: to the bitmap's edge.
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2,
                                int x1, int y1, int x2, int y2,
                                int mode, int index, int r, int g, int b);

// Sheet decoration at screen coordinates: frames of style 2 sunken, 4 raised,
// else a line frame; fill non-zero fills the area in the sheet colour first.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill);

// Inner face for the layer's own modules.
int  QUBGfx_Write_PNG(const char* path);   // 1 written, 0 failed
void QUBGfx_Bitmaps_Release(void);

#endif
