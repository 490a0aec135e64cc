// Position backup: the paths beside the position's files, writing and
// comparing the caller's state, the calculation backup, copies through a
// temporary file, and the recovery after a simulated crash, with a recovery
// that fails losing nothing.
#include "backup_fixture.h"
#include "platform/qub_outputs.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lib/comppath.h"
#include "platform/qeltwin.h"

using kxbak::BackupTest;
using kxbak::s_caller;

namespace {

int Entries(const std::string& directory)
{
    int count = 0;
    DIR* d = opendir(directory.c_str());
    if (!d) return -1;
    while (dirent* e = readdir(d)) {
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") count++;
    }
    closedir(d);
    return count;
}

}  // namespace

// ---------------------------------------------------------------------------
// Paths and writing
// ---------------------------------------------------------------------------

TEST_F(BackupTest, BackupFilesLieBesideThePositionJoinedWithASlash)
{
    s_caller.state = "Zustand 1";
    for (std::string directory : {dir, dir + "/"}) {
        ASSERT_EQ(Init_Position_Backup(kxbak::Read_Caller_State, kxbak::Write_Caller_State,
                                       directory.c_str(), "POS", Path("POS.dat").c_str(), nullptr),
                  0);
        EXPECT_EQ(Write_Backup(), 0);
        EXPECT_EQ(Write_Calculation_Backup(), 0);
        EXPECT_EQ(Read("POS.bak"), "Zustand 1");
        EXPECT_EQ(Read("POS.clcbak"), "Zustand 1");
        EXPECT_EQ(Backup_Exists(), 1);
        Remove_All_Backups();
        EXPECT_FALSE(Exists("POS.bak"));
        EXPECT_FALSE(Exists("POS.clcbak"));
    }
}

TEST_F(BackupTest, WritingReportsTheWritersResult)
{
    s_caller.state = "halb";
    s_caller.writer_fails = true;
    EXPECT_EQ(Write_Backup(), 1);
    Init_Position_Backup(nullptr, nullptr, dir.c_str(), "POS", nullptr, nullptr);
    EXPECT_EQ(Write_State_To(Path("x").c_str()), 1);
    EXPECT_FALSE(Exists("x"));
    testing::internal::CaptureStderr();
    Init_Position_Backup(nullptr, kxbak::Write_Caller_State, Path("fehlt").c_str(), "POS", nullptr,
                         nullptr);
    EXPECT_EQ(Write_Backup(), 1);
    // the line of the whole-or-nothing outputs (lib/outfile.h) names the file and the reason
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Positionssicherung: " + Path("fehlt") + "/POS.bak nicht anlegbar"),
              std::string::npos);
}

