#!/usr/bin/env bash
# The Debian package the build folder holds (make package), checked as CI
# checks it:
#   package_test.sh <build folder>
# lintian finds no error and no warning but those the README names; the
# desktop entry, the AppStream metadata and the manual page are valid; the
# package holds the files it should, and depends on Qt, the fonts and the
# print client; the program taken out of it starts on an X server of its
# own and logs in against a folder of its own, or says why a folder it may
# not use stops it; and, run as root, dpkg installs, upgrades, removes and
# purges it in a scratch root, the group tools stood in for, never the
# machine's own.
set -uo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/groupstubs.sh"
deb=$(ls -t "$build"/zelvano-pro_*.deb 2> /dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package in $build: make package makes it"; exit 1; }
work=$(mktemp -d)
xvfb=0 pid=0
trap '[ "$pid" -gt 0 ] && kill "$pid" 2> /dev/null; [ "$xvfb" -gt 0 ] && kill "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
fail=0
bad() { echo "FAILED: $*"; fail=1; }

# lintian: no error; the warnings left are those the README names, each
# with its reason there.
allowed=""
lintian --fail-on error "$deb" > "$work/lintian" 2>&1 || { cat "$work/lintian"; bad "lintian reports errors"; }
while read -r tag; do
  case " $allowed " in *" $tag "*) ;; *) grep -F " $tag" "$work/lintian"; bad "lintian warns: $tag" ;; esac
done < <(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' "$work/lintian" | sort -u)

# Its name, its version and what it brings with it.
[ "$(dpkg-deb -f "$deb" Package)" = zelvano-pro ] || bad "package name"
[ "$(basename "$deb")" = "zelvano-pro_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb" ] \
  || bad "file name $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 libcups2 libc6 fonts-liberation fonts-dejavu-core \
  cups-client qt6-translations-l10n adduser xdg-utils; do
  grep -Eq "(^|, )$needed( |,|$)" <<< "$depends" || bad "does not depend on $needed: $depends"
done
for tool in cmake g++ ninja-build qt6-base-dev libgtest-dev debhelper; do
  ! grep -Eq "(^|, )$tool( |,|$)" <<< "$depends" || bad "depends on the build tool $tool"
done

# The files, exactly.
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | sed 's| \./| /|; s|/$||' | awk 'NF == 3' > "$work/listing"
awk '{ print $3 }' "$work/listing" | sort > "$work/files"
{
  printf '%s\n' /etc /etc/zelvano-pro /etc/zelvano-pro/cartella.conf /usr /usr/bin /usr/bin/zelvano-pro \
    /usr/lib /usr/lib/zelvano-pro /usr/lib/zelvano-pro/Guida.pdf /usr/lib/zelvano-pro/zelvano \
    /usr/lib/zelvano-pro/zp_print.so /usr/share /usr/share/applications /usr/share/applications/zelvano-pro.desktop \
    /usr/share/doc /usr/share/doc/zelvano-pro /usr/share/doc/zelvano-pro/changelog.gz \
    /usr/share/doc/zelvano-pro/copyright /usr/share/icons /usr/share/icons/hicolor /usr/share/man \
    /usr/share/man/man1 /usr/share/man/man1/zelvano-pro.1.gz /usr/share/metainfo \
    /usr/share/metainfo/org.example.ZelvanoPro.metainfo.xml /usr/share/zelvano-pro \
    /usr/share/zelvano-pro/unins000.dll /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps \
    /usr/share/icons/hicolor/scalable/apps/zelvano-pro.svg
  for size in 16 22 24 32 48 64 128 256; do
    printf '%s\n' "/usr/share/icons/hicolor/${size}x$size" "/usr/share/icons/hicolor/${size}x$size/apps" \
      "/usr/share/icons/hicolor/${size}x$size/apps/zelvano-pro.png"
  done
} | sort > "$work/expected"
diff "$work/expected" "$work/files" > "$work/diff" || { cat "$work/diff"; bad "the package's files (< expected, > found)"; }
# Root's, read-only to all others; the program alone executable.
while read -r mode owner path; do
  [ "$owner" = root/root ] || bad "$path belongs to $owner"
  case $path in
  /usr/bin/zelvano-pro) [ "$mode" = lrwxrwxrwx ] || bad "$path: $mode" ;;
  /usr/lib/zelvano-pro/zelvano) [ "$mode" = -rwxr-xr-x ] || bad "$path: $mode" ;;
  *) [ "$mode" = -rw-r--r-- ] || [ "$mode" = drwxr-xr-x ] || bad "$path: $mode" ;;
  esac
done < "$work/listing"
grep -qx /etc/zelvano-pro/cartella.conf <(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles) \
  || bad "cartella.conf is not a conffile"

# Taken out of the package: the desktop entry, the metadata, the icons and
# the manual page as the desktop and man read them.
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/zelvano-pro.desktop
desktop-file-validate "$desktop" || bad "desktop-file-validate"
grep -qx 'Categories=Office;' "$desktop" || bad "the desktop entry's category"
grep -qx 'Icon=zelvano-pro' "$desktop" || bad "the desktop entry's icon"
grep -q '^Comment=.*dichiarazioni' "$desktop" || bad "the desktop entry's Italian comment"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.ZelvanoPro.metainfo.xml" > "$work/as" 2>&1 \
  || { cat "$work/as"; bad "appstreamcli validate"; }
# The metadata with the desktop entry it names, as a software centre reads them.
appstreamcli validate-tree --no-net "$root" > "$work/as" 2>&1 || { cat "$work/as"; bad "appstreamcli validate-tree"; }
[ "$(readlink -f "$root/usr/bin/zelvano-pro")" = "$root/usr/lib/zelvano-pro/zelvano" ] || bad "zelvano-pro does not lead to the program"
for size in 16 22 24 32 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/zelvano-pro.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" \
    || bad "the ${size}x$size icon"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/zelvano-pro.svg" || bad "the SVG icon"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/zelvano-pro.1.gz" > "$work/man" 2> "$work/manwarn" \
  || bad "the manual page"
