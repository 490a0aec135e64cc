// Tests of the cross-section check on the line model of a welded I (parametric
// type 1, S235): the method words of the three roads and their results
// against closed forms (elastic sigma = M z/I, the plastic moment W_pl f_y,d of
// both plastic methods), the elastic fallback of a strain iteration that
// cannot run, zero forces, the plane case with the interaction formulas and
// the DIN elements 747/749, the c/t class the method needs, flexural buckling
// after EN 1993-1-1 6.3.1.2, a section that cannot be built and a section
// given only by its values.
#include "verify/crosscheck.h"

#include <gtest/gtest.h>

#include <cmath>

#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "profile/stguete.h"
#include "verify/sectiondata.h"
#include "verify/interact.h"
#include "verify/nchw.h"
#include "verify/tsvplate.h"
#include "welded_i_fixture.h"

namespace {

using namespace kxverify;   // the welded I
const uint32_t PAIR_EN[2] = {CODE_EN_STEEL, 0};

struct Check {
    uint32_t result;
    double sigma_o, sigma_u, tau, sigma_v, sigma_eq, M_pl, U_int, U_out, U, U_b;
    Section_Check_Result record;
};

class CrossSection : public OutlineModeTest {
protected:
    void SetUp() override
    {
        OutlineModeTest::SetUp();
        previous_type = Set_Line_Model_Type(LINE_MODEL_TYPE_AUTOMATIC);
    }
    void TearDown() override
    {
        Set_Line_Model_Type(previous_type);
        OutlineModeTest::TearDown();
    }
    // The welded I with the code words of the line-model verification:
    // method code, c/t 1, elastic 4, flags (4096 and buckling bits).
    void Welded_I(int method_code, int flags = 0x1000)
    {
        Welded_I_Section(request, data, name);
        request.words[REQUEST_MODE] = 2;
        Codes(method_code, flags);
    }
    void Codes(int method_code, int flags)
    {
        Set_Section_Data_Code_Word(&data, DATA_METHOD_CODE, method_code, method_code);
        Set_Section_Data_Code_Word(&data, DATA_CT_CODE, 1, 1);
        Set_Section_Data_Code_Word(&data, DATA_ELASTIC_CODE, 4, 4);
        Set_Section_Data_Code_Word(&data, DATA_FLAGS_CODE, flags, flags);
    }
    void Prepare_TSV() { ASSERT_EQ(TSV_Verify_Line_Model(1, &request, &data, name, 0), TSV_PREPARED); }
    void Prepare_PLO()
    {
        const PLO_Options o = {0, 0.001, 150, 0.001, 1.0};
        ASSERT_EQ(PLO_Prepare_Section(&o, &request, &data, name), PLO_PREPARED);
    }
    // N, V_y, V_z, T_t, M_y, M_z, T_w, B in kN, kNm, kNm².
    Check Run(const uint32_t* pair, double N, double V_y, double V_z, double T_t, double M_y, double M_z,
              double T_w, double B, int spatial = 1, double gamma_M = 1.0, int class_1 = 0)
    {
        Check c = {};
        c.result = Check_Cross_Section(pair, N, V_y, V_z, T_t, M_y, M_z, T_w, B, &request, name, &data, gamma_M,
                                       &c.sigma_o, &c.sigma_u, &c.tau, &c.sigma_v, &c.sigma_eq, &c.M_pl,
                                       &c.U_int, &c.U_out, &c.U, gamma_M, &c.U_b, class_1, spatial, nullptr,
                                       nullptr, &c.record);
        return c;
    }
    Section_Request request;
    Section_Check_Data data;
    char name[SECTION_NAME_TEXT_SIZE];
    int previous_type = 0;
};

TEST_F(CrossSection, ElasticRoadIsTheComparisonStressOfTheLineModel)
{
    Welded_I(2);
    const double M = 60;   // kNm
    const Check c = Run(PAIR_EN, 0, 0, 0, 0, M, 0, 0, 0);
    EXPECT_EQ(c.result, 0x3F00u);
    EXPECT_EQ(c.record.derived_method, 0x1010u);
    EXPECT_EQ(c.record.final_method, 0x1010u);
    // sigma = M (h/2)/I_y at the outer fibre of the flanges (N/mm²), with the
    // closed form I_y = (b h³ - (b - t_w) h_w³)/12 of the welded I: the line
    // model in outline mode integrates the plates' true outlines.
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const double I_y = (B * H * H * H - (B - S) * HW * HW * HW) / 12;   // cm⁴
    const double sigma = M * 100 * (H / 2) / I_y * 10;
    EXPECT_NEAR(c.sigma_o, sigma, 1e-6 * sigma);
    EXPECT_NEAR(c.sigma_u, -sigma, 1e-6 * sigma);
    EXPECT_NEAR(c.sigma_v, sigma, 1e-6 * sigma);
    EXPECT_NEAR(c.U, sigma / 235, 1e-6 * sigma / 235);
    EXPECT_NEAR(c.sigma_eq, c.U * 235, 1e-9);
    EXPECT_NEAR(c.record.U_el, c.U, 1e-12);
    EXPECT_EQ(c.record.U_sigma, 0.0);   // EN steel: only the comparison stress
    EXPECT_NEAR(c.record.f_yd, FY, 1e-12);
    EXPECT_NEAR(c.record.extremes[EXTREME_SIGMA_MAX][EXTREME_SIGMA] * 10, sigma, 1e-6 * sigma);
    EXPECT_NEAR(c.record.extremes[EXTREME_SIGMA_MAX][EXTREME_Z], H / 2, 1e-6);
    EXPECT_EQ(c.record.U, c.U);
    EXPECT_EQ(c.record.U_max, std::max(c.U, c.record.U_ct_max));
    // The line model's own second moment is the closed form.
    EXPECT_NEAR(v.I_1, I_y, 1e-6 * I_y);
}

TEST_F(CrossSection, PartialForcesGiveThePlasticMoment)
{
    Welded_I(3);
    Prepare_TSV();
    const double M = 0.6 * FY * W_PL / 100;   // kNm
    const Check c = Run(PAIR_EN, 0, 0, 0, 0, M, 0, 0, 0, 1, 1.1);
    EXPECT_EQ(c.record.derived_method, 0x301000u);
    EXPECT_EQ(c.result & 0x4800u, 0x4800u);
    EXPECT_FALSE(c.result & CHECK_ELASTIC_ONLY);
    // The plate model of the line model is the welded I within a few per mille.
    EXPECT_NEAR(c.U, 0.6 * 1.1, 0.005 * 0.66);
    EXPECT_NEAR(c.M_pl, FY / 1.1 * W_PL / 100, 0.005 * c.M_pl);
    EXPECT_NEAR(c.U * c.M_pl, M, 0.005 * M);   // U = M/M_pl under M_y alone
    EXPECT_TRUE(c.record.tsv.flags & TSV_U_VALID);
    EXPECT_EQ(c.record.class_code, 2);   // U <= 0.999 and sigma_v < f_y,d: class 3 suffices
}

TEST_F(CrossSection, StrainIterationAndItsElasticFallback)
{
    Welded_I(4);
    Prepare_PLO();
    const double M = 0.5 * FY * W_PL / 100;
    Check c = Run(PAIR_EN, 0, 0, 0, 0, M, 0, 0, 0);
    EXPECT_EQ(c.record.derived_method, 0x601000u);
    EXPECT_EQ(c.result & 0x4800u, 0x4800u);
    EXPECT_NEAR(c.U, 0.5, 0.005);
    EXPECT_NEAR(c.M_pl, FY * W_PL / 100, 0.005 * c.M_pl);
    EXPECT_TRUE(c.record.plo.flags & PLO_VALID);

    // Without outline mode there is no plastic model: the strain iteration
    // answers 0 and the elastic check of EN steel takes over.
    DWQB_Model.outline_switch = 0;
    Line_Model_Invalidate();
    c = Run(PAIR_EN, 0, 0, 0, 0, M, 0, 0, 0);
    EXPECT_EQ(c.record.final_method, 0x1010u);
    EXPECT_EQ(c.result & CHECK_METHOD_FAILED, CHECK_METHOD_FAILED);
    EXPECT_TRUE(c.result & CHECK_MADE);
    EXPECT_TRUE(c.result & CHECK_ELASTIC_ONLY);
    EXPECT_NEAR(c.U, c.sigma_v / 235, 1e-9);
    EXPECT_GT(c.U, 0.5);   // the elastic limit lies below the plastic one
}

TEST_F(CrossSection, ZeroForces)
{
    for (int code : {2, 3, 4}) {
        Welded_I(code);
        if (code == 3) Prepare_TSV();
        if (code == 4) Prepare_PLO();
        const Check c = Run(PAIR_EN, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_TRUE(c.result & CHECK_MADE) << code;
        for (double v : {c.sigma_o, c.sigma_u, c.tau, c.sigma_v, c.U_int, c.U_out}) EXPECT_EQ(v, 0.0) << code;
        // The plastic methods still report their limit moment; the strain
        // iteration's U is the inverse of its unbounded shear factor.
        EXPECT_LT(c.U, 1e-4) << code;
        if (code == 2) {
            EXPECT_EQ(c.M_pl, 0.0);
        } else if (code == 3) {
            EXPECT_NEAR(c.M_pl, FY * W_PL / 100, 0.005 * c.M_pl);
        }
    }
}

TEST_F(CrossSection, PlaneCaseOrdersTheFibresByTheMoment)
{
    Welded_I(2);
    for (double M : {40.0, -40.0, 0.0}) {
        const Check c = Run(PAIR_EN, -100, 0, 0, 0, M, 0, 0, 0, 0);
        const double lo = std::min(c.sigma_o, c.sigma_u), hi = std::max(c.sigma_o, c.sigma_u);
        if (M == 0) {
            EXPECT_EQ(c.sigma_o, hi);   // M_y = 0: sigma_o = sigma_max
        } else {
            // sigma_o is the fibre that M_y compresses.
            EXPECT_EQ(c.sigma_o, M > 0 ? lo : hi) << M;
        }
        EXPECT_EQ(c.sigma_u, c.sigma_o == lo ? hi : lo);
    }
}

TEST_F(CrossSection, InteractionFormulasInThePlaneCase)
{
    Welded_I(1);
    // Fillet welds a = 5 mm (legs 5·√2 mm): the web's c/t under N is
    // (300 - 2·10.7 - 2·7.07)/7.1 = 37.25 < 38 ε, class 2 (EN 1993-1-1 Table
    // 5.2), so that the formulas apply; without welds c = 278.6 mm, c/t 39.24,
    // is class 3.
    data.words[SECTION_DATA_LEGS] = data.words[SECTION_DATA_LEGS + 1] = (float)(0.5 * M_SQRT2);
    request.words[REQUEST_WORD_6] = SHAPE_I_OR_BOX;
    const float q[6] = {(float)A, (float)(S * HW), (float)H, 0, (float)FY, 0};
    for (int i = 0; i < 6; ++i) data.words[i] = q[i];
    // Pure N: U = N/(A f_y/gamma_M).
    const double N = -0.4 * A * FY / 1.1;
    Check c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0, 0, 1.1);
    EXPECT_EQ(c.result, CHECK_INTERACTION_DONE | CHECK_CT_DONE);
    EXPECT_EQ(c.record.final_method & CHK_INTERACTION, CHK_INTERACTION);
    EXPECT_NEAR(c.U, 0.4, 1e-4);
    // A shape value of zero: the formulas refuse, the elastic check replaces them.
    data.words[0] = 0;
    c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0, 0, 1.1);
    EXPECT_EQ(c.result & CHECK_INTERACTION_FAILED, CHECK_INTERACTION_FAILED);
    EXPECT_EQ(c.record.final_method & CHK_INTERACTION, 0u);
    EXPECT_NEAR(c.U, c.sigma_v / (235 / 1.1), 1e-9);
    // The spatial case never takes the formulas.
    c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0, 1, 1.1);
    EXPECT_EQ(c.record.derived_method & CHK_INTERACTION, 0u);
}

