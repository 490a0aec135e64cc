// qub_sheet.cpp - property sheets of the platform layer: the framed windows.
// A sheet is a rectangle of the framebuffer that a dialog or a progress window
// owns. Sheets nest: Define_Prop_Sheet puts a new sheet on top of a stack of
// at most QUB_MAX_PROP_SHEETS, keeps a copy of the screen below it and paints
// it (frame, background, title bar), so that its owner may draw the content
// before the sheet is shown; Activate_Prop_Sheet shows it; Undefine_Prop_Sheet
// puts the kept screen back and drops the top sheet. A sheet without frame is
// not painted: its owner paints all of it. The sheet holds its elements
// (buttons, radio buttons, texts, number and text fields, registers, escape
// and scrollable areas with their sliders), each painted when it is added or
// changed; qub_sheet_edit runs the sheet. An element's handle names its sheet
// and its place there (sheet index * 1000 + place + 1), so a handle of a
// sheet below the current one still finds its element.
// Painting keeps the caller's colour, view, raster operation, line style and
// font. Without a graphics mode sheets are only remembered.
#include "platform/qub_sheet.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const int TITLE_TOP = 3;      // title bar rows below the top edge
// Both rows belong to the bar, so it is 20 rows high, from y1 + 3 to y1 + 22. _Paint_Title_Bar and
// QUBGfx_In_Title_Bar both cut it at y2 - 3 on a low sheet; a change to one has to be made in the
// other, or clicks and picture no longer agree.
static const int TITLE_BOTTOM = 22;
static const int TITLE_INSET = 3;    // title bar inset from the side edges

// One slot of s_sheets. Slots are used again by later sheets, so a field added here must also be
// reset in Define_Prop_Sheet, or it keeps the value of the last sheet at that depth. The corners
// are ordered (x1 <= x2, y1 <= y2) and both belong to the sheet.
struct Prop_Sheet {
    int  x1, y1, x2, y2;
    int  framed;        // 1: frame, background and title bar are painted
    int  option;        // kept, not evaluated
    // Used to reserve memory and not as a limit; the limit is HANDLES_PER_SHEET in _New_Element.
    int  capacity;      // number of elements the sheet is to hold
    int  mode;          // kept, not evaluated
    int  active;        // shown by Activate_Prop_Sheet
    char title[QUB_PROP_SHEET_TITLE_SIZE];
    // Empty when the screen could not be kept, as without a graphics mode. Such a sheet is not
    // painted by Define_Prop_Sheet, puts nothing back and cannot be moved.
    std::vector<unsigned char> under;   // the screen below, as pxSvRc keeps it
    std::vector<QUB_PS_Element> elements;
    int  auto_mode;     // typing a number opens a number field at once
    int  outside_code;  // a click outside the sheet ends the edit with it
    int  break_code;    // the window's close button and Esc
    int  ok_code;       // Enter
    int  dx, dy;        // moved by the user since the definition
    int  serial;        // tells this sheet from an earlier one at the same depth
};

// Entries 0 to s_sheet_count - 1 are in use, the last one being the current sheet. The array never
// moves, so a Prop_Sheet pointer stays good, unlike a pointer to one of its elements.
static Prop_Sheet s_sheets[QUB_MAX_PROP_SHEETS];
static int        s_sheet_count;
static int        s_no_frame_next;      // Set_NoFrameFlag_to_Next_PropSheet
static int        s_serial;             // of the sheet defined last
// The corners count only while s_base_set is 1; until then the whole screen is the base.
static int        s_base_set, s_base_x1, s_base_y1, s_base_x2, s_base_y2;
// Also the largest number of elements in a sheet: a 1001st element of the first sheet would get
// handle 1001, which is the first element of the second.
static const int  HANDLES_PER_SHEET = 1000;

static Prop_Sheet* _Current(void) { return s_sheet_count ? &s_sheets[s_sheet_count - 1] : nullptr; }
// Thickness of a slider's strip and also the side of the square arrow field at each of its ends.
static const int  SLIDER_WIDTH = 17;

// Sheet colour, raised by two rings: the outer one light at the top left and
// darkest at the bottom right, the inner one white and dark grey.
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2)
{
    int keep;
    pxQFgc(&keep);
    // The ring offsets below (x1 + 1, x2 - 2) point inwards only when the corners are ordered.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    pxFgc(GetQUBColor(-1));
    pxRect(x1, y1, x2, y2);
    // Of the outer ring only the bottom and right lines are drawn; its top left half is the fill
    // colour already there.
    pxFgc(GetQUBColor(-4));
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(GetQUBColor(-2));
    // The white lines stop at x2 - 2 and y2 - 2 so that the dark grey ones own their corners. In a
    // box from (0, 0) to (99, 49) white runs from 1 to 97 on row 1, and grey from 1 to 98 on row
    // 48.
    pxLine(x1 + 1, y1 + 1, x2 - 2, y1 + 1);
    pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 2);
    pxFgc(GetQUBColor(-3));
    pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
    pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    pxFgc(keep);
}

// Changes the colour without putting it back; _Paint_Sheet keeps the drawing state around it. On a
// low sheet the bar shrinks: with y1 = 100 and y2 = 114 it covers rows 103 to 111, and with y2 =
// 105 the bottom would be 102, above the top, so no bar is drawn.
static void _Paint_Title_Bar(const Prop_Sheet* s)
{
    int top = s->y1 + TITLE_TOP, bottom = std::min(s->y1 + TITLE_BOTTOM, s->y2 - 3);
    if (bottom < top) return;
    pxFgc(Nearest_RGB_Color(0, 0, 128));
    pxRect(s->x1 + TITLE_INSET, top, s->x2 - TITLE_INSET, bottom);
    if (!s->title[0]) return;
    // The font calls go in pairs throughout: Pop_RFont with the wanted font first, Push_RFont
    // without argument after the text. A return between the two would leave the caller with the
    // wrong font.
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
    // The caller's view may be smaller than the sheet and would clip it, so the whole screen is
    // opened first. This has to come after the state is kept, or the caller would get this view
    // back.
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
    // The slot is static and outlives the sheet, and clear alone would hold on to the memory of
    // the screen copy; hence shrink_to_fit. An empty copy also marks that nothing is left to put
    // back.
    s->under.clear();
    s->under.shrink_to_fit();
}

void Init_Prop_Sheets(void)
{
    // Sheets are forgotten here without putting the screen back, in contrast to Exit_Prop_Sheets.
    // s_serial runs on, so a sheet defined afterwards does not repeat an earlier serial number,
    // and the screen base stays as it was set.
    for (int i = 0; i < s_sheet_count; i++) {
        s_sheets[i].under.clear();
        s_sheets[i].under.shrink_to_fit();
        s_sheets[i].elements.clear();
    }
    s_sheet_count = 0;
    s_no_frame_next = 0;
}

