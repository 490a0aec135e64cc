// printdlg.cpp - the dialog "Ausdrucksteuerung" on the print-control record.
//
// The page's items point into a working copy of the record, never into the
// caller's record: OK copies the working record back, cancel only frees it,
// so that a cancelled dialog leaves switches, numbers and remarks exactly as
// they were. The choice of the combination shown in detail is kept in the
// module as a choice (none, governing, number) and a number field, and is
// folded into the record's detail field (1, 0 or -n) when the dialog closes
// or the remarks editor opens. The window's close button and Esc give changed
// choices up only on a clear yes to the question; the cancel button at once.
#include "app/printdlg.h"

#include "app/pagewidgets.h"
#include "lib/fieldclamp.h"
#include "lib/memhelp.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "lib/usercomment.h"
#include "platform/qeltwin.h"
#include "platform/qub_message.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

enum { DETAIL_NONE = 0, DETAIL_GOVERNING = 1, DETAIL_NUMBER = 2 };
enum { CODE_AREA = 1, CODE_OK = 8, CODE_BREAK = 9, CODE_CLOSE = 10 };
static const int NORMAL = 0x1000, BOLD = 0x11000;

static int s_centre_x = -1, s_centre_y = -1;
static int s_detail_choice = DETAIL_GOVERNING;
static double s_detail_number = 1.0;
static int s_remarks_request = 0;
static int s_remark_lines = 0;

int Print_Control_Remark_Lines(void) { return s_remark_lines; }

// The choice and number of the detailed combination from the record.
static void _Detail_from_Record(const Print_Control_Record* record)
{
    if (record->detail < 0) {
        s_detail_choice = DETAIL_NUMBER;
        s_detail_number = -(double)record->detail;
    } else {
        s_detail_choice = record->detail != 0 ? DETAIL_GOVERNING : DETAIL_NONE;
    }
    if (s_detail_number < 0.1) s_detail_number = 1.0;
}

// The record's detail from the choice: combination n is stored as -n (the
// number field shows whole numbers; 0.1 keeps a shown 3 from truncating to 2).
// The field has no upper bound: a number beyond what an int holds is held at
// INT_MAX, since converting it would be undefined.
static void _Detail_to_Record(Print_Control_Record* record)
{
    if (s_detail_choice == DETAIL_GOVERNING)
        record->detail = 1;
    else if (s_detail_choice == DETAIL_NONE)
        record->detail = 0;
    else
        record->detail = s_detail_number + 0.1 < (double)INT_MAX ? (int)(-(s_detail_number + 0.1)) : -INT_MAX;
}

int Wrap_Preliminary_Remarks(char* remarks)
{
    if (!remarks) return 0;
    int lines = 0;
    char* start = remarks;
    for (char* p = remarks; *p; p++) {
        if (*p != '\n') continue;
        lines++;
        // The line start .. p - 1; break it at its last blank within the limit
        // and go on with the rest, which ends at the same line end.
        while (p - start > PRINT_REMARKS_LINE) {
            char* blank = nullptr;
            for (char* q = start + PRINT_REMARKS_LINE - 1; q >= start; q--)
                if (*q == ' ') {
                    blank = q;
                    break;
                }
            if (!blank) break;
            *blank = '\n';
            lines++;
            start = blank + 1;
        }
        start = p + 1;
    }
    return *start ? lines + 1 : lines;   // a last line without its line end is printed too
}

int Edit_Preliminary_Remarks(Print_Control_Record* record)
{
    if (!record) return 0;
    int edited = 0;
    if (s_remarks_request) {
        _Detail_to_Record(record);
        // The editor works on a C-heap duplicate; the record keeps its own block.
        char* duplicate = record->remarks ? strdup(record->remarks) : nullptr;
        if (record->remarks && !duplicate) Memory_Shortage_Abort();
        Print_Control_Free(record);
        char* result = Edit_User_Comment(duplicate, "Vorbemerkungen");
        if (result && (int)strlen(result) > PRINT_REMARKS_MINIMUM) {
            record->remarks = Mem_Strdup(__FILE__, __LINE__, "Vorbemerkungen", result);
            if (!record->remarks) Memory_Shortage_Abort();
        }
        free(result);
        _Detail_from_Record(record);
        s_remarks_request = 0;
        edited = 1;
    }
    s_remark_lines = Wrap_Preliminary_Remarks(record->remarks);
    return edited;
}

