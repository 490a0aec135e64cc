#!/usr/bin/env bash
# Builds and runs the batch-run benchmark: the program kx-ec3k5 itself on the
# example position of IPE 300 with 1, 100, 1,000 and 10,000 load combinations
# by each method, with the print list; time per combination, its growth and the
# ratios to the elastic run and to a plain computation of the same stresses.
# CPU times; RUNS rounds, each running every method and count (and OTHER, a
# kx-ec3k5 built elsewhere, e.g. before a change, beside it); medians of the
# ratios taken within a round. SMALLEST leaves out the smaller counts.
# Usage: bench/verirun/run.sh [RUNS [LARGEST [OTHER [SMALLEST]]]]   (default 1 round, 1 to 10000)
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}"
runs=${1:-1}
largest=${2:-10000}
other=${3:-}
smallest=${4:-1}

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON -DKX_BUILD_TESTS=OFF
cmake --build "$build" --target verirun_bench kx-ec3k5 kx_catalogue -j "$(kx_jobs)"

# The component's folder, as scripts/run-example.sh prepares it, with the
# example position and its title.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kx_component "$work" "$build"
cp "$KX_ROOT/examples/kx-ec3k5/ABCD0001_05.INP" "$KX_ROOT/examples/kx-ec3k5/ABCD_05.TXT" "$work/"
echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
DATA="$work/DATA" DRAM="$work/DRAM" EXEC="$work/EXEC" TEMP="$work/TEMP" \
  QUB_PRIVAT_DATAPATH="$work/PRIVATE" QUB_BACKEND=headless \
  "$build/bench/verirun/verirun_bench" "$work" "$build/app/kx-ec3k5" "$runs" "$largest" "${other:-}" "$smallest"
echo "Load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
