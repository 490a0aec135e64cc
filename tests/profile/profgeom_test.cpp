// The geometry check of a profile: the closed forms of every profile type
// against the exact outline (polygon integrals with the fillets as quarter
// arcs), against published tables (EN 10365, EN 10210-2, EN 10056-1) and
// hand values; the shear areas of EN 1993-1-1 6.2.6(3); the corrections and
// refusals of the dimensions, the weld throats and their print lines, the
// hollow-section finish, HE names, trapezoids, boxes, imported sections and
// the small geometric operations.
#include "profile_fixture.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/polygon_props.h"
#include "lib/texttools.h"
#include "profile/profgeom.h"
#include "profile/secvalues.h"
#include "profile/shapevalues.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

using kxprofile::Parametric;

// ---------------------------------------------------------------------------
// The oracle: the outline as a polygon whose rounded corners are quarter arcs
// of 64 chords, integrated exactly.
// ---------------------------------------------------------------------------

struct Corner {
    double y, z, rho;
};

struct Polygon {
    std::vector<double> y, z;
};

Polygon Rounded(const std::vector<Corner>& c)
{
    Polygon out;
    const size_t n = c.size();
    for (size_t i = 0; i < n; i++) {
        const Corner &a = c[(i + n - 1) % n], &p = c[i], &b = c[(i + 1) % n];
        if (p.rho <= 0) {
            out.y.push_back(p.y);
            out.z.push_back(p.z);
            continue;
        }
        const double la = hypot(a.y - p.y, a.z - p.z), lb = hypot(b.y - p.y, b.z - p.z);
        const double uy = (a.y - p.y) / la, uz = (a.z - p.z) / la;
        const double vy = (b.y - p.y) / lb, vz = (b.z - p.z) / lb;
        const double cy = p.y + p.rho * (uy + vy), cz = p.z + p.rho * (uz + vz);
        for (int k = 0; k <= 64; k++) {
            const double t = PI / 2 * k / 64;
            out.y.push_back(cy - p.rho * (cos(t) * vy + sin(t) * uy));
            out.z.push_back(cz - p.rho * (cos(t) * vz + sin(t) * uz));
        }
    }
    return out;
}

struct Exact {
    double A = 0, S_y = 0, S_z = 0, yy = 0, zz = 0, yz = 0;   // y across from the left, z down
    double U = 0;                                             // of the outer outline

    void Add(const Polygon& poly, int sign)
    {
        const int n = (int)poly.y.size();
        const double* y = poly.y.data();
        const double* z = poly.z.data();
        double signed_area = 0;
        for (int i = 0; i < n; i++) {
            signed_area += y[i] * z[(i + 1) % n] - y[(i + 1) % n] * z[i];
        }
        const double s = sign * (signed_area > 0 ? 1.0 : -1.0);
        A += sign * Polygon_Area(n, y, z);
        S_y += s * Polygon_First_Moment_Z(n, y, z);
        S_z += s * Polygon_First_Moment_Y(n, y, z);
        yy += s * Polygon_Second_Moment_Z(n, y, z);
        zz += s * Polygon_Second_Moment_Y(n, y, z);
        yz += s * Polygon_Product_Moment(n, y, z);
        if (sign > 0) U += Polygon_Perimeter(n, y, z);
    }
};

void Expect_Matches(const Profile_Record& p, const Exact& e, bool product, bool perimeter,
                    const std::string& what)
{
    const double y_c = e.S_y / e.A, z_c = e.S_z / e.A;
    const double I_y = e.zz - e.A * z_c * z_c, I_z = e.yy - e.A * y_c * y_c;
    const double I_yz = -(e.yz - e.A * y_c * z_c);
    EXPECT_NEAR(p.A, e.A, 1e-4 * e.A) << what;
    EXPECT_NEAR(p.y_s, -y_c, 0.01) << what;
    EXPECT_NEAR(p.z_s, z_c, 0.01) << what;
    EXPECT_NEAR(p.I_y, I_y, 5e-4 * I_y) << what;
    EXPECT_NEAR(p.I_z, I_z, 5e-4 * I_z) << what;
    if (product) {
        EXPECT_NEAR(p.I_yz, I_yz, 5e-4 * std::max(I_y, I_z)) << what;
    } else {
        EXPECT_EQ(p.I_yz, 0.0) << what;
    }
    if (perimeter) {
        EXPECT_NEAR(p.U, e.U, 5e-4 * e.U) << what;
    }
}

Exact Outline(const std::vector<Corner>& outer, const std::vector<Corner>& hole = {})
{
    Exact e;
    e.Add(Rounded(outer), 1);
    if (!hole.empty()) e.Add(Rounded(hole), -1);
    return e;
}

struct Oracle_Case {
    const char* what;
    Profile_Record p;
    std::vector<Corner> outer;
    std::vector<Corner> hole;
    bool product;
    bool perimeter;
};

std::vector<Corner> Angle_Outline(double h, double b, double t_w, double t_f, double r, double r2)
{
    return {{0, 0, 0}, {t_w, 0, r2}, {t_w, h - t_f, r}, {b, h - t_f, r2}, {b, h, 0}, {0, h, 0}};
}

std::vector<Corner> I_Outline(double h, double t_w, double b_o, double t_o, double b_u,
                              double t_u, double r)
{
    const double c = std::max(b_o, b_u) / 2, w = t_w / 2;
    return {{c - b_o / 2, 0, 0},      {c + b_o / 2, 0, 0},      {c + b_o / 2, t_o, 0},
            {c + w, t_o, r},          {c + w, h - t_u, r},      {c + b_u / 2, h - t_u, 0},
            {c + b_u / 2, h, 0},      {c - b_u / 2, h, 0},      {c - b_u / 2, h - t_u, 0},
            {c - w, h - t_u, r},      {c - w, t_o, r},          {c - b_o / 2, t_o, 0}};
}

std::vector<Corner> Channel_Outline(double h, double t_w, double b, double t_f, double r,
                                    double r2)
{
    return {{0, 0, 0},         {b, 0, 0},         {b, t_f, r2}, {t_w, t_f, r},
            {t_w, h - t_f, r}, {b, h - t_f, r2}, {b, h, 0},    {0, h, 0}};
}

std::vector<Corner> Tee_Outline(double h, double t_w, double b, double t_f, double r, double r2)
{
    const double c = b / 2, w = t_w / 2;
    return {{0, 0, 0},         {b, 0, 0},     {b, t_f, r2},  {c + w, t_f, r},
            {c + w, h, 0},     {c - w, h, 0}, {c - w, t_f, r}, {0, t_f, r2}};
}

std::vector<Corner> Zed_Outline(double h, double t_w, double b, double t_f, double r, double r2)
{
    const double f = (b + t_w) / 2;
    return {{0, 0, 0},           {f, 0, 0},    {f, h - t_f, r},     {b, h - t_f, r2},
            {b, h, 0},           {b - f, h, 0}, {b - f, t_f, r},    {0, t_f, r2}};
}

std::vector<Oracle_Case> Oracle_Cases()
{
    std::vector<Oracle_Case> cases;
    cases.push_back({"rolled unequal angle", Parametric(3, 150, 10, 100, 12, 0, 0, 1, 12, 6),
                     Angle_Outline(150, 100, 10, 12, 12, 6), {}, true, true});
    cases.push_back({"welded angle", Parametric(3, 150, 10, 100, 12, 0, 0, 0, 12, 6),
                     Angle_Outline(150, 100, 10, 12, 0, 0), {}, true, true});
    cases.push_back({"IPE 300", Parametric(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15, 0),
                     I_Outline(300, 7.1, 150, 10.7, 150, 10.7, 15), {}, false, true});
    cases.push_back({"rolled I, unequal flanges", Parametric(5, 400, 10, 200, 15, 300, 20, 1, 18, 0),
                     I_Outline(400, 10, 200, 15, 300, 20, 18), {}, false, true});
    Profile_Record welded_i = Parametric(4, 400, 10, 200, 15, 300, 20, 0, 0, 0);
    welded_i.a_o = welded_i.a_u = 5;
    cases.push_back({"welded I, unequal flanges", welded_i, I_Outline(400, 10, 200, 15, 300, 20, 0),
                     {}, false, true});
    cases.push_back({"rolled channel", Parametric(12, 200, 6, 80, 11, 0, 0, 1, 13, 6),
                     Channel_Outline(200, 6, 80, 11, 13, 6), {}, false, true});
    cases.push_back({"welded channel", Parametric(6, 200, 6, 80, 11, 0, 0, 0, 0, 0),
                     Channel_Outline(200, 6, 80, 11, 0, 0), {}, false, true});
    cases.push_back({"rolled rectangular hollow section",
                     Parametric(8, 200, 8, 100, 10, 0, 0, 1, 16, 8),
                     {{0, 0, 16}, {100, 0, 16}, {100, 200, 16}, {0, 200, 16}},
                     {{8, 10, 8}, {92, 10, 8}, {92, 190, 8}, {8, 190, 8}}, false, true});
    cases.push_back({"rolled tee", Parametric(11, 100, 11, 100, 11, 0, 0, 1, 11, 5.5),
                     Tee_Outline(100, 11, 100, 11, 11, 5.5), {}, false, true});
    cases.push_back({"rolled half I", Parametric(15, 150, 7.1, 150, 10.7, 0, 0, 1, 15, 0),
                     Tee_Outline(150, 7.1, 150, 10.7, 15, 0), {}, false, true});
    cases.push_back({"rolled Z", Parametric(14, 200, 10, 150, 12, 0, 0, 1, 10, 5),
                     Zed_Outline(200, 10, 150, 12, 10, 5), {}, true, true});
    cases.push_back({"flat bar", Parametric(1, 100, 10, 0, 0, 0, 0, 1, 0, 0),
                     {{0, 0, 0}, {10, 0, 0}, {10, 100, 0}, {0, 100, 0}}, {}, false, true});
    // Box girder with overhangs: the outline runs under the overhangs.
    Profile_Record box = Parametric(16, 500, 10, 300, 20, 300, 25, 0, 0, 0);
    box.b_uo = 50;
    box.b_uu = 30;
    const double c = 200;
    cases.push_back({"box girder", box,
                     {{c - 200, 0, 0}, {c + 200, 0, 0}, {c + 200, 20, 0}, {c + 150, 20, 0},
                      {c + 150, 475, 0}, {c + 180, 475, 0}, {c + 180, 500, 0}, {c - 180, 500, 0},
                      {c - 180, 475, 0}, {c - 150, 475, 0}, {c - 150, 20, 0}, {c - 200, 20, 0}},
                     {{c - 140, 20, 0}, {c + 140, 20, 0}, {c + 140, 475, 0}, {c - 140, 475, 0}},
                     false, true});
    // Trapezoid, open at its foot: the inclined webs t_w / cos(alpha) wide.
    Profile_Record trapezoid = Parametric(17, 200, 8, 150, 10, 250, 0, 0, 0, 0);
    const double alpha = atan(50.0 / 200), web = 8 / cos(alpha);
    const double top_in = 150 + 2 * (10 * tan(alpha) - web), m = 125;
    cases.push_back({"trapezoid", trapezoid,
                     {{m - 75, 0, 0}, {m + 75, 0, 0}, {m + 125, 200, 0}, {m + 125 - web, 200, 0},
                      {m + top_in / 2, 10, 0}, {m - top_in / 2, 10, 0}, {m - 125 + web, 200, 0},
                      {m - 125, 200, 0}},
                     {}, false, false});
    return cases;
}

