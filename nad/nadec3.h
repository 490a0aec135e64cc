// nadec3.h - the EN 1993 block of a national annex: EN 1993-1-1 and 1-2 in
// NAD_EC3_1_Param, EN 1993-1-8, 1-5, 1-9 and 1-6 in NAD_EC3_8_Param. The block
// is the section "#EC3" of a NAD file; the partial factors of the steel
// materials, the checks and the print tables read it through NAD_Get_EC3.
#ifndef KX_NAD_NADEC3_H
#define KX_NAD_NADEC3_H

#include <cstdio>

enum { NAD_EC3_VERSION = 4 };

// EN 1993-1-1 (and the fire factor of EN 1993-1-2). The comments give the
// first record version that carries a field.
struct NAD_EC3_1_Param {
    int    version;
    double gamma_m0;        // 0: 6.1(1) persistent and transient, cross-sections
    double gamma_m1;        // 0: stability failure
    double gamma_m2;        // 0: fracture in tension, bolts, welds, plates in bearing
    double gamma_m0_acc;    // 1: accidental situation
    double gamma_m1_acc;    // 1
    double gamma_m2_acc;    // 1
    int    apply_f;         // 2: 6.3.2.2(2) modification factor f applied to chi_LT
    double gamma_m_fi;      // 3: EN 1993-1-2 2.3(1)
    double lambda_lt0;      // 4: 6.3.2.3(1) plateau slenderness of (6.57)
    double beta;            // 4: correction factor of (6.57)
    int    f_given;         // 4: 6.3.2.3(2) f given as a value
    double f;               // 4
    int    kc_from_table;   // 4: kc from Table 6.6
    double kc;              // 4
};

// EN 1993-1-8 with the values of EN 1993-1-5, 1-9 and 1-6.
struct NAD_EC3_8_Param {
    int    version;
    double gamma_m3;        // 0: 2.2(2) slip resistance, category C
    double gamma_m4;        // 0: injection bolts
    double gamma_m5;        // 0: joints in hollow-section lattice girders
    double gamma_m6_ser;    // 0: pins at the serviceability limit state
    double gamma_m7;        // 0: preload of high-strength bolts
    double gamma_m3_ser;    // 0: slip resistance, category B
    int    shear_lag_note;  // 2: EN 1993-1-5 3.1(1), the note that applies
    double eta;             // 2: EN 1993-1-5 5.1(2)
    // 3: EN 1993-1-9 3(7): damage tolerant low, safe life low, damage tolerant
    // high, safe life high consequence
    double gamma_mf[4];
    double gamma_m_ser;     // 4: EN 1993-6 7.5(1)
};

struct NAD_EC3_Param {
    int             number;   // annex number; non-zero switches to the national rules
    NAD_EC3_1_Param ec3_1;
    NAD_EC3_8_Param ec3_8;
};

NAD_EC3_Param* NAD_EC3_Defaults(NAD_EC3_Param* block);
NAD_EC3_Param* NAD_EC3_Defaults_DE(NAD_EC3_Param* block);
void NAD_EC3_Write(FILE* file, const NAD_EC3_Param* block);
int  NAD_EC3_Read(FILE* file, NAD_EC3_Param* block, int positioned);
// The part the section #EC3 last read lacked, its values the recommended
// ones: "" (both parts stand), "EC3-8" (the section ends after EC3-1), or
// "EC3-1, EC3-8" (the section is empty). The annex file names it as a lacking
// section.
const char* NAD_EC3_Missing_Parts(void);
void NAD_EC3_Set_Number(NAD_EC3_Param* block, int number);
int  NAD_EC3_Differs(const NAD_EC3_Param* a, const NAD_EC3_Param* b);
void NAD_EC3_Copy(NAD_EC3_Param* destination, const NAD_EC3_Param* source);

NAD_EC3_1_Param* NAD_EC3_1_Defaults(NAD_EC3_1_Param* record);
NAD_EC3_1_Param* NAD_EC3_1_Defaults_DE(NAD_EC3_1_Param* record);
NAD_EC3_8_Param* NAD_EC3_8_Defaults(NAD_EC3_8_Param* record);
NAD_EC3_8_Param* NAD_EC3_8_Defaults_DE(NAD_EC3_8_Param* record);
int  NAD_EC3_1_Write(FILE* file, const NAD_EC3_1_Param* record);
int  NAD_EC3_8_Write(FILE* file, const NAD_EC3_8_Param* record);
int  NAD_EC3_1_Read(FILE* file, NAD_EC3_1_Param* record);   // 0 read, 1 failed
int  NAD_EC3_8_Read(FILE* file, NAD_EC3_8_Param* record);   // 0 read, 1 failed
int  NAD_EC3_1_Differs(const NAD_EC3_1_Param* a, const NAD_EC3_1_Param* b);
int  NAD_EC3_8_Differs(const NAD_EC3_8_Param* a, const NAD_EC3_8_Param* b);
void NAD_EC3_1_Copy(NAD_EC3_1_Param* destination, const NAD_EC3_1_Param* source);
void NAD_EC3_8_Copy(NAD_EC3_8_Param* destination, const NAD_EC3_8_Param* source);

#endif
