// outlineplastic.cpp - the rigid-plastic load factor of a section outline.
// A rigid-plastic section yields at +-f_d wherever it is strained. For a
// strain plane eps = e_0 + k_y z - k_z y (n = (e_0, k_y, k_z)) the stresses
// f_d sign(eps) carry the forces whose work on n is the support function
//   h(n) = f_d * integral over the outline of |eps| dA,
// and the plastic surface is { F : n.F <= h(n) for every n } (lower and
// upper bound theorems; h is convex and of degree 1). The load factor of F
// is therefore
//   lambda = min over n with n.F > 0 of h(n) / (n.F),
// each n giving an upper bound (a mechanism) and the minimum being exact.
// The ratio does not change with the length of n, so it is minimised over
// the unit sphere, where its sublevel sets are convex: a grid of directions
// finds the start, a compass search in the tangent plane of the best
// direction the minimum. h is continuously differentiable (the neutral axis
// carries no area), so the search converges to the global minimum.
// The integral of |eps| is exact: each loop is clipped to eps >= 0 along the
// neutral axis and integrated by Green's theorem, |eps| = 2 eps+ - eps.
// Its gradient, integral of sign(eps) (1, z, -y) dA, is the force set the
// stresses f_d sign(eps) carry: a point of the plastic surface. The surface
// is convex, so every convex combination of such points is carried too; the
// points of the strain planes around the best one found therefore bound the
// load factor from below, as that plane bounds it from above
// (Outline_Form_Bounds). On the plane n.F = 1 the ratio is h itself, convex,
// with the gradient G and a second derivative along the neutral axis: from
// a plane near the minimum Newton's method settles in a few steps where the
// compass search takes some 600 integrals (Outline_Form_Newton_Bounds).
#include "verify/outlineplastic.h"

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"
#include "profile/profdata.h"
#include "profile/profsection.h"
#include "profile/proftable.h"
#include "profile/secmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

static const double PI = 3.14159265358979323846;
static const int POLAR_STEPS = 18;         // the start grid: 10 degrees
static const int AZIMUTH_STEPS = 36;
static const int SEARCH_DIRECTIONS = 8;    // in the tangent plane
static const double FIRST_STEP = PI / 18;  // radians on the unit sphere
static const double LAST_STEP = 1e-9;
static const double BOUND_FIRST_STEP = PI / 72;   // the short search of the bounds: from a
static const double BOUND_STEP = 0.03;             // quarter of the grid's spacing to this,
static const int BOUND_SCALES = 3;                 // its stencil up to three rounds around its
static const int BOUND_ROUNDS = 200;               // point, and rounds at most
static const double BOUND_SAFETY = 1e-8;   // relative: rounding of the stress fields' forces
static const double KNM_TO_KNCM = 100;
static const double N_MM2_TO_KN_CM2 = 0.1;

void Outline_Region_Add_Loop(Outline_Region* region, const double* y, const double* z, int count)
{
    if (!region || count < 3) return;
    region->y.insert(region->y.end(), y, y + count);
    region->z.insert(region->z.end(), z, z + count);
    region->loop_end.push_back((int)region->y.size());
}

// ---------------------------------------------------------------------------
// Integrals over loops
// ---------------------------------------------------------------------------

// Area and first moments of a closed polygon by Green's theorem, point by
// point; the edge back to the first point closes it.
struct Green_Sums {
    double A, S_y, S_z;   // integral of 1, y, z
    double y0, z0, y1, z1;
    bool started;
};

static void _Green_Point(Green_Sums& g, double y, double z)
{
    if (!g.started) {
        g.y0 = g.y1 = y, g.z0 = g.z1 = z;
        g.started = true;
        return;
    }
    const double c = g.y1 * z - y * g.z1;
    g.A += c / 2;
    g.S_y += (g.y1 + y) * c / 6;
    g.S_z += (g.z1 + z) * c / 6;
    g.y1 = y, g.z1 = z;
}

static void _Green_Close(Green_Sums& g)
{
    if (g.started) _Green_Point(g, g.y0, g.z0);
}

// The terms of each point's edge from the one before it, in the operations
// and order of _Green_Point (so a sum of them is the sum it forms).
static void _Form_Edges(Outline_Form& p)
{
    p.edge.resize(p.y.size());
    int start = 0;
    for (int end : p.loop_end) {
        for (int j = start; j < end; ++j) {
            const int i = j > start ? j - 1 : end - 1;
            const double y_1 = p.y[i], z_1 = p.z[i], y = p.y[j], z = p.z[j];
            Outline_Edge& e = p.edge[j];
            e.c = y_1 * z - y * z_1;
            e.c_y = (y_1 + y) * e.c;
            e.c_z = (z_1 + z) * e.c;
            e.c_half = e.c / 2;
            e.c_y_sixth = e.c_y / 6;
            e.c_z_sixth = e.c_z / 6;
        }
        start = end;
    }
}

// The loops counter-clockwise, about the centroid (or the origin of the
// points) in units of L, the largest coordinate there, so that the strain
// plane's terms stay of one size.
static bool _Prepare(const Outline_Region* region, bool about_centroid, Outline_Form& p)
{
    p = Outline_Form{};
    if (!region || region->y.size() != region->z.size()) return false;
    // A form may be kept for a whole run: each of its blocks is taken once,
    // at its size.
    p.y.reserve(region->y.size()), p.z.reserve(region->z.size());
    p.loop_end.reserve(region->loop_end.size());
    double A = 0, S_y = 0, S_z = 0;
    int start = 0;
    for (int end : region->loop_end) {
        if (end <= start || end > (int)region->y.size()) return false;
        Green_Sums g = {};
        for (int i = start; i < end; ++i) _Green_Point(g, region->y[i], region->z[i]);
        _Green_Close(g);
        // A clockwise loop is taken the other way round.
        for (int i = start; i < end; ++i) {
            const int k = g.A >= 0 ? i : start + end - 1 - i;
            p.y.push_back(region->y[k]);
            p.z.push_back(region->z[k]);
        }
        p.loop_end.push_back(end);
        const double sign = g.A >= 0 ? 1 : -1;
        A += sign * g.A, S_y += sign * g.S_y, S_z += sign * g.S_z;
        start = end;
    }
    if (!(A > 0)) return false;
    const double y_s = about_centroid ? S_y / A : 0, z_s = about_centroid ? S_z / A : 0;
    for (size_t i = 0; i < p.y.size(); ++i) {
        p.y[i] -= y_s, p.z[i] -= z_s;
        p.L = std::max({p.L, std::fabs(p.y[i]), std::fabs(p.z[i])});
    }
    if (!(p.L > 0)) return false;
    for (size_t i = 0; i < p.y.size(); ++i) p.y[i] /= p.L, p.z[i] /= p.L;
    p.A = A / (p.L * p.L);
    if (!about_centroid) p.S_y = S_y / (p.L * p.L * p.L), p.S_z = S_z / (p.L * p.L * p.L);
    _Form_Edges(p);
    static unsigned s_serial = 0;
    p.serial = ++s_serial;
    return true;
}

