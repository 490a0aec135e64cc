// forces_pictures.h - the pictures of the internal-forces page, drawn by
// program on the screen with the platform's fonts and primitives (so they are
// exactly what the page's fonts look like):
//   EC3_querlasten.bmp, EC3_querlasten_1/2/3.bmp  1040 x 65: the table head,
//       units of the unit system in the upper band (N, N·mm; kN, kNm; kN,
//       kNcm; N, Nm), the eight columns N, M_y, V_z, M_z, V_y, T_t, T_ω, B
//       and the name in the lower band; white is left out (key colour);
//   EC3_hauptachse.bmp  1040 x 34: the lower band for forces about the
//       principal axes u and v (EN 1993-1-1, Figure 1.1), drawn over the head;
//   EC3_querlasten_pic.bmp  370 x 370: a channel with centroid S and shear
//       centre M, the axes y (to the left) and z (down) and the forces where
//       they act: N and the moments at S, the shear forces and T_t at M;
//   SniKX.bmp  56 x 15: the logo in the gap of "Schnittgrößen aus ... Bauteil"
//       (a badge of 19 pixels at its left, the rest white);
//   SniGrImportButton.bmp  204 x 112: three buttons of 51 pixels in four
//       tiles (disabled, normal, hover, pressed): row 0 (33 high) import from
//       a component, row 36 (36 high) clear the table, on RGB 198, 222, 228
//       (their key colour), row 76 (36 high) import from a text file;
//   expl_but.bmp  18 x 18: the folder of the keyword file's name dialog.
// The suite of the page checks that the shipped files in data/ are exactly
// these pictures; after a change here write them anew with
// KX_UPDATE_GOLDEN=1 and look at them.
#ifndef KX_TESTS_APP_FORCES_PICTURES_H
#define KX_TESTS_APP_FORCES_PICTURES_H

#include "platform/qeltwin.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace forces_pictures {

inline int C(int r, int g, int b) { return Nearest_RGB_Color(r, g, b); }

inline void Box(int x0, int y0, int x1, int y1, int colour)
{
    pxFgc(colour);
    pxRect(x0, y0, x1, y1);
}

inline void Line(int x0, int y0, int x1, int y1, int colour, int width = 1)
{
    pxFgc(colour);
    if (width > 1) pxTkLn(x0, y0, x1, y1, width);
    else pxLine(x0, y0, x1, y1);
}

inline int Text(int x, int y, const char* text, int font, int colour)
{
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, -1);
    int extent[4] = {0, 0, 0, 0}, height = 0, px = 0, py = 0;
    int width = pxQTxX(text, -1, &px, &py, extent, &height);
    Push_RFont();
    return width;
}

inline int Width(const char* text, int font)
{
    Pop_RFont(font);
    int extent[4] = {0, 0, 0, 0}, height = 0, px = 0, py = 0;
    int width = pxQTxX(text, -1, &px, &py, extent, &height);
    Push_RFont();
    return width;
}

// A symbol with its index, centred on cx.
inline void Symbol(int cx, int y, const char* symbol, const char* index, int colour)
{
    const int big = QUB_FONT_NORMAL | QUB_FONT_BOLD;
    int w = Width(symbol, big) + (index ? Width(index, QUB_FONT_SMALL) + 1 : 0);
    int x = cx - w / 2;
    x += Text(x, y, symbol, big, colour) + 1;
    if (index) Text(x, y + 3, index, QUB_FONT_SMALL, colour);
}

// The small omega drawn by hand (the screen fonts have no ω), 7 x 5 from (x, y).
inline void Omega(int x, int y, int colour)
{
    pxFgc(colour);
    pxLine(x, y, x, y + 3);
    pxLine(x + 1, y + 4, x + 2, y + 4);
    pxLine(x + 3, y + 1, x + 3, y + 3);
    pxLine(x + 4, y + 4, x + 5, y + 4);
    pxLine(x + 6, y, x + 6, y + 3);
}

