// Bounded copies, enumerations, German number words, version texts and the
// search-and-replace over a text file.
#include "ktools/ktools_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/kx_test_support.h"

namespace {

TEST(CopyBounded, CutsAndAlwaysTerminates)
{
    // The buffer starts full of x, so a copy that left out its terminating zero would show as
    // extra x characters in the comparison.
    char dst[8] = "xxxxxxx";
    // The size counts the terminating zero: 5 leaves room for "abcd", 1 for the empty string.
    EXPECT_STREQ(Copy_Bounded(dst, "abcdefg", 5), "abcd");
    EXPECT_STREQ(Copy_Bounded(dst, "abcdefg", 1), "");
    EXPECT_STREQ(Copy_Bounded(dst, "ab", 8), "ab");
}

TEST(TrimTrailingBlanks, CutsBlanksBeforeAFinalLineFeed)
{
    // A line feed goes only together with blanks before it: "a b  \n" loses both, while "a b\n"
    // keeps its line feed.
    const char* cases[][2] = {
        {"a b  \n", "a b"}, {"a b\n", "a b\n"}, {"ab   ", "ab"}, {"   ", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        char text[16];
        snprintf(text, sizeof text, "%s", c[0]);
        Trim_Trailing_Blanks(text);
        EXPECT_STREQ(text, c[1]) << "from \"" << c[0] << "\"";
    }
}

TEST(ListText, ItemsJoinedWithUnd)
{
    Reset_List_Text();
    List_Add_Text("A");
    List_Add_Text("B");
    List_Add_Last_Text("C");
    EXPECT_STREQ(Inquire_List_Text(), "A, B und C");
    // The list text is state held between calls. Starting anew drops "A, B und C", and a last item
    // with nothing before it gets no "und".
    Start_List_Text();
    List_Add_Last_Text("C");
    EXPECT_STREQ(Inquire_List_Text(), "C");
    Reset_List_Text();
    List_Add_Number(4);
    List_Add_Last_Number(12);
    EXPECT_STREQ(Inquire_List_Text(), "4 und 12");
}

TEST(ListText, StaysWithinItsBuffer)
{
    Reset_List_Text();
    // With ", " between them the numbers would need 200 * 4 + 199 * 2 = 1198 characters, about
    // four times the bound.
    for (int i = 0; i < 200; i++) List_Add_Number(1000 + i);
    EXPECT_LE(strlen(Inquire_List_Text()), 299u);
}

struct RangeCase {
    std::vector<int> values;
    const char* expected;
};

TEST(ListNumberRanges, RunsAndTheLastValueAlone)
{
    // The last value is kept out of a run: 1, 2, 3, 4 ends in "und 4", not in "1 bis 4". Elsewhere
    // two neighbours already make a run, as "1 bis 2" shows.
    const RangeCase cases[] = {
        {{1, 2, 3, 5}, "1 bis 3 und 5"},
        {{1, 2, 3, 4}, "1 bis 3 und 4"},
        {{1, 2, 4, 5, 6, 8}, "1 bis 2, 4 bis 6 und 8"},
        {{5, 6}, "5 und 6"},
        {{7}, "7"},
        {{1, 3, 5}, "1, 3 und 5"},
        {{}, ""},
    };
    for (const RangeCase& c : cases)
        EXPECT_STREQ(List_Number_Ranges((int)c.values.size(), c.values.data()), c.expected);
}

struct WordCase {
    unsigned n;
    const char* expected;
};

TEST(NumberWords, GermanWordsInCodePage850)
{
    const WordCase cases[] = {
        {1, "eins"},
        {5, "fünf"},
        {16, "sechszehn"},
        {21, "einundzwanzig"},
        {30, "dreissig"},
        {101, "einhunderteins"},
        {112, "einhundertzwölf"},
        {1000, "eintausend"},
        {1001, "eintausendeins"},
        {21000, "einundzwanzigtausend"},
        {1000000, "einemillion"},
        {2000000, "zweimillionen"},
        {1000000000u, "einemilliarde"},
        {4294967295u, "viermilliardenzweihundertvierundneunzigmillionen"
                      "neunhundertsiebenundsechzigtausendzweihundertfünfundneunzig"},
    };
    for (const WordCase& c : cases) EXPECT_STREQ(Number_Word(c.n), c.expected) << c.n;
    // Byte 0x81 is the ü of code page 850. This line and the table hold together only when narrow
    // literals are compiled to that code page.
    EXPECT_STREQ("f\x81nf", Number_Word(5));
}

TEST(NumberWords, PartsCapitalsCountsAndErrors)
{
    // With 0 as second argument the one loses its s, the form that can stand before another part
    // of the word.
    EXPECT_STREQ(Number_Word_Below_20(1, 0), "ein");
    EXPECT_STREQ(Number_Word_Below_20(0, 1), "-Fehler-");
    EXPECT_STREQ(Number_Word_Below_20(20, 1), "-Fehler-");
    // The argument is the whole number, not its tens digit: 99 gives "neunzig", and 15 has no tens
    // word.
    EXPECT_STREQ(Tens_Word(15), "-Fehler-");
    EXPECT_STREQ(Tens_Word(99), "neunzig");
    EXPECT_STREQ(Number_Word_Below_100(31, 0), "einunddreissig");
    EXPECT_STREQ(Number_Word_Below_1000(200, 1), "zweihundert");
    EXPECT_STREQ(Number_Word_Below_Million(0), "");
    EXPECT_STREQ(Capitalized_Number_Word(0), "Null");
    EXPECT_STREQ(Capitalized_Number_Word(16), "Sechszehn");
    EXPECT_STREQ(Count_Word(0), "keiner");
    EXPECT_STREQ(Count_Word(1), "einer");
    EXPECT_STREQ(Count_Word(5), "fünf");
    EXPECT_STREQ(Count_Word(12), "12");
    EXPECT_STREQ(Count_Word(-3), "-3");
    EXPECT_NE(strstr(Number_Word_Below_Million(-5), "-Fehler-"), nullptr);
}

TEST(VersionTexts, ParseTheLastWord)
{
    int first = -1, second = -1;
    // Three characters and the terminating zero, which is why "abcd" comes back as "abc".
    char suffix[4];
    EXPECT_EQ(Parse_Version_Text("KX-EC3K5 Version 3/2021-abcd", &first, &second, suffix), 3);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2021);
    EXPECT_STREQ(suffix, "abc");
    EXPECT_EQ(Parse_Version_Text("Version x", &first, &second, suffix), 3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(suffix, "???");
    EXPECT_EQ(Parse_Version_Text("Version 2.7", nullptr, nullptr, nullptr), 0);
}

TEST(VersionTexts, SecondNumberDecidesFirst)
{
    // 2021 beats 2020 although 3 is less than 11. The first number counts only when the second
    // ones agree, and the suffix only after both.
    EXPECT_EQ(Compare_Version_Texts("Stand 3/2021-a", "Stand 11/2020-b"), 1);
    EXPECT_EQ(Compare_Version_Texts("Stand 11/2020-b", "Stand 3/2021-a"), -1);
    EXPECT_EQ(Compare_Version_Texts("Stand 2/2021-a", "Stand 3/2021-a"), -1);
    EXPECT_EQ(Compare_Version_Texts("Stand 3/2021-b", "Stand 3/2021-a"), 1);
    EXPECT_EQ(Compare_Version_Texts("Stand 3/2021-a", "Stand 3/2021-a"), 0);
}

class ReplaceInFile : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        path = Path("Position.txt");
    }
    void Write(const std::string& text) { EXPECT_TRUE(kxtest::Write_File(path, text)); }
    std::string Read() { return kxtest::Read_All(path); }
    std::string path;
};

