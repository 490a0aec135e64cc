// FEM results per load combination: hand-written result files of a flat bar
// (the FEM result file with the coefficients of the closed form, node stress
// files "e" and "p"), turned into stresses, strains and utilisations per
// combination; the source rule; the node tables with their governing rows.
#include "verify_fixture.h"

#include "app/femresults.h"
#include "app/startup.h"
#include "fem/shownet.h"
#include "verify/nodefile.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace kxverifyapp;

namespace {

// Flat bar 200 mm high, 100 mm wide (cm: h = 20, b = 10): A = 200 cm²,
// I_y = b·h³/12 = 20000/3 cm⁴, W_y = b·h²/6 = 2000/3 cm³.
const double H_CM = 20, B_CM = 10;
const double A_CM2 = H_CM * B_CM;
const double I_Y_CM4 = B_CM * H_CM * H_CM * H_CM / 12;

struct Res_Node {
    int    number;
    double y, z;                 // cm (FEM result file) or mm (node stress file)
    std::vector<double> values;  // 20 or 9
};

std::string Res_Text(const std::string& params, const std::vector<Res_Node>& nodes,
                     const std::vector<std::vector<int>>& elements)
{
    std::string text = params + "\nNODES " + std::to_string(nodes.size()) + "\n";
    char buffer[64];
    for (const Res_Node& n : nodes) {
        snprintf(buffer, sizeof buffer, " %d %.17g %.17g  ", n.number, n.y, n.z);
        text += buffer;
        for (double v : n.values) {
            snprintf(buffer, sizeof buffer, " %.17g", v);
            text += buffer;
        }
        text += "\n";
    }
    text += "\nELEMENTS " + std::to_string(elements.size()) + "\n";
    for (const auto& e : elements)
        text += " " + std::to_string(e[0]) + " " + std::to_string(e[1]) + " " + std::to_string(e[2]) + "\n";
    return text;
}

// The twenty values of a node of the bar at height z (cm from the centroid,
// on the axis y = 0): bending about y, σ = M_y·z/I_y (value 0), the shear of
// V_z at the centroid fibre τ = 1.5·V_z/A (value 14) and a warping ordinate
// ω (value 4, cm², divided by I_ω when the file gives one).
std::vector<double> Solver_Values(double z, double omega)
{
    std::vector<double> v(20, 0.0);
    v[0] = z / I_Y_CM4;
    v[2] = z / I_Y_CM4;
    v[4] = omega;
    v[14] = z == 0 ? 1.5 / A_CM2 : 0.0;
    v[8] = 0.25;   // the warping value of V_y, reported as ω
    return v;
}

class FEMResults : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        // A bar 100 mm thick: EN 1993-1-1 Table 3.1 gives no strength beyond
        // 80 mm, so S235 is entered with its product standard's values
        // (EN 10025-2: f_y = 215 N/mm² for 80 < t <= 100 mm, f_u = 360 N/mm²),
        // the strength the bar took before such a plate was refused.
        Material_Record& m = position->material;
        m.user_defined = 1;
        m.f_y1 = 235, m.f_y2 = m.f_y3 = 215;
        m.f_u1 = m.f_u2 = m.f_u3 = 360;
        Parametric(PROFILE_FLAT, 200, 100, 0, 0, GRADE_S235, 2);
        Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
        FEM_View_Refresh_Flag = 0;
    }
    void TearDown() override
    {
        ShowNet_Release_Net();
        VerifyTest::TearDown();
    }
    // The FEM result file of the bar: nodes at the top fibre, the centroid
    // and the bottom fibre, two triangles.
    void Write_Solver_File(double I_w = 0.0)
    {
        char params[128];
        snprintf(params, sizeof params, "PARAMS 2\n#YM=     0\n#IW=     %.9g\n", I_w);
        const std::string text = Res_Text(params,
                                          {{1, 0, 10, Solver_Values(10, 30)},
                                           {2, 0, 0, Solver_Values(0, 0)},
                                           {3, 5, -10, Solver_Values(-10, -30)}},
                                          {{1, 2, 3}, {3, 2, 1}});
        ASSERT_TRUE(kxtest::Write_File(File(".res"), text));
    }
    // A node stress file of combination index for the kind "e" or "p".
    void Write_Node_File(int index, const char* kind, const std::vector<std::vector<double>>& values)
    {
        std::vector<Res_Node> nodes;
        for (size_t i = 0; i < values.size(); i++)
            nodes.push_back({(int)i + 1, 10.0 * (double)i, 0.0, values[i]});
        const std::string text = Res_Text("PARAMS 0\n", nodes, {{1, 2, 1}});
        ASSERT_TRUE(kxtest::Write_File(File("_" + std::to_string(index) + kind + ".res"), text));
    }
    void Set_Forces(int row, double N, double M_y, double V_z = 0, double B = 0)
    {
        Forces(row, N, M_y, 0, 0, V_z);
        R(row).B = B;
    }
    const FEM_Node_Result& Node(int row, int node, bool mesh = false)
    {
        const FEM_Result_Set& set = mesh ? R(row).fem_from_mesh : R(row).fem_from_solver;
        return set.nodes[node];
    }
};

// ---------------------------------------------------------------------------
// Source rule
// ---------------------------------------------------------------------------

