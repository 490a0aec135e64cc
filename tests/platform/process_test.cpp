// Programs start without a shell, report their exit status when waited for,
// and leave no zombies behind when started without waiting.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Waits (up to 10 s) until some child of the test has ended, without reaping it.
static bool Wait_For_Ended_Child(void)
{
    for (int i = 0; i < 1000; i++) {
        siginfo_t info = {};
        if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
            return true;
        QUBSleep(10);
    }
    return false;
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

TEST(Spawn, CheckFollowsARunningProgramAndReapsIt)
{
    const char* argv[] = {"sleep", "10", nullptr};
    int pid = QUBSpawnv(2, "/bin/sleep", argv);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(CheckQUBProcess(pid), 0);
    kill(pid, SIGKILL);
    int checks = 0;
    while (CheckQUBProcess(pid) == 0 && checks++ < 1000) QUBSleep(10);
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

TEST(Sleep, WaitsAtLeastTheTimeAsked)
{
    auto start = std::chrono::steady_clock::now();
    QUBSleep(30);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 30);
    QUBSleep(0);
    QUBSleep(-1);
}
