// Print-control record: defaults, the file block in every version, the
// remarks as a counted word.
#include "app/printctl.h"
#include "app_fixture.h"
#include "lib/codepage.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using kxapp::Text_Stream;
using kxapp::Written;

class PrintControlTest : public ::testing::Test {
protected:
    Print_Control_Record r{};
    void SetUp() override
    {
        Set_Batch_Flag(1);
        Print_Control_Defaults(&r);
    }
    void TearDown() override
    {
        Print_Control_Free(&r);
        Set_Batch_Flag(0);
    }
    int Read(const std::string& text)
    {
        FILE* f = Text_Stream(text);
        int result = Print_Control_Read(f, &r);
        fclose(f);
        return result;
    }
    void Set_Remarks(const char* text)
    {
        Print_Control_Free(&r);
        r.remarks = strdup(text);
    }
};

// The batch run writes a print list for the six modes and refuses the rest.
TEST(PrintResultsMode, KnownModesAreTheSixOfTheList)
{
    const struct { int mode; int known; } cases[] = {
        {-1, 0}, {RESULTS_MINIMAL, 1}, {RESULTS_STANDARD, 1}, {RESULTS_PREVIEW, 1}, {6, 0}, {1005, 0}};
    for (const auto& c : cases) EXPECT_EQ(Print_Results_Mode_Known(c.mode), c.known) << c.mode;
}

TEST_F(PrintControlTest, DefaultsOfThisProgram)
{
    EXPECT_EQ(r.graphic, 1);
    EXPECT_EQ(r.additional, 0);
    EXPECT_EQ(r.partial_factors, 1);
    EXPECT_EQ(r.input_parameters, 1);
    EXPECT_EQ(r.nad_parameters, 0);
    EXPECT_EQ(r.rules, 1);
    EXPECT_EQ(r.optimised_table, 1);
    EXPECT_EQ(r.intermediate, 1);
    EXPECT_EQ(r.sketches, 1);
    EXPECT_EQ(r.results_mode, RESULTS_TABLE);
    EXPECT_EQ(r.detail, 1);
    EXPECT_EQ(r.suppress_numbering, 0);
    EXPECT_EQ(r.graphic_scale, 0.0);
    EXPECT_EQ(r.tolerance, 0.0);
    EXPECT_EQ(r.remarks, nullptr);
}

TEST_F(PrintControlTest, RemarksAreLengthAndOneWord)
{
    Set_Remarks("Mein Text");
    std::string text = Written([&](FILE* f) { EXPECT_EQ(Print_Control_Write(f, &r), 0); });
    EXPECT_NE(text.find(" 9 Mein~Text\n"), std::string::npos) << text;
    EXPECT_STREQ(r.remarks, "Mein Text");
    Print_Control_Free(&r);
    ASSERT_EQ(Read(text), 0);
    ASSERT_NE(r.remarks, nullptr);
    EXPECT_STREQ(r.remarks, "Mein Text");
}

TEST_F(PrintControlTest, RoundTripOfEveryField)
{
    r.graphic = 0;
    r.additional = 1;
    r.partial_factors = 0;
    r.input_parameters = 0;
    r.nad_parameters = 1;
    r.rules = 0;
    r.optimised_table = 0;
    r.intermediate = 0;
    r.sketches = 0;
    r.results_mode = RESULTS_GOVERNING;
    r.detail = -3;
    r.suppress_numbering = 1;
    r.further = 1;
    r.graphic_scale = 12.5;
    r.tolerance = 2.5;
    Set_Remarks("Zeile 1\nZeile  2 \n\nEnde");
    const Print_Control_Record before = r;
    std::string text = Written([&](FILE* f) { Print_Control_Write(f, &r); });
    Print_Control_Record back{};
    FILE* f = Text_Stream(text);
    ASSERT_EQ(Print_Control_Read(f, &back), 0);
    fclose(f);
    EXPECT_EQ(memcmp(&back, &before, offsetof(Print_Control_Record, remarks)), 0);
    EXPECT_STREQ(back.remarks, "Zeile 1\nZeile  2 \n\nEnde");
    Print_Control_Free(&back);
}

