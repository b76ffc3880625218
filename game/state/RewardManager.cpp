/*
 * Keeps the coin label in step with the store and pays out rewards by id. The reward id is set
 * beforehand, and the completion handler then switches on it: coins and the mode mark are written
 * to the store directly, while the other rewards go through another component's singleton. A scene
 * check registered at the end of the file confirms that the label exists in the scenes that need
 * it.
 */
#include "game/state/RewardManager.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/scenefile/checks.h"
#include "game/frontend/Garrage.h"
#include "game/frontend/MissionSelection.h"
#include "game/gameplay/UIScript.h"
#include "game/state/counters.h"
#include "game/shared/scene_data.h"

eng::Ref<RewardManager> RewardManager::Instance;

void RewardManager::showCoins(eng::Engine& engine) {
    Instance->coinText->text = std::to_string(engine.store().getInt("coins"));
}

void RewardManager::onCreate() { Instance = this; }

void RewardManager::onStart() { coinText->text = std::to_string(engine().store().getInt("coins")); }

namespace {
// Ids 1 to 3 grant through a component of the scene; without it they grant nothing.
template <class Target>
void grantThrough(const eng::Ref<Target>& target, void (Target::*grant)(), int32_t id) {
    // A missing target is only logged, not raised as a fault, so the handler still returns
    // normally.
    if (Target* t = target.get()) return (t->*grant)();
    spdlog::warn("reward id {} needs a {} in this scene; nothing granted", id, Target::staticType().name);
}
}  // namespace

void RewardManager::OnEndRewardedAds() {
    auto& store = engine().store();
    switch (_ID) {
        case 0:
            // The sum saturates: 2147483400 plus 500 stays at 2147483647 instead of wrapping to a
            // negative balance.
            store.setInt("coins", game::plus(store.getInt("coins"), 500));
            coinText->text = std::to_string(store.getInt("coins"));
            break;
        case 1: grantThrough(Garrage::instance, &Garrage::Get_Vahicle_Free, _ID); break;
        case 2: grantThrough(MissionSelection::instance, &MissionSelection::Level_Free_Unlock, _ID); break;
        case 3: grantThrough(UIScript::instance, &UIScript::Get_2X, _ID); break;
        case 4: store.setInt("unlock_mode", 2); break;
        default: break;
    }
}

ENG_REGISTER(RewardManager) {
    t.singleton(&RewardManager::Instance);
    t.field("coinText", &RewardManager::coinText);
    t.field("_ID", &RewardManager::_ID);
    t.handler("OnEndRewardedAds", &RewardManager::OnEndRewardedAds);
}

// Both scenes that change "coins" hold exactly one RewardManager with a coin label.
static const bool kCoinLabelChecked = [] {
    // The constant exists for its initializer, which registers one check per scene name during
    // static initialization.
    for (const char* name : {"Menu", "GamePlay"})
        eng::registerSceneCheck(name, [](const eng::SceneContent& scene, eng::CheckReport& report) {
            const auto all = game::componentsIn<RewardManager>(scene);
            // Returning here also protects the lines below, which read the first element and would
            // have none in a scene without a manager.
            if (all.size() != 1)
                return report.problem("needs exactly one RewardManager, has " + std::to_string(all.size()));
            if (!report.reference(*all[0], "coinText")) report.problem(all[0]->gameObject(), "RewardManager has no coinText");
        });
    return true;
}();
