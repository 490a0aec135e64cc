// stguete.h - the steel grades under a numeric grade code: two built-in tables
// of 44 rows (the values of the EN product standards and those used under
// DIN 18800) and the user rows that other modules register at run time.
// A code's low 16 bits are the row number; bit 0x8000 marks a user row (its
// number is then the user's own); for built-in rows the high 16 bits choose
// the table: 1 the EN table, anything else the DIN 18800 table. A code
// without a row never fails: it gets the fallback row of its table, whose
// name is "?????".
#ifndef KX_PROFILE_STGUETE_H
#define KX_PROFILE_STGUETE_H

enum { STEEL_GRADE_ROWS = 44, STEEL_GRADE_USER_BIT = 0x8000, STEEL_GRADE_EN_TABLE = 1 };

struct Steel_Grade_Record {
    int         code;
    const char* name;
    double      E;             // N/mm²
    double      G;             // N/mm²
    double      nu;
    double      alpha_T;       // 1/K
    double      f_y_thin;      // yield strength up to t_limit (N/mm²)
    double      f_y_thick;     // above t_limit
    double      t_limit;       // mm
    double      t_max;         // largest thickness of the row (mm)
    double      f_u;           // N/mm²
    double      weld_factor;
    int         stainless;     // 1: a stainless steel of EN 1993-1-4 (user rows only)
};

Steel_Grade_Record* Steel_Grade_Row(int code);
// f_y_thick when t > t_limit, else f_y_thin: a plate of exactly t_limit is thin.
double      Steel_Grade_fy(int code, double t);
double      Steel_Grade_Moduli(int code, double* G);
const char* Steel_Grade_Name(int code);
// f/gamma, f/gamma, f/(sqrt(3) gamma), f/gamma with f = Steel_Grade_fy(code, t);
// all four 0 for gamma 0. 0 for a null output or a built-in row above 43.
int         Steel_Grade_Design_Values(int code, double t, double gamma, double values[4]);

// Adds or replaces the user row of (row->code & 0x7FFF) | 0x8000 and returns
// that code; 0 for a null row or when the list cannot grow.
int  Steel_Grade_Add_User(const Steel_Grade_Record* row);
int  Steel_Grade_Remove_User(int code);
void Steel_Grade_Clear_User(void);
int  Steel_Grade_User_Count(void);
Steel_Grade_Record* Steel_Grade_User_Row(int index);
Steel_Grade_Record* Steel_Grade_Fallback_Row(int table);

// The prop-sheet string list of the grade names is the interactive program's:
// it installs the function that appends one name in a colour to a list.
typedef void (*Steel_Grade_List_Append)(void* list, const char* name, int colour);
void Steel_Grade_Install_List_Append(Steel_Grade_List_Append append);
// Appends the names of the n codes to the list; returns the position of the
// selected code, 0 when none matches.
int  Steel_Grade_Fill_List(void* list, const int* codes, int n, int selected);

// The eleven names of the grade list of material family 1 (16 bytes each), set
// once per run by Init_Grade_Name_Buffers.
enum { GRADE_NAME_BUFFERS = 11, GRADE_NAME_SIZE = 16 };
void        Init_Grade_Name_Buffers(void);
const char* Grade_Name_Buffer(int index);   // "" outside 0..10

#endif
