// The counted allocator: its count, its budget and the two hooks through which
// the profile solver pages rows out and the window's meter follows the total.
#include "femsolver/fems_memory.h"

#include <gtest/gtest.h>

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

}