TEST_F(CrossSection, DinElements747And749)
{
    // Flags 747 and 749: the whole elastic group, DIN fallback.
    Welded_I(2, 0x1000 | 0x3);
    const double tau_Rd = FY / std::sqrt(3.0);
    // No shear: the comparison stress is waived (El. 747), U = U_sigma.
    Check c = Run(nullptr, 0, 0, 0, 0, 0.7 * FY * W_PL / 100 / 1.2, 0, 0, 0, 0);
    EXPECT_EQ(c.record.U_v, 0.0);
    EXPECT_TRUE(c.record.final_method & CHK_EL_747);
    EXPECT_FALSE(c.record.final_method & CHK_EL_749);
    EXPECT_NEAR(c.U, c.record.U_sigma, 1e-12);
    // Shear and moderate normal stresses (0.5 to 0.8 f_y,d): limit 1.1 f_y,d (El. 749).
    const double V = 0.7 * tau_Rd * HW * S;
    c = Run(nullptr, 0, 0, V, 0, 0.65 * FY * W_PL / 1.13 / 100, 0, 0, 0, 0);
    ASSERT_GT(c.record.U_sigma, 0.5);
    ASSERT_LE(c.record.U_sigma, 0.8);
    EXPECT_TRUE(c.record.final_method & CHK_EL_749);
    EXPECT_NEAR(c.record.sigma_v_Rd, 1.1 * c.record.f_yd, 1e-9);
    EXPECT_NEAR(c.record.U_v, c.sigma_v / (1.1 * c.record.f_yd * 10), 1e-9);
    EXPECT_FALSE(c.record.final_method & CHK_EL_747);
    // Normal stresses above 0.8 f_y,d: the limit stays f_y,d.
    c = Run(nullptr, 0, 0, V, 0, 0.9 * FY * W_PL / 1.13 / 100, 0, 0, 0, 0);
    EXPECT_FALSE(c.record.final_method & CHK_EL_749);
    EXPECT_NEAR(c.record.sigma_v_Rd, c.record.f_yd, 1e-9);
}

