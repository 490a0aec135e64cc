// winprofile_test.cpp - the window picture of the profile types: outline
// pixels and fitting without a screen, then the drawing on the headless
// framebuffer against reference pictures, one per family of types (written
// anew with KX_UPDATE_GOLDEN=1, see tests/platform/gfx_fixture.h; they live
// in tests/pictures/data).
#include "pictures/winprofile.h"

#include "lib/ctools_num.h"
#include "profile/profil.h"
#include "tests/pictures/pictures_fixture.h"
#include "tests/pictures/window_fixture.h"

#include <cmath>
#include <vector>

using namespace window_test;
using pictures_test::Parametric;

namespace {

// The rolled I of the window picture's worked example: corners at whole mm.
Profile_Record Example_I()
{
    Profile_Record p = Parametric(PROFILE_I, {300, 8, 160, 12, 140, 10});
    p.r = 16;
    p.r2 = 5;
    return p;
}

Section_Draw_Desc Desc_At(Profile_Record* p, int x0, int y0, double scale)
{
    Section_Draw_Desc d;
    Init_Section_Draw_Desc(&d);
    d.profile = p;
    d.x0 = x0;
    d.y0 = y0;
    d.scale = scale;
    return d;
}

std::vector<int> Point(const int xs[], const int ys[], int i) { return {xs[i], ys[i]}; }

TEST(SectionDrawDesc, InitialValues)
{
    Section_Draw_Desc d;
    d.x0 = 5;
    d.scale = 3;
    d.axes = 1;
    EXPECT_EQ(Init_Section_Draw_Desc(&d), &d);
    EXPECT_EQ(d.x0, 0);
    EXPECT_EQ(d.scale, 0.0);
    EXPECT_EQ(d.fill_colour, -1);
    EXPECT_EQ(d.outline_colour, -1);
    EXPECT_EQ(d.background_colour, -1);
    EXPECT_EQ(d.outline_width, 0);
    EXPECT_EQ(d.axes, 0);
    EXPECT_EQ(d.profile, nullptr);
    EXPECT_EQ(d.angle, 0.0);
}

TEST(SectionWindowOutline, RolledIAtOnePixelPerMillimetre)
{
    // Oracle: the corner groups of the I, T1 and T2 at the radius from the
    // corner: toe (-80, 12) with r2 = 5 from (-80, 7) to (-75, 12); root
    // (-4, 12) with r = 16 from (-20, 12) to (-4, 28); (-70, 300) the lower
    // flange's left end.
    Profile_Record p = Example_I();
    Section_Draw_Desc d = Desc_At(&p, 0, 0, 1.0);
    int xs[SECTION_WINDOW_POINTS], ys[SECTION_WINDOW_POINTS];
    ASSERT_EQ(Section_Window_Outline(&d, 1.0, 0, 0, xs, ys), 44);
    EXPECT_EQ(Point(xs, ys, 0), (std::vector<int>{-80, 0}));
    EXPECT_EQ(Point(xs, ys, 1), (std::vector<int>{-80, 7}));
    EXPECT_EQ(Point(xs, ys, 5), (std::vector<int>{-75, 12}));
    EXPECT_EQ(Point(xs, ys, 6), (std::vector<int>{-20, 12}));
    EXPECT_EQ(Point(xs, ys, 10), (std::vector<int>{-4, 28}));
    EXPECT_EQ(Point(xs, ys, 21), (std::vector<int>{-70, 300}));
    EXPECT_EQ(Point(xs, ys, 43), (std::vector<int>{80, 0}));
    // Welded with a_o = 4: the root's ends at a_o sqrt 2 = 5.657 from the
    // corner, its middle points on the corner.
    p.rolled = 0;
    p.a_o = 4;
    p.a_u = 5;
    ASSERT_EQ(Section_Window_Outline(&d, 1.0, 0, 0, xs, ys), 44);
    EXPECT_EQ(Point(xs, ys, 6), (std::vector<int>{Round_To_Int(-4 - 4 * std::sqrt(2.0)), 12}));
    for (int i = 7; i <= 9; i++) EXPECT_EQ(Point(xs, ys, i), (std::vector<int>{-4, 12})) << i;
    EXPECT_EQ(Point(xs, ys, 10), (std::vector<int>{-4, Round_To_Int(12 + 4 * std::sqrt(2.0))}));
}

TEST(SectionWindowFrame, FlatBarFitsIntoTheBoxWithItsMargin)
{
    // 100 x 10 into (100, 50)-(500, 350): sx = 380/10, sy = 280/100 = 2.8; the
    // box shrinks to 10 + 28 + 10 px wide and the bar spans (110, 60)-(138, 340).
    Profile_Record p = Parametric(PROFILE_FLAT, {100, 10});
    Section_Draw_Desc d = Desc_At(&p, 100, 50, 0.0);
    d.x1 = 500;
    d.y1 = 350;
    double s;
    int ax, ay, x1, y1;
    ASSERT_EQ(Section_Window_Frame(&d, &s, &ax, &ay, &x1, &y1), 1);
    EXPECT_DOUBLE_EQ(s, 2.8);
    EXPECT_EQ((std::vector<int>{ax, ay, x1, y1}), (std::vector<int>{110, 60, 148, 350}));
    int xs[SECTION_WINDOW_POINTS], ys[SECTION_WINDOW_POINTS];
    ASSERT_EQ(Section_Window_Outline(&d, s, ax, ay, xs, ys), 4);
    EXPECT_EQ(Point(xs, ys, 0), (std::vector<int>{110, 60}));
    EXPECT_EQ(Point(xs, ys, 2), (std::vector<int>{138, 340}));
    // An extent below 1 mm or an unknown type draws nothing.
    Profile_Record thin = Parametric(PROFILE_FLAT, {100, 0.5});
    d.profile = &thin;
    EXPECT_EQ(Section_Window_Frame(&d, &s, &ax, &ay, &x1, &y1), 0);
    Profile_Record none = Parametric(18, {100, 10});
    d.profile = &none;
    EXPECT_EQ(Section_Window_Frame(&d, &s, &ax, &ay, &x1, &y1), 0);
}

TEST(SectionWindowOutline, AngleOfThePageStandsOnItsHeel)
{
    // Flagged layout turned by 90 degrees: leg 1 (h = 100) rises from the heel
    // at the anchor, leg 2 (b_fo = 60) runs to the right.
    Profile_Record p = Parametric(PROFILE_ANGLE, {100, 10, 60, 8});
    Section_Draw_Desc d = Desc_At(&p, 200, 300, 1.0);
    d.orientation = 1;
    d.angle = 90;
    int xs[SECTION_WINDOW_POINTS], ys[SECTION_WINDOW_POINTS];
    ASSERT_EQ(Section_Window_Outline(&d, 1.0, 200, 300, xs, ys), 18);
    EXPECT_EQ(Point(xs, ys, 1), (std::vector<int>{200, 300}));   // the heel
    EXPECT_EQ(Point(xs, ys, 2), (std::vector<int>{200, 200}));   // top of leg 1
    EXPECT_EQ(Point(xs, ys, 0), (std::vector<int>{260, 300}));   // end of leg 2
    EXPECT_EQ(Point(xs, ys, 12), (std::vector<int>{200 + 10, 300 - 8}));   // the root corner
}

TEST(SectionWindowOutline, HollowSectionIsOneRingWithTheCellOpen)
{
    // 42 points: outer ring 0-19, point 20 = point 0, the inner ring from 21
    // back to 41 = 21; walls 8 (sides) and 10 (top, bottom).
    Profile_Record p = Parametric(PROFILE_RECT_HOLLOW, {200, 8, 100, 10});
    p.r = 12;
    p.r2 = 4;
    Section_Draw_Desc d = Desc_At(&p, 0, 0, 1.0);
    int xs[SECTION_WINDOW_POINTS], ys[SECTION_WINDOW_POINTS];
    ASSERT_EQ(Section_Window_Outline(&d, 1.0, 0, 0, xs, ys), 42);
    EXPECT_EQ(Point(xs, ys, 0), (std::vector<int>{50 - 12, 0}));
    EXPECT_EQ(Point(xs, ys, 20), Point(xs, ys, 0));
    EXPECT_EQ(Point(xs, ys, 21), (std::vector<int>{50 - 8 - 4, 10}));
    EXPECT_EQ(Point(xs, ys, 41), Point(xs, ys, 21));
    EXPECT_EQ(Point(xs, ys, 22), (std::vector<int>{-50 + 8 + 4, 10}));
}

class CrossSectionPicture : public WindowPictureTest {
protected:
    void SetUp() override
    {
        WindowPictureTest::SetUp();
        Open(160, 160);
    }
    // The page's settings: fill 16, outline 31 of width 1, axes; fitted into
    // the whole screen, or at the scale given with the anchor given.
    int Draw(Profile_Record* p, double scale = 0.0, int x0 = 0, int y0 = 0)
    {
        Section_Draw_Desc d = Desc_At(p, x0, y0, scale);
        d.x1 = scale > 0 ? 0 : NPIXEL_X - 1;
        d.y1 = scale > 0 ? 0 : NPIXEL_Y - 1;
        d.fill_colour = Screen_Colors.colour[SCREEN_SECTION_FILL];
        d.outline_colour = Screen_Colors.colour[SCREEN_BLACK];
        d.outline_width = 1;
        d.axes = 1;
        if (p->type == PROFILE_ANGLE) {
            d.orientation = 1;
            d.angle = 90;
        }
        return Draw_Cross_Section(&d, SECTION_DRAW_LEG_NUMBERS);
    }
};

TEST_F(CrossSectionPicture, OneReferencePicturePerFamily)
{
    struct Case {
        const char* png;
        Profile_Record p;
        double scale;
        int x0, y0;
    };
    Profile_Record welded_i = Parametric(PROFILE_I, {300, 8, 160, 12, 140, 10});
    welded_i.rolled = 0;
    welded_i.a_o = 4;
    welded_i.a_u = 5;
    Profile_Record channel = Parametric(PROFILE_U, {200, 8.5, 75, 11.5});
    channel.r = 11.5;
    channel.r2 = 6;
    Profile_Record tee = Parametric(PROFILE_T, {120, 10, 140, 12});
    tee.rolled = 0;
    tee.a_o = 4;
    Profile_Record angle = Parametric(PROFILE_ANGLE, {100, 10, 60, 10});
    angle.r = 10;
    angle.r2 = 5;
    angle.kind = PROFILE_PARAMETRIC;
    Profile_Record hollow = Parametric(PROFILE_RECT_HOLLOW, {200, 10, 120, 10});
    hollow.rolled = 0;
    const Case cases[] = {
        {"window_flat.png", Parametric(PROFILE_FLAT, {100, 20}), 0, 0, 0},
        {"window_round.png", Parametric(PROFILE_ROUND, {80}), 0, 0, 0},
        {"window_angle.png", angle, 1.2, 40, 140},
        {"window_i_welded.png", welded_i, 0, 0, 0},
        {"window_channel.png", channel, 0, 0, 0},
        {"window_hollow.png", hollow, 0, 0, 0},
        {"window_tube.png", Parametric(PROFILE_TUBE, {100, 8}), 0, 0, 0},
        {"window_tee.png", tee, 0, 0, 0},
        {"window_z.png", Parametric(PROFILE_Z, {160, 8, 120, 10}), 0, 0, 0},
        {"window_box.png", Parametric(PROFILE_BOX, {400, 10, 240, 20, 300, 20, 20, 30}), 0, 0, 0},
        {"window_trapezoid.png", Parametric(PROFILE_TRAPEZOID, {120, 8, 120, 10, 200}), 0, 0, 0},
    };
    for (const Case& c : cases) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Profile_Record p = c.p;
        EXPECT_EQ(Draw(&p, c.scale, c.x0, c.y0), 0) << c.png;
        Expect_Screen_Is_Reference(dir, c.png);
    }
}

