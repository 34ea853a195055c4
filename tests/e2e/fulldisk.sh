#!/usr/bin/env bash
# The game's settings folder on a small file system that fills up: Save Game
# over an older saved game says the game could not be saved and leaves the
# older file whole; the quit says the game and settings could not be saved
# and asks, and leaves the store as the game last wrote it.
#   fulldisk.sh <game executable> <work dir>
# The file system is a tmpfs mounted for the run, in a mount namespace of its
# own (as root, or else as root of a user namespace); where neither can be
# had, the run is skipped (exit status 77).
set -euo pipefail
if [ -z "${KENO_E2E_OWN_MOUNTS:-}" ]; then
  if [ "$(id -u)" = 0 ]; then
    own=(unshare --mount --propagation private)
  else
    own=(unshare --user --map-root-user --mount --propagation private)
  fi
  if ! "${own[@]}" true 2>/dev/null; then
    echo "SKIPPED: no mount namespace can be made here (${own[*]} failed), so no tmpfs can be mounted"
    exit 77
  fi
  KENO_E2E_OWN_MOUNTS=1 exec "${own[@]}" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
begin_run "$@"
if ! mount -t tmpfs -o size=256k,mode=0700 tmpfs "$work/config"; then
  echo "SKIPPED: a tmpfs cannot be mounted here"
  exit 77
fi
start_xvfb "$work"

saved="$work/config/older.ksg"
filler="$work/config/filler"

# Fills the file system, then gives back the bytes asked for.
fill_leaving() {  # bytes
  dd if=/dev/zero of="$filler" bs=4k 2>/dev/null || true
  truncate -s "-$1" "$filler"
  echo "free on the settings' file system: $(df -B1 --output=avail "$work/config" | tail -n1) bytes"
}

# Game Menu, Save Game, from the settings window, to the file named; a
# file already there is replaced.
save_game_to() {  # path
  find_window '^Keno Settings$'
  xdotool windowfocus --sync "$WIN"
  menu g s
  find_window '^Save As$'
  keys ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 1
}

# The game's shown message box titled as given, as the last window found;
# false when none is shown within a few seconds.
message_box() {  # title
  for _ in $(seq 50); do
    for w in $(game_windows); do
      if [ "$(xdotool getwindowname "$w")" = "$1" ] &&
        xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
        WIN=$w
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

start_game "$game" "$work"
accept_terms
new_game
# The Change button brings the settings window back.
click 92 456

# An older saved game, written while there is room.
save_game_to "$saved"
check '[ -s "$saved" ]' "the older saved game is written"
older=$(md5sum <"$saved")

# A disk with no room at all: Save Game over the older one.
fill_leaving 0
save_game_to "$saved"
# QFileDialog asks, in a box of the same title and with the keyboard's
# focus, before it replaces a file.
asked=0
for w in $(game_windows); do [ "$(xdotool getwindowname "$w")" = "Save As" ] && asked=$((asked + 1)); done
check '[ $asked = 2 ]' "the file dialog asks before it replaces the older saved game"
xdotool key y
told=0
message_box "Corvana Video Keno" && told=1
shot save-game-on-full-disk
check '[ $told = 1 ]' "Save Game on a full disk shows a message"
check '[ "$(md5sum <"$saved")" = "$older" ]' "the older saved game is whole ($(stat -c %s "$saved") bytes)"
if [ $told = 1 ]; then keys Return; fi
sleep 0.5

# Another tool's notes beside the game's make the store more than the one
# page left free, and QSettings' lock file (under 200 bytes) less.
rm -f "$filler"
printf '\n[notes]\ntext=%s\n' "$(head -c 6000 /dev/zero | tr '\0' n)" >>"$store"
fill_leaving 4096
before=$(md5sum <"$store")
before_size=$(stat -c %s "$store")

find_window '^Keno Settings$'
xdotool windowfocus --sync "$WIN"
menu g e
find_window '^Corvana Video Keno!$'
keys y
sleep 1
check 'kill -0 "$game_pid"' "the quit on a full disk does not end the game unasked"
asked=0
message_box "Corvana Video Keno!" && asked=1
shot quit-on-full-disk
check '[ $asked = 1 ]' "the quit on a full disk asks"
check '[ "$(md5sum <"$store")" = "$before" ]' "the store is as the game last wrote it ($(stat -c %s "$store") of $before_size bytes)"
check 'grep -q "^license=1" "$store"' "the store still holds the terms' acceptance"
# Quit anyway.
if [ $asked = 1 ]; then keys y; fi
check game_ended "Quit anyway ends the game"
check '[ "$game_status" = 0 ]' "the game ends with status 0 (it was $game_status)"
check '[ "$(md5sum <"$store")" = "$before" ]' "the store is still as the game last wrote it"
check '[ ! -e "$store.lock" ]' "no lock of the settings library is left"

echo "screenshots in $work"
[ $fail = 0 ] && echo "fulldisk: all checks passed"
exit $fail
