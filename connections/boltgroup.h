// Eccentric bolt group in one shear plane: the shear forces V_y, V_z and the
// torsional moment M_x are moved into the centroid of the group; every bolt
// takes its share of the shear force plus the part of the moment its distance
// from the centroid gives (polar moment method).
// Units: coordinates mm, forces N, moments N·mm.
#ifndef KX_CONNECTIONS_BOLTGROUP_H
#define KX_CONNECTIONS_BOLTGROUP_H

#include <cstdio>

// Centroid, weight sum A' = Σ f_i, the sums of squares S_z = Σ f_i (z_i - z_ref)²,
// S_y = Σ f_i (y_i - y_ref)² and I_p = S_y + S_z about the reference point:
// the centroid (reference 0), the origin (reference 1) or (y_0, z_0) (any other
// value). f may be null (every bolt counts 1); every output may be null.
// n <= 0 gives 0 for all outputs.
void Bolt_Group_Polar_Moment(int n, const double* y, const double* z, const double* f,
                             double* y_s, double* z_s, double* a_sum, double* s_z,
                             double* s_y, double* i_p, int reference, double y_0,
                             double z_0);

// The forces of a bolt group: its centroid and the sums the mode uses, the
// moment about the centroid, what the group cannot carry, the largest bolt
// force or that of bolt k.
struct Bolt_Group_Forces_Result {
    int    loaded;         // a force acts on at least one bolt
    double y_s, z_s;       // centroid, mm
    double a_sum;          // A' = sum f_i
    double inertia;        // I_p' (mode 0), S_y (mode 1) or S_z (mode 2), mm²
    double m_c;            // moment about the centroid, N mm
    double rest;           // the moment the group does not carry (signed), N mm
    int    moment_lost;
    double t_max;          // the largest resultant (N) and its bolt
    int    i_max;
    int    found;          // bolt k was asked for and reached
    double ty_k, tz_k, t_k;   // its forces, N
};
// The forces into result (k < 0: the largest); returns the force of bolt k
// or the largest, 0 without load.
double Bolt_Group_Forces_of(int n, const double* y, const double* z, const double* f, double v_y, double v_z,
                            double m_x, double y_0, double z_0, int k, int mode,
                            Bolt_Group_Forces_Result* result);
// The lines of the forces (with level > 0 and mode 0 the group's values first).
void Print_Bolt_Group_Forces_Result(FILE* file, int level, int mode, int n, const double* y, const double* z,
                                    const double* f, double v_y, double v_z, int k,
                                    const Bolt_Group_Forces_Result* result);
// Force on bolt k (k >= 0 and both force outputs given) with its components,
// else the largest bolt force of the group. (y_0, z_0) is where the loads act.
// mode 0 uses I_p', mode 1 only S_y (forces from the moment only in z), mode 2
// only S_z (only in y). m_rest receives the moment the group does not carry,
// with its sign. Lines go to file when it is not null.
double Print_Bolt_Group_Forces(int n, const double* y, const double* z, const double* f,
                               double v_y, double v_z, double m_x, double y_0,
                               double z_0, int k, int mode, double* t_y, double* t_z,
                               double* m_rest, FILE* file, int level);

// The check of the largest bolt force against the design shear resistance
// of one bolt in the shear plane (EN 1993-1-8 Table 3.4: F_v,Ed <= F_v,Rd),
// its utilisation judged by the one rule of every check (Judged_Utilisation:
// above 1 and below 1.001 is 1 and met).
struct Bolt_Group_Check_Result {
    int    verified;     // a utilisation was formed: the group carries its moment
                         // and F_v,Rd is a finite force above 0
    double t_max;        // max T_i, N
    double f_v_rd;       // N
    double U;            // judged; 0 when not verified
    int    fails;        // U above 1 after the rule
};
void Bolt_Group_Check_of(double t_max, double f_v_rd, int moment_lost, Bolt_Group_Check_Result* result);
// The line "Nachweis: max T_i ... U = ..." of a verified check; nothing else.
void Print_Bolt_Group_Check_Result(FILE* file, const Bolt_Group_Check_Result* result);

#endif
