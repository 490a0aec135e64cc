// nadfile.h - the NAD file: one text file per national annex ("NAD/Version 1",
// the header " id «name» number", then the sections "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6", "#EC9"), the set of values it holds (NAD_Set) with its
// built-in defaults, its writer and reader, the loading of an annex into a
// NAD_Set, and the one-time migration of the user's older annex file
// NADs-EC2.DEF into numbered NAD files.
#ifndef KX_NAD_NADFILE_H
#define KX_NAD_NADFILE_H

#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include <cstdio>

enum { NAD_NAME_SIZE = 28 };        // the set's name field: 27 characters
enum { NAD_ID_STANDARD = 19, NAD_ID_GERMANY = 18 };

#define NAD_NAME_STANDARD "EC-Standardparameter"
#define NAD_NAME_GERMANY  "Deutschland"
#define NAD_NAME_LOCAL    "lokale Definitionen"

struct NAD_Set {
    int            id;        // flag index: 19 standard, 18 Germany, else the file's id
    int            is_user;   // 1 when loaded from the user's annex directory
    int            number;    // rule variant: 0 recommended, non-zero national rules
    char           name[NAD_NAME_SIZE];   // the name of the file header
    NAD_EC0_Param  ec0;
    NAD_EC1_Tables ec1;
    NAD_EC2_Param  ec2;
    NAD_EC3_Param  ec3;
    NAD_EC5_Param  ec5;
    NAD_EC6_Param  ec6;
    NAD_EC9_Param  ec9;
};

// Step R of the activation on any set: the built-in defaults of every record
// (the EC1 tables take the recommended values over their present structure).
void NAD_Set_Defaults(NAD_Set* set);

int NAD_Write_File(FILE* file, const NAD_Set* set);   // result of the last write
// 1 read; 0 when the file is no annex file or a field of it is refused (a
// token missing, surplus, not a number, an integer field given a real, a
// version newer than this program's, a partial factor of a resistance below
// 1.0): NAD_Read_Refusal then names the line, block, field and token. The
// file is read whole by the rule of every user's text file (Text_Copy_In_850):
// one saved in UTF-8, with or without a byte-order mark, is taken in code
// page 850; it stays open for its caller.
// The sections may stand in any order, each key once, alone on its line and
// one of the six: an unknown key ("#ECX", "#EC" of a cut "#EC3"), a doubled
// one, or a file that ends inside or right after a key is refused. A section
// the file lacks altogether (an annex written before its code existed) keeps
// its record as it was (the recommended values of the reset):
// NAD_Missing_Sections names it after a read that returned 1, as it names an
// empty #EC3 ("#EC3") and one without its EC3-8 part ("#EC3 (Teil EC3-8)").
int NAD_Read_File(FILE* file, NAD_Set* set);
const char* NAD_Read_Refusal(void);
// The keys of the sections the file last read lacks, "#EC6, #EC9" or
// "#EC3 (Teil EC3-8)"; "" when it holds them all.
const char* NAD_Missing_Sections(void);
// Loads the built-in annex file of the name (n = 0) or the user's n.NAD into the
// set, completing it with the EC1 tables and the header number. 1 loaded, 0 not;
// NAD_Last_Load_Error then tells why.
int NAD_Load(int n, const char* name, NAD_Set* set);
const char* NAD_Last_Load_Error(void);
// Writes the set to the user's n.NAD, or with a null set deletes that file.
// 1 done, 0 not.
int NAD_Write_User_File(int n, const NAD_Set* set);
void Safeguard_Proper_Version(void);
// Back to the state of program start: the migration tells its trouble to the
// user once again (NAD_Release_All calls it).
void NAD_File_Release(void);

// Fills the record with the EN 1992 values of the built-in annex "Deutschland",
// loaded once a run (the recommended values when it cannot be read).
NAD_EC2_Param* NAD_EC2_German_Values(NAD_EC2_Param* record);

#endif
