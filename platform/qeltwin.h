// qeltwin.h - our stand-in for the environment's GUI library.
// The programs call the environment's window, drawing, font, input, message,
// process and file services by these names. On this system our own layer
// provides them: environment and user settings from documented variables and a
// settings file, processes through posix_spawn, files through POSIX calls, a
// software framebuffer shown headless (event scripts, PNG screenshots) or in an
// SDL window, and a console form of the message box while no graphics mode runs.
// docs/platform.md describes each call.
#ifndef KX_PLATFORM_QELTWIN_H
#define KX_PLATFORM_QELTWIN_H

#include <cstdio>

// ---------------------------------------------------------------------------
// Environment, user settings and the current object
// ---------------------------------------------------------------------------

// Value of an environment variable, or null when it is not set.
const char* QUBGetEnv(const char* name);

// A user setting "name" from the settings file of name=value lines: the file
// named by QUB_SETTINGS, else $HOME/.config/qub/settings.txt (docs/platform.md).
// Non-zero when the setting exists; its text is copied, cut to size - 1 bytes
// (nothing is written when buffer is null or size below 1).
int QUBGetUserString(const char* name, char* buffer, int size);

// The current object of the environment (the position the program works on),
// from the variables QUB_APPLICATION_NUMBER (default 180), QUB_OBJECT_ID
// (default 0) and QUB_PRIVAT_DATAPATH ... QUB_VERSIONSTRING (null when unset).
// A number that is not a plain decimal integer gives the default.
int         CurOb_Application_Number(void);
int         CurOb_Object_Id(void);
const char* CurOb_Privat_Datapath(void);
const char* CurOb_Programname(void);
const char* CurOb_Filername(void);
const char* CurOb_Basicname(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);

// ---------------------------------------------------------------------------
// Processes
// ---------------------------------------------------------------------------

// Starts a program with an argument vector (null-terminated, argv[0] first),
// never through a shell. Mode 0 waits and returns the program's exit status;
// mode 1 returns 0 at once; mode 2 returns the process id at once. -1 on failure
// (also when a waited-for program did not exit normally). Programs started with
// modes 1 and 2 are reaped by CheckQUBProcess and at the next QUBSpawnv.
int  QUBSpawnv(int mode, const char* path, const char* const argv[]);

// 1 when the process has ended (or is not one started by QUBSpawnv), 0 while it runs.
int  CheckQUBProcess(int pid);

void QUBSleep(int milliseconds);

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

// Copies a file; with flag non-zero an existing target is kept and the copy fails.
// The copy is written to a temporary file beside the target and renamed, so the
// target is either the old file or the whole copy. Non-zero on success.
int QUBCopyFile(const char* source, const char* target, int flag);

// Replacing a file whole: QUBOpenReplacement opens a new temporary file beside
// path (its name, at most size bytes, goes to temporary) with the permission
// bits of path (a new file, or a path that is no regular file: 0666 less the
// umask). QUBCloseReplacement closes it and, with commit non-zero and every byte
// written and synced, renames it over path (1): a symbolic link at path is
// replaced, its target untouched. Otherwise it removes it and path stays as it
// was (0). Both keep errno of the failure.
FILE* QUBOpenReplacement(const char* path, char* temporary, int size);
int   QUBCloseReplacement(FILE* file, const char* temporary, const char* path, int commit);

// Removes a file (not a directory); non-zero on success. The flag is accepted
// and not evaluated.
int QUBRemoveFile(const char* path, int flag);

// Directory search with the wildcards * and ? in the last path component,
// matched without regard to case ("*.*" matches every name). FindFirstFile finds
// regular files, FindFirstDirectory directories other than "." and "..". After a
// successful first search the record must be ended with DOSFindClose; after a
// failed one DOSFindClose does nothing.
struct DOS_Find_Record {
    char  name[261];   // name of the entry found, without its directory
    int   is_directory;
    void* search;      // state of the running search (owned by the layer)
};
int  DOSFindFirstFile(const char* pattern, DOS_Find_Record* record);      // 1 found, 0 none
int  DOSFindFirstDirectory(const char* pattern, DOS_Find_Record* record); // 1 found, 0 none
int  DOSFindNext(DOS_Find_Record* record);                                // 1 found, 0 none
void DOSFindClose(DOS_Find_Record* record);

