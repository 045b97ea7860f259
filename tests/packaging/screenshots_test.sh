#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screenshots in docs/ are what scripts/screenshots.sh makes of this program now, pixel for pixel.
set -uo pipefail
program=$1
source_dir=$2
kept=$3  # where the new pictures stay, to look at when they differ
rm -rf "$kept"
mkdir -p "$kept"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
bash "$source_dir/scripts/screenshots.sh" "$program" "$kept" >"$log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  cat "$log"
  exit "$status"  # 77, a tool missing, is a skip
fi
failures=0
for new in "$kept"/*.png; do
  name=$(basename "$new")
  committed=$source_dir/docs/$name
  if ! differing=$(compare -metric AE "$committed" "$new" null: 2>&1) || [ "$differing" != 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: docs/$name is not what the program shows now ($differing pixels differ; the new one is $new)."
  fi
done
[ "$failures" -eq 0 ] || { echo "Run bash scripts/screenshots.sh to make them again."; exit 1; }
echo "the screenshots in docs/ are current"
