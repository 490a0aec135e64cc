#!/usr/bin/env bash
# Builds and runs the solver benchmark: Tiverk's profile solver against LAPACK's
# banded Cholesky (Debian liblapacke-dev, installed here only) on square nets of
# about 5,000, 20,000 and 80,000 nodes. Prints the times, their ratio and the
# machine's facts.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}" liblapacke-dev

# The release build of the tree with the benchmarks (bench/femsolver/CMakeLists.txt).
build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON -DKX_BUILD_TESTS=OFF
cmake --build "$build" --target bench_fems -j "$(kx_jobs)"
bench="$build/bench/femsolver/bench_fems"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, $(free -g | awk '/^Mem:/ {print $2}') GiB"
echo "BLAS: $(readlink -f /etc/alternatives/libblas.so.3-x86_64-linux-gnu 2>/dev/null || echo unknown)"
"$bench" "$work"