// Integral of |e_0 + k_y z - k_z y| dA over the form (units of L). The
// compass search of a load factor takes some 600 of them: each point's
// strain is formed once, and the sums of Green's theorem (_Green_Point's, in
// the same order) are kept in registers.
static double _Abs_Strain_Integral(const Outline_Form& p, const double n[3])
{
    const double* Y = p.y.data();
    const double* Z = p.z.data();
    const Outline_Edge* E = p.edge.data();
    const double n_0 = n[0], n_1 = n[1], n_2 = n[2];
    double positive = 0;
    int start = 0;
    for (int end : p.loop_end) {
        double A = 0, S_y = 0, S_z = 0, y_0 = 0, z_0 = 0, y_1 = 0, z_1 = 0;
        bool started = false;
        auto point = [&](double y, double z) {
            if (!started) {
                y_0 = y_1 = y, z_0 = z_1 = z;
                started = true;
                return;
            }
            const double c = y_1 * z - y * z_1;
            A += c / 2;
            S_y += (y_1 + y) * c / 6;
            S_z += (z_1 + z) * c / 6;
            y_1 = y, z_1 = z;
        };
        // A point whose edge from the one before lies on the strained side
        // whole adds that edge's terms: the one before was the last point.
        auto edge = [&](int k, double y, double z) {
            const Outline_Edge& e = E[k];
            A += e.c_half;
            S_y += e.c_y_sixth;
            S_z += e.c_z_sixth;
            y_1 = y, z_1 = z;
        };
        double y_i = Y[start], z_i = Z[start];
        double e_i = n_0 + n_1 * z_i - n_2 * y_i;
        const bool first_strained = e_i >= 0;
        bool before_strained = false;   // the point before i, within the loop
        for (int i = start; i < end; ++i) {
            const int j = i + 1 < end ? i + 1 : start;
            const double y_j = Y[j], z_j = Z[j];
            const double e_j = n_0 + n_1 * z_j - n_2 * y_j;
            if (e_i >= 0) {
                if (before_strained) edge(i, y_i, z_i);
                else point(y_i, z_i);
            }
            if ((e_i >= 0) != (e_j >= 0)) {
                const double t = e_i / (e_i - e_j);
                point(y_i + t * (y_j - y_i), z_i + t * (z_j - z_i));
            }
            before_strained = e_i >= 0;
            y_i = y_j, z_i = z_j, e_i = e_j;
        }
        if (started) {
            if (first_strained && before_strained) edge(start, y_0, z_0);
            else point(y_0, z_0);
        }
        positive += n_0 * A + n_1 * S_z - n_2 * S_y;
        start = end;
    }
    // The integral of eps is e_0 A + k_y S_z - k_z S_y (e_0 A about the centroid).
    return 2 * positive - (n_0 * p.A + n_1 * p.S_z - n_2 * p.S_y);
}

// ---------------------------------------------------------------------------
// The minimum over the unit sphere
// ---------------------------------------------------------------------------

// h(n)/(n.F) in units of f_d L², F = (N, M_y/L, M_z/L); infinite where the
// strain plane does no positive work.
static double _Ratio(const Outline_Form& p, const double F[3], const double n[3])
{
    const double work = n[0] * F[0] + n[1] * F[1] + n[2] * F[2];
    if (!(work > 0)) return HUGE_VAL;
    return _Abs_Strain_Integral(p, n) / work;
}

static void _Normalise(double v[3])
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) v[i] /= length;
}

// Two unit vectors that span the tangent plane of the unit vector n.
static void _Tangent_Plane(const double n[3], double t[3], double u[3])
{
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(n[i]) < std::fabs(n[k])) k = i;
    double a[3] = {0, 0, 0};
    a[k] = 1;
    for (int i = 0; i < 3; ++i) t[i] = a[i] - n[k] * n[i];
    _Normalise(t);
    u[0] = n[1] * t[2] - n[2] * t[1];
    u[1] = n[2] * t[0] - n[0] * t[2];
    u[2] = n[0] * t[1] - n[1] * t[0];
}

// The neutral axis eps = 0 of a strain plane, as a stress field's pass
// crosses the outline on it: the direction tau along it and the integrals
// of 1, s, s² (s along tau from its point nearest the origin) over its parts
// inside the outline.
struct Neutral_Axis {
    double tau_y, tau_z;
    double m_0, m_1, m_2;
};

static void _Stress_Field_Forces(const Outline_Form& p, const double n[3], double G[3],
                                 Neutral_Axis* axis = nullptr);

// cos and sin of the searches' directions in the tangent plane, the angle
// 2 pi k / SEARCH_DIRECTIONS for k from -SEARCH_DIRECTIONS to
// 2 SEARCH_DIRECTIONS - 1 (the short search turns its first direction by up
// to a half turn either way): formed once, as each step formed them.
struct Search_Turns {
    double c[3 * SEARCH_DIRECTIONS], s[3 * SEARCH_DIRECTIONS];
};

static const Search_Turns& _Turns(void)
{
    static const Search_Turns turns = [] {
        Search_Turns t;
        for (int k = -SEARCH_DIRECTIONS; k < 2 * SEARCH_DIRECTIONS; ++k) {
            const double phi = 2 * PI * k / SEARCH_DIRECTIONS;
            t.c[k + SEARCH_DIRECTIONS] = std::cos(phi), t.s[k + SEARCH_DIRECTIONS] = std::sin(phi);
        }
        return t;
    }();
    return turns;
}

// cos and sin of the direction k: from the table, or formed where k lies
// beyond it.
static void _Turn(int k, double* c, double* s)
{
    if (k >= -SEARCH_DIRECTIONS && k < 2 * SEARCH_DIRECTIONS) {
        const Search_Turns& turns = _Turns();
        *c = turns.c[k + SEARCH_DIRECTIONS], *s = turns.s[k + SEARCH_DIRECTIONS];
        return;
    }
    const double phi = 2 * PI * k / SEARCH_DIRECTIONS;
    *c = std::cos(phi), *s = std::sin(phi);
}

// Direction k of the start grid, a polar grid.
static void _Grid_Direction(int k, double n[3])
{
    const double psi = PI * (k / AZIMUTH_STEPS) / POLAR_STEPS;
    const double theta = 2 * PI * (k % AZIMUTH_STEPS) / AZIMUTH_STEPS;
    n[0] = std::cos(psi), n[1] = std::sin(psi) * std::cos(theta);
    n[2] = std::sin(psi) * std::sin(theta);
}

