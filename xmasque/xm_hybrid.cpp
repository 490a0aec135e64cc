// xm_hybrid.cpp - Powell's hybrid method for small nonlinear systems f(x) = 0.
// The method of MINPACK's hybrj (More, Garbow, Hillstrom, ANL-80-74), step for
// step and constant for constant: dogleg steps inside a trust region, a QR
// factorisation of each analytic Jacobian, Broyden rank-one updates of Q and R
// between Jacobians. Two additions that the engines rely on: a step hook after
// every dogleg step (the callback may shorten the step in its own work vector,
// the residuals stay intact), and a stop during a trial evaluation hands the
// trial point back in x and fvec. Matrices are column-major, R is packed by
// rows. The state of a run lives in one record for the length of the call.
#include "xmasque/xm_hybrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Everything one run of the iteration carries from step to step.
struct Hybrid_Run {
    XM_Hybrid_Function callback;
    int     n;
    double* x;
    double* fvec;
    double* fjac;
    int     ldfjac;
    double* diag;
    int     mode;
    double* r;
    double* qtf;
    double* wa1;
    double* wa2;
    double* wa3;
    double* wa4;
    int     iflag;
    int     info;       // outcome once the run ends, 0 while it goes on
    int     iter;       // 1 until the first step is accepted, then counts accepted steps + 1
    int     ncsuc;
    int     ncfail;
    int     nslow1;
    int     nslow2;
    bool    jeval;
    double  delta;      // trust radius
    double  xnorm;
    double  fnorm;
    double  pnorm;
    double  actred;
    double  ratio;
    int*    nfev;
    int*    njev;
};

const double EPSMCH = DBL_EPSILON;

}  // namespace

// Index of R(i, j), i <= j, in the upper triangle packed by rows.
static int _Packed_Index(int n, int i, int j)
{
    return i * n - i * (i - 1) / 2 + (j - i);
}

// Euclidean norm with MINPACK's three-range accumulation, so that neither
// overflow nor destructive underflow can occur for any finite input. The range
// limits are those for doubles, sqrt(1.5 DBL_MIN)*10 and sqrt(DBL_MAX)/10, as
// cminpack has them (the Fortran limits lose accuracy below 1e-20).
static double _Norm(int n, const double* x)
{
    const double rdwarf = 1.82691291192569e-153;
    const double rgiant = 1.34078079299426e+153;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, x1max = 0.0, x3max = 0.0;
    double agiant = rgiant / n;
    for (int i = 0; i < n; ++i) {
        double xabs = std::fabs(x[i]);
        if (xabs > rdwarf && xabs < agiant) {
            s2 += xabs * xabs;
        } else if (xabs > rdwarf) {
            if (xabs > x1max) {
                double q = x1max / xabs;
                s1 = 1.0 + s1 * q * q;
                x1max = xabs;
            } else {
                double q = xabs / x1max;
                s1 += q * q;
            }
        } else if (xabs > x3max) {
            double q = x3max / xabs;
            s3 = 1.0 + s3 * q * q;
            x3max = xabs;
        } else if (xabs != 0.0) {
            double q = xabs / x3max;
            s3 += q * q;
        }
    }
    if (s1 != 0.0) return x1max * std::sqrt(s1 + (s2 / x1max) / x1max);
    if (s2 == 0.0) return x3max * std::sqrt(s3);
    if (s2 >= x3max) return std::sqrt(s2 * (1.0 + (x3max / s2) * (x3max * s3)));
    return std::sqrt(x3max * ((s2 / x3max) + (x3max * s3)));
}

