#include "packages/vehicle/chase_camera.h"

#include <cmath>

#include "engine/core/engine.h"

namespace pkg {

namespace {
ChaseCamera::TargetRule& targetRule() {
    static ChaseCamera::TargetRule rule;
    return rule;
}
}  // namespace

void ChaseCamera::setTargetRule(TargetRule rule) { targetRule() = std::move(rule); }

void ChaseCamera::onEnable() {
    target = targetRule() ? targetRule()(engine()) : nullptr;
    snap_ = true;
}

void ChaseCamera::onUpdate() {
    eng::GameObject* t = target.get();
    if (!t) return;
    const glm::vec3 at = t->transform().position();
    glm::vec3 heading = t->transform().forward();
    heading.y = 0;
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
    const glm::vec3 place = at - heading * thirdPersonDistance + glm::vec3(0, thirdPersonHeight, 0);
    // Frame-rate independent easing: the same share of the gap closes per second at any frame rate.
    const float share = snap_ ? 1.0f : 1.0f - std::exp(-followRate * engine().time().deltaTime);
    snap_ = false;
    transform().setPosition(glm::mix(transform().position(), place, share));
    transform().lookAt(at);
}

ENG_REGISTER(ChaseCamera) {
    t.field("thirdPersonDistance", &ChaseCamera::thirdPersonDistance);
    t.field("thirdPersonHeight", &ChaseCamera::thirdPersonHeight);
    t.field("followRate", &ChaseCamera::followRate);
    t.field("target", &ChaseCamera::target);
}

}  // namespace pkg
