// qub_oltable.cpp - print-list tables in a sheet. The block is parsed by the
// viewer's reader of the print list, so that the sheet and the viewer read a
// table alike; the sheet shows captions, head rows and rows as lines of text
// on alternating backgrounds, with grid lines between them.
#include "platform/qub_oltable.h"

#include "platform/qub_font.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet.h"
#include "platform/qub_sheet_edit.h"
#include "platform/qub_window.h"
#include "viewer/vav_read.h"

#include <cstring>

static int s_colours[OLI_TABLE_COLOURS];
static int s_rgb[OLI_TABLE_COLOURS][3];   // what each index held when it was set
static int s_colours_set = 0;

enum { ROW_HEIGHT = 16, MARGIN = 8, TITLE_BAR = 32, BUTTON_ROOM = 40 };

static void _Keep_Rgb(void)
{
    for (int k = 0; k < OLI_TABLE_COLOURS; k++) pxQCR(s_colours[k], &s_rgb[k][0], &s_rgb[k][1], &s_rgb[k][2]);
    s_colours_set = 1;
}

// The colours set, as long as every index still holds its colour (each
// graphics mode starts a new palette); else the defaults: white rows, black
// text, grey grid, the sheet colour behind the head.
static int _Ready(void)
{
    if (!QUBFrameHandle()) return 0;
    int holds = s_colours_set;
    for (int k = 0; holds && k < OLI_TABLE_COLOURS; k++)
        holds = QUBColor_Holds(s_colours[k], s_rgb[k][0], s_rgb[k][1], s_rgb[k][2]);
    if (holds) return 1;
    s_colours[OLI_TABLE_ROW_ODD] = Nearest_RGB_Color(255, 255, 255);
    s_colours[OLI_TABLE_ROW_EVEN] = Nearest_RGB_Color(255, 255, 255);
    s_colours[OLI_TABLE_TEXT] = Nearest_RGB_Color(0, 0, 0);
    s_colours[OLI_TABLE_GRID] = Nearest_RGB_Color(192, 192, 192);
    s_colours[OLI_TABLE_HEAD] = MENUE_CI;
    s_colours[OLI_TABLE_HEAD_TEXT] = Nearest_RGB_Color(0, 0, 0);
    s_colours[OLI_TABLE_FRAME] = Nearest_RGB_Color(128, 128, 128);
    s_colours[OLI_TABLE_TITLE] = Nearest_RGB_Color(0, 0, 0);
    _Keep_Rgb();
    return 1;
}

int getOLITableColours(int* colours)
{
    if (!colours || !_Ready()) return 0;
    memcpy(colours, s_colours, sizeof s_colours);
    return 1;
}

void setOLITableColours(const int* colours)
{
    if (!colours || !_Ready()) return;
    memcpy(s_colours, colours, sizeof s_colours);
    _Keep_Rgb();
}

OLI_Table* readOLITableFromFILE(FILE* stream)
{
    if (!stream) return nullptr;
    std::string text;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, stream)) > 0) text.append(chunk, n);
    Vav_Document doc;
    Vav_Read_Buffer(text.data(), text.size(), &doc);
    OLI_Table* table = nullptr;
    for (const Vav_Event& e : doc.events) {
        if (!table) {
            if (e.kind != VAV_TABLE_BEGIN) continue;
            table = new OLI_Table;
            table->captions = e.table.captions;
            continue;
        }
        if (e.kind == VAV_TABLE_END) break;
        if (e.kind == VAV_TABLE_ROW) (e.head ? table->head_rows : table->rows).push_back(e.text);
    }
    return table;
}

void deleteOLITable(OLI_Table* table) { delete table; }

// One line of the table at row index k of the sheet's list, its background
// and its grid line below.
static void _Line(int x1, int x2, int top, const std::string& text, int background, int ink)
{
    pxFgc(background);
    pxRect(x1, top, x2, top + ROW_HEIGHT - 1);
    pxFgc(s_colours[OLI_TABLE_GRID]);
    pxLine(x1, top + ROW_HEIGHT - 1, x2, top + ROW_HEIGHT - 1);
    pxFgc(ink);
    pxText(x1 + 4, top + ROW_HEIGHT - 4, text.c_str(), -1);
}

int OLITablePropSheet(const char* title, int mode, const OLI_Table* table, const int* layout)
{
    (void)mode;
    if (!table || !layout || !_Ready()) return 0;
    int x1 = layout[1], y1 = layout[2], x2 = layout[3], y2 = layout[4];
    if (x2 - x1 < 4 * MARGIN || y2 - y1 < TITLE_BAR + BUTTON_ROOM + ROW_HEIGHT) return 0;
    if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, title ? title : "", 4, 1)) return 0;
    enum { CODE_OK = 1 };
    Set_Windows_Break_Button(CODE_OK);
    Set_Windows_OK_Button(CODE_OK);
    int left = x1 + MARGIN, right = x2 - MARGIN, top = y1 + TITLE_BAR, bottom = y2 - BUTTON_ROOM;
    pxFgc(s_colours[OLI_TABLE_FRAME]);
    pxRect(left - 1, top - 1, right + 1, bottom + 1);

    struct Shown { const std::string* text; int head; };
    std::vector<Shown> lines;
    for (const std::string& c : table->captions) lines.push_back({&c, 1});
    for (const std::string& h : table->head_rows) lines.push_back({&h, 1});
    for (const std::string& r : table->rows) lines.push_back({&r, 0});
    int fit = (bottom - top + 1) / ROW_HEIGHT;
    int shown = (int)lines.size() <= fit ? (int)lines.size() : fit - 1;
    int y = top, body = 0;
    for (int k = 0; k < shown; k++, y += ROW_HEIGHT) {
        if (lines[k].head)
            _Line(left, right, y, *lines[k].text, s_colours[OLI_TABLE_HEAD], s_colours[OLI_TABLE_HEAD_TEXT]);
        else
            _Line(left, right, y, *lines[k].text, s_colours[body++ % 2 ? OLI_TABLE_ROW_EVEN : OLI_TABLE_ROW_ODD],
                  s_colours[OLI_TABLE_TEXT]);
    }
    if (shown < (int)lines.size()) {
        std::string more = "... " + std::to_string((int)lines.size() - shown) + " weitere Zeilen";
        _Line(left, right, y, more, s_colours[OLI_TABLE_HEAD], s_colours[OLI_TABLE_HEAD_TEXT]);
        y += ROW_HEIGHT;
    }
    if (y <= bottom) {
        pxFgc(s_colours[OLI_TABLE_ROW_ODD]);
        pxRect(left, y, right, bottom);
    }
    Add_Single_Button_to_PS((x1 + x2) / 2 - 20, y2 - BUTTON_ROOM + 6, 1, CODE_OK, "OK", nullptr, 0);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != CODE_OK) {
        if (!QUBGfx_Sheet_Defined()) break;
    }
    Undefine_Prop_Sheet();
    return 1;
}
