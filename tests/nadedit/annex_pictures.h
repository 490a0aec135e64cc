// annex_pictures.h - the pictures of the national-annex editor pages, drawn by
// program (data/NAD/): the tables of EN 1990 Annex A1 (buildings) and A2
// (bridges) that the EN 1990 page lays its fields over, the formulas of
// EN 1992 that stand beside a value given as a function of x, and the panels
// of EN 1995. Each table has its row and column labels and an empty cell
// where the page puts a field: a field at (x, y) of the page draws its frame
// from x - 7 to the end of its text + 7 and from y - 13 to y + 5, so a row of
// the tables spans y - 15 .. y + 7 (rows 22 pixels apart) and its text has
// its baseline at y. White (EN 1990, EN 1992) and RGB 255, 251, 240 (EN 1995)
// are the key colours the pages leave out, so the page shows through the
// empty cells. The suites check that the shipped files are exactly these
// pictures and that every field stands in an empty cell; after a change here,
// write them anew with KX_UPDATE_GOLDEN=1 (see nadec0page_test.cpp) and look
// at them.
#ifndef KX_TESTS_NADEDIT_ANNEX_PICTURES_H
#define KX_TESTS_NADEDIT_ANNEX_PICTURES_H

#include "support/pixel_canvas.h"
#include "tests/nadedit/annex_font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace annex_pictures {

static const uint32_t WHITE = 0xFFFFFF;       // key colour of EN 1990 and EN 1992
static const uint32_t EC5_PAPER = 0xFFFBF0;   // key colour of EN 1995: the page background
static const uint32_t INK = 0x000000;
static const uint32_t RULE = 0x707070;        // lines of the tables
static const uint32_t HEAD = 0xD4F0E8;        // column heads, a pale shade of the section colour
static const uint32_t SHADE = 0xEEF2F6;       // every second value column
static const uint32_t NONE = 0xD8D8D8;        // a cell that takes no value
static const uint32_t TITLE = 0x104838;       // titles of the tables

using Picture = kxtest::Pixel_Canvas;

// The rules of the tables: one pixel wide, from x0 to x1 at y, from y0 to y1 at x.
inline void HLine(Picture& pic, int x0, int x1, int y, uint32_t c = RULE) { pic.Rect(x0, y, x1, y, c); }
inline void VLine(Picture& pic, int x, int y0, int y1, uint32_t c = RULE) { pic.Rect(x, y0, x, y1, c); }

// A text with its baseline at y from x on; the x after its last character.
inline int Text(Picture& pic, int x, int y, const char* text, uint32_t c = INK)
{
    return annex_font::Draw(x, y, text, [&](int px, int py) { pic.Dot(px, py, c); });
}

// Bold: the text twice, one pixel apart.
inline void Bold(Picture& pic, int x, int y, const char* text, uint32_t c = TITLE)
{
    Text(pic, x, y, text, c);
    Text(pic, x + 1, y, text, c);
}

// A text centred between x0 and x1.
inline void Centre(Picture& pic, int x0, int x1, int y, const char* text, uint32_t c = INK)
{
    Text(pic, (x0 + x1 + 1 - annex_font::Width(text)) / 2, y, text, c);
}

// ---------------------------------------------------------------------------
// EN 1990: a table of rows 22 pixels apart under a head of column titles.
// Columns: the label from x 0 to the first edge, then one value column
// between each pair of edges. A row is given by the y of its fields.
// ---------------------------------------------------------------------------

struct Table {
    std::vector<int> edges;            // x of the column lines, the label column's right edge first
    std::vector<const char*> heads;    // titles of the value columns
    const char* label_head;
};

// The head band of the columns above the row at y.
inline void Head(Picture& pic, const Table& t, int first_y)
{
    const int top = first_y - 15 - 22, bottom = first_y - 15;
    const int right = t.edges.back();
    pic.Rect(0, top, right, bottom, HEAD);
    HLine(pic, 0, right, top);
    HLine(pic, 0, right, bottom);
    VLine(pic, 0, top, bottom);
    for (int x : t.edges) VLine(pic, x, top, bottom);
    Text(pic, 4, first_y - 22, t.label_head);
    for (size_t k = 0; k + 1 < t.edges.size(); k++) Centre(pic, t.edges[k], t.edges[k + 1], first_y - 22, t.heads[k]);
}

