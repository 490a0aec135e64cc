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

#include "support/pixel_canvas.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace material_pictures {

static const uint32_t KEY = 0xEFFDEE;
static const uint32_t INK = 0x000000;
static const uint32_t CURVE = 0x0000C0;
static const uint32_t FILL = 0xC8D8F0;
static const uint32_t GUIDE = 0x808080;

using Canvas = kxtest::Pixel_Canvas;

// A dashed guide line: three pixels on, three off.
inline void Guide(Canvas& c, int x0, int y0, int x1, int y1) { c.Line(x0, y0, x1, y1, GUIDE, 1, 3); }

// An axis with its arrow head pointing to (x1, y1).
inline void Arrow(Canvas& c, int x0, int y0, int x1, int y1)
{
    c.Line(x0, y0, x1, y1, INK);
    int dx = x1 > x0 ? -1 : x1 < x0 ? 1 : 0, dy = y1 > y0 ? -1 : y1 < y0 ? 1 : 0;
    for (int k = 1; k <= 5; k++) {
        c.Dot(x1 + dx * k + dy * k, y1 + dy * k + dx * k, INK);
        c.Dot(x1 + dx * k - dy * k, y1 + dy * k - dx * k, INK);
    }
}

// The curve through the points, the area under it down to the base filled.
inline void Curve(Canvas& c, const std::vector<int>& xs, const std::vector<int>& ys, int base)
{
    for (size_t i = 1; i < xs.size(); i++)
        for (int x = xs[i - 1]; x <= xs[i]; x++) {
            double t = xs[i] == xs[i - 1] ? 0 : (double)(x - xs[i - 1]) / (xs[i] - xs[i - 1]);
            int y = (int)std::lround(ys[i - 1] + t * (ys[i] - ys[i - 1]));
            for (int yy = y + 2; yy < base; yy++) c.Dot(x, yy, FILL);
        }
    for (size_t i = 1; i < xs.size(); i++) {
        c.Line(xs[i - 1], ys[i - 1], xs[i], ys[i], CURVE);
        c.Line(xs[i - 1], ys[i - 1] + 1, xs[i], ys[i] + 1, CURVE);
    }
}

// Concrete: origin (24, 168), eps_c2 at x 104, eps_cu2 at x 164, f_cd at y 48.
inline std::vector<uint32_t> Concrete(void)
{
    Canvas c(220, 192, KEY);
    const int x0 = 24, base = 168, xc2 = 104, xcu2 = 164, top = 48;
    std::vector<int> xs, ys;
    for (int x = x0; x <= xc2; x += 4) {
        double e = (double)(x - x0) / (xc2 - x0);
        xs.push_back(x);
        ys.push_back(base - (int)std::lround((base - top) * (1.0 - (1.0 - e) * (1.0 - e))));
    }
    xs.push_back(xcu2);
    ys.push_back(top);
    Curve(c, xs, ys, base);
    c.Line(xcu2, top, xcu2, base, CURVE);
    Guide(c, x0, top, 200, top);            // f_cd
    Guide(c, xc2, top, xc2, base);          // eps_c2
    Arrow(c, x0, base, 206, base);          // eps_c
    Arrow(c, x0, base, x0, 14);             // sigma_c
    return c.pixels;
}

// Steel: origin (24, 120), f_yk at (64, 52), k f_yk at (180, 36).
inline std::vector<uint32_t> Steel(void)
{
    Canvas c(216, 141, KEY);
    const int x0 = 24, base = 120;
    Curve(c, {x0, 64, 180}, {base, 52, 36}, base);
    Guide(c, 180, 36, 180, base);           // eps_uk
    Guide(c, x0, 52, 64, 52);               // f_yk
    Guide(c, x0, 36, 180, 36);              // k f_yk
    Arrow(c, x0, base, 204, base);          // eps_s
    Arrow(c, x0, base, x0, 10);             // sigma_s
    return c.pixels;
}

}  // namespace material_pictures

#endif
