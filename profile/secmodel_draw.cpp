// secmodel_draw.cpp - print-list records and window drawing of section models.
// The plot and screen styles and the transform of the last window drawing are
// module state for the run. With the ruler switched on, the window drawing
// puts the platform's ruler around the picture: its strips lie in the 20
// pixels left of and above the box, and its ticks follow the drawing's
// transform (model cm), which the ruler reads back through the callbacks.
#include "profile/secmodel_draw.h"
#include "lib/ctools_num.h"

#include "platform/qeltwin.h"
#include "profile/profdata.h"
#include "profile/proftable.h"

#include <cmath>
#include <vector>

static const int    ROUND_POINTS = 60;
static const double NODE_ROUNDING = 1e-9;   // cm

struct Plot_Style {
    int fill_r, fill_g, fill_b;
    int out_r, out_g, out_b;
    int pen;
    int filling;
};

struct Screen_Style {
    int fill, outline;   // GUI colour values; SECTION_STYLE_INITIAL until chosen
    int ruler;           // non-zero: a ruler around the picture
    int ruler_band, ruler_marks;
};

struct Model_Screen_Transform {
    double x0, y0;
    double y_max, z_min;
    double scale;   // pixels per cm
};

static Plot_Style       s_plot = {79, 133, 162, 0, 0, 0, 2, 0};
static Screen_Style     s_screen = {SECTION_STYLE_INITIAL, SECTION_STYLE_INITIAL, 1, SECTION_STYLE_INITIAL,
                                    SECTION_STYLE_INITIAL};
static const int RULER_MARGIN = 20;        // pixels between the ruler's frame and the box
static const int RULER_STRIP = 17;         // width of its strips, pixels
static const int RULER_ZERO_COLOUR = 4;    // the tick of the model's origin
static Model_Screen_Transform s_transform = {0, 0, 0, 0, 1};

// An outline point on a node of the line where other plates join. The engine
// computes the point from its outline segment, so it meets the node up to
// the rounding of that arithmetic.
static bool _Joint_Point(const Section_Model* model, const Section_Model_Line* line, double y, double z)
{
    for (int end : {line->a, line->b}) {
        const Section_Model_Node* node = model->nodes[end];
        if (node->use_count > 1 && fabs(node->y - y) <= NODE_ROUNDING && fabs(node->z - z) <= NODE_ROUNDING)
            return true;
    }
    return false;
}

// ---- print list ------------------------------------------------------------------

void Section_Model_Set_Plot_Style(int fill_r, int fill_g, int fill_b, int out_r, int out_g,
                                  int out_b, int pen, int filling)
{
    s_plot = {fill_r, fill_g, fill_b, out_r, out_g, out_b, pen, filling};
}

void Section_Model_Plot(FILE* file, Section_Model* model, double x0, double y0, double x1, double y1)
{
    if (!file || !model || x1 - x0 <= 0.0 || y1 - y0 <= 0.0) return;
    Section_Model_Outlines(model);
    double width = model->y_max - model->y_min, height = model->z_max - model->z_min;
    if (width <= 0.0 || height <= 0.0) return;
    double s = fmin((x1 - x0) / width, (y1 - y0) / height);
    auto X = [&](double y) { return x0 + s * (model->y_max - y); };
    auto Y = [&](double z) { return y0 + s * (model->z_max - z); };
    fprintf(file, "  4 %d\n 20 %d\n", s_plot.pen, s_plot.filling);
    for (int i = 0; i < model->line_count; ++i) {
        const Section_Model_Line* line = model->lines[i];
        int n = line->outline_count;
        if (n < 2) continue;
        const double* py = line->outline_y;
        const double* pz = line->outline_z;
        fprintf(file, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n 18 %d\n", s_plot.fill_r, s_plot.fill_g,
                s_plot.fill_b, n);
        for (int k = 0; k < n; ++k) fprintf(file, " %f %f\n", X(py[k]), Y(pz[k]));
        fprintf(file, " 61\n 50 %d %d %d\n 60\n", s_plot.out_r, s_plot.out_g, s_plot.out_b);
        for (int k = 0; k < n; ++k) {
            int j = (k + 1) % n;
            if (_Joint_Point(model, line, py[k], pz[k]) || _Joint_Point(model, line, py[j], pz[j])) continue;
            fprintf(file, "1 %f %f\n %f %f\n", X(py[k]), Y(pz[k]), X(py[j]), Y(pz[j]));
        }
    }
}

