// The print-list viewer and printer of the GUI library: the PDF beside the
// list or in the private temporary directory, the spooler started with an
// argument vector, and what is said without display or spooler.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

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
    // A program "lp" in its own directory, first in PATH, that writes its
    // arguments one per line and exits with the code.
    void Fake_Lp(int code)
    {
        std::string bin = Path("bin");
        mkdir(bin.c_str(), 0700);
        std::string script = "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " + Path("lp.args")
                           + "\nexit " + std::to_string(code) + "\n";
        ASSERT_TRUE(kxtest::Write_File(bin + "/lp", script));
        chmod((bin + "/lp").c_str(), 0700);
        setenv("PATH", (bin + ":" + saved_path).c_str(), 1);
    }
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
