#!/usr/bin/env bash
# The scripted PvP loop in the game itself: the full save signed in as "local-player", the double
# with 50 players. The first run opens the lobby (a new player: registered on rank 51); the second
# fights the first card, presses the result panel's OK and comes back to the reopened lobby.
# Usage: cats_pvp_run.sh CATS GAME_SERVER_DOUBLE WRITE_FULL_SAVE
set -euo pipefail
CATS=$1
DOUBLE=$2
SAVE=$3
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
"$SAVE" "$W/save.db" > /dev/null
sqlite3 "$W/save.db" "insert or replace into prefs(key,value) values('userID','local-player'),('typeLogin',1)"
coproc D { timeout 400 "$DOUBLE" --db "$W/double.db" --ranks 50 2>"$W/double.log"; }
read -r -t 20 line <&"${D[0]}"
URL=${line#listening on }
S="--setting pvp_url=$URL --setting geo_url=$URL --setting geo_key=0123456789abcdef0123456789abcdef"
fail() {
  echo "cats_pvp_run: $1"
  tail -20 "$W/cats.log" 2>/dev/null || true
  exit 1
}
status=0
# shellcheck disable=SC2086
timeout 150 "$CATS" --headless --prefs "$W/save.db" $S --seconds 7 --press ButtonOpen@4 --press ButtonPvP@5 \
  --screenshot "$W/lobby.png" > "$W/cats.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the lobby run exited $status"
first=$(sqlite3 "$W/double.db" "select rank || ' ' || energy from pvp where userID='local-player'")
[ "$first" = "51 5" ] || fail "after the lobby run the double holds: $first"
# shellcheck disable=SC2086
timeout 300 "$CATS" --headless --prefs "$W/save.db" $S --seconds 160 --press ButtonOpen@4 --press ButtonPvP@5 \
  --press ButtonStart_0@7 --press ButtonOK@150 --screenshot "$W/back.png" > "$W/cats.log" 2>&1 || status=$?
eval "exec ${D[1]}>&-"
wait || true
[ "$status" -eq 0 ] || fail "the battle run exited $status"
row=$(sqlite3 "$W/double.db" "select rank || ' ' || energy from pvp where userID='local-player'")
history=$(sqlite3 "$W/double.db" "select count(*) from history where userID='local-player'")
violations=$(sqlite3 "$W/double.db" "select count(*) from violations")
[ "${row#* }" = "4" ] && [ "${row% *}" -lt 51 ] || fail "the double holds rank and energy: $row"
[ "$history" = "1" ] || fail "the double holds $history battles"
[ "$violations" = "0" ] || fail "the double saw $violations wire violation(s)"
[ -s "$W/lobby.png" ] && [ -s "$W/back.png" ] || fail "no screenshot"
echo "cats_pvp_run: registered on rank 51; after one battle rank and energy $row, $history battle, no violations"
