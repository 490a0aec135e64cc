// kit_dialog.cpp - the kit's dialog runner: layout of the property sheet,
// the event cycle that builds the selected page anew each time, the leave
// checks and the clean-up of each nesting level.
#include "dlgkit/kit_dialog.h"

#include <cstdio>
#include <cstring>

#include "dlgkit/gfxtools.h"
#include "dlgkit/kit_elements.h"
#include "dlgkit/kit_fields.h"
#include "dlgkit/kit_hover.h"
#include "lib/counted_alloc.h"
#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_console.h"
#include "platform/qub_font.h"
#include "platform/qub_input.h"
#include "platform/qub_message.h"
#include "platform/qub_mouse.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet.h"
#include "platform/qub_sheet_edit.h"
#include "platform/qub_window.h"

// One running dialog: the descriptors, the handles of its pages and the
// sheet's place.
struct Kit_Level_State {
    // The caller's descriptor, or for a framed dialog the static one of its level; not freed here.
    Kit_Dialog* dialog;
    // The caller's array, used in place: scroll positions are written back into it, and
    // Set_Kit_Page_Kind changes it.
    Kit_Page* pages;
    int count;
    int selected;           // the page selected now
    int shown;              // the page built last, -1 none
    int framed;             // run by Run_Kit_Register_Dialog_Framed
    // This and the next four arrays have count entries each, come from _Alloc_Arrays and are
    // released by _Free_Arrays.
    int* members;           // register member per page (0: none)
    int* tables;            // editable table per page (-1: none)
    // 1 at the start; while it is 0, _Build_Page does not draw the page's table.
    int* table_shown;
    int* escapes;           // escape area per page (0: none)
    int* areas;             // scroll-view area per page (-1: none)
    int sheet_x0, sheet_y0, sheet_x1, sheet_y1;   // as defined
    // Their addresses are handed to Register_Kit_Area, so this state must stay where it is while
    // the dialog runs.
    int dx, dy;             // the sheet's displacement
    int origin_x, origin_y; // defined origin plus displacement
};

// Indexed by the nesting level itself, which starts at 1; hence the extra element.
static Kit_Level_State s_levels[KIT_MAX_LEVELS + 1];
// The page shown last by a framed dialog, kept per nesting level and not per dialog.
static int s_framed_selected[KIT_MAX_LEVELS + 1];
// Centre for the next sheet, -1 until the first dialog sets it to the middle of the screen. Framed
// dialogs keep a centre of their own.
static int s_centre_x = -1, s_centre_y = -1;
static int s_framed_centre_x = -1, s_framed_centre_y = -1;
// Set by callbacks while a dialog runs. _Cycle reads the first two after it has handled an event,
// and _Build_Page consumes the rebuild request.
static int s_cancel_request = 0, s_accept_request = 0, s_rebuild_request = 0;
// Read by _Run alone; the framed runner moves the cursor to its cancel button regardless.
static int s_cursor_jump = 1;

void Init_Kit_Dialog(Kit_Dialog* d)
{
    memset(d, 0, sizeof *d);
    d->element_reserve = 40;
    d->content_height = 150;
    d->content_width = 200;
    d->top_margin = d->bottom_margin = d->left_margin = d->right_margin = 8;
    // -1 means none for both fields, because 0 would be a real page and a real event.
    d->selected_page = -1;
    d->preset_event = -1;
}

void Init_Kit_Pages(int count, Kit_Page* pages)
{
    for (int i = 0; i < count; i++) {
        Kit_Page* p = &pages[i];
        memset(p, 0, sizeof *p);
        // Kind 1 is a normal page. Kind 0 keeps its tab but cannot be shown, and -2 is a gap
        // without a visible tab.
        p->kind = 1;
        p->caption_colour = -9;
        p->disabled_caption_colour = -6;
        // -1 leaves the page the whole region inside the margins; _Lay_Page uses a position only
        // together with a positive size.
        p->area_x = p->area_y = p->area_width = p->area_height = -1;
        p->scroll_x = p->scroll_y = -1;
        // Below 1, so the table's right edge follows the width of the area.
        p->table_width = -1;
        p->table_x = 30;
        p->table_y = 10;
    }
}

// Null outside a running dialog, which turns the setters below into no-ops and makes the queries
// answer their defaults.
static Kit_Level_State* _Current(void)
{
    int level = Kit_Level();
    return level >= 1 && level <= KIT_MAX_LEVELS ? &s_levels[level] : nullptr;
}

// The requests only set a flag, so a callback returns normally before the dialog acts on it.
void Request_Kit_Cancel(void) { s_cancel_request = 1; }
void Request_Kit_Accept(void) { s_accept_request = 1; }
void Request_Kit_Rebuild(void) { s_rebuild_request = 1; }
void Set_Kit_Cursor_Jump(int flag) { s_cursor_jump = flag; }
void Kit_Cursor_Jump_On(void) { s_cursor_jump = 1; }
void Kit_Cursor_Jump_Off(void) { s_cursor_jump = 0; }

// The origin is refreshed after each event, so it follows a sheet the user has moved. Without a
// dialog both values are 0.
void Kit_Sheet_Origin(int* x, int* y)
{
    Kit_Level_State* l = _Current();
    if (x) *x = l ? l->origin_x : 0;
    if (y) *y = l ? l->origin_y : 0;
}

// The tab row is laid out once per run. A kind changed later takes effect through
// _Refuse_Kind_Zero on the next pass of the cycle.
void Set_Kit_Page_Kind(int page, int kind)
{
    Kit_Level_State* l = _Current();
    if (l && page >= 0 && page < l->count) l->pages[page].kind = kind;
}

int Kit_Page_Kind(int page)
{
    Kit_Level_State* l = _Current();
    return l && page >= 0 && page < l->count ? l->pages[page].kind : -1;
}

int Kit_Selected_Page(void)
{
    Kit_Level_State* l = _Current();
    return l ? l->selected : -1;
}

