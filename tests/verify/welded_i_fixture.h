// welded_i_fixture.h - the welded I of the line-model suites: 300 x 150, web
// 7.1 mm, flanges 10.7 mm, S235, with its closed-form plastic values (cm,
// kN/cm²) and its request and check data as parametric section type 1; and
// the catalogue of a temporary DATA directory with the thin-walled engine in
// outline mode, which the plastic methods need.
#ifndef KX_TESTS_VERIFY_WELDED_I_FIXTURE_H
#define KX_TESTS_VERIFY_WELDED_I_FIXTURE_H

#include "dwqb/dwqb_model.h"
#include "profile/catalogue_fixture.h"
#include "profile/linemodel.h"

#include <cstdio>

namespace kxverify {

const double FY = 23.5;                              // kN/cm², S235 up to 40 mm
const double H = 30, B = 15, S = 0.71, T = 1.07;     // cm
const double HW = H - 2 * T;
const double A = 2 * B * T + S * HW;
const double W_PL = B * T * (H - T) + S * HW * HW / 4;
const int S235_EN = 5;                               // grade number of S235

// The request (section type 1, S235), the data with the four dimensions
// h, b, s, t (cm; those of the suites' welded I unless given) and a name of
// four blanks.
inline void Welded_I_Section(Section_Request& request, Section_Check_Data& data,
                             char (&name)[SECTION_NAME_TEXT_SIZE], double h = H, double b = B,
                             double s = S, double t = T)
{
    request = {};
    request.words[REQUEST_SECTION_TYPE] = 1;
    request.words[REQUEST_GRADE] = S235_EN;
    data = {};
    const float d[4] = {(float)h, (float)b, (float)s, (float)t};
    for (int i = 0; i < 4; ++i) data.words[SECTION_DATA_DIMENSIONS + i] = d[i];
    snprintf(name, SECTION_NAME_TEXT_SIZE, "    ");
}

class OutlineModeTest : public kxcatalogue::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        DWQB_Model.outline_switch = 1;
        Line_Model_Invalidate();
        Line_Model_Reset();
    }
    void TearDown() override
    {
        DWQB_Model.outline_switch = 0;
        Line_Model_Invalidate();
        CatalogueTest::TearDown();
    }
};

}  // namespace kxverify

#endif
