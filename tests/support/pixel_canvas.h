// pixel_canvas.h - the pixel canvas the painters of the shipped pictures draw
// on, and the BMP files they are written as. A canvas is a picture of 0xRRGGBB
// pixels, top row first, filled with its paper colour (the key colour the
// program leaves out where the picture is laid over a page); the painters
// draw in a tile of it (the whole picture unless one is chosen), in the
// tile's own coordinates and cut at its edges, so that a button's symbol
// shifted by a pixel when pressed cannot run into the next tile.
// Header-only and free of program code, so that the suites of every folder
// may use it; everything lives in namespace kxtest.
#ifndef KX_TESTS_SUPPORT_PIXEL_CANVAS_H
#define KX_TESTS_SUPPORT_PIXEL_CANVAS_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kxtest {

struct Pixel_Canvas {
    int width = 0, height = 0;
    uint32_t paper = 0;              // the colour the picture was filled with
    std::vector<uint32_t> pixels;    // top row first, 0xRRGGBB
    int ox = 0, oy = 0;              // origin of the tile drawn in
    int cw = 0, ch = 0;              // its size: drawing is cut there

    Pixel_Canvas(int w, int h, uint32_t fill)
        : width(w), height(h), paper(fill), pixels((size_t)w * h, fill), cw(w), ch(h)
    {
    }

    // Draws from now on in the tile of w x h pixels at (x, y).
    void Tile(int x, int y, int w, int h)
    {
        ox = x;
        oy = y;
        cw = w;
        ch = h;
    }

    // One pixel at (x, y) of the tile; nothing outside the tile or the picture.
    void Dot(int x, int y, uint32_t c)
    {
        if (x < 0 || y < 0 || x >= cw || y >= ch) return;
        x += ox;
        y += oy;
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        pixels[(size_t)y * width + x] = c;
    }

