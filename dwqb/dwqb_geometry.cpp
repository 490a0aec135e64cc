// dwqb_geometry.cpp - line geometry and geometric kernels of the thin-walled engine.
// A line geometry is built once from its ends, sagitta and thicknesses; every
// point of a plate (midline, faces, anything between) is then _Line_Point(u, v).
// On an arc the offset v*h(u) is radial, so the faces are concentric arcs.
#include "dwqb/dwqb_geometry.h"

#include <cmath>

// Arc from chord L and sagitta s: with c = (L^2 - 4 s^2)/(L^2 + 4 s^2) the
// half opening angle is phi0 = atan2(sqrt(1 - c^2), c) and the radius
// R = (L^2 + 4 s^2)/(8 s); the centre lies (s - R) along the left normal from
// the chord midpoint. The arc is cut into 2k pieces, k = phi0/(2 sqrt(6 tol)),
// so that the chord of one piece deviates from the arc by about tol relative.
void _Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double sagitta,
                        double t_a, double t_b, double tol, DWQB_Line_Geometry* g)
{
    if (!g) return;
    *g = DWQB_Line_Geometry{};
    g->cos_chord = 1.0;
    g->arc_tol = DWQB_ARC_TOL;
    g->y_a = y_a;
    g->z_a = z_a;
    g->y_b = y_b;
    g->z_b = z_b;
    g->sagitta = sagitta;
    g->y_c = (y_a + y_b) * 0.5;
    g->z_c = (z_a + z_b) * 0.5;
    g->h_0 = (t_a + t_b) * 0.25;
    g->h_slope = (t_b - t_a) * 0.25;

    double dy = y_b - y_a, dz = z_b - z_a;
    double chord2 = dy * dy + dz * dz;
    double chord = std::sqrt(chord2);
    g->length = chord;
    if (!(chord2 > 0.0)) return;
    g->chord_angle = std::atan2(dz, dy);
    g->cos_chord = dy / chord;
    g->sin_chord = dz / chord;

    if (std::fabs(sagitta) <= tol * chord) {
        g->half_chord = chord * 0.5;
        return;
    }
    double s2 = 4.0 * sagitta * sagitta;
    double c = (chord2 - s2) / (chord2 + s2);
    double phi0 = std::atan2(std::sqrt(1.0 - c * c), c);
    g->half_angle = sagitta > 0.0 ? phi0 : -phi0;
    g->radius = (chord2 + s2) / (8.0 * sagitta);
    g->y_c -= dz * (sagitta - g->radius) / chord;
    g->z_c += dy * (sagitta - g->radius) / chord;
    // A sagitta that is no number leaves phi0 NaN: one piece, and a length of
    // NaN that the calculation refuses.
    double pieces = phi0 / (2.0 * std::sqrt(6.0 * tol));
    int k = pieces >= 1.0 ? (int)pieces : 0;
    g->subdiv = k >= 1 ? 2 * k : 1;
    g->length = std::fabs(2.0 * g->radius * g->half_angle);
}

// In the chord frame (p along the chord, q along the left normal) a point is
// p = rho sin(theta), q = rho cos(theta) about the centre on an arc, with
// theta = u phi and rho = R + v h(u); on a straight line p = u L/2, q = v h(u).
void _Line_Point(double u, double v, const DWQB_Line_Geometry* g, double* y, double* z)
{
    double py = 0.0, pz = 0.0;
    if (g) {
        double rho = g->radius;
        if (v != 0.0) rho += v * (g->h_0 + u * g->h_slope);
        double p, q;
        if (g->subdiv >= 1) {
            double theta = u * g->half_angle;
            p = rho * std::sin(theta);
            q = rho * std::cos(theta);
        } else {
            p = u * g->half_chord;
            q = rho;
        }
        py = g->y_c + p * g->cos_chord - q * g->sin_chord;
        pz = g->z_c + p * g->sin_chord + q * g->cos_chord;
    }
    if (y) *y = py;
    if (z) *z = pz;
}

void _Line_Tangent(double u, double v, const DWQB_Line_Geometry* g, double* dy, double* dz)
{
    double ty = 0.0, tz = 0.0;
    if (g) {
        double drho = v * g->h_slope;
        double p, q;
        if (g->subdiv >= 1) {
            double rho = g->radius + v * (g->h_0 + u * g->h_slope);
            double theta = u * g->half_angle;
            p = drho * std::sin(theta) + rho * g->half_angle * std::cos(theta);
            q = drho * std::cos(theta) - rho * g->half_angle * std::sin(theta);
        } else {
            p = g->half_chord;
            q = drho;
        }
        ty = p * g->cos_chord - q * g->sin_chord;
        tz = p * g->sin_chord + q * g->cos_chord;
    }
    if (dy) *dy = ty;
    if (dz) *dz = tz;
}

