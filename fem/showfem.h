// showfem.h - the FEM result view: one result column of the view net drawn
// as a flat colour plot of the section or as a relief (the net lifted by the
// value, seen in perspective), the value under the pointer in the flat plot,
// and the relief turned (Strg) and raised (Shift) with the mouse. What the
// loaders of the view net need of it (its release, the camera) lives with the
// view net in shownet.h, which this face includes.
// The geometry and colour rules (class boundaries, palettes, camera and
// projection, the value box, barycentric weights, grid lines) are functions
// of their arguments and the view net, testable without a screen.
#ifndef KX_FEM_SHOWFEM_H
#define KX_FEM_SHOWFEM_H

#include "fem/shownet.h"

// The six displayed columns of a view node.
enum {
    SHOWFEM_EPSILON = 0,    // strain in per mille (signed)
    SHOWFEM_SIGMA_X = 1,    // normal stress N/mm² (signed)
    SHOWFEM_TAU = 2,        // shear stress N/mm²
    SHOWFEM_SIGMA_V = 3,    // equivalent stress N/mm²
    SHOWFEM_U = 4,          // utilisation
    SHOWFEM_OMEGA = 5,      // warping value mm² (signed)
    SHOWFEM_COLUMNS = 6
};

enum { SHOWFEM_FLAT = 0, SHOWFEM_RELIEF = 1 };
enum { SHOWFEM_CLASSES = 30, SHOWFEM_MAX_COLOURS = SHOWFEM_CLASSES + 1 };

// The settings that the FEM page's form items edit directly. The shown
// column is the view net's (ShowNet_View_Net.shown_column).
struct ShowFEM_Settings {
    int display_mode;   // SHOWFEM_FLAT or SHOWFEM_RELIEF
    int palette;        // 0 red-white-blue, 1 jet, 2 grey with red beyond 1.01
    int grid;           // 1: triangle edges in the flat plot
    int plastic;        // 1: the plastic variant ("Grenzzustand" in the legend)
    int relief_kind;    // 0 the net lifted by the value; 1 the net displaced in
                        // its plane by the first two values ("Querschnittsdehnung")
};
ShowFEM_Settings* ShowFEM_Get_Settings(void);

// ---------------------------------------------------------------------------
// Colour classes and palettes
// ---------------------------------------------------------------------------

// The inner class boundaries of a column with its minimum and maximum, in
// ascending order; the count (29, 30 for the utilisation) is the answer, the
// class range goes to *lower and *upper (either may be null):
// - signed columns 0, 1, 5: ±X with X = max(|min|, |max|), at least 0.0001;
// - columns 2, 3: min .. max, widened to ±0.0001 about its middle when the
//   column has no spread (an all-zero column: -0.0001 .. 0.0001);
// - column 4: k/31 (k = 1..29) and 1.01, range 0 .. 1; the class above 1.01
//   takes the extra colour.
// An unknown column answers 0.
int ShowFEM_Class_Boundaries(int column, double minimum, double maximum, float* boundaries,
                             double* lower, double* upper);
// Entry j (0..29) of the palette as RGB: palette 0 (255, 17j, 17j) for
// j <= 14, (v, v, 255) with v = 8.5·(58 - 2j) above; palette 1 the jet ramp
// at x = j/30; palette 2 grey 255·(1 - (j + 1)/30). Channels are cut to
// integers. 0 for an unknown palette or j, else 1.
int ShowFEM_Palette_Entry(int palette, int j, int rgb[3]);
// The RGB colours of the classes of a column, lowest class first: the
// palette as listed for the signed columns, reversed for the others (palette
// 2 the same for all); column 4 adds the extra colour red. The count.
int ShowFEM_Class_Colours(int palette, int column, int rgb[SHOWFEM_MAX_COLOURS][3]);
// The class range of the last colour plot, which the page prints at the ends
// of its palette picture (0 and 1 for the utilisation).
void ShowFEM_Palette_Labels(double* lower, double* upper);

// ---------------------------------------------------------------------------
// Node values
// ---------------------------------------------------------------------------

// Stores the value of a column of a view node; ignored unless 0 <= node <
// node count and 0 <= column < values per node. Node 0 sets the column's
// minimum and maximum, every other node widens them.
void ShowFEM_Set_Node_Value(int node, int column, double value);
// The minimum and maximum kept for a column (0 for an unknown column).
void ShowFEM_Column_Range(int column, double* minimum, double* maximum);
// The largest magnitude of the shown column's values over all view nodes;
// with rescale != 0 and a maximum != 0 the relief's height factor becomes
// 0.08·L/maximum for column 0 and 0.05·L/maximum otherwise, so that no node
// lifts or sinks by more than that share of the camera distance L.
// Answers 1 when the view net has nodes, else 0.
int ShowFEM_Max_and_Scale(int rescale);
int ShowFEM_Rescale(void);
double ShowFEM_Column_Maximum(void);
double ShowFEM_Height_Factor(void);
void ShowFEM_Set_Height_Factor(double factor);

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

