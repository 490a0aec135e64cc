// Component path, the position's files and temporary files: directories cut at
// '/', paths never cut to fit (a refused path stops every file operation), only
// really removed files counted, and temporary files made exclusively in the
// process's private directory.
#include "lib/comppath.h"

#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/kx_test_support.h"

// Runs the component path functions against real files. SetUp sets `position` to a path in the
// directory of the base fixture, points TEMP at that same directory and hands the path to the
// library, so a suffix such as "_01.VAV" stands for position + "_01.VAV". The stored path and TEMP
// belong to the whole process, so a test that needs other values sets them itself and the next
// SetUp puts the usual ones back. Write and Exists go to the disk without the component path,
// which lets a test check what the library really did.
class ComponentFiles : public kxtest::TempDirTest {
protected:
    std::string position;

    void SetUp() override
    {
        // The base fixture owns `dir`, and both the position and TEMP are built from it, so its
        // SetUp has to run first.
        TempDirTest::SetUp();
        position = dir + "/POS";
        setenv("TEMP", dir.c_str(), 1);
        Set_Component_Path(position.c_str());
    }

    void Write(const std::string& path, const char* text)
    {
        // A failed ASSERT leaves only this helper, which therefore must return void; the calling
        // test records the failure and runs on.
        ASSERT_TRUE(kxtest::Write_File(path, text)) << path;
    }
    bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
};

TEST_F(ComponentFiles, DirectoryIsThePathUpToTheLastSlash)
{
    char cwd[COMP_PATH_SIZE];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    struct Case { const char* path; const char* dir; };
    // Only '/' cuts. "/POS1" keeps the slash of the root, while a drive prefix, a backslash or an
    // empty path holds no '/' and gives the working directory.
    const Case cases[] = {
        {"/data/proj/POS1", "/data/proj"}, {"proj/sub/POS1", "proj/sub"}, {"/POS1", "/"},
        {"POS1", cwd}, {"C:POS1", cwd}, {"", cwd}, {"proj\\POS1", cwd},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Set_Component_Path(c.path), c.path);
        EXPECT_STREQ(Get_Component_Path(), c.path);
        EXPECT_STREQ(Get_Component_Dir(), c.dir) << c.path;
    }
    EXPECT_STREQ(Set_Component_Path(nullptr), "");
    EXPECT_STREQ(Get_Component_Dir(), cwd);
}

TEST_F(ComponentFiles, NamesUpToTheLimitAreBuiltLongerOnesFail)
{
    // "_1.VA" has 5 characters: COMP_PATH_SIZE - 6 + 5 leaves exactly one byte for the terminator.
    // "_01.VA" has 6 and no longer fits.
    std::string path(COMP_PATH_SIZE - 6, 'p');
    Set_Component_Path(path.c_str());
    const char* name = Component_File_Path("_1.VA");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(strlen(name), (size_t)COMP_PATH_SIZE - 1);
    EXPECT_EQ(Component_File_Path("_01.VA"), nullptr);
    EXPECT_EQ(Open_Component_File("_01.VA", "w"), nullptr);
    EXPECT_FALSE(Component_File_Exists("_01.VA"));
    // True means that nothing was removed, so a refused name gives true here. The counting form
    // below answers -1, which keeps a refusal apart from 0, no file matched.
    EXPECT_TRUE(Remove_Component_File("_01.VA"));
    EXPECT_EQ(Remove_Component_Files("_*.VAV"), -1);
    EXPECT_FALSE(Copy_Component_File("", "_01.VA", 0));
    EXPECT_FALSE(Rename_Component_File("", "_01.VA"));
}

TEST_F(ComponentFiles, TooLongPathIsRefusedNotCutUntilAValidOneIsSet)
{
    // The added part alone fills COMP_PATH_SIZE, so the path is too long however short the test
    // directory is.
    std::string too_long = position + std::string(COMP_PATH_SIZE, 'x');
    const char* stored = Set_Component_Path(too_long.c_str());
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(stored, "");
    char buffer[64];
    EXPECT_EQ(Make_Component_File_Name(buffer, ".XPR", sizeof buffer), nullptr);
    EXPECT_EQ(Component_File_Path(".XPR"), nullptr);
    EXPECT_EQ(Component_File_Path(nullptr), nullptr);
    EXPECT_EQ(Open_Component_File(".XPR", "w"), nullptr);
    EXPECT_FALSE(Component_File_Exists(""));
    EXPECT_TRUE(Remove_Component_File(".XPR"));
    EXPECT_FALSE(Copy_Component_File(".A", ".B", 0));
    EXPECT_FALSE(Rename_Component_File(".A", ".B"));
    EXPECT_EQ(Remove_Component_Files("*"), -1);

    // A valid path lifts the refusal; nothing else has to be reset.
    Set_Component_Path(position.c_str());
    ASSERT_NE(Component_File_Path(".XPR"), nullptr);
    EXPECT_EQ(std::string(Component_File_Path(".XPR")), position + ".XPR");
}

