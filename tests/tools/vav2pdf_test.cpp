// vav2pdf as a user calls it: its exit codes (0 written, 1 input unreadable
// or PDF not writable, 2 usage), the PDF beside the list or where named, the
// refusal to replace the input, and the title typed in the terminal's
// character set standing in the footer as typed.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

const char LIST[] = "\n#SHOWPARA\n0x0\n4\n-1\n Text der Liste\n#END_OF_TEXT\n0x0\n-1\n";

class Vav2pdfTest : public kxtest::TempDirTest {
protected:
    // Runs vav2pdf with the arguments; its exit code, standard error in err.
    int Run(const std::vector<std::string>& args)
    {
        std::vector<const char*> argv = {KX_VAV2PDF};
        for (const std::string& a : args) argv.push_back(a.c_str());
        argv.push_back(nullptr);
        testing::internal::CaptureStderr();
        int code = QUBSpawnv(0, KX_VAV2PDF, argv.data());
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    // Runs vav2pdf as on a nearly full disk: no file of the child may grow
    // beyond limit bytes (a write beyond fails with EFBIG, as vav2pdf ignores
    // SIGXFSZ from its start);
    // its exit code (128 + the signal when a signal ended it), standard error
    // in err.
    int Run_With_File_Limit(const std::vector<std::string>& args, rlim_t limit)
    {
        // Standard error goes through a pipe, which the limit does not bound.
        int pipe_fd[2];
        if (pipe(pipe_fd) != 0) return -1;
        pid_t pid = fork();
        if (pid == 0) {
            if (dup2(pipe_fd[1], 2) < 0) _exit(120);
            close(pipe_fd[0]);
            signal(SIGXFSZ, SIG_DFL);   // as a shell leaves it: vav2pdf ignores it itself
            struct rlimit r = {limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(121);
            std::vector<char*> argv = {const_cast<char*>(KX_VAV2PDF)};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(KX_VAV2PDF, argv.data());
            _exit(122);
        }
        close(pipe_fd[1]);
        err.clear();
        char buffer[4096];
        ssize_t n;
        while ((n = read(pipe_fd[0], buffer, sizeof buffer)) > 0) err.append(buffer, (size_t)n);
        close(pipe_fd[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Names in the test's folder that begin with the prefix.
    std::vector<std::string> Files_Beginning(const std::string& prefix)
    {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        while (struct dirent* e = d ? readdir(d) : nullptr)
            if (std::string(e->d_name).compare(0, prefix.size(), prefix) == 0) names.push_back(e->d_name);
        if (d) closedir(d);
        return names;
    }
    std::string err;
};

TEST_F(Vav2pdfTest, ExitCodesAndWhereThePdfGoes)
{
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), LIST));
    // An input file of the program (its first lines as the examples' .INP
    // begin), which is no print list: before, it became a PDF with 38 places
    // not understood and exit code 0.
    ASSERT_TRUE(kxtest::Write_File(Path("I.INP"), " 5\n 2\n 0\n ~~~~~~~~\n 10\n"));
    ASSERT_TRUE(kxtest::Write_File(Path("EMPTY.VAV"), ""));
    ASSERT_TRUE(kxtest::Write_File(Path("BLANK.VAV"), "\n \n\n"));
    // The list cut off after the text line of its paragraph block: six lines,
    // the file ends inside the block (no #END_OF_TEXT, no closing record).
    ASSERT_TRUE(kxtest::Write_File(Path("CUT.VAV"), "\n#SHOWPARA\n0x0\n4\n-1\n Text der Liste\n"));
    // A FIFO at the output's name stays a FIFO (a device node, /dev/full as
    // root, was replaced by a regular file).
    ASSERT_EQ(mkfifo(Path("fifo.pdf").c_str(), 0600), 0);
    // A FIFO as the input held the read for ever; it is refused at once (the
    // alarm below ends a run that waits instead of holding the suite).
    ASSERT_EQ(mkfifo(Path("fifo.VAV").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        int                      code;
        const char*              says;   // on standard error
        std::string              pdf;    // written, "" none
    } cases[] = {
        {{}, 2, "Aufruf", ""},
        {{"-t"}, 2, "Aufruf", ""},
        {{"-x", Path("L.VAV")}, 2, "Aufruf", ""},
        {{Path("L.VAV"), Path("a.pdf"), Path("b.pdf")}, 2, "Aufruf", ""},
        {{Path("none.VAV")}, 1, "none.VAV", ""},
        {{Path("L.VAV"), Path("no/such/x.pdf")}, 1, "x.pdf", ""},
        // A PDF that is the input itself, by its name or through a link, is
        // a wrong call, refused before anything is read (the list untouched).
        {{Path("L.VAV"), Path("L.VAV")}, 2, "ist die Eingabe", ""},
        {{Path("L.VAV"), Path("link-to-L.pdf")}, 2, "ist die Eingabe", ""},
        {{Path("I.INP")}, 1, "weder eine Druckliste noch ein Planfile", ""},
        // A file of 0 bytes, or of blank lines only, holds neither: before, it
        // became a blank one-page PDF and exit code 0.
        {{Path("EMPTY.VAV")}, 1, "weder eine Druckliste noch ein Planfile", ""},
        {{Path("BLANK.VAV")}, 1, "weder eine Druckliste noch ein Planfile", ""},
        {{Path("L.VAV"), Path("fifo.pdf")}, 1, "fifo.pdf\" ist ein Ger", ""},
        {{Path("fifo.VAV")}, 1, "fifo.VAV\" nicht lesbar: ist ein Ger", ""},
        {{Path("CUT.VAV")}, 3, "CUT.VAV\" endet in Zeile 6", Path("CUT.pdf")},
        {{Path("L.VAV")}, 0, "", Path("L.pdf")},
        {{Path("L.VAV"), Path("named.pdf")}, 0, "", Path("named.pdf")},
        // A link to another file at the PDF's name: replaced by the PDF, its
        // target untouched, and said in one line (before: without a word).
        {{Path("L.VAV"), Path("link-to-other.pdf")}, 0,
         u8"link-to-other.pdf war eine symbolische Verknüpfung auf", Path("link-to-other.pdf")},
    };
    ASSERT_EQ(symlink(Path("L.VAV").c_str(), Path("link-to-L.pdf").c_str()), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("other.pdf"), "not the program's"));
    ASSERT_EQ(symlink(Path("other.pdf").c_str(), Path("link-to-other.pdf").c_str()), 0);
    alarm(120);
    for (const Case& c : cases) {
        std::string what = c.args.empty() ? "(none)" : c.args[0] + " ...";
        EXPECT_EQ(Run(c.args), c.code) << what;
        EXPECT_NE(err.find(c.says), std::string::npos) << what << ": " << err;
        // A refusal is one line led by the program's name (the usage text aside).
        if (c.code == 1) {
            EXPECT_EQ(err.rfind("vav2pdf: Druckliste: ", 0), 0u) << what << ": " << err;
        }
        // A list cut short is one line naming the item it ends inside (the
        // item's own problem line before it ended in nothing).
        if (c.code == 3) {
            EXPECT_EQ(err.rfind("vav2pdf: Druckliste: ", 0), 0u) << what << ": " << err;
            EXPECT_NE(err.find("(Absatztext ohne #END_OF_TEXT)"), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
        if (std::string(c.says) == "ist die Eingabe") {
            EXPECT_EQ(err.rfind("vav2pdf: PDF ", 0), 0u) << what << ": " << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        }
        if (!c.pdf.empty()) {
            EXPECT_EQ(viewer_test::Page_Count(c.pdf), 1) << what;
        }
    }
    alarm(0);
    EXPECT_EQ(kxtest::Read_All(Path("L.VAV")), LIST);
    EXPECT_EQ(kxtest::Read_All(Path("other.pdf")), "not the program's");
    for (const char* refused : {"I.pdf", "EMPTY.pdf", "BLANK.pdf"}) EXPECT_NE(access(Path(refused).c_str(), F_OK), 0) << refused;
    struct stat info;
    ASSERT_EQ(lstat(Path("fifo.pdf").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Files_Beginning(".vavpdf-"), std::vector<std::string>());
}

// A character device at the output's name (made where the sandbox lets
// root make one; 1,7 is the kernel's full device) is refused and stays one.
TEST_F(Vav2pdfTest, DeviceAtTheOutputStaysADevice)
{
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), LIST));
    if (mknod(Path("full").c_str(), S_IFCHR | 0600, makedev(1, 7)) != 0) GTEST_SKIP() << "no device node here";
    EXPECT_EQ(Run({Path("L.VAV"), Path("full")}), 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    struct stat info;
    ASSERT_EQ(lstat(Path("full").c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(Files_Beginning(".vavpdf-"), std::vector<std::string>());
}

// The new PDF carries its writer's pid; one left by a run killed before its
// rename (a pid that no longer exists) is removed by the next run in that
// folder, one of a run still going (this test's pid) is kept.
TEST_F(Vav2pdfTest, NewPdfOfAKilledRunIsRemovedByTheNext)
{
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), LIST));
    pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    waitpid(gone, nullptr, 0);
    const std::string left = ".vavpdf-" + std::to_string(gone) + "-AbC123";
    const std::string going = ".vavpdf-" + std::to_string(getpid()) + "-XyZ789";
    ASSERT_TRUE(kxtest::Write_File(Path(left), "%PDF half"));
    ASSERT_TRUE(kxtest::Write_File(Path(going), "%PDF half"));
    EXPECT_EQ(Run({Path("L.VAV")}), 0) << err;
    EXPECT_EQ(Files_Beginning(".vavpdf-"), std::vector<std::string>{going});
}

// The title comes from the terminal in its character set; the footer shows it
// as typed (before, the UTF-8 bytes were taken for CP850: "St├χtze"). A letter
// CP850 lacks stands as its nearest letter (ł as l), as the readers of the
// position file take it; ê, which the print font draws as an arrow, and the
// escape byte ╬ print as every typed text of the print list does (e, +).
// Each letter that prints as another, whether CP850 lacks it (ł, ř) or the
// print font draws it as a sign (ê, ý, ╬), is counted and said in one line
// on standard error (ý alone said nothing, "Uzavřený" counted ř alone).
TEST_F(Vav2pdfTest, TitleFromTheTerminalStandsAsTyped)
{
    const struct {
        const char* typed;
        const char* footer;
        const char* says;   // on standard error, "" nothing
    } cases[] = {
        {u8"Stütze Ø 20", u8"Stütze Ø 20", ""},
        {u8"Łódź fenêtre", u8"Lódz fenetre", "Titel (-t): 3 Zeichen ohne Entsprechung in Codepage 850 oder in der Druckschrift"},
        {u8"Riegel ╬H 2", u8"Riegel +H 2", "Titel (-t): 1 Zeichen"},
        {u8"Uzavřený", u8"Uzavreny", "Titel (-t): 2 Zeichen"},
        {u8"Dach ý", u8"Dach y", "Titel (-t): 1 Zeichen"},
    };
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), LIST));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_EQ(Run({"-t", c.typed, Path("L.VAV")}), 0) << err;
        std::string text = viewer_test::Layout_Text(Path("L.pdf"));
        EXPECT_NE(text.find(c.footer), std::string::npos) << text;
        EXPECT_NE(text.find("Text der Liste"), std::string::npos) << text;
        if (!c.says[0]) {
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("vav2pdf: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
}

// A disk that fills while the PDF is written: the first failed write ends
// the run with exit code 1 and one line that says why, the unfinished file is
// removed and the PDF of an earlier run stays as it was. Cairo left to draw
// on a surface in its error state says so once per item (51 to 188 lines)
// and aborts the program on an assertion, leaving ".vavpdf-XXXXXX" behind.
TEST_F(Vav2pdfTest, FullDiskEndsWithOneLineAndLeavesNothingBehind)
{
    // Some 40 pages of differing text, a PDF of about 55 KB: the limits lie
    // before the first byte, in the first page and after some pages.
    std::string list;
    for (int i = 0; i < 3000; i++)
        list += "\n#SHOWPARA\n0x0\n4\n-1\n Zeile " + std::to_string(i * 7919 % 100003) +
                " der Liste mit Text\n#END_OF_TEXT\n0x0\n-1\n";
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), list));
    const std::string old_pdf = "%PDF of an earlier run";
    for (rlim_t limit : {(rlim_t)0, (rlim_t)4096, (rlim_t)40960}) {
        SCOPED_TRACE(limit);
        ASSERT_TRUE(kxtest::Write_File(Path("L.pdf"), old_pdf));
        EXPECT_EQ(Run_With_File_Limit({Path("L.VAV")}, limit), 1);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("L.pdf\" nicht geschrieben"), std::string::npos) << err;
        EXPECT_NE(err.find(u8"Datei zu groß"), std::string::npos) << err;
        EXPECT_EQ(Files_Beginning(".vavpdf-"), std::vector<std::string>());
        EXPECT_EQ(kxtest::Read_All(Path("L.pdf")), old_pdf);
    }
    // Without a limit the same list is written whole.
    EXPECT_EQ(Run_With_File_Limit({Path("L.VAV")}, RLIM_INFINITY), 0) << err;
    EXPECT_GT(viewer_test::Page_Count(Path("L.pdf")), 10);
}

}  // namespace

// The count of places the viewer did not understand agrees with its number:
// "1 Stelle", "2 Stellen" (a plan file with one or two lines no entity has).
TEST_F(Vav2pdfTest, CountOfPlacesNotUnderstoodAgreesWithItsNumber)
{
    const std::string head = "qelt-Sketra (1.0)A\nT\n5.0 5.0\n0\n\n*TABLES\n*EOT\n\n*ENTITIES\n";
    struct Case {
        std::string lines;
        const char* says;
    } cases[] = {{"unverstanden\n", ": 1 Seite, 1 Stelle nicht verstanden\n"},
                 {"unverstanden\nauch\n", ": 1 Seite, 2 Stellen nicht verstanden\n"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(kxtest::Write_File(Path("P.SPF"), head + c.lines + "*EOI\n"));
        testing::internal::CaptureStdout();
        EXPECT_EQ(Run({Path("P.SPF"), Path("P.pdf")}), 0) << err;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, Path("P.pdf") + c.says);
    }
}
