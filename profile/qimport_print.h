// qimport_print.h - print pages of imported sections in the print list: a
// thin-walled section drawn from its NODES and LINES with point and line
// tables, or through the section model from its NEWLINES with its values, and
// the value list of a thick-walled section. Only objects with the print mark
// are printed by QImport_Print_Sections.
#ifndef KX_PROFILE_QIMPORT_PRINT_H
#define KX_PROFILE_QIMPORT_PRINT_H

#include "profile/qimport.h"

#include <cstdio>

// Print flags.
enum {
    QIMPORT_PRINT_MODEL = 1,     // thin-walled through the section model (NEWLINES)
    QIMPORT_PRINT_SHEAR = 2,     // shear-centre and warping values
    QIMPORT_PRINT_NO_HEAD = 4,   // without the lines with the section's name
    QIMPORT_PRINT_MM = 8         // values in mm with one decimal, else cm with two
};

int  QImport_Print_Sections(FILE* print, int flags);
int  QImport_Print_All_Marked(FILE* print);
int  QImport_Print_Thin_Walled(FILE* print, const QImport_Object* object, int flags);
int  QImport_Print_Thin_Walled_Model(FILE* print, const QImport_Object* object, int flags);
int  QImport_Print_Values(FILE* print, const QImport_Object* object);
int  QImport_Print_Object(FILE* print, const QImport_Object* object, int flags);
int  QImport_Print_Object_Plain(FILE* print, const QImport_Object* object);

void            QImport_Clear_Print_Marks(void);
QImport_Object* QImport_Mark_for_Print(QImport_Object* object);
void            QImport_Set_Graphic_Factor(int factor);

// One axis arrow from (y0, z0) towards (y1, z1): a shaft of half the smallest
// distance from the start to the box edges, a filled head and the label.
// Coordinates and box are multiplied by scale; size is the drawing's s (mm per
// cm of paper).
void QImport_Print_Axis_Arrow(FILE* print, double y0, double z0, double y1, double z1,
                              const char* label, double y_lo, double y_hi, double z_lo, double z_hi,
                              double scale, double size);

#endif
