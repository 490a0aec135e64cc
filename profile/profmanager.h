// profmanager.h - the interface to the profile manager of the environment.
// The new manager Hadrun (which also keeps the profile database) or the old
// manager PROFILE is started for a choice with the argument "TRANSFER" and
// answers with the chosen name in the first line of %TEMP%/PROFIL. The module
// also tells whether the modeller Brixtel of KX-SEKTA is installed.
// Programs live in the EXEC directory under their names without extension.
// The manager's window is that of the manager process this module started:
// it is open while that process runs.
#ifndef KX_PROFILE_PROFMANAGER_H
#define KX_PROFILE_PROFMANAGER_H

#include <ctime>

enum { PROFILE_ANSWER_SIZE = 101 };   // 100 characters and the terminator

// Switches the interface on; also puts the thin-walled engine in outline mode.
void Enable_Profile_Manager(void);
// 0 while not enabled; else whether %EXEC%/Hadrun can be run (tested once).
int  Profile_Manager_Available(void);
// Whether the modeller Brixtel of KX-SEKTA can be run (tested once; the one
// rule of Sekta_Directory_File).
int  Sekta_Modeller_Available(void);
// The default name handed to the new manager (blanks stored as '~'); null clears.
void Set_Profile_Manager_Default(const char* name);
// The filter handed to the new manager; null clears.
void Set_Profile_Manager_Filter(const char* filter);
// transfer 0: starts the old manager for browsing and returns null. Otherwise
// starts the installed manager for a choice, waits for it and returns the
// chosen name (a static buffer) or null.
const char* Start_Profile_Manager(int transfer);

// Reads the manager's answer file: the first line without its line end and
// without blanks around it, into answer (PROFILE_ANSWER_SIZE bytes). Only a file
// last written at or after not_before counts. 1 with the name, else 0. The file
// is removed whenever it exists.
int  Read_Profile_Manager_Answer(const char* path, time_t not_before, char* answer);

// Forgets the cached availability tests, default, filter and the manager
// process (tests; the program asks once per run).
void Profile_Manager_Reset(void);

#endif
