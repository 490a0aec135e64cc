// barsheet.cpp - the interactive bar-area sheet.
#include "dlgkit/barsheet.h"

#include <cstdio>
#include <cstring>

#include "dlgkit/gfxtools.h"
#include "platform/qub_console.h"
#include "platform/qub_font.h"
#include "platform/qub_message.h"
#include "platform/qub_mouse.h"
#include "platform/qub_sheet.h"
#include "platform/qub_sheet_edit.h"

// Half sizes of the sheet around its centre.
static const int HALF_LEFT = 109, HALF_RIGHT = 108, HALF_UP = 165, HALF_DOWN = 164;
static const int ROW_STEP = 25;
static const int SHEET_CLOSE = 3;   // the window's close button and Esc

// The areas of the rows (the whole bars of each count, as the tools count
// them) and their sum at their places (the sheet moved by
// dx, dy): 11 text cells cleared, the text drawn anew.
static void _Show_Areas(const double counts[BAR_SHEET_ROWS], int x0, int y0, int dx, int dy)
{
    char text[32];
    double total = 0.0;
    for (int row = 0; row < BAR_SHEET_ROWS; row++) {
        double area = Area_Of_Bars((int)counts[row], Bar_Diameter(row));
        total += area;
        int x = x0 + 123 + dx, y = y0 + 54 + ROW_STEP * row + dy;
        Clear_Text_Cells(x, y, 11);
        if (Bar_Sheet_Area_Text(area, text, (int)sizeof text)) Draw_Screen_Text_State(x, y, text, 0, 1);
    }
    int x = x0 + 123 + dx, y = y0 + 283 + dy;
    Clear_Text_Cells(x, y, 11);
    if (Bar_Sheet_Area_Text(total, text, (int)sizeof text)) Draw_Screen_Text_State(x, y, text, 0, 1);
}

int Run_Bar_Area_Sheet(double counts[BAR_SHEET_ROWS], int* centre_x, int* centre_y)
{
    int x0 = *centre_x - HALF_LEFT, y0 = *centre_y - HALF_UP;
    int x1 = *centre_x + HALF_RIGHT, y1 = *centre_y + HALF_DOWN;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    *centre_x = x0 + HALF_LEFT;
    *centre_y = y0 + HALF_UP;
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Bew.fläche Stabstahl", 29, 1)) {
        QUBReport("Bew.fläche Stabstahl: zu viele Fenster offen, abgebrochen");
        return BAR_SHEET_CANCEL;
    }
    // Row labels: the diameter sign 0x8C and the diameter in mm (the 32 mm bar has no row).
    for (int row = 0; row < BAR_SHEET_ROWS; row++) {
        char label[16];
        snprintf(label, sizeof label, "\x8C %2d =", (int)(Bar_Diameter(row) * 1000.0 + 0.5));
        Draw_Funny_Text_to_PS(x0 + 68, y0 + 54 + ROW_STEP * row, label, 0, 2);
    }
    Draw_Funny_Line_to_PS(4, x0 + 80, y0 + 264, x0 + 203, y0 + 264);
    Draw_Funny_Text_to_PS(x0 + 91, y0 + 283, "\xB2 =", 0, 2);
    for (int row = 0; row < BAR_SHEET_ROWS; row++) {
        int field = Add_Float_to_PS(x0 + 13, y0 + 42 + ROW_STEP * row, 2, "%2.0f", 1, 10, &counts[row]);
        Add_SingleStep_to_Float(field, 0, 1, 99);
    }
    Add_Single_Button_to_PS(x0 + 12, y0 + 301, 1, BAR_SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 179, y0 + 302, 1, BAR_SHEET_ACCEPT, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 12 + (SYMBOLIC_BREAK_RASTER->width + 8) / 2,
           y0 + 301 + (SYMBOLIC_BREAK_RASTER->height + 8) / 2);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    // the window's close button and Esc: cancel, asked first when a count
    // changed (also one typed into a field still open)
    Set_Windows_Break_Button(SHEET_CLOSE);
    Activate_Prop_Sheet();
    double before[BAR_SHEET_ROWS];
    memcpy(before, counts, sizeof before);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (;;) {
        _Show_Areas(counts, x0, y0, dx, dy);
        int result = Edit_Prop_Sheet();
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        if (result == SHEET_CLOSE) {
            if (memcmp(before, counts, sizeof before) != 0 && !Ask_Drop_Edits("Bew.fläche Stabstahl")) continue;
            result = BAR_SHEET_CANCEL;
        }
        if (result == BAR_SHEET_CANCEL || result == BAR_SHEET_ACCEPT) {
            *centre_x = x0 + dx + HALF_LEFT;
            *centre_y = y0 + dy + HALF_UP;
            Undefine_Prop_Sheet();
            return result;
        }
    }
}

void Use_Bar_Area_Sheet(void)
{
    Install_Bar_Area_Sheet(Run_Bar_Area_Sheet);
}
