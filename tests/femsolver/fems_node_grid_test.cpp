// The node grid of the reference mapping: it must answer exactly what a scan
// of the node list answers (the first node in list order at the smallest
// distance), for ties, duplicates, flat and sparse nets, far offsets and
// points far outside, and the mapping through it must give the results of
// the scan bit for bit.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_reference.h"
#include "femsolver/fems_run.h"
#include "lib/ctools_geo.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// A fixed linear congruential sequence in [0, 1).
struct Sequence {
    unsigned long long state = 12345;
    double Next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (double)(state >> 11) / 9007199254740992.0;
    }
};

FEMS_Node* Scan(double y, double z)
{
    FEMS_Node* best = nullptr;
    double best_distance = 0;
    for (FEMS_Node* node = FEMS_Nodes; node; node = node->next) {
        double distance = Point_Distance(y, z, node->y, node->z);
        if (!best || distance < best_distance) {
            best = node;
            best_distance = distance;
        }
    }
    return best;
}

Points Lattice(int ny, int nz, double y0, double z0, double step)
{
    Points points;
    for (int j = 0; j < nz; j++)
        for (int i = 0; i < ny; i++) points.push_back({ y0 + i * step, z0 + j * step });
    return points;
}

Points Shuffled(Points points)
{
    Sequence s;
    for (size_t i = points.size(); i > 1; i--) std::swap(points[i - 1], points[(size_t)(s.Next() * i)]);
    return points;
}

// Flanges and web of an I outline: a sparse bounding box.
Points I_Shape()
{
    Points points;
    for (int i = 0; i <= 60; i++)
        for (int k = 0; k < 3; k++) {
            points.push_back({ i * 0.5, k * 0.5 });
            points.push_back({ i * 0.5, 40 - k * 0.5 });
        }
    for (int j = 3; j < 78; j++) points.push_back({ 15, j * 0.5 });
    return points;
}

class NodeGridTest : public ::testing::Test {
protected:
    std::vector<FEMS_Node> nodes;

    void TearDown() override
    {
        FEMS_Release_Node_Grid();
        FEMS_Nodes = nullptr;
        FEMS_Node_Count = 0;
    }

    void Use(const Points& points)
    {
        nodes.assign(points.size(), FEMS_Node());
        for (size_t i = 0; i < points.size(); i++) {
            nodes[i].id = (int)i + 1;
            nodes[i].y = points[i].first;
            nodes[i].z = points[i].second;
            nodes[i].next = i + 1 < points.size() ? &nodes[i + 1] : nullptr;
        }
        FEMS_Nodes = nodes.data();
        FEMS_Node_Count = (int)nodes.size();
    }
};

TEST_F(NodeGridTest, AnswersAsTheScanDoes)
{
    Points lattice = Lattice(20, 20, 0, 0, 1);
    Points doubled;
    for (auto p : lattice) {
        doubled.push_back(p);
        doubled.push_back(p);
    }
    Points random;
    Sequence s;
    for (int i = 0; i < 1000; i++) random.push_back({ s.Next() * 7 - 3, s.Next() * 2 + 5 });
    struct Case { const char* name; Points points; };
    const Case cases[] = {
        { "shuffled lattice", Shuffled(lattice) },
        { "every point twice", Shuffled(doubled) },
        { "I outline", Shuffled(I_Shape()) },
        { "on a line", Shuffled(Lattice(200, 1, -5, 2, 0.25)) },
        { "one spot", Points(5, { 1.5, -2.5 }) },
        { "far from the origin", Shuffled(Lattice(30, 30, 1e7, -1e7, 1e-3)) },
        { "random", random },
    };
    for (const Case& c : cases) {
        Use(c.points);
        long before = FEMS_Memory_Total();
        ASSERT_EQ(1, FEMS_Build_Node_Grid()) << c.name;
        double y0 = c.points[0].first, y1 = y0, z0 = c.points[0].second, z1 = z0;
        for (auto p : c.points) {
            y0 = std::min(y0, p.first);
            y1 = std::max(y1, p.first);
            z0 = std::min(z0, p.second);
            z1 = std::max(z1, p.second);
        }
        double w = std::max(y1 - y0, 1e-3), h = std::max(z1 - z0, 1e-3);
        Points queries = c.points;   // every node itself
        for (size_t i = 0; i + 1 < c.points.size(); i += 7)   // midpoints: ties of two nodes
            queries.push_back({ 0.5 * (c.points[i].first + c.points[i + 1].first),
                                0.5 * (c.points[i].second + c.points[i + 1].second) });
        Sequence q;
        for (int i = 0; i < 400; i++)   // the box and its surroundings
            queries.push_back({ y0 - w + 3 * w * q.Next(), z0 - h + 3 * h * q.Next() });
        for (double f : { -1e6, 1e6 }) {   // far away on every side
            queries.push_back({ y0 + f, z0 });
            queries.push_back({ y0, z0 + f });
            queries.push_back({ y1 + f, z1 + f });
        }
        queries.push_back({ y0, z0 });
        queries.push_back({ y1, z1 });
        for (auto p : queries)
            ASSERT_EQ(Scan(p.first, p.second), FEMS_Nearest_Node(p.first, p.second))
                << c.name << " at " << p.first << ", " << p.second;
        FEMS_Release_Node_Grid();
        EXPECT_EQ(before, FEMS_Memory_Total()) << c.name;
    }
}

// The mapping onto the reference net, now through the grid, gives the
// results that the scan gives, bit for bit, inside, on edges and outside.
class MappingTest : public kxtest::TempDirTest {
protected:
    void TearDown() override
    {
        FEMS_Release_Run();
        kxtest::TempDirTest::TearDown();
    }
};

TEST_F(MappingTest, ReferenceResultsEqualThoseOfTheScan)
{
    Test_Net net, ref;
    Test_Add_Circle(net, 0, 0, 5, 12, 1);
    Test_Add_Rectangle(ref, -6, -3, 12, 6, 24, 12, 1);   // corners outside the circle
    std::string path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(ref)));
    ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
    for (int i = 0; i < FEMS_Node_Count; i++)
        for (int r = 0; r < FEMS_RESULT_COUNT; r++)
            FEMS_Nodes[i].results[r] = sin(FEMS_Nodes[i].y * (r + 1)) + FEMS_Nodes[i].z * FEMS_Nodes[i].z;
    ASSERT_EQ(1, FEMS_Read_Reference_Net(path.c_str()));
    std::vector<double> scanned;
    for (int i = 0; i < FEMS_Ref_Node_Count; i++) {
        double out[FEMS_RESULT_COUNT];
        FEMS_Interpolate_Point(FEMS_Ref_Nodes[i].y, FEMS_Ref_Nodes[i].z, out);
        scanned.insert(scanned.end(), out, out + FEMS_RESULT_COUNT);
    }
    long before = FEMS_Memory_Total();
    FEMS_Interpolate_to_Reference_Net();
    EXPECT_EQ(before, FEMS_Memory_Total());   // the grid is given back
    for (int i = 0; i < FEMS_Ref_Node_Count; i++)
        ASSERT_EQ(0, memcmp(&scanned[(size_t)i * FEMS_RESULT_COUNT], FEMS_Ref_Nodes[i].results,
                            sizeof(double) * FEMS_RESULT_COUNT))
            << "reference node " << FEMS_Ref_Nodes[i].id;
}

}
