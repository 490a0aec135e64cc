// nadtable.h - the frame that the annex value tables of every code share in
// the print list: the head table of the annex, the title table of a standard
// and the head of a value table, in the table format of the viewer; and the
// note every list that names the annex in force writes below its name.
#ifndef KX_NAD_NADTABLE_H
#define KX_NAD_NADTABLE_H

#include "ktools/koliwrt.h"

#include <cstdio>

// What the value tables of every code share: the title table of a standard
// (with ", NA <annex>" when with_annex is set) and the head of a value table
// ("Kapitel", "Wert", "Bedeutung").
void NAD_Print_Title_Table(FILE* file, int designation, int with_annex);
void NAD_Print_Value_Head(FILE* file);
// Before an entry of a value table that takes more than one row (a chapter's
// heading with its values, a label that goes on in the next row): the entry
// stands on one page, a page break comes before it, never inside it. One row
// writes nothing.
void NAD_Keep_Rows(FILE* file, int rows);
// The name of the annex in force as every table of the list prints it (a
// user's annex is named as typed: Oli_Typed_Text), so no table prints it raw.
Oli_Typed NAD_Printed_Name(void);
// The head table " Ausgewählte Bemessungsparameter des nationalen Anhangs".
void NAD_Print_Annex_Head(FILE* file);

// The note of an annex in force whose file lacks whole sections
// (NAD_Missing_Sections_Note): one line of the print list naming the annex
// and the sections whose recommended values apply, as standard error said;
// nothing when its file holds them all. The one note of every list that
// names the annex: the heading of a position's and the annex line of a
// connection's.
void NAD_Print_Missing_Sections_Note(FILE* print);
// The user's annex files the list could not take (NAD_Unlisted_Annexes_Note):
// one line of the print list under the annex's heading naming each file and
// why; nothing when every file is listed.
void NAD_Print_Unlisted_Annexes_Note(FILE* print);

#endif
