// contour_net.h - small FEM nets with node results for the contour plots and
// point tables: nodes at given points, each with one result row per load
// combination computed from its coordinates, and the triangles between them.
#ifndef KX_TESTS_PICTURES_CONTOUR_NET_H
#define KX_TESTS_PICTURES_CONTOUR_NET_H

#include "fem/femresult.h"
#include "pictures/contour.h"

#include <functional>
#include <vector>

namespace contourtest {

// The ten row values of a node at (y, z) in combination k.
using Row_Values = std::function<void(double y, double z, int k, double row[FEM_ROW_SIZE])>;

struct Net {
    std::vector<FEM_Node_Table>      nodes;
    std::vector<std::vector<double>> rows;
    std::vector<int>                 triangles;
    int material_kind = 0;
    int palette = 0;
    int large_plots = 0;

    // Nodes at the points with combinations rows each; the governing row of a
    // node is its row of largest U.
    Net(const std::vector<std::pair<double, double>>& points, int combinations,
        const Row_Values& values, const std::vector<int>& triangle_list = {})
        : triangles(triangle_list)
    {
        nodes.resize(points.size());
        rows.resize(points.size());
        for (size_t i = 0; i < points.size(); i++) {
            FEM_Node_Table& n = nodes[i];
            n = FEM_Node_Table{};
            n.number = (int)i + 1;
            n.y = points[i].first;
            n.z = points[i].second;
            n.count = combinations;
            n.marker = -1;
            rows[i].assign((size_t)combinations * FEM_ROW_SIZE, 0.0);
            for (int k = 0; k < combinations; k++) {
                double* row = &rows[i][(size_t)k * FEM_ROW_SIZE];
                values(n.y, n.z, k, row);
                if (n.marker < 0 || row[FEM_ROW_U] > n.governing[FEM_ROW_U]) {
                    for (int c = 0; c < 9; c++) n.governing[c] = row[c];
                    n.marker = k;
                }
            }
            n.values = combinations > 0 ? rows[i].data() : nullptr;
        }
    }

    Contour_Source Source() const
    {
        Contour_Source s = {};
        s.node_count = (int)nodes.size();
        s.nodes = nodes.data();
        s.triangle_count = (int)triangles.size() / 3;
        s.triangles = triangles.data();
        s.material_kind = material_kind;
        s.palette = palette;
        s.large_plots = large_plots;
        return s;
    }
};

// A rectangle b x h (mm) about the origin: corners counter-clockwise from
// (-b/2, -h/2), two triangles.
inline std::vector<std::pair<double, double>> Rectangle_Corners(double b, double h)
{
    return {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
}
inline const std::vector<int> RECTANGLE_TRIANGLES = {0, 1, 2, 0, 2, 3};

}  // namespace contourtest

#endif
