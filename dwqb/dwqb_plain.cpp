// dwqb_plain.cpp - plain-mode section values of the midline model.
// Open branches: static moments S_1 = int (z - z_c) dA and S_2 = int (y - y_c) dA
// accumulated from the free ends (the cell search cuts every closed cell
// once), unit shear flows q_1 = (I_z S_1 - I_yz S_2)/D for a shear force
// along z and q_2 = (I_y S_2 - I_yz S_1)/D along y. Closed cells: the
// circulating flows from closed int q/t ds = 0, the St. Venant flows psi
// from closed int psi/t ds = 2 A_cell (Bredt), I_T = (1/3) sum t^3 L + sum psi 2 A.
// The sectorial coordinate d omega = r ds - psi ds/t about the centroid gives
// the shear centre and, referred to it, the warping constant.
#include "dwqb/dwqb_plain.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "lib/memhelp.h"
#include "dwqb/dwqb_cells.h"
#include "dwqb/dwqb_props.h"
#include "dwqb/dwqb_sums.h"
#include "dwqb/dwqb_torsion.h"
#include "dwqb/dwqb_tree.h"

static const int    STATIONS = DWQB_STATIONS;
static const double ZERO_CENTROID = 1e-10;   // smaller centroid coordinates are 0
static const double SINGULAR_MOMENT = 1e-4;  // principal moments below this, cm4: error 5
static const double MODULUS_DISTANCE = 0.001;
static const double ZERO_WARPING = 1e-6;     // |I_w| below this, cm6, counts as 0
static const double WAGNER_LIMIT = 0.001;    // r_w needs I_w above this
static const double AREA_LIMIT = 0.001;

// ---- connectivity and midline values -------------------------------------------

static DWQB_Node* _Other(const DWQB_Line* line, const DWQB_Node* node)
{
    return line->a == node ? line->b : line->a;
}

static bool _At(const DWQB_Line* line, const DWQB_Node* node)
{
    return line->a == node || line->b == node;
}

// The spread over the model from its first node, with node marks 0 (not
// reached), 1 (reached) and 2 (done) and the lines' visit flags cleared
// before: every line not yet visited at a reached node n goes to step(line,
// n, m, fresh) once, m its other node and fresh true when m was not reached
// before (it is then marked reached).
template <typename Step>
static void _Spread_From_First_Node(Step step)
{
    DWQB_Model.first_node->mark = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
            if (node->mark != 1) continue;
            for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
                if (line->visit || !_At(line, node)) continue;
                DWQB_Node* other = _Other(line, node);
                const bool fresh = other && other->mark == 0;
                step(line, node, other, fresh);
                if (fresh) other->mark = 1;
                line->visit = 1;
            }
            node->mark = 2;
            changed = true;
        }
    }
}

// Marks every node reachable from the first one; false when one is left.
static bool _Connected(void)
{
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) node->mark = 0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) line->visit = 0;
    _Spread_From_First_Node([](DWQB_Line*, DWQB_Node*, DWQB_Node*, bool) {});
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next)
        if (node->mark == 0) return false;
    return true;
}

