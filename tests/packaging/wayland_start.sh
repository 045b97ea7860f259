#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland-only session: weston's headless backend and no X display. The program starts there,
# shows its main window and ends normally (wayland_start.py).
set -uo pipefail
program=$1
skip() { echo "SKIP: needs $*"; exit 77; }
command -v weston >/dev/null || skip "weston (Debian package weston)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session (Debian package dbus)"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  skip "Qt's Wayland platform (Debian package qt6-wayland)"

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
socket=wayland-test
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=$socket \
  --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log"; echo "FAIL: weston did not start"; exit 1; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; echo "FAIL: weston gave no socket"; exit 1; }

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland \
  dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/wayland_start.py" "$program"