static const int GRID_DIRECTIONS = (POLAR_STEPS + 1) * AZIMUTH_STEPS;

// The integrals of the start grid: the search's own sums, or the one-pass
// sums of the bounds (n.G).
static void _Fill_Grid(Outline_Form& p, bool bounds)
{
    for (int k = 0; k < GRID_DIRECTIONS; ++k) {
        double* g = bounds ? &p.bound_grid[4 * k] : &p.grid[4 * k];
        _Grid_Direction(k, g);
        if (bounds) {
            double* G = &p.bound_fields[3 * k];
            _Stress_Field_Forces(p, g, G);
            g[3] = g[0] * G[0] + g[1] * G[1] + g[2] * G[2];
        } else {
            g[3] = _Abs_Strain_Integral(p, g);
        }
    }
    if (!bounds) p.grid_formed = 1;
}

// Step 1: the best direction of the grid (its integrals kept or formed here).
static double _Grid_Start(const Outline_Form& p, const double F[3], const double* grid,
                          double best_n[3], int* best_k = nullptr)
{
    double best = HUGE_VAL;
    for (int k = 0; k < GRID_DIRECTIONS; ++k) {
        double m[4];
        const double* n = grid ? grid + 4 * k : m;
        if (!grid) {
            _Grid_Direction(k, m);
            m[3] = _Abs_Strain_Integral(p, m);
        }
        const double work = n[0] * F[0] + n[1] * F[1] + n[2] * F[2];
        if (!(work > 0)) continue;
        const double r = n[3] / work;
        if (r < best) {
            best = r;
            for (int i = 0; i < 3; ++i) best_n[i] = n[i];
            if (best_k) *best_k = k;
        }
    }
    return best;
}

// Step 1 of the bounds, on their grid: a combination takes the grid's
// bounds first and, where those do not decide, the short search from the
// same best direction, found once (the last form and forces kept).
static double _Bound_Grid_Start(const Outline_Form& p, const double F[3], double best_n[3],
                                int* best_k)
{
    static struct {
        const Outline_Form* form;
        unsigned serial;
        double F[3], n[3], r;
        int k;
    } kept = {nullptr, 0, {0, 0, 0}, {0, 0, 0}, HUGE_VAL, -1};
    if (!(kept.form == &p && kept.serial == p.serial && memcmp(kept.F, F, sizeof kept.F) == 0)) {
        kept.form = &p, kept.serial = p.serial;
        memcpy(kept.F, F, sizeof kept.F);
        kept.k = -1;
        kept.r = _Grid_Start(p, F, p.bound_grid.data(), kept.n, &kept.k);
    }
    memcpy(best_n, kept.n, sizeof kept.n);
    if (best_k) *best_k = kept.k;
    return kept.r;
}

// Step 2: compass search from it, the step halved where no direction of the
// tangent plane improves and doubled after a move (so that a long valley
// is walked in long steps).
static double _Compass_Search(const Outline_Form& p, const double F[3], double n[3], double best)
{
    double step = FIRST_STEP;
    while (step > LAST_STEP) {
        double t[3], u[3];
        _Tangent_Plane(n, t, u);
        bool moved = false;
        for (int k = 0; k < SEARCH_DIRECTIONS && !moved; ++k) {
            double c, s;
            _Turn(k, &c, &s);
            double m[3];
            for (int i = 0; i < 3; ++i) m[i] = n[i] + step * (c * t[i] + s * u[i]);
            _Normalise(m);
            const double r = _Ratio(p, F, m);
            if (r < best) {
                best = r;
                for (int i = 0; i < 3; ++i) n[i] = m[i];
                moved = true;
            }
        }
        step = moved ? std::min(2 * step, FIRST_STEP) : step / 2;
    }
    return best;
}

// The forces in the form's units, F = (N, M_y/L, M_z/L) with N kN and M_y,
// M_z kNcm; false where they are all 0.
static bool _Form_Forces(const Outline_Form& p, double N, double M_y, double M_z, double F[3])
{
    F[0] = N, F[1] = M_y / p.L, F[2] = M_z / p.L;
    return std::fabs(F[0]) + std::fabs(F[1]) + std::fabs(F[2]) > 0;
}

// The load factor of (N kN, M_y, M_z kNcm) at f kN/cm².
static double _Load_Factor(const Outline_Form& p, double f, double N, double M_y, double M_z)
{
    double F[3];
    if (!_Form_Forces(p, N, M_y, M_z, F) || !(f > 0)) return 0;
    double n[3] = {1, 0, 0};
    const double start = _Grid_Start(p, F, p.grid_formed ? p.grid.data() : nullptr, n);
    if (!(start < HUGE_VAL)) return 0;
    return f * p.L * p.L * _Compass_Search(p, F, n, start);
}

int Outline_Form_Region(const Outline_Region* region, int about_centroid, Outline_Form* form)
{
    if (!form) return 0;
    if (!_Prepare(region, about_centroid != 0, *form)) {
        *form = Outline_Form{};
        return 0;
    }
    _Fill_Grid(*form, true);
    return 1;
}

double Outline_Form_Load_Factor(const Outline_Form* form, double f_d, double N, double M_y,
                                double M_z)
{
    if (!form || form->loop_end.empty()) return 0;
    return _Load_Factor(*form, f_d * N_MM2_TO_KN_CM2, N, M_y * KNM_TO_KNCM, M_z * KNM_TO_KNCM);
}

double Outline_Load_Factor(const Outline_Region* region, double f_d, double N, double M_y,
                           double M_z)
{
    Outline_Form form;
    if (!_Prepare(region, true, form)) return 0;
    return Outline_Form_Load_Factor(&form, f_d, N, M_y, M_z);
}

// A f, and the load factors of M_y and M_z alone, at f kN/cm².
static void _Resistances(const Outline_Form& p, double f, Outline_Plastic& out)
{
    out.A = p.A * p.L * p.L;
    out.N_pl = f * out.A;
    out.M_pl_y = _Load_Factor(p, f, 0, 1, 0) / KNM_TO_KNCM;
    out.M_pl_z = _Load_Factor(p, f, 0, 0, 1) / KNM_TO_KNCM;
}

int Outline_Plastic_of_Region(const Outline_Region* region, double f_d, double N, double M_y,
                              double M_z, Outline_Plastic* out)
{
    if (!out) return 0;
    *out = Outline_Plastic{};
    Outline_Form p;
    if (!(f_d > 0) || !_Prepare(region, true, p)) return 0;
    _Fill_Grid(p, false);
    const double f = f_d * N_MM2_TO_KN_CM2;
    _Resistances(p, f, *out);
    out->load_factor = _Load_Factor(p, f, N, M_y * KNM_TO_KNCM, M_z * KNM_TO_KNCM);
    return 1;
}

