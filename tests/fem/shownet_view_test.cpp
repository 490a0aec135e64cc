// The mesh view: the view net filled from a position's FEM net, the four
// transforms between the net's plane and the screen, the zoom ring, the zoom
// by rubber rectangle and the bare mesh on the headless screen, and the text
// copies of the net files handed to the text viewer.
#include "fem/showfem.h"
#include "fem/shownet.h"
#include "platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "support/kx_test_support.h"

namespace {

ShowNet_View_Net& Net()
{
    return *ShowNet_Get_View_Net();
}

// A position's FEM net in mm: a rectangle 300 x 150 of four nodes and two
// triangles; node k carries the values 10k + j.
struct Position_Net {
    std::vector<std::vector<double>> values;
    std::vector<FEM_Net_Node> nodes;
    std::vector<FEM_Net_Element> elements;
    Position_Net(int value_count = SHOWNET_FEM_VALUES)
    {
        const double yz[4][2] = {{0, 0}, {300, 0}, {300, 150}, {0, 150}};
        for (int k = 0; k < 4; k++) {
            values.emplace_back();
            for (int j = 0; j < value_count; j++) values.back().push_back(10 * (k + 1) + j);
        }
        for (int k = 0; k < 4; k++) nodes.push_back({k + 1, yz[k][0], yz[k][1], value_count, values[k].data()});
        elements.push_back({1, {1, 2, 3}});
        elements.push_back({2, {1, 3, 4}});
    }
    int Load(double scale)
    {
        return ShowNet_Load_Net(nodes.data(), (int)nodes.size(), elements.data(), (int)elements.size(), scale);
    }
};

class ShowNetView : public ::testing::Test {
protected:
    void TearDown() override
    {
        ShowFEM_Free_Net();
        ShowNet_Set_Values_Per_Node(SHOWNET_FEM_VALUES);
        ShowNet_Set_Orientation(0);
        ShowNet_Clear_Ring();
    }
};

// ---------------------------------------------------------------------------
// Loading from the position
// ---------------------------------------------------------------------------

// From the FEM result file the view takes cm (scale 0.1), from a node stress
// file mm (scale 1); the window is the box with a fifteenth of its larger
// extent on every side, in both copies; the camera looks at its centre.
TEST_F(ShowNetView, PositionNetIsScaledBackIntoTheUnitsOfItsSource)
{
    for (double scale : {0.1, 1.0}) {
        Position_Net p;
        ASSERT_EQ(p.Load(scale), 1);
        ASSERT_EQ(Net().node_count, 4);
        ASSERT_EQ(Net().triangle_count, 2);
        EXPECT_DOUBLE_EQ(Net().nodes[2].y, 300 * scale);
        EXPECT_DOUBLE_EQ(Net().nodes[2].z, 150 * scale);
        EXPECT_EQ(Net().nodes[2].number, 3);
        EXPECT_EQ(Net().nodes[2].values[0], 30);
        EXPECT_EQ(Net().nodes[2].values[19], 49);
        EXPECT_NE(Net().nodes[2].values, p.values[2].data());   // a copy
        EXPECT_EQ(Net().triangles[1].number, 2);
        EXPECT_EQ(Net().triangles[1].corners[2], &Net().nodes[3]);
        EXPECT_EQ(Net().shown_combination, -1);
        const double m = 300 * scale / 15;
        for (const ShowNet_Window* w : {&Net().window, &Net().zoom_window}) {
            EXPECT_DOUBLE_EQ(w->y_min, -m);
            EXPECT_DOUBLE_EQ(w->y_max, 300 * scale + m);
            EXPECT_DOUBLE_EQ(w->z_min, -m);
            EXPECT_DOUBLE_EQ(w->z_max, 150 * scale + m);
        }
        EXPECT_DOUBLE_EQ(ShowFEM_Get_Camera()->b_c, 150 * scale);
        EXPECT_DOUBLE_EQ(ShowFEM_Get_Camera()->a_c, 75 * scale);
    }
}

TEST_F(ShowNetView, PositionWithoutElementsLeavesTheViewNetEmpty)
{
    Position_Net p;
    ASSERT_EQ(p.Load(1.0), 1);
    EXPECT_EQ(ShowNet_Load_Net(p.nodes.data(), 4, p.elements.data(), 0, 1.0), 0);
    EXPECT_EQ(Net().node_count, 0);
    EXPECT_EQ(Net().triangle_count, 0);
    EXPECT_EQ(Net().nodes, nullptr);
    EXPECT_EQ(ShowNet_Load_Net(p.nodes.data(), 0, p.elements.data(), 2, 1.0), 0);
    EXPECT_EQ(ShowNet_Load_Net(nullptr, 4, nullptr, 2, 1.0), 0);
    EXPECT_EQ(Net().node_count, 0);
}

// Two elements naming the same node number share its view node; a number
// that no node bears leaves the corner empty; a node with fewer values than
// the view net carries gets zeros for the rest (the node stress file's nine
// values in a net of twenty).
TEST_F(ShowNetView, ElementsShareTheViewNodeOfTheirNumber)
{
    Position_Net p(SHOWNET_MESH_VALUES);
    p.elements.push_back({3, {3, 4, 99}});
    ASSERT_EQ(p.Load(1.0), 1);
    EXPECT_EQ(Net().triangles[0].corners[0], Net().triangles[1].corners[0]);
    EXPECT_EQ(Net().triangles[0].corners[2], Net().triangles[1].corners[1]);
    EXPECT_EQ(Net().triangles[2].corners[0], &Net().nodes[2]);
    EXPECT_EQ(Net().triangles[2].corners[2], nullptr);
    EXPECT_EQ(Net().nodes[0].values[8], 18);
    EXPECT_EQ(Net().nodes[0].values[9], 0);
}

// ---------------------------------------------------------------------------
// Transforms
// ---------------------------------------------------------------------------

// The window's centre lands on the rectangle's centre; the scale is the
// smaller of width over y range and height over z range.
TEST_F(ShowNetView, FitPutsTheWindowIntoTheRectangle)
{
    const ShowNet_Window w = {0, 20, 0, 10};
    ShowNet_Fit_Window(&w, 0, 0, 400, 100);
    const ShowNet_Transform* t = ShowNet_Get_Transform();
    EXPECT_DOUBLE_EQ(t->s, 10);   // min(400/20, 100/10)
    EXPECT_EQ(ShowNet_Screen_X(10, 5), 200);
    EXPECT_EQ(ShowNet_Screen_Y(10, 5), 50);
    EXPECT_EQ(ShowNet_Screen_X(0, 0), 100);
    EXPECT_EQ(ShowNet_Screen_Y(20, 10), 100);
    // A window without extent in z is taken as one unit high.
    const ShowNet_Window flat = {0, 20, 3, 3};
    ShowNet_Fit_Window(&flat, 0, 0, 400, 100);
    EXPECT_DOUBLE_EQ(ShowNet_Get_Transform()->s, 20);
}

// Orientation 0 keeps y to the right and z downwards, 1 mirrors y, 2 both, 3
// z. With s = 2 every offset of half a unit is a whole pixel, so world to
// screen and back is exact.
TEST_F(ShowNetView, WorldScreenWorldRoundTripsInAllFourOrientations)
{
    const ShowNet_Transform t = {2.0, 10.0, 5.0, 100.0, 80.0};
    ShowNet_Set_Transform(&t);
    struct Expected {
        int orientation;
        int X, Y;   // of the world point (13.5, 2.5): offsets +3.5, -2.5
    };
    const Expected cases[] = {{0, 107, 75}, {1, 93, 75}, {2, 93, 85}, {3, 107, 85}};
    for (const Expected& c : cases) {
        ASSERT_EQ(ShowNet_Set_Orientation(c.orientation), 1);
        EXPECT_EQ(ShowNet_Screen_X(13.5, 2.5), c.X) << c.orientation;
        EXPECT_EQ(ShowNet_Screen_Y(13.5, 2.5), c.Y) << c.orientation;
        EXPECT_DOUBLE_EQ(ShowNet_World_Y(c.X, c.Y), 13.5) << c.orientation;
        EXPECT_DOUBLE_EQ(ShowNet_World_Z(c.X, c.Y), 2.5) << c.orientation;
        // Screen to world to screen, every pixel of a row and a column.
        for (int X = 0; X < 200; X += 7)
            for (int Y = 0; Y < 160; Y += 9) {
                const double y = ShowNet_World_Y(X, Y), z = ShowNet_World_Z(X, Y);
                EXPECT_EQ(ShowNet_Screen_X(y, z), X) << c.orientation;
                EXPECT_EQ(ShowNet_Screen_Y(y, z), Y) << c.orientation;
            }
        // Any world point comes back within a pixel (the screen cuts toward 0).
        for (double y = 3.3; y < 17; y += 1.7)
            for (double z = -1.1; z < 12; z += 2.3) {
                const int X = ShowNet_Screen_X(y, z), Y = ShowNet_Screen_Y(y, z);
                EXPECT_NEAR(ShowNet_World_Y(X, Y), y, 1 / t.s) << c.orientation;
                EXPECT_NEAR(ShowNet_World_Z(X, Y), z, 1 / t.s) << c.orientation;
            }
    }
    EXPECT_EQ(ShowNet_Set_Orientation(4), 0);
    EXPECT_EQ(ShowNet_Set_Orientation(-1), 0);
    EXPECT_EQ(ShowNet_Get_Orientation(), 3);
}

// ---------------------------------------------------------------------------
// The zoom ring
// ---------------------------------------------------------------------------

TEST_F(ShowNetView, RingKeepsTenWindowsAndWrapsOnce)
{
    Position_Net p;
    ASSERT_EQ(p.Load(1.0), 1);
    const ShowNet_Window drawing = Net().window;
    EXPECT_EQ(ShowNet_Pop_Window(), 0);   // nothing stored yet
    for (int k = 0; k < 12; k++) {
        Net().zoom_window = {double(k), k + 1.0, 0, 1};
        ShowNet_Push_Window();
    }
    // The ring wrapped: entries 0 and 1 hold windows 10 and 11, the others 2..9.
    const int expected[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int k : expected) {
        ASSERT_EQ(ShowNet_Pop_Window(), 1) << k;
        EXPECT_EQ(Net().zoom_window.y_min, k);
    }
    // The ring keeps no mark of where it wrapped: stepping back goes on
    // round it to index 0, which ends it now that the wrap was taken back.
    for (int k : {11, 10}) {
        ASSERT_EQ(ShowNet_Pop_Window(), 1) << k;
        EXPECT_EQ(Net().zoom_window.y_min, k);
    }
    EXPECT_EQ(ShowNet_Pop_Window(), 0);
    EXPECT_EQ(Net().zoom_window.y_min, 10);
    ShowNet_Reset_Window();
    EXPECT_EQ(Net().zoom_window.y_min, drawing.y_min);
    EXPECT_EQ(Net().zoom_window.z_max, drawing.z_max);
}

// ---------------------------------------------------------------------------
// On the headless screen
// ---------------------------------------------------------------------------

class ShowNetScreen : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "400x300", 1);
    }
    void TearDown() override
    {
        ShowFEM_Free_Net();
        ShowNet_Clear_Ring();
        GfxTest::TearDown();
    }
    static uint32_t Rgb(int r, int g, int b) { return (uint32_t)r << 16 | g << 8 | b; }
};

