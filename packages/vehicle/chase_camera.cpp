#include "packages/vehicle/chase_camera.h"

namespace pkg {

namespace {
ChaseCamera::TargetRule& targetRule() {
    static ChaseCamera::TargetRule rule;
    return rule;
}
}  // namespace

void ChaseCamera::setTargetRule(TargetRule rule) { targetRule() = std::move(rule); }

void ChaseCamera::onEnable() { target = targetRule() ? targetRule()(engine()) : nullptr; }

void ChaseCamera::onUpdate() {
    eng::GameObject* t = target.get();
    if (!t) return;
    const glm::vec3 at = t->transform().position();
    transform().setPosition(at - t->transform().forward() * thirdPersonDistance + glm::vec3(0, thirdPersonHeight, 0));
    transform().lookAt(at);
}

ENG_REGISTER(ChaseCamera) {
    t.field("thirdPersonDistance", &ChaseCamera::thirdPersonDistance);
    t.field("thirdPersonHeight", &ChaseCamera::thirdPersonHeight);
    t.field("target", &ChaseCamera::target);
}

}  // namespace pkg