// A row at the field y: its label, its cells (shaded every second column;
// `filled` false greys the cells of a row that takes no value) and its lines.
inline void Row(Picture& pic, const Table& t, int y, const char* label, bool filled = true, int indent = 4)
{
    const int top = y - 15, bottom = y + 7, right = t.edges.back();
    for (size_t k = 0; k + 1 < t.edges.size(); k++) {
        if (!filled) pic.Rect(t.edges[k] + 1, top + 1, t.edges[k + 1] - 1, bottom - 1, NONE);
        else if (k % 2 == 1) pic.Rect(t.edges[k] + 1, top + 1, t.edges[k + 1] - 1, bottom - 1, SHADE);
    }
    HLine(pic, 0, right, bottom);
    VLine(pic, 0, top, bottom);
    VLine(pic, t.edges.front(), top, bottom);
    VLine(pic, right, top, bottom);
    Text(pic, indent, y, label);
}

// The two lines of a table's title, the second in the plain ink.
inline void Title(Picture& pic, int y, const char* first, const char* second)
{
    Bold(pic, 4, y, first);
    if (second) Text(pic, 4, y + 14, second);
}

// Partial factors: gamma_sup at x 262 and gamma_inf at x 321 of the page.
inline Table Gamma_Table()
{
    return {{252, 312, 372}, {"@g_{F,sup}", "@g_{F,inf}"}, "Einwirkung"};
}

// Combination factors: psi_0, psi_1, psi_2 at x 231, 281, 331 (psi_2,E at 381).
inline Table Psi_Table(bool earthquake_column)
{
    if (earthquake_column)
        return {{222, 273, 323, 373, 424}, {"@p_{0}", "@p_{1}", "@p_{2}", "@p_{2,E}"}, "Nutzlasten, Kategorie"};
    return {{222, 273, 323, 373}, {"@p_{0}", "@p_{1}", "@p_{2}"}, "Einwirkung"};
}

static const char* const BUILDING_ACTIONS[7] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben",
};

// NAD-Kbws.bmp (519 x 1500), placed at y 30 of the page: the partial factors
// of EN 1990 Tables A1.2(B), A1.3 and A1.4 and the combination factors of
// Table A1.1 for buildings.
inline Picture Buildings()
{
    Picture pic(519, 1500, WHITE);
    const Table g = Gamma_Table();
    struct Group { int first; const char* title; const char* situation; int rows; };
    const Group groups[4] = {
        {94, "Teilsicherheitsbeiwerte (EN 1990 Tab. A1.2(B))", "ständige und vorübergehende Bemessungssituation", 5},
        {339, "Teilsicherheitsbeiwerte (EN 1990 Tab. A1.3)", "außergewöhnliche Bemessungssituation", 6},
        {583, "Teilsicherheitsbeiwerte (EN 1990 Tab. A1.3)", "Erdbebenbemessungssituation", 7},
        {831, "Teilsicherheitsbeiwerte (EN 1990 Tab. A1.4)", "Gebrauchstauglichkeits- und Ermüdungsnachweise", 5},
    };
    for (const Group& group : groups) {
        Title(pic, group.first - 64, group.title, group.situation);
        Head(pic, g, group.first);
        for (int i = 0; i < group.rows; i++)
            // in the earthquake situation the accidental actions take no factor
            Row(pic, g, group.first + 22 * i, BUILDING_ACTIONS[i], !(group.rows == 7 && i == 5));
    }

    const Table psi = Psi_Table(true);
    static const char* const CATEGORIES[12][2] = {
        {"A, B", "Wohn-, Büroräume"},     {"C, D", "Versammlungs-, Verkaufsräume"},
        {"E", "Lagerräume"},              {"F", "Fahrzeuge bis 30 kN"},
        {"G", "Fahrzeuge bis 160 kN"},    {"H", "Dächer"},
        {"", "Schnee/Eis bis 1000 m ü.NN"}, {"", "Schnee/Eis über 1000 m ü.NN"},
        {"", "Wind"},                     {"", "Temperatur (nicht Brand)"},
        {"", "Baugrundsetzungen"},        {"", "sonstige Einwirkungen"},
    };
    const int first = 1083;
    Title(pic, first - 64, "Kombinationsbeiwerte (EN 1990 Tab. A1.1)", "@p_{2,E}: @p_{2} der Erdbebenbemessungssituation");
    Head(pic, psi, first);
    for (int i = 0; i < 12; i++) {
        const int y = first + 22 * (i + (i >= 3) + (i >= 6));
        Row(pic, psi, y, CATEGORIES[i][1], true, 40);
        Text(pic, 4, y, CATEGORIES[i][0]);
    }
    // the two free rows: headings of the groups below them
    const int right = psi.edges.back();
    for (int y : {first + 22 * 3, first + 22 * 7}) {
        pic.Rect(1, y - 14, right - 1, y + 6, HEAD);
        VLine(pic, 0, y - 15, y + 7);
        VLine(pic, right, y - 15, y + 7);
        HLine(pic, 0, right, y + 7);
    }
    Text(pic, 4, first + 22 * 3, "Verkehrsflächen und Dächer, Kategorie");
    Text(pic, 4, first + 22 * 7, "Schnee, Wind, Temperatur, Setzungen");
    return pic;
}

