// The viewer end to end: the golden print lists written by the writer
// (tests/viewer/data) rendered to PDF and read back with poppler's tools:
// pages, the text byte for byte (UTF-8 of the CP850 text with the print
// font's symbols), the outline, pixels of a drawn line; marks and messages
// for what is not understood; the plan file; failures.
#include "viewer/viewer.h"
#include "viewer/viewer_cairo.h"
#include "viewer/viewer_page.h"
#include "viewer/vav_read.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"
#include "support/pixel_canvas.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

using viewer_test::Data;
using viewer_test::Layout_Text;
using viewer_test::Page_Count;

std::string Squeezed(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
}

class RenderTest : public kxtest::TempDirTest {
protected:
    std::string Pdf(const std::string& name) { return dir + "/" + name; }
    // Renders a print list written by the test itself.
    Viewer_Result Render_Text(const std::string& vav, const std::string& pdf)
    {
        std::string in = dir + "/list.VAV";
        EXPECT_TRUE(kxtest::Write_File(in, vav));
        Viewer_Result r = {-1, -1};
        EXPECT_EQ(Viewer_Render_File(in.c_str(), pdf.c_str(), "Test", &r), 0);
        return r;
    }
};

TEST_F(RenderTest, ReportOfTheWriterReadsAsWritten)
{
    Viewer_Result r;
    ASSERT_EQ(Viewer_Render_File(Data("report.VAV").c_str(), Pdf("r.pdf").c_str(), "Pos. 1", &r), 0);
    EXPECT_EQ(r.problems, 0);
    EXPECT_EQ(r.pages, 2);
    EXPECT_EQ(Page_Count(Pdf("r.pdf")), 2);
    // Columns of the layout text may differ by blanks: runs of blanks count as one.
    std::string text = Squeezed(Layout_Text(Pdf("r.pdf")));
    const char* lines[] = {
        u8"1. Eingabe",
        // running text in the proportional face holds more on a line than the fixed pitch
        u8"Die Nachweise werden nach EN 1993-1-1 geführt. Der Text dieses Absatzes ist länger als eine Zeile, damit der Betrachter ihn",
        u8"an den Leerzeichen umbricht und auf der nächsten Zeile weiterschreibt.",
        u8"σx,Ed / fy = 0.85 < 1.00",
        u8"γM0 = 1.00 ≤ Σ ∞",
        u8"1.2.      Schnittgrößen",
        u8"  4      7.00     0.00",
        u8"  Σ     26.25",
        // the superscript dot keeps its own character cell (4.1)
        u8"1.35. Lf1+1.50. Lf2",
        u8"[2] EN 1993-1-5: Plattenförmige Bauteile",
        u8"Die Querschnittsklasse wurde nach Tabelle 5.2 bestimmt.",
        u8"HEA 200 - Maßstab 1:5",
        u8"Bild 1: Querschnitt",
        u8"Seite 2",
    };
    for (const char* line : lines) EXPECT_NE(text.find(Squeezed(line)), std::string::npos) << line << "\n" << text;
    // The failed check and its mark beyond the line end stand on one line.
    size_t check = text.find(u8"NEd / Npl,Rd = 1.12 > 1.00 nicht erfüllt");
    ASSERT_NE(check, std::string::npos);
    EXPECT_LT(text.find("!!", check), text.find('\n', check));
}

TEST_F(RenderTest, HeadingsBecomeTheOutline)
{
    ASSERT_EQ(Viewer_Render_File(Data("report.VAV").c_str(), Pdf("o.pdf").c_str(), nullptr, nullptr), 0);
    std::string pdf = kxtest::Read_All(Pdf("o.pdf"));
    EXPECT_NE(pdf.find("/Title (1. Eingabe)"), std::string::npos);
    EXPECT_NE(pdf.find("/Title (1.1. Nachweise)"), std::string::npos);
    EXPECT_NE(pdf.find("/Title (2. Querschnitt)"), std::string::npos);
    // "Schnittgrößen" is not ASCII: UTF-16 with its byte-order mark.
    EXPECT_NE(pdf.find("/Title <FEFF0031002E0032002E0020005300630068006E0069007400740067007200F600DF0065006E>"),
              std::string::npos);
}

TEST_F(RenderTest, FillPatternSheetIsOnePage)
{
    Viewer_Result r;
    ASSERT_EQ(Viewer_Render_File(Data("fillings.VAV").c_str(), Pdf("f.pdf").c_str(), nullptr, &r), 0);
    EXPECT_EQ(r.pages, 1);
    EXPECT_EQ(r.problems, 0);
    std::string text = Layout_Text(Pdf("f.pdf"));
    EXPECT_NE(text.find(u8"Auswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:"), std::string::npos);
    EXPECT_NE(text.find("64"), std::string::npos);
}

// A line 1 mm wide across the text area, 5 cm below the top of a block that
// starts at the top of the text area (1.5 cm): dark on its row, paper above
// and below; in a block whose y axis runs upward the same line stands 5 cm
// above the block's lower edge.
TEST_F(RenderTest, DrawnLineLandsOnItsPixels)
{
    struct Case {
        const char* window;
        double      y_cm;   // of the line from the top of the page
    } cases[] = {
        {"0.000000 17.000000 10.000000 0.000000", 1.5 + 5.0},
        {"0.000000 17.000000 0.000000 8.000000", 1.5 + 3.0},
    };
    int k = 0;
    for (const Case& c : cases) {
        std::string vav = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n") + c.window
                        + "\n 6 0.1\n 1  0.000000 5.000000 17.000000 5.000000\n -1\n";
        std::string pdf = Pdf("line" + std::to_string(k++) + ".pdf");
        Viewer_Result r = Render_Text(vav, pdf);
        EXPECT_EQ(r.problems, 0);
        const int dpi = 50;
        viewer_test::Grey_Page page = viewer_test::Render_Page(pdf, 1, dpi, dir);
        ASSERT_GT(page.width, 0);
        int row = (int)(c.y_cm / 2.54 * dpi + 0.5);
        for (double x_cm : {3.0, 10.0, 19.0}) {
            int x = (int)(x_cm / 2.54 * dpi);
            EXPECT_LT(page.At(x, row), 100) << c.window << " x " << x_cm;
            EXPECT_GT(page.At(x, row - 4), 240) << c.window << " x " << x_cm;
            EXPECT_GT(page.At(x, row + 4), 240) << c.window << " x " << x_cm;
        }
        EXPECT_GT(page.At((int)(1.0 / 2.54 * dpi), row), 240);   // left of the text area
    }
}

// A contour plot: the colour classes ("57" with its colour rows, "47" with
// the lower class values) and triangles " 46" with a value at each corner,
// filled in the colour of the class their mean value reaches; the
// continuous scale ("57 1", "72 lower upper") runs from blue to red.
TEST_F(RenderTest, ContourTrianglesTakeTheColourOfTheirClass)
{
    struct Case {
        const char* legend;
        double      values[2];   // of the left and the right triangle
        int         grey[2];     // expected grey levels inside them
    } cases[] = {
        {"57 3 2\n0 0 0\n200 200 200\n47 2\n0\n10\n", {20, 1}, {200, 0}},
        {"57 3 2\n0 0 0\n200 200 200\n47 2\n0\n10\n", {-5, 10}, {0, 200}},   // below all: first class
        {"57 1\n72 0 10\n", {0, 10}, {29, 76}},   // pure blue and pure red
        // A layout record between the colour rows leaves the rows with their element.
        {"57 3 2\n0 0 0\n@OLI RESERVE 1\n200 200 200\n47 2\n0\n10\n", {20, 1}, {200, 0}},
    };
    int k = 0;
    for (const Case& c : cases) {
        char triangles[256];
        snprintf(triangles, sizeof triangles,
                 " 46 1.00 1.00 %.4f 8.00 1.00 %.4f 1.00 8.00 %.4f\n"
                 " 46 16.00 1.00 %.4f 16.00 8.00 %.4f 9.00 1.00 %.4f\n",
                 c.values[0], c.values[0], c.values[0], c.values[1], c.values[1], c.values[1]);
        std::string vav = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 17.000000 10.000000 0.000000\n") +
                          c.legend + triangles + " -1\n";
        std::string pdf = Pdf("contour" + std::to_string(k++) + ".pdf");
        testing::internal::CaptureStderr();
        Viewer_Result r = Render_Text(vav, pdf);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.problems, 0) << c.legend << err;
        const int dpi = 50;
        viewer_test::Grey_Page page = viewer_test::Render_Page(pdf, 1, dpi, dir);
        ASSERT_GT(page.width, 0);
        // Points inside the triangles: (3, 3) and (14, 3) cm of the block,
        // whose top left corner stands 2 cm from the left and 1.5 cm from the top.
        const int row = (int)((1.5 + 3.0) / 2.54 * dpi);
        for (int t = 0; t < 2; t++) {
            const int x = (int)((2.0 + (t == 0 ? 3.0 : 14.0)) / 2.54 * dpi);
            EXPECT_NEAR(page.At(x, row), c.grey[t], 12) << c.legend << " triangle " << t;
        }
    }
}

