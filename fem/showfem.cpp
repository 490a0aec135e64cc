// showfem.cpp - the FEM result view. Module state: the page's settings, the
// range of every column, the relief's column maximum and height factor, the
// class range of the last plot, the last relief rectangle, the value box of
// the mouse tracking and the grid-line and grid-point lists.
// The relief is a central projection: the camera looks from the eye at the
// target (height 0 above the window's centre); D is the eye's distance from
// the target, and a point at depth D + d behind the picture plane through the
// target shrinks by D/(D + d) towards the centre.
#include "fem/showfem.h"

#include "lib/draw_helpers.h"
#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The pointer leaves the picture area above this screen line.
enum { PICTURE_TOP = 100 };
// The value box: 22 pixels below the pointer, 8 pixels from the screen's edges.
enum { BOX_BELOW = 22, BOX_EDGE = 8, BOX_PAD_X = 10, BOX_PAD_Y = 5, BOX_TEXT = 6 };
// The legend stands this far left of the rectangle's right edge.
enum { LEGEND_LEFT = 150 };
// pxBTxt: placed by both fields, left and vertically centred.
enum { TEXT_LEFT_MIDDLE = 0xC2 };

// The smallest class range of a column: an all-zero column keeps classes.
static const double SMALLEST_RANGE = 0.0001;
// A point on a triangle's edge has a weight of nought that rounding may make
// slightly negative: it still counts as inside.
static const double ON_EDGE = -1e-12;
// The utilisation's classes k/31 and the limit beyond which the extra colour
// shows a node above the resistance.
static const double U_LIMIT = 1.01;
// The relief's turn per pixel of the pointer's distance from the centre
// column (0.0005°) and the eye's height per pixel of the pointer's height.
static const double TURN_PER_PIXEL = 8.726646e-6;
static const double EYE_HEIGHT_PER_PIXEL = 0.2;

static ShowFEM_Settings s_settings = {SHOWFEM_FLAT, 0, 1, 0, 0};
static double s_column_min[SHOWFEM_COLUMNS];
static double s_column_max[SHOWFEM_COLUMNS];
static double s_relief_max = 0.0;
static double s_height_factor = 1.0;
static int s_scaled_column = -1;   // the column the height factor was made for
static double s_label_lower = 0.0, s_label_upper = 0.0;
static int s_relief_rect[4] = {0, 0, 0, 0};
static int s_box_shown = 0;
static ShowFEM_Grid_Line* s_lines = nullptr;
static int s_line_count = 0;
static ShowFEM_Grid_Point* s_points = nullptr;
static int s_point_count = 0;

ShowFEM_Settings* ShowFEM_Get_Settings(void)
{
    return &s_settings;
}

// ---------------------------------------------------------------------------
// Colour classes and palettes
// ---------------------------------------------------------------------------

static bool _Signed_Column(int column)
{
    return column == SHOWFEM_EPSILON || column == SHOWFEM_SIGMA_X || column == SHOWFEM_OMEGA;
}

int ShowFEM_Class_Boundaries(int column, double minimum, double maximum, float* boundaries,
                             double* lower, double* upper)
{
    if (column < 0 || column >= SHOWFEM_COLUMNS) return 0;
    double lo = 0.0, hi = 1.0;
    if (column == SHOWFEM_U) {
        for (int k = 1; k < SHOWFEM_CLASSES; k++) boundaries[k - 1] = (float)(k / 31.0);
        boundaries[SHOWFEM_CLASSES - 1] = (float)U_LIMIT;
    } else {
        if (_Signed_Column(column)) {
            hi = std::max({fabs(minimum), fabs(maximum), SMALLEST_RANGE});
            lo = -hi;
        } else if (maximum - minimum < 2 * SMALLEST_RANGE) {
            // No spread: classes of the smallest range about the value, so
            // that every boundary differs and none is a division by nought.
            const double middle = 0.5 * (minimum + maximum);
            lo = middle - SMALLEST_RANGE;
            hi = middle + SMALLEST_RANGE;
        } else {
            lo = minimum;
            hi = maximum;
        }
        const double width = (hi - lo) / SHOWFEM_CLASSES;
        for (int k = 1; k < SHOWFEM_CLASSES; k++) boundaries[k - 1] = (float)(lo + k * width);
    }
    if (lower) *lower = lo;
    if (upper) *upper = hi;
    return column == SHOWFEM_U ? SHOWFEM_CLASSES : SHOWFEM_CLASSES - 1;
}

