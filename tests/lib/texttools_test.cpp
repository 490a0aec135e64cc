// The in-place text tools, the data-version check and the field clamps.
#include "lib/fieldclamp.h"
#include "lib/texttools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The version numbers alone decide the result: an equal or older file gives 1, a newer one 0. The
// kind only selects the warning text, and a set batch flag silences that text without lifting the
// refusal, as the last case shows.
TEST(DataVersion, NewerFilesAreRefusedWithTheWarningOfTheirKind)
{
    struct Case {
        int         file, program, kind, batch, result;
        const char* message;   // a line of the warning, or "" for none
    };
    const Case cases[] = {
        {5, 5, DATA_VERSION_INPUT, 0, 1, ""},
        {4, 5, DATA_VERSION_INPUT, 0, 1, ""},
        {6, 5, DATA_VERSION_SILENT, 0, 0, ""},
        {6, 5, DATA_VERSION_INPUT, 0, 0, "Die Eingabedatei ist aktueller als die Programmversion"},
        {6, 5, DATA_VERSION_IMPORT, 0, 0, "Die Importdatei ist aktueller als die Programmversion"},
        {6, 5, DATA_VERSION_INPUT, 1, 0, ""},
    };
    for (const Case& c : cases) {
        // Set anew for each case, because the flag is kept outside the call being checked.
        Set_Batch_Flag(c.batch);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Check_Data_Version(c.file, c.program, c.kind), c.result) << c.file << c.kind;
        const std::string shown = testing::internal::GetCapturedStderr();
        if (*c.message) {
            EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        } else {
            // An empty text is found in every string, so the silent cases need this comparison:
            // nothing at all may be printed.
            EXPECT_EQ(shown, "");
        }
    }
    // The flag would otherwise stay set for tests that run later in the same process.
    Set_Batch_Flag(0);
}

TEST(TextTools, TildesStandForBlanksAndComeBack)
{
    // An array, not a pointer to a literal, since the tools write into the text itself.
    char text[] = "Lk 1  a";
    EXPECT_EQ(Blank_to_Tilde(text), 1);
    EXPECT_STREQ(text, "Lk~1~~a");
    EXPECT_EQ(Tilde_to_Blank(text), 1);
    EXPECT_STREQ(text, "Lk 1  a");
    char only[] = "~~~", empty[] = "";
    // The result tells whether anything but blanks is left, not whether something was replaced:
    // three tildes become three blanks and still give 0.
    EXPECT_EQ(Tilde_to_Blank(only), 0);
    EXPECT_STREQ(only, "   ");
    EXPECT_EQ(Tilde_to_Blank(empty), 0);
    EXPECT_EQ(Tilde_to_Blank(nullptr), 0);
}

TEST(TextTools, TrimmingAndRemovingBlanks)
{
    struct Case {
        const char* text;
        const char* trimmed;
        int         trim_result;
        // Inner blanks go too, whereas trimming keeps them: "  ab c  " becomes "abc" here but "ab
        // c" there.
        const char* compact;
    };
    const Case cases[] = {
        {"  ab c  ", "ab c", 1, "abc"},
        {"    ", "", 0, ""},
        {"", "", 0, ""},
        {"x", "x", 1, "x"},
    };
    for (const Case& c : cases) {
        // Each tool changes its argument, so each gets its own copy of the case's text.
        char a[32], b[32];
        strcpy(a, c.text);
        strcpy(b, c.text);
        EXPECT_EQ(Trim_Blanks_In_Place(a), c.trim_result) << c.text;
        EXPECT_STREQ(a, c.trimmed);
        Remove_All_Blanks(b);
        EXPECT_STREQ(b, c.compact);
    }
}

TEST(TextTools, PaddingToAWidthFillsOrCuts)
{
    char text[48] = "Lk 1";
    // The width counts the terminator: 41 gives 40 characters, the 4 of "Lk 1" and 36 blanks, so
    // the buffer needs at least 41 bytes.
    Pad_to_Width(text, 41);
    EXPECT_EQ(std::string(text), "Lk 1" + std::string(36, ' '));
    char longer[] = "abcdefgh";
    // By the same count a width of 4 leaves three characters.
    Pad_to_Width(longer, 4);
    EXPECT_STREQ(longer, "abc");
    EXPECT_EQ(Pad_to_Width(nullptr, 4), 0);
    char upper[] = "s355 äb";
    String_to_Upper(upper);
    // The umlaut keeps its bytes while s and b are raised.
    EXPECT_STREQ(upper, "S355 äB");
}

