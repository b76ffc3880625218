/*
 * Keeps a dial's angle in range when it is set and eases it back to centre, update by update,
 * while it is not held.
 */
#include "engine/ui/dial.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/range.h"

namespace eng {

void Dial::setAngle(float degrees) {
    // A negative maxAngle counts as 0, since clampToRange would swap the reversed bounds and let
    // the dial turn.
    const float range = std::max(maxAngle, 0.0f);
    angle_ = clampToRange(degrees, -range, range);
}

void Dial::onUpdate() {
    if (held_ || angle_ == 0) return;
    const float step = returnSpeed * engine().time().deltaTime;
    // Stops at 0 without overshooting: at 4 degrees with a step of 6, max(-2, 0) gives 0.
    angle_ = angle_ > 0 ? std::max(angle_ - step, 0.0f) : std::min(angle_ + step, 0.0f);
}

void Dial::onDisable() {
    held_ = false;
    angle_ = 0;
}

ENG_REGISTER(Dial) {
    t.field("maxAngle", &Dial::maxAngle);
    t.field("returnSpeed", &Dial::returnSpeed);
    t.property("angle", &Dial::angle, &Dial::setAngle);
}

}  // namespace eng
