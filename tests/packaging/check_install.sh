#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and validates what a desktop and a Debian system pick up
# from it, and that every place that states the version states the project's.
set -euo pipefail
build_dir=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=org.assimetriaradiante.AssimetriaRadiante
doc=$prefix/share/doc/assimetria-radiante

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
# exactly the files the README's removal line names: none of the Debian files
installed=$(cd "$prefix" && find . -type f | LC_ALL=C sort | tr '\n' ' ')
expected="./bin/assimetria-radiante ./share/applications/$id.desktop \
./share/assimetria-radiante/assimetria-radiante-study.schema.json \
./share/icons/hicolor/scalable/apps/$id.svg ./share/man/man1/assimetria-radiante.1.gz \
./share/man/pt_BR/man1/assimetria-radiante.1.gz ./share/metainfo/$id.metainfo.xml \
./share/mime/packages/assimetria-radiante.xml "
[ "$installed" = "$expected" ] || fail "an install outside the package gives: $installed"
# and the Debian files, as the package takes them
cmake --install "$build_dir" --prefix "$prefix" --component debian >/dev/null
test -x "$prefix/bin/assimetria-radiante"
test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for page in man/man1 man/pt_BR/man1; do
  gzip -t "$prefix/share/$page/assimetria-radiante.1.gz" || fail "no $page page"
done
# a file named *.assimetria is a study, and a kind of JSON
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefix/share/mime"
  grep -q '^application/x-assimetria-radiante-study:\*\.assimetria$' "$prefix/share/mime/globs" ||
    fail "no glob for the study files"
  grep -q '^application/x-assimetria-radiante-study application/json$' "$prefix/share/mime/subclasses" ||
    fail "the study type is no JSON"
  rm -rf "${prefix:?}/share/mime"/[!p]*
fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" ||
  fail "copyright is not in the machine-readable format"

# One version: the program's, the AppStream release's, the package changelog's.
[ "$("$prefix/bin/assimetria-radiante" --version | head -n 1)" = "assimetria-radiante $version" ] ||
  fail "--version does not say $version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
[ "$release" = "$version" ] || fail "metainfo release is '$release', not $version"
changelog=$(gzip -dc "$doc/changelog.Debian.gz" | sed -n '1s/^assimetria-radiante (\([^-)]*\)-[0-9]*).*/\1/p')
[ "$changelog" = "$version" ] || fail "changelog version is '$changelog', not $version"

# The desktop entry and the metainfo file the program under the same categories.
desktop_categories=$(sed -n 's/^Categories=//p' "$prefix/share/applications/$id.desktop" | tr ';' '\n' | sed '/^$/d')
metainfo_categories=$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$prefix/share/metainfo/$id.metainfo.xml")
[ "$desktop_categories" = "$metainfo_categories" ] ||
  fail "categories differ: desktop '$desktop_categories', metainfo '$metainfo_categories'"
echo "installed files are valid"
