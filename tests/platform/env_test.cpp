// User settings from the settings file and the current object from QUB_*
// variables: exact trimming, the file's precedence, buffers never overrun, and
// malformed numbers falling back to their defaults.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/kx_test_support.h"

// Each test here writes a small settings file into its own temporary folder, points the
// environment at it and asks the platform calls what they make of it. The fixture clears
// QUB_SETTINGS and sets HOME to that folder, so a test begins with no file named. Write() returns
// the path it wrote, which most tests put straight into QUB_SETTINGS; lookups, stores and the
// console answer all follow that variable. The tests outside the fixture set the process
// environment directly, and each case sets or unsets its variables before it reads them.
class UserSettings : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        // Must come first, since dir is used for HOME below.
        TempDirTest::SetUp();
        // A value inherited from the shell or left by an earlier test would otherwise hide the
        // file under HOME.
        unsetenv("QUB_SETTINGS");
        setenv("HOME", dir.c_str(), 1);
    }

    std::string Write(const std::string& name, const std::string& text)
    {
        std::string path = Path(name);
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a string.
        EXPECT_TRUE(kxtest::Write_File(path, text)) << path;
        return path;
    }
};

TEST_F(UserSettings, NamesAndValuesAreTrimmedCommentsAndBadLinesIgnored)
{
    // setenv() copies the text, so the temporary path may end with this statement. "Spaced" loses
    // the tab, the outer blanks and the carriage return but keeps its inner blank.
    setenv("QUB_SETTINGS", Write("s.txt",
        "# comment=1\n"
        "   #Hidden=1\n"
        "\n"
        "NoEquals\n"
        "  Spaced\t =  two words  \r\n"
        "Empty=\n"
        "Hash=a#b\n"
        "Twice=first\n"
        "Twice=second\n"
        "Last=no line end").c_str(), 1);
    struct Case { const char* name; int exists; const char* value; };
    // "Empty" is found with an empty value, unlike a missing name, which gives 0. "spaced" fails
    // because names are compared with regard to case.
    const Case cases[] = {
        {"Spaced", 1, "two words"}, {"Empty", 1, ""}, {"Hash", 1, "a#b"},
        {"Twice", 1, "second"},     {"Last", 1, "no line end"},
        {"comment", 0, ""},         {"Hidden", 0, ""}, {"NoEquals", 0, ""},
        {"spaced", 0, ""},          {"Missing", 0, ""},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that a call returning 1 without writing fails even for "Empty".
        char buffer[21] = "unchanged";
        EXPECT_EQ(QUBGetUserString(c.name, buffer, sizeof buffer), c.exists) << c.name;
        if (c.exists) {
            EXPECT_STREQ(buffer, c.value) << c.name;
        }
    }
}

TEST_F(UserSettings, LongValueIsCutAtSizeWithoutWritingBeyond)
{
    setenv("QUB_SETTINGS", Write("s.txt", "Long=" + std::string(300, 'x') + "\n").c_str(), 1);
    char buffer[40];
    // The call is told 21 of the 40 bytes: 20 characters and the terminator fit, and bytes 21 to
    // 39 must still be '#'.
    memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(QUBGetUserString("Long", buffer, 21), 1);
    EXPECT_EQ(strlen(buffer), 20u);
    for (size_t i = 21; i < sizeof buffer; i++) EXPECT_EQ(buffer[i], '#') << i;
    // With size 0 the name is still reported as found, but not even a terminator is written: the
    // 'x' of the call before stays.
    EXPECT_EQ(QUBGetUserString("Long", buffer, 0), 1);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(QUBGetUserString("Long", nullptr, 21), 1);
}

