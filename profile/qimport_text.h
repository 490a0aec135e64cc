// qimport_text.h - reading the section object text of an imported section.
// The text is a sequence of lines ended by line feeds; a block is a keyword
// line followed by its records. A keyword counts only directly after a line
// feed, so every writer begins the text with an empty line. There is one read
// cursor for the whole module: a block is read to its end before another
// block is searched. Every scan stays inside the object's text length, and a
// record is parsed from a bounded copy of its own line, never across lines.
#ifndef KX_PROFILE_QIMPORT_TEXT_H
#define KX_PROFILE_QIMPORT_TEXT_H

#include "profile/qimport_object.h"

#include <vector>

enum { QIMPORT_LINE_SIZE = 256 };   // bytes of a record copy; longer lines are cut there

// 1 when a line beginning with the keyword exists: the cursor goes to the line
// after it (none when it is the last) and, when count is given, "%d" from the
// rest of the keyword line goes there (it keeps its value when none follows).
int QImport_Find_Block(const QImport_Object* object, const char* keyword, int* count);
// The line under the cursor (not terminated: it runs to the next line feed)
// and the cursor on the following one; null at the end.
const char* QImport_Next_Line(void);
// The next line copied into buffer (cut to size - 1 bytes); 0 at the end.
int QImport_Next_Record(char* buffer, int size);
// A key of the VALUES block: the first line after the VALUES keyword line whose
// first four characters are the key's (a shorter key is matched with its
// terminator); 1 when the real behind them was read.
int QImport_Find_Value(const QImport_Object* object, const char* key, double* value);
// Drops the cursor when it lies in the object's text (its text changes or goes).
void QImport_Forget_Cursor(const QImport_Object* object);

// The records of the NODES block (number, y, z) and of the LINES block
// (number, node numbers a and b, thickness): 1 with as many records as the
// keyword line counts (none for a count below 1), 0 when the block is missing
// or one of its records is broken.
struct QImport_Plain_Line {
    int    number, a, b;
    double t;
};
int QImport_Read_Nodes(const QImport_Object* object, std::vector<QImport_Node_Entry>* nodes);
int QImport_Read_Lines(const QImport_Object* object, std::vector<QImport_Plain_Line>* lines);
// The index of the first node of the number, or -1.
int QImport_Node_Position(const std::vector<QImport_Node_Entry>& nodes, int number);
// One record of the NEWLINES block: number, nodes a and b, two ints not used,
// t_a, t_b, sagitta, kind, the fillet radii r_al, r_ar, r_el, r_er, an int not
// used, rot_a and rot_b. 1 with the line, 0 for the record that closes the
// block (a negative number), -1 for a broken record.
int QImport_Parse_Newline(const char* record, QImport_Line_Record* line);

// The FEMVALUES line: the level and the values present decide which of the
// values 1 to 10 are valid: the flags 4 (value 1), 8 (value 2) and 32 (values
// 5 to 10), as the record file and the engine's header word have them.
struct QImport_FEM_Values {
    int    flags;
    double value[QIMPORT_VALUE_MAX];   // value 1 at [0]; invalid values 0
};
// 1 with the values when the object has a FEMVALUES block, else 0 (all zero).
int QImport_Read_FEM_Values(const QImport_Object* object, QImport_FEM_Values* out);

#endif
