# Shared by the end-to-end runs: a fresh X server, the real game started on
# it with a store of its own, and the ways to find, click and look at its
# windows from outside.
#   begin_run GAME WORK            -- $game, $work and $store, a fresh work folder
#   start_xvfb WORK                -- Xvfb on a free display, $display exported
#   start_game GAME WORK           -- the game on that display, $game_pid
# The caller sets `set -euo pipefail` and sources this file.

game_pid=""
xvfb=""
fail=0

# The run's arguments, and a fresh work folder with an empty config folder:
# sets $game, $work and $store (the game's store file, not there yet).
begin_run() {  # game work
  game=$1
  work=$2
  rm -rf "$work"
  mkdir -p "$work/config"
  store="$work/config/corvana video keno.ini"
}

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT

start_xvfb() {  # work
  local work=$1
  # Xvfb picks a free display number itself and writes it to a file once it
  # is ready to take clients.
  exec 9>"$work/display"
  Xvfb -displayfd 9 -noreset -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 9>&-
  display=""
  for _ in $(seq 100); do
    # The number is whole once its line has ended.
    if [ "$(wc -l <"$work/display")" -ge 1 ]; then display=$(head -n1 "$work/display"); break; fi
    sleep 0.1
  done
  [ -n "$display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  display=":$display"
  export DISPLAY=$display
}

start_game() {  # game work
  local game=$1 work=$2
  export XDG_CONFIG_HOME="$work/config"
  # The game must show its windows on this X server whatever platform the
  # caller's environment asks Qt for (offscreen, say, for the Qt tests).
  (cd "$(dirname "$game")" && QT_QPA_PLATFORM=xcb exec "$game") >"$work/game.log" 2>&1 &
  game_pid=$!
}

# A value of the game's store file, "$store", as the game wrote it.
stored() { sed -n "s/^$1=//p" "$store" 2>/dev/null; }

check() {  # condition message
  if ! eval "$1"; then echo "FAILED: $2"; fail=1; fi
}

# The stored game's money holds: a new game's 50 credits and every win are
# in the stored credits or were dealt, exactly as the totals count them.
check_money() {  # coins-dealt message
  local dealt=$1 coinsout lastcredits
  coinsout=$(stored coinsout)
  lastcredits=$(stored lastcredits)
  check '[ -n "$coinsout" ] && [ $((${lastcredits:-0} + dealt)) = $((50 + ${coinsout:-0})) ]' \
    "$2 ($lastcredits + $dealt = 50 + $coinsout)"
}

# The first shown window whose name matches and, when given, whose size is WxH.
find_window() {  # name-regex [WxH] -> sets WIN, X, Y, WIDTH, HEIGHT
  local name=$1 size=${2:-}
  for _ in $(seq 150); do
    for w in $(xdotool search --onlyvisible --name "$name" 2>/dev/null || true); do
      eval "$(xdotool getwindowgeometry --shell "$w")"
      if [ -z "$size" ] || [ "${WIDTH}x$HEIGHT" = "$size" ]; then WIN=$w; return 0; fi
    done
    sleep 0.1
  done
  echo "no window named $name ${size:+of size $size} appeared"
  describe_screen
  cat "$work/game.log"
  exit 1
}

# What is on the screen, for a run that did not find what it waited for:
# the game's shown windows, the keyboard's focus, and a screenshot.
describe_screen() {
  echo "screen $(screen_size), focus on $(xdotool getwindowfocus 2>/dev/null || echo none)"
  for w in $(game_windows); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    echo "  shown: $w \"$(xdotool getwindowname "$w")\" at $X,$Y size ${WIDTH}x$HEIGHT"
  done
  shot unfound
  echo "  screenshot: $work/unfound.png"
}

# The game's shown windows, menus and message boxes among them.
game_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | sort || true; }

# Waits until the keyboard's focus is on the last window found, so that the
# keys typed next reach it and not the window that had it before.
wait_focus() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WIN" ] && return 0
    sleep 0.1
  done
  echo "the keyboard's focus did not come to window $WIN"
  describe_screen
  exit 1
}

# Keys typed into the last window found, once it has the keyboard's focus.
keys() { wait_focus; xdotool key "$@"; }

# A menu of the last window found, opened by Alt and its letter, and one of
# its items chosen by its letter once the menu is shown.
menu() {  # menu-letter item-letter
  local before after
  before=$(game_windows)
  keys "alt+$1"
  for _ in $(seq 50); do
    after=$(game_windows)
    if [ -n "$(comm -13 <(echo "$before") <(echo "$after"))" ]; then
      xdotool key "$2"
      return 0
    fi
    sleep 0.1
  done
  echo "the menu of Alt+$1 did not open"
  describe_screen
  exit 1
}

click() {  # x y inside the last window found
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.3
}

# The terms ticked and accepted; the splash then hands over to the settings
# window, which is the last window found.
accept_terms() {
  find_window '^License Agreement\.$'
  click 135 230
  click 384 20
  find_window '^Keno Settings$'
}

# Game Menu, New Game, from the settings window: the notice hands over to
# the game window, which is the last window found.
new_game() {
  menu g n
  find_window '^Corvana Video Keno$' 641x479
}

# Game Menu, Exit, Yes, from the settings window.
quit_game() {
  find_window '^Keno Settings$'
  menu g e
  find_window '^Corvana Video Keno!$'
  keys y
}

shot() { import -display "$display" -window root "$work/$1.png"; }

screen_size() { xdpyinfo -display "$display" | awk '/dimensions:/ {print $2}'; }

# Waits until the game has ended, and keeps its exit status in $game_status;
# false when it is still running.
game_status=""
game_ended() {
  for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      game_status=0
      wait "$game_pid" || game_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
