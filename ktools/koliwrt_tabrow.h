// koliwrt_tabrow.h - tab rows, symbol definitions and the literature list of
// the print list.
// Tab rows are lines of a few cells laid out at paragraph tab positions and
// written cell by cell; a row ends after its last cell. A first position of 0
// puts the first cell at the margin. The definition list collects a symbol and
// its meaning once per symbol while the report is written and prints them
// later, packed into lines or as a two-column list. The literature list numbers
// cited texts in the order of their first citation.
// The lists have fixed capacities (75 definitions, 20 literature texts); what
// does not fit is refused with a line on standard error. Texts are cut to
// their fields: cells 255 characters, compare cells 199, names 25, definition
// texts 200, literature texts 200.
#ifndef KX_KTOOLS_KOLIWRT_TABROW_H
#define KX_KTOOLS_KOLIWRT_TABROW_H

#include <cstdio>

#define OLI_TAB_ROW_MAX_CELLS  100
#define OLI_DEFINITIONS_MAX    75
#define OLI_LITERATURE_MAX     20

// Tab rows. Setting columns while rows are active ends the open rows at the
// next cell, which then starts the new rows.
void Oli_Set_Tab_Row_Style(int style);
int  Oli_Get_Tab_Row_Style(void);
void Oli_Set_Tab_Columns(int count, const double* positions);
void Oli_Set_Tab_Columns_2(double p1, double p2);
void Oli_Set_Tab_Columns_3(double p1, double p2, double p3);
// The index of the following cell (0 after the last of a row); 0 and nothing
// written while no rows are active.
int Oli_Tab_Cell(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Oli_Tab_Row_3(FILE* stream, const char* cell_1, const char* cell_2, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Cell 3 is a formatted with format_a, the sign between blanks and b formatted
// with format_b.
int Oli_Tab_Row_Compare(FILE* stream, const char* cell_1, const char* cell_2, const char* format_a,
                        double a, char sign, const char* format_b, double b);
// Not fulfilled: the values bold, the note after them and a bold "!!" beyond
// the line end.
int Oli_Tab_Row_Compare_Marked(FILE* stream, const char* cell_1, const char* cell_2,
                               const char* format_a, double a, char sign, const char* format_b,
                               double b, int fulfilled, const char* note);
void Oli_Add_Lines_Space(double lines);
void Oli_End_Tab_Rows(FILE* stream);

// Definitions. The text is a format for the arguments; the name is data.
// Results: the new count, 0 for a name already listed, -1 when the list is full.
void Oli_Clear_Definitions(void);
int  Oli_Add_Definition(const char* name, const char* text, ...) __attribute__((format(printf, 2, 3)));
int  Oli_Add_Definition_Number(const char* name_format, const char* text, int value);
int  Oli_Add_Definition_Reference(const char* name, const char* text_format, const char* literature);
int  Oli_Add_Definition_Number_Reference(const char* name_format, const char* text_format, int value,
                                         const char* literature);
int  Oli_Definition_Count(void);
void Oli_Save_Definition_Count(void);
void Oli_Restore_Definition_Count(void);
void Oli_Drop_Definitions(int n);
// Mode 0 packs the entries into lines, any other mode gives a two-column list.
void Oli_Write_Definitions(FILE* stream, int mode);
void Oli_Write_Definitions_Inline(FILE* stream);
void Oli_Write_Definitions_List(FILE* stream);

// Literature: the number (from 1) of the text, added when new; 0 for a null
// text or a full list.
void Oli_Clear_Literature(void);
int  Oli_Literature_Number(const char* text);
void Oli_Write_Literature(FILE* stream);

#endif
