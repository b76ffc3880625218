#include "game/controls/ImplementLift.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/controls/BtnsController.h"

void ImplementLift::onCreate() { lowered_ = transform().localPosition(); }

// A level opens with the implement already where its buttons say, not swinging into place.
void ImplementLift::onStart() {
    raised_ = wanted();
    place();
}

void ImplementLift::onUpdate() {
    const float to = wanted();
    if (raised_ == to) return;
    const float step = seconds > 0 ? engine().time().deltaTime / seconds : 1.0f;
    raised_ = to > raised_ ? std::min(to, raised_ + step) : std::max(to, raised_ - step);
    place();
}

float ImplementLift::wanted() const { return controls->machineDownStatus ? 0.0f : 1.0f; }

// Eased at both ends of the travel, as a hydraulic linkage starts and stops.
void ImplementLift::place() {
    const float eased = raised_ * raised_ * (3 - 2 * raised_);
    transform().setLocalPosition(lowered_ + glm::vec3(0, height * eased, 0));
}

ENG_REGISTER(ImplementLift) {
    t.field("controls", &ImplementLift::controls);
    t.field("height", &ImplementLift::height);
    t.field("seconds", &ImplementLift::seconds);
}
