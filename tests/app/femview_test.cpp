// The FEM page's colour plot of the shipped example's net: the batch run of
// example 08 (a welded I 400 x 200, web 8, flanges 12, elastic by the FE net
// of the section) runs the FEM road with the built Tiverk and leaves the
// position's FEM result file; the page's transfer (node results of the
// first combination, M_y = 150 kNm, into the view net) and the flat colour
// plot of the normal stresses are rendered on the headless screen and
// compared with the reference picture tests/fem/data/femview_colour_plot.png.
// To write the reference anew after a deliberate change of the picture, run
// from build/dev: KX_UPDATE_GOLDEN=1 ./tests/app/app_femview_test, then look
// at the picture before committing it.
#include "app_fixture.h"
#include "platform/gfx_fixture.h"

#include "app/femresults.h"
#include "app/lcresult.h"
#include "app/loadcomb.h"
#include "app/position.h"
#include "fem/femresult.h"
#include "fem/showfem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const char REFERENCE[] = "tests/fem/data/femview_colour_plot.png";

class FEMViewScreenshot : public kxapp::AppTest {
protected:
    ShowFEM_Settings saved = *ShowFEM_Get_Settings();
    void TearDown() override
    {
        Exit_Grafik_Mode();
        ShowFEM_Free_Grid();
        ShowFEM_Free_Net();
        *ShowFEM_Get_Settings() = saved;
        unsetenv("QUB_BACKEND");
        unsetenv("QUB_SCREEN");
        AppTest::TearDown();
    }
    // Example 08 run by the built program with the built Tiverk; then read
    // into this process with its combinations' forces in their results.
    void Run_Example()
    {
        for (const char* name : {"ABCD0001_08.INP", "ABCD_08.TXT"}) {
            const std::string text =
                kxtest::Read_All(kxapp::Source_File(std::string("examples/kx-ec3k5/") + name), "<none>");
            ASSERT_NE(text, "<none>") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(name), text));
        }
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
        std::string err;
        Run_Batch_Program(8, &err);
        ASSERT_EQ(access(Path("ABCD0001_08.res").c_str(), F_OK), 0) << err;
        Set_Start_Ids(8, 12);
        ASSERT_EQ(Read_Position_Input(), 0);
        position = The_Position();
        ASSERT_EQ(Prepare_Position_Data(position, nullptr, 0), 0);
        Reset_Results(position);
        for (int i = 0; i < position->combination_count; i++) {
            const Load_Combination& c = position->combinations[i];
            Load_Combination_Result& r = position->results[i];
            r.N = c.N, r.M_y = c.M_y, r.M_z = c.M_z, r.V_y = c.V_y, r.V_z = c.V_z, r.T_t = c.T_t;
        }
    }
};

TEST_F(FEMViewScreenshot, ColourPlotOfTheExampleNetMatchesItsReference)
{
    Run_Example();
    // The page: results, the view net, its grid lines, the values of the
    // first combination (ε, σ, τ, σ_v, U, ω of its node-table row).
    ASSERT_EQ(FEM_Build_Result_Sets(position, FEM_VARIANT_ELASTIC), 0);
    ShowNet_Load_Position_Net(position, FEM_VARIANT_ELASTIC);
    ShowFEM_Build_Isolines();
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    ASSERT_EQ(net->node_count, position->fem_node_count);
    ASSERT_GT(net->triangle_count, 0);
    const int rows[SHOWFEM_COLUMNS] = {FEM_ROW_EPSILON, FEM_ROW_SIGMA_X, FEM_ROW_TAU,
                                       FEM_ROW_SIGMA_V, FEM_ROW_U,       FEM_ROW_OMEGA};
    for (int i = 0; i < net->node_count; i++) {
        const double* row = FEM_Node_Row(&position->fem_nodes[i], 0);
        ASSERT_NE(row, nullptr) << i;
        for (int column = 0; column < SHOWFEM_COLUMNS; column++)
            ShowFEM_Set_Node_Value(i, column, row[rows[column]]);
    }
    // The outer fibre carries σ = M_y / W_el,y, W_el,y = 2 I_y / h with
    // I_y = (200·400³ - 192·376³)/12 mm⁴ (closed form of the welded I):
    // 138.80 N/mm² at 150 kNm, both signs; the net's value within 1 %.
    const double W_el = 2 * ((200.0 * 400 * 400 * 400 - 192.0 * 376 * 376 * 376) / 12) / 400;
    double minimum, maximum;
    ShowFEM_Column_Range(SHOWFEM_SIGMA_X, &minimum, &maximum);
    EXPECT_NEAR(maximum, 150e6 / W_el, 0.01 * 150e6 / W_el);
    EXPECT_NEAR(minimum, -150e6 / W_el, 0.01 * 150e6 / W_el);
    ShowNet_Get_View_Net()->shown_column = SHOWFEM_SIGMA_X;
    ShowFEM_Settings* s = ShowFEM_Get_Settings();
    *s = {SHOWFEM_FLAT, 0, 0, 0, 0};   // without the triangle edges: the fine net would hide the classes
    ShowFEM_Rescale();

    setenv("QUB_BACKEND", "headless", 1);
    setenv("QUB_SCREEN", "480x400", 1);
    unsetenv("QUB_EVENT_SCRIPT");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    ShowFEM_Paint(0, 0, 479, 399);
    const std::string shot = Path("femview_colour_plot.png");
    ASSERT_NE(QUBScreenshot(shot.c_str()), 0);
    const std::string reference = kxapp::Source_File(REFERENCE);
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
        return;
    }
    Png expected, now;
    ASSERT_TRUE(Read_Png(reference, expected)) << reference;
    ASSERT_TRUE(Read_Png(shot, now));
    ASSERT_EQ(expected.width, now.width);
    ASSERT_EQ(expected.height, now.height);
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < now.pixels.size(); i++)
        if (now.pixels[i] != expected.pixels[i] && !differ++) first = i;
    EXPECT_EQ(differ, 0u) << "first difference at " << first % now.width << ", " << first / now.width;
}

}  // namespace
