// The program's run: its argument, its environment, its exit codes and the one
// line on standard error that every refusal and failure prints; a refused or
// failed run leaves the reference file byte for byte as it was.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "platform/qeltwin.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class MainTest : public kxtest::TempDirTest {
public:   // the cases of a table prepare the fixture through these
    std::string net_path;
    std::string reference_text;
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        if (HasFatalFailure()) return;
        setenv("EXEC", dir.c_str(), 1);
        setenv("DATA", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        setenv("QUB_BACKEND", "headless", 1);
        setenv("LC_ALL", "C.UTF-8", 1);   // the reports reach the terminal as UTF-8
        unsetenv(FEMS_MEMORY_VARIABLE);   // the budget from the machine's memory
        net_path = Path("Profil.net");
        Test_Net net;
        Test_Add_Rectangle(net, 0, 0, 1, 1, 4, 4, 1);
        Test_Net ref;
        Test_Add_Rectangle(ref, 0, 0, 1, 1, 2, 2, 1);
        reference_text = Test_Net_Text(ref);
        ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), reference_text));
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        FEMS_Set_Memory_Budget(FEMS_MEMORY_BUDGET);
        unsetenv("LC_ALL");
        unsetenv(FEMS_MEMORY_VARIABLE);
        chmod(Path("Profil.ref").c_str(), 0644);
        kxtest::TempDirTest::TearDown();
    }
    int Main(const char* argument)
    {
        char program[] = "tiverk";
        std::string copy = argument ? argument : "";
        char* argv[] = { program, argument ? &copy[0] : nullptr, nullptr };
        return FEMS_Main(argument ? 2 : 1, argv);
    }
    // Runs the program and answers its exit code; its standard error goes to err.
    int Main_Reporting(const char* argument, std::string& err)
    {
        testing::internal::CaptureStderr();
        int code = Main(argument);
        err = testing::internal::GetCapturedStderr();
        return code;
    }
    std::string Reference() const { return kxtest::Read_All(Path("Profil.ref"), "(missing)"); }
    // A net of 3,721 nodes: its counted blocks alone pass a budget of 1 MiB,
    // so that with KX_TIVERK_MEMORY=1 every row pages, as the rows of a net
    // beyond the machine's budget do.
    void Write_Net_Beyond_One_MiB()
    {
        Test_Net net;
        Test_Add_Rectangle(net, 0, 0, 1, 1, 60, 60, 1);
        ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
    }
    // Names in the folder besides the net and the reference file.
    std::vector<std::string> Other_Files() const
    {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(dir)) {
            std::string name = entry.path().filename().string();
            if (name != "Profil.net" && name != "Profil.ref") names.push_back(name);
        }
        return names;
    }
};

