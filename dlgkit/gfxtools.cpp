// gfxtools.cpp - drawing tools over the GUI library's pixel graphics.
// Owns the drawing transform (origin, angle, two scales) and the line width and
// style. Every pixel coordinate handed to the library is rounded half away from
// zero, so a world point and its mirror image land on mirrored pixels.
#include "dlgkit/gfxtools.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "lib/counted_alloc.h"
#include "lib/ctools_num.h"
#include "lib/draw_helpers.h"
#include "platform/qeltwin.h"

// Turns world coordinates into pixels and draws lines, bars, polygons, arrows, dimension lines and
// text there. A world point passes through _Pixel, which applies the shared transform and then
// rounds; outlines end in _Styled_Pixel_Line, where the stored width and style take effect, and
// filled shapes go to pxFill or pxRect. The transform, width and style are file-wide state, so
// they have to be set before the drawing calls that rely on them. Screen-text and cell routines
// take pixels directly and bypass the transform. Colour shading and bit-set setup at the end are
// independent of it.
static const int CIRCLE_POINTS = 72;   // a vertex every 5 degrees
static const int BOLD_BIT = 0x10000;

// The start values are the identity: without a Set_Drawing_Transform call, world units equal
// pixels.
static double s_x0 = 0.0, s_y0 = 0.0, s_phi = 0.0, s_sx = 1.0, s_sy = 1.0;
static int s_line_width = 1;
static int s_line_style = 0;