// Unique temporary file in the process's private directory (mode 0700) below
// the directory dir (null or empty: TEMP, else /tmp). The file is created
// with O_EXCL and stays on disk; its full path goes to out (size bytes).
// Result: an open descriptor (close-on-exec), or -1 (no file is left behind when
// the path does not fit out or prefix holds a '/'). The private directory is
// made once per dir and removed at exit when it is empty.
int QUBCreateTempFile(const char* dir, const char* prefix, char* out, int size);

// ---------------------------------------------------------------------------
// C-runtime stream functions handed over by the program
// ---------------------------------------------------------------------------

struct QUB_Stdio_Functions {
    int count;   // number of entries that follow: 18
    FILE*  (*fopen)(const char*, const char*);
    int    (*fclose)(FILE*);
    size_t (*fread)(void*, size_t, size_t, FILE*);
    size_t (*fwrite)(const void*, size_t, size_t, FILE*);
    int    (*ferror)(FILE*);
    int    (*fscanf)(FILE*, const char*, ...);
    int    (*fprintf)(FILE*, const char*, ...);
    int    (*fseek)(FILE*, long, int);
    long   (*ftell)(FILE*);
    int    (*fsetpos)(FILE*, const fpos_t*);
    int    (*fgetpos)(FILE*, fpos_t*);
    char*  (*fgets)(char*, int, FILE*);
    int    (*fgetc)(FILE*);
    int    (*fputs)(const char*, FILE*);
    int    (*fputc)(int, FILE*);
    int    (*ungetc)(int, FILE*);
    int    (*sscanf)(const char*, const char*, ...);
    int    (*sprintf)(char*, const char*, ...);
};

void QUBSetStdioFctPtr(const QUB_Stdio_Functions* table);
extern const QUB_Stdio_Functions* QUB_STDIO_FCT;

// Mouse-wheel events on (1) or off (0); off until set. The graphical half asks
// Get_MouseWheel_Activity before it delivers wheel events.
void Set_MouseWheel_Activity(int on);
int  Get_MouseWheel_Activity(void);

// ---------------------------------------------------------------------------
// Console
// ---------------------------------------------------------------------------
// Texts for a terminal: the CP850 text in the character set of the locale
// that the environment names (LC_ALL, LC_CTYPE, LANG): UTF-8 under a UTF-8
// locale. Files and the framebuffer stay CP850.

// The converted text into out, cut to size - 1 bytes at a character's end;
// answers its length (0 and nothing written when out is null or size below 1).
int  QUBConsoleText(const char* cp850, char* out, int size);
// Writes the converted text to the stream.
void QUBConsoleWrite(FILE* stream, const char* cp850);
// Formats like fprintf, then writes the converted text: the one way a module
// reports a refusal or failure on standard error.
void QUBConsolePrintf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---------------------------------------------------------------------------
// Message box
// ---------------------------------------------------------------------------
// A message is built line by line and then shown. Without a graphics mode the
// box is written to standard error, one line each, and questions are answered
// from the user setting "ConsoleAnswer" (yes/no; default no). While the
// graphics mode runs it is a modal box in the framebuffer (docs/platform.md);
// headless, it also goes to standard error. The text reaches the terminal in
// its character set (QUBConsoleWrite).

void Init_Message(void);
void Set_Message_Title(const char* title);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Fill_Message(const char* line);
int  Draw_Message(void);        // shows the box; returns when it is closed
void Show_Message(void);        // shows the box and returns at once
void Quit_Message(void);        // removes a box shown by Show_Message
int  Answer_is_Yes(int default_answer);   // non-zero for yes
// Message from a printf format; "\n" in the text separates the lines.
void PrintMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ===========================================================================
// Graphical half: screen, colours, drawing, fonts, bitmaps, input, windows
// ===========================================================================
// One software framebuffer of NPIXEL_X x NPIXEL_Y pixels (origin top left, y
// downwards) behind two back ends: headless (events from a script, screenshots
// as PNG) and an SDL window. docs/platform.md lists the settings.

