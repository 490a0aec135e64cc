// vav_grafic.cpp - the element lines of a graphic block drawn with cairo.
// The drawing state of a block (pen width, dash pattern, filling, colour,
// text height, the angle of the next turned text) starts afresh with every
// block and is changed by the element lines in file order; groups (30/31)
// keep nothing, as the writer leaves its pens and fillings in force.
// Element lines that set switches of the environment's viewer without a
// visible effect here (7, 8, 16, 21, 23, 47, 51 to 53, 57, 59 to 62, 72) are
// read and kept for nothing; every other unknown line is a problem with a mark
// at the block's top left corner.
#include "viewer/vav_grafic.h"

#include "viewer/viewer_cairo.h"
#include "viewer/viewer_image.h"
#include "viewer/viewer_page.h"
#include "viewer/viewer_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

struct Block_Map {
    double x1, y2;       // window corner that lies at the top left
    double x2, y1;       // the opposite corner
    double dirx, diry;   // +1 or -1: block units grow to the right / downward
    double left, top;    // cm on the page
    double k;            // shrink factor
};

struct Block_Pen {
    double              width;     // cm on paper
    std::vector<double> dash;      // cm on paper
    int                 filling;
    uint32_t            colour;    // 0xRRGGBB
    double              text_h;    // block units; 0: none given, body text
    double              angle;     // degrees of the next turned text
};

// Line widths of the pens 0 to 6 (mm), repeated for higher pen numbers.
static const double PEN_MM[7] = {0.18, 0.2, 0.35, 0.5, 0.75, 1.0, 0.02};
// A text written before the block gives a text height (" 13") is a note in
// the body text's face and size (style 4: 96 characters on 17 cm), as the
// scale note of a section picture above its dimension chain.
static const double BODY_TEXT_PT = 17.0 / 96.0 / 2.54 * 72.0 / 0.602;
static const double CAP_HEIGHT = 0.73;           // of the font size
static const double NODE_RADIUS = 0.04;          // cm

static Block_Map s_map;
static Block_Pen s_pen;
static int       s_marks = 0;   // marks drawn in this block

// Colour classes of a contour plot: the colours of "57" and the lower class
// values of "47", or the continuous scale of "72" between two values.
struct Contour_Classes {
    std::vector<uint32_t> colours;
    std::vector<double>   values;
    bool                  continuous = false;
    double                lower = 0.0, upper = 0.0;
};
static Contour_Classes s_classes;

static void _Reset_Pen(void)
{
    s_pen.width = PEN_MM[0] / 10.0;
    s_pen.dash.clear();
    s_pen.filling = 0;
    s_pen.colour = 0;
    s_pen.text_h = 0.0;
    s_pen.angle = 0.0;
    s_classes = Contour_Classes{};
}

void Viewer_Grafic_Size(const Vav_Grafic_Head& head, double* width, double* height)
{
    *width = std::max(std::fabs(head.window[1] - head.window[0]), 0.1);
    *height = std::max(std::fabs(head.window[2] - head.window[3]), 0.1);
    if (!(*width < 1e6)) *width = 0.1;
    if (!(*height < 1e6)) *height = 0.1;
}

static void _Map(double x, double y, double* px, double* py)
{
    *px = Viewer_Pt(s_map.left + (x - s_map.x1) * s_map.dirx * s_map.k);
    *py = Viewer_Pt(s_map.top + (y - s_map.y2) * s_map.diry * s_map.k);
}

static double _Length(double block_units) { return Viewer_Pt(block_units * s_map.k); }

static void _Ink(cairo_t* cr)
{
    Viewer_Cairo_Lib.set_source_rgb(cr, (s_pen.colour >> 16 & 0xFF) / 255.0, (s_pen.colour >> 8 & 0xFF) / 255.0,
                         (s_pen.colour & 0xFF) / 255.0);
}

static void _Mark(cairo_t* cr, const Vav_Event& e, const char* what)
{
    if (!e.cut) Viewer_Problem(e.line, "%s", what);
    double x = Viewer_Pt(s_map.left), y = Viewer_Pt(s_map.top) + 8.0 * (s_marks + 1);
    char text[64];
    if (e.kind == VAV_ELEMENT) snprintf(text, sizeof text, "[?%d]", e.opcode);
    else snprintf(text, sizeof text, "[?]");
    Viewer_Draw_Marker(cr, x, y, text);
    s_marks++;
}