// Area, centroid, extents and largest thickness of the midline model.
static void _Midline_Values(void)
{
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    double A = 0.0, s_y = 0.0, s_z = 0.0, t_max = 0.0;
    const DWQB_Line* first = DWQB_Model.first_line;
    double y_min = first->a->y, y_max = y_min, z_min = first->a->z, z_max = z_min;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        double dy = line->b->y - line->a->y, dz = line->b->z - line->a->z;
        double L = std::hypot(dy, dz), t = line->t_mean;
        line->length = L;
        line->area = L * t;
        t_max = std::fmax(t_max, t);
        A += line->area;
        s_y += line->area * (line->a->y + line->b->y) * 0.5;
        s_z += line->area * (line->a->z + line->b->z) * 0.5;
        double o_y = L > 0.0 ? std::fabs(t * 0.5 * dz / L) : t * 0.5;
        double o_z = L > 0.0 ? std::fabs(t * 0.5 * dy / L) : t * 0.5;
        for (const DWQB_Node* n : {line->a, line->b}) {
            y_min = std::fmin(y_min, n->y - o_y);
            y_max = std::fmax(y_max, n->y + o_y);
            z_min = std::fmin(z_min, n->z - o_z);
            z_max = std::fmax(z_max, n->z + o_z);
        }
    }
    DWQB_Model.plain_area = A;
    DWQB_Model.plain_y_s = A != 0.0 ? s_y / A : 0.0;
    DWQB_Model.plain_z_s = A != 0.0 ? s_z / A : 0.0;
    if (!(DWQB_Model.calc_flags & DWQB_FLAG_GIVEN_VALUES)) {
        v.A = A;
        v.y_s = std::fabs(DWQB_Model.plain_y_s) < ZERO_CENTROID ? 0.0 : DWQB_Model.plain_y_s;
        v.z_s = std::fabs(DWQB_Model.plain_z_s) < ZERO_CENTROID ? 0.0 : DWQB_Model.plain_z_s;
    }
    v.S_z = v.A * v.y_s;
    v.S_y = v.A * v.z_s;
    v.y_min = y_min;
    v.y_max = y_max;
    v.z_min = z_min;
    v.z_max = z_max;
    v.t_max = t_max;
}

// ---- second moments and principal axes -----------------------------------------

void _Plate_Rectangle_Moments(const DWQB_Line* line, double y_c, double z_c, double origin[3],
                              double centroid[3])
{
    for (int i = 0; i < 3; ++i) origin[i] = centroid[i] = 0.0;
    if (!line || !line->a || !line->b) return;
    double dy = line->b->y - line->a->y, dz = line->b->z - line->a->z;
    double L = std::hypot(dy, dz), h = line->t_mean * 0.5;
    double ny = L > 0.0 ? -dz / L * h : 0.0, nz = L > 0.0 ? dy / L * h : h;
    // Counter-clockwise: along the right face from a to b, back along the left face.
    const double y[4] = {line->a->y - ny, line->b->y - ny, line->b->y + ny, line->a->y + ny};
    const double z[4] = {line->a->z - nz, line->b->z - nz, line->b->z + nz, line->a->z + nz};
    for (int pass = 0; pass < 2; ++pass) {
        double* out = pass == 0 ? origin : centroid;
        double oy = pass == 0 ? 0.0 : y_c, oz = pass == 0 ? 0.0 : z_c;
        for (int i = 0; i < 4; ++i) {
            int j = (i + 1) % 4;
            double yi = y[i] - oy, zi = z[i] - oz, yj = y[j] - oy, zj = z[j] - oz;
            double cross = yi * zj - yj * zi;
            out[0] += cross * (zi * zi + zi * zj + zj * zj) / 12.0;
            out[1] += cross * (yi * yi + yi * yj + yj * yj) / 12.0;
            out[2] += cross * (yi * zj + 2.0 * yi * zi + 2.0 * yj * zj + yj * zi) / 24.0;
        }
    }
}

// Thin-walled moments of a chord (H/3 of the squares, H/6 of the product) about (y_0, z_0).
static void _Thin_Moments(const DWQB_Line* line, double y_0, double z_0, double out[3])
{
    double H = line->area;
    double ya = line->a->y - y_0, za = line->a->z - z_0;
    double yb = line->b->y - y_0, zb = line->b->z - z_0;
    out[0] += H / 3.0 * (za * za + za * zb + zb * zb);
    out[1] += H / 3.0 * (ya * ya + ya * yb + yb * yb);
    out[2] += H / 6.0 * (2.0 * (ya * za + yb * zb) + ya * zb + yb * za);
}

