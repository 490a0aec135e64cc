// loadcomb.h - the load combinations of a position: named sets of eight design
// internal forces, their allocation, their versioned file block and their
// table in the input protocol of the print list; the one decision over the
// forces of a combination and the result record of a combination, which
// keeps that decision for every place that shows a force or leaves it out.
// Forces are stored in N, N·mm and N·mm². The record keeps them in the order
// N, M_y, M_z, V_y, V_z, T_t, T_ω, B; the file block, the print table and the
// page use N, M_y, V_z, M_z, V_y, T_t, T_ω, B.
// The list belongs to the Position_Record (posrecord.h): one heap block that
// the next allocation frees.
#ifndef KX_APP_LOADCOMB_H
#define KX_APP_LOADCOMB_H

#include "fem/femresult.h"
#include "ktools/koliwrt.h"

#include <cstdio>
#include <string>

struct Position_Record;

enum { LOAD_COMBINATION_NAME_SIZE = 48, LOAD_COMBINATION_NAME_WIDTH = 40 };
enum { LOAD_COMBINATION_VERSION = 0 };
// A block naming more combinations is refused: no page or import produces
// that many, and the count decides the size of the allocation.
enum { LOAD_COMBINATION_LIMIT = 10000 };

// Unit systems of the internal-forces page.
enum { UNITS_KN_KNM = 0, UNITS_KN_KNCM = 1, UNITS_N_NM = 2 };

struct Load_Combination {
    char   name[LOAD_COMBINATION_NAME_SIZE];
    double N;     // N
    double M_y;   // N·mm
    double M_z;   // N·mm
    double V_y;   // N
    double V_z;   // N
    double T_t;   // St. Venant torsion, N·mm
    double T_w;   // warping torsion T_ω, N·mm
    double B;     // bimoment, N·mm²
};

// 1 when a force, moment or bimoment (N, N·mm, N·mm²) is one a member can
// carry: a finite number within ±1e30, where every stress and its square stay
// finite numbers; 0 for any other (nan, inf, 1e31).
int  Load_Combination_Force_Usable(double value);

// The first force of the position's combinations that is no finite number or
// lies beyond ±1e30 (N, N·mm, N·mm²), where a stress would be no finite number:
// 1 with its row (from 0), its name as the file names it ("M_y") and its value;
// 0 when every force is usable.
int Load_Combination_Force_Beyond_Limit(const Position_Record* position, int* row, const char** force,
                                        double* value);

// 1 when a row of the position carries a load that the switches let
// through (its stored decision, Load_Combination_Decision): a force carried
// on its own or within the St. Venant torque, or one that the section's
// warping rule refuses with its own line (a B on a closed hollow section, a
// T_omega or B on an open section without warping resistance). Else 0 (also
// for a row that does not exist); a given force that a switch leaves out is
// none of these (Load_Combination_to_Check counts it).
int  Load_Combination_Has_Loads(const Position_Record* position, int row);

// Bits of the forces of a combination.
enum {
    DROP_N = 1, DROP_M_Y = 2, DROP_M_Z = 4, DROP_V_Y = 8, DROP_V_Z = 16, DROP_T_T = 32,
    DROP_T_W = 64, DROP_B = 128
};
// What the position's switches (torsion, warping, total torsion, principal
// axes) and its section's warping rule make of each given force of a row,
// by the one rule of negligible forces. Every given force is either carried
// (it changes the utilisation) or left out with a cause that the roads name
// "nicht berücksichtigt ... kein Nachweis", never dropped without a word:
// - N, M_y, M_z, V_y, V_z are carried (turned into the section axes with the
//   principal-axes flag); with the total-torsion flag the moment of the
//   shear forces about the shear centre joins the torque as well;
// - T_t (and that moment) with torsion on make the St. Venant torque, with
//   torsion off they are left out by the torsion switch;
// - a warping section carries T_omega and B with torsion and warping on; the
//   switch that is off leaves them out;
// - a closed hollow section neglects warping (EN 1993-1-1 6.2.7(7)): with
//   torsion on its T_omega is St. Venant torque, T_Ed = T_t,Ed + T_omega,Ed
//   (6.2.7(2)), added to the given torque; with the total-torsion flag,
//   whose T may hold T_omega or not, as |T| + |T_omega| (the safe side of
//   both readings); with torsion off the torsion switch leaves it out; its B
//   is refused;
// - an open or solid section without warping resistance refuses T_omega and
//   B whatever the switches.
// The roads' own rules (the stress plane without shear, the given section
// values without warping, the strain iteration without warping equilibrium)
// act on the forces the result record gets from here (Find_Dropped_Forces).
struct Force_Decision {
    unsigned given;          // the forces present (bits DROP_*)
    unsigned carried;        // handed to the roads with their own stresses
    unsigned as_torque;      // carried within the St. Venant torque
    unsigned switched_off;   // left out by the torsion or warping switch
    unsigned unwarped;       // refused by the section's warping rule
    int      warping_rule;   // Section_Warping_Rule of the position
    int      torsion;        // the torsion switch the decision was made under (the cause of switched_off)
    double   torque;         // the St. Venant torque the roads verify, N·mm
    double   T_w, B;         // the warping forces the roads verify (0 unless carried)
};
// The decision for the row; all zero for a row that does not exist.
Force_Decision Load_Combination_Decide(const Position_Record* position, int row);
// The same decision for a combination of the position's section and
// switches that is not (or not yet) one of its rows: a row of the forces
// page as it is typed.
Force_Decision Load_Forces_Decide(const Position_Record* position, const Load_Combination* combination);
// The same decision with the moment of the shear forces of the total-torsion
// flag taken about the shear centre (y_M, z_M) of another model of the
// section (mm, section axes, from its centroid): the FE road's net, whose
// unit shear fields pass through its own shear centre, not through the line
// model's (profile y_M, z_M), which the decision above takes.
Force_Decision Load_Forces_Decide_About(const Position_Record* position, const Load_Combination* combination,
                                        double y_M, double z_M);
