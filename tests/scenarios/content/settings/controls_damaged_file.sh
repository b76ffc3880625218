#!/usr/bin/env bash
# A damaged controls.json, as a player might leave one: the game moves it aside, keeping its bytes,
# writes nothing in its place, and plays with the default keys (controls_damaged_file.script).
# Usage: controls_damaged_file.sh FURROWLINE
set -euo pipefail
game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
damaged='{"keys": {"forward": ["i", "e"]'  # cut short, and E is the door's
printf '%s' "$damaged" >"$work/controls.json"
"$game" --config-dir "$work" script "$here/controls_damaged_file.script"
aside=$(ls "$work"/controls.json.damaged-*)
[ "$(cat "$aside")" = "$damaged" ] || { echo "the damaged file was not kept as it was"; exit 1; }
[ ! -e "$work/controls.json" ] || { echo "something was written in the damaged file's place"; exit 1; }
