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
# those families. The positions are written by the first
# build's verirun_bench from example 05 (`verirun_bench -position DIR 5 METHOD
# COUNT`) and the profile lines set by this script. Each round runs every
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
A=$(cd "$1" && pwd)
B=$(cd "$2" && pwd)
rounds=${3:-5}
cpu=${CPU:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# family: name, type, h, t_w, b, t_f, r, r2, catalogue name (EN 10365, DIN 1026-1,
# EN 10056-1, EN 10055; data/profiles/*.csv)
families=("IPE300 4 300 7.1 150 10.7 15 0 IPE300"
          "HE300B 5 300 11 300 19 27 0 HE300B"
          "UPN200 12 200 8.5 75 11.5 11.5 6 U200"
          "L100x10 3 100 10 100 10 12 6 L100X10"
          "T100 11 100 11 100 11 11 5.5 T100")
if [ -n "${FAMILIES:-}" ]; then
  chosen=()
  for fam in "${families[@]}"; do
    for want in $FAMILIES; do [ "${fam%% *}" = "$want" ] && chosen+=("$fam"); done
  done
  [ ${#chosen[@]} -gt 0 ] || { echo "families: none of \"$FAMILIES\" is a family here" >&2; exit 2; }
  families=("${chosen[@]}")
fi
# road: method and count; a road's files are named method-count.
roads=("strain 200" "plastic 1000" "partial 100" "partial 1000")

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

# The positions: one folder per family, road and side (rolled, twin), copied
# for each build.
for fam in "${families[@]}"; do
  read -r name type h tw b tf r r2 cat <<<"$fam"
  for road in "${roads[@]}"; do
    read -r method count <<<"$road"; key="$method-$count"
    for side in rolled twin; do
      stage="$work/pos/$name.$key.$side"
      kx_component "$stage" "$A"
      cp "$KX_ROOT/examples/kx-ec3k5/ABCD0001_05.INP" "$KX_ROOT/examples/kx-ec3k5/ABCD_05.TXT" "$stage/"
      (DATA="$stage/DATA" DRAM="$stage/DRAM" EXEC="$stage/EXEC" TEMP="$stage/TEMP" \
         QUB_PRIVAT_DATAPATH="$stage/PRIVATE" QUB_BACKEND=headless \
         "$A/bench/verirun/verirun_bench" -position "$stage" 5 "$method" "$count")
      if [ "$side" = rolled ]; then set_profile "$stage/ABCD0001_05.INP" 1 "$type" "$h" "$tw" "$b" "$tf" 1 "$r" "$r2" "$cat"
      else set_profile "$stage/ABCD0001_05.INP" 0 "$type" "$h" "$tw" "$b" "$tf" 0 0 0 ""; fi
    done
  done
done

run() {   # run <position folder> <build> <copy> ; prints CPU seconds
  local stage=$1 build=$2 dir=$3 status=0
  rm -rf "$dir"; cp -a "$stage" "$dir"
  cp "$build/data/ProfilData.bin" "$build/data/PROFIL" "$dir/DATA/"
  (cd "$dir" && DATA="$dir/DATA" DRAM="$dir/DRAM" EXEC="$dir/EXEC" TEMP="$dir/TEMP" \
     QUB_PRIVAT_DATAPATH="$dir/PRIVATE" QUB_BACKEND=headless \
     taskset -c "$cpu" /usr/bin/time -f "%U %S" -o "$dir.time" \
     "$build/app/kx-ec3k5" ABCD0001 0 5 12 -refresh >/dev/null 2>"$dir.err") || status=$?
  [ "$status" -eq 1 ] || { echo "families: $build on $dir ended with $status" >&2; cat "$dir.err" >&2; return 1; }
  awk 'END { printf "%.3f\n", $1 + $2 }' "$dir.time"
}

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, pinned to CPU $cpu;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
mkdir -p "$work/t"
different=0
for ((k = 1; k <= rounds; k++)); do
  builds=("A $A" "B $B")
  [ $((k % 2)) -eq 0 ] && builds=("B $B" "A $A")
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
        paste -d' ' <(tail -1 "$work/t/$tag.$name.$key.rolled") <(tail -1 "$work/t/$tag.$name.$key.twin") |
          awk '{ printf "%.4f\n", $1 / $2 }' >>"$work/t/$tag.$name.$key.ratio"
      done
      paste -d' ' <(tail -1 "$work/t/B.$name.$key.rolled") <(tail -1 "$work/t/A.$name.$key.rolled") |
        awk '{ printf "%.4f\n", $1 / $2 }' >>"$work/t/BA.$name.$key"
      if [ "$k" -eq 1 ]; then
        for side in rolled twin; do
          a="$work/run.A.$name.$key.$side" b="$work/run.B.$name.$key.$side"
          la=$(cd "$a" && find . -type f ! -name ProfilData.bin ! -name PROFIL | sort)
          lb=$(cd "$b" && find . -type f ! -name ProfilData.bin ! -name PROFIL | sort)
          if [ "$la" != "$lb" ]; then echo "$name $key $side: the runs left different files"; different=1; continue; fi
          n=0 same=0
          while read -r f; do
            n=$((n + 1))
            if cmp -s "$a/$f" "$b/$f"; then same=$((same + 1)); else echo "$name $key $side: $f differs"; different=1; fi
          done <<<"$la"
          echo "$name $key $side: $same of $n files identical"
        done
      fi
    done
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                               printf "%.2f (%.2f-%.2f)", m, v[1], v[NR] }'; }
echo "Rounds: $rounds; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %-13s | %-24s %-24s | %-18s %-18s | %-18s\n" family road "A rolled / twin (CPU s)" "B rolled / twin (CPU s)" \
       "A: rolled / twin" "B: rolled / twin" "rolled B / A"
for fam in "${families[@]}"; do
  read -r name _ <<<"$fam"
  for road in "${roads[@]}"; do
    read -r method count <<<"$road"; key="$method-$count"
    row=""
    for tag in A B; do
      row+="$(median <"$work/t/$tag.$name.$key.rolled" | cut -d' ' -f1) / $(median <"$work/t/$tag.$name.$key.twin" | cut -d' ' -f1)"
      row+=$'\t'
    done
    ra=$(median <"$work/t/A.$name.$key.ratio") rb=$(median <"$work/t/B.$name.$key.ratio")
    ba=$(median <"$work/t/BA.$name.$key")
    IFS=$'\t' read -r ca cb <<<"$row"
    printf "%-8s %-13s | %-24s %-24s | %-18s %-18s | %-18s\n" "$name" "$key" "$ca" "$cb" "$ra" "$rb" "$ba"
  done
done
exit $different
