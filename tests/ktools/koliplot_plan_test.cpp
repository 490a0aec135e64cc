// Plan file for the plot tool: head tables, window and scale of the head,
// clamps, title and close; and the cross-section picture as the verification
// run writes it, graphic block and plan file together.
#include "ktools/koliplan.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/ravo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/kx_test_support.h"

namespace {

using kxtest::Lines;

// A plan file in memory; Text() closes it.
class Plan : public ::testing::Test {
protected:
    // Null once Text() has closed it, so that TearDown does not close the same stream twice.
    FILE*  f = nullptr;
    // Set by open_memstream: text and size are valid only after the stream is flushed or closed,
    // and the buffer is the test's to free.
    char*  text = nullptr;
    size_t size = 0;
    void SetUp() override
    {
        // Tests call SetUp again to get a second plan file, so any open plan is closed and the old
        // buffer released first. On the first call text is null, which free accepts.
        Plan_Close();
        free(text);
        text = nullptr;
        size = 0;
        f = open_memstream(&text, &size);
        ASSERT_NE(f, nullptr);
    }
    void TearDown() override
    {
        // A stream that the plan still holds is closed through Plan_Close, so that the plan does
        // not keep a closed stream; one that it does not hold is closed directly. The buffer goes
        // last because closing may still write to it.
        if (f && Plan_Get_Stream() == f)
            Plan_Close();
        else if (f)
            fclose(f);
        free(text);
    }
    // Closes the plan file through Plan_Close and returns what was written.
    std::string Text()
    {
        // Has to come before text and size are read, since closing the stream brings both up to
        // date.
        EXPECT_EQ(Plan_Close(), 0);
        f = nullptr;
        return std::string(text, size);
    }
    static size_t Index(const std::vector<std::string>& l, const std::string& line)
    {
        // A line that is not found gives l.size(), one past the last valid index.
        for (size_t i = 0; i < l.size(); i++)
            if (l[i] == line) return i;
        return l.size();
    }
};

// The window is 20 by 10, so at scale 0.5 the sheet is 10 by 5. The origin is the lower left
// corner negated and scaled, 4 * 0.5 = 2 and 2 * 0.5 = 1, and the scale is named after 100 / 0.5 =
// 200.
TEST_F(Plan, HeadOfTheWindowAtHalfScale)
{
    Plan_Open(f, -4, -2, 16, 8, 0.5, 0.0, "Pos %d", 12);
    std::vector<std::string> l = Lines(Text());
    EXPECT_EQ(l[0], "qelt-Sketra (1.0)A");
    EXPECT_EQ(l[1], "Pos 12");
    EXPECT_EQ(l[2], "10.000000 5.000000");
    EXPECT_EQ(l[3], "0");
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], "*TABLES");
    size_t c = Index(l, "-coordinates 1");
    ASSERT_LT(c, l.size());
    EXPECT_EQ(l[c + 1], " 0 «1:200» 200 0 2.000000 1.000000 0 0.0 0.0 0 0.0 0.0");
    EXPECT_EQ(l[c + 2], "-layers 5");
    // The five layer lines stand at c + 3 to c + 7, so this is layer 2.
    EXPECT_EQ(l[c + 5], " 2 «Folie 3» 1 1 «Vermaßung»");
    EXPECT_EQ(l[c + 8], "*EOT");
    EXPECT_EQ(l[c + 9], "");
    EXPECT_EQ(l[c + 10], "*ENTITIES");
    EXPECT_EQ(l[c + 11], "-setcoorsys 0");
    EXPECT_EQ(l[c + 12], "-setlayer 0");
    EXPECT_EQ(l[c + 13], "*EOI");
    // The last line is the empty one after *EOI, at c + 14.
    EXPECT_EQ(l.size(), c + 15);
}

