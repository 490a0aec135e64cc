#!/usr/bin/env bash
# Builds the programs (release build) and runs the newest runnable one on a shipped example.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}"

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF
cmake --build "$build" -j "$(kx_jobs)"

echo "Built the libraries of the program library and the platform layer."
echo "Neither the main program kx-ec3k5 nor the solver tiverk exists yet: nothing to run."
