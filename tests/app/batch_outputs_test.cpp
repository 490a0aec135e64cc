// The outputs of a batch run of the built program as a whole: the print list
// and the plan file take their places together (both new or both as they
// were), a run stopped by a signal leaves nothing behind, and a run removes
// what an earlier killed run left, never what a run still going needs.
#include "app_fixture.h"
#include "dlgkit/posbackup.h"
#include "lib/texttools.h"
#include "profile/profdata.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Example 08: the welded I by the FE net, the run that lasts longest (the
// solver Tiverk runs as a child); example 03 writes a print list of some
// 1.9 MB and a plan file of some 22 KB, example 04 both of some 22 KB.
static const char PLAN_FILE[] = "ABCD00010012.SPF";
static const char OLD_LIST[] = "the previous print list\n";
static const char OLD_PLAN[] = "the previous plan file\n";
static const char OLD_RESULTS[] = "the previous FE results\n";

class BatchOutputsTest : public kxapp::AppTest {
protected:
    std::string err;

    void Put_Example(int file_id)
    {
        const std::string stem = Position_File_Name(file_id, "");
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", file_id);
        for (const std::string& name : {stem + ".INP", std::string(title)}) {
            const std::string text = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
            ASSERT_NE(text, "<none>") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(name), text));
        }
        const std::string solver = kxtest::Read_All(KX_TIVERK_PROGRAM, "<none>");
        ASSERT_NE(solver, "<none>");
        ASSERT_TRUE(kxtest::Write_File(Path("EXEC/tiverk"), solver));
        ASSERT_EQ(chmod(Path("EXEC/tiverk").c_str(), 0700), 0);
    }

    // The previous outputs, each a sentence no run writes.
    void Put_Previous_Outputs(int file_id)
    {
        ASSERT_TRUE(kxtest::Write_File(Path(Position_File_Name(file_id, ".VAV")), OLD_LIST));
        ASSERT_TRUE(kxtest::Write_File(Path(PLAN_FILE), OLD_PLAN));
        ASSERT_TRUE(kxtest::Write_File(Path(Position_File_Name(file_id, ".res")), OLD_RESULTS));
    }

    // A seccomp filter that answers every new process or thread (fork,
    // vfork, clone, clone3) with EAGAIN, as a full process table would; it
    // holds for the program this process then executes.
    static bool Refuse_New_Processes()
    {
        std::vector<sock_filter> code = {BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
        const long refused[] = {
            SYS_clone,
#ifdef SYS_clone3
            SYS_clone3,
#endif
#ifdef SYS_fork
            SYS_fork,
#endif
#ifdef SYS_vfork
            SYS_vfork,
#endif
        };
        for (long nr : refused) {
            code.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, (unsigned)nr, 0, 1));
            code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN));
        }
        code.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        const sock_fprog program = {(unsigned short)code.size(), code.data()};
        return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
               prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
    }

    // Starts the batch run of file_id; its pid. Standard error goes to err.txt.
    // As a user other than root where set (root passes every permission).
    bool as_nobody = false;

    pid_t Start(int file_id, long file_size_limit = 0, bool refuse_fork = false, bool batch = true)
    {
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid != 0) return pid;
        if (chdir(dir.c_str()) != 0) _exit(126);
        const int error = open(Path("err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (error < 0 || dup2(error, 2) < 0) _exit(126);
        if (file_size_limit > 0) {
            const struct rlimit limit = {(rlim_t)file_size_limit, (rlim_t)file_size_limit};
            signal(SIGXFSZ, SIG_DFL);   // as a shell leaves it: the program ignores it itself
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        setenv("QUB_BACKEND", "headless", 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (refuse_fork && !Refuse_New_Processes()) _exit(125);
        if (as_nobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(124);
        const std::string id = std::to_string(file_id);
        execl(KX_APP_PROGRAM, KX_APP_PROGRAM, "ABCD0001", "0", id.c_str(), "12", batch ? "-refresh" : nullptr,
              (char*)nullptr);
        _exit(127);
    }

    int Wait(pid_t pid)
    {
        int status = 0;
        pid_t result;
        do result = waitpid(pid, &status, 0);
        while (result < 0 && errno == EINTR);
        err = kxtest::Read_All(Path("err.txt"));
        return status;
    }

    int Run(int file_id, long file_size_limit = 0)
    {
        const int status = Wait(Start(file_id, file_size_limit));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The run of file_id (the batch run, or the window's start) given at most
    // the seconds: its exit code, -1 when it did not exit, HUNG when it still
    // ran then (it is killed), so that a run that waits fails its case
    // instead of holding the suite.
    enum { HUNG = -2 };
    int Run_Within(int file_id, int seconds, bool batch = true)
    {
        const pid_t pid = Start(file_id, 0, false, batch);
        for (int waited_ms = 0; waited_ms < seconds * 1000; waited_ms += 10) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                err = kxtest::Read_All(Path("err.txt"));
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(10000);
        }
        kill(pid, SIGKILL);
        Wait(pid);
        return HUNG;
    }

    // What a run leaves that is none of its outputs: the hidden temporary
    // files beside the print list, the backups of the position, the FE run
    // directories below TEMP.
    std::vector<std::string> Leftovers()
    {
        std::vector<std::string> left;
        for (const std::string& name : kxtest::Directory_Names(dir))
            if (name[0] == '.' || name.find("_TMP.") != std::string::npos) left.push_back(name);
        for (const std::string& name : kxtest::Directory_Names(Path("TEMP"))) left.push_back("TEMP/" + name);
        return left;
    }

    // The print list and the plan file are both the previous ones or both new.
    void Expect_Outputs_Together(int file_id)
    {
        const std::string list = kxtest::Read_All(Path(Position_File_Name(file_id, ".VAV")), "<none>");
        const std::string plan = kxtest::Read_All(Path(PLAN_FILE), "<none>");
        EXPECT_EQ(list == OLD_LIST, plan == OLD_PLAN) << "the print list and the plan file differ in age";
        if (list != OLD_LIST) {
            EXPECT_NE(list.find("Endergebnis"), std::string::npos);
            EXPECT_NE(plan.find("*EOI"), std::string::npos);
        }
    }

    // The FE result file of example 08 is the previous one or a whole new one.
    void Expect_Results_Whole()
    {
        const std::string results = kxtest::Read_All(Path(Position_File_Name(8, ".res")), "<none>");
        EXPECT_TRUE(results == OLD_RESULTS || results.find("ELEMENTS") != std::string::npos)
            << results.substr(0, 80);
    }

    // A pid that no process has: a child that has ended and been reaped.
    static pid_t Gone_Pid()
    {
        const pid_t pid = fork();
        if (pid == 0) _exit(0);
        int status;
        waitpid(pid, &status, 0);
        return pid;
    }
};

// The moments of a run of example 08 at which it is stopped, told by what it
// has on disk: the print list begun (its hidden temporary file beside it),
// the solver running (its run directory below TEMP), the solver done (the
// directory gone again while the run goes on), and fixed delays.
enum Moment { LIST_BEGUN, SOLVER_RUNNING, SOLVER_DONE, AFTER_50_MS, AFTER_600_MS };

class StoppedRunTest : public BatchOutputsTest {
protected:
    bool Has_Temporary()
    {
        for (const std::string& name : kxtest::Directory_Names(dir))
            if (name.rfind(".qubnew-", 0) == 0) return true;
        return false;
    }
    bool Solver_Directory() { return !kxtest::Directory_Names(Path("TEMP")).empty(); }

    // Waits for the moment while the run goes (at most 20 s); false when the
    // run ended before it.
    bool Await(pid_t pid, Moment moment)
    {
        if (moment == AFTER_50_MS || moment == AFTER_600_MS) {
            usleep(moment == AFTER_50_MS ? 50000 : 600000);
            return true;
        }
        bool solver_seen = false;
        for (int i = 0; i < 20000; i++) {
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                reaped = status;
                return false;
            }
            const bool solver = Solver_Directory();
            solver_seen = solver_seen || solver;
            if ((moment == LIST_BEGUN && Has_Temporary()) || (moment == SOLVER_RUNNING && solver) ||
                (moment == SOLVER_DONE && solver_seen && !solver))
                return true;
            usleep(1000);
        }
        return false;
    }
    int reaped = -1;
};

// SIGTERM and SIGINT at each moment: the run ends by that signal after one
// line on standard error, leaves no temporary file, no backup and no FE run
// directory, and the print list and the plan file stay as they were (a run
// that already ended has replaced both together); the FE result file is the
// previous one or the whole new one.
TEST_F(StoppedRunTest, StoppedRunLeavesNothingBehindAndKeepsThePreviousOutputs)
{
    Put_Example(8);
    int stopped = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        for (Moment moment : {LIST_BEGUN, SOLVER_RUNNING, SOLVER_DONE, AFTER_50_MS, AFTER_600_MS}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + " at moment " + std::to_string(moment));
            Put_Previous_Outputs(8);
            reaped = -1;
            const pid_t pid = Start(8);
            const bool going = Await(pid, moment);
            if (going) {
                ASSERT_EQ(kill(pid, signal), 0);
            }
            const int status = going ? Wait(pid) : reaped;
            err = kxtest::Read_All(Path("err.txt"));
            Expect_Outputs_Together(8);
            Expect_Results_Whole();
            EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << err;
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 1) << "the run had ended: " << err;
                continue;
            }
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), signal);
            // At a fixed delay the signal may come before the program has
            // installed its handlers (a loaded machine starts it slowly): the
            // signal's default ends it with nothing written, and the
            // previous outputs stand as they were.
            if ((moment == AFTER_50_MS || moment == AFTER_600_MS) && err.empty()) {
                EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(8, ".VAV"))), OLD_LIST);
                EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
                continue;
            }
            stopped++;
            const std::vector<std::string> lines = kxtest::Lines(err);
            ASSERT_EQ(lines.size(), 1u) << err;
            EXPECT_EQ(lines[0].rfind("kx-ec3k5: ", 0), 0u) << lines[0];
            EXPECT_NE(lines[0].find("abgebrochen"), std::string::npos) << lines[0];
            if (moment != AFTER_600_MS) {
                EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
            }
        }
    }
    // At least the moments told by the files on disk stop a run that goes on.
    EXPECT_GE(stopped, 4) << "the runs ended before they could be stopped";
}

