// brent.h - the steps of Brent's root search (inverse quadratic
// interpolation, secant, bisection) for searches whose every trial is an
// expensive check: the caller evaluates the function and decides when to stop,
// the search only proposes the next argument.
// Invariant between steps: g(b) and g(c) have opposite signs, |g(b)| <= |g(c)|,
// so b is the best point and [b, c] the bracket.
#ifndef KX_VERIFY_BRENT_H
#define KX_VERIFY_BRENT_H

struct Brent_Search {
    double a, fa;   // previous best point
    double b, fb;   // best point
    double c, fc;   // other end of the bracket
    double d, e;    // last and second-last step
};

// A bracket [lo, hi] with g(lo) and g(hi) of opposite signs.
void   Brent_Start(Brent_Search* s, double lo, double g_lo, double hi, double g_hi);
// Restores the invariant after a trial; returns half the bracket (c - b) / 2.
double Brent_Half_Bracket(Brent_Search* s);
// The next argument for the step tolerance tol1 (> 0).
double Brent_Next(Brent_Search* s, double tol1);
// Takes the trial (x, g(x)) as the new best point.
void   Brent_Update(Brent_Search* s, double x, double g);

#endif
