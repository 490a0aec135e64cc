// The plastic roads side by side against an independent reference: for each
// section family the strain iteration, the 6.2 road (EN 1993-1-1 6.2
// interaction formulas) and the road of partial internal forces against the
// rigid-plastic limit of the real outline with the bimoment free, the
// resistance 6.2 gives (tests/app/section_reference.h: the outline's fibres
// at von Mises, shear along the walls after Jourawski, torsion by Bredt and
// Nadai's sand heap). Every single force, each force with T_t, the pairs
// N + M_y, M_y + V_z, M_z + V_y, -N + M_z and V_y + V_z, N + M_y + M_z and
// N + V_y + M_z; the strain iteration also without warping equilibrium.
//
// The roads give their utilisation differently: the strain iteration and
// the partial internal forces the inverse of the load factor of all forces
// together, the 6.2 road the ratio of one force to its resistance reduced by
// the others. So the table compares load factors: the 6.2 road's is found
// here by scaling all forces until its utilisation is 1.
//
// A road below the reference by more than its tolerance (the unsafe side)
// fails the table unless the row names the clause that gives it more; a road
// above it by more than the band fails it unless the row names why the road
// is conservative by design (docs/verification-scope.md, "The plastic roads
// against the rigid-plastic limit"). KX_SHOW_TABLE=1 prints the table.
#include "verify_fixture.h"

#include "app/position.h"
#include "app/services.h"
#include "app/verirun.h"
#include "section_reference.h"
#include "verify/plastec3.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
using kxoutline::Point;
using kxsection::Section_Reference;
using kxsection::Wall;
using kxverifyapp::Has;
using kxverifyapp::PI;
using kxverifyapp::VerifyTest;

const double F_Y = 235;   // S 235, t <= 40 mm, gamma_M0 = 1

enum { N_, MY, MZ, VY, VZ, TT, FORCES };
const char* const FORCE_NAME[FORCES] = {"N", "M_y", "M_z", "V_y", "V_z", "T_t"};

// A combination: its forces as fractions of the reference's single limits.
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
    {"V_y + V_z", {0, 0, 0, 0.7, 0.7, 0}},
    {"N + M_y + M_z", {0.5, 0.5, 0.5, 0, 0, 0}},
    {"-N + M_y - M_z", {-0.4, 0.5, -0.5, 0, 0, 0}},
    {"N + V_y + M_z", {0.5, 0, 0.5, 0.5, 0, 0}},
};

// The sections (S 235): a catalogue profile or a parametric one (mm), its
// real outline in the section's axes and the walls of its fibres, with the
// published values the fibres must meet (0: none here).
struct Family {
    const char* name;
    const char* catalogue;                   // or null: the parametric profile
    int type;
    double h, t_w, b, t_f, r, r_2;           // dimensions, radii
    bool ec3, tsv;                           // the 6.2 road, the partial internal forces take it
    double W_pl_y, W_pl_z;                   // cm³
};

// W_pl: EN 10365 tables (IPE 300, HE 200 A), DIN 1026-1 (UPN 200: 2 S_y),
// the ring (D³ - d³)/6, the box b t_f (h - t_f) + t_w h_w²/2 and h t_f
// (b - t_f)... about z: 2 t_f b²/4 + h_w (b² - (b - 2 t_w)²)/4.
const Family FAMILIES[] = {
    {"IPE 300", "IPE300", 0, 300, 7.1, 150, 10.7, 15, 0, true, true, 628.4, 125.2},
    {"HE 200 A", "HE200A", 0, 190, 6.5, 200, 10, 18, 0, true, true, 429.5, 203.8},
    // EN 10210-2: outer corner radius 1.5 t, inner t
    {"RHS 200 x 100 x 8", "MSH200X100X8.0", 0, 200, 8, 100, 8, 12, 8, true, false, 0, 0},
    {"SHS 150 x 10", "MSH150X150X10.0", 0, 150, 10, 150, 10, 15, 10, true, false, 0, 0},
    {"CHS 168.3 x 8", "R168.3X8.0", 0, 168.3, 8, 168.3, 8, 0, 0, true, false, (168.3 * 168.3 * 168.3 - 152.3 * 152.3 * 152.3) / 6e3, (168.3 * 168.3 * 168.3 - 152.3 * 152.3 * 152.3) / 6e3},
    {"UPN 200", "U200", 0, 200, 8.5, 75, 11.5, 11.5, 6, false, true, 228, 0},
    {"L 100 x 10", nullptr, PROFILE_ANGLE, 100, 10, 100, 10, 12, 6, false, true, 0, 0},
    {"T 100 x 100 x 11", nullptr, PROFILE_T, 100, 11, 100, 11, 11, 5.5, false, true, 0, 0},
    // walls of one thickness: Bredt's flow tau_y t in every wall
    {"welded box 300 x 200 x 10", nullptr, PROFILE_BOX, 300, 10, 200, 10, 0, 0, false, false,
     (200 * 10 * 290 + 10 * 280 * 280 / 2.0) / 1e3, (2 * 10 * 200 * 200 / 4.0 + 280 * (200 * 200 - 180 * 180) / 4.0) / 1e3},
};

bool Hollow(const Family& f)
{
    return f.type == PROFILE_BOX || (f.catalogue && (f.catalogue[0] == 'M' || f.catalogue[0] == 'R'));
}

// The outline and the walls of its fibres (see section_reference.h).
struct Reference {
    std::vector<Point> outline;
    std::unique_ptr<Section_Reference> fibres;
};

Wall Closed_Wall(double y, double z, double B, double H)
{
    // the wall's direction: across the ray from the nearest point of the
    // rectangle of the corners' centres, counter-clockwise in (y, z)
    const double u_y = y - std::fmax(-B, std::fmin(B, y)), u_z = z - std::fmax(-H, std::fmin(H, z));
    const double n = std::hypot(u_y, u_z);
    if (!(n > 0)) return {0, 0, 0, true};
    const double c = -u_z / n, s = u_y / n;
    return {c, s, y * s - z * c, false};
}

