#!/usr/bin/env bash
# Odd --data-dir names: each is used as the folder it names (a value saved in one run is read back
# in the next, and nothing is made anywhere else); an empty name is refused with a message rather
# than taken for the player's own folder.
# Usage: data_dirs.sh FURROWLINE FIXTURES
set -euo pipefail
game=$(realpath "$1") fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"  # where a misread name would fall back to
cd "$work"
mkdir dirs && cd dirs

names=("with space" "q\"uo'te" $'new\nline' $'bytes \xff\xfe not UTF-8' "-leading dash" "--frames" "é")
for name in "${names[@]}"; do
  shown=$(printf '%q' "$name")
  printf 'set int coins 7\nframes 1\n' | "$game" --fixtures "$fixtures" --data-dir "$name" script - ||
    { echo "$shown: the first run failed"; exit 1; }
  printf 'expect int coins == 7\n' | "$game" --fixtures "$fixtures" --data-dir "$name" script - ||
    { echo "$shown: the value saved is not read back"; exit 1; }
  [ -f "$name/settings.db" ] || { echo "$shown: no store in the folder named"; exit 1; }
  rm -rf -- "$name"
  [ -z "$(ls -A)" ] || { echo "$shown: made something else:"; ls -A; exit 1; }
done

if err=$("$game" --headless --frames 1 --data-dir "" 2>&1); then
  echo "an empty --data-dir ran"; exit 1
fi
[[ "$err" == *"--data-dir"*"empty folder name"* ]] || { echo "an empty --data-dir: $err"; exit 1; }
[ ! -e "$XDG_DATA_HOME" ] || { echo "an empty --data-dir made the default folder"; exit 1; }
echo "${#names[@]} odd folder names used as named; an empty one refused"
