// loadpage.cpp - the internal-forces page and its table of load combinations.
// The table lives from the first drawing of the page until the rows go back
// to the position; every drawing rebuilds it from the position, so the rows
// are converted back with the unit system the table was built with before a
// new unit system is taken. Forces and moments are kept in the position in
// N and N·mm whatever the page shows.
#include "app/loadpage.h"

#include "app/kwdata.h"
#include "app/loadcomb.h"
#include "app/pagewidgets.h"
#include "app/posrecord.h"
#include "app/startup.h"
#include "lib/beamcut.h"
#include "lib/comppath.h"
#include "lib/draw_helpers.h"
#include "lib/memhelp.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "lib/sva_table.h"
#include "lib/texttools.h"
#include "lib/toollaunch.h"
#include "pictures/scrcolor.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>

static_assert(sizeof(Load_Table_Row) == 112, "the table's row buffer holds a name and eight doubles");

// Height of a row of the table (pixels).
static const int LOAD_ROW_HEIGHT = 22;
// The table numbers its rows right-aligned 3 pixels left of the rows, whose
// left edge is 5 pixels right of the table's block.
static const int ROW_NUMBER_GAP = 3, ROW_LEFT_DX = 5;
// The name cell stands last in a row, NAME_CELL_DX right of the row's left
// edge. The table's head is HEAD_WIDTH wide (its pictures' width): its name
// column reaches over a cell of 40 characters, and the rows end with it.
static const int NAME_CELL_DX = 703, HEAD_WIDTH = 1040;

enum { FONT_TEXT = 0x1000, FONT_SMALL = 0x1002, FONT_BOLD = 0x11000 };
enum { IMPORT_CODE_STEEL = 58, IMPORT_CODE_OTHER = 312, IMPORT_MODE = 4159 };

#define IMPORT_BUTTONS "SniGrImportButton.bmp"

// Tables: the page's own and the one drawn last.
static int s_page_table = -1;
static int s_shown_table = -1;
// Geometry of the page's table, for rebuilding it empty.
static int s_area = -1, s_left_x = 0, s_top_y = 0;
// Copies taken from the position when the table was built.
static int s_unit_system = UNITS_KN_KNM;
static int s_total_torsion = 0;
// The forces (bits DROP_* of loadcomb.h) that the run leaves out, by the
// position's decision over its forces (_Ignored_Forces): their cells are grey.
static unsigned s_ignored = 0;
static double s_y_M = 0.0, s_z_M = 0.0, s_force_angle = 0.0;
// Requests of the page's buttons.
static int s_import_request = 0, s_text_request = 0, s_clear_request = 0, s_info_request = 0;
// Every field of the table is enabled; the colour tells what the run uses.
static int s_enabled = 1;
// The force-selection tool: -1 not asked yet.
static int s_tool_available = -1;

// ---------------------------------------------------------------------------
// Rows and combinations
// ---------------------------------------------------------------------------

Load_Display_Factors Load_Display_Factors_of(int unit_system)
{
    switch (unit_system) {
    case UNITS_KN_KNM: return {1e-3, 1e-6, 1e-9};    // kN, kNm = 1e6 N·mm, kNm² = 1e9 N·mm²
    case UNITS_KN_KNCM: return {1e-3, 1e-4, 1e-5};   // kN, kNcm = 1e4 N·mm, kNcm² = 1e5 N·mm²
    case UNITS_N_NM: return {1.0, 1e-3, 1e-6};       // N, Nm = 1e3 N·mm, Nm² = 1e6 N·mm²
    default: return {1.0, 1.0, 1.0};
    }
}

// The inverse factors written as the exact powers of ten, so that a value
// typed on the page arrives in storage without a rounding of 1/factor.
static Load_Display_Factors _Storage_Factors(int unit_system)
{
    switch (unit_system) {
    case UNITS_KN_KNM: return {1e3, 1e6, 1e9};
    case UNITS_KN_KNCM: return {1e3, 1e4, 1e5};
    case UNITS_N_NM: return {1.0, 1e3, 1e6};
    default: return {1.0, 1.0, 1.0};
    }
}

// A name of at most 40 characters, blank-filled to 40.
static void _Set_Row_Name(char* target, const char* name)
{
    // the name is cut to the row's width on purpose (longer names of older
    // files and imports keep their first 40 characters)
    const size_t n = name ? strnlen(name, LOAD_ROW_NAME_WIDTH - 1) : 0;
    if (n) memcpy(target, name, n);
    target[n] = '\0';
    Pad_to_Width(target, LOAD_ROW_NAME_WIDTH);
}

void Load_Combination_to_Row(const Load_Combination* c, int unit_system, Load_Table_Row* row)
{
    Load_Display_Factors f = Load_Display_Factors_of(unit_system);
    memset(row, 0, sizeof *row);
    _Set_Row_Name(row->name, c->name);
    row->N = c->N * f.force;
    row->M_y = c->M_y * f.moment;
    row->V_z = c->V_z * f.force;
    row->M_z = c->M_z * f.moment;
    row->V_y = c->V_y * f.force;
    row->T_t = c->T_t * f.moment;
    row->T_w = c->T_w * f.moment;
    row->B = c->B * f.bimoment;
}

void Load_Row_to_Combination(const Load_Table_Row* row, int unit_system, Load_Combination* c)
{
    Load_Display_Factors f = _Storage_Factors(unit_system);
    memset(c, 0, sizeof *c);
    _Set_Row_Name(c->name, row->name);
    c->N = row->N * f.force;
    c->M_y = row->M_y * f.moment;
    c->M_z = row->M_z * f.moment;
    c->V_y = row->V_y * f.force;
    c->V_z = row->V_z * f.force;
    c->T_t = row->T_t * f.moment;
    c->T_w = row->T_w * f.moment;
    c->B = row->B * f.bimoment;
}

