/*
 * Each frame, moves its object towards a place behind and above the target through the shared
 * following helpers; without a target the object stays where it is.
 */
#include "packages/character/farmer_camera.h"

#include "engine/core/engine.h"
#include "packages/common/follow_behind.h"

namespace pkg {

void FarmerCamera::onUpdate() {
    eng::GameObject* t = target.get();
    if (!t) return;
    // A share of 1 closes the whole gap at once. snap_ is cleared only after a target was found,
    // so the jump waits for one.
    const float share = snap_ ? 1.0f : easeShare(followRate, engine().time().deltaTime);
    snap_ = false;
    followBehind(transform(), t->transform(), distance, height, share);
}

ENG_REGISTER(FarmerCamera) {
    t.field("target", &FarmerCamera::target);
    t.field("distance", &FarmerCamera::distance);
    t.field("height", &FarmerCamera::height);
    t.field("followRate", &FarmerCamera::followRate);
}

}  // namespace pkg