Reference Make_Reference(const Family& f)
{
    Reference r;
    const double h = f.h, b = f.b, t_w = f.t_w, t_f = f.t_f;
    std::function<Wall(double, double)> wall;
    // cells: a quarter of the walls' thickness, their edges on the walls'
    // centre lines (a third for closed walls, whose torque is Bredt's)
    double d_y = t_w / 4, d_z = t_f / 4, o_y = 0, o_z = 0;
    bool open = true;
    if (f.catalogue && (f.catalogue[0] == 'I' || f.catalogue[0] == 'H')) {
        r.outline = kxsection::Rolled_I(h, b, t_w, t_f, f.r);
        o_z = h / 2 - t_f / 2;
        wall = [=](double y, double z) -> Wall {
            const bool web = std::fabs(y) <= t_w / 2, flange = std::fabs(z) >= h / 2 - t_f;
            if (flange && !web) return {1, 0, 0, false};
            if (web && !flange) return {0, 1, 0, false};
            return {0, 0, 0, true};   // root fillet, junction
        };
    } else if (f.catalogue && f.catalogue[0] == 'M') {
        // EN 10210-2: outer corner radius 1.5 t, inner t
        r.outline = kxsection::Hollow_Rectangle(h, b, t_w, f.r, f.r_2);
        wall = [=](double y, double z) { return Closed_Wall(y, z, b / 2 - f.r, h / 2 - f.r); };
        d_y = d_z = t_w / 3, open = false;
    } else if (f.catalogue && f.catalogue[0] == 'R') {
        r.outline = kxsection::Ring(h, t_w);
        wall = [](double y, double z) { return Closed_Wall(y, z, 0, 0); };
        d_y = d_z = t_w / 3, open = false;
    } else if (f.catalogue && f.catalogue[0] == 'U') {
        // the sloped flanges' centre lines slope: a sixth of the thickness
        const kxsection::Din_Channel c = {h, b, t_w, t_f, f.r, f.r_2};
        r.outline = c.Outline();
        o_y = b - t_w / 2, d_z = t_f / 6;
        wall = [=](double y, double z) -> Wall {
            const double u = b - y, t = c.Flange(u);
            const bool web = u <= t_w, flange = z <= t || z >= h - t;
            if (web && !flange) return {0, 1, 0, false};
            if (flange && !web) return {1, 0, 0, false};
            return {0, 0, 0, true};   // root fillet, junction
        };
    } else if (f.type == PROFILE_ANGLE) {
        r.outline = kxsection::Rolled_Angle(h, b, t_w, t_f, f.r, f.r_2);
        o_y = b / 2 - t_w / 2, o_z = h - t_f / 2;
        wall = [=](double y, double z) -> Wall {
            const bool leg_1 = y >= b / 2 - t_w, leg_2 = z >= h - t_f;
            if (leg_1 && !leg_2) return {0, 1, 0, false};
            if (leg_2 && !leg_1) return {1, 0, 0, false};
            return {0, 0, 0, true};   // root fillet, heel
        };
    } else if (f.type == PROFILE_T) {
        r.outline = kxsection::Rolled_Tee(h, b, t_w, t_f, f.r, f.r_2);
        o_z = t_f / 2;
        wall = [=](double y, double z) -> Wall {
            const bool web = std::fabs(y) <= t_w / 2, flange = z <= t_f;
            if (flange && !web) return {1, 0, 0, false};
            if (web && !flange) return {0, 1, 0, false};
            return {0, 0, 0, true};   // root fillet, junction
        };
    } else {
        // the welded box: flanges b x t_f, webs between them at the edges
        r.outline = {{b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}, {-b / 2, -h / 2}, {b / 2, -h / 2},
                     {b / 2 - t_w, -h / 2 + t_f}, {-b / 2 + t_w, -h / 2 + t_f}, {-b / 2 + t_w, h / 2 - t_f},
                     {b / 2 - t_w, h / 2 - t_f}, {b / 2 - t_w, -h / 2 + t_f}};
        wall = [=](double y, double z) { return Closed_Wall(y, z, b / 2 - t_w, h / 2 - t_f); };
        d_y = t_w / 3, d_z = t_f / 3, open = false;
    }
    r.fibres = std::make_unique<Section_Reference>(r.outline, F_Y, d_y, d_z, o_y, o_z, wall, open);
    return r;
}

class PlasticRoadsTable : public VerifyTest {
protected:
    double f[FORCES] = {};
    int line_model_type = 0;

    // The welded box reaches the line model through its section file.
    void SetUp() override
    {
        VerifyTest::SetUp();
        Install_Verify_Services();
        ASSERT_NE(QImport_Set_Section_Object_File("_01.XPR"), nullptr);
        line_model_type = Set_Line_Model_Type(2);
    }
    void TearDown() override
    {
        Set_Line_Model_Type(line_model_type);
        QImport_Set_Section_Object_File("");
        VerifyTest::TearDown();
    }

    void Section(const Family& family)
    {
        if (family.catalogue) {
            Catalogue(family.catalogue);
            return;
        }
        Profile_Record p = kxprofile::Parametric(family.type, family.h, family.t_w, family.b, family.t_f,
                                                 family.b, family.t_f, family.r > 0, family.r, family.r_2);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(kxverifyapp::GRADE_S235, 1);
    }
    // The utilisation of a road at the forces f times s (0 when it refused).
    double Road_U(int road, double s)
    {
        Methods(CHECK_PLASTIC, 0, road);
        position->with_torsion = 1;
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
                                                s * f[TT], 0, 0, &max_U, &U, nullptr, nullptr, 0, nullptr);
        return code == PLASTIC_DONE ? U : NAN;
    }
    void Table(bool hollow);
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

// The band of a road's utilisation over the exact one: below by the
// reference's precision (the fibres' cells, the walls' corners: 0.5 % under
// N, M_y, M_z, 1.5 % with shear or torsion), above by 6 % and 15 %.
const double BELOW_NM = 0.995, BELOW_VT = 0.985, ABOVE_NM = 1.06, ABOVE_VT = 1.15;

enum { DIV = 1, EC3 = 2, TSV = 4 };
const char* const ROAD_NAME[3] = {"DIV", "6.2", "TSV"};