// ---------------------------------------------------------------------------
// Fillings
// ---------------------------------------------------------------------------

void Viewer_Hatch(cairo_t* cr, double angle_deg, double spacing_pt, double width_pt)
{
    double x1, y1, x2, y2;
    Viewer_Cairo_Lib.clip_extents(cr, &x1, &y1, &x2, &y2);
    if (!(spacing_pt > 0.05)) spacing_pt = 0.05;
    double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2, r = std::hypot(x2 - x1, y2 - y1) / 2 + spacing_pt;
    double a = angle_deg * M_PI / 180.0, dx = std::cos(a), dy = -std::sin(a);
    int n = (int)std::min(r / spacing_pt, 20000.0);
    Viewer_Cairo_Lib.set_line_width(cr, width_pt);
    for (int i = -n; i <= n; i++) {
        double ox = cx - dy * i * spacing_pt, oy = cy + dx * i * spacing_pt;
        Viewer_Cairo_Lib.move_to(cr, ox - dx * r, oy - dy * r);
        Viewer_Cairo_Lib.line_to(cr, ox + dx * r, oy + dy * r);
    }
    Viewer_Cairo_Lib.stroke(cr);
}

bool Viewer_Fill_Filling(cairo_t* cr, int filling, uint32_t ink)
{
    double r = (ink >> 16 & 0xFF) / 255.0, g = (ink >> 8 & 0xFF) / 255.0, b = (ink & 0xFF) / 255.0;
    if (filling < 0 || filling > 64) {
        Viewer_Cairo_Lib.new_path(cr);
        return false;
    }
    Viewer_Cairo_Lib.save(cr);
    Viewer_Cairo_Lib.set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (filling == 0) {
        Viewer_Cairo_Lib.set_source_rgb(cr, 1, 1, 1);
        Viewer_Cairo_Lib.fill(cr);
    } else if (filling > 40) {
        double light = 0.85 * (64 - filling) / 23.0;   // 41 light grey ... 64 full ink
        Viewer_Cairo_Lib.set_source_rgb(cr, r + (1 - r) * light, g + (1 - g) * light, b + (1 - b) * light);
        Viewer_Cairo_Lib.fill(cr);
    } else {
        static const double SPACING_CM[5] = {0.1, 0.15, 0.2, 0.3, 0.4};
        int kind = (filling - 1) % 8;
        double spacing = Viewer_Pt(SPACING_CM[(filling - 1) / 8]);
        Viewer_Cairo_Lib.clip(cr);
        Viewer_Cairo_Lib.set_source_rgb(cr, r, g, b);
        static const double ANGLES[8][2] = {{45, -1}, {-45, -1}, {45, -45}, {0, -1},
                                            {90, -1}, {0, 90},   {-1, -1},  {30, -1}};
        for (int i = 0; i < 2; i++)
            if (ANGLES[kind][i] != -1) Viewer_Hatch(cr, ANGLES[kind][i], spacing, 0.4);
        if (kind == 6) {   // dots
            double x1, y1, x2, y2;
            Viewer_Cairo_Lib.clip_extents(cr, &x1, &y1, &x2, &y2);
            for (double y = y1; y <= y2 && (y2 - y1) / spacing < 2000; y += spacing)
                for (double x = x1; x <= x2 && (x2 - x1) / spacing < 2000; x += spacing)
                    Viewer_Cairo_Lib.rectangle(cr, x, y, 0.6, 0.6);
            Viewer_Cairo_Lib.fill(cr);
        }
    }
    Viewer_Cairo_Lib.restore(cr);
    return true;
}

static void _Fill(cairo_t* cr, const Vav_Event& e)
{
    if (!Viewer_Fill_Filling(cr, s_pen.filling, s_pen.colour)) {
        char what[64];
        snprintf(what, sizeof what, "Füllung %d unbekannt (0 bis 64)", s_pen.filling);
        _Mark(cr, e, what);
    }
    Viewer_Page_Drawn();
}

// ---------------------------------------------------------------------------
// Lines and texts
// ---------------------------------------------------------------------------

static void _Stroke(cairo_t* cr)
{
    Viewer_Cairo_Lib.set_line_width(cr, std::max(Viewer_Pt(s_pen.width), 0.1));
    std::vector<double> dash;
    for (double d : s_pen.dash) dash.push_back(std::max(Viewer_Pt(d * s_map.k), 0.1));
    Viewer_Cairo_Lib.set_dash(cr, dash.data(), (int)dash.size(), 0.0);
    Viewer_Cairo_Lib.set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    _Ink(cr);
    Viewer_Cairo_Lib.stroke(cr);
    Viewer_Cairo_Lib.set_dash(cr, nullptr, 0, 0.0);
    Viewer_Page_Drawn();
}

