// posbackup.h - the backup of a position while it is edited and the recovery
// after a crash. Beside the position's files the unit keeps the ".bak" copy of
// the current state, the ".clcbak" copy of the state at the last calculation
// and a ".cmp" scratch file; the caller's writer callback writes its whole
// state, its reader callback reads such a state back. Change detection compares
// the current state with a copy byte by byte. A backup found at start-up means
// that the last run ended abnormally: Recover_After_Crash offers to load it.
// Paths are joined with "/" and never cut: a path that does not fit is refused
// and leaves the unit without files, so that nothing is written or removed
// under a shortened name. Disabling is permanent for the run and turns
// writing, comparing and removing into calls that report a change or a failure.
#ifndef KX_DLGKIT_POSBACKUP_H
#define KX_DLGKIT_POSBACKUP_H

#include <cstdio>

// A writer or reader of the caller's state on an open stream; 0 on success.
typedef int (*Backup_Stream_Function)(FILE* stream);
// A reader that takes the stream over (and closes it) with the file's path.
typedef int (*Backup_File_Function)(FILE* stream, const char* path);

// Set-up: 0 done, 1 when a path does not fit (the unit then has no files).
int  Init_Position_Backup(Backup_Stream_Function reader, Backup_Stream_Function writer,
                          const char* directory, const char* name, const char* data_file,
                          const char* result_file);
int  Init_Position_Backup_In_Dir(Backup_Stream_Function reader, Backup_Stream_Function writer,
                                 const char* directory, const char* name,
                                 const char* data_file_name, const char* result_file_name);
void Disable_Position_Backup(void);

// Writing the current state, whole or not at all: a new file beside the old
// one takes its place only when the writer succeeded and every byte was
// written, else the old file stays. 0 written; 1 when there is no writer,
// the unit is disabled, the writer failed or the file cannot be written (a
// line on standard error says why).
int Write_State_To(const char* path);
// The same into the backup or the calculation backup; a failure is also told
// in a message box, once until a write succeeds again.
int Write_Backup(void);
int Write_Calculation_Backup(void);

// Reading.
int   Backup_Exists(void);
FILE* Open_Backup_For_Reading(void);   // the caller closes it
int   Read_File_With(Backup_File_Function function, const char* path);
// function owns the stream and closes it.
int   Read_Backup_With(Backup_Stream_Function function);
int   Read_Calculation_Backup_With(Backup_Stream_Function function);

// Change detection: 0 unchanged, 1 changed or cannot tell.
int Files_Differ(const char* path_1, const char* path_2);
int State_Differs_From(const char* path);
int State_Differs_From_Backup(void);
int State_Differs_From_Data_File(void);
int Calculation_Outdated(void);

// Removal (only while enabled); 0. Remove_All_Backups cuts a file it cannot
// remove to nothing and says so in one line: an empty backup does not exist
// for Backup_Exists, so a discarded state is never offered as a crash.
int Remove_Backup(void);
int Remove_Calculation_Backup(void);
int Remove_All_Backups(void);

// The claim of a session on the backup: a lock beside it (".bak.lock") that
// the kernel releases when the session's process ends, also by a crash.
// BACKUP_CLAIMED: this process holds it (again: nothing more happens);
// BACKUP_HELD_ELSEWHERE: a running process holds it, *holder its pid as its
// lock file tells (0 when it does not), and its backup is not a crashed run's;
// BACKUP_UNCLAIMED: the lock cannot be taken (a line on standard error): no
// lock file can be made, or the one at the name is a folder or another user's
// that this process cannot lock; nothing can be told, and the caller refuses
// the run, since a second one would go unseen. Release_Position_Backup removes the lock file and
// drops the lock; Remove_All_Backups releases it too.
enum { BACKUP_CLAIMED = 0, BACKUP_HELD_ELSEWHERE = 1, BACKUP_UNCLAIMED = 2 };
int  Claim_Position_Backup(long* holder);
// After BACKUP_UNCLAIMED: the lock file's name and the reason ("ist ein
// Verzeichnis"), CP850, for the box that refuses the session; "" otherwise.
const char* Position_Backup_Claim_File(void);
const char* Position_Backup_Claim_Reason(void);
// What the last claim found holding the lock, as its lock file tells: a
// window's session, a batch run ("-refresh"), or unknown (an older lock file,
// or none found); and the words of the messages for it ("in einem
// Stapellauf"), so that every refusal names the same holder.
enum { HOLDER_UNKNOWN = 0, HOLDER_WINDOW = 1, HOLDER_BATCH = 2 };
int         Position_Backup_Holder(void);
const char* Position_Holder_Text(void);
void Release_Position_Backup(void);

// RECOVERY_DONE: nothing loaded or the backup loaded; after the user's
// "Ja" or "Nein" the backup is set aside as ".bak.alt" (replacing the one of
// the previous answer). RECOVERY_UNREADABLE: the user chose the backup and it
// could not be read; RECOVERY_UNANSWERED: the question was closed without an
// answer (Esc, a script at its end). In both every backup file stays.
enum { RECOVERY_DONE = 0, RECOVERY_UNREADABLE = 1, RECOVERY_UNANSWERED = 2 };
int Recover_After_Crash(void);

// Files.
int File_Exists(const char* path);
// 0 copied, 1 failed. The source is opened first and the copy written to a
// temporary file beside the destination that is renamed at the end, so the
// destination is either its old self or the whole copy.
int Copy_File(const char* destination, const char* source);
// The same between two files of the component (its path with the suffixes);
// 1 also when a path does not fit.
int Copy_Component_File(const char* destination_suffix, const char* source_suffix);

#endif
