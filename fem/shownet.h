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
// of the parameter block when that is not 0. A node record that breaks off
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

#endif