// A quarter turn takes (x, y) to (y, -x). The scaled window -2..8 by -1..4 becomes -1..4 by -8..2,
// hence a sheet of 5 by 10 and the origin at 1, 8.
TEST_F(Plan, TurnedWindowAndNegatedZeroOrigin)
{
    Plan_Open(f, -4, -2, 16, 8, 0.5, M_PI / 2, "T");
    std::vector<std::string> l = Lines(Text());
    EXPECT_EQ(l[2], "5.000000 10.000000");
    EXPECT_EQ(l[Index(l, "-coordinates 1") + 1],
              " 0 «1:200» 200 0 1.000000 8.000000 0 0.0 0.0 0 0.0 0.0");
    SetUp();
    Plan_Open(f, 0, 0, 10, 10, 1, 0.0, "T");
    l = Lines(Text());
    // The origin is the negated corner, and negating 0.0 prints as -0.000000; the text comparison
    // depends on that sign.
    EXPECT_EQ(l[Index(l, "-coordinates 1") + 1],
              " 0 «1:100» 100 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0");
}

// Each table is found by its title line and its length checked by where the next one starts: 42
// pens from c + 7 put the line types at c + 49, and 12 fonts put the fillings at fo + 13.
TEST_F(Plan, ColourHeadTables)
{
    Plan_Open(f, 0, 0, 10, 10, 1, 0.0, "T");
    std::vector<std::string> l = Lines(Text());
    size_t c = Index(l, "-colors 5");
    EXPECT_EQ(l[c + 1], " 1  0 0 194");
    EXPECT_EQ(l[c + 5], " 5  255 255 0");
    EXPECT_EQ(l[c + 6], "-pens 42");
    EXPECT_EQ(l[c + 7], " 0  0.180000 0");
    EXPECT_EQ(l[c + 7 + 41], " 41  0.020000 5");
    size_t t = Index(l, "-linetypes 4");
    EXPECT_EQ(t, c + 7 + 42);
    EXPECT_EQ(l[t + 3], " 2 2 0 3.0 1.0 1.0 1.0");
    size_t fo = Index(l, "-fonts 12");
    EXPECT_EQ(l[fo + 1], " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1");
    EXPECT_EQ(l[fo + 6], " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1");
    EXPECT_EQ(l[fo + 11], " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1");
    size_t fi = Index(l, "-fillings 18");
    EXPECT_EQ(fi, fo + 13);
    EXPECT_EQ(l[fi + 1], " 0 -45.000000 1   0 1.000000 6 0");
    // The number after the angle counts the groups of four that follow: one for filling 0, two for
    // filling 1.
    EXPECT_EQ(l[fi + 2], " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 ");
    EXPECT_EQ(l[fi + 18], " 17 0.000000 1   0 0.010000 35 0");
    EXPECT_EQ(l[fi + 19], "-coordinates 1");
}

// The grey head has tables of other lengths than the colour head (43 pens, 5 line types, 8
// fillings) and other blanks and decimals, so its lines are compared as exact text.
TEST_F(Plan, GreyHeadKeepsItsOwnSpacing)
{
    Plan_Open_Grey(f, 0, 0, 10, 10, 1, 0.0, "T");
    std::vector<std::string> l = Lines(Text());
    size_t c = Index(l, "-colors 5");
    EXPECT_EQ(l[c + 4], " 4  198 198 198");
    EXPECT_EQ(l[c + 6], "-pens 43");
    EXPECT_EQ(l[c + 7 + 42], " 42  0.0001 5");
    // Only this head puts an empty line between pens and line types, which moves the line types to
    // c + 51.
    EXPECT_EQ(l[c + 7 + 43], "");
    EXPECT_EQ(l[c + 7 + 44], "-linetypes 5");
    EXPECT_EQ(l[c + 7 + 49], "4 1 0 0.1 20.0");
    size_t fo = Index(l, "-fonts 12");
    EXPECT_EQ(l[fo + 1], "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1");
    EXPECT_EQ(l[fo + 12], " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1");
    size_t fi = Index(l, "-fillings 8");
    EXPECT_EQ(l[fi + 1], " 0 00.0 1 0 0.20000 2 0");
    EXPECT_EQ(l[fi + 6], " 5 00.0 1 0 0.20000 37 0");
    EXPECT_EQ(l[fi + 7], " 6 0.000000 1   0 1.000000 1 0");
    EXPECT_EQ(l[fi + 8], " 7 0.000000 1   0 10000.000000 1 4");
}

