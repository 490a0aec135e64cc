// one_thread.h - the solver benchmarks run on one thread, whoever starts them.
// Tiverk is single-threaded; its references (LAPACK's banded Cholesky over
// OpenBLAS, CHOLMOD with OpenMP) would otherwise take every CPU the machine
// offers, and on a shared machine their threads wait for each other (CHOLMOD
// took 63 s instead of 2.5 s on the net of 80,000 nodes). The OpenMP runtime
// and OpenBLAS read their thread counts when the program is loaded, before
// main: a program started without the variables at 1 sets them and starts
// itself again, so that the libraries see them from the start.
#ifndef KX_BENCH_FEMSOLVER_ONE_THREAD_H
#define KX_BENCH_FEMSOLVER_ONE_THREAD_H

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Returns when the variables were 1 at the start; else restarts the program
// (argv as given) or, when that fails, says why and ends with status 2.
inline void Bench_Run_On_One_Thread(char** argv)
{
    static const char* const VARIABLES[] = {"OMP_NUM_THREADS", "OMP_THREAD_LIMIT", "OPENBLAS_NUM_THREADS"};
    bool all_set = true;
    for (const char* name : VARIABLES) {
        const char* value = getenv(name);
        if (value && strcmp(value, "1") == 0) continue;
        all_set = false;
        if (setenv(name, "1", 1) != 0) break;
    }
    if (all_set) return;
    execv("/proc/self/exe", argv);
    fprintf(stderr, "%s: kann sich nicht mit einem Thread neu starten: %s\n", argv[0], strerror(errno));
    exit(2);
}

#endif
