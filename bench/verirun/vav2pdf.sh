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
source "$(dirname "$0")/common.sh"
bench_args "$@"
large=${4:-}
lists=${LISTS:-$work/lists}
mkdir -p "$lists"

# make_list <name> <count> [tube]: the print list of the position, written once.
make_list() {
  local name=$1 count=$2 tube=${3:-} d="$lists/$1"
  [ -s "$d/ABCD0001_05.VAV" ] && return 0
  rm -rf "$d"
  write_position "$d" "$A" elastic "$count"
  # a plate CHS: the profile line before the example's name (IPE300), the name blank, r2 0
  if [ -n "$tube" ]; then set_profile "$d/ABCD0001_05.INP" 0 9 219.1 8 219.1 8 0 0 0 ""; fi
  local status=0
  (cd "$d" && in_component "$d" "$A/app/kx-ec3k5" ABCD0001 0 5 12 -refresh >/dev/null 2>"$d/run.err") || status=$?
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

machine_line
for name in "${names[@]}"; do
  echo "$name: $(du -m "$lists/$name/ABCD0001_05.VAV" | cut -f1) MB"
done
for ((k = 1; k <= rounds; k++)); do
  round_builds "$k"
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

# Medians (range; median of common.sh); "refused" after them when a build
# refused the list (the CPU time is then that of the refusal).
rounds_line
printf "%-8s | %-24s %-24s | %-24s %-24s\n" list "A CPU s" "B CPU s" "A peak MB" "B peak MB"
for name in "${names[@]}"; do
  printf "%-8s | %-24s %-24s | %-24s %-24s\n" "$name" "$(median <"$work/t/A.$name.cpu")" \
         "$(median <"$work/t/B.$name.cpu")" "$(median <"$work/t/A.$name.mem")" "$(median <"$work/t/B.$name.mem")"
done
[ "$large" = large-only ] || for tag in A B; do
  t100=$(value <"$work/t/$tag.e100.cpu") t1000=$(value <"$work/t/$tag.e1000.cpu")
  echo "$tag: t(1000)/t(100) = $(awk -v a="$t1000" -v b="$t100" 'BEGIN { printf "%.1f", a / b }')"
done
exit $different