TEST_F(FEMResults, SourceRuleChoosesTheMeshFileByCheckKindAndMethod)
{
    struct Case {
        int kind, elastic, plastic, variant, mesh;
    };
    const Case cases[] = {
        {CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, 0, 1},
        {CHECK_BOTH, ELASTIC_THIN_WALLED, 0, 0, 1},
        {CHECK_PLASTIC, ELASTIC_THIN_WALLED, 0, 0, 0},
        {CHECK_ELASTIC, ELASTIC_FEM, 0, 0, 0},
        {CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, 0, 0},
        {CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, 1, 1},
        {CHECK_BOTH, 0, PLASTIC_STRAIN_ITERATION, 1, 1},
        {CHECK_ELASTIC, 0, PLASTIC_STRAIN_ITERATION, 1, 0},
        {CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, 1, 0},
    };
    for (const Case& c : cases) {
        Methods(c.kind, c.elastic, c.plastic);
        EXPECT_EQ(FEM_Uses_Mesh_File(position, c.variant), c.mesh)
            << c.kind << " " << c.elastic << " " << c.plastic << " " << c.variant;
        EXPECT_EQ(FEM_Result_Slot(position, &R(), c.variant),
                  c.mesh ? &R().fem_from_mesh : &R().fem_from_solver);
    }
}

TEST_F(FEMResults, ElasticVariantReadsTheSourceOfTheMethodIntoItsSlot)
{
    Write_Solver_File();
    Write_Node_File(0, "e", {std::vector<double>(9, 1.0), std::vector<double>(9, 1.0)});
    Set_Load_Case_Number(0);
    Set_Forces(0, 0, 10e6);
    // FEM road: the FEM result file (three nodes, cm) into the first slot.
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    EXPECT_EQ(position->net_node_count, 3);
    EXPECT_EQ(R().fem_from_solver.node_count, 3);
    EXPECT_EQ(R().fem_from_mesh.nodes, nullptr);
    // Mirrored in y, moved up by z_min and scaled cm -> mm.
    EXPECT_DOUBLE_EQ(position->net_nodes[0].y, 50.0);
    EXPECT_DOUBLE_EQ(position->net_nodes[0].z, 200.0);
    EXPECT_DOUBLE_EQ(position->fem_nodes[2].y, 0.0);
    // Thin-walled engine: the "e" file of the combination (two nodes, mm).
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    EXPECT_EQ(position->net_node_count, 2);
    EXPECT_EQ(R().fem_from_mesh.node_count, 2);
    EXPECT_EQ(R().fem_from_solver.node_count, 3);   // kept
    EXPECT_DOUBLE_EQ(position->net_nodes[0].y, 10.0);
    EXPECT_EQ(position->net_nodes[0].value_count, 9);
}

// The FEM page fills the view net from the position's net: in the file's cm
// for the FEM result file (the position's mm times 0.1), in mm for a node
// stress file; without a net the view net stays empty.
TEST_F(FEMResults, PageViewNetTakesTheUnitsOfItsSource)
{
    Write_Solver_File();
    Write_Node_File(0, "e", {std::vector<double>(9, 1.0), std::vector<double>(9, 2.0)});
    Set_Load_Case_Number(0);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    EXPECT_EQ(ShowNet_Get_View_Net()->node_count, 0);   // released after the build
    ShowNet_Load_Position_Net(position, 0);
    const ShowNet_View_Net* net = ShowNet_Get_View_Net();
    ASSERT_EQ(net->node_count, 3);
    ASSERT_EQ(net->triangle_count, 2);
    EXPECT_DOUBLE_EQ(net->nodes[0].y, 5.0);    // 50 mm
    EXPECT_DOUBLE_EQ(net->nodes[0].z, 20.0);   // 200 mm
    EXPECT_EQ(net->nodes[0].values[0], position->net_nodes[0].values[0]);
    // Two elements on the same three nodes share their view nodes.
    EXPECT_EQ(net->triangles[0].corners[0], net->triangles[1].corners[2]);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    ShowNet_Load_Position_Net(position, 0);
    ASSERT_EQ(net->node_count, 2);
    EXPECT_DOUBLE_EQ(net->nodes[1].y, position->net_nodes[1].y);   // mm as they are
    EXPECT_EQ(net->values_per_node, 9);
    EXPECT_EQ(net->nodes[1].values[8], 2.0);
    // Without a result file the position keeps no net, nor does the view.
    ASSERT_EQ(remove(File("_0e.res").c_str()), 0);
    EXPECT_EQ(FEM_Build_Result_Sets(position, 0), 1);
    ShowNet_Load_Position_Net(position, 0);
    EXPECT_EQ(net->node_count, 0);
    EXPECT_EQ(net->triangle_count, 0);
}

// ---------------------------------------------------------------------------
// Stresses, strains and utilisations
// ---------------------------------------------------------------------------

TEST_F(FEMResults, FEMResultFileGivesTheStressesOfTheClosedForm)
{
    Write_Solver_File();
    const double A = position->profile.A;   // mm²
    ASSERT_NEAR(A, 20000, 1e-6);
    // N = 400 kN, M_y = 100 kNm, V_z = 300 kN.
    Set_Forces(0, 400e3, 100e6, 300e3);
    Set_Forces(1, 0, 0);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    const double W_y = 200.0 * 200.0 * 100.0 / 6;   // mm³
    const double sigma_N = 400e3 / A, sigma_M = 100e6 / W_y, tau = 1.5 * 300e3 / A;
    const double sigma_Rd = Sigma_Rd(), tau_Rd = sigma_Rd / sqrt(3.0);
    struct Case {
        int    node;
        double sigma, tau;
    };
    const Case cases[] = {{0, sigma_N + sigma_M, 0}, {1, sigma_N, tau}, {2, sigma_N - sigma_M, 0}};
    for (const Case& c : cases) {
        const FEM_Node_Result& n = Node(0, c.node);
        const double sigma_v = sqrt(c.sigma * c.sigma + 3 * c.tau * c.tau);
        EXPECT_NEAR(n.sigma_x, c.sigma, 1e-9) << c.node;
        EXPECT_NEAR(n.tau, c.tau, 1e-9) << c.node;
        EXPECT_NEAR(n.sigma_v, sigma_v, 1e-9) << c.node;
        EXPECT_NEAR(n.epsilon, 1000 * c.sigma / 210000, 1e-12) << c.node;
        EXPECT_NEAR(n.omega, 0.0, 1e-12) << c.node;   // no V_y
        EXPECT_NEAR(n.U_sigma_x, fabs(c.sigma) / sigma_Rd, 1e-12) << c.node;
        EXPECT_NEAR(n.U_tau, c.tau / tau_Rd, 1e-12) << c.node;
        EXPECT_NEAR(n.U_sigma_v, sigma_v / sigma_Rd, 1e-12) << c.node;
        EXPECT_DOUBLE_EQ(n.U, std::max({n.U_sigma_x, n.U_tau, n.U_sigma_v})) << c.node;
        EXPECT_EQ(n.number, c.node + 1);
    }
    // The unloaded combination has its nodes, all zero.
    EXPECT_EQ(R(1).fem_from_solver.node_count, 3);
    EXPECT_EQ(Node(1, 0).sigma_v, 0.0);
    // The element corners are the node numbers.
    ASSERT_EQ(R(0).fem_from_solver.element_count, 2);
    const int expected[6] = {1, 2, 3, 3, 2, 1};
    for (int k = 0; k < 6; k++) EXPECT_EQ(R(0).fem_from_solver.elements[k], expected[k]);
}

