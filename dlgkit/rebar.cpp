// rebar.cpp - reinforcing bars of the standard diameters and the data of the
// bar-area sheet.
// Owns the diameter table, the bar counts of the sheet's nine rows (doubles,
// 0 at the start of the run, kept between openings), the sheet's centre on the
// screen (the screen centre until the sheet is first shown) and the installed
// interactive sheet. The area of one bar is pi d^2 / 4; areas that the sheet
// and the diameter search compare are rounded to 6 decimals (1 mm²).
#include "dlgkit/rebar.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "lib/ctools_num.h"
#include "platform/qeltwin.h"

static const double DIAMETERS[BAR_DIAMETERS] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                0.016, 0.020, 0.025, 0.028, 0.032};
// Spacings below this are no spacing (a division by them is refused or gives 0).
static const double NO_SPACING = 1e-8;
// What a spacing of fewer than two bars is.
static const double NO_NEIGHBOUR = 1e100;

static double                  s_counts[BAR_SHEET_ROWS];
static int                     s_centre_x = -1;
static int                     s_centre_y = -1;
static Bar_Area_Sheet_Function s_sheet;

static double _R6(double x)
{
    return Round_Decimals(x, 6);
}

static double _Bar_Area(double d)
{
    return M_PI / 4.0 * d * d;
}

// The integer part of a count, -1 when it is no number or beyond int, 0 for
// a negative count.
static int _Count(double x)
{
    if (!std::isfinite(x) || x > (double)INT_MAX) return -1;
    return x < 0 ? 0 : (int)x;
}

double Bar_Diameter(int index)
{
    return index >= 0 && index < BAR_DIAMETERS ? DIAMETERS[index] : 0.0;
}

double Bar_Diameter_Below(double d)
{
    double below = -1.0;
    for (double diameter : DIAMETERS) {
        if (d > diameter) below = diameter;
    }
    return below;
}

double Bar_Centre_Distance(double cover, double stirrup, int bundle_count, double d)
{
    return cover + stirrup + (bundle_count > 1 ? d : d / 2.0);
}

// n = ceil(A_s / (pi d^2 / 4)).
int Bars_For_Area(double as, double d)
{
    if (!(d > 0)) return -1;
    return _Count(ceil(as * 4.0 / (M_PI * d * d)));
}

// Groups of |n| bars for the area still missing when A_s0 is placed.
int Bar_Groups_For_Area(double as, double d, int n, double as0)
{
    if (!(d > 0) || n == 0) return -1;
    return _Count(ceil((as - as0) * 4.0 / (M_PI * d * d * fabs((double)n))));
}

// Area per length of bars at spacing s in hundredths, a = 100 pi d^2 / (4 s),
// rounded down to a half hundredth (a remainder above 0.4999 counts as the
// half) and given back as a / 100: a 10 mm bar (d = 1.0 cm) every 0.15 m
// gives 5.236 cm²/m, shown as 5.235.
double Area_Per_Length_Rounded(double s, double d)
{
    if (fabs(s) < NO_SPACING) return 0.0;
    double a = 100.0 * M_PI * d * d / (4.0 * s);
    double k = floor(a);
    return (a - k > 0.4999 ? k + 0.5 : k) * 0.01;
}

int Smallest_Diameter_For_Area(double as, int n, int layers)
{
    for (int i = 0; i < BAR_DIAMETERS; i++) {
        if (_R6(_R6(n * _Bar_Area(DIAMETERS[i])) * layers - as) >= 0) return i;
    }
    return -1;
}

