// barsheet.h - the interactive bar-area sheet "Bew.fläche Stabstahl": nine
// rows of bar counts for the diameters 6 to 28 mm, the area of each row and
// their sum in cm², changed in place as the user types, and a sheet the user
// may drag (its centre is kept for the next opening). The counts and the
// areas are those of the reinforcement tools (rebar.h), which ask the sheet
// installed there; Use_Bar_Area_Sheet installs this one.
#ifndef KX_DLGKIT_BARSHEET_H
#define KX_DLGKIT_BARSHEET_H

#include "dlgkit/rebar.h"

// Runs the sheet on the counts around the centre (moved onto the screen and
// following the sheet); BAR_SHEET_CANCEL or BAR_SHEET_ACCEPT.
int  Run_Bar_Area_Sheet(double counts[BAR_SHEET_ROWS], int* centre_x, int* centre_y);
// Installs the sheet for Reinforcement_Area_Sheet (counts and place afresh).
void Use_Bar_Area_Sheet(void);

#endif
