// pictures_fixture.h - the set-up the picture suites share: a graphic block on
// a temporary file with unit scales, fill and colour lines on, and readers of
// what the pictures wrote: the element lines, and the points of the filled
// polygons and of the lines, for checks against closed-form geometry.
#ifndef KX_TESTS_PICTURES_PICTURES_FIXTURE_H
#define KX_TESTS_PICTURES_PICTURES_FIXTURE_H

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "profile/profil.h"
#include "tests/ktools/ktools_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "support/kx_test_support.h"

namespace pictures_test {

struct Pt {
    double y, z;
};

// The writer's line of a filled polygon, " 18 n y z y z ... ", at unit scales.
inline std::string Polygon_Line(const std::vector<Pt>& p)
{
    std::string s = " 18 " + std::to_string(p.size());
    char buf[64];
    for (const Pt& q : p) {
        snprintf(buf, sizeof buf, " %lf %lf", q.y, q.z);
        s += buf;
    }
    return s + " ";
}

// The writer's line of a straight line " 1  y1 z1 y2 z2", at unit scales.
inline std::string Line_Line(double y1, double z1, double y2, double z2)
{
    char buf[160];
    snprintf(buf, sizeof buf, " 1  %lf %lf %lf %lf", y1, z1, y2, z2);
    return buf;
}

// The colour line of the first register.
inline std::string Colour_Line(int r, int g, int b)
{
    return "50 " + std::to_string(r) + " " + std::to_string(g) + " " + std::to_string(b);
}

// The numbers of an element line after its opcode.
inline std::vector<double> Numbers(const std::string& line)
{
    std::istringstream in(line);
    std::vector<double> v;
    int code;
    in >> code;
    double d;
    while (in >> d) v.push_back(d);
    return v;
}

// The points of a " 18" line (the count dropped).
inline std::vector<Pt> Polygon_Points(const std::string& line)
{
    std::vector<double> v = Numbers(line);
    std::vector<Pt> p;
    for (size_t i = 1; i + 1 < v.size(); i += 2) p.push_back({v[i], v[i + 1]});
    return p;
}

inline bool Starts(const std::string& s, const char* prefix)
{
    return s.compare(0, strlen(prefix), prefix) == 0;
}

// A rolled parametric profile of the type with the dimension fields in their
// order h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu (fields not given are 0).
inline Profile_Record Parametric(int type, std::initializer_list<double> dims)
{
    Profile_Record p = {};
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.rolled = 1;
    double* field[] = {&p.h, &p.t_w, &p.b_fo, &p.t_fo, &p.b_fu, &p.t_fu, &p.b_uo, &p.b_uu};
    size_t i = 0;
    for (double d : dims)
        if (i < 8) *field[i++] = d;
    return p;
}

// A graphic block on a temporary file: window (0, 0) to (1000, 1000), unit
// scales, fill mode and colour mode on, no plan file. Every case starts after
// the block head.
class PictureTest : public ::testing::Test {
protected:
    FILE* out = nullptr;

    void SetUp() override
    {
        out = tmpfile();
        ASSERT_NE(out, nullptr);
        Plan_Close();
        Grafic_Set_Fill_Mode(1);
        Grafic_Set_Colour_Mode(1);
        Grafic_Open_Block(out, 0, 0, 1000, 1000, 1, 1, 0, nullptr);
        Clear();
    }
    void TearDown() override
    {
        Grafic_Set_Colour_Mode(0);
        Grafic_Redirect_Stream(nullptr);
        if (out) fclose(out);
    }
    void Clear() { ktools_test::Empty_Stream(out); }
    std::string Text() { return kxtest::Contents(out); }
    std::vector<std::string> Lines() { return kxtest::Lines(Text()); }
    // The element lines that start with the prefix.
    std::vector<std::string> Lines_With(const char* prefix)
    {
        std::vector<std::string> v;
        for (const std::string& l : Lines())
            if (Starts(l, prefix)) v.push_back(l);
        return v;
    }
    // The texts of the text lines, between the quote bytes.
    std::vector<std::string> Texts()
    {
        std::vector<std::string> v;
        for (const std::string& l : Lines()) {
            size_t a = l.find("«"), b = l.rfind("»");
            if (a != std::string::npos && b != std::string::npos && b > a)
                v.push_back(l.substr(a + 1, b - a - 1));
        }
        return v;
    }
    // The segments of the " 1" lines as (y1, z1, y2, z2).
    std::vector<std::vector<double>> Segments()
    {
        std::vector<std::vector<double>> v;
        for (const std::string& l : Lines_With(" 1  ")) v.push_back(Numbers(l));
        return v;
    }
};

}  // namespace pictures_test

#endif
