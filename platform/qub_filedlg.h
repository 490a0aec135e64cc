// qub_filedlg.h - the file-name dialogs (qub_filedlg.cpp).
#ifndef KX_PLATFORM_QUB_FILEDLG_H
#define KX_PLATFORM_QUB_FILEDLG_H

// Mode bits: QUB_FILE_MUST_EXIST asks for an existing file (a dialog for
// reading, the environment's 4105); without it the name may be new (for
// writing, 8196). Other bits have no effect.
enum { QUB_FILE_MUST_EXIST = 0x1000 };

// A modal dialog that lets the user choose a file in folder (null, empty or
// not a directory: the working directory): the folder's subfolders and its
// files that match pattern ("*.dat", several joined by ';'; null or empty:
// "*.*") in a list, a name field, OK and cancel. The full path (the folder,
// "/", the name) goes to name, at most size bytes with the terminator.
// Answers 1 when a file was chosen, 0 when the user cancelled.
int  QUBGetFileName(int mode, const char* title, const char* folder, const char* pattern,
                    char* name, int size);

// The environment's pair: Init keeps the mode, the title, the start folder,
// the filter text ("alle Dateien (*.*)": the patterns in its last
// parentheses) and the size of the caller's name buffer; each QUBGetFileNameEx
// runs the dialog in the folder of the last chosen file (first: the start
// folder) and answers as QUBGetFileName. 0 without an Init.
void InitQUBGetFileNameEx(int mode, const char* title, const char* folder, const char* filter, int size);
int  QUBGetFileNameEx(char* name);

// The decisions of the dialog, for callers and tests without a screen.
// A typed name is a name inside the folder shown: blanks around it are cut;
// empty, ".", "..", a name with "/" (another folder is chosen in the list), a
// path longer than size - 1 bytes and, with QUB_FILE_MUST_EXIST, a name that
// is no existing file are refused (one line on standard error says why).
enum { QUB_NAME_REFUSED = 0, QUB_NAME_FILE = 1, QUB_NAME_FOLDER = 2 };
int  QUB_Resolve_File_Name(const char* folder, const char* typed, int mode, char* path, int size);
// The patterns of a filter text: what its last parentheses hold, else the
// whole text; blanks cut; "*.*" when nothing is left.
void QUB_File_Pattern_of_Filter(const char* filter, char* pattern, int size);

// Where the dialog's parts lie on the present screen (it is centred), for
// the event scripts of tests.
struct QUB_File_Dialog_Boxes {
    int x1, y1, x2, y2;             // the dialog
    int list_x1, row_y1, row_height, rows;   // the list: row i from row_y1 + i * row_height
    int name_x1, name_y1, name_x2, name_y2;  // the name field
    int ok_x1, ok_y1, ok_x2, ok_y2;
    int cancel_x1, cancel_y1, cancel_x2, cancel_y2;
};
void QUB_File_Dialog_Layout(QUB_File_Dialog_Boxes* boxes);

#endif
