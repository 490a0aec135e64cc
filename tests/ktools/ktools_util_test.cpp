// Line writer, counted allocation, trace and timing, callback stack, the
// section-program check and interpolation in an unsorted table.
#include "ktools/ktools_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dlgkit/dk_message.h"

namespace {

class CountedAllocation : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set_Allocation_Reserve(0);
        Reset_Counted_Blocks();
    }
    void TearDown() override { Set_Allocation_Reserve(0); }
};

TEST(StreamPrintf, WritesToAStreamAndNothingWithout)
{
    EXPECT_EQ(Stream_Printf(nullptr, "LINE %d\n", 7), 0);
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Stream_Printf(file, "LINE %d\n", 7), 7);
    rewind(file);
    char line[32] = "";
    ASSERT_NE(fgets(line, sizeof line, file), nullptr);
    EXPECT_STREQ(line, "LINE 7\n");
    fclose(file);
}

TEST_F(CountedAllocation, EveryNewBlockCountsOnceAndFreeUncounts)
{
    void* p = Counted_Realloc(nullptr, 16, 1);
    ASSERT_NE(p, nullptr);
    p = Counted_Realloc(p, 64, 0);
    char* text = Counted_Strdup("Stahl");
    void* zeroed = Counted_Calloc(8);
    EXPECT_EQ(Inquire_Counted_Blocks(), 3);
    EXPECT_EQ(memcmp(zeroed, "\0\0\0\0\0\0\0\0", 8), 0);
    EXPECT_STREQ(text, "Stahl");
    Counted_Free(&p);
    Counted_Free((void**)&text);
    Counted_Free(&zeroed);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
    Counted_Free(&p);
    Counted_Free(nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

TEST_F(CountedAllocation, ZeroTotalGivesNullButCountsANewBlock)
{
    void* p = Counted_Realloc(nullptr, 0, 1);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    Counted_Free(&p);
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    EXPECT_EQ(Counted_Strdup(nullptr), nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
}

TEST_F(CountedAllocation, ZeroFlagClearsThePreservedPartToo)
{
    unsigned char* p = (unsigned char*)Counted_Realloc(nullptr, 4, 0);
    memset(p, 0xAB, 4);
    p = (unsigned char*)Counted_Realloc(p, 8, 1);
    for (int i = 0; i < 8; i++) EXPECT_EQ(p[i], 0) << i;
    unsigned char* q = (unsigned char*)Counted_Realloc(nullptr, 4, 0);
    memset(q, 0xAB, 4);
    q = (unsigned char*)Counted_Realloc(q, 8, 0);
    EXPECT_EQ(q[3], 0xAB);
    Counted_Free((void**)&p);
    Counted_Free((void**)&q);
}

TEST_F(CountedAllocation, ReserveIsAddedAndNeverNegative)
{
    Set_Allocation_Reserve(-5);
    EXPECT_EQ(Counted_Realloc(nullptr, 0, 0), nullptr);
    Set_Allocation_Reserve(16);
    unsigned char* p = (unsigned char*)Counted_Realloc(nullptr, 0, 1);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 16; i++) EXPECT_EQ(p[i], 0);
    Counted_Free((void**)&p);
}

TEST_F(CountedAllocation, CopyDoublesResizesAndReleasesOnZero)
{
    const double source[] = {1.5, -2.0, 3.25};
    void* p = nullptr;
    Counted_Copy_Doubles(3, &p, source);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(((double*)p)[2], 3.25);
    Counted_Copy_Doubles(2, &p, source + 1);
    EXPECT_EQ(((double*)p)[0], -2.0);
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    Counted_Copy_Doubles(0, &p, source);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

TEST_F(CountedAllocation, DoubleMatrixRowsFollowTheRowPointers)
{
    double** m = Counted_Double_Matrix(nullptr, 2, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ((void*)m[0], (void*)(m + 2));
    EXPECT_EQ(m[1], m[0] + 3);
    m[1][2] = 4.5;
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    EXPECT_EQ(Counted_Double_Matrix(nullptr, 0, 3), nullptr);
    EXPECT_EQ(Counted_Double_Matrix(nullptr, 3, 0), nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    Counted_Free((void**)&m);
}

TEST(CountedAllocationDeathTest, ShortageStopsWithTheMessageAndStatusZero)
{
    EXPECT_EXIT(
        {
            Set_Message_Mode(1);
            Set_Allocation_Reserve(INT_MAX);
            Counted_Realloc(nullptr, 100, 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            Set_Message_Mode(1);
            Check_Allocation(nullptr);
            fprintf(stderr, "went on");
        },
        ::testing::ExitedWithCode(0), "^$");
}

TEST(CountedAllocationDeathTest, ShortageMessageGoesToTheChannel)
{
    testing::internal::CaptureStdout();
    fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        Set_Message_Mode(1);
        Check_Allocation(nullptr);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, "Speicher nicht aussreichend!\n");
}

TEST(Trace, PrintsWhileOnAndTimingOnlyWhileSwitchedOn)
{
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
    Stop_Timing(100, "ignored");
    Start_Timing(-1);
    Set_Timing(nullptr);
    Stop_Timing(3, nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, 2), "a1");
    EXPECT_NE(out.find("\n>> Rechenzeitmessung aktiviert\n"), std::string::npos);
    EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec (Netz)\n"), std::string::npos);
    EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
    EXPECT_EQ(out.find("Rechenzeit  3", out.find("deaktiviert")), std::string::npos);
    EXPECT_EQ(out.find("ignored"), std::string::npos);
}

void First(void) {}
void Second(void) {}

TEST(SometimesCallbacks, StackHandsTheTopToTheSheets)
{
    Clear_Sometimes_Callbacks();
    Pop_Sometimes_Callback();
    EXPECT_EQ(Inquire_Sometimes_Callback(), nullptr);
    Push_Sometimes_Callback(First);
    EXPECT_EQ(Inquire_Sometimes_Callback(), First);
    for (int i = 0; i < 12; i++) Push_Sometimes_Callback(Second);
    EXPECT_EQ(Inquire_Sometimes_Callback(), Second);
    for (int i = 0; i < 12; i++) Pop_Sometimes_Callback();
    EXPECT_EQ(Inquire_Sometimes_Callback(), First);
    Suspend_Sometimes_Callback();
    EXPECT_EQ(Inquire_Sometimes_Callback(), nullptr);
    Resume_Sometimes_Callback();
    EXPECT_EQ(Inquire_Sometimes_Callback(), First);
    Pop_Sometimes_Callback();
    EXPECT_EQ(Inquire_Sometimes_Callback(), nullptr);
    Resume_Sometimes_Callback();
    EXPECT_EQ(Inquire_Sometimes_Callback(), nullptr);
    Push_Sometimes_Callback(Second);
    Clear_Sometimes_Callbacks();
    EXPECT_EQ(Inquire_Sometimes_Callback(), nullptr);
}

// The answer is looked up once per run, so the one test sets up both cases in
// child processes.
TEST(SektaProgram, PresentOnlyBelowExec)
{
    char dir[] = "/tmp/kx_sekta_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string sub = std::string(dir) + "/KX-SEKTA";
    ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
    std::string exe = sub + "/SEKTA.EXE";
    EXPECT_EXIT(
        {
            setenv("EXEC", dir, 1);
            exit(Sekta_Program_Available() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    FILE* f = fopen(exe.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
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

struct UnsortedCase {
    double xv;
    double expected;
};

TEST(InterpolateUnsorted, PolylineInAscendingX)
{
    Reset_Counted_Blocks();
    const double x[] = {3, 1, 2}, y[] = {30, 10, 20};
    const UnsortedCase cases[] = {{2.5, 25}, {0, 0}, {4, 40}, {1, 10}, {3, 30}};
    for (const UnsortedCase& c : cases)
        EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, x, y, c.xv), c.expected) << c.xv;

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
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(4, x, y, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(4, x, y, 3.0), 11.0);
}

}  // namespace
