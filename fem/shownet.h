// shownet.h - the view net of the FEM page: the nodes with their values, the
// triangles and the window of a section net, read from a result file (the
// FEM result file "_NN.res" with twenty values per node, or a node stress
// file "_NN_<n>e.res" / "..p.res" with nine). The module owns the view net,
// its two name buffers and the camera of the relief picture, and holds the
// result view's share of the view net (ShowFEM_..., reached through
// showfem.h), which every load calls; the result view draws the net.
// Invariant: a triangle's corners point into the node array of the same net
// or are null (a corner number that no node bears).
#ifndef KX_FEM_SHOWNET_H
#define KX_FEM_SHOWNET_H

#include "fem/femresult.h"

enum { SHOWNET_FEM_VALUES = 20, SHOWNET_MESH_VALUES = 9 };

struct ShowNet_Node {
    int     number;
    int     marks[3];          // 0 in this program
    double  y, z;
    double* values;            // owned, values_per_node doubles
};

struct ShowNet_Triangle {
    int           number;      // 1..m in file order
    int           spare;
    ShowNet_Node* corners[3];  // null for a number that no node bears
};

struct ShowNet_Window {
    double y_min, y_max, z_min, z_max;
};

struct ShowNet_View_Net {
    int               node_count, triangle_count;
    int               values_per_node;
    ShowNet_Node*     nodes;
    ShowNet_Triangle* triangles;
    ShowNet_Window    window;       // the drawing window of the result view
    ShowNet_Window    zoom_window;  // the window of the bare mesh drawing
    int               shown_column;
    int               shown_combination;   // -1: over all combinations
    // The net's shear centre about its centroid in the file's units and axes
    // (before the mirroring above), from "#YM", "#ZM" of the parameter block
    // of a FEM result file and the area of its triangles; known 0 without
    // them and for a node stress file.
    FEM_Net_Shear_Centre shear_centre;
};

// The module's view net (never null).
ShowNet_View_Net* ShowNet_Get_View_Net(void);

// The result file that ShowNet_Read_Res reads: "<directory>/<name>.res".
// 1 stored; 0 when either part is null, the name is empty or either does
// not fit (the buffers are then emptied, so no earlier file is read).
int ShowNet_Set_Res_File(const char* directory, const char* name);
// The values each node of the next load carries (20 or 9); other counts
// are refused (0).
int ShowNet_Set_Values_Per_Node(int count);

// Reads the named result file into the view net (the previous net is
// released first): 1 when it holds nodes and triangles, else 0. The nodes
// are mirrored in y and moved into the positive quadrant (y <- y_max - y,
// z <- z - z_min); the fifth value is divided by the warping constant "#IW"
// of the parameter block when that is not 0. A FEM result file's shear
// centre is "#YM", "#ZM" of that block less the centroid of its triangles
// (the first pair of each key among the block's pairs, finite numbers; a net
// without area gives none). A node record that breaks off
// (fewer than three numbers, or fewer values than a node carries, on its
// line) ends the node list; a triangle record with fewer than three numbers
// ends the triangle list.
int ShowNet_Read_Res(void);

// Releases the view nodes with their values and the triangles; counts 0,
// shown combination -1.
void ShowNet_Release_Net(void);

// The window of a node box enlarged by one fifteenth of its larger extent on
// every side.
ShowNet_Window ShowNet_Window_With_Margin(ShowNet_Window box);

// Fills the view net from a position's FEM net: one view node per net node
// (number, y·scale, z·scale and a copy of its values, as many as the view
// net's values per node, fewer when the node carries fewer) and one view
// triangle per element (number, corners found by node number: the first
// view node that bears it, none when no node does). The previous net is
// released first; the window is the node box with its margin (both copies)
// and the relief camera is set up. scale turns the position's mm into the
// units of the view net: 0.1 for the FEM result file (cm), 1 for a node
// stress file (mm). 1 when the net holds nodes and triangles; 0 (and the
// view net empty) when the position has no nodes or no elements.
int ShowNet_Load_Net(const FEM_Net_Node* nodes, int node_count, const FEM_Net_Element* elements,
                     int element_count, double scale);

// ---------------------------------------------------------------------------
// Screen transforms
// ---------------------------------------------------------------------------