TEST(ProfileClosedForms, AgreeWithTheExactOutlineOfEveryPlateType)
{
    for (Oracle_Case& c : Oracle_Cases()) {
        ASSERT_EQ(Profile_Check_Geometry(&c.p, nullptr, 0, ""), 0) << c.what;
        Expect_Matches(c.p, Outline(c.outer, c.hole), c.product, c.perimeter, c.what);
        Profile_Clear(&c.p);
    }
}

// The fillet spandrel (1 - pi/4) r² is what a rolled corner adds: the rolled
// angle differs from the sharp one by one root less two toes.
TEST(ProfileClosedForms, FilletSpandrelArea)
{
    Profile_Record rolled = Parametric(3, 100, 10, 100, 10, 0, 0, 1, 12, 6);
    Profile_Record sharp = Parametric(3, 100, 10, 100, 10, 0, 0, 1, 0, 0);
    Profile_Check_Geometry(&rolled, nullptr, 0, "");
    Profile_Check_Geometry(&sharp, nullptr, 0, "");
    EXPECT_NEAR(rolled.A - sharp.A, (1 - PI / 4) * (12 * 12 - 2 * 6 * 6), 1e-9);
    // EN 10056-1: L 100 x 100 x 10 has A = 19.2 cm².
    EXPECT_NEAR(rolled.A / 100, 19.2, 0.05);
}

// A rectangular hollow section B x H x t with outer corner radius r_o and
// inner r_i by EN 10219-2 Annex B (B.2), y across B, z along H:
//   A = 2 t (B + H - 2 t) - (4 - pi)(r_o² - r_i²)
//   I_y = B H³/12 - b h³/12 - 4 [I_ho + A_ho (H/2 - h_o)²] + 4 [I_hi + A_hi (h/2 - h_i)²]
//   with b = B - 2 t, h = H - 2 t, for each corner spandrel of radius r:
//   A_h = (1 - pi/4) r², its centroid h_h = (10 - 3 pi)/(12 - 3 pi) r from
//   both faces, its own moment I_h = (1/3 - pi/16 - 1/(3 (12 - 3 pi))) r⁴;
//   the outer outline 2 (B + H) - (8 - 2 pi) r_o;
//   I_t = t³ h_p/3 + 2 K A_p, h_p = 2 (B - t + H - t) - 2 R_c (4 - pi),
//   A_p = (B - t)(H - t) - R_c² (4 - pi), K = 2 A_p t / h_p, R_c = (r_o + r_i)/2.
struct Annex_B_Values {
    double A, I_y, I_z, U, I_t;
};

double Annex_B_Moment(double B, double H, double t, double r_o, double r_i)
{
    const double c = (10 - 3 * PI) / (12 - 3 * PI), own = 1.0 / 3 - PI / 16 - 1 / (3 * (12 - 3 * PI));
    const double b = B - 2 * t, h = H - 2 * t;
    const double A_o = (1 - PI / 4) * r_o * r_o, A_i = (1 - PI / 4) * r_i * r_i;
    return B * H * H * H / 12 - b * h * h * h / 12 -
           4 * (own * pow(r_o, 4) + A_o * pow(H / 2 - c * r_o, 2)) +
           4 * (own * pow(r_i, 4) + A_i * pow(h / 2 - c * r_i, 2));
}

Annex_B_Values Annex_B(double B, double H, double t, double r_o, double r_i)
{
    Annex_B_Values v;
    v.A = 2 * t * (B + H - 2 * t) - (4 - PI) * (r_o * r_o - r_i * r_i);
    v.I_y = Annex_B_Moment(B, H, t, r_o, r_i);
    v.I_z = Annex_B_Moment(H, B, t, r_o, r_i);
    v.U = 2 * (B + H) - (8 - 2 * PI) * r_o;
    const double R_c = (r_o + r_i) / 2;
    const double h_p = 2 * (B - t + H - t) - 2 * R_c * (4 - PI);
    const double A_p = (B - t) * (H - t) - R_c * R_c * (4 - PI);
    v.I_t = t * t * t * h_p / 3 + 2 * (2 * A_p * t / h_p) * A_p;
    return v;
}

// A hollow section has rounded corners however it is made: the given radii
// shape the closed forms and the engine's plate model with the rolled switch
// 0 as with 1 (a cold-formed RHS 200 x 100 x 6 with r 12 / 6 lost 2.8 % of A
// and gained 5.3 % on I_y with the switch 0); without radii the corners are
// sharp.
TEST(ProfileClosedForms, HollowSectionCornersFollowEN10219AnnexB)
{
    struct Case {
        const char* what;
        double H, B, t, r_o, r_i;
    };
    const Case cases[] = {
        {"RHS 200 x 100 x 6, r 12 / 6", 200, 100, 6, 12, 6},
        {"SHS 100 x 10, r 25 / 15", 100, 100, 10, 25, 15},
        {"RHS 120 x 80 x 4, sharp", 120, 80, 4, 0, 0},
    };
    // The program places a spandrel's centroid at 0.22337 r, five digits of
    // (10 - 3 pi)/(12 - 3 pi): the second moments agree to 1e-6.
    const double share = 1e-6;
    for (const Case& c : cases) {
        const Annex_B_Values v = Annex_B(c.B, c.H, c.t, c.r_o, c.r_i);
        for (int rolled = 0; rolled <= 1; rolled++) {
            Profile_Record p = Parametric(8, c.H, c.t, c.B, c.t, 0, 0, rolled, c.r_o, c.r_i);
            ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0) << c.what << rolled;
            EXPECT_NEAR(p.A, v.A, 1e-9 * v.A) << c.what << " rolled " << rolled;
            EXPECT_NEAR(p.I_y, v.I_y, share * v.I_y) << c.what << " rolled " << rolled;
            EXPECT_NEAR(p.I_z, v.I_z, share * v.I_z) << c.what << " rolled " << rolled;
            EXPECT_NEAR(p.U, v.U, 1e-9 * v.U) << c.what << " rolled " << rolled;
            // Annex B's I_t is the thin-walled Bredt value at the mean radius.
            EXPECT_NEAR(p.I_T, v.I_t, 0.03 * v.I_t) << c.what << " rolled " << rolled;
            Profile_Clear(&p);
        }
    }
}

// ---------------------------------------------------------------------------
// Published tables and hand values
// ---------------------------------------------------------------------------

struct Published_Case {
    const char* what;
    Profile_Record p;
    double A, I_y, I_z;   // cm², cm⁴, cm⁴
    double A_vz;          // cm², 0 when not published
    double share;         // allowed relative difference
};

TEST(ProfileClosedForms, PublishedSectionValues)
{
    const Published_Case cases[] = {
        // EN 10365 with the root radius as a quarter circle.
        {"HE 280 A", Parametric(5, 270, 8, 280, 13, 280, 13, 1, 24, 0), 97.26, 13670, 4763, 31.74,
         0.001},
        {"IPE 300", Parametric(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15, 0), 53.81, 8356, 603.8,
         25.68, 0.001},
        {"HE 200 B", Parametric(5, 200, 9, 200, 15, 200, 15, 1, 18, 0), 78.08, 5696, 2003, 24.83,
         0.001},
        // EN 10210-2 hot-finished tube.
        {"tube 88.9 x 5", Parametric(9, 88.9, 5, 0, 0, 0, 0, 1, 0, 0), 13.18, 116.4, 116.4, 0,
         0.001},
    };
    for (Published_Case c : cases) {
        ASSERT_EQ(Profile_Check_Geometry(&c.p, nullptr, 0, ""), 0) << c.what;
        EXPECT_NEAR(c.p.A / 100, c.A, c.share * c.A) << c.what;
        EXPECT_NEAR(c.p.I_y / 1e4, c.I_y, c.share * c.I_y) << c.what;
        EXPECT_NEAR(c.p.I_z / 1e4, c.I_z, c.share * c.I_z) << c.what;
        if (c.A_vz > 0) {
            EXPECT_NEAR(c.p.A_vz / 100, c.A_vz, c.share * c.A_vz) << c.what;
        }
    }
}