TEST_F(ComponentFiles, MakeNameOnTheCallersBufferCutsAndReportsOverflow)
{
    std::string path(255, 'a');
    Set_Component_Path(path.c_str());
    char buffer[300];
    memset(buffer, '#', sizeof buffer);
    // 255 + 7 characters and the terminator need 263 bytes. With 260 the name is cut to 259
    // characters, which keeps "_01." of the suffix, and null reports the cut.
    EXPECT_EQ(Make_Component_File_Name(buffer, "_01.VAV", 260), nullptr);
    EXPECT_EQ(strlen(buffer), 259u);
    EXPECT_EQ(std::string(buffer), path + "_01.");
    // The '#' filling shows that no byte from the given size on was written, although the array
    // itself is longer.
    for (size_t i = 260; i < sizeof buffer; i++) ASSERT_EQ(buffer[i], '#') << i;

    // 255 + 2 + 1 = 258 bytes fit exactly and 257 are one too few. A null suffix adds nothing, so
    // 256 are enough for it.
    EXPECT_EQ(Make_Component_File_Name(buffer, "_1", 258), buffer);
    EXPECT_EQ(std::string(buffer), path + "_1");
    EXPECT_EQ(Make_Component_File_Name(buffer, "_1", 257), nullptr);
    EXPECT_EQ(Make_Component_File_Name(buffer, nullptr, 256), buffer);
    // Size 0 has no room even for the terminator.
    EXPECT_EQ(Make_Component_File_Name(buffer, "", 0), nullptr);
    EXPECT_EQ(Make_Component_File_Name(nullptr, "", 10), nullptr);
}

TEST_F(ComponentFiles, OpenTestCopyRenameAndRemoveTheFilesOfThePosition)
{
    FILE* file = Open_Component_File("_01.VAV", "w");
    ASSERT_NE(file, nullptr);
    fputs("Liste", file);
    fclose(file);
    EXPECT_TRUE(Exists(position + "_01.VAV"));
    EXPECT_TRUE(Component_File_Exists("_01.VAV"));
    EXPECT_FALSE(Component_File_Exists("_02.VAV"));

    // With 1 as the last argument an existing target is kept and the copy fails, so the same call
    // works once and then not again; with 0 the target is replaced.
    EXPECT_TRUE(Copy_Component_File("_01.VAV", "_02.VAV", 1));
    EXPECT_FALSE(Copy_Component_File("_01.VAV", "_02.VAV", 1));
    EXPECT_TRUE(Copy_Component_File("_01.VAV", "_02.VAV", 0));
    EXPECT_FALSE(Copy_Component_File("_09.VAV", "_03.VAV", 0));
    EXPECT_TRUE(Rename_Component_File("_02.VAV", "_03.VAV"));
    // The rename before this one took "_02.VAV" away, so there is no source left.
    EXPECT_FALSE(Rename_Component_File("_02.VAV", "_04.VAV"));
    EXPECT_TRUE(Component_File_Exists("_03.VAV"));

    EXPECT_FALSE(Remove_Component_File("_03.VAV"));   // false: removed
    EXPECT_TRUE(Remove_Component_File("_03.VAV"));    // true: nothing to remove
    EXPECT_FALSE(Component_File_Exists("_03.VAV"));
}

TEST_F(ComponentFiles, RemoveFilesCountsTheFilesRemoved)
{
    for (const char* suffix : {"_01.VAV", "_02.vav", "_01.INP"}) Write(position + suffix, "x");
    Write(dir + "/OTHER_01.VAV", "x");
    // A directory whose name fits the pattern, to show that it is not counted.
    mkdir((position + "_03.VAV").c_str(), 0700);
    // Two are "_01.VAV" and "_02.vav": the match ignores case.
    EXPECT_EQ(Remove_Component_Files("_*.VAV"), 2);
    EXPECT_FALSE(Exists(position + "_01.VAV"));
    EXPECT_TRUE(Exists(position + "_01.INP"));
    EXPECT_TRUE(Exists(dir + "/OTHER_01.VAV"));
    EXPECT_EQ(Remove_Component_Files("_*.XYZ"), 0);
    // Of the files of the position only "_01.INP" is left by now, hence 1; the directory again
    // does not count.
    EXPECT_EQ(Remove_Component_Files("_*.*"), 1);
}

