#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test: the whole suite with warnings as errors,
# everything again under ASan + UBSan, and each fuzz target for about 30 seconds. The fuzz build
# leaves the windows out, so it also shows the core builds with no Qt on its include path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== build and test (warnings are errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

echo "== again under ASan + UBSan"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target parse_fuzz format_fuzz
for target in parse_fuzz format_fuzz; do
  corpus=$(mktemp -d)
  ./build/fuzz/fuzz/$target -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=0 "$corpus" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
echo "all tests passed"
