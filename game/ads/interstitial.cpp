#include "game/ads/interstitial.h"

namespace game {

void interstitialRequest(eng::Engine&) {}

}  // namespace game
