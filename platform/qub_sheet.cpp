// qub_sheet.cpp - property sheets of the platform layer: the framed windows.
// A sheet is a rectangle of the framebuffer that a dialog or a progress window
// owns. Sheets nest: Define_Prop_Sheet puts a new sheet on top of a stack of
// at most QUB_MAX_PROP_SHEETS, keeps a copy of the screen below it and paints
// it (frame, background, title bar), so that its owner may draw the content
// before the sheet is shown; Activate_Prop_Sheet shows it; Undefine_Prop_Sheet
// puts the kept screen back and drops the top sheet. A sheet without frame is
// not painted: its owner paints all of it. Elements (buttons, escape and
// scroll areas) and the editing of a sheet join this record later; the element
// capacity and the other arguments of the definition are kept for them.
// Painting keeps the caller's colour, view, raster operation, line style and
// font. Without a graphics mode sheets are only remembered.
#include "platform/qub_sheet.h"
#include "platform/qub_font.h"
#include "platform/qub_screen.h"

#include <algorithm>
#include <cstdio>
#include <vector>

static const int TITLE_TOP = 3;      // title bar rows below the top edge
static const int TITLE_BOTTOM = 22;
static const int TITLE_INSET = 3;    // title bar inset from the side edges

struct Prop_Sheet {
    int  x1, y1, x2, y2;
    int  framed;        // 1: frame, background and title bar are painted
    int  option;        // kept, not evaluated
    int  capacity;      // number of elements the sheet is to hold
    int  mode;          // kept, not evaluated
    int  active;        // shown by Activate_Prop_Sheet
    char title[QUB_PROP_SHEET_TITLE_SIZE];
    std::vector<unsigned char> under;   // the screen below, as pxSvRc keeps it
};

static Prop_Sheet s_sheets[QUB_MAX_PROP_SHEETS];
static int        s_sheet_count;

// Sheet colour, raised by two rings: the outer one light at the top left and
// darkest at the bottom right, the inner one white and dark grey.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    int keep;
    pxQFgc(&keep);
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    pxFgc(GetQUBColor(-1));
    pxRect(x1, y1, x2, y2);
    pxFgc(GetQUBColor(-4));
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(GetQUBColor(-2));
    pxLine(x1 + 1, y1 + 1, x2 - 2, y1 + 1);
    pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 2);
    pxFgc(GetQUBColor(-3));
    pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    pxFgc(keep);
}

static void _Paint_Title_Bar(const Prop_Sheet* s)
{
    int top = s->y1 + TITLE_TOP, bottom = std::min(s->y1 + TITLE_BOTTOM, s->y2 - 3);
    if (bottom < top) return;
    pxFgc(Nearest_RGB_Color(0, 0, 128));
    pxRect(s->x1 + TITLE_INSET, top, s->x2 - TITLE_INSET, bottom);
    if (!s->title[0]) return;
    Pop_RFont(QUB_FONT_NORMAL | QUB_FONT_BOLD);
    pxFgc(WHITE_CI);
    pxBTxt(s->x1 + TITLE_INSET + 5, top, s->x2 - TITLE_INSET - 5, bottom, s->title, -1, 0xC2);
    Push_RFont();
}

// Frame, background and title bar in the layer's own drawing state.
static void _Paint_Sheet(const Prop_Sheet* s)
{
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Prop_Sheet_Box(s->x1, s->y1, s->x2, s->y2);
    _Paint_Title_Bar(s);
    QUBGfx_Restore_Drawing_State(&kept);
}

static void _Restore_Under(Prop_Sheet* s)
{
    if (!s->under.empty()) {
        pxStRc(s->x1, s->y1, s->x2, s->y2, s->under.data());
        pxFlsh();
    }
    s->under.clear();
    s->under.shrink_to_fit();
}

void Init_Prop_Sheets(void)
{
    for (int i = 0; i < s_sheet_count; i++) {
        s_sheets[i].under.clear();
        s_sheets[i].under.shrink_to_fit();
    }
    s_sheet_count = 0;
}

void Exit_Prop_Sheets(void)
{
    while (s_sheet_count > 0) Undefine_Prop_Sheet();
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int option, const char* title,
                      int capacity, int mode)
{
    if (s_sheet_count >= QUB_MAX_PROP_SHEETS) return 0;
    Prop_Sheet* s = &s_sheets[s_sheet_count++];
    s->x1 = std::min(x1, x2);
    s->y1 = std::min(y1, y2);
    s->x2 = std::max(x1, x2);
    s->y2 = std::max(y1, y2);
    s->framed = framed;
    s->option = option;
    s->capacity = std::max(capacity, 0);
    s->mode = mode;
    s->active = 0;
    snprintf(s->title, sizeof s->title, "%s", title ? title : "");
    s->under.assign(std::max(0, pxQSvR(s->x1, s->y1, s->x2, s->y2)), 0);
    if (!s->under.empty() && !pxSvRc(s->x1, s->y1, s->x2, s->y2, s->under.data())) s->under.clear();
    if (framed && !s->under.empty()) _Paint_Sheet(s);
    return 1;
}

void Activate_Prop_Sheet(void)
{
    if (s_sheet_count == 0) return;
    s_sheets[s_sheet_count - 1].active = 1;
    pxFlsh();
}

void Undefine_Prop_Sheet(void)
{
    if (s_sheet_count == 0) return;
    Prop_Sheet* s = &s_sheets[--s_sheet_count];
    _Restore_Under(s);
    s->active = 0;
}

int Prop_Sheet_Count(void) { return s_sheet_count; }
