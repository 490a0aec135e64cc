// winpoly.cpp - imported sections in the window.
// The point collection numbers the solids -1, -2, ... and the holes 1, 2, ...
// in the order the import wrote them: a solid starts where the id falls below
// the current one, a hole where it rises above it; points of any other id are
// not part of the walk. Holes are filled in the background after all solids,
// so that they cut the solids open and keep their black edge.
#include "pictures/winpoly.h"

#include "lib/ctools_num.h"
#include "pictures/polysection.h"
#include "pictures/scrcolor.h"
#include "pictures/screenxf.h"
#include "pictures/twmodel.h"
#include "pictures/winprim.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"
#include "profile/profsection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

static const double DEG_TO_RAD = 0.017453292519943295;
static const double SMALLEST_SCALE = 0.001;
static const double SMALLEST_EXTENT = 1.0;      // mm
static const double SMALLEST_ANGLE = 0.001;     // rad: principal axes drawn beyond it
static const double SHEAR_CENTRE_APART = 0.1;   // mm
static const int    MARGIN = 10;
static const int    ARROW = 30;                 // px
static const double MODEL_UNITS = 10.0;         // mm per cm of the thin-walled model
static const unsigned char DOT_MASK[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
// The window font's letters of the principal axes.
static const char AXIS_1[] = "┴";
static const char AXIS_2[] = "Ë";

static double s_u[POLYGON_SECTION_MAX_POINTS], s_w[POLYGON_SECTION_MAX_POINTS];
static int    s_id[POLYGON_SECTION_MAX_POINTS];
static int    s_px[POLYGON_SECTION_MAX_POINTS], s_py[POLYGON_SECTION_MAX_POINTS];

struct Picture_Frame {
    int    ox, oy;
    double s;
};

static void _Pixel(const Picture_Frame& f, int i, int* x, int* y)
{
    *x = f.ox + Round_To_Int(f.s * s_u[i]);
    *y = f.oy + Round_To_Int(f.s * s_w[i]);
}

// Walks the points: holes (sign 1) or solids (sign -1), each run drawn.
static void _Walk_Polygons(const Picture_Frame& f, int n, int sign, int fill, int line)
{
    int current = 0, count = 0;
    for (int i = 0; i < n; i++) {
        const int id = s_id[i];
        if (sign * id > sign * current) {
            if (count > 0) Draw_Filled_Polygon(count, s_px, s_py, fill, 1, line);
            count = 0;
            current = id;
        } else if (id != current || sign * id <= 0) {
            continue;
        }
        _Pixel(f, i, &s_px[count], &s_py[count]);
        count++;
    }
    if (count > 0) Draw_Filled_Polygon(count, s_px, s_py, fill, 1, line);
}

static void _Axes_And_Marks(const Picture_Frame& f, const Profile_Record* p)
{
    const double phi = p->alpha * DEG_TO_RAD;
    const int sx = f.ox - Round_To_Int(f.s * p->y_s), sy = f.oy + Round_To_Int(f.s * p->z_s);
    pxFgc(Screen_Colors.colour[SCREEN_AXES]);
    if (std::fabs(phi) < SMALLEST_ANGLE) {
        Draw_Axis_Arrow(sx, sy, ARROW, "y", 0);
        Draw_Axis_Arrow(sx, sy, ARROW, "z", PI / 2);
    } else {
        Draw_Axis_Arrow(sx, sy, ARROW, AXIS_1, phi);
        Draw_Axis_Arrow(sx, sy, ARROW, AXIS_2, phi + PI / 2);
    }
    pxText(sx + 4, sy, "S", 1);
    if (std::fabs(p->y_M) > SHEAR_CENTRE_APART || std::fabs(p->z_M) > SHEAR_CENTRE_APART) {
        const int mx = (int)(sx - f.s * p->y_M), my = (int)(sy + f.s * p->z_M);
        pxText(mx + 4, my, "M", 1);
        pxMask(mx - 2, my - 2, mx + 2, my + 2, DOT_MASK, 1);
    }
}

static void _Polygon_Form(int x0, int y0, int x1, int y1, double scale, const Profile_Record* p)
{
    const int background = Screen_Colors.colour[SCREEN_BACKGROUND];
    const int n = Get_Polygon_Section_Points(p, s_u, s_w, s_id, nullptr);
    Picture_Frame f = {x0, y0, scale};
    if (scale < SMALLEST_SCALE) {
        if (n <= 0) return;
        const double U = std::max(0.0, *std::max_element(s_u, s_u + n));
        const double W = std::max(0.0, *std::max_element(s_w, s_w + n));
        if (U < SMALLEST_EXTENT || W < SMALLEST_EXTENT) return;
        f.ox = x0 + MARGIN;
        f.oy = y0 + MARGIN;
        const double sx = (x1 - x0 - 2 * MARGIN) / U, sz = (y1 - y0 - 2 * MARGIN) / W;
        if (sz > sx) {
            f.s = sx;
            y1 = y0 + Round_To_Int(W * f.s) + 2 * MARGIN;
        } else {
            f.s = sz;
            x1 = x0 + Round_To_Int(U * f.s) + 2 * MARGIN;
        }
        pxFgc(background);
        pxRect(x0, y0, x1, y1);
    }
    if (n > 0) {
        const int black = Screen_Colors.colour[SCREEN_BLACK];
        _Walk_Polygons(f, n, -1, Screen_Colors.colour[SCREEN_SECTION_FILL], black);
        _Walk_Polygons(f, n, 1, background, black);
    }
    _Axes_And_Marks(f, p);
}

static int _Line_Form(int x0, int y0, double scale, Profile_Record* p)
{
    // The model keeps the coordinates of the section as imported (cm); the
    // record's nodes were moved by the shifts (mm), so that the corner of
    // the largest y and the smallest z lands on the box's corner.
    Profile_Description* d = Profile_Build_Section(p, 0, 0);
    Set_Screen_Transform(x0 + Round_To_Int(scale * p->shift_y), y0 - Round_To_Int(scale * p->shift_z),
                         MODEL_UNITS * scale);
    return Draw_Thin_Walled_Model(d, 0.0, 10.0, World_To_Screen, Screen_To_World);
}

int Draw_Polygon_Section(int x0, int y0, int x1, int y1, double scale, Profile_Record* p)
{
    int keep;
    pxQFgc(&keep);
    pxFgc(Screen_Colors.colour[SCREEN_BACKGROUND]);
    pxRect(x0, y0, x1, y1);
    int result = 0;
    if (p && p->kind == PROFILE_IMPORTED && p->node_count > 0 && p->nodes) {
        std::memset(s_u, 0, sizeof s_u);
        std::memset(s_w, 0, sizeof s_w);
        std::memset(s_id, 0, sizeof s_id);
        if (p->import_kind != 0 && p->line_count == 0) _Polygon_Form(x0, y0, x1, y1, scale, p);
        else if (p->import_kind == 0 && p->line_count > 0) result = _Line_Form(x0, y0, scale, p);
    }
    pxFgc(keep);
    return result;
}
