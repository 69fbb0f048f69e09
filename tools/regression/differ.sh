#!/usr/bin/env bash
# Compares two folders that tools/regression/snapshot.sh wrote and lists the
# files that differ (or exist in one only); exit 1 when any does.
#
#   tools/regression/differ.sh BEFORE AFTER
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: differ.sh BEFORE AFTER" >&2; exit 2; }
before=$1 after=$2
status=0
while IFS= read -r file; do
  if [ ! -f "$before/$file" ]; then echo "only after:  $file"; status=1
  elif [ ! -f "$after/$file" ]; then echo "only before: $file"; status=1
  elif ! cmp -s "$before/$file" "$after/$file"; then echo "differs:     $file"; status=1
  fi
done < <( (cd "$before" && find . -type f; cd "$after" && find . -type f) | sed 's#^\./##' | sort -u)
[ $status -eq 0 ] && echo "differ.sh: the same, file for file"
exit $status