[ ! -s "$work/manwarn" ] || { cat "$work/manwarn"; bad "the manual page has faults"; }
grep -q "adduser NOME zelvano-pro" "$work/man" || bad "the manual page does not say how a user joins the group"

# The program taken out of the package, on an X server of its own: it
# reads the office's folder the configuration names, and logs in there.
if ! command -v Xvfb > /dev/null || ! command -v xdotool > /dev/null || ! command -v xprop > /dev/null; then
  echo "Xvfb, xdotool or xprop is missing (make deps installs them): the start from the package is not tried"
else
  Xvfb -displayfd 3 -nolisten tcp -noreset 3> "$work/display" > /dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$work/display")
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE XAUTHORITY
  # start <office folder>: the program started as the menu starts it, named
  # by its link on the PATH.
  start() {
    printf 'cartella=%s\n' "$1" > "$root/etc/zelvano-pro/cartella.conf"
    (cd "$work" && exec "$root/usr/bin/zelvano-pro" > "$work/said" 2>&1) &
    pid=$!
  }
  # window <name pattern>: the id of the window shown with that name, within 30 s.
  window() {
    local id
    for _ in $(seq 300); do
      id=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1)
      [ -n "$id" ] && { echo "$id"; return 0; }
      kill -0 "$pid" 2> /dev/null || return 1
      sleep 0.1
    done
    return 1
  }
  stop() { kill "$pid" 2> /dev/null; wait "$pid" 2> /dev/null; pid=0; }

  office=$work/ufficio
  mkdir "$office"
  cp "$root/usr/share/zelvano-pro/unins000.dll" "$office/"
  start "$office"
  if login=$(window '^Zelvano Pro - Accesso$'); then
    # The dock groups the windows under the desktop entry by their class.
    class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    xprop -id "$login" WM_CLASS | grep -qF "\"$class\"" || bad "the windows' class ($(xprop -id "$login" WM_CLASS)) is not $class"
    xdotool windowfocus "$login" 2> /dev/null
    sleep 0.5
    xdotool type --delay 30 sigillomaestro
    xdotool key Return
    window '^Zelvano Pro 5\.0' > /dev/null || { cat "$work/said"; bad "no main window after the login"; }
  else
    cat "$work/said"
    bad "no login window from the package's program"
  fi
  stop
  # Nothing was written beside the program.
  [ "$(ls -A "$root/usr/lib/zelvano-pro" | tr '\n' ' ')" = "Guida.pdf zelvano zp_print.so " ] \
    || bad "files made beside the program: $(ls -A "$root/usr/lib/zelvano-pro")"

  # A folder it cannot use stops it before the login, saying why.
  start "$work/assente"
  window "^Zelvano Pro - Cartella dell'ufficio$" > /dev/null || { cat "$work/said"; bad "no word of a missing office's folder"; }
  xdotool search --name '^Zelvano Pro - Accesso$' > /dev/null 2>&1 && bad "a login window beside the message"
  stop
  kill "$xvfb" 2> /dev/null
  xvfb=0
fi

# dpkg itself, into a scratch root: the install makes the office's folder,
# an upgrade and a removal keep every file of the office's, a purge keeps a
# folder with records and removes one without.
if [ "$(id -u)" -ne 0 ]; then
  echo "dpkg installs only as root: the install into a scratch root is skipped"
  exit "$fail"
fi
make_group_stubs "$work/bin"
target=$work/target
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
: > "$target/var/lib/dpkg/status"
pkg() {
  PATH="$work/bin:$PATH" dpkg --root="$target" --force-script-chrootless --force-depends "$@" > "$work/dpkg" 2>&1 \
    || { cat "$work/dpkg"; bad "dpkg $*"; }
}
sums() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum); }
folder=$target/var/lib/zelvano-pro
pkg -i "$deb"
[ "$(stat -c %a "$folder" 2> /dev/null)" = 2770 ] || bad "install: no office's folder of mode 2770"
cmp -s "$folder/unins000.dll" "$target/usr/share/zelvano-pro/unins000.dll" || bad "install: no password store"
grep -qx "addgroup --system --quiet zelvano-pro" "$work/bin/calls" || bad "install: the group was not made"
printf '[Uninstall]\r\nSettings=cambiata\r\n' > "$folder/unins000.dll"
head -c 10684 /dev/urandom > "$folder/Archivio.zlv"
printf '[Luogo]\r\nLuogo=Roma\r\n' > "$folder/ZelvanoPro.ini"
before=$(sums "$folder")
pkg -i "$deb"
[ "$(sums "$folder")" = "$before" ] || bad "upgrade: the office's files changed"
pkg -r zelvano-pro
[ "$(sums "$folder")" = "$before" ] || bad "remove: the office's files changed"
[ ! -e "$target/usr/lib/zelvano-pro/zelvano" ] || bad "remove: the program stayed"
[ -e "$target/etc/zelvano-pro/cartella.conf" ] || bad "remove: the configuration went"
pkg -P zelvano-pro
[ "$(sums "$folder")" = "$before" ] || bad "purge: the office's files with records changed"
grep -qF "/var/lib/zelvano-pro non è stata rimossa" "$work/dpkg" || bad "purge: not said where the kept folder is"
rm "$folder/Archivio.zlv"
pkg -i "$deb"
pkg -P zelvano-pro
[ ! -e "$folder" ] || bad "purge: a folder without records stayed"
exit $fail
