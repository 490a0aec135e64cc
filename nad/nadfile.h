// nadfile.h - the NAD file: one text file per national annex ("NAD/Version 1",
// the header " id «name» number", then the sections "#EC0", "#EC2", "#EC3",
// "#EC5", "#EC6", "#EC9"), its writer and reader, the loading of an annex into
// a NAD_Set, the key scanner of the record readers, and the one-time migration
// of the user's older annex file NADs-EC2.DEF into numbered NAD files.
#ifndef KX_NAD_NADFILE_H
#define KX_NAD_NADFILE_H

#include "nad/nadset.h"

#include <cstdio>

int NAD_Write_File(FILE* file, const NAD_Set* set);   // result of the last write
int NAD_Read_File(FILE* file, NAD_Set* set);          // 1, or 0 when not an annex file
// Loads the built-in annex file of the name (n = 0) or the user's n.NAD into the
// set, completing it with the EC1 tables and the header number. 1 loaded, 0 not;
// NAD_Last_Load_Error then tells why.
int NAD_Load(int n, const char* name, NAD_Set* set);
const char* NAD_Last_Load_Error(void);
// Writes the set to the user's n.NAD, or with a null set deletes that file.
// 1 done, 0 not.
int NAD_Write_User_File(int n, const NAD_Set* set);
// Scans forward for a line that begins with key: 1 found (the file stands after
// that line, and the number right after the key goes to *value when it
// converts); 2 a line beginning with stop came first, 0 end of file; in both
// cases the file is back where the scan began.
int NAD_Seek_Key(FILE* file, const char* key, const char* stop, int* value);
void Safeguard_Proper_Version(void);

#endif
