// xm_text.h - text form and readable dump of a Querschnitt and its items.
#ifndef KX_XMASQUE_XM_TEXT_H
#define KX_XMASQUE_XM_TEXT_H

#include <cstdio>

#include "xmasque/xm_types.h"

// ---- text form and dump -----------------------------------------------------
// A reader that returns 0 or null leaves its reason, naming the line, the item
// kind, the field and the token, in Field_Refusal (lib/fieldread.h);
// XM_Read_Querschnitt clears it first.

int XM_Read_Item_Key(FILE* stream, const XM_Item_Kind* kind, XM_Item_Header* out);
int XM_Write_Item_Key(FILE* stream, const void* item);
int XM_Dump_Item_Key(FILE* stream, const void* item);

Querschnittsknoten*     XM_Read_Node(FILE* stream, Querschnitt* section);
Querschnittskante*      XM_Read_Edge(FILE* stream, Querschnitt* section);
Spannungsdehnungslinie* XM_Read_Stress_Strain_Line(FILE* stream, Querschnitt* section);
Querschnittsgruppe*     XM_Read_Group(FILE* stream, Querschnitt* section);
Querschnitt*            XM_Read_Querschnitt(FILE* stream);

int XM_Write_Node(FILE* stream, const Querschnittsknoten* node);
int XM_Write_Edge(FILE* stream, const Querschnittskante* edge);
int XM_Write_Stress_Strain_Line(FILE* stream, const Spannungsdehnungslinie* line);
int XM_Write_Group(FILE* stream, const Querschnittsgruppe* group);
int XM_Write_Querschnitt(FILE* stream, const Querschnitt* section);

int XM_Dump_Node(FILE* stream, const Querschnittsknoten* node);
int XM_Dump_Edge(FILE* stream, const Querschnittskante* edge);
int XM_Dump_Stress_Strain_Line(FILE* stream, const Spannungsdehnungslinie* line);
int XM_Dump_Group(FILE* stream, const Querschnittsgruppe* group);
int XM_Dump_Querschnitt(FILE* stream, const Querschnitt* section);

#endif
