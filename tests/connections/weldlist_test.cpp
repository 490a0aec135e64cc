// The weld list host on hand-edited files: each shipped example (a weld joint,
// a profile weld connection, a bolt group) with one token deleted, an integer
// field given a real, a token after the last field, a value out of its range
// or nan is refused in one line on standard error that names the file, the
// line, the field and the token, and no print list is written. Without the
// strict reading a deleted token shifted its neighbours into the wrong fields
// and the connection was verified on numbers nobody wrote.
#include "ktools/koliwrt_verdict.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A change of one token of a file: the token (from 1) of the line (from 1)
// deleted (with null), replaced by with, or, token 0, with appended to the line.
struct Mutation {
    int         line, token;
    const char* with;
};

std::string Mutate(const std::string& text, const Mutation& m)
{
    std::vector<std::string> lines = kxtest::Lines(text);
    std::string& target = lines.at((size_t)m.line - 1);
    if (m.token == 0) {
        target += std::string(" ") + m.with;
    } else {
        std::istringstream words(target);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        if (m.with)
            tokens.at((size_t)m.token - 1) = m.with;
        else
            tokens.erase(tokens.begin() + (m.token - 1));
        // The line as the writer puts it: its fields after one blank each,
        // except a block word at its start.
        const bool word_first = !target.empty() && target[0] != ' ';
        target.clear();
        for (const std::string& w : tokens) target += (target.empty() && word_first ? "" : " ") + w;
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The last line of a print list: the one before its last paragraph's end.
std::string Last_Line(const std::string& list)
{
    const size_t end = list.rfind("\n#END_OF_TEXT");
    if (end == std::string::npos) return "";
    const size_t start = list.rfind('\n', end - 1);
    return list.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

struct Case {
    const char* what;
    Mutation    mutation;
    const char* line;    // "Zeile <n>" of the reason
    const char* field;   // the field it names
    const char* token;   // the token it shows, or null for a deleted one
};

class WeldListRefusal : public kxtest::TempDirTest {
protected:
    std::string error;   // standard error of the last run

    // weldlist on text; its exit code. The annexes come from the source
    // tree's DATA, so that a refusal is the only line on standard error.
    int Run(const std::string& text, const std::string& data, const std::string& list)
    {
        EXPECT_TRUE(kxtest::Write_File(data, text));
        const std::string err = Path("err.txt");
        const std::string command = "env DATA='" + std::string(KX_SOURCE_DIR) + "/data' DRAM='" + dir + "' '" +
                                    KX_WELDLIST + "' '" + data + "' '" + list + "' 2>'" + err + "'";
        const int status = system(command.c_str());
        error = kxtest::Read_All(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The example reads as shipped, and each case is refused as it says.
    void Expect_Refusals(const char* example, const Case* cases, size_t count)
    {
        const std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/" + example);
        ASSERT_FALSE(text.empty()) << example;
        ASSERT_EQ(Run(text, Path("shipped.txt"), Path("shipped.vav")), 0) << error;
        for (size_t i = 0; i < count; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            const std::string data = Path("mutated.txt"), list = Path("mutated.vav");
            EXPECT_EQ(Run(Mutate(text, c.mutation), data, list), 1);
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
            for (const std::string& part : {data + " ", std::string(c.line) + ",", std::string(c.field)})
                EXPECT_NE(error.find(part), std::string::npos) << part << " in " << error;
            if (c.token) {
                EXPECT_NE(error.find(c.token), std::string::npos) << c.token << " in " << error;
            }
            EXPECT_EQ(kxtest::Read_All(list, "none"), "none") << "a print list was written";
        }
    }
};

// examples/weldlist/fillet_joint.txt: line 3 the weld, 4 to 18 the plates
// (version, t b l, material), 19 the options, the forces and the side.
TEST_F(WeldListRefusal, WeldJointMutations)
{
    static const Case CASES[] = {
        // The force N deleted: the old reader took V_p for N, and on, and
        // verified the joint ("ok"); then M_p,Ed's "0.000000" reached the
        // packing plate's integer flag and the line was refused under that
        // flag ("Futterblech \"0.000000\" ist keine ganze Zahl"). The line is
        // one field short, as the other readers say it.
        {"N deleted", {19, 3, nullptr}, "Zeile 19", "die Zeile endet nach Futterblech, es fehlt M_p,Ed", nullptr},
        {"side deleted", {19, 15, nullptr}, "Zeile 19", "die Zeile endet nach Futterblech, es fehlt M_p,Ed",
         nullptr},
        {"options deleted", {19, 1, nullptr}, "Zeile 19", "die Zeile endet nach Futterblech, es fehlt M_p,Ed",
         nullptr},
        // The throat deleted: the full penetration flag took the angle's "90.000000".
        // (Standard error is UTF-8: the ASCII part of "nach volle Nahtlänge".)
        {"throat deleted", {3, 2, nullptr}, "Zeile 3", "die Zeile endet nach volle Nahtl", "es fehlt Einbrandtiefe e"},
        {"weld kind a real", {3, 1, "0.0"}, "Zeile 3", "Nahtart", "\"0.0\""},
        {"side a real", {19, 15, "1.5"}, "Zeile 19", "Nahtseite", "\"1.5\""},
        {"a token after the plate's l", {5, 0, "7"}, "Zeile 5", "nach l,", "\"7\""},
        {"a token after M_p,Ed", {19, 0, "0"}, "Zeile 19", "nach M_p,Ed", "\"0\""},
        {"a token after the weld", {3, 0, "2"}, "Zeile 3", "nach Einbrandtiefe e", "\"2\""},
        {"side 3", {19, 15, "3"}, "Zeile 19", "Nahtseite", "3 liegt nicht zwischen 0 und 2"},
        {"force input 3", {19, 2, "3"}, "Zeile 19", "Krafteingabe", "3 liegt nicht zwischen 0 und 2"},
        {"throat negative", {3, 2, "-4"}, "Zeile 3", "a = -4", "liegt nicht zwischen 0 und 100000"},
        {"N nan", {19, 3, "nan"}, "Zeile 19", "N_Ed", "nan"},
        {"plate thickness inf", {10, 1, "inf"}, "Zeile 10", "t", "inf"},
        // The weld's version deleted: the kind "0" is read as version 0 (the
        // old stream of numbers), and the throat as the kind.
        {"weld version deleted", {2, 1, nullptr}, "Zeile 3", "Nahtart", "\"4.000000\""},
    };
    Expect_Refusals("fillet_joint.txt", CASES, std::size(CASES));
}

// examples/weldlist/profile_weld_he400a.txt: line 1 the word and version, 2
// gamma_M2, the opening angle and the contact share, 3 the flags, 4 the forces,
// 5 to 9 the plate, 10 to 18 the profile, 19 to 21 throats, lengths, numbers.
TEST_F(WeldListRefusal, ProfileWeldMutations)
{
    static const Case CASES[] = {
        // The version deleted: the old reader took it from gamma_M2's "1.25"
        // and gamma_M2 from ".25", and passed the connection at U = 0.169
        // instead of 0.843.
        {"version deleted", {1, 2, nullptr}, "Zeile 1", "es fehlt Version", nullptr},
        {"M_x deleted", {4, 6, nullptr}, "Zeile 4", "es fehlt M_x", nullptr},
        {"seam number deleted", {21, 20, nullptr}, "Zeile 21", "es fehlt Nahtnummer 20", nullptr},
        {"version a real", {1, 2, "1.0"}, "Zeile 1", "Version", "\"1.0\""},
        {"weld kind a real", {3, 1, "0.5"}, "Zeile 3", "Nahtart", "\"0.5\""},
        {"a token after M_x", {4, 0, "0"}, "Zeile 4", "nach M_x", "\"0\""},
        {"a token after the contact share", {2, 0, "1"}, "Zeile 2", "nach Kontaktanteil", "\"1\""},
        // No partial factor of a resistance below 1.0 (EN 1993-1-8 Table 2.1:
        // gamma_M2 = 1.25 recommended); 0 takes the annex's.
        {"gamma_M2 0.25", {2, 1, "0.25"}, "Zeile 2", "gamma_M2", "0.25"},
        {"gamma_M2 -1.25", {2, 1, "-1.25"}, "Zeile 2", "gamma_M2", "-1.25"},
        {"distribution 3", {3, 5, "3"}, "Zeile 3", "Verteilung", "3 liegt nicht zwischen 0 und 2"},
        {"contact share 1.5", {2, 3, "1.5"}, "Zeile 2", "Kontaktanteil", "1.5 liegt nicht zwischen 0 und 1"},
        {"contact share -0.5", {2, 3, "-0.5"}, "Zeile 2", "Kontaktanteil", "-0.5"},
        {"seam number 21", {21, 1, "21"}, "Zeile 21", "Nahtnummer 1", "21 liegt nicht zwischen 0 und 20"},
        {"N nan", {4, 1, "nan"}, "Zeile 4", "N =", "nan"},
        {"throat nan", {19, 3, "nan"}, "Zeile 19", "Nahtdicke 3", "nan"},
    };
    Expect_Refusals("profile_weld_he400a.txt", CASES, std::size(CASES));
}

// examples/weldlist/bolt_group.txt: line 2 the count, 3 to 8 the bolts, 9 the
// loads, 10 their point, 11 F_v,Rd.
TEST_F(WeldListRefusal, BoltGroupMutations)
{
    static const Case CASES[] = {
        // A count one short: the old reader took the last bolt for V_y and V_z.
        {"count one short", {2, 1, "5"}, "Zeile 8", "es fehlt M_x", nullptr},
        // ... and the reason names the count and its line, where the typo is
        // (it named the loads alone).
        {"count one short, its line", {2, 1, "5"}, "Zeile 8", "Anzahl der Schrauben n = 5 in Zeile 2", nullptr},
        {"count one more", {2, 1, "7"}, "Zeile 9", "Anzahl der Schrauben n = 7 in Zeile 2", "\"0\""},
        {"V_y deleted", {9, 1, nullptr}, "Zeile 9", "es fehlt M_x", nullptr},
        {"count a real", {2, 1, "6.5"}, "Zeile 2", "Anzahl der Schrauben", "\"6.5\""},
        // Tokens after F_v,Rd were ignored.
        {"a token after F_v,Rd", {11, 0, "5"}, "Zeile 11", "nach F_v,Rd", "\"5\""},
        {"a token after a bolt", {4, 0, "1"}, "Zeile 4", "nach z der Schraube 2", "\"1\""},
        {"count 0", {2, 1, "0"}, "Zeile 2", "Anzahl der Schrauben", "0 liegt nicht zwischen 1 und 1000"},
        {"F_v,Rd negative", {11, 1, "-30144"}, "Zeile 11", "F_v,Rd", "-30144"},
        {"y nan", {5, 1, "nan"}, "Zeile 5", "y der Schraube 3", "nan"},
        // Finite numbers whose bolt forces or utilisation would not be: the
        // print list said "max T_i = inf kN ... U = inf".
        {"V_z 1e308", {9, 2, "1e308"}, "Zeile 9", "V_z = 1e+308 N", "liegt nicht zwischen -1e+30 und 1e+30"},
        {"M_x 1e308", {9, 3, "1e308"}, "Zeile 9", "M_x = 1e+308 N mm", "liegt nicht zwischen"},
        {"z 1e300", {3, 2, "1e300"}, "Zeile 3", "z der Schraube 1 = 1e+300 mm", "liegt nicht zwischen -1e+06 und 1e+06"},
        {"y_0 beyond 1 km", {10, 1, "2e6"}, "Zeile 10", "y_0 = 2e+06 mm", "liegt nicht zwischen"},
        {"F_v,Rd below 1 N", {11, 1, "1e-300"}, "Zeile 11", "F_v,Rd = 1e-300 N", "ist kleiner als 1 N"},
    };
    Expect_Refusals("bolt_group.txt", CASES, std::size(CASES));
}

// A line after the last one of the file: the end of each kind of file.
TEST_F(WeldListRefusal, NothingAfterTheLastLine)
{
    struct File {
        const char* example;
        const char* last;
    } const FILES[] = {{"fillet_joint.txt", "nach M_p,Ed, dem letzten Feld der Datei"},
                       {"profile_weld_he400a.txt", "nach Nahtnummer 20, dem letzten Feld der Datei"},
                       {"bolt_group.txt", "nach F_v,Rd, dem letzten Feld der Datei"}};
    for (const File& f : FILES) {
        SCOPED_TRACE(f.example);
        const std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/" + f.example);
        const std::string list = Path("after.vav");
        EXPECT_EQ(Run(text + " 0\n", Path("after.txt"), list), 1);
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_NE(error.find(f.last), std::string::npos) << error;
        EXPECT_EQ(kxtest::Read_All(list, "none"), "none");
    }
}

// Every data file of weldlist ends its last line with the writer's line end,
// so a file that stops inside its last number ("301" of "30144") or right
// after it was cut and is refused: one line naming the file, the line, the
// last field and its token, and no print list. Before, the weld joint and
// the profile weld took such a file (the bolt group already refused it). The
// file is named as it was written, in a folder with umlauts too.
TEST_F(WeldListRefusal, DataFileCutAtItsEndIsRefused)
{
    const std::string folder = Path(u8"Mein Ordner äö");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    struct Case {
        const char* example;
        size_t      cut;     // bytes taken from the file's end
        const char* line;
        const char* field;   // the last field read and its token
    } const CASES[] = {
        {"bolt_group.txt", 3, "Zeile 11,", "nach F_v,Rd, sie ist abgeschnitten (zuletzt \"301\")"},
        {"bolt_group.txt", 1, "Zeile 11,", "nach F_v,Rd, sie ist abgeschnitten (zuletzt \"30144\")"},
        {"fillet_joint.txt", 3, "Zeile 19,", "nach M_p,Ed, sie ist abgeschnitten (zuletzt \"0.0000\")"},
        {"fillet_joint.txt", 1, "Zeile 19,", "nach M_p,Ed, sie ist abgeschnitten (zuletzt \"0.000000\")"},
        {"profile_weld_he400a.txt", 1, "Zeile 21,", "nach Nahtnummer 20, sie ist abgeschnitten (zuletzt \"0\")"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.example) + " less " + std::to_string(c.cut));
        const std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/" + c.example);
        ASSERT_EQ(text.back(), '\n');
        const std::string data = folder + "/cut.txt", list = Path("cut.vav");
        EXPECT_EQ(Run(text.substr(0, text.size() - c.cut), data, list), 1);
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        for (const std::string& part : {"weldlist: " + data + " ", std::string(c.line), std::string(c.field)})
            EXPECT_NE(error.find(part), std::string::npos) << part << " in " << error;
        EXPECT_EQ(kxtest::Read_All(list, "none"), "none") << "a print list was written";
    }
}

// The print list is replaced whole or not at all, and a failure says why in
// one line with exit code 3 (docs/connection-checks.md). The list was opened
// in place (fopen "wb"): a write that failed half-way left the previous list
// cut off, and the line named no reason. A file size limit of one block
// (ulimit -f, SIGXFSZ ignored) makes every write past it fail with EFBIG
// (setrlimit(2), RLIMIT_FSIZE): the list of the weld joint (3 kB) and of the
// profile weld (84 kB) exceed it, the previous list must stay as it was and
// no temporary file beside it. A folder that does not exist gives ENOENT. The
// reasons are the system's German texts of those errors.
TEST_F(WeldListRefusal, PrintListReplacedWholeOrNotAtAll)
{
    struct Case {
        const char* example;
        bool        limited;   // a file size limit of one block
        const char* folder;    // of the print list: "out" exists, "missing" does not
        const char* reason;
    } const CASES[] = {
        {"fillet_joint.txt", true, "out", u8"Datei zu groß"},
        {"profile_weld_he400a.txt", true, "out", u8"Datei zu groß"},
        {"fillet_joint.txt", false, "missing", "Datei oder Verzeichnis nicht vorhanden"},
        {"profile_weld_he400a.txt", false, "missing", "Datei oder Verzeichnis nicht vorhanden"},
        {"bolt_group.txt", false, "missing", "Datei oder Verzeichnis nicht vorhanden"},
    };
    const std::string previous = "VORIGE DRUCKLISTE\n";
    for (const Case& c : CASES) {
        SCOPED_TRACE(std::string(c.example) + " in " + c.folder + (c.limited ? ", limited" : ""));
        const std::string out = Path("out"), list = Path(c.folder) + "/list.vav", err = Path("err.txt");
        kxtest::Remove_Temp_Dir(out);
        mkdir(out.c_str(), 0700);
        ASSERT_TRUE(kxtest::Write_File(Path("out/list.vav"), previous));
        const std::string command = "trap '' XFSZ; " + std::string(c.limited ? "ulimit -f 1; " : "") +
                                    "env DATA='" + std::string(KX_SOURCE_DIR) + "/data' DRAM='" + dir + "' '" +
                                    KX_WELDLIST + "' '" + KX_SOURCE_DIR + "/examples/weldlist/" + c.example +
                                    "' '" + list + "' 2>'" + err + "'";
        const int status = system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        error = kxtest::Read_All(err);
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        for (const std::string& part : {std::string("weldlist: "), list, std::string(c.reason)})
            EXPECT_NE(error.find(part), std::string::npos) << part << " in " << error;
        EXPECT_EQ(kxtest::Read_All(Path("out/list.vav")), previous);
        EXPECT_EQ(kxtest::Directory_Names(out), std::vector<std::string>{"list.vav"});
    }
}

// A FIFO at the print list's name is no file to be replaced: weldlist refuses
// it with one line and the code of a list not written, and it stays a FIFO
// (a reader waiting on it would otherwise lose it to a regular file).
TEST_F(WeldListRefusal, FifoAtThePrintListsNameStaysAFifo)
{
    const std::string list = Path("list.vav"), err = Path("err.txt");
    ASSERT_EQ(mkfifo(list.c_str(), 0600), 0);
    const std::string command = "env DATA='" + std::string(KX_SOURCE_DIR) + "/data' DRAM='" + dir + "' '" +
                                KX_WELDLIST + "' '" + KX_SOURCE_DIR + "/examples/weldlist/fillet_joint.txt' '" +
                                list + "' 2>'" + err + "'";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    error = kxtest::Read_All(err);
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_NE(error.find(u8"wird nicht ersetzt"), std::string::npos) << error;
    struct stat st;
    ASSERT_EQ(lstat(list.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The print list over its own data file (the same name, a symbolic link to
// it, a second name of it): before, "weldlist same.txt same.txt" replaced the
// weld file with the print list and ended with 0. Now a wrong call: one line,
// exit code 2, the data file byte for byte as it was.
TEST_F(WeldListRefusal, PrintListOverItsOwnDataFileIsRefused)
{
    const std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/fillet_joint.txt");
    ASSERT_FALSE(text.empty());
    const std::string data = Path("joint.txt");
    ASSERT_EQ(symlink(data.c_str(), Path("link.vav").c_str()), 0);
    for (const char* way : {"joint.txt", "link.vav", "hard.vav"}) {
        SCOPED_TRACE(way);
        if (std::string(way) == "hard.vav") {
            ASSERT_TRUE(kxtest::Write_File(data, text));
            ASSERT_EQ(link(data.c_str(), Path(way).c_str()), 0);
        }
        EXPECT_EQ(Run(text, data, Path(way)), 2) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_NE(error.find("weldlist: Druckliste "), std::string::npos) << error;
        EXPECT_NE(error.find("ist die Eingabe"), std::string::npos) << error;
        EXPECT_EQ(kxtest::Read_All(data), text);
    }
}

// A symbolic link to another file at the print list's name: the list takes
// the link's place (written whole and renamed), the link's target keeps its
// bytes, and one line says so with the target and where the list went, as
// every program says it. Before, the link went without a word.
TEST_F(WeldListRefusal, LinkAtThePrintListIsReplacedAndTold)
{
    const std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/fillet_joint.txt");
    ASSERT_FALSE(text.empty());
    const std::string victim = Path("other.vav"), list = Path("list.vav");
    ASSERT_TRUE(kxtest::Write_File(victim, "not the program's"));
    ASSERT_EQ(symlink(victim.c_str(), list.c_str()), 0);
    EXPECT_EQ(Run(text, Path("joint.txt"), list), 0) << error;
    EXPECT_EQ(error, "weldlist: " + list + u8" war eine symbolische Verknüpfung auf " + victim +
                         u8": die neue Datei steht jetzt unter " + list + u8" selbst, das Ziel bleibt unverändert\n");
    EXPECT_EQ(kxtest::Read_All(victim), "not the program's");
    struct stat st;
    ASSERT_EQ(lstat(list.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_NE(kxtest::Read_All(list).find("#SHOWPARA"), std::string::npos);
}

// What a killed run left beside the print list (a new file of a process that
// no longer runs) goes with the next run; a file of a running process stays.
TEST_F(WeldListRefusal, LeftNewFilesOfKilledRunsAreRemoved)
{
    fflush(nullptr);
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    int status = 0;
    ASSERT_EQ(waitpid(ended, &status, 0), ended);
    const std::string left = Path(".qubnew-" + std::to_string(ended) + "-AbC123");
    const std::string running = Path(".qubnew-" + std::to_string(getpid()) + "-AbC123");
    ASSERT_TRUE(kxtest::Write_File(left, "cut off"));
    ASSERT_TRUE(kxtest::Write_File(running, "being written"));
    const std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/fillet_joint.txt");
    EXPECT_EQ(Run(text, Path("joint.txt"), Path("joint.vav")), 0) << error;
    EXPECT_NE(access(left.c_str(), F_OK), 0);
    EXPECT_EQ(access(running.c_str(), F_OK), 0);
}

// weldlist with DATA of its own: the annex files of the source tree (the
// "Deutschland" annex is in force) with gamma_M2 of EN 1993-1-1 replaced,
// and the generated catalogue.
class WeldListData : public kxtest::TempDirTest {
protected:
    std::string error, list;

    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        mkdir(Path("DATA").c_str(), 0700);
        mkdir(Path("DATA/NAD").c_str(), 0700);
        mkdir(Path("DRAM").c_str(), 0700);
        const std::string catalogue = kxtest::Read_All(std::string(KX_CATALOGUE_DIR) + "/PROFIL");
        ASSERT_FALSE(catalogue.empty());
        ASSERT_TRUE(kxtest::Write_File(Path("DATA/PROFIL"), catalogue));
        Set_Annex_Gamma_M2(nullptr);
    }
    // The annexes with gamma_M2 (the third factor of the line after
    // "EC3-1 Parameter") given, or as shipped (null).
    void Set_Annex_Gamma_M2(const char* gamma_M2)
    {
        for (const char* name : {"Deutschland.NAD", "Standard.NAD"}) {
            std::string text = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/data/NAD/" + name);
            ASSERT_FALSE(text.empty()) << name;
            if (gamma_M2) {
                const size_t head = text.find(" EC3-1 Parameter\n");
                ASSERT_NE(head, std::string::npos) << name;
                const size_t line = text.find('\n', head) + 1;
                std::istringstream words(text.substr(line, text.find('\n', line) - line));
                std::vector<std::string> tokens;
                for (std::string w; words >> w;) tokens.push_back(w);
                ASSERT_GE(tokens.size(), 4u) << name;
                tokens[3] = gamma_M2;
                std::string replaced;
                for (const std::string& w : tokens) replaced += " " + w;
                text.replace(line, text.find('\n', line) - line, replaced);
            }
            ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/") + name, text));
        }
    }
    // weldlist on text: its exit code; standard error in error, the print
    // list in list ("none" when none was written).
    int Run(const std::string& text)
    {
        const std::string data = Path("in.txt"), out = Path("out.vav"), err = Path("err.txt");
        remove(out.c_str());
        EXPECT_TRUE(kxtest::Write_File(data, text));
        const std::string command = "env DATA='" + Path("DATA") + "' DRAM='" + Path("DRAM") + "' '" + KX_WELDLIST +
                                    "' '" + data + "' '" + out + "' 2>'" + err + "'";
        const int status = system(command.c_str());
        error = kxtest::Read_All(err);
        list = kxtest::Read_All(out, "none");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Example(const char* name)
    {
        return kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/examples/weldlist/" + name);
    }
};

// A verdict needs every check it names: a weld whose design strength vanishes
// under a huge gamma_M2 was "nicht geführt" with exit code 4. Such a factor no
// longer enters: a partial factor of a resistance lies between 1.0 and 2.0
// (EN 1993-1-8 Table 2.1: gamma_M2 = 1.25 recommended; docs/data.md), so a
// profile weld file's 1e10 is refused on its line (exit 1, no list), and an
// annex with 1e6 or 1e10 is not loaded: the line says why, and the check runs
// on the Eurocode's recommended values (docs/connection-checks.md). The
// largest factor accepted, 2.0, leaves a strength: a check made. (The
// verification's own guard against a vanished strength is tested in
// weldcheck_test and profverify_test.)
TEST_F(WeldListData, CheckThatCannotBeMadeIsNotVerified)
{
    const struct {
        const char* what;
        const char* example;
        Mutation    mutation;   // line 0: the file as shipped
        const char* annex_gamma_M2;
        int         code;
        const char* in_list;
        const char* told;       // on standard error (its ASCII part: the console writes UTF-8), or null
        int         verified;   // the list ends "Nachweis erbracht"
    } CASES[] = {
        // The annex file refused ends the run, as it ends one of the main
        // program (exit 1, its line on standard error, no list): the check
        // ran on the recommended values before, and the list named no annex.
        {"weld joint, annex 1e10", "fillet_joint.txt", {0, 0, nullptr}, "1e10", 1, nullptr,
         "gamma_M2 = 1e+10 ist gr", 0},
        {"weld joint, annex 1e6", "fillet_joint.txt", {0, 0, nullptr}, "1e6", 1, nullptr,
         "gamma_M2 = 1e+06 ist gr", 0},
        // The option "only the verdict from the stored utilisation" (0x10):
        // a joint block stores none, and the joint was listed with its rules
        // only, exit 0; it is checked, U = 6.227 (examples/weldlist/README.md).
        {"weld joint, option 0x10", "fillet_joint.txt", {19, 1, "16"}, nullptr, 0, "U╬\\╬r = 6.227  >  1", nullptr, 0},
        {"profile weld, gamma_M2 1e10 in the file", "profile_weld_he400a.txt", {2, 1, "1e10"}, nullptr, 1, nullptr,
         "Zeile 2, Block Profilschwei", 0},
        // The file's 0 takes the annex's, and the annex refused ends the run;
        // so does it beside the file's own 1.25 (gamma_M0 and the grades'
        // beta_w come from the annex too).
        {"profile weld, annex 1e6", "profile_weld_he400a.txt", {2, 1, "0"}, "1e6", 1, nullptr,
         "gamma_M2 = 1e+06 ist gr", 0},
        {"profile weld, file 1.25, annex 1e6", "profile_weld_he400a.txt", {0, 0, nullptr}, "1e6", 1, nullptr,
         "gamma_M2 = 1e+06 ist gr", 0},
        // The largest factor accepted, in the file: the governing seam's
        // sigma_1,w,Ed = 303.36 N/mm² (the stress does not depend on
        // gamma_M2; with 1.25 it gives 303.36/360 = 0.843, the README's U)
        // against f_1w,d = f_u/(beta_w gamma_M2) = 360/(0.8·2.0) = 225 N/mm²
        // (EN 1993-1-8 4.5.3.2(6)): U = 1.348, a check made and failed.
        {"profile weld, gamma_M2 2.0 in the file", "profile_weld_he400a.txt", {2, 1, "2.0"}, nullptr, 0,
         "U╬\\w╬r = 1.348  >  1", nullptr, 0},
        // A bolt group's F_v,Rd is given, the annex does not enter: max T =
        // 22.27 kN by the polar moment method (I_p = 6·50² + 4·70² = 34600
        // mm², T = ((10 + 6000·50/34600)² + (6000·70/34600)²)^½ kN), U =
        // 22.27/30.144 = 0.739 (F_v,Rd of EN 1993-1-8 Table 3.4): verified.
        {"bolt group, annex 1e6", "bolt_group.txt", {0, 0, nullptr}, "1e6", 0, "U = 0.739  <  1", nullptr, 1},
        // F_v,Rd = 0.6·400·157/1e10 N with gamma_M2 1e10 is refused, exit 1.
        {"bolt group, F_v,Rd by gamma_M2 1e10", "bolt_group.txt", {11, 1, "3.768e-06"}, nullptr, 1, nullptr,
         "ist kleiner als 1 N", 0},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        Set_Annex_Gamma_M2(c.annex_gamma_M2);
        const std::string shipped = Example(c.example);
        ASSERT_FALSE(shipped.empty());
        EXPECT_EQ(Run(c.mutation.line ? Mutate(shipped, c.mutation) : shipped), c.code) << error;
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, c.code == 0 && c.verified);
        if (c.code == 1) {
            EXPECT_EQ(list, "none");
        }
        if (c.in_list) {
            EXPECT_NE(list.find(c.in_list), std::string::npos) << c.in_list;
        }
        if (c.told) {
            EXPECT_NE(error.find(c.told), std::string::npos) << error;
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        } else {
            EXPECT_EQ(error, "");
        }
    }
}

// The profile of a profile weld file against the catalogue entry of its name,
// as the position reader compares it: a name whose plates differ is refused
// (one line naming the line, the plate and both values, exit 1, no list), a
// name that agrees is verified and the list names the profile with its
// dimensions. Catalogue values after EN 10365: HE 200 A h 190, t_w 6.5, b 200,
// t_f 10, r 18 mm; HE 200 B h 200, t_w 9, b 200, t_f 15, r 18 mm.
TEST_F(WeldListData, ProfileNameMustAgreeWithItsDimensions)
{
    const char* const SHIPPED_PLATES = " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000";
    const char* const HE200A = " 1 5 190.000000 6.500000 200.000000 10.000000 200.000000 10.000000 1 18.000000";
    const char* const HE200B = " 1 5 200.000000 9.000000 200.000000 15.000000 200.000000 15.000000 1 18.000000";
    const char* const HE200B_R0 = " 1 5 200.000000 9.000000 200.000000 15.000000 200.000000 15.000000 1 0.000000";
    const char* const HE200B_AS_U = " 1 12 200.000000 9.000000 200.000000 15.000000 200.000000 15.000000 1 18.000000";
    const struct {
        const char* what;
        const char* name;
        const char* plates;
        int         code;
        const char* told;   // the refusal, or null
        const char* shown;  // the profile's line in the list
    } CASES[] = {
        // Verified on the HE 200 B's plates under the HE 200 A's name before.
        {"HE200A with the plates of an HE200B", "HE200A", HE200B, 1,
         "Block Profil: Katalogprofil \"HE200A\" passt nicht zu seinen Abmessungen: h = 200 mm in der Datei, "
         "190 mm im Katalog",
         nullptr},
        {"HE200B with the plates of an HE200A", "HE200B", HE200A, 1,
         "Katalogprofil \"HE200B\" passt nicht zu seinen Abmessungen: h = 190 mm in der Datei, 200 mm im Katalog",
         nullptr},
        {"HE200B as a channel", "HE200B", HE200B_AS_U, 1, "Katalogprofil \"HE200B\" ist ein", nullptr},
        {"HE200A", "HE200A", HE200A, 0, nullptr,
         "Profil  HE200A:  h = 190.0 mm,  t╬\\w╬r = 6.5 mm,  b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 10.0 mm,  gewalzt mit r = "
         "18.0 mm"},
        {"HE200B", "HE200B", HE200B, 0, nullptr,
         "Profil  HE200B:  h = 200.0 mm,  t╬\\w╬r = 9.0 mm,  b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 15.0 mm,  gewalzt mit r = "
         "18.0 mm"},
        // Radii are the catalogue's, and the list says so.
        {"HE200B without its root radius", "HE200B", HE200B_R0, 0, nullptr,
         "Katalogprofil \"HE200B\": Radien des Katalogs angenommen, r (Ausrundungsradius) = 18 mm statt 0 mm"},
    };
    std::string shipped = Example("profile_weld_he400a.txt");
    ASSERT_NE(shipped.find(SHIPPED_PLATES), std::string::npos);
    ASSERT_NE(shipped.find("\n HE400A~"), std::string::npos);
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        std::string text = shipped;
        text.replace(text.find(SHIPPED_PLATES), strlen(SHIPPED_PLATES), c.plates);
        text.replace(text.find("\n HE400A~") + 2, 6, c.name);
        EXPECT_EQ(Run(text), c.code) << error;
        if (c.told) {
            EXPECT_NE(error.find(c.told), std::string::npos) << error;
            // The plates stand on line 11, where the typo is (the reason named
            // line 18, the end of the profile's block).
            EXPECT_NE(error.find("Zeile 11"), std::string::npos) << error;
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
            EXPECT_EQ(list, "none");
        } else {
            EXPECT_EQ(error, "");
            EXPECT_NE(list.find(c.shown), std::string::npos) << c.shown;   // the list is long: not shown
            EXPECT_NE(list.find("Blech:  t╬\\p╬r = 24.0 mm"), std::string::npos);
        }
    }
}

// The profile of a profile weld file is read by the position's profile
// reader: a welded I with t_w and b_fo exchanged (a web 390 mm thick under an
// 11 mm flange, which the geometry check widened to the web and laid the
// seams on) is refused on its line, exit 1 and no list.
TEST_F(WeldListData, ProfileWhoseFlangeIsNarrowerThanItsWebIsRefused)
{
    const char* const SHIPPED_PLATES = " 1 5 390.000000 11.000000 300.000000 19.000000 300.000000 19.000000 1 27.000000";
    const std::string shipped = Example("profile_weld_he400a.txt");
    const size_t at = shipped.find(SHIPPED_PLATES);
    ASSERT_NE(at, std::string::npos);
    const std::string line = "Zeile " + std::to_string(std::count(shipped.begin(), shipped.begin() + at, '\n') + 1);
    std::string text = shipped;
    text.replace(at, strlen(SHIPPED_PLATES),
                 " 0 4 390.000000 300.000000 11.000000 19.000000 300.000000 19.000000 0 0.000000");
    EXPECT_EQ(Run(text), 1) << error;
    EXPECT_NE(error.find(line + ", Block Profil: b_fo = 11 mm ist schmaler als der Steg t_w = 300 mm"),
              std::string::npos)
        << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_EQ(list, "none");
}

}  // namespace

namespace {

// text with its line (from 1) replaced by with.
std::string Replace_Line(const std::string& text, int line, const std::string& with)
{
    std::vector<std::string> lines = kxtest::Lines(text);
    lines.at((size_t)line - 1) = with;
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// A user's steel: grade 0, user-defined, beta_w, E, nu, G, alpha_T, then
// f_y and f_u of the three thickness bands (the same in each).
std::string User_Steel(const char* beta_w, const char* f_y, const char* f_u)
{
    return std::string(" 0 1 0.000000 0.000000 ") + beta_w + " 210000.000000 0.300000 80769.230769 1.200000 " + f_y +
           " " + f_u + " " + f_y + " " + f_u + " " + f_y + " " + f_u;
}

// The README's row of exit codes names every cause its --help gives for exit
// code 1: the annex file in force refused stood in the help alone.
TEST(WeldListDocs, ReadmeExitCodeRowNamesWhatTheHelpSays)
{
    const std::string readme = kxtest::Read_All(std::string(KX_SOURCE_DIR) + "/README.md");
    const size_t row = readme.find("| `tools/weldlist`");
    ASSERT_NE(row, std::string::npos);
    const std::string line = readme.substr(row, readme.find('\n', row) - row);
    const std::string help = std::string(testing::TempDir()) + "/weldlist_help.txt";
    ASSERT_EQ(system(("'" + std::string(KX_WELDLIST) + "' --help >'" + help + "'").c_str()), 0);
    const std::string said = kxtest::Read_All(help);
    for (const auto& cause : {std::make_pair("DATA oder DRAM nicht gesetzt", "`DATA` or `DRAM` not set"),
                              std::make_pair("die Anhangsdatei abgelehnt", "the annex in force refused"),
                              std::make_pair("nicht lesbar oder ohne g", "the data file unreadable or without a valid block")}) {
        EXPECT_NE(said.find(cause.first), std::string::npos) << said;
        EXPECT_NE(line.find(cause.second), std::string::npos) << line;
    }
    remove(help.c_str());
}

}  // namespace

// The materials and plates a weld joins are bounded where they are read,
// each refusal naming its line: beta_w of a user's material outside 0.8 to
// 1.0 (EN 1993-1-8 Table 4.1) rated the weld eight times too strong at 0.1
// (f_1w,d = f_u/(beta_w gamma_M2)), an f_u of 1e6 N/mm² left no utilisation,
// a plate without thickness was verified, and a profile's f_u = 0 was refused
// as a fault of its geometry. f_u lies at or above f_y and at most
// 1000 N/mm² (docs/connection-checks.md); each refusal names the field and
// its token.
TEST_F(WeldListData, WeldMaterialsAndPlatesAreBoundedAtReading)
{
    const struct {
        const char* what;
        const char* example;
        int         line;
        std::string with;
        int         code;
        const char* told;   // in the one line on standard error
    } CASES[] = {
        {"beta_w 0.1", "fillet_joint.txt", 7, User_Steel("0.1", "235", "360"), 1,
         "Zeile 7, Block Blech: Blech 1, Material: Feld beta_w \"0.1\": Korrelationsbeiwert beta_w = 0.1 liegt nicht "
         "zwischen 0.8 und 1 (EN 1993-1-8 Tabelle 4.1)"},
        {"beta_w 1.2", "fillet_joint.txt", 12, User_Steel("1.2", "235", "360"), 1,
         "Zeile 12, Block Blech: Blech 2, Material: Feld beta_w \"1.2\": Korrelationsbeiwert beta_w = 1.2"},
        {"f_u 1e6", "fillet_joint.txt", 7, User_Steel("0.8", "235", "1000000"), 1,
         "Zeile 7, Block Blech: Blech 1, Material: Feld f_u1 \"1000000\": Zugfestigkeit f_u1 = 1e+06 N/mm"},
        {"f_u below f_y", "fillet_joint.txt", 7, User_Steel("0.8", "235", "200"), 1,
         "Blech 1, Material: Feld f_u1 \"200\": Zugfestigkeit f_u1 = 200 N/mm"},
        // The grade's own values as a user's material: read and checked.
        {"S 235 as a user's steel", "fillet_joint.txt", 7, User_Steel("0.8", "235", "360"), 0, nullptr},
        {"plate 2 without thickness", "fillet_joint.txt", 10, " 0.000000 150.000000 250.000000", 1,
         "Zeile 10, Block Blech: Blech 2: t = 0 mm"},
        {"end plate without thickness", "profile_weld_he400a.txt", 6, " 0.000000 0.000000 0.000000", 1,
         "Zeile 6, Block Blech: Blech: t = 0 mm"},
        {"end plate beta_w 0.1", "profile_weld_he400a.txt", 8, User_Steel("0.1", "235", "360"), 1,
         "Zeile 8, Block Blech: Blech, Material: Feld beta_w \"0.1\": Korrelationsbeiwert beta_w = 0.1"},
        {"profile f_u 0", "profile_weld_he400a.txt", 14, User_Steel("0.8", "235", "0"), 1,
         "Zeile 14, Block Profil: Profil \"HE400A\", Material: Feld f_u1 \"0\": Zugfestigkeit f_u1 = 0 N/mm"},
        // Beyond the weld's own rules, the bounds of every user's material
        // (Material_User_Value_Fault, the position file's too): f_y a tenth of
        // S 235's, E a tenth of EN 1993-1-1 3.2.6's 210000 N/mm².
        {"f_y 23.5", "fillet_joint.txt", 7, User_Steel("0.8", "23.5", "360"), 1,
         "Zeile 7, Block Blech: Blech 1, Material: Feld f_y1 \"23.5\": Streckgrenze f_y1 = 23.5 N/mm"},
        {"profile f_y 23.5", "profile_weld_he400a.txt", 14, User_Steel("0.8", "23.5", "360"), 1,
         "Zeile 14, Block Profil: Profil \"HE400A\", Material: Feld f_y1 \"23.5\""},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(Replace_Line(Example(c.example), c.line, c.with)), c.code) << error;
        if (c.told) {
            EXPECT_NE(error.find(c.told), std::string::npos) << error;
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
            EXPECT_EQ(error.find("Geometrie"), std::string::npos) << error;
            EXPECT_EQ(list, "none");
        } else {
            EXPECT_EQ(error, "");
        }
    }
}

// A grade index outside its family's table names no material: in a weld
// file -1 was read as S 235 without a word, and 31, 32 or 99 printed an
// empty "Stahlgüte" and ended "nicht geführt" for "f_u = 0". Every material
// block of every file is read by the one grade reader (Material_Refuse_Grade):
// the index is refused with the file, the line, the field and the token, and
// no list is written (exit 1, a file refused). The grade list of EN 1993-1-1
// Table 3.1 and EN 1993-1-4 Table 2.1 holds 31 grades, 0 to 30; a user's
// values keep the grade of the list they were given for (it decides a
// stainless steel), so its index is bounded too.
TEST_F(WeldListData, GradeOutsideItsTableIsRefusedInEveryMaterialBlock)
{
    const struct {
        const char* example;
        int         line;
        const char* what;   // the part the refusal names
    } blocks[] = {
        {"fillet_joint.txt", 7, "Block Blech: Blech 1, Material"},
        {"fillet_joint.txt", 12, "Block Blech: Blech 2, Material"},
        {"fillet_joint.txt", 17, "Block Blech: Futterblech, Material"},
        {"profile_weld_he400a.txt", 8, "Block Blech: Blech, Material"},
        {"profile_weld_he400a.txt", 14, "Block Profil: Profil \"HE400A\", Material"},
    };
    for (const auto& b : blocks)
        for (const char* grade : {"-1", "31", "32", "99", "-2147483648"})
            for (const char* user : {"0", "1"}) {
                SCOPED_TRACE(::testing::Message() << b.example << " line " << b.line << ", grade " << grade
                                                  << ", user values " << user);
                std::string text = Mutate(Example(b.example), {b.line, 1, grade});
                text = Mutate(text, {b.line, 2, user});
                if (user[0] == '1') {
                    // S 235's values as the user's, in every band.
                    for (int token : {10, 12, 14}) text = Mutate(text, {b.line, token, "235"});
                    for (int token : {11, 13, 15}) text = Mutate(text, {b.line, token, "360"});
                }
                EXPECT_EQ(Run(text), 1) << error;
                EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
                const std::string told = "Zeile " + std::to_string(b.line) + ", " + b.what + ": Feld G";
                EXPECT_NE(error.find(told), std::string::npos) << error;
                EXPECT_NE(error.find(std::string("\"") + grade + "\": Stahlg"), std::string::npos) << error;
                EXPECT_NE(error.find("(0 bis 30)"), std::string::npos) << error;
                EXPECT_EQ(list, "none");
            }
    // The first and the last grade of the list are read.
    for (const char* grade : {"0", "30"}) {
        SCOPED_TRACE(grade);
        Run(Mutate(Example("fillet_joint.txt"), {7, 1, grade}));
        EXPECT_EQ(error.find("Feld G"), std::string::npos) << error;
        EXPECT_NE(list, "none");
    }
}

// Exit code 4 names the check that could not be made and why, on standard
// error and in the list ("Nachweis nicht geführt"): a part thinner than 4 mm
// lies outside the scope of EN 1993-1-8 4.1(1) (a 2 mm end plate, or a 2 mm
// plate 2, passed unchecked before: thin sheet was skipped), a force given in
// a field the check does not read (N_Ed beside the forces per length) was
// ignored, and the line said only "konnte nicht nachgewiesen werden".
TEST_F(WeldListData, ExitFourNamesTheCheckAndItsReason)
{
    const struct {
        const char* what;
        const char* example;
        Mutation    mutation;
        const char* told;
        const char* in_list;
    } CASES[] = {
        {"plate 1 of 3 mm", "fillet_joint.txt", {5, 1, "3.000000"}, "Blechdicke t1 = 3 mm unter 4 mm",
         "3.0 mm < 4 mm: außerhalb des Anwendungsbereichs von EN 1993-1-8 4.1"},
        {"plate 2 of 2 mm", "fillet_joint.txt", {10, 1, "2.000000"}, "Blechdicke t2 = 2 mm unter 4 mm",
         "2.0 mm < 4 mm: außerhalb des Anwendungsbereichs"},
        {"N_Ed beside forces per length", "fillet_joint.txt", {19, 2, "1"},
         "N_Ed = 100 kN ist gegeben, die Krafteingabe 1", "Nachweis wird nicht geführt"},
        {"end plate of 2 mm", "profile_weld_he400a.txt", {6, 1, "2.000000"}, "Blechdicke t1 = 2 mm unter 4 mm",
         "Blechdicke t╬\\1╬r = 2.0 mm < 4 mm: außerhalb"},
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(Mutate(Example(c.example), c.mutation)), 4) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_NE(error.find(c.told), std::string::npos) << error;
        EXPECT_NE(error.find("Nachweis nicht gef"), std::string::npos) << error;
        EXPECT_NE(list.find(c.in_list), std::string::npos) << c.in_list;
        EXPECT_NE(list.find("Nachweis wird nicht geführt"), std::string::npos);
        // The list ends with its verdict.
        EXPECT_NE(Last_Line(list).find(Oli_Verdict_Not_Checked()), std::string::npos);
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
    }
}

// Every connection list ends with ONE verdict line, and it agrees with the
// exit code: "Nachweis erbracht" with 0, "Tragfähigkeit nicht gewährleistet"
// with 0 (a check made and failed) or 4 (a rule of the input failed),
// "Nachweis nicht geführt" with 4. A weld joint's list ended on its last check
// line even when the joint was not verified (its "Nachweis wird nicht
// geführt !!" stood mid-list); a bolt group's ended on its note of what is not
// checked, marked "!!" at U 0.739; a profile weld asking only for stresses
// ended on them, exit 0. The verdicts of the shipped examples stay:
// examples/weldlist/README.md, U = 6.227 (fails), 0.843 and 0.739 (pass).
TEST_F(WeldListData, EveryListEndsWithItsVerdict)
{
    enum { OK, FAILED, NOT_CHECKED };
    const std::string joint_line =
        " 0 0 10000.000000 2000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
        "0.000000 0.000000 1 0 0.000000";
    const struct {
        const char* what;
        const char* example;   // or a whole file
        Mutation    mutation;
        int         code, verdict;
        const char* told;      // on standard error, or null
    } CASES[] = {
        {"weld joint as shipped, U 6.227", "fillet_joint.txt", {0, 0, nullptr}, 0, FAILED, nullptr},
        // N 10 kN, V_p 2 kN: a tenth of the shipped forces, U = 6.227/10 = 0.623 (every force per length is
        // linear in them, ΔM_p,Ed = N_Ed·e too); no packing plate.
        {"weld joint, a tenth of the forces", "fillet_joint.txt", {19, -1, nullptr}, 0, OK, nullptr},
        {"weld joint, plate 1 of 3 mm", "fillet_joint.txt", {5, 1, "3.000000"}, 4, NOT_CHECKED,
         "Blechdicke t1 = 3 mm unter 4 mm"},
        // sigma_perp = 300 N/mm² under input 0 alone, all internal forces 0 (it passed at U = 0, exit 0).
        {"weld joint, a stress under the internal forces", "fillet_joint.txt", {19, -2, nullptr}, 4, NOT_CHECKED,
         "sigma_perp = 300 N/mm"},
        {"profile weld as shipped, U 0.843", "profile_weld_he400a.txt", {0, 0, nullptr}, 0, OK, nullptr},
        {"profile weld, M_y 425 kNm", "profile_weld_he400a.txt", {4, 2, "425000000"}, 0, FAILED, nullptr},
        {"profile weld, end plate 2 mm", "profile_weld_he400a.txt", {6, 1, "2.000000"}, 4, NOT_CHECKED,
         "Blechdicke t1 = 2 mm unter 4 mm"},
        {"profile weld, stresses only", "profile_weld_he400a.txt", {3, 9, "0"}, 4, NOT_CHECKED,
         "nur die Spannungen (Aufgabe 0)"},
        {"bolt group as shipped, U 0.739", "bolt_group.txt", {0, 0, nullptr}, 0, OK, nullptr},
        // F_v,Rd 20 kN: 22.27/20 = 1.114.
        {"bolt group, F_v,Rd 20 kN", "bolt_group.txt", {11, 1, "20000"}, 0, FAILED, nullptr},
        {"bolt group, two bolts on one point", "SCHRAUBENGRUPPE\n 2\n 0 0\n 0 0\n 0 60000 0\n 100 0\n 30144\n",
         {0, 0, nullptr}, 4, NOT_CHECKED, "alle Schrauben auf einem Punkt"},
    };
    // "Nachweis erbracht", "Tragfähigkeit nicht gewährleistet !!", "Nachweis nicht geführt !!".
    const std::string verdicts[] = {Oli_Verdict_Ok(), Oli_Verdict_Failed(), Oli_Verdict_Not_Checked()};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.what);
        std::string text = std::strchr(c.example, '\n') ? std::string(c.example) : Example(c.example);
        ASSERT_FALSE(text.empty());
        if (c.mutation.token > 0) text = Mutate(text, c.mutation);
        if (c.mutation.token < 0) {
            std::vector<std::string> lines = kxtest::Lines(text);
            lines.at(18) = c.mutation.token == -1 ? joint_line : " 0 0 0 0 0 0 0 0 0 300 0 0 0 0 1 0 0";
            text.clear();
            for (const std::string& l : lines) text += l + "\n";
        }
        EXPECT_EQ(Run(text), c.code) << error;
        // One verdict line, the list's last.
        const std::string last = Last_Line(list);
        EXPECT_NE(last.find("╬B" + verdicts[c.verdict]), std::string::npos) << last;
        for (const std::string& v : verdicts) {
            EXPECT_EQ(list.find("╬B" + v), list.rfind("╬B" + v)) << v << " twice";
        }
        // The verdict and the exit code agree.
        if (c.verdict == OK) {
            EXPECT_EQ(c.code, 0);
        }
        if (c.verdict == NOT_CHECKED) {
            EXPECT_EQ(c.code, 4);
        }
        if (c.told) {
            EXPECT_NE(error.find(c.told), std::string::npos) << error;
            EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        } else {
            EXPECT_EQ(error, "");
        }
    }
    // A note is no failure: the bolt group's note of what it does not check
    // carries no mark.
    ASSERT_EQ(Run(Example("bolt_group.txt")), 0);
    const size_t note = list.find("Nicht nachgewiesen:");
    ASSERT_NE(note, std::string::npos);
    EXPECT_EQ(list.substr(note, list.find('\n', note) - note).find("!!"), std::string::npos);
}

// The bolt group's check takes the one limit rule of every check
// (Judged_Utilisation): max T_i up to 1.001 F_v,Rd is U = 1 and met, beyond
// it fails. It failed at 1.0008 ("U = 1.001 > 1 nicht ok !!") where a weld
// or a section passes. max T_i of the shipped group by the polar moment
// method (EN 1993-1-8 3.6.1, Table 3.4 F_v,Ed <= F_v,Rd): I_p = 6·50² + 4·70²
// = 34600 mm², M' = V_z y_0 = 60 kN · 100 mm, the corner bolt
// T = ((M' 70/I_p)² + (V_z/6 + M' 50/I_p)²)^½ = 22.27 kN.
TEST_F(WeldListData, BoltGroupTakesTheOneLimitRule)
{
    const double m = 60000.0 * 100, i_p = 6 * 50.0 * 50 + 4 * 70.0 * 70;
    const double t_max = std::hypot(m * 70 / i_p, 60000.0 / 6 + m * 50 / i_p);
    const struct {
        double      ratio;   // max T_i / F_v,Rd
        int         ok;
        const char* line;
    } rows[] = {
        {0.9990, 1, "U = 0.999  <  1"},
        {1.0008, 1, "U = 1.000  ¾  1"},
        {1.0012, 0, "U = 1.001  >  1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.ratio);
        char f_v_rd[32];
        snprintf(f_v_rd, sizeof f_v_rd, "%.12g", t_max / r.ratio);
        ASSERT_EQ(Run(Mutate(Example("bolt_group.txt"), {11, 1, f_v_rd})), 0) << error;
        EXPECT_NE(list.find(r.line), std::string::npos) << list;
        EXPECT_NE(Last_Line(list).find("╬B" + std::string(r.ok ? Oli_Verdict_Ok() : Oli_Verdict_Failed())),
                  std::string::npos)
            << Last_Line(list);
        // The mark of the line agrees with the verdict.
        const size_t line = list.find("Nachweis:  max T");
        ASSERT_NE(line, std::string::npos);
        EXPECT_EQ(list.substr(line, list.find('\n', line) - line).find("!!") == std::string::npos, r.ok == 1);
    }
}

// Every value of a profile weld or bolt group file is written beside the
// list's kN and kNm as the file holds it, N and N.mm (the print font draws
// the raw middle dot as a superscript 3), as the weld joint's
// are: a profile weld typed in kN (-1190 for N_Ed = -1190 kN) passed at U
// 0.000 with nothing in the list to show the slip.
TEST_F(WeldListData, FileValuesAreEchoedWithTheirUnits)
{
    EXPECT_EQ(Run(Example("profile_weld_he400a.txt")), 0) << error;
    for (const char* line : {"Normalkraft  N╬\\Ed╬r = -1190.00 kN  ╬S(Datei: -1190000 N)╬r\n",
                             "Biegemoment  M╬\\y,Ed╬r = 225.00 kNm  ╬S(Datei: 225000000 N.mm)╬r\n",
                             "Biegemoment  M╬\\z,Ed╬r = -26.00 kNm  ╬S(Datei: -26000000 N.mm)╬r\n",
                             "Querkraft  V╬\\y,Ed╬r = -180.00 kN  ╬S(Datei: -180000 N)╬r\n",
                             "Querkraft  V╬\\z,Ed╬r = 370.00 kN  ╬S(Datei: 370000 N)╬r\n"})
        EXPECT_NE(list.find(line), std::string::npos) << line;
    // Typed in kN and kNm: each shows 1000 (10⁶) times too small.
    EXPECT_EQ(Run(Mutate(Mutate(Example("profile_weld_he400a.txt"), {4, 1, "-1190"}), {4, 2, "225"})), 0) << error;
    EXPECT_NE(list.find("N╬\\Ed╬r = -1.19 kN  ╬S(Datei: -1190 N)╬r"), std::string::npos);
    EXPECT_NE(list.find("M╬\\y,Ed╬r = 0.000225 kNm  ╬S(Datei: 225 N.mm)╬r"), std::string::npos);
    EXPECT_EQ(Run(Example("bolt_group.txt")), 0) << error;
    for (const char* line : {"V╬\\z╬r = 60.00 kN  ╬S(Datei: 60000 N)╬r\n", "M╬\\x╬r = 0.00 kNm  ╬S(Datei: 0 N.mm)╬r\n",
                             "F╬\\v,Rd╬r = 30.14 kN  ╬S(Datei: 30144 N)╬r\n"})
        EXPECT_NE(list.find(line), std::string::npos) << line;
}

// The list names the annex whose partial factors it took: the one in force,
// or, where its file is missing, that the recommended values apply, with the
// factors taken (EN 1993-1-8 Table 2.1 gamma_M2 = 1.25, EN 1993-1-1 6.1
// gamma_M0 = 1.0, which the German annex keeps). The list named none, and the
// recommended values were said on standard error only.
TEST_F(WeldListData, AnnexInForceIsNamedInTheList)
{
    const std::string factors = ",  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25";
    EXPECT_EQ(Run(Example("fillet_joint.txt")), 0) << error;
    EXPECT_EQ(error, "");
    EXPECT_NE(list.find("Nationaler Anhang: Deutschland" + factors), std::string::npos) << list;
    EXPECT_EQ(Run(Example("profile_weld_he400a.txt")), 0) << error;
    EXPECT_NE(list.find("Nationaler Anhang: Deutschland" + factors + " (die Datei gibt └╬\\M2╬r = 1.25 vor)"),
              std::string::npos);
    ASSERT_EQ(remove(Path("DATA/NAD/Deutschland.NAD").c_str()), 0);
    for (const char* example : {"fillet_joint.txt", "profile_weld_he400a.txt"}) {
        SCOPED_TRACE(example);
        EXPECT_EQ(Run(Example(example)), 0) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_NE(list.find("Nationaler Anhang \"Deutschland\" nicht geladen: es gelten die empfohlenen Werte "
                            "(EC-Standardparameter)" + factors),
                  std::string::npos);
    }
}

// The profile weld's list names what its check takes, as the joint's list
// does: the grade of the profile and of the plate in its head, and the f_u
// and beta_w of the weld metal, those of the weaker part, the smaller
// f_u/beta_w (EN 1993-1-8 4.5.3.2(6), 4.5.3.3). Oracle: EN 1993-1-1 Table 3.1
// (t <= 40 mm) f_u = 360 N/mm² for S235, 490 N/mm² for S355; EN 1993-1-8
// Table 4.1 beta_w = 0.80 for S235, 0.90 for S355; 360/0.80 = 450 < 490/0.90
// = 544, so S235 governs wherever it is; f_1w,d = f_u/(beta_w gamma_M2) =
// 360/(0.80·1.25) = 360.00 and 490/(0.90·1.25) = 435.56 N/mm². Before, the
// list named neither the grades nor f_u and beta_w.
TEST_F(WeldListData, ProfileWeldListNamesTheGradesAndTheWeldMetal)
{
    const std::string shipped = Example("profile_weld_he400a.txt");
    const std::string material = " 0 0 0.000000 0.000000 0.800000";   // grade 0 (S235), standard values
    const size_t plate = shipped.find(material), profile = shipped.find(material, plate + 1);
    ASSERT_NE(profile, std::string::npos);
    const struct { const char* plate; const char* profile; const char* plate_grade; const char* profile_grade;
                   const char* f_u; const char* beta_w; const char* f_1w_d; } cases[] = {
        {" 0", " 2", "S235", "S355", "360.0", "0.80", "360.00"},
        {" 2", " 0", "S355", "S235", "360.0", "0.80", "360.00"},
        {" 2", " 2", "S355", "S355", "490.0", "0.90", "435.56"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("plate ") + c.plate_grade + ", profile " + c.profile_grade);
        std::string text = shipped;
        text.replace(profile, 2, c.profile);
        text.replace(plate, 2, c.plate);
        EXPECT_EQ(Run(text), 0) << error;
        EXPECT_NE(list.find(std::string("\n Werkstoff des Profils:  Stahlgüte ") + c.profile_grade + "\n"),
                  std::string::npos)
            << list.substr(0, 600);
        EXPECT_NE(list.find(std::string("\n Blech:  t╬\\p╬r = 24.0 mm,  Stahlgüte ") + c.plate_grade + "\n"),
                  std::string::npos);
        EXPECT_NE(list.find(std::string("\n Schweißgut aus dem schwächeren Teil:  f╬\\u╬r = ") + c.f_u +
                            " N/mm²,  ╗╬\\w╬r = " + c.beta_w + "\n"),
                  std::string::npos);
        EXPECT_NE(list.find(std::string("f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = ") + c.f_1w_d + " N/mm²"),
                  std::string::npos);
    }
}

// An annex file without the section #EC3 is loaded with its recommended
// values (gamma_M2 = 1.25 of EN 1993-1-8 Table 2.1 stands in the line): the
// list says so below the annex line with the note of a position's list, as
// standard error does. It named the annex as if its file held them.
TEST_F(WeldListData, AnnexWithoutASectionSaysSoInTheList)
{
    std::string annex = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const size_t ec3 = annex.find("\n#EC3\n"), ec5 = annex.find("\n\n\n#EC5\n");
    ASSERT_TRUE(ec3 != std::string::npos && ec5 != std::string::npos && ec3 < ec5);
    ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), annex.substr(0, ec3 + 1) + annex.substr(ec5 + 3)));
    const std::string note = " Anhangsdatei \"Deutschland\" ohne Abschnitt #EC3: dafür gelten die empfohlenen Werte";
    for (const char* example : {"fillet_joint.txt", "profile_weld_he400a.txt"}) {
        SCOPED_TRACE(example);
        EXPECT_EQ(Run(Example(example)), 0) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_NE(error.find("ohne Abschnitt #EC3"), std::string::npos) << error;
        const size_t line = list.find("Nationaler Anhang: Deutschland,  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25");
        ASSERT_NE(line, std::string::npos) << list;
        const size_t next = list.find('\n', line) + 1;
        EXPECT_EQ(list.compare(next, note.size(), note), 0) << list.substr(next, 200);
    }
}

// A data file saved by an editor in UTF-8 with a byte-order mark is read as
// the position reader reads one: the mark is no character of the file. It
// was refused ("Version \"PROFILSCHWEISSUNG\" ist keine ganze Zahl"): the
// first word was not found behind the mark.
TEST_F(WeldListData, DataFileInUtf8WithAByteOrderMarkIsRead)
{
    for (const char* example : {"fillet_joint.txt", "profile_weld_he400a.txt", "bolt_group.txt"}) {
        SCOPED_TRACE(example);
        ASSERT_EQ(Run(Example(example)), 0) << error;
        const std::string plain = list;
        EXPECT_EQ(Run("\xEF\xBB\xBF" + Example(example)), 0) << error;
        EXPECT_EQ(error, "");
        EXPECT_EQ(list, plain);
    }
}

// The letters of the data file that print as another are counted and said
// once: in one line on standard error and in a note at the head of the list,
// whether code page 850 lacks them (ł of a file in UTF-8, read as l) or the
// print font draws them as signs of its own (ý infinity, ê the arrow, read
// as they are and printed y, e). Before, weldlist said nothing of either.
TEST_F(WeldListData, LettersOfTheDataFileThatPrintAsOthersAreSaidOnce)
{
    const std::string example = Example("profile_weld_he400a.txt");
    const std::string name = " HE400A~~";
    ASSERT_NE(example.find(name), std::string::npos);
    const struct {
        const char* what;
        std::string written;   // the profile's name as the file holds it
        const char* printed;
    } cases[] = {
        {"code page 850", " HE400Aýê", "HE400Aye"},
        {"UTF-8", u8" HE400Ałý", "HE400Aly"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = example;
        text.replace(text.find(name), name.size(), c.written);
        Run(text);
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
        EXPECT_EQ(error.rfind("weldlist: Datendatei ", 0), 0u) << error;
        const std::string says = "2 Zeichen ohne Entsprechung in Codepage 850 oder in der Druckschrift";
        EXPECT_NE(error.find(says), std::string::npos) << error;
        const size_t note = list.find(says);
        EXPECT_NE(note, std::string::npos) << list;
        EXPECT_LT(note, list.find("Nationaler Anhang")) << list;
        EXPECT_NE(list.find(c.printed), std::string::npos) << list;
    }
    EXPECT_EQ(Run(example), 0) << error;
    EXPECT_EQ(error, "");
}
