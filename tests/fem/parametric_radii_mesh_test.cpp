// Rolled parametric profiles with radii at the limits their plates allow
// mesh on the FEM road, and the net holds the closed-form area; radii beyond
// those limits are refused before any net is made. The road takes the
// profile's line model (its root fillets r and toe roundings r2 as the
// radii of the plate ends), builds the net contours and meshes them; the
// mesh generator refuses an outline that is no simple polygon ("Die Ränder
// schneiden sich!"), which toe radii larger than the tip and outer corner
// radii leaving no wall once gave.
#include "fem/femrun_internal.h"
#include "fem/meshgen.h"
#include "dwqb/dwqb_model.h"
#include "profile/netcontour.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/profsection.h"
#include "profile/secmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "net_road_fixture.h"
#include "support/kx_test_support.h"

namespace {

const double K = 1 - 3.14159265358979323846 / 4;   // spandrel of a quarter circle: (1 - pi/4) r²

struct Rolled {
    const char* what;
    int         type;
    double      h, t_w, b, t_f, r, r2;
};

Profile_Record Parametric(const Rolled& s)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    p.kind = PROFILE_PARAMETRIC;
    p.type = s.type;
    p.h = s.h;
    p.t_w = s.t_w;
    p.b_fo = p.b_fu = s.b;
    p.t_fo = p.t_fu = s.t_f;
    p.rolled = 1;
    p.r = s.r;
    p.r2 = s.r2;
    return p;
}

class ParametricRadiiMesh : public kxfem::NetRoadTest {
protected:
    // The road's steps for the line model of a parametric profile
    // (FEM_Write_Line_Net over the exported model): 1 when the net was
    // written; the contours' area in mm².
    int Mesh(const Profile_Record& p, double* A)
    {
        const int lines = Profile_Line_Model_Tables(&p);
        Line_Model_Node_Entry node;
        Line_Model_Line_Entry line;
        int nodes = 0;
        double slenderness = 0;
        for (int i = 0; i < lines; ++i) {
            Line_Model_Line(i, &line);
            nodes = std::max(nodes, std::max(line.a, line.b));
        }
        Section_Model* model = Section_Model_New(nodes, lines);
        for (int i = 0; i < nodes; ++i)
            if (Line_Model_Node(i, &node)) Section_Model_Set_Node(model, i, node.y, node.z);
        for (int i = 0; i < lines; ++i) {
            Line_Model_Line(i, &line);
            Section_Model_Set_Line(model, i, line.a - 1, line.b - 1, line.sagitta, line.t_a, line.t_b,
                                   line.rot_a, line.rot_b, line.r_al, line.r_el, line.r_ar, line.r_er);
            Line_Model_Node_Entry a, b;
            Line_Model_Node(line.a - 1, &a);
            Line_Model_Node(line.b - 1, &b);
            slenderness += hypot(b.y - a.y, b.z - a.z) / line.t_a;
        }
        const int areas = Build_Net_Contours(model, 2);
        Section_Model_Free(model);
        *A = Net_Total_Area() * 100;
        const std::string net = Path("Profil.net");
        const int meshed = areas > 0 && Generate_Net_from_Contours(net.c_str(), FEM_Net_Density_Factor(1, slenderness), 0) == 1;
        Free_Net_Contours();
        return meshed;
    }
};

