// material.h - the material of a position: its grade with the strengths by
// plate-thickness band, E, G, nu and alpha_T; the built-in steel grade list of
// EN 1993-1-1 Table 3.1 and EN 1993-1-4; the versioned file block, the print
// paragraph and the small material functions of the verification methods.
// Every function does nothing and returns 0 or null for a null record.
// Families: 0 steel of the grade list below, 1 steel of the grade tables
// (stguete), 2 aluminium (alguete). The family is not part of the file block:
// the owner sets it and evaluates the record again when it prepares the
// position.
#ifndef KX_PROFILE_MATERIAL_H
#define KX_PROFILE_MATERIAL_H

#include <cstddef>
#include <cstdio>

enum { MATERIAL_LABEL_SIZE = 28, MATERIAL_LABEL_WIDTH = 25 };
enum { MATERIAL_VERSION = 2 };
enum { MATERIAL_STEEL = 0, MATERIAL_STEEL_TABLES = 1, MATERIAL_ALUMINIUM = 2 };
// The grade list of family 0: indices 0 to 25 carbon steels, 26 to 30 stainless.
enum { GRADE_LIST_COUNT = 31, GRADE_LIST_FIRST_STAINLESS = 26 };

// The product form of a stainless grade, which decides its row of EN 1993-1-4
// Table 2.1: hot rolled plate (P) for plates and sections welded from plates,
// bars, rods and sections for rolled sections and bars; a section of unknown
// making (imported) takes the lower strength of the two. The owner sets it
// from the profile before it evaluates the record (Material_Values_for_Section
// of profgeom); it is not part of the file block. So is the flag cold_formed:
// a cold-formed hollow section is made to EN 10219, whose rows of EN 1993-1-1
// Table 3.1 hold up to t = 40 mm only, whatever grade the position names.
enum { MATERIAL_FORM_PLATE = 0, MATERIAL_FORM_SECTION = 1, MATERIAL_FORM_UNKNOWN = 2 };

// Detail bits of the print paragraph (and of the input block).
enum { MATERIAL_SHOW_BETA_W = 0x02, MATERIAL_SHOW_E = 0x04, MATERIAL_SHOW_ALPHA_T = 0x80 };

struct Material_Record {
    int    grade;                        // index in the list of the family (alloy id for 2)
    char   label[MATERIAL_LABEL_SIZE];   // the user's designation, blank-padded to 25
    int    user_defined;                 // 1: strengths given by the user
    double f_y1, f_u1;                   // t <= 40 mm (N/mm²; aluminium f_o, f_u)
    double f_y2, f_u2;                   // 40 < t <= 80 mm
    double f_y3, f_u3;                   // t > 80 mm
    double E;                            // N/mm²
    double beta_w;                       // correlation factor of fillet welds
    int    grade_used;                   // grade of the last evaluation
    int    grade_read;                   // grade as the last Material_Read found it, before any correction
    int    family;
    double f_y;                          // for the thickness of the last evaluation
    double f_u;
    double G;                            // N/mm²
    double nu;
    double alpha_T;                      // in 1e-5 per K
    int    product_form;                 // MATERIAL_FORM_... (stainless grades)
    int    cold_formed;                  // 1: a cold-formed hollow section (EN 10219), set like product_form
    int    thickness_refused;            // 1: no row of the grade held the thickness of the last evaluation
                                         // (Material_Thickness_Refusal): f_y, f_u are then no strength in force
};

void Material_Set_Defaults(Material_Record* material);
void Material_Init(Material_Record* material);
// The strengths for the plate thickness t (mm); checks user values, writing
// each complaint into the print list (when given, with the red "nicht ok" mark)
// and into a message box (when show is set), the label in front. 1 when a
// check failed or the grade had to be corrected. An alloy takes the row of
// its line that covers t (grade_used is that row); where none does, the
// complaint says so (Material_Thickness_Refusal) and the result is 1. A
// stainless grade takes the row of its product form. A steel grade's plate
// beyond the reach of its row (EN 1993-1-1 Table 3.1: 80 mm, EN 10219 hollow
// sections (the MH grades, and every carbon steel of a cold-formed section) 40 mm; EN 1993-1-4 Table 2.1 by product form; a row of the grade
// tables its largest thickness) is refused in the same way.
int  Material_Values_for_Thickness(Material_Record* material, double t, FILE* print, int show,
                                   const char* label);