TEST_F(UserSettings, HomeFileServesWhenNoFileIsNamed)
{
    mkdir((dir + "/.config").c_str(), 0700);
    mkdir((dir + "/.config/qub").c_str(), 0700);
    Write(".config/qub/settings.txt", "ConsoleAnswer=ja\n");
    char buffer[21];
    ASSERT_EQ(QUBGetUserString("ConsoleAnswer", buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, "ja");

    // A named file replaces the home file entirely; a name it lacks is not looked up there.
    setenv("QUB_SETTINGS", Write("other.txt", "Other=1\n").c_str(), 1);
    EXPECT_EQ(QUBGetUserString("ConsoleAnswer", buffer, sizeof buffer), 0);
    // A named file that does not exist gives nothing, and the content of the file named before is
    // not kept.
    setenv("QUB_SETTINGS", (dir + "/missing.txt").c_str(), 1);
    EXPECT_EQ(QUBGetUserString("Other", buffer, sizeof buffer), 0);
}

// A stored setting is appended; the last line of a name counts, so the value
// just stored is read back, and the lines of other names stay.
TEST_F(UserSettings, StoredSettingIsReadBackAndOthersStay)
{
    setenv("QUB_SETTINGS", Write("s.txt", "Keep=1\nHint.A=an\n").c_str(), 1);
    char value[16];
    EXPECT_NE(QUBPutUserString("Hint.A", "aus"), 0);
    ASSERT_NE(QUBGetUserString("Hint.A", value, sizeof value), 0);
    EXPECT_STREQ(value, "aus");
    ASSERT_NE(QUBGetUserString("Keep", value, sizeof value), 0);
    EXPECT_STREQ(value, "1");
    // A '=' in the name would make the stored line ambiguous, and a line break in the value would
    // add a setting of its own, here y=1; both are refused.
    EXPECT_EQ(QUBPutUserString("a=b", "x"), 0);
    EXPECT_EQ(QUBPutUserString("A", "x\ny=1"), 0);
    EXPECT_EQ(QUBGetUserString("y", value, sizeof value), 0);
    setenv("QUB_SETTINGS", (dir + "/no/such/dir/s.txt").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(QUBPutUserString("Hint.A", "aus"), 0);
    // One German line, the program's name first, the file and the reason.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find(std::string(program_invocation_short_name) + ": Benutzereinstellung Hint.A nicht in " + dir +
                       "/no/such/dir/s.txt gespeichert: "),
              0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(UserSettings, ConsoleAnswerDecidesQuestions)
{
    setenv("QUB_SETTINGS", Write("s.txt", "ConsoleAnswer = yes\n").c_str(), 1);
    Init_Message();
    Fill_Message("Datei überschreiben?");
    // The argument is the opposite of the expected answer in both calls, so merely handing it back
    // would fail.
    EXPECT_NE(Answer_is_Yes(0), 0);
    setenv("QUB_SETTINGS", Write("s.txt", "ConsoleAnswer=nein\n").c_str(), 1);
    EXPECT_EQ(Answer_is_Yes(1), 0);
}

TEST(Environment, GetEnvGivesNullWhenUnset)
{
    setenv("KX_TEST_VARIABLE", "value", 1);
    EXPECT_STREQ(QUBGetEnv("KX_TEST_VARIABLE"), "value");
    unsetenv("KX_TEST_VARIABLE");
    EXPECT_EQ(QUBGetEnv("KX_TEST_VARIABLE"), nullptr);
    EXPECT_EQ(QUBGetEnv(nullptr), nullptr);
}

TEST(CurrentObject, IntegersAreDecimalAndMalformedValuesGiveTheDefault)
{
    struct Case { const char* text; int application; int object; };
    // The whole text must be a number: a leading blank or trailing letter gives the defaults 180
    // and 0. "010" is 10, not octal 8, and 99999999999 does not fit a 32-bit int.
    const Case cases[] = {
        {nullptr, 180, 0},  {"181", 181, 181},  {"-3", -3, -3},     {"", 180, 0},
        {"abc", 180, 0},    {"12x", 180, 0},    {" 42", 180, 0},    {"0x10", 180, 0},
        {"010", 10, 10},    {"99999999999", 180, 0},
    };
    for (const Case& c : cases) {
        if (c.text) {
            setenv("QUB_APPLICATION_NUMBER", c.text, 1);
            setenv("QUB_OBJECT_ID", c.text, 1);
        } else {
            unsetenv("QUB_APPLICATION_NUMBER");
            unsetenv("QUB_OBJECT_ID");
        }
        EXPECT_EQ(CurOb_Application_Number(), c.application) << (c.text ? c.text : "unset");
        EXPECT_EQ(CurOb_Object_Id(), c.object) << (c.text ? c.text : "unset");
    }
}

TEST(CurrentObject, TextsComeFromTheirVariablesAndAreNullWhenUnset)
{
    struct Case { const char* variable; const char* (*get)(void); };
    const Case cases[] = {
        {"QUB_PRIVAT_DATAPATH", CurOb_Privat_Datapath}, {"QUB_PROGRAMNAME", CurOb_Programname},
        {"QUB_FILERNAME", CurOb_Filername},             {"QUB_BASICNAME", CurOb_Basicname},
        {"QUB_SUFFIXNAME", CurOb_Suffixname},           {"QUB_PROGRAMSTRING", CurOb_Programstring},
        {"QUB_VERSIONSTRING", CurOb_Versionstring},
    };
    for (const Case& c : cases) {
        unsetenv(c.variable);
        EXPECT_EQ(c.get(), nullptr) << c.variable;
        // The value is the variable's own name, so a getter that reads another variable is caught.
        // The change from null to text also shows that the environment is read anew at each call.
        setenv(c.variable, c.variable, 1);
        ASSERT_NE(c.get(), nullptr) << c.variable;
        EXPECT_STREQ(c.get(), c.variable);
    }
}
