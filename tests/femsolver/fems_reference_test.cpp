// The reference net and the rewritten reference file.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_reference.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

class ReferenceTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        FEMS_Set_Temp_Directory(dir.c_str());
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        kxtest::TempDirTest::TearDown();
    }
    // A 2 x 1 net whose first result is y + 10 z at every node.
    void Linear_Net()
    {
        Test_Net net;
        Test_Add_Rectangle(net, 0, 0, 2, 1, 2, 1, 1);
        std::string path = Path("Profil.net");
        ASSERT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
        ASSERT_EQ(1, FEMS_Read_Net(path.c_str()));
        for (int i = 0; i < FEMS_Node_Count; i++)
            for (int r = 0; r < FEMS_RESULT_COUNT; r++)
                FEMS_Nodes[i].results[r] = r == 0 ? FEMS_Nodes[i].y + 10 * FEMS_Nodes[i].z : r;
    }
};

TEST(ReferencePathTest, DerivedFromTheFileNameOnly)
{
    struct Case { const char* net; const char* ref; };
    const Case cases[] = {
        { "/tmp/Profil.net", "/tmp/Profil.ref" },
        { "Profil.net", "Profil.ref" },
        { "/home/a.b/Profil", "/home/a.b/Profil.ref" },
        { "/home/a.b/Profil.x.net", "/home/a.b/Profil.x.ref" },
        { "Profil", "Profil.ref" },
    };
    for (const Case& c : cases) {
        char out[300];
        ASSERT_EQ(1, FEMS_Reference_Path(c.net, out, (int)sizeof out)) << c.net;
        EXPECT_STREQ(c.ref, out);
    }
    char small[8];
    EXPECT_EQ(0, FEMS_Reference_Path("/tmp/Profil.net", small, (int)sizeof small));
}

TEST_F(ReferenceTest, InterpolatesInsideOnEdgesAndJustOutside)
{
    Linear_Net();
    struct Case { double y, z; };
    const Case cases[] = { { 1, 0 }, { 0.3, 0.6 }, { 1, 0.5 }, { 2.0001, 0.5 }, { -0.01, -0.02 } };
    for (const Case& c : cases) {
        double out[FEMS_RESULT_COUNT];
        FEMS_Interpolate_Point(c.y, c.z, out);
        EXPECT_NEAR(c.y + 10 * c.z, out[0], 1e-9) << c.y << " " << c.z;
        EXPECT_NEAR(7.0, out[7], 1e-9);
    }
}

TEST_F(ReferenceTest, DegenerateSolverTriangleIsPassedOver)
{
    Linear_Net();
    // Collapse the first element of the nearest node onto a line.
    FEMS_Node* nearest = FEMS_Nearest_Node(0, 0);
    FEMS_Element* first = nearest->elements[0];
    first->nodes[1] = first->nodes[0];
    double out[FEMS_RESULT_COUNT];
    FEMS_Interpolate_Point(0.01, 0.01, out);
    for (double value : out) EXPECT_TRUE(std::isfinite(value));
}

TEST_F(ReferenceTest, ParametersAreWrittenWithTheirKeys)
{
    FEMS_Params[FEMS_P_YM] = 0.1;
    FEMS_Params[FEMS_P_ZM] = 1.23456789012;
    std::string path = Path("params.txt");
    FILE* file = fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, file);
    FEMS_Write_Params(file);
    FEMS_Write_Results(file);
    fclose(file);
    std::string text = kxtest::Read_All(path);
    EXPECT_EQ(0u, text.find("\nPARAMS 18\n#YM=    0.1\n#ZM=    1.23456789\n#IT=    0\n"));
    EXPECT_NE(std::string::npos, text.find("\n#KYZ    0\n"));
    EXPECT_NE(std::string::npos, text.find("\n#rzeta= 0\n#rom=   0\n#omin=  0\n#omax=  0\n"));
    EXPECT_EQ(std::string::npos, text.find("RESULTS"));
}

