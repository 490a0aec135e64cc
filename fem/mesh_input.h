// mesh_input.h - the net input file and the records of the mesh generator:
// the readers of its three sections, the allocation of the records, the
// node list, the geometry of the lines and the messages of a run. The
// lowest of the generator's modules: it calls none of the others.
#ifndef KX_FEM_MESH_INPUT_H
#define KX_FEM_MESH_INPUT_H

#include <cstdio>

#include "fem/mesh_internal.h"

// The readers of the POINTS, LINES and AREAS sections, in this order, into the
// run state: 1, or 0 when the file is refused (the reason is on the console).
int  Read_Net_Points(FILE* stream);
int  Read_Net_Lines(FILE* stream);
int  Read_Net_Areas(FILE* stream);

// The run's limit: Mesh.element_limit when set, else MESH_MAX_ELEMENTS.
long Mesh_Element_Limit(void);

// Allocation of the generator's records: zeroed; a shortage ends the program.
void* Mesh_Alloc(int count, int size);
void  Mesh_Free(void* block);

// The many small records of a run (nodes, elements, front nodes) come from
// pools of their own: blocks of records carved in order, a freed record kept
// for the next request. A record comes zeroed; Mesh_Release_Pools returns
// every block (Free_Net, after the last record has been let go).
ELEMENT* Mesh_New_Element_Record(void);
void     Mesh_Free_Element_Record(ELEMENT* element);
PLYNOD*  Mesh_New_Plynod_Record(void);
void     Mesh_Free_Plynod_Record(PLYNOD* plynod);
void     Mesh_Release_Pools(void);

// Mesh_Message keeps a refusal or failure message of the run (CP850, without
// its line end) as the last message, which the driver names on standard error
// in the terminal's character set when the run fails; standard output stays
// the caller's. Mesh_Run_Messages holds every message since the run began,
// one a line (an attempt tried again adds its own).
void        Mesh_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* Mesh_Last_Message(void);
const char* Mesh_Run_Messages(void);
void        Mesh_Clear_Message(void);
NODE* New_Node(void);
void  Delete_Node(NODE* node);
int   Build_Circle(LINE* line);
void  Arc_Point_at_Length(const LINE* line, double s, double* x, double* y);
void  Line_Point_at_Length(const LINE* line, double s, double* x, double* y);
void  Point_at_Length(const LINE* line, double s, double* x, double* y);
void  Line_Left_Normal(const LINE* line, double x, double y, double* nx, double* ny);

#endif
