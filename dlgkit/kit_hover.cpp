// kit_hover.cpp - tooltips, rollover buttons and the ready-made buttons of the
// dialog kit.
// Owns the area registrations, the tooltip and rollover records of the page
// being built and the hover state. The idle hook draws straight onto the
// screen: it keeps the pixels under what it draws and puts them back when the
// mouse leaves. A shown tooltip or rollover stays until the mouse has left all
// elements of its kind, so moving from one element straight to its neighbour
// does not switch them (no flicker between adjacent buttons).
#include "dlgkit/kit_hover.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dlgkit/kit_elements.h"
#include "lib/toollaunch.h"
#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "platform/qeltwin.h"

// While a page is built, the adding functions fill two fixed tables with boxes in area
// coordinates; the idle function later shifts the mouse into those coordinates and looks for a
// hit. An area has to be registered first, since tooltips, rollover pictures and text buttons are
// ignored while no registration exists, and selecting an area empties both tables. A tooltip
// attaches to the element added just before it. The ready-made import and explorer buttons bypass
// the tables and pass their tooltip text straight to the scroll-view library.
static const int HAND_CURSOR = 18;
static const int BUTTON_HEIGHT = 18;
static const char* const IMPORT_BUTTONS = "SniGrImportButton.bmp";

// One patch of screen under a tooltip or rollover. size is the capacity of the pixel buffer, which
// is kept and reused between showings. shown can be 1 while pixels is null, when there was no
// memory to save what lies underneath.
struct Saved_Screen {
    int shown;
    int x0, y0, x1, y1;
    void* pixels;
    int size;
};

// Used as a stack: registering appends and unregistering drops the newest.
static Kit_Area_Registration s_registrations[KIT_MAX_AREA_REGISTRATIONS];
static int s_registration_count = 0;
static Kit_Tooltip s_tooltips[KIT_MAX_TOOLTIPS];
static int s_tooltip_count = 0;
static Kit_Rollover_Button s_rollovers[KIT_MAX_ROLLOVERS];
static int s_rollover_count = 0;
static int s_hover_active = 0;
static Saved_Screen s_tip_screen;
static Saved_Screen s_roll_screen;
// Index of the rollover now on screen, or -1 when none is.
static int s_roll_record = -1;
// These two flags are static because the import buttons are given their addresses, which must
// outlive the call that builds them. Two buttons of the same kind share one flag.
static int s_ascii_enabled = 0;
static int s_component_enabled = 0;

// ---------------------------------------------------------------------------
// Registrations
// ---------------------------------------------------------------------------

// Select_Kit_Area's hook: the lists belong to the page being built, and the
// area's last registration gives its button, origin and displacement.
static int _Kit_Area_Selected(int area, int* button, int* x, int* y, int** dx, int** dy)
{
    // Emptying the lists does not wipe what is on screen. The next idle call finds no element
    // under the mouse and takes the tooltip or rollover away.
    s_tooltip_count = 0;
    s_rollover_count = 0;
    int found = 0;
    // The loop runs on after a match so that the newest registration of an area overrides older
    // ones. Without a match the outputs stay as they were and the answer is 0. dx and dy are
    // passed on as pointers, so a dialog moved later is followed without a new selection.
    for (int i = 0; i < s_registration_count; i++) {
        const Kit_Area_Registration* r = &s_registrations[i];
        if (r->area != area) continue;
        *button = r->button;
        *x = r->x0;
        *y = r->y0;
        *dx = r->dx;
        *dy = r->dy;
        found = 1;
    }
    return found;
}

static void _Kit_Hover_Function(void);

// The first registration installs and starts the idle function; later ones just add to the table.
// When the table is full the new area is not recorded.
void Register_Kit_Area(int button, int area, int x0, int y0, int x1, int y1, int* dx, int* dy)
{
    Set_Kit_Area_Select_Hook(_Kit_Area_Selected);
    if (s_registration_count >= KIT_MAX_AREA_REGISTRATIONS) return;
    s_registrations[s_registration_count++] = {button, area, x0, y0, x1, y1, dx, dy};
    if (s_registration_count == 1) {
        Define_Call_Allways_Function(_Kit_Hover_Function);
        Activate_Call_Allways_Function(1);
        s_hover_active = 1;
    }
}

