// No given force is dropped without a word, under any switch: every
// combination of the switches of the position (torsion, warping, total
// torsion, principal axes; warping equilibrium as the strain iteration's own
// road) on an open, a closed and a solid section, on every road, run in
// process through the verification run. Each of the eight forces is given
// beside a small base load N; the property (oracle: what a verification
// promises) is that the force either moves the utilisation of its
// combination, or its combination's section names it "nicht berücksichtigt
// ... kein Nachweis" (the 6.2 road: "Wölbkrafttorsion: Nachweis nach EC
// 3-1-1, 6.2 nicht möglich") and the combination has no proof. Before, a
// closed section's T_omega with the total-torsion flag set and torsion off
// left U and the list unchanged (and alone was "ohne Belastung").
#include "roads_fixture.h"

#include "app/services.h"
#include "app/verirun.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kxverifyapp;

const double kN = 1e3, kNm = 1e6, kNm2 = 1e9;

enum { F_N, F_MY, F_MZ, F_VY, F_VZ, F_TT, F_TW, F_B, FORCE_COUNT };
const char* const FORCE_NAME[FORCE_COUNT] = {"N", "M_y", "M_z", "V_y", "V_z", "T_t", "T_omega", "B"};
// The names in the list's line "nicht berücksichtigt: ..." (print font).
const char* const FORCE_PRINTED[FORCE_COUNT] = {"N",       "M╬\\y╬r", "M╬\\z╬r", "V╬\\y╬r",
                                                "V╬\\z╬r", "T╬\\t╬r", "T╬\\ð╬r", "B"};

// The sections, S 235, each force sized to a utilisation of about 0.2 to
// 0.6 alone (elastic, at its peak stress), the base N far below every one
// of them, so that a road that carries the force finds a larger U.
struct Family {
    const char* name;
    const char* catalogue;   // or null: the parametric section
    int type;
    double h, t_w, b, t_f;
    double base_N;
    double force[FORCE_COUNT];   // N, N·mm, N·mm²
};
const Family FAMILIES[] = {
    // Open, resists warping, shear centre off the web (DIN 1026-1: A 32.2
    // cm², W_y 191 cm³, W_z 27.0 cm³, I_T 11.9 cm⁴): N/A 62, M_y/W_y 52,
    // M_z/W_z 56 N/mm², T_t t_f/I_T = 29 N/mm²; with the total-torsion flag
    // V_z 20 kN acts 42 mm from the shear centre (0.84 kNm).
    {"UPN 200", "U200", 0, 0, 0, 0, 0, 10 * kN,
     {200 * kN, 10 * kNm, 1.5 * kNm, 20 * kN, 20 * kN, 0.3 * kNm, 0.5 * kNm, 0.1 * kNm2}},
    // Closed (A 3456 mm², W_y 179 cm³, W_z 120 cm³; Bredt 2 A_m t = 2 · 194
    // · 94 · 6 = 218,832 mm³): N/A 72, M_y/W_y 56, M_z/W_z 50, T/(2 A_m t)
    // 37 N/mm².
    {"RHS 200 x 100 x 6", nullptr, PROFILE_RECT_HOLLOW, 200, 6, 100, 6, 10 * kN,
     {250 * kN, 10 * kNm, 6 * kNm, 50 * kN, 80 * kN, 8 * kNm, 8 * kNm, 0.5 * kNm2}},
    // Solid (A 1000 mm², W 16.7 and 1.67 cm³, I_T = h t³/3 (1 - 0.63 t/h) =
    // 31,230 mm⁴): N/A 80, M/W 60 N/mm², 1.5 V/A 15 N/mm², T t/I_T 32 N/mm².
    {"flat 100 x 10", nullptr, PROFILE_FLAT, 100, 10, 0, 0, 5 * kN,
     {80 * kN, 1 * kNm, 0.1 * kNm, 10 * kN, 10 * kN, 0.1 * kNm, 0.1 * kNm, 0.1 * kNm2}},
};

struct Road {
    const char* name;
    int kind, elastic, plastic;
    int warping_equilibrium;
};
const Road ROADS[] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, 1},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0, 1},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, 1},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, 1},
    {"partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES, 1},
    {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, 1},
    {"strain iteration without warping equilibrium", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, 0},
};

