// femresults.cpp - FEM results per load combination. Module state: the
// refresh flag of the FEM page and the count of source files read.
// Units: the forces of a combination are N, N·mm and N·mm²; the node values
// of the FEM result file are coefficients in cm units (1/cm², 1/cm³, 1/cm⁴),
// so the forces are scaled to N·cm-based units (N' = 0.01 N, M' = 0.001 M,
// B' = 0.0001 B) and the products are stresses in N/mm².
#include "app/femresults.h"

#include "app/lcresult.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/verihooks.h"
#include "fem/femresult.h"
#include "fem/showfem.h"
#include "fem/shownet.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "platform/qub_files.h"
#include "profile/alhaz.h"
#include "profile/material.h"
#include "verify/verientry.h"
#include "verify/nodefile.h"
#include "verify/veriopts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

int FEM_View_Refresh_Flag = 0;
static int s_source_reads = 0;   // source files read by _Load_Net

int FEM_Source_File_Reads(void)
{
    return s_source_reads;
}

// Source scales: the FEM result file holds cm, a node stress file mm.
static const double FEM_FILE_SCALE = 10.0;
static const double MESH_FILE_SCALE = 1.0;
// Divisors and stresses at or below this are taken as none.
static const double SMALL = 0.001;
// The first value of a governing row: ε, σ, τ and ω start far below any value.
static const double FAR_BELOW = -1e20;
// A total utilisation below this marks a node that could not be computed.
static const double NOT_COMPUTED = -0.1;

int FEM_Uses_Mesh_File(const Position_Record* p, int variant)
{
    if (variant == FEM_VARIANT_ELASTIC)
        return (p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH) &&
               p->elastic_method == ELASTIC_THIN_WALLED;
    return (p->check_kind == CHECK_PLASTIC || p->check_kind == CHECK_BOTH) &&
           p->plastic_method == PLASTIC_STRAIN_ITERATION;
}

