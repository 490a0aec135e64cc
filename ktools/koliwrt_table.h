// koliwrt_table.h - the general table writer of the print list.
// OliTabelle turns an array of column descriptions, each pointing at one value
// per row, into a "#SHOWTABLE" block: up to three caption lines, a group row
// over columns whose heading is "=" (continuation), titles and units, vertical
// separators, aligned number cells, emphasised extremes, a sum row, footnotes
// and small lines after the table. It prints all rows or only the rows that
// matter. Beside it: the transposed table (one row per item), the column
// arrays and the options record. Cells are formatted by koliwrt_cell.h; the
// column description with its sentinel values and mark fields is in
// koliwrt_column.h, which both stand on.
#ifndef KX_KTOOLS_KOLIWRT_TABLE_H
#define KX_KTOOLS_KOLIWRT_TABLE_H

#include <cstdio>

#include "ktools/koliwrt_column.h"

// Table flags.
#define OLI_TABLE_NO_UNITS          0x1
#define OLI_TABLE_SKIP_ZERO_ROWS    0x2
#define OLI_TABLE_NO_SHIFT          0x4
#define OLI_TABLE_LAYOUT_EXTENSION  0x8
#define OLI_TABLE_ROWS_THAT_MATTER  0x10
#define OLI_TABLE_FIT_NUMBERS       0x20
#define OLI_TABLE_LONG              0x40
#define OLI_TABLE_NO_HEAD_WIDTHS    0x80
#define OLI_TABLE_EXTREME_ROWS      0x100
#define OLI_TABLE_REVERSE           0x200
#define OLI_TABLE_FLAGS_BEFORE      0x400

struct Oli_Table_Options {
    unsigned           flags;
    int*               print_rows;         // one per row, 0 leaves the row out (owned)
    const int*         rule_rows;          // non-zero: a full rule under that row
    const int*         half_rule_rows;     // by printed position: a line with a short rule
    int                reference_column;   // -1 none
    int                lines_after;
    const char* const* texts_after;
};

struct Oli_Table_Item {
    char        name[45];
    char        type[15];
    int         width;
    int         decimals;
    const void* data;     // one value per value column
    double      factor;
};

// Writes nothing for a null stream or a count below 1. More columns than the
// last Oli_Alloc_Table_Columns made end the program (exit code 0) after a
// message, before anything is written. head_counts: three caption-line counts,
// head_texts their lines in order.
void OliTabelle(FILE* stream, int columns, int rows, const Oli_Table_Column* cols,
                const int* print_rows, const int* rule_rows, int extreme, unsigned flags,
                const int* head_counts, const char* const* head_texts, int lines_after,
                const char* const* texts_after);
void Oli_Table(FILE* stream, int rows, int columns, const Oli_Table_Column* cols,
               const Oli_Table_Options* options);

void Oli_Alloc_Table_Columns(int count, Oli_Table_Column** array);
void Oli_Init_Table_Options(Oli_Table_Options* options, int rows);
void Oli_Free_Table_Options(Oli_Table_Options* options);
// Tables with at least this many rows (100 at start) are announced as long.
void Oli_Set_Table_Row_Threshold(int rows);

void Oli_Transposed_Table(FILE* stream, int items, int value_columns, const Oli_Table_Item* item);

#endif
