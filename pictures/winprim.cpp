// winprim.cpp - polygons, texts, arrows, sectors and symbols in window pixels.
// Each function brackets its drawing with pxQFgc / pxFgc, so that the caller's
// current colour survives it.
#include "pictures/winprim.h"

#include "lib/ctools_num.h"
#include "pictures/plotgeom.h"
#include "pictures/scrcolor.h"
#include "pictures/screenxf.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"

#include <cmath>
#include <cstring>

// Draws polygons, texts, arrows and compound symbols in integer window pixels. Most shapes first
// work out corner arrays, turn them if needed and hand them to one of the two polygon functions,
// which fill first and then draw the edges on top. The library's current foreground colour is the
// shared state: functions that set a colour read the old one first and put it back last, while the
// arrow functions set none and draw in whatever the caller has chosen. Screen y grows downwards,
// so sines are subtracted where an angle is to count counterclockwise.
static const unsigned char DOT_MASK[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
static const int HEAD_LENGTH = 15;   // px of an arrow head
static const int HEAD_HALF_WIDTH = 5;
// Bound of the point arrays in Draw_Arc_Sector; a full turn in steps of 11.25 degrees takes 33
// points.
enum { SYMBOL_MAX_POINTS = 64 };

// Keeps the caller's foreground colour for the lifetime of a drawing.
struct Colour_Keeper {
    int colour;
};

// Pairs with _Restore. The keeper is returned by value, so brackets nest: a function holding one
// may call another that keeps and restores for itself. Checks that return early stand before this
// call.
static Colour_Keeper _Keep(void)
{
    Colour_Keeper k;
    pxQFgc(&k.colour);
    return k;
}

static void _Restore(Colour_Keeper k) { pxFgc(k.colour); }

// Leaves the fill colour current, so the caller must hold a keeper and set the line colour again
// before drawing edges. A negative fill or an empty polygon leaves the foreground untouched.
static void _Fill(int n, const int* xs, const int* ys, int fill)
{
    if (fill < 0 || n < 1) return;
    pxFgc(fill);
    pxFill(n, xs, ys);
}

void Draw_Filled_Polygon(int n, const int* xs, const int* ys, int fill, int width, int line)
{
    Colour_Keeper k = _Keep();
    _Fill(n, xs, ys, fill);
    // The OR of two ints is negative as soon as one of them is, so this single test drops the
    // outline for a negative width or a negative colour: 1 | -1 gives -1. Width 0 still draws.
    if ((width | line) >= 0 && n > 0) {
        pxFgc(line);
        for (int i = 1; i <= n; i++) pxTkLn(xs[i - 1], ys[i - 1], xs[i % n], ys[i % n], width);
    }
    _Restore(k);
}

void Draw_Screen_Polygon(int n, const int* xs, const int* ys, int fill, int width, int line)
{
    Colour_Keeper k = _Keep();
    _Fill(n, xs, ys, fill);
    if ((width | line) >= 0 && n > 0) {
        pxFgc(line);
        for (int i = 0; i + 1 < n; i++) pxTkLn(xs[i], ys[i], xs[i + 1], ys[i + 1], width);
        // Closes the ring. For n = 1 the loop above makes no pass and this line alone draws the
        // point.
        pxTkLn(xs[n - 1], ys[n - 1], xs[0], ys[0], width);
    }
    _Restore(k);
}

void Draw_Screen_Quad(const int xs[4], const int ys[4], int fill, int width, int line)
{
    Draw_Filled_Polygon(4, xs, ys, fill, width, line);
}

void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int colour)
{
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Colour_Keeper k = _Keep();
    _Fill(4, xs, ys, colour);
    _Restore(k);
}

void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line)
{
    // Filling and outline are separate calls; the second passes fill -1 so that it does not paint
    // the area again.
    Fill_Screen_Rectangle(x1, y1, x2, y2, fill);
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Draw_Filled_Polygon(4, xs, ys, -1, width, line);
}

