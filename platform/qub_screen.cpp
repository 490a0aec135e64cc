// qub_screen.cpp - the software framebuffer, its palette and the px primitives.
// The screen is NPIXEL_X x NPIXEL_Y pixels of 0x00RRGGBB, owned here. Colour
// indexes address a palette of 256 entries: 0..15 the standard sixteen
// colours, 16..255 given out on demand by Nearest_RGB_Color (an exact match
// first, a free entry next, the nearest entry when all are taken). Negative
// indexes are the environment's colours (GetQUBColor). Every primitive is
// clipped to the view rectangle, which never leaves the screen.
#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

int NPIXEL_X = 1280;
int NPIXEL_Y = 900;
int BLACK_CI = 0;
int WHITE_CI = 15;

static std::vector<uint32_t> _Pixels;
static uint32_t _Palette[256];
static int      _Palette_Used;
static int      _Fg_Index, _Fg_Rgb, _Bg_Rgb = 0xFFFFFF;
static int      _Operation;
static int      _Line_Style;
static unsigned _Line_Pattern = 0xFFFF, _User_Line_Pattern = 0xFFFF;
static int      _Fill_Style;
static unsigned short _Fill_Pattern[16];
static int      _View_X1, _View_Y1, _View_X2, _View_Y2;
static int      _Buffer_Mode = 1;

// Areas kept for later: a stack for Save/Restore_Screen_Rectangle, the
// caller's buffer for the px forms. A buffer starts with its width and height.
struct _Saved_Area { int x1, y1, x2, y2; std::vector<uint32_t> pixels; };
static std::vector<_Saved_Area> _Saved;
static const size_t _MAX_SAVED = 256;

static const uint32_t _STANDARD_COLOURS[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Colours of the environment by code: the sheet, its light and dark edges,
// the window background and the text.
struct _Env_Colour { int code; uint32_t rgb; };
static const _Env_Colour _ENV_COLOURS[] = {
    {-1, 0xD4D0C8}, {-2, 0xFFFFFF}, {-3, 0x808080}, {-4, 0x404040}, {-15, 0x000000},
    {-21, 0xECE9D8}};

static void _Reset_Palette(void)
{
    memcpy(_Palette, _STANDARD_COLOURS, sizeof _STANDARD_COLOURS);
    _Palette_Used = 16;
}

int QUBGfx_Screen_Open(int width, int height)
{
    _Pixels.assign((size_t)width * height, 0xFFFFFF);
    NPIXEL_X = width;
    NPIXEL_Y = height;
    _Reset_Palette();
    _Fg_Index = 0;
    _Fg_Rgb = 0;
    _Bg_Rgb = 0xFFFFFF;
    _Operation = _Line_Style = _Fill_Style = 0;
    _Line_Pattern = 0xFFFF;
    _View_X1 = _View_Y1 = 0;
    _View_X2 = width - 1;
    _View_Y2 = height - 1;
    _Buffer_Mode = 1;
    return 1;
}

void QUBGfx_Screen_Close(void)
{
    std::vector<uint32_t>().swap(_Pixels);
    _Saved.clear();
}

uint32_t* QUBGfx_Pixels(void) { return _Pixels.empty() ? nullptr : _Pixels.data(); }

static uint32_t _Pack(int r, int g, int b)
{
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    return (uint32_t)(r << 16 | g << 8 | b);
}

// Nearest by the squared distance in RGB space.
int Nearest_RGB_Color(int r, int g, int b)
{
    if (!_Palette_Used) _Reset_Palette();
    uint32_t rgb = _Pack(r, g, b);
    for (int i = 0; i < _Palette_Used; i++)
        if (_Palette[i] == rgb) return i;
    if (_Palette_Used < 256) {
        _Palette[_Palette_Used] = rgb;
        return _Palette_Used++;
    }
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < 256; i++) {
        long dr = (long)((_Palette[i] >> 16) & 255) - ((rgb >> 16) & 255);
        long dg = (long)((_Palette[i] >> 8) & 255) - ((rgb >> 8) & 255);
        long db = (long)(_Palette[i] & 255) - (rgb & 255);
        long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) { best = i; best_distance = d; }
    }
    return best;
}

