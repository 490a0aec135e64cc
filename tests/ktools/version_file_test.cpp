// The version text of a program directory: first line, update marks of the
// later lines, line ends and the cases without a version file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "ktools/version_file.h"

#include "support/kx_test_support.h"

namespace {

// A private EXEC directory with the program directory KX below it.
class VersionFileTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        ASSERT_EQ(mkdir(Path("KX").c_str(), 0700), 0);
        // Set again before each test, so the unsetenv in one of them does not reach the next.
        setenv("EXEC", dir.c_str(), 1);
    }
    void Write(const std::string& content)
    {
        // ASSERT_TRUE needs a function returning void, and its failure ends only this helper:
        // Version would still go on to read.
        ASSERT_TRUE(kxtest::Write_File(Path("KX/VERSION"), content));
    }
    std::string Version(const std::string& content)
    {
        Write(content);
        const char* text = Read_Version_File("KX");
        // A std::string must not be built from a null pointer, and the replacement keeps "no
        // version" apart from the empty text that an empty file gives.
        return text ? text : "(null)";
    }
};

TEST_F(VersionFileTest, NoVersionWithoutExecOrFile)
{
    EXPECT_EQ(Read_Version_File("KX"), nullptr);   // no file yet
    Write("V 1.0\n");
    EXPECT_EQ(Read_Version_File("OTHER"), nullptr);
    EXPECT_EQ(Read_Version_File(nullptr), nullptr);
    // The file exists by now, so the null result comes from the missing EXEC alone.
    unsetenv("EXEC");
    EXPECT_EQ(Read_Version_File("KX"), nullptr);
}

TEST_F(VersionFileTest, FirstLineAndUpdateMarks)
{
    struct Case {
        const char* name;
        std::string content;
        std::string expected;
    };
    // A mark is a '<' with two characters after it on the same line, below the first line. It
    // replaces the last two characters of the first line: 2.31a with <b7 gives 2.3b7. The last
    // complete mark counts, and in "<<ab" that is the one from the second '<'. A first line
    // shorter than two characters stays as it is.
    const Case cases[] = {
        {"plain", "KX-EC3K5 2.31a\n", "KX-EC3K5 2.31a"},
        {"mark on third line", "KX-EC3K5 2.31a\nUpdate\nfix <b7\n", "KX-EC3K5 2.3b7"},
        {"last mark wins", "V 2.31a\n<c1 and <c2\n<c3 x\n", "V 2.3c3"},
        {"marks in a row", "V 2.31a\n<<ab\n", "V 2.3ab"},
        {"mark without two characters", "V 2.31a\n<c\nx<\n<\n", "V 2.31a"},
        {"mark split by a line end", "V 2.31a\nx<c\nd\n", "V 2.31a"},
        {"no line end", "V 2.31a", "V 2.31a"},
        {"no line end after mark", "V 2.31a\n<b7", "V 2.3b7"},
        {"CR LF line ends", "V 2.31a\r\n<b7\r\n", "V 2.3b7"},
        {"empty first line", "\n<b7\n", ""},
        {"one character", "A\n<b7\n", "A"},
        {"two characters", "AB\n<b7\n", "b7"},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Version(c.content), c.expected) << c.name;
}

TEST_F(VersionFileTest, LongFirstLineKeepsItsFirst255Characters)
{
    std::string line(300, 'v');
    // Z is the 255th character, so a cut one place too early or too late shows.
    line[254] = 'Z';
    EXPECT_EQ(Version(line + "\n"), line.substr(0, 255));
    EXPECT_EQ(Version(line.substr(0, 255) + "\n"), line.substr(0, 255));
    // The mark replaces characters 254 and 255, so the length stays 255.
    EXPECT_EQ(Version(line.substr(0, 255) + "\r\n<b7\n"), line.substr(0, 253) + "b7");
}

TEST_F(VersionFileTest, MarksAreFoundInLinesOfAnyLength)
{
    // The mark sits where a reader of 255-character pieces would cut the line.
    for (int before = 250; before <= 260; before++) {
        std::string content = "V 2.31a\n" + std::string(before, 'x') + "<b7" + std::string(300, 'y') + "\n";
        EXPECT_EQ(Version(content), "V 2.3b7") << before;
    }
}

TEST_F(VersionFileTest, EachCallReadsAfresh)
{
    EXPECT_EQ(Version("V 2.31a\n<b7\n"), "V 2.3b7");
    // A mark kept from the first call would turn this into "W 3b7".
    EXPECT_EQ(Version("W 3.0\n"), "W 3.0");
}

}  // namespace
