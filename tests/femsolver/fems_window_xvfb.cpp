// Tiverk in its SDL window (run under a virtual X server of scripts/xvfb-test.sh): on a
// net of about 5,000 nodes the node dots ask for tens of thousands of
// flushes, but the window shows at most about 60 frames a second, so the
// solver does not wait for the screen.
#include "femsolver/fems_run.h"
#include "platform/qeltwin.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

class WindowXvfb : public kxtest::TempDirTest {};

TEST_F(WindowXvfb, PresentsAreBoundedByTheFrameRateNotByTheDrawing)
{
    const char* backend = getenv("QUB_BACKEND");
    if (!getenv("DISPLAY") || !backend || std::string(backend) != "sdl")
        GTEST_SKIP() << "needs DISPLAY and QUB_BACKEND=sdl (ctest runs it on scripts/xvfb-test.sh)";
    setenv("EXEC", dir.c_str(), 1);
    setenv("DATA", dir.c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    Test_Net net, ref;
    Test_Add_Rectangle(net, 0, 0, 20, 20, 70, 70, 1);   // 71 x 71 = 5,041 nodes
    Test_Add_Rectangle(ref, 0, 0, 20, 20, 35, 35, 1);
    std::string net_path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(ref)));

    long frames = QUBFramesPresented(), flushes = QUBFlushesRequested();
    auto start = std::chrono::steady_clock::now();
    char program[] = "tiverk";
    char* argv[] = { program, &net_path[0], nullptr };
    EXPECT_EQ(1, FEMS_Main(2, argv));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames = QUBFramesPresented() - frames;
    flushes = QUBFlushesRequested() - flushes;
    EXPECT_NE(std::string::npos, kxtest::Read_All(Path("Profil.ref")).find("RESULTS 16"));

    // Every node is drawn again at its numbering, at the allocation,
    // elimination and substitution of both passes: well over 5 flushes a node.
    EXPECT_GT(flushes, 5 * 5041);
    EXPECT_GE(frames, 1) << "the window showed the net";
    EXPECT_LE(frames, 3 + (long)(60 * seconds)) << flushes << " flushes in " << seconds << " s";
    RecordProperty("frames", (int)frames);
    RecordProperty("flushes", (int)flushes);
    RecordProperty("milliseconds", (int)(1000 * seconds));
}

}
