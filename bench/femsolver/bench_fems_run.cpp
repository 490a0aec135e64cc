// bench_fems_run.cpp - Tiverk's whole run step by step, its peak resident
// memory, and CHOLMOD on the same assembled system, in CPU time.
// For square nets of 71^2, 141^2 and 283^2 nodes with an equally fine
// reference net (the same grid shifted by a third of a cell, so that the last
// row and column lie just outside the net and are extrapolated) it runs, in a
// child process per repetition, the steps of the run in their order and times
// each (CPU time of the process): reading the net, numbering, pass 1
// (elimination, back substitution, evaluation), pass 2, mapping onto the
// reference net, writing the reference file. The whole run is the CPU time
// (user + system) of that child as wait4 reports it; the parent also takes the
// child's peak resident set there, the child reports the peak of the counted
// memory and the counted size of the net.
// A second child per repetition assembles the Laplace matrix of the same net
// with Tiverk's element matrices, supports the same equation (the last one)
// and then forks a grandchild that runs CHOLMOD's analysis, factorisation and
// the solutions of pass 1 (one right-hand side, Tiverk's loads) and pass 2
// (three right-hand sides, Tiverk's loads from its pass-1 ordinate): CHOLMOD's
// figure is the CPU time of that grandchild (wait4), nothing of the assembly.
// The largest difference of the pass-1 solutions against Tiverk's is printed
// relative to the largest value.
// The machine is shared: the two sides run one after the other in every
// repetition (a change of load falls on both), and the ratio is the median of
// the ratios of the repetitions; every other figure is the median of the
// repetitions.
// The budget is the one tiverk takes (FEMS_Choose_Memory_Budget: the variable
// KX_TIVERK_MEMORY in MiB, else a quarter of the memory available, 64 MiB to
// 2 GiB); the column "budg" gives it in MiB.
// A side written with a "t" after it (141t) runs with a budget just above the
// net instead of the full one: the counted net and its numbering and 64 KiB,
// less than the right-hand sides of a pass. Every row then goes to the scratch
// file and comes back alone, in both passes and all sweeps, and every walk that
// makes room runs to its end; the cost of paging a row shows in the times per
// node.
// Usage: bench_fems_run WORKDIR [REPETITIONS] [SIDE[t]...]
//   (default sides 71 141 283 400 566 141t 283t: 5,041 to 320,356 nodes)
#include "femsolver/fems_element.h"
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_reference.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "one_thread.h"

#include <cholmod.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

enum { READ, NUMBER, PASS1, PASS2, MAP, WRITE, STEPS };
const char* const STEP_NAMES[STEPS] = { "read", "number", "pass1", "pass2", "map", "write" };

struct Run_Figures {
    double step[STEPS];
    double counted_peak;   // bytes
    double net_bytes;      // counted bytes of the net after reading
    double rss_start;      // bytes, resident before the run
    double paged_rows;     // rows written to the scratch file
    double budget;         // bytes: the run's budget, as tiverk chooses it
};

struct Cholmod_Figures {
    double analyse, factor, solve1, solve2;   // CPU time of the steps inside the grandchild
    double cpu;                               // CPU time of the grandchild (wait4)
    double max_diff;
    double nnz_factor;
};

long s_counted_peak;

void Track_Peak(long total) { s_counted_peak = std::max(s_counted_peak, total); }

// CPU time of this process (user + system), seconds.
double Cpu_Now(void)
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

double Seconds_Since(double start) { return Cpu_Now() - start; }

double Rusage_Seconds(const struct rusage& usage)
{
    return (double)usage.ru_utime.tv_sec + 1e-6 * (double)usage.ru_utime.tv_usec + (double)usage.ru_stime.tv_sec +
           1e-6 * (double)usage.ru_stime.tv_usec;
}

double Rusage_System_Seconds(const struct rusage& usage)
{
    return (double)usage.ru_stime.tv_sec + 1e-6 * (double)usage.ru_stime.tv_usec;
}

