#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# all tests, each test program in one process with its cases shuffled
# (KX_TEST_PER_CASE=OFF: a process per case cost a sanitized start and leak
# check each, some 3,000 of them); then builds the release configuration (-O2)
# with the tests and every benchmark program (the benchmarks are built but not
# run) and runs each test program there once whole, its cases shuffled and
# repeated three times, so that a case that depends on the order of the cases,
# or on state that earlier passes filled up, fails.
# Warnings are errors in both.
# The sanitizer build carries line tables only (-g1): the sanitizers' reports
# name function, file and line from them, and the full debug information of
# the ~300 test programs cost a quarter of the build's compile time
# (docs/performance.md, "The test build"); a developer who wants the variables
# in a debugger builds his own folder with -g. It is compressed (-gz): the
# programs and their objects fill a few gigabytes otherwise. The test programs
# share one precompiled header of GoogleTest (KX_TEST_PCH, on without ccache).
# Their own sources are compiled without optimisation there (KX_TEST_CODE_OPT):
# the code under test keeps -O1, and the release build compiles the suites at
# -O2 with warnings as errors.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}"

# The free room on the build disk, for the log of a build that runs out of it.
df -h "$KX_ROOT" | tail -1

build="$KX_ROOT/build/test"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON -DKX_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -gz" -DKX_TEST_CODE_OPT=-O0 -DKX_TEST_PER_CASE=OFF
cmake --build "$build" -j "$(kx_jobs)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$(kx_jobs)"

release="$KX_ROOT/build/ci-release"
kx_configure "$release" -DCMAKE_BUILD_TYPE=Release -DKX_WERROR=ON -DKX_BUILD_BENCH=ON \
  -DKX_TEST_WHOLE=ON -DKX_TEST_WHOLE_REPEAT=3
cmake --build "$release" -j "$(kx_jobs)"
echo "Release build with tests and benchmarks: warning-free."
ctest --test-dir "$release" -L whole --output-on-failure -j "$(kx_jobs)"