// The texts and lines inside a picture are kept as items in cm of the page
// (the block's top left corner at the text area's, a block unit 1 cm): a line of pen 5 (1.0 mm) over its ends widened by 0.05
// cm, a text centred on its point (code 210) over its characters, the cap
// height of the body text (0.73 of 17/96 cm / 0.602) high; each with its
// input line. The page's layout boxes hold neither.
TEST_F(RenderTest, TextsAndLinesOfAPictureAreKeptAsItems)
{
    std::string vav = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 17.000000 10.000000 0.000000\n") +
                      " 4 5\n"                            // line 6
                      " 1  1 1 5 1\n"                     // line 7
                      " 9 3 5 3 5 210 \xAE" "12\xAF\n"  // line 8
                      " -1\n";
    Viewer_Result r = Render_Text(vav, Pdf("items.pdf"));
    EXPECT_EQ(r.problems, 0);
    const std::vector<Viewer_Box>& items = Viewer_Page_Items();
    ASSERT_EQ(items.size(), 2u);
    const double L = VIEWER_AREA_LEFT, T = VIEWER_AREA_TOP;
    const Viewer_Box& line = items[0];
    EXPECT_EQ(line.kind, VIEWER_ITEM_LINE);
    EXPECT_EQ(line.line, 7);
    EXPECT_NEAR(line.x0, L + 1 - 0.05, 1e-6);
    EXPECT_NEAR(line.x1, L + 5 + 0.05, 1e-6);
    EXPECT_NEAR(line.y0, T + 1 - 0.05, 1e-6);
    EXPECT_NEAR(line.y1, T + 1 + 0.05, 1e-6);
    const Viewer_Box& text = items[1];
    EXPECT_EQ(text.kind, VIEWER_ITEM_TEXT);
    EXPECT_EQ(text.line, 8);
    EXPECT_NEAR((text.x0 + text.x1) / 2, L + 3, 1e-6);
    EXPECT_NEAR((text.y0 + text.y1) / 2, T + 5, 1e-6);
    EXPECT_NEAR(text.y1 - text.y0, 0.73 * 17.0 / 96.0 / 0.602, 1e-6);
    EXPECT_GT(text.x1 - text.x0, 0.2);   // two digits
    for (const Viewer_Box& b : Viewer_Page_Boxes()) EXPECT_EQ(b.kind, VIEWER_BOX_PICTURE);
}

