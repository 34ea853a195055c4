#!/usr/bin/env bash
# Two copies of the game on one settings store: the second start says that
# the game is already running and ends, storing nothing; the first plays on
# and saves its game. After it has quit, or been killed, a new start runs.
#   store.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
second=""
trap '[ -n "$second" ] && kill "$second" 2>/dev/null; cleanup' EXIT
start_xvfb "$work"

# The config folder's files with their contents, to tell whether a run stored anything.
folder_state() { (cd "$work/config" && find . -maxdepth 1 -type f -exec md5sum {} + | sort); }


# The first copy: terms accepted, the settings window open.
start_game "$game" "$work"
first=$game_pid
accept_terms
before=$(folder_state)

# The second copy, on the same store.
(cd "$(dirname "$game")" && QT_QPA_PLATFORM=xcb exec "$game") >"$work/second.log" 2>&1 &
second=$!
box=""
for _ in $(seq 150); do
  box=$(xdotool search --onlyvisible --pid "$second" --name '^Corvana Video Keno$' 2>/dev/null | head -n1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
check '[ -n "$box" ]' "the second copy shows a box titled Corvana Video Keno"
shot second
if [ -n "$box" ]; then
  eval "$(xdotool getwindowgeometry --shell "$box")"
  echo "second copy's box at $X,$Y size ${WIDTH}x$HEIGHT"
  check 'xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG' "the window is a message box"
  sleep 1
  check '[ "$(xdotool search --onlyvisible --pid "$second" 2>/dev/null)" = "$box" ]' \
    "the box is the second copy's only window"
  xdotool windowfocus --sync "$box" key Return
fi
status=0
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$second" 2>/dev/null; then
  check false "the second copy ends once its box is dismissed"
else
  wait "$second" || status=$?
  second=""
  check '[ "$status" != 0 ]' "the second copy ends as a copy that did not run (status $status)"
fi
check '[ "$(folder_state)" = "$before" ]' "the second copy stores nothing"

# The first copy plays on: a new game, then Exit saves it. The keys go to
# its settings window again, now that the box that took them is gone.
check 'kill -0 "$first"' "the first copy is still running"
find_window '^Keno Settings$'
xdotool windowfocus --sync "$WIN"
new_game
shot first-plays
# The Change button brings the settings window back.
click 92 456
quit_game
check game_ended "the first copy quits"
check '[ "$game_status" = 0 ]' "the first copy's quit ends it with status 0 (it was $game_status)"
check '[ "$(stored previousgame)" = 1 ] && [ "$(stored lastcredits)" = 50 ]' \
  "the first copy's game is stored (previousgame=$(stored previousgame) lastcredits=$(stored lastcredits))"
check '[ ! -e "$store.owner" ]' "the quit leaves no lock behind"

# A new start after the quit runs.
start_game "$game" "$work"
find_window '^Keno Settings$'
check 'kill -0 "$game_pid"' "a start after the quit runs"

# A copy killed outright leaves its lock; the next start still runs.
kill -9 "$game_pid"
wait "$game_pid" 2>/dev/null || true
check '[ -e "$store.owner" ]' "a killed copy leaves its lock file"
start_game "$game" "$work"
find_window '^Keno Settings$'
shot after-kill
check 'kill -0 "$game_pid"' "a start after a killed copy runs"
quit_game
check game_ended "that copy quits"

echo "screenshots in $work"
[ $fail = 0 ] && echo "store: all checks passed"
exit $fail