// The 16 results of a node in the order the file holds them: per unit load
// its function w and its face stresses.
const int WRITTEN[16] = { FEMS_TP_W, FEMS_TP_FACE_TAUXY, FEMS_TP_FACE_TAUXZ, FEMS_TP_FACE_TAU,
                          FEMS_VY_W, FEMS_VY_FACE_TAUXY, FEMS_VY_FACE_TAUXZ, FEMS_VY_FACE_TAU,
                          FEMS_VZ_W, FEMS_VZ_FACE_TAUXY, FEMS_VZ_FACE_TAUXZ, FEMS_VZ_FACE_TAU,
                          FEMS_TW_W, FEMS_TW_FACE_TAUXY, FEMS_TW_FACE_TAUXZ, FEMS_TW_FACE_TAU };

// The results block as printf wrote it (the oracle: snprintf of the C
// library) for the nodes and one triangle of the first three.
std::string Printf_Results(const std::vector<FEMS_Ref_Node>& node)
{
    std::string text = "\nRESULTS 16\n\nNODES " + std::to_string(node.size()) + "\n";
    char line[1100];
    for (const FEMS_Ref_Node& n : node) {
        snprintf(line, sizeof line, " %d %f %f   ", n.id, n.y, n.z);
        text += line;
        for (int r : WRITTEN) {
            snprintf(line, sizeof line, " %.7g", n.results[r]);
            text += line;
        }
        text += "\n";
    }
    snprintf(line, sizeof line, "\nELEMENTS 1\n %d %d %d\n", node[0].id, node[1].id, node[2].id);
    return text + line;
}

// The results block FEMS_Write_Results writes for the same nodes and triangle
// (the test's own arrays, not the counted allocator's), through the file path.
std::string Written_Results(std::vector<FEMS_Ref_Node>& node, const std::string& path)
{
    FEMS_Ref_Triangle triangle = { { &node[0], &node[1], &node[2] } };
    FEMS_Ref_Nodes = node.data();
    FEMS_Ref_Node_Count = (int)node.size();
    FEMS_Ref_Triangles = &triangle;
    FEMS_Ref_Triangle_Count = 1;
    FILE* file = fopen(path.c_str(), "w");
    if (file) {
        FEMS_Write_Results(file);
        fclose(file);
    }
    FEMS_Ref_Nodes = nullptr;
    FEMS_Ref_Triangles = nullptr;
    FEMS_Ref_Node_Count = FEMS_Ref_Triangle_Count = 0;
    return kxtest::Read_All(path);
}

// The node lines are written without printf, yet byte for byte as printf's
// " %d %f %f   " and " %.7g" wrote them (the oracle: snprintf of the C
// library): zeros of both signs, denormals, the switch to the exponent form
// at 1e-5 and 1e7, values that round up across a power of ten (9999999.5),
// halfway cases, the extremes of a double, and inf and nan (which the run
// refuses before it writes, and the format still must not garble).
TEST_F(ReferenceTest, NodeLinesAreWhatPrintfWrote)
{
    const double awkward[] = { 0.0, -0.0, 4.9406564584124654e-324, -2.2250738585072009e-308,
                               2.2250738585072014e-308, 1e-5, 9.9999995e-5, 0.0001, 1e-4 * 0.99999999,
                               9999999.5, 9999999.4, 99999995.0, 1234567.5, 1234568.5, 0.5, 1.5, 2.5,
                               1.0000005, 1.00000049999, 123456.75, 1e7, -1e7, 1e15, 1e16, 1.7976931348623157e308,
                               -1.7976931348623157e308, 3.14159265358979, -2.718281828, 1.0 / 3.0, 2.0 / 3.0,
                               65536.0, 0.1, 0.2, 0.30000000000000004, 1e100, 1e-100, 6.02214076e23,
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN() };
    const int count = (int)(sizeof awkward / sizeof awkward[0]);
    const double coordinates[] = { 0.0, -0.0, 1e-7, 0.0000005, -0.0000015, 12.3456785, 1e300,
                                   -1.7976931348623157e308, 4.9406564584124654e-324 };
    const int nodes = (int)(sizeof coordinates / sizeof coordinates[0]);
    std::vector<FEMS_Ref_Node> node(nodes);
    std::vector<std::vector<double>> results(nodes, std::vector<double>(FEMS_RESULT_COUNT));
    for (int i = 0; i < nodes; i++) {
        node[i].id = i == 0 ? -2147483647 - 1 : 1000 * i + 7;
        node[i].y = coordinates[i];
        node[i].z = -coordinates[nodes - 1 - i];
        node[i].results = results[i].data();
        for (int r = 0; r < FEMS_RESULT_COUNT; r++) results[i][r] = awkward[(i * FEMS_RESULT_COUNT + r) % count];
    }
    EXPECT_EQ(Printf_Results(node), Written_Results(node, Path("results.txt")));
}

