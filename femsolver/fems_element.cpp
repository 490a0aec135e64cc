// fems_element.cpp - the linear triangle: Laplace matrix, loads and exact integrals.
// With shape functions N_k = (a_k + b_k y + c_k z) the matrix is the Laplace
// matrix K_ij = A (b_i b_j + c_i c_j). Pass 1 loads are Int (y N_z - z N_y),
// which makes the solution the unit warping function of St. Venant torsion;
// pass 2 loads are Int N (y - y_S), Int N (z - z_S) and Int N omega, the sources
// of the Neumann problems of the shear functions for Vy, Vz and Tw; the shear
// functions of Vy and Vz take Poisson's term of Saint-Venant's flexure as the
// further load -Int h . grad N (see fems_element.h).
// Integrals of polynomials over the triangle are exact (Holand-Bell formulas in
// corner values and the centroid), so sums over a net are exact for the net.
// Pure geometry of one triangle: no module state, no other module of the solver.
#include "femsolver/fems_element.h"

static const double THIRD = 1.0 / 3.0;

static void _Centroid(const FEMS_Triangle* t, double* yb, double* zb)
{
    *yb = (t->y[0] + t->y[1] + t->y[2]) * THIRD;
    *zb = (t->z[0] + t->z[1] + t->z[2]) * THIRD;
}

// The constant gradient (v_y, v_z) of a linear field with corner values v.
static void _Gradient(const FEMS_Gradients* g, const double v[3], double* gy, double* gz)
{
    *gy = g->b[0] * v[0] + g->b[1] * v[1] + g->b[2] * v[2];
    *gz = g->c[0] * v[0] + g->c[1] * v[1] + g->c[2] * v[2];
}

double FEMS_Triangle_Area(const FEMS_Triangle* t)
{
    return 0.5 * ((t->z[2] - t->z[0]) * (t->y[1] - t->y[0]) - (t->z[1] - t->z[0]) * (t->y[2] - t->y[0]));
}

int FEMS_Triangle_Gradients(const FEMS_Triangle* t, FEMS_Gradients* g)
{
    g->A = FEMS_Triangle_Area(t);
    double f = g->A != 0 ? 0.5 / g->A : 0.0;
    g->b[0] = (t->z[1] - t->z[2]) * f;
    g->b[1] = (t->z[2] - t->z[0]) * f;
    g->b[2] = (t->z[0] - t->z[1]) * f;
    g->c[0] = (t->y[2] - t->y[1]) * f;
    g->c[1] = (t->y[0] - t->y[2]) * f;
    g->c[2] = (t->y[1] - t->y[0]) * f;
    return 1;
}

void FEMS_Laplace_Element_Matrix(double factor, const double b[3], const double c[3], double k[3][3])
{
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) k[i][j] = factor * (b[i] * b[j] + c[i] * c[j]);
}

void FEMS_Pass1_Element_Matrix(const FEMS_Triangle* t, double k[3][3], double f[3])
{
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(t, &g);
    FEMS_Laplace_Element_Matrix(g.A, g.b, g.c, k);
    double yb, zb;
    _Centroid(t, &yb, &zb);
    for (int i = 0; i < 3; i++) f[i] = g.A * (yb * g.c[i] - zb * g.b[i]);
}

void FEMS_Pass2_Element_Matrix(const FEMS_Triangle* t, double y_s, double z_s,
                               const double omega[3], double k[3][3], double f[3][3])
{
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(t, &g);
    FEMS_Laplace_Element_Matrix(g.A, g.b, g.c, k);
    double sy = 0, sz = 0, sw = 0;
    for (int i = 0; i < 3; i++) {
        sy += t->y[i] - y_s;
        sz += t->z[i] - z_s;
        sw += omega[i];
    }
    double a12 = g.A / 12.0;
    for (int i = 0; i < 3; i++) {
        f[i][0] = a12 * (sy + (t->y[i] - y_s));
        f[i][1] = a12 * (sz + (t->z[i] - z_s));
        f[i][2] = a12 * (sw + omega[i]);
    }
}

void FEMS_Element_Gradient(const FEMS_Triangle* t, const FEMS_Gradients* g,
                           const double v[3], double out[3][2], double share[3])
{
    double gy, gz, yb, zb;
    _Gradient(g, v, &gy, &gz);
    _Centroid(t, &yb, &zb);
    double part_area[3];
    for (int k = 0; k < 3; k++) {
        FEMS_Triangle sub = *t;
        sub.y[k] = yb;
        sub.z[k] = zb;
        part_area[k] = FEMS_Triangle_Area(&sub);
    }
    share[0] = 0.5 * (part_area[1] + part_area[2]);
    share[1] = 0.5 * (part_area[0] + part_area[2]);
    share[2] = 0.5 * (part_area[0] + part_area[1]);
    for (int k = 0; k < 3; k++) {
        out[k][0] = share[k] * gy;
        out[k][1] = share[k] * gz;
    }
}

