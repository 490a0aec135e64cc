// Closed cells: the plain-mode search against lines - nodes + 1 on trees,
// boxes, multi-cell grids and parallel lines, the shape of a cell chain, the
// refusal of sections beyond the fixed tables, and the growth rule and layout
// of the outline-mode cells buffer.
#include "dwqb/dwqb_cells.h"
#include "lib/memhelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dwqb_fixture.h"

using dwqbtest::Line_Row;
using dwqbtest::Node_Row;

namespace {

std::vector<const DWQB_Cell_Edge*> Chain(int cell)
{
    std::vector<const DWQB_Cell_Edge*> edges;
    for (const DWQB_Cell_Edge* e = DWQB_Model.cell_search.cell[cell]; e; e = e->next)
        edges.push_back(e);
    return edges;
}

// A chain runs once around a cycle: each edge starts where the one before
// ended, the last ends where the first starts, and every edge has its line.
void Expect_Cycle(int cell, size_t length)
{
    std::vector<const DWQB_Cell_Edge*> edges = Chain(cell);
    ASSERT_EQ(edges.size(), length) << "cell " << cell;
    EXPECT_EQ(edges.front()->prev, nullptr);
    for (size_t i = 0; i < edges.size(); ++i) {
        const DWQB_Cell_Edge* e = edges[i];
        const DWQB_Cell_Edge* n = edges[(i + 1) % edges.size()];
        EXPECT_EQ(e->to, n->from) << "cell " << cell << " edge " << i;
        ASSERT_NE(e->line, nullptr);
        EXPECT_TRUE((e->line->a == e->from && e->line->b == e->to) ||
                    (e->line->a == e->to && e->line->b == e->from));
        if (i > 0) {
            EXPECT_EQ(e->prev, edges[i - 1]);
        }
    }
}

// A grid of nx x nz square cells of side 10.
void Build_Grid(int nx, int nz)
{
    DWQB_Reset();
    auto id = [nx](int i, int k) { return k * (nx + 1) + i + 1; };
    for (int k = 0; k <= nz; ++k)
        for (int i = 0; i <= nx; ++i) DWQB_Add_Node(id(i, k), 10.0 * i, 10.0 * k);
    int line = 1;
    for (int k = 0; k <= nz; ++k)
        for (int i = 0; i < nx; ++i) DWQB_Add_Plate_Line(line++, id(i, k), id(i + 1, k), 1.0);
    for (int i = 0; i <= nx; ++i)
        for (int k = 0; k < nz; ++k) DWQB_Add_Plate_Line(line++, id(i, k), id(i, k + 1), 1.0);
}

TEST(FindCells, TreeHasNoCell)
{
    dwqbtest::Build({{1, -5, 0}, {2, 0, 0}, {3, 5, 0}, {4, 0, 20}},
                    {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 2, 4, 1, 0}});
    EXPECT_EQ(_Find_Cells(), 0);
    EXPECT_EQ(DWQB_Model.cell_count, 0);
    EXPECT_EQ(DWQB_Model.cell_search.last_cell, -1);
    EXPECT_EQ(DWQB_Model.cell_search.queue_fill, 4);
}

TEST(FindCells, BoxIsOneCellStartingAtTheRoot)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 10, 20}, {4, 0, 20}},
                    {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0}, {3, 3, 4, 1, 0}, {4, 4, 1, 1, 0}});
    EXPECT_EQ(_Find_Cells(), 1);
    Expect_Cycle(0, 4);
    // The first edge ends at the node of the cycle highest in the search tree.
    EXPECT_EQ(Chain(0).front()->to, DWQB_Model.first_node);
}

TEST(FindCells, CellsOfGridsAreLinesMinusNodesPlusOne)
{
    const int grids[][2] = {{2, 1}, {3, 3}, {5, 2}};
    for (const auto& g : grids) {
        Build_Grid(g[0], g[1]);
        int cells = g[0] * g[1];
        ASSERT_EQ(_Find_Cells(), cells) << g[0] << " x " << g[1];
        for (int c = 0; c < cells; ++c) {
            std::vector<const DWQB_Cell_Edge*> edges = Chain(c);
            EXPECT_GE(edges.size(), 4u);
            Expect_Cycle(c, edges.size());
        }
    }
}

TEST(FindCells, ParallelLinesFormACellOfTwoEdges)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1, 0}, {2, 1, 2, 1, 3.0}});
    EXPECT_EQ(_Find_Cells(), 1);
    Expect_Cycle(0, 2);
}

TEST(FindCells, DisconnectedNodesRunTheSearchDry)
{
    dwqbtest::Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}},
                    {{1, 1, 2, 1, 0}, {2, 3, 4, 1, 0}});
    EXPECT_EQ(_Find_Cells(), -1);
    EXPECT_EQ(DWQB_Model.cell_search.queue_fill, 0);
    DWQB_Reset();
    EXPECT_EQ(_Find_Cells(), 0);
}