// ---------------------------------------------------------------------------
// Bounds from a short search
// ---------------------------------------------------------------------------

// The gradient of the integral of |eps|, integral of sign(eps) (1, z, -y) dA,
// in one pass over the points: the force set (N, M_y, M_z)/(f_d L², f_d L³,
// f_d L³) of the stresses f_d sign(eps); the integral itself is n.G.
static void _Stress_Field_Forces(const Outline_Form& p, const double n[3], double G[3],
                                 Neutral_Axis* axis)
{
    // Twice the area and six times the first moments of the part where eps
    // >= 0: each loop clipped to it, each point summed by Green's theorem
    // with the one before as it comes, the first closing it.
    double A = 0, S_y = 0, S_z = 0;
    const double* Y = p.y.data();
    const double* Z = p.z.data();
    const Outline_Edge* E = p.edge.data();
    const double n_0 = n[0], n_1 = n[1], n_2 = n[2];
    int start = 0;
    for (int end : p.loop_end) {
        bool started = false;
        double y_0 = 0, z_0 = 0, y_1 = 0, z_1 = 0;
        auto add = [&](double y, double z) {
            const double c = y_1 * z - y * z_1;
            A += c, S_y += (y_1 + y) * c, S_z += (z_1 + z) * c;
            y_1 = y, z_1 = z;
        };
        // An edge on the strained side whole adds its terms (the point
        // before it was the last one added).
        auto edge = [&](int k, double y, double z) {
            const Outline_Edge& e = E[k];
            A += e.c, S_y += e.c_y, S_z += e.c_z;
            y_1 = y, z_1 = z;
        };
        double y_i = Y[end - 1], z_i = Z[end - 1];
        double e_i = n_0 + n_1 * z_i - n_2 * y_i;
        const bool closing_strained = e_i >= 0 && n_0 + n_1 * Z[start] - n_2 * Y[start] >= 0;
        for (int j = start; j < end; ++j) {
            const double y_j = Y[j], z_j = Z[j];
            const double e_j = n_0 + n_1 * z_j - n_2 * y_j;
            if ((e_i >= 0) != (e_j >= 0)) {
                const double t = e_i / (e_i - e_j);
                const double y = y_i + t * (y_j - y_i), z = z_i + t * (z_j - z_i);
                // Counter-clockwise, the inside lies on the left: where eps
                // grows along the loop the axis enters it in the direction tau.
                if (axis) {
                    const double d = y * axis->tau_y + z * axis->tau_z, sign = e_j >= 0 ? -1 : 1;
                    axis->m_0 += sign * d;
                    axis->m_1 += sign * d * d / 2;
                    axis->m_2 += sign * d * d * d / 3;
                }
                if (started) {
                    add(y, z);
                } else {
                    started = true, y_0 = y_1 = y, z_0 = z_1 = z;
                }
            }
            if (e_j >= 0) {
                if (!started) {
                    started = true, y_0 = y_1 = y_j, z_0 = z_1 = z_j;
                } else if (e_i >= 0) {
                    edge(j, y_j, z_j);
                } else {
                    add(y_j, z_j);
                }
            }
            y_i = y_j, z_i = z_j, e_i = e_j;
        }
        if (started) {
            if (closing_strained) edge(start, y_0, z_0);
            else add(y_0, z_0);
        }
        start = end;
    }
    G[0] = A - p.A;                    // 2 A+ - A
    G[1] = S_z / 3 - p.S_z;            // 2 S_z+ - S_z
    G[2] = -(S_y / 3 - p.S_y);
}

// A direction of the short search with its stress field and ratio.
struct Search_Point {
    double n[3], G[3], r;
};

static void _Evaluate(const Outline_Form& p, const double F[3], Search_Point& q)
{
    _Stress_Field_Forces(p, q.n, q.G);
    const double work = q.n[0] * F[0] + q.n[1] * F[1] + q.n[2] * F[2];
    const double h = q.n[0] * q.G[0] + q.n[1] * q.G[1] + q.n[2] * q.G[2];
    q.r = work > 0 ? h / work : HUGE_VAL;
}

// The stencil of the short search: its point, then the rounds that failed
// around it, finest last.
struct Search_Stencil {
    Search_Point point[1 + BOUND_SCALES * SEARCH_DIRECTIONS];
    int count;
};

// The compass search of step 2 from the step s_0 (which it never passes)
// until a round at a step below s_end fails, each round trying first the
// directions nearest the descent of the ratio. The last BOUND_SCALES rounds
// that failed around its last point, none of whose directions improved on
// it, make the stencil with it: the minimum lies among them. False when it
// does not settle.
static bool _Short_Search(const Outline_Form& p, const double F[3], double s_0, double s_end,
                          Search_Point& best, Search_Stencil& stencil, double* step)
{
    double s = s_0;
    Search_Point failed[BOUND_SCALES][SEARCH_DIRECTIONS];   // by round, cyclic
    int rounds = 0;                                         // failed around best
    for (int round = 0; round < BOUND_ROUNDS; ++round) {
        double t[3], u[3];
        _Tangent_Plane(best.n, t, u);
        // The ratio's gradient on the sphere is (G - r F)/(n.F), G the
        // forces of its stress field; its descent in the tangent plane:
        double d_t = 0, d_u = 0;
        for (int i = 0; i < 3; ++i) {
            const double g = best.G[i] - best.r * F[i];
            d_t -= g * t[i], d_u -= g * u[i];
        }
        const int first = (int)std::lround(std::atan2(d_u, d_t) / (2 * PI / SEARCH_DIRECTIONS));
        Search_Point* slot = failed[rounds % BOUND_SCALES];
        bool moved = false;
        for (int m = 0; m < SEARCH_DIRECTIONS && !moved; ++m) {
            const int k = first + (m % 2 ? (m + 1) / 2 : -(m / 2));   // first, +1, -1, +2, ...
            Search_Point& q = slot[m];
            double c, sn;
            _Turn(k, &c, &sn);
            for (int i = 0; i < 3; ++i) q.n[i] = best.n[i] + s * (c * t[i] + sn * u[i]);
            _Normalise(q.n);
            _Evaluate(p, F, q);
            if (q.r < best.r) best = q, moved = true;
        }
        if (moved) {
            rounds = 0;
            s = std::min(2 * s, s_0);
            continue;
        }
        ++rounds;
        if (s < s_end) {
            stencil.point[0] = best;
            stencil.count = 1;
            for (int r = std::max(0, rounds - BOUND_SCALES); r < rounds; ++r)
                for (int k = 0; k < SEARCH_DIRECTIONS; ++k)
                    stencil.point[stencil.count++] = failed[r % BOUND_SCALES][k];
            *step = s;
            return true;
        }
        s /= 2;
    }
    return false;
}

