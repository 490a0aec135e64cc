// fems_reference.h - the reference net and the rewritten reference file.
// The reference file (the net file's name with the extension "ref") holds a
// second net of the same section; the solver carries its nodal results over to
// every reference node by linear interpolation and then replaces the file with
// the 18 section parameters, the reference nodes with 16 results each and the
// reference triangles. The 16 results of a node are, per unit load, its
// function w and its face stresses (fems_net.h).
#ifndef KX_FEMSOLVER_FEMS_REFERENCE_H
#define KX_FEMSOLVER_FEMS_REFERENCE_H

#include <cstdio>

#include "femsolver/fems_net.h"

struct FEMS_Ref_Node {
    int     id;
    double  y, z;
    double* results;   // FEMS_RESULT_COUNT values in the order of the node results; the nodes' results
                       // lie in one block
};

struct FEMS_Ref_Triangle {
    FEMS_Ref_Node* nodes[3];
};

extern FEMS_Ref_Node*     FEMS_Ref_Nodes;
extern int                FEMS_Ref_Node_Count;
extern FEMS_Ref_Triangle* FEMS_Ref_Triangles;
extern int                FEMS_Ref_Triangle_Count;

// The reference file's path for a net path; 0 when it does not fit (size bytes).
int   FEMS_Reference_Path(const char* net_path, char* out, int size);
// The reference file beside the net file, opened with mode; null when it
// cannot be or is a directory (FEMS_Refusal_Reason says why).
FILE* FEMS_Open_Reference_File(const char* net_path, const char* mode);
// Reads the reference net beside the net file; 1 when it is usable, else 0
// (nothing kept; FEMS_Refusal_Reason says why). A file that holds the results of
// an earlier run is refused.
int   FEMS_Read_Reference_Net(const char* net_path);
// Reads the reference net and interpolates the results onto it; 0 when the
// reference net was refused.
int   FEMS_Map_Reference_Net(const char* net_path);
void  FEMS_Interpolate_to_Reference_Net(void);
// The solver node nearest to (y, z), the first in list order of equally near
// ones; through the node grid while one is built, else by scanning the list.
FEMS_Node* FEMS_Nearest_Node(double y, double z);
// The bucket grid of the solver nodes that FEMS_Interpolate_to_Reference_Net
// builds for its queries and releases afterwards; 0 (and no grid) when the
// net is empty or too flat for it, and the plain scan answers instead.
int   FEMS_Build_Node_Grid(void);
void  FEMS_Release_Node_Grid(void);
// Interpolates the results of the solver net at (y, z) into out.
void  FEMS_Interpolate_Point(double y, double z, double out[FEMS_RESULT_COUNT]);
// 1 when the 18 section parameters and the results of every solver node are
// finite numbers; a value that is not (an overflow of a net far beyond any
// section's size) makes the run a failed solve.
int   FEMS_Results_Finite(void);
// 1 when the written results of every reference node are finite numbers; a
// reference node far outside the solved net (a coordinate such as 1e308)
// extrapolates to an overflow, and the reference file is refused (*node_id
// names the first such node).
int   FEMS_Reference_Results_Finite(int* node_id);
// 1 when a node of the reference net lies outside the solved net's extent
// (widened by 1 % of its larger side), with its id and coordinates: its
// results would be extrapolated, and the reference file is refused.
int   FEMS_Reference_Node_Outside(int* node_id, double* y, double* z);
void  FEMS_Write_Params(FILE* file);
void  FEMS_Write_Results(FILE* file);
// Replaces the reference file by the parameters and results (through a
// temporary file beside it and a rename). 0 when it cannot be written (it stays
// as it was; FEMS_Refusal_Reason says why); a file without any write permission
// counts as one that cannot be written.
int   FEMS_Write_Reference_File(const char* net_path);
void  FEMS_Release_Reference(void);

#endif
