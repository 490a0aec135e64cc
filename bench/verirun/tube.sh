#!/usr/bin/env bash
# One hollow section, two ways of giving it: CPU time of the batch run
# (`kx-ec3k5 ABCD0001 0 5 12 -refresh`) of a catalogue section of EN 10210-2
# and of the same section given by its dimensions (kind 0, its plates and
# corner radii, hot finished, a blank name), on every road: the elastic
# check on the line model, on the FE net and on the stress plane, the plastic
# check after EN 1993-1-1, 6.2, the partial internal forces and the strain
# iteration, each with 100 and 1,000 combinations. The sections: CHS 219.1 x
# 8 (R219.1X8.0), SHS 200 x 8 (MSH200X200X8.0) and RHS 200 x 100 x 8
# (MSH200X100X8.0), corner radii 1.5 t outside and t inside; SECTIONS (names,
# e.g. "CHS") runs only those. Both ways build one model of the section, so
# that the print lists carry as many contour records. The positions are
# written by the first build's verirun_bench from example 05
# (`verirun_bench -position DIR 5 METHOD COUNT`; the FE road and the stress
# plane are the elastic position with the elastic method 1 and 2) and the
# profile lines set as families.sh sets them (set_profile, common.sh). Each
# round runs every position on both builds, pinned to one CPU (taskset -c
# $CPU, default 2), order alternating from round to round; CPU = user +
# system of the child (/usr/bin/time). Prints per build, section, road and
# count the medians of the CPU seconds (catalogue / parametric), the ratio
# parametric / catalogue taken within a round, and the contour records (" 46"
# lines) of both print lists. After the first round every file the runs of A
# and B left is compared by its checksum and size (the lists differ where A
# is a build whose two ways were two models or took two sets of values); a
# run's folder goes once it is measured. COUNTS (e.g. "100") runs only those
# counts of combinations.
# Usage: bench/verirun/tube.sh BUILD_A BUILD_B [ROUNDS]   (release build
# folders holding app/kx-ec3k5, femsolver/tiverk and data/; BUILD_A also
# bench/verirun/verirun_bench; default 5 rounds). Exits 1 when the two
# builds' files differ.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
source "$(dirname "$0")/common.sh"
bench_args "$@"

# section: name, type, h, t_w, b, t_f, r (outer), r2 (inner), catalogue name
sections=("CHS 9 219.1 8 219.1 8 0 0 R219.1X8.0"
          "SHS 8 200 8 200 8 12 8 MSH200X200X8.0"
          "RHS 8 200 8 100 8 12 8 MSH200X100X8.0")
