// The plastic roads side by side: for each section family the 6.2 road
// (EN 1993-1-1 6.2 interaction formulas) and the road of partial internal
// forces against the strain iteration, the plastic limit of the section's
// line model (every line's yield strength reduced by its own shear stress by
// von Mises, 6.2.1(5), the normal forces carried to their limit load factor).
// Every single force and the pairs that matter: each force with T_t, whose
// shear runs through every wall, and N + M_y, M_y + V_z, M_z + V_y.
//
// The roads give their utilisation differently: the strain iteration and the
// partial internal forces the inverse of the load factor of all forces
// together, the 6.2 road the ratio of one force to its resistance reduced by
// the others. So the table compares the load factors: the 6.2 road's is found
// here by scaling all forces until its utilisation is 1. A road more than
// 3 % below the strain iteration (the unsafe side) fails the table unless the
// row names the clause that allows it (docs/verification-scope.md, "The
// plastic roads side by side").
#include "verify_fixture.h"

#include "verify/plastec3.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using kxverifyapp::VerifyTest;

enum { N_, MY, MZ, VY, VZ, TT, FORCES };
const char* const FORCE_NAME[FORCES] = {"N", "M_y", "M_z", "V_y", "V_z", "T_t"};
// Trial forces (N, N·mm): each single force's load factor on the strain
// iteration turns it into the force the section just carries.
const double TRIAL[FORCES] = {100e3, 10e6, 10e6, 50e3, 50e3, 1e6};

// A combination: its forces as fractions of the single limits.
struct Row {
    const char* what;
    double share[FORCES];
};

const Row ROWS[] = {
    {"N", {1, 0, 0, 0, 0, 0}},
    {"M_y", {0, 1, 0, 0, 0, 0}},
    {"M_z", {0, 0, 1, 0, 0, 0}},
    {"V_y", {0, 0, 0, 1, 0, 0}},
    {"V_z", {0, 0, 0, 0, 1, 0}},
    {"T_t", {0, 0, 0, 0, 0, 1}},
    {"N + T_t", {0.7, 0, 0, 0, 0, 0.7}},
    {"M_y + T_t", {0, 0.7, 0, 0, 0, 0.7}},
    {"M_z + T_t", {0, 0, 0.7, 0, 0, 0.7}},
    {"V_z + T_t", {0, 0, 0, 0, 0.5, 0.5}},
    {"V_y + T_t", {0, 0, 0, 0.5, 0, 0.5}},
    {"N + M_y", {0.7, 0.7, 0, 0, 0, 0}},
    {"M_y + V_z", {0, 0.8, 0, 0, 0.8, 0}},
    {"M_z + V_y", {0, 0, 0.8, 0.8, 0, 0}},
    {"-N + M_z", {-0.7, 0, 0.7, 0, 0, 0}},
};

struct Family {
    const char* name;
    bool ec3, tsv;   // the 6.2 road, the partial internal forces take it
};

const Family FAMILIES[] = {
    {"IPE300", true, true},           {"HE200A", true, true},  {"MSH200X100X8.0", true, false},
    {"MSH150X150X10.0", true, false}, {"R168.3X8.0", true, false}, {"U200", false, true},
    {"L100X10", false, true},         {"T100", false, true},
};

// A road below the strain iteration in a row: allowed by the clause named,
// or a difference found and left open (the text says so), each down to its
// floor (a ratio to the strain iteration's utilisation, 1 to 2 % below the
// value found, so that a new fault in the row still shows).
struct Allowance {
    const char* family;
    const char* row;
    int road;
    double floor;
    const char* why;
};

const char* const SHEAR_AREA_I = "6.2.6(3)a): A_v of a rolled I holds flange parts and the root fillets";
const char* const BREDT = "6.2.7(9): tau_t,Ed of a hollow section is Bredt's flow T/(2 A_m t)";
const char* const HALF_V = "6.2.8(2), (3): V_Ed up to V_pl,Rd/2 reduces nothing, above it rho of (6.29)";
const char* const OPEN_CHANNEL_TORSION =
    "open: channel's plates under T_t, St. Venant shares of the full-width flanges";
