// qub_ruler.cpp - the ruler along a drawing in the window.
// A strip is filled in the band colour and carries a base line on its inner
// edge (the side of the drawing), long ticks with numbers at round model
// values and short ticks between them, all hanging from the base line. The
// tick at model value 0 (the origin of the drawing's coordinates) crosses the
// whole strip in its own colour. The spacing of the numbered ticks is the
// smallest of 1, 2 or 5 times a power of ten that keeps them LABEL_GAP pixels
// apart; 5 (for 1 and 5) or 4 (for 2) short steps lie between two of them.
// Everything is clipped to the strip; the caller's colour, view, raster
// operation, line style and font are kept.
#include "platform/qub_ruler.h"

#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_screen.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

static const double LABEL_GAP = 40.0;   // least pixels between numbered ticks
static const long   MAX_TICKS = 5000;   // a transform beyond this draws no ticks
static const int    MINOR_TICK = 4;     // pixels; numbered ticks are twice as long

struct Ruler_State {
    int type;
    int band, marks, zero;
    int width;                // of a strip, pixels
    int x1, y1, x2, y2;       // frame
    double (*x_of)(double);
    double (*y_of)(double);
    double (*model_x)(double);
    double (*model_y)(double);
};

static Ruler_State s_ruler = {15, -1, -15, 4, 0, 0, 0, -1, -1, nullptr, nullptr, nullptr, nullptr};

// One strip: where it lies and how model values map onto its length.
struct Ruler_Strip {
    bool   vertical;
    int    from, to;          // pixels along the strip that carry ticks
    int    outer, inner;      // pixel across the strip: window side, drawing side
    double (*pixel)(double);
    double (*model)(double);
};

void Set_Lineal_Type(int type) { s_ruler.type = type; }

void Set_Lineal_Color(int band, int marks, int zero)
{
    s_ruler.band = band;
    s_ruler.marks = marks;
    s_ruler.zero = zero;
}

void Set_Lineal_Viewport(int band_width, int x1, int y1, int x2, int y2)
{
    s_ruler.width = band_width;
    s_ruler.x1 = x1 < x2 ? x1 : x2;
    s_ruler.x2 = x1 < x2 ? x2 : x1;
    s_ruler.y1 = y1 < y2 ? y1 : y2;
    s_ruler.y2 = y1 < y2 ? y2 : y1;
}

void Set_Lineal_Transform(double (*x_of)(double), double (*y_of)(double),
                          double (*model_x)(double), double (*model_y)(double))
{
    s_ruler.x_of = x_of;
    s_ruler.y_of = y_of;
    s_ruler.model_x = model_x;
    s_ruler.model_y = model_y;
}

// Spacing of the numbered ticks in model units, and the short steps between two.
static double _Label_Step(double pixels_per_unit, int* parts)
{
    double least = LABEL_GAP / pixels_per_unit;
    double decade = pow(10.0, floor(log10(least)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * decade >= least * (1.0 - 1e-9)) {
            *parts = m == 2.0 ? 4 : 5;
            return m * decade;
        }
    }
    *parts = 5;
    return 10.0 * decade;
}

// A tick from the base line outward, length pixels long.
static void _Tick(const Ruler_Strip& s, int at, int length)
{
    int end = s.inner + (s.outer < s.inner ? -(length - 1) : length - 1);
    if (s.vertical) pxLine(end, at, s.inner, at);
    else pxLine(at, end, at, s.inner);
}

// The number of a long tick beside it: to the right of the tick along the top
// strip, turned to read upward above the tick along the left strip. A number
// that would run past the strip's end is left out.
static void _Number(const Ruler_Strip& s, int at, double value)
{
    char text[32];
    snprintf(text, sizeof text, "%g", value);
    int width = QUBGfx_Text_Width(text, -1);
    int across = (s.outer < s.inner ? s.outer : s.inner) + 1 + QUBGfx_Font_Ascent();
    if (s.vertical) {
        if (at - 2 - width < s.from) return;
        pxBTxt(across, at - 2, across, at - 2, text, -1, 0x100);
    } else {
        if (at + 2 + width > s.to) return;
        pxText(at + 2, across, text, -1);
    }
}

// Fills the strip (box x1, y1 - x2, y2), draws its base line and its ticks;
// a transform without extent along the strip leaves it without ticks.
static void _Draw_Strip(const Ruler_Strip& s, int x1, int y1, int x2, int y2)
{
    pxView(x1, y1, x2, y2);
    pxFgc(s_ruler.band);
    pxRect(x1, y1, x2, y2);
    pxFgc(s_ruler.marks);
    if (s.vertical) pxLine(s.inner, y1, s.inner, y2);
    else pxLine(x1, s.inner, x2, s.inner);
    double a = s.model(s.from), b = s.model(s.to);
    double pixels_per_unit = fabs(s.to - s.from) / fabs(b - a);
    if (!std::isfinite(pixels_per_unit) || !(pixels_per_unit > 0.0)) return;
    int parts;
    double step = _Label_Step(pixels_per_unit, &parts);
    double minor = step / parts;
    double lo = fmin(a, b), hi = fmax(a, b);
    long first = (long)ceil(lo / minor - 1e-9), last = (long)floor(hi / minor + 1e-9);
    if (!(last - first < MAX_TICKS)) return;
    for (long k = first; k <= last; k++) {
        int at = (int)lround(s.pixel(k * minor));
        bool numbered = k % parts == 0;
        if (k == 0) {
            pxFgc(s_ruler.zero);
            _Tick(s, at, s_ruler.width);
            pxFgc(s_ruler.marks);
        } else if (numbered) {
            _Tick(s, at, 2 * MINOR_TICK);
        } else if (s_ruler.type & QUB_RULER_MINOR) {
            _Tick(s, at, MINOR_TICK);
        }
        // k * minor carries the rounding of the division: the number shows
        // the round value the tick stands for.
        if (numbered && (s_ruler.type & QUB_RULER_NUMBERS)) _Number(s, at, (k / parts) * step);
    }
}

int Draw_Lineal(void)
{
    const Ruler_State& r = s_ruler;
    if (!QUBGfx_Active() || !r.x_of || !r.y_of || !r.model_x || !r.model_y) return -1;
    if (r.width < 1 || r.x2 - r.x1 < r.width || r.y2 - r.y1 < r.width) return -1;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    Pop_RFont(QUB_FONT_SMALL);
    bool top = r.type & QUB_RULER_TOP, left = r.type & QUB_RULER_LEFT;
    int inner_x = r.x1 + r.width - 1, inner_y = r.y1 + r.width - 1;
    if (top) {
        Ruler_Strip s = {false, left ? inner_x + 1 : r.x1, r.x2, r.y1, inner_y, r.x_of, r.model_x};
        _Draw_Strip(s, r.x1, r.y1, r.x2, inner_y);
    }
    if (left) {
        int from = top ? inner_y + 1 : r.y1;
        Ruler_Strip s = {true, from, r.y2, r.x1, inner_x, r.y_of, r.model_y};
        _Draw_Strip(s, r.x1, from, inner_x, r.y2);
    }
    Push_RFont();
    QUBGfx_Restore_Drawing_State(&kept);
    return 0;
}
