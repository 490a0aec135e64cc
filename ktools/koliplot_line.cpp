// koliplot_line.cpp - groups and straight primitives of the graphic writer.
// Every point is turned by the block angle and, in the element line,
// multiplied by the scales; the plan entities carry the turned point unscaled,
// y mirrored in a flipped block. The extent grows by the world points before
// anything is turned. Polygon arrays are turned in copies, so the caller's
// values stay exactly as they were.
#include "ktools/koliplot_line.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"
#include "lib/ctools.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

// Draws straight-edged shapes by writing numbered text lines to the current block's stream and,
// while a plan is open, matching entities to the plan. Outlines and the arrow break down into
// Grafic_Line, filled polygons pass through _Turned_Copy and _Write_Polygon_Line, and filled boxes
// through _Write_Filled_Box. All of them read stream, scales, angle and orientation from the
// shared Grafic_Writer without checking it, so a block must be open first. In the plan an area
// head comes first, then the outer contour, then the holes.
typedef std::vector<double> Coords;

// Copies of n points, grown into the extent and turned into the block.
static void _Turned_Copy(int n, const double x[], const double y[], Coords* tx, Coords* ty)
{
    // n must not be negative; callers turn a negative count or a null array into n = 0, which
    // leaves both copies empty.
    tx->assign(x, x + n);
    ty->assign(y, y + n);
    // The extent takes the caller's x and y, not the copies, because it is kept in unturned world
    // values.
    for (int i = 0; i < n; i++) Grafic_Grow_Extent(x[i], y[i]);
    if (n > 0)
        Points_To_Local(tx->data(), ty->data(), n, 0.0, 0.0, Grafic_Writer.block_angle, 1.0);
}

// " 18 n", the scaled points, and the line end (after a blank for polygons).
static void _Write_Polygon_Line(const Coords& x, const Coords& y, const char* end)
{
    // Scaling happens only while printing, so the caller can pass the same coordinates on to the
    // plan unscaled. An empty polygon still yields a line with the count 0.
    FILE* f = Grafic_Writer.stream;
    Stream_Printf(f, " 18 %d", (int)x.size());
    for (size_t i = 0; i < x.size(); i++)
        Stream_Printf(f, " %lf %lf", x[i] * Grafic_Writer.sx, y[i] * Grafic_Writer.sy);
    Stream_Printf(f, "%s", end);
}

static Coords _Plan_Ys(const Coords& y)
{
    // Works on a copy because the turned values must stay unmirrored for the element line. The
    // returned vector lives until the end of the calling statement, long enough for its data() to
    // be used as an argument there.
    Coords p(y);
    for (double& v : p) v = Grafic_Plan_Y(v);
    return p;
}

// ---------------------------------------------------------------------------
// Groups
// ---------------------------------------------------------------------------

void Grafic_Begin_Group(void)
{
    Grafic_Writer_State& w = Grafic_Writer;
    Stream_Printf(w.stream, " 30\n");
    if (w.colour_mode) Stream_Printf(w.stream, " 52\n");
    // The plan attributes are saved only while a plan is open, the two angles in any case. The
    // plan should therefore be open at both ends of a group or at neither, or the end restores
    // values this begin did not save.
    if (Plan_Get_Stream()) {
        w.saved.pen = Plan_Get_Pen();
        w.saved.filling = Plan_Get_Filling();
        w.saved.linetype = Plan_Get_Linetype();
        w.saved.font = Plan_Get_Font();
    }
    w.saved.text_angle = w.text_angle;
    w.saved.block_angle = w.block_angle;
}

