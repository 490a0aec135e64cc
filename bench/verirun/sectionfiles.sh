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
# families.sh sets them (set_profile, common.sh). Each round runs every position on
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
source "$(dirname "$0")/../../scripts/common.sh"
source "$(dirname "$0")/common.sh"
bench_args "$@"

roads=(elastic plastic partial strain fe)
counts=(100 1000)
sides=(rolled twin)

for method in "${roads[@]}"; do
  for count in "${counts[@]}"; do
    for side in "${sides[@]}"; do
      stage="$work/pos/$method.$count.$side"
      write_position "$stage" "$B" "$method" "$count"
      set_side "$stage/ABCD0001_05.INP" "$side" 4 300 7.1 150 10.7 15 0 IPE300
    done
  done
done

machine_line
for ((k = 1; k <= rounds; k++)); do
  round_builds "$k"
  for method in "${roads[@]}"; do
    for count in "${counts[@]}"; do
      for side in "${sides[@]}"; do
        for bb in "${builds[@]}"; do
          read -r tag build <<<"$bb"
          t=$(run "$work/pos/$method.$count.$side" "$build" "$work/run.$tag.$method.$count.$side")
          echo "$t" >>"$work/t/$tag.$method.$count.$side"
        done
        last_ratio "$work/t/B.$method.$count.$side" "$work/t/A.$method.$count.$side" >>"$work/t/BA.$method.$count.$side"
        [ "$k" -eq 1 ] || continue
        compare_runs "$work/run.A.$method.$count.$side" "$work/run.B.$method.$count.$side" "$method $count $side" list ||
          different=1
      done
    done
  done
done

rounds_line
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
