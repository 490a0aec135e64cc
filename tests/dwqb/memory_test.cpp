// The engine's heap traffic: a rebuilt section reuses the records of the last
// one, and every block the heap refuses ends in a failure result, never in a
// dereferenced null. The memory helpers are replaced here by counting ones
// that can be told to fail.
#include "lib/memhelp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_cells.h"
#include "dwqb/dwqb_key.h"
#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb_fixture.h"
#include "dwqb_sections.h"

namespace {

// Counts granted requests, not live blocks: a successful realloc adds one as well, and Mem_Free
// takes nothing off.
int s_allocations = 0;   // blocks handed out
int s_fail_in = -1;      // the request that fails, counted down; -1: none

// With s_fail_in = 2 the calls see 2, 1 and 0: two requests pass and the third is refused. The
// refusal itself leaves the counter at -1, so a test gets one failure per arming and later
// requests succeed again.
bool Refuse(void)
{
    if (s_fail_in < 0) return false;
    return s_fail_in-- == 0;
}

}  // namespace

void* Mem_Malloc(const char*, int, const char*, int size)
{
    // A negative size is rejected before Refuse is asked, so it does not use up a step of the
    // countdown.
    if (size < 0 || Refuse()) return nullptr;
    ++s_allocations;
    return malloc((size_t)size);
}

void* Mem_Calloc(const char*, int, const char*, int count, int size)
{
    if (count < 0 || size < 0 || Refuse()) return nullptr;
    ++s_allocations;
    return calloc((size_t)count, (size_t)size);
}

void* Mem_Realloc(const char*, int, const char*, void* block, int size)
{
    // A refusal returns before realloc is reached, so the old block stays valid and still belongs
    // to the caller.
    if (size < 0 || Refuse()) return nullptr;
    ++s_allocations;
    return realloc(block, (size_t)size);
}

char* Mem_Strdup(const char*, int, const char*, const char* text)
{
    if (!text || Refuse()) return nullptr;
    ++s_allocations;
    return strdup(text);
}

// free accepts null, so Drop_Block may be used on a block that was never allocated.
void Mem_Free(const char*, int, const char*, void* block)
{
    free(block);
}

void Memory_Shortage_Abort(void)
{
    abort();
}

