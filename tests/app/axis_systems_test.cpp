// One load, one utilisation, whichever axis system it is typed in: the same
// combinations typed about the section axes and about the principal axes
// (turned by the principal angle here, in the test), with the torque given
// about the shear centre or as total torsion about the centroid, run in
// process through the verification run on every road (the FE net with the
// built Tiverk, the stress plane, the thin-walled road; EN 1993-1-1 6.2,
// partial internal forces, the strain iteration). A non-symmetric angle, whose
// principal axes lie at about 20° to its legs (tan alpha = 0.36, EN 10056-1)
// and whose shear centre lies off both axes, a mono-symmetric channel, whose
// shear centre lies off its web, and a point-symmetric Z, whose principal
// axes are turned about its shear centre in the centroid. Oracle: statics. A turn of the axes changes the components of a force,
// not the force; the moment of the shear forces about the shear centre is
// z_M V_y - y_M V_z with forces and lever arms about one axis system, so the
// four ways of typing a load must give equal utilisations (up to the
// solvers' tolerances). The shear centre is that of the model whose shear
// fields the road adds: the line model's (profile y_M, z_M) on every road
// but the FE net, whose unit shear fields pass through the net's own shear
// centre (FEM_Net_Shear_Centre, found by a first run of the road: angle z_M
// 43.1 mm against 45.0 mm of the line model), so a torque typed about the
// line model's point there would leave (e_line - e_net) V unbalanced. Before, the moment took the forces about the
// principal axes with the shear centre about the section axes: the angle
// under V_eta 5 + V_zeta 14.58 kN lost its whole torque.
#include "roads_fixture.h"

#include "app/services.h"
#include "app/verirun.h"

#include <cmath>
#include <string>

namespace {

using namespace kxverifyapp;

// A combination about the principal axes (N, N·mm), T the torque about the
// centroid.
struct Load {
    const char* what;
    double N, M_1, M_2, V_1, V_2, T;
};
// The loads of the angle: V_eta 5 + V_zeta 14.58 kN, whose moment
// about the shear centre the mixed axes made vanish, and V_zeta 20 kN with a
// torque; and N with skew bending, which the stress plane takes as well.
const Load LOADS[] = {
    {"N + M_eta + M_zeta", -40e3, 6e6, -1.2e6, 0, 0, 0},
    {"V_eta 5 + V_zeta 14.58 kN", 0, 3e6, 0, 5e3, 14.58e3, 0},
    {"V_zeta 20 kN + T 0.15 kNm", 0, 0, 1e6, 0, 20e3, 0.15e6},
};
const int LOAD_COUNT = sizeof LOADS / sizeof LOADS[0];

struct Road {
    const char* name;
    int kind, elastic, plastic;
};
const Road ROADS[] = {
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0},
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2},
    {"partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION},
};

// The four ways of typing a load.
struct Typing {
    const char* what;
    int principal, total;
};
const Typing TYPINGS[] = {
    {"section axes, T_t at the shear centre", 0, 0},
    {"section axes, total torsion", 0, 1},
    {"principal axes, total torsion", 1, 1},
    {"principal axes, T_t at the shear centre", 1, 0},
};

