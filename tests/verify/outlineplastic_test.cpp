// The rigid-plastic load factor of an outline against the closed forms of
// plastic theory: the rectangle (M_N = M_pl (1 - n²)), the I section whose
// neutral axis stays in the web (M_N = M_pl - N²/(4 f t_w)) and the solid
// circle, whose plastic moment d³ f/6 has no preferred direction.
#include "verify/outlineplastic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;
const double F_D = 235;      // N/mm²
const double F = 23.5;       // kN/cm²
const double KNCM = 0.01;    // kNcm to kNm

// A rectangle of the corners (y0, z0) and (y1, z1), cm; clockwise on request.
void Add_Rectangle(Outline_Region& r, double y0, double z0, double y1, double z1,
                   bool clockwise = false)
{
    std::vector<double> y = {y0, y1, y1, y0}, z = {z0, z0, z1, z1};
    if (clockwise) std::swap(y[1], y[3]), std::swap(z[1], z[3]);
    Outline_Region_Add_Loop(&r, y.data(), z.data(), 4);
}

// A solid circle of diameter d, cm, as a polygon of 720 chords about the origin.
void Add_Circle(Outline_Region& r, double d)
{
    std::vector<double> y, z;
    for (int i = 0; i < 720; ++i) {
        y.push_back(d / 2 * std::cos(2 * PI * i / 720));
        z.push_back(d / 2 * std::sin(2 * PI * i / 720));
    }
    Outline_Region_Add_Loop(&r, y.data(), z.data(), (int)y.size());
}