void Exit_Prop_Sheets(void)
{
    while (s_sheet_count > 0) Undefine_Prop_Sheet();
}

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int option, const char* title,
                      int capacity, int mode)
{
    // Returns 0 when the stack is full and 1 otherwise, even if the screen below could not be
    // kept.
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
    s->elements.clear();
    // Reserving saves copying while elements are added. The figure is cut at 4000 so that a huge
    // capacity does not claim memory at once; element pointers may still move when the list
    // outgrows it.
    s->elements.reserve((size_t)std::min(s->capacity, 4000));
    s->auto_mode = s->outside_code = s->break_code = s->ok_code = 0;
    s->dx = s->dy = 0;
    // Counted up before use, so the first sheet has serial 1. QUBGfx_Sheet_Setting answers 0 when
    // there is no sheet, and 0 therefore never names an early one.
    s->serial = ++s_serial;
    // Both the field and the parameter are cleared: the field tells QUBGfx_In_Title_Bar that there
    // is no bar, the parameter stops the painting below. The request is used up by this one sheet.
    if (s_no_frame_next) framed = s->framed = 0;
    s_no_frame_next = 0;
    snprintf(s->title, sizeof s->title, "%s", title ? title : "");
    s->under.assign(std::max(0, pxQSvR(s->x1, s->y1, s->x2, s->y2)), 0);
    // The screen must be kept before the sheet is painted, or Undefine_Prop_Sheet would put back a
    // picture of the sheet itself. If keeping fails, the copy is emptied, which also suppresses
    // the painting.
    if (!s->under.empty() && !pxSvRc(s->x1, s->y1, s->x2, s->y2, s->under.data())) s->under.clear();
    if (framed && !s->under.empty()) _Paint_Sheet(s);
    return 1;
}

void Activate_Prop_Sheet(void)
{
    if (s_sheet_count == 0) return;
    // Nothing is painted here. Frame and elements were drawn when they were defined and added; the
    // flush brings them to the display.
    s_sheets[s_sheet_count - 1].active = 1;
    pxFlsh();
}

void Undefine_Prop_Sheet(void)
{
    if (s_sheet_count == 0) return;
    // The count drops first, so from here on the sheet's handles find nothing. Sheets must go from
    // the top down, because each kept screen contains the sheets that lay below it. Clearing the
    // list makes each pointer to an element of this sheet invalid.
    Prop_Sheet* s = &s_sheets[--s_sheet_count];
    _Restore_Under(s);
    s->active = 0;
    s->elements.clear();
}

int Prop_Sheet_Count(void) { return s_sheet_count; }

void Set_NoFrameFlag_to_Next_PropSheet(void) { s_no_frame_next = 1; }

// ---------------------------------------------------------------------------
// Where sheets go
// ---------------------------------------------------------------------------

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    s_base_set = 1;
    s_base_x1 = std::min(x1, x2);
    s_base_y1 = std::min(y1, y2);
    s_base_x2 = std::max(x1, x2);
    s_base_y2 = std::max(y1, y2);
}

// One axis: a span that leaves the base is pushed back in, its length kept;
// one longer than the base starts at the base's start.
static int _Fit_Span(int* a, int* b, int base1, int base2)
{
    // The end is fitted first, then the start, which wins. With a base of 0 to 639, a span of 600
    // to 700 is shifted by -61 to 539 to 639. A span of 0 to 699 would get -60, but its start
    // would then leave the base, so the shift becomes 0 and the answer is "not moved".
    int low = std::min(*a, *b), high = std::max(*a, *b), shift = 0;
    if (high > base2) shift = base2 - high;
    if (low + shift < base1) shift = base1 - low;
    *a += shift;
    *b += shift;
    return shift != 0;
}

int Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2)
{
    if (!x1 || !y1 || !x2 || !y2) return 0;
    int bx1 = s_base_set ? s_base_x1 : 0, by1 = s_base_set ? s_base_y1 : 0;
    int bx2 = s_base_set ? s_base_x2 : NPIXEL_X - 1, by2 = s_base_set ? s_base_y2 : NPIXEL_Y - 1;
    int moved = _Fit_Span(x1, x2, bx1, bx2);
    // The bitwise or is needed: both axes have to be fitted, and a short-circuit || beginning with
    // moved would skip the vertical one as soon as the horizontal one had moved.
    return _Fit_Span(y1, y2, by1, by2) | moved;
}

void Prop_Sheet_Displacement(int* dx, int* dy)
{
    // The sum of the moves made by QUBGfx_Move_Sheet, 0 without a sheet. The Add functions take
    // screen coordinates and do not add this displacement, so an owner that adds or draws
    // something after a move has to do so. Either pointer may be null.
    const Prop_Sheet* s = _Current();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) { Prop_Sheet_Displacement(dx, dy); }

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2)
{
    int keep;
    pxQFgc(&keep);
    // Style 2 sets dark grey before white, style 4 white before dark grey; any other style gives a
    // single black line.
    int first = style == 2 ? GetQUBColor(-3) : style == 4 ? GetQUBColor(-2) : BLACK_CI;
    int second = style == 2 ? GetQUBColor(-2) : style == 4 ? GetQUBColor(-3) : BLACK_CI;
    pxFgc(first);
    pxLine(x1, y1, x2, y2);
    if (style == 2 || style == 4) {
        // the second line beside the first, below a flat line, right of a steep one
        int flat = std::abs(x2 - x1) >= std::abs(y2 - y1);
        pxFgc(second);
        // flat is 0 or 1 and serves as the offset. For (10, 20) to (50, 20) it is 1 and the second
        // line lies on row 21; for (10, 20) to (10, 60) it is 0 and the second line lies in column
        // 11. A line at 45 degrees counts as flat.
        pxLine(x1 + !flat, y1 + flat, x2 + !flat, y2 + flat);
    }
    pxFgc(keep);
}

// ---------------------------------------------------------------------------
// Symbolic rasters
// ---------------------------------------------------------------------------

static const char* const OK_ROWS[] = {
    "............................", "............................",
    "..........................g.", ".........................gg.",
    "........................ggg.", ".......................ggg..",
    "......................ggg...", ".........g...........ggg....",
    "........ggg.........ggg.....", ".........ggg.......ggg......",
    "..........ggg.....ggg.......", "...........ggg...ggg........",
    "............ggg.ggg.........", ".............ggggg..........",
    "..............ggg...........", "...............g............"};
static const char* const BREAK_ROWS[] = {
    "............................", "........r.........r.........",
    "........rr.......rr.........", ".........rr.....rr..........",
    "..........rr...rr...........", "...........rr.rr............",
    "............rrr.............", "............rrr.............",
    "...........rr.rr............", "..........rr...rr...........",
    ".........rr.....rr..........", "........rr.......rr.........",
    ".......rr.........rr........", "......rr...........rr.......",
    "............................", "............................"};
static const char* const MORE_ROWS[] = {
    "............................", "............................",
    "............................", "............................",
    "............................", "............................",
    "............................", "......##.....##.....##......",
    "......##.....##.....##......", "............................",
    "............................", "............................",
    "............................", "............................",
    "............................", "............................"};
static const char* const HELP_ROWS[] = {
    "............................", "............#####...........",
    "...........##...##..........", "...........##...##..........",
    "................##..........", "...............##...........",
    "..............##............", ".............##.............",
    ".............##.............", ".............##.............",
    "............................", ".............##.............",
    ".............##.............", "............................",
    "............................", "............................"};
// '*' is drawn only while the radio button is set
static const char* const RADIO_ROWS[] = {
    "....dddd....", "..dd####dd..", ".d##wwww##w.", ".d#wwwwww#w.",
    "d#ww****ww#w", "d#ww****ww#w", "d#ww****ww#w", "d#ww****ww#w",
    ".d#wwwwww#w.", ".d##wwww##w.", "..ww####ww..", "....wwww...."};