// The point the FE net's unit shear fields pass through, about the net's
// centroid (mm, section axes), found from the position's FEM result file
// itself: over its reference net the resultant (F_y, F_z) and the moment
// M_x = Int (y tau_xz - z tau_xy) dA of the unit V_y and V_z fields (node
// values linear over each triangle: the edge-midpoint rule integrates the
// quadratic integrand exactly); their lines of action y F_z - z F_y = M_x
// meet in the shear centre. The file is in cm; each node line holds y, z,
// four bending coefficients and Tiverk's sixteen results (St. Venant
// torque, V_y, V_z, secondary torque: w, tau_xy, tau_xz, tau each).
struct Net_Shear_Centre {
    double y_M, z_M;
    bool read;
};
Net_Shear_Centre Field_Shear_Centre(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    int n = 0, m = 0;
    while (std::getline(file, line) && sscanf(line.c_str(), "NODES %d", &n) != 1) {}
    std::map<int, std::vector<double>> nodes;   // y, z, the twenty values
    while ((int)nodes.size() < n && std::getline(file, line)) {
        std::istringstream in(line);
        int id = 0;
        std::vector<double> v(22);
        if (!(in >> id)) continue;
        for (double& x : v) in >> x;
        if (in) nodes[id] = v;
    }
    while (std::getline(file, line) && sscanf(line.c_str(), "ELEMENTS %d", &m) != 1) {}
    enum { Y, Z, VY_XY = 2 + 4 + 5, VY_XZ, VZ_XY = 2 + 4 + 9, VZ_XZ };
    const int XY[2] = {VY_XY, VZ_XY}, XZ[2] = {VY_XZ, VZ_XZ};
    double A = 0, S_y = 0, S_z = 0, F[2][2] = {}, M[2] = {};
    for (int e = 0; e < m && std::getline(file, line);) {
        int corner[3];
        if (sscanf(line.c_str(), "%d %d %d", &corner[0], &corner[1], &corner[2]) != 3) continue;
        e++;
        const std::vector<double>* t[3];
        for (int k = 0; k < 3; k++) {
            if (!nodes.count(corner[k])) return {0, 0, false};
            t[k] = &nodes[corner[k]];
        }
        const std::vector<double>&a = *t[0], &b = *t[1], &c = *t[2];
        const double area = 0.5 * fabs((b[Y] - a[Y]) * (c[Z] - a[Z]) - (c[Y] - a[Y]) * (b[Z] - a[Z]));
        A += area;
        S_y += area * (a[Y] + b[Y] + c[Y]) / 3;
        S_z += area * (a[Z] + b[Z] + c[Z]) / 3;
        for (int k = 0; k < 3; k++) {
            const std::vector<double>&P = *t[k], &Q = *t[(k + 1) % 3];
            const double y = (P[Y] + Q[Y]) / 2, z = (P[Z] + Q[Z]) / 2, w = area / 3;
            for (int f = 0; f < 2; f++) {
                const double xy = (P[XY[f]] + Q[XY[f]]) / 2, xz = (P[XZ[f]] + Q[XZ[f]]) / 2;
                F[f][0] += w * xy;
                F[f][1] += w * xz;
                M[f] += w * (y * xz - z * xy);
            }
        }
    }
    const double det = F[1][0] * F[0][1] - F[0][0] * F[1][1];
    if (!(A > 0) || det == 0) return {0, 0, false};
    // y F_z - z F_y = M of both fields, Cramer's rule.
    const double y = (F[1][0] * M[0] - F[0][0] * M[1]) / det;
    const double z = (F[1][1] * M[0] - F[0][1] * M[1]) / det;
    return {10 * (y - S_y / A), 10 * (z - S_z / A), true};
}

