#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, then builds and runs every test: the whole suite with warnings as errors,
# everything again under ASan + UBSan, and each fuzz target on its committed corpus and a fixed
# number of runs (scripts/fuzz.sh). The fuzz build leaves the windows out, so it also shows the
# core builds with no Qt on its include path.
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

echo "== fuzzing (the committed corpus, then a fixed seed and number of runs)"
bash scripts/fuzz.sh
echo "all tests passed"
