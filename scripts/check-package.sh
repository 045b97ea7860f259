#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the release build and lints it as Debian would: any error or
# warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
bash scripts/install-deps.sh

echo "== Debian package"
run_quietly cmake --preset release
cmake --build --preset release -j "$(nproc)" --target assimetria-radiante packaging_files
rm -f build/release/assimetria-radiante_*.deb
(cd build/release && run_quietly cpack)
deb=$(echo build/release/assimetria-radiante_*.deb)
lintian --pedantic --fail-on error,warning "$deb"
echo "$deb: lintian reports no error or warning"
