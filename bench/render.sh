#!/bin/sh
# The rendering benchmark under a virtual 1280x720 display (Xvfb, Mesa's software OpenGL), with
# the machine's core count, which the software renderer's speed depends on.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
bench="$root/build/default/bench/fl_bench_render"
[ -x "$bench" ] || { echo "build the windowed game first: cmake --preset default && cmake --build --preset default" >&2; exit 1; }
echo "cores: $(nproc)"
exec xvfb-run -a -s "-screen 0 1280x720x24" "$bench" "$@"
