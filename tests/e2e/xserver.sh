#!/usr/bin/env bash
# The X server killed under a running game, as a logout does on many
# desktops (X or Xwayland ends before any signal): the game is stored as a
# quit's Yes would store it, without asking, and ends as Qt ends a program
# whose X connection broke (status 1), touching the dead server no more.
# Two deals are played and a coin is bet but not dealt; the store then
# holds the game: the deals, the ticket, the totals and the coin counted
# back into the credits. Windowed with the server killed by SIGKILL and by
# SIGTERM, and in full-screen mode with the display switched.
#   xserver.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"

# A fresh server and game up to two deals dealt and a third coin bet:
# Bet One and spots 1 to 4, Start; Bet One, Start (the ticket stays); then
# Bet One.
to_bet() {  # fullmode
  rm -rf "$work/config"
  mkdir -p "$work/config"
  printf '[options]\nfullmode=%s\ndelay=1\nsound=1\n' "$1" >"$store"
  start_xvfb "$work"
  start_game "$game" "$work"
  accept_terms
  new_game
  if [ "$1" = 1 ]; then
    check '[ "$(screen_size)" = 640x480 ]' "full-screen mode: the display is switched before the deals"
  fi
  click 441 454
  for spot in "113 101" "158 101" "204 101" "250 101"; do click $spot; done
  for deal in 1 2; do
    [ "$deal" = 1 ] || click 441 454
    click 534 453
    # Twenty numbers at the fastest speed, the win counted, silently.
    sleep 3
  done
  click 441 454
  shot "bet-fullmode$1"
}

# Kills the X server and checks how the game ended and what it stored.
end_by_server() {  # signal fullmode
  local signal=$1 mode=$2 what="fullmode=$2, X killed by SIG$1"
  kill -"$signal" "$xvfb"
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
  check game_ended "$what: the game ends"
  [ -n "$game_status" ] || { kill -9 "$game_pid"; wait "$game_pid" 2>/dev/null || true; }
  game_pid=""
  echo "$what: status $game_status; stored: lastcredits=$(stored lastcredits) totalbet=$(stored totalbet)" \
    "coinsout=$(stored coinsout) hopper2=$(stored hopper2) totaldeals=$(stored totaldeals)" \
    "previousgame=$(stored previousgame) fullmode=$(stored fullmode)" \
    "marked=$(for n in $(seq 80); do [ "$(stored c$n)" = 1 ] && printf 'c%s ' "$n"; done)"
  check '[ "$game_status" = 1 ]' "$what: the game ends as Qt ends it, with status 1 (it was $game_status)"
  check 'grep -q "The X11 connection broke" "$work/game.log"' "$what: Qt reported the broken connection"
  check '! grep -q "I/O error\|XIO" "$work/game.log"' "$what: nothing spoke to the dead server on the way out"
  check '[ "$(stored previousgame)" = 1 ] && [ "$(stored totaldeals)" = 2 ] && [ "$(stored totalbet)" = 2 ]' \
    "$what: the game and its two deals are stored"
  check '[ "$(stored c1)" = 1 ] && [ "$(stored c4)" = 1 ] && [ "$(stored c5)" = 0 ]' "$what: the ticket is stored"
  # 50 credits, two coins dealt and a third bet: the third is back in the
  # credits, and the credits hold the wins exactly as the totals count them.
  check_money "$(stored totalbet)" "$what: the credits hold the bet coin and the wins"
  check '[ "$(stored hopper2)" = "$(stored coinsout)" ]' "$what: the hopper counts the wins"
  check '[ ! -e "$store.owner" ]' "$what: the store's lock is gone"
  mv "$work/game.log" "$work/game-$signal-$mode.log"
}

to_bet 0
end_by_server KILL 0
to_bet 0
end_by_server TERM 0
to_bet 1
end_by_server KILL 1

[ $fail = 0 ] && echo "xserver: all checks passed"
exit $fail
