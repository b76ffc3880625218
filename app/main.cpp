// The furrowline executable: command line, headless frame loop.

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "app/demo_scene.h"
#include "engine/core/engine.h"

int main(int argc, char** argv) {
    CLI::App cli{"Furrowline: a tractor farming and driving game"};
    bool headless = false;
    bool verbose = false;
    int frames = 600;
    std::string scene = "Demo";
    std::string dataDir;
    cli.add_flag("--headless", headless, "Run without a window, in fixed 1/60 s frames");
    cli.add_option("--frames", frames, "Frames to run headless")->check(CLI::PositiveNumber);
    cli.add_option("--scene", scene, "Scene to start in");
    cli.add_option("--data-dir", dataDir, "Folder of the settings store");
    cli.add_flag("-v,--verbose", verbose, "Log the game's diagnostic lines");
    CLI11_PARSE(cli, argc, argv);

    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
    try {
        eng::Store store(dataDir.empty() ? eng::Store::defaultDir() : std::filesystem::path(dataDir));
        eng::Engine engine({.store = &store});
        app::registerDemoScene(engine);
        engine.enterScene(scene);
        for (int i = 0; i < frames && !engine.platform().quitRequested(); ++i) engine.frame(1.0f / 60.0f);

        const auto& r = app::demoReport();
        std::printf("ran %d frames of scene %s: %.2f s of game time, %zu objects, %zu behaviours updating\n",
                    frames, engine.sceneName().c_str(), engine.time().time, engine.objectCount(),
                    engine.runningUpdates());
        std::printf("spinner turns %d, routine ticks %d, delayed calls %d, faults %llu, store at %s\n", r.spins,
                    r.ticks, r.invokes, static_cast<unsigned long long>(engine.faultCount()),
                    store.file().string().c_str());
    } catch (const std::exception& e) {
        spdlog::critical("{}", e.what());
        return 1;
    }
    return 0;
}
