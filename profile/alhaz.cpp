// alhaz.cpp - heat-affected zones of welded aluminium sections (see alhaz.h).
// The factors come from the alloy's row (EN 1999-1-1 Tables 3.2a, 3.2b, 3.3),
// where a row gives f_o,haz and f_u,haz without the ratios, they are formed.
#include "profile/alhaz.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "ktools/koliwrt.h"
#include "nad/nadec9.h"
#include "nad/nadset.h"
#include "profile/alguete.h"
#include "profile/material.h"
#include "profile/profgeom.h"

// γ_M2 of EN 1999-1-1 6.1.3 where the annex gives none.
static const double GAMMA_M2_RECOMMENDED = 1.25;

int Alu_Section_Welded(const Profile_Record* p)
{
    return p->material.family == MATERIAL_ALUMINIUM && p->kind == PROFILE_PARAMETRIC &&
           (p->type == PROFILE_BOX || !p->rolled);
}

// A ratio of the row, or f_haz/f where the row gives only the strengths; 0
// when neither is known.
static double _Row_Ratio(double rho, double f_haz, double f)
{
    if (rho > 0.0 && rho <= 1.0) return rho;
    if (f_haz > 0.0 && f > 0.0) return std::fmin(1.0, f_haz / f);
    return 0.0;
}

static double _Gamma_M2(void)
{
    const NAD_EC9_Param* ec9 = NAD_Get_EC9();
    return ec9 && ec9->gamma_m2 >= 0.5 ? ec9->gamma_m2 : GAMMA_M2_RECOMMENDED;
}

int Alu_HAZ_of(const Profile_Record* p, double gamma_M1, Alu_HAZ_Record* h)
{
    std::memset(h, 0, sizeof *h);
    // A single flat or round bar holds no weld.
    if (!Alu_Section_Welded(p) || p->type == PROFILE_FLAT || p->type == PROFILE_ROUND) return 0;
    h->f_o = p->material.f_y;
    h->f_u = p->material.f_u;
    h->gamma_M1 = gamma_M1;
    h->gamma_M2 = _Gamma_M2();
    if (!p->material.user_defined) {
        // The row the plates take (that of the section's lowest f_o, EN
        // 1999-1-1 Tables 3.2a, 3.2b by thickness), whose heat-affected
        // values go with that f_o.
        Material_Record m = p->material;
        Material_Values_for_Section(&m, p, nullptr, 0, "");
        const Alu_Grade_Record* row = Alu_Grade_Row(m.grade_used);
        if (row && row->id == m.grade_used) {
            h->rho_o_haz = _Row_Ratio(row->rho_o_haz, row->f_o_haz, row->f_o);
            h->rho_u_haz = _Row_Ratio(row->rho_u_haz, row->f_u_haz, row->f_u);
        }
    }
    h->known = h->rho_o_haz > 0.0 && h->rho_u_haz > 0.0;
    if (!h->known || !(gamma_M1 > 0.0)) return 1;
    h->f_o_d = h->rho_o_haz * h->f_o / gamma_M1;
    h->f_u_d = h->rho_u_haz * h->f_u / h->gamma_M2;
    h->f_d = std::fmin(h->f_o_d, h->f_u_d);
    return 1;
}

double Section_Resistance_Strength(const Profile_Record* p, double gamma_M1)
{
    Alu_HAZ_Record h;
    if (!Alu_HAZ_of(p, gamma_M1, &h)) return p->material.f_y;
    return h.known ? h.f_d * gamma_M1 : 0.0;
}

double Alu_HAZ_Width(double t)
{
    if (t <= 6.0) return 20.0;
    if (t <= 12.0) return 30.0;
    if (t <= 25.0) return 35.0;
    return 40.0;
}

// The plate thicknesses of the section, each once (mm); their count.
static int _Plate_Thicknesses(const Profile_Record* p, double t[3])
{
    int n = 0;
    for (double v : {p->t_w, p->t_fo, p->t_fu}) {
        if (!(v > 0.0)) continue;
        bool seen = false;
        for (int i = 0; i < n; i++) seen = seen || std::fabs(t[i] - v) < 1e-9;
        if (!seen) t[n++] = v;
    }
    return n;
}

void Alu_HAZ_Print(const Profile_Record* p, const Alu_HAZ_Record* h, FILE* file)
{
    if (!file) return;
    const char* pre = Print_Line_Prefix;
    Para_Printf(file, "%s╬HWärmeeinflusszone╬r (EN 1999-1-1, 6.1.6): geschweißter Querschnitt\n", pre);
    if (!h->known) {
        Para_Printf(file, "%s╦╬\\o,haz╬r, ╦╬\\u,haz╬r der Legierung nicht bekannt (Festigkeiten vom Benutzer)\n",
                    pre);
        return;
    }
    Para_Printf(file,
                "%salle Bleche mit ╦╬\\o,haz╬r = %.2lf,  ╦╬\\u,haz╬r = %.2lf (vereinfachend auf der "
                "sicheren Seite statt der Zonen b╬\\haz╬r)\n",
                pre, h->rho_o_haz, h->rho_u_haz);
    double t[3];
    const int n = _Plate_Thicknesses(p, t);
    if (n > 0) {
        Para_Printf(file, "%s", pre);
        for (int i = 0; i < n; i++)
            Para_Printf(file, "%sb╬\\haz╬r = %.0lf mm für t = %.1lf mm", i ? ",  " : "", Alu_HAZ_Width(t[i]), t[i]);
        Para_Printf(file, "\n");
    }
    Para_Printf(file,
                "%sf╬\\d╬r = min(╦╬\\o,haz╬r%sf╬\\o╬r/└╬\\M1╬r; ╦╬\\u,haz╬r%sf╬\\u╬r/└╬\\M2╬r) = "
                "min(%.1lf; %.1lf) = %.1lf N/mm²,  └╬\\M1╬r = %.2lf,  └╬\\M2╬r = %.2lf\n",
                pre, Protocol_Mult_Dot, Protocol_Mult_Dot, h->f_o_d, h->f_u_d, h->f_d, h->gamma_M1,
                h->gamma_M2);
}
