// nchw.h - c/t classification of the plate parts of a line model: the limits
// of classes 1, 2 and 3 of one plate part from the normal stresses at its two
// ends (steel after EN 1993-1-1 Table 5.2 with k_sigma of EN 1993-1-5 Tables
// 4.1 and 4.2, stainless steel after EN 1993-1-4 Table 5.2, aluminium after
// EN 1999-1-1 Table 6.2, or the DIN 18800 values), and the largest
// utilisations c/t ÷ limit over the elements of the line model, separately
// for outstand and internal parts. A steel line model of two outstands that
// meet at one end (an angle) under compression over both legs also takes the
// angle rules of EN 1993-1-1 Table 5.2 sheet 3 for class 3. Classes 1 and 2
// of an EN steel outstand or internal part under a gradient take alpha from
// the plastic stress distribution, its neutral axis parallel to the elastic
// one (Table 5.2 sheets 1 and 2), in the classification of a line model. A line model that stands for a
// circular hollow section (NCHW_CIRCULAR_TUBE) is one part, the ring, of the
// ratio D/t of Table 5.2 sheet 3, whatever straight elements model it.
// The stresses of an element's part are taken at the ends of its width c
// (the clear part of Table 5.2), as the classification of a profile by its
// plates takes them, and the limits come from the one table of both
// (NCHW_Part_Limits).
// Stresses and strengths in N/mm², compression negative.
#ifndef KX_VERIFY_NCHW_H
#define KX_VERIFY_NCHW_H

#include "dwqb/dwqb_lmtables.h"

// Code families (low 16 bits of the code word).
enum { NCHW_DIN_STEEL = 0, NCHW_EN_STEEL = 1, NCHW_EN_ALUMINIUM = 2 };

// Flags.
enum {
    NCHW_RAISE_EPSILON = 0x1,      // raise epsilon of class 3 by the design stress also for EN
    NCHW_NO_NEGATIVE_PSI = 0x2,    // alpha = 1 and the limits of psi >= 0 also when psi < 0
    NCHW_EPSILON_FACTOR = 0x4,     // multiply epsilon by the factor (fire design)
    NCHW_ALU_CLASS_B = 0x1000,     // aluminium of buckling class B
    NCHW_ALU_WELDED = 0x2000,      // welded aluminium part
    NCHW_STAINLESS = 0x4000,       // EN steel: the internal parts of EN 1993-1-4 Table 5.2
    NCHW_CIRCULAR_TUBE = 0x8000    // the line model is a circular hollow section: every
                                   // element is a tube part of the ring's D/t
};

// One plate part; a fresh record holds the values in brackets.
struct NCHW_Plate_Input {
    int    code;      // [1] family in the low 16 bits
    int    flags;     // [0]
    int    kind;      // [0] plate type of dwqb_lmtables.h
    double f_y;       // [235] aluminium: f_o
    double E;         // [210000]
    double sigma_d;   // [235] design strength
    double sigma_a;   // [0] end stresses
    double sigma_b;   // [0]
    double factor;    // [1.0] factor for epsilon
};
NCHW_Plate_Input NCHW_Plate_Input_Fresh(void);

// epsilon, epsilon' (of the class-3 limit), alpha (compressed portion), psi,
// k_sigma and the limits of classes 1 to 3. Preset {1, 1, 1, 1, 0, 0, 0, 0}.
struct NCHW_Plate_Limits_Result {
    double epsilon, epsilon_3, alpha, psi, k_sigma;
    double limit[3];
};

struct NCHW_Classify_Input {
    int    code;
    int    flags;
    double f_y, E, f_yd, factor;
    const Line_Model_Tables* line_model;   // null: the line model of the last build
};

// One classified part of the line model as the detailed list shows it: its
// element, its kind (plate type of dwqb_lmtables.h, PLATE_TUBE for a ring),
// c/t, epsilon of classes 1 and 2 and epsilon' of class 3 (raised by
// EN 1993-1-1 5.5.2(9)), psi of the elastic stresses, alpha of the plastic
// distribution (classes 1 and 2; 0 where none was taken), the c/t limits of
// classes 1, 2, 3 (0: no limit of its own) and its class 1 to 4.
struct NCHW_Part_Record {
    int    element, kind, cls;
    double ct, epsilon, epsilon_3, psi, alpha_plastic;
    double limit[3];
};
enum { NCHW_KEPT_PARTS = 24 };   // the parts kept beyond are counted only

