// sva_paint.cpp - drawing of a scrollable view area.
// Screen point of a content point: X = left + x - sx, Y = top + y - sy. The
// view is filled with the area's background, then every item is drawn in
// list order into the clip rectangle of the view, buffered so that the
// repaint shows at once; the caller's colour, clip and buffer mode come back.
#include "lib/sva_paint.h"

#include "lib/draw_helpers.h"
#include "lib/sva_edtext.h"
#include "platform/qeltwin.h"

#include <cstdio>
#include <cstring>

// Paints a view's display list into a screen rectangle. SVA_Draw_Callback checks the record and
// calls Draw_SVA_Items, which saves the caller's drawing state, fills the view and hands the items
// one by one to _Draw_Item. That turns content coordinates into screen coordinates and picks the
// drawing code by item type. The helpers read the shared colour indexes s_grey, s_black and
// s_white, so _Prepare_Colours has to run before them. Helpers that set a font bracket their work
// with Pop_RFont and Push_RFont, so an early return belongs before the first of the two.
static const unsigned int DOTTED_PATTERN = 0xAAAAAAAAu;

// One-bit glyphs, two bytes a row, rows from the top, most significant bit leftmost.
static const unsigned char GLYPH_CHECK_ON[26] = {
    0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB, 0x98,
    0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
static const unsigned char GLYPH_CHECK_OFF[26] = {
    0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
    0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
static const unsigned char GLYPH_RADIO_ON[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
    0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
static const unsigned char GLYPH_RADIO_OFF[24] = {
    0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
    0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
static const unsigned char GLYPH_CHOICE_ARROW[26] = {
    0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F, 0xC8,
    0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};

static bool s_colours_ready = false;
static int s_grey, s_black, s_white;
// The text editor's frame keeps its own pair of indexes, refreshed in _Draw_Text_Editor and
// independent of _Prepare_Colours.
static bool s_editor_colours_ready = false;
static int s_editor_grey, s_editor_black;

// What one drawing pass knows: the view on the screen and the scroll position.
struct Paint_View {
    int sx, sy, left, top, right, bottom;
    Scrollable_View_Area* record;
};

static void _Prepare_Colours(void)
{
    // The kept indexes are used again only while grey and white still hold their RGB values; if
    // either fails, all three are looked up anew. Black has no test of its own. The flag comes
    // first so that unset indexes are not queried.
    if (s_colours_ready && QUBColor_Holds(s_grey, 190, 190, 190) && QUBColor_Holds(s_white, 255, 255, 255))
        return;
    s_grey = Nearest_Color_Index(190, 190, 190);
    s_black = Nearest_Color_Index(0, 0, 0);
    s_white = Nearest_Color_Index(255, 255, 255);
    s_colours_ready = true;
}

void SVA_Paint_Colours(int* grey, int* black, int* white)
{
    _Prepare_Colours();
    if (grey) *grey = s_grey;
    if (black) *black = s_black;
    if (white) *white = s_white;
}

// The sides run round the rectangle, each starting at the corner where the last one ended. The
// line style is left solid, but the current colour is untouched, so callers set it beforehand.
void Draw_SVA_Dotted_Frame(int x0, int y0, int x1, int y1)
{
    pxSULn(DOTTED_PATTERN);
    pxLine(x0, y0, x1, y0);
    pxSULn(DOTTED_PATTERN);
    pxLine(x1, y0, x1, y1);
    pxSULn(DOTTED_PATTERN);
    pxLine(x1, y1, x0, y1);
    pxSULn(DOTTED_PATTERN);
    pxLine(x0, y1, x0, y0);
    pxSLn(0);
}

// Rounds up to an even number: 31 gives 32, 32 stays.
static int _Even(int w) { return w + (w & 1); }
// Rounds up to an odd number: 20 gives 21, 21 stays.
static int _Odd(int h) { return h | 1; }

// An item without an enabled pointer counts as enabled.
static bool _Enabled(const SVA_Item* item) { return !item->enabled || *item->enabled; }

// Text at (x, y) in the current colour and font; bold repeats it one pixel right.
static void _Text(int x, int y, const char* text, int style)
{
    if (!text) return;
    pxText(x, y, text, -1);
    if (style == SVA_STYLE_BOLD) pxText(x + 1, y, text, -1);
}

// A rectangle wholly below, right of, left of or above the view is not drawn.
static bool _Outside(const Paint_View& v, int x0, int y0, int x1, int y1)
{
    // Corners may come in either order, since a line can run leftwards or upwards, so they are
    // sorted first. A rectangle that just touches an edge of the view still counts as visible.
    int xa = x0 < x1 ? x0 : x1, xb = x0 < x1 ? x1 : x0;
    int ya = y0 < y1 ? y0 : y1, yb = y0 < y1 ? y1 : y0;
    return ya > v.bottom || xa > v.right || xb < v.left || yb < v.top;
}

// The shadow of styles 2 and 3: a blend of background and text colour taken
// channel by channel and truncated, 0.65 / 0.35 for the shadow and 0.9 / 0.1
// for the light shadow (the light weight is 1 - 0.9 in doubles).
static int _Shadow_Colour(int background, int colour, int style)
{
    int br = 0, bg = 0, bb = 0, tr = 0, tg = 0, tb = 0;
    pxQCR(background, &br, &bg, &bb);
    pxQCR(colour, &tr, &tg, &tb);
    // Black text on white gives 0.65 * 255 = 165.75, so 165 per channel for the shadow, and 229.5,
    // so 229, for the light one.
    double wb = style == SVA_STYLE_SHADOW ? 0.65 : 0.9;
    double wt = style == SVA_STYLE_SHADOW ? 0.35 : 0.09999999999999998;
    return Nearest_RGB_Color((int)(wb * br + wt * tr), (int)(wb * bg + wt * tg),
                             (int)(wb * bb + wt * tb));
}

static void _Draw_Text(const Paint_View& v, const SVA_Item* item, int X, int Y)
{
    // Text reaches upwards from Y, so a line starting up to 12 pixels below the view may still
    // show its upper part. With bottom 300, Y = 312 is drawn and 313 is skipped. The left side has
    // no test; the clip rectangle cuts there.
    if (Y < v.top || Y > v.bottom + 12 || X > v.right) return;
    Pop_RFont(item->font);
    int style = item->x1;
    // The shadow goes first, one pixel to the right, so that the text itself covers it. Its blend
    // uses the area's background colour, not whatever earlier items painted at that place.
    if (style == SVA_STYLE_SHADOW || style == SVA_STYLE_LIGHT_SHADOW) {
        pxFgc(_Shadow_Colour(v.record->background_colour, item->colour, style));
        _Text(X + 1, Y, item->text, SVA_STYLE_PLAIN);
    }
    pxFgc(item->colour);
    _Text(X, Y, item->text, style);
    Push_RFont();
}

static void _Draw_Rotated_Text(const SVA_Item* item, int X, int Y)
{
    if (!item->text) return;
    Pop_RFont(item->font);
    pxFgc(item->colour);
    // For this type x1 holds the style and y1 the rotation code, not a second corner.
    int n = (int)strlen(item->text), code = item->y1;
    pxBTxt(X, Y, X, Y, item->text, n, code);
    if (item->x1 == SVA_STYLE_BOLD) {
        // The second copy for bold moves one pixel along the turned text: left for 180, down for
        // 270, up for 90, otherwise right as in _Text.
        int bx = X, by = Y;
        if (code == SVA_ROTATE_180) bx = X - 1;
        else if (code == SVA_ROTATE_270) by = Y + 1;
        else if (code == SVA_ROTATE_90) by = Y - 1;
        else bx = X + 1;
        pxBTxt(bx, by, bx, by, item->text, n, code);
    }
    Push_RFont();
}

static void _Draw_Toggle(const SVA_Item* item, int X, int Y)
{
    int colour = _Enabled(item) ? item->colour : s_grey;
    Pop_RFont(item->font);
    pxFgc(colour);
    _Text(X, Y, item->text, item->x1);
    // A check box is on for any nonzero value, a radio button only when the value equals its aux.
    // Radio buttons sharing one value with different aux therefore exclude each other. Without a
    // value pointer the item shows as off.
    bool on = item->value && (item->type == SVA_CHECK_BOX ? *item->value != 0
                                                          : *item->value == item->aux);
    // The image is chosen per state, so an item with only one of the two images falls back to the
    // built-in glyph in the other state.
    const TreeView_Image* image = on ? item->image_on : item->image_off;
    if (image) {
        Draw_TreeViewImage(image, X - 13, Y - 3, colour);
    } else {
        pxFgc(colour);
        // The rectangles match the glyph tables: 13 by 13 pixels for the check box (26 bytes at
        // two a row), 12 by 12 for the radio button (24 bytes).
        if (item->type == SVA_CHECK_BOX)
            pxMask(X - 20, Y - 10, X - 8, Y + 2, on ? GLYPH_CHECK_ON : GLYPH_CHECK_OFF, 2);
        else
            pxMask(X - 20, Y - 10, X - 9, Y + 1, on ? GLYPH_RADIO_ON : GLYPH_RADIO_OFF, 2);
    }
    Push_RFont();
}

static void _Draw_Select_Text(const SVA_Item* item, int X, int Y)
{
    Pop_RFont(item->font);
    // The item is marked while the target holds its click value; extra is the marking colour. The
    // width is measured after the font is set, and the rectangle is painted before the text so as
    // not to cover it.
    if (item->target && *item->target == item->click_value) {
        int w = Text_Pixel_Width(item->text);
        pxFgc(item->extra);
        pxRect(X - 2, Y - 10, X + w + 4, Y + 2);
    }
    pxFgc(item->colour);
    _Text(X, Y, item->text, item->x1);
    Push_RFont();
}

// The text a number or text field shows, cut to its width in characters.
static void _Field_Text(const SVA_Item* item, char shown[SVA_WORK_BUFFER])
{
    shown[0] = '\0';
    int cut = 0;
    if (item->type == SVA_FLOAT_FIELD) {
        // In a number field, text is the printf format for the number; if either is null, the
        // field stays empty.
        if (item->number && item->text) snprintf(shown, SVA_WORK_BUFFER, item->text, *item->number);
        cut = item->aux;
    } else {
        if (item->text) snprintf(shown, SVA_WORK_BUFFER, "%s", item->text);
        cut = item->y1;
    }
    // A width of 5 turns "3.14159" into "3.141". Zero empties the field; a negative width, or one
    // not below the buffer size, cuts nothing.
    if (cut >= 0 && cut < SVA_WORK_BUFFER) shown[cut] = '\0';
}

static void _Draw_Field(const SVA_Item* item, int X, int Y)
{
    char shown[SVA_WORK_BUFFER];
    _Field_Text(item, shown);
    bool enabled = _Enabled(item);
    Pop_RFont(item->font);
    // With an even w the frame spans w + 14 pixels across and 18 down, both even, so the
    // alternating dots fall alike at both ends of a side.
    int w = _Even(Text_Pixel_Width(shown));
    if (enabled) {
        pxFgc(s_white);
        pxRect(X - 6, Y - 13, X + w + 6, Y + 5);
    }
    const char* text = shown;
    // A disabled field may show text2 in another font instead, but the frame keeps the width
    // measured from the normal text.
    if (!enabled && item->text2) {
        Set_RFont(SVA_FONT_FIELD_BIT);
        text = item->text2;
    }
    pxFgc(item->colour);
    _Text(X, Y, text, item->x1);
    pxFgc(enabled ? s_black : s_grey);
    Draw_SVA_Dotted_Frame(X - 7, Y - 13, X + w + 7, Y + 5);
    Push_RFont();
}

static void _Draw_Choice_List(const Paint_View& v, const SVA_Item* item, int X, int Y)
{
    bool enabled = _Enabled(item);
    // The width comes from the item, not from the selected text, so the field keeps its size when
    // the selection changes.
    int w = _Even(item->aux);
    Pop_RFont(item->font);
    if (enabled) {
        pxFgc(s_white);
        pxRect(X - 6, Y - 13, X + w + 24, Y + 5);
    }
    int selected = item->value ? *item->value : 0;
    // A missing value pointer selects entry 0; an index outside the list leaves the field empty,
    // with frame and arrow still drawn.
    if (item->entries && selected >= 0 && selected < item->extra) {
        const SVA_Choice_Entry& entry = item->entries[selected];
        char shown[SVA_WORK_BUFFER];
        snprintf(shown, sizeof shown, "%s", entry.text ? entry.text : "");
        int cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
        pxQVwp(&cx1, &cy1, &cx2, &cy2);
        // A long entry must not run into the arrow, so the clip is narrowed to X + w + 6 for the
        // text. This is done only if that lies left of the view's edge; otherwise it would widen
        // the clip beyond the view.
        bool clip = X + w + 6 < v.right;
        if (clip) pxView(cx1, cy1, X + w + 6, cy2);
        pxFgc(entry.colour);
        _Text(X, Y, shown, item->x1);
        if (clip) pxView(cx1, cy1, cx2, cy2);
    }
    int frame = enabled ? s_black : s_grey;
    pxFgc(frame);
    Draw_SVA_Dotted_Frame(X - 7, Y - 13, X + w + 25, Y + 5);
    pxFgc(frame);
    pxMask(X + w + 10, Y - 10, X + w + 22, Y + 2, GLYPH_CHOICE_ARROW, 2);
    Push_RFont();
}

static void _Draw_Bitmap_Choice(const Paint_View& v, const SVA_Item* item, int X, int Y)
{
    int tw = item->x1, th = item->y1;
    // A tile of 31 by 20 gives n = 32 + 20 = 52 and m = 21 + 5 = 26: the tile starts 3 pixels in,
    // and the 13-pixel arrow ends 3 pixels before the right frame line.
    int n = _Even(tw) + 20, m = _Odd(th) + 5;
    if (_Outside(v, X, Y, X + n, Y + m)) return;
    bool enabled = _Enabled(item);
    if (enabled) {
        pxFgc(s_white);
        pxRect(X, Y, X + n, Y + m);
    }
    int frame = enabled ? s_black : s_grey;
    pxFgc(frame);
    Draw_SVA_Dotted_Frame(X, Y, X + n, Y + m);
    pxFgc(frame);
    pxMask(X + n - 15, Y + 3, X + n - 3, Y + 15, GLYPH_CHOICE_ARROW, 2);
    int k = item->value ? *item->value : 0;
    // The tiles stand one below the other in the bitmap, with the disabled versions in a second
    // column. For k = 2, a disabled 31 by 20 tile is taken from x 31 to 61 and y 40 to 59.
    int sx0 = enabled ? 0 : tw;
    if (item->text)
        pxDrawPartialTransparentDIB(item->text, sx0, k * th, sx0 + tw - 1, (k + 1) * th - 1, X + 3,
                                    Y + 3, X + tw + 2, Y + th + 2, 201, -1, 255, 255, 255);
}

static void _Draw_Bitmap_Button(const SVA_Item* item, int X0, int Y0, int X1, int Y1)
{
    if (!item->text) return;
    int w = item->x1 - item->x0, h = item->y1 - item->y0, row = item->aux;
    // Here the enabled picture is the second column and the disabled one the first, the reverse of
    // the bitmap choice. With w = 32 an enabled button is read from x 32 to 63, starting at pixel
    // row aux.
    int k = _Enabled(item) ? 1 : 0;
    int r = 0, g = 0, b = 0;
    pxQCR(item->extra, &r, &g, &b);
    pxDrawPartialTransparentDIB(item->text, k * w, row, (k + 1) * w - 1, row + h - 1, X0, Y0,
                                X1 - 1, Y1 - 1, 201, -1, r, g, b);
}

static void _Draw_Text_Editor(SVA_Item* item, int X0, int Y0, int X1, int Y1)
{
    // aux decides whether the editor gets a frame; the text is drawn either way if there is an
    // editor.
    if (item->aux) {
        if (!s_editor_colours_ready || !QUBColor_Holds(s_editor_grey, 190, 190, 190)) {
            s_editor_grey = Nearest_Color_Index(190, 190, 190);
            s_editor_black = Nearest_Color_Index(0, 0, 0);
            s_editor_colours_ready = true;
        }
        pxFgc(_Enabled(item) ? s_editor_black : s_editor_grey);
        Draw_SVA_Dotted_Frame(X0, Y0, X1, Y1);
    }
    if (item->editor)
        Draw_SVA_Editor_Text(item->editor, X0, Y0, X1, Y1, item->colour, item->extra);
}

static void _Draw_Item(const Paint_View& v, SVA_Item* item)
{
    // With left 100, scroll 20 and x0 30, X is 110. X1 and Y1 are worked out for every type but
    // mean a corner only where x1 and y1 are coordinates; text items, for one, keep their style in
    // x1.
    int X = v.left + item->x0 - v.sx, Y = v.top + item->y0 - v.sy;
    int X1 = v.left + item->x1 - v.sx, Y1 = v.top + item->y1 - v.sy;
    switch (item->type) {
    case SVA_TEXT: _Draw_Text(v, item, X, Y); break;
    case SVA_LINE:
        if (_Outside(v, X, Y, X1, Y1)) break;
        pxFgc(item->colour);
        pxLine(X, Y, X1, Y1);
        break;
    case SVA_BITMAP: {
        if (!item->text) break;
        int r = 0, g = 0, b = 0;
        pxQCR(item->colour, &r, &g, &b);
        // A nonzero aux pins the bitmap to the view: the scroll position is not subtracted, so it
        // stays put while the other items move.
        if (item->aux)
            pxDrawTransparentDIB(item->text, v.left + item->x0, v.top + item->y0,
                                 v.left + item->x1, v.top + item->y1, 201, -1, r, g, b);
        else
            pxDrawTransparentDIB(item->text, X, Y, X1, Y1, 201, -1, r, g, b);
        break;
    }
    case SVA_DRAW_FUNCTION:
        // The function is called even when its rectangle lies outside the view; it gets screen
        // coordinates.
        if (item->draw_function) item->draw_function(X, Y, X1, Y1, item->user_data);
        break;
    case SVA_MASK_IMAGE:
        if (!item->mask || _Outside(v, X, Y, X1, Y1)) break;
        pxFgc(item->colour);
        pxMask(X, Y, X1, Y1, item->mask->bits, item->mask->bytes_per_row);
        break;
    case SVA_ROTATED_TEXT: _Draw_Rotated_Text(item, X, Y); break;
    case SVA_CHECK_BOX:
    case SVA_RADIO_BUTTON: _Draw_Toggle(item, X, Y); break;
    case SVA_SELECT_TEXT: _Draw_Select_Text(item, X, Y); break;
    case SVA_FLOAT_FIELD:
    case SVA_STRING_FIELD: _Draw_Field(item, X, Y); break;
    case SVA_BOX:
        if (_Outside(v, X, Y, X1, Y1)) break;
        pxFgc(item->colour);
        pxRect(X, Y, X1, Y1);
        break;
    case SVA_TREE_IMAGE:
        if (_Outside(v, X, Y, X1, Y1)) break;
        Draw_TreeViewImage(item->tree_image, v.left + (item->x0 + item->x1) / 2 - v.sx,
                           v.top + (item->y0 + item->y1) / 2 - v.sy, item->colour);
        break;
    case SVA_CHOICE_LIST: _Draw_Choice_List(v, item, X, Y); break;
    case SVA_BITMAP_CHOICE: _Draw_Bitmap_Choice(v, item, X, Y); break;
    case SVA_BITMAP_BUTTON: _Draw_Bitmap_Button(item, X, Y, X1, Y1); break;
    case SVA_TEXT_EDITOR: _Draw_Text_Editor(item, X, Y, X1, Y1); break;
    default: break;   // hot areas and group marks draw nothing
    }
}

void Draw_SVA_Items(int sx, int sy, int left, int top, int right, int bottom,
                    Scrollable_View_Area* record)
{
    if (!record) return;
    _Prepare_Colours();
    int colour = 0, cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    pxQFgc(&colour);
    pxQVwp(&cx1, &cy1, &cx2, &cy2);
    // The frame lies 2 pixels outside the view, so it has to be drawn before the clip is narrowed
    // to the view.
    if (record->frame_flag) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
    pxView(left, top, right, bottom);
    int mode = pxBuff(-1);
    pxFgc(record->background_colour);
    pxRect(left, top, right, bottom);
    // The values are assigned by position, so their order must follow the member order of
    // Paint_View.
    Paint_View view = {sx, sy, left, top, right, bottom, record};
    // The next pointer is read after the item is drawn, so a draw function must not free its own
    // item.
    for (SVA_Item* item = record->first_item; item; item = item->next) _Draw_Item(view, item);
    pxBuff(mode);
    pxFgc(colour);
    pxView(cx1, cy1, cx2, cy2);
}

void SVA_Draw_Callback(int sx, int sy, int left, int top, int right, int bottom, void* record)
{
    Scrollable_View_Area* area = (Scrollable_View_Area*)record;
    // In any state other than 1 the screen is left untouched, background included.
    if (area && area->state == 1) Draw_SVA_Items(sx, sy, left, top, right, bottom, area);
}
