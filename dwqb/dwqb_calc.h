// dwqb_calc.h - the calculation of the thin-walled engine: from the model of
// nodes and plate lines to the result tree, the three result blocks, the
// section summary and DWQB_Section_Values.
// Outline mode (flag 0x1000 or the outline switch): every plate is integrated
// over its true outline, any number of separate parts and closed cells.
// Plain mode: every plate is its chord with its mean thickness, one connected
// part (dwqb_plain.h). Values the flag word marks as given survive.
// Result codes (DWQB_ERROR_*): 0, or the pending error, which stays until the
// next DWQB_Free_Geometry or DWQB_Reset. A calculation that fails never
// leaves the values of an earlier section looking like its own: it returns
// DWQB_ERROR_NO_MEMORY when the result tree could not be laid out (the
// values then are those of the last successful calculation),
// DWQB_ERROR_SHEAR_GROUP when a line fits into no ordered line list (nothing
// is integrated), DWQB_ERROR_HEADER_FULL when the header arrays cannot hold
// the model, DWQB_ERROR_SINGULAR from the call that found a principal second
// moment below 0.0001 cm4 (plain mode).
#ifndef KX_DWQB_DWQB_CALC_H
#define KX_DWQB_DWQB_CALC_H

#include "dwqb/dwqb_model.h"

int DWQB_Calculate(void);
// DWQB_Calculate, then the hook that makes the line-model builder forget the
// model it holds (installed by that builder); returns the calculation's code.
int DWQB_Calculate_Invalidate_Key(void);
// Installs the invalidation hook of DWQB_Calculate_Invalidate_Key (null: none).
void DWQB_Set_Invalidate_Hook(void (*hook)(void));

// Lays out the result tree of the outline mode: 1, or 0 when a block could not
// grow (no tree) or a line fits into no ordered line list (counts left 0).
int  _Init_Result_Buffer(void);
// Writes DWQB_Section_Values from the result blocks, keeping the given values.
void _Set_Section_Values(void);

#endif