// The force bit (DROP_*) of a column of the file block, the print tables and
// the page, in their order N, M_y, V_z, M_z, V_y, T_t, T_omega, B (0 to 7).
unsigned Force_Column_Bit(int column);
// The forces of a decision that the list shows as verified (carried on their
// own or within the torque) and those it leaves out with a cause (a switch,
// the section's warping rule).
unsigned Force_Decision_Shown(const Force_Decision& decision);
unsigned Force_Decision_Omitted(const Force_Decision& decision);

// Given forces that a road or a switch of the position does not carry:
// per cause the bits of the forces (DROP_N ... DROP_B) left out. A
// combination with such a force is not verified; nothing of it is dropped
// without a word.
enum {
    DROP_TORSION_SWITCH,      // "einschl. Torsion" off: T_t, T_w, B
    DROP_WARPING_SWITCH,      // "einschl. Wölbkraft" off: T_w, B
    DROP_STRESS_PLANE,        // the stress plane holds N, M_y, M_z only
    DROP_GIVEN_VALUES,        // the given section values: no warping torsion, a value 0
    DROP_WARPING_EQUILIBRIUM, // the strain iteration without warping equilibrium: B
    DROP_WARPING_NEGLECTED,   // a closed hollow section (EN 1993-1-1 6.2.7(7)): B
    DROP_NO_WARPING_SECTION,  // a flat or round bar, an angle, a tee, no profile: T_w, B; the
                              // line-model check refuses any other model without I_omega itself
    DROP_CAUSES
};
struct Dropped_Forces {
    unsigned forces[DROP_CAUSES];
};
// The causes that refuse a combination on every road.
static const unsigned DROP_ALL_ROADS = 1u << DROP_TORSION_SWITCH | 1u << DROP_WARPING_SWITCH |
                                       1u << DROP_WARPING_NEGLECTED | 1u << DROP_NO_WARPING_SECTION;
// The forces a decision leaves out, by their cause: the switch that was off,
// the section's warping rule (the causes of DROP_ALL_ROADS).
Dropped_Forces Decision_Dropped_Forces(const Force_Decision& decision);
// Whether any of the causes (bits 1 << DROP_...) leaves a force out.
int Dropped_Any(const Dropped_Forces& dropped, unsigned causes);
// The words of a cause ("einschl. Torsion nicht gewählt"), "" for none.
const char* Dropped_Cause_Text(int cause);
// "V_z, T_t (cause); B (cause)" of the causes asked for, in the print font's
// names (V╬\z╬r) or in plain ones for standard error (V_z): the words of
// every refusal line.
std::string Dropped_Forces_Text(const Dropped_Forces& dropped, unsigned causes, bool plain);

// The result of one load combination as the verification run fills it.
struct Load_Combination_Result {
    // The eight forces as verified (N, M_y, M_z, V_y, V_z, T_t, T_ω, B; N, N·mm, N·mm²).
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
    double alpha;                 // principal-axis angle φ, rad
    double y_s, z_s;              // centroid, mm
    double y_M, z_M;              // shear centre, mm
    // Utilisations: 0 not run, -1 not computable, 1 < U < 1.001 stored as 1.
    double U_el, U_el_ct;         // elastic and elastic c/t utilisation
    double U_pl, U_pl_ct;         // plastic and plastic c/t utilisation
    double U_ct;                  // combined c/t utilisation
    double U;                     // total utilisation
    // The largest of the combination's utilisations before the 1.001 rule:
    // of two combinations stored alike at 1 it names the governing one.
    double U_unrounded;
    int    unverified;            // 1: the combination's check failed or was not carried out
    // The decision over the given forces that the run made for the
    // combination (Store_Force_Decisions; decided 0: none stored), and the
    // forces its check refused with their causes (Refuse_Dropped_Forces).
    Force_Decision decision;
    int            decided;
    Dropped_Forces refused;
    // The FEM node results of the combination by their source (femresults.h):
    // the position's FEM result file, or a node stress file of the combination.
    FEM_Result_Set fem_from_solver;
    FEM_Result_Set fem_from_mesh;
};

