// Section values of sections without two axes of symmetry against hand
// calculation: a mono-symmetric I (shear centre and warping constant from the
// flanges' moments), a Z (point symmetry, turned principal axes, Vlasov's
// warping constant), an unequal angle (shear centre at the corner, no warping,
// principal axes of its two rectangles), a channel of unequal walls, a
// rectangular tube of unequal walls and a two-cell box of unequal cells
// (Bredt), open and closed circular arcs. Every section is also placed away
// from the origin and turned, which must move its values rigidly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb/dwqb_calc.h"
#include "dwqb/dwqb_extents.h"
#include "dwqb/dwqb_summary.h"
#include "dwqb_sections.h"

namespace {

using namespace dwqbtest;

const DWQB_Section_Values_Record& V = DWQB_Section_Values;

// Hand values of a section made of axis-parallel rectangles.
struct Rect {
    double y0, y1, z0, z1;
};

struct Hand {
    double A, y_s, z_s, I_y, I_z, I_yz;
};

Hand Rectangles(const std::vector<Rect>& rects)
{
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;
    for (const Rect& r : rects) {
        double b = r.y1 - r.y0, h = r.z1 - r.z0, a = b * h;
        double yc = (r.y0 + r.y1) / 2, zc = (r.z0 + r.z1) / 2;
        A += a;
        Sy += a * yc;
        Sz += a * zc;
        Iyy += b * h * h * h / 12 + a * zc * zc;   // int z^2 dA about the origin
        Izz += h * b * b * b / 12 + a * yc * yc;   // int y^2 dA
        Iyz += a * yc * zc;
    }
    Hand h;
    h.A = A;
    h.y_s = Sy / A;
    h.z_s = Sz / A;
    h.I_y = Iyy - A * h.z_s * h.z_s;
    h.I_z = Izz - A * h.y_s * h.y_s;
    h.I_yz = Iyz - A * h.y_s * h.z_s;
    return h;
}

// Principal angle in [-pi/4, pi/4] with int eta zeta dA = 0, and the moment
// int zeta^2 dA about the axis eta at that angle.
void Principal(const Hand& h, double* alpha, double* I_1, double* I_2)
{
    *alpha = 0.5 * std::atan(-2 * h.I_yz / (h.I_y - h.I_z));
    double c = std::cos(*alpha), s = std::sin(*alpha);
    *I_1 = h.I_y * c * c + h.I_z * s * s - 2 * h.I_yz * s * c;
    *I_2 = h.I_y + h.I_z - *I_1;
}

void Expect_Principal(const Hand& h, const std::string& name)
{
    double alpha, I_1, I_2;
    Principal(h, &alpha, &I_1, &I_2);
    double size = h.I_y + h.I_z;
    EXPECT_NEAR(V.A, h.A, 1e-12 * h.A) << name;
    EXPECT_NEAR(V.y_s, h.y_s, 1e-9) << name;
    EXPECT_NEAR(V.z_s, h.z_s, 1e-9) << name;
    EXPECT_NEAR(V.I_y, h.I_y, 1e-10 * size) << name;
    EXPECT_NEAR(V.I_z, h.I_z, 1e-10 * size) << name;
    EXPECT_NEAR(V.I_yz, h.I_yz, 1e-10 * size) << name;
    EXPECT_NEAR(V.alpha, alpha, 1e-10) << name;
    EXPECT_NEAR(V.I_1, I_1, 1e-10 * size) << name;
    EXPECT_NEAR(V.I_2, I_2, 1e-10 * size) << name;
}

// Builds, places with DWQB_Move_Rotate and calculates in the outline mode (or
// the plain mode).
int Calculate_Placed(const Section& s, const double place[3], bool plain = false)
{
    Build(s.nodes, s.lines);
    DWQB_Move_Rotate(place);
    DWQB_Model.header.flags = plain ? 0 : DWQB_FLAG_OUTLINE;
    return DWQB_Calculate();
}

// Where a point of the unplaced section goes.
void Place(const double p[3], double y, double z, double* y_out, double* z_out)
{
    double c = std::cos(p[2]), s = std::sin(p[2]);
    *y_out = c * (y + p[0]) - s * (z + p[1]);
    *z_out = s * (y + p[0]) + c * (z + p[1]);
}

const double NOWHERE[3] = {0, 0, 0};
const double AWAY[3] = {7.5, -3.25, 0};
const double TURNED[3] = {-4, 11, 0.35};

TEST(Oracles, MonoSymmetricIHasItsShearCentreNearTheStifferFlange)
{
    const double b1 = 12, t1 = 1.1, b2 = 24, t2 = 1.6, h = 40, t_w = 0.9;
    const double I1 = t1 * b1 * b1 * b1 / 12, I2 = t2 * b2 * b2 * b2 / 12;
    for (const double* place : {NOWHERE, AWAY}) {
        ASSERT_EQ(Calculate_Placed(Unequal_I(b1, t1, b2, t2, h, t_w), place), 0);
        // A lateral shear force is carried by the flanges in the ratio of
        // their moments I_z: the centre lies h I1 / (I1 + I2) above the bottom flange.
        double y, z;
        Place(place, 0, h * I1 / (I1 + I2), &y, &z);
        EXPECT_NEAR(V.y_M, y, 1e-9 * h);
        EXPECT_NEAR(V.z_M, z, 1e-9 * h);
        double I_w = h * h * I1 * I2 / (I1 + I2);
        EXPECT_NEAR(V.I_w, I_w, 1e-9 * I_w);
        // With the centroid of the midline as pole omega gains e (y - y_s),
        // e its distance from the shear centre: I_w0 = I_w + e^2 (I1 + I2).
        double z_mid = (b1 * t1 * h + t_w * h * h / 2) / (b1 * t1 + b2 * t2 + t_w * h);
        double e = h * I1 / (I1 + I2) - z_mid;
        EXPECT_NEAR(V.I_w0, I_w + e * e * (I1 + I2), 1e-9 * I_w);
        EXPECT_EQ(V.alpha, 0.0);
        // Open walls: (1/3) sum L t^3.
        double I_T = (b1 * t1 * t1 * t1 + b2 * t2 * t2 * t2 + h * t_w * t_w * t_w) / 3;
        EXPECT_NEAR(V.I_T, I_T, 1e-12 * I_T);
        Hand hand = Rectangles({{-b1 / 2, b1 / 2, h - t1 / 2, h + t1 / 2},
                                {-b2 / 2, b2 / 2, -t2 / 2, t2 / 2},
                                {-t_w / 2, t_w / 2, t2 / 2, h - t1 / 2}});
        Place(place, hand.y_s, hand.z_s, &hand.y_s, &hand.z_s);
        Expect_Principal(hand, "mono-symmetric I");
    }
}

TEST(Oracles, ZSectionTurnsAboutItsCentreOfSymmetry)
{
    const double b = 9, h = 30, t_f = 1.2, t_w = 0.7;
    for (const double* place : {NOWHERE, AWAY, TURNED}) {
        ASSERT_EQ(Calculate_Placed(Z_Section(b, h, t_f, t_w), place), 0);
        double y, z;
        Place(place, 0, h / 2, &y, &z);
        EXPECT_NEAR(V.y_M, y, 1e-9 * h);
        EXPECT_NEAR(V.z_M, z, 1e-9 * h);
        EXPECT_NEAR(V.y_s, y, 1e-9 * h);
        EXPECT_NEAR(V.z_s, z, 1e-9 * h);
        double I_w = t_f * b * b * b * h * h / 12 * (b * t_f + 2 * h * t_w) /
                     (2 * b * t_f + h * t_w);
        EXPECT_NEAR(V.I_w, I_w, 1e-9 * I_w);
        // About the centre omega = -h |y| / 2 in both flanges and 0 in the web;
        // normalised, it is lifted by its mean t_f h b^2 / (2 A).
        double lift = t_f * h * b * b / (2 * (2 * b * t_f + h * t_w));
        EXPECT_NEAR(V.omega_max, lift, 1e-9 * lift);
        EXPECT_NEAR(V.omega_min, lift - h * b / 2, 1e-9 * lift);
        // r_w I_w = int omega (y^2 + z^2) dA about the centre: both flanges
        // omega = lift - h |y| / 2 at |z| = h / 2, the web omega = lift.
        double flanges = 2 * t_f * (lift * (b * b * b / 3 + h * h * b / 4) -
                                    h / 2 * (b * b * b * b / 4 + h * h * b * b / 8));
        double r_w = (flanges + lift * t_w * h * h * h / 12) / I_w;
        EXPECT_NEAR(V.r_w, r_w, 1e-9 * std::fabs(r_w));
        if (place != TURNED) {
            Hand hand = Rectangles({{-b, -t_w / 2, -t_f / 2, t_f / 2},
                                    {-t_w / 2, t_w / 2, -t_f / 2, h + t_f / 2},
                                    {t_w / 2, b, h - t_f / 2, h + t_f / 2}});
            Place(place, hand.y_s, hand.z_s, &hand.y_s, &hand.z_s);
            Expect_Principal(hand, "Z");
        }
    }
    // Turned, the principal moments stay and the angle turns with the section.
    ASSERT_EQ(Calculate_Placed(Z_Section(b, h, t_f, t_w), NOWHERE), 0);
    DWQB_Section_Values_Record flat = V;
    ASSERT_EQ(Calculate_Placed(Z_Section(b, h, t_f, t_w), TURNED), 0);
    double turned = flat.alpha + TURNED[2];
    if (turned > PI / 4) {
        turned -= PI / 2;
        EXPECT_NEAR(V.I_1, flat.I_2, 1e-9 * flat.I_1);
    } else {
        EXPECT_NEAR(V.I_1, flat.I_1, 1e-9 * flat.I_1);
    }
    EXPECT_NEAR(V.alpha, turned, 1e-10);
    EXPECT_NEAR(V.I_p, flat.I_p, 1e-10 * flat.I_p);
    EXPECT_NEAR(V.I_T, flat.I_T, 1e-12 * flat.I_T);
}

TEST(Oracles, UnequalAngleTurnsAboutItsCorner)
{
    const double a = 15, c = 8, t = 1.0;
    for (const double* place : {NOWHERE, AWAY, TURNED}) {
        ASSERT_EQ(Calculate_Placed(Unequal_Angle(a, c, t), place), 0);
        double y, z;
        Place(place, 0, 0, &y, &z);
        // Both legs pass through their junction: no lever arm for the shear
        // flows there, and no warping.
        EXPECT_NEAR(V.y_M, y, 1e-9 * a);
        EXPECT_NEAR(V.z_M, z, 1e-9 * a);
        EXPECT_EQ(V.I_w, 0.0);
        // About the centroid of the midline omega = z_c y on the leg along y
        // and -y_c z on the other, of mean 0: I_w0 = t a^3 c^3 / (12 (a + c)).
        double I_w0 = t * a * a * a * c * c * c / (12 * (a + c));
        EXPECT_NEAR(V.I_w0, I_w0, 1e-9 * I_w0);
        if (place != TURNED) {
            Hand hand = Rectangles({{-t / 2, a, -t / 2, t / 2}, {-t / 2, t / 2, t / 2, c}});
            Place(place, hand.y_s, hand.z_s, &hand.y_s, &hand.z_s);
            Expect_Principal(hand, "unequal angle");
        }
    }
}

TEST(Oracles, ChannelOfUnequalWallsWarpsAsVlasovSays)
{
    const double b = 10, h = 30, t_f = 1.0, t_w = 0.6;
    for (const double* place : {NOWHERE, TURNED}) {
        ASSERT_EQ(Calculate_Placed(Channel(b, h, t_f, t_w), place), 0);
        double e = Channel_Shear_Centre(b, h, t_f, t_w), y, z;
        Place(place, -e, h / 2, &y, &z);
        EXPECT_NEAR(V.y_M, y, 1e-9 * h);
        EXPECT_NEAR(V.z_M, z, 1e-9 * h);
        double I_w = t_f * b * b * b * h * h / 12 * (3 * b * t_f + 2 * h * t_w) /
                     (6 * b * t_f + h * t_w);
        EXPECT_NEAR(V.I_w, I_w, 1e-9 * I_w);
    }
}

TEST(Oracles, RectangularTubeOfUnequalWallsFollowsBredt)
{
    // Flanges b x t_f, webs h x t_w.
    const double b = 30, h = 12, t_f = 0.8, t_w = 0.4;
    Section tube = {{{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}},
                    {{1, 1, 2, t_f, 0}, {2, 2, 3, t_w, 0}, {3, 3, 4, t_f, 0}, {4, 4, 1, t_w, 0}}};
    for (const double* place : {NOWHERE, TURNED}) {
        ASSERT_EQ(Calculate_Placed(tube, place), 0);
        double I_cells = 4 * b * b * h * h / (2 * b / t_f + 2 * h / t_w);
        double I_open = 2 * (b * t_f * t_f * t_f + h * t_w * t_w * t_w) / 3;
        EXPECT_NEAR(V.I_T, I_cells + I_open, 1e-10 * I_cells);
        // The flow psi = 2 A_m / (closed int ds/t) runs round the cell.
        double psi = 2 * b * h / (2 * b / t_f + 2 * h / t_w);
        for (const DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
            EXPECT_NEAR(std::fabs(line->result->psi), psi, 1e-10 * psi) << line->id;
        // Warping of a closed rectangle: the corner ordinate
        // b h (h t_f - b t_w) / (4 (b t_w + h t_f)) runs linearly to 0 at the wall middles.
        double w_c = b * h * (h * t_f - b * t_w) / (4 * (b * t_w + h * t_f));
        double I_w = 2.0 / 3.0 * w_c * w_c * (b * t_f + h * t_w);
        EXPECT_NEAR(V.I_w, I_w, 1e-9 * I_w);
        EXPECT_NEAR(V.omega_max, std::fabs(w_c), 1e-9 * std::fabs(w_c));
        double y, z;
        Place(place, b / 2, h / 2, &y, &z);
        EXPECT_NEAR(V.y_M, y, 1e-9 * b);
        EXPECT_NEAR(V.z_M, z, 1e-9 * b);
    }
}

TEST(Oracles, UnequalCellsShareTheirWebByCompatibility)
{
    // Cells a1 x h and a2 x h side by side, walls t, the shared web t_m.
    const double a1 = 10, a2 = 25, h = 12, t = 0.5, t_m = 0.3;
    Section box = {{{1, 0, 0}, {2, a1, 0}, {3, a1 + a2, 0}, {4, a1 + a2, h}, {5, a1, h}, {6, 0, h}},
                   {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 3, 4, t, 0}, {4, 4, 5, t, 0},
                    {5, 5, 6, t, 0}, {6, 6, 1, t, 0}, {7, 2, 5, t_m, 0}}};
    ASSERT_EQ(Calculate_Placed(box, AWAY), 0);
    // psi_i (closed int ds/t of cell i) - psi_j h/t_m = 2 A_i, I_T = 2 sum A_i psi_i.
    double d1 = (2 * a1 + h) / t + h / t_m, d2 = (2 * a2 + h) / t + h / t_m, s = h / t_m;
    double r1 = 2 * a1 * h, r2 = 2 * a2 * h, det = d1 * d2 - s * s;
    double psi1 = (r1 * d2 + s * r2) / det, psi2 = (d1 * r2 + s * r1) / det;
    double I_cells = r1 * psi1 + r2 * psi2;
    DWQB_Section_Summary sum;
    ASSERT_EQ(DWQB_Get_Section_Summary(&sum), 1);
    EXPECT_EQ(sum.cell_count, 2);
    EXPECT_NEAR(sum.I_T_cells, I_cells, 1e-10 * I_cells);
    EXPECT_NEAR(std::fabs(DWQB_Find_Line(1)->result->psi), psi1, 1e-10 * psi1);
    EXPECT_NEAR(std::fabs(DWQB_Find_Line(2)->result->psi), psi2, 1e-10 * psi2);
    EXPECT_NEAR(std::fabs(DWQB_Find_Line(7)->result->psi), psi2 - psi1, 1e-10 * psi1);
}

TEST(Oracles, CircularArcsOpenAndClosed)
{
    const double r = 10, t = 0.2;
    // Two half circles: a closed tube, I_T = 2 pi r^3 t, no warping.
    Section tube = {{{1, 0, -r}, {2, 0, r}}, {{1, 1, 2, t, -r}, {2, 2, 1, t, -r}}};
    ASSERT_EQ(Calculate_Placed(tube, AWAY), 0);
    double I_cells = 2 * PI * r * r * r * t;
    DWQB_Section_Summary sum;
    ASSERT_EQ(DWQB_Get_Section_Summary(&sum), 1);
    EXPECT_NEAR(sum.I_T_cells, I_cells, 1e-9 * I_cells);
    EXPECT_NEAR(V.y_M, AWAY[0], 1e-9 * r);
    EXPECT_NEAR(V.z_M, AWAY[1], 1e-9 * r);
    EXPECT_EQ(V.I_w, 0.0);
    // One half circle bulging towards +y about the origin: the shear centre
    // lies 4 r / pi from the centre, outside the arc; I_w = t r^5 (pi^3/12 - 8/pi).
    Section half = {{{1, 0, -r}, {2, 0, r}}, {{1, 1, 2, t, -r}}};
    for (const double* place : {NOWHERE, TURNED}) {
        ASSERT_EQ(Calculate_Placed(half, place), 0);
        double y, z;
        Place(place, 4 * r / PI, 0, &y, &z);
        EXPECT_NEAR(V.y_M, y, 1e-9 * r);
        EXPECT_NEAR(V.z_M, z, 1e-9 * r);
        double I_w = t * std::pow(r, 5) * (PI * PI * PI / 12 - 8 / PI);
        EXPECT_NEAR(V.I_w, I_w, 1e-7 * I_w);
    }
}

TEST(Oracles, PlainModeAgreesOnTheUnsymmetricSections)
{
    struct Case {
        std::string name;
        Section section;
    } cases[] = {{"mono-symmetric I", Unequal_I(12, 1.1, 24, 1.6, 40, 0.9)},
                 {"Z", Z_Section(9, 30, 1.2, 0.7)},
                 {"unequal angle", Unequal_Angle(15, 8, 1.0)}};
    for (const Case& c : cases) {
        ASSERT_EQ(Calculate_Placed(c.section, TURNED), 0) << c.name;
        DWQB_Section_Values_Record outline = V;
        ASSERT_EQ(Calculate_Placed(c.section, TURNED, true), 0) << c.name;
        EXPECT_NEAR(V.y_M, outline.y_M, 1e-9 * 40) << c.name;
        EXPECT_NEAR(V.z_M, outline.z_M, 1e-9 * 40) << c.name;
        EXPECT_NEAR(V.I_w, outline.I_w, 1e-9 * outline.I_w + 1e-9) << c.name;
        EXPECT_NEAR(V.I_T, outline.I_T, 1e-12 * outline.I_T) << c.name;
        // The centroid as pole: warping constant and sectorial products.
        double w0 = std::fabs(outline.I_w0) + 1e-9;
        EXPECT_NEAR(V.I_w0, outline.I_w0, 1e-9 * w0) << c.name;
        double products = std::fabs(outline.I_yw) + std::fabs(outline.I_zw) + 1e3;
        EXPECT_NEAR(V.I_yw, outline.I_yw, 1e-9 * products) << c.name;
        EXPECT_NEAR(V.I_zw, outline.I_zw, 1e-9 * products) << c.name;
        EXPECT_NEAR(V.r_w, outline.r_w, 1e-9 * (std::fabs(outline.r_w) + 1)) << c.name;
    }
    // The Z's midline moments: I_y = t_w h^3/12 + 2 b t_f (h/2)^2,
    // I_z = 2 t_f b^3/3, I_yz = t_f b^2 h/2, at its centre.
    const double b = 9, h = 30, t_f = 1.2, t_w = 0.7;
    ASSERT_EQ(Calculate_Placed(Z_Section(b, h, t_f, t_w), NOWHERE, true), 0);
    Hand mid = {2 * b * t_f + h * t_w, 0, h / 2, t_w * h * h * h / 12 + b * t_f * h * h / 2,
                2 * t_f * b * b * b / 3, t_f * b * b * h / 2};
    Expect_Principal(mid, "Z, plain");
}

}  // namespace