void Draw_Screen_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width)
{
    // Both values must be at least 0; width 0 is still passed on to the line call.
    if (colour < 0 || width < 0) return;
    Colour_Keeper k = _Keep();
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
    _Restore(k);
}

void Draw_Screen_Text(int x, int y, const char* text, int align, int colour, int kind)
{
    if (!text) return;
    const int font = kind == 1 ? QUB_FONT_SMALL : kind == 2 ? QUB_FONT_LARGE : QUB_FONT_NORMAL;
    const double advance = kind == 1 ? 5.0 : kind == 2 ? 8.0 : 6.5;
    // The width is estimated from the byte count, not measured: 3 characters in the normal font
    // give 19.5, cut to 19 px. Text in a font with other advances would not end at x.
    if (align == 1) x -= (int)(std::strlen(text) * advance);
    Colour_Keeper k = _Keep();
    // A negative colour does not suppress the text; it is written in the caller's colour.
    if (colour >= 0) pxFgc(colour);
    // Pop_RFont selects the font and Push_RFont ends its use, in this order, as in
    // Draw_Cross_Section.
    Pop_RFont(font);
    pxBTxt(x, y, x, y, text, -1, 17);
    Push_RFont();
    _Restore(k);
}

// A regular polygon of n corners at angles k 2pi/n: (cx + R(r sin), cy + R(r cos)).
static void _Regular_Points(int cx, int cy, int r, int n, int xs[], int ys[])
{
    for (int i = 0; i < n; i++) {
        const double t = 2 * PI * i / n;
        // Angle 0 points straight down, so the first corner is (cx, cy + r). A hexagon of r = 10
        // gets the offsets (0, 10), (9, 5), (9, -5), (0, -10), (-9, -5), (-9, 5): corners at top
        // and bottom, upright sides left and right.
        xs[i] = cx + Round_To_Int(r * std::sin(t));
        ys[i] = cy + Round_To_Int(r * std::cos(t));
    }
}

static void _Regular(int cx, int cy, int r, int n, int fill, int width, int line)
{
    // Room for 16 corners; a caller with a larger n would write past the arrays.
    int xs[16], ys[16];
    _Regular_Points(cx, cy, r, n, xs, ys);
    Draw_Screen_Polygon(n, xs, ys, fill, width, line);
}

void Draw_Screen_Circle16(int cx, int cy, int r, int fill, int width, int line)
{
    if (r < 1) return;
    _Regular(cx, cy, r, 16, fill, width, line);
}

void Draw_Circle16_Symbol(int cx, int cy, int r, int fill, int width, int line)
{
    if (r <= 0) return;
    _Regular(cx, cy, r, 16, fill, width, line);
}

void Draw_Hexagon_Symbol(int cx, int cy, int r, int fill, int width, int line)
{
    if (r <= 0) return;
    _Regular(cx, cy, r, 6, fill, width, line);
}

void Draw_Circle_Hexagon_End_Symbol(int x, int y, int flag_1, int flag_2, int flag_3, int r,
                                    int colour)
{
    int circle = Screen_Colors.colour[SCREEN_GREY], hexagon = Screen_Colors.colour[SCREEN_BLACK];
    (void)flag_2;
    (void)flag_3;
    // With flag_1 of 1 or more the circle is grey and the hexagon black; otherwise the two colours
    // change places. A negative colour then overrides both with grey.
    if (flag_1 < 1) {
        const int t = circle;
        circle = hexagon;
        hexagon = t;
    }
    if (colour < 0) circle = hexagon = Screen_Colors.colour[SCREEN_GREY];
    Draw_Circle16_Symbol(x, y, r, circle, 1, Screen_Colors.colour[SCREEN_BLACK]);
    // Multiplying before dividing keeps the integer result useful: r = 10 gives 6. For r = 1 it
    // gives 0 and the hexagon is left out.
    Draw_Hexagon_Symbol(x, y, r * 2 / 3, hexagon, 1, Screen_Colors.colour[SCREEN_BLACK]);
    if (flag_1 >= 1 && colour >= 0) {
        // The previous line style is held and set again after the ring, so that later lines are
        // not drawn in style 4. The ring lies 2 px outside the circle and is unfilled.
        const int style = pxSLn(4);
        Draw_Circle16_Symbol(x, y, r + 2, -1, 1, colour);
        pxSLn(style);
    }
}

