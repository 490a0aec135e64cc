// Print pages, plate and polygon queries and the thumbnail of imported
// sections.
#include "platform/qeltwin.h"
#include "profile/qimport.h"
#include "profile/qimport_geom.h"
#include "profile/qimport_print.h"
#include "qimport_fixture.h"

#include <cmath>

using kxqimport::Plate_Text;
using kxqimport::QImportTest;
using kxqimport::Tee_Text;

namespace {

// One plate of 10 x 1 cm from (0, 0) to (10, 0), without values.
const char BAR[] = "\nOBJECT\n1 0 1\n«Stab                    »\n\nNODES 2\n1 0 0\n2 10 0\n\nLINES 1\n1 1 2 1\n";

// Each test prints into a stream of its own, on top of the private directory and the emptied
// object table that QImportTest sets up.
class PrintPage : public QImportTest {
protected:
    void SetUp() override
    {
        // The base comes first: it resets the object table and sets the paths, so the tests'
        // objects start from nothing.
        QImportTest::SetUp();
        print = tmpfile();
        ASSERT_NE(print, nullptr);
    }
    void TearDown() override
    {
        fclose(print);
        QImportTest::TearDown();
    }
    // Reading back does not end the printing: OnlyMarkedObjectsArePrinted takes the empty page and
    // then prints on into the same stream.
    std::string Page() { return kxtest::Contents(print); }
    FILE* print = nullptr;
};

}  // namespace

// The box: the nodes' ranges with the thickness on the upper ends (0..11,
// 0..1 cm) and d = sqrt(12²/4 + 11/2) - 6 = 0.442049 cm shared by both ends;
// a page of 7 cm by 7 h/w = 0.882196 cm, s = 10 w / 7 = 16.345785 mm/cm.
TEST_F(PrintPage, PlainThinWalledPageByteForByte)
{
    QImport_Object* o = Object(BAR, 1, "Stab");
    // The text gives cm and the drawing is in mm, so the plate of 10 x 1 cm about z = 0 is
    // outlined from 0 to 100 and from -5 to 5. The margin d makes the box half as large again in
    // area: 11.442049 x 1.442049 = 16.5 = 1.5 x 11 x 1.
    ASSERT_EQ(QImport_Print_Thin_Walled(print, o, 0), 0);
    // The node labels stand off their node by 0.2 s and 0.1 s, with s = 16.345785: 3.269157 and
    // 1.634578 mm at node 1, and 100 + 3.269157 at node 2. A change of the box or the page width
    // therefore moves these numbers too.
    EXPECT_EQ(Page(),
              "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n"
              "1 0 1\n Sonderquerschnitt: Stab                    \n"
              " importiert aus dem Programm ╬H╬_KX-SEKTA╬r,  Typ: dünnwandig\n"
              "0 0 0\n10560\n112.210247 -2.210247 12.210247 -2.210247\n20 11\n"
              "18 4\n0.00 -5.00  100.00 -5.00  100.00 5.00  0.00 5.00\n"
              " 7 3\n 20 0\n 21 1\n 23 1 0\n"
              " 6 0.01\n"
              " 1 0.000000 -5.000000 100.000000 -5.000000\n"
              " 1 100.000000 -5.000000 100.000000 5.000000\n"
              " 1 100.000000 5.000000 0.000000 5.000000\n"
              " 1 0.000000 5.000000 0.000000 -5.000000\n"
              " 6 0.03\n 1 0.000000 0.000000 100.000000 0.000000\n 4 1\n"
              " 9 50.000000 0.000000 50.000000 0.000000 210 «1 »\n"
              " 7 2\n"
              " 34 0.000000 0.000000 Global_Node_Mask\n"
              " 9 3.269157 1.634578 3.269157 1.634578 210 « 1  »\n"
              " 34 100.000000 0.000000 Global_Node_Mask\n"
              " 9 103.269157 1.634578 103.269157 1.634578 210 « 2  »\n"
              "-1\n\n"
              "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n"
              "#SHOWTABLE\n 0 1 0\n 1 1 -1 -1 1\n 5.4\n ╬H╬_Punktkoordinaten╬r\n"
              "   Nr.      y       z\n    -      mm      mm\n"
              " ╬b   1╬r      0.0     0.0\n ╬b   2╬r    100.0     0.0\n#END_OF_TEXT\n"
              "#SHOWTABLE\n 0 1 0\n 1 1 -1 -1 1\n 5.4\n ╬H╬_Linienelemente╬r\n"
              "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n"
              " ╬b   1╬r     1    2   10.0\n#END_OF_TEXT\n"
              "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n");
}

