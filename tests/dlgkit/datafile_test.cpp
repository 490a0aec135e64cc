// The versioned text data file: the written form of heads and items, round
// trips of every item type, versions that make items absent or refuse a file,
// and the bounds on untrusted input (words, counted texts, comments, nesting).
#include "dlgkit_fixture.h"

#include <climits>
#include <cstring>

#include "lib/memhelp.h"

using kxdlg::DataFileTest;

namespace {

// Takes over a text that Read_Counted_Text allocated: copies it, then hands the block to Mem_Free,
// so the caller's pointer must not be used afterwards. Null becomes "(null)", because constructing
// a std::string from a null pointer is undefined; a failed read then shows up as an ordinary
// mismatch.
std::string Counted(char* text)
{
    std::string s = text ? text : "(null)";
    if (text) Mem_Free(__FILE__, __LINE__, "null", text);
    return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Written form
// ---------------------------------------------------------------------------

TEST_F(DataFileTest, HeadsAndItemsAreWrittenInTheirFixedForm)
{
    Start(2.0);
    double d = 12.5;
    int i = -7;
    char c = 'x';
    ASSERT_EQ(Write_Comment("Beton"), 0);
    // The record head stays open until End_Record_Write, which adds the closing newline seen at
    // the end of the expected text.
    ASSERT_EQ(Write_Record_Version(1.2), 0);
    ASSERT_EQ(Write_Item(&c, 'c'), 0);
    ASSERT_EQ(Write_Item(&d, 'd'), 0);
    ASSERT_EQ(Write_Item(&i, 'i'), 0);
    ASSERT_EQ(Write_Item("Wort", 's'), 0);
    ASSERT_EQ(Write_Item("drei Worte hier", 't'), 0);
    ASSERT_EQ(Write_Item("", 't'), 0);
    ASSERT_EQ(End_Record_Write(), 0);
    // Blanks inside a 't' text are written as the byte 0x8C, so "drei Worte hier" stays one
    // blank-separated token. An empty text would leave no token at all, hence the fixed marker
    // string in its place.
    EXPECT_EQ(Text(), " 2.000000  # Datenversionsnummer\n"
                      "# Beton\n"
                      " 1.200000 # Strukturversionsnummer\n"
                      " x  1.250000e+01  -7  Wort  drei\x8CWorte\x8Chier  !\xA7$%&/()=? \n");
}

TEST_F(DataFileTest, DummyItemsAreTheirPlaceholders)
{
    Start();
    // Each placeholder is a token of its own, so the items after a dummy keep their position. No
    // record head is written here; the items follow the file version directly.
    for (char type : {'c', 'd', 'i', 's', 't'}) ASSERT_EQ(Write_Dummy_Item(type), 0);
    EXPECT_EQ(Text(), " 1.000000  # Datenversionsnummer\n"
                      " *  -1.000000e+00  0  ***  *** ");
}

TEST_F(DataFileTest, UnknownTypeLettersAreRefused)
{
    Start();
    double d = 1;
    // The pointer is valid, so the type letter alone causes the refusal.
    EXPECT_EQ(Write_Item(&d, 'x'), 1);
    EXPECT_EQ(Write_Dummy_Item('x'), 1);
    ASSERT_EQ(Reread(), 0);
    EXPECT_EQ(Read_Item(&d, 'x', 0, 0), 1);
    EXPECT_EQ(Read_Item(&d, 0, 0, 0), 1);
}

TEST_F(DataFileTest, WritingToAStreamThatFailsIsReported)
{
    // Opened for reading only, so the stream accepts no output. The calls go on after the failed
    // open to show that each function reports the error itself.
    FILE* read_only = fopen("/dev/null", "r");
    ASSERT_NE(read_only, nullptr);
    int i = 3;
    // Comes from plain strdup and is therefore released with free, not with Mem_Free as in
    // Counted.
    char* text = strdup("abc");
    EXPECT_NE(Open_Data_Write(read_only, 1.0), 0);
    EXPECT_NE(Write_Item(&i, 'i'), 0);
    EXPECT_NE(Write_Counted_Text(&text), 0);
    EXPECT_NE(End_Record_Write(), 0);
    fclose(read_only);
    free(text);
    // The first stream is closed by now. The item write after this failed open must fail too,
    // rather than reach for the old stream.
    EXPECT_NE(Open_Data_Write(nullptr, 1.0), 0);
    EXPECT_NE(Write_Item(&i, 'i'), 0);
}

// ---------------------------------------------------------------------------
// Round trips
// ---------------------------------------------------------------------------

TEST_F(DataFileTest, EveryItemTypeReadsBackWhatWasWritten)
{
    Start();
    double d = -0.0035;
    int i = 42;
    char c = 'Q';
    // The results are not checked here, since a failed write would show in the reads below. Items
    // carry neither name nor type in the file, so they must be read in exactly this order and with
    // the same letters.
    Write_Item(&c, 'c');
    Write_Item(&d, 'd');
    Write_Item(&i, 'i');
    Write_Item("Wort", 's');
    Write_Item("C20/25 mit Luft", 't');
    ASSERT_EQ(Reread(), 0);
    double d2 = 0;
    int i2 = 0;
    char c2 = 0, s[20] = "", t[40] = "";
    EXPECT_EQ(Read_Item(&c2, 'c', 0, 0), 0);
    EXPECT_EQ(Read_Item(&d2, 'd', 0, 0), 0);
    EXPECT_EQ(Read_Item(&i2, 'i', 0, 0), 0);
    // Texts need the size of the destination, terminating zero included; the numbers and the
    // single character above do without it.
    EXPECT_EQ(Read_Item(s, 's', 0, 0, sizeof s), 0);
    EXPECT_EQ(Read_Item(t, 't', 0, 0, sizeof t), 0);
    EXPECT_EQ(c2, 'Q');
    // Exact comparison works because -0.0035 has only two significant digits: -3.500000e-03 loses
    // nothing and scans back to the same double.
    EXPECT_DOUBLE_EQ(d2, -0.0035);
    EXPECT_EQ(i2, 42);
    EXPECT_STREQ(s, "Wort");
    EXPECT_STREQ(t, "C20/25 mit Luft");
}

TEST_F(DataFileTest, EmptyAndSingleBlankTextsReadBackEmpty)
{
    Start();
    Write_Item("", 't');
    // A single blank does not survive the round trip: coded, it is the lone byte 0x8C, which
    // decodes to the empty text (see TextBlanks below).
    Write_Item(" ", 't');
    ASSERT_EQ(Reread(), 0);
    // The old contents show that an empty text really overwrites its destination.
    char a[10] = "old", b[10] = "old";
    EXPECT_EQ(Read_Item(a, 't', 0, 0, sizeof a), 0);
    EXPECT_EQ(Read_Item(b, 't', 0, 0, sizeof b), 0);
    EXPECT_STREQ(a, "");
    EXPECT_STREQ(b, "");
}

TEST_F(DataFileTest, DoublesKeepSevenSignificantDigits)
{
    Start();
    double d = 1.0 / 3.0;
    Write_Item(&d, 'd');
    ASSERT_EQ(Reread(), 0);
    double back = 0;
    ASSERT_EQ(Read_Item(&back, 'd', 0, 0), 0);
    // 1/3 is written as 3.333333e-01, which is off by about 3.3e-8. The tolerance is 1e-6 * d,
    // about 3.3e-7, so the written form passes, while one with two digits fewer would not.
    EXPECT_NEAR(back, d, 1e-6 * d);
}

TEST_F(DataFileTest, CountedTextsKeepEveryByte)
{
    Start();
    // A newline, a tab and a '#' would each upset a token reader. Here the length written in front
    // decides where the text ends: 11 + 1 + 10 + 1 + 7 = 30 bytes.
    char* text = strdup("zwei Zeilen\nmit #Raute\tund Tab");
    char* none = nullptr;
    ASSERT_EQ(Write_Counted_Text(&text), 0);
    ASSERT_EQ(Write_Counted_Text(&none), 0);
    int after = 5;
    Write_Item(&after, 'i');
    free(text);
    EXPECT_EQ(Text(), " 1.000000  # Datenversionsnummer\n"
                      " 30 zwei Zeilen\nmit #Raute\tund Tab\n"
                      " 0 \n"
                      " 5 ");
    ASSERT_EQ(Reread(), 0);
    char* back = nullptr;
    // Starts with a text to show that a stored length of 0 resets the pointer to null instead of
    // leaving the old value.
    char* empty = Mem_Strdup(__FILE__, __LINE__, "null", "old");
    EXPECT_EQ(Read_Counted_Text(&back, 0, nullptr), 0);
    EXPECT_EQ(Read_Counted_Text(&empty, 0, nullptr), 0);
    EXPECT_EQ(empty, nullptr);
    // Reading 5 proves that the reader stopped right behind the counted bytes and the empty text.
    EXPECT_EQ(Read_Int(), 5);
    EXPECT_EQ(Counted(back), "zwei Zeilen\nmit #Raute\tund Tab");
}

TEST_F(DataFileTest, CommentLinesBetweenItemsAreSkippedWhateverTheirLength)
{
    // The 99 sits on the same line behind 1000 characters. A reader that skipped only one buffer's
    // worth of the comment would deliver 99, or fail, where 4 is expected.
    std::string long_comment(1000, 'k');
    ASSERT_EQ(Open(" 1.0 # Kopf\n 3 # eins\n#" + long_comment + " 99\n 4 \n"), 0);
    EXPECT_EQ(Read_Int(), 3);
    EXPECT_EQ(Read_Int(), 4);
}

// ---------------------------------------------------------------------------
// Versions
// ---------------------------------------------------------------------------

TEST_F(DataFileTest, FileVersionsAreReadAndCompared)
{
    // A file text, the version the reading program claims, and the result of opening: 0 for
    // accepted, -1 for the negative version, 1 when no usable version is found. Result 2, a newer
    // file, has its own test below.
    struct Case {
        const char* text;
        double      program;
        int         result;
    };
    const Case cases[] = {
        {" 1.000000  # Datenversionsnummer\n", 1.0, 0},
        {"# vorweg\n 1.5\n", 2.0, 0},
        {" -1.000000  # Datenversionsnummer\n", 1.0, -1},
        {"Beton\n", 1.0, 1},
        {"", 1.0, 1},
        // Not a version: neither older nor newer than the program's, or one
        // that would make every item absent.
        {" nan\n 5\n", 1.0, 1},
        {" -inf\n 5\n", 1.0, 1},
        {" inf\n", 1.0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Open(c.text, c.program), c.result) << c.text;
    }
    EXPECT_EQ(Open_Data_Read(nullptr, 1.0), 1);
}

TEST_F(DataFileTest, ANewerFileIsRefusedWithItsMessage)
{
    // The capture must start before the call, since the message goes to stderr while the file is
    // being opened.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open(" 2.000000  # Datenversionsnummer\n", 1.0), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(kxdlg::REFUSED), std::string::npos);
}

TEST_F(DataFileTest, ItemsNewerThanTheRecordTakeTheirDefaults)
{
    // A record without head, read by a reader that knows structure version 1.2.
    ASSERT_EQ(Open(" 1.0\n Name 7 \n 8 \n"), 0);
    char name[20];
    // The first word is no number, so it is taken as the name and the record gets version 0.0.
    // Items introduced in a version above 0 are then absent: they take their default and read
    // nothing.
    ASSERT_EQ(Read_Record_Head_And_Name(name, sizeof name, 1.2), 0);
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 0.0);
    int i = 0, j = 0, k = 0, half_up = 0, half_down = 0;
    double d = 0;
    char c = 'z', s[8] = "xx", t[8] = "yy";
    EXPECT_EQ(Read_Item(&i, 'i', 0, 0), 0);
    EXPECT_EQ(Read_Item(&j, 'i', 1.1, 9), 0);
    EXPECT_EQ(Read_Item(&d, 'd', 1.2, 0.25), 0);
    // A numeric default of 0 becomes the zero byte for 'c' and the empty text for 's' and 't'.
    EXPECT_EQ(Read_Item(&c, 'c', 1.0, 0), 0);
    EXPECT_EQ(Read_Item(s, 's', 1.0, 0, sizeof s), 0);
    EXPECT_EQ(Read_Item(t, 't', 1.0, 0, sizeof t), 0);
    // Fractional defaults of an int are rounded half away from zero: 2.5 gives 3, -2.5 gives -3,
    // and -1.5 below gives -2.
    EXPECT_EQ(Read_Item(&half_up, 'i', 1.0, 2.5), 0);
    EXPECT_EQ(Read_Item(&half_down, 'i', 1.0, -2.5), 0);
    // Gets 8, the token right after the 7, which proves that none of the absent items in between
    // consumed input.
    EXPECT_EQ(Read_Item(&k, 'i', 0, 0), 0);
    EXPECT_STREQ(name, "Name");
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, 9);
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_EQ(c, 0);
    EXPECT_STREQ(s, "");
    EXPECT_STREQ(t, "");
    EXPECT_EQ(half_up, 3);
    EXPECT_EQ(half_down, -3);
    EXPECT_EQ(k, 8);
    EXPECT_EQ(Read_Int_Since(1.0, -1.5), -2);
    End_Record_Read();
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0);
}