TEST_F(FEMResults, BimomentStressIsOmegaOverTheWarpingConstant)
{
    // σ_w = B·ω/I_ω: B = 0.1 kNm², ω = 30 cm², I_ω = 1000 cm⁶ gives
    // 1e8 N·mm² · 3000 mm² / 1e9 mm⁶ = 300 N/mm². With I_ω = 0 in the file
    // the fifth value is taken as read, as 30 per cm⁴: B' = 1e4, σ = 3e5.
    struct Case {
        double I_w, sigma;
    };
    const Case cases[] = {{1000, 300}, {0, 3e5}};
    for (const Case& c : cases) {
        Write_Solver_File(c.I_w);
        Set_Forces(0, 0, 0, 0, 1e8);
        ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
        EXPECT_NEAR(Node(0, 0).sigma_x, c.sigma, 1e-9 * c.sigma) << c.I_w;
        EXPECT_NEAR(Node(0, 2).sigma_x, -c.sigma, 1e-9 * c.sigma) << c.I_w;
    }
}

TEST_F(FEMResults, ElasticNodeStressFileGivesStressesOfUnitForces)
{
    // Nine values: ω, σ per N', M_y', M_z', τ per V_y', V_z', T_t', σ per B',
    // τ per T_ω'. c_N = 1/A in 1/cm², so σ = N/A.
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    const double c[9] = {7.5, 1.0 / A_CM2, 3 / I_Y_CM4, 0, 0, -1.5 / A_CM2, 0, 0, 0};
    Write_Node_File(1, "e", {std::vector<double>(c, c + 9), std::vector<double>(c, c + 9)});
    Set_Load_Case_Number(1);
    Set_Forces(0, 100e3, 0);
    Set_Forces(1, 0, 10e6, 40e3);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    // Combination 1: N/A = 5 N/mm²; combination 2: M_y·z/I_y with z = 3 cm,
    // 10e6·30/(20000/3·1e4) = 4.5 N/mm², and τ = |−1.5·V_z/A| = 3 N/mm².
    EXPECT_NEAR(Node(0, 0, true).sigma_x, 5.0, 1e-12);
    EXPECT_NEAR(Node(0, 0, true).tau, 0.0, 1e-12);
    EXPECT_NEAR(Node(1, 1, true).sigma_x, 4.5, 1e-12);
    EXPECT_NEAR(Node(1, 1, true).tau, 3.0, 1e-12);
    EXPECT_NEAR(Node(1, 1, true).sigma_v, sqrt(4.5 * 4.5 + 27), 1e-12);
    EXPECT_DOUBLE_EQ(Node(1, 1, true).omega, 7.5);
    EXPECT_NEAR(Node(1, 1, true).epsilon, 1000 * 4.5 / 210000, 1e-12);
}

TEST_F(FEMResults, PlasticNodeStressFileIsTakenAsWrittenForItsCombinationOnly)
{
    Methods(CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION);
    // ω, ε, σ, τ, σ_v of the limit state.
    Write_Node_File(1, "p", {{2, 1.5, 200, 10, 150, 0, 0, 0, 0}, {2, -0.5, -100, 0, 100, 0, 0, 0, 0}});
    Set_Load_Case_Number(1);
    R(0).U_pl = 0.4;
    R(1).U_pl = 0.9;
    ASSERT_EQ(FEM_Build_Result_Sets(position, 1), 0);
    const FEM_Node_Result& n = Node(1, 0, true);
    EXPECT_DOUBLE_EQ(n.epsilon, 1.5);
    EXPECT_DOUBLE_EQ(n.sigma_x, 200);
    EXPECT_DOUBLE_EQ(n.tau, 10);
    EXPECT_DOUBLE_EQ(n.sigma_v, 150);
    EXPECT_DOUBLE_EQ(n.omega, 2);
    EXPECT_EQ(n.U_sigma_x, 0.0);
    EXPECT_NEAR(n.U_sigma_v, 150 * 0.9 / Sigma_Rd(), 1e-12);
    EXPECT_DOUBLE_EQ(n.U, n.U_sigma_v);
    // The file holds combination 2's limit state: combination 1 gets none.
    EXPECT_EQ(R(0).fem_from_mesh.nodes, nullptr);
    EXPECT_EQ(FEM_Node_Row(&position->fem_nodes[0], 0)[FEM_ROW_SIGMA_X], 0.0);
    EXPECT_EQ(FEM_Node_Row(&position->fem_nodes[0], 1)[FEM_ROW_SIGMA_X], 200.0);
}