// Rectangle b = 6 cm, h = 20 cm away from the origin (the moments are taken
// about its centroid): N_pl = b h f, M_pl,y = b h² f/4, M_pl,z = h b² f/4;
// under N and one moment lambda solves n² lambda² + m lambda = 1.
TEST(OutlinePlastic, RectangleFollowsTheParabolaOfNAndM)
{
    const double b = 6, h = 20;
    const double N_pl = b * h * F, M_pl_y = b * h * h * F / 4, M_pl_z = h * b * b * F / 4;
    struct Case {
        const char* what;
        double n, m_y, m_z;   // shares of N_pl, M_pl,y, M_pl,z
        bool clockwise;
    } cases[] = {
        {"N alone", -0.7, 0, 0, false},
        {"M_y alone", 0, 0.5, 0, false},
        {"M_z alone", 0, 0, -0.5, true},
        {"N + M_y", 0.5, 0.5, 0, false},
        {"-N - M_y", -0.5, -0.5, 0, true},
        {"N + M_z, N dominant", -0.9, 0, 0.1, false},
        {"N + M_z, M dominant", 0.1, 0, -0.9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outline_Region r;
        Add_Rectangle(r, 3, -5, 3 + b, -5 + h, c.clockwise);
        const double n = std::fabs(c.n), m = std::fabs(c.m_y) + std::fabs(c.m_z);
        const double lambda = n > 0 ? (-m + std::sqrt(m * m + 4 * n * n)) / (2 * n * n) : 1 / m;
        const double got = Outline_Load_Factor(&r, F_D, c.n * N_pl, c.m_y * M_pl_y * KNCM,
                                               c.m_z * M_pl_z * KNCM);
        EXPECT_NEAR(got, lambda, 1e-6 * lambda);
    }
    Outline_Region r;
    Add_Rectangle(r, 3, -5, 3 + b, -5 + h);
    Outline_Plastic o;
    ASSERT_EQ(Outline_Plastic_of_Region(&r, F_D, 100, 0, 0, &o), 1);
    EXPECT_NEAR(o.A, b * h, 1e-9);
    EXPECT_NEAR(o.N_pl, N_pl, 1e-9 * N_pl);
    EXPECT_NEAR(o.M_pl_y, M_pl_y * KNCM, 1e-6 * M_pl_y * KNCM);
    EXPECT_NEAR(o.M_pl_z, M_pl_z * KNCM, 1e-6 * M_pl_z * KNCM);
    EXPECT_NEAR(o.load_factor, N_pl / 100, 1e-9 * N_pl);
}

// I section of three loops, b = 20, t_f = 1.5, h_w = 27, t_w = 0.8 cm:
// M_pl,y = f (b t_f (h_w + t_f) + t_w h_w²/4), and with the neutral axis in
// the web (lambda |N| <= f t_w h_w) M_N = M_pl - N²/(4 f t_w), so
// lambda solves a lambda² + M lambda - M_pl = 0, a = N²/(4 f t_w).
TEST(OutlinePlastic, ISectionWithTheNeutralAxisInItsWeb)
{
    const double b = 20, t_f = 1.5, h_w = 27, t_w = 0.8;
    Outline_Region r;
    Add_Rectangle(r, 0, 0, b, t_f);
    Add_Rectangle(r, (b - t_w) / 2, t_f, (b + t_w) / 2, t_f + h_w, true);
    Add_Rectangle(r, 0, t_f + h_w, b, 2 * t_f + h_w);
    const double M_pl = F * (b * t_f * (h_w + t_f) + t_w * h_w * h_w / 4);
    for (double N : {-150.0, 200.0, 0.0}) {
        for (double M : {300.0, -450.0}) {   // kNm
            SCOPED_TRACE(testing::Message() << "N " << N << ", M_y " << M);
            const double a = N * N / (4 * F * t_w), m = std::fabs(M) * 100;
            const double lambda = a > 0 ? (-m + std::sqrt(m * m + 4 * a * M_pl)) / (2 * a) : M_pl / m;
            ASSERT_LE(lambda * std::fabs(N), F * t_w * h_w);
            EXPECT_NEAR(Outline_Load_Factor(&r, F_D, N, M, 0), lambda, 1e-6 * lambda);
        }
    }
}

// A solid circle (d = 10 cm, 720 chords) bends plastically at d³ f/6 about
// any axis: under M_y and M_z together the neutral axis lies askew, and the
// load factor is M_pl/|M| (the polygon's own modulus, 1 - 2e-5 of the circle's).
TEST(OutlinePlastic, CircleCarriesItsPlasticMomentInEveryDirection)
{
    const double d = 10;
    Outline_Region r;
    Add_Circle(r, d);
    const double M_pl = d * d * d / 6 * F * KNCM;
    for (double angle : {0.3, 1.1, 2.5, 4.0}) {
        SCOPED_TRACE(angle);
        const double M = 0.8 * M_pl;
        EXPECT_NEAR(Outline_Load_Factor(&r, F_D, 0, M * std::cos(angle), M * std::sin(angle)),
                    1 / 0.8, 1e-4);
    }
}

// The bounds a combination takes first must enclose the load factor, or a
// check would be left unraised that the outline raises: lower <= lambda <=
// upper against the closed forms above (rectangle, I section with the
// neutral axis in its web, circle), and close to it (0.5 %), so that they
// decide most combinations; the start grid's bounds, taken before them,
// enclose it too, and where the fields of the grid's best direction and its
// neighbours enclose the forces (the rectangle's and the circle's do), the
// lower within 5 % (the grid's 10 degrees). One form is formed
// anew from shape to shape, so that terms kept from the shape before (its
// edges, its grid's stress fields, its grid's best direction for the same
// forces) would show. The load factor of a form is
// the one of the region, to the digit.
TEST(OutlinePlastic, BoundsEncloseTheLoadFactor)
{
    struct Case {
        const char* what;
        int shape;              // 0 rectangle, 1 I section, 2 circle, 3 and 4 rectangles 6 x 10, 10 x 6
        double N, M_y, M_z;     // kN, kNm
        double lambda;          // closed form
    };
    const double b = 6, h = 20;   // rectangle, cm
    const double N_pl = b * h * F, M_pl_y = b * h * h * F / 4 * KNCM, M_pl_z = h * b * b * F / 4 * KNCM;
    auto parabola = [](double n, double m) { return (-m + std::sqrt(m * m + 4 * n * n)) / (2 * n * n); };
    const double b_f = 20, t_f = 1.5, h_w = 27, t_w = 0.8;   // I section, cm
    const double M_pl_I = F * (b_f * t_f * (h_w + t_f) + t_w * h_w * h_w / 4);   // kNcm
    auto web = [&](double N, double M) {
        const double a = N * N / (4 * F * t_w), m = std::fabs(M) * 100;
        return (-m + std::sqrt(m * m + 4 * a * M_pl_I)) / (2 * a);
    };
    const double M_pl_circle = 10.0 * 10 * 10 / 6 * F * KNCM;   // d = 10 cm
    const double M_pl_y_6_10 = 6.0 * 10 * 10 * F / 4 * KNCM;     // rectangles b x h, cm
    const double M_pl_y_10_6 = 10.0 * 6 * 6 * F / 4 * KNCM;
    const Case cases[] = {
        {"rectangle, N + M_y", 0, 0.5 * N_pl, 0.5 * M_pl_y, 0, parabola(0.5, 0.5)},
        {"rectangle, N + M_z", 0, -0.9 * N_pl, 0, 0.1 * M_pl_z, parabola(0.9, 0.1)},
        {"rectangle, M_y alone", 0, 0, -0.7 * M_pl_y, 0, 1 / 0.7},
        {"I section, compression + M_y", 1, -150, 300, 0, web(-150, 300)},
        {"I section, tension + M_y", 1, 200, -450, 0, web(200, -450)},
        {"circle, askew moment", 2, 0, 0.8 * M_pl_circle * std::cos(1.1),
         0.8 * M_pl_circle * std::sin(1.1), 1 / 0.8},
        // Rectangles b x h of one size L = 5 cm, so that the same forces
        // are the same in the form's units: what the form kept from the one
        // before would show. M_pl,y = b h² f/4.
        {"rectangle 6 x 10, M_y", 3, 0, 100, 0, M_pl_y_6_10 / 100},
        {"rectangle 10 x 6, the same M_y", 4, 0, 100, 0, M_pl_y_10_6 / 100},
    };
    Outline_Form form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outline_Region r;
        if (c.shape == 0) {
            Add_Rectangle(r, 3, -5, 3 + b, -5 + h);
        } else if (c.shape == 1) {
            Add_Rectangle(r, 0, 0, b_f, t_f);
            Add_Rectangle(r, (b_f - t_w) / 2, t_f, (b_f + t_w) / 2, t_f + h_w);
            Add_Rectangle(r, 0, t_f + h_w, b_f, 2 * t_f + h_w);
        } else if (c.shape == 3) {
            Add_Rectangle(r, -3, -5, 3, 5);
        } else if (c.shape == 4) {
            Add_Rectangle(r, -5, -3, 5, 3);
        } else {
            Add_Circle(r, 10);
        }
        ASSERT_EQ(Outline_Form_Region(&r, 1, &form), 1);
        EXPECT_EQ(Outline_Form_Load_Factor(&form, F_D, c.N, c.M_y, c.M_z),
                  Outline_Load_Factor(&r, F_D, c.N, c.M_y, c.M_z));
        // The circle's polygon is 2e-5 weaker than the circle.
        const double lambda = c.shape == 2 ? c.lambda * (1 - 2e-5) : c.lambda;
        EXPECT_NEAR(Outline_Form_Load_Factor(&form, F_D, c.N, c.M_y, c.M_z), lambda, 1e-6 * lambda);
        Outline_Bounds bounds;
        ASSERT_EQ(Outline_Form_Bounds(&form, F_D, c.N, c.M_y, c.M_z, 1, nullptr, &bounds), 1);
        EXPECT_LE(bounds.lower, lambda * (1 + 1e-9));
        EXPECT_GE(bounds.upper, lambda * (1 - 1e-6));
        EXPECT_GE(bounds.lower, 0.995 * lambda);
        EXPECT_LE(bounds.upper, 1.005 * lambda);
        Outline_Bounds grid;
        ASSERT_EQ(Outline_Form_Grid_Bounds(&form, F_D, c.N, c.M_y, c.M_z, &grid), 1);
        EXPECT_LE(grid.lower, lambda * (1 + 1e-9)) << "grid";
        EXPECT_GE(grid.upper, lambda * (1 - 1e-6)) << "grid";
        if (c.shape != 1) {
            EXPECT_GE(grid.lower, 0.95 * lambda) << "grid";
        }
        EXPECT_LE(grid.upper, 1.05 * lambda) << "grid";
    }
}