class ForceDecisionProperty : public InProcessRoadsTest {
protected:
    void Section(const Family& f)
    {
        if (f.catalogue) Catalogue(f.catalogue, GRADE_S235, FORCE_COUNT + 1);
        else Parametric(f.type, f.h, f.t_w, f.b, f.t_f, GRADE_S235, FORCE_COUNT + 1);
    }
    // The FE road of the position's section with torsion on, the total-
    // torsion flag as given, and the shear forces (N) and T_t (N·mm) of each
    // row; the utilisations of the rows.
    std::vector<double> FE_Run(int total, int principal, const std::vector<std::vector<double>>& rows)
    {
        Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
        position->with_torsion = 1;
        position->with_warping = 0;
        position->total_torsion = total;
        position->principal_axes = principal;
        position->print_control.results_mode = RESULTS_STANDARD;
        position->print_control.graphic = position->print_control.sketches = 0;
        for (size_t k = 0; k < rows.size(); k++) {
            Load_Combination& c = position->combinations[k];
            c.V_y = rows[k][0], c.V_z = rows[k][1], c.T_t = rows[k][2];
        }
        Clear();
        Run_Verification(position, print);
        std::vector<double> U;
        for (size_t k = 0; k < rows.size(); k++) {
            EXPECT_FALSE(R((int)k).unverified) << k << "\n" << Text();
            U.push_back(R((int)k).U);
        }
        return U;
    }
    // The combination's section of the list: from its heading ("Lk n" on a
    // line of its own) to the next heading or the final result.
    static std::string Row_Section(const std::string& list, int row)
    {
        const size_t from = list.find("Lk " + std::to_string(row + 1) + "\n");
        if (from == std::string::npos) return "";
        size_t to = list.find("Lk " + std::to_string(row + 2) + "\n", from);
        const size_t end = list.find("Endergebnis", from);
        if (to == std::string::npos || (end != std::string::npos && end < to)) to = end;
        return list.substr(from, to == std::string::npos ? to : to - from);
    }
};

TEST_F(ForceDecisionProperty, GivenForceMovesTheUtilisationOrIsNamedWithoutProof)
{
    int runs = 0, named = 0, moved = 0;
    for (const Family& family : FAMILIES) {
        for (const Road& road : ROADS) {
            for (int switches = 0; switches < 16; switches++) {
                const int torsion = switches & 1, warping = (switches >> 1) & 1;
                const int total = (switches >> 2) & 1, principal = (switches >> 3) & 1;
                const std::string where = std::string(family.name) + ", " + road.name + ", torsion " +
                                          std::to_string(torsion) + ", warping " + std::to_string(warping) +
                                          ", total torsion " + std::to_string(total) + ", principal axes " +
                                          std::to_string(principal);
                SCOPED_TRACE(where);
                Section(family);
                Methods(road.kind, road.elastic, road.plastic);
                position->expert = road.warping_equilibrium ? 0 : 1;
                position->warping_equilibrium = road.warping_equilibrium;
                position->with_torsion = torsion;
                position->with_warping = warping;
                position->total_torsion = total;
                position->principal_axes = principal;
                position->print_control.results_mode = RESULTS_STANDARD;
                position->print_control.graphic = position->print_control.sketches = 0;
                position->print_control.input_parameters = 0;
                for (int row = 0; row <= FORCE_COUNT; row++) position->combinations[row].N = family.base_N;
                for (int k = 0; k < FORCE_COUNT; k++) {
                    Load_Combination& c = position->combinations[k + 1];
                    double* const fields[FORCE_COUNT] = {&c.N, &c.M_y, &c.M_z, &c.V_y, &c.V_z, &c.T_t, &c.T_w, &c.B};
                    *fields[k] += family.force[k];
                }
                Clear();
                Run_Verification(position, print);
                runs++;
                const std::string list = Text();
                const Load_Combination_Result& base = R(0);
                ASSERT_FALSE(base.unverified) << list;
                for (int k = 0; k < FORCE_COUNT; k++) {
                    SCOPED_TRACE(FORCE_NAME[k]);
                    const Load_Combination_Result& r = R(k + 1);
                    const std::string section = Row_Section(list, k + 1);
                    ASSERT_FALSE(section.empty()) << list;
                    // The line names the force, or the torque T_t where the
                    // force is part of it: a shear force's moment about the
                    // shear centre with the total-torsion flag, a closed
                    // section's T_omega with torsion on (its note says so).
                    const size_t at = section.find("nicht berücksichtigt: ");
                    const std::string line =
                        at == std::string::npos ? "" : section.substr(at, section.find('\n', at) - at);
                    const bool shear_torque = (total && (k == F_VY || k == F_VZ)) ||
                                              (k == F_TW && torsion && family.type == PROFILE_RECT_HOLLOW);
                    const bool names =
                        Has(line, FORCE_PRINTED[k]) || (shear_torque && Has(line, FORCE_PRINTED[F_TT])) ||
                        Has(section, "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich");
                    const bool moves = !r.unverified && std::isfinite(r.U) && std::fabs(r.U - base.U) > 1e-3;
                    EXPECT_TRUE(moves || (names && r.unverified))
                        << "U " << r.U << " against " << base.U << (r.unverified ? ", no proof" : "") << "\n"
                        << (getenv("KX_SHOW_LIST") ? list : section);
                    // A force the section names is never proved.
                    if (names) {
                        EXPECT_TRUE(r.unverified) << section;
                        EXPECT_EQ(section.find("Nachweis erbracht"), std::string::npos) << section;
                    }
                    named += names, moved += moves;
                }
                if (HasFailure()) return;
            }
        }
    }
    // Both outcomes occur (the table is no empty one).
    EXPECT_EQ(runs, 3 * 7 * 16);
    EXPECT_GT(named, 100);
    EXPECT_GT(moved, 100);
}