// Radii at their limits: the toe radius the whole tip thickness, root fillet
// and toe rounding together the whole clear outstand, two root fillets the
// whole clear web, the stem of a tee one root fillet deep, a hollow
// section's outer radius half its side, its inner one half the clear side,
// and an outer radius just short of leaving no wall at the corner
// (r_o < r_i + (2 + sqrt 2) t = 17.07 mm). Each meshes, and the net holds
// A = plates + (1 - pi/4) r² per root fillet - (1 - pi/4) r2² per toe
// rounding (for the hollow section the outer radius takes, the inner adds).
TEST_F(ParametricRadiiMesh, RadiiAtTheLimitsOfTheirPlatesMeshWithTheClosedFormArea)
{
    struct Case {
        Rolled s;
        double A;   // mm², the closed form
    } const cases[] = {
        {{"L 100 x 10, r2 = t", PROFILE_ANGLE, 100, 10, 100, 10, 12, 10},
         100 * 10 + 90 * 10 + K * (12 * 12 - 2 * 10 * 10)},
        {{"L 100 x 10, r + r2 = b - t", PROFILE_ANGLE, 100, 10, 100, 10, 80, 10},
         100 * 10 + 90 * 10 + K * (80 * 80 - 2 * 10 * 10)},
        {{"T 100 x 11, r2 = t_f", PROFILE_T, 100, 11, 100, 11, 11, 11}, 100 * 11 + 89 * 11},
        {{"T 55 x 100 x 11, r + r2 = (b - t_w)/2", PROFILE_T, 100, 11, 55, 11, 11, 11}, 55 * 11 + 89 * 11},
        {{"T 100 x 11, r = (b - t_w)/2 to the tip", PROFILE_T, 100, 11, 100, 11, 44.5, 0},
         100 * 11 + 89 * 11 + 2 * K * 44.5 * 44.5},
        {{"L 100 x 10, r = b - t to the tip", PROFILE_ANGLE, 100, 10, 100, 10, 90, 0},
         100 * 10 + 90 * 10 + K * 90 * 90},
        {{"T 300 x 100 x 11, r = h - t_f", PROFILE_T, 100, 11, 300, 11, 89, 5},
         300 * 11 + 89 * 11 + 2 * K * (89 * 89 - 5 * 5)},
        {{"U 200, r2 = t_f", PROFILE_U, 200, 8.5, 75, 11.5, 11.5, 11.5}, 2 * 75 * 11.5 + 177 * 8.5},
        {{"U 200 x 200, 2 r = h - 2 t_f - 1", PROFILE_U, 200, 8.5, 200, 11.5, 88, 5},
         2 * 200 * 11.5 + 177 * 8.5 + 2 * K * (88 * 88 - 5 * 5)},
        {{"Z 160, r2 = t_f", PROFILE_Z, 160, 8.5, 70, 11, 8, 11},
         2 * 39.25 * 11 + 138 * 8.5 + 2 * K * (8 * 8 - 11 * 11)},
        {{"I 200, r = (b - t_w)/2", PROFILE_I, 200, 6, 100, 8, 47, 0}, 2 * 100 * 8 + 184 * 6 + 4 * K * 47 * 47},
        {{"I 100 x 200, 2 r = h - 2 t_f", PROFILE_I, 100, 6, 200, 8, 42, 0},
         2 * 200 * 8 + 84 * 6 + 4 * K * 42 * 42},
        {{"RHS 100 x 50 x 5, r = 17, r2 = 0", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 17, 0},
         100 * 50 - 90 * 40 - 4 * K * 17 * 17},
        {{"RHS 100 x 50 x 5, r2 = (b - 2 t)/2", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 5, 20},
         100 * 50 - 90 * 40 + 4 * K * (20 * 20 - 5 * 5)},
        {{"RHS 100 x 50 x 5, r = b/2", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 25, 20},
         100 * 50 - 90 * 40 - 4 * K * (25 * 25 - 20 * 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.what);
        Profile_Record p = Parametric(c.s);
        EXPECT_EQ(Profile_Radii_Refusal(&p), nullptr) << Profile_Radii_Refusal(&p);
        double A = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Mesh(p, &A), 1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said, "");
        EXPECT_NEAR(A, c.A, 0.001 * c.A);
        Profile_Clear(&p);
    }
}

// Radii beyond those limits belong to no rolled profile: each is refused
// with the radius and the plate named, so that no net is tried. The old
// road meshed some of them to an area far from any section (L 100 x 10 with
// r = 95: 38.3 cm² for 19.0 cm² of plates; the hollow section with r = 25,
// r2 = 5 lost its hole) and failed on the others.
TEST_F(ParametricRadiiMesh, RadiiBeyondTheirPlatesAreRefused)
{
    const Rolled cases[] = {
        {"L 100 x 10, r2 > t", PROFILE_ANGLE, 100, 10, 100, 10, 15, 15},
        {"L 100 x 10, r past the leg", PROFILE_ANGLE, 100, 10, 100, 10, 95, 5},
        {"L 30 x 100 x 10, r + r2 > b - t", PROFILE_ANGLE, 100, 10, 30, 10, 12, 10},
        {"T 100 x 11, r2 > t_f", PROFILE_T, 100, 11, 100, 11, 11, 12},
        {"T 100 x 11, r + r2 > (b - t_w)/2", PROFILE_T, 100, 11, 100, 11, 40, 5},
        {"T 300 x 100 x 11, r > h - t_f", PROFILE_T, 100, 11, 300, 11, 95, 5},
        {"U 200, r2 > t_f", PROFILE_U, 200, 8.5, 75, 11.5, 11.5, 12},
        {"U 200, r + r2 > b - t_w", PROFILE_U, 200, 8.5, 75, 11.5, 66, 6},
        {"U 200 x 200, 2 r > h - 2 t_f", PROFILE_U, 200, 8.5, 200, 11.5, 89, 5},
        {"Z 160, r2 > t_f", PROFILE_Z, 160, 8.5, 70, 11, 8, 12},
        {"Z 160, r + r2 > (b - t_w)/2", PROFILE_Z, 160, 8.5, 70, 11, 30, 4},
        {"I 200, r > (b - t_w)/2", PROFILE_I, 200, 6, 100, 8, 50, 0},
        {"I 100 x 200, 2 r > h - 2 t_f", PROFILE_I, 100, 6, 200, 8, 43, 0},
        {"RHS 100 x 50 x 5, r > b/2", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 26, 21},
        {"RHS 100 x 50 x 5, r2 > (b - 2 t)/2", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 10, 21},
        {"RHS 100 x 50 x 5, no wall at the corner", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 18, 0},
        {"RHS 100 x 50 x 5, r - r2 > (2 + sqrt 2) t", PROFILE_RECT_HOLLOW, 100, 5, 50, 5, 25, 5},
    };
    for (const Rolled& s : cases) {
        SCOPED_TRACE(s.what);
        Profile_Record p = Parametric(s);
        EXPECT_NE(Profile_Radii_Refusal(&p), nullptr);
        Profile_Clear(&p);
    }
}

}  // namespace
