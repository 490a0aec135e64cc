// toollaunch.h - launchers of the environment's tools.
// The selection of internal forces (Ludrin), the component selection
// (Parmik), the plan editor (Sketra), the picture viewer (KELPIT), the
// archiver 7za and the annex editor kx-nadedit are programs of their own in
// the directory named by EXEC. A
// launcher refuses a second start while the tool's window is open, starts the
// tool with an argument vector (never a shell), shows a waiting box with a
// running light while the tool's window stands, and puts the screen back.
#ifndef KX_LIB_TOOLLAUNCH_H
#define KX_LIB_TOOLLAUNCH_H

// The component selection's answer. Each text holds at most its size - 1
// bytes and is always terminated.
struct Component_Selection {
    int  a, b;                 // read, not used by this program
    int  archived;             // non-zero: the exchange file lies in the archive
    char name[40];
    char second[40];           // not used
    char last_action[40];
    char exchange_base[260];   // the exchange file without ".EX2"
    char fifth[40], sixth[40]; // not used
    char archive[260];
};

// Results of Extract_From_Archive.
enum {
    ARCHIVE_DONE = 0, ARCHIVE_UNREADABLE = 1, ARCHIVE_DIR_NOT_WRITABLE = 2, ARCHIVE_NO_EXEC = 3,
    ARCHIVE_NO_TEMP = 4, ARCHIVE_FAILED = 5
};

int  Force_Selection_Tool_Available(void);
// The path of the plan editor in EXEC into path (size bytes) and 1 when it
// can be run; 0 when EXEC is not set or holds no runnable plan editor (path
// empty without EXEC).
int  Plan_Editor_Available(char* path, int size);
// 1 when the tool was started and has ended well; 0 when refused, when EXEC is
// not set, when the tool could not be started, or when it ended with an exit
// code not 0 or was killed (a message box names the tool and its code).
int  Run_Force_Selection_Tool(const char* exchange_file, int a, int b, int c, int d, int count,
                              const char* const* texts);
// The component chosen, read from the tool's answer written during this run,
// or null (refused, not started, no answer).
Component_Selection* Select_Component(int mode);
// The plan editor, waited for; answers as Run_Force_Selection_Tool.
int  Run_Plan_Editor(const char* plan_file, const char* option);
int  Edit_Component_Plan(const char* component_path);
// Starts the picture viewer (or leaves the running one); a viewer that ends
// with a failure within its first moment is told in a message box.
void Show_Picture_Viewer(const char* picture_file);
int  Extract_From_Archive(const char* archive, const char* member, const char* output_dir);
// Opens the annex file in the annex editor on its EN 1993 page (read_only:
// shown, not editable) and waits until the editor has ended. The file must be
// an existing readable file. 1 when the editor ran and has ended well; 0 when the
// file is not readable (one line on standard error), when the editor is not
// installed (one message), when its window is open already or when it could
// not be started.
int  Run_Annex_Editor(const char* annex_file, int read_only);

// The answer file of the component selection read into the record (the
// reader behind Select_Component); 1 when the file could be opened.
int  Read_Component_Selection(const char* path, Component_Selection* selection);

#endif
