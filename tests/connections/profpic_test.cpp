// The picture of a profile weld connection and its lists, on seam tables
// filled by hand: the seams drawn over the profile in the colour of their
// weld kind with red numbers beside their lines outside the steel, the pen of a
// seam line, the seam list beside or below the picture, the angle drawn lying
// on its long leg, the ring, the plain seam list and the end-point list with
// the seams that half symmetry refers to their partners.
#include "connections/profpic.h"

#include "connections/weldrec.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_text.h"
#include "ktools/koliwrt.h"
#include "pictures/plotcol.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "support/kx_test_support.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Connections and seam tables
// ---------------------------------------------------------------------------

// A parametric profile with its derived values (centroid, clear lengths).
Profile_Record Checked_Profile(int type, double h, double t_w, double b_fo, double t_fo,
                               double b_fu, double t_fu, int rolled, double r)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    p.rolled = rolled;
    p.r = r;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    return p;
}

// A straight seam from (y1, z'1) to (y2, z'2) in the slot.
void Line_Seam(Profile_Weld_Table* t, const Profile_Record& p, int slot, int number, double a,
               double y1, double z1, double y2, double z2)
{
    Profile_Weld_Seam& s = t->seam[slot];
    s.number = number;
    s.exists = 1;
    s.direction = std::fabs(z1 - z2) < 1e-9 ? PROFWELD_ALONG_Y : PROFWELD_ALONG_Z;
    s.mirror_of = -1;
    s.a = a;
    s.l = std::hypot(y2 - y1, z2 - z1);
    s.A = a * s.l;
    s.y = (y1 + y2) / 2;
    s.z = (z1 + z2) / 2 - p.z_s;
    for (int j = 0; j < PROFWELD_POINTS; j++) s.point_y[j] = 0, s.point_z[j] = -1;
    s.point_y[0] = y1, s.point_z[0] = z1;
    s.point_y[1] = y2, s.point_z[1] = z2;
    t->seam_count++;
}

void Clear_Table(Profile_Weld_Table* t)
{
    *t = Profile_Weld_Table{};
    for (Profile_Weld_Seam& s : t->seam) {
        s.mirror_of = -1;
        for (int j = 0; j < PROFWELD_POINTS; j++) s.point_z[j] = -1;
    }
    t->label = "Naht";
}

// A rolled H profile (an HE400A's dimensions) welded all round with the
// seams of the two flanges and the web; y points to the left, the web axis
// is y = 0.
struct I_Connection {
    Profile_Weld_Connection c{};
    Profile_Weld_Table t;

    explicit I_Connection(int kind = WELD_FILLET, double b = 300, double h = 390)
    {
        Clear_Profile_Weld_Connection(&c);
        c.weld_kind = kind;
        c.profile = Checked_Profile(PROFILE_H, h, 11, b, 19, b, 19, 1, 27);
        Clear_Table(&t);
        const Profile_Record& p = c.profile;
        const double e = p.t_w / 2 + p.r, c_f = (b - p.t_w) / 2 - p.r;
        Line_Seam(&t, p, 0, 1, 10, b / 2, 0, -b / 2, 0);
        Line_Seam(&t, p, 1, 2, 10, e, 19, e + c_f, 19);
        Line_Seam(&t, p, 5, 3, 10, -e, 19, -e - c_f, 19);
        Line_Seam(&t, p, 2, 4, 5, p.t_w / 2, 19 + p.r, p.t_w / 2, h - 19 - p.r);
        Line_Seam(&t, p, 6, 5, 5, -p.t_w / 2, 19 + p.r, -p.t_w / 2, h - 19 - p.r);
        Line_Seam(&t, p, 4, 6, 10, e, h - 19, e + c_f, h - 19);
        Line_Seam(&t, p, 7, 7, 10, -e, h - 19, -e - c_f, h - 19);
        Line_Seam(&t, p, 3, 8, 10, b / 2, h, -b / 2, h);
    }
    void Half_Symmetric()
    {
        t.half_symmetry = 1;
        t.seam[5].mirror_of = 1;
        t.seam[6].mirror_of = 2;
        t.seam[7].mirror_of = 4;
    }
};

