// qimport_geom.h - geometric questions about one imported section at a time
// and its thumbnail. Plate queries answer for thin-walled objects (NODES and
// LINES, line = 0-based index into LINES), polygon queries for thick-walled
// objects (POLYS, arcs replaced by chords). Coordinates are cm relative to the
// centroid (.EY_, .EZ_ of the VALUES block, 0 when missing); vectors and
// points go out as {0, y, z}. Each cache holds the object asked about last;
// asking about another rebuilds it, a failed build leaves it empty.
#ifndef KX_PROFILE_QIMPORT_GEOM_H
#define KX_PROFILE_QIMPORT_GEOM_H

#include "profile/qimport_object.h"

enum { QIMPORT_POLYGON_MAX = 100 };

int QImport_Load_Plates(const QImport_Object* object);
int QImport_Plate_Sides(const QImport_Object* object, int line);
// kind 0 and 4 the normal (d_z, -d_y), 1 the direction d from a to b, 2 the
// other normal, 3 -d; 0 for a bad argument or a line of zero length.
int QImport_Plate_Direction(const QImport_Object* object, int line, int kind, int word,
                            double vector[3]);
// The corner of the plate's rectangle (kind 0 at a on the side of the normal,
// 1 at b on it, 2 at b opposite, 3 at a opposite) and its outward diagonal.
int QImport_Plate_Corner(const QImport_Object* object, int line, int kind, int word, int* flag,
                         double point[3], double direction[3]);

int QImport_Load_Polygons(const QImport_Object* object);
int QImport_Polygon_Points(const QImport_Object* object, int polygon);
int QImport_Polygon_Edge_Normal(const QImport_Object* object, int polygon, int point, int word,
                                double vector[3]);
// The point and the bisector of its corner; flag 0 (direction 0) where the
// corner is nearly straight, else -1 or 1 for the side it points to.
int QImport_Polygon_Corner(const QImport_Object* object, int polygon, int point, int word,
                           int* flag, double point_out[3], double direction[3]);

// The thumbnail from the PICTURE block into the window rectangle; filter 3
// draws any kind, else only objects of that kind.
void QImport_Draw_Picture(const QImport_Object* object, int x0, int y0, int x1, int y1, int margin,
                          int filter);

// Empties the caches that hold the object (null: both).
void QImport_Forget_Geometry(const QImport_Object* object);

#endif
