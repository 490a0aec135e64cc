// Golden print lists, byte for byte in the print list's code page: the
// connection paragraph of a two-sided fillet weld with its forces, followed
// by a picture block with the weld callout and a bolt from the side and along
// its axis. A mismatch leaves the actual bytes beside the test executable
// (<name>.actual) for review.
#include "connections/weldprint.h"

#include "ktools/koliplot.h"
#include "ktools/koliwrt.h"
#include "pictures/plotcol.h"
#include "pictures/weldpic.h"
#include "tests/support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Golden_Path(const char* name)
{
    const char* dir = getenv("KX_TEST_DATA");
    return std::string(dir ? dir : "data") + "/" + name;
}

void Expect_Golden(const std::string& actual, const char* name)
{
    const std::string want = kxtest::Read_All(Golden_Path(name), "<missing>");
    if (actual != want) kxtest::Write_File(std::string(name) + ".actual", actual);
    EXPECT_EQ(actual, want) << name;
}

Weld_Joint Fillet_Joint()
{
    Weld_Joint j;
    Init_Weld_Joint(&j);
    j.weld.kind = WELD_FILLET;
    j.weld.a = 6;
    j.weld.e = 2;
    j.weld.l_w = 180;
    j.weld.opening_angle = 90;
    j.plate1.t = 10, j.plate1.b = 120, j.plate1.l = 200;
    j.plate2.t = 12, j.plate2.b = 180, j.plate2.l = 300;
    j.side = WELD_TWO_SIDED;
    j.verify = 1;
    j.options = WELD_OPT_DIRECTIONAL | WELD_OPT_ECCENTRIC;
    j.force_input = WELD_INPUT_FORCES;
    j.F_Ed_sigma_perp = 150000;   // N/m
    j.F_Ed_tau_perp = 150000;
    j.F_Ed_tau_par = 80000;
    return j;
}

TEST(WeldPrintGolden, FilletWeldConnectionWithPictures)
{
    FILE* print = tmpfile();
    ASSERT_NE(print, nullptr);
    Para_Reset();
    Para_SetIndent(0.0);
    Weld_Joint j = Fillet_Joint();
    Print_Weld_Connection(&j, print, 0);
    Para_EndText(print);

    Init_Plot_Colours();
    Grafic_Set_Fill_Mode(1);
    Grafic_Set_Colour_Mode(1);
    Grafic_Open_Block(print, -40.0, 80.0, 160.0, -40.0, 0.1, 0.1, 0.0, nullptr);
    Plot_Double_Fillet_Weld_Label(0.0, 0.0, j.weld.a, 0, 40.0, 3, 1, 0);
    Plot_Bolt_Side_View(60.0, 0.0, 60.0, 22.0, 8.0, 12.0, 10.0, 13.0, 2.0, 2.0, 15.0, 1, 5, 1, 0);
    Plot_Bolt_Top_View(120.0, 20.0, 8.0, 12.0, 15.0, 5, 1, 13, 1);
    Grafic_End_Block();
    Grafic_Set_Colour_Mode(0);
    Grafic_Redirect_Stream(nullptr);

    Expect_Golden(kxtest::Contents(print), "weld_connection.golden");
    fclose(print);
}

// The plate paragraph with the material per thickness band and a plug weld
// under plate forces: the one-plate heading and no method line.
TEST(WeldPrintGolden, PlugWeldWithPlateForces)
{
    FILE* print = tmpfile();
    ASSERT_NE(print, nullptr);
    Para_Reset();
    Para_SetIndent(0.0);
    Weld_Joint j;
    Init_Weld_Joint(&j);
    j.weld.kind = WELD_PLUG;
    j.weld.a = 8;
    j.weld.d = 24;
    j.weld.l = 50;
    j.plate1.t = 15, j.plate1.b = 100, j.plate1.l = 100;
    j.side = WELD_RIGHT;
    j.material_by_thickness = 1;
    j.verify = 1;
    j.force_input = WELD_INPUT_PLATE;
    j.N_Ed = 85000;
    j.M_p_Ed = 1200;
    j.V_s_Ed = 30000;
    Print_Weld_Connection(&j, print, 1);
    Para_EndText(print);
    Expect_Golden(kxtest::Contents(print), "plug_connection.golden");
    fclose(print);
}

}  // namespace
