// Line writer, trace and timing, callback stack, the
// section-program check and interpolation in an unsorted table.
#include "ktools/ktools_util.h"
#include "platform/qub_sheet_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/counted_alloc.h"

namespace {

TEST(StreamPrintf, WritesToAStreamAndNothingWithout)
{
    EXPECT_EQ(Stream_Printf(nullptr, "LINE %d\n", 7), 0);
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Stream_Printf(file, "LINE %d\n", 7), 7);
    // A stream opened for update needs a repositioning call between writing and reading.
    rewind(file);
    char line[32] = "";
    ASSERT_NE(fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "LINE 7\n");
    fclose(file);
}

TEST(Trace, PrintsWhileOnAndTimingOnlyWhileSwitchedOn)
{
    // Only the address matters: a non-null pointer switches trace or timing on, a null pointer
    // switches it off.
    int dummy = 0;
    testing::internal::CaptureStdout();
    Set_Trace_Output(&dummy);
    EXPECT_EQ(Trace_Printf("a%d", 1), 2);
    Set_Trace_Output(nullptr);
    EXPECT_EQ(Trace_Printf("hidden"), 0);
    Set_Trace_Output(&dummy);
    Set_Timing(nullptr);
    Start_Timing(3);
    Stop_Timing(3, "Netz");
    Set_Timing(&dummy);
    Start_Timing(3);
    Stop_Timing(3, "Netz");
    // 100 and -1 are no valid timer numbers. Both calls have to be passed over, and the text
    // "ignored" must not be printed.
    Stop_Timing(100, "ignored");
    Start_Timing(-1);
    Set_Timing(nullptr);
    Stop_Timing(3, nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, 2), "a1");
    EXPECT_NE(out.find("\n>> Rechenzeitmessung aktiviert\n"), std::string::npos);
    // Two decimals read 0.00 as long as start and stop lie less than about 5 ms apart.
    EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec (Netz)\n"), std::string::npos);
    EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
    // The search starts at the switch-off message, so the timing line printed before it does not
    // count.
    EXPECT_EQ(out.find("Rechenzeit  3", out.find("deaktiviert")), std::string::npos);
    EXPECT_EQ(out.find("ignored"), std::string::npos);
}

// Only the addresses of these two are compared; the test calls neither.
void First(void) {}
void Second(void) {}

// The top of the stack is what the stack says and what the sheets will call.
#define EXPECT_TOP(fn)                                      \
    do {                                                    \
        EXPECT_EQ(Inquire_Sometimes_Callback(), fn);        \
        EXPECT_EQ(QUBSheet_Sometimes_Function(), fn);       \
    } while (0)

TEST(SometimesCallbacks, StackHandsTheTopToTheSheets)
{
    // The stack outlives a single test, so it is emptied first. The pop on the empty stack must
    // leave it usable for the push that follows.
    Clear_Sometimes_Callbacks();
    Pop_Sometimes_Callback();
    EXPECT_TOP(nullptr);
    Push_Sometimes_Callback(First);
    EXPECT_TOP(First);
    // This makes the stack 13 deep. After 12 pops First must be on top again, so no push may be
    // lost without its pop being matched.
    for (int i = 0; i < 12; i++) Push_Sometimes_Callback(Second);
    EXPECT_TOP(Second);
    for (int i = 0; i < 12; i++) Pop_Sometimes_Callback();
    EXPECT_TOP(First);
    // Suspending hides the top without removing it. Resuming asks the stack again, so after the
    // last pop it yields null and not the First of before.
    Suspend_Sometimes_Callback();
    EXPECT_TOP(nullptr);
    Resume_Sometimes_Callback();
    EXPECT_TOP(First);
    Pop_Sometimes_Callback();
    EXPECT_TOP(nullptr);
    Resume_Sometimes_Callback();
    EXPECT_TOP(nullptr);
    Push_Sometimes_Callback(Second);
    Clear_Sometimes_Callbacks();
    EXPECT_TOP(nullptr);
}
#undef EXPECT_TOP

