#!/usr/bin/env bash
# Builds and runs the verification-run benchmark: one position with 1,000 load
# combinations on HE 280 A by each method, times and ratios to the elastic run.
# Usage: bench/verirun/run.sh [RUNS]   (default 3; medians are printed)
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}"
runs=${1:-3}

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON -DKX_BUILD_TESTS=OFF
cmake --build "$build" --target verirun_bench kx_catalogue -j "$(kx_jobs)"

# The component's folder, as scripts/run-example.sh prepares it.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kx_component "$work" "$build"
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
DATA="$work/DATA" DRAM="$work/DRAM" EXEC="$work/EXEC" TEMP="$work/TEMP" \
  QUB_PRIVAT_DATAPATH="$work/PRIVATE" QUB_BACKEND=headless \
  "$build/bench/verirun/verirun_bench" "$work" "$runs"
