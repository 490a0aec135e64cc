// The print list read as its pages need it: the renderer holds the events of
// the items of about a page, whatever the list's length, and a heading still
// stands with what it heads; a file read in blocks gives its lines as
// written; a plan file over its limit is refused by its size.
#include "viewer/vav_read.h"
#include "viewer/vav_render.h"
#include "viewer/viewer.h"
#include "viewer/viewer_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

std::string Paragraph(const std::vector<std::string>& lines)
{
    std::string out = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (const std::string& l : lines) out += " " + l + "\n";
    return out + "#END_OF_TEXT\n0x0\n-1\n";
}

// A list of count load combinations as the batch run writes them: each its
// bold heading, five lines, a table of ten rows and a 5 cm picture of 100
// lines (about 125 events a combination), one after the other over the pages.
std::string Combinations(int count)
{
    std::string vav = "#CONTENTS\n Querschnittsnachweis\n";
    for (int k = 1; k <= count; k++) {
        const std::string n = std::to_string(k);
        vav += Paragraph({"╬HLastkombination " + n + "╬r"});
        vav += Paragraph({"N = " + n + ".00 kN", "My = 1.00 kNm", "Mz = 0.00 kNm", "Vy = 0.00 kN", "Vz = 2.00 kN"});
        vav += "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1\n Punkt   Sigma\n";
        for (int row = 1; row <= 10; row++) vav += "   " + std::to_string(row) + "   " + n + ".5\n";
        vav += "#END_OF_TEXT\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 5 0 5\n";
        for (int line = 0; line < 100; line++) vav += " 1  0 0 5 " + std::to_string(line % 6) + "\n";
        vav += " -1\n";
    }
    return vav;
}

class StreamTest : public kxtest::TempDirTest {};

// The window of events: the batch of drawn events not yet dropped and the
// look-ahead, LOOKAHEAD (1,024) events each, and the item that reaches past
// them (here at most a picture of 102 events): at most 2,150, for a list of
// 200 combinations as for one of 30, while the list has about 25,000 events.
// Every heading still stands on the page of the line it heads (keep with
// next), wherever the window's batches fall, and the last combination
// reaches the last page.
TEST_F(StreamTest, EventsHeldStayWithinAPageWhateverTheListsLength)
{
    const size_t WINDOW = 2 * 1024 + 102;
    for (int count : {30, 200}) {
        SCOPED_TRACE(count);
        const std::string list = Path("list.VAV");
        const std::string vav = Combinations(count);
        ASSERT_TRUE(kxtest::Write_File(list, vav));
        Viewer_Result r = {-1, -1};
        ASSERT_EQ(Viewer_Render_Print_List(list.c_str(), Path("list.pdf").c_str(), nullptr, &r), 0);
        EXPECT_EQ(r.problems, 0);
        EXPECT_LE(Viewer_Print_List_Events_Held(), WINDOW);
        Vav_Document whole;
        ASSERT_EQ(Vav_Read_File(list.c_str(), &whole), 0);
        EXPECT_GT(whole.events.size(), 120u * (size_t)count);
        // The heading's text box and the next text box after it.
        int headings = 0;
        const std::vector<Viewer_Box>& boxes = Viewer_Page_Boxes();
        for (const Vav_Event& e : whole.events) {
            if (e.kind != VAV_TEXT || e.text.find("Lastkombination") == std::string::npos) continue;
            int heading_page = 0, next_page = 0;
            for (const Viewer_Box& b : boxes) {
                if (b.kind != VIEWER_BOX_TEXT) continue;
                if (b.line == e.line) heading_page = b.page;
                else if (b.line > e.line && next_page == 0) next_page = b.page;
            }
            EXPECT_GT(heading_page, 0) << e.text;
            EXPECT_EQ(heading_page, next_page) << e.text;
            headings++;
        }
        EXPECT_EQ(headings, count);
        const std::string page = std::to_string(r.pages);
        const std::string last =
            viewer_test::Run({"pdftotext", "-layout", "-enc", "UTF-8", "-f", page, "-l", page, Path("list.pdf"), "-"});
        EXPECT_NE(last.find(std::to_string(count) + ".5"), std::string::npos) << last;
    }
}

// A file is read in blocks of 1 MiB: a line that a block's end cuts (between
// its "\r" and "\n", inside its text, or right after its "\n") is read whole,
// without its line end, at its number; the last line needs no "\n".
TEST_F(StreamTest, LinesCutByTheReadBlocksAreReadWhole)
{
    const size_t BLOCK = (size_t)1 << 20;
    std::string vav = "#SHOWPARA\r\n0x0\r\n4\r\n-1\r\n";
    std::vector<std::string> texts;
    auto add = [&](size_t length) {   // a text line of `length` bytes with its "\r\n"
        std::string text = "Zeile " + std::to_string(texts.size() + 1) + " ";
        text.resize(length - 3, 'x');
        texts.push_back(text);
        vav += " " + text + "\r\n";
    };
    // Where the line that a block's end cuts ends, in bytes after that end:
    // its "\n" alone in the next block, 500 bytes of it there, none of it.
    const long cut_ends[] = {1, 500, 0};
    for (int k = 0; k < 3; k++) {
        const size_t boundary = (size_t)(k + 1) * BLOCK;
        while (vav.size() + 2000 < boundary) add(1000);
        add((size_t)((long)(boundary - vav.size()) + cut_ends[k]));
    }
    add(100);
    vav += "#END_OF_TEXT\r\n0x0\r\n-1";
    const std::string list = Path("blocks.VAV");
    ASSERT_TRUE(kxtest::Write_File(list, vav));
    Vav_Document doc;
    ASSERT_EQ(Vav_Read_File(list.c_str(), &doc), 0);
    EXPECT_EQ(doc.cut_short, 0);
    ASSERT_EQ(doc.events.size(), texts.size() + 2);
    EXPECT_EQ(doc.events.front().kind, VAV_PARA_BEGIN);
    EXPECT_EQ(doc.events.back().kind, VAV_PARA_END);
    for (size_t i = 0; i < texts.size(); i++) {
        const Vav_Event& e = doc.events[i + 1];
        EXPECT_EQ(e.kind, VAV_TEXT);
        EXPECT_EQ(e.line, (int)i + 5);
        if (e.text != texts[i]) ADD_FAILURE() << "line " << i + 5 << ": " << e.text.substr(0, 20);
    }
}

// The plan file is read whole and has a limit (1 GiB): one above it is
// refused by its size before it is read, in one line that names the limit.
TEST_F(StreamTest, PlanFileOverItsLimitIsRefusedByItsSize)
{
    const std::string plan = Path("big.SPF");
    ASSERT_TRUE(kxtest::Write_File(plan, "qelt-Sketra 1\n"));
    const int fd = open(plan.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, ((off_t)1 << 30) + 1), 0);   // sparse: no block of it is written
    close(fd);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Viewer_Render_File(plan.c_str(), Path("big.pdf").c_str(), nullptr, nullptr), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    const std::vector<std::string> lines = kxtest::Lines(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_NE(lines[0].find("big.SPF"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("1 GiB"), std::string::npos) << lines[0];
    EXPECT_FALSE(kxtest::Is_Regular_File(Path("big.pdf")));
}

}   // namespace
