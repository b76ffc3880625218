#!/usr/bin/env bash
# The README's commands that no other test or CI step runs, run as the README writes them, with
# small values for the arguments in brackets; and the README's tables against what the program
# accepts. One group of commands a run, so that the groups run side by side:
#   play        ./tools/play with no display, in a window, and with the examples' arguments; --size
#   picture     --autoplay 0 --screenshot field.png --after 30, and bench/render.sh
#   soak        tools/kill_soak 1
#   low_space   tools/low_space 64 64, fresh and --returning (root, for the tmpfs)
#   tables      flags, subcommands, script commands and checks; validate on another content
#               folder; the debug preset
# Each command runs in a home of its own, so no player's progress or settings are touched. A window
# counts as good when it is up and the game still running a while later, then quits when told.
# Exit 77 (skipped) where xvfb-run, or root and a tmpfs mount, is missing.
# Usage: commands.sh GROUP FURROWLINE
set -euo pipefail
group=$1
game=$(realpath "$2")
src=$(cd "$(dirname "$0")/../.." && pwd)
readme="$src/README.md"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The tools' own defaults, as a player running them has them.
unset FURROWLINE FURROWLINE_CONTENT FL_BENCH_QUICK
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The text of a command as README.md writes it, so that this test follows when the README changes.
documented() { grep -qF -- "$1" "$readme" || fail "README.md no longer writes '$1': mend this test with it"; }

home=0
fresh_home() {  # a home of its own for the next command
  home=$((home + 1))
  export HOME="$work/home$home" XDG_DATA_HOME="$work/home$home/data" XDG_CONFIG_HOME="$work/home$home/config"
  mkdir -p "$XDG_CONFIG_HOME/furrowline"
}

# Runs COMMAND..., which must exit 0 and print a line matching each PATTERN (separated by |||).
runs() {  # PATTERNS COMMAND...
  local patterns=$1 out rc=0
  shift
  out=$(timeout 300 "$@" 2>&1) || rc=$?
  if [ $rc -ne 0 ]; then fail "$*: exit $rc: $(tail -5 <<<"$out")"; return; fi
  local want
  while IFS= read -r want; do
    [ -z "$want" ] || grep -qE -- "$want" <<<"$out" || fail "$*: no line matches '$want': $(tail -5 <<<"$out")"
  done < <(sed 's/|||/\n/g' <<<"$patterns")
  echo "ok: $*"
}

# Runs COMMAND... on a virtual display of SCREEN (WxH): its window must be up within a minute, the
# game still running 2 s later, and it must quit with 0 when told to (SIGTERM, as the desktop does).
# Prints the window's size.
in_window() {  # SCREEN COMMAND...
  local screen=$1
  shift
  # shellcheck disable=SC2016
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    "$@" >"'"$work"'/window.log" 2>&1 &
    pid=$!
    up=""
    for ((i = 0; i < 600; i++)); do
      xwininfo -name Furrowline 2>/dev/null | grep -q "Map State: IsViewable" && { up=1; break; }
      kill -0 $pid 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$up" ] || { echo "no window"; kill $pid 2>/dev/null; exit 1; }
    sleep 2
    kill -0 $pid 2>/dev/null || { echo "the game ended with its window up"; exit 1; }
    size=$(xwininfo -name Furrowline | awk "/Width:/ {w = \$2} /Height:/ {h = \$2} END {print w \"x\" h}")
    kill -TERM $pid
    rc=0
    wait $pid || rc=$?
    [ $rc -eq 0 ] || { echo "exit $rc when told to quit"; exit 1; }
    echo "$size"
  ' bash "$@"
}

windowed() {  # NAME EXPECTED-SIZE-OR-EMPTY SCREEN COMMAND...
  local name=$1 want=$2 size
  shift 2
  if ! size=$(in_window "$@"); then
    fail "$name: $size: $(grep -v '^ALSA' "$work/window.log" | tail -5)"
    return
  fi
  size=$(tail -1 <<<"$size")
  [ -z "$want" ] || [ "$size" = "$want" ] || { fail "$name: a window of $size, not $want"; return; }
  echo "ok: $name (a window of $size)"
}

needs_xvfb() { command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null || { echo "no xvfb-run or xwininfo: skipped"; exit 77; }; }

# A display settings file as the player's own, to see that a flag leaves it as it was.
saved_display() {  # W H
  printf '{"mode": "windowed", "width": %d, "height": %d, "vsync": true}\n' "$1" "$2" >"$XDG_CONFIG_HOME/furrowline/display.json"
  cp "$XDG_CONFIG_HOME/furrowline/display.json" "$work/display.before"
}
display_kept() {  # NAME
  cmp -s "$work/display.before" "$XDG_CONFIG_HOME/furrowline/display.json" ||
    fail "$1: display.json changed: $(cat "$XDG_CONFIG_HOME/furrowline/display.json")"
}

