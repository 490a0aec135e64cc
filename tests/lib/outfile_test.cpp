// Outputs that replace their file whole: a link at the target's name is
// replaced and its target untouched, a failed or abandoned output leaves the
// old file byte for byte with one line on standard error, and the temporary
// files have unique names and the mode fopen "w" would give.
#include "lib/outfile.h"
#include "platform/qub_outputs.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"

// Every fsync of the program is counted here before the kernel's is called.
static int s_syncs = 0;
extern "C" int fsync(int fd)
{
    ++s_syncs;
    return (int)syscall(SYS_fsync, fd);
}

namespace {

class OutputFileTest : public kxtest::TempDirTest {
protected:
    std::string Read(const std::string& name) { return kxtest::Read_All(Path(name), "<missing>"); }
    std::vector<std::string> Names() { return kxtest::Directory_Names(dir); }
};

TEST_F(OutputFileTest, CommitReplacesTheTargetWholeAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(kxtest::Write_File(Path("LIST.VAV"), "old list"));
    FILE* out = Output_File_Open(Path("LIST.VAV").c_str(), "Druckliste");
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(Output_File_Target(out), Path("LIST.VAV").c_str());
    fputs("new list", out);
    EXPECT_EQ(Read("LIST.VAV"), "old list") << "the target is untouched until the commit";
    EXPECT_EQ(Output_File_Commit(out), 0);
    EXPECT_EQ(Read("LIST.VAV"), "new list");
    EXPECT_EQ(Names(), std::vector<std::string>{"LIST.VAV"});
}

TEST_F(OutputFileTest, LinkAtTheTargetIsReplacedAndItsTargetUntouched)
{
    ASSERT_TRUE(kxtest::Write_File(Path("victim"), "not yours"));
    ASSERT_EQ(symlink(Path("victim").c_str(), Path("LIST.VAV").c_str()), 0);
    FILE* out = Output_File_Open(Path("LIST.VAV").c_str(), "Druckliste");
    ASSERT_NE(out, nullptr);
    fputs("list", out);
    ASSERT_EQ(Output_File_Commit(out), 0);
    EXPECT_TRUE(kxtest::Is_Regular_File(Path("LIST.VAV")));
    EXPECT_EQ(Read("LIST.VAV"), "list");
    EXPECT_EQ(Read("victim"), "not yours");
    // A dangling link is no invitation to create its target either.
    ASSERT_EQ(symlink(Path("nowhere").c_str(), Path("PLAN.SPF").c_str()), 0);
    out = Output_File_Open(Path("PLAN.SPF").c_str(), "Druckliste");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(Output_File_Commit(out), 0);
    EXPECT_TRUE(kxtest::Is_Regular_File(Path("PLAN.SPF")));
    EXPECT_NE(access(Path("nowhere").c_str(), F_OK), 0);
}

TEST_F(OutputFileTest, AbandonedOutputLeavesTheOldFile)
{
    ASSERT_TRUE(kxtest::Write_File(Path("LIST.VAV"), "old list"));
    FILE* out = Output_File_Open(Path("LIST.VAV").c_str(), "Druckliste");
    ASSERT_NE(out, nullptr);
    fputs("half", out);
    Output_File_Abandon(out);
    EXPECT_EQ(Read("LIST.VAV"), "old list");
    EXPECT_EQ(Names(), std::vector<std::string>{"LIST.VAV"});
}

// Two outputs for one target at once get two temporary files: no fixed name.
TEST_F(OutputFileTest, TemporaryFilesHaveUniqueNames)
{
    FILE* a = Output_File_Open(Path("X.TMP").c_str(), "Druckliste");
    FILE* b = Output_File_Open(Path("X.TMP").c_str(), "Druckliste");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Names().size(), 2u);
    fputs("a", a);
    fputs("b", b);
    EXPECT_EQ(Output_File_Commit(a), 0);
    EXPECT_EQ(Output_File_Commit(b), 0);
    EXPECT_EQ(Read("X.TMP"), "b");
    EXPECT_EQ(Names(), std::vector<std::string>{"X.TMP"});
}

