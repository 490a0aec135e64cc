// The pictures of every parametric profile type, each in a block of its own,
// rendered by the print-list viewer: every element line the pictures write
// must be one the viewer understands.
#include "pictures/plotcol.h"
#include "pictures/profplot.h"
#include "profile/profil.h"
#include "viewer/viewer.h"

#include "pictures_fixture.h"
#include "viewer/vav_read.h"
#include "viewer/viewer_text.h"
#include "viewer_check.h"

#include <algorithm>
#include <cstdlib>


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

// The dimensions of a section picture stand outside its outline, on the side
// of the part they measure: the width of a lower flange below the section,
// the widths of a hollow section above and below it, never across the web or
// over the axis cross. Read back from the print list in block units: the box
// of the section's filled outline (the polygon of the most points; the end
// dots of the dimensions are circles of 32), the anchor of every label that is
// a number, whether it lies above (z below the box) or below it, and that the
// block (in cm on paper) leaves its text room. Before,
// the lower flange's width of a monosymmetric welded I stood above that
// flange, and both widths of a hollow section ran across its middle; the
// widths of channels, Z and angles and a box's lower chain ran across the
// section.
TEST(ProfilePlotViewer, DimensionsStandOutsideTheOutline)
{
    struct Label {
        const char* text;
        int         side;   // -1 above the section, 1 below it, 0 left or right of it
    };
    struct Case {
        const char*        what;
        Profile_Record     p;
        std::vector<Label> labels;
    } cases[] = {
        {"welded I, lower flange narrower", pictures_test::Parametric(PROFILE_I, {400, 8, 300, 15, 200, 12}),
         {{"400", 0}, {"300", -1}, {"200", 1}}},
        {"welded I, lower flange wider", pictures_test::Parametric(PROFILE_I, {400, 8, 200, 12, 300, 15}),
         {{"400", 0}, {"200", -1}, {"300", 1}}},
        {"rectangular hollow section", pictures_test::Parametric(PROFILE_RECT_HOLLOW, {300, 10, 200, 12}),
         {{"300", 0}, {"276", 0}, {"200", 1}, {"180", -1}}},
        // the widths of a channel and a Z above the upper flange, not across the web
        {"channel", pictures_test::Parametric(PROFILE_U, {200, 8, 75, 11}), {{"200", 0}, {"75", -1}}},
        {"Z", pictures_test::Parametric(PROFILE_Z, {200, 8, 150, 10}), {{"200", 0}, {"150", -1}}},
        // the length of leg 1 above the tip of leg 2, not across leg 2
        {"angle", pictures_test::Parametric(PROFILE_ANGLE, {100, 10, 80, 10}), {{"80", 0}, {"100", -1}}},
        // the lower chain of a box below it, not across its webs
        {"box, lower plate narrower", pictures_test::Parametric(PROFILE_BOX, {400, 10, 300, 20, 250, 20, 20, 10}),
         {{"400", 0}, {"300", -1}, {"250", 1}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.p.rolled = 0;
        std::string dir = kxtest::Make_Temp_Dir("kx_profplot_dimensions");
        std::string list = dir + "/picture.vav";
        FILE* f = fopen(list.c_str(), "w+b");
        ASSERT_NE(f, nullptr);
        Init_Plot_Colours();
        Grafic_Set_Fill_Mode(1);
        Section_Plot_Desc desc;
        Init_Section_Plot_Desc(&desc);
        desc.fill_colour = 5;
        desc.pen = 1;
        desc.profile = &c.p;
        const double S = Plot_Cross_Section(&desc, f, 0, 1, 1);
        EXPECT_GT(S, 0.0);
        fclose(f);
        Vav_Document doc;
        ASSERT_GE(Vav_Read_File(list.c_str(), &doc), 0);
        const Vav_Event* outline = nullptr;
        for (const Vav_Event& e : doc.events)
            if (e.kind == VAV_ELEMENT && e.opcode == 18 && !e.numbers.empty() &&
                (!outline || e.numbers[0] > outline->numbers[0]))
                outline = &e;
        ASSERT_NE(outline, nullptr);
        double y_lo = 1e300, y_hi = -1e300, z_lo = 1e300, z_hi = -1e300;
        {
            const Vav_Event& e = *outline;
            for (size_t i = 1; i + 1 < e.numbers.size(); i += 2) {
                y_lo = std::min(y_lo, e.numbers[i]), y_hi = std::max(y_hi, e.numbers[i]);
                z_lo = std::min(z_lo, e.numbers[i + 1]), z_hi = std::max(z_hi, e.numbers[i + 1]);
            }
        }
        ASSERT_LT(y_lo, y_hi);
        double top = 1e300, bottom = -1e300;
        for (const Vav_Event& e : doc.events)
            if (e.kind == VAV_GRAFIC_BEGIN) {
                top = std::min(e.grafic.window[2], e.grafic.window[3]);
                bottom = std::max(e.grafic.window[2], e.grafic.window[3]);
            }
        std::string seen;
        for (const Vav_Event& e : doc.events) {
            if (e.kind != VAV_ELEMENT || (e.opcode != 9 && e.opcode != 10) || e.numbers.size() < 2) continue;
            const std::string text = Viewer_Plain_Utf8(e.text);
            seen += text + " at " + std::to_string(e.numbers[0]) + " " + std::to_string(e.numbers[1]) + "\n";
            for (const Label& l : c.labels) {
                if (text != l.text) continue;
                const double y = e.numbers[0], z = e.numbers[1];
                const bool inside = y > y_lo && y < y_hi && z > z_lo && z < z_hi;
                EXPECT_FALSE(inside) << l.text;
                // with the room of its text (0.25 cm) inside the block
                EXPECT_GE(z, top + 0.25) << l.text;
                EXPECT_LE(z, bottom - 0.25) << l.text;
                if (l.side != 0) {
                    EXPECT_TRUE(l.side < 0 ? z < z_lo : z > z_hi) << l.text << " z " << z;
                }
            }
        }

        for (const Label& l : c.labels) EXPECT_NE(seen.find(std::string(l.text) + " at"), std::string::npos) << l.text;
        kxtest::Remove_Temp_Dir(dir);
    }
}

}  // namespace
