// A disabled position backup (disabling lasts for the run, so these cases have
// a program of their own): nothing is written or removed, every comparison
// reports a change and a chosen backup cannot be loaded.
#include "backup_fixture.h"

using kxbak::BackupTest;
using kxbak::s_caller;

class DisabledBackupTest : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        s_caller.state = "Stand";
        for (const char* name : {"POS.bak", "POS.clcbak", "POS.cmp", "POS.res", "gleich"}) {
            Write(name, "Stand");
        }
        Disable_Position_Backup();
    }
};

TEST_F(DisabledBackupTest, NothingIsWrittenOrRemovedAndEverythingDiffers)
{
    EXPECT_EQ(Files_Differ(Path("POS.bak").c_str(), Path("gleich").c_str()), 1);
    EXPECT_EQ(State_Differs_From_Backup(), 1);
    EXPECT_EQ(Calculation_Outdated(), 1);
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(Write_State_To(Path("neu").c_str()), 1);
    EXPECT_FALSE(Exists("neu"));
    EXPECT_EQ(Open_Backup_For_Reading(), nullptr);
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_TRUE(Exists("POS.bak"));
    EXPECT_TRUE(Exists("POS.clcbak"));
    EXPECT_TRUE(Exists("POS.cmp"));
    EXPECT_EQ(Backup_Exists(), 1);
}

TEST_F(DisabledBackupTest, RecoveryAsksButCannotLoad)
{
    Answer("yes");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Recover_After_Crash(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s_caller.reads, 0);
    EXPECT_TRUE(Exists("POS.bak"));

    Answer("no");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Recover_After_Crash(), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Exists("POS.bak"));
}
