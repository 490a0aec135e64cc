// Tests of the partial-internal-forces method against closed-form plastic
// resistances of its plate model: W_pl f_y of a doubly symmetric I, the N-M
// interaction (and EN 1993-1-1 6.2.9.1 (6.36) within its approximation), the
// shear reduction against EN 1993-1-1 6.2.8, tubes and rectangles; the load
// increase search; the plate models stored in the section data and the shape
// factors; the report text.
#include "verify/tsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb/dwqb_model.h"
#include "support/kx_test_support.h"
#include "verify/plasticword.h"
#include "verify/plo.h"
#include "verify/tsvplate.h"
#include "verify/tsvprint.h"
#include "welded_i_fixture.h"

namespace {

using namespace kxverify;   // the welded I
const double MATERIAL[2] = {0, FY};
const double N_W = FY * S * HW;   // plastic normal force of the web

TSV_Section_Params I_Params()
{
    TSV_Section_Params p = {};
    p.kind = TSV_TWO_FLANGES;
    p.z_o = -(H - T) / 2, p.z_u = (H - T) / 2;
    p.b_o = p.b_u = B, p.t_o = p.t_u = T;
    p.h_w = HW, p.t_w = S;
    return p;
}

Section_Check_Forces Forces(double N, double Vz, double My, double Vy = 0, double Mz = 0, double Tt = 0)
{
    return Section_Check_Forces{N, Vy, Vz, Tt, My, Mz, 0, 0};
}

TSV_Result Check(const Section_Check_Forces& f, const TSV_Section_Params& p)
{
    TSV_Result r;
    int iterable = -1;
    EXPECT_EQ(TSV_Partial_Forces_Check(&f, MATERIAL, &p, &r, &iterable), 1);
    return r;
}

// Limit moment of the plate model (flanges as lines at their centres) for N.
double Plate_Model_M_N(double N)
{
    const double F = FY * B * T;
    if (N <= N_W) return FY * W_PL - N * N / (4 * FY * S);
    const double N_o = N - N_W - F;   // the top flange takes the rest
    return (F - N_o) * (H - T) / 2;
}

TEST(TSVPlateRoad, PureBendingGivesWplFy)
{
    const TSV_Section_Params p = I_Params();
    const TSV_Result r = Check(Forces(0, 0, 0.8 * FY * W_PL), p);
    EXPECT_EQ(r.flags, 0x170001Fu);
    EXPECT_NEAR(r.Ms_max, FY * W_PL, 1e-9 * FY * W_PL);
    EXPECT_NEAR(r.Ms_min, -FY * W_PL, 1e-9 * FY * W_PL);
    EXPECT_NEAR(r.U_My, 0.8, 1e-12);
    EXPECT_NEAR(r.U, 0.8, 1e-12);
    EXPECT_EQ(r.rho_o, 1.0);
    EXPECT_EQ(r.rho_s, 1.0);
}

TEST(TSVPlateRoad, NormalForceAndBendingFollowThePlasticInteraction)
{
    const TSV_Section_Params p = I_Params();
    const double N_pl = FY * A, M_pl = FY * W_PL;
    const double a = (A - 2 * B * T) / A;
    for (double n : {0.1, 0.3, 0.45, 0.6, 0.8}) {
        const double N = n * N_pl;
        const TSV_Result r = Check(Forces(N, 0, 0.5 * M_pl), p);
        EXPECT_NEAR(r.U_N, n, 1e-12) << n;
        EXPECT_NEAR(r.Ms_max, Plate_Model_M_N(N), 1e-9 * M_pl) << n;
        EXPECT_NEAR(r.Ms_min, -Plate_Model_M_N(N), 1e-9 * M_pl) << n;
        // Compression gives the same limits.
        const TSV_Result c = Check(Forces(-N, 0, 0.5 * M_pl), p);
        EXPECT_NEAR(c.Ms_max, r.Ms_max, 1e-9 * M_pl) << n;
        // EN 1993-1-1 (6.36): M_N = M_pl (1 - n) / (1 - 0.5 a), an approximation
        // of the same plastic interaction, within 4 % where it reduces.
        if (n >= 0.3) {
            EXPECT_NEAR(r.Ms_max / (M_pl * (1 - n) / (1 - 0.5 * a)), 1.0, 0.04) << n;
        }
    }
}

TEST(TSVPlateRoad, ShearReducesTheWebCloseToEN628)
{
    const TSV_Section_Params p = I_Params();
    const double V_pl = HW * S * FY / std::sqrt(3.0);   // web shear resistance
    const double M_web = FY * S * HW * HW / 4, M_pl = FY * W_PL;
    for (double v : {0.3, 0.5, 0.75, 0.9, 0.999}) {
        const TSV_Result r = Check(Forces(0, v * V_pl, 0.1 * M_pl), p);
        EXPECT_NEAR(r.U_tau_s, v, 1e-12) << v;
        EXPECT_NEAR(r.rho_s, std::sqrt(1 - v * v), 1e-12) << v;
        const double rho_en = v <= 0.5 ? 0.0 : (2 * v - 1) * (2 * v - 1);   // EN (6.29)
        const double M_en = M_pl - rho_en * M_web;                          // EN (6.30)
        EXPECT_NEAR(r.Ms_max, M_pl - (1 - r.rho_s) * M_web, 1e-9 * M_pl) << v;
        // The continuous reduction sqrt(1 - v^2) of the web's yield strength and
        // EN's (2v - 1)^2 differ by at most 0.17 of the web's moment.
        EXPECT_NEAR(r.Ms_max, M_en, 0.17 * M_web) << v;
    }
    // Where the web is used up by shear both leave the flanges alone.
    const TSV_Result r = Check(Forces(0, 0.999999 * V_pl, 0.1 * M_pl), p);
    EXPECT_NEAR(r.Ms_max, FY * B * T * (H - T), 1e-3 * M_pl);
    // Above V_pl the check stops at the shear step.
    const TSV_Result over = Check(Forces(0, 1.01 * V_pl, 0.1 * M_pl), p);
    EXPECT_EQ(over.flags, 0x700010u);
    EXPECT_NEAR(over.U_tau, 1.01, 1e-12);
    EXPECT_EQ(over.U, 0.0);
}

TEST(TSVPlateRoad, LateralBendingAndBimomentNarrowTheFlanges)
{
    const TSV_Section_Params p = I_Params();
    const double M_f = FY * B * B * T / 4;   // plastic moment of one flange about z
    // M_z is shared by both flanges; the bimoment as +-B/h_f.
    TSV_Result r = Check(Forces(0, 0, 0, 0, 0.8 * M_f), p);
    EXPECT_NEAR(r.MSa_o, 0.4 * M_f, 1e-9);
    EXPECT_NEAR(r.U_MS, 0.4, 1e-12);
    // n^2 + m = 1 of a rectangle: the flange's normal-force limits.
    EXPECT_NEAR(r.No_max, std::sqrt(1 - 0.4) * FY * B * T, 1e-9);
    Section_Check_Forces f = Forces(0, 0, 0);
    f.B = 0.5 * M_f * (H - T);
    r = Check(f, p);
    EXPECT_NEAR(r.MSa_o, -0.5 * M_f, 1e-9);
    EXPECT_NEAR(r.MSa_u, 0.5 * M_f, 1e-9);
    EXPECT_NEAR(r.U_MS, 0.5, 1e-12);
}

// A channel of mid-line plates (UPN 200: h 18.85 between the flange centres,
// flanges 7.075 from the web's line to the tip, t_w 0.85, t_f 1.15 cm) under
// M_y alone with B = 0. Closed form, thin-walled: the shear centre lies
// e = 3 b^2 t_f / (h t_w + 6 b t_f) off the web (away from the flanges); the
// rigid-plastic limit has both flanges yielded (+-A_f f_y at their centres,
// b/2 off the web, a bimoment A_f f_y h (b/2 - e)) and the web's moment
// balancing it, M_w = A_f f_y h (b/2 - e)/e, so M = A_f f_y h b/(2 e) while
// the web is not used up (M_w < f_y t_w h^2/4). The section's own shear
// centre (y_M of the rolled outline with root radii and sloped flanges, 2.44
// cm off the web for UPN 200, where its plates give 2.65) does not move the
// plates' warping: the limit is the same for every y_M given.
TEST(TSVPlateRoad, ChannelUnderMyHoldsTheBimomentOfItsPlatesAtZero)
{
    const double h = 18.85, b = 7.075, tw = 0.85, tf = 1.15;
    TSV_Section_Params p = {};
    p.kind = TSV_TWO_FLANGES;
    p.z_o = -h / 2, p.z_u = h / 2, p.y_o = p.y_u = -b / 2;
    p.b_o = p.b_u = b, p.t_o = p.t_u = tf;
    p.h_w = h, p.t_w = tw;
    const double e = 3 * b * b * tf / (h * tw + 6 * b * tf);   // 2.663 cm
    const double F = FY * b * tf;
    const double M_w = F * h * (b / 2 - e) / e;
    ASSERT_LT(M_w, FY * tw * h * h / 4);
    const double M_lim = F * h * b / (2 * e);   // 47.9 kNm
    EXPECT_NEAR(M_lim, 4787, 1);
    struct Case {
        double y_M, sign;
    } const cases[] = {{e, 1}, {e, -1}, {2.44, 1}, {2.44, -1}, {0, 1}};
    for (const Case& c : cases) {
        p.y_M = c.y_M;
        const TSV_Result r = Check(Forces(0, 0, c.sign * M_lim), p);
        EXPECT_NEAR(r.U, 1.0, 1e-6) << "y_M " << c.y_M << ", sign " << c.sign;
        // At the limit the flanges carry their full normal force.
        EXPECT_NEAR(c.sign > 0 ? r.No_min : r.No_max, -c.sign * F, 1e-6 * F) << "y_M " << c.y_M;
    }
}

double N_Pl_Tube()
{
    return M_PI * FY * (100 - 81);
}

TEST(TSVRoundAndRectangle, ClosedForms)
{
    // Tube D = 20 cm, t = 1 cm: M_pl = 4/3 fy (r_a^3 - r_i^3).
    TSV_Section_Params tube = {};
    tube.kind = TSV_TUBE, tube.h_w = 20, tube.t_w = 1;
    const double M_pl = 4.0 / 3.0 * FY * (1000 - 729);
    TSV_Result r = Check(Forces(0, 0, 0.5 * M_pl), tube);
    EXPECT_EQ(r.flags, 0x1C0001Fu);
    // U_My = max(2/pi asin(m) + U_N, m).
    EXPECT_NEAR(r.U, 0.5, 1e-12);
    r = Check(Forces(0.5 * N_Pl_Tube(), 0, 0.2 * M_pl), tube);
    EXPECT_NEAR(r.U, 2 / M_PI * std::asin(0.2) + 0.5, 1e-12);
    // m > 1: U_My = m + U_N.
    r = Check(Forces(0.1 * N_Pl_Tube(), 0, 1.2 * M_pl), tube);
    EXPECT_NEAR(r.U_My, 1.2 + 0.1, 1e-12);
    // Rectangle 10 x 2: n^2 + m = 1 about the strong axis, never stopped.
    TSV_Section_Params flat = {};
    flat.kind = TSV_RECTANGLE, flat.h_w = 10, flat.t_w = 2;
    const double M_pl_flat = FY * 2 * 100 / 4, N_pl_flat = FY * 20;
    int iterable = -1;
    const Section_Check_Forces f = Forces(0.6 * N_pl_flat, 0, (1 - 0.36) * M_pl_flat);
    EXPECT_EQ(TSV_Partial_Forces_Check(&f, MATERIAL, &flat, &r, &iterable), 1);
    EXPECT_EQ(iterable, 0);
    EXPECT_EQ(r.flags, 0x148001Fu);
    EXPECT_NEAR(r.U_My, 1.0, 1e-12);
    EXPECT_NEAR(r.U, 1.0, 1e-12);
}

TEST(TSVSolve, LoadIncreaseSearch)
{
    const TSV_Section_Params p = I_Params();
    const double N_pl = FY * A;
    // N only: U_N, raised by the search to at most U_N / 0.995.
    TSV_Result r;
    Section_Check_Forces f = Forces(0.4 * N_pl, 0, 0);
    EXPECT_EQ(TSV_Solve(&f, MATERIAL, &p, &r), 1);
    EXPECT_GE(r.U, 0.4 - 1e-12);
    EXPECT_LE(r.U, 0.4 / 0.995 + 1e-12);
    // Shear that the web cannot carry: U from the factor at which it just can.
    const double V_pl = HW * S * FY / std::sqrt(3.0);
    f = Forces(0, 1.5 * V_pl, 0.2 * FY * W_PL);
    EXPECT_EQ(TSV_Solve(&f, MATERIAL, &p, &r), 1);
    EXPECT_TRUE(r.flags & TSV_U_VALID);
    EXPECT_GT(r.U, 1.0);
    EXPECT_NEAR(r.U, 1.5, 0.02);
    // Used between 0.995 and 1: no search, U stays.
    f = Forces(0, 0, 0.998 * FY * W_PL);
    EXPECT_EQ(TSV_Solve(&f, MATERIAL, &p, &r), 1);
    EXPECT_NEAR(r.U, 0.998, 1e-12);
    // Below 0.005 nothing is searched.
    f = Forces(0, 0, 0.001 * FY * W_PL);
    EXPECT_EQ(TSV_Solve(&f, MATERIAL, &p, &r), 1);
    EXPECT_NEAR(r.U, 0.001, 1e-12);
    EXPECT_EQ(TSV_Solve(&f, MATERIAL, &p, nullptr), 0);
}

TEST(TSVSolve, OverUsedBendingAndNormalForce)
{
    const TSV_Section_Params p = I_Params();
    const double N = 0.3 * FY * A, M = 1.4 * Plate_Model_M_N(0.3 * FY * A);
    TSV_Result r;
    const Section_Check_Forces f = Forces(N, 0, M);
    EXPECT_EQ(TSV_Solve(&f, MATERIAL, &p, &r), 1);
    // The limit factor c solves M_N(c N) = c M.
    double lo = 0.1, hi = 1.0;
    for (int i = 0; i < 100; ++i) {
        const double c = (lo + hi) / 2;
        (Plate_Model_M_N(c * N) > c * M ? lo : hi) = c;
    }
    EXPECT_NEAR(r.U, 1 / lo, 0.006 / lo);
    EXPECT_GT(r.U, 1.0);
}

}  // namespace