play() {
  needs_xvfb
  cd "$src"
  for text in '`./tools/play --fullscreen`' '`./tools/play --headless --frames 1200 --verbose`' \
              'Without a display it lets the' '(e.g. `--size 1920x1080`)'; do
    documented "$text"
  done
  fresh_home
  runs '^level  0  won' env -u DISPLAY -u WAYLAND_DISPLAY ./tools/play
  fresh_home
  runs "^ran 1200 frames of scene Splash|||\[debug\]|||store at $XDG_DATA_HOME/furrowline/settings.db" \
    ./tools/play --headless --frames 1200 --verbose
  fresh_home
  windowed "./tools/play, at its splash screen" "" 1280x720 ./tools/play
  [ -f "$XDG_DATA_HOME/furrowline/settings.db" ] || fail "./tools/play in a window kept no progress"
  fresh_home
  saved_display 640 360
  windowed "./tools/play --fullscreen" "" 1280x720 ./tools/play --fullscreen
  display_kept "./tools/play --fullscreen"
  fresh_home
  saved_display 640 360
  windowed "furrowline --size 1920x1080" 1920x1080 1920x1080 "$game" --size 1920x1080
  display_kept "--size 1920x1080"
}

picture() {
  needs_xvfb
  documented '`--autoplay 0 --screenshot field.png --after 30`'
  documented '`FL_BENCH_QUICK=1` it takes a twentieth of the samples'
  fresh_home
  # A small window, as a player's display settings may ask: the picture is 30 s of real frames.
  saved_display 320 320
  runs '' xvfb-run -a -s "-screen 0 1280x720x24" "$game" --autoplay 0 --screenshot field.png --after 30
  [ "$(head -c 8 field.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "field.png is no PNG"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 field.png | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x$h" = 320x320 ] || fail "field.png is ${w}x$h, not the window's 320x320"
  display_kept "--autoplay 0 --screenshot field.png --after 30"
  runs '^BM_FrameEmptyScene|||^BM_FrameBusiestLevel' env FL_BENCH_QUICK=1 "$src/bench/render.sh"
}

soak() {
  cd "$src"
  documented '`tools/kill_soak [KILLS]`'
  runs '^kills 1, restarts 1, committed values lost 0,' tools/kill_soak 1
}

low_space() {
  [ "$(id -u)" -eq 0 ] || { echo "not root, so no tmpfs to fill: skipped"; exit 77; }
  # Root in a container may still be refused a mount.
  mkdir trial
  mount -t tmpfs -o size=1m tmpfs trial 2>/dev/null || { echo "no tmpfs may be mounted here: skipped"; exit 77; }
  umount trial
  cd "$src"
  documented '`tools/low_space [--returning] [--no-analytics] [TOP [STEP]]`'
  runs '^a fresh folder: every session saved from 64 KiB free$' tools/low_space 64 64
  runs "^a returning player's folder: every session saved from 64 KiB free$" tools/low_space --returning 64 64
}

# The flags of a README table's first column, by the table's header row.
table_flags() {  # HEADER
  awk -v h="$1" '$0 == h {on = 1; next} on && !/^\|/ {on = 0} on {print}' "$readme" |
    awk -F' \\| ' 'NR > 1 {print $1}' | grep -oE '(^|[ `\[])--?[a-z][a-z-]*' | sed 's/^[ `[]//' | sort -u
}
# The options --help lists, the short forms apart.
help_flags() { "$game" "$@" --help | grep -oE '^  (-[a-zA-Z],)?--?[a-z][a-z-]*' | tr ',' '\n' | sed 's/^ *//' | sort -u; }
same() {  # WHAT README-LIST PROGRAM-LIST
  local only_readme only_program
  only_readme=$(comm -23 <(sort -u <<<"$2") <(sort -u <<<"$3") | tr '\n' ' ')
  only_program=$(comm -13 <(sort -u <<<"$2") <(sort -u <<<"$3") | tr '\n' ' ')
  [ -n "$2" ] || { fail "$1: README.md lists none"; return; }
  [ -z "$only_readme$only_program" ] ||
    { fail "$1: only in README.md: ${only_readme:-none}; only in the program: ${only_program:-none}"; return; }
  echo "ok: $1 ($(wc -w <<<"$2") alike)"
}
# The backticked words of the README's paragraph that starts with START, each one's first word.
paragraph_words() {  # START
  awk -v s="$1" 'index($0, s) == 1 {on = 1} on && /^$/ {exit} on {print}' "$readme" | tr '\n' ' ' |
    grep -oE '`[a-z][a-z-]*( [^`]*)?`' | sed 's/^`//; s/[ `].*//'
}