// RHS 200 x 100 x 6 (S 235, sharp corners), the total-torsion flag set, M_y
// 10 kNm + T_omega 30 kNm. The closed section neglects warping (EN 1993-1-1
// 6.2.7(7)) and carries the whole torque T_Ed = T_t,Ed + T_omega,Ed
// (6.2.7(2)) by St. Venant shear: Bredt's tau = T/(2 A_m t) = 30e6/(2 · 194
// · 94 · 6) = 137.1 N/mm² > tau_Rd = 235/3^½ = 135.7 N/mm² (6.2.6(2)), so U
// >= 1.010 from the shear alone. With torsion on every road that carries
// torsion finds at least that; with torsion off the torque is left out and
// said, and the combination has no proof (it was "Nachweis erbracht" at U
// 0.250, M_y alone, and T_omega alone was "ohne Belastung"). A total torque
// T = 20 kNm with T_omega = -10 kNm may hold T_omega or not: the section
// carries |T| + |T_omega| = 30 kNm, the safe side of both readings.
TEST_F(ForceDecisionProperty, WarpingTorqueOfAClosedSectionWithTotalTorsionAgainstBredt)
{
    const double A_m = (200 - 6) * (100 - 6.0), tau = 30e6 / (2 * A_m * 6), tau_Rd = 235 / std::sqrt(3.0);
    EXPECT_NEAR(tau, 137.1, 0.05);
    const double U_bredt = tau / tau_Rd;
    for (int road : {0, 1, 3, 5}) {
        for (int torsion : {1, 0}) {
            SCOPED_TRACE(std::string(ROADS[road].name) + (torsion ? ", torsion on" : ", torsion off"));
            Parametric(PROFILE_RECT_HOLLOW, 200, 6, 100, 6, GRADE_S235, 3);
            Methods(ROADS[road].kind, ROADS[road].elastic, ROADS[road].plastic);
            position->with_torsion = torsion;
            position->with_warping = 0;
            position->total_torsion = 1;
            position->print_control.results_mode = RESULTS_STANDARD;
            position->print_control.graphic = position->print_control.sketches = 0;
            position->combinations[0].M_y = 10 * kNm;
            position->combinations[0].T_w = 30 * kNm;
            position->combinations[1].T_w = 30 * kNm;   // alone
            position->combinations[2].T_t = 20 * kNm;
            position->combinations[2].T_w = -10 * kNm;
            Clear();
            Run_Verification(position, print);
            const std::string list = Text();
            if (getenv("KX_SHOW_LIST")) printf("%s\n", list.c_str());
            EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << list;
            EXPECT_EQ(list.find("keine Belastung"), std::string::npos) << list;
            EXPECT_EQ(list.find("vernachlässigbarer Kräfte"), std::string::npos) << list;
            for (int row = 0; row < 3; row++) {
                const std::string section = Row_Section(list, row);
                if (torsion) {
                    EXPECT_GE(R(row).U, 0.99 * U_bredt) << section;
                    EXPECT_TRUE(Has(section, "zum Gesamttorsionsmoment betragsmäßig addiert")) << section;
                } else {
                    EXPECT_TRUE(R(row).unverified) << section;
                    EXPECT_TRUE(Has(section, "nicht berücksichtigt: ")) << section;
                    EXPECT_TRUE(Has(section, "T╬\\ð╬r (einschl. Torsion nicht gewählt)  ê  kein Nachweis")) << section;
                }
            }
        }
    }
}

