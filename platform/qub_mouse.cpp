// qub_mouse.cpp - the pointer's position, shape and restrictions.
// The position M_XPOS, M_YPOS always lies inside the current restriction: the
// base box of Init_Mouse_Move_Restriction (the screen at the start of a
// graphics mode) or the latest box of Pop_Mouse_Move_Restriction. Moving the
// pointer (msStCu) and every event clamp to it; in the SDL window a pointer
// that an event finds outside is warped back to the edge, so that the system
// pointer and M_XPOS, M_YPOS agree.
// The shape shown is the program's (setMouseCursor), the cross-hair while that
// is active and the pointer lies in its rectangle, or none while hidden; it is
// handed to the back end only when it changes, since the SDL window makes a
// system cursor for each shape. Headless nothing is shown, and the inquiries
// below are the way to see the state.
#include "platform/qub_mouse.h"
#include "platform/qub_gfx.h"
#include "platform/qub_screen.h"

#include <algorithm>
#include <vector>

int M_XPOS, M_YPOS, M_LEFT, M_RIGHT, M_SCROLL;

struct Box { int x1, y1, x2, y2; };
struct Point { int x, y; };
static const size_t MAX_STACK = 64;

static Box                s_restriction;
static std::vector<Box>   s_restrictions;
static std::vector<Point> s_saved_positions;
static int  s_cursor;                 // setMouseCursor's shape
static int  s_hidden;                 // msVisi(-1)
static int  s_shown = QUB_CURSOR_ARROW;   // what the back end shows
static int  s_cross_active, s_cross_colour;
static Box  s_cross_box;

static Box _Sorted(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

static int _Inside(const Box& b, int x, int y) { return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2; }

// The shape the pointer ought to show now; handed on when it changed.
static void _Update_Shape(void)
{
    int shape = s_hidden ? QUB_CURSOR_HIDDEN
              : s_cross_active && _Inside(s_cross_box, M_XPOS, M_YPOS) ? QUB_CURSOR_CROSS : s_cursor;
    if (shape == s_shown) return;
    s_shown = shape;
    if (QUBGfx_Active()) QUBGfx_Backend()->set_cursor(shape);
}

static void _Clamp(int x, int y)
{
    M_XPOS = std::clamp(x, s_restriction.x1, s_restriction.x2);
    M_YPOS = std::clamp(y, s_restriction.y1, s_restriction.y2);
}

void QUBGfx_Mouse_Reset(void)
{
    M_XPOS = NPIXEL_X / 2;
    M_YPOS = NPIXEL_Y / 2;
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    s_restriction = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    s_restrictions.clear();
    s_saved_positions.clear();
    s_cursor = QUB_CURSOR_ARROW;
    s_shown = QUB_CURSOR_ARROW;
    s_hidden = 0;
    s_cross_active = 0;
    s_cross_colour = 0;
    s_cross_box = {0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
}

void QUBGfx_Mouse_Place(int x, int y)
{
    _Clamp(x, y);
    if ((M_XPOS != x || M_YPOS != y) && QUBGfx_Active()) QUBGfx_Backend()->warp_pointer(M_XPOS, M_YPOS);
    _Update_Shape();
}

int setMouseCursor(int shape)
{
    int previous = s_cursor;
    s_cursor = shape;
    _Update_Shape();
    return previous;
}

void msVisi(int visible)
{
    s_hidden = visible < 0;
    _Update_Shape();
}

int msStat(int* x, int* y)
{
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msStCu(int x, int y)
{
    _Clamp(x, y);
    if (QUBGfx_Active()) QUBGfx_Backend()->warp_pointer(M_XPOS, M_YPOS);
    _Update_Shape();
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void Save_Mouse_Position(void)
{
    if (s_saved_positions.size() < MAX_STACK) s_saved_positions.push_back({M_XPOS, M_YPOS});
}

void Restore_Mouse_Position(void)
{
    if (s_saved_positions.empty()) return;
    Point p = s_saved_positions.back();
    s_saved_positions.pop_back();
    msStCu(p.x, p.y);
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    s_restrictions.clear();
    s_restriction = _Sorted(x1, y1, x2, y2);
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    if (s_restrictions.size() < MAX_STACK) s_restrictions.push_back(s_restriction);
    s_restriction = _Sorted(x1, y1, x2, y2);
    msStCu(M_XPOS, M_YPOS);
}

void Push_Mouse_Move_Restriction(void)
{
    if (s_restrictions.empty()) return;
    s_restriction = s_restrictions.back();
    s_restrictions.pop_back();
}

void SetCrossCursorRectangle(int x1, int y1, int x2, int y2)
{
    s_cross_box = _Sorted(x1, y1, x2, y2);
    _Update_Shape();
}

void SetCrossCursorColor(int colour) { s_cross_colour = colour; }

void SetCrossCursorActivity(int active)
{
    s_cross_active = active ? 1 : 0;
    _Update_Shape();
}

int QUBMouse_Shown_Cursor(void) { return s_shown; }

void QUBMouse_Restriction(int* x1, int* y1, int* x2, int* y2)
{
    *x1 = s_restriction.x1;
    *y1 = s_restriction.y1;
    *x2 = s_restriction.x2;
    *y2 = s_restriction.y2;
}

int QUBMouse_Restriction_Depth(void) { return (int)s_restrictions.size(); }
int QUBMouse_Saved_Positions(void) { return (int)s_saved_positions.size(); }
int QUBMouse_Cross_Activity(void) { return s_cross_active; }
int QUBMouse_Cross_Color(void) { return s_cross_colour; }

void QUBMouse_Cross_Rectangle(int* x1, int* y1, int* x2, int* y2)
{
    *x1 = s_cross_box.x1;
    *y1 = s_cross_box.y1;
    *x2 = s_cross_box.x2;
    *y2 = s_cross_box.y2;
}
