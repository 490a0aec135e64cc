#!/usr/bin/env bash
# transcode-cp850.sh SOURCE TARGET: a UTF-8 source as code page 850, for the
# compilers without g++'s -fexec-charset=CP850 (the in-process fuzz build).
# The conversion is glibc's iconv, which g++ itself applies to every literal,
# so each literal of the copy holds the bytes g++ would put in the program.
# A character that CP850 lacks can only stand in a comment (g++ refuses it in
# a literal) and is transliterated there; one character stays one line, so
# the copy has the source's lines. The target is replaced whole.
set -euo pipefail
source=$1 target=$2
mkdir -p "$(dirname "$target")"
temporary=$(mktemp "$target.XXXXXX")
trap 'rm -f "$temporary"' EXIT
iconv -f UTF-8 -t CP850//TRANSLIT "$source" >"$temporary"
mv "$temporary" "$target"
trap - EXIT