int Load_Row_Is_Empty(const Load_Table_Row* row)
{
    const double v[8] = {row->N, row->M_y, row->V_z, row->M_z, row->V_y, row->T_t, row->B, row->T_w};
    for (double x : v)
        if (!(std::fabs(x) <= 0.01)) return 0;   // a NaN is a value
    return 1;
}

void Table_Rows_to_Load_Combinations_In(int table, int unit_system, int* count,
                                        Load_Combination** array)
{
    if (!count || !array) return;
    if (*array) Mem_Free(__FILE__, __LINE__, "combinations", *array);
    *array = nullptr;
    int rows = Inquire_SVA_Table_Row_Count(table);
    int n = rows > 1 ? rows : 1;
    Load_Combination* list =
        (Load_Combination*)Mem_Calloc(__FILE__, __LINE__, "combinations", n, (int)sizeof(Load_Combination));
    if (!list) Memory_Shortage_Abort();
    for (int k = 0; k < n; k++) _Set_Row_Name(list[k].name, "");
    int k = 0;
    for (void* r = First_SVA_Table_Row(table); r && k < n; r = Next_SVA_Table_Row(table))
        Load_Row_to_Combination((const Load_Table_Row*)r, unit_system, &list[k++]);
    *array = list;
    *count = n;
}

void Table_Rows_to_Load_Combinations(int table, int* count, Load_Combination** array)
{
    Table_Rows_to_Load_Combinations_In(table, s_unit_system, count, array);
}

// ---------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------

Load_Cell_Formats Load_Cell_Formats_of(int unit_system)
{
    // A cell shows 8 characters. Two decimals of kN, kNm and kNm² resolve
    // 10 N, 10 Nm and 0.01 kNm² and reach 10 MN; kNcm with one decimal
    // resolves 1 Nm and reaches 1000 kNm (two would stop at 100 kNm), kNcm²
    // without decimals resolves 1e-4 kNm² and reaches 1000 kNm²; N, Nm and
    // Nm² without decimals resolve 1 N and 1 Nm and reach 10 MN and 10 MNm
    // (two would stop at 100 kN).
    switch (unit_system) {
    case UNITS_KN_KNCM: return {"%8.2f", "%8.1f", "%8.0f"};
    case UNITS_N_NM: return {"%8.0f", "%8.0f", "%8.0f"};
    default: return {"%8.2f", "%8.2f", "%8.2f"};
    }
}

// A value typed into a cell is refused where it is typed when its force,
// moment or bimoment in the position's units (N, N·mm, N·mm²) is none a
// member carries (Load_Combination_Force_Usable): 1e306 kN is a number of the
// page, but 1e309 N is none. One line and a box say so; the cell keeps its
// old value (a change function that leaves NaN refuses the value).
static void _Refuse_Beyond_Limit(double* value, double to_stored, const char* typed_unit, const char* stored_unit)
{
    if (!value || Load_Combination_Force_Usable(*value * to_stored)) return;
    QUBReport("Schnittgröße %g %s abgelehnt: umgerechnet liegt sie nicht zwischen -1e+30 und 1e+30 %s", *value,
              typed_unit, stored_unit);
    PrintMessage("Die Schnittgröße %g %s wird nicht übernommen:\numgerechnet liegt sie nicht zwischen "
                 "-1e+30 und 1e+30 %s.", *value, typed_unit, stored_unit);
    *value = NAN;
}

// The units of the page's cells as typed: force, moment, bimoment.
static const char* _Typed_Unit(int kind)
{
    static const char* const UNITS[][3] = {{"kN", "kNm", "kNm²"}, {"kN", "kNcm", "kNcm²"}, {"N", "Nm", "Nm²"},
                                           {"N", "N·mm", "N·mm²"}};
    const int row = s_unit_system == UNITS_KN_KNM ? 0 : s_unit_system == UNITS_KN_KNCM ? 1
                    : s_unit_system == UNITS_N_NM ? 2 : 3;
    return UNITS[row][kind];
}
static void _Refuse_Force(double* value)
{
    _Refuse_Beyond_Limit(value, _Storage_Factors(s_unit_system).force, _Typed_Unit(0), "N");
}
static void _Refuse_Moment(double* value)
{
    _Refuse_Beyond_Limit(value, _Storage_Factors(s_unit_system).moment, _Typed_Unit(1), "N·mm");
}
static void _Refuse_Bimoment(double* value)
{
    _Refuse_Beyond_Limit(value, _Storage_Factors(s_unit_system).bimoment, _Typed_Unit(2), "N·mm²");
}

// The forces of the position that its run leaves out (bits DROP_*), by the
// one decision over the forces (Load_Forces_Decide) on a row that gives
// every force: the switch that is off, the section's warping rule. What the
// decision makes of a force depends on the switches and the section alone,
// not on its value, so every row greys the same cells: a closed hollow
// section's T_omega is carried as St. Venant torque with torsion on (blue),
// its B refused (grey) whatever the warping switch says.
static unsigned _Ignored_Forces(const Position_Record* position)
{
    Load_Combination every{};
    double* const forces[] = {&every.N, &every.M_y, &every.M_z, &every.V_y, &every.V_z, &every.T_t, &every.T_w, &every.B};
    for (double* force : forces) *force = 1e6;   // above every negligible limit (N, N·mm, N·mm²)
    return Force_Decision_Omitted(Load_Forces_Decide(position, &every));
}

