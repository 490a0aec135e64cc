// nadlegacy.h - the annexes of older positions. Before annexes were NAD files,
// the user's annexes stood as "#NAD" blocks in the single file NADs-EC2.DEF in
// DRAM, and a position file could carry a whole annex after the keyword
// "ACTIV_NAD_EC2". The legacy list is built from the old file once per run;
// the annex embedded in a position is matched against it, and the name of the
// matching entry is what the position reader activates.
#ifndef KX_NAD_NADLEGACY_H
#define KX_NAD_NADLEGACY_H

#include "nad/nadec0.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"

#include <cstdio>

enum { NAD_LEGACY_NAME_SIZE = 32 };
enum { NAD_LEGACY_BUILTIN = 0, NAD_LEGACY_FROM_FILE = 1, NAD_LEGACY_EMBEDDED = 2 };
enum { NAD_LEGACY_EMBEDDED_ID = 17 };

// The load factors of an old block: the building partial factors and the first
// three columns (psi_0, psi_1, psi_2) of the building combination factors.
struct NAD_Legacy_Load_Factors {
    double gamma[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2];
    double psi[NAD_EC0_BUILDING_ROWS][3];
};

struct Legacy_NAD_Entry {
    int   id;     // 19 built-in, the block's id, 17 embedded
    int   kind;   // NAD_LEGACY_BUILTIN, _FROM_FILE or _EMBEDDED
    char  name[NAD_LEGACY_NAME_SIZE];
    NAD_EC2_Param ec2;
    NAD_EC3_Param ec3;
    NAD_EC5_Param ec5;
    NAD_Legacy_Load_Factors load_factors;
    Legacy_NAD_Entry* previous;
    Legacy_NAD_Entry* next;
};

int               NAD_Read_Legacy_Position(FILE* file);
const char*       NAD_Legacy_Name(void);
void              NAD_Legacy_Load_List(void);
Legacy_NAD_Entry* NAD_Legacy_New_Entry(void);
int               NAD_Legacy_Read_Embedded(FILE* file);
void              NAD_Legacy_Read_Load_Factors(FILE* file, NAD_Legacy_Load_Factors* factors);

// The list as built: its first entry and its length; and freeing it (the next
// use builds it again).
const Legacy_NAD_Entry* NAD_Legacy_List(int* count);
void                    NAD_Legacy_Free_List(void);

#endif