namespace {

// Corners of a 10 x 20 rectangle. The four plates of BOX_LINES run round it and back to node 1,
// which makes one closed cell.
const std::vector<dwqbtest::Node_Row> BOX_NODES = {{1, 0, 0}, {2, 10, 0}, {3, 10, 20},
                                                   {4, 0, 20}};
const std::vector<dwqbtest::Line_Row> BOX_LINES = {{1, 1, 2, 1, 0}, {2, 2, 3, 1, 0},
                                                   {3, 3, 4, 1, 0}, {4, 4, 1, 1, 0}};

// Gives the records waiting on the engine's free lists back to the heap, so
// that the next additions must allocate.
void Drain_Free_Lists()
{
    // The list head moves on before the record is freed, because the link to the next one lies
    // inside the record.
    while (DWQB_Node* node = DWQB_Model.free_nodes) {
        DWQB_Model.free_nodes = node->next;
        Mem_Free(DWQB_MEM_ARGS, node);
    }
    while (DWQB_Line* line = DWQB_Model.free_lines) {
        DWQB_Model.free_lines = line->next;
        Mem_Free(DWQB_MEM_ARGS, line);
    }
    while (DWQB_Cell_Edge* edge = DWQB_Model.cell_search.free_edges) {
        DWQB_Model.cell_search.free_edges = edge->next;
        Mem_Free(DWQB_MEM_ARGS, edge);
    }
}

// The order in SetUp matters. Refusals are switched off first, then the reset and the release of
// the cell chains hand their records to the free lists, and the drain returns those to the heap.
// The counter is cleared last, so each test starts with empty lists and a count of 0.
class Memory : public testing::Test {
protected:
    void SetUp() override
    {
        s_fail_in = -1;
        DWQB_Reset();
        DWQB_Release_Cell_Chains();
        Drain_Free_Lists();
        s_allocations = 0;
    }
    // A countdown that a test did not use up would otherwise hit a request of some later test
    // outside this fixture.
    void TearDown() override { s_fail_in = -1; }
};

TEST_F(Memory, RebuildingTheSameSectionAllocatesNothing)
{
    dwqbtest::Build(BOX_NODES, BOX_LINES);
    ASSERT_EQ(_Find_Cells(), 1);
    // Puts the edge records of the first search back on their free list. Without this the second
    // search would have to allocate edges and the count below would not stay 0.
    DWQB_Release_Cell_Chains();
    s_allocations = 0;
    dwqbtest::Build(BOX_NODES, BOX_LINES);
    EXPECT_EQ(_Find_Cells(), 1);
    EXPECT_EQ(s_allocations, 0);
    EXPECT_EQ(DWQB_Model.error_code, 0);
}

TEST_F(Memory, RefusedNodeIsAPendingError)
{
    // These nodes are the bystanders: counting them after the refusal shows that the failed node
    // was not linked in and the list is still whole.
    for (int i = 0; i < 50; ++i) DWQB_Add_Node(i, 0, 0);
    s_fail_in = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(DWQB_Add_Node(77, 1, 1), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Knoten 77"), std::string::npos);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_NO_MEMORY);
    int nodes = 0;
    for (const DWQB_Node* n = DWQB_Model.first_node; n; n = n->next) ++nodes;
    EXPECT_EQ(nodes, 50);
    DWQB_Reset();
    EXPECT_EQ(DWQB_Model.error_code, 0);
}

TEST_F(Memory, RefusedLineIsAPendingError)
{
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    // Armed after both nodes exist, so the refused request is the one for the line.
    s_fail_in = 0;
    testing::internal::CaptureStderr();
    DWQB_Add_Plate_Line(5, 1, 2, 1.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Linie 5"), std::string::npos);
    EXPECT_EQ(DWQB_Find_Line(5), nullptr);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_NO_MEMORY);
}

TEST_F(Memory, RefusedQueueOrEdgeEndsTheCellSearch)
{
    // A fresh queue is needed for more nodes than any search before had.
    DWQB_Reset();
    for (int i = 0; i < 400; ++i) DWQB_Add_Node(i, i, 0);
    for (int i = 1; i < 400; ++i) DWQB_Add_Plate_Line(i, i - 1, i, 1.0);
    // The 400 nodes and 399 plates already have their records, so the first request still to come
    // is made by the search itself.
    s_fail_in = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(_Find_Cells(), -2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("kein Speicher"), std::string::npos);
    EXPECT_EQ(DWQB_Model.error_code, DWQB_ERROR_NO_MEMORY);

    // Edge records: with the queue in place, the heap refuses the third edge
    // of the box's chain.
    dwqbtest::Build(BOX_NODES, BOX_LINES);
    // This successful search leaves a queue large enough for the box, so the next search has just
    // its edge records to ask for.
    ASSERT_EQ(_Find_Cells(), 1);
    DWQB_Release_Cell_Chains();
    Drain_Free_Lists();
    s_fail_in = 2;
    testing::internal::CaptureStderr();
    EXPECT_EQ(_Find_Cells(), -2);
    // The text is not checked, but the capture has to be ended: the test framework allows one
    // stderr capture at a time.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(DWQB_Model.cell_search.last_cell, -1);
    // The two edges made before the refusal went back to the free list.
    int free_edges = 0;
    for (DWQB_Cell_Edge* e = DWQB_Model.cell_search.free_edges; e; e = e->next) ++free_edges;
    EXPECT_EQ(free_edges, 2);
    s_fail_in = -1;
    DWQB_Reset();
    // After the reset the search works again, and an empty model has 0 cells, which is a result
    // and not an error.
    EXPECT_EQ(_Find_Cells(), 0);
}

TEST_F(Memory, RefusedCellsBufferKeepsItsCells)
{
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    cells->count = 0;
    DWQB_Line dummy = {};
    // Fills the buffer up to its capacity, so that one more cell forces it to grow. The test for
    // capacity 0 gets the first block when there is none yet.
    while (cells->count < cells->capacity || cells->capacity == 0)
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(&dummy, 1, nullptr), 1);
    int count = cells->count;
    DWQB_Cell_Pair* pairs = cells->pairs;
    double* matrix = cells->matrix;
    s_fail_in = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(REALLOC_DWQB_CELLS_BUFFER(&dummy, 2, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "REALLOC_DWQB_CELLS_BUFFER: ncells = " + std::to_string(count + 1) +
                  ", Speicherfehler !!!\n");
    EXPECT_EQ(cells->count, count);
    EXPECT_EQ(cells->pairs, pairs);
    EXPECT_EQ(cells->matrix, matrix);
    // The size still belongs to the old count: for 4 cells it is 16 + 12 = 28 doubles, where a
    // fifth would have made it 25 + 15 = 40.
    EXPECT_EQ(cells->double_count, count * count + 3 * count);
    // The cells were added with the address of a local line, so they are dropped before that line
    // goes out of scope.
    cells->count = 0;
}

TEST_F(Memory, RefusedKeyBufferLeavesAnEmptyKey)
{
    DWQB_Section_Key src = {};
    src.description[0] = 3;
    src.data_length = 4;
    src.data = (void*)"abcd";
    DWQB_Section_Key dst = {};
    s_fail_in = 0;
    EXPECT_EQ(DWQB_Copy_Section_Key(&dst, &src), 0);
    // Length 0 goes with the null pointer, so the key does not claim data it lacks, while the
    // fixed part was copied all the same.
    EXPECT_EQ(dst.data_length, 0);
    EXPECT_EQ(dst.description[0], 3);
    EXPECT_EQ(dst.data, nullptr);
}

// Gives a work block of the calculation back to the heap, so that the next
// calculation must allocate it again.
void Drop_Block(void** block, int* capacity)
{
    // Pointer and capacity are cleared together: a capacity left standing would promise room in a
    // block that is gone.
    Mem_Free(DWQB_MEM_ARGS, *block);
    *block = nullptr;
    *capacity = 0;
}

TEST_F(Memory, RefusedResultTreeKeepsThePreviousValuesAndSaysSo)
{
    ASSERT_EQ(dwqbtest::Calculate(dwqbtest::Channel(8, 20, 0.5, 0.5)), 0);
    DWQB_Section_Values_Record before = DWQB_Section_Values;
    // A rebuild that keeps header and values, as the section readers do.
    dwqbtest::Section beam = dwqbtest::I_Section(20, 30, 1.2, 0.8);
    // Frees the geometry instead of resetting, because a reset would zero the section values whose
    // survival is checked below.
    DWQB_Free_Geometry();
    for (const dwqbtest::Node_Row& n : beam.nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const dwqbtest::Line_Row& l : beam.lines) DWQB_Add_Plate_Line(l.id, l.a, l.b, l.t);
    Drop_Block(&DWQB_Model.result_buffer, &DWQB_Model.result_capacity);
    s_fail_in = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_NO_MEMORY);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("kein Speicher"), std::string::npos);
    EXPECT_EQ(memcmp(&before, &DWQB_Section_Values, sizeof before), 0);
    EXPECT_EQ(DWQB_Model.root, nullptr);
    for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        EXPECT_EQ(line->result, nullptr);
    DWQB_Section_Summary summary;
    // The old values are still in the record but belong to another section, so the summary is
    // refused.
    EXPECT_EQ(DWQB_Get_Section_Summary(&summary), 0);
    // The countdown was spent by the first refusal. This second failure comes from the pending
    // error, not from the heap.
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_NO_MEMORY);
    ASSERT_EQ(dwqbtest::Calculate(beam), 0);
    EXPECT_NE(DWQB_Section_Values.A, before.A);
}

