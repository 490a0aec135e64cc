// alguete.cpp - the aluminium alloy table and its user rows.
// Built-in rows are constant data with E 70000, G 27000, nu 0.3 and alpha_T
// 2.3e-5 in common. User rows live in a growable array; their texts are heap
// copies or the shared "?????" (never freed), their class one of the shared
// texts "A" and "B".
#include "profile/alguete.h"

#include "lib/memhelp.h"

#include <cctype>
#include <cmath>
#include <cstring>

// Answers strengths, moduli, texts and thickness limits for a material id, from built-in rows or
// from rows the program adds at run time. An id with ALU_GRADE_USER_BIT set is searched in the
// user array; other ids index the built-in table directly. The getters go through Alu_Grade_Row,
// which gives a fallback row instead of null, so they need no check of their own. Built-in records
// are filled on first use. Adding or removing a user row can move the others, so a pointer to a
// user row holds only until the next such call.
static const char UNKNOWN_TEXT[] = "?????";
static const char CLASS_A[] = "A";
static const char CLASS_B[] = "B";

// Start values of one row, without the four constants that _Make_Row adds for every row. The
// tables fill it by position, so a field moved here without moving the numbers in each row would
// still compile and put values in the wrong place.
struct Alu_Row_Values {
    int         id;
    const char* name;
    const char* alloy;
    const char* temper;
    // The two rho values are stored, not computed, so a changed strength needs its ratio changed
    // as well. Row 37 shows the relation: f_o_haz / f_o = 115 / 240 = 0.48 and f_u_haz / f_u = 175
    // / 290 = 0.60.
    double      t_min, t_max, f_o, f_u, A50, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
    const char* buckling_class;
    double      n_p;
};

