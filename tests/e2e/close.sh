#!/usr/bin/env bash
# The desktop asks the borderless game window to close, as Alt+F4 or the task
# bar's Close does: the game asks the quit question; No leaves the game as it
# was, with or without the settings window beside it; Yes stores the game.
#   close.sh <game executable> <work dir> <send_close helper>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
send_close=$3
start_xvfb "$work"
start_game "$game" "$work"
shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# True while the window with this id is mapped.
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

accept_terms
new_game
board=$WIN
sleep 0.5

# A coin bet and spot 1 marked: a game that only a save would keep.
click 441 454
click 113 101
shot before

# Close, No: the board stays, nothing is stored.
"$send_close" "$board"
find_window '^Corvana Video Keno!$'
shot question
keys n
sleep 0.5
check 'kill -0 "$game_pid"' "No keeps the game running"
check 'mapped "$board"' "No keeps the game window shown"
check '[ -z "$(stored lastcredits)" ]' "No stores nothing"

# The settings window beside the board: Close, No leaves both shown.
find_window '^Corvana Video Keno$' 641x479
click 92 456
find_window '^Keno Settings$'
"$send_close" "$board"
find_window '^Corvana Video Keno!$'
keys n
sleep 0.5
check 'mapped "$board"' "No beside the settings window keeps the game window shown"
check 'shown "^Keno Settings$"' "No keeps the settings window shown"
shot beside

# Close, Yes: the game is stored as a quit stores it, and the program ends.
"$send_close" "$board"
find_window '^Corvana Video Keno!$'
keys y
check game_ended "Yes to the quit question ends the program"
check '[ "$game_status" = 0 ]' "a quit ends the program with status 0 (it was $game_status)"
echo "stored: lastcredits=$(stored lastcredits) previousgame=$(stored previousgame) c1=$(stored c1) c2=$(stored c2)"
check '[ "$(stored lastcredits)" = 50 ]' "the coin bet and not dealt is stored as a credit"
check '[ "$(stored previousgame)" = 1 ]' "the game type is stored"
check '[ "$(stored c1)" = 1 ] && [ "$(stored c2)" = 0 ]' "the ticket is stored"

echo "screenshots in $work"
[ $fail = 0 ] && echo "close: all checks passed"
exit $fail
