// dwqb_sections.h - thin-walled test sections built through the engine's
// interface (midline nodes and plate lines, cm) and their calculation in the
// outline or the plain mode, with the closed-form values of thin-walled
// theory that serve as oracles.
#ifndef KX_TESTS_DWQB_DWQB_SECTIONS_H
#define KX_TESTS_DWQB_DWQB_SECTIONS_H

#include <cmath>
#include <vector>

#include "dwqb/dwqb_calc.h"
#include "dwqb_fixture.h"

namespace dwqbtest {

// Builds the section and calculates it; outline mode unless plain.
inline int Calculate(const std::vector<Node_Row>& nodes, const std::vector<Line_Row>& lines,
                     bool plain = false, int flags = 0)
{
    Build(nodes, lines);
    DWQB_Model.header.flags = flags | (plain ? 0 : DWQB_FLAG_OUTLINE);
    return DWQB_Calculate();
}

struct Section {
    std::vector<Node_Row> nodes;
    std::vector<Line_Row> lines;
};

// A single plate of width b along y and thickness h: the b x h rectangle.
inline Section Rectangle(double b, double h)
{
    return {{{1, 0, 0}, {2, b, 0}}, {{1, 1, 2, h, 0}}};
}

// Square tube of midline side a and wall t, corners at (0,0) and (a,a).
inline Section Square_Tube(double a, double t)
{
    return {{{1, 0, 0}, {2, a, 0}, {3, a, a}, {4, 0, a}},
            {{1, 1, 2, t, 0}, {2, 2, 3, t, 0}, {3, 3, 4, t, 0}, {4, 4, 1, t, 0}}};
}

// Doubly symmetric I: flanges of width b and thickness t_f at z = 0 and z = h
// (midline distance h), web t_w along y = 0; each flange is two lines that
// meet the web.
inline Section I_Section(double b, double h, double t_f, double t_w)
{
    return {{{1, -b / 2, 0}, {2, 0, 0}, {3, b / 2, 0}, {4, -b / 2, h}, {5, 0, h}, {6, b / 2, h}},
            {{1, 1, 2, t_f, 0}, {2, 2, 3, t_f, 0}, {3, 4, 5, t_f, 0}, {4, 5, 6, t_f, 0},
             {5, 2, 5, t_w, 0}}};
}

// Channel: web t_w along y = 0 from z = 0 to z = h, flanges of midline width
// b and thickness t_f towards +y.
inline Section Channel(double b, double h, double t_f, double t_w)
{
    return {{{1, b, 0}, {2, 0, 0}, {3, 0, h}, {4, b, h}},
            {{1, 1, 2, t_f, 0}, {2, 2, 3, t_w, 0}, {3, 3, 4, t_f, 0}}};
}

// Equal-leg angle: legs of midline length a along +y and +z from the origin.
inline Section Angle(double a, double t)
{
    return {{{1, 0, 0}, {2, a, 0}, {3, 0, a}}, {{1, 1, 2, t, 0}, {2, 1, 3, t, 0}}};
}

// Mono-symmetric I: top flange b1 x t1 at z = h, bottom flange b2 x t2 at
// z = 0, web t_w along y = 0; each flange two lines meeting the web.
inline Section Unequal_I(double b1, double t1, double b2, double t2, double h, double t_w)
{
    return {{{1, -b1 / 2, h}, {2, 0, h}, {3, b1 / 2, h},
             {4, -b2 / 2, 0}, {5, 0, 0}, {6, b2 / 2, 0}},
            {{1, 1, 2, t1, 0}, {2, 2, 3, t1, 0}, {3, 4, 5, t2, 0}, {4, 5, 6, t2, 0},
             {5, 5, 2, t_w, 0}}};
}

// Z: web t_w from (0, 0) to (0, h), flanges b x t_f towards -y at the bottom
// and +y at the top.
inline Section Z_Section(double b, double h, double t_f, double t_w)
{
    return {{{1, -b, 0}, {2, 0, 0}, {3, 0, h}, {4, b, h}},
            {{1, 1, 2, t_f, 0}, {2, 2, 3, t_w, 0}, {3, 3, 4, t_f, 0}}};
}

// Unequal angle: legs a along +y and c along +z from the corner at the origin.
inline Section Unequal_Angle(double a, double c, double t)
{
    return {{{1, 0, 0}, {2, a, 0}, {3, 0, c}}, {{1, 1, 2, t, 0}, {2, 1, 3, t, 0}}};
}

inline int Calculate(const Section& s, bool plain = false, int flags = 0)
{
    return Calculate(s.nodes, s.lines, plain, flags);
}

// Shear-centre distance of a channel behind its web midline (thin-walled).
inline double Channel_Shear_Centre(double b, double h, double t_f, double t_w)
{
    return 3.0 * b * b * t_f / (6.0 * b * t_f + h * t_w);
}

// Warping constant of a channel with equal walls t (thin-walled, midline).
inline double Channel_Warping(double b, double h, double t)
{
    return t * b * b * b * h * h / 12.0 * (3.0 * b + 2.0 * h) / (6.0 * b + h);
}

}  // namespace dwqbtest

#endif