double Resident_Bytes(void)
{
    FILE* file = fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (file) {
        if (fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        fclose(file);
    }
    return (double)resident * (double)sysconf(_SC_PAGESIZE);
}

// A square grid of side^2 nodes, cell 0.1, shifted by (shift, shift).
void Write_Square_Net(const std::string& path, int side, double shift)
{
    FILE* file = fopen(path.c_str(), "w");
    if (!file) exit(1);
    fprintf(file, "NODES %d\n", side * side);
    for (int j = 0; j < side; j++)
        for (int i = 0; i < side; i++)
            fprintf(file, "%d %f %f\n", j * side + i + 1, i * 0.1 + shift, j * 0.1 + shift);
    fprintf(file, "\nELEMENTS %d\n", 2 * (side - 1) * (side - 1));
    int id = 1;
    for (int j = 0; j + 1 < side; j++)
        for (int i = 0; i + 1 < side; i++) {
            int a = j * side + i + 1, b = a + 1, c = a + side + 1, d = a + side;
            fprintf(file, "%d   %d %d %d   1\n", id++, a, b, c);
            fprintf(file, "%d   %d %d %d   1\n", id++, a, c, d);
        }
    fclose(file);
}

// The steps of the run as FEMS_Run and FEMS_Solve take them (the window is not open).
Run_Figures Tiverk_Run(const std::string& net, const std::string& ref, const std::string& ref_copy, bool tight)
{
    Run_Figures f {};
    std::string text;
    if (rename(ref_copy.c_str(), ref.c_str()) != 0) exit(2);
    FEMS_Set_Memory_Meter(Track_Peak);
    long budget = FEMS_MEMORY_BUDGET;   // as tiverk takes it
    if (!FEMS_Choose_Memory_Budget(getenv(FEMS_MEMORY_VARIABLE), &budget)) exit(2);
    FEMS_Set_Memory_Budget(budget);
    f.rss_start = Resident_Bytes();
    double t = Cpu_Now();
    if (!FEMS_Read_Net(net.c_str())) exit(3);
    f.step[READ] = Seconds_Since(t);
    f.net_bytes = (double)FEMS_Memory_Total();
    t = Cpu_Now();
    if (!FEMS_Renumber()) exit(3);
    f.step[NUMBER] = Seconds_Since(t);
    if (tight) FEMS_Set_Memory_Budget(FEMS_Memory_Total() + 65536);
    f.budget = (double)FEMS_Memory_Budget();
    t = Cpu_Now();
    FEMS_Keep_Factor();   // as FEMS_Solve does
    FEMS_Solve_Pass(1);
    if (!FEMS_Evaluate_Pass1()) exit(3);
    FEMS_Process_Element(nullptr);
    f.step[PASS1] = Seconds_Since(t);
    t = Cpu_Now();
    FEMS_Solve_Pass(2);
    if (!FEMS_Evaluate_Pass2()) exit(3);
    FEMS_Process_Element(nullptr);
    FEMS_Remove_OOC_File();
    f.step[PASS2] = Seconds_Since(t);
    t = Cpu_Now();
    FEMS_Map_Reference_Net(net.c_str());
    f.step[MAP] = Seconds_Since(t);
    if (FEMS_Ref_Node_Count == 0) exit(4);
    t = Cpu_Now();
    FILE* file = FEMS_Open_Reference_File(net.c_str(), "w");
    if (!file) exit(4);
    FEMS_Write_Params(file);
    FEMS_Write_Results(file);
    fclose(file);
    f.step[WRITE] = Seconds_Since(t);
    f.counted_peak = (double)s_counted_peak;
    f.paged_rows = (double)FEMS_Paged_Row_Count();
    return f;
}

// Runs work in a child; its figures come back through a pipe, its CPU time
// and peak resident set through wait4.
template <typename Figures, typename Work>
Figures In_Child(Work work, struct rusage* usage)
{
    int channel[2];
    if (pipe(channel) != 0) exit(1);
    fflush(stdout);
    pid_t child = fork();
    if (child < 0) exit(1);
    if (child == 0) {
        close(channel[0]);
        Figures f = work();
        if (write(channel[1], &f, sizeof f) != (ssize_t)sizeof f) _exit(1);
        _exit(0);
    }
    close(channel[1]);
    Figures f {};
    ssize_t got = read(channel[0], &f, sizeof f);
    close(channel[0]);
    int status = 0;
    if (wait4(child, &status, 0, usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        got != (ssize_t)sizeof f) {
        fprintf(stderr, "bench_fems_run: a child failed (status %d)\n", status);
        exit(1);
    }
    return f;
}

// CHOLMOD on Tiverk's assembled pass-1 matrix with its loads of both passes.
Cholmod_Figures Cholmod_Solve(cholmod_sparse* matrix, cholmod_dense* b1, cholmod_dense* b2,
                              const std::vector<double>& tiverk, cholmod_common* c);

Cholmod_Figures Cholmod_Run(const std::string& net)
{
    if (!FEMS_Read_Net(net.c_str()) || !FEMS_Renumber()) exit(3);
    FEMS_Solve_Pass(1);
    int n = FEMS_Node_Count, last = n - 1;
    std::vector<double> tiverk(n);
    for (int e = 0; e < n; e++) tiverk[e] = FEMS_COMVEC[e]->rhs_row[0][0];
    if (!FEMS_Evaluate_Pass1()) exit(3);
    FEMS_Process_Element(nullptr);

    cholmod_common common;
    cholmod_start(&common);
    size_t entries = (size_t)FEMS_Element_Count * 6 + 1;
    cholmod_triplet* triplet = cholmod_allocate_triplet(n, n, entries, 1, CHOLMOD_REAL, &common);
    cholmod_dense* b1 = cholmod_zeros(n, 1, CHOLMOD_REAL, &common);
    cholmod_dense* b2 = cholmod_zeros(n, 3, CHOLMOD_REAL, &common);
    int* ti = (int*)triplet->i;
    int* tj = (int*)triplet->j;
    double* tx = (double*)triplet->x;
    double* f1 = (double*)b1->x;
    double* f2 = (double*)b2->x;
    size_t count = 0;
    for (int e = 0; e < FEMS_Element_Count; e++) {
        const FEMS_Element* element = &FEMS_Elements[e];
        FEMS_Triangle t;
        FEMS_Element_Triangle(element, &t);
        double k[3][3], l1[3], l2[3][3], omega[3];
        FEMS_Pass1_Element_Matrix(&t, k, l1);
        for (int a = 0; a < 3; a++) omega[a] = element->nodes[a]->results[FEMS_TP_W];
        const double* centroid = FEMS_Part_Centroid(element->part);
        FEMS_Pass2_Element_Matrix(&t, centroid[0], centroid[1], omega, k, l2);
        FEMS_Poisson_Element_Loads(&t, FEMS_Part_Poisson(element->part), l2);
        for (int a = 0; a < 3; a++) {
            int ia = element->nodes[a]->equation;
            f1[ia] += l1[a];
            for (int r = 0; r < 3; r++) f2[ia + (size_t)r * n] += l2[a][r];
            for (int b = 0; b < 3; b++) {
                int ib = element->nodes[b]->equation;
                if (ia > ib || ia == last || ib == last) continue;
                ti[count] = ia;
                tj[count] = ib;
                tx[count++] = k[a][b];
            }
        }
    }
    ti[count] = tj[count] = last;   // the supported equation
    tx[count++] = 1;
    triplet->nnz = count;
    f1[last] = 0;
    for (int r = 0; r < 3; r++) f2[last + (size_t)r * n] = 0;
    cholmod_sparse* matrix = cholmod_triplet_to_sparse(triplet, count, &common);
    struct rusage usage;
    Cholmod_Figures f = In_Child<Cholmod_Figures>([&] { return Cholmod_Solve(matrix, b1, b2, tiverk, &common); },
                                                  &usage);
    f.cpu = Rusage_Seconds(usage);
    cholmod_free_dense(&b1, &common);
    cholmod_free_dense(&b2, &common);
    cholmod_free_sparse(&matrix, &common);
    cholmod_free_triplet(&triplet, &common);
    cholmod_finish(&common);
    return f;
}

// CHOLMOD's part alone, timed by the CPU time of the process that runs it.
Cholmod_Figures Cholmod_Solve(cholmod_sparse* matrix, cholmod_dense* b1, cholmod_dense* b2,
                              const std::vector<double>& tiverk, cholmod_common* c)
{
    Cholmod_Figures f {};
    cholmod_common& common = *c;
    int n = (int)matrix->nrow;
    double t = Cpu_Now();
    cholmod_factor* factor = cholmod_analyze(matrix, &common);
    f.analyse = Seconds_Since(t);
    t = Cpu_Now();
    cholmod_factorize(matrix, factor, &common);
    f.factor = Seconds_Since(t);
    if (common.status != CHOLMOD_OK) exit(5);
    t = Cpu_Now();
    cholmod_dense* x1 = cholmod_solve(CHOLMOD_A, factor, b1, &common);
    f.solve1 = Seconds_Since(t);
    t = Cpu_Now();
    cholmod_dense* x2 = cholmod_solve(CHOLMOD_A, factor, b2, &common);
    f.solve2 = Seconds_Since(t);
    f.nnz_factor = common.lnz;

    double scale = 0, diff = 0;
    const double* x = (const double*)x1->x;
    for (int e = 0; e < n; e++) {
        scale = std::max(scale, fabs(tiverk[e]));
        diff = std::max(diff, fabs(tiverk[e] - x[e]));
    }
    f.max_diff = diff / (scale > 0 ? scale : 1);
    cholmod_free_dense(&x1, &common);
    cholmod_free_dense(&x2, &common);
    cholmod_free_factor(&factor, &common);
    return f;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

}

int main(int argc, char** argv)
{
    Bench_Run_On_One_Thread(argv);
    const char* temp = argc > 1 ? argv[1] : "/tmp";
    int repetitions = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    std::vector<std::string> sides;
    for (int a = 3; a < argc; a++) sides.push_back(argv[a]);
    if (sides.empty()) sides = { "71", "141", "283", "400", "566", "141t", "283t" };
    FEMS_Set_Temp_Directory(temp);
    std::string net = std::string(temp) + "/Profil.net";
    std::string ref = std::string(temp) + "/Profil.ref";
    std::string ref_copy = std::string(temp) + "/reference.net";
    const double mib = 1024.0 * 1024.0;

    printf("Medians of %d runs each (one process per run). CPU times in seconds (user + system).\n", repetitions);
    printf("%7s %5s %7s %7s %7s %7s %7s %7s %7s %8s %5s | %7s %7s %7s %7s %8s %6s | %8s %8s %8s %8s %8s %8s\n",
           "nodes", "budg", "paged", STEP_NAMES[READ], STEP_NAMES[NUMBER], STEP_NAMES[PASS1], STEP_NAMES[PASS2],
           STEP_NAMES[MAP], STEP_NAMES[WRITE], "tiverk", "sys%", "analyse", "factor", "solve1", "solve2",
           "cholmod", "ratio", "rss0_MiB", "rss_MiB", "counted", "net_MiB", "rss/bud", "max_diff");
    for (const std::string& given : sides) {
        int side = atoi(given.c_str());
        bool tight = given.find('t') != std::string::npos;
        Write_Square_Net(net, side, 0.0);
        std::vector<std::vector<double>> steps(STEPS);
        std::vector<double> budget, paged, whole, system, rss, counted, net_bytes, start_rss, analyse, factor, solve1, solve2,
            chol, ratio, diff;
        for (int r = 0; r < repetitions; r++) {
            Write_Square_Net(ref_copy, side, 0.1 / 3);
            struct rusage usage, unused;
            Run_Figures f = In_Child<Run_Figures>([&] { return Tiverk_Run(net, ref, ref_copy, tight); }, &usage);
            Cholmod_Figures c = In_Child<Cholmod_Figures>([&] { return Cholmod_Run(net); }, &unused);
            for (int s = 0; s < STEPS; s++) steps[s].push_back(f.step[s]);
            double cpu = Rusage_Seconds(usage);
            whole.push_back(cpu);
            system.push_back(100.0 * Rusage_System_Seconds(usage) / cpu);
            paged.push_back(f.paged_rows);
            budget.push_back(f.budget);
            rss.push_back((double)usage.ru_maxrss * 1024.0);
            start_rss.push_back(f.rss_start);
            counted.push_back(f.counted_peak);
            net_bytes.push_back(f.net_bytes);
            analyse.push_back(c.analyse);
            factor.push_back(c.factor);
            solve1.push_back(c.solve1);
            solve2.push_back(c.solve2);
            chol.push_back(c.cpu);
            ratio.push_back(cpu / c.cpu);
            diff.push_back(c.max_diff);
        }
        if (tight) printf("%7d %5s %7.0f", side * side, "tight", Median(paged));
        else printf("%7d %5.0f %7.0f", side * side, Median(budget) / mib, Median(paged));
        for (int s = 0; s < STEPS; s++) printf(" %7.3f", Median(steps[s]));
        printf(" %8.3f %5.1f | %7.3f %7.3f %7.3f %7.3f %8.3f %6.2f | %8.1f %8.1f %8.1f %8.1f %8.2f %8.1e\n",
               Median(whole), Median(system), Median(analyse), Median(factor), Median(solve1), Median(solve2),
               Median(chol), Median(ratio), Median(start_rss) / mib, Median(rss) / mib, Median(counted) / mib,
               Median(net_bytes) / mib, Median(rss) / Median(budget), Median(diff));
        fflush(stdout);
    }
    remove(net.c_str());
    remove(ref.c_str());
    remove(ref_copy.c_str());
    return 0;
}
