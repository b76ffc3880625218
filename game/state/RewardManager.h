#pragma once
// Owner of the scene's shared coin label. Every writer of "coins" refreshes the label right after
// its write, so the label is never polled. It also grants what a completed rewarded advertisement
// earns, by the reward id the offering control set.

#include "engine/core/typeinfo.h"
#include "engine/ui/text.h"

class RewardManager : public eng::Behaviour {
    ENG_COMPONENT(RewardManager)
public:
    static eng::Ref<RewardManager> Instance;  // the one created last
    eng::Ref<eng::Text> coinText;             // the stored "coins" as decimal text
    // What the next completed advertisement grants: 0 coins, 1 the garage vehicle on show, 2 the
    // next level, 3 the doubled level reward, 4 the mode mark; anything else nothing. A dispatch
    // leaves it as it is.
    int32_t _ID = 0;

    // Writes the stored "coins" into the label of RewardManager.Instance; a scene without one is
    // a fault of the scene data.
    static void showCoins(eng::Engine& engine);

    // Called by the advertising layer when a rewarded advertisement was watched to the end.
    void OnEndRewardedAds();

    void onCreate() override;
    void onStart() override;
};
