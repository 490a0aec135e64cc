# Shared by the set-up scripts: installs what the build needs on a fresh Debian 12
# machine (only what is missing) and knows the build folders.
# Source it; it defines kx_install, kx_configure, kx_jobs and kx_component.

KX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build and the tests need (p7zip-full: the archiver 7za
# that the suite of the tool launchers unpacks a real archive with;
# fonts-dejavu-extra: the condensed and oblique DejaVu faces of the print font,
# fonts-dejavu-core has only the upright ones; fontconfig: fc-match, with which
# a test checks that the print font's families are there; mold: the linker the
# build takes where it is installed, about twice as fast as GNU ld). Every
# file the programs and tests open at run time must come from these packages
# or what apt brings in with them: tests/scripts/runtime_packages_test.sh
# checks it.
KX_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libpng-dev libfreetype-dev fonts-dejavu-core
             fonts-dejavu-extra fontconfig libsdl2-dev xvfb xauth libcminpack-dev libcairo2-dev
             poppler-utils p7zip-full mold)

# What the benchmark programs of bench/ link against (CI builds them) and the
# optimised BLAS their scripts compare with.
KX_BENCH_PACKAGES=(liblapacke-dev libsuitesparse-dev libopenblas0-pthread)

# Peers of the benchmarks that Debian keeps in its non-free component (the mesh
# benchmark's Triangle); kx_install_nonfree installs them.
KX_BENCH_NONFREE_PACKAGES=(triangle-bin)

# kx_missing [package...]: the packages of the list not yet installed, one a line.
kx_missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# kx_install [package...]: apt-get install of the packages not yet installed.
kx_install() {
  local missing
  mapfile -t missing < <(kx_missing "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# kx_apt_mirror <codename> [apt-dir]: the archive the machine's own apt
# sources (apt-dir, /etc/apt by default: sources.list, sources.list.d/*.list
# in one-line form, sources.list.d/*.sources in deb822 form) take the release
# <codename> from, as "[options] URI" for a one-line source entry: the first
# "deb" source whose suites name the release itself (not its -updates or
# -security suites), its options (signed-by, trusted) kept. Debian's own
# address only where no source names the release.
kx_apt_mirror() {
  local codename=$1 apt=${2:-/etc/apt} file found=""
  local lists=() parts=()
  [ -f "$apt/sources.list" ] && lists+=("$apt/sources.list")
  for file in "$apt"/sources.list.d/*.list; do [ -f "$file" ] && lists+=("$file"); done
  for file in "$apt"/sources.list.d/*.sources; do [ -f "$file" ] && parts+=("$file"); done
  if [ ${#lists[@]} -gt 0 ]; then
    found=$(awk -v release="$codename" '
      $1 == "deb" {
        options = ""; i = 2
        if ($2 ~ /^\[/) {
          while (i <= NF) { options = options (options == "" ? "" : " ") $i; if ($i ~ /\]$/) { i++; break } i++ }
        }
        if ($(i + 1) == release) { print (options == "" ? "" : options " ") $i; exit }
      }' "${lists[@]}")
  fi
  if [ -z "$found" ] && [ ${#parts[@]} -gt 0 ]; then
    found=$(awk -v release="$codename" '
      function flush() {
        if (deb && uri != "" && suite) { print (options == "" ? "" : "[" options "] ") uri; done = 1; exit }
        deb = 0; uri = ""; suite = 0; options = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key)
        if (key == "types") for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1
        if (key == "uris") uri = $2
        if (key == "suites") for (i = 2; i <= NF; i++) if ($i == release) suite = 1
        if (key == "signed-by") options = options (options == "" ? "" : " ") "signed-by=" $2
        if (key == "trusted") options = options (options == "" ? "" : " ") "trusted=" $2
      }
      END { if (!done) flush() }' "${parts[@]}")
  fi
  echo "${found:-http://deb.debian.org/debian}"
}

# kx_install_nonfree [package...]: the packages not yet installed, from the
# non-free component of the machine's Debian release, through a source list of
# its own (the machine's sources stay as they are), from the archive those
# sources use for the release (kx_apt_mirror), as kx_install does.
kx_install_nonfree() {
  local missing
  mapfile -t missing < <(kx_missing "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing from Debian's non-free component: ${missing[*]}"
  local sudo="" codename dir
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  dir=$(mktemp -d)
  mkdir -p "$dir/lists/partial"
  echo "deb $(kx_apt_mirror "$codename") $codename non-free" >"$dir/sources.list"
  local options=(-o "Dir::Etc::sourcelist=$dir/sources.list" -o "Dir::Etc::sourceparts=-"
                 -o "Dir::State::Lists=$dir/lists")
  $sudo apt-get "${options[@]}" update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get "${options[@]}" install -y -qq "${missing[@]}"
  rm -rf "$dir"
}

# kx_configure <build-dir> [cmake options...]
kx_configure() {
  local dir=$1; shift
  cmake -S "$KX_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

kx_jobs() { nproc 2>/dev/null || echo 2; }

# kx_component <dir> <build-dir>: a component's folder for a run of the main program,
# with DATA (the annex files and the profile catalogue of the build), DRAM, EXEC, TEMP
# and the private data path.
kx_component() {
  local dir=$1 build=$2
  mkdir -p "$dir/DATA/NAD" "$dir/DRAM" "$dir/EXEC" "$dir/TEMP" "$dir/PRIVATE"
  cp "$KX_ROOT"/data/NAD/* "$dir/DATA/NAD/"
  cp "$build/data/ProfilData.bin" "$build/data/PROFIL" "$dir/DATA/"
}