static const char* const BRIDGE_ACTIONS[15] = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten", "Bauausführung", "Temperatur", "außergewöhnliche Einwirkungen", "Erdbeben",
};

// One of the four partial-factor pictures of the bridges (381 wide): the 11
// actions from y 94, "Bauausführung" without factors, then the extra actions.
inline Picture Bridge_Gamma(int height, const char* title, const char* situation, std::vector<int> extras)
{
    Picture pic(381, height, WHITE);
    const Table g = Gamma_Table();
    Title(pic, 94 - 64, title, situation);
    Head(pic, g, 94);
    for (int i = 0; i < 11; i++) Row(pic, g, 94 + 22 * i, BRIDGE_ACTIONS[i]);
    Row(pic, g, 94 + 22 * 11, BRIDGE_ACTIONS[11], false);
    for (size_t k = 0; k < extras.size(); k++) Row(pic, g, 94 + 22 * (12 + (int)k), BRIDGE_ACTIONS[extras[k]]);
    return pic;
}

inline Picture Bridge_Persistent()
{
    return Bridge_Gamma(375, "Brücken: Teilsicherheitsbeiwerte (EN 1990 A2.4)",
                        "ständige und vorübergehende Bemessungssituation", {12});
}

inline Picture Bridge_Accidental()
{
    return Bridge_Gamma(400, "Brücken: Teilsicherheitsbeiwerte (EN 1990 A2.5)",
                        "außergewöhnliche Bemessungssituation", {12, 13});
}

inline Picture Bridge_Earthquake()
{
    return Bridge_Gamma(400, "Brücken: Teilsicherheitsbeiwerte (EN 1990 A2.5)",
                        "Erdbebenbemessungssituation", {12, 14});
}

inline Picture Bridge_Service()
{
    return Bridge_Gamma(375, "Brücken: Teilsicherheitsbeiwerte (EN 1990 A2.6)",
                        "Gebrauchstauglichkeitsnachweise", {12});
}

// Combination factors of road bridges, EN 1990 Table A2.1: 14 rows from y 75.
inline Picture Road_Bridges()
{
    static const char* const ROWS[14] = {
        "gr1a Doppelachse (TS)", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
        "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)", "gr3 (Gehwegbelastung)",
        "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständige Bem.-situation",
        "Temperatur", "Baugrundsetzungen", "Temperaturlasten", "Schneelasten (Bauzeit)",
        "Lasten aus Bauausführung",
    };
    Picture pic(381, 400, WHITE);
    const Table psi = Psi_Table(false);
    Bold(pic, 4, 24, "Kombinationsbeiwerte Straßenbrücken (A2.1)");
    Head(pic, psi, 75);
    for (int i = 0; i < 14; i++) Row(pic, psi, 75 + 22 * i, ROWS[i]);
    return pic;
}

