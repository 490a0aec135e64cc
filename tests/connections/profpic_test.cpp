// The picture of a profile weld connection and its lists, on seam tables
// filled by hand: the seams drawn over the profile in the colour of their
// weld kind with red numbers beside the middle of their lines, the pen of a
// seam line, the seam list beside or below the picture, the angle drawn lying
// on its long leg, the ring, the plain seam list and the end-point list with
// the seams that half symmetry refers to their partners.
#include "connections/profseam.h"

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
    Profile_Weld_Connection c;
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
                v.push_back({e.colour, e.line.substr(a + 2, b - a - 2)});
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

// The number of a seam stands at the middle of its line, on the side of the
// line away from the profile part it welds.
TEST(ProfileWeldPicture, SeamNumbersBesideTheMiddleOfTheirLines)
{
    I_Connection i;
    const Picture pic = Draw(i.c, i.t);
    ASSERT_GT(pic.S, 0.0);
    // slot, number, vertical and horizontal alignment
    const struct {
        int slot, number, v, h;
    } cases[] = {
        {0, 1, 2, 4}, {1, 2, 0, 4}, {5, 3, 0, 4}, {2, 4, 4, 1},
        {6, 5, 4, 3}, {4, 6, 2, 4}, {7, 7, 2, 4}, {3, 8, 0, 4},
    };
    const double x_ref = 150;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        const Profile_Weld_Seam& s = i.t.seam[k.slot];
        const std::vector<double> v = pic.Text_Numbers(std::to_string(k.number), RED);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[0] * pic.S, x_ref - s.y, 1e-3);
        EXPECT_NEAR(v[1] * pic.S, s.z + i.c.profile.z_s, 1e-3);
        EXPECT_EQ((int)v[4], Grafic_Block_Alignment(k.v, k.h));
    }
}

// Pen of a seam line: S a truncated, at least 2 and at most 5.
TEST(ProfileWeldPicture, SeamPenIsScaleTimesThroatWithinTwoToFive)
{
    I_Connection probe;
    const double S = Draw(probe.c, probe.t).S;
    ASSERT_GT(S, 0.0);
    const struct {
        double s_a;
        const char* pen;
    } cases[] = {{0.5, "2"}, {2.9, "2"}, {3.5, "3"}, {4.9, "4"}, {5.5, "5"}, {1000, "5"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.s_a);
        I_Connection i;
        i.t.seam[0].a = k.s_a / S;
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
    const struct {
        double b, h;
        bool beside;
    } cases[] = {{300, 390, true}, {650, 150, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.b);
        I_Connection i(WELD_FILLET, k.b, k.h);
        const Picture pic = Draw(i.c, i.t);
        ASSERT_GT(pic.S, 0.0);
        ASSERT_FALSE(pic.after.empty());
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

}  // namespace
