#pragma once
// The two networks the advertising layer reaches, per engine, and the requests it made of them by
// format. Both networks are the house network unless a test puts another in a slot.

#include <cstdint>
#include <memory>

#include "engine/core/engine.h"
#include "packages/adnetworks/house_network.h"

namespace pkg {

struct AdRequests {
    static AdRequests& of(eng::Engine& engine) { return engine.service<AdRequests>(); }
    void record(AdFormat f) { ++counts[static_cast<int>(f)]; }
    uint32_t count(AdFormat f) const { return counts[static_cast<int>(f)]; }
    uint32_t counts[3] = {0, 0, 0};
};

class AdNetworks {
public:
    static AdNetworks& of(eng::Engine& engine) { return engine.service<AdNetworks>(); }
    AdNetworks();
    // slot 0 is the first network, 1 the second.
    AdNetwork& at(int slot) { return *slots_.at(static_cast<size_t>(slot)); }
    // Puts a network in a slot; whoever listened to the slot's reports hears the new one.
    void replace(int slot, std::unique_ptr<AdNetwork> network);
    // The house network whose rewarded advert is showing, if any.
    HouseNetwork* showingRewarded();

private:
    std::array<std::unique_ptr<AdNetwork>, 2> slots_;
};

}  // namespace pkg
