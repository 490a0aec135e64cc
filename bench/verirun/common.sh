# shellcheck shell=bash
# The pieces the batch-run benchmark scripts of bench/verirun share
# (families.sh, tube.sh, sectionfiles.sh, vav2pdf.sh): sourced by them after
# scripts/common.sh (KX_ROOT, kx_component). Two builds, A and B, run the same
# positions round by round, pinned to one CPU, the order alternating from
# round to round; the figures are medians over the rounds with their range.

# bench_args BUILD_A BUILD_B [ROUNDS]: sets A and B (absolute), rounds
# (default 5), cpu (CPU, default 2), work, a temporary folder removed on exit,
# with work/t for the figures of the rounds, and different=0.
# shellcheck disable=SC2034
bench_args() {
  A=$(cd "$1" && pwd)
  B=$(cd "$2" && pwd)
  rounds=${3:-5}
  cpu=${CPU:-2}
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/t"
  different=0
}

# in_component <folder> <command> [args]: runs the command with the
# component's folders of <folder> (as kx_component lays them out) and no
# display.
in_component() {
  local d=$1
  shift
  DATA="$d/DATA" DRAM="$d/DRAM" EXEC="$d/EXEC" TEMP="$d/TEMP" QUB_PRIVAT_DATAPATH="$d/PRIVATE" \
    QUB_BACKEND=headless "$@"
}

# write_position <folder> <build> <method> <count>: the component's folder
# with example 05 (IPE 300) and its title, its position rewritten by the
# build's verirun_bench for the road and the count of combinations.
write_position() {
  local d=$1 build=$2 method=$3 count=$4
  kx_component "$d" "$build"
  cp "$KX_ROOT/examples/kx-ec3k5/ABCD0001_05.INP" "$KX_ROOT/examples/kx-ec3k5/ABCD_05.TXT" "$d/"
  in_component "$d" "$build/bench/verirun/verirun_bench" -position "$d" 5 "$method" "$count"
}

# Sets the profile of the position file: the line before the example's name
# (IPE300), the name, and r2 four lines below it (after the material).
set_profile() {   # set_profile <file> <kind> <type> <h> <t_w> <b> <t_f> <rolled> <r> <r2> <name>
  local f=$1
  awk -v kind="$2" -v type="$3" -v h="$4" -v tw="$5" -v b="$6" -v tf="$7" -v rolled="$8" \
      -v r="$9" -v r2="${10}" -v name="${11}" '
    { line[NR] = $0 }
    /^ IPE300~/ { at = NR }
    END {
      if (!at) exit 1
      for (i = 1; i <= NR; i++) {
        if (i == at - 1) {
          split(line[i], v, " ")
          printf " %d %d %f %f %f %f %f %f %d %f %s %s\n", kind, type, h, tw, b, tf, b, tf, rolled, r, v[11], v[12]
        } else if (i == at) {
          s = name; while (length(s) < 39) s = s "~"; print " " s
        } else if (i == at + 4) {
          split(line[i], v, " "); printf " %f %s\n", r2, v[2]
        } else print line[i]
      }
    }' "$f" >"$f.new"
  mv "$f.new" "$f"
}

# set_hot_finished <file>: the profile hot finished (the switch on the
# profile block's last line, six lines below its name, the first line of
# 39 characters after the blank).
set_hot_finished() {
  awk '{ line[NR] = $0 }
    !at && length($0) == 40 && /^ [^ ]/ { at = NR }
    END {
      if (!at) exit 1
      for (i = 1; i <= NR; i++) print (i == at + 6 ? " 1" : line[i])
    }' "$1" >"$1.new"
  mv "$1.new" "$1"
}

