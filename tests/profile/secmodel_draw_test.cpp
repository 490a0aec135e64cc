// Pictures of section models: the graphic records of the print list (styles,
// one filled polygon per plate, edges left out at the joints of plates, the
// round and flat bars, catalogue profiles by name) and the drawing into the
// headless window with its transform.
#include "profile/secmodel_draw.h"

#include "catalogue_fixture.h"
#include "section_fixture.h"
#include "dwqb/dwqb_model.h"
#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"

#include <cmath>
#include <map>
#include <string>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Record;

ProfilData_Entry Entry(char shape, const std::map<int, float>& values)
{
    return kxsection::Entry(shape, 0, values);
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

class SectionPlot : public ::testing::Test {
protected:
    void SetUp() override
    {
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
        file = tmpfile();
    }
    void TearDown() override
    {
        fclose(file);
        Section_Model_Set_Plot_Style(79, 133, 162, 0, 0, 0, 2, 0);
    }
    std::string Written() { return kxtest::Contents(file); }
    FILE* file = nullptr;
};

// A tube: its two half-circle plates as two polygons; the edges that end at
// the two joint nodes are not stroked, so the picture shows the two circles.
TEST_F(SectionPlot, TubeShowsTwoPlatesWithoutTheirJoints)
{
    const double D = (double)8.89f, t = 0.5;
    ProfilData_Entry tube = Entry('K', {{0, (float)D}, {2, (float)t}});
    Section_Model* m = Section_Model_from_ProfilData(&tube);
    Section_Model_Plot(file, m, 0, 0, 4, 4);
    std::string text = Written();
    EXPECT_EQ(text.substr(0, 11), "  4 2\n 20 0");
    EXPECT_EQ(Count(text, " 18 "), 2);
    EXPECT_EQ(Count(text, " 59\n 20 33\n 60\n"), 2);
    int edges = Count(text, "\n1 ");
    EXPECT_EQ(edges, m->lines[0]->outline_count - 4 + m->lines[1]->outline_count - 4);
    // The joint nodes (D - t/2, D/2) and (t/2, D/2) at the scale 4/D: x = s (y_max - y).
    double s = 4 / D;
    char joint[64];
    snprintf(joint, sizeof joint, "%f %f", s * (D - (D - t / 2)), s * (D - D / 2));
    std::vector<std::string> lines = kxtest::Lines(text);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].compare(0, 2, "1 ") != 0) continue;
        EXPECT_NE(lines[i].substr(2), joint) << i;
        EXPECT_NE(lines[i + 1].substr(1), joint) << i;
    }
    EXPECT_NE(text.find(joint), std::string::npos) << "the joint is a point of the polygons";
    Section_Model_Free(m);
}

TEST_F(SectionPlot, StyleAndEmptyPictures)
{
    Section_Model_Set_Plot_Style(1, 2, 3, 4, 5, 6, 7, 8);
    Section_Model* m = Section_Model_Flat(10, 1);
    Section_Model_Plot(file, m, 0, 0, 5, 5);
    std::string text = Written();
    EXPECT_EQ(text.substr(0, 12), "  4 7\n 20 8\n");
    EXPECT_NE(text.find(" 61\n 50 1 2 3\n 59\n 20 33\n 60\n 18 "), std::string::npos) << text;
    EXPECT_NE(text.find(" 61\n 50 4 5 6\n 60\n"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "\n1 "), m->lines[0]->outline_count);   // a lone plate: every edge

    FILE* empty = tmpfile();
    Section_Model_Plot(empty, m, 0, 0, 5, 0);    // a box of zero height
    Section_Model_Plot(empty, nullptr, 0, 0, 5, 5);
    Section_Model_Plot(nullptr, m, 0, 0, 5, 5);
    Section_Model* bad = kxsection::Plate_Model(0, 0, 0, 0, 1);   // both nodes at the origin
    Section_Model_Plot(empty, bad, 0, 0, 5, 5);
    ProfilData_Entry round0 = Entry('O', {{0, 0}});
    Plot_Round_Or_Flat(empty, &round0, 0, 0, 5, 5);
    ProfilData_Entry angle = Entry('L', {{0, 10}, {1, 10}, {2, 1}});
    Plot_Round_Or_Flat(empty, &angle, 0, 0, 5, 5);
    EXPECT_EQ(kxtest::Contents(empty), "");
    fclose(empty);
    Section_Model_Free(bad);
    Section_Model_Free(m);
}

