// posbackup.cpp - position backup and crash recovery.
// Owns the reader and writer callbacks, the enabled flag (set at the start,
// once cleared it stays cleared) and the five paths: backup, calculation
// backup, comparison file, the position's data file and its calculation
// result file (empty when the caller names none). A path is either whole or
// empty; every stream opened here is closed on every path, also when a
// callback fails. A state is written whole or not at all (lib/outfile.h): a
// write that fails leaves the file as it was, so the last good backup stays;
// the user is told in a box when the backup cannot be written, once until a
// write succeeds again.
#include "dlgkit/posbackup.h"

#include <cerrno>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

#include "lib/comppath.h"
#include "lib/message_channel.h"
#include "lib/outfile.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"

static const char* const RECOVERY_FOUND[] = {
    "Es existiert noch eine temporäre Sicherung, die während",
    "der letzten Bearbeitung der Position angelegt wurde.",
    "Dies läßt auf einen irregulären Abbruch schließen.",
    "",
};
// The question names the newer state, and its default keeps it.
static const char* const RECOVERY_BACKUP_NEWER[] = {
    "Soll die temporäre Sicherung anstelle der",
    "älteren regulären Sicherung geladen werden?",
};
static const char* const RECOVERY_FILE_NEWER[] = {
    "Die reguläre Sicherung (die Positionsdatei) wurde danach",
    "gespeichert und ist neuer als die temporäre Sicherung.",
    "Soll trotzdem die ältere temporäre Sicherung anstelle",
    "der neueren regulären Sicherung geladen werden?",
};

static Backup_Stream_Function s_reader;
static Backup_Stream_Function s_writer;
static bool s_enabled = true;
static bool s_failure_told;   // the box about a failed backup was shown
static char s_backup[COMP_PATH_SIZE];
static char s_calculation_backup[COMP_PATH_SIZE];
static char s_compare[COMP_PATH_SIZE];
static char s_data_file[COMP_PATH_SIZE];
static char s_result_file[COMP_PATH_SIZE];
static int  s_claim = -1;   // the locked ".bak.lock" of this session, -1 none
static long s_claim_owner;  // the process that locked it (a forked child holds no lock)
static char s_claim_path[COMP_PATH_SIZE];
static int  s_holder_kind;  // what the last claim found holding the lock (HOLDER_...)

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

// directory + "/" + name + suffix into path (COMP_PATH_SIZE bytes); no "/" is
// added after an empty directory or one that ends with it. False when it
// does not fit.
static bool _Join(char* path, const char* directory, const char* name, const char* suffix)
{
    if (!directory) directory = "";
    if (!name) name = "";
    size_t length = strlen(directory);
    const char* slash = length > 0 && directory[length - 1] != '/' ? "/" : "";
    int n = snprintf(path, COMP_PATH_SIZE, "%s%s%s%s", directory, slash, name, suffix);
    if (n >= 0 && n < COMP_PATH_SIZE) return true;
    path[0] = 0;
    return false;
}

// A path taken as it is; the empty path for none.
static bool _Take(char* path, const char* given)
{
    if (!given) given = "";
    if (strlen(given) >= COMP_PATH_SIZE) {
        path[0] = 0;
        return false;
    }
    strcpy(path, given);
    return true;
}

static void _Clear_Paths(void)
{
    for (char* path : {s_backup, s_calculation_backup, s_compare, s_data_file, s_result_file}) {
        path[0] = 0;
    }
}

static bool _Backup_Paths(const char* directory, const char* name)
{
    return _Join(s_backup, directory, name, ".bak") &&
           _Join(s_calculation_backup, directory, name, ".clcbak") &&
           _Join(s_compare, directory, name, ".cmp");
}

static int _Refuse_Paths(const char* directory, const char* name)
{
    _Clear_Paths();
    QUBReport("Positionssicherung: Pfad zu lang in \"%s\" für \"%s\", keine Sicherung",
              QUBFileNameText(directory).c_str(), QUBFileNameText(name).c_str());
    return 1;
}