// Width and height must fit the row tables above: _Paint_Raster reads as many rows as the height
// says and cannot notice a missing one. A row that is too short does no harm, since it ends at its
// terminator.
static const QUB_Raster OK_RASTER = {28, 16, OK_ROWS, nullptr};
static const QUB_Raster BREAK_RASTER = {28, 16, BREAK_ROWS, nullptr};
static const QUB_Raster MORE_RASTER = {28, 16, MORE_ROWS, nullptr};
static const QUB_Raster HELP_RASTER = {28, 16, HELP_ROWS, nullptr};
static const QUB_Raster RADIO_RASTER = {12, 12, RADIO_ROWS, nullptr};
const QUB_Raster* const SYMBOLIC_OK_RASTER = &OK_RASTER;
const QUB_Raster* const SYMBOLIC_BREAK_RASTER = &BREAK_RASTER;
const QUB_Raster* const SYMBOLIC_MORE_RASTER = &MORE_RASTER;
const QUB_Raster* const SYMBOLIC_HELP_RASTER = &HELP_RASTER;
const QUB_Raster* const RADIO_BUTTON_LAYOUT = &RADIO_RASTER;

// The raster with its top left at (x, y); inactive pictures are grey.
static void _Paint_Raster(const QUB_Raster* r, int x, int y, int set, int inactive)
{
    // A raster from a file is drawn as it is; set and inactive change nothing in it.
    if (r->file) {
        pxDrawTransparentDIB(r->file, x, y, x + r->width - 1, y + r->height - 1, 201, -1, 192, 192, 192);
        return;
    }
    // A raster with neither file nor rows only lends its size to a button, whose face is left for
    // the owner to paint.
    if (!r->rows) return;
    for (int row = 0; row < r->height; row++) {
        const char* line = r->rows[row];
        for (int col = 0; col < r->width && line[col]; col++) {
            char c = line[col];
            int colour;
            switch (c) {
            case '#': colour = BLACK_CI; break;
            case 'w': colour = WHITE_CI; break;
            case 'd': colour = GetQUBColor(-3); break;
            case 'g': colour = Nearest_RGB_Color(0, 128, 0); break;
            case 'r': colour = Nearest_RGB_Color(192, 0, 0); break;
            case '*': colour = set ? BLACK_CI : WHITE_CI; break;
            // A dot, like any other letter without a case, goes on to the next column and leaves
            // the pixel below visible, so the pictures need no background of their own.
            default: continue;
            }
            // White parts stay white in an inactive picture, which keeps the inside of a radio
            // button apart from its grey ring.
            if (inactive && c != 'w') colour = GetQUBColor(-3);
            pxFgc(colour);
            pxDot(x + col, y + row);
        }
    }
}

// ---------------------------------------------------------------------------
// Elements
// ---------------------------------------------------------------------------

QUB_PS_Element* QUBGfx_Sheet_Element(int handle)
{
    // Undoes QUBGfx_Sheet_Handle. Handle 1005 gives sheet (1004 / 1000) = 1 and place 4, the fifth
    // element of the second sheet. Handle 0, the answer of a failed Add function, would give place
    // -1 and is refused by the test below before the place is used.
    int sheet = (handle - 1) / HANDLES_PER_SHEET, place = (handle - 1) % HANDLES_PER_SHEET;
    if (handle < 1 || sheet >= s_sheet_count) return nullptr;
    std::vector<QUB_PS_Element>& list = s_sheets[sheet].elements;
    // The pointer goes into a vector: it is good until an element is added to the same sheet or
    // the sheet is dropped. Code that keeps a reference for longer stores the handle instead.
    return place < (int)list.size() ? &list[(size_t)place] : nullptr;
}

int QUBGfx_Sheet_Elements(void) { return _Current() ? (int)_Current()->elements.size() : 0; }

// Index counts from 0 in the current sheet, which must exist.
int QUBGfx_Sheet_Handle(int index) { return (s_sheet_count - 1) * HANDLES_PER_SHEET + index + 1; }

int QUBGfx_Sheet_Defined(void) { return s_sheet_count > 0; }

void QUBGfx_Sheet_Box(int* x1, int* y1, int* x2, int* y2)
{
    // Without a sheet the box is 0, 0, -1, -1: its right edge lies left of its left edge, so no
    // point is inside it.
    const Prop_Sheet* s = _Current();
    *x1 = s ? s->x1 : 0;
    *y1 = s ? s->y1 : 0;
    *x2 = s ? s->x2 : -1;
    *y2 = s ? s->y2 : -1;
}

int QUBGfx_Sheet_Setting(int which)
{
    const Prop_Sheet* s = _Current();
    // 0 stands both for "no sheet" and for a setting that was not made, since Define_Prop_Sheet
    // sets them all to 0. A value of which that has no case gets the OK code.
    if (!s) return 0;
    switch (which) {
    case QUB_PS_AUTO_MODE: return s->auto_mode;
    case QUB_PS_OUTSIDE_CODE: return s->outside_code;
    case QUB_PS_BREAK_CODE: return s->break_code;
    case QUB_PS_SERIAL: return s->serial;
    default: return s->ok_code;
    }
}

// A new element of the current sheet; null (and a message) when none is
// defined or the sheet is full.
static QUB_PS_Element* _New_Element(int kind, const char* what, int* handle)
{
    Prop_Sheet* s = _Current();
    *handle = 0;
    if (!s) {
        fprintf(stderr, "%s: no property sheet is defined\n", what);
        return nullptr;
    }
    // The limit protects the handles: place 1000 would be read as place 0 of the next sheet.
    if (s->elements.size() >= (size_t)HANDLES_PER_SHEET) {
        fprintf(stderr, "%s: the property sheet holds %d elements already\n", what, HANDLES_PER_SHEET);
        return nullptr;
    }
    // All fields start at zero or empty; the lines below set those with another default. The
    // element begins active, reacting and framed, with no tab selected, and the Add function
    // overwrites what its kind needs.
    QUB_PS_Element e{};
    e.kind = kind;
    e.state = 1;
    e.action = e.framed = 1;
    e.selected = -1;
    e.speed = 0.0;
    // This may move the whole list, so element pointers taken before the call must be looked up
    // again, as _Add_Slider does.
    s->elements.push_back(e);
    *handle = QUBGfx_Sheet_Handle((int)s->elements.size() - 1);
    return &s->elements.back();
}

static int _Text_Width(const char* text, int font)
{
    Pop_RFont(font);
    int width = QUBGfx_Text_Width(text, -1);
    Push_RFont();
    return width;
}

// Exactly 1 is active. Any other state is painted as inactive, and a scrollable area with a
// negative state is not painted at all.
static int _Active(const QUB_PS_Element* e) { return e->state == 1; }

// Text of a number field as its format shows the value.
static std::string _Float_Text(const QUB_PS_Element* e)
{
    char text[128] = "";
    // The format is the one given to Add_Float_to_PS and has to take exactly one double. The value
    // is read through the owner's pointer at each call; a null pointer gives an empty text. Longer
    // results are cut to 127 characters.
    if (e->number) snprintf(text, sizeof text, e->format.c_str(), *e->number);
    return text;
}

