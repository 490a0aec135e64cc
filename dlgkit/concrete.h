// concrete.h - the concrete and reinforcing-steel library: the built-in classes
// of two code generations, their derived material values, the partial factors
// of the national annex in force and the file form of a concrete and a steel
// record in the versioned data file (dlgkit/datafile.h).
// Units: strengths and moduli in kN/m² (C20/25 has fck = 20000), strains as
// ratios with compression negative (-0.0035 = -3.5 per mille), density kg/m³.
// The old generation ("DIN 1045 (7.88)") has the concrete classes B15 to B55
// and three steels; the new one the normal-weight classes C12/15 to C100/115,
// the lightweight classes LC12/13 to LC60/66 and the steels BSt 500 (A) and (B).
// A negative table index is the caller's error: the calls then do nothing.
#ifndef KX_DLGKIT_CONCRETE_H
#define KX_DLGKIT_CONCRETE_H

enum { OLD_NAME_SIZE = 24, CONCRETE_NAME_SIZE = 56 };
enum { OLD_CONCRETE_CLASSES = 5, OLD_REBAR_STEELS = 3 };
enum { CONCRETE_CLASSES = 15, LIGHTWEIGHT_CLASSES = 11, REBAR_STEELS = 2 };
// Design situations of the partial factors: 0 persistent and transient,
// 1 accidental, 2 earthquake, 3 fatigue, 4 accidental again.
enum { CONCRETE_SITUATIONS = 5 };

#define CONCRETE_STRUCTURE_VERSION 1.2
#define REBAR_STEEL_STRUCTURE_VERSION 1.0
#define NORMAL_WEIGHT_DENSITY 2200.0

// A concrete class of the old generation.
struct Old_Concrete_Class {
    char   name[OLD_NAME_SIZE];
    double beta_wn;          // nominal strength
    double beta_r;           // calculation strength
    double shear_limit[5];   // shear-stress limits s1 to s5
    double e_modulus;
};

// A reinforcing steel of the old generation.
struct Old_Rebar_Steel {
    char   name[OLD_NAME_SIZE];
    double beta_s;           // yield strength
    double strain_limit;
    double k;
    double e_modulus;
};

// A concrete of the new generation (one record per material).
struct Concrete_Class {
    char   name[CONCRETE_NAME_SIZE];   // at most 55 characters, never starting with a digit
    double fck;
    double alpha_cc;
    double eps_c1;
    double eps_cu1;
    double eps_c2;
    double eps_cu2;
    double n;              // exponent of the parabola
    int    lightweight;    // 1 lightweight aggregate concrete
    double density;
    int    auto_modulus;   // 1: Ecm follows from fck
    double ecm;
};

// A reinforcing steel of the new generation.
struct Rebar_Steel {
    char   name[CONCRETE_NAME_SIZE];
    double fyk;
    double ftk;
    double eps_su;
    double es;
};

// The factors of the national annex in force as the library uses them.
struct Concrete_Factors {
    int    id;                               // the annex record's first int
    double gamma_c[CONCRETE_SITUATIONS];
    double gamma_s[CONCRETE_SITUATIONS];
    double gamma_c_ser;
    double gamma_s_ser;
    double alpha_cc;
    double alpha_lct;
};

// Old generation. An index beyond the table takes its last row.
int  Init_Old_Concrete_Class(Old_Concrete_Class* record, int index);   // index + 5
int  Init_Free_Old_Concrete(Old_Concrete_Class* record);               // B25; 1
void Init_Old_Rebar_Steel(Old_Rebar_Steel* record, int index);
int  Init_Free_Old_Rebar_Steel(Old_Rebar_Steel* record);               // BSt 500 S; 1

// New generation. An index beyond the table leaves the record as it is.
void Init_Concrete_Class(Concrete_Class* record, int index, int lightweight, double density);
void Copy_Concrete_Class(Concrete_Class* destination, const Concrete_Class* source);
void Old_Class_As_Concrete_Class(Concrete_Class* record, int index);
void Init_Rebar_Steel(Rebar_Steel* record, int index);
void Init_Rebar_Steel_Short_Name(Rebar_Steel* record, int index);
void Old_Steel_As_Rebar_Steel(Rebar_Steel* record, int index);

// One record in the data file being read or written; 0 done, 1 failed (a record
// that failed is partly filled and must not be used).
int Read_Concrete_Class(Concrete_Class* record);
int Write_Concrete_Class(const Concrete_Class* record);
int Read_Rebar_Steel(Rebar_Steel* record);
int Write_Rebar_Steel(const Rebar_Steel* record);

// Derived values.
void   Concrete_Strains_For_Strength(double fck, double* eps_c1, double* eps_cu1);
double Concrete_Tangent_Modulus(double fck);
double Concrete_Secant_Modulus(double fck);
double Lightweight_Factor_Eta1(double density);
double Concrete_Tensile_Strength_Mean(double fck, double density);
double Concrete_Tensile_Strength_5(double fck, double density);
double Concrete_Strength_Time_Factor(double age_days, int cement_class);
double Concrete_Partial_Factor(double fck, int situation);
double Steel_Partial_Factor(int situation);
double Negative_Product_Ratio(double a, double b, double c);

// Factors of the annex in force; each loading entry reloads. A situation
// outside 0 to 4 gives 0.
void                    Load_Concrete_Factors(void);
const Concrete_Factors* Concrete_Factor_Record(void);
int                     Concrete_Factors_Id(void);
double                  Concrete_Design_Strength(double f, int situation);
double                  Concrete_Gamma_C(int situation);
double                  Concrete_Gamma_S(int situation);

#endif
