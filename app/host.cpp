/*
 * Builds the windowless game and steps it one frame at a time. The constructor wires everything in
 * an order that matters: the log capture joins the default logger before the engine exists,
 * fixture scenes are registered before the build's, and the key bindings are defined before their
 * file is read. From then on a frame runs the engine first and reconciles the bindings with their
 * file after it. The default spdlog logger is shared by the whole process, so the destructor takes
 * the host's sink off it again.
 */
#include "app/host.h"

#include <cstdio>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include "app/content_dir.h"
#include "app/demo_scene.h"
#include "engine/physics/bullet_world.h"
#include "engine/render/key_bindings.h"
#include "engine/scenefile/asset_manifest.h"
#include "engine/scenefile/content_scenes.h"
#include "engine/scenefile/state_hash.h"
#include "game/controls/player_controls.h"
#include "packages/analytics/analytics.h"

namespace app {

// The base class holds mutex_ while it calls sink_it_, so that method must not lock; take is
// called from outside and locks for itself.
struct Host::LogCapture : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines, {});
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view that is valid only during the call, so its text is copied.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

void setUpLogging(bool verbose) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    // A line must pass both the logger's level and the sink's. Host later lowers the logger's to
    // debug, and this one keeps the console quiet.
    console->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    auto logger = std::make_shared<spdlog::logger>("furrowline", console);
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

namespace {

std::shared_ptr<const eng::AssetLibrary> libraryOf(const std::filesystem::path& dir) {
    eng::ProblemList problems;
    auto library = eng::loadAssetLibrary(dir, problems);
    if (!problems.ok()) throw eng::SceneFileError(problems.errors());
    return library;
}

// Every scenes/*.json of a fixture folder, by file name; the build's own scenes keep their indices.
void registerFixtures(eng::Engine& engine, const std::filesystem::path& root,
                      const std::shared_ptr<const eng::AssetLibrary>& assets) {
    // The counter advances for matched names too: files a, b and c, with b a build scene of index
    // 3, get 100, 3 and 102.
    int next = 100;
    for (const auto& file : eng::jsonFilesIn(root / "scenes")) {
        const std::string name = file.stem().string();
        int index = next++;
        for (const auto& b : eng::buildScenes())
            if (b.name == name) index = b.buildIndex;
        eng::registerSceneFile(engine, name, index, {root, file, assets});
    }
}

}  // namespace

Host::Host(const HostOptions& options)
    : lock_(options.dataDir),
      store_(std::make_unique<eng::Store>(options.dataDir)),
      controls_(options.configDir.empty() ? options.dataDir : options.configDir),
      capture_(std::make_shared<LogCapture>()),
      hashEvery_(options.hashEvery) {
    // Scripts read every line, debug ones included; the console keeps its own level.
    auto logger = spdlog::default_logger();
    logger->sinks().push_back(capture_);
    logger->set_level(spdlog::level::debug);
    physics_ = std::make_unique<eng::BulletWorld>();
    // The engine is handed bare pointers to the store, the platform and the physics world, so all
    // three must outlive it.
    engine_ = std::make_unique<eng::Engine>(
        eng::EngineConfig{.store = store_.get(), .platform = options.platform ? options.platform : &platform_, .physics = physics_.get()});
    registerDemoScene(*engine_);
    if (!options.fixtures.empty()) {
        std::filesystem::path root = options.fixtures;
        if (root.filename() == "scenes") root = root.parent_path();
        assets_ = libraryOf(root);
        assetRoots_.push_back(root);
        registerFixtures(*engine_, root, assets_);
    }
    // The build's scenes, but for those a fixture stands in for.
    const std::filesystem::path content = contentDir(options.contentDir);
    auto contentAssets = libraryOf(content);
    assetRoots_.push_back(content);
    if (!assets_) assets_ = contentAssets;
    // A name that a fixture has taken is found here and skipped, so this loop must come after
    // registerFixtures.
    for (const auto& b : eng::buildScenes())
        if (!engine_->scenes().find(b.name))
            eng::registerSceneFile(*engine_, b.name, b.buildIndex, {content, eng::buildSceneFile(content, b), contentAssets});
    engine_->service<eng::RuntimeAssets>().library = assets_;
    if (options.analytics) pkg::Analytics::of(*engine_).writeTo(store_->file().parent_path() / pkg::Analytics::kFileName);
    eng::KeyBindings& bindings = engine_->service<eng::KeyBindings>();
    bindings.define(game::playerControls());
    controls_.load(bindings);
    // Read after the load, so that loading does not itself count as a change to save.
    controlsSaved_ = bindings.revision();
    controlsChecked_ = std::chrono::steady_clock::now();
}

void Host::frame(float dt) {
    engine_->frame(dt);
    syncControls();
    const uint64_t n = engine_->time().frameCount;
    if (hashEvery_ > 0 && n % static_cast<uint64_t>(hashEvery_) == 0)
        std::printf("frame %llu hash %016llx\n", static_cast<unsigned long long>(n),
                    static_cast<unsigned long long>(eng::stateHash(*engine_)));
}

void Host::syncControls() {
    eng::KeyBindings& bindings = engine_->service<eng::KeyBindings>();
    // When both sides changed, the bindings win: they are saved before the file is checked for
    // edits.
    if (bindings.revision() != controlsSaved_) {
        controls_.save(bindings);
        controlsSaved_ = bindings.revision();
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - controlsChecked_ < std::chrono::seconds(1)) return;
    controlsChecked_ = now;
    if (!controls_.changedOnDisk()) return;
    controls_.load(bindings);
    controlsSaved_ = bindings.revision();
}

Host::~Host() {
    // The engine goes while the store, the physics world and the sink are still in place, so lines
    // it logs on the way down are still captured.
    engine_.reset();
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), capture_), sinks.end());
}

void Host::focusLost() {
    engine_->store().flush();
    // The lookup is by name; a missing type, handler or singleton ends in a null below, and then
    // only the flush has been done.
    const eng::TypeInfo* ui = eng::TypeRegistry::get().find("UIScript");
    const eng::HandlerInfo* pause = ui ? ui->handler("Btn_Paused") : nullptr;
    auto* running = ui && ui->singleton ? dynamic_cast<eng::Behaviour*>(ui->singleton()) : nullptr;
    // A level runs while its UI is up and time goes; a dialog that froze time needs no pause.
    if (!pause || !running || !running->isActiveAndEnabled() || engine_->time().timeScale == 0) return;
    engine_->guard(running, "Btn_Paused", [&] { pause->call(*running, {}); });
}

std::vector<std::string> Host::takeLog() { return capture_->take(); }

}  // namespace app
