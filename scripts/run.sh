#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
bash scripts/install-deps.sh run
run_quietly cmake --preset release
cmake --build --preset release --target assimetria-radiante
exec ./build/release/app/assimetria-radiante "$@"
