#!/usr/bin/env bash
# Builds the programs (release build) and runs them on the shipped examples: the section
# solver tiverk on examples/tiverk (it solves a copy of the net, never the tracked files,
# and prints the section constants as a table with names and units), then the main
# program kx-ec3k5 in its batch mode "-refresh" on each position of examples/kx-ec3k5,
# whose print lists (and their PDFs) it leaves in build/release/example/ and names, with
# the verdict line of each final result beside the largest utilisation and its load
# combination. The build prints nothing but where its log is (build/release/build.log);
# a failed build shows the log's last lines. Exits non-zero when a run failed.
set -euo pipefail
source "$(dirname "$0")/common.sh"
kx_install "${KX_PACKAGES[@]}"

build="$KX_ROOT/build/release"
mkdir -p "$build"
log="$build/build.log"
echo "Building into build/release (log: $log) ..."
if ! { kx_configure "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BUILD_TESTS=OFF &&
       cmake --build "$build" -j "$(kx_jobs)"; } > "$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "run-example: the build failed; the whole log is $log" >&2
  exit 1
fi
echo

# The run rewrites the reference file beside the net: both are copied into a private
# temporary folder, which is also TEMP, EXEC and DATA of the run; headless.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$KX_ROOT/examples/tiverk/Profil.net" "$KX_ROOT/examples/tiverk/Profil.ref" "$work/"
status=0
EXEC="$work" DATA="$work" TEMP="$work" QUB_BACKEND=headless \
  "$build/femsolver/tiverk" "$work/Profil.net" || status=$?
# Exit code 1: the results delivered; 3: nothing computed, the net was refused or the solve
# failed; 4: solved, but the reference file refused or not written (tiverk has said why on
# standard error); anything else: a wrong call or a crash.
if [ "$status" -ne 1 ]; then
  echo "run-example: tiverk failed on examples/tiverk (exit code $status)" >&2
  exit 1
fi
if ! grep -q '^RESULTS 16' "$work/Profil.ref"; then
  echo "run-example: tiverk wrote no results into the reference file" >&2
  exit 1
fi

nodes=$(sed -n 's/^NODES //p' "$work/Profil.net")
ref_nodes=$(sed -n 's/^NODES //p' "$work/Profil.ref")
echo "Section constants of examples/tiverk: channel 80 x 200 x 5 mm (net of $nodes nodes,"
echo "results on $ref_nodes reference nodes); coordinates in cm, y along the flanges, z up the web."
echo
# The parameter block holds 18 lines "#KEY=   value". Each value is shown with six
# significant digits; a value below 1e-5 of the size of its group (the section's extent
# for lengths, the largest of the group otherwise) is rounding and mesh noise and is
# shown as 0.
awk -v extent="$(awk '/^NODES/ { n = $2; next } n > 0 { n--; if (first++ == 0) { ymin = ymax = $2; zmin = zmax = $3 }
                     if ($2 < ymin) ymin = $2; if ($2 > ymax) ymax = $2; if ($3 < zmin) zmin = $3; if ($3 > zmax) zmax = $3 }
                     END { dy = ymax - ymin; dz = zmax - zmin; print (dy > dz ? dy : dz) }' "$work/Profil.net")" '
  function abs(v) { return v < 0 ? -v : v }
  BEGIN {
    split("YM ZM IT IW KY KZ KYZ K1 K2 Rsy Rsz Cs im reta rzeta rom omin omax", keys, " ")
    name["YM"] = "shear centre y_M";                      unit["YM"] = "cm";   group["YM"] = "length"
    name["ZM"] = "shear centre z_M";                      unit["ZM"] = "cm";   group["ZM"] = "length"
    name["IT"] = "torsion constant I_T";                  unit["IT"] = "cm^4"; group["IT"] = "IT"
    name["IW"] = "warping constant I_w";                  unit["IW"] = "cm^6"; group["IW"] = "warping"
    name["KY"] = "shear factor kappa_y";                  unit["KY"] = "-";    group["KY"] = "kappa"
    name["KZ"] = "shear factor kappa_z";                  unit["KZ"] = "-";    group["KZ"] = "kappa"
    name["KYZ"] = "shear factor kappa_yz";                unit["KYZ"] = "-";   group["KYZ"] = "kappa"
    name["K1"] = "shear factor kappa_eta (axis 1)";       unit["K1"] = "-";    group["K1"] = "kappa"
    name["K2"] = "shear factor kappa_zeta (axis 2)";      unit["K2"] = "-";    group["K2"] = "kappa"
    name["Rsy"] = "R_sy = I_yz (z_S-z_M) - I_zz (y_S-y_M)"; unit["Rsy"] = "cm^5"; group["Rsy"] = "R"
    name["Rsz"] = "R_sz = I_yy (z_S-z_M) - I_yz (y_S-y_M)"; unit["Rsz"] = "cm^5"; group["Rsz"] = "R"
    name["Cs"] = "warping constant about the centroid C_s"; unit["Cs"] = "cm^6"; group["Cs"] = "warping"
    name["im"] = "polar radius of gyration i_M";          unit["im"] = "cm";   group["im"] = "length"
    name["reta"] = "Wagner coefficient r_eta";            unit["reta"] = "cm"; group["reta"] = "length"
    name["rzeta"] = "Wagner coefficient r_zeta";          unit["rzeta"] = "cm"; group["rzeta"] = "length"
    name["rom"] = "Wagner coefficient r_omega";           unit["rom"] = "-";   group["rom"] = "one"
    name["omin"] = "warping ordinate, smallest";          unit["omin"] = "cm^2"; group["omin"] = "omega"
    name["omax"] = "warping ordinate, largest";           unit["omax"] = "cm^2"; group["omax"] = "omega"
    size["length"] = extent; size["one"] = 1
  }
  /^PARAMS/ { block = 1; next }
  block && /^#/ {
    key = substr($0, 2, 7); sub(/=.*/, "", key); sub(/ +$/, "", key)
    value[key] = substr($0, 9) + 0
    if (group[key] != "length" && group[key] != "one" && abs(value[key]) > size[group[key]])
      size[group[key]] = abs(value[key])
    if (key == "omax") block = 0
  }
  END {
    printf "  %-6s %-42s %14s  %s\n", "key", "quantity", "value", "unit"
    for (i = 1; i <= 18; i++) {
      k = keys[i]; v = value[k]
      if (abs(v) < 1e-5 * size[group[k]]) v = 0
      printf "  %-6s %-42s %14.6g  %s\n", k, name[k], v, unit[k]
    }
  }' "$work/Profil.ref"
