// qub_outputs.h - the outputs of a run (qub_outputs.cpp): files that take
// their places together, the temporary files a killed run leaves and their
// removal, and a run in a child process that a stopped run is cleaned up after.
// Every temporary file of the layer carries the pid of its writer in its name,
// so that a temporary of a killed run can be told from one of a run still going.
#ifndef KX_PLATFORM_QUB_OUTPUTS_H
#define KX_PLATFORM_QUB_OUTPUTS_H

#include <cstdio>
#include <string>

// The name pattern of a temporary file of this process for mkostemp: the
// prefix, the pid and "-XXXXXX" (".qubnew-4711-XXXXXX").
std::string QUBTemporaryPattern(const char* prefix);

// The two halves of QUBCloseReplacement (qub_files.h), for outputs that take
// their places together: QUBFinishReplacement closes the file, with commit
// non-zero after flushing, checking and syncing it (1 when every byte is on
// disk); QUBInstallReplacement renames the temporary file over path when
// commit is non-zero (1), else or on failure it removes it (0). Both keep errno.
int QUBFinishReplacement(FILE* file, int commit);
// QUBFinishReplacement without the sync, for a file that the same run reads
// back and removes (a crash loses it with the run that needed it): with
// commit non-zero 1 when every byte was flushed and the close succeeded.
int QUBFinishTransientReplacement(FILE* file, int commit);
int QUBInstallReplacement(const char* temporary, const char* path, int commit);
// 1 when a device node, a FIFO or a socket stands at path (no regular file,
// symbolic link or folder): a replacement never takes its place (errno EPERM),
// since the rename would turn a device such as /dev/full into a regular file.
int QUBSpecialFile(const char* path);

// QUBRemoveLeftTemporaries removes, in dir, the temporary files of the
// replacement and of QUBCopyFile (".qubnew-<pid>-XXXXXX", ".qubcopy-<pid>-XXXXXX")
// of the process pid (pid > 0: a child that has ended) or, with pid 0, those
// of every process that no longer exists (left by a killed run); only regular
// files of this user. It answers the count removed. QUBProcessGone: 1 when no
// process pid exists or it has ended and waits to be reaped (a zombie).
int QUBRemoveLeftTemporaries(const char* dir, long pid);
int QUBProcessGone(long pid);
// The pid in a name made of prefix, the pid, the separator and the six
// characters of mkstemp or mkdtemp (".qubnew-4711-XXXXXX" with '-'); 0 for
// any other name, also one whose number lies beyond any pid (the viewer's
// parser, viewer/viewer_tempname.h, which the print-list viewer's own
// temporaries use too). QUBLeftBy: 1 when a name of owner's pid (not 0) is left
// over, by the process pid (pid > 0) or, with pid 0, by a process that no
// longer exists. The removals of this layer and of the FE road's run
// directories both choose by them.
long QUBNamePid(const char* name, const char* prefix, char separator);
int  QUBLeftBy(long owner, long pid);

// Runs body in a child process of its own process group and waits for it,
// so that a stopped run can be cleaned up after by a process that still runs
// normally. SIGTERM, SIGINT and SIGHUP to this process kill the child's group
// (the child and the programs it started); the child dies with this process
// too. Answers the child's exit code, or -1 when it ended otherwise or no
// child could be started (*child 0, errno that of fork): *child gets its
// pid, *signal the signal that stopped this process (0: none, the child
// ended by a signal of its own, *child_signal). On return the handlers stay
// and only note a stop signal (which the answer then reports as a stop), so
// that the caller ends normally or by the signal after its line; a caller
// that goes on restores the defaults itself.
int QUBRunAsChild(int (*body)(void), long* child, int* signal, int* child_signal);
// QUBNoteStopSignals installs those handlers before the run, while the caller
// prepares it (reads its input, takes its backups): a stop signal is then
// only noted, so that no file copy is cut off half-way, and
// QUBNotedStopSignal answers it (0: none). The caller that finds one cleans up
// and ends by it; else QUBRunAsChild answers it with *child 0 and starts no
// child.
void QUBNoteStopSignals(void);
int  QUBNotedStopSignal(void);

#endif