// Householder QR of the n x n matrix a without column pivoting (MINPACK qrfac):
// R's strict upper part replaces a's, its diagonal goes to rdiag, the
// Householder vectors fill the lower part; acnorm receives the column norms.
static void _QR_Factor(int n, double* a, int lda, double* rdiag, double* acnorm)
{
    for (int j = 0; j < n; ++j) {
        acnorm[j] = _Norm(n, a + j * lda);
        rdiag[j] = acnorm[j];
    }
    for (int j = 0; j < n; ++j) {
        double* aj = a + j * lda;
        double ajnorm = _Norm(n - j, aj + j);
        if (ajnorm != 0.0) {
            if (aj[j] < 0.0) ajnorm = -ajnorm;
            for (int i = j; i < n; ++i) aj[i] /= ajnorm;
            aj[j] += 1.0;
            for (int k = j + 1; k < n; ++k) {
                double* ak = a + k * lda;
                double sum = 0.0;
                for (int i = j; i < n; ++i) sum += aj[i] * ak[i];
                double temp = sum / aj[j];
                for (int i = j; i < n; ++i) ak[i] -= temp * aj[i];
            }
        }
        rdiag[j] = -ajnorm;
    }
}

// Forms the orthogonal Q explicitly from the Householder vectors that
// _QR_Factor left below the diagonal (MINPACK qform).
static void _Form_Q(int n, double* q, int ldq, double* wa)
{
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i) q[i + j * ldq] = 0.0;
    for (int k = n - 1; k >= 0; --k) {
        for (int i = k; i < n; ++i) {
            wa[i] = q[i + k * ldq];
            q[i + k * ldq] = 0.0;
        }
        q[k + k * ldq] = 1.0;
        if (wa[k] == 0.0) continue;
        for (int j = k; j < n; ++j) {
            double sum = 0.0;
            for (int i = k; i < n; ++i) sum += q[i + j * ldq] * wa[i];
            double temp = sum / wa[k];
            for (int i = k; i < n; ++i) q[i + j * ldq] -= temp * wa[i];
        }
    }
}

// Gauss-Newton direction: back substitution in R x = qtb; a zero diagonal is
// replaced by eps times the largest entry of its column (MINPACK dogleg).
static void _Gauss_Newton(int n, const double* r, const double* qtb, double* x)
{
    for (int j = n - 1; j >= 0; --j) {
        int jj = _Packed_Index(n, j, j);
        double sum = 0.0;
        for (int i = j + 1; i < n; ++i) sum += r[jj + (i - j)] * x[i];
        double temp = r[jj];
        if (temp == 0.0) {
            for (int i = 0; i <= j; ++i)
                temp = std::max(temp, std::fabs(r[_Packed_Index(n, i, j)]));
            temp *= EPSMCH;
            if (temp == 0.0) temp = EPSMCH;
        }
        x[j] = (qtb[j] - sum) / temp;
    }
}

// Dogleg step of Powell's method for min |Q^T f - R x| within |diag x| <= delta:
// the Gauss-Newton point when it lies inside, else the convex combination of
// it and the scaled steepest-descent point that reaches the boundary.
static void _Dogleg(int n, const double* r, const double* diag, const double* qtb,
                    double delta, double* x, double* wa1, double* wa2)
{
    _Gauss_Newton(n, r, qtb, x);
    for (int j = 0; j < n; ++j) {
        wa1[j] = 0.0;
        wa2[j] = diag[j] * x[j];
    }
    double qnorm = _Norm(n, wa2);
    if (qnorm <= delta) return;

    int l = 0;
    for (int j = 0; j < n; ++j) {
        double temp = qtb[j];
        for (int i = j; i < n; ++i) wa1[i] += r[l++] * temp;
        wa1[j] /= diag[j];
    }
    double gnorm = _Norm(n, wa1);
    double sgnorm = 0.0;
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
        for (int j = 0; j < n; ++j) wa1[j] = (wa1[j] / gnorm) / diag[j];
        l = 0;
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int i = j; i < n; ++i) sum += r[l++] * wa1[i];
            wa2[j] = sum;
        }
        double temp = _Norm(n, wa2);
        sgnorm = (gnorm / temp) / temp;
        alpha = 0.0;
        if (sgnorm < delta) {
            double bnorm = _Norm(n, qtb);
            double dq = delta / qnorm;
            double sd = sgnorm / delta;
            temp = (bnorm / gnorm) * (bnorm / qnorm) * sd;
            temp = temp - dq * sd * sd
                   + std::sqrt((temp - dq) * (temp - dq) + (1.0 - dq * dq) * (1.0 - sd * sd));
            alpha = (dq * (1.0 - sd * sd)) / temp;
        }
    }
    double temp = (1.0 - alpha) * std::min(sgnorm, delta);
    for (int j = 0; j < n; ++j) x[j] = temp * wa1[j] + alpha * x[j];
}

