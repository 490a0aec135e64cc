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
# Each phase ends with a line of its wall and CPU time (docs/performance.md,
# "The CI run"); CTest starts the long tests first (tests/CMakeLists.txt,
# KX_TEST_COSTS).
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}"

# kx_phase <name> <command...>: runs the command, then prints its times.
kx_phase() {
  local name=$1; shift
  local TIMEFORMAT="Phase $name: %0R s wall, %0U s user and %0S s system CPU"
  time "$@"
}

# The free room on the build disk, for the log of a build that runs out of it.
df -h "$KX_ROOT" | tail -1

build="$KX_ROOT/build/test"
kx_phase "sanitizer configure" kx_configure "$build" -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON -DKX_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -gz" -DKX_TEST_CODE_OPT=-O0 -DKX_TEST_PER_CASE=OFF
kx_phase "sanitizer build" cmake --build "$build" -j "$(kx_jobs)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
kx_phase "sanitizer tests" ctest --test-dir "$build" --output-on-failure -j "$(kx_jobs)"

release="$KX_ROOT/build/ci-release"
kx_phase "release configure" kx_configure "$release" -DCMAKE_BUILD_TYPE=Release -DKX_WERROR=ON -DKX_BUILD_BENCH=ON \
  -DKX_TEST_WHOLE=ON -DKX_TEST_WHOLE_REPEAT=3
kx_phase "release build" cmake --build "$release" -j "$(kx_jobs)"
echo "Release build with tests and benchmarks: warning-free."
kx_phase "release tests" ctest --test-dir "$release" -L whole --output-on-failure -j "$(kx_jobs)"
echo "CI run: $SECONDS s wall."