// World (the view net's y, z) to screen pixels and back, in one of four
// orientations; each drawing sets scale s, world centre (c_y, c_z) and
// screen centre (p_x, p_y) from its rectangle. Orientation 0 maps y to the
// right and z downwards; 1 mirrors y, 2 mirrors both, 3 mirrors z.
struct ShowNet_Transform {
    double s;
    double c_y, c_z;
    double p_x, p_y;
};

// Fits the window into the screen rectangle: s = the smaller of the
// rectangle's width over the window's y range and its height over the z
// range; the window's centre maps to the rectangle's centre. A window
// without extent in y or z is taken as one unit wide in it.
void ShowNet_Fit_Window(const ShowNet_Window* window, int x0, int y0, int x1, int y1);
void ShowNet_Set_Transform(const ShowNet_Transform* transform);
const ShowNet_Transform* ShowNet_Get_Transform(void);
// The orientation 0..3 (0 at start); another value is refused (0), else 1.
int ShowNet_Set_Orientation(int orientation);
int ShowNet_Get_Orientation(void);

// Screen coordinates of a world point, cut toward zero (0 for an orientation
// outside 0..3).
int ShowNet_Screen_X(double y, double z);
int ShowNet_Screen_Y(double y, double z);
// World coordinates of a screen point (0 for an orientation outside 0..3 or
// a scale of 0).
double ShowNet_World_Y(int X, int Y);
double ShowNet_World_Z(int X, int Y);

// ---------------------------------------------------------------------------
// The bare mesh and its zoom
// ---------------------------------------------------------------------------

enum { SHOWNET_RING_SIZE = 10 };

// Zoom window <- drawing window.
void ShowNet_Reset_Window(void);
// Stores the zoom window in the ring at the ring index and advances the index
// (after the tenth entry it restarts at 0 and the ring counts as wrapped).
void ShowNet_Push_Window(void);
// Steps the ring index back and restores the zoom window from that entry: 1;
// 0 (nothing changed) at index 0 of a ring that has not wrapped. Stepping
// back from 0 to the last entry clears the wrapped flag.
int ShowNet_Pop_Window(void);
// Empties the ring (index 0, not wrapped).
void ShowNet_Clear_Ring(void);
// Pushes the zoom window, shows the cross-hair over the whole screen until
// the left button is pressed, lets the user drag a rubber rectangle and makes
// its world extent (sorted) the zoom window: 1. 0 when no press came or the
// rectangle has no extent in x or y (the zoom window stays).
int ShowNet_Zoom_Rectangle(void);
// Draws the bare mesh of the zoom window into the screen rectangle: white
// ground, black frame, triangles filled pale green with darker edges, red
// marks at nodes whose first mark is set.
// The view's box: white with a black frame; drawing is clipped to its inside.
void ShowNet_Frame_And_Clip(int x0, int y0, int x1, int y1);
void ShowNet_Draw_Net(int x0, int y0, int x1, int y1);

// ---------------------------------------------------------------------------
// Text copies of the net files
// ---------------------------------------------------------------------------

// The program that shows text files: the environment variable KX_TEXT_VIEWER,
// else the user setting TextViewer (see docs/platform.md, settings file); a
// path, started with the file as its one argument, no shell involved.
// Copies "<dir>/<name>.net" to "<dir>/<name> (NET).txt" (overwriting) and
// starts the viewer on the copy without waiting: 1 started; 0 when the copy
// fails, no viewer is set or it cannot be started (one line on standard
// error, and a message box while the graphics mode runs).
int ShowNet_Show_Net_Text(void);
// The same for "<dir>/<name>.fem" and "<dir>/<name> (FEM).txt".
int ShowNet_Show_FEM_Text(void);

// The camera of the result view's relief picture. The relief's axes: the
// height h, a along the view net's z and b along its y; the camera looks from
// the eye at the target at height 0 above the centre of the drawing window.
struct ShowFEM_Camera {
    double h_e, a_e, b_e;      // eye
    double a_c, b_c;           // target (height 0)
    double L;                  // view size: the diagonal of the window
};

// Releases the view net (nodes with their values, triangles): counts 0,
// shown combination -1.
void ShowFEM_Free_Net(void);
// The camera for the view net's drawing window: target at the window's
// centre, L its diagonal, eye at (2L, a_c + 4L, b_c + 2L).
void ShowFEM_Init_Camera(void);
const ShowFEM_Camera* ShowFEM_Get_Camera(void);
// Replaces the camera (the relief's mouse turns the eye and sets its height).
void ShowFEM_Set_Camera(const ShowFEM_Camera* camera);

#endif
