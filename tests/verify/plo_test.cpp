// Tests of the strain iteration and of the plate model on real line models:
// a welded I (exact plastic oracles: W_pl f_y, the N-M interaction with the
// neutral axis in web and flange) and a rolled IPE 300 of the catalogue
// (W_pl of the engine and of the tables); the partial-forces method on the same
// sections agrees under M_y; shear, pure shear, zero forces; the engine's
// global state comes back unchanged; the line partial forces; node results and
// the report text.
#include "verify/plo.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "dwqb/dwqb_plastic.h"
#include "dwqb/dwqb_tri.h"
#include "support/kx_test_support.h"
#include "verify/plasticword.h"
#include "verify/plonodes.h"
#include "verify/tsg.h"
#include "verify/tsv.h"
#include "verify/tsvplate.h"
#include "xmasque/xm_model.h"
#include "xmasque/xm_state.h"
#include "welded_i_fixture.h"

namespace {

using namespace kxverify;   // the welded I
const double E = 21000;

// Exact plastic limit moment of the welded I under N (rectangular flanges).
double Exact_M_N(double N)
{
    const double N_w = FY * S * HW;
    if (N <= N_w) return FY * W_PL - N * N / (4 * FY * S);
    const double d = (N - N_w) / (2 * B * FY);
    return FY * B * T * (H - T) / 2 + FY * B * (T - d) * (H / 2 - (T - d) / 2) - FY * B * d * (HW / 2 + d / 2);
}

// The limit factor c with M_N(c N) = c M.
double Limit_Factor(double N, double M)
{
    double lo = 0.01, hi = 100;
    for (int i = 0; i < 200; ++i) {
        const double c = std::sqrt(lo * hi);
        (c * N <= FY * A && Exact_M_N(c * N) > c * M ? lo : hi) = c;
    }
    return lo;
}

const PLO_Law_Params LAW = {0, FY, E, 0, 0, 0, 1.0};

class StrainIteration : public OutlineModeTest {
protected:
    // The welded I as parametric type 1, prepared for both methods.
    void Welded_I()
    {
        Welded_I_Section(request, data, name);
        Build();
    }
    // IPE 300 of the catalogue (h, b, s, t, A, r).
    void IPE300()
    {
        Write_Table(kxcatalogue::Row_Bytes("IPE300",
                                           {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {4, 53.81f}, {6, 15},
                                            {7, 7.5f}, {13, 8356}, {14, 604}, {15, 604}, {18, 557.1f},
                                            {19, 80.5f}, {20, 80.5f}, {25, 1.5f}},
                                           "   D"));
        request = {};
        request.words[REQUEST_SECTION_TYPE] = SECTION_CATALOGUE;
        request.words[REQUEST_NAME_OPTIONS] = 1;
        request.words[REQUEST_GRADE] = 5;
        data = {};
        snprintf(name, sizeof name, "    IPE300");
        Build();
    }
    void Build()
    {
        ASSERT_EQ(TSV_Verify_Line_Model(1, &request, &data, name, 0), TSV_PREPARED);
        ASSERT_EQ(Line_Model_Build(&request, name, &data, 1, nullptr, nullptr), 0);
        params = {0, 0, DWQB_Section_Values.alpha, DWQB_Section_Values.y_s, DWQB_Section_Values.z_s,
                  DWQB_Section_Values.y_M, DWQB_Section_Values.z_M, 0.001, 100.0, 0};
    }
    PLO_Result Verify(const Section_Check_Forces& f, int option = 0)
    {
        PLO_Params p = params;
        p.option = option;
        PLO_Result r;
        EXPECT_EQ(PLO_Verify(&f, &LAW, &p, &r, nullptr), 1);
        return r;
    }
    double TSV_U(const Section_Check_Forces& f)
    {
        TSV_Result r;
        TSV_Verify(&f, material, &request, &data, name, &r);
        return r.U;
    }
    Section_Request request;
    Section_Check_Data data;
    char name[SECTION_NAME_TEXT_SIZE];
    PLO_Params params;
    const double material[2] = {0, FY};
};

TEST_F(StrainIteration, PureBendingOfAWeldedIGivesWplFy)
{
    Welded_I();
    const double M = 0.5 * FY * W_PL;
    const PLO_Result r = Verify({0, 0, 0, 0, M, 0, 0, 0});
    EXPECT_TRUE(r.flags & PLO_NO_SHEAR_STRESSES);
    EXPECT_TRUE(r.flags & PLO_VALID);
    EXPECT_NEAR(r.f_tau, 100 / 0.001, 1e-6);
    EXPECT_NEAR(r.U_pl, 1 / r.f_pl, 1e-12);
    EXPECT_NEAR(M / r.U_pl, FY * W_PL, 0.005 * FY * W_PL);
    EXPECT_NEAR(r.My_R, M * r.f_pl, 0.002 * FY * W_PL);
    // Both methods agree on the doubly symmetric I.
    EXPECT_NEAR(TSV_U({0, 0, 0, 0, M, 0, 0, 0}), r.U_pl, 0.01);
}

TEST_F(StrainIteration, NormalForceAndBendingFollowTheExactInteraction)
{
    Welded_I();
    const double N_pl = FY * A;
    for (double n : {0.2, 0.5, 0.7}) {
        const double N = n * N_pl, M = 0.6 * Exact_M_N(N);
        const PLO_Result r = Verify({N, 0, 0, 0, M, 0, 0, 0});
        EXPECT_NEAR(r.U_pl, 1 / Limit_Factor(N, M), 0.01) << n;
    }
}

// An axial force alone is carried up to N_pl = A f_y, the closed form of
// every plastic road, by the strain iteration and the partial internal forces
// alike, whatever the section's dimensions: U = N/(A f_y) on both sides of 1
// (welded I: A = 2 b t + (h - 2 t) s). The strain iteration runs the law the
// program gives it (limit strain 150 per mille, hardening 0.001: the stress
// rises from 0.999 f_y at the yield strain to f_y at the limit strain); its
// solver stopped on one fibre at the limit and the rest on the hardening
// branch, 0.05 to 0.08 % below A f_y. The partial internal forces' search
// refused its closer factor where the rounding of U_N = 1 stopped the plate
// road and kept a bound 0.4 % above (1.004 "nicht ok" at N = A f_y).
TEST_F(StrainIteration, AxialForceAloneReachesAfyOnBothRoads)
{
    const PLO_Law_Params program_law = {0, FY, E, 150, 0.001, 0, 1.0};
    struct Dims {
        double h, b, s, t;
    } sections[] = {{30, 15, 0.71, 1.07}, {60, 30, 1.0, 2.5}, {30, 30, 2, 4}, {45, 25, 1.0, 2.0}};
    for (const Dims& d : sections) {
        Welded_I_Section(request, data, name, d.h, d.b, d.s, d.t);
        Build();
        const double A_I = 2 * d.b * d.t + (d.h - 2 * d.t) * d.s;
        PLO_Params p = params;
        p.tolerance = 0.001;
        for (double n : {0.4, 0.9995, 1.0, 1.0003, 1.002}) {
            for (double sign : {-1.0, 1.0}) {
                SCOPED_TRACE(testing::Message() << d.h << " x " << d.b << ", n = " << sign * n);
                const Section_Check_Forces f = {sign * n * FY * A_I, 0, 0, 0, 0, 0, 0, 0};
                PLO_Result r;
                ASSERT_EQ(PLO_Verify(&f, &program_law, &p, &r, nullptr), 1);
                EXPECT_NEAR(r.U_pl, n, 1e-7 * n);
                EXPECT_NEAR(TSV_U(f), n, 1e-7 * n);
            }
        }
    }
}

TEST_F(StrainIteration, RolledIPE300UnderMy)
{
    IPE300();
    // The line model of a catalogue I has no root fillets: its plastic modulus is
    // that of the welded I of the same plates (602 cm³; the tables give 628 cm³
    // with the fillets).
    const double W_pl = W_PL;
    const double M = 0.7 * FY * W_pl;
    const PLO_Result r = Verify({0, 0, 0, 0, M, 0, 0, 0});
    EXPECT_NEAR(M / r.U_pl, FY * W_pl, 0.005 * FY * W_pl);
    // The plate model (web between the flange centre lines, no fillets) stays within a few per cent.
    EXPECT_NEAR(TSV_U({0, 0, 0, 0, M, 0, 0, 0}), r.U_pl, 0.03);
    // Shape factor of the plate model: W_pl / W_el > 1.
    const TSV_Plate_Geometry g = TSV_Plate_Geometry_Of(Get_TSV_Method_Block(&request, &data));
    EXPECT_GT(g.alpha_pl_y, 1.0f);
    EXPECT_GT(g.alpha_pl_z, g.alpha_pl_y);
}

TEST_F(StrainIteration, ShearLowersTheLimitAndPureShearIsItsUtilisation)
{
    Welded_I();
    const double V_pl = HW * S * FY / std::sqrt(3.0);
    const double M = 0.5 * FY * W_PL;
    const PLO_Result bending = Verify({0, 0, 0, 0, M, 0, 0, 0});
    const PLO_Result both = Verify({0, 0, 0.6 * V_pl, 0, M, 0, 0, 0});
    EXPECT_GT(both.U_pl, bending.U_pl);
    EXPECT_NEAR(both.f_tau, both.f_pl, 0.01 * both.f_pl);
    EXPECT_NEAR(both.Vz_R, 0.6 * V_pl * both.f_tau, 1e-9);
    // Pure shear: U_pl is the largest line utilisation.
    const PLO_Result shear = Verify({0, 0, 0.5 * V_pl, 0, 0, 0, 0, 0});
    EXPECT_TRUE(shear.flags & PLO_NO_NORMAL_STRESSES);
    EXPECT_NEAR(shear.U_pl, 1 / shear.f_tau, 1e-12);
    EXPECT_GT(shear.U_pl, 0.4);
    EXPECT_LT(shear.U_pl, 0.7);
    // Without the iteration of the shear utilisation the combination rule.
    const PLO_Result road_b = Verify({0, 0, 0.6 * V_pl, 0, M, 0, 0, 0}, PLO_NO_SHEAR_ITERATION);
    EXPECT_TRUE(road_b.flags & PLO_WITHOUT_SHEAR_ITERATION);
    const double u_s = 1 / road_b.f_tau, u_n = 1 / road_b.f_pl;
    EXPECT_NEAR(road_b.U_pl, std::sqrt(u_s * u_s + (1 - u_s * u_s) * u_n * u_n), 1e-12);
}

// The limit state without shear reduction is kept while asked for and given
// again only to a call that hands the engine the same input: then the check
// with shear is, to the bit, the one computed without keeping (the engine is
// deterministic). A change of the forces, of the law or of the model itself
// between the two calls is seen, and the state is computed anew.
TEST_F(StrainIteration, KeptLimitStateWithoutShearIsTakenOnlyForTheSameInput)
{
    Welded_I();
    const double V_pl = HW * S * FY / std::sqrt(3.0);
    const double M = 0.5 * FY * W_PL;
    const Section_Check_Forces normal = {0, 0, 0, 0, M, 0, 0, 0};
    const Section_Check_Forces shear = {0, 0, 0.6 * V_pl, 0, M, 0, 0, 0};
    const auto same = [](const PLO_Result& a, const PLO_Result& b) {
        for (double PLO_Result::*v : {&PLO_Result::U_pl, &PLO_Result::f_pl, &PLO_Result::f_tau,
                                      &PLO_Result::angle, &PLO_Result::eps0, &PLO_Result::kappa,
                                      &PLO_Result::w, &PLO_Result::My_R, &PLO_Result::Vz_R})
            if (std::memcmp(&(a.*v), &(b.*v), sizeof(double)) != 0) return false;
        return a.flags == b.flags;
    };
    const PLO_Result alone = Verify(shear);
    PLO_Law_Params stronger = LAW;
    stronger.f_y *= 1.1;
    struct Change {
        const char* what;
        Section_Check_Forces first;   // the call before the check
        const PLO_Law_Params* law;    // of the first call
        double node_shift;            // of one node of the engine's model between the calls (m)
        bool reused;
    };
    const Change changes[] = {
        {"the normal forces alone first", normal, &LAW, 0, true},
        {"another moment first", {0, 0, 0, 0, 0.9 * M, 0, 0, 0}, &LAW, 0, false},
        {"a normal force besides", {-0.1 * FY * A, 0, 0, 0, M, 0, 0, 0}, &LAW, 0, false},
        {"another law first", normal, &stronger, 0, false},
        {"a node moved between", normal, &LAW, 1e-12, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        PLO_Keep_Zero_Trials(1);
        PLO_Result first;
        EXPECT_EQ(PLO_Verify(&c.first, c.law, &params, &first, nullptr), 1);
        // The same law keeps the engine's model: its node is still there after the check.
        Querschnitt* model = DWQB_Plastic_Section();
        ASSERT_NE(model, nullptr);
        Querschnittsknoten* node = c.node_shift != 0 ? XM_Get_Node(model, 0) : nullptr;
        const double y = node ? node->y : 0;
        if (node) node->y += c.node_shift;
        const int reused = PLO_Zero_Trials_Reused();
        PLO_Result checked;
        EXPECT_EQ(PLO_Verify(&shear, &LAW, &params, &checked, nullptr), 1);
        PLO_Keep_Zero_Trials(0);
        EXPECT_EQ(PLO_Zero_Trials_Reused() - reused, c.reused ? 1 : 0);
        if (c.node_shift == 0) {
            EXPECT_TRUE(same(checked, alone)) << checked.U_pl << " " << alone.U_pl;
        }
        if (node) node->y = y;
    }
    // Off, nothing is kept.
    const int reused = PLO_Zero_Trials_Reused();
    Verify(normal);
    EXPECT_TRUE(same(Verify(shear), alone));
    EXPECT_EQ(PLO_Zero_Trials_Reused(), reused);
}

TEST_F(StrainIteration, ZeroForcesAndTheEngineStateComesBack)
{
    Welded_I();
    const unsigned int mode = XM_Get_Mode_Flags();
    PLO_Result r = Verify({0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(r.f_pl, PLO_NO_LIMIT);
    EXPECT_TRUE(r.flags & PLO_NO_NORMAL_STRESSES);
    EXPECT_TRUE(r.flags & PLO_NO_SHEAR_STRESSES);
    EXPECT_EQ(XM_Get_Mode_Flags(), mode);
    // Without warping equilibrium the resultant factors are borrowed and given back.
    r = Verify({0, 0, 0, 0, 0.3 * FY * W_PL, 0, 0, 0}, PLO_NO_WARPING);
    EXPECT_TRUE(r.flags & PLO_WITHOUT_WARPING);
    EXPECT_EQ(XM_Get_Resultant_Factors(nullptr), nullptr);
    EXPECT_EQ(XM_Get_Mode_Flags(), mode);
    // Missing records.
    const Section_Check_Forces f = {};
    EXPECT_EQ(PLO_Verify(&f, &LAW, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(PLO_Verify(nullptr, &LAW, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.U_pl, -1.0);
}

TEST_F(StrainIteration, LinePartialForcesCloseOnTheSectionForces)
{
    Welded_I();
    DWQB_TSG_Table* table = nullptr;
    ASSERT_EQ(DWQB_Build_TSG_Lines(&table, 0), 1);
    DWQB_Sort_TSG_Lines(table);
    const Section_Check_Forces f = {0, 12, -30, 50, 0, 0, 0, 0};
    TSG_Part_Forces_Result* r = nullptr;
    ASSERT_EQ(TSG_Part_Forces(&f, table, FY, &r, 0, 0), 1);
    EXPECT_EQ(r->count, table->row_count);
    EXPECT_NEAR(r->dV_y, 0, 1e-6);
    EXPECT_NEAR(r->dV_z, 0, 1e-6);
    // The web carries V_z: its mean shear stress is about V_z / (h_w s).
    double U_max = 0;
    for (int i = 0; i < r->count; ++i) U_max = std::fmax(U_max, r->rows[i].U);
    EXPECT_EQ(r->U_max, U_max);
    EXPECT_GT(U_max, 30 / (HW * S) * std::sqrt(3.0) / FY * 0.9);
    // f_y = 0 leaves every U at 0; the block is reused.
    TSG_Part_Forces_Result* kept = r;
    ASSERT_EQ(TSG_Part_Forces(&f, table, 0, &r, 0, 0), 1);
    EXPECT_EQ(r, kept);
    EXPECT_EQ(r->U_max, 0.0);
    TSG_Free_Part_Forces(r);
    DWQB_Free_TSG_Lines(table);
}

TEST(TSGPartForces, EmptyTableAndLeaves)
{
    DWQB_TSG_Table table = {};
    const Section_Check_Forces f = {0, 3, 4, 5, 0, 0, 6, 0};
    TSG_Part_Forces_Result* r = nullptr;
    ASSERT_EQ(TSG_Part_Forces(&f, &table, 23.5, &r, 0, 0), 1);
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->dV_y, -3.0);
    EXPECT_EQ(r->dV_z, -4.0);
    EXPECT_EQ(r->dT, -11.0);
    TSG_Free_Part_Forces(r);
    // A block of more rows than a block size can count is refused (with the
    // old block freed, as when memory runs out), not made too small.
    for (int rows : {1 << 29, INT_MAX}) {
        r = nullptr;
        ASSERT_EQ(TSG_Part_Forces(&f, &table, 23.5, &r, 0, 0), 1);
        EXPECT_EQ(TSG_Part_Forces(&f, &table, 23.5, &r, rows, 0), 0) << rows;
        EXPECT_EQ(r, nullptr) << rows;
        TSG_Free_Part_Forces(r);
    }
    // Leaves: a sub-table of one row counts one, of three rows three.
    DWQB_TSG_Line pieces3[3] = {}, pieces1[1] = {};
    for (int i = 0; i < 3; ++i) pieces3[i].line_id = 10;
    DWQB_TSG_Pieces sub3 = {pieces3, 3, 3}, sub1 = {pieces1, 1, 1};
    DWQB_TSG_Line rows[2] = {};
    rows[0].line_id = 1, rows[0].pieces = &sub1;
    rows[1].line_id = 2, rows[1].pieces = &sub3;
    DWQB_TSG_Table t = {};
    t.rows = rows, t.row_count = 2, t.capacity = 2;
    EXPECT_EQ(TSG_Count_Rows(&t, 1), 4);
    int top = -1, part = -2;
    EXPECT_EQ(TSG_Get_Row(&t, 3, 1, &top, &part), &pieces3[2]);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(part, 2);
    EXPECT_EQ(TSG_Get_Row(&t, 0, 1, &top, &part), &rows[0]);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(TSG_Get_Row(&t, 4, 1, &top, &part), nullptr);
    EXPECT_EQ(part, -1);
}

}  // namespace
