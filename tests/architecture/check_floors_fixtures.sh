#!/usr/bin/env bash
# check_floors_fixtures.sh: the floor check on small trees made to show each
# way a tree can break the floor rule. fixtures/pass_* must pass; each
# fixtures/fail_* must fail, and for its own reason: the words of its file
# "expect" stand in the check's output. Prints one line per fixture that
# behaves otherwise; exit 1 if any.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bad=0 count=0
for dir in "$here"/fixtures/*/; do
  dir=${dir%/}; name=${dir##*/}; count=$((count + 1))
  output=$(bash "$here/check_floors.sh" "$dir" 2>&1); rc=$?
  case $name in
    pass_*)
      if [ $rc -ne 0 ]; then echo "$name: should pass, but: $output"; bad=1; fi ;;
    fail_*)
      expect=$(cat "$dir/expect")
      if [ $rc -eq 0 ]; then echo "$name: should fail ($expect), but passes"; bad=1
      elif ! grep -qF -- "$expect" <<<"$output"; then
        echo "$name: fails, but not with \"$expect\": $output"; bad=1
      fi ;;
    *) echo "$name: a fixture is named pass_* or fail_*"; bad=1 ;;
  esac
done
[ $bad -eq 0 ] && echo "floor fixtures: all $count behave as expected"
exit $bad