static int _Round(double v)
{
    // The cast truncates toward zero, so half a unit is added in the direction of the sign: 2.5
    // becomes 3 and -2.5 becomes -3. Adding 0.5 throughout would turn -2.5 into -2.
    return (int)(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// ---------------------------------------------------------------------------
// Transform
// ---------------------------------------------------------------------------

void Set_Drawing_Transform(double x0, double y0, double phi, double sx, double sy)
{
    s_x0 = x0;
    s_y0 = y0;
    s_phi = phi;
    s_sx = sx;
    s_sy = sy;
}

double Drawing_Scale_X(void) { return s_sx; }
double Drawing_Scale_Y(void) { return s_sy; }

// Shifts to the origin, turns by -phi, then scales, in place. The scales act on the turned axes,
// so the order cannot change without also changing To_World. With origin (1, 0), phi 0 and scales
// 10 and -10, the point (3, 2) becomes (20, -20).
void To_Device(double* x, double* y)
{
    double dx = *x - s_x0, dy = *y - s_y0, c = cos(s_phi), s = sin(s_phi);
    *x = s_sx * (dx * c + dy * s);
    *y = s_sy * (dy * c - dx * s);
}

// A single coordinate cannot be turned, so it is treated as a length: scaled only, with origin and
// angle ignored. Only a complete pair gets the full transform.
void To_Device_Optional(double* x, double* y)
{
    if (x != nullptr && y != nullptr) {
        To_Device(x, y);
        return;
    }
    if (x != nullptr) *x *= s_sx;
    if (y != nullptr) *y *= s_sy;
}

// Inverse of To_Device with the steps in reverse: unscale, turn by +phi, shift back. Both scales
// must be non-zero because they are divisors.
void To_World(double* x, double* y)
{
    double u = *x / s_sx, v = *y / s_sy, c = cos(s_phi), s = sin(s_phi);
    *x = s_x0 + u * c - v * s;
    *y = s_y0 + u * s + v * c;
}

double Device_Distance(double x1, double y1, double x2, double y2)
{
    // The coordinates are by-value parameters, so transforming them in place leaves the caller's
    // values untouched.
    To_Device(&x1, &y1);
    To_Device(&x2, &y2);
    return hypot(x2 - x1, y2 - y1);
}

static void _Pixel(double x, double y, int* px, int* py)
{
    To_Device(&x, &y);
    *px = _Round(x);
    *py = _Round(y);
}

// ---------------------------------------------------------------------------
// Line attributes and fill patterns
// ---------------------------------------------------------------------------

void Set_Line_Width(int width) { s_line_width = width; }

void Set_Line_Style(int style)
{
    // The style goes to the library at once and is also kept, because _Styled_Pixel_Line needs it
    // to choose a drawing method. The width, by contrast, is only stored and read when something
    // is drawn.
    s_line_style = style;
    pxSLn(style);
}

int Line_Style(void) { return s_line_style; }

static void _Set_Pattern(const unsigned short* rows, int period)
{
    unsigned short pattern[16];
    // The library pattern has 16 rows; shorter ones are repeated. The periods used here (1, 2 and
    // 4) divide 16, so the repetition has no broken cycle at the end.
    for (int i = 0; i < 16; i++) pattern[i] = rows[i % period];
    pxSUFA(pattern);
}

void Set_Dot_Pattern(void)
{
    static const unsigned short DOTS[2] = {0x5555, 0x0000};
    _Set_Pattern(DOTS, 2);
}

void Set_Weave_Pattern(void)
{
    static const unsigned short WEAVE[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    _Set_Pattern(WEAVE, 4);
}

void Set_Stripe_Pattern(void)
{
    static const unsigned short STRIPES[1] = {0x1111};
    _Set_Pattern(STRIPES, 1);
}

// ---------------------------------------------------------------------------
// Primitives
// ---------------------------------------------------------------------------

// A styled line between two pixels: width 1 the plain line, a solid or wide
// line the library's thick line; a dashed line of width 2 or 3 is drawn as
// that many parallel dashed copies, shifted across the line's flatter axis.
static void _Styled_Pixel_Line(int x1, int y1, int x2, int y2)
{
    int w = s_line_width;
    // A width of zero or less suppresses lines altogether.
    if (w <= 0) return;
    if (w == 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    if (w > 3 || s_line_style == 0) {
        pxTkLn(x1, y1, x2, y2, w);
        return;
    }
    int shift_y = (y2 - y1) < (x2 - x1);
    // The offsets run from 1 down to 2 - w: 1, 0 for width 2 and 1, 0, -1 for width 3. Setting the
    // style again before each copy applies s_line_style to every one of them.
    for (int k = 1; k >= 2 - w; k--) {
        pxSLn(s_line_style);
        if (shift_y) pxLine(x1, y1 + k, x2, y2 + k);
        else pxLine(x1 + k, y1, x2 + k, y2);
    }
}

void Draw_Line(double x1, double y1, double x2, double y2)
{
    int X1, Y1, X2, Y2;
    _Pixel(x1, y1, &X1, &Y1);
    _Pixel(x2, y2, &X2, &Y2);
    _Styled_Pixel_Line(X1, Y1, X2, Y2);
}

void Draw_Dot(double x, double y)
{
    int X, Y;
    _Pixel(x, y, &X, &Y);
    // The radius is half the line width in pixels, independent of the drawing scale. Widths up to
    // 2 give a radius of at most 1 and a single dot; width 3 rounds 1.5 up to 2 and is the first
    // to give a filled disc.
    int r = _Round(s_line_width / 2.0);
    if (r <= 1) {
        pxDot(X, Y);
        return;
    }
    int xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        // The step of 5 degrees belongs to CIRCLE_POINTS: 72 * 5 = 360. Changing one without the
        // other leaves the circle open or overlapping; the same holds in _Circle_Points.
        double a = i * 5.0 * PI / 180.0;
        xs[i] = _Round(X + r * cos(a));
        ys[i] = _Round(Y + r * sin(a));
    }
    pxFill(CIRCLE_POINTS, xs, ys);
}

// The quadrilateral of a bar of the given world width along the line: the
// half-width is laid off across the line on both sides of both ends.
void Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int pattern)
{
    // Sine and cosine of a right angle, kept for a line whose ends differ by less than 1e-5 in x,
    // where the slope would divide by almost zero.
    double sn = 1.0, cs = 6.123233995736766e-17;
    if (fabs(x2 - x1) >= 1e-5) {
        double phi = atan((y2 - y1) / (x2 - x1));
        sn = sin(phi);
        cs = cos(phi);
    }
    double hx = sn * width / 2.0, hy = cs * width / 2.0;
    // The corners run along one side and back along the other, so the outline does not cross
    // itself. A line from (0, 0) to (10, 0) of width 2 has hx = 0 and hy = 1, giving (0, 1), (10,
    // 1), (10, -1), (0, -1).
    double cx[4] = {x1 - hx, x2 - hx, x2 + hx, x1 + hx};
    double cy[4] = {y1 + hy, y2 + hy, y2 - hy, y1 - hy};
    int xs[4], ys[4];
    for (int i = 0; i < 4; i++) _Pixel(cx[i], cy[i], &xs[i], &ys[i]);
    // The low 16 bits of the pattern fill all 16 rows. Pattern 0 means the fill attribute already
    // in force is used and left alone; otherwise pxSFA(0) follows the fill.
    if (pattern != 0) {
        unsigned short rows[16];
        for (int i = 0; i < 16; i++) rows[i] = (unsigned short)pattern;
        pxSUFA(rows);
    }
    pxFill(4, xs, ys);
    if (pattern != 0) pxSFA(0);
}

void Draw_Rectangle(double x1, double y1, double x2, double y2)
{
    // The sides go through Draw_Line, so the outline turns with the drawing angle and takes the
    // current width and style.
    Draw_Line(x1, y1, x2, y1);
    Draw_Line(x2, y1, x2, y2);
    Draw_Line(x2, y2, x1, y2);
    Draw_Line(x1, y2, x1, y1);
}

void Draw_Centred_Rectangle(double xc, double yc, double w, double h)
{
    Draw_Rectangle(xc - w / 2, yc - h / 2, xc + w / 2, yc + h / 2);
}

void Fill_Rectangle(double x1, double y1, double x2, double y2)
{
    // Only two opposite corners are transformed; the rectangle between them is laid out along the
    // pixel axes.
    int X1, Y1, X2, Y2;
    _Pixel(x1, y1, &X1, &Y1);
    _Pixel(x2, y2, &X2, &Y2);
    pxRect(X1, Y1, X2, Y2);
}

void Fill_Centred_Rectangle(double xc, double yc, double w, double h)
{
    Fill_Rectangle(xc - w / 2, yc - h / 2, xc + w / 2, yc + h / 2);
}

void Erase_Rectangle(double x1, double y1, double x2, double y2)
{
    // The caller's foreground colour is saved first and put back afterwards, so erasing does not
    // affect later drawing.
    int colour = 0;
    pxQFgc(&colour);
    pxFgc(-1);
    Fill_Rectangle(x1, y1, x2, y2);
    pxFgc(colour);
}

static void _Circle_Points(double xc, double yc, double r, double* xs, double* ys)
{
    for (int i = 0; i < CIRCLE_POINTS; i++) {
        double a = i * 5.0 * PI / 180.0;
        xs[i] = xc + r * cos(a);
        ys[i] = yc + r * sin(a);
    }
}

void Draw_Circle(double xc, double yc, double r)
{
    double xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    _Circle_Points(xc, yc, r, xs, ys);
    Draw_Polygon(CIRCLE_POINTS, xs, ys);
}

void Fill_Circle(double xc, double yc, double r)
{
    double xs[CIRCLE_POINTS], ys[CIRCLE_POINTS];
    _Circle_Points(xc, yc, r, xs, ys);
    Fill_Polygon(CIRCLE_POINTS, xs, ys);
}

void Draw_Polygon(int n, const double* x, const double* y)
{
    for (int i = 0; i < n; i++) {
        // The modulus joins the last vertex to the first, so callers must not repeat the first
        // point at the end. With n = 4 and i = 3, j is 0.
        int j = (i + 1) % n;
        Draw_Line(x[i], y[i], x[j], y[j]);
    }
}

void Fill_Polygon(int n, const double* x, const double* y)
{
    if (n < 1) return;
    // One block holds both coordinate arrays, x in the first n ints and y in the next n, so
    // freeing xs releases both and ys must not be freed. The cast to size_t keeps the byte count
    // from being computed in int.
    int* xs = (int*)Counted_Realloc(nullptr, 2 * (size_t)n * sizeof(int), 0);
    int* ys = xs + n;
    for (int i = 0; i < n; i++) _Pixel(x[i], y[i], &xs[i], &ys[i]);
    pxFill(n, xs, ys);
    Counted_Free((void**)&xs);
}

// The head lies in the frame of the line: tip at (l, 0), barbs at (l - L, -+B/2),
// with the head no longer than the line and no wider than it is long.
void Draw_Arrow(double x1, double y1, double x2, double y2, double head_length,
                double head_width, int filled)
{
    double l = hypot(x2 - x1, y2 - y1);
    // For a line of length 5 and a head of 10 by 8, L becomes 5 and then B becomes 5. The width is
    // limited by the already shortened length, so this order matters. A line of zero length gives
    // a head of zero size.
    double L = head_length < l ? head_length : l;
    double B = head_width < L ? head_width : L;
    Draw_Line(x1, y1, x2, y2);
    double angle = Line_Angle(x1, y1, x2, y2);
    double bx[2] = {l - L, l - L}, by[2] = {-B / 2, B / 2};
    Points_To_Global(bx, by, 2, x1, y1, angle, 1.0);
    // Only the value 1 fills the head; any other value draws two open strokes from the barbs to
    // the tip.
    if (filled == 1) {
        double tx[3] = {x2, bx[0], bx[1]}, ty[3] = {y2, by[0], by[1]};
        Fill_Polygon(3, tx, ty);
    } else {
        Draw_Line(bx[0], by[0], x2, y2);
        Draw_Line(bx[1], by[1], x2, y2);
    }
}

void Draw_Axis_Cross(double x0, double y0, const char* label_1, const char* label_2,
                     double length_1, double length_2, double angle, double scale)
{
    // Dividing by scale turns the given lengths into world units, so scale must be non-zero. The
    // head follows the same rule: at scale 50, L is 0.2, the head is 0.16 wide and the labels
    // stand 0.12 off the axes.
    double xe = length_1 / scale, ye = length_2 / scale;
    Points_To_Global(&xe, &ye, 1, x0, y0, angle, 1.0);
    double L = 10.0 / scale;
    Draw_Arrow(x0, y0, xe, y0, L, 0.8 * L, 1);
    Draw_Arrow(x0, y0, x0, ye, L, 0.8 * L, 1);
    Draw_World_Text_Plain(xe, y0 - 0.6 * L, label_1, 0x1000);
    Draw_World_Text_Plain(x0 + 0.6 * L, ye, label_2, 0x1000);
}

// ---------------------------------------------------------------------------
// Dimension lines
// ---------------------------------------------------------------------------

static int _Graphic_Text_Width(const char* text, double height)
{
    if (text == nullptr || text[0] == '\0') return 0;
    int extent[4] = {0, 0, 0, 0};
    // The height must be set before the query, since the measured width depends on it. It stays
    // set after the return.
    pxChH(height);
    return pxQGTX(text, -1, extent);
}

void Draw_Dimension(int mode, double x1, double y1, double x2, double y2,
                    const char* text_above, const char* text_below, double offset)
{
    // Expansion, spacing and a zero orientation are set before the texts are measured, so that w
    // matches the characters drawn later.
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0.0, 0.0);
    double w = _Graphic_Text_Width(text_above, 12.0) + _Graphic_Text_Width(text_below, 8.4);
    double scratch = 0.0;
    // Mode 0 takes y1 and y2 in device units, mode 1 takes x1 and x2 so; the remaining coordinates
    // are world values. In any other mode all four are world coordinates.
    if (mode == 0) {
        To_World(&scratch, &y1);
        To_World(&scratch, &y2);
    } else if (mode == 1) {
        To_World(&x1, &scratch);
        To_World(&x2, &scratch);
    }
    double angle = Line_Angle(x1, y1, x2, y2);
    double ends_x[2] = {x1, x2}, ends_y[2] = {y1, y2};
    // In the frame turned by the line's angle both ends have the same y, so ticks and text
    // positions become plain offsets along and across the line. Points_To_Global turns the
    // finished points back.
    Points_To_Local(ends_x, ends_y, 2, 0.0, 0.0, angle, 1.0);
    double X1 = ends_x[0], X2 = ends_x[1], Y = ends_y[0];
    // Tick, extension and text distances are given in pixels and divided by the scale, so they
    // look the same at any zoom: 5 pixels at a scale of 100 are 0.05. The absolute value is needed
    // because a mirrored axis has a negative scale.
    double t = 5.0 / fabs(s_sx), o = offset / fabs(s_sy), d = 10.0 / fabs(s_sy);
    // The sign makes the dimension line overshoot outward at both ends, whichever end has the
    // smaller local x.
    double s = X2 < X1 ? -1.0 : 1.0;
    double t1x = (X1 + X2) / 2, t1y = Y + d;
    // 0, 1 the ends; 2..4 and 5..7 the ticks and extension ends; 8, 9 the texts.
    double px[10] = {X1, X2, X1, X1 - s * t, X1, X2, X2 + s * t, X2, t1x,
                     t1x - s * (w / 2) / fabs(s_sx)};
    double py[10] = {Y, Y, Y - t, Y, Y + o, Y - t, Y, Y + o, t1y, t1y + s * o / 2};
    Points_To_Global(px, py, 10, 0.0, 0.0, angle, 1.0);
    int X[10], Yp[10];
    for (int i = 0; i < 10; i++) _Pixel(px[i], py[i], &X[i], &Yp[i]);
    // Points 3 and 6 bound the dimension line including its overshoot; 2 to 4 and 5 to 7 are the
    // lines across its ends. They call pxLine directly, so the stored line width has no effect on
    // them.
    pxLine(X[3], Yp[3], X[6], Yp[6]);
    pxLine(X[2], Yp[2], X[4], Yp[4]);
    pxLine(X[5], Yp[5], X[7], Yp[7]);
    pxOrnt(PI - angle, PI - angle);
    if (text_above != nullptr && text_above[0] != '\0') {
        pxChH(12.0);
        pxGBTt(X[8], Yp[8], X[8], Yp[8], text_above, -1, 210);
    }
    if (text_below != nullptr && text_below[0] != '\0') {
        pxChH(8.4);
        pxGBTt(X[9], Yp[9], X[9], Yp[9], text_below, -1, 210);
    }
}

// A length in metres is dimensioned in centimetres below 1 m and in metres
// with two decimals from 1 m on; a remainder of a quarter to three quarters
// of a centimetre is shown as a raised 5 (half a centimetre).
int Length_Dimension_Texts(double length, char main[32], char raised[4])
{
    // Rounding to whole millimetres comes first, so the fraction of a centimetre is a multiple of
    // 0.1 apart from floating-point noise. Below 1 cm both texts stay empty and the result is 0.
    double L = Round_Decimals(length, 3);
    main[0] = raised[0] = '\0';
    if (L < 0.01) return 0;
    double V = 100.0 * L;
    // The small addition guards the truncation: 0.29 * 100 is slightly below 29 in binary and
    // would otherwise give 28.
    int k = (int)(V + 0.0001);
    double f = V - k;
    int half = Round_Decimals(f, 2) >= 0.25 && Round_Decimals(f, 2) < 0.74999;
    if (L < 1.0) {
        // With a raised 5 the whole centimetres are cut, not rounded: 0.365 gives "36" and "5".
        // Without it they are rounded: 0.368 gives "37" and 0.362 gives "36".
        if (half) snprintf(main, 32, "%d", k);
        else snprintf(main, 32, "%.0f", V);
    } else {
        // A remainder of at least 0.75 cm moves up to the next centimetre: 1.238 has k = 123 and V
        // = 123.8, which gives "1.24". For 1.235 k stays 123, giving "1.23" with a raised 5.
        if (Round_Decimals(V - 0.75 - k, 2) >= 0) k++;
        snprintf(main, 32, "%.2f", k * 0.01);
    }
    if (half) snprintf(raised, 4, "5");
    return 1;
}

void Draw_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset)
{
    char main[32], raised[4];
    // In modes 0 and 1 two of the coordinates are device values; when they are equal they cancel
    // here and the length is the world distance. Lengths under 1 cm draw nothing at all.
    if (!Length_Dimension_Texts(hypot(x2 - x1, y2 - y1), main, raised)) return;
    Draw_Dimension(mode, x1, y1, x2, y2, main, raised, offset);
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

static void _World_Text(double x, double y, const char* text, int font, int twice)
{
    int X, Y;
    _Pixel(x, y, &X, &Y);
    // Pop_RFont comes before the drawing and Push_RFont after it, in that order in each text
    // routine that takes a font.
    Pop_RFont(font);
    pxText(X, Y, text, -1);
    // Bold is produced by drawing the text again one pixel to the right.
    if (twice) pxText(X + 1, Y, text, -1);
    Push_RFont();
}

void Draw_World_Text(double x, double y, const char* text, int font, int bold)
{
    _World_Text(x, y, text, font, bold);
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font)
{
    _World_Text(x, y, text, font, 0);
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font)
{
    _World_Text(x, y, text, font, 1);
}

void Draw_World_Text_Right(double x, double y, const char* text, int font)
{
    int X, Y;
    _Pixel(x, y, &X, &Y);
    // The bold bit is removed for measuring and replaced by a fixed 2 pixels. A text 40 pixels
    // wide thus starts at X - 38, or at X - 40 in bold.
    int w = Text_Pixel_Width_In_Font(text, font & ~BOLD_BIT);
    int e = (font & BOLD_BIT) ? 2 : 0;
    Pop_RFont(font);
    pxText(X - (w + e - 2), Y, text, -1);
    Push_RFont();
}

void Draw_World_Text_Boxed(double x, double y, const char* text, int font,
                           int horizontal, int vertical)
{
    static const int CODES[3][3] = {{0xCC, 0xCA, 0xC9}, {0xD4, 0xD2, 0xD1}, {0xE4, 0xE2, 0xE1}};
    // Arguments outside the named values fall into the last row or column, so the table index
    // stays within range. Horizontal 4 with vertical 1 selects 0xD4.
    int row = horizontal == 0 ? 0 : horizontal == 4 ? 1 : 2;
    int column = vertical == 1 ? 0 : vertical == 4 ? 1 : 2;
    int X, Y;
    _Pixel(x, y, &X, &Y);
    Pop_RFont(font);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, -1, CODES[row][column]);
    Push_RFont();
}

