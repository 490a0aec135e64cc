// rebar.h - reinforcing bars of the standard diameters: areas, numbers of bars
// for a required area, spacings along a length and on a circle, and the data
// of the bar-area sheet "Bew.fläche Stabstahl" (the bar counts of its nine rows,
// kept for the run, and its place on the screen). Lengths in m, areas in m²
// (the sheet shows cm²).
// A count that cannot be formed (a division by zero, a negative root, a count
// beyond int) is refused with -1; a count for an area that is already covered
// is 0.
#ifndef KX_DLGKIT_REBAR_H
#define KX_DLGKIT_REBAR_H

enum { BAR_DIAMETERS = 10 };
// Rows of the sheet: the diameters 6 to 28 mm (the 32 mm bar has no row).
enum { BAR_SHEET_ROWS = 9 };
// Results of the interactive sheet.
enum { BAR_SHEET_CANCEL = 1, BAR_SHEET_ACCEPT = 2 };

// Standard diameter i (0 to 9: 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm), in m;
// 0 for another index.
double Bar_Diameter(int index);

double Bar_Diameter_Below(double d);
double Bar_Centre_Distance(double cover, double stirrup, int bundle_count, double d);
int    Bars_For_Area(double as, double d);
int    Bar_Groups_For_Area(double as, double d, int n, double as0);
double Area_Per_Length_Rounded(double s, double d);
int    Smallest_Diameter_For_Area(double as, int n, int layers);
// Refused with -1 (and *n, *index left alone) for an index range that is
// empty or leaves the table, fewer than one layer, a negative first count or
// an area that is not finite.
int    Bars_And_Diameter_For_Area(double as, int first_count, int first_index, int last_index,
                                  int layers, int* n, int* index);
double Area_Of_Bars(int n, double d);
double Area_Of_Bundles(int n, int k, double d);
double Area_Per_Length(double s, double d);
int    Bars_Over_Length(double length, double s);
int    Bar_Gaps_In_Width(double b, double cover, double spacing, double d);
double Spacing_On_Circle(int n, double r);
double Spacing_Of_Bars(int n, double length);
int    Bars_On_Circle(double s, double r);

// The bar-area sheet. The interactive sheet shows the counts of the rows, lets
// the user change them in place and move the sheet (its centre on the screen),
// and answers BAR_SHEET_CANCEL or BAR_SHEET_ACCEPT. Until one is installed the
// sheet answers as cancelled. Within a run the counts and the place stay from
// one opening to the next; installing a sheet starts both afresh.
typedef int (*Bar_Area_Sheet_Function)(double counts[BAR_SHEET_ROWS], int* centre_x,
                                       int* centre_y);
void   Install_Bar_Area_Sheet(Bar_Area_Sheet_Function sheet);
// The total area of the entered bars in m², or -1 when the user cancels.
double Reinforcement_Area_Sheet(void);
// Area of row i in m² as the sheet shows it: the whole bars of the row's count.
double Bar_Sheet_Row_Area(int row);
double Bar_Sheet_Total_Area(void);
// The text of an area in m² as the sheet shows it ("%6.2f cm²"); size bytes.
char*  Bar_Sheet_Area_Text(double area, char* text, int size);

#endif
