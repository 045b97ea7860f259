#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages named in debian/control that are missing; skips those present.
#   install-deps.sh run   what building and running the program need: the build dependencies no
#                         build profile restricts, and the binary package's own dependencies and
#                         recommendations
#   install-deps.sh all   besides, the tests' (<!nocheck>), the developer tools'
#                         (<pkg.assimetria-radiante.devtools>) and debhelper, for the package
#   install-deps.sh --print run|all   lists those packages, one a line, and installs nothing
# Installing takes root: run as root or as a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
. scripts/common.sh

print=false
if [ "${1:-}" = --print ]; then
  print=true
  shift
fi
mode=${1:-all}
case $mode in
  run | all) ;;
  *) echo "usage: $0 [--print] [run | all]" >&2; exit 2 ;;
esac

# The relations of one field of debian/control, one a line: "name restriction", the restriction
# being "-" when there is none. Of alternatives the first is taken; versions and architectures are
# left to apt.
relations() {
  awk -v field="$1" '
    /^[ \t]*$/ { inside = 0; next }
    /^#/ { next }
    /^[^ \t][^:]*:/ {
      inside = tolower(substr($0, 1, index($0, ":") - 1)) == tolower(field)
      sub(/^[^:]*:/, "")
    }
    inside { text = text " " $0 }
    END { print text }' debian/control |
    tr ',' '\n' |
    sed -e 's/|.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^$/d' -e '/^\$/d' |
    while read -r entry; do
      name=${entry%%[ (\[<]*}
      name=${name%%:*}
      restriction=-
      [[ $entry == *"<"*">"* ]] && restriction=$(sed 's/.*<\(.*\)>.*/\1/' <<<"$entry")
      echo "$name $restriction"
    done
}

# build-essential is every Debian build's implied dependency (the compiler, make, dpkg-dev).
packages=(build-essential)
while read -r name restriction; do
  [ "$name" = debhelper-compat ] && name=debhelper
  if [ "$mode" = run ] && { [ "$restriction" != - ] || [ "$name" = debhelper ]; }; then
    continue
  fi
  packages+=("$name")
done < <(relations Build-Depends; relations Depends; relations Recommends)
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')

if $print; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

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