// Moduli from the extreme principal coordinates of the nodes (and, with the
// thickness terms, of the corners of every plate rectangle).
static void _Plain_Moduli(void)
{
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    double c = std::cos(v.alpha), s = std::sin(v.alpha);
    double eta_min = 0.0, eta_max = 0.0, zeta_min = 0.0, zeta_max = 0.0;
    bool first = true;
    auto add = [&](double y, double z) {
        double eta = (y - v.y_s) * c + (z - v.z_s) * s, zeta = -(y - v.y_s) * s + (z - v.z_s) * c;
        eta_min = first ? eta : std::fmin(eta_min, eta);
        eta_max = first ? eta : std::fmax(eta_max, eta);
        zeta_min = first ? zeta : std::fmin(zeta_min, zeta);
        zeta_max = first ? zeta : std::fmax(zeta_max, zeta);
        first = false;
    };
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) add(node->y, node->z);
    if (DWQB_Model.thick_terms) {
        for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
            double h = line->t_mean * 0.5, L = line->length;
            double ny = L > 0.0 ? -(line->b->z - line->a->z) / L * h : 0.0;
            double nz = L > 0.0 ? (line->b->y - line->a->y) / L * h : h;
            for (const DWQB_Node* n : {line->a, line->b}) {
                add(n->y + ny, n->z + nz);
                add(n->y - ny, n->z - nz);
            }
        }
    }
    auto modulus = [](double I, double e) { return std::fabs(e) > MODULUS_DISTANCE ? I / e : 0.0; };
    v.W_1_max = modulus(v.I_1, zeta_max);
    v.W_1_min = modulus(v.I_1, zeta_min);
    v.W_2_max = modulus(v.I_2, eta_max);
    v.W_2_min = modulus(v.I_2, eta_min);
}

void _Calc_Principal_Axes(double thin[3])
{
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    double y_c = DWQB_Model.plain_y_s, z_c = DWQB_Model.plain_z_s;
    double origin[3] = {0.0, 0.0, 0.0}, centroid[3] = {0.0, 0.0, 0.0};
    thin[0] = thin[1] = thin[2] = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        _Thin_Moments(line, 0.0, 0.0, origin);
        _Thin_Moments(line, y_c, z_c, thin);
    }
    for (int i = 0; i < 3; ++i) centroid[i] = thin[i];
    bool given = (DWQB_Model.calc_flags & DWQB_FLAG_GIVEN_VALUES) != 0;
    if (DWQB_Model.thick_terms && !given) {
        for (int i = 0; i < 3; ++i) origin[i] = centroid[i] = 0.0;
        for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
            double o[3], c[3];
            _Plate_Rectangle_Moments(line, y_c, z_c, o, c);
            for (int i = 0; i < 3; ++i) {
                origin[i] += o[i];
                centroid[i] += c[i];
            }
        }
    }
    if (given) {
        DWQB_Moments_Of_Given_Values(v.A, v.y_s, v.z_s, v.alpha, v.I_1, v.I_2, &v.I_y, &v.I_z,
                                     &v.I_yz, &v.I_y0, &v.I_z0, &v.I_yz0);
    } else {
        v.I_y0 = origin[0];
        v.I_z0 = origin[1];
        v.I_yz0 = origin[2];
        v.I_y = centroid[0];
        v.I_z = centroid[1];
        v.I_yz = centroid[2];
        DWQB_Principal_Axes(v.I_y, v.I_z, v.I_yz, &v.alpha, &v.I_1, &v.I_2);
    }
    v.I_p = v.I_1 + v.I_2;
    if (v.I_1 < SINGULAR_MOMENT || v.I_2 < SINGULAR_MOMENT) {
        DWQB_Report("Hauptträgheitsmoment unter 0.0001 cm4: I_1 = %g, I_2 = %g", v.I_1, v.I_2);
        if (!DWQB_Model.error_code) DWQB_Model.error_code = DWQB_ERROR_SINGULAR;
    }
    if (!given) _Plain_Moduli();
}