// Every refusal before the results: exit code 3 (nothing computed, never the
// 0 of success), one line "tiverk: FILE:
// REASON", and the reference file as it was.
TEST_F(MainTest, EveryRefusalOfTheNetSaysWhyAndLeavesTheReferenceFile)
{
    struct Case {
        const char* what;
        std::function<void(MainTest&)> prepare;   // changes the net or the environment
        const char* line;                         // the line on standard error (UTF-8)
    };
    auto net = [](const char* text) {
        return [text](MainTest& t) { ASSERT_TRUE(kxtest::Write_File(t.net_path, text)); };
    };
    const Case cases[] = {
        { "missing net", [](MainTest& t) { std::filesystem::remove(t.net_path); },
          u8"Profil.net: nicht zu öffnen: Datei oder Verzeichnis nicht vorhanden" },
        { "empty net", net(""), u8"Profil.net: die Datei ist leer" },
        { "directory as net",
          [](MainTest& t) {
              std::filesystem::remove(t.net_path);
              std::filesystem::create_directory(t.net_path);
          },
          u8"Profil.net: ist ein Verzeichnis, keine Datei" },
        // A FIFO without a writer held the open for ever; the alarm below
        // fails a run that waits instead of holding the suite.
        { "FIFO as net",
          [](MainTest& t) {
              std::filesystem::remove(t.net_path);
              ASSERT_EQ(mkfifo(t.net_path.c_str(), 0600), 0);
          },
          u8"Profil.net: ist ein Gerät, eine FIFO oder ein Socket, keine Datei" },
        { "no NODES line", net("ELEMENTS 1\n1 1 2 3 1\n"), u8"Profil.net: keine Zeile NODES" },
        { "two nodes", net("NODES 2\n1 0 0\n2 1 0\nELEMENTS 1\n1 1 2 1 1\n"),
          u8"Profil.net: NODES 2: ein Netz braucht mindestens 3 Knoten" },
        { "truncated node block", net("NODES 4\n1 0 0\n2 1 0\n3 1\nELEMENTS 1\n1 1 2 3 1\n"),
          u8"Profil.net: Zeile 4, Block NODES: die Zeile endet nach Koordinate y, es fehlt Koordinate z" },
        { "truncated element block", net("NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 2\n1 1 2 3 1\n2 1 3"),
          u8"Profil.net: Zeile 7, Block ELEMENTS: die Datei endet, es fehlt Knoten 3" },
        { "node index out of range", net("NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 9 1\n"),
          u8"Profil.net: Zeile 6, Block ELEMENTS: Element 1: Knoten 9 liegt nicht in 1 bis 3" },
        { "NaN coordinate", net("NODES 3\n1 0 0\n2 nan 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n"),
          u8"Profil.net: Zeile 3, Block NODES: Koordinate y = nan ist keine endliche Zahl" },
        // Finite, so the reader takes it; the section constants overflow.
        { "coordinate of 1e308", net("NODES 3\n1 0 0\n2 1e308 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n"),
          u8"Profil.net: die Lösung ergab Werte, die keine endlichen Zahlen sind (Koordinaten zu groß?); "
          u8"die Referenzdatei bleibt unverändert" },
        { "huge count", net("NODES 2000000000\n1 0 0\n"),
          u8"Profil.net: NODES 2000000000: mehr Zeilen, als die Datei mit 23 Bytes fassen kann" },
        { "no element", net("NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 0\n"),
          u8"Profil.net: ELEMENTS 0: ein Netz braucht mindestens 1 Element" },
        { "areas sharing a line",
          net("NODES 6\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 2 0\n6 2 1\n"
              "ELEMENTS 4\n1 1 2 3 1\n2 1 3 4 1\n3 2 5 6 2\n4 2 6 3 2\n"),
          u8"Profil.net: Teilflächen 1 und 2 haben den Knoten 2 gemeinsam; gerechnet werden nur "
          u8"Teilflächen, die getrennt liegen" },
        { "node without element",
          net("NODES 5\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 9 9\nELEMENTS 2\n1 1 2 3 1\n2 1 3 4 1\n"),
          u8"Profil.net: Knoten 5 gehört zu keinem Element (1 Knoten ohne Gleichungsnummer)" },
        { "gap in the part numbers",
          net("NODES 7\n1 0 0\n2 1 0\n3 1 1\n4 0 1\n5 5 0\n6 6 0\n7 5 1\n"
              "ELEMENTS 3\n1 1 2 3 1\n2 1 3 4 1\n3 5 6 7 3\n"),
          u8"Profil.net: Knoten 5 der Teilfläche 3 wird nicht erreicht: die Teilflächen sind nicht "
          u8"lückenlos von 1 an numeriert oder eine hängt nicht zusammen (3 Knoten ohne Gleichungsnummer)" },
        { "EXEC unset", [](MainTest&) { unsetenv("EXEC"); },
          u8"Profil.net: die Umgebungsvariable EXEC ist nicht gesetzt" },
        { "TEMP unset", [](MainTest&) { unsetenv("TEMP"); },
          u8"Profil.net: die Umgebungsvariable TEMP ist nicht gesetzt" },
        { "DATA unset", [](MainTest&) { unsetenv("DATA"); },
          u8"Profil.net: die Umgebungsvariable DATA ist nicht gesetzt" },
        { "DATA too long", [](MainTest&) { setenv("DATA", std::string(300, 'd').c_str(), 1); },
          u8"Profil.net: die Umgebungsvariable DATA ist länger als 259 Zeichen" },
    };
    for (const Case& c : cases) {
        TearDown();   // each case starts in a fresh folder and environment
        SetUp();
        c.prepare(*this);
        std::string err;
        alarm(30);   // SIGALRM ends a run that waits on a FIFO
        EXPECT_EQ(3, Main_Reporting(net_path.c_str(), err)) << c.what;
        alarm(0);
        EXPECT_EQ("tiverk: " + net_path.substr(0, net_path.rfind('/') + 1) + c.line + "\n", err) << c.what;
        EXPECT_EQ(reference_text, Reference()) << c.what;
        EXPECT_TRUE(Other_Files().empty()) << c.what;
    }
}