// The results table shows the forces a combination is verified for: a closed
// section's T_omega is St. Venant torque (EN 1993-1-1 6.2.7(2), (7)) and
// moves U, so its column stands beside T_t, as in the input protocol (the
// table hid it with the warping switch, which such a section loses).
TEST_F(ForceDecisionProperty, ResultsTableShowsTheWarpingTorqueAClosedSectionCarries)
{
    Parametric(PROFILE_RECT_HOLLOW, 200, 6, 100, 6, GRADE_S235, 1);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    position->with_torsion = 1;
    position->with_warping = 1;
    position->print_control.results_mode = RESULTS_TABLE;
    position->print_control.graphic = position->print_control.sketches = 0;
    position->combinations[0].M_y = 10 * kNm;
    position->combinations[0].T_w = 8 * kNm;
    Clear();
    Run_Verification(position, print);
    const std::string raw = Raw();
    // the table mode writes no input protocol: the first table is the results'
    const size_t table = raw.find("#SHOWTABLE");
    ASSERT_NE(table, std::string::npos) << raw;
    const std::string rows = raw.substr(table, raw.find("#END_OF_TEXT", table) - table);
    EXPECT_TRUE(Has(rows, "T╬\\ð,Ed╬r")) << rows;
    EXPECT_GT(R().U, 0.0);
}

// A combination whose given forces its check leaves out is refused with its
// line in its section; the table mode prints no section, so its result table
// names them below the rows that show "---" for it, and the input protocol of
// the other modes lists the combination with them (it dropped one whose
// only force was left out). RHS 200 x 100 x 6, torsion off: T_t and T_omega
// are left out by the switch, B by the section (EN 1993-1-1 6.2.7(7)).
TEST_F(ForceDecisionProperty, EveryForceLeftOutIsNamedInTheEchoAndTheResultTable)
{
    for (int mode : {RESULTS_TABLE, RESULTS_STANDARD}) {
        SCOPED_TRACE(mode);
        Parametric(PROFILE_RECT_HOLLOW, 200, 6, 100, 6, GRADE_S235, 5);
        Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        position->with_torsion = 0;
        position->print_control.results_mode = mode;
        position->print_control.graphic = position->print_control.sketches = 0;
        position->print_control.input_parameters = 1;
        position->combinations[0].M_y = 10 * kNm;
        position->combinations[1].T_t = 8 * kNm;
        position->combinations[2].T_w = 8 * kNm;
        position->combinations[3].B = 0.5 * kNm2;
        position->combinations[4].N = 100 * kN;
        Clear();
        Run_Verification(position, print);
        const std::string text = Text();
        for (int row = 1; row <= 3; row++) EXPECT_TRUE(R(row).unverified) << row;
        EXPECT_FALSE(R(0).unverified);
        EXPECT_FALSE(R(4).unverified);
        // The result table's lines below the table; the echo's table rows.
        const char* const named[2][3] = {
            {"Lk 2: nicht berücksichtigt: T╬\\t╬r (einschl. Torsion nicht gewählt)  ê  kein Nachweis",
             "Lk 3: nicht berücksichtigt: T╬\\ð╬r (einschl. Torsion nicht gewählt)  ê  kein Nachweis",
             "Lk 4: nicht berücksichtigt: B (Hohlprofil ohne Wölbwiderstand"},
            {"\n 2    nicht berücksichtigt: T╬\\t,Ed╬r = 8.00 kNm (einschl. Torsion nicht gewählt)\n",
             "\n 3    nicht berücksichtigt: T╬\\ð,Ed╬r = 8.00 kNm (einschl. Torsion nicht gewählt)\n",
             "\n 4    nicht berücksichtigt: B╬\\Ed╬r = 0.50 kNm² (Hohlprofil ohne Wölbwiderstand"}};
        const std::string list = mode == RESULTS_TABLE ? text : Raw();
        for (const char* words : named[mode == RESULTS_TABLE ? 0 : 1]) EXPECT_TRUE(Has(list, words)) << words << "\n" << list;
    }
}

