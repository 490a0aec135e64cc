// dwqb_sums.cpp - group sums, midline integrals, plastic moduli and plate chains.
// Midline integrals are exact for a band of linearly varying thickness along
// a chord or a circular arc. The plastic moduli belong to the midline model
// (each line its chord with its mean thickness): the equal-area axis is found
// by a safeguarded regula falsi, W_pl is the first moment of the area about it.
#include "dwqb/dwqb_sums.h"
#include "lib/ctools_num.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

static const double SERIES_LIMIT = 0.01;     // smaller half angles: series of sinc and kin
static const double BALANCE_TOL = 1e-4;      // equal-area axis found: |upper - lower| < this * A
static const double BRACKET_TOL = 0.001;     // bracket of the axis search, cm
static const int    MAX_AXIS_STEPS = 50;
static const double CHAIN_ANGLE = 0.1;       // largest kink within a chain, rad
static const double MIN_CHAIN_T = 1e-6;

void DWQB_Clear_Integrals(DWQB_Part* rec)
{
    if (!rec) return;
    size_t start = offsetof(DWQB_Part, outline_int);
    memset((char*)rec + start, 0, sizeof(DWQB_Part) - start);
}

static void _Add_Child(DWQB_Part* group, const DWQB_Part* child, bool* first)
{
    for (int i = 0; i < 10; ++i) group->midline_int[i] += child->midline_int[i];
    group->I_T_open += child->I_T_open;
    group->I_T_corner += child->I_T_corner;
    group->outer_length += child->outer_length;
    group->inner_length += child->inner_length;
    if (child->type == DWQB_RESULT_LINE_KIND1) return;
    for (int i = 0; i < 10; ++i) group->outline_int[i] += child->outline_int[i];
    if (*first) {
        *first = false;
        group->y_min = child->y_min;
        group->y_max = child->y_max;
        group->z_min = child->z_min;
        group->z_max = child->z_max;
        group->t_min = child->t_min;
        group->t_max = child->t_max;
        return;
    }
    group->y_min = std::fmin(group->y_min, child->y_min);
    group->y_max = std::fmax(group->y_max, child->y_max);
    group->z_min = std::fmin(group->z_min, child->z_min);
    group->z_max = std::fmax(group->z_max, child->z_max);
    group->t_min = std::fmin(group->t_min, child->t_min);
    group->t_max = std::fmax(group->t_max, child->t_max);
}

void _Sum_Result_Group(DWQB_Part* group)
{
    if (!group || group->type != DWQB_RESULT_GROUP) return;
    DWQB_Clear_Integrals(group);
    if (!group->children) return;
    bool first = true;
    for (int i = 0; i < group->count; ++i) {
        DWQB_Part* child = group->children[i];
        if (!child) continue;
        if (child->type == DWQB_RESULT_GROUP) _Sum_Result_Group(child);
        _Add_Child(group, child, &first);
    }
}

// The six band integrals: area, t y, t z, t y2, t z2, t y z.
struct Band {
    double v[6];
};

// Straight band from end a over the length l with t(s) = t_a + k s, along
// the unit direction (c, s): the moments of s against t are closed forms.
static Band _Straight_Band(const DWQB_Line_Geometry* g, double t_a, double k, double l)
{
    double c = g->cos_chord, s = g->sin_chord, y = g->y_a, z = g->z_a;
    double m0 = t_a * l + k * l * l / 2.0;
    double m1 = t_a * l * l / 2.0 + k * l * l * l / 3.0;
    double m2 = t_a * l * l * l / 3.0 + k * l * l * l * l / 4.0;
    Band b;
    b.v[0] = m0;
    b.v[1] = y * m0 + c * m1;
    b.v[2] = z * m0 + s * m1;
    b.v[3] = y * y * m0 + 2.0 * y * c * m1 + c * c * m2;
    b.v[4] = z * z * m0 + 2.0 * z * s * m1 + s * s * m2;
    b.v[5] = y * z * m0 + (y * s + z * c) * m1 + c * s * m2;
    return b;
}

// int over nu in [-1/2, 1/2] of cos(w nu) and of nu sin(w nu), with x = w/2:
// sin x / x and (sin x - x cos x)/(2 x^2), by their series for small x.
static double _Sinc(double w)
{
    double x = 0.5 * w;
    if (std::fabs(x) < SERIES_LIMIT) return 1.0 - x * x / 6.0 + x * x * x * x / 120.0;
    return std::sin(x) / x;
}

static double _Sine_Moment(double w)
{
    double x = 0.5 * w;
    if (std::fabs(x) < SERIES_LIMIT) return x / 6.0 - x * x * x / 60.0 + std::pow(x, 5) / 1680.0;
    return (std::sin(x) - x * std::cos(x)) / (2.0 * x * x);
}