void Grafic_End_Group(void)
{
    // Mirrors Grafic_Begin_Group: 31 closes 30 and, in colour mode, 53 closes 52. The colour mode
    // must not change inside a group, or the pair stays incomplete.
    Grafic_Writer_State& w = Grafic_Writer;
    Stream_Printf(w.stream, " 31\n");
    if (w.colour_mode) Stream_Printf(w.stream, " 53\n");
    if (Plan_Get_Stream()) {
        Plan_Set_Pen(w.saved.pen);
        Plan_Set_Filling(w.saved.filling);
        Plan_Set_Linetype(w.saved.linetype);
        Plan_Set_Font(w.saved.font);
    }
    w.text_angle = w.saved.text_angle;
    w.block_angle = w.saved.block_angle;
}

// ---------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------

void Grafic_Line(double x1, double y1, double x2, double y2)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    // The extent comes first because turning overwrites the parameters. With sx = 2, sy = 1 and no
    // turn, the point (3, 4) is printed as 6 4, while the plan gets x = 3.
    Grafic_Grow_Extent(x1, y1);
    Grafic_Grow_Extent(x2, y2);
    Grafic_Turn_Point(&x1, &y1);
    Grafic_Turn_Point(&x2, &y2);
    Stream_Printf(w.stream, " 1  %lf %lf %lf %lf\n", x1 * w.sx, y1 * w.sy, x2 * w.sx, y2 * w.sy);
    if (Plan_Get_Stream()) Plan_Line_Entity(x1, Grafic_Plan_Y(y1), x2, Grafic_Plan_Y(y2));
}

void Grafic_Line_Relative(double dx1, double dy1, double dx2, double dy2, double ox, double oy)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    Grafic_Grow_Extent(ox + dx1, oy + dy1);
    Grafic_Grow_Extent(ox + dx2, oy + dy2);
    // Offsets and origin are turned separately because they are scaled differently afterwards.
    // With sx = 2, sy = 5, no turn, oy = 1 and dy1 = 1, the printed y is 1 * 2 + 1 * 5 = 7. A
    // shape built from such offsets keeps its proportions when the scales differ.
    Grafic_Turn_Point(&dx1, &dy1);
    Grafic_Turn_Point(&dx2, &dy2);
    Grafic_Turn_Point(&ox, &oy);
    Stream_Printf(w.stream, " 1  %lf %lf %lf %lf\n", (dx1 + ox) * w.sx, dy1 * w.sx + oy * w.sy,
                  (dx2 + ox) * w.sx, dy2 * w.sx + oy * w.sy);
}

// The band of width w around the segment: the four corners are laid out in
// the segment's own frame (start-right, end-right, end-left, start-left).
void Grafic_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline)
{
    // For a segment from (0, 0) to (10, 0) of width 2 the corners become (0, -1), (10, -1), (10,
    // 1) and (0, 1). Outside fill mode and with outline 0 nothing is written and the extent does
    // not grow.
    double a = Line_Angle_0_2Pi(x1, y1, x2, y2);
    double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y2, y2, y1};
    Points_To_Local(x, y, 4, x1, y1, a, 1.0);
    y[0] -= width / 2;
    y[1] -= width / 2;
    y[2] += width / 2;
    y[3] += width / 2;
    Points_To_Global(x, y, 4, x1, y1, a, 1.0);
    if (Grafic_Writer.fill_mode) Grafic_Filled_Quad(x, y);
    if (outline) Grafic_Polygon_Outline(4, x, y);
}

// ---------------------------------------------------------------------------
// Polygons
// ---------------------------------------------------------------------------

void Grafic_Filled_NGon(int n, const double x[], const double y[])
{
    // Bad input becomes an empty polygon: its element line is still written, but the plan gets
    // nothing.
    if (n < 0 || !x || !y) n = 0;
    Coords tx, ty;
    _Turned_Copy(n, x, y, &tx, &ty);
    _Write_Polygon_Line(tx, ty, " \n");
    if (!Grafic_Plan_Areas() || n < 1) return;
    Plan_Area_Head(0);
    Plan_Contour(n, tx.data(), _Plan_Ys(ty).data(), 1, 0);
}

void Grafic_Filled_Triangle(const double x[3], const double y[3]) { Grafic_Filled_NGon(3, x, y); }
void Grafic_Filled_Quad(const double x[4], const double y[4]) { Grafic_Filled_NGon(4, x, y); }

