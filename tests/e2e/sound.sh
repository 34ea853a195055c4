#!/usr/bin/env bash
# A deal with the sound on, through a sound server started for the run (see
# tests/sound/sound_server.sh): the game must not freeze on its sounds, the
# deal must be stored as any other, and the server must really have played
# them. What the server played is recorded from its sink and cut into the
# sounds it heard, whose lengths are printed.
#   sound.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/../sound/sound_server.sh"
begin_run "$@"
recorder=""
# The server and the recorder end before lib.sh's cleanup waits for what is left.
trap '[ -n "$recorder" ] && kill "$recorder" 2>/dev/null; stop_sound_server; cleanup' EXIT
start_sound_server "$work"

# Everything the null sink plays, as 16-bit mono at the sounds' own rate.
rate=22050
# A short latency: the recorder writes as it goes, and loses little at its end.
parec -d "$sound_sink.monitor" --format=s16le --rate=$rate --channels=1 --latency-msec=20 \
  >"$work/heard.raw" 2>"$work/parec.log" &
recorder=$!

start_xvfb "$work"
start_game "$game" "$work"

changed() {  # before after x y w h: pixels that differ inside a rectangle of the window
  local geometry="$5x$6+$((X + $3))+$((Y + $4))"
  convert "$work/$1.png" -crop "$geometry" +repage "$work/crop-a.png"
  convert "$work/$2.png" -crop "$geometry" +repage "$work/crop-b.png"
  compare -metric AE "$work/crop-a.png" "$work/crop-b.png" null: 2>&1 | cut -d' ' -f1 || true
}

accept_terms
new_game
sleep 0.5
shot board
click 441 454  # Bet One
# However slow the build: until the credits meter shows the bet.
for _ in $(seq 50); do
  shot bet
  credits=$(changed board bet 458 405 85 18)
  [ "${credits:-0}" -gt 20 ] && break
  sleep 0.2
done
# All ten spots of the top row: a deal without a hit (and its sound) is then
# rare, about one in twenty.
for x in 113 159 204 250 296 341 387 433 478 524; do click $x 101; done
shot marked
click 534 453  # Start
started=$(date +%s%N)
# The reveal shows a number after each sound: the deal has ended once the
# board has stood still for a second. A game frozen on a sound stands still
# before its 20 numbers are out.
shot dealt
for _ in $(seq 120); do
  sleep 1
  cp "$work/dealt.png" "$work/before.png"
  shot dealt
  [ "$(changed before dealt 90 87 460 292)" = 0 ] && break
done
stood=$(date +%s%N)
echo "the deal stood still $(((stood - started) / 1000000 - 1000)) ms after Start (to within a second)"
drawn=$(changed marked dealt 90 87 460 292)
echo "pixels changed: credits meter $credits, board after the deal $drawn"
check '[ "${credits:-0}" -gt 20 ]' "Bet One changes the credits meter"
check '[ "${drawn:-0}" -gt 4000 ]' "the deal shows its drawn numbers"
check 'grep -q /libasound_module_pcm_pulse "/proc/$game_pid/maps"' "the game plays through ALSA's pulse plugin"
# The game answers after its deal: Keno Options opens the settings window.
options=""
for _ in $(seq 60); do
  click 92 456
  if xdotool search --onlyvisible --name '^Keno Settings$' >/dev/null 2>&1; then options=1; break; fi
  sleep 0.5
done
check '[ -n "$options" ]' "after the deal Keno Options opens the settings window"

quit_game
check game_ended "Yes to the quit question ends the program"
check '[ "$game_status" = 0 ]' "a quit ends the program with status 0 (it was $game_status)"
kill -INT "$recorder" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true
recorder=""
echo "stored: lastcredits=$(stored lastcredits) totalbet=$(stored totalbet) totaldeals=$(stored totaldeals) c1=$(stored c1) c10=$(stored c10) c11=$(stored c11)"
check '[ "$(stored totalbet)" = 1 ] && [ "$(stored totaldeals)" = 1 ]' "the deal is stored in the totals"
check '[ "$(stored c1)" = 1 ] && [ "$(stored c10)" = 1 ] && [ "$(stored c11)" = 0 ]' "the ticket is stored"
lastcredits=$(stored lastcredits)
check '[ -n "$lastcredits" ] && [ "$lastcredits" -ge 49 ]' "the credits are stored ($lastcredits)"

# The sounds the server played: stretches of sound parted by at least 20 ms
# of silence, with their lengths, and the time from each one's start to the
# next one's (the reveal waits 50 ms after each sound).
od -An -v -t d2 -w2 "$work/heard.raw" | awk -v rate=$rate '
  function ms(frames) { return sprintf(" %.0f", frames * 1000 / rate) }
  function close_sound() {
    if (start < 0) return
    n++
    lengths = lengths ms(last - start + 1)
    if (previous >= 0) steps = steps ms(start - previous)
    previous = start
    start = -1
  }
  BEGIN { start = -1; previous = -1; last = -1000000; gap = rate / 50 }
  { v = $1 < 0 ? -$1 : $1
    if (v > 16) { if (start >= 0 && NR - 1 - last > gap) close_sound(); if (start < 0) start = NR - 1; last = NR - 1 } }
  END { close_sound(); printf "%d\n%s\n%s\n", n, lengths, steps }' >"$work/heard.txt"
heard=$(sed -n 1p "$work/heard.txt")
echo "the server played $heard sounds, of these lengths in ms:$(sed -n 2p "$work/heard.txt")"
echo "from the start of each to the next, in ms:$(sed -n 3p "$work/heard.txt")"
check '[ "${heard:-0}" -ge 20 ]' "the server played a sound for each of the 20 drawn numbers ($heard)"

echo "screenshots and the recording in $work"
[ $fail = 0 ] && echo "sound: all checks passed"
exit $fail
