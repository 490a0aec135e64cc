// Print-list picture of parametric profiles: outlines against the corner
// coordinates of the profile, roundings on their quarter circles, welds,
// dimension lines, axes and markers, the picture's own block and its scale.
#include "pictures/profplot.h"

#include "pictures/plotcol.h"
#include "pictures/profoutl.h"
#include "profile/profgeom.h"
#include "profile/profil.h"

#include "pictures_fixture.h"

#include <algorithm>
#include <map>

using namespace pictures_test;

namespace {

const double SQRT2 = 1.4142135623730951;

Profile_Record I_Profile(double h, double tw, double bo, double to, double bu, double tu)
{
    return Parametric(PROFILE_I, {h, tw, bo, to, bu, tu});
}

// The rolled I of the outline tests: corners at whole and half millimetres.
Profile_Record Rolled_I()
{
    Profile_Record p = I_Profile(300, 11, 160, 17, 140, 13);
    p.r = 21;
    p.r2 = 5;
    return p;
}

class ProfilePlotTest : public PictureTest {
protected:
    Section_Plot_Desc desc;
    void SetUp() override
    {
        PictureTest::SetUp();
        Init_Plot_Colours();
        Init_Section_Plot_Desc(&desc);
        desc.scale = 10;   // 10 mm per cm, the caller's block
        desc.fill_colour = 5;
        desc.pen = 2;
        desc.outline_colour = 0;
    }
    double Plot(const Profile_Record& p, int options = 0, int axes = 0, int dims = 0)
    {
        desc.profile = &p;
        return Plot_Cross_Section(&desc, out, options, axes, dims);
    }
    // The filled polygons with n points.
    std::vector<std::vector<Pt>> Fills(size_t n)
    {
        std::vector<std::vector<Pt>> v;
        for (const std::string& l : Lines_With(" 18 ")) {
            std::vector<Pt> p = Polygon_Points(l);
            if (p.size() == n) v.push_back(p);
        }
        return v;
    }
    int Count_Text(const char* text)
    {
        std::vector<std::string> t = Texts();
        return (int)std::count(t.begin(), t.end(), std::string(text));
    }
};

void Expect_At(const Pt& p, double y, double z, const char* what)
{
    EXPECT_NEAR(p.y, y, 1e-6) << what;
    EXPECT_NEAR(p.z, z, 1e-6) << what;
}

TEST_F(ProfilePlotTest, DescriptionOnlyDrawsNothing)
{
    Section_Plot_Desc empty;
    Init_Section_Plot_Desc(&empty);
    EXPECT_EQ(Plot_Cross_Section(&empty, nullptr, 1, 1, 1), 0.0);
    Profile_Record p = Rolled_I();
    empty.profile = &p;
    EXPECT_EQ(Plot_Cross_Section(&empty, nullptr, 1, 1, 1), 0.0);
    // Unknown types, in either mode.
    const int types[] = {0, 18, -1};
    for (int type : types) {
        p.type = type;
        EXPECT_EQ(Plot(p, 1, 1, 1), 10.0);
        empty.profile = &p;
        EXPECT_EQ(Plot_Cross_Section(&empty, out, 1, 1, 1), 0.0);
    }
    EXPECT_EQ(Text(), "");
}

// The outline of the rolled I at the origin (80, 0): the corner points of
// the flanges and web, and every rounded corner on its quarter circle.
TEST_F(ProfilePlotTest, RolledIOutlineFollowsItsCornersAndRoundings)
{
    Profile_Record p = Rolled_I();
    desc.origin_y = 80;
    Plot(p);
    std::vector<std::vector<Pt>> fills = Fills(44);
    ASSERT_EQ(fills.size(), 1u);
    const std::vector<Pt>& o = fills[0];
    const struct {
        int i;
        double y, z;
    } corners[] = {{0, 0, 0},      {1, 0, 12},      {5, 5, 17},      {6, 53.5, 17},
                   {10, 74.5, 38}, {11, 74.5, 266}, {15, 53.5, 287}, {16, 15, 287},
                   {20, 10, 292},  {21, 10, 300},   {22, 150, 300},  {38, 155, 17},
                   {42, 160, 12},  {43, 160, 0}};
    for (const auto& c : corners) Expect_At(o[c.i], c.y, c.z, std::to_string(c.i).c_str());
    // Centres of the quarter circles: toe (5, 12), root (53.5, 38), ...
    const struct {
        int first;
        double cy, cz, r;
    } arcs[] = {{1, 5, 12, 5}, {6, 53.5, 38, 21}, {11, 53.5, 266, 21}, {16, 15, 292, 5}};
    for (const auto& a : arcs)
        for (int j = 0; j < 5; j++)
            EXPECT_NEAR(std::hypot(o[a.first + j].y - a.cy, o[a.first + j].z - a.cz), a.r, 1e-6)
                << a.first + j;
    // The 44 outline lines close the outline.
    std::vector<std::vector<double>> segs = Segments();
    ASSERT_EQ(segs.size(), 44u);
    for (int i = 0; i < 44; i++) {
        EXPECT_NEAR(segs[i][0], o[i].y, 1e-6);
        EXPECT_NEAR(segs[i][3], o[(i + 1) % 44].z, 1e-6);
    }
    // Fill colour 5 with the section filling, then outline lines in colour 0, pen 2.
    EXPECT_EQ(Lines_With(" 20 ").front(), " 20  34");
    EXPECT_EQ(Lines_With("50 ").front(), Colour_Line(125, 125, 255));
    EXPECT_EQ(Lines_With(" 4 ").size(), 44u);
    EXPECT_EQ(Lines_With(" 4 ").front(), " 4 2");
}

TEST_F(ProfilePlotTest, ToeRadiusUpToOneHundredthLeavesTheToeSharp)
{
    Profile_Record p = Rolled_I();
    p.r2 = 0.005;
    Plot(p);
    std::vector<Pt> o = Fills(44).at(0);
    for (int j = 1; j <= 5; j++) Expect_At(o[j], -80, 17, "toe");
    // The root corner stays round: its middle point lies off the corner.
    EXPECT_GT(std::hypot(o[8].y + 5.5, o[8].z - 17), 1.0);
}

// A welded I with weld legs a sqrt 2: root corners end at the leg, middle
// points on the corner; joint lines and four fillet welds.
TEST_F(ProfilePlotTest, WeldedIHasLegsJointLinesAndFilletWelds)
{
    Profile_Record p = I_Profile(300, 10, 200, 16, 200, 16);
    p.rolled = 0;
    p.a_o = p.a_u = 4.0;
    const double leg = 4.0 * SQRT2;
    Plot(p);
    std::vector<Pt> o = Fills(44).at(0);
    Expect_At(o[6], -5 - leg, 16, "root start");
    for (int j = 7; j <= 9; j++) Expect_At(o[j], -5, 16, "root middle");
    Expect_At(o[10], -5, 16 + leg, "root end");
    // Four wedges of three points, each starting on a root corner.
    std::vector<std::vector<Pt>> wedges = Fills(3);
    ASSERT_EQ(wedges.size(), 4u);
    Expect_At(wedges[0][0], -5, 16, "wedge at point 8");
    Expect_At(wedges[0][1], -5 - leg, 16, "wedge along the flange");
    Expect_At(wedges[0][2], -5, 16 + leg, "wedge down the web");
    Expect_At(wedges[3][0], 5, 284, "wedge at point 30");
    // Joint lines across the web at both flanges: 44 + 2 + 4 x 3 edges.
    EXPECT_EQ(Segments().size(), 44u + 2u + 12u);

    // A through-welded top flange: the joint line stays, its welds go.
    Clear();
    p.through_o = 1;
    Plot(p);
    EXPECT_EQ(Fills(3).size(), 2u);
    EXPECT_EQ(Segments().size(), 44u + 2u + 6u);

    // Pen -1: no outline or joint lines, the welds still edged with pen 1.
    Clear();
    desc.pen = -1;
    Plot(p);
    EXPECT_EQ(Segments().size(), 6u);
    EXPECT_EQ(Fills(44).size(), 1u);
}

// b_fu - b_fo, the number of width dimensions.
TEST_F(ProfilePlotTest, BottomWidthIsDimensionedOnlyWhenItDiffers)
{
    const double cases[][2] = {{0.05, 1}, {0.2, 2}, {0.0, 1}};
    for (const auto& c : cases) {
        Clear();
        Profile_Record p = I_Profile(300, 10, 150, 16, 150 + c[0], 16);
        Plot(p, 0, 0, 1);
        EXPECT_EQ(Count_Text("150"), (int)c[1]) << c[0];
        EXPECT_EQ(Count_Text("300"), 1) << c[0];
    }
}

TEST_F(ProfilePlotTest, TurnedPictureLeavesOutAxesAndDimensions)
{
    Profile_Record p = Rolled_I();
    p.y_s = -80;
    p.z_s = 150;
    desc.rotation = 30;
    Plot(p, 0, 1, 1);
    EXPECT_TRUE(Texts().empty());
    std::vector<Pt> turned = Fills(44).at(0);
    // Point 0 (-80, 0) turned by 30 degrees about the origin.
    const double a = 30 * 0.017453292519943295;
    Expect_At(turned[0], -80 * std::cos(a), 80 * std::sin(a), "turned point 0");

    // 0.05 degrees is below 0.001 rad: axes and dimensions are drawn and the
    // outline stays exactly unturned.
    Clear();
    desc.rotation = 0.05;
    Plot(p, 0, 1, 1);
    std::vector<Pt> o = Fills(44).at(0);
    Expect_At(o[0], -80, 0, "unturned point 0");
    Expect_At(o[43], 80, 0, "unturned point 43");
    EXPECT_EQ(Count_Text("S"), 1);
    EXPECT_EQ(Count_Text("300"), 1);
}

TEST_F(ProfilePlotTest, FillColourChoosesFillAndPattern)
{
    Profile_Record p = Rolled_I();
    desc.fill_colour = -1;
    Plot(p);
    EXPECT_TRUE(Fills(44).empty());
    EXPECT_EQ(Segments().size(), 44u);

    Clear();
    desc.fill_colour = 0;
    Plot(p);
    EXPECT_EQ(Fills(44).size(), 1u);
    EXPECT_EQ(Lines_With(" 20 ").front(), " 20  0");
    EXPECT_EQ(Lines_With("50 ").front(), Colour_Line(0, 0, 0));
}

// Centroid and shear centre: S at the reference point minus y_s and plus
// z_s, M offset from S by the shear-centre offsets.
TEST_F(ProfilePlotTest, AxesModesAndMarkers)
{
    Profile_Record p = Rolled_I();
    p.y_s = -80;
    p.z_s = 140;
    const struct {
        int axes;
        double y_M, z_M;
        int markers;
        size_t crosses;   // texts of the axis cross labels
    } cases[] = {{1, 0, 0.05, 1, 2}, {2, 0, 0, 1, 2}, {3, 0, 0, 1, 0},
                 {4, 0, 30, 2, 0},   {0, 0, 30, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axes);
        Clear();
        p.y_M = c.y_M;
        p.z_M = c.z_M;
        Plot(p, 0, c.axes, 0);
        EXPECT_EQ(Count_Text("S") + Count_Text("M"), c.markers);
        EXPECT_EQ(Texts().size(), (size_t)c.markers + c.crosses);
    }
    // The S text at S + (0.15 S, 0): S = (0 + 80 - 80, 140) for the origin 0.
    Clear();
    p.z_M = 30;
    Plot(p, 0, 4, 0);
    std::vector<std::string> s_lines;
    for (const std::string& l : Lines_With(" "))
        if (l.find("«S»") != std::string::npos) s_lines.push_back(l);
    ASSERT_EQ(s_lines.size(), 1u);
    std::vector<double> v = Numbers(s_lines[0]);
    EXPECT_NEAR(v[0], 1.5, 1e-6);
    EXPECT_NEAR(v[1], 140, 1e-6);
    std::vector<double> m;
    for (const std::string& l : Lines_With(" "))
        if (l.find("«M»") != std::string::npos) m = Numbers(l);
    ASSERT_FALSE(m.empty());
    EXPECT_NEAR(m[1], 170, 1e-6);
}

// y_M, the x of the height dimension of a channel: moved by y_S + y_M.
TEST_F(ProfilePlotTest, ChannelHeightDimensionMovesPastTheShearCentre)
{
    Profile_Record p = Parametric(PROFILE_U, {200, 8, 75, 11});
    p.y_s = -20;
    const double cases[][2] = {{0.05, -4.8}, {30, -4.8 - (-20 + 30)}};
    for (const auto& c : cases) {
        Clear();
        p.y_M = c[0];
        Plot(p, 0, 1, 1);
        bool found = false;
        // The height dimension's text stands on the vertical dimension line.
        for (const std::string& l : Lines_With(" ")) {
            if (l.find("«200»") == std::string::npos) continue;
            std::vector<double> v = Numbers(l);
            EXPECT_NEAR(v[0], c[1], 1.0) << c[0];
            found = true;
        }
        EXPECT_TRUE(found) << c[0];
    }
}

// An angle mirrored about z0 with leg numbers: "2" in the middle of the leg
// l_2, "1" in the middle of the leg l_1.
TEST_F(ProfilePlotTest, AngleLegNumbersStandInTheMiddleOfTheirLegs)
{
    // l_1 100, t_1 10, l_2 60, t_2 8.
    Profile_Record p = Parametric(PROFILE_ANGLE, {100, 10, 60, 8});
    p.r = 12;
    p.r2 = 6;
    desc.z_mirror = 1;
    Plot(p, 1, 0, 0);
    std::vector<Pt> o = Fills(18).at(0);
    Expect_At(o[0], 0, 60, "leg end");
    Expect_At(o[2], 100, 0, "leg end");
    std::map<std::string, std::vector<double>> at;
    for (const std::string& l : Lines_With(" ")) {
        size_t a = l.find("«");
        at[l.substr(a + 1, 1)] = Numbers(l);
    }
    ASSERT_EQ(at.count("1") + at.count("2"), 2u);
    EXPECT_NEAR(at["2"][0], 4, 1e-6);
    EXPECT_NEAR(at["2"][1], 30, 1e-6);
    EXPECT_NEAR(at["1"][0], 50, 1e-6);
    EXPECT_NEAR(at["1"][1], 5, 1e-6);
}

TEST_F(ProfilePlotTest, HollowSectionFillsOneAreaWithItsHole)
{
    Profile_Record p = Parametric(PROFILE_RECT_HOLLOW, {200, 8, 100, 10});
    p.r = 12;
    p.r2 = 4;
    Plot(p);
    std::vector<Pt> f = Fills(41).at(0);
    Expect_At(f[0], 38, 0, "O0");
    Expect_At(f[20], 38, 0, "O0 again");
    Expect_At(f[21], 42 - 4, 10, "I0");
    // The inner ring backwards: I1 on the corner's quarter circle about
    // (38, 14), I4 at the end of the corner.
    EXPECT_NEAR(std::hypot(f[40].y - 38, f[40].z - 14), 4, 1e-6);
    EXPECT_GT(f[40].z, 10.1);
    Expect_At(f[37], 42, 14, "I4");
    EXPECT_EQ(Segments().size(), 40u);

    Clear();
    Plot(p, 2);
    EXPECT_EQ(Fills(41).size(), 1u);
    EXPECT_EQ(Segments().size(), 20u);
}

TEST_F(ProfilePlotTest, BoxWithEqualFlangesHasOnlyTheTopChain)
{
    Profile_Record p = Parametric(PROFILE_BOX, {400, 10, 300, 20, 300, 20, 20, 20});
    p.rolled = 0;
    Plot(p, 0, 0, 1);
    // Height, then overhang, width, overhang.
    EXPECT_EQ(Count_Text("400"), 1);
    EXPECT_EQ(Count_Text("300"), 1);
    EXPECT_EQ(Count_Text("20"), 2);
    std::vector<Pt> f = Fills(18).at(0);
    Expect_At(f[13], -140, 20, "inner web face");
    // Four wedges of the web width at the web ends.
    EXPECT_EQ(Fills(3).size(), 4u);

    Clear();
    p.b_fu = 200;   // inclined webs: the bottom chain too
    Plot(p, 0, 0, 1);
    EXPECT_EQ(Count_Text("200"), 1);
    EXPECT_EQ(Count_Text("20"), 4);

    // A different overhang alone asks for the bottom chain as well.
    Clear();
    p.b_fu = 300;
    p.b_uu = 20.5;
    Plot(p, 0, 0, 1);
    EXPECT_EQ(Count_Text("300"), 2);
}

// Extents, the scale chosen for them and the window of the own block.
TEST_F(ProfilePlotTest, OwnBlockChoosesItsScaleAndWindow)
{
    const struct {
        Profile_Record p;
        double scale;
        double x1, y1, x2, y2;   // window in mm
    } cases[] = {
        // Flanges of different widths: the lower one's width stands below
        // the section, so the block reaches 1 cm (83.81 mm) below it, not 0.4.
        {I_Profile(301.7, 10, 153.1, 16, 141.9, 16), 83.81, -83.81, 385.51, 236.91, -83.81},
        // A flat bar's thickness stands below it too (it was drawn across the
        // bar): 1 cm below the section, the scale as before.
        {Parametric(PROFILE_FLAT, {100, 20}), 23.81, -23.81, 123.81, 43.81, -9.524},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p.type);
        Clear();
        desc.scale = 0;
        double S = Plot(c.p, 0, 1, 1);
        EXPECT_NEAR(S, c.scale, 1e-9);
        std::vector<std::string> lines = Lines();
        ASSERT_GT(lines.size(), 12u);
        EXPECT_EQ(lines[0], "#SHOWGRAFIC");
        std::vector<double> window;
        for (const std::string& l : lines) {
            std::vector<double> v = Numbers(" 0 " + l);
            if (v.size() == 4 && l.find('.') != std::string::npos) {
                window = v;
                break;
            }
        }
        ASSERT_EQ(window.size(), 4u);
        // Written in cm: x1, x2, y1, y2 times 1/S.
        EXPECT_NEAR(window[0] * S, c.x1, 1e-3);
        EXPECT_NEAR(window[1] * S, c.x2, 1e-3);
        EXPECT_NEAR(window[2] * S, c.y1, 1e-3);
        EXPECT_NEAR(window[3] * S, c.y2, 1e-3);
        std::vector<std::string> tail(lines.end() - 2, lines.end());
        EXPECT_EQ(tail[0], " -1");
        EXPECT_EQ(tail[1], "@OLI YPOS 1 -0.5");
        std::string text = Text();
        EXPECT_NE(text.find(" 8 6\n 7 9\n 4 1\n 38 0   0\n"), std::string::npos);
    }
}