// The answer is looked up once per run, so the one test sets up both cases in
// child processes.
TEST(SektaProgram, PresentOnlyBelowExec)
{
    char dir[] = "/tmp/kx_sekta_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string sub = std::string(dir) + "/KX-SEKTA";
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    std::string exe = sub + "/SEKTA.EXE";
    // The directory exists but the program file does not yet, and that alone must give 0.
    EXPECT_EXIT(
        {
            setenv("EXEC", dir, 1);
            exit(Sekta_Program_Available() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    FILE* f = fopen(exe.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // The file is deleted between the two questions; the second answer stays 1 because the first
    // one is kept.
    EXPECT_EXIT(
        {
            setenv("EXEC", dir, 1);
            int first = Sekta_Program_Available();
            unlink(exe.c_str());
            exit(first == 1 && Sekta_Program_Available() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            unsetenv("EXEC");
            exit(Sekta_Program_Available() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    unlink(exe.c_str());
    rmdir(sub.c_str());
    rmdir(dir);
}

// EXEC directories of 250 to 260 characters: the joined path is longer than a
// fixed 269-byte buffer holds, and the answer must still be found.
TEST(SektaProgram, FoundBelowLongExecDirectories)
{
    char base[] = "/tmp/kx_sekta_XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    // "/KX-SEKTA/SEKTA.EXE" adds 19 characters, so 250 already gives 269 and, with the terminating
    // zero, 270 bytes.
    for (size_t length : {250u, 252u, 254u, 260u}) {
        SCOPED_TRACE(length);
        std::string dir = base;
        std::vector<std::string> made;
        while (dir.size() < length) {
            // Parts of at most 100 characters stay below the usual limit of 255 for one name. From
            // the 20-character base, 250 is reached through 121 and 222.
            size_t part = std::min<size_t>(100, length - dir.size() - 1);
            if (part == 0) part = 1;
            dir += "/" + std::string(part, 'd');
            ASSERT_EQ(mkdir(dir.c_str(), 0700), 0) << dir;
            made.push_back(dir);
        }
        ASSERT_EQ(dir.size(), length);
        std::string sub = dir + "/KX-SEKTA";
        ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
        std::string exe = sub + "/SEKTA.EXE";
        FILE* f = fopen(exe.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fclose(f);
        // Each length asks in a child of its own, since a process keeps its first answer.
        EXPECT_EXIT(
            {
                setenv("EXEC", dir.c_str(), 1);
                exit(Sekta_Program_Available() == 1 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
        unlink(exe.c_str());
        rmdir(sub.c_str());
        // Innermost first, as rmdir removes only empty directories.
        for (auto it = made.rbegin(); it != made.rend(); ++it) rmdir(it->c_str());
    }
    rmdir(base);
}

struct UnsortedCase {
    double xv;
    double expected;
};

TEST(InterpolateUnsorted, PolylineInAscendingX)
{
    // Counting from zero here lets the last check show that scratch memory was given back, also by
    // the calls with few or equal points.
    Reset_Counted_Blocks();
    const double x[] = {3, 1, 2}, y[] = {30, 10, 20};
    // Sorted, the points are (1, 10), (2, 20), (3, 30). Beyond the ends the outer pieces are
    // prolonged: 0 gives 0 and 4 gives 40.
    const UnsortedCase cases[] = {{2.5, 25}, {0, 0}, {4, 40}, {1, 10}, {3, 30}};
    for (const UnsortedCase& c : cases)
        EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, c.xv), c.expected) << c.xv;

    // Two ordinates at one abscissa have no slope, so 1e100 with a sign stands for the result.
    // Equal ordinates, as in fy, give their common value.
    const double sx[] = {1, 1}, sy[] = {2, 5};
    EXPECT_EQ(Interpolate_Unsorted(2, sx, sy, 1.0), 1e100);
    EXPECT_EQ(Interpolate_Unsorted(2, sx, sy, -1.0), -1e100);
    const double fx[] = {1, 1}, fy[] = {4, 4};
    EXPECT_EQ(Interpolate_Unsorted(2, fx, fy, 9.0), 4.0);
    EXPECT_EQ(Interpolate_Unsorted(1, x, y, 9.0), 30.0);
    EXPECT_EQ(Interpolate_Unsorted(0, x, y, 9.0), 0.0);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

// A vertical step: left of it the lower branch, right of it the upper one,
// whichever order the two points of the step were given in.
TEST(InterpolateUnsorted, StepKeepsInputOrderOfEqualAbscissae)
{
    const double x[] = {0, 2, 2, 4}, y[] = {0, 2, 10, 12};
    // Sorting must not swap the two points at x = 2: with (2, 10) before (2, 2) the results would
    // be 5 and 7 instead of 1 and 11.
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(4, x, y, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(4, x, y, 3.0), 11.0);
}

}  // namespace
