// Powell's hybrid solver: the published MINPACK (cminpack's hybrj with the
// settings of hybrj1) is the oracle on the classic test problems of More,
// Garbow and Hillstrom; the extensions (step hook, kept trial point) and the
// driver's input rules are pinned down on small systems.
#include "xmasque/xm_hybrid.h"

#include <cminpack.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Solves small nonlinear systems with XM_Hybrid_Solve and checks the outcome in two ways. Each
// entry of PROBLEMS goes through SolveOurs and SolveMinpack from the same scaled start, and the
// two Outcomes are compared. The callbacks reach the current problem through the file-level
// s_problem, so it must be set before either solver runs. The HybridExtensions tests run a 2 x 2
// linear system instead, where LinearCallback records what the solver passes in and can shorten
// steps or stop the run. Those records are file-level too, and SetUp resets them before each test.
const double PI = 3.14159265358979323846;

// A test problem: residuals and column-major Jacobian.
struct Problem {
    const char* name;
    int n;
    // Writes n residuals to f. Several problems have a fixed size and ignore n, so the n in the
    // table must match their code.
    void (*residual)(int n, const double* x, double* f);
    // Writes the derivative of residual r by unknown c to fjac[r + c * ld]; ld may exceed n.
    void (*jacobian)(int n, const double* x, double* fjac, int ld);
    // Writes the unscaled start; both solve helpers multiply it by the scale afterwards.
    void (*start)(int n, double* x);
};

// The root is (1, 1). At the start (-1.2, 1) the residuals are 2.2 and 10 * (1 - 1.44) = -4.4.
void RosenbrockF(int, const double* x, double* f)
{
    f[0] = 1.0 - x[0];
    f[1] = 10.0 * (x[1] - x[0] * x[0]);
}
void RosenbrockJ(int, const double* x, double* j, int ld)
{
    j[0] = -1.0; j[0 + ld] = 0.0;
    j[1] = -20.0 * x[0]; j[1 + ld] = 10.0;
}
void RosenbrockX(int, double* x) { x[0] = -1.2; x[1] = 1.0; }

// The root is the origin. The last two residuals are squares, so their Jacobian rows vanish there
// and the matrix is singular at the solution, which makes convergence slow.
void PowellSingularF(int, const double* x, double* f)
{
    f[0] = x[0] + 10.0 * x[1];
    f[1] = std::sqrt(5.0) * (x[2] - x[3]);
    f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
    f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
}
void PowellSingularJ(int, const double* x, double* j, int ld)
{
    // Only 8 of the 16 entries are assigned below; the others must be cleared because the array
    // may hold old values.
    for (int k = 0; k < 4 * ld; ++k) j[k] = 0.0;
    j[0] = 1.0; j[0 + ld] = 10.0;
    j[1 + 2 * ld] = std::sqrt(5.0); j[1 + 3 * ld] = -std::sqrt(5.0);
    j[2 + ld] = 2.0 * (x[1] - 2.0 * x[2]); j[2 + 2 * ld] = -4.0 * (x[1] - 2.0 * x[2]);
    // The second assignment reads j[3], so it has to follow the first.
    j[3] = 2.0 * std::sqrt(10.0) * (x[0] - x[3]); j[3 + 3 * ld] = -j[3];
}
void PowellSingularX(int, double* x) { x[0] = 3.0; x[1] = -1.0; x[2] = 0.0; x[3] = 1.0; }

// The factor 1e4 puts the two equations on very different scales: at the start (0, 1) the first
// Jacobian row is (1e4, 0), the second about (-1, -0.37).
void BadlyScaledF(int, const double* x, double* f)
{
    f[0] = 1e4 * x[0] * x[1] - 1.0;
    f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
}
void BadlyScaledJ(int, const double* x, double* j, int ld)
{
    j[0] = 1e4 * x[1]; j[0 + ld] = 1e4 * x[0];
    j[1] = -std::exp(-x[0]); j[1 + ld] = -std::exp(-x[1]);
}
void BadlyScaledX(int, double* x) { x[0] = 0.0; x[1] = 1.0; }

