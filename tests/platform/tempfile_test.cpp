// Temporary files: created exclusively in a private 0700 directory of the
// process, names that never overrun the caller's buffer, and the directory
// cleared away at exit.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/kx_test_support.h"

class TempFiles : public ::testing::Test {
protected:
    std::string base;

    void SetUp() override
    {
        base = kxtest::Make_Temp_Dir("kx-temp");
        ASSERT_FALSE(base.empty());
    }
    void TearDown() override { kxtest::Remove_Temp_Dir(base); }

    int Entry_Count(const std::string& dir)
    {
        int count = 0;
        DIR* d = opendir(dir.c_str());
        if (!d) return -1;
        while (dirent* e = readdir(d))
            if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) count++;
        closedir(d);
        return count;
    }
};

static std::string Directory_Of(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

TEST_F(TempFiles, FilesShareOnePrivateDirectoryBelowTemp)
{
    setenv("TEMP", base.c_str(), 1);
    char first[4096], second[4096];
    int fd1 = QUBCreateTempFile(nullptr, "QUB", first, sizeof first);
    int fd2 = QUBCreateTempFile("", "QUB", second, sizeof second);
    ASSERT_GE(fd1, 0);
    ASSERT_GE(fd2, 0);
    EXPECT_STRNE(first, second);
    std::string private_dir = Directory_Of(first);
    EXPECT_EQ(private_dir, Directory_Of(second));
    EXPECT_EQ(Directory_Of(private_dir), base);
    EXPECT_EQ(std::string(first).rfind(private_dir + "/QUB", 0), 0u);
    struct stat info;
    ASSERT_EQ(stat(private_dir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(write(fd1, "abc", 3), 3);
    ASSERT_EQ(stat(first, &info), 0);
    EXPECT_EQ(info.st_size, 3);
    close(fd1);
    close(fd2);
    unlink(first);
    unlink(second);
}

TEST_F(TempFiles, NameThatDoesNotFitLeavesNoFile)
{
    char name[64];
    memset(name, '#', sizeof name);
    EXPECT_EQ(QUBCreateTempFile(base.c_str(), "QUB", name, 10), -1);
    for (char c : name) EXPECT_EQ(c, '#');
    EXPECT_EQ(QUBCreateTempFile(base.c_str(), "../escape", name, sizeof name), -1);
    EXPECT_EQ(QUBCreateTempFile(base.c_str(), "QUB", nullptr, 64), -1);
    ASSERT_EQ(Entry_Count(base), 1);
    char made[4096];
    int fd = QUBCreateTempFile(base.c_str(), "QUB", made, sizeof made);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(Entry_Count(Directory_Of(made)), 1) << "a refused name left a file behind";
    unlink(made);
}

TEST_F(TempFiles, DirectoryRemovedBySomeoneElseIsMadeAgain)
{
    char name[4096];
    int fd = QUBCreateTempFile(base.c_str(), "x", name, sizeof name);
    ASSERT_GE(fd, 0);
    close(fd);
    unlink(name);
    rmdir(Directory_Of(name).c_str());
    fd = QUBCreateTempFile(base.c_str(), "x", name, sizeof name);
    ASSERT_GE(fd, 0);
    close(fd);
    unlink(name);
}

TEST_F(TempFiles, EmptyPrivateDirectoryIsRemovedAtExit)
{
    std::string fresh = base + "/fresh";
    ASSERT_EQ(mkdir(fresh.c_str(), 0700), 0);
    EXPECT_EXIT(
        {
            char name[4096];
            int fd = QUBCreateTempFile(fresh.c_str(), "QUB", name, sizeof name);
            if (fd >= 0) {
                close(fd);
                unlink(name);
            }
            exit(fd >= 0 && Entry_Count(fresh) == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Entry_Count(fresh), 0);
}
