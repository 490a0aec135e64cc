// xm_law.cpp - stress-strain lines: records, built-in concrete and reinforcing
// steel grades, the bilinear steel law, and the preparation of a line's law into
// at most ten segments along the strain axis.
// A line owns its name; its base line is referenced, never owned. The built-in
// lines are constant: callers that need one in a section add a duplicate.
// The prepared segments are valid while the section's state bit 0x4 is set.
#include "xmasque/xm_law.h"

#include <cmath>
#include <cstring>

#include "lib/memhelp.h"
#include "xmasque/xm_curve.h"
#include "xmasque/xm_item.h"

#define XM_MEM_ARGS "xmasque", __LINE__, "null"

// ---- built-in lines ---------------------------------------------------------

struct Builtin_Row {
    int          id;
    const char*  name;
    unsigned int type;
    double       betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// Concrete (one-sided, parabola-rectangle law of EN 1992-1-1 3.17 with f_ck in
// kN/m2, eps_c2, eps_cu2 and n of Table 3.1) and reinforcing steel (two-sided,
// bilinear) grades.
static const Builtin_Row BUILTIN_ROWS[XM_BUILTIN_LINE_COUNT] = {
    {-15, "B15", 0x8001, 10500, 0, -2, 0, -3.5, 2},
    {-25, "B25", 0x8001, 17500, 0, -2, 0, -3.5, 2},
    {-35, "B35", 0x8001, 23000, 0, -2, 0, -3.5, 2},
    {-45, "B45", 0x8001, 27000, 0, -2, 0, -3.5, 2},
    {-55, "B55", 0x8001, 30000, 0, -2, 0, -3.5, 2},
    {-220, "BSt 220/340", 0x8002, 220000, 220000, -1.048, 1.048, 5, 1},
    {-420, "BSt 420 S", 0x8002, 420000, 420000, -2, 2, 5, 1},
    {-500, "BSt 500 S", 0x8002, 500000, 500000, -2.381, 2.381, 5, 1},
    {-1215, "C12/15", 0x8001, 12000, 0, -2, 0, -3.5, 2},
    {-1620, "C16/20", 0x8001, 16000, 0, -2, 0, -3.5, 2},
    {-2025, "C20/25", 0x8001, 20000, 0, -2, 0, -3.5, 2},
    {-2530, "C25/30", 0x8001, 25000, 0, -2, 0, -3.5, 2},
    {-3037, "C30/37", 0x8001, 30000, 0, -2, 0, -3.5, 2},
    {-3545, "C35/45", 0x8001, 35000, 0, -2, 0, -3.5, 2},
    {-4050, "C40/50", 0x8001, 40000, 0, -2, 0, -3.5, 2},
    {-4555, "C45/55", 0x8001, 45000, 0, -2, 0, -3.5, 2},
    {-5060, "C50/60", 0x8001, 50000, 0, -2, 0, -3.5, 2},
    {-5567, "C55/67", 0x8001, 55000, 0, -2.2, 0, -3.1, 1.75},
    {-6075, "C60/75", 0x8001, 60000, 0, -2.3, 0, -2.9, 1.6},
    {-7085, "C70/85", 0x8001, 70000, 0, -2.4, 0, -2.7, 1.45},
    {-8095, "C80/95", 0x8001, 80000, 0, -2.5, 0, -2.6, 1.4},
    {-90105, "C90/105", 0x8001, 90000, 0, -2.6, 0, -2.6, 1.4},
    {-100115, "C100/115", 0x8001, 100000, 0, -2.6, 0, -2.6, 1.4},
    {-5001, "BSt 500 SA", 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
    {-5002, "BSt 500 SB", 0x8002, 500000, 500000, -2.5, 2.5, 25, 1},
};

static void _Clear_Segments(XM_Law_Work_Area* work)
{
    work->segment_count = 0;
    for (int i = 0; i < XM_MAX_SEGMENTS; i++) work->segments[i] = XM_SEGMENT_TEMPLATE;
}

// The records are built once from the rows; the name texts are the rows' literals,
// which nothing frees because the records never enter a section.
static const Spannungsdehnungslinie* _Builtin_Table(void)
{
    static Spannungsdehnungslinie table[XM_BUILTIN_LINE_COUNT];
    static bool built = false;
    if (!built) {
        for (int i = 0; i < XM_BUILTIN_LINE_COUNT; i++) {
            const Builtin_Row& row = BUILTIN_ROWS[i];
            Spannungsdehnungslinie& line = table[i];
            memset(&line, 0, sizeof(line));
            XM_Init_Item_Header(&line.header, &XM_Kind_Spannungsdehnungslinie, row.id, 1);
            line.type = row.type;
            line.name = const_cast<char*>(row.name);
            line.params.betaD = row.betaD;
            line.params.betaZ = row.betaZ;
            line.params.epsD = row.epsD;
            line.params.epsZ = row.epsZ;
            line.params.epsu = row.epsu;
            line.params.exponent = row.exponent;
            line.base_factor = 0.0;
            _Clear_Segments(&line.work);
        }
        built = true;
    }
    return table;
}

const Spannungsdehnungslinie* XM_Get_Builtin_Line(int index)
{
    if (index < 0 || index >= XM_BUILTIN_LINE_COUNT) return nullptr;
    return &_Builtin_Table()[index];
}

const Spannungsdehnungslinie* XM_Find_Builtin_Line(const char* name)
{
    if (!name) return nullptr;
    for (int i = 0; i < XM_BUILTIN_LINE_COUNT; i++)
        if (strcmp(BUILTIN_ROWS[i].name, name) == 0) return XM_Get_Builtin_Line(i);
    return nullptr;
}

// ---- line records -----------------------------------------------------------

Spannungsdehnungslinie* XM_New_Stress_Strain_Line(int id, unsigned int type, const char* name,
                                                  const XM_Law_Parameters* params)
{
    if (!params) return nullptr;
    Spannungsdehnungslinie* line = static_cast<Spannungsdehnungslinie*>(
        Mem_Calloc(XM_MEM_ARGS, 1, sizeof(Spannungsdehnungslinie)));
    if (!line) return nullptr;
    XM_Init_Item_Header(&line->header, &XM_Kind_Spannungsdehnungslinie, id, 0);
    line->type = type;
    line->name = name ? Mem_Strdup(XM_MEM_ARGS, name) : nullptr;
    line->params = *params;
    line->base = nullptr;
    line->base_factor = -1.0;
    line->base_number = 0;
    _Clear_Segments(&line->work);
    return line;
}

void XM_Free_Stress_Strain_Line(Spannungsdehnungslinie* line)
{
    if (!line) return;
    Mem_Free(XM_MEM_ARGS, line->name);
    XM_Release_Reference(line->base);
    Mem_Free(XM_MEM_ARGS, line);
}

Spannungsdehnungslinie* XM_Duplicate_Stress_Strain_Line(const Spannungsdehnungslinie* line)
{
    if (!line) return nullptr;
    Spannungsdehnungslinie* copy = static_cast<Spannungsdehnungslinie*>(
        Mem_Malloc(XM_MEM_ARGS, sizeof(Spannungsdehnungslinie)));
    if (!copy) return nullptr;
    *copy = *line;
    copy->name = line->name ? Mem_Strdup(XM_MEM_ARGS, line->name) : nullptr;
    XM_Add_Reference(copy->base);
    return copy;
}

int XM_Copy_Stress_Strain_Line(Spannungsdehnungslinie* target,
                               const Spannungsdehnungslinie* source)
{
    if (!target || !source) return 0;
    if (target == source) return 1;
    char* name = source->name ? Mem_Strdup(XM_MEM_ARGS, source->name) : nullptr;
    Mem_Free(XM_MEM_ARGS, target->name);
    target->name = name;
    target->type = source->type;
    target->params = source->params;
    XM_Add_Reference(source->base);
    XM_Release_Reference(target->base);
    target->base = source->base;
    target->base_factor = source->base_factor;
    target->base_number = source->base_number;
    return 1;
}

int XM_Set_Line_Parameters(Querschnitt* section, Spannungsdehnungslinie* line,
                           const XM_Law_Parameters* params)
{
    if (!line || !params) return 0;
    line->params = *params;
    if (section) section->state &= ~XM_STATE_LAWS;
    return 1;
}

int XM_Set_Base_Line(Spannungsdehnungslinie* line, Spannungsdehnungslinie* base, double factor)
{
    if (!line) return 0;
    XM_Add_Reference(base);
    XM_Release_Reference(line->base);
    line->base_factor = factor;
    line->base = base;
    line->base_number = base ? base->header.number : 0;
    return 1;
}

int XM_Exchange_Group_Law(XM_Law_Parameters* out, Querschnittsgruppe* group,
                          const XM_Law_Parameters* params)
{
    if (!out) return 0;
    if (!group) {
        *out = XM_Find_Builtin_Line("B35")->params;
        return 1;
    }
    if (!group->line) {
        memset(out, 0, sizeof(*out));
        return 1;
    }
    *out = group->line->params;
    if (params) group->line->params = *params;
    return 1;
}

int XM_Get_Group_Law(XM_Law_Parameters* out, const Querschnittsgruppe* group)
{
    if (!out) return 0;
    memset(out, 0, sizeof(*out));
    if (!group) *out = XM_Find_Builtin_Line("B35")->params;
    else if (group->line) *out = group->line->params;
    return 1;
}

int XM_Line_Is_Two_Sided(const Spannungsdehnungslinie* line)
{
    if (!line) return 0;
    const unsigned int typ = line->type & XM_LINE_TYP_MASK;
    if (typ == XM_LINE_ONE_SIDED) return 0;
    if (typ == XM_LINE_TWO_SIDED) return 1;
    return line->params.epsu < 0.0 ? 0 : 1;
}

int XM_Line_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper)
{
    if (!line || !lower || !upper) return 0;
    const double eu = fabs(line->params.epsu);
    const int two_sided = XM_Line_Is_Two_Sided(line);
    *lower = -eu;
    *upper = two_sided ? eu : XM_NO_LIMIT;
    return two_sided ? 2 : 1;
}

// Bilinear steel law: elastic up to the yield strain ey, then hardening with
// slope s so that the stress reaches f exactly at the limit strain eu.
// E, f in N/mm2, epsu in mm/m, slope in kN/m2 per mm/m.
int XM_Steel_Law_Parameters(double E, double f, double epsu, double slope,
                            XM_Law_Parameters* out)
{
    if (!out) return 0;
    memset(out, 0, sizeof(*out));
    const double eu = epsu > 0.0 ? epsu : 150.0;
    const double fk = f * 1000.0;
    double Ek = E;
    if (fk > Ek * eu) Ek = fk / eu;
    double s = 0.0;
    if (slope >= 0.9999 * Ek) s = 0.9999 * Ek;
    else if (slope >= 0.0) s = slope;
    const double ey = Ek - s != 0.0 ? (fk - eu * s) / (Ek - s) : 0.0;
    out->betaD = out->betaZ = Ek * ey;
    out->epsD = -ey;
    out->epsZ = ey;
    out->epsu = eu;
    out->exponent = 1.0;
    out->steigung = s;
    return 1;
}

// ---- law segments -----------------------------------------------------------
// A line's law is cut into at most ten segments along the strain axis, built
// from low to high strain; segment i holds the strains above the upper bound of
// segment i - 1 up to its own upper bound.

struct Law_Builder {
    XM_Law_Segment segments[XM_MAX_SEGMENTS];
    int            count;
    XM_Law_Segment spare;   // absorbs a segment beyond the table (never reached)
};

static XM_Law_Segment* _Push(Law_Builder* b, double origin, double upper)
{
    XM_Law_Segment* s = b->count < XM_MAX_SEGMENTS ? &b->segments[b->count++] : &b->spare;
    *s = XM_SEGMENT_TEMPLATE;
    s->origin = origin;
    s->upper = upper;
    return s;
}

// Constant stress, or no stress when the constant is 0.
static void _Constant(XM_Law_Segment* s, double offset)
{
    s->offset = offset;
    s->shape = offset != 0.0 ? XM_SHAPE_CONSTANT : XM_SHAPE_NONE;
}

static void _Linear(XM_Law_Segment* s, double offset, double slope)
{
    s->offset = offset;
    s->scale = slope;
    s->inverse_strain = 1.0;
    s->shape = XM_SHAPE_LINEAR;
}

static void _Linear_Or_Constant(XM_Law_Segment* s, double offset, double slope)
{
    if (slope != 0.0) _Linear(s, offset, slope);
    else _Constant(s, offset);
}

static void _Curve(XM_Law_Segment* s, int shape, double origin, double offset, double scale,
                   double inverse_strain, double k)
{
    s->shape = shape;
    s->origin = origin;
    s->offset = offset;
    s->scale = scale;
    s->inverse_strain = inverse_strain;
    s->shape_parameter = k;
}

// Shape of a rising branch up to the strength: Sargin's rational curve for law
// kinds 1 and 3, the cubic rational curve for 2 and 4, else the parabola (n = 2),
// a straight line (n = 1) or the power curve of exponent n.
static int _Branch_Shape(int fkt, double n)
{
    if (fkt == 1 || fkt == 3) return XM_SHAPE_RATIONAL;
    if (fkt == 2 || fkt == 4) return XM_SHAPE_CUBIC;
    if (n == 2.0) return XM_SHAPE_PARABOLA;
    if (n == 1.0) return XM_SHAPE_LINEAR;
    return XM_SHAPE_POWER;
}

struct Law_Context {
    const XM_Law_Parameters* p;
    int    fkt;
    bool   two_sided;
    double lo, hi;       // strain range of the line
    bool   residual;     // residual stiffness r outside the range
    double r;
};

// Compression side of the general law, from low strain up: below the limit,
// the plateau at the compressive strength and the compression branch. Returns
// the compression branch, or null when there is none.
static const XM_Law_Segment* _Compression_Side(const Law_Context& c, Law_Builder* b)
{
    const XM_Law_Parameters& p = *c.p;
    const double t = p.steigung;
    const double n = p.exponent;
    XM_Law_Segment* s = _Push(b, c.lo, c.lo);
    const double below = c.fkt == 4 ? 0.0 : t * (c.lo - p.epsD) - p.betaD;
    if (c.residual) _Linear(s, below, c.r);
    else _Constant(s, below);

    if (c.lo < p.epsD) {
        s = _Push(b, p.epsD, p.epsD);
        if (c.fkt != 3 && c.fkt != 4) _Linear_Or_Constant(s, -p.betaD, t);
        else if (n == 0.0) _Constant(s, 0.0);
        else if (c.fkt == 4) _Linear(s, -p.betaD, p.betaD / (c.lo - p.epsD));
        else if (p.epsD != 0.0) _Curve(s, XM_SHAPE_RATIONAL, 0.0, 0.0, -p.betaD, 1.0 / p.epsD, n);
        else _Constant(s, -p.betaD);
    }

    if (!(p.epsD < 0.0)) return nullptr;
    s = _Push(b, 0.0, 0.0);
    if (n == 0.0) return nullptr;
    _Curve(s, _Branch_Shape(c.fkt, n), 0.0, 0.0, -p.betaD, 1.0 / p.epsD, n);
    return s;
}

// Tension side of the general law: the tension branch up to epsZ and the part
// above it up to hi.
static void _Tension_Side(const Law_Context& c, const XM_Law_Segment* compression,
                          Law_Builder* b)
{
    const XM_Law_Parameters& p = *c.p;
    const double n = p.exponent;
    XM_Law_Segment* s = _Push(b, 0.0, p.epsZ);
    s->inverse_strain = 1.0 / p.epsZ;
    double after = p.betaZ;        // stress at the start of the part above the branch
    double after_origin = p.epsZ;
    if (c.two_sided) {
        if (n != 0.0) _Curve(s, _Branch_Shape(c.fkt, n), 0.0, 0.0, p.betaZ, 1.0 / p.epsZ, n);
    } else if (p.betaZ == 0.0) {
        after = 0.0;
    } else if (c.fkt == 7 && compression) {
        // Power curve whose initial slope equals the compression branch's at 0.
        double s0 = 0.0;
        XM_Segment_Stress(compression, 1.0, 0.0, nullptr, &s0);
        const double secant = p.betaZ / p.epsZ;
        double k = secant != 0.0 ? s0 / secant : 0.0;
        if (k < 0.0) k = 0.0;
        _Curve(s, XM_SHAPE_POWER, 0.0, 0.0, p.betaZ, 1.0 / p.epsZ, k);
    } else {
        _Curve(s, XM_SHAPE_LINEAR, 0.0, 0.0, p.betaZ, 1.0 / p.epsZ, 0.0);
        if (c.fkt == 8 && p.softening_ratio > 0.0) {
            after_origin = p.epsZ * (1.0 + p.softening_ratio);
            after = p.betaZ * p.residual_ratio;
            s = _Push(b, p.epsZ, after_origin);
            _Linear(s, p.betaZ, (after - p.betaZ) / (p.epsZ * p.softening_ratio));
        } else if (c.fkt == 8) {
            after = p.betaZ * p.residual_ratio;
        } else if (c.fkt != 7 && c.fkt != 9) {
            after = 0.0;
        }
    }
    s = _Push(b, after_origin, c.hi);
    _Linear_Or_Constant(s, after, p.steigung);
}

static void _General_Law(const Law_Context& c, Law_Builder* b)
{
    const XM_Law_Parameters& p = *c.p;
    const double t = p.steigung;
    const XM_Law_Segment* compression = _Compression_Side(c, b);
    if (p.epsZ > 0.0) {
        _Tension_Side(c, compression, b);
    } else {
        XM_Law_Segment* s = _Push(b, p.epsZ, c.hi);
        _Linear_Or_Constant(s, c.two_sided ? p.betaZ : 0.0, t);
    }
    if (!c.two_sided) return;
    const XM_Law_Segment& last = b->segments[b->count - 1];
    const double reached = last.offset + t * (c.hi - last.origin);
    XM_Law_Segment* s = _Push(b, c.hi, XM_NO_LIMIT);
    if (c.residual) _Linear(s, reached, c.r);
    else _Constant(s, reached);
}

static void _Rigid_Plastic_Law(const XM_Law_Parameters& p, Law_Builder* b)
{
    XM_Law_Segment* s = _Push(b, 0.0, 0.0);
    _Constant(s, p.betaD > 0.0 ? -p.betaD : 0.0);
    s->jump = p.betaZ + p.betaD;
    s = _Push(b, 0.0, XM_NO_LIMIT);
    _Constant(s, p.betaZ > 0.0 ? p.betaZ : 0.0);
}

// Hardening steel (law kinds 5 and 6): betaZ = fy, betaD = fu, steigung = E,
// epsD = strain at fu, epsZ = end of the fu plateau. Between the elastic line and
// the plateau an elliptic arc of parameter m joins fy at ey to fu at etop; with
// m = E (etop - ey) / (top - fy) it leaves the elastic line with slope E.
static void _Hardening_Law(const Law_Context& c, Law_Builder* b)
{
    const XM_Law_Parameters& p = *c.p;
    const double fy = p.betaZ, fu = p.betaD, E = p.steigung, n = p.exponent;
    const double eu = fabs(p.epsu), ez = p.epsZ;
    const bool fkt5 = c.fkt == 5;
    const double ey = E > 0.0 ? fy / E : 0.0;
    double top = fy, etop = ey, m = 2.01;
    if (fu > fy) {
        top = fu;
        if (p.epsD > ey) {
            etop = p.epsD;
            m = fmax(2.01, E * (p.epsD - ey) / (fu - fy));
        }
    }
    double topc = top, fyc = fy, Ec = E;
    if (n < 0.0) {
        topc = fyc = Ec = 0.0;
        if (top + n > 0.0) {
            topc = top + n;
            fyc = fmax(fy + n, 0.0);
            Ec = ey > 0.0 ? fyc / ey : 0.0;
        }
    }
    const double arc_scale = (m - 1.0) / (m - 2.0);
    const double arc_inverse = sqrt(m * (m - 2.0)) / (m - 1.0);

    XM_Law_Segment* s = _Push(b, -eu, -eu);
    if (c.residual) _Linear(s, fkt5 ? -topc : 0.0, c.r);
    else _Constant(s, fkt5 ? -topc : 0.0);
    if (eu > ez) {
        s = _Push(b, -eu, -ez);
        if (fkt5) _Constant(s, -topc);
        else _Linear(s, 0.0, -topc / (eu - ez));
    }
    if (ez > etop) _Constant(_Push(b, -ez, -etop), -topc);
    if (etop > ey)
        _Curve(_Push(b, -etop, -ey), XM_SHAPE_ELLIPTIC, -etop, -topc, arc_scale * (topc - fyc),
               arc_inverse / (etop - ey), m);
    _Linear(_Push(b, 0.0, 0.0), 0.0, Ec);
    _Linear(_Push(b, 0.0, ey), 0.0, E);
    if (etop > ey)
        _Curve(_Push(b, etop, etop), XM_SHAPE_ELLIPTIC, etop, top, arc_scale * (fy - top),
               arc_inverse / (ey - etop), m);
    if (ez > etop) _Constant(_Push(b, etop, ez), top);
    if (eu > ez) {
        s = _Push(b, ez, eu);
        if (fkt5) _Constant(s, top);
        else _Linear(s, top, -top / (eu - ez));
    }
    s = _Push(b, eu, XM_NO_LIMIT);
    if (c.residual) _Linear(s, fkt5 ? top : 0.0, c.r);
    else _Constant(s, fkt5 ? top : 0.0);
}

// Stress and slope of a segment's own formula, without any modification.
static void _Raw_Segment(const XM_Law_Segment& s, double eps, double* stress, double* slope)
{
    *stress = 0.0;
    *slope = 0.0;
    if (s.shape < 0) return;
    const double e = (eps - s.origin) * s.inverse_strain;
    *stress = s.offset + s.scale * XM_Curve_Value(s.shape, e, s.shape_parameter);
    if (s.shape > 0) *slope = s.scale * s.inverse_strain * XM_Curve_Slope(s.shape, e, s.shape_parameter);
}

// Jump and kink of every segment towards the next, at its upper bound.
static void _Set_Jumps(Law_Builder* b)
{
    for (int i = 0; i + 1 < b->count; i++) {
        XM_Law_Segment& s = b->segments[i];
        double s1, t1, s2, t2;
        _Raw_Segment(s, s.upper, &s1, &t1);
        _Raw_Segment(b->segments[i + 1], s.upper, &s2, &t2);
        s.jump = s2 - s1;
        s.kink = t2 - t1;
    }
}

// Joins neighbours that continue each other: equal shapes, no step in stress or
// slope at the join (relative to the strengths), constant or straight.
static void _Merge(Law_Builder* b, const XM_Law_Parameters& p)
{
    const double range = fabs(p.epsD) + fabs(p.epsZ);
    const double bound = 1e-10 * (fabs(p.betaZ) + fabs(p.betaD));
    int i = 1;
    while (i < b->count) {
        const XM_Law_Segment& a = b->segments[i - 1];
        const XM_Law_Segment& s = b->segments[i];
        bool join = a.shape == s.shape && fabs(a.jump) + range * fabs(a.kink) < bound;
        if (join && s.shape == XM_SHAPE_LINEAR)
            join = fabs(a.scale * a.inverse_strain - s.scale * s.inverse_strain) * range < bound;
        else if (join)
            join = s.shape == XM_SHAPE_CONSTANT;
        if (!join) {
            i++;
            continue;
        }
        for (int j = i - 1; j + 1 < b->count; j++) b->segments[j] = b->segments[j + 1];
        b->count--;
    }
}

// Builds the pre-strain and the law segments of one line from its parameters.
int XM_Prepare_Law(Spannungsdehnungslinie* line, const XM_Analysis_Options* options)
{
    if (!line) return 0;
    const XM_Analysis_Options defaults = {0, 0, 0.0};
    const XM_Analysis_Options& o = options ? *options : defaults;
    const XM_Law_Parameters& p = line->params;
    XM_Strain_State pre = {0.0, 0.0, 0.0, 0.0};
    if (!(o.flags & XM_OPTION_NO_PRESTRAIN)) {
        pre.angle = p.pre_angle;
        pre.strain = p.epsV;
        pre.curvature = p.pre_curvature;
    }
    line->work.pre_strain = pre;

    Law_Context c;
    c.p = &p;
    c.fkt = (int)(line->type >> XM_LINE_FKT_SHIFT);
    c.two_sided = XM_Line_Is_Two_Sided(line) != 0;
    c.lo = -fabs(p.epsu);
    c.hi = c.two_sided ? fabs(p.epsu) : XM_NO_LIMIT;
    const double strain_sum = fabs(p.epsD) + fabs(p.epsZ);
    const unsigned int excluded = c.two_sided ? XM_OPTION_NOT_TWO_SIDED : XM_OPTION_NOT_ONE_SIDED;
    c.residual = (o.flags & XM_OPTION_RESIDUAL) && o.value > 0.0 && !(o.flags & excluded) &&
                 strain_sum > 0.0;
    c.r = c.residual ? o.value * (fabs(p.betaZ) + fabs(p.betaD)) / strain_sum : 0.0;

    Law_Builder b;
    b.count = 0;
    if (p.exponent >= 10000.0) {
        _Rigid_Plastic_Law(p, &b);
    } else {
        if (c.fkt == 5 || c.fkt == 6) _Hardening_Law(c, &b);
        else _General_Law(c, &b);
        _Set_Jumps(&b);
        if (b.count >= 2) _Merge(&b, p);
    }
    _Clear_Segments(&line->work);
    for (int i = 0; i < b.count; i++) line->work.segments[i] = b.segments[i];
    line->work.segment_count = b.count;
    return 1;
}
