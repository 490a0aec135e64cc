// outline_reference.h - an independent reference of the rigid-plastic load
// factor of a cross-section's real outline, for the suites of the plastic
// roads: the outline as a dense polygon (arcs in 32 chords), the integral of
// the positive part of a strain plane over it (the polygon clipped along the
// neutral axis, then Green's theorem), and the least upper bound over a
// sweep of the plastic neutral axis (every angle and offset: a mechanism
// each, EN 1993-1-1 6.2.1(6), 6.2.9 with the whole outline at f_y).
#ifndef KX_TESTS_APP_OUTLINE_REFERENCE_H
#define KX_TESTS_APP_OUTLINE_REFERENCE_H

#include <cmath>
#include <vector>

namespace kxoutline {

const double PI = 3.14159265358979323846;

struct Point {
    double y, z;
};

// Appends the arc about (y, z) of radius r from angle `from` to `to`
// (radians, y = cos, z = sin), 33 points.
inline void Arc(std::vector<Point>& poly, double y, double z, double r, double from, double to)
{
    for (int i = 0; i <= 32; ++i) {
        const double a = from + (to - from) * i / 32;
        poly.push_back({y + r * std::cos(a), z + r * std::sin(a)});
    }
}

// Integral of max(0, e) over the polygon for e = e_0 + e_y y + e_z z: the
// polygon clipped to e >= 0, then Green's theorem (area and first moments).
inline double Positive_Integral(const std::vector<Point>& poly, double e_0, double e_y, double e_z)
{
    std::vector<Point> cut;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        const double f_a = e_0 + e_y * a.y + e_z * a.z, f_b = e_0 + e_y * b.y + e_z * b.z;
        if (f_a >= 0) cut.push_back(a);
        if ((f_a >= 0) != (f_b >= 0)) {
            const double t = f_a / (f_a - f_b);
            cut.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
    }
    double A = 0, S_y = 0, S_z = 0;
    for (size_t i = 0; i < cut.size(); ++i) {
        const Point& a = cut[i];
        const Point& b = cut[(i + 1) % cut.size()];
        const double k = a.y * b.z - b.y * a.z;
        A += k / 2, S_y += (a.y + b.y) * k / 6, S_z += (a.z + b.z) * k / 6;
    }
    return std::fabs(e_0 * A + e_y * S_y + e_z * S_z);
}

// A polygon in the section's axes (y across, z down, mm) at f_y (N/mm²),
// forces about its centroid with the signs of sigma = N/A + M_y z/I_y -
// M_z y/I_z. A neutral axis at angle theta and offset d, eps = eta
// cos(theta) + zeta sin(theta) - d (eta = y - y_s, zeta = z - z_s), is a
// mechanism: the stresses f_y sign(eps) do the work f_y integral |eps| on
// strains whose work on the forces is -d N + sin(theta) M_y - cos(theta)
// M_z. The least ratio over a sweep of every angle and offset is the load
// factor, to the precision of the sweep (a coarse grid of 5 degrees and a
// fiftieth of the section's reach, then finer grids around its best).
struct Polygon_Limit {
    std::vector<Point> poly;
    double f_y, A, y_s, z_s, reach;

    Polygon_Limit(std::vector<Point> outline, double f) : poly(std::move(outline)), f_y(f)
    {
        // Area and first moments by Green's theorem, the sign of the
        // polygon's sense taken out.
        double S_y = 0, S_z = 0;
        A = 0;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Point& a = poly[i];
            const Point& b = poly[(i + 1) % poly.size()];
            const double k = a.y * b.z - b.y * a.z;
            A += k / 2, S_y += (a.y + b.y) * k / 6, S_z += (a.z + b.z) * k / 6;
        }
        y_s = S_y / A, z_s = S_z / A;
        A = std::fabs(A);
        reach = 0;
        for (const Point& p : poly) reach = std::fmax(reach, std::hypot(p.y - y_s, p.z - z_s));
    }
    double Bound(double theta, double d, double N, double M_y, double M_z) const
    {
        const double work = -d * N + std::sin(theta) * M_y - std::cos(theta) * M_z;
        if (!(work > 0)) return HUGE_VAL;
        const double e_y = std::cos(theta), e_z = std::sin(theta);
        const double e_0 = -std::cos(theta) * y_s - std::sin(theta) * z_s - d;
        // integral |eps| = 2 integral eps+ - integral eps, the latter -d A
        return f_y * (2 * Positive_Integral(poly, e_0, e_y, e_z) + d * A) / work;
    }
    double Sweep(double theta_0, double theta_1, int angles, double lo, double hi, int steps,
                 double N, double M_y, double M_z, double* best_angle, double* best_d) const
    {
        double best = HUGE_VAL;
        for (int a = 0; a <= angles; ++a) {
            const double theta = theta_0 + (theta_1 - theta_0) * a / angles;
            for (int i = 0; i <= steps; ++i) {
                const double d = lo + (hi - lo) * i / steps;
                const double r = Bound(theta, d, N, M_y, M_z);
                if (r < best) best = r, *best_angle = theta, *best_d = d;
            }
        }
        return best;
    }
    double Load_Factor(double N, double M_y, double M_z) const
    {
        double theta = 0, d = 0;
        double best = Sweep(0, 2 * PI, 72, -reach, reach, 50, N, M_y, M_z, &theta, &d);
        double step = 2 * PI / 72, offset = 2 * reach / 50;
        for (int round = 0; round < 6; ++round, step /= 5, offset /= 5) {
            const double t = theta, o = d;
            best = std::fmin(best, Sweep(t - 1.5 * step, t + 1.5 * step, 12, o - 1.5 * offset,
                                         o + 1.5 * offset, 12, N, M_y, M_z, &theta, &d));
        }
        return best;
    }
};

}  // namespace kxoutline

#endif
