// nadec0page.cpp - the EN 1990 annex page. The record's 383 load factors are
// laid over the pictures of the tables of EN 1990 Annex A1 (buildings) and A2
// (bridges): pairs gamma_sup, gamma_inf at x 262 and 321; triples psi_0,
// psi_1, psi_2 at 231, 281, 331 (and psi_2 of the earthquake situation at
// 381 for buildings); rows 22 px apart.
#include "nadedit/nadec0page.h"

#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nadedit/nadpage.h"
#include "platform/qub_screen.h"

enum { ROW_STEP = 22, PAIR_X0 = 262, PAIR_X1 = 321 };
static const int s_psi_x[4] = {231, 281, 331, 381};

static NAD_Page_Frame s_page;
static int s_header_colour;
static int s_building_expanded = 1;
static int s_bridge_expanded = 1;
static int s_section_enable = 1;

// Each field takes its value within the range the annex reader reads it in
// (nad/nadio.h): partial factors of actions, psi, the track factors.
static void _Pair(int area, int y, double* pair)
{
    NAD_Page_Ranged(&s_page, area, PAIR_X0, y, &pair[0], "%5.2f", 0, &NAD_RANGE_GAMMA_ACTION);
    NAD_Page_Ranged(&s_page, area, PAIR_X1, y, &pair[1], "%5.2f", 0, &NAD_RANGE_GAMMA_ACTION);
}

static void _Psi(int area, int y, double* values, int count)
{
    for (int k = 0; k < count; k++) NAD_Page_Ranged(&s_page, area, s_psi_x[k], y, &values[k], "%4.2f", 0, &NAD_RANGE_PSI);
}

// psi_0 and psi_2 only (the rail rows without psi_1).
static void _Psi_Outer(int area, int y, double* values)
{
    NAD_Page_Ranged(&s_page, area, s_psi_x[0], y, &values[0], "%4.2f", 0, &NAD_RANGE_PSI);
    NAD_Page_Ranged(&s_page, area, s_psi_x[2], y, &values[2], "%4.2f", 0, &NAD_RANGE_PSI);
}

static void _Section_Header(int area, int base, const char* title, int* expanded)
{
    Add_Box_to_SVA(area, 10, base + 14, 350, base + 33, s_header_colour);
    Add_Check_Box_to_SVA(area, 35, base + 28, "                         ", 0, BLACK_CI, expanded,
                         &s_section_enable);
    Add_Text_to_SVA(area, 35, base + 29, title, 0x11004, BLACK_CI, 0);
}

static void _Building_Fields(int area, NAD_EC0_Param* r)
{
    int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_SVA(area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, white);
    for (int i = 0; i < 5; i++) _Pair(area, 124 + ROW_STEP * i, r->building_gamma[0][i]);
    for (int i = 0; i < 6; i++) _Pair(area, 369 + ROW_STEP * i, r->building_gamma[1][i]);
    for (int i = 0; i < 5; i++) _Pair(area, 613 + ROW_STEP * i, r->building_gamma[2][i]);
    _Pair(area, 745, r->building_gamma[2][6]);   // the earthquake action itself
    for (int i = 0; i < 5; i++) _Pair(area, 861 + ROW_STEP * i, r->building_gamma[3][i]);
    for (int i = 0; i < NAD_EC0_BUILDING_ROWS; i++) {
        int gaps = (i >= 3) + (i >= 6);   // a free row after the 3rd and after the 6th category
        _Psi(area, 1113 + ROW_STEP * (i + gaps), r->building_psi[i], 4);
    }
}

// The four partial-factor pictures of the bridges: 11 action rows, then the
// extra pairs (action index, y) below them.
static void _Bridge_Gamma(int area, int b, const char* file, int top, int bottom, int first_row,
                          double (*gamma)[2], const int* extra, int extras)
{
    int white = Nearest_RGB_Color(255, 255, 255);
    Add_Bitmap_to_SVA(area, file, 0, b + top, 381, b + bottom, white);
    for (int i = 0; i < 11; i++) _Pair(area, b + first_row + ROW_STEP * i, gamma[i]);
    for (int k = 0; k < extras; k++) _Pair(area, b + extra[2 * k + 1], gamma[extra[2 * k]]);
}

