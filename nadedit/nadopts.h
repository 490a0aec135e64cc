// nadopts.h - the display options of the annex editor: a small modal sheet,
// "Darstellungsoptionen", in which the user chooses whether the annex pages
// show every rule of every code or only the rules of one registered
// application. The answer goes into the registry's selection state
// (NAD_App_Selection), which the rule masks read when a page is built.
#ifndef KX_NADEDIT_NADOPTS_H
#define KX_NADEDIT_NADOPTS_H

// Runs the sheet: 1 when the user confirms with "ok" (the selection state
// then holds the choice), 0 on "abbrechen" or the window's close button (the
// selection state is then exactly as before the call, the radio choices too).
int NAD_Display_Options(void);

// Forgets the remembered placement of the sheet, as at program start.
void NAD_Display_Options_Reset(void);

#endif
