// Heap text buffers of the text editor: size, bounded copy and the line feed
// that an empty comment starts with.
#include <gtest/gtest.h>

#include <cstring>

#include "lib/textbuf.h"

namespace {

TEST(TextBuffer, NullTextGivesALineFeedInAZeroFilledBuffer)
{
    char* buffer = New_Text_Buffer(nullptr, 5000);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "\n");
    for (int i = 1; i <= 5000; i++) ASSERT_EQ(buffer[i], 0) << i;
    EXPECT_EQ(Free_Text_Buffer(buffer), nullptr);
}

TEST(TextBuffer, TextIsCutToTheSize)
{
    char* buffer = New_Text_Buffer("0123456789", 4);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "0123");
    Free_Text_Buffer(buffer);

    buffer = New_Text_Buffer("Stütze", 100);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "Stütze");
    buffer[99] = 'x';   // the whole size belongs to the editor
    Free_Text_Buffer(buffer);
}

TEST(TextBuffer, SizeZeroStillHoldsTheLineFeed)
{
    char* buffer = New_Text_Buffer(nullptr, 0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "\n");
    Free_Text_Buffer(buffer);

    buffer = New_Text_Buffer("abc", 0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_STREQ(buffer, "");
    Free_Text_Buffer(buffer);
}

TEST(TextBuffer, NegativeSizeIsRefused)
{
    EXPECT_EQ(New_Text_Buffer("abc", -1), nullptr);
}

TEST(TextBuffer, StorageSizeCountsTheTerminator)
{
    EXPECT_EQ(Text_Storage_Size(""), 1);
    EXPECT_EQ(Text_Storage_Size("abc"), 4);
    EXPECT_EQ(Text_Storage_Size(nullptr), 0);
    EXPECT_EQ(Free_Text_Buffer(nullptr), nullptr);
}

}  // namespace