static double _Det3(const double a[3], const double b[3], const double c[3])
{
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
           a[2] * (b[0] * c[1] - b[1] * c[0]);
}

static double _Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// The largest t found with t F a convex combination of the stencil's stress
// fields (and 0): F in the cone of the first and two others, F = sum w_i G_i
// with w_i >= 0, gives t = 1/sum w_i (Cramer's rule). The first lies inside
// the stencil, so the fans of triangles about it cover every direction the
// stencil encloses. A near-singular triple, or one whose combination misses
// F, is passed.
static double _Enclosing_Factor(const Search_Stencil& stencil, const double F[3])
{
    double best = 0;
    const double* G_0 = stencil.point[0].G;
    // Each field's length once, not once for every triple it is in.
    double length[1 + BOUND_SCALES * SEARCH_DIRECTIONS];
    for (int b = 0; b < stencil.count; ++b) length[b] = _Length(stencil.point[b].G);
    for (int b = 1; b < stencil.count; ++b) {
        const double* G_b = stencil.point[b].G;
        const double singular_0b = 1e-12 * length[0] * length[b];
        for (int c = b + 1; c < stencil.count; ++c) {
            const double* G_c = stencil.point[c].G;
            const double D = _Det3(G_0, G_b, G_c);
            if (!(std::fabs(D) > singular_0b * length[c])) continue;
            const double w[3] = {_Det3(F, G_b, G_c) / D, _Det3(G_0, F, G_c) / D,
                                 _Det3(G_0, G_b, F) / D};
            if (!(w[0] >= 0 && w[1] >= 0 && w[2] >= 0)) continue;
            double miss = 0;
            for (int i = 0; i < 3; ++i)
                miss += std::fabs(w[0] * G_0[i] + w[1] * G_b[i] + w[2] * G_c[i] - F[i]);
            if (!(miss <= 1e-9 * _Length(F))) continue;
            best = std::max(best, 1 / (w[0] + w[1] + w[2]));
        }
    }
    return best;
}

// The bounds' start: out cleared, f_d in kN/cm² and the forces in the
// form's units; false (nothing to bound) for an empty form, f_d <= 0 or
// forces that are all 0.
static bool _Bounds_Start(const Outline_Form* form, double f_d, double N, double M_y, double M_z,
                          Outline_Bounds* out, double* f, double F[3])
{
    if (!out) return false;
    *out = Outline_Bounds{};
    *f = f_d * N_MM2_TO_KN_CM2;
    return form && !form->loop_end.empty() && *f > 0 &&
           _Form_Forces(*form, N, M_y * KNM_TO_KNCM, M_z * KNM_TO_KNCM, F);
}

int Outline_Form_Bounds(const Outline_Form* form, double f_d, double N, double M_y, double M_z,
                        int lower_too, const double* start_plane, Outline_Bounds* out)
{
    double f, F[3];
    if (!_Bounds_Start(form, f_d, N, M_y, M_z, out, &f, F)) return 0;
    const Outline_Form& p = *form;
    Search_Point best;
    best.r = HUGE_VAL;
    double step = BOUND_FIRST_STEP;
    if (start_plane) {
        best.n[0] = start_plane[0], best.n[1] = start_plane[1] * p.L;
        best.n[2] = start_plane[2] * p.L;
        if (_Length(best.n) > 0) {
            _Normalise(best.n);
            _Evaluate(p, F, best);
            step = BOUND_STEP / 2;
        }
    }
    if (!(best.r < HUGE_VAL)) {
        if (!(_Bound_Grid_Start(p, F, best.n, nullptr) < HUGE_VAL)) return 0;
        _Evaluate(p, F, best);
        step = BOUND_FIRST_STEP;
    }
    const double scale = f * p.L * p.L;
    // A stencil that does not enclose F is narrowed once.
    Search_Stencil stencil;
    double enclosing = 0;
    for (double end : {BOUND_STEP, BOUND_STEP / 10}) {
        if (!_Short_Search(p, F, step, end, best, stencil, &step)) break;
        if (!lower_too) break;
        enclosing = _Enclosing_Factor(stencil, F);
        if (enclosing > 0) break;
    }
    out->upper = scale * best.r;
    out->lower = std::min(scale * enclosing * (1 - BOUND_SAFETY), out->upper);
    out->plane[0] = best.n[0], out->plane[1] = best.n[1] / p.L, out->plane[2] = best.n[2] / p.L;
    return 1;
}

// The stencil of the start grid's direction k: its field, then those of the
// directions one step of polar and azimuth angle around it (the azimuth
// turning round, the polar angle within the grid; at the poles, where the
// azimuths meet, a repeated field spans nothing and is passed).
static const int GRID_STENCIL = 1;
static void _Grid_Stencil(const Outline_Form& p, int k, Search_Stencil& stencil)
{
    const int polar = k / AZIMUTH_STEPS, azimuth = k % AZIMUTH_STEPS;
    auto add = [&](int i, int j) {
        const int m = i * AZIMUTH_STEPS + (j + AZIMUTH_STEPS) % AZIMUTH_STEPS;
        Search_Point& q = stencil.point[stencil.count++];
        for (int c = 0; c < 3; ++c) q.n[c] = p.bound_grid[4 * m + c], q.G[c] = p.bound_fields[3 * m + c];
    };
    stencil.count = 0;
    add(polar, azimuth);
    for (int i = polar - GRID_STENCIL; i <= polar + GRID_STENCIL; ++i) {
        if (i < 0 || i > POLAR_STEPS) continue;
        for (int j = azimuth - GRID_STENCIL; j <= azimuth + GRID_STENCIL; ++j)
            if (i != polar || j != azimuth) add(i, j);
    }
}

int Outline_Form_Grid_Bounds(const Outline_Form* form, double f_d, double N, double M_y, double M_z,
                             Outline_Bounds* out)
{
    double f, F[3];
    if (!_Bounds_Start(form, f_d, N, M_y, M_z, out, &f, F)) return 0;
    const Outline_Form& p = *form;
    double n[3];
    int k = -1;
    const double r = _Bound_Grid_Start(p, F, n, &k);
    if (!(r < HUGE_VAL) || k < 0) return 0;
    Search_Stencil stencil;
    _Grid_Stencil(p, k, stencil);
    const double scale = f * p.L * p.L;
    out->upper = scale * r;
    out->lower = std::min(scale * _Enclosing_Factor(stencil, F) * (1 - BOUND_SAFETY), out->upper);
    out->plane[0] = n[0], out->plane[1] = n[1] / p.L, out->plane[2] = n[2] / p.L;
    return 1;
}

