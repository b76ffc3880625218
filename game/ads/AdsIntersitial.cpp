/*
 * Turns each activation of its object into one interstitial request.
 */
#include "game/ads/AdsIntersitial.h"

#include "game/ads/interstitial.h"

void AdsIntersitial::onEnable() { game::interstitialRequest(engine()); }

ENG_REGISTER(AdsIntersitial) {}
