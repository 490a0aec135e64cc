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

// 1 when the object's text reads soundly, 0 with the refusal set. The file
// name leads the refusal ("Querschnittsdatei ABCD0001_01.XPR: Zeile 7, Block
// NODES: ..."); a null name leaves it out. An object without text is sound
// (nothing to import); an empty text is not. The state of lib/fieldread is the
// check's afterwards.
int QImport_Check_Text(const QImport_Object* object, const char* file_name, const QImport_Check_Limits* limits);

// The reason of the last refusal, "" after a sound text or QImport_Clear_Refusal.
const char* QImport_Check_Refusal(void);
void QImport_Clear_Refusal(void);

#endif
