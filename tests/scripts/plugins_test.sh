#!/usr/bin/env bash
# The program takes no configuration and no plugin from its own folder, where
# every user of a shared folder may add files: a qt.conf naming a plugin
# folder and plugin folders planted beside the program are never read, and a
# planted platform plugin's code never runs.
#   plugins_test.sh <program folder of the build> <planted plugin>
# The program, its print module and password store are copied into a
# scratch folder with the planted files and started there under strace up to
# its login window.
set -euo pipefail
prog=$1 plugin=$2
command -v strace > /dev/null || { echo "no strace here: skipped"; exit 77; }
strace -f -qq -o /dev/null true 2> /dev/null || { echo "strace cannot trace here: skipped"; exit 77; }

root=$(mktemp -d)
pid=
finish() {
  [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
  rm -rf "$root"
}
trap finish EXIT
dir=$root/program evil=$root/evil marker=$root/marker trace=$root/trace
mkdir -p "$dir" "$evil/plugins/platforms" "$evil/translations"
cp -p "$prog/zelvano" "$prog/zp_print.so" "$prog/unins000.dll" "$dir/"
# What another user adds to the folder: Qt's configuration, read by Qt
# under both names, moving its plugins and translations elsewhere...
printf '[Paths]\nPrefix=%s\nPlugins=%s/plugins\nTranslations=%s/translations\n' "$evil" "$evil" "$evil" \
  > "$dir/qt.conf"
cp "$dir/qt.conf" "$dir/qt6.conf"
cp "$plugin" "$evil/plugins/platforms/"
# ...and the plugin folders Qt looks for beside the program.
planted=(platforms printsupport imageformats platformthemes styles iconengines platforminputcontexts generic)
for sub in "${planted[@]}"; do
  mkdir "$dir/$sub"
  cp "$plugin" "$dir/$sub/"
done

ZP_PLANTED_MARKER=$marker QT_QPA_PLATFORM=offscreen strace -f -qq -s 4096 -e trace=%file -o "$trace" "$dir/zelvano" \
  > "$root/out" 2>&1 &
tracer=$!
# The program is up at its login window once it does nothing more for
# three seconds (a minute at most).
size=-1 quiet=0
for ((i = 0; i < 600 && quiet < 30; i++)); do
  # The trace's first line is the program's start, under its process id.
  [ -n "$pid" ] || [ "$(wc -l 2> /dev/null < "$trace" || echo 0)" -eq 0 ] \
    || pid=$(head -n 1 "$trace" | grep -o '^[0-9]*' || true)
  kill -0 "$tracer" 2> /dev/null || break
  now=$(stat -c %s "$trace" 2> /dev/null || echo 0)
  if [ "$now" = "$size" ]; then quiet=$((quiet + 1)); else quiet=0 size=$now; fi
  sleep 0.1
done

fail=0
if ! kill -0 "$tracer" 2> /dev/null; then
  echo "the program ended before its login window:"
  cat "$root/out"
  fail=1
fi
# strace lets a program it started go on when it is itself stopped.
if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; else kill "$tracer" 2> /dev/null || true; fi
wait "$tracer" 2> /dev/null || true
pid=

[ ! -e "$marker" ] || { echo "the planted plugin was loaded: its code ran"; fail=1; }
# Of the folder the program reads only its own files; nothing of the
# folder the planted qt.conf names.
while read -r path; do
  case "${path#"$dir"}" in
  "" | /zelvano | /unins000.dll | /unins000.dll.lock | /ZelvanoPro.ini | /ZelvanoPro.ini.lock | /Archivio.zlv*) ;;
  *)
    echo "looked at $path:"
    grep -F "\"$path\"" "$trace" | head -3
    fail=1
    ;;
  esac
done < <(grep -o "\"$(sed 's/[][\.*^$]/\\&/g' <<< "$dir")[^\"]*\"" "$trace" | tr -d '"' | sort -u || true)
if grep -qF "\"$evil" "$trace"; then
  echo "looked into the folder the planted qt.conf names:"
  grep -F "\"$evil" "$trace" | head -5
  fail=1
fi
exit $fail
