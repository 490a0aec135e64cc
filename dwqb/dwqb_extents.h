// dwqb_extents.h - operations on the whole thin-walled model: the rigid motion
// that places a section built in the builder's own coordinates, and the
// smallest axis-parallel rectangle that holds the section with its thicknesses.
#ifndef KX_DWQB_DWQB_EXTENTS_H
#define KX_DWQB_DWQB_EXTENTS_H

#include "dwqb/dwqb_model.h"

// p = {dy, dz, angle} (cm, cm, rad): every node is shifted, then turned about
// the origin from +y towards +z, and every line geometry rebuilt. Topology,
// outlines and results stay as the last calculation left them. Returns 1.
int DWQB_Move_Rotate(const double p[3]);

// The extents of the section: 0 when the ones stored by the last calculation
// are handed out, 1 when they were computed from the model (not stored).
int DWQB_Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max);

#endif
