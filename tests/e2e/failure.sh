#!/usr/bin/env bash
# A signal that ends the game while the display is switched to 640x480: the
# desktop gets its size back, the game dies by that signal (a non-zero
# status), and the store is left as it was. Once with the settings window
# waiting for the player, once from inside the quit question's own loop.
#   failure.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
start_xvfb "$work"

# A first run asking for the full-screen mode, up to the settings window.
to_settings() {
  rm -rf "$work/config"
  mkdir -p "$work/config"
  printf '[options]\nfullmode=1\n' >"$store"
  start_game "$game" "$work"
  accept_terms
  sleep 0.5
  check '[ "$(screen_size)" = 640x480 ]' "the display is switched to 640x480 before the signal"
}

# Sends SIGTERM and checks the way out.
terminate() {  # where
  local where=$1 before
  before=$(md5sum <"$store")
  kill -TERM "$game_pid"
  check game_ended "SIGTERM $where ends the game"
  game_pid=""
  echo "SIGTERM $where: exit status $game_status, screen $(screen_size)"
  check '[ "$game_status" = $((128 + 15)) ]' "SIGTERM $where: the game dies by SIGTERM (status $game_status)"
  check '[ "$(screen_size)" = 1024x768 ]' "SIGTERM $where: the display is back at the desktop size"
  check '[ "$(md5sum <"$store")" = "$before" ]' "SIGTERM $where: the store is left as it was"
}

to_settings
shot settings
terminate "at the settings window"

to_settings
menu g e
find_window '^Corvana Video Keno!$'
shot question
terminate "during the quit question"

echo "screenshots in $work"
[ $fail = 0 ] && echo "failure: all checks passed"
exit $fail
