"""Runs every benchmark program of a build and prints its figures against their budgets."""

import json
import os
import platform
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# figure, program, benchmark, counter, budget: ("<=", limit), ("==", value) or None (reported)
ROWS = [
    ("headless frame, busiest field level worked: 25 levels loaded / alone", "gameplay", "BusiestFieldLevelFrame", "ratio", ("<=", 1.1)),
    ("physics step of that level / Bullet stepping it directly", "physics", "LevelStepAgainstBullet", "ratio", ("<=", 1.3)),
    ("frame of 10,000 running behaviours, median µs", "frame", "RunningBehaviours", "median_us", ("<=", 50)),
    ("  with 10,000 disabled ones / without", "frame", "RunningBehaviours", "disabled_ratio", ("<=", 1.05)),
    ("frame with 10,000 pending delayed calls and routines / none", "frame", "PendingDelayedCallsAndRoutines", "ratio", ("<=", 1.05)),
    ("load of the gameplay scene / parsing its JSON", "scene_load", "GamePlayLoadAgainstParse", "ratio", ("<=", 3)),
    ("store commits in frames rewriting unchanged values", "gameplay", "SteadyFrames", "commits", ("==", 0)),
    ("heap allocations in steady-state headless frames", "gameplay", "SteadyFrames", "steady_allocations", ("==", 0)),
    ("p99 / median headless frame time over 10,000 frames", "gameplay", "FrameTimeTail", "p99_over_median", ("<=", 2)),
    ("draw calls of the busiest level: 25 levels loaded - 1", "gameplay", "DrawCalls", "difference", ("==", 0)),
]


# The busiest level's frame against an empty scene's: at most 1.5 times the ratio before shadows,
# anti-aliasing, the sky and the effects (30.4 ms against 1.41 ms).
RENDER_BUDGET = ("<=", 32.3)


def run_program(binary, quick):
    env = dict(os.environ, FL_BENCH_QUICK="1" if quick else "")
    out = subprocess.run([str(binary), "--benchmark_format=json"], env=env, check=True, capture_output=True, text=True)
    return {b["name"].split("/")[0]: b for b in json.loads(out.stdout)["benchmarks"]}


def render_figures(build, quick):
    """The windowed frame under Xvfb against an empty scene's, if the windowed build exists."""
    binary = build / "bench" / "fl_bench_render"
    if not binary.exists() or not shutil.which("xvfb-run"):
        return None
    env = dict(os.environ, FL_BENCH_QUICK="1" if quick else "")
    cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", str(binary), "--benchmark_format=json"]
    out = subprocess.run(cmd, env=env, check=True, capture_output=True, text=True)
    runs = {b["name"].split("/")[0]: b for b in json.loads(out.stdout)["benchmarks"]}
    level, empty = runs["BM_FrameBusiestLevel"], runs["BM_FrameEmptyScene"]
    return level["median_ms"] / empty["median_ms"], level["median_ms"], empty["median_ms"], level.get("draw_calls")


def peak_memory_mb(build):
    """The largest resident set of the headless game playing the gameplay scene for 60 s."""
    with tempfile.TemporaryDirectory() as data:
        cmd = [str(build / "app" / "furrowline"), "--data-dir", data, "--headless", "--scene", "GamePlay", "--frames", "3600"]
        child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        if status != 0:
            raise RuntimeError(f"{' '.join(cmd)} failed")
        return usage.ru_maxrss / 1024


def holds(value, budget):
    op, limit = budget
    return value <= limit if op == "<=" else value == limit


def main():
    build = Path(sys.argv[1])
    quick = "--quick" in sys.argv[2:]
    results, failed = {}, False
    for program in sorted({row[1] for row in ROWS}):
        binary = build / "bench" / f"fl_bench_{program}"
        print(f"running {binary.name}...", file=sys.stderr, flush=True)
        try:
            results[program] = run_program(binary, quick)
        except (subprocess.CalledProcessError, FileNotFoundError) as e:
            print(f"{binary.name} failed: {getattr(e, 'stderr', '') or e}", file=sys.stderr)
            failed = True

    lines = [("figure", "measured", "budget", "holds")]
    budget_missed = False
    for figure, program, bench, counter, budget in ROWS:
        value = results.get(program, {}).get(bench, {}).get(counter)
        if value is None:
            lines.append((figure, "missing", f"{budget[0]} {budget[1]}", "no"))
            failed = True
            continue
        ok = holds(value, budget)
        budget_missed |= not ok
        lines.append((figure, f"{value:.4g}", f"{budget[0]} {budget[1]}", "yes" if ok else "NO"))

    print("running fl_bench_render under Xvfb...", file=sys.stderr, flush=True)
    try:
        render = render_figures(build, quick)
    except subprocess.CalledProcessError as e:
        print(f"fl_bench_render failed: {e.stderr}", file=sys.stderr)
        render, failed = None, True
    cores = os.cpu_count()
    if render:
        ratio, level_ms, empty_ms, draws = render
        ok = holds(ratio, RENDER_BUDGET)
        budget_missed |= not ok
        lines.append((f"rendered frame 1280x720 / empty scene ({cores} cores, {draws:.0f} draw calls)",
                      f"{ratio:.3g} ({level_ms:.3g} / {empty_ms:.3g} ms)", f"{RENDER_BUDGET[0]} {RENDER_BUDGET[1]}",
                      "yes" if ok else "NO"))
    else:
        lines.append(("rendered frame 1280x720 / empty scene", "no windowed build or no Xvfb", "reported", "-"))
    lines.append(("peak memory of the headless gameplay scene, MB", f"{peak_memory_mb(build):.1f}", "reported", "-"))

    print(f"{platform.node()}: {cores} cores, load {os.getloadavg()[0]:.1f}" + ("  (quick run: too few samples to judge)" if quick else ""))
    print_table(lines)
    per_level = level_lines(results.get("gameplay", {}).get("DrawCalls", {}))
    if per_level:
        print()
        print_table(per_level)
    return 1 if failed or (budget_missed and not quick) else 0


def print_table(lines):
    widths = [max(len(line[i]) for line in lines) for i in range(len(lines[0]))]
    for n, line in enumerate(lines):
        print("  ".join(cell.ljust(w) for cell, w in zip(line, widths)).rstrip())
        if n == 0:
            print("  ".join("-" * w for w in widths))


def level_lines(draws):
    """What each level draws two seconds in, as the player starts it: draw calls and triangles."""
    levels = sorted(int(k.rsplit("_", 1)[1]) for k in draws if k.startswith("draw_calls_"))
    return [("level", "draw calls", "triangles")] + [
        (str(L), f"{draws[f'draw_calls_{L}']:.0f}", f"{draws[f'triangles_{L}']:.0f}") for L in levels] if levels else []


if __name__ == "__main__":
    sys.exit(main())