// A backup write that fails - the writer stops half-way (a full disk), a
// folder stands at the backup's name, the folder is gone - leaves the last
// good backup byte for byte (written in place, the half state would have
// replaced it) and is told in a box, once until a write succeeds again.
TEST_F(BackupTest, AFailedWriteKeepsTheLastGoodBackupAndIsToldOnce)
{
    static const char BOX[] = "Die Sicherung der Bearbeitung kann nicht geschrieben werden:";
    auto boxes = [](const std::string& err) {
        int n = 0;
        for (size_t at = err.find(BOX); at != std::string::npos; at = err.find(BOX, at + 1)) n++;
        return n;
    };
    s_caller.state = "gut";
    ASSERT_EQ(Write_Backup(), 0);
    s_caller.state = "halb";
    s_caller.writer_fails = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(Write_Backup(), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read("POS.bak"), "gut");
    EXPECT_EQ(boxes(err), 1) << err;
    EXPECT_NE(err.find(Path("POS.bak")), std::string::npos) << err;
    EXPECT_EQ(Entries(dir), 1) << "no temporary file stays beside POS.bak";

    // a write that succeeds ends the failure: the next one is told again
    s_caller.writer_fails = false;
    ASSERT_EQ(Write_Backup(), 0);
    EXPECT_EQ(Read("POS.bak"), "halb");
    ASSERT_EQ(mkdir(Path("POS.clcbak").c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write_Calculation_Backup(), 1);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(boxes(err), 1) << err;
    EXPECT_NE(err.find("POS.clcbak nicht geschrieben, die vorige Datei bleibt"), std::string::npos) << err;

    Init_Position_Backup(kxbak::Read_Caller_State, kxbak::Write_Caller_State, Path("fehlt").c_str(), "POS",
                         nullptr, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Write_Backup(), 1);
    EXPECT_EQ(boxes(testing::internal::GetCapturedStderr()), 1);
}

// A path one character too long for the system: the old form cut it to the
// buffer, which here is the path of another file, and removing the backup
// removed that file.
TEST_F(BackupTest, AnOverLongPathIsRefusedNeverCut)
{
    Write("victim", "fremde Datei");
    std::string padded = dir + std::string(COMP_PATH_SIZE - 1 - dir.size() - 6, '/');
    ASSERT_EQ((padded + "victim").size(), (size_t)COMP_PATH_SIZE - 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Init_Position_Backup(kxbak::Read_Caller_State, kxbak::Write_Caller_State,
                                   padded.c_str(), "victim", nullptr, nullptr),
              1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Pfad zu lang"), std::string::npos);
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(Write_Backup(), 1);
    Remove_All_Backups();
    EXPECT_EQ(Read("victim"), "fremde Datei");
    EXPECT_EQ(Entries(dir), 1);

    std::string long_name(COMP_PATH_SIZE, 'n');
    EXPECT_EQ(Init_Position_Backup_In_Dir(kxbak::Read_Caller_State, kxbak::Write_Caller_State,
                                          dir.c_str(), "POS", long_name.c_str(), nullptr),
              1);
    EXPECT_EQ(State_Differs_From_Data_File(), 1);
}

// ---------------------------------------------------------------------------
// Change detection
// ---------------------------------------------------------------------------

TEST_F(BackupTest, FilesCompareByteForByte)
{
    struct Case {
        std::string a, b;
        int         differ;
    };
    const Case cases[] = {
        {"gleich", "gleich", 0}, {"", "", 0},           {"Anfang", "Anfang und mehr", 1},
        {"abc", "abd", 1},       {std::string(10000, 'x'), std::string(10000, 'x'), 0},
        {std::string(10000, 'x'), std::string(9999, 'x') + "y", 1},
    };
    for (const Case& c : cases) {
        Write("a", c.a);
        Write("b", c.b);
        EXPECT_EQ(Files_Differ(Path("a").c_str(), Path("b").c_str()), c.differ) << c.a.size();
        EXPECT_EQ(Files_Differ(Path("b").c_str(), Path("a").c_str()), c.differ) << c.a.size();
    }
    EXPECT_EQ(Files_Differ(Path("a").c_str(), Path("fehlt").c_str()), 1);
    EXPECT_EQ(Files_Differ(nullptr, Path("a").c_str()), 1);
}

TEST_F(BackupTest, TheStateIsComparedWithTheBackupAndTheDataFile)
{
    s_caller.state = "Position 1";
    ASSERT_EQ(Write_Backup(), 0);
    EXPECT_EQ(State_Differs_From_Backup(), 0);
    EXPECT_EQ(Read("POS.cmp"), "Position 1");
    EXPECT_EQ(State_Differs_From_Data_File(), 1);   // no data file yet
    Write("POS.dat", "Position 1");
    EXPECT_EQ(State_Differs_From_Data_File(), 0);
    s_caller.state = "Position 2";
    EXPECT_EQ(State_Differs_From_Backup(), 1);
    EXPECT_EQ(State_Differs_From(Path("POS.dat").c_str()), 1);
}

TEST_F(BackupTest, AComparisonWhoseWriterFailsCannotTell)
{
    s_caller.state = "Position 1";
    ASSERT_EQ(Write_Backup(), 0);
    s_caller.writer_fails = true;   // writes everything, then reports a failure
    EXPECT_EQ(State_Differs_From_Backup(), 1);
}

TEST_F(BackupTest, TheCalculationIsOutdatedWithoutItsResultOrAfterAChange)
{
    s_caller.state = "gerechnet";
    ASSERT_EQ(Write_Calculation_Backup(), 0);
    EXPECT_EQ(Calculation_Outdated(), 1);   // POS.res missing
    Write("POS.res", "Ergebnis");
    EXPECT_EQ(Calculation_Outdated(), 0);
    s_caller.state = "geändert";
    EXPECT_EQ(Calculation_Outdated(), 1);
    // Without a result file only the state counts.
    Init_Position_Backup(kxbak::Read_Caller_State, kxbak::Write_Caller_State, dir.c_str(), "POS",
                         nullptr, nullptr);
    ASSERT_EQ(Write_Calculation_Backup(), 0);
    EXPECT_EQ(Calculation_Outdated(), 0);
}

// ---------------------------------------------------------------------------
// Reading and removal
// ---------------------------------------------------------------------------

namespace {

std::string s_seen_path;

int Take_With_Path(FILE* stream, const char* path)
{
    s_seen_path = path;
    fclose(stream);
    return 7;
}

int Take_And_Close(FILE* stream)
{
    int result = kxbak::Read_Caller_State(stream);
    fclose(stream);
    return result;
}

}  // namespace

TEST_F(BackupTest, ReadersGetTheOpenedFile)
{
    Write("POS.bak", "gesichert");
    Write("POS.clcbak", "gerechnet");
    EXPECT_EQ(Read_File_With(Take_With_Path, Path("POS.bak").c_str()), 7);
    EXPECT_EQ(s_seen_path, Path("POS.bak"));
    EXPECT_EQ(Read_File_With(Take_With_Path, Path("fehlt").c_str()), 1);
    EXPECT_EQ(Read_Backup_With(Take_And_Close), 0);
    EXPECT_EQ(s_caller.loaded, "gesichert");
    EXPECT_EQ(Read_Calculation_Backup_With(Take_And_Close), 0);
    EXPECT_EQ(s_caller.loaded, "gerechnet");
    FILE* backup = Open_Backup_For_Reading();
    ASSERT_NE(backup, nullptr);
    fclose(backup);
}

TEST_F(BackupTest, RemovalTakesOnlyItsOwnFiles)
{
    for (const char* name : {"POS.bak", "POS.clcbak", "POS.cmp", "POS.dat", "POS.res"}) {
        Write(name, name);
    }
    EXPECT_EQ(Remove_Backup(), 0);
    EXPECT_FALSE(Exists("POS.bak"));
    EXPECT_TRUE(Exists("POS.clcbak"));
    EXPECT_EQ(Remove_Calculation_Backup(), 0);
    EXPECT_FALSE(Exists("POS.clcbak"));
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_FALSE(Exists("POS.cmp"));
    EXPECT_TRUE(Exists("POS.dat"));
    EXPECT_TRUE(Exists("POS.res"));
}

// ---------------------------------------------------------------------------
// Recovery after a crash
// ---------------------------------------------------------------------------

// The run that crashed saved "Stand 1" into the position file, then the
// user went on to "Stand 2", which only the backup holds; the new run starts
// from the position file.
class CrashTest : public BackupTest {
protected:
    void SetUp() override
    {
        BackupTest::SetUp();
        Write("POS.dat", "Stand 1");
        Write("POS.bak", "Stand 2");
        Write("POS.clcbak", "Stand 2");
        s_caller.state = "Stand 1";
        // The message box reaches the terminal in its character set: UTF-8 here.
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    void TearDown() override
    {
        unsetenv("LC_ALL");
        BackupTest::TearDown();
    }
    std::string Recover(int* result)
    {
        testing::internal::CaptureStderr();
        *result = Recover_After_Crash();
        return testing::internal::GetCapturedStderr();
    }
};

static const char QUESTION[] = u8"Es existiert noch eine temporäre Sicherung";

// An answer takes the backup from its place but sets it aside (POS.bak.alt),
// replacing the one an earlier answer set aside.
TEST_F(CrashTest, TheUserIsAskedAndTheBackupLoaded)
{
    Write("POS.bak.alt", "von einer früheren Antwort");
    Answer("yes");
    int result = -1;
    std::string said = Recover(&result);
    EXPECT_EQ(result, RECOVERY_DONE);
    EXPECT_NE(said.find(QUESTION), std::string::npos);
    EXPECT_NE(said.find(u8"älteren regulären Sicherung geladen werden?"), std::string::npos);
    EXPECT_EQ(s_caller.loaded, "Stand 2");
    EXPECT_FALSE(Exists("POS.bak"));
    EXPECT_EQ(Read("POS.bak.alt"), "Stand 2");
    EXPECT_FALSE(Exists("POS.clcbak"));
    EXPECT_FALSE(Exists("POS.cmp"));
    EXPECT_EQ(Read("POS.dat"), "Stand 1");
}

TEST_F(CrashTest, AnsweringNoLoadsNothingAndSetsTheBackupAside)
{
    Answer("no");
    int result = -1;
    Recover(&result);
    EXPECT_EQ(result, RECOVERY_DONE);
    EXPECT_EQ(s_caller.reads, 0);
    EXPECT_FALSE(Exists("POS.bak"));
    EXPECT_EQ(Read("POS.bak.alt"), "Stand 2");
    EXPECT_FALSE(Exists("POS.clcbak"));
    EXPECT_FALSE(Exists("POS.cmp"));
}

// A question closed without an answer (on the console: no answer set; in
// the window: Esc or a script at its end) must not cost the crashed run's
// edit: one slip of a key would drop it. Every backup file stays in place.
TEST_F(CrashTest, AQuestionLeftUnansweredKeepsTheBackup)
{
    int result = -1;
    std::string said = Recover(&result);
    EXPECT_EQ(result, RECOVERY_UNANSWERED);
    EXPECT_NE(said.find(QUESTION), std::string::npos);
    EXPECT_NE(said.find("-> keine Antwort"), std::string::npos) << said;
    EXPECT_EQ(s_caller.reads, 0);
    EXPECT_EQ(Read("POS.bak"), "Stand 2");
    EXPECT_EQ(Read("POS.clcbak"), "Stand 2");
    EXPECT_FALSE(Exists("POS.bak.alt"));
    // the comparison file is this run's scratch: it does not stay behind
    EXPECT_FALSE(Exists("POS.cmp"));
}

TEST_F(CrashTest, ABackupEqualToTheStateIsDroppedWithoutAQuestion)
{
    Answer("yes");
    s_caller.state = "Stand 2";
    int result = -1;
    std::string said = Recover(&result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(said.find(QUESTION), std::string::npos);
    EXPECT_EQ(s_caller.reads, 0);
    EXPECT_FALSE(Exists("POS.bak"));
    EXPECT_FALSE(Exists("POS.clcbak"));
}

TEST_F(CrashTest, WithoutABackupNothingHappens)
{
    ASSERT_EQ(remove(Path("POS.bak").c_str()), 0);
    int result = -1;
    EXPECT_EQ(Recover(&result), "");
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Exists("POS.clcbak"));
}

TEST_F(CrashTest, AFailedRecoveryLosesNothing)
{
    Answer("yes");
    s_caller.reader_fails = true;
    int result = -1;
    std::string said = Recover(&result);
    EXPECT_EQ(result, 1);
    EXPECT_NE(said.find(u8"FEHLER: Datensatz der temporären Sicherung nicht lesbar!"),
              std::string::npos);
    EXPECT_EQ(Read("POS.bak"), "Stand 2");
    EXPECT_EQ(Read("POS.clcbak"), "Stand 2");
    // the comparison file held this run's state ("Stand 1"), no file of the
    // crashed run: it goes, as its scratch does at every end
    EXPECT_FALSE(Exists("POS.cmp"));
    EXPECT_EQ(Read("POS.dat"), "Stand 1");

    // Without a reader the backup cannot be read either.
    Init_Position_Backup_In_Dir(nullptr, kxbak::Write_Caller_State, dir.c_str(), "POS", "POS.dat",
                                nullptr);
    Recover(&result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Read("POS.bak"), "Stand 2");
}

// The recovery question names the newer state and its default keeps that
// one. After a crash the backup is the newer (the default loads it); after a
// session that left the question unanswered and then saved, the position file
// is the newer, and the default ("Enter") loads nothing. An explicit answer
// still decides. The times differ by a second, set on the files.
TEST_F(CrashTest, TheQuestionNamesTheNewerStateAndItsDefaultKeepsIt)
{
    const struct { const char* what; bool file_newer; const char* key; bool loaded; const char* said; } cases[] = {
        {"backup newer, default", false, "Enter", true, u8"älteren regulären Sicherung geladen werden?"},
        {"file newer, default", true, "Enter", false, u8"der neueren regulären Sicherung geladen werden?"},
        {"file newer, yes", true, "j", true, u8"ist neuer als die temporäre Sicherung"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("POS.dat", "Stand 1");
        Write("POS.bak", "Stand 2");
        s_caller = kxbak::Caller_State();
        s_caller.state = "Stand 1";
        const struct timespec older[2] = {{1000000000, 0}, {1000000000, 0}};
        const struct timespec newer[2] = {{1000000001, 0}, {1000000001, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Path("POS.dat").c_str(), c.file_newer ? newer : older, 0), 0);
        ASSERT_EQ(utimensat(AT_FDCWD, Path("POS.bak").c_str(), c.file_newer ? older : newer, 0), 0);
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "640x480", 1);
        Write("events.txt", std::string("key ") + c.key + "\n");
        setenv("QUB_EVENT_SCRIPT", Path("events.txt").c_str(), 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        int result = -1;
        const std::string said = Recover(&result);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        unsetenv("QUB_EVENT_SCRIPT");
        unsetenv("QUB_BACKEND");
        unsetenv("QUB_SCREEN");
        EXPECT_EQ(result, RECOVERY_DONE);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(s_caller.loaded, c.loaded ? "Stand 2" : "") << said;
        EXPECT_EQ(Read("POS.dat"), "Stand 1");
        EXPECT_EQ(Read("POS.bak.alt"), "Stand 2");   // set aside after either answer
    }
}

// A backup that cannot be set aside says why, in German as every reason
// (rename(2) onto a folder at the name: EISDIR).
TEST_F(CrashTest, ABackupNotSetAsideSaysWhyInGerman)
{
    ASSERT_EQ(mkdir(Path("POS.bak.alt").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("POS.bak.alt/x").c_str(), 0755), 0);
    Answer("no");
    int result = -1;
    const std::string said = Recover(&result);
    EXPECT_NE(said.find("nicht beiseitegelegt (ist ein Verzeichnis)"), std::string::npos) << said;
    EXPECT_EQ(Read("POS.bak"), "Stand 2");
}

// ---------------------------------------------------------------------------
// The claim of a session
// ---------------------------------------------------------------------------

namespace {

// A first session in a child process: it claims the backup, says on a pipe
// whether it could, and stays until the pipe to it closes, or ends at once
// without releasing anything (a crash: the kernel drops the lock).
struct Holder {
    pid_t pid = -1;
    int   keep = -1;
    bool  claimed = false;
};

Holder Start_Holder(const std::string& directory, bool stays)
{
    Holder h;
    int ready[2], hold[2];
    if (pipe(ready) != 0 || pipe(hold) != 0) return h;
    h.pid = fork();
    if (h.pid == 0) {
        close(ready[0]);
        close(hold[1]);
        Init_Position_Backup_In_Dir(nullptr, nullptr, directory.c_str(), "POS", nullptr, nullptr);
        char claimed = Claim_Position_Backup(nullptr) == BACKUP_CLAIMED ? 'j' : 'n';
        if (write(ready[1], &claimed, 1) != 1) _exit(2);
        char c;
        if (stays) (void)!read(hold[0], &c, 1);
        _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    char claimed = 0;
    h.claimed = read(ready[0], &claimed, 1) == 1 && claimed == 'j';
    close(ready[0]);
    h.keep = hold[1];
    return h;
}

void Stop_Holder(const Holder& h)
{
    if (h.keep >= 0) close(h.keep);
    int status = 0;
    if (h.pid > 0) waitpid(h.pid, &status, 0);
}

}  // namespace

// A second session on the position finds the first one running: it is told
// the holder's pid and what it is (the lock file's second line: a window's
// session here, no batch run) and neither offers nor removes the first one's
// backup.
// When the holder's process has ended, however it ended, the claim is free
// and the backup is a crashed run's.
TEST_F(CrashTest, ALiveSessionsBackupIsNeitherOfferedNorRemoved)
{
    const Holder first = Start_Holder(dir, true);
    ASSERT_TRUE(first.claimed);
    long holder = 0;
    EXPECT_EQ(Claim_Position_Backup(&holder), BACKUP_HELD_ELSEWHERE);
    EXPECT_EQ(holder, (long)first.pid);
    EXPECT_EQ(Position_Backup_Holder(), HOLDER_WINDOW);
    EXPECT_STREQ(Position_Holder_Text(), "in einem Fenster");
    EXPECT_EQ(Read("POS.bak"), "Stand 2");
    EXPECT_EQ(Read("POS.bak.lock"), std::to_string(first.pid) + "\nFenster\n");
    Stop_Holder(first);

    const Holder crashed = Start_Holder(dir, false);
    Stop_Holder(crashed);
    ASSERT_TRUE(crashed.claimed);
    EXPECT_EQ(Claim_Position_Backup(&holder), BACKUP_CLAIMED);
    EXPECT_EQ(Claim_Position_Backup(&holder), BACKUP_CLAIMED);   // a second call changes nothing
    EXPECT_EQ(Read("POS.bak.lock"), std::to_string(getpid()) + "\nFenster\n");
    Answer("no");
    int result = -1;
    Recover(&result);
    EXPECT_EQ(result, RECOVERY_DONE);
    EXPECT_EQ(Read("POS.bak.alt"), "Stand 2");

    // while this process holds it, a second session is refused
    const Holder second = Start_Holder(dir, false);
    Stop_Holder(second);
    EXPECT_FALSE(second.claimed);
    EXPECT_EQ(Read("POS.bak.lock"), std::to_string(getpid()) + "\nFenster\n");
    Remove_All_Backups();
    EXPECT_FALSE(Exists("POS.bak.lock"));
}

// A program that removes the lock file of an ended session holds one byte of
// it for that moment (qub_outputs): a session that starts then waits for
// that byte and claims a lock file of its own, instead of taking the remover
// for a session on the position and refusing to open it. The remover's
// moment is held here until the claim waits on it (its request stands in
// /proc/locks as a blocked one, "->"), then the file goes and the byte is
// released.
TEST_F(CrashTest, AClaimWaitsForTheRemoverOfALeftLockAndMakesItsOwn)
{
    ASSERT_TRUE(kxtest::Write_File(Path("POS.bak.lock"), "4711\nStapellauf\n"));
    const int remover = open(Path("POS.bak.lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(remover, 0);
    struct flock byte {};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    byte.l_start = QUB_RUN_LOCK_REMOVER_BYTE;
    byte.l_len = 1;
    ASSERT_EQ(fcntl(remover, F_OFD_SETLK, &byte), 0);
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    fflush(nullptr);
    const pid_t session = fork();
    if (session == 0) {
        close(answer[0]);
        close(remover);   // the remover's description is this process's, not the session's
        long holder = 0;
        const char claimed = Claim_Position_Backup(&holder) == BACKUP_CLAIMED ? 'j' : 'n';
        (void)!write(answer[1], &claimed, 1);
        _exit(0);
    }
    close(answer[1]);
    // The claim's request blocked on the byte: a line "N: -> OFDLCK ADVISORY
    // WRITE -1 MAJ:MIN:INODE 0 EOF" of /proc/locks, of this lock file's inode.
    struct stat info;
    ASSERT_EQ(fstat(remover, &info), 0);
    const std::string inode = ":" + std::to_string((unsigned long)info.st_ino) + " ";
    for (bool waiting = false; !waiting;) {
        for (const std::string& line : kxtest::Lines(kxtest::Read_All("/proc/locks")))
            waiting = waiting || (line.find("-> OFDLCK") != std::string::npos && line.find(inode) != std::string::npos);
        int status;
        ASSERT_EQ(waitpid(session, &status, WNOHANG), 0) << "the claim ended without waiting for the remover";
        if (!waiting) sched_yield();
    }
    ASSERT_EQ(unlink(Path("POS.bak.lock").c_str()), 0);
    close(remover);
    char claimed = 0;
    EXPECT_EQ(read(answer[0], &claimed, 1), 1);
    close(answer[0]);
    EXPECT_EQ(claimed, 'j') << "the session took the remover for a session on the position";
    int status = 0;
    ASSERT_EQ(waitpid(session, &status, 0), session);
    EXPECT_EQ(Read("POS.bak.lock"), std::to_string(session) + "\nFenster\n") << "the session's own lock file";
}

// A session that the layer ends with exit code 3 (the event script ran out)
// leaves neither its lock file nor its comparison file; its backup stays for
// the next start.
TEST_F(CrashTest, ASessionEndedByExitLeavesNoLockNorComparisonFile)
{
    EXPECT_EXIT(
        {
            if (Claim_Position_Backup(nullptr) != BACKUP_CLAIMED) _exit(1);
            State_Differs_From_Backup();   // writes POS.cmp
            if (!Exists("POS.cmp") || !Exists("POS.bak.lock")) _exit(2);
            exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_FALSE(Exists("POS.bak.lock"));
    EXPECT_FALSE(Exists("POS.cmp"));
    EXPECT_EQ(Read("POS.bak"), "Stand 2");
}

// The lock that cannot be made in a folder without write permission says
// why with the reason of making it (EACCES), in German, not the reason of
// the read-only fall-back (ENOENT: there is no lock file to read). Checked as
// a user the folder does not belong to, since root passes every permission.
TEST_F(CrashTest, ALockThatCannotBeMadeSaysWhyInGerman)
{
    const std::string folder = Path("nur-lesbar");
    ASSERT_EQ(mkdir(folder.c_str(), 0555), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    const int said = open(Path("said.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(said, 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(said, 2);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
        Init_Position_Backup_In_Dir(nullptr, nullptr, folder.c_str(), "POS", nullptr, nullptr);
        _exit(Claim_Position_Backup(nullptr) == BACKUP_UNCLAIMED ? 0 : 1);
    }
    close(said);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    const std::string line = Read("said.txt");
    EXPECT_NE(line.find("nicht anlegbar (keine Berechtigung)"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;   // one line
}

// A discard in a folder made read-only during the session cannot remove its
// backup: before, the backup stayed whole, without a word, and the next
// start offered the discarded state as an irregular end. Now the failure is
// said in one line and the backup is cut to nothing, which is never offered
// (a state written is never empty). Run as a user the folder belongs to,
// since root passes every permission.
TEST_F(CrashTest, DiscardThatCannotRemoveItsBackupIsNeverOfferedAsACrash)
{
    const std::string folder = Path("sitzung");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
    }
    const int said = open(Path("said.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(said, 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(said, 2);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
        s_caller.state = "verworfener Stand";
        Init_Position_Backup_In_Dir(kxbak::Read_Caller_State, kxbak::Write_Caller_State, folder.c_str(), "POS",
                                    nullptr, nullptr);
        if (Claim_Position_Backup(nullptr) != BACKUP_CLAIMED || Write_Backup() != 0) _exit(5);
        if (chmod(folder.c_str(), 0555) != 0) _exit(6);
        Remove_All_Backups();   // the session ends without saving
        _exit(Backup_Exists() ? 1 : 0);
    }
    close(said);
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the discarded state would be offered as a crash";
    const std::string line = Read("said.txt");
    EXPECT_NE(line.find("sitzung/POS.bak\" nicht entfernt (keine Berechtigung); geleert"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;   // one line
    EXPECT_EQ(Read("sitzung/POS.bak"), "");
    // the next session on the folder finds no crashed run's backup
    Init_Position_Backup_In_Dir(kxbak::Read_Caller_State, kxbak::Write_Caller_State, folder.c_str(), "POS",
                                nullptr, nullptr);
    EXPECT_EQ(Backup_Exists(), 0);
    int result = -1;
    const std::string err = Recover(&result);
    EXPECT_EQ(result, RECOVERY_DONE);
    EXPECT_EQ(err.find(QUESTION), std::string::npos) << err;
}

// ---------------------------------------------------------------------------
// Copies
// ---------------------------------------------------------------------------

TEST_F(BackupTest, CopiesAreWholeOrNotAtAll)
{
    std::string text = "Inhalt\n" + std::string(70000, 'z');
    Write("quelle", text);
    EXPECT_EQ(Copy_File(Path("ziel").c_str(), Path("quelle").c_str()), 0);
    EXPECT_EQ(Read("ziel"), text);

    Write("ziel", "alt");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Copy_File(Path("ziel").c_str(), Path("fehlt").c_str()), 1);
    EXPECT_EQ(Copy_File(Path("kein/ziel").c_str(), Path("quelle").c_str()), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("nicht nach"), std::string::npos);
    EXPECT_EQ(Read("ziel"), "alt");
    EXPECT_EQ(Entries(dir), 2);   // no temporary file left behind
}

TEST_F(BackupTest, ComponentFilesAreCopiedByTheirSuffixes)
{
    Set_Component_Path(Path("POS").c_str());
    Write("POS.XPR", "Querschnitt");
    EXPECT_EQ(Copy_Component_File(".XPR_sic", ".XPR"), 0);
    EXPECT_EQ(Read("POS.XPR_sic"), "Querschnitt");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Copy_Component_File(".XPR_sic", ".fehlt"), 1);
    std::string long_suffix(COMP_PATH_SIZE, 's');
    EXPECT_EQ(Copy_Component_File(long_suffix.c_str(), ".XPR"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zu lang"), std::string::npos);
    EXPECT_EQ(Read("POS.XPR_sic"), "Querschnitt");
    Set_Component_Path("");
}