// The root is (1, 1, 1, 1), where t1, t2 and all the linear terms vanish.
void WoodF(int, const double* x, double* f)
{
    double t1 = x[1] - x[0] * x[0], t2 = x[3] - x[2] * x[2];
    f[0] = -200.0 * x[0] * t1 - (1.0 - x[0]);
    f[1] = 200.0 * t1 + 20.2 * (x[1] - 1.0) + 19.8 * (x[3] - 1.0);
    f[2] = -180.0 * x[2] * t2 - (1.0 - x[2]);
    f[3] = 180.0 * t2 + 20.2 * (x[3] - 1.0) + 19.8 * (x[1] - 1.0);
}
void WoodJ(int, const double* x, double* j, int ld)
{
    for (int k = 0; k < 4 * ld; ++k) j[k] = 0.0;
    j[0] = -200.0 * x[1] + 600.0 * x[0] * x[0] + 1.0; j[0 + ld] = -200.0 * x[0];
    j[1] = -400.0 * x[0]; j[1 + ld] = 220.2; j[1 + 3 * ld] = 19.8;
    j[2 + 2 * ld] = -180.0 * x[3] + 540.0 * x[2] * x[2] + 1.0; j[2 + 3 * ld] = -180.0 * x[2];
    j[3 + ld] = 19.8; j[3 + 2 * ld] = -360.0 * x[2]; j[3 + 3 * ld] = 200.2;
}
void WoodX(int, double* x) { x[0] = -3.0; x[1] = -1.0; x[2] = -3.0; x[3] = -1.0; }

// Angle of (x[0], x[1]) in full turns. atan covers only a quarter turn to either side, so the left
// half plane gets half a turn added: the start (-1, 0) gives 0.5 and hence f[0] = 10 * (0 - 5) =
// -50. The case x[0] = 0 is answered first because the quotient would divide by zero.
double HelixTheta(const double* x)
{
    if (x[0] == 0.0) return x[1] >= 0.0 ? 0.25 : -0.25;
    double t = std::atan(x[1] / x[0]) / (2.0 * PI);
    return x[0] < 0.0 ? t + 0.5 : t;
}
void HelixF(int, const double* x, double* f)
{
    f[0] = 10.0 * (x[2] - 10.0 * HelixTheta(x));
    f[1] = 10.0 * (std::sqrt(x[0] * x[0] + x[1] * x[1]) - 1.0);
    f[2] = x[2];
}
void HelixJ(int, const double* x, double* j, int ld)
{
    // r2 and r are divisors below, so the point must not lie on the axis x[0] = x[1] = 0.
    double r2 = x[0] * x[0] + x[1] * x[1], r = std::sqrt(r2);
    j[0] = 100.0 * x[1] / (2.0 * PI * r2);
    j[0 + ld] = -100.0 * x[0] / (2.0 * PI * r2);
    j[0 + 2 * ld] = 10.0;
    j[1] = 10.0 * x[0] / r; j[1 + ld] = 10.0 * x[1] / r; j[1 + 2 * ld] = 0.0;
    j[2] = 0.0; j[2 + ld] = 0.0; j[2 + 2 * ld] = 1.0;
}
void HelixX(int, double* x) { x[0] = -1.0; x[1] = 0.0; x[2] = 0.0; }

// The first n - 1 equations are linear, the last is a product. All ones is a root: 1 + n - (n + 1)
// = 0 and 1 - 1 = 0.
void BrownF(int n, const double* x, double* f)
{
    double sum = 0.0, prod = 1.0;
    for (int k = 0; k < n; ++k) { sum += x[k]; prod *= x[k]; }
    for (int k = 0; k < n - 1; ++k) f[k] = x[k] + sum - (n + 1);
    f[n - 1] = prod - 1.0;
}
void BrownJ(int n, const double* x, double* j, int ld)
{
    for (int c = 0; c < n; ++c) {
        for (int k = 0; k < n - 1; ++k) j[k + c * ld] = k == c ? 2.0 : 1.0;
        // The derivative of the product by x[c] is the product of the other components. It is
        // multiplied up afresh rather than divided out of the full product, so x[c] = 0 works.
        double prod = 1.0;
        for (int k = 0; k < n; ++k)
            if (k != c) prod *= x[k];
        j[n - 1 + c * ld] = prod;
    }
}
void BrownX(int n, double* x) { for (int k = 0; k < n; ++k) x[k] = 0.5; }

