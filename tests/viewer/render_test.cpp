// The viewer end to end: the golden print lists written by the writer
// (tests/viewer/data) rendered to PDF and read back with poppler's tools:
// pages, the text byte for byte (UTF-8 of the CP850 text with the print
// font's symbols), the outline, pixels of a drawn line; marks and messages
// for what is not understood; the plan file; failures.
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kx_test_support.h"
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
        u8"Die Nachweise werden nach EN 1993-1-1 geführt. Der Text dieses Absatzes ist länger als",
        u8"eine Zeile, damit der Betrachter ihn an den Leerzeichen umbricht und auf der nächsten",
        u8"σx,Ed / fy = 0.85 < 1.00",
        u8"γM0 = 1.00 ≤ Σ ∞",
        u8"1.2.      Schnittgrößen",
        u8"  4      7.00     0.00",
        u8"  Σ     26.25",
        u8"1.35.Lf1+1.50.Lf2",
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

TEST(PdfPath, ExtensionReplaced)
{
    struct { const char* in; const char* out; } cases[] = {
        {"/a/POS01_01.VAV", "/a/POS01_01.pdf"}, {"/a.b/LIST", "/a.b/LIST.pdf"}, {"x.TMP", "x.pdf"},
        {"/a/.hidden", "/a/.hidden.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(Viewer_Pdf_Path(c.in), c.out) << c.in;
}

}  // namespace