static void _Frame(int x1, int y1, int x2, int y2, int raised)
{
    // Light at the top left and dark at the bottom right looks raised; the exchange looks sunken.
    // The second inner line always lies on the dark side. The current colour is left changed, so
    // callers keep the drawing state themselves.
    int outer_tl = raised ? GetQUBColor(-2) : GetQUBColor(-3);
    int outer_br = raised ? GetQUBColor(-4) : GetQUBColor(-2);
    pxFgc(outer_tl);
    pxLine(x1, y1, x2, y1);
    pxLine(x1, y1, x1, y2);
    pxFgc(outer_br);
    pxLine(x1, y2, x2, y2);
    pxLine(x2, y1, x2, y2);
    pxFgc(raised ? GetQUBColor(-3) : GetQUBColor(-4));
    if (raised) {
        pxLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
        pxLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    } else {
        pxLine(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
        pxLine(x1 + 1, y1 + 1, x1 + 1, y2 - 1);
    }
}

static void _Paint_Button(const QUB_PS_Element* e, int pressed)
{
    // A picture taken by Snap_Colored_Layout_of_Single_Button replaces face, text and raster. It
    // shows the button as it was at that moment, so a later change of activity does not alter it;
    // pressing adds only the sunken frame.
    if (!e->snapped.empty()) {
        pxStRc(e->x1, e->y1, e->x2, e->y2, e->snapped.data());
        if (pressed && e->action) _Frame(e->x1, e->y1, e->x2, e->y2, 0);
        return;
    }
    if (!e->action) return;
    pxFgc(GetQUBColor(-1));
    pxRect(e->x1, e->y1, e->x2, e->y2);
    // A button whose frame was taken away still gets one while it is pressed.
    if (e->framed || pressed) _Frame(e->x1, e->y1, e->x2, e->y2, !pressed);
    int shift = pressed ? 1 : 0;
    if (e->raster) {
        // Centred in the box, whose edges both count, hence the + 1. A raster 28 wide in a box
        // from 10 to 45 starts at (10 + 45 + 1 - 28) / 2 = 14, with 4 pixels left on each side; a
        // pressed button shows it one pixel further right and down.
        int x = (e->x1 + e->x2 + 1 - e->raster->width) / 2 + shift;
        int y = (e->y1 + e->y2 + 1 - e->raster->height) / 2 + shift;
        _Paint_Raster(e->raster, x, y, 0, !_Active(e));
    } else if (!e->text.empty()) {
        Pop_RFont(QUB_FONT_NORMAL);
        pxFgc(_Active(e) ? BLACK_CI : GetQUBColor(-6));
        pxBTxt(e->x1 + shift, e->y1 + shift, e->x2 + shift, e->y2 + shift, e->text.c_str(), -1, 0xD2);
        Push_RFont();
    }
}

static void _Paint_Radio(const QUB_PS_Element* e, int pressed)
{
    // Nothing is stored in the button about being set: it is compared with the owner's variable at
    // each painting. A pressed button looks set before the variable has changed.
    int set = (e->target && *e->target == e->value) || pressed;
    _Paint_Raster(e->raster ? e->raster : RADIO_BUTTON_LAYOUT, e->x1, e->y1, set, !_Active(e));
    if (!e->text.empty()) {
        Pop_RFont(QUB_FONT_NORMAL);
        int ascent = QUBGfx_Font_Ascent();
        // The label lies outside the element's box, which covers the picture alone. The baseline
        // is half an ascent below the middle of the picture, so that the letters are centred on
        // it.
        QUBGfx_Draw_Text(e->x2 + 6, (e->y1 + e->y2) / 2 + ascent / 2, e->text.c_str(), -1,
                         QUBGfx_RGB_of(_Active(e) ? BLACK_CI : GetQUBColor(-6)));
        Push_RFont();
    }
}

static void _Paint_Connected_Text(const QUB_PS_Element* e)
{
    // A text follows the activity of the element it belongs to, and its own state is not looked
    // at. If that element is gone, the inactive colour is used.
    const QUB_PS_Element* owner = QUBGfx_Sheet_Element(e->owner);
    int active = owner && _Active(owner);
    Pop_RFont(e->font);
    uint32_t rgb = QUBGfx_RGB_of(active ? e->colour : e->inactive_colour);
    // Style 1 lays a white copy one pixel to the lower right. It must be drawn first so that the
    // text itself covers it.
    if (e->style == 1) QUBGfx_Draw_Text(e->x1 + 1, e->value + 1, e->text.c_str(), -1, 0xFFFFFF);
    QUBGfx_Draw_Text(e->x1, e->value, e->text.c_str(), -1, rgb);
    Push_RFont();
}

// A field box: white while active, sheet colour otherwise, sunken frame;
// the text in fixed cells, a cursor line after cursor characters (-1: none).
static void _Paint_Field(const QUB_PS_Element* e, const char* text, int cursor)
{
    // A cursor of 0 or more means the field is being edited; it is then white with black text
    // whatever its state.
    pxFgc(_Active(e) || cursor >= 0 ? WHITE_CI : GetQUBColor(-1));
    pxRect(e->x1, e->y1, e->x2, e->y2);
    _Frame(e->x1, e->y1, e->x2, e->y2, 0);
    // Limits the drawing to the inside of the frame, as the text is not cut to the visible width
    // and would run over the edge. The view is opened again at the end.
    pxView(e->x1 + 2, e->y1 + 2, e->x2 - 2, e->y2 - 2);
    Pop_RFont(QUB_FONT_CELLS);
    int length = (int)strlen(text), first = 0;
    // Shifts the text left so that the cursor stays in the last cell. With 10 cells and the cursor
    // at 12, first is 12 - 9 = 3: characters from the fourth on are shown, and the cursor stands
    // after 9 of them. The cursor must not lie beyond the end of the text.
    if (cursor >= 0 && e->width > 0 && cursor > e->width - 1) first = cursor - (e->width - 1);
    int baseline = e->y1 + 3 + QUBGfx_Font_Ascent();
    QUBGfx_Draw_Text(e->x1 + 3, baseline, text + std::min(first, length), -1,
                     QUBGfx_RGB_of(_Active(e) || cursor >= 0 ? BLACK_CI : GetQUBColor(-6)));
    if (cursor >= 0) {
        int x = e->x1 + 3 + QUBGfx_Text_Width(text + first, cursor - first);
        pxFgc(BLACK_CI);
        pxLine(x, e->y1 + 3, x, e->y2 - 3);
    }
    Push_RFont();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

static void _Paint_Register(const QUB_PS_Element* e)
{
    int tab_bottom = e->y1 + e->tab_height;
    // The page begins below the tabs, and its frame is drawn first, because each tab then
    // overdraws the piece of the page's top edge beneath it.
    _Frame(e->x1, tab_bottom, e->x2, e->y2, 1);
    for (size_t i = 0; i < e->members.size(); i++) {
        const QUB_PS_Member& m = e->members[i];
        if (m.x2 <= m.x1) continue;   // a gap: no tab
        pxFgc(GetQUBColor(-2));
        pxLine(m.x1, e->y1 + 2, m.x1, tab_bottom);
        // The top edge begins and ends two pixels inside, and the single dots at the corners make
        // them look rounded.
        pxLine(m.x1 + 2, e->y1, m.x2 - 2, e->y1);
        pxDot(m.x1 + 1, e->y1 + 1);
        pxFgc(GetQUBColor(-4));
        pxLine(m.x2, e->y1 + 2, m.x2, tab_bottom);
        pxDot(m.x2 - 1, e->y1 + 1);
        // the selected tab opens into the page below it
        pxFgc((int)i == e->selected ? GetQUBColor(-1) : GetQUBColor(-2));
        pxLine(m.x1 + 1, tab_bottom, m.x2 - 1, tab_bottom);
    }
}

// The largest offset an area can be scrolled to; 0 when the content fits into the view.
static int _Range(int content, int view) { return std::max(0, content - view); }

int QUBGfx_Slider_Geometry(int slider, int* track1, int* track2, int* thumb1, int* thumb2)
{
    const QUB_PS_Element* s = QUBGfx_Sheet_Element(slider);
    const QUB_PS_Element* a = s ? QUBGfx_Sheet_Element(s->owner) : nullptr;
    // Returns 0 in two cases. Here the four results are left unset; further down, when there is
    // nothing to scroll, they are set and the thumb fills the track. A caller must test the answer
    // before using them.
    if (!s || !a) return 0;
    int vertical = s->kind == QUB_PS_VSLIDER;
    int start = vertical ? s->y1 : s->x1, end = vertical ? s->y2 : s->x2;
    *track1 = start + SLIDER_WIDTH;
    *track2 = end - SLIDER_WIDTH;
    int view = vertical ? a->y2 - a->y1 : a->x2 - a->x1;
    int content = vertical ? a->content_h : a->content_w;
    int range = _Range(content, view), length = *track2 - *track1 + 1;
    // The thumb takes the same share of the track as the view of the content. A track of 166 with
    // a view of 199 and a content of 398 gives 166 * 199 / 398 = 83. The product is formed in long
    // long, as it can exceed an int, and a range above 0 means that content is not 0.
    int thumb = range > 0 ? std::max(std::max(s->thumb, 4), (int)((long long)length * view / content)) : length;
    thumb = std::min(thumb, length);
    int at = vertical ? a->sy : a->sx;
    // Spreads the scroll offsets over the free part of the track. In the example above the range
    // is 199: offset 100 gives 83 * 100 / 199 = 41, and offset 199 gives 83, which puts the
    // thumb's end exactly on the track's end.
    int offset = range > 0 ? (int)((long long)(length - thumb) * at / range) : 0;
    *thumb1 = *track1 + offset;
    *thumb2 = *thumb1 + thumb - 1;
    return range;
}

static void _Arrow(int x1, int y1, int direction, int colour)
{
    // a small triangle pointing up (0), down (1), left (2) or right (3)
    int cx = x1 + SLIDER_WIDTH / 2, cy = y1 + SLIDER_WIDTH / 2;
    pxFgc(colour);
    // Four lines of 1, 3, 5 and 7 pixels, beginning at the tip and growing towards the base.
    for (int k = 0; k < 4; k++) {
        switch (direction) {
        case 0: pxLine(cx - k, cy - 2 + k, cx + k, cy - 2 + k); break;
        case 1: pxLine(cx - k, cy + 2 - k, cx + k, cy + 2 - k); break;
        case 2: pxLine(cx - 2 + k, cy - k, cx - 2 + k, cy + k); break;
        default: pxLine(cx + 2 - k, cy - k, cx + 2 - k, cy + k); break;
        }
    }
}

static void _Paint_Slider(int handle)
{
    // No test for null: _Paint, the caller, has already found the element under this handle.
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    int vertical = e->kind == QUB_PS_VSLIDER;
    pxFgc(GetQUBColor(-21));
    pxRect(e->x1, e->y1, e->x2, e->y2);
    int end1x = e->x1, end1y = e->y1;
    int end2x = vertical ? e->x1 : e->x2 - SLIDER_WIDTH + 1, end2y = vertical ? e->y2 - SLIDER_WIDTH + 1 : e->y1;
    int arrow_colour = _Active(e) ? BLACK_CI : GetQUBColor(-3);
    for (int end = 0; end < 2; end++) {
        int x = end ? end2x : end1x, y = end ? end2y : end1y;
        pxFgc(GetQUBColor(-1));
        pxRect(x, y, x + SLIDER_WIDTH - 1, y + SLIDER_WIDTH - 1);
        _Frame(x, y, x + SLIDER_WIDTH - 1, y + SLIDER_WIDTH - 1, 1);
        // Turns the end into a direction for _Arrow: 0 and 1 (up, down) on a vertical slider, 2
        // and 3 (left, right) on a horizontal one.
        _Arrow(x, y, vertical ? end : 2 + end, arrow_colour);
    }
    int t1, t2, h1, h2;
    // An inactive slider, or one whose content fits into the view, shows its arrows but no thumb.
    if (!_Active(e) || !QUBGfx_Slider_Geometry(handle, &t1, &t2, &h1, &h2)) return;
    int x1 = vertical ? e->x1 : h1, x2 = vertical ? e->x2 : h2;
    int y1 = vertical ? h1 : e->y1, y2 = vertical ? h2 : e->y2;
    pxFgc(GetQUBColor(-1));
    pxRect(x1, y1, x2, y2);
    _Frame(x1, y1, x2, y2, 1);
}

static void _Paint_Area(const QUB_PS_Element* e)
{
    if (e->state < 0) return;
    // The frame lies two pixels outside the box, so it takes nothing from the content.
    if (e->frame) Draw_Funny_Area_to_PS(4, e->x1 - 2, e->y1 - 2, e->x2 + 2, e->y2 + 2, 0);
    if (!e->draw) return;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    // The owner's draw function gets a view of just the area, so content that is partly scrolled
    // out is clipped. It may change colour, font or view freely, because the state is put back
    // after it.
    pxView(e->x1, e->y1, e->x2, e->y2);
    e->draw(e->sx, e->sy, e->x1, e->y1, e->x2, e->y2, e->record);
    QUBGfx_Restore_Drawing_State(&kept);
}

static void _Paint(int handle, int pressed)
{
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    // The way by which the elements reach the screen, except a field during its edit. Without a
    // graphics mode it does nothing, which lets the Add and Change functions call it without
    // asking.
    if (!e || !QUBGfx_Active()) return;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    switch (e->kind) {
    case QUB_PS_BUTTON:
    case QUB_PS_HELP: _Paint_Button(e, pressed); break;
    case QUB_PS_RADIO: _Paint_Radio(e, pressed); break;
    case QUB_PS_TEXT: _Paint_Connected_Text(e); break;
    case QUB_PS_FLOAT: _Paint_Field(e, _Float_Text(e).c_str(), -1); break;
    case QUB_PS_FIELD: _Paint_Field(e, e->buffer ? e->buffer : "", -1); break;
    case QUB_PS_REGISTER: _Paint_Register(e); break;
    case QUB_PS_AREA: _Paint_Area(e); break;
    case QUB_PS_VSLIDER:
    case QUB_PS_HSLIDER: _Paint_Slider(handle); break;
    // Escape areas have no case: they are places to click and have no picture.
    default: break;
    }
    QUBGfx_Restore_Drawing_State(&kept);
    QUBGfx_Present_If_Direct();
}

void QUBGfx_Paint_Element(int handle) { _Paint(handle, 0); }

std::string QUBGfx_Field_Text(int handle)
{
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    if (!e) return "";
    if (e->kind == QUB_PS_FLOAT) return _Float_Text(e);
    return e->kind == QUB_PS_FIELD && e->buffer ? e->buffer : "";
}

void QUBGfx_Paint_Pressed(int handle, int pressed) { _Paint(handle, pressed); }

void QUBGfx_Paint_Field_Text(int handle, const char* text, int cursor)
{
    // Draws a text handed in by the caller instead of the stored one, so an entry can be shown
    // before it reaches the owner's variable or buffer.
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    if (!e || !QUBGfx_Active()) return;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    _Paint_Field(e, text, cursor);
    QUBGfx_Restore_Drawing_State(&kept);
    QUBGfx_Present_If_Direct();
}

// The radio buttons, connected texts and fields that show one variable or
// one button are painted again with it.
static void _Paint_Dependants(const QUB_PS_Element* changed, int handle)
{
    Prop_Sheet* s = &s_sheets[(handle - 1) / HANDLES_PER_SHEET];
    // Works on the sheet the handle belongs to, which need not be the top one. For handle 1005
    // base is 1000, and the elements tried are 1001, 1002 and so on.
    int base = (int)((handle - 1) / HANDLES_PER_SHEET) * HANDLES_PER_SHEET;
    for (size_t i = 0; i < s->elements.size(); i++) {
        const QUB_PS_Element& e = s->elements[i];
        int h = base + (int)i + 1;
        if (h == handle) continue;
        // Texts hang on the changed element by its handle, radio buttons on each other by sharing
        // a target variable; the group number plays no part here.
        if ((e.kind == QUB_PS_TEXT && e.owner == handle) ||
            (changed->kind == QUB_PS_RADIO && e.kind == QUB_PS_RADIO && e.target == changed->target))
            _Paint(h, 0);
    }
}

void QUBGfx_Select_Member(int reg, int member)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(reg);
    // A member outside the list is ignored and the old selection stays;
    // Set_Selected_Register_Member relies on this.
    if (!e || e->kind != QUB_PS_REGISTER || member < 0 || member >= (int)e->members.size()) return;
    e->selected = member;
    _Paint(reg, 0);
}

int QUBGfx_In_Title_Bar(int x, int y)
{
    const Prop_Sheet* s = _Current();
    // The same rectangle as in _Paint_Title_Bar. A sheet without frame has no bar, so the answer
    // is 0 everywhere on it.
    return s && s->framed && x >= s->x1 + TITLE_INSET && x <= s->x2 - TITLE_INSET && y >= s->y1 + TITLE_TOP &&
           y <= std::min(s->y1 + TITLE_BOTTOM, s->y2 - 3);
}

// The sheet's pixels go to the new place over the screen kept below it,
// which is put back at the old place; the elements' boxes move along.
int QUBGfx_Move_Sheet(int dx, int dy)
{
    Prop_Sheet* s = _Current();
    // A sheet reaching beyond the screen is not moved. This also keeps the bounds of the two
    // clamps below in order, which std::clamp requires.
    if (!s || s->under.empty() || s->x1 < 0 || s->y1 < 0 || s->x2 >= NPIXEL_X || s->y2 >= NPIXEL_Y) return 0;
    // Cuts the move at the screen's edge. For a sheet from 100 to 299 on a screen 640 wide, dx can
    // be from -100 to 340.
    dx = std::clamp(dx, -s->x1, NPIXEL_X - 1 - s->x2);
    dy = std::clamp(dy, -s->y1, NPIXEL_Y - 1 - s->y2);
    if (!dx && !dy) return 0;
    std::vector<unsigned char> content(s->under.size());
    if (!pxSvRc(s->x1, s->y1, s->x2, s->y2, content.data())) return 0;
    // The order matters. The old place is cleared before the new one is kept; otherwise, where the
    // two overlap, the kept screen would contain the sheet. The buffers can be used again because
    // the size of the rectangle does not change.
    pxStRc(s->x1, s->y1, s->x2, s->y2, s->under.data());
    s->x1 += dx, s->x2 += dx, s->y1 += dy, s->y2 += dy;
    pxSvRc(s->x1, s->y1, s->x2, s->y2, s->under.data());
    pxStRc(s->x1, s->y1, s->x2, s->y2, content.data());
    for (QUB_PS_Element& e : s->elements) {
        e.x1 += dx, e.x2 += dx, e.y1 += dy, e.y2 += dy;
        // Tabs have no rows of their own: they are painted from the register's y1, which has moved
        // already.
        for (QUB_PS_Member& m : e.members) m.x1 += dx, m.x2 += dx;
        if (e.kind == QUB_PS_TEXT) e.value += dy;   // the baseline
    }
    // Adds the move really made, after the cut at the screen's edge.
    s->dx += dx;
    s->dy += dy;
    pxFlsh();
    return 1;
}

// ---------------------------------------------------------------------------
// Adding elements
// ---------------------------------------------------------------------------

int Add_Single_Button_to_PS(int x, int y, int state, int code, const char* text,
                            const QUB_Raster* raster, int hotkey)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_BUTTON, "Add_Single_Button_to_PS", &handle);
    if (!e) return 0;
    e->state = state;
    e->code = code;
    e->hotkey = hotkey;
    // Only the pointer is kept, so the raster has to live as long as the sheet.
    e->raster = raster;
    e->text = text ? text : "";
    // 4 pixels of margin around a raster, 8 at each side of a text. The OK raster of 28 by 16
    // gives a button of 36 by 24, as high as a text button.
    int width = raster ? raster->width + 8 : _Text_Width(e->text.c_str(), QUB_FONT_NORMAL) + 16;
    int height = raster ? raster->height + 8 : 24;
    // A raster without picture gives the exact size of the button, with no margin added.
    if (raster && !raster->rows && !raster->file) width = raster->width, height = raster->height;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + width - 1;
    e->y2 = y + height - 1;
    _Paint(handle, 0);
    return handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int state, int code, int value, int group,
                                const char* text, const QUB_Raster* layout, int* target)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_RADIO, "Add_Alternativ_Button_to_PS", &handle);
    if (!e) return 0;
    const QUB_Raster* r = layout ? layout : RADIO_BUTTON_LAYOUT;
    e->state = state;
    e->code = code;
    e->value = value;
    e->group = group;
    e->text = text ? text : "";
    e->raster = r;
    // The owner's variable must outlive the sheet, since it is read at each painting.
    e->target = target;
    e->x1 = x;
    e->y1 = y;
    e->x2 = x + r->width - 1;
    e->y2 = y + r->height - 1;
    _Paint(handle, 0);
    return handle;
}