// Solid bars and the tube by their closed forms, with their perimeters and
// shear areas (EN 1993-1-1 6.2.6(3) g, h).
TEST(ProfileClosedForms, BarsAndTube)
{
    Profile_Record flat = Parametric(1, 100, 10, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&flat, nullptr, 0, ""), 0);
    EXPECT_EQ(flat.rolled, 1);
    EXPECT_DOUBLE_EQ(flat.A, 1000);
    EXPECT_NEAR(flat.I_y, 10 * 1e6 / 12, 1e-6);
    EXPECT_NEAR(flat.I_z, 100 * 1000 / 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(flat.z_s, 50);
    EXPECT_DOUBLE_EQ(flat.y_s, -5);
    EXPECT_DOUBLE_EQ(flat.U, 220);
    EXPECT_DOUBLE_EQ(flat.A_vz, 1000);
    EXPECT_DOUBLE_EQ(flat.A_vy, 1000);
    EXPECT_DOUBLE_EQ(flat.d_w, 100);
    // St. Venant, Timoshenko's k1 = 0.282 for a side ratio 4.
    Profile_Record compact = Parametric(1, 40, 10, 0, 0, 0, 0, 1, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&compact, nullptr, 0, ""), 0);
    EXPECT_NEAR(compact.I_T / (40 * 1000), 0.281, 0.001);

    Profile_Record round = Parametric(2, 20, 3, 5, 5, 5, 5, 0, 4, 2);
    ASSERT_EQ(Profile_Check_Geometry(&round, nullptr, 0, ""), 0);
    EXPECT_EQ(round.t_w, 0.0);
    EXPECT_EQ(round.b_fo + round.t_fo + round.b_fu + round.t_fu + round.r + round.r2, 0.0);
    EXPECT_NEAR(round.A, PI * 100, 1e-9);
    EXPECT_NEAR(round.I_y, PI / 4 * 1e4, 1e-9);
    EXPECT_NEAR(round.I_z, PI / 4 * 1e4, 1e-9);
    EXPECT_NEAR(round.I_T, PI / 2 * 1e4, 1e-9);
    EXPECT_DOUBLE_EQ(round.z_s, 10);
    EXPECT_DOUBLE_EQ(round.y_s, -10);
    EXPECT_NEAR(round.U, PI * 20, 1e-12);
    EXPECT_DOUBLE_EQ(round.A_vz, round.A);
    EXPECT_EQ(round.d_w, 0.0);

    Profile_Record tube = Parametric(9, 88.9, 5, 0, 0, 0, 0, 0, 3, 3);
    ASSERT_EQ(Profile_Check_Geometry(&tube, nullptr, 0, ""), 0);
    EXPECT_EQ(tube.rolled, 1);
    EXPECT_EQ(tube.r2, 0.0);
    EXPECT_NEAR(tube.A, PI * 5 * 83.9, 1e-9);
    EXPECT_NEAR(tube.I_y, PI / 4 * (pow(44.45, 4) - pow(39.45, 4)), 1e-6);
    EXPECT_NEAR(tube.A_vz, 2 * tube.A / PI, 1e-9);
    EXPECT_NEAR(tube.A_vy, 2 * tube.A / PI, 1e-9);
    EXPECT_DOUBLE_EQ(tube.d_w, 78.9);
    EXPECT_DOUBLE_EQ(tube.z_s, 44.45);
    EXPECT_DOUBLE_EQ(tube.y_s, -44.45);
}

// Perimeters of rolled sections against the published surface per metre:
// IPE 300 1.160 m²/m, UPE 200 0.695 m²/m (EN 10365 tables).
TEST(ProfileClosedForms, PublishedPerimeters)
{
    Profile_Record ipe = Parametric(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15, 0);
    Profile_Record upe = Parametric(12, 200, 6, 80, 11, 0, 0, 1, 13, 0);
    Profile_Check_Geometry(&ipe, nullptr, 0, "");
    Profile_Check_Geometry(&upe, nullptr, 0, "");
    EXPECT_NEAR(ipe.U / 1000, 1.160, 0.001);
    EXPECT_NEAR(upe.U / 1000, 0.695, 0.002);
}

// Trapezoid: the solid trapezoid's closed forms and the open profile.
TEST(ProfileClosedForms, Trapezoids)
{
    double A, I_y, z_s, I_z;
    Trapezoid_Values(6, 2, 4, &A, &I_y, &z_s, &I_z);
    EXPECT_DOUBLE_EQ(A, 18);
    // From the foot: h (2a + b)/(3 (a + b)) = 6 * 8 / 18.
    EXPECT_NEAR(z_s, 6 - 48.0 / 18, 1e-12);
    EXPECT_NEAR(I_y, 216 * (36 + 16) / (36.0 * 6), 1e-12);
    EXPECT_NEAR(I_z, (16 + 4) * 6 * 6 / 48.0, 1e-12);
    Trapezoid_Values(6, 3, 3, &A, &I_y, &z_s, &I_z);
    EXPECT_DOUBLE_EQ(A, 18);
    EXPECT_DOUBLE_EQ(I_y, 3 * 216 / 12.0);
    EXPECT_DOUBLE_EQ(I_z, 27 * 6 / 12.0);
    EXPECT_DOUBLE_EQ(z_s, 3);
    // No trapezoid narrower at its foot, no width or height below 0.001.
    A = I_y = z_s = I_z = 1;
    Trapezoid_Values(6, 4, 2, &A, &I_y, &z_s, &I_z);
    EXPECT_EQ(A + I_y + z_s + I_z, 0.0);
    Trapezoid_Values(0.0005, 4, 6, &A, nullptr, nullptr, nullptr);
    EXPECT_EQ(A, 0.0);
    EXPECT_DOUBLE_EQ(Trapezoid_Area(6, 2, 4), 18);
    EXPECT_DOUBLE_EQ(Trapezoid_Area(6, 4, 2), 24);

    Profile_Record t = Parametric(17, 200, 8, 150, 10, 250, 0, 1, 5, 5);
    ASSERT_EQ(Profile_Check_Geometry(&t, nullptr, 0, ""), 0);
    EXPECT_EQ(t.rolled + t.r + t.r2, 0.0);
    const double alpha = atan(50.0 / 200);
    EXPECT_NEAR(Profile_Web_Inclination(&t), alpha, 1e-15);
    EXPECT_NEAR(t.U, 150 + 250 + 400 / cos(alpha), 1e-9);
    EXPECT_NEAR(t.A_vz, 2 * 8 * 190, 1e-9);
    EXPECT_NEAR(t.A_vy, t.A - t.A_vz, 1e-9);
    EXPECT_NEAR(t.d_w, 190 / cos(alpha), 1e-9);
    EXPECT_NEAR(t.c_fo, 150 + 2 * (10 * tan(alpha) - 8 / cos(alpha)), 1e-9);
    EXPECT_NEAR(t.y_s, -125, 1e-9);
}

// A top too narrow for its inclined webs, b_fo < 2 (t_w / cos alpha - t_fo tan
// alpha), and a foot more than h wider than the top are refused: the check
// widened the top and cut the foot, and the page showed a section other than
// the one typed. A foot narrower than the top is refused as before.
TEST(ProfileCheck, TrapezoidThatCannotHoldItsWebsIsRefused)
{
    // h = 100, t_w = 20, t_fo = 10, b_fu = 30 + b_fo: tan alpha = 15 / 100.
    const double alpha = atan(15.0 / 100);
    const double b_min = 2 * (20 / cos(alpha) - 10 * tan(alpha));   // 37.45 mm
    struct Case {
        const char* what;
        Profile_Record p;
        int refused;
    } const cases[] = {
        {"top too narrow for its webs", Parametric(17, 100, 20, 10, 10, 40, 0, 0, 0, 0), 1},
        {"top 0.01 mm below b_min", Parametric(17, 100, 20, b_min - 0.01, 10, b_min + 29.99, 0, 0, 0, 0), 1},
        {"top at b_min", Parametric(17, 100, 20, b_min, 10, b_min + 30, 0, 0, 0, 0), 0},
        {"foot 350 mm wider than the top, h = 100", Parametric(17, 100, 5, 50, 10, 400, 0, 0, 0, 0), 1},
        {"foot h wider than the top", Parametric(17, 100, 5, 50, 10, 150, 0, 0, 0, 0), 0},
        {"foot narrower than the top", Parametric(17, 100, 5, 200, 10, 150, 0, 0, 0, 0), 1},
    };
    for (const Case& c : cases) {
        Profile_Record t = c.p;
        EXPECT_EQ(Profile_Check_Geometry(&t, nullptr, 0, ""), c.refused) << c.what;
        EXPECT_EQ(t.b_fo, c.p.b_fo) << c.what << ": the top keeps its width";
        EXPECT_EQ(t.b_fu, c.p.b_fu) << c.what << ": the foot keeps its width";
    }
}