// Graphics mode. Init_Grafik_Mode answers 0 on success; Exit_Grafik_Mode
// releases the screen, the fonts, the bitmaps and the window.
int  Init_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
// Non-zero when a graphics mode would be seen: it would show a window (the
// SDL back end: QUB_BACKEND=sdl, or DISPLAY set without QUB_BACKEND), or an
// event script (QUB_EVENT_SCRIPT) drives the headless one and may take
// screenshots. A program whose pictures only show progress need not start a
// graphics mode nobody sees.
int  QUBGraphicsSeen(void);
// Size of the drawing area for the next Init_Grafik_Mode (the program's own
// window size; it wins over the setting QUB_SCREEN).
void QUBSetGrafikSize(int width, int height);
// Writes the framebuffer as a PNG file; non-zero on success.
int  QUBScreenshot(const char* path);

extern int NPIXEL_X;   // width of the drawing area in pixels
extern int NPIXEL_Y;   // height of the drawing area in pixels

// Colours are palette indexes. Negative indexes are colours of the
// environment (GetQUBColor); every drawing call accepts them.
extern int BLACK_CI;
extern int WHITE_CI;
extern int MENUE_CI;    // background of full-screen sheets (the sheet colour)
extern int BUTTON_CI;   // face of buttons and status boxes (the sheet colour)
int  Nearest_RGB_Color(int r, int g, int b);
int  Nearest_Color_Index(int r, int g, int b);
int  GetQUBColor(int code);                          // -1 sheet colour, -9 caption text ... (docs/platform.md)
void pxQCR(int colour, int* r, int* g, int* b);      // RGB of a colour index

// Drawing state.
void pxFgc(int colour);
void pxQFgc(int* colour);
void pxBgc(int colour);
int  pxSBop(int operation);          // 0 copy, 1 and, 2 or, 3 exclusive or; answers the previous
int  pxSLn(int style);               // 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 fine dots, 5 user
void pxSULn(unsigned int pattern);   // user line pattern, 16 bits, high bit first; sets style 5
void pxSFA(int style);               // 0 solid fill, else the user fill pattern
void pxSUFA(const unsigned short pattern[16]);   // 16 rows of 16 bits, high bit leftmost
void pxView(int x1, int y1, int x2, int y2);     // clip rectangle, edges included
void pxQVwp(int* x1, int* y1, int* x2, int* y2);
int  pxBuff(int mode);               // -1 buffered (shown at pxFlsh), 1 direct; answers the previous
// Shows the framebuffer, at most 60 frames a second: a flush before its turn
// is held back and shown at the next flush in turn, at the next wait for input
// or when the graphics mode ends, so the last picture is always shown.
void pxFlsh(void);
// Frames the back end has shown and flushes asked for, since the program started.
long QUBFramesPresented(void);
long QUBFlushesRequested(void);

// Primitives in the current colour, clipped to the view.
void pxCls(void);                                // the view in the background colour
void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxRect(int x1, int y1, int x2, int y2);     // filled, corners included
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxFill(int n, const int* xs, const int* ys);   // polygon, even-odd rule
void pxCrcl(int x, int y, int r);
// Arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise from the
// ray towards (xs, ys) to the ray towards (xe, ye); clockwise when dir is non-zero.
void pxArc(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye, int dir);
// Bit pattern, high bit leftmost, bytes_per_row bytes per row, into the box.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row);
// Class fill: boundaries (ascending) and count + 1 colours, then triangles
// whose values are interpolated linearly; each pixel takes its class colour.
void pxSCnt4(int mode, int boundary_count, const float* boundaries,
             int colour_count, const int* colours, int flag);
void pxCnt3(int x1, int y1, int x2, int y2, int x3, int y3, float v1, float v2, float v3);

