// The counted allocator: its count, its budget and the two hooks through which
// the profile solver pages rows out and the window's meter follows the total.
#include "femsolver/fems_memory.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

static int               s_pager_calls;
static std::vector<long> s_meter_totals;

namespace {

void Count_Pager(void) { s_pager_calls++; }
void Record_Total(long total) { s_meter_totals.push_back(total); }

TEST(CountedMemoryTest, BlocksAreCountedAndGivenBack)
{
    long before = FEMS_Memory_Total();
    void* block = FEMS_Alloc(1000);
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, static_cast<unsigned char*>(block)[999]);
    EXPECT_EQ(before + 1000, FEMS_Memory_Total());
    EXPECT_EQ(FEMS_MEMORY_BUDGET - before - 1000, FEMS_Memory_Left());
    EXPECT_EQ(nullptr, FEMS_Alloc(0));
    FEMS_Set_Memory_Budget(10);
    EXPECT_EQ(0, FEMS_Memory_Left());
    FEMS_Set_Memory_Budget(FEMS_MEMORY_BUDGET);
    FEMS_Free(block, 1000);
    EXPECT_EQ(before, FEMS_Memory_Total());
}

// The pager runs only for a request that would pass the budget (one that
// reaches it exactly does not), and the request is served all the same.
TEST(CountedMemoryTest, PagerRunsOnlyWhenARequestWouldPassTheBudget)
{
    long before = FEMS_Memory_Total();
    FEMS_Set_Memory_Pager(Count_Pager);
    FEMS_Set_Memory_Budget(before + 100);
    s_pager_calls = 0;
    void* fits = FEMS_Alloc(100);
    EXPECT_EQ(0, s_pager_calls);
    void* passes = FEMS_Alloc(1);
    EXPECT_EQ(1, s_pager_calls);
    EXPECT_NE(nullptr, passes);
    FEMS_Set_Memory_Pager(nullptr);
    FEMS_Free(passes, 1);
    FEMS_Free(fits, 100);
    FEMS_Set_Memory_Budget(FEMS_MEMORY_BUDGET);
    EXPECT_EQ(before, FEMS_Memory_Total());
}

TEST(CountedMemoryTest, MeterHearsEveryNewTotal)
{
    long before = FEMS_Memory_Total();
    s_meter_totals.clear();
    FEMS_Set_Memory_Meter(Record_Total);
    void* block = FEMS_Alloc(64);
    FEMS_Free(block, 64);
    FEMS_Set_Memory_Meter(nullptr);
    FEMS_Free(FEMS_Alloc(8), 8);
    EXPECT_EQ((std::vector<long>{ before + 64, before }), s_meter_totals);
}

// The budget of a run from the memory available: a quarter, at least the
// 64 MiB (less 64 bytes) that every run had before, at most 2 GiB.
TEST(MemoryBudgetTest, AQuarterOfTheAvailableMemoryBetweenFloorAndCap)
{
    const long MiB = 1024L * 1024;
    struct Case { long available, budget; };
    const Case cases[] = {
        { 0, FEMS_MEMORY_BUDGET },                  // unknown: the floor
        { 100 * MiB, FEMS_MEMORY_BUDGET },          // a quarter below the floor
        { 4L * FEMS_MEMORY_BUDGET + 3, FEMS_MEMORY_BUDGET },
        { 256 * MiB + 4, 64 * MiB + 1 },            // just above the floor
        { 1024 * MiB, 256 * MiB },
        { 6 * 1024 * MiB, 1536 * MiB },
        { 8 * 1024 * MiB, 2048 * MiB },             // the cap reached
        { 20 * 1024 * MiB, 2048 * MiB },
        { LONG_MAX, 2048 * MiB },
    };
    for (const Case& c : cases) EXPECT_EQ(c.budget, FEMS_Memory_Budget_For(c.available)) << c.available;
}

// The available memory is the kernel's MemAvailable line in kB.
TEST(MemoryBudgetTest, MeminfoGivesTheAvailableMemory)
{
    struct Case { const char* text; long bytes; };
    const Case cases[] = {
        { "MemTotal:       24681204 kB\nMemFree:         3441516 kB\nMemAvailable:   21136024 kB\n",
          21136024L * 1024 },
        { "MemAvailable: 1 kB\n", 1024 },
        { "MemTotal:       24681204 kB\nMemFree:         3441516 kB\n", 0 },   // kernels before 3.14
        { "MemAvailable:   lots kB\n", 0 },
        { "MemAvailable:   2113 MB\n", 0 },
        { "", 0 },
    };
    for (const Case& c : cases) {
        FILE* meminfo = fmemopen(const_cast<char*>(c.text), strlen(c.text) + 1, "r");
        ASSERT_NE(nullptr, meminfo);
        EXPECT_EQ(c.bytes, FEMS_Meminfo_Available(meminfo)) << c.text;
        fclose(meminfo);
    }
    EXPECT_EQ(0, FEMS_Meminfo_Available(nullptr));
    EXPECT_GT(FEMS_Available_Memory(), 0);   // this machine's, read from /proc/meminfo
}

