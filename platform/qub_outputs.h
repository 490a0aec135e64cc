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

// Replacements that take their places together (a print list and its plan
// file, the two files of the profile catalogue), as one step that a kill
// cannot split: QUBInstallReplacements renames each finished temporaries[i]
// (made by QUBOpenReplacement beside targets[i], every target in one folder,
// however its path is written)
// over targets[i], in the order given. Before the first rename it writes an
// intent record into the folder (".qubpair-<pid>-XXXXXX": every pair, then
// an end line; synced, and the folder synced), and removes it after the last.
// A run killed between the renames leaves the record and its temporaries;
// the next program that replaces or reads the files completes the renames
// before it looks at them (QUBCompleteLeftReplacements, which
// QUBRemoveLeftTemporaries calls first), so the files are all old or all new.
// Answers count when every target is its new file; else the index of the
// first target not replaced (errno its reason): the temporaries not yet
// renamed are removed, and with them the record. A record that cannot be
// written (a full disk) answers 0 before any rename. Targets in more than one
// folder are renamed without a record. A device node, FIFO or socket at a
// target's name is refused (EPERM) before any rename.
int QUBInstallReplacements(const char* const* temporaries, const char* const* targets, int count);
// Completes, in dir, the replacements whose intent record the process pid
// left (pid > 0: a child that has ended) or, with pid 0, any writer that has
// ended: each temporary of the record still there is renamed over its
// target, then the record is removed. The writer holds a lock on its record
// as long as it runs, which the kernel drops at its end: a record whose lock
// this process can take is a dead writer's, whatever process has its pid
// now; one whose lock is held is left alone. A record that cannot be
// completed is said in one line on standard error with the files it leaves
// old or unpaired, and removed: one cut short or not of the record's form
// (the targets it names), one naming a temporary that is gone (none renamed
// yet: every file stays old and the other temporaries go; else the target
// of the missing one stays old beside the new ones). Only regular files of
// this user, and only temporaries of the record's own writer beside their
// targets. Answers the count of records completed.
int QUBCompleteLeftReplacements(const char* dir, long pid);
// The stop point of the tests: when the environment's QUB_TEST_KILL_AT names
// point, the process kills itself there with SIGKILL, as kill -9 would at
// that instant ("between-renames": after the first rename of
// QUBInstallReplacements; "before-rename": a replacement whole and synced,
// before QUBInstallReplacement renames it over its target). With
// QUB_TEST_KILL_PARENT set too, the parent is killed first (a batch run's
// own process with its child, as kill -9 of both). A run without the
// variable passes straight on.
void QUBTestKillPoint(const char* point);

// The lock of a session on a position (dlgkit/posbackup): a write lock of
// the whole file "<COMPONENT>_NN.bak.lock" on its open file description,
// which the kernel drops when the session's process ends; the file holds
// the session's pid and on its second line what it is, QUB_RUN_LOCK_BATCH
// for a batch run. A lock file whose lock no process holds was left by an
// ended session: QUBRemoveLeftTemporaries removes it, having taken the byte
// QUB_RUN_LOCK_REMOVER_BYTE of it (a session that finds that byte locked
// waits for it, then opens the lock file anew).
static const char QUB_RUN_LOCK_SUFFIX[] = ".bak.lock";
static const char QUB_RUN_LOCK_BATCH[] = "Stapellauf";
enum : long { QUB_RUN_LOCK_REMOVER_BYTE = 1L << 30 };

// QUBRemoveLeftTemporaries completes, in dir, the left replacements
// (QUBCompleteLeftReplacements), then removes the temporary files of the
// replacement, of QUBCopyFile and of the viewer's PDF (".qubnew-<pid>-XXXXXX",
// ".qubcopy-<pid>-XXXXXX", ".vavpdf-<pid>-XXXXXX") of the process pid (pid >
// 0: a child that has ended) or, with pid 0, those of every process that no
// longer exists (left by a killed run); only regular files of this user.
// With pid 0 it also removes the position locks of ended sessions (above)
// and, of an ended batch run, the backups of the position's input files it
// took ("<COMPONENT>_NN_TMP.XPR", "_TMP.EXP"); a window session's backups
// stay for its crash recovery. It answers the count of temporaries removed.
// QUBProcessGone: 1 when no process pid exists or it has ended and waits to
// be reaped (a zombie).
int QUBRemoveLeftTemporaries(const char* dir, long pid);
// The folder of a path ("." for a bare name, "/" for one in the root), for
// QUBRemoveLeftTemporaries beside an output or an input.
std::string QUBFolderOf(const char* path);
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

// An output that is one of the run's inputs (the same file by device and
// inode: under its own name, through a symbolic link or a second name) is
// refused before anything is written. QUBOutputIsInput decides: the number
// (from 1) of the first of the count inputs that output is, 0 when it is none
// of them (or does not exist yet). QUBRefuseOutputOverInput says it in one
// line on standard error ("<program>: <what> <output> ist die Eingabe <input>
// selbst (dieselbe Datei), nichts geschrieben") and answers 1, else 0.
int QUBOutputIsInput(const char* output, const char* const* inputs, int count);
int QUBRefuseOutputOverInput(const char* output, const char* what, const char* const* inputs, int count);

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