class AxisSystems : public InProcessRoadsTest {
protected:
    // The loads typed the way t asks, on a fresh run of the road; the
    // utilisations of the combinations (-1: not verified).
    std::vector<double> Run(const Road& road, const Typing& t)
    {
        Methods(road.kind, road.elastic, road.plastic);
        position->with_torsion = 1;
        position->with_warping = 0;
        position->principal_axes = t.principal;
        position->total_torsion = t.total;
        const Profile_Record& p = position->profile;
        double y_M = p.y_M, z_M = p.z_M;
        if (road.elastic == ELASTIC_FEM && !t.total) {
            const FEM_Net_Shear_Centre& m = position->net_shear_centre;
            EXPECT_TRUE(m.known) << road.name;
            if (m.known) y_M = m.y_M, z_M = m.z_M;
        }
        const double a = p.alpha * PI / 180, co = cos(a), si = sin(a);
        for (int i = 0; i < LOAD_COUNT; i++) {
            const Load& l = LOADS[i];
            // About the section axes: the principal components turned by alpha.
            const double M_y = co * l.M_1 - si * l.M_2, M_z = co * l.M_2 + si * l.M_1;
            const double V_y = co * l.V_1 - si * l.V_2, V_z = co * l.V_2 + si * l.V_1;
            Load_Combination& c = position->combinations[i];
            c = Load_Combination{};
            c.N = l.N;
            if (t.principal) c.M_y = l.M_1, c.M_z = l.M_2, c.V_y = l.V_1, c.V_z = l.V_2;
            else c.M_y = M_y, c.M_z = M_z, c.V_y = V_y, c.V_z = V_z;
            c.T_t = t.total ? l.T : l.T + z_M * V_y - y_M * V_z;
        }
        Run_Verification(position, nullptr);
        std::vector<double> U;
        for (int i = 0; i < LOAD_COUNT; i++) {
            const Load_Combination_Result& r = R(i);
            U.push_back(r.unverified ? -1.0 : r.U);
        }
        return U;
    }
};

// The sections: a catalogue name, or a welded parametric one (mm).
struct Section {
    const char* name;
    const char* catalogue;
    int type;
    double h, t_w, b, t_f;
    bool turned;   // principal axes turned from the section axes
};
const Section SECTIONS[] = {
    {"L 150 x 90 x 10", "L150X90X10", 0, 0, 0, 0, 0, true},
    {"UPE 200", "UPE200", 0, 0, 0, 0, 0, false},
    // Point-symmetric: principal axes turned, shear centre in the centroid.
    {"welded Z 200 x 120 x 6 x 10", nullptr, PROFILE_Z, 200, 6, 120, 10, true},
};

TEST_F(AxisSystems, OneLoadGivesOneUtilisationOnEveryRoad)
{
    for (const Section& s : SECTIONS) {
        const char* section = s.name;
        if (s.catalogue) Catalogue(s.catalogue, GRADE_S235, LOAD_COUNT);
        else Parametric(s.type, s.h, s.t_w, s.b, s.t_f, GRADE_S235, LOAD_COUNT);
        const Profile_Record& p = position->profile;
        // The angle's principal axes turned (its shear centre off both axes),
        // the channel's shear centre off its web.
        if (s.turned) {
            ASSERT_GT(fabs(p.alpha), 10.0) << section;
        } else {
            ASSERT_GT(fabs(p.y_M) + fabs(p.z_M), 10.0) << section;
        }
        if (s.type == 0 && s.turned) {
            ASSERT_GT(fabs(p.y_M) * fabs(p.z_M), 100.0) << section;
        }
        for (const Road& road : ROADS) {
            if (road.elastic == ELASTIC_FEM) Run(road, TYPINGS[1]);   // the net and its shear centre
            const std::vector<double> reference = Run(road, TYPINGS[0]);
            // Every road verifies every load, but the stress plane, which
            // refuses shear and torsion.
            for (int i = 0; i < LOAD_COUNT; i++) {
                const bool shear = LOADS[i].V_1 != 0 || LOADS[i].V_2 != 0;
                const bool refused = road.elastic == ELASTIC_STRESS_PLANE && shear;
                EXPECT_EQ(reference[i] > 0, !refused) << section << ", " << road.name << ", " << LOADS[i].what;
            }
            for (const Typing& t : TYPINGS) {
                if (&t == &TYPINGS[0]) continue;
                const std::vector<double> U = Run(road, t);
                for (int i = 0; i < LOAD_COUNT; i++) {
                    SCOPED_TRACE(std::string(section) + ", " + road.name + ", " + LOADS[i].what + ", " +
                                 t.what);
                    EXPECT_NEAR(U[i], reference[i], 0.002);
                }
            }
        }
    }
}

}  // namespace
