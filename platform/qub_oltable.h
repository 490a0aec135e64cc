// qub_oltable.h - print-list tables shown in a sheet (qub_oltable.cpp): the
// environment's table sheet of its print-list library, as small as our
// programs need it. A table block of a print list ("#SHOWTABLE" .. "#END_OF_TEXT",
// docs/print-list-format.md) is read from a stream and shown, its rows one
// below the other, in a modal sheet with an OK button.
#ifndef KX_PLATFORM_QUB_OLTABLE_H
#define KX_PLATFORM_QUB_OLTABLE_H

#include <cstdio>
#include <string>
#include <vector>

// The table colours, colour indexes of the graphics mode: the two alternating
// row backgrounds, the text, the grid, the head background, the head text, the
// frame and the title text.
enum {
    OLI_TABLE_ROW_ODD = 0, OLI_TABLE_ROW_EVEN = 1, OLI_TABLE_TEXT = 2, OLI_TABLE_GRID = 3,
    OLI_TABLE_HEAD = 4, OLI_TABLE_HEAD_TEXT = 5, OLI_TABLE_FRAME = 6, OLI_TABLE_TITLE = 7,
    OLI_TABLE_COLOURS = 8
};
// The colours in force (OLI_TABLE_COLOURS entries): 1, or 0 without a
// graphics mode or for a null array. A new graphics mode starts with the defaults.
int  getOLITableColours(int* colours);
void setOLITableColours(const int* colours);   // null: nothing

struct OLI_Table {
    std::vector<std::string> captions;    // lines above the table
    std::vector<std::string> head_rows;   // title and unit rows
    std::vector<std::string> rows;        // the body, each row one line
};
// The first table block from the stream's position to its end; null when
// there is none (the stream is left at its end).
OLI_Table* readOLITableFromFILE(FILE* stream);
void       deleteOLITable(OLI_Table* table);

// The layout of a table sheet: flags, the sheet's box x1, y1, x2, y2, its
// centre x, y and four further words (kept, not used here).
enum { OLI_TABLE_LAYOUT_SIZE = 11 };
// Shows the table in a modal sheet of the layout's box with the title; the
// rows that do not fit are counted in a last line. Ends with OK, Enter, Esc
// or the window's close button; answers 1, or 0 (nothing shown) without a
// graphics mode, table or layout. mode is kept for the environment's calls.
int OLITablePropSheet(const char* title, int mode, const OLI_Table* table, const int* layout);

#endif