// The rule of the position's section for the warping forces
// (Section_Warping_Rule, verify/sectiondata.h: WARPING_CARRIED ...), from its
// type and the warping test on the record's section values.
int  Position_Warping_Rule(const Position_Record* position);
// Whether the section of the position resists warping (WARPING_CARRIED): the
// others lose the warping switch (Check_Profile_Methods).
int  Position_Section_Warps(const Position_Record* position);
// Whether the position neglects the warping of its section by EN 1993-1-1
// 6.2.7(7) (WARPING_AS_ST_VENANT): a closed hollow section. Its given T_omega
// is then St. Venant torque (6.2.7(2): T_Ed = T_t,Ed + T_omega,Ed), its
// bimoment is refused (Load_Combination_Unwarped).
int  Position_Warping_Neglected(const Position_Record* position);
// The angle (radians) by which the moments and shear forces of a position's
// combinations turn into the section axes y, z: the principal-axis angle
// with the principal-axes flag, else 0.
double Position_Force_Axes_Angle(const Position_Record* position);
// A moment or shear-force pair (y, z) about axes at the angle (radians) to
// the section axes, turned into the section axes: y cos - z sin, z cos + y sin.
void Turn_to_Section_Axes(double angle, double* y, double* z);
// The moment about the shear centre (y_M, z_M about the section axes, mm) of
// shear forces in the centroid given about axes at the angle (radians) to the
// section axes (N): z_M V_y - y_M V_z with V_y, V_z turned into the section
// axes first, so that forces and lever arms are taken in one axis system and
// one load gives one torque whichever axes it is typed about (N·mm).
double Shear_Centre_Moment(double angle, double y_M, double z_M, double V_y, double V_z);
// The decision of the row as the verification run stored it with the row's
// result (Store_Force_Decisions), which every place that shows a force or
// leaves it out reads: the roads, the input protocol, the result table and
// the refusal lines. A row whose result holds no stored decision (outside a
// run: a page, a test) is decided now by the same rule.
Force_Decision Load_Combination_Decision(const Position_Record* position, int row);
// The run stores the decision of every row with its result, after the
// position is prepared (its switches fitted to the section) and before the
// input protocol shows the forces. Nothing without results of every row.
void Store_Force_Decisions(Position_Record* position);
// The parts of the stored decision that the callers ask for: the St.
// Venant torque of the row that the roads verify (N·mm; 0 with torsion off),
// the given forces the switches leave out, those the section's warping rule
// refuses, and whether the row is one to check: one with loads under the
// switches or with a given force that a switch or the section leaves out
// (which its check refuses), so that it is never taken for an unloaded one.
double   Load_Combination_Torque(const Position_Record* position, int row);
unsigned Load_Combination_Switched_Off(const Position_Record* position, int row);
unsigned Load_Combination_Unwarped(const Position_Record* position, int row);
int      Load_Combination_to_Check(const Position_Record* position, int row);

// Frees the old list, sets unit system, axes and total-torsion flags to 0 and
// allocates max(n, 1) zeroed combinations named " ". Nothing for null.
void Alloc_Load_Combinations(Position_Record* position, int n);
void Copy_Load_Combinations(const Position_Record* source, Position_Record* target);
// 0 written or read; 1 on a write or read error, a null argument, a block
// newer than the program's or a count beyond LOAD_COMBINATION_LIMIT. A short
// block leaves the combinations not read at zero.
int  Write_Load_Combinations(FILE* file, Position_Record* position);
int  Read_Load_Combinations(FILE* file, Position_Record* position);
// The table (more than four combinations) or lines of the input protocol.
void Print_Load_Combinations(Position_Record* position, FILE* print, int results_mode);
// The name of a combination as every line of the list prints it: without
// its surrounding blanks, each byte the print font draws as a sign of its
// own as its nearest letter (Oli_Typed_Text); empty when nothing is left.
// The lines and the table of the input protocol, the results table and a
// combination's heading take it, so no name prints raw.
Oli_Typed Load_Combination_Printed_Name(const Load_Combination* combination);

#endif
