#!/usr/bin/env bash
# The package's maintainer scripts, run against a scratch root (DPKG_ROOT)
# with stand-ins for the group tools: the install makes the group and the
# office's folder with the password store of the first password; an upgrade
# and a removal leave the office's files byte for byte; a purge removes the
# folder only where it holds no archive with records nor any other file of
# the office's, and otherwise says where it is; a folder the configuration
# names gets the store with the rights the program would give it.
#   maintscripts_test.sh <packaging folder>
set -euo pipefail
packaging=$(cd "$1" && pwd)
. "$(dirname "$0")/groupstubs.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_group_stubs "$work/bin"
fail=0
record=5342

# A fresh root with the files the package ships that the scripts use.
new_root() {
  root=$work/root
  rm -rf "$root"
  mkdir -p "$root/usr/share/zelvano-pro" "$root/etc/zelvano-pro"
  printf '[Uninstall]\r\nSettings=prima\r\n' > "$root/usr/share/zelvano-pro/unins000.dll"
  : > "$work/bin/groups"
  : > "$work/bin/calls"
}
script() {
  DPKG_ROOT=$root PATH="$work/bin:$PATH" sh "$packaging/debian/$1" "${@:2}" > "$work/out" 2> "$work/err"
}
expect() { "$@" || { echo "FAILED: ${what}: $*"; fail=1; }; }
sums() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }
office=/var/lib/zelvano-pro

# The install, then the office's own files, through an upgrade and a removal.
new_root
what="install"
script postinst configure
expect grep -qx "addgroup --system --quiet zelvano-pro" "$work/bin/calls"
expect test "$(stat -c %a "$root$office")" = 2770
expect cmp -s "$root$office/unins000.dll" "$root/usr/share/zelvano-pro/unins000.dll"
expect test "$(stat -c %a "$root$office/unins000.dll")" = 660
expect test "$(find "$root$office" -name '.*zp-tmp*' | wc -l)" = 0
printf '[Uninstall]\r\nSettings=cambiata\r\n' > "$root$office/unins000.dll"
head -c $((record * 2)) /dev/urandom > "$root$office/Archivio.zlv"
printf '[Luogo]\r\nLuogo=Roma\r\n' > "$root$office/ZelvanoPro.ini"
chmod 0750 "$root$office"
before=$(sums "$root$office")
for step in "postinst configure 5.0" "postinst reconfigure 5.0" "postrm upgrade 5.0" "postrm remove"; do
  what=$step
  : > "$work/bin/calls"
  # shellcheck disable=SC2086
  script $step
  expect test "$(sums "$root$office")" = "$before"
  expect test "$(stat -c %a "$root$office")" = 2750
  expect test ! -s "$work/err"
  expect sh -c "! grep -q addgroup '$work/bin/calls'"
done

# A purge: the folder goes only where nothing of the office's is in it.
purge() {
  what="purge, $1"
  new_root
  script postinst configure
  shift
  local keep=$1
  shift
  for f in "$@"; do
    case $f in
    *=*) head -c "${f#*=}" /dev/zero > "$root$office/${f%%=*}" ;;
    */) mkdir "$root$office/$f" ;;
    *) printf 'x' > "$root$office/$f" ;;
    esac
  done
  script postrm purge
  if [ "$keep" = keep ]; then
    expect test -e "$root$office/unins000.dll"
    expect grep -qF "$office non è stata rimossa" "$work/err"
  else
    expect test ! -e "$root$office"
    expect test ! -s "$work/err"
  fi
}
purge "the store alone" gone
purge "settings, locks, an empty archive" gone ZelvanoPro.ini ZelvanoPro.ini.lock unins000.dll.lock Archivio.zlv=0 \
  Archivio.zlv.lock
purge "an archive short of a record" gone Archivio.zlv=$((record - 1))
purge "an archive of one record" keep Archivio.zlv=$record
purge "a record kept aside" keep Archivio.zlv.record-3.sostituito
purge "an archive cut mid-record" keep Archivio.zlv.troncato
purge "a journal" keep Archivio.zlv-journal
purge "a damaged store kept aside" keep unins000.dll.danneggiato
purge "a change cut short" keep .Archivio.zlv.zp-tmp.AbC123
purge "a folder of backups" keep copie/
what="purge, the folder named as a link"
new_root
mkdir -p "$root/var/lib" "$work/elsewhere"
ln -s "$work/elsewhere" "$root$office"
script postrm purge
expect test -L "$root$office"

# A folder the configuration names: the store goes there with the rights the
# program gives a new file, nothing else is made; a folder that is not
# there, or a path that is not whole, is said and the install goes on.
new_root
shared=$root/srv/condivisa
mkdir -p "$shared"
chmod 0755 "$shared"
printf '# prova\ncartella = /srv/condivisa \n' > "$root/etc/zelvano-pro/cartella.conf"
what="a folder named"
script postinst configure
expect cmp -s "$shared/unins000.dll" "$root/usr/share/zelvano-pro/unins000.dll"
expect test "$(stat -c %a "$shared/unins000.dll")" = 600
expect test ! -e "$root$office"
rm "$shared/unins000.dll"
chmod 1777 "$shared"
script postinst configure
expect test "$(stat -c %a "$shared/unins000.dll")" = 666
for named in /srv/assente relativa; do
  what="a folder named $named"
  printf 'cartella=%s\n' "$named" > "$root/etc/zelvano-pro/cartella.conf"
  script postinst configure
  expect grep -qF "$named" "$work/err"
  expect test ! -e "$root/srv/assente"
  expect test ! -e "$root$office"
done
exit $fail