// ---------------------------------------------------------------------------
// Reading the print list
// ---------------------------------------------------------------------------

std::vector<double> Numbers_After(const std::string& line, size_t from)
{
    std::istringstream in(line.substr(from));
    std::vector<double> v;
    double d;
    while (in >> d) v.push_back(d);
    return v;
}

bool Starts(const std::string& s, const char* prefix)
{
    return s.compare(0, strlen(prefix), prefix) == 0;
}

// One element of the seam block with the colour line in force before it.
struct Element {
    std::string colour;   // "r g b"
    std::string line;
};

struct Picture {
    std::string all;
    std::vector<std::string> lines;
    double S = 0;                  // mm per cm, from the seam block's window
    std::vector<Element> seams;    // element lines of the seam block (the second block)
    std::vector<std::string> after;   // lines after the seam block

    // Texts of the seam block (between the quote bytes) with their colours.
    std::vector<Element> Texts() const
    {
        std::vector<Element> v;
        for (const Element& e : seams) {
            size_t a = e.line.find("«"), b = e.line.rfind("»");
            if (Starts(e.line, " 9 ") && a != std::string::npos && b > a)
                v.push_back({e.colour, e.line.substr(a + 1, b - a - 1)});
        }
        return v;
    }
    // The numbers of the " 9" text line whose text is t and colour c.
    std::vector<double> Text_Numbers(const std::string& t, const std::string& c) const
    {
        for (const Element& e : seams)
            if (Starts(e.line, " 9 ") && e.colour == c &&
                e.line.find("«" + t + "»") != std::string::npos)
                return Numbers_After(e.line, 3);
        return {};
    }
    std::vector<std::string> Pens() const
    {
        std::vector<std::string> v;
        for (const Element& e : seams)
            if (Starts(e.line, " 4 ")) v.push_back(e.line.substr(3));
        return v;
    }
};

const char* const BLUE = "30 30 255";
const char* const BROWN = "128 64 0";
const char* const RED = "255 50 50";

Picture Draw(const Profile_Weld_Connection& c, const Profile_Weld_Table& t, int level = 1)
{
    FILE* f = tmpfile();
    EXPECT_NE(f, nullptr);
    Para_Reset();
    Para_SetIndent(0.0);
    Grafic_Set_Fill_Mode(1);
    Profile_Weld_Print_Picture(&c, &t, f, level);
    Para_EndText(f);
    Grafic_Set_Colour_Mode(0);
    Grafic_Redirect_Stream(nullptr);
    Picture pic;
    pic.all = kxtest::Contents(f);
    fclose(f);
    pic.lines = kxtest::Lines(pic.all);
    int block = 0;
    bool in_seams = false;
    std::string colour;
    for (size_t i = 0; i < pic.lines.size(); i++) {
        const std::string& l = pic.lines[i];
        if (l == "#SHOWGRAFIC") {
            if (++block == 2 && i + 4 < pic.lines.size()) {
                // window: -0.4, w/S + 0.4, h/S + 0.4, -0.4 (cm)
                const std::vector<double> w = Numbers_After(pic.lines[i + 4], 0);
                double width = std::fmax(c.profile.b_fo, c.profile.b_fu);
                if (c.profile.type == PROFILE_ANGLE || c.profile.type == PROFILE_ROUND ||
                    c.profile.type == PROFILE_TUBE)
                    width = c.profile.h;
                if (w.size() == 4) pic.S = width / (w[1] - 0.4);
                in_seams = true;
                i += 4;
            }
            continue;
        }
        if (in_seams) {
            if (l == " -1") {
                in_seams = false;
                continue;
            }
            if (Starts(l, "50 ")) colour = l.substr(3);
            else pic.seams.push_back({colour, l});
        } else if (block >= 2) {
            pic.after.push_back(l);
        }
    }
    return pic;
}

bool Contains(const std::vector<std::string>& v, const std::string& s)
{
    for (const std::string& l : v)
        if (l == s) return true;
    return false;
}

