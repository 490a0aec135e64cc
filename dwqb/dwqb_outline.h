// dwqb_outline.h - the exact outline of every plate: its two faces (thickness
// varying along the line), end faces cut square or rotated at free ends, faces
// of lines meeting at a node cut at their intersection, fillets where radii are
// given, and end pieces joining each corner to the node, so that the outlines
// of all lines at a node fit together without overlap.
// The ten segments of a line form one counter-clockwise loop through both
// nodes: a -> 0 end piece, 1 fillet, 2 right face, 3 fillet, 4 end piece -> b
// -> 5 end piece, 6 fillet, 7 left face, 8 fillet, 9 end piece -> a.
// Readers use only segments with DWQB_SEG_USED set and DWQB_SEG_HIDDEN clear;
// a drawing of the outer contour also leaves out end pieces marked
// DWQB_SEG_END_PIECE. Outlines are stale once the model changes.
#ifndef KX_DWQB_DWQB_OUTLINE_H
#define KX_DWQB_DWQB_OUTLINE_H

#include "dwqb/dwqb_model.h"

// k of a corner side: the line's right face, or its left face.
const int DWQB_CORNER_RIGHT = 5;
const int DWQB_CORNER_LEFT  = 10;

// The ten outline segments of a line (searched like DWQB_Find_Line), or null.
DWQB_Outline_Segment* DWQB_Line_Outline(int id);
// The point of a segment at t (-1 first end, +1 second end); a null segment
// gives (0, 0), null outputs are skipped.
void DWQB_Outline_Point(double t, const DWQB_Outline_Segment* seg, double* y, double* z);
// The polygon every user integrates, bounds, cuts and meshes a segment as:
// its edges (1 for a straight segment) and its point at t (-1 first end, +1
// second end; t = -1 + 2 i / chords the i-th corner, between corners on the
// edge). The polygon lies on the material's side of an arc, so that the
// section never holds more material than its outline: the tangents of a
// root fillet, the inscribed chords of a salient fillet, the inscribed
// chords (2 x subdiv) of a curved plate's faces. A null segment gives (0, 0)
// and 1 edge; null outputs are skipped.
int  DWQB_Outline_Chords(const DWQB_Outline_Segment* seg);
// 1 when the segment's polygon is the tangents of a root fillet (its corners
// lie off the arc, on the material's side), else 0.
int  DWQB_Outline_Tangents(const DWQB_Outline_Segment* seg);
void DWQB_Outline_Chord_Point(double t, const DWQB_Outline_Segment* seg, double* y, double* z);

// Builds the outline of every line; needs _Winged_Edge_Structure first.
void _Set_Line_Outlines(void);
// One corner at node: L1 arrives there with its fillet piece f1 and end piece
// e1, L2 leaves with its end piece e2 and fillet piece f2; k names the face
// (DWQB_CORNER_*); a missing side has a null line.
void _Line_Outline(DWQB_Node* node, DWQB_Line* L1, int k1, DWQB_Outline_Segment* f1,
                   DWQB_Outline_Segment* e1, DWQB_Line* L2, int k2, DWQB_Outline_Segment* e2,
                   DWQB_Outline_Segment* f2);
// Cuts face v of line with the straight line through node in the direction
// (-sin angle, cos angle): 1 and *u the line parameter of the cut, or 0 and
// *u unchanged.
int  _Calc_Line_Node_Rot_Outline(DWQB_Node* node, DWQB_Line* line, double* u, double angle,
                                 double v);
// Repairs two end pieces meeting at a node (s1 ends there, s2 starts there)
// when a corner has crossed the line's axis; (y_ref, z_ref) is the other node.
void _Check_Line_End_Pieces(DWQB_Outline_Segment* s1, DWQB_Outline_Segment* s2,
                            double y_ref, double z_ref);
// Solves _Line_Point(u_1, v_1, G_1) = _Line_Point(u_2, v_2, G_2) from the
// start values; the curves are those DWQB_Set_Intersection_Curves set last.
// 1 on success, else 0; the outputs get the last iterate in either case.
int  _Intersect_Line_Curves(double* u_1, double* u_2, double u_1_start, double u_2_start);
// Sets the solve context of _Intersect_Line_Curves: the two curves with their
// thickness offsets and the residual limit (squared distance).
void DWQB_Set_Intersection_Curves(const DWQB_Line_Geometry* g_1, double v_1,
                                  const DWQB_Line_Geometry* g_2, double v_2, double epsilon);

#endif