TEST_F(MainTest, ArgumentRefusals)
{
    std::string err;
    // Wrong calls are bad usage: exit code 2, one line, no file opened.
    EXPECT_EQ(2, Main_Reporting(nullptr, err));
    EXPECT_EQ(u8"tiverk: keine Netzdatei genannt (Aufruf: tiverk NETZDATEI)\n", err);
    for (const char* option : {"-h", "-", "--hilfe"}) {
        EXPECT_EQ(2, Main_Reporting(option, err)) << option;
        EXPECT_EQ(std::string(u8"tiverk: unbekanntes Argument \"") + option + u8"\" (Aufruf: tiverk NETZDATEI)\n", err);
    }
    {
        char program[] = "tiverk", net[] = "Profil.net", extra[] = "mehr";
        char* argv[] = {program, net, extra, nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(2, FEMS_Main(3, argv));
        EXPECT_EQ(u8"tiverk: unbekanntes Argument \"mehr\" (Aufruf: tiverk NETZDATEI)\n",
                  testing::internal::GetCapturedStderr());
    }
    std::string long_path(300, 'a');
    EXPECT_EQ(3, Main_Reporting(long_path.c_str(), err));
    EXPECT_EQ("tiverk: " + long_path + u8": der Pfad ist länger als 259 Zeichen\n", err);
    EXPECT_EQ(reference_text, Reference());
}

// "--help" asks for the usage: on standard output, exit code 0, nothing opened;
// it names the environment and the exit codes of docs/tiverk.md.
TEST_F(MainTest, HelpPrintsTheUsageOnStandardOutput)
{
    testing::internal::CaptureStdout();
    std::string err;
    EXPECT_EQ(0, Main_Reporting("--help", err));
    const std::string help = testing::internal::GetCapturedStdout();
    EXPECT_EQ(help.rfind("Aufruf: tiverk NETZDATEI\n", 0), 0u) << help;
    for (const char* part : {"\nUmgebung: EXEC, DATA und TEMP", u8"\nRückgabewerte: 0 --help; 1 ", " 2 falscher Aufruf;",
                             " 3 nichts gerechnet", " 4 gerechnet, aber die Referenzdatei", u8" 5 der Datenträger"})
        EXPECT_NE(help.find(part), std::string::npos) << part << " in\n" << help;
    EXPECT_EQ("", err);
    EXPECT_EQ(reference_text, Reference());
}

// After the solution the reference file is refused or cannot be written:
// nothing was delivered, so the exit code is 4, never 1, the code of a run that
// delivered its results (docs/tiverk.md, exit codes); one line naming the
// reference file, and the file byte for byte as it was (a missing one stays
// missing, a directory in its place stays a directory).
TEST_F(MainTest, EveryRefusalOfTheReferenceFileSaysWhyAndLeavesIt)
{
    struct Case {
        const char* what;
        const char* text;   // the reference file; null: none; "/": a directory
        mode_t mode;
        const char* line;
    };
    const Case cases[] = {
        { "missing", nullptr, 0644,
          u8"kein Referenznetz (nicht zu öffnen: Datei oder Verzeichnis nicht vorhanden); die Datei bleibt "
          u8"unverändert" },
        { "empty", "", 0644, u8"kein Referenznetz (die Datei ist leer); die Datei bleibt unverändert" },
        // The reference net is read as the net is: the reason names the line
        // (line 7 is the missing second element, line 6 the first element).
        { "truncated", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 2\n1 1 2 3 1\n", 0644,
          u8"kein Referenznetz (Zeile 7, Block ELEMENTS: die Datei endet, es fehlt Elementnummer); die Datei "
          u8"bleibt unverändert" },
        { "corner out of range", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 4 1\n", 0644,
          u8"kein Referenznetz (Zeile 6, Block ELEMENTS: Element 1: Knoten 4 liegt nicht in 1 bis 3); die Datei "
          u8"bleibt unverändert" },
        { "results only", "\nPARAMS 18\n#YM=    0.5\n", 0644,
          u8"kein Referenznetz (sie enthält die Ergebnisse eines früheren Laufs); die Datei bleibt unverändert" },
        { "read-only", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n", 0444,
          u8"die Ergebnisse sind nicht geschrieben (sie ist schreibgeschützt); die Datei bleibt unverändert" },
        { "a directory", "/", 0755, u8"kein Referenznetz (ist ein Verzeichnis, keine Datei); die Datei bleibt unverändert" },
        // A node outside the solved net (the unit square, widened by 1 % of
        // its side) would only get extrapolated results: the reference file is
        // at fault, not the net (docs/tiverk.md: 4 for a refused reference
        // file). Before, 1e5 and 1.02 were extrapolated and delivered with 1.
        { "a node at 1e308", "NODES 3\n1 0 0\n2 1e308 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n", 0644,
          u8"kein Referenznetz (Knoten 2 bei y = 1e+308, z = 0 liegt außerhalb des Netzes); die Datei bleibt "
          u8"unverändert" },
        { "a node at 1e5", "NODES 3\n1 0 0\n2 1 0\n3 0 1e5\nELEMENTS 1\n1 1 2 3 1\n", 0644,
          u8"kein Referenznetz (Knoten 3 bei y = 0, z = 100000 liegt außerhalb des Netzes); die Datei bleibt "
          u8"unverändert" },
        { "a node 2 % beyond the side", "NODES 3\n1 0 0\n2 1.02 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n", 0644,
          u8"kein Referenznetz (Knoten 2 bei y = 1.02, z = 0 liegt außerhalb des Netzes); die Datei bleibt "
          u8"unverändert" },
        // A FIFO without a writer held the open for ever.
        { "a FIFO", "|", 0644,
          u8"kein Referenznetz (ist ein Gerät, eine FIFO oder ein Socket, keine Datei); die Datei bleibt unverändert" },
    };
    std::string ref_path = Path("Profil.ref");
    for (const Case& c : cases) {
        std::filesystem::remove(ref_path);
        const bool directory = c.text && std::string(c.text) == "/";
        const bool fifo = c.text && std::string(c.text) == "|";
        if (directory) {
            ASSERT_TRUE(std::filesystem::create_directory(ref_path));
        } else if (fifo) {
            ASSERT_EQ(mkfifo(ref_path.c_str(), 0600), 0);
        } else if (c.text) {
            ASSERT_TRUE(kxtest::Write_File(ref_path, c.text));
            chmod(ref_path.c_str(), c.mode);
        }
        std::string err;
        alarm(30);   // SIGALRM ends a run that waits on a FIFO
        EXPECT_EQ(4, Main_Reporting(net_path.c_str(), err)) << c.what;
        alarm(0);
        EXPECT_EQ("tiverk: " + ref_path + ": " + c.line + "\n", err) << c.what;
        if (directory) EXPECT_TRUE(std::filesystem::is_directory(ref_path)) << c.what;
        else if (fifo) EXPECT_TRUE(std::filesystem::is_fifo(ref_path)) << c.what;
        else EXPECT_EQ(c.text ? c.text : "(missing)", Reference()) << c.what;
        EXPECT_TRUE(Other_Files().empty()) << c.what;
        FEMS_Release_Run();
        if (directory) std::filesystem::remove(ref_path);
        else chmod(ref_path.c_str(), 0644);
    }
}

// A reference node on the section's edge, or beyond it by less than 1 % of
// the net's larger side (a node on an arc the solved net cuts with chords),
// is no fault: the run delivers.
TEST_F(MainTest, ReferenceNodeWithinTheNetsToleranceIsDelivered)
{
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), "NODES 3\n1 0 0\n2 1.005 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n"));
    std::string err;
    EXPECT_EQ(1, Main_Reporting(net_path.c_str(), err));
    EXPECT_EQ("", err);
    EXPECT_NE(std::string::npos, Reference().find("RESULTS 16"));
}