// ---------------------------------------------------------------------------
// The picture
// ---------------------------------------------------------------------------

// Fillet seams are blue, every other kind brown; the numbers always red.
TEST(ProfileWeldPicture, SeamsInTheColourOfTheirKindAndNumbersInRed)
{
    const struct {
        int kind;
        const char* colour;
    } cases[] = {{WELD_FILLET, BLUE}, {WELD_SLOT, BROWN}, {WELD_BUTT, BROWN}, {WELD_PLUG, BROWN}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        I_Connection i(k.kind);
        const Picture pic = Draw(i.c, i.t);
        ASSERT_GT(pic.S, 0.0);
        int red = 0, seam = 0, circles = 0;
        for (const Element& e : pic.Texts()) {
            if (e.colour == RED) red++;
            else if (e.colour == k.colour) seam++;
            else ADD_FAILURE() << "text in " << e.colour;
        }
        EXPECT_EQ(red, 8);       // one number per seam
        EXPECT_EQ(seam, 16);     // two end points per seam
        for (const Element& e : pic.seams) {
            if (Starts(e.line, " 18 ")) {
                EXPECT_EQ(e.colour, k.colour);
                circles++;
            }
        }
        EXPECT_EQ(circles, 16);
        EXPECT_EQ(pic.Pens().size(), 8u);   // one seam line each
    }
}

// The number of a seam stands beside its line on the side away from the
// profile part it welds (outside the steel), centred on its place, 0.1 cm of
// paper (point radius and gap) plus half its box off the line: at the middle
// of the flange seams, further up along the web seams, whose middles the
// centroid's axis cross takes (the H is symmetric: centroid at h/2).
TEST(ProfileWeldPicture, SeamNumbersBesideTheirLinesOutsideTheSteel)
{
    I_Connection i;
    const Picture pic = Draw(i.c, i.t);
    ASSERT_GT(pic.S, 0.0);
    // slot, number, outward direction on paper (x right, z down), fraction
    // of the line from point 0 where the number stands
    const struct {
        int slot, number;
        double nx, nz, t;
    } cases[] = {
        {0, 1, 0, -1, 0.5}, {1, 2, 0, 1, 0.5}, {5, 3, 0, 1, 0.5}, {2, 4, -1, 0, 0.35},
        {6, 5, 1, 0, 0.35}, {4, 6, 0, -1, 0.5}, {7, 7, 0, -1, 0.5}, {3, 8, 0, 1, 0.5},
    };
    const double x_ref = 150, S = pic.S;
    const double digit_w = 0.19, digit_h = 0.22;   // cm, the box of a digit of body text
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        const Profile_Weld_Seam& s = i.t.seam[k.slot];
        const std::vector<double> v = pic.Text_Numbers(std::to_string(k.number), RED);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_EQ((int)v[4], Grafic_Block_Alignment(4, 4));
        const double ax = x_ref - s.point_y[0], az = s.point_z[0];
        const double bx = x_ref - s.point_y[1], bz = s.point_z[1];
        const double mx = ax + k.t * (bx - ax), mz = az + k.t * (bz - az);
        const double half_box = (k.nx != 0 ? digit_w : digit_h) / 2;
        EXPECT_NEAR(v[0] * S, mx + k.nx * (0.1 + half_box) * S, 1e-3);
        EXPECT_NEAR(v[1] * S, mz + k.nz * (0.1 + half_box) * S, 1e-3);
    }
}

