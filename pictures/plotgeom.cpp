// plotgeom.cpp - snapping, turning and quarter-arc points of the print-list
// pictures, and the fillet wedge and weld-joint mark.
// The quarter turns use the sine and cosine that the double functions give for
// the exact multiples of pi/2, so that a picture turned by 90 degrees keeps its
// sharp edges axis-parallel to the last bit.
#include "pictures/plotgeom.h"
#include "lib/ctools_num.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "pictures/plotcol.h"

#include <cmath>

// Computes turned and rounded point sets and draws two weld triangles. The Rotate functions all
// end in Rotate_Plot_Points, which gets its sine and cosine from Plot_Sine_Cosine; the arc
// functions share Quarter_Arc_Points. These work on the caller's arrays and keep no state. Both
// weld shapes fill their triangle first and then edge it with Plot_Coloured_Line, whose groups are
// nested in the shape's own.
static const double HALF_PI = 1.5707963267948966;
static const double SNAP_LIMIT = 0.001;
// Filling of the weld shapes.
static const int WELD_FILLING = 64;

double Snap_Unit(double x)
{
    if (std::fabs(x) < SNAP_LIMIT) return 0.0;
    if (std::fabs(x - 1.0) < SNAP_LIMIT) return 1.0;
    if (std::fabs(x + 1.0) < SNAP_LIMIT) return -1.0;
    return x;
}

void Plot_Sine_Cosine(double angle, double* s, double* c)
{
    // The angle is compared as given, not reduced to one turn: 1.5708 is close enough to pi/2 to
    // take the fixed pair, while 2 pi or -pi/2 goes to std::sin and std::cos.
    if (std::fabs(angle) < SNAP_LIMIT) {
        *s = 0.0;
        *c = 1.0;
    } else if (std::fabs(angle - HALF_PI) < SNAP_LIMIT) {
        *s = 1.0;
        *c = 6.123233995736766e-17;
    } else if (std::fabs(angle - PI) < SNAP_LIMIT) {
        *s = 1.2246467991473532e-16;
        *c = -1.0;
    } else if (std::fabs(angle - 3.0 * HALF_PI) < SNAP_LIMIT) {
        *s = -1.0;
        *c = -1.8369701987210297e-16;
    } else {
        *s = std::sin(angle);
        *c = std::cos(angle);
    }
}

void Rotate_Plot_Points(int n, double y[], double z[], double pivot_y, double pivot_z,
                        double angle)
{
    if (n < 1) return;
    double s, c;
    Plot_Sine_Cosine(angle, &s, &c);
    for (int i = 0; i < n; i++) {
        // Both offsets are taken before either coordinate is written, since the new z still needs
        // the old y. About (0, 0) a turn by pi/2 brings (1, 0) to (0, -1), apart from rounding.
        double dy = y[i] - pivot_y, dz = z[i] - pivot_z;
        y[i] = pivot_y + dy * c + dz * s;
        z[i] = pivot_z + dz * c - dy * s;
    }
}

void Rotate_Plot_Quad(double y[4], double z[4], double pivot_y, double pivot_z, double angle)
{
    Rotate_Plot_Points(4, y, z, pivot_y, pivot_z, angle);
}

void Rotate_Plot_Six(double y[6], double z[6], double pivot_y, double pivot_z, double angle)
{
    Rotate_Plot_Points(6, y, z, pivot_y, pivot_z, angle);
}

void Rotate_Plot_Point(double* y, double* z, double pivot_y, double pivot_z, double angle)
{
    Rotate_Plot_Points(1, y, z, pivot_y, pivot_z, angle);
}

void Quarter_Arc_Points(double a, double b, double c, double d, double y[], double z[], int k,
                        int n, int order)
{
    for (int j = 1; j <= n; j++) {
        // The ends of the arc are left out: n = 3 and k = 0 give pi/8, pi/4 and 3pi/8. k counts
        // steps, so k = n + 1 moves on by a full quarter.
        double theta = (k + j) * HALF_PI / (n + 1);
        y[j - 1] = a + c * std::sin(theta);
        z[j - 1] = b - d * std::cos(theta);
    }
    if (order < 0 && n != 1) {
        for (int i = 0, j = n - 1; i < j; i++, j--) {
            double t = y[i];
            y[i] = y[j];
            y[j] = t;
            t = z[i];
            z[i] = z[j];
            z[j] = t;
        }
    }
}

void Fillet_Arc_Points(double y[3], double z[3], int k, double centre_y, double centre_z,
                       double radius_y, double radius_z, int order)
{
    Quarter_Arc_Points(centre_y, centre_z, radius_y, radius_z, y, z, k, 3, order);
}

void Plot_Fillet_Wedge(double y, double z, double r, double start, double sweep, int fill_colour,
                       int pen, int outline_colour)
{
    if (r < 0.001) return;
    // Snapping removes remnants such as a cosine of 6e-17, so edges along the axes stay parallel
    // to them. Start 0, sweep pi/2 and r = 5 give (y, z), (y + 5, z) and (y, z - 5).
    double c1 = Snap_Unit(std::cos(start)), s1 = Snap_Unit(std::sin(start));
    double c2 = Snap_Unit(std::cos(start + sweep)), s2 = Snap_Unit(std::sin(start + sweep));
    double py[3] = {y, y + r * c1, y + r * c2};
    double pz[3] = {z, z - r * s1, z - r * s2};
    Grafic_Begin_Group();
    Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(WELD_FILLING);
    Grafic_Filled_Polygon(3, py, pz);
    if (pen >= 0) {
        Plot_Coloured_Line(py[0], pz[0], py[1], pz[1], outline_colour, pen);
        Plot_Coloured_Line(py[0], pz[0], py[2], pz[2], outline_colour, pen);
        Plot_Coloured_Line(py[1], pz[1], py[2], pz[2], outline_colour, pen);
    }
    Grafic_End_Group();
}

void Plot_Weld_Symbol(int orientation, int fill_colour, int outline_colour, double y, double z,
                      double leg_1, double leg_2, double angle)
{
    double dy, dz;
    switch (orientation) {
    case 0: dy = -leg_1; dz = leg_2; break;
    case 1: dy = leg_1; dz = leg_2; break;
    case 2: dy = leg_1; dz = -leg_2; break;
    default: dy = -leg_1; dz = -leg_2; break;
    }
    // The right angle lies at the second point, not at (y, z): orientation 1 with legs 4 and 3
    // from (0, 0) gives (0, 0), (4, 0), (4, 3) before the turn.
    double py[3] = {y, y + dy, y + dy};
    double pz[3] = {z, z, z + dz};
    // The first corner is the pivot and stays put, so only the other two are turned.
    Rotate_Plot_Points(2, py + 1, pz + 1, y, z, angle);
    Grafic_Begin_Group();
    Select_Plot_Colour((unsigned)fill_colour);
    Grafic_Set_Filling(WELD_FILLING);
    Grafic_Filled_Polygon(3, py, pz);
    Plot_Coloured_Line(py[0], pz[0], py[1], pz[1], outline_colour, 1);
    Plot_Coloured_Line(py[0], pz[0], py[2], pz[2], outline_colour, 1);
    Plot_Coloured_Line(py[1], pz[1], py[2], pz[2], outline_colour, 1);
    Grafic_End_Group();
}
