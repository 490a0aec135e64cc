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

static Progress_Bar_Slot _Slot[PROGRESS_BAR_SLOTS];

// Bar colours, looked up anew at each opening.
enum { _BODY_DARK, _BODY_MID, _BODY_LIGHT, _BODY_CENTRE, _BOTTOM, _BLACK, _LIGHT_EDGE, _EMPTY, _COLOURS };
static const int _RGB[_COLOURS][3] = {
    {32, 96, 192}, {0, 127, 207}, {113, 175, 229}, {166, 202, 240},
    {32, 64, 128}, {0, 0, 0},     {255, 251, 240}, {235, 245, 225}};
static int _Colour[_COLOURS];

// Row k of the filled part (y + k) takes colour _ROW_COLOUR[k].
static const int _ROW_COLOUR[8] = {_BODY_DARK, _BODY_MID, _BODY_LIGHT, _BODY_CENTRE,
                                   _BODY_LIGHT, _BODY_MID, _BODY_DARK, _BOTTOM};

static int _Frame_X1, _Frame_Y1, _Frame_X2, _Frame_Y2;
static std::vector<unsigned char> _Frame_Under;   // empty: nothing kept

static double _Deadline;   // seconds on the clock of _Now

static int _Sand_Frame, _Sand_X, _Sand_Y, _Sand_Background;
static const int _SAND_FRAMES = 12;

static int _Zoom_Steps = 10, _Zoom_Delay = 15;

// Seconds since the first call, from a monotonic clock in milliseconds.
static double _Now(void)
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return (double)duration_cast<milliseconds>(steady_clock::now() - start).count() * 0.001;
}

static Progress_Bar_Slot* _Open_Slot(int slot)
{
    if (slot < 0 || slot >= PROGRESS_BAR_SLOTS || !_Slot[slot].active) return nullptr;
    return &_Slot[slot];
}

void Save_Framed_Rectangle(int x1, int y1, int x2, int y2)
{
    _Frame_X1 = x1, _Frame_Y1 = y1, _Frame_X2 = x2, _Frame_Y2 = y2;
    _Frame_Under.assign(std::max(0, pxQSvR(x1, y1, x2, y2)), 0);
    if (!_Frame_Under.empty() && !pxSvRc(x1, y1, x2, y2, _Frame_Under.data())) _Frame_Under.clear();
    int keep;
    pxQFgc(&keep);
    pxFgc(GetQUBColor(-1));
    pxRect(x1, y1, x2, y2);
    pxFgc(keep);
}

void Restore_Framed_Rectangle(void)
{
    if (_Frame_Under.empty()) return;
    pxStRc(_Frame_X1, _Frame_Y1, _Frame_X2, _Frame_Y2, _Frame_Under.data());
    _Frame_Under.clear();
}

static void _Draw_Empty_Bar(const Progress_Bar_Slot* s)
{
    int x = s->x, y = s->y, w = s->width;
    pxFgc(_Colour[_EMPTY]);
    pxRect(x, y, x + w, y + 7);
    pxFgc(_Colour[_BLACK]);
    pxLine(x - 1, y - 1, x + w, y - 1);
    pxLine(x - 1, y - 1, x - 1, y + 7);
    pxFgc(_Colour[_LIGHT_EDGE]);
    pxLine(x, y + 8, x + w + 1, y + 8);
    pxLine(x + w + 1, y, x + w + 1, y + 7);
}

int Open_Progress_Bar(int x, int y, int width, int framed)
{
    if (width < 0) return -1;
    int slot = 0;
    while (slot < PROGRESS_BAR_SLOTS && _Slot[slot].active) slot++;
    if (slot == PROGRESS_BAR_SLOTS) return -1;
    Progress_Bar_Slot* s = &_Slot[slot];
    *s = {1, x, y, width, framed ? 1 : 0, 0, 0.0};
    int keep;
    pxQFgc(&keep);
    if (s->framed) {
        Save_Framed_Rectangle(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    for (int i = 0; i < _COLOURS; i++) _Colour[i] = Nearest_Color_Index(_RGB[i][0], _RGB[i][1], _RGB[i][2]);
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
            pxFgc(_Colour[_ROW_COLOUR[k]]);
            pxLine(x + s->filled, y + k, x + filled, y + k);
        }
    } else {
        pxFgc(_Colour[_EMPTY]);
        pxRect(x + filled, y, x + s->filled, y + 7);
        if (filled == 0) return;
    }
    pxFgc(_Colour[_BLACK]);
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

void Set_Timeout(double seconds) { _Deadline = _Now() + seconds; }

int Timeout_Reached(void) { return _Now() >= _Deadline ? 1 : 0; }

void Start_Sand_Clock(int x, int y, int background)
{
    _Sand_Frame = 0;
    _Sand_X = x;
    _Sand_Y = y;
    _Sand_Background = background;
    _Deadline = _Now();
}

void Step_Sand_Clock(void)
{
    if (!Timeout_Reached()) return;
    int keep;
    pxQFgc(&keep);
    pxFgc(_Sand_Background);
    pxRect(_Sand_X, _Sand_Y, _Sand_X + 31, _Sand_Y + 61);
    pxDrawPartialTransparentDIB("animsandclock.bmp", 31 * _Sand_Frame, 0, -1, -1, _Sand_X, _Sand_Y,
                                _Sand_X + 31, _Sand_Y + 61, 201, -1, 192, 192, 192);
    pxFgc(keep);
    pxFlsh();
    _Sand_Frame = _Sand_Frame >= _SAND_FRAMES - 1 ? 0 : _Sand_Frame + 1;
    _Deadline = _Now() + 0.05;
}

void Set_Zoom_Animation(int steps, int delay_ms)
{
    if (steps < 0) {
        _Zoom_Steps = 10;
        _Zoom_Delay = 15;
        return;
    }
    _Zoom_Steps = steps;
    _Zoom_Delay = delay_ms;
}

static int _Between(int start, int end, int i)
{
    return (int)((float)start + (float)i * (float)(end - start) / (float)(_Zoom_Steps + 1));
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
    for (int i = 0; i <= _Zoom_Steps; i++) {
        int x1 = _Between(sx1, ex1, i), y1 = _Between(sy1, ey1, i);
        int x2 = _Between(sx2, ex2, i), y2 = _Between(sy2, ey2, i);
        _Zoom_Outline(x1, y1, x2, y2);
        pxFlsh();
        QUBSleep(_Zoom_Delay);
        _Zoom_Outline(x1, y1, x2, y2);
    }
    pxFgc(keep);
    pxSBop(0);
}
