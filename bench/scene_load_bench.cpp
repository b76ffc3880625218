// Loading a scene file against parsing the same JSON alone: what the loader adds on top of the
// parser (objects, components, fields by name, references) for a scene of 20,000 objects.

#include <fstream>
#include <sstream>

#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/core/typeinfo.h"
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

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parse the loader itself does (keys in file order), reading the file as it does.
void ParseOnly(benchmark::State& state) {
    const auto& s = scene();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(readAll(s.source.file)));
}
BENCHMARK(ParseOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// nlohmann's default (sorted keys) for comparison.
void ParseOnlySortedKeys(benchmark::State& state) {
    const auto& s = scene();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(readAll(s.source.file)));
}
BENCHMARK(ParseOnlySortedKeys)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void LoadScene(benchmark::State& state) {
    const auto& s = scene();
    for (auto _ : state) {
        eng::LoadedScene loaded = eng::buildScene(s.source);
        if (!loaded.ok()) state.SkipWithError(loaded.problems.errors().front().text().c_str());
        benchmark::DoNotOptimize(loaded.content->roots.size());
    }
}
BENCHMARK(LoadScene)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