// All 0 at the start.
struct NCHW_Classify_Result {
    double outstand[3];   // largest utilisations against the class 1, 2, 3 limits
    double internal[3];   // internal parts and circular tubes
    double all[3];
    double indicator;     // largest square of a group's class-3 maximum above 1 at epsilon'
    double epsilon_1, epsilon_2, epsilon_3;   // of the parts that set the all-parts maxima
    int    part_count;                        // compressed parts classified
    NCHW_Part_Record parts[NCHW_KEPT_PARTS];  // the first of them
};

// The stress state of a plate part from the normal stresses sigma_a and
// sigma_b at the two ends of its width c (N/mm², compression negative), the
// one reading of every road and every line that classifies a part: R the
// larger and S the smaller end compression, psi = S/R, the elastic
// compressed share of c alpha = 1/(1 - psi) where an end is in tension (psi
// < 0), else 1. psi from 0.999 counts as uniform compression (1). A part
// whose larger end compression R does not exceed no_compression (N/mm², not
// below 0) is not compressed: psi NCHW_PSI_NONE, alpha 0. Near psi = 0 the part is under a gradient on
// both sides: an end at zero stress gives psi = 0 (alpha 1, the whole width
// compressed), a slight tension psi just below 0 and alpha just below 1, the
// rows of bending and compression of Table 5.2 with their psi.
struct NCHW_Stress_State {
    int    compressed;   // 1: R above no_compression
    int    a_governs;    // 1: the end a is the more compressed (or both alike)
    double sigma_c;      // the more compressive end stress, -R
    double psi;          // S/R, 1 in uniform compression
    double alpha;        // the elastic compressed share of c
};
NCHW_Stress_State NCHW_Part_Stress_State(double sigma_a, double sigma_b, double no_compression);
static const double NCHW_UNIFORM_PSI = 0.999;   // psi from it counts as uniform compression
static const double NCHW_PSI_NONE = -1000;      // psi of a part that is not compressed

// k_sigma of an internal part with the edge stress ratio psi, EN 1993-1-5
// Table 4.1: 8.2/(1.05 + psi) for 1 >= psi > 0, 7.81 - 6.29 psi + 9.78 psi²
// for 0 >= psi >= -1 (the table's 7.81 at 0 and 23.9 at -1) and 5.98 (1 -
// psi)² for -1 > psi >= -3.
// Shared by the classification of plates by alpha and of line models.
double NCHW_Internal_K_Sigma(double psi);

// The class-3 limit of a steel plate part in units of epsilon' (EN 1993-1-1
// Table 5.2), psi the ratio of the smaller to the larger edge compression:
// internal parts 42 in compression, 42/(0.67 + 0.33 psi) for psi > -1 and
// 62 (1 - psi) sqrt(-psi) for psi <= -1 (124 in bending); stainless internal
// parts (EN 1993-1-4 Table 5.2) 18.5 sqrt(k_sigma) with k_sigma of EN 1993-1-5
// Table 4.1; outstands 14 in compression, else 21 sqrt(k_sigma) with k_sigma
// of EN 1993-1-5 Table 4.2: 0.57 - 0.21 psi + 0.07 psi² with the free edge
// the more compressed, 0.578/(psi + 0.34) for psi >= 0 and 1.7 - 5 psi +
// 17.1 psi² below with the supported edge the more compressed. Every road
// that classifies a part takes its class-3 limit here, so that a part has one
// class whichever road classifies it. k_sigma (may be null) gets the plate
// buckling factor (1 for a steel internal part's own rows).
enum { NCHW_PART_INTERNAL = 0, NCHW_PART_FREE_EDGE_COMPRESSED = 1, NCHW_PART_ROOT_COMPRESSED = 2 };
double NCHW_Class3_Limit(int part, int stainless, double psi, double* k_sigma);

// The stress gradient factor eta of EN 1999-1-1 eq. 6.4 of an aluminium
// internal part or an outstand whose root is the more compressed edge: 0.70 +
// 0.30 psi for 1 >= psi >= -1 (0.40 in bending, eq. 6.2), 0.80/(1 - psi)
// below; 1 in uniform compression (eq. 6.1).
double NCHW_Alu_Eta(double psi);