// Finite differences for u'' = (u + t + 1)^3 / 2 on n inner points with u = 0 at both ends. For n
// = 6 the spacing is 1/7; the missing neighbours of the first and last point count as 0.
void BoundaryF(int n, const double* x, double* f)
{
    double h = 1.0 / (n + 1);
    for (int k = 0; k < n; ++k) {
        double t = (k + 1) * h, u = x[k] + t + 1.0;
        double left = k > 0 ? x[k - 1] : 0.0, right = k < n - 1 ? x[k + 1] : 0.0;
        f[k] = 2.0 * x[k] - left - right + h * h * u * u * u / 2.0;
    }
}
void BoundaryJ(int n, const double* x, double* j, int ld)
{
    double h = 1.0 / (n + 1);
    for (int c = 0; c < n; ++c)
        for (int k = 0; k < n; ++k) j[k + c * ld] = 0.0;
    for (int k = 0; k < n; ++k) {
        double u = x[k] + (k + 1) * h + 1.0;
        // The 2 comes from the difference quotient, 1.5 h^2 u^2 from the derivative of h^2 u^3 /
        // 2.
        j[k + k * ld] = 2.0 + 1.5 * h * h * u * u;
        if (k > 0) j[k + (k - 1) * ld] = -1.0;
        if (k < n - 1) j[k + (k + 1) * ld] = -1.0;
    }
}
void BoundaryX(int n, double* x)
{
    double h = 1.0 / (n + 1);
    for (int k = 0; k < n; ++k) x[k] = (k + 1) * h * ((k + 1) * h - 1.0);
}

// Each residual holds the cosine sum over all unknowns, so the Jacobian is full. The origin is a
// root, since there the sum equals n and the other terms vanish.
void TrigF(int n, const double* x, double* f)
{
    double sum = 0.0;
    for (int k = 0; k < n; ++k) sum += std::cos(x[k]);
    for (int k = 0; k < n; ++k)
        f[k] = n - sum + (k + 1) * (1.0 - std::cos(x[k])) - std::sin(x[k]);
}
void TrigJ(int n, const double* x, double* j, int ld)
{
    // Every row gets sin(x[c]) from the shared sum; the diagonal adds the derivative of the row's
    // own terms.
    for (int c = 0; c < n; ++c)
        for (int k = 0; k < n; ++k)
            j[k + c * ld] = std::sin(x[c])
                            + (k == c ? (k + 1) * std::sin(x[c]) - std::cos(x[c]) : 0.0);
}
void TrigX(int n, double* x) { for (int k = 0; k < n; ++k) x[k] = 1.0 / n; }

// Each equation couples a point with its neighbours, 0 standing in beyond the ends. At the start
// of all -1 an inner row gives -5 + 1 + 2 + 1 = -1, the first row -2 and the last -3.
void TridiagF(int n, const double* x, double* f)
{
    for (int k = 0; k < n; ++k) {
        double left = k > 0 ? x[k - 1] : 0.0, right = k < n - 1 ? x[k + 1] : 0.0;
        f[k] = (3.0 - 2.0 * x[k]) * x[k] - left - 2.0 * right + 1.0;
    }
}
void TridiagJ(int n, const double* x, double* j, int ld)
{
    for (int c = 0; c < n; ++c)
        for (int k = 0; k < n; ++k) j[k + c * ld] = 0.0;
    for (int k = 0; k < n; ++k) {
        j[k + k * ld] = 3.0 - 4.0 * x[k];
        if (k > 0) j[k + (k - 1) * ld] = -1.0;
        if (k < n - 1) j[k + (k + 1) * ld] = -2.0;
    }
}
void TridiagX(int n, double* x) { for (int k = 0; k < n; ++k) x[k] = -1.0; }

