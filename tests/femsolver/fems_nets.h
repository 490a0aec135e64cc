// fems_nets.h - nets for the solver tests, written in the mesh generator's
// NODES/ELEMENTS format: structured triangulations of rectangles, channels
// (cells of a grid kept by a mask) and circles (rings of 6k nodes). Files and
// temporary directories come from the shared support (kx_test_support.h).
#ifndef KX_TESTS_FEMSOLVER_FEMS_NETS_H
#define KX_TESTS_FEMSOLVER_FEMS_NETS_H

#include "support/kx_test_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct Test_Net {
    std::vector<std::pair<double, double>> nodes;   // y, z
    std::vector<std::vector<int>> elements;         // three 1-based corners, part
};

inline int Test_Net_Node(Test_Net& net, std::map<std::pair<long, long>, int>& index, long i, long j,
                         double y, double z)
{
    auto key = std::make_pair(i, j);
    auto found = index.find(key);
    if (found != index.end()) return found->second;
    net.nodes.push_back({ y, z });
    index[key] = (int)net.nodes.size();
    return (int)net.nodes.size();
}

// Cells of size dy x dz from (y0, z0); a cell (i, j) is meshed when keep(i, j);
// its two triangles alternate their diagonal like a chess board.
inline void Test_Add_Grid(Test_Net& net, double y0, double z0, double dy, double dz, int ny, int nz,
                          int part, const std::function<bool(int, int)>& keep)
{
    std::map<std::pair<long, long>, int> index;
    for (int i = 0; i < ny; i++)
        for (int j = 0; j < nz; j++) {
            if (!keep(i, j)) continue;
            int a = Test_Net_Node(net, index, i, j, y0 + i * dy, z0 + j * dz);
            int b = Test_Net_Node(net, index, i + 1, j, y0 + (i + 1) * dy, z0 + j * dz);
            int c = Test_Net_Node(net, index, i + 1, j + 1, y0 + (i + 1) * dy, z0 + (j + 1) * dz);
            int d = Test_Net_Node(net, index, i, j + 1, y0 + i * dy, z0 + (j + 1) * dz);
            if ((i + j) % 2 == 0) {
                net.elements.push_back({ a, b, c, part });
                net.elements.push_back({ a, c, d, part });
            } else {
                net.elements.push_back({ a, b, d, part });
                net.elements.push_back({ b, c, d, part });
            }
        }
}

inline void Test_Add_Rectangle(Test_Net& net, double y0, double z0, double b, double h, int ny, int nz,
                               int part)
{
    Test_Add_Grid(net, y0, z0, b / ny, h / nz, ny, nz, part, [](int, int) { return true; });
}

// Channel with web at y = 0 .. t (height h) and flanges of width b at the top
// and bottom, all of thickness t; cells of t / per_t.
inline void Test_Add_Channel(Test_Net& net, double b, double h, double t, int per_t)
{
    double cell = t / per_t;
    int ny = (int)std::lround(b / cell), nz = (int)std::lround(h / cell);
    Test_Add_Grid(net, 0, 0, cell, cell, ny, nz, 1,
                  [=](int i, int j) { return i < per_t || j < per_t || j >= nz - per_t; });
}

// Disc of radius r about (yc, zc): the centre and rings k = 1 .. rings of 6k nodes.
inline void Test_Add_Circle(Test_Net& net, double yc, double zc, double r, int rings, int part)
{
    const double pi = 4 * atan(1.0);
    net.nodes.push_back({ yc, zc });
    std::vector<int> inner = { (int)net.nodes.size() };
    for (int k = 1; k <= rings; k++) {
        std::vector<int> outer;
        for (int j = 0; j < 6 * k; j++) {
            double angle = 2 * pi * j / (6 * k);
            net.nodes.push_back({ yc + r * k / rings * cos(angle), zc + r * k / rings * sin(angle) });
            outer.push_back((int)net.nodes.size());
        }
        size_t na = inner.size(), nb = outer.size(), i = 0, j = 0;
        while (j < nb || (na > 1 && i < na)) {
            double next_inner = na > 1 ? (double)(i + 1) / na : 2.0;
            double next_outer = (double)(j + 1) / nb;
            if (j < nb && (i >= na || na == 1 || next_outer <= next_inner)) {
                net.elements.push_back({ inner[i % na], outer[j % nb], outer[(j + 1) % nb], part });
                j++;
            } else {
                net.elements.push_back({ inner[i % na], outer[j % nb], inner[(i + 1) % na], part });
                i++;
            }
        }
        inner = outer;
    }
}

inline std::string Test_Net_Text(const Test_Net& net)
{
    std::string text;
    char line[200];
    snprintf(line, sizeof line, "NODES %zu\n", net.nodes.size());
    text += line;
    for (size_t i = 0; i < net.nodes.size(); i++) {
        snprintf(line, sizeof line, "%zu %.9f %.9f\n", i + 1, net.nodes[i].first, net.nodes[i].second);
        text += line;
    }
    snprintf(line, sizeof line, "\nELEMENTS %zu\n", net.elements.size());
    text += line;
    for (size_t e = 0; e < net.elements.size(); e++) {
        const std::vector<int>& el = net.elements[e];
        snprintf(line, sizeof line, "%zu   %d %d %d   %d\n", e + 1, el[0], el[1], el[2], el[3]);
        text += line;
    }
    return text;
}

#endif