// The size and the sign of a carried force, not only that it moves U: rows
// whose expected utilisation ratio follows from a closed form, on every road
// that carries torsion (the stress plane refuses it). A force carried with
// the wrong size or sign (T_t - T_omega, twice T_omega, the shear forces'
// lever about the shear centre with the wrong sign or length) fails them.
//
// RHS 200 x 100 x 6 (S 235, sharp corners), torsion on: the closed section
// neglects warping (EN 1993-1-1 6.2.7(7)) and carries T_Ed = T_t,Ed +
// T_omega,Ed (6.2.7(2)) by St. Venant shear, Bredt's tau = T_Ed/(2 A_m t):
// under torque alone every road's utilisation is proportional to |T_Ed|, so
// against T_t = 8 kNm alone T_omega = 8 kNm gives the ratio 1, T_t = T_omega
// = 8 kNm the ratio 2 and T_t = 8, T_omega = -4 kNm the ratio 0.5; with the
// total-torsion flag, whose T may hold T_omega or not, the section carries
// |T| + |T_omega| = 12 kNm: 1.5.
TEST_F(ForceDecisionProperty, WarpingTorqueOfAClosedSectionCarriedWithItsSizeAndSign)
{
    const double T0 = 8 * kNm;
    struct Row {
        double T_t, T_w;
        double ratio, ratio_total;   // U / U(T_t = T0 alone), Bredt
    };
    const Row rows[] = {{T0, 0, 1, 1}, {0, T0, 1, 1}, {T0, T0, 2, 2}, {T0, -T0 / 2, 0.5, 1.5}};
    const int count = sizeof rows / sizeof rows[0];
    for (int road : {0, 1, 3, 4, 5}) {
        for (int total : {0, 1}) {
            SCOPED_TRACE(std::string(ROADS[road].name) + (total ? ", total torsion" : ""));
            Parametric(PROFILE_RECT_HOLLOW, 200, 6, 100, 6, GRADE_S235, count);
            Methods(ROADS[road].kind, ROADS[road].elastic, ROADS[road].plastic);
            position->with_torsion = 1;
            position->with_warping = 0;
            position->total_torsion = total;
            position->print_control.results_mode = RESULTS_STANDARD;
            position->print_control.graphic = position->print_control.sketches = 0;
            for (int k = 0; k < count; k++) {
                position->combinations[k].T_t = rows[k].T_t;
                position->combinations[k].T_w = rows[k].T_w;
            }
            Clear();
            Run_Verification(position, print);
            ASSERT_FALSE(R(0).unverified) << Text();
            ASSERT_GT(R(0).U, 0.05) << Text();
            for (int k = 1; k < count; k++) {
                SCOPED_TRACE(k);
                const double expected = total ? rows[k].ratio_total : rows[k].ratio;
                EXPECT_FALSE(R(k).unverified);
                EXPECT_NEAR(R(k).U / R(0).U, expected, 0.01 * expected) << R(k).U << " against " << R(0).U;
            }
        }
    }
}