void Grafic_Filled_Polygon(int n, const double x[], const double y[])
{
    // Outside fill mode the call has no effect at all, not even on the extent.
    if (Grafic_Writer.fill_mode) Grafic_Filled_NGon(n, x, y);
}

void Grafic_Polygon_Outline(int n, const double x[], const double y[])
{
    bool closed = n > 0;
    // INT_MIN has no positive counterpart, so abs of it would be undefined; it counts as no
    // points.
    int m = n == INT_MIN ? 0 : std::abs(n);
    if (m < 2 || !x || !y) return;
    // m points give m - 1 lines, and a closed outline adds one from the first point to the last: n
    // = 4 draws four lines, n = -4 three.
    for (int i = 0; i < m - 1; i++) Grafic_Line(x[i], y[i], x[i + 1], y[i + 1]);
    if (closed) Grafic_Line(x[0], y[0], x[m - 1], y[m - 1]);
}

// ---------------------------------------------------------------------------
// Rectangles
// ---------------------------------------------------------------------------

void Grafic_Rectangle_Outline(double x1, double y1, double x2, double y2)
{
    Grafic_Line(x1, y1, x1, y2);
    Grafic_Line(x1, y2, x2, y2);
    Grafic_Line(x2, y2, x2, y1);
    Grafic_Line(x2, y1, x1, y1);
}

