// dwqb_summary.cpp - the section summary.
// The polar moment about the shear centre is I_M = I_p + A (eta_M^2 + zeta_M^2);
// the Wagner coefficients are beta = r - 2 (shear-centre distance) in each
// principal axis; shear areas are A/k with k the shear-deformation integrals.
#include "dwqb/dwqb_summary.h"

#include <cmath>

// Condenses a finished calculation into one flat record. The entry point clears the record, checks
// that the global model holds a result root with its two blocks, and hands them to the fill
// routine. That routine copies engine values and derives the rest in sequence, so later lines read
// fields already set in the record. The small helpers keep zero divisors out of the quotients.
static const double AREA_LIMIT = 0.001;   // smaller areas give a = 0

static double _Smaller(double a, double b)
{
    return a < b ? a : b;
}

// Radius of gyration sqrt(|a I|), a = 1/A (0 for a section without area).
static double _Radius(double a, double I)
{
    // fabs matters for the product moment I_yz, which can be negative; i_yz therefore carries no
    // sign. With A = 20 and I = 500, a = 0.05 and the radius is 5.
    return std::sqrt(std::fabs(a * I));
}

// The absolute values of a pair of moduli and the governing (smaller) one.
static void _Moduli(double W_max, double W_min, double* abs_max, double* abs_min, double* governing)
{
    *abs_max = std::fabs(W_max);
    *abs_min = std::fabs(W_min);
    *governing = _Smaller(*abs_max, *abs_min);
}

static double _Area_Over(double A, double k)
{
    // A zero integral gives the full area A instead of a division by zero.
    return k != 0.0 ? A / k : A;
}

static double _Warping_Modulus(double I_w, double omega)
{
    // A zero omega returns 0 itself, which then also becomes the governing W_w as the smaller of
    // the pair.
    return omega != 0.0 ? std::fabs(I_w / omega) : omega;
}

