#!/usr/bin/env bash
# Benchmark of the mesh generator against gmsh's 2D mesher (not part of the
# tests). Installs what the build needs and Debian's gmsh when missing, builds
# the target mesh_bench in a release tree and prints the table of
# docs/performance.md with the machine's facts.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}" gmsh

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_BENCH=ON -DKX_BUILD_TESTS=OFF
cmake --build "$build" --target mesh_bench -j "$(kx_jobs)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(g++ --version | head -1); gmsh $(gmsh --version 2>&1 | head -1)"
"$build/bench/fem/mesh_bench" "$work" "$(command -v gmsh)"
