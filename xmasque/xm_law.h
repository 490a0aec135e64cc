// xm_law.h - stress-strain lines: records, built-in lines, the bilinear steel
// law and the preparation of one line's law into segments.
// Operations return 1 for success and 0 or null for failure; a null pointer
// argument always gives the failure result without effect.
#ifndef KX_XMASQUE_XM_LAW_H
#define KX_XMASQUE_XM_LAW_H

#include "xmasque/xm_types.h"

// ---- stress-strain lines ----------------------------------------------------

Spannungsdehnungslinie* XM_New_Stress_Strain_Line(int id, unsigned int type, const char* name,
                                                  const XM_Law_Parameters* params);
void                    XM_Free_Stress_Strain_Line(Spannungsdehnungslinie* line);
Spannungsdehnungslinie* XM_Duplicate_Stress_Strain_Line(const Spannungsdehnungslinie* line);
int  XM_Copy_Stress_Strain_Line(Spannungsdehnungslinie* target,
                                const Spannungsdehnungslinie* source);
int  XM_Set_Line_Parameters(Querschnitt* section, Spannungsdehnungslinie* line,
                            const XM_Law_Parameters* params);
int  XM_Set_Base_Line(Spannungsdehnungslinie* line, Spannungsdehnungslinie* base, double factor);
int  XM_Exchange_Group_Law(XM_Law_Parameters* out, Querschnittsgruppe* group,
                           const XM_Law_Parameters* params);
int  XM_Get_Group_Law(XM_Law_Parameters* out, const Querschnittsgruppe* group);
// 1 one-sided (upper = XM_NO_LIMIT), 2 two-sided (upper = |epsu|); 0 for a null argument.
int  XM_Line_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper);
// 1 when the line is two-sided: typ 2, or typ other than 1 and 2 with epsu >= 0.
int  XM_Line_Is_Two_Sided(const Spannungsdehnungslinie* line);
// The built-in concrete and reinforcing-steel lines; never change or free them.
const Spannungsdehnungslinie* XM_Find_Builtin_Line(const char* name);
const Spannungsdehnungslinie* XM_Get_Builtin_Line(int index);   // 0 .. 24, else null
int  XM_Steel_Law_Parameters(double E, double f, double epsu, double slope,
                             XM_Law_Parameters* out);

// ---- law segments -----------------------------------------------------------

// The empty segment: unused slots of a work area and masked segments hold it.
const XM_Law_Segment XM_SEGMENT_TEMPLATE = {0, 0, 0, 0, 0, 0, 1.0, 0, XM_SHAPE_NONE};

int XM_Prepare_Law(Spannungsdehnungslinie* line, const XM_Analysis_Options* options);

#endif