// Takes effect the next time the page is built.
void Set_Kit_Page_Table_Shown(int page, int flag)
{
    Kit_Level_State* l = _Current();
    if (l && page >= 0 && page < l->count) l->table_shown[page] = flag;
}

// A dialog without a register has 0 for each member, and then nothing is selected.
static void _Select_Member(Kit_Level_State* l, int page)
{
    if (l->members && page >= 0 && page < l->count && l->members[page])
        Set_Selected_Register_Member(l->members[page]);
}

// Moves the selection and the tab at once but builds nothing; the next pass of _Cycle does that.
// An invalid page, or the one already selected, is ignored without asking the veto.
void Select_Kit_Page(int page)
{
    Kit_Level_State* l = _Current();
    if (!l || page < 0 || page >= l->count || page == l->selected) return;
    int previous = l->selected;
    l->selected = page;
    _Select_Member(l, page);
    Kit_Dialog* d = l->dialog;
    // The veto runs with the new page already selected, so a refusal has to put both the selection
    // and the tab back.
    if (d && d->page_change_veto && d->page_change_veto(previous, page)) {
        l->selected = previous;
        _Select_Member(l, previous);
    }
}

// ---------------------------------------------------------------- leaving a level

// The value tables of one level: the display factors only name the scaled
// variables (the fields never multiply them), so they are dropped; the
// integer shadows are written back, and dropped while the pop flag is set.
static void _Settle_Values(int level, int drop_shadows)
{
    Kit_Value_Table* t = Kit_Values();
    if (level < 1 || level > KIT_MAX_LEVELS) return;
    // Dropping means lowering the counts; the entries themselves stay in the table until they are
    // overwritten.
    t->factor_total -= t->factor_count[level];
    t->factor_count[level] = 0;
    // Levels stack their entries, so those of the innermost level are the last ones: a total of 12
    // with 3 for this level gives k = 9 to 11. For an outer level this range would hit entries of
    // the levels above it.
    for (int k = t->shadow_total - t->shadow_count[level]; k < t->shadow_total; k++) {
        // The cast truncates towards zero, so half is added away from zero first: 2.5 becomes 3
        // and -2.5 becomes -3.
        double v = t->shadows[k].shadow;
        *t->shadows[k].target = (int)(v < 0 ? v - 0.5 : v + 0.5);
    }
    if (drop_shadows) {
        t->shadow_total -= t->shadow_count[level];
        t->shadow_count[level] = 0;
    }
}

// Asks the pages in order, including those that were never shown, and stops at the first nonzero
// answer, which it passes on.
static int _Leave_Checks(Kit_Level_State* l)
{
    for (int i = 0; l && i < l->count; i++)
        if (l->pages[i].leave_check) {
            int r = l->pages[i].leave_check(l->tables[i]);
            if (r) return r;
        }
    return 0;
}

// Takes an index counted from 0, one below the level. The shadows are written back before the
// checks run, so the checks see the integers as entered. Nonzero means the level must not be left.
int _Leave_Kit_Level(int index)
{
    int level = index + 1;
    if (level < 1 || level > KIT_MAX_LEVELS) return 0;
    _Settle_Values(level, Kit_Current_State()->pop_flag);
    return _Leave_Checks(&s_levels[level]);
}

// Runs the leave checks from the innermost dialog outwards without closing any of them. The pop
// flag is 0 meanwhile and is set to 1 on both ways out, whatever it was before.
int Check_Kit_Levels(void)
{
    Kit_Current_State()->pop_flag = 0;
    for (int level = Kit_Level(); level >= 1; level--) {
        // Only the innermost level can be settled, since its shadows are the ones at the end of
        // the table.
        if (level == Kit_Level()) _Settle_Values(level, 0);
        int r = _Leave_Checks(&s_levels[level]);
        if (r) {
            Kit_Current_State()->pop_flag = 1;
            return r;
        }
    }
    Kit_Current_State()->pop_flag = 1;
    return 0;
}

// ---------------------------------------------------------------- layout

struct Kit_Layout {
    int x0, y0, x1, y1;         // the sheet
    // tab is the height of the tab row and band that height plus a gap of 10, used in the sum for
    // the sheet's height. inner is the gap around the page areas. For a single page in _Run all
    // three stay 0.
    int header, footer, tab, band, inner;
    int left, right, top, bottom;
    int tab_width;
    int help_x, ok_x, cx;
    // The two runners give their buttons different codes, so _Cycle compares with these instead of
    // constants.
    int cancel_code, accept_code;
    // 0 when the kind of dialog has no buttons.
    int default_button;
};

// On a failure the arrays already obtained stay in the state, and the caller releases them with
// _Free_Arrays.
static int _Alloc_Arrays(Kit_Level_State* l, int n)
{
    l->members = (int*)Counted_Calloc(n * (int)sizeof(int));
    l->tables = (int*)Counted_Calloc(n * (int)sizeof(int));
    l->table_shown = (int*)Counted_Calloc(n * (int)sizeof(int));
    l->escapes = (int*)Counted_Calloc(n * (int)sizeof(int));
    l->areas = (int*)Counted_Calloc(n * (int)sizeof(int));
    if (!l->members || !l->tables || !l->table_shown || !l->escapes || !l->areas) return 0;
    for (int i = 0; i < n; i++) {
        // Tables and areas use -1 for none because 0 counts as a valid handle. For members and
        // escapes 0 means none, so they are left as allocated.
        l->tables[i] = -1;
        l->table_shown[i] = 1;
        l->areas[i] = -1;
    }
    return 1;
}

static void _Free_Arrays(Kit_Level_State* l)
{
    Counted_Free((void**)&l->members);
    Counted_Free((void**)&l->tables);
    Counted_Free((void**)&l->table_shown);
    Counted_Free((void**)&l->escapes);
    Counted_Free((void**)&l->areas);
}

// The caption of a page's tab at the k-th visible place.
static void _Caption_Place(const Kit_Layout& g, int k, int* x, int* bottom)
{
    *x = g.x0 + g.left + 8 + (g.tab_width + 1) * k;
    *bottom = g.y0 + g.header + g.top + g.tab;
}