// ---- static moments and shear flows ------------------------------------------------

DWQB_Line* _Next_Cell_Walk_Line(int cell, DWQB_Cell_Edge** edge, double* sign)
{
    const DWQB_Cell_Search* search = &DWQB_Model.cell_search;
    if (!edge || cell < 0 || cell > search->last_cell || cell >= DWQB_MAX_CELLS) return nullptr;
    DWQB_Cell_Edge* e = *edge ? (*edge)->next : search->cell[cell];
    while (e && !e->line) e = e->next;
    *edge = e;
    if (!e) return nullptr;
    if (sign) *sign = e->from == e->line->a ? 1.0 : -1.0;
    return e->line;
}

DWQB_Line* _Next_Walk_Start(DWQB_Node** start, int* cut)
{
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        if (node->mark != 1) continue;
        for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
            if (line->visit || !_At(line, node)) continue;
            *start = node;
            return line;
        }
    }
    for (int c = 0; c <= DWQB_Model.cell_search.last_cell && c < DWQB_MAX_CELLS; ++c) {
        if (cut[c]) continue;
        cut[c] = 1;
        for (DWQB_Cell_Edge* e = DWQB_Model.cell_search.cell[c]; e; e = e->next) {
            if (!e->line || e->line->visit) continue;
            *start = e->from;
            return e->line;
        }
    }
    return nullptr;
}

// The static-moment tables, walked from the free ends inwards.
static void _Static_Moments(void)
{
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        node->eta = node->y - DWQB_Model.plain_y_s;
        node->zeta = node->z - DWQB_Model.plain_z_s;
        node->work_1 = node->work_2 = 0.0;
        node->mark = node->line_count;
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) line->visit = 0;
    std::vector<int> cut(DWQB_MAX_CELLS, 0);
    DWQB_Node* n = nullptr;
    while (DWQB_Line* line = _Next_Walk_Start(&n, cut.data())) {
        DWQB_Node* m = _Other(line, n);
        bool one_left = n->mark == 1;
        double S1 = one_left ? n->work_1 : 0.0, S2 = one_left ? n->work_2 : 0.0;
        double c1 = n->eta, c2 = n->zeta;
        double d1 = (m->eta - c1) * 0.5, d2 = (m->zeta - c2) * 0.5, A_r = line->area;
        bool forward = n == line->a;
        for (int k = 0; k < STATIONS; ++k) {
            double x = k / 10.0;
            double v1 = S1 + A_r * x * (c2 + x * d2), v2 = S2 + A_r * x * (c1 + x * d1);
            int station = forward ? k : STATIONS - 1 - k;
            line->static_1[station] = forward ? v1 : -v1;
            line->static_2[station] = forward ? v2 : -v2;
        }
        m->work_1 += S1 + A_r * (c2 + d2);
        m->work_2 += S2 + A_r * (c1 + d1);
        line->visit = 1;
        n->mark--;
        m->mark--;
    }
}

static void _Shear_Flows(const double thin[3])
{
    double I_y = thin[0], I_z = thin[1], I_yz = thin[2], k;
    _Invert_Inertia(&I_y, &I_z, &I_yz, &k);
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        for (int i = 0; i < STATIONS; ++i) {
            double S1 = line->static_1[i], S2 = line->static_2[i];
            line->flow_1[i] = k * (I_z * S1 - I_yz * S2);
            line->flow_2[i] = k * (I_y * S2 - I_yz * S1);
        }
    }
}

// int q ds over a line by Simpson's rule on the eleven stations.
static double _Simpson(const double* q, double L)
{
    return L / 30.0 * (q[0] + 4.0 * (q[1] + q[3] + q[5] + q[7] + q[9]) +
                       2.0 * (q[2] + q[4] + q[6] + q[8]) + q[10]);
}

// The lines of every cell with their signs along a -> b.
typedef std::vector<std::vector<std::pair<DWQB_Line*, double>>> Cell_Lines;

