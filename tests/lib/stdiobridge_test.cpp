// The table handed to the GUI library holds the program's own stream functions
// in the agreed order, and a line printed through its fprintf entry lands in the
// stream exactly as a direct fprintf puts it.
#include "lib/stdiobridge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/kx_test_support.h"

using kxtest::Contents;

TEST(StdioBridge, InitHandsOverTheTableAndSwitchesTheWheelOn)
{
    // Switched off first, so that the 1 found below can only come from Init_Stdio_Bridge.
    Set_MouseWheel_Activity(0);
    Init_Stdio_Bridge();
    EXPECT_EQ(QUB_STDIO_FCT, &Stdio_Bridge_Table);
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
    // Clearing the pointer shows that Set_Stdio_Bridge_Table installs the table by itself and does
    // not rely on the call above.
    QUBSetStdioFctPtr(nullptr);
    Set_Stdio_Bridge_Table();
    EXPECT_EQ(QUB_STDIO_FCT, &Stdio_Bridge_Table);
}

TEST(StdioBridge, EntriesAreTheRuntimeFunctionsInOrder)
{
    const QUB_Stdio_Functions& t = Stdio_Bridge_Table;
    // Fourteen of the 18 entries are compared by address here. The four formatted ones, fprintf,
    // sprintf, sscanf and fscanf, are called in the tests below instead.
    EXPECT_EQ(t.count, 18);
    EXPECT_EQ(t.fopen, &fopen);
    EXPECT_EQ(t.fclose, &fclose);
    EXPECT_EQ(t.fread, &fread);
    EXPECT_EQ(t.fwrite, &fwrite);
    EXPECT_EQ(t.ferror, &ferror);
    EXPECT_EQ(t.fseek, &fseek);
    EXPECT_EQ(t.ftell, &ftell);
    EXPECT_EQ(t.fsetpos, &fsetpos);
    EXPECT_EQ(t.fgetpos, &fgetpos);
    EXPECT_EQ(t.fgets, &fgets);
    EXPECT_EQ(t.fgetc, &fgetc);
    EXPECT_EQ(t.fputs, &fputs);
    EXPECT_EQ(t.fputc, &fputc);
    EXPECT_EQ(t.ungetc, &ungetc);
}

TEST(StdioBridge, FprintfEntryWritesExactlyAsFprintf)
{
    // Installs the table again, so the test does not depend on which others ran before it.
    Init_Stdio_Bridge();
    FILE* through_table = tmpfile();
    FILE* direct = tmpfile();
    ASSERT_NE(through_table, nullptr);
    ASSERT_NE(direct, nullptr);
    // Covers width, precision, sign, a character, a literal percent and bytes outside ASCII. Both
    // streams get the same arguments, so no expected text is needed.
    const char* format = "╬T%-8s|%10.3f|%+d|%c|%%|«%s»\n";
    QUB_STDIO_FCT->fprintf(through_table, format, "Spannung", 235.0 / 3.0, -42, 'x', "Träger");
    fprintf(direct, format, "Spannung", 235.0 / 3.0, -42, 'x', "Träger");
    EXPECT_EQ(Contents(through_table), Contents(direct));
    fclose(through_table);
    fclose(direct);
}

TEST(StdioBridge, FormattedEntriesForwardTheirArguments)
{
    const QUB_Stdio_Functions* t = &Stdio_Bridge_Table;
    char text[64];
    // The result is the number of characters without the terminator: 1 + 1 + 4 + 1 + 2 = 9.
    EXPECT_EQ(t->sprintf(text, "%d;%.2f;%s", 7, 1.5, "ab"), 9);
    EXPECT_STREQ(text, "7;1.50;ab");
    int number = 0;
    double value = 0;
    char word[8] = "";
    // The width 7 leaves room for the terminator in the eight bytes of word.
    EXPECT_EQ(t->sscanf(text, "%d;%lf;%7s", &number, &value, word), 3);
    EXPECT_EQ(number, 7);
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_STREQ(word, "ab");

    FILE* stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    fputs("355 0.85\n", stream);
    // C requires repositioning between writing to a stream and reading from it; it also brings the
    // line back to the start.
    rewind(stream);
    int fy = 0;
    double factor = 0;
    EXPECT_EQ(t->fscanf(stream, "%d %lf", &fy, &factor), 2);
    EXPECT_EQ(fy, 355);
    EXPECT_DOUBLE_EQ(factor, 0.85);
    fclose(stream);
}