// A stop while the run reads the position and copies it to its backups: the
// export file beside it is large (256 MB, the copy takes a while), so that
// the signal comes while the copy's hidden temporary is on disk. The copy is
// finished, then the backups go, and the run ends by the signal after its one
// line with nothing left behind and the previous outputs as they were. (A
// FIFO held the copy here before; a FIFO is no file of the position any more
// and refuses the run at its start.)
TEST_F(StoppedRunTest, StopWhileTheBackupsAreCopiedLeavesNoTemporary)
{
    Put_Example(8);
    const std::string exchange = Path(Position_File_Name(8, ".EXP"));
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        Put_Previous_Outputs(8);
        bool stopped = false;
        for (int attempt = 0; attempt < 5 && !stopped; attempt++) {
            const int fd = open(exchange.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0) << strerror(errno);
            ASSERT_EQ(write(fd, "EXP\n", 4), 4);
            ASSERT_EQ(ftruncate(fd, 256L << 20), 0);
            close(fd);
            const pid_t pid = Start(8);
            bool copying = false;
            for (int i = 0; i < 200000 && !copying; i++) {
                for (const std::string& name : kxtest::Directory_Names(dir))
                    copying = copying || name.rfind(".qubcopy-", 0) == 0;
                if (!copying) usleep(100);
                int status;
                if (!copying && waitpid(pid, &status, WNOHANG) == pid) break;
            }
            if (!copying) {   // the copy was done before it was seen: again
                kill(pid, SIGKILL);
                Wait(pid);
                continue;
            }
            ASSERT_EQ(kill(pid, signal), 0);
            stopped = true;
            const int status = Wait(pid);
            ASSERT_TRUE(WIFSIGNALED(status)) << err;
            EXPECT_EQ(WTERMSIG(status), signal);
            const std::vector<std::string> lines = kxtest::Lines(err);
            ASSERT_EQ(lines.size(), 1u) << err;
            EXPECT_NE(lines[0].find("abgebrochen"), std::string::npos) << lines[0];
            EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << err;
            EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(8, ".VAV"))), OLD_LIST);
            EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
            EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(8, ".res"))), OLD_RESULTS);
        }
        EXPECT_TRUE(stopped) << "no copy of the export file was seen under way";
        unlink(exchange.c_str());
    }
}