static Cell_Lines _Cell_Lines(int n)
{
    Cell_Lines cells((size_t)n);
    for (int c = 0; c < n; ++c) {
        DWQB_Cell_Edge* edge = nullptr;
        double sign = 1.0;
        while (DWQB_Line* line = _Next_Cell_Walk_Line(c, &edge, &sign))
            cells[(size_t)c].push_back({line, sign});
    }
    return cells;
}

// The cell equations; the torsion solutions are kept in psi[].
// Returns the cells' torsion constant sum psi 2 A.
static double _Closed_Cells(const Cell_Lines& cells, std::vector<double>& psi)
{
    int n = (int)cells.size();
    long long needed = (long long)n * (n + 4);
    if (needed > DWQB_Model.plain_cell_capacity) {
        void* grown = needed * (long long)sizeof(double) <= INT_MAX
                          ? Mem_Realloc(DWQB_MEM_ARGS, DWQB_Model.plain_cell_matrix,
                                        (int)(needed * (long long)sizeof(double)))
                          : nullptr;
        if (!grown) {
            DWQB_Report("Zellengleichungen nicht aufgestellt: kein Speicher");
            if (!DWQB_Model.error_code) DWQB_Model.error_code = DWQB_ERROR_NO_MEMORY;
            return 0.0;
        }
        DWQB_Model.plain_cell_matrix = (double*)grown;
        DWQB_Model.plain_cell_capacity = (int)needed;
    }
    double* M = DWQB_Model.plain_cell_matrix;
    for (long long i = 0; i < needed; ++i) M[i] = 0.0;
    double* V1 = M + (size_t)n * n;
    double* V2 = V1 + n;
    double* V3 = V2 + n;
    double* twice_area = V3 + n;
    for (int c = 0; c < n; ++c) {
        for (const auto& [line, s] : cells[(size_t)c]) {
            double L = line->length, t = line->t_mean;
            M[c * n + c] += L / t;
            V1[c] += s * _Simpson(line->flow_1, L) / t;
            V2[c] += s * _Simpson(line->flow_2, L) / t;
            V3[c] += s * (line->a->y * line->b->z - line->b->y * line->a->z);
            for (int d = 0; d < n; ++d) {
                if (d == c) continue;
                for (const auto& [other, s_d] : cells[(size_t)d])
                    if (other == line) M[c * n + d] += s * s_d * L / t;
            }
        }
        twice_area[c] = V3[c];
    }
    _Solve_Cell_Equations_3(M, V1, V2, V3, n, 3);
    double I_T = 0.0;
    psi.assign((size_t)n, 0.0);
    for (int c = 0; c < n; ++c) {
        I_T += V3[c] * twice_area[c];
        psi[(size_t)c] = V3[c];
        for (const auto& [line, s] : cells[(size_t)c]) {
            for (int k = 0; k < STATIONS; ++k) {
                line->flow_1[k] -= s * V1[c];
                line->flow_2[k] -= s * V2[c];
            }
        }
    }
    return I_T;
}

// ---- warping -------------------------------------------------------------------------

// The cell flows on a line, summed with their signs along a -> b.
static double _Line_Cell_Flow(const DWQB_Line* line, const Cell_Lines& cells,
                              const std::vector<double>& psi)
{
    double q = 0.0;
    for (size_t c = 0; c < cells.size() && c < psi.size(); ++c)
        for (const auto& [member, s] : cells[c])
            if (member == line) q += s * psi[c];
    return q;
}

