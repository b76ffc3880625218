/*
 * Follows the object that a rule, shared by all chase cameras, names at the moment of enabling; a
 * rule set later takes effect at a camera's next enable.
 */
#include "packages/vehicle/chase_camera.h"

#include "engine/core/engine.h"
#include "packages/common/follow_behind.h"

namespace pkg {

namespace {
ChaseCamera::TargetRule& targetRule() {
    static ChaseCamera::TargetRule rule;
    return rule;
}
}  // namespace

void ChaseCamera::setTargetRule(TargetRule rule) { targetRule() = std::move(rule); }

void ChaseCamera::onEnable() {
    // Replaces whatever the target field held. Without a rule it becomes null, and onUpdate then
    // leaves the camera in place.
    target = targetRule() ? targetRule()(engine()) : nullptr;
    snap_ = true;
}

void ChaseCamera::onUpdate() {
    eng::GameObject* t = target.get();
    if (!t) return;
    // At rate 4 and a frame of 0.02 s the share is about 0.077 of the remaining gap.
    const float share = snap_ ? 1.0f : easeShare(followRate, engine().time().deltaTime);
    snap_ = false;
    followBehind(transform(), t->transform(), thirdPersonDistance, thirdPersonHeight, share);
}

ENG_REGISTER(ChaseCamera) {
    t.field("thirdPersonDistance", &ChaseCamera::thirdPersonDistance);
    t.field("thirdPersonHeight", &ChaseCamera::thirdPersonHeight);
    t.field("followRate", &ChaseCamera::followRate);
    t.field("target", &ChaseCamera::target);
}

}  // namespace pkg