TEST_F(DataFileTest, TextItemsCompareVersionsRoundedToTwoDecimals)
{
    ASSERT_EQ(Open(" 1.0\n 1.1999999\n Text \n 5 \n"), 0);
    // The limit of 1.3 lies above the stored 1.1999999, so the head is accepted and only the
    // comparisons per item matter.
    ASSERT_EQ(Read_Record_Version(1.3), 0);
    char text[10] = "";
    int i = -1;
    // 1.1999999 is below 1.2, so the number takes its default, while the text below compares 1.20
    // with 1.20 and is read from the file.
    EXPECT_EQ(Read_Item(&i, 'i', 1.2, 77), 0);   // exact: absent
    EXPECT_EQ(i, 77);
    EXPECT_EQ(Read_Text_Since(text, 1.2, "Vorgabe", sizeof text), 0);   // rounded: present
    EXPECT_STREQ(text, "Text");
    EXPECT_EQ(Read_Text_Since(text, 1.3, "Vorgabe", sizeof text), 0);
    EXPECT_STREQ(text, "Vorgabe");
    EXPECT_EQ(Read_Text_Since(text, 1.3, nullptr, sizeof text), 0);
    EXPECT_STREQ(text, "");
    char* counted = nullptr;
    EXPECT_EQ(Read_Counted_Text(&counted, 1.3, "Vorgabe"), 0);
    EXPECT_EQ(Counted(counted), "Vorgabe");
    // Counted has released the block, so the pointer must be cleared before it is passed to a read
    // again.
    counted = nullptr;
    EXPECT_EQ(Read_Counted_Text(&counted, 1.3, nullptr), 0);
    EXPECT_EQ(counted, nullptr);
    EXPECT_EQ(Read_Int(), 5);
}