// The line of the last refused thickness ("" after an accepted one): what
// and why, without the label.
const char* Material_Thickness_Refusal(void);
// The text of the row of EN 1993-1-4 Table 2.1 a stainless grade takes for
// its product form; "" for any other material.
const char* Material_Product_Form_Text(const Material_Record* material);
void Material_Copy(const Material_Record* source, Material_Record* destination);
void Material_Copy_for_Thickness(const Material_Record* source, Material_Record* destination,
                                 double t);
int  Material_Equal(const Material_Record* a, const Material_Record* b);
// The user's strengths as the switch of user values goes on: every band takes
// the pair in force for the thickness of the last evaluation (f_y, f_u), so
// that the switch alone changes no strength, whatever band the t <= 40 mm
// pair would give. Where no row held that thickness (thickness_refused), no
// strength is in force: the pair starts at 0, which the evaluation refuses
// until the user gives both values.
void Material_Start_User_Values(Material_Record* material);
// The bounds of a user's material, the same wherever values are given (the
// position file with its profile's copy, the weld joint's plates and packing
// plate, the profile weld's plate and profile, the input page, the
// evaluation): a yield strength, a tensile strength or a modulus a
// structural engineer would not accept for the family (carbon steel,
// stainless steel: grade above 25 of the list, aluminium) is refused, as is a
// tensile strength below the yield strength (f_u = f_y is taken: the
// cross-section checks ask no more), a Poisson's ratio outside 0 to 0.5 and a
// shear modulus outside 20000 to 115000 N/mm² (E/3 to E/2 of an isotropic
// material with the moduli of every family). The bands a family takes are
// judged: every band of a carbon steel, the first pair of a stainless steel
// or an alloy. Where the welds take the material (MATERIAL_USE_WELD), a
// steel's correlation factor beta_w lies between 0.8 and 1.0 (EN 1993-1-8
// Table 4.1). 0 within the bounds; else the field beyond them
// (MATERIAL_FIELD_...) with the reason in German ("Streckgrenze f_y1 =
// 2350 N/mm² liegt nicht zwischen ..."). The checks take nu = 0.3 and
// G = E / 2.6 of every family whatever the record holds (EN 1993-1-1 3.2.6,
// EN 1999-1-1 3.2.5).
enum {
    MATERIAL_FIELD_NONE = 0,
    MATERIAL_FIELD_F_Y1, MATERIAL_FIELD_F_U1, MATERIAL_FIELD_F_Y2, MATERIAL_FIELD_F_U2,
    MATERIAL_FIELD_F_Y3, MATERIAL_FIELD_F_U3, MATERIAL_FIELD_E, MATERIAL_FIELD_NU, MATERIAL_FIELD_G,
    MATERIAL_FIELD_BETA_W, MATERIAL_FIELD_COUNT
};
enum { MATERIAL_USE_SECTION = 0, MATERIAL_USE_WELD = 1 };
int  Material_User_Value_Fault(const Material_Record* material, char* reason, size_t size,
                               int use = MATERIAL_USE_SECTION);
// One value of those bounds alone (the tensile strength's range without the
// yield strength beside it), for a field that takes one value: 1 within,
// else 0 with the reason naming it by symbol ("f_y1").
enum {
    MATERIAL_VALUE_YIELD = 0, MATERIAL_VALUE_TENSILE = 1, MATERIAL_VALUE_MODULUS = 2, MATERIAL_VALUE_POISSON = 3,
    MATERIAL_VALUE_SHEAR_MODULUS = 4, MATERIAL_VALUE_CORRELATION = 5
};
int  Material_User_Value_Within(const Material_Record* material, int quantity, double value, const char* symbol,
                                char* reason, size_t size);
