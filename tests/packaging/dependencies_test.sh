#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What install-deps.sh reads from debian/control: "run" is what building and running need and no
# test tool; "all" adds the tests', the developer tools' and debhelper.
set -uo pipefail
script=$1/scripts/install-deps.sh
failures=0
fail() { failures=$((failures + 1)); echo "FAIL: $*"; }
run=$(bash "$script" --print run) || fail "--print run failed"
all=$(bash "$script" --print all) || fail "--print all failed"
has() { grep -qx -- "$2" <<<"$1"; }

for name in $run $all; do
  [[ $name =~ ^[a-z0-9][a-z0-9+.-]+$ ]] || fail "'$name' is not a package name"
done
for name in build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-liberation2 qt6-wayland; do
  has "$run" "$name" || fail "run lacks $name"
done
for name in debhelper libgtest-dev clang xvfb weston lintian imagemagick; do
  has "$run" "$name" && fail "run installs $name, which only the tests or the package need"
  has "$all" "$name" || fail "all lacks $name"
done
for name in $run; do
  has "$all" "$name" || fail "all lacks $name, which run installs"
done
[ "$(sort <<<"$all" | uniq -d)" = "" ] || fail "all names a package twice"

[ "$failures" -eq 0 ] || exit 1
echo "install-deps.sh reads debian/control as meant: $(wc -w <<<"$run") packages to run, $(wc -w <<<"$all") in all"