void Draw_Circle_Or_Hexagon(int x, int y, int size_1, int size_2, int r_1, int r_2, int fill,
                            int line)
{
    (void)size_1;
    // The circle has precedence; the hexagon is considered only when r_1 is not positive.
    if (r_1 > 0) Draw_Circle16_Symbol(x, y, r_1, fill, 1, line);
    else if (size_2 > 0) Draw_Hexagon_Symbol(x, y, r_2, fill, 1, line);
}

// Angle 0 points right and pi/2 up. The angle is brought into -pi/2 .. pi/2 in half turns, each of
// which reverses sine and cosine; direction undoes that. For pi the loop leaves 0 with direction
// -1, so a tip at (100, 50) gets its base corners at (115, 45) and (115, 55). The loops need a
// finite angle to end.
void Draw_Arrow_Head(int x, int y, double angle)
{
    int direction = 1;
    while (angle > PI / 2) {
        angle -= PI;
        direction = -direction;
    }
    while (angle < -PI / 2) {
        angle += PI;
        direction = -direction;
    }
    const double c = Snap_Unit(std::cos(angle)) * direction, s = Snap_Unit(std::sin(angle)) * direction;
    const double bx = x - HEAD_LENGTH * c, by = y + HEAD_LENGTH * s;
    pxTri(x, y, Round_To_Int(bx + HEAD_HALF_WIDTH * s), Round_To_Int(by + HEAD_HALF_WIDTH * c),
          Round_To_Int(bx - HEAD_HALF_WIDTH * s), Round_To_Int(by - HEAD_HALF_WIDTH * c));
}

void Draw_Straight_Arrow(int x, int y, int length, int head_at_end, const char* text,
                         double angle)
{
    const double c = Snap_Unit(std::cos(angle)), s = Snap_Unit(std::sin(angle));
    // The shaft runs from (x, y) counterclockwise by the angle: length 40 at pi/2 ends at (x, y -
    // 40).
    const int ex = x + Round_To_Int(length * c), ey = y - Round_To_Int(length * s);
    pxTkLn(x, y, ex, ey, 2);
    if (head_at_end) Draw_Arrow_Head(ex, ey, angle);
    else Draw_Arrow_Head(x, y, angle + PI);
    const int hx = head_at_end ? ex : x, hy = head_at_end ? ey : y;
    if (text) pxText(hx + 4, hy, text, -1);
}

void Draw_Curved_Arrow(int x, int y, int size, int clockwise, const char* text, double angle)
{
    const int r = size / 2;
    // Three quarters of a turn, negative for clockwise. From angle 0 counterclockwise the arc ends
    // at the bottom, (x, y + r).
    const double sweep = clockwise ? -1.5 * PI : 1.5 * PI;
    const int xs = x + Round_To_Int(r * std::cos(angle)), ys = y - Round_To_Int(r * std::sin(angle));
    const double end = angle + sweep;
    const int xe = x + Round_To_Int(r * std::cos(end)), ye = y - Round_To_Int(r * std::sin(end));
    // Three arcs, each shifted one more pixel to the left together with its end points, make the
    // stroke thicker.
    for (int k = 0; k < 3; k++)
        pxArc(x - r - k, y - r, x + r - k, y + r, xs - k, ys, xe - k, ye, clockwise ? 1 : 0);
    // The direction of travel at the arc's end is a quarter turn from the radius. The head is
    // turned back by 0.1745 rad (10 degrees) towards where the arc came from, since its base lies
    // behind the tip, where the arc still ran in an earlier direction.
    const double tangent = end + (clockwise ? -PI / 2 : PI / 2) + (clockwise ? 0.1745 : -0.1745);
    Draw_Arrow_Head(xe, ye, tangent);
    if (text) pxBTxt(xe + 4, ye, xe + 4, ye, text, -1, 18);
}