// Givens rotation that zeroes b against a, in MINPACK's encoding: tau alone
// lets _Apply_Rotations rebuild cos and sin.
static void _Givens(double a, double b, double* cos_out, double* sin_out, double* tau)
{
    if (std::fabs(a) >= std::fabs(b)) {
        double tan = b / a;
        *cos_out = 0.5 / std::sqrt(0.25 + 0.25 * tan * tan);
        *sin_out = *cos_out * tan;
        *tau = *sin_out;
    } else {
        double cotan = a / b;
        *sin_out = 0.5 / std::sqrt(0.25 + 0.25 * cotan * cotan);
        *cos_out = *sin_out * cotan;
        *tau = 1.0;
        if (std::fabs(*cos_out) * DBL_MAX > 1.0) *tau = 1.0 / *cos_out;
    }
}

// Rank-one update of the lower triangle S = R^T (packed by columns, which is R
// packed by rows): finds rotations with (S + u v^T) Q lower triangular again
// (MINPACK r1updt for a square S). The rotations are left encoded in v and w.
static void _Rank_One_Update(int n, double* s, const double* u, double* v, double* w)
{
    int jj = _Packed_Index(n, n - 1, n - 1);
    w[n - 1] = s[jj];
    for (int j = n - 2; j >= 0; --j) {
        jj -= n - j;
        w[j] = 0.0;
        if (v[j] == 0.0) continue;
        double c, sn, tau;
        _Givens(v[n - 1], v[j], &c, &sn, &tau);
        v[n - 1] = sn * v[j] + c * v[n - 1];
        v[j] = tau;
        for (int i = j, l = jj; i < n; ++i, ++l) {
            double temp = c * s[l] - sn * w[i];
            w[i] = sn * s[l] + c * w[i];
            s[l] = temp;
        }
    }
    for (int i = 0; i < n; ++i) w[i] += v[n - 1] * u[i];
    for (int j = 0; j < n - 1; ++j) {
        if (w[j] != 0.0) {
            double c, sn, tau;
            _Givens(s[jj], w[j], &c, &sn, &tau);
            for (int i = j, l = jj; i < n; ++i, ++l) {
                double temp = c * s[l] + sn * w[i];
                w[i] = -sn * s[l] + c * w[i];
                s[l] = temp;
            }
            w[j] = tau;
        }
        jj += n - j;
    }
    s[jj] = w[n - 1];
}

// Applies the rotations encoded by _Rank_One_Update to the columns of the
// m x n matrix a (MINPACK r1mpyq).
static void _Apply_Rotations(int m, int n, double* a, int lda, const double* v,
                             const double* w)
{
    double* last = a + (n - 1) * lda;
    for (int j = n - 2; j >= 0; --j) {
        double c, sn;
        if (std::fabs(v[j]) > 1.0) { c = 1.0 / v[j]; sn = std::sqrt(1.0 - c * c); }
        else { sn = v[j]; c = std::sqrt(1.0 - sn * sn); }
        double* aj = a + j * lda;
        for (int i = 0; i < m; ++i) {
            double temp = c * aj[i] - sn * last[i];
            last[i] = sn * aj[i] + c * last[i];
            aj[i] = temp;
        }
    }
    for (int j = 0; j < n - 1; ++j) {
        double c, sn;
        if (std::fabs(w[j]) > 1.0) { c = 1.0 / w[j]; sn = std::sqrt(1.0 - c * c); }
        else { sn = w[j]; c = std::sqrt(1.0 - sn * sn); }
        double* aj = a + j * lda;
        for (int i = 0; i < m; ++i) {
            double temp = c * aj[i] + sn * last[i];
            last[i] = -sn * aj[i] + c * last[i];
            aj[i] = temp;
        }
    }
}

