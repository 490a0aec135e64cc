#!/usr/bin/env bash
# Fuzzes the harnesses of tests/fuzz/ and minimises what it finds.
#
#   bench/fuzz/run.sh [-e engine] [-t seconds] [-r runs] [-j parallel] [-w workers] [-k] [-s seed-dir] [-o out-dir] [harness... | all]
#
# -e   libfuzzer (default): in process, clang and libFuzzer; afl: AFL++ with a
#      fork server; both: each harness with AFL++, then with libFuzzer, for the
#      same time, so that the figures of the two stand side by side
# -t   fuzzing time per harness and engine (default 1800 s)
# -r   stop a harness earlier, after this many executions (libFuzzer -runs,
#      AFL++ -E); the time of -t stays the limit (default: no count)
# -j   harnesses fuzzed at once (default 1; the machine is shared)
# -w   libFuzzer only: processes that fuzz one harness together (-fork), each
#      on its own CPU, sharing one corpus; -r then counts the executions of
#      all of them (default 1: one process, no fork). A harness that needs
#      hours for its count on one CPU gets through it in a fraction of that.
# -k   with -w: the workers go on after a crash (libFuzzer -ignore_crashes),
#      so that one finding does not end a run of hours; every crash is kept in
#      found/ and minimised at the end
# -s   libFuzzer only: the working corpus starts from <seed-dir>/<harness>/ as
#      well as from the seeds, so that a run goes on where an earlier one
#      stopped (its corpus/ or cmin/ copied out of the results first: the
#      results of a harness are cleared when its run starts)
# -o   results (default build/fuzz-out); per harness and engine
#      (<out>/<engine>/<harness>/): the engine's corpus or output folder, the
#      minimised crashes and hangs in min/, the inputs of killed runs in
#      killed/, the minimised corpus in cmin/ and a line of figures in
#      summary.txt
# KX_FUZZ_BUILD in the environment names another build folder for libFuzzer
# (default build/fuzz-lf), KX_FUZZ_AFL_BUILD for AFL++ (default build/fuzz-afl).
# docs/reliability.md tells how to turn a finding into a regression input.
#
# libFuzzer: the harnesses are built with Debian's clang, in process
# (-fsanitize=fuzzer) under AddressSanitizer, UndefinedBehaviorSanitizer and
# float-cast-overflow, from the sources transcoded to CP850 in the build tree
# (KX_FUZZ_IN_PROCESS in CMakeLists.txt), so that every literal holds the bytes
# g++ gives it. AFL++: the harnesses are built with Debian's afl-g++ (afl-as
# instrumentation, one process per input) under the same sanitizers. The seeds
# are the regression corpus tests/fuzz/corpus/<harness>/, shared by both
# engines. An input that runs longer than 5 s is a hang.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"

engine=libfuzzer
seconds=1800
parallel=1
workers=1
out="$KX_ROOT/build/fuzz-out"
usage="usage: $0 [-e libfuzzer|afl|both] [-t seconds] [-r runs] [-j parallel] [-w workers] [-k] [-s seed-dir] [-o out-dir] [harness... | all]"
runs=
seed_dir=
keep_going=0
while getopts "e:t:r:j:w:ks:o:" option; do
  case $option in
    e) engine=$OPTARG ;;
    t) seconds=$OPTARG ;;
    r) runs=$OPTARG ;;
    j) parallel=$OPTARG ;;
    w) workers=$OPTARG ;;
    s) seed_dir=$OPTARG ;;
    k) keep_going=1 ;;
    o) out=$OPTARG ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
case $seconds in ''|*[!0-9]*) echo "$0: -t wants a whole number of seconds, not '$seconds'" >&2; exit 2 ;; esac
case $runs in *[!0-9]*) echo "$0: -r wants a whole number of executions, not '$runs'" >&2; exit 2 ;; esac
case $workers in ''|0|*[!0-9]*) echo "$0: -w wants a number of processes from 1 up, not '$workers'" >&2; exit 2 ;; esac
if [ "$workers" -gt 1 ] && [ "$engine" != libfuzzer ]; then
  echo "$0: -w $workers is for libFuzzer alone (-e libfuzzer); AFL++ runs one process per harness" >&2
  exit 2
fi
if [ -n "$seed_dir" ] && [ "$engine" != libfuzzer ]; then
  echo "$0: -s $seed_dir is for libFuzzer alone (-e libfuzzer)" >&2
  exit 2
fi
if [ -n "$seed_dir" ] && [ ! -d "$seed_dir" ]; then
  echo "$0: -s $seed_dir: no such folder" >&2
  exit 2
fi
if [ "$keep_going" = 1 ] && [ "$workers" -lt 2 ]; then
  echo "$0: -k is for a run on several processes (-w 2 or more)" >&2
  exit 2
