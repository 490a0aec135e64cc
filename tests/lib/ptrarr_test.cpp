// Growable pointer arrays: growth, gaps, shifting, sorting and the searches.
#include <gtest/gtest.h>

#include <cstring>

#include "lib/ptrarr.h"

namespace {

// The arrays under test store addresses of these elements. SetUp gives element i the value i * 10,
// so Item(3) points to 30.
int items[32];

void* Item(int i) { return &items[i]; }

int CompareInts(const void* a, const void* b)
{
    int x = *(const int*)a;
    int y = *(const int*)b;
    // This gives -1, 0 or 1 without the overflow that x - y could cause.
    return (x > y) - (x < y);
}

// bsearch convention: both arguments are addresses of pointers.
int CompareIndirect(const void* a, const void* b)
{
    // The tests pass &key, a plain pointer to an int. The searches must therefore hand over the
    // address of that pointer, just as they hand over the address of a slot.
    return CompareInts(*(const void* const*)a, *(const void* const*)b);
}

// Unlike the comparison above, this gets the item itself. It can be null because arrays may have
// gaps.
int MatchInt(const void* item, const void* key)
{
    return item && *(const int*)item == *(const int*)key;
}

class PtrArrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 32; i++) items[i] = i * 10;
        // Starting with capacity 0 means that the first insertion already has to allocate.
        ASSERT_EQ(PtrArr_Init(&array, 0), 1);
    }
    // The items point into a static array, so releasing the array must free only its slots and
    // never what they point to.
    void TearDown() override { PtrArr_Release(&array); }
    void Fill(int n)
    {
        // Inserting at the index equal to the count appends.
        for (int i = 0; i < n; i++) ASSERT_EQ(PtrArr_Insert(&array, i, Item(i)), Item(i));
    }
    void ExpectNullFrom(int first)
    {
        // The slots are read directly because those behind the count matter here: they have to
        // stay null, so that a later gap reads as null.
        for (int i = first; i < array.capacity; i++) EXPECT_EQ(array.items[i], nullptr) << i;
    }
    PtrArr array;
};

}  // namespace

TEST_F(PtrArrTest, NewAndInitGiveZeroedSlots)
{
    PtrArr* heap = PtrArr_New(5);
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(PtrArr_Capacity(heap), 5);
    EXPECT_EQ(PtrArr_Count(heap), 0);
    for (int i = 0; i < 5; i++) EXPECT_EQ(heap->items[i], nullptr);
    PtrArr_Delete(heap);

    // A negative capacity is taken as 0, which gives a valid array without a buffer.
    PtrArr* none = PtrArr_New(-3);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->items, nullptr);
    EXPECT_EQ(PtrArr_Capacity(none), 0);
    PtrArr_Delete(none);
}

TEST_F(PtrArrTest, SetFarBeyondEmptyArrayLeavesNullGap)
{
    // Set returns the item it replaced, so null is also the answer for a fresh slot. One growth
    // step of 10 would not reach index 25, so the capacity becomes exactly 25 + 1 = 26.
    EXPECT_EQ(PtrArr_Set(&array, 25, Item(1)), nullptr);
    EXPECT_EQ(PtrArr_Capacity(&array), 26);
    EXPECT_EQ(PtrArr_Count(&array), 26);
    for (int i = 0; i < 25; i++) EXPECT_EQ(PtrArr_Get(&array, i), nullptr);
    EXPECT_EQ(PtrArr_Get(&array, 25), Item(1));
}

TEST_F(PtrArrTest, SetWithinCapacityExtendsCountAndReturnsReplaced)
{
    ASSERT_EQ(PtrArr_Resize(&array, 10), 1);
    Fill(2);
    // The count becomes index + 1 = 4, and the skipped slot 2 counts as a null item.
    EXPECT_EQ(PtrArr_Set(&array, 3, Item(3)), nullptr);
    EXPECT_EQ(PtrArr_Capacity(&array), 10);
    EXPECT_EQ(PtrArr_Count(&array), 4);
    EXPECT_EQ(PtrArr_Get(&array, 2), nullptr);
    EXPECT_EQ(PtrArr_Set(&array, 1, Item(7)), Item(1));
    EXPECT_EQ(PtrArr_Get(&array, 1), Item(7));
    EXPECT_EQ(PtrArr_Set(&array, -1, Item(7)), nullptr);
    EXPECT_EQ(PtrArr_Count(&array), 4);
}

