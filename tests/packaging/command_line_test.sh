#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's arguments and its start without a screen, run in a bare environment as a user
# at a text console or over ssh would meet them.
set -uo pipefail
program=$1
version=$2
out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT
failures=0

# expect STATUS STDOUT_FIRST_LINE STDERR_PATTERN [VAR=value ...] -- [ARGUMENT ...]
# An empty expectation means an empty stream; STDERR_PATTERN is a glob for its one line.
expect() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 3
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  local status=0
  env -i PATH="$PATH" HOME="${TMPDIR:-/tmp}" "${vars[@]}" "$program" "$@" >"$out" 2>"$err" || status=$?
  local problems=()
  [ "$status" -eq "$want_status" ] || problems+=("exit status $status, not $want_status")
  if [ -z "$want_out" ]; then
    [ ! -s "$out" ] || problems+=("unexpected standard output")
  else
    [ "$(head -n 1 "$out")" = "$want_out" ] || problems+=("standard output does not start with '$want_out'")
  fi
  if [ -z "$want_err" ]; then
    [ ! -s "$err" ] || problems+=("unexpected standard error")
  else
    # shellcheck disable=SC2053  # the expectation is a glob
    [ "$(wc -l <"$err")" -eq 1 ] && [[ $(cat "$err") == $want_err ]] ||
      problems+=("standard error is not one line like '$want_err'")
  fi
  if [ ${#problems[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: ${vars[*]} assimetria-radiante $*: ${problems[*]}"
    sed 's/^/  stdout: /' "$out"
    sed 's/^/  stderr: /' "$err"
  fi
}

usage="Uso: assimetria-radiante [--help | --version]"
no_display="não foi possível abrir a tela: defina DISPLAY ou WAYLAND_DISPLAY"

# Help and version need no display and go to standard output.
expect 0 "assimetria-radiante $version" "" -- --version
expect 0 "$usage" "" -- --help
expect 0 "$usage" "" -- -h
expect 0 "$usage" "" -- --version --help
# A study takes nothing from the command line, Qt's own options included.
expect 2 "" "argumento desconhecido: --bogus *" -- --bogus
expect 2 "" "argumento desconhecido: --bogus *" -- --version --bogus
expect 2 "" "argumento desconhecido: -platform *" -- -platform offscreen
expect 2 "" "argumento desconhecido: study.txt *" -- study.txt
# No display named: one line, status 1, no abort.
expect 1 "" "$no_display" --
expect 1 "" "$no_display" QT_QPA_PLATFORM=xcb --
expect 1 "" "$no_display" DISPLAY= WAYLAND_DISPLAY= --
# A display named but not there: the same beginning and Qt's reason, still no abort.
expect 1 "" "não foi possível abrir a tela: ?*" DISPLAY=:65000 --
# (a Wayland session has a runtime folder, where Wayland looks for the display's socket)
expect 1 "" "não foi possível abrir a tela: ?*" WAYLAND_DISPLAY=wayland-65000 XDG_RUNTIME_DIR="$runtime" --
# A platform that starts with no screen: the same line rather than an abort at the first window.
expect 1 "" "não foi possível abrir a tela: ?*" QT_QPA_PLATFORM=linuxfb --
expect 1 "" "não foi possível abrir a tela: ?*" QT_QPA_PLATFORM=linuxfb:fb=/dev/null --

# A version that cannot be written is a failure.
if "$program" --version >/dev/full 2>/dev/null; then
  failures=$((failures + 1))
  echo "FAIL: --version succeeded with standard output full"
fi

[ "$failures" -eq 0 ] || exit 1
echo "command line behaves"