TEST_F(PrintControlTest, BlockHoldsTheFieldsInTheirOrder)
{
    int* const ints[] = {&r.graphic,         &r.additional, &r.partial_factors,
                         &r.input_parameters, &r.results_mode, &r.nad_parameters,
                         &r.rules,            &r.optimised_table, &r.intermediate,
                         &r.sketches,         &r.detail,     &r.suppress_numbering,
                         &r.further};
    for (int i = 0; i < 13; i++) *ints[i] = 11 + i;
    r.graphic_scale = 16.5;
    r.tolerance = 7.5;
    Set_Remarks("a b\nc");
    const std::string text = " 7\n 11 12 13 14 15 16.500000 16 17 18 19 20 21 22 23 7.500000\n"
                             " 5 a~b\nc\n";
    EXPECT_EQ(Written([&](FILE* f) { Print_Control_Write(f, &r); }), text);
    // The reader takes each field from its own place: one field at a time
    // holds a mark in its range (a switch 1, the results mode 4, the detail
    // -5), every other field 0. (11 to 23, as written above, is no switch.)
    for (int marked = 0; marked < 13; marked++) {
        for (int i = 0; i < 13; i++) *ints[i] = 0;
        *ints[marked] = ints[marked] == &r.results_mode ? 4 : ints[marked] == &r.detail ? -5 : 1;
        Print_Control_Record back{};
        FILE* f = Text_Stream(Written([&](FILE* g) { Print_Control_Write(g, &r); }));
        ASSERT_EQ(Print_Control_Read(f, &back), 0) << marked;
        fclose(f);
        const int* const read[] = {&back.graphic,         &back.additional, &back.partial_factors,
                                   &back.input_parameters, &back.results_mode, &back.nad_parameters,
                                   &back.rules,            &back.optimised_table, &back.intermediate,
                                   &back.sketches,         &back.detail,     &back.suppress_numbering,
                                   &back.further};
        for (int i = 0; i < 13; i++) EXPECT_EQ(*read[i], *ints[i]) << marked << " " << i;
        EXPECT_EQ(back.graphic_scale, 16.5);
        EXPECT_EQ(back.tolerance, 7.5);
        EXPECT_STREQ(back.remarks, "a b\nc");
        Print_Control_Free(&back);
    }
    Print_Control_Record back{};
    FILE* f = Text_Stream(text);
    EXPECT_EQ(Print_Control_Read(f, &back), 1);
    fclose(f);
    Print_Control_Free(&back);
}

TEST_F(PrintControlTest, OlderVersionsKeepWhatTheyLack)
{
    const std::string fields = " 0 1 0 0 2 7.5 1 0 0";
    r.intermediate = 7;
    r.sketches = 7;
    r.detail = 7;
    r.suppress_numbering = 7;
    r.further = 7;
    r.tolerance = 7.0;
    Set_Remarks("alt");
    // version, the fields after the nine, what stays as it was
    ASSERT_EQ(Read(" 0\n" + fields + "\n"), 0);
    EXPECT_EQ(r.results_mode, 2);
    EXPECT_EQ(r.graphic_scale, 7.5);
    EXPECT_EQ(r.intermediate, 7);
    ASSERT_EQ(Read(" 2\n" + fields + " 0 0\n"), 0);
    EXPECT_EQ(r.sketches, 0);
    EXPECT_EQ(r.detail, 7);
    // A block of version 4 leaves the further switch, the tolerance and the remarks.
    ASSERT_EQ(Read(" 4\n" + fields + " 0 0 -2 1\n"), 0);
    EXPECT_EQ(r.detail, -2);
    EXPECT_EQ(r.suppress_numbering, 1);
    EXPECT_EQ(r.further, 7);
    EXPECT_EQ(r.tolerance, 7.0);
    EXPECT_STREQ(r.remarks, "alt");
    // Version 5 reads the remarks, version 6 the further switch first.
    ASSERT_EQ(Read(" 5\n" + fields + " 0 0 1 0 0\n"), 0);
    EXPECT_EQ(r.remarks, nullptr);
    EXPECT_EQ(r.further, 7);
    ASSERT_EQ(Read(" 6\n" + fields + " 0 0 1 0 0 3 neu\n"), 0);
    EXPECT_EQ(r.further, 0);
    EXPECT_STREQ(r.remarks, "neu");
    EXPECT_EQ(r.tolerance, 7.0);
}

TEST_F(PrintControlTest, RefusedBlocks)
{
    using namespace std::string_literals;
    const std::string fields = " 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0";
    // a byte 0 among the remarks would cut them where it stands
    const std::string byte_zero = " 7\n" + fields + " 7 Dach\0alt\n"s;
    const std::string cases[] = {
        " 8\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 0\n",   // newer than the program
        " 7\n 1 0 1 1 3\n",                            // short
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 20 zu~kurz\n",
        " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0 2000000000 x\n",   // beyond the limit
        byte_zero,
        "",
    };
    for (const std::string& text : cases) {
        EXPECT_EQ(Read(text), 1) << text;
        EXPECT_EQ(r.remarks, nullptr) << text;
    }
    Field_Clear();
    Read(byte_zero);
    EXPECT_NE(strstr(Field_Refusal(), "Vorbemerkungen enthalten nach 4 Zeichen ein Nullbyte"),
              nullptr)
        << Field_Refusal();
    EXPECT_EQ(Read(" 7\n" + fields + " 0\n"), 0);
    EXPECT_EQ(Print_Control_Write(nullptr, &r), 1);
}

