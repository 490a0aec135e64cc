// femrun_internal.h - the floor of the FEM road that its other modules stand
// on: the result codes, the run directory with its files, the net density and
// debug settings, the section values that the writers set and the conversion
// reads, the solver run, and the writers of line models and catalogue
// profiles (which set the section values themselves). The polygon writer
// (fempoly.h) and the conversion (femconvert.h) stand on it; the road
// (femrun.h) on all three. Callers use femrun.h.
#ifndef KX_FEM_FEMRUN_INTERNAL_H
#define KX_FEM_FEMRUN_INTERNAL_H

#include <cstdio>
#include <string>

#include "profile/profreport.h"

// Result codes of FEM_Run_Section_File and of the steps of the road.
enum {
    FEM_RUN_OK = 0,
    FEM_RUN_NO_FILE = 1,            // the section object file cannot be opened
    FEM_RUN_NO_OBJECT = 2,          // no "OBJECT", no integer after it, or a type outside 1..3
    FEM_RUN_NO_DIRECTORY = 3,       // TEMP unset, or no private run directory below it
    FEM_RUN_NO_VALUES = 4,          // type 1 or 2 without the five section values of VALUES, or one out of range
    FEM_LINE_NO_COUNTS = 10,        // line model: LINES <= 0 or NODES <= 1
    FEM_LINE_NO_MODEL = 11,
    FEM_LINE_UNKNOWN_NODE = 13,     // a line names a node the NODES block lacks
    FEM_LINE_NO_CONTOUR = 14,
    FEM_NO_MESH = 15,               // the mesh generator wrote no whole net (it said why); Tiverk not started
    FEM_POLY_NO_BLOCK = 20,         // no "NEWPOLYS"
    FEM_POLY_NO_NET_FILE = 21,
    FEM_POLY_NO_MESH = 22,
    FEM_POLY_LOOSE_HOLE = 23,       // a hole lies in no outer polygon (or touches its corner)
    FEM_POLY_BAD_RECORD = 24,       // a negative point count, points missing or a corner out of range
    FEM_PROF_NO_NAME = 30,          // no "PROFILNAME"
    FEM_PROF_UNKNOWN = 31,          // the name is not in the profile database
    FEM_PROF_NO_MODEL = 32,
    FEM_PROF_NO_CONTOUR = 33,
    FEM_PROF_DAMAGED = 34,          // the catalogue section's record is missing or damaged (it said why)
    FEM_CONV_NO_REFERENCE = 40,     // the reference file cannot be read
    FEM_CONV_NO_RESULT_FILE = 41,   // the result file cannot be written
    FEM_CONV_NO_RESULTS = 42,       // no "RESULTS 16" block, or a node line short of 3 + 16 numbers
    FEM_SOLVER_MISSING = 50,        // EXEC unset, or no program "tiverk" to run in it
    FEM_SOLVER_FAILED = 51,         // Tiverk did not end with exit code 1 (1 = it ran)
    FEM_SOLVER_NOT_RUN = 52,        // Tiverk could not be started (its file no program the system runs)
    FEM_SOLVER_DISK_FAULT = 53,     // Tiverk's disk took no scratch or reference file (its code 5: full, I/O error)
    FEM_SOLVER_KILLED = 54          // Tiverk ended by a signal sent from outside (a kill, the OOM killer)
};

// 1 when the road's code is a fault of the environment, not of the section:
// a file or folder of the road that cannot be written or read (a full disk,
// a folder at the result file's name, no run directory), no net written, the
// solver missing, not run, or ended by a signal sent from outside (not a
// crash of its own). Such a failure says nothing of the section.
int FEM_Environment_Fault(int code);

// The centroid and principal axes of the section (cm, cm⁴, radians), from the
// VALUES block or the profile database; valid only when flag is 1.
struct FEM_Section_Values {
    double y_S, z_S;
    double I_1, I_2;
    double cos_alpha, sin_alpha;
    int    flag;
};

// The net density factor of the next runs, clamped to [0, 9]; 0 lets the road
// choose it.
void FEM_Set_Net_Density(double factor);
double FEM_Get_Net_Density(void);
// Debug mode of the main net's mesh generator (it draws every area's net):
// an explicit setting, off unless set.
void FEM_Set_Debug_Mode(int on);
int  FEM_Get_Debug_Mode(void);

// The writers of line models and catalogue profiles: the open section object
// file in, both nets meshed in the run directory and the solver run; 0 or
// their code.
int  FEM_Write_Line_Net(FILE* stream);
int  FEM_Write_Profile_Net(FILE* stream);

// The VALUES block of the section object file into the section values: 1
// when each of .EY_, .EZ_, .I11, .I22 and .ALF was read once (flag 1), else
// 0 (flag 0; the road has refused such a file before: FEM_Run_Section_File).
int  FEM_Read_Values_Block(FILE* stream);
const FEM_Section_Values* FEM_Get_Section_Values(void);

// The name of the FEM result file of a section object file: the extension of
// the file name replaced by "res" (".res" appended when it has none). 1, or 0
// when it does not fit size.
int  FEM_Result_File_Name(const char* section_path, char* out, int size);

// The net density of a writer: polygons and profiles (line_model 0) take the
// stored factor above 0.01, else 2; line models the stored factor, else
// 10 - 0.02·S from the slenderness sum S; both clamped to [2, 6].
double FEM_Net_Density_Factor(int line_model, double slenderness);
// Runs Tiverk on the net file of the run directory: 0, 50 to 54.
int  FEM_Start_Solver(void);

// The run directory below TEMP, private to this run (mkdtemp: mode 0700): 1
// made, 0 when TEMP is unset or the directory cannot be made (said on
// standard error). FEM_Remove_Run_Directory removes it with its files.
int  FEM_Make_Run_Directory(void);
void FEM_Remove_Run_Directory(void);
// The run directory's name carries the pid of its process
// ("TEMP/kx-fem.<pid>.XXXXXX"). Removes the run directories below TEMP of the
// process pid (pid > 0: a child that has ended) or, with pid 0, of every
// process that no longer exists (left by a killed run), with their files;
// only directories of this user. Answers the count removed.
int  FEM_Remove_Left_Run_Directories(long pid);
// The net file and the reference file of the run, in its private directory.
std::string FEM_Run_File(const char* name);
// The source of the road's lines on standard error (Profile_Report): the
// program's name and the road, "kx-ec3k5: FEM-Berechnung", as every line of
// the program begins with its name.
const char* FEM_Report_Source(void);

#endif
