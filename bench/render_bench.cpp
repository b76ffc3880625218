// A windowed frame of the busiest level of the gameplay scene against a frame of an empty scene, at
// 1280x720 without vsync, in the same run: the game's frame, the 3D scene drawn, the UI laid out and
// drawn, the buffers swapped and the GPU waited for. The busiest level is the one with the most
// running mesh renderers; its draw calls and triangles are counted once, after two seconds of
// fixed frames from the level's start, so they are the same on every run.
//
// Needs a display: bench/render.sh runs it under Xvfb.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "app/host.h"
#include "bench/bench_util.h"
#include "engine/render/gl.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/ui_draw.h"
#include "engine/render/window.h"
#include "engine/visual/render_data.h"

namespace {

namespace fs = std::filesystem;
constexpr int kLevels = 25;
constexpr int kSettleFrames = 120;

// Everything one windowed frame needs, built once for the run.
struct Desktop {
    eng::Window window{"Furrowline render benchmark", {eng::WindowMode::Windowed, 1280, 720, false}};
    eng::TextureCache textures;
    eng::Renderer renderer{textures};
    eng::UiDrawer ui{window, textures};
    eng::UiPointer pointer;

    explicit Desktop(std::vector<fs::path> roots) : textures(std::move(roots)) {}

    double gameMs = 0;  // of the last frame: the engine's part alone, before any drawing

    eng::FrameStats frame(app::Host& host) {
        const auto start = std::chrono::steady_clock::now();
        host.frame();
        gameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        SDL_PumpEvents();
        const eng::FrameStats stats = renderer.draw(host.engine(), window.drawableSize());
        ui.beginFrame();
        ui.draw(eng::layoutUi(host.engine(), glm::vec2(window.size())), pointer, nullptr);
        ui.endFrame();
        window.swap();
        glFinish();
        return stats;
    }
};

struct Run {
    fs::path dir = fs::temp_directory_path() / ("fl_render_bench_" + std::to_string(getpid()));
    std::unique_ptr<app::Host> game, empty;
    std::unique_ptr<Desktop> desktop;
    int busiest = 0;
    eng::FrameStats busiestStats;

    Run() {
        fs::create_directories(dir / "empty" / "scenes");
        std::ofstream(dir / "empty" / "scenes" / "Empty.json")
            << R"({"objects": [{"name": "Camera", "position": [0, 2, -10], "components": [{"type": "Camera"}]}]})";
        app::HostOptions gameOptions;
        gameOptions.dataDir = dir / "game";
        gameOptions.analytics = false;
        app::HostOptions emptyOptions = gameOptions;
        emptyOptions.dataDir = dir / "empty-store";
        emptyOptions.fixtures = dir / "empty";
        app::setUpLogging(false);  // on stderr: stdout is the benchmark's JSON
        game = std::make_unique<app::Host>(gameOptions);
        empty = std::make_unique<app::Host>(emptyOptions);
        spdlog::set_level(spdlog::level::warn);  // not the levels' diagnostic lines, 25 times over
        desktop = std::make_unique<Desktop>(game->assetRoots());
        size_t most = 0;
        for (int level = 0; level < kLevels; ++level) {
            enterLevel(level);
            const size_t meshes = eng::RenderList::of(game->engine()).meshes.items().size();
            if (meshes > most) std::tie(most, busiest) = std::pair{meshes, level};
        }
        enterLevel(busiest);
        busiestStats = desktop->frame(*game);
        empty->engine().enterScene("Empty");
    }
    ~Run() { fs::remove_all(dir); }

    // The level as the player starts it, two seconds in.
    void enterLevel(int level) {
        *eng::TypeRegistry::get().findStatic("General.CurrentLevel") = level;
        game->engine().enterScene("GamePlay");
        for (int i = 0; i < kSettleFrames; ++i) game->frame();
    }
};

Run& run() {
    static Run r;
    return r;
}

// Each frame timed on its own, so the median is of frames, not of the benchmark's batches.
void timeFrames(benchmark::State& state, app::Host& host) {
    std::vector<double> ms, gameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        run().desktop->frame(host);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1000);
        gameMs.push_back(run().desktop->gameMs);
    }
    state.counters["median_ms"] = bench::median(ms);
    state.counters["game_median_ms"] = bench::median(gameMs);
}

void BM_FrameBusiestLevel(benchmark::State& state) {
    Run& r = run();
    timeFrames(state, *r.game);
    state.counters["level"] = r.busiest;
    state.counters["draw_calls"] = static_cast<double>(r.busiestStats.drawCalls);
    state.counters["triangles"] = static_cast<double>(r.busiestStats.triangles);
    state.counters["meshes"] = static_cast<double>(r.busiestStats.instances);
}

void BM_FrameEmptyScene(benchmark::State& state) { timeFrames(state, *run().empty); }

}  // namespace

BENCHMARK(BM_FrameEmptyScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::samples(600));
BENCHMARK(BM_FrameBusiestLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::samples(600));

BENCHMARK_MAIN();
