// qub_screen.cpp - the software framebuffer, its palette and the px primitives.
// The screen is NPIXEL_X x NPIXEL_Y pixels of 0x00RRGGBB, owned here. Colour
// indexes address a palette of 256 entries: 0..15 the standard sixteen
// colours, 16 the sheet colour (MENUE_CI, BUTTON_CI), 17..255 given out on
// demand by Nearest_RGB_Color (an exact match first, a free entry next, the
// nearest entry when all are taken); an entry not yet given out is light grey,
// so that exclusive-or drawing in it shows. Negative indexes are the
// environment's colours (GetQUBColor). Every primitive is clipped to the part
// of the view rectangle on the screen; lines and arcs are cut to it before
// they are walked, so that far-off coordinates cost nothing.
// Presenting: the back end shows the framebuffer at most PRESENT_RATE times a
// second. A flush that comes sooner than its turn is held back, not dropped:
// the held picture is shown by the first flush after its turn, before every
// wait for input (at its turn, so that a wait never shows a stale screen) and
// when the graphics mode ends. Drawing thus costs what the screen can show,
// however often a program flushes.
#include "platform/qub_screen.h"
#include "platform/qub_gfx.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

int NPIXEL_X = 1280;
int NPIXEL_Y = 900;
int BLACK_CI = 0;
int WHITE_CI = 15;
int MENUE_CI = 16;
int BUTTON_CI = 16;

static std::vector<uint32_t> s_pixels;
static uint32_t s_palette[256];
static int      s_palette_used;
static int      s_fg_index, s_fg_rgb, s_bg_rgb = 0xFFFFFF;
static int      s_operation;
static int      s_line_style;
static unsigned s_line_pattern = 0xFFFF, s_user_line_pattern = 0xFFFF;
static int      s_fill_style;
static unsigned short s_fill_pattern[16];
static int      s_view_x1, s_view_y1, s_view_x2, s_view_y2;       // on the screen
static bool     s_view_empty;                                     // the view misses the screen
static int      s_asked_x1, s_asked_y1, s_asked_x2, s_asked_y2;   // as pxView was given it
static int      s_buffer_mode = 1;

static const long long PRESENT_RATE = 60;                        // frames a second at most
static const long long PRESENT_INTERVAL_NS = 1000000000LL / PRESENT_RATE;
static long long s_last_present_ns;   // when the back end last showed a frame
static bool      s_present_held;      // a flush waits for its turn
static long      s_frames_presented;
// Read by a test's thread while the program flushes (a launcher's waiting box).
static std::atomic<long> s_flushes_requested;

// Areas kept for later: a stack for Save/Restore_Screen_Rectangle, the
// caller's buffer for the px forms. A buffer starts with its width and height.
// A save that keeps nothing (an area off the screen, a full stack) still
// counts, so that every restore puts back the area of its own save.
struct Saved_Area { int x1, y1, x2, y2; std::vector<uint32_t> pixels; };
static std::vector<Saved_Area> s_saved;
static const size_t MAX_SAVED = 256;
static long         s_saves_lost;   // saves beyond the stack, still to be restored

static const uint32_t STANDARD_COLOURS[16] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

// Colours of the environment by code: the sheet (-1), its light, dark and
// darker edges (-2, -3, -4), the texts of disabled (-6) and enabled (-9)
// captions, the text (-15) and the window background (-21). Any other
// negative code gives the sheet colour.
struct Env_Colour { int code; uint32_t rgb; };
static const uint32_t   SHEET_RGB = 0xD4D0C8;
static const Env_Colour ENV_COLOURS[] = {
    {-1, SHEET_RGB}, {-2, 0xFFFFFF}, {-3, 0x808080}, {-4, 0x404040}, {-6, 0x808080},
    {-9, 0x000000}, {-15, 0x000000}, {-21, 0xECE9D8}};