TEST_F(PrintPage, ThickWalledValuesByteForByte)
{
    QImport_Object* o = Object(Plate_Text(), 2, "Platte");
    ASSERT_EQ(QImport_Print_Values(print, o), 0);
    // The angle is converted from radians: -0.005833 x 180 / pi = -0.33 degrees. .W1- is -2.5 in
    // the text but prints as 2.50, without its sign. As the whole page is compared, the values of
    // the text that have no row here, such as .EY_ or .YMN, must stay off it.
    EXPECT_EQ(Page(),
              "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Platte                  \n"
              " importiert aus dem Programm ╬H╬_KX-SEKTA╬r,  Typ: dickwandig (ohne Abbildung)\n"
              " 1 0 -1 -1 0\n Kennwerte\n"
              "     Querschnittsfläche         A   =         7.50 cm╬/2╬r\n"
              "     Hauptachsenwinkel          ║   =        -0.33 °\n"
              "     Trägheitsmoment            I╬\\┴╬r  =         2.62 cm╬/4╬r\n"
              "     Trägheitsmoment            I╬\\Ë╬r  =        10.40 cm╬/4╬r\n"
              "     Widerstandsmoment          W┴+ =         2.50 cm╬/3╬r\n"
              "     Widerstandsmoment          W┴- =         2.50 cm╬/3╬r\n"
              "#END_OF_TEXT\n");
}

// An object named with characters the print font draws as signs of its own
// (ê the arrow, ú Delta) prints as typed in the page's head: ê as e, ú as u,
// ä as it stands.
TEST_F(PrintPage, ObjectNamePrintsAsTyped)
{
    // The text itself is framed with "Platte"; the name expected in the head is the one given to
    // the object, so the head does not come from the text's OBJECT block.
    QImport_Object* o = Object(Plate_Text(), 2, "Träger fenêtre ú");
    ASSERT_EQ(QImport_Print_Values(print, o), 0);
    EXPECT_NE(Page().find(" Sonderquerschnitt: Träger fenetre u"), std::string::npos) << Page();
    EXPECT_EQ(Page().find("fenêtre"), std::string::npos);
}

TEST_F(PrintPage, OnlyMarkedObjectsArePrinted)
{
    // With no object at all the print still reports success and writes nothing; the check of the
    // empty page below covers this call and the one with two unmarked objects.
    EXPECT_EQ(QImport_Print_Sections(print, 13), 0);
    QImport_Object* bar = Object(BAR, 1, "Stab");
    QImport_Object* plate = Object(Plate_Text(), 2, "Platte");
    EXPECT_EQ(QImport_Print_Sections(print, 13), 0);
    EXPECT_EQ(Page(), "");
    QImport_Mark_for_Print(plate);
    QImport_Print_Sections(print, 13);
    EXPECT_NE(Page().find("dickwandig"), std::string::npos);
    EXPECT_EQ(Page().find("Stab"), std::string::npos);

    // Flag 1 without NEWLINES: the plain form; flag 4 leaves the head out.
    QImport_Clear_Print_Marks();
    QImport_Mark_for_Print(bar);
    // Reopening with "w+" empties the file while the stream stays the same, so the checks below
    // see the bar's page alone and TearDown can still close print.
    FILE* second = freopen(nullptr, "w+", print);
    ASSERT_NE(second, nullptr);
    QImport_Print_Sections(print, 13);
    // Where the page with a head has "1 0 1" and its two title lines, the one without has a plain
    // "0 0 0".
    EXPECT_NE(Page().find("#SHOWGRAFIC\n0 0 0\n0 0 0\n10560\n"), std::string::npos) << Page();
    EXPECT_EQ(Page().find("#SETYPOS\n256 1.0\n"), std::string::npos);
    EXPECT_EQ(Page().find("Sonderquerschnitt"), std::string::npos);
}

TEST_F(PrintPage, SectionBeyondTheNumbersIsNoPage)
{
    // The coordinate itself still fits a double, but in mm it would be 1e309, above the largest
    // double of about 1.8e308. The page must be refused before its first byte is written, not
    // broken off midway.
    QImport_Object* o = Object("\nOBJECT\n1 0 1\n«X                       »\n\nNODES 2\n1 0 0\n2 1e308 1\n"
                               "\nLINES 1\n1 1 2 1\n");
    EXPECT_EQ(QImport_Print_Thin_Walled(print, o, 0), 1);
    EXPECT_EQ(Page(), "");
}

TEST_F(PrintPage, MissingNodeSuppressesThePage)
{
    QImport_Object* o = Object("\nOBJECT\n1 0 1\n«X                       »\n\nNODES 1\n1 0 0\n\nLINES 1\n1 1 2 1\n");
    EXPECT_EQ(QImport_Print_Thin_Walled(print, o, 0), 1);
    EXPECT_EQ(Page(), "");
}

