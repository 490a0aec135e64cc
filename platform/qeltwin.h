// qeltwin.h - our stand-in for the environment's GUI library (services half).
// The programs call the environment's window, message, process and file services
// by these names. On this system they are provided by our own layer: environment
// and user settings from documented variables and a settings file, processes
// through posix_spawn, files through POSIX calls, and a console form of the
// message box until a graphics mode is running. docs/platform.md describes each call.
#ifndef KX_PLATFORM_QELTWIN_H
#define KX_PLATFORM_QELTWIN_H

#include <cstdio>

// ---------------------------------------------------------------------------
// Environment, user settings and the current object
// ---------------------------------------------------------------------------

// Value of an environment variable, or null when it is not set.
const char* QUBGetEnv(const char* name);

// A user setting "name" from the settings file (see docs/platform.md).
// Non-zero when the setting exists; its text is copied, cut to size - 1 bytes.
int QUBGetUserString(const char* name, char* buffer, int size);

// The current object of the environment (the position the program works on).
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
// mode 1 returns 0 at once; mode 2 returns the process id at once. -1 on failure.
int  QUBSpawnv(int mode, const char* path, const char* const argv[]);

// 1 when the process has ended (or is unknown), 0 while it runs.
int  CheckQUBProcess(int pid);

void QUBSleep(int milliseconds);

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

// Copies a file; with flag non-zero an existing target is kept and the copy fails.
// Non-zero on success.
int QUBCopyFile(const char* source, const char* target, int flag);

// Removes a file; non-zero on success. The flag is accepted and not evaluated.
int QUBRemoveFile(const char* path, int flag);

// Directory search with the wildcards * and ? in the last path component.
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
// Result: an open descriptor, or -1.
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

// Mouse-wheel events on (1) or off (0).
void Set_MouseWheel_Activity(int on);

// ---------------------------------------------------------------------------
// Message box
// ---------------------------------------------------------------------------
// A message is built line by line and then shown. Without a graphics mode the
// box is written to standard error, one line each, and questions are answered
// from the user setting "ConsoleAnswer" (yes/no; default no).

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

#endif