// ---------------------------------------------------------------------------
// The load factor by Newton's method
// ---------------------------------------------------------------------------

// The load factor is also the minimum of h(n) on the plane n.F = 1 (h is of
// degree 1), a convex function there whose gradient is G(n), the forces of
// the stress field f_d sign(eps), and whose second derivative is the
// integral along the neutral axis e = 0 inside the outline,
//   dG/dn = 2/|grad e| * integral of a a^T ds,  a = (1, z, -y),
// for G changes only where a strip of the outline changes side. Newton's
// method on that plane settles in a few steps from a plane near the minimum
// where the compass search takes some 600 integrals; it ends where G is
// parallel to F (the tangential part of G below NEWTON_SETTLED of |G|), and
// the stress fields around its plane bound the factor from below as in
// Outline_Form_Bounds. Where the neutral axis leaves the outline (a vertex
// of the plastic surface, N alone) the second derivative vanishes and the
// method gives none.
static const int NEWTON_ROUNDS = 40;
static const double NEWTON_SETTLED = 1e-11;       // |G tangential| / |G|
static const double NEWTON_NOISE = 1e-13;         // relative: a step that keeps h within it is taken
static const double NEWTON_SMALLEST_STEP = 1e-6;  // of a Newton step, halved from 1
static const double NEWTON_STENCIL = 1e-4;        // radians: the fields that bound it from below
static const double NEWTON_CERTIFIED = 1e-6;      // relative: upper - lower at most

// The neutral axis of the plane n for a stress field's pass: false where
// the plane has no curvature (eps the same everywhere).
static bool _Neutral_Axis_Start(const double n[3], Neutral_Axis& axis)
{
    const double g2 = n[1] * n[1] + n[2] * n[2];
    if (!(g2 > 0)) return false;
    const double g = std::sqrt(g2);
    axis = Neutral_Axis{-n[1] / g, -n[2] / g, 0, 0, 0};   // grad eps = (-k_z, k_y) turned left
    return true;
}

// dG/dn at n (3 x 3, row by row) from the neutral axis its stress field's
// pass crossed: along it a = a_0 + s a_1, a_0 at its point P nearest the
// origin (eps(P) = 0), and the integral of a a^T over its parts inside is
// m_0 a_0 a_0^T + m_1 (a_0 a_1^T + a_1 a_0^T) + m_2 a_1 a_1^T. False where
// the axis does not cross the outline.
static bool _Neutral_Axis_Stiffness(const double n[3], const Neutral_Axis& axis, double H[9])
{
    const double g2 = n[1] * n[1] + n[2] * n[2];
    if (!(g2 > 0) || !(axis.m_0 > 0)) return false;
    const double g = std::sqrt(g2);
    const double P_y = n[0] * n[2] / g2, P_z = -n[0] * n[1] / g2;
    const double a_0[3] = {1, P_z, -P_y}, a_1[3] = {0, axis.tau_z, -axis.tau_y};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            H[3 * i + k] = 2 / g * (axis.m_0 * a_0[i] * a_0[k] +
                                    axis.m_1 * (a_0[i] * a_1[k] + a_1[i] * a_0[k]) +
                                    axis.m_2 * a_1[i] * a_1[k]);
    return true;
}

static double _Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// v^T H w of the 3 x 3 matrix H.
static double _Form_Product(const double v[3], const double H[9], const double w[3])
{
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += v[i] * (H[3 * i] * w[0] + H[3 * i + 1] * w[1] + H[3 * i + 2] * w[2]);
    return sum;
}

// Newton's method on the plane n.F = 1 from n (n.F > 0, any length): n the
// plane where G is parallel to F; false where it does not settle.
static bool _Newton_Search(const Outline_Form& p, const double F[3], double n[3], double G[3])
{
    double unit_F[3] = {F[0], F[1], F[2]}, t[3], u[3];
    _Normalise(unit_F);
    _Tangent_Plane(unit_F, t, u);
    const double work = _Dot(n, F);
    if (!(work > 0)) return false;
    for (int i = 0; i < 3; ++i) n[i] /= work;
    // Each pass forms the field and its neutral axis together: the axis of
    // the plane taken is the next step's.
    Neutral_Axis axis;
    if (!_Neutral_Axis_Start(n, axis)) return false;
    _Stress_Field_Forces(p, n, G, &axis);
    double h = _Dot(n, G), H[9];
    for (int round = 0; round < NEWTON_ROUNDS; ++round) {
        const double g_t = _Dot(t, G), g_u = _Dot(u, G);
        if (std::sqrt(g_t * g_t + g_u * g_u) <= NEWTON_SETTLED * _Length(G)) return true;
        if (!_Neutral_Axis_Stiffness(n, axis, H)) return false;
        const double a_tt = _Form_Product(t, H, t), a_tu = _Form_Product(t, H, u),
                     a_uu = _Form_Product(u, H, u);
        const double det = a_tt * a_uu - a_tu * a_tu;
        if (!(a_tt > 0 && det > 0)) return false;
        const double d_t = -(a_uu * g_t - a_tu * g_u) / det, d_u = -(a_tt * g_u - a_tu * g_t) / det;
        // h is convex on the plane: a step that does not lower it is halved.
        bool moved = false;
        for (double step = 1; step >= NEWTON_SMALLEST_STEP && !moved; step /= 2) {
            double m[3], G_m[3];
            for (int i = 0; i < 3; ++i) m[i] = n[i] + step * (d_t * t[i] + d_u * u[i]);
            Neutral_Axis axis_m;
            if (!_Neutral_Axis_Start(m, axis_m)) return false;
            _Stress_Field_Forces(p, m, G_m, &axis_m);
            const double h_m = _Dot(m, G_m);
            if (!(h_m <= h + NEWTON_NOISE * std::fabs(h))) continue;
            for (int i = 0; i < 3; ++i) n[i] = m[i], G[i] = G_m[i];
            axis = axis_m;
            h = h_m;
            moved = true;
        }
        if (!moved) return false;
    }
    return false;
}

