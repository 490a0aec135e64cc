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