// Pen of a seam line: the throat as drawn in mm of paper, a·10/S (S mm of the
// section per cm of paper), truncated, at least 2 and at most 5: a = 10 mm
// at 1:3.3 gives pen 3, at 1:10 pen 2 (lower limit), at 1:1 pen 5 (upper).
TEST(ProfileWeldPicture, SeamPenIsThroatOnPaperWithinTwoToFive)
{
    I_Connection probe;
    const double S = Draw(probe.c, probe.t).S;
    ASSERT_GT(S, 0.0);
    const struct {
        double a_paper_mm;
        const char* pen;
    } cases[] = {{0.5, "2"}, {2.9, "2"}, {3.5, "3"}, {4.9, "4"}, {5.5, "5"}, {1000, "5"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.a_paper_mm);
        I_Connection i;
        i.t.seam[0].a = k.a_paper_mm * S / 10;
        const Picture pic = Draw(i.c, i.t);
        ASSERT_NEAR(pic.S, S, 1e-9);
        // Slot 0 is the first seam of the second pass, after the four seams
        // along z of the first.
        ASSERT_GE(pic.Pens().size(), 3u);
        EXPECT_EQ(pic.Pens()[2], k.pen);
    }
}

// The list stands beside the picture while it starts left of 13 cm, else below.
TEST(ProfileWeldPicture, SeamListBesideANarrowPictureAndBelowAWideOne)
{
    // An I welded all round starts its list 0.2 cm lower, every other 0.5 cm.
    const struct {
        double b, h;
        int one_throat;
        bool beside;
        const char* drop;
    } cases[] = {{300, 390, 0, true, "@OLI YPOS 1 0.5"},
                 {300, 390, 1, true, "@OLI YPOS 1 0.2"},
                 {650, 150, 0, false, "@OLI YPOS 1 0.5"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.b);
        I_Connection i(WELD_FILLET, k.b, k.h);
        i.c.one_throat = k.one_throat;
        const Picture pic = Draw(i.c, i.t);
        ASSERT_GT(pic.S, 0.0);
        ASSERT_GE(pic.after.size(), 2u);
        EXPECT_EQ(pic.after[1], k.drop);
        const double x_0 = k.beside ? k.b / pic.S + 1.2 : 0.4;
        EXPECT_EQ(k.beside, k.b / pic.S + 1.2 < 13);
        EXPECT_EQ(pic.after[0], k.beside ? "@OLI RESTOREYPOS 1" : "@OLI YPOS 1 -0.7");
        char tab[40];
        snprintf(tab, sizeof tab, "1 %.6g", x_0);
        EXPECT_TRUE(Contains(pic.after, tab)) << tab;
        snprintf(tab, sizeof tab, "1 %.6g", x_0 + 4);
        EXPECT_TRUE(Contains(pic.after, tab)) << tab;
        const std::string eight = " ╬tNaht 8: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = " +
                                  std::to_string((int)k.b) + ".0 mm";
        EXPECT_TRUE(Contains(pic.after, eight)) << eight;
        const std::string& last = pic.lines.back();
        EXPECT_EQ(last, k.beside ? "@OLI YPOS 1 -0.5" : "@OLI YPOS 1 0.2");
    }
}

// An angle lies on its long leg: the outer face of the upright leg (h) runs
// along the bottom edge of the picture, the underside of the other leg (b)
// up its left edge - where the profile's own picture has them.
TEST(ProfileWeldPicture, AngleDrawnLyingOnItsLongLeg)
{
    Profile_Weld_Connection c{};
    Clear_Profile_Weld_Connection(&c);
    c.profile = Checked_Profile(PROFILE_ANGLE, 120, 10, 80, 10, 0, 0, 1, 8);
    const Profile_Record& p = c.profile;
    Profile_Weld_Table t;
    Clear_Table(&t);
    // y = -(y_p + y_s) with y_p across from the upright leg's outer face.
    Line_Seam(&t, p, 2, 1, 4, -p.y_s, 0, -p.y_s, p.h);
    Line_Seam(&t, p, 0, 4, 4, -p.y_s, p.h, -(p.b_fo + p.y_s), p.h);
    const Picture pic = Draw(c, t);
    ASSERT_GT(pic.S, 0.0);
    std::vector<std::vector<double>> lines;
    for (size_t k = 0; k + 1 < pic.seams.size(); k++)
        if (Starts(pic.seams[k].line, " 4 "))
            lines.push_back(Numbers_After(pic.seams[k + 1].line, 3));
    // First pass: slot 2; second: slot 0. Picture mm (x, z) of both ends.
    const double want[2][4] = {{p.h, p.b_fo, 0, p.b_fo}, {0, p.b_fo, 0, 0}};
    ASSERT_EQ(lines.size(), 2u);
    for (int k = 0; k < 2; k++) {
        ASSERT_EQ(lines[k].size(), 4u);
        for (int m = 0; m < 4; m++) EXPECT_NEAR(lines[k][m] * pic.S, want[k][m], 1e-3) << k;
    }
    // Both ends of each seam are corners of the profile's own outline.
    std::vector<double> outline;
    for (const std::string& l : pic.lines)
        if (Starts(l, " 18 ")) {
            outline = Numbers_After(l, 4);
            break;
        }
    ASSERT_GT(outline.size(), 6u);
    auto corner = [&](double x, double z) {
        for (size_t m = 1; m + 1 < outline.size(); m += 2)
            if (std::hypot(outline[m] * pic.S - x, outline[m + 1] * pic.S - z) < 1e-3) return true;
        return false;
    };
    for (const auto& w : want) {
        EXPECT_TRUE(corner(w[0], w[1])) << w[0] << " " << w[1];
        EXPECT_TRUE(corner(w[2], w[3])) << w[2] << " " << w[3];
    }
}

