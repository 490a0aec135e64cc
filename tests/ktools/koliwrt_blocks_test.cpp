// The writer's table of streams with an open paragraph block: an output that
// is committed or abandoned gives its entry back, so a run that writes print
// list after print list never finds the table full; a table full of streams
// that are really open refuses the next one with a line on standard error.
#include "ktools/koliwrt.h"
#include "lib/outfile.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class OpenBlocks : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        Para_Reset();
    }
};

// Twenty print lists, each closed with its block open (committed or
// abandoned without Para_EndText): before, the ninth found the table of 8
// full and got nothing written.
TEST_F(OpenBlocks, ClosedOutputsGiveTheirEntryBack)
{
    for (int round = 0; round < 20; round++) {
        const std::string path = Path("LIST" + std::to_string(round) + ".VAV");
        FILE* out = Output_File_Open(path.c_str(), "Druckliste");
        ASSERT_NE(out, nullptr) << round;
        EXPECT_EQ(Para_Printf(out, "Zeile %d\n", round), 0) << round;
        if (round % 4 == 3) {
            Output_File_Abandon(out);
            continue;
        }
        ASSERT_EQ(Output_File_Commit(out), 0) << round;
        const std::string written = kxtest::Read_All(path);
        EXPECT_NE(written.find("#SHOWPARA"), std::string::npos) << round << ": " << written;
        EXPECT_NE(written.find(" Zeile " + std::to_string(round) + "\n"), std::string::npos) << round;
    }
}

// Eight streams that stay open fill the table: the ninth is refused loudly,
// and gets its block once one of the eight has ended its text.
TEST_F(OpenBlocks, FullTableIsSaidOnStandardError)
{
    std::vector<FILE*> open;
    for (int i = 0; i < 8; i++) {
        open.push_back(tmpfile());
        ASSERT_NE(open.back(), nullptr);
        EXPECT_EQ(Para_Printf(open.back(), "Text %d\n", i), 0) << i;
    }
    FILE* ninth = tmpfile();
    ASSERT_NE(ninth, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Para_Printf(ninth, "Text 9\n"), -1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kxtest::Lines(said).size(), 1u) << said;
    EXPECT_NE(said.find("mehr als 8 Ausgaben mit offenem Absatz"), std::string::npos) << said;
    EXPECT_EQ(Para_EndText(open[0]), 0);
    EXPECT_EQ(Para_Printf(ninth, "Text 9\n"), 0);
    EXPECT_EQ(Para_EndText(ninth), 0);
    fclose(ninth);
    for (size_t i = 1; i < open.size(); i++) Para_EndText(open[i]);
    for (FILE* f : open) fclose(f);
}

}  // namespace
