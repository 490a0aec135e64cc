// The pictures of every parametric profile type, each in a block of its own,
// rendered by the print-list viewer: every element line the pictures write
// must be one the viewer understands.
#include "pictures/plotcol.h"
#include "pictures/profplot.h"
#include "profile/profil.h"
#include "viewer/viewer.h"

#include "pictures_fixture.h"
#include "viewer_check.h"


namespace {

Profile_Record Profile_Of_Type(int type)
{
    Profile_Record p = pictures_test::Parametric(type, {300, 10, 200, 16, 160, 14, 20, 20});
    p.rolled = type % 2;   // welded and rolled profiles alike
    p.r = 18;
    p.r2 = 6;
    p.a_o = p.a_u = 5;
    p.y_s = -50;
    p.z_s = 120;
    p.y_M = 12;
    p.z_M = 30;
    if (type == PROFILE_TRAPEZOID) p.b_fu = 260;
    if (type == PROFILE_TUBE || type == PROFILE_ROUND) p.h = 150;
    return p;
}

TEST(ProfilePlotViewer, EveryTypeRendersWithoutProblems)
{
    std::string dir = kxtest::Make_Temp_Dir("kx_profplot_viewer");
    std::string list = dir + "/pictures.vav";
    FILE* f = fopen(list.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    Init_Plot_Colours();
    Grafic_Set_Fill_Mode(1);
    for (int type = PROFILE_FLAT; type <= PROFILE_TRAPEZOID; type++) {
        Profile_Record p = Profile_Of_Type(type);
        Section_Plot_Desc desc;
        Init_Section_Plot_Desc(&desc);
        desc.fill_colour = 5;
        desc.pen = 1;
        desc.profile = &p;
        desc.z_mirror = type == PROFILE_ANGLE;
        EXPECT_GT(Plot_Cross_Section(&desc, f, 1, 1, 1), 0.0) << type;
    }
    fclose(f);
    kxpictures::Expect_Clean_Pdf(list, dir);
    kxtest::Remove_Temp_Dir(dir);
}

}  // namespace