// Keeping and putting back screen areas. Save/Restore_Screen_Rectangle form a
// stack; pxQSvR/pxSvRc/pxStRc use the caller's buffer of pxQSvR bytes.
int  Save_Screen_Rectangle(int x1, int y1, int x2, int y2);   // non-zero on success
void Restore_Screen_Rectangle(void);
int  pxQSvR(int x1, int y1, int x2, int y2);
int  pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
int  pxStRc(int x1, int y1, int x2, int y2, const void* buffer);

// Raster fonts. A font code is a size code (0x1000 normal, 0x1001 large,
// 0x1002 small, 1 fixed pitch, 0 fixed cells of 8 pixels) with the style bit
// QUB_FONT_BOLD. Pop_RFont makes a font current and keeps the one before;
// Push_RFont returns to it. RFONT_* describe the current font.
enum { QUB_FONT_NORMAL = 0x1000, QUB_FONT_LARGE = 0x1001, QUB_FONT_SMALL = 0x1002,
       QUB_FONT_FIXED = 1, QUB_FONT_CELLS = 0, QUB_FONT_BOLD = 0x10000 };
extern int RFONT_WIDTH;    // width of an average character
extern int RFONT_SPACE;    // space between characters
extern int RFONT_HEIGHT;   // line height
int  Init_RFont(void);     // non-zero on success
void Pop_RFont(int font);
void Push_RFont(void);
void Set_RFont(int font);  // makes a font current without keeping the one before
void pxSFnt(int font);     // the same as Set_RFont

// Text (CP850). pxText: count characters (count < 0: to the end) with the
// baseline at y. pxBTxt: text placed in the box by the flags (docs/platform.md).
void pxText(int x, int y, const char* text, int count);
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int count, int flags);
// Extent of a text relative to (*x, *y): extent = left, right, top, bottom;
// *height the line height. Answers the width.
int  pxQTxX(const char* text, int count, int* x, int* y, int extent[4], int* height);

// Graphic text: scalable, turnable text of the current font.
void pxChH(double height);            // character height in pixels
void pxExpF(double expansion);        // width factor
void pxSpac(double spacing);          // extra space between characters, in heights
void pxOrnt(double angle, double glyph_angle);   // baseline angle in radians, counter-clockwise
int  pxQGTX(const char* text, int count, int extent[4]);   // unturned extent; answers the width
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int count, int flags);

// Windows BMP files (1, 4, 8, 24 and 32 bits, uncompressed). mode 201 draws
// at natural size from the box's top left, 210 scales to fit the box; pixels of
// RGB (r, g, b) are left out (r < 0: none). Non-zero when drawn.
int pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
int pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2,
                         int mode, int index, int r, int g, int b);
// Source rectangle sx2 or sy2 < 0: to the bitmap's edge.
int pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2,
                                int x1, int y1, int x2, int y2,
                                int mode, int index, int r, int g, int b);

// Sheet decorations at screen coordinates: text in font "font" (style 1
// engraved, else plain black); frames of style 2 sunken, 4 raised, else a line
// frame; fill non-zero fills the area in the sheet colour first.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style);
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int fill);

// Input. Every wait keeps the mouse state below current; callers may write
// M_XPOS, M_YPOS and M_SCROLL.
extern int M_XPOS, M_YPOS;   // pointer position
extern int M_LEFT, M_RIGHT;  // buttons held (1) or not (0)
extern int M_SCROLL;         // wheel steps since reset: positive upwards

enum {
    QUB_MSG_MOVE = 0x1, QUB_MSG_DOWN = 0x2, QUB_MSG_UP = 0x20, QUB_MSG_WHEEL = 0x4000,
    QUB_MSG_KEY = 0x10000, QUB_MSG_TIMER = 0x40000000
};
// Message block: word 6 (wakeup) is the longest wait in ms (0: the timer of
// QUBSetTimer, else none).
struct QUB_Message {
    int kind;      // QUB_MSG_* bit of the event
    int key;       // key code of a key event
    int x, y;      // pointer position
    int buttons;   // 1 left, 2 right
    int scroll;    // wheel steps of this event
    int wakeup;
    int reserved;
};
void InitQUBMessage(QUB_Message* message);
// Waits for the next event of a kind in mask; answers its QUB_MSG_* bit
// (QUB_MSG_TIMER when the wait ran out). A key stays pending for getkey.
int  GetQUBMessage(int mask, QUB_Message* message);
int  Get_Mouse_Event(void);   // waits for the next mouse change; answers its QUB_MSG_* bit

