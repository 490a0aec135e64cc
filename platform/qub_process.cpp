// qub_process.cpp - starting the environment's tools and waiting for them.
// Programs start through posix_spawn with the caller's argument vector: no shell
// ever sees an argument, so blanks, quotes and ';' in file names stay plain text.
// The module owns the list of children started without waiting (modes 1 and 2);
// every child in it is reaped by CheckQUBProcess or by the next QUBSpawnv, so
// none stays a zombie past the next call into this module.
#include "platform/qub_process.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

enum { SPAWN_WAIT = 0, SPAWN_NOWAIT = 1, SPAWN_NOWAIT_PID = 2 };

static std::vector<pid_t> s_background;   // started with modes 1 and 2, not yet reaped

// Collects the status of the background child pid if it has ended; true when it
// is gone (ended now, or no longer a child of ours).
static bool _Reap(pid_t pid)
{
    int status;
    pid_t result;
    do result = waitpid(pid, &status, WNOHANG);
    while (result < 0 && errno == EINTR);
    return result != 0;
}

static void _Reap_Finished(void)
{
    s_background.erase(std::remove_if(s_background.begin(), s_background.end(), _Reap),
                      s_background.end());
}

static int _Wait_Exit_Status(pid_t pid)
{
    int status;
    pid_t result;
    do result = waitpid(pid, &status, 0);
    while (result < 0 && errno == EINTR);
    if (result != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

int QUBSpawnv(int mode, const char* path, const char* const argv[])
{
    _Reap_Finished();
    if (!path || !*path || !argv || !argv[0]) return -1;
    if (mode != SPAWN_WAIT && mode != SPAWN_NOWAIT && mode != SPAWN_NOWAIT_PID) return -1;
    pid_t pid;
    // posix_spawn takes char* const[] for historical reasons; it never writes to it.
    if (posix_spawn(&pid, path, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
        return -1;
    if (mode == SPAWN_WAIT) return _Wait_Exit_Status(pid);
    s_background.push_back(pid);
    return mode == SPAWN_NOWAIT_PID ? (int)pid : 0;
}

int CheckQUBProcess(int pid)
{
    auto it = std::find(s_background.begin(), s_background.end(), (pid_t)pid);
    if (pid <= 0 || it == s_background.end()) return 1;
    if (!_Reap(pid)) return 0;
    s_background.erase(it);
    return 1;
}

void QUBSleep(int milliseconds)
{
    if (milliseconds <= 0) return;
    timespec rest = {milliseconds / 1000, (long)(milliseconds % 1000) * 1000000L};
    while (nanosleep(&rest, &rest) < 0 && errno == EINTR) {
    }
}