TEST_F(PrintPage, ModelFormPrintsTheSectionModelAndItsValues)
{
    QImport_Object* o = Object(Tee_Text());
    ASSERT_EQ(QImport_Print_Thin_Walled_Model(print, o, 11), 0);
    const std::string page = Page();
    EXPECT_EQ(page.substr(0, 12), "#SHOWTABLE\n1");
    // The extents are .YMN, .YMX, .ZMN and .ZMX of the VALUES block in mm: -5, 5, -0.5 and 10 cm.
    EXPECT_NE(page.find(" Querschnittsabmessungen:  y╬\\min╬r = -50.0 mm, y╬\\max╬r = 50.0 mm, "
                        "z╬\\min╬r = -5.0 mm, z╬\\max╬r = 100.0 mm\n"),
              std::string::npos)
        << page;
    // The distance is shear centre less centroid: z = 0 - 1.604272 cm = -16.0 mm. In y it is
    // 0.0002 cm, which rounds to 0.0 mm.
    EXPECT_NE(page.find(" Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = 0.0 mm, z╬\\SM╬r = -16.0 mm\n"),
              std::string::npos);
    EXPECT_NE(page.find("#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"), std::string::npos);
    EXPECT_NE(page.find(" Wölbträgheitsmoment        I╬\\\xD1╬r  =        12.00 cm╬/6╬r\n"), std::string::npos);
    EXPECT_NE(page.find(" Torsionsträgheitsmoment    I╬\\T╬r  =         0.75 cm╬/4╬r\n"), std::string::npos);
    // 33 is the length of the closing text compared here; the two must be changed together.
    EXPECT_EQ(page.substr(page.size() - 33), "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n");
}

// ---- geometry ---------------------------------------------------------------

