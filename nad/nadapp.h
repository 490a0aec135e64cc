// nadapp.h - the registry of the applications installed under EXEC and the
// rule filters. Each program of the environment prints and edits only the
// annex rules it applies: its application definition file APP<nnnn>.DEF may
// give, per code 0 to 9 (EC0 ... EC9), a mask whose character k is '0' when
// rule k is hidden. The registry is read once per run; the running program is
// found by its application number (180 for this program).
#ifndef KX_NAD_NADAPP_H
#define KX_NAD_NADAPP_H

enum { NAD_APP_MAX = 300, NAD_CODES = 10 };
enum { NAD_EC3_RULES = 10, NAD_EC9_RULES = 3 };
enum { NAD_APP_ALL_CODES = 623 };   // codes 0, 1, 2, 3, 5, 6 and 9

struct NAD_App_Entry {
    char* name;                 // upper-cased
    char* group;                // the group text, else the service text, else "Bauteil"
    char* masks[NAD_CODES];     // rule mask per code, or null
    int   code_set;             // bit c: the application uses code c
    int   app_number;           // from the file name APP<nnnn>.DEF
    int   has_masks;            // 1 when the file gave masks
};

// The registry's selection state, which the display options of the annex
// editor read and set: the entries, the current entry (its index, valid while
// optimise is 1), the application number (-1 until determined), the code set of
// the current entry, the show-all flag (the running program is not
// registered) and an enable flag that is always 1.
struct NAD_App_Selection {
    NAD_App_Entry entries[NAD_APP_MAX];
    int           count;
    int           current;
    int           optimise;
    int           app_number;
    int           code_set;
    int           show_all;
    int           enabled;
};

// Reads the registry: the first call once EXEC is set lists EXEC, and every
// later call until NAD_App_Reset does nothing.
void NAD_App_Scan(void);
// The listings of EXEC since NAD_App_Reset (one at most).
int  NAD_App_Listings(void);
int  NAD_App_Current(void);
int  NAD_App_Rule_Visible(int code, int rule);
int  NAD_App_Has_Masks(void);
NAD_App_Selection* NAD_App_Get_Selection(void);
// Frees the entries and forgets the scan, as at program start.
void NAD_App_Reset(void);

// The show flags of the EC3 rules (0 to 9) and of the EC9 rules (0 to 2).
void       NAD_EC3_Rule_Filter(void);
void       NAD_EC9_Rule_Filter(void);
const int* NAD_EC3_Show_Flags(void);
const int* NAD_EC9_Show_Flags(void);

#endif
