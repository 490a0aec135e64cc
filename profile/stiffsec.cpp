// stiffsec.cpp - section values and point stresses of a stiffened section.
// The points are evaluated once (unit stress coefficients, dwqb/dwqb_point.h)
// and combined with each force set; forces arrive in N and N mm and go to the
// engine in kN and kN cm, stresses come back in kN/cm2 (x 10: N/mm2).
#include "profile/stiffsec.h"

#include <cmath>

#include "dwqb/dwqb_point.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "profile/profgeom.h"
#include "profile/secvalues.h"

// Computes and prints the values of a stiffened section and turns force sets into stresses at its
// points. Stiffened_Section_Point_Stresses has to run first without forces, which locates the
// points and fills s_point_values through _Evaluate_Points; later calls with forces only combine
// those unit values. The array is shared by all records, so evaluating a second record replaces
// the values of the first, and force calls belong to the record evaluated last.
static const double NO_FORCE = 0.001;
static const double NO_MODULUS = 0.1;   // mm3

static DWQB_Point_Values s_point_values[STRESS_POINTS];

// Order of the caller's six forces. The engine has its own indices, so the values are carried over
// by name.
enum { F_N, F_MY, F_VZ, F_MZ, F_VY, F_TT };

void Stiffened_Section_Init(Stiffened_Section_Record* r)
{
    if (!r) return;
    Profile_Clear(&r->profile);
    for (Stiffener_Row& row : r->rows) row = Stiffener_Row{};
    r->openings = Plate_Openings{};
    r->l_mirrored = 0;
    r->point_count = 0;
    for (Stress_Point& p : r->points) p = Stress_Point{};
}

void Force_Set_Clear(double forces[6])
{
    if (!forces) return;
    for (int i = 0; i < 6; ++i) forces[i] = 0.0;
}

// Limits the count to the size of both point arrays: -3 gives 0, and anything above STRESS_POINTS
// gives STRESS_POINTS.
static int _Point_Count(const Stiffened_Section_Record* r)
{
    return r->point_count < 0 ? 0 : r->point_count > STRESS_POINTS ? STRESS_POINTS : r->point_count;
}

static void _Failure_Line(FILE* print)
{
    if (print)
        Para_Printf(print, "%sQuerschnittswerte nicht ermittelbar %s\n", Print_Line_Prefix,
                    Oli_Mark_Error());
}

int Print_Section_Values(Stiffened_Section_Record* record, Profile_Record* profile, FILE* print,
                         int style, int with_wpl)
{
    if (!record || !profile) return 1;
    const int check = Profile_Check_Geometry(profile, nullptr, 0, "");
    if (check) return check;
    // Kept from before the calculation, because the list prints y_s as the difference from this
    // value.
    const double y_S0 = profile->y_s;
    // The openings are passed as a bare double array, so the layout of Plate_Openings has to match
    // what this function reads. The calculation runs even when nothing is to be printed.
    if (Calc_Section_Values(profile, record->rows, (double*)&record->openings, record->l_mirrored,
                            0, nullptr)) {
        _Failure_Line(print);
        return 1;
    }
    if (!print || style <= 0) return 0;
    Para_Printf(print, "%s", Print_Line_Prefix);
    if (style == 1) {
        Para_Printf(print, "Querschnittswerte");
        Para_Printf(print, ": ");
    } else {
        Para_Printf(print, "╬_");
        Para_Printf(print, "Querschnittswerte");
        Para_Printf(print, "\n%s", Print_Line_Prefix);
    }
    // The profile is in mm and the list in cm: an area of 5380 mm² prints as 53.80 cm², and second
    // moments are divided by 10^4.
    Para_Printf(print,
                "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, "
                "I╬\\z╬r = %.2lf cm╬/4╬r\n",
                profile->A / 100, profile->z_s, profile->I_y / 1e4, profile->y_s - y_S0,
                profile->I_z / 1e4);
    if (with_wpl && (profile->W_pl_y > NO_MODULUS || profile->W_pl_z > NO_MODULUS)) {
        Para_Printf(print, "%s", Print_Line_Prefix);
        Para_Printf(print, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r",
                    profile->W_pl_y / 1000, profile->W_pl_z / 1000);
        Para_Printf(print, "\n");
    }
    return 0;
}

static int _Evaluate_Points(Stiffened_Section_Record* r, FILE* print)
{
    const int n = _Point_Count(r);
    for (int i = 0; i < n; ++i) r->points[i].sigma = r->points[i].tau = r->points[i].sigma_v = 0;
    if (Calc_Section_Values(&r->profile, r->rows, (double*)&r->openings, r->l_mirrored, n,
                            r->points)) {
        _Failure_Line(print);
        return 1;
    }
    int result = 0;
    for (int i = 0; i < n; ++i) {
        DWQB_Point_Values& v = s_point_values[i];
        // Reset before the id is looked at, so that a skipped point keeps nothing of the record
        // evaluated earlier.
        v = DWQB_Point_Values{};
        v.ref_kind = 1;
        v.axis_kind = 1;
        v.pole_kind = 2;
        const Stress_Point& p = r->points[i];
        if (p.id < 0) continue;
        // Coordinates go in as cm. A return of 0 is a failure; it is remembered while the
        // remaining points are still evaluated.
        if (!DWQB_Eval_Point(p.line, p.y / 10, p.z / 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &v)) result = 1;
    }
    return result;
}

int Stiffened_Section_Point_Stresses(Stiffened_Section_Record* record, const double forces[6],
                                     FILE* print)
{
    if (!record) return 1;
    if (!forces) return _Evaluate_Points(record, print);
    bool any = false;
    // One threshold serves forces in N and moments in N mm. If all six stay below it, the engine
    // is not called.
    for (int i = 0; i < 6; ++i) any = any || std::fabs(forces[i]) >= NO_FORCE;
    if (!any) return 0;
    // The torsion moment stays in the set: its shear stresses belong to tau.
    DWQB_Forces F = {};
    F.f[DWQB_F_N] = forces[F_N] * 0.001;
    // From N mm to kN cm is 10^-3 times 10^-1: a moment of 5e7 N mm becomes 5000 kN cm.
    F.f[DWQB_F_MY] = forces[F_MY] * 0.0001;
    F.f[DWQB_F_MZ] = forces[F_MZ] * 0.0001;
    F.f[DWQB_F_VY] = forces[F_VY] * 0.001;
    F.f[DWQB_F_VZ] = forces[F_VZ] * 0.001;
    F.f[DWQB_F_TT] = forces[F_TT] * 0.0001;
    const int n = _Point_Count(record);
    for (int i = 0; i < n; ++i) {
        Stress_Point& p = record->points[i];
        if (p.id < 0) continue;
        double out[3];
        // Unlike the evaluation, this stops at the first failure; points before it already hold
        // their new stresses, later ones their previous values.
        if (!DWQB_Point_Stresses(&s_point_values[i], &F, out)) return 1;
        p.sigma = out[0] * 10;
        p.tau = out[1] * 10;
        p.sigma_v = out[2] * 10;
    }
    return 0;
}