int Add_Help_to_PS(int x, int y, int state, int code, const char* text, const char* key)
{
    // The question mark is used when there is no text. 315 is the code of F1 in the key table, so
    // F1 is the button's hotkey.
    int handle = Add_Single_Button_to_PS(x, y, state, code, text, text && *text ? nullptr : SYMBOLIC_HELP_RASTER, 315);
    QUB_PS_Element* e = QUBGfx_Sheet_Element(handle);
    if (!e) return 0;
    // Changed after the button was painted, with no second painting, as both kinds are drawn by
    // _Paint_Button.
    e->kind = QUB_PS_HELP;
    e->topic = key ? key : "";
    return handle;
}

int Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font,
                                               int align, int colour, int inactive_colour, int style)
{
    if (!QUBGfx_Sheet_Element(button)) {
        fprintf(stderr, "Add_Aligned_Connected_Text_to_Button_of_PS: no button %d on the sheet\n", button);
        return 0;
    }
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_TEXT, "Add_Aligned_Connected_Text_to_Button_of_PS", &handle);
    if (!e) return 0;
    // A handle and not a pointer, because the list may move when more elements are added.
    e->owner = button;
    e->text = text ? text : "";
    e->font = font;
    e->align = align;
    e->colour = colour;
    e->inactive_colour = inactive_colour;
    e->style = style;
    Pop_RFont(font);
    int width = QUBGfx_Text_Width(e->text.c_str(), -1);
    int ascent = QUBGfx_Font_Ascent(), descent = QUBGfx_Font_Descent();
    Push_RFont();
    // x is the left end, the middle (align 1) or the right end (align 2) of the text. A text 41
    // wide at x = 100 covers 80 to 120 when centred, and 59 to 99 when set to the right.
    e->x1 = align == 1 ? x - width / 2 : align == 2 ? x - width : x;
    e->x2 = e->x1 + std::max(width, 1) - 1;
    e->value = y;   // the baseline
    e->y1 = y - ascent;
    e->y2 = y + descent;
    _Paint(handle, 0);
    return handle;
}

