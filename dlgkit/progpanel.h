// progpanel.h - the progress panel: a small non-modal property sheet with up
// to five rows, each a caption, an optional status text, a counter ("%d von
// %d" or "%d von maximal %d") and a bar filled in proportion to the count,
// while a long computation runs. The caller opens it with a descriptor it
// keeps valid while the panel is open, updates rows by number and closes it.
#ifndef KX_DLGKIT_PROGPANEL_H
#define KX_DLGKIT_PROGPANEL_H

enum { PROGRESS_PANEL_ROWS = 5 };

struct Progress_Panel_Row {
    char text[200];      // caption
    int  maximum;        // initial maximum (<= 0: the row is inactive)
    int  at_most;        // 1: the counter reads "%d von maximal %d"
};

struct Progress_Panel_Desc {
    char title[100];     // caption of the sheet
    char second[100];    // kept, not shown
    int  width;          // content width in pixels (-1 at first; callers set >= 200)
    int  count;          // rows, at most PROGRESS_PANEL_ROWS
    Progress_Panel_Row rows[PROGRESS_PANEL_ROWS];
};

void Enable_Progress_Panel(void);
void Disable_Progress_Panel(void);
void Init_Progress_Panel_Desc(Progress_Panel_Desc* desc, int n);
// Opens the panel (nothing while it is disabled). A descriptor of more than
// five rows is refused with one line on standard error; answers 1 when open.
int  Open_Progress_Panel(Progress_Panel_Desc* desc);
int  Progress_Panel_Is_Open(void);
void Close_Progress_Panel(void);

// Rows 0 .. 4; another row number is ignored. Each redraws an open panel.
void Set_Progress_Row_Text(int row, const char* text);
void Set_Progress_Row_Maximum(int row, int maximum);
void Step_Progress_Row(int row);
void Step_Progress_Row_Text(int row, const char* text);
void Set_Progress_Row_Value(int row, int value);
int  Progress_Row_Value(int row);   // -1 for a bad row number
void Clear_Progress_Row(int row);

// The panel's scroll-view area while open (-1 closed), for the caller's checks.
int  Progress_Panel_Area(void);

#endif