// A run whose child process cannot be started (fork refused with EAGAIN, a
// full process table) says so in one line with the reason, program name
// first, ends with exit code 2 and leaves the previous outputs as they were.
TEST_F(BatchOutputsTest, RunWithoutAChildProcessNamesWhy)
{
    Put_Example(4);
    Put_Previous_Outputs(4);
    const int status = Wait(Start(4, 0, true));
    ASSERT_TRUE(WIFEXITED(status)) << err;
    ASSERT_NE(WEXITSTATUS(status), 125) << "no seccomp filter on this system";
    EXPECT_EQ(WEXITSTATUS(status), 2) << err;
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0], std::string(u8"kx-ec3k5: Lauf nicht gestartet, kein Kindprozess (Ressource "
                                    u8"vorübergehend nicht verfügbar") +
                            "): Druckliste und Plandatei bleiben wie zuvor");
    EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST);
    EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// SIGKILL leaves what it leaves; the next run of the position removes it and
// replaces the print list and the plan file whole. The previous FE result
// file is never lost: it is the old one or the new one.
TEST_F(BatchOutputsTest, NextRunRemovesWhatAKilledRunLeft)
{
    Put_Example(8);
    for (int delay_ms : {30, 150, 400, 800, 1200}) {
        SCOPED_TRACE("killed after " + std::to_string(delay_ms) + " ms");
        Put_Previous_Outputs(8);
        const pid_t pid = Start(8);
        usleep((useconds_t)delay_ms * 1000);
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        Wait(pid);
        usleep(200 * 1000);   // the run's own child dies with it
        Expect_Outputs_Together(8);
        Expect_Results_Whole();
        ASSERT_EQ(Run(8), 1) << err;
        EXPECT_EQ(Leftovers(), std::vector<std::string>{});
        Expect_Outputs_Together(8);
        EXPECT_NE(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
    }
}

// The temporary files of a process that no longer exists go, those of a
// process that runs (here: this test) stay, as do files of other names.
TEST_F(BatchOutputsTest, OnlyTheTemporariesOfEndedProcessesAreRemoved)
{
    Put_Example(4);
    const std::string gone = std::to_string(Gone_Pid()), alive = std::to_string(getpid());
    const std::vector<std::string> theirs = {".qubnew-" + gone + "-a1B2c3", ".qubcopy-" + gone + "-x9Y8z7",
                                             "TEMP/kx-fem." + gone + ".Qw3Er4"};
    const std::vector<std::string> kept = {".qubnew-" + alive + "-a1B2c3", "TEMP/kx-fem." + alive + ".Qw3Er4",
                                           ".qubnew-a1B2c3", ".qubnew-" + gone + "-long-name", "notes.txt"};
    for (const std::string& name : theirs) {
        if (name.rfind("TEMP/kx-fem.", 0) == 0) {
            ASSERT_EQ(mkdir(Path(name).c_str(), 0700), 0);
            ASSERT_TRUE(kxtest::Write_File(Path(name + "/Profil.net"), "net"));
        } else {
            ASSERT_TRUE(kxtest::Write_File(Path(name), "left"));
        }
    }
    for (const std::string& name : kept) {
        if (name.rfind("TEMP/", 0) == 0) ASSERT_EQ(mkdir(Path(name).c_str(), 0700), 0);
        else ASSERT_TRUE(kxtest::Write_File(Path(name), "kept"));
    }
    ASSERT_EQ(Run(4), 1) << err;
    for (const std::string& name : theirs) EXPECT_NE(access(Path(name).c_str(), F_OK), 0) << name;
    for (const std::string& name : kept) EXPECT_EQ(access(Path(name).c_str(), F_OK), 0) << name;
}

// A full disk that takes the plan file (22 KB) and the node stresses of the
// outline net (under 400 KB: HE 280 A's net with its root radii) but not the
// print list of example 03 (1.9 MB, its point tables on that net): neither
// takes its place, one line names the print list and the reason, exit code 2.
TEST_F(BatchOutputsTest, FullDiskKeepsThePlanFileWithThePrintList)
{
    Put_Example(3);
    Put_Previous_Outputs(3);
    EXPECT_EQ(Run(3, 800 * 1024), 2);
    EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(3, ".VAV"))), OLD_LIST);
    EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN) << "the plan file waits for the print list";
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0].rfind("kx-ec3k5: Druckliste: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("ABCD0001_03.VAV"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(u8"Datei zu groß"), std::string::npos) << lines[0];
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// A full disk that takes neither the print list nor the plan file of example
// 04 (about 20 KB and 2 KB; the file size limit stands for the disk): one
// line names the list with the reason and the plan file after it (before,
// a line each), exit code 2, both as before.
TEST_F(BatchOutputsTest, FullDiskIsOneLineForEveryOutputItFails)
{
    for (long limit : {1L, 4L, 16L}) {
        SCOPED_TRACE(std::to_string(limit) + " KB");
        Put_Example(4);
        Put_Previous_Outputs(4);
        const int code = Run(4, limit * 1024);
        EXPECT_EQ(code, 2) << err;
        const std::vector<std::string> lines = kxtest::Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_EQ(lines[0].rfind("kx-ec3k5: Druckliste: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(u8"Datei zu groß"), std::string::npos) << lines[0];
        if (limit < 2) {
            EXPECT_NE(lines[0].find("; ebenso Plandatei: "), std::string::npos) << lines[0];
        }
        EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST);
        EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
    }
}

// A plan file that cannot take its place (a folder stands at its name) ends
// the run with exit code 2 and one line naming it; the print list stays too.
TEST_F(BatchOutputsTest, PlanFileThatCannotBeWrittenFailsTheRun)
{
    Put_Example(4);
    ASSERT_TRUE(kxtest::Write_File(Path(Position_File_Name(4, ".VAV")), OLD_LIST));
    ASSERT_EQ(mkdir(Path(PLAN_FILE).c_str(), 0700), 0);
    EXPECT_EQ(Run(4), 2);
    EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST);
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0].rfind("kx-ec3k5: Plandatei: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(PLAN_FILE), std::string::npos) << lines[0];
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
}

// A window on the position holds its claim (the kernel's lock on
// P_NN.bak.lock); this test's process is that window. The batch run of the
// position ends with 2 and one line naming the live session, and touches
// none of its files: the window's section backup _TMP.XPR, which the run
// removed before, and the outputs stay as they were. Once the window has
// ended, the run goes and leaves no lock file behind.
TEST_F(BatchOutputsTest, BatchRunOfAPositionOpenInAWindowIsRefused)
{
    Put_Example(4);
    Put_Previous_Outputs(4);
    const std::string window_file = Path(Position_File_Name(4, "_TMP.XPR"));
    ASSERT_TRUE(kxtest::Write_File(window_file, "the window's section backup\n"));
    ASSERT_EQ(Init_Position_Backup_In_Dir(nullptr, nullptr, dir.c_str(), "ABCD0001_04", nullptr, nullptr), 0);
    ASSERT_EQ(Claim_Position_Backup(nullptr), BACKUP_CLAIMED);
    EXPECT_EQ(Run_Within(4, 120), 2) << err;
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0].rfind("kx-ec3k5: die Position ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("in einem Fenster ge"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("(Prozess " + std::to_string(getpid()) + ")"), std::string::npos) << lines[0];
    EXPECT_EQ(kxtest::Read_All(window_file, "<none>"), "the window's section backup\n");
    EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST);
    EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
    Release_Position_Backup();
    EXPECT_EQ(Run_Within(4, 120), 1) << err;
    EXPECT_NE(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST);
    EXPECT_NE(access(Path(Position_File_Name(4, ".bak.lock")).c_str(), F_OK), 0) << "the run's claim is left";
}