// Takes no area and removes the latest registration, so areas must be unregistered in the reverse
// order of their registration. Dropping the last one stops the idle function.
void Unregister_Kit_Area(void)
{
    if (s_registration_count > 0) s_registration_count--;
    if (s_registration_count == 0) {
        Activate_Call_Allways_Function(0);
        s_hover_active = 0;
    }
}

// Pauses and resumes the idle function without touching s_hover_active, so elements built during a
// pause are still recorded. Resuming has no effect while no area is registered.
void Activate_Kit_Hover(int on)
{
    Activate_Call_Allways_Function(on && s_hover_active ? 1 : 0);
}

int Kit_Hover_Active(void)
{
    return s_hover_active;
}

// ---------------------------------------------------------------------------
// The idle hook
// ---------------------------------------------------------------------------

// Screen offset of area coordinates: displacement + origin - scroll.
static void _Area_Offset(int* ox, int* oy)
{
    const Kit_State* kit = Kit_Current_State();
    int sx = 0, sy = 0;
    if (kit->area >= 0) Inquire_SVA_Scroll_Position(kit->area, &sx, &sy);
    *ox = (kit->area_dx ? *kit->area_dx : 0) + kit->area_x - sx;
    *oy = (kit->area_dy ? *kit->area_dy : 0) + kit->area_y - sy;
}

// The border does not count: a box from 10 to 20 is hit from 11 to 19. The corners must come in
// ascending order.
static int _Inside(int x0, int y0, int x1, int y1, int mx, int my)
{
    return x0 < mx && mx < x1 && y0 < my && my < y1;
}

// Has to run before anything is drawn in the rectangle, as it captures what is there at that
// moment. The buffer grows when a larger patch is needed and does not shrink.
static void _Save_Screen(Saved_Screen* saved, int x0, int y0, int x1, int y1)
{
    int size = pxQSvR(x0, y0, x1, y1);
    if (size > saved->size) {
        saved->pixels = realloc(saved->pixels, (size_t)size);
        saved->size = saved->pixels ? size : 0;
    }
    saved->x0 = x0;
    saved->y0 = y0;
    saved->x1 = x1;
    saved->y1 = y1;
    // Set even when there is no buffer, or the idle function would draw the same thing again on
    // every call. Restoring then just clears the mark.
    saved->shown = 1;
    if (saved->pixels) pxSvRc(x0, y0, x1, y1, saved->pixels);
}

static void _Restore_Screen(Saved_Screen* saved)
{
    if (saved->pixels) pxStRc(saved->x0, saved->y0, saved->x1, saved->y1, saved->pixels);
    saved->shown = 0;
}

static void _Draw_Tooltip(const Kit_Tooltip* tip, int ox, int oy)
{
    // The box starts at the middle of the element and extends to the left for alignment 3,
    // otherwise to the right. For an element from 100 to 140 and a width of 60 it covers 60 to 120
    // or 120 to 180.
    int cx = (tip->x0 + tip->x1) / 2 + ox;
    int bx0 = tip->alignment == 3 ? cx - tip->width : cx;
    int bx1 = tip->alignment == 3 ? cx : cx + tip->width;
    // Five pixels separate the box from the element. Above an element whose top is at 50, a
    // one-line box of height 18 begins at 50 - 5 - 18 = 27.
    int top = (tip->below ? tip->y1 + 5 : tip->y0 - 5 - tip->height) + oy;
    int bottom = top + tip->height;
    _Save_Screen(&s_tip_screen, bx0, top, bx1, bottom);
    int colour = 0;
    pxQFgc(&colour);
    int grey = Nearest_Color_Index(64, 64, 64);
    pxFgc(Nearest_Color_Index(255, 255, 255));
    pxRect(bx0, top, bx1, bottom);
    pxFgc(grey);
    pxLine(bx0, top, bx1, top);
    pxLine(bx1, top, bx1, bottom);
    pxLine(bx1, bottom, bx0, bottom);
    pxLine(bx0, bottom, bx0, top);
    // Here Pop_RFont sets the font and Push_RFont, called afterwards, gives it back; the two must
    // stay paired in this order. The value is the same as in Add_Kit_Tooltip, so the text fits the
    // width measured there.
    Pop_RFont(0x1000);
    for (int i = 0; i < tip->line_count; i++) pxText(bx0 + 3, top + 12 + 12 * i, tip->lines[i], -1);
    Push_RFont();
    pxFgc(colour);
}

