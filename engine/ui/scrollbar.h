#pragma once
// A UI scrollbar: a value from 0 to 1, in equal steps when numberOfSteps is above 1. Setting the
// value raises onValueChanged exactly when it changes, as the slider does.

#include "engine/core/events.h"

namespace eng {

class Scrollbar : public Behaviour {
    ENG_COMPONENT(Scrollbar)
public:
    EventList onValueChanged;  // the argument is the scrollbar's object

    float value() const { return value_; }
    void setValue(float v);
    // The handle's length as a fraction of the track, 0 to 1.
    float size() const { return size_; }
    void setSize(float s);
    // 0 or 1: continuous.
    int32_t numberOfSteps() const { return steps_; }
    void setNumberOfSteps(int32_t steps);

private:
    float value_ = 0.0f;
    float size_ = 0.2f;
    int32_t steps_ = 0;
};

}  // namespace eng
