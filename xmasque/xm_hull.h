// xm_hull.h - convex hull of the strain limits and the limit strain states.
// In the placed frame a strain state of direction angle is the line
// strain(y) = e0 + k*y (k >= 0). It is admissible when every node of every
// group stays within the limits of its group's line: above the lower-limit
// chain and below the upper-limit chain. The hull keeps the two convex chains
// of these points; XM_Limit_Strain_State walks the boundary of the admissible
// set with the domain parameter (0 uniform at the largest lower limit, 16 the
// steepest admissible state, 33 uniform at the smallest upper limit). The block
// belongs to its section and is rebuilt when stale or built for another angle.
#ifndef KX_XMASQUE_XM_HULL_H
#define KX_XMASQUE_XM_HULL_H

#include "xmasque/xmasque.h"

// Direction of the strain gradient (rad) and domain parameter d in [0, 33]:
// the strain domains of xm_domain.h, whose limit states the hull walks.
struct XM_Domain_Parameter {
    double angle;
    double d;
};

struct XM_Hull_Vertex {
    double              y;       // placed y of the node (m)
    double              value;   // limit strain minus the pre-strain at the node (mm/m)
    Querschnittsknoten* node;    // null for the pivot point
    Querschnittsgruppe* group;   // null for the pivot point
};

// One allocation: this header, both chains of capacity vertices and both slope
// arrays of capacity + 1 entries (slopes[i] is the slope before vertex i).
struct XM_Convex_Hull {
    double          angle;          // placement angle the hull was built for
    XM_Hull_Vertex* lower_chain;    // compression limits: upper convex hull
    XM_Hull_Vertex* upper_chain;    // tension limits: lower convex hull
    double*         lower_slopes;
    double*         upper_slopes;
    double          k_start;        // curvature at parameter 0
    double          k_diagonal;     // largest admissible curvature
    double          k_end;          // curvature at parameter 33
    int             capacity;
    int             lower_count;
    int             upper_count;
    int             lower_top;       // lower vertex of the largest value (first of equals)
    int             diagonal_lower;  // vertices the steepest state touches
    int             diagonal_upper;
    int             upper_top;       // upper vertex of the smallest value (last of equals)
};

// Builds the hull for the current placement (nodes placed) and sets state bit
// 0x800; 0 for a null section, a failed allocation (the section is left
// without a hull) or a missing group member.
int Convex_Hull(Querschnitt* section);
int XM_Ensure_Convex_Hull(Querschnitt* section);
// Limit strain state of the parameter; 0 for a null pointer or without a hull.
int XM_Limit_Strain_State(Querschnitt* section, const XM_Domain_Parameter* parameter,
                          XM_Strain_State* out);

#endif