// A text at a block point: code 200 + h + v (h 1 left, 2 centre, 4 right; v
// 0 baseline, 8 middle, 24 top), 256 added for the upright text.
static double _Cm(double pt) { return pt * 2.54 / 72.0; }

static void _Text(cairo_t* cr, int line, double x, double y, int code, double angle, const std::string& text)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(text, &items);
    bool body = !(s_pen.text_h > 0.0);
    double size = body ? BODY_TEXT_PT : _Length(s_pen.text_h) / CAP_HEIGHT;
    if (!(size > 0.5)) size = 0.5;
    if (body)
        for (Text_Item& t : items)
            if (t.kind == TEXT_CHAR) t.style |= TEXT_PROPORTIONAL;
    if (code & 256) angle += 90.0;
    int h = (code - 200) & 7, v = (code - 200) & 24;
    // A text that would stand upside down (angle in (90, 270] degrees) is
    // turned by a half turn with its alignment mirrored: it covers the same
    // place and reads from the left, as a dimension label of a block whose
    // y axis runs downward must.
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    if (a > 90.0 + 1e-9 && a <= 270.0 + 1e-9) {
        angle -= 180.0;
        h = h == 1 ? 4 : h == 4 ? 1 : h;
        v = v == 0 ? 24 : v == 24 ? 0 : v;
    }
    double w = Viewer_Items_Width(cr, items, 0, items.size(), size);
    double cap = size * CAP_HEIGHT;
    double dx = h == 2 ? -w / 2 : h == 4 ? -w : 0.0;
    double dy = v == 8 ? cap / 2 : v == 24 ? cap : 0.0;
    double px, py;
    _Map(x, y, &px, &py);
    Viewer_Cairo_Lib.save(cr);
    Viewer_Cairo_Lib.translate(cr, px, py);
    Viewer_Cairo_Lib.rotate(cr, -angle * M_PI / 180.0);
    uint32_t colour = s_pen.colour;
    for (Text_Item& t : items)
        if (t.colour == 0) t.colour = colour;
    Viewer_Draw_Items(cr, items, 0, items.size(), dx, dy, size);
    Viewer_Cairo_Lib.restore(cr);
    // The box of the characters (baseline up to the cap height), turned
    // about the anchor as drawn: the box around its four corners.
    const double c = std::cos(-angle * M_PI / 180.0), s = std::sin(-angle * M_PI / 180.0);
    const double along[2] = {dx, dx + w}, across[2] = {dy - cap, dy};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (double cu : along)
        for (double cv : across) {
            const double qx = px + c * cu - s * cv, qy = py + s * cu + c * cv;
            x0 = std::min(x0, qx), x1 = std::max(x1, qx), y0 = std::min(y0, qy), y1 = std::max(y1, qy);
        }
    if (w > 0.0) Viewer_Page_Item(VIEWER_ITEM_TEXT, line, _Cm(x0), _Cm(y0), _Cm(x1), _Cm(y1));
}

static void _Polygon(cairo_t* cr, const Vav_Event& e)
{
    size_t n = (size_t)e.numbers[0];
    for (size_t i = 0; i < n; i++) {
        double px, py;
        _Map(e.numbers[1 + 2 * i], e.numbers[2 + 2 * i], &px, &py);
        if (i == 0) Viewer_Cairo_Lib.move_to(cr, px, py);
        else Viewer_Cairo_Lib.line_to(cr, px, py);
    }
    if (n > 0) Viewer_Cairo_Lib.close_path(cr);
    _Fill(cr, e);
}

// "57 kind n r g b ...": the colours of the classes; "57 1": a continuous scale.
static void _Class_Colours(const Vav_Event& e)
{
    const std::vector<double>& n = e.numbers;
    s_classes.colours.clear();
    s_classes.continuous = n.size() == 1;
    for (size_t i = 2; i + 2 < n.size(); i += 3) {
        uint32_t c = 0;
        for (size_t k = 0; k < 3; k++) c = c << 8 | (uint32_t)(n[i + k] < 0 ? 0 : n[i + k] > 255 ? 255 : (int)n[i + k]);
        s_classes.colours.push_back(c);
    }
}

