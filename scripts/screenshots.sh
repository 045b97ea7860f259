#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots again from the real program (scripts/screenshots.py says how).
#   screenshots.sh                  builds the release and writes docs/screenshot.png, comfort.png and comfort-chart.png
#   screenshots.sh PROGRAM FOLDER   that program, into that folder
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
if [ $# -eq 0 ]; then
  bash scripts/install-deps.sh all
  run_quietly cmake --preset release
  run_quietly cmake --build --preset release --target assimetria-radiante
  set -- build/release/app/assimetria-radiante docs
fi
[ $# -eq 2 ] || { echo "usage: $0 [PROGRAM FOLDER]" >&2; exit 2; }
program=$(realpath "$1")
# a runtime folder of its own, for the accessibility bus's socket
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- /usr/bin/python3 scripts/screenshots.py "$program" "$2"
