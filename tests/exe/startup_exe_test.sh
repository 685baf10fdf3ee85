#!/usr/bin/env bash
# The real program on a copy of the sample world, under a virtual display: a bad start file ends
# it with status 1 after one dialog and writes nothing; a bad group list or start-up group does
# not stop it.
set -u
exe=$1
samples=$2
world=$(mktemp -d)
log=$(mktemp)  # what the program says, shown when a check fails
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$world" "$log"
}
trap cleanup EXIT

# The server picks a free display itself and writes its number (no race with other servers), and
# does not reset when its last client goes (a program started then could not connect).
displayfile="$world.display"
Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
display=":$(head -n 1 "$displayfile")"
rm -f "$displayfile"
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

passes=0
failures=0
check() {  # check <what> <condition...>
  local what=$1; shift
  if "$@"; then echo "ok: $what"; passes=$((passes + 1)); else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
# Waits (up to 30 s: a loaded machine starts slowly) for a window named Tarvex; prints its id.
window() {
  for _ in $(seq 300); do
    local id
    id=$(xdotool search --name '^Tarvex$' 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}
fresh() {
  rm -rf "$world"/*
  cp -r "$samples"/. "$world"/
}

# A start file with a field that is no number: one dialog, then status 1, nothing written.
fresh
printf 'DEFAULTVIEW:, 1, 2, abc, 4, 5, 6, 7, 8, 9\n' >"$world/datah/start.txt"
before=$(cd "$world" && find . -type f | sort | xargs md5sum)
(cd "$world" && exec "$exe") >>"$log" 2>&1 &
pid=$!
dialog=$(window)
check "the dialog of a bad start file shows" test -n "$dialog"
[ -n "$dialog" ] && sleep 0.5 && xdotool windowfocus --sync "$dialog" key Return >/dev/null 2>&1
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && kill "$pid"
wait "$pid"
status=$?
check "a bad start file ends the program with status 1" test "$status" -eq 1
after=$(cd "$world" && find . -type f | sort | xargs md5sum)
check "a bad start file writes nothing" test "$before" = "$after"

# A broken group list and start-up group: the program starts all the same.
for broken in datah/groupnames.txt datah/s-0.txt; do
  fresh
  printf 'GROUPNAMES:, s-house\n' >"$world/$broken"
  (cd "$world" && exec "$exe") >>"$log" 2>&1 &
  pid=$!
  main=$(window)
  sleep 1
  check "a broken $broken does not stop the start" kill -0 "$pid"
  check "the window of a broken $broken shows" test -n "$main"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done

[ "$failures" -eq 0 ] || { echo "The program said:"; cat "$log"; }
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
