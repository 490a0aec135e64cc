// mesh_internal.cpp - the state of one run of the mesh generator, which every
// module of the generator reads and writes (mesh_internal.h says what it holds).
#include "fem/mesh_internal.h"

MESH_STATE Mesh;
