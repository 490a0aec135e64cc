// Umlaut conversions between code pages 850 and 1252 and HTML, apostrophes,
// and the file-name check with its messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lib/codepage.h"

namespace {

// The umlauts and the sharp s in code page 1252 (Ä Ö Ü ä ö ü ß).
const char CP1252_UMLAUTS[] = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF";

TEST(CodePage, UmlautsConvertBetween1252And850)
{
    EXPECT_STREQ(Umlauts_1252_To_850(CP1252_UMLAUTS), "ÄÖÜäöüß");
    EXPECT_STREQ(Umlauts_850_To_1252("ÄÖÜäöüß"), CP1252_UMLAUTS);
    EXPECT_STREQ(Umlauts_850_To_1252("Maße: 3 m"), "Ma\xDF" "e: 3 m");
    EXPECT_STREQ(Umlauts_1252_To_850(""), "");
    EXPECT_STREQ(Umlauts_850_To_1252(nullptr), "");
}

TEST(CodePage, RoundTripKeepsEveryOtherByte)
{
    // Every byte value but the terminator and the fourteen codes of the table.
    const std::string codes = std::string(CP1252_UMLAUTS) + "ÄÖÜäöüß";
    std::string text;
    for (int b = 1; b < 256; b++) {
        if (codes.find((char)b) == std::string::npos) text += (char)b;
    }
    while (text.size() < 511) text += text.substr(0, 511 - text.size());
    std::string with_umlauts = text.substr(0, 500) + CP1252_UMLAUTS + "ab";
    ASSERT_EQ(with_umlauts.size(), 509u);
    for (const std::string& input : {text, with_umlauts}) {
        std::string in850 = Umlauts_1252_To_850(input.c_str());
        EXPECT_EQ(Umlauts_850_To_1252(in850.c_str()), input);
    }
}

TEST(CodePage, ConversionsKeepAtMost511Bytes)
{
    std::string text(600, 'a');
    EXPECT_EQ(strlen(Umlauts_1252_To_850(text.c_str())), 511u);
    EXPECT_EQ(strlen(Umlauts_850_To_1252(text.c_str())), 511u);
    EXPECT_EQ(strlen(Apostrophes_To_Acute(text.c_str())), 511u);
}

TEST(CodePage, HtmlEntitiesForTheSevenLetters)
{
    EXPECT_STREQ(Umlauts_To_Html("Größe Übermaß"), "Gr&ouml;&szlig;e &Uuml;berma&szlig;");
    EXPECT_STREQ(Umlauts_To_Html("ÄÖäü"), "&Auml;&Ouml;&auml;&uuml;");
    EXPECT_STREQ(Umlauts_To_Html("<b>"), "<b>");
}

TEST(CodePage, HtmlOutputStopsBeyond503Bytes)
{
    std::string blanks(600, ' ');
    EXPECT_EQ(std::string(Umlauts_To_Html(blanks.c_str())), std::string(504, ' '));

    // An entity that starts at 503 bytes still fits whole: 510 bytes at most.
    std::string text = std::string(503, 'x') + "ßßß";
    std::string html = Umlauts_To_Html(text.c_str());
    EXPECT_EQ(html, std::string(503, 'x') + "&szlig;");
    std::string sharp(200, 'ß');
    EXPECT_LE(strlen(Umlauts_To_Html(sharp.c_str())), 510u);
}

TEST(CodePage, ApostrophesBecomeAcuteAccents)
{
    EXPECT_STREQ(Apostrophes_To_Acute("Rock'n'Roll"), "Rock\xB4n\xB4Roll");
    EXPECT_STREQ(Apostrophes_To_Acute(""), "");
}

// What a conversion changed, for the readers that count characters of the
// file: the spans of the converted text that stand for other than one
// character byte for byte, and the counts that read them back. "x€y":
// € is 3 bytes EUR for one character; "e" U+0301 is one byte for two.
TEST(CodePage, Utf8To850SaysWhereTheTextGrewOrShrank)
{
    std::string text = u8"x\u20ACye\u0301z\u0142";   // x € y e-acute z ł
    Text_850_Changes changes;
    ASSERT_EQ(UTF8_To_850_In_Place(&text[0], &changes), 2);   // € and ł
    text.resize(strlen(text.c_str()));
    EXPECT_EQ(text, "xEURy\x82zl");
    ASSERT_EQ(changes.spans.size(), 3u);
    EXPECT_EQ(changes.lacking, 2);
    const struct { size_t offset, bytes, characters; bool lacking; } spans[] = {
        {1, 3, 1, true}, {5, 1, 2, false}, {7, 1, 1, true}};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(changes.spans[i].offset, spans[i].offset) << i;
        EXPECT_EQ(changes.spans[i].bytes, spans[i].bytes) << i;
        EXPECT_EQ(changes.spans[i].characters, spans[i].characters) << i;
        EXPECT_EQ(changes.spans[i].lacking, spans[i].lacking) << i;
    }
    // The 8 bytes stand for the 7 characters of the file (x € y e ´ z ł).
    EXPECT_EQ(Text_850_Characters(&changes, 0, text.size()), 7u);
    EXPECT_EQ(Text_850_Characters(&changes, 0, 4), 2u);   // x €
    EXPECT_EQ(Text_850_Bytes(&changes, 0, 2), 4u);        // "xEUR"
    EXPECT_EQ(Text_850_Bytes(&changes, 0, 5), 6u);        // x € y e ´: "xEURy" + é
    EXPECT_EQ(Text_850_Bytes(&changes, 4, 3), 2u);        // y e ´ from byte 4: "y" + é
    EXPECT_EQ(Text_850_Bytes(nullptr, 3, 5), 5u);
    // A mark that composes with nothing joins the letter before it.
    std::string marked = u8"ax\u0301";
    ASSERT_EQ(UTF8_To_850_In_Place(&marked[0], &changes), 1);
    ASSERT_EQ(changes.spans.size(), 1u);
    EXPECT_EQ(changes.spans[0].offset, 1u);
    EXPECT_EQ(changes.spans[0].characters, 2u);
    EXPECT_EQ(Text_850_Characters(&changes, 0, 2), 3u);
}