    // The filled rectangle of the corners (x0, y0) and (x1, y1), both included.
    void Rect(int x0, int y0, int x1, int y1, uint32_t c)
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) Dot(x, y, c);
    }

    // The one-pixel outline of that rectangle.
    void Frame(int x0, int y0, int x1, int y1, uint32_t c)
    {
        Rect(x0, y0, x1, y0, c);
        Rect(x0, y1, x1, y1, c);
        Rect(x0, y0, x0, y1, c);
        Rect(x1, y0, x1, y1, c);
    }

    // A button's face in that rectangle: its inside in the face colour, its
    // top and left edge light, its bottom and right edge dark (swapped, it
    // looks sunken), the four corner pixels left as they are, so that the
    // key colour rounds the corners.
    void Raised(int x0, int y0, int x1, int y1, uint32_t face, uint32_t light, uint32_t dark)
    {
        Rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, face);
        Rect(x0 + 1, y0, x1 - 1, y0, light);
        Rect(x0, y0 + 1, x0, y1 - 1, light);
        Rect(x0 + 1, y1, x1 - 1, y1, dark);
        Rect(x1, y0 + 1, x1, y1 - 1, dark);
    }

    // The line from (x0, y0) to (x1, y1) in as many steps as its longer
    // extent, each step's point rounded to the nearest pixel (halves away
    // from zero) and widened to the right to `thick` pixels; with `dash` > 0
    // it is drawn `dash` steps on, `dash` steps off, from its start.
    void Line(int x0, int y0, int x1, int y1, uint32_t c, int thick = 1, int dash = 0)
    {
        int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; i++) {
            if (dash && (i / dash) % 2) continue;
            int x = n ? x0 + (int)std::lround((double)(x1 - x0) * i / n) : x0;
            int y = n ? y0 + (int)std::lround((double)(y1 - y0) * i / n) : y0;
            for (int t = 0; t < thick; t++) Dot(x + t, y, c);
        }
    }

    // The filled disk of the pixels whose centre lies within radius r of
    // (cx, cy) (x² + y² <= r², so r = 0 is the one pixel).
    void Disk(int cx, int cy, int r, uint32_t c)
    {
        for (int y = -r; y <= r; y++)
            for (int x = -r; x <= r; x++)
                if (x * x + y * y <= r * r) Dot(cx + x, cy + y, c);
    }

    // The pixel at (x, y) of the picture (not of the tile).
    uint32_t At(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

// ---------------------------------------------------------------------------
// BMP files: a BITMAPFILEHEADER and a BITMAPINFOHEADER, uncompressed, rows
// bottom up, each padded to a multiple of 4 bytes.
// ---------------------------------------------------------------------------

// Little-endian field of n bytes at "at".
inline void Put_Le(std::string& d, size_t at, uint32_t v, int n)
{
    for (int i = 0; i < n; i++) d[at + i] = (char)(v >> (8 * i));
}

// A BMP file of size bytes with its file header and a BITMAPINFOHEADER
// (uncompressed); palette and rows, zero, start at offset.
inline std::string Bmp_Head(size_t size, uint32_t offset, int32_t width, int32_t height, int bits)
{
    std::string d(size, '\0');
    d[0] = 'B';
    d[1] = 'M';
    Put_Le(d, 2, (uint32_t)size, 4);
    Put_Le(d, 10, offset, 4);
    Put_Le(d, 14, 40, 4);
    Put_Le(d, 18, (uint32_t)width, 4);
    Put_Le(d, 22, (uint32_t)height, 4);
    Put_Le(d, 26, 1, 2);
    Put_Le(d, 28, (uint32_t)bits, 2);
    return d;
}

// A 24-bit BMP of the given pixels (0xRRGGBB, top row first).
inline std::string Bmp24(int width, int height, const std::vector<uint32_t>& pixels)
{
    int stride = (width * 3 + 3) / 4 * 4;
    std::string d = Bmp_Head(54 + (size_t)stride * height, 54, width, height, 24);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            Put_Le(d, 54 + (size_t)(height - 1 - y) * stride + 3 * x, pixels[(size_t)y * width + x], 3);
    return d;
}

// A BMP of 4 bits per pixel of the given pixels (0xRRGGBB, top row first):
// a palette of 16 entries holding the colours in the order they first occur
// (top row first), the rest zero, the left pixel of a pair in the high
// nibble. Empty when the picture has more than 16 colours.
inline std::string Bmp4(int width, int height, const std::vector<uint32_t>& pixels)
{
    std::vector<uint32_t> palette;
    std::vector<unsigned char> index(pixels.size());
    for (size_t i = 0; i < pixels.size(); i++) {
        size_t k = 0;
        while (k < palette.size() && palette[k] != pixels[i]) k++;
        if (k == palette.size()) palette.push_back(pixels[i]);
        index[i] = (unsigned char)k;
    }
    if (palette.size() > 16) return std::string();
    const size_t stride = ((size_t)(width + 1) / 2 + 3) / 4 * 4;
    const uint32_t offset = 14 + 40 + 16 * 4;
    std::string d = Bmp_Head(offset + stride * height, offset, width, height, 4);
    Put_Le(d, 34, (uint32_t)(stride * height), 4);   // size of the rows
    Put_Le(d, 46, 16, 4);                            // colours in the palette
    for (size_t k = 0; k < palette.size(); k++) Put_Le(d, 54 + 4 * k, palette[k], 3);   // B, G, R, 0
    for (int y = 0; y < height; y++) {
        const size_t row = offset + stride * (size_t)(height - 1 - y);
        for (int x = 0; x < width; x++) {
            const unsigned char v = index[(size_t)y * width + x];
            d[row + x / 2] = (char)(d[row + x / 2] | (x % 2 ? v : v << 4));
        }
    }
    return d;
}

// The shipped file at `path` compared with the painter's picture, as a
// 24-bit BMP: true when they are the same bytes. With KX_UPDATE_GOLDEN=1 the
// file is written anew from the picture instead (and true answered).
inline bool Shipped_Picture_Is(const std::string& path, const Pixel_Canvas& picture)
{
    const std::string drawn = Bmp24(picture.width, picture.height, picture.pixels);
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << drawn;
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return shipped == drawn;
}

}  // namespace kxtest

#endif