// Each setter returns the value it kept. The upper limits are the last entries of the colour
// head's tables, 41, 17, 3 and 11; filling alone may go down to -1, which means no areas.
TEST_F(Plan, SettersClampAndOpenResetsThem)
{
    EXPECT_EQ(Plan_Set_Pen(100), 41);
    EXPECT_EQ(Plan_Set_Pen(-3), 0);
    EXPECT_EQ(Plan_Set_Filling(-5), -1);
    EXPECT_EQ(Plan_Set_Filling(20), 17);
    EXPECT_EQ(Plan_Set_Linetype(9), 3);
    EXPECT_EQ(Plan_Set_Font(12), 11);
    // Opening puts filling 17 and font 11, left by the calls above, back to 0.
    Plan_Open(f, 0, 0, 10, 10, 1, 0.0, "T");
    EXPECT_EQ(Plan_Get_Filling(), 0);
    EXPECT_EQ(Plan_Get_Font(), 0);
    Plan_Set_Layer(9);
    Plan_Set_Layer(-1);
    std::vector<std::string> l = Lines(Text());
    // The file ends with the two layer lines, *EOI and an empty line. Layers are held to 0 to 4,
    // matching the five of the head.
    EXPECT_EQ(l[l.size() - 4], "-setlayer 4");
    EXPECT_EQ(l[l.size() - 3], "-setlayer 0");
}

TEST_F(Plan, TitleIsCutAndKeptOnOneLine)
{
    std::string long_title(300, 'x');
    // The title is built from a format and cut to 255 characters.
    Plan_Open(f, 0, 0, 10, 10, 1, 0.0, "%s", long_title.c_str());
    EXPECT_EQ(Lines(Text())[1], std::string(255, 'x'));
    SetUp();
    Plan_Open_Custom(f, 0, 0, 10, 10, 1, 0.0, "a\nb", Plan_Write_Header);
    std::vector<std::string> l = Lines(Text());
    // The line end in the title becomes a blank; otherwise the sheet size would no longer be the
    // third line.
    EXPECT_EQ(l[1], "a b");
    EXPECT_EQ(l[2], "10.000000 10.000000");
}

