// fems_section.h - section constants and nodal results from the two passes.
// Pass 1 (St. Venant torsion) gives shear centre, I_t, I_w, the warping
// ordinate and the derived stability values; pass 2 (shear functions of Vy, Vz
// and the secondary torque Tw) gives the shear correction factors and the
// unit-load shear stresses. Every value exists per part and for the whole
// section (index 0); several parts are combined by their stiffness.
#ifndef KX_FEMSOLVER_FEMS_SECTION_H
#define KX_FEMSOLVER_FEMS_SECTION_H

#include "femsolver/fems_element.h"

struct FEMS_Element;
struct FEMS_Node;

struct FEMS_Pass1_Part {
    double yM, zM, dyM, dzM, etaM, zetaM;
    double Iw, It, Rsy, Rsz, Cs, im, reta, rzeta, rom;
    double c0, c1, c2, stress_factor;
    double A, yS, zS, Izz, Iyy, Iyz, alpha, Ieta, Izeta;
};

struct FEMS_Pass2_Part {
    double ym, zm, dym, dzm, etam, zetam;
    double mean[3];     // phi_y, phi_z, phi_T
    double G[2][2];     // Int phi_y,y  Int phi_y,z / Int phi_z,y  Int phi_z,z
    double gT[2];       // Int phi_T,y, Int phi_T,z
    double MT;
    double k[3][3];     // rows phi_y, phi_z, phi_T; columns Vy, Vz, Tw
    double ky, kz, kyz, keta, kzeta;
    double A, yS, zS, Izz, Iyy, Iyz, alpha, Ieta, Izeta;
};

enum { FEMS_P_YM, FEMS_P_ZM, FEMS_P_IT, FEMS_P_IW, FEMS_P_KY, FEMS_P_KZ, FEMS_P_KYZ,
       FEMS_P_K1, FEMS_P_K2, FEMS_P_RSY, FEMS_P_RSZ, FEMS_P_CS, FEMS_P_IM, FEMS_P_RETA,
       FEMS_P_RZETA, FEMS_P_ROM, FEMS_P_OMIN, FEMS_P_OMAX, FEMS_PARAM_COUNT };

// The 18 section parameters of the reference file.
extern double FEMS_Params[FEMS_PARAM_COUNT];

// Records of the last evaluation, parts 1 .. FEMS_Max_Part and the whole at 0.
const FEMS_Pass1_Part* FEMS_Pass1_Record(int part);
const FEMS_Pass2_Part* FEMS_Pass2_Record(int part);
// Centroid (y_S, z_S) of a part after pass 1.
const double* FEMS_Part_Centroid(int part);
// Poisson's term of a part's shear functions after pass 1 (null for no part).
const FEMS_Poisson_Field* FEMS_Part_Poisson(int part);

int  FEMS_Evaluate_Pass1(void);
int  FEMS_Evaluate_Pass2(void);
void FEMS_Release_Section(void);

// Element stresses of a pass: the element's integrals of the pass's solutions
// (the nodes' rhs rows) added to its part's sums, and through FEMS_Field_Gradient
// its corner gradients and shares to its corners' result slots.
void FEMS_Add_Element_Stresses_1(const FEMS_Element* element, FEMS_Pass1_Sums* part_sums);
void FEMS_Add_Element_Stresses_2(const FEMS_Element* element, FEMS_Pass2_Sums* part_sums);
// Adds the corner gradients and shares of one field to the element's corners
// (the result slots of its tauxy, tauxz and area sums); the three pass-2
// fields phi_y, phi_z, phi_T go to the Vy, Vz and Tw slots.
void FEMS_Field_Gradient(const FEMS_Element* element, const FEMS_Triangle* t, const FEMS_Gradients* g,
                         const double v[3], int tauxy, int tauxz, int area);
// With p (may be null) the fields of phi_y and phi_z take the element's mean
// of Poisson's term h beside their gradients.
void FEMS_Field_Gradients_3(const FEMS_Element* element, const FEMS_Triangle* t, const FEMS_Gradients* g,
                            const double v[3][3], const FEMS_Poisson_Field* p);

void FEMS_Principal_Axes(double a, double x, double b, double* first, double* second, double* angle);
void FEMS_Pass1_Part_Values(const FEMS_Pass1_Sums* sums, FEMS_Pass1_Part* record);
void FEMS_Derived_Section_Values(const FEMS_Pass1_Sums* sums, FEMS_Pass1_Part* record);
void FEMS_Pass1_Section_Values(const FEMS_Pass1_Sums* part_sums, int count,
                               FEMS_Pass1_Part* parts, FEMS_Pass1_Part* whole);
