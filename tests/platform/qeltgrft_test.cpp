// Print-list layout records: one "@OLI" line per call, texts kept on one line,
// bad arguments refused, and the printed length of print-list texts.
#include "platform/qeltgrft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

TEST(LayoutRecords, OneLinePerCallInCallOrder)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(OLI_setYPositionCM(f, 1, -0.6011333), 0);
    OLI_reserveSpaceCM(f, 3.0);
    OLI_setMarginsCM(f, 1, 1.4, 0);
    OLI_pushMargins(f);
    OLI_popMargins(f, 0x100000);
    OLI_resetMaxMargin(f);
    OLI_storeYPosition(f, 1);
    OLI_restoreYPosition(f, 1);
    OLI_setFlags(f, 0x380);
    OLI_setConvertionFlags(f, 1);
    OLI_setLayout(f, 4115);
    OLI_setBookmark(f, 16, "1. Eingabe");
    OLI_setBookmark(f, 15, "");
    OLI_setBookmark(f, 17, nullptr);
    EXPECT_EQ(Contents(f), "@OLI YPOS 1 -0.6011333\n@OLI RESERVE 3\n@OLI MARGINS 1 1.4 0\n"
                           "@OLI PUSHMARGINS\n@OLI POPMARGINS 0x100000\n@OLI RESETMAXMARGIN\n"
                           "@OLI STOREYPOS 1\n@OLI RESTOREYPOS 1\n@OLI FLAGS 0x380\n"
                           "@OLI CONVERTFLAGS 1\n@OLI LAYOUT 4115\n@OLI BOOKMARK 16 :1. Eingabe\n"
                           "@OLI BOOKMARK 15 :\n@OLI BOOKMARK 17\n");
    fclose(f);
}

TEST(LayoutRecords, BookmarkTextStaysOnItsLine)
{
    FILE* f = tmpfile();
    OLI_setBookmark(f, 0, "Pos\r\n#NEWPAGE «x» 50%s");
    EXPECT_EQ(Contents(f), "@OLI BOOKMARK 0 :Pos  #NEWPAGE «x» 50%s\n");
    fclose(f);
}

TEST(LayoutRecords, BadArgumentsAndFailedWritesGiveMinusOne)
{
    EXPECT_EQ(OLI_setFlags(nullptr, 1), -1);
    EXPECT_EQ(OLI_setBookmark(nullptr, 0, "x"), -1);
    FILE* f = tmpfile();
    EXPECT_EQ(OLI_storeYPosition(f, 10), -1);
    EXPECT_EQ(OLI_restoreYPosition(f, -1), -1);
    EXPECT_EQ(Contents(f), "");
    fclose(f);
    FILE* readonly = fopen("/dev/null", "r");
    ASSERT_NE(readonly, nullptr);
    EXPECT_EQ(OLI_reserveSpaceCM(readonly, 1.0), -1);
    fclose(readonly);
}

TEST(StringLength, EscapeSequencesAreNotCounted)
{
    struct { const char* text; int length; } cases[] = {
        {"abc", 3}, {"f╬\\y╬r", 2}, {"a╬{C 1 230 0 0}b╬{C 768}c", 3}, {"x╬", 1},
        {"a╬{x\nb", 2}, {"", 0}, {"Ausnutzung ╬HU╬r", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

// Numbers of the print list: printf digits, right-aligned, trimmed on request.
TEST(FormatNumber, WidthDecimalsAndFlags)
{
    struct Case {
        double      value;
        unsigned    flags;
        int         width, decimals, min_decimals;
        const char* text;
    } cases[] = {
        {1.5, 0, 6, 2, 2, "  1.50"},
        {-12.345, 0, 3, 1, 1, "-12.3"},                    // never cut
        {1.35, 0x372, 20, 5, 2, "1.35"},                   // trimmed, unpadded
        {1.5, 0x372, 20, 5, 2, "1.50"},                    // down to two decimals
        {2.0, FORMAT_NUMBER_TRIM, 0, 3, 0, "2"},           // the point goes too
        {1.23456789, 0x372, 20, 5, 2, "1.23457"},
        {-0.2, FORMAT_NUMBER_NO_NEGATIVE_ZERO, 4, 0, 0, "   0"},
        {-0.2, 0, 4, 0, 0, "  -0"},
        {-0.004, FORMAT_NUMBER_NO_NEGATIVE_ZERO, 0, 2, 2, "0.00"},
        {3.0, FORMAT_NUMBER_NO_PADDING, 8, 1, 1, "3.0"},
        {std::nan(""), 0, 3, 2, 2, "  ?"},
        {1e308, 0, 0, 99, 0, nullptr},                     // decimals capped, no overrun
    };
    for (const Case& c : cases) {
        const char* text = formatNumber(c.value, c.flags, c.width, c.decimals, c.min_decimals);
        if (c.text != nullptr) EXPECT_STREQ(text, c.text) << c.value;
        else EXPECT_EQ(std::string(text).size(), 309u + 1u + 20u);
    }
}

}  // namespace
