// The shipped example positions (examples/kx-ec3k5) run in batch mode as a
// user runs them, and their print lists read as PDF: every text the list
// holds stands in the PDF's text (pdftotext), and the viewer meets no place
// it does not understand: the final result's row labels ("Spannung",
// "c/t-Verhältnis", "Tragfähigkeit", "max") stand on the paper, and the
// section symbol beside the internal forces is drawn, not marked "[?27]".
#include "app_fixture.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class ExamplePdfTest : public kxapp::AppTest {};

TEST_F(ExamplePdfTest, EveryTextOfEveryPrintListIsInItsPdf)
{
    // example 08 solves its section with the built Tiverk (without it the run
    // fails for its environment and writes no list)
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    for (int file_id = 3; file_id <= 8; file_id++) {
        SCOPED_TRACE(file_id);
        const std::string input = Position_File_Name(file_id, ".INP");
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", file_id);
        for (const std::string& name : {input, std::string(title)}) {
            const std::string text = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
            ASSERT_NE(text, "<none>") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(name), text));
        }
        std::string err;
        ASSERT_EQ(Run_Batch_Program(file_id, &err), 1) << err;
        const std::string list = Path(Position_File_Name(file_id, ".VAV"));
        const std::string pdf = Path("example.pdf");
        testing::internal::CaptureStderr();
        Viewer_Result result;
        const int rendered = Viewer_Render_File(list.c_str(), pdf.c_str(), nullptr, &result);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(rendered, 0) << said;
        EXPECT_EQ(result.problems, 0) << said;
        std::string missing;
        for (const std::string& m : viewer_test::Texts_Missing_From_Pdf(list, pdf)) missing += m + "\n";
        EXPECT_EQ(missing, "");
    }
}

// A disk that fills during the batch run of example 03 (five combinations on
// the line model, one node stress file of some 100 KB per combination): no
// file may grow beyond 64 KB. The node stress files say so once, the first
// time, and are not tried again in the run (not one line per file, which
// makes 195 lines in a run of 195 combinations). Without them the list would
// lack the contour plots its print control asks for: it is not committed (it
// was, with exit code 1, and only standard error told), a second line says
// so, and the run ends with exit code 2, the code of a run whose outputs
// could not be written (README, "Programs and exit codes").
TEST_F(ExamplePdfTest, FullDiskNamesTheNodeStressFilesOnce)
{
    for (const char* name : {"ABCD0001_03.INP", "ABCD_03.TXT"}) {
        const std::string text = kxtest::Read_All(kxapp::Source_File(std::string("examples/kx-ec3k5/") + name), "<none>");
        ASSERT_NE(text, "<none>") << name;
        ASSERT_TRUE(kxtest::Write_File(Path(name), text));
    }
    std::string command = "cd '" + dir + "' && env";
    for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
        command += std::string(" ") + v + "='" + getenv(v) + "'";
    command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM "' ABCD0001 0 3 12 -refresh";
    int pipe_fd[2];
    ASSERT_EQ(pipe(pipe_fd), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fd[1], 2);
        close(pipe_fd[0]);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {64 << 10, 64 << 10};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(121);
        execl("/bin/sh", "sh", "-c", command.c_str(), (char*)nullptr);
        _exit(122);
    }
    close(pipe_fd[1]);
    std::string err;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fd[0], buffer, sizeof buffer)) > 0) err.append(buffer, (size_t)n);
    close(pipe_fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status << "\n" << err;
    EXPECT_EQ(WEXITSTATUS(status), 2) << err;
    EXPECT_NE(access((dir + "/ABCD0001_03.VAV").c_str(), F_OK), 0) << "an incomplete list was committed";
    EXPECT_NE(err.find(u8"Druckliste unvollständig, ohne Spannungsbilder und Punkttabelle"), std::string::npos)
        << err;
    size_t node_lines = 0;
    for (size_t at = err.find("Knotenspannungen:"); at != std::string::npos; at = err.find("Knotenspannungen:", at + 1))
        node_lines++;
    EXPECT_EQ(node_lines, 1u) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
}

}  // namespace
