// Pass 2 on the factor that pass 1 keeps: the same numbers, bit for bit, as a
// second elimination of the matrix, whether the factor stays in memory or
// partly lives in the scratch file; fewer rows written; the counted memory
// within its budget; everything given back afterwards.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

static long s_peak;
static long s_last_total;
static long s_allocations;

namespace {

// The meter hears every new total: the peak, and every rise is a block taken.
void Track_Peak(long total)
{
    s_peak = std::max(s_peak, total);
    if (total > s_last_total) s_allocations++;
    s_last_total = total;
}

struct Outcome {
    std::vector<double> numbers;   // parameters, node results, pass-2 solutions by equation
    long paged;
    long walked;   // rows the room-making walks looked at
    long blocks;   // passes that held their rows in one block
    long allocations;   // blocks taken by the solve
    long peak;
    long budget;
    long net;      // counted bytes of the net and its numbering
    int  nodes;
};

class FactorTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        FEMS_Set_Temp_Directory(dir.c_str());
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        FEMS_Set_Memory_Budget(FEMS_MEMORY_BUDGET);
        FEMS_Set_Factor_Reuse(1);
        FEMS_Set_Memory_Meter(nullptr);
        kxtest::TempDirTest::TearDown();
    }

    // Solves the net with the budget set to the net's own memory plus room
    // (room < 0: the full budget).
    Outcome Solve(const Test_Net& net, int reuse, long room)
    {
        Outcome o {};
        std::string path = Path("Profil.net");
        EXPECT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
        FEMS_Set_Factor_Reuse(reuse);
        EXPECT_EQ(1, FEMS_Read_Net(path.c_str()));
        EXPECT_EQ(1, FEMS_Renumber());
        o.net = FEMS_Memory_Total();
        o.nodes = FEMS_Node_Count;
        o.budget = room < 0 ? (long)FEMS_MEMORY_BUDGET : o.net + room;
        FEMS_Set_Memory_Budget(o.budget);
        long paged = FEMS_Paged_Row_Count();
        long walked = FEMS_Room_Walk_Steps();
        long blocks = FEMS_Row_Block_Passes();
        s_peak = 0;
        s_allocations = 0;
        s_last_total = FEMS_Memory_Total();
        FEMS_Set_Memory_Meter(Track_Peak);
        EXPECT_EQ(1, FEMS_Solve());
        FEMS_Set_Memory_Meter(nullptr);
        o.paged = FEMS_Paged_Row_Count() - paged;
        o.walked = FEMS_Room_Walk_Steps() - walked;
        o.blocks = FEMS_Row_Block_Passes() - blocks;
        o.allocations = s_allocations;
        o.peak = s_peak;
        o.numbers.assign(FEMS_Params, FEMS_Params + FEMS_PARAM_COUNT);
        for (int i = 0; i < FEMS_Node_Count; i++)
            o.numbers.insert(o.numbers.end(), FEMS_Nodes[i].results, FEMS_Nodes[i].results + FEMS_RESULT_COUNT);
        for (int e = 0; e < FEMS_Node_Count; e++)
            o.numbers.insert(o.numbers.end(), FEMS_COMVEC[e]->rhs_row[0], FEMS_COMVEC[e]->rhs_row[0] + 3);
        for (int i = 0; i < FEMS_Node_Count; i++) EXPECT_EQ(0, FEMS_Nodes[i].row_state);
        FEMS_Release_Run();
        FEMS_Set_Memory_Budget(FEMS_MEMORY_BUDGET);
        EXPECT_EQ(0, FEMS_Memory_Total());
        for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
            EXPECT_EQ(std::string::npos, entry.path().string().find("FEM.OOC")) << entry.path();
        return o;
    }
};

