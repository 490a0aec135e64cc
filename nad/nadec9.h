// nadec9.h - the EN 1999-1-1 block of a national annex (aluminium): partial
// factors of cross-sections, members and connections and the constant C of
// 6.2.1(5). The section "#EC9" of a NAD file; read through NAD_Get_EC9.
#ifndef KX_NAD_NADEC9_H
#define KX_NAD_NADEC9_H

#include <cstdio>

enum { NAD_EC9_VERSION = 4 };

// The comments give the first record version that reads a field; versions 1
// to 3 carry one factor for cross-sections and members.
struct NAD_EC9_Param {
    int    number;              // annex number, written and read, then set by the loader
    int    version;
    double gamma_m_section;     // 4: 6.1.3(1), printed as gamma_M0
    double gamma_m_member;      // 4: 6.1.3(1), printed as gamma_M1
    double gamma_m2;            // 1: fracture in tension
    double gamma_mp;            // 1: 8.1.1(2) pin connections
    double gamma_mw;            // 2: welded connections
    double gamma_ms_ser;        // 2: slip, serviceability limit state
    double gamma_ms_ult;        // 2: slip, ultimate limit state
    double gamma_ma;            // 2: adhesive bonded connections
    double gamma_mp_ser;        // 2: pins at the serviceability limit state
    double c;                   // 3: 6.2.1(5) constant of Note 2
};

NAD_EC9_Param* NAD_EC9_Defaults(NAD_EC9_Param* record);
NAD_EC9_Param* NAD_EC9_Defaults_DE(NAD_EC9_Param* record);
int  NAD_EC9_Write(FILE* file, const NAD_EC9_Param* record);
int  NAD_EC9_Read(FILE* file, NAD_EC9_Param* record);
void NAD_EC9_Set_Number(NAD_EC9_Param* record, int number);
int  NAD_EC9_Equal(const NAD_EC9_Param* a, const NAD_EC9_Param* b);
void NAD_EC9_Copy(NAD_EC9_Param* destination, const NAD_EC9_Param* source);

#endif