TEST_F(DataFileTest, RecordHeadsPushTheirVersionAndPopIt)
{
    ASSERT_EQ(Open(" 3.0\n 1.1 # Kopf\n C20/25 \n 0.5 \n", 3.0), 0);
    char name[20];
    // Here the first token is a number, so it is the head; the name follows on the next line,
    // behind the comment.
    ASSERT_EQ(Read_Record_Head_And_Name(name, sizeof name, 1.2), 0);
    EXPECT_STREQ(name, "C20/25");
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.1);
    End_Record_Read();
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 3.0);
    End_Record_Read();   // never below the file level
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 3.0);
}

TEST_F(DataFileTest, AFailedOrRefusedRecordHeadLeavesNoLevel)
{
    ASSERT_EQ(Open(" 3.0\n 1.3 # Kopf\n", 3.0), 0);
    testing::internal::CaptureStderr();
    // The file's own version 3.0 was accepted; a record is judged separately, against the version
    // its reader knows.
    EXPECT_EQ(Read_Record_Version(1.2), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(kxdlg::REFUSED), std::string::npos);
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 3.0);

    ASSERT_EQ(Open(" 3.0\n Beton\n", 3.0), 0);
    // Read_Record_Version needs a number. Read_Record_Head_And_Name would take the same word as
    // the name of a record without head.
    EXPECT_EQ(Read_Record_Version(1.2), 1);
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 3.0);

    for (const char* head : {" 3.0\n nan 5\n", " 3.0\n -inf 5\n"}) {
        ASSERT_EQ(Open(head, 3.0), 0);
        EXPECT_EQ(Read_Record_Version(1.2), 1) << head;
        EXPECT_DOUBLE_EQ(Current_Data_Version(), 3.0) << head;
    }

    // A head whose name is missing.
    ASSERT_EQ(Open(" 3.0\n 1.0\n", 3.0), 0);
    char name[8];
    // The head itself is good, so its level has to be taken back when the name turns out to be
    // missing.
    EXPECT_EQ(Read_Record_Head_And_Name(name, sizeof name, 1.2), 1);
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 3.0);
}