int Nearest_Color_Index(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int GetQUBColor(int code)
{
    if (code >= 0) return code;
    for (const _Env_Colour& c : _ENV_COLOURS)
        if (c.code == code) return Nearest_RGB_Color(c.rgb >> 16, (c.rgb >> 8) & 255, c.rgb & 255);
    return Nearest_RGB_Color(0xD4, 0xD0, 0xC8);
}

uint32_t QUBGfx_RGB_of(int colour)
{
    if (colour < 0) colour = GetQUBColor(colour);
    if (!_Palette_Used) _Reset_Palette();
    return colour < 256 ? _Palette[colour] : 0;
}

void pxQCR(int colour, int* r, int* g, int* b)
{
    uint32_t rgb = QUBGfx_RGB_of(colour);
    if (r) *r = (rgb >> 16) & 255;
    if (g) *g = (rgb >> 8) & 255;
    if (b) *b = rgb & 255;
}

void pxFgc(int colour)
{
    _Fg_Index = colour;
    _Fg_Rgb = QUBGfx_RGB_of(colour);
}

void pxQFgc(int* colour)
{
    if (colour) *colour = _Fg_Index;
}

void pxBgc(int colour) { _Bg_Rgb = QUBGfx_RGB_of(colour); }

int pxSBop(int operation)
{
    int previous = _Operation;
    _Operation = operation >= 0 && operation <= 3 ? operation : 0;
    return previous;
}

int pxSLn(int style)
{
    static const unsigned patterns[5] = {0xFFFF, 0xFF00, 0xCCCC, 0xFE38, 0xAAAA};
    int previous = _Line_Style;
    _Line_Style = style >= 0 && style <= 5 ? style : 0;
    _Line_Pattern = _Line_Style == 5 ? _User_Line_Pattern : patterns[_Line_Style];
    return previous;
}

void pxSULn(unsigned int pattern)
{
    _User_Line_Pattern = pattern & 0xFFFF ? pattern & 0xFFFF : 0xFFFF;
    pxSLn(5);
}

void pxSFA(int style) { _Fill_Style = style; }

void pxSUFA(const unsigned short pattern[16])
{
    if (!pattern) return;
    memcpy(_Fill_Pattern, pattern, sizeof _Fill_Pattern);
    _Fill_Style = 1;
}

void pxView(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    _View_X1 = std::clamp(x1, 0, NPIXEL_X - 1);
    _View_Y1 = std::clamp(y1, 0, NPIXEL_Y - 1);
    _View_X2 = std::clamp(x2, 0, NPIXEL_X - 1);
    _View_Y2 = std::clamp(y2, 0, NPIXEL_Y - 1);
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2)
{
    if (x1) *x1 = _View_X1;
    if (y1) *y1 = _View_Y1;
    if (x2) *x2 = _View_X2;
    if (y2) *y2 = _View_Y2;
}

int pxBuff(int mode)
{
    int previous = _Buffer_Mode;
    _Buffer_Mode = mode < 0 ? -1 : 1;
    return previous;
}

void pxFlsh(void)
{
    if (QUBGfx_Active() && !_Pixels.empty())
        QUBGfx_Backend()->present(_Pixels.data(), NPIXEL_X, NPIXEL_Y);
}

void QUBGfx_Present_If_Direct(void)
{
    if (_Buffer_Mode > 0) pxFlsh();
}

static bool _Inside(int x, int y)
{
    return !_Pixels.empty() && x >= _View_X1 && x <= _View_X2 && y >= _View_Y1 && y <= _View_Y2;
}

static void _Apply(uint32_t* p, uint32_t rgb)
{
    switch (_Operation) {
    case 1: *p &= rgb; break;
    case 2: *p |= rgb; break;
    case 3: *p ^= rgb; break;
    default: *p = rgb;
    }
}

void QUBGfx_Put_Pixel(int x, int y, uint32_t rgb)
{
    if (_Inside(x, y)) _Apply(&_Pixels[(size_t)y * NPIXEL_X + x], rgb);
}

// A run of a filled area; the user fill pattern leaves its clear bits alone.
void QUBGfx_Span(int x0, int x1, int y, uint32_t rgb)
{
    if (_Pixels.empty() || y < _View_Y1 || y > _View_Y2) return;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::max(x0, _View_X1);
    x1 = std::min(x1, _View_X2);
    uint32_t* row = &_Pixels[(size_t)y * NPIXEL_X];
    for (int x = x0; x <= x1; x++)
        if (!_Fill_Style || (_Fill_Pattern[y & 15] & (0x8000 >> (x & 15)))) _Apply(row + x, rgb);
}

void pxCls(void)
{
    int keep_operation = _Operation, keep_fill = _Fill_Style;
    _Operation = _Fill_Style = 0;
    for (int y = _View_Y1; y <= _View_Y2; y++) QUBGfx_Span(_View_X1, _View_X2, y, _Bg_Rgb);
    _Operation = keep_operation;
    _Fill_Style = keep_fill;
}

void pxDot(int x, int y) { QUBGfx_Put_Pixel(x, y, _Fg_Rgb); }

// Bresenham's line; the line pattern runs on along the pixels drawn.
void pxLine(int x1, int y1, int x2, int y2)
{
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy, bit = 0;
    for (;;) {
        if (_Line_Pattern & (0x8000u >> (bit++ & 15))) QUBGfx_Put_Pixel(x1, y1, _Fg_Rgb);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * error;
        if (e2 >= dy) { error += dy; x1 += sx; }
        if (e2 <= dx) { error += dx; y1 += sy; }
    }
}

// A wide line as parallel 1-pixel lines, shifted across the line's minor axis.
void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    int first = -(width - 1) / 2;
    for (int k = first; k < first + std::max(width, 1); k++) {
        if (steep) pxLine(x1 + k, y1, x2 + k, y2);
        else pxLine(x1, y1 + k, x2, y2 + k);
    }
}