// A jet channel: 1.5 - |4x - c| clamped to [0, 1], times 255.
static int _Jet(double x, double c)
{
    const double value = std::min(1.0, std::max(0.0, 1.5 - fabs(4 * x - c)));
    return (int)(255 * value);
}

int ShowFEM_Palette_Entry(int palette, int j, int rgb[3])
{
    if (j < 0 || j >= SHOWFEM_CLASSES) return 0;
    if (palette == 0) {
        if (j <= 14) {
            rgb[0] = 255;
            rgb[1] = rgb[2] = 17 * j;
        } else {
            rgb[0] = rgb[1] = (int)(8.5 * (58 - 2 * j));
            rgb[2] = 255;
        }
    } else if (palette == 1) {
        const double x = j / 30.0;
        rgb[0] = _Jet(x, 3);
        rgb[1] = _Jet(x, 2);
        rgb[2] = _Jet(x, 1);
    } else if (palette == 2) {
        rgb[0] = rgb[1] = rgb[2] = (int)(255 * (1 - (j + 1) / 30.0));
    } else {
        return 0;
    }
    return 1;
}

int ShowFEM_Class_Colours(int palette, int column, int rgb[SHOWFEM_MAX_COLOURS][3])
{
    const bool reversed = palette != 2 && !_Signed_Column(column);
    for (int i = 0; i < SHOWFEM_CLASSES; i++)
        if (!ShowFEM_Palette_Entry(palette, reversed ? SHOWFEM_CLASSES - 1 - i : i, rgb[i])) return 0;
    if (column != SHOWFEM_U) return SHOWFEM_CLASSES;
    rgb[SHOWFEM_CLASSES][0] = 255;
    rgb[SHOWFEM_CLASSES][1] = rgb[SHOWFEM_CLASSES][2] = 0;
    return SHOWFEM_MAX_COLOURS;
}

void ShowFEM_Palette_Labels(double* lower, double* upper)
{
    if (lower) *lower = s_label_lower;
    if (upper) *upper = s_label_upper;
}

// ---------------------------------------------------------------------------
// Node values
// ---------------------------------------------------------------------------

void ShowFEM_Set_Node_Value(int node, int column, double value)
{
    ShowNet_View_Net* net = ShowNet_Get_View_Net();
    if (node < 0 || node >= net->node_count || column < 0 || column >= net->values_per_node) return;
    net->nodes[node].values[column] = value;
    if (column >= SHOWFEM_COLUMNS) return;
    if (node == 0) {
        s_column_min[column] = s_column_max[column] = value;
    } else {
        s_column_min[column] = std::min(s_column_min[column], value);
        s_column_max[column] = std::max(s_column_max[column], value);
    }
}

void ShowFEM_Column_Range(int column, double* minimum, double* maximum)
{
    const bool known = column >= 0 && column < SHOWFEM_COLUMNS;
    if (minimum) *minimum = known ? s_column_min[column] : 0.0;
    if (maximum) *maximum = known ? s_column_max[column] : 0.0;
}

// The shown column's value of a node; 0 when the node carries fewer values.
static double _Value(const ShowNet_Node* node)
{
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    const int column = net->shown_column;
    return column >= 0 && column < net->values_per_node ? node->values[column] : 0.0;
}

