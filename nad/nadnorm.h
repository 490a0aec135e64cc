// nadnorm.h - the designations of the standards in titles and headings and
// the switches of their editions; the literature list at the end of the print
// list is nadlit.h. The version text of a program directory is Read_Version_File of
// ktools/version_file.h. Text results lie in static buffers, valid until the
// next call of the same operation.
#ifndef KX_NAD_NADNORM_H
#define KX_NAD_NADNORM_H

#include "ktools/version_file.h"

// Designation codes (and literature groups) of the Eurocodes.
enum {
    NORM_EN_1992_1_1 = 4,
    NORM_EN_1992_1_2 = 10,
    NORM_EN_1990     = 11,
    NORM_EN_1993_1_1 = 12,
    NORM_EN_1993_1_8 = 13,
    NORM_EN_1992_2   = 21,
    NORM_EN_1996_1_1 = 22,
    NORM_EN_1991     = 23,
    NORM_EN_1993_1_5 = 24,
    NORM_EN_1993_1_9 = 26,
    NORM_EN_1993_6   = 27,
    NORM_EN_1999_1_1 = 29,
    NORM_EN_1993_1_2 = 31,
    NORM_EN_1991_1_2 = 32,
    NORM_EN_1993_1_4 = 33,
};


// The long or (short non-zero) short designation of the code, with the edition
// when with_edition is non-zero; the empty text for codes without an entry.
const char* Norm_Designation(int code, int with_edition, int short_form);

// 1 (the initial value) selects the editions 7.01 of DIN 1045-1 and 3.03 of
// the DIN-Fachberichte, 0 the editions 8.08 and 3.09.
void Set_Norm_Old_Edition(int on);
int  Get_Norm_Old_Edition(void);
// Non-zero lists the prestandard ENV 1992-1-2 in place of EN 1992-1-2.
void Set_Norm_ENV_Fire(int on);
int  Get_Norm_ENV_Fire(void);

#endif