// An arrow from (x0, y0) to its head at (x1, y1).
inline void Arrow(int x0, int y0, int x1, int y1, int colour, int width = 2)
{
    Line(x0, y0, x1, y1, colour, width);
    double dx = x1 - x0, dy = y1 - y0, n = std::sqrt(dx * dx + dy * dy);
    if (n < 1) return;
    dx /= n;
    dy /= n;
    int bx = x1 - (int)std::lround(11 * dx), by = y1 - (int)std::lround(11 * dy);
    int px = (int)std::lround(5 * -dy), py = (int)std::lround(5 * dx);
    pxFgc(colour);
    pxTri(x1, y1, bx + px, by + py, bx - px, by - py);
}

// A moment vector: an arrow with a second head behind the first.
inline void Moment(int x0, int y0, int x1, int y1, int colour)
{
    Arrow(x0, y0, x1, y1, colour);
    double dx = x1 - x0, dy = y1 - y0, n = std::sqrt(dx * dx + dy * dy);
    int x2 = x1 - (int)std::lround(9 * dx / n), y2 = y1 - (int)std::lround(9 * dy / n);
    Arrow(x0, y0, x2, y2, colour);
}

// ---------------------------------------------------------------------------
// Table heads
// ---------------------------------------------------------------------------

// The name column, from 704 on, spans the page's name cell of 40 characters
// (8 pixels each in the fields' fixed-pitch font, from 708, and its frame).
enum { HEAD_W = 1040, HEAD_H = 65, BAND_Y = 31, BAND_H = 34 };
// Column separators of the table head: the page's fields begin 52 + 82 k
// pixels right of the head's left edge (the rows begin 5 pixels right of it).
inline int Column_Left(int k) { return 48 + 82 * k; }

struct Units { const char *force, *moment, *bimoment; };
inline Units Units_Of(int unit_system)
{
    switch (unit_system) {
    case 0: return {"[kN]", "[kNm]", "[kNm²]"};
    case 1: return {"[kN]", "[kNcm]", "[kNcm²]"};
    case 2: return {"[N]", "[Nm]", "[Nm²]"};
    default: return {"[N]", "[Nmm]", "[Nmm²]"};
    }
}

inline void Band_Frame(int y0, int y1, int fill)
{
    const int frame = C(120, 120, 120);
    Box(0, y0, HEAD_W - 1, y1, fill);
    Line(0, y0, HEAD_W - 1, y0, frame);
    Line(0, y1, HEAD_W - 1, y1, frame);
    Line(0, y0, 0, y1, frame);
    Line(HEAD_W - 1, y0, HEAD_W - 1, y1, frame);
    for (int k = 0; k <= 8; k++) Line(Column_Left(k), y0, Column_Left(k), y1, frame);
}

// The lower band at y0: symbols with the indices of the axes a, b.
inline void Symbol_Band(int y0, const char* a, const char* b, int fill)
{
    Band_Frame(y0, y0 + BAND_H - 1, fill);
    const int ink = C(0, 0, 96);
    const int y = y0 + 21;
    const char* symbols[8] = {"N", "M", "V", "M", "V", "T", "T", "B"};
    const char* indices[8] = {nullptr, a, b, b, a, "t", nullptr, nullptr};
    for (int k = 0; k < 8; k++) {
        int cx = Column_Left(k) + 41;
        if (k == 6) {
            Text(cx - 7, y, "T", QUB_FONT_NORMAL | QUB_FONT_BOLD, ink);
            Omega(cx + 2, y - 2, ink);
        } else {
            Symbol(cx, y, symbols[k], indices[k], ink);
        }
    }
    Text(Column_Left(8) + 20, y, "Bezeichnung", QUB_FONT_NORMAL | QUB_FONT_BOLD, ink);
    Text(10, y, "Nr.", QUB_FONT_NORMAL, ink);
}