TEST_F(FEMResults, PlasticVariantOfTheFEMResultFileHasNoStrain)
{
    Methods(CHECK_BOTH, ELASTIC_FEM, PLASTIC_EC3_6_2);
    Write_Solver_File();
    Set_Forces(0, 0, 100e6);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 1), 0);
    EXPECT_EQ(Node(0, 0).epsilon, 0.0);
    EXPECT_NEAR(Node(0, 0).sigma_x, 150.0, 1e-9);
    EXPECT_EQ(Node(0, 0).U_sigma_x, 0.0);
    EXPECT_NEAR(Node(0, 0).U, 150.0 / Sigma_Rd(), 1e-12);
}

TEST_F(FEMResults, AluminiumStrainFollowsRambergOsgoodWithTheOption)
{
    // σ = 100 N/mm², E = 70000 N/mm²: Hooke gives 1.4286 ‰. With the option,
    // f_o = 200: f_p = 200 − 2·√2000 = 110.557, n = 12.822, ε = 1.4288 ‰;
    // f_o = 150 (not above 160): f_p = 75, n = 10.966, ε = 1.4520 ‰.
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Write_Node_File(0, "e", {{0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, -1, 0, 0, 0, 0, 0, 0, 0}});
    Set_Load_Case_Number(0);
    Set_Forces(0, 10000, 0);   // N' = 100: σ = ±100 N/mm²
    Material_Record& m = position->profile.material;
    m.family = MATERIAL_ALUMINIUM;
    m.E = 70000;
    struct Case {
        double f_o;
        int    option;
        double epsilon;
    };
    const Case cases[] = {
        {200, 1, 1.428847553754752},
        {150, 1, 1.4520164824136177},
        {200, 0, 1.4285714285714286},
        {0, 1, 1.4285714285714286},   // no strength: Hooke
    };
    for (const Case& c : cases) {
        m.f_y = c.f_o;
        position->alu_strains_en1999 = c.option;
        FEM_Build_Result_Sets(position, 0);
        EXPECT_NEAR(Node(0, 0, true).epsilon, c.epsilon, 1e-12) << c.f_o << " " << c.option;
        EXPECT_NEAR(Node(0, 1, true).epsilon, -c.epsilon, 1e-12) << c.f_o << " " << c.option;
    }
    // Steel keeps Hooke whatever the option says.
    m.family = MATERIAL_STEEL;
    m.f_y = 200;
    position->alu_strains_en1999 = 1;
    FEM_Build_Result_Sets(position, 0);
    EXPECT_NEAR(Node(0, 0, true).epsilon, 1.4285714285714286, 1e-12);
}

TEST_F(FEMResults, UtilisationJustAboveOneIsStoredAsOne)
{
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    position->profile.material.f_y = 200;
    position->gamma_m.gamma_M0 = 1.0;
    struct Case {
        double sigma, U;
    };
    const Case cases[] = {{200.1, 1.0}, {200.2, 1.001}, {199.9, 0.9995}, {-200.1, 1.0}};
    for (const Case& c : cases) {
        Write_Node_File(0, "e", {{0, c.sigma, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}});
        Set_Load_Case_Number(0);
        Set_Forces(0, 100, 0);   // N' = 1
        ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
        EXPECT_DOUBLE_EQ(Node(0, 0, true).U_sigma_x, c.U) << c.sigma;
        EXPECT_DOUBLE_EQ(Node(0, 0, true).U_sigma_v, c.U) << c.sigma;
        EXPECT_DOUBLE_EQ(Node(0, 0, true).U, c.U) << c.sigma;
    }
}

// A stress that is no number leaves the node's utilisation no number, also
// when a later stress of the node is finite: the node is not verified.
TEST_F(FEMResults, StressThatIsNoNumberKeepsTheNodeUnverified)
{
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    position->profile.material.f_y = 200;
    position->gamma_m.gamma_M0 = 1.0;
    const double nan = std::nan("");
    Write_Node_File(0, "e", {{0, nan, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}});
    Set_Load_Case_Number(0);
    Set_Forces(0, 100, 0);   // N' = 1
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    EXPECT_TRUE(std::isnan(Node(0, 0, true).U_sigma_x));
    EXPECT_TRUE(std::isnan(Node(0, 0, true).U));
}

// The equivalent stress of an alloy is checked against the yield criterion
// of EN 1999-1-1 6.2.1(5) eq. (6.15), (s_x/f_d)² + (s_z/f_d)² - C (s_x/f_d)
// (s_z/f_d) + 3 (tau/f_d)² <= 1 with f_d = f_o/gamma_M1: C weights the cross
// term alone, so at a node of the section (s_z = 0, here tau = 0 as well)
// U_sigma_v = s_x/f_d = 100/200 = 0.5 with C 1.0 and the recommended 1.2
// alike (it was 0.5/sqrt(C)). An annex C that is no positive number leaves
// the criterion undefined: the node's equivalent-stress check and the node
// are then not computable (below -0.001), whatever sigma_x gives.
TEST_F(FEMResults, AluminiumEquivalentStressIsCheckedAgainstSigmaRd)
{
    NAD_EC9_Param* ec9 = NAD_Get_EC9();
    ASSERT_NE(ec9, nullptr);
    const double annex = ec9->c;
    const struct {
        double C;
        double U_sigma_v;   // -1: not computable
    } rows[] = {{1.0, 0.5}, {1.2, 0.5}, {0.0, -1}, {-1.0, -1}, {std::nan(""), -1}, {INFINITY, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.C);
        ec9->c = r.C;
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        position->profile.material.family = MATERIAL_ALUMINIUM;
        position->profile.material.f_y = 200;
        position->gamma_m.gamma_M0 = 1.0;
        Write_Node_File(0, "e", {{0, 100, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}});
        Set_Load_Case_Number(0);
        Set_Forces(0, 100, 0);
        ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
        EXPECT_NEAR(Node(0, 0, true).U_sigma_x, 0.5, 1e-12);   // sigma_x/(f_o/gamma) = 100/200
        EXPECT_NEAR(Node(0, 0, true).U_sigma_v, r.U_sigma_v, 1e-12);
        if (r.U_sigma_v < 0) {
            EXPECT_LT(Node(0, 0, true).U, -0.001);
        }
    }
    ec9->c = annex;
}

