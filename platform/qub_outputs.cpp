// qub_outputs.cpp - the outputs of a run: files that take their places
// together, the temporaries a killed run leaves, a run in a child process.
// A temporary name holds its writer's pid; a process that no longer exists
// (kill answers ESRCH) or is a zombie writes nothing any more, so its
// temporaries are garbage. A pid reused by an unrelated process keeps its
// files until that process is gone too: the safe side.
// Files replaced together are made whole by an intent record: written and
// synced before the first rename, removed after the last, so that a record
// found with its writer gone means renames cut off half-way, which the
// finder completes (every temporary named in it was whole and synced before
// the record was written). Whether the writer is gone is known from the
// record itself, not from the pid in its name (which another process may
// have taken since): the writer holds a lock on its record from before the
// record has its name until it is removed, and the kernel drops the lock
// when the writer ends in any way. A record whose lock can be taken is a
// dead writer's.
#include "platform/qub_outputs.h"

#include "platform/qub_console.h"
#include "viewer/viewer_fileid.h"
#include "viewer/viewer_tempname.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

std::string QUBTemporaryPattern(const char* prefix)
{
    return std::string(prefix) + std::to_string((long)getpid()) + "-XXXXXX";
}

// Flushes, checks, with sync non-zero syncs, and closes the file.
static int _Finish(FILE* file, int commit, bool sync)
{
    if (!file) return 0;
    bool ok = commit && fflush(file) == 0 && !ferror(file) && (!sync || fsync(fileno(file)) == 0);
    int error = errno;
    if (fclose(file) != 0 && ok) {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok ? 1 : 0;
}

int QUBFinishReplacement(FILE* file, int commit)
{
    return _Finish(file, commit, true);
}

int QUBFinishTransientReplacement(FILE* file, int commit)
{
    return _Finish(file, commit, false);
}

int QUBSpecialFile(const char* path)
{
    struct stat info;
    return path && lstat(path, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)
           && !S_ISDIR(info.st_mode);
}

int QUBInstallReplacement(const char* temporary, const char* path, int commit)
{
    // A device node, FIFO or socket that came to the target's name since the
    // open keeps its place: the rename would make it a regular file.
    if (commit && QUBSpecialFile(path)) {
        unlink(temporary);
        errno = EPERM;
        return 0;
    }
    if (commit) QUBTestKillPoint("before-rename");
    if (commit && rename(temporary, path) == 0) return 1;
    const int error = errno;
    unlink(temporary);
    errno = error;
    return 0;
}

// A process that has ended but is not yet reaped (a zombie, state Z in
// /proc/<pid>/stat: "pid (name) Z ...") writes nothing any more: it counts as gone.
static bool _Zombie(long pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* file = fopen(path.c_str(), "r");
    if (!file) return false;
    char line[512];
    const bool read = fgets(line, sizeof line, file) != nullptr;
    fclose(file);
    const char* end = read ? strrchr(line, ')') : nullptr;
    return end && end[1] == ' ' && end[2] == 'Z';
}

int QUBProcessGone(long pid)
{
    if (pid <= 0 || pid == (long)getpid()) return 0;
    if (kill((pid_t)pid, 0) != 0) return errno == ESRCH ? 1 : 0;
    return _Zombie(pid) ? 1 : 0;
}

long QUBNamePid(const char* name, const char* prefix, char separator)
{
    return Viewer_Name_Pid(name, prefix, separator);
}

int QUBLeftBy(long owner, long pid)
{
    return owner && (pid > 0 ? owner == pid : QUBProcessGone(owner));
}

std::string QUBFolderOf(const char* path)
{
    const char* slash = path ? strrchr(path, '/') : nullptr;
    return !slash ? std::string(".") : slash == path ? std::string("/") : std::string(path, (size_t)(slash - path));
}

int QUBOutputIsInput(const char* output, const char* const* inputs, int count)
{
    for (int i = 0; inputs && i < count; i++)
        if (Viewer_Same_File(output, inputs[i])) return i + 1;
    return 0;
}

int QUBRefuseOutputOverInput(const char* output, const char* what, const char* const* inputs, int count)
{
    const int input = QUBOutputIsInput(output, inputs, count);
    if (!input) return 0;
    const std::string line = std::string(what && *what ? what : "Ausgabedatei") + " " + QUBFileNameText(output) +
                             " ist die Eingabe " + QUBFileNameText(inputs[input - 1]) +
                             " selbst (dieselbe Datei), nichts geschrieben\n";
    fprintf(stderr, "%s: ", program_invocation_short_name);
    QUBConsoleWrite(stderr, line.c_str());
    return 1;
}

// --- Replacements that take their places together --------------------------

static const char RECORD_PREFIX[] = ".qubpair-";
static const char RECORD_HEAD[] = "QUBPAIR";
static const char RECORD_END[] = "ENDE";
static const char REPLACEMENT_PREFIX[] = ".qubnew-";
enum { RECORD_MAX_BYTES = 65536 };

void QUBTestKillPoint(const char* point)
{
    const char* at = getenv("QUB_TEST_KILL_AT");
    if (!at || !point || strcmp(at, point) != 0) return;
    const char* parent = getenv("QUB_TEST_KILL_PARENT");
    if (parent && *parent) kill(getppid(), SIGKILL);
    raise(SIGKILL);
}

static std::string _Name_Of(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static bool _Sync_Folder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

// Every byte to fd; false with errno.
static bool _Write_All(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

// A write lock of the whole file on its open file description (F_OFD_SETLK):
// held until the last descriptor of that description is closed, also when
// the process dies. 1 taken, 0 held by another description (or no lock).
static bool _Lock_Whole(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// The intent record: the head line, the names of each temporary and its
// target (in the folder), the end line. It is written whole under a
// temporary name, locked, synced, and only then given its record's name
// (a second name, then the first removed), so that a record found under its
// name was whole when its writer made it, and a lock that can be taken on it
// means its writer has ended. Its path in *record and the locked descriptor
// in *fd (closed by the caller after removing the record), or false with
// errno (nothing left behind).
static bool _Write_Record(const std::string& folder, const char* const* temporaries, const char* const* targets,
                          int count, std::string* record, int* fd)
{
    std::string text = std::string(RECORD_HEAD) + "\n";
    for (int i = 0; i < count; i++) text += _Name_Of(temporaries[i]) + "\n" + _Name_Of(targets[i]) + "\n";
    text += std::string(RECORD_END) + "\n";
    std::string written = folder + "/" + QUBTemporaryPattern(REPLACEMENT_PREFIX);
    *fd = mkostemp(&written[0], O_CLOEXEC);
    if (*fd < 0) return false;
    // The record's name: its prefix, this pid and the six characters of the
    // temporary's name.
    *record = folder + "/" + RECORD_PREFIX + written.substr(written.size() - 6 - std::to_string((long)getpid()).size() - 1);
    bool ok = _Lock_Whole(*fd) && _Write_All(*fd, text) && fsync(*fd) == 0 && link(written.c_str(), record->c_str()) == 0;
    int error = ok ? 0 : errno ? errno : ENOLCK;
    unlink(written.c_str());
    if (ok && !_Sync_Folder(folder)) {
        ok = false;
        error = errno;
        unlink(record->c_str());
    }
    if (!ok) {
        close(*fd);
        *fd = -1;
        errno = error;
    }
    return ok;
}

// True when the pairs can stand in one record: every temporary and target in
// the first target's folder (one folder however its path is written: by
// device and inode), no name with a line break.
static bool _One_Folder(const char* const* temporaries, const char* const* targets, int count,
                        const std::string& folder)
{
    for (int i = 0; i < count; i++) {
        if (!Viewer_Same_File(QUBFolderOf(targets[i]).c_str(), folder.c_str()) ||
            !Viewer_Same_File(QUBFolderOf(temporaries[i]).c_str(), folder.c_str()))
            return false;
        if (strchr(targets[i], '\n') || strchr(temporaries[i], '\n')) return false;
    }
    return true;
}

int QUBInstallReplacements(const char* const* temporaries, const char* const* targets, int count)
{
    if (!temporaries || !targets || count < 1) {
        errno = EINVAL;
        return 0;
    }
    int failed = -1, error = 0;
    for (int i = 0; i < count && failed < 0; i++)
        if (QUBSpecialFile(targets[i])) {
            failed = i;
            error = EPERM;
        }
    const std::string folder = QUBFolderOf(targets[0]);
    std::string record;
    int record_fd = -1;
    if (failed < 0 && count > 1 && _One_Folder(temporaries, targets, count, folder) &&
        !_Write_Record(folder, temporaries, targets, count, &record, &record_fd)) {
        failed = 0;
        error = errno;
    }
    int done = failed < 0 ? 0 : failed;
    for (; failed < 0 && done < count; done++) {
        if (done == 1) QUBTestKillPoint("between-renames");
        if (rename(temporaries[done], targets[done]) != 0) {
            failed = done;
            error = errno;
        }
    }
    for (int i = failed < 0 ? count : failed; i < count; i++) unlink(temporaries[i]);
    if (record_fd >= 0) {
        _Sync_Folder(folder);
        unlink(record.c_str());
        close(record_fd);   // the lock goes with the record
    }
    errno = error;
    return failed < 0 ? count : failed;
}

// A regular file of this user at path (not followed when it is a link).
static bool _Own_File(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid();
}

// The pairs of a whole record of owner: the head line, pairs of a temporary
// of owner and a plain name, the end line as the last. False for a record cut
// short or one that is not of this form; *named gets the plain names of the
// targets it could read, for the line that says it.
static bool _Read_Record(int fd, long owner, std::vector<std::pair<std::string, std::string>>* pairs,
                         std::vector<std::string>* named)
{
    std::string text;
    char block[4096];
    ssize_t n;
    while (text.size() <= RECORD_MAX_BYTES && ((n = read(fd, block, sizeof block)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0) text.append(block, (size_t)n);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    for (size_t i = 2; i < lines.size(); i += 2)
        if (lines[i] != RECORD_END && !lines[i].empty() && lines[i].find('/') == std::string::npos)
            named->push_back(lines[i]);
    if (start != text.size() || lines.size() < 2 || lines.front() != RECORD_HEAD || lines.back() != RECORD_END ||
        lines.size() % 2 != 0)
        return false;
    for (size_t i = 1; i + 1 < lines.size(); i += 2) {
        const std::string &temporary = lines[i], &target = lines[i + 1];
        if (QUBNamePid(temporary.c_str(), REPLACEMENT_PREFIX, '-') != owner) return false;
        if (target.empty() || target == "." || target == ".." || target.find('/') != std::string::npos) return false;
        pairs->emplace_back(temporary, target);
    }
    return true;
}

static std::string _Name_List(const std::vector<std::string>& names, const std::string& folder)
{
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + QUBFileNameText((folder + "/" + name).c_str());
    return list.empty() ? std::string("(keine lesbar)") : list;
}

// The record of a writer that has ended, locked by this process: its renames
// completed. The renames go in the record's order, so the temporaries already
// renamed are a leading run of those gone; the rest is renamed. A temporary
// missing after one still there (removed by someone) cannot be put in place:
// its target stays old, and the line names it beside the targets that are
// new; when no rename had been made, none is made and the writer's
// temporaries go, so that the files stay all old. True when every target is
// its new file.
static bool _Complete_Record(const std::string& folder, const std::string& record,
                             const std::vector<std::pair<std::string, std::string>>& pairs)
{
    std::vector<bool> present;
    for (const auto& pair : pairs) present.push_back(_Own_File(folder + "/" + pair.first));
    size_t renamed = 0;
    while (renamed < pairs.size() && !present[renamed]) renamed++;
    std::vector<std::string> missing, made_new, kept_old;
    for (size_t i = renamed; i < pairs.size(); i++)
        if (!present[i]) missing.push_back(pairs[i].first);
    const bool go_on = missing.empty() || renamed > 0;   // else all stay old
    for (size_t i = 0; i < pairs.size(); i++) {
        const std::string temporary = folder + "/" + pairs[i].first, target = folder + "/" + pairs[i].second;
        bool put = i < renamed;
        if (!put && present[i] && go_on && !QUBSpecialFile(target.c_str()))
            put = rename(temporary.c_str(), target.c_str()) == 0;
        if (!put && present[i]) unlink(temporary.c_str());
        (put ? made_new : kept_old).push_back(pairs[i].second);
    }
    _Sync_Folder(folder);
    if (kept_old.empty()) return true;
    const std::string line = "Absichtsvermerk " + QUBFileNameText(record.c_str()) + ": Ersetzen nicht vollendet (" +
                             (missing.empty() ? std::string("Umbenennen gescheitert") : "fehlt: " + _Name_List(missing, folder)) +
                             "): " + _Name_List(kept_old, folder) + " alt" +
                             (made_new.empty() ? std::string(", alle wie zuvor")
                                               : " neben neu " + _Name_List(made_new, folder) + ", nicht zusammengehörig") +
                             "\n";
    fprintf(stderr, "%s: ", program_invocation_short_name);
    QUBConsoleWrite(stderr, line.c_str());
    return false;
}

// The record at path, locked by this process (its writer has ended): read,
// completed or said, removed while the lock holds. 1 when it was completed.
static int _Take_Record(const std::string& folder, const std::string& path, long owner, int fd)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> named;
    int completed = 0;
    if (_Read_Record(fd, owner, &pairs, &named)) {
        completed = _Complete_Record(folder, path, pairs) ? 1 : 0;
    } else {
        const std::string line = "Absichtsvermerk " + QUBFileNameText(path.c_str()) +
                                 " unvollständig oder fremd, entfernt: ob " + _Name_List(named, folder) +
                                 " zusammengehören, ist ungewiss\n";
        fprintf(stderr, "%s: ", program_invocation_short_name);
        QUBConsoleWrite(stderr, line.c_str());
    }
    unlink(path.c_str());
    return completed;
}

int QUBCompleteLeftReplacements(const char* dir, long pid)
{
    const std::string folder = dir && *dir ? dir : ".";
    DIR* directory = opendir(folder.c_str());
    if (!directory) return 0;
    std::vector<std::pair<std::string, long>> records;
    while (dirent* entry = readdir(directory)) {
        const long owner = QUBNamePid(entry->d_name, RECORD_PREFIX, '-');
        // Any owner, this process's pid too (a dead writer's pid may be ours
        // now): the lock alone tells a running writer.
        if (owner && (pid <= 0 || owner == pid)) records.emplace_back(folder + "/" + entry->d_name, owner);
    }
    closedir(directory);
    int completed = 0;
    for (const auto& record : records) {
        if (!_Own_File(record.first)) continue;
        // Opened to be locked, never written: a record is never a link.
        const int fd = open(record.first.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat open_file, named;
        // A lock held: its writer runs (or another process completes it).
        // The name must still be the file locked: one that took it first
        // may have removed it since.
        if (_Lock_Whole(fd) && fstat(fd, &open_file) == 0 && lstat(record.first.c_str(), &named) == 0 &&
            open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino)
            completed += _Take_Record(folder, record.first, record.second, fd);
        close(fd);
    }
    return completed;
}

// --- The position locks of ended runs ------------------------------------

// The backups of the position's input files that a batch run takes beside
// the position (its section object file and import protocol) and removes at
// its end: left only by a batch run killed with its child.
static const char* const BATCH_BACKUP_ENDINGS[] = {"_TMP.XPR", "_TMP.EXP"};

// Takes the remover's byte of a position lock on fd: false when a session
// holds its lock (the whole file) or another remover holds the byte.
static bool _Lock_Remover_Byte(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = QUB_RUN_LOCK_REMOVER_BYTE;
    lock.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// The lock file at path, locked by this process on the remover's byte: the
// batch run's backups beside it go when the second line names a batch run,
// then the lock file itself, while the byte is held.
static int _Remove_Left_Lock(const std::string& path, int fd)
{
    char text[64];
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    text[n > 0 ? n : 0] = 0;
    const char* line = strchr(text, '\n');
    const bool batch = line && strncmp(line + 1, QUB_RUN_LOCK_BATCH, strlen(QUB_RUN_LOCK_BATCH)) == 0 &&
                       (line[1 + strlen(QUB_RUN_LOCK_BATCH)] == '\n' || line[1 + strlen(QUB_RUN_LOCK_BATCH)] == 0);
    int removed = 0;
    const std::string stem = path.substr(0, path.size() - strlen(QUB_RUN_LOCK_SUFFIX));
    for (const char* ending : BATCH_BACKUP_ENDINGS)
        if (batch && _Own_File(stem + ending) && unlink((stem + ending).c_str()) == 0) removed++;
    if (unlink(path.c_str()) == 0) removed++;
    return removed;
}

// The position locks in folder ("<COMPONENT>_NN.bak.lock") whose session has
// ended: no process holds their lock, which the kernel drops at the end of
// the session's process whatever ended it. A lock file whose lock is held
// is a live session's and stays, with everything beside it. The remover
// takes one byte far beyond the lock file's text instead of the whole file:
// a session that starts meanwhile finds that byte's lock and waits for it
// (posbackup), instead of taking the remover for a session on the position.
static int _Remove_Left_Locks(const std::string& folder)
{
    // Only where it can remove what it locks: a session that waited for the
    // remover's byte must find the file gone, not a lock kept by a third.
    if (access(folder.c_str(), W_OK | X_OK) != 0) return 0;
    DIR* directory = opendir(folder.c_str());
    if (!directory) return 0;
    std::vector<std::string> locks;
    const size_t suffix = strlen(QUB_RUN_LOCK_SUFFIX);
    while (dirent* entry = readdir(directory)) {
        const size_t length = strlen(entry->d_name);
        if (length > suffix && strcmp(entry->d_name + length - suffix, QUB_RUN_LOCK_SUFFIX) == 0)
            locks.push_back(folder + "/" + entry->d_name);
    }
    closedir(directory);
    int removed = 0;
    for (const std::string& path : locks) {
        if (!_Own_File(path)) continue;
        // Opened to be locked, never written (a lock is taken on a
        // descriptor open for writing); a second name is no lock of ours.
        const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat open_file, named;
        if (fstat(fd, &open_file) == 0 && S_ISREG(open_file.st_mode) && open_file.st_nlink == 1 &&
            _Lock_Remover_Byte(fd) && lstat(path.c_str(), &named) == 0 && open_file.st_dev == named.st_dev &&
            open_file.st_ino == named.st_ino)
            removed += _Remove_Left_Lock(path, fd);
        close(fd);
    }
    return removed;
}

int QUBRemoveLeftTemporaries(const char* dir, long pid)
{
    QUBCompleteLeftReplacements(dir, pid);
    if (pid <= 0) _Remove_Left_Locks(dir && *dir ? dir : ".");
    DIR* directory = opendir(dir && *dir ? dir : ".");
    if (!directory) return 0;
    const std::string base = dir && *dir ? std::string(dir) + "/" : std::string();
    std::vector<std::string> names;
    while (dirent* entry = readdir(directory)) {
        long owner = QUBNamePid(entry->d_name, REPLACEMENT_PREFIX, '-');
        if (!owner) owner = QUBNamePid(entry->d_name, ".qubcopy-", '-');
        if (!owner) owner = QUBNamePid(entry->d_name, ".vavpdf-", '-');
        if (QUBLeftBy(owner, pid)) names.push_back(base + entry->d_name);
    }
    closedir(directory);
    int removed = 0;
    for (const std::string& name : names) {
        struct stat info;
        if (lstat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) continue;
        if (unlink(name.c_str()) == 0) removed++;
    }
    return removed;
}

// --- A run in a child process ---------------------------------------------

static const int STOP_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};
static volatile sig_atomic_t s_stop_signal;
static volatile pid_t s_run_child;
static bool s_noting;   // QUBNoteStopSignals: a stop noted before the run counts

// Async-signal-safe: notes the signal and kills the child's group.
static void _On_Stop_Signal(int signal)
{
    if (!s_stop_signal) s_stop_signal = signal;
    if (s_run_child > 0) kill(-s_run_child, SIGKILL);
}

static void _Stop_Signals(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    for (int signal : STOP_SIGNALS) sigaction(signal, &action, nullptr);
}

static void _Block_Stop_Signals(int how, sigset_t* old)
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : STOP_SIGNALS) sigaddset(&set, signal);
    sigprocmask(how, &set, old);
}

void QUBNoteStopSignals(void)
{
    s_run_child = 0;
    s_stop_signal = 0;
    s_noting = true;
    _Stop_Signals(_On_Stop_Signal);
}

int QUBNotedStopSignal(void)
{
    return s_stop_signal;
}

int QUBRunAsChild(int (*body)(void), long* child, int* signal, int* child_signal)
{
    *child = 0;
    *signal = *child_signal = 0;
    if (!s_noting) s_stop_signal = 0;
    s_noting = false;
    s_run_child = 0;
    fflush(nullptr);
    sigset_t old;
    _Block_Stop_Signals(SIG_BLOCK, &old);
    _Stop_Signals(_On_Stop_Signal);
    // A stop noted while the caller prepared the run: no child is started.
    if (s_stop_signal) {
        sigprocmask(SIG_SETMASK, &old, nullptr);
        *signal = s_stop_signal;
        return -1;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    const int fork_error = errno;
    if (pid == 0) {
        _Stop_Signals(SIG_DFL);
        sigprocmask(SIG_SETMASK, &old, nullptr);
        setpgid(0, 0);
        // Dies with the parent, also when the parent is killed outright.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent) _exit(127);
        const int code = body();
        fflush(nullptr);
        exit(code);
    }
    if (pid > 0) {
        setpgid(pid, pid);
        s_run_child = pid;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (pid < 0) {
        _Stop_Signals(SIG_DFL);
        errno = fork_error;   // the caller names why no child was started
        return -1;
    }
    if (s_stop_signal) kill(-pid, SIGKILL);
    int status = 0;
    pid_t result;
    do result = waitpid(pid, &status, 0);
    while (result < 0 && errno == EINTR);
    // The handlers stay: from here on they only note a stop, so a signal that
    // comes after the run has ended cannot end this process half-way through
    // its last steps without its line.
    s_run_child = 0;
    *child = pid;
    *signal = s_stop_signal;
    if (result == pid && WIFEXITED(status) && !s_stop_signal) return WEXITSTATUS(status);
    *child_signal = result == pid && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return -1;
}
