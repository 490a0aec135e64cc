// platestress.h - the stress state through the thickness of a plate from its
// eight resultants per unit width: membrane and bending stresses on both faces,
// their principal stresses (Mohr's circle), the parabolic transverse shear, and
// the largest von Mises comparison stress anywhere through the thickness.
// Resultants n_x, n_y, n_xy, q_x, q_y in kN/m, m_x, m_y, m_xy in kNm/m;
// thickness in cm; stresses in N/mm², angles in degrees.
#ifndef KX_VERIFY_PLATESTRESS_H
#define KX_VERIFY_PLATESTRESS_H

// Outputs (0-based indices of the 26 doubles).
enum {
    PLATE_FACE_1 = 0,        // sigma_x, sigma_y, tau of face 1 (membrane minus bending)
    PLATE_PRINCIPAL_1 = 3,   // sigma_1, sigma_2, R, theta of face 1
    PLATE_FACE_2 = 7,        // face 2 (membrane plus bending)
    PLATE_PRINCIPAL_2 = 10,
    PLATE_TAU_XZ = 14, PLATE_TAU_YZ = 15,   // transverse shear at mid-thickness
    PLATE_SIGMA_MAX = 16, PLATE_SIGMA_MIN = 17, PLATE_TAU_MAX = 18, PLATE_SIGMA_V_MAX = 19,
    PLATE_SIGMA_ABS_MAX = 20,
    PLATE_SIGMA_MAX_FACE = 21, PLATE_SIGMA_MIN_FACE = 22,   // -1 face 1, +1 face 2
    PLATE_TAU_MAX_SOURCE = 23,                              // 0 transverse, -1/+1 a face
    PLATE_SIGMA_V_ZETA = 24,                                // -1 face 1 .. +1 face 2
    PLATE_SIGMA_ABS_MAX_FACE = 25,
    PLATE_STRESS_VALUES = 26
};

// Fills out[PLATE_STRESS_VALUES]; returns 1. t = 0 gives zero stresses.
int Plate_Stress_State(double n_x, double n_y, double n_xy, double q_x, double q_y, double m_x,
                       double m_y, double m_xy, double t, double* out);

#endif
