// The headless game on its real content: the busiest field level with the tractor working it, with
// the other 24 levels loaded and inactive against the same level alone; what its frames allocate
// and commit; how even its frame times are; and what it draws. The autoplay bot plays, so the
// frames are the player's.

#include <chrono>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/autoplay.h"
#include "bench/bench_util.h"
#include "bench/game.h"
#include "engine/physics/bullet_world.h"
#include "engine/render/frame_plan.h"

// ---- every allocation of the process counted, C and C++ alike, for the frames that ask for it

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace {
thread_local bool counting = false;
thread_local uint64_t allocations = 0;
}  // namespace

extern "C" void* malloc(size_t n) {
    if (counting) ++allocations;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t n, size_t size) {
    if (counting) ++allocations;
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t n) {
    if (counting) ++allocations;
    return __libc_realloc(p, n);
}

namespace {

using Clock = std::chrono::steady_clock;
using bench::kLevels;

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

using bench::Game;

Game& game() {
    static Game g;
    return g;
}

// Frame times of the tractor working the busiest field level.
std::vector<double> workingFrames(bool alone) {
    Game& g = game();
    std::vector<double> ms;
    bool first = true;
    g.play(g.busiest, [&](app::Host& host, app::Stage stage) {
        if (std::exchange(first, false) && alone) g.removeOtherLevels(g.busiest);
        const auto start = Clock::now();
        host.frame();
        if (stage == app::Stage::Working) ms.push_back(msSince(start));
    });
    return ms;
}

// Alternate runs with all 25 levels and with the level alone, each first in turn, so that the
// machine's load falls on both alike; the ratio is of the medians of all working frames of each.
void BusiestFieldLevelFrame(benchmark::State& state) {
    std::vector<double> all, alone;
    for (auto _ : state)
        for (int run = 0; run < bench::samples(6); ++run)
            for (const bool isAlone : {run % 2 == 1, run % 2 == 0}) {  // each side first in turn
                auto& into = isAlone ? alone : all;
                const auto ms = workingFrames(isAlone);
                into.insert(into.end(), ms.begin(), ms.end());
            }
    state.counters["level"] = game().busiest;
    state.counters["median_ms"] = bench::median(all);
    state.counters["alone_median_ms"] = bench::median(alone);
    state.counters["ratio"] = bench::median(all) / bench::median(alone);
}
BENCHMARK(BusiestFieldLevelFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The stored values that components of the game write.
constexpr const char* kIntKeys[] = {"coins", "unlocklevel", "SelectedVehicle", "FirstTime", "Env"};

// A behaviour that writes every stored value back unchanged each frame, as careless components do.
class Rewriter : public eng::Behaviour {
    ENG_COMPONENT(Rewriter)
public:
    void onUpdate() override {
        eng::Store& s = engine().store();
        for (const char* key : kIntKeys)
            if (s.hasKey(key)) s.setInt(key, s.getInt(key));
        if (s.hasKey("Volume")) s.setFloat("Volume", s.getFloat("Volume"));
    }
};

// What a frame may change that makes it no steady one: objects made or removed, behaviours
// started or stopped, bounds that begin or stop overlapping, contacts begun or ended, calls and
// routines scheduled or run, values stored.
auto frameState(eng::Engine& e) {
    const auto& world = dynamic_cast<const eng::BulletWorld&>(e.physics());
    std::vector<double> v{static_cast<double>(e.objectsAttached()), static_cast<double>(e.objectCount()),
                          static_cast<double>(e.runningUpdates()), static_cast<double>(world.overlappingPairs()),
                          static_cast<double>(e.physics().contactChanges()),
                          static_cast<double>(e.pendingDelayedCalls()),
                          static_cast<double>(e.liveRoutines()), e.store().getFloat("Volume")};
    for (const char* key : kIntKeys) v.push_back(e.store().getInt(key));
    return v;
}

// Heap allocations and store commits of the frames of a level played from the drive to the field
// to its end, with every stored value rewritten unchanged each frame. The level is played once
// before, so that buffers which keep their capacity have grown to it.
void SteadyFrames(benchmark::State& state) {
    Game& g = game();
    uint64_t frames = 0, steady = 0, allocated = 0, steadyAllocated = 0, commits = 0;
    g.play(g.busiest, [](app::Host& host, app::Stage) { host.frame(); });
    for (auto _ : state)
        g.play(g.busiest, [&](app::Host& host, app::Stage stage) {
            if (stage != app::Stage::Driving && stage != app::Stage::Working) return host.frame();
            if (!g.engine().find("Rewriter")) {
                g.engine().createObject("Rewriter").addComponent<Rewriter>();
                return host.frame();  // its first frame starts it
            }
            const auto before = frameState(g.engine());
            const uint64_t committed = host.store().commitCount();
            allocations = 0;
            counting = true;
            host.frame();
            counting = false;
            const bool unchanged = frameState(g.engine()) == before;
            ++frames;
            allocated += allocations;
            if (unchanged) ++steady, steadyAllocated += allocations, commits += host.store().commitCount() - committed;
        });
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocations"] = static_cast<double>(allocated);
    state.counters["steady_frames"] = static_cast<double>(steady);
    state.counters["steady_allocations"] = static_cast<double>(steadyAllocated);
    state.counters["commits"] = static_cast<double>(commits);
}
BENCHMARK(SteadyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// 10,000 frames of play, level after level from the first, each frame timed.
std::vector<double> playTimed(size_t frames) {
    std::vector<double> ms;
    for (int L = 0; ms.size() < frames; L = (L + 1) % kLevels)
        game().play(L, [&](app::Host& host, app::Stage) {
            const auto start = Clock::now();
            host.frame();
            if (ms.size() < frames) ms.push_back(msSince(start));
        });
    return ms;
}

// The same frames played several times (the game is deterministic): each frame's time is the
// least of its plays, so that what the machine's other work adds to a few frames drops out and
// the spread left is the game's own. The first play's spread is reported beside it.
void FrameTimeTail(benchmark::State& state) {
    const size_t wanted = static_cast<size_t>(bench::samples(10000));
    std::vector<double> first, least;
    for (auto _ : state) {
        least = first = playTimed(wanted);
        for (int play = 1; play < 5; ++play) {
            const auto again = playTimed(wanted);
            for (size_t i = 0; i < wanted; ++i) least[i] = std::min(least[i], again[i]);
        }
    }
    state.counters["frames"] = static_cast<double>(least.size());
    state.counters["median_ms"] = bench::median(least);
    state.counters["p99_ms"] = bench::quantile(least, 0.99);
    state.counters["p99_over_median"] = bench::quantile(least, 0.99) / bench::median(least);
    state.counters["one_play_p99_over_median"] = bench::quantile(first, 0.99) / bench::median(first);
}
BENCHMARK(FrameTimeTail)->Iterations(1)->Unit(benchmark::kMillisecond);

// What a frame of the level in play would draw, as the renderer's plan has it (at 1280x720).
eng::FramePlan& planOf(eng::Engine& engine) {
    static eng::FramePlan plan;
    eng::planFrame(eng::RenderList::of(engine), engine.sky().get(), 16.0f / 9.0f, plan);
    return plan;
}

// Draw calls and triangles of every level as the player starts it, two seconds in; and the busiest
// field level's draw calls with the other 24 levels loaded against the level alone.
void DrawCalls(benchmark::State& state) {
    Game& g = game();
    size_t all = 0, alone = 0;
    for (auto _ : state) {
        for (int L = 0; L < kLevels; ++L) {
            g.enterLevel(L);
            const eng::FramePlan& plan = planOf(g.engine());
            state.counters[fmt::format("draw_calls_{}", L)] = static_cast<double>(plan.drawCalls());
            state.counters[fmt::format("triangles_{}", L)] = static_cast<double>(plan.triangles());
        }
        g.enterLevel(g.busiest);
        all = planOf(g.engine()).drawCalls();
        g.enterLevel(g.busiest);
        g.removeOtherLevels(g.busiest);
        g.host->frame();
        alone = planOf(g.engine()).drawCalls();
    }
    state.counters["level"] = g.busiest;
    state.counters["draw_calls"] = static_cast<double>(all);
    state.counters["alone_draw_calls"] = static_cast<double>(alone);
    state.counters["difference"] = static_cast<double>(all) - static_cast<double>(alone);
}
BENCHMARK(DrawCalls)->Iterations(1);

}  // namespace

ENG_REGISTER(Rewriter) {}

BENCHMARK_MAIN();