// Arc band: the point is C + R (cos beta, sin beta) with beta running
// linearly over the piece, the thickness T0 + T1 nu for nu in [-1/2, 1/2]
// about the piece's middle angle m, so that int t cos(beta) and its kin are
// closed forms in m and the angle swept.
static Band _Arc_Band(const DWQB_Line_Geometry* g, double t_a, double t_b, double u)
{
    double F = g->length * u;   // arc length of the piece
    double T0 = t_a + (t_b - t_a) * u * 0.5, T1 = (t_b - t_a) * u;
    double beta_a = g->chord_angle + PI / 2.0 + g->half_angle;
    double sweep = -2.0 * g->half_angle * u;
    double m = beta_a + sweep * 0.5;
    double S = _Sinc(sweep), G = _Sine_Moment(sweep);
    double S2 = _Sinc(2.0 * sweep), G2 = _Sine_Moment(2.0 * sweep);
    double c1 = T0 * std::cos(m) * S - T1 * std::sin(m) * G;
    double s1 = T0 * std::sin(m) * S + T1 * std::cos(m) * G;
    double c2 = T0 * std::cos(2.0 * m) * S2 - T1 * std::sin(2.0 * m) * G2;
    double s2 = T0 * std::sin(2.0 * m) * S2 + T1 * std::cos(2.0 * m) * G2;
    double R = g->radius, yc = g->y_c, zc = g->z_c;
    Band b;
    b.v[0] = F * T0;
    b.v[1] = F * (yc * T0 + R * c1);
    b.v[2] = F * (zc * T0 + R * s1);
    b.v[3] = F * (yc * yc * T0 + 2.0 * yc * R * c1 + R * R * (T0 + c2) * 0.5);
    b.v[4] = F * (zc * zc * T0 + 2.0 * zc * R * s1 + R * R * (T0 - c2) * 0.5);
    b.v[5] = F * (yc * zc * T0 + yc * R * s1 + zc * R * c1 + R * R * s2 * 0.5);
    return b;
}

void _Line_Midline_Integrals(const DWQB_Line* line, double e, double* area, double* t_y,
                             double* t_z, double* t_yy, double* t_zz, double* t_yz)
{
    Band b = {};
    if (line) {
        const DWQB_Line_Geometry* g = &line->geometry;
        double u = (e + 1.0) * 0.5;
        if (g->subdiv >= 1) {
            b = _Arc_Band(g, line->t_a, line->t_b, u);
        } else {
            double k = g->length > 0.0 ? (line->t_b - line->t_a) / g->length : 0.0;
            b = _Straight_Band(g, line->t_a, k, u * g->length);
        }
    }
    if (area) *area = b.v[0];
    if (t_y) *t_y = b.v[1];
    if (t_z) *t_z = b.v[2];
    if (t_yy) *t_yy = b.v[3];
    if (t_zz) *t_zz = b.v[4];
    if (t_yz) *t_yz = b.v[5];
}

// ---- plastic moduli ------------------------------------------------------------

// A line of the midline model seen across an axis: its two end coordinates
// across the axis, its chord length and mean thickness.
struct Chord {
    double p_a, p_b;
    double length;
    double t;
};

static Chord _Chord(const DWQB_Line* line, bool across_y)
{
    Chord c;
    c.p_a = across_y ? line->a->y : line->a->z;
    c.p_b = across_y ? line->b->y : line->b->z;
    c.length = std::hypot(line->b->y - line->a->y, line->b->z - line->a->z);
    c.t = line->t_mean;
    return c;
}

static bool _Along_Axis(const Chord& c, double p)
{
    return std::fabs(c.p_a - p) < c.t * 0.5 && std::fabs(c.p_b - p) < c.t * 0.5;
}

// The areas above and below the axis at p.
static void _Split_Area(double p, bool across_y, double* upper, double* lower)
{
    *upper = *lower = 0.0;
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (!line->a || !line->b) continue;
        Chord c = _Chord(line, across_y);
        double area = c.length * c.t;
        if (_Along_Axis(c, p)) {
            double mid = (c.p_a + c.p_b) * 0.5;
            *upper += (c.t * 0.5 - p + mid) * c.length;
            *lower += (c.t * 0.5 + p - mid) * c.length;
        } else if (c.p_a >= p && c.p_b >= p) {
            *upper += area;
        } else if (c.p_a <= p && c.p_b <= p) {
            *lower += area;
        } else {
            double hi = std::fmax(c.p_a, c.p_b), lo = std::fmin(c.p_a, c.p_b);
            double share = (hi - p) / (hi - lo);
            *upper += share * area;
            *lower += (1.0 - share) * area;
        }
    }
}