// The polygon of a round bar or a flat with its reference point (H across, W
// down) and extents; false for other letters or an extent that is not positive.
struct Bar_Polygon {
    std::vector<double> y, z;
    double H, W, extent_y, extent_z;
};

static bool _Bar_Polygon(const ProfilData_Entry* entry, Bar_Polygon* bar)
{
    if (!entry) return false;
    const float* V = entry->values;
    if (entry->shape == 'O') {
        double d = V[PV_H];
        for (int i = 0; i < ROUND_POINTS; ++i) {
            bar->y.push_back(d / 2 * cos(i * 2.0 * PI / ROUND_POINTS));
            bar->z.push_back(d / 2 * sin(i * 2.0 * PI / ROUND_POINTS));
        }
        bar->H = bar->W = d / 2;
        bar->extent_y = bar->extent_z = d;
    } else if (entry->shape == 'F') {
        bar->y = {0, 0, V[PV_B], V[PV_B]};
        bar->z = {0, V[PV_H], V[PV_H], 0};
        bar->H = V[PV_B];
        bar->W = V[PV_H];
        bar->extent_y = V[PV_B];
        bar->extent_z = V[PV_H];
    } else {
        return false;
    }
    return bar->extent_y > 0.0 && bar->extent_z > 0.0;
}

void Plot_Round_Or_Flat(FILE* file, const ProfilData_Entry* entry, double x0, double y0, double x1,
                        double y1)
{
    Bar_Polygon bar;
    if (!file || !_Bar_Polygon(entry, &bar)) return;
    double s = fmin((x1 - x0) / bar.extent_y, (y1 - y0) / bar.extent_z);
    int n = (int)bar.y.size();
    auto X = [&](int k) { return x0 + s * (bar.H - bar.y[k]); };
    auto Y = [&](int k) { return y0 + s * (bar.W - bar.z[k]); };
    fprintf(file, " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 %d\n", n);
    for (int k = 0; k < n; ++k) fprintf(file, " %f %f\n", X(k), Y(k));
    fprintf(file, " 61\n 50 0 0 0\n 60\n");
    for (int k = 0; k < n; ++k) fprintf(file, "1 %f %f\n %f %f\n", X(k), Y(k), X((k + 1) % n), Y((k + 1) % n));
}

void Plot_Profile_By_Name(FILE* file, const char* name, double x0, double y0, double x1, double y1)
{
    const ProfilData_Entry* entry = Profil_Catalogue_Entry(name, nullptr, nullptr, 0);
    if (!file || !entry) return;
    if (entry->shape == 'O') {
        Plot_Round_Or_Flat(file, entry, x0, y0, x1, y1);
        return;
    }
    Section_Model* model = Section_Model_from_ProfilData(entry);
    Section_Model_Plot(file, model, x0, y0, x1, y1);
    Section_Model_Free(model);
}

// ---- window ------------------------------------------------------------------------

static int _Chosen(int value, int initial)
{
    return value == SECTION_STYLE_INITIAL ? initial : value;
}

void Section_Model_Set_Screen_Style(int fill, int outline, int ruler, int ruler_colour_1,
                                    int ruler_colour_2)
{
    s_screen = {fill, outline, ruler, ruler_colour_1, ruler_colour_2};
}

// The ruler around the picture just transformed: its frame reaches from 20
// pixels left of and above the box to 20 pixels beyond the model's extent.
static void _Draw_Ruler(const Section_Model* model, int x0, int y0)
{
    Set_Lineal_Type(QUB_RULER_TOP | QUB_RULER_LEFT | QUB_RULER_MINOR | QUB_RULER_NUMBERS);
    Set_Lineal_Color(_Chosen(s_screen.ruler_band, Nearest_RGB_Color(237, 228, 203)),
                     _Chosen(s_screen.ruler_marks, Nearest_RGB_Color(168, 137, 57)), RULER_ZERO_COLOUR);
    Set_Lineal_Viewport(RULER_STRIP, x0 - RULER_MARGIN, y0 - RULER_MARGIN,
                        (int)lround(Ruler_Pixel_X(model->y_min)) + RULER_MARGIN,
                        (int)lround(Ruler_Pixel_Y(model->z_max)) + RULER_MARGIN);
    Set_Lineal_Transform(Ruler_Pixel_X, Ruler_Pixel_Y, Ruler_Model_Y, Ruler_Model_Z);
    // Outside the graphics mode or for a box too small for the strips the
    // picture stands without its ruler.
    (void)Draw_Lineal();
}

