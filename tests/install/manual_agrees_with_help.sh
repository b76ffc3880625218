#!/usr/bin/env bash
# The manual page and --help say the same: every option that --help lists, the program's and each
# subcommand's, is in the page as man shows it, with the subcommands, the files and the
# environment; and man finds nothing to warn about in it.
# Usage: manual_agrees_with_help.sh FURROWLINE
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$game" --manual >"$work/furrowline.6"
MANWIDTH=100 man --warnings -l -Tutf8 "$work/furrowline.6" 2>"$work/warnings" | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g' >"$work/page"
[ ! -s "$work/warnings" ] || { echo "man warns:"; cat "$work/warnings"; exit 1; }

# Options are the words after two spaces of indent at the start of a --help line.
options() { "$game" "$@" --help | grep -oE '^  (-[a-zA-Z],)?--?[a-z][a-z-]*' | tr ',' '\n' | sed 's/^ *//'; }
subcommands=$("$game" --help | sed -n '/^Subcommands:/,$p' | awk 'NR>1 && NF {print $1}')
[ -n "$subcommands" ] || { echo "--help lists no subcommands"; exit 1; }
missing=0
check() { grep -qF -- "$1" "$work/page" || { echo "not in the manual page: $1 ($2)"; missing=1; }; }
for o in $(options); do check "$o" "furrowline --help"; done
for sub in $subcommands; do
  grep -qE "^   $sub\$" "$work/page" || { echo "no section for the subcommand $sub"; missing=1; }
  for o in $(options "$sub"); do check "$o" "furrowline $sub --help"; done
done
for word in XDG_DATA_HOME XDG_CONFIG_HOME FURROWLINE_CONTENT settings.db display.json controls.json screenshots/; do
  check "$word" "files and environment"
done
exit $missing
