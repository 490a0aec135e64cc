// section_reference.h - an independent rigid-plastic reference of a
// cross-section under N, M_y, M_z, V_y, V_z and T_t for the table of the
// plastic roads: the real outline (root and toe radii, rounded corners of
// hollow sections, the sloped flanges of a channel) as a dense polygon, cut
// into fibres by a grid (each cell's area and centroid exact, by clipping),
// each fibre yielding by von Mises, sigma² + 3 tau² <= f_y² (EN 1993-1-1
// 6.2.1(5)), with the bimoment left free (the resistance of 6.2).
//
// Shear runs along the walls as in the thin-walled theory of Jourawski: a
// fibre of a plate carries tau along its plate (a web along z, a flange
// along y), a fibre of a closed wall along the wall's centre line; a compact
// part (a root fillet, the junction of web and flange, an angle's heel) in
// any direction. Torsion: a closed wall by Bredt, its fibre's tau with its
// lever arm about the centroid (a wall at tau_y all round gives 2 A_m t
// tau_y, a thick ring (2 pi/3)(R³ - r³) tau_y); an open outline by Nadai's
// sand heap, tau_y along the contours of the distance from the boundary,
// T_pl = 2 tau_y integral d dA (a plate b x t: tau_y t² (3 b - t)/6), the
// stress across a thin wall carrying torque only.
//
// The limit load factor of the forces F is the least dissipation over the
// work of the generalised strains x = (eps_0, kappa_y, kappa_z, gamma_y,
// gamma_z, theta): each fibre dissipates A f_y (eps² + gamma²/3)^½ for its
// strain eps = eps_0 + kappa_y z - kappa_z y and its shear strain gamma from
// (gamma_y, gamma_z) along its wall and theta times its torque arm. This is
// the dual of the fibres' yield conditions under the forces, so for the
// fibres it is exact (a convex minimum, found by Newton's method on the
// strains with a vanishing smoothing of the root); the value returned is the
// ratio at the strains found, an upper bound of the fibres' factor that meets
// it to the solver's precision. The fibres' stresses need not balance from
// fibre to fibre along the walls (the continuity of the shear flow is
// dropped): the reference is an upper bound of the section's resistance, so a
// road below it is on the unsafe side.
#ifndef KX_TESTS_APP_SECTION_REFERENCE_H
#define KX_TESTS_APP_SECTION_REFERENCE_H

#include "outline_reference.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace kxsection {

using kxoutline::Arc;
using kxoutline::PI;
using kxoutline::Point;

// ---------------------------------------------------------------------------
// Outlines in the section's axes (y across, z down, mm, origin at the
// centre of the bounding box unless said otherwise)
// ---------------------------------------------------------------------------

// A rolled I or H (EN 10365): parallel flanges, root radius r.
inline std::vector<Point> Rolled_I(double h, double b, double t_w, double t_f, double r)
{
    const double a = h / 2, w = t_w / 2;
    std::vector<Point> p = {{-b / 2, -a}, {b / 2, -a}, {b / 2, -a + t_f}};
    Arc(p, w + r, -a + t_f + r, r, -0.5 * PI, -PI);
    Arc(p, w + r, a - t_f - r, r, PI, 0.5 * PI);
    p.push_back({b / 2, a - t_f});
    p.push_back({b / 2, a});
    p.push_back({-b / 2, a});
    p.push_back({-b / 2, a - t_f});
    Arc(p, -w - r, a - t_f - r, r, 0.5 * PI, 0);
    Arc(p, -w - r, -a + t_f + r, r, 0, -0.5 * PI);
    p.push_back({-b / 2, -a + t_f});
    return p;
}

// A rounded rectangle b x h of corner radius r, counter-clockwise in (y, z)
// when sense > 0.
inline void Rounded_Rectangle(std::vector<Point>& p, double b, double h, double r, int sense)
{
    const double B = b / 2 - r, H = h / 2 - r;
    const double centre[4][2] = {{B, H}, {-B, H}, {-B, -H}, {B, -H}};
    std::vector<Point> q;
    for (int k = 0; k < 4; ++k) {
        if (r > 0) Arc(q, centre[k][0], centre[k][1], r, k * 0.5 * PI, (k + 1) * 0.5 * PI);
        else q.push_back({centre[k][0], centre[k][1]});
    }
    if (sense < 0) std::reverse(q.begin(), q.end());
    p.insert(p.end(), q.begin(), q.end());
}