bool Same_Bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// Three nets whose elimination differs in kind: a thin-walled channel, two
// parts that share no node (a rectangle and a disc), and a disc alone.
static void Build_Three_Nets(Test_Net& channel, Test_Net& parts, Test_Net& disc)
{
    Test_Add_Channel(channel, 6, 12, 1, 3);
    Test_Add_Rectangle(parts, 0, 0, 2, 1, 12, 6, 1);
    Test_Add_Circle(parts, 10, 0, 1, 6, 2);
    Test_Add_Circle(disc, 1, 2, 3, 10, 1);
}

TEST_F(FactorTest, KeptFactorGivesTheNumbersOfASecondElimination)
{
    Test_Net channel, parts, disc;
    Build_Three_Nets(channel, parts, disc);
    struct Case { const char* name; const Test_Net* net; };
    const Case nets[] = { { "channel", &channel }, { "two parts", &parts }, { "disc", &disc } };
    for (const Case& c : nets) {
        Outcome anew = Solve(*c.net, 0, -1);
        EXPECT_EQ(0, anew.paged) << c.name;
        // Room for the rows beyond the net: all of them; the factor of pass 1
        // but not the larger right-hand sides of pass 2 beside it; half; a fifth.
        long all = anew.peak - anew.net;
        const long rooms[] = { -1, all - 8L * anew.nodes, all / 2, all / 5 };
        for (long room : rooms) {
            Outcome kept = Solve(*c.net, 1, room);
            EXPECT_TRUE(Same_Bits(anew.numbers, kept.numbers)) << c.name << ", room " << room;
            if (room < 0) {
                EXPECT_EQ(0, kept.paged) << c.name;
                continue;
            }
            EXPECT_GT(kept.paged, 0) << c.name << ", room " << room;
            // Eliminating twice under the same budget pages more and gives the same numbers.
            Outcome twice = Solve(*c.net, 0, room);
            EXPECT_TRUE(Same_Bits(anew.numbers, twice.numbers)) << c.name << ", room " << room;
            EXPECT_LT(kept.paged, twice.paged) << c.name << ", room " << room;
            if (twice.peak <= twice.budget) {
                EXPECT_LE(kept.peak, kept.budget) << c.name << ", room " << room;
            }
        }
    }
}

// A pass whose rows fit into the budget takes them all in one block, in
// equation order: the solve takes the same few blocks whatever the net's size
// (the rows, kept for pass 2, the right-hand sides of each pass and the
// element scratch), pages nothing, and gives the numbers of the rows taken one
// by one and paged (no room beyond the net) to the bit. Before, every row was
// a block of its own: 2,025 rows and more for the rectangle.
TEST_F(FactorTest, RowsThatFitTakeOneBlockAndGiveTheNumbersOfPagedRows)
{
    Test_Net channel, parts, plate;
    Test_Add_Channel(channel, 6, 12, 1, 3);
    Test_Add_Rectangle(parts, 0, 0, 2, 1, 12, 6, 1);
    Test_Add_Circle(parts, 10, 0, 1, 6, 2);
    Test_Add_Rectangle(plate, 0, 0, 4, 1, 80, 24, 1);
    struct Case { const char* name; const Test_Net* net; };
    const Case nets[] = { { "channel", &channel }, { "two parts", &parts }, { "rectangle", &plate } };
    long allocations = -1;
    for (const Case& c : nets) {
        Outcome block = Solve(*c.net, 1, -1);
        EXPECT_EQ(0, block.paged) << c.name;
        EXPECT_EQ(1, block.blocks) << c.name;   // pass 1's block serves pass 2
        if (allocations < 0) allocations = block.allocations;
        EXPECT_EQ(allocations, block.allocations) << c.name << ": " << block.nodes << " nodes";
        EXPECT_LE(block.allocations, 8) << c.name;
        Outcome paged = Solve(*c.net, 1, 0);
        EXPECT_EQ(0, paged.blocks) << c.name;
        EXPECT_GE(paged.paged, paged.nodes) << c.name;
        EXPECT_TRUE(Same_Bits(block.numbers, paged.numbers)) << c.name;
        // Without a kept factor each pass takes its own block.
        Outcome anew = Solve(*c.net, 0, -1);
        EXPECT_EQ(2, anew.blocks) << c.name;
        EXPECT_TRUE(Same_Bits(block.numbers, anew.numbers)) << c.name;
    }
}