// omega from the first node (0) along the lines, about the centroid C:
// d omega = (a - C) x d(point) - psi ds/t.
static void _Sectorial_Walk(const Cell_Lines& cells, const std::vector<double>& psi, double I_T)
{
    double y_c = DWQB_Model.plain_y_s, z_c = DWQB_Model.plain_z_s;
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next) {
        node->mark = 0;
        node->work_1 = 0.0;
    }
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        line->visit = 0;
        line->cell_flow = 0.0;
    }
    _Spread_From_First_Node([&](DWQB_Line* line, DWQB_Node* n, DWQB_Node* m, bool fresh) {
        bool forward = n == line->a;
        double q = _Line_Cell_Flow(line, cells, psi);
        double along = forward ? q : -q;
        double start = n->work_1;
        double end = start + (z_c - n->z) * (m->y - n->y) - (y_c - n->y) * (m->z - n->z) -
                     line->length * along / line->t_mean;
        line->omega_a = forward ? start : end;
        line->omega_b = forward ? end : start;
        line->cell_flow = I_T != 0.0 ? q / I_T : 0.0;
        if (fresh) m->work_1 = end;
    });
}

// int f g dA of two functions linear along a line: (L t/6)((2 f_a + f_b) g_a + (f_a + 2 f_b) g_b).
static double _Linear_Product(const DWQB_Line* line, double f_a, double f_b, double g_a,
                              double g_b)
{
    return line->area / 6.0 * ((2.0 * f_a + f_b) * g_a + (f_a + 2.0 * f_b) * g_b);
}

// Lowers omega by its mean over the section.
static void _Normalise_Omega(double A)
{
    double mean = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        mean += (line->omega_a + line->omega_b) * 0.5 * line->area;
    mean = A != 0.0 ? mean / A : 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        line->omega_a -= mean;
        line->omega_b -= mean;
    }
}

static double _Omega_Square(void)
{
    double sum = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        sum += _Linear_Product(line, line->omega_a, line->omega_b, line->omega_a, line->omega_b);
    return sum;
}

// int omega (eta^2 + zeta^2) dA about the centroid: a cubic along each line,
// exact by Simpson's rule.
static double _Omega_Polar(void)
{
    double sum = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        double ya = line->a->eta, za = line->a->zeta, yb = line->b->eta, zb = line->b->zeta;
        double ym = (ya + yb) * 0.5, zm = (za + zb) * 0.5;
        double wm = (line->omega_a + line->omega_b) * 0.5;
        sum += line->area / 6.0 * (line->omega_a * (ya * ya + za * za) +
                                   4.0 * wm * (ym * ym + zm * zm) +
                                   line->omega_b * (yb * yb + zb * zb));
    }
    return sum;
}

