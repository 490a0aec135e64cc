// spf_render.cpp - a plan file drawn on one A4 page.
// Plan coordinates x, y (y upward) become drawing coordinates in cm as
// x * s + X0, y * s + Y0 with s = 100 / M from the coordinate table; the
// drawing (its size from the head) stands below the title, shrunk to fit the
// page when it is larger. Pens give widths in mm and colours; fillings are
// families of parallel lines (a spacing below 0.05 mm fills solid). A
// circular edge runs counter-clockwise for a positive radius, with its centre
// left of the chord.
#include "viewer/spf_render.h"

#include "viewer/spf_read.h"
#include "viewer/vav_grafic.h"
#include "viewer/viewer_cairo.h"
#include "viewer/viewer_page.h"
#include "viewer/viewer_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

static const double DRAW_LEFT = 1.5, DRAW_TOP = 2.5, DRAW_WIDTH = 18.0, DRAW_HEIGHT = 25.0;
static const double CAP_HEIGHT = 0.73;
static const int    ARC_STEPS = 32;

static const Spf_Document* s_doc;
static double              s_scale;   // plan units to cm
static double              s_fit;     // shrink factor of the drawing

static void _Map(double x, double y, double* px, double* py)
{
    double cx = x * s_scale + s_doc->x0, cy = y * s_scale + s_doc->y0;
    *px = Viewer_Pt(DRAW_LEFT + cx * s_fit);
    *py = Viewer_Pt(DRAW_TOP + (s_doc->height - cy) * s_fit);
}

static uint32_t _Colour(int index)
{
    if (index <= 0 || (size_t)index >= s_doc->colours.size()) return 0;
    return s_doc->colours[index];
}