int ShowFEM_Max_and_Scale(int rescale)
{
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    if (net->node_count <= 0) return 0;
    // The largest magnitude: a column of mostly negative values (compression,
    // a strain of shortening) lifts as far below the plane as a positive one
    // above it, and never by the factor of a small positive maximum.
    s_relief_max = 0.0;
    for (int i = 0; i < net->node_count; i++) s_relief_max = std::max(s_relief_max, std::fabs(_Value(&net->nodes[i])));
    // A factor made for another column (a strain in per mille against a
    // stress in N/mm²) would lift the relief out of its picture: a new column
    // is scaled anew, the factor the user set with the mouse stays for its own.
    if ((rescale || net->shown_column != s_scaled_column) && s_relief_max != 0.0) {
        const double share = net->shown_column == SHOWFEM_EPSILON ? 0.08 : 0.05;
        s_height_factor = share * ShowFEM_Get_Camera()->L / s_relief_max;
        s_scaled_column = net->shown_column;
    }
    return 1;
}

int ShowFEM_Rescale(void)
{
    return ShowFEM_Max_and_Scale(1);
}

double ShowFEM_Column_Maximum(void)
{
    return s_relief_max;
}

double ShowFEM_Height_Factor(void)
{
    return s_height_factor;
}

void ShowFEM_Set_Height_Factor(double factor)
{
    s_height_factor = factor;
}

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

static bool _Complete(const ShowNet_Triangle* t)
{
    return t && t->corners[0] && t->corners[1] && t->corners[2];
}

int ShowFEM_Triangle_Box(const ShowNet_Triangle* t, double* y_min, double* y_max, double* z_min,
                         double* z_max)
{
    if (!_Complete(t)) return 0;
    const ShowNet_Node *a = t->corners[0], *b = t->corners[1], *c = t->corners[2];
    *y_min = std::min({a->y, b->y, c->y});
    *y_max = std::max({a->y, b->y, c->y});
    *z_min = std::min({a->z, b->z, c->z});
    *z_max = std::max({a->z, b->z, c->z});
    return 1;
}

// Barycentric weights as ratios of signed areas: w_k = area of the triangle
// with corner k replaced by the point over the triangle's area.
int ShowFEM_Barycentric(const ShowNet_Triangle* t, double y, double z, double w[3])
{
    if (!_Complete(t)) return 0;
    const ShowNet_Node *a = t->corners[0], *b = t->corners[1], *c = t->corners[2];
    const double area = (b->y - a->y) * (c->z - a->z) - (c->y - a->y) * (b->z - a->z);
    if (area == 0.0) return 0;
    w[0] = ((b->y - y) * (c->z - z) - (c->y - y) * (b->z - z)) / area;
    w[1] = ((c->y - y) * (a->z - z) - (a->y - y) * (c->z - z)) / area;
    w[2] = 1.0 - w[0] - w[1];
    return 1;
}

// The weights of the point when the triangle contains it (edges included).
static bool _Inside(const ShowNet_Triangle* t, double y, double z, double w[3])
{
    return ShowFEM_Barycentric(t, y, z, w) && w[0] >= ON_EDGE && w[1] >= ON_EDGE && w[2] >= ON_EDGE;
}

