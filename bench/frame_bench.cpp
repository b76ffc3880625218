// The cost of a frame: inactive objects must cost next to nothing, running behaviours little.

#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

// Does almost nothing each frame, so the benchmark measures the engine's own cost.
class Idle : public eng::Behaviour {
    ENG_COMPONENT(Idle)
public:
    int frames = 0;
    void onUpdate() override { ++frames; }
};

}  // namespace

ENG_REGISTER(Idle) {}

namespace {

// One running object plus `inactive` objects with behaviours under an inactive parent.
void FrameWithInactiveObjects(benchmark::State& state) {
    eng::Engine engine;
    engine.createObject("Player").addComponent<Idle>();
    auto& parked = engine.createObject("Parked");
    parked.setActive(false);
    for (int64_t i = 0; i < state.range(0); ++i) parked.addChild("Sleeper").addComponent<Idle>();
    engine.frame(1 / 60.f);
    for (auto _ : state) engine.frame(1 / 60.f);
}
BENCHMARK(FrameWithInactiveObjects)->Arg(0)->Arg(10000);

void FrameWithRunningBehaviours(benchmark::State& state) {
    eng::Engine engine;
    for (int64_t i = 0; i < state.range(0); ++i) engine.createObject("Runner").addComponent<Idle>();
    engine.frame(1 / 60.f);
    for (auto _ : state) engine.frame(1 / 60.f);
}
BENCHMARK(FrameWithRunningBehaviours)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