static void _Reset_Palette(void)
{
    for (uint32_t& entry : s_palette) entry = 0xC0C0C0;
    memcpy(s_palette, STANDARD_COLOURS, sizeof STANDARD_COLOURS);
    s_palette[16] = SHEET_RGB;
    s_palette_used = 17;
}

int QUBGfx_Screen_Open(int width, int height)
{
    s_pixels.assign((size_t)width * height, 0xFFFFFF);
    NPIXEL_X = width;
    NPIXEL_Y = height;
    _Reset_Palette();
    s_fg_index = 0;
    s_fg_rgb = 0;
    s_bg_rgb = 0xFFFFFF;
    s_operation = s_line_style = s_fill_style = 0;
    s_line_pattern = 0xFFFF;
    pxView(0, 0, width - 1, height - 1);
    s_buffer_mode = 1;
    s_present_held = false;
    s_last_present_ns = 0;
    return 1;
}

void QUBGfx_Screen_Close(void)
{
    std::vector<uint32_t>().swap(s_pixels);
    s_saved.clear();
    s_saves_lost = 0;
}

uint32_t* QUBGfx_Pixels(void) { return s_pixels.empty() ? nullptr : s_pixels.data(); }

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
    if (!s_palette_used) _Reset_Palette();
    uint32_t rgb = _Pack(r, g, b);
    for (int i = 0; i < s_palette_used; i++)
        if (s_palette[i] == rgb) return i;
    if (s_palette_used < 256) {
        s_palette[s_palette_used] = rgb;
        return s_palette_used++;
    }
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < 256; i++) {
        long dr = (long)((s_palette[i] >> 16) & 255) - ((rgb >> 16) & 255);
        long dg = (long)((s_palette[i] >> 8) & 255) - ((rgb >> 8) & 255);
        long db = (long)(s_palette[i] & 255) - (rgb & 255);
        long d = dr * dr + dg * dg + db * db;
        if (best_distance < 0 || d < best_distance) { best = i; best_distance = d; }
    }
    return best;
}

int Nearest_Color_Index(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

int GetQUBColor(int code)
{
    if (code >= 0) return code;
    for (const Env_Colour& c : ENV_COLOURS)
        if (c.code == code) return Nearest_RGB_Color(c.rgb >> 16, (c.rgb >> 8) & 255, c.rgb & 255);
    return Nearest_RGB_Color(SHEET_RGB >> 16, (SHEET_RGB >> 8) & 255, SHEET_RGB & 255);
}

uint32_t QUBGfx_RGB_of(int colour)
{
    if (colour < 0) colour = GetQUBColor(colour);
    if (!s_palette_used) _Reset_Palette();
    return colour < 256 ? s_palette[colour] : 0;
}

void pxQCR(int colour, int* r, int* g, int* b)
{
    uint32_t rgb = QUBGfx_RGB_of(colour);
    if (r) *r = (rgb >> 16) & 255;
    if (g) *g = (rgb >> 8) & 255;
    if (b) *b = rgb & 255;
}

int QUBColor_Holds(int colour, int r, int g, int b)
{
    int qr = -1, qg = -1, qb = -1;
    pxQCR(colour, &qr, &qg, &qb);
    return qr == r && qg == g && qb == b;
}

void pxFgc(int colour)
{
    s_fg_index = colour;
    s_fg_rgb = QUBGfx_RGB_of(colour);
}

void pxQFgc(int* colour)
{
    if (colour) *colour = s_fg_index;
}

void pxBgc(int colour) { s_bg_rgb = QUBGfx_RGB_of(colour); }

int pxSBop(int operation)
{
    int previous = s_operation;
    s_operation = operation >= 0 && operation <= 3 ? operation : 0;
    return previous;
}

int pxSLn(int style)
{
    static const unsigned patterns[5] = {0xFFFF, 0xFF00, 0xCCCC, 0xFE38, 0xAAAA};
    int previous = s_line_style;
    s_line_style = style >= 0 && style <= 5 ? style : 0;
    s_line_pattern = s_line_style == 5 ? s_user_line_pattern : patterns[s_line_style];
    return previous;
}

void pxSULn(unsigned int pattern)
{
    s_user_line_pattern = pattern & 0xFFFF ? pattern & 0xFFFF : 0xFFFF;
    pxSLn(5);
}

void pxSFA(int style) { s_fill_style = style; }

void pxSUFA(const unsigned short pattern[16])
{
    if (!pattern) return;
    memcpy(s_fill_pattern, pattern, sizeof s_fill_pattern);
    s_fill_style = 1;
}

// The view is kept as its part on the screen; a view that misses the screen
// clips everything away and is answered by pxQVwp as it was given.
void pxView(int x1, int y1, int x2, int y2)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    s_asked_x1 = x1;
    s_asked_y1 = y1;
    s_asked_x2 = x2;
    s_asked_y2 = y2;
    s_view_empty = x2 < 0 || y2 < 0 || x1 > NPIXEL_X - 1 || y1 > NPIXEL_Y - 1;
    s_view_x1 = std::clamp(x1, 0, std::max(0, NPIXEL_X - 1));
    s_view_y1 = std::clamp(y1, 0, std::max(0, NPIXEL_Y - 1));
    s_view_x2 = std::clamp(x2, 0, std::max(0, NPIXEL_X - 1));
    s_view_y2 = std::clamp(y2, 0, std::max(0, NPIXEL_Y - 1));
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2)
{
    if (x1) *x1 = s_view_empty ? s_asked_x1 : s_view_x1;
    if (y1) *y1 = s_view_empty ? s_asked_y1 : s_view_y1;
    if (x2) *x2 = s_view_empty ? s_asked_x2 : s_view_x2;
    if (y2) *y2 = s_view_empty ? s_asked_y2 : s_view_y2;
}

