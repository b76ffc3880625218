#include "game/ads/banner.h"

namespace game {

void topBannerRequest(eng::Engine&) {}

}  // namespace game
