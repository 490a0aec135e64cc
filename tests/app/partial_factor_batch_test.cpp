// The batch run of the shipped example 05 (IPE 300, elastic, U = 1.20 with
// the German annex) with partial factors of a resistance that no Eurocode part
// and no national annex uses: below 1.0 in the position file, or a damaged
// value in the annex file in force. Each run ends with exit code 2, one line
// on standard error naming the file, the line, the field and the token, and
// no print list; 0.001 for gamma_M0 once made the position read 1 % and
// "Nachweis erbracht".
#include "app_fixture.h"

#include <gtest/gtest.h>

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

}  // namespace
