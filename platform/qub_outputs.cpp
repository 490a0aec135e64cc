// qub_outputs.cpp - the outputs of a run: files that take their places
// together, the temporaries a killed run leaves, a run in a child process.
// A temporary name holds its writer's pid; a process that no longer exists
// (kill answers ESRCH) or is a zombie writes nothing any more, so its
// temporaries are garbage. A pid reused by an unrelated process keeps its
// files until that process is gone too: the safe side.
#include "platform/qub_outputs.h"

#include "viewer/viewer_tempname.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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

int QUBRemoveLeftTemporaries(const char* dir, long pid)
{
    DIR* directory = opendir(dir && *dir ? dir : ".");
    if (!directory) return 0;
    const std::string base = dir && *dir ? std::string(dir) + "/" : std::string();
    std::vector<std::string> names;
    while (dirent* entry = readdir(directory)) {
        long owner = QUBNamePid(entry->d_name, ".qubnew-", '-');
        if (!owner) owner = QUBNamePid(entry->d_name, ".qubcopy-", '-');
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
