#!/usr/bin/env bash
# Starts the real game on a fresh X server and checks what can be seen from
# outside: the borderless game window, its client size and its place.
#   smoke.sh <game executable> <work dir>
set -euo pipefail
game=$1
work=$2
rm -rf "$work"
mkdir -p "$work/config"

# A display number no one else uses.
display=""
for n in $(seq 90 140); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb "$display" -noreset -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export XDG_CONFIG_HOME="$work/config"
(cd "$(dirname "$game")" && exec "$game") >"$work/game.log" 2>&1 &
game_pid=$!

win=""
for _ in $(seq 100); do
  win=$(xdotool search --onlyvisible --name '^Corvana Video Keno$' 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "the game window did not appear"; cat "$work/game.log"; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window $win at $X,$Y size ${WIDTH}x$HEIGHT"
fail=0
[ "$WIDTH" = 641 ] && [ "$HEIGHT" = 479 ] || { echo "client area is ${WIDTH}x$HEIGHT, not 641x479"; fail=1; }
[ "$X" = $(((1024 - 641) / 2)) ] && [ "$Y" = $(((768 - 479) / 2)) ] || { echo "not centred: $X,$Y"; fail=1; }

import -display "$display" -window root "$work/board.png"
echo "screenshot: $work/board.png"

# Play one deal with the mouse, as a player would: Bet One, four spots,
# Start, then wait for the reveal. Places are the controls' centres in the
# client area, moved by the window's place on the screen.
click() {
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.3
}
# Pixels that differ between two screenshots inside a client rectangle.
changed() {  # before after x y w h
  local geometry="$5x$6+$((X + $3))+$((Y + $4))"
  convert "$1" -crop "$geometry" +repage "$work/crop-a.png"
  convert "$2" -crop "$geometry" +repage "$work/crop-b.png"
  compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | cut -d' ' -f1 || true
}
click 441 454                                  # BET ONE CREDIT
import -display "$display" -window root "$work/bet.png"
for spot in "113 101" "158 101" "204 101" "250 101"; do click $spot; done
import -display "$display" -window root "$work/marked.png"
click 534 453                                  # START
sleep 6                                        # 20 numbers, each a sound and 50 ms
import -display "$display" -window root "$work/dealt.png"
echo "screenshots: $work/bet.png $work/marked.png $work/dealt.png"

credits=$(changed "$work/board.png" "$work/bet.png" 458 405 85 18)
marks=$(changed "$work/bet.png" "$work/marked.png" 90 87 185 30)
count=$(changed "$work/bet.png" "$work/marked.png" 96 45 39 33)
drawn=$(changed "$work/marked.png" "$work/dealt.png" 90 87 460 292)
echo "pixels changed: credits meter $credits, marked spots $marks, spots-marked meter $count, board after the deal $drawn"
[ "${credits:-0}" -gt 20 ] || { echo "Bet One did not change the credits meter"; fail=1; }
[ "${marks:-0}" -gt 400 ] || { echo "the clicked spots show no marks"; fail=1; }
[ "${count:-0}" -gt 20 ] || { echo "the spots-marked meter did not change"; fail=1; }
[ "${drawn:-0}" -gt 4000 ] || { echo "the deal showed no drawn numbers"; fail=1; }

# A borderless window: no frame was added around the client area.
frame=$(xwininfo -id "$win" | awk '/Border width/ {print $3}')
[ "$frame" = 0 ] || { echo "window has a border of $frame"; fail=1; }

kill -0 "$game_pid" || { echo "the game ended by itself"; cat "$work/game.log"; fail=1; }
[ $fail = 0 ] && echo "smoke: all checks passed"
exit $fail
