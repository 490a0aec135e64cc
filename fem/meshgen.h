// meshgen.h - the triangular mesh generator of general cross-sections.
// A net input file (points, straight lines and circular arcs, areas bounded by
// an outer loop, holes and inner slit lines) is meshed into linear triangles by
// an advancing front and written back as the NODES/ELEMENTS net file that the
// section solver reads. Lengths are in the unit of the file (cm on the FEM road).
// Generate_Net is the entry; the others let a caller take one run apart. The
// records, the run state and the modules behind this face are in mesh_internal.h.
#ifndef KX_FEM_MESHGEN_H
#define KX_FEM_MESHGEN_H

#include <cstdio>

struct AREA;

// Meshes the net input file at path in place: 1 when the net was written over
// it, 0 when three attempts failed (the file keeps the input) or the input
// file was missing (an empty net is written). A larger factor gives smaller
// elements; debug draws every area's net and waits for a key.
int  Generate_Net(const char* path, double factor, int debug);

// The readers of the POINTS, LINES and AREAS sections, in this order, into the
// run state: 1, or 0 when the file is refused (the reason is on the console).
int  Read_Net_Points(FILE* stream);
int  Read_Net_Lines(FILE* stream);
int  Read_Net_Areas(FILE* stream);

// The nodes and elements of the run as a NODES/ELEMENTS file; 0 when it cannot
// be written.
int  Write_Net(const char* path);

// Releases every record of the run; the size factor, the debug flag and the
// element limit stay.
void Free_Net(void);

// Sets the run's failure flag when an inner node of the area is not closed
// round by a fan of elements.
void Check_Net(AREA* area);

#endif
