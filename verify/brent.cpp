// brent.cpp - Brent's root search split into steps (R. P. Brent, Algorithms
// for Minimization without Derivatives, 1973, ch. 4): an inverse quadratic or
// secant step when it falls well inside the bracket and shrinks fast enough,
// a bisection otherwise; a step is never smaller than the tolerance.
#include "verify/brent.h"

#include <cmath>

void Brent_Start(Brent_Search* s, double lo, double g_lo, double hi, double g_hi)
{
    s->a = lo, s->fa = g_lo;
    s->b = hi, s->fb = g_hi;
    s->c = lo, s->fc = g_lo;
    s->d = s->e = hi - lo;
}

double Brent_Half_Bracket(Brent_Search* s)
{
    if ((s->fb > 0) == (s->fc > 0)) {
        s->c = s->a, s->fc = s->fa;
        s->d = s->e = s->b - s->a;
    }
    if (std::fabs(s->fc) < std::fabs(s->fb)) {
        s->a = s->b, s->fa = s->fb;
        s->b = s->c, s->fb = s->fc;
        s->c = s->a, s->fc = s->fa;
    }
    return 0.5 * (s->c - s->b);
}

double Brent_Next(Brent_Search* s, double tol1)
{
    const double xm = 0.5 * (s->c - s->b);
    if (std::fabs(s->e) >= tol1 && std::fabs(s->fa) > std::fabs(s->fb)) {
        double p, q;
        const double r3 = s->fb / s->fa;
        if (s->a == s->c) {
            p = 2.0 * xm * r3;
            q = 1.0 - r3;
        } else {
            const double r1 = s->fa / s->fc, r2 = s->fb / s->fc;
            p = r3 * (2.0 * xm * r1 * (r1 - r2) - (s->b - s->a) * (r2 - 1.0));
            q = (r1 - 1.0) * (r2 - 1.0) * (r3 - 1.0);
        }
        if (p > 0) q = -q;
        p = std::fabs(p);
        const double limit1 = 3.0 * xm * q - std::fabs(tol1 * q), limit2 = std::fabs(s->e * q);
        if (2.0 * p < (limit1 < limit2 ? limit1 : limit2)) {
            s->e = s->d;
            s->d = p / q;
        } else {
            s->d = xm;
            s->e = s->d;
        }
    } else {
        s->d = xm;
        s->e = s->d;
    }
    if (std::fabs(s->d) > tol1) return s->b + s->d;
    return s->b + (xm > 0 ? tol1 : -tol1);
}

void Brent_Update(Brent_Search* s, double x, double g)
{
    s->a = s->b, s->fa = s->fb;
    s->b = x, s->fb = g;
}
