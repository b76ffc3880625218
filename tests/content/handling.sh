#!/usr/bin/env bash
# The README's handling table is what `furrowline handling` measures now.
set -euo pipefail
furrowline="$1"
readme="$(cd "$(dirname "$0")/../.." && pwd)/README.md"
measured="$("$furrowline" handling)"
printed="$(sed -n '/^<!-- handling -->$/,/^<!-- \/handling -->$/p' "$readme" | sed '1d;$d')"
if [ "$measured" != "$printed" ]; then
  echo "README.md's handling table differs from what \`furrowline handling\` measures:"
  diff <(echo "$printed") <(echo "$measured") || true
  exit 1
fi