int Load_Row_Painter(int mode, int area, int x, int y, void* buffer)
{
    if (mode != 1 || !buffer) return 1;
    Load_Table_Row* row = (Load_Table_Row*)buffer;
    const int used = Nearest_RGB_Color(4, 2, 252);
    const int ignored = Nearest_RGB_Color(180, 180, 180);
    const int torsion = s_ignored & DROP_T_T ? ignored : used;
    const int warping_torque = s_ignored & DROP_T_W ? ignored : used;
    const int bimoment = s_ignored & DROP_B ? ignored : used;
    const int yb = y + 10;
    const Load_Cell_Formats f = Load_Cell_Formats_of(s_unit_system);
    double* values[5] = {&row->N, &row->M_y, &row->V_z, &row->M_z, &row->V_y};
    const char* formats[5] = {f.force, f.moment, f.force, f.moment, f.force};
    for (int k = 0; k < 5; k++) {
        Add_Float_Field_to_SVA(area, x + 47 + 82 * k, yb, values[k], formats[k], FONT_TEXT, used, &s_enabled);
        Set_SVA_Change_Callback(area, k % 2 == 0 ? _Refuse_Force : _Refuse_Moment);
    }
    Add_Float_Field_to_SVA(area, x + 457, yb, &row->T_t, f.moment, FONT_TEXT, torsion, &s_enabled);
    Set_SVA_Change_Callback(area, _Refuse_Moment);
    Add_Float_Field_to_SVA(area, x + 539, yb, &row->T_w, f.moment, FONT_TEXT, warping_torque, &s_enabled);
    Set_SVA_Change_Callback(area, _Refuse_Moment);
    Add_Float_Field_to_SVA(area, x + 621, yb, &row->B, f.bimoment, FONT_TEXT, bimoment, &s_enabled);
    Set_SVA_Change_Callback(area, _Refuse_Bimoment);
    // The cell shows the whole name, all 40 characters (its blank-filled
    // buffer is the field's capacity and width): a name is told apart from
    // its neighbours often only by its end ("... Wind links", "... Wind rechts").
    Add_String_Field_to_SVA(area, x + NAME_CELL_DX, yb, row->name, FONT_TEXT | QUB_FONT_TYPED, BLACK_CI, &s_enabled);
    return 1;
}

// The right edge of the rows, from the table's block: the head's, or further
// when the fields' font draws the name cell wider (40 characters of an "X"
// in the fixed-pitch font and the dotted frame 7 beyond them), so that the
// rows' strips and the table's reach for clicks hold the whole cell.
static int _Row_Right_DX(void)
{
    const int cells = (LOAD_ROW_NAME_WIDTH - 1) * Text_Pixel_Width_In_Font("X", FONT_TEXT & ~SVA_FONT_FIELD_BIT);
    const int right = ROW_LEFT_DX + NAME_CELL_DX + cells + 7;
    return right > HEAD_WIDTH ? right : HEAD_WIDTH;
}

// An empty page table on the kept geometry: template, row features, limit.
static int _Define_Page_Table(void)
{
    int table = Define_SVA_Table(s_area, s_top_y, s_left_x + ROW_LEFT_DX, s_left_x + _Row_Right_DX(),
                                 LOAD_ROW_HEIGHT, (int)sizeof(Load_Table_Row), Load_Row_Painter);
    if (table < 0) return -1;
    Load_Table_Row blank;
    memset(&blank, 0, sizeof blank);
    _Set_Row_Name(blank.name, "");
    Set_SVA_Table_Template_Row(table, &blank);
    Set_SVA_Table_Row_Feature(table, SVA_TABLE_NUMBERS, -ROW_NUMBER_GAP, 10);
    Set_SVA_Table_Row_Feature(table, SVA_TABLE_DELETE, 0, -2);
    Set_SVA_Table_Row_Feature(table, SVA_TABLE_DUPLICATE, 19, -2);
    Set_SVA_Table_Row_Feature(table, SVA_TABLE_APPEND, 3, -2);
    Set_SVA_Table_Max_Rows(table, LOAD_TABLE_MAX_ROWS);
    return table;
}

static void _Forget_Table(int table)
{
    if (table < 0) return;
    Undefine_SVA_Table(table);
    if (s_page_table == table) s_page_table = -1;
    if (s_shown_table == table) s_shown_table = -1;
}

static const char* _Head_Picture(int unit_system)
{
    switch (unit_system) {
    case UNITS_KN_KNM: return "EC3_querlasten_1.bmp";
    case UNITS_KN_KNCM: return "EC3_querlasten_2.bmp";
    case UNITS_N_NM: return "EC3_querlasten_3.bmp";
    default: return "EC3_querlasten.bmp";
    }
}