// A channel whose shear forces act in its centroid (the total-torsion flag):
// V_z has the lever e about the shear centre and makes the torque T = T_t -
// e V_z, which the roads verify beside the shear. Channel 200 x 75, web 8.5,
// flanges 11.5 mm, sharp corners, thin-walled closed forms on the centre
// lines (h' = 188.5, b' = 70.75): centroid c = 22.01 mm from the back of the
// web, the shear centre e_M = 3 b'² t_f/(6 b' t_f + h' t_w) = 26.63 mm beyond
// the web's centre line, so e = e_M + c - t_w/2 = 44.4 mm (the section's
// frame starts at the back of the web with the flanges towards -y, y_s =
// -c: the web and the shear centre lie on the +y side). V_z = 20 kN alone
// makes T = -e V_z; with T_t = 2 e V_z it is +e V_z, the mirror torque, which
// the channel, symmetric about its y axis, carries at the same peak stresses
// with the shear of V_z: the ratio is 1. A lever of the wrong sign gives 3 e
// V_z against e V_z, one of twice the length 0 against 2 e V_z. The roads of
// the line model, whose shear centre the lever is taken to.
//
// The FE road superposes Tiverk's unit fields, whose shear fields pass
// through the net's own shear centre (its YM less the net's centroid), and
// takes the lever to that point. (a) The point as the road reads it lies at
// the closed form's e within 2 %: the thin-walled e neglects the walls'
// thickness (t_f/b' = 0.16; the net's pole lies 0.9 % nearer the web), z_M
// = 0 by the symmetry about y; and it is the point the net's V_z field
// passes through, found by exact integration of that field over the result
// file's net (Field_Shear_Centre, within 0.05 mm). (b) Statics: V_z in the
// centroid with T_t = e_net V_z, e_net that integrated point, has no moment
// about the point its field passes through, so the net carries the shear
// field alone: U as for V_z with the flag off, within 1 % (the integrated
// point lies within 0.02 mm of the solver's: 0.4 kN·mm of torque, 0.3 % of
// U here). A lever taken to the line model's e leaves (e - e_net) V_z = 8
// kN·mm and raises U by 6 %. The ratio 1 of the mirror torque is no
// property of the net, whose peak lies at the web-flange junction, where
// the St. Venant and the shear flow run parallel: T and -T give |tau_T +
// tau_V| and |tau_T - tau_V| there (U 0.997 against 0.764 at the net's
// lever, 1.011 against 0.760 at the line model's).
TEST_F(ForceDecisionProperty, ShearForceLeverOfAChannelCarriedWithItsSizeAndSign)
{
    const double h = 200, t_w = 8.5, b = 75, t_f = 11.5, V = 20 * kN;
    const double h_m = h - t_f, b_m = b - t_w / 2;
    const double A = 2 * b * t_f + (h - 2 * t_f) * t_w;
    const double c = (2 * b * t_f * b / 2 + (h - 2 * t_f) * t_w * t_w / 2) / A;
    const double e_M = 3 * b_m * b_m * t_f / (6 * b_m * t_f + h_m * t_w);
    const double e = e_M + c - t_w / 2;
    EXPECT_NEAR(c, 22.01, 0.01);
    EXPECT_NEAR(e, 44.4, 0.05);
    for (int road : {0, 4, 5}) {
        SCOPED_TRACE(ROADS[road].name);
        Parametric(PROFILE_U, h, t_w, b, t_f, GRADE_S235, 2);
        Methods(ROADS[road].kind, ROADS[road].elastic, ROADS[road].plastic);
        position->with_torsion = 1;
        position->with_warping = 0;
        position->total_torsion = 1;
        position->print_control.results_mode = RESULTS_STANDARD;
        position->print_control.graphic = position->print_control.sketches = 0;
        position->combinations[0].V_z = V;
        position->combinations[1].V_z = V;
        position->combinations[1].T_t = 2 * e * V;
        Clear();
        Run_Verification(position, print);
        // The frame of the closed forms: the web on the +y side.
        EXPECT_NEAR(position->profile.y_s, -c, 0.1);
        ASSERT_FALSE(R(0).unverified) << Text();
        ASSERT_FALSE(R(1).unverified) << Text();
        ASSERT_GT(R(0).U, 0.05) << Text();
        EXPECT_NEAR(R(1).U / R(0).U, 1.0, 0.03) << R(1).U << " against " << R(0).U;
    }
    SCOPED_TRACE("FE net");
    Parametric(PROFILE_U, h, t_w, b, t_f, GRADE_S235, 1);
    const double U_shear = FE_Run(0, 0, {{0, V, 0}})[0];
    const FEM_Net_Shear_Centre& read = position->net_shear_centre;
    const Net_Shear_Centre field = Field_Shear_Centre(Path("ABCD0001_03.res"));
    ASSERT_TRUE(read.known);
    ASSERT_TRUE(field.read);
    EXPECT_NEAR(read.y_M, e, 0.02 * e);
    EXPECT_NEAR(read.z_M, 0, 0.05);
    EXPECT_NEAR(read.y_M, field.y_M, 0.05);
    EXPECT_NEAR(read.z_M, field.z_M, 0.05);
    ASSERT_GT(U_shear, 0.05) << Text();
    EXPECT_EQ(Text().find("Schubmittelpunkt des FE-Netzes"), std::string::npos) << Text();
    const double U = FE_Run(1, 0, {{0, V, field.y_M * V}})[0];
    EXPECT_NEAR(U / U_shear, 1.0, 0.01) << U << " against " << U_shear;
    // The list names the torque the net verifies where it differs from the
    // line model's: V_z alone, T = -e_net V_z = -0.88 kNm against -e V_z =
    // -0.89 kNm of the force line.
    FE_Run(1, 0, {{0, V, 0}});
    EXPECT_TRUE(Has(Text(), "T╬\\t,Ed╬r = -0.89 kNm\nTorsionsmoment um den Schubmittelpunkt des FE-Netzes "
                            "(y╬\\M╬r = 44.0 mm, z╬\\M╬r = 0.0 mm): T╬\\t,Ed╬r = -0.88 kNm\n"))
        << Text();
}