// A row outside the band by design: the road, the sections and rows (names
// joined by '|', "*" every one), the floor and ceiling of the ratio (1 to 3
// % beyond the values found, so that a new fault still shows) and why.
struct Allowance {
    unsigned roads;
    const char* families;
    const char* rows;
    double floor, ceiling;
    const char* why;
};

const char* const I_H = "IPE 300|HE 200 A";
const char* const WITH_T = "T_t|N + T_t|M_y + T_t|M_z + T_t|V_z + T_t|V_y + T_t";
const char* const BIAXIAL = "N + M_y + M_z|-N + M_y - M_z";

const Allowance ALLOWANCES[] = {
    // on the unsafe side by the clause
    {EC3, "IPE 300", "V_z", 0.88, 1, "6.2.6(3)a): A_v of a rolled I holds flange parts and the root fillets"},
    {EC3, "HE 200 A", "V_z", 0.82, 1, "6.2.6(3)a): A_v of a rolled I holds flange parts and the root fillets"},
    {EC3, I_H, "M_y + V_z", 0.94, 1, "6.2.6(3)a), 6.2.8(3): the shear area of the clause"},
    {EC3, "*", "N + V_y + M_z", 0.94, 1, "6.2.8(2): V_Ed up to V_pl,Rd/2 reduces nothing"},
    {EC3, I_H, "-N + M_z|-N + M_y - M_z", 0.97, 1, "6.2.9.1(5) (6.38), (6.41): the interaction formulas of the clause"},
    // conservative by design
    {DIV | TSV, "IPE 300|HE 200 A|RHS 200 x 100 x 8|UPN 200|welded box 300 x 200 x 10", BIAXIAL, 1, 1.47,
     "6.2.7(2), (4): with warping equilibrium the limit state keeps the member's bimoment B = 0"},
    {DIV | TSV, "UPN 200", "M_y|N + M_y", 1, 1.22, "a channel's W_pl,y f_y carries a bimoment; the roads hold B = 0"},
    {DIV | EC3 | TSV, "IPE 300|HE 200 A|UPN 200|L 100 x 10|T 100 x 100 x 11", WITH_T, 1, 1.50,
     "6.2.7(9): tau_t of each plate by its elastic share of I_T; the sand heap runs through fillets and junctions"},
    {DIV | EC3, "RHS 200 x 100 x 8|SHS 150 x 10|CHS 168.3 x 8|welded box 300 x 200 x 10", "V_z + T_t|V_y + T_t", 1,
     1.45, "6.2.7(9) (6.28); the strain iteration adds the walls' own St. Venant stress to Bredt's"},
    {DIV, "CHS 168.3 x 8", "V_y|V_z|V_y + V_z", 1, 1.29, "the strain iteration takes a tube's V_pl as A tau_y/2, 0.79 of 6.2.6(3)g)"},
    {DIV, "IPE 300|HE 200 A|UPN 200|T 100 x 100 x 11", "V_z|V_y + V_z", 1, 1.37,
     "the strain iteration distributes V by the elastic shear flow, each line reduced by its peak"},
    {TSV, "IPE 300|HE 200 A|UPN 200|T 100 x 100 x 11", "V_z|M_y + V_z|V_y + V_z|M_z + V_y", 1, 1.33,
     "the partial internal forces carry V_z on the web's clear depth, V_y on the flanges, without fillets"},
    {TSV, "T 100 x 100 x 11", "M_z|N + M_y", 1, 1.11, "the partial internal forces' plates leave the root fillets out"},
};

bool Listed(const char* list, const char* name)
{
    if (std::string(list) == "*") return true;
    const std::string l = std::string("|") + list + "|";
    return l.find(std::string("|") + name + "|") != std::string::npos;
}

const Allowance* Allowed(int road, const char* family, const char* row)
{
    for (const Allowance& a : ALLOWANCES) {
        if ((a.roads & (1u << road)) && Listed(a.families, family) && Listed(a.rows, row)) return &a;
    }
    return nullptr;
}

