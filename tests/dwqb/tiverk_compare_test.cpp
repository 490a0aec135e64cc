// The thin-walled engine against the FEM solver Tiverk: the same thin
// sections, once as midline plates of the engine (outline mode), once as a
// fine triangle net of their solid outline solved for warping and torsion.
// Thin-walled theory and the solid solution differ by terms of order t/b;
// for walls of a fortieth of their width they agree within a few per cent.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "dwqb_sections.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "support/kx_test_support.h"
#include "tests/femsolver/fems_nets.h"

namespace {

using namespace dwqbtest;

struct Constants {
    double I_T, I_w, y_M, z_M;
};

class TiverkCompare : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        FEMS_Set_Temp_Directory(dir.c_str());
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        kxtest::TempDirTest::TearDown();
    }

    // The solid w x h box from the origin in square cells of size cell, the
    // cells kept by keep(i, j).
    Constants Solve(double w, double h, double cell, const std::function<bool(int, int)>& keep)
    {
        Test_Net net;
        int ny = (int)std::lround(w / cell), nz = (int)std::lround(h / cell);
        Test_Add_Grid(net, 0.0, 0.0, cell, cell, ny, nz, 1, keep);
        std::string path = Path("Profil.net");
        EXPECT_TRUE(kxtest::Write_File(path, Test_Net_Text(net)));
        Constants c = {0.0, 0.0, 0.0, 0.0};
        // No reference file lies beside the net: solved, but nothing delivered.
        EXPECT_EQ(FEMS_Run(path.c_str()), FEMS_RUN_NOT_DELIVERED);
        c.I_T = FEMS_Params[FEMS_P_IT];
        c.I_w = FEMS_Params[FEMS_P_IW];
        c.y_M = FEMS_Params[FEMS_P_YM];
        c.z_M = FEMS_Params[FEMS_P_ZM];
        FEMS_Release_Run();
        return c;
    }
};

Constants Engine(const Section& s)
{
    EXPECT_EQ(Calculate(s), 0);
    return {DWQB_Section_Values.I_T, DWQB_Section_Values.I_w, DWQB_Section_Values.y_M,
            DWQB_Section_Values.z_M};
}

