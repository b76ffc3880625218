#!/usr/bin/env bash
# tools/screens as the README runs it: every picture its script names is written, at both sizes,
# as a JPEG. Skipped (77) only where there is no Xvfb to draw in.
# Usage: pictures.sh FURROWLINE
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
command -v xvfb-run >/dev/null || { echo "no xvfb-run: skipped"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
FURROWLINE="$1" "$src/tools/screens" "$out"
names=$(sed -n 's/^picture \([^ #]*\).*/\1/p' "$src/tools/screens.script")
[ -n "$names" ] || { echo "tools/screens.script names no pictures"; exit 1; }
for size in 1280x720 1024x768; do
  for name in $names; do
    file="$out/$size/$name.jpg"
    [ -s "$file" ] || { echo "missing: $size/$name.jpg"; exit 1; }
    # A JPEG starts with the SOI marker, FF D8.
    [ "$(head -c 2 "$file" | od -An -tx1 | tr -d ' ')" = "ffd8" ] || { echo "not a JPEG: $size/$name.jpg"; exit 1; }
  done
done
echo "$(echo $names | wc -w) pictures at each size"