// The refusal names what holds the position, as the holder's lock file
// tells: a window, or a batch run (before, a batch run was called a window).
TEST_F(BatchOutputsTest, BatchRunRefusalNamesTheHolderOfThePosition)
{
    const struct {
        int batch;              // the holder's kind: 1 a batch run
        const char* holder;     // as the refusal names it
    } cases[] = {{0, "in einem Fenster ge"}, {1, "in einem Stapellauf ge"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        Put_Example(4);
        Set_Batch_Flag(c.batch);
        ASSERT_EQ(Init_Position_Backup_In_Dir(nullptr, nullptr, dir.c_str(), "ABCD0001_04", nullptr, nullptr), 0);
        ASSERT_EQ(Claim_Position_Backup(nullptr), BACKUP_CLAIMED);
        Set_Batch_Flag(0);
        EXPECT_EQ(Run_Within(4, 120), 2) << err;
        Release_Position_Backup();
        const std::vector<std::string> lines = kxtest::Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_NE(lines[0].find(c.holder), std::string::npos) << lines[0];
    }
}

// A folder name with umlauts reaches the terminal and the print list as it
// was written: taken into the program's code page 850 once, where it enters
// the text. Before, the UTF-8 name was read as code page 850 a second time
// ("Mein Ordner ├ñ├Â" in the terminal and in the list's annex note).
TEST_F(BatchOutputsTest, FolderNameWithUmlautsIsConvertedOnce)
{
    Put_Example(4);
    const std::string data = Path(u8"Mein Ordner äö");
    ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
    setenv("DATA", data.c_str(), 1);   // without NAD/: the annex is not loaded
    const int code = Run_Within(4, 120);
    setenv("DATA", Path("DATA").c_str(), 1);
    EXPECT_EQ(code, 1) << err;
    EXPECT_NE(err.find(u8"(" + data + u8"/NAD/Deutschland.NAD nicht lesbar)"), std::string::npos) << err;
    EXPECT_EQ(err.find(u8"\u251c"), std::string::npos) << err;   // the box drawing of a second conversion
    // The print list is code page 850: ä = 0x84, ö = 0x94.
    const std::string list = kxtest::Read_All(Path(Position_File_Name(4, ".VAV")), "<none>");
    EXPECT_NE(list.find("Mein Ordner \x84\x94/NAD/Deutschland.NAD nicht lesbar"), std::string::npos);
}

// A FIFO at the name of a file of the position held the batch run for ever
// (the backup copy of the section object file opened it and waited for a
// writer), and the window's start, save, preview and plot alike. Now the run
// and the window refuse the position at their start with one line naming the
// file, exit code 2; the FIFO stays a FIFO and the previous outputs stay.
// Each case has two minutes: a run that waits is killed and fails.
TEST_F(BatchOutputsTest, FifoAtAFileOfThePositionIsRefusedWithoutWaiting)
{
    const struct {
        const char* name;   // the file's name, "" the plan file
        bool batch;         // the batch run, else the window's start
    } cases[] = {
        {"_08.XPR", true}, {"_08.EXP", true}, {"_08.res", true}, {"_08.VAV", true}, {"_08.pdf", true},
        {"", true},        {"_08.INP", true}, {"_08_TMP.XPR", true},
        {"_08.XPR", false}, {"_08.res", false}, {"_08.VAV", false}, {"_08.pdf", false}, {"", false},
    };
    for (const auto& c : cases) {
        const std::string name = c.name[0] ? std::string("ABCD0001") + c.name : PLAN_FILE;
        SCOPED_TRACE(name + (c.batch ? " (batch run)" : " (window)"));
        Put_Example(8);
        Put_Previous_Outputs(8);
        unlink(Path(name).c_str());
        ASSERT_EQ(mkfifo(Path(name).c_str(), 0600), 0) << strerror(errno);
        const int code = Run_Within(8, 120, c.batch);
        ASSERT_NE(code, HUNG) << "the run waited on the FIFO";
        EXPECT_EQ(code, 2) << err;
        const std::vector<std::string> lines = kxtest::Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_NE(lines[0].find(name + u8" ist ein Gerät, eine FIFO oder ein Socket"), std::string::npos) << lines[0];
        struct stat info;
        ASSERT_EQ(lstat(Path(name).c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        unlink(Path(name).c_str());
        if (std::string(c.name) != "_08.VAV") {
            EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(8, ".VAV")), "<none>"), OLD_LIST);
        }
        if (c.name[0]) {
            EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE), "<none>"), OLD_PLAN);
        }
        EXPECT_EQ(Leftovers(), std::vector<std::string>{}) << err;
    }
}

// Example 05 asks for stress pictures and point tables of each combination,
// drawn from the node stress files the run writes; a folder at the first
// one's name stands for a disk that is full when it is written. The list
// without them (23 KB of some 312 KB) was committed with exit code 1, and only
// standard error named the node stress file. A list without what its print
// control asked for is no result: it and the plan file give way to the
// previous ones, exit code 2 (a run that could not write its outputs), and a
// second line says what the list would lack.
TEST_F(BatchOutputsTest, PrintListWithoutItsStressPicturesIsNotCommitted)
{
    Put_Example(5);
    Put_Previous_Outputs(5);
    ASSERT_EQ(mkdir(Path("ABCD0001_05_1e.res").c_str(), 0700), 0);
    EXPECT_EQ(Run_Within(5, 300), 2) << err;
    EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(5, ".VAV"))), OLD_LIST);
    EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 2u) << err;
    EXPECT_NE(lines[0].find("Knotenspannungen: ABCD0001_05_1e.res nicht geschrieben"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], u8"kx-ec3k5: Druckliste unvollständig, ohne Spannungsbilder und Punkttabelle (die "
                        u8"Knotenspannungen konnten nicht geschrieben werden): Druckliste und Plandatei "
                        u8"bleiben wie zuvor");
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    // The same run with room for the file writes the whole list.
    ASSERT_EQ(rmdir(Path("ABCD0001_05_1e.res").c_str()), 0);
    EXPECT_EQ(Run_Within(5, 300), 1) << err;
    EXPECT_NE(kxtest::Read_All(Path(Position_File_Name(5, ".VAV"))).find("Spannungsbilder und Punkttabelle"),
              std::string::npos);
}