TEST_F(TiverkCompare, ThinSectionsAgreeWithTheNetSolution)
{
    const int per_t = 8;
    const double t = 0.25, cell = t / per_t;
    // Channel: outside 10 x 20, web along y = 0 ... t.
    {
        const double b = 10.0, h = 20.0;
        int nz = (int)std::lround(h / cell);
        Constants fem = Solve(b, h, cell, [=](int i, int j) {
            return i < per_t || j < per_t || j >= nz - per_t;
        });
        // Midlines: web at y = t/2, flanges at z = t/2 and h - t/2 out to y = b.
        Section channel = {{{1, b, t / 2}, {2, t / 2, t / 2}, {3, t / 2, h - t / 2},
                            {4, b, h - t / 2}},
                           {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 3, 4, t, 0}}};
        Constants dwqb = Engine(channel);
        double e_fem = t / 2 - fem.y_M, e_dwqb = t / 2 - dwqb.y_M;
        EXPECT_NEAR(e_dwqb / e_fem, 1.0, 0.03) << e_dwqb << " " << e_fem;
        EXPECT_NEAR(dwqb.z_M, fem.z_M, 1e-6 * h);
        EXPECT_NEAR(dwqb.I_w / fem.I_w, 1.0, 0.03) << dwqb.I_w << " " << fem.I_w;
        EXPECT_NEAR(dwqb.I_T / fem.I_T, 1.0, 0.05) << dwqb.I_T << " " << fem.I_T;
    }
    // Doubly symmetric I: flanges 10 wide, outside height 16, web in the middle.
    {
        const double b = 10.0, h = 16.0;
        int ny = (int)std::lround(b / cell), nz = (int)std::lround(h / cell);
        Constants fem = Solve(b, h, cell, [=](int i, int j) {
            bool web = i >= ny / 2 - per_t / 2 && i < ny / 2 + per_t / 2;
            return j < per_t || j >= nz - per_t || web;
        });
        Section beam = I_Section(b, h - t, t, t);
        for (Node_Row& n : beam.nodes) {
            n.y += b / 2;
            n.z += t / 2;
        }
        Constants dwqb = Engine(beam);
        EXPECT_NEAR(dwqb.y_M, fem.y_M, 1e-6 * b);
        EXPECT_NEAR(dwqb.z_M, fem.z_M, 1e-6 * h);
        EXPECT_NEAR(dwqb.I_w / fem.I_w, 1.0, 0.03) << dwqb.I_w << " " << fem.I_w;
        EXPECT_NEAR(dwqb.I_T / fem.I_T, 1.0, 0.05) << dwqb.I_T << " " << fem.I_T;
    }
    // Mono-symmetric I: flanges 12 (bottom) and 6 (top) wide, outside height
    // 16, web in the middle: the shear centre lies near the wide flange.
    {
        const double b1 = 6.0, b2 = 12.0, h = 16.0;
        int ny = (int)std::lround(b2 / cell), nz = (int)std::lround(h / cell);
        int top_from = (int)std::lround((b2 - b1) / 2 / cell), top_to = ny - top_from;
        Constants fem = Solve(b2, h, cell, [=](int i, int j) {
            bool web = i >= ny / 2 - per_t / 2 && i < ny / 2 + per_t / 2;
            bool top = j >= nz - per_t && i >= top_from && i < top_to;
            return j < per_t || top || web;
        });
        const double h_m = h - t;
        Section beam = {{{1, b2 / 2 - b1 / 2, h - t / 2}, {2, b2 / 2, h - t / 2},
                         {3, b2 / 2 + b1 / 2, h - t / 2}, {4, 0, t / 2}, {5, b2 / 2, t / 2},
                         {6, b2, t / 2}},
                        {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 4, 5, t, 0}, {4, 5, 6, t, 0},
                         {5, 5, 2, t, 0}}};
        Constants dwqb = Engine(beam);
        double e_fem = fem.z_M - t / 2, e_dwqb = dwqb.z_M - t / 2;
        EXPECT_NEAR(e_dwqb, h_m * b1 * b1 * b1 / (b1 * b1 * b1 + b2 * b2 * b2), 1e-9 * h);
        EXPECT_NEAR(e_dwqb / e_fem, 1.0, 0.03) << e_dwqb << " " << e_fem;
        EXPECT_NEAR(dwqb.y_M, fem.y_M, 1e-6 * b2);
        EXPECT_NEAR(dwqb.I_w / fem.I_w, 1.0, 0.03) << dwqb.I_w << " " << fem.I_w;
        EXPECT_NEAR(dwqb.I_T / fem.I_T, 1.0, 0.05) << dwqb.I_T << " " << fem.I_T;
    }
    // Z: flanges 8 wide, outside height 16; turned principal axes, shear centre
    // at the centre of symmetry.
    {
        const double b = 8.0, h = 16.0, w = 2 * b - t;
        int nb = (int)std::lround(b / cell), nz = (int)std::lround(h / cell);
        Constants fem = Solve(w, h, cell, [=](int i, int j) {
            bool web = i >= nb - per_t && i < nb;
            return (j < per_t && i < nb) || web || (j >= nz - per_t && i >= nb - per_t);
        });
        Section zed = {{{1, 0, t / 2}, {2, b - t / 2, t / 2}, {3, b - t / 2, h - t / 2},
                        {4, w, h - t / 2}},
                       {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 3, 4, t, 0}}};
        Constants dwqb = Engine(zed);
        EXPECT_NEAR(dwqb.y_M, fem.y_M, 1e-6 * h);
        EXPECT_NEAR(dwqb.z_M, fem.z_M, 1e-6 * h);
        EXPECT_NEAR(dwqb.I_w / fem.I_w, 1.0, 0.03) << dwqb.I_w << " " << fem.I_w;
        EXPECT_NEAR(dwqb.I_T / fem.I_T, 1.0, 0.05) << dwqb.I_T << " " << fem.I_T;
    }
    // Square tube: outside 10 x 10, closed: Bredt against the solid solution.
    {
        const double a = 10.0;
        int n = (int)std::lround(a / cell);
        Constants fem = Solve(a, a, cell, [=](int i, int j) {
            return i < per_t || j < per_t || i >= n - per_t || j >= n - per_t;
        });
        Section tube = Square_Tube(a - t, t);
        for (Node_Row& node : tube.nodes) {
            node.y += t / 2;
            node.z += t / 2;
        }
        Constants dwqb = Engine(tube);
        EXPECT_NEAR(dwqb.I_T / fem.I_T, 1.0, 0.03) << dwqb.I_T << " " << fem.I_T;
        EXPECT_NEAR(dwqb.y_M, fem.y_M, 1e-6 * a);
        EXPECT_NEAR(dwqb.z_M, fem.z_M, 1e-6 * a);
    }
}

}  // namespace
