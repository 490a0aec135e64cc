#!/usr/bin/env bash
# The floor rule of docs/architecture.md: a folder includes and links only its
# own floor and the floors below. Checks every #include "<folder>/..." of the
# sources, their test suites and benchmarks, and every kx_<folder> library named
# in a CMakeLists.txt. Prints one line per climbing dependency; exit 1 if any.
set -uo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}

declare -A floor=(
  [platform]=0 [viewer]=0
  [lib]=1
  [ktools]=2
  [nad]=3 [xmasque]=3 [dwqb]=3 [femsolver]=3
  [profile]=4
  [verify]=5 [pictures]=5 [fem]=5 [connections]=5
  [dlgkit]=6 [nadedit]=6
  [app]=7
  [tools]=8
)

bad=0
# check <owner folder> <file> <line number> <dependency folder> <what>
check() {
  local owner=$1 file=$2 line=$3 dep=$4 what=$5
  [ -n "${floor[$dep]+x}" ] || return 0
  if [ "${floor[$dep]}" -gt "${floor[$owner]}" ]; then
    echo "${file#$root/}:$line: $owner (floor ${floor[$owner]}) $what $dep (floor ${floor[$dep]})"
    bad=1
  fi
}

# scan <owner folder> <directory>
scan() {
  local owner=$1 dir=$2 file line dep
  [ -d "$dir" ] || return 0
  while IFS=: read -r file line dep; do
    check "$owner" "$file" "$line" "$dep" includes
  done < <(grep -rnoE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$dir" |
           sed -E 's/^([^:]*):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/')
  while IFS=: read -r file line dep; do
    check "$owner" "$file" "$line" "$dep" links
  done < <(grep -rnoE --include='CMakeLists.txt' '\bkx_[a-z_]+\b' "$dir" |
           sed -E 's/^([^:]*):([0-9]+):kx_([a-z_]+)$/\1:\2:\3/')
}

for owner in "${!floor[@]}"; do
  scan "$owner" "$root/$owner"
  scan "$owner" "$root/tests/$owner"
  scan "$owner" "$root/bench/$owner"
done

# Tests that are not about one folder include only what every floor may use.
if grep -rnE '#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$root/tests/support" 2>/dev/null |
   grep -vE '"(support|platform)/'; then
  echo "tests/support: shared test helpers include program code above the platform"
  bad=1
fi

[ $bad -eq 0 ] && echo "floors: no climbing dependency"
exit $bad