// A hollow section as one polygon: the outer contour, a cut to the inner one
// and the inner contour the other way round (the cut is crossed twice and
// adds nothing).
inline std::vector<Point> Hollow_Rectangle(double h, double b, double t, double r_o, double r_i)
{
    std::vector<Point> p;
    Rounded_Rectangle(p, b, h, r_o, 1);
    p.push_back(p.front());
    std::vector<Point> inner;
    Rounded_Rectangle(inner, b - 2 * t, h - 2 * t, r_i, -1);
    // start the inner contour at its point nearest the outer start
    size_t k = 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (std::hypot(inner[i].y - p.front().y, inner[i].z - p.front().z) <
            std::hypot(inner[k].y - p.front().y, inner[k].z - p.front().z))
            k = i;
    }
    for (size_t i = 0; i <= inner.size(); ++i) p.push_back(inner[(k + i) % inner.size()]);
    return p;
}

inline std::vector<Point> Ring(double D, double t)
{
    std::vector<Point> p;
    for (int i = 0; i <= 256; ++i) p.push_back({D / 2 * std::cos(2 * PI * i / 256), D / 2 * std::sin(2 * PI * i / 256)});
    for (int i = 256; i >= 0; --i)
        p.push_back({(D / 2 - t) * std::cos(2 * PI * i / 256), (D / 2 - t) * std::sin(2 * PI * i / 256)});
    return p;
}

// A DIN 1026-1 channel (flanges sloped 8 %, root radius r_1, toe radius
// r_2): the web's back at y = b, the tips at y = 0, z down from the top;
// the inner flange face z = t_f + 0.08 (b/2 - u), u = b - y the distance
// from the back (t_f at b/2 from it).
struct Din_Channel {
    double h, b, t_w, t_f, r_1, r_2;
    static constexpr double slope = 0.08;
    // the flange's thickness at the distance u from the back
    double Flange(double u) const { return t_f + slope * (b / 2 - u); }
    std::vector<Point> Outline() const
    {
        const double p = slope, q = std::sqrt(1 + p * p), c_0 = t_f + p * b / 2;
        const double n_y = p / q, n_z = 1 / q;   // the face's normal, into the gap
        std::vector<Point> half = {{0, 0}, {b, 0}};
        const double toe = b - r_2, root = t_w + r_1;
        Arc(half, toe, c_0 - p * toe - r_2 * q, r_2, 0, std::atan2(n_z, n_y));
        Arc(half, root, c_0 - p * root + r_1 * q, r_1, std::atan2(-n_z, -n_y) + 2 * PI, PI);
        std::vector<Point> outline;
        for (const Point& x : half) outline.push_back({b - x.y, x.z});
        for (auto it = half.rbegin(); it != half.rend(); ++it) outline.push_back({b - it->y, h - it->z});
        return outline;
    }
};

// An angle of legs h (along z) and b (along y), thicknesses t_1 (the leg
// along z, at the largest y) and t_2, root radius r, toe radius r_2
// (EN 10056-1), the heel at (b/2, h).
inline std::vector<Point> Rolled_Angle(double h, double b, double t_1, double t_2, double r, double r_2)
{
    std::vector<Point> p = {{b / 2, 0}, {b / 2, h}, {-b / 2, h}};
    Arc(p, -b / 2 + r_2, h - t_2 + r_2, r_2, PI, 1.5 * PI);
    Arc(p, b / 2 - t_1 - r, h - t_2 - r, r, 0.5 * PI, 0);
    Arc(p, b / 2 - t_1 + r_2, r_2, r_2, PI, 1.5 * PI);
    return p;
}

// A tee of flange b x t_f (z from 0 to t_f) and web t_w down to z = h, root
// radius r, toe radius r_2 at the flange's tips (EN 10055 with parallel
// faces).
inline std::vector<Point> Rolled_Tee(double h, double b, double t_w, double t_f, double r, double r_2)
{
    std::vector<Point> p = {{-b / 2, 0}, {b / 2, 0}};
    Arc(p, b / 2 - r_2, t_f - r_2, r_2, 0, 0.5 * PI);
    Arc(p, t_w / 2 + r, t_f + r, r, 1.5 * PI, PI);
    p.push_back({t_w / 2, h});
    p.push_back({-t_w / 2, h});
    Arc(p, -t_w / 2 - r, t_f + r, r, 0, -0.5 * PI);
    Arc(p, -b / 2 + r_2, t_f - r_2, r_2, 0.5 * PI, PI);
    return p;
}

