// The elastic roads against each other: every section family the thin-walled
// line model takes, under every single force and a few pairs, on the FE net
// of the section (the built Tiverk) and on the stress plane, with the
// thin-walled road of the same position as the reference. All three compute
// the elastic stresses of EN 1993-1-1 6.2.1(5) from the same forces; the
// thin-walled road integrates them over the centre lines of the plates, the
// FE net over the plates themselves, the stress plane takes σ_x of N, M_y and
// M_z as a plane. Oracle: the thin-walled road, whose σ = N/A + M_y z/I_y −
// M_z y/I_z, τ = V S/(I t) and τ_t = T_t t/I_T (Bredt's T/(2 A_m t) in a
// closed cell) are the closed forms of the theory of thin-walled bars. A road
// may give more (the net sees the stress peaks at the plate junctions, the
// plane the corners of the outline), never more than 3 % less: below that it
// would pass a section the reference refuses.
//
// The road of given section values is no model of the section: it takes the
// user's A, I, A_v, W_T at the user's point, and has no place in the table.
//
// Each force is scaled to U = 0.5 on the reference alone, so that in a pair
// both take part. One position per section holds every case as a
// combination, so each road runs once per section (the net is built and
// solved once).
#include "roads_fixture.h"

#include "app/services.h"
#include "app/verirun.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace kxverifyapp;

enum { F_N, F_VY, F_VZ, F_MY, F_MZ, F_TT, F_TW, F_B, FORCE_COUNT };
const char* const FORCE_NAMES[FORCE_COUNT] = {"N", "V_y", "V_z", "M_y", "M_z", "T_t", "T_w", "B"};
// The probe's forces (N, N·mm, N·mm²), scaled afterwards.
const double UNIT[FORCE_COUNT] = {1e5, 1e4, 1e4, 1e6, 1e6, 1e5, 1e5, 1e9};

// A case: one force, or two at once (second -1 for none).
struct Case {
    int first, second;
};
const Case CASES[] = {
    {F_N, -1},    {F_VY, -1},  {F_VZ, -1},  {F_MY, -1},  {F_MZ, -1}, {F_TT, -1}, {F_TW, -1}, {F_B, -1},
    {F_N, F_MY},  {F_MY, F_MZ}, {F_N, F_MZ}, {F_MY, F_VZ}, {F_MZ, F_VY}, {F_VZ, F_TT}, {F_VY, F_TT},
    {F_MY, F_B},
};

void Set_Force(Load_Combination& c, int force, double value)
{
    double* const slot[FORCE_COUNT] = {&c.N, &c.V_y, &c.V_z, &c.M_y, &c.M_z, &c.T_t, &c.T_w, &c.B};
    *slot[force] = value;
}

bool Warping_Force(int force)
{
    return force == F_TW || force == F_B;
}

// The sections: a catalogue name, or a parametric one (mm): the values in the
// order of the profile record (h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo, b_uu).
struct Section {
    const char* name;
    const char* catalogue;
    int type;
    double v[8];
    bool warping;   // open section whose line model carries T_ω and B
};
const Section SECTIONS[] = {
    {"IPE 300", "IPE300", 0, {}, true},
    {"welded I 400 x 200 x 8 x 12", nullptr, PROFILE_I, {400, 8, 200, 12, 200, 12}, true},
    {"welded mono-symmetric I 500, flanges 250 x 16 / 150 x 12", nullptr, PROFILE_I,
     {500, 8, 250, 16, 150, 12}, true},
    {"welded channel 200 x 80 x 8 x 10", nullptr, PROFILE_U, {200, 8, 80, 10}, true},
    {"UPE 200", "UPE200", 0, {}, true},
    {"welded tee 200 x 10, flange 200 x 14", nullptr, PROFILE_T, {200, 10, 200, 14}, false},
    {"angle 150 x 90 x 10", nullptr, PROFILE_ANGLE, {150, 10, 90, 10}, false},
    {"L 150 x 90 x 10", "L150X90X10", 0, {}, false},
    {"RHS 200 x 100 x 8", "MSH200X100X8.0", 0, {}, false},
    {"welded SHS 200 x 10", nullptr, PROFILE_RECT_HOLLOW, {200, 10, 200, 10}, false},
    {"welded RHS 300 x 8 / 150 x 12", nullptr, PROFILE_RECT_HOLLOW, {300, 8, 150, 12}, false},
    {"CHS 219.1 x 8", nullptr, PROFILE_TUBE, {219.1, 8}, false},
    {"welded box 500 x 10, flanges 300 x 20", nullptr, PROFILE_BOX, {500, 10, 300, 20, 300, 20, 20, 20},
     false},
};