// Everything not understood is marked in the PDF and named on standard
// error with its line; the rest of the list is still shown.
TEST_F(RenderTest, WhatIsNotUnderstoodIsMarkedAndNamed)
{
    std::string vav = "#WHATEVER\n"                                             // line 1
                      "@OLI NOSUCH 1\n"                                          // 2
                      "\n#SHOWPARA\n0x0\n4\n-1\n a ╬q b\n#END_OF_TEXT\n0x0\n-1\n"  // escape q: 8
                      "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n 99 1 2\n -1\n"    // element 99: 17
                      "\n#SHOWPARA\n0x0\n4\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";
    testing::internal::CaptureStderr();
    Viewer_Result r = Render_Text(vav, Pdf("u.pdf"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.problems, 4);
    for (const char* where : {"list.VAV:1:", "list.VAV:2:", "list.VAV:8:", "list.VAV:17:"})
        EXPECT_NE(err.find(where), std::string::npos) << where << "\n" << err;
    std::string text = Layout_Text(Pdf("u.pdf"));
    for (const char* mark : {"[? ", "[?q]", "[?99]", "danach"})
        EXPECT_NE(text.find(mark), std::string::npos) << mark << "\n" << text;
}

// Elements whose writers carry their numbers on over the next lines are read
// whole: a polygon's count alone with its points one pair a line (the net
// contours of a meshed section, the outline of a section model), its points
// on the one line after it (the plates of an imported section), and a line
// whose end point stands on the next line (the edges of a section model).
// Each was "Grafikelementzeile beschädigt: 18 6", its picture lost.
TEST_F(RenderTest, ElementsCarriedOverTheirNextLinesAreRead)
{
    const std::string vav = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n"
                            " 18 3\n 1.0 1.0\n 4.0 1.0\n 2.5 4.0\n"
                            "18 4\n1.00 1.00  2.00 1.00  2.00 2.00  1.00 2.00\n"
                            "1 0.5 0.5\n 4.5 4.5\n"
                            " 61\n 50 0 0 0\n 60\n"
                            " -1\n"
                            "\n#SHOWPARA\n0x0\n4\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";
    testing::internal::CaptureStderr();
    Viewer_Result r = Render_Text(vav, Pdf("c.pdf"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.problems, 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_NE(Layout_Text(Pdf("c.pdf")).find("danach"), std::string::npos);
}

// The caption block above a contour plot: caption lines 1 to 3, then a
// second line of counts for lines 4 to 6, each group in its place.
TEST_F(RenderTest, CaptionBlockWithSecondGroupOfLines)
{
    struct Case {
        const char* counts;
        std::vector<const char*> expected;   // the captions in the order shown
    } cases[] = {
        {"0 1 1\n Normalspannungen\n min 1,  max 2\n 0 0 0\n", {"Normalspannungen", "max 2", "danach"}},
        {"1 0 1\n Erste\n Dritte\n 0 1 0\n Fuenfte\n", {"Erste", "Fuenfte", "Dritte", "danach"}},
    };
    for (const Case& c : cases) {
        std::string vav = std::string("#SHOWTABLE\n") + c.counts + "0 0 -1 -1\n#END_OF_TEXT\n" +
                          "\n#SHOWPARA\n0x0\n4\n-1\n danach\n#END_OF_TEXT\n0x0\n-1\n";
        testing::internal::CaptureStderr();
        Viewer_Result r = Render_Text(vav, Pdf("c.pdf"));
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.problems, 0) << c.counts << err;
        std::string text = Layout_Text(Pdf("c.pdf"));
        size_t at = 0;
        for (const char* caption : c.expected) {
            at = text.find(caption, at);
            ASSERT_NE(at, std::string::npos) << caption << "\n" << text;
        }
    }
}

TEST_F(RenderTest, LongListBreaksPagesAndRepeatsTableHead)
{
    std::string vav = "#SHOWTABLE\n 1 0 0\n Werte\n 1 0 -1 -1 1\n 5.000000\n ╬r Nr  ╬r   Wert\n";
    for (int i = 1; i <= 150; i++) vav += "    " + std::to_string(i) + "   " + std::to_string(i * 3) + "\n";
    vav += "#END_OF_TEXT\n";
    Viewer_Result r = Render_Text(vav, Pdf("long.pdf"));
    EXPECT_EQ(r.pages, 3);
    std::string text = Squeezed(Layout_Text(Pdf("long.pdf")));
    size_t heads = 0;
    for (size_t at = text.find("Nr"); at != std::string::npos; at = text.find("Nr", at + 1)) heads++;
    EXPECT_EQ(heads, 3u);
    EXPECT_NE(text.find("150 450"), std::string::npos);
}

// A page break at the end of a list (or a reserve that does not fit) leaves
// no empty page with only its footer behind.
TEST_F(RenderTest, BreakAtTheEndLeavesNoEmptyPage)
{
    const std::string text = "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";
    const std::string passed = "\n#SHOWPARA\n0x0\n4\n-1\n #NEWPAGE\n#END_OF_TEXT\n0x0\n-1\n";
    struct Case {
        std::string vav;
        int         pages;
    } cases[] = {
        {text + "#NEWPAGE\n", 1},
        {text + "@OLI RESERVE 30\n", 1},
        {text + "#NEWPAGE\n" + text + "#NEWPAGE\n#NEWPAGE\n", 2},
        {"#NEWPAGE\n", 1},
        {"", 1},
        // the break passed as the text of a block, as every list begins
        {passed + text, 1},
        {text + passed + text, 2},
    };
    for (const Case& c : cases) {
        // An empty file is no print list for vav2pdf (Viewer_Render_File refuses
        // it: nothing is written); the renderer of a list the program made
        // itself still gives it its one page.
        Viewer_Result r = {-1, -1};
        if (c.vav.empty()) {
            ASSERT_TRUE(kxtest::Write_File(dir + "/list.VAV", ""));
            EXPECT_EQ(Viewer_Render_Print_List((dir + "/list.VAV").c_str(), Pdf("e.pdf").c_str(), "Test", &r), 0);
        } else {
            r = Render_Text(c.vav, Pdf("e.pdf"));
        }
        EXPECT_EQ(r.pages, c.pages) << c.vav;
        EXPECT_EQ(Page_Count(Pdf("e.pdf")), c.pages) << c.vav;
        EXPECT_EQ(Layout_Text(Pdf("e.pdf")).find("NEWPAGE"), std::string::npos) << c.vav;
    }
}

TEST_F(RenderTest, PlanFileOfTheWriter)
{
    Viewer_Result r;
    ASSERT_EQ(Viewer_Render_File(Data("section.SPF").c_str(), Pdf("p.pdf").c_str(), nullptr, &r), 0);
    EXPECT_EQ(r.pages, 1);
    EXPECT_EQ(r.problems, 0);
    std::string text = Layout_Text(Pdf("p.pdf"));
    for (const char* t : {u8"Pos. 1: Stütze", "Steg", "rechts", "oben links", "10"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

TEST_F(RenderTest, FailuresSayWhy)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(Viewer_Render_File((dir + "/missing.VAV").c_str(), Pdf("m.pdf").c_str(), nullptr, nullptr), -1);
    EXPECT_EQ(Viewer_Render_File(Data("report.VAV").c_str(), (dir + "/no/such/dir/x.pdf").c_str(), nullptr,
                                 nullptr),
              -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("missing.VAV"), std::string::npos) << err;
    EXPECT_NE(err.find("x.pdf"), std::string::npos) << err;
}

// A symbolic link named like the PDF is replaced by the PDF; what it pointed
// to stays as it was.
TEST_F(RenderTest, LinkAtThePdfIsReplacedNotFollowed)
{
    ASSERT_TRUE(kxtest::Write_File(Path("victim"), "not the viewer's"));
    ASSERT_EQ(symlink(Path("victim").c_str(), Pdf("r.pdf").c_str()), 0);
    ASSERT_EQ(Viewer_Render_File(Data("report.VAV").c_str(), Pdf("r.pdf").c_str(), nullptr, nullptr), 0);
    EXPECT_TRUE(kxtest::Is_Regular_File(Pdf("r.pdf")));
    EXPECT_EQ(kxtest::Read_All(Path("victim")), "not the viewer's");
    EXPECT_EQ(Page_Count(Pdf("r.pdf")), 2);
}

// A PDF that cannot be written whole (a file size limit stands for a full
// disk) leaves the previous PDF byte for byte and no temporary file; the
// failure is one line naming the PDF and the reason.
TEST_F(RenderTest, FailedWriteKeepsThePreviousPdf)
{
    ASSERT_EQ(Viewer_Render_File(Data("report.VAV").c_str(), Pdf("r.pdf").c_str(), nullptr, nullptr), 0);
    const std::string previous = kxtest::Read_All(Pdf("r.pdf"));
    ASSERT_GT(previous.size(), 4096u);
    const std::vector<std::string> names = kxtest::Directory_Names(dir);
    const std::string input = Data("report.VAV"), pdf = Pdf("r.pdf"), messages = Path("err.txt");
    const int code = kxtest::Run_With_File_Size_Limit(4096, [&] {
        if (!freopen(messages.c_str(), "w", stderr)) return 3;
        return Viewer_Render_File(input.c_str(), pdf.c_str(), nullptr, nullptr) == -1 ? 0 : 4;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(kxtest::Read_All(Pdf("r.pdf")) == previous);
    const std::string err = kxtest::Read_All(messages);
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_NE(lines[0].find(pdf), std::string::npos) << lines[0];
    std::vector<std::string> after = kxtest::Directory_Names(dir);
    after.erase(std::remove(after.begin(), after.end(), "err.txt"), after.end());
    EXPECT_EQ(after, names) << "no temporary file is left behind";
}

TEST(PdfPath, ExtensionReplaced)
{
    struct { const char* in; const char* out; } cases[] = {
        {"/a/POS01_01.VAV", "/a/POS01_01.pdf"}, {"/a.b/LIST", "/a.b/LIST.pdf"}, {"x.TMP", "x.pdf"},
        {"/a/.hidden", "/a/.hidden.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(Viewer_Pdf_Path(c.in), c.out) << c.in;
}

// ---------------------------------------------------------------------------
// Hostile lists: the viewer reads whatever file a user hands it
// ---------------------------------------------------------------------------

const char GRAFIC_HEAD[] = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n";
const char AFTER[] = "\n#SHOWPARA\n0x0\n4\n-1\n danach sichtbar\n#END_OF_TEXT\n0x0\n-1\n";

// A picture of one black pixel as a Windows bitmap (24 bits, one padded row).
std::string One_Pixel_Bmp(void) { return kxtest::Bmp24(1, 1, {0x000000}); }

std::string Hex(const std::string& bytes)
{
    static const char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) out += std::string(1, DIGITS[c >> 4]) + DIGITS[c & 15];
    return out;
}

class HostileTest : public RenderTest {
protected:
    // The list rendered; the PDF has the pages it says, and the paragraph
    // after the damage stands on its last page with the footer.
    Viewer_Result Render_Whole(const std::string& vav, const std::string& what)
    {
        std::string pdf = Pdf("h.pdf");
        testing::internal::CaptureStderr();
        Viewer_Result r = Render_Text(vav + AFTER, pdf);
        err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Page_Count(pdf), r.pages) << what;
        std::string text = Layout_Text(pdf);
        EXPECT_NE(text.find("danach sichtbar"), std::string::npos) << what << "\n" << text;
        EXPECT_NE(text.find("Seite " + std::to_string(r.pages)), std::string::npos) << what << "\n" << text;
        return r;
    }
    std::string err;
};

// Numbers no writer prints (out of the range of an int, beyond a page, not
// finite) must neither leave the range of their types nor stop the drawing:
// before, a pen of 1e10 read before its table, an alignment code of 1e12
// overflowed, and a text at 1e308 cm left cairo in its error state, so that
// nothing more was drawn and the PDF had an empty page.
TEST_F(HostileTest, NumbersOutOfRangeLeaveTheRestOfTheListShown)
{
    struct Case {
        std::string vav;
        int         problems;
    } cases[] = {
        {std::string(GRAFIC_HEAD) + " 4 1e10\n 1  0 0 5 5\n -1\n", 0},
        {std::string(GRAFIC_HEAD) + " 4 -2147483648\n 1  0 0 5 5\n -1\n", 0},
        {std::string(GRAFIC_HEAD) + " 9 0 0 0 0 1e12 «x»\n -1\n", 0},
        {std::string(GRAFIC_HEAD) + " 2 1e308 0 «x»\n -1\n", 0},
        {std::string(GRAFIC_HEAD) + " 1  -1e308 0 1e308 1e307\n -1\n", 0},
        {std::string(GRAFIC_HEAD) + " 2 inf 0 «x»\n -1\n", 1},
        {std::string(GRAFIC_HEAD) + " 1  0 0 1e999 0\n -1\n", 1},
        {std::string(GRAFIC_HEAD) + " 38 1e10 1 2\n -1\n", 1},
        {std::string(GRAFIC_HEAD) + " 75 2 0 0 1e-200 1e-200 «" + "p.bmp»\n -1\n", 1},
        {"@OLI BOOKMARK 1e30 :x\n", 0},
        {"\n#SHOWPARA\n0x0\n4\n-1\n a ╬{╬R 1e30 0 1 0 1}\n#END_OF_TEXT\n0x0\n-1\n", 0},
        {"\n#SHOWPARA\n0x20\n4\n0 1e300 0 1e300\n-1\n a b\n#END_OF_TEXT\n0x0\n-1\n", 0},
        // an inline line with a height that is no number: marked, not drawn to the paper's end
        {"\n#SHOWPARA\n0x0\n4\n-1\n a ╬{╬L 0 0 1 inf 1}\n#END_OF_TEXT\n0x0\n-1\n", 1},
        // picture flags beyond the range of their word
        {std::string(GRAFIC_HEAD) + " 75 1e10 0 0 «p.bmp»\n -1\n", 0},
    };
    ASSERT_TRUE(kxtest::Write_File(Path("p.bmp"), One_Pixel_Bmp()));
    for (const Case& c : cases) {
        Viewer_Result r = Render_Whole(c.vav, c.vav);
        EXPECT_EQ(r.problems, c.problems) << c.vav << err;
    }
}

// A context in cairo's error state is replaced before the next item, the
// item that left it so is named, and the pages keep their footers.
TEST_F(HostileTest, BrokenDrawingStateIsReplacedAndNamed)
{
    ASSERT_EQ(Viewer_Page_Open(Pdf("c.pdf").c_str(), "Titel", "c.VAV"), 0);
    Viewer_Cairo_Item(7);
    Viewer_Cairo_Lib.scale(Viewer_Cairo(), 0.0, 0.0);   // a matrix cairo cannot invert
    ASSERT_NE(Viewer_Cairo_Lib.status(Viewer_Cairo()), CAIRO_STATUS_SUCCESS);
    testing::internal::CaptureStderr();
    Viewer_Cairo_Item(8);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Viewer_Cairo_Lib.status(Viewer_Cairo()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(Viewer_Problem_Count(), 1);
    EXPECT_NE(err.find("c.VAV:7: "), std::string::npos) << err;
    Viewer_Page_Drawn();
    Viewer_Cairo_Lib.scale(Viewer_Cairo(), 0.0, 0.0);
    testing::internal::CaptureStderr();
    Viewer_New_Page();   // the page ends in the error state: its footer still stands
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("c.VAV:8: "), std::string::npos) << err;
    Viewer_Page_Drawn();
    EXPECT_EQ(Viewer_Page_Close(), 2);
    EXPECT_EQ(Page_Count(Pdf("c.pdf")), 2);
    std::string text = Layout_Text(Pdf("c.pdf"));
    EXPECT_NE(text.find("Seite 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 2"), std::string::npos) << text;
}

// A picture is read from a regular file only: a pipe without a writer made
// the viewer wait for ever. A picture whose head claims gigabytes of pixels
// is refused before it is decoded. Embedded bytes are pairs of hexadecimal
// digits, nothing else.
TEST_F(HostileTest, PicturesAreBoundedAndFromRegularFiles)
{
    ASSERT_EQ(mkfifo(Path("pipe.bmp").c_str(), 0600), 0);
    // 30000 x 30000 pixels (3.6 GB decoded) in 57 bytes: the head, its check
    // sum, a few compressed bytes and the end.
    std::string bomb = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8)
                     + std::string("\0\0\x75\x30\0\0\x75\x30\x08\x02\0\0\0", 13) + "\xe9\x45\x6f\xed"
                     + std::string("\0\0\0\x0bIDAT\x78\x9c\x63\x60\x40\x05\0\0\x10\0\x01", 19)
                     + "\x39\xbd\x8f\x65" + std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    ASSERT_TRUE(kxtest::Write_File(Path("bomb.png"), bomb));
    std::string bmp = One_Pixel_Bmp();
    ASSERT_TRUE(kxtest::Write_File(Path("p.bmp"), bmp));
    struct Case {
        std::string element;
        int         problems;
        const char* message;   // on standard error
    } cases[] = {
        {"75 4096 0 0 «.bmp»\n{" + Hex(bmp) + "}\n", 0, ""},
        {"75 0 0 0 «pipe.bmp»\n", 1, "Bilddatei nicht lesbar: pipe.bmp"},
        {"75 0 0 0 «.»\n", 1, "Bilddatei nicht lesbar: ."},
        {"75 0 0 0 «bomb.png»\n", 1, u8"PNG zu groß"},
        // a size cairo could not invert: marked as such, the drawing goes on
        {"75 2 0 0 1e-200 1e-200 «p.bmp»\n", 1, u8"Bildgröße nicht darstellbar"},
        // the damage, then the picture without its bytes
        {"75 4096 0 0 «.bmp»\n{+1}\n", 2, u8"Bytes des eingebetteten Bildes beschädigt"},
        {"75 4096 0 0 «.bmp»\n{ 1}\n", 2, u8"Bytes des eingebetteten Bildes beschädigt"},
        {"75 4096 0 0 «.bmp»\n{0x}\n", 2, u8"Bytes des eingebetteten Bildes beschädigt"},
    };
    for (const Case& c : cases) {
        Viewer_Result r = Render_Whole(std::string(GRAFIC_HEAD) + c.element + " -1\n", c.element);
        EXPECT_EQ(r.problems, c.problems) << c.element << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.element << err;
    }
}

// A move beyond the end of a page on which nothing stands yet does not put
// the next line (of text or of a table) below the paper: it starts at the
// top of that page.
TEST_F(HostileTest, MoveBeyondAnEmptyPageKeepsTheTextOnThePaper)
{
    const std::string para = "\n#SHOWPARA\n0x0\n5\n-1\n OBEN\n#END_OF_TEXT\n0x0\n-1\n";
    const std::string table = "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n OBEN OBEN OBEN\n#END_OF_TEXT\n";
    for (const std::string& vav : {"@OLI YPOS 1 50\n" + para, "@OLI RESERVE 40\n@OLI YPOS 1 27\n" + para,
                                   "@OLI YPOS 1 50\n" + table}) {
        Viewer_Result r = Render_Text(vav, Pdf("m.pdf"));
        EXPECT_EQ(r.pages, 1) << vav;
        viewer_test::Grey_Page page = viewer_test::Render_Page(Pdf("m.pdf"), 1, 50, dir);
        int inked = 0;
        for (int y = (int)(1.5 / 2.54 * 50); y < (int)(27.9 / 2.54 * 50); y++)
            for (int x = 0; x < page.width; x++) inked += page.At(x, y) < 128;
        EXPECT_GT(inked, 20) << vav;
    }
}

// The PDF never replaces its own input ("vav2pdf list.pdf", or a name that
// leads to the same file).
TEST_F(HostileTest, PdfThatIsTheInputIsRefused)
{
    std::string list = std::string("\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_TRUE(kxtest::Write_File(Path("l.pdf"), list));
    ASSERT_EQ(symlink(Path("l.pdf").c_str(), Path("link.pdf").c_str()), 0);
    for (const std::string& out : {Path("l.pdf"), Path("link.pdf"), dir + "/./l.pdf"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Viewer_Render_File(Path("l.pdf").c_str(), out.c_str(), nullptr, nullptr), -1) << out;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Eingabe selbst"), std::string::npos) << err;
        EXPECT_EQ(kxtest::Read_All(Path("l.pdf")), list);
    }
}

// Pens, line types, fonts and alignments of a plan file beyond the range of
// an int are no index of their tables (before, their conversion overflowed).
TEST_F(HostileTest, PlanNumbersOutOfRangeAreNoIndex)
{
    const std::string head = "qelt-Sketra (1.0)A\nPlan\n16.000000 14.000000\n*TABLES\n-pens 1\n 1  0.5 0\n"
                             "-linetypes 1\n 1 1 0 2.0 1.0\n*EOT\n*ENTITIES\n";
    const char* entities[] = {
        "-line @1 ( @1 0 0 ) #2 1e10 0 1 0.0\n-point @2 5 5\n",
        "-line @1 ( @1 0 0 ) #2 1 -1e10 1 0.0\n-point @2 5 5\n",
        "-text / 1 11 1e12 2 1 7 7 7 0 1.2 0 0\n    «Wort»\n",
        "-text / 1 11 0 2 1 -1e12 7 7 0 1.2 0 0\n    «Wort»\n",
        "-area / 0 -1\n 2 0 ( @1 ( @1 0 0 ) #2 1e10 0 1 0.0 )\n 0 ( @2 ( @2 5 5 ) #3 0 0 1 0.0 )\n",
    };
    for (const char* entity : entities) {
        testing::internal::CaptureStderr();
        Viewer_Result r = Render_Text(head + entity + "*EOI\n", Pdf("plan.pdf"));
        err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.pages, 1) << entity;
        EXPECT_EQ(r.problems, 0) << entity << err;
        EXPECT_NE(Layout_Text(Pdf("plan.pdf")).find("Test"), std::string::npos) << entity;
    }
}

// ---------------------------------------------------------------------------
// Outline, symbols, messages
// ---------------------------------------------------------------------------

// The number of the PDF object whose dictionary holds the text, and the
// object its /Parent names (-1 when there is none).
void Outline_Object(const std::string& pdf, const std::string& title, int* object, int* parent)
{
    *object = *parent = -1;
    size_t at = pdf.find("/Title (" + title + ")");
    if (at == std::string::npos) return;
    size_t obj = pdf.rfind(" 0 obj", at);
    size_t line = pdf.rfind('\n', obj);
    *object = atoi(pdf.c_str() + line + 1);
    size_t p = pdf.find("/Parent ", obj);
    if (p != std::string::npos && p < pdf.find("endobj", obj)) *parent = atoi(pdf.c_str() + p + 8);
}

// A branch without a text adds no entry; what stands below it goes below its
// parent and its closing record returns to that parent (before, the closing
// record closed the parent instead, and the entries after it moved up).
TEST_F(RenderTest, BranchWithoutTextKeepsTheOutlineTree)
{
    std::string vav = "@OLI BOOKMARK 16 :A\n@OLI BOOKMARK 16 :\n@OLI BOOKMARK 0 :x\n@OLI BOOKMARK 17\n"
                      "@OLI BOOKMARK 16\n@OLI BOOKMARK 17\n@OLI BOOKMARK 0 :y\n@OLI BOOKMARK 17\n"
                      "@OLI BOOKMARK 0 :z\n\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n";
    testing::internal::CaptureStderr();
    Viewer_Result r = Render_Text(vav, Pdf("b.pdf"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.problems, 0) << err;
    std::string pdf = kxtest::Read_All(Pdf("b.pdf"));
    int a, a_parent, x, x_parent, y, y_parent, z, z_parent;
    Outline_Object(pdf, "A", &a, &a_parent);
    Outline_Object(pdf, "x", &x, &x_parent);
    Outline_Object(pdf, "y", &y, &y_parent);
    Outline_Object(pdf, "z", &z, &z_parent);
    ASSERT_GT(a, 0);
    EXPECT_EQ(x_parent, a);
    EXPECT_EQ(y_parent, a);
    EXPECT_EQ(z_parent, a_parent);
}

// The diameter sign of a bar label, the one symbol file the writer names, is
// the print font's glyph; other symbol files are still marked.
TEST_F(RenderTest, DiameterSymbolIsTheGlyph)
{
    struct Case {
        const char* element;
        int         problems;
        const char* text;
    } cases[] = {
        {" 27 1.0 2.0 %FONT%\\DURCHM.OCM\n", 0, u8"⌀"},
        {" 27 1.0 2.0 %FONT%\\durchm.ocm\n", 0, u8"⌀"},
        {" 27 0.0 1.2 %FONT%\\UserCommentLogo.ocm\n", 1, "[?27]"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        Viewer_Result r = Render_Text(std::string(GRAFIC_HEAD) + " 13 0.3\n" + c.element + " -1\n", Pdf("d.pdf"));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.problems, c.problems) << c.element;
        EXPECT_NE(Layout_Text(Pdf("d.pdf")).find(c.text), std::string::npos) << c.element;
    }
}

// The section symbol beside the internal forces, as the input protocol places
// it (a block of 3.5 x 2.5 cm at the right margin): drawn by the viewer with
// its axes, T_t for the variant with torsion; no place left not understood
// (before: a red "[?27]" on the first page of every report). Each case: the
// symbol, the labels its picture carries.
TEST_F(RenderTest, SectionSymbolIsDrawnWithItsAxes)
{
    struct Case {
        const char*              name;
        std::vector<std::string> labels;
    } cases[] = {
        {"querschnitt_1", {"y", "z", "S"}},
        {"querschnitt_0", {"y", "z", "S", "T", "t"}},
        {"QUERSCHNITT_1", {"y", "z", "S"}},
        // forces about the principal axes: eta and zeta, on an angle or labelled
        {"querschnitt_winkel_1", {u8"η", u8"ζ", "S"}},
        {"querschnitt_winkel_0", {u8"η", u8"ζ", "S", "T", "t"}},
        {"querschnitt_hauptachsen_1", {u8"η", u8"ζ", "S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string vav = std::string("@OLI MARGINS 1 14 0\n\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 3.5 0 2.5\n") +
                                " 27 0 2.5 %FONT%\\" + c.name + ".ocm\n-1\n";
        testing::internal::CaptureStderr();
        Viewer_Result r = Render_Text(vav, Pdf("s.pdf"));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.problems, 0) << err;
        // The labels stand inside the symbol's box: x from 16.5 to 20 cm,
        // y from 1.5 to 4 cm (pt: 467.7 to 566.9, 42.5 to 113.4).
        const std::string words = viewer_test::Run({"pdftotext", "-bbox", Pdf("s.pdf"), "-"});
        for (const std::string& label : c.labels) {
            const size_t at = words.find(">" + label + "</word>");
            ASSERT_NE(at, std::string::npos) << label << "\n" << words;
            const size_t x = words.rfind("xMin=\"", at), y = words.rfind("yMin=\"", at);
            EXPECT_GT(atof(words.c_str() + x + 6), 467.0) << label;
            EXPECT_LT(atof(words.c_str() + x + 6), 567.0) << label;
            EXPECT_GT(atof(words.c_str() + y + 6), 42.0) << label;
            EXPECT_LT(atof(words.c_str() + y + 6), 114.0) << label;
        }
        EXPECT_EQ(Layout_Text(Pdf("s.pdf")).find("[?"), std::string::npos);
    }
}

// The messages reach the terminal in its character set: CP850 texts of the
// viewer and of the list become UTF-8 without a console writer of the platform.
TEST_F(RenderTest, MessagesReachTheTerminalInUtf8)
{
    testing::internal::CaptureStderr();
    Render_Text(std::string(GRAFIC_HEAD) + " 38 3 1\n 20  99\n 24  0 0 1 1\n -1\n", Pdf("e.pdf"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(u8"list.VAV:6: Strichmuster beschädigt"), std::string::npos) << err;
    EXPECT_NE(err.find(u8"list.VAV:8: Füllung 99 unbekannt"), std::string::npos) << err;
}

// ---------------------------------------------------------------------------
// Layout records of pictures side by side, as the writers use them
// ---------------------------------------------------------------------------

// A picture block of w x h cm (window in cm, y axis downward) with one line.
std::string Picture(double w, double h)
{
    char head[160];
    snprintf(head, sizeof head, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 %f %f 0.000000\n 1  0 0 %f %f\n -1\n", w, h,
             w, h);
    return head;
}

std::string Paragraph(const std::string& descriptor, const std::vector<std::string>& lines)
{
    std::string out = "\n#SHOWPARA\n" + descriptor + "-1\n";
    for (const std::string& l : lines) out += " " + l + "\n";
    return out + "#END_OF_TEXT\n0x0\n-1\n";
}

std::string Filler(int lines)
{
    std::vector<std::string> text;
    for (int i = 1; i <= lines; i++) text.push_back("Zeile " + std::to_string(i));
    return Paragraph("0x0\n4\n", text);
}

// One contour plot as the contour writer places it: its reserve (the plot's
// height and 2 cm), the caption as a table without rows, 0.5 cm up, the
// block; then the place of the next plot: beside it at the row's top, or a
// new row below everything of this one (16 cm of row, 3 cm between plots).
std::string Contour_Plot(const char* caption, double w, double h)
{
    char reserve[64];
    snprintf(reserve, sizeof reserve, "@OLI RESERVE %g\n", h + 2.0);
    return std::string(reserve) + "#SHOWTABLE\n0 1 1\n " + caption + "\n max = 1.0\n 0 0 0\n0 0 -1 -1\n#END_OF_TEXT\n" +
           "@OLI YPOS 1 -0.5\n@OLI FLAGS 0x5000800\n" + Picture(w, h) + "@OLI FLAGS 0x2000000\n";
}

const char START_ROW[] = "@OLI MARGINS 1 0 0\n@OLI STOREYPOS 1\n";

std::vector<Viewer_Box> Pictures(const std::vector<Viewer_Box>& boxes)
{
    std::vector<Viewer_Box> out;
    for (const Viewer_Box& b : boxes)
        if (b.kind == VIEWER_BOX_PICTURE) out.push_back(b);
    return out;
}

// Three plots 4.5 cm wide (two to a row of 16 cm: 7.5 + 4.5 + 3 > 16 leaves
// the third for a new row) after 60 lines (22.8 cm of the 26.4 cm text
// area): the row does not fit below them and starts on the next page, the
// second plot beside the first at the row's top there, the third below both,
// and the heading after the plots below the third.
TEST_F(RenderTest, RowOfPlotsThatDoesNotFitStartsOnTheNextPage)
{
    std::string vav = Filler(60) + START_ROW;
    vav += Contour_Plot("Normalspannungen", 4.5, 4.5);
    vav += "@OLI RESTOREYPOS 1\n@OLI MARGINS 1 8 0\n";
    vav += Contour_Plot("Vergleichsspannungen", 4.5, 4.5);
    vav += std::string("@OLI YPOS 4 0\n") + START_ROW;
    vav += Contour_Plot("Ausnutzung", 4.5, 4.5);
    vav += "@OLI RESTOREYPOS 1\n@OLI MARGINS 1 8 0\n@OLI YPOS 4 0\n@OLI MARGINS 1 0 0\n";
    vav += Paragraph("0x0\n5\n", {"3. Lk 2"});
    Viewer_Result r = Render_Text(vav, Pdf("row.pdf"));
    EXPECT_EQ(r.problems, 0);
    const std::vector<Viewer_Box>& boxes = Viewer_Page_Boxes();
    EXPECT_EQ(viewer_test::Overlapping_Boxes(boxes), "");
    std::vector<Viewer_Box> plots = Pictures(boxes);
    ASSERT_EQ(plots.size(), 3u);
    for (const Viewer_Box& p : plots) EXPECT_EQ(p.page, 2);
    EXPECT_NEAR(plots[1].y0, plots[0].y0, 1e-9);   // side by side
    EXPECT_NEAR(plots[1].x0, VIEWER_AREA_LEFT + 8.0, 1e-9);
    EXPECT_GE(plots[2].y0, std::max(plots[0].y1, plots[1].y1));   // the new row below both
    EXPECT_NEAR(plots[2].x0, VIEWER_AREA_LEFT, 1e-9);
    const Viewer_Box& heading = boxes.back();
    EXPECT_EQ(heading.kind, VIEWER_BOX_TEXT);
    EXPECT_EQ(heading.page, 2);
    EXPECT_GE(heading.y0, plots[2].y1);
}

// A list beside a picture (kept position restored after the picture), then
// "new row" and the writer's -0.5 before the next heading: the heading stands
// below the picture when the list is shorter, below the list when it is
// longer (the profile weld's seam list beside its picture).
TEST_F(RenderTest, NewRowGoesBelowThePictureAndTheListBesideIt)
{
    for (int rows : {2, 12}) {
        SCOPED_TRACE(rows);
        std::vector<std::string> list;
        for (int i = 1; i <= rows; i++) list.push_back("╬tNaht " + std::to_string(i) + ": ╬ta = 10.0 mm");
        std::string vav = "@OLI STOREYPOS 1\n" + Picture(4.0, 4.0) + "@OLI RESTOREYPOS 1\n@OLI YPOS 1 0.5\n";
        vav += Paragraph("0x40\n4\n0x0 1\n1 5\n", list);
        vav += "@OLI YPOS 4 0\n@OLI YPOS 1 -0.5\n";
        vav += Paragraph("0x10\n4\n2 0.3\n", {"╬HBemessungsgrößen"});
        Render_Text(vav, Pdf("beside.pdf"));
        const std::vector<Viewer_Box>& boxes = Viewer_Page_Boxes();
        EXPECT_EQ(viewer_test::Overlapping_Boxes(boxes), "");
        ASSERT_EQ(boxes.size(), (size_t)rows + 2);
        EXPECT_NEAR(boxes[1].y0, boxes[0].y0 + 0.5, 1e-9);   // the list beside the picture's top
        for (size_t i = 0; i + 1 < boxes.size(); i++) EXPECT_GE(boxes.back().y0, boxes[i].y1) << i;
    }
}

// The page head and foot name the list by its entry in the table of
// contents, and so does the PDF's title; a list without one is named by its
// file's name, not by its path.
TEST_F(RenderTest, ListIsNamedByItsContentsEntry)
{
    const std::string entry = "POS. 12: Riegel IPE 300, plastisch nach 6.2";
    struct Case {
        std::string contents;
        std::string name;
    } cases[] = {
        {"#CONTENTS\n " + entry + "\n", entry},
        {"", "list.VAV"},
    };
    for (const Case& c : cases) {
        std::string in = dir + "/list.VAV";
        ASSERT_TRUE(kxtest::Write_File(in, "@OLI RESERVE 16\n" + c.contents + Filler(80)));
        ASSERT_EQ(Viewer_Render_File(in.c_str(), Pdf("n.pdf").c_str(), nullptr, nullptr), 0);
        std::string info = viewer_test::Run({"pdfinfo", Pdf("n.pdf")});
        EXPECT_NE(info.find("Title:           " + c.name + "\n"), std::string::npos) << info;
        EXPECT_EQ(info.find(dir), std::string::npos) << info;
        for (int page : {1, 2}) {
            std::string text = viewer_test::Run({"pdftotext", "-layout", "-enc", "UTF-8", "-f", std::to_string(page),
                                                 "-l", std::to_string(page), Pdf("n.pdf"), "-"});
            size_t first = text.find(c.name);
            ASSERT_NE(first, std::string::npos) << text;
            if (c.contents.empty()) continue;
            // above the first line of the page, and again in its foot
            EXPECT_LT(first, text.find("Zeile")) << text;
            EXPECT_NE(text.find(c.name, first + 1), std::string::npos) << text;
        }
    }
}

// The check lines as the writers write them, with their tab stops (8 cm
// after "Nachweis:", 10 cm after "c/t-Verhältnis:"): each stands on one line,
// its verdict beside its value.
TEST_F(RenderTest, CheckLinesFitBetweenTheirTabAndTheLineEnd)
{
    std::string vav = Paragraph("0x40\n4\n0x0 1\n2 8\n", {"Nachweis: ╬t╠╬\\v╬r = 187.52 N/mm²  <  ╠╬\\v,Rd╬r = "
                                                           "235.00 N/mm²  ê  U╬\\╠╬r = 0.798  <  1  ╬Hok╬r"});
    vav += Paragraph("0x40\n4\n0x0 1\n2 10\n",
                     {"c/t-Verhältnis: ╬teinseitig gestützt: Ausnutzung U╬\\c/t╬r = 0.329  <  1  ╬Hok╬r",
                      "╬tbeidseitig gestützt: Ausnutzung U╬\\c/t╬r = 0.243  <  1  ╬Hok╬r"});
    Render_Text(vav, Pdf("check.pdf"));
    std::string text = Squeezed(Layout_Text(Pdf("check.pdf")));
    for (const char* line : {u8"Nachweis: σv = 187.52 N/mm² < σv,Rd = 235.00 N/mm² ⇒ Uσ = 0.798 < 1 ok",
                             u8"c/t-Verhältnis: einseitig gestützt: Ausnutzung Uc/t = 0.329 < 1 ok",
                             u8"beidseitig gestützt: Ausnutzung Uc/t = 0.243 < 1 ok"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A writer indents a block by stepping its first indent (the material's
// strengths after "Stahlparameter:", 0.3 cm): every text line of the block is
// a paragraph and starts at that indent, not the first line alone (f_u and E
// stood at the margin); a line broken at the edge carries on at the second.
TEST_F(RenderTest, EveryLineOfAnIndentedBlockStandsAtItsIndent)
{
    std::string vav = Paragraph("0x0\n4\n", {"Stahlparameter:"});
    vav += Paragraph("0x20\n4\n2 0.9 2 0\n", {"char. Streckgrenze f = 235.0 N/mm²", "char. Zugfestigkeit f = 360.0 N/mm²",
                                              "Elastizitätsmodul E = 210000.0 N/mm²"});
    Render_Text(vav, Pdf("indent.pdf"));
    int lines = 0;
    for (const Viewer_Box& b : Viewer_Page_Boxes()) {
        if (b.kind != VIEWER_BOX_TEXT || b.line < 6) continue;   // the page's own lines have none
        const double indent = b.line == 6 ? 0.0 : 0.9;   // "Stahlparameter:" stands in input line 6
        EXPECT_NEAR(b.x0 - VIEWER_AREA_LEFT, indent, 0.05) << "line " << b.line;
        lines++;
    }
    EXPECT_EQ(lines, 4);
}

// No text is set beyond the right edge of the text area (17 cm): a cell
// whose tab stop lies beyond it, and a cell that would run past it, start the
// next line, so that no cell is drawn off the paper without a word (tab stops
// at 23 and 34 cm, the final result's read in the wrong unit). Each case: the tab list, the line; every text of the
// list must be in the PDF's text and every line box within the text area.
TEST_F(RenderTest, NoCellIsSetBeyondTheRightEdge)
{
    struct Case {
        const char* what;
        const char* tabs;   // the descriptor's tab list
        const char* line;
    } cases[] = {
        {"both stops beyond the edge", "0x0 2\n2 23\n2 34\n",
         "╬HMaximale Ausnutzung [Lk 2]:╬r ╬tSpannung  ╬tmax U╬\\╠╬r = 1.355  >  1  nicht ok !!"},
        {"a line that opens with a stop beyond the edge", "0x0 2\n2 23\n2 34\n",
         "╬tTragfähigkeit  ╬tmax U = 1.355  >  1  nicht ok !!"},
        {"the second stop beyond the edge", "0x0 2\n2 6.9\n2 34\n",
         "Maximale Ausnutzung: ╬tc/t-Verhältnis ╬tmax U╬\\c/t╬r = 0.377  <  1  ok"},
        {"a cell without blanks running past the edge", "0x0 1\n2 14\n",
         "Seam ╬tN╬\\w╬r=-501.38kN,M╬\\z,w╬r=-5.48kNm,V╬\\y,w╬r=-180.00kN"},
        {"a regular step beyond the edge", "0x2\n2 9\n", "eins ╬tzwei ╬tdrei ╬tvier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string vav = Paragraph(std::string("0x40\n4\n") + c.tabs, {c.line});
        Render_Text(vav, Pdf("edge.pdf"));
        std::string missing;
        for (const std::string& m : viewer_test::Texts_Missing_From_Pdf(dir + "/list.VAV", Pdf("edge.pdf")))
            missing += m + "\n";
        EXPECT_EQ(missing, "");
        for (const Viewer_Box& b : Viewer_Page_Boxes())
            EXPECT_LE(b.x1, VIEWER_AREA_LEFT + VIEWER_AREA_WIDTH + 1e-6) << "line " << b.line;
    }
}

// The print lists of the connection checks (the golden lists of
// tests/connections) set tab stops counted in steps of 0.3 cm, some of them
// beyond the 17 cm line: every text of each still reaches the PDF, and no
// place is left not understood.
TEST_F(RenderTest, EveryTextOfTheConnectionListsReachesThePdf)
{
    for (const char* name : {"weldlist_profile_weld.golden", "weldlist_fillet.golden", "weldlist_bolt_group.golden",
                             "weld_connection.golden", "plug_connection.golden"}) {
        SCOPED_TRACE(name);
        const std::string list = Data(std::string("../../connections/data/") + name);
        testing::internal::CaptureStderr();
        Viewer_Result r = {-1, -1};
        EXPECT_EQ(Viewer_Render_File(list.c_str(), Pdf("c.pdf").c_str(), "Test", &r), 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.problems, 0) << err;
        std::string missing;
        for (const std::string& m : viewer_test::Texts_Missing_From_Pdf(list, Pdf("c.pdf"))) missing += m + "\n";
        EXPECT_EQ(missing, "");
    }
}

// A heading or a caption stays with the first lines of what it heads: when
// those go to the next page, it goes with them; when they fit, nothing moves.
// "5. Endergebnis" and the caption of a table never stand alone at the foot
// of a page. Each case: the lines of filler (0.38 cm each, 69 fill the
// 26.4 cm of a page), what follows them, the heading's text, the page it must
// stand on, and the text of what it heads.
TEST_F(RenderTest, HeadingStaysWithWhatItHeads)
{
    const std::string numbered = "\n#SHOWPARA\n0x0\n5\n-1\n \xCE@5. Endergebnis\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n";
    const std::string sub = "\n#SHOWPARA\n0x0\n4\n-1\n \xCEH\xCE@5.1. Querschnittsnachweis\xCEr\n#END_OF_TEXT\n0x0\n-1\n";
    const std::string picture = std::string(GRAFIC_HEAD) + " 13 0.5\n 9 1 1 0 0 210 \xAEim Bild\xAF\n -1\n";
    const std::string table = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1\n Kopf Spalte\n Zeile eins\n Zeile zwei\n#END_OF_TEXT\n";
    const std::string caption = Paragraph("0x0\n4\n", {"Spannungen, Ausnutzungen"});
    const std::string captioned = "#SHOWTABLE\n 1 0 0\n Tabellentitel\n 1 0 -1 -1\n Kopf Spalte\n Zeile eins\n"
                                  "#END_OF_TEXT\n";
    struct Case {
        const char* what;
        int         filler;
        std::string after;
        const char* heading;
        int         page;
        const char* content;
    } cases[] = {
        {"heading before a picture", 64, numbered + picture, "5. Endergebnis", 2, "im Bild"},
        {"heading, sub-heading and a reserve", 64, numbered + sub + "@OLI RESERVE 3\n" + Paragraph("0x0\n4\n", {"Text"}),
         "5.1. Querschnittsnachweis", 2, "Text"},
        {"a line that introduces a table", 67, caption + "@OLI FLAGS 0x280\n" + table + table + table,
         "Spannungen, Ausnutzungen", 2, "Kopf Spalte"},
        {"the caption group of a table", 67, captioned, "Tabellentitel", 2, "Zeile eins"},
        {"heading before text that fits", 64, numbered + Paragraph("0x0\n4\n", {"Text"}), "5. Endergebnis", 1, "Text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Render_Text(Filler(c.filler) + c.after, Pdf("k.pdf"));
        std::string text = viewer_test::Run({"pdftotext", "-layout", "-enc", "UTF-8", "-f", std::to_string(c.page),
                                             "-l", std::to_string(c.page), Pdf("k.pdf"), "-"});
        EXPECT_NE(text.find(c.heading), std::string::npos) << text;
        EXPECT_NE(text.find(c.content), std::string::npos) << text;
    }
}

// A table counts every character as one cell, a subscript too: what follows
// a subscript stands in its column as in a row without one.
TEST_F(RenderTest, TableCellsAfterASubscriptKeepTheirColumn)
{
    Render_Text("#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n ╠╬\\x╬r  ABC\n ╠x  DEF\n#END_OF_TEXT\n", Pdf("t.pdf"));
    std::string words = viewer_test::Run({"pdftotext", "-bbox", Pdf("t.pdf"), "-"});
    auto x_min = [&](const std::string& word) {
        size_t at = words.find(">" + word + "<");
        if (at == std::string::npos) return -1.0;
        size_t x = words.rfind("xMin=\"", at);
        return atof(words.c_str() + x + 6);
    };
    ASSERT_GT(x_min("ABC"), 0.0) << words;
    EXPECT_NEAR(x_min("ABC"), x_min("DEF"), 0.2) << words;
}

}  // namespace

// A contents line whose entry follows records: each record adds an event, and
// the entry must still reach the contents event (before, the reader wrote the
// entry through a reference into the event list after the list had grown).
TEST(VavRead, ContentsEntryAfterRecordsReachesItsEvent)
{
    const char text[] = "#CONTENTS\n@OLI A\n@OLI B\n@OLI C\n POS. 12: Riegel\n";
    Vav_Document doc;
    Vav_Read_Buffer(text, sizeof text - 1, &doc);
    int contents = 0;
    for (const Vav_Event& e : doc.events) {
        if (e.kind != VAV_CONTENTS) continue;
        contents++;
        EXPECT_EQ(e.text, " POS. 12: Riegel");
    }
    EXPECT_EQ(contents, 1);
}

// An entry of two rows that the writer keeps together with a reserve (an
// annex table's chapter whose label goes on in the next row): wherever the
// page ends, both rows stand on one page, and on the page where the rows
// stand the table's head stands above them (repeated after the break).
TEST_F(RenderTest, RowsKeptTogetherStayOnOnePageUnderTheirHead)
{
    const std::string table = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert      Bedeutung\n"
                              " 1.1(1)       erste     Zeile\n"
                              "@OLI RESERVE 0.76\n"
                              " 2.3(1)       Brandfall Beiwert für\n"
                              "              gM,fi = 1 Versagen\n#END_OF_TEXT\n";
    for (int filler = 60; filler <= 72; filler++) {
        SCOPED_TRACE(filler);
        Render_Text(Filler(filler) + table, Pdf("r.pdf"));
        const std::string text = Layout_Text(Pdf("r.pdf"));
        const size_t first = text.find("Brandfall"), second = text.find("gM,fi");
        ASSERT_NE(first, std::string::npos);
        ASSERT_NE(second, std::string::npos);
        EXPECT_EQ(text.find('\f', first), text.find('\f', second)) << text;   // one page
        const size_t page = text.rfind('\f', first) == std::string::npos ? 0 : text.rfind('\f', first);
        EXPECT_NE(text.substr(page, first - page).find("Kapitel"), std::string::npos) << text;
    }
}

// A value and its unit never part at a wrap: a long check line with values
// in N/mm², kNm and cm² (the superscript written as the writer does) broken
// at every place along the line by a prefix of growing length. No printed
// line starts with a unit, and every value stands beside its unit.
TEST_F(RenderTest, WrapNeverPartsAValueFromItsUnit)
{
    std::string values;
    for (int k = 0; k < 6; k++) values += "f = 235.00 N/mm², M = 12.50 kNm, A = 53.80 cm╬/2╬r; ";
    std::string vav;
    for (int prefix = 0; prefix < 14; prefix++) vav += Paragraph("0x0\n4\n", {std::string(prefix, 'a') + " " + values});
    Render_Text(vav, Pdf("u.pdf"));
    const std::string text = Layout_Text(Pdf("u.pdf"));
    size_t lines = 0;
    for (const std::string& raw : kxtest::Lines(text)) {
        const std::string line = raw.substr(std::min(raw.find_first_not_of(" \f"), raw.size()));
        if (line.empty()) continue;
        lines++;
        for (const char* unit : {u8"N/mm²", "kNm", u8"cm2", u8"cm²"})
            EXPECT_NE(line.compare(0, strlen(unit), unit), 0) << line;
        for (const char* value : {"235.00", "12.50", "53.80"}) {
            const size_t at = line.rfind(value);
            if (at != std::string::npos) {
                EXPECT_LT(at + strlen(value), line.size()) << line;   // not the line's end
            }
        }
    }
    EXPECT_GT(lines, 14u * 3u) << text;   // every paragraph was wrapped
}

// A mark "!!" stays with its last word at a wrap: the list writer joins them
// with CP850's no-break space (0xFF), and the viewer breaks a line only at a
// plain blank. A long refusal line ending in the purple note mark, broken at
// every place along its last words by a prefix of growing length: no printed
// line is the mark alone or starts with it, and the mark follows its word
// "Dehnungsiteration" on its line. The same line with a plain blank parts
// them at one of the prefixes.
TEST_F(RenderTest, WrapKeepsTheMarkWithItsLastWord)
{
    const std::string refusal =
        "Plastischer Spannungsnachweis nach EC 3-1-1, 6.2 für diesen Querschnitt nicht möglich (die "
        "Formeln von EC 3-1-1, 6.2 gelten für Flachstahl, doppeltsymmetrische I-Profile, Rechteckhohlprofile "
        "und Rohre), geführt mit Dehnungsiteration";
    const std::string mark = "╬{C 1 165 75 165}╬H!!╬{C 768}";
    for (const char* join : {"\xFF", " "}) {
        SCOPED_TRACE(join[0] == ' ' ? "blank" : "no-break space");
        std::string vav;
        for (int prefix = 0; prefix < 24; prefix++)
            vav += Paragraph("0x0\n4\n", {std::string(prefix, 'a') + " " + refusal + join + mark});
        Render_Text(vav, Pdf("m.pdf"));
        const std::string text = Layout_Text(Pdf("m.pdf"));
        int alone = 0, marks = 0;
        for (const std::string& raw : kxtest::Lines(text)) {
            const size_t first = raw.find_first_not_of(" \f");
            if (first == std::string::npos) continue;
            const std::string line = raw.substr(first);
            const size_t at = line.find("!!");
            if (at == std::string::npos) continue;
            marks++;
            alone += at == 0 || line.rfind("Dehnungsiteration", at) == std::string::npos;
        }
        EXPECT_EQ(marks, 24) << text;
        if (join[0] == ' ') {
            EXPECT_GT(alone, 0) << text;
        } else {
            EXPECT_EQ(alone, 0) << text;
        }
    }
}

// The verdict closes the final result: a bold line alone in its paragraph,
// followed by the next section's reserve and numbered heading. The writer
// reserves the final result's height with its verdict; the verdict is no
// heading of the next section, so it stays on the page of its block. The
// filler (0.38 cm a line, 69 lines to a page) puts the block on every line
// near the foot: its heading, its line and the verdict stand on one page, and
// the next section's heading on the page of its own text.
TEST_F(RenderTest, VerdictStaysWithTheBlockItCloses)
{
    const std::string after =
        "@OLI RESERVE 3.4\n\n#SHOWPARA\n0x0\n5\n-1\n ╬@4. Endergebnis\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n" +
        Paragraph("0x0\n4\n", {"╬HMaximale Ausnutzung [Lk 2]:╬r ╬tTragfähigkeit  ╬tmax U = 1.146  >  1"}) +
        Paragraph("0x40\n4\n0x0 0\n", {"╬B╬{C 1 230 0 0}Tragfähigkeit nicht gewährleistet\xFF!!╬{C 768}"}) +
        "@OLI RESERVE 3\n@OLI YPOS 1 0.254\n@OLI RESERVE 3\n"
        "\n#SHOWPARA\n0x0\n5\n-1\n ╬@5. Ausgewählte Bemessungsparameter\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n" +
        Paragraph("0x0\n4\n", {"Kapitel"});
    int fitted = 0;
    for (int filler = 60; filler <= 69; filler++) {
        SCOPED_TRACE("filler " + std::to_string(filler));
        const std::string vav = Filler(filler) + after;
        Render_Text(vav, Pdf("v.pdf"));
        auto page_of = [&](const char* text) {
            const size_t at = vav.find(text);
            const int line = 1 + (int)std::count(vav.begin(), vav.begin() + (long)at, '\n');
            for (const Viewer_Box& b : Viewer_Page_Boxes())
                if (b.kind == VIEWER_BOX_TEXT && b.line == line) return b.page;
            return 0;
        };
        const int block = page_of("Maximale"), verdict = page_of("nicht gew"), heading = page_of("5. Ausgew");
        ASSERT_GT(block, 0);
        EXPECT_EQ(page_of("4. Endergebnis"), block);
        EXPECT_EQ(verdict, block);
        EXPECT_EQ(heading, page_of("Kapitel"));
        fitted += verdict == 1;
    }
    EXPECT_GT(fitted, 0);   // the verdict stood near the foot of the first page
}

// Keep with next: a heading line never stands last on its page with what it
// heads on the next. The heading forms as the list writes them: a bold line
// that opens a paragraph ("Schnittgrößen bezogen auf ..."), a combination
// line whose values follow on tab-led lines, a line ending in a colon alone
// in its paragraph, a bold line alone in its paragraph. The filler (0.38 cm
// a line, 69 lines to a page) puts the heading on every line near the foot.
TEST_F(RenderTest, HeadingLineGoesToTheNextPageWithWhatItHeads)
{
    struct Case {
        const char* what;
        std::string after;     // the heading and what it heads
        const char* heading;   // its text, for the input line
    } cases[] = {
        {"bold line opening a paragraph",
         Paragraph("0x0\n4\n", {"╬HSchnittgrößen bezogen auf die Querschnittsachsen╬r", "N = 10.00 kN", "M = 5.00 kNm"}),
         "Schnittgr"},
        {"combination line with its values", Paragraph("0x0\n4\n", {"Lk 1: ╬tGrundkombination", " ╬tN = 10.00 kN"}),
         "Lk 1"},
        {"colon line alone", Paragraph("0x0\n4\n", {"Maßgebende Schnittgrößen:"}) + Paragraph("0x0\n4\n", {"N = 1 kN"}),
         "Ma"},
        {"bold line alone", Paragraph("0x0\n4\n", {"╬HEndergebnis╬r"}) + Paragraph("0x0\n4\n", {"U = 0.50"}),
         "Endergebnis"},
    };
    for (const Case& c : cases) {
        for (int filler = 64; filler <= 70; filler++) {
            SCOPED_TRACE(std::string(c.what) + ", filler " + std::to_string(filler));
            const std::string vav = Filler(filler) + c.after;
            Render_Text(vav, Pdf("h.pdf"));
            const size_t at = vav.find(c.heading);
            ASSERT_NE(at, std::string::npos);
            const int heading_line = 1 + (int)std::count(vav.begin(), vav.begin() + (long)at, '\n');
            int heading_page = 0, next_page = 0;
            for (const Viewer_Box& b : Viewer_Page_Boxes()) {
                if (b.kind != VIEWER_BOX_TEXT) continue;
                if (b.line == heading_line) heading_page = b.page;
                else if (b.line > heading_line && next_page == 0) next_page = b.page;
            }
            ASSERT_GT(heading_page, 0);
            EXPECT_EQ(heading_page, next_page);
        }
    }
}
