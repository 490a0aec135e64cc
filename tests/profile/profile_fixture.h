// profile_fixture.h - what the material and profile suites share: the running
// text of a print-list paragraph (its text lines without the writer's block
// records), a print list on a temporary file, a parametrised profile of steel
// S235, and the annex fixture of the national-annex suites for the partial
// factors.
#ifndef KX_TESTS_PROFILE_PROFILE_FIXTURE_H
#define KX_TESTS_PROFILE_PROFILE_FIXTURE_H

#include "ktools/koliwrt.h"
#include "nad/nad_fixture.h"
#include "profile/profil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kxprofile {

// The text lines of the paragraphs written so far, each with its line end;
// the writer puts one blank in front of every text line.
inline std::string Paragraph_Text(FILE* f)
{
    Para_EndText(f);
    std::string text;
    for (const std::string& line : kxtest::Lines(kxtest::Contents(f))) {
        if (!line.empty() && line[0] == ' ') text += line.substr(1) + "\n";
    }
    return text;
}

// A parametrised profile of steel S235 with the given dimensions.
inline Profile_Record Parametric(int type, double h, double t_w, double b_fo, double t_fo,
                                 double b_fu, double t_fu, int rolled, double r, double r2)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h;
    p.t_w = t_w;
    p.b_fo = b_fo;
    p.t_fo = t_fo;
    p.b_fu = b_fu;
    p.t_fu = t_fu;
    p.rolled = rolled;
    p.r = r;
    p.r2 = r2;
    return p;
}

// A print list on a temporary file, the paragraph state reset.
class PrintTest : public ::testing::Test {
protected:
    FILE* print = nullptr;

    void SetUp() override
    {
        print = tmpfile();
        ASSERT_NE(print, nullptr);
        Para_Reset();
    }
    // Ending the text frees the stream's entry in the writer's fixed table
    // of open streams, which a suite of many tests would otherwise fill.
    void TearDown() override
    {
        if (!print) return;
        Para_EndText(print);
        fclose(print);
    }
    std::string Text() { return Paragraph_Text(print); }
};

}  // namespace kxprofile

#endif