// A second run on the same files finds the results of the first where the
// reference net was and leaves them alone.
TEST_F(MainTest, SecondRunKeepsTheFirstRunsResults)
{
    std::string err;
    ASSERT_EQ(1, Main_Reporting(net_path.c_str(), err));
    EXPECT_EQ("", err);
    std::string first = Reference();
    EXPECT_NE(std::string::npos, first.find("RESULTS 16"));
    // The second run delivers nothing: exit code 4, not the 1 of a delivered
    // run (docs/tiverk.md, exit codes).
    EXPECT_EQ(4, Main_Reporting(net_path.c_str(), err));
    EXPECT_NE(std::string::npos, err.find(u8"früheren Laufs")) << err;
    EXPECT_EQ(first, Reference());
}

// The results replace the file through a temporary file beside it: no
// temporary name stays, and the file keeps its permission bits.
TEST_F(MainTest, HeadlessRunWritesResultsInPlaceOfTheReferenceNet)
{
    std::string ref_path = Path("Profil.ref");
    chmod(ref_path.c_str(), 0640);
    std::string err;
    EXPECT_EQ(1, Main_Reporting(net_path.c_str(), err));
    EXPECT_EQ("", err);
    EXPECT_NE(std::string::npos, Reference().find("RESULTS 16"));
    struct stat info;
    ASSERT_EQ(0, stat(ref_path.c_str(), &info));
    EXPECT_EQ(0640u, info.st_mode & 0777);
    EXPECT_TRUE(Other_Files().empty());
}

