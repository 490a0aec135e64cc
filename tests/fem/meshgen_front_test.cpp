// The rings of the advancing front as built from the loops, and the closing of
// small rings by the front.
#include "fem/mesh_advance.h"
#include "fem/mesh_driver.h"
#include "fem/mesh_front.h"
#include "fem/mesh_input.h"
#include "fem/mesh_internal.h"
#include "fem/mesh_size.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Data_Path(const char* file)
{
    const char* dir = getenv("KX_TEST_DATA");
    return std::string(dir ? dir : "tests/fem/data") + "/" + file;
}

struct Ring {
    std::vector<int> numbers;   // node numbers in ply_next order
    int              vertices;  // front nodes that start a loop line
    double           area;      // signed, positive counter-clockwise
};

// Reads a net input file and prepares its first area up to the front the way
// a run does, with every line at its initial sizes (half its length, so three
// fixnodes a line).
class Front : public ::testing::Test {
protected:
    AREA* area = nullptr;

    void SetUp() override { Free_Net(); }
    void TearDown() override { Free_Net(); }

    void Prepare(const char* file)
    {
        FILE* f = fopen(Data_Path(file).c_str(), "r");
        ASSERT_NE(f, nullptr);
        int ok = Read_Net_Points(f) && Read_Net_Lines(f) && Read_Net_Areas(f);
        fclose(f);
        ASSERT_TRUE(ok);
        Mesh.size_factor = 1.0;
        Mesh.next_node_number = 1;
        area = &Mesh.area[0];
        Build_Edge_Polygon(area, area->outer);
        for (int h = 0; h < area->hole_count; h++) Build_Edge_Polygon(area, &area->hole[h]);
        New_Size_Grid(area);
        Count_Area_Uses(area);
        for (int i = 0; i < Mesh.line_count; i++) New_Line_Size_Vector(&Mesh.line[i]);
        for (int i = 0; i < Mesh.point_count; i++) {
            POINT* p = &Mesh.point[i];
            if (p->use_count <= 0) continue;
            p->node_number = Mesh.next_node_number++;
            p->node = New_Node();
            p->node->number = p->node_number;
            p->node->x = p->x, p->node->y = p->y;
            p->node->point = p;
        }
        for (int i = 0; i < Mesh.line_count; i++)
            if (Mesh.line[i].use_count > 0) {
                ASSERT_TRUE(Place_Line_Fixnodes(&Mesh.line[i]));
            }
        Mesh.current_area = area;
        Build_Front_Grid();
    }

    static std::vector<Ring> Rings()
    {
        std::vector<Ring> rings;
        std::set<const PLYNOD*> seen;
        for (const PLYNOD* p = Front_Head(); p; p = p->next) {
            if (!p->ply_next || seen.count(p)) continue;
            Ring r{{}, 0, 0.0};
            const PLYNOD* q = p;
            do {
                seen.insert(q);
                r.numbers.push_back(q->number);
                if (q->point) r.vertices++;
                r.area += 0.5 * (q->x * q->ply_next->y - q->ply_next->x * q->y);
                EXPECT_EQ(q->ply_next->ply_prev, q);
                q = q->ply_next;
            } while (q != p && r.numbers.size() < 10000);
            rings.push_back(r);
        }
        return rings;
    }
};

TEST_F(Front, SquareGivesOneCounterClockwiseRingOfEight)
{
    Prepare("square.net");
    ASSERT_TRUE(Build_Area_Front(area));
    std::vector<Ring> rings = Rings();
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].numbers.size(), 8u);
    EXPECT_EQ(rings[0].vertices, 4);
    EXPECT_NEAR(rings[0].area, 100.0, 1e-9);
}