// The scale's field takes what the reader takes (Print_Control_Scale_Within):
// a scale beyond is said with the rule and the field keeps its value. It was
// clamped into 0 .. GRAPHIC_SCALE_MAX without a word (5000 became 1000).
static void _Scale_Changed(double* value)
{
    if (!value || std::isnan(*value)) return;
    char reason[256];
    if (Print_Control_Scale_Within(*value, reason, sizeof reason)) return;
    Refuse_Typed_Value(value, "Maßstab", reason);
}

// The tolerance's field takes what the reader takes
// (Print_Control_Tolerance_Within): a tolerance beyond 0 to 10 % is said
// with the rule and the field keeps its value. It was clamped into 0 .. 10
// without a word (10.1 became 10, -1 became 0).
static void _Tolerance_Changed(double* value)
{
    if (!value || std::isnan(*value)) return;
    char reason[256];
    if (Print_Control_Tolerance_Within(*value, reason, sizeof reason)) return;
    Refuse_Typed_Value(value, "Toleranz", reason);
}

void Draw_Print_Control_Page(Print_Control_Record* record, int area)
{
    if (!record) return;
    Clear_Scrollable_View_Area(area);
    const int light = Nearest_RGB_Color(203, 248, 235);
    const int yellow = Nearest_RGB_Color(255, 255, 196);

    Add_Box_to_SVA(area, 10, 5, 340, 25, light);
    Add_Text_to_SVA(area, 35, 20, "Eingabeprotokoll", BOLD, BLACK_CI, 0);
    Add_Box_to_SVA(area, 30, 33, 50, 52, yellow);
    Add_Action_Button_to_SVA(area, 55, 47, &s_remarks_request, "Vorbemerkungen", 0);
    char count[32];
    snprintf(count, sizeof count, s_remark_lines == 1 ? "(%d Zeile)" : "(%d Zeilen)", s_remark_lines);
    Add_Text_to_SVA(area, 175, 47, count, NORMAL, BLACK_CI, 0);

    Add_Check_Box_to_SVA(area, 55, 69, "Grafik", NORMAL, BLACK_CI, &record->graphic, nullptr);
    if (record->graphic) {
        Add_Text_to_SVA(area, 95, 69, "im Maßstab  1 :", NORMAL, BLACK_CI, 0);
        Add_Float_Field_to_SVA(area, 195, 69, &record->graphic_scale, "%5.1f", NORMAL, BLACK_CI, nullptr);
        Set_SVA_Change_Callback(area, _Scale_Changed);
    }
    static const struct {
        int y;
        const char* label;
        int Print_Control_Record::*field;
    } INPUT[] = {{91, "Eingabeparameter", &Print_Control_Record::input_parameters},
                 {113, "Materialsicherheitsbeiwerte", &Print_Control_Record::partial_factors},
                 {135, "zusätzliche Informationen", &Print_Control_Record::additional},
                 {157, "Parameter des nationalen Anhangs", &Print_Control_Record::nad_parameters},
                 {179, "Vorschriften", &Print_Control_Record::rules}};
    for (const auto& row : INPUT)
        Add_Check_Box_to_SVA(area, 55, row.y, row.label, NORMAL, BLACK_CI, &(record->*row.field), nullptr);

    Add_Box_to_SVA(area, 10, 196, 340, 216, light);
    Add_Text_to_SVA(area, 35, 211, "Ergebnisse", BOLD, BLACK_CI, 0);
    static const struct {
        int y;
        const char* label;
        int mode;
    } MODES[] = {{238, "ausführlich", RESULTS_DETAILED},
                 {256, "standard", RESULTS_STANDARD},
                 {274, "minimal", RESULTS_MINIMAL},
                 {292, "tabellarisch", RESULTS_TABLE}};
    for (const auto& row : MODES)
        Add_Radio_Button_to_SVA(area, 55, row.y, row.label, NORMAL, BLACK_CI, row.mode, &record->results_mode,
                                nullptr);
    int y = 292;
    if (record->results_mode == RESULTS_TABLE) {
        y += 18;
        Add_Radio_Button_to_SVA(area, 75, y, "maßgebende Lastkombination detailliert", NORMAL, BLACK_CI,
                                DETAIL_GOVERNING, &s_detail_choice, nullptr);
        y += 18;
        Add_Radio_Button_to_SVA(area, 75, y, "Lastkombination detailliert: Nr.", NORMAL, BLACK_CI, DETAIL_NUMBER,
                                &s_detail_choice, nullptr);
        if (s_detail_choice == DETAIL_NUMBER) {
            Add_Float_Field_to_SVA(area, 265, y, &s_detail_number, "%4.0f", NORMAL, BLACK_CI, nullptr);
            Set_SVA_Field_Clamp(area, Clamp_Float_Min_One);
        }
        y += 18;
        Add_Radio_Button_to_SVA(area, 75, y, "keine detaillierte Ausgabe", NORMAL, BLACK_CI, DETAIL_NONE,
                                &s_detail_choice, nullptr);
    }
    y += 18;
    Add_Radio_Button_to_SVA(area, 55, y, "maßgebende Lastkombination", NORMAL, BLACK_CI, RESULTS_GOVERNING,
                            &record->results_mode, nullptr);
    y += 22;
    Add_Check_Box_to_SVA(area, 55, y, "optimierte Tabelle (FEM-Ergebnisse)", NORMAL, BLACK_CI,
                         &record->optimised_table, nullptr);
    static const struct {
        const char* label;
        int Print_Control_Record::*field;
    } OUTPUT[] = {{"Zwischenergebnisse", &Print_Control_Record::intermediate},
                  {"Erläuterungsskizzen", &Print_Control_Record::sketches},
                  {"Abschnittsnummerierung unterdrücken", &Print_Control_Record::suppress_numbering}};
    for (const auto& row : OUTPUT) {
        y += 22;
        Add_Check_Box_to_SVA(area, 55, y, row.label, NORMAL, BLACK_CI, &(record->*row.field), nullptr);
    }
    y += 27;
    Add_Text_to_SVA(area, 35, y, "Toleranz im Endergebnis", NORMAL, BLACK_CI, 0);
    Add_Float_Field_to_SVA(area, 190, y, &record->tolerance, "%4.1f", NORMAL, BLACK_CI, nullptr);
    Set_SVA_Change_Callback(area, _Tolerance_Changed);
    Add_Text_to_SVA(area, 235, y, "%", NORMAL, BLACK_CI, 0);
    Activate_Scrollable_View_Area(area);
}

