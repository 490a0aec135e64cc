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

class ForceDecisionProperty : public InProcessRoadsTest {
protected:
    void Section(const Family& f)
    {
        if (f.catalogue) Catalogue(f.catalogue, GRADE_S235, FORCE_COUNT + 1);
        else Parametric(f.type, f.h, f.t_w, f.b, f.t_f, GRADE_S235, FORCE_COUNT + 1);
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
}

}  // namespace
