// polysection.h - imported sections in the print list: the outline points of
// an imported node list (arcs broken into chords) and the picture of the
// section as a graphic block, in its polygon form (filled solids with holes)
// or its line form (the plates through the section model).
// Points are in the frame (u, w) = (-y, z) of the node coordinates, in which
// the section lies in the quadrant u >= 0, w >= 0 (mm).
#ifndef KX_PICTURES_POLYSECTION_H
#define KX_PICTURES_POLYSECTION_H

#include <cstdio>

struct Profile_Record;
struct Section_Plot_Desc;

// Points a collection writes at most; the arrays given must hold as many.
enum { POLYGON_SECTION_MAX_POINTS = 10000 };

// The outline points of the imported nodes of rec: each node, and after a
// node with an arc value the intermediate points of the arc towards the next
// node of its polygon (one chord per 12 degrees). id receives the polygon id
// (polygon form) or 0, number the node number; arc points take the id of
// their node and leave number alone. Any array may be null; without id the
// nodes form one polygon. The number of points, at most
// POLYGON_SECTION_MAX_POINTS; 0 for a record without nodes.
int Collect_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                                   int number[]);
// The same; 0 for a null record.
int Get_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                               int number[]);

#endif