void _Calc_Plain_Warping(const double thin[3])
{
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const DWQB_Section_Values_Record& g = DWQB_Model.given;
    int flags = DWQB_Model.calc_flags;
    double y_c = DWQB_Model.plain_y_s, z_c = DWQB_Model.plain_z_s, A = DWQB_Model.plain_area;
    _Normalise_Omega(A);
    double I_yw = 0.0, I_zw = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        I_yw += _Linear_Product(line, line->omega_a, line->omega_b, line->a->zeta, line->b->zeta);
        I_zw += _Linear_Product(line, line->omega_a, line->omega_b, line->a->eta, line->b->eta);
    }
    double I_y = thin[0], I_z = thin[1], I_yz = thin[2], l1, l2;
    double y_M = y_c, z_M = z_c;
    if (DWQB_Principal_Values(I_y, I_z, I_yz, &l1, &l2) && l1 * l2 > 0.0) {
        y_M = y_c + (I_z * I_yw - I_yz * I_zw) / (l1 * l2);
        z_M = z_c + (I_yz * I_yw - I_y * I_zw) / (l1 * l2);
    }
    if (flags & DWQB_FLAG_GIVEN_SHEAR) {
        y_M = g.y_M;
        z_M = g.z_M;
    }
    double I_w0 = _Omega_Square();
    // omega referred to the shear centre: omega_M = omega_C - (y_M - y_c) zeta + (z_M - z_c) eta.
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        line->omega_a += -(y_M - y_c) * line->a->zeta + (z_M - z_c) * line->a->eta;
        line->omega_b += -(y_M - y_c) * line->b->zeta + (z_M - z_c) * line->b->eta;
    }
    _Normalise_Omega(A);
    double I_w = _Omega_Square();
    if (std::fabs(I_w) < ZERO_WARPING) I_w = 0.0;
    double r_w = I_w > WAGNER_LIMIT ? _Omega_Polar() / I_w : 0.0;
    if ((flags & DWQB_FLAG_GIVEN_IW) && g.I_w > 0.0) {
        double f = I_w != 0.0 ? std::sqrt(std::fabs(g.I_w / I_w)) : 1.0;
        for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
            line->omega_a *= f;
            line->omega_b *= f;
        }
        I_yw *= f;
        I_zw *= f;
        r_w /= f;
        I_w = g.I_w;
    }
    double w_min = 0.0, w_max = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
        bool first = line == DWQB_Model.first_line;
        w_min = first ? std::fmin(line->omega_a, line->omega_b)
                      : std::fmin(w_min, std::fmin(line->omega_a, line->omega_b));
        w_max = first ? std::fmax(line->omega_a, line->omega_b)
                      : std::fmax(w_max, std::fmax(line->omega_a, line->omega_b));
    }
    v.omega_min = w_min;
    v.omega_max = w_max;
    v.I_w = I_w;
    if (flags & DWQB_FLAG_GIVEN_SHEAR) {
        v.y_M = g.y_M;
        v.z_M = g.z_M;
        v.I_w0 = g.I_w0;
        v.r_w = g.r_w;
        v.I_yw = g.I_yw;
        v.I_zw = g.I_zw;
    } else {
        v.y_M = y_M;
        v.z_M = z_M;
        v.I_w0 = I_w0;
        v.r_w = r_w;
        v.I_yw = I_yw;
        v.I_zw = I_zw;
    }
    v.i_p2 = std::fabs(v.A) > AREA_LIMIT ? (v.I_1 + v.I_2) / v.A : 0.0;
}

// ---- driver ---------------------------------------------------------------------------

int _Calculate_Plain(void)
{
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const DWQB_Section_Values_Record& g = DWQB_Model.given;
    int flags = DWQB_Model.calc_flags;
    if (!_Connected()) return DWQB_Model.error_code = DWQB_ERROR_DISCONNECTED;
    int n = _Find_Cells();
    if (n < 0) {
        if (!DWQB_Model.error_code) DWQB_Model.error_code = DWQB_ERROR_DISCONNECTED;
        return DWQB_Model.error_code;
    }
    // Values this mode does not compute must not be those of an earlier section.
    v.r_1 = v.r_2 = v.k_1 = v.k_2 = 0.0;
    for (double& e : v.shear_extremes) e = 0.0;
    _Midline_Values();
    double thin[3];
    _Calc_Principal_Axes(thin);
    _Static_Moments();
    _Shear_Flows(thin);
    double I_T_open = 0.0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        I_T_open += line->t_mean * line->t_mean * line->t_mean * line->length / 3.0;
    Cell_Lines cells = _Cell_Lines(n);
    std::vector<double> psi;
    double I_T = I_T_open + (n > 0 ? _Closed_Cells(cells, psi) : 0.0);
    v.I_T = (flags & DWQB_FLAG_GIVEN_IT) && g.I_T > 0.0 ? g.I_T : I_T;
    _Sectorial_Walk(cells, psi, v.I_T);
    _Calc_Plain_Warping(thin);
    // The cell chains were working data: their edges go back to the free list.
    DWQB_Release_Cell_Chains();
    _Calc_Plastic_Moduli(DWQB_Model.plain_area, DWQB_Model.plain_y_s, DWQB_Model.plain_z_s);
    DWQB_Keep_Given_Plastic_Values();
    _Set_Plate_Chains(0, 0);
    return DWQB_Model.error_code;
}
