#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page renders without a groff warning, in UTF-8 and in ASCII, documents every option
# --help lists, and at no terminal width cuts a word of a quoted message with a hyphen.
set -euo pipefail
program=$1
shift
options=$("$program" --help | grep -oE '^ +(-[a-z], )?--[a-z-]+' | tr ',' ' ')
failures=0
for page in "$@"; do
  # on a UTF-8 terminal, and on an ASCII one as man draws it where no locale is set
  warnings=$({
    groff -k -man -Tutf8 -ww -z "$page"
    groff -k -mtty-char -man -Tascii -ww -z "$page"
  } 2>&1) || warnings="groff failed: $warnings"
  if [ -n "$warnings" ]; then
    failures=$((failures + 1))
    echo "FAIL: $page renders with warnings:"
    echo "$warnings"
  fi
  # Rendered, "\-" may come out as a Unicode minus or hyphen; read them all as '-'.
  text=$(groff -k -man -Tutf8 -P-cbou "$page" 2>/dev/null | sed 's/\xe2\x88\x92/-/g; s/\xe2\x80\x90/-/g')
  for option in $options; do
    grep -qe "$option" <<<"$text" || { failures=$((failures + 1)); echo "FAIL: $page does not document $option"; }
  done
  # man sets the line length from the terminal's width
  for width in $(seq 40 140); do
    cut=$(groff -k -man -Tutf8 -rLL=${width}n -P-cbou "$page" 2>/dev/null | awk '
      { line = $0; opened = gsub(/\xe2\x80\x9c/, "", line); closed = gsub(/\xe2\x80\x9d/, "", line)
        depth += opened - closed
        if (depth > 0 && $0 ~ /[[:alpha:]]\xe2\x80\x90$/) print }')
    if [ -n "$cut" ]; then
      failures=$((failures + 1))
      echo "FAIL: $page, $width columns wide, hyphenates inside a quoted message: $cut"
      break
    fi
  done
done
[ "$failures" -eq 0 ] || exit 1
echo "manual pages render cleanly"