// The key colour is stored as a colour index, but the picture call wants its red, green and blue
// parts. The box is already in screen coordinates, so no offset is added.
static void _Draw_Picture(const char* picture, int key_colour, const Saved_Screen* box)
{
    int r = 0, g = 0, b = 0;
    pxQCR(key_colour, &r, &g, &b);
    pxDrawPartialTransparentDIB(picture, 0, 0, -1, -1, box->x0, box->y0, box->x1, box->y1, 201,
                                -1, r, g, b);
}

static void _Draw_Rollover(const Kit_Rollover_Button* roll, int ox, int oy)
{
    // Besides keeping the pixels, this stores the screen box that _Draw_Picture reads here and
    // again when the mouse leaves.
    _Save_Screen(&s_roll_screen, roll->x0 + ox, roll->y0 + oy, roll->x1 + ox, roll->y1 + oy);
    if (roll->rollover_picture) _Draw_Picture(roll->rollover_picture, roll->key_colour, &s_roll_screen);
    if (roll->label == nullptr) return;
    int colour = 0;
    pxQFgc(&colour);
    // The bold bit is removed from the font and imitated by writing the text a second time one
    // pixel further right. The label comes after the picture, which would otherwise cover it.
    Pop_RFont(roll->label_style & ~KIT_STYLE_BOLD);
    pxFgc(roll->label_colour);
    pxText(roll->label_x + ox, roll->label_y + oy, roll->label, -1);
    if (roll->label_style & KIT_STYLE_BOLD) pxText(roll->label_x + ox + 1, roll->label_y + oy, roll->label, -1);
    Push_RFont();
    pxFgc(colour);
}

// Runs from the idle loop: one pass for the tooltips, one for the rollovers, with the first hit in
// a list deciding. Something is drawn just on entering or leaving, so a resting mouse costs no
// drawing, and the screen is flushed once at the end if anything changed.
static void _Kit_Hover_Function(void)
{
    int ox = 0, oy = 0;
    _Area_Offset(&ox, &oy);
    int mx = M_XPOS - ox, my = M_YPOS - oy;
    int drawn = 0;

    int over_tip = 0;
    for (int i = 0; i < s_tooltip_count && !over_tip; i++) {
        const Kit_Tooltip* tip = &s_tooltips[i];
        // Records whose button is not in state 1 are passed over, so their elements do not react
        // even when the mouse is inside.
        if (ActivState_of_Button_PS(tip->button) != 1) continue;
        if (!_Inside(tip->x0, tip->y0, tip->x1, tip->y1, mx, my)) continue;
        over_tip = 1;
        if (!s_tip_screen.shown) {
            _Draw_Tooltip(tip, ox, oy);
            drawn = 1;
        }
    }
    if (!over_tip && s_tip_screen.shown) {
        _Restore_Screen(&s_tip_screen);
        drawn = 1;
    }

    int over_button = 0;
    for (int i = 0; i < s_rollover_count && !over_button; i++) {
        const Kit_Rollover_Button* roll = &s_rollovers[i];
        if (ActivState_of_Button_PS(roll->button) != 1) continue;
        if (!_Inside(roll->x0, roll->y0, roll->x1, roll->y1, mx, my)) continue;
        over_button = 1;
        if (!s_roll_screen.shown) {
            s_roll_record = i;
            _Draw_Rollover(roll, ox, oy);
            drawn = 1;
        }
    }
    if (!over_button && s_roll_screen.shown) {
        // The page may have been selected anew since the rollover appeared, which empties the
        // list; an index beyond the count then yields null and the saved pixels are used.
        const Kit_Rollover_Button* roll =
            s_roll_record >= 0 && s_roll_record < s_rollover_count ? &s_rollovers[s_roll_record] : nullptr;
        if (roll && roll->normal_picture) {
            _Draw_Picture(roll->normal_picture, roll->key_colour, &s_roll_screen);
            // Painting the normal picture takes the place of _Restore_Screen, which would have
            // cleared the mark, so it is cleared here.
            s_roll_screen.shown = 0;
        } else {
            _Restore_Screen(&s_roll_screen);
        }
        s_roll_record = -1;
        drawn = 1;
    }
    if (drawn) pxFlsh();
}

