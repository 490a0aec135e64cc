// Small sections for the integration and property tests: polygons as area
// groups, discs, point and line groups, each with its own stress-strain line
// whose prepared law the test sets segment by segment.
#ifndef KX_TESTS_XMASQUE_SECTION_FIXTURE_H
#define KX_TESTS_XMASQUE_SECTION_FIXTURE_H

#include "xmasque/xmasque.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class SectionTest : public ::testing::Test {
protected:
    void SetUp() override { q = XM_New_Querschnitt(1, 0); ASSERT_NE(q, nullptr); }
    void TearDown() override { XM_Free_Querschnitt(q); }

    // A line of the given typ; its law is replaced by SetLaw after the update.
    Spannungsdehnungslinie* AddLine(unsigned int typ)
    {
        XM_Law_Parameters params = {};
        Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(++ids, typ, "T", &params);
        EXPECT_EQ(XM_Add_Stress_Strain_Line(q, line), 1);
        return line;
    }

    // Prepares every law once, then gives the line exactly these segments; the
    // section's laws stay marked current, so the evaluation keeps them.
    void SetLaw(Spannungsdehnungslinie* line, std::vector<XM_Law_Segment> segments)
    {
        laws.push_back({line, segments});
        XM_Update_Querschnitt(q, 0);
        for (auto& law : laws) {
            Spannungsdehnungslinie* l = law.first;
            l->work.segment_count = static_cast<int>(law.second.size());
            for (size_t i = 0; i < law.second.size(); ++i) l->work.segments[i] = law.second[i];
            l->work.pre_strain = {0.0, 0.0, 0.0, 0.0};
        }
    }

    static XM_Law_Segment Constant(double upper, double sigma)
    {
        return {0.0, upper, 0.0, 0.0, sigma, 0.0, 1.0, 0.0, XM_SHAPE_CONSTANT};
    }
    // sigma = E * (eps - origin) up to upper.
    static XM_Law_Segment Linear(double upper, double E, double origin = 0.0, double offset = 0.0)
    {
        return {origin, upper, 0.0, 0.0, offset, E, 1.0, 1.0, XM_SHAPE_LINEAR};
    }
    // sigma = -fc * e (2 - e), e = eps / epsc (parabola of concrete), up to upper.
    static XM_Law_Segment Parabola(double upper, double fc, double epsc)
    {
        return {0.0, upper, 0.0, 0.0, 0.0, -fc, 1.0 / epsc, 2.0, XM_SHAPE_PARABOLA};
    }

    Querschnittsknoten* Node(double y, double z)
    {
        Querschnittsknoten* n = XM_New_Node(++ids, y, z);
        EXPECT_EQ(XM_Add_Node(q, n), 1);
        return n;
    }

    Querschnittsgruppe* Polygon(Spannungsdehnungslinie* line,
                                std::vector<std::pair<double, double>> corners)
    {
        std::vector<Querschnittsknoten*> nodes;
        for (auto& c : corners) nodes.push_back(Node(c.first, c.second));
        Querschnittsgruppe* g = XM_New_Area_Group(++ids, line);
        for (size_t i = 0; i < nodes.size(); ++i) {
            Querschnittskante* e = XM_New_Edge(++ids, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
            EXPECT_EQ(XM_Add_Edge(q, e), 1);
            EXPECT_EQ(XM_Add_Edge_To_Area(g, e), 1);
        }
        EXPECT_EQ(XM_Add_Group(q, g), 1);
        return g;
    }

    // Counter-clockwise rectangle b (along y) by h (along z) centred at (yc, zc).
    Querschnittsgruppe* Rectangle(Spannungsdehnungslinie* line, double b, double h,
                                  double yc = 0.0, double zc = 0.0)
    {
        return Polygon(line, {{yc - b / 2, zc - h / 2}, {yc + b / 2, zc - h / 2},
                              {yc + b / 2, zc + h / 2}, {yc - b / 2, zc + h / 2}});
    }

    Querschnittsgruppe* Disc(Spannungsdehnungslinie* line, double yc, double zc, double r)
    {
        Querschnittsgruppe* g = XM_New_Circle_Group(++ids, line, Node(yc, zc), r);
        EXPECT_EQ(XM_Add_Group(q, g), 1);
        return g;
    }

    Querschnittsgruppe* Points(Spannungsdehnungslinie* line,
                               std::vector<std::vector<double>> points)   // {y, z, area}
    {
        Querschnittsgruppe* g = XM_New_Point_Group(++ids, line);
        for (auto& p : points) EXPECT_NE(XM_Add_Point(g, Node(p[0], p[1]), p[2]), nullptr);
        EXPECT_EQ(XM_Add_Group(q, g), 1);
        return g;
    }

    Querschnittsgruppe* Lines(Spannungsdehnungslinie* line,
                              std::vector<std::vector<double>> items)   // {ya, za, yb, zb, t}
    {
        Querschnittsgruppe* g = XM_New_Line_Group(++ids, line);
        for (auto& it : items) {
            Querschnittskante* e = XM_New_Edge(++ids, Node(it[0], it[1]), Node(it[2], it[3]), 0.0);
            EXPECT_EQ(XM_Add_Edge(q, e), 1);
            EXPECT_NE(XM_Add_Line_Item(g, e, it[4]), nullptr);
        }
        EXPECT_EQ(XM_Add_Group(q, g), 1);
        return g;
    }

    Querschnitt* q = nullptr;
    int ids = 0;
    std::vector<std::pair<Spannungsdehnungslinie*, std::vector<XM_Law_Segment>>> laws;
};

#endif
