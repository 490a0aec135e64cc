// material_pictures.h - the pictures of the material panels, drawn by
// program: data/tools/bemop_fcd.bmp (220 x 192), the parabola-rectangle
// diagram of concrete in compression (EN 1992-1-1 3.1.7(1), Eq. 3.17 and
// 3.18: sigma_c = f_cd [1 - (1 - eps_c/eps_c2)^n] up to eps_c2, f_cd up to
// eps_cu2), and data/tools/bemop_fyk.bmp (216 x 141), the bilinear diagram
// of reinforcing steel with the inclined top branch (EN 1992-1-1 3.2.7(2)
// b, Figure 3.8: f_yk at eps_yk, k f_yk at eps_uk), on the key colour
// RGB 239, 253, 238 that the panels leave out. The suite checks that the
// shipped files are exactly these pictures; after a change here write them
// anew with KX_UPDATE_GOLDEN=1 (matpanel_test.cpp) and look at them.
#ifndef KX_TESTS_DLGKIT_MATERIAL_PICTURES_H
#define KX_TESTS_DLGKIT_MATERIAL_PICTURES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace material_pictures {

static const uint32_t KEY = 0xEFFDEE;
static const uint32_t INK = 0x000000;
static const uint32_t CURVE = 0x0000C0;
static const uint32_t FILL = 0xC8D8F0;
static const uint32_t GUIDE = 0x808080;

struct Canvas {
    int w, h;
    std::vector<uint32_t> p;
    Canvas(int width, int height) : w(width), h(height), p((size_t)width * height, KEY) {}
    void Dot(int x, int y, uint32_t c)
    {
        if (x >= 0 && y >= 0 && x < w && y < h) p[(size_t)y * w + x] = c;
    }
    void Line(int x0, int y0, int x1, int y1, uint32_t c, int dash = 0)
    {
        int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; i++) {
            if (dash && (i / dash) % 2) continue;
            int x = n ? x0 + (int)std::lround((double)(x1 - x0) * i / n) : x0;
            int y = n ? y0 + (int)std::lround((double)(y1 - y0) * i / n) : y0;
            Dot(x, y, c);
        }
    }
    // An axis with its arrow head pointing to (x1, y1).
    void Arrow(int x0, int y0, int x1, int y1)
    {
        Line(x0, y0, x1, y1, INK);
        int dx = x1 > x0 ? -1 : x1 < x0 ? 1 : 0, dy = y1 > y0 ? -1 : y1 < y0 ? 1 : 0;
        for (int k = 1; k <= 5; k++) {
            Dot(x1 + dx * k + dy * k, y1 + dy * k + dx * k, INK);
            Dot(x1 + dx * k - dy * k, y1 + dy * k - dx * k, INK);
        }
    }
    // The curve through the points, the area under it down to the base filled.
    void Curve(const std::vector<int>& xs, const std::vector<int>& ys, int base)
    {
        for (size_t i = 1; i < xs.size(); i++)
            for (int x = xs[i - 1]; x <= xs[i]; x++) {
                double t = xs[i] == xs[i - 1] ? 0 : (double)(x - xs[i - 1]) / (xs[i] - xs[i - 1]);
                int y = (int)std::lround(ys[i - 1] + t * (ys[i] - ys[i - 1]));
                for (int yy = y + 2; yy < base; yy++) Dot(x, yy, FILL);
            }
        for (size_t i = 1; i < xs.size(); i++) {
            Line(xs[i - 1], ys[i - 1], xs[i], ys[i], CURVE);
            Line(xs[i - 1], ys[i - 1] + 1, xs[i], ys[i] + 1, CURVE);
        }
    }
};

// Concrete: origin (24, 168), eps_c2 at x 104, eps_cu2 at x 164, f_cd at y 48.
inline std::vector<uint32_t> Concrete(void)
{
    Canvas c(220, 192);
    const int x0 = 24, base = 168, xc2 = 104, xcu2 = 164, top = 48;
    std::vector<int> xs, ys;
    for (int x = x0; x <= xc2; x += 4) {
        double e = (double)(x - x0) / (xc2 - x0);
        xs.push_back(x);
        ys.push_back(base - (int)std::lround((base - top) * (1.0 - (1.0 - e) * (1.0 - e))));
    }
    xs.push_back(xcu2);
    ys.push_back(top);
    c.Curve(xs, ys, base);
    c.Line(xcu2, top, xcu2, base, CURVE);
    c.Line(x0, top, 200, top, GUIDE, 3);        // f_cd
    c.Line(xc2, top, xc2, base, GUIDE, 3);      // eps_c2
    c.Arrow(x0, base, 206, base);               // eps_c
    c.Arrow(x0, base, x0, 14);                  // sigma_c
    return c.p;
}

// Steel: origin (24, 120), f_yk at (64, 52), k f_yk at (180, 36).
inline std::vector<uint32_t> Steel(void)
{
    Canvas c(216, 141);
    const int x0 = 24, base = 120;
    c.Curve({x0, 64, 180}, {base, 52, 36}, base);
    c.Line(180, 36, 180, base, GUIDE, 3);       // eps_uk
    c.Line(x0, 52, 64, 52, GUIDE, 3);           // f_yk
    c.Line(x0, 36, 180, 36, GUIDE, 3);          // k f_yk
    c.Arrow(x0, base, 204, base);               // eps_s
    c.Arrow(x0, base, x0, 10);                  // sigma_s
    return c.p;
}

}  // namespace material_pictures

#endif
