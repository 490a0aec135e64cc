#!/usr/bin/env bash
# Compares the batch runs of two builds byte for byte: kx-ec3k5 -refresh of
# BEFORE and of AFTER on every shipped example (examples/kx-ec3k5) and on
# positions of 100 load combinations by every method (the IPE 300 of example
# 05 by the elastic thin-walled check, the plastic check after EN 1993-1-1,
# 6.2, the partial-internal-forces method and the strain iteration; example 08
# with its FE method, which runs Tiverk). Each build runs in a folder of its
# own; every file a run leaves there (print list, plan file, FEM result and
# reference files, section object files) is compared with cmp, and the sets of
# file names too. The positions are written once, by AFTER's verirun_bench.
# Usage: bench/verirun/compare.sh BEFORE_BUILD AFTER_BUILD   (release build
# folders holding app/kx-ec3k5, femsolver/tiverk, data/ and, in AFTER,
# bench/verirun/verirun_bench). Exits 1 at any difference.
set -euo pipefail
source "$(dirname "$0")/../../scripts/common.sh"
before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The cases: a name, the file id, and the method with the count of
# combinations ("-" runs the example as shipped).
cases=("example-03 3 -" "example-04 4 -" "example-05 5 -" "example-06 6 -" "example-07 7 -"
       "example-08 8 -" "elastic-100 5 elastic" "plastic-100 5 plastic" "partial-100 5 partial"
       "strain-100 5 strain" "fe-elastic-100 8 keep")

run() {   # run <folder> <build> <file id>
  local folder=$1 build=$2 id=$3 status=0
  (cd "$folder" && DATA="$folder/DATA" DRAM="$folder/DRAM" EXEC="$folder/EXEC" TEMP="$folder/TEMP" \
    QUB_PRIVAT_DATAPATH="$folder/PRIVATE" QUB_BACKEND=headless \
    "$build/app/kx-ec3k5" ABCD0001 0 "$id" 12 -refresh >/dev/null 2>"$folder.err") || status=$?
  [ "$status" -eq 1 ] || { echo "compare: $build on $folder ended with $status" >&2; cat "$folder.err" >&2; return 1; }
}

different=0
for c in "${cases[@]}"; do
  read -r name id method <<<"$c"
  stage="$work/$name"
  kx_component "$stage" "$after"
  cp "$KX_ROOT"/examples/kx-ec3k5/*.INP "$KX_ROOT"/examples/kx-ec3k5/*.TXT "$stage/"
  if [ "$method" != "-" ]; then
    (DATA="$stage/DATA" DRAM="$stage/DRAM" EXEC="$stage/EXEC" TEMP="$stage/TEMP" \
       QUB_PRIVAT_DATAPATH="$stage/PRIVATE" QUB_BACKEND=headless \
       "$after/bench/verirun/verirun_bench" -position "$stage" "$id" "$method" 100)
  fi
  for side in before after; do
    cp -a "$stage" "$work/$name.$side"
    build=$before; [ "$side" = after ] && build=$after
    cp "$build/femsolver/tiverk" "$work/$name.$side/EXEC/"
    run "$work/$name.$side" "$build" "$id"
    rm -f "$work/$name.$side/EXEC/tiverk"
  done
  list_b=$(cd "$work/$name.before" && find . -type f | sort)
  list_a=$(cd "$work/$name.after" && find . -type f | sort)
  if [ "$list_b" != "$list_a" ]; then
    echo "$name: the runs left different files"; diff <(echo "$list_b") <(echo "$list_a") || true
    different=1
  fi
  files=0 same=0
  while read -r f; do
    [ -f "$work/$name.after/$f" ] || continue
    files=$((files + 1))
    if cmp -s "$work/$name.before/$f" "$work/$name.after/$f"; then same=$((same + 1))
    else echo "$name: $f differs"; different=1; fi
  done <<<"$list_b"
  vav="$work/$name.after/ABCD0001_$(printf %02d "$id").VAV"
  echo "$name: $same of $files files identical (print list $(stat -c %s "$vav") bytes)"
done
exit $different
