// femrun_internal.h - what the modules of the FEM road share behind femrun.h:
// the files of the run directory, the debug setting and the section values
// that the writers set and the conversion reads.
#ifndef KX_FEM_FEMRUN_INTERNAL_H
#define KX_FEM_FEMRUN_INTERNAL_H

#include <string>

#include "fem/femrun.h"
#include "profile/profreport.h"

// The net file and the reference file of the run, in its private directory.
std::string FEM_Run_File(const char* name);
int  FEM_Get_Debug_Mode(void);
// The source of the road's lines on standard error (Profile_Report).
constexpr const char* FEM_REPORT_SOURCE = "FEM-Berechnung";

#endif
