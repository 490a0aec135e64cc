#!/usr/bin/env bash
# apt_mirror_test.sh [root]: kx_install_nonfree takes its non-free component
# from the archive the machine's own apt sources use for the release
# (kx_apt_mirror), so that a machine with a local mirror installs from it:
# one-line and deb822 sources, options kept, the release's own suite (not
# -updates or -security), Debian's address only where no source names it.
set -uo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
source "$root/scripts/common.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
expect() {   # expect <name> <apt-dir> <codename> <wanted>
  local got
  got=$(kx_apt_mirror "$3" "$2")
  if [ "$got" != "$4" ]; then
    echo "apt_mirror: $1: \"$got\", expected \"$4\""
    failed=1
  fi
}
mkdir -p "$dir/one/sources.list.d"
printf '%s\n' '# the local mirror' 'deb http://security.local/debian-security bookworm-security main' \
  'deb [signed-by=/k.gpg arch=amd64] http://mirror.local/debian bookworm main' >"$dir/one/sources.list"
expect "one-line" "$dir/one" bookworm "[signed-by=/k.gpg arch=amd64] http://mirror.local/debian"
mkdir -p "$dir/deb822/sources.list.d"
printf '%s\n' 'Types: deb' 'URIs: http://security.local/debian-security' 'Suites: bookworm-security' '' \
  'Types: deb-src deb' 'URIs: http://mirror.local/debian' 'Suites: bookworm bookworm-updates' \
  'Signed-By: /usr/share/keyrings/local.gpg' >"$dir/deb822/sources.list.d/debian.sources"
expect "deb822" "$dir/deb822" bookworm "[signed-by=/usr/share/keyrings/local.gpg] http://mirror.local/debian"
expect "no source of the release" "$dir/deb822" trixie "http://deb.debian.org/debian"
mkdir -p "$dir/none"
expect "no sources" "$dir/none" bookworm "http://deb.debian.org/debian"
exit $failed
