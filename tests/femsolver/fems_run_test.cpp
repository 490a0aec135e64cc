// The program's run: its argument, its environment and its exit codes.
#include "femsolver/fems_run.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class MainTest : public kxtest::TempDirTest {
protected:
    std::string net_path;
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        if (HasFatalFailure()) return;
        setenv("EXEC", dir.c_str(), 1);
        setenv("DATA", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        setenv("QUB_BACKEND", "headless", 1);
        net_path = Path("Profil.net");
        Test_Net net;
        Test_Add_Rectangle(net, 0, 0, 1, 1, 4, 4, 1);
        ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(net)));
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        kxtest::TempDirTest::TearDown();
    }
    int Main(const char* argument)
    {
        char program[] = "tiverk";
        std::string copy = argument ? argument : "";
        char* argv[] = { program, argument ? &copy[0] : nullptr, nullptr };
        return FEMS_Main(argument ? 2 : 1, argv);
    }
    std::string Reference() const { return kxtest::Read_All(Path("Profil.ref")); }
};

TEST_F(MainTest, EndsWithZeroWithoutArgumentOrEnvironment)
{
    EXPECT_EQ(0, Main(nullptr));
    unsetenv("TEMP");
    std::string before = Reference();
    EXPECT_EQ(0, Main(net_path.c_str()));
    EXPECT_EQ(before, Reference());
    EXPECT_EQ(0, Main(std::string(300, 'a').c_str()));
}

TEST_F(MainTest, UnusableNetWritesNothing)
{
    ASSERT_TRUE(kxtest::Write_File(net_path, "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 9 1\n"));
    std::string before = Reference();
    EXPECT_EQ(0, Main(net_path.c_str()));
    EXPECT_EQ(before, Reference());
}

TEST_F(MainTest, HeadlessRunWritesResults)
{
    EXPECT_EQ(1, Main(net_path.c_str()));
    EXPECT_NE(std::string::npos, Reference().find("RESULTS 16"));
}

TEST_F(MainTest, GraphicsThatCannotStartIsNoReasonToStop)
{
    // A display that cannot be opened makes the graphics mode fail like this.
    setenv("QUB_EVENT_SCRIPT", Path("no-such-script").c_str(), 1);
    EXPECT_EQ(1, Main(net_path.c_str()));
    unsetenv("QUB_EVENT_SCRIPT");
    EXPECT_NE(std::string::npos, Reference().find("RESULTS 16"));
}

}
