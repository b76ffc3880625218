/*
 * Forwards each operation to the network in slot 1, choosing the placement from its own copy of
 * the identifiers. initialize must come first, since that copy is what load and the show methods
 * read.
 */
#include "game/ads/SecondNetworkAds.h"

#include "engine/core/engine.h"
#include "game/state/RewardManager.h"
#include "packages/adnetworks/ad_requests.h"

using pkg::AdFormat;

pkg::AdNetwork& SecondNetworkAds::network() const { return pkg::AdNetworks::of(engine()).at(1); }

const std::string& SecondNetworkAds::placement(AdFormat format) const {
    // Any format other than Rewarded and Banner falls through to the interstitial placement.
    return format == AdFormat::Rewarded ? ids_.RewardedPlacement
           : format == AdFormat::Banner ? ids_.BannerPlacement
                                        : ids_.InterstitialPlacement;
}

void SecondNetworkAds::initialize(const AdsIDS& ids) {
    ids_ = ids;
    network().initialize(ids_.GameId, ids_.TestAds);
}

bool SecondNetworkAds::initialized() const { return network().initialized(); }

void SecondNetworkAds::load(AdFormat format) { network().load(format, placement(format)); }

void SecondNetworkAds::ShowInterstitial() {
    network().show(AdFormat::Interstitial, placement(AdFormat::Interstitial));
    load(AdFormat::Interstitial);
}

// Loads no successor here: AdsManager::onReport does that when the advert closes or fails to show.
void SecondNetworkAds::ShowRewarded() { network().show(AdFormat::Rewarded, placement(AdFormat::Rewarded)); }

void SecondNetworkAds::OnRewardedCompleted() { RewardManager::Instance->OnEndRewardedAds(); }

ENG_REGISTER(SecondNetworkAds) {}
