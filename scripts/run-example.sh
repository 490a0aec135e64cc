#!/usr/bin/env bash
# Builds the programs (release build) and runs the newest runnable one on a shipped example.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}"

build="$KX_ROOT/build/release"
kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF
cmake --build "$build" -j "$(kx_jobs)"

# The FEM solver on a copy of its shipped example (the run rewrites the reference
# file), headless, with its environment in a private temporary folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$KX_ROOT/examples/tiverk/Profil.net" "$KX_ROOT/examples/tiverk/Profil.ref" "$work/"
EXEC="$work" DATA="$work" TEMP="$work" QUB_BACKEND=headless \
  "$build/femsolver/tiverk" "$work/Profil.net" || true
echo "Section constants of examples/tiverk (channel 80 x 200 x 5 mm, in cm):"
sed -n '/^PARAMS/,/^#omax/p' "$work/Profil.ref"
grep -q '^RESULTS 16' "$work/Profil.ref" && echo "Nodal results: $(sed -n 's/^NODES //p' "$work/Profil.ref") reference nodes."
echo "The main program kx-ec3k5 does not exist yet: its batch run will take this place."
