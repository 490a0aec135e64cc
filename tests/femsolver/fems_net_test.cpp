// Reading the net file: what is accepted, and untrusted input that is refused
// before it can reach memory; and the equation numbering of the parts.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_run.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

namespace {

long s_allocations;
long s_last_total;

// The memory meter hears every new total: a rise is one block taken.
void Count_Allocations(long total)
{
    if (total > s_last_total) s_allocations++;
    s_last_total = total;
}

class NetTest : public kxtest::TempDirTest {
protected:
    void TearDown() override
    {
        FEMS_Release_Run();
        kxtest::TempDirTest::TearDown();
    }
    // Reads text as the net file; -1 when the file cannot be written.
    int Read(const std::string& text)
    {
        std::string path = Path("Profil.net");
        if (!kxtest::Write_File(path, text)) return -1;
        return FEMS_Read_Net(path.c_str());
    }
};

const char* const SQUARE = "NODES 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n\nELEMENTS 2\n1   1 2 3   1\n2   1 3 4   1\n";

TEST_F(NetTest, ReadsTheGeneratorsFormat)
{
    ASSERT_EQ(1, Read(SQUARE));
    EXPECT_EQ(4, FEMS_Node_Count);
    EXPECT_EQ(2, FEMS_Element_Count);
    EXPECT_EQ(1, FEMS_Max_Part);
    EXPECT_EQ(&FEMS_Nodes[2], FEMS_Elements[0].nodes[2]);
    EXPECT_EQ(2, FEMS_Nodes[0].element_count);
    EXPECT_DOUBLE_EQ(10, FEMS_Y_Max);
}

TEST_F(NetTest, NodesAreNamedByPositionAndKeywordsFoundAnywhere)
{
    ASSERT_EQ(1, Read("ELEMENTS 1\n7 3 1 2 1\nNODES 3\n101 0 0\n102 1 0\n103 0 1\n"));
    EXPECT_EQ(101, FEMS_Nodes[0].id);
    EXPECT_EQ(&FEMS_Nodes[2], FEMS_Elements[0].nodes[0]);
}

TEST_F(NetTest, ClockwiseTrianglesAreTurnedRound)
{
    ASSERT_EQ(1, Read("NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 3 2 1\n"));
    EXPECT_EQ(&FEMS_Nodes[1], FEMS_Elements[0].nodes[1]);
    EXPECT_EQ(&FEMS_Nodes[2], FEMS_Elements[0].nodes[2]);
}

TEST_F(NetTest, ElementListsGrowByFour)
{
    std::string text = "NODES 12\n1 0 0\n";
    for (int k = 0; k < 11; k++) text += std::to_string(k + 2) + " " + std::to_string(cos(k * 0.5)) + " " +
                                         std::to_string(sin(k * 0.5)) + "\n";
    text += "ELEMENTS 10\n";
    for (int k = 0; k < 10; k++) text += std::to_string(k + 1) + " 1 " + std::to_string(k + 2) + " " +
                                         std::to_string(k + 3) + " 1\n";
    ASSERT_EQ(1, Read(text));
    EXPECT_EQ(10, FEMS_Nodes[0].element_count);
    EXPECT_EQ(12, FEMS_Nodes[0].element_capacity);
    FEMS_Release_Net();
    EXPECT_EQ(0, FEMS_Memory_Total());   // the grown list given back as well
}

// Reading a net takes its blocks whatever its size: the nodes, their first
// element lists (8 entries each, in one block) and the elements. Before, every
// node took a list of its own, 160,000 allocations at 400 x 400 nodes (and a
// page fault for every 64 of them).
TEST_F(NetTest, ReadingANetTakesThreeBlocksWhateverItsSize)
{
    for (int side : { 3, 40 }) {
        SCOPED_TRACE(side);
        Test_Net net;
        Test_Add_Rectangle(net, 0, 0, 1, 1, side, side, 1);
        FEMS_Release_Run();
        s_allocations = 0;
        s_last_total = FEMS_Memory_Total();
        FEMS_Set_Memory_Meter(Count_Allocations);
        ASSERT_EQ(1, Read(Test_Net_Text(net)));
        FEMS_Set_Memory_Meter(nullptr);
        EXPECT_EQ((side + 1) * (side + 1), FEMS_Node_Count);
        EXPECT_EQ(3, s_allocations);
        FEMS_Release_Net();
        EXPECT_EQ(0, FEMS_Memory_Total());   // every list given back with its block
    }
}

TEST_F(NetTest, RefusesUnusableNets)
{
    struct Case { const char* name; const char* text; };
    const Case cases[] = {
        { "two nodes", "NODES 2\n1 0 0\n2 1 0\nELEMENTS 1\n1 1 2 1 1\n" },
        { "no elements", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 0\n" },
        { "no ELEMENTS line", "NODES 3\n1 0 0\n2 1 0\n3 0 1\n" },
        { "corner beyond the block", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 4 1\n" },
        { "corner zero", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 0 2 3 1\n" },
        { "negative corner", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 -5 2 3 1\n" },
        { "short node block", "NODES 4\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n" },
        { "short element block", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 2\n1 1 2 3 1\n" },
        { "unreadable number", "NODES 3\n1 0 0\n2 x 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n" },
        { "unreadable corner", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 two 3 1\n" },
        { "not a number", "NODES 3\n1 0 0\n2 nan 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n" },
        { "count beyond the file", "NODES 2000000000\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n" },
        { "part zero", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 0\n" },
        { "part beyond the elements", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 99999\n" },
        { "node shared by two parts",
          "NODES 4\n1 0 0\n2 1 0\n3 0 1\n4 1 1\nELEMENTS 2\n1 1 2 3 1\n2 2 4 3 2\n" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, Read(c.text)) << c.name;
        EXPECT_EQ(nullptr, FEMS_Nodes) << c.name;
        EXPECT_EQ(0, FEMS_Memory_Total()) << c.name;
    }
    EXPECT_EQ(0, FEMS_Read_Net(Path("missing.net").c_str()));
}

// One token lost, given as a real, added, non-finite or beyond every number:
// each is refused where it stands, with the line, the field and the token,
// instead of shifting the next fields or being left unread (a lost coordinate
// used to take the next line's number, a surplus element line was never read).
TEST_F(NetTest, MutatedTokensAreRefusedNamingLineFieldAndToken)
{
    struct Case { const char* name; const char* text; const char* reason; };
    const Case cases[] = {
        { "deleted coordinate", "NODES 3\n1 0 0\n2 1\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n",
          "Zeile 3, Block NODES: die Zeile endet nach Koordinate y, es fehlt Koordinate z" },
        { "real corner", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2.0 3 1\n",
          "Zeile 6, Block ELEMENTS: Knoten 2 \"2.0\" ist keine ganze Zahl" },
        { "trailing token", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1 7\n",
          "Zeile 6, Block ELEMENTS: \"7\" steht nach Teilfläche, dem letzten Feld der Zeile" },
        { "element count one short", "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n2 1 3 2 1\n",
          "Zeile 7, Block ELEMENTS: \"2\" steht nach dem letzten der 1 Datensätze" },
        { "real count", "NODES 3.5\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n",
          "Zeile 1, Block NODES: Anzahl \"3.5\" ist keine ganze Zahl" },
        { "infinite coordinate", "NODES 3\n1 0 0\n2 1 0\n3 0 inf\nELEMENTS 1\n1 1 2 3 1\n",
          "Zeile 4, Block NODES: Koordinate z = inf ist keine endliche Zahl" },
        { "number beyond any", "NODES 3\n1 0 0\n2 1e999 0\n3 0 1\nELEMENTS 1\n1 1 2 3 1\n",
          "Zeile 3, Block NODES: Koordinate y = inf ist keine endliche Zahl" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(0, Read(c.text));
        EXPECT_STREQ(c.reason, FEMS_Refusal_Reason());
        EXPECT_EQ(nullptr, FEMS_Nodes);
    }
}

TEST_F(NetTest, NodeTakesThePartOfItsLastElement)
{
    FEMS_Node node {};
    FEMS_Element* list[8];
    node.elements = list;
    node.element_capacity = 8;
    FEMS_Element first {}, second {};
    first.part = 1;
    second.part = 2;
    FEMS_Add_Element_to_Node(&node, &first);
    FEMS_Add_Element_to_Node(&node, &second);
    EXPECT_EQ(2, node.part);
    EXPECT_EQ(2, node.element_count);
}

TEST_F(NetTest, PartsTakeConsecutiveEquationBlocks)
{
    Test_Net net;
    Test_Add_Rectangle(net, 10, 0, 1, 1, 2, 2, 2);   // part 2 first in the file
    Test_Add_Rectangle(net, 0, 0, 2, 1, 4, 2, 1);
    ASSERT_EQ(1, Read(Test_Net_Text(net)));
    ASSERT_EQ(1, FEMS_Renumber());
    for (int i = 0; i < FEMS_Node_Count; i++) {
        const FEMS_Node& node = FEMS_Nodes[i];
        if (node.part == 1) EXPECT_LT(node.equation, 15);
        else EXPECT_GE(node.equation, 15);
        EXPECT_EQ(&node, FEMS_COMVEC[node.equation]);
    }
}

// Worked by hand: the trials start at nodes 1, 4 and 2 (each the last node the
// trial before put into a level list) and stop when node 4 would start again.
// All three give the profile 5, so the first wins and the part is numbered
// once more from node 1 (the last trial would have left node 2 with number 0).
TEST_F(NetTest, EqualProfilesKeepTheFirstTrial)
{
    ASSERT_EQ(1, Read(SQUARE));
    ASSERT_EQ(1, FEMS_Renumber());
    const int equation[4] = { 0, 1, 2, 3 }, band[4] = { 3, 1, 1, 0 };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(equation[i], FEMS_Nodes[i].equation) << i;
        EXPECT_EQ(band[i], FEMS_Nodes[i].band) << i;
    }
}

TEST_F(NetTest, LevelNumberingKeepsTheBandNarrow)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 1, 20, 2, 40, 1);   // a long strip
    ASSERT_EQ(1, Read(Test_Net_Text(net)));
    ASSERT_EQ(1, FEMS_Renumber());
    for (int i = 0; i < FEMS_Node_Count; i++) EXPECT_LE(FEMS_Nodes[i].band, 6);
}

TEST_F(NetTest, MissingPartLeavesCOMVECCorrupt)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 1, 1, 2, 2, 1);
    Test_Add_Rectangle(net, 5, 0, 1, 1, 2, 2, 3);
    ASSERT_EQ(1, Read(Test_Net_Text(net)));
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, FEMS_Renumber());
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("COMVEC[9] = korrupt"));
}

}