static void _Draw_Polygon(const std::vector<int>& xs, const std::vector<int>& ys,
                          const std::vector<bool>& stroke)
{
    int n = (int)xs.size();
    pxFgc(_Chosen(s_screen.fill, Nearest_RGB_Color(129, 157, 186)));
    pxFill(n, xs.data(), ys.data());
    pxFgc(_Chosen(s_screen.outline, 0));
    for (int k = 0; k < n; ++k)
        if (stroke[k]) pxLine(xs[k], ys[k], xs[(k + 1) % n], ys[(k + 1) % n]);
}

void Section_Model_Draw(Section_Model* model, int x0, int y0, int x1, int y1)
{
    if (!model) return;
    Section_Model_Outlines(model);
    double width = model->y_max - model->y_min, height = model->z_max - model->z_min;
    if (width <= 0.0 || height <= 0.0) return;
    double scale = fmin((x1 - x0) / width, (y1 - y0) / height);
    s_transform = {(double)x0, (double)y0, model->y_max, model->z_min, scale};
    if (s_screen.ruler) _Draw_Ruler(model, x0, y0);
    int saved;
    pxQFgc(&saved);
    for (int i = 0; i < model->line_count; ++i) {
        const Section_Model_Line* line = model->lines[i];
        int n = line->outline_count;
        if (n < 2) continue;
        std::vector<int> xs(n), ys(n);
        std::vector<bool> stroke(n);
        for (int k = 0; k < n; ++k) {
            xs[k] = (int)lround(Ruler_Pixel_X(line->outline_y[k]));
            ys[k] = (int)lround(Ruler_Pixel_Y(line->outline_z[k]));
            int j = (k + 1) % n;
            stroke[k] = !_Joint_Point(model, line, line->outline_y[k], line->outline_z[k])
                        && !_Joint_Point(model, line, line->outline_y[j], line->outline_z[j]);
        }
        _Draw_Polygon(xs, ys, stroke);
    }
    pxFgc(saved);
}

void Section_Model_Draw_If(Section_Model* model, int x0, int y0, int x1, int y1)
{
    if (model) Section_Model_Draw(model, x0, y0, x1, y1);
}

void Draw_Round_Or_Flat(const ProfilData_Entry* entry, int x0, int y0, int x1, int y1)
{
    Bar_Polygon bar;
    if (!_Bar_Polygon(entry, &bar)) return;
    double s = fmin((x1 - x0) / bar.extent_y, (y1 - y0) / bar.extent_z);
    int n = (int)bar.y.size();
    std::vector<int> xs(n), ys(n);
    for (int k = 0; k < n; ++k) {
        xs[k] = (int)lround(x0 + s * (bar.H - bar.y[k]));
        ys[k] = (int)lround(y0 + s * (bar.W - bar.z[k]));
    }
    int saved;
    pxQFgc(&saved);
    _Draw_Polygon(xs, ys, std::vector<bool>(n, true));
    pxFgc(saved);
}

void Draw_Profile_By_Name(const char* name, int x0, int y0, int x1, int y1)
{
    const ProfilData_Entry* entry = Profil_Catalogue_Entry(name, nullptr, nullptr, 0);
    if (!entry) return;
    if (entry->shape == 'O') {
        Draw_Round_Or_Flat(entry, x0, y0, x1, y1);
        return;
    }
    Section_Model* model = Section_Model_from_ProfilData(entry);
    Section_Model_Draw_If(model, x0, y0, x1, y1);
    Section_Model_Free(model);
}

double Ruler_Pixel_X(double y)
{
    return (s_transform.y_max - y) * s_transform.scale + s_transform.x0;
}

double Ruler_Pixel_Y(double z)
{
    return (z - s_transform.z_min) * s_transform.scale + s_transform.y0;
}

double Ruler_Model_Y(double px)
{
    return s_transform.y_max - (px - s_transform.x0) / s_transform.scale;
}

double Ruler_Model_Z(double py)
{
    return (py - s_transform.y0) / s_transform.scale + s_transform.z_min;
}
