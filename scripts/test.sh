#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}"

build="$KX_ROOT/build/test"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build "$build" -j "$(kx_jobs)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$(kx_jobs)"
