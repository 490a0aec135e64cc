// qub_process.cpp - starting the environment's tools and waiting for them.
// Programs start with the caller's argument vector (fork and exec for one the
// caller waits for, which then ends with its caller; posix_spawn for one
// started without waiting): no shell ever sees an argument, so blanks, quotes
// and ';' in file names stay plain text.
// The module owns the list of children started without waiting (modes 1 and 2);
// every child in it is reaped by CheckQUBProcess or by the next QUBSpawnv, so
// none stays a zombie past the next call into this module.
// A tool's window: the tools run as programs of their own, whose windows this
// process cannot see on Linux (X11 and Wayland give a client no portable view
// of other clients' windows). So a window exists while the program started
// under its title by this process runs: the launcher names the title before the
// start (QUBNameNextProcessWindow), and the window goes when the program ends.
#include "platform/qub_process.h"
#include "platform/qub_console.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <csignal>
#include <spawn.h>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

enum { SPAWN_WAIT = 0, SPAWN_NOWAIT = 1, SPAWN_NOWAIT_PID = 2 };

// A program started with mode 1 or 2, not yet reaped, and the title of its
// window ("" for none), byte for byte as the launcher named it.
struct Background {
    pid_t       pid;
    std::string title;
};

// How a background program ended, kept after it was reaped so that its
// launcher can still ask (the last ENDED_KEPT of them).
struct Ended {
    pid_t pid;
    int   code;     // exit code, 0 when killed
    int   signal;   // the signal that killed it, else 0
};

static const size_t ENDED_KEPT = 64;

static std::vector<Background> s_background;
static std::vector<Ended> s_ended;
static std::string s_next_title;   // the title for the next program started

// Collects the status of the background child pid if it has ended; true when it
// is gone (ended now, or no longer a child of ours).
static bool _Reap(pid_t pid)
{
    int status;
    pid_t result;
    do result = waitpid(pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == pid) {
        if (s_ended.size() >= ENDED_KEPT) s_ended.erase(s_ended.begin());
        s_ended.push_back({pid, WIFEXITED(status) ? WEXITSTATUS(status) : 0,
                           WIFSIGNALED(status) ? WTERMSIG(status) : 0});
    }
    return result != 0;
}

static bool _Reap_Entry(const Background& child) { return _Reap(child.pid); }

static void _Reap_Finished(void)
{
    s_background.erase(std::remove_if(s_background.begin(), s_background.end(), _Reap_Entry),
                      s_background.end());
}

static std::vector<Background>::iterator _Find(int pid)
{
    return std::find_if(s_background.begin(), s_background.end(),
                        [pid](const Background& child) { return child.pid == (pid_t)pid; });
}