// Field boxes: fixed cells of 8 pixels, 3 pixels of margin, 18 rows.
static void _Field_Box(QUB_PS_Element* e, int x, int y, int characters)
{
    e->x1 = x;
    e->y1 = y;
    // 10 characters give x to x + 85, that is 86 pixels: 80 for the cells and 3 at each side.
    e->x2 = x + 8 * std::max(characters, 1) + 5;
    e->y2 = y + 17;
}

int Add_Float_to_PS(int x, int y, int width, const char* format, int state, int code, double* value)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_FLOAT, "Add_Float_to_PS", &handle);
    if (!e) return 0;
    e->state = state;
    e->code = code;
    e->width = std::max(width, 1);
    e->format = format && *format ? format : "%g";
    e->number = value;
    _Field_Box(e, x, y, e->width);
    _Paint(handle, 0);
    return handle;
}

int Add_SingleStep_to_Float(int field, double minimum, double step, double maximum)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(field);
    if (!e || e->kind != QUB_PS_FLOAT) return 0;
    // Marks the field as one with steps. The bounds may come in either order; the step is stored
    // as given.
    e->stepped = 1;
    e->minimum = std::min(minimum, maximum);
    e->maximum = std::max(minimum, maximum);
    e->step = step;
    return 1;
}

void Set_Prop_Sheet_Edit_Float_Auto_Mode(void)
{
    if (_Current()) _Current()->auto_mode = 1;
}

