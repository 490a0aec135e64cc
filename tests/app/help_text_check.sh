#!/bin/sh
# help_text_check.sh PROGRAM: "--help" describes the call as vav2pdf's does:
# every option of the usage line stands at the start of a line of its own with
# what it does, "Umgebung:" names the environment the program needs (or
# "keine") and "Rückgabewerte:" its exit codes.
p=$1
help=$("$p" --help) || { echo "--help: exit $?"; exit 1; }
usage=$(printf '%s\n' "$help" | grep '^Aufruf: ') || { echo "no usage line"; exit 1; }
printf '%s\n' "$help" | grep -q '^Umgebung: ' || { echo "no line Umgebung:"; exit 1; }
printf '%s\n' "$help" | grep -q '^Rückgabewerte: 0 ' || { echo "no line Rückgabewerte:"; exit 1; }
for option in $(printf '%s\n' "$usage" | grep -o '\[-[a-z]*' | cut -c2-); do
  printf '%s\n' "$help" | grep -q -- "^  $option " || { echo "option $option not described"; exit 1; }
done
exit 0