// ---------------------------------------------------------------------------
// Tooltips and rollover buttons
// ---------------------------------------------------------------------------

// A '\n' ends a line, a line of 99 characters ends there; after the fifth
// line the rest is dropped.
static void _Split_Tooltip(Kit_Tooltip* tip, const char* text)
{
    // Zeroing the lines first gives each its terminator, because the loop below stores characters
    // alone and leaves the last place of a line untouched.
    memset(tip->lines, 0, sizeof tip->lines);
    int line = 0, length = 0;
    for (const char* c = text ? text : ""; *c; c++) {
        // Tested before storing, so a line that is full moves on when one more character arrives.
        // A newline at that very point causes one break and not two, as it is consumed; an
        // ordinary character goes on to open the new line.
        if (*c == '\n' || length == KIT_TOOLTIP_LINE_SIZE - 1) {
            if (line == KIT_TOOLTIP_LINES - 1) break;
            line++;
            length = 0;
            if (*c == '\n') continue;
        }
        tip->lines[line][length++] = *c;
    }
    // At least 1, even for null or empty text. "ab\ncd" gives 2, and a newline at the very end
    // adds an empty line.
    tip->line_count = line + 1;
}

// Must follow the element it explains, since box and enabled state come from the last element set.
// A disabled element gets no tooltip, and once the table is full further ones are dropped.
void Add_Kit_Tooltip(const char* text, int below, int alignment)
{
    if (!s_hover_active || Kit_Last_Element_Enabled() == 0) return;
    if (s_tooltip_count >= KIT_MAX_TOOLTIPS) return;
    Kit_Tooltip* tip = &s_tooltips[s_tooltip_count];
    _Split_Tooltip(tip, text);
    int widest = 0;
    // Measured in the font used for drawing, or the text might not fit its box.
    Pop_RFont(0x1000);
    for (int i = 0; i < tip->line_count; i++) {
        int m = _Escaped_Text_Width(tip->lines[i]);
        int w = m > 0 ? m + 3 : 0;
        if (w > widest) widest = w;
    }
    Push_RFont();
    // Three pixels of margin on either side, on top of the three added to the measured text. One
    // line measuring 50 gives a box 59 wide and 18 high.
    tip->width = widest + 6;
    tip->height = tip->line_count * 12 + 6;
    tip->button = Kit_Current_State()->area_button;
    Kit_Last_Element_Box(&tip->x0, &tip->y0, &tip->x1, &tip->y1);
    tip->below = below;
    tip->alignment = alignment;
    // Counted last, when the record is complete.
    s_tooltip_count++;
}

// Finds the top left corner from an anchor point. vertical 2 puts y at the bottom edge and 4 in
// the middle, horizontal 1 puts x at the right edge and 4 in the middle; other values mean top or
// left. Half sizes are cut to whole pixels, so a height of 21 moves y up by 10.
void _Kit_Anchor_Box(double x, double y, double width, double height, int vertical,
                    int horizontal, double* x0, double* y0)
{
    *y0 = vertical == 2 ? y - height : vertical == 4 ? y - (int)(height / 2) : y;
    *x0 = horizontal == 1 ? x - width : horizontal == 4 ? x - (int)(width / 2) : x;
}

