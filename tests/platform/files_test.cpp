// File copy and file replacement that never leave a half target, removal, and
// the directory search with case-blind wildcards.
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"

class FileServices : public kxtest::TempDirTest {
protected:
    void Write(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(kxtest::Write_File(Path(name), text)) << name;
    }

    std::string Read(const std::string& name) { return kxtest::Read_All(Path(name), "<missing>"); }

    std::set<std::string> Entries()
    {
        std::set<std::string> names;
        DIR* d = opendir(dir.c_str());
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.' || (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")))
                names.insert(e->d_name);
        closedir(d);
        return names;
    }
};

TEST_F(FileServices, CopyTakesTheWholeFileBytesAndAll)
{
    std::string content;
    for (int i = 0; i < 200000; i++) content.push_back((char)(i * 7));
    Write("source.bin", content);
    EXPECT_EQ(QUBCopyFile(Path("source.bin").c_str(), Path("target.bin").c_str(), 0), 1);
    EXPECT_EQ(Read("target.bin"), content);
    EXPECT_EQ(Entries(), (std::set<std::string>{"source.bin", "target.bin"}));
}

TEST_F(FileServices, CopyFlagKeepsAnExistingTarget)
{
    Write("source", "new");
    Write("target", "old");
    EXPECT_EQ(QUBCopyFile(Path("source").c_str(), Path("target").c_str(), 1), 0);
    EXPECT_EQ(Read("target"), "old");
    EXPECT_EQ(QUBCopyFile(Path("source").c_str(), Path("target").c_str(), 0), 1);
    EXPECT_EQ(Read("target"), "new");
    EXPECT_EQ(QUBCopyFile(Path("source").c_str(), Path("fresh").c_str(), 1), 1);
    EXPECT_EQ(Read("fresh"), "new");
}

TEST_F(FileServices, FailedCopyLeavesTargetAndDirectoryAsTheyWere)
{
    Write("target", "old");
    mkdir(Path("subdir").c_str(), 0700);
    std::set<std::string> before = Entries();
    // Each failure leaves its reason in errno for the caller's line (a folder
    // as the source left errno 0 before: "Systemfehler 0").
    const struct {
        const char *source, *target;
        int error;
    } cases[] = {
        {"missing", "target", ENOENT},
        {"subdir", "target", EISDIR},
        {"target", "subdir", EISDIR},
        {"target", "nodir/target", ENOENT},
    };
    for (const auto& c : cases) {
        errno = 0;
        EXPECT_EQ(QUBCopyFile(Path(c.source).c_str(), Path(c.target).c_str(), 0), 0) << c.source;
        EXPECT_EQ(errno, c.error) << c.source << " -> " << c.target;
    }
    errno = 0;
    EXPECT_EQ(QUBCopyFile(nullptr, Path("target").c_str(), 0), 0);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(QUBCopyFile(Path("target").c_str(), Path("target").c_str(), 1), 0);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read("target"), "old");
    EXPECT_EQ(Entries(), before);
}

