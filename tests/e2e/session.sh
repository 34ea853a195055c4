#!/usr/bin/env bash
# A session manager's save request at logout (XSMP SaveYourself: shutdown,
# save both local and global data, any interaction allowed), sent by a real
# session manager that the game joined through SESSION_MANAGER, as on a
# desktop. By the time the game answers that it is done, the store holds
# the game as a quit's Yes would store it, asked nothing: a deal dealt, the
# ticket, and a coin bet but not dealt counted back into the credits. The
# game runs on: the logout may yet be cancelled. When the session manager
# then tells it to end, it ends at once, asking nothing, stored again.
#   session.sh <game executable> <work dir> <send_close> <session_manager>
set -euo pipefail
source "$(dirname "$0")/lib.sh"
begin_run "$1" "$2"
session_manager=$4
sm_pid=""
trap '[ -z "$sm_pid" ] || kill "$sm_pid" 2>/dev/null || true; cleanup' EXIT
start_xvfb "$work"

# The session manager's commands go through a pipe kept open here.
mkfifo "$work/sm.in"
"$session_manager" <"$work/sm.in" >"$work/sm.out" 2>"$work/sm.err" &
sm_pid=$!
exec 8>"$work/sm.in"

# Waits for a line of the session manager's; false after ten seconds.
sm_said() {  # regex
  for _ in $(seq 100); do
    grep -q "$1" "$work/sm.out" && return 0
    sleep 0.1
  done
  return 1
}
sm_said '^SESSION_MANAGER=' || { echo "the session manager did not start"; cat "$work/sm.err"; exit 1; }
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$work/sm.out")
export SESSION_MANAGER

printf '[options]\ndelay=1\nsound=1\n' >"$store"
start_game "$game" "$work"
accept_terms
new_game
check 'sm_said "^registered$"' "the game joins the session"
# Bet One, spots 1 to 4, Start; then Bet One, not dealt.
click 441 454
for spot in "113 101" "158 101" "204 101" "250 101"; do click $spot; done
click 534 453
sleep 3
click 441 454
shot bet

echo save >&8
check 'sm_said "^save done"' "the game answers the save request"
echo "stored at the save: lastcredits=$(stored lastcredits) totalbet=$(stored totalbet) coinsout=$(stored coinsout)" \
  "hopper2=$(stored hopper2) totaldeals=$(stored totaldeals) previousgame=$(stored previousgame)"
check 'grep -q "^save done 1$" "$work/sm.out"' "the save succeeds"
check '! grep -q "asked to interact" "$work/sm.out"' "the game asks the player nothing"
check '[ "$(stored previousgame)" = 1 ] && [ "$(stored totaldeals)" = 1 ] && [ "$(stored totalbet)" = 1 ]' \
  "the game and its deal are stored"
check '[ "$(stored c1)" = 1 ] && [ "$(stored c4)" = 1 ] && [ "$(stored c5)" = 0 ]' "the ticket is stored"
check_money 1 "the credits hold the bet coin and the win"
check 'kill -0 "$game_pid"' "the game runs on after the save"

# The logout goes ahead: the coin bet before the save is dealt first, then
# the session manager tells the game to end. It ends at once, asking
# nothing, with the second deal stored.
find_window '^Corvana Video Keno$' 641x479
click 534 453
sleep 3
echo die >&8
if game_ended; then
  check '[ "$game_status" = 0 ]' "the game ends with status 0 at the session manager's word (it was $game_status)"
else
  check false "the game ends at the session manager's word"
  describe_screen
fi
echo "stored at the end: lastcredits=$(stored lastcredits) totalbet=$(stored totalbet) coinsout=$(stored coinsout)" \
  "hopper2=$(stored hopper2) totaldeals=$(stored totaldeals)"
check '[ "$(stored totaldeals)" = 2 ] && [ "$(stored totalbet)" = 2 ]' "the deal after the save is stored"
check_money 2 "the credits hold both deals' wins"
check '[ ! -e "$store.owner" ]' "the store's lock is gone"


echo "screenshots in $work"
[ $fail = 0 ] && echo "session: all checks passed"
exit $fail