// A slit from the boundary stays in the boundary ring (out along one side, back
// along the other); a slit across splits the area; a hole that shares a corner
// with the outer loop becomes part of the outer ring.
TEST_F(Front, RingsAreJoinedAndSplitWhereLoopsMeet)
{
    struct {
        const char*         file;
        std::vector<double> areas;
        size_t              nodes;   // front nodes of all rings
    } cases[] = {
        {"slit.net", {100.0}, 10 + 4},
        {"slit_across.net", {50.0, 50.0}, 12 + 4},
        {"touching_hole.net", {97.0}, 10 + 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Prepare(c.file);
        ASSERT_TRUE(Build_Area_Front(area));
        std::vector<Ring> rings = Rings();
        ASSERT_EQ(rings.size(), c.areas.size());
        size_t nodes = 0;
        for (size_t k = 0; k < rings.size(); k++) {
            EXPECT_NEAR(rings[k].area, c.areas[k], 1e-9);
            nodes += rings[k].numbers.size();
        }
        EXPECT_EQ(nodes, c.nodes);
        Free_Net();
    }
}

TEST_F(Front, BucketOfAPointCountsFromOne)
{
    Prepare("square.net");
    int ix, iy;
    Front_Bucket(0.0, 0.0, &ix, &iy);
    EXPECT_EQ(ix, 1);
    EXPECT_EQ(iy, 1);
    double xmin, xmax, ymin, ymax;
    Front_Box(&xmin, &xmax, &ymin, &ymax);
    Front_Bucket(xmax, ymax, &ix, &iy);   // the far corner lies in the last bucket
    int nx = ix, ny = iy;
    EXPECT_GE(nx, 1);
    Front_Bucket(xmax - 1e-9, ymax - 1e-9, &ix, &iy);
    EXPECT_EQ(ix, nx);
    EXPECT_EQ(iy, ny);
}

// A ring of front nodes made by hand in the square's bucket grid.
std::vector<PLYNOD*> Hand_Ring(AREA* area, const std::vector<std::pair<double, double>>& xy)
{
    std::vector<PLYNOD*> ring;
    for (const auto& p : xy) ring.push_back(New_Front_Node(nullptr, nullptr, area, p.first, p.second));
    for (size_t k = 0; k < ring.size(); k++) {
        ring[k]->ply_next = ring[(k + 1) % ring.size()];
        ring[(k + 1) % ring.size()]->ply_prev = ring[k];
    }
    return ring;
}

TEST_F(Front, RingOfThreeIsClosedByOneTriangle)
{
    Prepare("square.net");
    area->total_area = 100.0;
    Mesh.total_area = 100.0;
    std::vector<PLYNOD*> ring = Hand_Ring(area, {{1, 1}, {4, 1}, {2, 3}});
    Advance_Front();
    EXPECT_EQ(Mesh.failure, 0);
    EXPECT_EQ(Front_Head(), nullptr);
    ASSERT_EQ(Mesh.element_count, 1);
    EXPECT_NEAR(Mesh.meshed_area, 3.0, 1e-12);
}

// The first triangle takes the better of the two diagonals: from the edge
// (0,0)-(4,0), the corner (0,3) (quality 0.24) beats (4,1) (0.12).
TEST_F(Front, QuadrilateralIsClosedAlongTheBetterDiagonal)
{
    Prepare("square.net");
    area->total_area = 100.0;
    Mesh.total_area = 100.0;
    std::vector<PLYNOD*> ring = Hand_Ring(area, {{0, 0}, {4, 0}, {4, 1}, {0, 3}});
    NODE* corner = ring[3]->node;
    NODE* side = ring[2]->node;
    Advance_Front();
    EXPECT_EQ(Mesh.failure, 0);
    EXPECT_EQ(Front_Head(), nullptr);
    ASSERT_EQ(Mesh.element_count, 2);
    const ELEMENT* first = Mesh.element_head;
    EXPECT_TRUE(first->node[2] == corner) << "first triangle (0,0) (4,0) (0,3)";
    EXPECT_EQ(side->patch_count, 1);
    EXPECT_NEAR(Mesh.meshed_area, 8.0, 1e-12);
}

}  // namespace
