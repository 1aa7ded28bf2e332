#!/usr/bin/env bash
# Removes the given build folders but for the user's own files in their program
# folder: only the program, its print module and the guide that the build put
# there go with the rest.
set -euo pipefail
for build in "$@"; do
  [ -d "$build" ] || continue
  find "$build" -mindepth 1 -maxdepth 1 ! -name program -exec rm -rf {} +
  prog="$build/program"
  if [ -d "$prog" ]; then
    rm -f "$prog/zelvano" "$prog/zp_print.so" "$prog/Guida.pdf"
    rmdir --ignore-fail-on-non-empty "$prog" "$build"
  else
    rmdir "$build"
  fi
done
