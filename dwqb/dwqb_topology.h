// dwqb_topology.h - winged-edge topology of the line model: the lines are the
// edges of a planar graph on the nodes. For every line it records the
// neighbours in angular order at both ends, the part it belongs to and, for
// each side, the face that side bounds: a closed cell or the outside.
// Two sides bound the same face exactly when their representative lines are
// equal and their bits DWQB_SIDE_START_BITS are equal.
// Diagnostics go to standard output and never stop a calculation.
#ifndef KX_DWQB_DWQB_TOPOLOGY_H
#define KX_DWQB_DWQB_TOPOLOGY_H

#include "dwqb/dwqb_model.h"

const int DWQB_MAX_NODE_LINES = 100;   // lines linked at one node

// Start flags of a face walk on the left and on the right side of a line.
const int DWQB_WALK_LEFT  = DWQB_SIDE_LEFT | DWQB_SIDE_RULE_LEFT | DWQB_SIDE_START_LEFT;     // 0x29
const int DWQB_WALK_RIGHT = DWQB_SIDE_RIGHT | DWQB_SIDE_RULE_RIGHT | DWQB_SIDE_START_RIGHT;  // 0x16

// Rebuilds the neighbours, parts and faces of every line of the model.
void _Winged_Edge_Structure(void);
// Walks once around the face on the side of start that flags names and marks
// that side DWQB_SIDE_CELL or DWQB_SIDE_OUTSIDE.
void _Winged_Edge_Outline(DWQB_Line* start, int flags);
// Sort order of the lines at the node being sorted: by outgoing angle.
int  _Compare_Line_Angle(const DWQB_Line** a, const DWQB_Line** b);

#endif
