// meshgen.h - the triangular mesh generator of general cross-sections.
// A net input file (points, straight lines and circular arcs, areas bounded by
// an outer loop, holes and inner slit lines) is meshed into linear triangles by
// an advancing front and written back as the NODES/ELEMENTS net file that the
// section solver reads. Lengths are in the unit of the file (cm on the FEM road).
// The face of the generator for its callers: Generate_Net (mesh_driver.h) is
// the entry; the readers of the input (mesh_input.h), Write_Net and Free_Net
// (mesh_driver.h) and Check_Net (mesh_smooth.h) let a caller take one run
// apart. The records and the run state are in mesh_internal.h. The generator's
// own modules never include this face.
#ifndef KX_FEM_MESHGEN_H
#define KX_FEM_MESHGEN_H

#include "fem/mesh_driver.h"
#include "fem/mesh_input.h"
#include "fem/mesh_smooth.h"

#endif
