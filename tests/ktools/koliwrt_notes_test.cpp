// Notes channels: every written form byte for byte (plain, remarks, warnings,
// numbered, small lines, two and three tab columns, framed box), the channel
// limits, and the box that holds its lines and keeps what follows below it.
#include "ktools/koliwrt_notes.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/koliwrt_tabrow.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

const std::string TABLE = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n";
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

class NotesTest : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        ktools_test::Zero_Margins();
        Oli_End_Tab_Rows(nullptr);
        Oli_Reset_Positions();
        Plan_Close();
    }
    // Channel 1 with a text line, a blank line, a continuation and a
    // formatted line.
    void Fill()
    {
        Oli_Notes_Reset(1);
        Oli_Notes_Add(1, "Zeile eins");
        Oli_Notes_Add(1, "   ");
        Oli_Notes_Add(1, "+Fortsetzung");
        Oli_Notes_Add(1, "Zeile %d", 2);
    }
};

TEST_F(NotesTest, PlainRemarksWarningsAndNumberedLines)
{
    struct {
        int         type;
        std::string text;
    } cases[] = {
        {OLI_NOTES_TYPE_LIST, TABLE + " Zeile eins\n \n Fortsetzung\n Zeile 2\n#END_OF_TEXT\n"},
        {OLI_NOTES_TYPE_REMARKS,
         TABLE + " ╬/o╬r Zeile eins\n \n   Fortsetzung\n ╬/o╬r Zeile 2\n#END_OF_TEXT\n"},
        {OLI_NOTES_TYPE_WARNINGS,
         TABLE + " >>> Zeile eins !\n \n     Fortsetzung !\n >>> Zeile 2 !\n#END_OF_TEXT\n"},
        {OLI_NOTES_TYPE_NUMBERED, TABLE + "  0 Zeile eins\n \n    Fortsetzung\n  3 Zeile 2\n#END_OF_TEXT\n"},
        {OLI_NOTES_TYPE_SMALL, "\n#SHOWPARA\n0x0\n3\n-1\n Zeile eins\n" + END + " \n"
                                   + "\n#SHOWPARA\n0x0\n3\n-1\n Zeile 2\n" + END},
    };
    for (const auto& c : cases) {
        Fill();
        FILE* f = tmpfile();
        Oli_Notes_Write_Channel(1, c.type, f);
        EXPECT_EQ(kxtest::Contents(f), c.text) << c.type;
        EXPECT_EQ(Oli_Notes_Active(1), 0);
        fclose(f);
    }
}

TEST_F(NotesTest, EmptyChannelIsAnEmptyTable)
{
    Oli_Notes_Reset(2);
    Oli_Notes_Write_Channel(2, OLI_NOTES_TYPE_LIST, stream);
    Oli_Notes_Write_Channel(2, OLI_NOTES_TYPE_LIST, stream);   // no longer in use
    EXPECT_EQ(Written(), TABLE + "#END_OF_TEXT\n");
}

// A blank line between column rows is extra space, carried by the closing
// record of the rows above it.
TEST_F(NotesTest, TwoAndThreeTabColumns)
{
    Oli_Notes_Reset_2(3, 0, 5);
    for (const char* line : {"a", "1", "", "b", "2"}) Oli_Notes_Add(3, "%s", line);
    Oli_Notes_Write_Channel(3, OLI_NOTES_TYPE_LIST, stream);
    Oli_Notes_Reset_3(3, 1, 4, 8);
    for (const char* line : {"x", "y", "z", "u", "v", "w"}) Oli_Notes_Add(3, "%s", line);
    Oli_Notes_Write_Channel(3, OLI_NOTES_TYPE_REMARKS, stream);
    EXPECT_EQ(Written(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a╬t1\n"
                         "#END_OF_TEXT\n0x1004\n2 0.19\n0x40\n7\n0x0 1\n2 5\n-1\n b╬t2\n" + END
                         + "\n#SHOWPARA\n0x40\n7\n0x0 3\n2 1\n2 4\n2 8\n-1\n ╬tx╬ty╬tz\n ╬tu╬tv╬tw\n" + END);
    // Written columns return the channel to plain lines.
    Oli_Notes_Reset(3);
    Oli_Notes_Add(3, "p");
    FILE* f = tmpfile();
    Oli_Notes_Write_Channel(3, OLI_NOTES_TYPE_LIST, f);
    EXPECT_EQ(kxtest::Contents(f), TABLE + " p\n#END_OF_TEXT\n");
    fclose(f);
}

TEST_F(NotesTest, LimitsOfChannelsAndLines)
{
    Oli_Notes_Reset(0);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 102; i++) Oli_Notes_Add(0, "Zeile %d", i);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(program_invocation_short_name) +
                  ": Druckliste: Hinweiskanal 0 voll (100 Zeilen), weitere Zeilen entfallen\n");
    EXPECT_EQ(Oli_Notes_Line_Count(0), OLI_NOTES_LINES);
    EXPECT_STREQ(Oli_Notes_Line(0, 99), "Zeile 99");
    EXPECT_STREQ(Oli_Notes_Line(0, 100), "?????");
    EXPECT_STREQ(Oli_Notes_Line(0, -1), "?????");
    std::string long_line(400, 'x');
    Oli_Notes_Reset(0);
    Oli_Notes_Add(0, "%s", long_line.c_str());
    EXPECT_EQ(std::string(Oli_Notes_Line(0, 0)), std::string(299, 'x'));
    for (int channel : {-1, 11, 1000}) {
        Oli_Notes_Reset(channel);
        Oli_Notes_Reset_2(channel, 1, 2);
        Oli_Notes_Add(channel, "x");
        EXPECT_EQ(Oli_Notes_Active(channel), 0);
        EXPECT_EQ(Oli_Notes_Line_Count(channel), 0);
        EXPECT_STREQ(Oli_Notes_Line(channel, 0), "?????");
        Oli_Notes_Write_Channel(channel, 0, stream);
        Oli_Notes_Write(stream, channel, -1);
    }
    EXPECT_EQ(Written(), "");
    Oli_Notes_Write_Channel(0, 0, nullptr);
    EXPECT_EQ(Oli_Notes_Active(0), 0);
}

