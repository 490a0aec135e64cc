// A text the user typed, through the print list and the print font: every
// byte prints as its CP850 character, or, where the font draws a sign of its
// own for it, as the nearest character the font draws as typed.
#include "ktools/koliwrt.h"
#include "viewer/viewer_text.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <string>

// What the print font draws for the bytes of a list text.
static std::u32string Drawn(const std::string& bytes)
{
    std::u32string out;
    for (unsigned char b : bytes) out += (char32_t)Viewer_Codepoint(b);
    return out;
}

// The CP850 character of a byte, as the user typed it.
static char32_t Typed(unsigned char byte)
{
    iconv_t cd = iconv_open("UTF-32LE", "CP850");
    EXPECT_NE(cd, (iconv_t)-1);
    char in = (char)byte;
    unsigned char out[4] = {0, 0, 0, 0};
    char* ip = &in;
    char* op = (char*)out;
    size_t il = 1, ol = sizeof out;
    iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    return (char32_t)(out[0] | out[1] << 8 | out[2] << 16 | (uint32_t)out[3] << 24);
}

// The characters the checks of the print list found drawn as other signs,
// with the character the list now prints (the umlauts and ß as typed).
static const struct { unsigned char byte; const char32_t* printed; } NAMED[] = {
    {0x88, U"e"},   // ê drew the arrow
    {0x89, U"e"},   // ë drew per mille
    {0x8C, U"i"},   // î drew the bar diameter
    {0xA3, U"u"},   // ú drew Delta
    {0xC6, U"a"},   // ã drew mu
    {0xE0, U"O"},   // Ó drew alpha
    {0xEC, U"y"},   // ý drew infinity
    {0xF3, U"3/4"}, // ¾ drew less-or-equal
    {0xFA, U"."},   // · drew superscript 3
    {0xCE, U"+"},   // ╬ opened an escape
    {0x84, U"\u00E4"}, {0x94, U"\u00F6"}, {0x81, U"\u00FC"},   // ä ö ü
    {0x8E, U"\u00C4"}, {0x99, U"\u00D6"}, {0x9A, U"\u00DC"},   // Ä Ö Ü
    {0xE1, U"\u00DF"}, {0x82, U"\u00E9"},                      // ß é
};

TEST(TypedText, TheNamedCharactersPrintAsTypedOrTheirSubstitute)
{
    for (const auto& c : NAMED) {
        const char text[2] = {(char)c.byte, 0};
        EXPECT_EQ(Drawn(Oli_Typed_Text(text).c_str()), std::u32string(c.printed)) << "byte 0x" << std::hex << (int)c.byte;
    }
}

// Every byte 0x80-0xFF: a byte the font draws as its CP850 character passes
// unchanged; any other becomes a substitute the font draws as itself (ASCII).
TEST(TypedText, EveryHighByteDrawsAsTypedOrAsAnAsciiSubstitute)
{
    int substituted = 0;
    for (int b = 0x80; b <= 0xFF; b++) {
        const char text[2] = {(char)b, 0};
        const std::string out = Oli_Typed_Text(text).c_str();
        if (Viewer_Codepoint((unsigned char)b) == (uint32_t)Typed((unsigned char)b) && b != 0xCE) {
            EXPECT_EQ(out, std::string(text)) << "byte 0x" << std::hex << b;
            continue;
        }
        substituted++;
        ASSERT_FALSE(out.empty());
        for (unsigned char o : out) {
            EXPECT_LT(o, 0x80) << "byte 0x" << std::hex << b;
            EXPECT_EQ(Viewer_Codepoint(o), (uint32_t)o) << "byte 0x" << std::hex << b;
        }
    }
    // The print font's own signs in 0x80-0xFF that differ from CP850, and the escape byte.
    EXPECT_EQ(substituted, 33);
}

// A line end in a typed text would end the list's line: it prints as a blank.
TEST(TypedText, ALineEndBecomesABlankAndATitleKeepsItsWords)
{
    EXPECT_STREQ(Oli_Typed_Text("a\nb\rc").c_str(), "a b c");
    EXPECT_STREQ(Oli_Typed_Text(nullptr).c_str(), "");
    // "Poutre fenêtre, Stütze": ê (0x88) -> e, ü (0x81) as typed.
    EXPECT_STREQ(Oli_Typed_Text("Poutre fen\x88tre, St\x81tze").c_str(), "Poutre fenetre, St\x81tze");
}
