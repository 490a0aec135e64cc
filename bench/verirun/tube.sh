#!/usr/bin/env bash
# One tube, two ways of giving it: CPU time of the batch run (`kx-ec3k5
# ABCD0001 0 5 12 -refresh`) of the catalogue CHS R219.1X8.0 (EN 10210-2) and
# of the same tube given by its diameter and wall (kind 0, type 9, D = 219.1,
# t = 8 mm), on every road that takes a tube: the elastic check on the line
# model, the plastic check after EN 1993-1-1, 6.2, the partial internal
# forces, the strain iteration and the elastic check on the FE net, each with
# 100 and 1,000 combinations. Both ways build the tube's line model from the
# one ring of Tube_Ring_Points, so that the print lists carry as many contour
# records. The positions are written by the first build's verirun_bench from
# example 05 (`verirun_bench -position DIR 5 METHOD COUNT`; the FE road is the
# elastic position with the elastic method 1) and the profile line set as
# families.sh sets it (set_profile, common.sh). Each round runs every position
# on both builds, pinned to one CPU (taskset -c $CPU, default 2), order
# alternating from round to round; CPU = user + system of the child
# (/usr/bin/time). Prints per build, road and count the medians of the CPU
# seconds (catalogue / parametric), the ratio parametric / catalogue taken
# within a round, and the contour records (" 46" lines) of both print lists.
# After the first round every file the runs of A and B left is compared byte
# for byte (the parametric positions differ where A is a build before the tube
# took the catalogue tube's model).
# Usage: bench/verirun/tube.sh BUILD_A BUILD_B [ROUNDS]   (release build
# folders holding app/kx-ec3k5, femsolver/tiverk and data/; BUILD_A also
# bench/verirun/verirun_bench; default 5 rounds). Exits 1 when the two
# builds' files differ.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
source "$(dirname "$0")/common.sh"
bench_args "$@"

# side: name, kind, rolled, catalogue name
sides=("catalogue 1 1 R219.1X8.0" "parametric 0 0 -")
roads=("elastic elastic" "plastic plastic" "partial partial" "strain strain" "fe elastic")
counts=(100 1000)

# set_fe <file>: the elastic check on the FE net instead of the line model.
set_fe() {
  awk '$0 == " 0 0 0 0 0 1" { $0 = " 0 1 0 0 0 1" } { print }' "$1" >"$1.new"
  mv "$1.new" "$1"
}

for side in "${sides[@]}"; do
  read -r sname kind rolled cat <<<"$side"
  for road in "${roads[@]}"; do
    read -r rname method <<<"$road"
    for count in "${counts[@]}"; do
      stage="$work/pos/$rname.$count.$sname"
      write_position "$stage" "$A" "$method" "$count"
      set_profile "$stage/ABCD0001_05.INP" "$kind" 9 219.1 8 219.1 8 "$rolled" 0 0 "${cat#-}"
      if [ "$rname" = fe ]; then set_fe "$stage/ABCD0001_05.INP"; fi
    done
  done
done

machine_line
for ((k = 1; k <= rounds; k++)); do
  round_builds "$k"
  for road in "${roads[@]}"; do
    read -r rname _ <<<"$road"
    for count in "${counts[@]}"; do
      for bb in "${builds[@]}"; do
        read -r tag build <<<"$bb"
        order=(catalogue parametric); [ $((k % 2)) -eq 0 ] && order=(parametric catalogue)
        for sname in "${order[@]}"; do
          dir="$work/run.$tag.$rname.$count.$sname"
          t=$(run "$work/pos/$rname.$count.$sname" "$build" "$dir")
          echo "$t" >>"$work/t/$tag.$rname.$count.$sname"
          [ "$k" -eq 1 ] && { grep -ac '^ 46 ' "$dir/ABCD0001_05.VAV" || true; } >"$work/t/$tag.$rname.$count.$sname.records"
        done
        last_ratio "$work/t/$tag.$rname.$count.parametric" "$work/t/$tag.$rname.$count.catalogue" >>"$work/t/$tag.$rname.$count.ratio"
      done
      if [ "$k" -eq 1 ]; then
        for sname in catalogue parametric; do
          compare_runs "$work/run.A.$rname.$count.$sname" "$work/run.B.$rname.$count.$sname" "$rname $count $sname" ||
            different=1
        done
      fi
    done
  done
done

rounds_line
printf "%-8s %5s | %-20s %-20s | %-18s %-18s | %-19s %-19s\n" road count "A cat / par (CPU s)" "B cat / par (CPU s)" \
       "A: par / cat" "B: par / cat" "A records cat/par" "B records cat/par"
for road in "${roads[@]}"; do
  read -r rname _ <<<"$road"
  for count in "${counts[@]}"; do
    cells=()
    for tag in A B; do
      cells+=("$(value <"$work/t/$tag.$rname.$count.catalogue") / $(value <"$work/t/$tag.$rname.$count.parametric")")
    done
    printf "%-8s %5s | %-20s %-20s | %-18s %-18s | %-19s %-19s\n" "$rname" "$count" "${cells[0]}" "${cells[1]}" \
      "$(median <"$work/t/A.$rname.$count.ratio")" "$(median <"$work/t/B.$rname.$count.ratio")" \
      "$(cat "$work/t/A.$rname.$count.catalogue.records") / $(cat "$work/t/A.$rname.$count.parametric.records")" \
      "$(cat "$work/t/B.$rname.$count.catalogue.records") / $(cat "$work/t/B.$rname.$count.parametric.records")"
  done
done
exit $different
