#pragma once
// A tractor's figures as its garage panel shows them ("Speed 24 km/h", "Power 60 hp"), read from
// the same figures the tractor drives by, so that the two never disagree.

#include "engine/core/typeinfo.h"
#include "engine/ui/text.h"

class VehicleFiguresText : public eng::Behaviour {
    ENG_COMPONENT(VehicleFiguresText)
public:
    eng::AssetRef<eng::DataAsset> figures;
    eng::Ref<eng::Text> speed;
    eng::Ref<eng::Text> power;

    void onEnable() override;
};
