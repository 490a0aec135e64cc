// mesh_driver.cpp - Generate_Net, the one entry of the mesh generator.
// An attempt reads the net input file, checks its loops, sets the element
// sizes, places the boundary nodes and meshes every area by the advancing
// front, checks and smooths it; on success the file is overwritten with the
// NODES/ELEMENTS net. A failed attempt releases everything and is tried again
// with elements 2 % larger (size factor x 0.98, never below 0.7), three
// attempts in all; after the third the user is told and the input file stays.
// A file that names records it does not hold, a loop that is open or runs the
// wrong way, a hole outside its outer loop, an area that is not positive and a
// request of more elements than the limit are refused at once. A run that
// fails or is refused names the file and the reason in one line on standard
// error, beside the console messages and the message box.
#include "fem/mesh_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "fem/mesh_advance.h"
#include "fem/mesh_front.h"
#include "fem/mesh_input.h"
#include "fem/mesh_size.h"
#include "fem/mesh_smooth.h"
#include "lib/ctools_poly.h"
#include "lib/progress.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

static const double MIN_FACTOR = 0.7;
static const int    ATTEMPTS = 3;

enum { ATTEMPT_FAILED = 0, ATTEMPT_DONE = 1, INPUT_REFUSED = -1 };

// The window "Netzgenerierung" with its progress bar, drawn only while a
// graphics mode runs; a run without one stays silent. Slot -1: no bar.
static int s_window_open;
static int s_window_top;
static int s_progress_slot = -1;

// Set when the input file could not be opened: the empty net is still written,
// but the run reports failure so that no solver is started on nothing.
static int s_input_missing;

static void _Fatal_Message(void)
{
    Init_Message();
    Set_Message_Title("Fataler Fehler");
    Fill_Message("Fataler Fehler bei der Netzgenerierung!");
    Fill_Message("Das Netz kann nicht erzeugt werden!");
    Draw_Message();
}

// 1 when read, 0 when the file does not open (the attempt goes on without
// input), INPUT_REFUSED when its content is refused.
static int _Read_Input(const char* path)
{
    FILE* f = QUBOpenFile(path, "r");
    if (!f) {
        Mesh_Message("Dateiöffnungsfehler: %s\n", QUBFileNameText(path).c_str());
        s_input_missing = 1;
        return 0;
    }
    int ok = Read_Net_Points(f) && Read_Net_Lines(f) && Read_Net_Areas(f);
    fclose(f);
    return ok ? 1 : INPUT_REFUSED;
}

static void Open_Net_Window(void)
{
    if (!QUBFrameHandle()) return;
    int width = Mesh.debug ? (int)(0.75 * NPIXEL_X) : 320;
    int height = Mesh.debug ? (int)(0.75 * NPIXEL_Y) : 60;
    int left = (NPIXEL_X - width) / 2;
    s_window_top = (NPIXEL_Y - height) / 2;
    pxFlsh();
    pxBuff(-1);
    s_window_open = Define_Prop_Sheet(left, s_window_top, left + width, s_window_top + height, 1, 0,
                                      Mesh.debug ? "Hit any key to quit" : "Netzgenerierung", 18, 1);
    if (s_window_open) Activate_Prop_Sheet();
    pxBuff(1);
    pxFlsh();
}

static void _Open_Net_Progress(void)
{
    if (s_window_open) s_progress_slot = Open_Progress_Bar(NPIXEL_X / 2 - 150, s_window_top + 40, 300, 0);
}

// Shows meshed area / total area; the advancing front calls it after every
// element through Set_Net_Progress, where Generate_Net installs it.
static void _Show_Net_Progress(double fraction)
{
    if (s_progress_slot >= 0) Set_Progress_Bar(s_progress_slot, fraction);
}

static void _Close_Net_Window(void)
{
    if (s_progress_slot >= 0) Close_Progress_Bar(s_progress_slot);
    s_progress_slot = -1;
    if (s_window_open) Undefine_Prop_Sheet();
    s_window_open = 0;
}

