# Shared by the set-up scripts: installs what the build needs on a fresh Debian 12
# machine (only what is missing) and knows the build folders.
# Source it; it defines kx_install, kx_configure, kx_jobs and kx_component.

KX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build and the tests need.
KX_PACKAGES=(g++ cmake ninja-build pkg-config libgtest-dev libpng-dev libfreetype-dev fonts-dejavu-core libsdl2-dev xvfb xauth libcminpack-dev libcairo2-dev poppler-utils)

# What the benchmark programs of bench/ link against (CI builds them) and the
# optimised BLAS their scripts compare with.
KX_BENCH_PACKAGES=(liblapacke-dev libsuitesparse-dev libopenblas0-pthread)

# kx_install [package...]: apt-get install of the packages not yet installed.
kx_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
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
