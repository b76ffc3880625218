#!/usr/bin/env bash
# The command line: the program's options work before or after a subcommand, and every usage error
# is one line on stderr and exit 2, with nothing run. Special files given as a script are refused
# at once, never waited on.
# Usage: usage.sh FURROWLINE FIXTURES
set -euo pipefail
game=$(realpath "$1") fixtures=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0 cases=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf 'set int coins 7\nframes 1\n' >save.script
printf 'expect int coins == 7\n' >check.script
printf 'scene Playground\nframes 60\n' >fixture.script
printf 'frames 1\n' >one.script
mkfifo fifo.script
touch plain-file

# ---- both orders: the same run, whichever side of the subcommand the program's options stand
ordered() {  # NAME EXPECTED-OUTPUT-PATTERN ARGS... ; runs ARGS and checks exit 0 and the output
  local name=$1 want=$2
  shift 2
  cases=$((cases + 1))
  local out
  if ! out=$(timeout 60 "$game" "$@" 2>&1); then fail "$name: exit $? for $*: $out"; return; fi
  [[ "$out" =~ $want ]] || fail "$name: output of $* does not match '$want': $out"
}
for order in before after; do
  d="$work/data-$order"
  if [ $order = before ]; then
    ordered "script, data folder $order" '' --data-dir "$d" script save.script
    ordered "script reads it back, data folder $order" '' --data-dir "$d" script check.script
    ordered "script on fixtures $order" '' --fixtures "$fixtures" script fixture.script
    ordered "digests $order" 'frame 60 hash' --hash-every 60 --fixtures "$fixtures" script fixture.script
    ordered "autoplay, data folder $order" 'level  0  won' --data-dir "$d/bot" --no-analytics autoplay --level 0
    ordered "validate, verbose $order" 'no problems' -v validate Menu
  else
    ordered "script, data folder $order" '' script save.script --data-dir "$d"
    ordered "script reads it back, data folder $order" '' script check.script --data-dir "$d"
    ordered "script on fixtures $order" '' script fixture.script --fixtures "$fixtures"
    ordered "digests $order" 'frame 60 hash' script fixture.script --fixtures "$fixtures" --hash-every 60
    ordered "autoplay, data folder $order" 'level  0  won' autoplay --level 0 --data-dir "$d/bot" --no-analytics
    ordered "validate, verbose $order" 'no problems' validate Menu -v
  fi
  [ -f "$d/settings.db" ] || fail "data folder $order: no store in $d"
  [ -f "$d/bot/settings.db" ] || fail "autoplay, data folder $order: no store in $d/bot"
  [ ! -e "$d/bot/analytics.jsonl" ] || fail "autoplay, --no-analytics $order: analytics were written"
done

# ---- usage errors: one line, exit 2, nothing else
usage_error() {  # PATTERN ARGS...
  local want=$1
  shift
  cases=$((cases + 1))
  local rc=0
  timeout 10 "$game" "$@" >out 2>err || rc=$?
  local lines
  lines=$(wc -l <err)
  if [ $rc -ne 2 ]; then fail "$*: exit $rc, not 2: $(cat err out)"; return; fi
  [ "$lines" -eq 1 ] || fail "$*: $lines lines on stderr: $(cat err)"
  [ ! -s out ] || fail "$*: wrote to stdout: $(cat out)"
  grep -q -- "$want" err || fail "$*: '$(cat err)' does not say '$want'"
}
usage_error 'expected a whole number from 1 to 5184000, got "abc"' --frames abc
usage_error 'expected a whole number from 1 to 5184000, got "0"' --frames 0
usage_error 'got "1.5"' --frames 1.5
usage_error 'got "99999999999999"' --frames 99999999999999
usage_error 'got " 7"' --frames " 7"
usage_error '--hash-every: expected a whole number' --hash-every -1
usage_error 'no folder "/no/such/folder"' --fixtures /no/such/folder --headless --frames 1
usage_error '"plain-file" is not a folder' --fixtures plain-file --headless --frames 1
usage_error '"plain-file" is not a folder' --data-dir plain-file --headless --frames 1
usage_error 'empty folder name' --data-dir "" --headless --frames 1
usage_error 'not expected: bogus' bogus
usage_error 'not expected: --bogus' --bogus
usage_error 'FILE is required' script
usage_error 'not expected: extra' script one.script extra
usage_error 'script .: is a folder, not a regular file' script .
usage_error 'script /dev/zero: is a character device, not a regular file' script /dev/zero
usage_error 'script fifo.script: is a FIFO, not a regular file' script fifo.script
usage_error 'script missing.script: No such file' script missing.script
usage_error 'expected a whole number from 0 to 24, got "25"' autoplay --level 25
usage_error 'got "x"' autoplay --level x
usage_error 'expected a whole number from 0 to 3, got "-1"' autoplay --vehicle -1
usage_error 'excludes' autoplay --level 0 --all
usage_error 'no folder "/no/content"' validate --content /no/content
if "$game" --help | grep -q -- --screenshot; then
  usage_error 'expected seconds from 0 to 86400, got "nan"' --screenshot x.png --after nan
  usage_error 'got "inf"' --screenshot x.png --after inf
  usage_error 'got "-1"' --screenshot x.png --after -1
  usage_error 'got "1e9"' --screenshot x.png --after 1e9
  usage_error 'requires --screenshot' --after 1
  usage_error 'expected a whole number from 0 to 24' --autoplay 25
  usage_error 'expected a whole number from 0 to 3' --autoplay 0 --vehicle 4
  usage_error 'expected WxH' --size 10x10
  usage_error 'excludes' --headless --screenshot x.png
fi
[ ! -e x.png ] || fail "a usage error took a picture"

# ---- help and version are no errors
cases=$((cases + 2))
"$game" --help | grep -q "Subcommands:" || fail "--help"
"$game" --version | grep -q "furrowline" || fail "--version"

echo "$cases cases, $failures failures"
[ "$failures" -eq 0 ]