TEST_F(Memory, RefusedCellEquationsAreAnError)
{
    dwqbtest::Section tube = dwqbtest::Square_Tube(10, 0.5);
    ASSERT_EQ(dwqbtest::Calculate(tube), 0);
    double I_T = DWQB_Section_Values.I_T;
    // The count goes to 0 before its block is dropped, so no cells are counted in a buffer that no
    // longer exists.
    DWQB_Model.cells.count = 0;
    Drop_Block(&DWQB_Model.cells.block, &DWQB_Model.cells.capacity);
    dwqbtest::Build(tube.nodes, tube.lines);
    DWQB_Model.header.flags = DWQB_FLAG_OUTLINE;
    // Building and calculating are separate steps here so that the countdown can start between
    // them, after the nodes and lines have their records.
    s_fail_in = 0;
    testing::internal::CaptureStderr();
    // The cells buffer reports its refusal on stdout and the calculation reports on stderr, so
    // both are captured.
    testing::internal::CaptureStdout();
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_NO_MEMORY);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("kein Speicher"), std::string::npos);
    s_fail_in = -1;
    ASSERT_EQ(dwqbtest::Calculate(tube), 0);
    // Exact equality is meant: the same input after the failure must give the same bits as before
    // it.
    EXPECT_EQ(DWQB_Section_Values.I_T, I_T);

    // The plain mode's cell matrix.
    ASSERT_EQ(dwqbtest::Calculate(tube, true), 0);
    // Drop_Block clears this local copy of the pointer, not the model's member, which therefore
    // has to be set to null by hand. The capacity is passed directly and needs no second step.
    void* matrix = DWQB_Model.plain_cell_matrix;
    Drop_Block(&matrix, &DWQB_Model.plain_cell_capacity);
    DWQB_Model.plain_cell_matrix = nullptr;
    dwqbtest::Build(tube.nodes, tube.lines);
    s_fail_in = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(DWQB_Calculate(), DWQB_ERROR_NO_MEMORY);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("kein Speicher"), std::string::npos);
}

}  // namespace
