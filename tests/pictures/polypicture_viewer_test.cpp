// Pictures of imported sections, each in a block of its own, rendered by the
// print-list viewer: a polygon section with an arc and a hole and a line
// section with a curved plate, with every annotation; every element line the
// pictures write must be one the viewer understands.
#include "pictures/plotcol.h"
#include "pictures/polysection.h"
#include "pictures/profplot.h"
#include "profile/profil.h"
#include "viewer/viewer.h"

#include "pictures_fixture.h"
#include "viewer_check.h"

#include <cmath>
#include <vector>

namespace {

TEST(PolygonPictureViewer, PolygonAndLineSectionsRenderWithoutProblems)
{
    std::string dir = kxtest::Make_Temp_Dir("kx_polypicture_viewer");
    std::string list = dir + "/pictures.vav";
    FILE* f = fopen(list.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    Init_Plot_Colours();
    Grafic_Set_Fill_Mode(1);

    const double quarter = std::tan(M_PI / 8) / 2;
    std::vector<Import_Node> polygon_nodes = {
        {1, 0, 0, 0, -1},      {2, -200, 0, quarter, -1}, {3, -200, 150, 0, -1},
        {4, 0, 150, 0, -1},    {5, -50, 50, 0, 1},        {6, -150, 50, 0, 1},
        {7, -150, 100, 0.2, 1}, {8, -50, 100, 0, 1}};
    Profile_Record polygon{};
    polygon.kind = PROFILE_IMPORTED;
    polygon.import_kind = 1;
    polygon.node_count = (int)polygon_nodes.size();
    polygon.nodes = polygon_nodes.data();
    polygon.y_s = -100;
    polygon.z_s = 70;
    polygon.y_M = 5;
    polygon.alpha = 12;

    std::vector<Import_Node> line_nodes = {{1, 0, 0, 0, 0}, {2, -200, 0, 0, 0}, {3, -100, 0, 0, 0},
                                           {4, -100, 300, 0, 0}};
    std::vector<Import_Line> lines = {{1, 1, 3, 12, 12, 0, 0, 0, 0, 0},
                                      {2, 3, 2, 12, 12, 0, 0, 0, 0, 0},
                                      {3, 3, 4, 8, 8, 25, 5, 5, 5, 5}};
    Profile_Record line{};
    line.kind = PROFILE_IMPORTED;
    line.import_kind = 0;
    line.node_count = (int)line_nodes.size();
    line.nodes = line_nodes.data();
    line.line_count = (int)lines.size();
    line.lines = lines.data();
    line.width_imp = 200;
    line.height_imp = 300;
    line.y_s = -100;
    line.z_s = 60;

    for (Profile_Record* p : {&polygon, &line}) {
        for (int axes = 1; axes <= 4; ++axes) {
            Section_Plot_Desc desc;
            Init_Section_Plot_Desc(&desc);
            desc.fill_colour = Plot_Light_Blue;
            desc.pen = 2;
            desc.profile = p;
            EXPECT_GT(Plot_Polygon_Section(&desc, f, 1, axes, 1), 0.0) << axes;
        }
    }
    fclose(f);
    kxpictures::Expect_Clean_Pdf(list, dir);
    kxtest::Remove_Temp_Dir(dir);
}

}  // namespace
