// nadtable.h - the frame that the annex value tables of every code share in
// the print list: the head table of the annex, the title table of a standard
// and the head of a value table, in the table format of the viewer.
#ifndef KX_NAD_NADTABLE_H
#define KX_NAD_NADTABLE_H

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
// The head table " Ausgewählte Bemessungsparameter des nationalen Anhangs".
void NAD_Print_Annex_Head(FILE* file);

#endif
