// The shipped example positions (examples/kx-ec3k5) run in batch mode as a
// user runs them, and their print lists read as PDF: every text the list
// holds stands in the PDF's text (pdftotext), and the viewer meets no place
// it does not understand. Before, the final result's row labels ("Spannung",
// "c/t-Verhältnis", "Tragfähigkeit", "max") were set beyond the paper and
// the section symbol beside the internal forces was a red "[?27]".
#include "app_fixture.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ExamplePdfTest : public kxapp::AppTest {};

TEST_F(ExamplePdfTest, EveryTextOfEveryPrintListIsInItsPdf)
{
    for (int file_id = 3; file_id <= 8; file_id++) {
        SCOPED_TRACE(file_id);
        const std::string input = Position_File_Name(file_id, ".INP");
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", file_id);
        for (const std::string& name : {input, std::string(title)}) {
            const std::string text = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
            ASSERT_NE(text, "<none>") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(name), text));
        }
        std::string err;
        ASSERT_EQ(Run_Batch_Program(file_id, &err), 1) << err;
        const std::string list = Path(Position_File_Name(file_id, ".VAV"));
        const std::string pdf = Path("example.pdf");
        testing::internal::CaptureStderr();
        Viewer_Result result;
        const int rendered = Viewer_Render_File(list.c_str(), pdf.c_str(), nullptr, &result);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(rendered, 0) << said;
        EXPECT_EQ(result.problems, 0) << said;
        std::string missing;
        for (const std::string& m : viewer_test::Texts_Missing_From_Pdf(list, pdf)) missing += m + "\n";
        EXPECT_EQ(missing, "");
    }
}

}  // namespace
