// polygon_props.cpp - section properties of a plane polygon in the y-z plane.
// Every property is a sum over the edges of the closed polygon with the cross
// term c_i = y_i z_(i+1) - y_(i+1) z_i (Green's theorem turns the area
// integrals into edge sums). Signs follow the sense of the corners:
// counter-clockwise positive. No state.
#include "lib/polygon_props.h"

#include <cmath>

static const double NOT_A_NUMBER = std::nan("");

// Cross term of edge i (the edge from corner i to the next, closing at n).
static double _Cross(int n, const double y[], const double z[], int i)
{
    int j = (i + 1) % n;
    return y[i] * z[j] - y[j] * z[i];
}

static double _Signed_Area(int n, const double y[], const double z[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) sum += _Cross(n, y, z, i);
    return sum / 2.0;
}

// True when the signed area is negligible against the square of the extent
// of the corners: the polygon has no area centroid and no principal axes.
static bool _Has_No_Area(int n, const double y[], const double z[], double area)
{
    double y_min = y[0], y_max = y[0], z_min = z[0], z_max = z[0];
    for (int i = 1; i < n; i++) {
        y_min = fmin(y_min, y[i]); y_max = fmax(y_max, y[i]);
        z_min = fmin(z_min, z[i]); z_max = fmax(z_max, z[i]);
    }
    double extent = fmax(y_max - y_min, z_max - z_min);
    return !std::isfinite(area) || fabs(area) <= 1e-12 * extent * extent;
}

// yc = sum c_i (y_i + y_(i+1)) / (6A), zc likewise, A = sum c_i / 2. Without
// area the centroid of the corners stands in and the result says so.
int Polygon_Centroid(int n, const double y[], const double z[], double* yc, double* zc)
{
    if (n < 1) {
        *yc = *zc = NOT_A_NUMBER;
        return -1;
    }
    double area = _Signed_Area(n, y, z);
    if (_Has_No_Area(n, y, z, area)) {
        double sum_y = 0.0, sum_z = 0.0;
        for (int i = 0; i < n; i++) { sum_y += y[i]; sum_z += z[i]; }
        *yc = sum_y / n;
        *zc = sum_z / n;
        return -1;
    }
    *yc = Polygon_First_Moment_Z(n, y, z) / area;
    *zc = Polygon_First_Moment_Y(n, y, z) / area;
    return 0;
}

Polygon_Centroid_Point Polygon_Centroid_Pair(int n, const double y[], const double z[])
{
    Polygon_Centroid_Point point;
    Polygon_Centroid(n, y, z, &point.yc, &point.zc);
    return point;
}

double Polygon_Area(int n, const double y[], const double z[])
{
    return n < 1 ? 0.0 : fabs(_Signed_Area(n, y, z));
}

double Polygon_Perimeter(int n, const double y[], const double z[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        sum += hypot(y[j] - y[i], z[j] - z[i]);
    }
    return sum;
}

// Sy = integral of z dA = sum c_i (z_i + z_(i+1)) / 6.
double Polygon_First_Moment_Y(int n, const double y[], const double z[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) sum += _Cross(n, y, z, i) * (z[i] + z[(i + 1) % n]);
    return sum / 6.0;
}

// Sz = integral of y dA = sum c_i (y_i + y_(i+1)) / 6.
double Polygon_First_Moment_Z(int n, const double y[], const double z[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) sum += _Cross(n, y, z, i) * (y[i] + y[(i + 1) % n]);
    return sum / 6.0;
}

// Integral of w^2 dA for w one of the two coordinates:
// sum c_i (w_i^2 + w_i w_(i+1) + w_(i+1)^2) / 12.
static double _Second_Moment(int n, const double y[], const double z[], const double w[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        double a = w[i], b = w[(i + 1) % n];
        sum += _Cross(n, y, z, i) * (a * a + a * b + b * b);
    }
    return sum / 12.0;
}

// Iy = integral of z^2 dA.
double Polygon_Second_Moment_Y(int n, const double y[], const double z[])
{
    return _Second_Moment(n, y, z, z);
}

// Iz = integral of y^2 dA.
double Polygon_Second_Moment_Z(int n, const double y[], const double z[])
{
    return _Second_Moment(n, y, z, y);
}

// Iyz = integral of y z dA
//     = sum c_i (2 y_i z_i + y_i z_(i+1) + y_(i+1) z_i + 2 y_(i+1) z_(i+1)) / 24.
double Polygon_Product_Moment(int n, const double y[], const double z[])
{
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        sum += _Cross(n, y, z, i) *
               (2 * y[i] * z[i] + y[i] * z[j] + y[j] * z[i] + 2 * y[j] * z[j]);
    }
    return sum / 24.0;
}

// Principal axes by Mohr: alpha = atan(2 Iyz / (Iy - Iz)) / 2, and the moments
// I1, I2 about the turned axes; the rectangle b x h keeps the area A with
// h / b = sqrt(I1 / I2), so h = sqrt(A sqrt(I1 / I2)) and b = A / h.
int Polygon_Equivalent_Rectangle(int n, double y[], double z[],
                                 double* b, double* h, double* alpha)
{
    *b = *h = *alpha = NOT_A_NUMBER;
    double yc, zc;
    if (Polygon_Centroid(n, y, z, &yc, &zc) != 0) return -1;
    for (int i = 0; i < n; i++) { y[i] -= yc; z[i] -= zc; }
    double area = Polygon_Area(n, y, z);
    double iy = Polygon_Second_Moment_Y(n, y, z);
    double iz = Polygon_Second_Moment_Z(n, y, z);
    double iyz = Polygon_Product_Moment(n, y, z);
    double a = iy != iz ? 0.5 * atan(2 * iyz / (iy - iz)) : (iyz >= 0 ? M_PI / 4 : -M_PI / 4);
    double c = cos(2 * a), s = sin(2 * a);
    double i1 = 0.5 * (iy + iz) + 0.5 * c * (iy - iz) + s * iyz;
    double i2 = 0.5 * (iy + iz) - 0.5 * c * (iy - iz) - s * iyz;
    double ratio = i1 / i2;
    if (!(ratio > 0.0) || !std::isfinite(ratio)) return -1;
    *alpha = a;
    *h = sqrt(area * sqrt(ratio));
    *b = area / *h;
    return 0;
}
