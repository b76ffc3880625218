/*
 * Owns the two network slots, both filled at construction, and lets a slot be swapped or searched.
 */
#include "packages/adnetworks/ad_requests.h"

namespace pkg {

AdNetworks::AdNetworks()
    : slots_{std::make_unique<HouseNetwork>("house network 1"), std::make_unique<HouseNetwork>("house network 2")} {}

void AdNetworks::replace(int slot, std::unique_ptr<AdNetwork> network) {
    auto& s = slots_.at(static_cast<size_t>(slot));
    // The callback moves over before the assignment below destroys the old network, so the
    // listener stays connected.
    network->report = std::move(s->report);
    s = std::move(network);
}

HouseNetwork* AdNetworks::showingRewarded() {
    for (auto& s : slots_)
        if (auto* house = dynamic_cast<HouseNetwork*>(s.get()); house && house->showingRewarded()) return house;
    return nullptr;
}

}  // namespace pkg