void pxRect(int x1, int y1, int x2, int y2)
{
    if (y1 > y2) std::swap(y1, y2);
    for (int y = y1; y <= y2; y++) QUBGfx_Span(x1, x2, y, _Fg_Rgb);
}

// Polygon fill by the even-odd rule, sampled at pixel centres; in copy mode
// the outline is drawn too, so that shared edges and thin shapes stay closed.
void pxFill(int n, const int* xs, const int* ys)
{
    if (n < 2 || !xs || !ys || _Pixels.empty()) return;
    int ymin = *std::min_element(ys, ys + n), ymax = *std::max_element(ys, ys + n);
    ymin = std::max(ymin, _View_Y1);
    ymax = std::min(ymax, _View_Y2);
    std::vector<double> cuts;
    for (int y = ymin; y <= ymax; y++) {
        double yc = y + 0.5;
        cuts.clear();
        for (int i = 0; i < n; i++) {
            int j = (i + 1) % n;
            double ya = ys[i], yb = ys[j];
            if ((ya <= yc && yb > yc) || (yb <= yc && ya > yc))
                cuts.push_back(xs[i] + (yc - ya) * (xs[j] - xs[i]) / (yb - ya));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
            int xa = (int)std::ceil(cuts[k] - 0.5), xb = (int)std::floor(cuts[k + 1] - 0.5);
            if (xa <= xb) QUBGfx_Span(xa, xb, y, _Fg_Rgb);
        }
    }
    if (_Operation || _Fill_Style) return;
    unsigned keep = _Line_Pattern;
    _Line_Pattern = 0xFFFF;
    for (int i = 0; i < n; i++) pxLine(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
    _Line_Pattern = keep;
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    pxFill(3, xs, ys);
}

// Midpoint circle, eight octants at a time.
void pxCrcl(int cx, int cy, int r)
{
    if (r < 0) return;
    int x = r, y = 0, error = 1 - r;
    while (x >= y) {
        const int px[8] = {x, y, -y, -x, -x, -y, y, x}, py[8] = {y, x, x, y, -y, -x, -x, -y};
        for (int k = 0; k < 8; k++) QUBGfx_Put_Pixel(cx + px[k], cy + py[k], _Fg_Rgb);
        y++;
        if (error < 0) error += 2 * y + 1;
        else { x--; error += 2 * (y - x) + 1; }
    }
}

// The arc is walked in steps of at most one pixel along the ellipse and joined
// by lines; screen y grows downwards, so counter-clockwise means decreasing
// screen angle.
void pxArc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye, int dir)
{
    double cx = 0.5 * (x1 + x2), cy = 0.5 * (y1 + y2);
    double rx = 0.5 * std::abs(x2 - x1), ry = 0.5 * std::abs(y2 - y1);
    if (rx < 0.5 && ry < 0.5) { pxDot((int)cx, (int)cy); return; }
    double a0 = std::atan2(-(ys - cy), xs - cx), a1 = std::atan2(-(ye - cy), xe - cx);
    double sweep = a1 - a0;
    if (!dir && sweep <= 0) sweep += 2 * M_PI;
    if (dir && sweep >= 0) sweep -= 2 * M_PI;
    int steps = std::max(8, (int)(std::fabs(sweep) * std::max(rx, ry)) + 1);
    int px = (int)std::lround(cx + rx * std::cos(a0)), py = (int)std::lround(cy - ry * std::sin(a0));
    for (int i = 1; i <= steps; i++) {
        double a = a0 + sweep * i / steps;
        int qx = (int)std::lround(cx + rx * std::cos(a)), qy = (int)std::lround(cy - ry * std::sin(a));
        pxLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row)
{
    if (!rows || bytes_per_row <= 0) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int width = std::min(x2 - x1 + 1, bytes_per_row * 8);
    for (int r = 0; r <= y2 - y1; r++)
        for (int c = 0; c < width; c++)
            if (rows[(size_t)r * bytes_per_row + c / 8] & (0x80 >> (c % 8)))
                QUBGfx_Put_Pixel(x1 + c, y1 + r, _Fg_Rgb);
}

// Class fill: a pixel's value is interpolated linearly over the triangle
// (barycentric weights at the pixel centre); its class is the number of
// boundaries at or below the value.
static std::vector<float> _Class_Bounds;
static std::vector<int>   _Class_Colours;

void pxSCnt4(int, int boundary_count, const float* boundaries, int colour_count,
             const int* colours, int)
{
    _Class_Bounds.clear();
    _Class_Colours.clear();
    if (boundaries && boundary_count > 0 && boundary_count <= 4096)
        _Class_Bounds.assign(boundaries, boundaries + boundary_count);
    if (colours && colour_count > 0 && colour_count <= 4097)
        _Class_Colours.assign(colours, colours + colour_count);
}

void pxCnt3(int x1, int y1, int x2, int y2, int x3, int y3, float v1, float v2, float v3)
{
    if (_Class_Colours.empty() || _Pixels.empty()) return;
    double det = (double)(y2 - y3) * (x1 - x3) + (double)(x3 - x2) * (y1 - y3);
    if (det == 0) return;
    int left = std::max(std::min({x1, x2, x3}), _View_X1);
    int right = std::min(std::max({x1, x2, x3}), _View_X2);
    int top = std::max(std::min({y1, y2, y3}), _View_Y1);
    int bottom = std::min(std::max({y1, y2, y3}), _View_Y2);
    const double eps = -1e-9;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++) {
            double w1 = ((y2 - y3) * (x - x3) + (x3 - x2) * (y - y3)) / det;
            double w2 = ((y3 - y1) * (x - x3) + (x1 - x3) * (y - y3)) / det;
            double w3 = 1 - w1 - w2;
            if (w1 < eps || w2 < eps || w3 < eps) continue;
            float v = (float)(w1 * v1 + w2 * v2 + w3 * v3);
            size_t cls = std::upper_bound(_Class_Bounds.begin(), _Class_Bounds.end(), v) -
                         _Class_Bounds.begin();
            cls = std::min(cls, _Class_Colours.size() - 1);
            QUBGfx_Put_Pixel(x, y, QUBGfx_RGB_of(_Class_Colours[cls]));
        }
}