int Text_Width_In_Font(const char* text, int font)
{
    return Text_Pixel_Width_In_Font(text, font & ~BOLD_BIT) + 3 + ((font & BOLD_BIT) ? 2 : 0);
}

void Fill_Text_Cells(int x, int y, int cells, int colour)
{
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(colour);
    // A cell is 8 pixels wide, and the box reaches from 10 pixels above y to 3 below it. Ten cells
    // at (100, 50) cover x from 99 to 180 and y from 40 to 53.
    pxRect(x - 1, y + 3, x + 8 * cells, y - 10);
    pxFgc(previous);
}

void Clear_Text_Cells(int x, int y, int cells)
{
    Fill_Text_Cells(x, y, cells, GetQUBColor(-1));
}

void Draw_Screen_Text(int x, int y, const char* text, int font, int colour)
{
    int previous = 0;
    pxQFgc(&previous);
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    pxFgc(previous);
    Push_RFont();
}

void Draw_Screen_Text_State(int x, int y, const char* text, int font, int state)
{
    Draw_Screen_Text(x, y, text, font, state == -1 ? -6 : state == 0 ? -1 : -9);
}

// ---------------------------------------------------------------------------
// Zoom animation, shading, bit sets
// ---------------------------------------------------------------------------

static void _Xor_Outline(int x0, int y0, int x1, int y1)
{
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
}

