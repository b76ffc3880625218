#!/usr/bin/env bash
# content/ is what the content tools make: regenerate it into a scratch folder and compare.
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
python3 "$src/tools/make_assets.py" --out "$out"
python3 "$src/tools/make_content.py" --out "$out"
if ! diff -r "$src/content" "$out" >"$out.diff"; then
  echo "content/ differs from what tools/make_assets.py and tools/make_content.py make:"
  head -n 40 "$out.diff"
  rm -f "$out.diff"
  exit 1
fi
rm -f "$out.diff"