# set_side <file> <rolled|twin> <type> <h> <t_w> <b> <t_f> <r> <r2> <name>:
# the rolled section of the catalogue (kind 1, rolled 1, its radii and name)
# or its twin of plain plates (kind 0, rolled 0, r = r2 = 0, a blank name).
set_side() {
  if [ "$2" = rolled ]; then set_profile "$1" 1 "$3" "$4" "$5" "$6" "$7" 1 "$8" "$9" "${10}"
  else set_profile "$1" 0 "$3" "$4" "$5" "$6" "$7" 0 0 0 ""; fi
}

# run <position folder> <build> <copy>: runs a copy of the position with the
# build's program (`kx-ec3k5 ABCD0001 0 5 12 -refresh`, its catalogue and, when
# the build has it, its FE solver), pinned to $cpu; prints the CPU seconds of
# the child, user + system (/usr/bin/time). The build's files are taken out
# of the copy after the run, so that it holds what the run left.
run() {
  local stage=$1 build=$2 dir=$3 status=0
  rm -rf "$dir"; cp -a "$stage" "$dir"
  cp "$build/data/ProfilData.bin" "$build/data/PROFIL" "$dir/DATA/"
  if [ -e "$build/femsolver/tiverk" ]; then cp "$build/femsolver/tiverk" "$dir/EXEC/"; fi
  (cd "$dir" && in_component "$dir" taskset -c "$cpu" /usr/bin/time -f "%U %S" -o "$dir.time" \
     "$build/app/kx-ec3k5" ABCD0001 0 5 12 -refresh >/dev/null 2>"$dir.err") || status=$?
  [ "$status" -eq 1 ] || { echo "$(basename "$0" .sh): $build on $dir ended with $status" >&2; cat "$dir.err" >&2; return 1; }
  rm -f "$dir/EXEC/tiverk" "$dir/DATA/ProfilData.bin" "$dir/DATA/PROFIL"
  awk 'END { printf "%.3f\n", $1 + $2 }' "$dir.time"
}

# compare_runs <run of A> <run of B> <label> [list]: compares every file the
# two runs left byte for byte and prints "<label>: N of M files identical",
# or, when they left different files, says so (with "list" also the diff of
# the two lists). Returns 1 when the runs differ.
compare_runs() {
  local a=$1 b=$2 label=$3 la lb f n=0 same=0
  la=$(cd "$a" && find . -type f | sort)
  lb=$(cd "$b" && find . -type f | sort)
  if [ "$la" != "$lb" ]; then
    echo "$label: the runs left different files"
    if [ "${4:-}" = list ]; then diff <(echo "$la") <(echo "$lb") || true; fi
    return 1
  fi
  while read -r f; do
    n=$((n + 1))
    if cmp -s "$a/$f" "$b/$f"; then same=$((same + 1)); else echo "$label: $f differs"; fi
  done <<<"$la"
  echo "$label: $same of $n files identical"
  [ "$same" -eq "$n" ]
}

# round_builds <round>: sets builds to "A $A" "B $B", B first in even rounds.
# shellcheck disable=SC2034
round_builds() {
  builds=("A $A" "B $B")
  if [ $(($1 % 2)) -eq 0 ]; then builds=("B $B" "A $A"); fi
}

# last_ratio <file> <file>: the quotient of the two files' last values (%.4f;
# 0 when the second is 0).
last_ratio() {
  paste -d' ' <(tail -1 "$1") <(tail -1 "$2") | awk '{ printf "%.4f\n", ($2 > 0 ? $1 / $2 : 0) }'
}

# Median of the values on standard input with their range: "m (min-max)";
# "refused" after them when a value carries it (a build that refused its
# input; the value is then the CPU time of the refusal).
median() { sort -g | awk '{ refused = refused || index($1, "refused"); v[NR] = $1 + 0 }
  END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f (%.2f-%.2f)%s", m, v[1], v[NR], refused ? " refused" : "" }'; }
value() { median | cut -d' ' -f1; }

machine_line() {
  echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, pinned to CPU $cpu;" \
       "load average $(cut -d' ' -f1-3 /proc/loadavg)"
}
rounds_line() { echo "Rounds: $rounds; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"; }