TEST_F(QImportTest, PlateDirectionsAndCorners)
{
    // The web of the tee runs from (0, 0) to (0, 10): d = (0, 1); centroid
    // (-0.0002189495, 1.604272), the points relative to it.
    QImport_Object* o = Object(Tee_Text());
    // NEWLINES has three records, but the one of kind 1 is skipped. Index 0 is then the flange and
    // index 1 the web, whatever their line numbers.
    ASSERT_EQ(QImport_Load_Plates(o), 2);
    EXPECT_EQ(QImport_Plate_Sides(o, 1), 4);
    EXPECT_EQ(QImport_Plate_Sides(o, 2), 0);
    double v[3];
    // Each kind turns the direction a further 90 degrees, starting from the normal of the web, and
    // kind 4 repeats kind 0. The components y and z stand in v[1] and v[2].
    const double expected[5][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (int kind = 0; kind < 5; kind++) {
        ASSERT_EQ(QImport_Plate_Direction(o, 1, kind, 0, v), 1);
        EXPECT_DOUBLE_EQ(v[1], expected[kind][0]) << kind;
        EXPECT_DOUBLE_EQ(v[2], expected[kind][1]) << kind;
    }
    EXPECT_EQ(QImport_Plate_Direction(o, 1, 5, 0, v), 0);
    EXPECT_EQ(QImport_Plate_Direction(o, 7, 0, 0, v), 0);

    int flag = 0;
    double p[3], d[3];
    // Corner 1 lies between the directions of kinds 0 and 1, corner 3 between those of kinds 2 and
    // 3, and d halves the angle. The web's record has end rotations of 30 and -45 degrees, yet the
    // corners expected are those of square ends.
    ASSERT_EQ(QImport_Plate_Corner(o, 1, 1, 0, &flag, p, d), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(p[1], 0.25 + 0.0002189495, 1e-12) << "b + t/2 n";
    EXPECT_NEAR(p[2], 10 - 1.604272, 1e-12);
    EXPECT_NEAR(d[1], 0.7071067811865475, 1e-15) << "d turned by -45 degrees";
    EXPECT_NEAR(d[2], 0.7071067811865475, 1e-15);
    ASSERT_EQ(QImport_Plate_Corner(o, 1, 3, 0, &flag, p, d), 1);
    EXPECT_NEAR(p[1], -0.25 + 0.0002189495, 1e-12);
    EXPECT_NEAR(p[2], -1.604272, 1e-12);
    EXPECT_NEAR(d[1], -0.7071067811865475, 1e-15);
    EXPECT_NEAR(d[2], -0.7071067811865475, 1e-15);

    QImport_Object* broken = Object("\nNODES 1\n1 0 0\n\nLINES 1\n1 1 2 1\n");
    // Node 2 is not listed, so no plate is loaded, and the two plates loaded from the tee before
    // must not answer for this object.
    EXPECT_EQ(QImport_Load_Plates(broken), 0);
    EXPECT_EQ(QImport_Plate_Sides(broken, 0), 0);
}

TEST_F(QImportTest, PolygonEdgesCornersAndArcs)
{
    QImport_Object* o = Object(Plate_Text(), 2, "Platte");
    // The outer rectangle is polygon 0 with 4 points, the hole polygon 1 with 3.
    ASSERT_EQ(QImport_Load_Polygons(o), 2);
    EXPECT_EQ(QImport_Polygon_Points(o, 0), 4);
    EXPECT_EQ(QImport_Polygon_Points(o, 2), 0);
    double v[3], p[3], d[3];
    int flag;
    // Edge 0 runs from (0, 0) to (4, 0) with the rectangle on its side of positive z, so the
    // normal (0, -1) points out of the material.
    ASSERT_EQ(QImport_Polygon_Edge_Normal(o, 0, 0, 0, v), 1);
    EXPECT_DOUBLE_EQ(v[1], 0);
    EXPECT_DOUBLE_EQ(v[2], -1);
    // Corner (4, 0): e1 = (1, 0), e2 = (0, -1), the bisector (1, -1)/sqrt 2 with flag 1;
    // the point stands about the centroid, .EY_ = 2.04444 cm of the plate's VALUES.
    ASSERT_EQ(QImport_Polygon_Corner(o, 0, 1, 0, &flag, p, d), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(p[1], 4 - 2.04444, 1e-12);
    EXPECT_NEAR(d[1], 0.7071067811865475, 1e-15);
    EXPECT_NEAR(d[2], -0.7071067811865475, 1e-15);
    ASSERT_EQ(QImport_Polygon_Corner(o, 0, 4, 0, &flag, p, d), 1) << "the count names the first point";
    EXPECT_NEAR(p[1], 0 - 2.04444, 1e-12);

    // The number after POLYS is one less than the polygons that follow: 0 here for a single one, 1
    // in Plate_Text for two. The corner is asked for without loading the polygons first.
    QImport_Object* straight = Object("\nPOLYS 0\n3\n1 0 0 0\n2 1 0 0\n3 2 0 0\n", 2);
    ASSERT_EQ(QImport_Polygon_Corner(straight, 0, 1, 0, &flag, p, d), 1);
    // The three points lie on one line, so the middle one is no corner: the call succeeds, but
    // with flag 0 and no direction.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(d[1], 0);

    // A tiny arc parameter still gives an arc of at least three inserted points.
    QImport_Object* arc = Object("\nPOLYS 0\n3\n1 0 0 0.000001\n2 4 0 0\n3 4 3 0\n", 2);
    ASSERT_EQ(QImport_Load_Polygons(arc), 1);
    EXPECT_EQ(QImport_Polygon_Points(arc, 0), 6);
    // A half circle of sagitta 2 over the chord of 4: 15 points on radius 2.
    QImport_Object* half = Object("\nPOLYS 0\n2\n1 -2 0 0.5\n2 2 0 0\n", 2);
    // The fourth field of a point is the sagitta as a part of the chord to the next point: 0.5 x 4
    // = 2.
    ASSERT_EQ(QImport_Load_Polygons(half), 1);
    EXPECT_EQ(QImport_Polygon_Points(half, 0), 2 + 15);

    std::string many = "\nPOLYS 150\n";
    for (int k = 0; k < 151; k++) many += "1\n1 0 0 0\n";
    // The text holds 151 polygons; loading stops at 100 and returns that number instead of
    // failing.
    ASSERT_EQ(QImport_Load_Polygons(Object(many, 2)), 100);
    // One unreadable point discards the whole load, so no polygon with only its first point is
    // left.
    EXPECT_EQ(QImport_Load_Polygons(Object("\nPOLYS 0\n2\n1 0 0 0\n2 x\n", 2)), 0);
    EXPECT_EQ(QImport_Load_Polygons(Object("\nPOLYS -1\n", 2)), 0);
    // An arc whose chord or sagitta is too long for a double keeps its chord.
    for (const char* endless : {"\nPOLYS 0\n3\n1 -1e308 0 0.5\n2 1e308 0 0\n3 0 1 0\n",
                                "\nPOLYS 0\n3\n1 0 0 1e308\n2 10 0 0\n3 0 1 0\n"}) {
        QImport_Object* o = Object(endless, 2);
        ASSERT_EQ(QImport_Load_Polygons(o), 1) << endless;
        EXPECT_EQ(QImport_Polygon_Points(o, 0), 3) << endless;
    }
}

TEST_F(QImportTest, ThumbnailFillsItsBoxAndDrawsThePlates)
{
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    QImport_Object* o = Object(std::string(BAR) + "\nPICTURE 1\n-0.4 0 0.4 0 0.2\n", 1, "Stab");
    QImport_Draw_Picture(o, 10, 10, 110, 60, 5, 3);
    int colour;
    // The test reads no pixels: it sees the drawing only through the foreground colour left
    // behind, so it depends on the order in which the plate is drawn.
    pxQFgc(&colour);
    EXPECT_EQ(colour, Nearest_Color_Index(64, 96, 128)) << "the plate was outlined last";
    Exit_Grafik_Mode();
}