// Seven frames from rectangle a to rectangle b, each drawn in exclusive or,
// shown for 10 ms and drawn again, which takes it away.
void Zoom_Rectangle(int x0a, int y0a, int x1a, int y1a, int x0b, int y0b, int x1b, int y1b)
{
    int previous = 0;
    pxQFgc(&previous);
    pxFgc(1);
    pxSBop(3);
    // Both end values are included: t runs from 0 to 1 in sixths, so the first frame is rectangle
    // a and the last is b. The waits add up to 70 ms, during which the call blocks.
    for (int i = 0; i <= 6; i++) {
        float t = (float)i / 6.0f;
        int x0 = (int)(x0a + (x0b - x0a) * t), y0 = (int)(y0a + (y0b - y0a) * t);
        int x1 = (int)(x1a + (x1b - x1a) * t), y1 = (int)(y1a + (y1b - y1a) * t);
        _Xor_Outline(x0, y0, x1, y1);
        // Without the flush before the wait, the frame might not reach the screen until it had
        // already been removed.
        pxFlsh();
        QUBSleep(10);
        // Removal works only with the same coordinates, colour and exclusive-or mode as the first
        // drawing, so nothing may change them in between.
        _Xor_Outline(x0, y0, x1, y1);
    }
    pxFgc(previous);
    // Mode 0 is set at the end, not the mode in force before the call.
    pxSBop(0);
}