void FEMS_Triangle_Moments(const FEMS_Triangle* t, double A, double yb, double zb,
                           double s[FEMS_AREA_SUMS])
{
    double syy = 0, syz = 0, szz = 0, syyy = 0, syyz = 0, syzz = 0, szzz = 0;
    for (int k = 0; k < 3; k++) {
        double y = t->y[k], z = t->z[k];
        syy += y * y; syz += y * z; szz += z * z;
        syyy += y * y * y; syyz += y * y * z; syzz += y * z * z; szzz += z * z * z;
    }
    double a12 = A / 12.0, a60 = A / 60.0;
    s[FEMS_S_A] = A;
    s[FEMS_S_Y] = A * yb;
    s[FEMS_S_Z] = A * zb;
    s[FEMS_S_YY] = a12 * (syy + 9 * yb * yb);
    s[FEMS_S_YZ] = a12 * (syz + 9 * yb * zb);
    s[FEMS_S_ZZ] = a12 * (szz + 9 * zb * zb);
    s[FEMS_S_YYY] = a60 * (2 * syyy + 9 * yb * syy + 27 * yb * yb * yb);
    s[FEMS_S_YYZ] = a60 * (2 * syyz + 6 * yb * syz + 3 * zb * syy + 27 * yb * yb * zb);
    s[FEMS_S_YZZ] = a60 * (2 * syzz + 3 * yb * szz + 6 * zb * syz + 27 * yb * zb * zb);
    s[FEMS_S_ZZZ] = a60 * (2 * szzz + 9 * zb * szz + 27 * zb * zb * zb);
}

void FEMS_Triangle_Field_Moments(const FEMS_Triangle* t, const FEMS_Gradients* g,
                                 double yb, double zb, const double v[3],
                                 double m[FEMS_FIELD_MOMENTS])
{
    double A = g->A;
    double vb = (v[0] + v[1] + v[2]) * THIRD;
    double svy = 0, svz = 0, svv = 0, svyy = 0, svyz = 0, svzz = 0, syy = 0, syz = 0, szz = 0;
    for (int k = 0; k < 3; k++) {
        double y = t->y[k], z = t->z[k];
        svy += v[k] * y; svz += v[k] * z; svv += v[k] * v[k];
        svyy += v[k] * y * y; svyz += v[k] * y * z; svzz += v[k] * z * z;
        syy += y * y; syz += y * z; szz += z * z;
    }
    double gy, gz;
    _Gradient(g, v, &gy, &gz);
    double a12 = A / 12.0, a60 = A / 60.0;
    m[FEMS_M_V] = A * vb;
    m[FEMS_M_VY] = a12 * (svy + 9 * vb * yb);
    m[FEMS_M_VZ] = a12 * (svz + 9 * vb * zb);
    m[FEMS_M_VV] = a12 * (svv + 9 * vb * vb);
    m[FEMS_M_VYY] = a60 * (2 * svyy + 6 * yb * svy + 3 * vb * syy + 27 * vb * yb * yb);
    m[FEMS_M_VYZ] = a60 * (2 * svyz + 3 * yb * svz + 3 * zb * svy + 3 * vb * syz + 27 * vb * yb * zb);
    m[FEMS_M_VZZ] = a60 * (2 * svzz + 6 * zb * svz + 3 * vb * szz + 27 * vb * zb * zb);
    m[FEMS_M_GY] = A * gy;
    m[FEMS_M_GZ] = A * gz;
    m[FEMS_M_ZGY] = A * zb * gy;
    m[FEMS_M_YGZ] = A * yb * gz;
    m[FEMS_M_GYGY] = A * gy * gy;
    m[FEMS_M_GYGZ] = A * gy * gz;
    m[FEMS_M_GZGZ] = A * gz * gz;
}

static void _Add(double* target, const double* source, int count)
{
    for (int i = 0; i < count; i++) target[i] += source[i];
}

void FEMS_Pass1_Element_Sums(const FEMS_Triangle* t, const double v[3], FEMS_Pass1_Sums* sums)
{
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(t, &g);
    double yb, zb, s[FEMS_AREA_SUMS], m[FEMS_FIELD_MOMENTS];
    _Centroid(t, &yb, &zb);
    FEMS_Triangle_Moments(t, g.A, yb, zb, s);
    FEMS_Triangle_Field_Moments(t, &g, yb, zb, v, m);
    _Add(sums->area, s, FEMS_AREA_SUMS);
    _Add(sums->omega, m, FEMS_FIELD_MOMENTS);
}


// ---------------------------------------------------------------------------
// Poisson's term of the flexural shear
// ---------------------------------------------------------------------------

