// qub_bitmap.cpp - Windows BMP files onto the screen, the screen into PNG files.
// A BMP file is read whole and checked before anything is indexed: the file
// header, a BITMAPINFOHEADER (or later) with 1, 4, 8, 24 or 32 bits per pixel
// and no compression, sizes within 16384 pixels a side and 64 Mpixels in all
// (a small 1-bit file cannot claim gigabytes), palette and pixel rows inside
// the file. Decoded bitmaps are cached by path (up to 64) until the graphics
// mode ends, since the pages draw the same tiles again and again; a file that
// cannot be read is remembered as such and reported once.
// The pages name their pictures as the environment stored them, relative and
// with "\\" between folders ("FEM\\palette0.bmp"): such a name is read with "/"
// from the working directory, and when it is not there from the shipped data
// directory DATA.
#include "platform/qub_bitmap.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "platform/qub_screen.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

struct Bitmap { int width, height; std::vector<uint32_t> pixels; };   // top row first

static std::map<std::string, Bitmap> s_cache;
static const size_t MAX_CACHED = 64;
static const int    MAX_SIDE = 16384;
static const size_t MAX_PIXELS = (size_t)1 << 26;   // 256 MB decoded

static uint32_t _Le(const std::vector<unsigned char>& d, size_t at, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; i--) v = v << 8 | d[at + i];
    return v;
}

static bool _Read_File(const char* path, std::vector<unsigned char>& data)
{
    FILE* file = QUBOpenFile(path, "rb");
    if (!file) return false;
    unsigned char block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, file)) > 0) {
        if (data.size() + n > (size_t)1 << 30) { fclose(file); return false; }
        data.insert(data.end(), block, block + n);
    }
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

// Decodes the pixel rows after the headers have been checked.
static void _Decode_Rows(const std::vector<unsigned char>& d, size_t offset, int bits, bool bottom_up,
                         const std::vector<uint32_t>& palette, Bitmap& bmp)
{
    size_t stride = (((size_t)bmp.width * bits + 31) / 32) * 4;
    for (int row = 0; row < bmp.height; row++) {
        const unsigned char* src = &d[offset + stride * row];
        uint32_t* dst = &bmp.pixels[(size_t)(bottom_up ? bmp.height - 1 - row : row) * bmp.width];
        for (int x = 0; x < bmp.width; x++) {
            if (bits >= 24) {
                const unsigned char* p = src + (size_t)x * (bits / 8);
                dst[x] = (uint32_t)p[2] << 16 | p[1] << 8 | p[0];
                continue;
            }
            int per_byte = 8 / bits;
            int shift = 8 - bits * (x % per_byte + 1);
            unsigned index = (src[x / per_byte] >> shift) & ((1u << bits) - 1);
            dst[x] = index < palette.size() ? palette[index] : 0;
        }
    }
}

static bool _Decode(const std::vector<unsigned char>& d, Bitmap& bmp)
{
    if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') return false;
    uint32_t offset = _Le(d, 10, 4), header = _Le(d, 14, 4);
    if (header < 40 || 14 + (size_t)header > d.size()) return false;
    int32_t width = (int32_t)_Le(d, 18, 4), raw_height = (int32_t)_Le(d, 22, 4);
    int bits = (int)_Le(d, 28, 2);
    uint32_t compression = _Le(d, 30, 4), colours = _Le(d, 46, 4);
    bool bottom_up = raw_height > 0;
    if (raw_height < -MAX_SIDE || raw_height > MAX_SIDE) return false;
    int height = raw_height < 0 ? -raw_height : raw_height;
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE) return false;
    if ((size_t)width * height > MAX_PIXELS) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    if (compression != 0 && !(compression == 3 && bits == 32)) return false;
    std::vector<uint32_t> palette;
    if (bits <= 8) {
        if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
        size_t at = 14 + header;
        if (at + (size_t)colours * 4 > d.size()) return false;
        for (uint32_t i = 0; i < colours; i++) palette.push_back(_Le(d, at + 4 * i, 4) & 0xFFFFFF);
    }
    size_t stride = (((size_t)width * bits + 31) / 32) * 4;
    if (offset > d.size() || stride * height > d.size() - offset) return false;
    bmp.width = width;
    bmp.height = height;
    bmp.pixels.assign((size_t)width * height, 0);
    _Decode_Rows(d, offset, bits, bottom_up, palette, bmp);
    return true;
}

// A relative name with "\\" separators as a path of this system: the working
// directory first, then DATA.
static bool _Read_Named_File(const char* path, std::vector<unsigned char>& data)
{
    std::string name(path);
    std::replace(name.begin(), name.end(), '\\', '/');
    if (_Read_File(name.c_str(), data)) return true;
    if (name[0] == '/') return false;
    const char* shipped = getenv("DATA");
    if (!shipped || !*shipped) return false;
    return _Read_File((std::string(shipped) + "/" + name).c_str(), data);
}

