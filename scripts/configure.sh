#!/usr/bin/env bash
# Configures a build folder for Ninja:
#   configure.sh <build folder> <build type> <werror ON|OFF> [statute file]
# A folder that is missing is made. One that another generator made is started
# afresh (scripts/clean.sh: the user's files in its program folder stay), the
# statute file it was given carried over. One whose warnings setting or
# statute file differs from the asked one is configured again. The compiler is
# the one CXX names when the folder is made.
set -euo pipefail
build=$1 type=$2 werror=$3 statute=${4:-}
cache=$build/CMakeCache.txt
value() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }

if [ -f "$cache" ] && [ "$(value CMAKE_GENERATOR)" != Ninja ]; then
  [ -n "$statute" ] || statute=$(value ZP_STATUTE_TSV)
  echo "$build was made by the $(value CMAKE_GENERATOR) generator: starting it afresh for Ninja"
  "$(dirname "$0")/clean.sh" "$build"
fi

if [ ! -f "$cache" ]; then
  args=(-G Ninja -DCMAKE_BUILD_TYPE="$type" -DZP_WERROR="$werror")
  [ -z "$statute" ] || args+=(-DZP_STATUTE_TSV="$statute")
  exec cmake -S . -B "$build" "${args[@]}"
fi

args=()
[ "$(value ZP_WERROR)" = "$werror" ] || args+=(-DZP_WERROR="$werror")
[ -z "$statute" ] || [ "$(value ZP_STATUTE_TSV)" = "$statute" ] || args+=(-DZP_STATUTE_TSV="$statute")
[ ${#args[@]} -eq 0 ] || exec cmake -S . -B "$build" "${args[@]}"
