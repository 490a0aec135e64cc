// Print lists of version 334 and below carry their numbered headings as small
// graphic blocks: the viewer shows their numbers and texts without marks, and
// the headings that carry a bookmark make the outline.
#include "viewer/viewer.h"
#include "viewer/viewer_page.h"

#include <gtest/gtest.h>

#include <string>

#include "support/kx_test_support.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

using viewer_test::Data;
using viewer_test::Layout_Text;

class GraficHeadingTest : public kxtest::TempDirTest {};

TEST_F(GraficHeadingTest, HeadingBlocksAreShownWithoutMarks)
{
    std::string pdf = dir + "/h.pdf";
    Viewer_Result r = {-1, -1};
    ASSERT_EQ(Viewer_Render_File(Data("headings_grafic.VAV").c_str(), pdf.c_str(), "Pos. 1", &r), 0);
    EXPECT_EQ(r.problems, 0);
    EXPECT_EQ(r.pages, 1);
    std::string text = Layout_Text(pdf);
    const char* shown[] = {"Eingabe", "Querschnitt HEA 200", "Nachweise", u8"Tragfähigkeit",
                           "Biegeknicken", "1. Ergebnisse", u8"alle Nachweise erfüllt"};
    for (const char* s : shown) EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_EQ(text.find("nicht verstanden"), std::string::npos) << text;
    EXPECT_EQ(text.find("[?"), std::string::npos) << text;
    // the bookmarks carry the heading's text element; the empty one after
    // each makes no entry
    std::string bytes = kxtest::Read_All(pdf);
    for (const char* title : {"/Title (Eingabe)", "/Title (Nachweise)", "/Title (1. Ergebnisse)"})
        EXPECT_NE(bytes.find(title), std::string::npos) << title;
    EXPECT_EQ(bytes.find("/Title ()"), std::string::npos);
}

}  // namespace
