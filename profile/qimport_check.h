// qimport_check.h - the strict reading of a section object text before any
// reader of the profile takes values from it. Every block the import, the
// record-file writer and the print pages read is read field by field with
// lib/fieldread: counts are whole numbers within the limits and match the
// records that follow, a record holds its fields and nothing after them on its
// line, every number is decimal, finite and within its range, and a line
// joins nodes of the node list. A refusal names the file, the line, the block,
// the field and the token, in one German line.
#ifndef KX_PROFILE_QIMPORT_CHECK_H
#define KX_PROFILE_QIMPORT_CHECK_H

#include "profile/qimport_object.h"

// The limits of the counts: nodes and lines of a thin-walled section, points
// of all polygons of a thick-walled one.
struct QImport_Check_Limits {
    int lines;
    int polygon_points;
};

// The keys of the VALUES block every section of nodes and plates or of
// polygons holds for the import: area, centroid, principal axes, torsion
// and warping constants, shear centre and extents (.U__, the perimeter, is
// printed only when given). The FE road takes the centroid and principal
// axes. Null-terminated.
extern const char* const QIMPORT_IMPORT_KEYS[];
extern const char* const QIMPORT_FEM_KEYS[];

// 1 when the object's text reads soundly, 0 with the refusal set. A section
// of nodes and plates or of polygons holds every key of required in its
// VALUES block, the keys its reader takes (the import's by default). The file
// name leads the refusal ("Querschnittsdatei ABCD0001_01.XPR: Zeile 7, Block
// NODES: ..."); a null name leaves it out. An object without text is sound
// (nothing to import); an empty text is not. The state of lib/fieldread is the
// check's afterwards.
int QImport_Check_Text(const QImport_Object* object, const char* file_name, const QImport_Check_Limits* limits,
                       const char* const* required = QIMPORT_IMPORT_KEYS);

// The VALUES block of a section object text (size bytes) read strictly as
// QImport_Check_Text reads it: 1 when it holds each key of required once,
// every value finite and in range; 0 with the refusal set, naming the line.
// Without a VALUES block the text is sound only when nothing is required.
int QImport_Check_Values(const char* text, long size, const char* file_name, const char* const* required);

// The reason of the last refusal, "" after a sound text or QImport_Clear_Refusal.
const char* QImport_Check_Refusal(void);
// Sets the refusal of a text whose fields read soundly but whose values do
// not describe its section (QImport_Check_Formed_Values), led by the file
// name as every refusal is (null leaves it out).
void QImport_Set_Refusal(const char* file_name, const char* why);
void QImport_Clear_Refusal(void);

#endif