// The bare mesh: pale green triangles with darker edges in a black frame on
// white, red marks at marked nodes.
TEST_F(ShowNetScreen, BareMeshIsFilledAndFramed)
{
    Start();
    Position_Net p;
    ASSERT_EQ(p.Load(1.0), 1);
    Net().nodes[2].marks[0] = 1;
    ShowNet_Draw_Net(0, 0, 399, 299);
    EXPECT_EQ(Pixel(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(2, 2), Rgb(255, 255, 255));
    const int X = ShowNet_Screen_X(200, 50), Y = ShowNet_Screen_Y(200, 50);
    EXPECT_EQ(Pixel(X, Y), Rgb(210, 250, 210));
    // The diagonal from node 1 to node 3 is an edge.
    EXPECT_EQ(Pixel(ShowNet_Screen_X(150, 75), ShowNet_Screen_Y(150, 75)), Rgb(110, 150, 110));
    EXPECT_EQ(Pixel(ShowNet_Screen_X(300, 150), ShowNet_Screen_Y(300, 150)), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(ShowNet_Screen_X(0, 150), ShowNet_Screen_Y(0, 150)), Rgb(110, 150, 110));
}

// The zoom: the cross-hair over the screen until the press, then the dragged
// rectangle's world extent (sorted) is the zoom window, and the old one is in
// the ring; the rubber band leaves no trace.
TEST_F(ShowNetScreen, ZoomRectangleTakesTheDraggedWorldExtent)
{
    Start("move 50 60\ndown 300 200\nmove 250 150\nmove 100 100\nup 100 100\n");
    Position_Net p;
    ASSERT_EQ(p.Load(1.0), 1);
    ShowNet_Draw_Net(0, 0, 399, 299);
    Png before;
    ASSERT_NE(QUBScreenshot((dir + "/before.png").c_str()), 0);
    ASSERT_TRUE(Read_Png(dir + "/before.png", before));
    const ShowNet_Window old = Net().zoom_window;
    ASSERT_EQ(ShowNet_Zoom_Rectangle(), 1);
    EXPECT_EQ(QUBMouse_Cross_Activity(), 0);
    const ShowNet_Window& w = Net().zoom_window;
    EXPECT_DOUBLE_EQ(w.y_min, ShowNet_World_Y(100, 100));
    EXPECT_DOUBLE_EQ(w.y_max, ShowNet_World_Y(300, 200));
    EXPECT_DOUBLE_EQ(w.z_min, ShowNet_World_Z(100, 100));
    EXPECT_DOUBLE_EQ(w.z_max, ShowNet_World_Z(300, 200));
    Png after;
    ASSERT_NE(QUBScreenshot((dir + "/after.png").c_str()), 0);
    ASSERT_TRUE(Read_Png(dir + "/after.png", after));
    EXPECT_TRUE(after.pixels == before.pixels);
    ASSERT_EQ(ShowNet_Pop_Window(), 1);
    EXPECT_EQ(Net().zoom_window.y_min, old.y_min);
    EXPECT_EQ(Net().zoom_window.z_max, old.z_max);
}

// A click without a drag has no extent: the zoom window stays.
TEST_F(ShowNetScreen, ZoomWithoutExtentKeepsTheWindow)
{
    Start("click 120 80\n");
    Position_Net p;
    ASSERT_EQ(p.Load(1.0), 1);
    ShowNet_Draw_Net(0, 0, 399, 299);
    const ShowNet_Window old = Net().zoom_window;
    EXPECT_EQ(ShowNet_Zoom_Rectangle(), 0);
    EXPECT_EQ(Net().zoom_window.y_min, old.y_min);
    EXPECT_EQ(Net().zoom_window.y_max, old.y_max);
}

// ---------------------------------------------------------------------------
// Text copies of the net files
// ---------------------------------------------------------------------------

class ShowNetText : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        unsetenv("KX_TEXT_VIEWER");
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.net"), "NODES 0\n"));
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.fem"), "ELEMENTS 0\n"));
        ASSERT_EQ(ShowNet_Set_Res_File(dir.c_str(), "Profil"), 1);
        // A viewer that records the argument it was given. It runs beside the
        // test: the record appears whole (written aside, then renamed), never
        // as the empty file a redirect opens before it writes.
        ASSERT_TRUE(kxtest::Write_File(Path("viewer.sh"),
                                       "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.seen\"\n"));
        ASSERT_EQ(chmod(Path("viewer.sh").c_str(), 0700), 0);
    }
    void TearDown() override
    {
        unsetenv("KX_TEXT_VIEWER");
        unsetenv("QUB_SETTINGS");
        ShowNet_Set_Res_File(nullptr, nullptr);
        TempDirTest::TearDown();
    }
    // What the viewer was given; waits for it up to five seconds.
    std::string Seen()
    {
        for (int i = 0; i < 500; i++) {
            const std::string seen = kxtest::Read_All(Path("viewer.sh.seen"), "<none>");
            if (seen != "<none>") return seen;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "<none>";
    }
};