echo
echo "Values below 1e-5 of their group's size are shown as 0."
echo

# The main program's batch run rewrites the print list of each example position. The
# component (position files and title files) is copied into a private folder with DATA
# (the annex files and the generated profile catalogue), DRAM, EXEC (with tiverk), TEMP and
# the private data path; the print lists are kept in build/release/example.
position="$work/position"
kx_component "$position" "$build"
cp "$KX_ROOT"/examples/kx-ec3k5/*.INP "$KX_ROOT"/examples/kx-ec3k5/*.TXT "$position/"
# The FEM road of an example runs the section solver as a child process found in EXEC.
cp "$build/femsolver/tiverk" "$position/EXEC/"
out="$build/example"
mkdir -p "$out"

# The verdict of the final result, for the terminal: the print list is code page 850 and
# its lines carry escapes ("╬" and a letter, or "╬{...}" for colours and marks).
verdict() {
  iconv -f CP850 -t UTF-8 "$1" |
    grep -E 'Nachweis erbracht|Tragfähigkeit nicht gewährleistet' | tail -n 1 |
    sed -e 's/╬{[^}]*}//g' -e 's/╬.//g' -e 's/^ *//' -e 's/ *$//'
}

# The largest utilisation of the final result ("max U" of the line "Tragfähigkeit")
# and its load combination (the "[Lk n]" of "Maximale Ausnutzung", 1 when the
# position has one) with the combination's name from its heading "Lk n: name".
governing() {
  iconv -f CP850 -t UTF-8 "$1" | sed -e 's/╬{[^}]*}//g' -e 's/╬.//g' | awk '
    /Maximale Ausnutzung/ {
      lk = 1
      if (match($0, /\[Lk [0-9]+\]/)) lk = substr($0, RSTART + 4, RLENGTH - 5)
    }
    /Tragfähigkeit +max U = / && u == "" {
      if (match($0, /max U = -?[0-9.]+/)) u = substr($0, RSTART + 8, RLENGTH - 8)
    }
    match($0, /Lk [0-9]+: /) {
      n = substr($0, RSTART + 3, RLENGTH - 5)
      if (!(n in name)) { text = substr($0, RSTART + RLENGTH); sub(/ +$/, "", text); name[n] = text }
    }
    END {
      if (u == "") exit
      printf "max U = %s in Lk %s", u, lk
      if ((lk in name) && name[lk] != "") printf " (%s)", name[lk]
    }'
}

for input in "$position"/ABCD0001_*.INP; do
  file_id=$(basename "$input" .INP)
  file_id=${file_id#ABCD0001_}
  list="ABCD0001_$file_id.VAV"
  title=$(iconv -f CP850 -t UTF-8 "$position/ABCD_$file_id.TXT" | sed -n 3p)
  status=0
  (cd "$position" && DATA="$position/DATA" DRAM="$position/DRAM" EXEC="$position/EXEC" TEMP="$position/TEMP" \
    QUB_PRIVAT_DATAPATH="$position/PRIVATE" QUB_BACKEND=headless \
    "$build/app/kx-ec3k5" ABCD0001 0 "$((10#$file_id))" 12 -refresh) || status=$?
  # Exit code 1: the batch run ended; anything else: it failed (it has said why).
  if [ "$status" -ne 1 ] || [ ! -s "$position/$list" ]; then
    echo "run-example: kx-ec3k5 -refresh failed on examples/kx-ec3k5/ABCD0001_$file_id.INP (exit code $status)" >&2
    exit 1
  fi
  cp "$position/$list" "$out/"
  echo "Batch run of kx-ec3k5 on examples/kx-ec3k5, file id $file_id ($title):"
  echo "  print list: $out/$list"
  if "$build/tools/vav2pdf" "$out/$list" "$out/${list%.VAV}.pdf" >/dev/null 2>&1; then
    echo "  as PDF:     $out/${list%.VAV}.pdf"
  fi
  line=$(verdict "$out/$list")
  largest=$(governing "$out/$list")
  echo "  verdict:    ${line:-none (no final result in the print list)}${largest:+  [$largest]}"
done