static void _Hot_Area(int area, int x0, int y0, int x1, int y1, int code, int* target)
{
    Add_Hot_Area_to_SVA(area, x0, y0, x1, y1, code, target);
    // Names the area and not the hot area, so it must directly follow the call that adds one.
    Set_SVA_Hot_Area_Cursor(area, HAND_CURSOR);
}

// Takes height before width, whereas _Kit_Anchor_Box takes width first. A disabled picture gets no
// hot area, so it cannot be clicked, but it can still have a rollover of its own. The record keeps
// the picture names as pointers, so these must stay valid as long as the page does.
int Add_Kit_Rollover_Picture(int area, double x, double y, double height, double width,
                             int vertical, int horizontal, const char* picture,
                             const char* disabled_picture, const char* rollover_picture,
                             const char* disabled_rollover_picture, int key_colour, int code,
                             int* target, int enabled)
{
    if (!s_hover_active) return 0;
    double fx0 = 0, fy0 = 0;
    _Kit_Anchor_Box(x, y, width, height, vertical, horizontal, &fx0, &fy0);
    // The far edges are cut after adding the unrounded origin, so the pixel width may differ from
    // width: an origin of 10.6 and a width of 20.6 run from 10 to 31, and 21 is returned.
    int x0 = (int)fx0, y0 = (int)fy0, x1 = (int)(fx0 + width), y1 = (int)(fy0 + height);
    Set_Kit_Last_Element(x0, y0, x1, y1, enabled);
    Kit_Rollover_Button roll = {};
    roll.button = Kit_Current_State()->area_button;
    roll.x0 = x0;
    roll.y0 = y0;
    roll.x1 = x1;
    roll.y1 = y1;
    roll.key_colour = key_colour;
    roll.label_colour = BLACK_CI;
    if (enabled) {
        if (picture) Add_Bitmap_to_SVA(area, picture, x0, y0, x1, y1, key_colour);
        _Hot_Area(area, x0, y0, x1, y1, code, target);
        roll.normal_picture = picture;
        roll.rollover_picture = rollover_picture;
    } else {
        if (disabled_picture) Add_Bitmap_to_SVA(area, disabled_picture, x0, y0, x1, y1, key_colour);
        roll.normal_picture = disabled_picture;
        roll.rollover_picture = disabled_rollover_picture;
    }
    // Without a rollover picture or a free place there is no hover effect, while the picture and
    // its hot area stay in use.
    if (roll.rollover_picture && s_rollover_count < KIT_MAX_ROLLOVERS) s_rollovers[s_rollover_count++] = roll;
    return x1 - x0;
}