// The exit code of the child, or -1 with *signal the signal that ended it
// (0 when it was not reaped).
static int _Wait_Exit_Status(pid_t pid, int* signal)
{
    int status;
    pid_t result;
    do result = waitpid(pid, &status, 0);
    while (result < 0 && errno == EINTR);
    *signal = result == pid && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (result != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A program the caller waits for ends with its caller: its child is told to
// take SIGKILL when the parent goes (Linux PR_SET_PDEATHSIG), so that a
// caller killed outright (a batch run ended by SIGKILL while the section
// solver runs) leaves no orphan working on its files. A parent that ended
// between the fork and the prctl is caught by the parent's pid. A failed exec
// reaches the caller through a pipe closed on exec: 0 started, else errno.
static int _Spawn_Bound(const char* path, const char* const argv[], pid_t* pid)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return errno;
    const pid_t parent = getpid();
    *pid = fork();
    if (*pid < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return error;
    }
    if (*pid == 0) {
        close(report[0]);
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        execve(path, const_cast<char* const*>(argv), environ);
        const int error = errno;
        if (write(report[1], &error, sizeof error) != (ssize_t)sizeof error) _exit(127);
        _exit(127);
    }
    close(report[1]);
    int error = 0;
    ssize_t n;
    do n = read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    close(report[0]);
    if (n != (ssize_t)sizeof error) return 0;   // closed by the exec: the program runs
    int status;
    while (waitpid(*pid, &status, 0) < 0 && errno == EINTR) {
    }
    return error ? error : ENOEXEC;
}

int QUBSpawnv(int mode, const char* path, const char* const argv[])
{
    _Reap_Finished();
    std::string title;
    title.swap(s_next_title);   // the name is for this start alone, whatever becomes of it
    if (!path || !*path || !argv || !argv[0]) return -1;
    if (mode != SPAWN_WAIT && mode != SPAWN_NOWAIT && mode != SPAWN_NOWAIT_PID) return -1;
    pid_t pid;
    if (mode == SPAWN_WAIT) {
        int signal;
        return QUBSpawnWait(path, argv, &signal);
    }
    // posix_spawn takes char* const[] for historical reasons; it never writes to it.
    // A tool started without waiting (a viewer, the net's window) may outlive its caller.
    if (posix_spawn(&pid, path, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return -1;
    s_background.push_back({pid, title});
    return mode == SPAWN_NOWAIT_PID ? (int)pid : 0;
}

void QUBProgramStart(void)
{
    ::signal(SIGXFSZ, SIG_IGN);
}

int QUBSpawnWait(const char* path, const char* const argv[], int* signal)
{
    *signal = 0;
    if (!path || !*path || !argv || !argv[0]) {
        errno = EINVAL;
        return -1;
    }
    pid_t pid = 0;
    const int error = _Spawn_Bound(path, argv, &pid);
    if (error) {
        errno = error;
        return -1;
    }
    const int status = _Wait_Exit_Status(pid, signal);
    if (status < 0) errno = 0;   // it ran, and did not exit normally
    return status;
}

int CheckQUBProcess(int pid)
{
    auto it = _Find(pid);
    if (pid <= 0 || it == s_background.end()) return 1;
    if (!_Reap(pid)) return 0;
    s_background.erase(it);
    return 1;
}

int QUBProcessEnded(int pid, int* code, int* signal)
{
    if (CheckQUBProcess(pid) == 0) return 0;
    for (auto it = s_ended.rbegin(); it != s_ended.rend(); ++it)
        if (it->pid == (pid_t)pid) {
            *code = it->code;
            *signal = it->signal;
            return 1;
        }
    return -1;
}

int QUBWaitProcessEnd(int pid, int milliseconds, int* code, int* signal)
{
    int answer;
    for (int waited = 0; (answer = QUBProcessEnded(pid, code, signal)) == 0 && waited < milliseconds; waited += 20)
        QUBSleep(20);
    return answer;
}

int QUBProcessFailureText(const char* tool, int code, int signal, char* text, int size)
{
    if (code == 0 && signal == 0) return 0;
    if (signal) snprintf(text, (size_t)size, "%s ist abgebrochen (Signal %d, %s).", tool, signal, QUBSignalText(signal));
    else snprintf(text, (size_t)size, "%s ist mit dem Fehlercode %d beendet worden.", tool, code);
    return 1;
}

void QUBNameNextProcessWindow(const char* title, int length)
{
    s_next_title.clear();
    if (title && length > 0) s_next_title.assign(title, strnlen(title, (size_t)length));
}

int FindQUBWindow(const char* title, int length)
{
    if (!title || length <= 0) return 0;
    _Reap_Finished();
    std::string wanted(title, strnlen(title, (size_t)length));
    for (const Background& child : s_background)
        if (!child.title.empty() && child.title == wanted) return 1;
    return 0;
}

// Raising another program's window is the desktop's business (focus-stealing
// prevention on X11, none at all on Wayland): the request is answered, and the
// tool, which runs, keeps its window as it is.
int ShowQUBProcessWindow(int pid, int command)
{
    (void)command;
    return CheckQUBProcess(pid) == 0 ? 1 : 0;
}

void QUBSleep(int milliseconds)
{
    if (milliseconds <= 0) return;
    timespec rest = {milliseconds / 1000, (long)(milliseconds % 1000) * 1000000L};
    while (nanosleep(&rest, &rest) < 0 && errno == EINTR) {
    }
}

// Rounded up to whole milliseconds, so the wait is never shorter than asked.
void Wait_Seconds(double seconds)
{
    if (!(seconds > 0.0)) return;
    double milliseconds = std::ceil(seconds * 1000.0);
    QUBSleep(milliseconds >= (double)INT_MAX ? INT_MAX : (int)milliseconds);
}