TEST_F(ProfilePlotTest, OwnBlockNeedsAPrintListAndAnExtentOfOneMillimetre)
{
    Profile_Record p = I_Profile(0.5, 0.1, 100, 0.1, 100, 0.1);
    desc.scale = 0;
    EXPECT_EQ(Plot(p, 0, 1, 1), 0.0);
    p.h = 300;
    desc.profile = &p;
    EXPECT_EQ(Plot_Cross_Section(&desc, nullptr, 0, 1, 1), 0.0);
    EXPECT_EQ(Text(), "");
}

TEST_F(ProfilePlotTest, RoundBarAndTubeAreCirclesAboutTheirCentre)
{
    Profile_Record p = Parametric(PROFILE_TUBE, {100, 10});
    Plot(p);
    std::vector<std::string> fills = Lines_With(" 18 ");
    ASSERT_EQ(fills.size(), 1u);
    std::vector<Pt> ring = Polygon_Points(fills[0]);
    int outer = 0, inner = 0;
    for (const Pt& q : ring) {
        double d = std::hypot(q.y, q.z - 50);
        if (std::fabs(d - 50) < 1e-6) outer++;
        if (std::fabs(d - 40) < 1e-6) inner++;
    }
    EXPECT_GT(outer, 8);
    EXPECT_GT(inner, 8);
    size_t both = Segments().size();

    Clear();
    Plot(p, 2);
    EXPECT_EQ(Segments().size() * 2, both);

    Clear();
    p.type = PROFILE_ROUND;
    desc.fill_colour = -1;
    Plot(p);
    EXPECT_TRUE(Lines_With(" 18 ").empty());
    for (const auto& s : Segments()) EXPECT_NEAR(std::hypot(s[0], s[1] - 50), 50, 1e-6);
}

