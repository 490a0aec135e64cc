// The launchers of the environment's tools with the stand-in tool: argument
// vectors, refusal while a window stands, failure of a tool that cannot
// start, the component selection's answer and the archiver.
#include "lib/toollaunch.h"

#include "tests/lib/tool_fixture.h"
#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <thread>
#include <vector>

class Launch : public ToolTest {
protected:
    // The children of this process whose program goes by name (the stand-in
    // started under a tool's name), from /proc/<pid>/stat: "pid (name) state ppid ...".
    static std::vector<pid_t> Children_Named(const char* name)
    {
        std::vector<pid_t> children;
        DIR* proc = opendir("/proc");
        while (dirent* entry = proc ? readdir(proc) : nullptr) {
            const std::string stat = Read(std::string("/proc/") + entry->d_name + "/stat");
            const size_t open = stat.find(" ("), close = stat.rfind(") ");
            if (open == std::string::npos || close == std::string::npos || close < open) continue;
            int parent = 0;
            char state = 0;
            if (sscanf(stat.c_str() + close + 2, "%c %d", &state, &parent) != 2) continue;
            if (parent == getpid() && stat.substr(open + 2, close - open - 2) == name)
                children.push_back((pid_t)atoi(stat.c_str()));
        }
        if (proc) closedir(proc);
        return children;
    }
    // The headless screen of 400 x 300 without an event script.
    static void Open_Headless_Screen()
    {
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "400x300", 1);
        unsetenv("QUB_EVENT_SCRIPT");
        ASSERT_EQ(Init_Grafik_Mode(), 0);
    }
};

TEST_F(Launch, ForceSelectionToolGetsFileFourIntegersAndTheExtraTexts)
{
    Install("Ludrin");
    EXPECT_EQ(Force_Selection_Tool_Available(), 1);
    EXPECT_EQ(Run_Force_Selection_Tool("/x/K 1.EX2", 10000, 4159, 1, 58, 0, nullptr), 1);
    EXPECT_EQ(Arguments("Ludrin"), "/x/K 1.EX2\n10000\n4159\n1\n58\n");   // no count when it is 0
    const char* texts[] = {"Schnitt A", "-B"};
    EXPECT_EQ(Run_Force_Selection_Tool("f.EX2", 1, 2, 3, 4, 2, texts), 1);
    EXPECT_EQ(Arguments("Ludrin"), "f.EX2\n1\n2\n3\n4\n2\nSchnitt A\n-B\n");
}

// The tool runs until a second thread releases it, once it has started:
// when the launcher returns, the tool has ended.
TEST_F(Launch, LauncherWaitsWhileTheToolsWindowStands)
{
    Install("Sketra");
    Hold();
    std::thread releaser([this] {
        Wait_Started("Sketra");
        Release();
    });
    EXPECT_EQ(Run_Plan_Editor("/p/K0001.SPF", "-n"), 1);
    EXPECT_TRUE(Exists(temp + "/Sketra.ended")) << "the launcher returned while the tool ran";
    releaser.join();
    unsetenv("FAKE_TOOL_HOLD");
    EXPECT_EQ(Arguments("Sketra"), "/p/K0001.SPF\n-n\n");
    EXPECT_EQ(Edit_Component_Plan("/p/K"), 1);
    EXPECT_EQ(Arguments("Sketra"), "/p/K\n");
}