// ---------------------------------------------------------------------------
// Fibres
// ---------------------------------------------------------------------------

// A fibre's wall: tau along (c, s), torque arm a per unit of tau A (mm).
// A compact part (a root fillet, the junction of a web and a flange) has no
// wall: free = true, its shear stress may take any direction in the
// section's plane (von Mises with tau² = tau_y² + tau_z²), no torque.
struct Wall {
    double c, s, a;
    bool free;
};

struct Fibre {
    double y, z, A;   // centroid about the section's centroid, area
    Wall w;
    // Open sections: the sand heap's torque arm 2 d (d the piece's mean
    // distance from the boundary) along the contour direction (t_y, t_z).
    double t_y, t_z, arm;
};

// The polygon clipped to the half-plane k (y - y_0) + l (z - z_0) >= 0.
inline std::vector<Point> Clip(const std::vector<Point>& poly, double k, double l, double y_0, double z_0)
{
    std::vector<Point> cut;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        const double f_a = k * (a.y - y_0) + l * (a.z - z_0), f_b = k * (b.y - y_0) + l * (b.z - z_0);
        if (f_a >= 0) cut.push_back(a);
        if ((f_a >= 0) != (f_b >= 0)) {
            const double t = f_a / (f_a - f_b);
            cut.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
    }
    return cut;
}

// Area and first moments by Green's theorem, the polygon's sense taken out.
inline void Area_Moments(const std::vector<Point>& poly, double* A, double* y, double* z)
{
    double a = 0, s_y = 0, s_z = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % poly.size()];
        const double k = p.y * q.z - q.y * p.z;
        a += k / 2, s_y += (p.y + q.y) * k / 6, s_z += (p.z + q.z) * k / 6;
    }
    *A = std::fabs(a);
    *y = a != 0 ? s_y / a : 0;
    *z = a != 0 ? s_z / a : 0;
}

// The distance of a point from the polygon's boundary (mm).
inline double Boundary_Distance(const std::vector<Point>& poly, double y, double z)
{
    double best = HUGE_VAL;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& a = poly[i];
        const Point& b = poly[(i + 1) % poly.size()];
        const double d_y = b.y - a.y, d_z = b.z - a.z, l = d_y * d_y + d_z * d_z;
        double t = l > 0 ? ((y - a.y) * d_y + (z - a.z) * d_z) / l : 0;
        t = std::fmax(0, std::fmin(1, t));
        best = std::fmin(best, std::hypot(y - a.y - t * d_y, z - a.z - t * d_z));
    }
    return best;
}

struct Section_Reference {
    std::vector<Fibre> fibres;
    double f_y = 0, A = 0, y_s = 0, z_s = 0, reach = 0;

    // The outline cut by a grid of cells d_y x d_z (mm) through the point
    // (y_0, z_0) (a wall's centre line on a cell's edge keeps the distance d
    // linear across each cell); wall(y, z) names the wall at a point (the
    // outline's coordinates); open: the outline is simply connected, its
    // torque the sand heap's.
    Section_Reference(const std::vector<Point>& outline, double f, double d_y, double d_z, double o_y,
                      double o_z, const std::function<Wall(double, double)>& wall, bool open)
        : f_y(f)
    {
        Area_Moments(outline, &A, &y_s, &z_s);
        double y_0 = HUGE_VAL, y_1 = -HUGE_VAL, z_0 = HUGE_VAL, z_1 = -HUGE_VAL;
        for (const Point& p : outline) {
            y_0 = std::fmin(y_0, p.y), y_1 = std::fmax(y_1, p.y);
            z_0 = std::fmin(z_0, p.z), z_1 = std::fmax(z_1, p.z);
            reach = std::fmax(reach, std::hypot(p.y - y_s, p.z - z_s));
        }
        for (double z = o_z - d_z * std::ceil((o_z - z_0) / d_z); z < z_1; z += d_z) {
            const std::vector<Point> strip = Clip(Clip(outline, 0, 1, 0, z), 0, -1, 0, z + d_z);
            if (strip.size() < 3) continue;
            for (double y = o_y - d_y * std::ceil((o_y - y_0) / d_y); y < y_1; y += d_y) {
                const std::vector<Point> piece = Clip(Clip(strip, 1, 0, y, 0), -1, 0, y + d_y, 0);
                if (piece.size() < 3) continue;
                double a, c_y, c_z;
                Area_Moments(piece, &a, &c_y, &c_z);
                if (a < 1e-9 * d_y * d_z) continue;
                Fibre fibre = {c_y - y_s, c_z - z_s, a, wall(c_y, c_z), 0, 0, 0};
                if (open) Sand_Heap_Arm(outline, c_y, c_z, &fibre);
                fibres.push_back(fibre);
            }
        }
    }