// The annex in force (example 04 names "Deutschland") cannot be loaded: its
// folder is gone. The run takes the recommended values and says so once on
// standard error (a run activates the annex more than once: it was said
// twice), and the list, whose head names "EC-Standardparameter", says in its
// notes and in its final result that the position asked for "Deutschland".
TEST_F(BatchOutputsTest, AnnexNotLoadedIsNotedInTheListAndSaidOnce)
{
    Put_Example(4);
    ASSERT_EQ(rename(Path("DATA/NAD").c_str(), Path("DATA/NAD-weg").c_str()), 0);
    EXPECT_EQ(Run_Within(4, 120), 1) << err;
    size_t said = 0;
    for (size_t at = err.find(u8"Anhang \"Deutschland\" nicht geladen"); at != std::string::npos;
         at = err.find(u8"Anhang \"Deutschland\" nicht geladen", at + 1))
        said++;
    EXPECT_EQ(said, 1u) << err;
    const std::string list = kxtest::Read_All(Path(Position_File_Name(4, ".VAV")), "<none>");
    const std::string note = "Nationaler Anhang \"Deutschland\" nicht geladen (";
    const size_t notes = list.find("Hinweise"), final_result = list.find("Endergebnis");
    ASSERT_NE(notes, std::string::npos);
    ASSERT_NE(final_result, std::string::npos);
    const size_t first = list.find(note, notes);
    ASSERT_NE(first, std::string::npos) << "no note in Hinweise";
    EXPECT_NE(list.find(note, final_result), std::string::npos) << "no note in the final result";
    EXPECT_NE(list.find("es gelten die empfohlenen Werte (\"EC-Standardparameter\")", first), std::string::npos);
}

