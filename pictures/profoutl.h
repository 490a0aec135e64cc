// profoutl.h - the outline geometry of the parametric profile types for the
// print-list pictures: the corner values, the sharp outline of each type with
// its rounded root and toe corners expanded to five points each, the two rings
// of the rectangular hollow section, the points of the box, and the extents,
// own-block origin and reference point of a picture.
// Frame: y across, z downward from the top edge, mm of the section; (y0, z0)
// is the picture origin of the type. Dimension fields per type: h, t_w, b_fo,
// t_fo, b_fu, t_fu, b_uo, b_uu hold h, t (flat bar), d (round bar, tube),
// l_1, t_1, l_2, t_2 (angle), b_f, t_f (channel, tee), b, t_f (Z), b, t (top
// and bottom walls of the rectangular hollow section).
#ifndef KX_PICTURES_PROFOUTL_H
#define KX_PICTURES_PROFOUTL_H

#include "profile/profil.h"

#define PROFILE_OUTLINE_MAX 50
#define PROFILE_RING_POINTS 20
#define PROFILE_BOX_POINTS  18

// Radii of the corners: root corners at the top (r_o) and bottom (r_u) web
// joints, the toe radius r_2; welded (rolled flag 0): root corners keep their
// end points at the weld leg and put their middle points on the corner.
struct Profile_Corners {
    double r_o, r_u, r_2;
    int    welded;
};

enum { OUTLINE_SHARP = 0, OUTLINE_ROOT = 1, OUTLINE_TOE = 2 };

// A vertex of a sharp outline and how its corner is rounded.
struct Outline_Vertex {
    double y, z;
    int    kind;
    double radius;
};

void Profile_Plot_Corners(const Profile_Record* profile, Profile_Corners* corners);

// The closed outline of n sharp vertices with every rounded corner written as
// five points of the quarter circle tangent to both edges (0, 22.5, 45, 67.5
// and 90 degrees): the start at the radius along the edge from the previous
// vertex, the end at the radius along the edge to the next one. A toe corner
// of radius 0.01 or less, and the middle points of a welded root corner, lie
// on the vertex. Returns the number of points (at most max; 0 when more
// would be needed).
int Expand_Outline_Corners(int n, const Outline_Vertex v[], int welded, double y[], double z[],
                           int max);

// The outline of the polygon types 1, 3, 4 to 7 and 10 to 15 and 17 at
// (y0, z0), before any mirroring: its point count, 0 for the other types.
int Profile_Outline_Points(const Profile_Record* profile, const Profile_Corners* corners,
                           double y0, double z0, double y[], double z[]);
// The outer and inner rings of the rectangular hollow section, 20 points
// each: four corners from (y0 + b/2, z0) clockwise on paper, the outer one
// rounded by r_outer, the inner one by r_inner.
void Profile_Hollow_Rings(const Profile_Record* profile, double r_outer, double r_inner,
                          double y0, double z0, double outer_y[], double outer_z[],
                          double inner_y[], double inner_z[]);
// The 18 fill points of the box (outer ring of 12 closed on itself, inner
// ring of 4 closed on itself) with the web angle alpha and the horizontal
// web width t_h.
void Profile_Box_Points(const Profile_Record* profile, double y0, double z0, double y[],
                        double z[], double* alpha, double* t_h);

// Width across and height down of the picture of the type; 0 for type 0 and
// types above 17.
void Profile_Plot_Extents(const Profile_Record* profile, double* across, double* down);
// The origin of a picture in a block of its own.
void Profile_Own_Block_Origin(const Profile_Record* profile, int z_mirror, int y_mirror,
                              double* y0, double* z0);
// The point from which the centroid offsets are counted (angles have a rule
// of their own in the picture).
void Profile_Reference_Point(const Profile_Record* profile, double y0, double z0, double* y_ref,
                             double* z_ref);

#endif
