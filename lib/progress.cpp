// progress.cpp - progress bars, the sand clock, the zoom animation and a timeout.
// Owns six bar slots, the one saved frame rectangle, the deadline and the
// state of the sand clock and of the zoom. A bar is 8 rows high: a shaded
// body of seven rows and a dark bottom row, a black marker at the end of the
// filled part, black edges above and left, light edges below and right. Only
// the part that changes is drawn, so callers may set a bar after every step.
// Everything here runs on the GUI thread.
#include "lib/progress.h"

#include "platform/qeltwin.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

static Progress_Bar_Slot s_slot[PROGRESS_BAR_SLOTS];

// Bar colours, looked up anew at each opening.
enum { BAR_BODY_DARK, BAR_BODY_MID, BAR_BODY_LIGHT, BAR_BODY_CENTRE, BAR_BOTTOM, BAR_BLACK, BAR_LIGHT_EDGE, BAR_EMPTY, BAR_COLOURS };
static const int BAR_RGB[BAR_COLOURS][3] = {
    {32, 96, 192}, {0, 127, 207}, {113, 175, 229}, {166, 202, 240},
    {32, 64, 128}, {0, 0, 0},     {255, 251, 240}, {235, 245, 225}};
static int s_colour[BAR_COLOURS];

// Row k of the filled part (y + k) takes colour ROW_COLOUR[k].
static const int ROW_COLOUR[8] = {BAR_BODY_DARK, BAR_BODY_MID, BAR_BODY_LIGHT, BAR_BODY_CENTRE,
                                   BAR_BODY_LIGHT, BAR_BODY_MID, BAR_BODY_DARK, BAR_BOTTOM};

static int s_frame_x1, s_frame_y1, s_frame_x2, s_frame_y2;
static std::vector<unsigned char> s_frame_under;   // empty: nothing kept

static double s_deadline;   // seconds on the clock of _Now

static int s_sand_frame, s_sand_x, s_sand_y, s_sand_background;
static const int SAND_FRAMES = 12;

static int s_zoom_steps = 10, s_zoom_delay = 15;

// Seconds since the first call, from a monotonic clock in milliseconds.
static double _Now(void)
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return (double)duration_cast<milliseconds>(steady_clock::now() - start).count() * 0.001;
}

static Progress_Bar_Slot* _Open_Slot(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !s_slot[slot].active) return nullptr;
    return &s_slot[slot];
}

void Save_Framed_Rectangle(int x1, int y1, int x2, int y2)
{
    s_frame_x1 = x1, s_frame_y1 = y1, s_frame_x2 = x2, s_frame_y2 = y2;
    s_frame_under.assign(std::max(0, pxQSvR(x1, y1, x2, y2)), 0);
    if (!s_frame_under.empty() && !pxSvRc(x1, y1, x2, y2, s_frame_under.data())) s_frame_under.clear();
    int keep;
    pxQFgc(&keep);
    pxFgc(GetQUBColor(-1));
    pxRect(x1, y1, x2, y2);
    pxFgc(keep);
}

void Restore_Framed_Rectangle(void)
{
    if (s_frame_under.empty()) return;
    pxStRc(s_frame_x1, s_frame_y1, s_frame_x2, s_frame_y2, s_frame_under.data());
    s_frame_under.clear();
}