// The table of the open sections or of the hollow ones (two tests, which
// CTest runs side by side).
void PlasticRoadsTable::Table(bool hollow)
{
    std::string table;
    for (const Family& family : FAMILIES) {
        if (Hollow(family) != hollow) continue;
        SCOPED_TRACE(family.name);
        const Reference ref = Make_Reference(family);
        Section(family);
        // The single limits of the reference, and the fibres against the
        // published values.
        double unit[FORCES];
        for (int k = 0; k < FORCES; k++) {
            double F[FORCES] = {};
            F[k] = 1e3;
            unit[k] = 1e3 * ref.fibres->Load_Factor(F);
        }
        const double tau_y = F_Y / std::sqrt(3.0);
        EXPECT_NEAR(unit[N_], position->profile.A * F_Y, 0.005 * unit[N_]);   // the catalogue's A
        if (family.W_pl_y > 0) {
            EXPECT_NEAR(unit[MY], family.W_pl_y * 1e3 * F_Y, 0.005 * unit[MY]);
        }
        if (family.W_pl_z > 0) {
            EXPECT_NEAR(unit[MZ], family.W_pl_z * 1e3 * F_Y, 0.005 * unit[MZ]);
        }
        if (family.type == 0 && family.catalogue[0] == 'R') {
            const double R = family.h / 2, r = R - family.t_w;
            EXPECT_NEAR(unit[VY], 2 / PI * ref.fibres->A * tau_y, 0.005 * unit[VY]);          // 6.2.6(3)g)
            EXPECT_NEAR(unit[TT], 2 * PI / 3 * (R * R * R - r * r * r) * tau_y, 0.005 * unit[TT]);   // the thick ring
        }
        if (family.type == PROFILE_BOX) {
            const double A_m = (family.b - family.t_w) * (family.h - family.t_f);
            EXPECT_NEAR(unit[TT], 2 * A_m * family.t_w * tau_y, 0.015 * unit[TT]);   // Bredt, thin walls
        }
        const double sand_heap = ref.fibres->Sand_Heap();
        if (sand_heap > 0) {
            EXPECT_NEAR(unit[TT], sand_heap, 0.015 * sand_heap);
        }
        char line[300];
        snprintf(line, sizeof line,
                 "%s: N_pl %.1f kN, M_pl,y %.2f, M_pl,z %.2f kNm, V_pl,y %.1f, V_pl,z %.1f kN, T_pl %.3f kNm\n",
                 family.name, unit[N_] / 1e3, unit[MY] / 1e6, unit[MZ] / 1e6, unit[VY] / 1e3, unit[VZ] / 1e3,
                 unit[TT] / 1e6);
        table += line;
        for (const Row& row : ROWS) {
            for (int k = 0; k < FORCES; k++) f[k] = row.share[k] * unit[k];
            const bool normal_only = f[VY] == 0 && f[VZ] == 0 && f[TT] == 0;
            const double U_exact = 1 / ref.fibres->Load_Factor(f);
            double U[3] = {Road_U(PLASTIC_STRAIN_ITERATION, 1), NAN, NAN};
            if (family.ec3) U[1] = 1 / EC3_Load_Factor();
            if (family.tsv) U[2] = Road_U(PLASTIC_PARTIAL_FORCES, 1);
            // the strain iteration without warping equilibrium (the expert's switch)
            Set_PLO_Option_Word(1);
            const double U_free = Road_U(PLASTIC_STRAIN_ITERATION, 1);
            Set_PLO_Option_Word(0);
            snprintf(line, sizeof line, "  %-16s U %.3f  DIV %.3f (B free %.3f)  6.2 %.3f  TSV %.3f\n", row.what,
                     U_exact, U[0] / U_exact, U_free / U_exact, U[1] / U_exact, U[2] / U_exact);
            table += line;
            SCOPED_TRACE(line);
            // Without warping equilibrium the strain iteration meets the
            // limit under normal forces.
            if (normal_only) {
                EXPECT_GE(U_free / U_exact, BELOW_NM);
                EXPECT_LE(U_free / U_exact, ABOVE_NM);
            }
            for (int r = 0; r < 3; r++) {
                if ((r == 1 && !family.ec3) || (r == 2 && !family.tsv)) continue;
                ASSERT_TRUE(U[r] > 0) << ROAD_NAME[r] << " refused";
                const double ratio = U[r] / U_exact;
                double below = normal_only ? BELOW_NM : BELOW_VT, above = normal_only ? ABOVE_NM : ABOVE_VT;
                const Allowance* a = Allowed(r, family.name, row.what);
                if (a) below = std::fmin(below, a->floor), above = std::fmax(above, a->ceiling);
                EXPECT_GE(ratio, below) << ROAD_NAME[r] << " below the limit" << (a ? ": " : "") << (a ? a->why : "");
                EXPECT_LE(ratio, above) << ROAD_NAME[r] << " above the band" << (a ? ": " : "") << (a ? a->why : "");
            }
            Clear();
        }
    }
    if (getenv("KX_SHOW_TABLE")) printf("utilisations over the exact one:\n%s", table.c_str());
}

TEST_F(PlasticRoadsTable, OpenSectionsAgainstTheRigidPlasticLimit)
{
    Table(false);
}

TEST_F(PlasticRoadsTable, HollowSectionsAgainstTheRigidPlasticLimit)
{
    Table(true);
}

// Welded angles of two thicknesses (no root radius, no weld), a block of
// their own: the strain iteration and the partial internal forces against
// the rigid-plastic limit of the real outline, every row of the table (the
// 6.2 road takes no angles). Legs 150 x 12 / 60 x 6 and the thin leg long,
// 150 x 6 / 60 x 12. The fibres are an eighth of the legs' thickness (a
// quarter left 0.7 % of M_pl,z in the cells across the 12 mm leg). Where a
// road leaves the band, the rolled angle's allowance holds for the same
// reason (the plates' shares of torsion), or the block's own below.
const Allowance WELDED_ANGLE_ALLOWANCES[] = {
    {TSV, "welded L 150 x 12 / 60 x 6", "M_z|M_z + T_t|M_z + V_y|N + M_y + M_z|-N + M_y - M_z|N + V_y + M_z", 1, 1.56,
     "the partial internal forces carry M_z of an angle whose long leg is the thick one at 0.66 of M_pl,z"},
};

Reference Welded_Angle_Reference(const Family& f)
{
    Reference r;
    r.outline = kxsection::Rolled_Angle(f.h, f.b, f.t_w, f.t_f, 0, 0);
    const double b = f.b, h = f.h, t_1 = f.t_w, t_2 = f.t_f;
    auto wall = [=](double y, double z) -> Wall {
        const bool leg_1 = y >= b / 2 - t_1, leg_2 = z >= h - t_2;
        if (leg_1 && !leg_2) return {0, 1, 0, false};
        if (leg_2 && !leg_1) return {1, 0, 0, false};
        return {0, 0, 0, true};   // the heel
    };
    r.fibres = std::make_unique<Section_Reference>(r.outline, F_Y, t_1 / 8, t_2 / 8, b / 2 - t_1 / 2, h - t_2 / 2,
                                                   wall, true);
    return r;
}

