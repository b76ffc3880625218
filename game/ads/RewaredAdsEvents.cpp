/*
 * Passes the scene's rewarded requests to AdsManager and brings earned rewards back into the
 * scene's event list. Activation only schedules the subscription; deactivation undoes it if it
 * took place.
 */
#include "game/ads/RewaredAdsEvents.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "game/ads/AdsManager.h"

void RewaredAdsEvents::ShowRewaredAd() {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowRewardedAds();
}

void RewaredAdsEvents::onEnable() { invoke("SubscribeRewardEvent", kSubscribeDelay); }

// Delayed calls run even on an inactive object: one that went inactive within the second stays out.
void RewaredAdsEvents::SubscribeRewardEvent() {
    AdsManager* ads = AdsManager::Instance.get();
    // Switching off and on within the second leaves two calls pending: active at 0, off at 0.4 and
    // on at 0.6 gives calls at 1.0 and 1.6, and the later one finds subscribed() true.
    if (!ads || !isActiveAndEnabled() || subscribed()) return;
    ads->OnUserEarnedReward.add(*this);
    spdlog::debug("reward relay {} listens for earned rewards", gameObject().path());
}

void RewaredAdsEvents::onDisable() {
    if (!subscribed()) return;
    // subscribed() has already established that Instance is set.
    AdsManager::Instance->OnUserEarnedReward.remove(*this);
    spdlog::debug("reward relay {} stopped listening", gameObject().path());
}

bool RewaredAdsEvents::subscribed() const {
    AdsManager* ads = AdsManager::Instance.get();
    return ads && ads->OnUserEarnedReward.has(*this);
}

void RewaredAdsEvents::RewardedAdsDisplayed() { onRewardedAdsDisplayed.invoke(engine()); }

ENG_REGISTER(RewaredAdsEvents) {
    t.field("onRewardedAdsDisplayed", &RewaredAdsEvents::onRewardedAdsDisplayed);
    t.handler("ShowRewaredAd", &RewaredAdsEvents::ShowRewaredAd);
    t.handler("SubscribeRewardEvent", &RewaredAdsEvents::SubscribeRewardEvent);
}
