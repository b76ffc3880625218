#pragma once
// Third-person following shared by the packages' cameras: a place behind and above the target,
// along its heading on the ground plane, eased towards at the same share per second at any frame rate.

#include <cmath>

#include "engine/core/transform.h"

namespace pkg {

// The way `target` faces along the ground: not its pitch or roll, so bumps do not shake the view.
inline glm::vec3 groundHeading(const eng::Transform& target) {
    glm::vec3 heading = target.forward();
    heading.y = 0;
    return glm::length(heading) > 1e-4f ? glm::normalize(heading) : glm::vec3(0, 0, 1);
}

// Moves `camera` `share` of the way to its place behind `target` and turns it to look at the target.
inline void followBehind(eng::Transform& camera, const eng::Transform& target, float distance, float height,
                         float share) {
    const glm::vec3 at = target.position();
    const glm::vec3 place = at - groundHeading(target) * distance + glm::vec3(0, height, 0);
    camera.setPosition(glm::mix(camera.position(), place, share));
    camera.lookAt(at);
}

// The share of the gap that closes in `dt` seconds at `rate` per second.
inline float easeShare(float rate, float dt) { return 1.0f - std::exp(-rate * dt); }

}  // namespace pkg