// How far a road may lie below the reference: 3 %, but for the shear
// stresses (V, T_t, T_ω, alone or with others) of a rolled section on the FE
// net. The line model takes the shear flow of the plates at their centre-line
// junction, which in the rolled outline lies inside the root fillet; the net
// checks the yield criterion of EN 1993-1-1 6.2.1(5) at the critical points
// of the outline itself, where the fillet has widened the plate (UPE 200
// under V_y: the line model's τ = V S/(I_z t_w) at the web's top, S = 13.1e3
// mm³, against S = 10.5e3 mm³ at the foot of the fillet, 0.80 of it; IPE 300
// under M_y + V_z: σ and τ at the flange's centre line against the foot of
// the fillet, 0.96). A circular tube's line model, given from the
// catalogue or by its dimensions, is the catalogue tube's ring of sixteen
// straight walls, whose second moment (16 sin(pi/16)/pi)(cos²(pi/16) +
// sin²(pi/16)/3) = 0.9684 of the ring's puts its bending stresses 3.3 %
// above those of the round net; under T_t it carries the cell's flow over the
// 16-gon's A_m = 8 r_m² sin(pi/8) (2.6 % below the circle's) and T t/I_T at
// the faces besides, 1.102 of Bredt's thin ring for CHS 219.1 x 8, where the
// net finds the thick ring's T r_a/I_T = 1.037 of it: 5.9 % below.
// docs/verification-scope.md states the allowance.
double Allowed_Below(const Section& s, const Case& c)
{
    auto shear = [](int f) { return f == F_VY || f == F_VZ || f == F_TT || f == F_TW; };
    const bool sheared = shear(c.first) || (c.second >= 0 && shear(c.second));
    if (s.catalogue && sheared) return 0.22;
    if (s.type == PROFILE_TUBE) return sheared ? 0.065 : 0.035;
    return 0.03;
}

struct Road {
    const char* name;
    int elastic;
};
const Road ROADS[] = {
    {"FE net", ELASTIC_FEM},
    {"stress plane", ELASTIC_STRESS_PLANE},
};

class ElasticRoads : public InProcessRoadsTest {
protected:
    void Section_of(const Section& s, int n)
    {
        if (s.catalogue) {
            Catalogue(s.catalogue, GRADE_S235, n);
            return;
        }
        Profile_Record p =
            kxprofile::Parametric(s.type, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5], 0, 0, 0);
        p.b_uo = s.v[6], p.b_uu = s.v[7];
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(GRADE_S235, n);
    }
    // Runs the road over the combinations; their utilisations (-1: not
    // verified).
    std::vector<double> Run(int elastic, bool warping)
    {
        Methods(CHECK_ELASTIC, elastic, 0);
        position->with_torsion = 1;
        position->with_warping = warping ? 1 : 0;
        Run_Verification(position, nullptr);
        std::vector<double> U;
        for (int i = 0; i < position->combination_count; i++) U.push_back(R(i).unverified ? -1.0 : R(i).U);
        return U;
    }
};