static bool _End(Hybrid_Run* run, int info)
{
    run->info = info;
    return false;
}

static void _Call(Hybrid_Run* run, double* fvec, int request)
{
    run->iflag = request;
    run->callback(&run->n, run->x, fvec, run->fjac, &run->ldfjac, &run->iflag);
}

// Head of the outer iteration: a fresh Jacobian, its QR factors, Q^T f, the
// packed R and explicit Q; the scaling and trust radius are (re)initialised
// while no step was accepted.
// Returns false when the callback stopped.
static bool _Jacobian_Pass(Hybrid_Run* run, double factor)
{
    int n = run->n;
    run->jeval = true;
    _Call(run, run->fvec, XM_HYBRID_JACOBIAN);
    ++*run->njev;
    if (run->iflag < 0) return false;
    _QR_Factor(n, run->fjac, run->ldfjac, run->wa1, run->wa2);
    if (run->iter == 1) {
        if (run->mode != 2)
            for (int j = 0; j < n; ++j) run->diag[j] = run->wa2[j] != 0.0 ? run->wa2[j] : 1.0;
        for (int j = 0; j < n; ++j) run->wa3[j] = run->diag[j] * run->x[j];
        run->xnorm = _Norm(n, run->wa3);
        run->delta = factor * run->xnorm;
        if (run->delta == 0.0) run->delta = factor;
    }
    for (int i = 0; i < n; ++i) run->qtf[i] = run->fvec[i];
    for (int j = 0; j < n; ++j) {
        const double* qj = run->fjac + j * run->ldfjac;
        if (qj[j] == 0.0) continue;
        double sum = 0.0;
        for (int i = j; i < n; ++i) sum += qj[i] * run->qtf[i];
        double temp = -sum / qj[j];
        for (int i = j; i < n; ++i) run->qtf[i] += qj[i] * temp;
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < j; ++i)
            run->r[_Packed_Index(n, i, j)] = run->fjac[i + j * run->ldfjac];
        run->r[_Packed_Index(n, j, j)] = run->wa1[j];
    }
    _Form_Q(n, run->fjac, run->ldfjac, run->wa1);
    if (run->mode != 2)
        for (int j = 0; j < n; ++j) run->diag[j] = std::max(run->diag[j], run->wa2[j]);
    return true;
}

// Judging a trial step in the inner iteration: actual against predicted
// reduction, the new trust radius, acceptance of the trial point (wa2,
// residuals in wa4) and the progress counters.
static void _Judge_Step(Hybrid_Run* run)
{
    int n = run->n;
    double fnorm1 = _Norm(n, run->wa4);
    run->actred = -1.0;
    if (fnorm1 < run->fnorm) run->actred = 1.0 - (fnorm1 / run->fnorm) * (fnorm1 / run->fnorm);
    int l = 0;
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) sum += run->r[l++] * run->wa1[j];
        run->wa3[i] = run->qtf[i] + sum;
    }
    double temp = _Norm(n, run->wa3);
    double prered = 0.0;
    if (temp < run->fnorm) prered = 1.0 - (temp / run->fnorm) * (temp / run->fnorm);
    run->ratio = prered > 0.0 ? run->actred / prered : 0.0;

    if (run->ratio < 0.1) {
        run->ncsuc = 0;
        ++run->ncfail;
        run->delta = 0.5 * run->delta;
    } else {
        run->ncfail = 0;
        ++run->ncsuc;
        if (run->ratio >= 0.5 || run->ncsuc > 1) run->delta = std::max(run->delta, run->pnorm / 0.5);
        if (std::fabs(run->ratio - 1.0) <= 0.1) run->delta = run->pnorm / 0.5;
    }
    if (run->ratio >= 1e-4) {
        for (int j = 0; j < n; ++j) {
            run->x[j] = run->wa2[j];
            run->wa2[j] = run->diag[j] * run->x[j];
            run->fvec[j] = run->wa4[j];
        }
        run->xnorm = _Norm(n, run->wa2);
        run->fnorm = fnorm1;
        ++run->iter;
    }
    ++run->nslow1;
    if (run->actred >= 1e-3) run->nslow1 = 0;
    if (run->jeval) ++run->nslow2;
    if (run->actred >= 0.1) run->nslow2 = 0;
}

