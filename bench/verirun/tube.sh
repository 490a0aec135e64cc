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
# families.sh sets it. Each round runs every position on both builds, pinned
# to one CPU (taskset -c $CPU, default 2), order alternating from round to
# round; CPU = user + system of the child (/usr/bin/time). Prints per build,
# road and count the medians of the CPU seconds (catalogue / parametric), the
# ratio parametric / catalogue taken within a round, and the contour records
# (" 46" lines) of both print lists. After the first round every file the
# runs of A and B left is compared byte for byte (the parametric positions
# differ where A is a build before the tube took the catalogue tube's model).
# Usage: bench/verirun/tube.sh BUILD_A BUILD_B [ROUNDS]   (release build
# folders holding app/kx-ec3k5, femsolver/tiverk and data/; BUILD_A also
# bench/verirun/verirun_bench; default 5 rounds). Exits 1 when the two
# builds' files differ.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
A=$(cd "$1" && pwd)
B=$(cd "$2" && pwd)
rounds=${3:-5}
cpu=${CPU:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# side: name, kind, rolled, catalogue name
sides=("catalogue 1 1 R219.1X8.0" "parametric 0 0 -")
roads=("elastic elastic" "plastic plastic" "partial partial" "strain strain" "fe elastic")
counts=(100 1000)

set_profile() {   # set_profile <file> <kind> <rolled> <name> <fe>
  local f=$1 name=$4
  [ "$name" = - ] && name=""
  awk -v kind="$2" -v rolled="$3" -v name="$name" -v fe="$5" '
    { line[NR] = $0 }
    /^ IPE300~/ { at = NR }
    END {
      if (!at) exit 1
      for (i = 1; i <= NR; i++) {
        if (i == at - 1) {
          split(line[i], v, " ")
          printf " %d 9 219.1 8 219.1 8 219.1 8 %d 0 %s %s\n", kind, rolled, v[11], v[12]
        } else if (i == at) {
          s = name; while (length(s) < 39) s = s "~"; print " " s
        } else if (i == at + 4) {
          split(line[i], v, " "); printf " 0 %s\n", v[2]
        } else if (fe && line[i] == " 0 0 0 0 0 1") {
          print " 0 1 0 0 0 1"
        } else print line[i]
      }
    }' "$f" >"$f.new"
  mv "$f.new" "$f"
}

for side in "${sides[@]}"; do
  read -r sname kind rolled cat <<<"$side"
  for road in "${roads[@]}"; do
    read -r rname method <<<"$road"
    for count in "${counts[@]}"; do
      stage="$work/pos/$rname.$count.$sname"
      kx_component "$stage" "$A" >/dev/null
      cp "$KX_ROOT/examples/kx-ec3k5/ABCD0001_05.INP" "$KX_ROOT/examples/kx-ec3k5/ABCD_05.TXT" "$stage/"
      (DATA="$stage/DATA" DRAM="$stage/DRAM" EXEC="$stage/EXEC" TEMP="$stage/TEMP" \
         QUB_PRIVAT_DATAPATH="$stage/PRIVATE" QUB_BACKEND=headless \
         "$A/bench/verirun/verirun_bench" -position "$stage" 5 "$method" "$count")
      set_profile "$stage/ABCD0001_05.INP" "$kind" "$rolled" "$cat" "$([ "$rname" = fe ] && echo 1 || echo 0)"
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
  [ "$status" -eq 1 ] || { echo "tube: $build on $dir ended with $status" >&2; cat "$dir.err" >&2; return 1; }
  awk 'END { printf "%.3f\n", $1 + $2 }' "$dir.time"
}

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, pinned to CPU $cpu;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
mkdir -p "$work/t"
different=0
for ((k = 1; k <= rounds; k++)); do
  builds=("A $A" "B $B")
  [ $((k % 2)) -eq 0 ] && builds=("B $B" "A $A")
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
        paste -d' ' <(tail -1 "$work/t/$tag.$rname.$count.parametric") <(tail -1 "$work/t/$tag.$rname.$count.catalogue") |
          awk '{ printf "%.4f\n", $1 / $2 }' >>"$work/t/$tag.$rname.$count.ratio"
      done
      if [ "$k" -eq 1 ]; then
        for sname in catalogue parametric; do
          a="$work/run.A.$rname.$count.$sname" b="$work/run.B.$rname.$count.$sname"
          la=$(cd "$a" && find . -type f ! -name ProfilData.bin ! -name PROFIL ! -name tiverk | sort)
          lb=$(cd "$b" && find . -type f ! -name ProfilData.bin ! -name PROFIL ! -name tiverk | sort)
          if [ "$la" != "$lb" ]; then echo "$rname $count $sname: the runs left different files"; different=1; continue; fi
          n=0 same=0
          while read -r f; do
            n=$((n + 1))
            if cmp -s "$a/$f" "$b/$f"; then same=$((same + 1)); else echo "$rname $count $sname: $f differs"; different=1; fi
          done <<<"$la"
          echo "$rname $count $sname: $same of $n files identical"
        done
      fi
    done
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                               printf "%.2f (%.2f-%.2f)", m, v[1], v[NR] }'; }
echo "Rounds: $rounds; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s %5s | %-20s %-20s | %-18s %-18s | %-19s %-19s\n" road count "A cat / par (CPU s)" "B cat / par (CPU s)" \
       "A: par / cat" "B: par / cat" "A records cat/par" "B records cat/par"
for road in "${roads[@]}"; do
  read -r rname _ <<<"$road"
  for count in "${counts[@]}"; do
    cells=()
    for tag in A B; do
      cells+=("$(median <"$work/t/$tag.$rname.$count.catalogue" | cut -d' ' -f1) / $(median <"$work/t/$tag.$rname.$count.parametric" | cut -d' ' -f1)")
    done
    printf "%-8s %5s | %-20s %-20s | %-18s %-18s | %-19s %-19s\n" "$rname" "$count" "${cells[0]}" "${cells[1]}" \
      "$(median <"$work/t/A.$rname.$count.ratio")" "$(median <"$work/t/B.$rname.$count.ratio")" \
      "$(cat "$work/t/A.$rname.$count.catalogue.records") / $(cat "$work/t/A.$rname.$count.parametric.records")" \
      "$(cat "$work/t/B.$rname.$count.catalogue.records") / $(cat "$work/t/B.$rname.$count.parametric.records")"
  done
done
exit $different
