#!/usr/bin/env bash
# The committed names of states of other tables are what the script makes
# from those tables, where the machine has them (iso-codes, locales); a
# machine without them skips.
#   statenames_test.sh <source folder>
set -euo pipefail
src=$1
for need in /usr/share/iso-codes/json/iso_3166-1.json /usr/share/iso-codes/json/iso_3166-3.json \
            /usr/share/locale/it/LC_MESSAGES/iso_3166-1.mo /usr/share/locale/it/LC_MESSAGES/iso_3166-3.mo \
            /usr/share/i18n/locales/de_DE; do
  [ -e "$need" ] || { echo "$need is missing: skipped"; exit 77; }
done
command -v python3 > /dev/null || { echo "python3 is missing: skipped"; exit 77; }
made=$(mktemp)
trap 'rm -f "$made"' EXIT
python3 "$src/scripts/state-names-iso.py" > "$made"
if ! diff -u "$src/data/state-names-iso.tsv" "$made"; then
  echo "data/state-names-iso.tsv is not what scripts/state-names-iso.py makes from the tables installed" >&2
  exit 1
fi
