#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and the tests need; skips those present.
# Installing takes root: run as root or as a user who may use sudo.
set -euo pipefail
# shellcheck source=scripts/common.sh
. "$(dirname "$0")/common.sh"

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev libxcb1-dev
  fonts-liberation2
  xvfb xauth dbus at-spi2-core python3-pyatspi openbox python3-xlib
  desktop-file-utils appstream dpkg-dev file groff-base lintian clang-format git
  poppler-utils shared-mime-info
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo may be there and still not be ours to use: ask it without a prompt, or with one only when a
# person is at a terminal to answer it
may_sudo() {
  command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }
}

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif may_sudo; then
  sudo=(sudo)
else
  echo "Installing the missing Debian packages needs root or a sudo this user may use; as root, run:" >&2
  echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
run_quietly "${sudo[@]}" apt-get update
run_quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
