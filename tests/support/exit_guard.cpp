// exit_guard.cpp - a test that ends its program passes nothing.
// A case whose code under test calls exit() (a window's close that no
// dialog took, a refusal that ends the program) leaves GoogleTest no chance
// to count it, and the program's exit code 0 reads as a pass to CTest. Every
// test program links this guard: an exit() while a case runs, in the test
// program's own process, prints the case's name and ends the program with
// code 1. Death tests and the children of fork() exit as they mean to.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

pid_t s_test_process = 0;

void Exit_Inside_A_Case(void)
{
    if (getpid() != s_test_process || ::testing::internal::InDeathTestChild()) return;
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return;
    fprintf(stderr, "\n%s.%s: the program ended inside the case (exit); the case did not pass\n",
            info->test_suite_name(), info->name());
    fflush(stderr);
    _exit(1);
}

struct Exit_Guard {
    Exit_Guard()
    {
        s_test_process = getpid();
        // GoogleTest's registry first: a static of its own, it is destroyed
        // after the handlers registered after it have run
        ::testing::UnitTest::GetInstance();
        atexit(Exit_Inside_A_Case);
    }
} s_exit_guard;

}  // namespace