// The statics of the FE road's lever on the sections where the net's shear
// centre lies off the line model's, for V_y and V_z about the section axes
// and about the principal axes: shear forces in the centroid (the total-
// torsion flag) with T_t = y_M V_z - z_M V_y, the moment that takes them to
// the point the net's shear fields pass through (found by exact integration
// of the fields over the result file's net, Field_Shear_Centre; forces given
// about the principal axes turned into the section axes first, V_y = V_1 cos
// alpha - V_2 sin alpha, V_z = V_1 sin alpha + V_2 cos alpha), leave the net
// the shear fields alone: U as for the same forces with the flag off, within
// 1 % (the integrated point lies within 0.02 mm of the solver's). Taken to
// the line model's shear centre the forces leave a torque (net against line
// model: UPN 200 38.8 against 42.5 mm, tee 50.4 against 51.1 mm, L 150 x 90
// x 10 z_M 43.1 against 45.0 mm). The Z section is point-symmetric: both
// centres lie in its centroid, and the flag changes nothing.
TEST_F(ForceDecisionProperty, ShearForcesThroughTheFENetsShearCentreCarryNoTorque)
{
    struct Section {
        const char* name;
        const char* catalogue;   // or null: parametric
        int type;
        double h, t_w, b, t_f;
        bool turned;             // principal axes off the section axes
    };
    const Section sections[] = {
        {"UPN 200", "U200", 0, 0, 0, 0, 0, false},
        {"L 150 x 90 x 10", "L150X90X10", 0, 0, 0, 0, 0, true},
        {"tee 200 x 150 x 10 x 12", nullptr, PROFILE_T, 200, 10, 150, 12, false},
        {"Z 200 x 80 x 8 x 10", nullptr, PROFILE_Z, 200, 8, 80, 10, true},
    };
    const double V = 20 * kN;
    const double given[3][2] = {{0, V}, {V, 0}, {-0.75 * V, V}};   // V_y, V_z
    for (const Section& section : sections) {
        for (int principal : {0, 1}) {
            if (principal && !section.turned) continue;
            SCOPED_TRACE(std::string(section.name) + (principal ? ", principal axes" : ""));
            if (section.catalogue) Catalogue(section.catalogue, GRADE_S235, 3);
            else Parametric(section.type, section.h, section.t_w, section.b, section.t_f, GRADE_S235, 3);
            std::vector<std::vector<double>> rows;
            for (const auto& f : given) rows.push_back({f[0], f[1], 0});
            const std::vector<double> U_shear = FE_Run(0, principal, rows);
            const Net_Shear_Centre field = Field_Shear_Centre(Path("ABCD0001_03.res"));
            ASSERT_TRUE(field.read);
            const double alpha = principal ? position->profile.alpha * PI / 180 : 0;
            for (auto& row : rows) {
                const double V_y = row[0] * cos(alpha) - row[1] * sin(alpha);
                const double V_z = row[0] * sin(alpha) + row[1] * cos(alpha);
                row[2] = field.y_M * V_z - field.z_M * V_y;
            }
            const std::vector<double> U = FE_Run(1, principal, rows);
            for (int k = 0; k < 3; k++) {
                SCOPED_TRACE(k);
                ASSERT_GT(U_shear[k], 0.05) << Text();
                EXPECT_NEAR(U[k] / U_shear[k], 1.0, 0.01) << U[k] << " against " << U_shear[k];
            }
        }
    }
}

}  // namespace