int Build_Load_Table(Position_Record* position, int area, int x, int* y)
{
    if (!position || !y) return -1;
    const int top = *y;
    Add_Bitmap_to_SVA(area, _Head_Picture(position->unit_system), x, top, x + HEAD_WIDTH, top + 65, WHITE_CI);
    if (position->principal_axes == 1)
        Add_Bitmap_to_SVA(area, "EC3_hauptachse.bmp", x, top + 31, x + HEAD_WIDTH, top + 65, -1);

    // The rows of the last drawing first go back, in the units they were shown in.
    if (s_page_table >= 0) {
        Table_Rows_to_Load_Combinations(s_page_table, &position->combination_count,
                                         &position->combinations);
        _Forget_Table(s_page_table);
    }
    s_unit_system = position->unit_system;
    s_ignored = _Ignored_Forces(position);
    s_total_torsion = position->total_torsion;
    s_y_M = position->profile.y_M;
    s_z_M = position->profile.z_M;
    s_force_angle = Position_Force_Axes_Angle(position);

    s_area = area;
    s_left_x = x;
    s_top_y = top + 70;
    s_page_table = _Define_Page_Table();
    if (s_page_table < 0) return top + 70;
    for (int k = 0; k < position->combination_count && position->combinations; k++) {
        Load_Table_Row row;
        Load_Combination_to_Row(&position->combinations[k], s_unit_system, &row);
        Append_SVA_Table_Row(s_page_table, &row);
    }
    Set_SVA_Table_Max_Rows(s_page_table, LOAD_TABLE_MAX_ROWS);
    // The picture of the section's forces stands below the rows and the
    // append button, so that no row of a growing table covers it.
    const int below = s_top_y + (Inquire_SVA_Table_Row_Count(s_page_table) + 1) * LOAD_ROW_HEIGHT + 10;
    Add_Bitmap_to_SVA(area, "EC3_querlasten_pic.bmp", x + 560, below, x + 930, below + 370, WHITE_CI);
    return top + 70;
}

int Show_Load_Table(void)
{
    if (s_page_table < 0) return -1;
    Draw_SVA_Table(s_page_table);
    s_shown_table = s_page_table;
    return s_shown_table;
}

int Load_Table_to_Position(Position_Record* position)
{
    if (s_shown_table < 0 || !position) return -1;
    int table = s_shown_table;
    Table_Rows_to_Load_Combinations(table, &position->combination_count, &position->combinations);
    _Forget_Table(table);
    return table;
}

int Load_Page_Table(void) { return s_page_table; }
int Load_Shown_Table(void) { return s_shown_table; }
int* Load_Page_Import_Request(void) { return &s_import_request; }
int* Load_Page_Text_Import_Request(void) { return &s_text_request; }
int* Load_Page_Clear_Request(void) { return &s_clear_request; }
int* Load_Page_Info_Request(void) { return &s_info_request; }

int Load_Page_Request_Pending(void)
{
    return s_import_request || s_info_request || s_text_request || s_clear_request;
}

// ---------------------------------------------------------------------------
// Imports
// ---------------------------------------------------------------------------

void Component_Set_to_Row(const double* values, int unit_system, int total_torsion, double y_M,
                          double z_M, double angle, int index, Load_Table_Row* row)
{
    memset(row, 0, sizeof *row);
    char name[LOAD_ROW_NAME_SIZE];
    snprintf(name, sizeof name, "Import Lk %d", index + 1);
    _Set_Row_Name(row->name, name);
    // The tool answers N, V_y, V_z, M_t, M_y, M_z in kN and kNm.
    const double N = values[0], V_y = values[1], V_z = values[2];
    const double M_t = values[3], M_y = values[4], M_z = values[5];
    // The shear forces act in the centroid; carried to the shear centre
    // (y_M, z_M in mm about the section axes) they add their moment about it
    // to the torsion moment (kN·mm = 0.001 kNm), taken with the forces turned
    // from the position's axes (angle) into the section axes. Done in kNm,
    // before the page's units are applied.
    const double T_t = total_torsion ? M_t : M_t + 0.001 * Shear_Centre_Moment(angle, y_M, z_M, V_y, V_z);
    double force = 1.0, moment = 1.0;
    if (unit_system == UNITS_KN_KNCM) moment = 100.0;
    else if (unit_system == UNITS_N_NM) force = moment = 1000.0;
    row->N = N * force;
    row->M_y = M_y * moment;
    row->V_z = V_z * force;
    row->M_z = M_z * moment;
    row->V_y = V_y * force;
    row->T_t = T_t * moment;
}

// The buffer of the row at the 0-based index, or null.
static Load_Table_Row* _Row_At(int table, int index)
{
    int k = 0;
    for (void* r = First_SVA_Table_Row(table); r; r = Next_SVA_Table_Row(table), k++)
        if (k == index) return (Load_Table_Row*)r;
    return nullptr;
}

int Place_Imported_Row(int table, const Load_Table_Row* row, int* current)
{
    if (!row || !current || Inquire_SVA_Table_Row_Count(table) < 0) return 0;
    Load_Table_Row* target = _Row_At(table, *current);
    if (target && Load_Row_Is_Empty(target)) {
        *target = *row;
        (*current)++;
        return 1;
    }
    int before = Inquire_SVA_Table_Row_Count(table);
    if (before >= LOAD_TABLE_MAX_ROWS) return 0;
    Append_SVA_Table_Row(table, row);
    return Inquire_SVA_Table_Row_Count(table) > before;
}

int Append_Text_Import_Rows(int table, const double* values, int per_row, const char* names,
                            int name_size, int count)
{
    if (!values || per_row < 8) return 0;
    int appended = 0;
    for (int k = 0; k < count; k++) {
        if (Inquire_SVA_Table_Row_Count(table) >= LOAD_TABLE_MAX_ROWS) break;
        const double* v = values + (size_t)k * (size_t)per_row;
        Load_Table_Row row;
        memset(&row, 0, sizeof row);
        _Set_Row_Name(row.name, names ? names + (size_t)k * (size_t)name_size : "");
        // The file's order is the page's: N, M_y, V_z, M_z, V_y, T_t, T_ω, B.
        row.N = v[0];
        row.M_y = v[1];
        row.V_z = v[2];
        row.M_z = v[3];
        row.V_y = v[4];
        row.T_t = v[5];
        row.T_w = v[6];
        row.B = v[7];
        int before = Inquire_SVA_Table_Row_Count(table);
        Append_SVA_Table_Row(table, &row);
        if (Inquire_SVA_Table_Row_Count(table) == before) break;
        appended++;
    }
    return appended;
}

