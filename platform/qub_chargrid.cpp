// qub_chargrid.cpp - the grid of special characters.
// The grid offers what a German engineer types into a remark and the keyboard
// may lack: umlauts and accented letters, degree, powers, plus-minus, times,
// divided, micro, fractions, section sign, guillemets and the diameter-like
// ø/Ø. Only bytes that the print list shows as the same character are offered:
// the print font draws some CP850 bytes as its own signs (0xF3 ≤, 0xFA ³,
// 0x88 ⇒, 0xE0 α ... see docs/platform.md), so ¾, ·, ê, ã, © and the like
// would print as something else and are left out.
// The grid is a small modal box of square cells; its wait takes keys and
// clicks, and the release of a choosing click is taken here.
#include "platform/qub_chargrid.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_mouse.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet_edit.h"

#include <algorithm>
#include <vector>

static const char SPECIAL[] = "äöüÄÖÜßé"
                              "èàçñáÉ°¹"
                              "²³±×÷µ½¼"
                              "§«»øØ¬¿£";
static_assert(sizeof SPECIAL == QUB_SPECIAL_COUNT + 1, "one CP850 byte per character");

static const int ROWS = QUB_SPECIAL_COUNT / QUB_SPECIAL_COLUMNS, PAD = 4;

const char* QUB_Special_Characters(void) { return SPECIAL; }

struct Grid { int x1, y1, x2, y2; };

static int _Cell_at(const Grid& g, int x, int y)
{
    int column = (x - g.x1 - PAD) / QUB_SPECIAL_CELL, row = (y - g.y1 - PAD) / QUB_SPECIAL_CELL;
    if (x < g.x1 + PAD || y < g.y1 + PAD || column >= QUB_SPECIAL_COLUMNS || row >= ROWS) return -1;
    return row * QUB_SPECIAL_COLUMNS + column;
}

static void _Paint(const Grid& g, int highlight)
{
    pxFgc(GetQUBColor(-1));
    pxRect(g.x1, g.y1, g.x2, g.y2);
    Draw_Funny_Area_to_PS(4, g.x1, g.y1, g.x2, g.y2, 0);
    for (int i = 0; i < QUB_SPECIAL_COUNT; i++) {
        int cx = g.x1 + PAD + i % QUB_SPECIAL_COLUMNS * QUB_SPECIAL_CELL;
        int cy = g.y1 + PAD + i / QUB_SPECIAL_COLUMNS * QUB_SPECIAL_CELL;
        pxFgc(i == highlight ? Nearest_RGB_Color(0, 0, 128) : WHITE_CI);
        pxRect(cx + 1, cy + 1, cx + QUB_SPECIAL_CELL - 2, cy + QUB_SPECIAL_CELL - 2);
        pxFgc(i == highlight ? WHITE_CI : BLACK_CI);
        pxBTxt(cx, cy, cx + QUB_SPECIAL_CELL - 1, cy + QUB_SPECIAL_CELL - 1, SPECIAL + i, 1, 0xD2);
    }
    pxFlsh();
}

// The highlight after an arrow key, kept inside the grid.
static int _Move(int cell, int key)
{
    if (cell < 0) return 0;
    int column = cell % QUB_SPECIAL_COLUMNS, row = cell / QUB_SPECIAL_COLUMNS;
    if (key == 331) column = std::max(0, column - 1);
    if (key == 333) column = std::min(QUB_SPECIAL_COLUMNS - 1, column + 1);
    if (key == 328) row = std::max(0, row - 1);
    if (key == 336) row = std::min(ROWS - 1, row + 1);
    return row * QUB_SPECIAL_COLUMNS + column;
}

// The chosen cell, or -1.
static int _Run(const Grid& g)
{
    int highlight = _Cell_at(g, M_XPOS, M_YPOS);
    for (;;) {
        if (QUBSheet_Close_Pending()) return -1;   // the dialog's sheet took the window's close request
        _Paint(g, highlight);
        if (QUBGfx_Key_Pending()) {
            int key = getkey();
            if (key == 27) return -1;
            if (key == 13 && highlight >= 0) return highlight;
            if (key == 328 || key == 336 || key == 331 || key == 333) highlight = _Move(highlight, key);
            continue;
        }
        if (QUBGfx_Input_Exhausted()) return -1;
        QUB_Message message;
        InitQUBMessage(&message);
        int bit = GetQUBMessage(QUB_MSG_KEY | QUB_MSG_DOWN | QUB_MSG_MOVE, &message);
        int cell = M_XPOS <= g.x2 && M_YPOS <= g.y2 ? _Cell_at(g, M_XPOS, M_YPOS) : -1;
        if (bit == QUB_MSG_MOVE && cell >= 0) highlight = cell;
        if (bit != QUB_MSG_DOWN) continue;
        if (cell >= 0) return cell;
        if (M_XPOS < g.x1 || M_XPOS > g.x2 || M_YPOS < g.y1 || M_YPOS > g.y2) return -1;
    }
}

int Get_UserSelected_SpecialCharacter(int x, int y)
{
    if (!QUBGfx_Active()) return -1;
    int width = 2 * PAD + QUB_SPECIAL_COLUMNS * QUB_SPECIAL_CELL, height = 2 * PAD + ROWS * QUB_SPECIAL_CELL;
    Grid g;
    g.x1 = std::max(0, std::min(x, NPIXEL_X - width));
    g.y1 = std::max(0, std::min(y, NPIXEL_Y - height));
    g.x2 = g.x1 + width - 1;
    g.y2 = g.y1 + height - 1;
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);   // the caller may clip to a small area
    Pop_RFont(QUB_FONT_LARGE);
    std::vector<unsigned char> under((size_t)std::max(0, pxQSvR(g.x1, g.y1, g.x2, g.y2)));
    bool saved = !under.empty() && pxSvRc(g.x1, g.y1, g.x2, g.y2, under.data());
    int cell = _Run(g);
    if (saved) pxStRc(g.x1, g.y1, g.x2, g.y2, under.data());
    Push_RFont();
    QUBGfx_Restore_Drawing_State(&kept);
    pxFlsh();
    QUBGfx_Wait_Buttons_Released();
    return cell < 0 ? -1 : (unsigned char)SPECIAL[cell];
}