fi
lf_fork=()
[ "$workers" -gt 1 ] && lf_fork=(-fork="$workers")
[ "$keep_going" = 1 ] && lf_fork+=(-ignore_crashes=1)
lf_runs=() afl_runs=()
if [ -n "$runs" ]; then lf_runs=(-runs="$runs"); afl_runs=(-E "$runs"); fi
case $engine in
  libfuzzer) engines=(libfuzzer) ;;
  afl) engines=(afl) ;;
  both) engines=(afl libfuzzer) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac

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
# A run clears its harness's results first, so the corpus it resumes from
# must lie elsewhere; a harness the seed folder lacks starts from its seeds.
if [ -n "$seed_dir" ]; then
  for name in "${harnesses[@]}"; do
    if [ ! -d "$seed_dir/$name" ]; then
      echo "$0: -s $seed_dir holds no $name/: $name starts from its seeds alone" >&2
      continue
    fi
    seeds=$(realpath "$seed_dir/$name")
    results=$(realpath -m "$out/libfuzzer/$name")
    case "$seeds/" in
      "$results"/*)
        echo "$0: -s $seed_dir/$name lies in the results of $name, which its run clears first; copy it elsewhere (build/fuzz-resume/$name)" >&2
        exit 2 ;;
    esac
  done
fi

targets=()
for name in "${harnesses[@]}"; do targets+=("fuzz_$name"); done
lf_build="${KX_FUZZ_BUILD:-$KX_ROOT/build/fuzz-lf}"
afl_build="${KX_FUZZ_AFL_BUILD:-$KX_ROOT/build/fuzz-afl}"
for e in "${engines[@]}"; do
  if [ "$e" = afl ]; then
    kx_install "${KX_PACKAGES[@]}" afl++
    CC=afl-gcc CXX=afl-g++ kx_configure "$afl_build" -DCMAKE_BUILD_TYPE=Debug -DKX_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g"
    AFL_QUIET=1 cmake --build "$afl_build" --target "${targets[@]}" -j "$(kx_jobs)"
  else
    kx_install "${KX_PACKAGES[@]}" clang libclang-rt-dev
    CC=clang CXX=clang++ kx_configure "$lf_build" -DKX_FUZZ_IN_PROCESS=ON -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g"
    cmake --build "$lf_build" --target "${targets[@]}" -j "$(kx_jobs)"
  fi
done

# Sanitizer findings abort, so that the fuzzers see them as crashes.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:symbolize=0
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export AFL_QUIET=1
TIMEOUT_S=5
TIMEOUT_MS=$((TIMEOUT_S * 1000))

# A harness that works on files keeps them in a directory of its own below
# TMPDIR and removes it when the input is done; what is left there belongs to
# runs that were killed (timeouts, crashes), including the timeouts that the
# fuzzer does not save because they reach no new coverage. Moved to killed/;
# prints their count.
collect_killed() {
  local dir=$1 killed=0 left
  for left in "$dir"/tmp/kx_fuzz_*; do
    [ -d "$left" ] || continue
    killed=$((killed + 1))
    mv "$left" "$dir/killed/"
  done
  echo "$killed"
}

# make_tmp <dir>: the harness's TMPDIR, <dir>/tmp, as a link to a folder of
# its own in /dev/shm where that is a writable folder, else a folder on disk.
# The readers sync what they write and each input makes its files: in memory
# that costs nothing (a harness that writes a file per input ran nine times
# as many executions). drop_tmp <dir>: that folder removed at the end, when
# what the killed runs left in it has been moved to killed/.
make_tmp() {
  local dir=$1 shm
  if [ -d /dev/shm ] && [ -w /dev/shm ] && shm=$(mktemp -d /dev/shm/kx-fuzz.XXXXXX 2>/dev/null); then
    ln -s "$shm" "$dir/tmp"
  else
    mkdir -p "$dir/tmp"
  fi
}
drop_tmp() {
  local dir=$1
  [ -L "$dir/tmp" ] || return 0
  rm -rf "$(readlink "$dir/tmp")"
  rm -f "$dir/tmp"
}

# fuzz_afl <harness>: one timed run of AFL++, then the findings minimised.
fuzz_afl() {
  local name=$1 program="$afl_build/tests/fuzz/fuzz_$1" dir="$out/afl/$1"
  rm -rf "$dir"
  mkdir -p "$dir/min" "$dir/killed"
  make_tmp "$dir"
  TMPDIR="$dir/tmp" afl-fuzz -i "$corpus/$name" -o "$dir/afl" -t "$TIMEOUT_MS" -m none \
    -V "$seconds" "${afl_runs[@]}" -- "$program" @@ >"$dir/afl.log" 2>&1 || true
  local killed
  killed=$(collect_killed "$dir")
  local found=$dir/afl/default input base
  # A hang is minimised in afl-tmin's hang mode (-H), which keeps what still
  # times out; without it afl-tmin refuses an input that times out. What cannot
  # be minimised is kept whole under its name with "-whole".
  for kind in crashes hangs; do
    for input in "$found/$kind"/id:*; do
      [ -e "$input" ] || continue
      base=$kind-$(basename "$input" | cut -d, -f1 | tr : -)
      local mode=()
      [ "$kind" = hangs ] && mode=(-H)
      TMPDIR="$dir/tmp" afl-tmin "${mode[@]}" -i "$input" -o "$dir/min/$base" -t "$TIMEOUT_MS" -m none \
        -- "$program" @@ >"$dir/min/$base.log" 2>&1 || cp "$input" "$dir/min/$base-whole"
    done
  done
  TMPDIR="$dir/tmp" afl-cmin -i "$found/queue" -o "$dir/cmin" -t "$TIMEOUT_MS" -m none -- "$program" @@ \
    >/dev/null 2>&1 || true
  drop_tmp "$dir"
  local stats=$found/fuzzer_stats
  if [ -f "$stats" ]; then
    awk -v name="$name" -v killed="$killed" -F' *: *' '
      { v[$1] = $2 }
      END { printf "%s (afl): %s s, %s executions (%s/s), edges %s, corpus %s, crashes %s, hangs %s, killed runs %s\n",
                   name, v["run_time"], v["execs_done"], v["execs_per_sec"], v["edges_found"],
                   v["corpus_count"], v["saved_crashes"], v["saved_hangs"], killed }' \
      "$stats" | tee "$dir/summary.txt"
  else
    echo "$name (afl): afl-fuzz did not run, see $dir/afl.log" | tee "$dir/summary.txt"
  fi
}

# fuzz_libfuzzer <harness>: one timed run in process, then the findings
# minimised. The working corpus starts as a copy of the seeds; libFuzzer adds
# what reaches new coverage. The run ends at the first crash or timeout
# (found/), which is then minimised into min/; with -w a timeout is kept and
# the workers go on.
fuzz_libfuzzer() {
  local name=$1 program="$lf_build/tests/fuzz/fuzz_$1" dir="$out/libfuzzer/$1"
  rm -rf "$dir"
  mkdir -p "$dir/min" "$dir/killed" "$dir/corpus" "$dir/found" "$dir/cmin"
  make_tmp "$dir"
  cp "$corpus/$name"/* "$dir/corpus/"
  if [ -n "$seed_dir" ] && [ -d "$seed_dir/$name" ]; then
    find "$seed_dir/$name" -maxdepth 1 -type f -exec cp -t "$dir/corpus/" {} +
  fi
  local start=$SECONDS
  TMPDIR="$dir/tmp" "$program" "${lf_fork[@]}" "${lf_runs[@]}" -max_total_time="$seconds" -timeout="$TIMEOUT_S" -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$dir/found/" "$dir/corpus" >"$dir/libfuzzer.log" 2>&1 || true
  local elapsed=$((SECONDS - start)) killed
  killed=$(collect_killed "$dir")
  local input base crashes=0 hangs=0
  for input in "$dir"/found/*; do
    [ -e "$input" ] || continue
    base=$(basename "$input")
    case $base in
      timeout-*|slow-unit-*) hangs=$((hangs + 1)) ;;
      *) crashes=$((crashes + 1)) ;;
    esac
    TMPDIR="$dir/tmp" "$program" -minimize_crash=1 -max_total_time=120 -timeout="$TIMEOUT_S" \
      -exact_artifact_path="$dir/min/$base" "$input" >"$dir/min/$base.log" 2>&1 || true
    [ -e "$dir/min/$base" ] || cp "$input" "$dir/min/$base-whole"
  done
  TMPDIR="$dir/tmp" "$program" -merge=1 -timeout="$TIMEOUT_S" "$dir/cmin" "$dir/corpus" >"$dir/cmin.log" 2>&1 || true
  drop_tmp "$dir"
  awk -v name="$name" -v elapsed="$elapsed" -v crashes="$crashes" -v hangs="$hangs" -v killed="$killed" \
      -v corpus="$(ls "$dir/cmin" | wc -l)" '
    # -fork: the parent counts the executions of all its workers ("#1234: cov: ...");
    # a worker that stopped at a finding or by a signal has its own log copied
    # in after them, whose figures are that worker'"'"'s alone.
    /^#[0-9]+: cov: / { fork = 1; runs = substr($1, 2, length($1) - 2); rate = "" }
    !fork && /stat::number_of_executed_units:/ { runs = $2 }
    !fork && /stat::average_exec_per_sec:/ { rate = $2 }
    (!fork || /^#[0-9]+: cov: /) && / cov: / {
      for (i = 1; i < NF; i++) { if ($i == "cov:") cov = $(i + 1); if ($i == "ft:") ft = $(i + 1) } }
    END { if (rate == "" && elapsed > 0) rate = int(runs / elapsed)
          printf "%s (libfuzzer): %s s, %s executions (%s/s), edges %s, features %s, corpus %s, crashes %s, hangs %s, killed runs %s\n",
                 name, elapsed, runs, rate, cov, ft, corpus, crashes, hangs, killed }' \
    "$dir/libfuzzer.log" | tee "$dir/summary.txt"
}

running=0
for name in "${harnesses[@]}"; do
  for e in "${engines[@]}"; do
    if [ "$running" -ge "$parallel" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    "fuzz_$e" "$name" &
    running=$((running + 1))
  done
done
wait
echo "Figures:"
for name in "${harnesses[@]}"; do
  for e in "${engines[@]}"; do cat "$out/$e/$name/summary.txt"; done
done