    // Nadai's sand heap: the fully plastic St. Venant stress of a simply
    // connected outline is tau_y along the contours of the distance d from
    // the boundary (its stress function tau_y d), T_pl = 2 tau_y integral d
    // dA. A piece carries its share 2 d A along the contour through its
    // centroid (d at the centroid: exact where d is linear across the piece).
    static void Sand_Heap_Arm(const std::vector<Point>& outline, double c_y, double c_z, Fibre* f)
    {
        // the gradient of d at the centroid, turned a quarter
        const double h = 1e-3, d_0 = Boundary_Distance(outline, c_y, c_z);
        const double g_y = (Boundary_Distance(outline, c_y + h, c_z) - d_0) / h;
        const double g_z = (Boundary_Distance(outline, c_y, c_z + h) - d_0) / h;
        const double n = std::hypot(g_y, g_z);
        if (!(n > 0)) return;
        f->t_y = -g_z / n, f->t_z = g_y / n, f->arm = 2 * d_0;
    }
    // The sand heap's torque (N·mm).
    double Sand_Heap() const
    {
        double T = 0;
        for (const Fibre& f : fibres) T += f.arm * f.A;
        return f_y / std::sqrt(3.0) * T;
    }

    // The load factor of the forces (N, N·mm): N, M_y, M_z, V_y, V_z, T_t,
    // the moments about the centroid, T_t about the point the torque arms
    // were taken about.
    double Load_Factor(const double force[6]) const
    {
        // Units of the solution: lengths by the reach, forces by A f_y.
        const double L = reach, P = A * f_y;
        const double F[6] = {force[0] / P,     force[1] / (P * L), force[2] / (P * L),
                             force[3] / P,     force[4] / P,       force[5] / (P * L)};
        double FF = 0;
        for (double v : F) FF += v * v;
        if (!(FF > 0)) return HUGE_VAL;
        double x[6];
        for (int k = 0; k < 6; ++k) x[k] = F[k] / FF;   // F.x = 1
        for (double delta = 0.05; delta > 1e-6; delta /= 10) {
            for (int it = 0; it < 40; ++it) {
                double g[6], H[7][8];
                const double D = Dissipation(x, delta, g, H);
                // Newton on the plane F.x = 1: [H F; F 0] [dx; mu] = [-g; 0]
                for (int k = 0; k < 6; ++k) {
                    H[k][6] = F[k], H[6][k] = F[k], H[k][7] = -g[k];
                }
                H[6][6] = 0, H[6][7] = 0;
                double dx[7];
                if (!Solve(H, dx)) break;
                // a step no longer than the strains themselves (Newton's
                // step runs far where the smoothing leaves the root flat)
                double norm = 0, size = 0;
                for (int k = 0; k < 6; ++k) norm = std::fmax(norm, std::fabs(dx[k])), size = std::fmax(size, std::fabs(x[k]));
                double step = norm > size ? size / norm : 1;
                bool moved = false;
                for (int halving = 0; halving < 12 && !moved; ++halving, step /= 2) {
                    double y[6];
                    for (int k = 0; k < 6; ++k) y[k] = x[k] + step * dx[k];
                    if (Dissipation(y, delta, nullptr, nullptr) <= D) {
                        for (int k = 0; k < 6; ++k) x[k] = y[k];
                        moved = true;
                    }
                }
                if (!moved || step * norm < 1e-8 * size) break;
            }
        }
        double work = 0;
        for (int k = 0; k < 6; ++k) work += F[k] * x[k];
        return Dissipation(x, 0, nullptr, nullptr) / work;
    }

private:
    // A fibre's rows in the units of Load_Factor: its strain b.x, its shear
    // strains c.x (along its wall, or y of a free part) and d.x (z of a
    // free part), its weight A_i/A.
    struct Rows {
        double b[6], c[6], d[6], w;
    };
    mutable std::vector<Rows> rows;