const double FEMS_POISSON_RATIO = 0.3;

// Six-point rule exact for polynomials of degree 4 on the triangle
// (barycentric points (a, a, 1 - 2a) in their three turns, weights of the area).
enum { QUAD_POINTS = 6 };

static void _Quadrature(const FEMS_Triangle* t, double A, double y[QUAD_POINTS], double z[QUAD_POINTS],
                        double w[QUAD_POINTS])
{
    static const double a[2] = { 0.445948490915965, 0.091576213509771 };
    static const double weight[2] = { 0.223381589678011, 0.109951743655322 };
    int q = 0;
    for (int r = 0; r < 2; r++)
        for (int k = 0; k < 3; k++, q++) {
            double l[3] = { a[r], a[r], a[r] };
            l[k] = 1 - 2 * a[r];
            y[q] = l[0] * t->y[0] + l[1] * t->y[1] + l[2] * t->y[2];
            z[q] = l[0] * t->z[0] + l[1] * t->z[1] + l[2] * t->z[2];
            w[q] = weight[r] * A;
        }
}

void FEMS_Poisson_Vector(const FEMS_Poisson_Field* p, int field, double y, double z, double h[2])
{
    double dy = y - p->y_s, dz = z - p->z_s, lambda = p->twist[field];
    if (field == 0) {
        h[0] = 0.5 * p->c * dz * dz + lambda * dz;
        h[1] = -lambda * dy;
    } else {
        h[0] = lambda * dz;
        h[1] = 0.5 * p->c * dy * dy - lambda * dy;
    }
}

// Int h over the triangle for both fields: out[field][component].
static void _Poisson_Integrals(const FEMS_Triangle* t, double A, const FEMS_Poisson_Field* p, double out[2][2])
{
    double y[QUAD_POINTS], z[QUAD_POINTS], w[QUAD_POINTS];
    _Quadrature(t, A, y, z, w);
    for (int f = 0; f < 2; f++) {
        out[f][0] = out[f][1] = 0;
        for (int q = 0; q < QUAD_POINTS; q++) {
            double h[2];
            FEMS_Poisson_Vector(p, f, y[q], z[q], h);
            out[f][0] += w[q] * h[0];
            out[f][1] += w[q] * h[1];
        }
    }
}

void FEMS_Poisson_Element_Loads(const FEMS_Triangle* t, const FEMS_Poisson_Field* p, double f[3][3])
{
    if (!p) return;
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(t, &g);
    double integral[2][2];
    _Poisson_Integrals(t, g.A, p, integral);
    for (int i = 0; i < 3; i++)
        for (int fld = 0; fld < 2; fld++) f[i][fld] -= g.b[i] * integral[fld][0] + g.c[i] * integral[fld][1];
}

void FEMS_Poisson_Mean(const FEMS_Triangle* t, const FEMS_Poisson_Field* p, int field, double mean[2])
{
    double A = FEMS_Triangle_Area(t), integral[2][2];
    _Poisson_Integrals(t, A, p, integral);
    mean[0] = A != 0 ? integral[field][0] / A : 0;
    mean[1] = A != 0 ? integral[field][1] / A : 0;
}

void FEMS_Poisson_Twist_Sums(const FEMS_Triangle* t, const FEMS_Poisson_Field* p, const double omega0[3],
                             double sums[3])
{
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(t, &g);
    double gy, gz;
    _Gradient(&g, omega0, &gy, &gz);
    FEMS_Poisson_Field plain = *p;
    plain.twist[0] = plain.twist[1] = 0;
    double y[QUAD_POINTS], z[QUAD_POINTS], w[QUAD_POINTS];
    _Quadrature(t, g.A, y, z, w);
    for (int q = 0; q < QUAD_POINTS; q++) {
        double ty = -gy - z[q], tz = y[q] - gz, hy[2], hz[2];
        FEMS_Poisson_Vector(&plain, 0, y[q], z[q], hy);
        FEMS_Poisson_Vector(&plain, 1, y[q], z[q], hz);
        sums[0] += w[q] * (hy[0] * ty + hy[1] * tz);
        sums[1] += w[q] * (hz[0] * ty + hz[1] * tz);
        sums[2] += w[q] * (ty * ty + tz * tz);
    }
}

// The pass-2 sums every element adds alike: its gradients, centroid and
// area moments (the area sums), and the cross integral of the two shear
// functions' values (linear in the element: exact by its nodal values).
static void _Pass2_Area_Sums(const FEMS_Triangle* t, FEMS_Gradients* g, double* yb, double* zb,
                             FEMS_Pass2_Sums* sums)
{
    double s[FEMS_AREA_SUMS];
    FEMS_Triangle_Gradients(t, g);
    _Centroid(t, yb, zb);
    FEMS_Triangle_Moments(t, g->A, *yb, *zb, s);
    _Add(sums->area, s, FEMS_AREA_SUMS);
}

