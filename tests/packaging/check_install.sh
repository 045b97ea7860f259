#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and validates what a desktop picks up from it (the MIME
# and desktop caches brought up to date, not under DESTDIR), that the uninstall takes away the
# files, the caches and the folders the install created and nothing else, and that
# every place that states the version states the project's.
set -euo pipefail
build_dir=$1
version=$2
source_dir=$3
release_date=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=org.assimetriaradiante.assimetriaradiante

# folders that were there before stay through an uninstall, even empty
mkdir -p "$prefix/bin" "$prefix/share/man/man1"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
# exactly these files besides the caches: the Debian ones come from debian/, in the package only
installed=$(cd "$prefix" && find . -type f ! -path './share/mime/[!p]*' ! -name mimeinfo.cache |
  LC_ALL=C sort | tr '\n' ' ')
expected="./bin/assimetria-radiante ./share/applications/$id.desktop \
./share/assimetria-radiante/assimetria-radiante-study.schema.json \
./share/icons/hicolor/scalable/apps/$id.svg ./share/man/man1/assimetria-radiante.1.gz \
./share/man/pt_BR/man1/assimetria-radiante.1.gz ./share/metainfo/$id.metainfo.xml \
./share/mime/packages/assimetria-radiante.xml "
[ "$installed" = "$expected" ] || fail "an install outside the package gives: $installed"
test -x "$prefix/bin/assimetria-radiante"
test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for page in man/man1 man/pt_BR/man1; do
  gzip -t "$prefix/share/$page/assimetria-radiante.1.gz" || fail "no $page page"
done
# the install brought the caches up to date: a file named *.assimetria is a study, a kind of JSON,
# that the program opens
if command -v update-mime-database >/dev/null; then
  grep -q '^application/x-assimetria-radiante-study:\*\.assimetria$' "$prefix/share/mime/globs" ||
    fail "the install left no glob for the study files in the MIME cache"
  grep -q '^application/x-assimetria-radiante-study application/json$' "$prefix/share/mime/subclasses" ||
    fail "the study type is no JSON"
fi
if command -v update-desktop-database >/dev/null; then
  grep -q "^application/x-assimetria-radiante-study=$id.desktop;$" "$prefix/share/applications/mimeinfo.cache" ||
    fail "the install left the desktop's cache without the study type"
fi
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$source_dir/debian/copyright" ||
  fail "copyright is not in the machine-readable format"

# One version: the program's, the AppStream release's, the package changelog's.
[ "$("$prefix/bin/assimetria-radiante" --version | head -n 1)" = "assimetria-radiante $version" ] ||
  fail "--version does not say $version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
[ "$release" = "$version" ] || fail "metainfo release is '$release', not $version"
changelog=$(sed -n '1s/^assimetria-radiante (\([^)]*\)).*/\1/p' "$source_dir/debian/changelog")
[ "$changelog" = "$version" ] || fail "debian/changelog's version is '$changelog', not $version"
# the package's time stamps come from its changelog's date: the release date
stamp=$(sed -n 's/^ -- .*>  //p' "$source_dir/debian/changelog" | head -n 1)
[ "$(date -u -d "$stamp" +%F)" = "$release_date" ] || fail "debian/changelog is dated '$stamp', not $release_date"

# The desktop entry and the metainfo file the program under the same categories.
desktop_categories=$(sed -n 's/^Categories=//p' "$prefix/share/applications/$id.desktop" | tr ';' '\n' | sed '/^$/d')
metainfo_categories=$(sed -n 's|.*<category>\(.*\)</category>.*|\1|p' "$prefix/share/metainfo/$id.metainfo.xml")
[ "$desktop_categories" = "$metainfo_categories" ] ||
  fail "categories differ: desktop '$desktop_categories', metainfo '$metainfo_categories'"

# The uninstall: the files go, so do the folders the install made; the two made before stay.
cmake -P "$build_dir/uninstall.cmake" >/dev/null
left=$(cd "$prefix" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$left" = "./bin ./share ./share/man ./share/man/man1 " ] || fail "after the uninstall there remain: $left"
# into a prefix that is not there yet, it leaves nothing at all
rmdir "$prefix/bin" "$prefix/share/man/man1" "$prefix/share/man" "$prefix/share" "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
cmake -P "$build_dir/uninstall.cmake" >/dev/null
[ ! -e "$prefix" ] || fail "an uninstall into a new prefix leaves: $(find "$prefix")"
# a staging install for a package leaves the caches to the package's triggers
staging=$(mktemp -d)
DESTDIR=$staging cmake --install "$build_dir" --prefix /usr >/dev/null
[ -z "$(find "$staging" -name mimeinfo.cache -o -name globs)" ] || fail "an install into DESTDIR made caches"
rm -rf "$staging"
echo "installed files are valid"