void QUBGfx_Keep_Drawing_State(QUBGfx_Drawing_State* kept)
{
    pxQFgc(&kept->colour);
    pxQVwp(&kept->view_x1, &kept->view_y1, &kept->view_x2, &kept->view_y2);
    kept->operation = pxSBop(0);
    kept->line_style = pxSLn(0);
}

void QUBGfx_Restore_Drawing_State(const QUBGfx_Drawing_State* kept)
{
    pxSLn(kept->line_style);
    pxSBop(kept->operation);
    pxView(kept->view_x1, kept->view_y1, kept->view_x2, kept->view_y2);
    pxFgc(kept->colour);
}

int pxBuff(int mode)
{
    int previous = s_buffer_mode;
    s_buffer_mode = mode < 0 ? -1 : 1;
    return previous;
}

static long long _Clock_ns(void)
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static bool _Can_Present(void) { return QUBGfx_Active() && !s_pixels.empty(); }

// Nanoseconds until the next frame may be shown (0: now).
static long long _Until_Turn_ns(void)
{
    long long wait = s_last_present_ns + PRESENT_INTERVAL_NS - _Clock_ns();
    return s_last_present_ns == 0 || wait < 0 ? 0 : wait;
}

static void _Present_Now(void)
{
    s_present_held = false;
    if (!_Can_Present()) return;
    QUBGfx_Backend()->present(s_pixels.data(), NPIXEL_X, NPIXEL_Y);
    s_last_present_ns = _Clock_ns();
    s_frames_presented++;
}

// Shows the framebuffer when it is its turn, else holds the picture back.
static void _Present_In_Turn(void)
{
    if (!_Can_Present()) return;
    if (_Until_Turn_ns() == 0) _Present_Now();
    else s_present_held = true;
}

void pxFlsh(void)
{
    if (!_Can_Present()) return;
    s_flushes_requested++;
    _Present_In_Turn();
}

void QUBGfx_Present_If_Direct(void)
{
    if (s_buffer_mode > 0) _Present_In_Turn();
}

int QUBGfx_Held_Present_Ms(void)
{
    if (!s_present_held || !_Can_Present()) return -1;
    return (int)((_Until_Turn_ns() + 999999) / 1000000);
}

