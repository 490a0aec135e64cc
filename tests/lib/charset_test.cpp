// The program's texts are code page 850 whatever the source encoding: the
// data files and the print list depend on these exact bytes.
#include <gtest/gtest.h>

#include <cstring>

TEST(Charset, LiteralsAreCodePage850)
{
    struct Case { const char* text; unsigned char byte; };
    const Case cases[] = {
        {"«", 0xAE}, {"»", 0xAF}, {"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81},
        {"Ä", 0x8E}, {"Ö", 0x99}, {"Ü", 0x9A}, {"ß", 0xE1}, {"╬", 0xCE},
        {"²", 0xFD}, {"µ", 0xE6}, {"·", 0xFA},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(strlen(c.text), 1u) << "not a single byte: " << (int)(unsigned char)c.text[0];
        EXPECT_EQ((unsigned char)c.text[0], c.byte);
    }
}
