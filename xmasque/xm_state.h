// xm_state.h - strain states, resultant records and the evaluation mode.
// Units: lengths m, stresses kN/m2, strains mm/m (negative in shortening), so
// N is in kN and My, Mz in kN*m. Sign rules: N = int(sigma dA),
// My = int(sigma*z dA), Mz = -int(sigma*y dA), B = int(sigma*omega dA).
// Module state for the run: the mode word, the resultant factors and the
// pre-strain scale; callers that change them for an evaluation restore them.
// The polar strain state and the model records come from xmasque/xm_types.h.
#ifndef KX_XMASQUE_XM_STATE_H
#define KX_XMASQUE_XM_STATE_H

#include "xmasque/xm_types.h"

// Cartesian form of the same strain state: the unknowns of the solvers.
struct XM_Strain_Cartesian {
    double strain;        // mm/m at the origin
    double curvature_y;   // curvature * cos(angle)
    double curvature_z;   // curvature * sin(angle)
    double warping;
};

// Indexes of the four resultants.
enum { XM_N = 0, XM_MY = 1, XM_MZ = 2, XM_B = 3 };

// Resultants N, My, Mz, B and their tangent tangent[i][j] = dR_j/dx_i with
// x = (strain, curvature_y, curvature_z, warping): read as 16 consecutive
// doubles it is the column-major Jacobian dR/dx of the hybrid solver.
struct XM_Resultants {
    double force[4];
    double tangent[4][4];
};

// Mode bit: the strain planes of the groups take part in the evaluation.
const unsigned int XM_MODE_STRAIN_PLANES = 0x10000;

unsigned int XM_Get_Mode_Flags(void);
void         XM_Set_Mode_Flags(unsigned int flags);

// Factor on the strain and curvature of every line's pre-strain (1.0 normally).
double XM_Get_Pre_Strain_Scale(void);
void   XM_Set_Pre_Strain_Scale(double scale);

int    XM_Strain_Plane_Active(const XM_Strain_Plane* plane);
int    XM_Section_Has_Active_Planes(const Querschnitt* section);
double XM_Plane_Strain_At(const XM_Strain_Plane* plane, double y, double z);

// cos and sin of an angle, as std::cos and std::sin give them. The trial
// states of an iteration turn the section and its planes by the same few
// angles again and again (the placement, the placement turned by a group's
// own state, back again), so the last angles asked are kept with their
// values, keyed by the angle's bits (-0 and +0 apart, a NaN by its bits).
void XM_Cos_Sin(double angle, double* c, double* s);

int XM_Strain_To_Polar(const XM_Strain_Cartesian* state, XM_Strain_State* out);
int XM_Strain_From_Polar(const XM_Strain_State* state, XM_Strain_Cartesian* out);
// Polar form of the plane values multiplied by -w (warping 0).
int XM_Plane_To_Polar(const XM_Strain_Plane* plane, double w, XM_Strain_State* out);
// Polar form of the sum of the Cartesian forms; a null operand counts as zero.
// The angle of the sum stays in (-pi, pi].
int XM_Add_Polar_States(const XM_Strain_State* a, const XM_Strain_State* b,
                        XM_Strain_State* out);
int XM_Sum_Polar_States(const XM_Strain_State* a, const XM_Strain_State* b,
                        XM_Strain_State* out);
// Copies source to target (when they differ) and with flags bit 0 replaces the
// target by its inverse: placing with the inverse triple undoes a placement.
int XM_Invert_Placement(const XM_Placement* source, XM_Placement* target, int flags);
// The same strain field described in a frame with origin (y0, z0) turned by
// angle; with invert the triple is inverted first. out may be state.
int XM_Shift_Polar_State(const XM_Strain_State* state, double y0, double z0, double angle,
                         XM_Strain_State* out, int invert);
int XM_Shift_Polar_State_By(const XM_Strain_State* state, const XM_Placement* placement,
                            XM_Strain_State* out, int invert);
int XM_Strain_At_Point(const XM_Strain_State* state, double y, double z, double* out);

int XM_Add_Vector4(const double* a, const double* b, double* out);
int XM_Add_Resultants(const XM_Resultants* a, const XM_Resultants* b, XM_Resultants* out);
int XM_Multiply_Vector4(double* a, const double* b);

// Factors on N, My, Mz, B and the tangent; null switches them off (all 1.0).
int XM_Set_Resultant_Factors(const double* factors);
// With out: copies the factors into out, returns out when on, null when off.
// Without: the module's own factors when on, null when off.
const double* XM_Get_Resultant_Factors(double* out);
int XM_Apply_Resultant_Factors(double* resultants);

// Resultants (N, My, Mz, B) about the point (y0, z0) in axes turned by angle,
// and back. out may be the input.
int XM_Move_Resultants(const double* resultants, double y0, double z0, double angle,
                       double* out, int invert);
int XM_Move_Resultants_By(const double* resultants, const XM_Placement* placement,
                          double* out, int invert);
int XM_Unmove_Resultants(const double* resultants, double y0, double z0, double angle,
                         double* out, int invert);
int XM_Unmove_Resultants_By(const double* resultants, const XM_Placement* placement,
                            double* out, int invert);

#endif