// The frame, label and record of a text button; the record is stored when
// keep says so (and the list has room). Answers the stored record or null.
static Kit_Rollover_Button* _Text_Button(int area, double x, double y, double width,
                                         int vertical, int horizontal, int label_colour,
                                         int frame_colour, const char* label, int code,
                                         int* target, int enabled, const char* background,
                                         const char* normal, const char* rollover)
{
    // The right edge belongs to the button, hence the one added: x = 200 and width 80 give 121 to
    // 200.
    double fx0 = horizontal == 1 ? x + 1 - width : horizontal == 4 ? x - (int)((width - 1) / 2) : x;
    double fy0 = vertical == 2 ? y - BUTTON_HEIGHT : vertical == 4 ? y - BUTTON_HEIGHT / 2 : y;
    int x0 = (int)fx0, y0 = (int)fy0, w = (int)width;
    int xe = x0 + w - 1, ye = y0 + BUTTON_HEIGHT;
    Set_Kit_Last_Element(x0, y0, xe, ye, enabled);
    if (!enabled) {
        frame_colour = Nearest_RGB_Color(196, 196, 196);
        label_colour = Kit_Disabled_Colour();
    }
    // Added ahead of the frame and the label so that both lie on top of it.
    if (background) Add_Bitmap_to_SVA(area, background, x0, y0, xe, ye, Nearest_RGB_Color(255, 0, 255));
    if (enabled) _Hot_Area(area, x0, y0, xe, ye, code, target);
    Add_Line_to_SVA(area, x0, y0, xe, y0, frame_colour);
    Add_Line_to_SVA(area, xe, y0, xe, ye, frame_colour);
    Add_Line_to_SVA(area, xe, ye, x0, ye, frame_colour);
    Add_Line_to_SVA(area, x0, ye, x0, y0, frame_colour);
    Kit_Rollover_Button roll = {};
    roll.button = Kit_Current_State()->area_button;
    roll.x0 = x0;
    roll.y0 = y0;
    // The sensitive box ends one pixel short of the right frame line at xe.
    roll.x1 = x0 + w - 2;
    roll.y1 = ye;
    roll.normal_picture = normal;
    roll.rollover_picture = rollover;
    roll.key_colour = Nearest_RGB_Color(255, 0, 255);
    roll.label_style = enabled ? KIT_STYLE_BOLD : 0;
    if (label) {
        int m = Text_Pixel_Width_In_Font(label, 0);
        roll.label = label;
        // Centres the label over the inner width. For width 81 and a measured 40, (80 - 43) / 2 is
        // cut to 18. A label that measures nothing starts in the middle.
        roll.label_x = x0 + (int)(((m < 1) ? width - 1 : width - 1 - (m + 3)) / 2);
        roll.label_y = y0 + 14;
        roll.label_colour = label_colour;
        Add_Text_to_SVA(area, roll.label_x, roll.label_y, label, 0, label_colour, 0);
    }
    if ((label || normal) && s_rollover_count < KIT_MAX_ROLLOVERS) {
        s_rollovers[s_rollover_count] = roll;
        // Points into the static table, so the caller may adjust the record but must not keep the
        // pointer past the next area selection, after which the place is used again.
        return &s_rollovers[s_rollover_count++];
    }
    return nullptr;
}

// Has no pictures, so hovering writes the label in bold over the saved pixels and leaving puts
// those pixels back.
Kit_Rollover_Button* Add_Kit_Framed_Text_Button(int area, double x, double y, double width,
                                                int vertical, int horizontal, int label_colour,
                                                int frame_colour, const char* label, int code,
                                                int* target, int enabled)
{
    if (!s_hover_active) return nullptr;
    return _Text_Button(area, x, y, width, vertical, horizontal, label_colour, frame_colour,
                        label, code, target, enabled, nullptr, nullptr, nullptr);
}

Kit_Rollover_Button* Add_Kit_Text_Button(int area, double x, double y, double width, int vertical,
                                         int horizontal, const char* label, int code,
                                         int* target, int enabled)
{
    if (!s_hover_active) return nullptr;
    if (enabled)
        return _Text_Button(area, x, y, width, vertical, horizontal, BLACK_CI,
                            Nearest_RGB_Color(144, 144, 144), label, code, target, 1,
                            "TextButtonBg.bmp", "TextButtonBg.bmp", "TextButtonBg_ro.bmp");
    // The black label and the frame colour 0 are not seen: _Text_Button replaces both for a
    // disabled button.
    return _Text_Button(area, x, y, width, vertical, horizontal, BLACK_CI, 0, label, code, target,
                        0, "TextButtonBgInaktive.bmp", "TextButtonBgInaktive.bmp",
                        "TextButtonBgInaktive_ro.bmp");
}

// ---------------------------------------------------------------------------
// Ready-made buttons
// ---------------------------------------------------------------------------

static int _Label_Colour(int enabled)
{
    return enabled ? Kit_Text_Colour() : Kit_Disabled_Colour();
}

// A label in the current style; answers its width W.
static int _Button_Label(int x, int y, const char* text, int enabled)
{
    int area = Kit_Area();
    // Answers 0 without an area, so callers can add up positions without a test of their own.
    if (area < 0) return 0;
    Add_Text_to_SVA(area, x, y, text, Kit_Text_Style(), _Label_Colour(enabled), 0);
    return Kit_Label_Width(text, Kit_Text_Style());
}

