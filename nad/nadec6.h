// nadec6.h - the EN 1996 block of a national annex: the partial factors gamma_M
// of masonry. The section "#EC6" of a NAD file; the record has no version
// field, its section carries the version 1.
#ifndef KX_NAD_NADEC6_H
#define KX_NAD_NADEC6_H

#include <cstdio>

struct NAD_EC6_Param {
    int    number;                // annex number, set by the loader
    double gamma_m_persistent;    // 2.4.3, ultimate limit state, persistent and transient
    double gamma_m_accidental;    // 2.4.3
    double gamma_m_earthquake;    // 2.4.3
    double gamma_m_service;       // 2.4.4, serviceability limit state
};

NAD_EC6_Param* NAD_EC6_Defaults(NAD_EC6_Param* record);
NAD_EC6_Param* NAD_EC6_Alternative_Defaults(NAD_EC6_Param* record);
void NAD_EC6_Set_Number(NAD_EC6_Param* record, int number);
int  NAD_EC6_Write(FILE* file, const NAD_EC6_Param* record);
int  NAD_EC6_Read(FILE* file, NAD_EC6_Param* record);
int  NAD_EC6_Equal(const NAD_EC6_Param* a, const NAD_EC6_Param* b);
void NAD_EC6_Copy(NAD_EC6_Param* destination, const NAD_EC6_Param* source);

#endif
