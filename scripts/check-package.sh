#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages as Debian would (dpkg-buildpackage from debian/), lints
# them (any lintian error or warning fails), and builds them a second time in another folder without
# the tests: the two sets of .deb files must be identical byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh
bash scripts/install-deps.sh all

version=$(sed -n '1s/^assimetria-radiante (\([^)]*\)).*/\1/p' debian/changelog)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
top=build/package
rm -rf "$top"

# Builds the tracked files as they are in the work tree, in $top/$1; the packages land beside them.
build() {
  local where=$top/$1
  shift
  mkdir -p "$where/assimetria-radiante-$version"
  git ls-files -z | tar --null -T - -c | tar -x -C "$where/assimetria-radiante-$version"
  (cd "$where/assimetria-radiante-$version" &&
    run_quietly env "$@" dpkg-buildpackage -us -uc -j"$(nproc)")
}

echo "== Debian package"
build first
changes=$top/first/assimetria-radiante_${version}_$arch.changes
ls "$top/first"/*.dsc "$top/first"/*.deb
lintian --pedantic --fail-on error,warning "$changes"
echo "$changes: lintian reports no error or warning"

echo "== built again, elsewhere and without the tests"
build second DEB_BUILD_OPTIONS=nocheck
for deb in "$top/first"/*.deb; do
  cmp "$deb" "$top/second/$(basename "$deb")" || { echo "$(basename "$deb") differs between two builds" >&2; exit 1; }
done
echo "the two builds give identical packages: $(cd "$top/first" && echo *.deb)"