    void Make_Rows() const
    {
        const double L = reach;
        for (const Fibre& f : fibres) {
            // an open section's torque by the sand heap: the arm along the
            // contour, projected on the wall (a closed wall's by Bredt)
            // contour, its parts along the wall and across it; the stress
            // across a thin wall carries no shear force (it vanishes at both
            // faces), only the sand heap's returning flow
            const double a_y = f.arm * f.t_y / L, a_z = f.arm * f.t_z / L;
            const double along = f.arm > 0 ? f.w.c * a_y + f.w.s * a_z : f.w.a / L;
            const double across = f.w.c * a_z - f.w.s * a_y;
            Rows r = {{1, f.z / L, -f.y / L, 0, 0, 0},
                      {0, 0, 0, f.w.free ? 1 : f.w.c, f.w.free ? 0 : f.w.s, f.w.free ? a_y : along},
                      {0, 0, 0, 0, f.w.free ? 1.0 : 0.0, f.w.free ? a_z : across},
                      f.A / A};
            rows.push_back(r);
        }
    }
    // Sum of the fibres' (A_i/A)(eps² + gamma²/3 + delta²)^½ at the strains
    // x (in the units of Load_Factor), its gradient and Hessian.
    double Dissipation(const double x[6], double delta, double g[6], double H[7][8]) const
    {
        if (rows.empty()) Make_Rows();
        if (g) {
            for (int k = 0; k < 6; ++k) {
                g[k] = 0;
                for (int m = 0; m < 6; ++m) H[k][m] = 0;
            }
        }
        double D = 0;
        const double dd = delta * delta;
        for (const Rows& r : rows) {
            const double e = r.b[0] * x[0] + r.b[1] * x[1] + r.b[2] * x[2];
            const double gam = r.c[3] * x[3] + r.c[4] * x[4] + r.c[5] * x[5], gam_2 = r.d[4] * x[4] + r.d[5] * x[5];
            const double s = std::sqrt(e * e + (gam * gam + gam_2 * gam_2) / 3 + dd);
            D += r.w * s;
            if (!g || !(s > 0)) continue;
            double u[6];
            for (int k = 0; k < 6; ++k) u[k] = e * r.b[k] + (gam * r.c[k] + gam_2 * r.d[k]) / 3;
            const double w_1 = r.w / s, w_3 = w_1 / (s * s);
            for (int k = 0; k < 6; ++k) {
                g[k] += w_1 * u[k];
                for (int m = k; m < 6; ++m)
                    H[k][m] += w_1 * (r.b[k] * r.b[m] + (r.c[k] * r.c[m] + r.d[k] * r.d[m]) / 3) - w_3 * u[k] * u[m];
            }
        }
        if (g) {
            for (int k = 0; k < 6; ++k)
                for (int m = 0; m < k; ++m) H[k][m] = H[m][k];
        }
        return D;
    }
    // Gauss with partial pivoting on the 7 x 8 augmented matrix; a variable
    // no fibre takes (a zero column) is held at 0.
    static bool Solve(double M[7][8], double x[7])
    {
        int n = 7;
        for (int k = 0; k < 6; ++k) M[k][k] += 1e-14;
        for (int col = 0; col < n; ++col) {
            int piv = col;
            for (int r = col + 1; r < n; ++r)
                if (std::fabs(M[r][col]) > std::fabs(M[piv][col])) piv = r;
            if (!(std::fabs(M[piv][col]) > 1e-300)) return false;
            for (int k = 0; k < 8; ++k) std::swap(M[col][k], M[piv][k]);
            for (int r = 0; r < n; ++r) {
                if (r == col) continue;
                const double f = M[r][col] / M[col][col];
                for (int k = col; k < 8; ++k) M[r][k] -= f * M[col][k];
            }
        }
        for (int k = 0; k < n; ++k) x[k] = M[k][7] / M[k][k];
        return true;
    }
};

}  // namespace kxsection

#endif