// Whether the working copy chooses another output than the record (the
// detail choice folded in as OK would fold it).
static bool _Changed(const Print_Control_Record* record, const Print_Control_Record* work)
{
    Print_Control_Record shown = *work;   // shares the remarks: not freed
    _Detail_to_Record(&shown);
    return !Print_Control_Equal(record, &shown);
}

int Print_Control_Dialog(Print_Control_Record* record)
{
    if (!record) return 0;
    if (s_centre_x < 0) {
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
    }
    int x0 = s_centre_x - 185, x1 = s_centre_x + 184;
    int y0 = s_centre_y - 292, y1 = s_centre_y + 292;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Ausdrucksteuerung", 10, 1);
    int cancel = Add_Single_Button_to_PS(x0 + 14, y1 - 29, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 29, 1, 0, nullptr, "ec3k0_ausdruck");
    Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 42, x1 - 30, y1 - 45, 1, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Define_Scrollable_View_Area(x0 + 10, y0 + 42, x1 - 10, y1 - 45, 0, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Windows_Break_Button(CODE_CLOSE);   // the window's close button and Esc: cancel, asked when changed
    Activate_Prop_Sheet();

    // Every item edits the working copy.
    Print_Control_Record work{};
    Print_Control_Copy(record, &work);
    _Detail_from_Record(&work);
    s_remarks_request = 0;
    Edit_Preliminary_Remarks(&work);   // the line count shown at the first drawing
    int event = CODE_BREAK;
    for (;;) {
        if (area >= 0) {
            Draw_Print_Control_Page(&work, area);
            if (Edit_Preliminary_Remarks(&work)) Draw_Print_Control_Page(&work, area);
        }
        event = Edit_Prop_Sheet();
        if (event == CODE_CLOSE) {
            if (!_Changed(record, &work) || Ask_Drop_Edits("Ausdrucksteuerung")) break;
            Resume_SVA_Editing();   // the field the close ended, typed on where it stood
            continue;
        }
        if (event == CODE_OK || event == CODE_BREAK || (event == 0 && !QUBGfx_Sheet_Defined())) break;
        if (event == CODE_AREA && area >= 0) Edit_Scrollable_View_Area(area);
    }

    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    s_centre_x += dx;
    s_centre_y += dy;
    if (area >= 0) Undefine_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();

    if (event == CODE_OK) {
        _Detail_to_Record(&work);
        Print_Control_Copy(&work, record);
    }
    Print_Control_Free(&work);
    s_remarks_request = 0;
    return 0;
}