// A container's memory group limits what the process may take, whatever the
// machine has free (MemAvailable counts the whole machine): the room is its
// limit less its usage. Version 2 writes "max" for no limit, version 1 a
// number near the largest page-aligned long.
TEST(MemoryBudgetTest, AMemoryGroupsLimitBoundsTheAvailableMemory)
{
    struct Case { const char* limit; const char* usage; long bytes; };
    const Case cases[] = {
        { "536870912\n", "134217728\n", 402653184 },              // 512 MiB limit, 128 MiB used
        { "536870912\n", "536870912\n", 0 },                      // the limit reached
        { "536870912\n", "600000000\n", 0 },                      // usage past the limit
        { "536870912\n", nullptr, 536870912 },                     // usage not readable: the limit
        { "536870912\n", "lots\n", 536870912 },
        { "max\n", "134217728\n", -1 },                           // version 2 without a limit
        { "9223372036854771712\n", "134217728\n", -1 },           // version 1 without a limit
        { "", "134217728\n", -1 },
        { "-5\n", "0\n", -1 },
        { "12ab\n", "0\n", -1 },
    };
    for (const Case& c : cases) {
        FILE* limit = fmemopen(const_cast<char*>(c.limit), strlen(c.limit) + 1, "r");
        FILE* usage = c.usage ? fmemopen(const_cast<char*>(c.usage), strlen(c.usage) + 1, "r") : nullptr;
        EXPECT_EQ(c.bytes, FEMS_Group_Headroom(limit, usage)) << c.limit << " / " << (c.usage ? c.usage : "-");
        if (limit) fclose(limit);
        if (usage) fclose(usage);
    }
    EXPECT_EQ(-1, FEMS_Group_Headroom(nullptr, nullptr));
    // The budget of a run in a group of 512 MiB with 128 MiB used: a quarter
    // of the 384 MiB left, not of the machine's free memory.
    EXPECT_EQ(96L * 1024 * 1024, FEMS_Memory_Budget_For(402653184));
}

// KX_TIVERK_MEMORY: a whole number of MiB from 1 on replaces the machine's
// budget; unset or empty leaves it; anything else is refused.
TEST(MemoryBudgetTest, TheSettingInMiBReplacesTheMachinesBudget)
{
    long budget = 0;
    EXPECT_EQ(1, FEMS_Choose_Memory_Budget("512", &budget));
    EXPECT_EQ(512L << 20, budget);
    EXPECT_EQ(1, FEMS_Choose_Memory_Budget("1", &budget));
    EXPECT_EQ(1L << 20, budget);
    EXPECT_EQ(1, FEMS_Choose_Memory_Budget("2147483647", &budget));
    EXPECT_EQ(2147483647L << 20, budget);
    for (const char* unset : { (const char*)nullptr, "" }) {
        budget = 0;
        EXPECT_EQ(1, FEMS_Choose_Memory_Budget(unset, &budget));
        EXPECT_GE(budget, (long)FEMS_MEMORY_BUDGET);
        EXPECT_LE(budget, FEMS_MEMORY_BUDGET_CAP);
    }
    for (const char* wrong : { "0", "-1", "1.5", "64M", "64 ", "x", "2147483648" }) {
        budget = 7;
        EXPECT_EQ(0, FEMS_Choose_Memory_Budget(wrong, &budget)) << wrong;
        EXPECT_EQ(7, budget) << wrong;
    }
}

// A block of FEMS_MAPPED_BLOCK_BYTES and more is mapped on its own: zero like
// every block, counted with its size, given back whole.
TEST(CountedMemoryTest, LargeBlocksAreZeroCountedAndGivenBack)
{
    long before = FEMS_Memory_Total();
    for (long bytes : { FEMS_MAPPED_BLOCK_BYTES, FEMS_MAPPED_BLOCK_BYTES + 4104, 5 * FEMS_MAPPED_BLOCK_BYTES - 8 }) {
        unsigned char* block = static_cast<unsigned char*>(FEMS_Alloc(bytes));
        ASSERT_NE(nullptr, block);
        EXPECT_EQ(before + bytes, FEMS_Memory_Total());
        EXPECT_EQ(0, block[0]);
        EXPECT_EQ(0, block[bytes / 2]);
        EXPECT_EQ(0, block[bytes - 1]);
        memset(block, 0xA5, (size_t)bytes);   // every byte is the block's own
        FEMS_Free(block, bytes);
        EXPECT_EQ(before, FEMS_Memory_Total());
    }
}

}