// An alloy's comparison stress against the yield criterion of EN 1999-1-1
// 6.2.1(5) eq. (6.15), (s_x/f_d)² + (s_z/f_d)² - C (s_x/f_d)(s_z/f_d) +
// 3 (tau/f_d)² <= 1: C weights the product of the two normal stresses alone,
// and the line model's points carry no s_z. Under M_y (tau = 0) the check
// is s_x/f_d at the outer fibre, s_x = M (h/2)/I_y, with the annex's C 1.0 and
// the recommended 1.2 alike; the limit sqrt(C) f_d let it pass at 0.913 of that.
TEST_F(CrossSection, AluminiumComparisonStressTakesTheYieldCriterionOfEn1999)
{
    const uint32_t PAIR_ALU[2] = {CODE_ALUMINIUM, 0};
    NAD_EC9_Param* ec9 = NAD_Get_EC9();
    ASSERT_NE(ec9, nullptr);
    const double annex = ec9->c, module = Get_Alu_Factor_C();
    const double I_y = (B * H * H * H - (B - S) * HW * HW * HW) / 12;   // cm⁴
    const double M = 40;                                               // kNm
    const double s_x = M * 100 * (H / 2) / I_y * 10;                   // N/mm²
    for (double C : {1.0, 1.2}) {
        SCOPED_TRACE(C);
        ec9->c = C;
        Set_Alu_Factor_C(C);
        Welded_I(2);
        const Check c = Run(PAIR_ALU, 0, 0, 0, 0, M, 0, 0, 0);
        const double f_d = c.record.f_yd * 10;   // N/mm²
        ASSERT_GT(f_d, 0);
        ASSERT_TRUE(c.record.final_method & CHK_EL_COMPARISON);
        EXPECT_NEAR(c.record.sigma_v_Rd, c.record.f_yd, 1e-12);
        EXPECT_NEAR(c.record.U_v, s_x / f_d, 1e-6 * s_x / f_d);   // (6.15), s_z = tau = 0
        EXPECT_NEAR(c.U, s_x / f_d, 1e-6 * s_x / f_d);
    }
    ec9->c = annex;
    Set_Alu_Factor_C(module);
}

