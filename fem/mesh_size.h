// mesh_size.h - element size control and the nodes along the lines: the size
// grid of every area, the size vector of every line and the fixnodes placed
// by them. Stands on the input and records (mesh_input.h).
#ifndef KX_FEM_MESH_SIZE_H
#define KX_FEM_MESH_SIZE_H

#include "fem/mesh_internal.h"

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

#endif
