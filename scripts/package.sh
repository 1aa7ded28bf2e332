#!/usr/bin/env bash
# Makes the Debian package from what the build folder holds (make package):
#   package.sh <build folder>
# debhelper packs the program folder's program, print module and guide and
# the package's own files (packaging/, and those the build made in
# <build>/package) in a folder of the build, <build>/deb: nothing is
# compiled again. The package, zelvano-pro_<version>_<arch>.deb, goes into
# the build folder.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
for tool in dh dpkg-shlibdeps; do
  command -v "$tool" > /dev/null || { echo "$tool is missing: make deps installs it" >&2; exit 1; }
done
work=$build/deb
rm -rf "$work"
mkdir -p "$work"
cp -r "$src/packaging/debian" "$work/"
version=$(cd "$work" && dpkg-parsechangelog -S Version)
deb=$build/zelvano-pro_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
(cd "$work" && ZP_BUILD="$build" ZP_PACKAGING="$src/packaging" DH_VERBOSE= debian/rules binary > "$work/log" 2>&1) \
  || { cat "$work/log" >&2; echo "the package could not be made (the log: $work/log)" >&2; exit 1; }
[ -f "$deb" ] || { echo "debhelper made no $deb (the log: $work/log)" >&2; exit 1; }
echo "$deb"