// Combination factors of footbridges, EN 1990 Table A2.2: 7 rows from y 75.
inline Picture Footbridges()
{
    static const char* const ROWS[7] = {
        "gr1 (Vertikallasten)", "Q_{fwk} (Dienstfahrzeug)", "gr2 (Horizontalkräfte)", "F_{wk} (Wind)",
        "T_{k} (Temperatur)", "Q_{Sn,k} (Schnee, Bauzeit)", "Q_{c} (Bauausführung)",
    };
    Picture pic(381, 241, WHITE);
    const Table psi = Psi_Table(false);
    Bold(pic, 4, 24, "Kombinationsbeiwerte Fußgängerbrücken (A2.2)");
    Head(pic, psi, 75);
    for (int i = 0; i < 7; i++) Row(pic, psi, 75 + 22 * i, ROWS[i]);
    return pic;
}

// Combination factors of railway bridges, EN 1990 Table A2.3: rows 0 .. 8
// from y 75, the second line of row 8 below it, rows 9 .. 30 from y 291, and
// the factor a for one, two, three or more loaded tracks at y 805, 827, 849.
// Rows 0, 1 and 8 take the factor a as psi_1.
inline Picture Railway_Bridges()
{
    static const char* const ROWS[31] = {
        "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwegen",
        "Betriebslastenzug", "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen",
        "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
        "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
        "gr21 (LM 71 + SW/0)", "gr22 (LM 71 + SW/0)", "gr23 (Bremsen/Anfahren)",
        "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 + SW/0)",
        "Aerodynamische Einwirkungen", "Allg. Lasten Instandh. Dienstgehwege", "F_{wk} (Wind)",
        "F_{W}** (Wind mit Verkehr)", "T_{k} (Temperatur)", "Q_{Sn,k} (Schnee, Bauzeit)", "Q_{c} (Bauausführung)",
    };
    Picture pic(381, 864, WHITE);
    const Table psi = Psi_Table(false);
    Bold(pic, 4, 24, "Kombinationsbeiwerte Eisenbahnbrücken (A2.3)");
    Head(pic, psi, 75);
    for (int i = 0; i < 31; i++) {
        const int y = i < 9 ? 75 + 22 * i : 291 + 22 * (i - 9);
        Row(pic, psi, y, ROWS[i]);
        if (i == 0 || i == 1 || i == 8) {   // psi_1 is the factor a below
            pic.Rect(psi.edges[1] + 1, y - 14, psi.edges[2] - 1, y + 6, NONE);
            Centre(pic, psi.edges[1], psi.edges[2], y, "a");
        }
    }
    // the second line of row 8 in the 18 pixels down to row 9: one label cell with row 8, no values
    const int top = 75 + 22 * 8 + 7, bottom = 291 - 15, right = psi.edges.back();
    HLine(pic, 1, psi.edges[0] - 1, top, WHITE);
    pic.Rect(psi.edges[0] + 1, top + 1, right - 1, bottom - 1, NONE);
    VLine(pic, 0, top, bottom);
    VLine(pic, psi.edges[0], top, bottom);
    VLine(pic, right, top, bottom);
    HLine(pic, 0, right, bottom);
    Text(pic, 4, bottom - 5, "Überschreitung der Verkehrslasten");

    // the factor a
    Bold(pic, 4, 805 - 30, "Faktor a (@p_{1} von LM 71, SW/0, Erddruck)");
    const Table a = {{273, 323}, {""}, ""};
    static const char* const TRACKS[3] = {"nur 1 Gleis belastet", "2 Gleise gleichzeitig belastet",
                                          "3 oder mehr Gleise gleichzeitig belastet"};
    HLine(pic, 0, 323, 805 - 15);
    for (int k = 0; k < 3; k++) Row(pic, a, 805 + 22 * k, TRACKS[k]);
    return pic;
}

// ---------------------------------------------------------------------------
// EN 1992: the formulas that a value given as a function of x stands for
// (176 pixels wide, placed at x 206 of the page). Lines are 15 pixels apart.
// ---------------------------------------------------------------------------

inline Picture Formula(int height, std::vector<const char*> lines, int first = 11)
{
    Picture pic(176, height, WHITE);
    int y = first;
    for (const char* line : lines) {
        Text(pic, 2, y, line);
        y += 15;
    }
    return pic;
}

// EN 1992-1-1 5.5(4): the redistribution limits; x = x_u/d.
inline Picture Func1()
{
    return Formula(70, {"@d @> k_{1} + k_{2}·x  (f_{ck}@<50)", "@d @> k_{3} + k_{4}·x  (f_{ck}>50)",
                        "x = x_{u}/d", "k_{2}=k_{4}=1,25(0,6+0,0014/@e_{cu2})"}, 12);
}