TEST(ProfilePlotSettings, MaxHeightIsTruncated)
{
    Set_Max_Plot_Height(7.9);
    EXPECT_EQ(Plot_Max_Height, 7);
    Set_Max_Plot_Height(-2.5);
    EXPECT_EQ(Plot_Max_Height, -2);
    Set_Max_Plot_Height(5);
}

}  // namespace

namespace {

// The picture of the verification run in its own open block: the block's
// scale, the protocol's colours and pen.
TEST_F(ProfilePlotTest, InputProtocolPictureUsesTheOpenBlock)
{
    Profile_Record p = Rolled_I();
    Grafic_Open_Block(out, -20, 330, 180, -20, 0.05, 0.05, 0, nullptr);
    Clear();
    EXPECT_NEAR(Plot_Profile_In_Block(&p, 80, 0, out, 1, 1, 1), 20.0, 1e-12);
    EXPECT_EQ(Lines_With("50 ").front(), Colour_Line(125, 125, 255));
    EXPECT_EQ(Lines_With(" 4 ").front(), " 4 2");
    // Written in block units: point 43 (160, 0) times 0.05.
    std::vector<std::string> fills = Lines_With(" 18 44 ");
    ASSERT_EQ(fills.size(), 1u);
    std::vector<Pt> o = Polygon_Points(fills[0]);
    EXPECT_NEAR(o[43].y, 8.0, 1e-6);
    EXPECT_EQ(Count_Text("S"), 1);
    EXPECT_EQ(Plot_Profile_In_Block(nullptr, 0, 0, out, 1, 1, 1), 0.0);
}

}  // namespace

