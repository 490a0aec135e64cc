// alguete.h - the aluminium alloys and tempers of EN 1999-1-1: the 97 built-in
// rows (sheet, strip and plate of Table 3.2a in rows 0 to 50, extruded
// profiles, tubes and bars of Table 3.2b in rows 51 to 91, forgings of
// Table 3.3 in rows 92 to 96) and user rows registered at run time.
// An id with bit 0x8000 names a user row; other ids are row numbers. An id
// without a row gets the fallback row (texts "?????", class "A").
// In names and tempers the byte 0xF3 is the sign <= of the program's fonts.
#ifndef KX_PROFILE_ALGUETE_H
#define KX_PROFILE_ALGUETE_H

enum { ALU_GRADE_ROWS = 97, ALU_GRADE_USER_BIT = 0x8000 };

struct Alu_Grade_Record {
    int         id;
    const char* name;
    const char* alloy;
    const char* temper;
    double      t_min;          // mm; 50.001 stands for "above 50 mm"
    double      t_max;          // mm
    double      E;              // N/mm²
    double      G;              // N/mm²
    double      nu;
    double      alpha_T;        // 1/K
    double      f_o;            // 0.2 % proof strength (N/mm²)
    double      f_u;            // ultimate strength (N/mm²)
    double      A50;            // minimum elongation (%)
    double      f_o_haz;        // in the heat-affected zone (N/mm²)
    double      f_u_haz;
    double      rho_o_haz;      // f_o_haz / f_o
    double      rho_u_haz;      // f_u_haz / f_u
    const char* buckling_class; // "A" or "B"
    double      n_p;            // exponent of the Ramberg-Osgood law
};

Alu_Grade_Record* Alu_Grade_Row(int id);
double      Alu_Grade_f0(int id);
double      Alu_Grade_fu(int id);
double      Alu_Grade_t_min(int id);
double      Alu_Grade_t_max(int id);
double      Alu_Grade_Moduli(int id, double* G);
const char* Alu_Grade_Name(int id);
const char* Alu_Grade_Alloy(int id);
const char* Alu_Grade_Temper(int id);
int         Alu_Grade_is_Class_B(int id);

// The row that gives the strengths of a plate of t mm when the row id is
// chosen: the chosen row when its thickness range covers t, else the row of
// the same alloy, temper and product form (the next thickness range of the
// same line of EN 1999-1-1 Tables 3.2a, 3.2b) that covers it; -1 when no such
// row covers t. A thickness of 0 or less (not known), a user row and an id
// without a row give the id itself.
int         Alu_Grade_Row_for_Thickness(int id, double t);
// The largest thickness (mm) that the rows of the chosen row's line cover.
double      Alu_Grade_Line_t_max(int id);

// Adds or replaces the user row of (row->id & 0x7FFF) | 0x8000 and returns
// that id; 0 for a null row or when the list cannot grow.
int  Alu_Grade_Add_User(const Alu_Grade_Record* row);
int  Alu_Grade_Remove_User(int id);
void Alu_Grade_Clear_User(void);
int  Alu_Grade_User_Count(void);
Alu_Grade_Record* Alu_Grade_User_Row(int index);
Alu_Grade_Record* Alu_Grade_Fallback_Row(void);

#endif
