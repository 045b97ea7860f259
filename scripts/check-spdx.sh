#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the tracked source files without an SPDX-License-Identifier line near their top; fails if
# there is any. Files that cannot hold a comment (JSON, the fuzz inputs, the licence, the Debian
# changelog, copyright and source format, the translations lupdate rewrites) and images are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
missing=0
while IFS= read -r file; do
  case $file in
    LICENSE | *.md | *.json | *.png | .gitignore | .clang-format | fuzz/corpus/*) continue ;;
    debian/changelog | debian/copyright | debian/source/format) continue ;;
    translations/*.ts) continue ;;  # lupdate writes them whole
  esac
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: '; then
    echo "$file"
    missing=$((missing + 1))
  fi
done < <(git ls-files)
[ "$missing" -eq 0 ]