int ShowFEM_Nearest_Node(double y, double z)
{
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    int nearest = -1;
    double best = 0.0;
    for (int i = 0; i < net->node_count; i++) {
        const double d = hypot(net->nodes[i].y - y, net->nodes[i].z - z);
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

int ShowFEM_Value_At(double y, double z, double* value)
{
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    const int nearest = ShowFEM_Nearest_Node(y, z);
    if (nearest < 0) return 0;
    const ShowNet_Node* node = &net->nodes[nearest];
    for (int i = 0; i < net->triangle_count; i++) {
        const ShowNet_Triangle* t = &net->triangles[i];
        if (t->corners[0] != node && t->corners[1] != node && t->corners[2] != node) continue;
        double w[3];
        if (!_Inside(t, y, z, w)) continue;
        *value = w[0] * _Value(t->corners[0]) + w[1] * _Value(t->corners[1]) +
                 w[2] * _Value(t->corners[2]);
        return 1;
    }
    return 0;
}

void ShowFEM_Project(const ShowFEM_Camera* c, double h, double y, double z, double* u, double* v)
{
    const double da = c->a_e - c->a_c, db = c->b_e - c->b_c;
    double V = hypot(da, db);
    if (V == 0.0) V = 0.0001;
    const double S = da / V, W = db / V;
    const double D = hypot(V, c->h_e);
    const double X = V / D, Y = -c->h_e / D;
    const double a = z - c->a_c, b = y - c->b_c;
    const double t = D / (D + h * Y - X * (a * S + b * W));
    *u = t * (b * S - a * W);
    *v = -t * (Y * (a * S + b * W) + h * X);
}

void ShowFEM_Turn_Eye(ShowFEM_Camera* c, double phi)
{
    const double ea = c->a_e - c->a_c, eb = c->b_e - c->b_c;
    c->a_e = c->a_c + ea * cos(phi) + eb * sin(phi);
    c->b_e = c->b_c + eb * cos(phi) - ea * sin(phi);
}

void ShowFEM_Value_Box(int px, int py, int text_width, int font_height, int screen_width,
                       int screen_height, int box[4])
{
    const int width = text_width + BOX_PAD_X, height = font_height + BOX_PAD_Y;
    int x = std::min(px, screen_width - BOX_EDGE - width);
    int y = std::min(py + BOX_BELOW, screen_height - BOX_EDGE - height);
    // A screen narrower or lower than the box and its margin: the box starts
    // at the left or top edge, where its text begins.
    x = std::max(x, 0);
    y = std::max(y, 0);
    box[0] = x;
    box[1] = y;
    box[2] = x + width - 1;
    box[3] = y + height - 1;
}

// ---------------------------------------------------------------------------
// Grid lines and grid points
// ---------------------------------------------------------------------------

void ShowFEM_Free_Grid(void)
{
    while (s_lines) {
        ShowFEM_Grid_Line* next = s_lines->next;
        Mem_Free(__FILE__, __LINE__, "null", s_lines);
        s_lines = next;
    }
    while (s_points) {
        ShowFEM_Grid_Point* next = s_points->next;
        Mem_Free(__FILE__, __LINE__, "null", s_points);
        s_points = next;
    }
    s_line_count = s_point_count = 0;
}

const ShowFEM_Grid_Line* ShowFEM_Grid_Lines(int* count)
{
    if (count) *count = s_line_count;
    return s_lines;
}

const ShowFEM_Grid_Point* ShowFEM_Grid_Points(int* count)
{
    if (count) *count = s_point_count;
    return s_points;
}

// The grid step and origin of the window: 0.01·(y range + z range) from the
// lower corner; 0 when the window has no extent.
static double _Grid_Step(double* y0, double* z0)
{
    const ShowNet_Window& w = ShowNet_Get_View_Net()->window;
    *y0 = w.y_min;
    *z0 = w.z_min;
    return 0.01 * ((w.y_max - w.y_min) + (w.z_max - w.z_min));
}

// The coordinate of a node along the axis (0: y, 1: z).
static double _Along(const ShowNet_Node* n, int axis)
{
    return axis == 0 ? n->y : n->z;
}

// The segment where the line "axis coordinate = c" crosses the triangle: an
// edge counts as crossed when c lies in [lower end, upper end), so a line
// through a corner crosses exactly two edges. Added to the list front.
static void _Add_Crossing(ShowNet_Triangle* t, int axis, double c)
{
    ShowFEM_Line_End ends[2];
    int found = 0;
    for (int k = 0; k < 3 && found < 2; k++) {
        ShowNet_Node* a = t->corners[k];
        ShowNet_Node* b = t->corners[(k + 1) % 3];
        const double ca = _Along(a, axis), cb = _Along(b, axis);
        if (c < std::min(ca, cb) || c >= std::max(ca, cb)) continue;
        const double s = (c - ca) / (cb - ca);
        ends[found++] = {(float)(a->y + s * (b->y - a->y)), (float)(a->z + s * (b->z - a->z)), a, b,
                         (float)s};
    }
    if (found < 2) return;
    ShowFEM_Grid_Line* line =
        (ShowFEM_Grid_Line*)Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ShowFEM_Grid_Line));
    if (!line) Memory_Shortage_Abort();
    line->end[0] = ends[0];
    line->end[1] = ends[1];
    line->next = s_lines;
    s_lines = line;
    s_line_count++;
}

