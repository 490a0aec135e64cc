// dwqb_geometry.h - geometry of one plate line of the thin-walled engine and
// the geometric kernels everything else rests on.
// A line runs from end a to end b as a straight segment or a circular arc; its
// thickness varies linearly from t_a to t_b. Two numbers locate a point:
//   u, the line parameter: -1 at a, +1 at b, 0 in the middle (on an arc
//      proportional to the angle swept from the middle);
//   v, the normalised thickness offset: 0 on the midline, +1 on the left face,
//      -1 on the right face, scaling the half thickness h(u) = h_0 + u*h_slope.
// "Left" is the side of the left normal n = (-sin a, cos a) of the chord angle
// a, measured from +y towards +z. Units: cm and radians.
#ifndef KX_DWQB_DWQB_GEOMETRY_H
#define KX_DWQB_DWQB_GEOMETRY_H

const double DWQB_ARC_TOL = 0.001;   // arc tolerance of every line geometry

// A plain value: copying it gives an independent geometry (the outline code
// shifts copies of it to build fillets).
struct DWQB_Line_Geometry {
    double y_a, z_a;        // end a
    double y_b, z_b;        // end b
    double sagitta;         // height of the arc over the chord; > 0 bulges left, 0 straight
    double h_0;             // (t_a + t_b)/4, half thickness at u = 0
    double h_slope;         // (t_b - t_a)/4, change of the half thickness per unit of u
    double length;          // chord length, or arc length |2 R phi|; 0 for coincident ends
    double half_chord;      // L/2 of a straight line; 0 for an arc and coincident ends
    double y_c, z_c;        // chord midpoint (straight) or arc centre
    double radius;          // signed radius R of an arc (sign of the sagitta); 0 straight
    double chord_angle;     // atan2(z_b - z_a, y_b - y_a); 0 for coincident ends
    double half_angle;      // signed half opening angle phi of an arc; 0 straight
    double cos_chord;       // (y_b - y_a)/L; 1 for coincident ends
    double sin_chord;       // (z_b - z_a)/L; 0 for coincident ends
    double arc_tol;         // always 0.001
    int    subdiv;          // 0 straight; pieces of an arc (>= 1): a line is an arc iff subdiv >= 1
};

// Pieces of a walk along a line or an outline segment: the piece's end points
// and their line parameters. A result of 0 stops the walk.
typedef int (*DWQB_Piece_Callback)(double y0, double z0, double y1, double z1,
                                   double u0, double u1, void* user);

// A point of a curve at its parameter t in [-1, 1].
typedef void (*DWQB_Curve_Point)(double t, const void* curve, double* y, double* z);

// Walks a curve in max(1, n) pieces of equal steps in t from -1 to +1 (the last
// point is taken at t = +1 exactly); the line parameter u of a point runs
// linearly from u_1 at t = -1 to u_2 at t = +1. 0 when a callback returns 0,
// else the last callback's result.
int DWQB_Walk_Curve(const void* curve, DWQB_Curve_Point at, int n, double u_1, double u_2,
                    DWQB_Piece_Callback callback, void* user);

// Builds g from the two ends, the sagitta and the end thicknesses; every caller
// passes tol = 0.001. A null g does nothing.
void _Set_Line_Geometry(double y_a, double z_a, double y_b, double z_b, double sagitta,
                        double t_a, double t_b, double tol, DWQB_Line_Geometry* g);

// The point at (u, v); a null g gives (0, 0), null outputs are skipped.
void _Line_Point(double u, double v, const DWQB_Line_Geometry* g, double* y, double* z);
// d/du of _Line_Point at fixed v (not normalised); a null g gives (0, 0).
void _Line_Tangent(double u, double v, const DWQB_Line_Geometry* g, double* dy, double* dz);

// Moment kernels of the triangle (0,0), P1, P2, signed with its area
// A = (y1 z2 - y2 z1)/2: _Edge_Moment_Z = int z^k dA, _Edge_Moment_YZ =
// int y z^k dA, k = 0 ... 3. Summed over the directed edges of a closed
// polygon they give its moments (positive for a counter-clockwise boundary).
double _Edge_Moment_Z(int k, double y1, double z1, double y2, double z2);
double _Edge_Moment_YZ(int k, double y1, double z1, double y2, double z2);

// The midline point at u (v = 0).
void _Line_Midline_Point(const DWQB_Line_Geometry* g, double* y, double* z, double u);
// The line coordinates (s along, t across, not clamped) of a point; a null
// geometry gives 0, 0; null outputs are skipped. The inverse of _Line_Point.
void DWQB_Line_Coordinates(double y, double z, const DWQB_Line_Geometry* g, double* s, double* t);
// Walks the midline in max(1, n) pieces of equal steps in u (n < 0: subdiv);
// the last piece ends exactly at end b. 0 for a null g or callback, else the
// last callback's result.
int _Walk_Line_Geometry(const DWQB_Line_Geometry* g, int n, DWQB_Piece_Callback callback,
                        void* user);

#endif
