// nadsel.h - the selection of the national annex by the user. The sheet
// "Nationale Anwendungsdokumente" and the warning shown when a position names
// an annex that no longer exists belong to the interactive program; it
// installs them here. Until then the selection keeps the active annex and the
// warning is one line on standard error.
#ifndef KX_NAD_NADSEL_H
#define KX_NAD_NADSEL_H

// The selection sheet: lets the user choose the annex in force and activates
// it; returns the result of NAD_Activate.
typedef int (*NAD_Selection_Function)(void);
// The warning: the requested annex is missing and the active one replaced it.
// Returns 1 when the user asks to choose another annex, else 0.
typedef int (*NAD_Warning_Function)(const char* requested, const char* active);

// A null function puts the default back.
void NAD_Install_Selection_Sheet(NAD_Selection_Function sheet);
void NAD_Install_Warning_Sheet(NAD_Warning_Function sheet);

// Runs the installed selection sheet and returns its result; NAD_NO_SHEET
// while none is installed: the default selection then keeps the active annex,
// which the annex set does itself (NAD_Select, NAD_Set_By_Name).
enum { NAD_NO_SHEET = -1 };
int NAD_Selection_Sheet(void);
int NAD_Warning_Sheet(const char* requested, const char* active);

#endif