int Add_Delete_All_Button(int x, int y, const char* tooltip, int code, int* target, int* enabled)
{
    int area = Kit_Area();
    if (area < 0) return -1;
    Add_Bitmap_Button_to_SVA(area, x, y, 51, 36, IMPORT_BUTTONS, 36, Nearest_RGB_Color(198, 222, 228),
                             HAND_CURSOR, tooltip, code, target, enabled);
    return _Button_Label(x + 51, y + 12, ".... alle Lastkollektive löschen", *enabled);
}

int Add_ASCII_Import_Button(int x, int y, const char* text, int code, int* target, int* enabled)
{
    char label[300];
    snprintf(label, sizeof label, "%s Datei ...", text ? text : "Lastkollektive importieren aus");
    int W = _Button_Label(x, y, label, *enabled);
    // A snapshot of the caller's flag: changing that flag later reaches the button only when it is
    // built again.
    s_ascii_enabled = *enabled;
    int area = Kit_Area();
    if (area >= 0)
        Add_Bitmap_Button_to_SVA(area, x + W + 3, y - 16, 51, 36, IMPORT_BUTTONS, 76,
                                 Nearest_RGB_Color(255, 255, 255), HAND_CURSOR,
                                 "Werte aus ASCII-Datei\nimportieren", code, target, &s_ascii_enabled);
    // A gap of 3 and the picture's 51 pixels follow the label.
    return W + 54;
}

int Add_Component_Import_Button(int x, int y, const char* text, int code, int* target,
                                int* enabled)
{
    // The button also needs the selection tool, while the texts beside it follow the caller's flag
    // alone. Without the tool they can therefore look enabled next to a button that is off.
    s_component_enabled = Force_Selection_Tool_Available() ? *enabled : 0;
    int W = _Button_Label(x, y, text ? text : "Lagergrößen importieren aus ", *enabled);
    int area = Kit_Area();
    if (area >= 0 && *enabled)
        Add_Bitmap_to_SVA(area, "SniKX.bmp", x + W, y - 12, x + W + 55, y + 2, WHITE_CI);
    else
        _Button_Label(x + W, y, "KX-", *enabled);
    int x2 = x + W + 21 + _Button_Label(x + W + 21, y, "Programmen ...", *enabled);
    if (area >= 0)
        Add_Bitmap_Button_to_SVA(area, x2 + 3, y - 23, 51, 33, IMPORT_BUTTONS, 0,
                                 Nearest_RGB_Color(255, 255, 255), HAND_CURSOR,
                                 "Werte aus QUB-Bauteil\nimportieren", code, target,
                                 &s_component_enabled);
    return x2 + 54 - x;
}

int Add_Explorer_Button(int x, int y, int code, int* target, int* enabled)
{
    int area = Kit_Area();
    if (area < 0) return 0;
    Add_Bitmap_Button_to_SVA(area, x, y, 38, 38, "deskbuts.bmp", 250, Nearest_RGB_Color(255, 251, 240),
                             HAND_CURSOR, "Aufruf Eplorer um Datei zu finden", code, target, enabled);
    return 38;
}

// ---------------------------------------------------------------------------
// Inspection
// ---------------------------------------------------------------------------

int Kit_Tooltip_Count(void) { return s_tooltip_count; }

// The record stays valid until the next area selection empties the list; an index out of range
// gives null.
const Kit_Tooltip* Kit_Tooltip_Record(int i)
{
    return i >= 0 && i < s_tooltip_count ? &s_tooltips[i] : nullptr;
}

int Kit_Rollover_Count(void) { return s_rollover_count; }

const Kit_Rollover_Button* Kit_Rollover_Record(int i)
{
    return i >= 0 && i < s_rollover_count ? &s_rollovers[i] : nullptr;
}

int Kit_Tooltip_Shown(void) { return s_tip_screen.shown; }

// record may be null; while no rollover is shown it receives -1.
int Kit_Rollover_Shown(int* record)
{
    if (record) *record = s_roll_record;
    return s_roll_screen.shown;
}