// The writer forms the digits of " %.7g" and " %f" itself where one scaling
// by an exact power of ten decides them, and leaves the rest (zeros, extreme
// values, near-halfway cases) to std::to_chars: every value of a large table
// must come out as snprintf writes it (the oracle: the C library's printf).
// The table: values of random bits over the whole range; random values of
// every decade from 1e-20 to 1e25 with 1 to 17 significant digits; decimal
// halfway cases (d.dddddd5 x 10^k with 7 digits) and their neighbours one and
// two units of the last place away; the power-of-ten boundaries where the
// exponent form begins (1e-5, 1e7) and where rounding carries (9.9999995
// x 10^k), and coordinates likewise for " %f".
TEST_F(ReferenceTest, FormedDigitsAreWhatPrintfWrites)
{
    std::mt19937_64 random(20261218);
    std::vector<double> values;
    std::uniform_int_distribution<uint64_t> bits;
    for (int k = 0; k < 30000; k++) {
        uint64_t b = bits(random);
        double v;
        memcpy(&v, &b, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    for (int e = -20; e <= 25; e++)
        for (int digits = 1; digits <= 17; digits++)
            for (int k = 0; k < 40; k++) {
                double scale = pow(10.0, digits - 1);
                double v = round(unit(random) * scale) / scale * pow(10.0, e);
                values.push_back(k % 2 ? -v : v);
            }
    for (int e = -18; e <= 22; e++)
        for (int k = 0; k < 200; k++) {
            double halfway = (std::uniform_int_distribution<long>(1000000, 9999999)(random) + 0.5) * pow(10.0, e - 6);
            for (double v : { halfway, nextafter(halfway, 0.0), nextafter(halfway, 1e300),
                              nextafter(nextafter(halfway, 0.0), 0.0), nextafter(nextafter(halfway, 1e300), 1e300) })
                values.push_back(v);
        }
    for (int e = -17; e <= 23; e++)
        for (double m : { 1.0, 9.9999995, 9.999999499999, 9.9999995000001, 9.99999999 }) {
            double v = m * pow(10.0, e);
            for (double w : { v, nextafter(v, 0.0), nextafter(v, 1e300) }) {
                values.push_back(w);
                values.push_back(-w);
            }
        }
    for (int k = 0; k < 20000; k++) {
        double v = std::uniform_real_distribution<double>(-2e8, 2e8)(random) / pow(10.0, k % 12);
        values.push_back(v);
        values.push_back((round(v * 1e6) + 0.5) / 1e6);   // halfway at the sixth decimal
    }
    const int nodes = (int)(values.size() + FEMS_RESULT_COUNT - 1) / FEMS_RESULT_COUNT;
    std::vector<FEMS_Ref_Node> node(nodes);
    std::vector<double> results((size_t)nodes * FEMS_RESULT_COUNT);
    size_t next = 0;
    for (int i = 0; i < nodes; i++) {
        node[i].id = i + 1;
        node[i].y = values[(7 * (size_t)i) % values.size()];
        node[i].z = values[(7 * (size_t)i + 3) % values.size()];
        node[i].results = &results[(size_t)i * FEMS_RESULT_COUNT];
        for (int r : WRITTEN) node[i].results[r] = values[next++ % values.size()];
    }
    const std::string expected = Printf_Results(node);
    const std::string written = Written_Results(node, Path("results.txt"));
    if (written == expected) return;
    // The first line that differs, for the reader of a failure.
    size_t at = 0;
    while (at < written.size() && at < expected.size() && written[at] == expected[at]) at++;
    size_t line = expected.rfind('\n', at) + 1;
    ADD_FAILURE() << "written:  " << written.substr(line, written.find('\n', at) - line) << "\nexpected: "
                  << expected.substr(line, expected.find('\n', at) - line);
}

long s_allocations;
long s_last_total;

void Count_Allocations(long total)
{
    if (total > s_last_total) s_allocations++;
    s_last_total = total;
}

// The reference net takes its blocks whatever its size: the nodes, the
// results of all nodes in one block, the triangles. Before, every reference
// node took a block of its own for its results.
TEST_F(ReferenceTest, ReadingTheReferenceNetTakesThreeBlocksWhateverItsSize)
{
    Linear_Net();
    for (int side : { 2, 30 }) {
        SCOPED_TRACE(side);
        Test_Net ref;
        Test_Add_Rectangle(ref, 0, 0, 2, 1, side, side, 1);
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(ref)));
        FEMS_Release_Reference();
        const long before = FEMS_Memory_Total();
        s_allocations = 0;
        s_last_total = before;
        FEMS_Set_Memory_Meter(Count_Allocations);
        ASSERT_EQ(1, FEMS_Read_Reference_Net(Path("Profil.net").c_str()));
        FEMS_Set_Memory_Meter(nullptr);
        EXPECT_EQ((side + 1) * (side + 1), FEMS_Ref_Node_Count);
        EXPECT_EQ(3, s_allocations);
        for (int i = 0; i < FEMS_Ref_Node_Count; i++)   // each node's own results
            EXPECT_EQ(FEMS_Ref_Nodes[0].results + (long)i * FEMS_RESULT_COUNT, FEMS_Ref_Nodes[i].results);
        FEMS_Release_Reference();
        EXPECT_EQ(before, FEMS_Memory_Total());
    }
}