// True when the text holds ".." as a whole step of a path.
static bool _Has_Parent_Step(const char* path)
{
    for (const char* p = path; (p = strstr(p, "..")) != nullptr; p += 2) {
        bool starts = p == path || p[-1] == '/' || p[-1] == '\\';
        bool ends = p[2] == 0 || p[2] == '/' || p[2] == '\\';
        if (starts && ends) return true;
    }
    return false;
}

int Component_Answer_Is_Safe(const Component_Selection* component)
{
    if (!component) return 0;
    const char* name = component->name;
    const char* why = nullptr;
    if (strchr(name, '/') || strchr(name, '\\')) why = "der Name enthält einen Pfad";
    else if (strstr(name, "..")) why = "der Name enthält \"..\"";
    else if (name[0] && name[1] == ':') why = "der Name ist ein absoluter Pfad";
    else if (_Has_Parent_Step(component->exchange_base) || _Has_Parent_Step(component->archive))
        why = "die Austauschdatei liegt über \"..\"";
    if (!why) return 1;
    QUBReport("Schnittgrößenimport: Bauteil \"%s\" abgelehnt: %s", name, why);
    return 0;
}

void Write_Import_Protocol_Head(FILE* protocol, const Component_Selection* component,
                                const char* checkpoint)
{
    if (!protocol || !component) return;
    fprintf(protocol, "QUB-Export-Bauteil: %s", component->name);
    fprintf(protocol, " (letzte Aktion: %s)", component->last_action);
    fprintf(protocol, "\n");
    if (checkpoint) fprintf(protocol, "Kontrollpunkt: %s\n", checkpoint);
}

void Write_Import_Protocol_Stamp(FILE* protocol, int day, int month, int year, int hour, int minute)
{
    if (!protocol) return;
    fprintf(protocol, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", day, month, year % 100,
            hour, minute);
    fprintf(protocol, "----------------------\n");
}

const char* Import_Button_Tooltip(void)
{
    return "Schnittgrößenimport aus\nKX-TORAN² (2D-Rahmen)\nKX-BELKO² (3D-Stabtragwerk)\n"
           "KX-MIRAS (Durchlaufträger)";
}

static bool _Protocol_Name(char* name, int size)
{
    char suffix[32];
    snprintf(suffix, sizeof suffix, "%s.EXP", File_Id_Suffix());
    return Make_Component_File_Name(name, suffix, size) != nullptr;
}

FILE* Open_Import_Protocol(int remove_it, int read)
{
    char name[270];
    if (!_Protocol_Name(name, (int)sizeof name)) return nullptr;
    if (remove_it) {
        remove(name);
        return nullptr;
    }
    return QUBOpenFile(name, read ? "r" : "a+");
}

int Count_Import_Protocol_Lines(void)
{
    FILE* f = Open_Import_Protocol(0, 1);
    if (!f) return 0;
    int lines = 0, last = '\n', c;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\n') lines++;
        last = c;
    }
    if (last != '\n') lines++;
    fclose(f);
    return lines;
}

// ---------------------------------------------------------------------------
// Question-box contents
// ---------------------------------------------------------------------------

static int _Brown(void) { return Nearest_RGB_Color(128, 64, 0); }