void Draw_Marked_Line(int x1, int y1, int x2, int y2, const char* text, int align)
{
    Colour_Keeper k = _Keep();
    pxSFnt(QUB_FONT_NORMAL);
    pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
    pxLine(x1, y1, x2, y2);
    // The dots come after the line: the white mask covers the line's end and the black circle then
    // rings it.
    for (int e = 0; e < 2; e++) {
        const int x = e ? x2 : x1, y = e ? y2 : y1;
        pxFgc(Screen_Colors.colour[SCREEN_WHITE]);
        pxMask(x - 2, y - 2, x + 2, y + 2, DOT_MASK, 1);
        pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
        pxCrcl(x, y, 2);
    }
    if (text) {
        // align 0 puts the text right of the first point, 1 at the middle and 4 px higher, other
        // values right of the second point.
        const int x = align == 0 ? x1 + 4 : align == 1 ? (x1 + x2) / 2 : x2 + 4;
        const int y = align == 1 ? (y1 + y2) / 2 - 4 : align == 0 ? y1 : y2;
        pxText(x, y, text, -1);
    }
    _Restore(k);
}

void Draw_Quarter_Disc(int x, int y, int r, int quadrant, int fill, int width)
{
    if (quadrant < 0 || quadrant > 3) return;
    // Point 0 is the centre; points 1 to 9 follow the arc in steps of pi/16. Quadrant 0 with r =
    // 20 runs from (x + 20, y) to (x, y - 20), and higher quadrants go on counterclockwise.
    int xs[10] = {x}, ys[10] = {y};
    for (int j = 0; j < 9; j++) {
        const double t = quadrant * PI / 2 + j * PI / 16;
        xs[j + 1] = x + Round_To_Int(r * std::cos(t));
        ys[j + 1] = y - Round_To_Int(r * std::sin(t));
    }
    Colour_Keeper k = _Keep();
    _Fill(10, xs, ys, fill);
    if (width >= 0) {
        pxFgc(Screen_Colors.colour[SCREEN_BLACK]);
        pxTkLn(x, y, xs[1], ys[1], width);
        pxTkLn(x, y, xs[9], ys[9], width);
        // Only the two radii take the given width; the arc's pieces are plain lines.
        for (int j = 1; j < 9; j++) pxLine(xs[j], ys[j], xs[j + 1], ys[j + 1]);
    }
    _Restore(k);
}

void Draw_Arc_Sector(int cx, int cy, int rx, int ry, double start_deg, double end_deg, int fill,
                     int width)
{
    const double step = 11.25;
    int xs[SYMBOL_MAX_POINTS], ys[SYMBOL_MAX_POINTS], n = 0;
    for (double a = start_deg; n < SYMBOL_MAX_POINTS - 1; a += step) {
        // The last angle is cut to end_deg, so the arc ends exactly there: 0 to 30 gives 0, 11.25,
        // 22.5 and 30. The polygon holds arc points only, so its closing edge is the chord. A
        // start at or beyond the end yields a single point.
        const double t = (a < end_deg ? a : end_deg) * PI / 180;
        xs[n] = cx + Round_To_Int(rx * std::cos(t));
        ys[n++] = cy - Round_To_Int(ry * std::sin(t));
        if (a >= end_deg) break;
    }
    Draw_Filled_Polygon(n, xs, ys, fill, width, width >= 0 ? Screen_Colors.colour[SCREEN_BLACK] : -1);
}

void Draw_Quadrant_Wedge(int x, int y, int r, int quadrant, int fill, int width, int line)
{
    if (quadrant < 0 || quadrant > 3) return;
    Draw_Fillet_Wedge(x, y, r, quadrant * PI / 2, PI / 2, fill, width, line);
}