static void _Draw_Empty_Bar(const Progress_Bar_Slot* s)
{
    int x = s->x, y = s->y, w = s->width;
    pxFgc(s_colour[BAR_EMPTY]);
    pxRect(x, y, x + w, y + 7);
    pxFgc(s_colour[BAR_BLACK]);
    pxLine(x - 1, y - 1, x + w, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(s_colour[BAR_LIGHT_EDGE]);
    pxLine(x, y + 8, x + w + 1, y + 8);
    pxLine(x + w + 1, y, x + w + 1, y + 7);
}

int Open_Progress_Bar(int x, int y, int width, int framed)
{
    if (width < 0) return -1;
    int slot = 0;
    while (slot < PROGRESS_BAR_SLOTS && s_slot[slot].active) slot++;
    if (slot == PROGRESS_BAR_SLOTS) return -1;
    Progress_Bar_Slot* s = &s_slot[slot];
    *s = {1, x, y, width, framed ? 1 : 0, 0, 0.0};
    int keep;
    pxQFgc(&keep);
    if (s->framed) {
        Save_Framed_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    for (int i = 0; i < BAR_COLOURS; i++) s_colour[i] = Nearest_Color_Index(BAR_RGB[i][0], BAR_RGB[i][1], BAR_RGB[i][2]);
    _Draw_Empty_Bar(s);
    pxFgc(keep);
    return slot;
}

// fraction x width truncated toward zero and clamped to 0 .. width; clamped
// before the conversion so that no value (NaN, huge) reaches an int unchecked.
static int _Filled_Pixels(double fraction, int width)
{
    double pixels = fraction * width;
    if (!(pixels > 0.0)) return 0;
    if (pixels >= width) return width;
    return (int)pixels;
}

// Growth draws the new part row by row and moves the black end marker to the
// new end; shrinking empties the part given up and sets the marker at the new
// end, so that the marker always stands where the filled part ends (an
// emptied bar has none, like a new one).
static void _Draw_Change(const Progress_Bar_Slot* s, int filled)
{
    int x = s->x, y = s->y;
    if (filled > s->filled) {
        for (int k = 0; k < 8; k++) {
            pxFgc(s_colour[ROW_COLOUR[k]]);
            pxLine(x + s->filled, y + k, x + filled, y + k);
        }
    } else {
        pxFgc(s_colour[BAR_EMPTY]);
        pxRect(x + filled, y, x + s->filled, y + 7);
        if (filled == 0) return;
    }
    pxFgc(s_colour[BAR_BLACK]);
    pxLine(x + filled, y, x + filled, y + 7);
}

void Set_Progress_Bar(int slot, double fraction)
{
    Progress_Bar_Slot* s = _Open_Slot(slot);
    if (!s) return;
    int filled = _Filled_Pixels(fraction, s->width);
    if (filled == s->filled) return;
    int keep;
    pxQFgc(&keep);
    _Draw_Change(s, filled);
    pxFgc(keep);
    s->filled = filled;
    pxFlsh();
    if (s->delay > 0.0) QUBSleep(s->delay * 1000.0 >= INT_MAX ? INT_MAX : (int)(s->delay * 1000.0));
}

void Set_Progress_Bar_Delay(int slot, double seconds)
{
    Progress_Bar_Slot* s = _Open_Slot(slot);
    if (s) s->delay = seconds;
}

void Close_Progress_Bar(int slot)
{
    Progress_Bar_Slot* s = _Open_Slot(slot);
    if (!s) return;
    if (s->framed) {
        Restore_Framed_Rectangle();
    } else {
        int keep;
        pxQFgc(&keep);
        pxFgc(GetQUBColor(-1));
        pxRect(s->x - 1, s->y - 1, s->x + s->width + 1, s->y + 8);
        pxFgc(keep);
    }
    s->active = 0;
}

void Set_Timeout(double seconds) { s_deadline = _Now() + seconds; }

int Timeout_Reached(void) { return _Now() >= s_deadline ? 1 : 0; }

void Start_Sand_Clock(int x, int y, int background)
{
    s_sand_frame = 0;
    s_sand_x = x;
    s_sand_y = y;
    s_sand_background = background;
    s_deadline = _Now();
}

void Step_Sand_Clock(void)
{
    if (!Timeout_Reached()) return;
    int keep;
    pxQFgc(&keep);
    pxFgc(s_sand_background);
    pxRect(s_sand_x, s_sand_y, s_sand_x + 31, s_sand_y + 61);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * s_sand_frame, 0, -1, -1, s_sand_x, s_sand_y,
                                s_sand_x + 31, s_sand_y + 61, 201, -1, 192, 192, 192);
    pxFgc(keep);
    pxFlsh();
    s_sand_frame = s_sand_frame >= SAND_FRAMES - 1 ? 0 : s_sand_frame + 1;
    s_deadline = _Now() + 0.05;
}

void Set_Zoom_Animation(int steps, int delay_ms)
{
    if (steps < 0) {
        s_zoom_steps = 10;
        s_zoom_delay = 15;
        return;
    }
    s_zoom_steps = steps;
    s_zoom_delay = delay_ms;
}

static int _Between(int start, int end, int i)
{
    return (int)((float)start + (float)i * (float)(end - start) / (float)(s_zoom_steps + 1));
}

static void _Zoom_Outline(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// Each frame is drawn in exclusive-or mode, shown, and drawn again, which
// takes it off the screen: the animation leaves the screen as it found it.
void Animate_Zoom_Rectangle(int sx1, int sy1, int sx2, int sy2, int ex1, int ey1, int ex2, int ey2)
{
    int keep;
    pxQFgc(&keep);
    pxFgc(100);
    pxSBop(3);
    for (int i = 0; i <= s_zoom_steps; i++) {
        int x1 = _Between(sx1, ex1, i), y1 = _Between(sy1, ey1, i);
        int x2 = _Between(sx2, ex2, i), y2 = _Between(sy2, ey2, i);
        _Zoom_Outline(x1, y1, x2, y2);
        pxFlsh();
        QUBSleep(s_zoom_delay);
        _Zoom_Outline(x1, y1, x2, y2);
    }
    pxFgc(keep);
    pxSBop(0);
}
