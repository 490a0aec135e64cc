// verify_fixture.h - what the verification suites share: a print list on a
// temporary file with its running text (from the profile suites), profiles of
// a given steel grade checked by the geometry check, and epsilon of EN
// 1993-1-1 Table 5.2 for S355 (0.814).
#ifndef KX_TESTS_VERIFY_VERIFY_FIXTURE_H
#define KX_TESTS_VERIFY_VERIFY_FIXTURE_H

#include "profile/linemodel.h"
#include "profile/linestress.h"
#include "profile/profgeom.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kxverify {

using kxprofile::PrintTest;

// A print list that a test may start afresh.
class FreshPrintTest : public PrintTest {
protected:
    // A new print list: the next text is the next call's alone. The old
    // list's text is ended first, which frees its entry in the writer's
    // fixed table of open streams.
    void Clear()
    {
        Para_EndText(print);
        fclose(print);
        print = tmpfile();
        ASSERT_NE(print, nullptr);
        Para_Reset();
    }
};

// Indices of the grade list of material.h.
enum { GRADE_S235 = 0, GRADE_S355 = 2 };

const double EPS_355 = 0.81361651346682695;   // (235/355)^0.5

// The c/t limits of classes 1 to 3 in units of epsilon of a carbon-steel
// part with the end stress ratio psi, written out from EN 1993-1-1 Table 5.2
// (k_sigma of EN 1993-1-5 Tables 4.1 and 4.2), alpha = 1/(1 - psi) for psi <
// 0 (elastic). Internal parts: 33, 38 for psi >= 0, else 396/(13 alpha - 1),
// 456/(13 alpha - 1) (alpha > 0.5); class 3 42/(0.67 + 0.33 psi) (psi > -1),
// 42 at psi = 1. Outstands, the free edge the more compressed: 9/alpha,
// 10/alpha, 21 sqrt(0.57 - 0.21 psi + 0.07 psi²); the root: 9/(alpha sqrt
// alpha), 10/(alpha sqrt alpha), 21 sqrt(k_sigma), k_sigma = 0.578/(psi +
// 0.34) (psi >= 0) or 1.7 - 5 psi + 17.1 psi²; 9, 10, 14 in compression.
enum Table52_Part { T52_INTERNAL, T52_FREE_EDGE, T52_ROOT };
struct Table52_Limits {
    double L[3];
};
inline Table52_Limits Table52_Limits_of(Table52_Part part, double psi)
{
    const double alpha = psi < 0 ? 1 / (1 - psi) : 1;
    if (part == T52_INTERNAL)
        return {{psi >= 0 ? 33 : 396 / (13 * alpha - 1), psi >= 0 ? 38 : 456 / (13 * alpha - 1),
                 psi == 1 ? 42 : 42 / (0.67 + 0.33 * psi)}};
    const bool root = part == T52_ROOT;
    const double d = root ? alpha * sqrt(alpha) : alpha;
    const double k = !root ? 0.57 - 0.21 * psi + 0.07 * psi * psi
                     : psi >= 0 ? 0.578 / (psi + 0.34) : 1.7 - 5 * psi + 17.1 * psi * psi;
    return {{9 / d, 10 / d, psi == 1 ? 14 : 21 * sqrt(k)}};
}

// The stress ratios of the tables of a part whose far end is near zero
// stress: from uniform compression through 0 to a slight tension.
const double PSI_THROUGH_ZERO[] = {1, 0.5, 0.01, 0, -0.005, -0.0101, -0.02};

// A profile of the type with the dimensions in mm, of the grade, after the
// geometry check (which must accept it). A hollow section is hot finished
// (EN 10210), whose rows of EN 1993-1-1 Table 3.1 reach 80 mm: the tests of
// the plates' own strengths take walls beyond 40 mm, which a cold-formed
// section (EN 10219) does not have (tests/profile/profgeom_test.cpp).
inline Profile_Record Checked(int type, double h, double t_w, double b_fo, double t_fo,
                              double b_fu, double t_fu, int rolled, double r, double r2,
                              int grade)
{
    Profile_Record p = kxprofile::Parametric(type, h, t_w, b_fo, t_fo, b_fu, t_fu, rolled, r, r2);
    p.material.grade = grade;
    p.hot_finished = 1;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    return p;
}

// A rolled I section h x b x t_w x t_f with root radius r.
inline Profile_Record Rolled_I(double h, double b, double t_w, double t_f, double r, int grade)
{
    return Checked(PROFILE_I, h, t_w, b, t_f, b, t_f, 1, r, 0, grade);
}

// IPE 300 in S355 (parallel flanges, root radius 15): flange c/t = ((150 -
// 7.1)/2 - 15)/10.7 = 5.28 (lambda 6.48), web c/t = (300 - 2 10.7 - 2 15)/7.1
// = 35.01 (lambda 43.03): class 4 in compression (web), class 1 in bending.
inline Profile_Record IPE300()
{
    return Rolled_I(300, 150, 7.1, 10.7, 15, GRADE_S355);
}

// True when the text contains the part.
inline bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The tables of the current line model filled by hand: each element gets two
// stress points of its own with the end stresses (N/mm², compression
// negative) as the latest evaluation. The builder's cache is forgotten before
// and after, so that no later build keeps these tables.
class LineModelTest : public PrintTest {
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        Line_Model_Invalidate();
        Line_Model_Reset();
        Line_Model_Stress = Line_Model_Stress_Result{};
    }
    void TearDown() override
    {
        Line_Model_Invalidate();
        Line_Model_Reset();
        Line_Model_Stress = Line_Model_Stress_Result{};
        PrintTest::TearDown();
    }
    void Add_Element(int kind, double ct, double sigma_a, double sigma_b)
    {
        const int i = Line_Model.line_count++;
        Line_Model.plate_type[i] = kind;
        Line_Model.ct_ratio[i] = ct;
        Line_Model.plate_start_point[i] = 2 * i;
        Line_Model.plate_end_point[i] = 2 * i + 1;
        Line_Model_Stress.sigma[2 * i] = sigma_a / 10;       // kN/cm²
        Line_Model_Stress.sigma[2 * i + 1] = sigma_b / 10;
    }
};

}  // namespace kxverify

#endif