TEST_F(DataFileTest, NestingStopsAtNineteenRecordLevels)
{
    std::string text = " 1.0\n";
    // Writes one head more than can be nested, because the file version occupies a level too. The
    // last read therefore meets a valid head and fails on depth alone.
    for (int level = 1; level <= DATA_VERSION_LEVELS; level++) text += " 0.5\n";
    ASSERT_EQ(Open(text), 0);
    for (int level = 1; level < DATA_VERSION_LEVELS; level++) {
        ASSERT_EQ(Read_Record_Version(1.0), 0) << level;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Record_Version(1.0), 1);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 0.5);
    // As many ends as there were successful heads; landing on 1.0 shows that the refused head left
    // no level behind.
    for (int level = 1; level < DATA_VERSION_LEVELS; level++) End_Record_Read();
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 1.0);
}

TEST_F(DataFileTest, CurrentVersionAndReadPositionCanBeSet)
{
    ASSERT_EQ(Open(" 1.0\n 11 22 \n"), 0);
    // Taken after the version head was read, so returning to it repeats the 11 and not the head.
    long at = Data_Read_Position();
    EXPECT_EQ(Read_Int(), 11);
    EXPECT_EQ(Set_Data_Read_Position(at), 0);
    EXPECT_EQ(Read_Int(), 11);
    Set_Current_Data_Version(0.5);
    EXPECT_DOUBLE_EQ(Current_Data_Version(), 0.5);
    EXPECT_EQ(Data_Reader(), stream);
}