inline void Head(int unit_system)
{
    Box(0, 0, HEAD_W - 1, HEAD_H - 1, WHITE_CI);
    Band_Frame(0, BAND_Y - 1, C(236, 236, 224));
    Units u = Units_Of(unit_system);
    const char* units[8] = {u.force, u.moment, u.force, u.moment, u.force, u.moment, u.moment, u.bimoment};
    for (int k = 0; k < 8; k++) {
        int w = Width(units[k], QUB_FONT_NORMAL);
        Text(Column_Left(k) + 41 - w / 2, 20, units[k], QUB_FONT_NORMAL, C(64, 64, 64));
    }
    Text(Column_Left(8) + 20, 20, "max. 40 Zeichen", QUB_FONT_SMALL, C(64, 64, 64));
    Symbol_Band(BAND_Y, "y", "z", C(236, 236, 224));
}

inline void Head_Other(void) { Head(-1); }
inline void Head_0(void) { Head(0); }
inline void Head_1(void) { Head(1); }
inline void Head_2(void) { Head(2); }

// The lower band for the principal axes, tinted so that the change shows.
inline void Principal_Band(void) { Symbol_Band(0, "u", "v", C(226, 240, 222)); }

// ---------------------------------------------------------------------------
// The sketch of the section
// ---------------------------------------------------------------------------

inline void Sketch(void)
{
    Box(0, 0, 369, 369, WHITE_CI);
    const int steel = C(213, 213, 255), edge = C(0, 0, 128), axis = C(0, 128, 0);
    const int force = C(200, 0, 0), moment = C(0, 0, 200), ink = C(0, 0, 0);
    // A channel open to the left: web at the right, flanges to the left.
    const int top = 80, bottom = 290, web_x0 = 220, web_x1 = 236, flange_x0 = 140, tf = 16;
    Box(web_x0, top, web_x1, bottom, steel);
    Box(flange_x0, top, web_x1, top + tf, steel);
    Box(flange_x0, bottom - tf, web_x1, bottom, steel);
    int xs[8] = {flange_x0, web_x1, web_x1, flange_x0, flange_x0, web_x0, web_x0, flange_x0};
    int ys[8] = {top, top, bottom, bottom, bottom - tf, bottom - tf, top + tf, top + tf};
    for (int k = 0; k < 8; k++) Line(xs[k], ys[k], xs[(k + 1) % 8], ys[(k + 1) % 8], edge);
    // Centroid S inside the web's side, shear centre M outside the web.
    const int sy = (top + bottom) / 2, sx = 206, mx = 262;
    // Axes: y to the left, z down, through S.
    Arrow(300, sy, 40, sy, axis, 1);
    Text(40, sy - 8, "y", QUB_FONT_NORMAL | QUB_FONT_BOLD, axis);
    Arrow(sx, 40, sx, 335, axis, 1);
    Text(sx + 6, 335, "z", QUB_FONT_NORMAL | QUB_FONT_BOLD, axis);
    // S: N acts along the member axis, out of the picture (a dot in a ring).
    pxFgc(force);
    pxCrcl(sx, sy, 7);
    pxFgc(WHITE_CI);
    pxCrcl(sx, sy, 5);
    pxFgc(force);
    pxCrcl(sx, sy, 2);
    Text(sx - 22, sy - 10, "S", QUB_FONT_NORMAL | QUB_FONT_BOLD, ink);
    Text(sx - 30, sy + 22, "N", QUB_FONT_NORMAL | QUB_FONT_BOLD, force);
    // Moments as double arrows about y and z at S.
    Moment(sx - 20, sy + 40, sx - 110, sy + 40, moment);
    Symbol(sx - 122, sy + 56, "M", "y", moment);
    Moment(sx - 40, sy + 60, sx - 40, sy + 130, moment);
    Symbol(sx - 24, sy + 126, "M", "z", moment);
    // M: the shear forces and the torsion moment.
    pxFgc(ink);
    pxCrcl(mx, sy, 3);
    Text(mx + 6, sy - 6, "M", QUB_FONT_NORMAL | QUB_FONT_BOLD, ink);
    Arrow(mx, sy + 10, mx, sy + 80, force);
    Symbol(mx + 16, sy + 80, "V", "z", force);
    Arrow(mx + 80, sy - 30, mx + 10, sy - 30, force);
    Symbol(mx + 60, sy - 40, "V", "y", force);
    // T_t: an arc round M with its head.
    pxFgc(moment);
    for (int a = 200; a <= 340; a++) {
        double t = a * 3.14159265358979323846 / 180.0;
        pxDot(mx + (int)std::lround(32 * std::cos(t)), sy + (int)std::lround(32 * std::sin(t)));
        pxDot(mx + (int)std::lround(33 * std::cos(t)), sy + (int)std::lround(33 * std::sin(t)));
    }
    int hx = mx + (int)std::lround(32 * std::cos(340 * 3.14159265358979323846 / 180.0));
    int hy = sy + (int)std::lround(32 * std::sin(340 * 3.14159265358979323846 / 180.0));
    pxTri(hx + 4, hy + 8, hx - 6, hy + 2, hx + 6, hy - 6);
    Symbol(mx + 34, sy - 46, "T", "t", moment);
    Text(12, 360, "S Schwerpunkt, M Schubmittelpunkt", QUB_FONT_SMALL, ink);
}