// The one table of a plate part's c/t limits that every road and every line
// of the program takes, for a part of the width c (the clear part between
// the roots, or from the root to the free edge) whose normal stresses run
// linearly over c: steel after EN 1993-1-1 Table 5.2, stainless steel after
// EN 1993-1-4 Table 5.2 (with A1:2015; its outstands those of EN 1993-1-1),
// aluminium after EN 1999-1-1 6.1.4 and Table 6.2.
enum { NCHW_TABLE_STEEL = 0, NCHW_TABLE_STAINLESS = 1, NCHW_TABLE_ALUMINIUM = 2 };
struct NCHW_Part_Case {
    int    table;     // NCHW_TABLE_*
    int    part;      // NCHW_PART_INTERNAL, _FREE_EDGE_COMPRESSED or _ROOT_COMPRESSED
    double psi;       // the stresses at the ends of c: the smaller over the larger
                      // compression (1 uniform, below 0 one end in tension)
    double alpha;     // the compressed share of c of classes 1 and 2 from the
                      // plastic stress block (Table 5.2); 0: the elastic one of psi;
                      // between 0 and 0.01: c lies in tension under the plastic block
    int    alu_class_B, alu_welded;   // the row of Table 6.2
};
struct NCHW_Part_Limits_Result {
    double limit[3];  // c/t of classes 1, 2, 3 in units of epsilon (of epsilon'
                      // for class 3, EN 1993-1-1 5.5.2(9))
    double psi;       // psi as taken: not below -3 (the range of EN 1993-1-5
                      // Tables 4.1 and 4.2), not below -1 for a steel outstand
                      // whose root is the more compressed edge (Table 4.2)
    double alpha;     // alpha of classes 1 and 2 as taken (1 for a part
                      // compressed over its whole width)
    double k_sigma;   // EN 1993-1-5 Table 4.1/4.2 (1 where the row takes none)
    double eta;       // EN 1999-1-1 eq. 6.1 to 6.4 (1 for steel)
};
// Internal parts: 33/38/42 in compression (stainless 33/35/37), under a
// gradient 396/(13 alpha - 1) and 456/(13 alpha - 1) for alpha > 0.5, else
// 36/alpha and 41.5/alpha (stainless 420 and 38), class 3 42/(0.67 + 0.33 psi)
// for psi > -1 and 62 (1 - psi) sqrt(-psi) for psi <= -1, 124 in bending
// (stainless 18.5 sqrt(k_sigma), 90 in bending); a part compressed over its
// whole width under a gradient (0 < psi < 1) takes the classes 1 and 2 of
// compression and the class-3 limit of its psi. Outstands: 9/alpha and
// 10/alpha with the free edge the more compressed, 9/(alpha sqrt(alpha)) and
// 10/(alpha sqrt(alpha)) with the root, 14 in compression, 21 sqrt(k_sigma)
// under a gradient (NCHW_Class3_Limit). Aluminium: beta_i/eta of Table 6.2.
NCHW_Part_Limits_Result NCHW_Part_Limits(const NCHW_Part_Case& part);

// The two class-3 rules of an angle in compression, EN 1993-1-1 Table 5.2
// sheet 3: h/t <= 15 eps and (b + h)/2t <= 11.5 eps, h and b the legs from
// the heel (mm or any one unit), t_h and t_b their thicknesses. Where the
// legs are of one thickness the clause is read as written; where they differ
// the clause gives no t, and each rule takes the reading on the safe side:
// the leg rule the larger of h/t_h and b/t_b (each leg by its own plate), the
// mean rule the larger of (h/t_h + b/t_b)/2 and (h + b)/(t_h + t_b). Every
// road (the classification of a profile by its plates and of a line model)
// takes the ratios here. Ratios that cannot be formed (a thickness not above
// 0, a value that is no number) are NaN, which fail their limits.
// Each leg, classified besides as an outstand (Table 5.2 sheet 2), is
// measured by the same leg from the heel over its own plate: c = h (c = b),
// the safe one of the two readings of an angle's c (the whole leg of sheet
// 3, or the clear width from the face of the other leg, which leaves a
// welded 120 x 80, 8/10 leg at 110/8 = 13.75 where its leg is 120/8 = 15),
// on every road; so is the part's psi taken at the tip and at the heel's
// outer face.
static const double NCHW_ANGLE_LEG_LIMIT = 15.0;    // h/t <= 15 eps
static const double NCHW_ANGLE_MEAN_LIMIT = 11.5;   // (b + h)/2t <= 11.5 eps
struct NCHW_Angle_Ratios {
    double leg;    // h/t of the rule 15 eps
    double mean;   // (b + h)/2t of the rule 11.5 eps
    double c_h;    // c/t = h/t_h of the leg h as an outstand
    double c_b;    // c/t = b/t_b of the leg b as an outstand
};
NCHW_Angle_Ratios NCHW_Angle_Rule_Ratios(double h, double t_h, double b, double t_b);
// 1 when the rules of an angle in compression apply: both legs compressed
// over their whole length, the tension at an end of a leg, if any, within
// 1/99 of its compression (psi above -1/99 of each leg's stress state,
// NCHW_Part_Stress_State, a compressed share above 0.99; NCHW_PSI_NONE where
// a leg is not compressed). Of the two readings the roads held (no end in
// tension, or a share above 0.99), the safe one: the rules only add limits.
// Every road decides it here.
int NCHW_Angle_In_Compression(double psi_h, double psi_b);
// The larger of the two ratios to their limits, epsilon not raised by
// 5.5.2(9) (the rules stand for the torsional buckling of the whole angle).
double NCHW_Angle_Rule_Utilisation(const NCHW_Angle_Ratios& ratios, double epsilon);