int Init_Position_Backup(Backup_Stream_Function reader, Backup_Stream_Function writer,
                         const char* directory, const char* name, const char* data_file,
                         const char* result_file)
{
    s_reader = reader;
    s_writer = writer;
    s_failure_told = false;
    if (!_Backup_Paths(directory, name) || !_Take(s_data_file, data_file) ||
        !_Take(s_result_file, result_file)) {
        return _Refuse_Paths(directory, name);
    }
    return 0;
}

int Init_Position_Backup_In_Dir(Backup_Stream_Function reader, Backup_Stream_Function writer,
                                const char* directory, const char* name,
                                const char* data_file_name, const char* result_file_name)
{
    s_reader = reader;
    s_writer = writer;
    s_failure_told = false;
    if (!_Backup_Paths(directory, name) ||
        !(data_file_name ? _Join(s_data_file, directory, data_file_name, "")
                         : _Take(s_data_file, nullptr)) ||
        !(result_file_name ? _Join(s_result_file, directory, result_file_name, "")
                           : _Take(s_result_file, nullptr))) {
        return _Refuse_Paths(directory, name);
    }
    return 0;
}

void Disable_Position_Backup(void)
{
    s_enabled = false;
}

// ---------------------------------------------------------------------------
// Writing and reading
// ---------------------------------------------------------------------------

// The comparison file is scratch that this run reads back at once: it need
// not reach the disk before it takes its place.
int Write_State_To(const char* path)
{
    if (!s_writer || !s_enabled || !path || !*path) return 1;
    const bool scratch = strcmp(path, s_compare) == 0;
    FILE* stream = scratch ? Output_File_Open_Transient(path, "Positionssicherung")
                           : Output_File_Open(path, "Positionssicherung");
    if (!stream) return 1;   // the reason is on standard error
    if (s_writer(stream) != 0) {
        QUBReport("Positionssicherung: der Zustand ist nicht vollständig geschrieben, \"%s\" bleibt wie zuvor",
                  QUBFileNameText(path).c_str());
        Output_File_Abandon(stream);
        return 1;
    }
    return Output_File_Commit(stream);
}

// A backup that could not be written is told in a box: the user works on
// without a crash backup of the latest changes (the previous one stays).
static int _Write_Told(const char* path)
{
    const int result = Write_State_To(path);
    if (result == 0) {
        s_failure_told = false;
    } else if (s_enabled && *path && !s_failure_told) {
        s_failure_told = true;
        Init_Message();
        Set_Message_Title("Positionssicherung");
        Fill_Message("Die Sicherung der Bearbeitung kann nicht geschrieben werden:");
        Fill_Message(QUBFileNameText(path).c_str());
        Fill_Message("Die vorige Sicherung bleibt; die letzten Änderungen sind nicht gesichert.");
        Draw_Message();
    }
    return result;
}

int Write_Backup(void)
{
    return _Write_Told(s_backup);
}

int Write_Calculation_Backup(void)
{
    return _Write_Told(s_calculation_backup);
}

int File_Exists(const char* path)
{
    return path && *path && access(path, F_OK) == 0 ? 1 : 0;
}

