#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, then builds and runs every test: the whole suite with warnings as errors,
# everything again under ASan + UBSan, and each fuzz target for about 30 seconds. The fuzz build
# leaves the windows out, so it also shows the core builds with no Qt on its include path.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
bash scripts/install-deps.sh all
jobs=$(nproc)

echo "== build and test (warnings are errors)"
run_quietly cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

echo "== again under ASan + UBSan"
run_quietly cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing"
run_quietly cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs" --target parse_fuzz format_fuzz study_file_fuzz
seconds=${FUZZ_SECONDS:-30}
for target in parse_fuzz format_fuzz study_file_fuzz; do
  corpus=$(mktemp -d)
  log=$(mktemp)
  findings=build/fuzz/findings/$target
  mkdir -p "$findings"
  # a target's dictionary and seed inputs, where it has them
  extra=()
  [ ! -f "fuzz/$target.dict" ] || extra+=("-dict=fuzz/$target.dict")
  seeds=()
  [ ! -d "fuzz/seeds/$target" ] || seeds+=("fuzz/seeds/$target")
  if ./build/fuzz/fuzz/$target -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
      "${extra[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} runs in $seconds s, $(find "$corpus" -type f | wc -l) inputs kept, no findings"
    rm -rf "$corpus" "$log"
  else
    # The report without libFuzzer's progress lines, then where the input that failed is kept.
    grep -v -E '^#[0-9]+' "$log" >&2
    echo "$target: FOUND A FAILURE; the input is in $findings/, the corpus in $corpus" >&2
    exit 1
  fi
done
echo "all tests passed"
