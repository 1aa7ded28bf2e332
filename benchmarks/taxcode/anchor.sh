#!/bin/sh
# The anchor command of bench_taxcode: installs codice-fiscale-js from the
# npm registry into a temporary folder for this run and runs anchor.js there
# on the file of people named by $1 (input and output as anchor.js says).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$here/anchor.js" "$dir/"
(cd "$dir" && npm install --silent --no-save --no-audit --no-fund --no-package-lock codice-fiscale-js@2.4.0 >&2)
node "$dir/anchor.js" "$1"