// The colour of a value: the class whose lower value it reaches (the first
// class below them all); on the continuous scale from blue to red.
static uint32_t _Class_Colour(double value)
{
    if (s_classes.continuous) {
        const double d = s_classes.upper - s_classes.lower;
        double t = d > 0.0 ? (value - s_classes.lower) / d : 0.5;
        t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
        return (uint32_t)(255.0 * t) << 16 | (uint32_t)(255.0 * (1.0 - t));
    }
    if (s_classes.colours.empty()) return s_pen.colour;
    size_t k = 0;
    for (size_t i = 0; i < s_classes.values.size() && i < s_classes.colours.size(); i++)
        if (value >= s_classes.values[i]) k = i;
    return s_classes.colours[k];
}

// " 46 x y value x y value x y value": a triangle in the colour of the mean
// of its corner values.
static void _Shaded_Triangle(cairo_t* cr, const Vav_Event& e)
{
    const std::vector<double>& n = e.numbers;
    for (int i = 0; i < 3; i++) {
        double px, py;
        _Map(n[(size_t)(3 * i)], n[(size_t)(3 * i + 1)], &px, &py);
        if (i == 0) Viewer_Cairo_Lib.move_to(cr, px, py);
        else Viewer_Cairo_Lib.line_to(cr, px, py);
    }
    Viewer_Cairo_Lib.close_path(cr);
    const uint32_t c = _Class_Colour((n[2] + n[5] + n[8]) / 3.0);
    Viewer_Cairo_Lib.set_source_rgb(cr, (c >> 16 & 0xFF) / 255.0, (c >> 8 & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    Viewer_Cairo_Lib.fill(cr);
    Viewer_Page_Drawn();
}

static void _Rectangle(cairo_t* cr, const Vav_Event& e)
{
    double ax, ay, bx, by;
    _Map(e.numbers[0], e.numbers[1], &ax, &ay);
    _Map(e.numbers[2], e.numbers[3], &bx, &by);
    Viewer_Cairo_Lib.rectangle(cr, std::min(ax, bx), std::min(ay, by), std::fabs(bx - ax), std::fabs(by - ay));
    _Fill(cr, e);
}

// " 38 count lengths 0": the lengths in block units.
static void _Dash(cairo_t* cr, const Vav_Event& e)
{
    int count = Viewer_Clamp_Int(e.numbers[0]);
    if (count < 0 || (size_t)count + 1 > e.numbers.size()) {
        _Mark(cr, e, "Strichmuster beschädigt");
        return;
    }
    s_pen.dash.assign(e.numbers.begin() + 1, e.numbers.begin() + 1 + count);
    bool all_zero = true;
    for (double& d : s_pen.dash) {
        if (!(d >= 0.0 && d < 1e3)) d = 0.0;
        all_zero = all_zero && d == 0.0;
    }
    if (all_zero) s_pen.dash.clear();
}

// ---------------------------------------------------------------------------
// Pictures and symbols
// ---------------------------------------------------------------------------

// Picture element 75: top left at (x, y); its size from the sizes (flags
// 0x2, 0x4, 0x8, block units), else from its pixels at the resolution (flags
// 0x10, 0x20; 300 dpi when none is given) times the scales (flag 0x1).
static void _Picture(cairo_t* cr, const Vav_Event& e, const std::string& base_dir)
{
    uint32_t flags = (uint32_t)Viewer_Clamp_Int(e.numbers[0]);
    std::string bytes;
    if (flags & 0x1000) {
        bytes.assign(e.bytes.begin(), e.bytes.end());
    } else {
        std::string path = e.text;
        if (!path.empty() && path[0] != '/') path = base_dir + "/" + path;
        if (!Viewer_Read_Regular_File(path.c_str(), VAV_MAX_EMBEDDED, &bytes)) {
            _Mark(cr, e, ("Bilddatei nicht lesbar: " + e.text).c_str());
            return;
        }
    }
    std::string why;
    cairo_surface_t* image = Viewer_Decode_Picture(bytes, &why);
    if (!image) {
        _Mark(cr, e, ("Bild nicht darstellbar: " + why).c_str());
        return;
    }
    size_t at = 3;
    double dpi = 300.0, sx = 1.0, sy = 1.0, w = -1.0, h = -1.0;
    if (flags & 0x30) dpi = e.numbers[at++];
    if (flags & 0x1) {
        sx = e.numbers[at++];
        sy = e.numbers[at++];
    }
    if (flags & 0xE) {
        w = e.numbers[at++];
        h = e.numbers[at++];
    }
    int pw = Viewer_Cairo_Lib.image_surface_get_width(image), ph = Viewer_Cairo_Lib.image_surface_get_height(image);
    if (!(dpi > 0.0)) dpi = 300.0;
    double width_pt = w > 0 ? _Length(w) : pw / dpi * 72.0 * s_map.k * sx;
    double height_pt = h > 0 ? _Length(h) : ph / dpi * 72.0 * s_map.k * sy;
    double px, py;
    _Map(e.numbers[1], e.numbers[2], &px, &py);
    // A scale that cairo could not invert would stop all drawing: pictures
    // below a hundredth of a point are as invisible as they are left out.
    if (!(width_pt > 0.01 && height_pt > 0.01 && width_pt < 1e5 && height_pt < 1e5)) {
        _Mark(cr, e, "Bildgröße nicht darstellbar");
    } else {
        Viewer_Cairo_Lib.save(cr);
        Viewer_Cairo_Lib.translate(cr, px, py);
        Viewer_Cairo_Lib.scale(cr, width_pt / pw, height_pt / ph);
        Viewer_Cairo_Lib.set_source_surface(cr, image, 0, 0);
        Viewer_Cairo_Lib.paint(cr);
        Viewer_Cairo_Lib.restore(cr);
        Viewer_Page_Drawn();
    }
    Viewer_Cairo_Lib.surface_destroy(image);
}

// The symbol files of the environment's fonts are not here. The one the
// writer names itself, the diameter sign of a bar label (DURCHM.OCM), is the
// print font's glyph: drawn in the text height with its top left at the point.
static const char DIAMETER_SIGN[] = "\x8C";

// The file name of a symbol path ("%FONT%\\name.ocm"), lower case.
static std::string _Symbol_Name(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : name) c = (char)tolower((unsigned char)c);
    return name;
}

static bool _Is_Diameter_Symbol(const std::string& path) { return _Symbol_Name(path) == "durchm.ocm"; }

// The section symbol beside the internal forces of the input protocol
// ("querschnitt_1.ocm"; "querschnitt_0.ocm" when torsion is printed too): a
// stand-in drawn here, since the environment's symbol files are not. It shows
// the axes the forces refer to as the section pictures draw them: an
// I-section with its centroid S, the y axis to the left and the z axis
// downward (x, the member axis, toward the reader); with torsion the arrow
// of T_t about the x axis, turning counter-clockwise as the reader sees it
// (right-hand rule). Forces about the principal axes name their symbol
// "querschnitt_winkel_" (an angle) or "querschnitt_hauptachsen_" (any other
// section) with the same ending: the angle is drawn as an angle, its axes
// eta and zeta turned from y and z, the other sections' axes are labelled
// eta and zeta. Drawn into the block from the symbol's top left corner to
// the window's far corner, at most 3.5 x 2.5 cm as the writer reserves.
enum Section_Symbol_Shape { SYMBOL_I_AXES_Y_Z, SYMBOL_I_PRINCIPAL, SYMBOL_ANGLE_PRINCIPAL };

static bool _Is_Section_Symbol(const std::string& path, bool* torsion, Section_Symbol_Shape* shape)
{
    const std::string name = _Symbol_Name(path);
    const struct {
        const char* prefix;
        Section_Symbol_Shape shape;
    } KINDS[] = {{"querschnitt_winkel_", SYMBOL_ANGLE_PRINCIPAL},
                 {"querschnitt_hauptachsen_", SYMBOL_I_PRINCIPAL},
                 {"querschnitt_", SYMBOL_I_AXES_Y_Z}};
    for (const auto& kind : KINDS) {
        const std::string prefix = kind.prefix;
        if (name == prefix + "0.ocm" || name == prefix + "1.ocm") {
            *torsion = name == prefix + "0.ocm";
            *shape = kind.shape;
            return true;
        }
    }
    return false;
}

static void _Symbol_Label(cairo_t* cr, double x_pt, double y_pt, const char* text, uint32_t colour)
{
    std::vector<Text_Item> items;
    Viewer_Parse_Text(text, &items);
    for (Text_Item& t : items) t.colour = colour, t.style |= TEXT_PROPORTIONAL;
    Viewer_Draw_Items(cr, items, 0, items.size(), x_pt, y_pt, BODY_TEXT_PT);
}

static void _Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double head)
{
    const double a = std::atan2(y1 - y0, x1 - x0);
    Viewer_Cairo_Lib.move_to(cr, x0, y0);
    Viewer_Cairo_Lib.line_to(cr, x1, y1);
    Viewer_Cairo_Lib.stroke(cr);
    Viewer_Cairo_Lib.move_to(cr, x1, y1);
    Viewer_Cairo_Lib.line_to(cr, x1 - head * std::cos(a - 0.4), y1 - head * std::sin(a - 0.4));
    Viewer_Cairo_Lib.line_to(cr, x1 - head * std::cos(a + 0.4), y1 - head * std::sin(a + 0.4));
    Viewer_Cairo_Lib.close_path(cr);
    Viewer_Cairo_Lib.fill(cr);
}

