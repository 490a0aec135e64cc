#!/usr/bin/env bash
# The rolled catalogue families against their plain-plate twins, on the roads
# that hand the rolled outline to the strain iteration: CPU time of the batch
# run (`kx-ec3k5 ABCD0001 0 5 12 -refresh`) of the catalogue IPE 300, HE 300 B,
# UPN 200, L 100 x 10 and T 100 and of each one's twin (the same position with
# kind 0, rolled 0, r = r2 = 0 and a blank name: the plates without radii), on
# the strain iteration (200 combinations), the plastic check after EN 1993-1-1,
# 6.2 (1,000: a channel or an angle goes on to the strain iteration) and the
# partial internal forces (100 and 1,000; the tee's outline is raised at
# every combination there). FAMILIES (names, e.g. "T100 UPN200") runs only
# those families (L150x90x10 and UPE200 only when named); ROADS ("method
# count" pairs split by commas, e.g. "plastic 100,partial 1000") replaces
# the roads; DATA_FILES (a count) puts that many other small files into each
# run's DATA beside the catalogue (a folder the catalogue's readers must not
# list at every look-up). The positions are written by the first
# build's verirun_bench from example 05 (`verirun_bench -position DIR 5 METHOD
# COUNT`) and the profile lines set (set_profile, common.sh). Each round runs every
# position on both builds, pinned to one CPU (taskset -c $CPU, default 2),
# order alternating from round to round; CPU = user + system of the child
# (/usr/bin/time). Prints per build, family and road the medians over the
# rounds of the CPU seconds and of the ratio rolled / twin taken within a
# round (range beside it), and of B's rolled run against A's. After the first round every file the runs of A and
# B left is compared byte for byte (print lists, plans, node stress files).
# Usage: bench/verirun/families.sh BUILD_A BUILD_B [ROUNDS]   (release build
# folders holding app/kx-ec3k5 and data/; BUILD_A also bench/verirun/verirun_bench;
# default 5 rounds). Exits 1 when the two builds' files differ.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
source "$(dirname "$0")/common.sh"
bench_args "$@"

# family: name, type, h, t_w, b, t_f, r, r2, catalogue name (EN 10365, DIN 1026-1,
# EN 10056-1, EN 10055; data/profiles/*.csv)
all_families=("IPE300 4 300 7.1 150 10.7 15 0 IPE300"
          "HE300B 5 300 11 300 19 27 0 HE300B"
          "UPN200 12 200 8.5 75 11.5 11.5 6 U200"
          "L100x10 3 100 10 100 10 12 6 L100X10"
          "T100 11 100 11 100 11 11 5.5 T100"
          "L150x90x10 3 150 10 90 10 12 6 L150X90X10"
          "UPE200 12 200 6 80 11 13 0 UPE200")
families=("${all_families[@]:0:5}")
if [ -n "${FAMILIES:-}" ]; then
  chosen=()
  for fam in "${all_families[@]}"; do
    for want in $FAMILIES; do [ "${fam%% *}" = "$want" ] && chosen+=("$fam"); done
  done
  [ ${#chosen[@]} -gt 0 ] || { echo "families: none of \"$FAMILIES\" is a family here" >&2; exit 2; }
  families=("${chosen[@]}")
fi
# road: method and count; a road's files are named method-count.
roads=("strain 200" "plastic 1000" "partial 100" "partial 1000")
if [ -n "${ROADS:-}" ]; then
  IFS=',' read -r -a roads <<<"$ROADS"
fi

# The positions: one folder per family, road and side (rolled, twin), copied
# for each build.
for fam in "${families[@]}"; do
  read -r name type h tw b tf r r2 cat <<<"$fam"
  for road in "${roads[@]}"; do
    read -r method count <<<"$road"; key="$method-$count"
    for side in rolled twin; do
      stage="$work/pos/$name.$key.$side"
      write_position "$stage" "$A" "$method" "$count"
      set_side "$stage/ABCD0001_05.INP" "$side" "$type" "$h" "$tw" "$b" "$tf" "$r" "$r2" "$cat"
      for ((i = 1; i <= ${DATA_FILES:-0}; i++)); do echo "$i" >"$stage/DATA/other-$i.txt"; done
    done
  done
done

machine_line
for ((k = 1; k <= rounds; k++)); do
  round_builds "$k"
  for fam in "${families[@]}"; do
    read -r name _ <<<"$fam"
    for road in "${roads[@]}"; do
      read -r method count <<<"$road"; key="$method-$count"
      for bb in "${builds[@]}"; do
        read -r tag build <<<"$bb"
        sides=(rolled twin); [ $((k % 2)) -eq 0 ] && sides=(twin rolled)
        for side in "${sides[@]}"; do
          t=$(run "$work/pos/$name.$key.$side" "$build" "$work/run.$tag.$name.$key.$side")
          echo "$t" >>"$work/t/$tag.$name.$key.$side"
        done
        last_ratio "$work/t/$tag.$name.$key.rolled" "$work/t/$tag.$name.$key.twin" >>"$work/t/$tag.$name.$key.ratio"
      done
      last_ratio "$work/t/B.$name.$key.rolled" "$work/t/A.$name.$key.rolled" >>"$work/t/BA.$name.$key"
      if [ "$k" -eq 1 ]; then
        for side in rolled twin; do
          compare_runs "$work/run.A.$name.$key.$side" "$work/run.B.$name.$key.$side" "$name $key $side" || different=1
        done
      fi
    done
  done
done

rounds_line
printf "%-8s %-13s | %-24s %-24s | %-18s %-18s | %-18s\n" family road "A rolled / twin (CPU s)" "B rolled / twin (CPU s)" \
       "A: rolled / twin" "B: rolled / twin" "rolled B / A"
for fam in "${families[@]}"; do
  read -r name _ <<<"$fam"
  for road in "${roads[@]}"; do
    read -r method count <<<"$road"; key="$method-$count"
    row=""
    for tag in A B; do
      row+="$(value <"$work/t/$tag.$name.$key.rolled") / $(value <"$work/t/$tag.$name.$key.twin")"
      row+=$'\t'
    done
    ra=$(median <"$work/t/A.$name.$key.ratio") rb=$(median <"$work/t/B.$name.$key.ratio")
    ba=$(median <"$work/t/BA.$name.$key")
    IFS=$'\t' read -r ca cb <<<"$row"
    printf "%-8s %-13s | %-24s %-24s | %-18s %-18s | %-18s\n" "$name" "$key" "$ca" "$cb" "$ra" "$rb" "$ba"
  done
done
exit $different
