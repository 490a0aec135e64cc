// qub_process.h - processes (qub_process.cpp).
#ifndef KX_PLATFORM_QUB_PROCESS_H
#define KX_PLATFORM_QUB_PROCESS_H

// Starts a program with an argument vector (null-terminated, argv[0] first),
// never through a shell. Mode 0 waits and returns the program's exit status;
// mode 1 returns 0 at once; mode 2 returns the process id at once. -1 on failure
// (also when a waited-for program did not exit normally). Programs started with
// modes 1 and 2 are reaped by CheckQUBProcess and at the next QUBSpawnv.
int  QUBSpawnv(int mode, const char* path, const char* const argv[]);

// 1 when the process has ended (or is not one started by QUBSpawnv), 0 while it runs.
int  CheckQUBProcess(int pid);

void QUBSleep(int milliseconds);

#endif