// With redraw_disabled 0 it lays out the captions of all visible pages while the sheet is being
// defined. With 1 it repaints on the screen only those of kind 0, so it adds the sheet's
// displacement.
static void _Draw_Captions(Kit_Level_State* l, const Kit_Layout& g, int redraw_disabled)
{
    int k = 0;
    for (int i = 0; i < l->count; i++) {
        const Kit_Page& p = l->pages[i];
        // Gaps take no place in the tab row: with kinds 1, -2, 0 the third page has k = 1.
        if (p.kind == -2) continue;
        int x, bottom;
        // k advances before the test below can skip the page, otherwise the captions after it
        // would move one tab to the left.
        _Caption_Place(g, k++, &x, &bottom);
        if (redraw_disabled) {
            if (p.kind != 0 || i == l->selected) continue;
            // A page with two captions gets the small one above the normal one; a single caption
            // sits between those two heights.
            if (p.caption_1[0]) {
                Draw_Screen_Text(x + l->dx, bottom - 18 + l->dy, p.caption_1, KIT_STYLE_SMALL, p.disabled_caption_colour);
                Draw_Screen_Text(x + l->dx, bottom - 6 + l->dy, p.caption_2, KIT_STYLE_NORMAL, p.disabled_caption_colour);
            } else {
                Draw_Screen_Text(x + l->dx, bottom - 10 + l->dy, p.caption_2, KIT_STYLE_NORMAL, p.disabled_caption_colour);
            }
        } else if (l->framed) {
            int colour = p.kind == 0 ? p.disabled_caption_colour : p.caption_colour;
            if (p.caption_1[0]) {
                Draw_Screen_Text(x, bottom - 18, p.caption_1, KIT_STYLE_SMALL, colour);
                Draw_Screen_Text(x, bottom - 6, p.caption_2, KIT_STYLE_NORMAL, colour);
            } else {
                Draw_Screen_Text(x, bottom - 10, p.caption_2, KIT_STYLE_NORMAL, colour);
            }
        } else if (p.caption_1[0]) {
            Draw_Funny_Text_to_PS(x, bottom - 18, p.caption_1, KIT_STYLE_SMALL, 0);
            Draw_Funny_Text_to_PS(x, bottom - 6, p.caption_2, KIT_STYLE_NORMAL, 0);
        } else {
            Draw_Funny_Text_to_PS(x, bottom - 10, p.caption_2, KIT_STYLE_NORMAL, 0);
        }
    }
}

// The register: tab row outlined, captions (or the picture), one member per page.
static void _Lay_Register(Kit_Level_State* l, Kit_Layout& g, int automatic)
{
    int top = g.y0 + g.header + g.top;
    int visible = 0;
    for (int i = 0; i < l->count; i++) visible += l->pages[i].kind != -2;
    if (visible < 1) visible = 1;
    pxFgc(GetQUBColor(-1));
    pxRect(g.x0 + g.left, top, g.x1 - g.right, top + g.tab);
    const char* picture = l->dialog ? l->dialog->register_picture : "";
    // A register picture replaces the captions entirely.
    if (picture && picture[0])
        pxDrawTransparentDIB(picture, g.x0 + g.left, top, g.x1 - g.right, top + g.tab, 201, -1, 192, 192, 192);
    else
        _Draw_Captions(l, g, 0);
    int reg = Add_Register_to_PS(g.x0 + g.left, top, g.x1 - g.right, g.y1 - g.bottom - g.footer, g.tab);
    int k = 0, last_visible = -1;
    // Found beforehand, because gaps may follow the last visible tab.
    for (int i = 0; i < l->count; i++)
        if (l->pages[i].kind != -2) last_visible = i;
    for (int i = 0; i < l->count; i++) {
        const Kit_Page& p = l->pages[i];
        // In a framed dialog the tab of a kind 0 page gets state -1. Elsewhere it gets the normal
        // state, and _Refuse_Kind_Zero sends the selection back.
        int state = l->framed && p.kind == 0 ? -1 : 1;
        if (p.kind == -2) {
            // A gap still gets a member, of zero width at the right edge, so that member and event
            // numbers keep matching page indices.
            l->members[i] = Add_Member_to_Register(reg, g.x1 - g.right, g.x1 - g.right, 0, KIT_EVENT_REGISTER + i);
            continue;
        }
        int x = g.x0 + g.left + k * (g.tab_width + 1);
        int x2 = x + g.tab_width;
        // The last tab takes what the integer division leaves over. With W + 2 * inner = 220 and
        // three tabs the width is (220 - 2) / 3 = 72; the third runs from 146 to 218 and is
        // stretched to the register's edge at 219.
        if (i == last_visible && automatic) x2 = g.x1 - g.right;
        l->members[i] = Add_Member_to_Register(reg, x, x2, state, KIT_EVENT_REGISTER + i);
        k++;
    }
}

