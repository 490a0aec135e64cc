// bench_fems.cpp - Tiverk's profile solver against LAPACK's banded Cholesky.
// For square nets of about 5,000, 20,000 and 80,000 nodes it reads and numbers
// the net as Tiverk does, then solves the St. Venant system of pass 1 twice:
// with Tiverk's out-of-core profile elimination (its 64 MiB budget) and, on the
// same equation numbering, with LAPACKE_dpbtrf/dpbtrs on the band of the
// widest row, the supported last equation fixed to 0 in both. It prints the
// wall times of assembly + factorisation + solution (medians of several runs),
// their ratio and the largest difference of the two solutions, and names the
// BLAS and LAPACK libraries the process has loaded (bench/femsolver/run.sh runs
// it once with the reference BLAS and once with OpenBLAS on one thread).
// Usage: bench_fems WORKDIR [REPETITIONS]
#include "femsolver/fems_element.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "one_thread.h"

#include <lapacke.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" void dgemm_(void);

// The file of the shared library that defines a symbol.
static const char* _Library_Of(void* symbol)
{
    Dl_info info;
    return dladdr(symbol, &info) && info.dli_fname ? info.dli_fname : "unknown";
}

static double _Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

static double _Seconds_Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

static void _Write_Square_Net(const std::string& path, int side)
{
    FILE* file = fopen(path.c_str(), "w");
    if (!file) exit(1);
    fprintf(file, "NODES %d\n", side * side);
    for (int j = 0; j < side; j++)
        for (int i = 0; i < side; i++) fprintf(file, "%d %f %f\n", j * side + i + 1, i * 0.1, j * 0.1);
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

// Pass 1 with LAPACK on the band of the widest row; x holds the solution by equation.
static double _Lapack_Solve(std::vector<double>& x, int* band)
{
    auto start = std::chrono::steady_clock::now();
    int n = FEMS_Node_Count, kd = 0;
    for (int i = 0; i < n; i++) kd = std::max(kd, FEMS_Nodes[i].band);
    int ldab = kd + 1;
    std::vector<double> ab((size_t)ldab * n, 0.0);
    x.assign(n, 0.0);
    for (int e = 0; e < FEMS_Element_Count; e++) {
        FEMS_Triangle t;
        FEMS_Element_Triangle(&FEMS_Elements[e], &t);
        double k[3][3], f[3];
        FEMS_Pass1_Element_Matrix(&t, k, f);
        for (int a = 0; a < 3; a++) {
            int ia = FEMS_Elements[e].nodes[a]->equation;
            x[ia] += f[a];
            for (int b = 0; b < 3; b++) {
                int ib = FEMS_Elements[e].nodes[b]->equation;
                if (ia <= ib) ab[(size_t)ib * ldab + kd + ia - ib] += k[a][b];
            }
        }
    }
    int last = n - 1;   // the supported node of the single part
    for (int i = std::max(0, last - kd); i < last; i++) ab[(size_t)last * ldab + kd + i - last] = 0;
    ab[(size_t)last * ldab + kd] = 1;
    x[last] = 0;
    if (LAPACKE_dpbtrf(LAPACK_COL_MAJOR, 'U', n, kd, ab.data(), ldab) != 0) return -1;
    if (LAPACKE_dpbtrs(LAPACK_COL_MAJOR, 'U', n, kd, 1, ab.data(), ldab, x.data(), n) != 0) return -1;
    *band = kd;
    return _Seconds_Since(start);
}

int main(int argc, char** argv)
{
    Bench_Run_On_One_Thread(argv);
    const char* temp = argc > 1 ? argv[1] : "/tmp";
    int repetitions = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    FEMS_Set_Temp_Directory(temp);
    std::string path = std::string(temp) + "/bench.net";
    printf("BLAS: %s\nLAPACK: %s\nMedians of %d runs each.\n", _Library_Of((void*)&dgemm_),
           _Library_Of((void*)&LAPACK_dpbtrf_base), repetitions);
    printf("%8s %6s %10s %12s %12s %8s %10s\n", "nodes", "band", "paged", "tiverk_s", "lapack_s", "ratio", "max_diff");
    for (int side : { 71, 141, 283 }) {
        _Write_Square_Net(path, side);
        std::vector<double> tiverk, lapack, ratio;
        long paged_rows = 0;
        int band = 0;
        double max_diff = 0;
        for (int r = 0; r < repetitions; r++) {
            if (!FEMS_Read_Net(path.c_str()) || !FEMS_Renumber()) return 1;
            std::vector<double> x;
            double l = _Lapack_Solve(x, &band);
            if (l < 0) return 1;
            long paged = FEMS_Paged_Row_Count();
            auto start = std::chrono::steady_clock::now();
            FEMS_Solve_Pass(1);
            double t = _Seconds_Since(start);
            FEMS_Process_Element(nullptr);
            FEMS_Remove_OOC_File();
            double scale = 0, diff = 0;
            for (int e = 0; e < FEMS_Node_Count; e++) {
                double v = FEMS_COMVEC[e]->rhs_row[0][0];
                scale = std::max(scale, fabs(x[e]));
                diff = std::max(diff, fabs(v - x[e]));
            }
            max_diff = std::max(max_diff, diff / (scale > 0 ? scale : 1));
            paged_rows = FEMS_Paged_Row_Count() - paged;
            tiverk.push_back(t);
            lapack.push_back(l);
            ratio.push_back(t / l);
            FEMS_Release_Run();
        }
        printf("%8d %6d %10ld %12.3f %12.3f %8.2f %10.2e\n", side * side, band, paged_rows, _Median(tiverk),
               _Median(lapack), _Median(ratio), max_diff);
        fflush(stdout);
    }
    remove(path.c_str());
    return 0;
}