// The stopping tests after each judged step of the inner iteration; 0 means go on.
static int _Stop_Test(const Hybrid_Run* run, double xtol, int maxfev)
{
    if (run->delta <= xtol * run->xnorm || run->fnorm == 0.0) return 1;
    int info = 0;
    if (*run->nfev >= maxfev) info = 2;
    if (0.1 * std::max(0.1 * run->delta, run->pnorm) <= EPSMCH * run->xnorm) info = 3;
    if (run->nslow2 == 5) info = 4;
    if (run->nslow1 == 10) info = 5;
    return info;
}

// End of an inner iteration: Broyden's rank-one update of R, Q and Q^T f for
// the step just taken.
static void _Broyden_Update(Hybrid_Run* run)
{
    int n = run->n;
    for (int j = 0; j < n; ++j) {
        const double* qj = run->fjac + j * run->ldfjac;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += qj[i] * run->wa4[i];
        run->wa2[j] = (sum - run->wa3[j]) / run->pnorm;
        run->wa1[j] = run->diag[j] * ((run->diag[j] * run->wa1[j]) / run->pnorm);
        if (run->ratio >= 1e-4) run->qtf[j] = sum;
    }
    _Rank_One_Update(n, run->r, run->wa1, run->wa2, run->wa3);
    _Apply_Rotations(n, n, run->fjac, run->ldfjac, run->wa2, run->wa3);
    _Apply_Rotations(1, n, run->qtf, 1, run->wa2, run->wa3);
    run->jeval = false;
}

// One inner iteration: progress report, dogleg step, step hook, trial
// evaluation, judgement, stopping tests, Broyden update. Returns true to take
// the next step; false either ends the run (run->info not 0: a stopping test
// or the callback's negative stop value) or, with run->info 0, asks for a
// fresh Jacobian.
static bool _Inner_Step(Hybrid_Run* run, double xtol, int maxfev, int nprint)
{
    int n = run->n;
    if (nprint > 0 && (run->iter - 1) % nprint == 0) {
        _Call(run, run->fvec, XM_HYBRID_PROGRESS);
        if (run->iflag < 0) return _End(run, run->iflag);
    }
    _Dogleg(n, run->r, run->diag, run->qtf, run->delta, run->wa1, run->wa2, run->wa3);
    _Call(run, run->wa1, XM_HYBRID_STEP);
    if (run->iflag < 0) return _End(run, run->iflag);
    for (int j = 0; j < n; ++j) {
        run->wa1[j] = -run->wa1[j];
        run->wa2[j] = run->x[j] + run->wa1[j];
        run->wa3[j] = run->diag[j] * run->wa1[j];
    }
    run->pnorm = _Norm(n, run->wa3);
    if (run->iter == 1) run->delta = std::min(run->delta, run->pnorm);

    double* xt = run->x;
    run->x = run->wa2;
    _Call(run, run->wa4, XM_HYBRID_RESIDUAL);
    run->x = xt;
    ++*run->nfev;
    if (run->iflag < 0) {
        for (int j = 0; j < n; ++j) {
            run->x[j] = run->wa2[j];
            run->fvec[j] = run->wa4[j];
        }
        return _End(run, run->iflag);
    }
    _Judge_Step(run);
    int info = _Stop_Test(run, xtol, maxfev);
    if (info != 0) return _End(run, info);
    if (run->ncfail == 2) return false;
    _Broyden_Update(run);
    return true;
}