// The problem and start scale the C-style callbacks work on.
static const Problem* s_problem = nullptr;
// Counts calls of SolverCallback and LinearCallback for any iflag; the MINPACK callback does not
// add to it.
static int s_calls = 0;

// Other requests, such as XM_HYBRID_STEP, change nothing, so the step and iflag stay as the solver
// set them.
void SolverCallback(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag)
{
    ++s_calls;
    if (*iflag == XM_HYBRID_RESIDUAL) s_problem->residual(*n, x, fvec);
    if (*iflag == XM_HYBRID_JACOBIAN) s_problem->jacobian(*n, x, fjac, *ldfjac);
}

// Returning 0 lets hybrj go on; a negative value would end it.
int MinpackCallback(void*, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                    int iflag)
{
    if (iflag == 1) s_problem->residual(n, x, fvec);
    if (iflag == 2) s_problem->jacobian(n, x, fjac, ldfjac);
    return 0;
}

// Result of one solve in a form both solvers share: nfev counts residual evaluations, and
// MINPACK's separate Jacobian count is left out.
struct Outcome {
    int info;
    int nfev;
    std::vector<double> x;
};

Outcome SolveOurs(const Problem& p, double scale, double tol)
{
    // The work array needs n(n + 13)/2 doubles, 15 for n = 2. info starts at -99 so that a value
    // the solver failed to set would show up in the comparison.
    int n = p.n, ld = n, lwa = n * (n + 13) / 2, maxfev = 100 * (n + 1), info = -99, nfev = 0;
    std::vector<double> x(n), fvec(n), fjac(n * n), wa(lwa);
    p.start(n, x.data());
    for (double& v : x) v *= scale;
    // Must precede the solve, because the callback has no user argument to carry the problem.
    s_problem = &p;
    XM_Hybrid_Solve(SolverCallback, &n, x.data(), fvec.data(), fjac.data(), &ld, &tol, &maxfev,
                    &info, wa.data(), &lwa, &nfev);
    return {info, nfev, x};
}

Outcome SolveMinpack(const Problem& p, double scale, double tol)
{
    int n = p.n, nfev = 0, njev = 0, lr = n * (n + 1) / 2;
    std::vector<double> x(n), fvec(n), fjac(n * n), diag(n, 1.0), r(lr), qtf(n);
    std::vector<double> w1(n), w2(n), w3(n), w4(n);
    p.start(n, x.data());
    for (double& v : x) v *= scale;
    s_problem = &p;
    // Mode 2 with diag all 1 switches off MINPACK's own scaling of the unknowns; 100.0 is the step
    // bound factor and nprint = 0 suppresses the extra printing calls.
    int info = hybrj(MinpackCallback, nullptr, n, x.data(), fvec.data(), fjac.data(), n, tol,
                     100 * (n + 1), diag.data(), 2, 100.0, 0, &nfev, &njev, r.data(), lr,
                     qtf.data(), w1.data(), w2.data(), w3.data(), w4.data());
    // hybrj tells two kinds of poor progress apart, 4 and 5; they are merged into 4 before the
    // comparison.
    if (info == 5) info = 4;
    return {info, nfev, x};
}

// ReachesTheKnownSolutions picks entries 0 and 4 by index, so the order matters.
const Problem PROBLEMS[] = {
    {"Rosenbrock", 2, RosenbrockF, RosenbrockJ, RosenbrockX},
    {"Powell singular", 4, PowellSingularF, PowellSingularJ, PowellSingularX},
    {"Powell badly scaled", 2, BadlyScaledF, BadlyScaledJ, BadlyScaledX},
    {"Wood", 4, WoodF, WoodJ, WoodX},
    {"helical valley", 3, HelixF, HelixJ, HelixX},
    {"Brown almost-linear", 5, BrownF, BrownJ, BrownX},
    {"discrete boundary value", 6, BoundaryF, BoundaryJ, BoundaryX},
    {"trigonometric", 5, TrigF, TrigJ, TrigX},
    {"Broyden tridiagonal", 7, TridiagF, TridiagJ, TridiagX},
};

