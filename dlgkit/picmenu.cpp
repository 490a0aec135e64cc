// picmenu.cpp - picture-tile menus of the dialog kit.
#include "dlgkit/picmenu.h"

#include <cstdio>
#include <cstring>

#include "dlgkit/gfxtools.h"
#include "platform/qeltwin.h"

// Shows a modal picture menu as a temporary property sheet and answers the code its edit loop
// returns, such as the number of the chosen tile. Row and column menus share _Run_Menu; the kind
// selects the layout and also indexes the remembered pointer offsets, so the first two constants
// must stay 0 and 1. The sheet is measured, defined, filled, edited and undefined within one call,
// while its corners and the pointer offset outlast it.
enum { ROW_MENU, COLUMN_MENU, TILE_GAP = 5, EDGE = 8 };

// Where the pointer was within each menu's sheet when it closed (0, 0: not yet).
static int s_offset_x[2], s_offset_y[2];
static int s_last[4];
// Shared by the tiles of a menu and set anew for each menu, since the buttons are given its
// address and the tile size varies.
static QUB_Raster s_tile_raster;

// Measures in the font selected at the moment, so the caller selects it first; null or empty text
// gives 0.
static int _Text_Width(const char* text, int* height)
{
    int x = 0, y = 0, extent[4] = {0, 0, 0, 0}, h = 0;
    int w = text && text[0] ? pxQTxX(text, (int)strlen(text), &x, &y, extent, &h) : 0;
    if (height) *height = h;
    return w;
}

