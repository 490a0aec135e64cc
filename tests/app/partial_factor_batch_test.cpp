// The batch run of the shipped example 05 (IPE 300, elastic, U = 1.20 with
// the German annex) with partial factors of a resistance that no Eurocode part
// and no national annex uses: below 1.0 in the position file, or a damaged
// value in the annex file in force. Each run ends with exit code 2, one line
// on standard error naming the file, the line, the field and the token, and
// no print list; 0.001 for gamma_M0 once made the position read 1 % and
// "Nachweis erbracht". So do an annex file's section key cut, misspelt or
// doubled, and an annex value outside the range of its clause.
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

class PartialFactorBatch : public kxapp::AppTest {
protected:
    std::string err;

    static std::string Shipped(const std::string& name)
    {
        return kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
    }
    // Example 05 with its partial-factor line (line 3) replaced, when given.
    int Run_Example(const std::string& factor_line)
    {
        std::string text = Shipped("ABCD0001_05.INP");
        if (!factor_line.empty()) {
            const size_t start = text.find('\n', text.find('\n') + 1) + 1;
            text.replace(start, text.find('\n', start) - start, factor_line);
        }
        if (!kxtest::Write_File(Path("ABCD0001_05.INP"), text) ||
            !kxtest::Write_File(Path("ABCD_05.TXT"), Shipped("ABCD_05.TXT")))
            return -1;
        remove(Path("ABCD0001_05.VAV").c_str());
        return Run_Batch_Program(5, &err);
    }
    bool List_Written() { return access(Path("ABCD0001_05.VAV").c_str(), F_OK) == 0; }
    static int Lines(const std::string& text)
    {
        int n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }
};

// The user's gamma_M0 (genormt 0) below 1.0 is refused with the file's line 3;
// 1.0 itself is the factor EN 1993-1-1 6.1 Note 2B recommends, and the
// example stays overloaded (U = 1.20: exit code 1, "nicht gewährleistet").
TEST_F(PartialFactorBatch, PositionFactorBelowOneEndsTheRunWithoutAList)
{
    const char* const TAIL = " 1.100000 1.250000 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000 1.000000 1.000000";
    const struct { const char* gamma_M0; int code; const char* told; } cases[] = {
        {"0.001000", 2, "ABCD0001_05.INP kann nicht gelesen werden: Zeile 3, Block Teilsicherheitsbeiwerte: "
                        "Teilsicherheitsbeiwert gamma_M0 = 0.001 ist kleiner als 1.0"},
        {"0.950000", 2, "Teilsicherheitsbeiwert gamma_M0 = 0.95 ist kleiner als 1.0"},
        {"1.000000", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamma_M0);
        remove(Path("ABCD0001_05.VAV").c_str());
        EXPECT_EQ(Run_Example(std::string(" 0 ") + c.gamma_M0 + TAIL), c.code) << err;
        if (c.code == 2) {
            EXPECT_EQ(Lines(err), 1) << err;
            EXPECT_NE(err.find(c.told), std::string::npos) << err;
            EXPECT_FALSE(List_Written());
        } else {
            const std::string list = kxtest::Read_All(Path("ABCD0001_05.VAV"), "<none>");
            EXPECT_NE(list.find("nicht gewährleistet"), std::string::npos);
        }
    }
}

// The annex file in force with a damaged gamma_M0 (nan, 0.001) or a token
// deleted: the run verifies nothing with values the file does not hold.
TEST_F(PartialFactorBatch, RefusedAnnexFileEndsTheRunWithoutAList)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const std::string line = " 4 1.000000 1.100000 1.250000";
    ASSERT_NE(german.find(line), std::string::npos);
    const struct { const char* by; const char* told; } cases[] = {
        {" 4 nan 1.100000 1.250000", "Deutschland.NAD: Zeile 199, Block EC3-1: gamma_M0 = nan ist keine endliche Zahl"},
        {" 4 0.001 1.100000 1.250000",
         "Deutschland.NAD: Zeile 199, Block EC3-1: Teilsicherheitsbeiwert gamma_M0 = 0.001 ist kleiner als 1.0"},
        {" 4 1.000000 1.100000", "Deutschland.NAD: Zeile 199, Block EC3-1: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.by);
        std::string damaged = german;
        damaged.replace(damaged.find(line), line.size(), c.by);
        ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), damaged));
        remove(Path("ABCD0001_05.VAV").c_str());
        EXPECT_EQ(Run_Example(""), 2) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_EQ(err.find("empfohlenen Werte"), std::string::npos) << err;
        EXPECT_FALSE(List_Written());
    }
    // the shipped annex: the example is verified, overloaded
    ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), german));
    EXPECT_EQ(Run_Example(""), 1) << err;
    EXPECT_TRUE(List_Written());
}

