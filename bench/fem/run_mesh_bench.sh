#!/bin/bash
# Benchmark of the mesh generator against gmsh's 2D mesher (not part of the
# tests). Installs Debian's gmsh when it is missing, builds the generator in
# Release mode in build-bench/ and prints the table of docs/performance.md.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD="$ROOT/build-bench"

if ! command -v gmsh >/dev/null; then
    apt-get update
    apt-get install -y --no-install-recommends gmsh
fi

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target kx_fem
g++ -std=c++17 -O2 -finput-charset=UTF-8 -fexec-charset=CP850 -I"$ROOT" \
    "$ROOT/bench/fem/mesh_bench.cpp" \
    -Wl,--start-group $(find "$BUILD" -name 'libkx_*.a') -Wl,--end-group \
    -lpng -lz -lfreetype -lSDL2 -lpthread -o "$BUILD/mesh_bench"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
echo "machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores; $(g++ --version | head -1); $(gmsh --version 2>&1 | head -1)"
"$BUILD/mesh_bench" "$WORK" "$(command -v gmsh)"