TEST_F(PtrArrTest, SetJustBeyondCapacityGrowsByTheStep)
{
    ASSERT_EQ(PtrArr_Resize(&array, 10), 1);
    // Index 10 is the first one behind the capacity. Here the step of 10 is enough and gives 20,
    // not 11.
    PtrArr_Set(&array, 10, Item(1));
    EXPECT_EQ(PtrArr_Capacity(&array), 20);
    EXPECT_EQ(PtrArr_Count(&array), 11);
    ExpectNullFrom(11);
}

TEST_F(PtrArrTest, InsertIntoFullArrayShiftsUp)
{
    ASSERT_EQ(PtrArr_Resize(&array, 10), 1);
    Fill(10);
    ASSERT_EQ(PtrArr_Capacity(&array), 10);
    EXPECT_EQ(PtrArr_Insert(&array, 0, Item(20)), Item(20));
    EXPECT_EQ(PtrArr_Capacity(&array), 20);
    EXPECT_EQ(PtrArr_Count(&array), 11);
    EXPECT_EQ(PtrArr_Get(&array, 0), Item(20));
    for (int i = 0; i < 10; i++) EXPECT_EQ(PtrArr_Get(&array, i + 1), Item(i));
    ExpectNullFrom(11);
}

TEST_F(PtrArrTest, InsertNullAndBadIndexGiveNull)
{
    Fill(3);
    // Null is a legal item and shifts the others up. The returned null looks like a refusal, so
    // only the count tells the two apart.
    EXPECT_EQ(PtrArr_Insert(&array, 1, nullptr), nullptr);
    EXPECT_EQ(PtrArr_Count(&array), 4);
    EXPECT_EQ(PtrArr_Get(&array, 2), Item(1));
    EXPECT_EQ(PtrArr_Insert(&array, -1, Item(5)), nullptr);
    EXPECT_EQ(PtrArr_Count(&array), 4);
    // With four items, index 6 lies behind the end. Slots 4 and 5 become null items and the count
    // rises to 7.
    EXPECT_EQ(PtrArr_Insert(&array, 6, Item(6)), Item(6));
    EXPECT_EQ(PtrArr_Count(&array), 7);
    EXPECT_EQ(PtrArr_Get(&array, 5), nullptr);
}

TEST_F(PtrArrTest, RemoveShiftsDownAndClearsTheFreedSlot)
{
    Fill(4);
    EXPECT_EQ(PtrArr_Remove(&array, 1), Item(1));
    EXPECT_EQ(PtrArr_Count(&array), 3);
    EXPECT_EQ(PtrArr_Get(&array, 1), Item(2));
    // After the first removal the array holds items 0, 2 and 3, so index 2 is now the last one.
    EXPECT_EQ(PtrArr_Remove(&array, 2), Item(3));
    EXPECT_EQ(PtrArr_Count(&array), 2);
    EXPECT_EQ(PtrArr_Get(&array, 2), nullptr);
    ExpectNullFrom(2);
    EXPECT_EQ(PtrArr_Remove(&array, 2), nullptr);
    EXPECT_EQ(PtrArr_Remove(&array, -1), nullptr);
    EXPECT_EQ(PtrArr_Count(&array), 2);
}

