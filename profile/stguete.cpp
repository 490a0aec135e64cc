// stguete.cpp - the steel grade tables and the user rows.
// The built-in tables are constant after their first use: the DIN 18800 table
// is the EN table with the names of rows 5 to 7 and the yield strengths of
// the thin range that DIN 18800 gives (240 for S235, 360 for S355). User rows
// live in a growable array; their names are heap copies, or the shared
// "?????", which is never freed.
#include "profile/stguete.h"

#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#include <cstring>
#include <initializer_list>

// Turns a numeric grade code into a row of steel values and derives yield strength, moduli, names
// and design strengths from it. Lookups run through _Row_Or_Null, which builds both tables on
// first use and sends codes with the user bit to _Find_User; Steel_Grade_Row replaces a null by a
// fallback row, so the value functions read the result unchecked. Adding, removing and clearing
// change the one user array these lookups read. Row pointers refer to that live storage: built-in
// rows stay in place, user rows can move when the array grows or an earlier row is removed.
static const char UNKNOWN_NAME[] = "?????";
static const double STEEL_E = 210000.0;
static const double STEEL_G = 81000.0;
static const double STEEL_NU = 0.3;
static const double STEEL_ALPHA_T = 1.2e-5;
static const double INV_SQRT3 = 0.5773502691896258;

struct Steel_Row_Values {
    int         row;
    const char* name;
    double      f_y_thin, f_y_thick, t_limit, t_max, f_u, weld_factor;
};