TEST_F(CrossSection, CTUtilisationForTheRequiredClass)
{
    Welded_I(2);
    // Pure compression at f_y,d: the web as an internal part under
    // compression, class 3 limit 42 eps (eps = 1 for S235).
    Check c = Run(PAIR_EN, -1.0, 0, 0, 0, 0, 0, 0, 0);   // builds the line model
    const double N = -DWQB_Section_Values.A * FY;
    c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0);
    double web_ct = 0;
    for (int i = 0; i < Line_Model.line_count; ++i)
        if (Line_Model.plate_type[i] == PLATE_INTERNAL) web_ct = std::max(web_ct, Line_Model.ct_ratio[i]);
    ASSERT_GT(web_ct, 0);
    EXPECT_TRUE(c.result & CHECK_CT_DONE);
    EXPECT_NEAR(c.U_int, web_ct / 42, 1e-3);
    EXPECT_EQ(c.record.class_code, 2);
    EXPECT_NEAR(c.record.U_ct_max, std::max(c.U_int, c.U_out), 1e-12);

    // A plastic method at its limit needs class 2 (38 eps) for the same
    // part, which it misses while it meets class 3 (42 eps): the section is
    // class 3, verified elastically (6.2.1(5)), and its c/t utilisation is
    // that against the class-3 limits, the class the record names.
    Welded_I(3);
    Prepare_TSV();
    c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_GT(c.U, 0.999);
    ASSERT_GT(web_ct / 38, 1.001);
    ASSERT_LT(web_ct / 42, 1.0);
    EXPECT_TRUE(c.result & CHECK_CLASS_3);
    EXPECT_EQ(c.record.class_code, 2);
    EXPECT_NEAR(c.U_int, web_ct / 42, 1e-3);
}