// The outline of the symbol's section about its centroid (units u): an I,
// or an angle of legs 6 x 4.4 (heel at the lower left), its centroid at the
// origin.
static std::vector<std::pair<double, double>> _Symbol_Outline(Section_Symbol_Shape shape, double u)
{
    const double h = 6.0 * u, b = 4.4 * u, tf = 0.55 * u, tw = 0.45 * u;
    if (shape != SYMBOL_ANGLE_PRINCIPAL)
        return {{-b / 2, -h / 2},          {b / 2, -h / 2},          {b / 2, -h / 2 + tf},
                {tw / 2, -h / 2 + tf},     {tw / 2, h / 2 - tf},     {b / 2, h / 2 - tf},
                {b / 2, h / 2},            {-b / 2, h / 2},          {-b / 2, h / 2 - tf},
                {-tw / 2, h / 2 - tf},     {-tw / 2, -h / 2 + tf},   {-b / 2, -h / 2 + tf}};
    // legs t thick from the heel (0, 0), y downward: up the vertical leg,
    // along the bottom one; the centroid of the two rectangles
    const double t = 0.6 * u;
    const double a1 = t * h, a2 = (b - t) * t;
    const double cx = (a1 * t / 2 + a2 * (t + (b - t) / 2)) / (a1 + a2);
    const double cy = (a1 * -h / 2 + a2 * -t / 2) / (a1 + a2);
    const double pts[6][2] = {{0, 0}, {0, -h}, {t, -h}, {t, -t}, {b, -t}, {b, 0}};
    std::vector<std::pair<double, double>> outline;
    for (const auto& q : pts) outline.push_back({q[0] - cx, q[1] - cy});
    return outline;
}

