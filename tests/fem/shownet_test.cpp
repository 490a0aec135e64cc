// The view net's reader of result files: the FEM result file with twenty
// values per node and a node stress file with nine, hand-written; the
// mirrored placement, the warping division, the window and camera, and the
// records that break off.
#include "fem/showfem.h"
#include "fem/shownet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/kx_test_support.h"

namespace {

struct Node {
    int    number;
    double y, z;
};

// A node line: number, y, z and values v_k = 100·number + k.
std::string Node_Line(const Node& n, int values)
{
    std::string line = " " + std::to_string(n.number) + " " + std::to_string(n.y) + " " +
                       std::to_string(n.z) + " ";
    for (int k = 0; k < values; k++) line += " " + std::to_string(100 * n.number + k);
    return line + "\n";
}

std::string Res_File(const std::string& params, const std::vector<Node>& nodes, int values,
                     const std::string& elements)
{
    std::string text = params;
    text += "\nNODES " + std::to_string(nodes.size()) + "\n";
    for (const Node& n : nodes) text += Node_Line(n, values);
    return text + elements;
}

const std::vector<Node> TRIANGLE = {{1, 2, -1}, {2, 5, -1}, {3, 2, 3}};
const char* ONE_ELEMENT = "\nELEMENTS 1\n 1 2 3\n";

class ShowNetTest : public kxtest::TempDirTest {
protected:
    void TearDown() override
    {
        ShowFEM_Free_Net();
        ShowNet_Set_Values_Per_Node(SHOWNET_FEM_VALUES);
        TempDirTest::TearDown();
    }
    // Writes the text as <dir>/net.res and reads it with the count of values.
    int Read(const std::string& text, int values = SHOWNET_FEM_VALUES)
    {
        EXPECT_TRUE(kxtest::Write_File(Path("net.res"), text));
        EXPECT_EQ(ShowNet_Set_Res_File(dir.c_str(), "net"), 1);
        EXPECT_EQ(ShowNet_Set_Values_Per_Node(values), 1);
        return ShowNet_Read_Res();
    }
    const ShowNet_View_Net& Net() { return *ShowNet_Get_View_Net(); }
};

TEST_F(ShowNetTest, NetIsMirroredInYAndMovedIntoThePositiveQuadrant)
{
    ASSERT_EQ(Read(Res_File("PARAMS 0\n", TRIANGLE, 20, ONE_ELEMENT)), 1);
    ASSERT_EQ(Net().node_count, 3);
    ASSERT_EQ(Net().triangle_count, 1);
    // y_max = 5, z_min = -1: y <- 5 - y, z <- z + 1.
    const double expected[3][2] = {{3, 0}, {0, 0}, {3, 4}};
    for (int i = 0; i < 3; i++) {
        EXPECT_DOUBLE_EQ(Net().nodes[i].y, expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(Net().nodes[i].z, expected[i][1]) << i;
        EXPECT_EQ(Net().triangles[0].corners[i], &Net().nodes[i]) << i;
    }
    EXPECT_EQ(Net().triangles[0].number, 1);
    EXPECT_EQ(Net().shown_combination, -1);
    // The window frames the moved nodes (3 x 4) with a fifteenth of the
    // larger extent on every side; both copies alike.
    const double m = 4.0 / 15;
    for (const ShowNet_Window* w : {&Net().window, &Net().zoom_window}) {
        EXPECT_DOUBLE_EQ(w->y_min, -m);
        EXPECT_DOUBLE_EQ(w->y_max, 3 + m);
        EXPECT_DOUBLE_EQ(w->z_min, -m);
        EXPECT_DOUBLE_EQ(w->z_max, 4 + m);
    }
    // The relief camera: target over the window's centre, L its diagonal.
    const ShowFEM_Camera* c = ShowFEM_Get_Camera();
    const double L = hypot(3 + 2 * m, 4 + 2 * m);
    EXPECT_DOUBLE_EQ(c->L, L);
    EXPECT_DOUBLE_EQ(c->a_c, 2.0);
    EXPECT_DOUBLE_EQ(c->b_c, 1.5);
    EXPECT_DOUBLE_EQ(c->h_e, 2 * L);
    EXPECT_DOUBLE_EQ(c->a_e, 2.0 + 4 * L);
    EXPECT_DOUBLE_EQ(c->b_e, 1.5 + 2 * L);
}

TEST_F(ShowNetTest, FifthValueIsDividedByTheWarpingConstant)
{
    struct Case {
        const char* params;
        double      I_w;   // the divisor expected, 1 when none applies
    };
    const Case cases[] = {
        {"PARAMS 3\n#YM=     1.5\n#IT=     7\n#IW=     4\n", 4},
        {"PARAMS 2\n#YM=     1.5\n#IW=     -0.5\n", -0.5},
        {"PARAMS 1\n#IW=     0\n", 1},              // I_w = 0: as read
        {"", 1},                                    // no parameter block
        {"PARAMS 1\n#YM=     1.5\n#IW=     4\n", 1},  // #IW beyond the count
        {"PARAMS 2\n#YM=     x\n#IW=     4\n", 1},  // the pairs break off
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Read(Res_File(c.params, TRIANGLE, 20, ONE_ELEMENT)), 1) << c.params;
        for (int i = 0; i < 3; i++) {
            const double* v = Net().nodes[i].values;
            const int base = 100 * (i + 1);
            EXPECT_DOUBLE_EQ(v[4], (base + 4) / c.I_w) << c.params;
            EXPECT_DOUBLE_EQ(v[3], base + 3) << c.params;
            EXPECT_DOUBLE_EQ(v[5], base + 5) << c.params;
            EXPECT_DOUBLE_EQ(v[19], base + 19) << c.params;
        }
    }
}

// The shear centre of a FEM result file's net about its centroid, in the
// file's axes (before the mirroring): "#YM", "#ZM" of the parameter block
// less the centroid of the triangles. Net: the rectangle 2..6 x -1..1 (area
// 8, centre (4, 0); one of its triangles clockwise) and the triangle (6, -1),
// (8, -1), (6, 1) (area 2, centre (20/3, -1/3)): centroid y = (8·4 + 2·20/3)
// / 10 = 68/15, z = 2·(-1/3) / 10 = -1/15. Without both constants (missing,
// beyond the count, no finite number), without area, or in a node stress
// file (whose shear fields are the line model's) there is none.
TEST_F(ShowNetTest, ShearCentreIsTheSolversPoleLessTheNetsCentroid)
{
    const std::vector<Node> nodes = {{1, 2, -1}, {2, 6, -1}, {3, 6, 1}, {4, 2, 1}, {5, 8, -1}};
    const char* elements = "\nELEMENTS 3\n 1 2 3\n 1 4 3\n 2 5 3\n";
    const double y_c = 68.0 / 15, z_c = -1.0 / 15;
    struct Case {
        const char* params;
        int values;
        bool known;
        double y_M, z_M;
    };
    const Case cases[] = {
        {"PARAMS 4\n#YM=    7\n#ZM=    0.5\n#IT=    3\n#IW=    4\n", 20, true, 7 - y_c, 0.5 - z_c},
        {"PARAMS 3\n#IW=    4\n#ZM=    -2\n#YM=    1e-12\n", 20, true, 1e-12 - y_c, -2 - z_c},
        {"PARAMS 3\n#YM=    7\n#IT=    3\n#IW=    4\n", 20, false, 0, 0},    // no ZM
        {"PARAMS 1\n#YM=    7\n#ZM=    0.5\n", 20, false, 0, 0},             // ZM beyond the count
        {"PARAMS 2\n#YM=    nan\n#ZM=    0.5\n", 20, false, 0, 0},           // no finite number
        {"PARAMS 2\n#YM=    7\n#ZM=    0.5\n", 9, false, 0, 0},              // a node stress file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        ASSERT_EQ(Read(Res_File(c.params, nodes, c.values, elements), c.values), 1);
        const FEM_Net_Shear_Centre& m = Net().shear_centre;
        EXPECT_EQ(m.known, c.known ? 1 : 0);
        if (!c.known) continue;
        EXPECT_NEAR(m.y_M, c.y_M, 1e-12);
        EXPECT_NEAR(m.z_M, c.z_M, 1e-12);
    }
    // A net without area (its nodes on one line) gives none; a release
    // forgets it.
    const std::vector<Node> line = {{1, 0, 0}, {2, 1, 1}, {3, 2, 2}};
    ASSERT_EQ(Read(Res_File("PARAMS 2\n#YM=    7\n#ZM=    0.5\n", line, 20, ONE_ELEMENT)), 1);
    EXPECT_EQ(Net().shear_centre.known, 0);
    ASSERT_EQ(Read(Res_File("PARAMS 2\n#YM=    7\n#ZM=    0.5\n", nodes, 20, elements)), 1);
    EXPECT_EQ(Net().shear_centre.known, 1);
    ShowFEM_Free_Net();
    EXPECT_EQ(Net().shear_centre.known, 0);
}

TEST_F(ShowNetTest, NodeStressFileCarriesNineValues)
{
    // The form the verification writes: "PARAMS 0", blank lines between blocks.
    const std::string text = "PARAMS 0\n\nNODES 3\n" + Node_Line({1, 0, 0}, 9) +
                             Node_Line({2, 10, 0}, 9) + Node_Line({3, 0, 10}, 9) +
                             "\nELEMENTS 1\n 1 2 3\n\n";
    ASSERT_EQ(Read(text, SHOWNET_MESH_VALUES), 1);
    EXPECT_EQ(Net().values_per_node, 9);
    ASSERT_EQ(Net().node_count, 3);
    EXPECT_DOUBLE_EQ(Net().nodes[1].values[0], 200);
    EXPECT_DOUBLE_EQ(Net().nodes[1].values[8], 208);
    // Read as a FEM result file its nodes break off at once.
    EXPECT_EQ(Read(text, SHOWNET_FEM_VALUES), 0);
    EXPECT_EQ(Net().node_count, 0);
}

TEST_F(ShowNetTest, RecordsThatBreakOffEndTheirList)
{
    struct Case {
        const char* what;
        std::string text;
        int         nodes, triangles, result;
    };
    const std::string two = Node_Line({1, 0, 0}, 20) + Node_Line({2, 1, 0}, 20);
    const std::string short_node = " 3 0.0 1.0 " + std::string(" 1") + "\n";   // one value
    const Case cases[] = {
        {"a node with too few values ends the nodes: its values are never taken from the next line",
         "NODES 3\n" + two + short_node + Node_Line({4, 1, 1}, 20) + "ELEMENTS 1\n 1 2 3\n", 2, 1, 1},
        {"fewer node lines than counted", "NODES 5\n" + two + "\nELEMENTS 1\n 1 2 1\n", 2, 1, 1},
        {"a triangle of two numbers ends the triangles",
         "NODES 2\n" + two + "ELEMENTS 3\n 1 2 1\n 1 2\n 2 1 2\n", 2, 1, 1},
        {"no triangle block", "NODES 2\n" + two, 2, 0, 0},
        {"no node block", "ELEMENTS 1\n 1 2 3\n", 0, 1, 0},
        {"only the parameter block", "PARAMS 1\n#IW=     4\n", 0, 0, 0},
        {"a count the file cannot hold", "NODES 2000000000\n" + two + "ELEMENTS 1\n 1 2 1\n", 0, 1, 0},
        {"a negative count", "NODES -4\n" + two + "ELEMENTS -1\n 1 2 1\n", 0, 0, 0},
        {"a number beyond int", "NODES 2\n 99999999999 0 0" + std::string(60, ' ') + "\n", 0, 0, 0},
        {"a key longer than any buffer",
         "PARAMS 1\n#IW" + std::string(5000, 'x') + " 4\nNODES 2\n" + two + "ELEMENTS 1\n 1 2 1\n", 2,
         1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read(c.text), c.result) << c.what;
        EXPECT_EQ(Net().node_count, c.nodes) << c.what;
        EXPECT_EQ(Net().triangle_count, c.triangles) << c.what;
    }
}

TEST_F(ShowNetTest, CornersAreFoundByNodeNumber)
{
    // Node numbers need not be 1..n; a number borne twice is the first node's;
    // a number that no node bears leaves the corner empty.
    const std::vector<Node> nodes = {{7, 0, 0}, {30, 1, 0}, {7, 0, 1}};
    ASSERT_EQ(Read(Res_File("", nodes, 20, "ELEMENTS 2\n 7 30 99\n 30 7 7\n")), 1);
    const ShowNet_Triangle* t = Net().triangles;
    EXPECT_EQ(t[0].corners[0], &Net().nodes[0]);
    EXPECT_EQ(t[0].corners[1], &Net().nodes[1]);
    EXPECT_EQ(t[0].corners[2], nullptr);
    EXPECT_EQ(t[1].number, 2);
    EXPECT_EQ(t[1].corners[2], &Net().nodes[0]);
}

TEST_F(ShowNetTest, ReleaseGivesBackANetWithoutTriangles)
{
    // A file without its triangle block leaves nodes in the view net; the
    // release must give them back all the same.
    ASSERT_EQ(Read("NODES 2\n" + Node_Line({1, 0, 0}, 20) + Node_Line({2, 1, 0}, 20)), 0);
    ASSERT_EQ(Net().node_count, 2);
    ShowFEM_Free_Net();
    EXPECT_EQ(Net().node_count, 0);
    EXPECT_EQ(Net().nodes, nullptr);
    EXPECT_EQ(Net().shown_combination, -1);
}

TEST_F(ShowNetTest, NamesThatCannotBeStoredReadNothing)
{
    ASSERT_EQ(Read(Res_File("", TRIANGLE, 20, ONE_ELEMENT)), 1);
    const std::string long_name(5000, 'n');
    EXPECT_EQ(ShowNet_Set_Res_File(dir.c_str(), long_name.c_str()), 0);
    EXPECT_EQ(ShowNet_Read_Res(), 0);   // the earlier file is not read again
    EXPECT_EQ(Net().node_count, 0);
    EXPECT_EQ(ShowNet_Set_Res_File(nullptr, "net"), 0);
    EXPECT_EQ(ShowNet_Read_Res(), 0);
    EXPECT_EQ(ShowNet_Set_Res_File(dir.c_str(), "missing"), 1);
    EXPECT_EQ(ShowNet_Read_Res(), 0);
    EXPECT_EQ(ShowNet_Set_Values_Per_Node(3), 0);
}

}  // namespace
