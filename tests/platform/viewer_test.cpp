// The print-list viewer and printer of the GUI library: the PDF beside the
// list or in the private temporary directory, the spooler started with an
// argument vector, and what is said without display or spooler.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/kx_test_support.h"

namespace {

const char LIST[] = "\n#SHOWPARA\n0x0\n4\n-1\n Nachweis erfüllt\n#END_OF_TEXT\n0x0\n-1\n";

class ViewerCallTest : public kxtest::TempDirTest {
protected:
    std::string saved_path;
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        saved_path = getenv("PATH") ? getenv("PATH") : "";
        setenv("QUB_BACKEND", "headless", 1);
        setenv("TEMP", dir.c_str(), 1);
        ASSERT_TRUE(kxtest::Write_File(Path("POS1_01.VAV"), LIST));
    }
    void TearDown() override
    {
        setenv("PATH", saved_path.c_str(), 1);
        unsetenv("TEMP");
        kxtest::TempDirTest::TearDown();
    }
    // A program of the name in its own directory, first in PATH, that writes
    // its arguments one per line into <name>.args and exits with the code.
    void Fake_Program(const std::string& name, int code)
    {
        std::string bin = Path("bin");
        mkdir(bin.c_str(), 0700);
        std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " + Path(name + ".part")
                           + "\nmv " + Path(name + ".part") + " " + Path(name + ".args") + "\nexit "
                           + std::to_string(code) + "\n";
        ASSERT_TRUE(kxtest::Write_File(bin + "/" + name, script));
        chmod((bin + "/" + name).c_str(), 0700);
        setenv("PATH", (bin + ":" + saved_path).c_str(), 1);
    }
    void Fake_Lp(int code) { Fake_Program("lp", code); }
};

TEST_F(ViewerCallTest, ViewHeadlessWritesThePdfBesideTheListAndSaysWhere)
{
    testing::internal::CaptureStderr();
    Quick_OLI_View("Pos. 1", Path("POS1_01.VAV").c_str());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Quick_OLI_View_Last_Pdf(), Path("POS1_01.pdf").c_str());
    EXPECT_EQ(kxtest::Read_All(Path("POS1_01.pdf")).compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(err.find(Path("POS1_01.pdf")), std::string::npos) << err;
    EXPECT_STREQ(Quick_OLI_View_Last_Title(), "Pos. 1");
}

TEST_F(ViewerCallTest, PrintHandsThePdfToTheSpoolerWithoutShell)
{
    Fake_Lp(0);
    Quick_OLI_Print("Pos. 1; rm -rf", Path("POS1_01.VAV").c_str());
    EXPECT_EQ(kxtest::Read_All(Path("lp.args")), "-t\nPos. 1; rm -rf\n--\n" + Path("POS1_01.pdf") + "\n");
}

TEST_F(ViewerCallTest, FailedSpoolerOrNoneIsTold)
{
    Fake_Lp(3);
    testing::internal::CaptureStderr();
    Quick_OLI_Print("Pos. 1", Path("POS1_01.VAV").c_str());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Status 3"), std::string::npos) << err;
    setenv("PATH", Path("nothing").c_str(), 1);
    testing::internal::CaptureStderr();
    Quick_OLI_Print("Pos. 1", Path("POS1_01.VAV").c_str());
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("(lp)"), std::string::npos) << err;
    EXPECT_NE(err.find(Path("POS1_01.pdf")), std::string::npos) << err;
}