void Grafic_Rectangle_Outline_Centred(double cx, double cy, double width, double height)
{
    Grafic_Rectangle_Outline(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

// Turned, axis-parallel box of two corners, ordered for the block: a, b along
// x (a toward the window's first x), y_low, y_high along y (y_high toward the
// window's second y).
struct Block_Box {
    // In a flipped block y_low is the numerically larger value, so neither pair may be taken as
    // ascending.
    double a, b, y_low, y_high;
};

static Block_Box _Write_Filled_Box(double x1, double y1, double x2, double y2)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    Grafic_Grow_Extent(x1, y1);
    Grafic_Grow_Extent(x2, y2);
    Grafic_Turn_Point(&x1, &y1);
    Grafic_Turn_Point(&x2, &y2);
    Block_Box box;
    // The ordering has to follow the turn, which can change which corner is smaller. Corners (3,
    // 1) and (0, 2) with x_order 1, no flip, no turn and scales of 1 give a = 0, b = 3, y_low = 1,
    // y_high = 2 and print 0 2 3 1; a flipped block prints 0 1 3 2.
    box.a = w.x_order == 1 ? std::min(x1, x2) : std::max(x1, x2);
    box.b = w.x_order == 1 ? std::max(x1, x2) : std::min(x1, x2);
    box.y_low = w.y_flip ? std::max(y1, y2) : std::min(y1, y2);
    box.y_high = w.y_flip ? std::min(y1, y2) : std::max(y1, y2);
    Stream_Printf(w.stream, " 24  %lf %lf %lf %lf\n", box.a * w.sx, box.y_high * w.sy,
                  box.b * w.sx, box.y_low * w.sy);
    return box;
}

static void _Plan_Box_Contour(const Block_Box& box)
{
    // The corners follow the edge of the box, up along a and back down along b, so that
    // neighbouring entries share a side.
    double x[4] = {box.a, box.a, box.b, box.b};
    double y[4] = {box.y_low, box.y_high, box.y_high, box.y_low};
    for (double& v : y) v = Grafic_Plan_Y(v);
    Plan_Contour(4, x, y, 0, 1);
}

void Grafic_Filled_Rectangle(double x1, double y1, double x2, double y2)
{
    Block_Box box = _Write_Filled_Box(x1, y1, x2, y2);
    if (!Grafic_Plan_Areas()) return;
    Plan_Area_Head(0);
    _Plan_Box_Contour(box);
}

void Grafic_Filled_Rectangle_Centred(double cx, double cy, double width, double height)
{
    Grafic_Filled_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

// The hole is drawn in filling 0 over the outer box; it exists only when it
// lies strictly inside.
void Grafic_Filled_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double ix1,
                                       double iy1, double ix2, double iy2)
{
    const Grafic_Writer_State& w = Grafic_Writer;
    Block_Box box = _Write_Filled_Box(x1, y1, x2, y2);
    // Must follow the outer box, which is drawn in the caller's filling. Filling 0 stays set on
    // return, hole or not, so the caller has to set its own again.
    Grafic_Set_Filling(0);
    Grafic_Turn_Point(&ix1, &iy1);
    Grafic_Turn_Point(&ix2, &iy2);
    if (ix1 > ix2) std::swap(ix1, ix2);
    if (iy1 > iy2) std::swap(iy1, iy2);
    // The box may run backwards in x or y, so the inside test needs true minima and maxima. A hole
    // touching the edge fails: in a box from 0 to 10, a hole with iy1 = 0 is dropped.
    double xmin = std::min(box.a, box.b), xmax = std::max(box.a, box.b);
    double ymin = std::min(box.y_low, box.y_high), ymax = std::max(box.y_low, box.y_high);
    bool hole = ix1 > xmin && ix1 < xmax && ix2 > xmin && ix2 < xmax && iy1 > ymin &&
                iy1 < ymax && iy2 > ymin && iy2 < ymax;
    if (hole)
        Stream_Printf(w.stream, " 24  %lf %lf %lf %lf\n", ix1 * w.sx, iy2 * w.sy, ix2 * w.sx,
                      iy1 * w.sy);
    if (!Grafic_Plan_Areas()) return;
    // The head announces the number of holes, so it has to agree with the contours that follow.
    Plan_Area_Head(hole ? 1 : 0);
    _Plan_Box_Contour(box);
    if (!hole) return;
    double hx[4] = {ix1, ix1, ix2, ix2};
    double hy[4] = {Grafic_Plan_Y(iy1), Grafic_Plan_Y(iy2), Grafic_Plan_Y(iy2), Grafic_Plan_Y(iy1)};
    Plan_Contour(4, hx, hy, 0, 0);
}

// ---------------------------------------------------------------------------
// Arrow and area with holes
// ---------------------------------------------------------------------------

// The arrow is laid out along the negative x axis from its tip and turned by
// the shaft's direction plus a half turn.
void Grafic_Arrow(double x1, double y1, double x2, double y2, double head_length,
                  double head_width)
{
    // a points from the tip to the tail. With the tip at (0, 0), the tail at (10, 0), head length
    // 2 and width 1, the tail is laid out at (-10, 0), and the half turn brings it to (10, 0) and
    // the barbs to x = 2, y = 0.5 and -0.5.
    double a = atan2(y2 - y1, x2 - x1);
    double len = Point_Distance(x1, y1, x2, y2);
    // Uses the single save area, so an arrow drawn inside an open group replaces what that group
    // had saved.
    Grafic_Begin_Group();
    double x[4] = {0.0, -head_length, -head_length, -len};
    double y[4] = {0.0, -head_width / 2, head_width / 2, 0.0};
    Points_To_Global(x, y, 4, 0.0, 0.0, a + M_PI, 1.0);
    Points_To_Global(x, y, 4, x1, y1, 0.0, 1.0);
    Grafic_Line(x[0], y[0], x[3], y[3]);
    Grafic_Line(x[0], y[0], x[1], y[1]);
    Grafic_Line(x[0], y[0], x[2], y[2]);
    Grafic_End_Group();
}

// A circular hole of area A has the radius sqrt(A / pi); the block gets it as
// a polygon of 32 points, the plan as two half-circle edges.
static void _Circle_Hole(double cx, double cy, double area, bool plan)
{
    // The area must not be negative, or the radius is not a number. An area of pi gives r = 1.
    // Only the centre needs turning, since a turn leaves a circle unchanged.
    double r = sqrt(area / M_PI);
    Grafic_Turn_Point(&cx, &cy);
    Coords x(32), y(32);
    for (int k = 0; k < 32; k++) {
        double t = k * M_PI / 16;
        x[k] = cx + r * cos(t);
        y[k] = cy + r * sin(t);
    }
    _Write_Polygon_Line(x, y, "\n");
    if (plan) Plan_Circle_Contour(cx, Grafic_Plan_Y(cy), r);
}

void Grafic_Filled_Area_With_Holes(int n, const double x[], const double y[], int holes,
                                   const int hole_counts[], const double hole_x[],
                                   const double hole_y[], int circles, const double cx[],
                                   const double cy[], const double areas[])
{
    if (n < 0 || !x || !y) n = 0;
    if (holes < 0 || !hole_counts || !hole_x || !hole_y) holes = 0;
    if (circles < 0 || !cx || !cy || !areas) circles = 0;
    Coords tx, ty;
    _Turned_Copy(n, x, y, &tx, &ty);
    _Write_Polygon_Line(tx, ty, " \n");
    bool plan = Grafic_Plan_Areas() && n > 0;
    if (plan) {
        // Holes without points are left out of the announced number: counts of 4, 0 and 3 with 2
        // circles give 4.
        int written_holes = circles;
        for (int k = 0; k < holes; k++) written_holes += hole_counts[k] > 0;
        Plan_Area_Head(written_holes);
        Plan_Contour(n, tx.data(), _Plan_Ys(ty).data(), 0, 0);
    }
    // Comes after the outer polygon, so that the holes are painted over it in filling 0, which
    // remains set on return.
    Grafic_Set_Filling(0);
    int first = 0;
    for (int k = 0; k < holes; k++) {
        // A negative count is taken as 0 and so cannot move first backwards. Counts of 4, 0 and 3
        // start at the indices 0, 4 and 4.
        int count = std::max(hole_counts[k], 0);
        Coords hx(hole_x + first, hole_x + first + count);
        Coords hy(hole_y + first, hole_y + first + count);
        // Turned directly instead of through _Turned_Copy, so holes do not grow the extent.
        if (count > 0)
            Points_To_Local(hx.data(), hy.data(), count, 0.0, 0.0, Grafic_Writer.block_angle, 1.0);
        _Write_Polygon_Line(hx, hy, " \n");
        if (plan) Plan_Contour(count, hx.data(), _Plan_Ys(hy).data(), 0, 0);
        first += count;
    }
    for (int i = 0; i < circles; i++) _Circle_Hole(cx[i], cy[i], areas[i], plan);
}

// ---------------------------------------------------------------------------
// Dimension style and comparators
// ---------------------------------------------------------------------------

void Grafic_Set_Dimension_Style(int bits) { Grafic_Writer.dimension_style = bits; }
// The switch is a global outside Grafic_Writer, so ending a group does not restore it.
void Dimension_Stagger_Off(void) { Dimension_Stagger_Switch = 0; }
void Dimension_Stagger_On(void) { Dimension_Stagger_Switch = 1; }

// Compares instead of subtracting, because a difference of 0.3 cut to int would count as equal. A
// NaN compares equal to everything, so the arrays must hold none for a consistent order.
static int _Compare(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

int Compare_Doubles_Descending(const void* a, const void* b)
{
    return -_Compare(*(const double*)a, *(const double*)b);
}

int Compare_Doubles_Ascending(const void* a, const void* b)
{
    return _Compare(*(const double*)a, *(const double*)b);
}

int Compare_Second_Descending(const void* a, const void* b)
{
    // Each qsort element must be a pair of two doubles; the first is carried along and does not
    // break ties.
    return -_Compare(((const double*)a)[1], ((const double*)b)[1]);
}

int Compare_Second_Ascending(const void* a, const void* b)
{
    return _Compare(((const double*)a)[1], ((const double*)b)[1]);
}
