// Sections with real stress-strain lines for the strain-domain, limit-state
// and solver tests: steel rectangles and I-sections (bilinear steel laws),
// concrete rectangles with bars (built-in lines), all in the engine's units
// (m, kN/m2, mm/m).
#ifndef KX_TESTS_XMASQUE_LIMIT_FIXTURE_H
#define KX_TESTS_XMASQUE_LIMIT_FIXTURE_H

#include "xmasque/xmasque.h"

#include <gtest/gtest.h>

#include <initializer_list>

class LimitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        q = XM_New_Querschnitt(1, 0);
        ASSERT_NE(q, nullptr);
        saved_mode = XM_Get_Mode_Flags();
    }
    void TearDown() override
    {
        XM_Free_Querschnitt(q);
        XM_Set_Mode_Flags(saved_mode);
    }

    // Bilinear steel of E (N/mm2 = kN/m2 per mm/m), f (N/mm2) and limit strain eu.
    Spannungsdehnungslinie* Steel(double E, double f, double eu, double slope = 0.0)
    {
        XM_Law_Parameters p;
        XM_Steel_Law_Parameters(E, f, eu, slope, &p);
        Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(++ids, XM_LINE_TWO_SIDED, "S", &p);
        EXPECT_EQ(XM_Add_Stress_Strain_Line(q, line), 1);
        return line;
    }

    Spannungsdehnungslinie* Builtin(const char* name)
    {
        Spannungsdehnungslinie* line = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line(name));
        EXPECT_NE(line, nullptr);
        EXPECT_EQ(XM_Add_Stress_Strain_Line(q, line), 1);
        return line;
    }

    // A linear two-sided law sigma = E*eps with a limit strain far away.
    Spannungsdehnungslinie* Elastic(double E, double eu = 1000.0)
    {
        XM_Law_Parameters p = {};
        p.betaD = p.betaZ = E * eu;
        p.epsD = -eu;
        p.epsZ = eu;
        p.epsu = eu;
        p.exponent = 1.0;
        Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(++ids, XM_LINE_TWO_SIDED, "E", &p);
        EXPECT_EQ(XM_Add_Stress_Strain_Line(q, line), 1);
        return line;
    }

    Querschnittsknoten* Node(double y, double z)
    {
        Querschnittsknoten* n = XM_New_Node(++ids, y, z);
        EXPECT_EQ(XM_Add_Node(q, n), 1);
        return n;
    }

    // Counter-clockwise rectangle b (along y) by h (along z) centred at (yc, zc).
    Querschnittsgruppe* Rectangle(Spannungsdehnungslinie* line, double b, double h,
                                  double yc = 0.0, double zc = 0.0)
    {
        const double c[4][2] = {{yc - b / 2, zc - h / 2}, {yc + b / 2, zc - h / 2},
                                {yc + b / 2, zc + h / 2}, {yc - b / 2, zc + h / 2}};
        Querschnittsknoten* n[4];
        for (int i = 0; i < 4; ++i) n[i] = Node(c[i][0], c[i][1]);
        Querschnittsgruppe* g = XM_New_Area_Group(++ids, line);
        for (int i = 0; i < 4; ++i) {
            Querschnittskante* e = XM_New_Edge(++ids, n[i], n[(i + 1) % 4], 0.0);
            EXPECT_EQ(XM_Add_Edge(q, e), 1);
            EXPECT_EQ(XM_Add_Edge_To_Area(g, e), 1);
        }
        EXPECT_EQ(XM_Add_Group(q, g), 1);
        return g;
    }

    // Doubly symmetric I-section centred at the origin, strong axis y: flanges
    // b x tf, web tw between them, total height h. With warping, the flanges
    // carry the planes omega = +-(h - tf)/2 y (the sectorial coordinate of the
    // flanges about the shear centre), switched on for the run of the test.
    void ISection(Spannungsdehnungslinie* line, double h, double b, double tf, double tw,
                  bool warping = false)
    {
        Querschnittsgruppe* top = Rectangle(line, b, tf, 0.0, (h - tf) / 2);
        Rectangle(line, tw, h - 2 * tf, 0.0, 0.0);
        Querschnittsgruppe* bottom = Rectangle(line, b, tf, 0.0, -(h - tf) / 2);
        if (!warping) return;
        saved_mode = XM_Get_Mode_Flags();
        XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
        const XM_Analysis_Options options = {XM_OPTION_WARPING, 0, 0.0};
        XM_Set_Analysis_Options(q, &options);
        const double hm = h - tf;
        const XM_Strain_Plane up = {0.0, hm / 2, 0.0, XM_STRAIN_PLANE_ON};
        const XM_Strain_Plane down = {0.0, -hm / 2, 0.0, XM_STRAIN_PLANE_ON};
        XM_Set_Group_Strain_Plane(top, &up);
        XM_Set_Group_Strain_Plane(bottom, &down);
        XM_Invalidate(q, XM_STATE_PLANES_SCANNED);
    }

    Querschnittsgruppe* Bar(Spannungsdehnungslinie* line, double y, double z, double area)
    {
        Querschnittsgruppe* g = XM_New_Point_Group(++ids, line);
        EXPECT_NE(XM_Add_Point(g, Node(y, z), area), nullptr);
        EXPECT_EQ(XM_Add_Group(q, g), 1);
        return g;
    }

    // Concrete B25 0.3 x 0.5 centred at the origin with two bars BSt 500 SA of
    // 16 cm2 at z = -0.2 (y = -+0.1); flagged bars take the strength factor.
    void Beam(bool flagged)
    {
        Rectangle(Builtin("B25"), 0.3, 0.5);
        Spannungsdehnungslinie* steel = Builtin("BSt 500 SA");
        const XM_Group_Factor flags = {flagged ? 1 : 0, 0, 1.0};
        for (double y : {-0.1, 0.1}) {
            XM_Group_Factor old;
            XM_Set_Group_Factor(&old, Bar(steel, y, -0.2, 0.0016), &flags);
        }
    }

    Querschnitt* q = nullptr;
    int ids = 0;
    unsigned int saved_mode = 0;
};

#endif
