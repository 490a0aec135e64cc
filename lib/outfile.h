// outfile.h - outputs that replace their file whole.
// An output (print list, plan file, section object file, node stress file) is
// written to a new temporary file beside its target, made by exclusive
// creation under a unique name, and renamed over the target only when every
// byte is written: a run that fails or is killed leaves the previous file as
// it was, and a symbolic link at the target's name is replaced, never
// followed. A new file gets the mode fopen "w" would give it (an existing
// regular file's mode, else 0666 less the umask).
// Every failure prints one line on standard error naming the program, the
// output, the file and the reason ("kx-ec3k5: Druckliste: <path> nicht
// geschrieben, die vorige Datei bleibt: <reason>"); errno keeps the reason for the caller.
#ifndef KX_LIB_OUTFILE_H
#define KX_LIB_OUTFILE_H

#include <cstdio>

// The stream of a new temporary file beside path, or null (message printed);
// what names the output in messages.
FILE* Output_File_Open(const char* path, const char* what);
// Output_File_Open for a file that the same run reads back and removes (a
// node stress file): replaced whole and checked alike, a failed write said
// alike, but not synced to the disk on its commit.
FILE* Output_File_Open_Transient(const char* path, const char* what);
// Flushes, checks, closes and renames the temporary file over its target: 0
// when the target is the new file, else 1 (message printed, temporary file
// removed, target unchanged). A stream that Output_File_Open did not make is
// closed with the same error check and no message; null answers 1.
int   Output_File_Commit(FILE* stream);
// The outputs of one run taking their places together: each is flushed,
// checked and closed; only when all are whole and no folder stands at a
// target's name are they renamed over their targets, the first of them last,
// as one step that a kill cannot split (QUBInstallReplacements: an intent
// record that the next run of any program on the folder completes, so a kill
// between two renames leaves no new plan file beside an old list), else
// every temporary file is removed and every target stays as it was (one
// line: the first output that failed with the reason, the others named
// after it, as a full disk fails them all).
// A null stream counts as an output that could not be opened (its line was
// printed by Output_File_Open): the others stay as they were. 0 when every
// target is the new file.
int   Output_Files_Commit(FILE* const* streams, int count);
// Closes and removes the temporary file; the target stays as it was. Any
// other stream is closed.
void  Output_File_Abandon(FILE* stream);
// 1 when path names an existing file that its mode protects from writing
// (no write permission for this user, or none for anyone, as ls -l shows it):
// a replacement by rename needs only the folder's permission, so a writer of
// a file the user edits (the position file, an annex file) asks this first
// and refuses rather than replace it without a word.
int   Output_File_Write_Protected(const char* path);
// The target's path of an open output, or null for any other stream.
const char* Output_File_Target(const FILE* stream);
// The function asked before an output is opened to replace the file at
// path: 1 lets it, 0 refuses it with the reason (code page 850) in why (size
// bytes). A refused open fails like any other, its line naming the reason
// (errno EPERM). The window session installs one so that a file it must be
// able to put back is never replaced before its backup copy is made. Null:
// none.
void  Output_File_Set_Guard(int (*guard)(const char* path, char* why, int size));
// The guard's answer for path, for a caller that changes the file otherwise
// (removes it, or hands it to another program to rewrite): 1, or 0 with the
// line of a refused open said for what.
int   Output_File_Allowed(const char* path, const char* what);
// The function told of every stream that Output_File_Commit,
// Output_Files_Commit or Output_File_Abandon closes, just before it closes:
// the print-list writer forgets the paragraph block it keeps for the stream
// (a closed stream's address may come back as a new stream's). Null: none.
void  Output_File_Set_Close_Hook(void (*hook)(FILE* stream));

#endif