void Draw_Rotated_Rectangle(int cx, int cy, int w, int h, double angle, int fill, int width,
                            int line)
{
    // w - w / 2 keeps odd sizes whole: w = 5 reaches from cx - 2 to cx + 3.
    int xs[4] = {cx - w / 2, cx - w / 2, cx + w - w / 2, cx + w - w / 2};
    int ys[4] = {cy - h / 2, cy + h - h / 2, cy + h - h / 2, cy - h / 2};
    Rotate_Screen_Quad(cx, cy, xs, ys, angle);
    Draw_Screen_Quad(xs, ys, fill, width, line);
}

// Points (offset along the axis, across) of a symbol in its orientation 0,
// turned by quarter turns about (x, y).
static void _Place(int x, int y, int n, const int along[], const int across[], int orientation,
                   int xs[], int ys[])
{
    for (int i = 0; i < n; i++) {
        xs[i] = x + along[i];
        ys[i] = y + across[i];
    }
    // The mask takes orientations modulo 4, negative ones too: 5 acts as 1 and -1 as 3.
    Rotate_Screen_Points(x, y, xs, ys, n, (orientation & 3) * PI / 2);
}

void Draw_Six_Point_Symbol(int x, int y, int size, int offset, int orientation, int colour,
                           int fill, int line)
{
    // Only the far end has cut corners. Size 20 at offset 0 gives cut 3 and half 10: the straight
    // sides end at 17 and the end face at 20 spans -7 to 7.
    const int cut = size * 3 / 20, half = size / 2;
    const int along[6] = {offset, offset + size - cut, offset + size, offset + size,
                          offset + size - cut, offset};
    const int across[6] = {-half, -half, -half + cut, half - cut, half, half};
    int xs[6], ys[6];
    _Place(x, y, 6, along, across, orientation, xs, ys);
    // colour serves only as a switch for the outline, whose colour is line.
    Draw_Screen_Polygon(6, xs, ys, fill, colour >= 0 ? 1 : -1, line);
}

static void _Eight_Points(int length, int offset, int size, int along[8], int across[8])
{
    // All four corners are cut by the same amount both ways. Size 24 gives 2; a size below 12
    // gives 0, which leaves a plain rectangle.
    const int cut = size / 12, half = size / 2;
    const int a[8] = {offset, offset + cut, offset + length - cut, offset + length,
                      offset + length, offset + length - cut, offset + cut, offset};
    const int b[8] = {-half + cut, -half, -half, -half + cut, half - cut, half, half, half - cut};
    for (int i = 0; i < 8; i++) {
        along[i] = a[i];
        across[i] = b[i];
    }
}

void Draw_Eight_Point_Symbol(int x, int y, int length, int offset, int size, int orientation,
                             int colour, int fill, int line)
{
    int along[8], across[8], xs[8], ys[8];
    _Eight_Points(length, offset, size, along, across);
    _Place(x, y, 8, along, across, orientation, xs, ys);
    Draw_Screen_Polygon(8, xs, ys, fill, colour >= 0 ? 1 : -1, line);
}

void Draw_Rotated_Eight_Point_Symbol(int x, int y, int length, int offset, int size,
                                     double angle, int colour, int fill, int line)
{
    int along[8], across[8], xs[8], ys[8];
    _Eight_Points(length, offset, size, along, across);
    for (int i = 0; i < 8; i++) {
        xs[i] = x + along[i];
        ys[i] = y + across[i];
    }
    // Same points as Draw_Eight_Point_Symbol, but turned by a free angle instead of quarter turns.
    Rotate_Screen_Points(x, y, xs, ys, 8, angle);
    Draw_Filled_Polygon(8, xs, ys, fill, colour >= 0 ? 1 : -1, line);
}