TEST_F(PlasticRoadsTable, WeldedAnglesOfTwoThicknessesAgainstTheRigidPlasticLimit)
{
    const Family angles[] = {
        {"welded L 150 x 12 / 60 x 6", nullptr, PROFILE_ANGLE, 150, 12, 60, 6, 0, 0, false, true, 0, 0},
        {"welded L 150 x 6 / 60 x 12", nullptr, PROFILE_ANGLE, 150, 6, 60, 12, 0, 0, false, true, 0, 0},
    };
    std::string table;
    for (const Family& family : angles) {
        SCOPED_TRACE(family.name);
        const Reference ref = Welded_Angle_Reference(family);
        Section(family);
        // the outline's area against the plates': h t_1 + (b - t_1) t_2
        const double A = family.h * family.t_w + (family.b - family.t_w) * family.t_f;
        EXPECT_NEAR(ref.fibres->A, A, 1e-6 * A);
        EXPECT_NEAR(position->profile.A, A, 1e-6 * A);
        double unit[FORCES];
        for (int k = 0; k < FORCES; k++) {
            double F[FORCES] = {};
            F[k] = 1e3;
            unit[k] = 1e3 * ref.fibres->Load_Factor(F);
        }
        EXPECT_NEAR(unit[N_], A * F_Y, 0.005 * unit[N_]);
        table += std::string(family.name) + "\n";
        for (const Row& row : ROWS) {
            for (int k = 0; k < FORCES; k++) f[k] = row.share[k] * unit[k];
            const bool normal_only = f[VY] == 0 && f[VZ] == 0 && f[TT] == 0;
            const double U_exact = 1 / ref.fibres->Load_Factor(f);
            const double U[3] = {Road_U(PLASTIC_STRAIN_ITERATION, 1), NAN, Road_U(PLASTIC_PARTIAL_FORCES, 1)};
            char line[200];
            snprintf(line, sizeof line, "  %-16s U %.3f  DIV %.3f  TSV %.3f\n", row.what, U_exact, U[0] / U_exact,
                     U[2] / U_exact);
            table += line;
            SCOPED_TRACE(line);
            for (int r : {0, 2}) {
                ASSERT_TRUE(U[r] > 0) << ROAD_NAME[r] << " refused";
                const double ratio = U[r] / U_exact;
                double below = normal_only ? BELOW_NM : BELOW_VT, above = normal_only ? ABOVE_NM : ABOVE_VT;
                const Allowance* a = Allowed(r, "L 100 x 10", row.what);
                for (const Allowance& own : WELDED_ANGLE_ALLOWANCES)
                    if ((own.roads & (1u << r)) && Listed(own.families, family.name) && Listed(own.rows, row.what))
                        a = &own;
                if (a) below = std::fmin(below, a->floor), above = std::fmax(above, a->ceiling);
                EXPECT_GE(ratio, below) << ROAD_NAME[r] << " below the limit" << (a ? ": " : "") << (a ? a->why : "");
                EXPECT_LE(ratio, above) << ROAD_NAME[r] << " above the band" << (a ? ": " : "") << (a ? a->why : "");
            }
            Clear();
        }
    }
    if (getenv("KX_SHOW_TABLE")) printf("welded angles, utilisations over the exact one:\n%s", table.c_str());
}

