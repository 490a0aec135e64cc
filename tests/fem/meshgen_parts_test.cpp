// The mesh generator's parts: input reading and refusal, arcs, element sizes,
// line nodes, the net file, the attempts, and the guards of the smoothing.
#include "fem/mesh_advance.h"
#include "fem/mesh_driver.h"
#include "fem/mesh_front.h"
#include "fem/mesh_input.h"
#include "fem/mesh_internal.h"
#include "fem/mesh_size.h"
#include "fem/mesh_smooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "platform/qeltwin.h"
#include "support/kx_test_support.h"

namespace {

const double PI = 3.14159265358979323846;

using kxtest::Read_All;

class MeshParts : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Free_Net();
        Mesh.size_factor = 1.0;
    }
    void TearDown() override
    {
        Free_Net();
        TempDirTest::TearDown();
    }

    std::string Write_File(const char* name, const std::string& text)
    {
        std::string path = Path(name);
        EXPECT_TRUE(kxtest::Write_File(path, text)) << path;
        return path;
    }

    // Reads the three sections of a text through the readers; their results and-ed.
    int Read_Text(const std::string& text)
    {
        std::string path = Write_File("in.net", text);
        FILE* f = fopen(path.c_str(), "r");
        int ok = Read_Net_Points(f) && Read_Net_Lines(f) && Read_Net_Areas(f);
        fclose(f);
        return ok;
    }
};

const char SQUARE[] =
    "\nPOINTS 4\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n"
    "\nLINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
    "\nAREAS 1\n 1 4 0 0 0 0 0 0 1 0 2 0 3 0\n";

// ---------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------