TEST_F(ReferenceTest, RunRewritesTheReferenceFile)
{
    Test_Net net, ref;
    Test_Add_Rectangle(net, 0, 0, 1, 2, 6, 12, 1);
    Test_Add_Rectangle(ref, 0, 0, 1, 2, 2, 3, 1);
    std::string net_path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(ref)));
    ASSERT_EQ(1, FEMS_Run(net_path.c_str()));
    std::string text = kxtest::Read_All(Path("Profil.ref"));
    EXPECT_EQ(0u, text.find("\nPARAMS 18\n#YM=    0.5\n"));
    EXPECT_NE(std::string::npos, text.find("\n\nRESULTS 16\n\nNODES 12\n 1 0.000000 0.000000   "));
    EXPECT_NE(std::string::npos, text.find("\nELEMENTS 12\n 1 2 3\n 1 3 4\n"));
    // Sixteen results per node line.
    size_t line = text.find("\n 1 0.000000");
    std::string first = text.substr(line + 1, text.find('\n', line + 1) - line - 1);
    int fields = 0;
    for (size_t i = 0; i < first.size(); i++)
        if (first[i] != ' ' && (i == 0 || first[i - 1] == ' ')) fields++;
    EXPECT_EQ(3 + 16, fields);
}

// The reference net in the mesh generator's format (a node "%d %f %f", an
// element "%d   %d %d %d   %d", the blocks apart by an empty line) is read
// whole; each structural mutant of it is refused on its line, naming the field
// and the token, as the net file's reader refuses it (the same grammar: one
// record a line, nothing after its last field, nothing after a block's last
// record but the next keyword). The fscanf reader took every one of them and
// put the results onto shifted nodes.
TEST_F(ReferenceTest, StructuralMutantsOfTheReferenceNetAreRefusedOnTheirLine)
{
    const std::string valid = "NODES 4\n1 0.000000 0.000000\n2 10.000000 0.000000\n3 10.000000 10.000000\n"
                              "4 0.000000 10.000000\n\nELEMENTS 2\n1   1 2 3   1\n2   1 3 4   1\n";
    std::string net_path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), valid));
    ASSERT_EQ(1, FEMS_Read_Reference_Net(net_path.c_str())) << FEMS_Refusal_Reason();
    ASSERT_EQ(4, FEMS_Ref_Node_Count);
    EXPECT_EQ(3, FEMS_Ref_Nodes[2].id);
    EXPECT_EQ(10.0, FEMS_Ref_Nodes[2].z);
    ASSERT_EQ(2, FEMS_Ref_Triangle_Count);
    EXPECT_EQ(&FEMS_Ref_Nodes[3], FEMS_Ref_Triangles[1].nodes[2]);
    FEMS_Release_Reference();

    struct Case { const char* name; const char* from; const char* to; const char* reason; };
    const Case cases[] = {
        { "node number deleted", "\n2 10.000000 0.000000\n", "\n10.000000 0.000000\n",
          "Zeile 3, Block NODES: Knotennummer \"10.000000\" ist keine ganze Zahl" },
        { "node number doubled", "\n2 10.000000 0.000000\n", "\n2 2 10.000000 0.000000\n",
          "Zeile 3, Block NODES: \"0.000000\" steht nach Koordinate z, dem letzten Feld der Zeile" },
        { "token appended to a node", "\n3 10.000000 10.000000\n", "\n3 10.000000 10.000000 7\n",
          "Zeile 4, Block NODES: \"7\" steht nach Koordinate z, dem letzten Feld der Zeile" },
        { "coordinate deleted", "\n3 10.000000 10.000000\n", "\n3 10.000000\n",
          "Zeile 4, Block NODES: die Zeile endet nach Koordinate y, es fehlt Koordinate z" },
        { "node line doubled", "\n2 10.000000 0.000000\n", "\n2 10.000000 0.000000\n2 10.000000 0.000000\n",
          "Zeile 6, Block NODES: \"4\" steht nach dem letzten der 4 Datensätze" },
        { "element line doubled", "2   1 3 4   1\n", "2   1 3 4   1\n2   1 3 4   1\n",
          "Zeile 10, Block ELEMENTS: \"2\" steht nach dem letzten der 2 Datensätze" },
        { "corner deleted", "\n1   1 2 3   1\n", "\n1   1 2   1\n",
          "Zeile 8, Block ELEMENTS: die Zeile endet nach Knoten 3, es fehlt Teilfläche" },
        { "token appended to an element", "\n1   1 2 3   1\n", "\n1   1 2 3   1 7\n",
          "Zeile 8, Block ELEMENTS: \"7\" steht nach Teilfläche, dem letzten Feld der Zeile" },
        { "corner given as a real", "\n1   1 2 3   1\n", "\n1   1 2.0 3   1\n",
          "Zeile 8, Block ELEMENTS: Knoten 2 \"2.0\" ist keine ganze Zahl" },
        { "part beyond the elements", "\n2   1 3 4   1\n", "\n2   1 3 4   3\n",
          "Zeile 9, Block ELEMENTS: Element 2: Teilfläche 3 ist keine von 1 bis 2" },
        { "count given as a real", "NODES 4\n", "NODES 4.0\n",
          "Zeile 1, Block NODES: Anzahl \"4.0\" ist keine ganze Zahl" },
        { "coordinate not finite", "\n4 0.000000 10.000000\n", "\n4 0.000000 inf\n",
          "Zeile 5, Block NODES: Koordinate z = inf ist keine endliche Zahl" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = valid;
        size_t at = text.find(c.from);
        ASSERT_NE(std::string::npos, at);
        text.replace(at, strlen(c.from), c.to);
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), text));
        EXPECT_EQ(0, FEMS_Read_Reference_Net(net_path.c_str()));
        EXPECT_STREQ(c.reason, FEMS_Refusal_Reason());
        EXPECT_EQ(nullptr, FEMS_Ref_Nodes);
        EXPECT_EQ(0, FEMS_Ref_Node_Count);
    }
}

// A reference file without a usable reference net is refused: the run ends
// (1) and leaves the file as it was.
TEST_F(ReferenceTest, UnusableReferenceNetLeavesTheFileAsItWas)
{
    Test_Net net;
    Test_Add_Rectangle(net, 0, 0, 1, 1, 4, 4, 1);
    std::string net_path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
    const char* const bad[] = {
        "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 1\n1 1 2 4 1\n",
        "NODES 3\n1 0 0\n2 1 0\nELEMENTS 1\n1 1 2 3 1\n",
        "NODES 3\n1 0 0\n2 1 0\n3 0 1\nELEMENTS 2\n1 1 2 3 1\n",
    };
    for (const char* text : bad) {
        ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), text));
        testing::internal::CaptureStderr();
        // Solved, but the refused reference file delivers nothing.
        ASSERT_EQ(FEMS_RUN_NOT_DELIVERED, FEMS_Run(net_path.c_str()));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(text, kxtest::Read_All(Path("Profil.ref")));
        EXPECT_EQ(0u, err.find("tiverk: " + Path("Profil.ref") + ": ")) << err;
        EXPECT_EQ(nullptr, FEMS_Ref_Nodes);
        FEMS_Release_Run();
    }
}

}
