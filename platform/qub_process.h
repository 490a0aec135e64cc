// qub_process.h - processes (qub_process.cpp).
#ifndef KX_PLATFORM_QUB_PROCESS_H
#define KX_PLATFORM_QUB_PROCESS_H

// Starts a program with an argument vector (null-terminated, argv[0] first),
// never through a shell. Mode 0 waits and returns the program's exit status;
// mode 1 returns 0 at once; mode 2 returns the process id at once. -1 on failure
// (also when a waited-for program did not exit normally). Programs started with
// modes 1 and 2 are reaped by CheckQUBProcess and at the next QUBSpawnv.
// A program started with mode 0 is killed (SIGKILL) when its caller ends, by
// whatever means, so that no orphan goes on working on the caller's files;
// its -1 leaves errno the reason when it could not be started, 0 when it ran
// and did not exit normally (killed by a signal).
int  QUBSpawnv(int mode, const char* path, const char* const argv[]);
// QUBSpawnv's mode 0 with how the program ended: its exit code, or -1 with
// *signal the signal that ended it (a kill, the OOM killer, a file size
// limit), or -1 with *signal 0 and errno the reason when it could not be
// started.
int  QUBSpawnWait(const char* path, const char* const argv[], int* signal);

// 1 when the process has ended (or is not one started by QUBSpawnv), 0 while it runs.
int  CheckQUBProcess(int pid);

// How a program started with mode 1 or 2 ended: 1 when it has ended, its exit
// code in *code and the signal that killed it (else 0) in *signal; 0 while it
// runs; -1 for a process this layer did not start (or one of the earliest of
// more than 64 that ended since). QUBWaitProcessEnd waits up to milliseconds
// for the end and answers the same.
int  QUBProcessEnded(int pid, int* code, int* signal);
int  QUBWaitProcessEnd(int pid, int milliseconds, int* code, int* signal);
// The message of a tool that ended with a failure (exit code not 0, or killed)
// in text (size bytes, German): "<tool> ist mit dem Fehlercode 3 beendet
// worden." 1 when it failed, 0 (text untouched) when it ended well.
int  QUBProcessFailureText(const char* tool, int code, int signal, char* text, int size);

// A tool's window: the next program started by QUBSpawnv is registered under
// the window title (the first length bytes, up to a null byte; null or length
// 0: none). FindQUBWindow answers 1 while a program started with mode 1 or 2
// under that exact title runs, else 0. ShowQUBProcessWindow asks to bring the
// window of a running program forward (command as for ShowQUBWindow); the
// desktop decides, so it only answers 1 while the program runs, else 0.
void QUBNameNextProcessWindow(const char* title, int length);
int  FindQUBWindow(const char* title, int length);
int  ShowQUBProcessWindow(int pid, int command);

// The first call of every program's main: the start-up every program of the
// system shares. SIGXFSZ is ignored, so that a write beyond the file size
// limit (ulimit -f) fails with EFBIG, as a write to a full disk fails with
// ENOSPC, and takes the program's path of a disk fault (its line, its exit
// code, its temporaries removed) instead of ending the program without a word
// by the signal.
void QUBProgramStart(void);

void QUBSleep(int milliseconds);
// Waits at least the seconds (rounded up to milliseconds); nothing for 0, less or NaN.
void Wait_Seconds(double seconds);

#endif
