// sectiondata.h - what the checks of one cross-section share: the eight forces
// of a check, the method bits, the option and code words of the section check
// data, the derivation of the method word, the line-model type and keep
// switches of the verification core, the grade key of a request and the
// buckling curve of EN 1993-1-1 Table 6.2.
// Code words and the plastic-method word are 32-bit integers kept bit for bit
// in their float slots of Section_Check_Data: a float holds only 24 bits of an
// integer, which loses the low half of a code word above 2^24. Read and write
// them only through the accessors below; copy the record as a whole.
#ifndef KX_VERIFY_SECTIONDATA_H
#define KX_VERIFY_SECTIONDATA_H

#include <cstdint>

#include "profile/linemodel.h"

// The eight internal forces of a cross-section check (kN, kNcm, kNcm²), about
// the centroid and along the principal axes of the section.
struct Section_Check_Forces {
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
};

// What a road of the verification hands back in its result record beside
// its outputs: the utilisation of the road that its caller stores judged
// (1 < U < 1.001 stored as 1), the same before that rule (of two
// combinations both judged 1 the larger names the governing; 0 where the
// road gave none), and why the road refused the check: one German line for
// standard error without the program's name ("" when it did not refuse).
struct Road_Result {
    double U;
    double U_unrounded;
    char   refusal[256];
};
// The reason of a refusal into the record (printf format); nothing for null.
void Road_Result_Refuse(Road_Result* result, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Bits of the method word.
enum : uint32_t {
    CHK_INTERACTION = 0x1,
    CHK_EL_NORMAL = 0x4,
    CHK_EL_SHEAR = 0x8,
    CHK_EL_COMPARISON = 0x10,
    CHK_EL_747 = 0x20,
    CHK_EL_749 = 0x40,
    CHK_EL_750 = 0x80,
    CHK_ELASTIC_GROUP = 0x3FC,
    CHK_ELASTIC_CHECKS = 0x31C,    // normal, shear, comparison stress and the bits 0x100, 0x200
    CHK_EL_LOCAL_PLASTIC = CHK_EL_747 | CHK_EL_749 | CHK_EL_750,
    CHK_FIRE = 0x400,
    CHK_CT = 0x1000,
    CHK_BUCKLING_IN_PLANE = 0x10000,
    CHK_BUCKLING_OUT_OF_PLANE = 0x20000,
    CHK_BUCKLING = 0x40000,
    CHK_TSV = 0x100000,
    CHK_NO_MOMENT_FACTORS = 0x200000,
    CHK_PLO = 0x400000,
    CHK_LINE_FORCES = 0x1000000,
    CHK_PLASTIC_METHODS = CHK_INTERACTION | CHK_TSV | CHK_PLO | CHK_LINE_FORCES,
    CHK_BUCKLING_ANY = CHK_BUCKLING_IN_PLANE | CHK_BUCKLING_OUT_OF_PLANE | CHK_BUCKLING
};

// Words of Section_Check_Data read or written by the checks.
enum {
    DATA_SHAPE_VALUES = 0,        // 0..5: values of the standard shape
    DATA_METHOD_CODE = 16,        // code word: 1 interaction, 2 elastic, 3 TSV, 4 PLO, 5 line forces
    DATA_CT_CODE = 17,            // code word: non-zero asks for the c/t classification
    DATA_ELASTIC_CODE = 18,       // code word: bits 0..2 normal, shear, comparison stress
    DATA_FLAGS_CODE = 19,         // code word: DATA_FLAG_*
    DATA_PLASTIC_METHOD = 41,     // integer word of the plastic methods
    DATA_METHOD_BLOCK = 42,       // 42..57: method block of the plastic methods
    DATA_METHOD_BLOCK_SIZE = 16,
    DATA_BUCKLING_1 = 61,         // beta, L (m) about the first axis
    DATA_BUCKLING_2 = 63,         // about the second axis
    DATA_FIRE_FACTORS = 71        // k_y, k_E
};

// Bits of the flags code word.
enum {
    DATA_FLAG_747 = 0x1, DATA_FLAG_749 = 0x2, DATA_FLAG_750 = 0x4,
    DATA_FLAG_BUCKLING_1 = 0x100, DATA_FLAG_BUCKLING_2 = 0x200, DATA_FLAG_BUCKLING = 0x400,
    DATA_FLAG_NO_MOMENT_FACTORS = 0x1000, DATA_FLAG_FIRE = 0x2000,
    DATA_FLAG_CIRCULAR_TUBE = 0x4000   // the section is a circular hollow section
};

// Bit of the plastic-method word: the section is prepared for a plastic method.
const uint32_t PLASTIC_METHOD_PREPARED = 0x1000000;

// Code families of word 0 of an option pair (low 16 bits).
enum { CODE_DIN_STEEL = 0, CODE_EN_STEEL = 1, CODE_ALUMINIUM = 2 };

// A 32-bit integer word of the record, exactly.
uint32_t Section_Data_Int_Word(const Section_Check_Data* data, int word);
void     Set_Section_Data_Int_Word(Section_Check_Data* data, int word, uint32_t value);
// A code word carries the EN code in its high and the DIN code in its low 16 bits.
uint32_t Section_Data_Code_Word(const Section_Check_Data* data, int word);
void     Set_Section_Data_Code_Word(Section_Check_Data* data, int word, int en_code, int din_code);

// The designation of a section name: the text from its fifth character (the
// first four hold the turn mark '-' and blanks); "" for a shorter name or none.
const char* Section_Name_Designation(const char* name);

// The method word (CHK_* bits) of the section for the option pair (null: {0, 0}).
uint32_t Derive_Method_Word(const uint32_t* option_pair, const Section_Request* request,
                            const char* name, const Section_Check_Data* data, int spatial);
// The elastic bits that replace a dropped plastic method.
uint32_t Fallback_Mask(int code_family);

// Line-model type of the builder: the setting unless it is automatic (4096).
enum { LINE_MODEL_TYPE_AUTOMATIC = 4096 };
int  Line_Model_Type_For(int section_type, int spatial);
int  Set_Line_Model_Type(int type);   // returns the previous setting
int  Get_Line_Model_Type(void);

// The keep switch and the lists the cross-section check keeps while it is on.
struct PLO_Line_Table;
struct Line_Forces_Table;
int  Set_Keep_Results(int flag);      // returns the previous state
int  Get_Keep_Results(void);
// The slots of the kept lists while the switch is on, else null.
PLO_Line_Table**    Get_Kept_Part_List(void);
Line_Forces_Table** Get_Kept_Line_List(void);

// Settings of the protocols and of the aluminium check.
struct DIN_Text_Table_Pair {
    int previous, value;
};
DIN_Text_Table_Pair Set_DIN_Text_Table(int value);
int    Get_DIN_Text_Table(void);
// The factor C of the yield criterion of aluminium (EN 1999-1-1 6.2.1(5),
// (6.15)) is the annex's in force (NAD_Get_EC9), which its tables print and
// the elastic line of an alloy names: the setter stores it there (a C <= 0
// stores the recommended 1.2) and returns the previous C.
double Set_Alu_Factor_C(double c);
double Get_Alu_Factor_C(void);

// Whether the line model the thin-walled engine holds (DWQB_Section_Values)
// is free of warping: I_omega <= I_T e² / 2.4e6 (cm⁶, cm⁴, e the length of
// the warping test in cm), where warping carries nothing worth an
// equilibrium: tubes, angles, tees and the box whose walls have b_m/t_f =
// h_m/t_w (omega = 0 on every wall). The one test of every road of the model.
int  Line_Model_Warping_Free(double e_cm);
// The length of the warping test of every road (cm).
static const double WARPING_TEST_LENGTH_CM = 100.0;
// The same test on the values of a section (I_omega in cm⁶, I_T in cm⁴, e in
// cm): the record's own values where no line model is held.
int  Warping_Free_Values(double I_w_cm6, double I_T_cm4, double e_cm);

// The one rule for a section's given warping forces T_omega and B, which the
// position, every road and its list take (EN 1993-1-1 6.2.7):
// - WARPING_CARRIED: the section resists warping; the road computes the
//   warping stresses sigma_w = B omega/I_omega, tau_w of T_omega (or refuses
//   them by its own limits, as the interaction formulas of 6.2 do).
// - WARPING_AS_ST_VENANT: a closed hollow section (circular, rectangular or
//   square hollow section, welded box) neglects the effects of warping by
//   6.2.7(7); the whole torque T_Ed = T_t,Ed + T_omega,Ed (6.2.7(2)) is
//   carried by St. Venant shear, a given B has no warping resistance to act
//   on and is refused.
// - WARPING_NOT_RESISTED: an open or solid section without warping
//   resistance (flat and round bars, no profile, angles and tees, whose plates
//   meet in the shear centre: omega = 0 on every centre line; any other whose
//   model is free of warping): T_omega and B are refused, for 6.2.7(7) covers
//   closed sections only.
// kind and type as the profile record holds them (PROFILE_IMPORTED ...,
// PROFILE_FLAT ...), kind -1 where the caller knows the model alone (the
// engine's roads); model_warping_free the warping test of the section's
// model (Line_Model_Warping_Free, Warping_Free_Values), -1 where the caller
// holds none (the types decide, every other section carries).
enum { WARPING_CARRIED = 0, WARPING_AS_ST_VENANT = 1, WARPING_NOT_RESISTED = 2 };
int  Section_Warping_Rule(int kind, int type, int model_warping_free);
// The section whose line model the engine's roads (the elastic line-model
// check, partial internal forces, the strain iteration, the line forces) verify:
// kind and type as the profile record holds them, set by the verification
// entry around its road, -1 and 0 (the default) where the engine runs on a
// model alone. Returns the previous pair in *kind and *type when not null.
void Set_Model_Section_Type(int kind, int type, int* previous_kind, int* previous_type);
// The rule of that section on those roads: Section_Warping_Rule of its kind
// and type with the warping test of the model held (Line_Model_Warping_Free,
// e in cm), so that a welded box is a closed section on every road.
int  Model_Warping_Rule(double e_cm);
// Why a road carries no given T_omega or B of a section by that rule: the
// closed hollow section's (WARPING_AS_ST_VENANT) and that of a section without
// warping resistance (WARPING_NOT_RESISTED), as the list and standard error
// name them (the run's decision over the forces, app/loadcomb.h).
extern const char SECTION_CLOSED_WARPING_REASON[];
extern const char SECTION_NO_WARPING_REASON[];

// 1 while the thin-walled engine works in outline mode (plate outlines, the
// nonlinear model and the triangulation exist).
int  Line_Model_Outline_Mode(void);

// The c/t adjustment at the end of the line-model verification: a description
// of type 1 (rectangular hollow section) whose seventh dimension is half its
// first or second one has walls that meet, so each internal part is counted
// from both sides and the three c/t utilisations are halved. Read as
// type 1 AND (either equality): no other section type is ever halved, so a real
// c/t failure stays. Returns 1 when it halved.
int  Halve_CT_Utilisations(int description_type, double d1, double d2, double d7, double* U_internal,
                           double* U_outstand, double* U_max);

// Grade key of a request: the code with 1 in the high half (EN table) without
// a request or for a request of mode 1, else the code alone.
int  Request_Grade_Key(const Section_Request* request, int grade_code);

// Curve index of EN 1993-1-1 Table 6.2 (0 a0, 1 a, 2 b, 3 c, 4 d), or -1 when
// the table gives none. axis 0 is the first principal axis; t_max in mm.
int  Buckling_Curve_Index(int axis, int grade_key, int type_code, double h_over_b, double t_max,
                          int name_options);

#endif