// A run killed between making its new reference file and renaming it leaves
// ".qubnew-<pid>-XXXXXX" beside the reference file; the next run there
// removes it (its process is gone) and keeps one of a process that runs.
TEST_F(MainTest, ARunRemovesTheNewFileAKilledRunLeft)
{
    fflush(nullptr);
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(ended, waitpid(ended, &status, 0));
    const std::string left = ".qubnew-" + std::to_string(ended) + "-AbC123";
    const std::string running = ".qubnew-" + std::to_string(getppid()) + "-XyZ789";
    ASSERT_TRUE(kxtest::Write_File(Path(left), "half a reference file"));
    ASSERT_TRUE(kxtest::Write_File(Path(running), "another run's"));
    std::string err;
    EXPECT_EQ(1, Main_Reporting(net_path.c_str(), err));
    EXPECT_EQ("", err);
    EXPECT_EQ(std::vector<std::string>{running}, Other_Files());
}

// Headless, nobody sees the node dots unless an event script drives the
// screen: without one the run asks for no flush at all (before, the net of 25
// nodes asked for 135, every node at every step), with one it draws.
TEST_F(MainTest, HeadlessRunDrawsOnlyForAnEventScript)
{
    for (bool script : { false, true }) {
        if (script) {
            ASSERT_TRUE(kxtest::Write_File(Path("events.txt"), ""));
            setenv("QUB_EVENT_SCRIPT", Path("events.txt").c_str(), 1);
        }
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), reference_text));
        long flushes = QUBFlushesRequested();
        EXPECT_EQ(1, Main(net_path.c_str()));
        unsetenv("QUB_EVENT_SCRIPT");
        EXPECT_NE(std::string::npos, Reference().find("RESULTS 16"));
        if (script) EXPECT_GT(QUBFlushesRequested() - flushes, 25) << "with an event script";
        else EXPECT_EQ(0, QUBFlushesRequested() - flushes) << "without an event script";
    }
}