// ---------------------------------------------------------------------------
// Shear areas, EN 1993-1-1 6.2.6(3) with eta = 1
// ---------------------------------------------------------------------------

struct Shear_Case {
    const char* what;
    Profile_Record p;
    double A_vz;   // mm², from the standard's formula by hand (0: the area is used)
    double A_vy;
};

TEST(ProfileShearAreas, FollowTheStandard)
{
    const double fillet = 1 - PI / 4;
    // Rolled I: A - 2 b t_f + (t_w + 2 r) t_f (a), the flanges for A_vy.
    const double a_he = 2 * 280 * 13 + 8 * 244 + 4 * fillet * 576;
    // Rolled channel: A - 2 b t_f + (t_w + r) t_f (b).
    const double a_u = 2 * 80 * 11 + 6 * 178 + 2 * fillet * 169;
    // Rolled tee: A - b t_f + (t_w + 2 r) t_f / 2 (c).
    const double a_t = 100 * 11 + 11 * 89 + 2 * fillet * 121 - 2 * fillet * 5.5 * 5.5;
    Profile_Record welded_c = Parametric(6, 300, 8, 100, 12, 0, 0, 0, 0, 0);
    Profile_Record welded_z = Parametric(14, 300, 8, 150, 12, 0, 0, 0, 0, 0);
    Profile_Record welded_i = Parametric(4, 400, 10, 200, 15, 300, 20, 0, 0, 0);
    Profile_Record welded_box = Parametric(16, 500, 10, 300, 20, 300, 25, 0, 0, 0);
    Profile_Record rhs = Parametric(8, 200, 8, 100, 8, 0, 0, 1, 0, 0);
    const double a_rhs = 2 * 100 * 8 + 2 * 8 * 184;
    const double a_rhs_6 = 2 * 100 * 6 + 2 * 6 * 188, a_shs = 2 * 150 * 8 + 2 * 8 * 134;
    // Rolled angles of EN 10056-1 (legs h, b, thickness t, root radius 12,
    // toe radii 6): A = (h + b - t) t + (1 - pi/4) (r1² - 2 r2²), L 100 x 10
    // 19.2 cm², L 150 x 90 x 10 23.2 cm² as published. Each leg carries the
    // shear force along it, so the leg parallel to the load forms the shear
    // area; the program takes the form of (f), A h/(b + h), for the whole
    // section with its fillet, and the rest A b/(b + h) across: an equal
    // angle's two are A/2 each. Either stays below the leg's own plastic
    // shear area h t (the leg alone at tau = f_y/3^0.5, 6.2.6(2)), on the
    // safe side. The catalogue's own table of shear areas took t_f h and t_f
    // b, which the catalogue's t_f of an angle made its leg thickness again,
    // but not the program's rule.
    const double a_l100 = (100 + 100 - 10) * 10 + fillet * (144 - 2 * 36.0);
    const double a_l150 = (150 + 90 - 10) * 10 + fillet * (144 - 2 * 36.0);
    EXPECT_NEAR(a_l100 / 100, 19.2, 0.05);
    EXPECT_NEAR(a_l150 / 100, 23.2, 0.05);
    const Shear_Case cases[] = {
        {"rolled angle L 100 x 10", Parametric(3, 100, 10, 100, 10, 0, 0, 1, 12, 6), a_l100 / 2, a_l100 / 2},
        {"rolled angle L 150 x 90 x 10", Parametric(3, 150, 10, 90, 10, 0, 0, 1, 12, 6), a_l150 * 150 / 240,
         a_l150 * 90 / 240},
        {"rolled I", Parametric(5, 270, 8, 280, 13, 280, 13, 1, 24, 0),
         a_he - 2 * 280 * 13 + (8 + 48) * 13, 2 * 280 * 13},
        {"rolled channel", Parametric(12, 200, 6, 80, 11, 0, 0, 1, 13, 0),
         a_u - 2 * 80 * 11 + (6 + 13) * 11, a_u - (a_u - 2 * 80 * 11 + (6 + 13) * 11)},
        {"rolled tee", Parametric(11, 100, 11, 100, 11, 0, 0, 1, 11, 5.5),
         a_t - 100 * 11 + (11 + 22) * 11 / 2.0, a_t - (a_t - 100 * 11 + (11 + 22) * 11 / 2.0)},
        // Welded sections: the webs between the flanges, eta h_w t_w (d); the
        // flanges A - sum h_w t_w for A_vy (e).
        {"welded I", welded_i, 10 * 365, 200 * 15 + 300 * 20},
        {"welded box", welded_box, 2 * 10 * 455, 0},
        {"welded channel", welded_c, 8 * 276, 2 * 100 * 12 + 8 * 276 - 8 * 276},
        {"welded Z", welded_z, 8 * 276, (150 + 8) * 12},
        // Rolled rectangular hollow section, load parallel to the depth: A h / (b + h) (f).
        {"rectangular hollow section", rhs, a_rhs * 200 / 300, a_rhs * 100 / 300},
        // (f) holds for every rectangular hollow section of uniform thickness,
        // "gewalzt" or not: A h/(b + h) and A b/(b + h), an SHS's two equal.
        {"RHS 200 x 100 x 6, not rolled", Parametric(8, 200, 6, 100, 6, 0, 0, 0, 0, 0), a_rhs_6 * 200 / 300,
         a_rhs_6 * 100 / 300},
        {"SHS 150 x 8, not rolled", Parametric(8, 150, 8, 150, 8, 0, 0, 0, 0, 0), a_shs / 2, a_shs / 2},
        // Walls of two thicknesses are no section of (f): the webs between the
        // flanges (d), the rest for A_vy (e), rolled or not.
        {"RHS 200 x 100, t_w 6, t_f 10, rolled", Parametric(8, 200, 6, 100, 10, 0, 0, 1, 0, 0), 2 * 6 * 180,
         2 * 100 * 10},
        {"RHS 200 x 100, t_w 6, t_f 10, not rolled", Parametric(8, 200, 6, 100, 10, 0, 0, 0, 0, 0), 2 * 6 * 180,
         2 * 100 * 10},
    };
    for (Shear_Case c : cases) {
        ASSERT_EQ(Profile_Check_Geometry(&c.p, nullptr, 0, ""), 0) << c.what;
        EXPECT_NEAR(c.p.A_vz, c.A_vz, 1e-6 * c.A_vz) << c.what;
        if (c.A_vy > 0) {
            EXPECT_NEAR(c.p.A_vy, c.A_vy, 1e-6 * c.A_vy) << c.what;
        }
        if (c.p.type == PROFILE_ANGLE) {
            EXPECT_LE(c.p.A_vz, c.p.h * c.p.t_w) << c.what;
            EXPECT_LE(c.p.A_vy, c.p.b_fo * c.p.t_fo) << c.what;
        }
    }
    // An SHS 150 x 8 with its corner radii (EN 10219-2: outer 2 t, inner t),
    // cold-formed and "gewalzt" 0: A/2 both ways by (f).
    for (int rolled : {0, 1}) {
        Profile_Record shs = Parametric(8, 150, 8, 150, 8, 0, 0, rolled, 16, 8);
        ASSERT_EQ(Profile_Check_Geometry(&shs, nullptr, 0, ""), 0) << rolled;
        EXPECT_NEAR(shs.A_vz, shs.A / 2, 1e-9 * shs.A) << rolled;
        EXPECT_NEAR(shs.A_vy, shs.A / 2, 1e-9 * shs.A) << rolled;
    }
}

// ---------------------------------------------------------------------------
// Corrections and refusals
// ---------------------------------------------------------------------------

struct Refusal_Case {
    const char* what;
    Profile_Record p;
};

struct Refusal_Case_Text {
    const char* what;
    Profile_Record p;
    const char* line;   // the refusal
};

TEST(ProfileCheck, RefusesDimensionsThatCannotBeUsed)
{
    Profile_Record box_overhang = Parametric(16, 500, 10, 100, 20, 100, 20, 0, 0, 0);
    box_overhang.b_uo = 60;
    Profile_Record box_steep = Parametric(16, 100, 10, 200, 10, 250, 10, 0, 0, 0);
    Profile_Record nan_height = Parametric(1, NAN, 10, 0, 0, 0, 0, 1, 0, 0);
    const Refusal_Case cases[] = {
        {"angle leg narrower than its thickness", Parametric(3, 100, 10, 8, 10, 0, 0, 1, 0, 0)},
        {"angle without second leg thickness", Parametric(3, 100, 10, 100, 0, 0, 0, 1, 0, 0)},
        {"I without flanges", Parametric(4, 300, 7, 150, 0, 150, 0, 1, 0, 0)},
        {"I lower than its flanges", Parametric(4, 20, 7, 150, 12, 150, 12, 1, 0, 0)},
        {"channel lower than two flanges", Parametric(6, 20, 6, 80, 11, 0, 0, 1, 0, 0)},
        {"tube thicker than its radius", Parametric(9, 20, 11, 0, 0, 0, 0, 1, 0, 0)},
        {"tee without web", Parametric(11, 100, 0, 100, 10, 0, 0, 1, 0, 0)},
        {"flat bar without thickness", Parametric(1, 100, 0, 0, 0, 0, 0, 1, 0, 0)},
        {"round bar without diameter", Parametric(2, 0, 0, 0, 0, 0, 0, 1, 0, 0)},
        {"hollow section without wall", Parametric(8, 100, 0, 100, 5, 0, 0, 1, 0, 0)},
        // The old check took these and gave A = -269.4 cm² and a negative I_y.
        {"hollow section walls deeper than half its height", Parametric(8, 3, 40, 71, 1510, 0, 0, 0, 0, 0)},
        {"hollow section walls wider than half its width", Parametric(8, 200, 60, 100, 10, 0, 0, 1, 0, 0)},
        {"box overhang wider than half the flange", box_overhang},
        {"box flanges too different for its height", box_steep},
        {"trapezoid lower than its flange", Parametric(17, 5, 5, 100, 10, 120, 0, 0, 0, 0)},
        {"height that is no number", nan_height},
        {"type beyond 17", Parametric(18, 100, 10, 100, 10, 100, 10, 1, 0, 0)},
        {"negative type", Parametric(-1, 100, 10, 100, 10, 100, 10, 1, 0, 0)},
    };
    for (Refusal_Case c : cases) {
        c.p.A = 123;
        FILE* print = tmpfile();
        Para_Reset();
        EXPECT_EQ(Profile_Check_Geometry(&c.p, print, 0, "Stütze: "), 1) << c.what;
        EXPECT_EQ(c.p.A, 123) << c.what << ": derived values keep their contents";
        EXPECT_EQ(kxprofile::Paragraph_Text(print),
                  std::string("Stütze: Fehler bei der Querschnittsbeschreibung" OLI_NO_BREAK_SPACE) + Oli_Mark_Error() +
                      "\n")
            << c.what;
        fclose(print);
    }
}

