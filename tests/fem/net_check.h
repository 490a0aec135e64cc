// net_check.h - reading a written net file back and the invariants every net
// of the mesh generator must keep, shared by the mesh tests and the benchmark.
#ifndef KX_TESTS_FEM_NET_CHECK_H
#define KX_TESTS_FEM_NET_CHECK_H

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct NetFile {
    std::vector<int>    number;
    std::vector<double> x, y;
    struct Tri {
        int number, a, b, c, part;
    };
    std::vector<Tri> tri;
};

// 1 when the file holds a well-formed NODES/ELEMENTS net.
inline int Read_Net_File(const std::string& path, NetFile* net)
{
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return 0;
    int n = -1, m = -1;
    int ok = fscanf(f, " NODES %d", &n) == 1 && n >= 0;
    for (int i = 0; ok && i < n; i++) {
        int k;
        double x, y;
        ok = fscanf(f, "%d %lf %lf", &k, &x, &y) == 3;
        net->number.push_back(k);
        net->x.push_back(x);
        net->y.push_back(y);
    }
    ok = ok && fscanf(f, " ELEMENTS %d", &m) == 1 && m >= 0;
    for (int i = 0; ok && i < m; i++) {
        NetFile::Tri t;
        ok = fscanf(f, "%d %d %d %d %d", &t.number, &t.a, &t.b, &t.c, &t.part) == 5;
        net->tri.push_back(t);
    }
    fclose(f);
    return ok;
}

struct NetQuality {
    double min_angle_deg;   // smallest angle of all triangles
    double mean_quality;    // mean of 4 sqrt(3) A / (sum of squared sides): 1 equilateral
};

inline NetQuality Net_Quality(const NetFile& net)
{
    NetQuality q{180.0, 0.0};
    for (const NetFile::Tri& t : net.tri) {
        int v[3] = {t.a - 1, t.b - 1, t.c - 1};
        double len2[3];
        for (int k = 0; k < 3; k++) {
            int i = v[(k + 1) % 3], j = v[(k + 2) % 3];
            len2[k] = std::pow(net.x[i] - net.x[j], 2) + std::pow(net.y[i] - net.y[j], 2);
        }
        for (int k = 0; k < 3; k++) {
            double c = (len2[(k + 1) % 3] + len2[(k + 2) % 3] - len2[k])
                       / (2.0 * std::sqrt(len2[(k + 1) % 3] * len2[(k + 2) % 3]));
            c = std::fmax(-1.0, std::fmin(1.0, c));
            q.min_angle_deg = std::fmin(q.min_angle_deg, std::acos(c) * 57.29577951308232);
        }
        double a = 0.5 * ((net.x[v[1]] - net.x[v[0]]) * (net.y[v[2]] - net.y[v[0]])
                          - (net.x[v[2]] - net.x[v[0]]) * (net.y[v[1]] - net.y[v[0]]));
        q.mean_quality += 4.0 * std::sqrt(3.0) * a / (len2[0] + len2[1] + len2[2]);
    }
    if (!net.tri.empty()) q.mean_quality /= (double)net.tri.size();
    return q;
}

inline double Tri_Area(const NetFile& net, const NetFile::Tri& t)
{
    int a = t.a - 1, b = t.b - 1, c = t.c - 1;
    return 0.5 * ((net.x[b] - net.x[a]) * (net.y[c] - net.y[a]) - (net.x[c] - net.x[a]) * (net.y[b] - net.y[a]));
}

// The first broken invariant of the net's topology and orientation, or "":
// nodes 1..n in order, element numbers 1..m, node references in range, every
// triangle counter-clockwise and not degenerate, every node in some element,
// every directed edge used at most once (no overlap, no fold).
inline std::string Net_Topology_Fault(const NetFile& net)
{
    int n = (int)net.number.size();
    for (int i = 0; i < n; i++)
        if (net.number[i] != i + 1) return "node numbers not 1..n";
    std::vector<int> used(n, 0);
    std::map<std::pair<int, int>, int> edges;
    for (size_t k = 0; k < net.tri.size(); k++) {
        const NetFile::Tri& t = net.tri[k];
        if (t.number != (int)k + 1) return "element numbers not 1..m";
        int v[3] = {t.a, t.b, t.c};
        for (int i : v)
            if (i < 1 || i > n) return "node reference out of range";
        if (t.a == t.b || t.b == t.c || t.c == t.a) return "element with a repeated node";
        double a = Tri_Area(net, t);
        double s = 0.0;
        for (int i = 0; i < 3; i++)
            s += std::pow(net.x[v[i] - 1] - net.x[v[(i + 1) % 3] - 1], 2)
                 + std::pow(net.y[v[i] - 1] - net.y[v[(i + 1) % 3] - 1], 2);
        if (!(2.0 * a / s > 1e-6)) return "element " + std::to_string(t.number) + " not counter-clockwise or degenerate";
        for (int i = 0; i < 3; i++) {
            used[v[i] - 1] = 1;
            if (++edges[{v[i], v[(i + 1) % 3]}] > 1) return "directed edge used twice";
        }
    }
    for (int i = 0; i < n; i++)
        if (!used[i]) return "node " + std::to_string(i + 1) + " in no element";
    return "";
}

// Nodes whose fan of elements is not closed (some edge without its twin);
// the boundary nodes of a correct net, and no other.
inline std::vector<int> Net_Open_Fan_Nodes(const NetFile& net)
{
    std::map<std::pair<int, int>, int> edges;
    for (const NetFile::Tri& t : net.tri) {
        int v[3] = {t.a, t.b, t.c};
        for (int i = 0; i < 3; i++) edges[{v[i], v[(i + 1) % 3]}]++;
    }
    std::vector<int> open;
    std::vector<char> mark(net.number.size() + 1, 0);
    for (const auto& e : edges)
        if (!edges.count({e.first.second, e.first.first})) mark[e.first.first] = mark[e.first.second] = 1;
    for (size_t i = 1; i < mark.size(); i++)
        if (mark[i]) open.push_back((int)i);
    return open;
}

#endif
