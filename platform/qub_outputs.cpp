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
// the record was written).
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

// --- A symbolic link at a replacement's name ------------------------------

enum { REPLACED_LINKS_KEPT = 32 };
static std::vector<QUB_Replaced_Link> s_replaced_links;   // told since the last QUBTakeReplacedLinks

int QUBReplacedLink(const char* path, std::string* target)
{
    struct stat info;
    if (!path || lstat(path, &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    std::string held((size_t)(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    const ssize_t n = readlink(path, &held[0], held.size());
    held.resize(n > 0 ? (size_t)n : 0);
    if (target) *target = held;
    return 1;
}

// The path from the root (the folder of a relative one is the working
// folder): the user looks for the file outside the program.
static std::string _From_Root(const char* path)
{
    if (path[0] == '/') return path;
    char folder[4096];
    if (!getcwd(folder, sizeof folder)) return path;
    return std::string(folder) + (folder[1] ? "/" : "") + path;
}

int QUBRenameReplacing(const char* temporary, const char* path)
{
    std::string target;
    const int link = QUBReplacedLink(path, &target);
    if (rename(temporary, path) != 0) return -1;
    if (!link) return 0;
    const QUB_Replaced_Link told = {QUBFileNameText(_From_Root(path).c_str()), QUBFileNameText(target.c_str())};
    QUBReport("%s war eine symbolische Verknüpfung auf %s: die neue Datei steht jetzt unter %s selbst, das Ziel "
              "bleibt unverändert", told.path.c_str(), told.target.c_str(), told.path.c_str());
    if (s_replaced_links.size() < REPLACED_LINKS_KEPT) s_replaced_links.push_back(told);
    return 0;
}

std::vector<QUB_Replaced_Link> QUBTakeReplacedLinks(void)
{
    std::vector<QUB_Replaced_Link> taken;
    taken.swap(s_replaced_links);
    return taken;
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
    if (commit && QUBRenameReplacing(temporary, path) == 0) return 1;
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
    if (at && point && strcmp(at, point) == 0) raise(SIGKILL);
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

// The intent record: the head line, the names of each temporary and its
// target (in the folder), the end line; synced with its folder. Its path in
// *record, or false with errno (nothing left behind).
static bool _Write_Record(const std::string& folder, const char* const* temporaries, const char* const* targets,
                          int count, std::string* record)
{
    std::string text = std::string(RECORD_HEAD) + "\n";
    for (int i = 0; i < count; i++) text += _Name_Of(temporaries[i]) + "\n" + _Name_Of(targets[i]) + "\n";
    text += std::string(RECORD_END) + "\n";
    *record = folder + "/" + QUBTemporaryPattern(RECORD_PREFIX);
    const int fd = mkostemp(&(*record)[0], O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = _Write_All(fd, text) && fsync(fd) == 0;
    int error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && !_Sync_Folder(folder)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(record->c_str());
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
    if (failed < 0 && count > 1 && _One_Folder(temporaries, targets, count, folder) &&
        !_Write_Record(folder, temporaries, targets, count, &record)) {
        failed = 0;
        error = errno;
    }
    int done = failed < 0 ? 0 : failed;
    for (; failed < 0 && done < count; done++) {
        if (done == 1) QUBTestKillPoint("between-renames");
        if (QUBRenameReplacing(temporaries[done], targets[done]) != 0) {
            failed = done;
            error = errno;
        }
    }
    for (int i = failed < 0 ? count : failed; i < count; i++) unlink(temporaries[i]);
    if (!record.empty()) {
        _Sync_Folder(folder);
        unlink(record.c_str());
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
// short or one that is not of this form.
static bool _Read_Record(const std::string& path, long owner, std::vector<std::pair<std::string, std::string>>* pairs)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    std::string text;
    char block[4096];
    ssize_t n;
    while (text.size() <= RECORD_MAX_BYTES && ((n = read(fd, block, sizeof block)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0) text.append(block, (size_t)n);
    close(fd);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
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

int QUBCompleteLeftReplacements(const char* dir, long pid)
{
    const std::string folder = dir && *dir ? dir : ".";
    DIR* directory = opendir(folder.c_str());
    if (!directory) return 0;
    std::vector<std::pair<std::string, long>> records;
    while (dirent* entry = readdir(directory)) {
        const long owner = QUBNamePid(entry->d_name, RECORD_PREFIX, '-');
        if (QUBLeftBy(owner, pid)) records.emplace_back(folder + "/" + entry->d_name, owner);
    }
    closedir(directory);
    int completed = 0;
    for (const auto& record : records) {
        if (!_Own_File(record.first)) continue;
        std::vector<std::pair<std::string, std::string>> pairs;
        if (_Read_Record(record.first, record.second, &pairs)) {
            for (const auto& pair : pairs) {
                const std::string temporary = folder + "/" + pair.first, target = folder + "/" + pair.second;
                if (_Own_File(temporary) && !QUBSpecialFile(target.c_str())) rename(temporary.c_str(), target.c_str());
            }
            _Sync_Folder(folder);
            completed++;
        }
        unlink(record.first.c_str());
    }
    return completed;
}

int QUBRemoveLeftTemporaries(const char* dir, long pid)
{
    QUBCompleteLeftReplacements(dir, pid);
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