// The predicate of the plate models answers as the builder does, for every
// parametric type with and without the two-web variant.
TEST(TSVPlateModel, ApplicableAnswersAsTheBuilderDoes)
{
    for (int type = 0; type <= 15; ++type) {
        for (int two_webs = 0; two_webs <= 1; ++two_webs) {
            Section_Request request = {};
            request.words[REQUEST_SECTION_TYPE] = type;
            Section_Check_Data data = {};
            const float d[8] = {(float)H, (float)B, (float)S, (float)T, (float)B, (float)T, (float)S, (float)H};
            for (int i = 0; i < 8; ++i) data.words[SECTION_DATA_DIMENSIONS + i] = d[i];
            char name[SECTION_NAME_TEXT_SIZE] = "    ";
            const int built = TSV_Verify_Line_Model(1, &request, &data, name, two_webs ? TSV_TWO_WEBS : 0);
            EXPECT_EQ(TSV_Applicable(&request, 0, name, two_webs), built == TSV_PREPARED ? 1 : 0)
                << "type " << type << ", two webs " << two_webs;
        }
    }
    Line_Model_Invalidate();
}

// The shape factors a section's preparation stores are its own whichever
// section was prepared before (a section's are kept while its model stays):
// each is 1/U of the check itself under f_y W_el on that section's line
// model, run here, through a sequence that goes from a welded I to one with
// twice its flanges' thickness, to a channel and back to the first.
TEST(TSVPlateModel, ShapeFactorsAreEachSectionsOwn)
{
    struct Case {
        const char* what;
        int type;
        double h, b, s, t;   // cm
    };
    const Case cases[] = {
        {"welded I", 1, H, B, S, T},
        {"welded I, flanges twice as thick", 1, H, B, S, 2 * T},
        {"channel", 3, 20, 7.5, 0.85, 1.15},
        {"welded I again", 1, H, B, S, T},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Section_Request request = {};
        Section_Check_Data data = {};
        char name[SECTION_NAME_TEXT_SIZE];
        Welded_I_Section(request, data, name, c.h, c.b, c.s, c.t);
        request.words[REQUEST_SECTION_TYPE] = c.type;
        ASSERT_EQ(TSV_Verify_Line_Model(1, &request, &data, name, 0), TSV_PREPARED);
        const TSV_Plate_Geometry g = TSV_Plate_Geometry_Of(Get_TSV_Method_Block(&request, &data));
        const DWQB_Section_Values_Record& v = DWQB_Section_Values;
        for (int axis = 0; axis < 2; ++axis) {
            const double W = axis == 0 ? std::fmin(std::fabs(v.W_1_max), std::fabs(v.W_1_min))
                                       : std::fmin(std::fabs(v.W_2_max), std::fabs(v.W_2_min));
            Section_Check_Forces f = {};
            (axis == 0 ? f.M_y : f.M_z) = FY * W;
            TSV_Result r;
            ASSERT_EQ(TSV_Verify(&f, MATERIAL, &request, &data, name, &r), 1);
            EXPECT_EQ(axis == 0 ? g.alpha_pl_y : g.alpha_pl_z, (float)(1 / r.U)) << "axis " << axis;
        }
    }
    Line_Model_Invalidate();
}

