// Eccentric bolt group: polar moment of the group and the bolt forces.
#include "connections/boltgroup.h"

#include <cmath>
#include <cstdio>

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"

static const double SMALL = 0.001;
static const size_t NOTE_SIZE = 212;   // at most 211 characters and the terminator

static void _Set_Out(double* out, double value)
{
    if (out != nullptr) *out = value;
}

void Bolt_Group_Polar_Moment(int n, const double* y, const double* z, const double* f,
                             double* y_s, double* z_s, double* a_sum, double* s_z,
                             double* s_y, double* i_p, int reference, double y_0,
                             double z_0)
{
    double a = 0.0, sy = 0.0, sz = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = f != nullptr ? f[i] : 1.0;
        a += w;
        sy += w * y[i];
        sz += w * z[i];
    }
    double ys = sy, zs = sz;   // the plain sums when the weights vanish
    if (a > SMALL) {
        ys = sy / a;
        zs = sz / a;
    }
    double y_ref = ys, z_ref = zs;
    if (reference == 1) {
        y_ref = 0.0;
        z_ref = 0.0;
    } else if (reference != 0) {
        y_ref = y_0;
        z_ref = z_0;
    }
    double qz = 0.0, qy = 0.0;
    for (int i = 0; i < n; ++i) {
        const double w = f != nullptr ? f[i] : 1.0;
        qz += w * (z[i] - z_ref) * (z[i] - z_ref);
        qy += w * (y[i] - y_ref) * (y[i] - y_ref);
    }
    if (n <= 0) ys = zs = a = qz = qy = 0.0;
    _Set_Out(y_s, ys);
    _Set_Out(z_s, zs);
    _Set_Out(a_sum, a);
    _Set_Out(s_z, qz);
    _Set_Out(s_y, qy);
    _Set_Out(i_p, qy + qz);
}

