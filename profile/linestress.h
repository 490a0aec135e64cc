// linestress.h - stresses of the line model for one set of internal forces,
// the plate elements' end stresses for the c/t classification, and the
// transformations of internal forces into the axes the line model expects and
// between a load point and the section's centroid and shear centre.
// Forces always in the order N, Vy, Vz, Tt, My, Mz, Tw, B (kN, kNcm, kNcm²);
// stresses in kN/cm², the element operation answers in N/mm².
#ifndef KX_PROFILE_LINESTRESS_H
#define KX_PROFILE_LINESTRESS_H

#include "profile/linemodel.h"

// Force transformation types.
enum {
    FORCES_NONE = 0, FORCES_UNCHANGED = 1, FORCES_PRINCIPAL = 2, FORCES_UNCHANGED_3 = 3,
    FORCES_UNIAXIAL = 4, FORCES_ROUND = 5, FORCES_ROUND_PRINCIPAL = 6, FORCES_ROUND_RESULTANT = 7
};

// The result of the latest evaluation; indices are 0-based stress points.
struct Line_Model_Stress_Result {
    double sigma[LINE_MODEL_MAX_POINTS], tau[LINE_MODEL_MAX_POINTS];
    double sigma_v[LINE_MODEL_MAX_POINTS];
    double sigma_min, sigma_max, tau_min, tau_max, sigma_v_min, sigma_v_max;
    double max_abs_sigma, max_abs_tau, max_abs_sigma_v;
    int    i_sigma_min, i_sigma_max, i_tau_min, i_tau_max, i_sigma_v_min, i_sigma_v_max;
    int    i_max_abs_sigma, i_max_abs_tau, i_max_abs_sigma_v;
};
extern Line_Model_Stress_Result Line_Model_Stress;

// sigma = N k_N + My k_M1 + Mz k_M2 + B k_B, tau = Vy k_V1 + Vz k_V2 + Tt k_Tt
// + Tw k_Tw, sigma_v = sqrt(sigma² + 3 tau²) at every stress point after the
// forces are turned by the model's transformation type. Returns 0.
int Line_Model_Stresses(double N, double Vy, double Vz, double Tt, double My, double Mz,
                        double Tw, double B);
int Line_Model_Stresses_7(double N, double Vy, double Vz, double Tt, double My, double Mz,
                          double B);

// The plate type of an element (PLATE_NONE outside the model, all outputs 0),
// its c/t ratio (at least 1) and the normal stresses at its two ends from the
// latest evaluation in N/mm²; every output may be null.
int Line_Model_Element(int row, double* ct, double* sigma_a, double* sigma_b);

// Turns the eight forces in place by the type with the angle (radians); 1.
int Transform_Section_Forces(double* N, double* Vy, double* Vz, double* Tt, double* My,
                             double* Mz, double* Tw, double* B, double angle, int type);

// From a load point (y1, z1, sectorial coordinate omega) to the centroid
// (y_s, z_s) and shear centre (y_M, z_M), then turned by the angle; and the
// exact inverse. word_1 and word_2 are not read. Both return 0.
int Forces_to_Section_Axes(int word_1, int word_2, double y1, double z1, double omega,
                           double angle, double y_s, double z_s, double y_M, double z_M,
                           double* N, double* Vy, double* Vz, double* Tt, double* My,
                           double* Mz, double* Tw, double* B);
int Forces_from_Section_Axes(int word_1, int word_2, double y1, double z1, double omega,
                             double angle, double y_s, double z_s, double y_M, double z_M,
                             double* N, double* Vy, double* Vz, double* Tt, double* My,
                             double* Mz, double* Tw, double* B);

#endif
