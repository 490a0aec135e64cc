#!/usr/bin/env bash
# The transcoding of the in-process fuzz build (scripts/transcode-cp850.sh):
# a literal of the copy holds the bytes that g++ with -fexec-charset=CP850
# puts into the program (g++ itself is the oracle, and the code page's table
# for a few characters); a character CP850 lacks, in a comment, does not stop
# it; every line stays a line; a plain ASCII file is copied unchanged.
#   transcode_test.sh <source tree> <scratch folder>
set -euo pipefail
root=$1 scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
fixture=$scratch/fixture.cpp
cat >"$fixture" <<'CPP'
#include <cstdio>
// A comment with characters code page 850 lacks: √ σ ≤ →
int main()
{
    const char text[] = "«╬äÄß°²µ±»┴Ë║╠";
    for (const char* p = text; *p; p++) printf("%02x", (unsigned char)*p);
    printf("\n");
    return 0;
}
CPP
bash "$root/scripts/transcode-cp850.sh" "$fixture" "$scratch/copy/fixture.cpp"

g++ -finput-charset=UTF-8 -fexec-charset=CP850 -o "$scratch/oracle" "$fixture"
expected=$("$scratch/oracle")
literal=$(LC_ALL=C sed -n 's/.*const char text\[\] = "\(.*\)";.*/\1/p' "$scratch/copy/fixture.cpp")
actual=$(printf '%s' "$literal" | od -An -tx1 | tr -d ' \n')
if [ "$actual" != "$expected" ]; then
  echo "literal of the copy: $actual, g++ gives: $expected" >&2
  exit 1
fi
# IBM code page 850: « AE, ╬ CE, ä 84, Ä 8E, ß E1, ° F8, ² FD, µ E6, ± F1, » AF,
# ┴ C1, Ë D3, ║ BA, ╠ CC.
if [ "$expected" != "aece848ee1f8fde6f1afc1d3bacc" ]; then
  echo "g++ gives $expected, not the code page's bytes" >&2
  exit 1
fi
if [ "$(wc -l <"$fixture")" != "$(wc -l <"$scratch/copy/fixture.cpp")" ]; then
  echo "the copy has other lines than the source" >&2
  exit 1
fi
printf '#include <cstdio>\nint main() { return 0; }\n' >"$scratch/ascii.cpp"
bash "$root/scripts/transcode-cp850.sh" "$scratch/ascii.cpp" "$scratch/copy/ascii.cpp"
cmp "$scratch/ascii.cpp" "$scratch/copy/ascii.cpp"
echo "transcoding: literals as g++ makes them"