TEST(HybridSolve, MatchesMinpackOnClassicProblems)
{
    // Square root of the double precision epsilon, about 1.5e-8.
    const double tol = std::sqrt(2.220446049250313e-16);
    for (const Problem& p : PROBLEMS) {
        for (double scale : {1.0, 10.0, 100.0}) {
            SCOPED_TRACE(std::string(p.name) + " start x" + std::to_string(scale));
            Outcome ours = SolveOurs(p, scale, tol);
            Outcome ref = SolveMinpack(p, scale, tol);
            EXPECT_EQ(ours.info, ref.info);
            // Rounding may shift the path slightly, so the counts may differ by 1 plus a twentieth
            // in integer division: 1 below 20 evaluations, 3 at 40.
            EXPECT_NEAR(ours.nfev, ref.nfev, 1 + ref.nfev / 20);
            // The bound is relative for components above 1 in size and absolute below, so roots at
            // zero can be compared.
            for (int k = 0; k < p.n; ++k)
                EXPECT_NEAR(ours.x[k], ref.x[k], 1e-6 * std::max(1.0, std::fabs(ref.x[k])));
        }
    }
}

TEST(HybridSolve, ReachesTheKnownSolutions)
{
    const double tol = 1e-10;
    Outcome rosen = SolveOurs(PROBLEMS[0], 1.0, tol);
    EXPECT_EQ(rosen.info, 1);
    EXPECT_NEAR(rosen.x[0], 1.0, 1e-9);
    EXPECT_NEAR(rosen.x[1], 1.0, 1e-9);
    Outcome helix = SolveOurs(PROBLEMS[4], 1.0, tol);
    EXPECT_EQ(helix.info, 1);
    EXPECT_NEAR(helix.x[0], 1.0, 1e-9);
    EXPECT_NEAR(helix.x[1], 0.0, 1e-9);
    EXPECT_NEAR(helix.x[2], 0.0, 1e-9);
}

// --- extensions and driver rules, on a linear system A x = b -----------------

const double MATRIX_A[4] = {4.0, 1.0, 1.0, 3.0};   // column-major, symmetric positive definite
// With determinant 4 * 3 - 1 = 11 the solution is ((3 - 2)/11, (8 - 1)/11) = (1/11, 7/11).
const double VECTOR_B[2] = {1.0, 2.0};
// A sum of squares cannot fall below -1, so this default disables the stop.
static double s_stop_below = -1.0;                   // stop when |f|^2 falls below this
static double s_hook_scale = 1.0;                    // factor on every dogleg vector
// Entry 0 is the start point; the first real trial is entry 1.
static std::vector<std::vector<double>> s_trials;    // trial points seen by iflag 1
static std::vector<double> s_hook_steps;             // |d| of every step before the hook's change
// Address of the fixture's fvec, which lets the callback tell it from the vector passed to the
// step hook.
static double* s_caller_fvec = nullptr;
static bool s_hook_saw_caller_fvec = false;
// Summed over all hook calls: how far the caller's fvec is from the residuals at x.
static double s_fvec_at_hook_error = 0.0;

void LinearF(const double* x, double* f)
{
    f[0] = MATRIX_A[0] * x[0] + MATRIX_A[2] * x[1] - VECTOR_B[0];
    f[1] = MATRIX_A[1] * x[0] + MATRIX_A[3] * x[1] - VECTOR_B[1];
}