TEST(FindCells, ReleasedChainsAreEmptied)
{
    Build_Grid(2, 2);
    ASSERT_EQ(_Find_Cells(), 4);
    DWQB_Release_Cell_Chains();
    EXPECT_EQ(DWQB_Model.cell_search.last_cell, -1);
    EXPECT_EQ(DWQB_Model.cell_search.queue_fill, 0);
    EXPECT_NE(DWQB_Model.cell_search.free_edges, nullptr);
    ASSERT_EQ(_Find_Cells(), 4);   // a second search on the given-back edges
    Expect_Cycle(3, Chain(3).size());
}

// A ladder of n square cells: two rails and n + 1 rungs.
void Build_Ladder(int n)
{
    DWQB_Reset();
    for (int i = 0; i <= n; ++i) {
        DWQB_Add_Node(2 * i + 1, 10.0 * i, 0.0);
        DWQB_Add_Node(2 * i + 2, 10.0 * i, 10.0);
    }
    int line = 1;
    for (int i = 0; i < n; ++i) {
        DWQB_Add_Plate_Line(line++, 2 * i + 1, 2 * i + 3, 1.0);
        DWQB_Add_Plate_Line(line++, 2 * i + 2, 2 * i + 4, 1.0);
    }
    for (int i = 0; i <= n; ++i) DWQB_Add_Plate_Line(line++, 2 * i + 1, 2 * i + 2, 1.0);
}

TEST(FindCells, MoreThanAHundredCellsAreRefused)
{
    Build_Ladder(100);
    EXPECT_EQ(_Find_Cells(), 100);
    EXPECT_EQ(DWQB_Model.error_code, 0);
    Build_Ladder(101);
    testing::internal::CaptureStderr();
    EXPECT_EQ(_Find_Cells(), -3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("100 Zellen"), std::string::npos);
    EXPECT_EQ(DWQB_Model.cell_count, -3);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_TABLE_FULL);
    EXPECT_EQ(DWQB_Model.cell_search.last_cell, -1);
}

// A star of n lines from the root: the root's list of reached nodes.
void Build_Star(int n)
{
    DWQB_Reset();
    DWQB_Add_Node(0, 0.0, 0.0);
    for (int i = 1; i <= n; ++i) {
        DWQB_Add_Node(i, i, 10.0);
        DWQB_Add_Plate_Line(i, 0, i, 0.1);
    }
}

// The root joined to two hubs of thirty nodes each, all sixty joined to one
// far node: that node is reached from sixty entries before its turn.
void Build_Crowded_Node()
{
    DWQB_Reset();
    DWQB_Add_Node(0, 0.0, 0.0);
    DWQB_Add_Node(1, -10.0, 10.0);
    DWQB_Add_Node(2, 10.0, 10.0);
    DWQB_Add_Node(999, 0.0, 40.0);
    DWQB_Add_Plate_Line(1, 0, 1, 0.1);
    DWQB_Add_Plate_Line(2, 0, 2, 0.1);
    for (int i = 0; i < 60; ++i) {
        int hub = i < 30 ? 1 : 2;
        DWQB_Add_Node(100 + i, i - 30.0, 20.0);
        DWQB_Add_Plate_Line(100 + i, hub, 100 + i, 0.1);
        DWQB_Add_Plate_Line(200 + i, 100 + i, 999, 0.1);
    }
}

TEST(FindCells, MoreThanFiftyLinksOfANodeAreRefused)
{
    Build_Star(50);
    EXPECT_EQ(_Find_Cells(), 0);
    Build_Star(51);
    testing::internal::CaptureStderr();
    EXPECT_EQ(_Find_Cells(), -3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("50 Linien an einem Knoten"),
              std::string::npos);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_TABLE_FULL);
    Build_Crowded_Node();
    testing::internal::CaptureStderr();
    EXPECT_EQ(_Find_Cells(), -3);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(DWQB_Model.cell_search.last_cell, -1);
}

TEST(CellsBuffer, GrowsByElevenAndLaysOutPairsMatrixAndColumns)
{
    DWQB_Reset();
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    // The engine keeps its buffer for the run; the growth is seen from an
    // empty one, as the run starts with.
    Mem_Free(DWQB_MEM_ARGS, cells->block);
    *cells = DWQB_Cells_Buffer{};
    DWQB_Line dummy = {};
    for (int i = 1; i <= 12; ++i) {
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(&dummy, 0x10000 | i, nullptr), 1);
        EXPECT_EQ(cells->capacity, i <= 11 ? 11 : 22) << "append " << i;
        if (i == 3) {
            EXPECT_EQ(cells->double_count, 18);
            EXPECT_EQ((void*)cells->matrix, (void*)(cells->pairs + 3));
            EXPECT_EQ(cells->columns, cells->matrix + 9);
        }
    }
    EXPECT_EQ(cells->count, 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(cells->pairs[i].line, &dummy);
        EXPECT_EQ(cells->pairs[i].flags, 0x10000 | (i + 1));
    }
    // The last append's layout has room for its matrix and columns in the block.
    double* end = cells->columns + 3 * cells->count;
    char* block_end = (char*)cells->block + cells->capacity * sizeof(DWQB_Cell_Pair) +
                      (cells->capacity * cells->capacity + 3 * cells->capacity) * sizeof(double);
    EXPECT_LE((char*)end, block_end);
    cells->count = 0;
}

}  // namespace