FEM_Result_Set* FEM_Result_Slot(const Position_Record* p, Load_Combination_Result* r, int variant)
{
    return FEM_Uses_Mesh_File(p, variant) ? &r->fem_from_mesh : &r->fem_from_solver;
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

// The path of the source file without ".res" into path; 0 when it cannot be
// formed.
static int _Source_Path(const Position_Record* p, int variant, char* path, int size)
{
    std::string suffix = File_Id_Suffix();
    if (FEM_Uses_Mesh_File(p, variant)) {
        suffix += Get_Load_Case_Suffix();
        suffix += variant == FEM_VARIANT_ELASTIC ? "e" : "p";
    }
    return Make_Component_File_Name(path, suffix.c_str(), size) ? 1 : 0;
}

// The name of the source file without ".res", split into directory
// and name for the view net's reader; 0 when it cannot be formed.
static int _Name_Source_File(const Position_Record* p, int variant)
{
    char path[COMP_PATH_SIZE];
    if (!_Source_Path(p, variant, path, sizeof path)) return 0;
    const char* slash = strrchr(path, '/');
    if (!slash) return ShowNet_Set_Res_File(".", path);
    const std::string directory(path, slash == path ? 1 : (size_t)(slash - path));
    return ShowNet_Set_Res_File(directory.c_str(), slash + 1);
}

void ShowNet_Load_Res_to_Position(Position_Record* p, int variant)
{
    if (!p) return;
    const bool mesh = FEM_Uses_Mesh_File(p, variant);
    ShowNet_Set_Values_Per_Node(mesh ? SHOWNET_MESH_VALUES : SHOWNET_FEM_VALUES);
    const double scale = mesh ? MESH_FILE_SCALE : FEM_FILE_SCALE;
    FEM_Free_Position_Net(p);
    p->net_shear_centre = FEM_Net_Shear_Centre{};
    if (p->kept_blocks) p->kept_blocks->source_size = -1;   // the kept net is overwritten
    if (!_Name_Source_File(p, variant) || !ShowNet_Read_Res()) return;
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    const FEM_Net_Shear_Centre& m = net->shear_centre;
    if (m.known) p->net_shear_centre = {m.y_M * scale, m.z_M * scale, 1};
    // In the kept blocks: the next combination's net takes the same places.
    FEM_Kept_Blocks* kept = FEM_Kept(p);
    const int values = net->values_per_node;
    p->net_nodes = (FEM_Net_Node*)FEM_Kept_Block((void**)&kept->net_nodes, &kept->net_node_capacity,
                                                 net->node_count, sizeof(FEM_Net_Node));
    p->net_elements = (FEM_Net_Element*)FEM_Kept_Block(
        (void**)&kept->net_elements, &kept->net_element_capacity, net->triangle_count, sizeof(FEM_Net_Element));
    double* block = (double*)FEM_Kept_Block((void**)&kept->net_values, &kept->net_value_capacity,
                                            net->node_count * values, sizeof(double));
    for (int i = 0; i < net->node_count; i++) {
        const ShowNet_Node& v = net->nodes[i];
        FEM_Net_Node& n = p->net_nodes[i];
        n.values = block + (size_t)i * (size_t)values;
        n.number = v.number;
        n.y = v.y * scale;
        n.z = v.z * scale;
        n.value_count = values;
        memcpy(n.values, v.values, sizeof(double) * (size_t)values);
        p->net_node_count = i + 1;
    }
    for (int i = 0; i < net->triangle_count; i++) {
        const ShowNet_Triangle& t = net->triangles[i];
        FEM_Net_Element& e = p->net_elements[i];
        e.number = t.number;
        // A corner that no node bears keeps the number 0, which no loaded
        // node of a written net bears either.
        for (int k = 0; k < 3; k++) e.corners[k] = t.corners[k] ? t.corners[k]->number : 0;
    }
    p->net_element_count = net->triangle_count;
}

void ShowNet_Load_Position_Net(Position_Record* p, int variant)
{
    if (!p) {
        ShowFEM_Free_Net();
        return;
    }
    const double scale = FEM_Uses_Mesh_File(p, variant) ? 1.0 / MESH_FILE_SCALE : 1.0 / FEM_FILE_SCALE;
    ShowNet_Load_Net(p->net_nodes, p->net_node_count, p->net_elements, p->net_element_count, scale);
}

// ---------------------------------------------------------------------------
// Node stresses
// ---------------------------------------------------------------------------

// The forces of a combination in the units of the coefficients.
struct Scaled_Forces {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

static Scaled_Forces _Scaled(const Load_Combination_Result& r)
{
    return {0.01 * r.N,   0.001 * r.M_y, 0.001 * r.M_z, 0.01 * r.V_y,
            0.01 * r.V_z, 0.001 * r.T_t, 0.001 * r.T_w, 0.0001 * r.B};
}

// Strain of an aluminium alloy by the Ramberg-Osgood law of EN 1999-1-1
// Annex E: ε = σ/E + 0.002·(σ/f_o)ⁿ with n = ln(0.0005)/ln(f_p/f_o), the
// limit of proportionality f_p = f_o - 2·√(10·f_o) above 160 N/mm², else
// f_o/2 (N/mm²; the result in per mille).
static double _Aluminium_Strain(double sigma, double E, double f_o)
{
    const double f_p = f_o > 160.0 ? f_o - 2.0 * sqrt(10.0 * f_o) : 0.5 * f_o;
    const double n = log(0.0005) / log(f_p / f_o);
    const double s = sigma < 0 ? -1.0 : 1.0;
    return 1000.0 * (sigma / E + s * 0.002 * pow(fabs(sigma) / f_o, n));
}

// The strain of the elastic view from σ by Hooke, or for aluminium
// with the position's Annex E option by the Ramberg-Osgood law.
static double _Strain(const Position_Record* p, double sigma)
{
    const Material_Record& m = p->profile.material;
    if (m.E <= SMALL) return 0.0;
    if (m.family == MATERIAL_ALUMINIUM && p->alu_strains_en1999 && m.f_y > SMALL &&
        fabs(sigma) > SMALL)
        return _Aluminium_Strain(sigma, m.E, m.f_y);
    return 1000.0 * sigma / m.E;
}

struct Node_Values {
    double epsilon, sigma, tau, sigma_v, omega;
};

// The stresses from the twenty coefficients of the FEM solver (c4
// already divided by I_ω) with the St. Venant torque T_t the net carries
// (FEM_Net_Torque, N·mm); false when N acts on a section without area.
static bool _From_Solver(const Position_Record* p, const Load_Combination_Result& r, double T_t,
                         const double* c, Node_Values* v)
{
    Scaled_Forces f = _Scaled(r);
    f.T_t = 0.001 * T_t;
    const double A = p->profile.A;   // mm²
    double normal = 0.0;
    if (r.N != 0.0) {
        if (!(A > 0.0)) return false;
        normal = r.N / A;
    }
    v->sigma = normal + f.B * c[4] + f.M_y * c[0] + f.M_z * c[1];
    const double tau_xy = f.T_t * c[5] + f.T_w * c[17] + f.V_y * c[9] + f.V_z * c[13];
    const double tau_xz = f.T_t * c[6] + f.T_w * c[18] + f.V_y * c[10] + f.V_z * c[14];
    v->tau = hypot(tau_xy, tau_xz);
    v->sigma_v = sqrt(v->sigma * v->sigma + 3.0 * v->tau * v->tau);
    v->omega = f.V_y * c[8] + f.V_z * c[12] + f.T_w * c[16];
    return true;
}

// The stresses from the nine unit-force coefficients of the elastic
// node stress file.
static void _From_Mesh_Elastic(const Load_Combination_Result& r, const double* c, Node_Values* v)
{
    const Scaled_Forces f = _Scaled(r);
    v->sigma = f.N * c[1] + f.M_y * c[2] + f.M_z * c[3] + f.B * c[7];
    v->tau = fabs(f.V_y * c[4] + f.V_z * c[5] + f.T_t * c[6] + f.T_w * c[8]);
    v->sigma_v = sqrt(v->sigma * v->sigma + 3.0 * v->tau * v->tau);
    v->omega = c[0];
}

double FEM_Net_Torque(const Position_Record* p, int combination)
{
    if (!p || !p->results || combination < 0 || combination >= p->result_count) return 0.0;
    const double T_t = p->results[combination].T_t;
    const FEM_Net_Shear_Centre& m = p->net_shear_centre;
    if (!p->total_torsion || !m.known || !p->combinations || combination >= p->combination_count) return T_t;
    return Load_Forces_Decide_About(p, &p->combinations[combination], m.y_M, m.z_M).torque;
}

// FEM_Node_Stresses with the torque of the combination formed (FEM_Net_Torque).
static int _Node_Stresses(Position_Record* p, int node, int combination, double T_t, double* epsilon,
                          double* sigma, double* tau, double* sigma_v, double* omega, int variant)
{
    double* outputs[] = {epsilon, sigma, tau, sigma_v, omega};
    for (double* o : outputs)
        if (o) *o = 0.0;
    if (!p->net_nodes || node >= p->net_node_count || !p->results) return 1;
    const FEM_Net_Node& n = p->net_nodes[node];
    if (!n.values || combination >= p->combination_count) return 1;
    const Load_Combination_Result& r = p->results[combination];
    const bool mesh = FEM_Uses_Mesh_File(p, variant);
    const int needed = mesh ? SHOWNET_MESH_VALUES : SHOWNET_FEM_VALUES;
    if (n.value_count < needed) return 1;
    const double* c = n.values;
    Node_Values v = {};
    if (mesh && variant == FEM_VARIANT_PLASTIC) {
        v = {c[1], c[2], c[3], c[4], c[0]};
    } else {
        if (!mesh && !_From_Solver(p, r, T_t, c, &v)) return 1;
        if (mesh) _From_Mesh_Elastic(r, c, &v);
        if (variant == FEM_VARIANT_ELASTIC) v.epsilon = _Strain(p, v.sigma);
    }
    if (epsilon) *epsilon = v.epsilon;
    if (sigma) *sigma = v.sigma;
    if (tau) *tau = v.tau;
    if (sigma_v) *sigma_v = v.sigma_v;
    if (omega) *omega = v.omega;
    return 0;
}

int FEM_Node_Stresses(Position_Record* p, int node, int combination, double* epsilon,
                      double* sigma, double* tau, double* sigma_v, double* omega, int variant)
{
    if (!p) return 1;
    if (node < 0 || combination < 0 || combination >= p->result_count) return p->net_node_count;
    return _Node_Stresses(p, node, combination, FEM_Net_Torque(p, combination), epsilon, sigma, tau, sigma_v,
                          omega, variant);
}

// ---------------------------------------------------------------------------
// Result sets
// ---------------------------------------------------------------------------

// value/divisor (Resistance_Utilisation: 1 < U < 1.001 stored as 1, a
// divisor that is no number or not above zero marks U as not computable),
// raising the node's U and, with the ratio before that rule, its
// U_unrounded. A stress that is no number gives a NaN, a divisor that cannot
// hold a -1, which both keep: the node is not verified.
static void _Utilisation(double value, double divisor, double* U, FEM_Node_Result* n)
{
    const double ratio = Resistance_Ratio(value, divisor);
    const double u = Judged_Utilisation(ratio);
    *U = u;
    if (!(n->U >= NOT_COMPUTED)) return;
    if (!(u >= NOT_COMPUTED)) {
        n->U = n->U_unrounded = u;
        return;
    }
    if (u > n->U) n->U = u;
    if (ratio > n->U_unrounded) n->U_unrounded = ratio;
}

struct Design_Limits {
    double sigma_Rd, tau_Rd, sigma_v_Rd;
};

// σ_Rd = f_y/γ_M0, τ_Rd = f_y/(√3·γ_M0); the equivalent stress is checked
// against σ_Rd, for aluminium too (Equivalent_Design_Strength: EN 1999-1-1
// (6.15) with σ_z = 0).
static Design_Limits _Limits(const Position_Record* p)
{
    const double gamma = p->gamma_m.gamma_M0;
    const double f_y = Section_Resistance_Strength(&p->profile, gamma);
    return {Design_Strength(f_y, gamma), Design_Shear_Strength(f_y, gamma),
            Equivalent_Design_Strength(f_y, gamma, p->profile.material.family == MATERIAL_ALUMINIUM)};
}

// The position in the node table of every node number: the first node
// bearing it (-1 for a number no node bears). Node numbers are 1..n as the
// writers number them, so a table over their range serves; numbers spread
// wider than four times the node count are looked up in a hash map.
struct Node_Index {
    const int* first;   // null: the map
    int low, high;
    std::unordered_map<int, int> map;
};

static void _Index_Nodes(Position_Record* p, Node_Index* index)
{
    const int n = p->net_node_count;
    index->first = nullptr;
    index->low = index->high = 0;
    if (n < 1) return;
    int low = p->net_nodes[0].number, high = low;
    for (int i = 1; i < n; i++) {
        low = std::min(low, p->net_nodes[i].number);
        high = std::max(high, p->net_nodes[i].number);
    }
    if ((long)high - (long)low < 4L * n + 16) {
        FEM_Kept_Blocks* kept = FEM_Kept(p);
        int* first = (int*)FEM_Kept_Block((void**)&kept->node_index, &kept->node_index_capacity,
                                          high - low + 1, sizeof(int));
        for (int k = 0; k <= high - low; k++) first[k] = -1;
        for (int i = n - 1; i >= 0; i--) first[p->net_nodes[i].number - low] = i;
        index->first = first;
        index->low = low;
        index->high = high;
        return;
    }
    for (int i = n - 1; i >= 0; i--) index->map[p->net_nodes[i].number] = i;
}

static int _Node_Position(const Node_Index& index, int number)
{
    if (index.first) return number < index.low || number > index.high ? -1 : index.first[number - index.low];
    const auto it = index.map.find(number);
    return it == index.map.end() ? -1 : it->second;
}

// The node table (number, y, z) and the element index table, whose
// triples are the positions of the corner nodes in the node table (-1 for a
// corner that no node bears); in the kept blocks, which the table of the next
// combination reuses.
static void _Build_Tables(Position_Record* p)
{
    Free_FEM_Node_Table(p);
    const int n = p->net_node_count, m = p->net_element_count;
    FEM_Kept_Blocks* kept = FEM_Kept(p);
    p->fem_nodes = (FEM_Node_Table*)FEM_Kept_Block((void**)&kept->fem_nodes, &kept->fem_node_capacity, n,
                                                   sizeof(FEM_Node_Table));
    p->fem_elements =
        (int*)FEM_Kept_Block((void**)&kept->fem_elements, &kept->fem_element_capacity, 3 * m, sizeof(int));
    for (int i = 0; i < n; i++) {
        FEM_Node_Table& t = p->fem_nodes[i];
        t.number = p->net_nodes[i].number;
        t.y = p->net_nodes[i].y;
        t.z = p->net_nodes[i].z;
        t.marker = -1;
    }
    p->fem_node_count = n;
    Node_Index index;
    _Index_Nodes(p, &index);
    for (int e = 0; e < m; e++)
        for (int k = 0; k < 3; k++) p->fem_elements[3 * e + k] = _Node_Position(index, p->net_elements[e].corners[k]);
    p->fem_element_count = m;
}

// Room for rows rows of every entry of the position's node table, zeroed:
// in the kept row block when the table is the kept one, else a block of each
// entry's own (the rows an entry held before are given back).
static void _Node_Rows(Position_Record* p, int rows)
{
    const FEM_Kept_Blocks* kept = p->kept_blocks;
    if (kept && p->fem_nodes && p->fem_nodes == kept->fem_nodes) {
        FEM_Kept_Blocks* k = FEM_Kept(p);
        double* block = (double*)FEM_Kept_Block((void**)&k->fem_rows, &k->fem_row_capacity,
                                                p->fem_node_count * rows * FEM_ROW_SIZE, sizeof(double));
        for (int i = 0; i < p->fem_node_count; i++)
            p->fem_nodes[i].values = rows > 0 ? block + (size_t)i * (size_t)rows * FEM_ROW_SIZE : nullptr;
        return;
    }
    for (int i = 0; p->fem_nodes && i < p->fem_node_count; i++) {
        FEM_Node_Table* t = &p->fem_nodes[i];
        if (t->values) Mem_Free(__FILE__, __LINE__, "null", t->values);
        t->values = nullptr;
        if (rows > 0) {
            t->values = (double*)Mem_Calloc(__FILE__, __LINE__, "null", rows * FEM_ROW_SIZE, sizeof(double));
            if (!t->values) Memory_Shortage_Abort();
        }
    }
}

// The node results of combination index into set->nodes, which has room for
// set->node_count zeroed results; 1 when a node's stresses were not
// computable (the nodes from there on stay zero).
static int _Fill_Nodes(Position_Record* p, int index, int variant, const Design_Limits& d,
                       FEM_Result_Set* set)
{
    const Load_Combination_Result& r = p->results[index];
    const bool mesh = FEM_Uses_Mesh_File(p, variant);
    const double T_t = FEM_Net_Torque(p, index);
    for (int i = 0; i < set->node_count; i++) {
        FEM_Node_Result& n = set->nodes[i];
        if (_Node_Stresses(p, i, index, T_t, &n.epsilon, &n.sigma_x, &n.tau, &n.sigma_v, &n.omega, variant) != 0)
            return 1;
        n.number = p->net_nodes[i].number;
        if (variant == FEM_VARIANT_ELASTIC) {
            _Utilisation(fabs(n.sigma_x), d.sigma_Rd, &n.U_sigma_x, &n);
            _Utilisation(n.tau, d.tau_Rd, &n.U_tau, &n);
            _Utilisation(n.sigma_v, d.sigma_v_Rd, &n.U_sigma_v, &n);
        } else {
            const double U_pl = mesh ? r.U_pl : 1.0;
            _Utilisation(n.sigma_v * U_pl, d.sigma_v_Rd, &n.U_sigma_v, &n);
        }
    }
    return 0;
}

// The nodes of the position's net: their count, 0 when none can be computed.
static int _Set_Node_Count(Position_Record* p, int variant)
{
    return FEM_Node_Stresses(p, -1, -1, nullptr, nullptr, nullptr, nullptr, nullptr, variant);
}

// For one combination: its node results and element corners; 1 when
// a node's stresses were not computable.
static int _Build_Set(Position_Record* p, int index, int variant, const Design_Limits& d)
{
    Load_Combination_Result& r = p->results[index];
    FEM_Result_Set* set = FEM_Result_Slot(p, &r, variant);
    Free_FEM_Result_Set(set);
    const int count = _Set_Node_Count(p, variant);
    int failed = 0;
    if (count > 0) {
        set->nodes = (FEM_Node_Result*)Mem_Calloc(__FILE__, __LINE__, "null", count,
                                                  sizeof(FEM_Node_Result));
        if (!set->nodes) Memory_Shortage_Abort();
        set->node_count = count;
        failed = _Fill_Nodes(p, index, variant, d, set);
    }
    const int m = p->net_element_count;
    if (m > 0) {
        set->elements = (int*)Mem_Calloc(__FILE__, __LINE__, "null", 3 * m, sizeof(int));
        if (!set->elements) Memory_Shortage_Abort();
        for (int e = 0; e < m; e++)
            memcpy(&set->elements[3 * e], p->net_elements[e].corners, 3 * sizeof(int));
    }
    set->element_count = m;
    return failed;
}

// The source file of the variant read whole into *text (size bytes, grown
// as needed); -1 when it cannot be read.
static int _Read_Source(const char* path, char** text, int* capacity)
{
    FILE* f = QUBOpenFile(path, "rb");
    if (!f) return -1;
    int size = -1;
    if (fseek(f, 0, SEEK_END) == 0) {
        const long length = ftell(f);
        if (length >= 0 && length < 0x7fffffffL && fseek(f, 0, SEEK_SET) == 0) {
            if (length + 1 > *capacity) {
                if (*text) Mem_Free(__FILE__, __LINE__, "null", *text);
                *capacity = 0;
                *text = (char*)Mem_Malloc(__FILE__, __LINE__, "null", (int)length + 1);
                if (!*text) Memory_Shortage_Abort();
                *capacity = (int)length + 1;
            }
            if (fread(*text, 1, (size_t)length, f) == (size_t)length) size = (int)length;
        }
    }
    fclose(f);
    return size;
}

// ---------------------------------------------------------------------------
// The run's own node stress file, taken from its writer's numbers
// ---------------------------------------------------------------------------

// The position's net from the numbers of a node stress file this run wrote
// (Node_Stress_File_Text: the numbers of its text as the reader takes them),
// as the view net's reader makes it from the file (ShowNet_Load_Res_to_Position):
// node numbers 1..n, y mirrored and z moved into the positive quadrant, nine
// values a node, corners by node number (0 where no node bears it); the view
// net's window and camera set alike, the view net itself released. False (the
// net to be read from the file) when the file holds no nodes or no triangles.
static bool _Net_From_Numbers(Position_Record* p, const Node_File_Numbers& file)
{
    const int node_count = file.node_count, element_count = file.element_count;
    if (!file.nodes || !file.corners || node_count <= 0 || element_count <= 0) return false;
    const int values = SHOWNET_MESH_VALUES;
    static_assert((int)NODE_FILE_VALUES == (int)SHOWNET_MESH_VALUES, "a node line holds the values of a mesh node");
    FEM_Kept_Blocks* kept = FEM_Kept(p);
    kept->source_size = -1;   // the kept net is overwritten
    FEM_Net_Node* nodes = (FEM_Net_Node*)FEM_Kept_Block((void**)&kept->net_nodes, &kept->net_node_capacity,
                                                        node_count, sizeof(FEM_Net_Node));
    double* block = (double*)FEM_Kept_Block((void**)&kept->net_values, &kept->net_value_capacity,
                                            node_count * values, sizeof(double));
    ShowNet_Window box = {};
    for (int i = 0; i < node_count; i++) {
        const double* line = file.nodes + (size_t)i * NODE_FILE_COLUMNS;
        FEM_Net_Node& n = nodes[i];
        n.number = i + 1;
        n.y = line[0];
        n.z = line[1];
        n.value_count = values;
        n.values = block + (size_t)i * (size_t)values;
        memcpy(n.values, line + 2, sizeof(double) * (size_t)values);
        if (i == 0) box = {n.y, n.y, n.z, n.z};
        box.y_min = std::min(box.y_min, n.y);
        box.y_max = std::max(box.y_max, n.y);
        box.z_min = std::min(box.z_min, n.z);
        box.z_max = std::max(box.z_max, n.z);
    }
    for (int i = 0; i < node_count; i++) {
        nodes[i].y = (box.y_max - nodes[i].y) * MESH_FILE_SCALE;
        nodes[i].z = (nodes[i].z - box.z_min) * MESH_FILE_SCALE;
    }
    FEM_Net_Element* elements = (FEM_Net_Element*)FEM_Kept_Block(
        (void**)&kept->net_elements, &kept->net_element_capacity, element_count, sizeof(FEM_Net_Element));
    for (int i = 0; i < element_count; i++) {
        FEM_Net_Element& e = elements[i];
        e.number = i + 1;
        for (int k = 0; k < 3; k++) {
            const int corner = file.corners[(size_t)i * 3 + (size_t)k];
            e.corners[k] = corner >= 1 && corner <= node_count ? corner : 0;
        }
    }
    ShowNet_Set_Values_Per_Node(SHOWNET_MESH_VALUES);
    ShowFEM_Free_Net();
    ShowNet_View_Net* view = ShowNet_Get_View_Net();
    const ShowNet_Window moved = {0.0, box.y_max - box.y_min, 0.0, box.z_max - box.z_min};
    view->window = view->zoom_window = ShowNet_Window_With_Margin(moved);
    ShowFEM_Init_Camera();
    p->net_nodes = nodes;
    p->net_elements = elements;
    p->net_node_count = node_count;
    p->net_element_count = element_count;
    p->net_shear_centre = FEM_Net_Shear_Centre{};   // the line model's fields
    return true;
}

// *target (capacity bytes, grown as needed) holds the size bytes of text.
static void _Copy_Text(char** target, int* capacity, const char* text, int size)
{
    if (size + 1 > *capacity) {
        if (*target) Mem_Free(__FILE__, __LINE__, "null", *target);
        *capacity = 0;
        *target = (char*)Mem_Malloc(__FILE__, __LINE__, "null", size + 1);
        if (!*target) Memory_Shortage_Abort();
        *capacity = size + 1;
    }
    memcpy(*target, text, (size_t)size);
}

// The position's net of the variant from its source file: the kept net
// again when the file holds, byte for byte, what the kept net was read from
// (the elastic check writes the same unit-force coefficients into the file of
// every combination, and the FE road reads one result file for all), else
// read anew by the view net's reader. What the reader would set besides the
// net (the file's name, the values per node) is set alike. A node stress
// file that this run wrote and that stands as written is not read back: its
// text and the numbers a reader takes from it are still in memory
// (Node_Stress_File_Text), and the net is made from them as the reader makes
// it from the file.
static void _Load_Net(Position_Record* p, int variant)
{
    FEM_Free_Position_Net(p);
    p->net_shear_centre = FEM_Net_Shear_Centre{};
    FEM_Kept_Blocks* kept = FEM_Kept(p);
    const int mesh = FEM_Uses_Mesh_File(p, variant) ? 1 : 0;
    char path[COMP_PATH_SIZE];
    int size = -1;
    const char* text = nullptr;
    Node_File_Numbers numbers = {};
    if (_Source_Path(p, variant, path, (int)sizeof path - 4)) {
        strcat(path, ".res");
        size_t written = 0;
        text = mesh ? Node_Stress_File_Text(path, &written, &numbers) : nullptr;
        if (text && written < 0x7fffffffu) {
            size = (int)written;
        } else {
            text = nullptr;
            size = _Read_Source(path, &kept->read_text, &kept->read_capacity);
            if (size >= 0) text = kept->read_text;
            s_source_reads++;
        }
    }
    if (size >= 0 && size == kept->source_size && mesh == kept->source_mesh &&
        memcmp(text, kept->source_text, (size_t)size) == 0) {
        ShowNet_Set_Values_Per_Node(mesh ? SHOWNET_MESH_VALUES : SHOWNET_FEM_VALUES);
        _Name_Source_File(p, variant);
        p->net_nodes = kept->net_nodes;
        p->net_elements = kept->net_elements;
        p->net_node_count = kept->source_node_count;
        p->net_element_count = kept->source_element_count;
        p->net_shear_centre = kept->source_shear_centre;
        return;
    }
    if (text && text != kept->read_text && _Net_From_Numbers(p, numbers)) {
        _Name_Source_File(p, variant);
        _Copy_Text(&kept->source_text, &kept->source_capacity, text, size);
    } else {
        FEM_Free_Position_Net(p);
        if (text && text != kept->read_text) s_source_reads++;   // numbers that are not all plain: the file
        ShowNet_Load_Res_to_Position(p, variant);
        if (size < 0 || !p->net_nodes || p->net_nodes != kept->net_nodes) return;
        if (text == kept->read_text) {
            // The bytes just read become those the kept net is from.
            std::swap(kept->read_text, kept->source_text);
            std::swap(kept->read_capacity, kept->source_capacity);
        } else {
            _Copy_Text(&kept->source_text, &kept->source_capacity, text, size);
        }
    }
    kept->source_size = size;
    kept->source_mesh = mesh;
    kept->source_node_count = p->net_node_count;
    kept->source_element_count = p->net_element_count;
    kept->source_shear_centre = p->net_shear_centre;
}

// The position's net of the variant loaded from the result file and its node
// tables made for it; false (no tables of an earlier net stay behind to be
// read as this one's) when the file holds no net.
static bool _Load_Net_and_Tables(Position_Record* p, int variant)
{
    _Load_Net(p, variant);
    if (p->net_node_count == 0 || p->net_element_count == 0) {
        Free_FEM_Node_Table(p);
        FEM_View_Refresh_Flag = 1;
        return false;
    }
    ShowFEM_Free_Net();
    _Build_Tables(p);
    return true;
}

int FEM_Build_Result_Sets(Position_Record* p, int variant)
{
    if (!p) return 1;
    if (!_Load_Net_and_Tables(p, variant)) return 1;
    const Design_Limits d = _Limits(p);
    // The "p" file holds the limit state of the one combination it was
    // written for; the other combinations keep the sets built from theirs.
    const bool one = variant == FEM_VARIANT_PLASTIC && FEM_Uses_Mesh_File(p, variant);
    int failed = 0;
    for (int i = 0; i < p->combination_count && i < p->result_count; i++) {
        if (one && i != Get_Load_Case_Number()) continue;
        failed |= _Build_Set(p, i, variant, d);
    }
    FEM_Build_Node_Tables(p, variant);
    FEM_View_Refresh_Flag = 1;
    return failed;
}

// ---------------------------------------------------------------------------
// Node tables
// ---------------------------------------------------------------------------

// An entry is taken over while none governs, or, while the
// governing one was computed, when it is larger or was not computed (which
// then stays).
static void _Governing(FEM_Node_Table* t)
{
    double* g = t->governing;
    for (int k = 0; k < 9; k++) g[k] = FAR_BELOW;
    g[FEM_ROW_SIGMA_V] = g[FEM_ROW_U_SIGMA_X] = g[FEM_ROW_U_TAU] = g[FEM_ROW_U_SIGMA_V] =
        g[FEM_ROW_U] = 0.0;
    t->marker = -1;
    for (int c = 0; c < t->count; c++) {
        const double* row = FEM_Node_Row(t, t->first + c);
        const double U = row[FEM_ROW_U];
        const bool computed = g[FEM_ROW_U] > NOT_COMPUTED;
        if (t->marker == -1 || (computed && (U > g[FEM_ROW_U] || U < NOT_COMPUTED))) {
            memcpy(g, row, 9 * sizeof(double));
            t->marker = 0;
        }
    }
}

// The row of node i from a combination's result set; untouched when the set
// holds no such node.
static void _Fill_Row(const FEM_Result_Set* set, int i, double* row)
{
    if (!set->nodes || i >= set->node_count) return;
    const FEM_Node_Result& n = set->nodes[i];
    row[FEM_ROW_EPSILON] = n.epsilon;
    row[FEM_ROW_SIGMA_X] = n.sigma_x;
    row[FEM_ROW_TAU] = n.tau;
    row[FEM_ROW_SIGMA_V] = n.sigma_v;
    row[FEM_ROW_OMEGA] = n.omega;
    row[FEM_ROW_U_SIGMA_X] = n.U_sigma_x;
    row[FEM_ROW_U_TAU] = n.U_tau;
    row[FEM_ROW_U_SIGMA_V] = n.U_sigma_v;
    row[FEM_ROW_U] = n.U;
    row[FEM_ROW_U_UNROUNDED] = n.U_unrounded;
}

void FEM_Build_Node_Tables(Position_Record* p, int variant)
{
    if (!p) return;
    const int combinations = p->results ? p->result_count : 0;
    _Node_Rows(p, combinations);
    for (int i = 0; p->fem_nodes && i < p->fem_node_count; i++) {
        FEM_Node_Table* t = &p->fem_nodes[i];
        t->count = combinations;
        t->first = 0;
        for (int c = 0; c < combinations; c++)
            _Fill_Row(FEM_Result_Slot(p, &p->results[c], variant), i,
                      t->values + (size_t)c * FEM_ROW_SIZE);
        _Governing(t);
    }
}

// True when the last combination of an elastic check by the FE method is
// built: the final result shows every node's maximum over all combinations,
// so that build keeps the rows of all of them.
static bool _Keeps_All_Rows(const Position_Record* p, int variant, int combination)
{
    const int last = (p->combination_count < p->result_count ? p->combination_count
                                                              : p->result_count) - 1;
    return combination == last && variant == FEM_VARIANT_ELASTIC &&
           p->check_kind == CHECK_ELASTIC && p->elastic_method == ELASTIC_FEM;
}

// 1 when a combination other than the one built puts a normal force on a
// section without area: the full build reports its nodes as not computable,
// and so does the build of every single combination.
static int _Other_Fails(const Position_Record* p, int variant, int combination)
{
    if (FEM_Uses_Mesh_File(p, variant) || p->profile.A > 0.0) return 0;
    for (int i = 0; i < p->combination_count && i < p->result_count; i++)
        if (i != combination && p->results[i].N != 0.0) return 1;
    return 0;
}

int FEM_Build_Combination_Results(Position_Record* p, int variant, int combination)
{
    if (!p) return 1;
    if (!p->results || combination < 0 || combination >= p->combination_count ||
        combination >= p->result_count)
        return FEM_Build_Result_Sets(p, variant);
    if (_Keeps_All_Rows(p, variant, combination)) {
        const int failed = FEM_Build_Result_Sets(p, variant);
        // The rows hold what the sets had; the sets themselves are not kept.
        for (int i = 0; i < p->result_count; i++)
            Free_FEM_Result_Set(FEM_Result_Slot(p, &p->results[i], variant));
        return failed;
    }
    if (!_Load_Net_and_Tables(p, variant)) return 1;
    // The "p" file holds the limit state of the combination it was written
    // for; another combination's row stays empty. The combination's node
    // results are built in the kept blocks: only its row is kept.
    const bool one = variant == FEM_VARIANT_PLASTIC && FEM_Uses_Mesh_File(p, variant);
    int failed = 0;
    FEM_Result_Set* slot = FEM_Result_Slot(p, &p->results[combination], variant);
    FEM_Result_Set set = {};
    const bool built = !one || combination == Get_Load_Case_Number();
    if (built) {
        Free_FEM_Result_Set(slot);
        const int count = _Set_Node_Count(p, variant);
        if (count > 0) {
            FEM_Kept_Blocks* kept = FEM_Kept(p);
            set.nodes = (FEM_Node_Result*)FEM_Kept_Block((void**)&kept->set_nodes, &kept->set_node_capacity,
                                                         count, sizeof(FEM_Node_Result));
            set.node_count = count;
            failed = _Fill_Nodes(p, combination, variant, _Limits(p), &set);
            failed |= _Other_Fails(p, variant, combination);
        }
    }
    _Node_Rows(p, 1);
    for (int i = 0; i < p->fem_node_count; i++) {
        FEM_Node_Table* t = &p->fem_nodes[i];
        t->count = 1;
        t->first = combination;
        _Fill_Row(built ? &set : slot, i, t->values);
        _Governing(t);
    }
    // The row holds what the set had; the set itself is not kept.
    Free_FEM_Result_Set(slot);
    FEM_View_Refresh_Flag = 1;
    return failed;
}

void FEM_Install_Result_Service(void)
{
    Verify_Services services = *Get_Verify_Services();
    services.fem_build_result_sets = FEM_Build_Result_Sets;
    services.fem_build_combination_results = FEM_Build_Combination_Results;
    Set_Verify_Services(&services);
}
