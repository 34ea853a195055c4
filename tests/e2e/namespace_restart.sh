#!/usr/bin/env bash
# A copy killed in a process namespace (a container, a sandboxed package)
# leaves a lock naming its number there; the next start in a fresh namespace
# gets that same number, and must still come up with its first window, not
# with the box that says the game is already running.
#   namespace_restart.sh <game executable> <work dir>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$@"
start_xvfb "$work"

# A new process namespace with its own /proc, whose processes all go when
# the unshare that made it does: as root plainly, elsewhere inside a user
# namespace of its own.
ns=(unshare --pid --fork --mount-proc --kill-child)
[ "$(id -u)" = 0 ] || ns=(unshare -Ur --pid --fork --mount-proc --kill-child)
if ! "${ns[@]}" true 2>"$work/unshare.log"; then
  echo "no process namespace can be made here: $(cat "$work/unshare.log")"
  exit 77
fi

# Its number inside its own namespace, the last of the numbers it has.
inner_pid() { awk '/^NSpid:/ {print $NF}' "/proc/$1/status" 2>/dev/null || true; }

# The game started in a fresh namespace whose first process is a shell that
# only waits for it: the game is always the namespace's process 2, as under
# a container's init. Sets $init (the shell) and $game_pid, as seen from
# here; its output goes to game.log, where the shared helpers look for it.
# A child seen before the namespace is made (the subshell's own helpers, say)
# is passed over: the shell is the one that is process 1 in its namespace.
init=""
first_child() { awk '{print $1}' "/proc/$1/task/$1/children" 2>/dev/null || true; }
start_in_namespace() {
  export XDG_CONFIG_HOME="$work/config"
  local dir child
  dir=$(dirname "$game")
  (cd "$dir" && QT_QPA_PLATFORM=xcb exec "${ns[@]}" sh -c '"$0" & wait' "$game") >"$work/game.log" 2>&1 &
  local unshare=$!
  init="" game_pid=""
  for _ in $(seq 100); do
    child=$(first_child "$unshare")
    if [ -n "$child" ] && [ "$(inner_pid "$child")" = 1 ]; then
      init=$child
      game_pid=$(first_child "$init")
      [ -z "$game_pid" ] || return 0
    fi
    sleep 0.1
  done
  echo "the game did not start in its namespace"
  cat "$work/game.log"
  exit 1
}
trap '[ -n "$init" ] && kill -9 "$init" 2>/dev/null; cleanup' EXIT

# The process a lock file names, its first line.
lock_pid() { head -n1 "$store.owner" 2>/dev/null || true; }

# The first copy: its first window shown, its lock made.
start_in_namespace
find_window '^License Agreement\.$'
first_inner=$(inner_pid "$game_pid")
echo "first copy: process $game_pid here, $first_inner in its namespace"
check '[ "$(lock_pid)" = "$first_inner" ]' "the first copy's lock names it, process $first_inner ($(lock_pid))"

# Killed outright: the lock stays, naming that number.
kill -9 "$game_pid"
for _ in $(seq 50); do kill -0 "$init" 2>/dev/null || break; sleep 0.1; done
check '! kill -0 "$init" 2>/dev/null' "the first copy's namespace has ended"
check '[ "$(lock_pid)" = "$first_inner" ]' "the killed copy's lock is left, naming process $first_inner"
mv "$work/game.log" "$work/first.log"

# The next start, in a namespace of its own, has the number the lock names.
start_in_namespace
second_inner=$(inner_pid "$game_pid")
echo "next start: process $game_pid here, $second_inner in its namespace"
check '[ "$second_inner" = "$first_inner" ]' "the next start is process $first_inner too ($second_inner)"
find_window '^License Agreement\.$'
shot second
echo "second start's screen: $work/second.png"
check 'kill -0 "$game_pid"' "the next start runs"
check '[ -z "$(xdotool search --onlyvisible --name "^Corvana Video Keno$" 2>/dev/null)" ]' \
  "no box says that the game is already running"
check '[ "$(lock_pid)" = "$second_inner" ]' "the next start holds the lock"
# Held for the run: a third start, in a namespace of its own too, is kept out.
third_log="$work/third.log"
(cd "$(dirname "$game")" && QT_QPA_PLATFORM=xcb exec "${ns[@]}" "$game") >"$third_log" 2>&1 &
third=$!
box=""
for _ in $(seq 150); do
  box=$(xdotool search --onlyvisible --name '^Corvana Video Keno$' 2>/dev/null | head -n1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
check '[ -n "$box" ]' "a third start while the second runs says that the game is already running"
shot third
[ -n "$box" ] && xdotool windowfocus --sync "$box" key Return
status=0
for _ in $(seq 100); do kill -0 "$third" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$third" 2>/dev/null; then
  check false "the third start ends once its box is dismissed"
  kill -9 "$third" 2>/dev/null || true
else
  wait "$third" || status=$?
  check '[ "$status" != 0 ]' "the third start ends as a copy that did not run (status $status)"
fi
check 'kill -0 "$game_pid"' "the second copy runs on"
exit $fail
