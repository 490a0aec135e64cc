// comppath.h - the component path and the files of the design position.
// The environment names the position on the command line by a path without
// extension; every file of the position is that path with a suffix ("_01.VAV",
// ".XPR", formed by the callers). Paths may be as long as the system allows
// (PATH_MAX bytes with the terminator); a longer component path is refused, and
// until a valid one is set every file operation fails as on an overflow.
// Temporary files live in the process's private directory below TEMP.
#ifndef KX_LIB_COMPPATH_H
#define KX_LIB_COMPPATH_H

#include <climits>
#include <cstdio>

// Bytes of a path buffer, terminator included.
enum { COMP_PATH_SIZE = PATH_MAX };
// Bytes the callers of Make_Temp_File_Name provide: names that do not fit are refused.
enum { COMP_TEMP_NAME_SIZE = 261 };

const char* Set_Component_Path(const char* path);   // never null
const char* Get_Component_Path(void);
const char* Get_Component_Dir(void);

char*       Make_Component_File_Name(char* destination, const char* suffix, int size);
const char* Component_File_Path(const char* suffix);   // static buffer, or null
FILE*       Open_Component_File(const char* suffix, const char* mode);
bool        Component_File_Exists(const char* suffix);
bool        Remove_Component_File(const char* suffix);   // false when removed
bool        Copy_Component_File(const char* source_suffix, const char* target_suffix, int flag);
bool        Rename_Component_File(const char* old_suffix, const char* new_suffix);
int         Remove_Component_Files(const char* pattern_suffix);   // removed, or -1

char* Make_Temp_File_Name(char* destination);   // COMP_TEMP_NAME_SIZE bytes
FILE* Open_Temp_File(const char* mode);
bool  Close_Temp_File(FILE* stream);

#endif