// A round bar is a 60-point circle, a flat a rectangle, both with the fixed colours.
TEST_F(SectionPlot, RoundAndFlatBars)
{
    ProfilData_Entry round = Entry('O', {{0, 2}});
    Plot_Round_Or_Flat(file, &round, 0, 0, 4, 4);
    std::string text = Written();
    EXPECT_EQ(text.find(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n 0.000000 2.000000\n"), 0u) << text;
    EXPECT_EQ(Count(text, "\n1 "), 60);
    EXPECT_NE(text.find(" 61\n 50 0 0 0\n 60\n1 0.000000 2.000000\n"), std::string::npos);

    FILE* f = tmpfile();
    ProfilData_Entry flat = Entry('F', {{0, 1}, {1, 10}});
    Plot_Round_Or_Flat(f, &flat, 0, 0, 5, 5);
    std::string rect = kxtest::Contents(f);
    fclose(f);
    EXPECT_NE(rect.find(" 18 4\n 5.000000 0.500000\n 5.000000 0.000000\n 0.000000 0.000000\n 0.000000 0.500000\n"),
              std::string::npos) << rect;
}

class ProfilePlotByName : public CatalogueTest {};

TEST_F(ProfilePlotByName, CatalogueProfilesAndRoundBars)
{
    Use_Database();
    // sound records, with the section values their dimensions give (every
    // reader refuses others): EN 10365 IPE 300 (h 30, b 15, t_w 0.71, t_f
    // 1.07, r 1.5 cm), and the round bar of d = 2 cm (A = pi d^2/4 and I =
    // pi d^4/64 about either axis)
    const Record ipe = kxcatalogue::Section_Record(
        "IPE 300", "", 0, 1, kxcatalogue::Section_Values(0, 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}}));
    const Record round = kxcatalogue::Section_Record("RD 20", "", 9, 0, kxcatalogue::Section_Values(9, 0, {{0, 2}}));
    EXPECT_NEAR(round.values.at(4), M_PI, 1e-6);
    EXPECT_NEAR(round.values.at(14), M_PI / 4, 1e-6);
    Write_Database({ipe, round});
    DWQB_Model.outline_switch = 1;
    FILE* f = tmpfile();
    Plot_Profile_By_Name(f, "IPE 300", 0, 0, 5, 5);
    EXPECT_EQ(Count(kxtest::Contents(f), " 18 "), 5);
    fclose(f);
    f = tmpfile();
    Plot_Profile_By_Name(f, "RD 20", 0, 0, 5, 5);
    Plot_Profile_By_Name(f, "nothing", 0, 0, 5, 5);
    std::string text = kxtest::Contents(f);
    EXPECT_EQ(Count(text, " 18 60\n"), 1);
    EXPECT_EQ(Count(text, " 18 "), 1);
    fclose(f);
}

// ---- window -------------------------------------------------------------------------

class SectionDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "200x170", 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override { Exit_Grafik_Mode(); }
    static uint32_t Pixel(int x, int y) { return QUBGfx_Pixels()[(size_t)y * NPIXEL_X + x]; }
};