void Import_Protocol_Text(int area, int x, int* y, void*)
{
    Add_Text_to_SVA(area, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:",
                    FONT_TEXT, BLACK_CI, 0);
    FILE* f = Open_Import_Protocol(0, 1);
    if (!f) return;
    char line[512];
    int yy = *y + 22;
    while (fgets(line, sizeof line, f)) {
        size_t n = strlen(line);
        while (n && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
        Add_Text_to_SVA(area, x, yy, line, FONT_TEXT, _Brown(), 0);
        *y = yy;
        yy += 18;
    }
    fclose(f);
}

static const Import_Info* _Info(void* data)
{
    static const Import_Info fallback = {1, 6, LOAD_TABLE_MAX_ROWS};
    return data ? (const Import_Info*)data : &fallback;
}

void Component_Import_Info(int area, int x, int* y, void* data)
{
    const Import_Info* info = _Info(data);
    const int brown = _Brown();
    int y0 = *y;
    Add_Text_to_SVA(area, x, y0, "Es werden die im Querschnitt wirkenden", FONT_TEXT, brown, 0);
    Add_Text_to_SVA(area, x, y0 + 18, "Schnittgrößen importiert.", FONT_TEXT, brown, 0);
    Add_Text_to_SVA(area, x, y0 + 36, "Sie sind auf die Querschnittsachsen bezogen.", FONT_TEXT, brown, 0);
    int last;
    if (info->count == 1) {
        Add_Text_to_SVA(area, x, y0 + 59, "Dazu muss im exportierenden KX-Programm", FONT_TEXT, brown, 0);
        Add_Text_to_SVA(area, x, y0 + 77, "ein Schnitt festgelegt sein.", FONT_BOLD, brown, 0);
        last = y0 + 77;
    } else {
        Add_Text_to_SVA(area, x, y0 + 59, "Dazu müssen im exportierenden KX-Programm", FONT_TEXT, brown, 0);
        Add_Text_to_SVA(area, x, y0 + 77, "zwei Schnitte (links und rechts des Knotens)", FONT_BOLD, brown, 0);
        Add_Text_to_SVA(area, x, y0 + 95, "festgelegt sein.", FONT_TEXT, brown, 0);
        last = y0 + 95;
    }
    char text[160];
    last += 23;
    snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen", info->max_rows);
    Add_Text_to_SVA(area, x, last, text, FONT_TEXT, brown, 0);
    last += 18;
    snprintf(text, sizeof text, "mit je %d Wert%s in die Tabelle übernommen werden.", info->values_per_row,
             info->values_per_row > 1 ? "en" : "");
    Add_Text_to_SVA(area, x, last, text, FONT_BOLD, brown, 0);
    last += 40;
    Add_Text_to_SVA(area, x, last, "Verwölbungsschnittgrößen werden nicht importiert.", FONT_TEXT, brown, 0);
    *y = last;
}

void Text_Import_Info(int area, int x, int* y, void* data)
{
    const Import_Info* info = _Info(data);
    const int brown = _Brown();
    int y0 = *y;
    Add_Text_to_SVA(area, x, y0, "Es werden die im Querschnitt wirkenden Schnittgrößen importiert.",
                    FONT_TEXT, brown, 0);
    Add_Text_to_SVA(area, x, y0 + 23, "Die Schnittgrößen werden aus einer Textdatei im Ascii-Format",
                    FONT_TEXT, brown, 0);
    Add_Text_to_SVA(area, x, y0 + 41, "eingelesen und an die bestehende Tabelle angehängt.", FONT_TEXT, brown, 0);
    Add_Text_to_SVA(area, x, y0 + 63, "Die Datei muss zunächst das Steuerwort '#S' enthalten,", FONT_BOLD,
                    brown, 0);
    Add_Text_to_SVA(area, x, y0 + 81, "ab der nächsten Zeile werden die Einlesewerte erwartet.", FONT_TEXT,
                    brown, 0);
    Add_Text_to_SVA(area, x, y0 + 99, "Jede Textzeile entspricht einer Tabellenzeile.", FONT_TEXT, brown, 0);
    char text[160];
    int last = y0 + 99 + 23;
    snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen", info->max_rows);
    Add_Text_to_SVA(area, x, last, text, FONT_TEXT, brown, 0);
    last += 18;
    snprintf(text, sizeof text, "mit genau %d Wert%s je Kombination eingelesen werden.", info->values_per_row,
             info->values_per_row > 1 ? "en" : "");
    Add_Text_to_SVA(area, x, last, text, FONT_BOLD, brown, 0);
    last += 40;
    Add_Text_to_SVA(area, x, last, "Die Trennung erfolgt durch Leerzeichen oder ein Semikolon,", FONT_TEXT,
                    brown, 0);
    last += 18;
    Add_Text_to_SVA(area, x, last, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", FONT_TEXT,
                    brown, 0);
    last += 18;
    Add_Text_to_SVA(area, x, last, "Zeichen bis zum Zeilenende werden als Kommentar interpretiert.",
                    FONT_TEXT, brown, 0);
    *y = last;
}

// ---------------------------------------------------------------------------
// The page's event
// ---------------------------------------------------------------------------

// The height of a question box's content area that shows the whole text of
// the content: the content laid out without an area (its texts go nowhere,
// its last baseline comes back) from the box's first baseline at 20, and a
// margin below the last line as large as the one above the first.
static int _Info_Box_Height(Question_Content content, Import_Info* info)
{
    int last = 20;
    content(-1, 20, &last, info);
    return last + 20;
}

static void _Import_From_Component(int material_kind)
{
    FILE* protocol = Open_Import_Protocol(0, 0);
    Import_Info info = {1, LOAD_IMPORT_VALUES, LOAD_TABLE_MAX_ROWS};
    Component_Selection* component = nullptr;
    int n = 0;
    if (Question_Box(QUESTION_ASK_OK, 320, _Info_Box_Height(Component_Import_Info, &info), nullptr, &info,
                     Component_Import_Info))
        component = Select_Component(3);
    if (component && Component_Answer_Is_Safe(component))
        n = Import_BeamCut_Results(component, LOAD_TABLE_MAX_ROWS, IMPORT_MODE, 1,
                                   material_kind == MATERIAL_KIND_STEEL ? IMPORT_CODE_STEEL
                                                                        : IMPORT_CODE_OTHER);
    if (n >= 1 && Get_BeamCut_Value_Count() < LOAD_IMPORT_VALUES) {
        QUBReport("Schnittgrößenimport: die Sätze haben %d statt %d Werte",
                  Get_BeamCut_Value_Count(), LOAD_IMPORT_VALUES);
        n = 0;
    }
    if (n >= 1) {
        Write_Import_Protocol_Head(protocol, component, Get_BeamCut_Checkpoint(0));
        double* values = (double*)Mem_Calloc(__FILE__, __LINE__, "import", Get_BeamCut_Value_Count() + 1,
                                             (int)sizeof(double));
        if (!values) Memory_Shortage_Abort();
        int current = 0;
        for (int i = 0; i < n; i++) {
            if (!Get_BeamCut_Values(i, values)) continue;
            Load_Table_Row row;
            Component_Set_to_Row(values, s_unit_system, s_total_torsion, s_y_M, s_z_M, s_force_angle, i,
                                 &row);
            Place_Imported_Row(s_shown_table, &row, &current);
        }
        Mem_Free(__FILE__, __LINE__, "import", values);
        time_t now = time(nullptr);
        struct tm local;
        localtime_r(&now, &local);
        Write_Import_Protocol_Stamp(protocol, local.tm_mday, local.tm_mon + 1, local.tm_year,
                                    local.tm_hour, local.tm_min);
    }
    Clear_BeamCut_Results();
    if (protocol) fclose(protocol);
}

static void _Import_From_Text(void)
{
    Import_Info info = {1, 8, LOAD_TABLE_MAX_ROWS};
    if (!Question_Box(QUESTION_ASK_OK, 410, _Info_Box_Height(Text_Import_Info, &info), nullptr, &info,
                      Text_Import_Info))
        return;
    double* values = (double*)Mem_Calloc(__FILE__, __LINE__, "text import", LOAD_TABLE_MAX_ROWS * 8,
                                         (int)sizeof(double));
    char* names = (char*)Mem_Calloc(__FILE__, __LINE__, "text import", LOAD_TABLE_MAX_ROWS,
                                    LOAD_ROW_NAME_WIDTH);
    if (!values || !names) Memory_Shortage_Abort();
    // without a file (the dialog cancelled) the count stays as set here:
    // nothing was read, and no file is to blame
    int count = -1;
    Read_Keyword_File(values, &count, 8, 8, LOAD_TABLE_MAX_ROWS, names, LOAD_ROW_NAME_WIDTH, 'S');
    if (count < 0)
        PrintMessage("Keine Datei gewählt: es wurden keine Schnittgrößen importiert.");
    else if (count < 1)
        PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\n"
                     "Bitte überprüfen Sie das Dateiformat.");
    else
        Append_Text_Import_Rows(s_shown_table, values, 8, names, LOAD_ROW_NAME_WIDTH, count);
    Mem_Free(__FILE__, __LINE__, "text import", values);
    Mem_Free(__FILE__, __LINE__, "text import", names);
}