TEST_F(MainTest, GraphicsThatCannotStartIsNoReasonToStop)
{
    // A display that cannot be opened makes the graphics mode fail like this.
    setenv("QUB_EVENT_SCRIPT", Path("no-such-script").c_str(), 1);
    EXPECT_EQ(1, Main(net_path.c_str()));
    unsetenv("QUB_EVENT_SCRIPT");
    EXPECT_NE(std::string::npos, Reference().find("RESULTS 16"));
}

// The shipped example is fine enough for the torsion constant: within 1 % of
// the converged value of the channel (Richardson extrapolation of structured
// nets with 8, 16 and 32 cells across the wall: 1.4543 cm^4).
TEST_F(MainTest, ShippedExampleGivesTheConvergedTorsionConstant)
{
    const std::string example = std::string(KX_SOURCE_DIR) + "/examples/tiverk/";
    std::string reference = Path("Profil.ref");
    ASSERT_TRUE(kxtest::Write_File(net_path, kxtest::Read_All(example + "Profil.net")));
    ASSERT_TRUE(kxtest::Write_File(reference, kxtest::Read_All(example + "Profil.ref")));
    std::string err;
    ASSERT_EQ(1, Main_Reporting(net_path.c_str(), err));
    EXPECT_EQ("", err);
    std::string text = Reference();
    double it = atof(text.substr(text.find("#IT=") + 4).c_str());
    double ym = atof(text.substr(text.find("#YM=") + 4).c_str());
    EXPECT_NEAR(1.4543, it, 0.01 * 1.4543);
    EXPECT_NEAR(-2.4708, ym, 0.005 * 2.4708);
}