// The search runs through n = first count, first count + 1, ... and, for each
// n, through the diameters of the range. No n below A_s / (layers a_max) - 2
// can reach the area with the largest diameter a_max of the range (the
// rounding to 1 mm² is far below one bar), so the search starts there.
int Bars_And_Diameter_For_Area(double as, int first_count, int first_index, int last_index,
                               int layers, int* n, int* index)
{
    if (first_index < 0 || last_index >= BAR_DIAMETERS || first_index > last_index ||
        layers < 1 || first_count < 0 || !std::isfinite(as)) {
        return -1;
    }
    double needed = as / (layers * _Bar_Area(DIAMETERS[last_index]));
    if (needed > (double)(INT_MAX - 4)) return -1;
    int count = first_count;
    if (needed - 2 > count) count = (int)(needed - 2);
    for (;; count++) {
        for (int i = first_index; i <= last_index; i++) {
            if (as <= layers * _R6(count * _Bar_Area(DIAMETERS[i]))) {
                if (n) *n = count;
                if (index) *index = i;
                return count;
            }
        }
    }
}

double Area_Of_Bars(int n, double d)
{
    return _R6(n * _Bar_Area(d));
}

// n bundles of k bars: the bundle acts as one bar of diameter sqrt(k) d.
double Area_Of_Bundles(int n, int k, double d)
{
    if (k <= 0) return 0.0;
    double area = n * _Bar_Area(sqrt((double)k) * d);
    return area > 0 ? area : 0.0;
}

double Area_Per_Length(double s, double d)
{
    if (fabs(s) < NO_SPACING) return 0.0;
    return _R6(_Bar_Area(d) / s);
}

int Bars_Over_Length(double length, double s)
{
    if (s == 0) return -1;
    int count = _Count(length / s + 1.0);
    return count < 0 ? -1 : count < 2 ? 2 : count;
}

int Bar_Gaps_In_Width(double b, double cover, double spacing, double d)
{
    if (!(d + spacing > 0)) return -1;
    double clear = b - d - 2.0 * cover;
    if (d + spacing > clear) return 0;
    return _Count(clear / (d + spacing));
}

// Chord of the angle 2 pi / n on the circle of radius r.
double Spacing_On_Circle(int n, double r)
{
    return n >= 1 ? 2.0 * r * sin(M_PI / n) : NO_NEIGHBOUR;
}

double Spacing_Of_Bars(int n, double length)
{
    return n >= 2 ? length / (n - 1) : NO_NEIGHBOUR;
}

// Bars at chord s on a circle of radius r: each takes the angle 2 asin(s / 2r).
int Bars_On_Circle(double s, double r)
{
    if (!(s > 0) || !(r > 0) || s > 2.0 * r) return -1;
    return _Count(M_PI / asin(s / (2.0 * r)));
}

// ---------------------------------------------------------------------------
// Bar-area sheet
// ---------------------------------------------------------------------------

void Install_Bar_Area_Sheet(Bar_Area_Sheet_Function sheet)
{
    s_sheet = sheet;
    // A sheet installed starts afresh: no bars entered, opened at the centre.
    for (double& count : s_counts) count = 0.0;
    s_centre_x = s_centre_y = -1;
}

double Bar_Sheet_Row_Area(int row)
{
    if (row < 0 || row >= BAR_SHEET_ROWS) return 0.0;
    return _R6(trunc(s_counts[row]) * _Bar_Area(DIAMETERS[row]));
}

double Bar_Sheet_Total_Area(void)
{
    double total = 0.0;
    for (int row = 0; row < BAR_SHEET_ROWS; row++) total += Bar_Sheet_Row_Area(row);
    return total;
}

char* Bar_Sheet_Area_Text(double area, char* text, int size)
{
    if (!text || size < 1) return nullptr;
    int length = snprintf(text, (size_t)size, "%6.2f cm²", area * 10000.0);
    return length >= 0 && length < size ? text : nullptr;
}

double Reinforcement_Area_Sheet(void)
{
    if (s_centre_x < 0) {
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
    }
    if (!s_sheet) return -1.0;
    int result = s_sheet(s_counts, &s_centre_x, &s_centre_y);
    return result == BAR_SHEET_ACCEPT ? Bar_Sheet_Total_Area() : -1.0;
}