// The FE net of a welded aluminium section checks its node stresses against
// the strengths of the heat-affected zone (EN 1999-1-1 6.1.6, every plate at
// rho_haz): EN AW-6082 T6/T651 plate (Table 3.2a, f_o = 255, f_u = 300 N/mm²,
// rho_o,haz = 0.49, rho_u,haz = 0.62), gamma_M1 = 1.10, gamma_M2 = 1.25:
// f_d = min(0.49·255/1.10, 0.62·300/1.25) = 113.59 N/mm², tau_Rd = f_d/√3.
// The same alloy extruded (root radii, no weld) keeps f_o/gamma_M1 = 231.82.
TEST_F(FEMResults, WeldedAluminiumNodesTakeTheStrengthOfTheHeatAffectedZone)
{
    struct {
        const char* name;
        int         rolled;
        double      f_d;   // N/mm², hand value above
    } rows[] = {{"welded I", 0, 0.49 * 255 / 1.10}, {"extruded I", 1, 255 / 1.10}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        Profile_Record& p = position->profile;
        p.kind = PROFILE_PARAMETRIC;
        p.type = PROFILE_I;
        p.rolled = r.rolled;
        // Plates inside the row's range: a thicker plate takes the next row
        // of the alloy (6082 T651, 12.5 < t <= 100 mm, rho_o,haz 0.52).
        p.t_w = p.t_fo = p.t_fu = 10;
        p.material.family = MATERIAL_ALUMINIUM;
        p.material.user_defined = 0;
        p.material.grade = 43;   // 6082 T6/T651, 6 < t <= 12.5 mm
        p.material.f_y = 255;
        p.material.f_u = 300;
        position->gamma_m.gamma_M0 = 1.10;
        Write_Node_File(0, "e", {{0, 100, 0, 0, 0, 0, 0, 0, 40}, {0, 0, 0, 0, 0, 0, 0, 0, 0}});
        Set_Load_Case_Number(0);
        Set_Forces(0, 100, 0);
        ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
        EXPECT_NEAR(Node(0, 0, true).U_sigma_x, 100 / r.f_d, 1e-9);
    }
}

// ---------------------------------------------------------------------------
// Node tables
// ---------------------------------------------------------------------------

TEST_F(FEMResults, NodeTableHoldsEveryCombinationAndTheGoverningOne)
{
    Write_Solver_File();
    Set_Forces(0, 0, 50e6);    // top fibre 75 N/mm²
    Set_Forces(1, 0, -100e6);  // top fibre -150 N/mm²
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    ASSERT_EQ(position->fem_node_count, 3);
    const FEM_Node_Table& t = position->fem_nodes[0];
    EXPECT_EQ(t.number, 1);
    ASSERT_EQ(t.count, 2);
    for (int c = 0; c < 2; c++) {
        const double* row = FEM_Node_Row(&t, c);
        const FEM_Node_Result& n = Node(c, 0);
        const double expected[9] = {n.epsilon,   n.sigma_x, n.tau,       n.sigma_v, n.omega,
                                    n.U_sigma_x, n.U_tau,   n.U_sigma_v, n.U};
        for (int k = 0; k < 9; k++) EXPECT_EQ(row[k], expected[k]) << c << " " << k;
        // The tenth: U before the 1.001 rule, here U itself (far from 1).
        EXPECT_EQ(row[FEM_ROW_U_UNROUNDED], n.U_unrounded);
        EXPECT_EQ(n.U_unrounded, n.U);
    }
    EXPECT_NEAR(t.governing[FEM_ROW_SIGMA_X], -150.0, 1e-9);
    EXPECT_EQ(t.marker, 0);
    // The element index table: positions of the corners in the node table.
    ASSERT_EQ(position->fem_element_count, 2);
    const int expected[6] = {0, 1, 2, 2, 1, 0};
    for (int k = 0; k < 6; k++) EXPECT_EQ(position->fem_elements[k], expected[k]);
}

TEST_F(FEMResults, FirstLargestUtilisationGovernsAndAFailedNodeStays)
{
    // Three combinations of hand-set node results; the node's U per combination.
    Write_Solver_File();
    Alloc_Load_Combinations(position, 3);
    Reset_Results(position);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    struct Case {
        double U[3];
        int    governing;
    };
    const Case cases[] = {
        {{0.5, 0.8, 0.3}, 1},
        {{0.8, 0.8, 0.3}, 0},
        {{0.5, -1, 0.9}, 1},    // not computable: taken and kept
        {{-1, 0.9, 2.0}, 0},    // the first entry is always taken
        {{0.0, 0.0, 0.0}, 0},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 3; k++) {
            FEM_Node_Result& n = R(k).fem_from_solver.nodes[0];
            n.U = c.U[k];
            n.sigma_x = 10.0 * (k + 1);
        }
        FEM_Build_Node_Tables(position, 0);
        const FEM_Node_Table& t = position->fem_nodes[0];
        EXPECT_EQ(t.governing[FEM_ROW_U], c.U[c.governing]) << c.U[0] << c.U[1] << c.U[2];
        EXPECT_EQ(t.governing[FEM_ROW_SIGMA_X], 10.0 * (c.governing + 1));
    }
}

// ---------------------------------------------------------------------------
// Failures
// ---------------------------------------------------------------------------

