// linever.h - the verification of a section on its thin-walled line model
// for one load combination: the method the position asks for (elastic
// stresses, partial internal forces or strain iteration) prepared in the
// section data, the cross-section check, the stresses or limit-state values at
// the nodes of the outline triangulation with their node stress files, and the
// verification text of the combination in the print list.
// Forces in kN, kNm, kNm²; stresses out in N/mm², the limit moment in kNm.
#ifndef KX_VERIFY_LINEVER_H
#define KX_VERIFY_LINEVER_H

#include <cstdio>

#include "profile/profdesc.h"

struct Road_Result;

// The ten words handed to the line-model check: mode, 0, 0, 1, 0, 0, 0, 0, 1, 1.
struct Line_Model_Options {
    int word[10];
};

// The words of Line_Model_Options read here.
enum { LMV_MODE = 0, LMV_NORMAL_STRESS = 1, LMV_SHEAR_STRESS = 2, LMV_CT = 9 };

// Outputs (each may be null): U_max, U, U_c/t,max, the larger and the smaller
// normal stress, tau_max, sigma_v,max (all 0 with verification 0), M_pl.
// The record (verify/sectiondata.h; may be null) receives U, the same before
// the 1.001 rule (Unrounded_Utilisation; 0 where the check gave no U), which
// the caller stores beside the judged U, and the reason of a refusal (also
// said on standard error). Returns the result word of the check, 0 when no
// check was made (the section cannot be described or built, or the method
// cannot be applied to it).
int Verify_Line_Model_Section(Profile_Description* section, const Line_Model_Options* options,
                              int verification, double gamma_M, int tube, double N, double M_y,
                              double M_z, double V_y, double V_z, double T_t, double T_w, double B,
                              double* U_max, double* U, double* U_ct, double* sigma_1,
                              double* sigma_2, double* tau, double* sigma_v, double* M_pl,
                              FILE* file, int level, Road_Result* record);

// The name of the model whose node stresses the node stress file "e.res"
// holds (and the contour plots and point tables of the run show): the
// triangulated outline on the section values of its plates.
const char* Line_Model_Net_Caption(void);

// Frees the outline nets kept for the combinations of the section last
// checked: a run starts (the catalogue or the line-model options may have
// changed since).
void Line_Model_Forget_Nets(void);

#endif