// A null argument leaves out untouched and still gives 1, so the result does not tell whether the
// record was filled; callers check the pointers beforehand.
int _Fill_Section_Summary(DWQB_Section_Summary* out, const DWQB_Part* root,
                          const DWQB_Section_Properties* P, const DWQB_Warping_Values* W)
{
    if (!out || !root || !P || !W) return 1;
    DWQB_Section_Summary& s = *out;
    // An area of 0.0005 gives a = 0 and with it zero for every radius of gyration, while A itself
    // is still reported unchanged.
    double A = P->A, a = std::fabs(A) > AREA_LIMIT ? 1.0 / A : 0.0;
    double c = std::cos(P->alpha), sn = std::sin(P->alpha);
    s.part_count = root->count;
    s.cell_count = root->cell_count;
    s.y_min = root->y_min;
    s.y_max = root->y_max;
    s.z_min = root->z_min;
    s.z_max = root->z_max;
    s.e_y_min = P->e_y_min;
    s.e_y_max = P->e_y_max;
    s.e_z_min = P->e_z_min;
    s.e_z_max = P->e_z_max;
    s.eta_min = P->eta_min;
    s.eta_max = P->eta_max;
    s.zeta_min = P->zeta_min;
    s.zeta_max = P->zeta_max;
    s.width_y = s.y_max - s.y_min;
    s.width_z = s.z_max - s.z_min;
    s.width_eta = s.eta_max - s.eta_min;
    s.width_zeta = s.zeta_max - s.zeta_min;
    s.t_min = root->t_min;
    s.t_max = root->t_max;
    s.outer_length = root->outer_length;
    s.inner_length = root->inner_length;
    s.total_length = s.outer_length + s.inner_length;
    s.A = A;
    s.y_s = P->y_s;
    s.z_s = P->z_s;
    s.alpha = P->alpha;
    s.I_y0 = P->int_zz;
    s.I_z0 = P->int_yy;
    s.I_yz0 = P->int_yz;
    s.I_y = P->I_y;
    s.I_z = P->I_z;
    s.I_yz = P->I_yz;
    s.i_y = _Radius(a, s.I_y);
    s.i_z = _Radius(a, s.I_z);
    s.i_yz = _Radius(a, s.I_yz);
    _Moduli(P->W_y_max, P->W_y_min, &s.W_y_max, &s.W_y_min, &s.W_y);
    _Moduli(P->W_z_max, P->W_z_min, &s.W_z_max, &s.W_z_min, &s.W_z);
    s.I_1 = P->I_1;
    s.I_2 = P->I_2;
    s.I_p = s.I_1 + s.I_2;
    s.y_M = W->y_M;
    s.z_M = W->z_M;
    s.e_y_M = s.y_M - s.y_s;
    s.e_z_M = s.z_M - s.z_s;
    // Rotation by alpha into the principal axes; the distance is kept. At 90 degrees, offsets (3,
    // 4) become (4, -3), and I_M gains 25 A either way. I_M and both betas need these two fields
    // first.
    s.eta_M = s.e_y_M * c + s.e_z_M * sn;
    s.zeta_M = -s.e_y_M * sn + s.e_z_M * c;
    s.I_M = s.I_p + A * (s.eta_M * s.eta_M + s.zeta_M * s.zeta_M);
    s.i_1 = _Radius(a, s.I_1);
    s.i_2 = _Radius(a, s.I_2);
    s.i_p = _Radius(a, s.I_p);
    _Moduli(P->W_1_max, P->W_1_min, &s.W_1_max, &s.W_1_min, &s.W_1);
    _Moduli(P->W_2_max, P->W_2_min, &s.W_2_max, &s.W_2_min, &s.W_2);
    s.I_w0 = W->I_w0;
    s.I_w = W->I_w;
    s.c_w = s.I_M != 0.0 ? std::sqrt(std::fabs(s.I_w / s.I_M)) : s.I_M;
    s.I_yw = W->I_yw;
    s.I_zw = W->I_zw;
    s.omega_min = W->omega_min;
    s.omega_max = W->omega_max;
    s.W_w_min = _Warping_Modulus(s.I_w, s.omega_min);
    s.W_w_max = _Warping_Modulus(s.I_w, s.omega_max);
    s.W_w = _Smaller(s.W_w_min, s.W_w_max);
    s.I_T_open = root->I_T_open;
    s.I_T_cells = root->I_T_cells;
    s.I_T = s.I_T_open + s.I_T_cells;
    // The array holds the mixed term in the middle: index 1 is k_12, index 2 is k_2.
    s.k_1 = root->shear_deformation[0];
    s.k_2 = root->shear_deformation[2];
    s.k_12 = root->shear_deformation[1];
    s.A_v1 = _Area_Over(A, s.k_1);
    s.A_v2 = _Area_Over(A, s.k_2);
    // Back from principal to model axes; k_y + k_z stays k_1 + k_2. With alpha = 30 degrees, k_1 =
    // 2, k_2 = 1 and k_12 = 0, they are 1.75 and 1.25.
    s.k_y = s.k_1 * c * c + s.k_2 * sn * sn + 2.0 * s.k_12 * sn * c;
    s.k_z = s.k_1 * sn * sn + s.k_2 * c * c - 2.0 * s.k_12 * sn * c;
    s.A_vy = _Area_Over(A, s.k_y);
    s.A_vz = _Area_Over(A, s.k_z);
    s.i_M = _Radius(a, s.I_M);
    s.beta_1 = P->r_1 - 2.0 * s.eta_M;
    s.beta_2 = P->r_2 - 2.0 * s.zeta_M;
    s.r_w = W->r_w;
    return 1;
}

int DWQB_Get_Section_Summary(DWQB_Section_Summary* out)
{
    if (!out) return 0;
    *out = DWQB_Section_Summary{};
    // The record is already cleared here, so a failed call leaves zeros rather than values of an
    // earlier section.
    if (!DWQB_Model.root || !DWQB_Model.properties || !DWQB_Model.warping) return 0;
    _Fill_Section_Summary(out, DWQB_Model.root, DWQB_Model.properties, DWQB_Model.warping);
    return 1;
}