// The page's area, escape area and hover registration.
static void _Lay_Page(Kit_Level_State* l, const Kit_Layout& g, int i, int area_margin, int register_hover)
{
    Kit_Page& p = l->pages[i];
    // Such a page keeps area -1 and escape area 0, which the later loops test before using them.
    if (p.kind == -2 || !p.build) return;
    int rx0 = g.x0 + area_margin + g.left, rx1 = g.x1 - area_margin - g.right;
    int ry0 = g.y0 + g.header + g.top + g.tab + area_margin, ry1 = g.y1 - area_margin - g.bottom - g.footer;
    int x0 = rx0, y0 = ry0, x1 = rx1, y1 = ry1;
    // The page's own rectangle counts from the region's corner and is cut at its far edge: in a
    // region from 100 to 300, area_x 150 with width 100 gives 250 to 300.
    if (p.area_x >= 0 && p.area_width > 0) {
        x0 = rx0 + p.area_x < rx1 ? rx0 + p.area_x : rx1;
        x1 = x0 + p.area_width < rx1 ? x0 + p.area_width : rx1;
    }
    if (p.area_y >= 0 && p.area_height > 0) {
        y0 = ry0 + p.area_y < ry1 ? ry0 + p.area_y : ry1;
        y1 = y0 + p.area_height < ry1 ? y0 + p.area_height : ry1;
    }
    // The 17 pixels of a slider are left out, so the escape area covers the content alone.
    l->escapes[i] = Add_Escape_Area_to_PS(x0, y0, x1 - (p.vertical_slider ? 17 : 0),
                                          y1 - (p.horizontal_slider ? 17 : 0), 0, KIT_EVENT_AREA + i);
    Set_Escape_Area_to_MouseMoveEvent(l->escapes[i], 1);
    l->areas[i] = Define_Scrollable_View_Area(x0, y0, x1, y1, p.horizontal_slider, p.vertical_slider);
    // The dialog still runs in this case: the page keeps area -1 and is never built.
    if (l->areas[i] < 0) {
        QUBConsolePrintf(stderr, "Dialog \"%s\": keine Ansichtsfläche mehr frei, Seite %d leer\n",
                         l->dialog ? l->dialog->title : "", i + 1);
        return;
    }
    if (register_hover) Register_Kit_Area(l->escapes[i], l->areas[i], x0, y0, x1, y1, &l->dx, &l->dy);
    // The page's editable table, in content coordinates of the area: its right
    // edge from its width, or the area's width less 10 and the slider.
    const int right = p.table_width >= 1 ? p.table_x + p.table_width
                                         : (x1 - x0) - 10 - (p.vertical_slider ? 17 : 0);
    // In an area 300 wide with a vertical slider and no table width, right is 300 - 10 - 17 = 273.
    l->tables[i] = Define_SVA_Table(l->areas[i], p.table_y, p.table_x, right, 20, p.table_row_size,
                                    p.cell_function);
}

// Returns the button's handle, which callers keep as the default button or use to attach more to
// it.
static int _Button(int x, int y, int code, const char* text, const QUB_Raster* raster, const char* comment)
{
    int b = Add_Single_Button_to_PS(x, y, 1, code, text, raster, 0);
    if (comment) Set_Comment_to_Button_PS(b, comment);
    return b;
}

// ---------------------------------------------------------------- the cycle

// Builds page i anew (at most twice on a rebuild request).
static void _Build_Page(Kit_Level_State* l, int i)
{
    Kit_Page& p = l->pages[i];
    int area = l->areas[i];
    if (area < 0 || !l->escapes[i] || !p.build) return;
    // A build may ask for another one, for instance after changing what it depends on. A request
    // made during the second pass is cleared without a third, so a page that asks each time cannot
    // loop forever.
    for (int pass = 0; pass < 2; pass++) {
        // Fields of the previous build are released before the area is cleared and filled again,
        // otherwise each build would add to them.
        Release_Kit_Fields_of_Area(area);
        Clear_Scrollable_View_Area(area);
        // Must precede the build callback, so that this area is the kit's current one while
        // elements are added.
        Select_Kit_Area(area);
        p.build(area, l->tables[i]);
        if (l->tables[i] >= 0 && l->table_shown[i]) Draw_SVA_Table(l->tables[i]);
        // A remembered scroll position is applied after the content exists and then reset, so it
        // works once per run and does not pull the user back at later builds.
        if (p.scroll_x > 0 || p.scroll_y > 0) {
            int sx = p.scroll_x > 0 ? p.scroll_x : 0, sy = p.scroll_y > 0 ? p.scroll_y : 0;
            Scroll_SVA_by(area, &sx, &sy);
            p.scroll_x = p.scroll_y = -1;
        }
        Set_SVA_Activity(area, 1);
        Activate_Scrollable_View_Area(area);
        Change_Activity_PS(l->escapes[i], 1);
        if (!s_rebuild_request) break;
        s_rebuild_request = 0;
    }
}

static void _Status_Line(Kit_Level_State* l, const Kit_Layout& g, void (*status)(char*), int right)
{
    if (!status) return;
    // 200 bytes is the size the status callback is declared with. Clearing them first makes a
    // callback that writes nothing yield an empty line.
    char buffer[200];
    memset(buffer, 0, sizeof buffer);
    status(buffer);
    // Drawn at screen coordinates, hence the displacement. The box starts 30 pixels right of the
    // help button's x.
    Draw_Framed_Text_Box(g.help_x + 30 + l->dx, g.y1 - 26 + l->dy, right + l->dx, g.y1 - 9 + l->dy,
                         buffer, 209, 1, KIT_STYLE_NORMAL, BLACK_CI, BUTTON_CI);
}

// A kind-0 page cannot be shown: the selection goes back.
static void _Refuse_Kind_Zero(Kit_Level_State* l, const Kit_Layout& g)
{
    // A dialog with a single page shows it whatever its kind.
    if (l->count < 2) return;
    int sel = l->selected;
    if (sel >= 0 && sel < l->count && l->pages[sel].kind == 0) {
        // Prefers the page shown before. If that one is unusable too, the first page that is
        // neither kind 0 nor a gap is taken; if there is none, the selection stays.
        int back = l->shown;
        if (back < 0 || back == sel || l->pages[back].kind == 0) {
            back = -1;
            for (int i = 0; i < l->count && back < 0; i++)
                if (l->pages[i].kind != 0 && l->pages[i].kind != -2) back = i;
        }
        if (back >= 0) {
            l->selected = back;
            _Select_Member(l, back);
        }
    }
    // Repeated on each pass, so a page set to kind 0 while the dialog runs gets its disabled
    // caption.
    _Draw_Captions(l, g, 1);
}