void FEMS_Pass2_Part_Values(const FEMS_Pass2_Sums* sums, FEMS_Pass2_Part* record);
void FEMS_Pass2_Section_Values(const FEMS_Pass2_Sums* part_sums, int count,
                               FEMS_Pass2_Part* parts, FEMS_Pass2_Part* whole);

// Additions of sum records: the ten area sums; a times the linear field
// moments and, with squares, a^2 times Int v^2 and the three gradient squares;
// both together with factor 1 (a part's pass-1 sums into the whole's).
void FEMS_Add_Sums(double target[FEMS_AREA_SUMS], const double source[FEMS_AREA_SUMS]);
void FEMS_Add_Shifted_Sums(double target[FEMS_FIELD_MOMENTS], const double source[FEMS_FIELD_MOMENTS],
                           double a, int squares);
void FEMS_Add_Part_Sums(FEMS_Pass1_Sums* target, const FEMS_Pass1_Sums* source);
// Linear moments of factor[0] phi_y + factor[1] phi_z + factor[2] phi_T + unit.
void FEMS_Combine_Sums_3(double target[FEMS_FIELD_MOMENTS], const FEMS_Pass2_Sums* s, const double factor[3],
                         double unit);
// One part's field moments and cross integrals added unchanged to the whole's.
void FEMS_Pass2_Add_Part_Sums(const FEMS_Pass2_Sums* part, FEMS_Pass2_Sums* whole);
// The integrals of a part's combined fields (its share of the whole's unit
// loads, the columns of transform->k) added to the whole's sums.
void FEMS_Pass2_Transform_Sums(const FEMS_Pass2_Sums* part, FEMS_Pass2_Sums* whole,
                               const FEMS_Pass2_Part* transform);

// Nodal results. Pass 1: the ordinate omega0 + c0 + c1 y + c2 z and the
// stresses of a unit torque from the averaged gradient (gy, gz) of omega0.
// Pass 2: the column (0 Vy, 1 Vz, 2 Tw) of the combination k weights the
// centred fields phi and their averaged gradients.
// A node of a free face: the face edges into and out of it (the section on
// their left, as every triangle runs counter-clockwise), the unit tangent s
// of the face at the node and the factors that read a field v's derivative
// along s from them: after_factor (v_after - v) + before_factor (v - v_before).
// Each edge's difference quotient is the elements' exact derivative along it,
// a reading at the edge's midpoint; weighted by the other edge's length the
// two meet at the node, along the mean of the edges' directions so weighted
// (a straight face: along it; an arc's chords: along the arc). The face
// stresses of the node replace the component along s of its averaged
// gradients by that derivative and keep the component across s.
struct FEMS_Face {
    const FEMS_Node* before;
    const FEMS_Node* after;
    double s[2];
    double before_factor, after_factor;
};
// A face turns at a node by at most 30 degrees (the cosine): the chords of
// the road's arcs turn by up to 20 degrees at its coarsest net. A corner
// (90 degrees at a plate's edge or at a welded joint) has no derivative along
// a face: at a convex corner the stress vanishes, at a re-entrant one it has
// no finite value (St. Venant torsion, flexure), and the node keeps the
// averaged stress its elements give there.
const double FEMS_FACE_TURN_COSINE = 0.86602540378443865;
// 1 when the node has exactly one face edge into it and one out of it, of
// nonzero lengths, and the face turns there by at most the limit; else 0 (an
// inner node, a corner, two faces that touch at it), and the node's face
// stresses are its averaged ones.
int    FEMS_Face_Node(const FEMS_Node* node, FEMS_Face* face);

double FEMS_Pass1_Warping(const FEMS_Pass1_Part* record, double y, double z, double omega0);
void   FEMS_Pass1_Shear_Stress(const FEMS_Pass1_Part* record, double y, double z, double gy, double gz,
                               double tau[2]);
double FEMS_Pass2_Warping(const FEMS_Pass2_Part* record, int column, const double phi[3]);
void   FEMS_Pass2_Shear_Stress(const FEMS_Pass2_Part* record, int column, const double gy[3],
                               const double gz[3], double tau[2]);

#endif