// An empty backup is one a discard could not remove (see Remove_All_Backups):
// a state written is never empty, so it is no crashed run's.
int Backup_Exists(void)
{
    struct stat info;
    return File_Exists(s_backup) && !(stat(s_backup, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0);
}

FILE* Open_Backup_For_Reading(void)
{
    if (!s_enabled || !*s_backup) return nullptr;
    return QUBOpenFile(s_backup, "rb");
}

int Read_File_With(Backup_File_Function function, const char* path)
{
    if (!function || !File_Exists(path)) return 1;
    FILE* stream = QUBOpenFile(path, "rb");
    return stream ? function(stream, path) : 1;
}

static int _Read_With(Backup_Stream_Function function, const char* path)
{
    if (!function || !File_Exists(path)) return 1;
    FILE* stream = QUBOpenFile(path, "rb");
    return stream ? function(stream) : 1;
}

int Read_Backup_With(Backup_Stream_Function function)
{
    return _Read_With(function, s_backup);
}

int Read_Calculation_Backup_With(Backup_Stream_Function function)
{
    return _Read_With(function, s_calculation_backup);
}

// ---------------------------------------------------------------------------
// Change detection
// ---------------------------------------------------------------------------

// Equal only when both files end at the same byte with no difference before.
static bool _Same_Bytes(FILE* a, FILE* b)
{
    char block_a[4096], block_b[4096];
    for (;;) {
        size_t n_a = fread(block_a, 1, sizeof block_a, a);
        size_t n_b = fread(block_b, 1, sizeof block_b, b);
        if (n_a != n_b || memcmp(block_a, block_b, n_a) != 0) return false;
        if (n_a < sizeof block_a) return !ferror(a) && !ferror(b);
    }
}

int Files_Differ(const char* path_1, const char* path_2)
{
    if (!s_enabled || !path_1 || !*path_1 || !path_2 || !*path_2) return 1;
    FILE* a = QUBOpenFile(path_1, "rb");
    FILE* b = QUBOpenFile(path_2, "rb");
    int differ = a && b && _Same_Bytes(a, b) ? 0 : 1;
    if (a) fclose(a);
    if (b) fclose(b);
    return differ;
}

// A comparison file that could not be written tells nothing.
int State_Differs_From(const char* path)
{
    if (Write_State_To(s_compare) != 0) return 1;
    return Files_Differ(path, s_compare);
}

int State_Differs_From_Backup(void)
{
    return State_Differs_From(s_backup);
}

int State_Differs_From_Data_File(void)
{
    return State_Differs_From(s_data_file);
}

int Calculation_Outdated(void)
{
    if (!s_enabled || (*s_result_file && !File_Exists(s_result_file))) return 1;
    return State_Differs_From(s_calculation_backup);
}

// ---------------------------------------------------------------------------
// Removal and recovery
// ---------------------------------------------------------------------------

static void _Remove(const char* path)
{
    if (s_enabled && *path) remove(path);
}

int Remove_Backup(void)
{
    _Remove(s_backup);
    return 0;
}

int Remove_Calculation_Backup(void)
{
    _Remove(s_calculation_backup);
    return 0;
}

// A file of a discarded state that cannot be removed (its folder made
// read-only during the session) is cut to nothing: an empty backup is never
// offered as a crashed run's (Backup_Exists). 0 removed or emptied (*error
// the reason of the failed removal, or 0), 1 neither.
static int _Remove_Or_Empty(const char* path, int* error)
{
    *error = 0;
    if (!s_enabled || !*path || remove(path) == 0 || errno == ENOENT) return 0;
    *error = errno;
    const int fd = QUBOpenFileDescriptor(path, O_WRONLY | O_TRUNC, 0);
    if (fd < 0) return 1;
    close(fd);
    return 0;
}

int Remove_All_Backups(void)
{
    // The backup is what the next start would offer; the other two follow it.
    const char* paths[] = {s_backup, s_calculation_backup, s_compare};
    const char* failed = nullptr;
    int failed_error = 0, kept = 0;
    for (const char* path : paths) {
        int error = 0;
        const int left = _Remove_Or_Empty(path, &error);
        if (error && !failed) {
            failed = path;
            failed_error = error;
            kept = left;
        }
    }
    if (failed && kept)
        QUBReport("Positionssicherung: \"%s\" nicht entfernt (%s) und nicht zu leeren: der nächste Start bietet "
                  "den verworfenen Stand als Absturz an",
                  QUBFileNameText(failed).c_str(), QUBErrorText(failed_error));
    else if (failed)
        QUBReport("Positionssicherung: \"%s\" nicht entfernt (%s); geleert, der verworfene Stand wird nicht "
                  "als Absturz angeboten",
                  QUBFileNameText(failed).c_str(), QUBErrorText(failed_error));
    Release_Position_Backup();
    return 0;
}

// ---------------------------------------------------------------------------
// The claim of the session
// ---------------------------------------------------------------------------

// The lock is a write lock of the whole file ".bak.lock" beside the backup,
// on its open file description (fcntl F_OFD_SETLK): the kernel drops it when
// the session's process ends in any way, so a lock that can be taken means
// that no session on the position runs and a backup found then is a crashed
// run's. Unlike a process lock it does not go when the process closes some
// other descriptor of the file; it is closed on exec. The file holds the pid
// of its session on its first line and on the second what the session is
// (CLAIM_WINDOW or CLAIM_BATCH), for the message of a second session.
static const char CLAIM_WINDOW[] = "Fenster";
static const char* const CLAIM_BATCH = QUB_RUN_LOCK_BATCH;   // its backups go with a left lock (qub_outputs)

static long _Pid_In(int fd, int* kind)
{
    *kind = HOLDER_UNKNOWN;
    char text[64];
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    text[n] = 0;
    // The session writes its pid alone on the line; anything else is unknown.
    long pid = 0;
    const char* p = text;
    for (; *p >= '0' && *p <= '9' && pid <= INT_MAX / 10; p++) pid = pid * 10 + (*p - '0');
    const bool whole = p > text && (*p == 0 || *p == '\n') && pid <= INT_MAX;
    if (!whole) return 0;
    if (*p == '\n') {
        p++;
        const size_t rest = strcspn(p, "\n");
        if (rest == strlen(CLAIM_WINDOW) && strncmp(p, CLAIM_WINDOW, rest) == 0) *kind = HOLDER_WINDOW;
        if (rest == strlen(CLAIM_BATCH) && strncmp(p, CLAIM_BATCH, rest) == 0) *kind = HOLDER_BATCH;
    }
    return pid;
}

// 0 locked, 1 another holds it (*holder its pid, 0 unknown), -1 neither
// (the lock went in between, or the system cannot lock). A program that
// removes the lock file of an ended session holds one byte of it for that
// moment (QUB_RUN_LOCK_REMOVER_BYTE), never waiting for anything: its lock
// is waited for, and the claim then finds the file removed and makes anew.
static int _Lock(int fd, bool writable, long* holder)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (writable && fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return -1;
    if (writable && lock.l_start == QUB_RUN_LOCK_REMOVER_BYTE && lock.l_len == 1) {
        lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        int waited;
        do waited = fcntl(fd, F_OFD_SETLKW, &lock);
        while (waited != 0 && errno == EINTR);
        return waited == 0 ? 0 : -1;
    }
    *holder = _Pid_In(fd, &s_holder_kind);
    return 1;
}

// True when path still names the file open on fd (a session that ended may
// have removed it between our open and our lock).
static bool _Same_File(int fd, const char* path)
{
    struct stat open_file, named;
    return fstat(fd, &open_file) == 0 && stat(path, &named) == 0 && open_file.st_dev == named.st_dev &&
           open_file.st_ino == named.st_ino;
}

// A session that the layer ends (exit code 3: the event script ran out)
// leaves neither its lock file nor its comparison file: while it holds the
// claim no other session runs on the position, so both are its own. The
// backup stays, for the next start to offer.
static void _Release_At_Exit(void)
{
    if (s_claim < 0 || s_claim_owner != (long)getpid()) return;
    if (*s_compare) unlink(s_compare);
    Release_Position_Backup();
}

static std::string s_refused_file, s_refused_reason;   // the last claim's refusal

const char* Position_Backup_Claim_File(void) { return s_refused_file.c_str(); }
const char* Position_Backup_Claim_Reason(void) { return s_refused_reason.c_str(); }

int Claim_Position_Backup(long* holder)
{
    long pid = 0;
    s_refused_file.clear();
    s_refused_reason.clear();
    if (holder) *holder = 0;
    s_holder_kind = HOLDER_UNKNOWN;
    if (s_claim >= 0 && s_claim_owner == (long)getpid()) return BACKUP_CLAIMED;
    Release_Position_Backup();   // a copy inherited by a child: not a lock of its own
    if (!*s_backup || !_Join(s_claim_path, "", s_backup, ".lock")) return BACKUP_UNCLAIMED;
    // The reason told is the one why no lock file of our own can be made (a
    // folder without write permission), not that of the read-only fall-back.
    int error = EAGAIN;   // eight attempts lost to sessions coming and going
    for (int attempt = 0; attempt < 8; attempt++) {
        // Never through a symbolic link, nor a FIFO or device at the name
        // (QUBOpenFileDescriptor): the pid written below would land in the
        // link's target. Only a lock file this user may not write is opened
        // to read, to learn who holds it.
        int fd = QUBOpenFileDescriptor(s_claim_path, O_RDWR | O_CREAT, 0666);
        const bool writable = fd >= 0;
        if (!writable) {
            error = errno;
            if (error != EACCES && error != EPERM && error != EROFS) break;
            fd = open(s_claim_path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);   // another user's lock file
            if (fd < 0 && errno != ENOENT) error = errno;
        }
        if (fd < 0) break;
        const int locked = _Lock(fd, writable, &pid);
        if (locked == 1) {
            close(fd);
            if (holder) *holder = pid;
            return BACKUP_HELD_ELSEWHERE;
        }
        if (locked != 0) {
            if (writable) error = errno;
            close(fd);
            if (!writable) break;
            continue;   // the holder ended between the two calls: try again
        }
        if (!_Same_File(fd, s_claim_path)) {
            close(fd);
            continue;
        }
        char text[64];
        const int n = snprintf(text, sizeof text, "%ld\n%s\n", (long)getpid(),
                               Get_Batch_Flag() ? CLAIM_BATCH : CLAIM_WINDOW);
        if (ftruncate(fd, 0) != 0 || pwrite(fd, text, (size_t)n, 0) != n) {
            // the pid is only for the reader: the lock alone counts
        }
        s_claim = fd;
        s_claim_owner = (long)getpid();
        static bool s_exit_release;
        if (!s_exit_release) s_exit_release = atexit(_Release_At_Exit) == 0;
        return BACKUP_CLAIMED;
    }
    // Without the lock a second run on the position would go unseen: a folder
    // or another user's lock file at its name, a folder without write
    // permission. The caller refuses the run.
    s_refused_file = QUBFileNameText(s_claim_path);
    s_refused_reason = QUBErrorText(error);
    QUBReport("Positionssicherung: Sperre \"%s\" nicht anlegbar (%s): ohne sie wird die Position nicht geöffnet",
              s_refused_file.c_str(), s_refused_reason.c_str());
    return BACKUP_UNCLAIMED;
}

int Position_Backup_Holder(void) { return s_holder_kind; }

const char* Position_Holder_Text(void)
{
    switch (s_holder_kind) {
    case HOLDER_WINDOW: return "in einem Fenster";
    case HOLDER_BATCH: return "in einem Stapellauf";
    default: return "in einem Fenster oder einem Stapellauf";
    }
}

void Release_Position_Backup(void)
{
    if (s_claim < 0) return;
    // removed while still locked, so that a later claim opens a new file;
    // a child's inherited copy leaves the file to its session
    if (s_claim_owner == (long)getpid()) unlink(s_claim_path);
    close(s_claim);
    s_claim = -1;
}

// 1 when the position file was written after the backup (a save after the
// crashed run, by a session that kept the backup unanswered): the backup is
// then the older state. Times to the nanosecond; a file that is missing
// counts as older.
static bool _Data_File_Newer(void)
{
    struct stat backup, data;
    if (!*s_data_file || stat(s_backup, &backup) != 0 || stat(s_data_file, &data) != 0) return false;
    if (data.st_mtim.tv_sec != backup.st_mtim.tv_sec) return data.st_mtim.tv_sec > backup.st_mtim.tv_sec;
    return data.st_mtim.tv_nsec > backup.st_mtim.tv_nsec;
}

// The question whether to load a backup, on a ready GUI window (an invisible sheet of one
// pixel is defined and dropped first). It says which state is newer, and the default
// keeps that one: yes when the backup is newer, no when the position file is. 1 yes,
// 0 no, -1 no answer (Esc, a script at its end).
static int _User_Wants_Backup(void)
{
    const bool file_newer = _Data_File_Newer();
    Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    Init_Message();
    Set_Message_Symbol(3, 1, 0, 0);
    for (const char* line : RECOVERY_FOUND) Fill_Message(line);
    if (file_newer)
        for (const char* line : RECOVERY_FILE_NEWER) Fill_Message(line);
    else
        for (const char* line : RECOVERY_BACKUP_NEWER) Fill_Message(line);
    return Answer_of_Question(file_newer ? 0 : 1);
}

// The crashed run's backup after an answer: set aside under ".bak.alt" (the
// one set aside at the previous answer gives way), so that a wrong answer
// can still be undone by hand until the next such answer.
static void _Set_Aside_Backup(void)
{
    char aside[COMP_PATH_SIZE];
    if (!s_enabled || !*s_backup) return;
    if (!_Join(aside, "", s_backup, ".alt") || rename(s_backup, aside) != 0) {
        QUBReport("Positionssicherung: \"%s\" nicht beiseitegelegt (%s); sie bleibt bis zur nächsten Sicherung",
                  QUBFileNameText(s_backup).c_str(), QUBErrorText(errno));
    }
}

// 0 when the reader took the backup.
static int _Load_Backup(void)
{
    FILE* stream = Open_Backup_For_Reading();
    int result = stream && s_reader ? s_reader(stream) : 1;
    if (stream) fclose(stream);
    if (result != 0) {
        Error_Message("Datensatz der temporären Sicherung nicht lesbar");
        return 1;
    }
    return 0;
}

// A backup that equals the current state is dropped without a question. A
// backup the user chose that cannot be read, and a question closed without
// an answer (Esc, as at the close question, keeps the work), keep every
// backup file, so that nothing of the crashed run is lost. Only "Ja" or
// "Nein" takes the backup from its place, and then sets it aside.
int Recover_After_Crash(void)
{
    if (!Backup_Exists()) return RECOVERY_DONE;
    bool equal = s_enabled && Write_State_To(s_compare) == 0 && Files_Differ(s_backup, s_compare) == 0;
    if (equal) {
        _Remove(s_backup);
    } else {
        const int answer = _User_Wants_Backup();
        const int kept = answer < 0 ? RECOVERY_UNANSWERED
                         : answer == 1 && _Load_Backup() != 0 ? RECOVERY_UNREADABLE : RECOVERY_DONE;
        if (kept != RECOVERY_DONE) {
            _Remove(s_compare);   // this run's scratch, not the crashed run's
            return kept;
        }
        _Set_Aside_Backup();
    }
    _Remove(s_calculation_backup);
    _Remove(s_compare);
    return RECOVERY_DONE;
}

// ---------------------------------------------------------------------------
// Copies
// ---------------------------------------------------------------------------

int Copy_File(const char* destination, const char* source)
{
    if (!destination || !source) return 1;
    if (QUBCopyFile(source, destination, 0)) return 0;
    QUBReport("Positionssicherung: \"%s\" nicht nach \"%s\" kopiert", QUBFileNameText(source).c_str(), QUBFileNameText(destination).c_str());
    return 1;
}

int Copy_Component_File(const char* destination_suffix, const char* source_suffix)
{
    char destination[COMP_PATH_SIZE], source[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(destination, destination_suffix, COMP_PATH_SIZE) ||
        !Make_Component_File_Name(source, source_suffix, COMP_PATH_SIZE)) {
        QUBReport("Positionssicherung: Pfad der Positionsdatei zu lang, keine Kopie");
        return 1;
    }
    return Copy_File(destination, source);
}