// The rolled-section database DATA/ProfilData.bin of example 05's IPE 300. A
// damaged one (cut short inside a record, a FIFO, a folder) refuses the run
// at its start with one line naming the file and its fault, exit code 2, the
// previous outputs kept; before, the run built the section of its plates
// without a word. A missing one is said on standard error and noted in the
// list, and the run verifies the plates without the root radii: W_el,y of
// the plates (150 x 300, t_w 7.1, t_f 10.7) = [150 300^3 - 142.9 278.6^3] /
// (12 150) = 533.3 cm^3, U = 150 kNm / (533.3 cm^3 235 N/mm^2) = 1.197.
TEST_F(BatchOutputsTest, RolledSectionDatabaseFaultIsSaid)
{
    const std::string database = Path("DATA/ProfilData.bin");
    const std::string bytes = kxtest::Read_All(database, "<none>");
    ASSERT_NE(bytes, "<none>");
    const struct { const char* what; int exit_code; const char* said; } cases[] = {
        {"cut short", 2, u8"unvollständig"},
        {"FIFO", 2, "FIFO"},
        {"folder", 2, "ist ein Verzeichnis"},
        {"missing", 1, "fehlt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Example(5);
        Put_Previous_Outputs(5);
        const std::string what = c.what;
        ASSERT_EQ(remove(database.c_str()), 0);
        if (what == "cut short") {
            ASSERT_TRUE(kxtest::Write_File(database, bytes.substr(0, bytes.size() - 77)));
        }
        if (what == "FIFO") {
            ASSERT_EQ(mkfifo(database.c_str(), 0600), 0);
        }
        if (what == "folder") {
            ASSERT_EQ(mkdir(database.c_str(), 0700), 0);
        }
        EXPECT_EQ(Run_Within(5, 300), c.exit_code) << err;
        // the refusal names the file where it is; the note of the list (and
        // its line on standard error) the file alone
        EXPECT_NE(err.find("Profildatenbank " + (c.exit_code == 2 ? database : std::string("ProfilData.bin"))),
                  std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        const std::string list = kxtest::Read_All(Path(Position_File_Name(5, ".VAV")), "<none>");
        if (c.exit_code == 2) {
            EXPECT_EQ(err.find('\n'), err.size() - 1) << err;   // one line
            EXPECT_EQ(list, OLD_LIST);
            EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
        } else {
            EXPECT_NE(list.find("Profildatenbank ProfilData.bin fehlt"), std::string::npos);
            EXPECT_NE(list.find("ohne Ausrundungen"), std::string::npos);
            EXPECT_NE(list.find("1.197"), std::string::npos);
            EXPECT_EQ(list.find(Path("DATA")), std::string::npos) << "no list prints the installation's DATA path";
        }
        if (what == "folder") {
            ASSERT_EQ(rmdir(database.c_str()), 0);
        }
        else remove(database.c_str());
        ASSERT_TRUE(kxtest::Write_File(database, bytes));
    }
}

// ProfilData.bin and PROFIL are one catalogue: the record of example 05's
// IPE 300 removed, zeroed, doubled (its alternative name then names no
// profile for certain), cut away at a record boundary, or holding a value NaN
// or negative refuses the run at its start (exit 2), one line naming the
// section, the previous outputs kept. Before, each was taken without a word
// and the run verified the plates without the radii, U 1.146 -> 1.197.
TEST_F(BatchOutputsTest, DamagedRecordOfTheSectionRefusesTheRun)
{
    const std::string database = Path("DATA/ProfilData.bin");
    const std::string bytes = kxtest::Read_All(database, "<none>");
    ASSERT_NE(bytes, "<none>");
    ASSERT_EQ(bytes.size() % PROFILDATA_RECORD_SIZE, 0u);
    // The record whose alternative name (the catalogue name) is IPE300.
    size_t at = std::string::npos;
    for (size_t r = 0; r < bytes.size() && at == std::string::npos; r += PROFILDATA_RECORD_SIZE) {
        std::string record = bytes.substr(r, PROFILDATA_RECORD_SIZE);
        FILE* f = fmemopen(&record[0], record.size(), "rb");
        ASSERT_NE(f, nullptr);
        ProfilData_Entry e = {};
        if (ProfilData_Read_Entry(f, &e) && e.alt_name && strcmp(e.alt_name, "IPE300") == 0) at = r;
        fclose(f);
        free(e.name);
        free(e.alt_name);
    }
    ASSERT_NE(at, std::string::npos);
    const std::string record = bytes.substr(at, PROFILDATA_RECORD_SIZE);
    const size_t values = PROFILDATA_HEADER_SIZE + PROFILDATA_NAME_AREA;
    auto with_value = [&](int k, float v) {
        std::string b = bytes;
        memcpy(&b[at + values + 4 * k], &v, sizeof v);   // little-endian, as the file
        return b;
    };
    const struct { const char* what; std::string database; const char* said; } cases[] = {
        {"removed", bytes.substr(0, at) + bytes.substr(at + PROFILDATA_RECORD_SIZE), "kein eindeutiger Datensatz"},
        {"zeroed", bytes.substr(0, at) + std::string(PROFILDATA_RECORD_SIZE, '\0') + bytes.substr(at + PROFILDATA_RECORD_SIZE),
         "kein eindeutiger Datensatz"},
        {"doubled", bytes.substr(0, at) + record + bytes.substr(at), "kein eindeutiger Datensatz"},
        {"cut at its record", bytes.substr(0, at), "kein eindeutiger Datensatz"},
        {"t_w NaN", with_value(PV_TW, std::nanf("")), "an Stelle 2 den Wert nan"},
        {"A negative", with_value(PV_A, -53.8f), "an Stelle 4 den Wert -53.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put_Example(5);
        Put_Previous_Outputs(5);
        ASSERT_TRUE(kxtest::Write_File(database, c.database));
        EXPECT_EQ(Run_Within(5, 300), 2) << err;
        EXPECT_NE(err.find("IPE300"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;   // one line
        EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(5, ".VAV")), "<none>"), OLD_LIST);
        EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
    }
    ASSERT_TRUE(kxtest::Write_File(database, bytes));
    Put_Example(5);
    EXPECT_EQ(Run_Within(5, 300), 1) << err;   // the shipped catalogue runs, as before
}

// The position's lock that cannot be taken refuses the run with one line and
// exit code 2, the outputs as they were, as a lock another process holds
// does: a folder at the lock file's name, another user's lock file left by a
// killed run (readable, not writable, locked by none), a folder without write
// permission. Before, each let the run go on without a lock, so two runs of
// one position went at once. The last two are run as a user the files do not
// belong to, since root passes every permission.
TEST_F(BatchOutputsTest, LockThatCannotBeTakenRefusesTheRun)
{
    const std::string lock = Path(Position_File_Name(4, ".bak.lock"));
    const std::string said_lock = "Sperre \"" + Position_File_Name(4, ".bak.lock") + "\" nicht anlegbar (";
    const struct { const char* what; bool batch; const char* reason; } cases[] = {
        {"folder", true, "ist ein Verzeichnis"},
        {"folder", false, "ist ein Verzeichnis"},
        {"foreign lock file", true, "keine Berechtigung"},
        {"read-only folder", true, "keine Berechtigung"},
        // A symbolic link at the lock's name: before, the run wrote its pid
        // into the link's target (any file the user may write), or made the
        // file where the link dangled, and went on.
        {"link to a file", true, u8"ist eine symbolische Verknüpfung, ihr Ziel wird nicht beschrieben"},
        {"link to a file", false, u8"ist eine symbolische Verknüpfung, ihr Ziel wird nicht beschrieben"},
        {"dangling link", true, u8"ist eine symbolische Verknüpfung, ihr Ziel wird nicht beschrieben"},
        // A second name of the position file at the lock's name (a hard
        // link): before, the run cut the position file to its pid and
        // "Stapellauf", then refused the file it had destroyed.
        {"second name of the position file", true,
         u8"hat einen zweiten Namen (harte Verknüpfung), sie wird nicht an ihrer Stelle beschrieben"},
        {"second name of the position file", false,
         u8"hat einen zweiten Namen (harte Verknüpfung), sie wird nicht an ihrer Stelle beschrieben"},
    };
    const std::string position = Path(Position_File_Name(4, ".INP"));
    const std::string victim = Path("victim.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.batch ? " (batch run)" : " (window)"));
        const std::string what = c.what;
        if (what == "foreign lock file" && geteuid() != 0) continue;   // no other user's file to make
        Put_Example(4);
        Put_Previous_Outputs(4);
        as_nobody = what == "foreign lock file" || what == "read-only folder";
        if (what == "link to a file") {
            ASSERT_TRUE(kxtest::Write_File(victim, "not the lock's"));
            ASSERT_EQ(symlink(victim.c_str(), lock.c_str()), 0);
        }
        if (what == "dangling link") {
            remove(victim.c_str());
            ASSERT_EQ(symlink(victim.c_str(), lock.c_str()), 0);
        }
        const std::string position_bytes = kxtest::Read_All(position);
        if (what == "second name of the position file") {
            ASSERT_EQ(link(position.c_str(), lock.c_str()), 0);
        }
        if (as_nobody)
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
                chmod(entry.path().c_str(), entry.is_directory() ? 0777 : 0666);
        if (what == "folder") {
            ASSERT_EQ(mkdir(lock.c_str(), 0700), 0);
        }
        if (what == "foreign lock file") {
            ASSERT_TRUE(kxtest::Write_File(lock, "4711\n"));   // root's, the pid of a run that ended
            ASSERT_EQ(chmod(lock.c_str(), 0644), 0);
            ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
        }
        if (what == "read-only folder") {
            ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
        }
        EXPECT_EQ(Run_Within(4, 120, c.batch), 2) << err;
        chmod(dir.c_str(), 0700);
        as_nobody = false;
        const std::vector<std::string> lines = kxtest::Lines(err);
        ASSERT_GE(lines.size(), 1u) << err;
        if (c.batch) {
            EXPECT_EQ(lines.size(), 1u) << err;
        }
        EXPECT_NE(err.find(said_lock + c.reason + ")"), std::string::npos) << err;
        if (what == "link to a file") {
            EXPECT_EQ(kxtest::Read_All(victim), "not the lock's");
        }
        if (what == "dangling link") {
            EXPECT_NE(access(victim.c_str(), F_OK), 0) << "no file made where the link dangles";
        }
        EXPECT_EQ(kxtest::Read_All(position), position_bytes) << "the position file byte for byte";
        if (!c.batch) {   // the window's box names the lock file and why, not the position file
            EXPECT_NE(err.find("[Position gesperrt]\nDie Sperre der Position kann nicht angelegt werden:\n" +
                               Position_File_Name(4, ".bak.lock") +
                               "\n(" + c.reason + ")\n"),
                      std::string::npos) << err;
        }
        EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST);
        EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
        if (what == "folder") {
            ASSERT_EQ(rmdir(lock.c_str()), 0);
        }
        else remove(lock.c_str());
    }
}

// A fault of the environment on the FE road of example 08 (the solver
// missing or not executable, a folder at the FE result file's or the
// section object file's name) says nothing of the section: the run fails
// with exit code 2, its line names the fault, and the previous list, plan
// file and results stay. Before, the run ended with 1 and replaced the list
// by one of "kein Nachweis" combinations.
TEST_F(BatchOutputsTest, EnvironmentFaultOfTheFERoadKeepsThePreviousOutputs)
{
    const struct { const char* what; const char* said; } cases[] = {
        {"no solver", u8"Tiverk nicht ausführbar"},
        {"solver not executable", u8"Tiverk nicht ausführbar"},
        {"folder at the result file", "ABCD0001_08.res"},
        {"folder at the section object file", "Querschnittsdatei nicht geschrieben"},
        // TEMP full while the solver writes its results (its files limited
        // to 512 bytes, a write beyond fails with EFBIG as on a full disk):
        // before, the run ended with 1 and a new list "Fehler bei der
        // Berechnung der maximalen Ausnutzung !!" replaced the previous one.
        {"full disk under the solver", u8"Tiverk konnte nicht schreiben"},
        // The solver ended by SIGKILL (a user, the OOM killer): before, the
        // run ended with 1 and a new list "Tiverk ist abgebrochen, kein
        // Nachweis" replaced the previous one.
        {"solver killed", u8"Tiverk durch Signal 9 (Getötet) beendet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        Put_Example(8);
        Put_Previous_Outputs(8);
        const std::string folder = what == "folder at the result file" ? Path(Position_File_Name(8, ".res"))
                                   : what == "folder at the section object file"
                                       ? Path(Position_File_Name(8, ".XPR"))
                                       : "";
        if (what == "no solver") {
            ASSERT_EQ(remove(Path("EXEC/tiverk").c_str()), 0);
        }
        if (what == "solver not executable") {
            ASSERT_EQ(chmod(Path("EXEC/tiverk").c_str(), 0600), 0);
        }
        if (what == "full disk under the solver") {
            ASSERT_TRUE(kxtest::Write_File(Path("EXEC/tiverk"), std::string("#!/bin/sh\ntrap '' XFSZ\nulimit -f 1\nexec ") +
                                                                   KX_TIVERK_PROGRAM + " \"$@\"\n"));
            ASSERT_EQ(chmod(Path("EXEC/tiverk").c_str(), 0700), 0);
        }
        if (what == "solver killed") {
            ASSERT_TRUE(kxtest::Write_File(Path("EXEC/tiverk"), "#!/bin/sh\nkill -KILL $$\n"));
            ASSERT_EQ(chmod(Path("EXEC/tiverk").c_str(), 0700), 0);
        }
        if (!folder.empty()) {
            remove(folder.c_str());
            ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        }
        EXPECT_EQ(Run_Within(8, 300), 2) << err;
        EXPECT_NE(err.find(u8"FE-Berechnung nicht möglich ("), std::string::npos) << err;
        EXPECT_NE(err.find("Druckliste und Plandatei bleiben wie zuvor"), std::string::npos) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(err.find("Nachweis: Lk"), std::string::npos) << err;
        EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(8, ".VAV"))), OLD_LIST);
        EXPECT_EQ(kxtest::Read_All(Path(PLAN_FILE)), OLD_PLAN);
        if (what != "folder at the result file") {
            EXPECT_EQ(kxtest::Read_All(Path(Position_File_Name(8, ".res"))), OLD_RESULTS);
        }
        if (!folder.empty()) {
            ASSERT_EQ(rmdir(folder.c_str()), 0);
        }
    }
}

}  // namespace

