#pragma once
// The vehicle package's chase camera: each time the rig is enabled it asks the game which vehicle
// to follow, and it follows that vehicle from behind at a third-person distance and height. It
// eases after the vehicle's position and heading (not its pitch or roll, so bumps do not shake it),
// and starts right behind it when enabled.

#include <functional>

#include "engine/core/typeinfo.h"

namespace pkg {

class ChaseCamera : public eng::Behaviour {
    ENG_COMPONENT(ChaseCamera)
public:
    // The game's rule for the vehicle to follow; null when there is none. The package knows no game.
    using TargetRule = std::function<eng::GameObject*(eng::Engine&)>;
    static void setTargetRule(TargetRule rule);

    float thirdPersonDistance = 6;
    float thirdPersonHeight = 2.5f;
    float followRate = 4;              // 1/s: how quickly it closes the gap to its place behind
    eng::Ref<eng::GameObject> target;  // picked when enabled

    void onEnable() override;
    void onUpdate() override;

private:
    bool snap_ = true;
};

}  // namespace pkg
