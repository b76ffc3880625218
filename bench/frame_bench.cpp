// The cost of an engine frame: running behaviours little, disabled and inactive ones and pending
// delayed calls and routines next to nothing. Each figure times two engines in the same run with
// their samples alternating, so the machine's noise falls on both alike, and is read as a ratio of
// medians.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/bench_util.h"
#include "engine/core/engine.h"

namespace {

// Empty per-frame work, so the frame measures the engine's own cost.
class Idle : public eng::Behaviour {
    ENG_COMPONENT(Idle)
public:
    void onUpdate() override {}
    void ring() {}
};

}  // namespace

ENG_REGISTER(Idle) { t.handler("ring", &Idle::ring); }

namespace {

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1 / 60.f;
constexpr float kFarFuture = 1e6f;  // seconds: pending for the whole run

using Clock = std::chrono::steady_clock;

std::unique_ptr<eng::Engine> engineWithRunners(int runners) {
    auto engine = std::make_unique<eng::Engine>();
    for (int i = 0; i < runners; ++i) engine->createObject("Runner").addComponent<Idle>();
    return engine;
}

// µs per frame over `frames` frames.
double frameTime(eng::Engine& engine, int frames) {
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

struct Paired {
    std::vector<double> a, b;
    double ratio() const { return bench::median(b) / bench::median(a); }
};

// Samples of `a` and `b` in turn, which one goes first swapping each time.
Paired alternate(eng::Engine& a, eng::Engine& b, int samples, int framesPerSample) {
    for (int i = 0; i < 20; ++i) a.frame(kFrame), b.frame(kFrame);  // starts done, caches warm
    Paired p;
    for (int i = 0; i < samples; ++i) {
        if (i % 2) p.a.push_back(frameTime(a, framesPerSample));
        p.b.push_back(frameTime(b, framesPerSample));
        if (i % 2 == 0) p.a.push_back(frameTime(a, framesPerSample));
    }
    return p;
}

// The samples are taken before the benchmark's own loop, which runs once.
void report(benchmark::State& state, const Paired& p) {
    for (auto _ : state) benchmark::DoNotOptimize(p);
    state.counters["median_us"] = bench::median(p.a);
}

// 10,000 running behaviours; against them, the same with 10,000 disabled ones on active objects
// made after them, so that the running ones lie in memory as in the scene alone and the ratio is
// what the disabled ones cost the frame. `interleaved_ratio` makes them in between instead, which
// spreads the running ones over twice the memory: it stays near 1 only while the per-frame pass
// reads no more of a behaviour than its onUpdate does.
void RunningBehaviours(benchmark::State& state) {
    auto running = engineWithRunners(kBehaviours);
    auto withDisabled = engineWithRunners(kBehaviours);
    for (int i = 0; i < kBehaviours; ++i) withDisabled->createObject("Disabled").addComponent<Idle>().setEnabled(false);
    auto interleaved = std::make_unique<eng::Engine>();
    for (int i = 0; i < kBehaviours; ++i) {
        interleaved->createObject("Runner").addComponent<Idle>();
        interleaved->createObject("Disabled").addComponent<Idle>().setEnabled(false);
    }
    const Paired p = alternate(*running, *withDisabled, bench::samples(400), 5);
    const Paired spread = alternate(*running, *interleaved, bench::samples(400), 5);
    for (auto* e : {running.get(), withDisabled.get(), interleaved.get()})
        if (e->runningUpdates() != kBehaviours) state.SkipWithError("a scene does not run 10,000 behaviours");
    report(state, p);
    state.counters["disabled_ratio"] = p.ratio();
    state.counters["disabled_median_us"] = bench::median(p.b);
    state.counters["interleaved_ratio"] = spread.ratio();
}
BENCHMARK(RunningBehaviours)->Iterations(1)->Unit(benchmark::kMicrosecond);

eng::Routine longWait(bool scaled) {
    co_await (scaled ? eng::waitSeconds(kFarFuture) : eng::waitUnscaled(kFarFuture));
}

// The running scene above; against it, the same scene where half the behaviours have a delayed
// call due far in the future and the other half a routine on a long wait (scaled and unscaled
// time in turn). Only what is due may cost a frame anything.
void PendingDelayedCallsAndRoutines(benchmark::State& state) {
    auto idle = engineWithRunners(kBehaviours);
    auto pending = engineWithRunners(kBehaviours);
    int i = 0;
    for (auto& root : pending->roots()) {
        auto& b = *root->getComponent<Idle>();
        if (i < kBehaviours / 2)
            b.invoke("ring", kFarFuture);
        else
            b.startRoutine(longWait(i % 2 == 0));
        ++i;
    }
    const Paired p = alternate(*idle, *pending, bench::samples(400), 5);
    if (pending->pendingDelayedCalls() != kBehaviours / 2 || pending->liveRoutines() != kBehaviours / 2)
        state.SkipWithError("the pending calls and routines did not stay pending");
    report(state, p);
    state.counters["ratio"] = p.ratio();
    state.counters["pending_median_us"] = bench::median(p.b);
}
BENCHMARK(PendingDelayedCallsAndRoutines)->Iterations(1)->Unit(benchmark::kMicrosecond);

// One running object; against it, the same with 10,000 behaviours under an inactive parent.
void InactiveObjects(benchmark::State& state) {
    auto alone = engineWithRunners(1);
    auto parkedToo = engineWithRunners(1);
    auto& parked = parkedToo->createObject("Parked");
    parked.setActive(false);
    for (int i = 0; i < kBehaviours; ++i) parked.addChild("Sleeper").addComponent<Idle>();
    const Paired p = alternate(*alone, *parkedToo, bench::samples(400), 200);
    report(state, p);
    state.counters["ratio"] = p.ratio();
}
BENCHMARK(InactiveObjects)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