// ---------------------------------------------------------------------------
// Logo, buttons, folder
// ---------------------------------------------------------------------------

// A badge at the left of the logo's box, the rest left out, so that it fits
// the blanks of the label in the screen font.
inline void Logo(void)
{
    Box(0, 0, 55, 14, WHITE_CI);
    const int blue = C(0, 64, 160);
    Box(1, 1, 19, 13, blue);
    int w = Width("KX", QUB_FONT_NORMAL | QUB_FONT_BOLD);
    Text(10 - w / 2, 12, "KX", QUB_FONT_NORMAL | QUB_FONT_BOLD, C(255, 255, 254));
}

enum { BUTTON_W = 51 };

// One tile at (x, y) of w x h: 0 disabled, 1 normal, 2 hover, 3 pressed.
inline void Tile_Face(int x, int y, int w, int h, int state, int paper)
{
    Box(x, y, x + w - 1, y + h - 1, paper);
    const int face = state == 0 ? C(220, 220, 220) : state == 2 ? C(220, 234, 250) : C(236, 233, 216);
    const int light = state == 3 ? C(128, 128, 128) : C(255, 255, 254);
    const int dark = state == 3 ? C(255, 255, 254) : state == 2 ? C(48, 96, 176) : C(128, 128, 128);
    Box(x + 2, y + 2, x + w - 3, y + h - 3, face);
    Line(x + 2, y + 1, x + w - 3, y + 1, light);
    Line(x + 1, y + 2, x + 1, y + h - 3, light);
    Line(x + 2, y + h - 2, x + w - 3, y + h - 2, dark);
    Line(x + w - 2, y + 2, x + w - 2, y + h - 3, dark);
}

// A small table of three rows at (x, y).
inline void Table_Glyph(int x, int y, int ink, int fill)
{
    Box(x, y, x + 18, y + 14, fill);
    for (int k = 0; k <= 3; k++) Line(x, y + 5 * k - (k == 3 ? 1 : 0), x + 18, y + 5 * k - (k == 3 ? 1 : 0), ink);
    Line(x, y, x, y + 14, ink);
    Line(x + 8, y, x + 8, y + 14, ink);
    Line(x + 18, y, x + 18, y + 14, ink);
}

