#!/usr/bin/env bash
# The scripted cloud restore in the game itself: the double holds a cloud copy for the simulated
# account "local-player"; cats signs in on the first loading screen, loads the copy and opens the
# hub. Usage: cats_cloud_run.sh CATS GAME_SERVER_DOUBLE
set -euo pipefail
CATS=$1
DOUBLE=$2
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
echo '{"Ticket":5,"Energy":60,"Gold":777777,"Diamond":4321,"LevelGamePlay":12,"NextLevel":0,"Tut":4}' > "$W/bundle.json"
coproc D { timeout 120 "$DOUBLE" --db "$W/double.db" --cloud local-player="$W/bundle.json" 2>"$W/double.log"; }
read -r -t 20 line <&"${D[0]}"
URL=${line#listening on }
status=0
timeout 100 "$CATS" --headless --prefs "$W/local.db" --setting cloud_url="$URL" --seconds 10 \
  --press ButtonLogin@1 --press _loginWithFacebook@2 --tap 725,375@3 --press ButtonLoad@5 \
  --tap 960,375@6 --press ButtonOpen@7 --screenshot "$W/hub.png" > "$W/cats.log" 2>&1 || status=$?
eval "exec ${D[1]}>&-"
wait || true
fail() {
  echo "cats_cloud_run: $1"
  tail -20 "$W/cats.log"
  exit 1
}
[ "$status" -eq 0 ] || fail "cats exited $status"
prefs=$(sqlite3 "$W/local.db" "select key || '=' || value from prefs where key in ('Gold','Diamond','typeLogin','userID') order by key")
expected=$'Diamond=4321\nGold=777777\ntypeLogin=1\nuserID=local-player'
[ "$prefs" = "$expected" ] || fail "the save holds: $prefs"
violations=$(sqlite3 "$W/double.db" "select count(*) from violations")
[ "$violations" = "0" ] || fail "the double saw $violations wire violation(s)"
[ -s "$W/hub.png" ] || fail "no screenshot"
echo "cats_cloud_run: restored Gold 777777, Diamond 4321, typeLogin 1, userID local-player; no violations"