static void _Pass2_Value_Cross(double A, const double v[3][3], FEMS_Pass2_Sums* sums)
{
    double py = (v[0][0] + v[0][1] + v[0][2]) * THIRD;
    double pz = (v[1][0] + v[1][1] + v[1][2]) * THIRD;
    double spp = v[0][0] * v[1][0] + v[0][1] * v[1][1] + v[0][2] * v[1][2];
    sums->cross[FEMS_X_PYPZ] += A / 12.0 * (spp + 9 * py * pz);
}

// The pass-2 sums with the fields of phi_y and phi_z taken whole (grad psi + h):
// the value moments of psi as without the term, every moment of a gradient
// (and the cross integrals) by the six-point rule, exact for these degrees.
static void _Pass2_Poisson_Sums(const FEMS_Triangle* t, const double v[3][3], const FEMS_Poisson_Field* p,
                                FEMS_Pass2_Sums* sums)
{
    FEMS_Gradients g;
    double yb, zb, m[FEMS_FIELD_MOMENTS];
    _Pass2_Area_Sums(t, &g, &yb, &zb, sums);
    double y[QUAD_POINTS], z[QUAD_POINTS], w[QUAD_POINTS];
    _Quadrature(t, g.A, y, z, w);
    double field[2][QUAD_POINTS][2];
    for (int f = 0; f < 3; f++) {
        FEMS_Triangle_Field_Moments(t, &g, yb, zb, v[f], m);
        if (f < 2) {
            double gy, gz;
            _Gradient(&g, v[f], &gy, &gz);
            static const int gradient_moments[] = { FEMS_M_GY, FEMS_M_GZ, FEMS_M_ZGY, FEMS_M_YGZ,
                                                    FEMS_M_GYGY, FEMS_M_GYGZ, FEMS_M_GZGZ };
            for (int i : gradient_moments) m[i] = 0;
            for (int q = 0; q < QUAD_POINTS; q++) {
                double h[2];
                FEMS_Poisson_Vector(p, f, y[q], z[q], h);
                double ty = gy + h[0], tz = gz + h[1];
                field[f][q][0] = ty;
                field[f][q][1] = tz;
                m[FEMS_M_GY] += w[q] * ty;
                m[FEMS_M_GZ] += w[q] * tz;
                m[FEMS_M_ZGY] += w[q] * z[q] * ty;
                m[FEMS_M_YGZ] += w[q] * y[q] * tz;
                m[FEMS_M_GYGY] += w[q] * ty * ty;
                m[FEMS_M_GYGZ] += w[q] * ty * tz;
                m[FEMS_M_GZGZ] += w[q] * tz * tz;
            }
        }
        _Add(sums->field[f], m, FEMS_FIELD_MOMENTS);
    }
    double A = g.A;
    _Pass2_Value_Cross(A, v, sums);
    for (int q = 0; q < QUAD_POINTS; q++) {
        const double* ty = field[0][q];
        const double* tz = field[1][q];
        sums->cross[FEMS_X_E1] += w[q] * tz[0] * ty[0];
        sums->cross[FEMS_X_ZZ_YY] += w[q] * tz[1] * ty[0];
        sums->cross[FEMS_X_ZY_YZ] += w[q] * tz[0] * ty[1];
        sums->cross[FEMS_X_E4] += w[q] * ty[1] * tz[1];
    }
}

void FEMS_Pass2_Element_Sums(const FEMS_Triangle* t, const double v[3][3], const FEMS_Poisson_Field* p,
                             FEMS_Pass2_Sums* sums)
{
    if (p) {
        _Pass2_Poisson_Sums(t, v, p, sums);
        return;
    }
    FEMS_Gradients g;
    double yb, zb, m[FEMS_FIELD_MOMENTS];
    _Pass2_Area_Sums(t, &g, &yb, &zb, sums);
    double gy[3], gz[3];
    for (int f = 0; f < 3; f++) {
        FEMS_Triangle_Field_Moments(t, &g, yb, zb, v[f], m);
        _Add(sums->field[f], m, FEMS_FIELD_MOMENTS);
        _Gradient(&g, v[f], &gy[f], &gz[f]);
    }
    double A = g.A;
    _Pass2_Value_Cross(A, v, sums);
    sums->cross[FEMS_X_E1] += A * gy[1] * gy[0];
    sums->cross[FEMS_X_ZZ_YY] += A * gz[1] * gy[0];
    sums->cross[FEMS_X_ZY_YZ] += A * gy[1] * gz[0];
    sums->cross[FEMS_X_E4] += A * gz[0] * gz[1];
}
