// profdist.cpp - the weld line section of a profile weld connection and the
// distribution of the design forces to its seams.
// The seams of the table form one line cross-section (every seam a thin
// rectangle a x l). Its section values are taken about its own centroid
// (y_w, z_w); the design forces, which act at the profile's centroid, are
// moved there (M_w,y = M_y - N z_w, M_w,z = M_z + N y_w) and distributed by
// the bending theory of the line section: every seam takes the normal force
// of the stress at its centre and the moments of its own stiffness. Shear
// forces go by the conventional split in mode 0, by the seams' own stiffness
// in mode 1 and by the seams' shares of the shear area in mode 2. The sum
// of the seams' forces gives back N, M_y and M_z about the profile's
// centroid (and V_y, V_z in the modes that distribute shear); the sum check
// proves it before any seam is verified.
// Units: table forces kN and kN m, seam forces N and N mm, lengths mm.
#include "connections/profdist.h"

#include <algorithm>
#include <cmath>

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "platform/qeltwin.h"

static const double SMALL = 0.001;
static const double INDENT = 0.3;             // cm, indent and space of a block at level 2

struct Value_Item {
    const char* format;
    double      value;
};

// Working values of one distribution: the forces about the line section's
// centroid and the seams' stiffness about it.
struct Split {
    int    k;                  // parallel-axis factor: 0 in mode 1, else 1
    double N, M_y, M_z;        // kN, kN m
    double V_y, V_z;           // kN, taking part (modes 1 and 2)
    double D, D_own, S;
    double sum_I_y, sum_I_z, sum_I_yz;
    double dy[PROFWELD_SLOTS], dz[PROFWELD_SLOTS];
    double I_y[PROFWELD_SLOTS], I_z[PROFWELD_SLOTS], I_yz[PROFWELD_SLOTS];
};

// Running sums of the seams' forces about the profile's centroid (N, N mm).
struct Sums {
    double N, M_y, M_z, V_y, V_z;
};

// A block of the report: at level 2 and above preceded by a space and
// indented by 0.3 cm. 1 when the block is written.
static int _Block_Begin(FILE* file, int level)
{
    if (file == nullptr || level < 1) return 0;
    if (level >= 2) {
        Para_AddSpace(INDENT);
        Para_SetIndent(Para_GetIndent() + INDENT);
    }
    return 1;
}

static void _Block_End(int level)
{
    if (level >= 2) Para_SetIndent(Para_GetIndent() - INDENT);
}

// The items whose value exceeds 0.001 in magnitude, separated by sep.
static void _Print_Value_List(FILE* file, const Value_Item* items, int count, const char* sep)
{
    int first = 1;
    for (int i = 0; i < count; ++i) {
        if (std::fabs(items[i].value) <= SMALL) continue;
        if (!first) Para_Printf(file, "%s", sep);
        Para_Printf(file, items[i].format, items[i].value);
        first = 0;
    }
}

void Profile_Weld_Section_Values(Profile_Weld_Table* table)
{
    if (table == nullptr) return;
    const double A = table->A_w;
    table->y_w = A > SMALL ? table->sum_yA / A : 0.0;
    table->z_w = A > SMALL ? table->sum_zA / A : 0.0;
    // Steiner back from the profile's centroid to the line section's own.
    table->I_w_y = table->sum_zzA - table->z_w * table->z_w * A;
    table->I_w_z = table->sum_yyA - table->y_w * table->y_w * A;
    table->I_w_yz = table->sum_yzA - table->y_w * table->z_w * A;
}