int Add_Text_to_PS(int x, int y, int visible, int length, int state, int code, char* buffer, int scroll)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_FIELD, "Add_Text_to_PS", &handle);
    if (!e) return 0;
    e->state = state;
    e->code = code;
    e->width = std::max(visible, 1);
    e->length = std::max(length, 1);
    e->scroll = scroll;
    // The text stays in the owner's buffer, which must live as long as the sheet; length is kept
    // beside it for the edit.
    e->buffer = buffer;
    _Field_Box(e, x, y, e->width);
    _Paint(handle, 0);
    return handle;
}
// An element's box from two corners given in any order.
static void _Set_Box(QUB_PS_Element* e, int x1, int y1, int x2, int y2)
{
    e->x1 = std::min(x1, x2);
    e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
}


int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_REGISTER, "Add_Register_to_PS", &handle);
    if (!e) return 0;
    _Set_Box(e, x1, y1, x2, y2);
    // The register has no tabs yet, so this first painting shows the page alone; each added member
    // paints it again.
    e->tab_height = tab_height < 1 ? 30 : tab_height;
    _Paint(handle, 0);
    return handle;
}

int Add_Member_to_Register(int reg, int x1, int x2, int state, int code)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(reg);
    if (!e || e->kind != QUB_PS_REGISTER) {
        fprintf(stderr, "Add_Member_to_Register: %d is no register of the sheet\n", reg);
        return 0;
    }
    e->members.push_back({std::min(x1, x2), std::max(x1, x2), state, code});
    // The first member becomes the selected one. A gap, given by x1 equal to x2, is a member too
    // and takes a number, though it shows no tab.
    if (e->selected < 0) e->selected = 0;
    _Paint(reg, 0);
    return (int)e->members.size();
}

void Set_Selected_Register_Member(int member)
{
    Prop_Sheet* s = _Current();
    if (!s) return;
    // Goes from the end, so the register added last is the one meant, and the others are left
    // alone.
    for (size_t i = s->elements.size(); i-- > 0;) {
        QUB_PS_Element& e = s->elements[i];
        if (e.kind != QUB_PS_REGISTER) continue;
        int handle = QUBGfx_Sheet_Handle((int)i);
        for (size_t m = 0; m < e.members.size(); m++)
            if (e.members[m].code == member) return QUBGfx_Select_Member(handle, (int)m);
        // No member has this code, so the number is taken as a position from 1. With codes 10 and
        // 20, a call with 20 selects the second tab by its code, and a call with 1 the first by
        // its position.
        QUBGfx_Select_Member(handle, member - 1);
        return;
    }
}

int Selected_Register_Member(int reg)
{
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(reg);
    if (!e || e->kind != QUB_PS_REGISTER || e->selected < 0 || e->selected >= (int)e->members.size())
        return 0;
    // Gives the member's code, not its position; 0 when the handle is no register or nothing is
    // selected.
    return e->members[(size_t)e->selected].code;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_ESCAPE, "Add_Escape_Area_to_PS", &handle);
    if (!e) return 0;
    _Set_Box(e, x1, y1, x2, y2);
    e->state = state;
    e->code = code;
    return handle;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(area);
    if (e && e->kind == QUB_PS_ESCAPE) e->on_move = on != 0;
}

void Set_ClickOutsideEvent_to_PS(int code)
{
    // Holds for the current sheet alone and is reset by Define_Prop_Sheet, so it has to be set
    // after the sheet is defined. The same goes for the break and OK codes below.
    if (_Current()) _Current()->outside_code = code;
}

void Set_Windows_Break_Button(int code)
{
    if (_Current()) _Current()->break_code = code;
}

void Set_Windows_OK_Button(int code)
{
    if (_Current()) _Current()->ok_code = code;
}

// ---------------------------------------------------------------------------
// Scrollable areas and sliders
// ---------------------------------------------------------------------------

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code, int step_x,
                              int step_y, QUB_Area_Draw_Fct draw, void* record, int frame)
{
    int handle;
    QUB_PS_Element* e = _New_Element(QUB_PS_AREA, "Add_Scrollable_Area_to_PS", &handle);
    if (!e) return 0;
    _Set_Box(e, x1, y1, x2, y2);
    e->state = state;
    e->code = code;
    e->step_x = std::max(step_x, 1);
    e->step_y = std::max(step_y, 1);
    e->draw = draw;
    e->record = record;
    e->frame = frame != 0;
    // Calls the owner's draw function before the handle is returned, with both offsets 0. The
    // content size is still 0 too, so nothing scrolls until Resize_Origin_of_Scrollable_Area_PS
    // has set it.
    _Paint(handle, 0);
    return handle;
}

// A slider's strip beside its area: right of it (vertical) or below it.
static void _Place_Slider(QUB_PS_Element* s, const QUB_PS_Element* a)
{
    if (s->kind == QUB_PS_VSLIDER) {
        s->x1 = a->x2 + 1;
        s->x2 = a->x2 + SLIDER_WIDTH;
        s->y1 = a->y1;
        // Even beside a very low area the strip has 35 rows: 17 for each arrow field and one for
        // the track, so the track's length never falls below 1.
        s->y2 = std::max(a->y2, a->y1 + 2 * SLIDER_WIDTH);
    } else {
        s->y1 = a->y2 + 1;
        s->y2 = a->y2 + SLIDER_WIDTH;
        s->x1 = a->x1;
        s->x2 = std::max(a->x2, a->x1 + 2 * SLIDER_WIDTH);
    }
}

