#pragma once
// The second network's side of the advertising layer, on the AdsManager's object: its
// initialization with the game id, its interstitial and rewarded placements, and the grant of a
// rewarded showing that ran to the end, straight to RewardManager.Instance.

#include "engine/core/typeinfo.h"
#include "game/ads/AdsIDS.h"
#include "packages/adnetworks/ad_network.h"

class SecondNetworkAds : public eng::Behaviour {
    ENG_COMPONENT(SecondNetworkAds)
public:
    void initialize(const AdsIDS& ids);
    bool initialized() const;
    void load(pkg::AdFormat format);
    // Shows the loaded interstitial and loads the next one.
    void ShowInterstitial();
    void ShowRewarded();
    // A rewarded showing ran to the end.
    void OnRewardedCompleted();

private:
    pkg::AdNetwork& network() const;
    const std::string& placement(pkg::AdFormat format) const;
    AdsIDS ids_;
};
