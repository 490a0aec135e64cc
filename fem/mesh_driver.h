// mesh_driver.h - Generate_Net, the entry of the mesh generator, with the
// output and the release of a run's records. The top of the generator: it
// calls every other module of it.
#ifndef KX_FEM_MESH_DRIVER_H
#define KX_FEM_MESH_DRIVER_H

#include "fem/mesh_internal.h"

// Meshes the net input file at path in place: 1 when the net was written over
// it, 0 when three attempts failed (the file keeps the input) or the input
// file was missing (an empty net is written). A larger factor gives smaller
// elements; debug draws every area's net and waits for a key.
int  Generate_Net(const char* path, double factor, int debug);
// Generate_Net with the element sizes of another input: sizes_path holds a
// whole whose areas hold those of path (a symmetric section, of which path
// is the part on one side of its axes). The whole is sized as Generate_Net
// sizes it, and each area of path takes the sizes of the area it lies in, so
// that the part is meshed as finely as the whole would be (a cut along a
// plate's midline would halve the widths its own size control measures).
// Refused (0) when an area of path lies in no area of the whole.
int  Generate_Net_Sized(const char* path, double factor, int debug, const char* sizes_path);

// The nodes and elements of the run as a NODES/ELEMENTS file; 0 when it cannot
// be written.
int  Write_Net(const char* path);

// Releases every record of the run; the size factor, the debug flag and the
// element limit stay.
void Free_Net(void);

// x as printf's "%f" writes it, into out (room for 400 characters); the
// length. Write_Net's number format, faster than printf and the same bytes.
int  Mesh_Format_Fixed6(char* out, double x);

void Number_Net(void);
void Free_Size_Data(void);

#endif