inline void Import_Buttons(void)
{
    Box(0, 0, 4 * BUTTON_W - 1, 111, WHITE_CI);
    const int key_clear = C(198, 222, 228);
    for (int state = 0; state < 4; state++) {
        const int x = state * BUTTON_W, s = state == 3 ? 1 : 0;
        const bool on = state != 0;
        const int ink = on ? C(0, 0, 0) : C(160, 160, 160);
        const int arrow = on ? C(0, 128, 0) : C(170, 170, 170);
        const int red = on ? C(200, 0, 0) : C(170, 170, 170);
        const int paper = on ? C(255, 255, 254) : C(236, 236, 236);
        // row 0: a beam with a cut, an arrow into the table
        Tile_Face(x, 0, BUTTON_W, 33, state, WHITE_CI);
        Line(x + 6 + s, 9 + s, x + 20 + s, 9 + s, ink, 3);
        Line(x + 13 + s, 4 + s, x + 13 + s, 14 + s, red);
        Arrow(x + 14 + s, 16 + s, x + 26 + s, 22 + s, arrow);
        Table_Glyph(x + 27 + s, 12 + s, ink, paper);
        // row 36: the table crossed out
        Tile_Face(x, 36, BUTTON_W, 36, state, key_clear);
        Table_Glyph(x + 16 + s, 46 + s, ink, paper);
        Line(x + 13 + s, 43 + s, x + 37 + s, 64 + s, red, 2);
        Line(x + 37 + s, 43 + s, x + 13 + s, 64 + s, red, 2);
        // row 76: a text page, an arrow into the table
        Tile_Face(x, 76, BUTTON_W, 36, state, WHITE_CI);
        Box(x + 6 + s, 82 + s, x + 19 + s, 100 + s, paper);
        Line(x + 6 + s, 82 + s, x + 19 + s, 82 + s, ink);
        Line(x + 6 + s, 100 + s, x + 19 + s, 100 + s, ink);
        Line(x + 6 + s, 82 + s, x + 6 + s, 100 + s, ink);
        Line(x + 19 + s, 82 + s, x + 19 + s, 100 + s, ink);
        for (int k = 0; k < 4; k++) Line(x + 8 + s, 86 + 4 * k + s, x + 17 + s, 86 + 4 * k + s, ink);
        Text(x + 7 + s, 108 + s, "#S", QUB_FONT_SMALL, ink);
        Arrow(x + 19 + s, 92 + s, x + 29 + s, 92 + s, arrow);
        Table_Glyph(x + 30 + s, 85 + s, ink, paper);
    }
}

inline void Explorer_Button(void)
{
    Box(0, 0, 17, 17, WHITE_CI);
    const int folder = C(232, 192, 64), edge = C(128, 96, 0);
    Box(1, 4, 7, 6, folder);
    Box(1, 6, 16, 15, folder);
    Line(1, 4, 7, 4, edge);
    Line(7, 4, 8, 6, edge);
    Line(8, 6, 16, 6, edge);
    Line(1, 4, 1, 15, edge);
    Line(1, 15, 16, 15, edge);
    Line(16, 6, 16, 15, edge);
    Line(2, 8, 15, 8, C(255, 240, 176));
}

struct Picture {
    const char* file;   // below data/
    int width, height;
    void (*paint)(void);
};

inline std::vector<Picture> Pictures()
{
    return {
        {"EC3_querlasten.bmp", HEAD_W, HEAD_H, Head_Other},
        {"EC3_querlasten_1.bmp", HEAD_W, HEAD_H, Head_0},
        {"EC3_querlasten_2.bmp", HEAD_W, HEAD_H, Head_1},
        {"EC3_querlasten_3.bmp", HEAD_W, HEAD_H, Head_2},
        {"EC3_hauptachse.bmp", HEAD_W, BAND_H, Principal_Band},
        {"EC3_querlasten_pic.bmp", 370, 370, Sketch},
        {"SniKX.bmp", 56, 15, Logo},
        {"SniGrImportButton.bmp", 4 * BUTTON_W, 112, Import_Buttons},
        {"expl_but.bmp", 18, 18, Explorer_Button},
    };
}

}   // namespace forces_pictures

#endif
