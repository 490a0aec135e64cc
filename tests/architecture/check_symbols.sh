#!/usr/bin/env bash
# check_symbols.sh <program> <symbol...>: fails when the program defines any of
# the symbols (C++ names are matched after demangling, by function name).
set -uo pipefail
program=$1; shift
command -v nm >/dev/null || { echo "nm is not installed"; exit 1; }
defined=$(nm -C --defined-only "$program") || { echo "nm cannot read $program"; exit 1; }
bad=0
for symbol in "$@"; do
  if grep -qE "[[:space:]]${symbol}\(" <<<"$defined"; then
    echo "$program defines $symbol"
    bad=1
  fi
done
[ $bad -eq 0 ] && echo "$(basename "$program"): none of $# symbols defined"
exit $bad
