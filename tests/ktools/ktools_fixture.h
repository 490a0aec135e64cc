// ktools_fixture.h - the set-up the print-list writer suites share: emptying a
// scratch stream, the layout margins back at 0, and a graphic block on a
// temporary file with, on request, a plan file in memory.
// The writers keep their state for the program, so every case starts from
// these values rather than from what the case before it left.
#ifndef KX_TESTS_KTOOLS_KTOOLS_FIXTURE_H
#define KX_TESTS_KTOOLS_KTOOLS_FIXTURE_H

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliwrt_pos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"

namespace ktools_test {

// Drops everything written to the stream and rewinds it.
inline void Empty_Stream(FILE* f)
{
    fflush(f);
    ASSERT_EQ(ftruncate(fileno(f), 0), 0);
    rewind(f);
}

// Left and right margin of the layout state back at 0; the margin records go
// to a scratch stream.
inline void Zero_Margins()
{
    FILE* scratch = tmpfile();
    ASSERT_NE(scratch, nullptr);
    Oli_Set_Left_Margin(scratch, 0.0);
    Oli_Set_Right_Margin(scratch, 0.0);
    fclose(scratch);
}

// A graphic block stream in fill mode, colour mode off and no plan file.
class PlotTest : public ::testing::Test {
protected:
    FILE*  out = nullptr;
    FILE*  plan = nullptr;
    char*  plan_text = nullptr;
    size_t plan_size = 0;

    void SetUp() override
    {
        out = tmpfile();
        ASSERT_NE(out, nullptr);
        Plan_Close();
        Grafic_Set_Fill_Mode(1);
        Grafic_Set_Colour_Mode(0);
    }
    void TearDown() override
    {
        Grafic_Redirect_Stream(nullptr);
        Grafic_Redirect_Stream(nullptr);
        Plan_Close();
        if (out) fclose(out);
        free(plan_text);
    }
    // Opens a block on out and drops its head.
    void Open(double x1, double y1, double x2, double y2, double sx, double sy, double a = 0)
    {
        Grafic_Open_Block(out, x1, y1, x2, y2, sx, sy, a, nullptr);
        Clear();
    }
    void Clear() { Empty_Stream(out); }
    // Plan file with the block's window; the head is cut off by Entities().
    void Open_Plan(double x1, double y1, double x2, double y2, double s)
    {
        plan = open_memstream(&plan_text, &plan_size);
        ASSERT_NE(plan, nullptr);
        Plan_Open(plan, x1, y1, x2, y2, s, 0.0, "Test");
    }
    // Closes the plan file; the entity lines after the first layer entity.
    std::vector<std::string> Entities()
    {
        Plan_Close();
        std::string all(plan_text, plan_size);
        size_t from = all.find("-setlayer 0\n") + 12;
        size_t to = all.find("*EOI");
        return kxtest::Lines(all.substr(from, to - from));
    }
};

}  // namespace ktools_test

#endif
