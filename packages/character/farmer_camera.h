#pragma once
// The farmer's own camera while he is on foot: it follows its target from behind and above, and
// starts right behind it each time it is enabled.

#include "engine/core/typeinfo.h"

namespace pkg {

class FarmerCamera : public eng::Behaviour {
    ENG_COMPONENT(FarmerCamera)
public:
    eng::Ref<eng::GameObject> target;  // the farmer
    float distance = 4;
    float height = 2;
    float followRate = 6;  // 1/s

    void onEnable() override { snap_ = true; }
    void onUpdate() override;

private:
    bool snap_ = true;
};

}  // namespace pkg
