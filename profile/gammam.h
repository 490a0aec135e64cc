// gammam.h - the partial factors gamma_M of a position: taken from the
// national annex in force ("genormt") or given by the user, with their file
// block and print paragraph. Every function does nothing for a null record.
#ifndef KX_PROFILE_GAMMAM_H
#define KX_PROFILE_GAMMAM_H

#include <cstdio>

enum { GAMMAM_VERSION = 2, GAMMAM_ANNEX_FACTORS = 9 };
// Which annex record supplies the factors.
enum { GAMMAM_SOURCE_EC3 = 0, GAMMAM_SOURCE_EC9 = 2 };

// Selection bits of the print paragraph and the input block; 0 selects every
// factor but gamma_M5.
enum {
    GAMMAM_SELECT_M0 = 0x154,
    GAMMAM_SELECT_M1 = 0x008,
    GAMMAM_SELECT_M2 = 0x073,
    GAMMAM_SELECT_M3 = 0x100,
    GAMMAM_SELECT_M3_SER = 0x080,
    GAMMAM_SELECT_M4 = 0x020,
    GAMMAM_SELECT_M6_SER = 0x040,
    GAMMAM_SELECT_M5 = 0x1000,
    GAMMAM_SELECT_M7 = 0x200,
    GAMMAM_SELECT_M_SER = 0x400,
    GAMMAM_SELECT_M_FI = 0x800,
};

struct GammaM_Record {
    int    genormt;        // 1: the factors follow the annex in force
    double gamma_M0;       // cross-sections
    double gamma_M1;       // members, instability
    double gamma_M2;       // bolts, welds, plates in bearing
    double gamma_M3;       // slip resistance, category C
    double gamma_M4;       // injection bolts
    double gamma_M5;       // joints of hollow-section lattice girders
    double gamma_M6_ser;   // pins at serviceability
    double gamma_M7;       // preload of high-strength bolts
    double gamma_M3_ser;   // slip resistance at serviceability, category B
    double gamma_M_ser;    // serviceability
    double gamma_M_fi;     // fire
    int    source;         // GAMMAM_SOURCE_EC3 or _EC9, kept equal to the material family
};

int   GammaM_Init(GammaM_Record* record);   // everything 0; returns 0
// The annex record of the source (EN 1993 for 0, EN 1999 for 2), or null for
// any other source. With factors (nine doubles in record order, gamma_M0 to
// gamma_M3_ser) given: the EN 1993 record fills all nine, the EN 1999 record
// only gamma_M0 and gamma_M1; any other source clears the nine.
const void* GammaM_from_NAD(int source, double* factors);
double GammaM_NAD_Ser(void);   // gamma_M,ser of the EN 1993 annex record, 0 without
double GammaM_NAD_Fi(void);    // gamma_M,fi of the EN 1993 annex record, 0 without
// For a record that follows the annex: the nine factors of its source, then
// gamma_M,ser and gamma_M,fi of the EN 1993 record.
void  GammaM_Refresh_from_NAD(GammaM_Record* record);
// For a record that follows the annex: gamma_M0 = gamma_M1 = 1.10, the values
// EN 1993-1-4 5.1(2) recommends for stainless steel (the annex record holds
// none of its own); a record the user set keeps its factors.
void  GammaM_Set_Stainless(GammaM_Record* record);
int   GammaM_Copy(const GammaM_Record* source, GammaM_Record* destination);   // the source field
int   GammaM_Equal(const GammaM_Record* a, const GammaM_Record* b);
int   GammaM_Write(FILE* file, const GammaM_Record* record);   // 0 written, 1 not
int   GammaM_Read(FILE* file, GammaM_Record* record);          // 0 read, 1 not
void  GammaM_Print(const GammaM_Record* record, FILE* print, int selection);

#endif