// The class 1 to 4 of a part whose c/t (in the unit of its limits) stands
// against the limits of classes 1, 2, 3: the lowest class whose limit it
// meets by the program's one rule of a utilisation (Judged_Utilisation: a
// ratio below 1.001 of the limit counts as 1 and meets it), so that a part
// gets one class on every road. A limit of 0 is none of its own and is met;
// a ratio or a limit that is no number misses it.
int NCHW_Part_Class(double ct, const double limit[3]);

// 1, or 0 without input (a given output keeps its preset).
int NCHW_Plate_Limits(const NCHW_Plate_Input* input, NCHW_Plate_Limits_Result* result);
// 1 when classified (also for a line model without elements); 0 without
// output or input, or for a line model other than the current one (the
// element stresses belong to the current one). The output is zeroed first.
// With NCHW_CIRCULAR_TUBE a line model that is no ring (its element ends not
// on one circle, its walls not of one thickness) keeps its elements' kinds.
int NCHW_Classify_Line_Model(const NCHW_Classify_Input* input, NCHW_Classify_Result* result);

// The yield strength of a plate of the thickness t (the line model's unit,
// cm) of the section's material, or below 1 where none is known.
typedef double (*NCHW_Plate_Strength)(double t, const void* context);

// As NCHW_Classify_Line_Model, each element classified with the strength of
// its own plate (epsilon of the part considered, EN 1993-1-1 Table 5.2; the
// design strength of 5.5.2(9) in the same proportion), its thickness the mean
// of its ends'; an element whose strength is not known takes the input's
// f_y. The plastic stress distribution of the outstands' alpha keeps the
// input's f_y, that of the section's resistance. A null strength: as
// NCHW_Classify_Line_Model.
int NCHW_Classify_Line_Model_by_Plates(const NCHW_Classify_Input* input,
                                       NCHW_Plate_Strength strength, const void* context,
                                       NCHW_Classify_Result* result);

// One strip of a section for its plastic stress block: its area (mm², or the
// line model's unit) and the elastic stresses at its two ends, linear between
// them (N/mm², compression negative).
struct NCHW_Stress_Strip {
    double area, sigma_a, sigma_b;
};

// The plastic stress block of EN 1993-1-1 Table 5.2 (alpha of classes 1 and 2)
// with its neutral axis parallel to the elastic one: the level of the elastic
// stress that parts the strips into a compressed area A_c (stress below the
// level) and a tension area A_t with f_y (A_t - A_c) = N, N the axial force
// of the section (N, tension positive, in the unit of area times N/mm²).
// Beyond the strips' bounds the whole section is compressed (the level above
// every stress) or none of it. 0 without area, compression or strength.
int NCHW_Plastic_Stress_Level(const NCHW_Stress_Strip* strips, int count, double N, double f_y,
                              double* level);

// The share of a strip from sigma_a to sigma_b whose stress lies below the
// level (the compressed share of its width under the plastic stress block).
double NCHW_Share_Below(double sigma_a, double sigma_b, double level);

// alpha of classes 1 and 2 of an internal part whose elastic stresses run
// from sigma_a to sigma_b over its width c: the compressed share of c under
// the plastic level; a part the plastic block leaves in tension takes
// NCHW_PLASTIC_TENSION (below the smallest alpha of a compressed part).
double NCHW_Plastic_Internal_Alpha(double sigma_a, double sigma_b, double level);
static const double NCHW_PLASTIC_TENSION = 0.001;

// A table of the classification module: first-count pairs of ints, then
// second-count ints (the second array), whose last row-count ints form the
// third array; all zero at the start.
struct NCHW_Row_Source_Record {
    int count;   // rows the source adds to the second count
};
typedef const NCHW_Row_Source_Record* (*NCHW_Row_Source)(int kind);

struct NCHW_Table {
    int  kind;
    int  first_count;
    int* storage;          // the pairs, then the second array
    int  second_count;
    int* second;
    int* third;
    const NCHW_Row_Source_Record* rows;   // the row source's answer, or null
    int  spare;
};

// Negative counts count as 0; the row source (may be null) is asked with the
// kind. Null when memory runs short (nothing stays allocated).
NCHW_Table* NCHW_New_Table(int kind, int first_count, int second_count, NCHW_Row_Source source);
void NCHW_Free_Table(NCHW_Table* table);

#endif
