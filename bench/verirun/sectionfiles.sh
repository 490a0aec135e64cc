#!/usr/bin/env bash
# A plate section's files once a run: CPU time of the batch run
# (`kx-ec3k5 ABCD0001 0 5 12 -refresh`) of the catalogue IPE 300 and of its
# plate twin (kind 0, rolled 0, r = r2 = 0, a blank name: the I of plates,
# exported as a line model with its store, record file and section object
# file) on every road: the elastic thin-walled check, the plastic check after
# EN 1993-1-1, 6.2, the partial internal forces, the strain iteration and the
# elastic check on the FE road, with 100 and 1,000 combinations. The
# positions are written by B's verirun_bench from example 05
# (`verirun_bench -position DIR 5 METHOD COUNT`), the profile lines set as
# families.sh sets them (its set_profile). Each round runs every position on
# both builds, pinned to one CPU (taskset -c $CPU, default 2), order
# alternating from round to round; CPU = user + system of the child
# (/usr/bin/time). Prints per road, count and side the medians over the
# rounds of the CPU seconds of A and B (range beside them), B / A, and twin /
# rolled of each build. After the first round every file the runs of A and B
# left is compared byte for byte (print list, plan file, section object
# file, FE result and reference files).
# Usage: bench/verirun/sectionfiles.sh BUILD_A BUILD_B [ROUNDS]   (release
# build folders holding app/kx-ec3k5, femsolver/tiverk and data/; BUILD_B also
# bench/verirun/verirun_bench; default 5 rounds). Exits 1 when the two
# builds' files differ.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh"
A=$(cd "$1" && pwd)
B=$(cd "$2" && pwd)
rounds=${3:-5}
cpu=${CPU:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

eval "$(sed -n '/^set_profile() {/,/^}/p' "$here/families.sh")"
roads=(elastic plastic partial strain fe)
counts=(100 1000)
sides=(rolled twin)

for method in "${roads[@]}"; do
  for count in "${counts[@]}"; do
    for side in "${sides[@]}"; do
      stage="$work/pos/$method.$count.$side"
      kx_component "$stage" "$B"
      cp "$KX_ROOT/examples/kx-ec3k5/ABCD0001_05.INP" "$KX_ROOT/examples/kx-ec3k5/ABCD_05.TXT" "$stage/"
      (DATA="$stage/DATA" DRAM="$stage/DRAM" EXEC="$stage/EXEC" TEMP="$stage/TEMP" \
         QUB_PRIVAT_DATAPATH="$stage/PRIVATE" QUB_BACKEND=headless \
         "$B/bench/verirun/verirun_bench" -position "$stage" 5 "$method" "$count")
      if [ "$side" = rolled ]; then set_profile "$stage/ABCD0001_05.INP" 1 4 300 7.1 150 10.7 1 15 0 IPE300
      else set_profile "$stage/ABCD0001_05.INP" 0 4 300 7.1 150 10.7 0 0 0 ""; fi
    done
  done
done

run() {   # run <position folder> <build> <copy> ; prints CPU seconds
  local stage=$1 build=$2 dir=$3 status=0
  rm -rf "$dir"; cp -a "$stage" "$dir"
  cp "$build/data/ProfilData.bin" "$build/data/PROFIL" "$dir/DATA/"
  cp "$build/femsolver/tiverk" "$dir/EXEC/"
  (cd "$dir" && DATA="$dir/DATA" DRAM="$dir/DRAM" EXEC="$dir/EXEC" TEMP="$dir/TEMP" \
     QUB_PRIVAT_DATAPATH="$dir/PRIVATE" QUB_BACKEND=headless \
     taskset -c "$cpu" /usr/bin/time -f "%U %S" -o "$dir.time" \
     "$build/app/kx-ec3k5" ABCD0001 0 5 12 -refresh >/dev/null 2>"$dir.err") || status=$?
  [ "$status" -eq 1 ] || { echo "sectionfiles: $build on $dir ended with $status" >&2; cat "$dir.err" >&2; return 1; }
  rm -f "$dir/EXEC/tiverk" "$dir/DATA/ProfilData.bin" "$dir/DATA/PROFIL"
  awk 'END { printf "%.3f\n", $1 + $2 }' "$dir.time"
}

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, pinned to CPU $cpu;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
mkdir -p "$work/t"
different=0
for ((k = 1; k <= rounds; k++)); do
  builds=("A $A" "B $B")
  [ $((k % 2)) -eq 0 ] && builds=("B $B" "A $A")
  for method in "${roads[@]}"; do
    for count in "${counts[@]}"; do
      for side in "${sides[@]}"; do
        for bb in "${builds[@]}"; do
          read -r tag build <<<"$bb"
          t=$(run "$work/pos/$method.$count.$side" "$build" "$work/run.$tag.$method.$count.$side")
          echo "$t" >>"$work/t/$tag.$method.$count.$side"
        done
        paste -d' ' <(tail -1 "$work/t/B.$method.$count.$side") <(tail -1 "$work/t/A.$method.$count.$side") |
          awk '{ printf "%.4f\n", ($2 > 0 ? $1 / $2 : 0) }' >>"$work/t/BA.$method.$count.$side"
        [ "$k" -eq 1 ] || continue
        a="$work/run.A.$method.$count.$side" b="$work/run.B.$method.$count.$side"
        la=$(cd "$a" && find . -type f | sort)
        lb=$(cd "$b" && find . -type f | sort)
        if [ "$la" != "$lb" ]; then
          echo "$method $count $side: the runs left different files"; diff <(echo "$la") <(echo "$lb") || true
          different=1; continue
        fi
        n=0 same=0
        while read -r f; do
          n=$((n + 1))
          if cmp -s "$a/$f" "$b/$f"; then same=$((same + 1)); else echo "$method $count $side: $f differs"; different=1; fi
        done <<<"$la"
        echo "$method $count $side: $same of $n files identical"
      done
    done
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                               printf "%.2f (%.2f-%.2f)", m, v[1], v[NR] }'; }
value() { median | cut -d' ' -f1; }
echo "Rounds: $rounds; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %5s %-7s | %-18s %-18s | %-18s | %-12s %-12s\n" road count side "A CPU s" "B CPU s" "B / A" \
       "A twin/roll" "B twin/roll"
for method in "${roads[@]}"; do
  for count in "${counts[@]}"; do
    for side in "${sides[@]}"; do
      ratio=("" "")
      if [ "$side" = twin ]; then
        i=0
        for tag in A B; do
          ratio[$i]=$(awk -v t="$(value <"$work/t/$tag.$method.$count.twin")" \
                          -v r="$(value <"$work/t/$tag.$method.$count.rolled")" \
                          'BEGIN { printf "%.2f", (r > 0 ? t / r : 0) }')
          i=$((i + 1))
        done
      fi
      printf "%-8s %5s %-7s | %-18s %-18s | %-18s | %-12s %-12s\n" "$method" "$count" "$side" \
             "$(median <"$work/t/A.$method.$count.$side")" "$(median <"$work/t/B.$method.$count.$side")" \
             "$(median <"$work/t/BA.$method.$count.$side")" "${ratio[0]}" "${ratio[1]}"
    done
  done
done
exit $different