static bool _Screen_Box(int& x1, int& y1, int& x2, int& y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, NPIXEL_X - 1);
    y2 = std::min(y2, NPIXEL_Y - 1);
    return !_Pixels.empty() && x1 <= x2 && y1 <= y2;
}

static void _Copy_Out(int x1, int y1, int x2, int y2, uint32_t* out)
{
    for (int y = y1; y <= y2; y++, out += x2 - x1 + 1)
        memcpy(out, &_Pixels[(size_t)y * NPIXEL_X + x1], sizeof(uint32_t) * (x2 - x1 + 1));
}

static void _Copy_In(int x1, int y1, int x2, int y2, const uint32_t* in)
{
    for (int y = y1; y <= y2; y++, in += x2 - x1 + 1)
        memcpy(&_Pixels[(size_t)y * NPIXEL_X + x1], in, sizeof(uint32_t) * (x2 - x1 + 1));
}

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    if (!_Screen_Box(x1, y1, x2, y2) || _Saved.size() >= _MAX_SAVED) return 0;
    _Saved.push_back({x1, y1, x2, y2, {}});
    _Saved.back().pixels.resize((size_t)(x2 - x1 + 1) * (y2 - y1 + 1));
    _Copy_Out(x1, y1, x2, y2, _Saved.back().pixels.data());
    return 1;
}

void Restore_Screen_Rectangle(void)
{
    if (_Saved.empty()) return;
    const _Saved_Area& a = _Saved.back();
    if (!_Pixels.empty() && a.x2 < NPIXEL_X && a.y2 < NPIXEL_Y)
        _Copy_In(a.x1, a.y1, a.x2, a.y2, a.pixels.data());
    _Saved.pop_back();
}

int pxQSvR(int x1, int y1, int x2, int y2)
{
    if (!_Screen_Box(x1, y1, x2, y2)) return 0;
    return (int)(2 * sizeof(int32_t) + sizeof(uint32_t) * (size_t)(x2 - x1 + 1) * (y2 - y1 + 1));
}

int pxSvRc(int x1, int y1, int x2, int y2, void* buffer)
{
    if (!buffer || !_Screen_Box(x1, y1, x2, y2)) return 0;
    int32_t size[2] = {x2 - x1 + 1, y2 - y1 + 1};
    memcpy(buffer, size, sizeof size);
    _Copy_Out(x1, y1, x2, y2, (uint32_t*)((char*)buffer + sizeof size));
    return 1;
}

int pxStRc(int x1, int y1, int x2, int y2, const void* buffer)
{
    if (!buffer || !_Screen_Box(x1, y1, x2, y2)) return 0;
    int32_t size[2];
    memcpy(size, buffer, sizeof size);
    if (size[0] != x2 - x1 + 1 || size[1] != y2 - y1 + 1) return 0;
    _Copy_In(x1, y1, x2, y2, (const uint32_t*)((const char*)buffer + sizeof size));
    return 1;
}
