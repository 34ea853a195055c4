#!/usr/bin/env bash
# How long the game takes to show its first window (the terms dialog, on a
# fresh store) against a bare Qt dialog of the same size, in one go on one
# fresh X server: the time from exec until the window is mapped, taken RUNS
# times each, alternating, with the medians and their ratio. A third column,
# the bare dialog with controls like the terms dialog's, shows how much of
# the difference is the fonts any such dialog loads before it is shown. Also
# says whether the print support libraries were loaded by the time the
# window appeared.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-15}
cmake --build "$build" -j8 --target corvana-keno keno_bare_dialog keno_map_timer >/dev/null
game=$(realpath "$build/bin/corvana-keno")
bare=$(realpath "$build/bench/keno_bare_dialog")
timer=$(realpath "$build/bench/keno_map_timer")

work=$(mktemp -d)
exec 9>"$work/display"
Xvfb -displayfd 9 -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 9>&-
trap 'kill $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ "$(wc -l <"$work/display")" -ge 1 ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

measure() {  # name command... ; appends "ms size libs" to $work/name
  local name=$1
  shift
  # A fresh store each time, so the game starts at its terms dialog.
  rm -rf "$work/config"
  mkdir -p "$work/config"
  XDG_CONFIG_HOME="$work/config" "$timer" "$@" >>"$work/$name"
}

# One unmeasured start of each first, so both find the files in the cache.
measure warm "$bare"
measure warm "$game"
for _ in $(seq "$runs"); do
  measure bare "$bare"
  measure game "$game"
  measure controls "$bare" --controls
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
game_ms=$(cut -d' ' -f1 "$work/game" | median)
echo "runs each:          $runs"
echo "bare Qt dialog:     median $bare_ms ms  (window $(cut -d' ' -f2 "$work/bare" | sort -u | tr '\n' ' '))"
controls_ms=$(cut -d' ' -f1 "$work/controls" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "game terms dialog:  median $game_ms ms  (window $(cut -d' ' -f2 "$work/game" | sort -u | tr '\n' ' '))"
echo "bare with controls: median $controls_ms ms"
echo "ratio game/bare:    $(ratio "$game_ms" "$bare_ms")"
echo "ratio game/bare with controls: $(ratio "$game_ms" "$controls_ms")"
echo "print support loaded at the first window: $(cut -d' ' -f3 "$work/game" | sort -u | tr '\n' ' ')"