// Radii that the plates of a rolled parametric profile cannot hold belong to
// no rolled profile: the check refuses them with one line that names the
// radius and the plate, and leaves the derived values as they were. The
// limits are those of the geometry: a toe radius rounds the inner corner of
// a tip and can take at most its whole thickness (rolled profiles have
// r2 = t/2 or r/2, EN 10056-1, EN 10055, DIN 1026-1); root fillet and toe
// rounding lie one after the other on the flange's clear outstand; two root
// fillets on the clear web; a hollow section's outer corner radius is at
// most half the side and leaves a wall at the corner while
// r_o < r_i + (2 + sqrt 2) t (the inner arc about (t + r_i, t + r_i) inside
// the outer one about (r_o, r_o)). A catalogue profile and a welded one keep
// their way through the check.
TEST(ProfileCheck, RefusesRadiiThePlatesCannotHold)
{
    const Refusal_Case_Text cases[] = {
        {"angle toe radius above the leg thickness",
         Parametric(PROFILE_ANGLE, 100, 10, 100, 10, 100, 10, 1, 12, 15),
         "Randausrundung r2 = 15 mm ist größer als die Dicke des waagerechten Schenkels an der Spitze "
         "(t_f = 10 mm)"},
        {"angle toe radius above the thinner leg",
         Parametric(PROFILE_ANGLE, 100, 8, 100, 12, 100, 12, 1, 12, 10),
         "Randausrundung r2 = 10 mm ist größer als die Dicke des senkrechten Schenkels an der Spitze "
         "(t_w = 8 mm)"},
        {"angle root fillet past the leg", Parametric(PROFILE_ANGLE, 100, 10, 100, 10, 100, 10, 1, 95, 5),
         "Ausrundung r = 95 mm und Randausrundung r2 = 5 mm sind zusammen länger als der waagerechte "
         "Schenkel innen (b - t_w = 90 mm)"},
        {"tee toe radius above the flange", Parametric(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11, 12),
         "Randausrundung r2 = 12 mm ist größer als die Dicke des Flansches an der Spitze (t_f = 11 mm)"},
        {"tee radii longer than the outstand", Parametric(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 40, 5),
         "Ausrundung r = 40 mm und Randausrundung r2 = 5 mm sind zusammen länger als der freie Flansch "
         "((b - t_w)/2 = 44.5 mm)"},
        {"tee root fillet deeper than the stem", Parametric(PROFILE_T, 100, 11, 300, 11, 0, 0, 1, 95, 5),
         "Ausrundung r = 95 mm ist größer als der Steg unter dem Flansch (h - t_f = 89 mm)"},
        {"channel toe radius above the flange", Parametric(PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5, 12),
         "Randausrundung r2 = 12 mm ist größer als die Dicke des Flansches an der Spitze (t_f = 11.5 mm)"},
        {"channel root fillets deeper than the web", Parametric(PROFILE_U, 200, 8.5, 200, 11.5, 0, 0, 1, 89, 5),
         "Ausrundung r = 89 mm ist größer als die halbe lichte Steghöhe ((h - 2 t_f)/2 = 88.5 mm)"},
        {"Z radii longer than the outstand", Parametric(PROFILE_Z, 160, 8.5, 70, 11, 0, 0, 1, 30, 4),
         "Ausrundung r = 30 mm und Randausrundung r2 = 4 mm sind zusammen länger als der freie Flansch "
         "((b - t_w)/2 = 30.75 mm)"},
        {"I root fillet past the outstand", Parametric(PROFILE_I, 200, 6, 100, 8, 100, 8, 1, 50, 0),
         "Ausrundung r = 50 mm ist größer als der freie Flansch ((b_o - t_w)/2 = 47 mm)"},
        {"I root fillets deeper than the web", Parametric(PROFILE_I, 100, 6, 200, 8, 200, 8, 1, 43, 0),
         "Ausrundung r = 43 mm ist größer als die halbe lichte Steghöhe ((h - t_fo - t_fu)/2 = 42 mm)"},
        {"hollow section outer radius above half the side",
         Parametric(PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 0, 0, 1, 26, 21),
         "Außenradius r = 26 mm ist größer als die halbe kürzere Seite (25 mm)"},
        {"hollow section inner radius above half the clear side",
         Parametric(PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 0, 0, 1, 10, 21),
         "Innenradius r2 = 21 mm ist größer als die halbe kürzere lichte Seite (20 mm)"},
        {"hollow section corner without wall", Parametric(PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 0, 0, 1, 18, 0),
         "Außenradius r = 18 mm und Innenradius r2 = 0 mm lassen in der Ecke keine Wand (t = 5 mm)"},
    };
    for (Refusal_Case_Text c : cases) {
        c.p.A = 123;
        FILE* print = tmpfile();
        Para_Reset();
        EXPECT_EQ(Profile_Check_Geometry(&c.p, print, 0, "Stütze: "), 1) << c.what;
        EXPECT_EQ(c.p.A, 123) << c.what << ": derived values keep their contents";
        EXPECT_EQ(kxprofile::Paragraph_Text(print),
                  std::string("Stütze: ") + c.line + OLI_NO_BREAK_SPACE + Oli_Mark_Error() + "\n")
            << c.what;
        fclose(print);
    }
    // Just inside the limits (r2 = t, r + r2 = b - t_w, r_o = r_i + 3.4 t)
    // the check takes them; a welded angle has no radii, and a catalogue
    // profile's come from the catalogue.
    const Profile_Record taken[] = {
        Parametric(PROFILE_ANGLE, 100, 10, 100, 10, 100, 10, 1, 80, 10),
        Parametric(PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 0, 0, 1, 17, 0),
        Parametric(PROFILE_ANGLE, 100, 10, 100, 10, 100, 10, 0, 95, 15),
    };
    for (Profile_Record p : taken) {
        EXPECT_EQ(Profile_Radii_Refusal(&p), nullptr);
        EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0) << p.type;
        Profile_Clear(&p);
    }
    Profile_Record rolled = Parametric(PROFILE_ANGLE, 100, 10, 100, 10, 100, 10, 1, 95, 15);
    rolled.kind = PROFILE_ROLLED;
    EXPECT_EQ(Profile_Radii_Refusal(&rolled), nullptr);
}

// The area of a hollow section with sharp corners is b h - (b - 2 t_w)(h - 2 t_f):
// walls that meet leave the solid rectangle b h, which the check still takes.
TEST(ProfileCheck, HollowSectionWallsFitTheOutline)
{
    struct Case {
        double h, t_w, b, t_f;
        double A;   // mm², the closed form above
    } const cases[] = {
        {200, 10, 100, 10, 200 * 100 - 80 * 180},
        {100, 50, 100, 50, 100 * 100},   // walls meet both ways: solid
        {100, 5, 60, 50, 100 * 60},      // top and bottom walls meet
    };
    for (const Case& c : cases) {
        Profile_Record p = Parametric(8, c.h, c.t_w, c.b, c.t_f, 0, 0, 0, 0, 0);
        // hot finished: EN 10210 rows reach 80 mm, a cold-formed one's 40 mm
        p.hot_finished = 1;
        ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, nullptr), 0) << c.h << " x " << c.b;
        EXPECT_NEAR(p.A, c.A, 1e-6 * c.A) << c.h << " x " << c.b;
        EXPECT_GT(p.I_y, 0);
        EXPECT_GT(p.I_z, 0);
    }
}

