// Programs start without a shell, report their exit status when waited for,
// and leave no zombies behind when started without waiting.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Waits until some child of the test has ended, without reaping it (false
// when there is no child to wait for).
static bool Wait_For_Ended_Child(void)
{
    siginfo_t info = {};
    int result;
    do result = waitid(P_ALL, 0, &info, WEXITED | WNOWAIT);
    while (result != 0 && errno == EINTR);
    return result == 0 && info.si_pid != 0;
}

TEST(Spawn, WaitingGivesTheExitStatus)
{
    struct Case { const char* script; int status; };
    const Case cases[] = {{"exit 0", 0}, {"exit 3", 3}, {"kill -9 $$", -1}};
    for (const Case& c : cases) {
        const char* argv[] = {"sh", "-c", c.script, nullptr};
        EXPECT_EQ(QUBSpawnv(0, "/bin/sh", argv), c.status) << c.script;
    }
}

// A program waited for ends with its caller, also when the caller is killed
// outright (SIGKILL of a batch run while the section solver runs): before, it
// went on as an orphan. The caller runs in a child of a subreaper, which then
// inherits the program and sees it end by SIGKILL.
TEST(Spawn, WaitedProgramEndsWithItsKilledCaller)
{
    char base[] = "/tmp/kx-spawn-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    const std::string pid_file = std::string(base) + "/pid";
    const pid_t reaper = fork();
    ASSERT_GE(reaper, 0);
    if (reaper == 0) {
        if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) _exit(10);
        const pid_t caller = fork();
        if (caller == 0) {
            const std::string script = "echo $$ > '" + pid_file + "'; exec sleep 30";
            const char* argv[] = {"sh", "-c", script.c_str(), nullptr};
            _exit(QUBSpawnv(0, "/bin/sh", argv) == 0 ? 0 : 11);
        }
        // The program has started once its pid is in the file, however long
        // that takes; a caller that ended first has no program to follow.
        long program = 0;
        while (program == 0) {
            std::ifstream in(pid_file);
            if (!(in >> program)) program = 0;
            if (program == 0 && waitpid(caller, nullptr, WNOHANG) == caller) _exit(12);
            if (program == 0) QUBSleep(10);
        }
        kill(caller, SIGKILL);
        waitpid(caller, nullptr, 0);
        // The orphan of a launcher without the binding would sleep its 30 s
        // out and end normally.
        int status = 0;
        if (waitpid((pid_t)program, &status, 0) != (pid_t)program) _exit(14);
        _exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? 0 : 13);
    }
    int status = -1;
    ASSERT_EQ(waitpid(reaper, &status, 0), reaper);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "12: no program, 13: ended otherwise, 14: not reaped";
    std::remove(pid_file.c_str());
    rmdir(base);
}

TEST(Spawn, BadRequestsFailWithoutStarting)
{
    const char* argv[] = {"true", nullptr};
    const char* empty[] = {nullptr};
    EXPECT_EQ(QUBSpawnv(0, "/nonexistent/program", argv), -1);
    EXPECT_EQ(QUBSpawnv(3, "/bin/true", argv), -1);
    EXPECT_EQ(QUBSpawnv(0, nullptr, argv), -1);
    EXPECT_EQ(QUBSpawnv(0, "/bin/true", nullptr), -1);
    EXPECT_EQ(QUBSpawnv(0, "/bin/true", empty), -1);
}

TEST(Spawn, ArgumentsReachTheProgramUnchangedByAnyShell)
{
    char base[] = "/tmp/kx-spawn-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    std::string dir = base;
    // Through a shell this would touch "a" and "b" and run "false".
    std::string odd = dir + "/a b;false $(false) \"q\" *";
    const char* argv[] = {"touch", odd.c_str(), nullptr};
    EXPECT_EQ(QUBSpawnv(0, "/usr/bin/touch", argv), 0);
    struct stat info;
    EXPECT_EQ(stat(odd.c_str(), &info), 0);
    EXPECT_NE(stat((dir + "/a").c_str(), &info), 0);
    std::system(("rm -rf '" + dir + "'").c_str());
}

TEST(Spawn, EveryArgumentArrivesAsItsOwnUnchangedText)
{
    char path[] = "/tmp/kx-spawn-args-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    // The child shell only prints its positional parameters, one per line; it
    // parses none of them.
    const char* arguments[] = {"a b", "\"quoted\"", "'single'", "$HOME", "*", "x;false", "", nullptr};
    std::vector<const char*> argv = {"sh", "-c", "printf '%s\\n' \"$@\" > \"$0\"", path};
    for (const char* const* a = arguments; *a; a++) argv.push_back(*a);
    argv.push_back(nullptr);
    EXPECT_EQ(QUBSpawnv(0, "/bin/sh", argv.data()), 0);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string expected;
    for (const char* const* a = arguments; *a; a++) expected += std::string(*a) + "\n";
    EXPECT_EQ(text.str(), expected);
    unlink(path);
}

TEST(Spawn, CheckFollowsARunningProgramAndReapsIt)
{
    const char* argv[] = {"sleep", "86400", nullptr};   // runs until the test kills it
    int pid = QUBSpawnv(2, "/bin/sleep", argv);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(CheckQUBProcess(pid), 0);
    kill(pid, SIGKILL);
    while (CheckQUBProcess(pid) == 0) QUBSleep(10);
    EXPECT_EQ(CheckQUBProcess(pid), 1);
    EXPECT_EQ(kill(pid, 0), -1) << "the ended program is still a zombie";
    EXPECT_EQ(errno, ESRCH);
}

