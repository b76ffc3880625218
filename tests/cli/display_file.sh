#!/usr/bin/env bash
# The windowed game with something other than a settings file as display.json, at start and put
# there while it runs: it is moved aside like a damaged file, the defaults apply, and the game goes
# on to take its picture. Needs xvfb-run.
# Usage: display_file.sh FURROWLINE
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 cases=0

windowed() {  # NAME MAKE-AT-START MAKE-WHILE-RUNNING
  cases=$((cases + 1))
  local config="$work/$1/config" file="$work/$1/config/furrowline/display.json" rc=0
  mkdir -p "$(dirname "$file")"
  echo '{"mode": "windowed", "width": 1280, "height": 720, "vsync": true}' >"$file"
  eval "$2"
  (sleep 2; eval "$3") &
  XDG_CONFIG_HOME="$config" timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" \
    "$game" --data-dir "$work/$1/data" --screenshot "$work/$1/x.png" --after 4 >"$work/out" 2>&1 || rc=$?
  wait
  if [ $rc -ne 0 ] || [ ! -s "$work/$1/x.png" ]; then
    echo "FAIL: $1: exit $rc, picture $( [ -s "$work/$1/x.png" ] && echo taken || echo missing)"; grep -v ALSA "$work/out" | tail -3
    failures=$((failures + 1))
  fi
  ls "$file".damaged-* >/dev/null 2>&1 || { echo "FAIL: $1: nothing was moved aside"; failures=$((failures + 1)); }
  grep -q "not a regular file; moved to" "$work/out" || { echo "FAIL: $1: not said"; failures=$((failures + 1)); }
}

windowed folder-at-start 'rm "$file"; mkdir -p "$file/inside"' ':'
windowed fifo-at-start 'rm "$file"; mkfifo "$file"' ':'
windowed zero-at-start 'rm "$file"; ln -s /dev/zero "$file"' ':'
windowed folder-while-running ':' 'rm "$file"; mkdir -p "$file/inside"'

echo "$cases cases, $failures failures"
[ "$failures" -eq 0 ]