// A flange narrower than its web is no longer widened (it formed a section
// nobody meant, see FlangeNarrowerThanItsWebs): the missing flange thickness
// and the toe radius an I has not are what is corrected.
TEST(ProfileCheck, CorrectsWhatCanBeCorrected)
{
    Profile_Record narrow = Parametric(4, 300, 8, 150, 0, 150, 12, 1, 15, 7);
    ASSERT_EQ(Profile_Check_Geometry(&narrow, nullptr, 0, ""), 0);
    EXPECT_EQ(narrow.b_fo, 150);
    EXPECT_EQ(narrow.t_fo, 12);
    EXPECT_EQ(narrow.r2, 0.0);
    Profile_Record angle = Parametric(3, 100, 10, 80, 10, 50, 5, 0, 0, 0);
    angle.through_o = angle.through_u = 1;
    ASSERT_EQ(Profile_Check_Geometry(&angle, nullptr, 0, ""), 0);
    EXPECT_EQ(angle.b_fu + angle.t_fu + angle.through_o + angle.through_u, 0.0);
    Profile_Record rhs = Parametric(8, 200, 8, 100, 10, 50, 5, 0, 0, 0);
    rhs.a_o = 4;
    ASSERT_EQ(Profile_Check_Geometry(&rhs, nullptr, 0, ""), 0);
    EXPECT_EQ(rhs.b_fu, 100);
    EXPECT_EQ(rhs.t_fu, 10);
    EXPECT_EQ(rhs.a_u, 4);
    Profile_Record box = Parametric(16, 500, 10, 100, 20, 100, 0, 1, 10, 5);
    box.a_o = 4;
    ASSERT_EQ(Profile_Check_Geometry(&box, nullptr, 0, ""), 0);
    EXPECT_EQ(box.b_fo, 100);
    EXPECT_EQ(box.t_fu, 20);
    EXPECT_EQ(box.rolled + box.r + box.r2 + box.a_o + box.a_u, 0.0);
    // Calling the check twice gives the same record.
    Profile_Record again = rhs;
    ASSERT_EQ(Profile_Check_Geometry(&again, nullptr, 0, ""), 0);
    EXPECT_EQ(memcmp(&again, &rhs, sizeof again), 0);
}

// A fillet weld below 3 mm becomes 3 mm and the print list says so (with a full
// stop at the top, without at the bottom); a through-welded flange counts with
// a = t_w/2; 0.01 mm is no weld.
TEST(ProfileCheck, WeldThroats)
{
    FILE* print = tmpfile();
    Para_Reset();
    Profile_Record p = Parametric(4, 300, 10, 150, 12, 150, 12, 0, 0, 0);
    p.a_o = 2;
    p.a_u = 2;
    ASSERT_EQ(Profile_Check_Geometry(&p, print, 0, "Pos 1: "), 0);
    EXPECT_EQ(p.a_o, 3.0);
    EXPECT_EQ(p.a_u, 3.0);
    EXPECT_EQ(kxprofile::Paragraph_Text(print),
              "Pos 1: wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt.\n"
              "Pos 1: wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt\n");
    fclose(print);
    Profile_Record through = Parametric(4, 300, 10, 150, 12, 150, 12, 0, 0, 0);
    through.through_o = 2;
    through.a_u = 0.01;
    ASSERT_EQ(Profile_Check_Geometry(&through, nullptr, 0, ""), 0);
    EXPECT_EQ(through.a_o, 5.0);
    EXPECT_EQ(through.a_u, 0.01);
    EXPECT_EQ(through.symmetric, 0);
    // One weld value for the types without a bottom flange.
    Profile_Record tee = Parametric(11, 200, 10, 150, 12, 0, 0, 0, 0, 0);
    tee.a_o = 4;
    tee.a_u = 7;
    ASSERT_EQ(Profile_Check_Geometry(&tee, nullptr, 0, ""), 0);
    EXPECT_EQ(tee.a_u, 4.0);
}

TEST(ProfileCheck, CatalogueNamesAndFinish)
{
    struct Case {
        int type;
        const char* name;
        int hot_finished;
    };
    for (const Case& c : {Case{9, "R 88.9 x 5.0(w)", 1}, Case{9, "R 88.9 x 5.0(k)", 0},
                          Case{8, "RR 200 x 100 x 8(k)", 0}, Case{8, "RR200X100X8", 1}}) {
        Profile_Record p = c.type == 9 ? Parametric(9, 88.9, 5, 0, 0, 0, 0, 1, 0, 0)
                                       : Parametric(8, 200, 8, 100, 8, 0, 0, 1, 12, 8);
        p.kind = PROFILE_ROLLED;
        snprintf(p.name, sizeof p.name, "%s", c.name);
        Pad_to_Width(p.name, PROFILE_NAME_SIZE);
        ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0) << c.name;
        EXPECT_EQ(p.hot_finished, c.hot_finished) << c.name;
    }
    Profile_Record user_choice = Parametric(9, 88.9, 5, 0, 0, 0, 0, 1, 0, 0);
    user_choice.hot_finished = 1;
    Profile_Check_Geometry(&user_choice, nullptr, 0, "");
    EXPECT_EQ(user_choice.hot_finished, 1);
    Profile_Record other = Parametric(4, 300, 7, 150, 10, 150, 10, 1, 0, 0);
    other.hot_finished = 1;
    Profile_Check_Geometry(&other, nullptr, 0, "");
    EXPECT_EQ(other.hot_finished, 0);

    // A catalogue name of fewer than three characters is refused.
    Profile_Record short_name = Parametric(4, 300, 7, 150, 10, 150, 10, 1, 0, 0);
    short_name.kind = PROFILE_ROLLED;
    memcpy(short_name.name, " I 1", 4);
    FILE* print = tmpfile();
    Para_Reset();
    EXPECT_EQ(Profile_Check_Geometry(&short_name, print, 0, ""), 1);
    EXPECT_EQ(kxprofile::Paragraph_Text(print),
              std::string("Fehler bei der Profilauswahl" OLI_NO_BREAK_SPACE) + Oli_Mark_Error() + "\n");
    fclose(print);
}

// An imported section takes its values from the import, turned back from the
// principal axes when the angle exceeds 0.01 degrees; one without its object
// or with plates its model does not have is refused by name and block.
TEST(ProfileCheck, ImportedSections)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_IMPORTED;
    p.import_kind = 1;
    memcpy(p.name, "Blech~~~~", 9);
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 1);   // no object
    EXPECT_STREQ(Profile_Check_Refusal(), "Importierter Querschnitt \"Blech\": Querschnittsdatei nicht gelesen, kein Block OBJECT");
    p.object = reinterpret_cast<QImport_Object*>(&p);
    p.A_imp = 1000;
    p.U_imp = 400;
    p.e_y = -20;
    p.e_z = 30;
    p.y_M_imp = -25;
    p.z_M_imp = 40;
    p.I_11 = 3e6;
    p.I_22 = 1e6;
    p.I_T_imp = 5000;
    p.I_w_imp = 7e7;
    p.alpha_imp = 30;
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.A, 1000);
    EXPECT_EQ(p.U, 400);
    EXPECT_EQ(p.y_s, -20);
    EXPECT_EQ(p.z_s, 30);
    EXPECT_EQ(p.y_M, -5);
    EXPECT_EQ(p.z_M, 10);
    EXPECT_NEAR(p.I_y, 2e6 + 1e6 * cos(PI / 3), 1e-6);
    EXPECT_NEAR(p.I_z, 2e6 - 1e6 * cos(PI / 3), 1e-6);
    EXPECT_NEAR(p.I_yz, -1e6 * sin(PI / 3), 1e-6);
    EXPECT_EQ(p.alpha, 30);
    EXPECT_EQ(p.I_T, 5000);
    EXPECT_EQ(p.I_w, 7e7);
    p.alpha_imp = 0.005;
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.I_y, 3e6);
    EXPECT_EQ(p.I_z, 1e6);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.alpha, 0.0);
    // A polygon section with lines, a line section without: refused.
    Import_Line line = {};
    p.lines = &line;
    p.line_count = 1;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 1);
    EXPECT_STREQ(Profile_Check_Refusal(), "Importierter Querschnitt \"Blech\": Polygonmodell mit 1 Linien im "
                                          "Block LINES, die nur ein Linienmodell hat");
    p.import_kind = 0;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    EXPECT_STREQ(Profile_Check_Refusal(), "");
    p.line_count = 0;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 1);
    EXPECT_STREQ(Profile_Check_Refusal(), "Importierter Querschnitt \"Blech\": Linienmodell ohne Linie im Block LINES");
    p.lines = nullptr;
    p.object = nullptr;
}

TEST(ProfileCheck, NullAndEmptyProfiles)
{
    EXPECT_EQ(Profile_Check_Geometry(nullptr, nullptr, 1, nullptr), 0);
    Profile_Record none = Parametric(0, 1, 2, 3, 4, 5, 6, 1, 0, 0);
    EXPECT_EQ(Profile_Check_Geometry(&none, nullptr, 0, nullptr), 0);
    EXPECT_EQ(none.A, 0.0);
}

// ---------------------------------------------------------------------------
// Small operations
// ---------------------------------------------------------------------------