static int _Add_Slider(int kind, const char* what, int area, int step, int thumb, int state)
{
    QUB_PS_Element* a = QUBGfx_Sheet_Element(area);
    if (!a || a->kind != QUB_PS_AREA) {
        fprintf(stderr, "%s: %d is no scrollable area of the sheet\n", what, area);
        return 0;
    }
    int handle;
    QUB_PS_Element* s = _New_Element(kind, what, &handle);
    if (!s) return 0;
    a = QUBGfx_Sheet_Element(area);   // the list may have moved
    // The link goes both ways: the slider finds its area's offsets through owner, and the area
    // repaints its sliders through the handles stored below.
    s->owner = area;
    s->state = state;
    s->step = std::max(step, 1);
    s->thumb = std::max(thumb, 4);
    _Place_Slider(s, a);
    (kind == QUB_PS_VSLIDER ? a->vslider : a->hslider) = handle;
    _Paint(handle, 0);
    return handle;
}

int Add_VSlider_to_Scrollable_Area(int area, int step, int thumb, int state, int option)
{
    (void)option;
    return _Add_Slider(QUB_PS_VSLIDER, "Add_VSlider_to_Scrollable_Area", area, step, thumb, state);
}

int Add_HSlider_to_Scrollable_Area(int area, int step, int thumb, int state, int option)
{
    (void)option;
    return _Add_Slider(QUB_PS_HSLIDER, "Add_HSlider_to_Scrollable_Area", area, step, thumb, state);
}

static void _Set_Speed(int slider, int kind, double speed)
{
    QUB_PS_Element* s = QUBGfx_Sheet_Element(slider);
    // A speed outside the range above 0 and up to 1 is not cut to the nearest bound but becomes 0:
    // 1.5 gives 0.0.
    if (s && s->kind == kind) s->speed = speed > 0.0 && speed <= 1.0 ? speed : 0.0;
}

void Set_VSlider_Speed(int slider, double speed, double acceleration)
{
    (void)acceleration;
    _Set_Speed(slider, QUB_PS_VSLIDER, speed);
}

void Set_HSlider_Speed(int slider, double speed, double acceleration)
{
    (void)acceleration;
    _Set_Speed(slider, QUB_PS_HSLIDER, speed);
}

static QUB_PS_Element* _Area(int area)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(area);
    return e && e->kind == QUB_PS_AREA ? e : nullptr;
}

void QUBGfx_Scroll_Area_To(int area, int sx, int sy)
{
    QUB_PS_Element* e = _Area(area);
    if (!e) return;
    // For a box from 0 to 199 and a content 500 wide, sx is held between 0 and 500 - 199 = 301.
    e->sx = std::clamp(sx, 0, _Range(e->content_w, e->x2 - e->x1));
    e->sy = std::clamp(sy, 0, _Range(e->content_h, e->y2 - e->y1));
    // Read before painting, because that runs the owner's draw function; if it added an element,
    // the list could move and e would no longer be good.
    int vslider = e->vslider, hslider = e->hslider;
    _Paint(area, 0);
    if (vslider) _Paint(vslider, 0);
    if (hslider) _Paint(hslider, 0);
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height)
{
    QUB_PS_Element* e = _Area(area);
    if (!e) return;
    e->content_w = std::max(width, 0);
    e->content_h = std::max(height, 0);
    // Scrolling to the present offset looks idle but pulls it back when the content has shrunk,
    // and repaints the area and its sliders.
    QUBGfx_Scroll_Area_To(area, e->sx, e->sy);
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int vstep, int vthumb,
                                int hstep, int hthumb)
{
    QUB_PS_Element* e = _Area(area);
    if (!e) return;
    _Set_Box(e, x1, y1, x2, y2);
    const int steps[2] = {vstep, hstep}, thumbs[2] = {vthumb, hthumb};
    const int sliders[2] = {e->vslider, e->hslider};
    for (int k = 0; k < 2; k++) {
        // An area without this slider holds handle 0, for which no element is found.
        QUB_PS_Element* s = QUBGfx_Sheet_Element(sliders[k]);
        if (!s) continue;
        s->step = std::max(steps[k], 1);
        s->thumb = std::max(thumbs[k], 4);
        _Place_Slider(s, e);
    }
    // A larger view has a smaller range, so the offset is fitted again before all is painted at
    // the new place.
    QUBGfx_Scroll_Area_To(area, e->sx, e->sy);
}

void Set_Scrollable_Area_PS(int area, int sx, int sy) { QUBGfx_Scroll_Area_To(area, sx, sy); }

void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy)
{
    const QUB_PS_Element* e = _Area(area);
    if (sx) *sx = e ? e->sx : 0;
    if (sy) *sy = e ? e->sy : 0;
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    QUB_PS_Element* e = _Area(area);
    if (e) e->frame = flag != 0;
}

// ---------------------------------------------------------------------------
// Changing elements
// ---------------------------------------------------------------------------

int Fill_Stringlist_of_PS(int element, const char* text, int colour)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(element);
    if (!e) return -1;
    e->strings.push_back(text ? text : "");
    // Runs parallel to strings: entry n of the one belongs to entry n of the other. The answer is
    // the new number of strings, or -1 without an element.
    e->string_colours.push_back(colour);
    return (int)e->strings.size();
}

void Set_Comment_to_Button_PS(int button, const char* text)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(button);
    if (e) e->comment = text ? text : "";
}

void Change_Activity_PS(int element, int state)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(element);
    if (!e) return;
    e->state = state;
    _Paint(element, 0);
    // After the new state is stored, as connected texts choose their colour by it.
    _Paint_Dependants(e, element);
}

int ActivState_of_Button_PS(int element)
{
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(element);
    // 0 is returned for an unknown handle as well, so it does not prove that the element exists.
    return e ? e->state : 0;
}

void Change_Action_State_PS(int button, int state)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(button);
    // Does not repaint: the effect on the picture shows when the button is next painted.
    if (e) e->action = state != 0;
}

void Reset_Button_Frame(int button)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(button);
    if (!e) return;
    e->framed = 0;
    // The old frame disappears because _Paint_Button fills the whole box before it decides on a
    // frame.
    _Paint(button, 0);
}

void Snap_Colored_Layout_of_Single_Button(int button)
{
    QUB_PS_Element* e = QUBGfx_Sheet_Element(button);
    if (!e || !QUBGfx_Active()) return;
    // Takes the pixels now on the screen, so the owner has to draw its picture over the button
    // before this call.
    int size = pxQSvR(e->x1, e->y1, e->x2, e->y2);
    e->snapped.assign((size_t)std::max(size, 0), 0);
    // If the pixels cannot be read, the copy is emptied and the button goes on being drawn in the
    // normal way.
    if (e->snapped.empty() || !pxSvRc(e->x1, e->y1, e->x2, e->y2, e->snapped.data())) e->snapped.clear();
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    const QUB_PS_Element* e = QUBGfx_Sheet_Element(button);
    if (e) msStCu((e->x1 + e->x2) / 2 + dx, (e->y1 + e->y2) / 2 + dy);
}
