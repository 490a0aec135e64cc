// qub_treeimage.h - the programs' own small images, drawn centred at a screen
// point (qub_treeimage.cpp): the button and check-box images of the form
// engine. The environment keeps this call in its print-list library; it draws
// on the framebuffer, so here it stands above the screen.
#ifndef KX_PLATFORM_QUB_TREEIMAGE_H
#define KX_PLATFORM_QUB_TREEIMAGE_H

// One bit plane: rows from the top, most significant bit leftmost, whole
// bytes per row (at least (width + 7) / 8); the last word is 0.
struct TreeView_Plane {
    int                  width, height, bytes_per_row;
    const unsigned char* bits;
    int                  reserved;
};

// An image: plane k is painted in palette colour k (a colour index; negative
// indexes are the environment's colours), plane 0 first, so later planes
// cover earlier ones where both have a bit set. The word after the palette
// is 0.
struct TreeView_Image {
    int                          plane_count;
    const int*                   palette;
    int                          reserved;
    const TreeView_Plane* const* planes;
};

// Draws the image centred at (x, y): a plane of width w and height h starts
// at (x - w / 2, y - h / 2), clipped to the view. state is what the caller's
// item passes (-1, its colour or its state); every state shows the image as
// it is. The drawing colour is put back. Answers 1 when drawn, 0 for a null
// or malformed record (no palette or planes, a plane count outside 1 to 256,
// a null plane, a size below 1 pixel or rows shorter than the width), which
// draws nothing.
int Draw_TreeViewImage(const TreeView_Image* image, int x, int y, int state);

#endif