void Draw_Composite_Side_Symbol(int x1, int y1, int x2, int y2, int t_1, int t_2, int size,
                                int orientation, int fill, int line)
{
    Colour_Keeper k = _Keep();
    if (fill >= 0) {
        pxFgc(fill);
        pxRect(x1, y1, x2, y2);
    }
    if (line >= 0) {
        pxFgc(line);
        // Only the two edges along x are drawn; the short sides stay open.
        pxLine(x1, y1, x2, y1);
        pxLine(x1, y2, x2, y2);
    }
    // Restored already here, since the calls below each keep and restore the colour themselves.
    _Restore(k);
    // The plates lie inside the box, measured inwards from its ends: x1 = 100 and t_1 = 8 cover
    // 100 to 108.
    if (t_1 > 0) Draw_Screen_Rectangle(x1, y1, x1 + t_1, y2, fill, 1, line);
    if (t_2 > 0) Draw_Screen_Rectangle(x2 - t_2, y1, x2, y2, fill, 1, line);
    const int cy = (y1 + y2) / 2;
    Draw_Eight_Point_Symbol(x1, cy, size, -size, size, orientation, line, fill, line);
    Draw_Six_Point_Symbol(x2, cy, size, 0, orientation, line, fill, line);
    Draw_Eight_Point_Symbol(x2, cy, size, size, size, orientation, line, fill, line);
}

void Draw_Rotated_Composite_Symbol(int cx, int cy, int length, int width, int t_1, int t_2,
                                   int size, double angle, int fill, int line)
{
    Draw_Rotated_Rectangle(cx, cy, length, width, angle, fill, 1, line);
    double s, c;
    Plot_Sine_Cosine(angle, &s, &c);
    const int half = length / 2;
    // The ends of the bar's axis, half the length either way from the centre. The offsets -size
    // and 0 below make both symbols reach outwards from these points.
    const int ax = cx - Round_To_Int(half * c), ay = cy + Round_To_Int(half * s);
    const int bx = cx + Round_To_Int(half * c), by = cy - Round_To_Int(half * s);
    (void)t_1;
    (void)t_2;
    Draw_Rotated_Eight_Point_Symbol(ax, ay, size, -size, size, angle, line, fill, line);
    Draw_Rotated_Eight_Point_Symbol(bx, by, size, 0, size, angle, line, fill, line);
}

void Draw_Stadium_Shape(int x, int y, int r, int length, double angle_deg, int fill, int width,
                        int line)
{
    if (r < 1 || length < r) return;
    // Distance from the middle to each cap's centre: r = 10 and length 60 give 20, so the shape
    // reaches x - 30 and x + 30.
    const int half = length / 2 - r;
    int xs[18], ys[18];
    for (int k = 0; k <= 8; k++) {
        const double t = k * PI / 8;
        // Points 0 to 8 run down the right cap from top to bottom, 9 to 17 up the left one. The
        // straight sides are the edges from 8 to 9 and from 17 back to 0, so this order must stay.
        xs[k] = x + half + Round_To_Int(r * std::sin(t));
        ys[k] = y - Round_To_Int(r * std::cos(t));
        xs[9 + k] = x - half - Round_To_Int(r * std::sin(t));
        ys[9 + k] = y + Round_To_Int(r * std::cos(t));
    }
    if (std::fabs(angle_deg) > 0.01) Rotate_Screen_Points(x, y, xs, ys, 18, angle_deg * PI / 180);
    Draw_Screen_Polygon(18, xs, ys, fill, width, line);
}

void Quarter_Ellipse_Points(int cx, int cy, int rx, int ry, int xs[], int ys[], int first,
                            int count, int order)
{
    for (int j = 0; j < count; j++) {
        // phi counts from the top towards +x. With first = 0 both ends of the quarter are left
        // out: count 2 gives 30 and 60 degrees, at radii of 100 the offsets (50, -87) and (87,
        // -50).
        const double phi = (first + 1 + j) * (PI / 2) / (count + 1);
        // A negative order stores the same points back to front. The arrays are filled from index
        // 0 whatever first is.
        const int i = order < 0 ? count - 1 - j : j;
        xs[i] = cx + Round_To_Int(rx * std::sin(phi));
        ys[i] = cy - Round_To_Int(ry * std::cos(phi));
    }
}