// The equal-area axis across y (or z) from p: regula falsi blended with
// bisection on the bracket of the node extremes.
static double _Equal_Area_Axis(double A, double p, bool across_y)
{
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (const DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        double v = across_y ? node->y : node->z;
        lo = any ? std::fmin(lo, v) : v;
        hi = any ? std::fmax(hi, v) : v;
        any = true;
    }
    double d_lo = A, d_hi = -A;
    for (int steps = 0;;) {
        double upper, lower;
        _Split_Area(p, across_y, &upper, &lower);
        double d = upper - lower;
        if (std::fabs(d) < BALANCE_TOL * A) return p;
        ++steps;
        if (std::fabs(hi - lo) < BRACKET_TOL || steps >= MAX_AXIS_STEPS) return p;
        if (upper <= lower) {
            hi = p;
            d_hi = d;
        }
        if (lower <= upper) {
            lo = p;
            d_lo = d;
        }
        double denominator = d_lo - d_hi;
        double f = denominator != 0.0 ? 0.5 * d_lo / denominator + 0.25 : 0.5;
        p = lo + (hi - lo) * f;
    }
}

// First moment of the midline area about the axis at p, every part counted
// positive; a line along the axis contributes nothing.
static double _Plastic_Modulus(double p, bool across_y)
{
    double w = 0.0;
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (!line->a || !line->b) continue;
        Chord c = _Chord(line, across_y);
        if (_Along_Axis(c, p)) continue;
        double hi = std::fmax(c.p_a, c.p_b), lo = std::fmin(c.p_a, c.p_b);
        if (lo >= p || hi <= p) {
            w += std::fabs((c.p_a + c.p_b) * 0.5 - p) * c.length * c.t;
            continue;
        }
        double share = (hi - p) / (hi - lo);
        w += (hi - p) * 0.5 * share * c.length * c.t;
        w += (p - lo) * 0.5 * (1.0 - share) * c.length * c.t;
    }
    return w;
}

void _Calc_Plastic_Moduli(double A, double y_0, double z_0)
{
    double y_pl = _Equal_Area_Axis(A, y_0, true);
    double z_pl = _Equal_Area_Axis(A, z_0, false);
    DWQB_Section_Values.y_pl = y_pl;
    DWQB_Section_Values.z_pl = z_pl;
    DWQB_Section_Values.W_pl_z = _Plastic_Modulus(y_pl, true);
    DWQB_Section_Values.W_pl_y = _Plastic_Modulus(z_pl, false);
}

void DWQB_Keep_Given_Plastic_Values(void)
{
    const DWQB_Section_Values_Record& g = DWQB_Model.given;
    int flags = DWQB_Model.calc_flags;
    if (flags & DWQB_FLAG_GIVEN_VALUES) {
        DWQB_Section_Values.y_pl = g.y_pl;
        DWQB_Section_Values.z_pl = g.z_pl;
    }
    if ((flags & DWQB_FLAG_GIVEN_WPL) && g.W_pl_y != 0.0 && g.W_pl_z != 0.0) {
        DWQB_Section_Values.W_pl_y = g.W_pl_y;
        DWQB_Section_Values.W_pl_z = g.W_pl_z;
    }
}

// ---- plate chains ---------------------------------------------------------------

// Direction of a chord in (0, pi]: both senses of a line give the same value.
static double _Direction(const DWQB_Line* line)
{
    double d = std::atan2(line->b->z - line->a->z, line->b->y - line->a->y);
    return d <= 0.0 ? d + PI : d;
}

static bool _Joins(const DWQB_Line* line, const DWQB_Node* p, const DWQB_Node* q)
{
    return (line->a == p && line->b == q) || (line->a == q && line->b == p);
}

DWQB_Line* _Next_Chain_Line(DWQB_Line* first, DWQB_Line* previous, DWQB_Node* node)
{
    if (!first || !node || !first->a || !first->b) return nullptr;
    double direction = _Direction(first);
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        if (line == previous || !line->a || !line->b) continue;
        if (line->a != node && line->b != node) continue;
        if (_Joins(line, first->a, first->b)) continue;
        double d = std::fabs(_Direction(line) - direction);
        if (d < CHAIN_ANGLE || std::fabs(d - PI) < CHAIN_ANGLE) return line;
    }
    return nullptr;
}

static int _Line_Position(const DWQB_Line* wanted)
{
    int i = 0;
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next, ++i)
        if (line == wanted) return i;
    return -1;
}

static DWQB_Node* _Other_Node(const DWQB_Line* line, const DWQB_Node* node)
{
    return line->a == node ? line->b : line->a;
}

// One end of a chain being collected: the last line and node reached.
struct Chain_End {
    DWQB_Line* line;
    DWQB_Node* node;
};

struct Chain {
    int       number;
    double    f;   // sum of the lengths
    double    g;   // sum of length times mean thickness
};