void ShowFEM_Build_Isolines(void)
{
    ShowFEM_Free_Grid();
    ShowNet_View_Net* net = ShowNet_Get_View_Net();
    double origin[2];
    const double h = _Grid_Step(&origin[0], &origin[1]);
    if (h <= 0.0) return;
    for (int i = 0; i < net->triangle_count; i++) {
        ShowNet_Triangle* t = &net->triangles[i];
        double lo[2], hi[2];
        if (!ShowFEM_Triangle_Box(t, &lo[0], &hi[0], &lo[1], &hi[1])) continue;
        for (int axis = 0; axis < 2; axis++)
            for (long k = (long)floor((lo[axis] - origin[axis]) / h) + 1;; k++) {
                const double c = origin[axis] + k * h;
                if (c >= hi[axis]) break;
                _Add_Crossing(t, axis, c);
            }
    }
    ShowFEM_Build_Grid_Points();
}

int ShowFEM_Add_Grid_Point(ShowNet_Triangle* t, double y, double z)
{
    double w[3];
    if (!_Inside(t, y, z, w)) return 0;
    ShowFEM_Grid_Point* p =
        (ShowFEM_Grid_Point*)Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(ShowFEM_Grid_Point));
    if (!p) Memory_Shortage_Abort();
    p->y = (float)y;
    p->z = (float)z;
    p->triangle = t;
    for (int k = 0; k < 3; k++) p->w[k] = w[k];
    p->next = s_points;
    s_points = p;
    s_point_count++;
    return 1;
}

void ShowFEM_Build_Grid_Points(void)
{
    while (s_points) {
        ShowFEM_Grid_Point* next = s_points->next;
        Mem_Free(__FILE__, __LINE__, "null", s_points);
        s_points = next;
    }
    s_point_count = 0;
    ShowNet_View_Net* net = ShowNet_Get_View_Net();
    double y0, z0;
    const double h = _Grid_Step(&y0, &z0);
    if (h <= 0.0) return;
    for (int i = 0; i < net->triangle_count; i++) {
        ShowNet_Triangle* t = &net->triangles[i];
        double y_min, y_max, z_min, z_max;
        if (!ShowFEM_Triangle_Box(t, &y_min, &y_max, &z_min, &z_max)) continue;
        for (long a = (long)ceil((y_min - y0) / h); y0 + a * h <= y_max; a++)
            for (long b = (long)ceil((z_min - z0) / h); z0 + b * h <= z_max; b++)
                ShowFEM_Add_Grid_Point(t, y0 + a * h, z0 + b * h);
    }
}

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

struct Legend_Texts {
    const char* title;
    const char* minimum;   // null: only the maximum, at the minimum's line
    const char* maximum;
};

// The legend of every column (code page 850: in the raster font 0xBE shows
// ε, 0x89 ‰, 0xCC σ, 0xD6 τ, 0xD0 ω and 0xFD the superscript two).
static const Legend_Texts LEGENDS[SHOWFEM_COLUMNS] = {
    {"Querschnittsdehnungen", "¥,min = %.3lf ë", "¥,max = %.3lf ë"},
    {"Normalspannungen", "╠x,min = %.1lf N/mm²", "╠x,max = %.1lf N/mm²"},
    {"Schubspannungen", "Í,min = %.1lf N/mm²", "Í,max = %.1lf N/mm²"},
    {"Vergleichsspannungen", "╠v,min = %.1lf N/mm²", "╠v,max = %.1lf N/mm²"},
    {"Ausnutzung", nullptr, "U,max = %.3lf"},
    {"Verwölbung", "ð,min = %.2lf mm²", "ð,max = %.2lf mm²"},
};

