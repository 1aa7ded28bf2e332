#!/usr/bin/env bash
# Started with no display it can use, the program says in Italian that it
# needs one and ends with an error of its own, not with Qt's abort, naming a
# display it cannot reach as it was named; one named on the command line it
# starts on. Whether Qt's Wayland plugin is installed or not, no compositor
# is there to reach. A display lost while the program starts on it is said
# the same way.
#   nodisplay_test.sh <program folder of the build> <zp_xrelay>
set -uo pipefail
prog=$(cd "$1" && pwd)
relay=$2
work=$(mktemp -d)
xvfb=0 bare=0 relayed=0
trap 'for x in $xvfb $bare $relayed; do [ "$x" -gt 0 ] && kill "$x" 2> /dev/null; done; rm -rf "$work"' EXIT
fail=0

# refused <what> <expected sentence> <env and arguments...>: the program ends
# with 1, says the sentence and nothing in English.
refused() {
  local what=$1 sentence=$2
  shift 2
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET \
    XDG_RUNTIME_DIR="$work" "$@" \
    > /dev/null 2> "$work/said")
  local code=$? bad=0
  [ "$code" -eq 1 ] || { echo "$what: ended with $code, not 1"; bad=1; }
  grep -qF "$sentence" "$work/said" || { echo "$what: not said: $sentence"; bad=1; }
  grep -q "Reinstallare il programma non risolve il problema" "$work/said" || { echo "$what: reinstalling not ruled out"; bad=1; }
  # Every line of it is the program's own.
  if grep -v "^Zelvano Pro non può\|^Avviarlo\|^Controllare" "$work/said" | grep -q .; then
    echo "$what: more was said than the program's words"
    bad=1
  fi
  [ "$bad" -eq 0 ] || { cat "$work/said"; fail=1; }
}

none="non ne ha trovato nessuno (le variabili DISPLAY e WAYLAND_DISPLAY non sono impostate)"
refused "no display" "$none" "$prog/zelvano"
refused "X asked for, no display" "$none" QT_QPA_PLATFORM=xcb "$prog/zelvano"
refused "-platform xcb, no display" "$none" "$prog/zelvano" -platform xcb
refused "only Wayland" "lo schermo Wayland indicato dalla variabile WAYLAND_DISPLAY (wayland-0)" \
  WAYLAND_DISPLAY=wayland-0 "$prog/zelvano"
refused "no server" "non riesce a collegarsi allo schermo X indicato dalla variabile DISPLAY (:987)" \
  DISPLAY=:987 "$prog/zelvano"
refused "no server, named on the command line" "non riesce a collegarsi allo schermo X indicato dall'opzione -display (:987)" \
  DISPLAY=:0 "$prog/zelvano" -display :987
refused "a Wayland session, no compositor, no server" "indicato dalla variabile DISPLAY (:99)" \
  WAYLAND_DISPLAY=wayland-0 DISPLAY=:99 "$prog/zelvano"
refused "a Wayland session named alone" "WAYLAND_DISPLAY non" XDG_SESSION_TYPE=wayland "$prog/zelvano"
refused "Wayland asked for" "wayland" QT_QPA_PLATFORM=wayland DISPLAY=:99 "$prog/zelvano"
refused "no such platform" "la piattaforma grafica \"junk\", chiesta dall'opzione -platform, non è tra quelle" \
  DISPLAY=:99 "$prog/zelvano" -platform xcb -platform junk
refused "no platform" "l'opzione -platform non indica nessuna piattaforma grafica" "$prog/zelvano" -platform ""
# No core file is left where the program was started.
if ls "$work" | grep -q core; then echo "a core file was left"; fail=1; fi

# A server that takes only the holders of its cookie.
if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is not installed (make deps installs it): the starts on a real display are not tried"
  exit "$fail"
fi
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# An authority file of one entry for any host and display (the wild
# family): family, address, display number, name and data, each length
# first in two bytes.
printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10' > "$work/authority"
printf "$(printf '%s' "$cookie" | sed 's/../\\x&/g')" >> "$work/authority"
Xvfb -displayfd 3 -auth "$work/authority" -nolisten tcp 3> "$work/number" > /dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/number" ] && break; sleep 0.1; done
number=$(head -1 "$work/number")
[ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }

refused "a server that refuses this user" "non riesce a collegarsi allo schermo X indicato dall'opzione -display (:$number)" \
  XAUTHORITY="$work/nobody" "$prog/zelvano" -display ":$number"
refused "a screen the server does not have" "(:$number.5) chiede lo schermo numero 5 di quel server, che ne ha 1" \
  XAUTHORITY="$work/authority" DISPLAY=":$number.5" "$prog/zelvano"
refused "a screen the server does not have, on the command line" "dall'opzione -display (:$number.7) chiede lo schermo numero 7" \
  XAUTHORITY="$work/authority" DISPLAY=":$number" "$prog/zelvano" -display ":$number.7"

# A display that goes away while the program starts: its look reaches the
# server, then Qt's own connection is refused (once), or is cut the moment
# the look lets its connection go, before the first window shows (follow).
# Neither ends in Qt's abort or its English words.
for mode in once follow; do
  "$relay" "/tmp/.X11-unix/X$number" "$mode" > "$work/relay" &
  relayed=$!
  for _ in $(seq 100); do [ -s "$work/relay" ] && break; sleep 0.1; done
  lost=:$(head -1 "$work/relay")
  refused "a display lost during the start ($mode)" "non riesce a collegarsi allo schermo X indicato dalla variabile DISPLAY ($lost)" \
    XAUTHORITY="$work/authority" DISPLAY="$lost" "$prog/zelvano"
  kill "$relayed" 2> /dev/null
  wait "$relayed" 2> /dev/null
  relayed=0
done
if ls "$work" | grep -q core; then echo "a core file was left"; fail=1; fi

# Named on the command line, with DISPLAY unset, a server that takes this
# user: the program starts and is still up when it is stopped.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XAUTHORITY="$work/authority" \
  timeout 5 "$prog/zelvano" -display ":$number" > /dev/null 2> "$work/said")
code=$?
[ "$code" -eq 124 ] || { echo "with -display :$number, ended with $code instead of running"; cat "$work/said"; fail=1; }
! grep -q "non può essere avviato" "$work/said" || { echo "with -display :$number, refused"; cat "$work/said"; fail=1; }

# A server the program is the only client of, as a kiosk's with no window
# manager or xvfb-run's: it resets whenever its last client leaves, between
# one start and the next as well. Every start reaches its login window. The
# window is looked for only once the program holds a connection, so that
# the look never leaves the server without a client.
if ! command -v xwininfo > /dev/null; then
  echo "xwininfo is not installed (make deps installs it): the starts on a server with no other client are not tried"
  exit "$fail"
fi
Xvfb -displayfd 3 -nolisten tcp 3> "$work/bare" > /dev/null 2>&1 &
bare=$!
for _ in $(seq 100); do [ -s "$work/bare" ] && break; sleep 0.1; done
alone=:$(head -1 "$work/bare")
[ "$alone" != : ] || { echo "the second Xvfb did not start"; exit 1; }
for start in $(seq 10); do
  (cd "$work" && exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XAUTHORITY DISPLAY="$alone" \
    "$prog/zelvano" > /dev/null 2> "$work/said") &
  pid=$!
  shown=0
  for _ in $(seq 400); do
    kill -0 "$pid" 2> /dev/null || break
    if ls -l "/proc/$pid/fd" 2> /dev/null | grep -q socket \
      && xwininfo -display "$alone" -root -tree 2> /dev/null | grep -qF '"Zelvano Pro - Accesso"'; then
      shown=1
      break
    fi
    sleep 0.05
  done
  kill "$pid" 2> /dev/null
  wait "$pid"
  code=$?
  if [ "$shown" -ne 1 ]; then
    echo "start $start on a server with no other client: no login window (ended with $code)"
    cat "$work/said"
    fail=1
  fi
done
exit "$fail"