// Serves all three requests. A residual call logs its point before the stop test, so the stopping
// point is logged as well. A step call gets the step in fvec and may change it in place.
void LinearCallback(int*, double* x, double* fvec, double* fjac, int* ld, int* iflag)
{
    ++s_calls;
    if (*iflag == XM_HYBRID_RESIDUAL) {
        s_trials.push_back({x[0], x[1]});
        LinearF(x, fvec);
        // fvec is already filled here, so a stop through the negative iflag still leaves the
        // residuals of this point.
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] < s_stop_below) *iflag = -1;
    } else if (*iflag == XM_HYBRID_JACOBIAN) {
        fjac[0] = MATRIX_A[0]; fjac[1] = MATRIX_A[1]; fjac[*ld] = MATRIX_A[2]; fjac[*ld + 1] = MATRIX_A[3];
    } else if (*iflag == XM_HYBRID_STEP) {
        if (fvec == s_caller_fvec) s_hook_saw_caller_fvec = true;
        double f[2];
        LinearF(x, f);
        s_fvec_at_hook_error += std::fabs(f[0] - s_caller_fvec[0]) + std::fabs(f[1] - s_caller_fvec[1]);
        // The length is taken before the scaling, so it shows the solver's own step.
        s_hook_steps.push_back(std::hypot(fvec[0], fvec[1]));
        fvec[0] *= s_hook_scale;
        fvec[1] *= s_hook_scale;
    }
}

class HybridExtensions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Members start afresh because each test gets its own fixture object, but the statics
        // outlive it and must be reset here.
        s_calls = 0;
        s_stop_below = -1.0;
        s_hook_scale = 1.0;
        s_trials.clear();
        s_hook_steps.clear();
        s_hook_saw_caller_fvec = false;
        s_fvec_at_hook_error = 0.0;
        x[0] = 0.1;
        x[1] = 0.2;
        s_caller_fvec = fvec;
    }
    // Passes the members by address, so a test changes the inputs before the call and reads the
    // outputs after it.
    int Solve()
    {
        return XM_Hybrid_Solve(LinearCallback, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info,
                               wa, &lwa, &nfev);
    }
    int n = 2, ld = 2, lwa = 15, maxfev = 50, info = -99, nfev = -1;
    double tol = 1e-10;
    double x[2] = {}, fvec[2] = {}, fjac[4] = {}, wa[15] = {};
};

TEST_F(HybridExtensions, LinearSystemStopsOnTheExactTrialPoint)
{
    // The start has |f|^2 = 0.16 + 1.69 = 1.85. One full step solves a linear system up to
    // rounding, so two evaluations are enough: the start and one trial.
    s_stop_below = 1e-20;
    // A stop asked for by the callback still returns 1; info = -1 tells it apart.
    EXPECT_EQ(Solve(), 1);
    EXPECT_EQ(info, -1);
    EXPECT_EQ(nfev, 2);
    // A^-1 b = (1/11, 7/11)
    EXPECT_NEAR(x[0], 1.0 / 11.0, 1e-14);
    EXPECT_NEAR(x[1], 7.0 / 11.0, 1e-14);
    EXPECT_NEAR(fvec[0], 0.0, 1e-14);
}

TEST_F(HybridExtensions, StopOnFirstTrialReturnsTheTrialPoint)
{
    x[0] = 1e8;            // |f|^2 at the start is far above the bound
    x[1] = 0.0;
    s_stop_below = 1e10;
    EXPECT_EQ(Solve(), 1);
    EXPECT_EQ(info, -1);
    ASSERT_EQ(s_trials.size(), 2u);
    // Exact equality is meant: x must be the very point last evaluated, not the start it was
    // stepped from.
    EXPECT_EQ(x[0], s_trials[1][0]);
    EXPECT_EQ(x[1], s_trials[1][1]);
    EXPECT_NE(x[0], 1e8);
    double f[2];
    LinearF(x, f);
    EXPECT_EQ(fvec[0], f[0]);
    EXPECT_EQ(fvec[1], f[1]);
}