// The switches of the forces' typing on the line-model roads, run through the
// verification run: an equal angle (principal axes at 45 degrees to its
// legs, EN 10056-1 tan alpha = 1, shear centre at the legs' centre lines'
// meeting) with the forces typed about its principal axes, and with the
// torque given about the centroid (total torsion). The reference takes the
// forces turned into the legs' axes (M_y = M_eta cos a - M_zeta sin a, M_z =
// M_zeta cos a + M_eta sin a, the shear forces alike) and the torque about
// its own shear centre, T = T_total - y_M V_z + z_M V_y.
TEST_F(PlasticRoadsTable, TypingSwitchesAgainstTheRigidPlasticLimit)
{
    const Family& family = FAMILIES[6];   // L 100 x 10
    ASSERT_EQ(family.type, PROFILE_ANGLE);
    const Reference ref = Make_Reference(family);
    // the shear centre: the legs' centre lines meet at (b/2 - t/2, h - t/2)
    const double y_M = family.b / 2 - family.t_w / 2 - ref.fibres->y_s;
    const double z_M = family.h - family.t_f / 2 - ref.fibres->z_s;
    struct Typing {
        const char* what;
        int principal, total;
        double N, M_1, M_2, V_1, V_2, T;   // N, N·mm as typed
    } typings[] = {
        {"principal axes, N + M_eta + M_zeta", 1, 0, -150e3, 3e6, -2e6, 0, 0, 0},
        {"principal axes, V_eta + V_zeta + M_eta", 1, 0, 0, 3e6, 0, 40e3, 30e3, 0},
        {"total torsion, V_z + T", 0, 1, 0, 0, 0, 0, 60e3, 0.4e6},
        {"principal axes and total torsion, V_zeta + T", 1, 1, 0, 0, 0, 20e3, 50e3, 0.3e6},
    };
    for (const Typing& t : typings) {
        SCOPED_TRACE(t.what);
        Section(family);
        const double a = t.principal ? position->profile.alpha * PI / 180 : 0;
        if (t.principal) {
            ASSERT_NEAR(std::fabs(position->profile.alpha), 45, 0.1);
        }
        const double co = std::cos(a), si = std::sin(a);
        const double M_y = t.M_1 * co - t.M_2 * si, M_z = t.M_2 * co + t.M_1 * si;
        const double V_y = t.V_1 * co - t.V_2 * si, V_z = t.V_2 * co + t.V_1 * si;
        const double T = t.total ? t.T - y_M * V_z + z_M * V_y : t.T;
        const double F[FORCES] = {t.N, M_y, M_z, V_y, V_z, T};
        const double U_exact = 1 / ref.fibres->Load_Factor(F);
        for (int road : {PLASTIC_STRAIN_ITERATION, PLASTIC_PARTIAL_FORCES}) {
            Methods(CHECK_PLASTIC, 0, road);
            position->with_torsion = 1;
            position->principal_axes = t.principal;
            position->total_torsion = t.total;
            Load_Combination& c = position->combinations[0];
            c = Load_Combination{};
            c.N = t.N, c.M_y = t.M_1, c.M_z = t.M_2, c.V_y = t.V_1, c.V_z = t.V_2, c.T_t = t.T;
            Run_Verification(position, nullptr);
            const double ratio = R().U_pl / U_exact;
            const bool normal_only = t.V_1 == 0 && t.V_2 == 0 && t.T == 0;
            EXPECT_GE(ratio, normal_only ? BELOW_NM : BELOW_VT) << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV");
            // the open angle's torsion by the plates' shares, the partial
            // internal forces' shear on the plates alone (the table's allowances)
            const double above = t.T != 0 ? 1.50 : normal_only ? ABOVE_NM : road == PLASTIC_PARTIAL_FORCES ? 1.33 : ABOVE_VT;
            EXPECT_LE(ratio, above)
                << (road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV");
            if (getenv("KX_SHOW_TABLE"))
                printf("%-45s U %.3f  %s %.3f\n", t.what, U_exact, road == PLASTIC_PARTIAL_FORCES ? "TSV" : "DIV", ratio);
        }
    }
}

// ---------------------------------------------------------------------------
// Every family under the warping torque T_omega, with each setting of the
// switches (torsion, warping, total torsion, principal axes, which turn no
// torque; the strain iteration also without warping equilibrium), run
// through the verification run. What a
// road may do with the force, by EN 1993-1-1 6.2.7:
// - a closed section neglects warping (6.2.7(7)) and carries T_omega as St.
//   Venant torque (6.2.7(2), T_Ed = T_t,Ed + T_omega,Ed), with or without the
//   total-torsion flag: the reference is the outline's rigid-plastic torque,
//   the load factor of T_t = T_omega (Bredt's flow, the thick ring);
// - a doubly symmetric I resists T_omega by the flanges' opposite shear
//   forces: with the bimoment free its rigid-plastic limit is T_omega,pl =
//   (h - t_f) b t_f f_y/3^½ (both flanges at their plastic shear, lever arm
//   the flanges' distance); the 6.2 road holds no warping stresses of an I
//   and refuses it with its own line;
// - a channel carries it (no closed form here: a utilisation above 0), an
//   angle or a tee has no warping resistance (omega = 0 on every centre
//   line) and refuses it.
// With the total-torsion flag the given T is the whole torque about the
// centroid: an open section's row gives T = T_omega, all of it warping
// torsion (its St. Venant share T - T_omega = 0); a closed section's T_omega
// is added to the given T (here 0) by magnitude.
// Torsion off leaves T_omega out on every family, warping off on a section
// that resists warping: the combination names it and has no proof.
// ---------------------------------------------------------------------------
class PlasticRoadsWarpingTorque : public PlasticRoadsTable {
protected:
    // The verification run of the position's one combination, the list.
    std::string Run(int road, bool free_bimoment)
    {
        Methods(CHECK_PLASTIC, 0, road);
        position->expert = free_bimoment ? 1 : 0;
        position->warping_equilibrium = free_bimoment ? 0 : 1;
        position->print_control.results_mode = RESULTS_STANDARD;
        position->print_control.graphic = position->print_control.sketches = 0;
        Clear();
        Run_Verification(position, print);
        return Text();
    }
};

TEST_F(PlasticRoadsWarpingTorque, EveryFamilyUnderTheWarpingTorqueWithEachSwitch)
{
    std::string table;
    const double tau_y = F_Y / std::sqrt(3.0);
    for (const Family& family : FAMILIES) {
        SCOPED_TRACE(family.name);
        const Reference ref = Make_Reference(family);
        Section(family);
        const bool closed = Hollow(family);
        const bool angle_or_tee = family.type == PROFILE_ANGLE || family.type == PROFILE_T;
        const bool i_section = family.catalogue && (family.catalogue[0] == 'I' || family.catalogue[0] == 'H');
        // T_omega at 0.6 of the reference's limit where there is one.
        double T_limit = 0;
        if (closed) {
            double F[FORCES] = {};
            F[TT] = 1e6;
            T_limit = 1e6 * ref.fibres->Load_Factor(F);
        } else if (i_section) {
            T_limit = (family.h - family.t_f) * family.b * family.t_f * tau_y;
        }
        const double T_w = T_limit > 0 ? 0.6 * T_limit : 0.5e6;
        const double U_exact = T_limit > 0 ? T_w / T_limit : NAN;
        char line[200];
        snprintf(line, sizeof line, "%s: T_omega %.2f kNm, U exact %.3f\n", family.name, T_w / 1e6, U_exact);
        table += line;
        for (int switches = 0; switches < 16; switches++) {
            const int torsion = switches & 1, warping = (switches >> 1) & 1, total = (switches >> 2) & 1;
            const int principal = (switches >> 3) & 1;
            for (int r = 0; r < 4; r++) {
                const int road = r == 1 ? PLASTIC_EC3_6_2 : r == 2 ? PLASTIC_PARTIAL_FORCES : PLASTIC_STRAIN_ITERATION;
                const bool free_bimoment = r == 3;
                if ((r == 1 && !family.ec3) || (r == 2 && !family.tsv)) continue;
                snprintf(line, sizeof line, "  torsion %d, warping %d, total torsion %d, principal axes %d, %s%s",
                         torsion, warping, total, principal, ROAD_NAME[r == 3 ? 0 : r], free_bimoment ? " (B free)" : "");
                SCOPED_TRACE(line);
                position->with_torsion = torsion;
                position->with_warping = warping;
                position->total_torsion = total;
                position->principal_axes = principal;
                position->combinations[0] = Load_Combination{};
                position->combinations[0].T_w = T_w;
                if (total && !closed) position->combinations[0].T_t = T_w;
                const std::string list = Run(road, free_bimoment);
                const Load_Combination_Result& result = R();
                // the refusal line names T_omega, or T_t where it is part of
                // the torque (the input protocol's echo of the forces left out
                // stands before it, without "kein Nachweis")
                size_t at = list.find("nicht berücksichtigt: ");
                while (at != std::string::npos && list.substr(at, list.find('\n', at) - at).find("kein Nachweis") ==
                                                      std::string::npos)
                    at = list.find("nicht berücksichtigt: ", at + 1);
                const std::string dropped = at == std::string::npos ? "" : list.substr(at, list.find('\n', at) - at);
                const bool named = Has(dropped, "T╬\\ð╬r") || Has(dropped, "T╬\\t╬r");
                const bool refused_6_2 = Has(list, "Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2 nicht möglich");
                // What the clause lets the road do with the force.
                const bool carried = torsion && (closed || (!angle_or_tee && warping && !(r == 1 && i_section)));
                snprintf(line + strlen(line), sizeof line - strlen(line), ": U %.3f%s\n", result.U,
                         result.unverified ? " (no proof)" : "");
                table += line;
                EXPECT_EQ(list.find("Nachweis erbracht") == std::string::npos, !carried || result.U > 1) << list;
                if (!carried) {
                    EXPECT_TRUE(result.unverified) << list;
                    EXPECT_TRUE(named || refused_6_2) << list;
                    continue;
                }
                EXPECT_FALSE(result.unverified) << list;
                EXPECT_FALSE(named) << list;
                if (std::isnan(U_exact)) {
                    EXPECT_GT(result.U, 0.01) << list;
                    continue;
                }
                // Not below the limit (the strain iteration's rolled outline
                // adds the root fillets to the flanges' couple: up to 3 %);
                // above it by the band of shear and torsion, the closed walls'
                // own St. Venant share (6.2.7(9)).
                EXPECT_GE(result.U / U_exact, i_section && road == PLASTIC_STRAIN_ITERATION ? 0.97 : BELOW_VT) << list;
                EXPECT_LE(result.U / U_exact, closed ? 1.45 : 1.50) << list;
            }
        }
    }
    if (getenv("KX_SHOW_TABLE")) printf("warping torque:\n%s", table.c_str());
}

// ---------------------------------------------------------------------------
// Flat and round bars: V_y, V_z and V_y + V_z, each with N and with M
// ---------------------------------------------------------------------------

// A solid bar's shear area is the whole bar both ways (EN 1993-1-1 6.2.6(3):
// A_v = A; the reference's fibres of a compact section take their shear in
// any direction), so V_y and V_z stress the same material and reduce N and
// both moments together (6.2.8(3), 6.2.10(3)). A flat bar's plastic roads:
// the 6.2 road, and the partial internal forces and the strain iteration,
// which hand it to the 6.2 road (the position takes the road the section
// takes, Check_Profile_Methods). No plastic road takes a round bar: the
// position checks it elastically. The closed forms of the bars' elastic road
// (tau of the resultant, 3/2 V/A and 4/3 V/A at the centre) are checked
// beside them: first yield is never below the rigid-plastic limit.
struct Bar {
    const char* name;
    int type;
    double h, t;   // mm: depth (diameter) and thickness
};

const Bar BARS[] = {
    {"flat bar 100 x 20", PROFILE_FLAT, 100, 20},
    {"flat bar 60 x 20", PROFILE_FLAT, 60, 20},
    {"round bar 60", PROFILE_ROUND, 60, 0},
};

const Row BAR_ROWS[] = {
    {"V_y", {0, 0, 0, 1, 0, 0}},
    {"V_z", {0, 0, 0, 0, 1, 0}},
    {"V_y + V_z", {0, 0, 0, 0.7, 0.7, 0}},
    {"N + V_y", {0.7, 0, 0, 0.7, 0, 0}},
    {"-N + V_z", {-0.7, 0, 0, 0, 0.7, 0}},
    {"N + V_y + V_z", {0.6, 0, 0, 0.5, 0.5, 0}},
    {"M_y + V_y", {0, 0.7, 0, 0.7, 0, 0}},
    {"M_y + V_z", {0, 0.7, 0, 0, 0.7, 0}},
    {"M_y + V_y + V_z", {0, 0.6, 0, 0.5, 0.5, 0}},
    {"M_z + V_y", {0, 0, 0.7, 0.7, 0, 0}},
    {"M_z + V_z", {0, 0, 0.7, 0, 0.7, 0}},
    {"M_z + V_y + V_z", {0, 0, 0.6, 0.5, 0.5, 0}},
    {"N + M_y + V_y + V_z", {0.4, 0.4, 0, 0.4, 0.4, 0}},
};

enum { BAR_EC3, BAR_TSV, BAR_DIV, BAR_ELASTIC, BAR_ROADS };
const char* const BAR_ROAD_NAME[BAR_ROADS] = {"6.2", "TSV (6.2)", "DIV (6.2)", "elastic"};

// The bars' rows outside the band by design (1 to 3 % beyond the values
// found: the 6.2 road 0.942 under N + V, 0.985 under M + V; first yield up to
// 1.786 of the limit).
const Allowance BAR_ALLOWANCES[] = {
    {1u << BAR_EC3 | 1u << BAR_TSV | 1u << BAR_DIV, "*", "N + V_y|-N + V_z|N + V_y + V_z|N + M_y + V_y + V_z", 0.93, 1,
     "6.2.8(2), (3): no reduction up to V_pl,Rd/2, then (1 - rho) f_y: above the fibres' ellipse "
     "(N/N_pl)² + (V/V_pl)² <= 1"},
    {1u << BAR_EC3 | 1u << BAR_TSV | 1u << BAR_DIV, "*", "M_y + V_y|M_y + V_z|M_z + V_y|M_z + V_z", 0.975, 1,
     "6.2.8(2), (3): no reduction up to V_pl,Rd/2, then (1 - rho) f_y"},
    {1u << BAR_ELASTIC, "*", "*", 1, 1.82,
     "first yield: W_el and the peak of the shear stress, the shape factors 3/2 (rectangle) and "
     "16/(3 pi) (circle), the peaks of sigma and tau taken together"},
};

class BarRoadsTable : public PlasticRoadsTable {
protected:
    // The position's plastic road asked for, as the position fits it to the
    // section: the road it takes (or the elastic check alone, -1).
    int Fitted(int road)
    {
        Methods(CHECK_PLASTIC, 0, road);
        position->with_torsion = 1;
        Check_Profile_Methods(position, nullptr, 0);
        return position->check_kind == CHECK_PLASTIC ? position->plastic_method : -1;
    }
    // The position's plastic utilisation at the forces f times s (NAN when
    // not verified), the road as fitted.
    double Position_U(double s)
    {
        Forces(0, s * f[N_], s * f[MY], s * f[MZ], s * f[VY], s * f[VZ], s * f[TT]);
        const int code = Verify(0, RESULTS_DETAILED, false);
        return code == CHECK_DONE ? R().U_pl : NAN;
    }
    // The elastic closed form of the bar: its utilisation is linear in the
    // forces, so it is the inverse of its load factor (kN, kNm).
    double Elastic_U()
    {
        double U = NAN;
        const int word = Verify_Section_Stresses(&position->profile, position->gamma_m.gamma_M0, 0, 0, 1,
                                                 VERIFY_ELASTIC, f[N_] / 1e3, f[MY] / 1e6, f[MZ] / 1e6, f[VY] / 1e3,
                                                 f[VZ] / 1e3, f[TT] / 1e6, 0, 0, &U, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
        return word ? U : NAN;
    }
    template <class Road> static double Load_Factor(Road U_at)
    {
        double lo = 1e-3, hi = 1e3;
        for (int i = 0; i < 60; i++) {
            const double s = std::sqrt(lo * hi);
            const double U = U_at(s);
            if (std::isnan(U)) return NAN;
            (U > 1 ? hi : lo) = s;
        }
        return std::sqrt(lo * hi);
    }
};

const Allowance* Bar_Allowed(int road, const char* family, const char* row)
{
    for (const Allowance& a : BAR_ALLOWANCES) {
        if ((a.roads & (1u << road)) && Listed(a.families, family) && Listed(a.rows, row)) return &a;
    }
    return nullptr;
}

TEST_F(BarRoadsTable, FlatAndRoundBarsAgainstTheRigidPlasticLimit)
{
    std::string table;
    for (const Bar& bar : BARS) {
        SCOPED_TRACE(bar.name);
        const bool flat = bar.type == PROFILE_FLAT;
        const double h = bar.h, t = bar.t;
        std::vector<Point> outline;
        if (flat) {
            outline = {{-t / 2, -h / 2}, {t / 2, -h / 2}, {t / 2, h / 2}, {-t / 2, h / 2}};
        } else {
            for (int i = 0; i < 256; ++i) outline.push_back({h / 2 * std::cos(2 * PI * i / 256), h / 2 * std::sin(2 * PI * i / 256)});
        }
        auto compact = [](double, double) { return Wall{0, 0, 0, true}; };
        const Section_Reference ref(outline, F_Y, 1, 1, 0, 0, compact, true);
        Profile_Record p = kxprofile::Parametric(bar.type, h, t, 0, 0, 0, 0, 0, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(kxverifyapp::GRADE_S235, 1);
        double unit[FORCES];
        for (int k = 0; k < FORCES; k++) {
            double F[FORCES] = {};
            F[k] = 1e3;
            unit[k] = 1e3 * ref.Load_Factor(F);
        }
        // The fibres against the closed forms: N_pl = A f_y, M_pl = t h² f_y/4
        // and h t² f_y/4, or d³ f_y/6; V_pl = A f_y/3^½ both ways (6.2.6(2)).
        const double A = flat ? h * t : PI * h * h / 4;
        EXPECT_NEAR(unit[N_], A * F_Y, 0.005 * unit[N_]);
        EXPECT_NEAR(unit[MY], (flat ? t * h * h / 4 : h * h * h / 6) * F_Y, 0.005 * unit[MY]);
        EXPECT_NEAR(unit[MZ], (flat ? h * t * t / 4 : h * h * h / 6) * F_Y, 0.005 * unit[MZ]);
        EXPECT_NEAR(unit[VY], A * F_Y / std::sqrt(3.0), 0.005 * unit[VY]);
        EXPECT_NEAR(unit[VZ], A * F_Y / std::sqrt(3.0), 0.005 * unit[VZ]);
        // The roads the position takes for the bar: a flat bar's plastic
        // roads all lead to 6.2, a round bar has none.
        const int to_6_2 = flat ? PLASTIC_EC3_6_2 : -1;
        for (int road : {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION, PLASTIC_EC3_6_2}) {
            EXPECT_EQ(Fitted(road), to_6_2) << road;
        }
        char line[300];
        snprintf(line, sizeof line, "%s: N_pl %.1f kN, M_pl,y %.2f, M_pl,z %.2f kNm, V_pl,y %.1f, V_pl,z %.1f kN\n",
                 bar.name, unit[N_] / 1e3, unit[MY] / 1e6, unit[MZ] / 1e6, unit[VY] / 1e3, unit[VZ] / 1e3);
        table += line;
        for (const Row& row : BAR_ROWS) {
            for (int k = 0; k < FORCES; k++) f[k] = row.share[k] * unit[k];
            const double U_exact = 1 / ref.Load_Factor(f);
            double U[BAR_ROADS] = {NAN, NAN, NAN, NAN};
            if (flat) {
                U[BAR_EC3] = 1 / EC3_Load_Factor();
                for (int r : {BAR_TSV, BAR_DIV}) {
                    Fitted(r == BAR_TSV ? PLASTIC_PARTIAL_FORCES : PLASTIC_STRAIN_ITERATION);
                    U[r] = 1 / Load_Factor([&](double s) { return Position_U(s); });
                }
            }
            U[BAR_ELASTIC] = Elastic_U();
            snprintf(line, sizeof line, "  %-20s U %.3f  6.2 %.3f  TSV %.3f  DIV %.3f  elastic %.3f\n", row.what,
                     U_exact, U[BAR_EC3] / U_exact, U[BAR_TSV] / U_exact, U[BAR_DIV] / U_exact,
                     U[BAR_ELASTIC] / U_exact);
            table += line;
            SCOPED_TRACE(line);
            for (int r = 0; r < BAR_ROADS; r++) {
                if (!flat && r != BAR_ELASTIC) continue;
                ASSERT_TRUE(U[r] > 0) << BAR_ROAD_NAME[r] << " refused";
                const double ratio = U[r] / U_exact;
                double below = BELOW_VT, above = ABOVE_VT;
                const Allowance* a = Bar_Allowed(r, bar.name, row.what);
                if (a) below = std::fmin(below, a->floor), above = std::fmax(above, a->ceiling);
                EXPECT_GE(ratio, below) << BAR_ROAD_NAME[r] << " below the limit" << (a ? ": " : "")
                                        << (a ? a->why : "");
                EXPECT_LE(ratio, above) << BAR_ROAD_NAME[r] << " above the band" << (a ? ": " : "")
                                        << (a ? a->why : "");
            }
        }
    }
    if (getenv("KX_SHOW_TABLE")) printf("bars, utilisations over the exact one:\n%s", table.c_str());
}

}  // namespace
