// Graphic block heads, picture elements and the picture-information record:
// byte-exact lines, embedded bytes 64 to a line, and the query through the
// picture tool, which never leaves its answer file behind.
#include "ktools/koliwrt_pict.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

// Fixture with a temporary directory for picture files and a separate stream for the list. The
// base class is set up first and torn down last, so the directory is there for as long as the
// stream is open.
class PictTest : public kxtest::TempDirTest {
protected:
    FILE* out = nullptr;
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        out = tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override
    {
        fclose(out);
        kxtest::TempDirTest::TearDown();
    }
    // A file of n bytes 0, 1, 2, ...
    std::string Picture(const std::string& name, int n)
    {
        std::string bytes;
        // Counting bytes make a lost, doubled or swapped byte visible when compared with Hex,
        // which builds the same sequence as text.
        for (int i = 0; i < n; i++) bytes += (char)i;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a string.
        EXPECT_TRUE(kxtest::Write_File(Path(name), bytes));
        return Path(name);
    }
    // Two lower-case hex digits for each byte from "from" up to but not including "to"; the mask
    // follows the wrap at 256 of the bytes that Picture writes.
    static std::string Hex(int from, int to)
    {
        std::string s;
        char two[3];
        for (int i = from; i < to; i++) {
            snprintf(two, sizeof two, "%.2x", i & 0xFF);
            s += two;
        }
        return s;
    }
};

TEST_F(PictTest, DefaultHeadAndEnd)
{
    // No head given means the default head, and success is 0.
    EXPECT_EQ(Oli_Write_Grafic_Head(out, nullptr), 0);
    EXPECT_EQ(Oli_Write_Grafic_End(out), 0);
    EXPECT_EQ(Contents(out), "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n0\n\n");
}

// Caption hook: writes its own lines into the head and returns non-zero to let the head go on;
// hook_data arrives as the second argument.
static int _Caption(FILE* f, void* data)
{
    fprintf(f, " 1 0 0\n %s\n", (const char*)data);
    return 1;
}
// Returning 0 refuses the caption, which makes the whole head fail with -1.
static int _Refusing_Caption(FILE*, void*) { return 0; }

TEST_F(PictTest, HeadWithExtensionsCaptionAndKind3)
{
    // Working on a copy keeps the shared default head unchanged; fields not set here, such as
    // frame_2 and frame_3, appear as its zeros in the expected lines.
    Oli_Grafic_Head head = Oli_Default_Grafic_Head;
    head.flags = OLI_GRAFIC_HEAD_FRAME;
    head.kind = 3;
    head.caption_hook_1 = _Caption;
    head.hook_data = (void*)"Querschnitt";
    head.frame_1 = 0.5;
    head.frame_4 = 1.25;
    head.x_2 = 17;
    head.y_2 = 8.5;
    EXPECT_EQ(Oli_Write_Grafic_Head(out, &head), 0);
    // The caption lines come before the head's own numbers. The frame flag replaces the single "1"
    // of the default head by the "-999" line and the four frame values, and kind 3 ends the head
    // with 50 instead of 0.
    EXPECT_EQ(Contents(out), "\n\n#SHOWGRAFIC\n 1 0 0\n Querschnitt\n0 0 0\n-999 65536 3\n"
                             "0.5 0 0 1.25\n0 17 0 8.5\n50\n");
    head.caption_hook_2 = _Refusing_Caption;
    EXPECT_EQ(Oli_Write_Grafic_Head(out, &head), -1);
    EXPECT_EQ(Oli_Write_Grafic_Head(nullptr, nullptr), -1);
    EXPECT_EQ(Oli_Write_Grafic_End(nullptr), -1);
}

TEST_F(PictTest, ElementByPath)
{
    // The blank in the path is harmless because the name stands between quotes.
    EXPECT_EQ(Oli_Picture_Insert(out, 1.5, 2, "/tmp/Logo 1.bmp", nullptr), 0);
    Oli_Picture_Options o = Oli_Default_Picture_Options;
    // The flags are written as one decimal number, 1 + 4 + 32 = 37, and the values they call for
    // follow the position. Only 0.5 and 4.25 are set here; 300, 1 and 10 come from the default
    // options.
    o.flags = OLI_PICTURE_SCALES | 0x4 | 0x20;
    o.scale_y = 0.5;
    o.size_x = 4.25;
    EXPECT_EQ(Oli_Picture_Insert(out, 0, -1, "p.png", &o), 0);
    EXPECT_EQ(Contents(out), "75 0 1.5 2 «/tmp/Logo 1.bmp»\n75 37 0 -1 300 1 0.5 4.25 10 «p.png»\n");
}