if [ -n "${SECTIONS:-}" ]; then
  chosen=()
  for sec in "${sections[@]}"; do
    for want in $SECTIONS; do [ "${sec%% *}" = "$want" ] && chosen+=("$sec"); done
  done
  [ ${#chosen[@]} -gt 0 ] || { echo "tube: none of \"$SECTIONS\" is a section here" >&2; exit 2; }
  sections=("${chosen[@]}")
fi
# side: name, kind, rolled
sides=("catalogue 1 1" "parametric 0 0")
roads=("elastic elastic" "fe elastic" "plane elastic" "plastic plastic" "partial partial" "strain strain")
counts=(${COUNTS:-100 1000})

# set_elastic <file> <method>: the elastic check on the FE net (1) or the
# stress plane (2) instead of the line model.
set_elastic() {
  awk -v m="$2" '$0 == " 0 0 0 0 0 1" { $0 = " 0 " m " 0 0 0 1" } { print }' "$1" >"$1.new"
  mv "$1.new" "$1"
}

# compare_sums <sums of A> <sums of B> <label>: the files two runs left, by
# their checksums and sizes (the runs' folders go once measured: a list of
# 1,000 combinations takes up to 0.6 GB); returns 1 when they differ.
compare_sums() {
  if [ "$(cut -d' ' -f3- "$1")" != "$(cut -d' ' -f3- "$2")" ]; then
    echo "$3: the runs left different files"
    return 1
  fi
  local n same
  n=$(wc -l <"$1")
  same=$(paste -d'\n' "$1" "$2" | awk 'NR % 2 { a = $0; next } $0 == a { s++ } END { print s + 0 }')
  paste -d'|' "$1" "$2" | awk -F'|' -v l="$3" '$1 != $2 { split($1, f, " "); print l ": " f[3] " differs" }'
  echo "$3: $same of $n files identical"
  [ "$same" -eq "$n" ]
}

for sec in "${sections[@]}"; do
  read -r xname type h tw b tf r r2 cat <<<"$sec"
  for side in "${sides[@]}"; do
    read -r sname kind rolled <<<"$side"
    name=$cat; [ "$sname" = parametric ] && name=""
    for road in "${roads[@]}"; do
      read -r rname method <<<"$road"
      for count in "${counts[@]}"; do
        stage="$work/pos/$xname.$rname.$count.$sname"
        write_position "$stage" "$A" "$method" "$count"
        set_profile "$stage/ABCD0001_05.INP" "$kind" "$type" "$h" "$tw" "$b" "$tf" "$rolled" "$r" "$r2" "$name"
        set_hot_finished "$stage/ABCD0001_05.INP"
        if [ "$rname" = fe ]; then set_elastic "$stage/ABCD0001_05.INP" 1; fi
        if [ "$rname" = plane ]; then set_elastic "$stage/ABCD0001_05.INP" 2; fi
      done
    done
  done
done

machine_line
for ((k = 1; k <= rounds; k++)); do
  round_builds "$k"
  for sec in "${sections[@]}"; do
    read -r xname _ <<<"$sec"
    for road in "${roads[@]}"; do
      read -r rname _ <<<"$road"
      for count in "${counts[@]}"; do
        key="$xname.$rname.$count"
        for bb in "${builds[@]}"; do
          read -r tag build <<<"$bb"
          order=(catalogue parametric); [ $((k % 2)) -eq 0 ] && order=(parametric catalogue)
          for sname in "${order[@]}"; do
            dir="$work/run.$tag.$key.$sname"
            t=$(run "$work/pos/$key.$sname" "$build" "$dir")
            echo "$t" >>"$work/t/$tag.$key.$sname"
            if [ "$k" -eq 1 ]; then
              { grep -ac '^ 46 ' "$dir/ABCD0001_05.VAV" || true; } >"$work/t/$tag.$key.$sname.records"
              (cd "$dir" && find . -type f | sort | while read -r f; do echo "$(cksum <"$f") $f"; done) >"$dir.sums"
            fi
            rm -rf "$dir"
          done
          last_ratio "$work/t/$tag.$key.parametric" "$work/t/$tag.$key.catalogue" >>"$work/t/$tag.$key.ratio"
        done
        if [ "$k" -eq 1 ]; then
          for sname in catalogue parametric; do
            compare_sums "$work/run.A.$key.$sname.sums" "$work/run.B.$key.$sname.sums" "$key $sname" || different=1
          done
        fi
      done
    done
  done
done

rounds_line
printf "%-4s %-8s %5s | %-20s %-20s | %-18s %-18s | %-19s %-19s\n" section road count "A cat / par (CPU s)" \
       "B cat / par (CPU s)" "A: par / cat" "B: par / cat" "A records cat/par" "B records cat/par"
for sec in "${sections[@]}"; do
  read -r xname _ <<<"$sec"
  for road in "${roads[@]}"; do
    read -r rname _ <<<"$road"
    for count in "${counts[@]}"; do
      key="$xname.$rname.$count"
      cells=()
      for tag in A B; do
        cells+=("$(value <"$work/t/$tag.$key.catalogue") / $(value <"$work/t/$tag.$key.parametric")")
      done
      printf "%-4s %-8s %5s | %-20s %-20s | %-18s %-18s | %-19s %-19s\n" "$xname" "$rname" "$count" "${cells[0]}" \
        "${cells[1]}" "$(median <"$work/t/A.$key.ratio")" "$(median <"$work/t/B.$key.ratio")" \
        "$(cat "$work/t/A.$key.catalogue.records") / $(cat "$work/t/A.$key.parametric.records")" \
        "$(cat "$work/t/B.$key.catalogue.records") / $(cat "$work/t/B.$key.parametric.records")"
    done
  done
done
exit $different
