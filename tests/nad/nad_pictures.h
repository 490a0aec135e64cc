// nad_pictures.h - the pictures of the annex sheets, drawn by program:
// data/NAD/EuroFlags.bmp, the flags of the annex ids (26 x 19 tiles stacked
// from the top, id n at y = 19 n), and data/NAD/Buttons.bmp, the tiles of the
// small bitmap buttons of the annex selection, of its warning and of the
// annex editor's options sheet (each button four tiles side by side:
// disabled, normal, under the pointer, pressed). The suite checks that the
// shipped files are exactly these pictures; after a change here write them
// anew with KX_UPDATE_GOLDEN=1 (docs/data.md) and look at them.
#ifndef KX_TESTS_NAD_NAD_PICTURES_H
#define KX_TESTS_NAD_NAD_PICTURES_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace nad_pictures {

// The background both pictures leave out: the default background of a
// scroll-view area (RGB 255, 251, 240), and the sheet colour the header's
// buttons of the selection sheet leave out (RGB 212, 208, 200).
static const uint32_t AREA_KEY = 0xFFFBF0;
static const uint32_t SHEET_KEY = 0xD4D0C8;

struct Canvas {
    int width, height;
    std::vector<uint32_t> p;
    int ox = 0, oy = 0;              // origin of the tile drawn
    int cw = 0, ch = 0;              // its size: drawing is cut there
    Canvas(int w, int h, uint32_t fill) : width(w), height(h), p((size_t)w * h, fill) {}
    void Tile(int x, int y, int w, int h)
    {
        ox = x;
        oy = y;
        cw = w;
        ch = h;
    }
    void Dot(int x, int y, uint32_t c)
    {
        if (x < 0 || y < 0 || x >= cw || y >= ch) return;
        p[(size_t)(oy + y) * width + ox + x] = c;
    }
    void Rect(int x0, int y0, int x1, int y1, uint32_t c)
    {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) Dot(x, y, c);
    }
    void Frame(int x0, int y0, int x1, int y1, uint32_t c)
    {
        Rect(x0, y0, x1, y0, c);
        Rect(x0, y1, x1, y1, c);
        Rect(x0, y0, x0, y1, c);
        Rect(x1, y0, x1, y1, c);
    }
    void Line(int x0, int y0, int x1, int y1, uint32_t c, int thick = 1)
    {
        int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= n; i++) {
            int x = n ? x0 + (int)std::lround((double)(x1 - x0) * i / n) : x0;
            int y = n ? y0 + (int)std::lround((double)(y1 - y0) * i / n) : y0;
            for (int t = 0; t < thick; t++) Dot(x + t, y, c);
        }
    }
};

// ---------------------------------------------------------------------------
// EuroFlags.bmp
// ---------------------------------------------------------------------------

enum { FLAG_W = 26, FLAG_H = 19, FLAGS = 20, NEUTRAL = 17 };
enum { FLAGS_WIDTH = FLAG_W, FLAGS_HEIGHT = FLAG_H * FLAGS };

// The flag stands in the tile at (0, 1)-(23, 16), framed in dark grey; its
// field is the inside (1, 2)-(22, 15), 22 x 14 pixels.
enum { FX = 1, FY = 2, FW = 22, FH = 14 };

inline void Stripes(Canvas& c, bool horizontal, std::initializer_list<std::pair<int, uint32_t>> parts)
{
    int total = 0;
    for (auto& part : parts) total += part.first;
    int at = 0;
    for (auto& part : parts) {
        int length = horizontal ? FH : FW;
        int from = at * length / total, to = (at + part.first) * length / total - 1;
        if (horizontal) c.Rect(FX, FY + from, FX + FW - 1, FY + to, part.second);
        else c.Rect(FX + from, FY, FX + to, FY + FH - 1, part.second);
        at += part.first;
    }
}

// A Scandinavian cross: its upright left of the middle, arms of width w
// (with a border of width b in another colour when b > 0).
inline void Nordic(Canvas& c, uint32_t field, uint32_t cross, int w, uint32_t inner = 0, int b = 0)
{
    c.Rect(FX, FY, FX + FW - 1, FY + FH - 1, field);
    int x = FX + 7, y = FY + FH / 2 - w / 2;
    c.Rect(x, FY, x + w - 1, FY + FH - 1, cross);
    c.Rect(FX, y, FX + FW - 1, y + w - 1, cross);
    if (b > 0) {
        c.Rect(x + b, FY, x + w - 1 - b, FY + FH - 1, inner);
        c.Rect(FX, y + b, FX + FW - 1, y + w - 1 - b, inner);
    }
}

// A five-pointed star of about radius r at (cx, cy): its centre and the
// four neighbours, and a point above.
inline void Star(Canvas& c, int cx, int cy, uint32_t colour)
{
    c.Dot(cx, cy, colour);
    c.Dot(cx - 1, cy, colour);
    c.Dot(cx + 1, cy, colour);
    c.Dot(cx, cy - 1, colour);
}

