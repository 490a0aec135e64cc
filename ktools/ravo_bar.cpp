// ravo_bar.cpp - the reinforcement bar label.
// The line and its marks follow the dimension lines (overshoot h, slashes at
// 45 degrees) with longer cross lines; the four texts stand on both sides of
// the line along its left normal, turned with it. The diameter symbol is a
// symbol file of the viewer, placed unturned before the diameter text.
#include "ktools/ravo_bar.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_state.h"
#include "ktools/koliplot_text.h"
#include "lib/ctools.h"

#include <cmath>
#include <cstdio>

const int  Bar_Diameters[BAR_DIAMETER_COUNT + 2] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
const char Bar_Grade_Names[BAR_GRADE_COUNT][14] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

// 25 less one unit in the last place: lines of length 5 are labelled.
static const double MIN_SQUARED_LENGTH = 24.999999999999996;
// Half length of a slash per h, 0.4 sqrt(2), enlarged by 1.5.
static const double SLASH_HALF = 1.5 * 0.5656854249492381;

void Grafic_Bar_Label(double x1, double y1, double x2, double y2, double h, int grade,
                      int diameter, double spacing, double area, double cover, double v,
                      int number)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (!(dx * dx + dy * dy >= MIN_SQUARED_LENGTH)) return;
    if (grade < 0 || grade >= BAR_GRADE_COUNT || diameter < 0 || diameter >= BAR_DIAMETER_COUNT) {
        Grafic_Tell("Bewehrungsbeschriftung",
                    "Stahlsorte oder Durchmesser unbekannt, nicht gezeichnet");
        return;
    }
    if (!Grafic_Scales_Usable("Bewehrungsbeschriftung")) return;
    const Grafic_Writer_State& w = Grafic_Writer;
    double sx = w.sx, sy = w.sy;
    Grafic_Begin_Group();
    Grafic_Set_Pen(1);
    Grafic_Set_Dash_Pattern(0);
    double a = Line_Angle(x1, y1, x2, y2);
    double c = cos(a), s = sin(a);
    Grafic_Line(x1 - c * h / sx, y1 - s * h / sy, x2 + c * h / sx, y2 + s * h / sy);
    // Cross lines 6 h to the left and 4.4 h to the right of the direction.
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    for (int i = 0; i < 2; i++)
        Grafic_Line(px[i] - 6 * h * s / sx, py[i] + 6 * h * c / sy, px[i] + 4.4 * h * s / sx,
                    py[i] - 4.4 * h * c / sy);
    double b = a + M_PI / 4;
    double slash_x = SLASH_HALF * h * cos(b) / sx, slash_y = SLASH_HALF * h * sin(b) / sy;
    for (int i = 0; i < 2; i++)
        Grafic_Line(px[i] - slash_x, py[i] - slash_y, px[i] + slash_x, py[i] + slash_y);
    Grafic_Set_Text_Angle(a);
    Grafic_Set_Text_Height(2.1 * h);
    Grafic_Code_8(6);
    double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    double nx = -s, ny = c;   // left normal
    char text[128];
    snprintf(text, sizeof text, "%5.2f cm²", area);
    Grafic_Text_Centred_Rotated(mx + 1.6 * h / sy * nx, my + 1.6 * h / sy * ny, text);
    double bx = mx + 4.8 * h / sy * nx, by = my + 4.8 * h / sy * ny;
    Grafic_Font_Symbol((bx - 8.48 * h / sx) * sx, (by + 1.3 * h / sy) * sy, "DURCHM.OCM");
    snprintf(text, sizeof text, "   %d/%4.1f", Bar_Diameters[diameter], spacing);
    Grafic_Text_Centred_Rotated(bx, by, text);
    Grafic_Set_Text_Height(1.8 * h);
    snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, v);
    Grafic_Text_Centred_Rotated(mx - 1.6 * h / sy * nx, my - 1.6 * h / sy * ny, text);
    if (number > 0)
        snprintf(text, sizeof text, "%s Nr. %i", Bar_Grade_Names[grade], number);
    else
        snprintf(text, sizeof text, "%s", Bar_Grade_Names[grade]);
    Grafic_Text_Centred_Rotated(mx - 4 * h / sy * nx, my - 4 * h / sy * ny, text);
    Grafic_End_Group();
}