// ---------------------------------------------------------------------------
// Untrusted input
// ---------------------------------------------------------------------------

TEST_F(DataFileTest, WordsLongerThanTheDestinationAreCutAndSkippedWhole)
{
    std::string word(300, 'w');
    ASSERT_EQ(Open(" 1.0\n " + word + " " + word + " 6 \n"), 0);
    char s[8], t[8];
    EXPECT_EQ(Read_Item(s, 's', 0, 0, sizeof s), 0);
    // Of 300 characters, 7 and the terminator fit. If the rest were left in the stream, this read
    // would get the tail of the first word and Read_Int would not reach the 6.
    EXPECT_EQ(Read_Item(t, 't', 0, 0, sizeof t), 0);
    EXPECT_STREQ(s, "wwwwwww");
    EXPECT_STREQ(t, "wwwwwww");
    EXPECT_EQ(Read_Int(), 6);
    char none[1];
    // A size of 0 has no room even for the terminator, so the read fails.
    EXPECT_EQ(Read_Item(none, 's', 0, 0, 0), 1);
}

TEST_F(DataFileTest, TextsAreCutTo254CharactersWhenWritten)
{
    Start();
    std::string text(300, 'a');
    Write_Item(text.c_str(), 't');
    ASSERT_EQ(Reread(), 0);
    // Larger than the 300 characters passed in, so the size of this buffer is not what shortens
    // the text.
    char back[400];
    ASSERT_EQ(Read_Item(back, 't', 0, 0, sizeof back), 0);
    EXPECT_EQ(std::string(back), std::string(DATA_TEXT_MAX, 'a'));
}

TEST_F(DataFileTest, ACountedLengthBeyondTheFileFailsWithoutAllocatingIt)
{
    // In turn: a length far beyond the file, INT_MAX, where adding one for a terminator would
    // overflow an int, 5 announced with only 2 bytes present, a length too large for an int, and
    // no number at all.
    const char* cases[] = {" 1.0\n 2000000000 abc\n", " 1.0\n 2147483647 \n", " 1.0\n 5 ab",
                           " 1.0\n 99999999999 abc\n", " 1.0\n x\n"};
    for (const char* text : cases) {
        ASSERT_EQ(Open(text), 0);
        char* counted = nullptr;
        EXPECT_EQ(Read_Counted_Text(&counted, 0, nullptr), 1) << text;
        EXPECT_EQ(counted, nullptr) << text;
    }
}

