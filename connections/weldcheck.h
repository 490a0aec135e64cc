// Verification of a weld joint after EN 1993-1-8 4.5 with its print-list
// protocol: fillet, slot, butt and plug welds by the simplified method
// (resultant force against F_w,Rd) or the directional method (conditions 1 and
// 2 on the stresses in the throat), welding with packing plates (4.11), and
// full-penetration butt welds rated at the weaker part joined (4.7.1).
#ifndef KX_CONNECTIONS_WELDCHECK_H
#define KX_CONNECTIONS_WELDCHECK_H

#include <cstdio>

#include "connections/weldrec.h"

// U = action/resistance; 1 < U < 1.001 counts as 1. The line (format with
// E, sign, R, index, U, sign) is written when file is given; U_max collects U.
double Weld_Utilisation_Line(Weld_Joint* joint, FILE* file, const char* format, double action,
                             double resistance, double scale, const char* index);
int Weld_Check_Fillet(Weld_Joint* joint, FILE* file, int level, const char* index);
int Weld_Check_Butt(Weld_Joint* joint, FILE* file, int level, const char* index);
// 0 when the joint could be verified (status and U_max tell whether it holds),
// 1 when the input or a check failed.
int Print_Weld_Joint_Verification(Weld_Joint* joint, FILE* file, int level, int message,
                                  const char* index);

#endif
