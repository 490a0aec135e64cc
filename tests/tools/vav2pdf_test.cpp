// vav2pdf as a user calls it: its exit codes (0 written, 1 input unreadable
// or PDF not writable, 2 usage), the PDF beside the list or where named, the
// refusal to replace the input, and the title typed in the terminal's
// character set standing in the footer as typed.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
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
    std::string err;
};

TEST_F(Vav2pdfTest, ExitCodesAndWhereThePdfGoes)
{
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), LIST));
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
        {{Path("L.VAV"), Path("L.VAV")}, 1, "Eingabe selbst", ""},
        {{Path("L.VAV")}, 0, "", Path("L.pdf")},
        {{Path("L.VAV"), Path("named.pdf")}, 0, "", Path("named.pdf")},
    };
    for (const Case& c : cases) {
        std::string what = c.args.empty() ? "(none)" : c.args[0] + " ...";
        EXPECT_EQ(Run(c.args), c.code) << what;
        EXPECT_NE(err.find(c.says), std::string::npos) << what << ": " << err;
        if (!c.pdf.empty()) {
            EXPECT_EQ(viewer_test::Page_Count(c.pdf), 1) << what;
        }
    }
    EXPECT_EQ(kxtest::Read_All(Path("L.VAV")), LIST);
}

// The title comes from the terminal in its character set; the footer shows it
// as typed (before, the UTF-8 bytes were taken for CP850: "St├χtze").
TEST_F(Vav2pdfTest, TitleFromTheTerminalStandsAsTyped)
{
    ASSERT_TRUE(kxtest::Write_File(Path("L.VAV"), LIST));
    ASSERT_EQ(Run({"-t", u8"Stütze Ø 20", Path("L.VAV")}), 0) << err;
    std::string text = viewer_test::Layout_Text(Path("L.pdf"));
    EXPECT_NE(text.find(u8"Stütze Ø 20"), std::string::npos) << text;
    EXPECT_NE(text.find("Text der Liste"), std::string::npos) << text;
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