static const POINT* _Loop_Start(const EDGE* e, int k) { return e->swit[k] ? e->line[k]->end : e->line[k]->start; }

static const POINT* _Loop_End(const EDGE* e, int k) { return e->swit[k] ? e->line[k]->start : e->line[k]->end; }

// A loop is closed when every line ends where the next begins (the same point,
// or two points at the same place).
static int _Loop_Closed(const EDGE* e)
{
    for (int k = 0; k < e->line_count; k++) {
        const POINT* a = _Loop_End(e, k);
        const POINT* b = _Loop_Start(e, (k + 1) % e->line_count);
        if (a != b && (a->x != b->x || a->y != b->y)) return 0;
    }
    return 1;
}

// Every vertex of the hole's polygon inside or on the outer loop (within a
// band of a billionth of the outer loop's extent).
static int _Hole_Inside(const EDGE* outer, const EDGE* hole)
{
    double tol = 1e-9 * fmax(outer->xmax - outer->xmin, outer->ymax - outer->ymin);
    for (int k = 0; k < hole->poly_count; k++)
        if (!Point_Inside_Polygon(outer->poly_count, outer->xpoly, outer->ypoly, hole->xpoly[k],
                                  hole->ypoly[k], tol))
            return 0;
    return 1;
}

namespace {

struct Loop_Segment {
    double ax, ay, bx, by;
    double xmin, xmax;
};

}  // namespace

