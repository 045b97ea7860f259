# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the other scripts.

# Runs a command with its output held back and shown only when it fails.
run_quietly() {
  local log status=0
  log=$("$@" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    printf '%s\n' "$log" >&2
    echo "failed (status $status): $*" >&2
  fi
  return "$status"
}
