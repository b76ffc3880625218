#pragma once
// The autopilot: plays levels of the real game headless, through its own controls and physics, and
// says for each level whether it was won. The same bot can drive the windowed game's attract mode.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "app/host.h"

namespace app {

// What the bot is doing in a level.
enum class Stage { Walking, Reading, Driving, Working, Parking };
// "walking", "reading", "driving", "working", "parking".
std::optional<Stage> stageNamed(std::string_view name);

struct AutoplayOptions {
    std::vector<int> levels;  // in the order played; consecutive levels go on with the Next button
    int vehicle = 0;          // the garage's tractor, 0 to 3
    float timeLimit = 400;    // game seconds a level may take before the bot gives up
    std::optional<int> dayNight;  // 0 day, 1 night; unset: the odd levels are played at night
    // Runs each frame the bot plays in place of host.frame(), which it must call (benchmarks time
    // it, the windowed game draws after it).
    std::function<void(Host&, Stage)> frame;
};

// An object by its path from a scene root ("/Levels/Level3/Field"), inactive ones included; null
// when there is none.
eng::GameObject* objectAt(eng::Engine& engine, std::string_view path);

// One line per level: level, result, game seconds, hearts left, coins after. 0 when every level
// played was won, 1 otherwise.
int runAutoplay(const AutoplayOptions& options, Host& host, std::ostream& out);

// `furrowline autoplay`: the given level, or all 25 when `level` is negative, on a fresh store in a
// temporary folder unless `base` names a data folder.
int runAutoplayCommand(int level, int vehicle, const HostOptions& base, std::ostream& out);

}  // namespace app
