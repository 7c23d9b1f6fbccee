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

# message_box: the id of the message box that the game shows, once it shows; fails after 20 s.
message_box() {
  local id
  for _ in $(seq 100); do
    for id in $(xwininfo -root -children | awk '/"Pelvaro"/ {print $1}'); do
      xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && echo "$id" && return
    done
    sleep 0.2
  done
  return 1
}

# stops TEXT COMMAND...: the command says TEXT on the terminal and in a window, and fails once that is closed.
stops() {
  local text=$1 box stopping
  shift
  "$@" >"$data/refusal.log" 2>&1 &
  stopping=$!
  if ! box=$(message_box); then
    kill "$stopping" 2>/dev/null || true
    fail "$* showed no message"
  fi
  xdotool key --window "$box" Return
  if wait "$stopping"; then fail "$* did not fail"; fi
  grep -qF -- "$text" "$data/refusal.log" || fail "$* did not say $text"
}

# commands LINE...: has the playtest carry them out on the same save.
commands() { printf '%s\n' "$@" | "$playtest" --data "$data/save" 2>"$data/playtest.log"; }

refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data "$data/other"
refuses "--bogus" "$game" --bogus
mkdir -p "$data/folder/store.db"
stops "store.db cannot be read" "$game" --data "$data/folder"
stops "Nowhere" "$game" --data "$data/other" --scene Nowhere
cp -r "$(dirname "$0")/../../config" "$data/config"
echo '{' >"$data/config/services.json"
stops "services.json" "$game" --data "$data/other" --config "$data/config"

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
stops "already running" "$game" --data "$data/save"

kill -TERM "$pid"
wait "$pid" || fail "SIGTERM ended the game with status $?"
# The panel that greets a returning player covers the cards until it is closed.
screen=$(commands launch 'wait 3' 'tap closeButton' 'wait 1' screen) || true
grep -qE '"name":"employeeEarningLevelText"[^}]*\. [2-9]"' <<<"$screen" || fail "the upgrade was not saved"