static void _Section_Symbol(cairo_t* cr, int line, double x, double y, bool torsion, Section_Symbol_Shape shape)
{
    double left, top, right, bottom;
    _Map(x, y, &left, &top);
    _Map(s_map.x2, s_map.y1, &right, &bottom);
    // One unit u is a tenth of the symbol's height (0.25 cm at full size).
    const double u = std::min(std::min(right - left, Viewer_Pt(3.5 * s_map.k)) / 14.0,
                              std::min(bottom - top, Viewer_Pt(2.5 * s_map.k)) / 10.0);
    if (!(u > 0.05)) return;
    const double sx = left + 7.0 * u, sy = top + 4.4 * u;   // the centroid S
    Viewer_Cairo_Lib.save(cr);
    const std::vector<std::pair<double, double>> outline = _Symbol_Outline(shape, u);
    for (int pass = 0; pass < 2; pass++) {   // filled light blue, then outlined
        for (size_t i = 0; i < outline.size(); i++)
            if (i == 0) Viewer_Cairo_Lib.move_to(cr, sx + outline[i].first, sy + outline[i].second);
            else Viewer_Cairo_Lib.line_to(cr, sx + outline[i].first, sy + outline[i].second);
        Viewer_Cairo_Lib.close_path(cr);
        if (pass == 0) {
            Viewer_Cairo_Lib.set_source_rgb(cr, 0.8, 0.85, 1.0);
            Viewer_Cairo_Lib.fill(cr);
        } else {
            Viewer_Cairo_Lib.set_source_rgb(cr, 0, 0, 0);
            Viewer_Cairo_Lib.set_line_width(cr, 0.5);
            Viewer_Cairo_Lib.stroke(cr);
        }
    }
    const uint32_t green = 0x008000;
    Viewer_Cairo_Lib.set_source_rgb(cr, 0, 0.5, 0);
    Viewer_Cairo_Lib.set_line_width(cr, 0.7);
    // The angle's principal axes turned from y and z: eta, the axis of the
    // larger second moment of an angle whose longer leg stands upright, runs
    // from y towards the heel's side (lower left), zeta square to it.
    const double turn = shape == SYMBOL_ANGLE_PRINCIPAL ? 25.0 * M_PI / 180.0 : 0.0;
    const double c = std::cos(turn), sn = std::sin(turn);
    const double ly = sx - left - 0.8 * u, lz = top + 8.9 * u - sy;   // the arrows' lengths
    const double ex = sx - ly * c, ey = sy + ly * sn;                  // the tip of y (eta)
    const double zx = sx + lz * sn, zy = sy + lz * c;                  // the tip of z (zeta)
    _Arrow(cr, sx, sy, ex, ey, 0.6 * u);
    _Arrow(cr, sx, sy, zx, zy, 0.6 * u);
    Viewer_Cairo_Lib.arc(cr, sx, sy, 0.3 * u, 0, 2 * M_PI);
    Viewer_Cairo_Lib.stroke(cr);
    Viewer_Cairo_Lib.arc(cr, sx, sy, 0.08 * u, 0, 2 * M_PI);
    Viewer_Cairo_Lib.fill(cr);
    // the print font's eta and zeta (CP850 0xC1, 0xD3) for the principal axes
    const bool principal = shape != SYMBOL_I_AXES_Y_Z;
    _Symbol_Label(cr, ex - 0.2 * u, ey - 0.5 * u, principal ? "\xC1" : "y", green);
    _Symbol_Label(cr, zx + 0.5 * u, zy + 0.3 * u, principal ? "\xD3" : "z", green);
    _Symbol_Label(cr, sx + 0.5 * u, sy - 0.4 * u, "S", green);
    if (torsion) {
        // Counter-clockwise on the page (y downward): from 40 degrees below
        // the y axis' opposite up to 40 degrees above it, right of the flanges.
        const double r = 3.0 * u, to = -40.0 * M_PI / 180.0;
        Viewer_Cairo_Lib.set_source_rgb(cr, 0, 0.5, 0);
        Viewer_Cairo_Lib.new_path(cr);
        Viewer_Cairo_Lib.arc(cr, sx, sy, r, to, -to);
        Viewer_Cairo_Lib.stroke(cr);
        const double ex = sx + r * std::cos(to), ey = sy + r * std::sin(to);
        _Arrow(cr, ex + 0.6 * u * std::sin(to), ey - 0.6 * u * std::cos(to), ex, ey, 0.6 * u);
        _Symbol_Label(cr, sx + r + 0.3 * u, sy + 0.4 * u, "T╬\\t╬r", green);
    }
    Viewer_Cairo_Lib.restore(cr);
    Viewer_Page_Item(VIEWER_ITEM_LINE, line, _Cm(left), _Cm(top), _Cm(left + 14.0 * u), _Cm(top + 10.0 * u));
    Viewer_Page_Drawn();
}

