// mesh_internal.h - the back room of the mesh generator: its records, the
// state of one run and the operations its modules share (input and records,
// driver, size control, front construction, advancing front, check and
// smoothing). Only the generator's modules and their tests include it; callers
// use meshgen.h.
// The records of one run live in the state `Mesh` and are released by Free_Net;
// every element is counter-clockwise, every node of the output is numbered 1..n.
#ifndef KX_FEM_MESH_INTERNAL_H
#define KX_FEM_MESH_INTERNAL_H

#include <vector>

#include "fem/meshgen.h"

struct NODE;
struct ELEMENT;
struct AREA;

// One record of the POINTS section.
struct POINT {
    int    id;
    int    node_number;   // number of the NODE made here, 0 if none
    int    use_count;     // line ends of loops and inner lines on this point
    double x, y;
    NODE*  node;
};

// The arc of a LINE whose relative arc height is not 0.
struct CIRCLE {
    int     n;              // number of polygon points, start and end included
    double  rho;            // relative arc height (sagitta / chord)
    double  xm, ym;         // chord midpoint
    double  nx, ny;         // unit normal left of start -> end
    double  chord;
    double  sagitta;        // rho * chord, signed
    double  bulge;          // 1 when the sagitta is positive, else 0
    double  radius;         // |R|
    double  xc, yc;         // centre
    double  angle, angle_deg;
    double* x;
    double* y;
};

// Element sizes along a LINE: 30 samples, sample i at length i * step.
enum { MESH_LINE_SAMPLES = 30 };
struct DVECTOR {
    int    n;
    double step;
    float  vector[MESH_LINE_SAMPLES];
};

// Element sizes over an AREA: values at the grid nodes (x0 + i dx, y0 + j dy).
struct DMATRIX {
    int    nx, ny;
    double x0, dx, y0, dy;
    float* matrix;          // value of node (i, j) at i + nx * j
};

struct FIXNODE {
    int    number;
    double position;        // length from the start of the line
    NODE*  node;
};

// One record of the LINES section.
struct LINE {
    int      id;
    int      active;
    int      fixnode_count;
    int      use_count;
    double   length;
    POINT*   start;
    POINT*   end;
    CIRCLE*  arc;           // none for a straight line
    DVECTOR* size;
    FIXNODE* fixnode;
};

// One closed loop of an area.
struct EDGE {
    int     line_count;
    int     poly_count;
    double  signed_area;    // positive counter-clockwise
    double  xmin, xmax, ymin, ymax;
    LINE**  line;
    int*    swit;           // 0 along the line, 1 against it
    double* xpoly;
    double* ypoly;
};

struct AREA {
    int      id;
    int      hole_count, second_count, inner_line_count, inner_point_count;
    double   total_area;
    EDGE*    outer;
    EDGE*    hole;          // hole_count loops
    EDGE*    second;        // read, kept and released
    LINE**   in_line;
    POINT**  in_point;      // read, kept and released
    DMATRIX* grid;
    NODE*    first_node;
    ELEMENT* first_element;
};

struct NODE {
    int       number;
    int       patch_count;
    int       patch_capacity;
    double    x, y;
    double    shape_x, shape_y;   // accumulated moves of the shape smoothing
    ELEMENT** patch;
    POINT*    point;
    LINE*     line;
    AREA*     area;
    NODE*     next;
    NODE*     prev;
};

struct ELEMENT {
    int      number;
    int      spare;
    NODE*    node[3];             // counter-clockwise
    AREA*    area;
    ELEMENT* next;
    ELEMENT* prev;
};

// A front node; several may carry one NODE (both sides of a slit).
struct PLYNOD {
    int     number;
    int     ix, iy;               // bucket, 1-based
    double  x, y;
    long    serial;               // order of making
    PLYNOD* next;
    PLYNOD* prev;
    PLYNOD* ply_next;             // none when the node has left the front
    PLYNOD* ply_prev;
    NODE*   node;
    AREA*   area;
    LINE*   line;
    POINT*  point;                // set on the first front node of a loop line
};

// The records and the run state of one Generate_Net call: the module state the
// generator's modules share (defined in mesh_input.cpp). Free_Net empties it,
// keeping only the debug flag, the size factor and the element limit.
struct MESH_STATE {
    POINT*   point;   int point_count;
    LINE*    line;    int line_count;
    AREA*    area;    int area_count;
    NODE*    node_head;    NODE*    node_tail;    int node_count;
    ELEMENT* element_head; ELEMENT* element_tail; int element_count;
    int      next_node_number;
    int      next_element_number;
    int      debug;
    double   size_factor;
    int      failure;
    double   meshed_area;
    double   total_area;
    int      trace;
    AREA*    current_area;
    long     element_limit;   // 0: MESH_MAX_ELEMENTS; kept by Free_Net
};
extern MESH_STATE Mesh;

// The most elements a run may be asked for: a request whose estimate
// (Estimate_Area_Elements) exceeds it is refused before meshing. Nets of
// sections come to some ten thousand elements; this many take the generator a
// few seconds and the solver much longer.
const long MESH_MAX_ELEMENTS = 1000000;

