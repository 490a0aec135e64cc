#!/usr/bin/env bash
# The viewer on the print lists the batch run writes: CPU time and peak
# memory of vav2pdf turning a list into a PDF, for two builds side by side.
# The lists are written by the first build's programs as families.sh writes
# its positions: example 05 (IPE 300, its print control with the contour
# plots and point tables) with 100 and 1,000 combinations on the elastic road
# (`verirun_bench -position DIR 5 elastic COUNT`, then `kx-ec3k5 ABCD0001 0 5
# 12 -refresh`: about 22 and 222 MB); with "large" also the same position with
# a plate CHS 219.1 x 8 (kind 0, type 9) for 1,000 combinations (about 1.2 GB:
# its contour plots carry a finer net). Each round converts every list with
# both builds, pinned to one CPU (taskset -c $CPU, default 2), order
# alternating from round to round; CPU = user + system, peak = the largest
# resident set (/usr/bin/time). A build that refuses a list (exit code 1) is
# shown so, with the CPU time and memory of its refusal. Prints per list and build the medians over the rounds (range
# beside them) and t(1000)/t(100) of each build. After the first round the
# two PDFs of each list are compared: pages (pdfinfo) and text (pdftotext).
# Usage: bench/verirun/vav2pdf.sh BUILD_A BUILD_B [ROUNDS [large|large-only]]   (release
# build folders holding tools/vav2pdf; BUILD_A also app/kx-ec3k5, data/ and
# bench/verirun/verirun_bench; default 5 rounds; large-only: the large list
# alone, whose conversion takes minutes). LISTS=DIR keeps the lists
# there (written when missing) instead of a temporary folder. Exits 1 when the
# PDFs of the two builds differ in pages or text.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
A=$(cd "$1" && pwd)
B=$(cd "$2" && pwd)
rounds=${3:-5}
large=${4:-}
cpu=${CPU:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lists=${LISTS:-$work/lists}
mkdir -p "$lists"

# make_list <name> <count> [tube]: the print list of the position, written once.
make_list() {
  local name=$1 count=$2 tube=${3:-} d="$lists/$1"
  [ -s "$d/ABCD0001_05.VAV" ] && return 0
  rm -rf "$d"
  kx_component "$d" "$A"
  cp "$KX_ROOT/examples/kx-ec3k5/ABCD0001_05.INP" "$KX_ROOT/examples/kx-ec3k5/ABCD_05.TXT" "$d/"
  (DATA="$d/DATA" DRAM="$d/DRAM" EXEC="$d/EXEC" TEMP="$d/TEMP" QUB_PRIVAT_DATAPATH="$d/PRIVATE" \
     QUB_BACKEND=headless "$A/bench/verirun/verirun_bench" -position "$d" 5 elastic "$count")
  if [ -n "$tube" ]; then
    # the profile line before the example's name (IPE300), the name blank, r2 0
    awk '{ line[NR] = $0 } /^ IPE300~/ { at = NR }
      END {
        if (!at) exit 1
        for (i = 1; i <= NR; i++) {
          if (i == at - 1) {
            split(line[i], v, " ")
            printf " 0 9 219.100000 8.000000 219.100000 8.000000 219.100000 8.000000 0 0.000000 %s %s\n", v[11], v[12]
          } else if (i == at) {
            s = ""; while (length(s) < 39) s = s "~"; print " " s
          } else if (i == at + 4) {
            split(line[i], v, " "); printf " 0.000000 %s\n", v[2]
          } else print line[i]
        }
      }' "$d/ABCD0001_05.INP" >"$d/position.new"
    mv "$d/position.new" "$d/ABCD0001_05.INP"
  fi
  local status=0
  (cd "$d" && DATA="$d/DATA" DRAM="$d/DRAM" EXEC="$d/EXEC" TEMP="$d/TEMP" QUB_PRIVAT_DATAPATH="$d/PRIVATE" \
     QUB_BACKEND=headless "$A/app/kx-ec3k5" ABCD0001 0 5 12 -refresh >/dev/null 2>"$d/run.err") || status=$?
  [ "$status" -eq 1 ] || { echo "vav2pdf.sh: the run of $name ended with $status" >&2; cat "$d/run.err" >&2; return 1; }
  [ -s "$d/ABCD0001_05.VAV" ] || { echo "vav2pdf.sh: the run of $name wrote no print list" >&2; return 1; }
}

names=()
if [ "$large" != large-only ]; then
  names+=(e100 e1000)
  make_list e100 100
  make_list e1000 1000
fi
if [ "$large" = large ] || [ "$large" = large-only ]; then
  names+=(chs1000)
  make_list chs1000 1000 tube
fi

convert() {   # convert <build> <list name> <tag> ; prints "CPU_s peak_MB" or "refused peak_MB"
  local build=$1 name=$2 tag=$3 status=0
  local pdf="$work/$tag.$name.pdf"
  rm -f "$pdf"
  taskset -c "$cpu" /usr/bin/time -f "%U %S %M" -o "$work/time" \
    "$build/tools/vav2pdf" "$lists/$name/ABCD0001_05.VAV" "$pdf" >/dev/null 2>"$work/$tag.$name.err" || status=$?
  if [ "$status" -eq 0 ]; then awk 'END { printf "%.2f %.1f\n", $1 + $2, $3 / 1024 }' "$work/time"
  elif [ "$status" -eq 1 ]; then awk 'END { printf "%.2f/refused %.1f\n", $1 + $2, $3 / 1024 }' "$work/time"
  else echo "vav2pdf.sh: $build/tools/vav2pdf on $name ended with $status" >&2; cat "$work/$tag.$name.err" >&2; return 1
  fi
}

echo "Machine: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) CPUs, pinned to CPU $cpu;" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"
for name in "${names[@]}"; do
  echo "$name: $(du -m "$lists/$name/ABCD0001_05.VAV" | cut -f1) MB"
done
mkdir -p "$work/t"
different=0
for ((k = 1; k <= rounds; k++)); do
  builds=("A $A" "B $B")
  [ $((k % 2)) -eq 0 ] && builds=("B $B" "A $A")
  for name in "${names[@]}"; do
    for bb in "${builds[@]}"; do
      read -r tag build <<<"$bb"
      out=$(convert "$build" "$name" "$tag")
      read -r t m <<<"$out"
      echo "$t" >>"$work/t/$tag.$name.cpu"
      echo "$m" >>"$work/t/$tag.$name.mem"
    done
    if [ "$k" -eq 1 ] && [ -s "$work/A.$name.pdf" ] && [ -s "$work/B.$name.pdf" ]; then
      pa=$(pdfinfo "$work/A.$name.pdf" | sed -n 's/^Pages: *//p')
      pb=$(pdfinfo "$work/B.$name.pdf" | sed -n 's/^Pages: *//p')
      pdftotext -layout "$work/A.$name.pdf" "$work/A.$name.txt"
      pdftotext -layout "$work/B.$name.pdf" "$work/B.$name.txt"
      if [ "$pa" = "$pb" ] && cmp -s "$work/A.$name.txt" "$work/B.$name.txt"; then
        echo "$name: $pa pages, the same text"
      else
        lines=$(diff "$work/A.$name.txt" "$work/B.$name.txt" | grep -c '^[<>]' || true)
        echo "$name: A $pa pages, B $pb pages; $lines lines of the texts differ"
        different=1
      fi
    fi
    rm -f "$work"/*."$name".pdf
  done
done

# Medians (range); "refused" after them when a build refused the list (the
# CPU time is then that of the refusal).
median() { sort -g | awk '{ refused = refused || index($1, "refused"); v[NR] = $1 + 0 }
  END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f (%.2f-%.2f)%s", m, v[1], v[NR], refused ? " refused" : "" }'; }
echo "Rounds: $rounds; load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-8s | %-24s %-24s | %-24s %-24s\n" list "A CPU s" "B CPU s" "A peak MB" "B peak MB"
for name in "${names[@]}"; do
  printf "%-8s | %-24s %-24s | %-24s %-24s\n" "$name" "$(median <"$work/t/A.$name.cpu")" \
         "$(median <"$work/t/B.$name.cpu")" "$(median <"$work/t/A.$name.mem")" "$(median <"$work/t/B.$name.mem")"
done
[ "$large" = large-only ] || for tag in A B; do
  t100=$(median <"$work/t/$tag.e100.cpu" | cut -d' ' -f1) t1000=$(median <"$work/t/$tag.e1000.cpu" | cut -d' ' -f1)
  echo "$tag: t(1000)/t(100) = $(awk -v a="$t1000" -v b="$t100" 'BEGIN { printf "%.1f", a / b }')"
done
exit $different
