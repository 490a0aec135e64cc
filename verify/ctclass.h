// ctclass.h - the class of one plate part by its width-to-thickness ratio c/t
// after EN 1993-1-1 Table 5.2 (carbon steel), EN 1993-1-4 Table 5.2 (stainless
// steel, edition with amendment A1:2015) or EN 1999-1-1 6.1.4 and Table 6.2
// (aluminium), and the material factor epsilon. The limits are held in units
// of epsilon (for the circular tube in units of epsilon²).
// Units: c/t in mm/mm, strengths and stresses in N/mm².
#ifndef KX_VERIFY_CTCLASS_H
#define KX_VERIFY_CTCLASS_H

#include "verify/nchw.h"

#include <cstdio>

// How a plate part is supported (CT_Part_Kind); any other value counts as an
// internal part.
enum {
    CT_INTERNAL = 0,      // supported along both edges
    CT_OUTSTAND = 1,      // supported along one edge
    CT_TUBE = 2,          // circular tube, the ratio is d/t
    CT_ANGLE_LEG = 3,     // angle, rule on the larger leg ratio h/t
    CT_ANGLE_MEAN = 4     // angle, rule on the mean leg ratio (b + h)/(2t)
};
typedef int CT_Part_Kind;

// Part_Compression_Coefficient alpha: 0 < alpha <= 1 the compressed fraction
// of the width (alpha = 1: one end at zero stress, psi = 0); alpha >= 1000
// uniform compression; 1 < alpha < 1000 the whole width compressed with psi =
// 1 - 1/alpha; alpha < 0 (outstands and tubes) the supported edge is the more
// compressed one; |alpha| < 0.01 no compression. So alpha = 1/(1 - psi) over
// the whole range of psi (CT_Coefficient_of_Psi), psi = 1 - 1/alpha back
// (CT_Psi_of_Coefficient): a part whose far end is near zero stress keeps its
// psi, on either side of 0, as the stress state of its end stresses gives it
// on every road (NCHW_Part_Stress_State). A caller with a uniformly
// compressed part passes CT_UNIFORM_COMPRESSION, never 1.
typedef double Part_Compression_Coefficient;
enum { CT_UNIFORM_COMPRESSION = 1000 };
// The coefficient of the stress ratio psi (1 and above: uniform compression).
Part_Compression_Coefficient CT_Coefficient_of_Psi(double psi);
// psi of a coefficient of a compressed part (its magnitude; 1 from
// CT_UNIFORM_COMPRESSION), the stress ratio of the part's stress state.
double CT_Psi_of_Coefficient(Part_Compression_Coefficient alpha);

// epsilon = (235/f_y E/210000)^0.5 (E below 0.001 counts as 210000); 0 for
// f_y below 0.001. With a print list the formula is written.
double Calc_Epsilon(double f_y, double E, FILE* file);

// The class 1 to 4 of the part, 0 when it is not classified (no compression,
// c/t or f_y too small). k > 0: the utilisation against the limit of class k
// (class 3 for k >= 3) is stored through utilisation (always written when
// given, 0 when not computed). gamma_M0 sigma_com > 0 raises the class-3 limit
// by EN 1993-1-1 5.5.2(9). A c/t that is no number counts as class 4.
int CT_Classify_Plate(CT_Part_Kind kind, int k, double* utilisation, double ct, double f_y,
                      double E, Part_Compression_Coefficient alpha, double sigma_com,
                      double gamma_M0, FILE* file, int level, const char* label);

// The table of c/t limits of a steel part and, for classes 1 and 2, the
// coefficient alpha of the plastic stress distribution (Table 5.2: alpha of
// classes 1 and 2 from the plastic neutral axis, psi of class 3 from the
// elastic stresses); alpha_plastic 0 takes the elastic alpha for them too.
enum { CT_CARBON_STEEL = 0, CT_STAINLESS_STEEL = 1 };
struct CT_Steel_Part {
    int table;
    Part_Compression_Coefficient alpha_plastic;
};

// As CT_Classify_Plate for the part: CT_STAINLESS_STEEL takes the internal
// parts of EN 1993-1-4 Table 5.2 (72/76/90 in bending, 33/35/37 in
// compression, 396/(13 alpha - 1) or 36/alpha, 420/(13 alpha - 1) or
// 38/alpha, 18.5 sqrt(k_sigma)); its outstands, angles and tubes have the
// limits of EN 1993-1-1. The caller passes the material's E, which epsilon of
// EN 1993-1-4 always holds. alpha_plastic is read for outstands whose elastic
// alpha shows a gradient.
int CT_Classify_Steel_Plate(CT_Steel_Part part, CT_Part_Kind kind, int k, double* utilisation,
                            double ct, double f_y, double E, Part_Compression_Coefficient alpha,
                            double sigma_com, double gamma_M0, FILE* file, int level,
                            const char* label);

// A part classified elsewhere (the line model's elements), printed in the
// line of CT_Classify_Plate's detailed list: its class, c/t with its support
// and load case (psi of the elastic stresses, alpha of the plastic
// distribution where classes 1 and 2 take it) and the limit of its class in
// units of epsilon (of epsilon² for the tube). The limits are c/t values, 0
// where the part has no class-1 or class-2 limit of its own; a class-3 limit
// raised by EN 1993-1-1 5.5.2(9) (epsilon_3 above epsilon) is shown with its
// factor on the value of Table 5.2.
struct CT_Part_Line {
    CT_Part_Kind kind;   // CT_INTERNAL, CT_OUTSTAND or CT_TUBE
    int    cls;
    double ct, epsilon, epsilon_3, psi, alpha_plastic;
    double limit[3];
};
void CT_Print_Part_Line(FILE* file, const char* label, const CT_Part_Line& part);

// The detailed list of a line model's classification: each compressed part
// kept in the result, labelled by its element, in the line of
// CT_Print_Part_Line (nothing without parts).
void CT_Print_Line_Model_Parts(FILE* file, const NCHW_Classify_Result* result);

// epsilon = (250/f_o)^0.5 of EN 1999-1-1 6.1.4.4 (f_o the 0.2 % proof
// strength); 0 for f_o below 0.001.
double Calc_Alu_Epsilon(double f_o);

// The row of EN 1999-1-1 Table 6.2 that an aluminium part takes: the
// buckling class of its alloy (Table 3.2) and whether the part holds a weld
// at an edge or within its width (6.1.4.4(3)).
struct CT_Alu_Row {
    int class_B;   // 1: buckling class B, 0: class A
    int welded;
};

// The class 1 to 4 of an aluminium plate part after EN 1999-1-1 6.1.4, 0
// when it is not classified; kind, k, utilisation, ct, alpha, file, level and
// label as for CT_Classify_Plate, f_o the 0.2 % proof strength. The
// slenderness is beta = eta c/t (eq. 6.1 to 6.4), for the circular tube
// beta = 3 (D/t)^0.5 with D = d - t (6.1.4.3(3)); no class-3 limit is raised.
int CT_Classify_Alu_Plate(CT_Part_Kind kind, int k, double* utilisation, double ct, double f_o,
                          CT_Alu_Row row, Part_Compression_Coefficient alpha, FILE* file,
                          int level, const char* label);

#endif
