#!/usr/bin/env bash
# runtime_packages_test.sh [root]: every file the programs and the tests open
# at run time that the build does not make (fonts, the cairo library the viewer
# loads, the PDF and X tools the tests run) comes from a Debian package that the
# set-up scripts install: one of scripts/common.sh's lists, or a package apt
# brings in with them (their dependencies and recommendations, installed as
# apt-get does by default), or the base system. A file from any other package
# is there only by chance on this machine and missing on a fresh one.
#
# Prints one line per file that fails, with its package; exit 1 if any.
set -uo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
source "$root/scripts/common.sh"

# The tools the tests and the programs' own checks run by name. A test that
# runs another tool adds it here (and its package to scripts/common.sh).
commands=(pdftotext pdftoppm pdfinfo xvfb-run Xvfb xauth 7za fc-match)

if ! command -v dpkg-query >/dev/null; then
  echo "runtime_packages: dpkg-query not found: not a Debian system, nothing checked"
  exit 77
fi

# --- What the scripts install: the closure of their lists over the installed
# packages' Depends, Pre-Depends and Recommends, alternatives and virtual
# packages resolved to whatever is installed, plus the essential and required
# packages of the base system.
declare -A deps provides allowed
while IFS=$'\t' read -r pkg status essential priority depends predepends recommends prov; do
  [[ $status == *"install ok installed"* ]] || continue
  deps[$pkg]="$depends, $predepends, $recommends"
  if [[ $essential == yes || $priority == required ]]; then allowed[$pkg]=1; fi
  IFS=',' read -ra items <<<"$prov"
  for item in "${items[@]}"; do
    item=${item%%(*}; item=${item// /}; item=${item%%:*}
    [ -n "$item" ] && provides[$item]+=" $pkg"
  done
done < <(dpkg-query -W -f='${Package}\t${Status}\t${Essential}\t${Priority}\t${Depends}\t${Pre-Depends}\t${Recommends}\t${Provides}\n')

queue=("${KX_PACKAGES[@]}" "${KX_BENCH_PACKAGES[@]}")
for pkg in "${!allowed[@]}"; do queue+=("$pkg"); done
while [ ${#queue[@]} -gt 0 ]; do
  pkg=${queue[-1]}; unset 'queue[-1]'
  [ -n "${deps[$pkg]+x}" ] || continue
  [ "${allowed[$pkg]:-}" = done ] && continue
  allowed[$pkg]=done
  IFS=',|' read -ra items <<<"${deps[$pkg]}"
  for item in "${items[@]}"; do
    item=${item%%(*}; item=${item// /}; item=${item%%:*}
    [ -n "$item" ] || continue
    for next in "$item" ${provides[$item]:-}; do
      [ -n "${deps[$next]+x}" ] && [ "${allowed[$next]:-}" != done ] && queue+=("$next")
    done
  done
done

# --- The files opened at run time.
files=()
# The screen font's faces, by the paths the platform opens.
while read -r path; do files+=("$path"); done < <(
  grep -ho '"/usr/share/fonts/[^"]*"' "$root"/platform/*.cpp | tr -d '"' | sort -u)
# The print font's families, as fontconfig matches them for the viewer in
# every style it draws; the family matched must be the one asked for.
bad=0
while read -r family; do
  for style in "" ":bold" ":oblique" ":bold:oblique"; do
    match=$(fc-match -f '%{family}|%{file}' "$family$style" 2>/dev/null)
    file=${match#*|}
    if [[ ",${match%%|*}," != *",$family,"* ]]; then
      echo "runtime_packages: the viewer's font family \"$family$style\" is not installed (fontconfig gives \"${match%%|*}\")"
      bad=1
    fi
    [ -n "$file" ] && files+=("$file")
  done
done < <(grep -ho '_FAMILY\[\] = "[^"]*"' "$root"/viewer/*.cpp | sed 's/.*= "\(.*\)"/\1/' | sort -u)
# The cairo library the viewer loads when it first draws.
cairo=$(ldconfig -p 2>/dev/null | awk '/libcairo\.so\.2 /{print $NF; exit}')
if [ -n "$cairo" ]; then files+=("$cairo"); else echo "runtime_packages: libcairo.so.2 not found"; bad=1; fi
for command in "${commands[@]}"; do
  path=$(command -v "$command" || true)
  if [ -z "$path" ]; then echo "runtime_packages: the tool $command is not installed"; bad=1; continue; fi
  files+=("$path")
done

# --- Each file's package, asked of dpkg by the path as given and as resolved
# (Debian 12 merges /bin into /usr/bin, and a package may own either name).
owner() {
  local path=$1 real
  real=$(readlink -f "$path")
  for p in "$path" "$real" "${path#/usr}" "${real#/usr}"; do
    dpkg-query -S "$p" 2>/dev/null | head -1 | cut -d: -f1 | cut -d, -f1 && return 0
  done
  return 1
}
for file in "${files[@]}"; do
  pkg=$(owner "$file")
  if [ -z "$pkg" ]; then
    echo "runtime_packages: $file belongs to no installed package"
    bad=1
  elif [ "${allowed[$pkg]:-}" != done ]; then
    echo "runtime_packages: $file comes from the package $pkg, which no set-up script installs (scripts/common.sh)"
    bad=1
  fi
done
[ $bad -eq 0 ] && echo "runtime_packages: ${#files[@]} files, each from a package the set-up scripts install"
exit $bad
