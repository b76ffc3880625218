/*
 * Rebuilds its item list from the object's children when created, then sets `flag` on the first
 * update that finds the collected count at the total or above. With no children that is the first
 * update.
 */
#include "game/gameplay/TransportManager.h"

eng::Ref<TransportManager> TransportManager::instance;

void TransportManager::onCreate() {
    instance = this;
    totalBundles = 0;
    bundlesCollected = 0;
    arr.clear();
    for (const auto& c : gameObject().children()) arr.emplace_back(c.get());
    totalBundles = static_cast<int32_t>(arr.size());
}

void TransportManager::onUpdate() {
    if (!flag && bundlesCollected >= totalBundles) flag = true;
}

ENG_REGISTER(TransportManager) {
    t.singleton(&TransportManager::instance);
    t.field("arr", &TransportManager::arr);
    t.field("totalBundles", &TransportManager::totalBundles);
    t.field("bundlesCollected", &TransportManager::bundlesCollected);
    t.field("flag", &TransportManager::flag);
}