TEST_F(MeshParts, SectionsAreFoundInAnyOrderAndIndexesArePositions)
{
    ASSERT_TRUE(Read_Text("AREAS 1\n 7 3 0 0 0 0 0 0 1 0 2 0\n"
                          "LINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                          "POINTS 3\n50 0 0\n60 4 0\n70 0 3\n"));
    ASSERT_EQ(Mesh.point_count, 3);
    EXPECT_EQ(Mesh.line[0].start, &Mesh.point[0]);   // index 0 is the first record, id 50
    EXPECT_EQ(Mesh.line[0].start->id, 50);
    EXPECT_EQ(Mesh.line[1].end->id, 70);
    EXPECT_DOUBLE_EQ(Mesh.line[0].length, 4.0);
    EXPECT_EQ(Mesh.line[2].active, 1);
    EXPECT_EQ(Mesh.area[0].id, 7);
    EXPECT_EQ(Mesh.area[0].outer->line[2], &Mesh.line[2]);
}

struct ArcCase {
    double rho, xb, yb;
    int    n;
    double xc, yc, radius, apex_x, apex_y;
};

TEST_F(MeshParts, ArcsFollowTheRelativeArcHeight)
{
    const ArcCase cases[] = {
        {0.5, 2, 0, 39, 1, 0, 1, 1, 1},      // half circle bulging left
        {-0.5, 2, 0, 38, 1, 0, 1, 1, -1},    // bulging right; 6.283185307 - pi is just below 180 degrees
        {(1 - std::cos(PI / 4)) / (2 * std::sin(PI / 4)), 1, 1, 21, 1, 0, 1,
         1 - std::cos(PI / 4), std::sin(PI / 4)},   // quarter circle: 19 inner points
    };
    for (const ArcCase& c : cases) {
        SCOPED_TRACE(c.rho);
        POINT a{}, b{};
        b.x = c.xb, b.y = c.yb;
        CIRCLE arc{};
        arc.rho = c.rho;
        LINE line{};
        line.start = &a, line.end = &b, line.arc = &arc;
        ASSERT_TRUE(Build_Circle(&line));
        EXPECT_EQ(arc.n, c.n);
        EXPECT_NEAR(arc.xc, c.xc, 1e-12);
        EXPECT_NEAR(arc.yc, c.yc, 1e-12);
        EXPECT_NEAR(arc.radius, c.radius, 1e-12);
        EXPECT_NEAR(line.length, arc.angle_deg * c.radius * 0.017453292519444445, 1e-12);
        double x, y;
        Arc_Point_at_Length(&line, 0.5 * line.length, &x, &y);
        EXPECT_NEAR(x, c.apex_x, 1e-9);
        EXPECT_NEAR(y, c.apex_y, 1e-9);
        EXPECT_NEAR(arc.x[arc.n - 1], c.xb, 1e-15);
        for (int k = 0; k < arc.n; k++) EXPECT_NEAR(std::hypot(arc.x[k] - arc.xc, arc.y[k] - arc.yc), c.radius, 1e-9);
        Arc_Point_at_Length(&line, 2.0 * line.length, &x, &y);   // clamped to the end
        EXPECT_NEAR(x, c.xb, 1e-9);
        Mesh_Free(arc.x);
        Mesh_Free(arc.y);
    }
    EXPECT_NEAR(PI, 180 * 0.017453292519444445, 1e-9);
}

// A CP850 text as it reaches the terminal.
std::string Console(const char* cp850)
{
    char text[1024];
    QUBConsoleText(cp850, text, sizeof text);
    return text;
}

struct RefusedCase {
    const char* what;
    const char* text;
    const char* message;
};

TEST_F(MeshParts, BadInputIsRefusedWithAMessageAndTheFileStays)
{
    const RefusedCase cases[] = {
        {"point index of a line", "POINTS 2\n1 0 0\n2 1 0\nLINES 1\n1 0 2 0\nAREAS 0\n",
         "Linie 1 bezieht sich auf unbekannte(n) Knoten!"},
        {"negative point index", "POINTS 2\n1 0 0\n2 1 0\nLINES 1\n4 -1 1 0\nAREAS 0\n",
         "Linie 4 bezieht sich auf unbekannte(n) Knoten!"},
        {"line index of the outer loop", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                                         "AREAS 1\n 5 3 0 0 0 0 0 0 1 0 3 0\n",
         "bezieht sich auf unbekannte Linie 3!"},
        {"line index of a hole", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                                 "AREAS 1\n 5 3 1 0 0 0 0 0 1 0 2 0 1 9 0\n",
         "bezieht sich auf unbekannte Linie 9!"},
        {"inner line index", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                             "AREAS 1\n 5 3 0 0 1 0 0 0 1 0 2 0 -2\n",
         "bezieht sich auf unbekannte Linie -2!"},
        {"inner point index", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                              "AREAS 1\n 5 3 0 0 0 1 0 0 1 0 2 0 3\n",
         "bezieht sich auf einen unbekannten Punkt!"},
        {"negative count", "POINTS -4\nLINES 0\nAREAS 0\n",
         "Zeile 1, Block POINTS: Abschnitt POINTS hat keine gültige Anzahl: -4"},
        // A lost, real or surplus token is refused where it stands, naming
        // line, field and token, instead of shifting the fields after it.
        {"count followed by a token", "POINTS 1 7\n1 0 0\nLINES 0\nAREAS 0\n",
         "Zeile 1, Block POINTS: \"7\" steht nach Anzahl, dem letzten Feld der Zeile"},
        {"real point index", "POINTS 2\n1 0 0\n2 1 0\nLINES 1\n1 0.0 1 0\nAREAS 0\n",
         "Zeile 5, Block LINES: Anfangspunkt \"0.0\" ist keine ganze Zahl"},
        {"deleted coordinate", "POINTS 2\n1 0 0\n2 1\nLINES 0\nAREAS 0\n",
         "Zeile 4, Block POINTS: Punkt-y \"LINES\" ist keine Zahl"},
        {"token after the last area", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                                      "AREAS 1\n 5 3 0 0 0 0 0 0 1 0 2 0 7\n",
         "Zeile 10, Block AREAS: \"7\" steht nach dem letzten der 1 Datensätze"},
        {"missing section", "POINTS 0\nAREAS 0\n", "Abschnitt LINES fehlt"},
        {"truncated record", "POINTS 2\n1 0 0\n2 1\n", "Zeile 4, Block POINTS: die Datei endet, es fehlt Punkt-y"},
        {"no outer loop", "POINTS 0\nLINES 0\nAREAS 1\n 3 0 0 0 0 0\n", "hat keinen Au"},
        {"huge hole count", "POINTS 0\nLINES 0\nAREAS 1\n 3 1 2000000000 0 0 0\n", "ltige Anzahl"},
        {"open outer loop", "POINTS 4\n1 0 0\n2 4 0\n3 0 3\n4 9 9\nLINES 3\n1 0 1 0\n2 1 2 0\n3 3 0 0\n"
                            "AREAS 1\n 5 3 0 0 0 0 0 0 1 0 2 0\n",
         "nicht geschlossen"},
        {"clockwise outer loop", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                                 "AREAS 1\n 5 3 0 0 0 0 0 1 2 1 1 1\n",
         "gegen den Uhrzeigersinn"},
        {"coordinate that is no number", "POINTS 3\n1 0 0\n2 4 nan\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n"
                                         "3 2 0 0\nAREAS 1\n 5 3 0 0 0 0 0 0 1 0 2 0\n",
         "Zeile 3, Block POINTS: Punkt-y = nan ist keine endliche Zahl"},
        {"infinite coordinate", "POINTS 3\n1 0 0\n2 4 0\n3 -inf 3\nLINES 0\nAREAS 0\n",
         "Zeile 4, Block POINTS: Punkt-x = -inf ist keine endliche Zahl"},
        {"arc height that is no number", "POINTS 2\n1 0 0\n2 4 0\nLINES 1\n1 0 1 nan\nAREAS 0\n",
         "Zeile 5, Block LINES: relative Pfeilhöhe = nan ist keine endliche Zahl"},
        {"infinite arc height", "POINTS 2\n1 0 0\n2 4 0\nLINES 1\n1 0 1 inf\nAREAS 0\n",
         "Zeile 5, Block LINES: relative Pfeilhöhe = inf ist keine endliche Zahl"},
        {"zero chord of an arc", "POINTS 2\n1 0 0\n2 0 0\nLINES 1\n1 0 1 0.5\nAREAS 0\n", "Linie 1: Sehnenl"},
        // A straight line on one place would never get its nodes placed.
        {"straight line on one place", "POINTS 2\n1 3 3\n2 3 3\nLINES 1\n1 0 1 0\nAREAS 0\n",
         "Linie 1: Sehnenl"},
        // h = rho c overflows: radius and angle would be no numbers.
        {"arc height beyond any radius", "POINTS 2\n1 0 0\n2 4 0\nLINES 1\n3 0 1 1e308\nAREAS 0\n",
         "Linie 3: Bogen mit der Pfeilh"},
        {"arc height below any radius", "POINTS 2\n1 0 0\n2 4 0\nLINES 1\n3 0 1 1e-310\nAREAS 0\n",
         "Linie 3: Bogen mit der Pfeilh"},
        {"loop direction 2", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                             "AREAS 1\n 5 3 0 0 0 0 0 0 1 2 2 0\n",
         "Fläche 5: ungültige Laufrichtung 2!"},
        {"loop direction -1", "POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                              "AREAS 1\n 5 3 1 0 0 0 0 0 1 0 2 0 1 0 -1\n",
         "Fläche 5: ungültige Laufrichtung -1!"},
        {"hole outside the outer loop",
         "POINTS 7\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 20 4\n6 20 6\n7 22 5\n"
         "LINES 7\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 4 0\n"
         "AREAS 1\n 1 4 1 0 0 0 0 0 1 0 2 0 3 0 3 4 0 5 0 6 0\n",
         "Fläche 1: Loch 1 liegt nicht im Außenrand!"},
        {"hole sticking out of the outer loop",
         "POINTS 7\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 8 4\n6 8 6\n7 12 5\n"
         "LINES 7\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 4 0\n"
         "AREAS 1\n 1 4 1 0 0 0 0 0 1 0 2 0 3 0 3 4 0 5 0 6 0\n",
         "Fläche 1: Loch 1 liegt nicht im Außenrand!"},
        // The outline crosses itself and still encloses 35 counter-clockwise.
        {"outline crossing itself",
         "POINTS 5\n1 0 0\n2 10 0\n3 10 10\n4 4 -3\n5 0 10\n"
         "LINES 5\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 4 0\n5 4 0 0\n"
         "AREAS 1\n 1 5 0 0 0 0 0 0 1 0 2 0 3 0 4 0\n",
         "Fläche 1: Die Ränder schneiden sich!"},
        // The outline runs from (0, 0) to (4, 0) and comes back along the same
        // line from (2, 0): a strip of no width that the front never closes.
        {"outline running back along itself",
         "POINTS 4\n1 0 0\n2 2 0\n3 254 0\n4 4 0\n"
         "LINES 4\n1 0 1 0\n2 1 2 0.2\n3 2 3 0\n4 3 0 0\n"
         "AREAS 1\n 1 4 0 0 0 0\n 3 1\n 2 1\n 1 1\n 0 1\n",
         "Fläche 1: Die Ränder schneiden sich!"},
        // A hole lying on the outer loop along one side.
        {"hole on the outer loop along a side",
         "POINTS 7\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 2 0\n6 6 0\n7 4 3\n"
         "LINES 7\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 4 0\n"
         "AREAS 1\n 1 4 1 0 0 0 0 0 1 0 2 0 3 0 3 6 1 5 1 4 1\n",
         "Fläche 1: Die Ränder schneiden sich!"},
        // The outline goes up the y axis from (0, 0) to (0, 64), comes back on
        // a half circle to (0, 24), a corner on that first edge, and closes over
        // (0.5, 3.5): a half disc and a sliver that touch in (0, 24). Every
        // attempt of the front failed, which took seconds under the sanitizers.
        {"corner on the outline's own edge",
         "POINTS 4\n1 0 0\n2 0 64\n3 0 24\n4 0.5 3.5\n"
         "LINES 4\n1 0 1 0\n2 1 2 1\n3 2 3 0\n4 3 0 0\n"
         "AREAS 1\n 1 4 0 0 0 0\n 3 1\n 2 1\n 1 1\n 0 1\n",
         "Fläche 1: Ein Rand berührt sich selbst!"},
        // Two triangles that meet in the corner (2, 2), as one loop.
        {"outline touching itself",
         "POINTS 6\n1 0 0\n2 4 0\n3 2 2\n4 4 4\n5 0 4\n6 2 2\n"
         "LINES 6\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 4 0\n5 4 5 0\n6 5 0 0\n"
         "AREAS 1\n 1 6 0 0 0 0 0 0 1 0 2 0 3 0 4 0 5 0\n",
         "Fläche 1: Ein Rand berührt sich selbst!"},
        // Two holes of 64 each in an outline of 100: the net area is -28.
        {"holes larger than the outline",
         "POINTS 8\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 1 1\n6 9 1\n7 9 9\n8 1 9\n"
         "LINES 8\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 7 0\n8 7 4 0\n"
         "AREAS 1\n 1 4 2 0 0 0 0 0 1 0 2 0 3 0 4 7 1 6 1 5 1 4 1 4 7 1 6 1 5 1 4 1\n",
         "Fläche 1: Die Nettofläche -28 ist nicht positiv!"},
        // A needle 50 wide and 1e7 long: some ten million elements.
        {"element estimate beyond the limit",
         "POINTS 4\n1 0 0\n2 50 0\n3 14 1.00444e+07\n4 4 3\n"
         "LINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\nAREAS 1\n 1 4 0 0 0 0 0 0 1 0 2 0 3 0\n",
         "Elemente, mehr als die zulässigen 1000000!"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write_File("refused.net", c.text);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int result = Generate_Net(path.c_str(), 1.0, 0);
        // A run's messages reach standard error alone, its output stays clean.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        std::string out = Mesh_Run_Messages();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, 0);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        EXPECT_NE(err.find("Fataler Fehler bei der Netzgenerierung!"), std::string::npos);
        // One line on standard error names the file and the reason, in the
        // terminal's character set.
        EXPECT_NE(err.find("Netzgenerierung: " + path + ": "), std::string::npos) << err;
        EXPECT_NE(err.find(Console(c.message)), std::string::npos) << err;
        EXPECT_EQ(Read_All(path), c.text);
    }
}

// The reason on standard error is CP850 text like every refusal: under a
// UTF-8 locale its umlauts arrive as UTF-8, not as bytes of the code page.
TEST_F(MeshParts, RefusalOnStandardErrorIsInTheTerminalsCharacterSet)
{
    std::string path = Write_File("crossing.net",
                                  "POINTS 5\n1 0 0\n2 10 0\n3 10 10\n4 4 -3\n5 0 10\n"
                                  "LINES 5\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 4 0\n5 4 0 0\n"
                                  "AREAS 1\n 1 5 0 0 0 0 0 0 1 0 2 0 3 0 4 0\n");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Generate_Net(path.c_str(), 1.0, 0), 0);
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(u8"Netzgenerierung: " + path + u8": Fläche 1: Die Ränder schneiden sich!\n"),
              std::string::npos)
        << err;
}

// Outlines at the ends of the number range: a square of side 1e36 is meshed,
// a sliver 1e-300 wide is given up; both in bounded time, with no integer
// conversion of a number beyond its range on the way (the sanitizers watch).
TEST_F(MeshParts, ExtremeOutlinesEndInBoundedTime)
{
    const struct {
        const char* what;
        const char* points;
        int         result;
    } cases[] = {
        {"square of side 1e36", "POINTS 4\n1 0 0\n2 1e36 0\n3 1e36 1e36\n4 0 1e36\n", 1},
        {"sliver 1e-300 wide", "POINTS 4\n1 0 0\n2 10 0\n3 10 1e-300\n4 0 1e-300\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write_File("extreme.net", std::string(c.points) +
                                      "LINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n"
                                      "AREAS 1\n 1 4 0 0 0 0 0 0 1 0 2 0 3 0\n");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Generate_Net(path.c_str(), 1.0, 0), c.result);
        testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        if (c.result) {
            EXPECT_EQ(Read_All(path).rfind("NODES ", 0), 0u);
        }
    }
}