// A file the programs read or copy must be a regular file: a FIFO without a
// writer held a plain open() (and with it the backup copy of the position's
// files, the annex and net readers) for ever. Every open and the copy refuse
// a FIFO, a socket and a device at once with QUB_ENOTFILE, a folder with
// EISDIR; the special file stays what it was and the copy leaves no target
// and no temporary. Each case runs in a child process with an alarm, so that
// a hang fails the case instead of holding the suite.
TEST_F(FileServices, SpecialFilesAreRefusedByEveryReadAndCopyWithoutWaiting)
{
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(mkdir(Path("folder").c_str(), 0700), 0);
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socket_path = Path("socket");
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(bind(listener, (sockaddr*)&address, sizeof address), 0);
    const std::string names[] = {Path("fifo"), socket_path, "/dev/null", Path("folder")};
    const std::set<std::string> before = Entries();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const int expected = name == Path("folder") ? EISDIR : (int)QUB_ENOTFILE;
        fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);   // a blocking open ends the child by SIGALRM
            int failed = 0;
            for (const char* mode : {"r", "rb", "r+", "a+", "w"}) {
                errno = 0;
                FILE* f = QUBOpenFile(name.c_str(), mode);
                if (f || errno != expected) failed |= 1;
                if (f) fclose(f);
            }
            errno = 0;
            const int fd = QUBOpenFileDescriptor(name.c_str(), O_RDONLY, 0);
            if (fd >= 0 || errno != expected) failed |= 2;
            errno = 0;
            if (QUBCopyFile(name.c_str(), Path("copy").c_str(), 0) != 0 || errno != expected) failed |= 4;
            _exit(failed);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << " (14: the open waited)";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a stream opened, 2: a descriptor, 4: the copy";
    }
    close(listener);
    struct stat info;
    ASSERT_EQ(lstat(Path("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Entries(), before) << "no copy and no temporary left";
    EXPECT_NE(std::string(QUBErrorText(QUB_ENOTFILE)).find("FIFO"), std::string::npos);
}

// A regular file, also behind a symbolic link, opens as with fopen() and
// reads without O_NONBLOCK; a creating mode makes a missing one.
TEST_F(FileServices, RegularFilesOpenAsWithFopen)
{
    Write("plain", "text\n");
    ASSERT_EQ(symlink(Path("plain").c_str(), Path("link").c_str()), 0);
    for (const char* name : {"plain", "link"}) {
        FILE* f = QUBOpenFile(Path(name).c_str(), "r");
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(fcntl(fileno(f), F_GETFL) & O_NONBLOCK, 0) << name;
        char line[16] = "";
        EXPECT_NE(fgets(line, sizeof line, f), nullptr);
        EXPECT_STREQ(line, "text\n");
        fclose(f);
    }
    errno = 0;
    EXPECT_EQ(QUBOpenFile(Path("missing").c_str(), "r"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    FILE* f = QUBOpenFile(Path("plain").c_str(), "a+");
    ASSERT_NE(f, nullptr);
    fputs("more\n", f);
    fclose(f);
    EXPECT_EQ(Read("plain"), "text\nmore\n");
    f = QUBOpenFile(Path("new").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(Read("new"), "");
}

// A replacement takes the target's place whole, with the target's permission
// bits; one that is not committed, or fails, leaves target and folder as they were.
TEST_F(FileServices, ReplacementIsAllOrNothing)
{
    Write("target", "old");
    chmod(Path("target").c_str(), 0640);
    std::set<std::string> before = Entries();
    char temporary[512];
    FILE* file = QUBOpenReplacement(Path("target").c_str(), temporary, (int)sizeof temporary);
    ASSERT_NE(file, nullptr);
    fputs("new", file);
    EXPECT_EQ(Read("target"), "old") << "nothing changes before the commit";
    EXPECT_EQ(QUBCloseReplacement(file, temporary, Path("target").c_str(), 0), 0);
    EXPECT_EQ(Read("target"), "old");
    EXPECT_EQ(Entries(), before);

    file = QUBOpenReplacement(Path("target").c_str(), temporary, (int)sizeof temporary);
    ASSERT_NE(file, nullptr);
    fputs("new", file);
    EXPECT_EQ(QUBCloseReplacement(file, temporary, Path("target").c_str(), 1), 1);
    EXPECT_EQ(Read("target"), "new");
    EXPECT_EQ(Entries(), before);
    struct stat info;
    ASSERT_EQ(stat(Path("target").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // A target in a missing folder, a name that does not fit: nothing opened, errno says why.
    EXPECT_EQ(QUBOpenReplacement(Path("nodir/target").c_str(), temporary, (int)sizeof temporary), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(QUBOpenReplacement(Path("target").c_str(), temporary, 8), nullptr);
    EXPECT_EQ(errno, ENAMETOOLONG);
    // The rename fails (the target is a folder that holds a file): the folder stays.
    mkdir(Path("subdir").c_str(), 0700);
    Write("subdir/inside", "x");
    file = QUBOpenReplacement(Path("subdir").c_str(), temporary, (int)sizeof temporary);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(QUBCloseReplacement(file, temporary, Path("subdir").c_str(), 1), 0);
    EXPECT_EQ(Read("subdir/inside"), "x");
    EXPECT_EQ(Entries(), (std::set<std::string>{"target", "subdir"}));
}

// A FIFO at the target's name stays a FIFO, whether it stood there at the
// open or came since (renamed over /dev/full as root, the device node became
// a regular file): refused with EPERM, no temporary file left.
TEST_F(FileServices, ReplacementNeverTakesThePlaceOfASpecialFile)
{
    char temporary[512];
    const std::string target = Path("fifo");
    ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
    errno = 0;
    EXPECT_EQ(QUBOpenReplacement(target.c_str(), temporary, (int)sizeof temporary), nullptr);
    EXPECT_EQ(errno, EPERM);
    unlink(target.c_str());
    FILE* file = QUBOpenReplacement(target.c_str(), temporary, (int)sizeof temporary);
    ASSERT_NE(file, nullptr);
    fputs("new", file);
    ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
    EXPECT_EQ(QUBCloseReplacement(file, temporary, target.c_str(), 1), 0);
    EXPECT_EQ(errno, EPERM);
    struct stat info;
    ASSERT_EQ(lstat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Entries(), (std::set<std::string>{"fifo"}));
}

// A temporary file carries the pid of its process; the temporaries of a
// process that has ended (also one not yet reaped, a zombie) are removed,
// those of a running process (this one) and other names stay.
TEST_F(FileServices, LeftTemporariesOfEndedProcessesAreRemoved)
{
    char temporary[512];
    FILE* file = QUBOpenReplacement(Path("target").c_str(), temporary, (int)sizeof temporary);
    ASSERT_NE(file, nullptr);
    const std::string mine = strrchr(temporary, '/') + 1;
    EXPECT_EQ(mine.rfind(".qubnew-" + std::to_string(getpid()) + "-", 0), 0u) << mine;

    fflush(nullptr);
    const pid_t zombie = fork();
    if (zombie == 0) _exit(0);
    const pid_t reaped = fork();
    if (reaped == 0) _exit(0);
    int status;
    ASSERT_EQ(waitpid(reaped, &status, 0), reaped);
    siginfo_t ended = {};   // the zombie has ended, left unreaped (WNOWAIT)
    ASSERT_EQ(waitid(P_PID, (id_t)zombie, &ended, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(QUBProcessGone(zombie), 1);
    EXPECT_EQ(QUBProcessGone(reaped), 1);
    EXPECT_EQ(QUBProcessGone(getpid()), 0);
    EXPECT_EQ(QUBProcessGone(1), 0);   // init runs, whoever owns it
    const std::vector<std::string> gone = {".qubnew-" + std::to_string(zombie) + "-AbC123",
                                           ".qubcopy-" + std::to_string(reaped) + "-xYz789"};
    const std::vector<std::string> kept = {".qubnew-" + std::to_string(reaped) + "-toolong",
                                           ".qubnew-0" + std::to_string(reaped) + "-AbC123", "qubnew-" +
                                           std::to_string(reaped) + "-AbC123", "notes.txt",
                                           // 2^32 + the ended pid: its truncation to pid_t names
                                           // that ended process, yet no pid is so large
                                           ".qubnew-" + std::to_string(4294967296L + reaped) + "-abcdef"};
    for (const std::string& name : gone) Write(name, "left");
    for (const std::string& name : kept) Write(name, "kept");
    EXPECT_EQ(QUBRemoveLeftTemporaries(dir.c_str(), 0), 2);
    for (const std::string& name : gone) EXPECT_NE(access(Path(name).c_str(), F_OK), 0) << name;
    for (const std::string& name : kept) EXPECT_EQ(access(Path(name).c_str(), F_OK), 0) << name;
    EXPECT_EQ(access(temporary, F_OK), 0) << "this process runs: its file stays";
    // By the pid of a child that ended: only its files.
    Write(".qubnew-" + std::to_string(zombie) + "-QwE456", "left");
    EXPECT_EQ(QUBRemoveLeftTemporaries(dir.c_str(), zombie), 1);
    ASSERT_EQ(waitpid(zombie, &status, 0), zombie);
    EXPECT_EQ(QUBCloseReplacement(file, temporary, Path("target").c_str(), 0), 0);
}

// The pid in a temporary's name: decimal digits of 1 up to the largest pid
// Linux hands out (PID_MAX_LIMIT, 2^22 on a 64-bit kernel), nothing else; the
// removals of left temporaries and of the FE road's run folders choose by it.
TEST(TemporaryNames, OnlyANumberThatCanBeAPidIsOne)
{
    static const struct { const char* name; const char* prefix; char separator; long pid; } CASES[] = {
        {".qubnew-4711-AbC123", ".qubnew-", '-', 4711},
        {"kx-fem.4711.AbC123", "kx-fem.", '.', 4711},
        {".qubnew-4194304-abcdef", ".qubnew-", '-', 4194304},   // PID_MAX_LIMIT itself
        {".qubnew-4194305-abcdef", ".qubnew-", '-', 0},         // one beyond it
        {".qubnew-4295000000-abcdef", ".qubnew-", '-', 0},      // wraps to 32704 as a 32-bit pid
        {".qubnew-99999999999999999999-abcdef", ".qubnew-", '-', 0},   // beyond a long
        {".qubnew-2147483647-abcdef", ".qubnew-", '-', 0},
        {".qubnew-0-abcdef", ".qubnew-", '-', 0},
        {".qubnew-04711-abcdef", ".qubnew-", '-', 0},
        {".qubnew-+4711-abcdef", ".qubnew-", '-', 0},
        {".qubnew- 4711-abcdef", ".qubnew-", '-', 0},
        {".qubnew-4711-abcde", ".qubnew-", '-', 0},
        {".qubnew-4711.abcdef", ".qubnew-", '-', 0},
        {".qubcopy-4711-abcdef", ".qubnew-", '-', 0},
    };
    for (const auto& c : CASES) EXPECT_EQ(QUBNamePid(c.name, c.prefix, c.separator), c.pid) << c.name;
}

// The run in a child process, with the stop handlers installed while the
// caller prepares it: a stop signal then is only noted, the caller goes on to
// its end, and no child is started; without one the child runs as before.
// In a process of its own, since the handlers are the whole process's.
static int _Child_Body(void) { return 7; }

TEST(RunAsChild, AStopNotedWhileTheRunIsPreparedStartsNoChild)
{
    fflush(nullptr);
    const pid_t test = fork();
    if (test == 0) {
        QUBNoteStopSignals();
        long child = -1;
        int signal = -1, child_signal = -1;
        if (QUBNotedStopSignal() != 0) _exit(10);
        if (QUBRunAsChild(_Child_Body, &child, &signal, &child_signal) != 7 || child <= 0 || signal != 0) _exit(11);
        QUBNoteStopSignals();
        raise(SIGTERM);   // only noted: this process goes on
        if (QUBNotedStopSignal() != SIGTERM) _exit(12);
        if (QUBRunAsChild(_Child_Body, &child, &signal, &child_signal) != -1) _exit(13);
        if (child != 0 || signal != SIGTERM || child_signal != 0) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(test, &status, 0), test);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: a stop before any, 11: the plain run, 12: the stop not noted, "
                                          "13: a child started, 14: the answer's fields";
}

TEST_F(FileServices, RemoveReportsWhetherAFileWasRemoved)
{
    Write("file", "x");
    mkdir(Path("subdir").c_str(), 0700);
    EXPECT_EQ(QUBRemoveFile(Path("file").c_str(), 0), 1);
    EXPECT_EQ(QUBRemoveFile(Path("file").c_str(), 0), 0);
    EXPECT_EQ(QUBRemoveFile(Path("subdir").c_str(), 0), 0);
}

static std::set<std::string> Find_All(const std::string& pattern, bool directories)
{
    std::set<std::string> names;
    DOS_Find_Record record;
    int found = directories ? DOSFindFirstDirectory(pattern.c_str(), &record)
                            : DOSFindFirstFile(pattern.c_str(), &record);
    for (; found; found = DOSFindNext(&record)) {
        EXPECT_EQ(record.is_directory, directories ? 1 : 0);
        names.insert(record.name);
    }
    DOSFindClose(&record);
    return names;
}

TEST_F(FileServices, FindMatchesWildcardsWithoutRegardToCase)
{
    for (const char* name : {"POS_01.VAV", "pos_02.vav", "pos_01.inp", "noext", "[a].txt", "a.txt"})
        Write(name, "x");
    mkdir(Path("Sub").c_str(), 0700);
    mkdir(Path("dir.vav").c_str(), 0700);
    struct Case { const char* pattern; bool directories; std::set<std::string> names; };
    const Case cases[] = {
        {"*.vav", false, {"POS_01.VAV", "pos_02.vav"}},
        {"Pos_0?.*", false, {"POS_01.VAV", "pos_02.vav", "pos_01.inp"}},
        {"*.*", false, {"POS_01.VAV", "pos_02.vav", "pos_01.inp", "noext", "[a].txt", "a.txt"}},
        {"[a].txt", false, {"[a].txt"}},
        {"NOEXT", false, {"noext"}},
        {"*.xyz", false, {}},
        {"*", true, {"Sub", "dir.vav"}},
        {"*.VAV", true, {"dir.vav"}},
        {"sub", true, {"Sub"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Find_All(Path(c.pattern), c.directories), c.names) << c.pattern;
}

TEST_F(FileServices, FindWithoutDirectoryPartSearchesTheCurrentDirectory)
{
    Write("here.vav", "x");
    char old_cwd[4096];
    ASSERT_NE(getcwd(old_cwd, sizeof old_cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    std::set<std::string> files = Find_All("*.VAV", false);
    std::set<std::string> dirs = Find_All("*", true);
    ASSERT_EQ(chdir(old_cwd), 0);
    EXPECT_EQ(files, (std::set<std::string>{"here.vav"}));
    EXPECT_TRUE(dirs.empty()) << "'.' or '..' delivered";
}

TEST_F(FileServices, FailedSearchesLeaveARecordThatClosesSafely)
{
    for (const std::string& pattern : {Path("nodir/*"), Path("*.none"), Path(""), std::string()}) {
        DOS_Find_Record record;
        EXPECT_EQ(DOSFindFirstFile(pattern.c_str(), &record), 0) << pattern;
        EXPECT_EQ(DOSFindNext(&record), 0);
        DOSFindClose(&record);
        DOSFindClose(&record);
    }
    EXPECT_EQ(DOSFindFirstFile(nullptr, nullptr), 0);
}

// A file written in place (create, truncate, append, read and write) is never
// opened through a symbolic link at its name, whether the link points to a
// file the user may write or dangles: refused with QUB_ELINK, the target
// untouched and none made; a file read is found through the link as before.
TEST_F(FileServices, WritesInPlaceNeverFollowALink)
{
    Write("target", "kept\n");
    ASSERT_EQ(symlink(Path("target").c_str(), Path("link").c_str()), 0);
    ASSERT_EQ(symlink(Path("made-by-the-link").c_str(), Path("dangling").c_str()), 0);
    for (const char* name : {"link", "dangling"}) {
        for (const char* mode : {"w", "wb", "a", "a+", "r+", "w+"}) {
            SCOPED_TRACE(std::string(name) + " " + mode);
            errno = 0;
            EXPECT_EQ(QUBOpenFile(Path(name).c_str(), mode), nullptr);
            EXPECT_EQ(errno, (int)QUB_ELINK);
        }
        errno = 0;
        EXPECT_EQ(QUBOpenFileDescriptor(Path(name).c_str(), O_RDWR | O_CREAT, 0666), -1) << name;
        EXPECT_EQ(errno, (int)QUB_ELINK) << name;
    }
    EXPECT_EQ(Read("target"), "kept\n");
    EXPECT_NE(access(Path("made-by-the-link").c_str(), F_OK), 0);
    EXPECT_NE(std::string(QUBErrorText(QUB_ELINK)).find("symbolische Verkn"), std::string::npos);
    FILE* f = QUBOpenFile(Path("link").c_str(), "r");
    ASSERT_NE(f, nullptr);
    fclose(f);
}

// A file written in place is one this program made: a regular file with one
// name, or one new by exclusive creation. A second name (a hard link) of
// another file at the name is refused for every mode and flag that writes,
// with QUB_ESECONDNAME and every byte of the other file kept (before, "w"
// and O_TRUNC cut it to nothing, and a lock's pid landed in it); the file
// with one name is written, truncated only after it is judged, and a missing
// one is made.
TEST_F(FileServices, WritesInPlaceTouchOnlyAFileWithOneName)
{
    Write("kept", "the user's file\n");
    ASSERT_EQ(link(Path("kept").c_str(), Path("second").c_str()), 0);
    for (const char* mode : {"w", "wb", "a", "a+", "r+", "w+"}) {
        SCOPED_TRACE(mode);
        errno = 0;
        EXPECT_EQ(QUBOpenFile(Path("second").c_str(), mode), nullptr);
        EXPECT_EQ(errno, (int)QUB_ESECONDNAME);
    }
    for (int flags : {O_RDWR | O_CREAT, O_WRONLY | O_CREAT | O_TRUNC, O_WRONLY | O_TRUNC, O_WRONLY | O_APPEND}) {
        SCOPED_TRACE(flags);
        errno = 0;
        EXPECT_EQ(QUBOpenFileDescriptor(Path("second").c_str(), flags, 0666), -1);
        EXPECT_EQ(errno, (int)QUB_ESECONDNAME);
    }
    errno = 0;
    EXPECT_EQ(QUBOpenFileDescriptor(Path("second").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666), -1);
    EXPECT_EQ(errno, EEXIST) << "exclusive creation makes only a new file";
    EXPECT_EQ(Read("kept"), "the user's file\n");
    EXPECT_EQ(Read("second"), "the user's file\n");
    EXPECT_NE(std::string(QUBErrorText(QUB_ESECONDNAME)).find("zweiten Namen"), std::string::npos);
    FILE* read = QUBOpenFile(Path("second").c_str(), "r");   // read through either name as before
    ASSERT_NE(read, nullptr);
    fclose(read);

    ASSERT_EQ(unlink(Path("second").c_str()), 0);   // one name again: the program's own to write
    FILE* file = QUBOpenFile(Path("kept").c_str(), "w");
    ASSERT_NE(file, nullptr);
    fputs("new", file);
    fclose(file);
    EXPECT_EQ(Read("kept"), "new");
    const int fd = QUBOpenFileDescriptor(Path("made").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EQ(Read("made"), "");
}

// Files replaced together survive a kill together: a run killed between the
// two renames (the stop point of the tests, as kill -9 there) leaves the
// first target new and the second old, with its intent record; the next run
// on the folder (QUBRemoveLeftTemporaries, which every program calls before
// it reads or replaces such files) completes the second rename, so both are
// new and nothing of the killed run is left.
TEST_F(FileServices, FilesReplacedTogetherSurviveAKillBetweenTheRenames)
{
    Write("list", "old list");
    Write("plan", "old plan");
    fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        char temporaries[2][512];
        const char* names[2] = {"plan", "list"};
        std::string targets[2];
        for (int i = 0; i < 2; i++) {
            targets[i] = Path(names[i]);
            FILE* file = QUBOpenReplacement(targets[i].c_str(), temporaries[i], 512);
            if (!file || fputs((std::string("new ") + names[i]).c_str(), file) < 0 || !QUBFinishReplacement(file, 1))
                _exit(3);
        }
        const char* t[2] = {temporaries[0], temporaries[1]};
        const char* p[2] = {targets[0].c_str(), targets[1].c_str()};
        setenv("QUB_TEST_KILL_AT", "between-renames", 1);
        QUBInstallReplacements(t, p, 2);
        _exit(4);   // not reached: killed after the first rename
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(Read("plan"), "new plan") << "the kill fell after the first rename";
    EXPECT_EQ(Read("list"), "old list") << "and before the second";
    EXPECT_EQ(QUBRemoveLeftTemporaries(dir.c_str(), 0), 0) << "nothing left to remove: the pair was completed";
    EXPECT_EQ(Read("plan"), "new plan");
    EXPECT_EQ(Read("list"), "new list");
    EXPECT_EQ(Entries(), (std::set<std::string>{"list", "plan"}));
}

// An intent record is completed when its writer has ended, known by the lock
// the writer holds on it, not by the pid in its name: a record whose pid now
// belongs to another live process (pid reuse) is completed too (before, it
// waited for that process for ever, the list old beside the new plan file);
// a record whose lock is held (its writer runs) stays. A record that cannot
// be completed is said in one line naming it and the files it leaves old or
// unpaired, and removed (before, without a word): cut short, without its
// head, naming another process's file or a target in another folder, or
// naming a temporary that is gone.
TEST_F(FileServices, AnIntentRecordIsCompletedByItsWritersLockNotItsPid)
{
    fflush(nullptr);
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    int status;
    ASSERT_EQ(waitpid(ended, &status, 0), ended);
    const std::string pid = std::to_string(ended), alive = std::to_string(getppid()),
                      other = std::to_string(getpid());
    auto temporary = [](const std::string& owner, int k) { return ".qubnew-" + owner + "-AbC12" + std::to_string(k); };
    struct Case {
        const char* what;
        std::string owner;
        std::vector<int> temporaries;   // the pairs k = 0, 1, 2 whose temporary is there
        std::string text;               // the record; empty: the whole record of three pairs
        bool locked;
        int completed;
        std::string new_targets;        // the targets the completion made new, as a string of their k
        const char* said;               // a piece of the one line, null: nothing said
    };
    const Case cases[] = {
        {"whole, its writer ended", pid, {0, 1, 2}, "", false, 1, "012", nullptr},
        {"whole, its pid another live process's", alive, {0, 1, 2}, "", false, 1, "012", nullptr},
        {"whole, its writer running (the lock held)", alive, {0, 1, 2}, "", true, 0, "", nullptr},
        {"one renamed before the kill", pid, {1, 2}, "", false, 1, "12", nullptr},
        {"cut short", pid, {0}, "QUBPAIR\n" + temporary(pid, 0) + "\ntarget0\n", false, 0, "",
         "unvollst"},
        {"without its head", pid, {0}, temporary(pid, 0) + "\ntarget0\nENDE\n", false, 0, "", "unvollst"},
        {"another process's temporary", pid, {0}, "QUBPAIR\n" + temporary(other, 0) + "\ntarget0\nENDE\n", false,
         0, "", "target0 zusammengeh"},
        {"a target in another folder", pid, {0}, "QUBPAIR\n" + temporary(pid, 0) + "\n../target0\nENDE\n", false,
         0, "", "unvollst"},
        {"a temporary gone before any rename", pid, {0, 2}, "", false, 0, "", "target2 alt, alle wie zuvor"},
        {"a temporary gone after a rename", pid, {1}, "", false, 0, "1", "target2 alt neben neu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 3; k++) {
            Write("target" + std::to_string(k), "old");
            remove(Path(temporary(c.owner, k)).c_str());
        }
        for (int k : c.temporaries) Write(temporary(c.owner, k), "new");
        Write(temporary(other, 9), "running");
        std::string text = c.text;
        if (text.empty()) {
            text = "QUBPAIR\n";
            for (int k = 0; k < 3; k++) text += temporary(c.owner, k) + "\ntarget" + std::to_string(k) + "\n";
            text += "ENDE\n";
        }
        const std::string record = ".qubpair-" + c.owner + "-XyZ789";
        Write(record, text);
        int holder = -1;   // the writer's lock, held by a description of its own
        if (c.locked) {
            holder = open(Path(record).c_str(), O_RDWR | O_CLOEXEC);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            ASSERT_EQ(fcntl(holder, F_OFD_SETLK, &lock), 0);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(QUBCompleteLeftReplacements(dir.c_str(), 0), c.completed);
        const std::string said = testing::internal::GetCapturedStderr();
        if (holder >= 0) close(holder);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(Read("target" + std::to_string(k)),
                      c.new_targets.find(char('0' + k)) != std::string::npos ? "new" : "old") << k;
        EXPECT_EQ(Read(temporary(other, 9)), "running");
        EXPECT_EQ(access(Path(record).c_str(), F_OK) == 0, c.locked) << "only a running writer keeps its record";
        if (c.said) {
            EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
            EXPECT_NE(said.find(".qubpair-" + c.owner + "-XyZ789"), std::string::npos) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        if (!c.locked && c.text.empty()) {   // a record that is not whole leaves them to the removal
            for (int k = 0; k < 3; k++) {
                EXPECT_NE(access(Path(temporary(c.owner, k)).c_str(), F_OK), 0) << "left temporary " << k;
            }
        }
        remove(Path(record).c_str());
    }
}

// What an ended session left beside the position goes with the next program
// that removes left temporaries there (every program of the system, beside
// what it reads or writes): its lock file, whose lock no process holds, and
// of a batch run the backups of the position's input files it took (before,
// both stayed until the same position ran again). A window session's backups
// stay for its crash recovery; a lock held by a running session keeps its
// file and the backups beside it; a second name at a lock's name is no lock.
TEST_F(FileServices, LocksOfEndedSessionsGoWithTheBatchRunsBackups)
{
    const struct { const char* what; std::string lock; bool held, second_name, lock_goes, backups_go; } cases[] = {
        {"an ended batch run", "4711\nStapellauf\n", false, false, true, true},
        {"an ended window", "4711\nFenster\n", false, false, true, false},
        {"a running batch run", "4711\nStapellauf\n", true, false, false, false},
        {"a second name at the lock's", "4711\nStapellauf\n", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("K_05.XPR", "section");
        Write("K_05_TMP.XPR", "backup of the section");
        Write("K_05_TMP.EXP", "backup of the protocol");
        Write("other", c.lock);
        ASSERT_EQ(c.second_name ? link(Path("other").c_str(), Path("K_05.bak.lock").c_str()) : 0, 0);
        if (!c.second_name) Write("K_05.bak.lock", c.lock);
        int holder = -1;   // the session's lock: the whole file, on a description of its own
        if (c.held) {
            holder = open(Path("K_05.bak.lock").c_str(), O_RDWR | O_CLOEXEC);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            ASSERT_EQ(fcntl(holder, F_OFD_SETLK, &lock), 0);
        }
        QUBRemoveLeftTemporaries(dir.c_str(), 0);
        if (holder >= 0) close(holder);
        EXPECT_EQ(access(Path("K_05.bak.lock").c_str(), F_OK) != 0, c.lock_goes);
        EXPECT_EQ(access(Path("K_05_TMP.XPR").c_str(), F_OK) != 0, c.backups_go);
        EXPECT_EQ(access(Path("K_05_TMP.EXP").c_str(), F_OK) != 0, c.backups_go);
        EXPECT_EQ(Read("K_05.XPR"), "section");
        EXPECT_EQ(Read("other"), c.lock);
        for (const char* name : {"K_05.bak.lock", "K_05_TMP.XPR", "K_05_TMP.EXP", "other"}) remove(Path(name).c_str());
    }
}

// An output that is one of the inputs, under its own name, through a
// symbolic link or a second (hard) name, is refused in one line; another
// file, or an output not there yet, is not.
TEST_F(FileServices, AnOutputThatIsAnInputIsRefused)
{
    Write("input", "data");
    Write("other", "data");
    ASSERT_EQ(symlink(Path("input").c_str(), Path("link").c_str()), 0);
    ASSERT_EQ(link(Path("input").c_str(), Path("hard").c_str()), 0);
    const std::string input = Path("input"), other = Path("other");
    const char* inputs[] = {other.c_str(), input.c_str()};
    for (const char* name : {"input", "link", "hard"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(QUBRefuseOutputOverInput(Path(name).c_str(), "Druckliste", inputs, 2), 1) << name;
        const std::vector<std::string> lines = kxtest::Lines(testing::internal::GetCapturedStderr());
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_NE(lines[0].find("ist die Eingabe"), std::string::npos) << lines[0];
    }
    EXPECT_EQ(QUBRefuseOutputOverInput(Path("new").c_str(), "Druckliste", inputs, 1), 0);
    EXPECT_EQ(QUBRefuseOutputOverInput(input.c_str(), "Druckliste", inputs, 1), 0) << "only the inputs named";
    EXPECT_EQ(Read("input"), "data");
}
