/*
 * Forwards the request to AdsManager; the engine argument goes unused.
 */
#include "game/ads/banner.h"

#include "game/ads/AdsManager.h"

namespace game {

void topBannerRequest(eng::Engine&) {
    if (AdsManager* ads = AdsManager::Instance.get()) ads->TopBanner();
}

}  // namespace game
