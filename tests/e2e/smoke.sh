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

# A borderless window: no frame was added around the client area.
frame=$(xwininfo -id "$win" | awk '/Border width/ {print $3}')
[ "$frame" = 0 ] || { echo "window has a border of $frame"; fail=1; }

kill -0 "$game_pid" || { echo "the game ended by itself"; cat "$work/game.log"; fail=1; }
[ $fail = 0 ] && echo "smoke: all checks passed"
exit $fail