TEST_F(FEMResults, WithoutAResultFileNoNetAndNoTablesRemain)
{
    Write_Solver_File();
    Set_Forces(0, 0, 50e6);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    ASSERT_EQ(position->fem_node_count, 3);
    FEM_View_Refresh_Flag = 0;
    ASSERT_EQ(remove(File(".res").c_str()), 0);
    EXPECT_EQ(FEM_Build_Result_Sets(position, 0), 1);
    EXPECT_EQ(FEM_View_Refresh_Flag, 1);
    EXPECT_EQ(position->net_node_count, 0);
    EXPECT_EQ(position->net_nodes, nullptr);
    // The tables of the earlier net are not left to be read as this one's.
    EXPECT_EQ(position->fem_node_count, 0);
    EXPECT_EQ(position->fem_nodes, nullptr);
    // A file without triangles is no net either.
    ASSERT_TRUE(kxtest::Write_File(File(".res"), "NODES 1\n 1 0 0" + std::string(40, ' ') + "\n"));
    EXPECT_EQ(FEM_Build_Result_Sets(position, 0), 1);
}

TEST_F(FEMResults, NormalForceOnASectionWithoutAreaIsNotComputable)
{
    Write_Solver_File();
    position->profile.A = 0;
    Set_Forces(0, 0, 50e6);
    Set_Forces(1, 1000, 0);
    FEM_View_Refresh_Flag = 0;
    EXPECT_EQ(FEM_Build_Result_Sets(position, 0), 1);
    EXPECT_EQ(FEM_View_Refresh_Flag, 1);
    EXPECT_NEAR(Node(0, 0).sigma_x, 75.0, 1e-9);   // no N: computed
    EXPECT_TRUE(std::isfinite(Node(1, 0).sigma_x));
}

TEST_F(FEMResults, NodeStressesCheckNodeAndCombination)
{
    Write_Solver_File();
    Set_Forces(0, 0, 50e6);
    ASSERT_EQ(FEM_Build_Result_Sets(position, 0), 0);
    double sigma = 42, tau = 42;
    struct Case {
        int node, combination, result;
        double sigma;   // 42: untouched
    };
    const Case cases[] = {
        {-1, 0, 3, 42}, {0, -1, 3, 42}, {0, 2, 3, 42},   // the node count
        {3, 0, 1, 0},   {0, 0, 0, 75},                   // beyond the net; computed
    };
    for (const Case& c : cases) {
        sigma = tau = 42;
        EXPECT_EQ(FEM_Node_Stresses(position, c.node, c.combination, nullptr, &sigma, &tau, nullptr,
                                    nullptr, 0),
                  c.result)
            << c.node << " " << c.combination;
        EXPECT_NEAR(sigma, c.sigma, 1e-9);
    }
    // A combination with a result but beyond the combinations: not computable.
    position->combination_count = 1;
    EXPECT_EQ(FEM_Node_Stresses(position, 0, 1, nullptr, &sigma, nullptr, nullptr, nullptr, 0), 1);
    position->combination_count = 2;
    // A node loaded from a node stress file has not the twenty values.
    position->net_nodes[0].value_count = 9;
    EXPECT_EQ(FEM_Node_Stresses(position, 0, 0, nullptr, &sigma, nullptr, nullptr, nullptr, 0), 1);
}

// ---------------------------------------------------------------------------
// The verification run's service
// ---------------------------------------------------------------------------

TEST_F(FEMResults, FEMRoadOfTheRunTakesTheLargestNodeUtilisation)
{
    Verify_Services s = Fake_FEM_Services();
    Set_Verify_Services(&s);
    FEM_Install_Result_Service();
    EXPECT_EQ(Get_Verify_Services()->fem_build_result_sets, FEM_Build_Result_Sets);
    EXPECT_EQ(Get_Verify_Services()->profile_update_fem_model, s.profile_update_fem_model);
    Write_Solver_File();
    Set_Forces(0, 0, 100e6);   // top fibre 150 N/mm²
    EXPECT_EQ(Verify(0), CHECK_DONE);
    EXPECT_NEAR(R().U_el, 150.0 / Sigma_Rd(), 1e-12);
    // Without the result file the check fails and gives no verdict.
    ASSERT_EQ(remove(File(".res").c_str()), 0);
    EXPECT_EQ(Verify(0), CHECK_FAILED);
    EXPECT_EQ(R().U_el, -1);
}

// The batch run builds per check the row of the combination it checks, from
// the net of that check: time and memory per combination do not grow with
// the number of combinations. The last combination of the FE method keeps
// the rows of all, which the final maximum shows. σ of the top fibre is
// M_y / W_y with W_y = b·h²/6 (closed form of the rectangle).
TEST_F(FEMResults, RunCheckBuildsTheRowOfItsCombinationOnly)
{
    Verify_Services s = Fake_FEM_Services();
    Set_Verify_Services(&s);
    FEM_Install_Result_Service();
    const int n = 4;
    Prepare(GRADE_S235, n);
    Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
    Write_Solver_File();
    const double W_y = 200.0 * 200.0 * 100.0 / 6;   // mm³
    for (int k = 0; k < n; k++) Set_Forces(k, 0, 25e6 * (k + 1));
    for (int k = 0; k < n - 1; k++) {
        ASSERT_EQ(Verify(k, RESULTS_DETAILED, false), CHECK_DONE) << k;
        ASSERT_EQ(position->fem_node_count, 3);
        const FEM_Node_Table& t = position->fem_nodes[0];
        EXPECT_EQ(t.count, 1) << k;
        ASSERT_NE(FEM_Node_Row(&t, k), nullptr) << k;
        EXPECT_NEAR(FEM_Node_Row(&t, k)[FEM_ROW_SIGMA_X], 25e6 * (k + 1) / W_y, 1e-9) << k;
        EXPECT_NEAR(t.governing[FEM_ROW_SIGMA_X], 25e6 * (k + 1) / W_y, 1e-9) << k;
        EXPECT_EQ(FEM_Node_Row(&t, k + 1), nullptr) << k;
        EXPECT_NEAR(R(k).U_el, 25e6 * (k + 1) / W_y / Sigma_Rd(), 1e-12) << k;
        // No combination keeps a result set of the whole net.
        for (int j = 0; j < n; j++) EXPECT_EQ(R(j).fem_from_solver.nodes, nullptr) << k << " " << j;
    }
    ASSERT_EQ(Verify(n - 1, RESULTS_DETAILED, false), CHECK_DONE);
    const FEM_Node_Table& t = position->fem_nodes[0];
    ASSERT_EQ(t.count, n);
    for (int j = 0; j < n; j++) EXPECT_EQ(R(j).fem_from_solver.nodes, nullptr) << j;
    for (int k = 0; k < n; k++)
        EXPECT_NEAR(FEM_Node_Row(&t, k)[FEM_ROW_SIGMA_X], 25e6 * (k + 1) / W_y, 1e-9) << k;
    EXPECT_NEAR(t.governing[FEM_ROW_SIGMA_X], 25e6 * n / W_y, 1e-9);
}


