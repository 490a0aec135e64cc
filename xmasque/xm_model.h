// xm_model.h - a Querschnitt: containers, nodes, edges, groups, placement,
// strain limits, options and the lazy update of its derived state
// (XM_Update_Querschnitt recomputes whatever is stale).
// Operations return 1 for success and 0 or null for failure; a null pointer
// argument always gives the failure result without effect.
#ifndef KX_XMASQUE_XM_MODEL_H
#define KX_XMASQUE_XM_MODEL_H

#include "xmasque/xm_types.h"

// ---- section ----------------------------------------------------------------

Querschnitt* XM_New_Querschnitt(int id, int extra_size);
void         XM_Free_Querschnitt(Querschnitt* section);
void*        XM_Get_Extra(Querschnitt* section);
int          XM_Set_Limit_Mode(Querschnitt* section, int on);

// Containers: add numbers the item and appends it (1, or 0 and the item stays
// the caller's); remove frees nothing; index of gives -1 when absent.
int                 XM_Add_Node(Querschnitt* section, Querschnittsknoten* node);
Querschnittsknoten* XM_Remove_Node(Querschnitt* section, int index);
int                 XM_Count_Nodes(const Querschnitt* section);
int                 XM_Index_Of_Node(const Querschnitt* section, const Querschnittsknoten* node);
Querschnittsknoten* XM_Get_Node(const Querschnitt* section, int index);
Querschnittsknoten* XM_Find_Node(const Querschnitt* section, int id);
Querschnittsknoten* XM_Find_Node_By_Number(const Querschnitt* section, int number);

int                XM_Add_Edge(Querschnitt* section, Querschnittskante* edge);
Querschnittskante* XM_Remove_Edge(Querschnitt* section, int index);
int                XM_Count_Edges(const Querschnitt* section);
int                XM_Index_Of_Edge(const Querschnitt* section, const Querschnittskante* edge);
Querschnittskante* XM_Get_Edge(const Querschnitt* section, int index);
Querschnittskante* XM_Find_Edge(const Querschnitt* section, int id);
Querschnittskante* XM_Find_Edge_By_Number(const Querschnitt* section, int number);

int                     XM_Add_Stress_Strain_Line(Querschnitt* section, Spannungsdehnungslinie* line);
Spannungsdehnungslinie* XM_Remove_Stress_Strain_Line(Querschnitt* section, int index);
int                     XM_Count_Stress_Strain_Lines(const Querschnitt* section);
int                     XM_Index_Of_Stress_Strain_Line(const Querschnitt* section,
                                                       const Spannungsdehnungslinie* line);
Spannungsdehnungslinie* XM_Get_Stress_Strain_Line(const Querschnitt* section, int index);
Spannungsdehnungslinie* XM_Find_Stress_Strain_Line(const Querschnitt* section, int id);
Spannungsdehnungslinie* XM_Find_Stress_Strain_Line_By_Number(const Querschnitt* section, int number);

int                 XM_Add_Group(Querschnitt* section, Querschnittsgruppe* group);
Querschnittsgruppe* XM_Remove_Group(Querschnitt* section, int index);
int                 XM_Count_Groups(const Querschnitt* section);
int                 XM_Index_Of_Group(const Querschnitt* section, const Querschnittsgruppe* group);
Querschnittsgruppe* XM_Get_Group(const Querschnitt* section, int index);
Querschnittsgruppe* XM_Find_Group(const Querschnitt* section, int id);
Querschnittsgruppe* XM_Find_Group_By_Number(const Querschnitt* section, int number);

// ---- nodes, edges, groups ---------------------------------------------------

Querschnittsknoten* XM_New_Node(int id, double y, double z);
int                 XM_Set_Node(Querschnittsknoten* node, double y, double z);
void                XM_Free_Node(Querschnittsknoten* node);

Querschnittskante* XM_New_Edge(int id, Querschnittsknoten* start, Querschnittsknoten* end,
                               double sagitta);
int                XM_Set_Edge_Sagitta(Querschnittskante* edge, double sagitta);
void               XM_Free_Edge(Querschnittskante* edge);

