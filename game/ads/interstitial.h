#pragma once
// The interstitial request the game makes at fixed points: if the advertising layer
// (AdsManager.Instance) exists, it is asked to show an interstitial; otherwise nothing happens.

#include "engine/core/engine.h"

namespace game {

void interstitialRequest(eng::Engine& engine);

}  // namespace game
