#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program and starts it with this script's arguments. What the
# setup and the build say goes to standard error, so that standard output is the program's own
# (`run.sh --csv a.assimetria > a.csv`).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
bash scripts/install-deps.sh run >&2
run_quietly cmake --preset release
cmake --build --preset release --target assimetria-radiante >&2
exec ./build/release/app/assimetria-radiante "$@"
