// Counted allocation: the live-block counter, the reserve, zero totals, the
// double copies and matrices, and the shortage stop with its message.
#include "lib/counted_alloc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/message_channel.h"

namespace {
// Tests the counted allocator through its process-wide state, a counter of live blocks and a
// reserve added to the requested size. SetUp clears both, and TearDown clears the reserve again so
// that later tests don't get enlarged blocks. Counted_Free takes the address of the pointer,
// because it also sets the caller's pointer to null. A shortage ends the process, so those tests
// run the call in a child, through EXPECT_EXIT or a fork of their own, and judge its status and
// output.
class CountedAllocation : public ::testing::Test {
protected:
    void SetUp() override
    {
        Set_Allocation_Reserve(0);
        Reset_Counted_Blocks();
    }
    void TearDown() override { Set_Allocation_Reserve(0); }
};

TEST_F(CountedAllocation, EveryNewBlockCountsOnceAndFreeUncounts)
{
    void* p = Counted_Realloc(nullptr, 16, 1);
    ASSERT_NE(p, nullptr);
    p = Counted_Realloc(p, 64, 0);
    char* text = Counted_Strdup("Stahl");
    void* zeroed = Counted_Calloc(8);
    // Four calls but three blocks: the second Counted_Realloc resized a block that was already
    // counted.
    EXPECT_EQ(Inquire_Counted_Blocks(), 3);
    EXPECT_EQ(memcmp(zeroed, "\0\0\0\0\0\0\0\0", 8), 0);
    EXPECT_STREQ(text, "Stahl");
    Counted_Free(&p);
    Counted_Free((void**)&text);
    Counted_Free(&zeroed);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
    // Neither a pointer that is already null nor a null address may take the counter below 0.
    Counted_Free(&p);
    Counted_Free(nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 0);
}

TEST_F(CountedAllocation, ZeroTotalGivesNullButCountsANewBlock)
{
    void* p = Counted_Realloc(nullptr, 0, 1);
    EXPECT_EQ(p, nullptr);
    // The null old pointer makes this a new block for the counter, although nothing was allocated.
    // Counted_Free finds a null pointer and doesn't count down, so the 1 stays.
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
    // The flag clears all 8 bytes, also the 4 just filled with 0xAB. Without it, as for q below,
    // the old content survives.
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
    // A request for 0 bytes gives null with the reserve -5, but a cleared block of 16 bytes with
    // the reserve 16.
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
    // The existing block is resized to two values, so the counter stays at 1; a count of 0 below
    // releases it.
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
    // Row pointers and values share one block, the values right after the 2 pointers. That is why
    // it counts once and one Counted_Free releases it all.
    EXPECT_EQ((void*)m[0], (void*)(m + 2));
    EXPECT_EQ(m[1], m[0] + 3);
    m[1][2] = 4.5;
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    // An empty matrix is not counted, unlike a new block of 0 bytes from Counted_Realloc.
    EXPECT_EQ(Counted_Double_Matrix(nullptr, 0, 3), nullptr);
    EXPECT_EQ(Counted_Double_Matrix(nullptr, 3, 0), nullptr);
    EXPECT_EQ(Inquire_Counted_Blocks(), 1);
    Counted_Free((void**)&m);
}

TEST(CountedAllocationDeathTest, ShortageStopsWithTheMessageAndStatusZero)
{
    // The reserve INT_MAX plus 100 bytes is more than an int can hold, and the call must end the
    // process instead of returning.
    EXPECT_EXIT(
        {
            Set_Message_Mode(1);
            Set_Allocation_Reserve(INT_MAX);
            Counted_Realloc(nullptr, 100, 0);
        },
        ::testing::ExitedWithCode(0), "");
    // "^$" wants standard error empty, so "went on" would show that Check_Allocation had returned.
    EXPECT_EXIT(
        {
            Set_Message_Mode(1);
            Check_Allocation(nullptr);
            fprintf(stderr, "went on");
        },
        ::testing::ExitedWithCode(0), "^$");
}

// Without the channel's report (null puts the default back) the message is
// one line on standard error, and the end is the same.
TEST(CountedAllocationDeathTest, ShortageWithoutAReportIsOneLineOnStandardError)
{
    EXPECT_EXIT(
        {
            Set_Shortage_Report(nullptr);
            Check_Allocation(nullptr);
        },
        ::testing::ExitedWithCode(0), "^Speicher nicht aussreichend!\n$");
}

TEST(CountedAllocationDeathTest, ShortageMessageGoesToTheChannel)
{
    testing::internal::CaptureStdout();
    // Text still buffered at the fork would exist in both processes and could be written twice.
    fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        Set_Message_Mode(1);
        Check_Allocation(nullptr);
        // Reached only if Check_Allocation returns; 3 differs from the expected 0, and _exit keeps
        // the child out of the rest of the test program.
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The capture ends before the ASSERT, which could otherwise leave the test with standard
    // output still redirected.
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(out, "Speicher nicht aussreichend!\n");
}

}  // namespace