void QUBGfx_Present_Held(void)
{
    if (s_present_held) _Present_Now();
}

long QUBFramesPresented(void) { return s_frames_presented; }
long QUBFlushesRequested(void) { return s_flushes_requested; }

static bool _Inside(int x, int y)
{
    return !s_pixels.empty() && !s_view_empty && x >= s_view_x1 && x <= s_view_x2 && y >= s_view_y1 && y <= s_view_y2;
}

static void _Apply(uint32_t* p, uint32_t rgb)
{
    switch (s_operation) {
    case 1: *p &= rgb; break;
    case 2: *p |= rgb; break;
    case 3: *p ^= rgb; break;
    default: *p = rgb;
    }
}

void QUBGfx_Put_Pixel(int x, int y, uint32_t rgb)
{
    if (_Inside(x, y)) _Apply(&s_pixels[(size_t)y * NPIXEL_X + x], rgb);
}

// A run of a filled area; the user fill pattern leaves its clear bits alone.
void QUBGfx_Span(int x0, int x1, int y, uint32_t rgb)
{
    if (s_pixels.empty() || s_view_empty || y < s_view_y1 || y > s_view_y2) return;
    if (x0 > x1) std::swap(x0, x1);
    x0 = std::max(x0, s_view_x1);
    x1 = std::min(x1, s_view_x2);
    uint32_t* row = &s_pixels[(size_t)y * NPIXEL_X];
    for (int x = x0; x <= x1; x++)
        if (!s_fill_style || (s_fill_pattern[y & 15] & (0x8000 >> (x & 15)))) _Apply(row + x, rgb);
}

void pxCls(void)
{
    int keep_operation = s_operation, keep_fill = s_fill_style;
    s_operation = s_fill_style = 0;
    for (int y = s_view_y1; y <= s_view_y2; y++) QUBGfx_Span(s_view_x1, s_view_x2, y, s_bg_rgb);
    s_operation = keep_operation;
    s_fill_style = keep_fill;
}

void pxDot(int x, int y) { QUBGfx_Put_Pixel(x, y, s_fg_rgb); }

// Cuts the segment to the view widened by one pixel (Liang-Barsky on the
// parameter t of p1 + t (p2 - p1)); false when nothing of it is left.
static bool _Cut_To_View(double& x1, double& y1, double& x2, double& y2)
{
    double t0 = 0, t1 = 1, dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - (s_view_x1 - 1), (s_view_x2 + 1) - x1, y1 - (s_view_y1 - 1),
                         (s_view_y2 + 1) - y1};
    for (int k = 0; k < 4; k++) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

// Bresenham's line between pixel points; the line pattern runs on along the
// pixels drawn. Both ends lie within _Line's margin around the view here.
static void _Walk_Line(int x1, int y1, int x2, int y2)
{
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy, bit = 0;
    for (;;) {
        if (s_line_pattern & (0x8000u >> (bit++ & 15))) QUBGfx_Put_Pixel(x1, y1, s_fg_rgb);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * error;
        if (e2 >= dy) { error += dy; x1 += sx; }
        if (e2 <= dx) { error += dx; y1 += sy; }
    }
}

// A line between any two points: one that leaves the view by more than a
// margin is cut to the view first, so that its walk stays short.
static void _Line(double x1, double y1, double x2, double y2)
{
    if (s_pixels.empty() || s_view_empty) return;
    const double margin = 4096;
    auto near = [&](double x, double y) {
        return x >= s_view_x1 - margin && x <= s_view_x2 + margin && y >= s_view_y1 - margin &&
               y <= s_view_y2 + margin;
    };
    if (!near(x1, y1) || !near(x2, y2)) {
        if (!(x1 == x1 && y1 == y1 && x2 == x2 && y2 == y2)) return;   // NaN
        if (!_Cut_To_View(x1, y1, x2, y2)) return;
    }
    _Walk_Line((int)std::lround(x1), (int)std::lround(y1), (int)std::lround(x2), (int)std::lround(y2));
}