static void _Bridge_Fields(int area, int b, NAD_EC0_Param* r)
{
    int white = Nearest_RGB_Color(255, 255, 255);
    static const int persistent[] = {12, 387};
    static const int accidental[] = {12, 773, 13, 795};
    static const int earthquake[] = {12, 1181, 14, 1203};
    static const int service[] = {12, 1589};
    _Bridge_Gamma(area, b, "NAD\\NAD_bridge_str_b.bmp", 29, 404, 123, r->bridge_gamma[0], persistent, 1);
    _Bridge_Gamma(area, b, "NAD\\NAD_bridge_ausser.bmp", 415, 815, 509, r->bridge_gamma[1], accidental, 2);
    _Bridge_Gamma(area, b, "NAD\\NAD_bridge_erdbeben.bmp", 823, 1223, 917, r->bridge_gamma[2], earthquake, 2);
    _Bridge_Gamma(area, b, "NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606, 1325, r->bridge_gamma[3], service, 1);

    Add_Bitmap_to_SVA(area, "NAD\\NAD_bridge_str_psi.bmp", 0, b + 1617, 381, b + 2017, white);
    for (int i = 0; i < NAD_EC0_ROAD_ROWS; i++) _Psi(area, b + 1692 + ROW_STEP * i, r->road_psi[i], 3);
    Add_Bitmap_to_SVA(area, "NAD\\NAD_bridge_fuss_psi.bmp", 0, b + 2005, 381, b + 2246, white);
    for (int i = 0; i < NAD_EC0_FOOT_ROWS; i++) _Psi(area, b + 2080 + ROW_STEP * i, r->foot_psi[i], 3);

    Add_Bitmap_to_SVA(area, "NAD\\NAD_bridge_bahn_psi.bmp", 0, b + 2239, 381, b + 3103, white);
    // Rows 0, 1 and 8 of the railway table carry no psi_1.
    for (int i = 0; i < 9; i++) {
        int y = b + 2314 + ROW_STEP * i;
        if (i == 0 || i == 1 || i == 8) _Psi_Outer(area, y, r->rail_psi[i]);
        else _Psi(area, y, r->rail_psi[i], 3);
    }
    for (int i = 9; i < NAD_EC0_RAIL_ROWS; i++)
        _Psi(area, b + 2530 + ROW_STEP * (i - 9), r->rail_psi[i], 3);
    for (int k = 0; k < 3; k++)
        NAD_Page_Ranged(&s_page, area, s_psi_x[1], b + 3044 + ROW_STEP * k, &r->track_factor[k], "%4.2f", 0,
                        &NAD_RANGE_TRACK_FACTOR);
}

int NAD_EC0_Page(int area, NAD_EC0_Param* record, int editable)
{
    NAD_Page_Begin(&s_page, &NAD_ROW_RULE_EC2, area, editable);
    s_header_colour = Nearest_RGB_Color(83, 217, 190);
    int base = 0;
    if (NAD_App_Rule_Visible(0, 0)) {
        _Section_Header(area, 0, "Faktoren für den Hochbau", &s_building_expanded);
        if (s_building_expanded) _Building_Fields(area, record);
        base = s_building_expanded ? 1541 : 30;
    }
    if (NAD_App_Rule_Visible(0, 1)) {
        _Section_Header(area, base, "Faktoren für den Brückenbau", &s_bridge_expanded);
        if (s_bridge_expanded) _Bridge_Fields(area, base, record);
    }
    return NAD_Page_End(area);
}

int NAD_EC0_Stub(void)
{
    return 0;
}

int* NAD_EC0_Building_Expanded(void)
{
    return &s_building_expanded;
}

int* NAD_EC0_Bridge_Expanded(void)
{
    return &s_bridge_expanded;
}