// The annex file in force damaged in its section keys: a key cut, misspelt
// or doubled ends the run with exit code 2, one line naming the file, the line
// and the token, and no print list (before, the section was passed over and
// took the recommended values: an annex with gamma_M0 1.10 verified with
// 1.0). A section the file lacks altogether is said on standard error and
// under the list's annex heading.
TEST_F(PartialFactorBatch, DamagedSectionKeyEndsTheRunMissingSectionIsSaid)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const size_t ec3 = german.find("\n#EC3\n") + 1;
    const size_t ec5 = german.find("\n\n\n#EC5\n");
    const size_t ec6 = german.find("\n\n\n#EC6\n");
    const size_t ec9 = german.find("\n\n\n#EC9\n");
    ASSERT_TRUE(ec3 != 0 && ec5 != std::string::npos && ec6 != std::string::npos && ec9 != std::string::npos);
    // gamma_M0 1.10 of the user's annex, which a passed-over section lost
    std::string user = german;
    const std::string factors = " 4 1.000000 1.100000 1.250000";
    ASSERT_NE(user.find(factors), std::string::npos);
    user.replace(user.find(factors), factors.size(), " 4 1.100000 1.100000 1.250000");
    const std::string ec3_section = user.substr(ec3 - 3, ec5 - ec3 + 3);
    const struct { const char* what; std::string text; const char* told; } cases[] = {
        {"cut inside #EC3", user.substr(0, ec3 + 3), "Deutschland.NAD: Zeile 197, Block Abschnitte: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"#EC\")"},
        {"#ECX", user.substr(0, ec3 + 3) + "X" + user.substr(ec3 + 4), "Deutschland.NAD: Zeile 197, Block Abschnitte: \"#ECX\" ist kein Abschnitt"},
        {"#EC3 twice", user + ec3_section, "Deutschland.NAD: Zeile 249, Block Abschnitte: der Abschnitt \"#EC3\" steht zweimal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), c.text));
        EXPECT_EQ(Run_Example(""), 2) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_FALSE(List_Written());
    }
    // The masonry section missing: the steel verification runs, and the list
    // and standard error say which values stand in its place.
    ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), user.substr(0, ec6) + user.substr(ec9)));
    EXPECT_EQ(Run_Example(""), 1) << err;
    EXPECT_NE(err.find("Anhangsdatei \"Deutschland\" ohne Abschnitt #EC6: daf"),
              std::string::npos) << err;
    const std::string list = kxtest::Read_All(Path("ABCD0001_05.VAV"), "<none>");
    const size_t heading = list.find("NA: Deutschland");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_NE(list.find("Anhangsdatei \"Deutschland\" ohne Abschnitt #EC6", heading), std::string::npos);
    // the shipped annex: no such line
    ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), german));
    EXPECT_EQ(Run_Example(""), 1) << err;
    EXPECT_EQ(kxtest::Read_All(Path("ABCD0001_05.VAV"), "<none>").find("ohne Abschnitt"), std::string::npos);
}

// An annex value that scales a resistance or a limit outside the range of its
// clause ends the run like a damaged field: eta = 0 made the shear-buckling
// limit 72 epsilon / eta infinite, C = 0 made sigma_v,Rd 0.
TEST_F(PartialFactorBatch, ValueOutsideItsRangeEndsTheRun)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const struct { const char* line; const char* by; const char* told; } cases[] = {
        // EN 1993-1-5 5.1(2): 1.0 .. 1.2
        {"\n 3 1.200000\n", "\n 3 0\n", "Deutschland.NAD: Zeile 203, Block EC3-8: eta = 0.00 liegt nicht zwischen 1.00 und 1.20"},
        // EN 1999-1-1 6.2.1(5): 1.0 .. 1.2
        {"\n 1.200000\n", "\n 0\n", "Deutschland.NAD: Zeile 245, Block EC9: C = 0.00 liegt nicht zwischen 1.00 und 1.20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.by);
        std::string damaged = german;
        const size_t at = damaged.rfind(c.line);
        ASSERT_NE(at, std::string::npos);
        damaged.replace(at, strlen(c.line), c.by);
        ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), damaged));
        EXPECT_EQ(Run_Example(""), 2) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_NE(err.find(c.told), std::string::npos) << err;
        EXPECT_FALSE(List_Written());
    }
}

}  // namespace
