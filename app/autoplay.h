#pragma once
// The autopilot: plays levels of the real game headless, through its own controls and physics, and
// says for each level whether it was won. The same bot can drive the windowed game's attract mode.

#include <iosfwd>
#include <vector>

#include "app/host.h"

namespace app {

struct AutoplayOptions {
    std::vector<int> levels;  // in the order played; consecutive levels go on with the Next button
    int vehicle = 0;          // the garage's tractor, 0 to 3
    float timeLimit = 400;    // game seconds a level may take before the bot gives up
};

// One line per level: level, result, game seconds, hearts left, coins after. 0 when every level
// played was won, 1 otherwise.
int runAutoplay(const AutoplayOptions& options, Host& host, std::ostream& out);

// `furrowline autoplay`: the given level, or all 25 when `level` is negative, on a fresh store in a
// temporary folder unless `base` names a data folder.
int runAutoplayCommand(int level, int vehicle, const HostOptions& base, std::ostream& out);

}  // namespace app