// Round bars and tubes: one ring in the seam colour and pen 2 about the
// centre, the points with their indices, no seam number.
TEST(ProfileWeldPicture, RingWithItsPointsAndNoNumber)
{
    Profile_Weld_Connection c{};
    Clear_Profile_Weld_Connection(&c);
    c.weld_kind = WELD_BUTT;
    c.profile = Checked_Profile(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0);
    const Profile_Record& p = c.profile;
    Profile_Weld_Table t;
    Clear_Table(&t);
    Profile_Weld_Seam& s = t.seam[0];
    s.number = 1, s.exists = 1, s.direction = PROFWELD_RING, s.a = 4;
    s.l = M_PI * p.h, s.A = s.a * s.l, s.z = 0;
    const double R = p.h / 2;
    const double points[4][2] = {{0, p.z_s - R}, {0, p.z_s + R}, {R, p.z_s}, {-R, p.z_s}};
    for (int j = 0; j < 4; j++) s.point_y[j] = points[j][0], s.point_z[j] = points[j][1];
    const Picture pic = Draw(c, t);
    ASSERT_GT(pic.S, 0.0);
    const std::vector<Element> texts = pic.Texts();
    ASSERT_EQ(texts.size(), 4u);
    for (int j = 0; j < 4; j++) {
        EXPECT_EQ(texts[j].colour, BROWN);
        EXPECT_EQ(texts[j].line, std::to_string(j));
    }
    EXPECT_EQ(pic.Pens(), std::vector<std::string>{"2"});
    // The ring's outline: every vertex of its arc at R from the centre.
    bool in_ring = false;
    int vertices = 0;
    for (const Element& e : pic.seams) {
        if (Starts(e.line, " 4 ")) in_ring = true;
        if (!in_ring || !Starts(e.line, " 1 ")) continue;
        EXPECT_EQ(e.colour, BROWN);
        const std::vector<double> v = Numbers_After(e.line, 3);
        ASSERT_EQ(v.size(), 4u);
        EXPECT_NEAR(std::hypot(v[0] * pic.S - R, v[1] * pic.S - R), R, 1e-3);
        vertices++;
    }
    EXPECT_GT(vertices, 8);
    EXPECT_TRUE(Contains(pic.after, " ╬tNaht 1: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 314.2 mm"));
}

TEST(ProfileWeldPicture, HeadingFromLevelOneAndNothingWithoutAList)
{
    I_Connection i;
    for (int level = 0; level <= 2; level++) {
        const Picture pic = Draw(i.c, i.t, level);
        EXPECT_EQ(pic.all.find("╬HBerechnungsquerschnitt:") != std::string::npos, level >= 1);
        // The picture of at least 6.2 cm and its margins of 0.4 cm above and below.
        EXPECT_EQ(pic.all.find("@OLI RESERVE 7") != std::string::npos, level >= 1);
        EXPECT_GT(pic.S, 0.0) << level;
    }
    Profile_Weld_Print_Picture(&i.c, &i.t, nullptr, 2);
    Profile_Weld_Print_Seam_List(&i.c, &i.t, nullptr, 2);
    Profile_Weld_Print_End_Points(&i.c, &i.t, nullptr, 2);
}

