// viewer_image.h - bitmaps of picture elements: PNG (through cairo) and
// Windows BMP (1, 4, 8, 24 and 32 bits, uncompressed), told apart by their
// first bytes. The bytes are untrusted: sizes are checked against the data
// before anything is allocated.
#ifndef KX_VIEWER_VIEWER_IMAGE_H
#define KX_VIEWER_VIEWER_IMAGE_H

#include <cairo.h>
#include <string>

// An image surface of the picture, or null with the reason in *why.
cairo_surface_t* Viewer_Decode_Picture(const std::string& bytes, std::string* why);

#endif