TEST_F(CrossSectionPicture, AxesStartAtTheCentroidAndMMarksAnOffsetShearCentre)
{
    // A doubly symmetric I has S at half its height on the web's axis and M on S.
    Profile_Record i = Parametric(PROFILE_I, {200, 8, 100, 10, 100, 10});
    const uint32_t green = Rgb(Screen_Colors.colour[SCREEN_AXES]);
    ASSERT_EQ(Draw(&i, 0.5, 80, 20), 0);
    EXPECT_EQ(Pixel(80 - 4, 20 + 50), green);   // the y arrow leaves S to the left
    EXPECT_EQ(Pixel(80, 20 + 50 + 4), green);   // the z arrow downwards
    // A channel's shear centre lies behind its web: the 5 px dot of M there.
    Profile_Record u = Parametric(PROFILE_U, {200, 8.5, 75, 11.5});
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    ASSERT_EQ(Draw(&u, 0.5, 40, 80), 0);
    ASSERT_GT(std::fabs(u.y_M), 0.1);
    const int sx = 40 - Round_To_Int(0.5 * u.y_s), sy = 80 - Round_To_Int(0.5 * 100) + Round_To_Int(0.5 * u.z_s);
    const int mx = (int)(sx - 0.5 * u.y_M), my = (int)(sy + 0.5 * u.z_M);
    EXPECT_LT(mx, 40);   // behind the web's back
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -2; dx <= 2; dx++) EXPECT_EQ(Pixel(mx + dx, my + dy), green) << dx << "," << dy;
}