// ---------------------------------------------------------------------------
// The lists
// ---------------------------------------------------------------------------

// The paragraph lines of a list function's output.
std::vector<std::string> List(void (*list)(const Profile_Weld_Connection*,
                                           const Profile_Weld_Table*, FILE*, int),
                              const Profile_Weld_Connection& c, const Profile_Weld_Table& t,
                              int level)
{
    FILE* f = tmpfile();
    EXPECT_NE(f, nullptr);
    Para_Reset();
    Para_SetIndent(0.0);
    list(&c, &t, f, level);
    Para_EndText(f);
    std::vector<std::string> lines = kxtest::Lines(kxtest::Contents(f));
    fclose(f);
    return lines;
}

// Only the text lines of a paragraph block (they begin with a blank).
std::vector<std::string> Text_Lines(const std::vector<std::string>& lines)
{
    std::vector<std::string> v;
    for (const std::string& l : lines)
        if (Starts(l, " ")) v.push_back(l);
    return v;
}

TEST(ProfileWeldLists, PlainSeamListInNumberOrderWithPartnersUnderHalfSymmetry)
{
    I_Connection i;
    i.Half_Symmetric();
    const std::vector<std::string> want = {
        " ╬HSchweißnähte:",
        " Naht 1: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 300.0 mm",
        " Naht 2: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 117.5 mm",
        " Naht 3: ╬tsiehe Naht 2",
        " Naht 4: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 298.0 mm",
        " Naht 5: ╬tsiehe Naht 4",
        " Naht 6: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 117.5 mm",
        " Naht 7: ╬tsiehe Naht 6",
        " Naht 8: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 300.0 mm",
    };
    const std::vector<std::string> lines = List(Profile_Weld_Print_Seam_List, i.c, i.t, 1);
    EXPECT_EQ(Text_Lines(lines), want);
    EXPECT_TRUE(Contains(lines, "1 1.5"));
    EXPECT_TRUE(Contains(lines, "1 4"));

    // Level 2 indents the seams; no list at level 0.
    const std::vector<std::string> detailed = List(Profile_Weld_Print_Seam_List, i.c, i.t, 2);
    EXPECT_EQ(Text_Lines(detailed), want);
    EXPECT_TRUE(Contains(detailed, "2 0.3 2 0")) << "indented block";
    EXPECT_TRUE(List(Profile_Weld_Print_Seam_List, i.c, i.t, 0).empty());
}

TEST(ProfileWeldLists, LineTaskListsLines)
{
    I_Connection i;
    i.c.task = -1;
    i.t.label = "Linie";
    const std::vector<std::string> seams =
        Text_Lines(List(Profile_Weld_Print_Seam_List, i.c, i.t, 1));
    ASSERT_GE(seams.size(), 2u);
    EXPECT_EQ(seams[0], " ╬HQuerschnittslinien:");
    EXPECT_EQ(seams[1], " Linie 1: ╬ta╬\\w╬r = 10.0 mm╬tl╬\\w╬r = 300.0 mm");
    const std::vector<std::string> points =
        Text_Lines(List(Profile_Weld_Print_End_Points, i.c, i.t, 2));
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[0], " ╬HEndpunkte der Linien:");
    EXPECT_EQ(points[1], " Linie 1, ╬tPkt. 0: ╬ty' = 150.0 mm ╬tz' = 0.0 mm");
}

