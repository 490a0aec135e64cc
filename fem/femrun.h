// femrun.h - the FEM road of a section: from the position's section object
// file (".XPR") to the two nets of the solver Tiverk, the solver run as a child
// process, and the conversion of its answer into the position's FEM result
// file (".res", beside the section object file).
// One run lives in a private directory made below TEMP (mode 0700): the net
// file "Profil.net", the reference file "Profil.ref" and the solver's scratch
// file, which Tiverk puts below its TEMP, the same directory. The directory is
// removed when the run ends, whatever its outcome. The result file of the
// section is removed before the run, so a failed run never leaves the results
// of an earlier section to be read. Lengths of the files are in cm.
#ifndef KX_FEM_FEMRUN_H
#define KX_FEM_FEMRUN_H

#include <cstdio>

// Result codes of FEM_Run_Section_File.
enum {
    FEM_RUN_OK = 0,
    FEM_RUN_NO_FILE = 1,            // the section object file cannot be opened
    FEM_RUN_NO_OBJECT = 2,          // no "OBJECT", no integer after it, or a type outside 1..3
    FEM_RUN_NO_DIRECTORY = 3,       // TEMP unset, or no private run directory below it
    FEM_LINE_NO_COUNTS = 10,        // line model: LINES <= 0 or NODES <= 1
    FEM_LINE_NO_MODEL = 11,
    FEM_LINE_UNKNOWN_NODE = 13,     // a line names a node the NODES block lacks
    FEM_LINE_NO_CONTOUR = 14,
    FEM_POLY_NO_BLOCK = 20,         // no "NEWPOLYS"
    FEM_POLY_NO_NET_FILE = 21,
    FEM_POLY_NO_MESH = 22,
    FEM_POLY_LOOSE_HOLE = 23,       // a hole lies in no outer polygon (or touches its corner)
    FEM_POLY_BAD_RECORD = 24,       // a negative point count, points missing or a corner out of range
    FEM_PROF_NO_NAME = 30,          // no "PROFILNAME"
    FEM_PROF_UNKNOWN = 31,          // the name is not in the profile database
    FEM_PROF_NO_MODEL = 32,
    FEM_PROF_NO_CONTOUR = 33,
    FEM_CONV_NO_REFERENCE = 40,     // the reference file cannot be read
    FEM_CONV_NO_RESULT_FILE = 41,   // the result file cannot be written
    FEM_CONV_NO_RESULTS = 42,       // no "RESULTS 16" block, or a node line short of 3 + 16 numbers
    FEM_SOLVER_MISSING = 50,        // EXEC unset, or no program "tiverk" to run in it
    FEM_SOLVER_FAILED = 51          // Tiverk did not end with exit code 1 (1 = it ran)
};

// The centroid and principal axes of the section (cm, cm⁴, radians), from the
// VALUES block or the profile database; valid only when flag is 1.
struct FEM_Section_Values {
    double y_S, z_S;
    double I_1, I_2;
    double cos_alpha, sin_alpha;
    int    flag;
};

// One circular side of a polygon, from point a to its ring successor b, with
// the relative arc height r = h/c and its discretisation (n points, ends
// included; y and z owned).
struct FEM_Arc {
    int     side;            // 1 when the sagitta h is positive
    int     n;
    double  a[2], b[2];
    double  mid[2], normal[2];
    double  c, h;
    double  centre[2];
    double  radius, phi;     // phi in radians
    double  relative;        // h/c as read
    double  phi_degrees;
    double* y;
    double* z;
};

// The net density factor of the next runs, clamped to [0, 9]; 0 lets the road
// choose it.
void FEM_Set_Net_Density(double factor);
double FEM_Get_Net_Density(void);
// Debug mode of the main net's mesh generator (it draws every area's net):
// an explicit setting, off unless set.
void FEM_Set_Debug_Mode(int on);

// The whole road for the section object file at path: 0, or a code of the
// table above (a failure also says what and why in one line on standard error).
int  FEM_Run_Section_File(const char* path);

// The writers of the three object types: the open section object file in,
// both nets meshed in the run directory and the solver run; 0 or their code.
int  FEM_Write_Line_Net(FILE* stream);
int  FEM_Write_Polygon_Net(FILE* stream);
int  FEM_Write_Profile_Net(FILE* stream);

// The VALUES block of the section object file into the section values.
void FEM_Read_Values_Block(FILE* stream);
const FEM_Section_Values* FEM_Get_Section_Values(void);

// The reference file of the run, as Tiverk rewrote it, into the position's
// FEM result file of the section path: 0, 40, 41 or 42.
int  FEM_Convert_Solver_Results(const char* section_path);
// The same from a named reference file to a named result file (written whole
// or not at all).
int  FEM_Convert_Reference(const char* reference_path, const char* result_path);

// The name of the FEM result file of a section object file: the extension of
// the file name replaced by "res" (".res" appended when it has none). 1, or 0
// when it does not fit size.
int  FEM_Result_File_Name(const char* section_path, char* out, int size);

// The arc of the side from a to b with relative height r (non-zero): fills arc
// and its points (released by FEM_Free_Arc). 0 when the chord has no length.
int  FEM_Arc_Points(FEM_Arc* arc, double y_a, double z_a, double y_b, double z_b, double r);
void FEM_Free_Arc(FEM_Arc* arc);

// The net density of a writer: polygons and profiles (line_model 0) take the
// stored factor above 0.01, else 2; line models the stored factor, else
// 10 - 0.02·S from the slenderness sum S; both clamped to [2, 6].
double FEM_Net_Density_Factor(int line_model, double slenderness);
// Runs Tiverk on the net file of the run directory: 0, 50 or 51.
int  FEM_Start_Solver(void);

#endif
