#!/usr/bin/env bash
# Benchmark of the mesh generator against gmsh's 2D mesher, its default
# algorithm (6, Frontal-Delaunay) and Delaunay (5), and against Triangle
# (not part of the tests). Installs what the build needs, Debian's gmsh and
# triangle-bin (non-free component) when missing, builds the target mesh_bench
# in a release tree and prints the table of docs/performance.md with the
# machine's facts: CPU times (ours in-call, the peers' processes), every mesher
# once per round in a turning order, medians of the per-round ratios.
# Usage: bench/fem/run_mesh_bench.sh [RUNS]   (default 7)
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}" gmsh
kx_install_nonfree "${KX_BENCH_NONFREE_PACKAGES[@]}"
runs=${1:-7}

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON -DKX_BUILD_TESTS=OFF
cmake --build "$build" --target mesh_bench -j "$(kx_jobs)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(g++ --version | head -1); gmsh $(gmsh --version 2>&1 | head -1);" \
     "Triangle $(dpkg-query -W -f='${Version}' triangle-bin); load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/fem/mesh_bench" "$work" "$(command -v gmsh)" "$runs" "$(command -v triangle)"
echo "load average after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