// Every used point of every seam in number order; under half symmetry the
// seams referred to their partners are left out and the seams across the
// web give only their first point.
TEST(ProfileWeldLists, EndPointsInNumberOrderAndHalvedUnderSymmetry)
{
    const std::vector<std::string> half = {
        " ╬HEndpunkte der Nähte:",
        " Naht 1, ╬tPkt. 0: ╬ty' = 150.0 mm ╬tz' = 0.0 mm",
        " Naht 2, ╬tPkt. 0: ╬ty' = 32.5 mm ╬tz' = 19.0 mm",
        " Naht 4, ╬tPkt. 0: ╬ty' = 5.5 mm ╬tz' = 46.0 mm",
        " ╬tPkt. 1: ╬ty' = 5.5 mm ╬tz' = 344.0 mm",
        " Naht 6, ╬tPkt. 0: ╬ty' = 32.5 mm ╬tz' = 371.0 mm",
        " Naht 8, ╬tPkt. 0: ╬ty' = 150.0 mm ╬tz' = 390.0 mm",
    };
    I_Connection i;
    i.Half_Symmetric();
    const std::vector<std::string> lines = List(Profile_Weld_Print_End_Points, i.c, i.t, 2);
    EXPECT_EQ(Text_Lines(lines), half);
    // Tabs counted in steps of 0.3 cm from the indent (0.3 cm at level 2),
    // written in centimetres: 8, 14 and 28 steps.
    for (const char* tab : {"2 2.4", "2 4.2", "2 8.4"}) EXPECT_TRUE(Contains(lines, tab)) << tab;

    I_Connection whole;
    const std::vector<std::string> all =
        Text_Lines(List(Profile_Weld_Print_End_Points, whole.c, whole.t, 2));
    ASSERT_EQ(all.size(), 17u);
    int previous = 0;
    for (size_t k = 1; k < all.size(); k += 2) {
        int number = 0;
        ASSERT_EQ(sscanf(all[k].c_str(), " Naht %d,", &number), 1) << all[k];
        EXPECT_GT(number, previous);
        previous = number;
        EXPECT_TRUE(Starts(all[k + 1], " ╬tPkt. 1: "));
    }
}

TEST(ProfileWeldLists, NoEndPointListForRings)
{
    Profile_Weld_Connection c{};
    Clear_Profile_Weld_Connection(&c);
    c.profile = Checked_Profile(PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 0, 0);
    Profile_Weld_Table t;
    Clear_Table(&t);
    t.seam[0].number = 1, t.seam[0].exists = 1, t.seam[0].a = 5, t.seam[0].l = M_PI * 60;
    t.seam[0].point_z[0] = c.profile.z_s;
    EXPECT_TRUE(List(Profile_Weld_Print_End_Points, c, t, 2).empty());
}

// ---------------------------------------------------------------------------
// The viewer
// ---------------------------------------------------------------------------

TEST(ProfileWeldPicture, PicturesRenderWithoutProblems)
{
    const std::string dir = kxtest::Make_Temp_Dir("kx_profpic");
    ASSERT_FALSE(dir.empty());
    const std::string list = dir + "/weld.vav";
    FILE* f = fopen(list.c_str(), "w+b");
    ASSERT_NE(f, nullptr);
    Para_Reset();
    Grafic_Set_Fill_Mode(1);
    for (int kind : {WELD_FILLET, WELD_BUTT}) {
        I_Connection i(kind);
        i.Half_Symmetric();
        Profile_Weld_Print_Picture(&i.c, &i.t, f, 2);
        Profile_Weld_Print_End_Points(&i.c, &i.t, f, 2);
        I_Connection wide(kind, 650, 150);
        Profile_Weld_Print_Picture(&wide.c, &wide.t, f, 1);
    }
    Para_EndText(f);
    Grafic_Set_Colour_Mode(0);
    Grafic_Redirect_Stream(nullptr);
    fclose(f);
    Viewer_Result result = {0, 0};
    const std::string pdf = dir + "/weld.pdf";
    EXPECT_EQ(Viewer_Render_Print_List(list.c_str(), pdf.c_str(), "Schweißnähte", &result), 0);
    EXPECT_GE(result.pages, 1);
    EXPECT_EQ(result.problems, 0);
    kxtest::Remove_Temp_Dir(dir);
}

}  // namespace