TEST_F(PictTest, EmbeddedBytesSixtyFourToALine)
{
    Oli_Picture_Options o = Oli_Default_Picture_Options;
    o.flags = OLI_PICTURE_EMBED;
    // A line end follows every full 64 bytes, also when no byte comes after: 64 bytes leave the
    // closing brace on a line of its own. 130 bytes give two full lines and one of two bytes, and
    // an empty file gives an empty pair of braces.
    struct {
        int         bytes;
        std::string block;
    } cases[] = {
        {130, "{" + Hex(0, 64) + "\n" + Hex(64, 128) + "\n" + Hex(128, 130) + "}\n"},
        {64, "{" + Hex(0, 64) + "\n}\n"},
        {0, "{}\n"},
    };
    for (const auto& c : cases) {
        rewind(out);
        // Emptying the file and rewinding belong together: with the old position kept, the next
        // block would start behind a gap.
        ASSERT_EQ(ftruncate(fileno(out), 0), 0);
        // The two dots show that only the last extension is kept as the name.
        std::string path = Picture("bild.x.bmp", c.bytes);
        EXPECT_EQ(Oli_Picture_Insert(out, 1, 2, path.c_str(), &o), 0);
        EXPECT_EQ(Contents(out), "75 4096 1 2 «.bmp»\n" + c.block) << c.bytes;
    }
}

// The name of an embedded picture is its file's extension; a dot of a
// directory is none.
TEST_F(PictTest, EmbeddedNameIsTheFilesExtension)
{
    Oli_Picture_Options o = Oli_Default_Picture_Options;
    o.flags = OLI_PICTURE_EMBED;
    // The only dot below the test directory is in the directory's name, so searching the whole
    // path for the last dot would give ".dir/logo" instead of an empty name.
    ASSERT_EQ(mkdir(Path("a.dir").c_str(), 0700), 0);
    std::string path = Picture("a.dir/logo", 1);
    EXPECT_EQ(Oli_Picture_Insert(out, 0, 0, path.c_str(), &o), 0);
    std::string plain = Picture("logo", 1);
    EXPECT_EQ(Oli_Picture_Insert(out, 0, 0, plain.c_str(), &o), 0);
    EXPECT_EQ(Contents(out), "75 4096 0 0 «»\n{00}\n75 4096 0 0 «»\n{00}\n");
}

