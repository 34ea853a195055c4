#!/usr/bin/env bash
# Plays the real game on a fresh X server as a player would, with the mouse
# and the keyboard, and checks what can be seen from outside: the windows,
# their places, the board after a deal, and what the game stores.
#   smoke.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
start_xvfb "$work"
start_game "$game" "$work"

# Pixels that differ between two screenshots inside a rectangle of the window.
changed() {  # before after x y w h
  local geometry="$5x$6+$((X + $3))+$((Y + $4))"
  convert "$work/$1.png" -crop "$geometry" +repage "$work/crop-a.png"
  convert "$work/$2.png" -crop "$geometry" +repage "$work/crop-b.png"
  compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | cut -d' ' -f1 || true
}

# The terms: tick "I Accept These Terms." and press Accept.
find_window '^License Agreement\.$'
shot terms
# Printing's plugin (and the print system's library) load when printing
# starts, the sound libraries with the first sound and XRandR at the first
# switch, not before the first window.
check '! grep -q -e printersupport -e libcups "/proc/$game_pid/maps"' "no print support plugin at start-up"
check '! grep -q -e /libsndfile -e /libasound -e /libXrandr "/proc/$game_pid/maps"' "no sound or XRandR library at start-up"
click 135 230
click 384 20
sleep 0.5
check '[ "$(stored license)" = 1 ]' "accepting the terms stores license=1"

# The splash hands over to the settings window; Game Menu, New Game.
find_window '^Keno Settings$'
shot settings

# The notice gives 50 credits and opens the borderless game window.
new_game
sleep 0.5
echo "game window $WIN at $X,$Y size ${WIDTH}x$HEIGHT"
check '[ "$X" = $(((1024 - 641) / 2)) ] && [ "$Y" = $(((768 - 479) / 2)) ]' "game window centred (at $X,$Y)"
frame=$(xwininfo -id "$WIN" | awk '/Border width/ {print $3}')
check '[ "$frame" = 0 ]' "game window without a border"
shot board

# One deal: Bet One, spots 1 to 4, Start, then the reveal.
click 441 454
# The meters are painted once the click's handler has returned, which a
# loaded machine (or a sanitizer build) may take longer than a click's pause.
for _ in $(seq 50); do
  shot bet
  [ "$(changed board bet 458 405 85 18)" -gt 20 ] 2>/dev/null && break
  sleep 0.1
done
for spot in "113 101" "158 101" "204 101" "250 101"; do click $spot; done
shot marked
click 534 453
sleep 6  # 20 numbers, each a sound and 50 ms
shot dealt
credits=$(changed board bet 458 405 85 18)
marks=$(changed bet marked 90 87 185 30)
count=$(changed bet marked 96 45 39 33)
drawn=$(changed marked dealt 90 87 460 292)
echo "pixels changed: credits meter $credits, marked spots $marks, spots-marked meter $count, board after the deal $drawn"
check '[ "${credits:-0}" -gt 20 ]' "Bet One changes the credits meter"
check '[ "${marks:-0}" -gt 400 ]' "the clicked spots show their marks"
check '[ "${count:-0}" -gt 20 ]' "the spots-marked meter changes"
check '[ "${drawn:-0}" -gt 4000 ]' "the deal shows its drawn numbers"
check 'grep -q /libsndfile "/proc/$game_pid/maps" && grep -q /libasound "/proc/$game_pid/maps"' \
  "the sound libraries are loaded once sounds have played"

# Keno Options, then Exit and Yes: the game is stored and the program ends.
# The button is dim until the deal has ended, which takes longer on a slow
# machine or an instrumented build: press it until the settings window shows.
for _ in $(seq 60); do
  click 92 456
  xdotool search --onlyvisible --name '^Keno Settings$' >/dev/null 2>&1 && break
  sleep 0.5
done
quit_game
check game_ended "Yes to the quit question ends the program"
check '[ "$game_status" = 0 ]' "a quit ends the program with status 0 (it was $game_status)"
echo "stored: lastcredits=$(stored lastcredits) totalbet=$(stored totalbet) totaldeals=$(stored totaldeals) previousgame=$(stored previousgame) c1=$(stored c1) c5=$(stored c5)"
check '[ "$(stored totalbet)" = 1 ] && [ "$(stored totaldeals)" = 1 ]' "the deal is stored in the totals"
check '[ "$(stored c1)" = 1 ] && [ "$(stored c4)" = 1 ] && [ "$(stored c5)" = 0 ]' "the ticket is stored"
check '[ "$(stored previousgame)" = 1 ]' "the game type is stored"
lastcredits=$(stored lastcredits)
check '[ -n "$lastcredits" ] && [ "$lastcredits" -ge 49 ]' "the credits are stored ($lastcredits)"

echo "screenshots in $work"
[ $fail = 0 ] && echo "smoke: all checks passed"
exit $fail