TEST(Spawn, UnknownProcessesCountAsEnded)
{
    EXPECT_EQ(CheckQUBProcess(0), 1);
    EXPECT_EQ(CheckQUBProcess(-5), 1);
    EXPECT_EQ(CheckQUBProcess(getpid()), 1);
}

TEST(Spawn, NextSpawnReapsEndedBackgroundPrograms)
{
    const char* argv[] = {"true", nullptr};
    for (int mode : {1, 2}) {
        int result = QUBSpawnv(mode, "/bin/true", argv);
        EXPECT_EQ(mode == 1 ? result == 0 : result > 0, true) << mode;
        ASSERT_TRUE(Wait_For_Ended_Child());
        EXPECT_EQ(QUBSpawnv(0, "/bin/true", argv), 0);
        errno = 0;
        EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "mode " << mode << " left a zombie";
        EXPECT_EQ(errno, ECHILD);
    }
}

// Waits until CheckQUBProcess sees the program ended.
static void Wait_For_End(int pid)
{
    while (CheckQUBProcess(pid) == 0) QUBSleep(10);
}

// The tool's window titles as the launchers name them (CP1252 bytes).
static const char PARTS_TITLE[] = "QUB - Bauteilauswahl";
static const char PLAN_TITLE[] = "QUB - Planbearbeitung";

TEST(ToolWindow, StandsWhileTheProgramStartedUnderItsTitleRuns)
{
    const char* argv[] = {"sleep", "86400", nullptr};   // runs until the test kills it
    EXPECT_EQ(FindQUBWindow(PARTS_TITLE, 20), 0);
    QUBNameNextProcessWindow(PARTS_TITLE, 20);
    int pid = QUBSpawnv(2, "/bin/sleep", argv);
    ASSERT_GT(pid, 0);
    struct Case { const char* title; int length; int found; };
    const Case cases[] = {
        {PARTS_TITLE, 20, 1},
        {PARTS_TITLE, 40, 1},        // the length stops at the null byte
        {PARTS_TITLE, 19, 0},        // a prefix is another title
        {"qub - bauteilauswahl", 20, 0},
        {PLAN_TITLE, 21, 0},
        {PARTS_TITLE, 0, 0},
        {nullptr, 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindQUBWindow(c.title, c.length), c.found) << (c.title ? c.title : "null") << " " << c.length;
    EXPECT_EQ(ShowQUBProcessWindow(pid, 4), 1);
    kill(pid, SIGKILL);
    Wait_For_End(pid);
    EXPECT_EQ(FindQUBWindow(PARTS_TITLE, 20), 0) << "the window outlived its program";
    EXPECT_EQ(ShowQUBProcessWindow(pid, 4), 0);
    EXPECT_EQ(ShowQUBProcessWindow(-1, 4), 0);
}

TEST(ToolWindow, ANameServesOnlyTheNextStart)
{
    const char* sleep_argv[] = {"sleep", "86400", nullptr};   // run until the test kills them
    const char* true_argv[] = {"true", nullptr};
    // A waited-for program uses the name up, so a later start is unnamed.
    QUBNameNextProcessWindow(PLAN_TITLE, 21);
    EXPECT_EQ(QUBSpawnv(0, "/bin/true", true_argv), 0);
    int unnamed = QUBSpawnv(2, "/bin/sleep", sleep_argv);
    ASSERT_GT(unnamed, 0);
    EXPECT_EQ(FindQUBWindow(PLAN_TITLE, 21), 0);
    // A failed start uses it up too.
    QUBNameNextProcessWindow(PLAN_TITLE, 21);
    EXPECT_EQ(QUBSpawnv(1, "/nonexistent/program", true_argv), -1);
    int second = QUBSpawnv(2, "/bin/sleep", sleep_argv);
    ASSERT_GT(second, 0);
    EXPECT_EQ(FindQUBWindow(PLAN_TITLE, 21), 0);
    // Mode 1 (no process id for the caller) registers the window as well.
    QUBNameNextProcessWindow(PLAN_TITLE, 21);
    EXPECT_EQ(QUBSpawnv(1, "/bin/true", true_argv), 0);
    ASSERT_TRUE(Wait_For_Ended_Child());
    EXPECT_EQ(FindQUBWindow(PLAN_TITLE, 21), 0) << "an ended program's window was found";
    for (int pid : {unnamed, second}) {
        kill(pid, SIGKILL);
        Wait_For_End(pid);
    }
}

// A wait at least as long as asked (a lower bound, which no load can break);
// no wait at all, not even a sleep of the process (a voluntary switch of
// the kernel's count), for 0, less or NaN.
TEST(Sleep, WaitSecondsWaitsAtLeastTheTimeAsked)
{
    struct Case { double seconds; long at_least_ms; bool sleeps; };
    const Case cases[] = {
        {0.03, 30, true},
        {0.0005, 1, true},      // rounded up, never down to no wait
        {0.0, 0, false},
        {-1.0, 0, false},
        {std::nan(""), 0, false},
    };
    for (const Case& c : cases) {
        struct rusage before, after;
        ASSERT_EQ(getrusage(RUSAGE_THREAD, &before), 0);
        auto start = std::chrono::steady_clock::now();
        Wait_Seconds(c.seconds);
        long elapsed = (long)std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start).count();
        ASSERT_EQ(getrusage(RUSAGE_THREAD, &after), 0);
        EXPECT_GE(elapsed, c.at_least_ms) << c.seconds;
        EXPECT_EQ(after.ru_nvcsw > before.ru_nvcsw, c.sleeps) << c.seconds;
    }
}

TEST(Sleep, WaitsAtLeastTheTimeAsked)
{
    auto start = std::chrono::steady_clock::now();
    QUBSleep(30);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 30);
    QUBSleep(0);
    QUBSleep(-1);
}
