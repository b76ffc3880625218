/*
 * Passes the request to AdsManager::Instance and leaves the engine argument unused.
 */
#include "game/ads/interstitial.h"

#include "game/ads/AdsManager.h"

namespace game {

void interstitialRequest(eng::Engine&) {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowInterstialAds();
}

}  // namespace game