void XM_Hybrid_Iterate(XM_Hybrid_Function callback, int n, double* x, double* fvec,
                       double* fjac, int ldfjac, double xtol, int maxfev, double* diag,
                       int mode, double factor, int nprint, int* info, int* nfev,
                       int* njev, double* r, int lr, double* qtf, double* wa1,
                       double* wa2, double* wa3, double* wa4)
{
    if (!info || !nfev || !njev) return;
    *info = 0;
    *nfev = 0;
    *njev = 0;
    if (!callback || !x || !fvec || !fjac || !diag || !r || !qtf || !wa1 || !wa2 || !wa3 || !wa4)
        return;
    if (n <= 0 || ldfjac < n || xtol < 0.0 || maxfev <= 0 || factor <= 0.0
        || lr < (long long)n * (n + 1) / 2)
        return;
    if (mode == 2)
        for (int j = 0; j < n; ++j)
            if (diag[j] <= 0.0) return;

    Hybrid_Run run = {};
    run.callback = callback;
    run.n = n;
    run.x = x;
    run.fvec = fvec;
    run.fjac = fjac;
    run.ldfjac = ldfjac;
    run.diag = diag;
    run.mode = mode;
    run.r = r;
    run.qtf = qtf;
    run.wa1 = wa1;
    run.wa2 = wa2;
    run.wa3 = wa3;
    run.wa4 = wa4;
    run.nfev = nfev;
    run.njev = njev;
    run.iter = 1;

    _Call(&run, fvec, XM_HYBRID_RESIDUAL);
    *nfev = 1;
    if (run.iflag < 0) {
        run.info = run.iflag;
    } else {
        run.fnorm = _Norm(n, fvec);
        while (run.info == 0) {
            if (!_Jacobian_Pass(&run, factor)) {
                run.info = run.iflag;
                break;
            }
            while (_Inner_Step(&run, xtol, maxfev, nprint)) {
            }
        }
    }
    *info = run.info;
    if (nprint > 0) _Call(&run, fvec, XM_HYBRID_PROGRESS);
}

int XM_Hybrid_Solve(XM_Hybrid_Function callback, int* n, double* x, double* fvec,
                    double* fjac, int* ldfjac, double* tol, int* maxfev, int* info,
                    double* wa, int* lwa, int* nfev)
{
    if (!callback || !n || !x || !fvec || !fjac || !ldfjac || !tol || !maxfev || !info
        || !wa || !lwa || !nfev)
        return 0;
    *info = 0;
    *nfev = 0;
    if (*maxfev < 1) *maxfev = 200;
    int nn = *n;
    // Sizes in 64 bits: n(n+13) leaves the int range from n = 46335 on.
    if (nn <= 0 || *ldfjac < nn || *tol < 0.0 || *lwa < (long long)nn * (nn + 13) / 2) return 0;

    for (int j = 0; j < nn; ++j) wa[j] = 1.0;
    const int lr = (int)((long long)nn * (nn + 1) / 2);   // fits: lr < lwa
    int njev = 0;
    XM_Hybrid_Iterate(callback, nn, x, fvec, fjac, *ldfjac, *tol, *maxfev, wa, 2, 100.0, 0,
                      info, nfev, &njev, wa + 6 * nn, lr, wa + nn, wa + 2 * nn, wa + 3 * nn,
                      wa + 4 * nn, wa + 5 * nn);
    if (*info == 5) *info = 4;
    return 1;
}
