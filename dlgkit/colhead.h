// colhead.h - column headers of a table of factors or results (the symbol
// row with indices, the unit row and the rule under them, and a legend that
// explains each symbol by its title), and the panel that tells how many of
// the program's four hints the user has switched off and switches them all
// on again.
#ifndef KX_DLGKIT_COLHEAD_H
#define KX_DLGKIT_COLHEAD_H

// One column: 200 bytes.
struct Column_Header {
    char title[101];    // explanation in the legend, "Welcher Faktor ?"
    char symbol[51];    // formula symbol of the head, "???"
    char index[11];     // index of the symbol (small font), ""
    char unit[21];      // unit under the symbol, "???"
    int  x;             // left end of the slot relative to the table's x
    int  tag;           // kept for the caller, 6
    int  width;         // width of the slot, 63
    int  gap;           // space after the slot, 5
};

struct Column_Header_Set {
    int first;              // 0
    int x_offset;           // columns begin 8 px after it
    int layout[5];          // 0, 1, 1, 0, 0 (kept for the caller)
    int count;
    Column_Header* columns;
    int end_x;              // fixed end of the rule, -1 none
    int capacity;           // headers the array holds; Add_Column_Header grows it
};

void Init_Column_Headers(Column_Header_Set* set, int n, Column_Header** array);
void Init_Column_Header_Set(Column_Header_Set* set, int n);
void Free_Column_Headers(Column_Header_Set* set);
int  Column_Headers_Width(const Column_Header_Set* set);
// Appends a column at x = Column_Headers_Width(set); the texts are cut to 99,
// 49, 9 and 19 characters. The array grows when it is full. 0 when the column
// could not be added (one line on standard error says why), else 1.
int  Add_Column_Header(Column_Header_Set* set, const char* title, const char* symbol,
                       const char* index, const char* unit, int tag, int width, int gap);
void Draw_Column_Headers(int x, int y, int n, const Column_Header* columns);
void Draw_Column_Header_Set(int x, int y, const Column_Header_Set* set);
void Put_Column_Legend(int x, int y, int n, const Column_Header* columns);
void Kit_No_Operation(void);

// The hint panel in the area, width pixels wide; switches: the caller's four
// flags, 1 the hint is shown, 0 switched off. Its button asks to switch them
// all on; the next build of the page does it.
void Put_Hint_Reactivation_Panel(int area, int switches[4], int width);
// The same panel over four hints kept by name in the user settings
// (Hint_Switched_Off): a build that switches them on stores that, so they
// stay on in the next run. Non-zero when it stored a change.
int  Put_Named_Hint_Reactivation_Panel(int area, const char* const names[4], int width);
// The panel's request and enabled ints (the button's target), for the page's
// own checks.
int* Hint_Reactivation_Request(void);

#endif
