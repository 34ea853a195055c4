#!/usr/bin/env bash
# A first run whose store asks for the full-screen mode: the display switches
# to 640x480 before the splash, the settings window then opens wholly on the
# small screen, centred in it, and quitting gives the desktop its size back.
#   fullscreen.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
printf '[options]\nfullmode=1\n' >"$store"
start_xvfb "$work"
start_game "$game" "$work"

accept_terms
sleep 0.5
find_window '^Keno Settings$'
shot settings
size=$(screen_size)
echo "screen $size; settings window at $X,$Y size ${WIDTH}x$HEIGHT"
check '[ "$size" = 640x480 ]' "the display is switched to 640x480 (it is $size)"
check '[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 640 ] && [ $((Y + HEIGHT)) -le 480 ]' \
  "the settings window lies inside 640x480"
# Centred by its client area: the menu bar above it may shift it up by half
# its own height.
dx=$((X - (640 - WIDTH) / 2)); dy=$((Y - (480 - HEIGHT) / 2))
check '[ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 16 ]' "the settings window is centred on 640x480 (off by $dx,$dy)"

# Exit, Yes: nothing is on the board, so nothing is stored, but the desktop
# gets its size back.
quit_game
check game_ended "Yes to the quit question ends the program"
check '[ "$game_status" = 0 ]' "a quit ends the program with status 0 (it was $game_status)"
size=$(screen_size)
check '[ "$size" = 1024x768 ]' "quitting switches the display back (it is $size)"

echo "screenshots in $work"
[ $fail = 0 ] && echo "fullscreen: all checks passed"
exit $fail