// Two outlines of the fuzz campaign on which the front ran for seconds. The
// first is the outline that runs back along itself (above) with its corner
// (2, 0) moved to (2, 0.004): the arc of relative height 0.2 over the chord
// of 252 rises 50.4, so the area is a half disc of 8,706 with a needle of
// 0.11 degrees (atan(0.004 / 2)) at (0, 0), not a thin strip. The second is
// the I-section whose top flange was pulled out to (1000, 10): a wedge of
// 0.086 degrees (atan(1.5 / 1000)) and 1,010 long, sizes from 0.1 to 15. The
// front closes no corner under asin 0.01 = 0.57 degrees by its corner rule and
// fails every attempt at the size factor 1, as before; but the wedge meshes at
// the factors 2 and 6, so neither is refused. The work, counted in front nodes
// looked at near new nodes, was: the half disc's second attempt passed its
// rings' area at the 581st element and ran on to 9,508 outside the area (6.9
// million nodes in all), now given up there (0.11 million); the wedge's
// buckets of the coarsest size (24 by 20) held hundreds of the thin part's
// nodes (41.8 million in three attempts, 74.6 million for the net at the
// factor 2), now buckets of four nodes' share of the area (2.3 and 4.8
// million). The nets that are made stay the same.
const char THIN_STRIP_ARC[] =
    "POINTS 4\n1 0 0\n2 2 0.004\n3 254 0\n4 4 0\n"
    "LINES 4\n1 0 1 0\n2 1 2 0.2\n3 2 3 0\n4 3 0 0\n"
    "AREAS 1\n 1 4 0 0 0 0\n 3 1\n 2 1\n 1 1\n 0 1\n";