// Files of /proc are found by the search but can be removed by no one, not even root.
TEST_F(ComponentFiles, RemoveFilesDoesNotCountFailedRemovals)
{
    DOS_Find_Record record;
    // The search is tried by itself first, since a count of 0 would prove nothing if no file were
    // found. The record is closed before the skip can leave the test.
    int found = DOSFindFirstFile("/proc/self/stat*", &record);
    DOSFindClose(&record);
    if (!found) GTEST_SKIP() << "no /proc on this system";
    Set_Component_Path("/proc/self/stat");
    EXPECT_EQ(Remove_Component_Files("*"), 0);
}

TEST_F(ComponentFiles, TempNameIsReservedInThePrivateDirectoryBelowTemp)
{
    char name[COMP_TEMP_NAME_SIZE];
    ASSERT_EQ(Make_Temp_File_Name(name), name);
    std::string text = name;
    // Cutting twice at the last '/' gives first the private directory, then its parent, which must
    // be the directory in TEMP.
    std::string private_dir = text.substr(0, text.rfind('/'));
    EXPECT_EQ(private_dir.substr(0, private_dir.rfind('/')), dir);
    EXPECT_EQ(text.compare(private_dir.size(), 4, "/QUB"), 0) << text;
    // Only a name is handed out; the caller has to create the file.
    EXPECT_FALSE(Exists(text));
    struct stat info;
    ASSERT_EQ(stat(private_dir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    char second[COMP_TEMP_NAME_SIZE];
    ASSERT_NE(Make_Temp_File_Name(second), nullptr);
    // The first name was never used for a file, yet it must not be given out twice.
    EXPECT_STRNE(name, second);
    EXPECT_EQ(Make_Temp_File_Name(nullptr), nullptr);
}

TEST_F(ComponentFiles, TempFilesFallBackToTmpWhenTempIsUnusable)
{
    setenv("TEMP", (dir + "/missing").c_str(), 1);
    char name[COMP_TEMP_NAME_SIZE];
    ASSERT_NE(Make_Temp_File_Name(name), nullptr);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(std::string(name).rfind("/tmp/qub-", 0), 0u) << name;
    FILE* stream = Open_Temp_File("w+");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(Close_Temp_File(stream));
}

// Gets the path of an open stream from its link below /proc/self/fd. readlink writes no
// terminator, so one byte is kept free and the end is set from the returned length; if the link
// can't be read the result is empty.
static std::string Name_Of(FILE* stream)
{
    char link[64], target[COMP_PATH_SIZE];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fileno(stream));
    ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0) return "";
    target[length] = 0;
    return target;
}

TEST_F(ComponentFiles, FiveTempFilesAtATimeRemovedWhenClosed)
{
    FILE* streams[5];
    std::string names[5];
    for (int i = 0; i < 5; i++) {
        streams[i] = Open_Temp_File("w+b");
        ASSERT_NE(streams[i], nullptr) << i;
        names[i] = Name_Of(streams[i]);
        EXPECT_EQ(names[i].rfind(dir + "/qub-", 0), 0u) << names[i];
        EXPECT_TRUE(Exists(names[i]));
    }
    // All five places are taken, so a sixth open gives null until a stream is closed.
    EXPECT_EQ(Open_Temp_File("w"), nullptr);
    EXPECT_EQ(fputs("Zwischenstand", streams[2]), 1);
    EXPECT_TRUE(Close_Temp_File(streams[2]));
    EXPECT_FALSE(Exists(names[2]));
    // Closing the third stream freed its place, which this open takes again.
    streams[2] = Open_Temp_File("w");
    ASSERT_NE(streams[2], nullptr);
    for (int i = 0; i < 5; i++) EXPECT_TRUE(Close_Temp_File(streams[i]));
    for (int i = 0; i < 5; i++) EXPECT_FALSE(Exists(names[i]));
    EXPECT_EQ(Open_Temp_File(nullptr), nullptr);
}

TEST_F(ComponentFiles, CloseTempFileLeavesForeignStreamsOpen)
{
    FILE* foreign = tmpfile();
    ASSERT_NE(foreign, nullptr);
    EXPECT_FALSE(Close_Temp_File(foreign));
    EXPECT_FALSE(Close_Temp_File(nullptr));
    // Close_Temp_File did not open this stream, so it must return false and leave it usable; the
    // write and the fclose would fail on a closed one.
    EXPECT_GE(fputs("still open", foreign), 0);
    EXPECT_EQ(fclose(foreign), 0);
}