// Without a viewer the copy is made and a line says that none is set.
TEST_F(ShowNetText, WithoutAViewerAMessageSaysSo)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowNet_Show_Net_Text(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("KX_TEXT_VIEWER"), std::string::npos) << err;
    EXPECT_NE(err.find("TextViewer"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(Path("Profil (NET).txt")), "NODES 0\n");
}

// The viewer of the environment variable, else of the user setting, gets the
// copy's path as its one argument, blanks and parentheses and all (no shell).
TEST_F(ShowNetText, ViewerGetsTheCopyAsItsArgument)
{
    setenv("KX_TEXT_VIEWER", Path("viewer.sh").c_str(), 1);
    ASSERT_EQ(ShowNet_Show_FEM_Text(), 1);
    EXPECT_EQ(Seen(), Path("Profil (FEM).txt"));
    EXPECT_EQ(kxtest::Read_All(Path("Profil (FEM).txt")), "ELEMENTS 0\n");
    ASSERT_EQ(remove(Path("viewer.sh.seen").c_str()), 0);
    unsetenv("KX_TEXT_VIEWER");
    ASSERT_TRUE(kxtest::Write_File(Path("settings.txt"), "TextViewer = " + Path("viewer.sh") + "\n"));
    ASSERT_EQ(ShowNet_Show_Net_Text(), 1);
    EXPECT_EQ(Seen(), Path("Profil (NET).txt"));
}

TEST_F(ShowNetText, MissingNetFileOrViewerIsReported)
{
    setenv("KX_TEXT_VIEWER", Path("viewer.sh").c_str(), 1);
    ASSERT_EQ(remove(Path("Profil.net").c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowNet_Show_Net_Text(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Profil.net"), std::string::npos);
    setenv("KX_TEXT_VIEWER", Path("no-viewer").c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ShowNet_Show_FEM_Text(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no-viewer"), std::string::npos);
}

}  // namespace
