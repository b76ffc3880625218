#pragma once
// A banner at a position and in a style while its object is active; deactivation removes the
// banner showing. Positions: top, bottom, topleft, topright, bottomleft, bottomright, center.
// Styles: banner (standard), smartbanner (smart banner), bigbanner (medium rectangle).

#include <string>

#include "engine/core/typeinfo.h"

class BigBannerAd : public eng::Behaviour {
    ENG_COMPONENT(BigBannerAd)
public:
    std::string position = "bottom";
    std::string style = "bigbanner";

    void onEnable() override;
    void onDisable() override;
};
