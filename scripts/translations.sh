#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation against the sources. `check` (the test translations_complete) runs lupdate
# over the sources into a copy of translations/assimetria-radiante_en.ts and fails when the copy
# differs (a text added or gone) or holds an entry left unfinished or vanished; `update` writes
# lupdate's answer into the committed file, for a translator to fill in.
set -euo pipefail
mode=${1:?usage: translations.sh check|update [lupdate]}
lupdate=${2:-/usr/lib/qt6/bin/lupdate}
root=$(cd "$(dirname "$0")/.." && pwd)
ts=$root/translations/assimetria-radiante_en.ts
folders=(core studyfile batch language study ui app)
options=(-I . -locations none -no-obsolete -source-language pt_BR -target-language en
         -tr-function-alias translate+=translated,QT_TRANSLATE_NOOP+=CORE_TR_NOOP -silent)

run_lupdate() {  # into $1
    (cd "$root" && "$lupdate" "${options[@]}" "${folders[@]}" -ts "$1")
}

case $mode in
update) run_lupdate "$ts" ;;
check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$ts" "$work/copy_en.ts"
    run_lupdate "$work/copy_en.ts"
    status=0
    if ! diff -u "$ts" "$work/copy_en.ts" >"$work/diff"; then
        echo "translations/assimetria-radiante_en.ts is not the sources' (run scripts/translations.sh update and translate):"
        grep '^[-+] *<source>' "$work/diff" || cat "$work/diff"
        status=1
    fi
    if grep -n -E 'type="(unfinished|vanished|obsolete)"' "$ts"; then
        echo "entries above are not translated or no longer in the sources"
        status=1
    fi
    exit $status
    ;;
*) echo "usage: translations.sh check|update [lupdate]" >&2; exit 2 ;;
esac
