// Console texts in the terminal's character set: the CP850 texts of the
// programs are converted for the locale that the environment names (LC_ALL,
// LC_CTYPE, LANG, in this order), whether that locale is installed or not.
#include "platform/qeltwin.h"

#include <gtest/gtest.h>

#include <csignal>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

class Console : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        unsetenv("LANG");
    }
    static std::string Text(const char* cp850)
    {
        char out[256];
        int n = QUBConsoleText(cp850, out, (int)sizeof out);
        return std::string(out, (size_t)n);
    }
};

TEST_F(Console, TextFollowsTheLocaleOfTheEnvironment)
{
    struct Case { const char* all; const char* ctype; const char* lang; std::string expected; };
    const std::string cp850 = "Verfügung «ä» ╬";   // as the program holds it
    const Case cases[] = {
        { "C.UTF-8", nullptr, nullptr, u8"Verfügung «ä» ╬" },
        { nullptr, "C.UTF-8", "C", u8"Verfügung «ä» ╬" },           // LC_CTYPE before LANG
        { nullptr, nullptr, "de_DE.UTF-8", u8"Verfügung «ä» ╬" },   // judged by its name if missing
        { "de_DE.ISO-8859-1", nullptr, "C.UTF-8", "Verf\xfcgung \xab\xe4\xbb ?" },
        { "xx_XX.NO-SUCH-SET", nullptr, nullptr, cp850 },            // no converter: the bytes stay
    };
    for (const Case& c : cases) {
        Clear();
        if (c.all) setenv("LC_ALL", c.all, 1);
        if (c.ctype) setenv("LC_CTYPE", c.ctype, 1);
        if (c.lang) setenv("LANG", c.lang, 1);
        EXPECT_EQ(c.expected, Text(cp850.c_str())) << (c.all ? c.all : c.ctype ? c.ctype : c.lang);
    }
}

// A file name as the file system holds it (UTF-8) is taken into the
// program's CP850 texts once; the terminal then gets it back as it was
// written, in a UTF-8 locale byte for byte, in Latin-1 in its own set.
TEST_F(Console, FileNameEntersTheTextsOnce)
{
    struct Case { const char* what; std::string name; std::string cp850; };
    const Case cases[] = {
        {"umlauts", u8"/tmp/Mein Ordner äöß/P_01.VAV", "/tmp/Mein Ordner \x84\x94\xE1/P_01.VAV"},
        {"plain ASCII", "/tmp/plain/P_01.VAV", "/tmp/plain/P_01.VAV"},
        {"a character CP850 lacks", u8"Łódź", "?\xA2" "d?"},
        {"no valid UTF-8 (Latin-1 bytes): kept", "Ordner \xE4", "Ordner \xE4"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QUBFileNameText(c.name.c_str()), c.cp850);
    }
    EXPECT_EQ(QUBFileNameText(nullptr), "");
    setenv("LC_ALL", "C.UTF-8", 1);
    const std::string name = u8"/tmp/Mein Ordner äö/P_01.VAV";
    EXPECT_EQ(Text(("Datei " + QUBFileNameText(name.c_str()) + " fehlt").c_str()), u8"Datei " + name + u8" fehlt");
    setenv("LC_ALL", "de_DE.ISO-8859-1", 1);
    EXPECT_EQ(Text(QUBFileNameText(name.c_str()).c_str()), "/tmp/Mein Ordner \xE4\xF6/P_01.VAV");
}

// A terminal of plain ASCII (the C locale) gets no byte above 127.
TEST_F(Console, AsciiTerminalGetsAscii)
{
    setenv("LC_ALL", "C", 1);
    std::string text = Text("Schubmittelpunkt «ä»");
    EXPECT_EQ(0u, text.find("Schubmittelpunkt "));
    for (char c : text) EXPECT_LT((unsigned char)c, 0x80u) << text;
}

TEST_F(Console, CutTextEndsAtACharacter)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    char out[8];
    EXPECT_EQ(4, QUBConsoleText("Verfügung", out, 6));   // "ü" would not fit whole
    EXPECT_STREQ("Verf", out);
    EXPECT_EQ(6, QUBConsoleText("Verfügung", out, 7));
    EXPECT_STREQ(u8"Verfü", out);
    EXPECT_EQ(0, QUBConsoleText("x", out, 0));
    EXPECT_EQ(0, QUBConsoleText(nullptr, out, (int)sizeof out));
    EXPECT_STREQ("", out);
}

// A failure the user meets is one German line on standard error, the
// program's name first, the reason of the system call in German too.
TEST_F(Console, ReportIsOneGermanLineLedByTheProgramName)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    testing::internal::CaptureStderr();
    QUBReport("die Datei %s kann nicht gelesen werden: %s", "A.INP", QUBErrorText(ENOENT));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string(program_invocation_short_name) +
                  ": die Datei A.INP kann nicht gelesen werden: Datei oder Verzeichnis nicht vorhanden\n");
    const struct { int error; const char* text; } REASONS[] = {
        {EACCES, "keine Berechtigung"},
        {ENOSPC, u8"kein Platz mehr auf dem Datenträger"},
        {EISDIR, "ist ein Verzeichnis"},
    };
    for (const auto& r : REASONS) EXPECT_EQ(Text(QUBErrorText(r.error)), r.text) << r.error;
    // A rare reason is its number in German, never the C library's English words.
    EXPECT_EQ(std::string(QUBErrorText(EDOM)), "Systemfehler " + std::to_string(EDOM));
}

// The signal that stopped a run or a tool is named in German as the reasons
// are ("Sitzung beendet (Signal 15, Beendet)"), never strsignal's English
// ("Terminated"); a rare one by its number.
TEST_F(Console, SignalNamesAreGerman)
{
    setenv("LC_ALL", "C.UTF-8", 1);
    const struct { int signal; const char* text; } NAMES[] = {
        {SIGTERM, "Beendet"}, {SIGINT, "Unterbrechung"}, {SIGHUP, "Aufgelegt"}, {SIGKILL, u8"Getötet"},
        {SIGSEGV, "Speicherzugriffsfehler"}};
    for (const auto& n : NAMES) EXPECT_EQ(Text(QUBSignalText(n.signal)), n.text) << n.signal;
    EXPECT_EQ(std::string(QUBSignalText(SIGURG)), "Signal " + std::to_string(SIGURG));
}

}
