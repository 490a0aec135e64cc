// dwqb_cells.h - closed cells of the thin-walled section.
// Plain mode: a breadth-first search over the node graph turns every line that
// closes a cycle into a cell, a chain of directed edges once around it
// (DWQB_Model.cell_search). Outline mode: the cells are the faces the
// winged-edge walks classify as closed; the torsion passes collect them with
// their equations in the cells buffer (DWQB_Model.cells).
#ifndef KX_DWQB_DWQB_CELLS_H
#define KX_DWQB_DWQB_CELLS_H

#include "dwqb/dwqb_model.h"

// Plain-mode cell search, after every node was found connected. Fills the walk
// queue, the cell table and DWQB_Model.cell_count and returns that count:
// the number of cells; -1 when the search did not reach every node; -2 when a
// queue or edge record could not be allocated (pending error
// DWQB_ERROR_NO_MEMORY); -3 when the section has more than 100 cells or a node
// more than 50 lines (pending error DWQB_ERROR_TABLE_FULL). After a failure
// the cell table is empty.
int _Find_Cells(void);

// Gives every edge of the cell chains back to the free edge list, empties the
// cell table and sets the queue fill to 0.
void DWQB_Release_Cell_Chains(void);

// Appends the cell (representative line, side flag word) to the cells buffer
// (the per-cell operation of the outline-mode cell enumeration; user is not
// used): 1, or 0 when the buffer cannot grow (it then keeps its old cells).
int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* line, int side_flags, void* user);

#endif
