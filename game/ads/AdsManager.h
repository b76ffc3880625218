#pragma once
// The advertising layer: the one component that survives scene loads, reachable as
// AdsManager.Instance. It reads the "Ad ids" asset when created (ads are enabled exactly when it is
// found), initializes both networks on activation and loads an interstitial and a rewarded advert
// from each before its first frame. Every request does nothing while ads are disabled. Load and
// show failures are only logged.
//
// Its object must be a root of the scene; a second AdsManager, from a later scene, removes its own
// object so that the first one stays the layer.

#include <optional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/typeinfo.h"
#include "game/ads/AdsIDS.h"
#include "packages/adnetworks/ad_network.h"

class RewaredAdsEvents;
class SecondNetworkAds;

// The action the first network's earned rewards raise. Relays add and remove themselves; they are
// held weakly, so one removed with its scene drops out.
struct RewardAction {
    std::vector<eng::Ref<RewaredAdsEvents>> listeners;
    void add(RewaredAdsEvents& relay);
    void remove(RewaredAdsEvents& relay);
    bool has(const RewaredAdsEvents& relay) const;
    void invoke() const;
};

class AdsManager : public eng::Behaviour {
    ENG_COMPONENT(AdsManager)
public:
    // A failed rewarded load is tried again after this long in real time, not at once: a network
    // that cannot load would otherwise be asked again and again within the same frame.
    static constexpr float kRetrySeconds = 10;

    static eng::Ref<AdsManager> Instance;
    RewardAction OnUserEarnedReward;

    // First network's interstitial if loaded, else the second network's if it is initialized.
    void ShowInterstialAds();
    // A standard banner at the top, in place of the one showing.
    void TopBanner();
    // The standard size uses the banner identifier, the others the big-banner identifier.
    void RequestBanner(pkg::BannerPosition position, pkg::BannerSize size);
    void DestroyBanner();
    // First network's rewarded advert if loaded, else the second network's rewarded placement.
    void ShowRewardedAds();

    bool adsEnabled() const { return ids_.has_value(); }
    // The identifiers in use (the test ones with TestAds); empty while ads are disabled.
    const AdsIDS& ids() const { return ids_ ? *ids_ : kNone; }

    void onCreate() override;
    void onEnable() override;
    void onStart() override;

private:
    static const AdsIDS kNone;
    bool isLayer() const { return Instance.get() == this; }
    bool live() const { return isLayer() && adsEnabled(); }
    void onReport(int slot, const pkg::AdEvent& e);
    void load(int slot, pkg::AdFormat format);
    eng::Routine retryRewarded(int slot);
    SecondNetworkAds* second() const;

    std::optional<AdsIDS> ids_;
    bool retrying_[2] = {false, false};
};
