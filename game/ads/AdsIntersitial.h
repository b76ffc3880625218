#pragma once
// Asks for an interstitial whenever its object becomes active.

#include "engine/core/typeinfo.h"

class AdsIntersitial : public eng::Behaviour {
    ENG_COMPONENT(AdsIntersitial)
public:
    void onEnable() override;
};