// EN 1992-1-1 5.8.3.1(1): the limit slenderness; x = n.
inline Picture Func8() { return Formula(15, {"@l_{lim} = 20·A·B·C/@R x, x = n"}); }

// EN 1992-1-1 6.2.2(1): v_min; x = f_ck.
inline Picture Func2a() { return Formula(20, {"v_{min} = 0,035·k^{3/2}·x^{1/2}"}, 13); }

// EN 1992-1-1 6.2.2(6) and 6.3.2(4): the reduction factor; x = f_ck.
inline Picture Func2b() { return Formula(32, {"@n = 0,6·(1 - x/250)", "x = f_{ck} [MPa]"}, 12); }

// EN 1992-1-1 11.6.1(1): v_l,min of lightweight concrete; x = f_lck.
inline Picture Func2c() { return Formula(20, {"v_{l,min} = 0,028·k^{3/2}·x^{1/2}"}, 13); }

// EN 1992-1-1 11.6.1(2): the reduction factor of lightweight concrete.
inline Picture Func2d() { return Formula(32, {"@n_{l} = 0,5·@h_{1}·(1 - x/250)", "x = f_{lck} [MPa]"}, 12); }

// EN 1992-1-1 6.2.3(3): nu_1 of members with shear reinforcement.
inline Picture Func7a() { return Formula(30, {"@n_{1} = 0,6·(1 - x/250)", "x = f_{ck} [MPa]"}, 11); }

// EN 1992-1-1 11.6.2(1): nu_1 of lightweight concrete.
inline Picture Func7b() { return Formula(30, {"@n_{1l} = 0,5·@h_{1}·(1 - x/250)", "x = f_{lck} [MPa]"}, 11); }

// EN 1992-1-1 9.2.1.1(1), (9.1N): the minimum reinforcement of beams.
inline Picture Func5()
{
    return Formula(48, {"A_{s,min} = x·f_{ctm}/f_{yk}·b_{t}·d", "  @> 0,0013·b_{t}·d", "x = 0,26"}, 12);
}

// EN 1992-1-1 9.2.2(5), (9.5N): the minimum shear reinforcement ratio.
inline Picture Func6() { return Formula(40, {"@r_{w,min} = x·@R f_{ck}/f_{yk}", "x = 0,08"}, 14); }

// EN 1992-1-1 9.5.2(2), (9.12N): the minimum reinforcement of columns.
inline Picture Func3a()
{
    return Formula(50, {"A_{s,min} = x·N_{Ed}/f_{yd}", "  @> min A_{s,min}·A_{c}", "x = 0,10"}, 13);
}

// EN 1992-1-1 9.6.2(1): the minimum vertical reinforcement of walls.
inline Picture Func3b() { return Formula(20, {"A_{s,vmin} = x·A_{c}, x = 0,002"}, 13); }

// EN 1992-1-2 3.3.3(2): the thermal conductivity of concrete between the
// limits; x = theta/100.
inline Picture Func4()
{
    return Formula(55, {"oben:  @l_{c}=2-0,2451x+0,0107x^{2}", "unten: @l_{c}=1,36-0,136x+0,0057x^{2}",
                        "x = @t/100, @t in °C"}, 12);
}

// ---------------------------------------------------------------------------
// EN 1995: EC5VarnoNads.bmp, one column of nine panels (376 x 1049) on the
// page background. Each panel is drawn at its own origin; a field at page
// (x, y) stands at (x - 16, y - top of the tile) of the panel (x - 17 for the
// fire panel).
// ---------------------------------------------------------------------------

struct Tile_Place { int y, width, height; };
static const Tile_Place EC5_TILES[9] = {
    {0, 368, 130},  {142, 368, 95}, {244, 368, 60},  {310, 368, 105}, {418, 368, 123},
    {540, 376, 157}, {700, 376, 129}, {832, 376, 112}, {940, 376, 109},
};

// The frame of a panel of w x h pixels, drawn in its tile.
inline void Panel_Frame(Picture& pic, int w, int h)
{
    HLine(pic, 0, w - 1, 0);
    HLine(pic, 0, w - 1, h - 1);
    VLine(pic, 0, 0, h - 1);
    VLine(pic, w - 1, 0, h - 1);
}