namespace {

// A run killed between the renames of its print list and plan file (the
// stop point of the tests, as kill -9 of the run's child there): before, the
// new plan file stood beside the previous list. The run's own process, which
// outlives its child, completes the pair from the child's intent record and
// says so; the list and plan file are those of a run from scratch, and
// nothing of the killed child is left in the folder.
TEST_F(BatchOutputsTest, AKillBetweenTheRenamesOfListAndPlanLeavesBothNew)
{
    Put_Example(4);
    ASSERT_EQ(Run_Within(4, 120), 1) << err;
    const std::string list = kxtest::Read_All(Path(Position_File_Name(4, ".VAV")));
    const std::string plan = kxtest::Read_All(Path(PLAN_FILE));
    Put_Previous_Outputs(4);
    setenv("QUB_TEST_KILL_AT", "between-renames", 1);
    const int code = Run_Within(4, 120);
    unsetenv("QUB_TEST_KILL_AT");
    EXPECT_EQ(code, 2) << err;
    EXPECT_NE(err.find("Signal 9"), std::string::npos) << err;
    EXPECT_NE(err.find(u8"ihr Ersetzen ist vollendet"), std::string::npos) << err;
    EXPECT_TRUE(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))) == list) << "the list of the run";
    EXPECT_TRUE(kxtest::Read_All(Path(PLAN_FILE)) == plan) << "the plan file of the run";
    for (const std::string& name : kxtest::Directory_Names(dir))
        EXPECT_TRUE(name.rfind(".qubnew-", 0) != 0 && name.rfind(".qubpair-", 0) != 0) << name;
}

}  // namespace