static void _Print_Bolt_Head(FILE* file, const double* f, double v_y, double v_z, const Bolt_Group_Forces_Result& r)
{
    const char* p = Print_Line_Prefix;
    Para_Printf(file, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n",
                p, r.y_s, r.z_s);
    Para_Printf(file,
                "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
                "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                p, Protocol_Mult_Dot, r.a_sum, r.inertia * 0.01);
    Para_Printf(file,
                "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "
                "M╬\\x╬r' = %.2lf kNm\n",
                p, v_y * 0.001, v_z * 0.001, r.m_c * 1e-6);
    if (f == nullptr) {
        Para_Printf(file,
                    "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                    "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                    "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                    p, Protocol_Mult_Dot, Protocol_Mult_Dot);
    } else {
        Para_Printf(file,
                    "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - "
                    "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  T╬\\z,i╬r╬r = f╬\\vt,i╬r %s "
                    "(V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "
                    "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                    p, Protocol_Mult_Dot, Protocol_Mult_Dot, Protocol_Mult_Dot, Protocol_Mult_Dot);
    }
}

// T_y,i = f_i (V_y/A - M/I z_i), T_z,i = f_i (V_z/A + M/I y_i) about the
// centroid, the bolt's resultant T_i = (T_y,i² + T_z,i²)^½; the whole moment
// is lost where the moment of inertia vanishes (a single bolt, or all bolts on
// the line that the mode uses). The walk stops at bolt k.
static void _Bolt_Resultants(int n, const double* y, const double* z, const double* f, double v_y, double v_z,
                             int k, int mode, Bolt_Group_Forces_Result* r)
{
    for (int i = 0; i < n; ++i) {
        const double w = f != nullptr ? f[i] : 1.0;
        double ty = 0.0, tz = 0.0;
        if (r->a_sum > SMALL) {
            ty = w * v_y / r->a_sum;
            tz = w * v_z / r->a_sum;
        }
        const double inertia = r->inertia;
        if (inertia > SMALL) {
            if (mode != 1) ty -= w * r->m_c * (z[i] - r->z_s) / inertia;
            if (mode != 2) tz += w * r->m_c * (y[i] - r->y_s) / inertia;
        } else if (std::fabs(r->m_c) > SMALL) {
            r->moment_lost = 1;
            r->rest = r->m_c;
        }
        const double t = std::sqrt(ty * ty + tz * tz);
        if (i == k) {
            r->ty_k = ty;
            r->tz_k = tz;
            r->t_k = t;
            r->found = 1;
            return;
        }
        if (t > r->t_max) {
            r->t_max = t;
            r->i_max = i;
        }
    }
}

// The line of bolt k: its place about the centroid and its forces.
static void _Print_Bolt_Line(FILE* file, const double* y, const double* z, double v_y, double v_z, int k,
                             const Bolt_Group_Forces_Result& r)
{
    const double ty_kn = r.ty_k * 0.001, tz_kn = r.tz_k * 0.001, t_kn = r.t_k * 0.001;
    Para_Printf(file, "%s%s %d: ╬t", Print_Line_Prefix, "Punkt", k + 1);
    Para_Printf(file, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k + 1, y[k] - r.y_s, k + 1, z[k] - r.z_s);
    if (std::fabs(v_y) >= SMALL && std::fabs(v_z) < SMALL && std::fabs(r.m_c) < SMALL)
        Para_Printf(file, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k + 1, k + 1, t_kn);
    else if (std::fabs(v_y) < SMALL && std::fabs(r.m_c) < SMALL)
        Para_Printf(file, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k + 1, k + 1, t_kn);
    else
        Para_Printf(file, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k + 1, ty_kn,
                    k + 1, tz_kn, k + 1, t_kn);
}

static void _Print_Bolt_Forces(FILE* file, int level, int mode, int n, const double* y, const double* z,
                               const double* f, double v_y, double v_z, int k, const Bolt_Group_Forces_Result& r)
{
    const char* p = Print_Line_Prefix;
    if (level > 0 && mode == 0) _Print_Bolt_Head(file, f, v_y, v_z, r);
    if (r.found)
        _Print_Bolt_Line(file, y, z, v_y, v_z, k, r);
    else if (r.t_max > SMALL)
        Para_Printf(file, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n", p,
                    r.i_max + 1, r.t_max * 0.001, n);
    else
        Para_Printf(file, "%sMaximale Beanspruchung nicht ermittelbar %s\n", p, Oli_Mark_Error());
    if (r.moment_lost) {
        char note[NOTE_SIZE];
        snprintf(note, sizeof note,
                 "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht "
                 "aufgenommen werden (n╬\\x╬r%sn╬\\z╬r < 2)",
                 r.rest * 1e-6, Protocol_Mult_Dot);
        Oli_Line_Note(file, note);
    }
}

double Bolt_Group_Forces_of(int n, const double* y, const double* z, const double* f, double v_y, double v_z,
                            double m_x, double y_0, double z_0, int k, int mode,
                            Bolt_Group_Forces_Result* result)
{
    Bolt_Group_Forces_Result* r = result;
    *r = {};
    if ((std::fabs(v_y) < SMALL && std::fabs(v_z) < SMALL && std::fabs(m_x) < SMALL) || n < 1) return 0.0;
    r->loaded = 1;
    double s_z = 0.0, s_y = 0.0, i_p = 0.0;
    Bolt_Group_Polar_Moment(n, y, z, f, &r->y_s, &r->z_s, &r->a_sum, &s_z, &s_y, &i_p, 0, 0.0, 0.0);
    r->inertia = mode == 1 ? s_y : mode == 2 ? s_z : i_p;
    r->m_c = m_x + v_y * (r->z_s - z_0) + v_z * (y_0 - r->y_s);
    _Bolt_Resultants(n, y, z, f, v_y, v_z, k, mode, r);
    return r->found ? r->t_k : r->t_max;
}

void Print_Bolt_Group_Forces_Result(FILE* file, int level, int mode, int n, const double* y, const double* z,
                                    const double* f, double v_y, double v_z, int k,
                                    const Bolt_Group_Forces_Result* result)
{
    if (!result->loaded) return;
    _Print_Bolt_Forces(file, level, mode, n, y, z, f, v_y, v_z, k, *result);
}

double Print_Bolt_Group_Forces(int n, const double* y, const double* z, const double* f,
                               double v_y, double v_z, double m_x, double y_0,
                               double z_0, int k, int mode, double* t_y, double* t_z,
                               double* m_rest, FILE* file, int level)
{
    _Set_Out(t_y, 0.0);
    _Set_Out(t_z, 0.0);
    _Set_Out(m_rest, 0.0);
    if (t_y == nullptr || t_z == nullptr) k = -1;
    Bolt_Group_Forces_Result r;
    const double t = Bolt_Group_Forces_of(n, y, z, f, v_y, v_z, m_x, y_0, z_0, k, mode, &r);
    if (!r.loaded) return 0.0;
    if (file != nullptr) Print_Bolt_Group_Forces_Result(file, level, mode, n, y, z, f, v_y, v_z, k, &r);
    _Set_Out(m_rest, r.rest);
    if (r.found) {
        *t_y = r.ty_k;
        *t_z = r.tz_k;
    }
    return t;
}

void Bolt_Group_Check_of(double t_max, double f_v_rd, int moment_lost, Bolt_Group_Check_Result* result)
{
    Bolt_Group_Check_Result& r = *result;
    r = {};
    r.t_max = t_max;
    r.f_v_rd = f_v_rd;
    r.verified = !moment_lost && Resistance_Holds(f_v_rd) && std::isfinite(t_max);
    if (!r.verified) return;
    r.U = Resistance_Utilisation(t_max, f_v_rd);
    r.fails = Judged_Utilisation_Fails(r.U);
}

void Print_Bolt_Group_Check_Result(FILE* file, const Bolt_Group_Check_Result* result)
{
    const Bolt_Group_Check_Result& r = *result;
    if (!file || !r.verified) return;
    // The signs and the mark as the utilisation was judged: a force within
    // the allowance above F_v,Rd reads "≈" beside U = 1.000.
    Para_Printf(file, "%sNachweis:  max T╬\\i╬r = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n",
                Print_Line_Prefix, r.t_max * 0.001, Judged_Compare_Sign(r.t_max, r.f_v_rd), r.f_v_rd * 0.001, r.U,
                Compare_Sign((float)r.U, 1.0f), r.fails ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
}