TEST_F(PictTest, FailuresOfTheElement)
{
    Oli_Picture_Options o = Oli_Default_Picture_Options;
    o.flags = OLI_PICTURE_EMBED;
    // A picture that cannot be opened or read is written not at all: no
    // element line without its bytes, and the reason is told. The list
    // already holds an element before, which must stay as it was.
    ASSERT_EQ(mkdir(Path("ordner.bmp").c_str(), 0700), 0);
    // Stands for a list already begun. It must be unchanged after each failure, so a picture that
    // fails to read may not leave even the start of its own element behind.
    const std::string before = "75 0 1 2 «alt.bmp»\n";
    struct {
        const char* file;
        const char* reason;
    } const UNREADABLE[] = {{"fehlt.bmp", "Datei oder Verzeichnis nicht vorhanden"},   // cannot be opened
                            {"ordner.bmp", "ist ein Verzeichnis"}};                      // opens, read fails
    for (const auto& c : UNREADABLE) {
        // Names the file in the failure message, since both cases run through the same checks.
        SCOPED_TRACE(c.file);
        rewind(out);
        ASSERT_EQ(ftruncate(fileno(out), 0), 0);
        fputs(before.c_str(), out);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Oli_Picture_Insert(out, 0, 0, Path(c.file).c_str(), &o), -1);
        // The message is compared whole: program name, full path and the system's reason, which is
        // how the two failures can be told apart.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(program_invocation_short_name) +
                      ": Druckliste: Bild \"" + Path(c.file) + "\" nicht lesbar: " + c.reason + "\n");
        EXPECT_EQ(Contents(out), before);
    }
    rewind(out);
    ASSERT_EQ(ftruncate(fileno(out), 0), 0);
    // A path that cannot stand between the quotes: nothing at all.
    EXPECT_EQ(Oli_Picture_Insert(out, 0, 0, "a»b.bmp", nullptr), -1);
    EXPECT_EQ(Oli_Picture_Insert(out, 0, 0, "a\n#END_OF_TEXT", nullptr), -1);
    EXPECT_EQ(Oli_Picture_Insert(out, 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(Oli_Picture_Insert(nullptr, 0, 0, "a.bmp", nullptr), -1);
    EXPECT_EQ(Contents(out), "");
}

TEST_F(PictTest, PictureInfoWrittenAndReadBack)
{
    Oli_Picture_Info info = {"logo.bmp", 640, 480, 96, 16.9333, 12.7};
    // The record functions return non-zero for success and 0 for failure, while the element
    // functions use 0 and -1.
    EXPECT_EQ(Oli_Write_Picture_Info(out, &info), 1);
    // Sizes are written with four decimals, so only values that need no more, such as 16.9333,
    // come back equal.
    EXPECT_EQ(Contents(out), "OLI_GRAPHIC_Picture_Info\n«logo.bmp»\n640 480\n96\n16.9333 12.7000\n");
    // Reading after writing on one stream needs a repositioning in between, and the record starts
    // at the beginning.
    rewind(out);
    Oli_Picture_Info back;
    EXPECT_NE(Oli_Read_Picture_Info(out, &back), 0);
    EXPECT_STREQ(back.name, "logo.bmp");
    EXPECT_EQ(back.width, 640);
    EXPECT_EQ(back.height, 480);
    EXPECT_EQ(back.resolution, 96);
    EXPECT_DOUBLE_EQ(back.size_x, 16.9333);
    EXPECT_DOUBLE_EQ(back.size_y, 12.7);
    EXPECT_EQ(Oli_Write_Picture_Info(nullptr, &info), 0);
}

TEST_F(PictTest, PictureInfoReadFailures)
{
    struct {
        const char* text;
        int         width, resolution;
    } cases[] = {
        {"OLI_GRAPHIC_Picture_Size\n«a»\n1 2\n3\n1.0 2.0\n", 0, 300},   // another word
        {"OLI_GRAPHIC_Picture_Info\n«»\n1 2\n3\n1.0 2.0\n", 0, 300},    // empty name
        {"OLI_GRAPHIC_Picture_Info\n«a»\n1 2\nx\n", 1, 300},             // read values stay
        {"", 0, 300},
    };
    for (const auto& c : cases) {
        FILE* in = tmpfile();
        fputs(c.text, in);
        rewind(in);
        Oli_Picture_Info info;
        EXPECT_EQ(Oli_Read_Picture_Info(in, &info), 0) << c.text;
        EXPECT_EQ(info.width, c.width) << c.text;
        EXPECT_EQ(info.resolution, c.resolution) << c.text;
        fclose(in);
    }
    Oli_Picture_Info info;
    EXPECT_EQ(Oli_Read_Picture_Info(nullptr, &info), 0);
    // The defaults are set even when there is no stream, so the caller never sees an unfilled
    // record.
    EXPECT_STREQ(info.name, "???");
    EXPECT_EQ(Oli_Read_Picture_Info(out, nullptr), 0);
}

// A stand-in for the picture tool: it answers into the file named second and
// notes that file's name, so the test can see it was removed.
TEST_F(PictTest, QueryAsksThePictureToolAndRemovesItsAnswer)
{
    std::string tool = Path("Fasmur.exe");
    // The script first notes the answer file's name, then writes a complete record into it. printf
    // turns \256 and \257 into the quote bytes around the picture's base name.
    ASSERT_TRUE(kxtest::Write_File(
        tool, "#!/bin/sh\necho \"$2\" > \"" + Path("answer-name") + "\"\n"
              "printf 'OLI_GRAPHIC_Picture_Info\\n\\256%s\\257\\n800 600\\n150\\n13.5467 10.1600\\n' "
              "\"$(basename \"$1\")\" > \"$2\"\n"));
    // The tool is started as a program, so the script needs the execute permission.
    ASSERT_EQ(chmod(tool.c_str(), 0700), 0);
    const char* old = getenv("EXEC");
    // The value is copied because a later setenv may invalidate the pointer getenv returned; old
    // itself is used afterwards only to tell whether the variable was set.
    std::string saved = old != nullptr ? old : "";
    // The tool is looked for in the directory EXEC names, which now holds the script.
    setenv("EXEC", dir.c_str(), 1);
    Oli_Picture_Info info;
    EXPECT_EQ(Oli_Query_Picture_Info("/bilder/foto.bmp", &info), 1);
    EXPECT_STREQ(info.name, "foto.bmp");
    EXPECT_EQ(info.width, 800);
    EXPECT_EQ(info.resolution, 150);
    EXPECT_DOUBLE_EQ(info.size_y, 10.16);
    std::string answer = kxtest::Read_All(Path("answer-name"));
    // pop_back on an empty string is undefined, so the test stops here if the script left no name;
    // the character removed is echo's line end.
    ASSERT_FALSE(answer.empty());
    answer.pop_back();
    // "gone" is what Read_All gives back when the file cannot be read, so it shows that the answer
    // file was deleted.
    EXPECT_EQ(kxtest::Read_All(answer, "gone"), "gone");

    unsetenv("EXEC");
    EXPECT_EQ(Oli_Query_Picture_Info("/bilder/foto.bmp", &info), 0);
    // The failed query resets the name: info still held "foto.bmp" from the call before.
    EXPECT_STREQ(info.name, "???");
    if (old != nullptr) setenv("EXEC", saved.c_str(), 1);
    EXPECT_EQ(Oli_Query_Picture_Info(nullptr, &info), 0);
}

}  // namespace