static double _Orientation(double ax, double ay, double bx, double by, double px, double py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Two segments on one line that share a stretch of positive length: the
// outline runs back along itself there (or two loops lie on each other), so
// the strip between them has no width and the front cannot close over it.
// "On one line" allows a distance of a trillionth of the segments' lengths.
static int _Segments_Overlap_On_One_Line(const Loop_Segment& s, const Loop_Segment& t, double o1,
                                         double o2)
{
    double dx = s.bx - s.ax, dy = s.by - s.ay;
    double ls2 = dx * dx + dy * dy;
    double lt = hypot(t.bx - t.ax, t.by - t.ay);
    if (!(ls2 > 0.0) || !(lt > 0.0)) return 0;
    double tol = 1e-12 * sqrt(ls2) * lt;
    if (fabs(o1) > tol || fabs(o2) > tol) return 0;
    double u1 = ((t.ax - s.ax) * dx + (t.ay - s.ay) * dy) / ls2;
    double u2 = ((t.bx - s.ax) * dx + (t.by - s.ay) * dy) / ls2;
    double from = fmax(0.0, fmin(u1, u2)), to = fmin(1.0, fmax(u1, u2));
    return to - from > 1e-9;
}

// Each segment's ends lie strictly on opposite sides of the other, or the two
// lie on one line over a common stretch; segments that only touch (a shared
// corner, an end on the other) do not cross.
static int _Segments_Cross_Properly(const Loop_Segment& s, const Loop_Segment& t)
{
    double o1 = _Orientation(s.ax, s.ay, s.bx, s.by, t.ax, t.ay);
    double o2 = _Orientation(s.ax, s.ay, s.bx, s.by, t.bx, t.by);
    double o3 = _Orientation(t.ax, t.ay, t.bx, t.by, s.ax, s.ay);
    double o4 = _Orientation(t.ax, t.ay, t.bx, t.by, s.bx, s.by);
    if (_Segments_Overlap_On_One_Line(s, t, o1, o2)) return 1;
    return ((o1 > 0.0 && o2 < 0.0) || (o1 < 0.0 && o2 > 0.0))
           && ((o3 > 0.0 && o4 < 0.0) || (o3 < 0.0 && o4 > 0.0));
}

static void _Add_Loop_Segments(const EDGE* e, std::vector<Loop_Segment>& out)
{
    for (int k = 0; k < e->poly_count; k++) {
        int next = (k + 1) % e->poly_count;
        Loop_Segment s = {e->xpoly[k], e->ypoly[k], e->xpoly[next], e->ypoly[next], 0.0, 0.0};
        s.xmin = fmin(s.ax, s.bx);
        s.xmax = fmax(s.ax, s.bx);
        out.push_back(s);
    }
}

// A loop that crosses itself, or a hole whose edge crosses the outer loop or
// another hole, leaves no region for the front to fill: it would run out of the
// area and on until the element bound. Sweep over the segments in x order.
static int _Loops_Cross(const AREA* area)
{
    std::vector<Loop_Segment> segments;
    _Add_Loop_Segments(area->outer, segments);
    for (int h = 0; h < area->hole_count; h++) _Add_Loop_Segments(&area->hole[h], segments);
    std::sort(segments.begin(), segments.end(),
              [](const Loop_Segment& a, const Loop_Segment& b) { return a.xmin < b.xmin; });
    for (size_t i = 0; i < segments.size(); i++)
        for (size_t j = i + 1; j < segments.size() && segments[j].xmin <= segments[i].xmax; j++)
            if (_Segments_Cross_Properly(segments[i], segments[j])) return 1;
    return 0;
}

// A corner strictly inside the segment, on its line within a trillionth of
// its squared length (the tolerance of the overlap test above).
static int _Corner_Inside_Segment(const Loop_Segment& s, double px, double py)
{
    double dx = s.bx - s.ax, dy = s.by - s.ay;
    double ls2 = dx * dx + dy * dy;
    if (!(ls2 > 0.0)) return 0;
    if (fabs(_Orientation(s.ax, s.ay, s.bx, s.by, px, py)) > 1e-12 * ls2) return 0;
    double u = ((px - s.ax) * dx + (py - s.ay) * dy) / ls2;
    return u > 1e-9 && u < 1.0 - 1e-9;
}

// A corner of the loop that lies inside one of its segments: the loop comes
// back to a place it passes (a corner on its own edge), the same pinch as two
// coinciding corners. The segments in x order, each against the corners in
// its x range.
static int _Corner_On_Own_Edge(const EDGE* e)
{
    std::vector<Loop_Segment> segments;
    _Add_Loop_Segments(e, segments);
    std::vector<int> order(e->poly_count);
    for (int k = 0; k < e->poly_count; k++) order[k] = k;
    std::sort(order.begin(), order.end(), [e](int a, int b) { return e->xpoly[a] < e->xpoly[b]; });
    for (const Loop_Segment& s : segments) {
        auto first = std::lower_bound(order.begin(), order.end(), s.xmin,
                                      [e](int k, double x) { return e->xpoly[k] < x; });
        for (auto at = first; at != order.end() && e->xpoly[*at] <= s.xmax; ++at)
            if (_Corner_Inside_Segment(s, e->xpoly[*at], e->ypoly[*at])) return 1;
    }
    return 0;
}

// A loop that passes one place twice (two of its corners coincide) pinches
// the area into parts that touch in a point, which the front cannot close.
static int _Loop_Touches_Itself(const EDGE* e)
{
    std::vector<int> order(e->poly_count);
    for (int k = 0; k < e->poly_count; k++) order[k] = k;
    std::sort(order.begin(), order.end(), [e](int a, int b) {
        return e->xpoly[a] < e->xpoly[b] || (e->xpoly[a] == e->xpoly[b] && e->ypoly[a] < e->ypoly[b]);
    });
    for (size_t k = 1; k < order.size(); k++)
        if (e->xpoly[order[k]] == e->xpoly[order[k - 1]] && e->ypoly[order[k]] == e->ypoly[order[k - 1]])
            return 1;
    return 0;
}

static int _Check_Loops(const AREA* area)
{
    if (!_Loop_Closed(area->outer)) {
        Mesh_Message("Fläche %d: Außenrand ist nicht geschlossen!\n", area->id);
        return 0;
    }
    if (!(area->outer->signed_area > 0.0)) {
        Mesh_Message("Fläche %d: Außenrand läuft nicht gegen den Uhrzeigersinn!\n", area->id);
        return 0;
    }
    for (int h = 0; h < area->hole_count; h++) {
        const EDGE* e = &area->hole[h];
        if (e->line_count == 0) continue;
        if (!_Loop_Closed(e) || !(e->signed_area < 0.0)) {
            Mesh_Message("Fläche %d: Loch %d ist nicht geschlossen oder läuft nicht im "
                         "Uhrzeigersinn!\n", area->id, h + 1);
            return 0;
        }
        if (!_Hole_Inside(area->outer, e)) {
            Mesh_Message("Fläche %d: Loch %d liegt nicht im Außenrand!\n", area->id, h + 1);
            return 0;
        }
    }
    // Holes that overlap each other leave too little (or no) area; so does
    // an outline whose coordinates are too large for its area to be a number.
    if (!(area->total_area > 0.0) || !std::isfinite(area->total_area)) {
        Mesh_Message("Fläche %d: Die Nettofläche %g ist nicht positiv!\n", area->id,
                     area->total_area);
        return 0;
    }
    int touching = _Loop_Touches_Itself(area->outer);
    for (int h = 0; h < area->hole_count && !touching; h++) touching = _Loop_Touches_Itself(&area->hole[h]);
    if (touching) {
        Mesh_Message("Fläche %d: Ein Rand berührt sich selbst!\n", area->id);
        return 0;
    }
    if (_Loops_Cross(area)) {
        Mesh_Message("Fläche %d: Die Ränder schneiden sich!\n", area->id);
        return 0;
    }
    // Checked after the crossings, which also meet a corner on an edge when
    // the loop runs back along itself there.
    touching = _Corner_On_Own_Edge(area->outer);
    for (int h = 0; h < area->hole_count && !touching; h++) touching = _Corner_On_Own_Edge(&area->hole[h]);
    if (touching) {
        Mesh_Message("Fläche %d: Ein Rand berührt sich selbst!\n", area->id);
        return 0;
    }
    return 1;
}

// Polygons, loop checks, size grids, use counts and the total area.
static int _Prepare_Areas(void)
{
    for (int i = 0; i < Mesh.area_count; i++) {
        AREA* a = &Mesh.area[i];
        Build_Edge_Polygon(a, a->outer);
        a->total_area = a->outer->signed_area;
        for (int h = 0; h < a->hole_count; h++) {
            Build_Edge_Polygon(a, &a->hole[h]);
            a->total_area += a->hole[h].signed_area;
        }
        if (!_Check_Loops(a)) return 0;
        New_Size_Grid(a);
        Count_Area_Uses(a);
        Mesh.total_area += a->total_area;
    }
    return 1;
}

// The element estimate of all areas against the run's limit.
static int _Element_Count_Allowed(void)
{
    double estimate = 0.0;
    for (int i = 0; i < Mesh.area_count; i++) estimate += Estimate_Area_Elements(&Mesh.area[i]);
    if (estimate <= (double)Mesh_Element_Limit()) return 1;
    Mesh_Message("Etwa %.3g Elemente, mehr als die zulässigen %ld!\n", estimate,
                 Mesh_Element_Limit());
    return 0;
}

static void _Size_Control(void)
{
    for (int i = 0; i < Mesh.line_count; i++) New_Line_Size_Vector(&Mesh.line[i]);
    for (int i = 0; i < Mesh.area_count; i++) {
        AREA* a = &Mesh.area[i];
        Line_Sizes_to_Grid(a);
        Line_Ray_Sizes(a);
        Point_Line_Sizes(a);
        Point_Point_Sizes(a);
        Grade_Size_Grid(a->grid);
        Limit_Line_Sizes_by_Grid(a);
    }
}

static int _Boundary_Nodes(void)
{
    for (int i = 0; i < Mesh.point_count; i++) {
        POINT* p = &Mesh.point[i];
        p->node_number = 0;
        p->node = nullptr;
        if (p->use_count <= 0) continue;
        p->node_number = Mesh.next_node_number++;
        p->node = New_Node();
        p->node->number = p->node_number;
        p->node->x = p->x;
        p->node->y = p->y;
        p->node->point = p;
    }
    for (int i = 0; i < Mesh.line_count; i++)
        if (Mesh.line[i].use_count > 0 && !Place_Line_Fixnodes(&Mesh.line[i])) return 0;
    return 1;
}

// Front, advance, check, smoothing and the final test of one area.
static void _Mesh_Area(AREA* a)
{
    Mesh.current_area = a;
    a->first_node = nullptr;
    a->first_element = nullptr;
    Build_Front_Grid();
    if (!Build_Area_Front(a)) {
        Mesh.failure = 1;
        return;
    }
    Advance_Front();
    if (Mesh.failure) return;
    if (Front_Head()) {
        Mesh_Message("Fläche %d: Die Front schließt sich nicht!\n", a->id);
        Mesh.failure = 1;
        return;
    }
    Check_Net(a);
    if (Mesh.failure) {
        Mesh_Message("Fläche %d: Die Elemente schließen sich nicht um jeden Innenknoten!\n",
                     a->id);
        return;
    }
    Smooth_Net(a);
    if (!Verify_Area_Net(a, Front_Ring_Area())) Mesh.failure = 1;
}

// The size grid of an area of the input whose sizes another input takes
// (Generate_Net_Sized): the grid and the area's loops, to find the area a
// point lies in.
struct Size_Donor {
    DMATRIX grid;
    std::vector<float> values;
    std::vector<std::vector<double>> x, y;   // the outer loop's polygon, then the holes'
};

static void _Add_Polygon(Size_Donor& d, const EDGE* e)
{
    d.x.emplace_back(e->xpoly, e->xpoly + e->poly_count);
    d.y.emplace_back(e->ypoly, e->ypoly + e->poly_count);
}

// The size grids of the whole, its records released after.
static int _Size_Donors(const char* sizes_path, std::vector<Size_Donor>& donors)
{
    if (_Read_Input(sizes_path) != 1 || !_Prepare_Areas()) return 0;
    _Size_Control();
    for (int i = 0; i < Mesh.area_count; i++) {
        const AREA* a = &Mesh.area[i];
        Size_Donor d;
        d.grid = *a->grid;
        d.values.assign(a->grid->matrix, a->grid->matrix + a->grid->nx * a->grid->ny);
        _Add_Polygon(d, a->outer);
        for (int h = 0; h < a->hole_count; h++) _Add_Polygon(d, &a->hole[h]);
        donors.push_back(std::move(d));
    }
    Free_Net();
    return 1;
}

// The donor whose area holds (x, y): inside its outer loop, outside its holes.
static const Size_Donor* _Donor_at(const std::vector<Size_Donor>& donors, double x, double y)
{
    for (const Size_Donor& d : donors) {
        if (!Point_Inside_Polygon((int)d.x[0].size(), d.x[0].data(), d.y[0].data(), x, y, 0.0)) continue;
        bool in_hole = false;
        for (size_t h = 1; h < d.x.size() && !in_hole; h++)
            in_hole = Point_Inside_Polygon((int)d.x[h].size(), d.x[h].data(), d.y[h].data(), x, y, 0.0) != 0;
        if (!in_hole) return &d;
    }
    return nullptr;
}

// Each area takes the sizes of the donor area it lies in (a point just inside
// the middle of its outer loop's first side tells which), sampled at its own
// grid's nodes; its lines are sized by that grid. 0 when an area lies in no
// donor area.
static int _Donor_Size_Control(const std::vector<Size_Donor>& donors)
{
    for (int i = 0; i < Mesh.line_count; i++) New_Line_Size_Vector(&Mesh.line[i]);
    for (int i = 0; i < Mesh.area_count; i++) {
        AREA* a = &Mesh.area[i];
        const EDGE* e = a->outer;
        if (e->poly_count < 3) return 0;
        const double dx = e->xpoly[1] - e->xpoly[0], dy = e->ypoly[1] - e->ypoly[0];
        const double length = hypot(dx, dy);
        if (!(length > 0.0)) return 0;
        const double inward = 1e-6 * fmax(e->xmax - e->xmin, e->ymax - e->ymin);
        const double px = (e->xpoly[0] + e->xpoly[1]) / 2 - dy / length * inward;
        const double py = (e->ypoly[0] + e->ypoly[1]) / 2 + dx / length * inward;
        const Size_Donor* d = _Donor_at(donors, px, py);
        if (!d) return 0;
        DMATRIX grid = d->grid;
        grid.matrix = const_cast<float*>(d->values.data());
        DMATRIX* g = a->grid;
        for (int gj = 0; gj < g->ny; gj++)
            for (int gi = 0; gi < g->nx; gi++)
                g->matrix[gi + g->nx * gj] =
                    (float)(Size_at_Point(&grid, g->x0 + gi * g->dx, g->y0 + gj * g->dy) * Mesh.size_factor);
        Limit_Line_Sizes_by_Grid(a);
    }
    return 1;
}

static int _Attempt(const char* path, double x, const char* sizes_path)
{
    Mesh.size_factor = fmax(x, MIN_FACTOR);
    std::vector<Size_Donor> donors;
    if (sizes_path && !_Size_Donors(sizes_path, donors)) return INPUT_REFUSED;
    Mesh.failure = 0;
    Mesh.over_limit = 0;
    Mesh.next_node_number = 1;
    Mesh.next_element_number = 1;
    Mesh.meshed_area = 0.0;
    Mesh.total_area = 0.0;
    if (_Read_Input(path) == INPUT_REFUSED) return INPUT_REFUSED;
    Open_Net_Window();
    if (!_Prepare_Areas()) return INPUT_REFUSED;
    if (!sizes_path) _Size_Control();
    else if (!_Donor_Size_Control(donors)) return INPUT_REFUSED;
    if (!_Element_Count_Allowed()) {
        Free_Size_Data();
        return INPUT_REFUSED;
    }
    if (!_Boundary_Nodes()) Mesh.failure = 1;
    Mesh.trace = 0;
    _Open_Net_Progress();
    for (int i = 0; i < Mesh.area_count && !Mesh.failure; i++) {
        _Mesh_Area(&Mesh.area[i]);
        Free_Front();
    }
    Free_Size_Data();
    // The front stops once it has passed the limit; the net checks and
    // smoothing may still add a few elements.
    if (!Mesh.failure && Mesh.element_count > Mesh_Element_Limit()) {
        Mesh_Message("%d Elemente, mehr als die zulässigen %ld!\n", Mesh.element_count, Mesh_Element_Limit());
        Mesh.over_limit = 1;
    }
    // A net beyond the element limit stays beyond it at the next attempt's
    // factor, two per cent coarser: refused, not tried again.
    if (Mesh.over_limit) return INPUT_REFUSED;
    if (Mesh.failure) return ATTEMPT_FAILED;
    Number_Net();
    return ATTEMPT_DONE;
}

int Generate_Net(const char* path, double factor, int debug)
{
    return Generate_Net_Sized(path, factor, debug, nullptr);
}

int Generate_Net_Sized(const char* path, double factor, int debug, const char* sizes_path)
{
    Install_Net_Progress(_Show_Net_Progress);
    Mesh.debug = debug;
    s_input_missing = 0;
    Mesh_Clear_Message();
    double x = factor;
    int result = 0;
    for (int left = ATTEMPTS; left > 0; left--) {
        int state = _Attempt(path, x, sizes_path);
        if (state == ATTEMPT_DONE) {
            result = Write_Net(path) && !s_input_missing;
            break;
        }
        if (state == INPUT_REFUSED || left == 1) {
            _Fatal_Message();
            break;
        }
        x = 0.98 * Mesh.size_factor;
        Free_Net();
        _Close_Net_Window();
    }
    Free_Net();
    _Close_Net_Window();
    if (!result) {
        // The reason is CP850 (the file name taken into it once) and
        // reaches the terminal in its character set.
        const char* reason = Mesh_Last_Message();
        fprintf(stderr, "%s: ", program_invocation_short_name);
        QUBConsolePrintf(stderr, "Netzgenerierung %s: %s", QUBFileNameText(path).c_str(),
                         *reason ? reason : "Das Netz kann nicht erzeugt werden!");
        fputc('\n', stderr);
    }
    return result;
}

// printf's "%f" (six decimals, the exact binary value rounded to nearest,
// ties to even, "-" on every negative value and on -0) for the coordinates of
// the net file, without printf's general machinery: x = I + M 2^-k with the
// integer part I and the fraction's 53-bit mantissa M; the six decimals are
// M 10^6 / 2^k rounded in 128-bit integers, a carry going into I. A
// fraction below 2^-67 gives 0.000000 at once; a number of 2^53 or more or
// none at all (inf, NaN) goes to snprintf. The test compares it with printf.
int Mesh_Format_Fixed6(char* out, double x)
{
    const double a = fabs(x);
    if (!(a < 9007199254740992.0)) return snprintf(out, 400, "%f", x);
    const double whole = floor(a);
    const double fraction = a - whole;   // exact: whole and a share the binary exponent
    uint64_t integer = (uint64_t)whole;
    uint64_t decimals = 0;
    if (fraction > 0.0) {
        int e = 0;
        const double m = frexp(fraction, &e);   // fraction = m 2^e, 0.5 <= m < 1, e <= 0
        const int k = 53 - e;
        if (k <= 120) {
            const unsigned __int128 p = (unsigned __int128)(uint64_t)ldexp(m, 53) * 1000000u;
            const unsigned __int128 q = p >> k;
            const unsigned __int128 rest = p - (q << k), half = (unsigned __int128)1 << (k - 1);
            decimals = (uint64_t)q + ((rest > half || (rest == half && (q & 1))) ? 1 : 0);
            if (decimals == 1000000) decimals = 0, integer++;
        }
    }
    char digits[24];
    int n = 0;
    do {
        digits[n++] = (char)('0' + integer % 10);
        integer /= 10;
    } while (integer);
    int length = 0;
    if (std::signbit(x)) out[length++] = '-';
    while (n) out[length++] = digits[--n];
    out[length++] = '.';
    for (int d = 5; d >= 0; d--, decimals /= 10) out[length + d] = (char)('0' + decimals % 10);
    length += 6;
    out[length] = 0;
    return length;
}

// printf's "%d".
static int _Format_Int(char* out, int value)
{
    char digits[12];
    int n = 0;
    unsigned magnitude = value < 0 ? 0u - (unsigned)value : (unsigned)value;
    do {
        digits[n++] = (char)('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    int length = 0;
    if (value < 0) out[length++] = '-';
    while (n) out[length++] = digits[--n];
    return length;
}

static int _Put_Text(char* out, const char* text)
{
    int length = 0;
    while (text[length]) out[length] = text[length], length++;
    return length;
}

// A short write leaves the stream's error flag set, which Write_Net reads.
static void _Flush(FILE* f, const std::vector<char>& buffer, size_t* used)
{
    if (*used) fwrite(buffer.data(), 1, *used, f);
    *used = 0;
}

// The net file as fprintf would write it ("%d %f %f" a node, "%d   %d %d %d
// %d" an element), its lines formatted into a buffer that goes out in large
// writes.
int Write_Net(const char* path)
{
    FILE* f = QUBOpenFile(path, "w");
    if (!f) {
        Mesh_Message("Netzdatei %s kann nicht geschrieben werden!\n", QUBFileNameText(path).c_str());
        return 0;
    }
    std::vector<char> buffer(1 << 16);
    size_t used = 0;
    const size_t LINE_ROOM = 1024;   // two numbers of snprintf's "%f" at most, and more
    fprintf(f, "NODES %d\n", Mesh.node_count);
    for (const NODE* n = Mesh.node_head; n; n = n->next) {
        char* out = buffer.data() + used;
        int length = _Format_Int(out, n->number);
        out[length++] = ' ';
        length += Mesh_Format_Fixed6(out + length, n->x);
        out[length++] = ' ';
        length += Mesh_Format_Fixed6(out + length, n->y);
        out[length++] = '\n';
        used += (size_t)length;
        if (buffer.size() - used < LINE_ROOM) _Flush(f, buffer, &used);
    }
    _Flush(f, buffer, &used);
    fprintf(f, "\nELEMENTS %d\n", Mesh.element_count);
    for (const ELEMENT* e = Mesh.element_head; e; e = e->next) {
        char* out = buffer.data() + used;
        int length = _Format_Int(out, e->number);
        length += _Put_Text(out + length, "   ");
        for (int k = 0; k < 3; k++) {
            if (k) out[length++] = ' ';
            length += _Format_Int(out + length, e->node[k]->number);
        }
        length += _Put_Text(out + length, "   ");
        length += _Format_Int(out + length, e->area->id);
        out[length++] = '\n';
        used += (size_t)length;
        if (buffer.size() - used < LINE_ROOM) _Flush(f, buffer, &used);
    }
    _Flush(f, buffer, &used);
    int failed = ferror(f);
    if (fclose(f) != 0 || failed) {
        Mesh_Message("Netzdatei %s kann nicht geschrieben werden!\n", QUBFileNameText(path).c_str());
        return 0;
    }
    return 1;
}

void Number_Net(void)
{
    int k = 1;
    for (NODE* n = Mesh.node_head; n; n = n->next) n->number = k++;
    k = 1;
    for (ELEMENT* e = Mesh.element_head; e; e = e->next) e->number = k++;
}

void Free_Size_Data(void)
{
    for (int i = 0; i < Mesh.area_count; i++) {
        DMATRIX* g = Mesh.area[i].grid;
        if (g) Mesh_Free(g->matrix);
        Mesh_Free(g);
        Mesh.area[i].grid = nullptr;
    }
    for (int i = 0; i < Mesh.line_count; i++) {
        Mesh_Free(Mesh.line[i].size);
        Mesh.line[i].size = nullptr;
    }
}

static void _Free_Edge(EDGE* e)
{
    Mesh_Free(e->line);
    Mesh_Free(e->swit);
    Mesh_Free(e->xpoly);
    Mesh_Free(e->ypoly);
}

static void _Free_Area(AREA* a)
{
    if (a->outer) _Free_Edge(a->outer);
    Mesh_Free(a->outer);
    for (int h = 0; a->hole && h < a->hole_count; h++) _Free_Edge(&a->hole[h]);
    for (int h = 0; a->second && h < a->second_count; h++) _Free_Edge(&a->second[h]);
    Mesh_Free(a->hole);
    Mesh_Free(a->second);
    Mesh_Free(a->in_line);
    Mesh_Free(a->in_point);
}

void Free_Net(void)
{
    Free_Front();
    Free_Size_Data();
    while (Mesh.node_head) Delete_Node(Mesh.node_head);
    while (Mesh.element_head) {
        ELEMENT* e = Mesh.element_head;
        Mesh.element_head = e->next;
        Mesh_Free_Element_Record(e);
    }
    Mesh_Release_Pools();
    for (int i = 0; i < Mesh.line_count; i++) {
        LINE* l = &Mesh.line[i];
        Mesh_Free(l->fixnode);
        if (l->arc) {
            Mesh_Free(l->arc->x);
            Mesh_Free(l->arc->y);
        }
        Mesh_Free(l->arc);
    }
    for (int i = 0; i < Mesh.area_count; i++) _Free_Area(&Mesh.area[i]);
    Mesh_Free(Mesh.point);
    Mesh_Free(Mesh.line);
    Mesh_Free(Mesh.area);
    int debug = Mesh.debug;
    double factor = Mesh.size_factor;
    long limit = Mesh.element_limit;
    Mesh = MESH_STATE();
    Mesh.debug = debug;
    Mesh.size_factor = factor;
    Mesh.element_limit = limit;
}