// The box of a triangle's corners; 0 (outputs untouched) when a corner is
// missing.
int ShowFEM_Triangle_Box(const ShowNet_Triangle* triangle, double* y_min, double* y_max,
                         double* z_min, double* z_max);
// Barycentric weights of the point (y, z) in the triangle (w[k] belongs to
// corner k, they add up to 1); 0 for a degenerate triangle or a missing
// corner.
int ShowFEM_Barycentric(const ShowNet_Triangle* triangle, double y, double z, double w[3]);
// The view node nearest to (y, z) (the first on ties); -1 without nodes.
int ShowFEM_Nearest_Node(double y, double z);
// The shown column interpolated at (y, z) in the first triangle at the node
// nearest to the point that contains it (all weights >= 0): 1, else 0.
int ShowFEM_Value_At(double y, double z, double* value);

// The relief's projection of the point at height h over the view net's point
// (y, z) seen from the camera: screen-plane coordinates u (right) and v
// (down), the target at (0, 0).
void ShowFEM_Project(const ShowFEM_Camera* camera, double h, double y, double z, double* u,
                     double* v);
// Turns the eye about the vertical axis through the target by phi (rad);
// the eye's horizontal distance from the target and its height stay.
void ShowFEM_Turn_Eye(ShowFEM_Camera* camera, double phi);

// The box of the value shown under the pointer: text width + 10 by font
// height + 5 pixels, its top left 22 pixels below the pointer, moved left and
// up to keep 8 pixels from the right and bottom screen edges and never
// beyond the left and top edges. box = x1, y1, x2, y2 (edges included).
void ShowFEM_Value_Box(int pointer_x, int pointer_y, int text_width, int font_height,
                       int screen_width, int screen_height, int box[4]);

// ---------------------------------------------------------------------------
// Grid lines of the relief and grid points
// ---------------------------------------------------------------------------

// One end of a grid line: the point on the triangle edge from a to b at the
// parameter t (point = a + t·(b - a)).
struct ShowFEM_Line_End {
    float         y, z;
    ShowNet_Node* a;
    ShowNet_Node* b;
    float         t;
};
struct ShowFEM_Grid_Line {
    ShowFEM_Line_End   end[2];
    ShowFEM_Grid_Line* next;
};
struct ShowFEM_Grid_Point {
    float               y, z;
    ShowNet_Triangle*   triangle;
    double              w[3];
    ShowFEM_Grid_Point* next;
};

// The lines of constant y and of constant z with the step 0.01·(y range +
// z range) of the window from its lower corner, cut by every triangle, then
// the grid points; the old lists are released first.
void ShowFEM_Build_Isolines(void);
// The grid points: every crossing of the grid inside a triangle.
void ShowFEM_Build_Grid_Points(void);
// Adds the point to the grid-point list when the triangle contains it: 1.
int ShowFEM_Add_Grid_Point(ShowNet_Triangle* triangle, double y, double z);
const ShowFEM_Grid_Line* ShowFEM_Grid_Lines(int* count);
const ShowFEM_Grid_Point* ShowFEM_Grid_Points(int* count);
void ShowFEM_Free_Grid(void);

// ---------------------------------------------------------------------------
// Drawing and the mouse
// ---------------------------------------------------------------------------

// The drawing function of the picture area: the column maximum, then the
// colour plot or the relief by the display mode.
void ShowFEM_Paint(int x0, int y0, int x1, int y1);
void ShowFEM_Draw_Colour_Plot(int x0, int y0, int x1, int y1);
// A rectangle without extent (x1 <= x0 or y1 <= y0) redraws into the last one.
// Relief kind 1 draws, over the flat net, the net displaced in its plane by
// the first two values of every node times 0.0625·L/column maximum.
void ShowFEM_Draw_Relief(int x0, int y0, int x1, int y1);
// Flat plot: shows the interpolated value under the pointer in a box until
// the pointer leaves the picture area (y below 100) or no event can come.
void ShowFEM_Track_Mouse(void);
// Relief: Strg turns the eye by the pointer's distance from the screen's
// centre column and sets its height from the pointer's height; Shift sets
// the height factor from the pointer's height; any other mask ends the loop.
void ShowFEM_Rotate_Scale(void);

#endif
