// sva_tablecol.h - the records of the editable tables (the 55 table slots,
// their rows and columns) and what a table's columns do: the column list,
// moving a table with its column buttons, and the column menu with its
// handlers that sort the rows by a column's value or fill a column with a
// series. The table's own operations (rows, drawing, editing) are in
// sva_table.h, which stands on this module.
//
// A column names where in the row buffer its value lies (a double), how it is
// formatted and where its menu button sits; the table's cell function draws
// the cells.
#ifndef KX_LIB_SVA_TABLECOL_H
#define KX_LIB_SVA_TABLECOL_H

enum {
    SVA_MAX_TABLES        = 55,   // table slots, index 0 to 54
    SVA_TABLE_FORMAT_SIZE = 36    // a column's format: up to 35 characters
};

// One row: its buffer (row size bytes, owned by the table; it keeps its
// address while the row exists) in the doubly linked list. key identifies the
// row to the hot areas of its buttons (a serial number of the table, never 0).
struct SVA_Table_Row {
    void* buffer;
    SVA_Table_Row* prev;
    SVA_Table_Row* next;
    int key;
};

// One column, in the table's singly linked list.
struct SVA_Table_Column {
    char format[SVA_TABLE_FORMAT_SIZE];   // printf format of the value; default "%14.8f"
    int menu_x, menu_y;                   // centre of the menu button, content coordinates
    int width;                            // kept; the table does not use it
    int value_offset;                     // byte offset of the double in the row buffer
    int sort_flag;                        // non-zero: "Spalte sortieren" enabled
    int fill_flag;                        // non-zero (2): "Spalte belegen" enabled
    SVA_Table_Column* next;
};

// The table's cell function: with mode 1 it adds the items of one row (whose
// top is y, left edge x) to the area, fields pointing into the row buffer;
// it answers 1.
typedef int (*SVA_Table_Cell_Function)(int mode, int area, int x, int y, void* row);

// One table slot. The hit fields are set by the hot areas of the buttons
// during the view area's editing and cleared by Edit_SVA_Table in the same
// call; a hot area stores an int, so a row is named by its key and a column
// by its number from 1 (0: no hit).
struct SVA_Table {
    int in_use;
    int area;                          // the view area the table is drawn into
    int row_count;
    int row_size;                      // bytes of every row buffer
    int top_y, left_x, right_x;        // content coordinates: the first row's top, the rows' extent
    int row_height;
    int append_hit;
    int max_rows;                      // limit for duplicating and appending; 0 none
    int delete_on, delete_dx, delete_dy;
    int duplicate_on, duplicate_dx, duplicate_dy;
    int append_on, append_dx, append_dy;
    int numbers_on, numbers_dx, numbers_dy;
    int delete_hit;                    // key of the row whose delete button was clicked
    int duplicate_hit;                 // key of the row whose duplicate button was clicked
    SVA_Table_Cell_Function cell_function;
    SVA_Table_Column* column_head;
    SVA_Table_Column* column_tail;
    int column_hit;                    // number (from 1) of the column whose menu button was clicked
    SVA_Table_Row* template_row;       // detached; the append button copies its buffer
    SVA_Table_Row* row_head;
    SVA_Table_Row* row_tail;
    SVA_Table_Row* cursor;             // of First_SVA_Table_Row / Next_SVA_Table_Row
    int last_key;                      // the key given to the newest row
};

// The slot's record if the slot is 0 .. 54 and in use; else null.
SVA_Table* SVA_Table_Record(int slot);
// The slot's record whether in use or not; null outside 0 .. 54.
SVA_Table* SVA_Table_Slot(int slot);
// Frees the table's column list.
void Free_SVA_Table_Columns(SVA_Table* table);

// Appends a column; a null format means "%14.8f" (at most 35 characters are
// kept). flags: 1 enables sorting, 2 filling. Ignored for a bad or free slot
// and when memory runs out.
void Add_Column_to_SVA_Table(int slot, int menu_x, int menu_y, int width, int flags, const char* format,
                             int value_offset);
// Moves the table's top left to (new_left_x, new_top_y): its right edge and
// every column's menu button move by the same amounts.
void Move_SVA_Table(int slot, int new_top_y, int new_left_x);

// Runs the column menu for the column (the table's and the column's handlers
// work on them while the menu runs), then activates the table's area again.
// Answers 1.
int  Run_SVA_Table_Column_Menu(SVA_Table* table, SVA_Table_Column* column);

// The handlers of the column menu (the position of the chosen entry is not
// used): sort every row by the current column's value, or run the dialog
// "Tabellenspalte belegen" that fills the column with start + k * increment.
// Nothing happens while no column menu runs.
void Sort_SVA_Table_Column_Ascending(int x, int y);
void Sort_SVA_Table_Column_Descending(int x, int y);
void Fill_SVA_Table_Column(int x, int y);

// The two sorts and the filling on a table and column, for the handlers
// and their tests. The fill writes start + k * increment to the rows
// numbered first .. last (from 1; every row when whole is non-zero), k
// counting from 0.
void Sort_SVA_Table_Rows(SVA_Table* table, const SVA_Table_Column* column, int descending);
void Fill_SVA_Table_Rows(SVA_Table* table, const SVA_Table_Column* column, int whole, double first,
                         double last, double start, double increment);

#endif
