// qub_treeimage.cpp - the programs' own small images onto the framebuffer.
// An image is a stack of one-bit planes, each with its palette colour; each
// plane is a bit mask painted with pxMask, so clear bits leave the screen as
// it is and the image needs no transparent colour of its own. The whole
// record is checked before the first plane is painted: a record that cannot
// be drawn whole is not drawn in part.
#include "platform/qub_treeimage.h"
#include "platform/qub_screen.h"

static const int MAX_PLANES = 256;

static bool _Plane_Is_Drawable(const TreeView_Plane* plane)
{
    return plane && plane->bits && plane->width > 0 && plane->height > 0 &&
           plane->bytes_per_row >= (plane->width + 7) / 8;
}

static bool _Image_Is_Drawable(const TreeView_Image* image)
{
    if (!image || !image->palette || !image->planes) return false;
    if (image->plane_count < 1 || image->plane_count > MAX_PLANES) return false;
    for (int k = 0; k < image->plane_count; k++)
        if (!_Plane_Is_Drawable(image->planes[k])) return false;
    return true;
}

int Draw_TreeViewImage(const TreeView_Image* image, int x, int y, int)
{
    if (!_Image_Is_Drawable(image)) return 0;
    int kept = 0;
    pxQFgc(&kept);
    for (int k = 0; k < image->plane_count; k++) {
        const TreeView_Plane* plane = image->planes[k];
        int left = x - plane->width / 2, top = y - plane->height / 2;
        pxFgc(image->palette[k]);
        pxMask(left, top, left + plane->width - 1, top + plane->height - 1, plane->bits,
               plane->bytes_per_row);
    }
    pxFgc(kept);
    return 1;
}