// The small example of docs/tiverk.md, run as the document tells: a 4 x 1 cm
// rectangle of 16 triangles, with a reference net of two triangles. The result
// file has the layout the document describes (18 constants, then each reference
// node with its number, y, z and 16 results, then the triangles by node number);
// the centroid is the rectangle's centre (2, 0.5) cm, and the torsion constant
// lies above the exact value k1 b t^3 = 0.281 * 4 * 1 = 1.124 cm^4 (Timoshenko
// and Goodier, torsion of rectangular bars, k1 at b/t = 4), since linear
// triangles are too stiff in torsion.
TEST_F(MainTest, DocumentedRectangleExampleGivesTheDocumentedFile)
{
    const std::string example = std::string(KX_SOURCE_DIR) + "/examples/tiverk/";
    std::string reference = Path("Profil.ref");
    ASSERT_TRUE(kxtest::Write_File(net_path, kxtest::Read_All(example + "Rectangle.net")));
    ASSERT_TRUE(kxtest::Write_File(reference, kxtest::Read_All(example + "Rectangle.ref")));
    std::string err;
    ASSERT_EQ(1, Main_Reporting(net_path.c_str(), err));
    EXPECT_EQ("", err);
    std::string text = Reference();
    ASSERT_EQ(0u, text.find("\nPARAMS 18\n#YM=    "));
    EXPECT_NEAR(2.0, atof(text.substr(text.find("#YM=") + 4).c_str()), 1e-9);
    EXPECT_NEAR(0.5, atof(text.substr(text.find("#ZM=") + 4).c_str()), 1e-9);
    EXPECT_GT(atof(text.substr(text.find("#IT=") + 4).c_str()), 1.124);
    size_t nodes = text.find("\nRESULTS 16\n\nNODES 4\n");
    ASSERT_NE(std::string::npos, nodes);
    std::istringstream lines(text.substr(nodes + strlen("\nRESULTS 16\n\nNODES 4\n")));
    const double corner[4][2] = { { 0, 0 }, { 4, 0 }, { 4, 1 }, { 0, 1 } };
    for (int i = 0; i < 4; i++) {
        std::string line;
        ASSERT_TRUE(std::getline(lines, line));
        std::istringstream fields(line);
        std::vector<double> values;
        double v;
        while (fields >> v) values.push_back(v);
        ASSERT_EQ(19u, values.size()) << line;
        EXPECT_EQ(i + 1, values[0]);
        EXPECT_EQ(corner[i][0], values[1]);
        EXPECT_EQ(corner[i][1], values[2]);
    }
    std::string rest((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
    EXPECT_EQ("\nELEMENTS 2\n 1 2 3\n 1 3 4\n", rest);
}

// When the heap refuses a block the program names the net and the request,
// shows the shortage box (on standard error without a display) and ends with
// 3: nothing computed.
TEST_F(MainTest, HeapShortageNamesTheNetAndEndsWithNothingComputed)
{
    std::string expected = "^tiverk: " + net_path + u8": kein Speicher für weitere 4294967296 Bytes "
                           u8"\\([0-9]+ Bytes belegt\\)\nDie Aktion erfordert";
    EXPECT_EXIT(
        {
            Main(net_path.c_str());
            FEMS_Alloc(1L << 32);
        },
        ::testing::ExitedWithCode(3), expected);
}

// The budget of a run: without KX_TIVERK_MEMORY a quarter of the memory the
// machine has available (64 MiB to 2 GiB), so the rows of a net that fit are
// held in one block and nothing goes to the scratch file; with
// KX_TIVERK_MEMORY=1 (MiB) the net alone passes the budget and every row
// pages. The arithmetic is the same on both roads, so the reference file is
// the same byte for byte. Before, every run had 64 MiB whatever the machine
// had, and the variable was not read.
TEST_F(MainTest, TheBudgetComesFromTheMachineOrTheSettingAndBothRoadsWriteTheSameFile)
{
    Write_Net_Beyond_One_MiB();
    const long paged = FEMS_Paged_Row_Count();
    const long blocks = FEMS_Row_Block_Passes();
    const long machine_before = FEMS_Memory_Budget_For(FEMS_Available_Memory());
    ASSERT_EQ(1, Main(net_path.c_str()));
    const long machine_after = FEMS_Memory_Budget_For(FEMS_Available_Memory());
    // The available memory moves while other programs run: the run's budget
    // lies between the readings before and after it, give or take a quarter.
    EXPECT_GE(FEMS_Memory_Budget(), std::min(machine_before, machine_after) * 3 / 4);
    EXPECT_LE(FEMS_Memory_Budget(), std::max(machine_before, machine_after) * 5 / 4);
    EXPECT_EQ(paged, FEMS_Paged_Row_Count());
    EXPECT_EQ(blocks + 1, FEMS_Row_Block_Passes());   // one block, kept for pass 2
    const std::string in_memory = Reference();
    ASSERT_NE(std::string::npos, in_memory.find("RESULTS 16"));

    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), reference_text));
    setenv(FEMS_MEMORY_VARIABLE, "1", 1);
    ASSERT_EQ(1, Main(net_path.c_str()));
    EXPECT_EQ(1L << 20, FEMS_Memory_Budget());
    EXPECT_GE(FEMS_Paged_Row_Count() - paged, 3721);   // every row of the 3,721 equations
    EXPECT_EQ(blocks + 1, FEMS_Row_Block_Passes());
    EXPECT_EQ(in_memory, Reference());
}

// A budget setting that is no whole number of MiB from 1 on is refused before
// anything is read: exit code 3 (nothing computed, as for EXEC, TEMP and
// DATA), one line naming the variable and its value, the reference file as it
// was. A budget the user meant and the run silently replaced would pass unseen.
TEST_F(MainTest, AMemorySettingThatIsNoWholeNumberOfMiBIsRefused)
{
    for (const char* value : { "abc", "0", "-64", "1.5", "64M", " 64", "99999999999" }) {
        SCOPED_TRACE(value);
        setenv(FEMS_MEMORY_VARIABLE, value, 1);
        std::string err;
        EXPECT_EQ(3, Main_Reporting(net_path.c_str(), err));
        EXPECT_EQ("tiverk: " + net_path + ": die Umgebungsvariable KX_TIVERK_MEMORY = \"" + value +
                      u8"\" ist keine ganze Zahl von MiB ab 1\n",
                  err);
        EXPECT_EQ(reference_text, Reference());
    }
    setenv(FEMS_MEMORY_VARIABLE, "+64", 1);   // a sign is allowed, as in every integer field
    EXPECT_EQ(1, Main(net_path.c_str()));
    EXPECT_EQ(64L << 20, FEMS_Memory_Budget());
}