// Runs the sheet laid out in g until it is accepted (1) or cancelled (0).
static int _Cycle(Kit_Level_State* l, Kit_Layout& g, void (*status)(char*), int status_right)
{
    Kit_Dialog* d = l->dialog;
    int level = Kit_Level();
    // One pass draws the status line, settles which page is selected, builds that page anew, waits
    // for one event and acts on it. A refused exit goes back to the top with continue, so the page
    // is rebuilt in that case as well.
    for (;;) {
        _Status_Line(l, g, status, status_right);
        if (g.default_button) Change_Activity_PS(g.default_button, 1);
        // The returned mode is put back once the page is complete, before waiting for an event.
        int buffer_mode = pxBuff(-1);
        // Comes before the veto and the kind check, so it may be given a page that is then
        // refused.
        if (d && d->page_notice) d->page_notice(l->selected);
        if (l->shown >= 0 && l->selected != l->shown) {
            // The old page is switched off before the veto is asked. If the change is refused,
            // _Build_Page switches it on again.
            if (l->areas[l->shown] >= 0) Set_SVA_Activity(l->areas[l->shown], 0);
            if (l->escapes[l->shown]) Change_Activity_PS(l->escapes[l->shown], 0);
            // Also asked for a change made through Select_Kit_Page, which has already asked once,
            // so the callback must cope with two calls for one change.
            if (d && d->page_change_veto && d->page_change_veto(l->shown, l->selected)) {
                l->selected = l->shown;
                _Select_Member(l, l->selected);
            }
        }
        _Refuse_Kind_Zero(l, g);
        if (l->selected >= 0 && l->selected < l->count) {
            // Built on each pass even when the page has not changed, which is how values altered
            // by the last event reach the screen.
            _Build_Page(l, l->selected);
            l->shown = l->selected;
        }
        Kit_Remembered_Shown(level);
        pxBuff(buffer_mode);
        int event;
        // Stands in for the user's first event and is used up at once; afterwards the dialog waits
        // normally.
        if (d && d->preset_event >= 0) {
            event = d->preset_event;
            d->preset_event = -1;
        } else {
            event = Edit_Prop_Sheet();
        }
        // The user may have moved the sheet during the event, so place and origin are brought up
        // to date before any callback runs.
        Inquire_Prop_Sheet_Displacement(&l->dx, &l->dy);
        l->origin_x = l->sheet_x0 + l->dx;
        l->origin_y = l->sheet_y0 + l->dy;
        int go = 0;   // 1 cancel, 2 accept
        if (event == KIT_EVENT_CLOSE) {
            // the close button and Esc give changed values up only on a clear yes
            if (Kit_Remembered_Changed(level) && !Ask_Drop_Edits(d ? d->title : nullptr)) continue;
            go = 1;
        } else if (event == g.cancel_code) {
            go = 1;
        } else if (event == g.accept_code) {
            go = 2;
        } else {
            int handled = 0;
            // The callback sees each event other than close, cancel and accept first, and a
            // nonzero answer suppresses the default handling below.
            if (d && d->event_callback) {
                Activate_Call_Allways_Function(0);
                handled = d->event_callback(event);
                Activate_Kit_Hover(1);
            }
            if (!handled) {
                if (event >= KIT_EVENT_REGISTER && event < KIT_EVENT_REGISTER + l->count && l->count > 1) {
                    // Only notes the wish; the veto and the kind check follow at the top of the
                    // next pass.
                    l->selected = event - KIT_EVENT_REGISTER;
                } else if (event >= KIT_EVENT_AREA && event < KIT_EVENT_AREA + l->count) {
                    int i = event - KIT_EVENT_AREA;
                    // The table gets the click first, and the area's other elements only if the
                    // table reports that it had nothing to do.
                    if (l->areas[i] >= 0 && (l->tables[i] < 0 || Edit_SVA_Table(l->tables[i]) == SVA_TABLE_IDLE))
                        Edit_Scrollable_View_Area(l->areas[i]);
                }
            }
            // Requests may come from the event callback or from elements edited just now. If both
            // are set, cancel wins.
            if (s_cancel_request) go = 1;
            else if (s_accept_request) go = 2;
        }
        if (go == 1) {
            if (d && d->cancel_check && d->cancel_check()) {
                // A refusal must clear the requests, otherwise the next ordinary event would try
                // to leave again.
                s_cancel_request = s_accept_request = 0;
                continue;
            }
            return 0;
        }
        if (go == 2) {
            // The pages' leave checks come first, and accept_check runs only when they all pass,
            // with the integers already written back.
            if (_Leave_Kit_Level(level - 1) || (d && d->accept_check && d->accept_check())) {
                s_cancel_request = s_accept_request = 0;
                continue;
            }
            return 1;
        }
    }
}

// Opens the next level; refuses one beyond the tables' depth.
static Kit_Level_State* _Enter_Level(const char* title)
{
    // On success the kit's level is already raised, so a caller that gives up before _End_Run must
    // lower it again itself.
    int level = Kit_Level();
    if (level >= KIT_MAX_LEVELS) {
        QUBConsolePrintf(stderr, "Dialog \"%s\": mehr als %d geschachtelte Dialoge, nicht geöffnet\n",
                         title ? title : "", KIT_MAX_LEVELS);
        return nullptr;
    }
    level++;
    Set_Kit_Level(level);
    Kit_Value_Table* t = Kit_Values();
    // Only this level's counts start at 0; the totals still include the entries of the outer
    // dialogs.
    t->clamp_count[level] = t->shadow_count[level] = t->factor_count[level] = 0;
    Kit_Level_State* l = &s_levels[level];
    // Leaves the array pointers null, which _Free_Arrays relies on when the allocation breaks off
    // halfway.
    memset(l, 0, sizeof *l);
    l->shown = -1;
    return l;
}