TEST_F(DataFileTest, ReadIntTellsAFailedScanFromAStoredOne)
{
    ASSERT_EQ(Open(" 1.0\n 1 x\n"), 0);
    // Starts at -1 to show that a successful read sets the flag to 0. The return value is 1 for
    // the stored 1 and for the failed scan alike, so only the flag tells them apart.
    int failed = -1;
    EXPECT_EQ(Read_Int(&failed), 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Read_Int(&failed), 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Read_Int_Since(0, 0, &failed), 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(DataFileTest, NumbersThatCannotBeScannedFail)
{
    struct Case {
        const char* text;
        char        type;
    };
    // 3000000000 exceeds INT_MAX (2147483647) and is refused rather than wrapped. The last text
    // ends inside a comment without a newline, so skipping must stop at the end of the file.
    const Case cases[] = {{" 1.0\n abc\n", 'd'}, {" 1.0\n abc\n", 'i'},
                          {" 1.0\n 3000000000\n", 'i'}, {" 1.0\n", 'd'},
                          {" 1.0\n", 't'}, {" 1.0\n", 'c'}, {" 1.0\n # nur Kommentar", 's'}};
    for (const Case& c : cases) {
        ASSERT_EQ(Open(c.text), 0);
        char buffer[16];
        double number;
        // The double serves as destination for 'i' as well, being large and aligned enough for an
        // int.
        void* destination = c.type == 'd' || c.type == 'i' ? (void*)&number : (void*)buffer;
        EXPECT_EQ(Read_Item(destination, c.type, 0, 0, sizeof buffer), 1) << c.text << c.type;
    }
}

// A structure version below 0 would make every item of the record absent and
// give each its default without a word: refused, naming the line. A number
// item is a number as a whole token: what "%lf" and "%ld" took in part
// ("1.5x" as 1.5, "2.5" as the int 2) is refused with its line and token.
TEST_F(DataFileTest, ANegativeRecordVersionAndPartNumbersAreRefused)
{
    ASSERT_EQ(Open(" 1.0\n\n -1.0 # Strukturversionsnummer\n"), 0);
    EXPECT_EQ(Read_Record_Version(1.0), 1);
    EXPECT_STREQ(Data_Read_Refusal(), "Zeile 3, Block Datendatei: Strukturversion -1 liegt unter 0");
    // Type 0 marks a text that already fails on opening; the others open and fail on their first
    // item.
    struct Case { const char* text; char type; const char* reason; } const cases[] = {
        {" 1.0\n 1.5x\n", 'd', "Zeile 2, Block Datendatei: Wert \"1.5x\" ist keine Zahl"},
        {" 1.0\n 2.5\n", 'i', "Zeile 2, Block Datendatei: ganze Zahl \"2.5\" ist keine ganze Zahl"},
        {" 1.0\n inf\n", 'd', "Zeile 2, Block Datendatei: Wert = inf ist keine endliche Zahl"},
        {" nan\n", 0, "Zeile 1, Block Datendatei: Datenversion = nan ist keine endliche Zahl"},
        {"# Kopf\n 1.2\n", 0, "Zeile 2, Block Datendatei: Datenversion 1.2 ist neuer als die dieses Programms (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.type) {
            // Captured only to keep the message out of the test log; the reason is checked through
            // Data_Read_Refusal.
            testing::internal::CaptureStderr();
            EXPECT_NE(Open(c.text), 0);
            testing::internal::GetCapturedStderr();
        } else {
            ASSERT_EQ(Open(c.text), 0);
            double number = 0;
            EXPECT_EQ(Read_Item(&number, c.type, 0, 0), 1);
        }
        EXPECT_STREQ(Data_Read_Refusal(), c.reason);
    }
}

TEST_F(DataFileTest, SkippedItemsAreReadAndDropped)
{
    ASSERT_EQ(Open(" 1.0\n 1.5 langes\x8CWort 7 \n"), 0);
    EXPECT_EQ(Skip_Item('d', 0), 0);
    // The byte 0x8C joins "langes" and "Wort" into one token, so a single skip passes both.
    EXPECT_EQ(Skip_Current_Item('t'), 0);
    EXPECT_EQ(Skip_Item('i', 2.0), 0);   // absent: nothing read
    EXPECT_EQ(Read_Int(), 7);
}

// ---------------------------------------------------------------------------
// Blank coding
// ---------------------------------------------------------------------------

TEST(TextBlanks, EncodeAndDecodeAreInverse)
{
    char text[20] = "a b  c";
    EXPECT_EQ(Encode_Text_Blanks(text, sizeof text), 6);
    // The literals are split because a hex escape takes every hex digit that follows, and b and c
    // are hex digits.
    EXPECT_STREQ(text, "a\x8C" "b\x8C\x8C" "c");
    EXPECT_EQ(Decode_Text_Blanks(text), 6);
    EXPECT_STREQ(text, "a b  c");

    char empty[2] = "";
    // Even an empty text must yield a token, so it grows to one byte and needs a buffer of two.
    EXPECT_EQ(Encode_Text_Blanks(empty, sizeof empty), 1);
    EXPECT_STREQ(empty, "\x8C");
    // The result is the length of the coded text, 1, not that of the decoded one, 0.
    EXPECT_EQ(Decode_Text_Blanks(empty), 1);
    EXPECT_STREQ(empty, "");

    char tight[1] = "";
    // One byte holds only the terminator, so coding fails with -1 and leaves the text unchanged.
    EXPECT_EQ(Encode_Text_Blanks(tight, sizeof tight), -1);
    EXPECT_STREQ(tight, "");
}