// The run's limit: Mesh.element_limit when set, else MESH_MAX_ELEMENTS.
long Mesh_Element_Limit(void);

// Elements whose quality 2A / (sum of squared sides) falls to this are taken
// as degenerate; smoothing never makes one.
const double MESH_MIN_QUALITY = 1e-4;

// Allocation of the generator's records: zeroed; a shortage ends the program.
void* Mesh_Alloc(int count, int size);
void  Mesh_Free(void* block);

// The node, element and front-node lists are doubly linked through next/prev
// between a head and a tail; these two keep the three links in step.
template <typename T>
void Mesh_Link_Last(T* item, T** head, T** tail)
{
    item->prev = *tail;
    item->next = nullptr;
    if (*tail) (*tail)->next = item;
    else *head = item;
    *tail = item;
}

template <typename T>
void Mesh_Unlink(T* item, T** head, T** tail)
{
    if (item->prev) item->prev->next = item->next;
    else *head = item->next;
    if (item->next) item->next->prev = item->prev;
    else *tail = item->prev;
}

// Input and records (mesh_input.cpp; the readers are in meshgen.h).
// Mesh_Message prints a refusal or failure message of the run on the console
// and keeps it (without its line end) as the last message, which the driver
// names on standard error when the run fails.
void        Mesh_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* Mesh_Last_Message(void);
void        Mesh_Clear_Message(void);
NODE* New_Node(void);
void  Delete_Node(NODE* node);
int   Build_Circle(LINE* line);
void  Arc_Point_at_Length(const LINE* line, double s, double* x, double* y);
void  Line_Point_at_Length(const LINE* line, double s, double* x, double* y);
void  Point_at_Length(const LINE* line, double s, double* x, double* y);
void  Line_Left_Normal(const LINE* line, double x, double y, double* nx, double* ny);

// Driver and output (mesh_driver.cpp; Generate_Net, Write_Net and Free_Net are in meshgen.h).
void Number_Net(void);
void Free_Size_Data(void);
// Meshed area / total area into the progress bar of the generator's window
// (the driver owns the window; nothing happens while none is open).
void Set_Net_Progress(double fraction);

// Element size control and line nodes (mesh_size.cpp).
void   Build_Edge_Polygon(AREA* area, EDGE* edge);
void   New_Size_Grid(AREA* area);
void   Count_Area_Uses(AREA* area);
void   New_Line_Size_Vector(LINE* line);
void   Set_Grid_Size(DMATRIX* grid, double x, double y, double size);
double Size_at_Point(const DMATRIX* grid, double x, double y);
double Line_Size_at(const LINE* line, double s);
void   Line_Sizes_to_Grid(AREA* area);
void   Line_Ray_Sizes(AREA* area);
void   Ray_Line_Size(DMATRIX* grid, double px, double py, double dx, double dy, const LINE* line);
void   Point_Line_Sizes(AREA* area);
void   Point_Point_Sizes(AREA* area);
void   Grade_Size_Grid(DMATRIX* grid);
double Estimate_Area_Elements(const AREA* area);
void   Limit_Line_Sizes_by_Grid(AREA* area);
int    Place_Line_Fixnodes(LINE* line);

// Front construction (mesh_front.cpp).
void    Build_Front_Grid(void);
int     Build_Area_Front(AREA* area);
void    Line_to_Front(AREA* area, LINE* line, int swit);
void    Merge_Front_Rings(void);
PLYNOD* New_Front_Node(POINT* point, LINE* line, AREA* area, double x, double y);
PLYNOD* Copy_Front_Node(const PLYNOD* node);
void    Purge_Front_Nodes(void);
void    Free_Front(void);
PLYNOD* Front_Head(void);
double  Front_Ring_Area(void);
void    Front_Bucket(double x, double y, int* ix, int* iy);
void    Front_Box(double* xmin, double* xmax, double* ymin, double* ymax);
void    Front_Nodes_Near(double x, double y, double radius, std::vector<PLYNOD*>& out);
void    Print_Front_Ring(const PLYNOD* start);

// Advancing front (mesh_advance.cpp).
void     Advance_Front(void);
int      Left_Hand_Node(double ax, double ay, double bx, double by, double qx, double qy,
                        double h);
double   Triangle_Quality(double ax, double ay, double bx, double by, double cx, double cy);
double   Signed_Quality(const NODE* a, const NODE* b, const NODE* c);
ELEMENT* Make_Element(PLYNOD* a, PLYNOD* b, PLYNOD* c, AREA* area);
ELEMENT* New_Element(void);
void     Add_Element_to_NodePatch(NODE* node, ELEMENT* element);
void     Erase_Element_from_NodePatch(NODE* node, ELEMENT* element);

// Smoothing and the final test of an area (mesh_smooth.cpp; Check_Net is in meshgen.h).
void Smooth_Net(AREA* area);
void Smooth_Net_by_Node_Connectivity(AREA* area);
void Smooth_Net_by_Improve_3Patches(AREA* area);
void Smooth_Net_by_Improve_8Patches(AREA* area);
void Smooth_Net_by_Centroids(AREA* area, int count);
void Smooth_Net_by_Shape(AREA* area, int count);
int  Verify_Area_Net(AREA* area, double expected_area);

#endif
