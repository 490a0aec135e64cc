// mesh_front.h - the front of one area: its rings of front nodes and the
// bucket grid that finds them by position. Stands on the input and records
// (mesh_input.h) and on the element estimate of the size grid (mesh_size.h).
#ifndef KX_FEM_MESH_FRONT_H
#define KX_FEM_MESH_FRONT_H

#include <vector>

#include "fem/mesh_internal.h"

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
// The front nodes Front_Nodes_Near has looked at in this process, in the
// buckets it searched: the work of the front, for its tests.
long    Front_Nodes_Examined(void);
void    Print_Front_Ring(const PLYNOD* start);

#endif
