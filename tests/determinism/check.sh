#!/usr/bin/env bash
# Determinism of the headless game on the fixture scenes:
#  1. the same run twice gives the same state digest at every frame;
#  2. a level played with a save and a reload in the middle (the process ends, a new one starts on
#     the same data folder and enters the level again) ends in the state of the level played and
#     re-entered in one process;
#  3. the autoplay bot on a real level, twice, agrees at every frame.
# Usage: check.sh FURROWLINE FIXTURES
set -euo pipefail
game="$1" fixtures="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$game" --fixtures "$fixtures" "$@"; }

for n in 1 2; do
  run --data-dir "$work/twice$n" --headless --scene GamePlay --frames 600 --hash-every 1 | grep '^frame' >"$work/frames$n"
done
[ "$(wc -l <"$work/frames1")" -eq 600 ] || { echo "expected 600 digests"; exit 1; }
cmp "$work/frames1" "$work/frames2" || { echo "two runs differ:"; diff "$work/frames1" "$work/frames2" | head; exit 1; }
[ "$(sort -u -k4 "$work/frames1" | wc -l)" -gt 100 ] || { echo "the state hardly changes: the digest misses it"; exit 1; }

level='set int FirstTime 1
set int SelectedVehicle 1
set static General.CurrentLevel 1
scene GamePlay
walk 0.3 1
frames 150'
first="$level
call UIScript.Get_2X
frames 30"  # the level's reward: coins to be saved
digest() { run --data-dir "$1" script - | sed -n 's/^hash //p'; }
one=$(printf '%s\n%s\nhash\n' "$first" "$level" | digest "$work/one")
printf '%s\n' "$first" | run --data-dir "$work/saved" script - >/dev/null
reloaded=$(printf '%s\nhash\n' "$level" | digest "$work/saved")
lost=$(printf '%s\nhash\n' "$level" | digest "$work/lost")
[ -n "$one" ] && [ "$one" = "$reloaded" ] || { echo "after a reload: $reloaded, in one process: $one"; exit 1; }
[ "$lost" != "$one" ] || { echo "a lost save gives the same digest: the check sees nothing"; exit 1; }
echo "600 frames alike twice; a save and reload in the middle ends in $one, as in one process"

for n in 1 2; do
  "$game" --data-dir "$work/auto$n" --hash-every 1 autoplay --level 3 >"$work/auto$n.out"
done
cmp "$work/auto1.out" "$work/auto2.out" || { echo "autoplay runs differ:"; diff "$work/auto1.out" "$work/auto2.out" | head; exit 1; }
echo "autoplay --level 3 alike twice over $(grep -c "^frame" "$work/auto1.out") frames: $(grep -v "^frame" "$work/auto1.out")"
