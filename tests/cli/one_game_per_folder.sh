#!/usr/bin/env bash
# One game to a data folder: while a game runs on it, a second game, script or autopilot on the same
# folder says so in one line and exits 3, writing nothing; once the first has ended, killed
# included, the folder is free again. Two games on other folders run side by side.
# Usage: one_game_per_folder.sh FURROWLINE FIXTURES
set -euo pipefail
game=$(realpath "$1") fixtures=$(realpath "$2")
work=$(mktemp -d)
first=""
trap '[ -z "$first" ] || kill -KILL "$first" 2>/dev/null || true; rm -rf "$work"' EXIT
data="$work/data" failures=0 cases=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
printf 'set int coins 7\nframes 1\n' >"$work/write.script"
printf 'expect int coins == 5\n' >"$work/check.script"

# A game that holds the folder until killed: the gameplay scene for a day of frames.
hold() {
  printf 'set int coins 5\nframes 1\n' | "$game" --fixtures "$fixtures" --data-dir "$data" script - >/dev/null
  "$game" --data-dir "$data" --headless --scene GamePlay --frames 5184000 >/dev/null 2>&1 &
  first=$!
  for _ in $(seq 100); do
    [ "$(cat "$data/furrowline.lock" 2>/dev/null)" = "$first" ] && return
    sleep 0.1
  done
  fail "the first game never took the folder"
}

refused() {  # ARGS...
  cases=$((cases + 1))
  local rc=0
  timeout 60 "$game" "$@" >"$work/out" 2>"$work/err" || rc=$?
  local want="the data folder $data is in use by another Furrowline (process $first)"
  if [ $rc -ne 3 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -qF "$want" "$work/err"; then
    fail "$*: exit $rc, not 3 with the one line '$want':"
    cat "$work/err"
  fi
  grep -q won "$work/out" && fail "$*: the autopilot played on a folder in use"
  return 0
}

hold
refused --data-dir "$data" --headless --frames 10
refused --data-dir "$data" --fixtures "$fixtures" script "$work/write.script"
refused script "$work/write.script" --data-dir "$data"
refused --data-dir "$data" autoplay --level 0
refused autoplay --all --data-dir "$data"

# Elsewhere, a second game runs beside the first.
cases=$((cases + 1))
"$game" --data-dir "$work/other" --fixtures "$fixtures" script "$work/write.script" || fail "a game on another folder was refused"

# Killed, the first lets go of the folder; what it saved is still there, and nothing the refused
# runs would have written.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
cases=$((cases + 1))
"$game" --data-dir "$data" --fixtures "$fixtures" script "$work/check.script" || fail "after a kill: the folder is still taken, or lost its value"
cases=$((cases + 1))
"$game" --data-dir "$data" --fixtures "$fixtures" script "$work/write.script" || fail "after a kill: the folder is not free"
first=""

echo "$cases cases, $failures failures"
[ "$failures" -eq 0 ]
