#!/usr/bin/env bash
# `make clean` removes what the build made and never the user's own files in
# the program folder: the archive (with its journal and locks), the settings
# and the password store.
set -euo pipefail
clean="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
b="$root/build"
mkdir -p "$b/program" "$b/CMakeFiles" "$b/tests" "$root/build-clang/program"
touch "$b/CMakeCache.txt" "$b/tests/test_platform" "$b/program/zelvano" "$b/program/zp_print.so" "$b/program/Guida.pdf" \
      "$root/build-clang/program/zelvano"
user=(Archivio.zlv Archivio.zlv.lock ZelvanoPro.ini unins000.dll)
for f in "${user[@]}"; do echo "$f" > "$b/program/$f"; done

"$clean" "$b" "$root/build-clang"

fail=0
for f in "${user[@]}"; do
  [ "$(cat "$b/program/$f" 2>/dev/null)" = "$f" ] || { echo "lost: $f"; fail=1; }
done
for f in CMakeCache.txt CMakeFiles tests program/zelvano program/zp_print.so program/Guida.pdf; do
  [ ! -e "$b/$f" ] || { echo "left: $f"; fail=1; }
done
[ ! -e "$root/build-clang" ] || { echo "left: an emptied build folder"; fail=1; }
exit $fail