// ---------------------------------------------------------------------------
// Elements
// ---------------------------------------------------------------------------

static bool _Quiet(int opcode)
{
    switch (opcode) {
    case 7: case 8: case 16: case 21: case 23: case 30: case 31: case 51: case 52:
    case 53: case 59: case 60: case 61: case 62: case 72:
        return true;
    default:
        return false;
    }
}

static void _Element(cairo_t* cr, const Vav_Event& e, const std::string& base_dir)
{
    const std::vector<double>& n = e.numbers;
    double px, py, qx, qy;
    switch (e.opcode) {
    case 1:
        if (n.size() < 4) break;
        _Map(n[0], n[1], &px, &py);
        _Map(n[2], n[3], &qx, &qy);
        Viewer_Cairo_Lib.move_to(cr, px, py);
        Viewer_Cairo_Lib.line_to(cr, qx, qy);
        _Stroke(cr);
        {
            const double half = s_pen.width / 2;   // cm
            Viewer_Page_Item(VIEWER_ITEM_LINE, e.line, std::min(_Cm(px), _Cm(qx)) - half,
                             std::min(_Cm(py), _Cm(qy)) - half, std::max(_Cm(px), _Cm(qx)) + half,
                             std::max(_Cm(py), _Cm(qy)) + half);
        }
        return;
    case 2: _Text(cr, e.line, n[0], n[1], 201 + 24, 0.0, e.text); return;
    case 3: _Text(cr, e.line, n[0], n[1], 201 + 24, s_pen.angle, e.text); return;
    case 9: _Text(cr, e.line, n[0], n[1], Viewer_Clamp_Int(n[4]), 0.0, e.text); return;
    case 10: _Text(cr, e.line, n[0], n[1], Viewer_Clamp_Int(n[4]), s_pen.angle, e.text); return;
    case 4:
        if (n.empty()) break;
        s_pen.width = PEN_MM[std::abs(Viewer_Clamp_Int(n[0])) % 7] / 10.0;
        return;
    case 6:
        if (n.empty() || !(n[0] >= 0 && n[0] < 100)) break;
        s_pen.width = n[0] * s_map.k;
        return;
    case 13:
        if (n.empty() || !(n[0] > 0 && n[0] < 1000)) break;
        s_pen.text_h = n[0];
        return;
    case 14:
        if (n.empty() || !(std::fabs(n[0]) < 1e6)) break;
        s_pen.angle = n[0];
        return;
    case 18: _Polygon(cr, e); return;
    case 20:
        if (n.empty()) break;
        s_pen.filling = (int)std::max(std::min(n[0], 1e6), -1e6);
        return;
    case 24:
        if (n.size() < 4) break;
        _Rectangle(cr, e);
        return;
    case 38: if (!n.empty()) { _Dash(cr, e); return; } break;
    case 50:
        if (n.size() < 3) break;
        s_pen.colour = 0;
        for (int i = 0; i < 3; i++) {
            int c = n[i] < 0 ? 0 : n[i] > 255 ? 255 : (int)n[i];
            s_pen.colour = s_pen.colour << 8 | (uint32_t)c;
        }
        return;
    case 27: {
        bool torsion = false;
        Section_Symbol_Shape shape = SYMBOL_I_AXES_Y_Z;
        if (_Is_Diameter_Symbol(e.text)) {
            _Text(cr, e.line, n[0], n[1], 201 + 24, 0.0, DIAMETER_SIGN);
        } else if (_Is_Section_Symbol(e.text, &torsion, &shape)) {
            _Section_Symbol(cr, e.line, n[0], n[1], torsion, shape);
        } else {
            _Mark(cr, e, ("Symbol nicht darstellbar (keine Symboldateien): " + e.text).c_str());
        }
        return;
    }
    case 34:
        _Map(n[0], n[1], &px, &py);
        Viewer_Cairo_Lib.arc(cr, px, py, Viewer_Pt(NODE_RADIUS), 0, 2 * M_PI);
        _Ink(cr);
        Viewer_Cairo_Lib.fill(cr);
        return;
    case 75: _Picture(cr, e, base_dir); return;
    case 57:
        if (n.empty()) break;
        _Class_Colours(e);
        return;
    case 47:
        if (n.empty()) break;
        s_classes.values.assign(n.begin() + 1, n.end());
        return;
    case 72:
        if (n.size() < 2) break;
        s_classes.lower = n[0];
        s_classes.upper = n[1];
        return;
    case 46:
        if (n.size() < 9) break;
        _Shaded_Triangle(cr, e);
        return;
    default:
        if (_Quiet(e.opcode)) return;
        break;
    }
    char what[64];
    snprintf(what, sizeof what, "Grafikelement %d nicht verstanden", e.opcode);
    _Mark(cr, e, what);
}

void Viewer_Draw_Grafic(const Vav_Grafic_Head& head, const std::vector<Vav_Event>& events,
                        size_t first, size_t last, double left, double top, double k,
                        const std::string& base_dir)
{
    cairo_t* cr = Viewer_Cairo();
    s_map.x1 = head.window[0];
    s_map.y2 = head.window[3];
    s_map.x2 = head.window[1];
    s_map.y1 = head.window[2];
    s_map.dirx = head.window[1] >= head.window[0] ? 1.0 : -1.0;
    s_map.diry = head.window[2] > head.window[3] ? 1.0 : -1.0;
    s_map.left = left;
    s_map.top = top;
    s_map.k = k;
    s_marks = 0;
    _Reset_Pen();
    Viewer_Cairo_Lib.save(cr);
    for (size_t i = first; i < last; i++) {
        const Vav_Event& e = events[i];
        if (e.kind == VAV_ELEMENT) _Element(cr, e, base_dir);
        else if (e.kind == VAV_UNKNOWN) _Mark(cr, e, (e.name + ": " + e.text).c_str());
    }
    Viewer_Cairo_Lib.restore(cr);
}