// The profile module states an angle's shear-centre offsets in the frame of
// its upright picture; turning them by the page's 90 degrees once more put
// the M beside the section. Oracle: an angle's shear centre is the crossing
// of the midlines of its legs (thin-walled theory), here t_w/2 = 5 mm right
// of the heel's face and t_fo/2 = 5 mm above its foot.
TEST_F(CrossSectionPicture, AngleMarksItsShearCentreWhereTheLegMidlinesCross)
{
    Profile_Record p = Parametric(PROFILE_ANGLE, {100, 10, 60, 10});
    const uint32_t green = Rgb(Screen_Colors.colour[SCREEN_AXES]);
    ASSERT_EQ(Draw(&p, 1.0, 40, 140), 0);   // the heel at (40, 140)
    const int mx = 40 + 5, my = 140 - 5;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -2; dx <= 2; dx++) EXPECT_EQ(Pixel(mx + dx, my + dy), green) << dx << "," << dy;
}

TEST_F(CrossSectionPicture, BoxSectionIsFittedAndItsCellShowsTheBackground)
{
    Profile_Record p = Parametric(PROFILE_BOX, {400, 10, 240, 20, 300, 20, 20, 30});
    Section_Draw_Desc d = Desc_At(&p, 0, 0, 0.0);
    d.x1 = NPIXEL_X - 1;
    d.y1 = NPIXEL_Y - 1;
    d.fill_colour = Screen_Colors.colour[SCREEN_SECTION_FILL];
    d.outline_colour = Screen_Colors.colour[SCREEN_BLACK];
    d.outline_width = 1;
    d.background_colour = Nearest_RGB_Color(255, 0, 0);
    const uint32_t red = Rgb(d.background_colour);
    ASSERT_EQ(Draw_Cross_Section(&d, 0), 0);
    // H = 400 governs: s = 140/400 = 0.35, the cell's middle 70 px below the top margin.
    EXPECT_EQ(Pixel(NPIXEL_X / 2, 10 + 70), red);
    EXPECT_EQ(Pixel(NPIXEL_X / 2, 10 + 2), Rgb(d.fill_colour));   // the top plate
}