inline void Flag(Canvas& c, int id)
{
    const uint32_t white = 0xFFFFFF, red = 0xD7141A;
    switch (id) {
    case 0: Stripes(c, true, {{1, 0xC8102E}, {1, white}, {1, 0xC8102E}}); break;        // Österreich
    case 1: Stripes(c, false, {{1, 0x000000}, {1, 0xFDDA24}, {1, 0xEF3340}}); break;    // Belgien
    case 2: Nordic(c, 0xC8102E, white, 2); break;                                        // Dänemark
    case 3: Nordic(c, white, 0x003580, 4); break;                                        // Finnland
    case 4: Stripes(c, false, {{1, 0x0055A4}, {1, white}, {1, 0xEF4135}}); break;       // Frankreich
    case 5:                                                                              // Griechenland
        for (int y = 0; y < FH; y++) c.Rect(FX, FY + y, FX + FW - 1, FY + y, (y * 9 / FH) % 2 ? white : 0x0D5EAF);
        c.Rect(FX, FY, FX + 8, FY + 7, 0x0D5EAF);
        c.Rect(FX + 4, FY, FX + 4, FY + 7, white);
        c.Rect(FX, FY + 3, FX + 8, FY + 4, white);
        break;
    case 6: Stripes(c, false, {{1, 0x169B62}, {1, white}, {1, 0xFF883E}}); break;       // Irland
    case 7: Stripes(c, false, {{1, 0x009246}, {1, white}, {1, 0xCE2B37}}); break;       // Italien
    case 8: Stripes(c, true, {{1, 0xED2939}, {1, white}, {1, 0x00A1DE}}); break;        // Luxemburg
    case 9: Stripes(c, true, {{1, 0xAE1C28}, {1, white}, {1, 0x21468B}}); break;        // Niederlande
    case 10: Nordic(c, 0xBA0C2F, white, 4, 0x00205B, 1); break;                          // Norwegen
    case 11: Stripes(c, true, {{1, white}, {1, 0xDC143C}}); break;                       // Polen
    case 12:                                                                             // Portugal
        Stripes(c, false, {{2, 0x006600}, {3, 0xFF0000}});
        c.Rect(FX + 7, FY + 5, FX + 10, FY + 8, 0xFFE000);
        break;
    case 13: Nordic(c, 0x006AA7, 0xFECC00, 2); break;                                    // Schweden
    case 14:                                                                             // Schweiz
        c.Rect(FX, FY, FX + FW - 1, FY + FH - 1, 0xDA291C);
        c.Rect(FX + 10, FY + 3, FX + 11, FY + 10, white);
        c.Rect(FX + 7, FY + 6, FX + 14, FY + 7, white);
        break;
    case 15: Stripes(c, true, {{1, 0xAA151B}, {2, 0xF1BF00}, {1, 0xAA151B}}); break;    // Spanien
    case 16:                                                                             // Tschechien
        Stripes(c, true, {{1, white}, {1, red}});
        for (int y = 0; y < FH; y++) {
            int reach = (y < FH / 2 ? y + 1 : FH - y) * 11 / (FH / 2);
            if (reach > 0) c.Rect(FX, FY + y, FX + reach - 1, FY + y, 0x11457E);
        }
        break;
    case 18: Stripes(c, true, {{1, 0x000000}, {1, 0xDD0000}, {1, 0xFFCE00}}); break;    // Deutschland
    case 19: {                                                                           // the recommended values
        c.Rect(FX, FY, FX + FW - 1, FY + FH - 1, 0x003399);
        for (int k = 0; k < 12; k++) {
            double a = k * M_PI / 6;
            Star(c, FX + 11 + (int)std::lround(5 * std::sin(a)), FY + 7 - (int)std::lround(5 * std::cos(a)), 0xFFCC00);
        }
        break;
    }
    default:   // the neutral tile of an id without a flag: a plain grey field
        c.Rect(FX, FY, FX + FW - 1, FY + FH - 1, 0xC8C8C8);
        c.Line(FX + 2, FY + FH - 3, FX + FW - 3, FY + 2, 0xB0B0B0);
        break;
    }
    c.Frame(FX - 1, FY - 1, FX + FW, FY + FH, 0x505050);
}

// The pixels of EuroFlags.bmp, top row first (0xRRGGBB).
inline std::vector<uint32_t> Flag_Pixels()
{
    Canvas c(FLAGS_WIDTH, FLAGS_HEIGHT, AREA_KEY);
    for (int id = 0; id < FLAGS; id++) {
        c.Tile(0, FLAG_H * id, FLAG_W, FLAG_H);
        Flag(c, id);
    }
    return c.p;
}

// ---------------------------------------------------------------------------
// Buttons.bmp
// ---------------------------------------------------------------------------