// Every width dimension stands outside the outline, in either orientation:
// for each family whose outline is not symmetric about a width's line
// (channels, Z, angles, tees, the I with unequal flanges, the box with a
// narrower lower plate) the label of each width and every horizontal line of
// that length lie on or beyond the outline's bounding box, never across the
// section; the outline is the drawn fill polygon, mirrored as the flags ask.
TEST_F(ProfilePlotTest, WidthDimensionsStandOutsideTheOutline)
{
    Profile_Record box = Parametric(PROFILE_BOX, {400, 10, 300, 20, 250, 20, 20, 10});
    const struct Case {
        const char*     what;
        Profile_Record  p;
        int             y_mirror, z_mirror;
        std::vector<double> widths;   // mm, the labels of the widths
    } cases[] = {
        {"U", Parametric(PROFILE_U, {200, 8, 75, 11}), 0, 0, {75}},
        {"U mirrored", Parametric(PROFILE_U, {200, 8, 75, 11}), 1, 0, {75}},
        {"C mirrored", Parametric(PROFILE_C, {160, 6, 65, 9}), 1, 0, {65}},
        {"Z", Parametric(PROFILE_Z, {200, 8, 150, 10}), 0, 0, {150}},
        {"angle", Parametric(PROFILE_ANGLE, {100, 10, 80, 10}), 0, 0, {100}},
        {"angle mirrored in z", Parametric(PROFILE_ANGLE, {100, 10, 80, 10}), 0, 1, {100}},
        {"angle mirrored in y", Parametric(PROFILE_ANGLE, {100, 10, 80, 10}), 1, 0, {100}},
        {"angle mirrored twice", Parametric(PROFILE_ANGLE, {100, 10, 80, 10}), 1, 1, {100}},
        {"tee", Parametric(PROFILE_T, {100, 10, 150, 12}), 0, 0, {150}},
        {"tee mirrored in z", Parametric(PROFILE_T, {100, 10, 150, 12}), 0, 1, {150}},
        {"I with unequal flanges", I_Profile(300, 10, 200, 16, 120, 12), 0, 0, {200, 120}},
        {"box with a narrower lower plate", box, 0, 0, {300, 250}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        desc.origin_y = 500;
        desc.origin_z = 500;
        desc.y_mirror = c.y_mirror;
        desc.z_mirror = c.z_mirror;
        Plot(c.p, 0, 0, 1);
        std::vector<std::vector<Pt>> fills;
        for (const std::string& l : Lines_With(" 18 ")) fills.push_back(Polygon_Points(l));
        ASSERT_FALSE(fills.empty());
        double y_lo = 1e9, y_hi = -1e9, z_lo = 1e9, z_hi = -1e9;
        for (const Pt& q : fills.front()) {
            y_lo = std::min(y_lo, q.y), y_hi = std::max(y_hi, q.y);
            z_lo = std::min(z_lo, q.z), z_hi = std::max(z_hi, q.z);
        }
        const double eps = 1e-6;
        for (double b : c.widths) {
            const std::string label = "«" + std::to_string((int)b) + "»";
            int labels = 0;
            for (const std::string& l : Lines_With(" ")) {
                if (l.find(label) == std::string::npos) continue;
                const std::vector<double> v = Numbers(l);
                labels++;
                EXPECT_TRUE(v[1] < z_lo - eps || v[1] > z_hi + eps)
                    << "label " << b << " at z " << v[1] << " within " << z_lo << " .. " << z_hi;
            }
            EXPECT_EQ(labels, 1) << b;
            for (const std::vector<double>& g : Segments()) {
                const bool across = std::fabs(g[1] - g[3]) < eps && std::fabs(std::fabs(g[0] - g[2]) - b) < eps;
                if (across) {
                    EXPECT_TRUE(g[1] < z_lo + eps || g[1] > z_hi - eps) << "line of " << b << " at z " << g[1];
                }
            }
        }
    }
}

// The markers go with a picture mirrored about the vertical: the centroid of
// a channel whose flanges point to the left lies between its web and its
// flange tips (S at y0 + y_s, the record's y_s counted from the web's back).
TEST_F(ProfilePlotTest, MirroredChannelTakesItsMarkersAlong)
{
    Profile_Record p = Parametric(PROFILE_U, {200, 8, 75, 11});
    p.y_s = -20;
    p.y_M = 30;
    desc.origin_y = 500;
    desc.origin_z = 500;
    desc.y_mirror = 1;
    Plot(p, 0, 4, 0);
    for (const std::string& l : Lines_With(" ")) {
        if (l.find("«S»") != std::string::npos) {
            EXPECT_NEAR(Numbers(l)[0], 500 - 20 + 1.5, 1e-6);   // S + 0.15 S
        }
        if (l.find("«M»") != std::string::npos) {
            EXPECT_NEAR(Numbers(l)[0], 500 + 10 + 1.5, 1e-6);   // beyond the web
        }
    }
}

// The letters of the markers keep clear of the weld marks and of each
// other: a welded I with a wide upper flange (400 x 30, lower 100 x 10) whose
// shear centre lies at the upper fillet welds, once with M at the welds and
// once with M just below S. Each letter's box (0.2 cm square beside its
// anchor, on the side its alignment gives) meets no weld wedge and no other
// letter's box.
TEST_F(ProfilePlotTest, MarkerLettersKeepClearOfTheWeldsAndEachOther)
{
    desc.scale = 50;   // mm per cm: a letter's box is 10 mm
    Profile_Record p = I_Profile(400, 10, 400, 30, 100, 10);
    p.rolled = 0;
    p.a_o = p.a_u = 5.0;
    p.y_s = -200;   // S on the web's axis: the reference point is the left flange tip
    p.z_s = 120;
    struct Box {
        double y0, z0, y1, z1;
    };
    auto meets = [](const Box& a, const Box& b) { return a.y0 < b.y1 && b.y0 < a.y1 && a.z0 < b.z1 && b.z0 < a.z1; };
    const double cases[] = {33.0 - 120.0, 8.0};   // z_M: M at the welds (z 30 .. 37), M 0.16 cm below S
    for (double z_M : cases) {
        SCOPED_TRACE(z_M);
        Clear();
        p.z_M = z_M;
        Plot(p, 0, 4, 0);
        std::vector<Box> welds;
        for (const std::vector<Pt>& w : Fills(3)) {
            Box b = {1e9, 1e9, -1e9, -1e9};
            for (const Pt& q : w) b = {std::min(b.y0, q.y), std::min(b.z0, q.z), std::max(b.y1, q.y), std::max(b.z1, q.z)};
            welds.push_back(b);
        }
        ASSERT_EQ(welds.size(), 4u);
        std::vector<Box> letters;
        for (const std::string& l : Lines_With(" 9 ")) {
            if (l.find("«S»") == std::string::npos && l.find("«M»") == std::string::npos) continue;
            const std::vector<double> v = Numbers(l);   // y z y z alignment
            const bool anchor_left = (int)v[4] == 209, anchor_right = (int)v[4] == 212;
            ASSERT_TRUE(anchor_left || anchor_right) << l;
            const double y0 = anchor_left ? v[0] : v[0] - 10;
            letters.push_back({y0, v[1] - 5, y0 + 10, v[1] + 5});
        }
        ASSERT_EQ(letters.size(), 2u);
        for (const Box& t : letters)
            for (const Box& w : welds) EXPECT_FALSE(meets(t, w)) << t.y0 << " " << t.z0 << " weld " << w.y0 << " " << w.z0;
        EXPECT_FALSE(meets(letters[0], letters[1]));
    }
}

namespace {

// A letter of the picture (marker or axis) as a box of 0.2 cm per character
// on the side its alignment gives (cm, the own block's units), and the
// dimension segments of a length.
struct Letter_Box {
    std::string text;
    double y0, z0, y1, z1;
};

class ProfilePlotLetters : public ProfilePlotTest {
protected:
    // The picture at 1 : (S / 10) in a block of the input protocol's kind:
    // 1/S cm per mm, z downward on the paper; what it writes is in cm.
    void Plot_At(const Profile_Record& p, double S)
    {
        Grafic_Open_Block(out, -500, 500, 500, -500, 1.0 / S, 1.0 / S, 0, nullptr);
        Clear();
        desc.scale = S;
        Plot(p, 0, 1, 1);
    }
    std::vector<Letter_Box> Letters(std::initializer_list<const char*> texts)
    {
        std::vector<Letter_Box> v;
        for (const std::string& l : Lines_With(" 9 ")) {
            for (const char* t : texts) {
                if (l.find(std::string("«") + t + "»") == std::string::npos) continue;
                const std::vector<double> n = Numbers(l);
                const int across = ((int)n[4] - 200) & 7;   // 1 from the anchor on, 2 centred, 4 up to it
                const double w = 0.2 * strlen(t);
                const double y0 = across == 1 ? n[0] : across == 4 ? n[0] - w : n[0] - w / 2;
                v.push_back({t, y0, n[1] - 0.1, y0 + w, n[1] + 0.1});
            }
        }
        return v;
    }
    // The dimension lines (pen 1; the outline is drawn with pen 2) of the
    // measured length (cm; the line runs on 0.1 cm past each end) that run
    // along y or along z.
    std::vector<std::vector<double>> Dimension_Lines(double length, bool along_z)
    {
        std::vector<std::vector<double>> v;
        int pen = 0;
        for (const std::string& l : Lines()) {
            if (Starts(l, " 4 ")) pen = (int)Numbers(l)[0];
            if (!Starts(l, " 1  ") || pen != 1) continue;
            const std::vector<double> g = Numbers(l);
            const double dy = std::fabs(g[2] - g[0]), dz = std::fabs(g[3] - g[1]);
            if (std::fabs((along_z ? dz : dy) - length - 0.2) < 1e-3 && (along_z ? dy : dz) < 1e-6) v.push_back(g);
        }
        return v;
    }
    // The section's outline: the first fill.
    std::vector<Pt> Outline()
    {
        const std::vector<std::string> fills = Lines_With(" 18 ");
        return fills.empty() ? std::vector<Pt>() : Polygon_Points(fills.front());
    }
};

double Gap(const Letter_Box& a, const Letter_Box& b)
{
    return std::max(std::max(a.y0 - b.y1, b.y0 - a.y1), std::max(a.z0 - b.z1, b.z0 - a.z1));
}

}  // namespace

// A flat bar of 20 x 10 mm at 1:5: the thickness dimension stands
// below the bar and below the axis cross's z letter (it was drawn across the
// bar near its foot), the height dimension left of the y letter (which sat on
// it), and the height's label, which does not fit between its ends with
// their marks (0.4 cm for "20" of 0.26 cm and 0.2 cm of marks), stands beyond
// an end (it was written over both marks).
TEST_F(ProfilePlotLetters, FlatBarDimensionsStandClearOfTheBarAndTheAxisCross)
{
    Profile_Record p = Parametric(PROFILE_FLAT, {20, 10});
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);   // its centroid
    const double S = 50;   // 1:5, as the input protocol drew it
    Plot_At(p, S);
    const std::vector<Pt> outline = Outline();
    ASSERT_FALSE(outline.empty());
    double y_lo = 1e9, z_hi = -1e9;
    for (const Pt& q : outline) y_lo = std::min(y_lo, q.y), z_hi = std::max(z_hi, q.z);
    const std::vector<Letter_Box> letters = Letters({"y", "z"});
    ASSERT_EQ(letters.size(), 2u);
    const Letter_Box& y = letters[0].text == "y" ? letters[0] : letters[1];
    const Letter_Box& z = letters[0].text == "z" ? letters[0] : letters[1];
    const std::vector<std::vector<double>> thickness = Dimension_Lines(10 / S, false),
                                                 height = Dimension_Lines(20 / S, true);
    ASSERT_FALSE(thickness.empty());
    ASSERT_FALSE(height.empty());
    for (const auto& g : thickness) {
        EXPECT_GT(g[1], z_hi + 1e-6) << "the thickness across the bar";
        EXPECT_GT(g[1], z.z1) << "the thickness through the z letter";
    }
    const std::vector<double>& h = height.front();
    EXPECT_LT(h[0], std::min(y_lo, y.y0)) << "the height through the y letter";
    int labels = 0;
    for (const std::string& l : Lines()) {
        if (l.find("«20»") == std::string::npos) continue;
        labels++;
        const double at = Numbers(l)[1];
        EXPECT_TRUE(at < std::min(h[1], h[3]) || at > std::max(h[1], h[3])) << "the label between the ends: " << l;
    }
    EXPECT_EQ(labels, 1);
}

