#!/usr/bin/env bash
# A scene that cannot be entered ends the run with one line and exit 3, however it was asked for:
# the game started in it, a script's `scene`, the menu's loading bar, the autopilot. Nothing plays
# on in the scene it meant to leave, and no level is reported won.
# Usage: failed_loads.sh FURROWLINE FIXTURES
set -euo pipefail
game=$(realpath "$1") fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 cases=0

# The fixtures with their gameplay scene cut short.
broken="$work/broken"
mkdir -p "$broken/scenes"
ln -s "$fixtures/assets" "$broken/assets"
ln -s "$fixtures/prefabs" "$broken/prefabs"
cp "$fixtures/scenes/Menu.json" "$fixtures/scenes/Splash.json" "$broken/scenes/"
head -c 2000 "$fixtures/scenes/GamePlay.json" >"$broken/scenes/GamePlay.json"

printf 'scene GamePlay\nexpect scene GamePlay\n' >"$work/direct.script"
cat >"$work/menu.script" <<'SCRIPT'
set static EnableRespectivePanel.menuPanelNum 3
scene Menu
call MissionSelection.ModeSelected 0
set static General.CurrentLevel 1
call MissionSelection.Play
frames 120
expect scene GamePlay
SCRIPT

ended() {  # WHERE-THE-LINE-IS PATTERN ARGS...
  local stream=$1 want=$2
  shift 2
  cases=$((cases + 1))
  local rc=0
  timeout 60 "$game" --fixtures "$broken" --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err" || rc=$?
  local said
  said=$(grep -c -- "$want" "$work/$stream" || true)
  if [ $rc -ne 3 ] || [ "$said" -ne 1 ]; then
    echo "FAIL: $*: exit $rc, not 3 with one line on $stream matching '$want':"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
  fi
  if grep -q " won " "$work/out"; then echo "FAIL: $*: a level was reported won"; failures=$((failures + 1)); fi
}

cannot='the scene "GamePlay" cannot be entered: broken/scenes/GamePlay.json: invalid JSON'
ended err "^furrowline: $cannot" --headless --scene GamePlay --frames 10
ended out "direct.script:1: scene GamePlay: $cannot" script "$work/direct.script"
ended out "menu.script:6: frames 120: $cannot" script "$work/menu.script"
ended err "^furrowline: $cannot" autoplay --level 1

echo "$cases cases, $failures failures"
[ "$failures" -eq 0 ]