void pxLine(int x1, int y1, int x2, int y2) { _Line(x1, y1, x2, y2); }

// A wide line as parallel 1-pixel lines, shifted across the line's minor
// axis; no wider than the screen can show.
void pxTkLn(int x1, int y1, int x2, int y2, int width)
{
    bool steep = std::abs((double)y2 - y1) > std::abs((double)x2 - x1);
    width = std::clamp(width, 1, 2 * (NPIXEL_X + NPIXEL_Y) + 1);
    int first = -(width - 1) / 2;
    for (int k = first; k < first + width; k++) {
        if (steep) _Line((double)x1 + k, y1, (double)x2 + k, y2);
        else _Line(x1, (double)y1 + k, x2, (double)y2 + k);
    }
}

// Only the rows of the view are walked: a far-off rectangle costs nothing.
void pxRect(int x1, int y1, int x2, int y2)
{
    if (y1 > y2) std::swap(y1, y2);
    y1 = std::max(y1, s_view_y1);
    y2 = std::min(y2, s_view_y2);
    for (int y = y1; y <= y2; y++) QUBGfx_Span(x1, x2, y, s_fg_rgb);
}

// Polygon fill by the even-odd rule, sampled at pixel centres; in copy mode
// the outline is drawn too, so that shared edges and thin shapes stay closed.
void pxFill(int n, const int* xs, const int* ys)
{
    if (n < 2 || !xs || !ys || s_pixels.empty()) return;
    int ymin = *std::min_element(ys, ys + n), ymax = *std::max_element(ys, ys + n);
    ymin = std::max(ymin, s_view_y1);
    ymax = std::min(ymax, s_view_y2);
    std::vector<double> cuts;
    for (int y = ymin; y <= ymax; y++) {
        double yc = y + 0.5;
        cuts.clear();
        for (int i = 0; i < n; i++) {
            int j = (i + 1) % n;
            double ya = ys[i], yb = ys[j];
            if ((ya <= yc && yb > yc) || (yb <= yc && ya > yc))
                cuts.push_back(xs[i] + (yc - ya) * ((double)xs[j] - xs[i]) / (yb - ya));
        }
        std::sort(cuts.begin(), cuts.end());
        for (size_t k = 0; k + 1 < cuts.size(); k += 2) {
            int xa = (int)std::ceil(cuts[k] - 0.5), xb = (int)std::floor(cuts[k + 1] - 0.5);
            if (xa <= xb) QUBGfx_Span(xa, xb, y, s_fg_rgb);
        }
    }
    if (s_operation || s_fill_style) return;
    unsigned keep = s_line_pattern;
    s_line_pattern = 0xFFFF;
    for (int i = 0; i < n; i++) _Line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
    s_line_pattern = keep;
}

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3)
{
    int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    pxFill(3, xs, ys);
}

// Midpoint circle, eight octants at a time; a circle far larger than the
// screen is found column by column and row by row of the view instead.
void pxCrcl(int cx, int cy, int r)
{
    if (r < 0 || s_pixels.empty() || s_view_empty) return;
    if ((double)cx + r < s_view_x1 || (double)cx - r > s_view_x2 || (double)cy + r < s_view_y1 ||
        (double)cy - r > s_view_y2)
        return;
    if (r > 65536) {
        double rr = (double)r * r;
        for (int x = s_view_x1; x <= s_view_x2; x++) {
            double d = (double)x - cx;
            if (d * d > rr) continue;
            double h = std::sqrt(rr - d * d);
            for (double y : {cy - h, cy + h})
                if (y > -1 && y < NPIXEL_Y) QUBGfx_Put_Pixel(x, (int)std::lround(y), s_fg_rgb);
        }
        for (int y = s_view_y1; y <= s_view_y2; y++) {
            double d = (double)y - cy;
            if (d * d > rr) continue;
            double w = std::sqrt(rr - d * d);
            for (double x : {cx - w, cx + w})
                if (x > -1 && x < NPIXEL_X) QUBGfx_Put_Pixel((int)std::lround(x), y, s_fg_rgb);
        }
        return;
    }
    int x = r, y = 0, error = 1 - r;
    while (x >= y) {
        const int px[8] = {x, y, -y, -x, -x, -y, y, x}, py[8] = {y, x, x, y, -y, -x, -x, -y};
        for (int k = 0; k < 8; k++) QUBGfx_Put_Pixel(cx + px[k], cy + py[k], s_fg_rgb);
        y++;
        if (error < 0) error += 2 * y + 1;
        else { x--; error += 2 * (y - x) + 1; }
    }
}