// A tool that cannot start has not run: the launcher fails at once instead
// of waiting for a window and answering as if the tool had ended. It never
// opens its waiting box: not one flush of the screen, whose box a launcher
// that waits steps at every turn.
TEST_F(Launch, ToolThatCannotStartIsAFailureAtOnce)
{
    EXPECT_EQ(Force_Selection_Tool_Available(), 0);
    ASSERT_NO_FATAL_FAILURE(Open_Headless_Screen());
    const long flushes = QUBFlushesRequested();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Force_Selection_Tool("f.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_EQ(Run_Plan_Editor("p.SPF", nullptr), 0);
    EXPECT_EQ(Select_Component(3), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(QUBFlushesRequested(), flushes) << "a waiting box was shown";
    Exit_Grafik_Mode();
}

TEST_F(Launch, WithoutExecNothingStarts)
{
    Install("Ludrin");
    unsetenv("EXEC");
    EXPECT_EQ(Force_Selection_Tool_Available(), 0);
    EXPECT_EQ(Run_Force_Selection_Tool("f.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    EXPECT_FALSE(Exists(temp + "/Ludrin.argv"));
}

TEST_F(Launch, SecondStartWhileTheWindowStandsIsRefused)
{
    Install("Ludrin");
    Hold();
    std::string program = exec + "/Ludrin";
    const char* argv[] = {program.c_str(), "first", nullptr};
    const char title[] = "QUB - Schnittgr\xF6\xDF" "enauswahl";   // CP1252, 26 bytes
    ASSERT_EQ(strlen(title), 26u);
    QUBNameNextProcessWindow(title, 26);
    int pid = QUBSpawnv(2, program.c_str(), argv);
    ASSERT_GT(pid, 0);
    Wait_Started("Ludrin");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Force_Selection_Tool("second.EX2", 1, 2, 3, 4, 0, nullptr), 0);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("bereits aktiv"), std::string::npos) << message;
    EXPECT_EQ(Arguments("Ludrin"), "first\n");
    Release();
    while (CheckQUBProcess(pid) == 0) QUBSleep(10);
}

// Parmik's answer: "%d%d", six quoted texts, "%d" and, when archived, the archive.
TEST_F(Launch, ComponentSelectionReadsTheAnswerWrittenByThisStart)
{
    Install("Parmik");
    std::string name60(60, 'N');
    Put(temp + "/Parmik.answer", "1 2\n\xAE" + name60 + "\xAF \xAEzwei\xAF\n\t\xAE" "bearbeitet\xAF \xAE/p/Bauteil 7\xAF"
                                 "\xAE" "f\xAF\xAEs\xAF 0 \xAE/nicht/dieses.7z\xAF\n");
    Component_Selection* s = Select_Component(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Arguments("Parmik"), "3\n");
    EXPECT_EQ(std::string(s->name), std::string(39, 'N'));   // 40-byte field: 39 bytes and the terminator
    EXPECT_STREQ(s->last_action, "bearbeitet");
    EXPECT_STREQ(s->exchange_base, "/p/Bauteil 7");
    EXPECT_EQ(s->archived, 0);
    EXPECT_STREQ(s->archive, "");   // a text after an archived flag of 0 is not the archive
    EXPECT_FALSE(Exists(temp + "/Parmik.tmp"));   // the answer is used once

    // An answer left by an earlier selection is never taken for this one's.
    Put(temp + "/Parmik.tmp", "1 2 \xAEveraltet\xAF");
    unlink((temp + "/Parmik.answer").c_str());
    EXPECT_EQ(Select_Component(3), nullptr);
}

TEST_F(Launch, ArchivedComponentNamesItsArchive)
{
    std::string path = temp + "/answer.tmp";
    Put(path, "0 0 \xAEK\xAF \xAE\xAF \xAE\xAF \xAE/a/K\xAF \xAE\xAF \xAE\xAF 1 \xAE/a/Projekt.7z\xAF");
    Component_Selection s{};
    strcpy(s.second, "bleibt");
    ASSERT_EQ(Read_Component_Selection(path.c_str(), &s), 1);
    EXPECT_EQ(s.archived, 1);
    EXPECT_STREQ(s.archive, "/a/Projekt.7z");
    EXPECT_STREQ(s.second, "");
    Put(path, "0 0 \xAEK\xAF x");   // a text without its opening byte leaves its field alone
    strcpy(s.second, "bleibt");
    ASSERT_EQ(Read_Component_Selection(path.c_str(), &s), 1);
    EXPECT_STREQ(s.second, "bleibt");
}

TEST_F(Launch, ExtractRefusesBeforeStartingTheArchiver)
{
    Install("7za");
    std::string archive = root + "/a.7z";
    Put(archive, "7z");
    EXPECT_EQ(Extract_From_Archive((root + "/fehlt.7z").c_str(), "AAAA.EX2", temp.c_str()), ARCHIVE_UNREADABLE);
    // a folder that is not there cannot be written into, by any user
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", (root + "/fehlt").c_str()), ARCHIVE_DIR_NOT_WRITABLE);
    EXPECT_FALSE(Exists(temp + "/7za.argv"));
}

TEST_F(Launch, ExtractWithoutExecOrTempAndWithAFailingArchiver)
{
    Install("7za");
    std::string archive = root + "/a.7z";
    Put(archive, "7z");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), ARCHIVE_DONE);
    EXPECT_EQ(Arguments("7za"), "e\n" + archive + "\nAAAA.EX2\n-o" + temp + "\n-y\n");
    setenv("FAKE_TOOL_EXIT", "2", 1);
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), ARCHIVE_FAILED);
    unsetenv("EXEC");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), ARCHIVE_NO_EXEC);
    setenv("EXEC", exec.c_str(), 1);
    std::string keep = temp;
    unsetenv("TEMP");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", keep.c_str()), ARCHIVE_NO_TEMP);
}

