#!/usr/bin/env bash
# Installs the build into a scratch prefix and validates what a desktop picks up from it.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

id=org.assimetriaradiante.AssimetriaRadiante
test -x "$prefix/bin/assimetria-radiante"
test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "installed files are valid"