TEST_F(ReplaceInFile, ReplacesEveryOccurrenceOnceAndKeepsNoTemporary)
{
    Write("S235 und S235\nS355\nS235\n");
    // The replacement contains the search text, so a scan that read its own output again would
    // count more than 3.
    EXPECT_EQ(Replace_In_File(path.c_str(), "S235", "S235JR"), 3);
    EXPECT_EQ(Read(), "S235JR und S235JR\nS355\nS235JR\n");
    EXPECT_EQ(Replace_In_File(path.c_str(), "fehlt", "x"), 0);
    EXPECT_EQ(Read(), "S235JR und S235JR\nS355\nS235JR\n");
    EXPECT_EQ(rmdir(dir.c_str()), -1);
    std::string listing;
    // The -A switch lists names with a leading dot too, so a hidden temporary file would also be
    // found.
    FILE* ls = popen(("ls -A " + dir).c_str(), "r");
    char name[256];
    while (fgets(name, sizeof name, ls)) listing += name;
    pclose(ls);
    EXPECT_EQ(listing, "Position.txt\n");
}

TEST_F(ReplaceInFile, MissingFileOrUnwritableDirectoryLosesNothing)
{
    EXPECT_EQ(Replace_In_File(path.c_str(), "a", "b"), 0);
    Write("abc\n");
    EXPECT_EQ(Replace_In_File(path.c_str(), "", "b"), 0);
    // Root passes over permission bits. For other users mode 0500 still lets the file be read but
    // no new file be created beside it.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(dir.c_str(), 0500), 0);
        EXPECT_EQ(Replace_In_File(path.c_str(), "a", "b"), 0);
        ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
    }
    EXPECT_EQ(Read(), "abc\n");
}

TEST_F(ReplaceInFile, KeepsThePermissionsOfTheFile)
{
    Write("x\n");
    // The mode is set explicitly, so the umask has no say. A new file of mode 0600 moved into
    // place would fail the comparison below.
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    EXPECT_EQ(Replace_In_File(path.c_str(), "x", "y"), 1);
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

}  // namespace
