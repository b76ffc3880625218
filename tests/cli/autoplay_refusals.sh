#!/usr/bin/env bash
# The autopilot on scenes that lack what it plays with (fixtures, edited scenes) refuses by name,
# in one line and exit 3, instead of meeting a missing object as a null or an index past an end.
# Usage: autoplay_refusals.sh FURROWLINE FIXTURES
set -euo pipefail
game=$(realpath "$1") fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 cases=0

refused() {  # FIXTURES LEVEL VEHICLE EXPECTED
  cases=$((cases + 1))
  local rc=0
  timeout 60 "$game" --fixtures "$1" autoplay --level "$2" --vehicle "$3" >"$work/out" 2>"$work/err" || rc=$?
  if [ $rc -ne 3 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF -- "$4" "$work/err"; then
    echo "FAIL: level $2 on $1: exit $rc, not 3 with one line saying '$4':"
    cat "$work/err" "$work/out"
    failures=$((failures + 1))
  fi
  if grep -q "won" "$work/out"; then echo "FAIL: level $2 on $1 was reported won"; failures=$((failures + 1)); fi
}

# A folder of fixtures whose GamePlay scene is FILE, with the fixtures' assets and prefabs.
stand_in() {  # NAME FILE
  mkdir -p "$work/$1/scenes"
  ln -s "$fixtures/assets" "$work/$1/assets"
  ln -s "$fixtures/prefabs" "$work/$1/prefabs"
  cp "$2" "$work/$1/scenes/GamePlay.json"
  echo "$work/$1"
}

# The fixtures' gameplay scene has its 25 levels and four tractors, but no routes to drive.
for level in 0 4 24; do refused "$fixtures" $level 0 "autoplay: /Levels/Level$level has no Route with checkpoints"; done
refused "$(stand_in playground "$fixtures/scenes/Playground.json")" 0 0 "autoplay: the scene has no UIScript"
printf '{"objects": []}\n' >"$work/empty.json"
refused "$(stand_in empty "$work/empty.json")" 3 2 "autoplay: the scene has no UIScript"

echo "$cases cases, $failures failures"
[ "$failures" -eq 0 ]
