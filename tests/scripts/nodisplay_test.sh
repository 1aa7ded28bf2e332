#!/usr/bin/env bash
# Started with no display, or with one named that cannot be reached, the
# program says in Italian that it needs one and ends with an error of its
# own, not with Qt's abort.
#   nodisplay_test.sh <program folder of the build>
set -uo pipefail
prog=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prog/zelvano" > /dev/null 2> "$out"
code=$?
fail=0
[ "$code" -eq 1 ] || { echo "ended with $code, not 1"; fail=1; }
grep -q "ha bisogno di uno schermo grafico" "$out" || { echo "the display was not asked for"; fail=1; }
grep -q "Reinstallare il programma non risolve il problema" "$out" || { echo "reinstalling not ruled out"; fail=1; }
! grep -q "Qt platform plugin" "$out" || { echo "Qt's own message came out"; fail=1; }
[ "$fail" -eq 0 ] || cat "$out"

# A display named but not there: said likewise, naming it.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987 "$prog/zelvano" > /dev/null 2> "$out"
code=$?
named=0
[ "$code" -eq 1 ] || { echo "with no server at :987, ended with $code, not 1"; named=1; }
grep -q "non riesce a collegarsi a quello indicato dalla variabile DISPLAY (:987)" "$out" ||
  { echo "the display not reached was not named"; named=1; }
grep -q "Reinstallare il programma non risolve il problema" "$out" || { echo "reinstalling not ruled out"; named=1; }
! grep -q "Qt platform plugin" "$out" || { echo "Qt's own message came out"; named=1; }
[ "$named" -eq 0 ] || cat "$out"
exit $((fail | named))