TEST(FileName, AllowedAndRefusedNames)
{
    struct Case {
        const char* name;
        int allowed;
    };
    const Case cases[] = {
        {"Position 12.INP", 1}, {"...", 1}, {"", 1}, {".hidden", 1}, {"Träger", 1},
        {".", 0}, {"..", 0}, {"plan:", 0}, {"a\\b", 0}, {"a/b", 0}, {"*.VAV", 0},
        {"a?", 0}, {"\"x\"", 0}, {"<x>", 0}, {"a|b", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Check_File_Name(c.name, 0), c.allowed) << c.name;
    EXPECT_EQ(Check_File_Name(nullptr, 0), 0);
}

// The refusals reach the terminal in its character set: UTF-8 under a UTF-8 locale.
TEST(FileName, RefusalsAreShownOnlyWhenAsked)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_File_Name("..", 0), 0);
    EXPECT_EQ(Check_File_Name("a:b", 0), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_File_Name(".", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              u8"Eine Datei darf weder '.' noch '..' heißen!\n");

    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_File_Name("a|b", 1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              u8"Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!\n");

    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_File_Name("ok", 1), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    unsetenv("LC_ALL");
}

}  // namespace

// UTF-8 into code page 850 (the code chart of CP850: ü 0x81, é 0x82, ä 0x84,
// Ä 0x8E, ö 0x94, Ø 0x9D, á 0xA0, ß 0xE1, µ 0xE6, ± 0xF1, ² 0xFD; the euro sign
// and the Greek capital sigma are not in it). Invalid UTF-8 stays as it was.
TEST(CodePage, Utf8To850)
{
    struct Case {
        const char* utf8;
        const char* cp850;
        int lost;
    } cases[] = {
        {"Halle", "Halle", 0},
        {"St\xC3\xBCtze", "St\x81tze", 0},
        {"\xC3\x84u\xC3\x9F" "ere \xC3\x98 \xC2\xB1\xC2\xB2 \xC2\xB5m caf\xC3\xA9 \xC3\xA1 \xC3\xB6",
         "\x8Eu\xE1" "ere \x9D \xF1\xFD \xE6m caf\x82 \xA0 \x94", 0},
        // What code page 850 lacks reads as its nearest letter (the base
        // letter without its mark, ő as ö, œ as oe, € as EUR), '?' where
        // nothing is near (Σ); each counted.
        {"12 \xE2\x82\xAC und \xCE\xA3", "12 EUR und ?", 2},
        {u8"Łódź: ą ę ł ń ś ź ż", "L\xA2" "dz: a e l n s z z", 9},
        {u8"c\u0153ur \u2013 \u201Ez\u201C \u2026 Erd\u0151s \u0218", "coeur - \"z\" ... Erd\x94s S", 7},
        // A letter in decomposed form reads as the letter CP850 holds
        // (UnicodeData.txt: U+00E9 = 0065 0301, U+00FC = 0075 0308): e and
        // the combining acute are é, "Stu" U+0308 "tze" is Stütze; a mark
        // that composes with nothing is dropped behind its letter, counted.
        {u8"e\u0301t\u00E9", "\x82t\x82", 0},
        {u8"Stu\u0308tze", "St\x81tze", 0},
        {u8"Erdo\u030Bs c\u030C x\u0301", "Erd\x94s c x", 3},   // ő as ö, č as c, x without its mark
        {"\xEF\xBB\xBF" "Halle", "Halle", 0},        // a byte-order mark: no character, no loss
        {"St\x81tze", "St\x81tze", -1},           // CP850 already: no UTF-8
        {"Ende \xC3", "Ende \xC3", -1},            // a character cut off
        {"", "", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.utf8;
        EXPECT_EQ(UTF8_To_850_In_Place(&text[0]), c.lost) << c.utf8;
        EXPECT_STREQ(text.c_str(), c.cp850) << c.utf8;
    }
    EXPECT_EQ(UTF8_To_850_In_Place(nullptr), -1);
}
