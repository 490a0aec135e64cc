// tsv.h - the plastic cross-section check by partial internal forces: the
// section as a plate model of up to three rectangular plates (top flange, web,
// bottom flange), as a tube, a round bar or a rectangle; the eight forces split
// into partial forces of the plates, shear and primary torsion reducing the
// yield strength of each plate, and a load-increase search for the load factor
// at which the plate model is just fully used.
// Units: kN, kNcm, kNcm², cm, kN/cm²; angles in radians.
#ifndef KX_VERIFY_TSV_H
#define KX_VERIFY_TSV_H

#include <cstdint>

#include "verify/sectiondata.h"

// Section kinds (low four bits of the plastic-method word).
enum { TSV_TUBE = 1, TSV_ONE_FLANGE = 2, TSV_TWO_FLANGES = 3, TSV_ROUND_BAR = 14, TSV_RECTANGLE = 15 };

// Result flag bits.
enum : uint32_t {
    TSV_SHEAR_DONE = 0x1,        // shear utilisation not above 1, reduction factors computed
    TSV_NORMAL_LIMITS = 0x2,
    TSV_MOMENT_LIMITS = 0x4,
    TSV_ALL_STEPS = 0x8,
    TSV_CHECKED = 0x10,
    TSV_RECTANGLE_ROAD = 0x80000,
    TSV_TOP_FLANGE = 0x100000,
    TSV_BOTTOM_FLANGE = 0x200000,
    TSV_WEB = 0x400000,
    TSV_ROUND_ROAD = 0x800000,
    TSV_U_VALID = 0x1000000
};

// A utilisation above this counts as failure; a load factor of TSV_NO_LIMIT has no limit.
const double TSV_FAILURE_U = 990000.0;
const double TSV_NO_LIMIT = 1000000.0;
// Partial utilisation of a force against a zero limit on its side.
const double TSV_ZERO_BOUND_U = 1000.0;

// The method block while the partial-forces method is selected.
struct TSV_Plate_Geometry {
    float y0, z0;          // reference point (the web centre where there is a web)
    float y_o, z_o;        // centre of the top flange
    float y_w, z_w;        // centre of the web
    float y_u, z_u;        // centre of the bottom flange
    float b_o, t_o;        // top flange width, thickness
    float h_w, t_w;        // web length, thickness (tube: D, wall; bar: D, D/2; rectangle: sides)
    float b_u, t_u;        // bottom flange
    float alpha_pl_y, alpha_pl_z;   // plastic shape factors (0 until computed)
};
static_assert(sizeof(TSV_Plate_Geometry) == DATA_METHOD_BLOCK_SIZE * sizeof(float),
              "the plate geometry fills the method block");

struct TSV_Result {
    uint32_t flags;
    double V_o, V_u, V_s;           // shear forces of the plates (kN)
    double Mxp_o, Mxp_u, Mxp_s;     // primary torsion of the plates (kNcm)
    double MSa_o, MSa_u;            // lateral bending of the flanges (kNcm)
    double N;
    double My_ref, My_s;            // moment about the reference point, the centroid
    double No_min, No_max, Nu_min, Nu_max, Ns_min, Ns_max, N_min, N_max;
    double M_min, M_max, Ms_min, Ms_max;
    double fy, tau_R;
    double rho_o, rho_u, rho_s;
    double U_tau, U_tau_o, U_tau_u, U_tau_s;
    double U_MS, U_MS_o, U_MS_u;
    double U_N, U_My;
    double U;
};

struct TSV_Section_Params {
    int    option_bits;   // bits 4..23 of the plastic-method word, shifted down
    int    kind;          // TSV_*
    double alpha;         // principal axes
    double y_s, z_s;      // centroid
    double y_M, z_M;      // shear centre
    double y0, z0;        // reference point of the plate model
    double y_o, z_o, b_o, t_o;   // top flange: centre, width, thickness
    double y_u, z_u, b_u, t_u;   // bottom flange
    double y_w, z_w, h_w, t_w;   // web: centre, length, thickness
    // St. Venant torsion of the plates (top flange, web, bottom flange): each
    // plate's share of T_t and its largest torsional shear stress per unit of
    // T_t (1/cm³), from the section's own line model (TSV_Verify). All zero:
    // from the plates' mid-line lengths (TSV_Plate_Torsion_Of).
    double T_share[3], tau_T[3];
};

// The plate model of a method block (a null block gives zeros).
TSV_Plate_Geometry TSV_Plate_Geometry_Of(const float* block);

// The width of a flange that carries shear: its part on each side of the
// web's mid-line, a part within the web's half thickness not counted (a
// channel's flange from the web's mid-line, an I's whole width), the whole
// width where the web's mid-line does not cross it. 0 for no flange.
double TSV_Flange_Clear_Width(double y_f, double b_f, double y_w, double t_w);
// The St. Venant torsion of the plate model from its plates' mid-line
// lengths: a flange split at the web's mid-line into the parts of
// TSV_Flange_Clear_Width, the web from its free end or the flanges' mid-lines
// to the other's; each part takes T_t by its I_T = L t³/3 over the sum and
// carries it fully plastic, tau = 2 T_i / (u (2 L t - u²)), u = min(t, L)
// (the line model's own rule). Fills params->T_share and params->tau_T.
void TSV_Plate_Torsion_Of(TSV_Section_Params* params);

// Multiplies the eight forces in place; returns them (null stays null).
Section_Check_Forces* Scale_Section_Check_Forces(Section_Check_Forces* forces, double factor);

// The check of a section of the line model: the method word and block of the
// data, the section values of the engine. material[1] = f_y (kN/cm²).
int TSV_Verify(const Section_Check_Forces* forces, const double* material,
               const Section_Request* request, const Section_Check_Data* data, const char* name,
               TSV_Result* result);
// The check with the load-increase search: 1, or 0 without a result record.
int TSV_Solve(const Section_Check_Forces* forces, const double* material,
              const TSV_Section_Params* params, TSV_Result* result);
// One check of one force set: 1 when the result was written, 0 without a
// result record. *iterable (may be null) is 0 for the rectangle only.
int TSV_Partial_Forces_Check(const Section_Check_Forces* forces, const double* material,
                             const TSV_Section_Params* params, TSV_Result* result, int* iterable);

#endif
