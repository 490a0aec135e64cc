#!/usr/bin/env bash
# Tiverk in its window against Tiverk headless: the whole run (process start to end)
# on the channel 80 x 200 x 5 mm of examples/tiverk, meshed as a structured grid with
# 8 and 16 cells across the wall (5,049 and 19,057 nodes), each run on a fresh copy of
# the net and of a reference net of 423 nodes. The window is the SDL back end on a
# virtual X server (Xvfb); the figure is the median wall time of several runs.
# Usage: bench/femsolver/run_window.sh [runs]   (default 7)
# TIVERK=/path/to/tiverk times another build of the program (an older one, say).
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
kx_install "${KX_PACKAGES[@]}"
runs=${1:-7}

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF
cmake --build "$build" -j "$(kx_jobs)" --target tiverk
tiverk=${TIVERK:-$build/femsolver/tiverk}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# channel_net PER_T: the channel (cm) as a grid of square cells t / PER_T, cells kept
# in the web and the flanges, two triangles a cell with the diagonal alternating.
channel_net() {
  awk -v per_t="$1" 'BEGIN {
    b = 8; h = 20; t = 0.5; cell = t / per_t
    ny = int(b / cell + 0.5); nz = int(h / cell + 0.5)
    for (i = 0; i < ny; i++) for (j = 0; j < nz; j++) {
      if (!(i < per_t || j < per_t || j >= nz - per_t)) continue
      a = node(i, j); bb = node(i + 1, j); c = node(i + 1, j + 1); d = node(i, j + 1)
      if ((i + j) % 2 == 0) { el[++m] = a " " bb " " c; el[++m] = a " " c " " d }
      else { el[++m] = a " " bb " " d; el[++m] = bb " " c " " d }
    }
    printf "NODES %d\n", n
    for (k = 1; k <= n; k++) printf "%d %.9f %.9f\n", k, y[k], z[k]
    printf "\nELEMENTS %d\n", m
    for (e = 1; e <= m; e++) printf "%d %s 1\n", e, el[e]
  }
  function node(i, j,   key) {
    key = i "," j
    if (!(key in index_of)) { index_of[key] = ++n; y[n] = i * cell; z[n] = j * cell }
    return index_of[key]
  }'
}

channel_net 8 > "$work/n8.net"
channel_net 16 > "$work/n16.net"
channel_net 2 > "$work/reference.ref"

# The timing runs inside the virtual X server, as a script of their own (the
# server's wrapper passes no shell functions on); the server is the window tests'
# own (a free display of its own, no reset between the runs).
cat > "$work/measure.sh" <<'MEASURE'
set -euo pipefail
# time_runs NET BACKEND: wall seconds of each run, one a line.
time_runs() {
  local net=$1 backend=$2 i run start end
  for i in $(seq "$runs"); do
    run="$work/run-$i"
    mkdir "$run"
    cp "$net" "$run/Profil.net"
    cp "$work/reference.ref" "$run/Profil.ref"
    start=$(date +%s%N)
    EXEC="$run" DATA="$run" TEMP="$run" QUB_BACKEND=$backend "$tiverk" "$run/Profil.net"
    end=$(date +%s%N)
    grep -q '^RESULTS 16' "$run/Profil.ref" || { echo "no results in $run" >&2; exit 1; }
    rm -rf "$run"
    echo "scale=4; ($end - $start) / 1000000000" | bc
  done
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for per_t in 8 16; do
  net="$work/n$per_t.net"
  nodes=$(sed -n "s/^NODES //p" "$net")
  headless=$(time_runs "$net" headless | median)
  window=$(time_runs "$net" sdl | median)
  echo "| $nodes | $headless | $window | $(echo "scale=2; $window / $headless" | bc) |"
done
MEASURE

export work runs tiverk
echo "| nodes | headless (s) | window (s) | window / headless |"
echo "|---:|---:|---:|---:|"
bash "$KX_ROOT/scripts/xvfb-test.sh" bash "$work/measure.sh"