const char* const OPEN_CHANNEL_V_Y = "open: channel's plates carry V_y on the full flange width b";

const Allowance ALLOWANCES[] = {
    {"IPE300", "V_z", PLASTIC_EC3_6_2, 0.81, SHEAR_AREA_I},
    {"HE200A", "V_z", PLASTIC_EC3_6_2, 0.70, SHEAR_AREA_I},
    {"IPE300", "V_z + T_t", PLASTIC_EC3_6_2, 0.85, SHEAR_AREA_I},
    {"HE200A", "V_z + T_t", PLASTIC_EC3_6_2, 0.76, SHEAR_AREA_I},
    {"IPE300", "M_y + V_z", PLASTIC_EC3_6_2, 0.92, SHEAR_AREA_I},
    {"HE200A", "M_y + V_z", PLASTIC_EC3_6_2, 0.91, SHEAR_AREA_I},
    {"IPE300", "M_z + V_y", PLASTIC_EC3_6_2, 0.93, HALF_V},
    {"HE200A", "M_z + V_y", PLASTIC_EC3_6_2, 0.94, HALF_V},
    {"MSH200X100X8.0", "V_y", PLASTIC_EC3_6_2, 0.95, "6.2.6(3)f): A_v = A b/(b + h) for V_y"},
    {"R168.3X8.0", "V_y", PLASTIC_EC3_6_2, 0.78, "6.2.6(3)g): A_v = 2 A/pi"},
    {"R168.3X8.0", "V_z", PLASTIC_EC3_6_2, 0.78, "6.2.6(3)g): A_v = 2 A/pi"},
    {"R168.3X8.0", "V_y + T_t", PLASTIC_EC3_6_2, 0.85, "6.2.6(3)g), 6.2.7(9) (6.28)"},
    {"R168.3X8.0", "V_z + T_t", PLASTIC_EC3_6_2, 0.85, "6.2.6(3)g), 6.2.7(9) (6.28)"},
    {"MSH200X100X8.0", "T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH200X100X8.0", "N + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH200X100X8.0", "M_y + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH200X100X8.0", "M_z + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH200X100X8.0", "V_y + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH150X150X10.0", "T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH150X150X10.0", "N + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH150X150X10.0", "M_y + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH150X150X10.0", "M_z + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH150X150X10.0", "V_y + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"MSH150X150X10.0", "V_z + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"R168.3X8.0", "T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"R168.3X8.0", "N + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"R168.3X8.0", "M_y + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    {"R168.3X8.0", "M_z + T_t", PLASTIC_EC3_6_2, 0.93, BREDT},
    // Open differences of the partial internal forces, held to their floors:
    // the channel's plates (flanges of the full width b, the web between
    // them) under V_y and T_t against the line model (flanges from the web's
    // mid-line). Its M_y (0.91 while the bimoment's pole was the outline's
    // shear centre) holds B = 0 of its plates and is no longer among them.
    {"U200", "V_y", PLASTIC_PARTIAL_FORCES, 0.91, OPEN_CHANNEL_V_Y},
    {"U200", "T_t", PLASTIC_PARTIAL_FORCES, 0.93, OPEN_CHANNEL_TORSION},
    {"U200", "M_y + T_t", PLASTIC_PARTIAL_FORCES, 0.95, OPEN_CHANNEL_TORSION},
    {"U200", "V_y + T_t", PLASTIC_PARTIAL_FORCES, 0.92, OPEN_CHANNEL_TORSION},
    {"T100", "T_t", PLASTIC_PARTIAL_FORCES, 0.95, "open: rolled tee's St. Venant share on the plates"},
    // The same share with V_y beside it: 0.970 of the strain iteration's
    // once the root radius is its tangents (0.02 % less section).
    {"T100", "V_y + T_t", PLASTIC_PARTIAL_FORCES, 0.95, "open: rolled tee's St. Venant share on the plates"},
};

const Allowance* Allowed(const char* family, const char* row, int road)
{
    for (const Allowance& a : ALLOWANCES) {
        if (a.road == road && std::string(a.row) == row && std::string(a.family) == family)
            return &a;
    }
    return nullptr;
}

class PlasticRoadsTable : public VerifyTest {
protected:
    double f[FORCES] = {};

    // The utilisation of a road at the forces f times s (0 when it refused).
    double Road_U(int road, double s)
    {
        Methods(CHECK_PLASTIC, 0, road);
        Forces(0, s * f[N_], s * f[MY], s * f[MZ], s * f[VY], s * f[VZ], s * f[TT]);
        const int code = Verify(0, RESULTS_DETAILED, false);
        return code == CHECK_DONE ? R().U_pl : 0;
    }
    // The 6.2 road's utilisation and its load factor: the forces scaled
    // until it reaches 1 (its ratio rises with every force).
    double EC3_U(double s)
    {
        double max_U = 0, U = 0;
        const int code = Verify_Plastic_EC3_6_2(&position->profile, position->gamma_m.gamma_M0, 0, 0, 1,
                                                s * f[N_], s * f[MY], s * f[MZ], s * f[VY], s * f[VZ],
                                                s * f[TT], 0, 0, &max_U, &U, nullptr, nullptr, 0);
        return code == PLASTIC_DONE ? U : NAN;
    }
    double EC3_Load_Factor()
    {
        double lo = 1e-3, hi = 1e3;
        for (int i = 0; i < 60; i++) {
            const double s = std::sqrt(lo * hi);
            const double U = EC3_U(s);
            if (std::isnan(U)) return NAN;
            (U > 1 ? hi : lo) = s;
        }
        return std::sqrt(lo * hi);
    }
};

TEST_F(PlasticRoadsTable, NoPlasticRoadBelowTheStrainIteration)
{
    Install_Verify_Services();
    std::string table;
    for (const Family& family : FAMILIES) {
        Catalogue(family.name);
        // The single limits of the strain iteration.
        double unit[FORCES];
        for (int k = 0; k < FORCES; k++) {
            for (double& x : f) x = 0;
            f[k] = TRIAL[k];
            const double U = Road_U(PLASTIC_STRAIN_ITERATION, 1);
            ASSERT_GT(U, 0) << family.name << ", " << FORCE_NAME[k] << Text();
            unit[k] = TRIAL[k] / U;
        }
        for (const Row& row : ROWS) {
            for (int k = 0; k < FORCES; k++) f[k] = row.share[k] * unit[k];
            // Utilisations as inverse load factors.
            const double U = Road_U(PLASTIC_STRAIN_ITERATION, 1);
            double road_U[2] = {NAN, NAN};
            if (family.ec3) road_U[0] = 1 / EC3_Load_Factor();
            if (family.tsv) road_U[1] = Road_U(PLASTIC_PARTIAL_FORCES, 1);
            char line[200];
            snprintf(line, sizeof line, "%-16s %-10s  DIV %.3f  6.2 %.3f  TSV %.3f\n", family.name,
                     row.what, U, road_U[0], road_U[1]);
            table += line;
            const int roads[2] = {PLASTIC_EC3_6_2, PLASTIC_PARTIAL_FORCES};
            for (int r = 0; r < 2; r++) {
                if (!(r == 0 ? family.ec3 : family.tsv)) continue;
                SCOPED_TRACE(line);
                ASSERT_TRUE(road_U[r] > 0) << "road refused";
                if (road_U[r] < 0.97 * U) {
                    const Allowance* a = Allowed(family.name, row.what, roads[r]);
                    EXPECT_NE(a, nullptr) << (r == 0 ? "6.2" : "TSV") << " more than 3 % below";
                    if (a) {
                        EXPECT_GE(road_U[r], a->floor * U) << a->why;
                        table += std::string("    ") + (r == 0 ? "6.2: " : "TSV: ") + a->why + "\n";
                    }
                }
            }
            Clear();
        }
    }
    if (getenv("KX_SHOW_TABLE")) printf("utilisations (inverse load factors):\n%s", table.c_str());
}

}  // namespace
