#!/usr/bin/env bash
# Signals that end the game in full-screen mode in the middle of a deal with
# the sound on (no sound card here: each sound sleeps for its length, which
# holds the game's thread). The desktop gets its size back at once, not when
# the sounds are over; the game is stored as a quit's Yes would store it,
# the deal counted as settled; the game dies by the signal. Once with SIGTERM
# at the usual speed, once with two SIGINTs 10 ms apart at the fastest speed.
#   signals.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
start_xvfb "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A first run with the full-screen mode and `delay`, up to a deal whose
# reveal is under way: spots 1 to 4, Bet One, Start.
to_deal() {  # delay
  rm -rf "$work/config"
  mkdir -p "$work/config"
  printf '[options]\nfullmode=1\ndelay=%s\n' "$1" >"$store"
  start_game "$game" "$work"
  accept_terms
  new_game
  check '[ "$(screen_size)" = 640x480 ]' "the display is switched to 640x480 before the deal"
  click 441 454
  for spot in "113 101" "158 101" "204 101" "250 101"; do click $spot; done
  xdotool mousemove $((X + 534)) $((Y + 453)) click 1
  sleep 0.4
}

# Sends the signals, then measures when the display is back and when the
# game has ended, and checks the store.
end_by() {  # signal status how-many
  local signal=$1 status=$2 times=$3 sent back=-1 gone=-1 t
  sent=$(now_ms)
  kill -"$signal" "$game_pid"
  # A game that has stored and ended within the gap takes no second signal.
  for _ in $(seq 2 "$times"); do sleep 0.01; kill -"$signal" "$game_pid" 2>/dev/null || true; done
  while [ $(($(now_ms) - sent)) -lt 10000 ]; do
    t=$(now_ms)
    [ "$back" = -1 ] && [ "$(screen_size)" = 1024x768 ] && back=$((t - sent))
    if [ "$gone" = -1 ] && ! kill -0 "$game_pid" 2>/dev/null; then gone=$((t - sent)); fi
    [ "$back" != -1 ] && [ "$gone" != -1 ] && break
    sleep 0.01
  done
  game_status=0
  wait "$game_pid" || game_status=$?
  game_pid=""
  echo "SIG$signal x$times: display back after ${back} ms, game ended after ${gone} ms, status $game_status"
  echo "  stored: lastcredits=$(stored lastcredits) coinsout=$(stored coinsout) hopper2=$(stored hopper2)" \
    "totalbet=$(stored totalbet) totaldeals=$(stored totaldeals) previousgame=$(stored previousgame)"
  check '[ "$back" -ge 0 ] && [ "$back" -le 1000 ]' "SIG$signal: the display is back within a second ($back ms)"
  check '[ "$gone" -ge 0 ] && [ "$gone" -le 2000 ]' "SIG$signal: the game ends within two seconds ($gone ms)"
  check '[ "$game_status" = "$status" ]' "SIG$signal: the game dies by the signal (status $game_status)"
  check '[ "$(screen_size)" = 1024x768 ]' "SIG$signal: the display stays at the desktop size"
  check '[ "$(stored previousgame)" = 1 ] && [ "$(stored totaldeals)" = 1 ] && [ "$(stored totalbet)" = 1 ]' \
    "SIG$signal: the game and its deal are stored"
  check '[ "$(stored c1)" = 1 ] && [ "$(stored c4)" = 1 ] && [ "$(stored c5)" = 0 ]' "SIG$signal: the ticket is stored"
  # 50 credits, one bet: whatever the draw, the credits hold the deal's win
  # exactly as the totals count it.
  local coinsout lastcredits
  coinsout=$(stored coinsout)
  lastcredits=$(stored lastcredits)
  check '[ -n "$coinsout" ] && [ "$lastcredits" = $((49 + ${coinsout:-0})) ] && [ "$(stored hopper2)" = "$coinsout" ]' \
    "SIG$signal: the credits count the deal's win ($lastcredits = 49 + $coinsout)"
}

to_deal 50
end_by TERM $((128 + 15)) 1

to_deal 1
end_by INT $((128 + 2)) 2

[ $fail = 0 ] && echo "signals: all checks passed"
exit $fail
