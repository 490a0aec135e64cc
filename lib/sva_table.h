// sva_table.h - the editable table: rows of a fixed size that a page draws
// into one of its view areas. The table owns the rows; the caller's cell
// function adds each row's texts and fields, the fields pointing straight
// into the row's buffer, so the view area's own editing changes the table in
// place. Around the rows the table draws optional buttons that delete or
// duplicate a row, row numbers, a button that appends a row copied from a
// template, and the menu buttons of its columns (sva_tablecol.h).
//
// A page: defines the table; sets the template row and the row features;
// appends the initial rows; sets the row limit; draws the table into a
// freshly cleared area and activates it; on every mouse event over the area
// calls Edit_SVA_Table: on 2 it clears the area and draws the table again, on
// 1 it reads the rows back by iteration; at the end it undefines the table.
//
// A table is addressed by its slot 0 .. 54. Every operation given a slot
// outside that range or a free slot does nothing (and answers 0 or null).
#ifndef KX_LIB_SVA_TABLE_H
#define KX_LIB_SVA_TABLE_H

#include "lib/sva_tablecol.h"

// Row features of Set_SVA_Table_Row_Feature.
enum { SVA_TABLE_DELETE = 1, SVA_TABLE_DUPLICATE = 2, SVA_TABLE_APPEND = 3, SVA_TABLE_NUMBERS = 4 };
// Answers of Edit_SVA_Table.
enum { SVA_TABLE_IDLE = 0, SVA_TABLE_HANDLED = 1, SVA_TABLE_ROWS_CHANGED = 2 };

// Takes the first free slot, stores the geometry (content coordinates of the
// area), the row size in bytes and the cell function; -1 when all 55 are taken.
int   Define_SVA_Table(int area, int top_y, int left_x, int right_x, int row_height, int row_size,
                       SVA_Table_Cell_Function cell_function);
// Switches a feature on at the offset (dx, dy) from the row's left x and top
// (the append button's from the top of the row after the last).
void  Set_SVA_Table_Row_Feature(int slot, int feature, int dx, int dy);
// The row the append button copies (row size bytes are copied now). The
// append button may be switched on only for a table with a template.
void  Set_SVA_Table_Template_Row(int slot, const void* row);
void  Set_SVA_Table_Max_Rows(int slot, int n);   // 0: no limit
// A new row at the tail with a copy of row size bytes of row.
void  Append_SVA_Table_Row(int slot, const void* row);
// Adds the table's items to its area.
void  Draw_SVA_Table(int slot);
// Handles the mouse over the table: 0 not over it or no button, 1 handled
// (fields edited, a column menu run), 2 rows added or deleted: the page
// draws the table again.
int   Edit_SVA_Table(int slot);
// Iteration: the first row's buffer (null for none), then the next ones
// (null at the end). Deleting or clearing rows ends an iteration.
void* First_SVA_Table_Row(int slot);
void* Next_SVA_Table_Row(int slot);
int   Inquire_SVA_Table_Row_Count(int slot);
// 1-based position of the row that owns this buffer (by address), 0 if none.
int   Inquire_SVA_Table_Row_Number(int slot, const void* buffer);
// Frees every row; template, columns and settings stay.
void  Clear_SVA_Table_Rows(int slot);
// Frees rows, template and columns, and the slot.
void  Undefine_SVA_Table(int slot);
void  Undefine_SVA_Tables_of_Area(int area);

#endif
