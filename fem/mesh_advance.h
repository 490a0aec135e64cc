// mesh_advance.h - the advancing front that fills one area with triangles,
// the making of elements and the patches of the nodes. Stands on the input
// and records, the size control and the front (mesh_input.h, mesh_size.h,
// mesh_front.h).
#ifndef KX_FEM_MESH_ADVANCE_H
#define KX_FEM_MESH_ADVANCE_H

#include "fem/mesh_internal.h"

void     Advance_Front(void);
int      Left_Hand_Node(double ax, double ay, double bx, double by, double qx, double qy,
                        double h);
double   Triangle_Quality(double ax, double ay, double bx, double by, double cx, double cy);
double   Signed_Quality(const NODE* a, const NODE* b, const NODE* c);
ELEMENT* Make_Element(PLYNOD* a, PLYNOD* b, PLYNOD* c, AREA* area);
ELEMENT* New_Element(void);
void     Add_Element_to_NodePatch(NODE* node, ELEMENT* element);
void     Erase_Element_from_NodePatch(NODE* node, ELEMENT* element);

// Meshed area / total area into the progress bar of the generator's window.
// The window belongs to the driver, which stands above the front: it installs
// the bar's setter here (Install_Net_Progress) at the start of every run. With
// none installed, or null, nothing is shown.
void Set_Net_Progress(double fraction);
void Install_Net_Progress(void (*show)(double fraction));

#endif