// A circular arc about a whole pixel (the curved arrows of the window
// pictures) takes the pixels of the midpoint circle whose angle lies in the
// sweep, so that it lies on the same pixels as pxCrcl, within half a pixel of
// the radius. a0 is the start angle, sweep signed (counter-clockwise positive).
static void _Circle_Arc(int cx, int cy, int r, double a0, double sweep)
{
    auto in_sweep = [&](int dx, int dy) {
        double a = std::atan2(-(double)dy, (double)dx);
        double turned = sweep >= 0 ? a - a0 : a0 - a;
        turned = std::fmod(turned, 2 * M_PI);
        if (turned < 0) turned += 2 * M_PI;
        if (turned > 2 * M_PI - 1e-9) turned = 0;   // the start ray itself
        return turned <= std::fabs(sweep) + 1e-9;
    };
    int x = r, y = 0, error = 1 - r;
    while (x >= y) {
        const int px[8] = {x, y, -y, -x, -x, -y, y, x}, py[8] = {y, x, x, y, -y, -x, -x, -y};
        for (int k = 0; k < 8; k++)
            if (in_sweep(px[k], py[k])) QUBGfx_Put_Pixel(cx + px[k], cy + py[k], s_fg_rgb);
        y++;
        if (error < 0) error += 2 * y + 1;
        else { x--; error += 2 * (y - x) + 1; }
    }
}

