// loadpage.h - the internal-forces page: the table of load combinations
// (one row per combination, eight forces in the page's unit system and a
// name), its conversion to and from the position's Load_Combination list,
// the clear button, the import of internal-force sets of another component
// through the environment's selection tool (logged in the import protocol
// P + _NN.EXP) and the import of rows from a text file's "#S" section.
//
// The page shows the forces in the order N, M_y, V_z, M_z, V_y, T_t, T_ω, B;
// the row buffer keeps B before T_ω. Stored values are N, N·mm and N·mm²; the
// page divides them by the factors of its unit system (kN / kNm, kN / kNcm,
// N / Nm). The window-free halves (row conversion, placement of imported
// rows, the torsion carried to the shear centre, the protocol) are declared
// here too, so that they can be used and tested without a screen.
#ifndef KX_APP_LOADPAGE_H
#define KX_APP_LOADPAGE_H

#include <cstdio>

struct Position_Record;
struct Load_Combination;
struct Component_Selection;

enum {
    LOAD_ROW_NAME_SIZE  = 48,      // name buffer of a row
    LOAD_ROW_NAME_WIDTH = 41,      // 40 characters, blank-filled, and the terminator
    LOAD_TABLE_MAX_ROWS = 10000,   // rows the table accepts
    LOAD_IMPORT_VALUES  = 6        // values of one set of the selection tool
};

// The table's row buffer (112 bytes).
struct Load_Table_Row {
    char   name[LOAD_ROW_NAME_SIZE];
    double N, M_y, V_z, M_z, V_y, T_t;
    double B, T_w;                    // stored in this order; the page shows T_ω before B
};

// Divisors of the display: a stored value times the factor is the value shown.
struct Load_Display_Factors {
    double force;      // N, V_y, V_z
    double moment;     // M_y, M_z, T_t, T_ω
    double bimoment;   // B
};

// What the question boxes before an import tell: {1, values per row, rows}.
struct Import_Info {
    int count;            // 1: one cut of the exporting program
    int values_per_row;
    int max_rows;
};

// The printf formats of the table's cells (8 characters each) in a unit system.
struct Load_Cell_Formats {
    const char* force;      // N, V_z, V_y
    const char* moment;     // M_y, M_z, T_t, T_ω
    const char* bimoment;   // B
};

// Factors of a unit system: 0 kN / kNm, 1 kN / kNcm, 2 N / Nm, other 1.
Load_Display_Factors Load_Display_Factors_of(int unit_system);
// Cell formats of a unit system: each resolves at least 10 N and 10 Nm and
// shows at least 10 MN and 1000 kNm within the 8 characters.
Load_Cell_Formats Load_Cell_Formats_of(int unit_system);
// One combination to a row of the page in the unit system, and back.
void Load_Combination_to_Row(const Load_Combination* combination, int unit_system,
                             Load_Table_Row* row);
void Load_Row_to_Combination(const Load_Table_Row* row, int unit_system,
                             Load_Combination* combination);
// 1 when every value of the row is at most 0.01 in magnitude.
int  Load_Row_Is_Empty(const Load_Table_Row* row);

// Page table (the table widget's slot). Build_Load_Table draws the head
// pictures, builds the table from the position's combinations and answers
// its top y; Show_Load_Table draws it and makes it the table shown.
int  Build_Load_Table(Position_Record* position, int area, int x, int* y);
int  Show_Load_Table(void);
// Replaces the position's combinations by the rows of the table shown and
// frees the table: its slot, or -1 when no table was shown.
int  Load_Table_to_Position(Position_Record* position);
// Frees the old array and allocates max(rows, 1) combinations converted back
// with the unit system taken when the table was built (an empty table gives
// one empty combination).
void Table_Rows_to_Load_Combinations(int table, int* count, Load_Combination** array);
// The same with the unit system given.
void Table_Rows_to_Load_Combinations_In(int table, int unit_system, int* count,
                                        Load_Combination** array);
// The table's cell function.
int  Load_Row_Painter(int mode, int area, int x, int y, void* row);
// The page's mouse event: 0 nothing done (the caller edits the area), 2 rows
// added or deleted, 1 the rows changed otherwise (a cell, a column, an
// import, the table cleared), -1 handled without a change.
int  Handle_Load_Page_Event(int material_kind);
// The slot of the page's table and of the table shown, -1 for none.
int  Load_Page_Table(void);
int  Load_Shown_Table(void);

// The page's requests, set by its buttons and served by Handle_Load_Page_Event.
int* Load_Page_Import_Request(void);
int* Load_Page_Text_Import_Request(void);
int* Load_Page_Clear_Request(void);
int* Load_Page_Info_Request(void);
// A request set and not yet served: the loop serves it before it waits for
// the next event (which the request's question would otherwise take as its
// answer).
int  Load_Page_Request_Pending(void);

// Import from a component. The row of one set (N, V_y, V_z, M_t, M_y, M_z in
// kN and kNm) in the unit system: T_t is M_t when total_torsion is set, else
// M_t + 0.001 Shear_Centre_Moment(angle, y_M, z_M, V_y, V_z) with the shear
// centre (y_M, z_M) in mm about the section axes and the forces about the
// position's axes (angle of Position_Force_Axes_Angle).
void Component_Set_to_Row(const double* values, int unit_system, int total_torsion, double y_M,
                          double z_M, double angle, int index, Load_Table_Row* row);
// Places an imported row: while the row at *current (0-based) is empty it is
// overwritten and *current advances; otherwise the row is appended. 1 placed,
// 0 when the table is full or the slot is free.
int  Place_Imported_Row(int table, const Load_Table_Row* row, int* current);
// Appends count rows of a text import (values per_row apart in the order N,
// M_y, V_z, M_z, V_y, T_t, T_ω, B in page units, names name_size apart).
// Answers the rows appended.
int  Append_Text_Import_Rows(int table, const double* values, int per_row, const char* names,
                             int name_size, int count);
// 1 when the component's name and exchange file may be used to form a path:
// a name with '/', '\\', "..", or an absolute name, or an exchange file with a
// ".." step is refused with one line on standard error.
int  Component_Answer_Is_Safe(const Component_Selection* component);
// The protocol lines of an import: the component, its last action and the
// check point of the first set (none: null), then the time stamp.
void Write_Import_Protocol_Head(FILE* protocol, const Component_Selection* component,
                                const char* checkpoint);
void Write_Import_Protocol_Stamp(FILE* protocol, int day, int month, int year, int hour,
                                 int minute);

const char* Import_Button_Tooltip(void);
// remove: deletes P + _NN.EXP and answers null; else opens it "r" (read) or "a+".
FILE* Open_Import_Protocol(int remove, int read);
int   Count_Import_Protocol_Lines(void);

// Contents of the question boxes (data: an Import_Info, not used by the
// protocol text).
void Import_Protocol_Text(int area, int x, int* y, void* data);
void Component_Import_Info(int area, int x, int* y, void* data);
void Text_Import_Info(int area, int x, int* y, void* data);

// The internal-forces page.
void Draw_Forces_Page(int area, int dx, int dy, int right, int bottom);
// A fresh start, as for a new run (tests of the page): the tables freed and
// forgotten, the requests cleared, the selection tool asked again.
void Reset_Load_Page(void);

#endif
