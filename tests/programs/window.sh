#!/usr/bin/env bash
# Runs the real game in a real window. Usage, under xvfb-run: window.sh GAME
set -euo pipefail
game=$1
playtest="$(dirname "$game")/playtest"
data=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  echo "FAILED: $1" >&2
  tail -n 30 "$data"/*.log >&2
  exit 1
}

# refuses TEXT COMMAND...: the command fails, and says TEXT.
refuses() {
  local text=$1
  shift
  if "$@" >"$data/refusal.log" 2>&1; then fail "$* did not fail"; fi
  grep -qF -- "$text" "$data/refusal.log" || fail "$* did not say $text"
}

# commands LINE...: has the playtest carry them out on the same save.
commands() { printf '%s\n' "$@" | "$playtest" --data "$data/save" 2>"$data/playtest.log"; }

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data "$data/other"
refuses "--bogus" "$game" --bogus
refuses "Nowhere" "$game" --data "$data/other" --scene Nowhere
cp -r "$(dirname "$0")/../../config" "$data/config"
echo '{' >"$data/config/services.json"
refuses "services.json" "$game" --data "$data/other" --config "$data/config"

# A player with coins to spend, whom no intro or launch offer awaits.
commands 'set int IsIntroCompleted 1' 'set int IsTutorialCompleted 1' launch 'wait 3' quit 'set int session_count 0' \
  'set int RemoveAds 1' 'set text TotalMoney {"value":900,"moneyPrefix":0}' >/dev/null || fail "no save could be prepared"

"$game" --data "$data/save" >"$data/game.log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pelvaro$') || fail "no window opened"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT > WIDTH)) || fail "the window is not upright"

# Click the profit upgrade until the game, once it has loaded, reports the purchase.
bought() { grep -qs earning_upgrade_1 "$data/save/events.jsonl"; }
for _ in $(seq 240); do
  bought && break
  xdotool mousemove --window "$window" $((WIDTH * 5 / 6)) $((HEIGHT * 7 / 8)) click 1
  sleep 0.5
done
bought || fail "the click bought nothing"
refuses "already running" "$game" --data "$data/save"

kill -TERM "$pid"
wait "$pid" || fail "SIGTERM ended the game with status $?"
# The panel that greets a returning player covers the cards until it is closed.
screen=$(commands launch 'wait 3' 'tap closeButton' 'wait 1' screen) || true
grep -qE '"name":"employeeEarningLevelText"[^}]*\. [2-9]"' <<<"$screen" || fail "the upgrade was not saved"