TEST(ProfileOperations, CornerLegs)
{
    struct Case {
        const char* what;
        Profile_Record p;
        double top, bottom, third;
    };
    Profile_Record welded_i = Parametric(4, 300, 8, 150, 12, 150, 12, 0, 0, 0);
    welded_i.a_o = 4;
    welded_i.a_u = 5;
    welded_i.through_u = 1;
    Profile_Record welded_tee = Parametric(11, 300, 8, 150, 12, 0, 0, 0, 0, 0);
    welded_tee.a_o = welded_tee.a_u = 4;
    Profile_Record narrow = Parametric(4, 300, 8, 30, 12, 150, 12, 1, 12, 0);
    const Case cases[] = {
        {"rolled I", Parametric(4, 300, 8, 150, 12, 150, 12, 1, 15, 3), 15, 15, 3},
        {"welded I", welded_i, 4 * sqrt(2.0), 0, 0},
        {"I flange narrower than web and two legs", narrow, 0, 12, 0},
        {"rolled angle", Parametric(3, 100, 10, 100, 10, 0, 0, 1, 12, 6), 12, 0, 6},
        {"welded tee", welded_tee, 4 * sqrt(2.0), 0, 0},
        {"rolled RHS", Parametric(8, 100, 5, 100, 5, 0, 0, 1, 10, 5), 10, 10, 5},
        // A hollow section's corners are rounded however it is made (EN 10219-2
        // Annex B: outer radius r_o, inner r_i whatever the seam).
        {"welded RHS", Parametric(8, 100, 5, 100, 5, 0, 0, 0, 10, 5), 10, 10, 5},
        {"tube", Parametric(9, 100, 5, 0, 0, 0, 0, 1, 10, 5), 0, 0, 0},
        {"rolled Z", Parametric(14, 100, 5, 100, 5, 0, 0, 1, 10, 5), 10, 10, 5},
    };
    for (const Case& c : cases) {
        double top = -1, bottom = -1, third = -1;
        Profile_Corner_Legs(&c.p, &top, &bottom, &third);
        EXPECT_NEAR(top, c.top, 1e-12) << c.what;
        EXPECT_NEAR(bottom, c.bottom, 1e-12) << c.what;
        EXPECT_NEAR(third, c.third, 1e-12) << c.what;
    }
    Profile_Corner_Legs(&cases[0].p, nullptr, nullptr, nullptr);
}