// The net and node tables of each combination lie in blocks the position
// keeps: the checks of a run put every combination's net, table and row in
// the same places (before, each combination gave back and asked anew for the
// table, one block of rows per node and the net's blocks, and a run of 1,000
// combinations faulted its memory in again for each). The numbers are those
// of the closed form (σ = M_y / W_y, W_y = b·h²/6); a new run gives the
// blocks back and makes them anew, the position's end gives them back (the
// leak check of the sanitiser build finds any left).
TEST_F(FEMResults, CombinationsOfARunReuseTheKeptTables)
{
    Verify_Services s = Fake_FEM_Services();
    Set_Verify_Services(&s);
    FEM_Install_Result_Service();
    const int n = 5;
    Prepare(GRADE_S235, n);
    Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
    Write_Solver_File();
    const double W_y = 200.0 * 200.0 * 100.0 / 6;   // mm³
    for (int k = 0; k < n; k++) Set_Forces(k, 0, 20e6 * (k + 1));
    const FEM_Node_Table* table = nullptr;
    const FEM_Net_Node* net = nullptr;
    const double* row = nullptr;
    for (int k = 0; k < n - 1; k++) {
        ASSERT_EQ(Verify(k, RESULTS_DETAILED, false), CHECK_DONE) << k;
        ASSERT_NE(position->kept_blocks, nullptr) << k;
        ASSERT_EQ(position->fem_node_count, 3) << k;
        EXPECT_EQ(position->fem_nodes, position->kept_blocks->fem_nodes) << k;
        EXPECT_EQ(position->net_nodes, position->kept_blocks->net_nodes) << k;
        if (k == 0) table = position->fem_nodes, net = position->net_nodes, row = table[0].values;
        EXPECT_EQ(position->fem_nodes, table) << k;
        EXPECT_EQ(position->net_nodes, net) << k;
        EXPECT_EQ(position->fem_nodes[0].values, row) << k;
        EXPECT_NEAR(FEM_Node_Row(&position->fem_nodes[0], k)[FEM_ROW_SIGMA_X], 20e6 * (k + 1) / W_y, 1e-9) << k;
        EXPECT_EQ(position->net_nodes[2].values[0], Solver_Values(-10, -30)[0]) << k;
    }
    // The last combination of the FE method keeps the rows of all of them.
    ASSERT_EQ(Verify(n - 1, RESULTS_DETAILED, false), CHECK_DONE);
    EXPECT_EQ(position->fem_nodes, table);
    for (int k = 0; k < n; k++)
        EXPECT_NEAR(FEM_Node_Row(&position->fem_nodes[0], k)[FEM_ROW_SIGMA_X], 20e6 * (k + 1) / W_y, 1e-9) << k;
    Reset_Results(position);
    EXPECT_EQ(position->kept_blocks, nullptr);
    EXPECT_EQ(position->fem_nodes, nullptr);
    EXPECT_EQ(position->net_nodes, nullptr);
    Set_Forces(0, 0, 20e6);
    ASSERT_EQ(Verify(0, RESULTS_DETAILED, false), CHECK_DONE);
    ASSERT_NE(position->kept_blocks, nullptr);
    EXPECT_NEAR(FEM_Node_Row(&position->fem_nodes[0], 0)[FEM_ROW_SIGMA_X], 20e6 / W_y, 1e-9);
}


// The elastic check writes the same unit-force coefficients into the node
// stress file of every combination: a file that holds, byte for byte, what
// the kept net was read from gives that net again without reading its
// numbers anew (a mark put into the kept net stays), a file that differs in
// one number or in its length is read. The stresses are those of the unit
// forces (c_N = 1/A: σ = N/A = 100 kN / 200 cm² = 5 N/mm²).
TEST_F(FEMResults, UnchangedNodeStressFileGivesTheKeptNetAgain)
{
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Prepare(GRADE_S235, 4);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    const std::vector<double> unit = {7.5, 1.0 / A_CM2, 0, 0, 0, 0, 0, 0, 0};
    std::vector<double> doubled = unit;
    doubled[1] = 2.0 / A_CM2;
    const double MARK = -4242.0;
    struct Step {
        const char* what;
        std::vector<std::vector<double>> values;
        bool kept;       // the kept net is taken again
        double sigma;    // σ of node 0 under N = 100 kN (N/mm²)
    } steps[] = {
        {"first file", {unit, unit}, false, 5.0},
        {"same bytes", {unit, unit}, true, 5.0},
        {"one number differs", {unit, doubled}, false, 5.0},
        {"one node more", {unit, doubled, unit}, false, 5.0},
    };
    for (int k = 0; k < 4; k++) {
        const Step& step = steps[k];
        Write_Node_File(k, "e", step.values);
        Set_Load_Case_Number(k);
        Set_Forces(k, 100e3, 0);
        ASSERT_EQ(FEM_Build_Combination_Results(position, 0, k), 0) << step.what;
        ASSERT_EQ(position->net_node_count, (int)step.values.size()) << step.what;
        EXPECT_EQ(position->net_nodes[1].values[1] == MARK, step.kept) << step.what;
        if (!step.kept) {
            EXPECT_EQ(position->net_nodes[1].values[1], step.values[1][1]) << step.what;
        }
        EXPECT_NEAR(FEM_Node_Row(&position->fem_nodes[0], k)[FEM_ROW_SIGMA_X], step.sigma, 1e-12) << step.what;
        position->net_nodes[1].values[1] = MARK;   // a mark only the kept net carries
    }
}