// A budget just above the net: most rows go to the scratch file and come back
// one at a time, in both passes and all three sweeps. The numbers are those of
// the unpaged run to the bit, and the walks that make room for a row look at a
// bounded number of rows per equation (about 7 here): walks from one end of the
// equations for every row read back look at a multiple of n^2 / 2 of them
// (16 million for the 2,025 equations of the rectangle without room).
TEST_F(FactorTest, BudgetJustAboveTheNetPagesEveryRowWithoutRescanning)
{
    Test_Net channel, plate;
    Test_Add_Channel(channel, 6, 12, 1, 3);
    Test_Add_Rectangle(plate, 0, 0, 4, 1, 80, 24, 1);
    struct Case { const char* name; const Test_Net* net; };
    const Case nets[] = { { "channel", &channel }, { "rectangle", &plate } };
    for (const Case& c : nets) {
        Outcome anew = Solve(*c.net, 0, -1);
        // No room at all, and room for the right-hand sides of pass 2 and a few rows.
        const long rooms[] = { 0, 24L * anew.nodes + 4096 };
        for (long room : rooms) {
            Outcome kept = Solve(*c.net, 1, room);
            EXPECT_TRUE(Same_Bits(anew.numbers, kept.numbers)) << c.name << ", room " << room;
            EXPECT_GT(kept.paged, anew.nodes / 2) << c.name << ", room " << room;
            EXPECT_LE(kept.walked, 12L * anew.nodes) << c.name << ", room " << room;
        }
    }
}

// Rows come back from the scratch file through a read block: one read fills
// it with a stretch of the file, and the rows it holds whole are copied from
// there. Blocks of odd sizes cut rows at changing places (a block of one
// number is smaller than every row, so each row is read alone; 1,000 and 4,120
// bytes end inside rows of 8-byte numbers; the default holds hundreds of
// rows); with no room beyond the net every row is paged in every sweep, with
// and without a kept factor (without one, pass 1 writes its rows a second
// time at new places). The numbers are those of the unpaged run to the bit,
// and with blocks that hold many rows a read brings back many rows: reading
// every row alone takes at least one read per row paged.
TEST_F(FactorTest, BlockedReadsGiveTheUnpagedNumbersWhereverABlockCutsARow)
{
    Test_Net channel, plate;
    Test_Add_Channel(channel, 6, 12, 1, 3);
    Test_Add_Rectangle(plate, 0, 0, 4, 1, 80, 24, 1);
    struct Case { const char* name; const Test_Net* net; };
    const Case nets[] = { { "channel", &channel }, { "rectangle", &plate } };
    const long blocks[] = { 8, 1000, 4120, 0 };   // 0: FEMS_PAGE_BLOCK_BYTES
    for (const Case& c : nets) {
        Outcome anew = Solve(*c.net, 0, -1);
        for (long block : blocks)
            for (int reuse = 0; reuse <= 1; reuse++) {
                FEMS_Set_Page_Block_Bytes(block);
                long reads = FEMS_Scratch_Read_Count();
                Outcome paged = Solve(*c.net, reuse, 0);
                reads = FEMS_Scratch_Read_Count() - reads;
                FEMS_Set_Page_Block_Bytes(0);
                std::string what = std::string(c.name) + ", block " + std::to_string(block) + ", reuse " +
                                   std::to_string(reuse);
                EXPECT_TRUE(Same_Bits(anew.numbers, paged.numbers)) << what;
                EXPECT_GE(paged.paged, anew.nodes) << what;
                if (block == 8) {
                    EXPECT_GE(reads, paged.paged) << what;
                }
                if (block == 0) {
                    EXPECT_LE(reads * 20, paged.paged) << what;
                }
            }
    }
}

