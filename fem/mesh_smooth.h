// mesh_smooth.h - the check of an area's net and its smoothing. Stands on the
// input and records and the advancing front (mesh_input.h, mesh_advance.h).
#ifndef KX_FEM_MESH_SMOOTH_H
#define KX_FEM_MESH_SMOOTH_H

#include "fem/mesh_internal.h"

// Sets the run's failure flag when an inner node of the area is not closed
// round by a fan of elements.
void Check_Net(AREA* area);

void Smooth_Net(AREA* area);
void Smooth_Net_by_Node_Connectivity(AREA* area);
void Smooth_Net_by_Improve_3Patches(AREA* area);
void Smooth_Net_by_Improve_8Patches(AREA* area);
void Smooth_Net_by_Centroids(AREA* area, int count);
void Smooth_Net_by_Shape(AREA* area, int count);
int  Verify_Area_Net(AREA* area, double expected_area);

#endif
