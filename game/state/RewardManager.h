#pragma once
// Owner of the scene's shared coin label. Every writer of "coins" refreshes the label right after
// its write, so the label is never polled. (Its rewarded-advertisement dispatch comes with the
// front end's coins and rewards.)

#include "engine/core/typeinfo.h"
#include "engine/ui/text.h"

class RewardManager : public eng::Behaviour {
    ENG_COMPONENT(RewardManager)
public:
    static eng::Ref<RewardManager> Instance;  // the one created last
    eng::Ref<eng::Text> coinText;             // the stored "coins" as decimal text

    // Writes the stored "coins" into the label of RewardManager.Instance; a scene without one is
    // a fault of the scene data.
    static void showCoins(eng::Engine& engine);

    void onCreate() override;
    void onStart() override;
};
