#pragma once
// Advertisement requests as the game made them, per engine, by format.

#include <cstdint>

#include "engine/core/engine.h"

namespace pkg {

enum class AdFormat : uint8_t { Interstitial, Rewarded, Banner };

struct AdRequests {
    static AdRequests& of(eng::Engine& engine) { return engine.service<AdRequests>(); }
    void record(AdFormat f) { ++counts[static_cast<int>(f)]; }
    uint32_t count(AdFormat f) const { return counts[static_cast<int>(f)]; }
    uint32_t counts[3] = {0, 0, 0};
};

}  // namespace pkg