TEST_F(CrossSectionPicture, ProfileFailingTheGeometryCheckLeavesTheBoxAlone)
{
    Profile_Record p = Parametric(PROFILE_I, {300, 8, 160, 12, 140, 10});
    p.kind = PROFILE_ROLLED;   // a catalogue profile without a name
    EXPECT_NE(Draw(&p), 0);
    EXPECT_EQ(Drawn(), 0);
}

}   // namespace

// The letters S and M keep clear of the weld marks: a welded I 300 high
// with a wide upper flange (200 x 20, lower 100 x 10, web 8) whose shear
// centre (from the section values the picture's geometry check computes)
// lies e = h_f I_u / (I_o + I_u) = 285 x 0.056 = 16 mm below the upper
// flange's middle, 6 mm below the flange, between the fillet welds there
// (legs 8 sqrt 2 mm). Every pixel the welds paint grey without the axes is
// still grey with them: no letter is drawn over a weld.
TEST_F(CrossSectionPicture, MarkerLettersAreNotDrawnOverTheWelds)
{
    Profile_Record p = Parametric(PROFILE_I, {300, 8, 200, 20, 100, 10});
    p.rolled = 0;
    p.a_o = p.a_u = 8;
    const uint32_t grey = Rgb(Screen_Colors.colour[SCREEN_GREY]);
    auto picture = [&](int axes) {
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Section_Draw_Desc d = Desc_At(&p, 80, 5, 0.5);
        d.fill_colour = Screen_Colors.colour[SCREEN_SECTION_FILL];
        d.outline_colour = Screen_Colors.colour[SCREEN_BLACK];
        d.outline_width = 1;
        d.axes = axes;
        ASSERT_EQ(Draw_Cross_Section(&d, 0), 0);
    };
    picture(0);
    std::vector<std::pair<int, int>> welds;
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++)
            if (Pixel(x, y) == grey) welds.push_back({x, y});
    ASSERT_GT(welds.size(), 20u);
    picture(1);
    int covered = 0;
    for (const auto& w : welds) covered += Pixel(w.first, w.second) != grey;
    EXPECT_EQ(covered, 0);
}