// _Build_Tables takes the rows by position, so the first number has to equal the index. A list
// shorter than STEEL_GRADE_ROWS would still compile and leave zeroed rows with a null name at its
// end.
static const Steel_Row_Values EN_ROWS[STEEL_GRADE_ROWS] = {
    {0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95},
    {1, "S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95},
    {2, "S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95},
    {3, "S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95},
    {4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
    {5, "S235", 235, 215, 40, 100, 360, 0.95},
    {6, "S275", 275, 255, 40, 80, 410, 0.95},
    {7, "S355", 355, 335, 40, 80, 490, 0.8},
    {8, "S275 N/NL", 275, 255, 40, 80, 370, 0.95},
    {9, "S275 M/ML", 275, 255, 40, 80, 370, 0.95},
    {10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8},
    {11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8},
    {12, "S460 N/NL", 460, 430, 40, 80, 550, 0.6},
    {13, "S460 M/ML", 460, 430, 40, 80, 530, 0.6},
    {14, "S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {15, "S 270 GP", 270, 250, 40, 80, 410, 0.95},
    {16, "S 320 GP", 320, 295, 40, 80, 440, 0.95},
    {17, "S 355 GP", 355, 330, 40, 80, 480, 0.8},
    {18, "S 390 GP", 390, 365, 40, 80, 490, 0.8},
    {19, "S 430 GP", 430, 400, 40, 80, 510, 0.6},
    {20, "St Sp 460", 460, 430, 40, 80, 550, 0.6},
    {21, "St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {23, "FK 4.6", 240, 240, 80, 80, 400, 0.6},
    {24, "FK 4.8", 320, 320, 80, 80, 400, 0.6},
    {25, "FK 5.6", 300, 300, 80, 80, 500, 0.6},
    {26, "FK 5.8", 400, 400, 80, 80, 500, 0.6},
    {27, "FK 8.8", 640, 640, 80, 80, 800, 0.6},
    {28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {30, "S275 (1052)", 275, 255, 40, 80, 430, 0.95},
    {31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {32, "S450", 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {35, "S220GD", 220, 220, 40, 100, 300, 0.6},
    {36, "S250GD", 250, 250, 40, 100, 330, 0.6},
    {37, "S280GD", 280, 280, 40, 100, 360, 0.6},
    {38, "S320GD", 320, 320, 40, 100, 390, 0.6},
    {39, "S350GD", 350, 350, 40, 100, 420, 0.6},
    {40, "S390GD", 390, 390, 40, 100, 460, 0.6},
    {41, "S420GD", 420, 420, 40, 100, 480, 0.6},
    {42, "S450GD", 450, 450, 40, 100, 510, 0.6},
    {43, "S550GD", 550, 550, 40, 100, 560, 0.6},
};

// Index 44 is reached only through Steel_Grade_Fallback_Row, since _Row_Or_Null refuses row
// numbers from 44 up.
static Steel_Grade_Record s_en[STEEL_GRADE_ROWS + 1];    // the last is the fallback row
static Steel_Grade_Record s_din[STEEL_GRADE_ROWS + 1];
static int s_tables_ready = 0;

static Steel_Grade_Record* s_user = nullptr;
static int s_user_count = 0;
static int s_user_capacity = 0;
// Index of the user row last found or written, -1 for none. It is a hint: _Find_User checks it
// against the count and the code before using it.
static int s_user_last = -1;

static Steel_Grade_List_Append s_list_append = nullptr;

static char s_name_buffers[GRADE_NAME_BUFFERS][GRADE_NAME_SIZE];
static int s_names_ready = 0;

// The name pointer is taken over without a copy; for built-in rows it is a string literal, which
// nothing here frees.
static Steel_Grade_Record _Make_Row(int code, const Steel_Row_Values& v)
{
    Steel_Grade_Record r;
    r.code = code;
    r.name = v.name;
    r.E = STEEL_E;
    r.G = STEEL_G;
    r.nu = STEEL_NU;
    r.alpha_T = STEEL_ALPHA_T;
    r.f_y_thin = v.f_y_thin;
    r.f_y_thick = v.f_y_thick;
    r.t_limit = v.t_limit;
    r.t_max = v.t_max;
    r.f_u = v.f_u;
    r.weld_factor = v.weld_factor;
    r.stainless = 0;
    return r;
}

static void _Build_Tables(void)
{
    if (s_tables_ready) return;
    for (int i = 0; i < STEEL_GRADE_ROWS; i++) {
        // The EN code carries the table number in its high half: row 7 becomes 0x10007, while the
        // DIN row keeps the plain 7.
        s_en[i] = _Make_Row((STEEL_GRADE_EN_TABLE << 16) | i, EN_ROWS[i]);
        s_din[i] = _Make_Row(i, EN_ROWS[i]);
    }
    s_din[5].name = "S235 (St37)";
    s_din[6].name = "S275 (St44)";
    s_din[7].name = "S355 (St52)";
    // Only the thin range differs: row 5 gives 240 up to 40 mm and still 215 above it.
    for (int i : {0, 1, 2, 3, 5}) s_din[i].f_y_thin = 240;
    for (int i : {4, 7, 10, 11}) s_din[i].f_y_thin = 360;
    // The fallback rows are copied after the changes above, so the DIN one inherits the 240 of its
    // row 5 while the EN one has 235. Their code and name are then set apart from row 5.
    s_en[STEEL_GRADE_ROWS] = s_en[5];
    s_en[STEEL_GRADE_ROWS].code = (STEEL_GRADE_EN_TABLE << 16) | STEEL_GRADE_ROWS;
    s_en[STEEL_GRADE_ROWS].name = UNKNOWN_NAME;
    s_din[STEEL_GRADE_ROWS] = s_din[5];
    s_din[STEEL_GRADE_ROWS].code = STEEL_GRADE_ROWS;
    s_din[STEEL_GRADE_ROWS].name = UNKNOWN_NAME;
    s_tables_ready = 1;
}

// 0x10005 belongs to the EN table, 5 and 0x20005 do not. The unsigned shift keeps the sign of a
// negative code out of the comparison.
static int _Is_EN(int code)
{
    return ((unsigned)code >> 16) == STEEL_GRADE_EN_TABLE;
}

Steel_Grade_Record* Steel_Grade_Fallback_Row(int table)
{
    _Build_Tables();
    return table == STEEL_GRADE_EN_TABLE ? &s_en[STEEL_GRADE_ROWS] : &s_din[STEEL_GRADE_ROWS];
}

// The index of the user row of the code, -1 when there is none; the row
// found last is tried first.
static int _Find_User(int code)
{
    // Only the low 15 bits tell user rows apart: 5, 0x8005 and 0x18005 all look for 0x8005.
    const int wanted = (code & 0x7FFF) | STEEL_GRADE_USER_BIT;
    if (s_user_last >= 0 && s_user_last < s_user_count && s_user[s_user_last].code == wanted) {
        return s_user_last;
    }
    for (int i = 0; i < s_user_count; i++) {
        if (s_user[i].code == wanted) {
            s_user_last = i;
            return i;
        }
    }
    return -1;
}

// The row of the code, or null when the code has none.
static Steel_Grade_Record* _Row_Or_Null(int code)
{
    _Build_Tables();
    // The user bit is tested first, because with it set the low 16 bits are at least 0x8000 and
    // would be refused as a built-in row number.
    if (code & STEEL_GRADE_USER_BIT) {
        const int i = _Find_User(code);
        return i >= 0 ? &s_user[i] : nullptr;
    }
    const int row = code & 0xFFFF;
    if (row >= STEEL_GRADE_ROWS) return nullptr;
    return _Is_EN(code) ? &s_en[row] : &s_din[row];
}

// Never returns null. A user code without a row also gets its fallback by the high half: 0x8005
// ends at the DIN fallback, 0x18005 at the EN one.
Steel_Grade_Record* Steel_Grade_Row(int code)
{
    Steel_Grade_Record* row = _Row_Or_Null(code);
    if (row) return row;
    return Steel_Grade_Fallback_Row(_Is_EN(code) ? STEEL_GRADE_EN_TABLE : 0);
}

// EN row 7 gives 355 at t = 40 and 335 at t = 40.1; the same row of the DIN table gives 360 and
// 335.
double Steel_Grade_fy(int code, double t)
{
    const Steel_Grade_Record* row = Steel_Grade_Row(code);
    return t > row->t_limit ? row->f_y_thick : row->f_y_thin;
}

double Steel_Grade_Moduli(int code, double* G)
{
    const Steel_Grade_Record* row = Steel_Grade_Row(code);
    if (G) *G = row->G;
    return row->E;
}

// The name of a user row is freed when that row is replaced, removed or cleared, so a caller that
// keeps it longer needs its own copy.
const char* Steel_Grade_Name(int code)
{
    const Steel_Grade_Record* row = _Row_Or_Null(code);
    return row ? row->name : UNKNOWN_NAME;
}

int Steel_Grade_Design_Values(int code, double t, double gamma, double values[4])
{
    if (!values) return 0;
    // Built-in numbers from 44 up are refused here, whereas a user code without a row passes and
    // is calculated with the fallback strength.
    if (!(code & STEEL_GRADE_USER_BIT) && (code & 0xFFFF) >= STEEL_GRADE_ROWS) return 0;
    const double f = Steel_Grade_fy(code, t);
    if (gamma == 0) {
        for (int i = 0; i < 4; i++) values[i] = gamma;
        return 1;
    }
    // EN row 5 with t = 20 and gamma = 1.1 gives 235 / 1.1 = 213.6 and, for the shear value, 235 *
    // 0.57735 / 1.1 = 123.3.
    values[0] = values[1] = values[3] = f / gamma;
    values[2] = f * INV_SQRT3 / gamma;
    return 1;
}

// Compares the pointer, not the text, because the shared array must not reach Mem_Free. Leaving
// the row with the shared name makes a second call do nothing.
static void _Free_Name(Steel_Grade_Record* row)
{
    if (row->name && row->name != UNKNOWN_NAME) {
        Mem_Free(__FILE__, __LINE__, "Steel_Grade_Record", const_cast<char*>(row->name));
    }
    row->name = UNKNOWN_NAME;
}

int Steel_Grade_Add_User(const Steel_Grade_Record* row)
{
    if (!row) return 0;
    // The given row may be a user row itself (a caller changing the values of
    // its registered row): its values and name are taken before anything moves.
    Steel_Grade_Record given = *row;
    const int code = (given.code & 0x7FFF) | STEEL_GRADE_USER_BIT;
    char* copy = given.name ? Mem_Strdup(__FILE__, __LINE__, "Steel_Grade_Record", given.name)
                            : nullptr;
    // A code already registered keeps its index and is overwritten there; a new one is appended.
    int i = _Find_User(code);
    if (i < 0) {
        if (s_user_count == s_user_capacity) {
            // Grows in steps of ten: the 11th row raises the capacity from 10 to 20. The array
            // pointer and the capacity change only after success.
            const int capacity = s_user_capacity + 10;
            void* grown = Mem_Realloc(__FILE__, __LINE__, "Steel_Grade_Record", s_user,
                                      capacity * (int)sizeof(Steel_Grade_Record));
            if (!grown) {
                Mem_Free(__FILE__, __LINE__, "Steel_Grade_Record", copy);
                return 0;
            }
            s_user = (Steel_Grade_Record*)grown;
            s_user_capacity = capacity;
        }
        i = s_user_count++;
        // The slot may hold raw memory or the old name pointer of a removed or cleared row, which
        // _Free_Name below must not free.
        s_user[i].name = UNKNOWN_NAME;
    }
    // The old name may be the very string that given.name points to, so it goes only after the
    // copy was made. The stale pointer that the assignment brings in is replaced two lines further
    // down.
    _Free_Name(&s_user[i]);
    s_user[i] = given;
    s_user[i].code = code;
    s_user[i].name = copy ? copy : UNKNOWN_NAME;
    s_user_last = i;
    return code;
}

int Steel_Grade_Remove_User(int code)
{
    const int i = _Find_User(code | STEEL_GRADE_USER_BIT);
    if (i < 0) return 0;
    _Free_Name(&s_user[i]);
    // The rows behind close the gap and take their name pointers along, so the order is kept.
    // Their indices drop by one, which is why the hint is reset; for the last row nothing is
    // moved.
    memmove(&s_user[i], &s_user[i + 1], (size_t)(s_user_count - i - 1) * sizeof *s_user);
    s_user_count--;
    s_user_last = -1;
    return 1;
}

// Frees the names but keeps the array and its capacity for later additions.
void Steel_Grade_Clear_User(void)
{
    for (int i = 0; i < s_user_count; i++) _Free_Name(&s_user[i]);
    s_user_count = 0;
    s_user_last = -1;
}

int Steel_Grade_User_Count(void)
{
    return s_user_count;
}

// The index is a position in the list, not a code, and changes when an earlier row is removed.
Steel_Grade_Record* Steel_Grade_User_Row(int index)
{
    if (index < 0 || index >= s_user_count) return Steel_Grade_Fallback_Row(STEEL_GRADE_EN_TABLE);
    return &s_user[index];
}

void Steel_Grade_Install_List_Append(Steel_Grade_List_Append append)
{
    s_list_append = append;
}

// The position counts the given codes, with or without an installed append function. If the
// selected code occurs twice, the last occurrence wins.
int Steel_Grade_Fill_List(void* list, const int* codes, int n, int selected)
{
    if (!codes || n <= 0) return 0;
    int position = 0;
    for (int i = 0; i < n; i++) {
        if (s_list_append) s_list_append(list, Steel_Grade_Name(codes[i]), BLACK_CI);
        if (codes[i] == selected) position = i;
    }
    return position;
}

void Init_Grade_Name_Buffers(void)
{
    if (s_names_ready) return;
    // These codes have no EN half, so the names come from the DIN table: 5 gives "S235 (St37)". A
    // -1 has to be caught before the lookup, since its bits include the user bit.
    static const int CODES[GRADE_NAME_BUFFERS] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
    for (int i = 0; i < GRADE_NAME_BUFFERS; i++) {
        const char* name = CODES[i] < 0 ? "---" : Steel_Grade_Name(CODES[i]);
        // strncpy writes no terminator when the name fills the 15 bytes, so the last byte is set
        // separately.
        strncpy(s_name_buffers[i], name, GRADE_NAME_SIZE - 1);
        s_name_buffers[i][GRADE_NAME_SIZE - 1] = 0;
    }
    s_names_ready = 1;
}

// Before Init_Grade_Name_Buffers has run, the buffers are zeroed and every index gives an empty
// string.
const char* Grade_Name_Buffer(int index)
{
    if (index < 0 || index >= GRADE_NAME_BUFFERS) return "";
    return s_name_buffers[index];
}