// The same for the record the last Material_Read filled from file (its family
// set by the owner): a value beyond the bounds is refused through lib/fieldread
// naming the line of its field in the given block, the field, its token and
// the reason, what (when not empty) in front; nu and G are judged as the block
// holds them (the read's evaluation replaces them). The grade is judged first
// (Material_Refuse_Grade). 1 accepted (also every standard grade of the
// table, whose values the list gives), 0 refused. Every reader of a material
// block calls it once the family is known.
int  Material_Refuse_User_Values(FILE* file, const Material_Record* material, const char* block,
                                 const char* what, int use = MATERIAL_USE_SECTION);
// 1 when the grade index names an entry of the family's table: family 0 the
// grade list (0 to 30), family 1 the grades of its list (not a separator),
// family 2 a row of the alloys of EN 1999-1-1 (0 to 96, or a user row).
int  Material_Grade_In_Table(int family, int grade);
// The one reader of a material block's grade (Material_Refuse_User_Values
// calls it first, for a user's values and a grade of the list alike): the
// grade the last Material_Read found (grade_read, before the evaluation
// corrects it) outside the table of the record's family is refused through
// lib/fieldread naming the line of the field "Güte" in the given block, the
// field, its token and the table, what in front. An index outside the table
// names no material: -1 was read as S 235, 32 or 99 kept no strength (f_u = 0).
// 1 accepted, 0 refused.
int  Material_Refuse_Grade(FILE* file, const Material_Record* material, const char* block, const char* what);
// The ultimate strain eps_u (per mille) of the strain iteration for the
// material: 0 (the engines take 150 per mille), or above the yield strain
// f_y / E of the strongest band the family takes and at most
// MATERIAL_ULTIMATE_STRAIN_MAX. 1 within, else 0 with the reason.
#define MATERIAL_ULTIMATE_STRAIN_MAX 1000.0
int  Material_Ultimate_Strain_Within(const Material_Record* material, double eps_u, char* reason, size_t size);
int  Material_Write(FILE* file, const Material_Record* material);   // 0 written, 1 not
int  Material_Read(FILE* file, Material_Record* material);          // 0 read, 1 not
void Material_Print(const Material_Record* material, FILE* print, int detail, int with_parameters,
                    const char* index);
void Material_Print_by_Thickness(const Material_Record* material, FILE* print, int detail,
                                 int with_parameters, const char* index);

// Ultimate strain in per mille: 150 for carbon steels, the stainless values,
// else the default (also for user values).
double Material_Ultimate_Strain(int user_defined, int grade, double default_strain);
double Design_Strength(double f, double gamma);          // f / gamma
double Design_Shear_Strength(double f, double gamma);    // f / (sqrt(3) gamma)
// The design strength of the equivalent stress: f / gamma, for an aluminium
// alloy too (EN 1999-1-1 (6.15): C weights only the product of the two normal
// stresses, and a member's section has no transverse one); NaN for an alloy
// while the annex's C is no positive number.
double Equivalent_Design_Strength(double f, double gamma, int aluminium);

// The grade list of family 0.
int         Grade_List_Code(int index);   // code of the steel grade tables, -1 none
int         Grade_List_Index(int code);   // the inverse for codes 5..13, 32..34, else -1
const char* Grade_List_Name(int user_defined, int index);   // ring of ten buffers
int Grade_Is_S235(int index);
int Grade_Is_S275(int index);
int Grade_Is_S355(int index);
int Grade_Is_S420(int index);
int Grade_Is_S460(int index);
int Grade_Is_Weathering(int index);
int Grade_Is_Stainless(int index);        // 26 to 30
// A steel of a stainless grade of the list (family 0), whether its strengths
// are the list's or the user's: the grade decides the partial factors, the
// c/t limits and the texts (EN 1993-1-4).
int Material_Is_Stainless(const Material_Record* material);

// The code of the steel grade tables behind entry index of the family-1 list
// (the names of Init_Grade_Name_Buffers): -1 for the separators and outside 0..10.
int Material_Family1_Code(int index);

#endif