// A net larger than the rows kept in core pages to a scratch file below TEMP;
// when TEMP cannot hold one (here a plain file stands at its name) nothing is
// computed: exit code 3, one line with the reason in German (no box of a
// memory shortage: the heap did not fail), and the reference file as it was.
TEST_F(MainTest, ScratchFileThatCannotBeMadeEndsWithNothingComputed)
{
    Write_Net_Beyond_One_MiB();
    ASSERT_TRUE(kxtest::Write_File(Path("not-a-folder"), ""));
    setenv("TEMP", Path("not-a-folder").c_str(), 1);
    const std::string expected = "^tiverk: " + Path("not-a-folder") +
                                 u8": keine Auslagerungsdatei: ein Teil des Pfades ist kein Verzeichnis\n$";
    EXPECT_EXIT(
        {
            setenv(FEMS_MEMORY_VARIABLE, "1", 1);   // pages, as a net beyond the budget does
            Main(net_path.c_str());
        },
        ::testing::ExitedWithCode(3), expected);
    EXPECT_EQ(reference_text, Reference());
}

// The results replace the reference file beside the net; a reference file
// that is the net itself (the net named Profil.ref, or Profil.ref a link or a
// second name of Profil.net) would lose the net: a wrong call, exit code 2,
// one line, the net byte for byte as it was.
TEST_F(MainTest, AReferenceFileThatIsTheNetItselfIsAWrongCall)
{
    const std::string net_text = kxtest::Read_All(net_path);
    for (const char* way : {"the net named .ref", "a link", "a second name"}) {
        SCOPED_TRACE(way);
        const std::string what = way;
        remove(Path("Profil.ref").c_str());
        std::string net = net_path;
        if (what == "the net named .ref") {
            net = Path("Profil.ref");
            ASSERT_TRUE(kxtest::Write_File(net, net_text));
        }
        if (what == "a link") {
            ASSERT_EQ(symlink(net_path.c_str(), Path("Profil.ref").c_str()), 0);
        }
        if (what == "a second name") {
            ASSERT_EQ(link(net_path.c_str(), Path("Profil.ref").c_str()), 0);
        }
        std::string err;
        EXPECT_EQ(Main_Reporting(net.c_str(), err), 2);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.rfind("tiverk: " + Path("Profil.ref") + ": die Referenzdatei ist die Netzdatei ", 0), 0u) << err;
        EXPECT_EQ(kxtest::Read_All(net), net_text);
    }
}

// A disk that takes no more bytes (its files limited to 256 bytes: a write
// beyond fails with EFBIG, as on a full disk) under the reference file or
// under the scratch file is a fault of the environment, not of the net: exit
// code 5, so that the FE road keeps its caller's previous outputs, and the
// reference file as it was. Before, the first ended with 4 and the second
// with 3, which the road took for a failed section.
TEST_F(MainTest, AFullDiskUnderTheResultsOrTheScratchFileIsADiskFault)
{
    EXPECT_EQ(kxtest::Run_With_File_Size_Limit(256, [&] { return Main(net_path.c_str()); }), 5);
    EXPECT_EQ(reference_text, Reference());
    EXPECT_TRUE(Other_Files().empty());
    Write_Net_Beyond_One_MiB();
    EXPECT_EQ(kxtest::Run_With_File_Size_Limit(256, [&] {
                  setenv(FEMS_MEMORY_VARIABLE, "1", 1);   // pages, as a net beyond the budget does
                  return Main(net_path.c_str());
              }),
              5);
    EXPECT_EQ(reference_text, Reference());
}

}
