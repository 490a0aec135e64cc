// ravo_checks.h - reading back what the composite drawings wrote: the element
// lines of a block by opcode, their numbers and quoted texts, the lines drawn
// as segments, and a check that a drawing said why it left itself out.
#ifndef KX_TESTS_KTOOLS_RAVO_CHECKS_H
#define KX_TESTS_KTOOLS_RAVO_CHECKS_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/kx_test_support.h"

namespace ravo_test {

// The numbers of a line after its opcode, up to the first that is none.
inline std::vector<double> Numbers(const std::string& line)
{
    std::vector<double> v;
    const char* p = line.c_str();
    char* end;
    strtod(p, &end);   // the opcode
    for (p = end;;) {
        double d = strtod(p, &end);
        if (end == p) break;
        v.push_back(d);
        p = end;
    }
    return v;
}

// The element lines that begin with the prefix (" 1  ", " 10 ", " 20  " ...).
inline std::vector<std::string> With_Prefix(FILE* f, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& line : kxtest::Lines(kxtest::Contents(f)))
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

// The text between the quote bytes of a text line.
inline std::string Quoted(const std::string& line)
{
    size_t from = line.find("«"), to = line.rfind("»");
    if (from == std::string::npos || to == std::string::npos) return "";
    from += std::string("«").size();
    return line.substr(from, to - from);
}

// The texts of all text lines of the opcodes 2, 3, 9 and 10, in order.
inline std::vector<std::string> Texts(FILE* f)
{
    std::vector<std::string> out;
    for (const std::string& line : kxtest::Lines(kxtest::Contents(f)))
        if (line.find("«") != std::string::npos) out.push_back(Quoted(line));
    return out;
}

struct Segment {
    double x1, y1, x2, y2;
};

// The " 1" lines as segments, in block units.
inline std::vector<Segment> Segments(FILE* f)
{
    std::vector<Segment> out;
    for (const std::string& line : With_Prefix(f, " 1  ")) {
        std::vector<double> v = Numbers(line);
        if (v.size() == 4) out.push_back({v[0], v[1], v[2], v[3]});
    }
    return out;
}

// 1 when the segment runs from (x1, y1) to (x2, y2) within the printed precision.
inline bool Same_Segment(const Segment& s, double x1, double y1, double x2, double y2)
{
    const double e = 2e-6;
    return std::fabs(s.x1 - x1) < e && std::fabs(s.y1 - y1) < e && std::fabs(s.x2 - x2) < e &&
           std::fabs(s.y2 - y2) < e;
}

// 1 when one of the segments runs from (x1, y1) to (x2, y2).
inline bool Has_Segment(const std::vector<Segment>& all, double x1, double y1, double x2,
                        double y2)
{
    for (const Segment& s : all)
        if (Same_Segment(s, x1, y1, x2, y2)) return true;
    return false;
}

// The points of a " 18" polygon line.
inline std::vector<std::pair<double, double>> Polygon(const std::string& line)
{
    std::vector<double> v = Numbers(line);
    std::vector<std::pair<double, double>> out;
    for (size_t i = 1; i + 1 < v.size(); i += 2) out.push_back({v[i], v[i + 1]});
    return out;
}

inline size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

}  // namespace ravo_test

#endif
