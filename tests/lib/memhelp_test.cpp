// The memory helpers pass straight through to the C heap, and the shortage stop
// tells the user in exactly three lines before it ends the program with status 0.
#include "lib/memhelp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

TEST(MemHelpers, AllocateZeroFillAndCopy)
{
    char* block = (char*)Mem_Malloc(__FILE__, __LINE__, "null", 16);
    ASSERT_NE(block, nullptr);
    memcpy(block, "abcdefghijklmno", 16);
    block = (char*)Mem_Realloc(__FILE__, __LINE__, "null", block, 4096);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "abcdefghijklmno");
    Mem_Free(__FILE__, __LINE__, "null", block);

    int* zeros = (int*)Mem_Calloc(__FILE__, __LINE__, "null", 100, sizeof(int));
    ASSERT_NE(zeros, nullptr);
    for (int i = 0; i < 100; i++) EXPECT_EQ(zeros[i], 0);
    free(zeros);   // blocks are interchangeable with the C heap's

    char* copy = Mem_Strdup(__FILE__, __LINE__, "null", "Querschnitt");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Querschnitt");
    Mem_Free(__FILE__, __LINE__, "null", copy);
}

TEST(MemHelpers, NullBlocksAndBadSizes)
{
    Mem_Free(__FILE__, __LINE__, "null", nullptr);
    void* block = Mem_Realloc(__FILE__, __LINE__, "null", nullptr, 32);
    ASSERT_NE(block, nullptr);
    memset(block, 1, 32);
    EXPECT_EQ(Mem_Realloc(__FILE__, __LINE__, "null", block, -1), nullptr);
    Mem_Free(__FILE__, __LINE__, "null", block);   // still owned after the failed realloc
    EXPECT_EQ(Mem_Malloc(__FILE__, __LINE__, "null", -1), nullptr);
    EXPECT_EQ(Mem_Calloc(__FILE__, __LINE__, "null", -1, 8), nullptr);
    EXPECT_EQ(Mem_Strdup(__FILE__, __LINE__, "null", nullptr), nullptr);
    Mem_Free(__FILE__, __LINE__, "null", Mem_Calloc(__FILE__, __LINE__, "null", 0, 8));
}

// The box reaches the terminal in its character set (UTF-8 under a UTF-8 locale).
TEST(MemHelpersDeathTest, ShortageStopShowsThreeLinesAndExitsWithZero)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EXIT(Memory_Shortage_Abort(), ::testing::ExitedWithCode(0),
                u8"^Die Aktion erfordert eine Speicherkapazität, die\n"
                u8"vom Rechner zur Zeit nicht zur Verfügung gestellt\n"
                u8"wird\\. Die Sitzung muß leider abgebrochen werden\\.\n$");
    unsetenv("LC_ALL");
}