static int _Run_Menu(const Picture_Menu& m, int kind)
{
    int n = m.count;
    // The upper bound keeps the tooltip index in range and the tile codes below
    // PICTURE_MENU_ESCAPE. A count of 0 passes: the bitmap is then drawn whole, without buttons.
    if (n < 0 || n > PICTURE_MENU_TILES || m.tile_width <= 0 || m.tile_height <= 0) {
        QUBReport("Bildmenü nicht angezeigt: %d Kacheln von %d x %d Pixeln (höchstens %d Kacheln)", n,
                  m.tile_width, m.tile_height, PICTURE_MENU_TILES);
        return -1;
    }
    const int tw = m.tile_width, th = m.tile_height;
    // The title height and text widths below depend on this font; each return from here on needs
    // the matching Push_RFont.
    Pop_RFont(0);
    const int h = RFONT_HEIGHT;
    int title_w = _Text_Width(m.title, nullptr);
    int width = 0, height = 0, left = EDGE;
    if (kind == ROW_MENU) {
        // 11 is two EDGE margins less the gap after the last tile: 3 tiles of 40 give 3 * 45 + 11
        // = 146. A title 150 wide raises that to 166 and left to (166 - 130) / 2 = 18.
        width = n * (tw + TILE_GAP) + 11;
        if (title_w + 16 > width) {
            width = title_w + 16;
            left = (width - (n * (tw + TILE_GAP) - TILE_GAP)) / 2;   // tiles centred
        }
        height = h + th + 20;
    } else {
        width = tw + 16;
        if (title_w + 16 > width) width = title_w + 16;
        for (int i = 0; i < n; i++) {
            // 21 is two EDGE margins plus one TILE_GAP between text and tile.
            int w = tw + _Text_Width(m.tooltips[i], nullptr) + 21;
            if (w > width) width = w;
        }
        height = h + n * (th + TILE_GAP) + 15;
    }
    int x0 = m.x, y0 = m.y, x1 = m.x + width - 1, y1 = m.y + height - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    s_last[0] = x0, s_last[1] = y0, s_last[2] = x1, s_last[3] = y1;
    Zoom_Rectangle(m.start_x - width / 4, m.start_y - height / 4, m.start_x + width / 4,
                   m.start_y + height / 4, x0, y0, x1, y1);
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 0, 0, "", n, 0)) {
        Push_RFont();
        QUBReport("Bildmenü nicht angezeigt: kein Platz für ein weiteres Fenster");
        return -1;
    }
    Draw_Prop_Sheet_Box(x0, y0, x1, y1);
    pxFgc(BLACK_CI);
    if (m.title) {
        pxText(x0 + EDGE, y0 + h + 6, m.title, -1);
        pxText(x0 + EDGE + 1, y0 + h + 6, m.title, -1);   // twice: a bold title
    }
    s_tile_raster = QUB_Raster{tw, th, nullptr, nullptr};
    int top = y0 + 12 + h;
    for (int i = 0; i < n; i++) {
        int tx = kind == ROW_MENU ? x0 + left + i * (tw + TILE_GAP) : x1 - EDGE - tw + 1;
        int ty = kind == ROW_MENU ? top : top + i * (th + TILE_GAP);
        if (kind == COLUMN_MENU && m.tooltips[i]) {
            pxFgc(BLACK_CI);
            pxText(x0 + EDGE, ty + (th + h) / 2 - 2, m.tooltips[i], -1);
        }
        int button = Add_Single_Button_to_PS(tx, ty, 1, i + 1, nullptr, &s_tile_raster, 0);
        Change_Action_State_PS(button, 0);
        Reset_Button_Frame(button);
        if (m.tooltips[i]) Set_Comment_to_Button_PS(button, m.tooltips[i]);
        // The tile cut from the strip at its place on the sheet.
        if (m.bitmap) {
            // In a row strip with tiles 40 wide, tile i = 2 covers the columns 80 to 119.
            int sx = kind == ROW_MENU ? i * tw : 0, sy = kind == ROW_MENU ? 0 : i * th;
            pxDrawPartialTransparentDIB(m.bitmap, sx, sy, sx + tw - 1, sy + th - 1, tx, ty,
                                        tx + tw - 1, ty + th - 1, 201, -1, 192, 192, 192);
        }
        // Comes after the drawing, because the raster given to the button holds no picture.
        Snap_Colored_Layout_of_Single_Button(button);
    }
    if (n == 0 && m.bitmap)
        pxDrawTransparentDIB(m.bitmap, x0 + left, top, x1 - EDGE, y1 - EDGE, 201, -1, 192, 192, 192);
    Add_Escape_Area_to_PS(x0, y0, x1, y1, 1, PICTURE_MENU_ESCAPE);
    Set_ClickOutsideEvent_to_PS(PICTURE_MENU_ESCAPE);
    Set_Windows_Break_Button(PICTURE_MENU_ESCAPE);
    int ox = s_offset_x[kind], oy = s_offset_y[kind];
    if (ox == 0 && oy == 0) {
        ox = tw / 2 + (kind == ROW_MENU ? left : EDGE);
        oy = th / 2 + 12 + h;
    }
    msStCu(x0 + ox, y0 + oy);
    Activate_Prop_Sheet();
    int result = Edit_Prop_Sheet();
    QUB_Message message;
    InitQUBMessage(&message);
    message.wakeup = 1;   // only what is pending
    GetQUBMessage(QUB_MSG_MOVE, &message);
    int mx = 0, my = 0;
    msStat(&mx, &my);
    s_offset_x[kind] = mx - x0;
    s_offset_y[kind] = my - y0;
    Undefine_Prop_Sheet();
    Push_RFont();
    return result == n + 1 ? -1 : result;
}

int Picture_Menu_Row(Picture_Menu menu) { return _Run_Menu(menu, ROW_MENU); }
int Picture_Menu_Column(Picture_Menu menu) { return _Run_Menu(menu, COLUMN_MENU); }

int Add_Visual_Check_Button(int x, int y, int code)
{
    int button = Add_Single_Button_to_PS(x, y, 1, code, "#", nullptr, 0);
    if (!button) return 0;
    Set_Comment_to_Button_PS(button, "optische Kontrolle");
    Reset_Button_Frame(button);
    return button;
}

// Corners are inclusive and stay 0 until a menu passes the size check; a null pointer skips that
// value.
void Picture_Menu_Last_Sheet(int* x0, int* y0, int* x1, int* y1)
{
    if (x0) *x0 = s_last[0];
    if (y0) *y0 = s_last[1];
    if (x1) *x1 = s_last[2];
    if (y1) *y1 = s_last[3];
}