// Other arcs (ellipses, a centre between pixels, radii beyond 65536) are
// walked in steps of at most one pixel along the ellipse (at most 65536
// steps) and joined by lines. Screen y grows downwards, so counter-clockwise
// means decreasing screen angle.
void pxArc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye, int dir)
{
    double cx = 0.5 * ((double)x1 + x2), cy = 0.5 * ((double)y1 + y2);
    double rx = 0.5 * std::abs((double)x2 - x1), ry = 0.5 * std::abs((double)y2 - y1);
    if (rx < 0.5 && ry < 0.5) { pxDot((int)cx, (int)cy); return; }
    double a0 = std::atan2(-(ys - cy), xs - cx), a1 = std::atan2(-(ye - cy), xe - cx);
    double sweep = a1 - a0;
    if (!dir && sweep <= 0) sweep += 2 * M_PI;
    if (dir && sweep >= 0) sweep -= 2 * M_PI;
    if (rx == ry && rx <= 65536 && cx == std::floor(cx) && cy == std::floor(cy)) {
        if (s_pixels.empty() || s_view_empty) return;
        _Circle_Arc((int)cx, (int)cy, (int)rx, a0, sweep);
        return;
    }
    int steps = (int)std::clamp(std::fabs(sweep) * std::max(rx, ry) + 1, 8.0, 65536.0);
    double px = std::round(cx + rx * std::cos(a0)), py = std::round(cy - ry * std::sin(a0));
    for (int i = 1; i <= steps; i++) {
        double a = a0 + sweep * i / steps;
        double qx = std::round(cx + rx * std::cos(a)), qy = std::round(cy - ry * std::sin(a));
        _Line(px, py, qx, qy);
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
                QUBGfx_Put_Pixel(x1 + c, y1 + r, s_fg_rgb);
}

// Class fill: a pixel's value is interpolated linearly over the triangle
// (barycentric weights at the pixel centre); its class is the number of
// boundaries at or below the value.
static std::vector<float> s_class_bounds;
static std::vector<int>   s_class_colours;

void pxSCnt4(int, int boundary_count, const float* boundaries, int colour_count,
             const int* colours, int)
{
    s_class_bounds.clear();
    s_class_colours.clear();
    if (boundaries && boundary_count > 0 && boundary_count <= 4096)
        s_class_bounds.assign(boundaries, boundaries + boundary_count);
    if (colours && colour_count > 0 && colour_count <= 4097)
        s_class_colours.assign(colours, colours + colour_count);
}

void pxCnt3(int x1, int y1, int x2, int y2, int x3, int y3, float v1, float v2, float v3)
{
    if (s_class_colours.empty() || s_pixels.empty()) return;
    double det = ((double)y2 - y3) * ((double)x1 - x3) + ((double)x3 - x2) * ((double)y1 - y3);
    if (det == 0) return;
    int left = std::max(std::min({x1, x2, x3}), s_view_x1);
    int right = std::min(std::max({x1, x2, x3}), s_view_x2);
    int top = std::max(std::min({y1, y2, y3}), s_view_y1);
    int bottom = std::min(std::max({y1, y2, y3}), s_view_y2);
    const double eps = -1e-9;
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++) {
            double w1 = (((double)y2 - y3) * ((double)x - x3) + ((double)x3 - x2) * ((double)y - y3)) / det;
            double w2 = (((double)y3 - y1) * ((double)x - x3) + ((double)x1 - x3) * ((double)y - y3)) / det;
            double w3 = 1 - w1 - w2;
            if (w1 < eps || w2 < eps || w3 < eps) continue;
            float v = (float)(w1 * v1 + w2 * v2 + w3 * v3);
            size_t cls = std::upper_bound(s_class_bounds.begin(), s_class_bounds.end(), v) -
                         s_class_bounds.begin();
            cls = std::min(cls, s_class_colours.size() - 1);
            QUBGfx_Put_Pixel(x, y, QUBGfx_RGB_of(s_class_colours[cls]));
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
    return !s_pixels.empty() && x1 <= x2 && y1 <= y2;
}

static void _Copy_Out(int x1, int y1, int x2, int y2, uint32_t* out)
{
    for (int y = y1; y <= y2; y++, out += x2 - x1 + 1)
        memcpy(out, &s_pixels[(size_t)y * NPIXEL_X + x1], sizeof(uint32_t) * (x2 - x1 + 1));
}

static void _Copy_In(int x1, int y1, int x2, int y2, const uint32_t* in)
{
    for (int y = y1; y <= y2; y++, in += x2 - x1 + 1)
        memcpy(&s_pixels[(size_t)y * NPIXEL_X + x1], in, sizeof(uint32_t) * (x2 - x1 + 1));
}

int Save_Screen_Rectangle(int x1, int y1, int x2, int y2)
{
    if (s_saved.size() >= MAX_SAVED) {
        s_saves_lost++;
        return 0;
    }
    bool on_screen = _Screen_Box(x1, y1, x2, y2);
    s_saved.push_back({x1, y1, x2, y2, {}});
    if (!on_screen) return 0;
    s_saved.back().pixels.resize((size_t)(x2 - x1 + 1) * (y2 - y1 + 1));
    _Copy_Out(x1, y1, x2, y2, s_saved.back().pixels.data());
    return 1;
}

void Restore_Screen_Rectangle(void)
{
    if (s_saves_lost > 0) {
        s_saves_lost--;
        return;
    }
    if (s_saved.empty()) return;
    const Saved_Area& a = s_saved.back();
    if (!s_pixels.empty() && !a.pixels.empty() && a.x2 < NPIXEL_X && a.y2 < NPIXEL_Y)
        _Copy_In(a.x1, a.y1, a.x2, a.y2, a.pixels.data());
    s_saved.pop_back();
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
