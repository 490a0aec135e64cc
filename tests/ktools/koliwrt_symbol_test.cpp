// Symbol pictures and inline objects: the block of a symbol file of the
// viewer's font directory, and the escape groups with their clamped heights.
#include "ktools/koliwrt_symbol.h"

#include <gtest/gtest.h>

#include <string>

#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

// Checks the picture blocks written for symbol files and the escape groups written for inline
// rules, lines and rectangles. The picture tests write to the fixture's stream and compare all of
// it, so the text of a second call follows that of the first. The name prefix is kept between
// calls and tests, which is why SetUp empties it after the base class has opened the stream.
class SymbolTest : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Oli_Set_Picture_Prefix("");
    }
};

const std::string HEAD = "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n";

TEST_F(SymbolTest, SymbolPictureWithPrefix)
{
    Oli_Symbol_Picture(stream, 2, 1.5, "PFEIL.OCM");
    Oli_Set_Picture_Prefix("EC3_");
    // Sizes are written with one decimal: 0.84 becomes 0.8 and 0.36 becomes 0.4. The height
    // appears twice, in the size line and again before the path.
    Oli_Symbol_Picture(stream, 0.84, 0.36, "PFEIL.OCM");
    EXPECT_EQ(Written(), HEAD + "0 2.0 0 1.5\n 27 0 1.5 %FONT%\\PFEIL.OCM\n-1\n@OLI YPOS 1 -0.3\n"
                         + HEAD + "0 0.8 0 0.4\n 27 0 0.4 %FONT%\\EC3_PFEIL.OCM\n-1\n@OLI YPOS 1 -0.3\n");
}

// A symbol path is joined whole and kept on its line.
TEST_F(SymbolTest, LongPrefixIsJoinedWholeAndLineEndsBecomeBlanks)
{
    std::string prefix(150, 'p');
    Oli_Set_Picture_Prefix(prefix.c_str());
    // The line end inside the name must not split the record, as the block is read line by line:
    // "A\nB.OCM" is written as "A B.OCM".
    Oli_Symbol_Picture(stream, 1, 1, "A\nB.OCM");
    EXPECT_EQ(Written(), HEAD + "0 1.0 0 1.0\n 27 0 1.0 %FONT%\\" + prefix + "A B.OCM\n-1\n@OLI YPOS 1 -0.3\n");
    Oli_Symbol_Picture(nullptr, 1, 1, "A.OCM");
}

TEST_F(SymbolTest, FramedSymbolWithoutPrefix)
{
    Oli_Set_Picture_Prefix("EC3_");
    // The framed variant ignores the prefix set above. Its four lines run round the picture from
    // 0,0 over 0,1.5 and 3,1.5 to 3,0 and back.
    Oli_Symbol_Picture_Framed(stream, 3, 1.5, "LOGO.OCM");
    EXPECT_EQ(Written(), HEAD + "0 3.0 0 1.5\n 27 0 1.5 %FONT%\\LOGO.OCM\n"
                                " 1  0.000000 0.000000 0.000000 1.500000\n"
                                " 1  0.000000 1.500000 3.000000 1.500000\n"
                                " 1  3.000000 1.500000 3.000000 0.000000\n"
                                " 1  3.000000 0.000000 0.000000 0.000000\n-1\n@OLI YPOS 1 -0.3\n");
}

TEST_F(SymbolTest, InlineObjects)
{
    // Heights of rules, lines and rectangles are held between 0 and 1 (1.7 becomes 1, -3 becomes
    // 0), and a rectangle's heights are put in rising order, 0.8 and 0.2 as 0.2 and 0.8. The
    // double rule is not clamped: 0.05 gives -0.05 and 0.15, 0.1 to either side. A first rectangle
    // argument of 1 adds 3840 to the second, so 5 becomes 3845.
    struct {
        void (*write)(FILE*);
        const char* text;
    } cases[] = {
        {[](FILE* f) { Oli_Inline_Rule(f, 1.7); }, " ╬{╬L 0 -1 -1 1.000000 1.000000 }"},
        {[](FILE* f) { Oli_Inline_Rule(f, -3); }, " ╬{╬L 0 -1 -1 0.000000 0.000000 }"},
        {[](FILE* f) { Oli_Inline_Double_Rule(f, 0.05); },
         " ╬{╬L 0 -1 -1 -0.050000 -0.050000 }  ╬{╬L 0 -1 -1 0.150000 0.150000 } "},
        {[](FILE* f) { Oli_Inline_Line(f, 0.1, 0.9, -0.5, 2); },
         " ╬{╬L 0 0.100000 0.900000 0.000000 1.000000 } "},
        {[](FILE* f) { Oli_Inline_Rect(f, 0, 70, 1, 2, 0.8, 0.2); },
         " ╬{╬R 0 1.000000 2.000000 0.200000 0.800000 } "},
        {[](FILE* f) { Oli_Inline_Rect(f, 1, 5, 0, 1, 0, 1.5); },
         " ╬{╬R 3845 0.000000 1.000000 0.000000 1.000000 } "},
        {[](FILE* f) { Oli_Inline_Rect(f, 0, -4, 0, 1, 0, 1); },
         " ╬{╬R 0 0.000000 1.000000 0.000000 1.000000 } "},
        {[](FILE* f) { Oli_Inline_Rect_Full(f, 1, 64); }, " ╬{╬R 3904 -1 -1 -1 -1} "},
    };
    for (const auto& c : cases) {
        // Each case gets a stream of its own, so the expected text holds one object only.
        FILE* f = tmpfile();
        c.write(f);
        EXPECT_EQ(Contents(f), c.text);
        fclose(f);
    }
}

}  // namespace
