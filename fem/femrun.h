// femrun.h - the FEM road of a section: from the position's section object
// file (".XPR") to the two nets of the solver Tiverk, the solver run as a child
// process, and the conversion of its answer into the position's FEM result
// file (".res", beside the section object file).
// One run lives in a private directory made below TEMP (mode 0700): the net
// file "Profil.net", the reference file "Profil.ref" and the solver's scratch
// file, which Tiverk puts below its TEMP, the same directory. The directory is
// removed when the run ends, whatever its outcome. The result file of the
// section stays until the new one replaces it whole, also when a run fails;
// its first line marks the section file it belongs to (femmark.h), and its
// reader refuses results of another section. Lengths of the files are in cm.
// The face of the road for its callers: FEM_Run_Section_File is the road; it
// stands on the polygon writer (fempoly.h), the conversion (femconvert.h) and
// the floor they share (femrun_internal.h: the result codes, the settings,
// the section values, the other writers and the solver run).
#ifndef KX_FEM_FEMRUN_H
#define KX_FEM_FEMRUN_H

#include "fem/femconvert.h"
#include "fem/fempoly.h"
#include "fem/femrun_internal.h"

// The whole road for the section object file at path: 0, or a code of the
// table in femrun_internal.h (a failure also says what and why in one line on
// standard error).
int  FEM_Run_Section_File(const char* path);
// The road for the section object file the program has just written of a
// parametric section from the position's dimensions (Profile_Export_Line_Model):
// its VALUES block read as strictly, but not compared with the model, whose
// values it computed itself (a round bar's are the disc's, its net the 32-gon's).
int  FEM_Run_Own_Section_File(const char* path);
// The first step of the road for a section of plates or polygons (types 1
// and 2): the VALUES block of the open file read strictly and taken into the
// section values (femrun_internal.h). 0, or FEM_RUN_NO_VALUES when one of
// the five values is missing, doubled or out of range, or one the road takes
// is not that of the file's model (QImport_Check_Formed_Values: of a plate
// model the principal moments and angle, of a polygon model the centroid
// too); one line on standard error names the file, the line and the value.
int  FEM_Read_Section_Values(FILE* stream, const char* path);

#endif