// Newton's method settles on the load factor itself, and its stress fields
// bound it closely from below. Oracle: equilibrium of the rigid-plastic
// stress block f_d sign(eps) (the plastic neutral axis method). A strain
// plane whose neutral axis lies at height c carries the forces
//   N = f (2 A_above - A),  M_y = f (2 S_above - S) - z_s N   (about the centroid),
// a point of the plastic surface, so (N, M_y)/lambda_0 has the load factor
// lambda_0 exactly. A tee of the plates of a T 100 (flange b 10 x t_f 1.1 on
// a web t_w 1.1 of h_w 8.9 cm) with that axis in the web and in the flange,
// either way round; a rectangle 6 x 20 cm under N + M_z (the axis upright)
// and a circle under an askew moment (lambda = M_pl/|M| of d³ f/6, its
// polygon 2e-5 weaker). Newton starts from the grid's plane, as the check
// gives it. N alone, whose neutral axis lies outside the outline, gives none.
TEST(OutlinePlastic, NewtonSettlesOnTheLoadFactor)
{
    const double b = 10, t_f = 1.1, t_w = 1.1, h_w = 8.9, h = h_w + t_f;   // tee, cm
    const double A = b * t_f + t_w * h_w;
    const double S = b * t_f * (h_w + t_f / 2) + t_w * h_w * h_w / 2;   // about the web's foot
    const double z_s = S / A;
    // The tee above the height c: its area and first moment about the foot.
    auto above = [&](double c, double* A_c, double* S_c) {
        const double c_w = std::min(std::max(c, 0.0), h_w), c_f = std::max(std::min(c, h), h_w);
        *A_c = t_w * (h_w - c_w) + b * (h - c_f);
        *S_c = t_w * (h_w * h_w - c_w * c_w) / 2 + b * (h * h - c_f * c_f) / 2;
    };
    struct Case {
        const char* what;
        int shape;          // 0 tee, 1 rectangle, 2 circle
        double c, sign;     // tee: neutral axis (cm above the web's foot), +1 tension above it
        double N, M_y, M_z; // rectangle, circle: kN, kNm
        double lambda;      // rectangle, circle: closed form; tee: lambda_0
    };
    const double N_pl = 6 * 20 * F, M_pl_z = 20 * 6 * 6 * F / 4 * KNCM;   // rectangle 6 x 20
    const double n = 0.6, m = 0.3;   // of N_pl, M_pl,z: lambda from n² lambda² + m lambda = 1
    const double M_pl_circle = 10.0 * 10 * 10 / 6 * F * KNCM;
    const Case cases[] = {
        {"tee, axis low in the web", 0, 0.3 * h_w, 1, 0, 0, 0, 0.6},
        {"tee, axis high in the web", 0, 0.8 * h_w, 1, 0, 0, 0, 1.7},
        {"tee, axis high in the web, the other way round", 0, 0.8 * h_w, -1, 0, 0, 0, 2.5},
        {"tee, axis in the flange", 0, h_w + 0.4 * t_f, 1, 0, 0, 0, 0.9},
        {"tee, axis in the flange, the other way round", 0, h_w + 0.7 * t_f, -1, 0, 0, 0, 1.3},
        {"rectangle, N + M_z", 1, 0, 0, -n * N_pl, 0, m * M_pl_z,
         (-m + std::sqrt(m * m + 4 * n * n)) / (2 * n * n)},
        {"circle, askew moment", 2, 0, 0, 0, 0.8 * M_pl_circle * std::cos(2.3),
         0.8 * M_pl_circle * std::sin(2.3), 1 / 0.8 * (1 - 2e-5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outline_Region r;
        double N = c.N, M_y = c.M_y, M_z = c.M_z;
        if (c.shape == 0) {
            Add_Rectangle(r, -t_w / 2, 0, t_w / 2, h_w);
            Add_Rectangle(r, -b / 2, h_w, b / 2, h);
            double A_c, S_c;
            above(c.c, &A_c, &S_c);
            const double N_c = F * (2 * A_c - A), M_c = F * (2 * S_c - S) - z_s * N_c;   // kN, kNcm
            N = c.sign * N_c / c.lambda, M_y = c.sign * M_c * KNCM / c.lambda, M_z = 0;
        } else if (c.shape == 1) {
            Add_Rectangle(r, 3, -5, 9, 15);
        } else {
            Add_Circle(r, 10);
        }
        Outline_Form form;
        ASSERT_EQ(Outline_Form_Region(&r, 1, &form), 1);
        Outline_Bounds grid, newton;
        ASSERT_EQ(Outline_Form_Grid_Bounds(&form, F_D, N, M_y, M_z, &grid), 1);
        ASSERT_EQ(Outline_Form_Newton_Bounds(&form, F_D, N, M_y, M_z, grid.plane, &newton), 1);
        // The circle's figure is its polygon's to the digits above.
        const double digits = c.shape == 2 ? 1e-6 : 1e-12;
        EXPECT_NEAR(newton.upper, c.lambda, digits * c.lambda);
        EXPECT_LE(newton.lower, newton.upper);
        EXPECT_LE(newton.lower, c.lambda * (1 + digits));
        EXPECT_GE(newton.lower, c.lambda * (1 - 1e-6));
    }
    Outline_Region r;
    Add_Rectangle(r, 3, -5, 9, 15);
    Outline_Form form;
    ASSERT_EQ(Outline_Form_Region(&r, 1, &form), 1);
    Outline_Bounds grid, newton;
    ASSERT_EQ(Outline_Form_Grid_Bounds(&form, F_D, -0.7 * N_pl, 0, 0, &grid), 1);
    EXPECT_EQ(Outline_Form_Newton_Bounds(&form, F_D, -0.7 * N_pl, 0, 0, grid.plane, &newton), 0);
    EXPECT_EQ(newton.upper, 0);
    EXPECT_EQ(newton.lower, 0);
    EXPECT_EQ(Outline_Form_Newton_Bounds(&form, F_D, 0, 0, 0, grid.plane, &newton), 0);
}

// A region formed about the origin of its points takes the forces there: a
// rectangle b x h with its lower edge on the origin carries N at the edge as
// N and M_y = N h/2 at its centroid, lambda from n² lambda² + m lambda = 1.
TEST(OutlinePlastic, FormAboutTheOriginOfItsPoints)
{
    const double b = 6, h = 20;
    const double N_pl = b * h * F, M_pl_y = b * h * h * F / 4 * KNCM;
    Outline_Region r;
    Add_Rectangle(r, -b / 2, 0, b / 2, h);
    Outline_Form form;
    ASSERT_EQ(Outline_Form_Region(&r, 0, &form), 1);
    const double N = 0.2 * N_pl;
    const double n = 0.2, m = N * h / 2 * KNCM / M_pl_y;
    const double lambda = (-m + std::sqrt(m * m + 4 * n * n)) / (2 * n * n);
    EXPECT_NEAR(Outline_Form_Load_Factor(&form, F_D, N, 0, 0), lambda, 1e-6 * lambda);
}

TEST(OutlinePlastic, NoFactorWithoutAreaStrengthOrForces)
{
    Outline_Region r;
    EXPECT_EQ(Outline_Load_Factor(&r, F_D, 10, 0, 0), 0);
    Add_Rectangle(r, 0, 0, 2, 4);
    EXPECT_EQ(Outline_Load_Factor(&r, F_D, 0, 0, 0), 0);
    EXPECT_EQ(Outline_Load_Factor(&r, 0, 10, 0, 0), 0);
    Outline_Plastic o;
    EXPECT_EQ(Outline_Plastic_of_Region(&r, -1, 10, 0, 0, &o), 0);
    EXPECT_EQ(o.load_factor, 0);
    Outline_Form form;
    ASSERT_EQ(Outline_Form_Region(&r, 1, &form), 1);
    Outline_Bounds bounds;
    EXPECT_EQ(Outline_Form_Bounds(&form, F_D, 0, 0, 0, 1, nullptr, &bounds), 0);
    EXPECT_EQ(bounds.upper, 0);
    EXPECT_EQ(Outline_Form_Bounds(&form, 0, 10, 0, 0, 1, nullptr, &bounds), 0);
    EXPECT_EQ(Outline_Form_Grid_Bounds(&form, F_D, 0, 0, 0, &bounds), 0);
    EXPECT_EQ(bounds.upper, 0);
    EXPECT_EQ(Outline_Form_Grid_Bounds(&form, 0, 10, 0, 0, &bounds), 0);
    // A loop of two points has no area and is not taken.
    Outline_Region line;
    const double y[2] = {0, 1}, z[2] = {0, 1};
    Outline_Region_Add_Loop(&line, y, z, 2);
    EXPECT_TRUE(line.loop_end.empty());
}

}  // namespace