// An I section 15 x 30 drawn into 100 x 100 pixels: scale 100/30 pixels per cm,
// the web in the middle filled, the room beside it left white, the colour of
// the caller kept; the transform inverts.
TEST_F(SectionDraw, DrawsPlatesIntoTheBox)
{
    ProfilData_Entry ipe = Entry('D', {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
    Section_Model* m = Section_Model_from_ProfilData(&ipe);
    pxFgc(BLACK_CI);
    Section_Model_Draw(m, 10, 10, 110, 110);
    int colour;
    pxQFgc(&colour);
    EXPECT_EQ(colour, BLACK_CI);
    const uint32_t fill = QUBGfx_RGB_of(Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(Pixel((int)lround(Ruler_Pixel_X(7.5)), (int)lround(Ruler_Pixel_Y(15.0))), fill);
    EXPECT_EQ(Pixel((int)lround(Ruler_Pixel_X(3.0)), (int)lround(Ruler_Pixel_Y(15.0))), 0xFFFFFFu);
    EXPECT_NEAR(Ruler_Pixel_X(15.0), 10.0, 1e-9);
    EXPECT_NEAR(Ruler_Pixel_Y(30.0), 110.0, 1e-9);
    for (double y : {0.0, 3.3, 15.0}) EXPECT_NEAR(Ruler_Model_Y(Ruler_Pixel_X(y)), y, 1e-9);
    for (double z : {0.0, 12.5, 30.0}) EXPECT_NEAR(Ruler_Model_Z(Ruler_Pixel_Y(z)), z, 1e-9);

    Section_Model_Set_Screen_Style(Nearest_RGB_Color(255, 0, 0), SECTION_STYLE_INITIAL, 0, 0, 0);
    Section_Model_Draw_If(m, 10, 10, 110, 110);
    EXPECT_EQ(Pixel((int)lround(Ruler_Pixel_X(7.5)), (int)lround(Ruler_Pixel_Y(15.0))), 0xFF0000u);
    Section_Model_Set_Screen_Style(SECTION_STYLE_INITIAL, SECTION_STYLE_INITIAL, 1, SECTION_STYLE_INITIAL,
                                   SECTION_STYLE_INITIAL);
    Section_Model_Draw_If(nullptr, 10, 10, 110, 110);
    Section_Model_Free(m);

    ProfilData_Entry round = Entry('O', {{0, 2}});
    Draw_Round_Or_Flat(&round, 120, 10, 180, 70);
    EXPECT_EQ(Pixel(150, 40), fill);
    EXPECT_EQ(Pixel(121, 11), 0xFFFFFFu);
}

// The ruler around the picture. The I section 15 x 30 cm in the box
// (40, 30)-(140, 130): scale min(100/15, 100/30) = 10/3 px per cm, y = 15 cm
// at column 40 and y = 0 at column 90, z = 0 on row 30 and z = 30 on row
// 130. The ruler's frame reaches from (20, 10) to (90 + 20, 130 + 20); its
// strips are 17 px wide (top rows 10..26, left columns 20..36, base lines on
// row 26 and column 36). Numbered ticks at least 40 px = 12 cm apart: every
// 20 cm, short ticks every 5 cm (4 px long, numbered ones 8 px).
TEST_F(SectionDraw, RulerAroundThePicture)
{
    ProfilData_Entry ipe = Entry('D', {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
    Section_Model* m = Section_Model_from_ProfilData(&ipe);
    Section_Model_Draw(m, 40, 30, 140, 130);
    const uint32_t band = QUBGfx_RGB_of(Nearest_RGB_Color(237, 228, 203));
    const uint32_t marks = QUBGfx_RGB_of(Nearest_RGB_Color(168, 137, 57));
    const uint32_t zero = QUBGfx_RGB_of(4);
    for (int y = 10; y <= 26; y++) EXPECT_EQ(Pixel(90, y), zero) << y;   // y = 0 cm
    for (int x = 20; x <= 36; x++) EXPECT_EQ(Pixel(x, 30), zero) << x;   // z = 0 cm
    struct { int x, y; uint32_t colour; } pixels[] = {
        {36, 97, marks}, {29, 97, marks}, {28, 97, band},   // z = 20 cm, row 30 + 20 * 10/3
        {36, 47, marks}, {33, 47, marks}, {32, 47, band},   // z = 5 cm, row 46.7
        {57, 26, marks}, {57, 23, marks}, {57, 22, band},   // y = 10 cm, column 56.7
        {73, 23, marks}, {73, 22, band},                    // y = 5 cm, column 73.3
        {65, 15, band},  {25, 60, band},                    // the strips between ticks
        {110, 20, band}, {111, 20, 0xFFFFFFu},              // the frame's right edge
        {38, 60, 0xFFFFFFu},                                // the gap beside the box
    };
    for (const auto& p : pixels) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;

    // switched off: no ruler; own colours: strips and ticks in them
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Section_Model_Set_Screen_Style(SECTION_STYLE_INITIAL, SECTION_STYLE_INITIAL, 0, SECTION_STYLE_INITIAL,
                                   SECTION_STYLE_INITIAL);
    Section_Model_Draw(m, 40, 30, 140, 130);
    EXPECT_EQ(Pixel(25, 60), 0xFFFFFFu);
    EXPECT_EQ(Pixel(90, 15), 0xFFFFFFu);
    Section_Model_Set_Screen_Style(SECTION_STYLE_INITIAL, SECTION_STYLE_INITIAL, 1, Nearest_RGB_Color(0, 255, 0),
                                   Nearest_RGB_Color(0, 0, 255));
    Section_Model_Draw(m, 40, 30, 140, 130);
    EXPECT_EQ(Pixel(25, 60), 0x00FF00u);
    EXPECT_EQ(Pixel(36, 97), 0x0000FFu);
    Section_Model_Set_Screen_Style(SECTION_STYLE_INITIAL, SECTION_STYLE_INITIAL, 1, SECTION_STYLE_INITIAL,
                                   SECTION_STYLE_INITIAL);
    Section_Model_Free(m);
}

}  // namespace