// The legend of the column; a title given replaces the column's own.
static void _Draw_Legend(int x1, int y1, int column, const char* title)
{
    if (column < 0 || column >= SHOWFEM_COLUMNS) return;
    Legend_Texts legend = LEGENDS[column];
    if (title) legend.title = title;
    const int x = x1 - LEGEND_LEFT;
    char text[128];
    Pop_RFont(QUB_FONT_NORMAL);
    if (s_settings.plastic && column != SHOWFEM_U) {
        pxFgc(Nearest_RGB_Color(255, 0, 0));
        pxText(x, y1 - 70, "Grenzzustand", -1);
    }
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxText(x, y1 - 50, legend.title, -1);
    if (legend.minimum) {
        snprintf(text, sizeof text, legend.minimum, s_column_min[column]);
        pxText(x, y1 - 30, text, -1);
        snprintf(text, sizeof text, legend.maximum, s_column_max[column]);
        pxText(x, y1 - 10, text, -1);
    } else {
        snprintf(text, sizeof text, legend.maximum, s_column_max[column]);
        pxText(x, y1 - 30, text, -1);
    }
    Push_RFont();
}

void ShowFEM_Draw_Colour_Plot(int x0, int y0, int x1, int y1)
{
    ShowNet_View_Net* net = ShowNet_Get_View_Net();
    const int column = net->shown_column;
    ShowNet_Fit_Window(&net->window, x0, y0, x1, y1);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    ShowNet_Frame_And_Clip(x0, y0, x1, y1);
    float boundaries[SHOWFEM_CLASSES];
    double lower = 0.0, upper = 0.0, minimum = 0.0, maximum = 0.0;
    ShowFEM_Column_Range(column, &minimum, &maximum);
    const int boundary_count =
        ShowFEM_Class_Boundaries(column, minimum, maximum, boundaries, &lower, &upper);
    int rgb[SHOWFEM_MAX_COLOURS][3];
    const int colour_count = ShowFEM_Class_Colours(s_settings.palette, column, rgb);
    if (boundary_count > 0 && colour_count == boundary_count + 1) {
        int colours[SHOWFEM_MAX_COLOURS];
        for (int i = 0; i < colour_count; i++) colours[i] = Nearest_RGB_Color(rgb[i][0], rgb[i][1], rgb[i][2]);
        pxSCnt4(0, boundary_count, boundaries, colour_count, colours, 0);
        const int edge = Nearest_RGB_Color(110, 150, 110);
        for (int i = 0; i < net->triangle_count; i++) {
            const ShowNet_Triangle& t = net->triangles[i];
            if (!_Complete(&t)) continue;
            int xs[3], ys[3];
            float values[3];
            for (int k = 0; k < 3; k++) {
                xs[k] = ShowNet_Screen_X(t.corners[k]->y, t.corners[k]->z);
                ys[k] = ShowNet_Screen_Y(t.corners[k]->y, t.corners[k]->z);
                values[k] = (float)_Value(t.corners[k]);
            }
            pxCnt3(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], values[0], values[1], values[2]);
            if (!s_settings.grid) continue;
            pxFgc(edge);
            for (int k = 0; k < 3; k++) pxLine(xs[k], ys[k], xs[(k + 1) % 3], ys[(k + 1) % 3]);
        }
    }
    pxView(vx0, vy0, vx1, vy1);
    s_label_lower = column == SHOWFEM_U ? 0.0 : lower;
    s_label_upper = column == SHOWFEM_U ? 1.0 : upper;
    _Draw_Legend(x1, y1, column, nullptr);
    pxFlsh();
}

// The relief's height of a node's value.
static double _Height(const ShowNet_Node* n)
{
    return _Value(n) * s_height_factor;
}

// Projects and maps to the screen (the transform fitted to the (u, v) box).
static void _Relief_Point(double h, double y, double z, int* X, int* Y)
{
    double u, v;
    ShowFEM_Project(ShowFEM_Get_Camera(), h, y, z, &u, &v);
    *X = ShowNet_Screen_X(u, v);
    *Y = ShowNet_Screen_Y(u, v);
}

static void _Relief_Line(double h1, double y1, double z1, double h2, double y2, double z2)
{
    int xa, ya, xb, yb;
    _Relief_Point(h1, y1, z1, &xa, &ya);
    _Relief_Point(h2, y2, z2, &xb, &yb);
    pxLine(xa, ya, xb, yb);
}