static void _Source(cairo_t* cr, uint32_t c)
{
    Viewer_Cairo_Lib.set_source_rgb(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

static Spf_Pen _Pen(int pen)
{
    if (pen < 0 || (size_t)pen >= s_doc->pens.size()) return Spf_Pen();
    return s_doc->pens[pen];
}

static void _Line(cairo_t* cr, const Spf_Entity& e)
{
    double ax, ay, bx, by;
    _Map(e.x1, e.y1, &ax, &ay);
    _Map(e.x2, e.y2, &bx, &by);
    Spf_Pen pen = _Pen(e.pen);
    std::vector<double> dash;
    if (e.linetype > 0 && (size_t)e.linetype < s_doc->linetypes.size())
        for (double d : s_doc->linetypes[e.linetype]) dash.push_back(std::max(Viewer_Pt(d / 10.0), 0.1));
    Viewer_Cairo_Lib.set_dash(cr, dash.data(), (int)dash.size(), 0.0);
    Viewer_Cairo_Lib.set_line_width(cr, std::max(Viewer_Pt(pen.width_mm / 10.0), 0.1));
    _Source(cr, _Colour(pen.colour));
    Viewer_Cairo_Lib.move_to(cr, ax, ay);
    Viewer_Cairo_Lib.line_to(cr, bx, by);
    Viewer_Cairo_Lib.stroke(cr);
    Viewer_Cairo_Lib.set_dash(cr, nullptr, 0, 0.0);
}

// Points of a circular edge from a to b (plan units), its end point excluded.
static void _Arc_Points(double ax, double ay, double bx, double by, double radius,
                        std::vector<double>* xs, std::vector<double>* ys)
{
    double mx = (ax + bx) / 2, my = (ay + by) / 2, dx = bx - ax, dy = by - ay;
    double chord = std::hypot(dx, dy), r = std::fabs(radius);
    if (!(chord > 0) || !(r > 0)) {
        xs->push_back(ax);
        ys->push_back(ay);
        return;
    }
    double h = std::sqrt(std::max(r * r - chord * chord / 4, 0.0));
    double side = radius > 0 ? 1.0 : -1.0;   // centre left of the chord for a positive radius
    double cx = mx - side * dy / chord * h, cy = my + side * dx / chord * h;
    double t0 = std::atan2(ay - cy, ax - cx), t1 = std::atan2(by - cy, bx - cx);
    double sweep = t1 - t0;
    if (side > 0) while (sweep <= 0) sweep += 2 * M_PI;
    else while (sweep >= 0) sweep -= 2 * M_PI;
    r = std::hypot(ax - cx, ay - cy);
    for (int k = 0; k < ARC_STEPS; k++) {
        double t = t0 + sweep * k / ARC_STEPS;
        xs->push_back(cx + r * std::cos(t));
        ys->push_back(cy + r * std::sin(t));
    }
}

static void _Area(cairo_t* cr, const Spf_Entity& e)
{
    if (e.filling < 0) return;
    for (const std::vector<Spf_Edge>& c : e.contours) {
        std::vector<double> xs, ys;
        for (size_t i = 0; i < c.size(); i++) {
            const Spf_Edge& a = c[i];
            const Spf_Edge& b = c[(i + 1) % c.size()];
            if (a.arc != 0.0) _Arc_Points(a.x, a.y, b.x, b.y, a.arc, &xs, &ys);
            else {
                xs.push_back(a.x);
                ys.push_back(a.y);
            }
        }
        for (size_t i = 0; i < xs.size(); i++) {
            double px, py;
            _Map(xs[i], ys[i], &px, &py);
            if (i == 0) Viewer_Cairo_Lib.move_to(cr, px, py);
            else Viewer_Cairo_Lib.line_to(cr, px, py);
        }
        Viewer_Cairo_Lib.close_path(cr);
    }
    if ((size_t)e.filling >= s_doc->fillings.size()) {
        Viewer_Cairo_Lib.new_path(cr);
        Viewer_Problem(e.line, "Füllung %d nicht in der Tabelle", e.filling);
        return;
    }
    const Spf_Filling& f = s_doc->fillings[e.filling];
    Viewer_Cairo_Lib.save(cr);
    Viewer_Cairo_Lib.set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Viewer_Cairo_Lib.clip(cr);
    for (size_t k = 0; k < f.spacing_mm.size(); k++) {
        _Source(cr, _Colour(_Pen(f.pen[k]).colour));
        if (f.spacing_mm[k] < 0.05) Viewer_Cairo_Lib.paint(cr);
        else Viewer_Hatch(cr, f.angle + (f.turn[k] ? 90.0 : 0.0), Viewer_Pt(f.spacing_mm[k] / 10.0), 0.3);
    }
    Viewer_Cairo_Lib.restore(cr);
}

// Alignment 1 to 9 as on a keypad: 7 top left, 5 centre, 3 bottom right;
// the angle in degrees counter-clockwise.
static void _Text(cairo_t* cr, const Spf_Entity& e)
{
    Spf_Font font = e.font >= 0 && (size_t)e.font < s_doc->fonts.size() ? s_doc->fonts[e.font] : Spf_Font();
    double size = Viewer_Pt(font.height_mm / 10.0 * s_fit) / CAP_HEIGHT;
    if (!(size > 0.5 && size < 500)) size = 6.0;
    std::vector<Text_Item> items;
    Viewer_Parse_Text(e.text, &items);
    if (font.bold)
        for (Text_Item& t : items) t.style |= TEXT_BOLD;
    int a = e.alignment >= 1 && e.alignment <= 9 ? e.alignment - 1 : 6;
    double angle = std::fabs(e.angle) < 1e6 ? e.angle : 0.0;
    // Upside down: a half turn with the alignment mirrored, as in the print list.
    double turn = std::fmod(angle, 360.0);
    if (turn < 0) turn += 360.0;
    if (turn > 90.0 + 1e-9 && turn <= 270.0 + 1e-9) {
        angle -= 180.0;
        a = 8 - a;
    }
    double w = Viewer_Items_Width(cr, items, 0, items.size(), size);
    double dx = -w * (a % 3) / 2.0, dy = size * CAP_HEIGHT * (a / 3) / 2.0;
    double px, py;
    _Map(e.x1, e.y1, &px, &py);
    Viewer_Cairo_Lib.save(cr);
    Viewer_Cairo_Lib.translate(cr, px, py);
    Viewer_Cairo_Lib.rotate(cr, -angle * M_PI / 180.0);
    Viewer_Draw_Items(cr, items, 0, items.size(), dx, dy, size);
    Viewer_Cairo_Lib.restore(cr);
}

int Viewer_Render_Plan_Buffer(const char* data, unsigned long size, const char* source,
                              const char* pdf, const char* title, Viewer_Result* result)
{
    if (result) *result = {0, 0, 0};
    Spf_Document doc;
    Spf_Read_Buffer(data, size, &doc);
    std::string heading = title ? title : doc.title;
    if (Viewer_Page_Open(pdf, heading.c_str(), source) != 0) return -1;
    for (const Spf_Problem& p : doc.problems) Viewer_Problem(p.line, "%s", p.what.c_str());
    s_doc = &doc;
    s_scale = 100.0 / doc.scale_m;
    double w = doc.width > 0 ? doc.width : DRAW_WIDTH, h = doc.height > 0 ? doc.height : DRAW_HEIGHT;
    s_fit = std::min(1.0, std::min(DRAW_WIDTH / w, DRAW_HEIGHT / h));
    if (!(s_fit > 0)) s_fit = 1.0;
    cairo_t* cr = Viewer_Cairo();
    std::vector<Text_Item> items;
    Viewer_Parse_Text(doc.title, &items);
    Viewer_Draw_Items(cr, items, 0, items.size(), Viewer_Pt(DRAW_LEFT), Viewer_Pt(1.5), 10.0);
    for (const Spf_Entity& e : doc.entities) {
        if (Viewer_Page_Failed()) break;
        Viewer_Cairo_Item(e.line);
        cr = Viewer_Cairo();
        if (e.kind == SPF_LINE) _Line(cr, e);
        else if (e.kind == SPF_AREA) _Area(cr, e);
        else _Text(cr, e);
    }
    Viewer_Cairo_Item(0);
    cr = Viewer_Cairo();
    if (!doc.problems.empty()) Viewer_Draw_Marker(cr, Viewer_Pt(DRAW_LEFT), Viewer_Pt(2.0), "[? Planfile: " + std::to_string(doc.problems.size()) + " Stellen nicht verstanden]");
    Viewer_Page_Drawn();
    s_doc = nullptr;
    int problems = Viewer_Problem_Count();
    int pages = Viewer_Page_Close();
    if (pages < 0) return -1;
    if (result) *result = {pages, problems, 0};
    return 0;
}
