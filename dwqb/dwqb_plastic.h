// dwqb_plastic.h - the calculated thin-walled section as a section of the
// nonlinear engine (Querschnitt), its plastic moduli in eight directions and
// the model with a caller's steel law for the plastic check by strain
// iteration.
// Every plate line becomes one area group bounded by its outline (fillets and
// arcs cut into chords) with a stress-strain line of its own and a strain
// offset plane: the least-squares plane of the line's sectorial coordinate
// about the shear centre, made free of N, My and Mz over the whole section and
// scaled to the section's int omega^2 dA. Units: the model in cm, the
// Querschnitt in m, kN, kN/m2 and strains in mm/m.
// Works only in outline mode (the groups are the outlines). The engine caches
// two models ([0] default law, [1] the caller's law) until the geometry is
// freed; a failed build is not repeated for the same geometry (and law).
#ifndef KX_DWQB_DWQB_PLASTIC_H
#define KX_DWQB_DWQB_PLASTIC_H

#include "dwqb/dwqb_model.h"

struct Querschnitt;
struct Querschnittsgruppe;
struct XM_Law_Parameters;
struct XM_Analysis_Options;

// The caller's steel law (DWQB units).
struct DWQB_Plastic_Law {
    double f_y;            // kN/cm2
    double E;              // kN/cm2
    double eps_u;          // limit strain, mm/m; <= 0 means 150
    double hardening;      // slope after yielding = hardening * f_y / eps_u
    double option_value;   // to the analysis options; bit 0 set when > 0
};

// A plastic limit state of one direction.
struct DWQB_Direction_Result {
    double y0, z0;     // centroid, cm (the placement origin)
    double angle;      // moment axis, rad from the model y axis
    double w_pl;       // plastic modulus, cm3; DWQB_NO_LIMIT_STATE when none was found
    double y_na, z_na; // crossing of the neutral axis with the line through the centroid, cm
    double na_angle;   // neutral axis direction in the placed axes, rad
    double w_mz;       // 1e6 Mz / f_u of the limit state, cm3
    double w_b;        // 1e8 B / f_u, cm4
    double kappa;      // curvature of the limit strain state
    double warp;       // its warping term
};

// w_pl of a direction without a limit state: a marker, never a modulus.
const double DWQB_NO_LIMIT_STATE = -1.0;

// The default steel law's source: E (N/mm2) and f_y (N/mm2) of the plate
// thickness t (mm). The default gives E = 210000 and the grade with f_y 240
// up to 40 mm and 215 above; the profile module installs its grade table.
typedef void (*DWQB_Default_Steel)(double t_mm, double* E, double* f_y);
void DWQB_Set_Default_Steel(DWQB_Default_Steel source);

// Builds model [0] (law null: the default law) or [1]: 1, or 0.
int DWQB_Build_Plastic_Section(const XM_Law_Parameters* law);
// The eight limit states: moment axes 0, pi/2, alpha, alpha + pi/2 with N and
// My in equilibrium (blocks 0 to 3), then the same axes also holding Mz = 0
// (4 to 7). 1 when computed, 0 otherwise (every w_pl then DWQB_NO_LIMIT_STATE).
int DWQB_Direction_Results(DWQB_Direction_Result out[8]);
// Model [1] for the law (rebuilt when a value differs by more than 1e-8), or null.
Querschnitt* DWQB_Get_Plastic_Section(const DWQB_Plastic_Law* law);
// Model [1] in outline mode unless its build failed; null otherwise.
Querschnitt* DWQB_Plastic_Section(void);
// The group of a DWQB line in a model; null for a null model.
Querschnittsgruppe* DWQB_Plastic_Section_Item(Querschnitt* model, int line_id);

// The builder's context while one model is built.
struct DWQB_Plastic_Build {
    Querschnitt*        model;
    Querschnittsgruppe* group;
    void*               first_node;   // first and last node of the current outline loop
    void*               last_node;
    const XM_Law_Parameters* law;
    int    section_count, line_count, node_count, edge_count;
    double y_M, z_M;
    double sum_omega2, sum_p2, sum_p, sum_p_y, sum_p_z;
};
// The per-line step of the builder: 1, or 0 when something could not be added.
int DWQB_Add_Line_Group(const DWQB_Shear_Entry* entry, DWQB_Plastic_Build* build);
// Removes N, My, Mz of the line planes over the section and scales them to
// int omega^2 dA. Returns 1.
int DWQB_Normalize_Strain_Planes(const DWQB_Part* root, DWQB_Plastic_Build* build);
// Both kinds of limit state of one direction.
void DWQB_Direction_Limit_States(Querschnitt* model, DWQB_Direction_Result* first,
                                 DWQB_Direction_Result* second, double f_u, double y0, double z0,
                                 double angle);
// One limit state (kind 0: N and My; 1: also Mz = 0).
void DWQB_Limit_State(Querschnitt* model, DWQB_Direction_Result* out,
                      const XM_Analysis_Options* saved_options, double f_u, double y0, double z0,
                      double angle, const double* saved_factors, int kind);

#endif
