// Fixture of the numeric-tool suites: two counted result arrays released after
// each case, with the live-block counter checked.
#ifndef KX_TESTS_LIB_COUNTED_POINTS_H
#define KX_TESTS_LIB_COUNTED_POINTS_H

#include <gtest/gtest.h>

#include "lib/counted_alloc.h"

namespace kxtest {

// Two counted result arrays (x and y) released after each case; the live-block
// counter of the counted allocator must come back to where it started.
class CountedPointsTest : public ::testing::Test {
protected:
    double* rx = nullptr;
    double* ry = nullptr;
    int blocks = 0;

    void SetUp() override { blocks = Inquire_Counted_Blocks(); }
    void TearDown() override
    {
        Counted_Free((void**)&rx);
        Counted_Free((void**)&ry);
        EXPECT_EQ(Inquire_Counted_Blocks(), blocks);
    }
};

}  // namespace kxtest

#endif
