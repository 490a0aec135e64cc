// beamcut.h - internal forces imported from the selection tool.
// The tool lets the user choose sets of internal forces at cuts of a
// component; its answer file is read into one array of sets that lives until
// the next import or Clear_BeamCut_Results. The multi-cut import also keeps
// the exchange object of each cut (at most BEAMCUT_MAX_CUTS).
#ifndef KX_LIB_BEAMCUT_H
#define KX_LIB_BEAMCUT_H

#include "lib/qubexport.h"
#include "lib/toollaunch.h"

#include <cstdio>

enum {
    BEAMCUT_MAX_CUTS = 10,        // exchange objects kept by the multi-cut import
    BEAMCUT_MAX_SETS = 100000,    // sets an answer may hold
    BEAMCUT_MAX_VALUES = 1000     // values per set
};

struct BeamCut_Set {
    int    number;
    double  value;
    double* values;   // m values
    char*  text1;
    char*  text2;
    char*  info[5];  // info[0] is the check point
};

int Import_BeamCut_Results(Component_Selection* component, int a, int b, int c, int d);
int Import_BeamCut_Results_Ask(int a, int b, int c, int d);
int Import_BeamCutMultiResults0(Component_Selection* component, int a, int b, int c, int d, int count,
                                const char* const* texts);
int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int count, const char* const* texts);

int         Get_BeamCut_Values(int index, double* values);
int         Get_BeamCut_Number(int index);
double      Get_BeamCut_Value(int index);
const char* Get_BeamCut_Text1(int index);
const char* Get_BeamCut_Text2(int index);
const char* Get_BeamCut_Checkpoint(int index);
const char* Get_BeamCut_Info2(int index);
const char* Get_BeamCut_Info3(int index);
const char* Get_BeamCut_Info4(int index);
const char* Get_BeamCut_Info5(int index);
int         Get_BeamCut_Value_Count(void);   // m of the valid import, else 0
const QUBExport_Object* Get_MultiCut_Object(int cut);
int         Get_MultiCut_Set_Count(int cut);
const char* Get_Selected_Exchange_Base(void);
void        Free_BeamCut_Sets(void);
void        Clear_BeamCut_Results(void);

// The readers of the answer file behind the imports: the sets of one cut,
// or of count cuts with their exchange objects. The number of sets when the
// answer is valid, else 0 with one line on standard error saying why (source
// names the file in it).
int Read_BeamCut_File(FILE* stream, const char* source);
int Read_BeamCut_Multi_File(FILE* stream, const char* source, int count);

#endif