const char FLANGE_WEDGE[] =
    "POINTS 16\n1 -10 -10\n2 10 -10\n3 10.05 4\n4 0.25 -8.5\n5 0.45 -6.7\n6 0.7 7\n"
    "7 0.5 8\n8 0 8.5\n9 1000 10\n10 -10 10\n11 -100 8.5\n12 -2.25 8.5\n13 -0.45 6.7\n"
    "14 -0.45 -6.7\n15 -2.2508 0.5\n16 -10 -8\n"
    "LINES 16\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 4 0.29059327376\n5 4 5 0\n6 5 6 0.2071\n"
    "7 6 7 0\n8 7 8 0\n9 8 9 0\n10 9 10 0\n11 10 11 0\n12 11 12 0.20710678118654752\n"
    "13 12 13 0\n14 13 14 0.2071062\n15 14 15 0\n16 15 0 0\n"
    "AREAS 1\n 1 16 0 0 0 0 0 0 1 0 2 0 3 0 4 0 5 0 6 0 7 0 8 0 9 0 10 0 11 0 12 0 13 0 14 0 15 0\n";

TEST_F(MeshParts, NeedleCornersFailWithoutSearchingTheWholeFront)
{
    const struct {
        const char* what;
        const char* text;
        double      factor;
        int         result;
        long        most_examined;
    } cases[] = {
        {"half disc with a needle of 0.11 degrees", THIN_STRIP_ARC, 1.0, 0, 1000000},
        {"flange run out into a wedge of 0.086 degrees", FLANGE_WEDGE, 1.0, 0, 5000000},
        // The same net of 72,770 elements as before the buckets were made
        // smaller.
        {"the same wedge at the factor 2", FLANGE_WEDGE, 2.0, 1, 10000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = Write_File("needle.net", c.text);
        long before = Front_Nodes_Examined();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Generate_Net(path.c_str(), c.factor, 0), c.result);
        testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_LE(Front_Nodes_Examined() - before, c.most_examined);
        if (c.result) {
            EXPECT_NE(Read_All(path).find("\nELEMENTS 72770\n"), std::string::npos);
        } else {
            // Given up after the three attempts, the reason on standard error.
            EXPECT_NE(err.find("Netzgenerierung: " + path + ": Advance_Front: "), std::string::npos) << err;
            EXPECT_EQ(Read_All(path), c.text);
        }
    }
}

// The element limit is the run's: a smaller one refuses the square of side
// ten before anything is meshed, and it survives the release of the records.
TEST_F(MeshParts, ElementLimitRefusesBeforeMeshing)
{
    Mesh.element_limit = 50;
    Free_Net();
    EXPECT_EQ(Mesh_Element_Limit(), 50);
    std::string path = Write_File("square.net", SQUARE);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Generate_Net(path.c_str(), 1.0, 0), 0);
    // A run's messages reach standard error alone, its output stays clean.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    std::string out = Mesh_Run_Messages();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("mehr als die zulässigen 50!"), std::string::npos) << out;
    EXPECT_EQ(Read_All(path), SQUARE);
    Mesh.element_limit = 0;
    EXPECT_EQ(Mesh_Element_Limit(), MESH_MAX_ELEMENTS);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Generate_Net(path.c_str(), 1.0, 0), 1);
    testing::internal::GetCapturedStdout();
}

// The limit holds for the net made, not only for the estimate, which can be
// several times low: the square's estimate is 462 and its net 468 elements,
// and a sliver 0.001 high and 10,000 long is estimated at 486 while its long
// side alone needs about 100,000 nodes of the smallest size, 0.1. A run beyond
// the limit is refused after its first attempt (the next would be only two per
// cent coarser), early: the front stops once it passes the limit, and a line
// with more than twice the limit in segments makes no nodes at all.
TEST_F(MeshParts, ElementLimitHoldsForTheNetMade)
{
    const std::string sliver = "\nPOINTS 3\n1 0 0\n2 10000 0\n3 10000 0.001\n"
                               "\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                               "\nAREAS 1\n 1 3 0 0 0 0 0 0 1 0 2 0\n";
    struct Case {
        const char* what;
        std::string text;
        long limit;
        const char* message;   // null: the net is made
    };
    const Case cases[] = {
        {"square at its net's size", SQUARE, 468, nullptr},
        {"square, net checks pass the limit", SQUARE, 467, "468 Elemente, mehr als die zulässigen 467!"},
        {"square, front passes the limit", SQUARE, 465, "Advance_Front: Mehr als die zulässigen 465 Elemente!"},
        {"sliver", sliver, 2000, "Linie 1: mehr als 4002 Knoten, mehr als die zulässigen 2000 Elemente!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh.element_limit = c.limit;
        std::string path = Write_File("limit.net", c.text);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int result = Generate_Net(path.c_str(), 1.0, 0);
        // A run's messages reach standard error alone, its output stays clean.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        std::string out = Mesh_Run_Messages();
        std::string err = testing::internal::GetCapturedStderr();
        if (!c.message) {
            EXPECT_EQ(result, 1) << out;
            EXPECT_NE(Read_All(path).find("\nELEMENTS 468\n"), std::string::npos);
            continue;
        }
        EXPECT_EQ(result, 0);
        size_t at = out.find(c.message);
        ASSERT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find(c.message, at + 1), std::string::npos) << "tried again:\n" << out;
        EXPECT_NE(err.find(Console(c.message)), std::string::npos) << err;
        EXPECT_EQ(Read_All(path), c.text);
    }
    Mesh.element_limit = 0;
}

// The empty net is written as before, but a run on no input is no success.
TEST_F(MeshParts, MissingInputGivesAnEmptyNetAndFails)
{
    std::string path = dir + "/none.net";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Generate_Net(path.c_str(), 1.0, 0), 0);
    // A run's messages reach standard error alone, its output stays clean.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    std::string out = Mesh_Run_Messages();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("ffnungsfehler: " + path), std::string::npos);
    EXPECT_NE(err.find("Netzgenerierung: " + path + ": Datei"), std::string::npos) << err;
    EXPECT_EQ(Read_All(path), "NODES 0\n\nELEMENTS 0\n");
}

