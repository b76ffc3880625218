#pragma once
// The game without a window: the store, the engine with its scenes, and a record of every log line
// for scripts. Headless runs step fixed 1/60 s frames so that a run is repeatable.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/controls_file.h"
#include "engine/core/engine.h"
#include "engine/store/folder_lock.h"

namespace app {

struct HostOptions {
    std::filesystem::path dataDir;     // the store's folder
    std::filesystem::path contentDir;  // content/ (scenes, prefabs, assets); empty: app::contentDir()'s
    // A folder laid out like content/ whose scenes/*.json are registered by file name, in place of
    // the build's scene of the same name (tests). Its scenes/ folder may be named instead.
    std::filesystem::path fixtures;
    bool verbose = false;
    int hashEvery = 0;  // > 0: print the state digest every N frames (determinism checks)
    bool analytics = true;  // events appended to analytics.jsonl beside the store
    // The operating system's services (the windowed game's); null: the recording platform.
    eng::Platform* platform = nullptr;
    std::filesystem::path configDir{};  // the settings files' folder (controls.json); empty: dataDir
};

class Host {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Throws eng::Fatal when another game holds the data folder.
    explicit Host(const HostOptions& options);
    ~Host();

    eng::Engine& engine() { return *engine_; }
    eng::Store& store() { return *store_; }
    // What was asked of the recording platform (when no other platform was given).
    eng::RecordingPlatform& platform() { return platform_; }
    // The fixtures' assets when there are fixtures, else the content's.
    const eng::AssetLibrary& assets() const { return *assets_; }
    // One frame of `dt` seconds; then the controls are saved when they changed, and read again when
    // controls.json was edited (looked at once a second).
    void frame(float dt = kFrame);
    // Folders that asset files (textures, sounds) are looked up in, the fixtures' first.
    const std::vector<std::filesystem::path>& assetRoots() const { return assetRoots_; }

    // The window lost the focus: the store is committed, and a running level pauses as its pause
    // button does. Reached through the registry, so the host needs no game headers.
    void focusLost();

    const ControlsFile& controls() const { return controls_; }

    // Every log line since the last call to takeLog, all levels.
    std::vector<std::string> takeLog();

private:
    void syncControls();

    eng::FolderLock lock_;  // taken before the store opens, let go after it closes
    std::unique_ptr<eng::Store> store_;
    eng::RecordingPlatform platform_;
    std::shared_ptr<const eng::AssetLibrary> assets_;
    std::vector<std::filesystem::path> assetRoots_;
    std::unique_ptr<eng::PhysicsWorld> physics_;  // outlives the engine, whose colliders leave it last
    std::unique_ptr<eng::Engine> engine_;
    ControlsFile controls_;
    uint64_t controlsSaved_ = 0;  // the bindings' revision in the file
    std::chrono::steady_clock::time_point controlsChecked_;
    struct LogCapture;
    std::shared_ptr<LogCapture> capture_;
    int hashEvery_ = 0;
};

// Routes log lines to the console (warnings and up, or everything when verbose).
void setUpLogging(bool verbose);

}  // namespace app
