// Tests of the protocols of the cross-section check: nothing without a hook;
// a round bar and a ring in the partial-forces protocols with the plastic
// limit forces of the circle (N_pl = pi f r², M_pl = 4/3 f r³, V_pl = 2 tau r²);
// the extreme stresses of a section of values; the elastic utilisations.
#include "verify/checkprot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "dwqb/dwqb_model.h"
#include "profile/linemodel.h"
#include "profile/stguete.h"
#include "support/kx_test_support.h"
#include "verify/plasticword.h"
#include "verify/plo.h"
#include "verify/tsv.h"
#include "verify/tsvplate.h"

namespace {

// The hook is a plain function without a context argument, so the section it hands out is kept
// here. A test fills both records before it calls a protocol.
Section_Request s_request;
Section_Check_Data s_data;

// Stands in for the program's section source. It answers protocol 7 with copies of the two records
// and a name of four blanks, and returns 0 for other protocols without touching the outputs.
int Hook(int protocol, Section_Request* request, Section_Check_Data* data, char* name)
{
    if (protocol != 7) return 0;
    *request = s_request;
    *data = s_data;
    snprintf(name, SECTION_NAME_TEXT_SIZE, "    ");
    return 1;
}

// Returns everything written since the stream was opened, not just the latest part. Reading on to
// the end of the file leaves the position there, so later protocol output is appended.
std::string Contents(FILE* f)
{
    fflush(f);
    rewind(f);
    std::string text;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    return text;
}

class CheckProtocol : public ::testing::Test {
protected:
    void SetUp() override
    {
        stream = tmpfile();
        ASSERT_NE(stream, nullptr);
        Set_Check_Protocol_Stream(stream);
        // The outline switch changes how the line model is built, so the model is invalidated
        // after each change of the switch, here and in TearDown.
        DWQB_Model.outline_switch = 1;
        Line_Model_Invalidate();
    }
    void TearDown() override
    {
        // The hook and the stream are global settings. They are detached before the file is
        // closed, so that no later protocol writes to a closed stream.
        Set_Check_Output_Hook(nullptr);
        Set_Check_Protocol_Stream(nullptr);
        Clear_Check_Output_State();
        DWQB_Model.outline_switch = 0;
        Line_Model_Invalidate();
        fclose(stream);
    }
    // A solid round bar (diameter D) or a ring (wall t) of S235, prepared for
    // the partial internal forces.
    void Round(double D, double t)
    {
        // Both records are cleared first, so a second call in the same test, such as the ring
        // after the bar, inherits nothing from the first.
        s_request = {};
        s_request.words[REQUEST_MODE] = 1;
        s_request.words[REQUEST_SECTION_TYPE] = 12;
        s_request.words[REQUEST_GRADE] = 5;
        s_data = {};
        s_data.words[SECTION_DATA_DIMENSIONS] = (float)D;
        Set_Section_Data_Code_Word(&s_data, DATA_METHOD_CODE, 3, 3);
        Set_Section_Data_Code_Word(&s_data, DATA_CT_CODE, 1, 1);
        Set_Section_Data_Code_Word(&s_data, DATA_FLAGS_CODE, DATA_FLAG_NO_MOMENT_FACTORS, DATA_FLAG_NO_MOMENT_FACTORS);
        Set_TSV_Method_Word(&s_request, &s_data, PLASTIC_METHOD_PREPARED | TSV_ROUND_BAR);
        float* block = Get_TSV_Method_Block(&s_request, &s_data);
        TSV_Plate_Geometry g = {};
        // The wall thickness alone separates the two shapes: a wall of half the diameter (D = 6, t
        // = 3) is the solid bar, and a thinner one is a ring.
        g.h_w = (float)D, g.t_w = (float)t;
        memcpy(block, &g, sizeof g);
        Set_Check_Output_Hook(Hook);
    }
    FILE* stream = nullptr;
};

// The arguments are filled in as for a real call, so the missing hook is what makes each function
// return 0 and leave the stream empty.
TEST_F(CheckProtocol, NothingWithoutAHook)
{
    const uint32_t code = CODE_EN_STEEL;
    const double factors[3] = {1.1, 0, 0};
    Check_Object record = {211, 0, 0, 0, nullptr, 0, 0, factors};
    Protocol_Extremes e = {};
    Elastic_Utilisation_Block b = {};
    const Protocol_Grade_Record grade = {2, 5, 1.0, 1.1, 10, 5, 0};
    EXPECT_EQ(Protocol_Material_Section(&code, 7, 0), 0);
    EXPECT_EQ(Protocol_Method(7, &record, 0, 0, 0, 0), 0);
    EXPECT_EQ(Protocol_Bar_Material(&code, 7), 0);
    EXPECT_EQ(Protocol_Elastic_Line(7, &record), 0);
    EXPECT_EQ(Protocol_Extremes_Of_Grade(&grade, 7, &e), 0);
    EXPECT_EQ(Elastic_Utilisations_Of_Grade(&grade, 7, &e, &b), 0);
    EXPECT_EQ(Check_Output_Hook(7, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Contents(stream), "");
}

TEST_F(CheckProtocol, RoundBarAndRingInThePartialForcesProtocol)
{
    const uint32_t code = CODE_EN_STEEL;
    Round(6.0, 3.0);
    Protocol_Material_Section(&code, 7, 0);
    std::string text = Contents(stream);
    // The diameter of 6 cm is printed as a thickness of 60 mm, and the yield strength is the
    // reduced 215 for that thickness rather than 235.
    EXPECT_NE(text.find(" (EN 1993):  Stahl S235,  t╬\\max╬r = 60 mm,  f╬\\y,k╬r = 215 MN/m"), std::string::npos) << text;
    EXPECT_NE(text.find("Rundstahl-Querschnitt:  d = 6.00 cm\n"), std::string::npos) << text;

    // The plastic limit forces of the bar: f = 235/1.1 N/mm², r = 3 cm.
    const double factors[3] = {1.1, 0, 0};
    Check_Object record = {211, 0, 0, 0, nullptr, 0, 0, factors};
    Protocol_Method(7, &record, 0, 0, 0, 0);
    text = Contents(stream);
    // A bar of 60 mm lies in the thick range of S235 (above 40 mm).
    const double f = Steel_Grade_fy(5 | 0x10000, 60) / 1.1 * 1000, tau = f / std::sqrt(3.0), r = 0.03;   // kN/m², m
    char line[200];
    // With f_y = 215 the design strength is 215/1.1 = 195.45 N/mm², which gives V_pl = 203.1 kN, a
    // plastic torsion moment of 6.38 kNm, N_pl = 552.6 kN and M_pl = 7.04 kNm. The factor 2.094 is
    // 2 pi/3, from the fully plastic torsion of a circle. Formatting the expected values like the
    // protocol compares them at printed precision.
    snprintf(line, sizeof line, "V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm",
             2 * tau * r * r, 2.0943951023931953 * tau * r * r * r, M_PI * f * r * r, 4.0 / 3 * f * r * r * r);
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find("Teilschnittgrößenverfahren ohne Umlagerung"), std::string::npos) << text;
    EXPECT_NE(text.find("Keine Begrenzung der Grenzbiegemomente.\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Grenzwerte grenz (c/t)"), std::string::npos) << text;

    // A ring of the same diameter.
    Round(6.0, 0.5);
    Protocol_Material_Section(&code, 7, 0);
    text = Contents(stream);
    // The inner diameter is 6 - 2 · 0.5 = 5 cm. The text still contains the bar's protocol, so the
    // search is for a line that only the ring produces.
    EXPECT_NE(text.find("Kreisring-Querschnitt:  d╬\\a╬r = 6.00 cm,  d╬\\i╬r = 5.00 cm\n"), std::string::npos) << text;
}

TEST_F(CheckProtocol, StrainIterationShowsTheToleranceItWasPreparedWith)
{
    const double factors[3] = {1.1, 0, 0};
    Check_Object record = {211, 0, 0, 0, nullptr, 0, 0, factors};
    // Both cases are prepared with the same tolerance of 0.005. With PLO_NO_SHEAR_ITERATION the
    // heading must not quote it, since no shear iteration uses it.
    const struct {
        int option;
        const char* text;
    } cases[] = {{0, "Dehnungsiteration, Iteration der Schubausnutzung (tol = 0.005):\n"},
                 {PLO_NO_SHEAR_ITERATION, "Dehnungsiteration, ohne Iteration der Schubausnutzung:\n"}};
    for (const auto& c : cases) {
        // A welded I (cm) of S235 prepared for the strain iteration.
        s_request = {};
        s_request.words[REQUEST_MODE] = 1;
        s_request.words[REQUEST_SECTION_TYPE] = 1;
        s_request.words[REQUEST_GRADE] = 5;
        s_data = {};
        const float d[4] = {30, 15, 0.8f, 1.2f};
        for (int i = 0; i < 4; ++i) s_data.words[SECTION_DATA_DIMENSIONS + i] = d[i];
        Set_Section_Data_Code_Word(&s_data, DATA_METHOD_CODE, 4, 4);
        const PLO_Options options = {c.option, 0.005, 150, 0.001, 1.0};
        // Protocol_Method takes no options, so the tolerance it prints can only come from this
        // preparation, which therefore has to run first. ASSERT ends the test if the section was
        // not prepared.
        ASSERT_EQ(PLO_Prepare_Section(&options, &s_request, &s_data, "    "), PLO_PREPARED);
        Set_Check_Output_Hook(Hook);
        fflush(stream);
        // The stream keeps the text of the previous case. Cutting at this position makes each case
        // depend on its own output alone.
        const long start = ftell(stream);
        Protocol_Method(7, &record, 0, 0, 0, 0);
        const std::string text = Contents(stream).substr((size_t)start);
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
}

// The section is passed in directly here, without the hook. With N = 100 kN and M = 20 kNm the
// extremes are 0.001 (10000 + 50000) = 60 and 0.001 (10000 - 100000) = -90 N/mm². W_u is stored
// with a negative sign, so its magnitude enters the sum.
TEST_F(CheckProtocol, ExtremeStressesOfASectionOfValues)
{
    Section_Check_Data data = {};
    data.words[SECTION_DATA_DIMENSIONS] = 0.01f;       // A (m²)
    data.words[SECTION_DATA_DIMENSIONS + 2] = 2e-4f;   // W_o (m³)
    data.words[SECTION_DATA_DIMENSIONS + 3] = -4e-4f;  // W_u
    const int kind = 5, other = 3;
    double o[4] = {};
    ASSERT_EQ(Protocol_Extreme_Stresses(&kind, 100, 20, 0, "    ", &data, &o[0], &o[1], &o[2], &o[3], 0, -1, 0), 1);
    EXPECT_NEAR(o[0], 0.001 * (100 / 0.01 + 20 / 4e-4), 1e-4);
    EXPECT_EQ(o[1], o[0]);
    EXPECT_NEAR(o[2], 0.001 * (100 / 0.01 - 20 / 2e-4), 1e-4);
    EXPECT_EQ(o[3], o[2]);
    // A kind other than 5, or a null kind, is refused with 0.
    EXPECT_EQ(Protocol_Extreme_Stresses(&other, 100, 20, 0, "    ", &data, &o[0], &o[1], &o[2], &o[3], 0, -1, 0), 0);
    EXPECT_EQ(Protocol_Extreme_Stresses(nullptr, 100, 20, 0, "    ", &data, &o[0], &o[1], &o[2], &o[3], 0, -1, 0), 0);
}

TEST_F(CheckProtocol, ElasticUtilisations)
{
    // The first list holds the extreme stresses and the second the points where they occur.
    // Utilisations use absolute values, so -200 counts as 200/235 = 0.851; the largest is 210/235
    // = 0.894, and its point 9 is reported.
    const Protocol_Extremes e = {{-200, 100, 60, 210}, {3, 5, 7, 9}};
    const double limits[4] = {235, 235, 135.7, 235};
    Elastic_Utilisation_Block b;
    uint32_t word = 0x31C;
    ASSERT_EQ(Elastic_Utilisations(&word, limits, &e, &b), 1);
    EXPECT_NEAR(b.u[0], 200 / 235.0, 1e-12);
    EXPECT_NEAR(b.u[1], 100 / 235.0, 1e-12);
    EXPECT_NEAR(b.u[2], 60 / 135.7, 1e-12);
    EXPECT_NEAR(b.u[3], 210 / 235.0, 1e-12);
    EXPECT_EQ(b.u_max, b.u[3]);
    EXPECT_EQ(b.point, 9);
    EXPECT_EQ(b.u_normal, b.u[0]);
    // The block is reused on purpose: u[0] and u[3] still hold the first call's results and must
    // be set back to 0. With the shear check alone, the governing point becomes 7.
    word = 0x8;   // shear only
    Elastic_Utilisations(&word, limits, &e, &b);
    EXPECT_EQ(b.u[0], 0.0);
    EXPECT_EQ(b.u[3], 0.0);
    EXPECT_EQ(b.point, 7);
    EXPECT_EQ(Elastic_Utilisations(nullptr, limits, &e, &b), 0);
    // The first argument gives the magnitude and the second the sign.
    EXPECT_EQ(Copy_Sign(-3, 2), 3.0);
    EXPECT_EQ(Copy_Sign(3, -0.5), -3.0);
}

}  // namespace