// A failed run leaves standard output to its caller (a batch run's output
// got the CP850 message before) and says why in one line on standard error,
// in the terminal's character set, the file's name as it was written.
TEST_F(MeshParts, FailureIsOneLineOnStandardErrorWithTheNameAsWritten)
{
    const std::string folder = dir + u8"/Mein Ordner äö";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const struct {
        const char* what;
        std::string path;
        const char* text;   // null: no input file
        std::string reason;
    } cases[] = {
        {"missing input", folder + "/none.net", nullptr, u8"Dateiöffnungsfehler: " + folder + "/none.net"},
        {"zero chord", folder + "/chord.net", "POINTS 2\n1 0 0\n2 0 0\nLINES 1\n1 0 1 0.5\nAREAS 0\n",
         u8"Linie 1: Sehnenlänge = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.text) {
            ASSERT_TRUE(kxtest::Write_File(c.path, c.text));
        }
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Generate_Net(c.path.c_str(), 1.0, 0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(u8"Netzgenerierung: " + c.path + ": " + c.reason + "\n"), std::string::npos) << err;
    }
}

TEST_F(MeshParts, NormalRunOverwritesTheInputAndPrintsNoTrace)
{
    std::string path = Write_File("square.net", SQUARE);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Generate_Net(path.c_str(), 1.0, 0), 1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    std::string net = Read_All(path);
    EXPECT_EQ(net.rfind("NODES ", 0), 0u);
    EXPECT_EQ(net.find("POINTS"), std::string::npos);
    EXPECT_NE(net.find("\n\nELEMENTS "), std::string::npos);
}

// A hole whose corner touches the outer loop passes the loop checks but
// cannot be meshed: every attempt fails, each with elements 2 % larger, and
// the input stays.
TEST_F(MeshParts, FailedAttemptsGrowTheElementsThenGiveUp)
{
    const char* text =
        "POINTS 7\n1 0 0\n2 10 0\n3 10 10\n4 0 10\n5 10 5\n6 8 4\n7 8 6\n"
        "LINES 7\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n5 4 5 0\n6 5 6 0\n7 6 4 0\n"
        "AREAS 1\n 1 4 1 0 0 0 0 0 1 0 2 0 3 0 3 4 0 5 0 6 0\n";
    const double cases[][2] = {{2.0, 1.9208}, {0.5, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        std::string path = Write_File("fails.net", text);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Generate_Net(path.c_str(), c[0], 0), 0);
        testing::internal::GetCapturedStdout();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[Fataler Fehler]\nFataler Fehler bei der Netzgenerierung!\n"
                           "Das Netz kann nicht erzeugt werden!"),
                  std::string::npos);
        EXPECT_NEAR(Mesh.size_factor, c[1], 1e-12);
        EXPECT_EQ(Read_All(path), text);
    }
}