Querschnittsgruppe* XM_New_Point_Group(int id, Spannungsdehnungslinie* line);
Querschnittsgruppe* XM_New_Area_Group(int id, Spannungsdehnungslinie* line);
Querschnittsgruppe* XM_New_Line_Group(int id, Spannungsdehnungslinie* line);
Querschnittsgruppe* XM_New_Circle_Group(int id, Spannungsdehnungslinie* line,
                                        Querschnittsknoten* centre, double radius);
void                XM_Free_Group(Querschnittsgruppe* group);
int                 XM_Set_Group_Line(Querschnittsgruppe* group, Spannungsdehnungslinie* line);

XM_Point_Item*     XM_Add_Point(Querschnittsgruppe* group, Querschnittsknoten* node, double area);
int                XM_Count_Points(const Querschnittsgruppe* group);
XM_Point_Item*     XM_Get_Point(const Querschnittsgruppe* group, int index);
int                XM_Set_Point_Area(XM_Point_Item* point, double area);
int                XM_Add_Edge_To_Area(Querschnittsgruppe* group, Querschnittskante* edge);
int                XM_Count_Area_Edges(const Querschnittsgruppe* group);
Querschnittskante* XM_Get_Area_Edge(const Querschnittsgruppe* group, int index);
int                XM_Set_Circle_Radius(Querschnittsgruppe* group, double radius);
XM_Line_Item*      XM_Add_Line_Item(Querschnittsgruppe* group, Querschnittskante* edge,
                                    double thickness);
int                XM_Count_Line_Items(const Querschnittsgruppe* group);
XM_Line_Item*      XM_Get_Line_Item(const Querschnittsgruppe* group, int index);

// Nodes that bound a group, in member order: a point group's nodes, both ends
// of every edge of an area group or of every line item's edge; a circle has
// none. The count of node slots, and the node of a slot (null when the member
// or its node is missing).
int                 XM_Group_Node_Count(const Querschnittsgruppe* group);
Querschnittsknoten* XM_Group_Node(const Querschnittsgruppe* group, int slot);

// out receives the previous flags and factor (or the module defaults when group
// or block is null); the group takes the block. Without out nothing changes.
void XM_Set_Group_Factor(XM_Group_Factor* out, Querschnittsgruppe* group,
                         const XM_Group_Factor* block);
void XM_Get_Group_Factor(XM_Group_Factor* out, const Querschnittsgruppe* group);

// ---- placement, strain limits, options, lazy update --------------------------

int XM_Set_Placement(Querschnitt* section, double y0, double z0, double angle, int flags);
int XM_Set_Placement_From(Querschnitt* section, const XM_Placement* placement, int flags);
int XM_Place_Nodes(Querschnitt* section);
int XM_Transform_Strain_Plane(const XM_Strain_Plane* plane, double y0, double z0, double angle,
                              XM_Strain_Plane* out);
int XM_Calc_Strain_Limits(Querschnitt* section);
int XM_Set_Analysis_Options(Querschnitt* section, const XM_Analysis_Options* options);
int XM_Get_Analysis_Options(const Querschnitt* section, XM_Analysis_Options* out);
int XM_Set_Group_Strain_Plane(Querschnittsgruppe* group, const XM_Strain_Plane* plane);
int XM_Scan_Group_Strain_Planes(Querschnitt* section);
int XM_Invalidate(Querschnitt* section, unsigned int flags);
int XM_Update_Querschnitt(Querschnitt* section, unsigned int flags);
// XM_Update_Querschnitt but the nodes' placing: for an integration whose
// groups may read their coordinates in frames of their own, which places the
// nodes only for a group that reads them as placed.
int XM_Update_Querschnitt_Unplaced(Querschnitt* section, unsigned int flags);

// ---- law segments of the section -------------------------------------------

// Prepares every line with the section's options and marks the laws current.
int XM_Prepare_All_Laws(Querschnitt* section);
// mode 1: compression part removed, 2: tension part removed, 0: full laws.
int XM_Mask_Laws(Querschnitt* section, int mode);

#endif
