// The user's remarks in the print list: the logo's graphic block byte for
// byte, the wrapped lines of the text, and the texts that print nothing.
#include "ktools/koliwrt_comment.h"

#include "ktools/koliwrt.h"
#include "lib/wraptext.h"
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

static std::string Printed(void (*print)(FILE*, const char*), const char* text)
{
    FILE* f = tmpfile();
    Para_Reset();
    print(f, text);
    fflush(f);
    long size = ftell(f);
    rewind(f);
    std::string out((size_t)size, '\0');
    if (size > 0 && fread(&out[0], 1, (size_t)size, f) != (size_t)size) out = "(unreadable)";
    fclose(f);
    return out;
}

// Without a graphics mode the platform measures every byte of the raster
// font as RFONT_WIDTH + RFONT_SPACE = 7 pixels (docs/platform.md): 85 bytes
// (595 pixels) fit into 600, the 86th makes the prefix wider.
static const int BYTE_PIXELS = 7;

// The flags 0x1000000 | 0x8000000 | 512, the kept position, the logo's graphic
// block of one font symbol 1.2 cm square, the margins 1.4 cm beside it, the
// paragraph of the three lines (the empty one a blank), the margins back and
// the position below the logo.
TEST(UserComment, LogoBlockAndTheWrappedLinesByteForByte)
{
    ASSERT_EQ(RFONT_WIDTH + RFONT_SPACE, BYTE_PIXELS);
    EXPECT_EQ(Printed(Print_User_Comment, "ab\n\ncd"),
              "@OLI FLAGS 0x9000200\n"
              "@OLI STOREYPOS 1\n"
              "#SHOWGRAFIC\n"
              "0 0 0\n"
              "0 0 0\n"
              "-1\n"
              "0.0 1.2 1.2 0.0\n"
              "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"
              "-1\n"
              "@OLI PUSHMARGINS\n"
              "@OLI MARGINS 1 1.4 0\n"
              "@OLI RESTOREYPOS 1\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n"
              " ab\n"
              "  \n"
              " cd\n"
              "#END_OF_TEXT\n0x2000\n-1\n"
              "@OLI POPMARGINS 0x100000\n"
              "@OLI YPOS 4 0\n"
              "@OLI FLAGS 0x2000000\n");
    EXPECT_EQ(Printed(Print_User_Text, "ab\n\ncd"),
              "@OLI FLAGS 0x9000200\n"
              "\n#SHOWPARA\n0x0\n4\n-1\n ab\n  \n cd\n#END_OF_TEXT\n0x2000\n-1\n"
              "@OLI FLAGS 0x2000000\n");
}

TEST(UserComment, TextsThatSayNothingPrintNothing)
{
    for (const char* text : {(const char*)nullptr, "", " ", "\n"}) {
        EXPECT_EQ(Printed(Print_User_Comment, text), "") << (text ? text : "null");
        EXPECT_EQ(Printed(Print_User_Text, text), "") << (text ? text : "null");
    }
}

// A word wider than the line: cut after the byte that made the prefix wider
// (86 bytes at 600 pixels, 97 at 675: 96 x 7 = 672 fits), the rest below.
TEST(UserComment, WordWiderThanTheLineIsCutAfterTheByteThatExceeded)
{
    std::string word(100, 'x');
    std::string comment = Printed(Print_User_Comment, word.c_str());
    EXPECT_NE(comment.find("\n " + std::string(86, 'x') + "\n " + std::string(14, 'x') + "\n"), std::string::npos)
        << comment;
    std::string text = Printed(Print_User_Text, word.c_str());
    EXPECT_NE(text.find("\n " + std::string(97, 'x') + "\n " + std::string(3, 'x') + "\n"), std::string::npos) << text;
}
