// checkprot.h - text protocols of one cross-section check, written straight
// to a protocol stream of the module (not through the paragraph writer): the
// material, the section with its geometry and section values, the method with
// its limit values, the elastic check line and the buckling lengths; and a
// small evaluation of elastic extreme stresses and their utilisations.
// The protocols ask a check-output hook for the section request, check data
// and name of a protocol number; without a hook they do nothing and return 0.
// Every block starts with the module's prefix (two blanks at first).
#ifndef KX_VERIFY_CHECKPROT_H
#define KX_VERIFY_CHECKPROT_H

#include <cstdint>
#include <cstdio>

#include "verify/checkopts.h"
#include "verify/sectiondata.h"

// The hook: fills request, data and name of the protocol number; non-zero when it did.
typedef int (*Check_Output_Hook_Fn)(int protocol, Section_Request* request, Section_Check_Data* data,
                                    char* name);
void Set_Check_Output_Hook(Check_Output_Hook_Fn hook);
void Set_Check_Protocol_Stream(FILE* stream);   // null: nothing is written
void Set_Check_Protocol_Prefix(const char* prefix);
// Bit 0: the DIN 18800 texts use the EN names of the limit values.
void Set_Check_Protocol_Display(int bits);

int Check_Output_Hook(int protocol, Section_Request* request, Section_Check_Data* data, char* name);

// Four stress extremes (sigma_min, sigma_max, tau, sigma_v) with their points.
struct Protocol_Extremes {
    double value[4];
    int    point[4];
};

// u1 = -sigma_min/f1, u2 = sigma_max/f2, u3 = tau/f3, u4 = sigma_v/f4, the
// largest, its point and max(u1, u2).
struct Elastic_Utilisation_Block {
    double u[4];
    double u_max;
    int    point;
    double u_normal;
};

// A grade and a thickness (cm) with the partial factor, and the forces of
// its extreme stresses (N, M_y, M_z).
struct Protocol_Grade_Record {
    int    kind;           // 2, 5 or 8: a section the extremes can be evaluated for
    int    grade_code;
    double thickness;
    double gamma_M;
    double N, M_y, M_z;
};

int Protocol_Extreme_Stresses(const int* kind, double N, double M_y, double M_z, const char* name,
                              const Section_Check_Data* data, double* out_1, double* out_2, double* out_3,
                              double* out_4, int two_axis, int section_key, int line_model_option);
int Protocol_Section(const uint32_t* code_word, int, const Section_Request* request,
                     const Section_Check_Data* data, const char* name, int two_axis);
int Protocol_Material_Section(const uint32_t* code_word, int protocol, int two_axis);
int Protocol_Method(int protocol, const Check_Object* record, int, int, int, int two_axis);
int Protocol_Bar_Material(const uint32_t* code_word, int protocol);
int Protocol_Elastic_Line(int protocol, const Check_Object* record);
int Protocol_Extremes_Of_Grade(const Protocol_Grade_Record* grade, int protocol, Protocol_Extremes* extremes);
int Elastic_Utilisations(const uint32_t* option_word, const double* limits, const Protocol_Extremes* extremes,
                         Elastic_Utilisation_Block* out);
int Elastic_Utilisations_Of_Grade(const Protocol_Grade_Record* grade, int protocol, Protocol_Extremes* extremes,
                                  Elastic_Utilisation_Block* out);
void   Clear_Check_Output_State(void);
double Copy_Sign(double a, double b);

#endif