// Keys: CP850 characters, Enter 13, Esc 27, extended keys 256 + scan code
// (F1 315, Up 328, Down 336, Left 331, Right 333).
int getkey(void);       // takes the next key, waiting for one
int hitkey(void);       // the pending key, or -1; does not take it
int getkeymask(void);   // modifiers held: 1 shift, 2 ctrl, 4 alt

int  setMouseCursor(int shape);   // 0 normal, 6 busy, ...; answers the previous
void msVisi(int visible);         // -1 hides the pointer, 0 shows it
void msStCu(int x, int y);        // moves the pointer
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);   // confines the pointer
void Push_Mouse_Move_Restriction(void);                            // releases it

int  QUBSetTimer(int milliseconds);   // period of timer events; answers the previous
// Close request of the window: the handler answers 0x8000 to end the program.
void QUBSetCloseFct(int (*handler)(void));
void QUBSetFrameTitle(const char* title);

// Window of the program.
struct QUB_Frame;
QUB_Frame* QUBFrameHandle(void);
void ShowQUBWindow(QUB_Frame* frame, int command);   // 0 hide, 1 show, 4 show without focus
void QUBGetCreateWindowPos(int* x, int* y, int* width, int* height);
void QUBGetWindowPos(int* x, int* y, int* width, int* height);
void QUBGetWorkArea(int* x, int* y, int* width, int* height);
void QUBSetWindowPos(int x, int y, int width, int height);
void QUBSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);

// Clipboard text in CP850. Get answers the number of characters copied.
int QUBGetClipboardText(char* buffer, int size);
int QUBSetClipboardText(const char* text);

// Help: the help file of the program; Helpview shows a topic.
int Init_Helpview(const char* directory, const char* file);   // non-zero when the file exists
int Helpview(const char* topic);                               // non-zero when the topic was found

// Print-list viewer and printer: render the print list (or plan file) at path
// into a PDF beside it (or in the private temporary directory when its
// directory is not writable). View opens the PDF with the desktop's viewer when
// a display is present; Print hands it to the print spooler (lp). Without either
// the PDF's place is told on standard error (docs/platform.md). Title, path and
// PDF of the last call are readable below.
void        Quick_OLI_View(const char* title, const char* path);
void        Quick_OLI_Print(const char* title, const char* path);
const char* Quick_OLI_View_Last_Title(void);   // "" before the first call
const char* Quick_OLI_View_Last_Path(void);    // "" before the first call
const char* Quick_OLI_View_Last_Pdf(void);     // "" before the first call and after a failure

// Property sheets: framed windows in the framebuffer, nested as a stack.
// Define_Prop_Sheet keeps the screen below, paints a framed sheet (frame,
// sheet colour, title bar) and makes it the current sheet, whose content the
// caller may draw at once; framed 0 paints nothing (the caller paints it).
// option and mode are kept, capacity is the number of elements the sheet is
// to hold. Answers 1, or 0 when QUB_MAX_PROP_SHEETS are defined. Activate
// shows the current sheet; Undefine puts back the screen below it and drops
// it. Exit_Prop_Sheets undefines them all; Init_Prop_Sheets forgets them all.
enum { QUB_MAX_PROP_SHEETS = 32, QUB_PROP_SHEET_TITLE_SIZE = 128 };
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
int  Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int option, const char* title,
                       int capacity, int mode);
void Activate_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
int  Prop_Sheet_Count(void);                                 // sheets defined now
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);   // sheet colour, raised frame

#endif
