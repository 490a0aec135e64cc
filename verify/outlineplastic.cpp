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
#include "verify/outlineplastic.h"

#include "dwqb/dwqb_model.h"
#include "profile/profdata.h"
#include "profile/secmodel.h"

#include <algorithm>
#include <cmath>

static const double PI = 3.14159265358979323846;
static const int POLAR_STEPS = 18;         // the start grid: 10 degrees
static const int AZIMUTH_STEPS = 36;
static const int SEARCH_DIRECTIONS = 8;    // in the tangent plane
static const double FIRST_STEP = PI / 18;  // radians on the unit sphere
static const double LAST_STEP = 1e-9;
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

// The region about its centroid in units of L (the largest coordinate), every
// loop counter-clockwise, so that the strain plane's terms stay of one size.
struct Prepared_Region {
    std::vector<double> y, z;
    std::vector<int> loop_end;
    double A;   // in units of L²
    double L;   // cm
};

static bool _Prepare(const Outline_Region* region, Prepared_Region& p)
{
    p = Prepared_Region{};
    if (!region || region->y.size() != region->z.size()) return false;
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
    const double y_s = S_y / A, z_s = S_z / A;
    for (size_t i = 0; i < p.y.size(); ++i) {
        p.y[i] -= y_s, p.z[i] -= z_s;
        p.L = std::max({p.L, std::fabs(p.y[i]), std::fabs(p.z[i])});
    }
    if (!(p.L > 0)) return false;
    for (size_t i = 0; i < p.y.size(); ++i) p.y[i] /= p.L, p.z[i] /= p.L;
    p.A = A / (p.L * p.L);
    return true;
}

// Integral of |e_0 + k_y z - k_z y| dA over the prepared region (units of L).
static double _Abs_Strain_Integral(const Prepared_Region& p, const double n[3])
{
    double positive = 0;
    int start = 0;
    for (int end : p.loop_end) {
        Green_Sums g = {};
        for (int i = start; i < end; ++i) {
            const int j = i + 1 < end ? i + 1 : start;
            const double e_i = n[0] + n[1] * p.z[i] - n[2] * p.y[i];
            const double e_j = n[0] + n[1] * p.z[j] - n[2] * p.y[j];
            if (e_i >= 0) _Green_Point(g, p.y[i], p.z[i]);
            if ((e_i >= 0) != (e_j >= 0)) {
                const double t = e_i / (e_i - e_j);
                _Green_Point(g, p.y[i] + t * (p.y[j] - p.y[i]), p.z[i] + t * (p.z[j] - p.z[i]));
            }
        }
        _Green_Close(g);
        positive += n[0] * g.A + n[1] * g.S_z - n[2] * g.S_y;
        start = end;
    }
    // About the centroid the integral of eps is e_0 A.
    return 2 * positive - n[0] * p.A;
}

// ---------------------------------------------------------------------------
// The minimum over the unit sphere
// ---------------------------------------------------------------------------

// h(n)/(n.F) in units of f_d L², F = (N, M_y/L, M_z/L); infinite where the
// strain plane does no positive work.
static double _Ratio(const Prepared_Region& p, const double F[3], const double n[3])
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

// Step 1: the best direction of a polar grid.
static double _Grid_Start(const Prepared_Region& p, const double F[3], double best_n[3])
{
    double best = HUGE_VAL;
    for (int i = 0; i <= POLAR_STEPS; ++i) {
        const double psi = PI * i / POLAR_STEPS;
        for (int j = 0; j < AZIMUTH_STEPS; ++j) {
            const double theta = 2 * PI * j / AZIMUTH_STEPS;
            const double n[3] = {std::cos(psi), std::sin(psi) * std::cos(theta),
                                 std::sin(psi) * std::sin(theta)};
            const double r = _Ratio(p, F, n);
            if (r < best) {
                best = r;
                for (int k = 0; k < 3; ++k) best_n[k] = n[k];
            }
        }
    }
    return best;
}

// Step 2: compass search from it, the step halved where no direction of the
// tangent plane improves and doubled after a move (so that a long valley
// is walked in long steps).
static double _Compass_Search(const Prepared_Region& p, const double F[3], double n[3], double best)
{
    double step = FIRST_STEP;
    while (step > LAST_STEP) {
        double t[3], u[3];
        _Tangent_Plane(n, t, u);
        bool moved = false;
        for (int k = 0; k < SEARCH_DIRECTIONS && !moved; ++k) {
            const double phi = 2 * PI * k / SEARCH_DIRECTIONS;
            double m[3];
            for (int i = 0; i < 3; ++i) m[i] = n[i] + step * (std::cos(phi) * t[i] + std::sin(phi) * u[i]);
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

// The load factor of (N kN, M_y, M_z kNcm) at f kN/cm².
static double _Load_Factor(const Prepared_Region& p, double f, double N, double M_y, double M_z)
{
    const double F[3] = {N, M_y / p.L, M_z / p.L};
    if (!(std::fabs(F[0]) + std::fabs(F[1]) + std::fabs(F[2]) > 0) || !(f > 0)) return 0;
    double n[3] = {1, 0, 0};
    const double start = _Grid_Start(p, F, n);
    if (!(start < HUGE_VAL)) return 0;
    return f * p.L * p.L * _Compass_Search(p, F, n, start);
}

double Outline_Load_Factor(const Outline_Region* region, double f_d, double N, double M_y,
                           double M_z)
{
    Prepared_Region p;
    if (!_Prepare(region, p)) return 0;
    return _Load_Factor(p, f_d * N_MM2_TO_KN_CM2, N, M_y * KNM_TO_KNCM, M_z * KNM_TO_KNCM);
}

int Outline_Plastic_of_Region(const Outline_Region* region, double f_d, double N, double M_y,
                              double M_z, Outline_Plastic* out)
{
    if (!out) return 0;
    *out = Outline_Plastic{};
    Prepared_Region p;
    if (!(f_d > 0) || !_Prepare(region, p)) return 0;
    const double f = f_d * N_MM2_TO_KN_CM2;
    out->A = p.A * p.L * p.L;
    out->N_pl = f * out->A;
    out->M_pl_y = _Load_Factor(p, f, 0, 1, 0) / KNM_TO_KNCM;
    out->M_pl_z = _Load_Factor(p, f, 0, 0, 1) / KNM_TO_KNCM;
    out->load_factor = _Load_Factor(p, f, N, M_y * KNM_TO_KNCM, M_z * KNM_TO_KNCM);
    return 1;
}

// ---------------------------------------------------------------------------
// The catalogue's outline
// ---------------------------------------------------------------------------

int Outline_Region_of_Catalogue(const char* name, int principal, Outline_Region* region)
{
    if (!region) return 0;
    *region = Outline_Region{};
    const ProfilData_Entry* entry = name ? ProfilData_Find(name) : nullptr;
    Section_Model* model = Section_Model_from_ProfilData(entry);
    if (!model) return 0;
    // The outlines come from the thin-walled engine in its outline mode.
    const int outline_switch = DWQB_Model.outline_switch;
    DWQB_Model.outline_switch = 1;
    Section_Model_Outlines(model);
    DWQB_Model.outline_switch = outline_switch;
    // The catalogue's principal axes, as the line model takes them.
    const double alpha = principal ? std::atan(entry->values[PV_TAN_ALPHA]) : 0;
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