// The row operation of the elimination runs two numbers at a time (SSE2) or
// four (AVX); each lane multiplies and subtracts as the scalar statement does,
// so both widths give the same numbers to the bit, for rows of every length
// (the tails after the last full group of lanes included), in memory and paged.
TEST_F(FactorTest, RowOperationGivesTheSameNumbersAtEveryWidth)
{
    Test_Net channel, parts;
    Test_Add_Channel(channel, 6, 12, 1, 3);
    Test_Add_Rectangle(parts, 0, 0, 2, 1, 12, 6, 1);
    Test_Add_Circle(parts, 10, 0, 1, 6, 2);
    struct Case { const char* name; const Test_Net* net; };
    const Case nets[] = { { "channel", &channel }, { "two parts", &parts } };
    for (const Case& c : nets)
        for (long room : { -1L, 0L }) {
            FEMS_Set_Row_Lanes(2);
            Outcome two = Solve(*c.net, 1, room);
            FEMS_Set_Row_Lanes(4);
            Outcome four = Solve(*c.net, 1, room);
            FEMS_Set_Row_Lanes(0);
            EXPECT_TRUE(Same_Bits(two.numbers, four.numbers)) << c.name << ", room " << room;
        }
}

// The elimination applies two consecutive pivots to a target row in one pass;
// the rows that the next node's elements change at their assembly take the
// first pivot before it. Every number gets the operations of two single steps
// in their order, so the numbers are those of one pivot at a time to the bit:
// nets whose next nodes bring new elements at every step (the disc's rings,
// two parts with a part's last pivot near zero), in memory and paged, with and
// without a kept factor.
TEST_F(FactorTest, PivotPairsGiveTheNumbersOfSingleSteps)
{
    Test_Net channel, parts, disc;
    Build_Three_Nets(channel, parts, disc);
    struct Case { const char* name; const Test_Net* net; };
    const Case nets[] = { { "channel", &channel }, { "two parts", &parts }, { "disc", &disc } };
    for (const Case& c : nets)
        for (long room : { -1L, 0L })
            for (int reuse = 0; reuse <= 1; reuse++) {
                FEMS_Set_Pivot_Pairs(0);
                Outcome single = Solve(*c.net, reuse, room);
                FEMS_Set_Pivot_Pairs(1);
                Outcome pairs = Solve(*c.net, reuse, room);
                EXPECT_TRUE(Same_Bits(single.numbers, pairs.numbers))
                    << c.name << ", room " << room << ", reuse " << reuse;
            }
}

// A kept factor that no pass 2 uses is given back with the run, file and all.
TEST_F(FactorTest, UnusedFactorIsGivenBack)
{
    Test_Net net;
    Test_Add_Channel(net, 6, 12, 1, 2);
    std::string path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
    ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
    ASSERT_EQ(1, FEMS_Renumber());
    FEMS_Set_Memory_Budget(FEMS_Memory_Total() + 3000);
    long paged = FEMS_Paged_Row_Count();
    FEMS_Keep_Factor();
    FEMS_Solve_Pass(1);
    EXPECT_GT(FEMS_Paged_Row_Count(), paged);
    int in_memory = 0, in_file = 0;
    for (int i = 0; i < FEMS_Node_Count; i++) {
        in_memory += FEMS_Nodes[i].row_state == 2;
        in_file += FEMS_Nodes[i].row_state == 3;
    }
    EXPECT_EQ(FEMS_Node_Count, in_memory + in_file);
    FEMS_Release_Run();
    EXPECT_EQ(0, FEMS_Memory_Total());
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir))
        EXPECT_EQ(std::string::npos, entry.path().string().find("FEM.OOC")) << entry.path();
}

}