// The nine values of a node of the strain iteration's file: numbers whose
// text of nine decimals is not the double itself (the reader's nearest
// double of the text is), one that rounds to "-0.000000000" and large ones.
void Limit_State_Values(const DWQB_Tri_Node* node, void*, double v[NODE_FILE_VALUES])
{
    const double i = node->index;
    const double values[NODE_FILE_VALUES] = {0.1234567894 * (i + 1), 1.0 / 3.0 - i, -4e-10, 1e7 / 3.0,
                                             -235.123456789012, 2.5e-10 * i, 0, 1e-9 / 3.0, -1.0 / 7.0};
    memcpy(v, values, sizeof values);
}

struct Net_Copy {
    std::vector<FEM_Net_Node> nodes;
    std::vector<std::vector<double>> values;
    std::vector<FEM_Net_Element> elements;
    ShowNet_Window window;
};

Net_Copy Copy_Net(const Position_Record* p)
{
    Net_Copy c;
    for (int i = 0; i < p->net_node_count; i++) {
        c.nodes.push_back(p->net_nodes[i]);
        c.values.emplace_back(p->net_nodes[i].values, p->net_nodes[i].values + p->net_nodes[i].value_count);
    }
    c.elements.assign(p->net_elements, p->net_elements + p->net_element_count);
    c.window = ShowNet_Get_View_Net()->window;
    return c;
}

bool Same_Bits(double a, double b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

// The node stress file of the run's combination is not read back: the net is
// made from the text its writer kept, and it is, to the last bit, the net the
// view net's reader makes of the file (y mirrored and z moved into the
// positive quadrant, the numbers of the file's decimals, -0 where a small
// negative value rounds to zero, the corners, the view's window). A file that
// another program put in its place (one node more) is read.
TEST_F(FEMResults, RunsOwnNodeStressFileIsTakenFromItsTextAsTheReaderTakesTheFile)
{
    Methods(CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION);
    Prepare(GRADE_S235, 2);
    Methods(CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    DWQB_Tri_Node nodes[4] = {};
    for (int i = 0; i < 4; ++i) nodes[i].index = i, nodes[i].y = 1.23456789 * i - 2, nodes[i].z = 0.7654321 * i * i;
    DWQB_Tri_Element elements[2] = {};
    const int corners[2][3] = {{0, 1, 2}, {2, 3, 0}};
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 3; ++k) elements[e].node[k] = corners[e][k];
    DWQB_Triangulation tri = {4, 2, nodes, elements, 4, 2};
    Set_Load_Case_Number(1);
    R(1).U_pl = 0.5;
    ASSERT_EQ(Write_Node_Stress_File(&tri, "p.res", Limit_State_Values, nullptr), 1);
    const int reads = FEM_Source_File_Reads();
    ASSERT_EQ(FEM_Build_Combination_Results(position, 1, 1), 0);
    EXPECT_EQ(FEM_Source_File_Reads(), reads) << "the file of the run is read back";
    const Net_Copy from_text = Copy_Net(position);
    ShowNet_Load_Res_to_Position(position, 1);   // the view net's reader, from the file
    const Net_Copy from_file = Copy_Net(position);
    ASSERT_EQ(from_text.nodes.size(), 4u);
    ASSERT_EQ(from_file.nodes.size(), 4u);
    EXPECT_TRUE(Same_Bits(from_file.values[0][2], -0.0));   // "-0.000000000"
    for (size_t i = 0; i < 4; i++) {
        const FEM_Net_Node& a = from_text.nodes[i];
        const FEM_Net_Node& b = from_file.nodes[i];
        EXPECT_EQ(a.number, b.number) << i;
        EXPECT_TRUE(Same_Bits(a.y, b.y) && Same_Bits(a.z, b.z)) << i << ": " << a.y << " " << b.y;
        ASSERT_EQ(from_text.values[i].size(), (size_t)SHOWNET_MESH_VALUES) << i;
        ASSERT_EQ(from_file.values[i].size(), (size_t)SHOWNET_MESH_VALUES) << i;
        for (int k = 0; k < SHOWNET_MESH_VALUES; k++)
            EXPECT_TRUE(Same_Bits(from_text.values[i][k], from_file.values[i][k]))
                << i << " " << k << ": " << from_text.values[i][k] << " " << from_file.values[i][k];
    }
    ASSERT_EQ(from_text.elements.size(), 2u);
    ASSERT_EQ(from_file.elements.size(), 2u);
    for (size_t e = 0; e < 2; e++) {
        EXPECT_EQ(from_text.elements[e].number, from_file.elements[e].number) << e;
        for (int k = 0; k < 3; k++) EXPECT_EQ(from_text.elements[e].corners[k], from_file.elements[e].corners[k]) << e;
    }
    EXPECT_EQ(memcmp(&from_text.window, &from_file.window, sizeof(ShowNet_Window)), 0);
    // Another program's file in its place: read.
    Write_Node_File(1, "p", {{2, 1.5, 200, 10, 150, 0, 0, 0, 0}, {2, -0.5, -100, 0, 100, 0, 0, 0, 0},
                             {2, 0, 0, 0, 0, 0, 0, 0, 0}});
    ASSERT_EQ(FEM_Build_Combination_Results(position, 1, 1), 0);
    EXPECT_EQ(FEM_Source_File_Reads(), reads + 1);
    ASSERT_EQ(position->net_node_count, 3);
    EXPECT_EQ(position->net_nodes[1].values[2], -100.0);
    Set_File_Id_Suffix_Source(nullptr);
}

}  // namespace
