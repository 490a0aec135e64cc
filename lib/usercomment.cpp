// usercomment.cpp - the remark dialog and the picture dialog.
// Owns the remark dialog's centre (the screen's centre at first, then where
// the user left it, so the dialog reopens there) and its two colours. The
// dialog is a framed sheet with one view area of the form engine: a picture,
// three lines of explanation, three bitmap buttons and the text editor on a
// buffer of its own; the caller's text is replaced only when confirmed. The
// window's close button and Esc drop typed lines only after the question;
// when it keeps them, the editing goes on where it stood.
#include "lib/usercomment.h"

#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "lib/textbuf.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static int s_centre_x = -1, s_centre_y = -1;
static int s_background = -1, s_white = -1;

static const int COMMENT_MIN_BUFFER = 5000;
static const int SHEET_ABOVE = 200, SHEET_BELOW = 199;
enum { ACTION_BREAK = 1, ACTION_HELP = 2, ACTION_CONFIRM = 3 };
enum { CODE_AREA = 1, CODE_CLOSE = 2 };

int User_Comment_Buffer_Size(const char* text)
{
    long four = text ? 4L * (long)strlen(text) : 0;
    return four > COMMENT_MIN_BUFFER ? (four > 0x3FFFFFFF ? 0x3FFFFFFF : (int)four) : COMMENT_MIN_BUFFER;
}

// The sheet: 600 pixels wide (less on a small screen), 400 high about the
// held centre, moved onto the screen; the held centre follows it.
static void _Sheet_Rectangle(int* x1, int* y1, int* x2, int* y2)
{
    if (s_centre_x < 0) {
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
    }
    int width = 600;
    if (NPIXEL_X < 650) width = NPIXEL_X - 50;
    if (NPIXEL_Y - 49 <= width) width = NPIXEL_Y - 50;
    *x1 = s_centre_x - width / 2;
    *x2 = *x1 + width - 1;
    *y1 = s_centre_y - SHEET_ABOVE;
    *y2 = s_centre_y + SHEET_BELOW;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    s_centre_x = *x1 + width / 2;
    s_centre_y = *y1 + SHEET_ABOVE;
}

static void _Fill_Area(int area, char* buffer, int size, int* action, int* enabled)
{
    int w = 0, h = 0;
    Inquire_SVA_View_Size(area, &w, &h);
    Clear_Scrollable_View_Area(area);
    Add_Bitmap_to_SVA(area, "UComment.bmp", 14, 5, 75, 70, s_background);
    static const char* const LINES[] = {"Geben Sie hier ihre Anmerkungen ein.", "Diese werden an geeigneter Stelle",
                                        "in der Druckliste ausgegeben."};
    for (int i = 0; i < 3; i++) Add_Text_to_SVA(area, 85, 20 + 15 * i, LINES[i], 266243, BLACK_CI, 0);
    static const char* const TIPS[] = {"abbrechen", "Hilfe", "bestätigen"};
    for (int i = 0; i < 3; i++)
        Add_Bitmap_Button_to_SVA(area, w - 120 + 40 * i, 15, 36, 36, "Glory3.bmp", 36 * i, s_background,
                                 QUB_CURSOR_HAND, TIPS[i], ACTION_BREAK + i, action, enabled);
    // the editor starts below the emblem (14, 5)-(75, 70), which it covered from y 60
    Add_Text_Editor_to_SVA(area, 5, 72, w - 5, h - 5, buffer, size, BLACK_CI, s_white, 1, enabled);
}

static char* (*s_copy)(const char* text) = nullptr;

void Set_User_Comment_Copy(char* (*copy)(const char* text)) { s_copy = copy; }

