#!/usr/bin/env bash
# Builds the tests' build (build/dev, with the sanitizers, as scripts/test.sh does)
# and runs every test named *_screens: each draws its pages or dialogs on the
# headless screen and, with KX_SCREENS_DIR set, writes its screenshots there as
# PNG files named after the page or dialog (cross_section_page.png,
# forces_page.png, results_page.png, fem_page.png, print_control.png, ...).
# The folder is out/screens of the repository, or the one given as argument.
# Exits non-zero when a build or a test failed.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}"

screens=${1:-"$KX_ROOT/out/screens"}
mkdir -p "$screens"
screens=$(cd "$screens" && pwd)

build="$KX_ROOT/build/dev"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON -DKX_WERROR=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g0"
cmake --build "$build" -j "$(kx_jobs)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
KX_SCREENS_DIR="$screens" ctest --test-dir "$build" -R '_screens$' --output-on-failure -j "$(kx_jobs)"
echo "Screenshots in $screens:"
ls "$screens"
