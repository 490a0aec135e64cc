// netcontour.h - net contours of a section model: the closed boundary polygons
// of the section, grouped into areas (an outer contour and its holes), and the
// net file POINTS/LINES/AREAS of the mesh generator.
// Contour points lie relative to the section's centroid (cm); each carries s,
// the signed arc height of the segment that starts at it (positive when the
// arc bulges to the left of the segment, 0 straight). Outer contours run
// counter-clockwise (positive area), holes clockwise. One set exists at a time.
// Arc modes of the face polygons: 0 and other values sample arcs by points
// (mode 1 finer on the plate faces); mode 2 keeps every arc as one segment
// with its arc height, as the mesh generator takes it.
#ifndef KX_PROFILE_NETCONTOUR_H
#define KX_PROFILE_NETCONTOUR_H

#include <cstdio>

#include "profile/secmodel.h"

// Builds the contour set of the model (the previous set is freed): the number
// of areas, 0 for a null model or when the engine gives no result.
int  Build_Net_Contours(Section_Model* model, int mode);
void Free_Net_Contours(void);

int    Net_Area_Count(void);
double Net_Total_Area(void);
// The area of an area: its outer contour less its holes; 0 when out of range.
double Net_Area_Value(int area);
int  Net_Contours_Extents(double* y_min, double* y_max, double* z_min, double* z_max);
int  Net_Area_Hole_Count(int area);
// Points of contour 0 (the outer one) or hole k (1 .. holes) of an area.
int  Net_Contour_Point_Count(int area, int contour);
int  Net_Contour_Point(int area, int contour, int k, double* y, double* z, double* s);
int  Net_Contour_First_Point(int area, int contour, double* y, double* z, double* s);

// Building without a model: slots of polygons, filled point by point.
void Net_Contours_Begin(int slot_count, int arc_mode);
void Net_Contours_Next_Polygon(void);
void Net_Contours_Add_Point(double y, double z, double s);
void Net_Contours_Close_Polygon(int orientation);
int  Net_Contours_Finish(void);
// One area of one circular contour of diameter d about the origin.
void Net_Contours_Circle(double d, int mode);

// The points that divide the arc of height s over the chord from (y1, z1) to
// (y2, z2) into equal pieces of at most max_angle (radians), at least two;
// the ends are not among them. Their number (at most capacity, 0 for a
// straight segment) written to y and z.
int Arc_Inner_Points(double y1, double z1, double y2, double z2, double s, double max_angle,
                     double* y, double* z, int capacity);
// Signed area between the chord of two points and the arc of height s over it:
// positive for s < 0 (an arc bulging to the right of the chord).
double Circular_Segment_Area(double y1, double z1, double y2, double z2, double s);

// The areas as filled polygons in the open graphic block, scaled into the box.
void Plot_Net_Contours(FILE* file, double x0, double y0, double x1, double y1);
// The contours as the faces of a solid between two points, with the section
// axes u (axes 0..2) and v (axes 3..5); the contours of the model are built
// first when one is given. The number of faces written. The contours are freed.
int  Write_Section_Solid(Section_Model* model, FILE* file, int face_id, int mode,
                         const double start[3], const double end[3], const double axes[6]);
// Lists the polygon slots on standard output (diagnostics).
void Dump_Contour_Polygons(void);

// Writes the net file of the contours and meshes it: 0 without areas, when the
// file cannot be written or no mesh generator is installed (reported), else
// the generator's result.
int  Generate_Net_from_Contours(const char* path, double size_factor, int debug);
// The mesh generator of Generate_Net_from_Contours (the FEM link installs it:
// the generator stands on a higher floor). Null removes it.
typedef int (*Net_Mesh_Generator)(const char* path, double size_factor, int debug);
void Set_Net_Mesh_Generator(Net_Mesh_Generator generator);
// The net file alone: 1 written, 0 without areas or when it cannot be written.
int  Write_Net_Contours_File(const char* path);

#endif
