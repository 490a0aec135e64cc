// viewer_image.cpp - PNG and BMP pictures as cairo image surfaces.
// BMP: a file header of 14 bytes, an info header of at least 40 bytes, an
// optional palette, rows padded to 4 bytes, bottom-up unless the height is
// negative. Only uncompressed pictures (and 32 bits with bit fields) are read.
#include "viewer/viewer_image.h"

#include "viewer/viewer_cairo.h"

#include <cstdint>
#include <cstring>

// Encoded picture bytes become a cairo image surface that the caller must destroy, or null with a
// reason. Viewer_Decode_Picture loads cairo first, since both decoders call through its function
// table, then picks one by the leading bytes. PNG data is pulled by cairo through _Png_Read, while
// _Bmp unpacks the rows itself. Both paths hold the claimed size to the same limits before a
// surface is created.
static const int64_t MAX_SIDE = 16384;
// 2^26 pixels take 256 MiB at 4 bytes each. A picture of 16384 x 16384 passes the side limit but
// has 2^28 pixels and is refused here.
static const int64_t MAX_PIXELS = (int64_t)1 << 26;

struct Png_Source {
    const std::string* bytes;
    size_t             at;
};

// Hands over the whole length or nothing: a request past the end is a read error and leaves the
// position where it was.
static cairo_status_t _Png_Read(void* closure, unsigned char* data, unsigned int length)
{
    Png_Source* s = (Png_Source*)closure;
    if (s->at + length > s->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    memcpy(data, s->bytes->data() + s->at, length);
    s->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Little-endian value of n bytes, built from the highest down: 36 00 00 00 (hex) gives 54. The
// caller must have checked that at + n lies within d.
static uint32_t _Le(const std::string& d, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--) v = v << 8 | (unsigned char)d[at + i];
    return v;
}

static int64_t _Be(const std::string& d, size_t at)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; i++) v = v << 8 | (unsigned char)d[at + i];
    return v;
}

static cairo_surface_t* _Bmp(const std::string& d, std::string* why)
{
    if (d.size() < 54) {
        *why = "BMP-Kopf zu kurz";
        return nullptr;
    }
    uint32_t offset = _Le(d, 10, 4), header = _Le(d, 14, 4);
    // The cast to int32_t keeps the sign of the height; 64 bits let even -2^31 be negated below.
    int64_t width = (int32_t)_Le(d, 18, 4), height = (int32_t)_Le(d, 22, 4);
    int bits = (int)_Le(d, 28, 2);
    uint32_t compression = _Le(d, 30, 4), colours = _Le(d, 46, 4);
    bool bottom_up = height > 0;
    if (height < 0) height = -height;
    if (header < 40 || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE
        || width * height > MAX_PIXELS || !(compression == 0 || (compression == 3 && bits == 32))
        || !(bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32)) {
        *why = "BMP-Format nicht lesbar";
        return nullptr;
    }
    // Rows round up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 16 bytes.
    size_t stride = (size_t)((width * bits + 31) / 32) * 4;
    size_t palette = 14 + (size_t)header;
    if (colours == 0 && bits <= 8) colours = 1u << bits;
    // The offset is tested first, so that the subtraction cannot wrap.
    if (offset > d.size() || stride * (size_t)height > d.size() - offset
        || (bits <= 8 && palette + 4 * (size_t)colours > d.size())) {
        *why = "BMP-Daten zu kurz";
        return nullptr;
    }
    cairo_surface_t* s = Viewer_Cairo_Lib.image_surface_create(CAIRO_FORMAT_RGB24, (int)width, (int)height);
    unsigned char* out = Viewer_Cairo_Lib.image_surface_get_data(s);
    if (Viewer_Cairo_Lib.surface_status(s) != CAIRO_STATUS_SUCCESS || out == nullptr) {
        Viewer_Cairo_Lib.surface_destroy(s);
        *why = "kein Speicher für das Bild";
        return nullptr;
    }
    int out_stride = Viewer_Cairo_Lib.image_surface_get_stride(s);
    for (int64_t y = 0; y < height; y++) {
        size_t row = offset + (size_t)(bottom_up ? height - 1 - y : y) * stride;
        uint32_t* dst = (uint32_t*)(out + y * out_stride);
        for (int64_t x = 0; x < width; x++) {
            uint32_t rgb;
            if (bits >= 24) {
                size_t p = row + (size_t)x * (bits / 8);
                rgb = _Le(d, p, 3);
            } else {
                size_t bit = (size_t)x * bits;
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 2 starts at bit 8
                // and is shifted by 4, x = 3 by 0.
                unsigned v = ((unsigned char)d[row + bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index beyond the palette turns black instead of reading past it.
                rgb = v < colours ? _Le(d, palette + 4 * v, 3) : 0;
            }
            dst[x] = rgb;
        }
    }
    // Cairo must be told that the pixels were written behind its back.
    Viewer_Cairo_Lib.surface_mark_dirty(s);
    return s;
}

cairo_surface_t* Viewer_Decode_Picture(const std::string& bytes, std::string* why)
{
    if (!Viewer_Load_Cairo()) {
        *why = "cairo nicht ladbar";
        return nullptr;
    }
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        // The size from the head (IHDR) first: a small file may claim a
        // picture of gigabytes, which the decoder would allocate.
        int64_t width = bytes.size() >= 24 ? _Be(bytes, 16) : 0, height = bytes.size() >= 24 ? _Be(bytes, 20) : 0;
        if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE || width * height > MAX_PIXELS) {
            *why = "PNG zu groß oder ohne Kopf";
            return nullptr;
        }
        Png_Source source = {&bytes, 0};
        cairo_surface_t* s = Viewer_Cairo_Lib.image_surface_create_from_png_stream(_Png_Read, &source);
        if (Viewer_Cairo_Lib.surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
        // On failure cairo returns an error surface, not null, so it is released here.
        Viewer_Cairo_Lib.surface_destroy(s);
        *why = "PNG nicht lesbar";
        return nullptr;
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return _Bmp(bytes, why);
    *why = "Bildformat unbekannt (PNG und BMP werden gezeigt)";
    return nullptr;
}
