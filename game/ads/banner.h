#pragma once
// The top banner the menu asks for on entry: if the advertising layer (AdsManager.Instance)
// exists, it replaces the current banner with a standard one at the top; otherwise nothing happens.

#include "engine/core/engine.h"

namespace game {

void topBannerRequest(eng::Engine& engine);

}  // namespace game