static const Bitmap* _Load(const char* path)
{
    if (!path || !*path) return nullptr;
    auto found = s_cache.find(path);
    if (found != s_cache.end()) return found->second.width ? &found->second : nullptr;
    std::vector<unsigned char> data;
    Bitmap bmp = {0, 0, {}};
    if (!_Read_Named_File(path, data) || !_Decode(data, bmp)) {
        QUBReport("das Bild \"%s\" kann nicht gelesen werden", QUBFileNameText(path).c_str());
        bmp = {0, 0, {}};   // kept as unreadable, so that it is reported once
    }
    if (s_cache.size() >= MAX_CACHED) s_cache.clear();
    Bitmap& kept = s_cache[path] = std::move(bmp);
    return kept.width ? &kept : nullptr;
}

void QUBGfx_Bitmaps_Release(void) { s_cache.clear(); }

// Copies the source rectangle into the box: mode 210 scales it to fit the box
// with its proportions kept and centres it; other modes draw it unscaled from
// the box's top left, cut at the box. The key colour is left out.
static int _Draw(const Bitmap* bmp, int sx1, int sy1, int sx2, int sy2, int x1, int y1, int x2,
                 int y2, int mode, int r, int g, int b)
{
    if (!bmp) return 0;
    if (sx2 < 0) sx2 = bmp->width - 1;
    if (sy2 < 0) sy2 = bmp->height - 1;
    sx1 = std::max(sx1, 0);
    sy1 = std::max(sy1, 0);
    sx2 = std::min(sx2, bmp->width - 1);
    sy2 = std::min(sy2, bmp->height - 1);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (sx1 > sx2 || sy1 > sy2) return 0;
    long long sw = sx2 - sx1 + 1, sh = sy2 - sy1 + 1;
    long long bw = (long long)x2 - x1 + 1, bh = (long long)y2 - y1 + 1;
    double scale = 1;
    long long ox = x1, oy = y1;
    if (mode == 210) {
        scale = std::min((double)bw / sw, (double)bh / sh);
        ox = x1 + (bw - (long long)(sw * scale)) / 2;
        oy = y1 + (bh - (long long)(sh * scale)) / 2;
    }
    long long dw = std::min(bw, (long long)(sw * scale)), dh = std::min(bh, (long long)(sh * scale));
    bool keyed = r >= 0 && g >= 0 && b >= 0;
    uint32_t key = keyed ? (uint32_t)(std::min(r, 255) << 16 | std::min(g, 255) << 8 | std::min(b, 255)) : 0;
    // Only the part on the screen is walked.
    long long y_from = std::max(0LL, -oy), y_to = std::min(dh, (long long)NPIXEL_Y - oy);
    long long x_from = std::max(0LL, -ox), x_to = std::min(dw, (long long)NPIXEL_X - ox);
    for (long long y = y_from; y < y_to; y++)
        for (long long x = x_from; x < x_to; x++) {
            long long u = sx1 + std::min(sw - 1, (long long)(x / scale));
            long long v = sy1 + std::min(sh - 1, (long long)(y / scale));
            uint32_t p = bmp->pixels[(size_t)v * bmp->width + u];
            if (!keyed || p != key) QUBGfx_Put_Pixel((int)(ox + x), (int)(oy + y), p);
        }
    return 1;
}

int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2)
{
    return _Draw(_Load(file), 0, 0, -1, -1, x1, y1, x2, y2, 201, -1, -1, -1);
}

int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int,
                         int r, int g, int b)
{
    return _Draw(_Load(file), 0, 0, -1, -1, x1, y1, x2, y2, mode, r, g, b);
}

int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1,
                                int y1, int x2, int y2, int mode, int, int r, int g, int b)
{
    return _Draw(_Load(file), sx1, sy1, sx2, sy2, x1, y1, x2, y2, mode, r, g, b);
}

// PNG of the framebuffer, 8-bit RGB; libpng reports errors by longjmp.
int QUBGfx_Write_PNG(const char* path)
{
    const uint32_t* pixels = QUBGfx_Pixels();
    if (!pixels || !path) return 0;
    FILE* file = QUBOpenFile(path, "wb");
    if (!file) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row((size_t)NPIXEL_X * 3);
    bool ok = png && info;
    if (ok && setjmp(png_jmpbuf(png))) ok = false;
    else if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, NPIXEL_X, NPIXEL_Y, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < NPIXEL_Y; y++) {
            for (int x = 0; x < NPIXEL_X; x++) {
                uint32_t p = pixels[(size_t)y * NPIXEL_X + x];
                row[3 * x] = (png_byte)(p >> 16);
                row[3 * x + 1] = (png_byte)(p >> 8);
                row[3 * x + 2] = (png_byte)p;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    if (fclose(file) != 0) ok = false;
    if (!ok) remove(path);
    return ok ? 1 : 0;
}

// Sheet frames: sunken (style 2) has its dark edges top and left, raised
// (style 4) bottom and right; other styles draw a black line frame.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill)
{
    int keep;
    pxQFgc(&keep);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (fill) {
        pxFgc(GetQUBColor(-1));
        pxRect(x1, y1, x2, y2);
    }
    int dark = GetQUBColor(-3), light = GetQUBColor(-2);
    int top_left = style == 2 ? dark : style == 4 ? light : BLACK_CI;
    int bottom_right = style == 2 ? light : style == 4 ? dark : BLACK_CI;
    pxFgc(top_left);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(bottom_right);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(keep);
}