// The height at a grid line's end, interpolated along its triangle edge.
static double _End_Height(const ShowFEM_Line_End& e)
{
    return ((1 - e.t) * _Value(e.a) + e.t * _Value(e.b)) * s_height_factor;
}

// Fits the projected net (height 0) into the rectangle with a margin of
// 0.05·L on every side of the (u, v) ranges.
static void _Fit_Relief(int x0, int y0, int x1, int y1)
{
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    ShowNet_Window box = {0, 0, 0, 0};
    for (int i = 0; i < net->node_count; i++) {
        double u, v;
        ShowFEM_Project(ShowFEM_Get_Camera(), 0.0, net->nodes[i].y, net->nodes[i].z, &u, &v);
        if (i == 0) box = {u, u, v, v};
        box = {std::min(box.y_min, u), std::max(box.y_max, u), std::min(box.z_min, v), std::max(box.z_max, v)};
    }
    const double margin = 0.05 * ShowFEM_Get_Camera()->L;
    box = {box.y_min - margin, box.y_max + margin, box.z_min - margin, box.z_max + margin};
    ShowNet_Fit_Window(&box, x0, y0, x1, y1);
}

// The net displaced in its plane: every node moved by its first two values
// (y, z) times 0.0625·L/column maximum, drawn at height 0.
static void _Draw_Displaced_Net(void)
{
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    if (net->values_per_node < 2) return;
    const double f = s_relief_max != 0.0 ? 0.0625 * ShowFEM_Get_Camera()->L / s_relief_max : 0.0;
    for (int i = 0; i < net->triangle_count; i++) {
        const ShowNet_Triangle& t = net->triangles[i];
        if (!_Complete(&t)) continue;
        for (int k = 0; k < 3; k++) {
            const ShowNet_Node *a = t.corners[k], *b = t.corners[(k + 1) % 3];
            _Relief_Line(0.0, a->y + f * a->values[0], a->z + f * a->values[1], 0.0,
                         b->y + f * b->values[0], b->z + f * b->values[1]);
        }
    }
}

void ShowFEM_Draw_Relief(int x0, int y0, int x1, int y1)
{
    if (x1 > x0 && y1 > y0) {
        s_relief_rect[0] = x0;
        s_relief_rect[1] = y0;
        s_relief_rect[2] = x1;
        s_relief_rect[3] = y1;
    }
    x0 = s_relief_rect[0];
    y0 = s_relief_rect[1];
    x1 = s_relief_rect[2];
    y1 = s_relief_rect[3];
    if (x1 <= x0 || y1 <= y0) return;
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    _Fit_Relief(x0, y0, x1, y1);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    ShowNet_Frame_And_Clip(x0, y0, x1, y1);
    // The flat net at height 0 with its grid lines, then the lifted net.
    pxFgc(Nearest_RGB_Color(145, 158, 145));
    for (int i = 0; i < net->triangle_count; i++) {
        const ShowNet_Triangle& t = net->triangles[i];
        if (!_Complete(&t)) continue;
        for (int k = 0; k < 3; k++) {
            const ShowNet_Node *a = t.corners[k], *b = t.corners[(k + 1) % 3];
            _Relief_Line(0.0, a->y, a->z, 0.0, b->y, b->z);
        }
    }
    pxFgc(Nearest_RGB_Color(195, 208, 195));
    for (const ShowFEM_Grid_Line* g = s_lines; g; g = g->next)
        _Relief_Line(0.0, g->end[0].y, g->end[0].z, 0.0, g->end[1].y, g->end[1].z);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    if (s_settings.relief_kind == 1) {
        _Draw_Displaced_Net();
        pxView(vx0, vy0, vx1, vy1);
        _Draw_Legend(x1, y1, SHOWFEM_EPSILON, "Querschnittsdehnung");
        pxFlsh();
        return;
    }
    for (int i = 0; i < net->triangle_count; i++) {
        const ShowNet_Triangle& t = net->triangles[i];
        if (!_Complete(&t)) continue;
        for (int k = 0; k < 3; k++) {
            const ShowNet_Node *a = t.corners[k], *b = t.corners[(k + 1) % 3];
            _Relief_Line(_Height(a), a->y, a->z, _Height(b), b->y, b->z);
        }
    }
    for (const ShowFEM_Grid_Line* g = s_lines; g; g = g->next)
        _Relief_Line(_End_Height(g->end[0]), g->end[0].y, g->end[0].z, _End_Height(g->end[1]),
                     g->end[1].y, g->end[1].z);
    pxView(vx0, vy0, vx1, vy1);
    _Draw_Legend(x1, y1, net->shown_column, nullptr);
    pxFlsh();
}