// The buttons: the row of their tiles, their size and the key colour of the
// sheet that draws them.
struct Button_Row {
    int row, w, h;
    uint32_t key;
};
enum { CANCEL_ROW = 435, OK_ROW = 458, LEADER_ROW = 577, EDIT_ROW = 587, CHOOSE_ROW = 598 };
static const Button_Row BUTTONS[] = {
    {CANCEL_ROW, 20, 20, AREA_KEY},   // "abbrechen" of the editor's options
    {OK_ROW, 20, 21, AREA_KEY},       // "ok" of the editor's options
    {LEADER_ROW, 42, 8, SHEET_KEY},   // the leader to the editor button, never enabled
    {EDIT_ROW, 9, 7, SHEET_KEY},      // "Anwendungsdokumente bearbeiten"
    {CHOOSE_ROW, 40, 41, AREA_KEY},   // "Anwendungsdokument auswählen"
};
enum { BUTTONS_WIDTH = 4 * 42, BUTTONS_HEIGHT = CHOOSE_ROW + 41 };

// One state of a button: 0 disabled (grey), 1 normal, 2 under the pointer
// (lighter face), 3 pressed (sunken, the symbol a pixel down and right).
inline void Button(Canvas& c, const Button_Row& b, int state)
{
    const bool grey = state == 0;
    const int s = state == 3 ? 1 : 0;
    const uint32_t face = state == 2 ? 0xEAF2FC : state == 3 ? 0xC8C4BC : 0xE4E0D8;
    const uint32_t light = state == 3 ? 0x808080 : 0xFFFFFF, dark = state == 3 ? 0xFFFFFF : 0x808080;
    auto raised = [&](int w, int h) {
        c.Rect(1, 1, w - 2, h - 2, face);
        c.Rect(1, 0, w - 2, 0, light);
        c.Rect(0, 1, 0, h - 2, light);
        c.Rect(1, h - 1, w - 2, h - 1, dark);
        c.Rect(w - 1, 1, w - 1, h - 2, dark);
    };
    switch (b.row) {
    case CANCEL_ROW: {   // a red cross
        raised(b.w, b.h);
        uint32_t ink = grey ? 0xA0A0A0 : 0xC01818;
        c.Line(5 + s, 5 + s, 13 + s, 13 + s, ink, 2);
        c.Line(13 + s, 5 + s, 5 + s, 13 + s, ink, 2);
        break;
    }
    case OK_ROW: {   // a green check mark
        raised(b.w, b.h);
        uint32_t ink = grey ? 0xA0A0A0 : 0x108010;
        c.Line(4 + s, 10 + s, 8 + s, 14 + s, ink, 2);
        c.Line(8 + s, 14 + s, 15 + s, 5 + s, ink, 2);
        break;
    }
    case LEADER_ROW: {   // a dotted leader ending in an arrow head to the right
        uint32_t ink = grey ? 0x909090 : 0x404040;
        for (int x = 0; x < 36; x += 3) c.Dot(x, 4, ink);
        c.Line(36, 1, 39, 4, ink);
        c.Line(36, 7, 39, 4, ink);
        c.Rect(36, 3, 38, 5, ink);
        break;
    }
    case EDIT_ROW: {   // a pencil drawn slanting down to the left
        raised(b.w, b.h);
        uint32_t ink = grey ? 0xA0A0A0 : 0x1050A0;
        c.Line(2 + s, 4 + s, 5 + s, 1 + s, ink);
        c.Line(3 + s, 5 + s, 6 + s, 2 + s, ink);
        c.Dot(1 + s, 5 + s, grey ? 0xA0A0A0 : 0x000000);
        break;
    }
    default: {   // choose: a list of three rows, the middle one with its flag chosen
        raised(b.w, b.h);
        uint32_t ink = grey ? 0xA0A0A0 : 0x303848;
        for (int k = 0; k < 3; k++) {
            int y = 8 + 10 * k + s;
            bool chosen = k == 1;
            if (chosen) c.Rect(4 + s, y - 3, 35 + s, y + 5, grey ? 0xF0F0F0 : 0xFFFFFF);
            c.Rect(6 + s, y - 1, 14 + s, y + 4, grey ? 0xB8B8B8 : k == 0 ? 0x003399 : k == 1 ? 0xDD0000 : 0x169B62);
            c.Rect(17 + s, y + 1, 33 + s, y + 2, ink);
            if (chosen) c.Frame(4 + s, y - 3, 35 + s, y + 5, ink);
        }
        break;
    }
    }
}

// The pixels of Buttons.bmp, top row first (0xRRGGBB); what no button covers
// is the key colour of the areas.
inline std::vector<uint32_t> Button_Pixels()
{
    Canvas c(BUTTONS_WIDTH, BUTTONS_HEIGHT, AREA_KEY);
    for (const Button_Row& b : BUTTONS)
        for (int state = 0; state < 4; state++) {
            c.Tile(state * b.w, b.row, b.w, b.h);
            c.Rect(0, 0, b.w - 1, b.h - 1, b.key);
            Button(c, b, state);
        }
    return c.p;
}

}  // namespace nad_pictures

#endif