// A length counting the remarks' bytes in UTF-8 (fenêtre: 8) where the file
// is read in code page 850 (7 bytes) ran into the settings line after it; its
// rest was refused as "Experteneinstellungen ... keine ganze Zahl". The reason
// names the remarks; a length that ends the line, with blanks before the line
// end as a hand-written file has them, is taken.
TEST_F(PrintControlTest, RemarksLengthBeyondTheirLine)
{
    const std::string fields = " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0";
    const struct { const char* remarks; int refused; } cases[] = {
        {" 8 fenêtre\n 448 464 464 0 0 1 0 150 1 1\n", 1},   // UTF-8 bytes
        {" 3 Dach\n 448 464\n", 1},                         // shorter than the remarks
        {" 7 fenêtre\n 448 464 464 0 0 1 0 150 1 1\n", 0},   // code page 850 bytes
        {" 4 Dach  \n", 0},
        {" 4 Dach", 0},
    };
    for (const auto& c : cases) {
        Field_Clear();
        EXPECT_EQ(Read(fields + c.remarks), c.refused) << c.remarks;
        if (!c.refused) continue;
        EXPECT_EQ(r.remarks, nullptr) << c.remarks;
        EXPECT_NE(strstr(Field_Refusal(), "Länge der Vorbemerkungen"), nullptr) << Field_Refusal();
        EXPECT_NE(strstr(Field_Refusal(), "Codepage 850"), nullptr) << Field_Refusal();
    }
}

// The remarks' length counts characters, one a character also in a file in
// UTF-8, as a save writes it: a sign code page 850 lacks, read as its nearest
// text of several bytes (€ as "EUR", … as "..."), is one character of the
// file, and the remarks that hold it are taken whole, not refused because the
// count ends inside the text it became.
TEST_F(PrintControlTest, RemarksOfAFileInUtf8CountItsCharacters)
{
    const std::string fields = " 7\n 1 0 1 1 3 0.0 0 1 1 1 1 1 0 0 0.0";
    const std::string remarks = u8"Preis~\u20AC~\u2026~\u2264~\u2265~\u2122~fen\u00EAtre";   // 23 characters
    const struct { const char* length; int refused; const char* read; } cases[] = {
        {" 23 ", 0, "Preis EUR ... <= >= TM fen\x88tre"},
        {" 24 ", 1, nullptr},   // beyond the line
        {" 22 ", 1, nullptr},   // short of the line's end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text = fields + c.length + remarks + "\n 448 464\n";
        FILE* file = tmpfile();
        ASSERT_NE(file, nullptr);
        fwrite(text.data(), 1, text.size(), file);
        rewind(file);
        std::string converted;
        Text_850_Changes changes;
        FILE* f = Text_Stream_In_850(file, &converted, nullptr, &changes);
        ASSERT_NE(f, nullptr);
        Field_Clear();
        Field_Source(f, &changes);
        Print_Control_Free(&r);
        EXPECT_EQ(Print_Control_Read(f, &r), c.refused) << Field_Refusal();
        Field_Source(nullptr, nullptr);
        fclose(f);
        if (c.refused) {
            EXPECT_NE(strstr(Field_Refusal(), "Vorbemerkungen"), nullptr) << Field_Refusal();
            continue;
        }
        ASSERT_NE(r.remarks, nullptr);
        EXPECT_STREQ(r.remarks, c.read);
    }
}

TEST_F(PrintControlTest, CopyOwnsItsRemarks)
{
    Set_Remarks("Text");
    r.tolerance = 3.0;
    Print_Control_Record copy{};
    Print_Control_Copy(&r, &copy);
    ASSERT_NE(copy.remarks, nullptr);
    EXPECT_NE(copy.remarks, r.remarks);
    EXPECT_STREQ(copy.remarks, "Text");
    EXPECT_EQ(copy.tolerance, 3.0);
    Set_Remarks("");
    Print_Control_Copy(&r, &copy);
    EXPECT_EQ(copy.remarks, nullptr);
    Print_Control_Free(&copy);
}

}  // namespace