static int _Channel(double v)
{
    int c = _Round(v * 255.0);
    // Lightening can push a component beyond 1: white raised by 20 percent gives 306, which is
    // held at 255.
    return c < 0 ? 0 : c > 255 ? 255 : c;
}

// Lightening or darkening in the HSL model (the hexcone of Foley and van Dam,
// "Computer Graphics", 13.3.5): the lightness is scaled by 1 + percent/100 with
// hue and saturation kept.
void Shade_RGB(int* r, int* g, int* b, double percent)
{
    double R = *r / 255.0, G = *g / 255.0, B = *b / 255.0;
    double mx = fmax(R, fmax(G, B)), mn = fmin(R, fmin(G, B));
    double L = (mx + mn) / 2, S = 0.0, H = 0.0;
    // A grey has no hue and a spread of zero, so it skips the divisions and keeps S = 0; all three
    // results then equal the scaled lightness.
    if (L > 0.0 && mx != mn) {
        double delta = mx - mn;
        S = (mx + mn <= 1.0) ? delta / (mx + mn) : delta / (2.0 - mx - mn);
        // The hue is counted in sixths of the colour circle, by which component is largest and
        // which smallest. Pure red comes out as 5 + 1 = 6, a full turn.
        if (R == mx) H = (G == mn) ? 5 + (mx - B) / delta : 1 - (mx - G) / delta;
        else if (G == mx) H = (B == mn) ? 1 + (mx - R) / delta : 3 - (mx - B) / delta;
        else H = (R == mn) ? 3 + (mx - G) / delta : 5 - (mx - R) / delta;
        H /= 6.0;
    }
    // For (200, 100, 100) at -50 percent, L falls from 0.588 to 0.294 while S stays 0.476; v is
    // then 0.434 and m 0.154, which gives (111, 39, 39).
    L *= 1.0 + percent / 100.0;
    double v = (L <= 0.5) ? L * (1.0 + S) : L + S - L * S;
    // Black, or a percentage of -100 or less, ends here. The return also keeps v from being zero
    // in the divisions below.
    if (v <= 0.0) {
        *r = *g = *b = 0;
        return;
    }
    double m = 2 * L - v;
    int sextant = (int)(6 * H);
    double f = 6 * H - sextant;
    double mid1 = m + v * ((v - m) / v) * f, mid2 = v - v * ((v - m) / v) * f;
    double out[6][3] = {{v, mid1, m}, {mid2, v, m}, {m, v, mid1},
                        {m, mid2, v}, {mid1, m, v}, {v, m, mid2}};
    // A full turn gives sextant 6, which the modulus maps to 0, so red is found in the first row.
    const double* rgb = out[((sextant % 6) + 6) % 6];
    *r = _Channel(rgb[0]);
    *g = _Channel(rgb[1]);
    *b = _Channel(rgb[2]);
}

int Shade_Colour(int colour, double percent)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Shade_RGB(&r, &g, &b, percent);
    // The result is a colour chosen by Nearest_RGB_Color, so it need not match the shaded
    // components exactly.
    return Nearest_RGB_Color(r, g, b);
}

int Init_Bit_Set(Bit_Set* set, int count, int value)
{
    // Rounds up to whole bytes: 8 bits need 1 byte, 9 need 2. The sum is formed in size_t so that
    // a count near the int limit does not overflow. A count of zero or less gets no block, and
    // bits stays null.
    size_t bytes = count > 0 ? ((size_t)count + 7) / 8 : 0;
    set->count = count;
    set->value = value;
    set->reserved = 0;
    // An earlier block is not released here, so the set must not own one when it is passed in.
    set->bits = nullptr;
    if (bytes > 0) {
        set->bits = (unsigned char*)Counted_Realloc(nullptr, bytes, 0);
        // The bits start at zero whatever value is; value is only stored in the set.
        memset(set->bits, 0, bytes);
    }
    return 0;
}
