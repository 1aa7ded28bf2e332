#!/usr/bin/env bash
# `make program` checks the password store every time, with nothing else to
# build too: a damaged store is kept aside and replaced by one with the
# default password, a removed one is made anew (open to the users who may
# make files in the folder), a readable one stays.
#   store_test.sh <source folder> <build folder>
# It runs `make program` on the build folder the tests were built in, so that
# nothing has to be compiled, but in a mount namespace of its own where that
# folder's program folder is a scratch copy: the user's own store, archive and
# settings are never touched.
set -euo pipefail
src=$1 build=$2
# Run from `make test`, the outer make's settings must not reach this one.
unset MAKEFLAGS MFLAGS MAKELEVEL
cache=$build/CMakeCache.txt
value() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }

if [ -z "${ZP_STORE_TEST_NAMESPACE:-}" ]; then
  # `make` would start a folder of another generator afresh.
  [ "$(value CMAKE_GENERATOR)" = Ninja ] || { echo "not a Ninja build folder: skipped"; exit 77; }
  flags=(--mount --propagation private)
  [ "$(id -u)" -eq 0 ] || flags+=(--map-root-user)
  unshare "${flags[@]}" true 2> /dev/null || { echo "no mount namespace here: skipped"; exit 77; }
  ZP_STORE_TEST_NAMESPACE=1 exec unshare "${flags[@]}" bash "$0" "$@"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prog=$build/program scratch=$root/program
mkdir "$scratch" "$root/reference"
# What the build put in the program folder, times kept, so that Ninja finds
# it up to date and the store step is all that could run.
for f in zelvano zp_print.so Guida.pdf; do
  [ ! -e "$prog/$f" ] || cp -p "$prog/$f" "$scratch/"
done
mount --bind "$scratch" "$prog"
"$build/zp_makestore" "$root/reference"
reference=$root/reference/unins000.dll

fail=0
build_program() {
  make -s --no-print-directory -C "$src" program BUILD="$build" JOBS=1 WERROR="$(value ZP_WERROR)" \
    STATUTE="$(value ZP_STATUTE_TSV)" > "$root/log" 2>&1 || { cat "$root/log"; echo "$1: make program failed"; exit 1; }
}
expect_default_store() {
  cmp -s "$scratch/unins000.dll" "$reference" || { echo "$1: no store with the default password"; fail=1; }
}

program_time=$(stat -c %Y "$scratch/zelvano" 2> /dev/null || true)
build_program "first build"
expect_default_store "first build"
[ "$(stat -c %Y "$scratch/zelvano" 2> /dev/null || true)" = "$program_time" ] \
  || echo "note: the program was built again, so this run does not show a build with nothing to do"

before=$(stat -c %i.%Y "$scratch/unins000.dll" 2> /dev/null || true)
build_program "readable store"
[ "$(stat -c %i.%Y "$scratch/unins000.dll")" = "$before" ] || { echo "readable store: replaced"; fail=1; }

printf 'rovinato\n' > "$scratch/unins000.dll"
build_program "damaged store"
expect_default_store "damaged store"
[ "$(cat "$scratch/unins000.dll.danneggiato" 2> /dev/null)" = rovinato ] \
  || { echo "damaged store: not kept as unins000.dll.danneggiato"; fail=1; }

rm "$scratch/unins000.dll"
build_program "removed store"
expect_default_store "removed store"
# Open to exactly the users who may make files in the folder.
[ "$(stat -c %a "$scratch/unins000.dll")" = 600 ] || { echo "removed store: not its owner's alone"; fail=1; }
chmod 1777 "$scratch"
rm "$scratch/unins000.dll"
build_program "removed store, folder open to all"
[ "$(stat -c %a "$scratch/unins000.dll")" = 666 ] || { echo "folder open to all: store not open to all"; fail=1; }
exit $fail
