#!/usr/bin/env bash
# Fuzzes the harnesses of tests/fuzz/ with AFL++ and minimises what it finds.
#
#   bench/fuzz/run.sh [-t seconds] [-j parallel] [-o out-dir] [harness... | all]
#
# -t   fuzzing time per harness (default 1800 s)
# -j   harnesses fuzzed at once (default 1; the machine is shared)
# -o   results (default build/fuzz-out); per harness: AFL++'s output folder,
#      minimised crashes and hangs in min/, the inputs of killed runs in
#      killed/, the minimised queue in cmin/ and a line of figures in summary.txt
# KX_FUZZ_BUILD in the environment names another build folder (default
# build/fuzz-afl). docs/reliability.md tells how to turn a finding into a
# regression input.
#
# The harnesses are built with Debian's afl-g++ (afl-as instrumentation: the
# gcc-plugin mode afl-g++-fast refuses Debian 12's gcc point release, and the
# plugin's source is not to be had here) under AddressSanitizer,
# UndefinedBehaviorSanitizer and float-cast-overflow, with g++ so that the
# CP850 execution character set stays. The seeds are the regression corpus
# tests/fuzz/corpus/<harness>/. An input that runs longer than 5 s is a hang.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

seconds=1800
parallel=1
out="$KX_ROOT/build/fuzz-out"
while getopts "t:j:o:" option; do
  case $option in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    o) out=$OPTARG ;;
    *) echo "usage: $0 [-t seconds] [-j parallel] [-o out-dir] [harness... | all]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

corpus="$KX_ROOT/tests/fuzz/corpus"
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ] || [ "${harnesses[0]}" = all ]; then
  harnesses=()
  for source in "$KX_ROOT"/tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    [ -d "$corpus/$name" ] && harnesses+=("$name")
  done
fi
for name in "${harnesses[@]}"; do
  if [ ! -d "$corpus/$name" ]; then
    echo "$name: no harness with a corpus (tests/fuzz/${name}_fuzz.cpp, tests/fuzz/corpus/$name/)" >&2
    exit 2
  fi
done

kx_install "${KX_PACKAGES[@]}" afl++

build="${KX_FUZZ_BUILD:-$KX_ROOT/build/fuzz-afl}"
CC=afl-gcc CXX=afl-g++ kx_configure "$build" -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g"
targets=()
for name in "${harnesses[@]}"; do targets+=("fuzz_$name"); done
AFL_QUIET=1 cmake --build "$build" --target "${targets[@]}" -j "$(kx_jobs)"

# Sanitizer findings abort, so that the fuzzer sees them as crashes.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export AFL_QUIET=1
TIMEOUT_MS=5000

# fuzz <harness>: one timed run, then the findings minimised.
fuzz() {
  local name=$1 program="$build/tests/fuzz/fuzz_$1" dir="$out/$1"
  rm -rf "$dir"
  mkdir -p "$dir/min" "$dir/tmp" "$dir/killed"
  # A harness that works on files keeps them in a directory of its own below
  # TMPDIR and removes it when the input is done; what is left there belongs
  # to runs that were killed (timeouts, crashes), including the timeouts that
  # AFL++ does not save because they reach no new coverage.
  TMPDIR="$dir/tmp" afl-fuzz -i "$corpus/$name" -o "$dir/afl" -t "$TIMEOUT_MS" -m none \
    -V "$seconds" -- "$program" @@ >"$dir/afl.log" 2>&1 || true
  local killed=0 left
  for left in "$dir"/tmp/kx_fuzz_*; do
    [ -d "$left" ] || continue
    killed=$((killed + 1))
    mv "$left" "$dir/killed/"
  done
  local found=$dir/afl/default
  for kind in crashes hangs; do
    for input in "$found/$kind"/id:*; do
      [ -e "$input" ] || continue
      afl-tmin -i "$input" -o "$dir/min/$kind-$(basename "$input" | cut -d, -f1 | tr : -)" \
        -t "$TIMEOUT_MS" -m none -- "$program" @@ >/dev/null 2>&1 || cp "$input" "$dir/min/"
    done
  done
  afl-cmin -i "$found/queue" -o "$dir/cmin" -t "$TIMEOUT_MS" -m none -- "$program" @@ \
    >/dev/null 2>&1 || true
  local stats=$found/fuzzer_stats
  if [ -f "$stats" ]; then
    awk -v name="$name" -v killed="$killed" -F' *: *' '
      { v[$1] = $2 }
      END { printf "%s: %s s, %s executions (%s/s), edges %s, corpus %s, crashes %s, hangs %s, killed runs %s\n",
                   name, v["run_time"], v["execs_done"], v["execs_per_sec"], v["edges_found"],
                   v["corpus_count"], v["saved_crashes"], v["saved_hangs"], killed }' \
      "$stats" | tee "$dir/summary.txt"
  else
    echo "$name: afl-fuzz did not run, see $dir/afl.log" | tee "$dir/summary.txt"
  fi
}

running=0
for name in "${harnesses[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz "$name" &
  running=$((running + 1))
done
wait
echo "Figures:"
for name in "${harnesses[@]}"; do cat "$out/$name/summary.txt"; done