TEST_F(HybridExtensions, HookHalvingShortensEveryTrialStep)
{
    s_hook_scale = 0.5;
    maxfev = 8;
    // Copied because the solve overwrites x.
    double before[2] = {x[0], x[1]};
    Solve();
    ASSERT_GE(s_trials.size(), 2u);
    // The first trial point lies half the Gauss-Newton step from the start.
    double full0 = 1.0 / 11.0 - before[0], full1 = 7.0 / 11.0 - before[1];
    EXPECT_NEAR(s_trials[1][0] - before[0], 0.5 * full0, 1e-12);
    EXPECT_NEAR(s_trials[1][1] - before[1], 0.5 * full1, 1e-12);
    // The hook saw the full step although the trial moved by half of it: about 0.436 in x[1]
    // against 0.218.
    EXPECT_NEAR(s_hook_steps[0], std::hypot(full0, full1), 1e-12);
}

TEST_F(HybridExtensions, HookGetsItsOwnVectorAndResidualsStayIntact)
{
    Solve();
    EXPECT_EQ(info, 1);
    // Without at least one hook call the two checks below would pass while testing nothing.
    ASSERT_FALSE(s_hook_steps.empty());
    EXPECT_FALSE(s_hook_saw_caller_fvec);
    EXPECT_EQ(s_fvec_at_hook_error, 0.0);
}

TEST_F(HybridExtensions, FjacReturnsAnOrthogonalFactor)
{
    Solve();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Scalar product of columns i and j: 1 for a column with itself, 0 for two different
            // ones.
            double dot = fjac[0 + 2 * i] * fjac[0 + 2 * j] + fjac[1 + 2 * i] * fjac[1 + 2 * j];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-12);
        }
}

TEST_F(HybridExtensions, MaxfevBelowOneBecomes200)
{
    maxfev = 0;
    Solve();
    // The replacement is written back through the caller's pointer.
    EXPECT_EQ(maxfev, 200);
    EXPECT_EQ(info, 1);
}

TEST_F(HybridExtensions, ImproperInputEvaluatesNothing)
{
    struct Case { int n, ld, lwa; double tol; };
    const Case cases[] = {
        {0, 2, 15, 1e-10},    // no unknowns
        {2, 1, 15, 1e-10},    // leading dimension below n
        {2, 2, 14, 1e-10},    // work array one word short of n(n+13)/2
        {2, 2, 15, -1e-10},   // negative tolerance
        {70000, 70000, 15, 1e-10},   // n(n+13)/2 beyond the int range
    };
    for (const Case& c : cases) {
        // SetUp runs once per test, not per case, so all inputs are set again here. In the last
        // case 70000 * 70013 / 2 = 2450455000, above the int maximum of 2147483647.
        n = c.n; ld = c.ld; lwa = c.lwa; tol = c.tol;
        s_calls = 0;
        // Values other than 0, so that the zeros expected below prove that the solver wrote them.
        info = -99;
        nfev = -1;
        EXPECT_EQ(Solve(), 0);
        EXPECT_EQ(info, 0);
        EXPECT_EQ(nfev, 0);
        EXPECT_EQ(s_calls, 0);
    }
}

TEST_F(HybridExtensions, NullArgumentsAreRefused)
{
    // Two pointers are tried in turn, the callback and the work array; both calls return 0 before
    // any evaluation.
    EXPECT_EQ(XM_Hybrid_Solve(nullptr, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info, wa, &lwa,
                              &nfev), 0);
    EXPECT_EQ(XM_Hybrid_Solve(LinearCallback, &n, x, fvec, fjac, &ld, &tol, &maxfev, &info,
                              nullptr, &lwa, &nfev), 0);
    EXPECT_EQ(s_calls, 0);
}

TEST_F(HybridExtensions, EvaluationLimitGivesInfo2)
{
    x[0] = 1e3;
    s_hook_scale = 0.01;   // steps too short to arrive within three evaluations
    maxfev = 3;
    Solve();
    EXPECT_EQ(info, 2);
    // The evaluation at the start counts towards the limit.
    EXPECT_EQ(nfev, 3);
}

}  // namespace