TEST_F(ElasticRoads, NoRoadBelowTheThinWalledRoad)
{
    for (const Section& s : SECTIONS) {
        SCOPED_TRACE(s.name);
        // The probe: each force alone at its unit value on the reference.
        Section_of(s, FORCE_COUNT);
        for (int f = 0; f < FORCE_COUNT; f++) {
            position->combinations[f] = Load_Combination{};
            Set_Force(position->combinations[f], f, UNIT[f]);
        }
        const std::vector<double> probe = Run(ELASTIC_THIN_WALLED, s.warping);
        double scale[FORCE_COUNT];
        for (int f = 0; f < FORCE_COUNT; f++) {
            if (Warping_Force(f) && !s.warping) continue;
            ASSERT_GT(probe[(size_t)f], 1e-6) << FORCE_NAMES[f];
            scale[f] = 0.5 / probe[(size_t)f] * UNIT[f];
        }
        // The cases, each force at U 0.5 alone.
        std::vector<const Case*> cases;
        for (const Case& c : CASES)
            if (s.warping || (!Warping_Force(c.first) && (c.second < 0 || !Warping_Force(c.second))))
                cases.push_back(&c);
        Section_of(s, (int)cases.size());
        for (size_t i = 0; i < cases.size(); i++) {
            Load_Combination& lc = position->combinations[i];
            lc = Load_Combination{};
            Set_Force(lc, cases[i]->first, scale[cases[i]->first]);
            if (cases[i]->second >= 0) Set_Force(lc, cases[i]->second, scale[cases[i]->second]);
        }
        const std::vector<double> reference = Run(ELASTIC_THIN_WALLED, s.warping);
        for (const Road& road : ROADS) {
            const std::vector<double> U = Run(road.elastic, s.warping);
            for (size_t i = 0; i < cases.size(); i++) {
                const Case& c = *cases[i];
                std::string what = std::string(road.name) + ", " + FORCE_NAMES[c.first];
                if (c.second >= 0) what += std::string(" + ") + FORCE_NAMES[c.second];
                SCOPED_TRACE(what);
                // Verified on the reference; a pair may relieve (the angle's
                // M_y + M_z: 0.35 where each gives 0.5 alone).
                EXPECT_GT(reference[i], 0.3);
                // The stress plane holds σ_x of N, M_y and M_z only and
                // refuses the rest (named in the list, no proof).
                auto plane = [](int f) { return f == F_N || f == F_MY || f == F_MZ; };
                if (road.elastic == ELASTIC_STRESS_PLANE &&
                    !(plane(c.first) && (c.second < 0 || plane(c.second)))) {
                    EXPECT_EQ(U[i], -1.0);
                    continue;
                }
                EXPECT_GE(U[i], (1 - Allowed_Below(s, c)) * reference[i]) << "reference " << reference[i];
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Flat and round bars: no thin-walled model; the roads that take them against
// the closed forms of the solid bar.
// ---------------------------------------------------------------------------

// Saint-Venant's torsion of a rectangle a x b, a >= b (Timoshenko and
// Goodier, Theory of Elasticity, section 109): I_T = k_1 a b³ with k_1 =
// (1 − 192/π⁵ · b/a · Σ tanh(nπa/2b)/n⁵)/3, τ_max = T/(k_2 a b²) in the middle
// of the long side with k_2 = k_1/(1 − 8/π² Σ 1/(n² cosh(nπa/2b))), n odd.
double Rectangle_Torsion_Stress(double a, double b, double T)
{
    double sum_1 = 0, sum_2 = 0;
    for (int n = 1; n < 60; n += 2) {
        const double x = n * PI * a / (2 * b);
        sum_1 += tanh(x) / pow(n, 5);
        sum_2 += 1 / (n * n * cosh(x));
    }
    const double k_1 = (1 - 192 / pow(PI, 5) * b / a * sum_1) / 3;
    const double k_2 = k_1 / (1 - 8 / (PI * PI) * sum_2);
    return T / (k_2 * a * b * b);
}

// The largest equivalent stress (σ² + 3τ²)^½ of the forces (N, N·mm, all
// positive) over the flat bar, by beam theory: σ = N/A + M_y z/I_y + M_z
// y/I_z on the face y = b/2, Jourawski's shear τ = V S/(I b) (1.5 V/A at
// the centre of the rectangle) and the torsional stress, largest where the
// shear's is (the middle of the long side) and added to it there, with the
// shear's distribution over z (torsion meets σ in no case of the table).
double Flat_Bar_Equivalent_Stress(const Profile_Record& p, const double F[FORCE_COUNT])
{
    const double h = p.h, t = p.t_w, A = h * t;
    const double I_y = t * pow(h, 3) / 12, I_z = h * pow(t, 3) / 12;
    const double sigma_z = F[F_MZ] * t / 2 / I_z;
    const double tau_T = Rectangle_Torsion_Stress(h, t, F[F_TT]);
    const double tau_V = 1.5 * (F[F_VZ] + F[F_VY]) / A;
    double largest = 0;
    for (int i = 0; i <= 400; i++) {
        const double z = -h / 2 + h * i / 400, shape = 1 - 4 * z * z / (h * h);
        const double sigma = F[F_N] / A + F[F_MY] * z / I_y + sigma_z;
        const double tau = (tau_V + tau_T) * shape;
        largest = std::max(largest, sqrt(sigma * sigma + 3 * tau * tau));
    }
    return largest;
}

// The largest equivalent stress (σ² + 3τ²)^½ of the forces over the round
// bar of radius r by the exact elastic solution, sampled on a polar grid
// that holds the centre and the rim. σ = N/A + (M_y z + M_z y)/I; the
// shear of V is Saint-Venant's flexure of the circular bar (Timoshenko and
// Goodier, Theory of Elasticity, 3rd ed., section 122), for V_z:
//   τ_xz = (3 + 2ν)/(8(1 + ν)) · V/I · (r² − z² − (1 − 2ν)/(3 + 2ν) · y²),
//   τ_xy = −(1 + 2ν)/(4(1 + ν)) · V/I · y z,
// and V_y likewise with y and z exchanged: (3 + 2ν)/(2(1 + ν)) · V/A at the
// centre, (1 + 2ν)/(1 + ν) · V/A at the rim on the neutral axis (1.385 and
// 1.231 V/A for ν = 0.3, where Jourawski's mean over the chord is 4/3 V/A);
// St. Venant's torsion τ = T ρ/I_p, 2T/(π r³) at the rim. The fields add:
// under V and T_t the largest stress lies at the rim on the neutral axis,
// below the sum of Jourawski's 4/3 V/A and 2T/(π r³) that a hand check
// takes (two maxima at different points or of a different distribution).
double Round_Bar_Equivalent_Stress(const Profile_Record& p, const double F[FORCE_COUNT], double nu)
{
    const double r = p.h / 2, A = PI * r * r, I = PI * pow(r, 4) / 4, I_p = 2 * I;
    const double c = (3 + 2 * nu) / (8 * (1 + nu)), k = (1 - 2 * nu) / (3 + 2 * nu);
    const double c_yz = (1 + 2 * nu) / (4 * (1 + nu));
    const int RINGS = 100, RAYS = 360;
    double largest = 0;
    for (int i = 0; i <= RINGS; i++)
        for (int j = 0; j < RAYS; j++) {
            const double rho = r * i / RINGS, phi = 2 * PI * j / RAYS;
            const double y = rho * cos(phi), z = rho * sin(phi);
            const double sigma = F[F_N] / A + (F[F_MY] * z + F[F_MZ] * y) / I;
            const double tau_xz = c * F[F_VZ] / I * (r * r - z * z - k * y * y) -
                                  c_yz * F[F_VY] / I * y * z + F[F_TT] * y / I_p;
            const double tau_xy = c * F[F_VY] / I * (r * r - y * y - k * z * z) -
                                  c_yz * F[F_VZ] / I * y * z - F[F_TT] * z / I_p;
            largest = std::max(largest, sqrt(sigma * sigma + 3 * (tau_xz * tau_xz + tau_xy * tau_xy)));
        }
    return largest;
}

struct Bar {
    const char* name;
    int type;
    double h, t;
};
const Bar BARS[] = {
    {"flat bar 100 x 12", PROFILE_FLAT, 100, 12},
    {"round bar 60", PROFILE_ROUND, 60, 0},
};
const Case BAR_CASES[] = {
    {F_N, -1},   {F_VY, -1},   {F_VZ, -1},  {F_MY, -1},   {F_MZ, -1},
    {F_TT, -1},  {F_N, F_MY},  {F_MY, F_MZ}, {F_MY, F_VZ}, {F_VZ, F_TT},
};
const int BAR_CASE_COUNT = sizeof BAR_CASES / sizeof BAR_CASES[0];

// The round bar's net: its shear functions carry Poisson's term of
// Saint-Venant's flexure (ν = 0.3), and the net reads up to 4 % above the
// closed form (N and M within 0.3 %, V at the centre and at the rim within
// 0.3 %, T_t 3.9 % above: the 32-gon of the ring and the nodes' averaged
// gradients). So no row may lie below the exact solution (less 3 %) nor above
// it by more than 5 %: the pin-hole the ring's inner faces once left at the
// centre doubled the shear of V there (2.8 V/A), and the flexure without
// Poisson's term (ν = 0: 1.5 V/A at the centre, V/A at the rim) lies 8 %
// above it under V alone and up to 9 % below it where V meets T_t.
TEST_F(ElasticRoads, NoRoadBelowTheClosedFormOfASolidBar)
{
    for (const Bar& bar : BARS) {
        SCOPED_TRACE(bar.name);
        const bool round = bar.type == PROFILE_ROUND;
        Section_of(Section{bar.name, nullptr, bar.type, {bar.h, bar.t}, false}, BAR_CASE_COUNT);
        const double nu = position->profile.material.nu;
        ASSERT_NEAR(nu, 0.3, 1e-9);   // EN 1993-1-1 3.2.6(1)
        auto closed_form = [&](const double F[FORCE_COUNT], double poisson) {
            return round ? Round_Bar_Equivalent_Stress(position->profile, F, poisson)
                         : Flat_Bar_Equivalent_Stress(position->profile, F);
        };
        // Each force scaled to U 0.5 alone by the closed form.
        double scale[FORCE_COUNT];
        for (int f = 0; f < FORCE_COUNT; f++) {
            double unit[FORCE_COUNT] = {};
            unit[f] = UNIT[f];
            scale[f] = 0.5 * Sigma_Rd() / closed_form(unit, nu) * UNIT[f];
        }
        double expected[BAR_CASE_COUNT];
        for (int i = 0; i < BAR_CASE_COUNT; i++) {
            const Case& c = BAR_CASES[i];
            double forces[FORCE_COUNT] = {};
            Load_Combination& lc = position->combinations[i];
            lc = Load_Combination{};
            forces[c.first] = scale[c.first];
            if (c.second >= 0) forces[c.second] = scale[c.second];
            for (int f = 0; f < FORCE_COUNT; f++)
                if (forces[f] != 0) Set_Force(lc, f, forces[f]);
            expected[i] = closed_form(forces, nu) / Sigma_Rd();
        }
        for (const Road& road : ROADS) {
            const std::vector<double> U = Run(road.elastic, false);
            for (int i = 0; i < BAR_CASE_COUNT; i++) {
                const Case& c = BAR_CASES[i];
                std::string what = std::string(road.name) + ", " + FORCE_NAMES[c.first];
                if (c.second >= 0) what += std::string(" + ") + FORCE_NAMES[c.second];
                SCOPED_TRACE(what);
                auto plane = [](int f) { return f == F_N || f == F_MY || f == F_MZ; };
                if (road.elastic == ELASTIC_STRESS_PLANE &&
                    !(plane(c.first) && (c.second < 0 || plane(c.second)))) {
                    EXPECT_EQ(U[i], -1.0);
                    continue;
                }
                EXPECT_GE(U[i], 0.97 * expected[i]) << "closed form " << expected[i];
                if (round) {
                    EXPECT_LE(U[i], 1.05 * expected[i]) << "closed form " << expected[i];
                }
            }
        }
    }
}

}  // namespace
