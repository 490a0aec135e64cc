// The stream-function table is kept by reference and the mouse-wheel switch
// is read back by the graphical half.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

TEST(StdioTable, PointerIsKeptNotCopied)
{
    static QUB_Stdio_Functions table = {};
    table.count = 18;
    QUBSetStdioFctPtr(&table);
    EXPECT_EQ(QUB_STDIO_FCT, &table);
    table.fgetc = fgetc;
    EXPECT_EQ(QUB_STDIO_FCT->fgetc, fgetc);
    QUBSetStdioFctPtr(nullptr);
    EXPECT_EQ(QUB_STDIO_FCT, nullptr);
}

TEST(MouseWheel, OffUntilSwitchedOn)
{
    EXPECT_EQ(Get_MouseWheel_Activity(), 0);
    Set_MouseWheel_Activity(5);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
    Set_MouseWheel_Activity(0);
    EXPECT_EQ(Get_MouseWheel_Activity(), 0);
}