tables() {
  # Each flag of the README's two tables is one --help lists, and each one it lists is in them.
  same "the flags" "$(table_flags '| Flag | Meaning |')" "$(help_flags)"
  # Each subcommand has its rows in the tools' table, with every option its --help lists; the
  # others there are the program's own.
  local subs rows
  subs=$("$game" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && NF {print $1}')
  rows=$(awk '/^\| Command \| What it does \|$/ {on = 1; next} on && !/^\|/ {on = 0} on' "$readme" |
         awk -F' \\| ' 'NR > 1 {print $1}' | sed -n 's/^| `furrowline \([a-z]*\).*/\1/p' | sort -u)
  same "the subcommands" "$rows" "$subs"
  for sub in $subs; do
    local named own
    named=$(awk '/^\| Command \| What it does \|$/ {on = 1; next} on && !/^\|/ {on = 0} on' "$readme" |
            awk -F' \\| ' -v s="| \`furrowline $sub" 'index($1, s) == 1 {print $1}' |
            { grep -oE '\--[a-z][a-z-]*' || true; } | sort -u)
    own=$(help_flags "$sub" | grep -vxE -- '-h|--help' || true)
    for o in $own; do grep -qx -- "$o" <<<"$named" || fail "furrowline $sub: $o is not in its README row"; done
    for o in $named; do
      grep -qx -- "$o" <<<"$own" || help_flags | grep -qx -- "$o" || fail "furrowline $sub: README names $o, which it does not take"
    done
  done
  echo "ok: each subcommand's options are in its README rows"

  # The script commands and checks the README names are the ones the script language has.
  local script="$src/app/automation/script.cpp"
  local commands checks
  commands=$(paragraph_words 'Scripts are one command per line' | grep -vxE 'expect|holding' || true)
  commands+=$'\n'$(awk '/^\| Command or check \| Meaning \|$/ {on = 1; next} on && !/^\|/ {on = 0} on' "$readme" |
                   sed -n 's/^| `\([a-z]*\) .*/\1/p' | grep -vx expect)
  commands+=$'\nexpect'
  same "the script commands" "$(sort -u <<<"$commands")" "$(grep -oE '\bc == "[a-z-]+"' "$script" | cut -d'"' -f2 | sort -u)"
  checks=$(paragraph_words 'A CHECK, after' | grep -vxE 'expect|until|holds')
  same "the checks" "$checks" "$(grep -oE '\bwhat == "[a-z-]+"' "$script" | cut -d'"' -f2 | sort -u)"
  # And each of them, given no arguments, is known to the game: refused for its words, never unknown.
  local word
  for word in $(sort -u <<<"$commands"); do
    if printf '%s\n' "$word" | "$game" script - 2>&1 | grep -q "unknown command"; then fail "script: $word is unknown"; fi
  done
  for word in $checks; do
    if printf 'expect %s\n' "$word" | "$game" script - 2>&1 | grep -q "unknown check"; then fail "script: the check $word is unknown"; fi
  done
  echo "ok: the game knows each command and check"

  # furrowline validate [SCENE...] [--content DIR], and FURROWLINE_CONTENT: a content folder with a
  # broken menu is the one read, and --content wins over the variable.
  documented '`furrowline validate [SCENE...] [--content DIR]`'
  cp -r "$src/content" other
  echo '{' >other/scenes/Menu.json
  runs '^1 scene, no problems$' "$game" validate Menu --content "$src/content"
  local out rc
  for how in "--content" "FURROWLINE_CONTENT"; do
    rc=0
    if [ $how = --content ]; then
      out=$("$game" validate Menu --content other 2>&1) || rc=$?
    else
      out=$(FURROWLINE_CONTENT=other "$game" validate Menu 2>&1) || rc=$?
    fi
    [ $rc -eq 1 ] && grep -q 'other/scenes/Menu.json' <<<"$out" || fail "validate Menu, $how other: exit $rc: $out"
  done
  runs '^1 scene, no problems$' env FURROWLINE_CONTENT=other "$game" validate Menu --content "$src/content"

  # controls.json as the README writes it, its "..." left out: read as it is, never moved aside.
  documented '(`{"keys": {"forward": ["w", "up"], ...}, "gamepad": {"forward":'
  mkdir config
  echo '{"keys": {"forward": ["w", "up"]}, "gamepad": {"forward": ["dpad_up", "stick_up", "right_trigger"]}}' >config/controls.json
  runs '' "$game" --config-dir config script - <<<'frames 2'
  [ "$(ls config)" = controls.json ] || fail "the README's controls.json was not taken as it is: $(ls config)"

  # cmake --preset default  # also: debug, asan (asan is CI's second suite)
  documented 'cmake --preset default              # also: debug, asan'
  runs 'Build files have been written' env -C "$src" cmake --preset debug -B "$work/debug"
}

case $group in
  play | picture | soak | low_space | tables) $group ;;
  *) echo "no group $group"; exit 2 ;;
esac
[ "$failures" -eq 0 ]
