// posfiles.h - the files of a position: names, the reading of the position
// file with the backups of the section object file and the import protocol,
// their restoration when the user ends without saving, the clean-up of the
// temporary files, the close hook, the print list, the export and import of
// the position input, the saving of the position file, and the position
// number and title from the title file.
// Every file is the component path P (lib/comppath.h) followed by "_NN" (the
// file id) and its ending.
#ifndef KX_APP_POSFILES_H
#define KX_APP_POSFILES_H

struct Position_Record;

// The transfer between the position record and the pages of the interactive
// program, installed by the main loop: the reading, the print list, the
// preview, the export and the import take the pages' values into the record
// before they use it and give the record back to the pages after. Without
// hooks (the batch run, the tests of the files) nothing is transferred.
struct Page_Transfer_Hooks {
    void (*pages_to_position)(Position_Record* position);
    void (*position_to_pages)(Position_Record* position);
    void (*refresh_pages)(Position_Record* position);
};
// Installs the hooks (copied); null removes them.
void Set_Page_Transfer_Hooks(const Page_Transfer_Hooks* hooks);

// Result of On_Close_Request that ends the run.
enum { CLOSE_REQUEST_END = 0x8000 };
// Name of the export file inside the user's private directory below TEMP.
#define EXPORT_FILE_NAME "KX-EC3R7#export.dat"

// The title file "<first four characters of the identifier>_NN.TXT": 0 when
// number and title were read, 1 otherwise. A file in UTF-8 (with other than
// ASCII characters) is turned into code page 850, any other is read as code
// page 850. Standard error gets a line when the file cannot be read (the
// print list then has no position head), when it holds characters code page
// 850 lacks (printed as '?') and when it is neither (control characters).
int Read_Position_Title(const char* component_identifier);
// The same for the file at path, without the lines on standard error.
int Read_Position_Title_File(const char* path);

// Reads P + _NN.INP into The_Position, takes the backups and activates the
// national annex of the file. 0 read (or, interactively, no file: the empty
// position); 1 the file could not be read, or in batch mode does not exist or
// cannot be opened: in batch mode nothing more is done (the caller ends the
// run; Position_Read_Refusal says why), else the user is told and the start
// values are set, the file left as it is (Position_File_Refused_Unsaved).
int Read_Position_Input(void);

// 0 after copying, 1 when the source does not exist or cannot be copied.
int  Copy_Text_File(const char* source, const char* target);
// Puts the backups back (the outputs this session wrote removed where they
// did not exist before); the count of files not put back or not removed
// (each said on standard error and kept for Restore_Failure, one a line: the
// file, the reason and where its old contents stay), 0 when all went back.
int  Restore_Backup_Files(void);
const char* Restore_Failure(void);
// Only the outputs (print list, PDF, plan file) back to their state before
// the session wrote them, their backups taken anew at the next write: a save
// whose position file could not be written leaves no outputs of a state
// that is not saved. The count of files not put back (said on standard
// error).
int  Restore_Output_Files(void);
// The first of the position's files (position file, section and exchange
// files, FE result file, print list, its PDF, plan file) or of their backups
// at whose name a device node, a FIFO or a socket stands, into path (size
// bytes): 1, else 0. A run on such a position is refused at its start: none of
// its files is read, copied or replaced then.
int  Special_Position_File(char* path, int size);
void Remove_Temp_Files(void);
// Removes the node stress files _NN_<i>e.res and _NN_<i>p.res, i < count.
void Remove_Node_Stress_Files(int count);
int  On_Close_Request(void);

// The whole print list P + _NN.VAV: 0 written, 1 when it cannot be opened.
// Interactively, the first write of a session keeps the outputs as they were
// (print list, its PDF, plan file) for the end without saving; when one of
// them cannot be copied nothing is written (1).
int  Write_Print_List(void);
// After a refused write of the outputs: the file whose copy could not be
// made and the reason, else "".
const char* Output_Backup_Refusal(void);
// The print list of combination n in detail, shown in the viewer; a list that
// cannot be written is told in a box and nothing is shown.
void Preview_Load_Combination(int n);

// Saving: The_Position and the annex block into P + _NN.INP through a
// temporary file renamed over the old one once it reads back with the batch
// run's reader. 0 saved; 1 failed or refused (the old file stays, the reason
// is on standard error): a write-protected position file is never replaced,
// nor by a file the reader refuses (Position_Save_Refusal then names line,
// block, field and token; "" after any other outcome).
int  Save_Position_Input(void);
const char* Position_Save_Refusal(void);
// Before anything of a save is written: 1 when the position file is
// write-protected (its mode, as ls -l shows it), said in a box and on
// standard error, and the editing goes on; else 0.
int  Refuse_Protected_Position_File(void);
// The end of an interactive session: with save, 1 after a save (the backups
// are dropped) and -1 when the save failed (nothing is removed or restored:
// the session goes on; so too when a refused position file's bytes cannot be
// copied beside it first); without save the backups are put back (the two
// input files and the outputs the session wrote), the temporary files
// removed and 0 returned, or -2 when a file could not be put back
// (Restore_Failure names it; its backup stays beside it).
int  End_Session(int save);
// Non-zero while the session started from a position file the reader
// refused (it shows the start values) and the user has not saved: the file
// stays as it is unless the user saves explicitly, and then its bytes are
// first copied beside it under the name the read's box told ("<file>.abgelehnt"
// or the next free number); a save whose copy fails is refused (-1).
int  Position_File_Refused_Unsaved(void);

void Export_Position_Input(void);
void Import_Position_Input(void);
void Run_Pending_Export_Import(void);
// The requests of the cross-section page.
void Request_Position_Export(void);
void Request_Position_Import(void);
// The export file of this user, or null when TEMP is not set or the
// private directory cannot be made safely (static buffer).
const char* Export_File_Path(void);

// After a crashed run: the backups _NN_TMP.XPR and _NN_TMP.EXP that the
// crashed run left hold the files as they were before its session. With
// adopt set, the next Read_Position_Input takes a leftover backup as the
// backup of its file instead of copying the file over it.
void Adopt_Leftover_Backups(int adopt);
// The files as the backups hold them (the backups renamed over them), then
// new backups of them: the crashed session's changes of the two files are
// undone and this session starts from the state before it.
void Restore_And_Retake_Backups(void);
// The two files and their backups stay as they are at the end of the run,
// whatever the end: nothing is put back, nothing removed.
void Keep_Backup_Files(void);

// Forgets the backups taken (tests).
void Reset_Position_Files_State(void);

#endif
