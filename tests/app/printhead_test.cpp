// Head of the position's print list, plot-font pictures, remarks and the
// application codes.
#include "app/printhead.h"
#include "app_fixture.h"
#include "lib/wraptext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the text written at the start of a position's print list and the blocks that follow it,
// by comparing the output itself. The head tests go through one helper that opens a list, closes
// it and reads the finished file back, while the picture and remarks tests write to a temporary
// stream. The code tests also depend on a version file and an environment variable, both set
// midway through their test.
class PrintHeadTest : public kxapp::AppTest {
protected:
    // The list is closed before it is read back, so the returned text is the complete file; 0 from
    // the close means success.
    std::string Head(const char* number, const char* title, int no_new_page = 1)
    {
        FILE* print = Open_Print_List_With_Head(number, title, no_new_page, 16.0, 0);
        EXPECT_NE(print, nullptr);
        EXPECT_EQ(Close_Print_List(print), 0);
        return kxtest::Read_All(File(".VAV"));
    }
};

TEST_F(PrintHeadTest, ContentsLine)
{
    EXPECT_NE(Head("", "Stütze").find("#CONTENTS\n Stütze\n"), std::string::npos);
    EXPECT_NE(Head("12", "Stütze A").find("#CONTENTS\n POS. 12: Stütze A\n"), std::string::npos);
    EXPECT_NE(Head("12", "").find("#CONTENTS\n POS. 12\n"), std::string::npos);
    EXPECT_NE(Head("", "").find("#CONTENTS\n\n"), std::string::npos);
    EXPECT_EQ(Head("", "").find("#NEWPAGE"), std::string::npos);
    // Position 0 means the page break is the very first thing in the file, ahead of the contents
    // line.
    EXPECT_EQ(Head("", "", 0).find("#NEWPAGE\n"), 0u);
}

TEST_F(PrintHeadTest, VersionTextCarriesTheProductCode)
{
    // This has to run before the version file is created below, because the table block appears
    // once that file exists.
    EXPECT_EQ(Head("1", "A").find("#SHOWTABLE"), std::string::npos);   // no version file
    ASSERT_EQ(mkdir(Path("EXEC/KX-EC3K5").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("EXEC/KX-EC3K5/VERSION"), "KX-EC3K5 2.3 vom 1.4.\n"));
    const std::string head = Head("1", "A");
    // The file's "KX-EC3K5 2.3" comes out as "KX-EC3R7 2.3": the digit code K5 is replaced by the
    // letter code R7 and the rest of the line is kept.
    EXPECT_NE(head.find("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬SKX-EC3R7 2.3 vom 1.4.\n#END_OF_TEXT\n"),
              std::string::npos)
        << head;
    char code[3];
    Get_Application_Letter_Code(code);
    EXPECT_STREQ(code, "R7");
    Get_Application_Digit_Code(code);
    EXPECT_STREQ(code, "K5");
    setenv("QUB_APPLICATION_NUMBER", "175", 1);
    Get_Application_Digit_Code(code);
    EXPECT_STREQ(code, "??");
}

TEST_F(PrintHeadTest, PictureBlockAndRemarks)
{
    FILE* print = tmpfile();
    Oli_Ocm_Picture_Block(print, "querschnitt_0", 3.5, 2.5);
    Oli_Ocm_Picture_Block(print, "zu_klein", 0.5, 2.5);
    Oli_Ocm_Picture_Block(print, "", 3.5, 2.5);
    // The whole stream is compared, so the picture 0.5 wide and the one without a name must have
    // written nothing.
    EXPECT_EQ(kxtest::Contents(print),
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.500000 0 2.500000\n"
              "27 0 2.500000 %FONT%\\querschnitt_0.ocm\n-1\n");
    fclose(print);
    print = tmpfile();
    Para_Reset();
    Oli_Preliminary_Remarks(print, "Erste\n\nDritte");
    Oli_Preliminary_Remarks(print, "");
    Para_EndText(print);
    const std::string text = kxtest::Contents(print);
    EXPECT_NE(text.find("╬HVorbemerkungen\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Erste\n"), std::string::npos);
    EXPECT_NE(text.find("Dritte\n"), std::string::npos);
    fclose(print);
    // a line longer than one paragraph text (no blank to break it at) is
    // broken at the wrap width into lines that together hold it whole
    print = tmpfile();
    Para_Reset();
    Oli_Preliminary_Remarks(print, ("Kurz\n" + std::string(1500, 'x') + "\nEnde").c_str());
    Para_EndText(print);
    std::string long_text;   // the text lines, without the writer's leading blank
    for (const std::string& line : kxtest::Lines(kxtest::Contents(print)))
        if (!line.empty() && line[0] == ' ') long_text += line.substr(1) + "\n";
    // With the line ends removed, the 4 + 1500 + 4 characters must follow each other unbroken, so
    // a character lost or added at a break would show.
    std::string joined = long_text;
    joined.erase(std::remove(joined.begin(), joined.end(), '\n'), joined.end());
    EXPECT_NE(joined.find("Kurz" + std::string(1500, 'x') + "Ende"), std::string::npos) << long_text;
    // The joined text cannot show whether the typed line ends survived, so this is checked
    // separately.
    EXPECT_NE(long_text.find("Kurz\n"), std::string::npos) << long_text;
    for (const std::string& line : kxtest::Lines(long_text)) EXPECT_LE(line.size(), (size_t)WRAP_LINE_MAX);
    fclose(print);
    EXPECT_EQ(Close_Print_List(nullptr), 1);
}

}  // namespace
