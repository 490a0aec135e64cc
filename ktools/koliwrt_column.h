// koliwrt_column.h - the column description of the print-list tables: what
// the table writer (koliwrt_table.h) lays out and the cell formatter
// (koliwrt_cell.h) turns into the text of one cell. A column points at one
// value per row; number columns know six sentinel values (OLI_VALUE_*) that
// print as texts.
#ifndef KX_KTOOLS_KOLIWRT_COLUMN_H
#define KX_KTOOLS_KOLIWRT_COLUMN_H

#define OLI_TABLE_HEADING_SIZE 100
#define OLI_TABLE_TITLE_SIZE   75
#define OLI_TABLE_TYPE_SIZE    45
// Size of the record of a bar-group ("GEW") row.
#define OLI_GEW_RECORD_SIZE    304

// Sentinel values of number columns.
#define OLI_VALUE_MINUS_INFINITY (-1e100)   // "-∞"
#define OLI_VALUE_INFINITY       1e100      // " ∞"
#define OLI_VALUE_NOT_DETERMINED 2e100      // "n.e."; a sum with it is "n.e."
#define OLI_VALUE_AUTO           3e100      // "auto"
#define OLI_VALUE_NONE           (-2e100)   // "---"
#define OLI_VALUE_EMPTY          (-3e100)   // empty cell

// Mark fields: which extreme rows of a column are underlined or bold. Every
// value outside -2..3 counts as OLI_MARK_LARGEST.
#define OLI_MARK_SMALLEST_ABS (-2)
#define OLI_MARK_SMALLEST     (-1)
#define OLI_MARK_NONE         0
#define OLI_MARK_LARGEST      1
#define OLI_MARK_LARGEST_ABS  2
#define OLI_MARK_BOTH_ABS     3

struct Oli_Table_Column {
    char        heading[OLI_TABLE_HEADING_SIZE];   // group heading; "=": continuation; "": none
    char        title[OLI_TABLE_TITLE_SIZE];       // '-' first: left, '+': right, else centred
    char        type[OLI_TABLE_TYPE_SIZE];         // "TXT", "GEW", "CHAR", "ZZ", else the unit
    int         width;                             // minimum cell width in characters
    int         decimals;                          // TXT: field length; ZZ: first row number
    const void* data;
    int         stride;                            // > 0: bytes between the rows' values
    double      factor;
    int         underline_marks;
    int         bold_marks;
    const int*  bold_rows;                         // non-zero: that row's cell bold
    int         sum;                               // non-zero: summed in the sum row
    const int*  footnote_ids;                      // per row a registered footnote id
    int         separator;                         // non-zero: a line after this column
};

#endif