// EN 1999-1-1 Tables 3.2a, 3.2b and 3.3.
static const Alu_Row_Values ROWS[ALU_GRADE_ROWS] = {
    {0, "3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, "B", 23},
    {1, "3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, "B", 18},
    {2, "3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, "B", 25},
    {3, "3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, "B", 20},
    {4, "3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, "B", 38},
    {5, "3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, "B", 18},
    {6, "3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, "B", 43},
    {7, "3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, "B", 24},
    {8, "3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, "B", 31},
    {9, "3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, "B", 20},
    {10, "3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, "B", 48},
    {11, "3103 H26", "3103", "H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, "B", 28},
    {12, "5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, "B", 5},
    {13, "5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, "B", 18},
    {14, "5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, "B", 11},
    {15, "5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, "B", 25},
    {16, "5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, "B", 17},
    {17, "5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, "B", 17},
    {18, "5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, "B", 10},
    {19, "5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, "B", 19},
    {20, "5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, "B", 11},
    {21, "5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {22, "5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {23, "5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {24, "5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, "B", 5},
    {25, "5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, "B", 22},
    {26, "5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, "B", 15},
    {27, "5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, "B", 6},
    {28, "5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, "B", 20},
    {29, "5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, "B", 12},
    {30, "5083 O/H111 ¾ 50", "5083", "O/H111, t ¾ 50 mm", 0, 50, 125, 275, 11, 125, 275, 1, 1, "B", 6},
    {31, "5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, "B", 6},
    {32, "5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, "B", 22},
    {33, "5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, "B", 14},
    {34, "5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, "A", 22},
    {35, "5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, "A", 14},
    {36, "6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, "B", 23},
    {37, "6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {38, "6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, "A", 23},
    {39, "6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, "B", 8},
    {40, "6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, "A", 15},
    {41, "6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, "A", 14},
    {42, "6082 T6/T651 ¾ 6", "6082", "T6/T651, t ¾ 6 mm", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, "A", 25},
    {43, "6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, "A", 27},
    {44, "6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, "A", 21},
    {45, "7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, "A", 19},
    {46, "7020 T651", "7020", "T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, "A", 19},
    {47, "8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, "B", 37},
    {48, "8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, "B", 22},
    {49, "8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, "B", 33},
    {50, "8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, "B", 33},
    {51, "5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, "B", 5},
    {52, "5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, "B", 14},
    {53, "5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, "A", 18},
    {54, "5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, "B", 5},
    {55, "5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, "B", 6},
    {56, "5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, "B", 16},
    {57, "6060 T5 ¾ 5", "6060", "T5, t ¾ 5 mm", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, "B", 17},
    {58, "6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, "B", 14},
    {59, "6060 T6 ¾ 15", "6060", "T6, t ¾ 15 mm", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, "A", 24},
    {60, "6060 T6 ¾ 20", "6060", "T6, t ¾ 20 mm", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, "A", 16},
    {61, "6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, "A", 12},
    {62, "6060 T66 ¾ 3", "6060", "T66, t ¾ 3 mm", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, "A", 16},
    {63, "6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, "A", 18},
    {64, "6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, "B", 8},
    {65, "6061 T4 ¾ 20", "6061", "T4, t ¾ 20 mm", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, "B", 8},
    {66, "6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, "A", 55},
    {67, "6061 T6 ¾ 20", "6061", "T6, t ¾ 20 mm", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, "A", 23},
    {68, "6063 T5 ¾ 3", "6063", "T5, t ¾ 3 mm", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, "B", 16},
    {69, "6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, "B", 13},
    {70, "6063 T6 ¾ 25", "6063", "T6, t ¾ 25 mm", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, "A", 24},
    {71, "6063 T6 ¾ 20", "6063", "T6, t ¾ 20 mm", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, "A", 31},
    {72, "6063 T66 ¾ 10", "6063", "T66, t ¾ 10 mm", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, "A", 22},
    {73, "6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, "A", 21},
    {74, "6063 T66 ¾ 20", "6063", "T66, t ¾ 20 mm", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, "A", 28},
    {75, "6005A T6 ¾ 5", "6005A", "T6, t ¾ 5 mm", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, "A", 25},
    {76, "6005A T6 ¾ 10", "6005A", "T6, t ¾ 10 mm", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, "A", 24},
    {77, "6005A T6 > 10", "6005A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {78, "6005A T6 ¾ 5", "6005A", "T6, t ¾ 5 mm", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, "A", 26},
    {79, "6005A T6 > 5", "6005A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, "A", 20},
    {80, "6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, "A", 20},
    {81, "6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, "B", 8},
    {82, "6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, "B", 28},
    {83, "6082 T6 ¾ 5 (EP,ET)", "6082", "T6, t ¾ 5 mm (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, "A", 32},
    {84, "6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, "A", 25},
    {85, "6082 T6 ¾ 20", "6082", "T6, t ¾ 20 mm", 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, "A", 27},
    {86, "6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, "A", 25},
    {87, "6082 T6 ¾ 5 (DT)", "6082", "T6, t ¾ 5 mm (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, "A", 22},
    {88, "6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, "A", 17},
    {89, "7020 T6 ¾ 15", "7020", "T6, t ¾ 15 mm", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, "A", 23},
    {90, "7020 T6 ¾ 40", "7020", "T6, t ¾ 40 mm", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, "A", 19},
    {91, "7020 T6 ¾ 20", "7020", "T6, t ¾ 20 mm", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, "A", 18},
    {92, "5754 H112 (L)", "5754", "H112, längs", 0, 150, 80, 180, 15, 80, 180, 0, 0, "B", 0},
    {93, "5083 H112 (L)", "5083", "H112, längs", 0, 150, 120, 270, 12, 120, 270, 0, 0, "B", 0},
    {94, "5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, "B", 0},
    {95, "6082 T6 (L)", "6082", "T6, längs", 0, 100, 260, 310, 6, 125, 185, 0, 0, "A", 0},
    {96, "6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, "A", 0},
};

// The lines of the tables that EN 1999-1-1 splits by thickness: the rows of
// one alloy, temper and product form in the order of their ranges (Table
// 3.2a: 5083 O/H111; 6061 T6/T651 and T651; 6082 T61/T6151 and T6151; 6082
// T6/T651 and T651; 7020 T6 and T651. Table 3.2b: 6060 T5 EP; 6060 T66 EP,ET;
// 6063 T5 EP; 6063 T66 EP,ET; 6005A T6 EP/O,ET; 6005A T6 EP/H,ET; 6082 T6
// EP,ET; 6082 T6 ER/B; 6082 T6 DT; 7020 T6 EP,ET). Every other row stands
// alone: rows of one alloy and temper that differ in product form (6060 T6
// EP,ET,ER/B and DT, 6063 T66 EP,ET and DT, ...) are no thickness ranges of
// each other.
static const int LINES[][3] = {
    {30, 31, -1}, {37, 38, -1}, {40, 41, -1}, {42, 43, 44}, {45, 46, -1},
    {57, 58, -1}, {62, 63, -1}, {68, 69, -1}, {72, 73, -1}, {75, 76, 77},
    {78, 79, -1}, {83, 84, -1}, {85, 86, -1}, {87, 88, -1}, {89, 90, -1},
};
// Derived from the array, so a new line is found without a change here. Each line has three
// entries, and -1 fills the unused ones at its end.
static const int LINE_COUNT = (int)(sizeof LINES / sizeof LINES[0]);

// A plate a twentieth of a micron over a range's end still counts as on it,
// as the steel bands take 40.0005 mm as 40 mm.
static const double RANGE_TOLERANCE = 0.0005;

// Stands in for ids without a row. Its id is one past the last table index, so it matches no
// built-in row and no entry of LINES. The numbers are those of row 0 except for t_max 10 and class
// A.
static const Alu_Row_Values FALLBACK = {ALU_GRADE_ROWS, UNKNOWN_TEXT, UNKNOWN_TEXT, UNKNOWN_TEXT,
                                        0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, CLASS_A, 23};

// Records handed out by pointer. They are filled once, so a change a caller makes through such a
// pointer stays for the rest of the run.
static Alu_Grade_Record s_rows[ALU_GRADE_ROWS];
static Alu_Grade_Record s_fallback;
static int s_rows_ready = 0;

// Slots from s_user_count up to s_user_capacity are not valid rows: they are uninitialised or hold
// leftovers of removed rows, and their text pointers must not be freed.
static Alu_Grade_Record* s_user = nullptr;
static int s_user_count = 0;
static int s_user_capacity = 0;
// Index of the row found or stored last, -1 for none. It is only a hint: _Find_User checks it
// against the count and the id before using it.
static int s_user_last = -1;

// Texts are taken over as pointers, not copied. That suits the tables, whose texts are literals,
// but such a record must never reach _Free_Texts.
static Alu_Grade_Record _Make_Row(const Alu_Row_Values& v)
{
    Alu_Grade_Record r;
    r.id = v.id;
    r.name = v.name;
    r.alloy = v.alloy;
    r.temper = v.temper;
    r.t_min = v.t_min;
    r.t_max = v.t_max;
    r.E = 70000.0;
    r.G = 27000.0;
    r.nu = 0.3;
    r.alpha_T = 2.3e-5;
    r.f_o = v.f_o;
    r.f_u = v.f_u;
    r.A50 = v.A50;
    r.f_o_haz = v.f_o_haz;
    r.f_u_haz = v.f_u_haz;
    r.rho_o_haz = v.rho_o_haz;
    r.rho_u_haz = v.rho_u_haz;
    // Any class text other than "B" ends as class A, and the record points to one of the two
    // shared texts.
    r.buckling_class = strcmp(v.buckling_class, "B") == 0 ? CLASS_B : CLASS_A;
    r.n_p = v.n_p;
    return r;
}

// Called by each function that hands out a built-in or fallback record, so no start-up call is
// needed. The flag is set after both are filled.
static void _Build_Rows(void)
{
    if (s_rows_ready) return;
    for (int i = 0; i < ALU_GRADE_ROWS; i++) s_rows[i] = _Make_Row(ROWS[i]);
    s_fallback = _Make_Row(FALLBACK);
    s_rows_ready = 1;
}

Alu_Grade_Record* Alu_Grade_Fallback_Row(void)
{
    _Build_Rows();
    return &s_fallback;
}

// The index of the user row of the id, -1 when there is none; the row found
// last is tried first.
static int _Find_User(int id)
{
    // Only the low 15 bits tell user rows apart, so 5 and 32773 (0x8005) name the same row, with
    // or without the user bit in the argument.
    const int wanted = (id & 0x7FFF) | ALU_GRADE_USER_BIT;
    if (s_user_last >= 0 && s_user_last < s_user_count && s_user[s_user_last].id == wanted) {
        return s_user_last;
    }
    for (int i = 0; i < s_user_count; i++) {
        if (s_user[i].id == wanted) {
            s_user_last = i;
            return i;
        }
    }
    return -1;
}

// Unlike Alu_Grade_Row this tells an unknown id apart, which Alu_Grade_Row_for_Thickness needs in
// order to hand such an id back unchanged.
static Alu_Grade_Record* _Row_Or_Null(int id)
{
    _Build_Rows();
    // A negative id such as -1 has all its high bits set, so it lands here and is searched as a
    // user id.
    if (id & ALU_GRADE_USER_BIT) {
        const int i = _Find_User(id);
        return i >= 0 ? &s_user[i] : nullptr;
    }
    // The mask makes the index non-negative, so the upper bound is the only check needed.
    const int row = id & 0xFFFF;
    return row < ALU_GRADE_ROWS ? &s_rows[row] : nullptr;
}

// Never null. A caller that must know whether the id exists can compare the result with
// Alu_Grade_Fallback_Row.
Alu_Grade_Record* Alu_Grade_Row(int id)
{
    Alu_Grade_Record* row = _Row_Or_Null(id);
    return row ? row : Alu_Grade_Fallback_Row();
}

// An unknown id is not reported: it reads the fallback's 180 here and 220 in Alu_Grade_fu.
double Alu_Grade_f0(int id)
{
    return Alu_Grade_Row(id)->f_o;
}

double Alu_Grade_fu(int id)
{
    return Alu_Grade_Row(id)->f_u;
}

// 0 means no lower limit. Where a row continues another one's range, the limit lies 0.001 above
// the end of that range, as 6.001 in row 43 after 6 in row 42.
double Alu_Grade_t_min(int id)
{
    return Alu_Grade_Row(id)->t_min;
}

// The limit of this row alone: 6 for row 42, where Alu_Grade_Line_t_max gives 100.
double Alu_Grade_t_max(int id)
{
    return Alu_Grade_Row(id)->t_max;
}

// Returns E and stores the shear modulus through G, which may be null. Built-in rows share one
// pair of values, while a user row brings its own.
double Alu_Grade_Moduli(int id, double* G)
{
    const Alu_Grade_Record* row = Alu_Grade_Row(id);
    if (G) *G = row->G;
    return row->E;
}

// The text stays owned by the table. For a user row it is freed when that row is replaced or
// removed, so a caller that keeps it longer needs a copy.
const char* Alu_Grade_Name(int id)
{
    return Alu_Grade_Row(id)->name;
}

const char* Alu_Grade_Alloy(int id)
{
    return Alu_Grade_Row(id)->alloy;
}

const char* Alu_Grade_Temper(int id)
{
    return Alu_Grade_Row(id)->temper;
}

// The line of the built-in row, -1 when it stands alone.
static int _Line_of(int row)
{
    // The row must not be negative: -1 would match the filler of the first line. No built-in row
    // stands in two lines, so the first match is the only one.
    for (int i = 0; i < LINE_COUNT; i++)
        for (int k = 0; k < 3; k++)
            if (LINES[i][k] == row) return i;
    return -1;
}

// The tolerance on both sides closes the 0.001 gap between neighbouring ranges. Rows 42 (to 6) and
// 43 (from 6.001) meet at about 6.0005, so 6.0003 belongs to row 42 and 6.0008 to row 43.
static int _Covers(const Alu_Grade_Record* row, double t)
{
    return t <= row->t_max + RANGE_TOLERANCE && (row->t_min <= 0 || t >= row->t_min - RANGE_TOLERANCE);
}

// Moves a built-in id to the row of its line that covers t, or gives -1 when none does. Id 42 with
// t = 8 gives 43, and with t = 150 gives -1. Id 36 stands alone, so t = 20 gives -1 at once.
int Alu_Grade_Row_for_Thickness(int id, double t)
{
    const Alu_Grade_Record* chosen = _Row_Or_Null(id);
    // Written as !(t > 0) so that NaN is caught along with zero and negative values. User rows
    // belong to no line and keep their id whatever their range says.
    if (!(t > 0) || !chosen || (id & ALU_GRADE_USER_BIT)) return id;
    // The chosen row goes first because ranges in a line can overlap: id 46 with t = 5 stays 46,
    // although row 45 stands before it and covers 5 too.
    if (_Covers(chosen, t)) return chosen->id;
    const int line = _Line_of(chosen->id);
    if (line < 0) return -1;
    for (int k = 0; k < 3 && LINES[line][k] >= 0; k++)
        if (_Covers(&s_rows[LINES[line][k]], t)) return LINES[line][k];
    return -1;
}

// Greatest thickness reachable by changing rows within the line: id 42 gives the largest of 6,
// 12.5 and 100. A row that stands alone, a user row or the fallback gives its own limit.
double Alu_Grade_Line_t_max(int id)
{
    const Alu_Grade_Record* chosen = Alu_Grade_Row(id);
    const int line = (id & ALU_GRADE_USER_BIT) ? -1 : _Line_of(chosen->id);
    if (line < 0 || chosen == Alu_Grade_Fallback_Row()) return chosen->t_max;
    double t_max = 0;
    for (int k = 0; k < 3 && LINES[line][k] >= 0; k++) t_max = fmax(t_max, s_rows[LINES[line][k]].t_max);
    return t_max;
}

// Looks at the first letter only, in either case; a null class counts as not B.
int Alu_Grade_is_Class_B(int id)
{
    const char* c = Alu_Grade_Row(id)->buckling_class;
    return c && toupper((unsigned char)c[0]) == 'B';
}

static void _Free_Text(const char** text)
{
    if (*text && *text != UNKNOWN_TEXT) {
        Mem_Free(__FILE__, __LINE__, "Alu_Grade_Record", const_cast<char*>(*text));
    }
    *text = UNKNOWN_TEXT;
}

static void _Free_Texts(Alu_Grade_Record* row)
{
    _Free_Text(&row->name);
    _Free_Text(&row->alloy);
    _Free_Text(&row->temper);
}

// Never null. A missing text and a failed copy both give the shared text, so running out of memory
// here does not make Alu_Grade_Add_User fail.
static const char* _Copy_Text(const char* text)
{
    char* copy = text ? Mem_Strdup(__FILE__, __LINE__, "Alu_Grade_Record", text) : nullptr;
    return copy ? copy : UNKNOWN_TEXT;
}

// Adds a row, or replaces the user row with the same id at its old index. Returns the id as
// stored, with the user bit, or 0 for a null row or when the array cannot grow. The caller keeps
// its own texts, as the table stores copies.
int Alu_Grade_Add_User(const Alu_Grade_Record* row)
{
    if (!row) return 0;
    // The given row may be a user row itself: its texts are copied first.
    Alu_Grade_Record given = *row;
    given.id = (given.id & 0x7FFF) | ALU_GRADE_USER_BIT;
    // Only the single letter B or b gives class B; null, an empty text or "B1" gives A. The
    // caller's pointer is dropped, so the class never needs freeing.
    given.buckling_class = given.buckling_class && toupper((unsigned char)given.buckling_class[0]) == 'B' &&
                                   given.buckling_class[1] == 0
                               ? CLASS_B
                               : CLASS_A;
    // These are the last reads through row. It may point into s_user, where growing the array
    // could move it and _Free_Texts would release the texts being copied.
    given.name = _Copy_Text(row->name);
    given.alloy = _Copy_Text(row->alloy);
    given.temper = _Copy_Text(row->temper);
    int i = _Find_User(given.id);
    if (i < 0) {
        if (s_user_count == s_user_capacity) {
            const int capacity = s_user_capacity + 10;
            void* grown = Mem_Realloc(__FILE__, __LINE__, "Alu_Grade_Record", s_user,
                                      capacity * (int)sizeof(Alu_Grade_Record));
            // The array pointer and capacity are still unchanged at this point, so only the fresh
            // copies have to be released.
            if (!grown) {
                _Free_Texts(&given);
                return 0;
            }
            s_user = (Alu_Grade_Record*)grown;
            s_user_capacity = capacity;
        }
        i = s_user_count++;
        // The new slot may be uninitialised, or may still hold the pointers of a row that
        // Alu_Grade_Remove_User moved down. Without this reset, the _Free_Texts below would free
        // garbage or texts another row still uses.
        s_user[i].name = s_user[i].alloy = s_user[i].temper = UNKNOWN_TEXT;
    }
    _Free_Texts(&s_user[i]);
    // The slot takes over the copied texts, so given must not be freed after this.
    s_user[i] = given;
    s_user_last = i;
    return given.id;
}

// Returns 1 when a row was removed, 0 when the id has none. Later rows move down one index, so a
// loop that removes by index has to run from the end.
int Alu_Grade_Remove_User(int id)
{
    const int i = _Find_User(id | ALU_GRADE_USER_BIT);
    if (i < 0) return 0;
    _Free_Texts(&s_user[i]);
    // With 4 rows and i = 1 this moves 4 - 1 - 1 = 2 rows; for the last row it moves none.
    memmove(&s_user[i], &s_user[i + 1], (size_t)(s_user_count - i - 1) * sizeof *s_user);
    s_user_count--;
    s_user_last = -1;
    return 1;
}

// Frees the texts but keeps the array and its capacity for rows added later.
void Alu_Grade_Clear_User(void)
{
    for (int i = 0; i < s_user_count; i++) _Free_Texts(&s_user[i]);
    s_user_count = 0;
    s_user_last = -1;
}

int Alu_Grade_User_Count(void)
{
    return s_user_count;
}

// Valid indexes run from 0 to Alu_Grade_User_Count() - 1, in the order the ids were first added,
// since removal keeps the order. Any other index gives the fallback row, not null.
Alu_Grade_Record* Alu_Grade_User_Row(int index)
{
    if (index < 0 || index >= s_user_count) return Alu_Grade_Fallback_Row();
    return &s_user[index];
}
