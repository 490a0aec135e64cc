// Whole runs of the mesh generator on the section fixtures: the written net
// must be a sound triangulation of exactly the input region.
#include "fem/meshgen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fem/net_check.h"

#include "support/kx_test_support.h"

namespace {

// The order of the fields matters: Expect_Sound_Net points at x1 or x2 and takes the double after
// it as the matching y.
struct Segment {
    double x1, y1, x2, y2;
};
struct Circle {
    double xc, yc, r;
};

struct Fixture {
    const char*          file;
    double               exact_area;   // of the true region, arcs as arcs
    std::vector<Segment> boundary;     // straight boundary lines
    std::vector<Circle>  circles;      // circles of the boundary arcs
    std::vector<Segment> slits;        // inner lines
    std::vector<int>     parts;        // area ids, in file order
};

// Without KX_TEST_DATA the path is relative, so the tests then find their data only from a
// suitable working directory.
std::string Data_Path(const char* file)
{
    const char* dir = getenv("KX_TEST_DATA");
    return std::string(dir ? dir : "tests/fem/data") + "/" + file;
}

using kxtest::Read_All;

// Generate_Net takes its input from a path and the tests read the net back from that same path, so
// each run works on a copy in the test's temporary directory and not on the fixture.
class MeshRun : public kxtest::TempDirTest {
protected:
    std::string Copy_Fixture(const char* file)
    {
        std::string path = Path(file);
        EXPECT_TRUE(kxtest::Write_File(path, Read_All(Data_Path(file)))) << path;
        return path;
    }
};

// Projects the point on the segment's line and clamps the parameter u to 0..1, so that beyond an
// end the distance is to that end. For (5,0)-(5,6) and the point (5,8), u = 48/36 is cut to 1 and
// the distance is 2. The segment must have a length, as u is divided by its square.
double Distance_To_Segment(const Segment& s, double x, double y)
{
    double ex = s.x2 - s.x1, ey = s.y2 - s.y1;
    double u = ((x - s.x1) * ex + (y - s.y1) * ey) / (ex * ex + ey * ey);
    u = std::fmax(0.0, std::fmin(1.0, u));
    return std::hypot(s.x1 + u * ex - x, s.y1 + u * ey - y);
}

// Tests the whole circle, not just the arc that the section uses.
bool On_Circle(const Circle& c, double x, double y)
{
    return std::fabs(std::hypot(x - c.xc, y - c.yc) - c.r) < 1e-5;
}

bool On_Boundary(const Fixture& f, double x, double y)
{
    for (const Segment& s : f.boundary)
        if (Distance_To_Segment(s, x, y) < 1e-5) return true;
    for (const Circle& c : f.circles)
        if (On_Circle(c, x, y)) return true;
    return false;
}

// The area the net must have: the exact area plus the circular segments
// between the chords of boundary nodes on an arc and the arc (chords of a
// fillet or a hole cut the void side of the circle).
double Expected_Net_Area(const Fixture& f, const NetFile& net)
{
    double area = f.exact_area;
    // Keyed by directed edge: two neighbours of equal orientation run through their common edge in
    // opposite directions, so an edge without its reverse lies on the border of the net.
    std::map<std::pair<int, int>, int> edges;
    for (const NetFile::Tri& t : net.tri) {
        int v[3] = {t.a, t.b, t.c};
        for (int i = 0; i < 3; i++) edges[{v[i], v[(i + 1) % 3]}]++;
    }
    for (const auto& e : edges) {
        if (edges.count({e.first.second, e.first.first})) continue;
        // Node numbers count from 1, the coordinate vectors from 0.
        int a = e.first.first - 1, b = e.first.second - 1;
        for (const Circle& c : f.circles)
            if (On_Circle(c, net.x[a], net.y[a]) && On_Circle(c, net.x[b], net.y[b])) {
                // Angle of the chord at the centre, from its length; asin limits it to half a
                // circle. Eight equal chords on the hole of radius 2 have phi = 45 degrees and add
                // 0.157 each, so the net area to expect is 187.434 + 1.253 = 188.686.
                double phi = 2.0 * std::asin(std::hypot(net.x[b] - net.x[a], net.y[b] - net.y[a]) / (2.0 * c.r));
                area += 0.5 * c.r * c.r * (phi - std::sin(phi));
                break;
            }
    }
    return area;
}

// The nodes on a slit, in order along it, must be joined by element edges on
// both sides, and no element may reach across the slit.
void Expect_Slit_Kept(const Segment& s, const NetFile& net)
{
    // Distance from the slit's first point, then node number; the pair sorts by distance, since
    // node numbers need not follow the slit.
    std::vector<std::pair<double, int>> on;
    double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    for (size_t i = 0; i < net.x.size(); i++)
        if (Distance_To_Segment(s, net.x[i], net.y[i]) < 1e-5)
            on.push_back({std::hypot(net.x[i] - s.x1, net.y[i] - s.y1), (int)i + 1});
    std::sort(on.begin(), on.end());
    // Keeps front() and back() below from being called on an empty vector.
    ASSERT_GE(on.size(), 2u);
    EXPECT_NEAR(on.front().first, 0.0, 1e-6);
    EXPECT_NEAR(on.back().first, len, 1e-6);
    std::map<std::pair<int, int>, int> edges;
    for (const NetFile::Tri& t : net.tri) {
        int v[3] = {t.a, t.b, t.c};
        for (int i = 0; i < 3; i++) edges[{v[i], v[(i + 1) % 3]}]++;
    }
    // Edges of a sound triangulation do not cross, so once all neighbours on the slit are joined
    // directly, no element can span it.
    for (size_t k = 0; k + 1 < on.size(); k++) {
        int a = on[k].second, b = on[k + 1].second;
        EXPECT_TRUE(edges.count({a, b}) || edges.count({b, a})) << "slit segment " << a << "-" << b;
    }
}

const std::vector<Fixture>& Fixtures()
{
    // The areas are worked out by hand from the outlines. For isection.net: two flanges 20 x 1.5
    // give 60, the web 0.9 x 17 gives 15.3, and four fillets of radius 1.8 give 2.78, each a
    // square less its quarter circle. For touching_hole.net: 100 less a triangle of base 2 and
    // height 3.
    static const std::vector<Fixture> fixtures = {
        {"square.net", 100.0, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}, {}, {}, {1}},
        {"hole.net", 200.0 - M_PI * 4.0, {{0, 0, 20, 0}, {20, 0, 20, 10}, {20, 10, 0, 10}, {0, 10, 0, 0}},
         {{10, 5, 2}}, {}, {1}},
        {"lshape.net", 64.0,
         {{0, 0, 10, 0}, {10, 0, 10, 4}, {10, 4, 4, 4}, {4, 4, 4, 10}, {4, 10, 0, 10}, {0, 10, 0, 0}},
         {}, {}, {1}},
        {"strip.net", 25.0, {{0, 0, 50, 0}, {50, 0, 50, 0.5}, {50, 0.5, 0, 0.5}, {0, 0.5, 0, 0}}, {}, {}, {1}},
        {"slit.net", 100.0, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}, {},
         {{5, 0, 5, 6}}, {1}},
        {"twoareas.net", 32.0,
         {{0, 0, 4, 0}, {4, 0, 4, 4}, {4, 4, 0, 4}, {0, 4, 0, 0}, {6, 0, 10, 0}, {10, 0, 10, 4},
          {10, 4, 6, 4}, {6, 4, 6, 0}},
         {}, {}, {1, 2}},
        {"touching_hole.net", 97.0,
         {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}, {5, 0, 4, 3}, {4, 3, 6, 3}, {6, 3, 5, 0}},
         {}, {}, {1}},
        {"slit_across.net", 100.0, {{0, 0, 10, 0}, {10, 0, 10, 10}, {10, 10, 0, 10}, {0, 10, 0, 0}}, {},
         {{5, 0, 5, 10}}, {1}},
        {"isection.net", 60.0 + 0.9 * 17.0 + 4.0 * (1.0 - M_PI / 4.0) * 1.8 * 1.8,
         {{-10, -10, 10, -10}, {10, -10, 10, -8.5}, {10, -8.5, 2.25, -8.5}, {0.45, -6.7, 0.45, 6.7},
          {2.25, 8.5, 10, 8.5}, {10, 8.5, 10, 10}, {10, 10, -10, 10}, {-10, 10, -10, 8.5},
          {-10, 8.5, -2.25, 8.5}, {-0.45, 6.7, -0.45, -6.7}, {-2.25, -8.5, -10, -8.5},
          {-10, -8.5, -10, -10}},
         {{2.25, -6.7, 1.8}, {2.25, 6.7, 1.8}, {-2.25, 6.7, 1.8}, {-2.25, -6.7, 1.8}}, {}, {1}},
    };
    return fixtures;
}