// chi of EN 1993-1-1 6.3.1.2.
double Chi(double lambda, double alpha)
{
    const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

TEST_F(CrossSection, FlexuralBucklingAboutBothAxes)
{
    Welded_I(2, 0x1000 | DATA_FLAG_BUCKLING_1 | DATA_FLAG_BUCKLING_2);
    data.words[DATA_BUCKLING_1] = 1.0f, data.words[DATA_BUCKLING_1 + 1] = 4.0f;       // L_cr = 400 cm
    data.words[DATA_BUCKLING_2] = 0.5f, data.words[DATA_BUCKLING_2 + 1] = 4.0f;       // 200 cm
    const double N = -300;
    Check c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0, 1, 1.0);
    EXPECT_EQ(c.result & 0x30000u, 0x30000u);
    // The closed forms of the welded I (cm): A = 2 b t_f + h_w t_w,
    // I_y = (b h³ - (b - t_w) h_w³)/12, I_z = (2 t_f b³ + h_w t_w³)/12.
    const double I_y = (B * H * H * H - (B - S) * HW * HW * HW) / 12;
    const double I_z = (2 * T * B * B * B + HW * S * S * S) / 12;
    // The buckling strength comes from the request's grade key (the plain code
    // once the line model is built), for the flanges' thickness.
    const double f_y = Steel_Grade_fy(Request_Grade_Key(&request, S235_EN), T * 10);
    const double lambda_1 = 3.14159265358979323846 * std::sqrt(210000 / f_y);
    const double l_y = 400 / (std::sqrt(I_y / A) * lambda_1), l_z = 200 / (std::sqrt(I_z / A) * lambda_1);
    // Welded I: curve b about the first, c about the second axis.
    const double N_pl = A * f_y / 10;
    const double U = std::max(300 / (Chi(l_y, 0.34) * N_pl), 300 / (Chi(l_z, 0.49) * N_pl));
    EXPECT_NEAR(c.U_b, U, 1e-6 * U);
    EXPECT_NEAR(c.record.U_b, U, 1e-6 * U);
    EXPECT_GE(c.record.U_max, U);

    // Tension: nothing to check, the bits are set.
    c = Run(PAIR_EN, 300, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(c.U_b, 0.0);
    EXPECT_EQ(c.result & 0x30000u, 0x30000u);

    // lambda = 0.2: phi = 0.52, chi = 1.
    data.words[DATA_BUCKLING_2 + 1] = 0;
    const double L = 0.2 * std::sqrt(I_y / A) * lambda_1 / 100;
    data.words[DATA_BUCKLING_1 + 1] = (float)L;
    c = Run(PAIR_EN, N, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(c.U_b, 300 / N_pl, 1e-5);
}

TEST_F(CrossSection, SectionThatCannotBeBuilt)
{
    Welded_I(2);
    for (int i = 0; i < 4; ++i) data.words[SECTION_DATA_DIMENSIONS + i] = 0;
    const Check c = Run(PAIR_EN, -100, 0, 0, 0, 20, 0, 0, 0);
    EXPECT_EQ(c.result, CHECK_NO_LINE_MODEL);
    EXPECT_FALSE(c.result & CHECK_MADE);
    EXPECT_EQ(c.record.result, CHECK_NO_LINE_MODEL);
    EXPECT_EQ(c.record.final_method, 0x1010u);
    for (double v : {c.sigma_o, c.sigma_u, c.tau, c.sigma_v, c.U, c.M_pl, c.U_int, c.U_out, c.record.U})
        EXPECT_EQ(v, 0.0);
}

TEST_F(CrossSection, SectionOfValuesOnly)
{
    Welded_I(2);
    request.words[REQUEST_SECTION_TYPE] = SECTION_VALUES_ONLY;
    data.words[SECTION_DATA_DIMENSIONS] = 50e-4f;         // A (m²)
    data.words[SECTION_DATA_DIMENSIONS + 2] = 500e-6f;    // W_o (m³)
    data.words[SECTION_DATA_DIMENSIONS + 3] = -400e-6f;   // W_u
    const double N = 100, M = 50;   // kN, kNm
    Check c = Run(PAIR_EN, N, 0, 0, 0, M, 0, 0, 0);
    const double so = 0.001 * (N / 50e-4 - M / 500e-6), su = 0.001 * (N / 50e-4 + M / 400e-6);
    EXPECT_EQ(c.result, CHECK_WITHOUT_LINE_MODEL);
    EXPECT_NEAR(c.sigma_o, so, 1e-3);
    EXPECT_NEAR(c.sigma_u, su, 1e-3);
    EXPECT_NEAR(c.U, su / 235, 1e-5);
    // No section values at all (a section that could not be described):
    // not checked, not U = 0 as if it were verified.
    data.words[SECTION_DATA_DIMENSIONS] = 0;
    c = Run(PAIR_EN, N, 0, 0, 0, M, 0, 0, 0);
    EXPECT_FALSE(c.result & CHECK_MADE);
    EXPECT_EQ(c.result, CHECK_NO_LINE_MODEL);
}

TEST_F(CrossSection, ArgumentVariants)
{
    Welded_I(2);
    double o[9] = {};
    const uint32_t r7 = Check_Cross_Section_7(PAIR_EN, 0, 0, 0, 0, 40, 0, 0, &request, name, &data, 1.0, &o[0], &o[1],
                                              &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], 0, 1, nullptr, nullptr);
    const Check c = Run(PAIR_EN, 0, 0, 0, 0, 40, 0, 0, 0);
    EXPECT_EQ(r7, c.result);
    EXPECT_EQ(o[8], c.U);
    const uint32_t r8 = Check_Cross_Section_8(PAIR_EN, 0, 0, 0, 0, 40, 0, 0, 0, &request, name, &data, 1.0, &o[0],
                                              &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8], 0, 1, nullptr,
                                              nullptr);
    EXPECT_EQ(r8, c.result);
    EXPECT_EQ(o[3], c.sigma_v);
}

}  // namespace
