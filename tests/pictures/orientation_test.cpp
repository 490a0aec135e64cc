// One drawing convention for every picture of a section: seen from the
// member's end, y to the left, z downward. A channel whose web lies at the
// larger y (the section frame of the thin-walled model and the FE net, whose
// reference edge is the web's back) shows its web on the left in the print
// list's section picture, in the contour plots of its FE results, in the
// picture of an imported section and in the window pictures alike.
#include "pictures/contour.h"
#include "pictures/plotcol.h"
#include "pictures/polysection.h"
#include "pictures/profplot.h"
#include "pictures/screenxf.h"
#include "pictures/sectframe.h"

#include "contour_net.h"
#include "pictures_fixture.h"

#include <algorithm>

using namespace pictures_test;

namespace {

// The across coordinates (x on paper) of the corners of the contour plot's
// triangles, in the order of the nodes named by the triangles.
std::vector<double> Triangle_Across(const std::string& text)
{
    std::vector<double> x;
    for (const std::string& l : kxtest::Lines(text)) {
        if (l.rfind(" 46 ", 0) != 0) continue;
        const std::vector<double> v = Numbers(l);   // x y value, three times
        for (size_t k = 0; k + 2 < v.size(); k += 3) x.push_back(v[k]);
    }
    return x;
}

class Orientation : public PictureTest {};

TEST_F(Orientation, ChannelShowsItsWebOnTheLeftInEveryPicture)
{
    // The FE net's corners of the channel: web's back at y = +40 mm, flange
    // tip at y = -35 mm (centred on the centroid). The position's net holds
    // y with the opposite sign (as the window's FEM view reads it), and the
    // point table prints the section's y of each node.
    const contourtest::Net net({{-40, -100}, {35, -100}, {-40, 100}}, 1,
                               [](double, double, int, double row[FEM_ROW_SIZE]) {
                                   row[FEM_ROW_SIGMA_X] = 100;
                                   row[FEM_ROW_U] = 0.5;
                               },
                               {0, 1, 2});
    Contour_Plot_Context ctx = {};
    ctx.selector = 0;
    ctx.width = ctx.height = 4.5;
    const Contour_Source s = net.Source();
    FILE* plot = tmpfile();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(Plot_Contour_Graphic(plot, &ctx, s.node_count, s.nodes, s.triangle_count, s.triangles,
                                   CONTOUR_SIGMA_X, 0),
              1);
    const std::vector<double> x = Triangle_Across(kxtest::Contents(plot));
    fclose(plot);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_LT(x[0], x[1]) << "contour plot: the web's node stands left of the flange tip";
    EXPECT_EQ(Contour_Node_Section_Y(-40), 40) << "point table: the web's back at y = +40";

    // The print list's section picture: the web's outline (the smallest y
    // of the record frame is the flange tip) left of the flange tips, and the
    // centroid, 20 mm from the web's back, to the web's right.
    Plot_Max_Height = 5;
    Init_Plot_Colours();
    Section_Plot_Desc desc;
    Init_Section_Plot_Desc(&desc);
    desc.scale = 10;
    desc.fill_colour = 5;
    Profile_Record p = Parametric(PROFILE_U, {200, 8, 75, 11});
    p.y_s = -20;
    desc.profile = &p;
    Grafic_Open_Block(out, 0, 0, 1000, 1000, 1, 1, 0, nullptr);
    Clear();
    Plot_Cross_Section(&desc, out, 0, 4, 0);
    double web = 1e9, tip = -1e9, centroid = 0;
    for (const std::string& l : Lines()) {
        if (l.rfind(" 18 ", 0) == 0 && Polygon_Points(l).size() > 4)
            for (const Pt& q : Polygon_Points(l)) web = std::min(web, q.y), tip = std::max(tip, q.y);
        if (l.find("«S»") != std::string::npos) centroid = Numbers(l)[0] - 1.5;   // the letter 0.15 S right of S
    }
    EXPECT_NEAR(tip - web, 75, 1e-6);
    EXPECT_NEAR(centroid - web, 20, 1e-6) << "section picture: S right of the web";

    // The picture of an imported section and the window pictures take y the
    // same way: a larger y stands further left.
    EXPECT_LT(Section_Across(40), Section_Across(-35));
    Set_Screen_Transform(500, 500, 2.0);
    int web_px, tip_px, z_px;
    World_To_Screen(40, 0, &web_px, &z_px);
    World_To_Screen(-35, 0, &tip_px, &z_px);
    EXPECT_LT(web_px, tip_px) << "window: the web's pixel left of the flange tip";
}

}  // namespace