inline Picture Ec5_Panels()
{
    Picture pic(376, 1049, EC5_PAPER);
    // Each panel is drawn in its tile, in coordinates relative to its origin,
    // cut only at the edges of the picture. The fire panel stands 148 below
    // the head of its section and the next section's head 250 below it: its
    // frame ends 92 down, well above that head.
    auto panel = [&](int tile) {
        const Tile_Place& t = EC5_TILES[tile - 1];
        pic.Tile(0, t.y, pic.width, pic.height - t.y);
        Panel_Frame(pic, t.width, tile == 8 ? 92 : t.height);
    };
    {   // 1: k_mod of Table 3.1 by load-duration class (KLED), fields at x 78, 132, 186 and y 51 + 18 i
        panel(1);
        pic.Rect(1, 1, 366, 30, HEAD);
        Text(pic, 6, 12, "k_{mod}");
        Centre(pic, 70, 232, 12, "Nutzungsklasse");
        Text(pic, 6, 26, "KLED");
        Centre(pic, 70, 124, 26, "1");
        Centre(pic, 124, 178, 26, "2");
        Centre(pic, 178, 232, 26, "3");
        HLine(pic, 0, 367, 31);
        static const char* const CLASSES[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
        for (int i = 0; i < 5; i++) Text(pic, 6, 51 + 18 * i, CLASSES[i]);
        VLine(pic, 68, 1, 128);
    }
    {   // 2: the switch of Table NA.1 index (b) at (22, 13)
        panel(2);
        Text(pic, 40, 16, "Tabelle NA.1 Index (b) anwenden");
        Text(pic, 6, 40, "Zuordnung der Einwirkungen zu den Klassen");
        Text(pic, 6, 54, "der Lasteinwirkungsdauer nach dem deutschen");
        Text(pic, 6, 68, "Anhang (z.B. Schnee über 1000 m ü.NN:");
        Text(pic, 6, 82, "kurz statt mittel)");
    }
    {   // 3: k_def of Table 3.2, fields at x 76, 130, 184 and y 52
        panel(3);
        pic.Rect(1, 1, 366, 34, HEAD);
        Centre(pic, 68, 230, 14, "Nutzungsklasse");
        Centre(pic, 68, 122, 30, "1");
        Centre(pic, 122, 176, 30, "2");
        Centre(pic, 176, 230, 30, "3");
        HLine(pic, 0, 367, 35);
        Text(pic, 6, 52, "k_{def}");
        VLine(pic, 66, 1, 58);
    }
    {   // 4: the limits of Table 7.2, fields at x 90 and 154, y 55, 76, 97
        panel(4);
        pic.Rect(1, 1, 366, 38, HEAD);
        Text(pic, 6, 14, "Durchbiegung");
        Text(pic, 6, 30, "w = l / ...");
        Centre(pic, 70, 136, 30, "Einfeld");
        Centre(pic, 136, 200, 30, "Kragarm");
        HLine(pic, 0, 367, 39);
        static const char* const KINDS[3] = {"w_{inst}", "w_{fin}", "w_{net,fin}"};
        for (int i = 0; i < 3; i++) {
            Text(pic, 6, 55 + 21 * i, KINDS[i]);
            Text(pic, 68, 55 + 21 * i, "l/");
            Text(pic, 134, 55 + 21 * i, "l/");
        }
    }
    {   // 5: material factors, fields at x 185 and y 36, 58, 112
        panel(5);
        Bold(pic, 6, 14, "Teilsicherheitsbeiwerte @g_{M} (Tab. 2.3)");
        Text(pic, 6, 36, "Vollholz");
        Text(pic, 130, 36, "@g_{M} =");
        Text(pic, 6, 58, "Brettschichtholz");
        Text(pic, 130, 58, "@g_{M} =");
        Text(pic, 6, 90, "außergewöhnliche Kombinationen:");
        Text(pic, 6, 112, "alle Baustoffe");
        Text(pic, 130, 112, "@g_{M} =");
    }
    {   // 6: the crack factor, choices at (98, 63) and (98, 106), fields at x 171, y 62 and 80
        panel(6);
        Bold(pic, 6, 16, "Rissfaktor k_{cr} (6.1.7(2))");
        Text(pic, 6, 32, "wirksame Breite b_{ef} = k_{cr}·b");
        Text(pic, 6, 46, "für den Schubnachweis");
        Text(pic, 128, 62, "k_{cr} =");
        Text(pic, 218, 62, "Voll-, BS-Holz");
        Text(pic, 218, 80, "andere");
        Text(pic, 128, 106, "k_{cr} nach deutschem Anhang:");
        Text(pic, 128, 122, "2,0/f_{v,k}  Nadelholz");
        Text(pic, 128, 136, "0,67      Laubholz");
        Text(pic, 128, 150, "2,5/f_{v,k}  Brettschichtholz");
    }
    {   // 7: w_net,fin, choices at (144, 84) and (144, 105)
        panel(7);
        Bold(pic, 6, 16, "Netto-Enddurchbiegung (7.2)");
        Text(pic, 6, 40, "w_{net,fin} = w_{inst} + w_{creep} - w_{c}");
        Text(pic, 6, 84, "w_{inst} aus der");
        Text(pic, 164, 84, "charakteristischen Komb.");
        Text(pic, 164, 105, "quasi-ständigen Komb.");
    }
    {   // 8: the fire factor, field at x 184, y 35
        panel(8);
        Bold(pic, 6, 14, "Brandschutz (EN 1995-1-2 2.3)");
        Text(pic, 6, 35, "alle Baustoffe");
        Text(pic, 115, 35, "@g_{M,fi} =");
        Text(pic, 6, 62, "Bemessungswert der Festigkeit:");
        Text(pic, 6, 78, "f_{d,fi} = k_{mod,fi}·k_{fi}·f_{k}/@g_{M,fi}");
    }
    {   // 9: torsion, fields at x 274, y 80 and 98
        panel(9);
        Bold(pic, 6, 16, "Torsion (6.1.8)");
        Text(pic, 6, 36, "@t_{tor,d} @< k_{shape}·f_{v,d}");
        Text(pic, 6, 52, "k_{shape} = 1 + Faktor·h/b @< Maximum");
        Text(pic, 6, 80, "Faktor (Rechteckquerschnitt)");
        Text(pic, 6, 98, "Maximum von k_{shape}");
    }
    pic.Tile(0, 0, pic.width, pic.height);
    return pic;
}

// The picture as a BMP file of 4 bits per pixel (the pictures have fewer than
// 16 colours).
inline std::string Bmp4(const Picture& pic) { return kxtest::Bmp4(pic.width, pic.height, pic.pixels); }

// The shipped pictures: file below data/, width, height, painter.
struct Shipped {
    const char* file;
    Picture (*draw)();
};

static const Shipped SHIPPED[] = {
    {"NAD/NAD-Kbws.bmp", Buildings},
    {"NAD/NAD_bridge_str_b.bmp", Bridge_Persistent},
    {"NAD/NAD_bridge_ausser.bmp", Bridge_Accidental},
    {"NAD/NAD_bridge_erdbeben.bmp", Bridge_Earthquake},
    {"NAD/NAD_bridge_gebrauch.bmp", Bridge_Service},
    {"NAD/NAD_bridge_str_psi.bmp", Road_Bridges},
    {"NAD/NAD_bridge_fuss_psi.bmp", Footbridges},
    {"NAD/NAD_bridge_bahn_psi.bmp", Railway_Bridges},
    {"NAD/NAD_Func1.bmp", Func1},
    {"NAD/NAD_Func2a.bmp", Func2a},
    {"NAD/NAD_Func2b.bmp", Func2b},
    {"NAD/NAD_Func2c.bmp", Func2c},
    {"NAD/NAD_Func2d.bmp", Func2d},
    {"NAD/NAD_Func3a.bmp", Func3a},
    {"NAD/NAD_Func3b.bmp", Func3b},
    {"NAD/NAD_Func4.bmp", Func4},
    {"NAD/NAD_Func5.bmp", Func5},
    {"NAD/NAD_Func6.bmp", Func6},
    {"NAD/NAD_Func7a.bmp", Func7a},
    {"NAD/NAD_Func7b.bmp", Func7b},
    {"NAD/NAD_Func8.bmp", Func8},
    {"NAD/EC5VarnoNads.bmp", Ec5_Panels},
};

}   // namespace annex_pictures

#endif
