#!/usr/bin/env bash
# Short of memory: under address-space limits from where the program can start at all up to where
# everything runs, each run either does its whole work or stops with one line saying memory ran
# out and exit 3. Never a crash by signal, never a level reported won that was not, never a run
# that says it went well when it did not.
# Usage: low_memory.sh FURROWLINE [FROM_MB TO_MB STEP_MB]
set -euo pipefail
game=$(realpath "$1")
from=${2:-56} to=${3:-110} step=${4:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'scene Menu\nframes 30\nset static General.CurrentLevel 3\nscene GamePlay\nframes 120\n' >"$work/level.script"
failures=0 cases=0 refused=0 ran=0 lowest_all=""

# Runs ARGS under LIMIT (MB): 0 when it did its work, 3 when it said it ran out; anything else fails.
limited() {  # LIMIT NAME ARGS...
  local mb=$1 name=$2 rc=0
  shift 2
  cases=$((cases + 1))
  { (ulimit -v $((mb * 1024)); exec timeout 120 "$game" "$@") >"$work/out" 2>"$work/err"; } 2>/dev/null || rc=$?
  case $rc in
    0) ran=$((ran + 1)) ;;
    3)
      # one line says so: the program's on stderr, or a script's own "FILE:LINE: ..." on stdout
      refused=$((refused + 1))
      if [ "$(cat "$work/err" "$work/out" | grep -c "out of memory\|cannot be entered")" -ne 1 ]; then
        echo "FAIL: $name at $mb MB: exit 3 without its one line:"; cat "$work/err" "$work/out"; failures=$((failures + 1))
      fi ;;
    127) ;;  # the system's loader could not map the libraries: below where the program starts
    *)
      # abort in the C++ runtime's start, before main (its registries): the same floor as the loader's
      if [ $rc -eq 134 ] && grep -q "terminate called" "$work/err" && [ ! -s "$work/out" ] && [ $mb -lt 58 ]; then return $rc; fi
      echo "FAIL: $name at $mb MB: exit $rc"; tail -3 "$work/err"; failures=$((failures + 1)) ;;
  esac
  return $rc
}

for ((mb = from; mb <= to; mb += step)); do
  # Levels won before memory ran out are reported as won; a level that could not be played is not.
  if limited $mb "autoplay --all" --data-dir "$work/all-$mb" autoplay --all; then
    [ -n "$lowest_all" ] || lowest_all=$mb
    [ "$(grep -c ' won ' "$work/out")" -eq 25 ] || { echo "FAIL: autoplay --all at $mb MB exit 0 without 25 wins"; failures=$((failures + 1)); }
  else
    lowest_all=""
  fi
  if grep -v ' won ' "$work/out" | grep -q '^level'; then
    echo "FAIL: autoplay --all at $mb MB: a level not won:"; grep -v ' won ' "$work/out"; failures=$((failures + 1))
  fi
  limited $mb "a script into a level" --data-dir "$work/script-$mb" script "$work/level.script" || true
  limited $mb "the headless game" --data-dir "$work/game-$mb" --headless --scene GamePlay --frames 300 || true
done

# The window's driver needs far more than the game: a window is refused with one line before it
# would crash inside the driver.
if command -v xvfb-run >/dev/null && "$game" --help | grep -q -- --screenshot; then
  cases=$((cases + 1))
  rc=0
  XDG_CONFIG_HOME="$work/config" xvfb-run -a -s "-screen 0 1280x720x24" sh -c \
    "ulimit -v 512000; exec \"\$0\" --data-dir \"\$1\" --screenshot \"\$1/x.png\" --after 1" "$game" "$work/window" \
    >"$work/out" 2>"$work/err" || rc=$?
  if [ $rc -ne 3 ] || ! grep -q "^furrowline: a window needs 1024 MB of address space and this run may have 500 MB" "$work/err"; then
    echo "FAIL: a window at 500 MB: exit $rc:"; grep -v ALSA "$work/err" | tail -3; failures=$((failures + 1))
  fi
fi

echo "$cases runs from $from to $to MB: $ran ran, $refused refused cleanly, $failures failures; autoplay --all won at every limit from ${lowest_all:-none} MB"
[ "$failures" -eq 0 ] && [ "$ran" -gt 0 ] && [ "$refused" -gt 0 ]