// Over the triangle (0,0), P1, P2 with the map (s, t) -> s P1 + t P2 on the
// unit simplex, int s^i t^j = i! j!/(i + j + 2)!, so that
//   int z^k dA   = 2A k!/(k + 2)! * sum_i z1^i z2^(k-i),
//   int y z^k dA = 2A k!/(k + 3)! * sum_i z1^i z2^(k-i) ((i + 1) y1 + (k - i + 1) y2).
double _Edge_Moment_Z(int k, double y1, double z1, double y2, double z2)
{
    if (k < 0) return 0.0;
    double twice_area = y1 * z2 - y2 * z1;
    double sum = 0.0, z1_power = 1.0;
    for (int i = 0; i <= k; ++i) {
        sum += z1_power * std::pow(z2, k - i);
        z1_power *= z1;
    }
    return twice_area * sum / ((k + 1.0) * (k + 2.0));
}

double _Edge_Moment_YZ(int k, double y1, double z1, double y2, double z2)
{
    if (k < 0) return 0.0;
    double twice_area = y1 * z2 - y2 * z1;
    double sum = 0.0, z1_power = 1.0;
    for (int i = 0; i <= k; ++i) {
        sum += z1_power * std::pow(z2, k - i) * ((i + 1.0) * y1 + (k - i + 1.0) * y2);
        z1_power *= z1;
    }
    return twice_area * sum / ((k + 1.0) * (k + 2.0) * (k + 3.0));
}

void _Line_Midline_Point(const DWQB_Line_Geometry* g, double* y, double* z, double u)
{
    _Line_Point(u, 0.0, g, y, z);
}

void DWQB_Line_Coordinates(double y, double z, const DWQB_Line_Geometry* g, double* s, double* t)
{
    double ps = 0.0, pt = 0.0;
    if (g) {
        double dy = y - g->y_c, dz = z - g->z_c;
        double u = dy * g->cos_chord + dz * g->sin_chord;
        double v = dz * g->cos_chord - dy * g->sin_chord;
        if (g->subdiv < 1) {
            if (g->half_chord > 0.0) {
                ps = u / g->half_chord;
                double h = g->h_0 + g->h_slope * ps;
                pt = h != 0.0 ? v / h : 0.0;
            }
        } else {
            double rho = std::sqrt(dy * dy + dz * dz);
            if (g->radius < 0.0) {
                u = -u;
                v = -v;
                rho = -rho;
            }
            double psi = (u == 0.0 && v == 0.0) ? 0.0 : std::atan2(u, v);
            ps = g->half_angle != 0.0 ? psi / g->half_angle : 0.0;
            double h = g->h_0 + g->h_slope * ps;
            pt = h != 0.0 ? (rho - g->radius) / h : 0.0;
        }
    }
    if (s) *s = ps;
    if (t) *t = pt;
}

int DWQB_Walk_Curve(const void* curve, DWQB_Curve_Point at, int n, double u_1, double u_2,
                    DWQB_Piece_Callback callback, void* user)
{
    if (n < 1) n = 1;
    double y0, z0, y1, z1;
    at(-1.0, curve, &y0, &z0);
    double u0 = u_1;
    int result = 0;
    for (int i = 1; i <= n; ++i) {
        double t = i == n ? 1.0 : -1.0 + 2.0 * i / n;
        at(t, curve, &y1, &z1);
        double u1 = u_1 + (u_2 - u_1) * (t + 1.0) * 0.5;
        result = callback(y0, z0, y1, z1, u0, u1, user);
        if (result == 0) return 0;
        y0 = y1;
        z0 = z1;
        u0 = u1;
    }
    return result;
}

// The midline point at u; end b exactly at u = +1.
static void _Midline_Or_End_B(double u, const void* curve, double* y, double* z)
{
    const DWQB_Line_Geometry* g = (const DWQB_Line_Geometry*)curve;
    if (u == 1.0) {
        *y = g->y_b;
        *z = g->z_b;
    } else {
        _Line_Midline_Point(g, y, z, u);
    }
}

int _Walk_Line_Geometry(const DWQB_Line_Geometry* g, int n, DWQB_Piece_Callback callback,
                        void* user)
{
    if (!g || !callback) return 0;
    return DWQB_Walk_Curve(g, _Midline_Or_End_B, n < 0 ? g->subdiv : n, -1.0, 1.0, callback,
                           user);
}
