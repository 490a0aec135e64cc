// viewer_check.h - renders a print list written by a picture test to PDF
// through the viewer and expects a PDF without problems.
#ifndef KX_TESTS_PICTURES_VIEWER_CHECK_H
#define KX_TESTS_PICTURES_VIEWER_CHECK_H

#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace kxpictures {

inline void Expect_Clean_Pdf(const std::string& list, const std::string& dir)
{
    Viewer_Result result = {0, 0};
    const std::string pdf = dir + "/pictures.pdf";
    EXPECT_EQ(Viewer_Render_Print_List(list.c_str(), pdf.c_str(), "Querschnitte", &result), 0);
    EXPECT_GE(result.pages, 1);
    EXPECT_EQ(result.problems, 0);
    std::ifstream in(pdf, std::ios::binary);
    std::string head(4, '\0');
    in.read(&head[0], 4);
    EXPECT_EQ(head, "%PDF");
}

}  // namespace kxpictures

#endif