// The letters of the markers and of the axis cross stand a letter's box
// apart (0.2 cm): a channel whose shear centre lies 1 cm left of its
// centroid wrote "M" 0.12 cm before the "y" of the axis, read "My"; the
// letters of a narrow rectangular hollow section stand inside its bore,
// clear of its walls (the "y" sat on the wall).
TEST_F(ProfilePlotLetters, LettersStandApartAndInsideAHollowSectionsBore)
{
    // the section values of the check: the channel's shear centre lies
    // about 1 cm (at 1:5) left of its centroid
    Profile_Record channel = Parametric(PROFILE_C, {200, 8, 80, 12});
    Profile_Record rhs = Parametric(PROFILE_RECT_HOLLOW, {200, 4, 40, 4});
    for (Profile_Record* p : {&channel, &rhs}) ASSERT_EQ(Profile_Check_Geometry(p, nullptr, 0, ""), 0);
    const struct { const char* what; const Profile_Record* p; } cases[] = {{"channel", &channel}, {"RHS", &rhs}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double S = 50;   // 1:5
        Plot_At(*c.p, S);
        const std::vector<Letter_Box> letters = Letters({"S", "M", "y", "z"});
        ASSERT_GE(letters.size(), 3u);
        // each marker letter apart from every other letter (the cross's own
        // two stand at the tips of its arrows, one across from the other)
        for (size_t i = 0; i < letters.size(); i++)
            for (size_t j = i + 1; j < letters.size(); j++) {
                const bool cross = (letters[i].text == "y" || letters[i].text == "z") &&
                                   (letters[j].text == "y" || letters[j].text == "z");
                if (cross) continue;
                EXPECT_GE(Gap(letters[i], letters[j]), 0.2 - 1e-9) << letters[i].text << " and " << letters[j].text;
            }
        if (c.p->type != PROFILE_RECT_HOLLOW) continue;
        const std::vector<Pt> outline = Outline();
        ASSERT_FALSE(outline.empty());
        double y_lo = 1e9, y_hi = -1e9, z_lo = 1e9, z_hi = -1e9;
        for (const Pt& q : outline) {
            y_lo = std::min(y_lo, q.y), y_hi = std::max(y_hi, q.y);
            z_lo = std::min(z_lo, q.z), z_hi = std::max(z_hi, q.z);
        }
        // the bore: the walls of 4 mm inside the outer faces
        const double wall = 4 / S;
        for (const Letter_Box& b : Letters({"y", "z"})) {
            const double middle_y = (b.y0 + b.y1) / 2;   // a letter 0.12 cm wide about it
            EXPECT_GT(middle_y - 0.06, y_lo + wall) << b.text;   // the letter 0.12 cm wide
            EXPECT_LT(middle_y + 0.06, y_hi - wall) << b.text;
            EXPECT_GT(b.z0, z_lo + wall) << b.text;
            EXPECT_LT(b.z1, z_hi - wall) << b.text;
        }
    }
}