// The end of a run: values settled (and put back when cancelled), areas
// closed, the sheet removed, the level left.
static void _End_Run(Kit_Level_State* l, int result, int unregister)
{
    int level = Kit_Level();
    Kit_Value_Table* t = Kit_Values();
    // Settled before the restore below; the other way round, the shadows would be written over the
    // values put back after a cancel.
    _Settle_Values(level, Kit_Current_State()->pop_flag);
    t->clamp_total -= t->clamp_count[level];
    t->clamp_count[level] = 0;
    if (result) Forget_Kit_Remembered(level);
    else Restore_Kit_Remembered(level);
    for (int i = 0; i < l->count; i++) {
        if (l->areas[i] < 0) continue;
        // Goes into the caller's page array, so running the same pages again opens them at the
        // same scroll position.
        Inquire_SVA_Scroll_Position(l->areas[i], &l->pages[i].scroll_x, &l->pages[i].scroll_y);
        // Fields and tables belong to the area and are removed while it still exists.
        Release_Kit_Fields_of_Area(l->areas[i]);
        Undefine_SVA_Tables_of_Area(l->areas[i]);
        l->tables[i] = -1;
        Undefine_Scrollable_View_Area(l->areas[i]);
        // The call names no area, so there must be exactly one per registration. Therefore
        // unregister has to equal the register_hover given to _Lay_Page.
        if (unregister) Unregister_Kit_Area();
    }
    Select_Kit_Area(-1);
    // Runs while the level is still current and the sheet defined, but its areas are already gone.
    if (l->dialog && l->dialog->end_callback) l->dialog->end_callback();
    // Lets a register dialog run again with this descriptor open on the page shown last.
    if (l->dialog) l->dialog->selected_page = l->shown;
    Undefine_Prop_Sheet();
    _Free_Arrays(l);
    l->count = 0;
    Set_Kit_Level(level - 1);
    // The parent's area is the kit's area again.
    Kit_Level_State* parent = _Current();
    // Without this, elements added after a nested dialog closes would have no current area, since
    // -1 was selected above.
    if (parent && parent->shown >= 0 && parent->areas && parent->areas[parent->shown] >= 0)
        Select_Kit_Area(parent->areas[parent->shown]);
    // The parent tests the same flags right after its callback returns, so a request left over
    // from this dialog would close the parent too.
    s_cancel_request = s_accept_request = 0;
}

static bool _Full_Screen(int kind)
{
    return kind == KIT_KIND_FULL_SCREEN || kind == KIT_KIND_FULL_SCREEN_CONTINUE;
}

// The sheet of a dialog of n pages: margins, header, footer and tab band of
// its kind, then the whole screen (full-screen kinds) or a framed sheet of
// the content's size, centred on the remembered centre. Defines the sheet
// and answers the content width W.
static int _Define_Dialog_Sheet(const Kit_Dialog* d, int n, Kit_Layout& g)
{
    // Expects g zeroed: with a single page tab, band and inner are never set and must count as 0
    // in the sums below.
    const int kind = d->kind;
    const bool full = _Full_Screen(kind);
    g.header = full ? 0 : 33;
    g.footer = full || kind == KIT_KIND_NO_BUTTONS ? 0 : 27;
    if (n > 1) {
        g.tab = d->tab_height < 1 ? 30 : d->tab_height;
        g.band = g.tab + 10;
        g.inner = 10;
    }
    g.left = d->left_margin;
    g.right = d->right_margin;
    g.top = d->top_margin;
    g.bottom = d->bottom_margin;
    g.cancel_code = KIT_EVENT_CANCEL;
    g.accept_code = KIT_EVENT_ACCEPT;
    // Grows with the pages and the descriptor's reserve: three pages and a reserve of 40 give 100
    // + 40 + 15 = 155.
    const int capacity = 100 + d->element_reserve + 5 * n;
    // The wanted width, cut so that the sheet with its margins fits the screen with 15 pixels to
    // spare.
    int W = d->content_width < NPIXEL_X - 2 * g.inner - g.left - g.right - 15
                ? d->content_width : NPIXEL_X - 2 * g.inner - g.left - g.right - 15;
    if (full) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        if (kind == KIT_KIND_FULL_SCREEN_CONTINUE) QUBSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
        g.x0 = 0;
        g.y0 = 0;
        g.x1 = NPIXEL_X - 1;
        g.y1 = NPIXEL_Y - 1;
        // A full-screen sheet ignores content_width and derives W from the screen.
        W = g.x1 - g.x0 - g.left - g.right - 2 * g.inner;
        // Acts on the next sheet, so it must come before Define_Prop_Sheet.
        Set_NoFrameFlag_to_Next_PropSheet();
        if (kind == KIT_KIND_FULL_SCREEN_CONTINUE) {
            pxBgc(MENUE_CI);
            pxCls();
        }
        Define_Prop_Sheet(g.x0, g.y0, g.x1, g.y1, 0, 0, "", capacity, 1);
        return W;
    }
    int H = d->content_height;
    int hmax = NPIXEL_Y - 2 * g.inner - g.tab - g.header - g.top - g.bottom - g.footer - 30;
    if (H > hmax) H = hmax;
    // With one page and the default descriptor the sheet is 8 + 200 + 8 = 216 wide and 150 + 33 +
    // 8 + 8 + 27 = 226 high.
    int width = g.left + W + 2 * g.inner + g.right;
    int height = H + g.band + g.inner + g.header + g.top + g.bottom + g.footer;
    g.x0 = s_centre_x - width / 2;
    g.y0 = s_centre_y - height / 2;
    g.x1 = g.x0 + width - 1;
    g.y1 = g.y0 + height - 1;
    // May change the corners. Everything laid out later uses g, so it follows the corrected sheet.
    Check_Prop_Sheet_Frames(&g.x0, &g.y0, &g.x1, &g.y1);
    Define_Prop_Sheet(g.x0, g.y0, g.x1, g.y1, 1, 0, d->title, capacity, 1);
    return W;
}