// The rows of a table as one string of their buffers, in order: two
// snapshots differ exactly when a cell, the order or the number of rows
// changed (a cell edit, a column fill or sort, an import, a cleared table).
static std::string _Rows_Snapshot(int table)
{
    std::string rows;
    for (const void* r = First_SVA_Table_Row(table); r; r = Next_SVA_Table_Row(table))
        rows.append((const char*)r, sizeof(Load_Table_Row));
    return rows;
}

static int _Serve_Load_Page_Event(int material_kind)
{
    if (s_import_request) {
        _Import_From_Component(material_kind);
        s_import_request = 0;
        return -1;
    }
    if (s_info_request) {
        int lines = Count_Import_Protocol_Lines();
        int height = 18 * lines > 500 ? 18 * lines : 500;
        Question_Box(QUESTION_INFO, 700, height + 44, nullptr, nullptr, Import_Protocol_Text);
        s_info_request = 0;
        return -1;
    }
    if (s_text_request) {
        _Import_From_Text();
        s_text_request = 0;
        return -1;
    }
    if (s_clear_request) {
        s_clear_request = 0;
        // Every combination goes at once and no undo brings it back: only a
        // clear yes clears, Enter and Esc keep the table.
        Init_Message();
        Set_Message_Title("Tabelle löschen");
        Fill_Message("Alle Lastkombinationen der Tabelle löschen?");
        if (!Answer_is_Yes(0)) return -1;
        if (s_shown_table == s_page_table) {
            _Forget_Table(s_page_table);
            s_page_table = _Define_Page_Table();
            if (s_page_table >= 0) {
                // the old rows' items point into freed buffers: none may stay
                Clear_Scrollable_View_Area(s_area);
                Show_Load_Table();
            }
        }
        Open_Import_Protocol(1, 0);
        return -1;
    }
    if (s_shown_table != s_page_table) return 0;
    int result = Edit_SVA_Table(s_shown_table);
    return result == SVA_TABLE_HANDLED ? -1 : result;
}

// What the page served is a change for the main loop (its refresh and the
// crash backup) whenever the rows differ afterwards, also when the table
// itself only says "handled": a typed cell, a filled column, an import.
int Handle_Load_Page_Event(int material_kind)
{
    if (s_shown_table < 0) return 0;
    const std::string before = _Rows_Snapshot(s_shown_table);
    const int result = _Serve_Load_Page_Event(material_kind);
    if (result != -1) return result;
    const std::string after = s_shown_table >= 0 ? _Rows_Snapshot(s_shown_table) : std::string();
    return after != before ? 1 : -1;
}

// ---------------------------------------------------------------------------
// The page
// ---------------------------------------------------------------------------

// How far the table's block moves right of the page's text column, so that
// the number of the last row the table takes ("10000:", grey in the text
// font) ends ROW_NUMBER_GAP left of the rows and begins at the page's edge
// or right of it; margin is the text column's distance from that edge.
static int _Row_Number_Room(int margin)
{
    char widest[16];
    snprintf(widest, sizeof widest, "%d:", LOAD_TABLE_MAX_ROWS);
    const int room = Text_Pixel_Width_In_Font(widest, FONT_TEXT) + ROW_NUMBER_GAP - ROW_LEFT_DX - margin;
    return room > 0 ? room : 0;
}

