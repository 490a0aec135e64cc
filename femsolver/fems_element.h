// fems_element.h - the linear triangle of the solver: geometry, element matrix
// and loads of both passes, element gradients, and the exact triangle integrals
// that the section values are summed from. All integrals carry the signed area.
// The routines take triangles, not the net: they stand below every other
// module of the solver. A net element becomes a triangle in the net
// (FEMS_Element_Triangle); the element matrix of the current pass is the
// profile solver's (FEMS_Element_Matrix), the element stresses the section
// evaluation's (FEMS_Add_Element_Stresses_1, _2).
#ifndef KX_FEMSOLVER_FEMS_ELEMENT_H
#define KX_FEMSOLVER_FEMS_ELEMENT_H

struct FEMS_Triangle {
    double y[3], z[3];
};

struct FEMS_Gradients {
    double A;
    double b[3];   // dN_k/dy
    double c[3];   // dN_k/dz
};

// Area sums: A, Int y, Int z, Int y^2, Int yz, Int z^2, Int y^3, Int y^2 z, Int y z^2, Int z^3.
enum { FEMS_S_A, FEMS_S_Y, FEMS_S_Z, FEMS_S_YY, FEMS_S_YZ, FEMS_S_ZZ,
       FEMS_S_YYY, FEMS_S_YYZ, FEMS_S_YZZ, FEMS_S_ZZZ, FEMS_AREA_SUMS };
// Field moments of a nodal field v (v_y, v_z its derivatives).
enum { FEMS_M_V, FEMS_M_VY, FEMS_M_VZ, FEMS_M_VV, FEMS_M_VYY, FEMS_M_VYZ, FEMS_M_VZZ,
       FEMS_M_GY, FEMS_M_GZ, FEMS_M_ZGY, FEMS_M_YGZ, FEMS_M_GYGY, FEMS_M_GYGZ, FEMS_M_GZGZ,
       FEMS_FIELD_MOMENTS };
// Cross integrals of pass 2 between phi_y and phi_z (",y" a derivative).
enum { FEMS_X_PYPZ,     // Int phi_y phi_z
       FEMS_X_E1,       // Int phi_z,y phi_y,y
       FEMS_X_ZZ_YY,    // Int phi_z,z phi_y,y
       FEMS_X_ZY_YZ,    // Int phi_z,y phi_y,z
       FEMS_X_E4,       // Int phi_y,z phi_z,z
       FEMS_CROSS_SUMS };

struct FEMS_Poisson_Field;

struct FEMS_Pass1_Sums {
    double area[FEMS_AREA_SUMS];
    double omega[FEMS_FIELD_MOMENTS];
};

struct FEMS_Pass2_Sums {
    double area[FEMS_AREA_SUMS];
    double field[3][FEMS_FIELD_MOMENTS];   // phi_y, phi_z, phi_T
    double cross[FEMS_CROSS_SUMS];
};

double FEMS_Triangle_Area(const FEMS_Triangle* t);
int    FEMS_Triangle_Gradients(const FEMS_Triangle* t, FEMS_Gradients* g);
void   FEMS_Laplace_Element_Matrix(double factor, const double b[3], const double c[3],
                                   double k[3][3]);
void   FEMS_Pass1_Element_Matrix(const FEMS_Triangle* t, double k[3][3], double f[3]);
void   FEMS_Pass2_Element_Matrix(const FEMS_Triangle* t, double y_s, double z_s,
                                 const double omega[3], double k[3][3], double f[3][3]);

// Gradient of a field and the corner shares: out[k] = (s_k g_y, s_k g_z), share[k] = s_k.
void   FEMS_Element_Gradient(const FEMS_Triangle* t, const FEMS_Gradients* g,
                             const double v[3], double out[3][2], double share[3]);
void   FEMS_Triangle_Moments(const FEMS_Triangle* t, double A, double yb, double zb,
                             double sums[FEMS_AREA_SUMS]);
void   FEMS_Triangle_Field_Moments(const FEMS_Triangle* t, const FEMS_Gradients* g,
                                   double yb, double zb, const double v[3],
                                   double moments[FEMS_FIELD_MOMENTS]);
void   FEMS_Pass1_Element_Sums(const FEMS_Triangle* t, const double v[3], FEMS_Pass1_Sums* sums);
// With p (may be null) the moments of the gradients of phi_y, phi_z are those
// of the whole fields grad psi + h.
void   FEMS_Pass2_Element_Sums(const FEMS_Triangle* t, const double v[3][3], const FEMS_Poisson_Field* p,
                               FEMS_Pass2_Sums* sums);

// Poisson's term of the flexural shear (Saint-Venant's flexure). The shear
// stresses of a shear force are not a gradient: compatibility gives their curl
// as nu/(1+nu) (beta (y - y_S) - alpha (z - z_S)) for the load
// sigma_x,x = alpha (y - y_S) + beta (z - z_S), plus a constant (a twist). The
// basis field of phi_y (alpha = 1) is grad psi_y + h_y with the divergence-free
// h_y = c ((z - z_S)^2 / 2, 0), that of phi_z grad psi_z + h_z with
// h_z = c (0, (y - y_S)^2 / 2), c = nu/(1+nu); psi solves the same Neumann
// problem with the element load -Int h . grad N. The twist is fixed by Trefftz:
// lambda times the unit-twist field (-(z - z_S), y - y_S) is taken off h so that
// the field does no work on the torsion field, i.e. has no torque about the
// shear centre of pass 1. The net file carries no Poisson's ratio; the program
// takes nu = 0.3 for steel, stainless steel and aluminium alike, and so does
// the solver. The field of the secondary torque (phi_T) keeps no such term.
extern const double FEMS_POISSON_RATIO;
struct FEMS_Poisson_Field {
    double y_s, z_s;    // the part's centroid
    double c;           // nu / (1 + nu)
    double twist[2];    // lambda of h_y and h_z
};
// h of field 0 (phi_y) or 1 (phi_z) at (y, z), with its twist taken off.
void   FEMS_Poisson_Vector(const FEMS_Poisson_Field* p, int field, double y, double z, double h[2]);
// Subtracts Int h . grad N_i from the loads f[i][0], f[i][1] of pass 2.
void   FEMS_Poisson_Element_Loads(const FEMS_Triangle* t, const FEMS_Poisson_Field* p, double f[3][3]);
// Mean of h of a field over the triangle.
void   FEMS_Poisson_Mean(const FEMS_Triangle* t, const FEMS_Poisson_Field* p, int field, double mean[2]);
// Adds Int h_y . tau_t, Int h_z . tau_t (without twist) and Int |tau_t|^2 of the
// unit-twist field tau_t = (-omega0,y - z, y - omega0,z) of pass 1.
void   FEMS_Poisson_Twist_Sums(const FEMS_Triangle* t, const FEMS_Poisson_Field* p, const double omega0[3],
                               double sums[3]);

#endif