// The row of buttons of the dialog's kind along the sheet's foot; sets the
// default button and the x of OK.
static void _Add_Button_Row(const Kit_Dialog* d, Kit_Layout& g)
{
    const int y = g.y1 - 29;
    g.cx = (g.x0 + g.x1) / 2;
    // With a status text the help button moves to the left to make room for the text between it
    // and OK.
    g.help_x = d->status_text ? g.x0 + g.left + 32 : g.cx - 23;
    // Also sets where the status line ends, 20 pixels left of it, so it needs a value even without
    // an OK button.
    g.ok_x = g.cx;
    switch (d->kind) {
    case KIT_KIND_CONTINUE_CANCELS:
        // This "Weiter" sends the cancel code, so the run returns 0 and remembered values are put
        // back; the kind below sends accept.
        g.default_button = _Button(g.cx - 50, y, KIT_EVENT_CANCEL, "Weiter      ", nullptr, nullptr);
        break;
    case KIT_KIND_CONTINUE_ACCEPTS:
        g.default_button = _Button(g.cx - 50, y, KIT_EVENT_ACCEPT, "Weiter      ", nullptr, nullptr);
        break;
    case KIT_KIND_OK_ONLY:
        g.ok_x = g.x1 - g.right - 23;
        g.default_button = _Button(g.ok_x, y, KIT_EVENT_ACCEPT, nullptr, SYMBOLIC_OK_RASTER, nullptr);
        break;
    case KIT_KIND_FULL_SCREEN_CONTINUE:
        g.default_button = _Button(g.cx - 50, g.y1 - 37, KIT_EVENT_ACCEPT, "Weiter      ", nullptr, nullptr);
        break;
    // default_button stays 0, so _Run neither moves the mouse cursor nor activates a button.
    case KIT_KIND_NO_BUTTONS:
    case KIT_KIND_FULL_SCREEN: break;
    default: {
        g.ok_x = g.x1 - g.right - 23;
        int cancel = _Button(g.x0 + g.left - 3, y, KIT_EVENT_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen");
        // The window's close button gets a code of its own, so _Cycle can ask about changed values
        // there but not for the cancel button.
        Set_Windows_Break_Button(KIT_EVENT_CLOSE);
        if (d->help_key[0]) {
            int help = Add_Help_to_PS(g.help_x, y, 1, 0, nullptr, d->help_key);
            Set_Comment_to_Button_PS(help, "Hilfe");
        }
        // Cancel is the default button unless the kind is KIT_KIND_OK_DEFAULT.
        g.default_button = cancel;
        if (d->kind != KIT_KIND_CANCEL_ONLY) {
            int ok = _Button(g.ok_x, y, KIT_EVENT_ACCEPT, nullptr, SYMBOLIC_OK_RASTER, "bestätigen");
            if (d->kind == KIT_KIND_OK_DEFAULT) g.default_button = ok;
        }
    }
    }
}

// The page shown first: the dialog's selected page (registers only), the
// last page for one beyond the count, the first normal page for a gap.
static int _First_Page(const Kit_Dialog* d, int n, const Kit_Page* pages, int registered)
{
    // Of three pages, a selected page of 7 becomes 2 and -1 becomes 0. A page of kind 0 is let
    // through here, and _Refuse_Kind_Zero replaces it in the first pass.
    int first = registered ? (d->selected_page >= 0 ? d->selected_page : 0) : 0;
    if (first >= n) first = n - 1;
    if (pages[first].kind == -2) {
        for (int i = 0; i < n; i++)
            if (pages[i].kind == 1) {
                first = i;
                break;
            }
    }
    return first;
}

static int _Run(Kit_Dialog* d, int n, Kit_Page* pages, int registered)
{
    // Tested before the level is entered, so there is nothing to undo.
    if (n < 1 || !d || !pages) return 0;
    Kit_Level_State* l = _Enter_Level(d->title);
    if (!l) return 0;
    l->dialog = d;
    l->pages = pages;
    l->count = n;
    // The level was raised by _Enter_Level and has to be lowered again, since _End_Run is not
    // reached.
    if (!_Alloc_Arrays(l, n)) {
        _Free_Arrays(l);
        Set_Kit_Level(Kit_Level() - 1);
        return 0;
    }
    if (s_centre_x < 0) {
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
    }
    Kit_Layout g;
    memset(&g, 0, sizeof g);
    int buffer_mode = pxBuff(-1);
    pxBuff(buffer_mode);
    const int W = _Define_Dialog_Sheet(d, n, g);
    // The corner as defined; _Cycle adds the displacement to it for Kit_Sheet_Origin.
    l->sheet_x0 = l->origin_x = g.x0;
    l->sheet_y0 = l->origin_y = g.y0;
    l->sheet_x1 = g.x1;
    l->sheet_y1 = g.y1;
    int visible = 0;
    for (int i = 0; i < n; i++) visible += pages[i].kind != -2;
    // Keeps the division below from dividing by zero when all pages are gaps.
    if (visible < 1) visible = 1;
    int automatic = d->tab_width < 1;
    g.tab_width = automatic ? (W + 2 * g.inner - (visible - 1)) / visible : d->tab_width;
    if (registered && n > 1) _Lay_Register(l, g, automatic);
    // Dialogs with just a "Weiter" button register no areas for hover. The same flag goes to
    // _End_Run, so registering and unregistering stay paired.
    const int hover = d->kind != KIT_KIND_CONTINUE_CANCELS && d->kind != KIT_KIND_CONTINUE_ACCEPTS;
    for (int i = 0; i < n; i++) _Lay_Page(l, g, i, g.inner, hover);
    _Add_Button_Row(d, g);
    if (d->after_layout) d->after_layout(g.x0, g.y0, g.x1, g.y1);
    // Without a register only the first page is set up. This runs once per run, before any page is
    // built.
    for (int i = 0; i < (registered ? n : 1); i++)
        if (pages[i].table_setup) pages[i].table_setup(l->tables[i]);
    if (s_cursor_jump && g.default_button) Move_Mouse_Cursor_to_Button_of_PS(g.default_button, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&l->dx, &l->dy);
    pxBuff(buffer_mode);

    // Set only after the layout; shown is still -1, so the first pass builds this page without
    // asking the veto.
    l->selected = _First_Page(d, n, pages, registered);
    if (registered && !_Full_Screen(d->kind)) _Select_Member(l, l->selected);

    int result = _Cycle(l, g, d->status_text, g.ok_x - 20);
    // Adding the distance the user moved the sheet makes the next dialog open around the new
    // place: a centre of 960 and dx = 50 give 1010.
    s_centre_x += l->dx;
    s_centre_y += l->dy;
    _End_Run(l, result, hover);
    return result;
}

// Runs without a register, so the descriptor's selected_page is not used and page 0 is shown.
int Run_Kit_Dialog(Kit_Dialog* dialog, Kit_Page* page) { return _Run(dialog, 1, page, 0); }

int Run_Kit_Register_Dialog(Kit_Dialog* dialog, int count, Kit_Page* pages)
{
    return _Run(dialog, count, pages, 1);
}

// Builds its own descriptor from the arguments, then shares the page layout, the cycle and the
// clean-up with _Run. Only the measures, the button codes and the memory of centre and page
// differ.
int Run_Kit_Register_Dialog_Framed(int content_height, int content_width, const char* title,
                                   int count, Kit_Page* pages, void (*status_text)(char buffer[200]),
                                   const char* help_key)
{
    if (count < 1 || !pages) return 0;
    Kit_Level_State* l = _Enter_Level(title);
    if (!l) return 0;
    // One descriptor per level, so a framed dialog opened from another does not overwrite its
    // parent's.
    static Kit_Dialog s_framed_dialogs[KIT_MAX_LEVELS + 1];
    int level = Kit_Level();
    Kit_Dialog* d = &s_framed_dialogs[level];
    Init_Kit_Dialog(d);
    snprintf(d->title, sizeof d->title, "%s", title ? title : "");
    if (help_key) snprintf(d->help_key, sizeof d->help_key, "%s", help_key);
    d->status_text = status_text;
    l->dialog = d;
    l->pages = pages;
    l->count = count;
    l->framed = 1;
    if (!_Alloc_Arrays(l, count)) {
        _Free_Arrays(l);
        Set_Kit_Level(level - 1);
        return 0;
    }
    if (s_framed_centre_x < 0) {
        s_framed_centre_x = NPIXEL_X / 2;
        s_framed_centre_y = NPIXEL_Y / 2;
    }
    int inset, margin, top_extra;
    Kit_Layout g;
    memset(&g, 0, sizeof g);
    // Sheets with one page and with several use different measures; margin less inset is what
    // _Lay_Page gets as the gap around the areas, 7 or 10.
    if (count == 1) {
        inset = 7, g.header = 35, g.footer = 30, g.tab = 0, margin = 14, top_extra = 7;
    } else {
        inset = 10, g.header = 40, g.footer = 35, g.tab = 30, margin = 20, top_extra = 40;
    }
    int W = content_width < NPIXEL_X - margin - 30 ? content_width : NPIXEL_X - margin - 30;
    int H = content_height < NPIXEL_Y - g.header - g.footer - g.tab - 45
                ? content_height : NPIXEL_Y - g.header - g.footer - g.tab - 45;
    // One page of 200 by 150 gives a sheet 200 + 28 = 228 wide and 150 + 7 + 7 + 35 + 30 = 229
    // high.
    int width = W + 4 * inset, height = H + top_extra + inset + g.header + g.footer;
    g.x0 = s_framed_centre_x - width / 2;
    g.y0 = s_framed_centre_y - height / 2;
    g.x1 = g.x0 + width - 1;
    g.y1 = g.y0 + height - 1;
    Check_Prop_Sheet_Frames(&g.x0, &g.y0, &g.x1, &g.y1);
    // Taken from the corrected corners, so a sheet that had to be shifted moves the centre for the
    // next one as well.
    s_framed_centre_x = (g.x0 + g.x1) / 2;
    s_framed_centre_y = (g.y0 + g.y1) / 2;
    int buffer_mode = pxBuff(-1);
    pxBuff(buffer_mode);
    Define_Prop_Sheet(g.x0, g.y0, g.x1, g.y1, 1, 0, d->title, 140, 1);
    l->sheet_x0 = l->origin_x = g.x0;
    l->sheet_y0 = l->origin_y = g.y0;
    l->sheet_x1 = g.x1;
    l->sheet_y1 = g.y1;
    g.left = g.right = inset;
    g.top = g.bottom = 0;
    g.tab_width = (W + 2 * inset - (count - 1)) / count;
    // The buttons below use the literal codes 1 and 2, which must stay equal to these two.
    g.cancel_code = 1;
    g.accept_code = 2;
    if (count > 1) _Lay_Register(l, g, 1);
    for (int i = 0; i < count; i++) _Lay_Page(l, g, i, margin - inset, 1);
    int y = g.y1 - 29;
    g.cx = (g.x0 + g.x1) / 2;
    g.help_x = status_text ? g.x0 + inset + 30 : g.cx;
    int cancel = _Button(g.x0 + inset - 3, y, 1, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen");
    Set_Windows_Break_Button(KIT_EVENT_CLOSE);
    if (d->help_key[0]) {
        int help = Add_Help_to_PS(g.help_x, y, 1, 0, nullptr, d->help_key);
        Set_Comment_to_Button_PS(help, "Hilfe");
    }
    _Button(g.x1 - inset - 20, y, 2, nullptr, SYMBOLIC_OK_RASTER, "bestätigen");
    g.default_button = cancel;
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    Prop_Sheet_Displacement(&l->dx, &l->dy);
    pxBuff(buffer_mode);
    // The remembered page may come from another dialog at this level with more pages, so it is
    // limited to this count.
    int first = s_framed_selected[level];
    if (first >= count) first = count - 1;
    if (first < 0) first = 0;
    l->selected = first;
    _Select_Member(l, first);
    int result = _Cycle(l, g, status_text, g.x1 - inset - 40);
    // Read before _End_Run, while the level's state still belongs to this run.
    s_framed_selected[level] = l->shown;
    // Unregisters unconditionally because _Lay_Page was told to register each area above.
    _End_Run(l, result, 1);
    return result;
}
