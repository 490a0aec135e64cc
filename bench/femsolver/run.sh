#!/usr/bin/env bash
# Builds and runs the solver benchmarks, each once with the reference
# BLAS/LAPACK and once with OpenBLAS, one thread throughout (the libraries are
# chosen by LD_LIBRARY_PATH, whatever the system's default BLAS is):
#   bench_fems      Tiverk's profile solver of pass 1 against LAPACK's banded
#                   Cholesky (dpbtrf/dpbtrs), square nets of about 5,000,
#                   20,000 and 80,000 nodes;
#   bench_fems_run  Tiverk's whole run step by step with its peak resident
#                   memory, against CHOLMOD's analysis, factorisation and two
#                   solutions of the same assembled system, in CPU time (wait4
#                   of the child processes), the two run one after the other
#                   in every repetition, the ratio the median of the
#                   repetitions' ratios: square nets of about 5,000,
#                   20,000, 80,000, 160,000 and 320,000 nodes with the memory
#                   budget tiverk takes (a quarter of the available memory,
#                   64 MiB to 2 GiB, or KX_TIVERK_MEMORY in MiB when set), and
#                   the 20,000 and 80,000 nets again with a budget just above
#                   the net (every row paged out and read back alone).
# Usage: bench/femsolver/run.sh [REPETITIONS]   (default 5; medians are printed;
#        KX_TIVERK_MEMORY=64 bench/femsolver/run.sh runs tiverk with the fixed
#        budget of earlier versions)
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}"
runs=${1:-5}

# The release build of the tree with the benchmarks (bench/femsolver/CMakeLists.txt).
build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON -DKX_BUILD_TESTS=OFF
cmake --build "$build" --target bench_fems bench_fems_run -j "$(kx_jobs)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
libs=/usr/lib/$(gcc -print-multiarch)
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, $(free -g | awk '/^Mem:/ {print $2}') GiB;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg) (the machine may be shared: medians of $runs runs)"
export OMP_THREAD_LIMIT=1 OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
for blas in "reference:$libs/blas:$libs/lapack" "OpenBLAS:$libs/openblas-pthread"; do
  name=${blas%%:*}
  echo
  echo "== $name BLAS: Tiverk's pass 1 against LAPACK dpbtrf/dpbtrs"
  LD_LIBRARY_PATH=${blas#*:} "$build/bench/femsolver/bench_fems" "$work" "$runs"
  echo
  echo "== $name BLAS: Tiverk's whole run against CHOLMOD"
  LD_LIBRARY_PATH=${blas#*:} "$build/bench/femsolver/bench_fems_run" "$work" "$runs"
done