// The archiver's log is written in place only into a file of the program's
// own: a second name (a hard link) of another file at the log's name is
// refused in one line naming the log and why, the archiver not started and
// the other file byte for byte (before, the log cut it to nothing).
TEST_F(Launch, ArchiverLogIsNeverWrittenThroughASecondName)
{
    Install("7za");
    std::string archive = root + "/a.7z", victim = root + "/victim.txt";
    Put(archive, "7z");
    Put(victim, "the user's file\n");
    ASSERT_EQ(link(victim.c_str(), (temp + "/7zprot.txt").c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", temp.c_str()), ARCHIVE_FAILED);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind(temp + "/7zprot.txt: das Protokoll des Archivprogramms kann nicht angelegt werden: hat "
                                "einen zweiten Namen (harte Verkn", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;   // one line
    EXPECT_EQ(Read(victim), "the user's file\n");
    EXPECT_FALSE(Exists(temp + "/7za.argv")) << "the archiver was started";
}

// With the real archiver: an archive whose name begins with '-' is unpacked,
// not read as one of the archiver's options.
TEST_F(Launch, ArchiveNamedLikeAnOptionIsUnpacked)
{
    if (access("/usr/bin/7za", X_OK) != 0) GTEST_SKIP() << "7za (p7zip-full) is not installed";
    ASSERT_EQ(symlink("/usr/bin/7za", (exec + "/7za").c_str()), 0);
    std::string work = root + "/work", out = root + "/out";
    ASSERT_EQ(mkdir(work.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    Put(work + "/AAAA.EX2", "#QXP_HEADER\n");
    std::string seven = "/usr/bin/7za";
    const char* pack[] = {seven.c_str(), "a", "-bd", (work + "/arc.7z").c_str(), (work + "/AAAA.EX2").c_str(), nullptr};
    std::string arc = work + "/arc.7z", member = work + "/AAAA.EX2";
    pack[3] = arc.c_str();
    pack[4] = member.c_str();
    ASSERT_EQ(QUBSpawnv(0, seven.c_str(), pack), 0);
    ASSERT_EQ(rename(arc.c_str(), (work + "/-y.7z").c_str()), 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(work.c_str()), 0);
    int result = Extract_From_Archive("-y.7z", "AAAA.EX2", out.c_str());
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(result, ARCHIVE_DONE);
    EXPECT_EQ(Read(out + "/AAAA.EX2"), "#QXP_HEADER\n");
    EXPECT_TRUE(Exists(temp + "/7zprot.txt"));
}

TEST_F(Launch, PictureViewerStartsOnceAndOtherwiseSaysWhatIsMissing)
{
    testing::internal::CaptureStderr();
    Show_Picture_Viewer("/p/bild.png");
    std::string missing = testing::internal::GetCapturedStderr();
    EXPECT_NE(missing.find("ist nicht installiert!"), std::string::npos) << missing;
    Install("KELPIT");
    Hold();   // the viewer runs until released, however loaded the machine
    Show_Picture_Viewer("/p/bild.png");
    Wait_Started("KELPIT");
    EXPECT_EQ(Arguments("KELPIT"), "/p/bild.png\n");
    unlink((temp + "/KELPIT.argv").c_str());
    Show_Picture_Viewer("/p/anders.png");   // the running viewer is brought forward instead
    // A program is a process once its start has returned: one viewer only.
    const std::vector<pid_t> viewers = Children_Named("KELPIT");
    EXPECT_EQ(viewers.size(), 1u) << "a second viewer was started";
    Release();
    for (pid_t viewer : viewers)
        while (CheckQUBProcess(viewer) == 0) QUBSleep(10);
}

// The waiting box over the screen while the tool runs: the running light
// moves (a flush per step, one every 120 ms), the busy pointer shows, and
// afterwards screen and pointer are as they were.
TEST_F(Launch, WaitingBoxLeavesScreenAndPointerAsTheyWere)
{
    Install("Sketra");
    Hold();
    ASSERT_NO_FATAL_FAILURE(Open_Headless_Screen());
    uint32_t* pixels = QUBGfx_Pixels();
    for (int i = 0; i < NPIXEL_X * NPIXEL_Y; i++) pixels[i] = (uint32_t)(i * 2654435761u) & 0xFFFFFF;
    std::vector<uint32_t> before(pixels, pixels + NPIXEL_X * NPIXEL_Y);
    const long flushes = QUBFlushesRequested();
    // The tool is released when the light has moved three times, however
    // long that takes.
    std::thread releaser([this, flushes] {
        Wait_Started("Sketra");
        while (QUBFlushesRequested() - flushes < 3) usleep(2000);
        Release();
    });
    EXPECT_EQ(Run_Plan_Editor("/p/K0001.SPF", nullptr), 1);
    releaser.join();
    EXPECT_GE(QUBFlushesRequested() - flushes, 3);
    EXPECT_EQ(QUBMouse_Shown_Cursor(), 0);
    EXPECT_TRUE(std::vector<uint32_t>(pixels, pixels + NPIXEL_X * NPIXEL_Y) == before);
    Exit_Grafik_Mode();
}

// The annex editor is started only on an annex file that exists and can be
// read (its EN 1993 page, -r for a file only to be read); a path that begins
// with '-' is named from the current directory, so that the editor cannot
// take it for an option. Without the editor one message says so.
TEST_F(Launch, AnnexEditorOpensOnlyAReadableAnnexFile)
{
    std::string annex = root + "/1.NAD";
    Put(annex, "NAD/Version 1\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_Annex_Editor(annex.c_str(), 0), 0);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kx-nadedit"), std::string::npos) << said;
    EXPECT_NE(said.find("nicht installiert"), std::string::npos) << said;

    Install("kx-nadedit");
    struct Case { std::string file; int read_only, result; std::string arguments; };
    const Case cases[] = {
        {annex, 0, 1, "-c\n3\n" + annex + "\n"},
        {annex, 1, 1, "-r\n-c\n3\n" + annex + "\n"},
        {"-x.NAD", 0, 1, "-c\n3\n./-x.NAD\n"},
        {root + "/2.NAD", 0, 0, "(none)"},   // missing
        {root, 0, 0, "(none)"},              // a directory
        {"", 0, 0, "(none)"},
    };
    Put(root + "/-x.NAD", "NAD/Version 1\n");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(root.c_str()), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        unlink((temp + "/kx-nadedit.argv").c_str());
        EXPECT_EQ(Run_Annex_Editor(c.file.c_str(), c.read_only), c.result);
        EXPECT_EQ(Arguments("kx-nadedit"), c.arguments);
    }
    EXPECT_EQ(Run_Annex_Editor(nullptr, 0), 0);
    ASSERT_EQ(chdir(cwd), 0);
}

// An annex file the editor cannot open is told in a box as well as on
// standard error: the user pressed the editor's button in the window and
// would otherwise see nothing happen. The editor is installed, so only the
// file stops it.
TEST_F(Launch, UnreadableAnnexFileIsToldInABox)
{
    Install("kx-nadedit");
    ASSERT_NO_FATAL_FAILURE(Open_Headless_Screen());
    struct Case { std::string file, named; };
    const Case cases[] = {
        {root + "/2.NAD", root + "/2.NAD"},   // missing
        {root, root},                         // a directory
        {"", "(keine Datei)"},                // no annex file known
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        unlink((temp + "/kx-nadedit.argv").c_str());
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_Annex_Editor(c.file.c_str(), 0), 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("[Anhangsdatei nicht lesbar]\nDie Datei des Anwendungsdokuments\n" + c.named +
                            "\nist nicht lesbar;\nder Editor wird nicht gestartet.\n"),
                  std::string::npos)
            << said;
        EXPECT_EQ(Arguments("kx-nadedit"), "(none)");
    }
    Exit_Grafik_Mode();
}

// A tool that ran and ended with a failure is told: a box (in the headless
// screen, whose box also goes to standard error) names the tool and its exit
// code, and the launch is a failure. A tool that ends with 0 says nothing.
TEST_F(Launch, ToolThatEndsWithAFailureIsToldInABox)
{
    std::string annex = root + "/1.NAD";
    Put(annex, "NAD/Version 1\n");
    Install("Sketra");
    Install("kx-nadedit");
    Install("Ludrin");
    setenv("FAKE_TOOL_MS", "50", 1);
    ASSERT_NO_FATAL_FAILURE(Open_Headless_Screen());
    struct Case { const char* tool; const char* exit; int result; const char* said; };
    const Case cases[] = {
        {"Sketra", "3", 0, "Das Werkzeug Sketra ist mit dem Fehlercode 3 beendet worden."},
        {"kx-nadedit", "3", 0, "Das Werkzeug kx-nadedit ist mit dem Fehlercode 3 beendet worden."},
        {"Ludrin", "255", 0, "Das Werkzeug Ludrin ist mit dem Fehlercode 255 beendet worden."},
        {"Sketra", "0", 1, ""},
        {"kx-nadedit", "0", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " exit " + c.exit);
        setenv("FAKE_TOOL_EXIT", c.exit, 1);
        testing::internal::CaptureStderr();
        int result = !strcmp(c.tool, "Sketra")       ? Run_Plan_Editor("/p/K0001.SPF", nullptr)
                     : !strcmp(c.tool, "kx-nadedit") ? Run_Annex_Editor(annex.c_str(), 0)
                                                     : Run_Force_Selection_Tool("f.EX2", 1, 2, 3, 4, 0, nullptr);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.result);
        if (c.said[0]) {
            EXPECT_NE(said.find(std::string("[Werkzeugfehler]\n") + c.said + "\n"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    Exit_Grafik_Mode();
}

// A tool killed by a signal is a failure too, named by the signal.
TEST_F(Launch, ToolKilledBySignalIsToldInABox)
{
    Install("Sketra");
    Hold();
    std::string program = exec + "/Sketra";
    const char* argv[] = {program.c_str(), nullptr};
    int pid = QUBSpawnv(2, program.c_str(), argv);
    ASSERT_GT(pid, 0);
    int code = -1, signal = -1;
    EXPECT_EQ(QUBProcessEnded(pid, &code, &signal), 0);   // runs until released
    kill(pid, SIGKILL);
    int ended;
    while ((ended = QUBProcessEnded(pid, &code, &signal)) == 0) QUBSleep(10);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(signal, SIGKILL);
    char text[160];
    ASSERT_EQ(QUBProcessFailureText("Das Werkzeug Sketra", code, signal, text, sizeof text), 1);
    EXPECT_NE(std::string(text).find("Das Werkzeug Sketra ist abgebrochen (Signal 9, Get"), std::string::npos) << text;
    EXPECT_EQ(QUBProcessFailureText("Das Werkzeug Sketra", 0, 0, text, sizeof text), 0);
    EXPECT_EQ(QUBProcessEnded(999999, &code, &signal), -1);   // not started here
}

// A picture viewer that gives up at once (it cannot show the file) is told
// with its exit code; one that keeps running is not waited for beyond its
// first moment. The first moment is a time the tool is given; the test makes
// it last until the viewer's end (QUB_TEST_VIEWER_UNTIL_END), so that a
// viewer slow to start on a loaded machine gives up within it all the same.
TEST_F(Launch, PictureViewerThatGivesUpAtOnceIsToldInABox)
{
    Install("KELPIT");
    setenv("FAKE_TOOL_MS", "0", 1);
    setenv("FAKE_TOOL_EXIT", "3", 1);
    setenv("QUB_TEST_VIEWER_UNTIL_END", "1", 1);
    testing::internal::CaptureStderr();
    Show_Picture_Viewer("/p/bild.png");
    std::string said = testing::internal::GetCapturedStderr();
    unsetenv("QUB_TEST_VIEWER_UNTIL_END");
    EXPECT_NE(said.find("[Werkzeugfehler]\nDas Werkzeug KELPIT ist mit dem Fehlercode 3 beendet worden.\n"),
              std::string::npos) << said;
    // A viewer that runs until released: the start returns while it runs.
    setenv("FAKE_TOOL_EXIT", "0", 1);
    Hold();
    testing::internal::CaptureStderr();
    Show_Picture_Viewer("/p/bild.png");
    said = testing::internal::GetCapturedStderr();
    const std::vector<pid_t> viewers = Children_Named("KELPIT");
    EXPECT_EQ(viewers.size(), 1u) << "the start waited for the viewer's end";
    EXPECT_EQ(said, "");
    Release();
    for (pid_t viewer : viewers)
        while (CheckQUBProcess(viewer) == 0) QUBSleep(10);
}