void ShowFEM_Paint(int x0, int y0, int x1, int y1)
{
    ShowFEM_Max_and_Scale(0);
    if (s_settings.display_mode == SHOWFEM_RELIEF)
        ShowFEM_Draw_Relief(x0, y0, x1, y1);
    else
        ShowFEM_Draw_Colour_Plot(x0, y0, x1, y1);
}

// ---------------------------------------------------------------------------
// The mouse
// ---------------------------------------------------------------------------

static void _Remove_Value_Box(void)
{
    if (!s_box_shown) return;
    Restore_Screen_Rectangle();
    s_box_shown = 0;
}

// The value box at the pointer: the screen below it is kept first.
static void _Show_Value_Box(double value)
{
    char text[64];
    snprintf(text, sizeof text, "%.3f", value);
    Pop_RFont(QUB_FONT_NORMAL);
    int box[4];
    ShowFEM_Value_Box(M_XPOS, M_YPOS, Text_Pixel_Width(text), RFONT_HEIGHT, NPIXEL_X, NPIXEL_Y, box);
    Save_Screen_Rectangle(box[0], box[1], box[2], box[3]);
    s_box_shown = 1;
    pxFgc(Nearest_RGB_Color(255, 244, 217));
    pxRect(box[0], box[1], box[2], box[3]);
    pxFgc(Nearest_RGB_Color(117, 82, 0));
    pxLine(box[0], box[1], box[2], box[1]);
    pxLine(box[2], box[1], box[2], box[3]);
    pxLine(box[2], box[3], box[0], box[3]);
    pxLine(box[0], box[3], box[0], box[1]);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxBTxt(box[0] + BOX_TEXT, box[1], box[2], box[3], text, -1, TEXT_LEFT_MIDDLE);
    Push_RFont();
}

void ShowFEM_Track_Mouse(void)
{
    int x = M_XPOS, y = M_YPOS;
    while (Get_Mouse_Event() != 0 && M_YPOS >= PICTURE_TOP) {
        if (M_XPOS == x && M_YPOS == y) continue;
        x = M_XPOS;
        y = M_YPOS;
        _Remove_Value_Box();
        double value;
        if (ShowFEM_Value_At(ShowNet_World_Y(x, y), ShowNet_World_Z(x, y), &value)) _Show_Value_Box(value);
        pxFlsh();
    }
    _Remove_Value_Box();
    pxFlsh();
}

void ShowFEM_Rotate_Scale(void)
{
    while (Get_Mouse_Event() != 0) {
        const int mask = getkeymask();
        if (mask == 2) {
            ShowFEM_Camera camera = *ShowFEM_Get_Camera();
            ShowFEM_Turn_Eye(&camera, (M_XPOS - NPIXEL_X / 2) * TURN_PER_PIXEL);
            camera.h_e = (M_YPOS - NPIXEL_Y / 2) * EYE_HEIGHT_PER_PIXEL;
            ShowFEM_Set_Camera(&camera);
        } else if (mask == 1) {
            if (s_relief_max != 0.0)
                s_height_factor = 0.0002 * ShowFEM_Get_Camera()->L * M_YPOS / s_relief_max;
        } else {
            return;
        }
        ShowFEM_Draw_Relief(0, 0, 0, 0);
    }
}