// The mode fopen "w" gives: an existing file keeps its mode, a new one has
// 0666 less the umask.
TEST_F(OutputFileTest, ModeIsThatOfFopen)
{
    const mode_t old_mask = umask(027);
    FILE* out = Output_File_Open(Path("new").c_str(), "Druckliste");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(Output_File_Commit(out), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("kept"), "x"));
    ASSERT_EQ(chmod(Path("kept").c_str(), 0604), 0);
    out = Output_File_Open(Path("kept").c_str(), "Druckliste");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(Output_File_Commit(out), 0);
    umask(old_mask);
    struct stat info;
    ASSERT_EQ(stat(Path("new").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    ASSERT_EQ(stat(Path("kept").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);
}

// A write that fails (the file size limit stands for a full disk): the old
// file stays byte for byte, the temporary file is gone, and standard error
// has one line naming the file (as the file system holds its name, here
// UTF-8) and the reason.
TEST_F(OutputFileTest, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    const std::string old_list(3000, 'o');
    const std::string name = "St\xC3\xBCtze.VAV";   // "Stütze.VAV" in UTF-8
    ASSERT_TRUE(kxtest::Write_File(Path(name), old_list));
    const std::string target = Path(name), messages = Path("err.txt");
    const int code = kxtest::Run_With_File_Size_Limit(4096, [&] {
        if (!freopen(messages.c_str(), "w", stderr)) return 3;
        FILE* out = Output_File_Open(target.c_str(), "Druckliste");
        if (!out) return 4;
        for (int i = 0; i < 1000; i++) fputs("a line of the new print list\n", out);
        // A later call that fails leaves its own errno: the reason said is
        // still the failed write's.
        if (fopen(Path("no-such-folder/x").c_str(), "r")) return 6;
        return Output_File_Commit(out) == 1 ? 0 : 5;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Read(name), old_list);
    EXPECT_EQ(Names(), (std::vector<std::string>{name, "err.txt"}));
    const std::vector<std::string> lines = kxtest::Lines(Read("err.txt"));
    ASSERT_EQ(lines.size(), 1u) << Read("err.txt");
    EXPECT_EQ(lines[0].rfind(std::string(program_invocation_short_name) + ": Druckliste: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(target), std::string::npos) << lines[0];
    // The reason in German, the write's (EFBIG), not the later call's (ENOENT).
    EXPECT_NE(lines[0].find(": Datei zu gro"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("nicht vorhanden"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find(strerror(EFBIG)), std::string::npos) << lines[0];
}

// Outputs committed together: when one of them cannot be written whole (here
// the larger, beyond the file size limit) neither takes its place, and only
// the failed one is named; when both are whole both are new.
TEST_F(OutputFileTest, OutputsCommittedTogetherAreBothNewOrBothOld)
{
    ASSERT_TRUE(kxtest::Write_File(Path("LIST.VAV"), "old list"));
    ASSERT_TRUE(kxtest::Write_File(Path("PLAN.SPF"), "old plan"));
    const std::string messages = Path("err.txt");
    for (int lines_of_list : {1000, 10}) {
        SCOPED_TRACE(lines_of_list);
        const int code = kxtest::Run_With_File_Size_Limit(4096, [&] {
            if (!freopen(messages.c_str(), "w", stderr)) return 3;
            FILE* list = Output_File_Open(Path("LIST.VAV").c_str(), "Druckliste");
            FILE* plan = Output_File_Open(Path("PLAN.SPF").c_str(), "Plandatei");
            if (!list || !plan) return 4;
            for (int i = 0; i < lines_of_list; i++) fputs("a line of the new print list\n", list);
            fputs("new plan\n", plan);
            FILE* both[2] = {list, plan};
            return Output_Files_Commit(both, 2);
        });
        const std::vector<std::string> lines = kxtest::Lines(Read("err.txt"));
        if (lines_of_list == 1000) {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(Read("LIST.VAV"), "old list");
            EXPECT_EQ(Read("PLAN.SPF"), "old plan") << "the plan waits for its print list";
            ASSERT_EQ(lines.size(), 1u) << Read("err.txt");
            EXPECT_NE(lines[0].find("Druckliste: " + Path("LIST.VAV")), std::string::npos) << lines[0];
        } else {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(Read("PLAN.SPF"), "new plan\n");
            EXPECT_EQ(Read("LIST.VAV").size(), 10 * strlen("a line of the new print list\n"));
            EXPECT_TRUE(lines.empty()) << Read("err.txt");
        }
        EXPECT_EQ(Names(), (std::vector<std::string>{"LIST.VAV", "PLAN.SPF", "err.txt"}));
    }
}

// A run killed between the renames of outputs committed together (the stop
// point of the tests, as kill -9 there) has put the plan file in place and
// not yet the print list; its intent record lets the next run on the folder
// (QUBRemoveLeftTemporaries at its start) complete the pair: both new, and
// nothing of the killed run left. Before, a new plan file stood beside the
// old list for good.
TEST_F(OutputFileTest, AKillBetweenTheRenamesLeavesAPairTheNextRunCompletes)
{
    ASSERT_TRUE(kxtest::Write_File(Path("LIST.VAV"), "old list"));
    ASSERT_TRUE(kxtest::Write_File(Path("PLAN.SPF"), "old plan"));
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        FILE* list = Output_File_Open(Path("LIST.VAV").c_str(), "Druckliste");
        FILE* plan = Output_File_Open(Path("PLAN.SPF").c_str(), "Plandatei");
        if (!list || !plan) _exit(4);
        fputs("new list", list);
        fputs("new plan", plan);
        FILE* both[2] = {list, plan};
        setenv("QUB_TEST_KILL_AT", "between-renames", 1);
        _exit(Output_Files_Commit(both, 2) + 10);   // not reached: killed after the first rename
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(Read("PLAN.SPF"), "new plan") << "the plan file is renamed first";
    EXPECT_EQ(Read("LIST.VAV"), "old list") << "the kill fell before the list's rename";
    QUBRemoveLeftTemporaries(dir.c_str(), 0);
    EXPECT_EQ(Read("LIST.VAV"), "new list");
    EXPECT_EQ(Read("PLAN.SPF"), "new plan");
    EXPECT_EQ(Names(), (std::vector<std::string>{"LIST.VAV", "PLAN.SPF"}));
}

// A folder at one target's name is found before any rename: the other
// output keeps its old file too.
TEST_F(OutputFileTest, FolderAtATargetKeepsEveryOutput)
{
    ASSERT_TRUE(kxtest::Write_File(Path("LIST.VAV"), "old list"));
    ASSERT_EQ(mkdir(Path("PLAN.SPF").c_str(), 0700), 0);
    FILE* both[2] = {Output_File_Open(Path("LIST.VAV").c_str(), "Druckliste"),
                     Output_File_Open(Path("PLAN.SPF").c_str(), "Plandatei")};
    ASSERT_NE(both[0], nullptr);
    ASSERT_NE(both[1], nullptr);
    fputs("new list\n", both[0]);
    fputs("new plan\n", both[1]);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Output_Files_Commit(both, 2), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read("LIST.VAV"), "old list");
    EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("Plandatei: " + Path("PLAN.SPF")), std::string::npos) << said;
    EXPECT_EQ(Names(), (std::vector<std::string>{"LIST.VAV", "PLAN.SPF"}));
}

// A device node, a FIFO or a socket at the target's name is never replaced
// by a regular file (renamed over /dev/full as root, the device became a
// file): refused with one line, at the open or, when it appeared since, at
// the commit, the node left as it was and no temporary file behind.
TEST_F(OutputFileTest, SpecialFileAtTheTargetIsRefusedAndStaysWhatItWas)
{
    struct Case {
        const char* name;
        bool        before_open;   // else made between the open and the commit
        bool        together;      // committed with Output_Files_Commit
    } cases[] = {{"FIFO_OPEN", true, false}, {"FIFO_COMMIT", false, false}, {"FIFO_BOTH", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = Path(c.name);
        if (c.before_open) {
            ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
        }
        testing::internal::CaptureStderr();
        FILE* out = Output_File_Open(target.c_str(), "Druckliste");
        if (!c.before_open) {
            ASSERT_NE(out, nullptr);
            fputs("new list\n", out);
            ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
            EXPECT_EQ(c.together ? Output_Files_Commit(&out, 1) : Output_File_Commit(out), 1);
        } else {
            EXPECT_EQ(out, nullptr);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
        EXPECT_NE(said.find("Druckliste: " + target + " ist ein Ger"), std::string::npos) << said;
        struct stat info;
        ASSERT_EQ(lstat(target.c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        unlink(target.c_str());
    }
    EXPECT_EQ(Names(), std::vector<std::string>());
    // A character device as root, where the sandbox lets one be made (1,7:
    // the kernel's full device, whose writes fail with ENOSPC).
    if (mknod(Path("full").c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) return;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Output_File_Open(Path("full").c_str(), "Druckliste"), nullptr);
    testing::internal::GetCapturedStderr();
    struct stat info;
    ASSERT_EQ(lstat(Path("full").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST_F(OutputFileTest, TargetInAFolderWithoutWritePermissionIsRefusedWithALine)
{
    ASSERT_EQ(mkdir(Path("locked").c_str(), 0500), 0);
    if (access(Path("locked").c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who may write anywhere";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Output_File_Open(Path("locked/LIST.VAV").c_str(), "Druckliste"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("locked/LIST.VAV"), std::string::npos) << said;
    chmod(Path("locked").c_str(), 0700);
}

// A guard that refuses a target: the open fails with one line naming the
// file and the guard's reason (errno EPERM), no temporary file is made and
// the target stays; Output_File_Allowed answers alike; other targets open.
TEST_F(OutputFileTest, GuardRefusesItsTargetsWithTheirReason)
{
    ASSERT_TRUE(kxtest::Write_File(Path("P_03.res"), "old results"));
    static std::string s_refused;
    s_refused = Path("P_03.res");
    Output_File_Set_Guard([](const char* path, char* why, int size) {
        if (s_refused != path) return 1;
        snprintf(why, (size_t)size, "keine Sicherungskopie");
        return 0;
    });
    testing::internal::CaptureStderr();
    errno = 0;
    EXPECT_EQ(Output_File_Open(Path("P_03.res").c_str(), "FE-Ergebnisdatei"), nullptr);
    EXPECT_EQ(errno, EPERM);
    EXPECT_EQ(Output_File_Allowed(Path("P_03.res").c_str(), "FE-Ergebnisdatei"), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    const std::vector<std::string> lines = kxtest::Lines(said);
    ASSERT_EQ(lines.size(), 2u) << said;
    EXPECT_NE(lines[0].find(Path("P_03.res") + " nicht geschrieben, die vorige Datei bleibt: keine Sicherungskopie"),
              std::string::npos)
        << said;
    EXPECT_EQ(Read("P_03.res"), "old results");
    EXPECT_EQ(Names(), std::vector<std::string>{"P_03.res"});
    FILE* other = Output_File_Open(Path("P_03.VAV").c_str(), "Druckliste");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Output_File_Commit(other), 0);
    Output_File_Set_Guard(nullptr);
    EXPECT_EQ(Output_File_Allowed(Path("P_03.res").c_str(), "FE-Ergebnisdatei"), 1);
}

// A stream the module did not open is closed with the same error check.
TEST_F(OutputFileTest, OtherStreamsAreClosed)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Output_File_Target(f), nullptr);
    EXPECT_EQ(Output_File_Commit(f), 0);
    EXPECT_EQ(Output_File_Commit(nullptr), 1);
}


// The outputs the user keeps (print list, plan file) are synced to the disk
// before they take their place, alone or together; a transient output (a
// node stress file, read back and removed by the same run) is not, and takes
// its place whole all the same. Its failed write says so in the one line of
// every output and keeps the old file.
TEST_F(OutputFileTest, KeptOutputsAreSyncedTransientOnesAreNot)
{
    struct Case {
        const char* what;
        bool transient, together;
        int syncs;
    } cases[] = {
        {"kept, alone", false, false, 1},
        {"kept, together", false, true, 1},
        {"transient, alone", true, false, 0},
        {"transient, together", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(kxtest::Write_File(Path("OUT"), "old"));
        FILE* out = c.transient ? Output_File_Open_Transient(Path("OUT").c_str(), "Knotenspannungen")
                                : Output_File_Open(Path("OUT").c_str(), "Druckliste");
        ASSERT_NE(out, nullptr);
        fputs("new", out);
        EXPECT_EQ(Read("OUT"), "old");
        s_syncs = 0;
        EXPECT_EQ(c.together ? Output_Files_Commit(&out, 1) : Output_File_Commit(out), 0);
        EXPECT_EQ(s_syncs, c.syncs);
        EXPECT_EQ(Read("OUT"), "new");
        EXPECT_EQ(Names(), std::vector<std::string>{"OUT"});
    }
    const std::string old_file(3000, 'o'), target = Path("OUT"), messages = Path("err.txt");
    ASSERT_TRUE(kxtest::Write_File(target, old_file));
    const int code = kxtest::Run_With_File_Size_Limit(4096, [&] {
        if (!freopen(messages.c_str(), "w", stderr)) return 3;
        FILE* out = Output_File_Open_Transient(target.c_str(), "Knotenspannungen");
        if (!out) return 4;
        for (int i = 0; i < 1000; i++) fputs(" 1 0.000000 0.000000 0.000000\n", out);
        return Output_File_Commit(out) == 1 ? 0 : 5;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Read("OUT"), old_file);
    const std::vector<std::string> lines = kxtest::Lines(Read("err.txt"));
    ASSERT_EQ(lines.size(), 1u) << Read("err.txt");
    EXPECT_NE(lines[0].find(": Knotenspannungen: " + target + " nicht geschrieben"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(": Datei zu gro"), std::string::npos) << lines[0];
    EXPECT_EQ(Names(), (std::vector<std::string>{"OUT", "err.txt"}));
}

}  // namespace
