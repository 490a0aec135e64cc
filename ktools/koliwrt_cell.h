// koliwrt_cell.h - cells of the print-list tables and the footnote registry.
// A cell is the text of one column in one row, starting with its blank
// separator, so that the cells of a row are written one after the other:
// numbers right-aligned in the cell width, texts left-aligned, sentinel values
// as their texts. A registered footnote's mark follows the cells that name its
// id; the marks used are printed under the next table.
#ifndef KX_KTOOLS_KOLIWRT_CELL_H
#define KX_KTOOLS_KOLIWRT_CELL_H

#include <cstdio>

#include "ktools/koliwrt_column.h"

// Bytes of a cell text, terminator included; longer cells are cut.
#define OLI_TABLE_CELL_SIZE 1000

// The cell text into out (OLI_TABLE_CELL_SIZE bytes); returns out. data: a
// number column's doubles, a TXT column's texts of max(column width,
// decimals) bytes each, one character per row (CHAR) or bar-group records
// (GEW). A footnote id pointer adds the footnote's mark.
const char* Oli_Format_Table_Cell(const char* type, const void* data, int row, int width,
                                  int column_width, int decimals, double factor, int underline,
                                  int bold, char* out, const int* footnote_id);

// Modes of Oli_Index_Of_Extreme.
#define OLI_EXTREME_LARGEST      0
#define OLI_EXTREME_SMALLEST     1
#define OLI_EXTREME_LARGEST_ABS  2
#define OLI_EXTREME_SMALLEST_ABS 3
// Index of the extreme among the rows whose mark is non-zero (null marks: all
// rows), leaving out OLI_VALUE_NOT_DETERMINED, _AUTO, _NONE and _EMPTY; the
// first of equal values wins; -1 when there is none.
int Oli_Index_Of_Extreme(int mode, int count, const double* values, const int* marks);
int Oli_Column_Is_Numeric(const Oli_Table_Column* column);
// Printed width less 0.2 per sub- or superscript character: the correction
// cut to an integer (Oli_Text_Width) or rounded (the head rows of a table).
int Oli_Text_Width(const char* text);
int Oli_Head_Text_Width(const char* text);
// The text of a sentinel value (compared at the decimals), or null.
const char* Oli_Sentinel_Text(double value, int decimals);

// Footnotes: the new count; 0 when the mark is registered already, -1 when
// the id is. Marks hold 9 characters, texts 199.
int  Oli_Add_Footnote(int id, const char* mark, const char* text);
int  Oli_Footnote_Count(void);
void Oli_Clear_Footnotes(void);
// Widest printed mark of the registry (0 when empty).
int  Oli_Footnote_Mark_Width(void);
// Writes the marks and texts of the footnotes used so far as small lines.
void Oli_Write_Footnotes(FILE* stream);

#endif