TEST_F(PtrArrTest, ResizeCutsCountAndZeroFreesTheBuffer)
{
    Fill(8);
    ASSERT_EQ(PtrArr_Resize(&array, 5), 1);
    EXPECT_EQ(PtrArr_Capacity(&array), 5);
    EXPECT_EQ(PtrArr_Count(&array), 5);
    // Size 0 gives up the buffer but not the array: the next Set allocates again with the usual
    // step.
    ASSERT_EQ(PtrArr_Resize(&array, 0), 1);
    EXPECT_EQ(array.items, nullptr);
    EXPECT_EQ(PtrArr_Count(&array), 0);
    PtrArr_Set(&array, 0, Item(1));
    EXPECT_EQ(PtrArr_Capacity(&array), 10);
    EXPECT_EQ(PtrArr_Count(&array), 1);
}

TEST_F(PtrArrTest, HugeIndexIsRefusedAndLeavesTheArray)
{
    Fill(2);
    // For the largest int, index + 1 would overflow. The second index still fits, but with
    // pointers of eight bytes its buffer would take about 16 GiB.
    EXPECT_EQ(PtrArr_Set(&array, 0x7fffffff, Item(1)), nullptr);
    EXPECT_EQ(PtrArr_Insert(&array, 0x7ffffff0, Item(1)), nullptr);
    EXPECT_EQ(PtrArr_Count(&array), 2);
    EXPECT_EQ(PtrArr_Get(&array, 1), Item(1));
}

TEST_F(PtrArrTest, SortPutsNullItemsLast)
{
    PtrArr_Set(&array, 0, Item(2));
    PtrArr_Set(&array, 1, nullptr);
    PtrArr_Set(&array, 2, Item(1));
    // CompareInts reads through both arguments, so the sort must keep null items away from it.
    PtrArr_Sort(&array, CompareInts);
    EXPECT_EQ(PtrArr_Get(&array, 0), Item(1));
    EXPECT_EQ(PtrArr_Get(&array, 1), Item(2));
    EXPECT_EQ(PtrArr_Get(&array, 2), nullptr);
}

TEST_F(PtrArrTest, SearchAndFindReportPositionOrCount)
{
    Fill(5);
    int key = 30;
    // No search returns -7, so a result that was not written shows up.
    int index = -7;
    EXPECT_EQ(PtrArr_Search(&array, &key, CompareIndirect, &index), Item(3));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(PtrArr_Find(&array, &key, MatchInt, &index), Item(3));
    EXPECT_EQ(index, 3);
    key = 35;
    EXPECT_EQ(PtrArr_Search(&array, &key, CompareIndirect, &index), nullptr);
    // After a miss the index is the count, not -1.
    EXPECT_EQ(index, 5);
    EXPECT_EQ(PtrArr_Find(&array, &key, MatchInt, &index), nullptr);
    EXPECT_EQ(index, 5);
}

TEST_F(PtrArrTest, BsearchGivesItemOrInsertionPoint)
{
    struct Case { int key; int found; int index; };
    // A found of -1 marks a miss, and index is then the place that keeps the order: 15 lies
    // between 10 at 1 and 20 at 2, so it belongs at 2.
    const Case cases[] = {
        {-5, -1, 0}, {0, 0, 0}, {5, -1, 1}, {10, 1, 1}, {15, -1, 2},
        {20, 2, 2}, {25, -1, 3}, {30, 3, 3}, {40, 4, 4}, {45, -1, 5},
    };
    int index = -7;
    int key = 3;
    EXPECT_EQ(PtrArr_Bsearch(&array, &key, CompareIndirect, &index), nullptr);
    EXPECT_EQ(index, 0);
    Fill(5);
    for (const Case& c : cases) {
        void* hit = PtrArr_Bsearch(&array, &c.key, CompareIndirect, &index);
        EXPECT_EQ(hit, c.found < 0 ? nullptr : Item(c.found)) << c.key;
        EXPECT_EQ(index, c.index) << c.key;
    }
}

TEST_F(PtrArrTest, BsearchBetweenFirstAndSecondOfThree)
{
    Fill(3);
    // The items are 0, 10 and 20, so 5 has to go in at index 1.
    int key = 5;
    int index = -7;
    EXPECT_EQ(PtrArr_Bsearch(&array, &key, CompareIndirect, &index), nullptr);
    EXPECT_EQ(index, 1);
}
