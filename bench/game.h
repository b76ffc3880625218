#pragma once
// The headless game on its real content, for the benchmarks that play it: a host on a store of its
// own, the level the benchmarks measure (the busiest field level), and the autoplay bot to play it.

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "app/autoplay.h"
#include "app/host.h"
#include "game/state/General.h"

namespace bench {

constexpr int kLevels = 25;

struct Game {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fl_gameplay_bench_" + std::to_string(getpid()));
    std::unique_ptr<app::Host> host;
    int busiest = -1;

    Game() {
        app::HostOptions options;
        options.dataDir = dir;
        options.analytics = false;
        app::setUpLogging(false);  // on stderr: stdout is the benchmark's JSON
        host = std::make_unique<app::Host>(options);
        spdlog::set_level(spdlog::level::warn);  // not the levels' diagnostic lines, again and again
        busiest = busiestFieldLevel();
    }
    ~Game() {
        host.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    eng::Engine& engine() { return host->engine(); }

    void enterLevel(int level) {
        General::CurrentLevel = level;
        engine().enterScene("GamePlay");
        for (int i = 0; i < 120; ++i) host->frame();
    }

    // The field level with the most objects (its patches most of them); the scene holds all 25.
    int busiestFieldLevel() {
        size_t most = 0;
        int level = -1;
        enterLevel(0);
        for (int L = 0; L < kLevels; ++L) {
            const eng::GameObject* root = app::objectAt(engine(), fmt::format("/Levels/Level{}", L));
            if (!root || !root->findChild("Field")) continue;
            if (const size_t n = objectsUnder(*root); n > most) std::tie(most, level) = std::pair{n, L};
        }
        if (level < 0) throw std::runtime_error("the gameplay scene has no field level");
        return level;
    }

    static size_t objectsUnder(const eng::GameObject& o) {
        size_t n = 1;
        for (const auto& child : o.children()) n += objectsUnder(*child);
        return n;
    }

    // The bot plays `level`, `frame` running each of its frames.
    void play(int level, const std::function<void(app::Host&, app::Stage)>& frame) {
        app::AutoplayOptions options;
        options.levels = {level};
        options.frame = frame;
        std::ostringstream out;
        app::runAutoplay(options, *host, out);
    }

    // The other levels' objects, which the scene holds inactive, removed: the level as if alone.
    void removeOtherLevels(int level) {
        for (const char* group : {"Levels/Level", "Environments/Env", "LevelProps/Props"})
            for (int L = 0; L < kLevels; ++L)
                if (L != level)
                    if (eng::GameObject* o = app::objectAt(engine(), fmt::format("/{}{}", group, L))) engine().destroy(*o);
    }
};

}  // namespace bench
