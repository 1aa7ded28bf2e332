#!/usr/bin/env bash
# A build folder made by another generator is started afresh for Ninja with
# the user's files kept and the statute file it was given carried over; one
# of Ninja is configured again only when a setting differs.
set -euo pipefail
configure="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
# A cmake that notes its arguments and writes the cache a Ninja folder has.
mkdir "$root/bin"
cat > "$root/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >> "$CALLS"
while [ $# -gt 0 ]; do [ "$1" = -B ] && build=$2; shift; done
printf 'CMAKE_GENERATOR:INTERNAL=Ninja\nZP_WERROR:BOOL=ON\nZP_STATUTE_TSV:FILEPATH=/dati/statute.tsv\n' > "$build/CMakeCache.txt"
FAKE
chmod +x "$root/bin/cmake"
export PATH="$root/bin:$PATH" CALLS="$root/calls"
b="$root/build"
mkdir -p "$b/program" "$b/CMakeFiles"
printf 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles\nZP_WERROR:BOOL=OFF\nZP_STATUTE_TSV:FILEPATH=/dati/statute.tsv\n' > "$b/CMakeCache.txt"
touch "$b/Makefile" "$b/program/zelvano" "$b/program/Guida.pdf" "$b/program/zp_print.so"
user=(Archivio.zlv Archivio.zlv-journal Archivio.zlv.lock ZelvanoPro.ini ZelvanoPro.ini.lock unins000.dll)
for f in "${user[@]}"; do echo "$f" > "$b/program/$f"; done

fail=0
expect_calls() { # the cmake calls since the last check
  local got; got=$(cat "$CALLS" 2>/dev/null || true); rm -f "$CALLS"
  [ "$got" = "$1" ] || { echo "$2: cmake called with '$got', not '$1'"; fail=1; }
}

"$configure" "$b" RelWithDebInfo ON > /dev/null
expect_calls "-S . -B $b -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZP_WERROR=ON -DZP_STATUTE_TSV=/dati/statute.tsv" "old generator"
for f in "${user[@]}"; do
  [ "$(cat "$b/program/$f" 2>/dev/null)" = "$f" ] || { echo "lost: $f"; fail=1; }
done
for f in Makefile CMakeFiles program/zelvano program/Guida.pdf program/zp_print.so; do
  [ ! -e "$b/$f" ] || { echo "left: $f"; fail=1; }
done

"$configure" "$b" RelWithDebInfo ON /dati/statute.tsv
expect_calls "" "same settings"
"$configure" "$b" RelWithDebInfo OFF
expect_calls "-S . -B $b -DZP_WERROR=OFF" "warnings setting"
exit $fail