// Notes are data: a format in a line stays text, and a line end cannot end
// the table early.
TEST_F(NotesTest, LinesAreData)
{
    Oli_Notes_Reset(4);
    Oli_Notes_Add(4, "%s", "100%s\n#END_OF_TEXT");
    Oli_Notes_Write_Channel(4, OLI_NOTES_TYPE_LIST, stream);
    EXPECT_EQ(Written(), TABLE + " 100%s #END_OF_TEXT\n#END_OF_TEXT\n");
}

// Box of two lines of 40 characters: 7.2 cm wide, (2 + 0.8) lines high; the
// lines start 0.19 cm below its top, 0.3 cm inside the margin, and what
// follows starts at its lower edge.
TEST_F(NotesTest, FramedBoxOfNormalLines)
{
    Oli_Notes_Reset(5);
    Oli_Notes_Add(5, "%s", std::string(40, 'x').c_str());
    Oli_Notes_Add(5, "kurz");
    Oli_Notes_Write(stream, 5, -1);
    EXPECT_EQ(Written(), "@OLI RESERVE 1.564\n@OLI STOREYPOS 0\n"
                         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 7.200000 0.000000 1.064000\n"
                         " 1  0.000000 0.000000 0.000000 1.064000\n"
                         " 1  0.000000 1.064000 7.200000 1.064000\n"
                         " 1  7.200000 1.064000 7.200000 0.000000\n"
                         " 1  7.200000 0.000000 0.000000 0.000000\n -1\n"
                         "@OLI RESTOREYPOS 0\n@OLI YPOS 1 0.19\n@OLI MARGINS 1 0.3 0\n"
                         + TABLE + " " + std::string(40, 'x') + "\n kurz\n#END_OF_TEXT\n"
                         "@OLI MARGINS 1 0 0\n@OLI YPOS 1 0.114\n");
    EXPECT_EQ(Oli_Store_Position(stream), 0);   // the slot was given back
}

TEST_F(NotesTest, FramedBoxOfSmallLinesWithBlankLine)
{
    Oli_Notes_Reset(6);
    Oli_Notes_Add(6, "Hinweis");
    Oli_Notes_Add(6, " ");
    Oli_Notes_Write_Small(stream, 6, 5);
    // (1 + 0.8) 0.286 + 0.38 for the blank line.
    EXPECT_EQ(Written(), "@OLI RESERVE 1.3948\n@OLI STOREYPOS 0\n"
                         "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 5.000000 0.000000 0.894800\n"
                         " 1  0.000000 0.000000 0.000000 0.894800\n"
                         " 1  0.000000 0.894800 5.000000 0.894800\n"
                         " 1  5.000000 0.894800 5.000000 0.000000\n"
                         " 1  5.000000 0.000000 0.000000 0.000000\n -1\n"
                         "@OLI RESTOREYPOS 0\n@OLI YPOS 1 0.19\n@OLI MARGINS 1 0.3 0\n"
                         "\n#SHOWPARA\n0x0\n3\n-1\n Hinweis\n" + END + " \n"
                         "@OLI MARGINS 1 0 0\n@OLI YPOS 1 0.0388\n");
}

// Three notes in two columns take two rows: the box is two rows high.
TEST_F(NotesTest, ColumnBoxHoldsAHalfFilledRow)
{
    Oli_Notes_Reset_2(7, 0, 4);
    for (const char* line : {"a", "1", "b"}) Oli_Notes_Add(7, "%s", line);
    Oli_Notes_Write(stream, 7, 6);
    EXPECT_NE(Written().find("@OLI RESERVE 1.564\n"), std::string::npos);
}

// Without a free position slot the box is drawn above the lines, and nothing
// is moved afterwards.
TEST_F(NotesTest, BoxWithoutFreePositionSlot)
{
    for (int i = 0; i < OLI_POSITION_SLOTS; i++) Oli_Store_Position(stream);
    Oli_Notes_Reset(8);
    Oli_Notes_Add(8, "x");
    kxtest::Contents(stream);
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    rewind(stream);
    Oli_Notes_Write(stream, 8, 2);
    std::string text = Written();
    EXPECT_EQ(text.find("STOREYPOS"), std::string::npos);
    EXPECT_EQ(text.find("RESTOREYPOS"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 19), "@OLI MARGINS 1 0 0\n");
    Oli_Reset_Positions();
}

}  // namespace
