#pragma once
// The reward relay of a scene: reward buttons ask the advertising layer for a rewarded advert
// through ShowRewaredAd, and a reward earned on the first network raises onRewardedAdsDisplayed,
// which the scene binds to the outcome handlers. It listens to AdsManager.OnUserEarnedReward from
// 1 s after its object becomes active (a delayed call) until it becomes inactive.

#include "engine/core/events.h"
#include "engine/core/typeinfo.h"

class RewaredAdsEvents : public eng::Behaviour {
    ENG_COMPONENT(RewaredAdsEvents)
public:
    static constexpr float kSubscribeDelay = 1;
    eng::EventList onRewardedAdsDisplayed;

    void ShowRewaredAd();
    // The delayed call after activation.
    void SubscribeRewardEvent();
    void RewardedAdsDisplayed();
    bool subscribed() const;

    void onEnable() override;
    void onDisable() override;
};
