// lcverify.h - the verification of one load combination of the position: the
// elastic check by the position's elastic method, the plastic check by its
// plastic method and the c/t classification, filling the combination's
// result and writing its section of the print list. The parts that the
// stress-plane and given-values checks share with it are in lcparts.h.
#ifndef KX_APP_LCVERIFY_H
#define KX_APP_LCVERIFY_H

#include "app/lcparts.h"

#include <cstdio>

struct Position_Record;

// 0 when all checks ran; 1 when a utilisation could not be computed or a
// check failed; 2 when a check was not carried out. results_mode: 0 minimal,
// 1 standard, 2 and more detailed.
int Verify_Load_Combination(Position_Record* position, int index, FILE* print, int results_mode);

// 1 when something of this run reads the node stress files ("e.res", "p.res")
// of a combination checked with this print list (null: silent) and results
// mode, so that the check is to write them: the contour plots and point
// tables of its section of the list (a list in a mode above the minimal), and
// in the window the FEM view page, which reads those of every combination
// after any run. The batch run removes them at its end, so a silent check of
// the batch run (the first pass of the summary modes) or one without node
// output (minimal mode) writes none.
int Node_Stress_Files_Read(const FILE* print, int results_mode);

// The FE road's failure when the environment caused it (a full disk, a
// folder at a file's name, the solver missing or not run), as its step said;
// "" when none since the last Forget. Such a run has no verdict to give: its
// outputs do not replace the previous ones.
const char* FE_Environment_Fault(void);
void        Forget_FE_Environment_Fault(void);

// The heading level of the print list that the run and the combination
// sections share: a section's heading is written at the current level, which
// is raised for its content and lowered at its end.
int  Get_Verify_Heading_Level(void);
void Set_Verify_Heading_Level(int level);

#endif