TEST(FieldClamps, EachKeepsItsRange)
{
    struct Case {
        double* (*clamp)(double*);
        double in, out;
    };
    const Case cases[] = {
        {Clamp_Float_NonNegative, -2, 0}, {Clamp_Float_NonNegative, 3e9, 3e9},
        {Clamp_Float_Min_One, 0.5, 1},    {Clamp_Float_Min_One, 7, 7},
        {Clamp_Float_0_1, -0.1, 0},       {Clamp_Float_0_1, 1.2, 1},
        {Clamp_Float_0_1, 0.4, 0.4},      {Clamp_Float_0_10, 11, 10},
        {Clamp_Float_0_10, -1, 0},        {Float_Absolute, -3.5, 3.5},
        {Float_Absolute, 2, 2},
    };
    for (const Case& c : cases) {
        double v = c.in;
        // The clamp works on the caller's value and hands back the same pointer, so a call can be
        // used directly as an expression; null comes back as null.
        EXPECT_EQ(c.clamp(&v), &v);
        EXPECT_EQ(v, c.out) << c.in;
        EXPECT_EQ(c.clamp(nullptr), nullptr);
    }
    double infinite = HUGE_VAL;
    // There is no upper limit here: even infinity passes unchanged.
    EXPECT_EQ(*Clamp_Float_NonNegative(&infinite), HUGE_VAL);
}

// A partial factor of a resistance is taken from 1.0 up (EN 1990 6.3.5: no
// Eurocode part nor annex uses less), rounded to the six decimals the files
// keep; a value below is refused (left NaN, which the field takes as "keep
// the old value") and told on standard error. The field shows two decimals,
// or as many as the value used has, up to six.
TEST(FieldClamps, ResistanceFactorsFromOneUpShownWithTheirDigits)
{
    // NAN in taken marks a refused value. The decimals are counted for refused values as well:
    // 0.999 needs three.
    const struct { double in; double taken; int decimals; } cases[] = {
        {1.0, 1.0, 2},           {1.25, 1.25, 2},        {1.005, 1.005, 3},
        {1.0625, 1.0625, 4},     {1.1234567, 1.123457, 6}, {0.999, NAN, 3},
        {0.001, NAN, 3},         {0.0, NAN, 2},          {-1.0, NAN, 2},
        // up to 2.0 (no part nor annex uses more than about 1.5)
        {2.0, 2.0, 2},           {2.000001, NAN, 6},     {1e6, NAN, 2},
    };
    for (const auto& c : cases) {
        double v = c.in;
        EXPECT_EQ(Factor_Decimals(c.in), c.decimals) << c.in;
        EXPECT_EQ(Resistance_Factor_Usable(c.in), !std::isnan(c.taken)) << c.in;
        testing::internal::CaptureStderr();
        Refuse_Resistance_Factor_Out_Of_Range(&v);
        const std::string err = testing::internal::GetCapturedStderr();
        if (std::isnan(c.taken)) {
            // NaN is unequal even to itself, so an equality check could not confirm it.
            EXPECT_TRUE(std::isnan(v)) << c.in;
            // Values above 2.0 get this wording too, so the lower limit is named whichever end was
            // passed.
            EXPECT_NE(err.find("mindestens 1.0"), std::string::npos) << err;
        } else {
            // Rounding to six decimals, 1.1234567 to 1.123457, may differ from the literal in the
            // last bits, hence the tolerant comparison.
            EXPECT_DOUBLE_EQ(v, c.taken) << c.in;
            EXPECT_EQ(err, "") << c.in;
        }
    }
    // NaN compares false with both limits, so a test for "too small or too large" alone would let
    // it through.
    EXPECT_FALSE(Resistance_Factor_Usable(NAN));
    EXPECT_FALSE(Resistance_Factor_Usable(HUGE_VAL));
    // Masonry (EN 1996-1-1 2.4.3: up to 3.0) and adhesive bonds (EN 1999-1-1
    // Table 8.1: 3.0) up to 4.0.
    const struct { double in; int usable; const char* fault; } large[] = {
        {3.0, 1, ""}, {4.0, 1, ""}, {4.000001, 0, "ist gr"}, {0.999, 0, "ist kleiner als 1.0"}};
    for (const auto& c : large) {
        EXPECT_EQ(Resistance_Factor_Within(c.in, LARGE_RESISTANCE_FACTOR_MAX), c.usable) << c.in;
        if (c.usable) continue;
        // Position 0 means the fault text begins with these words; which words depends on the
        // limit that was passed.
        EXPECT_EQ(std::string(Resistance_Factor_Fault(c.in, LARGE_RESISTANCE_FACTOR_MAX)).find(c.fault), 0u) << c.in;
        double v = c.in;
        testing::internal::CaptureStderr();
        Refuse_Large_Resistance_Factor(&v);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::isnan(v)) << c.in;
        EXPECT_NE(err.find("4.0"), std::string::npos) << err;
    }
    // 3.0 lies above the ordinary limit of 2.0, so it shows that the larger limit is applied.
    double taken = 3.0;
    Refuse_Large_Resistance_Factor(&taken);
    EXPECT_EQ(taken, 3.0);
    char text[FACTOR_TEXT_SIZE];
    Factor_Text(1e308, text);
    EXPECT_STREQ(text, "1e+308");   // never 309 digits
    // All six decimals must appear, or a value just over the limit would read as 2.00.
    Factor_Text(2.000001, text);
    EXPECT_STREQ(text, "2.000001");
    char format[FACTOR_FORMAT_SIZE];
    // The result is a printf format, not a number: the width 5 is passed in and the precision 3
    // comes from the digits of 1.005.
    Factor_Field_Format(1.005, 5, format);
    EXPECT_STREQ(format, "%5.3f");
}

}  // namespace