int Profile_Weld_Check_Forces(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                              Profile_Weld_Forces_Result* result)
{
    Profile_Weld_Forces_Result& r = *result;
    r = {};
    r.N = table->N, r.M_y = table->M_y, r.M_z = table->M_z;
    r.V_y = table->V_y, r.V_z = table->V_z, r.M_x = table->M_x;
    const double given[6] = {table->N, table->M_y, table->M_z, table->V_y, table->V_z, table->M_x};
    for (double value : given) {
        if (std::isfinite(value)) continue;
        QUBReport("Profilschweißung: Bemessungsgröße ist keine Zahl: Nachweis nicht möglich");
        return r.not_a_number = 1;
    }
    r.torsion = std::fabs(table->M_x) > SMALL;
    r.torsion_failed = table->torsion_failed = r.torsion && table->W_w_t < SMALL;
    r.ring_note = r.torsion && !r.torsion_failed && !connection->one_throat;
    return r.torsion_failed;
}

void Print_Profile_Weld_Forces_Result(FILE* file, int level, const Profile_Weld_Forces_Result* result)
{
    const char* p = Print_Line_Prefix;
    const Profile_Weld_Forces_Result& r = *result;
    if (r.not_a_number) {
        Para_Printf(file, "%sBemessungsgröße ist keine Zahl  ê  Nachweis nicht möglich %s\n", p,
                    Oli_Mark_Error());
        Para_AddSpace(INDENT);
        return;
    }
    const int block = _Block_Begin(file, level);
    if (block) {
        Para_Printf(file, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", p);
        const Value_Item forces[] = {
            {"N╬\\Ed╬r = %.2lf kN", r.N},     {"M╬\\y,Ed╬r = %.2lf kNm", r.M_y},
            {"V╬\\z,Ed╬r = %.2lf kN", r.V_z}, {"M╬\\z,Ed╬r = %.2lf kNm", r.M_z},
            {"V╬\\y,Ed╬r = %.2lf kN", r.V_y}, {"M╬\\x,Ed╬r = %.2lf kNm", r.M_x}};
        Para_Printf(file, "%s", p);
        _Print_Value_List(file, forces, 6, ",  ");
        Para_Printf(file, "\n");
        if (r.ring_note)
            Para_Printf(file,
                        "%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes "
                        "Hohlprofil ermittelt\n",
                        p);
    }
    if (r.torsion_failed)
        Para_Printf(file, "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden, %s\n",
                    p, Oli_Mark_Not_Ok());
    if (block) _Block_End(level);
    if (r.torsion_failed) Para_AddSpace(INDENT);
}

// A torsional moment needs a closed weld ring (W_w,t > 0); without one it is
// not dropped but fails the verification with its reason. A design force that
// is no number fails it too: no stress and no utilisation could be formed.
int Profile_Weld_Print_Forces(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                              FILE* file, int level)
{
    Profile_Weld_Forces_Result r;
    const int failed = Profile_Weld_Check_Forces(connection, table, &r);
    if (file != nullptr) Print_Profile_Weld_Forces_Result(file, level, &r);
    return failed;
}

// The note on the root radii: a weld all round a rolled profile runs along
// its straight faces only.
static int _Radii_Ignored(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table)
{
    const Profile_Record& pr = connection->profile;
    if (!connection->one_throat || !pr.rolled || pr.r <= 0.1) return 0;
    if (pr.type == PROFILE_FLAT || Profile_Is_Circular(pr.type)) return 0;
    return pr.type != PROFILE_RECT_HOLLOW || table->leg_top <= SMALL;
}

static double _Offset(double value)
{
    return std::fabs(value) <= 0.01 ? 0.0 : value;
}

void Profile_Weld_Print_Section_Values(const Profile_Weld_Connection* connection,
                                       const Profile_Weld_Table* table, FILE* file, int level)
{
    if (!_Block_Begin(file, level)) return;
    const char* p = Print_Line_Prefix;
    Para_Printf(file, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n", p);
    if (_Radii_Ignored(connection, table))
        Para_Printf(file, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n",
                    p);
    if (table->A_w > SMALL) {
        Para_Printf(file, "%s▓A╬\\w╬r = %.2lf cm²,  ", p, table->A_w / 100.0);
        if (connection->distribution_mode == PROFWELD_SPLIT_CONVENTIONAL) {
            if (table->A_w_y > SMALL) Para_Printf(file, "A╬\\w,y╬r = %.2lf cm²,  ", table->A_w_y / 100.0);
            if (table->A_w_z > SMALL) Para_Printf(file, "A╬\\w,z╬r = %.2lf cm²,  ", table->A_w_z / 100.0);
        }
        Para_Printf(file, "▓l╬\\w╬r = %.1lf cm\n", table->l_w / 10.0);
    }
    Para_Printf(file, "%s", p);
    const Value_Item inertia[] = {{"I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", table->I_w_y * 1e-4},
                                  {"I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", table->I_w_z * 1e-4},
                                  {"I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", table->I_w_yz * 1e-4}};
    _Print_Value_List(file, inertia, 3, "");
    if (table->W_w_t > SMALL) Para_Printf(file, "W╬\\w,t╬r = %.2lf cm·,  ", table->W_w_t * 0.001);
    if (!table->half_symmetry) Para_Printf(file, "úy╬\\w╬r = %.1lf mm,  ", _Offset(table->y_w));
    Para_Printf(file, "úz╬\\w╬r = %.1lf mm\n", _Offset(table->z_w));
    _Block_End(level);
}

// Moments about the centroid of the line section (kN m) from the design
// forces at the profile's centroid: with z downwards sum(sigma z dA) = M_y and
// -sum(sigma y dA) = M_z, so M_w,y = M_y - N z_w and M_w,z = M_z + N y_w.
// Always moved: under a large N even a tiny offset would fail the sum check.
static void _Transfer_Moments(Profile_Weld_Table* table)
{
    table->M_w_y = table->M_y - table->N * 0.001 * table->z_w;
    table->M_w_z = table->M_z + table->N * 0.001 * table->y_w;
}

// Stiffness of every seam about the line section's centroid, with the
// parallel-axis terms unless mode 1 distributes by the seams' own stiffness.
static void _Prepare_Split(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                           Split* s)
{
    const int mode = connection->distribution_mode;
    s->k = mode == PROFWELD_SPLIT_OWN ? 0 : 1;
    s->N = table->N;
    s->M_y = table->M_w_y;
    s->M_z = table->M_w_z;
    s->V_y = mode == PROFWELD_SPLIT_CONVENTIONAL ? 0.0 : table->V_y;
    s->V_z = mode == PROFWELD_SPLIT_CONVENTIONAL ? 0.0 : table->V_z;
    s->sum_I_y = s->sum_I_z = s->sum_I_yz = 0.0;
    for (int i = 0; i < PROFWELD_SLOTS; ++i) {
        const Profile_Weld_Seam& w = table->seam[i];
        s->dz[i] = w.z - table->z_w;
        s->dy[i] = w.y - table->y_w;
        s->I_y[i] = s->k * w.A * s->dz[i] * s->dz[i] + w.I_y_own;
        s->I_z[i] = s->k * w.A * s->dy[i] * s->dy[i] + w.I_z_own;
        s->I_yz[i] = s->k * w.A * s->dz[i] * s->dy[i] + w.I_yz_own;
        s->sum_I_y += s->I_y[i];
        s->sum_I_z += s->I_z[i];
        s->sum_I_yz += s->I_yz[i];
    }
    s->D = table->I_w_z * table->I_w_y - table->I_w_yz * table->I_w_yz;
    s->D_own = s->sum_I_z * s->sum_I_y - s->sum_I_yz * s->sum_I_yz;
    s->S = std::max(s->sum_I_z, s->sum_I_y);
}

// Mode 1: the shear forces by the seams' own stiffness alone.
static void _Own_Shear(const Split* s, int i, double* V_y, double* V_z)
{
    *V_y = *V_z = 0.0;
    if (std::fabs(s->D_own) > SMALL) {
        const double f = 1000.0 / s->D_own;
        *V_y = f * ((s->I_yz[i] * s->sum_I_z - s->sum_I_yz * s->I_z[i]) * s->V_z +
                    (s->sum_I_y * s->I_z[i] - s->I_yz[i] * s->sum_I_yz) * s->V_y);
        *V_z = f * ((s->I_yz[i] * s->sum_I_y - s->sum_I_yz * s->I_y[i]) * s->V_y +
                    (s->sum_I_z * s->I_y[i] - s->I_yz[i] * s->sum_I_yz) * s->V_z);
        return;
    }
    if (s->S <= SMALL) return;
    const double r_z = s->I_z[i] / s->S, r_y = s->I_y[i] / s->S;
    if (r_z > SMALL) {
        *V_y = 1000.0 * s->V_y * r_z;
        *V_z = 1000.0 * s->V_z * (r_y > SMALL ? r_y : r_z);
    } else if (r_y > SMALL) {
        *V_y = 1000.0 * s->V_y * r_y;
        *V_z = 1000.0 * s->V_z * r_y;
    }
}

// Mode 2: a shear force is no bending moment. It goes to the seams of its
// class by their share of the line section's shear area in its direction,
// V_z,i = V_z A_i/A_w,z and V_y,i = V_y A_i/A_w,y (the areas of the
// conventional split), so that every seam of a class carries the same shear
// stress V/A_w; the moments keep the distribution with the parallel-axis
// terms. Without area of a class its shear force is not given back, and the
// sum check fails.
static void _Area_Shear(const Profile_Weld_Table* table, const Split* s, Profile_Weld_Seam* w)
{
    if (w->z_class) {
        if (table->A_w_z > SMALL) w->V_z = 1000.0 * s->V_z * w->A / table->A_w_z;
    } else if (table->A_w_y > SMALL) {
        w->V_y = 1000.0 * s->V_y * w->A / table->A_w_y;
    }
}

// The forces of seam i (N, N mm) by the bending theory of the line section.
static void _Seam_Forces(const Profile_Weld_Table* table, const Split* s, int i, Profile_Weld_Seam* w)
{
    w->N = w->M_y = w->M_z = w->V_y = w->V_z = 0.0;
    const double I_y = table->I_w_y, I_z = table->I_w_z, I_yz = table->I_w_yz;
    const double dy = s->dy[i], dz = s->dz[i];
    if (std::fabs(s->D) > SMALL) {
        const double f = 1e6 / s->D;
        const double P = dz * I_z - dy * I_yz, Q = dz * I_yz - dy * I_y;
        const double N_share = table->A_w > SMALL ? 1000.0 * s->N / table->A_w : 0.0;
        w->N = w->A * (f * (P * s->M_y + Q * s->M_z) + N_share);
        w->M_y = f * ((I_yz * w->I_y_own - w->I_yz_own * I_y) * s->M_z +
                      (I_z * w->I_y_own - I_yz * w->I_yz_own) * s->M_y);
        w->M_z = f * ((I_yz * w->I_z_own - w->I_yz_own * I_z) * s->M_y +
                      (I_y * w->I_z_own - I_yz * w->I_yz_own) * s->M_z);
    }
    if (s->k == 0) _Own_Shear(s, i, &w->V_y, &w->V_z);
    else _Area_Shear(table, s, w);
}

// Stresses at the used end points of a seam from its forces: the normal
// stress linear over the seam by its own moments, the shear stresses uniform.
static void _Seam_Stresses(double z_s, Profile_Weld_Seam* w)
{
    const int area = w->A > SMALL;
    for (int j = 0; j < PROFWELD_POINTS; ++j) {
        w->sigma[j] = w->tau_y[j] = w->tau_z[j] = 0.0;
        if (w->point_z[j] <= -SMALL) continue;
        double sigma = area ? w->N / w->A : 0.0;
        if (w->I_y_own > SMALL) sigma += (w->point_z[j] - (w->z + z_s)) * w->M_y / w->I_y_own;
        if (w->I_z_own > SMALL) sigma -= (w->point_y[j] - w->y) * w->M_z / w->I_z_own;
        w->sigma[j] = sigma;
        w->tau_y[j] = area ? w->V_y / w->A : 0.0;
        w->tau_z[j] = area ? w->V_z / w->A : 0.0;
    }
}

static void _Print_Seam_Forces(const Profile_Weld_Table* table, int i, FILE* file)
{
    const Profile_Weld_Seam& w = table->seam[i];
    const Value_Item forces[] = {{"╬tN╬\\w╬r = %.2lf kN ", w.N * 0.001},
                                 {"╬tM╬\\y,w╬r = %.2lf kNm ", w.M_y * 1e-6},
                                 {"╬tM╬\\z,w╬r = %.2lf kNm ", w.M_z * 1e-6},
                                 {"╬tV╬\\y,w╬r = %.2lf kN ", w.V_y * 0.001},
                                 {"╬tV╬\\z,w╬r = %.2lf kN ", w.V_z * 0.001}};
    int any = 0;
    for (const Value_Item& f : forces) any |= std::fabs(f.value) > SMALL;
    if (!any) return;
    Para_Printf(file, "%s%s %d: ", Print_Line_Prefix, table->label, w.number);
    const int partner = w.mirror_of;
    if (table->half_symmetry && partner >= 0 && partner < PROFWELD_SLOTS)
        Para_Printf(file, "╬tsiehe %s %d", table->label, table->seam[partner].number);
    else
        _Print_Value_List(file, forces, 5, "");
    Para_Printf(file, "\n");
}

static int _Distribution_Runs(const Profile_Weld_Connection* connection, const Profile_Weld_Table* t)
{
    if (Profile_Weld_Ring(connection->profile.type)) return 0;
    if (std::fabs(t->N) > SMALL || std::fabs(t->M_y) > SMALL || std::fabs(t->M_z) > SMALL) return 1;
    return connection->distribution_mode != PROFWELD_SPLIT_CONVENTIONAL &&
           (std::fabs(t->V_y) > SMALL || std::fabs(t->V_z) > SMALL);
}

enum { MISSED_FORCES = 1, MISSED_SHEAR = 2 };

// The distribution over the seams; 0, or the MISSED_* bits of the design
// forces the seams' forces do not give back.
static int _Distribute_to_Seams(const Profile_Weld_Connection* connection, Profile_Weld_Table* table)
{
    Split s;
    _Prepare_Split(connection, table, &s);
    // Every existing seam takes part, so that the sum check fails only on
    // the mechanics.
    int order[PROFWELD_SLOTS];
    const int n = Profile_Weld_Seam_Order(table, order);
    Sums sum = {0, 0, 0, 0, 0};
    for (int v = 0; v < n; ++v) {
        const int i = order[v];
        Profile_Weld_Seam* w = &table->seam[i];
        _Seam_Forces(table, &s, i, w);
        _Seam_Stresses(connection->profile.z_s, w);
        sum.N += w->N;
        sum.M_y += w->N * w->z + w->M_y;
        sum.M_z += -w->N * w->y + w->M_z;
        sum.V_y += w->V_y;
        sum.V_z += w->V_z;
    }
    int missed = 0;
    if (std::fabs(0.001 * sum.N - table->N) > SMALL || std::fabs(1e-6 * sum.M_y - table->M_y) > SMALL ||
        std::fabs(1e-6 * sum.M_z - table->M_z) > SMALL)
        missed |= MISSED_FORCES;
    if (connection->distribution_mode != PROFWELD_SPLIT_CONVENTIONAL &&
        (std::fabs(0.001 * sum.V_y - table->V_y) > SMALL || std::fabs(0.001 * sum.V_z - table->V_z) > SMALL))
        missed |= MISSED_SHEAR;
    return missed;
}

static void _Print_Missed(FILE* file, const Profile_Weld_Distribution_Result& r)
{
    if (r.missed_forces)
        Para_Printf(file, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n", Print_Line_Prefix,
                    Oli_Mark_Not_Ok());
    if (r.missed_shear)
        Para_Printf(file, "%sQuerkräfte können nicht aufgenommen werden, %s\n", Print_Line_Prefix,
                    Oli_Mark_Not_Ok());
}

// Conventional split: V_z uniformly over the seams of the z class, V_y over
// those of the y class. The ring takes it in every mode (its shear stress
// follows from the two), the other types in mode 0 only; in modes 1 and 2
// every seam keeps the shear of the distribution. 0, or 1 when a shear
// force finds no seam of its class.
static int _Conventional_Split(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                               Profile_Weld_Distribution_Result* r)
{
    table->tau_y_conv = table->tau_z_conv = 0.0;
    if (connection->distribution_mode != PROFWELD_SPLIT_CONVENTIONAL && !Profile_Weld_Ring(connection->profile.type))
        return 0;
    r->split_y_failed = std::fabs(table->V_y) >= SMALL && table->A_w_y < SMALL;
    r->split_z_failed = std::fabs(table->V_z) >= SMALL && table->A_w_z < SMALL;
    if (r->split_y_failed || r->split_z_failed) return 1;
    if (std::fabs(table->V_z) < SMALL) table->A_w_z = 0.0;
    if (std::fabs(table->V_y) < SMALL) table->A_w_y = 0.0;
    if (table->A_w_y > SMALL) table->tau_y_conv = 1000.0 * table->V_y / table->A_w_y;
    if (table->A_w_z > SMALL) table->tau_z_conv = 1000.0 * table->V_z / table->A_w_z;
    return 0;
}

// The ring of a round bar or tube as one line section: sigma from N and the
// moments about its centroid at every used end point.
static void _Ring_Stresses(const Profile_Weld_Connection* connection, Profile_Weld_Table* table)
{
    table->sigma_N = table->A_w > SMALL ? 1000.0 * table->N / table->A_w : 0.0;
    const int bend_y = std::fabs(table->M_w_y) > SMALL && table->I_w_y > SMALL;
    const int bend_z = std::fabs(table->M_w_z) > SMALL && table->I_w_z > SMALL;
    const double z_s = connection->profile.z_s;
    for (Profile_Weld_Seam& w : table->seam) {
        if (!w.exists) continue;
        for (int j = 0; j < PROFWELD_POINTS; ++j) {
            w.sigma[j] = w.tau_y[j] = w.tau_z[j] = 0.0;
            if (w.point_z[j] <= -SMALL) continue;
            double sigma = table->sigma_N;
            if (bend_y) sigma += (w.point_z[j] - (table->z_w + z_s)) * 1e6 * table->M_w_y / table->I_w_y;
            if (bend_z) sigma -= (w.point_y[j] - table->y_w) * 1e6 * table->M_w_z / table->I_w_z;
            w.sigma[j] = sigma;
        }
    }
}

// The moments moved to the line section's centroid, where they differ from
// the design moments.
static void _Print_Moved_Moments(const Profile_Weld_Table* table, FILE* file, int level)
{
    const int y = std::fabs(table->M_w_y - table->M_y) > SMALL;
    const int z = std::fabs(table->M_w_z - table->M_z) > SMALL;
    if ((!y && !z) || file == nullptr || level < 2) return;
    _Block_Begin(file, level);
    const char* p = Print_Line_Prefix;
    if (y)
        Para_Printf(file, "%sM╬\\w,y╬r = M╬\\y,Ed╬r - N╬\\Ed╬r%sz╬\\w╬r = %.2lf kNm", p, Protocol_Mult_Dot,
                    table->M_w_y);
    if (z)
        Para_Printf(file, "%sM╬\\w,z╬r = M╬\\z,Ed╬r + N╬\\Ed╬r%sy╬\\w╬r = %.2lf kNm", y ? ",  " : p,
                    Protocol_Mult_Dot, table->M_w_z);
    Para_Printf(file, "\n");
    _Block_End(level);
}

static void _Reset_Seam_Results(Profile_Weld_Table* table)
{
    for (Profile_Weld_Seam& w : table->seam) {
        w.N = w.M_y = w.M_z = w.V_y = w.V_z = 0.0;
        for (int j = 0; j < PROFWELD_POINTS; ++j) {
            w.sigma[j] = w.tau_y[j] = w.tau_z[j] = 0.0;
            w.contact[j] = 0;
        }
    }
}

int Profile_Weld_Distribute_of(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                               Profile_Weld_Distribution_Result* result)
{
    Profile_Weld_Distribution_Result& r = *result;
    r = {};
    _Reset_Seam_Results(table);
    _Transfer_Moments(table);
    table->tau_T = table->W_w_t >= SMALL ? 1e6 * table->M_x / table->W_w_t : 0.0;
    r.runs = _Distribution_Runs(connection, table);
    r.conventional = connection->distribution_mode == PROFWELD_SPLIT_CONVENTIONAL &&
                     (std::fabs(table->V_y) > SMALL || std::fabs(table->V_z) > SMALL);
    const int missed = r.runs ? _Distribute_to_Seams(connection, table) : 0;
    r.missed_forces = (missed & MISSED_FORCES) != 0;
    r.missed_shear = (missed & MISSED_SHEAR) != 0;
    r.failed = missed != 0;
    if (!r.failed) r.failed = _Conventional_Split(connection, table, &r);
    if (r.failed) return 1;
    if (Profile_Weld_Ring(connection->profile.type)) _Ring_Stresses(connection, table);
    return 0;
}

void Print_Profile_Weld_Distribution_Result(FILE* file, int level, int distribution,
                                            const Profile_Weld_Table* table,
                                            const Profile_Weld_Distribution_Result* result)
{
    const Profile_Weld_Distribution_Result& r = *result;
    _Print_Moved_Moments(table, file, level);
    const int block = distribution && (r.runs || r.conventional) && _Block_Begin(file, level);
    if (block) {
        // Tab stops counted in steps of 0.3 cm from the indent, set in cm.
        const double b = Para_GetIndent() / 0.3;
        const double steps[6] = {b + 7, b + 21, b + 35, b + 49, b + 63, b + 77};
        double tabs[6];
        for (int k = 0; k < 6; ++k) tabs[k] = 0.3 * steps[k];
        Para_SetTabs(2, nullptr, tabs, 6);
        Para_Printf(file, "%s╬HSchnittgrößenverteilung:\n", Print_Line_Prefix);
    }
    if (block && r.runs) {
        int order[PROFWELD_SLOTS];
        const int n = Profile_Weld_Seam_Order(table, order);
        for (int v = 0; v < n; ++v) _Print_Seam_Forces(table, order[v], file);
    }
    _Print_Missed(file, r);
    const char* line =
        "%sQuerkraft V╬\\%s╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen "
        "werden, %s\n";
    if (r.split_y_failed) Para_Printf(file, line, Print_Line_Prefix, "y", Oli_Mark_Not_Ok());
    if (r.split_z_failed) Para_Printf(file, line, Print_Line_Prefix, "z", Oli_Mark_Not_Ok());
    if (!r.failed && block && r.conventional) {
        Para_Printf(file, "%saus konventioneller Querkraftaufteilung:", Print_Line_Prefix);
        if (std::fabs(table->V_y) > SMALL) Para_Printf(file, "  V╬\\y,w╬r = %.2lf kN", table->V_y);
        if (std::fabs(table->V_z) > SMALL) Para_Printf(file, "  V╬\\z,w╬r = %.2lf kN", table->V_z);
        Para_Printf(file, "\n");
    }
    if (block) _Block_End(level);
    if (r.failed) Para_AddSpace(INDENT);
}

int Profile_Weld_Distribute(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                            FILE* file, int level, int distribution)
{
    Profile_Weld_Distribution_Result r;
    const int failed = Profile_Weld_Distribute_of(connection, table, &r);
    if (file != nullptr) Print_Profile_Weld_Distribution_Result(file, level, distribution, table, &r);
    return failed;
}
