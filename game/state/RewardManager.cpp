#include "game/state/RewardManager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/scenefile/checks.h"
#include "game/shared/scene_data.h"

eng::Ref<RewardManager> RewardManager::Instance;

void RewardManager::showCoins(eng::Engine& engine) {
    Instance->coinText->text = std::to_string(engine.store().getInt("coins"));
}

void RewardManager::onCreate() { Instance = this; }

void RewardManager::onStart() { coinText->text = std::to_string(engine().store().getInt("coins")); }

ENG_REGISTER(RewardManager) {
    t.singleton(&RewardManager::Instance);
    t.field("coinText", &RewardManager::coinText);
}

// Both scenes that change "coins" hold exactly one RewardManager with a coin label.
static const bool kCoinLabelChecked = [] {
    for (const char* name : {"Menu", "GamePlay"})
        eng::registerSceneCheck(name, [](const eng::SceneContent& scene, eng::CheckReport& report) {
            const auto all = game::componentsIn<RewardManager>(scene);
            if (all.size() != 1)
                return report.problem("needs exactly one RewardManager, has " + std::to_string(all.size()));
            if (!report.reference(*all[0], "coinText")) report.problem(all[0]->gameObject(), "RewardManager has no coinText");
        });
    return true;
}();
