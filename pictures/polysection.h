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
// The number of outline points of rec, however many: a collection that
// returns POLYGON_SECTION_MAX_POINTS holds all of them only where this is no
// more.
int Count_Polygon_Section_Points(const Profile_Record* rec);
// The same as Collect_Polygon_Section_Points; 0 for a null record.
int Get_Polygon_Section_Points(const Profile_Record* rec, double u[], double w[], int id[],
                               int number[]);

// Option bits of Plot_Polygon_Section.
enum { POLYGON_NO_HOLE_LINES = 2,   // no outlines and no numbers of holes
       POLYGON_NO_NUMBERS = 4 };    // no node and line numbers, no axes of the node coordinates

// The picture of the imported section of desc: filled solids with holes in
// the hole colour (polygon form) or the plates through the section model and
// as lines (line form), each form with node numbers, the axes of the node
// coordinates and two overall dimension lines when annotations is not 0.
// Axes mode: 0 none, 1 principal and y/z axes with S and M, 2 an unlabelled
// axis cross with S and M, 3 a centroid dot with S and M, others S and M.
// Draws into the open block at desc's scale, or with a scale below 1e-8
// chooses one and writes a block of its own on print. Returns the scale used,
// or desc's scale when nothing was drawn (not an imported section, no nodes,
// line form without lines, polygon form with lines, an extent below 1 mm).
double Plot_Polygon_Section(const Section_Plot_Desc* desc, FILE* print, int options, int axes,
                            int annotations);
// The input protocol's picture of an imported section in the open graphic
// block: origin (ref_y, ref_z), the block's scale, light-blue fill, pen 2,
// black outlines. Returns S, or 0 and draws nothing when the block has no
// usable scale.
double Plot_Polygon_In_Block(const Profile_Record* profile, double ref_y, double ref_z,
                             FILE* print, int options, int axes, int annotations);
// The input protocol's picture of any profile in the open block: an imported
// section (polygon not 0) as above, else the picture of a parametric or
// catalogue profile.
void Plot_Section_In_Block(const Profile_Record* profile, double ref_y, double ref_z, FILE* print,
                           int polygon, int options, int axes, int annotations);

#endif
