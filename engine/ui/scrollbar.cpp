/*
 * Holds a scrollbar's value and handle size; changes of value go through setValue(), so clamping,
 * stepping and notifying happen in one place.
 */
#include "engine/ui/scrollbar.h"

#include "engine/ui/range.h"

namespace eng {

void Scrollbar::setValue(float v) {
    v = clampToRange(v, 0.0f, 1.0f);
    // Steps count positions, both ends included: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    // One step would divide by zero.
    if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    setAndNotify(*this, value_, v, onValueChanged);
}

void Scrollbar::setSize(float s) {
    size_ = clampToRange(s, 0.0f, 1.0f);
}

void Scrollbar::setNumberOfSteps(int32_t steps) {
    steps_ = std::max(steps, 0);
    // Snaps the current value to the new steps, which may raise onValueChanged.
    setValue(value_);
}

ENG_REGISTER(Scrollbar) {
    t.property("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::setNumberOfSteps);
    t.property("value", &Scrollbar::value, &Scrollbar::setValue);
    t.property("size", &Scrollbar::size, &Scrollbar::setSize);
    t.field("onValueChanged", &Scrollbar::onValueChanged);
}

}  // namespace eng
