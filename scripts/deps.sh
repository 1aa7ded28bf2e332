#!/usr/bin/env bash
# Installs the Debian packages that building, running, testing and the
# benchmarks need (an X server and a window manager for their windows,
# xwininfo for a test to see the first window come up, xdotool for a test
# to type as a remote desktop types a letter the keyboard's map lacks,
# Node.js for the tax-code anchor, setfacl for the tests of access lists,
# the X library the program tries a display with and the keyboard library
# and its X part it reads the keyboard's map with, the tools a test changes
# the map with as desktops do (setxkbmap, xkbcomp, xmodmap), ICU for the names of
# letters, an exFAT disk through FUSE for the tests of a disk that keeps no
# owners), and what makes and checks the Debian package (debhelper, which
# brings dpkg-shlibdeps, lintian, the validators of the desktop entry and of
# the AppStream metadata, Qt's SVG writer for the icon);
# does nothing when all are present.
set -euo pipefail
pkgs=(g++ make cmake pkg-config qt6-base-dev libgl-dev libgtest-dev
      fonts-liberation fonts-dejavu-core poppler-utils qt6-translations-l10n clang
      xdg-utils clang-format libcups2-dev cups-daemon cups-client ninja-build strace
      xvfb x11-utils xdotool openbox nodejs acl libxcb1-dev libxkbcommon-dev libxkbcommon-x11-dev
      x11-xkb-utils x11-xserver-utils libicu-dev exfatprogs exfat-fuse
      debhelper dpkg-dev lintian desktop-file-utils appstream qt6-svg-dev)
# One query for all: every build command runs this.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${pkgs[@]}" 2> /dev/null | sed -n 's/ install ok installed$//p' || true)
declare -A have
while read -r name; do [ -z "$name" ] || have[$name]=1; done <<< "$installed"
missing=()
for p in "${pkgs[@]}"; do
  [ -n "${have[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