void Draw_Forces_Page(int area, int dx, int dy, int, int)
{
    Position_Record* position = The_Position();
    if (!position) return;
    if (s_tool_available < 0) s_tool_available = Force_Selection_Tool_Available() ? 1 : 0;
    Reset_Field_Enable_Slots();
    const int x = dx + 10;
    int y = dy + 25;

    // the list keeps a pointer to its entries: they live for the run
    static SVA_Choice_Entry entries[3] = {{0, "kN / kNm "}, {0, "kN / kNcm"}, {0, "N / Nm   "}};
    for (SVA_Choice_Entry& entry : entries) entry.colour = BLACK_CI;
    Add_Text_to_SVA(area, dx + 670, y, "Kräfte / Momente in ", FONT_TEXT, BLACK_CI, 0);
    Add_Choice_List_to_SVA(area, dx + 800, y, entries, FONT_TEXT, 7, 3, &position->unit_system, &s_enabled);

    Add_Text_to_SVA(area, x, y, "Schnittgrößen bezogen auf die", FONT_BOLD, BLACK_CI, 0);
    Add_Radio_Button_to_SVA(area, dx + 215, y, "Querschnittsachsen",
                            position->principal_axes == 0 ? FONT_BOLD : FONT_TEXT, BLACK_CI, 0,
                            &position->principal_axes, &s_enabled);
    Add_Radio_Button_to_SVA(area, dx + 365, y, "Hauptachsen",
                            position->principal_axes == 1 ? FONT_BOLD : FONT_TEXT, BLACK_CI, 1,
                            &position->principal_axes, &s_enabled);

    // The indices stand in the blank behind their T, wherever the screen
    // font puts it.
    y += 18;
    Add_Text_to_SVA(area, x, y,
                    "╠-erzeugende Kraftgrößen (N, M) wirken im Schwerpunkt, "
                    "Í-erzeugende Kraftgrößen (V, T ) wirken im Schubmittelpunkt",
                    FONT_TEXT, BLACK_CI, 0);
    Add_Text_to_SVA(area,
                    x + Text_Pixel_Width_In_Font("╠-erzeugende Kraftgrößen (N, M) wirken im Schwerpunkt, "
                                                 "Í-erzeugende Kraftgrößen (V, T",
                                                 FONT_TEXT),
                    y + 2, "t", FONT_SMALL, BLACK_CI, 0);

    // The note of the grey cells wherever the run leaves a force out (the
    // same decision as the cells, _Ignored_Forces); else every force is
    // carried, the warping forces of a warping section among them.
    y += 18;
    if (!_Ignored_Forces(position)) {
        Add_Text_to_SVA(area, x, y, "Verwölbungsgrößen (T , B) wirken im Schubmittelpunkt", FONT_TEXT,
                        BLACK_CI, 0);
        Add_Text_to_SVA(area, x + Text_Pixel_Width_In_Font("Verwölbungsgrößen (T", FONT_TEXT), y + 2, "ð",
                        FONT_SMALL, BLACK_CI, 0);
    } else {
        Add_Text_to_SVA(area, x, y, "Tabellenwerte in grauer Schrift werden bei der Berechnung ignoriert",
                        FONT_TEXT, Nearest_RGB_Color(128, 64, 0), 0);
    }

    y += 38;
    if (s_tool_available) {
        Add_Text_to_SVA(area, x, y, "Schnittgrößen aus       Bauteil importieren", FONT_TEXT, BLACK_CI, 0);
        Add_Bitmap_to_SVA(area, "SniKX.bmp", dx + 120, y - 12, dx + 175, y + 2, WHITE_CI);
        Add_Bitmap_Button_to_SVA(area, dx + 255, y - 17, 51, 33, IMPORT_BUTTONS, 0, WHITE_CI,
                                 PAGE_BUTTON_CURSOR, Import_Button_Tooltip(), 1, &s_import_request,
                                 &s_enabled);
        Add_Text_to_SVA(area, dx + 370, y, "Schnittgrößen aus Text-Datei einlesen", FONT_TEXT, BLACK_CI, 0);
        Add_Bitmap_Button_to_SVA(area, dx + 605, y - 23, 51, 36, IMPORT_BUTTONS, 76, WHITE_CI,
                                 PAGE_BUTTON_CURSOR, "Schnittgrößen\naus Text-Datei\neinlesen", 1,
                                 &s_text_request, &s_enabled);
        Add_Text_to_SVA(area, dx + 740, y, "Tabelle löschen", FONT_TEXT, BLACK_CI, 0);
        Add_Bitmap_Button_to_SVA(area, dx + 840, y - 23, 51, 36, IMPORT_BUTTONS, 36, WHITE_CI,
                                 PAGE_BUTTON_CURSOR, "Tabelle löschen", 1, &s_clear_request, &s_enabled);
        // the lower edge of the buttons (the import button's, y - 17 + 33)
        y += 16 + 10;
    } else {
        s_info_request = s_import_request = s_text_request = 0;
        Add_Box_to_SVA(area, dx + 725, y - 14, dx + 860, y + 5, Nearest_RGB_Color(255, 255, 196));
        Add_Action_Button_to_SVA(area, dx + 750, y, &s_clear_request, "Tabelle löschen", 0);
        y += 10;
    }

    Build_Load_Table(position, area, x + _Row_Number_Room(x - dx), &y);
    Show_Load_Table();
}

void Reset_Load_Page(void)
{
    if (s_shown_table >= 0 && s_shown_table != s_page_table) Undefine_SVA_Table(s_shown_table);
    if (s_page_table >= 0) Undefine_SVA_Table(s_page_table);
    s_page_table = s_shown_table = -1;
    s_area = -1;
    s_import_request = s_text_request = s_clear_request = s_info_request = 0;
    s_tool_available = -1;
}
