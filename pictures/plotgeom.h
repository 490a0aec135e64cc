// plotgeom.h - small geometric operations shared by the print-list pictures:
// snapping of unit values, turning point sets about a pivot with exact values
// at the quarter turns, the points of quarter arcs, and the two weld shapes
// (a filled fillet wedge and a weld-joint mark).
// Coordinates are picture coordinates (mm of the section); angles are radians.
// A turn by a moves (y, z) about the pivot (p, q) to
//   (p + (y - p) cos a + (z - q) sin a,  q + (z - q) cos a - (y - p) sin a).
#ifndef KX_PICTURES_PLOTGEOM_H
#define KX_PICTURES_PLOTGEOM_H

// 0, 1 or -1 when x lies within 0.001 of it, else x.
double Snap_Unit(double x);
// Sine and cosine of the angle, with the values of a double sin/cos of the
// exact quarter turn when the angle lies within 0.001 of 0, pi/2, pi or 3pi/2.
void Plot_Sine_Cosine(double angle, double* s, double* c);
// Turns the n points in place (nothing for n < 1).
void Rotate_Plot_Points(int n, double y[], double z[], double pivot_y, double pivot_z,
                        double angle);
void Rotate_Plot_Quad(double y[4], double z[4], double pivot_y, double pivot_z, double angle);
void Rotate_Plot_Six(double y[6], double z[6], double pivot_y, double pivot_z, double angle);
void Rotate_Plot_Point(double* y, double* z, double pivot_y, double pivot_z, double angle);

// n points of a quarter arc, j = 1 .. n at theta = (k + j) (pi/2) / (n + 1):
// y = a + c sin theta, z = b - d cos theta; reversed when order < 0 and n != 1.
void Quarter_Arc_Points(double a, double b, double c, double d, double y[], double z[], int k,
                        int n, int order);
// The three inner points of a rounded corner: the quarter arc with n = 3,
// angles (k + j) pi/8 about the centre with the radii ry and rz.
void Fillet_Arc_Points(double y[3], double z[3], int k, double centre_y, double centre_z,
                       double radius_y, double radius_z, int order);

// The triangle (y, z), (y + r c1, z - r s1), (y + r c2, z - r s2) of the start
// angle and of start + sweep, filled (pattern 64) and, for a pen not negative,
// edged; one group; nothing for r < 0.001.
void Plot_Fillet_Wedge(double y, double z, double r, double start, double sweep, int fill_colour,
                       int pen, int outline_colour);
// A right triangle at (y, z) with legs leg_1 across and leg_2 down, the
// orientation 0 to 3 choosing the quadrant, turned by the angle; filled
// (pattern 64) and edged with pen 1; one group.
void Plot_Weld_Symbol(int orientation, int fill_colour, int outline_colour, double y, double z,
                      double leg_1, double leg_2, double angle);

#endif
