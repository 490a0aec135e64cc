// mainloop.h - the interactive program: the full-screen frame with its
// register of four pages and the button bar, the loop that draws the page of
// the register member chosen and dispatches the events of the sheet, the
// transfer between the position record and the pages, the question before a
// long print list, the end of the session with or without saving, and the
// backup of the position state while it is edited (the recovery after a
// crashed run).
#ifndef KX_APP_MAINLOOP_H
#define KX_APP_MAINLOOP_H

struct Position_Record;

// Page states: the page shown.
enum {
    PAGE_INPUT = 1, PAGE_EMPTY = 2, PAGE_FEM = 3, PAGE_FORCES = 4, PAGE_RESULTS = 5, PAGE_NONE = 6,
    PAGE_STATES = 6
};
// Event codes of the sheet: register members, the bar's escape area and the
// page's escape area.
enum {
    MEMBER_INPUT = 10001, MEMBER_EMPTY = 10002, MEMBER_FEM = 10003, MEMBER_FORCES = 10004,
    MEMBER_RESULTS = 10005, EVENT_BUTTON_BAR = 1, EVENT_PAGE = 100
};
// Result codes of the button bar.
enum {
    BAR_PRINT_CONTROL = 1, BAR_PREVIEW = 2, BAR_PRINT = 3, BAR_PLOT = 4, BAR_HELP = 6, BAR_END = 7,
    BAR_ANNEX = 8
};
// Exit codes of the interactive run.
// EXIT_NOT_RESTORED: ended without saving, but a file of the session could not
// be put back (a box named it; its old contents stay in its backup).
// A window the X server destroyed ends with QUB_EXIT_DISPLAY_LOST (5,
// platform/qub_gfx.h), whatever was saved before.
enum { EXIT_NOT_SAVED = 0, EXIT_SAVED = 1, EXIT_NOT_RESTORED = 4 };

// A page: (area, dx, dy, right edge, bottom edge).
typedef void (*Page_Function)(int area, int dx, int dy, int right, int bottom);
struct Register_Page {
    int           member;     // event code of its register member (MEMBER_EMPTY: none is made)
    int           state;      // PAGE_*
    Page_Function draw;
    const char*   help_key;
};
// The page of a state; states without a page (6, anything unknown) answer the
// empty page with the help of the cross-section page.
const Register_Page* Page_Of_State(int state);
// The page state a register member leads to; 0 for any other event.
int Page_State_Of_Member(int member);

// The transfer between the record and the pages.
void Position_to_Pages(Position_Record* position);
void Pages_to_Position(Position_Record* position);
void Refresh_Position_Pages(Position_Record* position);
// Hands the three transfers to the position files (reading, print list,
// preview, export, import).
void Install_Page_Transfers(void);

void Draw_Empty_Page(int area, int dx, int dy, int right, int bottom);

// The question before a print list of more than ten combinations in a
// results mode that prints each of them (asked once a run): 1 go on, 0 cancel.
int  Confirm_Long_Print_List(void);
void Long_Print_List_Text(int area, int x, int* y, void* data);

// The frame on the screen, in graphics mode with the sheets initialised:
// window title, frame sheet with the bar's picture, register, the bar's and
// the page's escape areas and the page's scroll-view area. 0 done, 1 when the
// sheet or the area cannot be made.
int  Build_Main_Window(void);
// The loop; answers the exit code of the end (EXIT_SAVED, EXIT_NOT_SAVED).
int  Run_Main_Loop(void);
// One command of the button bar; -1 the loop goes on, else the exit code.
int  Run_Button_Command(int code);

// The backup of the position state beside the position's files
// (P + _NN.bak): set up at start-up before the position is read, with the
// session's claim on it (P + _NN.bak.lock). Init: 0 set up, 1 no backup (the
// path is too long), CRASH_BACKUP_OPEN_ELSEWHERE when a running session holds
// the position or its lock cannot be taken (told on standard error and in a
// box; nothing of it is touched, the caller ends). Offer asks to load a backup left by a crashed
// run: 0 nothing to recover, or the backup loaded or declined (it is set
// aside as _NN.bak.alt); 1 the backup could not be read or the question was
// closed without an answer (every backup file stays, this session writes
// none).
enum { CRASH_BACKUP_OPEN_ELSEWHERE = 2 };
int  Init_Crash_Backup(void);
int  Offer_Crash_Recovery(void);
// Writes the backup of the state now (after each change of the position).
void Backup_Position_State(void);

// The close hook of the window: the question of On_Close_Request; when the
// run ends there, the crash backup goes too.
int  Close_Request_Of_Session(void);

// The loop state (tests).
int  Get_Page_State(void);
void Set_Page_State(int state);
int  Get_Shown_Page(void);
int  Long_Print_Question_Pending(void);
void Reset_Main_Loop_State(void);

#endif