// Walks from the chain's first line p over the node of one end while the
// node joins exactly two lines and the next one continues the chain.
static Chain_End _Walk_Chain(DWQB_Line* p, DWQB_Node* node, Chain* chain)
{
    Chain_End end = {p, node};
    while (end.node && end.node->line_count == 2) {
        DWQB_Line* next = _Next_Chain_Line(p, end.line, end.node);
        // A line already in the chain closes a ring: the walk ends there.
        if (!next || next->visit == chain->number) break;
        next->visit = chain->number;
        chain->f += next->length;
        chain->g += next->length * next->t_mean;
        end.line = next;
        end.node = _Other_Node(next, end.node);
    }
    return end;
}

// The share of the line before the straight part of a face begins, seen from
// the chain end at node: the smaller face parameter at end a, the larger at b.
static double _Fillet_Share(const DWQB_Line* line, const DWQB_Node* node, int pass)
{
    double share = 0.0;
    for (int k : {2, 7}) {
        const DWQB_Outline_Segment& seg = line->outline[k];
        if (!(seg.flags & DWQB_SEG_USED)) continue;
        double s = node == line->a ? (std::fmin(seg.u_1, seg.u_2) + 1.0) * 0.5
                                   : (1.0 - std::fmax(seg.u_1, seg.u_2)) * 0.5;
        share = pass == 0 ? std::fmax(share, s) : std::fmin(share, s);
    }
    return share;
}

// Shortens the chain by the fillet at one supported end; returns the cut share.
static double _Cut_Chain_End(const Chain_End& end, double f, int pass, double* f_c, double* g_c)
{
    const DWQB_Line* line = end.line;
    double P = _Fillet_Share(line, end.node, pass);
    if (P == 0.0) return 0.0;
    bool at_a = end.node == line->a;
    double t_near = at_a ? line->t_a : line->t_b, t_far = at_a ? line->t_b : line->t_a;
    *f_c -= P * line->length;
    *g_c -= P * line->length * 0.5 * (t_near * (2.0 - P) + P * t_far);
    return f > 0.0 ? P * line->length / f : 0.0;
}

static void _Store_Chain(DWQB_Line* p, int support, const Chain_End& start, const Chain_End& end,
                         const Chain& chain, int outline, int pass)
{
    double width = chain.f, t;
    double cut_a = 0.0, cut_b = 0.0;
    if (!outline || chain.f <= 0.0) {
        t = chain.f > 0.0 ? chain.g / chain.f : 0.0;
        if (width < 0.0) width = 0.0;
    } else {
        double f_c = chain.f, g_c = chain.g;
        if (support == 3 || support == 1) cut_a = _Cut_Chain_End(start, chain.f, pass, &f_c, &g_c);
        if (support == 3 || support == 2) cut_b = _Cut_Chain_End(end, chain.f, pass, &f_c, &g_c);
        width = f_c > 0.0 ? f_c : 0.0;
        t = f_c > 0.0 ? g_c / f_c : MIN_CHAIN_T;
    }
    if (t < MIN_CHAIN_T) t = MIN_CHAIN_T;
    int first = _Line_Position(start.line), last = _Line_Position(end.line);
    int dir_a = start.node != start.line->a, dir_b = end.node != end.line->a;
    for (DWQB_Line* line = p; line; line = line->next) {
        if (line->visit != chain.number) continue;
        line->support = line == p ? support : -support;
        line->cut_a = cut_a;
        line->cut_b = cut_b;
        line->chain_dir_a = dir_a;
        line->chain_dir_b = dir_b;
        line->chain_first = first;
        line->chain_last = last;
        line->chain_width = width;
        line->chain_t = t;
    }
}

static bool _Takes_No_Chain(const DWQB_Line* line, int outline)
{
    if (!outline) return false;
    if (line->result) return line->result->part.type == DWQB_RESULT_LINE_KIND1;
    return line->kind == 1;
}

int _Set_Plate_Chains(int outline, int pass)
{
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) line->visit = 0;
    int i = 1;
    for (DWQB_Line* p = DWQB_Model.first_line; p; p = p->next) {
        if (p->visit) continue;
        if (_Takes_No_Chain(p, outline)) {
            p->support = -2;
            p->visit = 1;
            continue;
        }
        Chain chain = {i, p->length, p->length * p->t_mean};
        p->visit = i;
        Chain_End start = _Walk_Chain(p, p->a, &chain);
        Chain_End end = _Walk_Chain(p, p->b, &chain);
        int start_lines = start.node ? start.node->line_count : 0;
        int end_lines = end.node ? end.node->line_count : 0;
        bool far_supported = end_lines >= 2;
        int support = start_lines >= 2 ? (far_supported ? 3 : 1) : (far_supported ? 2 : 0);
        if (support != 0) _Store_Chain(p, support, start, end, chain, outline, pass);
        ++i;
    }
    return i - 1;
}
