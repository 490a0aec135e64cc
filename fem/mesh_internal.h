// mesh_internal.h - the back room of the mesh generator: its records, the
// state of one run and the constants and list links its modules share. It
// declares no operation: each module of the generator has a header of its own
// (input and records mesh_input.h, size control mesh_size.h, front
// construction mesh_front.h, advancing front mesh_advance.h, check and
// smoothing mesh_smooth.h, driver and output mesh_driver.h), and every module
// includes the headers of the modules it calls. Callers use meshgen.h.
// The records of one run live in the state `Mesh` (mesh_internal.cpp) and are
// released by Free_Net;
// every element is counter-clockwise, every node of the output is numbered 1..n.
#ifndef KX_FEM_MESH_INTERNAL_H
#define KX_FEM_MESH_INTERNAL_H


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

// The elements round a node; most nodes have at most MESH_PATCH_INLINE, which
// live in the node itself (patch points at patch_inline until it grows).
enum { MESH_PATCH_INLINE = 8 };
struct NODE {
    int       number;
    int       patch_count;
    int       patch_capacity;
    double    x, y;
    double    shape_x, shape_y;   // accumulated moves of the shape smoothing
    ELEMENT** patch;
    ELEMENT*  patch_inline[MESH_PATCH_INLINE];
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
    double   quality;             // Signed_Quality at the nodes' places, kept by the smoothing moves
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
    int      over_limit;      // the attempt needs more elements than allowed
};
extern MESH_STATE Mesh;

// The most elements a run may make: a request whose estimate
// (Estimate_Area_Elements) exceeds it is refused before meshing, and so is a
// line that needs more nodes than a net within it can have; the estimate can
// be several times low (outlines whose fine parts fill little of their box),
// so the front stops and refuses when its count passes the limit. Nets of
// sections come to some ten thousand elements; this many take the generator a
// few seconds and the solver much longer.
const long MESH_MAX_ELEMENTS = 1000000;

// Elements whose quality 2A / (sum of squared sides) falls to this are taken
// as degenerate; smoothing never makes one.
const double MESH_MIN_QUALITY = 1e-4;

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

#endif
