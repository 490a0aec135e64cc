// The window fit of the net and the support of the singular Neumann systems.
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_shell.h"
#include "platform/qeltwin.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFitTest, ScaleFollowsTheLongerExtent)
{
    NPIXEL_X = 250;
    NPIXEL_Y = 280;
    struct Case { double dy, dz, scale; };
    const Case cases[] = {
        { 1000, 1000, 0.22 },   // dy not larger than dz: (280 - 60) / 1000
        { 1000, 500, 0.19 },    // (250 - 60) / 1000
        { 0, 10, 22.0 },        // all nodes on one y: extent 0.01, the scale follows dz
    };
    for (const Case& c : cases) {
        FEMS_Y_Min = 0;
        FEMS_Y_Max = c.dy;
        FEMS_Z_Min = 0;
        FEMS_Z_Max = c.dz;
        FEMS_Fit_Net_to_Window();
        int x0, y0, x1, y1;
        FEMS_World_to_Screen(0, 0, &x0, &y0);
        FEMS_World_to_Screen(100, 0, &x1, &y1);
        EXPECT_NEAR(c.scale * 100, x0 - x1, 1.0) << c.dy << " x " << c.dz;   // y grows to the left
        FEMS_World_to_Screen(0.5 * c.dy, 0.5 * c.dz, &x0, &y0);
        EXPECT_EQ(125, x0);
        EXPECT_EQ(125, y0);
    }
}

// A reference node far outside a small net lies beyond the int range of the
// screen; it must stay off screen on its own side.
TEST(WindowFitTest, FarPointStaysOffScreenOnItsSide)
{
    NPIXEL_X = 250;
    NPIXEL_Y = 280;
    FEMS_Y_Min = FEMS_Z_Min = 0;
    FEMS_Y_Max = FEMS_Z_Max = 0.01;
    FEMS_Fit_Net_to_Window();
    int x, y;
    FEMS_World_to_Screen(-1e300, 1e300, &x, &y);
    EXPECT_GT(x, NPIXEL_X);   // y grows to the left
    EXPECT_GT(y, NPIXEL_Y);
    FEMS_World_to_Screen(1e300, -1e300, &x, &y);
    EXPECT_LT(x, 0);
    EXPECT_LT(y, 0);
}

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

class SupportTest : public ::testing::Test {
protected:
    Test_Directory dir;
    void SetUp() override { FEMS_Set_Temp_Directory(dir.path.c_str()); }
    void TearDown() override { FEMS_Release_Run(); }
};

TEST_F(SupportTest, LastEquationOfEveryPartIsSupported)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 2, 1, 4, 2, 1);
    Test_Add_Rectangle(net, 5, 0, 1, 1, 3, 3, 2);
    std::string path = dir.File("Profil.net");
    Test_Write_File(path, Test_Net_Text(net));
    ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
    ASSERT_EQ(1, FEMS_Renumber());
    FEMS_Solve_Pass(1);
    int part1_nodes = 15, n = FEMS_Node_Count;
    const int supported[] = { part1_nodes - 1, n - 1 };
    for (int e : supported) EXPECT_EQ(0.0, FEMS_COMVEC[e]->rhs_row[0][0]) << e;
    int zeros = 0;
    for (int e = 0; e < n; e++) zeros += FEMS_COMVEC[e]->rhs_row[0][0] == 0.0;
    EXPECT_LE(zeros, 4);   // the supported ones and any on a symmetry line of the ordinate
    for (int i = 0; i < n; i++) EXPECT_EQ(0, FEMS_Nodes[i].row_state);
}

}