// A button that opens nothing is told where the user looks: a message box
// (without a graphics mode it goes to standard error) with the reason and the
// written PDF. Cases: a display but no viewer, a viewer that gives up at
// once (xdg-open's exit code 3: no program for a PDF), no spooler, a spooler
// that fails. Without a display the PDF's place on standard error is all (the
// headless run is an automated one).
TEST_F(ViewerCallTest, MissingViewerOrSpoolerIsToldInABoxWithThePdf)
{
    const struct { const char* what; bool view; int lp, opener; const char* reason; } cases[] = {
        {"no viewer", true, -1, -1, "Der PDF-Betrachter (xdg-open) kann nicht gestartet werden."},
        {"viewer gives up", true, -1, 3, "Der PDF-Betrachter (xdg-open) ist mit dem Fehlercode 3 beendet worden."},
        {"no spooler", false, -1, -1, "Es ist kein Druckdienst (lp) eingerichtet: nichts wurde gedruckt."},
        {"spooler fails", false, 2, -1, "Das Drucken mit lp ist fehlgeschlagen (Status 2)."},
    };
    setenv("QUB_BACKEND", "sdl", 1);
    setenv("DISPLAY", ":987", 1);
    for (const auto& c : cases) {
        setenv("PATH", Path("nothing").c_str(), 1);
        if (c.lp >= 0) Fake_Lp(c.lp);
        if (c.opener >= 0) Fake_Program("xdg-open", c.opener);
        testing::internal::CaptureStderr();
        if (c.view) Quick_OLI_View("Pos. 1", Path("POS1_01.VAV").c_str());
        else Quick_OLI_Print("Pos. 1", Path("POS1_01.VAV").c_str());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string(c.reason) + "\nDie Druckliste ist als PDF geschrieben:\n" + Path("POS1_01.pdf")),
                  std::string::npos)
            << c.what << "|" << err;
    }
    unsetenv("DISPLAY");
    setenv("QUB_BACKEND", "headless", 1);
}

TEST_F(ViewerCallTest, ReadOnlyDirectoryGivesAPrivateTemporaryPdf)
{
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    std::string ro = Path("ro");
    mkdir(ro.c_str(), 0700);
    ASSERT_TRUE(kxtest::Write_File(ro + "/L.VAV", LIST));
    chmod(ro.c_str(), 0500);
    testing::internal::CaptureStderr();
    Quick_OLI_View("L", (ro + "/L.VAV").c_str());
    testing::internal::GetCapturedStderr();
    chmod(ro.c_str(), 0700);
    std::string pdf = Quick_OLI_View_Last_Pdf();
    EXPECT_EQ(pdf.compare(0, dir.size(), dir), 0) << pdf;
    EXPECT_NE(pdf.find("druckliste-"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.substr(pdf.size() - 4), ".pdf") << pdf;
}

// The desktop's viewer gets the PDF by its path from the root: a list named
// relative to the working directory could begin with '-' (an option to
// xdg-open) or look like a URL.
TEST_F(ViewerCallTest, ViewerGetsThePdfFromTheRoot)
{
    Fake_Program("xdg-open", 0);
    char* here = getcwd(nullptr, 0);
    ASSERT_NE(here, nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("-L.VAV"), LIST));
    unsetenv("QUB_BACKEND");
    setenv("DISPLAY", ":99", 1);
    Quick_OLI_View("L", "-L.VAV");
    unsetenv("DISPLAY");
    setenv("QUB_BACKEND", "headless", 1);
    EXPECT_EQ(chdir(here), 0);
    free(here);
    std::string args;
    // The opener runs in the background: its arguments come when it has
    // run, however long that takes.
    while ((args = kxtest::Read_All(Path("xdg-open.args"))).empty()) usleep(2000);
    EXPECT_EQ(args, Path("-L.pdf") + "\n");
    EXPECT_STREQ(Quick_OLI_View_Last_Pdf(), Path("-L.pdf").c_str());
}

// What the viewer does not understand is named on standard error in the
// terminal's character set, here Latin-1 (before, the CP850 bytes went out).
TEST_F(ViewerCallTest, ProblemsReachTheTerminalInItsCharacterSet)
{
    ASSERT_TRUE(kxtest::Write_File(Path("D.VAV"), "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 38 3 1\n -1\n"));
    setenv("LC_ALL", "de_DE.ISO-8859-1", 1);
    testing::internal::CaptureStderr();
    Quick_OLI_View("D", Path("D.VAV").c_str());
    std::string err = testing::internal::GetCapturedStderr();
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_NE(err.find("D.VAV:6: Strichmuster besch\xe4" "digt"), std::string::npos) << err;
}

TEST_F(ViewerCallTest, MissingListIsTold)
{
    testing::internal::CaptureStderr();
    Quick_OLI_View("X", Path("none.VAV").c_str());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(Quick_OLI_View_Last_Pdf(), "");
    EXPECT_NE(err.find("none.VAV"), std::string::npos) << err;
}

}  // namespace