int Outline_Form_Newton_Bounds(const Outline_Form* form, double f_d, double N, double M_y,
                               double M_z, const double* start_plane, Outline_Bounds* out)
{
    double f, F[3];
    if (!_Bounds_Start(form, f_d, N, M_y, M_z, out, &f, F) || !start_plane) return 0;
    const Outline_Form& p = *form;
    double n[3] = {start_plane[0], start_plane[1] * p.L, start_plane[2] * p.L}, G[3];
    if (!_Newton_Search(p, F, n, G)) return 0;
    _Normalise(n);
    // The fields of three planes a small turn away from it, a third of a
    // turn apart, and its own (the search's last): the minimum's field lies
    // within the three (G is parallel to F there to rounding, so a fan about
    // its own field alone would take the sign of that rounding), and their
    // plane bounds the factor from below.
    Search_Stencil stencil;
    stencil.count = 0;
    double t[3], u[3];
    _Tangent_Plane(n, t, u);
    const double HALF_SQRT_3 = 0.8660254037844386;
    const double turn[3][2] = {{1, 0}, {-0.5, HALF_SQRT_3}, {-0.5, -HALF_SQRT_3}};
    for (int k = 0; k < 3; ++k) {
        Search_Point& q = stencil.point[stencil.count++];
        for (int i = 0; i < 3; ++i)
            q.n[i] = n[i] + NEWTON_STENCIL * (turn[k][0] * t[i] + turn[k][1] * u[i]);
        _Normalise(q.n);
        _Evaluate(p, F, q);
    }
    const double ratio = _Ratio(p, F, n);
    Search_Point& own = stencil.point[stencil.count++];
    for (int i = 0; i < 3; ++i) own.n[i] = n[i], own.G[i] = G[i];
    own.r = ratio;
    const double enclosing = _Enclosing_Factor(stencil, F);
    if (!(ratio < HUGE_VAL) || !(enclosing > 0)) return 0;
    const double scale = f * p.L * p.L;
    const double upper = scale * ratio, lower = std::min(scale * enclosing * (1 - BOUND_SAFETY), upper);
    if (!(upper - lower <= NEWTON_CERTIFIED * upper)) return 0;
    out->upper = upper, out->lower = lower;
    out->plane[0] = n[0], out->plane[1] = n[1] / p.L, out->plane[2] = n[2] / p.L;
    return 1;
}

// ---------------------------------------------------------------------------
// The catalogue's outline
// ---------------------------------------------------------------------------

// The outlines of the model's plates, from the thin-walled engine in its
// outline mode, turned by alpha (radians) into the region; the model freed.
static int _Region_of_Model(Section_Model* model, double alpha, Outline_Region* region)
{
    const int outline_switch = DWQB_Model.outline_switch;
    DWQB_Model.outline_switch = 1;
    Section_Model_Outlines(model);
    DWQB_Model.outline_switch = outline_switch;
    const double c = std::cos(alpha), s = std::sin(alpha);
    std::vector<double> y, z;
    for (int i = 0; i < model->line_count; ++i) {
        const Section_Model_Line* line = model->lines[i];
        y.resize(line->outline_count);
        z.resize(line->outline_count);
        for (int k = 0; k < line->outline_count; ++k) {
            y[k] = line->outline_y[k] * c + line->outline_z[k] * s;
            z[k] = line->outline_z[k] * c - line->outline_y[k] * s;
        }
        Outline_Region_Add_Loop(region, y.data(), z.data(), line->outline_count);
    }
    Section_Model_Free(model);
    return region->loop_end.empty() ? 0 : 1;
}

int Outline_Region_of_Catalogue(const char* name, int principal, Outline_Region* region)
{
    if (!region) return 0;
    *region = Outline_Region{};
    // A catalogue section whose record is damaged forms no outline.
    const ProfilData_Entry* entry = name ? Profil_Catalogue_Entry(name, nullptr, nullptr, 0) : nullptr;
    Section_Model* model = Section_Model_from_ProfilData(entry);
    if (!model) return 0;
    // The catalogue's principal axes, as the line model takes them.
    const double alpha = principal ? std::atan(entry->values[PV_TAN_ALPHA]) : 0;
    return _Region_of_Model(model, alpha, region);
}

// The second moments of the region about its centroid (cm^4): I_y of z²,
// I_z of y², I_yz of y z, by Green's theorem loop by loop.
static void _Second_Moments(const Outline_Region& region, double* I_y, double* I_z, double* I_yz)
{
    double A = 0, S_y = 0, S_z = 0, yy = 0, zz = 0, yz = 0;
    int start = 0;
    for (int end : region.loop_end) {
        double a = 0, sy = 0, sz = 0, syy = 0, szz = 0, syz = 0;
        for (int i = start; i < end; ++i) {
            const int k = i + 1 < end ? i + 1 : start;
            const double y0 = region.y[i], z0 = region.z[i], y1 = region.y[k], z1 = region.z[k];
            const double c = y0 * z1 - y1 * z0;
            a += c / 2, sy += (y0 + y1) * c / 6, sz += (z0 + z1) * c / 6;
            syy += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
            szz += (z0 * z0 + z0 * z1 + z1 * z1) * c / 12;
            syz += (2 * y0 * z0 + y0 * z1 + y1 * z0 + 2 * y1 * z1) * c / 24;
        }
        const double sign = a >= 0 ? 1 : -1;   // a clockwise loop the other way round
        A += sign * a, S_y += sign * sy, S_z += sign * sz;
        yy += sign * syy, zz += sign * szz, yz += sign * syz;
        start = end;
    }
    const double y_s = A > 0 ? S_y / A : 0, z_s = A > 0 ? S_z / A : 0;
    *I_y = zz - A * z_s * z_s;
    *I_z = yy - A * y_s * y_s;
    *I_yz = yz - A * y_s * z_s;
}

// A product moment, or a difference of the second moments, below this share
// of the larger second moment is none.
static const double MOMENT_NONE = 1e-9;