TEST(ProfileOperations, FlangeOutstandsAndClearWebHeights)
{
    Profile_Record he = Parametric(5, 270, 8, 280, 13, 280, 13, 1, 24, 0);
    ASSERT_EQ(Profile_Check_Geometry(&he, nullptr, 0, ""), 0);
    // EN 1993-1-1 Table 5.2: c = h - 2 t_f - 2 r and (b - t_w - 2 r)/2.
    EXPECT_DOUBLE_EQ(he.d_w, 270 - 26 - 48);
    EXPECT_DOUBLE_EQ(he.c_fo, (280 - 8 - 48) / 2.0);
    EXPECT_DOUBLE_EQ(he.c_fu, he.c_fo);
    Profile_Record upe = Parametric(12, 200, 6, 80, 11, 0, 0, 1, 13, 0);
    ASSERT_EQ(Profile_Check_Geometry(&upe, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(upe.d_w, 200 - 26 - 22);
    EXPECT_DOUBLE_EQ(upe.c_fo, 80 - 6 - 13);
    Profile_Record box = Parametric(16, 500, 10, 300, 20, 200, 25, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&box, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(box.c_fo, 280);
    EXPECT_DOUBLE_EQ(box.c_fu, 180);
    EXPECT_NEAR(Profile_Web_Inclination(&box), atan(-50.0 / 455), 1e-15);
    EXPECT_DOUBLE_EQ(box.d_w, 455);
    Profile_Record rhs = Parametric(8, 200, 8, 100, 10, 0, 0, 1, 16, 8);
    ASSERT_EQ(Profile_Check_Geometry(&rhs, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(rhs.d_w, 200 - 16 - 20);
    EXPECT_DOUBLE_EQ(rhs.c_fo, 100 - 16 - 16);
}

// St. Venant's series: continuous in the side ratio, Timoshenko's k1 values.
TEST(ProfileOperations, RectangleTorsionValues)
{
    double W_T = -1;
    EXPECT_NEAR(Rectangle_Torsion_Values(10, 10, &W_T), 1405.8, 0.05);
    EXPECT_NEAR(W_T, 208.17, 0.01);
    EXPECT_NEAR(Rectangle_Torsion_Values(100, 5, nullptr), 100 * 125 / 3.0 * (1 - 0.6302 * 0.05), 0.5);
    const double below = Rectangle_Torsion_Values(99.99, 10, nullptr) / (99.99 * 1000);
    const double above = Rectangle_Torsion_Values(100.01, 10, nullptr) / (100.01 * 1000);
    EXPECT_NEAR(below, 0.312, 0.0005);
    EXPECT_LT(fabs(above - below), 1e-5);   // no jump at n = 10
    W_T = 7;
    EXPECT_EQ(Rectangle_Torsion_Values(10, 0.0005, &W_T), 0.0);
    EXPECT_EQ(W_T, 7.0);
}

TEST(ProfileOperations, SymmetrizeFlanges)
{
    Profile_Record i = Parametric(4, 300, 8, 150, 12, 200, 15, 0, 0, 0);
    i.a_o = 4;
    Profile_Symmetrize_Flanges(&i);
    EXPECT_EQ(i.b_fu, 150);
    EXPECT_EQ(i.t_fu, 12);
    EXPECT_EQ(i.a_u, 4);
    Profile_Record angle = Parametric(3, 100, 8, 80, 12, 0, 0, 1, 0, 0);
    Profile_Symmetrize_Flanges(&angle);
    EXPECT_EQ(angle.t_fo, 8);
    EXPECT_EQ(angle.t_fu, 8);
    Profile_Record rolled = Parametric(4, 300, 8, 150, 12, 200, 15, 1, 0, 0);
    rolled.kind = PROFILE_ROLLED;
    Profile_Symmetrize_Flanges(&rolled);
    EXPECT_EQ(rolled.b_fu, 200);
    Profile_Symmetrize_Flanges(nullptr);
}

TEST(ProfileOperations, AreaAndMomentOfTheRecord)
{
    Profile_Record p = Parametric(4, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15, 0);
    EXPECT_NEAR(Profile_Area(&p), 5381.2, 0.1);
    p.z_s = 150;
    EXPECT_NEAR(Profile_Moment_Iy(&p) / 1e4, 8356, 8);
    p.z_s = 0;   // about the top edge
    EXPECT_NEAR(Profile_Moment_Iy(&p), 8356e4 + Profile_Area(&p) * 150 * 150, 1e5);
    Profile_Record none = Parametric(0, 1, 1, 1, 1, 1, 1, 1, 0, 0);
    none.A = 5;
    none.I_y = 6;
    EXPECT_EQ(Profile_Area(&none), 5);
    EXPECT_EQ(Profile_Moment_Iy(&none), 6);
}

// ---------------------------------------------------------------------------
// The material of the section: product form and the alloy rows of its plates
// ---------------------------------------------------------------------------

// EN 1993-1-4 Table 2.1 gives hot rolled plate and bars, rods and sections
// their own rows: catalogue and rolled sections, flats and round bars take
// the second, sections welded from plates and hollow sections (formed from
// strip or plate) the first, a section of unknown making the lower of both.
// 1.4301: plate 210/520, bars, rods and sections 190/500 N/mm².
TEST(SectionMaterial, StainlessTakesTheRowOfTheProductFormOfTheProfile)
{
    enum { GRADE_1_4301 = 26 };
    const struct {
        const char* what;
        int         kind, type, rolled;
        int         form;
        double      f_y, f_u;
    } cases[] = {
        {"catalogue I", PROFILE_ROLLED, PROFILE_I, 1, MATERIAL_FORM_SECTION, 190, 500},
        {"parametric rolled I", PROFILE_PARAMETRIC, PROFILE_I, 1, MATERIAL_FORM_SECTION, 190, 500},
        {"welded I", PROFILE_PARAMETRIC, PROFILE_I, 0, MATERIAL_FORM_PLATE, 210, 520},
        {"welded channel", PROFILE_PARAMETRIC, PROFILE_C, 0, MATERIAL_FORM_PLATE, 210, 520},
        {"welded box girder", PROFILE_PARAMETRIC, PROFILE_BOX, 0, MATERIAL_FORM_PLATE, 210, 520},
        {"flat bar", PROFILE_PARAMETRIC, PROFILE_FLAT, 0, MATERIAL_FORM_SECTION, 190, 500},
        {"round bar", PROFILE_PARAMETRIC, PROFILE_ROUND, 0, MATERIAL_FORM_SECTION, 190, 500},
        {"rectangular hollow section", PROFILE_PARAMETRIC, PROFILE_RECT_HOLLOW, 1, MATERIAL_FORM_PLATE, 210, 520},
        {"catalogue tube", PROFILE_ROLLED, PROFILE_TUBE, 1, MATERIAL_FORM_PLATE, 210, 520},
        {"imported", PROFILE_IMPORTED, PROFILE_NONE, 0, MATERIAL_FORM_UNKNOWN, 190, 500},
    };
    for (const auto& c : cases) {
        Profile_Record p = Parametric(c.type, 200, 6, 100, 8, 100, 8, c.rolled, 0, 0);
        p.kind = c.kind;
        EXPECT_EQ(Profile_Product_Form(&p), c.form) << c.what;
        p.material.grade = GRADE_1_4301;
        EXPECT_EQ(Material_Values_for_Section(&p.material, &p, nullptr, 0, ""), 0) << c.what;
        EXPECT_EQ(p.material.product_form, c.form) << c.what;
        EXPECT_EQ(p.material.f_y, c.f_y) << c.what;
        EXPECT_EQ(p.material.f_u, c.f_u) << c.what;
    }
}

// A cold-formed hollow section is made to EN 10219, whose rows of EN 1993-1-1
// Table 3.1 hold up to t = 40 mm only: an RHS 400 x 200 x 45 cold formed is
// refused in S355 and S355 NH/NLH alike, where it took 335 N/mm², the value
// Table 3.1 gives for t > 40 mm to the hot-finished sections of EN 10210
// only. Hot finished, or cold formed within 40 mm, the rows hold as before
// (S355 NH/NLH: 355 N/mm² up to 40 mm, 335 N/mm² for 40 < t <= 80 mm).
TEST(SectionMaterial, AColdFormedHollowSectionTakesTheRowsOfEN10219)
{
    const int S355 = 2, S355_NH = 19;
    const struct {
        const char* what;
        int         type, grade, hot_finished;
        double      t;
        int         refused;
        double      f_y;
    } cases[] = {
        {"RHS 45 S355 cold", PROFILE_RECT_HOLLOW, S355, 0, 45, 1, 0},
        {"RHS 45 S355 NH cold", PROFILE_RECT_HOLLOW, S355_NH, 0, 45, 1, 0},
        {"CHS 45 S355 NH cold", PROFILE_TUBE, S355_NH, 0, 45, 1, 0},
        {"RHS 40 S355 NH cold", PROFILE_RECT_HOLLOW, S355_NH, 0, 40, 0, 355},
        {"RHS 45 S355 NH hot", PROFILE_RECT_HOLLOW, S355_NH, 1, 45, 0, 335},
        {"RHS 45 S355 hot", PROFILE_RECT_HOLLOW, S355, 1, 45, 0, 335},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = c.type == PROFILE_TUBE ? Parametric(PROFILE_TUBE, 400, c.t, 0, 0, 0, 0, 0, 0, 0)
                                                  : Parametric(PROFILE_RECT_HOLLOW, 400, c.t, 200, c.t, 200, c.t, 0, 0, 0);
        p.hot_finished = c.hot_finished;
        p.material.grade = c.grade;
        EXPECT_EQ(Material_Values_for_Section(&p.material, &p, nullptr, 0, ""), c.refused);
        const std::string why = Material_Thickness_Refusal();
        if (c.refused) {
            EXPECT_NE(why.find("(Hohlprofile nach EN 10219)"), std::string::npos) << why;
            EXPECT_NE(why.find("die Werte reichen bis t = 40 mm"), std::string::npos) << why;
        } else {
            EXPECT_EQ(why, "");
            EXPECT_EQ(p.material.f_y, c.f_y);
        }
    }
    // An I section knows no making of hollow sections: 80 mm hold.
    Profile_Record p = Parametric(PROFILE_I, 400, 45, 200, 45, 200, 45, 0, 0, 0);
    p.material.grade = S355;
    EXPECT_EQ(Material_Values_for_Section(&p.material, &p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.material.f_y, 335);
}

// Each plate of an alloy section takes the row of EN 1999-1-1 Table 3.2b that
// covers its thickness, the section the lowest f_o and f_u of them (as a
// steel section takes the f_y of its thickest plate, the lowest), whether the
// thin or the thick plate gives it: 6060 T5 EP t <= 5: 120/160, 5 < t <= 25:
// 100/140 N/mm²; 6082 T6 EP,ET t <= 5: 250/290, 5 < t <= 15: 260/310 N/mm².
TEST(SectionMaterial, AnAlloySectionTakesTheLowestRowOfItsPlates)
{
    const struct {
        const char* what;
        int         grade;
        double      t_w, t_f;
        double      f_o, f_u;
        int         taken;
    } cases[] = {
        {"6060 T5 t <= 5, web 4, flanges 8", 57, 4, 8, 100, 140, 58},
        {"6060 T5 t <= 5, web 4, flanges 5", 57, 4, 5, 120, 160, 57},
        {"6060 T5 t > 5, web 4, flanges 5", 58, 4, 5, 120, 160, 57},
        {"6082 T6 t <= 5, web 4, flanges 8", 83, 4, 8, 250, 290, 83},
        {"6082 T6 t > 5, web 4, flanges 8: the thin web governs", 84, 4, 8, 250, 290, 83},
        {"6063 T66 t <= 10, web 8, flanges 14", 72, 8, 14, 180, 225, 73},
    };
    for (const auto& c : cases) {
        Profile_Record p = Parametric(PROFILE_I, 200, c.t_w, 100, c.t_f, 100, c.t_f, 0, 0, 0);
        p.material.family = MATERIAL_ALUMINIUM;
        p.material.grade = c.grade;
        EXPECT_EQ(Material_Values_for_Section(&p.material, &p, nullptr, 0, ""), 0) << c.what;
        EXPECT_EQ(p.material.f_y, c.f_o) << c.what;
        EXPECT_EQ(p.material.f_u, c.f_u) << c.what;
        EXPECT_EQ(p.material.grade, c.grade) << c.what;
        EXPECT_EQ(p.material.grade_used, c.taken) << c.what;
    }
    // Flanges of 30 mm: no row of 6060 T5 EP reaches beyond 25 mm.
    Profile_Record p = Parametric(PROFILE_I, 200, 4, 100, 30, 100, 30, 0, 0, 0);
    p.material.family = MATERIAL_ALUMINIUM;
    p.material.grade = 57;
    EXPECT_EQ(Material_Values_for_Section(&p.material, &p, nullptr, 0, ""), 1);
    EXPECT_NE(std::string(Material_Thickness_Refusal()).find("t = 30.0 mm"), std::string::npos)
        << Material_Thickness_Refusal();
    // The geometry check evaluates the section's material the same way.
    p = Parametric(PROFILE_I, 200, 4, 100, 8, 100, 8, 0, 0, 0);
    p.material.family = MATERIAL_ALUMINIUM;
    p.material.grade = 57;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(p.material.f_y, 100);
}


// A flange narrower than the web it carries forms no section of the type: an
// I or a tee needs b_f >= t_w, a box both webs under each flange, b_f >= 2 t_w
// (the plates of the section drawing). Each row is mostly two fields
// exchanged (t_w and b_fo of a welded I: the flange was widened to the web and
// a 400 x 200 block verified). The geometry check refuses the record, as the
// cross-section page shows it, and says which flange and why for the reader.
TEST(ProfileCheck, FlangeNarrowerThanItsWebs)
{
    struct Case {
        const char* what;
        Profile_Record p;
        const char* says;   // "" for dimensions that form the section
    } const cases[] = {
        {"welded I, t_w and b_fo exchanged", Parametric(4, 400, 200, 10, 15, 200, 15, 0, 0, 0),
         "b_fo = 10 mm ist schmaler als der Steg t_w = 200 mm"},
        {"welded I, lower flange", Parametric(4, 400, 10, 200, 15, 8, 15, 0, 0, 0),
         "b_fu = 8 mm ist schmaler als der Steg t_w = 10 mm"},
        {"H section", Parametric(5, 300, 20, 12, 20, 300, 20, 0, 0, 0),
         "b_fo = 12 mm ist schmaler als der Steg t_w = 20 mm"},
        {"DIL section", Parametric(7, 300, 20, 300, 20, 19, 20, 0, 0, 0),
         "b_fu = 19 mm ist schmaler als der Steg t_w = 20 mm"},
        {"S section", Parametric(10, 300, 150, 10.8, 16.2, 150, 16.2, 0, 0, 0),
         "b_fo = 10.8 mm ist schmaler als der Steg t_w = 150 mm"},
        {"W section", Parametric(13, 300, 9, 8, 12, 200, 12, 0, 0, 0),
         "b_fo = 8 mm ist schmaler als der Steg t_w = 9 mm"},
        {"tee", Parametric(11, 100, 100, 11, 11, 0, 0, 0, 0, 0),
         "b_fo = 11 mm ist schmaler als der Steg t_w = 100 mm"},
        {"half I", Parametric(15, 150, 20, 7.1, 10.7, 0, 0, 0, 0, 0),
         "b_fo = 7.1 mm ist schmaler als der Steg t_w = 20 mm"},
        {"box, top flange over one web", Parametric(16, 500, 10, 15, 20, 100, 20, 0, 0, 0),
         "b_fo = 15 mm ist schmaler als die beiden Stege 2 t_w = 20 mm"},
        {"box, bottom flange", Parametric(16, 500, 10, 100, 20, 19, 20, 0, 0, 0),
         "b_fu = 19 mm ist schmaler als die beiden Stege 2 t_w = 20 mm"},
        // The edges: a flange exactly as wide as its web (two webs for a box)
        // still forms the section, its outstand c = 0.
        {"I, flange as wide as the web", Parametric(4, 400, 10, 10, 15, 10, 15, 0, 0, 0), ""},
        {"tee, flange as wide as the web", Parametric(11, 100, 11, 11, 11, 0, 0, 0, 0, 0), ""},
        {"box, flanges over both webs", Parametric(16, 500, 10, 20, 20, 20, 20, 0, 0, 0), ""},
        // A tee has no lower flange: what the record holds there is cleared.
        {"tee, lower flange field narrow", Parametric(11, 100, 11, 100, 11, 5, 0, 0, 0, 0), ""},
    };
    for (const Case& c : cases) {
        Profile_Record p = c.p;
        char what[160] = "x";
        const int misfit = Profile_Dimensions_Misfit(&p, what, sizeof what);
        EXPECT_EQ(misfit, c.says[0] ? 1 : 0) << c.what;
        EXPECT_STREQ(what, c.says) << c.what;
        EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), misfit) << c.what;
        if (misfit) {
            EXPECT_EQ(p.b_fo, c.p.b_fo) << c.what << ": the flange is not widened";
        }
    }
    // The other dimensions that form no section: refused without a flange
    // text (the reader names them all).
    Profile_Record shallow = Parametric(4, 20, 10, 100, 15, 100, 15, 0, 0, 0);
    char what[160] = "x";
    EXPECT_EQ(Profile_Dimensions_Misfit(&shallow, what, sizeof what), 1);
    EXPECT_STREQ(what, "");
}

}  // namespace