// The plates' widths for shear and their St. Venant torsion follow the
// section's mid-line plates, the lines the strain iteration checks: a flange
// carries V_y on its width from the web's mid-line (a channel's b - t_w/2, not
// b over the web's outer half), and the torque splits by the parts' I_T =
// L t³/3, a flange crossed by the web in its two halves, the web from the
// flanges' mid-lines (or its free end); each part carries its share fully
// plastic, tau_T + |tau_T| = tau_R with tau_T = 2 T_i/(t² (2 L - t)) (T_pl =
// tau_R t² (2L - t)/4 of a thin rectangle). Oracles: V_pl = A_v f_y/sqrt(3)
// with A_v the flanges' clear widths times t_f; T_i = T I_T,i/sum I_T by the
// plates' own rule (the method block alone). Through the section's line model
// (TSV_Verify) the torsion is the line model's own, whose lines' areas share
// the junctions (a welded I's flange half 7.93 cm² for 8.03): there the oracle
// is the strain iteration on the same lines, the exact plastic limit of pure
// torsion.
class TSVMidLinePlates : public OutlineModeTest {};

TEST_F(TSVMidLinePlates, ShearWidthsAndTorsionSharesOfEveryFamily)
{
    struct Part {
        double L, t;
    };
    struct Case {
        const char* what;
        int type;
        double h, b, s, t;
        double A_vy;   // flanges' clear widths times t_f (0: V_y not checked)
        std::vector<Part> parts;
    };
    // cm; the channel is UPN 200's plates, the I the suites' welded I.
    const Case cases[] = {
        {"I", 1, H, B, S, T, 2 * B * T, {{B / 2, T}, {B / 2, T}, {B / 2, T}, {B / 2, T}, {H - T, S}}},
        {"channel", 3, 20, 7.5, 0.85, 1.15, 2 * (7.5 - 0.85 / 2) * 1.15,
         {{7.5 - 0.425, 1.15}, {7.5 - 0.425, 1.15}, {20 - 1.15, 0.85}}},
        {"tee", 2, 10, 10, 1.1, 1.1, 10 * 1.1, {{5, 1.1}, {5, 1.1}, {10 - 0.55, 1.1}}},
        {"angle", 5, 10, 10, 1, 1, 0, {{10 - 0.5, 1}, {10 - 0.5, 1}}},
    };
    const PLO_Law_Params law = {0, FY, 21000, 0, 0, 0, 1.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Section_Request request = {};
        request.words[REQUEST_SECTION_TYPE] = c.type;
        request.words[REQUEST_GRADE] = S235_EN;
        Section_Check_Data data = {};
        const float d[4] = {(float)c.h, (float)c.b, (float)c.s, (float)c.t};
        for (int i = 0; i < 4; ++i) data.words[SECTION_DATA_DIMENSIONS + i] = d[i];
        char name[SECTION_NAME_TEXT_SIZE] = "    ";
        ASSERT_EQ(TSV_Verify_Line_Model(1, &request, &data, name, 0), TSV_PREPARED);
        ASSERT_EQ(Line_Model_Build(&request, name, &data, 1, nullptr, nullptr), 0);

        double I_T = 0;
        for (const Part& p : c.parts) I_T += p.L * p.t * p.t * p.t / 3;
        double tau_T = 0;   // the largest per unit torque
        for (const Part& p : c.parts)
            tau_T = std::fmax(tau_T, 2 * (p.L * p.t * p.t * p.t / 3 / I_T) / (p.t * p.t * (2 * p.L - p.t)));
        const double T_t = 100;   // kNcm
        const double U_T = 2 * tau_T * T_t * std::sqrt(3.0) / FY;
        const Section_Check_Forces torque = {0, 0, 0, T_t, 0, 0, 0, 0};

        // The plates' own rule, from the block alone.
        const TSV_Plate_Geometry g = TSV_Plate_Geometry_Of(Get_TSV_Method_Block(&request, &data));
        TSV_Section_Params p = {};
        p.kind = (int)(Get_TSV_Method_Word(&request, &data) & 0xF);
        p.y0 = g.y0, p.z0 = g.z0, p.y_o = g.y_o, p.z_o = g.z_o, p.b_o = g.b_o, p.t_o = g.t_o;
        p.y_u = g.y_u, p.z_u = g.z_u, p.b_u = g.b_u, p.t_u = g.t_u;
        p.y_w = g.y_w, p.z_w = g.z_w, p.h_w = g.h_w, p.t_w = g.t_w;
        const TSV_Result own = Check(torque, p);
        EXPECT_NEAR(own.U_tau, U_T, 1e-5 * U_T) << "plates' own rule";
        EXPECT_NEAR(own.Mxp_o + own.Mxp_s + own.Mxp_u, T_t, 1e-9 * T_t);

        // Through the line model: the strain iteration's pure torsion.
        PLO_Params plo = {0, 0, DWQB_Section_Values.alpha, DWQB_Section_Values.y_s, DWQB_Section_Values.z_s,
                          DWQB_Section_Values.y_M, DWQB_Section_Values.z_M, 0.001, 100.0, 0};
        PLO_Result exact;
        ASSERT_EQ(PLO_Verify(&torque, &law, &plo, &exact, nullptr), 1);
        TSV_Result line;
        ASSERT_EQ(TSV_Verify(&torque, MATERIAL, &request, &data, name, &line), 1);
        EXPECT_NEAR(line.U_tau, exact.U_pl, 1e-3 * exact.U_pl) << "line model";
        EXPECT_NEAR(line.U_tau, U_T, 0.04 * U_T) << "line model";
        if (c.A_vy > 0) {
            // Half the plastic shear resistance of the flanges: U = 1/2.
            const Section_Check_Forces shear = {0, 0.5 * c.A_vy * FY / std::sqrt(3.0), 0, 0, 0, 0, 0, 0};
            ASSERT_EQ(TSV_Verify(&shear, MATERIAL, &request, &data, name, &line), 1);
            EXPECT_NEAR(line.U_tau, 0.5, 1e-5) << "V_y, A_v " << c.A_vy << " cm²";
        }
    }
    Line_Model_Invalidate();
}