// A hole or second loop named with fewer than one line has no lines: the next
// field is the count of the next loop (pairs left after the last loop would be
// surplus tokens and refuse the file).
TEST_F(MeshParts, LoopCountBelowOneGivesALoopWithoutLines)
{
    ASSERT_TRUE(Read_Text("POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                          "AREAS 1\n 5 3 1 1 0 0 0 0 1 0 2 0 -2 0\n"));
    const AREA* a = &Mesh.area[0];
    EXPECT_EQ(a->hole[0].line_count, 0);
    EXPECT_EQ(a->second[0].line_count, 0);
}

// ---------------------------------------------------------------------------
// Element sizes and line nodes
// ---------------------------------------------------------------------------

TEST_F(MeshParts, SizeGridOfASquareOfSideTen)
{
    ASSERT_TRUE(Read_Text(SQUARE));
    AREA* a = &Mesh.area[0];
    Build_Edge_Polygon(a, a->outer);
    EXPECT_DOUBLE_EQ(a->outer->signed_area, 100.0);
    New_Size_Grid(a);
    EXPECT_EQ(a->grid->nx, 42);
    EXPECT_EQ(a->grid->ny, 42);
    EXPECT_DOUBLE_EQ(a->grid->dx, 10.0 / 41.0);
    EXPECT_NEAR(a->grid->matrix[0], 0.05 * std::sqrt(200.0), 1e-6);
    Mesh.size_factor = 2.0;
    EXPECT_NEAR(Size_at_Point(a->grid, 3.3, 7.1), 0.025 * std::sqrt(200.0), 1e-6);
}

TEST_F(MeshParts, GridSizesStayAtLeastATenthAndGradeByAFifth)
{
    ASSERT_TRUE(Read_Text(SQUARE));
    AREA* a = &Mesh.area[0];
    Build_Edge_Polygon(a, a->outer);
    New_Size_Grid(a);
    DMATRIX* g = a->grid;
    Set_Grid_Size(g, 5 * g->dx, 5 * g->dy, 0.001);
    EXPECT_FLOAT_EQ(g->matrix[5 + g->nx * 5], 0.1f);
    Grade_Size_Grid(g);
    EXPECT_NEAR(g->matrix[6 + g->nx * 5], 0.1 + 0.2 * g->dx, 1e-6);
    EXPECT_NEAR(g->matrix[5 + g->nx * 7], 0.1 + 0.4 * g->dy, 1e-6);
    for (int k = 0; k < g->nx * g->ny; k++) EXPECT_GE(g->matrix[k], 0.1f - 1e-7f);
}

// A ray from P = (5, 1) meets a segment at distance t: the grid nodes next to P
// (the cell corners with fx, fy beyond 0.2 / below 0.8) drop to t / 2.
TEST_F(MeshParts, RayCrossingHalvesTheWidthAtItsStart)
{
    struct {
        const char* what;
        double      dx, dy, ax, ay, bx, by;
        double      expected;   // 0: unchanged
    } cases[] = {
        {"straight ahead", 0, 1, 0, 1.5, 10, 1.5, 0.25},
        {"behind the start", 0, -1, 0, 1.5, 10, 1.5, 0},
        {"segment beside the ray", 0, 1, 6, 1.5, 10, 1.5, 0},
        {"parallel", 1, 0, 0, 1.5, 10, 1.5, 0},
        {"closer than a tenth", 0, 1, 0, 1.1, 10, 1.1, 0.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Read_Text(SQUARE));
        AREA* a = &Mesh.area[0];
        Build_Edge_Polygon(a, a->outer);
        New_Size_Grid(a);
        POINT pa{}, pb{};
        pa.x = c.ax, pa.y = c.ay, pb.x = c.bx, pb.y = c.by;
        LINE l{};
        l.start = &pa, l.end = &pb, l.length = std::hypot(c.bx - c.ax, c.by - c.ay);
        Ray_Line_Size(a->grid, 5, 1, c.dx, c.dy, &l);
        const float* v = a->grid->matrix;
        float s0 = (float)(0.05 * std::sqrt(200.0));
        EXPECT_FLOAT_EQ(v[20 + 42 * 4], c.expected ? (float)c.expected : s0);   // fx 0.5, fy 0.1
        EXPECT_FLOAT_EQ(v[21 + 42 * 4], c.expected ? (float)c.expected : s0);
        EXPECT_FLOAT_EQ(v[20 + 42 * 5], s0);                                  // fy > 0.2 fails
        Free_Net();
    }
}

// End points bound the size at each other by half their distance; an end point
// bounds it by half its distance from the lines that do not end in it.
TEST_F(MeshParts, PointsBoundTheSizeByHalfTheirDistance)
{
    ASSERT_TRUE(Read_Text("POINTS 3\n1 0 0\n2 4 0\n3 0 3\nLINES 3\n1 0 1 0\n2 1 2 0\n3 2 0 0\n"
                          "AREAS 1\n 5 3 0 0 0 0 0 0 1 0 2 0\n"));
    AREA* a = &Mesh.area[0];
    Build_Edge_Polygon(a, a->outer);
    New_Size_Grid(a);
    for (int k = 0; k < a->grid->nx * a->grid->ny; k++) a->grid->matrix[k] = 10.0f;
    Point_Point_Sizes(a);
    EXPECT_FLOAT_EQ(a->grid->matrix[0], 1.5f);                      // (0, 0) to (0, 3)
    EXPECT_FLOAT_EQ(a->grid->matrix[a->grid->nx - 1], 2.0f);        // (4, 0) to (0, 0)
    for (int k = 0; k < a->grid->nx * a->grid->ny; k++) a->grid->matrix[k] = 10.0f;
    Point_Line_Sizes(a);   // the foot from (0, 0) on the hypotenuse: 2.4 away
    EXPECT_FLOAT_EQ(a->grid->matrix[0], 1.2f);
}

TEST_F(MeshParts, LineNodesFollowTheMidpointWalkScaledToTheLength)
{
    struct {
        float  sample;
        double expected[5];
        int    count;
    } cases[] = {{2.5f, {0, 2.5, 5, 7.5, 10}, 5}, {3.0f, {0, 10.0 / 3, 20.0 / 3, 10}, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        ASSERT_TRUE(Read_Text("POINTS 2\n1 0 0\n2 10 0\nLINES 1\n1 0 1 0\nAREAS 0\n"));
        LINE* l = &Mesh.line[0];
        New_Line_Size_Vector(l);
        for (float& v : l->size->vector) v = c.sample;
        ASSERT_TRUE(Place_Line_Fixnodes(l));
        ASSERT_EQ(l->fixnode_count, c.count);
        for (int k = 0; k < c.count; k++) EXPECT_NEAR(l->fixnode[k].position, c.expected[k], 1e-9);
        EXPECT_EQ(Mesh.node_count, c.count - 2);   // the end points' nodes are the points'
        Free_Net();
    }
}

// ---------------------------------------------------------------------------
// Net file
// ---------------------------------------------------------------------------

TEST_F(MeshParts, NetFileFormat)
{
    static AREA area{};
    area.id = 1;
    const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    NODE* n[4];
    for (int k = 0; k < 4; k++) {
        n[k] = New_Node();
        n[k]->number = 40 + k;
        n[k]->x = xy[k][0];
        n[k]->y = xy[k][1];
    }
    const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& t : tri) {
        ELEMENT* e = New_Element();
        e->number = 9;
        for (int k = 0; k < 3; k++) e->node[k] = n[t[k]];
        e->area = &area;
    }
    Number_Net();
    std::string path = dir + "/out.net";
    ASSERT_TRUE(Write_Net(path.c_str()));
    EXPECT_EQ(Read_All(path),
              "NODES 4\n1 0.000000 0.000000\n2 10.000000 0.000000\n3 10.000000 10.000000\n"
              "4 0.000000 10.000000\n\nELEMENTS 2\n1   1 2 3   1\n2   1 3 4   1\n");
    EXPECT_FALSE(Write_Net((dir + "/no/such/dir.net").c_str()));
}

// Write_Net formats its coordinates itself; the oracle is the C library's
// printf "%f": round-to-nearest ties-to-even of the exact binary value, the
// sign kept on -0 and on negatives that round to zero. Edge cases (halves of
// the last decimal that are exact binary numbers, carries into the integer
// part, tiny and huge magnitudes, inf and NaN) and a spread of pseudo-random
// values at every scale of a section in cm or mm.
TEST(MeshNumberFormat, CoordinatesAreWrittenAsPrintfWritesThem)
{
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-7, -1e-7, 5e-7, -5e-7, 4.999999e-7,
                                  0.0000005, 0.0000015, 0.0000025, 0.9999995, 0.99999949999,
                                  -0.9999996, 9.9999995, 123456.7890125, 0.1, 0.2, 0.3, 1.0 / 3.0,
                                  2.0 / 3.0, 1e-300, -1e-300, 4.9e-324, 1e15, 123456789012.3456,
                                  9007199254740991.0, 9007199254740992.0, -9007199254740993.0, 1e300,
                                  std::ldexp(1.0, -21), std::ldexp(3.0, -22), std::ldexp(1.0, -67),
                                  std::ldexp(1.0, -66), 1.0 / 0.0, -1.0 / 0.0, std::nan("")};
    for (int k = -30; k <= 30; k++) values.push_back(std::ldexp(1.0, k) + std::ldexp(1.0, k - 52));
    // A multiple of 2^-7 has at most seven binary places: the sixth decimal
    // of j / 128 is an exact half whenever j is odd (1 / 128 = 0.0078125).
    for (int j = -300; j <= 300; j++) values.push_back(j / 128.0);
    uint64_t state = 88172645463325252ull;   // xorshift64, a fixed sequence
    for (int i = 0; i < 200000; i++) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double unit = (double)(state >> 11) / 9007199254740992.0;
        const int scale = (int)(state % 25) - 12;
        values.push_back((state & 1 ? -1.0 : 1.0) * unit * std::pow(10.0, scale));
    }
    char ours[512], theirs[512];
    int mismatches = 0;
    for (double x : values) {
        const int length = Mesh_Format_Fixed6(ours, x);
        snprintf(theirs, sizeof theirs, "%f", x);
        if (std::string(ours) != theirs || length != (int)strlen(theirs)) {
            if (++mismatches <= 10) ADD_FAILURE() << "value " << std::hexfloat << x << ": " << ours << " instead of " << theirs;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// ---------------------------------------------------------------------------
// Check and smoothing on small hand-made patches
// ---------------------------------------------------------------------------

class Patch : public MeshParts {
protected:
    AREA area{};
    LINE boundary{};

    NODE* Node(double x, double y, bool inner)
    {
        NODE* n = New_Node();
        n->number = Mesh.next_node_number++;
        n->x = x, n->y = y;
        n->area = &area;
        if (!inner) n->line = &boundary;
        if (!area.first_node) area.first_node = n;
        return n;
    }
    ELEMENT* Tri(NODE* a, NODE* b, NODE* c)
    {
        ELEMENT* e = New_Element();
        e->number = Mesh.next_element_number++;
        e->node[0] = a, e->node[1] = b, e->node[2] = c;
        e->area = &area;
        for (NODE* n : e->node) Add_Element_to_NodePatch(n, e);
        if (!area.first_element) area.first_element = e;
        return e;
    }
    // A fan of triangles (v, ring k, ring k+1), closed or open.
    void Fan(NODE* v, const std::vector<NODE*>& ring, bool closed)
    {
        size_t n = ring.size();
        for (size_t k = 0; k + (closed ? 0 : 1) < n; k++) Tri(v, ring[k], ring[(k + 1) % n]);
    }
    void Expect_All_Sound()
    {
        for (ELEMENT* e = area.first_element; e; e = e->next)
            EXPECT_GT(Signed_Quality(e->node[0], e->node[1], e->node[2]), 0.0) << "element " << e->number;
    }
};

// A star whose area-weighted centroid lies in its long spike, outside the
// region from which the inner node sees every edge: moving there would fold.
TEST_F(Patch, SmoothingNeverFoldsAnElement)
{
    const double ring_xy[6][2] = {{1, -0.5}, {1, 0.5}, {-0.1, 0.2}, {-10, 0.25}, {-10, -0.25}, {-0.1, -0.2}};
    Mesh.next_node_number = 1;
    NODE* v = Node(0, 0, true);
    std::vector<NODE*> ring;
    for (const auto& p : ring_xy) ring.push_back(Node(p[0], p[1], false));
    Fan(v, ring, true);
    Expect_All_Sound();
    Smooth_Net_by_Centroids(&area, 3);
    Expect_All_Sound();
    Smooth_Net_by_Shape(&area, 3);
    Expect_All_Sound();
    Smooth_Net(&area);
    Expect_All_Sound();
}

// The smoothing passes keep each element's quality (ELEMENT::quality) and
// read a patch's worst quality from it instead of computing it again: after
// the passes every kept value must be the quality at the nodes' final places
// (a stale one would let a later move be judged on old numbers). A grid of
// 5 x 5 squares, each cut into two triangles, the 16 inner nodes shaken.
TEST_F(Patch, SmoothingKeepsEveryElementsQualityAtItsNodes)
{
    Mesh.next_node_number = 1;
    NODE* grid[6][6];
    for (int j = 0; j <= 5; j++)
        for (int i = 0; i <= 5; i++) {
            const bool inner = i > 0 && i < 5 && j > 0 && j < 5;
            const double shake = inner ? 0.3 * std::sin(7.0 * i + 3.0 * j) : 0.0;
            grid[j][i] = Node(i + shake, j - 0.7 * shake, inner);
        }
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 5; i++) {
            Tri(grid[j][i], grid[j][i + 1], grid[j + 1][i + 1]);
            Tri(grid[j][i], grid[j + 1][i + 1], grid[j + 1][i]);
        }
    Expect_All_Sound();
    Smooth_Net_by_Centroids(&area, 3);
    for (ELEMENT* e = area.first_element; e; e = e->next)
        EXPECT_EQ(e->quality, Signed_Quality(e->node[0], e->node[1], e->node[2])) << "element " << e->number;
    Smooth_Net_by_Shape(&area, 3);
    for (ELEMENT* e = area.first_element; e; e = e->next)
        EXPECT_EQ(e->quality, Signed_Quality(e->node[0], e->node[1], e->node[2])) << "element " << e->number;
    Expect_All_Sound();
}

// A node keeps its first elements inside itself and moves them to a block of
// its own when the patch grows past them; the order of the patch stays, and
// a node let go and taken again comes back empty (ASan checks the frees).
TEST_F(Patch, NodePatchGrowsPastItsInlineSlotsAndRecordsComeBackZeroed)
{
    NODE* v = Node(0, 0, true);
    std::vector<ELEMENT*> made;
    for (int k = 0; k < 3 * MESH_PATCH_INLINE; k++) {
        made.push_back(New_Element());
        made.back()->area = &area;
        Add_Element_to_NodePatch(v, made.back());
    }
    ASSERT_EQ(v->patch_count, 3 * MESH_PATCH_INLINE);
    EXPECT_NE(v->patch, v->patch_inline);
    for (int k = 0; k < v->patch_count; k++) EXPECT_EQ(v->patch[k], made[(size_t)k]) << k;
    Erase_Element_from_NodePatch(v, made[0]);
    EXPECT_EQ(v->patch[0], made[1]);
    Delete_Node(v);
    NODE* again = New_Node();
    EXPECT_EQ(again->patch_count, 0);
    EXPECT_EQ(again->patch, again->patch_inline);
    EXPECT_EQ(again->x, 0.0);
    EXPECT_EQ(again->next, nullptr);
}

TEST_F(Patch, CentroidSmoothingCentresANodeInARegularHexagon)
{
    NODE* v = Node(0.3, -0.2, true);
    std::vector<NODE*> ring;
    for (int k = 0; k < 6; k++) ring.push_back(Node(std::cos(k * PI / 3), std::sin(k * PI / 3), false));
    Fan(v, ring, true);
    Smooth_Net_by_Centroids(&area, 3);
    EXPECT_NEAR(v->x, 0.0, 1e-9);
    EXPECT_NEAR(v->y, 0.0, 1e-9);
}

TEST_F(Patch, ShapeSmoothingLeavesAnEquilateralNetInPlace)
{
    NODE* v = Node(0, 0, true);
    std::vector<NODE*> ring;
    for (int k = 0; k < 6; k++) ring.push_back(Node(std::cos(k * PI / 3), std::sin(k * PI / 3), false));
    Fan(v, ring, true);
    Smooth_Net_by_Shape(&area, 3);
    EXPECT_NEAR(v->x, 0.0, 1e-12);
    EXPECT_NEAR(v->y, 0.0, 1e-12);
}

TEST_F(Patch, InnerNodeWithThreeElementsIsRemoved)
{
    NODE* p = Node(0, 0, false);
    NODE* q = Node(4, 0, false);
    NODE* r = Node(2, 3, false);
    NODE* s = Node(6, 3, false);
    Tri(q, s, r);   // the area's first element stays untouched
    NODE* v = Node(2, 1, true);
    Fan(v, {p, q, r}, true);
    ASSERT_EQ(Mesh.element_count, 4);
    Smooth_Net_by_Improve_3Patches(&area);
    EXPECT_EQ(Mesh.element_count, 2);
    EXPECT_EQ(Mesh.node_count, 4);
    EXPECT_EQ(p->patch_count, 1);
    EXPECT_EQ(r->patch_count, 2);
    Expect_All_Sound();
}

double Patch_Area(const AREA* area)
{
    double sum = 0.0;
    for (const ELEMENT* e = area->first_element; e; e = e->next) {
        NODE* const* n = e->node;
        sum += 0.5 * ((n[1]->x - n[0]->x) * (n[2]->y - n[0]->y) - (n[2]->x - n[0]->x) * (n[1]->y - n[0]->y));
    }
    return sum;
}

// Eight elements round an inner node whose neighbours are all lightly used:
// the node splits along its first diametral pair into two nodes of six.
TEST_F(Patch, InnerNodeWithEightElementsIsSplitIntoTwoSoundOnes)
{
    NODE* v = Node(0, 0, true);
    std::vector<NODE*> ring;
    for (int k = 0; k < 8; k++) ring.push_back(Node(std::cos(k * PI / 4), std::sin(k * PI / 4), false));
    Fan(v, ring, true);
    double before = Patch_Area(&area);
    Smooth_Net_by_Improve_8Patches(&area);
    EXPECT_EQ(Mesh.element_count, 10);
    ASSERT_EQ(Mesh.node_count, 10);
    NODE* w = Mesh.node_tail;
    EXPECT_EQ(v->patch_count, 6);
    EXPECT_EQ(w->patch_count, 6);
    EXPECT_EQ(ring[0]->patch_count, 3);
    EXPECT_EQ(ring[4]->patch_count, 3);
    EXPECT_EQ(ring[2]->patch_count, 2);
    EXPECT_NEAR(Patch_Area(&area), before, 1e-12);
    Expect_All_Sound();
    Mesh.failure = 0;
    Check_Net(&area);
    EXPECT_EQ(Mesh.failure, 0);
}

// Raises a node's element count without geometry: the degree rules look only
// at the counts.
void Pad_Degree(NODE* n, int degree, ELEMENT* dummy)
{
    while (n->patch_count < degree) Add_Element_to_NodePatch(n, dummy);
}

// Two triangles over the diagonal c-d of a convex quadrilateral of inner nodes.
TEST_F(Patch, EdgeSwapFollowsTheElementCounts)
{
    struct {
        int  dc, dd, df, dx;
        bool swapped;
    } cases[] = {{7, 7, 5, 5, true}, {6, 6, 6, 6, false}, {9, 6, 6, 6, true}, {7, 7, 6, 5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dc << c.dd << c.df << c.dx);
        Free_Net();
        area = AREA{};
        NODE* nc = Node(0, 0, true);
        NODE* nd = Node(2, 0, true);
        NODE* nf = Node(1, 1, true);
        NODE* nx = Node(1, -1, true);
        ELEMENT* e = Tri(nc, nd, nf);
        ELEMENT* g = Tri(nd, nc, nx);
        ELEMENT dummy{};
        Pad_Degree(nc, c.dc, &dummy);
        Pad_Degree(nd, c.dd, &dummy);
        Pad_Degree(nf, c.df, &dummy);
        Pad_Degree(nx, c.dx, &dummy);
        Smooth_Net_by_Node_Connectivity(&area);
        if (c.swapped) {
            EXPECT_EQ(e->node[0], nx);
            EXPECT_EQ(e->node[1], nf);
            EXPECT_EQ(e->node[2], nc);
            EXPECT_EQ(g->node[0], nf);
            EXPECT_EQ(g->node[1], nx);
            EXPECT_EQ(g->node[2], nd);
            EXPECT_EQ(nc->patch_count, c.dc - 1);
            EXPECT_EQ(nf->patch_count, c.df + 1);
        } else {
            EXPECT_EQ(e->node[0], nc);
            EXPECT_EQ(g->node[0], nd);
        }
        Expect_All_Sound();
    }
}

// Every diametral pair holds a neighbour with seven elements: no split.
TEST_F(Patch, InnerNodeWithEightElementsAndBusyNeighboursStays)
{
    NODE* v = Node(0, 0, true);
    std::vector<NODE*> ring;
    for (int k = 0; k < 8; k++) ring.push_back(Node(std::cos(k * PI / 4), std::sin(k * PI / 4), false));
    Fan(v, ring, true);
    ELEMENT dummy{};
    for (int k = 0; k < 4; k++) Pad_Degree(ring[k], 7, &dummy);
    Smooth_Net_by_Improve_8Patches(&area);
    EXPECT_EQ(Mesh.element_count, 8);
    EXPECT_EQ(Mesh.node_count, 9);
    EXPECT_EQ(v->patch_count, 8);
}

TEST_F(Patch, CheckFailsOnAnOpenFanAroundAnInnerNode)
{
    NODE* v = Node(0, 0, true);
    std::vector<NODE*> ring;
    for (int k = 0; k < 6; k++) ring.push_back(Node(std::cos(k * PI / 3), std::sin(k * PI / 3), false));
    Fan(v, ring, false);
    Mesh.failure = 0;
    Check_Net(&area);
    EXPECT_EQ(Mesh.failure, 1);
    Tri(v, ring[5], ring[0]);
    Mesh.failure = 0;
    Check_Net(&area);
    EXPECT_EQ(Mesh.failure, 0);
}

}  // namespace
