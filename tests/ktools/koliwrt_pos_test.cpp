// Print positions, margins and line measures: the layout records written and
// the slot bookkeeping.
#include "ktools/koliwrt_pos.h"

#include <gtest/gtest.h>

#include <string>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;

// Checks the records that the position, margin and reserve functions write, and the numbers they
// return, against a temporary stream opened anew for each test. Slots, margins and line width live
// outside the stream and outlast a test, so SetUp puts them back before anything is written. A
// test then compares the whole stream content, which also shows that a refused call wrote nothing.
class PosTest : public ::testing::Test {
protected:
    FILE* out = nullptr;
    void SetUp() override
    {
        ktools_test::Zero_Margins();
        // A fatal assertion inside the helper leaves only the helper, so SetUp has to stop by
        // itself here.
        if (HasFatalFailure()) return;
        Oli_Reset_Positions();
        Oli_Set_Line_Width(17.0);
        out = tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override { fclose(out); }
};

TEST_F(PosTest, SlotsAreTakenLowestFirstAndFreedByRestore)
{
    EXPECT_EQ(Oli_Store_Position(out), 0);
    EXPECT_EQ(Oli_Store_Position(out), 1);
    // Restore frees slot 0 for the next store; the Keep variant below leaves slot 1 taken, so the
    // store after it gets 2.
    Oli_Restore_Position(out, 0);
    EXPECT_EQ(Oli_Store_Position(out), 0);
    Oli_Restore_Position_Keep(out, 1);
    EXPECT_EQ(Oli_Store_Position(out), 2);
    EXPECT_EQ(Contents(out), "@OLI STOREYPOS 0\n@OLI STOREYPOS 1\n@OLI RESTOREYPOS 0\n"
                             "@OLI STOREYPOS 0\n@OLI RESTOREYPOS 1\n@OLI STOREYPOS 2\n");
}

TEST_F(PosTest, RestoreOfFreeOrInvalidSlotWritesNothing)
{
    Oli_Restore_Position(out, 3);
    Oli_Restore_Position(out, -1);
    Oli_Restore_Position_Keep(out, 10);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(PosTest, EleventhStoreFailsAndStoresNothing)
{
    for (int i = 0; i < OLI_POSITION_SLOTS; i++) EXPECT_EQ(Oli_Store_Position(out), i);
    std::string ten = Contents(out);
    EXPECT_EQ(Oli_Store_Position(out), -1);
    EXPECT_EQ(Contents(out), ten);
    // Frees slot 4 without writing a record; it is then the only free slot and the next store must
    // return it.
    Oli_Release_Position(4);
    EXPECT_EQ(Oli_Store_Position(out), 4);
    EXPECT_EQ(Oli_Store_Position(nullptr), -1);
}

TEST_F(PosTest, LineCountsBecomeCentimetres)
{
    Oli_Move_Lines(out, 2);
    Oli_Move_CM(out, -0.5);
    Oli_Move_Mode_4(out);
    Oli_Reserve_Lines(out, 3);
    Oli_Reserve_Small_Lines(out, 4);
    EXPECT_EQ(Contents(out), "@OLI YPOS 1 0.76\n@OLI YPOS 1 -0.5\n@OLI YPOS 4 0\n"
                             "@OLI RESERVE 1.14\n@OLI RESERVE 1.144\n");
    EXPECT_EQ(Oli_Move_Lines(nullptr, 1), nullptr);
}

TEST_F(PosTest, MarginsAreWrittenTogether)
{
    Oli_Set_Left_Margin(out, 2.5);
    Oli_Set_Right_Margin(out, 1.0);
    EXPECT_EQ(Oli_Get_Left_Margin(), 2.5);
    EXPECT_EQ(Contents(out), "@OLI MARGINS 1 2.5 0\n@OLI MARGINS 1 2.5 1\n");
}

TEST_F(PosTest, CharactersPerLineFollowTheLeftMargin)
{
    // With a line width of 17, a left margin of 8.5 leaves half: style 7 gets 53 characters there
    // and 106 at margin 0 below. Styles 11 and -1 get the 96 of style 4.
    struct { double left; int style; int chars; } cases[] = {
        {8.5, 7, 53}, {8.5, 5, 37}, {0.0, 4, 96}, {0.0, 2, 165}, {0.0, 11, 96}, {0.0, -1, 96},
    };
    for (const auto& c : cases) {
        Oli_Set_Left_Margin(out, c.left);
        EXPECT_EQ(Oli_Chars_Per_Line(c.style), c.chars) << c.left << " " << c.style;
    }
    Oli_Set_Text_Style(7);
    EXPECT_EQ(Oli_Chars_Per_Line_Current(), 106);
}

TEST(TrimmedLength, IgnoresTrailingBlanks)
{
    EXPECT_EQ(Oli_Trimmed_Length("ab  "), 2);
    EXPECT_EQ(Oli_Trimmed_Length("   "), 0);
    EXPECT_EQ(Oli_Trimmed_Length(""), 0);
    EXPECT_EQ(Oli_Trimmed_Length(nullptr), 0);
}

}  // namespace
