#!/usr/bin/env bash
# Every document of docs/ is named in the README's list "## Documents", so that
# a reader finds it; a name listed there that is no document fails too.
# Usage: documents_listed_test.sh SOURCE-DIR
set -u
root=$1
list=$(awk '/^## Documents/ { on = 1; next } /^## / { on = 0 } on' "$root/README.md")
status=0
for doc in "$root"/docs/*.md; do
  name=docs/$(basename "$doc")
  if ! grep -q -- "^- $name:" <<<"$list"; then
    echo "README.md, Documents: $name is not listed"
    status=1
  fi
done
for name in $(grep -o '^- docs/[^:]*' <<<"$list" | cut -c3-); do
  if [ ! -f "$root/$name" ]; then
    echo "README.md, Documents: $name does not exist"
    status=1
  fi
done
exit $status