TEST_F(Plan, CloseWithoutFileAndOpenWithNullStream)
{
    EXPECT_EQ(Plan_Close(), 0);
    Plan_Open(nullptr, 0, 0, 10, 10, 1, 0.0, "T");
    EXPECT_EQ(Plan_Get_Stream(), nullptr);
    // With neither a block stream nor a plan file, drawing has to pass without writing anywhere.
    Grafic_Open_Block(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
    Grafic_Line(0, 0, 1, 1);
    EXPECT_EQ(Plan_Close(), 0);
    // This stream was never handed to the plan, so the test closes it and clears f for TearDown.
    fclose(f);
    f = nullptr;
}

TEST_F(Plan, TextsCannotBreakTheirLines)
{
    Grafic_Open_Block(nullptr, 0, 0, 10, 10, 1, 1, 0, nullptr);
    Plan_Open(f, 0, 0, 10, 10, 1, 0.0, "T");
    Grafic_Text(1, 2, "a»b\nc");
    std::vector<std::string> l = Lines(Text());
    // The second number is the text length plus one, 5 + 1 here. Both the closing quote mark and
    // the line end have become blanks, so the quoted text ends where the reader expects it.
    EXPECT_EQ(l[l.size() - 4], "-text / 1 6 0 2 1 7 1.000000 2.000000 0. 1.2 0. 0.");
    EXPECT_EQ(l[l.size() - 3], "    «a b c»");
}

// The verification run: block and plan file with one window, scale and angle;
// font, layer and line type 0, pen 1, no areas; a section outline, its name,
// one dimension; the block's end line; the plan file closed once.
TEST_F(Plan, SectionPictureWritesBlockAndPlanTogether)
{
    FILE* block = tmpfile();
    ASSERT_NE(block, nullptr);
    Grafic_Set_Fill_Mode(1);
    Grafic_Open_Block(block, 0, -2, 20, 10, 1, 1, 0, nullptr);
    Grafic_Set_Colour_Mode(1);
    Plan_Open(f, 0, -2, 20, 10, 1, 0, "Position %d", 3);
    Plan_Set_Font(0);
    Plan_Set_Layer(0);
    Plan_Set_Linetype(0);
    Plan_Set_Pen(1);
    // With -1 the filled rectangle below shows up in the block as record 24 but leaves no area in
    // the plan.
    Plan_Set_Filling(-1);
    Grafic_Set_Dimension_Style(3);
    Grafic_Rectangle_Outline(0, 0, 4, 2);
    Grafic_Filled_Rectangle(0, 0, 4, 2);
    Grafic_Text_Centred(2, 1, "HEA");
    Grafic_Dimension_Line(0, -1, 4, -1, 0.1, -2);
    // The drawing calls do not end the block; its end line is written here by the caller.
    fprintf(block, " -1\n");
    std::string plan = Text();
    rewind(block);
    std::string b;
    int c;
    while ((c = fgetc(block)) != EOF) b += (char)c;
    fclose(block);
    // The block stream is closed, so the drawing code must not keep it. The dimension style is
    // reset too because it outlives the test.
    Grafic_Redirect_Stream(nullptr);
    Grafic_Set_Dimension_Style(0);

    // The dimension line overshoots its ends 0 and 4 by 0.1 on both sides, and its text is the
    // length 4, centred at x = 2.
    EXPECT_EQ(b, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 20.000000 -2.000000 10.000000\n"
                 " 1  0.000000 0.000000 0.000000 2.000000\n"
                 " 1  0.000000 2.000000 4.000000 2.000000\n"
                 " 1  4.000000 2.000000 4.000000 0.000000\n"
                 " 1  4.000000 0.000000 0.000000 0.000000\n"
                 " 24  0.000000 2.000000 4.000000 0.000000\n"
                 " 9 2.000000 1.000000 2.000000 1.000000 210 «HEA»\n"
                 " 30\n 52\n 4 1\n 38 0   0\n"
                 " 1  -0.100000 -1.000000 4.100000 -1.000000\n"
                 " 13 0.210000\n 8 6\n"
                 " 14 0.000000 0\n"
                 " 10 2.000000 -0.840000 2.000000 -0.840000 210 «4»\n"
                 " 13 0.157500\n 14 0.000000 0\n"
                 " 3 2.084000 -0.787500 « »\n"
                 " 31\n 53\n -1\n");
    std::vector<std::string> l = Lines(plan);
    EXPECT_EQ(l[2], "20.000000 12.000000");
    // Only the part from *ENTITIES on is compared here.
    size_t from = Index(l, "*ENTITIES");
    std::string entities;
    for (size_t i = from; i < l.size(); i++) entities += l[i] + "\n";
    // The first layer line comes from the head, the second from Plan_Set_Layer. Each line uses two
    // new point ids, its start and its end, so the third runs from @5 to #6.
    EXPECT_EQ(entities, "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n-setlayer 0\n"
                        "-line @1 ( @1 0.000000 0.000000 ) #2 1 0 1 0.0\n"
                        "-point @2 0.000000 2.000000\n"
                        "-line @2 ( @3 0.000000 2.000000 ) #4 1 0 1 0.0\n"
                        "-point @4 4.000000 2.000000\n"
                        "-line @3 ( @5 4.000000 2.000000 ) #6 1 0 1 0.0\n"
                        "-point @6 4.000000 0.000000\n"
                        "-line @4 ( @7 4.000000 0.000000 ) #8 1 0 1 0.0\n"
                        "-point @8 0.000000 0.000000\n"
                        "-text / 1 4 0 2 1 5 2.000000 1.000000 0. 1.2 0. 0.\n"
                        "    «HEA»\n"
                        "-line @5 ( @9 -0.100000 -1.000000 ) #10 1 0 1 0.0\n"
                        "-point @10 4.100000 -1.000000\n"
                        "-text / 1 2 2 2 1 5 2.000000 -0.840000 0.000000 1.2 0. 0.\n"
                        "    «4»\n"
                        "-text / 1 2 2 2 1 7 2.084000 -0.787500 0.000000 1.2 0. 0.\n"
                        "    « »\n"
                        "*EOI\n\n");
    // Drawing the dimension texts leaves the plan font at the 0 set above.
    EXPECT_EQ(Plan_Get_Font(), 0);
}

}  // namespace