int Outline_Region_of_Profile(const Profile_Record* profile, int principal, Outline_Region* region)
{
    if (!region) return 0;
    *region = Outline_Region{};
    const int lines = profile ? Profile_Line_Model_Tables(profile) : 0;
    if (lines <= 0) return 0;
    // The tables hold every slot; the nodes in use are those the plates name.
    Line_Model_Node_Entry node;
    Line_Model_Line_Entry line;
    int nodes = 0;
    for (int i = 0; i < lines; ++i) {
        if (!Line_Model_Line(i, &line)) return 0;
        nodes = std::max(nodes, std::max(line.a, line.b));
    }
    Section_Model* model = Section_Model_New(nodes, lines);
    if (!model) return 0;
    for (int i = 0; i < nodes; ++i)
        if (Line_Model_Node(i, &node)) Section_Model_Set_Node(model, i, node.y, node.z);
    // The radii left and right seen from a to b: the model's R1 and R3 at a,
    // R2 and R4 at b.
    for (int i = 0; i < lines; ++i) {
        Line_Model_Line(i, &line);
        if (!Section_Model_Set_Line(model, i, line.a - 1, line.b - 1, line.sagitta, line.t_a,
                                    line.t_b, line.rot_a, line.rot_b, line.r_al, line.r_el,
                                    line.r_ar, line.r_er)) {
            Section_Model_Free(model);
            return 0;
        }
    }
    if (!_Region_of_Model(model, 0, region)) return 0;
    if (!principal) return 1;
    // The principal axes as the catalogue gives them for its angles, the
    // axis y of the larger second moment turned by
    //   alpha = atan(-2 I_yz/(I_y - I_z))/2,  |alpha| <= 45 degrees,
    // 45 degrees for equal ones; none where the section's y axis is the
    // weaker (its principal axes not known here).
    double I_y = 0, I_z = 0, I_yz = 0;
    _Second_Moments(*region, &I_y, &I_z, &I_yz);
    const double scale = std::max(I_y, I_z);
    if (std::fabs(I_yz) <= MOMENT_NONE * scale) return 1;
    const double PI_4 = std::atan(1.0);
    double alpha = 0;
    if (std::fabs(I_y - I_z) <= MOMENT_NONE * scale) alpha = I_yz < 0 ? PI_4 : -PI_4;
    else if (I_y > I_z) alpha = std::atan(-2 * I_yz / (I_y - I_z)) / 2;
    else {
        *region = Outline_Region{};
        return 0;
    }
    const double c = std::cos(alpha), sn = std::sin(alpha);
    for (size_t i = 0; i < region->y.size(); ++i) {
        const double y = region->y[i], z = region->z[i];
        region->y[i] = y * c + z * sn;
        region->z[i] = z * c - y * sn;
    }
    return 1;
}

// The outline section of the last profile asked for. Every combination of a
// position checks the same profile: its outline (catalogue lookup, section
// model, the thin-walled engine's outline mode) and its resistances depend on
// nothing but the name, the axes, f_d and the catalogue file, so they are
// formed once and kept until another profile, axes or strength is asked for,
// or a run starts (the catalogue may have changed in between). Forming it
// leaves the engine holding the outline; keeping it leaves the engine its
// line model for the following combinations.
static const int KEY_NAME_SIZE = 400;
static struct {
    bool valid;
    char name[KEY_NAME_SIZE];
    int principal;
    double f_d;
    Outline_Section section;
} s_kept;
static unsigned s_generation = 0;

void Outline_Forget_Section_Values(void)
{
    s_kept.valid = false;
    s_kept.section = Outline_Section{};
}

// The kept section of the key, axes and f_d, or the one formed anew from the
// catalogue's name (the key) or from the parametric profile.
static Outline_Section* _Kept_Section(const char* key, const Profile_Record* profile,
                                      int principal, double f_d)
{
    const bool same = s_kept.valid && strncmp(s_kept.name, key, KEY_NAME_SIZE) == 0 &&
                      s_kept.principal == principal && s_kept.f_d == f_d;
    if (same) return &s_kept.section;
    Outline_Section& out = s_kept.section;
    out = Outline_Section{};
    out.generation = ++s_generation;
    out.f_d = f_d;
    Outline_Region region;
    const int formed = profile ? Outline_Region_of_Profile(profile, principal, &region)
                               : Outline_Region_of_Catalogue(key, principal, &region);
    out.formed = formed && Outline_Form_Region(&region, 1, &out.form);
    snprintf(s_kept.name, sizeof s_kept.name, "%s", key);
    s_kept.principal = principal;
    s_kept.f_d = f_d;
    // A key too long for the slot is formed at every request.
    s_kept.valid = strlen(key) < (size_t)KEY_NAME_SIZE;
    return &out;
}

Outline_Section* Outline_Section_of_Catalogue(const char* name, int principal, double f_d)
{
    if (!name) return nullptr;
    return _Kept_Section(name, nullptr, principal, f_d);
}

Outline_Section* Outline_Section_of_Profile(const Profile_Record* profile, int principal,
                                            double f_d)
{
    if (!profile || profile->kind != PROFILE_PARAMETRIC) return nullptr;
    // Every value the outline is built from; no catalogue name starts with '#'.
    const Profile_Record& p = *profile;
    char key[KEY_NAME_SIZE];
    snprintf(key, sizeof key,
             "#%d %d %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g",
             p.type, p.rolled, p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.b_uo, p.b_uu, p.r,
             p.r2, p.a_o, p.a_u);
    return _Kept_Section(key, profile, principal, f_d);
}

const Outline_Plastic* Outline_Section_Resistances(Outline_Section* section)
{
    if (!section || !section->formed) return nullptr;
    if (section->resistances_formed) return &section->resistances;
    if (!section->form.grid_formed) _Fill_Grid(section->form, false);
    section->resistances = Outline_Plastic{};
    _Resistances(section->form, section->f_d * N_MM2_TO_KN_CM2, section->resistances);
    section->resistances_formed = 1;
    return &section->resistances;
}

double Outline_Section_Load_Factor(Outline_Section* section, double N, double M_y, double M_z)
{
    if (!section || !section->formed) return 0;
    if (!section->form.grid_formed) _Fill_Grid(section->form, false);
    return Outline_Form_Load_Factor(&section->form, section->f_d, N, M_y, M_z);
}

// ---------------------------------------------------------------------------
// The line model's plates
// ---------------------------------------------------------------------------

int Outline_Region_of_Line_Model(double y_ref, double z_ref, Outline_Region* region)
{
    if (!region) return 0;
    *region = Outline_Region{};
    std::vector<double> y, z;
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        // A line of kind 1 keeps its outline but carries nothing.
        if (line->kind != 0 || (line->result && line->result->part.type == DWQB_RESULT_LINE_KIND1))
            continue;
        y.clear(), z.clear();
        // The used segments one after the other, an arc in its polygon on the
        // material's side, as the nonlinear section model walks them.
        for (const DWQB_Outline_Segment& seg : line->outline) {
            if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
            const int n = DWQB_Outline_Chords(&seg);
            double py, pz;
            if (y.empty()) {
                DWQB_Outline_Chord_Point(-1.0, &seg, &py, &pz);
                y.push_back(py - y_ref), z.push_back(pz - z_ref);
            }
            for (int i = 1; i <= n; ++i) {
                DWQB_Outline_Chord_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &py, &pz);
                y.push_back(py - y_ref), z.push_back(pz - z_ref);
            }
        }
        if (y.size() > 1 && y.back() == y.front() && z.back() == z.front()) y.pop_back(), z.pop_back();
        Outline_Region_Add_Loop(region, y.data(), z.data(), (int)y.size());
    }
    return region->loop_end.empty() ? 0 : 1;
}
