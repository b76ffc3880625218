// Loading a scene file against parsing the same JSON alone: what the loader adds on top of the
// parser (prefabs, objects, components, fields by name, assets, references). The real gameplay
// scene as the game loads it, and a made-up scene of 20,000 objects. Loads and parses alternate,
// so the machine's noise falls on both alike, and the figure is the ratio of their medians.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <stdexcept>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/host.h"
#include "bench/bench_util.h"
#include "engine/core/typeinfo.h"
#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/content_scenes.h"
#include "engine/scenefile/json_reader.h"
#include "engine/scenefile/scene_loader.h"

namespace {

class BenchCrop : public eng::Behaviour {
    ENG_COMPONENT(BenchCrop)
public:
    int32_t stage = 0;
    float growth = 0;
    glm::vec3 offset{0};
    std::string label;
};

class BenchLink : public eng::Behaviour {
    ENG_COMPONENT(BenchLink)
public:
    eng::Ref<eng::GameObject> next;
    eng::Ref<BenchCrop> crop;
};

}  // namespace

ENG_REGISTER(BenchCrop) {
    t.field("stage", &BenchCrop::stage);
    t.field("growth", &BenchCrop::growth);
    t.field("offset", &BenchCrop::offset);
    t.field("label", &BenchCrop::label);
}

ENG_REGISTER(BenchLink) {
    t.field("next", &BenchLink::next);
    t.field("crop", &BenchLink::crop);
}

namespace {

namespace fs = std::filesystem;

constexpr int kFields = 200;
constexpr int kPlantsPerField = 99;  // 200 fields of 1 + 99 objects: 20,000 objects

// 200 fields of 99 plants; every plant has a crop, every tenth a link by path and by local id.
nlohmann::ordered_json farmScene() {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (int f = 0; f < kFields; ++f) {
        nlohmann::ordered_json plants = nlohmann::ordered_json::array();
        for (int p = 0; p < kPlantsPerField; ++p) {
            nlohmann::ordered_json plant = {
                {"name", "Plant " + std::to_string(p)},
                {"id", "p" + std::to_string(f) + "_" + std::to_string(p)},
                {"position", {p, 0, f}},
                {"components",
                 {{{"type", "BenchCrop"}, {"stage", p % 4}, {"growth", 0.5}, {"offset", {0, 0.1, 0}}, {"label", "wheat"}}}}};
            if (p % 10 == 0)
                plant["components"].push_back(
                    {{"type", "BenchLink"},
                     {"next", {{"ref", "/Field " + std::to_string((f + 1) % kFields) + "/Plant " + std::to_string(p)}}},
                     {"crop", {{"ref", "@p" + std::to_string(f) + "_" + std::to_string((p + 1) % kPlantsPerField)}}}});
            plants.push_back(std::move(plant));
        }
        objects.push_back({{"name", "Field " + std::to_string(f)}, {"tag", "Field"}, {"children", std::move(plants)}});
    }
    return {{"objects", std::move(objects)}};
}

// The scene written once to a content folder of its own.
struct SceneOnDisk {
    fs::path root = fs::temp_directory_path() / ("fl-bench-scene-" + std::to_string(::getpid()));
    eng::SceneSource source{root / "content", root / "content" / "scenes" / "Farm.json", nullptr};
    SceneOnDisk() {
        fs::create_directories(source.file.parent_path());
        std::ofstream(source.file) << farmScene().dump();
    }
    ~SceneOnDisk() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

const SceneOnDisk& scene() {
    static const SceneOnDisk s;
    return s;
}

using Clock = std::chrono::steady_clock;

double msOf(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The file parsed as the loader reads it (keys in file order, the depth limit).
void parse(const fs::path& file) {
    eng::ProblemList problems;
    auto json = eng::readJsonFile(file, {file.string(), &problems});
    if (!json) throw std::runtime_error(problems.errors().front().text());
    benchmark::DoNotOptimize(json->size());
}

void load(const eng::SceneSource& source) {
    eng::LoadedScene loaded = eng::buildScene(source);
    if (!loaded.ok()) throw std::runtime_error(loaded.problems.errors().front().text());
    benchmark::DoNotOptimize(loaded.content->roots.size());
}

// Loads and parses in turn, which goes first swapping each time.
void loadAgainstParse(benchmark::State& state, const eng::SceneSource& source, int samples) {
    std::vector<double> loads, parses;
    try {
        load(source);  // files in the page cache, allocator warm
        for (auto _ : state)
            for (int i = 0; i < samples; ++i) {
                if (i % 2) parses.push_back(msOf([&] { parse(source.file); }));
                loads.push_back(msOf([&] { load(source); }));
                if (i % 2 == 0) parses.push_back(msOf([&] { parse(source.file); }));
            }
    } catch (const std::exception& e) {
        return state.SkipWithError(e.what());
    }
    state.counters["load_ms"] = bench::median(loads);
    state.counters["parse_ms"] = bench::median(parses);
    state.counters["ratio"] = bench::median(loads) / bench::median(parses);
}

// content/scenes/GamePlay.json with the content folder's prefabs and assets, the source the game
// registers for it (app/host.cpp).
eng::SceneSource gamePlaySource() {
    const fs::path data = fs::temp_directory_path() / ("fl-bench-data-" + std::to_string(::getpid()));
    fs::path content;
    {
        app::HostOptions options;
        options.dataDir = data;
        options.analytics = false;
        content = app::Host(options).assetRoots().back();
    }
    fs::remove_all(data);
    eng::ProblemList problems;
    std::shared_ptr<const eng::AssetLibrary> assets = eng::loadAssetLibrary(content, problems);
    if (!problems.ok()) throw std::runtime_error(problems.errors().front().text());
    const auto& scenes = eng::buildScenes();
    const auto gamePlay = std::find_if(scenes.begin(), scenes.end(), [](auto& b) { return b.name == "GamePlay"; });
    return {content, eng::buildSceneFile(content, *gamePlay), std::move(assets)};
}

void GamePlayLoadAgainstParse(benchmark::State& state) {
    static const eng::SceneSource source = gamePlaySource();
    loadAgainstParse(state, source, bench::samples(40));
}
BENCHMARK(GamePlayLoadAgainstParse)->Iterations(1)->Unit(benchmark::kMillisecond);

void FarmLoadAgainstParse(benchmark::State& state) { loadAgainstParse(state, scene().source, bench::samples(10)); }
BENCHMARK(FarmLoadAgainstParse)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
