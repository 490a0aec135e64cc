// The event script docs/platform.md shows for kx-ec3k5, run as it stands
// there on the shipped example 05 (IPE 300, S 235; its README: M_y = 100 kNm
// in the first load combination): it types 130 kNm into the table and saves,
// so the script a reader copies does what the page says.
#include "frame_fixture.h"

#include "support/doc_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FrameDocScript : public kxframe::FrameRun {};

TEST_F(FrameDocScript, DocumentedSessionSavesTheTypedValue)
{
    kxframe::Script s;
    s.text = kxtest::Documented_Script(KX_SOURCE_DIR "/docs/platform.md", "kx-ec3k5");
    ASSERT_NE(s.text, "") << "docs/platform.md shows no script kx-ec3k5";
    Put_Example(5);
    EXPECT_EQ(Run(s), 1) << err;   // saved
    Reset_Position_Files_State();
    ASSERT_EQ(Read_Position_Input(), 0);
    position = The_Position();
    ASSERT_EQ(position->combination_count, 2);
    EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 130.0e6);   // 130 kNm typed, N·mm stored
    EXPECT_DOUBLE_EQ(position->combinations[1].M_y, 150.0e6);   // the second as shipped
}

}  // namespace