namespace {

// A batch run killed with its child (kill -9 of both, here at the stop point
// between the renames of the list and the plan file) leaves its lock file
// and its backup of the section object file; the next program that works in
// the folder (here vav2pdf on the list) removes both, as it completes the
// pair (before, they stayed until the same position ran again).
TEST_F(BatchOutputsTest, WhatABatchRunKilledWithItsChildLeftGoesWithTheNextProgram)
{
    Put_Example(4);
    const std::string section = Path(Position_File_Name(4, ".XPR"));
    ASSERT_TRUE(kxtest::Write_File(section, "the section object file\n"));
    Put_Previous_Outputs(4);
    setenv("QUB_TEST_KILL_AT", "between-renames", 1);
    setenv("QUB_TEST_KILL_PARENT", "1", 1);
    const int status = Wait(Start(4));
    unsetenv("QUB_TEST_KILL_AT");
    unsetenv("QUB_TEST_KILL_PARENT");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status << err;
    const std::string lock = Path(Position_File_Name(4, ".bak.lock")), backup = Path(Position_File_Name(4, "_TMP.XPR"));
    ASSERT_EQ(access(lock.c_str(), F_OK), 0) << "the killed run's lock file";
    ASSERT_EQ(access(backup.c_str(), F_OK), 0) << "the killed run's backup of the section object file";
    const std::string command = std::string(KX_VAV2PDF) + " '" + Path(Position_File_Name(4, ".VAV")) + "' '" +
                                Path("list.pdf") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_NE(access(lock.c_str(), F_OK), 0) << "the lock file of an ended run";
    EXPECT_NE(access(backup.c_str(), F_OK), 0) << "the backup of an ended batch run";
    EXPECT_EQ(kxtest::Read_All(section), "the section object file\n");
    EXPECT_NE(kxtest::Read_All(Path(Position_File_Name(4, ".VAV"))), OLD_LIST) << "the pair completed";
    for (const std::string& name : kxtest::Directory_Names(dir))
        EXPECT_TRUE(name.rfind(".qubnew-", 0) != 0 && name.rfind(".qubpair-", 0) != 0) << name;
}

// Every program of the system under a real file size limit (ulimit -f), run
// in a child that leaves SIGXFSZ at its default, as a shell does: before,
// tiverk, weldlist and vav2pdf ended by the signal (shell code 153) without a
// line, tiverk and weldlist leaving their ".qubnew-" files. Each now finds
// the write failing with EFBIG and takes its path of a disk fault, with the
// exit code README.md ("Programs and exit codes") promises for it, one line
// naming the file, and no temporary left beside its output.
TEST_F(BatchOutputsTest, EveryProgramUnderAFileSizeLimitTakesItsDiskFaultPath)
{
    Put_Example(4);
    ASSERT_EQ(Run(4), 1) << err;   // a print list to render
    const std::string list = kxtest::Read_All(Path(Position_File_Name(4, ".VAV")));
    ASSERT_GT(list.size(), 8192u);
    ASSERT_EQ(mkdir(Path("catalogue").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.net"),
                                   kxtest::Read_All(kxapp::Source_File("examples/tiverk/Profil.net"))));
    ASSERT_TRUE(kxtest::Write_File(Path("fillet_joint.txt"),
                                   kxtest::Read_All(kxapp::Source_File("examples/weldlist/fillet_joint.txt"))));
    // kx-nadedit on a 400 x 300 screen: the first value of EN 1990 edited
    // (1.50), "Speichern", Enter on the box of the failed save; the script
    // then runs out with the edit not saved (tests/nadedit/kxnadedit_test.cpp).
    ASSERT_TRUE(kxtest::Write_File(Path("events.txt"),
                                   "move 290 173\nclick 290 173\nmove 291 174\nkey End\nkey Backspace\n"
                                   "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\ntype 1.50\n"
                                   "move 100 216\nclick 100 216\nmove 101 217\n"
                                   "move 40 278\nclick 40 278\nkey Enter\n"));
    const std::string heb = kxapp::Source_File("data/profiles/heb.csv");
    const std::string reference = kxtest::Read_All(kxapp::Source_File("examples/tiverk/Profil.ref"));
    const std::string before = "what stands there before\n";
    const struct {
        const char* program;
        std::vector<std::string> arguments;
        long limit;   // bytes
        int code;
        const char* output;   // the file it did not write
        std::string old;      // what stands there before and stays, "" none (and none made)
    } cases[] = {
        {KX_APP_PROGRAM, {"ABCD0001", "0", "4", "12", "-refresh"}, 8192, 2, "ABCD0001_04.VAV", OLD_LIST},
        {KX_TIVERK_PROGRAM, {Path("Profil.net")}, 2048, 5, "Profil.ref", reference},
        {KX_VAV2PDF, {Path("ABCD0001_04.VAV"), Path("list.pdf")}, 4096, 1, "list.pdf", before},
        {KX_WELDLIST, {Path("fillet_joint.txt"), Path("weld.VAV")}, 1024, 3, "weld.VAV", before},
        {KX_PROFILGEN, {Path("catalogue"), heb}, 1024, 1, "catalogue/ProfilData.bin", before},
        {KX_NADEDIT_PROGRAM, {Path("Mein.NAD")}, 1024, 3, "Mein.NAD", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string output = Path(c.output);
        if (!c.old.empty()) {
            ASSERT_TRUE(kxtest::Write_File(output, c.old));
        }
        if (std::string(c.output) == "ABCD0001_04.VAV") Put_Previous_Outputs(4);
        if (std::string(c.output) == "list.pdf") {
            ASSERT_TRUE(kxtest::Write_File(Path("ABCD0001_04.VAV"), list));
        }
        int pipe_fd[2];
        ASSERT_EQ(pipe(pipe_fd), 0);
        fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0 || dup2(pipe_fd[1], 2) < 0) _exit(126);
            close(pipe_fd[0]);
            const int null = open("/dev/null", O_WRONLY);
            if (null < 0 || dup2(null, 1) < 0) _exit(126);
            signal(SIGXFSZ, SIG_DFL);   // as a shell leaves it: the program must ignore it itself
            const struct rlimit limit = {(rlim_t)c.limit, (rlim_t)c.limit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
            setenv("QUB_BACKEND", "headless", 1);
            setenv("QUB_SCREEN", "400x300", 1);
            setenv("QUB_EVENT_SCRIPT", Path("events.txt").c_str(), 1);
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            std::vector<const char*> argv = {c.program};
            for (const std::string& a : c.arguments) argv.push_back(a.c_str());
            argv.push_back(nullptr);
            execv(c.program, const_cast<char* const*>(argv.data()));
            _exit(127);
        }
        close(pipe_fd[1]);
        std::string said;
        char block[4096];
        for (ssize_t n; (n = read(pipe_fd[0], block, sizeof block)) > 0 || (n < 0 && errno == EINTR);)
            if (n > 0) said.append(block, (size_t)n);
        close(pipe_fd[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ": "
                                       << said;
        EXPECT_EQ(WEXITSTATUS(status), c.code) << said;
        EXPECT_FALSE(said.empty()) << "no line";
        if (c.old.empty()) {
            EXPECT_NE(access(output.c_str(), F_OK), 0) << "no file written in part";
        } else {
            EXPECT_TRUE(kxtest::Read_All(output) == c.old) << "the file before, byte for byte";
        }
        for (const std::string& folder : {dir, Path("catalogue")})
            for (const std::string& name : kxtest::Directory_Names(folder))
                EXPECT_TRUE(name.rfind(".qubnew-", 0) != 0 && name.rfind(".vavpdf-", 0) != 0 &&
                            name.rfind(".qubpair-", 0) != 0)
                    << name;
    }
}

}  // namespace