char* Edit_User_Comment(char* text, const char* title)
{
    // the colour slots of an earlier graphics session may hold other colours
    if (s_background < 0 || !QUBColor_Holds(s_background, 255, 251, 240) ||
        !QUBColor_Holds(s_white, 255, 255, 255)) {
        s_background = Nearest_RGB_Color(255, 251, 240);
        s_white = Nearest_RGB_Color(255, 255, 255);
    }
    int x1, y1, x2, y2;
    _Sheet_Rectangle(&x1, &y1, &x2, &y2);
    int size = User_Comment_Buffer_Size(text);
    char* buffer = New_Text_Buffer(text, size);
    if (!buffer) return text;
    const std::string shown = buffer;   // what the editor starts with
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title, 10, 1);
    int escape = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, CODE_AREA);
    int area = Define_Scrollable_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    Set_Windows_Break_Button(CODE_CLOSE);
    Activate_Prop_Sheet();
    int action = 0, enabled = 1;
    if (area >= 0) {
        _Fill_Area(area, buffer, size, &action, &enabled);
        Activate_Scrollable_View_Area(area);
    }
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (area < 0) break;
        // The close button and Esc give typed lines up only on a clear yes;
        // on "Nein" the caret goes back into the text, where the next key lands.
        if (code == CODE_CLOSE) {
            if (shown == buffer || Ask_Drop_Edits(title)) break;
            Resume_SVA_Editing();
            continue;
        }
        if (code != CODE_AREA) continue;
        Edit_Scrollable_View_Area(area);
        if (action == ACTION_HELP) Helpview("USER_COMMENT");
        if (action == ACTION_CONFIRM) {
            // The old remarks are given up only for a whole copy of the new.
            char* copy = s_copy ? s_copy(buffer) : strdup(buffer);
            if (copy) {
                free(text);
                text = copy;
            } else {
                QUBReport("Vorbemerkungen: der bearbeitete Text ist nicht übernommen"
                          " (kein Speicher), der vorige bleibt");
            }
            break;
        }
        if (action == ACTION_BREAK) break;
        action = 0;
    }
    Free_Text_Buffer(buffer);
    if (area >= 0) Undefine_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return text;
}

// ---------------------------------------------------------------------------
// The picture dialog
// ---------------------------------------------------------------------------

// The letters O and K on a 32 x 21 one-bit image, 4 bytes a row.
static const unsigned char OK_BITS[21][4] = {
    {0, 0, 0, 0},          {0, 0, 0, 0},          {0, 0, 0, 0},          {0, 0, 0, 0},
    {0, 0, 0, 0},          {0, 0, 0, 0},          {0x00, 0x3C, 0x20, 0x80}, {0x00, 0x42, 0x21, 0x00},
    {0x00, 0x42, 0x22, 0x00}, {0x00, 0x42, 0x24, 0x00}, {0x00, 0x42, 0x28, 0x00}, {0x00, 0x42, 0x34, 0x00},
    {0x00, 0x42, 0x22, 0x00}, {0x00, 0x42, 0x21, 0x00}, {0x00, 0x3C, 0x20, 0x80}, {0, 0, 0, 0},
    {0, 0, 0, 0},          {0, 0, 0, 0},          {0, 0, 0, 0},          {0, 0, 0, 0},
    {0, 0, 0, 0}};

// The image as the rows of a raster: '#' for a set bit, '.' for the face.
static const QUB_Raster* _Ok_Raster(void)
{
    static char rows[21][33];
    static const char* row_pointers[21];
    static QUB_Raster raster;
    if (!raster.rows) {
        for (int r = 0; r < 21; r++) {
            for (int c = 0; c < 32; c++) rows[r][c] = (OK_BITS[r][c / 8] & (0x80 >> (c % 8))) ? '#' : '.';
            rows[r][32] = 0;
            row_pointers[r] = rows[r];
        }
        raster = {32, 21, row_pointers, nullptr};
    }
    return &raster;
}

void Show_Picture_Dialog(const char* title, const char* picture, int width, int height)
{
    int buffering = pxBuff(-1);
    int w = width + 4, h = height + 66;
    int left = NPIXEL_X / 2 - w / 2, top = NPIXEL_Y / 2 - h / 2;
    Define_Prop_Sheet(left, top, left + w - 1, top + h - 1, 1, 1, title, 1, 1);
    // The window's close button and Esc end the dialog like its button.
    Set_Windows_Break_Button(1);
    if (picture) pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31);
    int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, nullptr, _Ok_Raster(), 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
    Activate_Prop_Sheet();
    pxBuff(buffering);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}