void Expect_Sound_Net(const Fixture& f, const NetFile& net)
{
    ASSERT_GT(net.tri.size(), 0u);
    EXPECT_EQ(Net_Topology_Fault(net), "");
    double sum = 0.0;
    std::vector<int> seen_parts;
    for (const NetFile::Tri& t : net.tri) {
        sum += Tri_Area(net, t);
        // Notes an id only when it changes, so the elements of an area must stand together in the
        // file: 1 1 2 2 gives {1, 2}, but 1 2 1 gives {1, 2, 1} and fails.
        if (seen_parts.empty() || seen_parts.back() != t.part) seen_parts.push_back(t.part);
    }
    EXPECT_NEAR(sum, Expected_Net_Area(f, net), 2e-5 * f.exact_area);
    EXPECT_EQ(seen_parts, f.parts);
    // Slits are not part of the boundary list, so a node reported inside the area on a slit fails
    // here too.
    for (int node : Net_Open_Fan_Nodes(net))
        EXPECT_TRUE(On_Boundary(f, net.x[node - 1], net.y[node - 1]))
            << "open fan at inner node " << node << " (" << net.x[node - 1] << ", " << net.y[node - 1] << ")";
    for (const Segment& s : f.boundary)
        for (const double* p : {&s.x1, &s.x2}) {
            bool found = false;
            for (size_t i = 0; i < net.x.size(); i++)
                if (std::fabs(net.x[i] - p[0]) < 1e-6 && std::fabs(net.y[i] - p[1]) < 1e-6) found = true;
            EXPECT_TRUE(found) << "boundary point (" << p[0] << ", " << p[1] << ") not a node";
        }
    for (const Segment& s : f.slits) Expect_Slit_Kept(s, net);
}

TEST_F(MeshRun, EveryFixtureGivesASoundNetAtSeveralDensities)
{
    for (const Fixture& f : Fixtures())
        for (double factor : {1.0, 2.0, 4.0}) {
            SCOPED_TRACE(std::string(f.file) + " factor " + std::to_string(factor));
            // Copied anew for each factor, because the previous pass left its net at this path.
            std::string path = Copy_Fixture(f.file);
            ASSERT_EQ(Generate_Net(path.c_str(), factor, 0), 1);
            NetFile net;
            ASSERT_TRUE(Read_Net_File(path, &net));
            Expect_Sound_Net(f, net);
        }
}

TEST_F(MeshRun, FinerFactorGivesMoreElements)
{
    std::vector<size_t> counts;
    for (double factor : {1.0, 2.0, 4.0}) {
        std::string path = Copy_Fixture("square.net");
        ASSERT_EQ(Generate_Net(path.c_str(), factor, 0), 1);
        NetFile net;
        ASSERT_TRUE(Read_Net_File(path, &net));
        counts.push_back(net.tri.size());
    }
    EXPECT_LT(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[2]);
}

}  // namespace
